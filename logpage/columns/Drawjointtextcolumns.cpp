/*
 * Lays out the layer-text columns of a log page and either draws them or only measures how far
 * down their texts reach. The page's columns are walked in layout order: text columns are
 * collected in a group, and a column that cannot share boundaries closes it. A closed group has
 * its equal and empty cells merged, then is worked off row by row from the shallowest depth, each
 * row being measured before it is drawn. The position of every column is kept in its current_y and
 * current_index, which the cell drawing advances in both modes, so measuring and drawing follow
 * the same path and give the same boundaries.
 */
#include "Drawjointtextcolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawdescriptioncolumn.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Layertextcells.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "Zrtextutil.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kAllData = 2000000000;       // 20000 m: every item of the document
constexpr std::int32_t kNoLayerBoundary = 999900000;  // 9999 m
constexpr int kBracketInset = 75;

// A lone hyphen counts as empty, so it merges with blank cells.
bool IsEmptyText(const QString& text) { return text.isEmpty() || text == u"-"; }

// The range test relies on the column type numbers between the two ends all being classification
// columns; a new type numbered in between would be merged as well.
bool IsMergedKind(int kind) { return (kind >= ctEngineer && kind <= ctRockClassification1) || kind == ctAddon; }

// The classification edition of the log type: the old log styles write the 300 symbols.
std::int32_t ClassificationEdition(std::int32_t logType) {
  return logType == ltRockOldJacic || logType == ltSoilOldJacic || logType == ltSlideOld ? 300 : 400;
}

// A layer name of Latin letters, digits, ",", "-", blanks and "・" only.
bool IsHorizontalLayerName(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const bool ascii = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    if (!ascii && u != u',' && u != u'-' && u != u' ' && u != u'・') return false;
  }
  return true;
}

// The whole text written vertically (layer names of Latin letters that fit 1.5 lines stay
// horizontal).
void DrawVerticalText(TZrDrawIF& f, const TTextColumn& column, int xc, int yc, const QString& text) {
  // With 5 characters per line a Latin layer name of up to 7 characters stays horizontal.
  // Geological ages never do, as only the layer name kind is tested.
  if (column.kind == ctLayerName && IsHorizontalLayerName(text) &&
      text.size() <= static_cast<int>(column.chars_per_line * 1.5)) {
    f.DrawString(xc, yc, 18, text);
    return;
  }
  // Standard font 3 is the vertical one; font 1 has to be back before the next horizontal text.
  f.SetStandardFont(3);
  f.DrawString(xc, yc, 18, text);
  f.SetStandardFont(1);
}

// The text cut into pieces of the column's characters per line (at least one character).
void CutIntoPieces(const QString& text, int charsPerLine, TTextCell& cell) {
  // The lower limit of 1 keeps the loop advancing when the column is too narrow for a single
  // character. "ABCDE" at 2 per line gives "AB", "CD" and "E".
  const int n = std::max(1, charsPerLine);
  for (qsizetype i = 0; i < text.size(); i += n) cell.lines.append(text.mid(i, n));
}

}  // namespace

std::int32_t CharsPerLine(std::int32_t width, std::int32_t points) {
  // A column 1000 wide at 8 points gives 1000 / 142.08, cut down to 7 characters. The points must
  // not be 0.
  return static_cast<std::int32_t>(width / (points * 29.6 * 0.6));
}

// The lines stay empty, which means one piece, until MeasureTextCell cuts the text.
TTextCell MakeTextCell(const QString& text, const TDepth& depth, std::int32_t font) {
  TTextCell cell;
  cell.text = text;
  cell.depth = depth;
  cell.font = font;
  cell.pitch = SetLinePitch(font);
  return cell;
}

// Returns the lowest y that the texts of any group reach, or 0 when there was nothing to lay out.
int DrawJointTextColumns(TDrawLog& log, const TBoringLogData& doc, int measure) {
  const bool measuring = measure != 0;
  const TLogViewerSettingData& s = *log.Setting;
  TZrDrawIF& f = *log.Facade;
  // The columns of a group carry their own x on the page and a boundary may cross several of them,
  // so the origin must be the log's left edge here and not a column's.
  log.SetColumnOrigin(0);
  const int standard = log.PickBySize(6, 8);
  f.SetFontSizePt(standard);
  const int descriptionFont = DescriptionFont(log);
  const std::int32_t edition = ClassificationEdition(s.log_type);
  f.SetEnglishMode(s.output_lang == olEnglish);
  // Measuring takes in every item of the document, while drawing stops at the log's bottom depth.
  const TDepth limit = measuring ? TDepth(kAllData) : log.BottomDepth;

  TTextGroup group;
  std::int32_t lowest = 0;
  auto close = [&] { LayoutTextGroup(log, group, doc, measuring, lowest); };
  for (const TColumnSetting& c : s.columns) {
    if (!c.show) continue;
    const int type = c.column_type;
    TTextColumnPlace place{type, c.x0, c.width, limit, edition, standard, log.PickBySize(9, 10)};
    switch (type) {
      case ctScale:
      case ctElevation:
      case ctThickness:
      case ctDepth:
      case ctLog:
        // These columns add no cells but do not close the group either, so text columns on both
        // sides of them still share their boundaries.
        break;
      case ctWeathering1:
      case ctWeathering2:
        BuildWeatheringColumn(place, doc, group);
        break;
      case ctAltaration1:
      case ctAltaration2:
        BuildAlterationColumn(place, doc, group);
        break;
      case ctLayerName:
      case ctEngineer:
      case ctColor:
      case ctCrushingDegree:
      case ctHartSediment:
      case ctCoreShape:
      case ctCrackState:
      case ctHardAndConsistency:
      case ctDensity:
      case ctConsistency:
      case ctCoreMass:
        BuildLayerTextColumn(place, doc, s, group);
        break;
      case ctRockClassification1:
      case ctRockClassification2:
        if (s.rock_class_mode == rcmBandColor) {
          // The column before the band must not share boundaries with it, so the open group is
          // laid out first and the band column starts from an empty one.
          close();
          BuildRockClassColumn(place, doc, group);
          DrawRockClassBandColumn(log, group, doc, measuring, lowest);
        } else if (s.rock_class_mode == rcmPartialColor) {
          // Room for the colour band is taken from the text width. The group is closed straight
          // after, which makes this column the last one; LayoutTextGroup looks for it there to
          // paint the colours.
          place.width -= s.rock_class_color_bandwidth;
          BuildRockClassColumn(place, doc, group);
          close();
        } else {
          BuildRockClassColumn(place, doc, group);
        }
        break;
      case ctObservedArticle:
        // An independent description gets a group to itself by closing before and after; otherwise
        // its long texts push the boundaries of its neighbours too.
        if (s.observed_article_indipended) close();
        group.push_back(BuildDescriptionColumn(c.x0, c.width, limit, descriptionFont, s.observed_article_indipended, doc));
        if (s.observed_article_indipended) close();
        break;
      case ctGeologicalAge:
        // Where the ages are added, they are the last column of their group, since the group
        // closes here in either case.
        if (s.geological_age_indipended) BuildLayerTextColumn(place, doc, s, group);
        close();
        break;
      case ctAddon:
        // An add-on column of depth texts joins the group (without an owner or a list it adds
        // nothing and the group stays open); any other add-on column closes it.
        if (c.addon && c.addon->depth_text_col) BuildAddonTextColumn(place, c.addon->id, doc, group);
        else close();
        break;
      default:
        close();
        break;
    }
  }
  // The group still open after the last column is laid out here; without this call its texts would
  // be lost.
  close();
  f.SetEnglishMode(false);
  return lowest;
}

// Cells are merged by moving the lower depth of the last kept cell down, so a merged cell covers
// the intervals of all its parts. Columns of other kinds only lose their line breaks.
void MergeTextCells(TTextGroup& group, const TBoringLogData& doc, bool combineVoid, std::int32_t combineSame) {
  const std::vector<TRockSoil>& layers = doc.DataLists.RockSoils;
  for (TTextColumn& column : group) {
    for (TTextCell& cell : column.cells) cell.text = DeleteLineBreaks(cell.text);
    if (!IsMergedKind(column.kind)) continue;
    std::vector<TTextCell> result;
    QString previous;
    std::size_t layer = 0;
    // boundary is the lower depth of the layer holding the last appended cell. Only append moves
    // it on, and it may pass several layers at once after merged cells.
    std::int32_t boundary = layers.empty() ? kNoLayerBoundary : layers.front().Depth.GetValue();
    auto append = [&](const TTextCell& cell) {
      result.push_back(cell);
      while (cell.depth.GetValue() > boundary) {
        ++layer;
        boundary = layer < layers.size() ? layers[layer].Depth.GetValue() : kNoLayerBoundary;
      }
    };
    for (const TTextCell& cell : column.cells) {
      if (IsEmptyText(cell.text)) {
        // An empty previous text with a result already present means that the last kept cell was
        // empty too. Empty cells merge without regard to layers.
        if (combineVoid && previous.isEmpty() && !result.empty()) {
          result.back().depth = cell.depth;
        } else {
          // Forgetting the previous text keeps equal texts on either side of a gap apart: A,
          // blank, A stays three cells.
          previous.clear();
          append(cell);
        }
        continue;
      }
      if (combineSame == cscNone || cell.text != previous || result.empty() ||
          (combineSame == cscLayer && cell.depth.GetValue() > boundary)) {
        append(cell);
      } else {
        result.back().depth = cell.depth;
      }
      previous = cell.text;
    }
    // Merging can only shorten the list, so an equal size means nothing changed.
    if (result.size() != column.cells.size()) column.cells = std::move(result);
  }
}

void LayoutTextGroup(TDrawLog& log, TTextGroup& group, const TBoringLogData& doc, bool measure,
                     std::int32_t& lowest) {
  if (group.empty()) return;
  const TLogViewerSettingData& s = *log.Setting;
  // Has to come before the rows are formed: the rows hold pointers to cells, and the cell lists
  // must not change size after this.
  MergeTextCells(group, doc, s.combine_void_cells, s.combine_same_cells);
  if (!measure && s.rock_class_mode == rcmPartialColor && group.back().kind == ctRockClassification1)
    DrawRockClassPartialColours(log, group.back());
  int previousY = 0;
  for (;;) {
    // The next row is the shallowest depth among the cells not yet laid out. Only cells ending at
    // exactly that depth belong to it; the other columns wait with their current cell.
    std::int32_t depth = std::numeric_limits<std::int32_t>::max();
    bool any = false;
    for (const TTextColumn& column : group) {
      if (column.current_index >= static_cast<int>(column.cells.size())) continue;
      depth = std::min(depth, column.cells[column.current_index].depth.GetValue());
      any = true;
    }
    if (!any) break;
    TTextCellRun row;
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
      TTextColumn& column = group[i];
      if (column.current_index >= static_cast<int>(column.cells.size())) continue;
      TTextCell& cell = column.cells[column.current_index];
      if (cell.depth.GetValue() == depth) row.emplace_back(&cell, i);
    }
    // Depths past the log keep the log bottom as their y. Their texts then stack up below it,
    // which is how measuring finds out the extra room needed.
    const int y = std::min(log.ToPaper(depth), log.LogBottomY);
    int rowLowest = 0;
    for (std::size_t first = 0; first < row.size();) {
      // A run is a stretch of neighbouring columns in the row. A column without a cell at this
      // depth splits the row, and the parts are pushed independently.
      std::size_t last = first + 1;
      while (last < row.size() && row[last].second == row[last - 1].second + 1) ++last;
      TTextCellRun run(row.begin() + first, row.begin() + last);
      int runBottom = previousY;
      for (auto& [cell, index] : run) {
        TTextColumn& column = group[index];
        // The whole run is measured first because its cells share one boundary. Two columns
        // standing at 0 with texts 700 and 350 high and y = 400 both end at 700, and their next
        // cells start from there.
        runBottom = std::max(runBottom, column.current_y + MeasureTextCell(log, column, *cell));
      }
      DrawTextCellRun(log, group, run, runBottom, y, measure);
      rowLowest = std::max(rowLowest, runBottom);
      first = last;
    }
    lowest = std::max(lowest, rowLowest);
    previousY = y;
  }
  group.clear();
}

std::int32_t MeasureTextCell(TDrawLog& log, TTextColumn& column, TTextCell& cell) {
  // Lines left from an earlier measuring would be drawn again, and an empty list is what marks a
  // text in one piece.
  cell.lines.clear();
  switch (column.kind) {
    case ctLayerName:
    case ctColor:
      if (cell.text.size() > column.chars_per_line) {
        if (log.Facade->IsEnglishMode())
          WrapEnglishText(cell.text, column.chars_per_line, column.kind, cell);
        else
          CutIntoPieces(cell.text, column.chars_per_line, cell);
        return static_cast<std::int32_t>(cell.lines.size()) * cell.pitch;
      }
      return cell.pitch;
    case ctDensity:
    case ctConsistency:
      if (cell.text.size() > column.chars_per_line) {
        CutIntoPieces(cell.text, column.chars_per_line, cell);
        return static_cast<std::int32_t>(cell.lines.size()) * cell.pitch;
      }
      return cell.pitch;
    case ctObservedArticle:
      return MeasureDescriptionCell(log, column, cell);
    default:
      return cell.pitch;
  }
}

void DrawTextCellRun(TDrawLog& log, TTextGroup& group, TTextCellRun& run, std::int32_t runBottom,
                     std::int32_t y, bool measure) {
  if (run.empty()) return;
  const TTextColumn& first = group[run.front().second];
  const TTextColumn& last = group[run.back().second];
  const int left = first.x, right = last.x + last.width;
  int bottom = y;
  // Both modes arrive at the larger of y and runBottom. They must stay the same, or the measured
  // height would not match the page drawn.
  if (measure) {
    bottom = std::max(y, runBottom);
  } else {
    TZrDrawIF& f = *log.Facade;
    f.MoveTo(left, y);
    if (y < runBottom) {
      // The pushed boundary leaves the true depth at both outer edges and slants to the lower
      // level, so the depth can still be read at the sides.
      f.LineTo(left + kBracketInset, runBottom);
      f.LineTo(right - kBracketInset, runBottom);
      f.LineTo(right, y);
      bottom = runBottom;
    } else {
      f.LineTo(right, y);
    }
  }
  for (auto& [cell, index] : run) DrawTextCell(log, group[index], *cell, bottom, measure);
}

void DrawTextCell(TDrawLog& log, TTextColumn& column, TTextCell& cell, std::int32_t bottom, bool measure) {
  if (!cell.ranges.empty()) {
    DrawDescriptionCell(log, column, cell, measure);
  } else if (!measure) {
    TZrDrawIF& f = *log.Facade;
    const int top = column.current_y;
    const int yc = (top + bottom) / 2;
    const int xc = column.x + column.width / 2;
    const bool upright = column.kind == ctLayerName || column.kind == ctGeologicalAge;
    // The height the text would take if written vertically, one pitch per character. At pitch 300
    // a name of four characters needs 1200: an interval of 1000 keeps it horizontal, one of 1500
    // turns it upright.
    const int tall = static_cast<int>(cell.text.size()) * cell.pitch;
    if (cell.lines.isEmpty()) {
      if (cell.text == u"-") {
        if (log.Setting->show_hyphen_void_cell) f.DrawStringFit(xc, yc, column.width, 18, cell.text);
      } else if (!cell.text.isEmpty()) {
        if (!upright || bottom - top <= tall)
          f.DrawStringFit(xc, yc, column.width, 18, cell.text);
        else
          DrawVerticalText(f, column, xc, yc, cell.text);
      }
    } else if (bottom - top <= tall) {
      int ratio = 100;
      // All lines use the ratio of the one that needs the most narrowing, so they look alike; it
      // never exceeds 100.
      for (const QString& line : cell.lines) ratio = std::min(ratio, f.CalcTextWidthRatio(column.width, line));
      // One character in an enormous width needs no narrowing, so the answer is taken as the ratio
      // in force and is restored after the lines.
      const int current = f.CalcTextWidthRatio(1000000, QStringLiteral("1"));
      if (ratio != current) f.SetFontWidthRatio(ratio);
      // The stack is centred on the cell: three lines at pitch 300 start 450 above the middle.
      int ly = yc - static_cast<int>(cell.lines.size()) * cell.pitch / 2;
      for (const QString& line : cell.lines) {
        f.DrawString(xc, ly, 10, line);
        ly += cell.pitch;
      }
      if (ratio != current) f.SetFontWidthRatio(current);
    } else {
      // A wrapped text with more height than its characters need is written vertically in one
      // piece instead, whatever the column kind.
      DrawVerticalText(f, column, xc, yc, cell.text);
    }
  }
  // Runs when measuring too. LayoutTextGroup depends on it: without the step to the next cell its
  // loop would find the same row forever.
  column.current_y = bottom;
  ++column.current_index;
}

void WrapEnglishText(const QString& text, std::int32_t charsPerLine, std::int32_t kind, TTextCell& cell) {
  // With 8 characters per line up to 12 are allowed, so "DARK GREEN BROWN" becomes "DARK GREEN"
  // (10) and "BROWN", as all three would take 16.
  const int longest = static_cast<int>(charsPerLine * 1.5);
  QString line;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    const qsizetype length = line.size() + (line.isEmpty() ? 0 : 1) + word.size();
    if (length <= longest) {
      if (!line.isEmpty()) line += u' ';
      line += word;
      continue;
    }
    if (!line.isEmpty()) {
      cell.lines.append(line);
      line = word;
      continue;
    }
    // Reached only with no line begun. With 5 characters per line the limit is 7, so the layer
    // name "SANDSTONE" gives "SAND-", and "STONE" begins the next line, where a following short
    // word may join it. The suffixes match in capitals only.
    QStringList suffixes;
    if (kind == ctLayerName) suffixes = {QStringLiteral("STONE"), QStringLiteral("SLIDE")};
    if (kind == ctColor) suffixes = {QStringLiteral("NESS"), QStringLiteral("ISH")};
    bool split = false;
    for (const QString& suffix : suffixes) {
      if (word.endsWith(suffix)) {
        cell.lines.append(word.left(word.size() - suffix.size()) + u'-');
        line = suffix;
        split = true;
        break;
      }
    }
    // A word without a listed suffix stays whole on a line of its own, although it is over the
    // limit.
    if (!split) cell.lines.append(word);
  }
  if (!line.isEmpty()) cell.lines.append(line);
}
