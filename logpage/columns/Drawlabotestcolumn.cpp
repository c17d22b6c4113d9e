/*
 * Draws the laboratory test names of each sample beside its depth range, in one list or in two
 * side by side. The samples are sorted by depth, their names shortened or combined and joined into
 * lines, and each sample becomes a block that is pushed down past the one before and lifted again
 * where the list runs past the log bottom. Only then are ranges and names drawn from the placed
 * blocks. Looking up a short or combined name also marks its table entry as used, so the settings
 * change while drawing, and the marking entries run the same lookups for that effect alone.
 */
#include "Drawlabotestcolumn.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

#include <algorithm>

namespace {

// Both are compared with the width ratio a joined line needs to fit. At 59 or less the line is too
// squeezed and breaks before the last name; from 60 to 65 it is kept but counts as full.
constexpr int kBreakRatio = 59;
constexpr int kFlushRatio = 65;

}  // namespace

// The first entry with exactly this name wins. A name without an entry comes back unchanged and
// marks nothing.
QString ShortLaboTestName(TLaboShortTextList& table, const QString& name) {
  if (name.isEmpty()) return QString();
  for (TLaboShortText& entry : table) {
    if (entry.original != name) continue;
    entry.used = true;
    return entry.short_name;
  }
  return name;
}

// Combinations are tried in table order and a test belongs to one at most. For tests A, B and C
// with combinations A+B and then B+C, the first takes A and B, the second finds only C free and
// fails, and the result is the first one's name followed by C.
QStringList CombineLaboTestNames(TLaboCombineTextList& table, const TSampling& sample) {
  struct TWork {
    QString Name;
    bool Done = false;
    bool Matched = false;
  };
  std::vector<TWork> work;
  for (const QString& name : sample.TestNames) work.push_back({name});
  QStringList result;
  for (TLaboCombineText& combination : table) {
    // A combination without tests would name every sample.
    if (combination.originals.isEmpty()) continue;
    qsizetype count = 0;
    for (const QString& original : combination.originals)
      for (TWork& w : work)
        if (!w.Done && !w.Matched && w.Name == original) {
          w.Matched = true;
          ++count;
        }
    const bool applies = count == combination.originals.size();
    for (TWork& w : work) {
      if (w.Matched && applies) w.Done = true;
      // Matched is a mark for the current combination only; it is cleared even when the
      // combination fails, so the tests stay available to the next.
      w.Matched = false;
    }
    if (!applies) continue;
    result.append(combination.combine_name);
    combination.used = true;
  }
  for (const TWork& w : work)
    if (!w.Done) result.append(w.Name);
  return result;
}

void JoinLaboTestLines(TDrawLog& log, QStringList& texts, int width) {
  TZrDrawIF& f = *log.Facade;
  QStringList result;
  QString current;
  for (const QString& text : texts) {
    const QString previous = current;
    current = current.isEmpty() ? text : current + u',' + text;
    if (f.CalcTextWidthRatio(width, current) <= kBreakRatio) {
      // A single name that is already too wide gets a line to itself, as there is nothing to break
      // before.
      if (previous.isEmpty()) {
        result.append(current);
        current.clear();
        continue;
      }
      result.append(previous);
      // The name that did not fit opens the next line and is still checked below, since it may
      // fill that line alone.
      current = text;
    }
    if (f.CalcTextWidthRatio(width, current) <= kFlushRatio) {
      result.append(current);
      current.clear();
    }
  }
  if (!current.isEmpty()) result.append(current);
  texts = result;
}

void LayoutLaboTestBlocks(TDrawLog& log, const std::vector<TSampling>& samples, int pitch, int& width,
                          TTempLaboTestList& left, TTempLaboTestList& right) {
  TLaboTestColumnSetting& s = log.Setting->laboratory_test;
  // The width is halved for the caller too, which uses it as the place of the dividing line and as
  // the origin of the right list.
  if (s.double_column) width /= 2;
  const int joinWidth = width - 20;
  const int gap = log.PickBySize(220, 320);
  int leftEnd = 0, rightEnd = 0;
  for (const TSampling& sample : samples) {
    // A sample without depths has no place on the log.
    if (sample.UpperDepth.IsNoValue() || sample.Depth.IsNoValue()) continue;
    // A sample starting exactly at the bottom depth is kept.
    if (log.BottomDepth < sample.UpperDepth || sample.TestNames.isEmpty()) continue;
    TTempLaboTestData block(log.DepthToY(sample.UpperDepth, false), log.DepthToY(sample.Depth, true),
                            sample.UpperDepth.GetText(), sample.Depth.GetText());
    QStringList texts;
    switch (s.text_method) {
      case 1:
        for (const QString& name : sample.TestNames) texts.append(ShortLaboTestName(s.short_texts, name));
        JoinLaboTestLines(log, texts, joinWidth);
        break;
      case 2:
        texts = CombineLaboTestNames(s.combine_texts, sample);
        JoinLaboTestLines(log, texts, joinWidth);
        break;
      default:
        texts = sample.TestNames;
        break;
    }
    block.Lines->append(texts);
    // In the double layout method code 100 stays in the left list and all other samples go to the
    // right.
    const bool toRight = s.double_column && sample.MethodCode != 100;
    int& end = toRight ? rightEnd : leftEnd;
    // Each side keeps its own end, so a block is pushed down only by blocks of its own list. This
    // relies on the samples arriving in depth order.
    end = block.Place(end, pitch, gap);
    (toRight ? right : left).push_back(std::move(block));
  }
  // Pushed down one after another, the last names may pass the log bottom: each list is
  // lifted from the bottom up so that they end at the frame and the blocks above keep their
  // gaps, moved up the least. None goes above the first block's least top (a gap below the
  // log top); a list taller than the log keeps that top and runs down from it as placed,
  // its spacing kept, past the frame where it must.
  for (TTempLaboTestList* list : {&left, &right}) {
    if (list->empty()) continue;
    int latest = log.LogBottomY;
    for (auto it = list->rbegin(); it != list->rend(); ++it) latest = it->Lift(latest, gap, pitch, gap);
    int previousEnd = 0;
    for (TTempLaboTestData& block : *list) {
      // Restores the spacing from the top down after the lift. With gap 220, a first block lifted
      // to 100..350 moves to 220..470, and the next may not start above 470 + 220 + 220 = 910.
      // Blocks already low enough have shift 0.
      const int shift = std::max(0, previousEnd + gap - block.PlacedTop);
      block.PlacedTop += shift;
      block.PlacedBottom += shift;
      previousEnd = block.PlacedBottom + gap;
    }
  }
}

void DrawLaboTestBlocks(TDrawLog& log, const TTempLaboTestList& blocks, int width, int pitch, TLaboTestSide side) {
  TZrDrawIF& f = *log.Facade;
  const double nameFont = log.PickBySize(7, 9);
  if (log.Setting->laboratory_test.show_range) {
    // The ranges use a smaller font than the names, so all of them are drawn before the font is
    // changed.
    f.SetFontSizePt(log.PickBySize(6, 8));
    for (const TTempLaboTestData& block : blocks) block.DrawRange(f, width, side);
  }
  // With or without the ranges the names stand in the placed spans: below the log top and
  // clear of the block before.
  f.SetFontSizePt(nameFont);
  for (const TTempLaboTestData& block : blocks) block.DrawLinesPlaced(f, width, pitch);
}

void DrawLaboTestColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = log.Setting->FindColumn(ctLaboratoryTests);
  if (!column || !column->show) return;
  // The document is read-only and its samples may be in any order, so a copy is sorted, by lower
  // depth.
  std::vector<TSampling> samples = doc.DataLists.Samplings;
  std::sort(samples.begin(), samples.end(),
            [](const TSampling& a, const TSampling& b) { return TFixFloat::Compare(a.Depth, b.Depth) < 0; });
  int width = column->width;
  const int pitch = log.PickBySize(250, 350);
  TTempLaboTestList left, right;
  LayoutLaboTestBlocks(log, samples, pitch, width, left, right);
  TZrDrawIF& f = *log.Facade;
  f.SetFontWidthRatio(100);
  log.SetColumnOrigin(column->x0);
  // The divider appears only when the right list has blocks. Without any, the left list still
  // keeps to half the width in the double layout.
  if (!right.empty()) f.VLine(width, 0, log.DataBottomY);
  DrawLaboTestBlocks(log, left, width, pitch, lsLeft);
  if (right.empty()) return;
  log.SetColumnOrigin(column->x0 + width);
  DrawLaboTestBlocks(log, right, width, pitch, lsRight);
}

void MarkUsedLaboShortTexts(TDrawLog& log, const TBoringLogData& doc) {
  TLaboShortTextList& table = log.Setting->laboratory_test.short_texts;
  // Goes through all samples, including those below the log's bottom depth that the drawing skips.
  // The returned name is not needed.
  for (const TSampling& sample : doc.DataLists.Samplings)
    for (const QString& name : sample.TestNames) ShortLaboTestName(table, name);
}

void MarkUsedLaboCombineTexts(TDrawLog& log, const TBoringLogData& doc) {
  TLaboCombineTextList& table = log.Setting->laboratory_test.combine_texts;
  for (const TSampling& sample : doc.DataLists.Samplings) CombineLaboTestNames(table, sample);
}
