/*
 * Splits the observation notes into text cells along the frame lines, then measures and draws each
 * cell as wrapped lines. BuildDescriptionColumn decides which notes share a cell,
 * MeasureDescriptionCell finds the height and may reduce the font, and DrawDescriptionCell writes
 * the text. Measuring stores the characters per line in the column and the font and pitch in the
 * cell, and drawing reads them back, so a cell has to be measured before it is drawn.
 */
#include "Drawdescriptioncolumn.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawutils.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

#include <algorithm>

namespace {

// The paragraphs of a description, trailing empty ones dropped.
QStringList Paragraphs(const QString& text) {
  // Empty paragraphs between others survive as blank lines; only those at the end go, so they do
  // not add height to the cell.
  QStringList paragraphs = SplitEscapedLines(text);
  while (!paragraphs.isEmpty() && paragraphs.back().isEmpty()) paragraphs.removeLast();
  return paragraphs;
}

// Characters per line × 0.498 on the 210 mm page, else × 0.52, in full-width characters; at
// least one, so that a column narrower than a character still wraps.
int WrapWidth(TDrawLog& log, int charsPerLine) {
  // The product is truncated: 40 characters per line give 19 full-width ones on the 210 mm page
  // and 20 otherwise.
  const double factor = log.Setting->page_width == pwA4 ? 0.498 : 0.52;
  return std::max(1, static_cast<int>(charsPerLine * factor));
}

// isSpace also covers the full-width space U+3000, so an indent typed with it disappears as well.
bool IsTrimmed(QChar c) { return c.isSpace() || c.unicode() < 0x20 || c.category() == QChar::Other_Control; }

QString TrimLine(const QString& line) {
  qsizetype begin = 0, end = line.size();
  while (begin < end && IsTrimmed(line.at(begin))) ++begin;
  while (end > begin && IsTrimmed(line.at(end - 1))) --end;
  return line.mid(begin, end - begin);
}

// The lines of a description as they are drawn.
QStringList DescriptionLines(const QString& text, int wrap) {
  QStringList lines;
  for (const QString& paragraph : Paragraphs(text)) {
    // Without this case a blank line would vanish, because the loop below stops at the first empty
    // result.
    if (paragraph.isEmpty()) {
      lines.append(QString());
      continue;
    }
    // The position carries the reading place from one call to the next, and the loop relies on
    // GetWrappedLine moving it forward.
    int position = 1;
    for (;;) {
      const QString line = TrimLine(GetWrappedLine(paragraph, position, wrap));
      if (line.isEmpty()) break;
      lines.append(line);
    }
  }
  return lines;
}

// The pitch is derived from the font here, and whoever changes the font afterwards must derive it
// again.
TTextCell NewBox(const TDepth& depth, int font) {
  TTextCell box;
  box.depth = depth;
  box.font = font;
  box.pitch = DescriptionPitch(font);
  return box;
}

}  // namespace

// The product is truncated before it is passed on: 8 pt gives 6 and 6 pt gives 4.
std::int32_t DescriptionPitch(std::int32_t font) { return SetLinePitch(static_cast<int>(font * 0.8)); }

std::int32_t DescriptionFont(TDrawLog& log) {
  const TLogViewerSettingData& s = *log.Setting;
  if (!s.user_article_font_size) return log.PickBySize(6, 8);
  return std::max(1, s.default_article_font_point.GetIntPart());
}

TTextColumn BuildDescriptionColumn(std::int32_t x, std::int32_t width, const TDepth& limit, std::int32_t font,
                                   bool independent, const TBoringLogData& doc) {
  const TBoringLogDataLists& l = doc.DataLists;
  TTextColumn column;
  column.kind = ctObservedArticle;
  column.x = x;
  column.width = width;

  std::vector<TRangeDepthTextObject> ranges;
  for (const TRangeDepthTextObject& note : l.ObservationNotes) {
    if (note.Depth.IsNoValue() || note.UpperDepth.IsNoValue()) continue;
    TRangeDepthTextObject copy = note;
    if (copy.UpperDepth.GetValue() == copy.Depth.GetValue()) {
      // A note of no length on a layer boundary or a frame line is drawn just below it.
      const std::int32_t at = copy.Depth.GetValue();
      for (const TRockSoil& layer : l.RockSoils) {
        if (layer.Depth.GetValue() == at) {
          // One raw unit more puts the note's lower end past the frame line at that depth, so the
          // test against d fails there and the note falls into the next box.
          copy.Depth.SetRawValue(at + 1);
          break;
        }
        const auto line = std::find_if(l.ObservationLines.begin(), l.ObservationLines.end(),
                                       [at](const TBasicDepthDataObject& d) { return d.Depth.GetValue() == at; });
        if (line != l.ObservationLines.end()) {
          copy.Depth.SetRawValue(at + 1);
          break;
        }
      }
    }
    ranges.push_back(copy);
  }

  // The cursor moves through the notes once for all frame lines, which relies on both lists
  // running downwards.
  std::size_t cursor = 0;
  for (const TBasicDepthDataObject& frame : l.ObservationLines) {
    if (frame.Depth.IsNoValue()) continue;
    const std::int32_t d = frame.Depth.GetValue();
    TTextCell box = NewBox(frame.Depth, font);
    while (cursor < ranges.size()) {
      const TRangeDepthTextObject& r = ranges[cursor];
      if (r.Depth.GetValue() <= d) {
        box.ranges.push_back(r);
        ++cursor;
        continue;
      }
      // A note that starts at or below this frame line belongs to a later box and stays under the
      // cursor.
      if (r.UpperDepth.GetValue() >= d) break;
      if (!independent) {
        // The box gets a copy cut off at the frame line. The cursor does not advance, so the next
        // frame line meets the same note again. The copy's upper end is moved down where it would
        // overlap the note before it.
        TRangeDepthTextObject part = r;
        part.Depth = frame.Depth;
        if (!box.ranges.empty() && part.UpperDepth.GetValue() < box.ranges.back().Depth.GetValue())
          part.UpperDepth = box.ranges.back().Depth;
        box.ranges.push_back(part);
        break;
      }
      // An independent note that crosses the frame line is kept whole in a box of its own. If the
      // current box is still empty, an empty cell first fills the space down to the note's top:
      // with a frame line at 200000 and a note from 150000 to 260000, the cells end at 150000 and
      // 260000. The filler is left out when the previous cell already ends there.
      TDepth reference = r.UpperDepth;
      if (!box.ranges.empty()) {
        const TDepth& lastLower = box.ranges.back().Depth;
        box.depth = r.UpperDepth.GetValue() > lastLower.GetValue() ? r.UpperDepth : lastLower;
        column.cells.push_back(box);
        box.ranges.clear();
        reference = frame.Depth;
      }
      if (column.cells.empty() || column.cells.back().depth.GetValue() != reference.GetValue())
        column.cells.push_back(NewBox(reference, font));
      box.ranges.push_back(r);
      box.depth = r.Depth;
      ++cursor;
      break;
    }
    column.cells.push_back(box);
    if (limit.GetValue() < box.depth.GetValue()) break;
  }
  // Notes left when the frame lines run out or the limit is passed are gathered in one last box.
  // Without frame lines it holds them all.
  if (cursor < ranges.size()) {
    TTextCell box = NewBox(limit, font);
    box.ranges.assign(ranges.begin() + static_cast<std::ptrdiff_t>(cursor), ranges.end());
    column.cells.push_back(box);
  }
  return column;
}

std::int32_t MeasureDescriptionCell(TDrawLog& log, TTextColumn& column, TTextCell& cell) {
  if (cell.ranges.empty()) return 0;
  const TLogViewerSettingData& s = *log.Setting;
  // The reduction never goes below one point, whatever the layout's minimum says.
  const int smallest = std::max(1, s.minimam_article_font_point.GetIntPart());
  const bool reduce = s.user_article_font_size && s.enable_article_font_size;
  for (;;) {
    // Recomputed on each pass because a smaller font fits more characters per line, which changes
    // the number of lines.
    column.chars_per_line = CharsPerLine(column.width, cell.font);
    const int wrap = WrapWidth(log, column.chars_per_line);
    const int step = static_cast<int>(cell.pitch * 1.7);
    int bottom = column.current_y;
    for (const TRangeDepthTextObject& r : cell.ranges) {
      const int top = log.DepthToY(r.UpperDepth, false);
      const int end = log.DepthToY(r.Depth, true);
      bottom = std::max(bottom, top);
      int n = 0;
      for (const QString& paragraph : Paragraphs(r.Text)) n += CountWrappedLines(paragraph, wrap);
      // Each note takes 100 units plus its lines, but at least reaches its own lower depth. From
      // 5000, three lines of 250 end at 5850, or at 6000 if the note's range ends there.
      bottom = std::max(bottom + 100 + n * step, end);
    }
    // The text may exceed the notes' own depth range by 5 mm before the font is reduced. Each
    // retry takes off one point, so the loop ends at the smallest size at the latest, even if the
    // text is still too long.
    const int span = log.DepthToY(cell.ranges.back().Depth, true) + (500 - log.DepthToY(cell.ranges.front().UpperDepth, false));
    if (reduce && smallest < cell.font && span < bottom - column.current_y) {
      --cell.font;
      cell.pitch = DescriptionPitch(cell.font);
      continue;
    }
    return bottom - 30 - column.current_y;
  }
}

void DrawDescriptionCell(TDrawLog& log, TTextColumn& column, TTextCell& cell, bool measure) {
  if (measure) return;
  TZrDrawIF& f = *log.Facade;
  const int standard = log.PickBySize(6, 8);
  // The facade is expected to hold the standard size on entry. A cell of another size sets its own
  // and restores the standard one at the end for the cells that follow.
  const bool own = cell.font != standard;
  if (own) f.SetFontSizePt(cell.font);
  const int wrap = WrapWidth(log, column.chars_per_line);
  // Must stay the same formula as in MeasureDescriptionCell, or the drawn text would not match the
  // measured height.
  const int step = static_cast<int>(cell.pitch * 1.7);
  const bool centre = log.Setting->observed_article_center;
  int previous = column.current_y + 50;
  for (const TRangeDepthTextObject& r : cell.ranges) {
    // A note starts at its own depth unless the text above it has already run further down.
    const int cursor = std::max(previous, log.DepthToY(r.UpperDepth, false));
    const int end = log.DepthToY(r.Depth, false);
    const QStringList lines = DescriptionLines(r.Text, wrap);
    const int height = static_cast<int>(lines.size()) * step;
    const int free = (end - cursor) - height;
    int y = centre && free > 0 ? cursor + free / 2 : cursor;
    for (const QString& line : lines) {
      f.DrawString(column.x + 100, y, 9, line);
      y += step;
    }
    // With cursor 1000, end 2000 and height 600, a centred text starts at 1200 and the next note
    // may start at 2000. With height 1300 the text starts at 1000 and the next note no higher than
    // 2400.
    previous = free >= 0 ? end : cursor + 100 + height;
  }
  if (own) f.SetFontSizePt(standard);
}
