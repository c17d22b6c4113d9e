// The SPT column (kind 30) and the SPT block of the graph-test column.
#include "Drawspt.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Depthlinetexts.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Drawsptutil.h"
#include "Drawutils.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"
#include "Sptdata.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr TColor kWhite = 0xFFFFFF;

enum class TBlockKind { Standard, Old, Simple };

bool IsOldLogType(int logType) {
  return logType == ltRockOldJacic || logType == ltSoilOldJacic || logType == ltSlideOld;
}

bool Below(const TDepth& a, const TDepth& b) { return TFixFloat::Compare(a, b) > 0; }

QString DepthText(const TDepth& depth) { return depth.FormatDecimals(2); }

// A test the table writes: both depths, starting at or above the log's bottom depth.
bool IsTableTest(const TDrawLog& log, const TBasicRangeDepthDataObject& item) {
  return !item.UpperDepth.IsNoValue() && !item.Depth.IsNoValue() && !Below(item.UpperDepth, log.BottomDepth);
}

// The lower end is drawn while it lies above the log bottom or within the bottom depth.
bool LowerEndShown(TDrawLog& log, const TDepth& lower, int y2) {
  return y2 < log.LogBottomY || TFixFloat::Compare(log.BottomDepth, lower) >= 0;
}

// ---- grid ----

// Which horizontal grid lines the depth ranges of a Lugeon graph beside the block leave out.
// The lines are asked in ascending y; Restart before each set of lines.
class TRangeRows {
 public:
  TRangeRows(TDrawLog& log, const TGraphRangeList* ranges) : FLog(log), FRanges(ranges) {}
  void Restart() { FIndex = 0; }
  bool Covers(int y) {
    if (!FRanges || FRanges->empty() || FRanges->front().UpperDepth.IsNoValue()) return false;
    while (FIndex < FRanges->size()) {
      const TBasicRangeDepthDataObject& r = (*FRanges)[FIndex];
      // A range without a lower depth covers nothing; a line below the range moves on.
      if (r.Depth.IsNoValue() || y > FLog.DepthToY(r.Depth, false)) {
        ++FIndex;
        continue;
      }
      return !r.UpperDepth.IsNoValue() && FLog.DepthToY(r.UpperDepth, false) <= y;
    }
    return false;
  }

 private:
  TDrawLog& FLog;
  const TGraphRangeList* FRanges;
  std::size_t FIndex = 0;
};

// A vertical line over the log; with ranges only in the gaps between them.
void VerticalLine(TDrawLog& log, int x, const TGraphRangeList* ranges) {
  TZrDrawIF& f = *log.Facade;
  if (!ranges) {
    f.VLine(x, 0, log.LogBottomY);
    return;
  }
  int top = 0;
  for (const TBasicRangeDepthDataObject& r : *ranges) {
    if (r.UpperDepth.IsNoValue() || r.Depth.IsNoValue()) continue;
    const int upper = log.DepthToY(r.UpperDepth, false);
    if (upper > top) f.VLine(x, top, upper - top);
    top = std::max(top, log.DepthToY(r.Depth, false));
  }
  if (log.LogBottomY > top) f.VLine(x, top, log.LogBottomY - top);
}

// The grid rows k = first .. end - 1 (row k at trunc(rowStep * k)) narrowed on a printed sheet
// to those that can show in its visible band, one row spare each side; all of them elsewhere.
void VisibleGridRows(const TZrDrawIF& f, double rowStep, int& first, int& end) {
  TZrRect visible;
  if (rowStep <= 0 || !f.GetVisibleRect(visible)) return;
  const double from = std::floor(visible.Top / rowStep) - 1;
  const double to = std::ceil(visible.Bottom / rowStep) + 2;
  if (from > first) first = static_cast<int>(std::min<double>(from, end));
  if (to < end) end = static_cast<int>(std::max<double>(to, first));
}

// The first row at or after `from` whose number ends in `digit` (0 or 5), never row 0.
int FirstRowEndingIn(int from, int digit) {
  int k = from / 10 * 10 + digit;
  if (k < from) k += 10;
  return k == 0 ? 10 : k;
}

// The grid of the N-value graph at x: right end `end`, `step` per N, one row per 10 cm. On a
// printed sheet only the rows of its visible band are drawn, so a sheet costs what it shows.
void DrawGrid(TDrawLog& log, const TViewerSptSetting& spt, int x, int end, double step,
              const TGraphRangeList* ranges) {
  TZrDrawIF& f = *log.Facade;
  const double rowStep = 10000.0 / log.Scale;
  const int rows = static_cast<int>(log.LogBottomY / rowStep);
  int first = 1, last = rows;
  VisibleGridRows(f, rowStep, first, last);
  TRangeRows covered(log, ranges);
  auto column = [&](int n) { VerticalLine(log, x + static_cast<int>(step * n), ranges); };
  auto row = [&](int k) {
    const int y = static_cast<int>(rowStep * k);
    if (!covered.Covers(y)) f.HLine(x, y, spt.graph_width);
  };
  log.SetColumnClip(x, spt.graph_width);
  TColor half, quarter;
  MakeLightColors(static_cast<TColor>(spt.grid_color), half, quarter);
  if (spt.show_sub_gauge) {
    f.SetLineColor(quarter);
    for (int n = 1; n < end; ++n)
      if (n % 5 != 0) column(n);
    covered.Restart();
    for (int k = first; k < last; ++k)
      if (k % 5 != 0) row(k);
  }
  f.SetLineColor(half);
  for (int n = 5; n < end; n += 10) column(n);
  if (ranges || log.Scale <= 200 || spt.show_sub_gauge) {
    covered.Restart();
    for (int k = FirstRowEndingIn(first, 5); k < last; k += 10) row(k);
  }
  f.SetLineColor(static_cast<TColor>(spt.grid_color));
  for (int n = 10; n < end; n += 10) column(n);
  covered.Restart();
  for (int k = FirstRowEndingIn(first, 0); k < last; k += 10) row(k);
  f.SetClipping(false);
  f.SetLineColor(0);
  if (ranges) {
    VerticalLine(log, x - spt.depth_width, ranges);
    VerticalLine(log, x, ranges);
  }
}

int RightEnd(const TViewerSptSetting& spt) { return spt.max_n == 60 ? 60 : 50; }

void DrawGridAndGraph(TDrawLog& log, const TBoringLogData& doc, const TViewerSptSetting& spt, int x,
                      const TGraphRangeList* ranges) {
  const int end = RightEnd(spt);
  DrawGrid(log, spt, x, end, static_cast<double>(spt.graph_width) / end, ranges);
  if (!doc.DataLists.SPTs.empty())
    log.SPTGraph.DrawSPTGraph(doc.DataLists.SPTs, doc.DataLists.SPTDetails, x, spt.graph_width);
}

// ---- table ----

// Blow count over penetration in a cell: both numbers centred at x, then the slanted stroke
// (its ends 0.2 mm above and 0.6 mm below the numerator's foot at the scale).
void DrawFraction(TZrDrawIF& f, int x, int half, int width, const QString& numerator, const QString& denominator,
                  int numeratorY, int denominatorY, double scale = 1.0) {
  f.DrawStringFit(x, numeratorY, width, 34, numerator);
  f.DrawStringFit(x, denominatorY, width, 34, denominator);
  f.MoveTo(x + half, numeratorY - TPlacedTexts::Scaled(20, scale));
  f.LineTo(x - half, numeratorY + TPlacedTexts::Scaled(60, scale));
}

// How a test's blow-count texts, written upward from its lower line (their feet rise to
// `rise` above it, their tops a text height higher), stay below the line above them (the log
// top, or the lower line of the test before where it ends above this one's): at the size they
// have where their tops stay 0.2 mm below it; else smaller, to the room left between the
// lines over their height, at least TPlacedTexts::kLeastLocalScale; and where even that rises
// above, moved down whole by what remains (toward the lower line).
struct TBelowTopFit {
  double Scale = 1.0;
  int Shift = 0;
};

TBelowTopFit FitBelowLine(int aboveY, int lowerY, int rise, double points) {
  const int height = DigitHeight(points);
  const int reach = rise + height;  // from the lower line up to the texts' top
  const int room = lowerY - aboveY - 20;
  if (reach <= room) return {};
  TBelowTopFit fit;
  fit.Scale = std::clamp(std::floor(100.0 * std::max(0, room) / reach) / 100.0, TPlacedTexts::kLeastLocalScale, 1.0);
  fit.Shift = std::max(0, TPlacedTexts::Scaled(reach, fit.Scale) - room);
  return fit;
}

bool BlockMm(const TDrawLog& log, const TViewerSptSetting& spt) {
  const int logType = log.Setting->log_type;
  if (IsOldLogType(logType) && !spt.graph_setting.show_conversion) return false;
  return IsNewStyleSPTGraph(logType, spt.type, spt.unit_type);
}

// Depth lines and texts, blow counts, total and N value of every test.
void DrawTestTexts(TDrawLog& log, const TBoringLogData& doc, const TViewerSptSetting& spt, const TSPTBlockLayout& l,
                   TBlockKind kind) {
  TZrDrawIF& f = *log.Facade;
  const TSPTGraphSetting& gs = spt.graph_setting;
  const bool mm = BlockMm(log, spt);
  const bool simple = kind == TBlockKind::Simple;
  const bool always = gs.always_show_denominator;
  const int h = log.PickBySize(250, 300);
  // Offsets of the numerator, the denominator and a plain number: from the middle downward in
  // the simple layout, else from the lower end upward.
  const int q = simple ? 80 - h / 2 : h + 60;
  const int r = simple ? h / 2 + 100 : 20;
  const int t = simple ? h / 2 : h / 2 + 40;
  const int depthPoints = spt.depth_text_size == sdsSmall1   ? log.PickBySize(5, 6)
                          : spt.depth_text_size == sdsSmall2 ? log.PickBySize(4, 5)
                                                             : log.PickBySize(7, 8);
  int lowerLine = spt.depth_width;
  if (!simple) lowerLine += spt.total_width + (spt.show_times ? 3 * spt.times_width : 0);
  // The depth lines and texts of every test first, placed together down the depth cell.
  TDepthLineTexts depths(log, l.DepthLeft, l.DepthCentre, 2, spt.depth_width, depthPoints);
  for (const TSPT& test : doc.DataLists.SPTs) {
    if (!IsTableTest(log, test)) continue;
    const int y2 = log.DepthToY(test.Depth, true);
    depths.AddUpper(log.DepthToY(test.UpperDepth, false), spt.depth_width, DepthText(test.UpperDepth));
    if (LowerEndShown(log, test.Depth, y2)) depths.AddLower(y2, lowerLine, DepthText(test.Depth));
  }
  f.SetFontSizePt(depthPoints);
  depths.Draw();
  int aboveLine = 0;  // the last lower line drawn across the blow-count cells
  for (const TSPT& test : doc.DataLists.SPTs) {
    if (!IsTableTest(log, test)) continue;
    const int y1 = log.DepthToY(test.UpperDepth, false);
    const int y2 = log.DepthToY(test.Depth, true);
    const int middle = (y1 + y2) / 2;
    const double points = log.PickBySize(7, 9);
    f.SetFontSizePt(points);
    // The texts written upward from the lower line kept below the log top, one fit for the
    // whole row (a fraction's numerator is highest).
    const bool upward = !simple;
    TBelowTopFit fit;
    if (upward) {
      bool fraction = always || (!test.TotalPenetration.IsNoValue() && test.TotalPenetration.GetValue() != 300);
      if (spt.show_times)
        for (const TTaggedInt& p : test.Penetration) fraction = fraction || (!p.IsNoValue() && p.GetValue() != 100);
      fit = FitBelowLine(aboveLine < y2 ? aboveLine : 0, y2, fraction ? q : t, points);
    }
    const auto up = [&](int offset) { return y2 - TPlacedTexts::Scaled(offset, fit.Scale) + fit.Shift; };
    if (fit.Scale < 1.0) f.SetFontSizePt(points * fit.Scale);
    if (!simple && spt.show_times) {
      for (int i = 0; i < 3; ++i) {
        const TTaggedInt& blows = test.Blows[i];
        const TTaggedInt& penetration = test.Penetration[i];
        if (blows.IsNoValue() || penetration.IsNoValue()) continue;
        if (penetration.GetValue() == 100 && !always)
          f.DrawStringFit(l.TimesCentre[i], up(t), spt.times_width, 34, blows.GetText());
        else
          DrawFraction(f, l.TimesCentre[i], l.TimesHalf, spt.times_width, blows.GetText(),
                       QString::number(penetration.GetValue() / l.Divisor), up(q), up(r), fit.Scale);
      }
    }
    if (!test.TotalBlows.IsNoValue() && !test.TotalPenetration.IsNoValue()) {
      if (test.TotalPenetration.GetValue() == 300 && !always)
        f.DrawStringFit(l.TotalCentre, simple ? middle + t : up(t), spt.total_width, 34, test.TotalBlows.GetText());
      else if (simple)
        DrawFraction(f, l.TotalCentre, l.TotalHalf, spt.total_width, test.TotalBlows.GetText(),
                     QString::number(test.TotalPenetration.GetValue() / l.Divisor), middle + q, middle + r);
      else
        DrawFraction(f, l.TotalCentre, l.TotalHalf, spt.total_width, test.TotalBlows.GetText(),
                     QString::number(test.TotalPenetration.GetValue() / l.Divisor), up(q), up(r), fit.Scale);
    }
    if (fit.Scale < 1.0) f.SetFontSizePt(points);
    if (LowerEndShown(log, test.Depth, y2)) aboveLine = y2;
    if (!simple && spt.show_nvalue)
      f.DrawStringFit(l.NTextRight, middle, spt.n_value_width - 20, 20, NValueText(test, mm, gs));
  }
}

int MiddleY(TDrawLog& log, const TBasicRangeDepthDataObject& item) {
  return (log.DepthToY(item.UpperDepth, false) + log.DepthToY(item.Depth, true)) / 2;
}

// The 50-blow cell of every test of 50 blows or more: from its blow records where they reach
// 50 blows, else from the totals.
void DrawFiftyBlowCells(TDrawLog& log, const TBoringLogData& doc, const TViewerSptSetting& spt, int centre) {
  TZrDrawIF& f = *log.Facade;
  const int width = spt.fifty_times_width;
  for (const TSPT& test : doc.DataLists.SPTs) {
    if (!IsTableTest(log, test)) continue;
    if (test.TotalBlows.IsNoValue() || test.TotalBlows.GetValue() < 50) continue;
    bool done = false;
    for (const TSPTDetail& detail : doc.DataLists.SPTDetails) {
      if (!(detail.UpperDepth == test.UpperDepth)) continue;
      if (detail.Data.empty()) break;
      const QString text = PenetrationAtFiftyBlows(detail);
      if (text.isEmpty() || IsTableTest(log, detail)) {
        if (!text.isEmpty()) f.DrawStringFit(centre, MiddleY(log, detail), width, 18, text);
        done = true;
        break;
      }
    }
    if (done) continue;
    // A total penetration without a value gives no number to write.
    if (test.TotalPenetration.IsNoValue()) continue;
    const int p = test.TotalPenetration.GetValue();
    const QString text = p < 10 ? u"0"_s : FormatFloatPattern(u"0"_s, 50.0 / test.TotalBlows.GetValue() * p);
    f.DrawStringFit(centre, MiddleY(log, test), width, 18, text);
  }
}

// The penetration of every test without blows: the first blow record's when it has 0 blows,
// else the total penetration.
void DrawSelfSinkingCells(TDrawLog& log, const TBoringLogData& doc, const TViewerSptSetting& spt, int centre) {
  TZrDrawIF& f = *log.Facade;
  for (const TSPT& test : doc.DataLists.SPTs) {
    if (!IsTableTest(log, test)) continue;
    if (!test.TotalBlows.IsNoValue() && test.TotalBlows.GetValue() > 0) continue;
    QString text = IntToTextOrEmpty(test.TotalPenetration.GetValue());
    for (const TSPTDetail& detail : doc.DataLists.SPTDetails) {
      if (!(detail.UpperDepth == test.UpperDepth) || detail.Data.empty()) continue;
      if (!(detail.Data.front().BlowNumber == 0) || !IsTableTest(log, detail)) continue;
      text = IntToTextOrEmpty(detail.Data.front().Penetration.GetValue());
      break;
    }
    f.DrawStringFit(centre, MiddleY(log, test), spt.free_times_width, 18, text);
  }
}

TSPTBlockLayout StartLayout(const TDrawLog& log, const TViewerSptSetting& spt) {
  TSPTBlockLayout l;
  l.Divisor = BlockMm(log, spt) ? 1 : 10;
  l.TimesHalf = spt.times_width / 2 - 50;
  l.TotalHalf = spt.total_width / 2 - 50;
  return l;
}

// The three blow-count cells from c on; c moves past them.
void PlaceTimes(TSPTBlockLayout& l, const TViewerSptSetting& spt, int& c) {
  if (!spt.show_times) return;
  for (int i = 0; i < 3; ++i) l.TimesCentre[i] = c + spt.times_width / 2 + i * spt.times_width;
  c += 3 * spt.times_width;
}

// Graph, N text, depth, blow counts, total, then the 50-blow and self-sinking cells.
void DrawStandardLayout(TDrawLog& log, const TBoringLogData& doc, const TViewerSptSetting& spt) {
  const int end = RightEnd(spt);
  DrawGrid(log, spt, 0, end, static_cast<double>(spt.graph_width) / end, nullptr);
  if (doc.DataLists.SPTs.empty()) return;
  log.SPTGraph.DrawSPTGraph(doc.DataLists.SPTs, doc.DataLists.SPTDetails, 0, spt.graph_width);
  TSPTBlockLayout l = StartLayout(log, spt);
  const int a = spt.graph_width;
  l.DepthLeft = a;
  if (spt.show_nvalue) {
    l.NTextRight = a + spt.n_value_width - 20;
    l.DepthLeft = a + spt.n_value_width;
  }
  l.DepthCentre = l.DepthLeft + spt.depth_width / 2;
  int c = l.DepthLeft + spt.depth_width;
  PlaceTimes(l, spt, c);
  l.TotalCentre = c + spt.total_width / 2;
  c += spt.total_width;
  const int fiftyCentre = c + spt.fifty_times_width / 2;
  if (spt.show_fifty_times) c += spt.fifty_times_width;
  const int freeCentre = c + spt.free_times_width / 2;
  DrawTestTexts(log, doc, spt, l, TBlockKind::Standard);
  if (spt.show_fifty_times) DrawFiftyBlowCells(log, doc, spt, fiftyCentre);
  if (spt.show_free_times) DrawSelfSinkingCells(log, doc, spt, freeCentre);
}

// Depth, blow counts, total, N text, then the graph.
void DrawOldLayout(TDrawLog& log, const TBoringLogData& doc, const TViewerSptSetting& spt) {
  TSPTBlockLayout l = StartLayout(log, spt);
  l.DepthLeft = 0;
  l.DepthCentre = spt.depth_width / 2;
  int c = spt.depth_width;
  PlaceTimes(l, spt, c);
  l.TotalCentre = c + spt.total_width / 2;
  c += spt.total_width;
  if (spt.show_nvalue) {
    l.NTextRight = c + spt.n_value_width - 20;
    c += spt.n_value_width;
  }
  if (!doc.DataLists.SPTs.empty()) DrawTestTexts(log, doc, spt, l, TBlockKind::Old);
  log.Facade->VLine(c, 0, log.LogBottomY);
  DrawGridAndGraph(log, doc, spt, c, nullptr);
}

// Total, depth, then the graph (with the Lugeon ranges when it shares the column).
void DrawSimpleLayout(TDrawLog& log, const TBoringLogData& doc, const TViewerSptSetting& spt,
                      const TGraphRangeList* ranges) {
  TSPTBlockLayout l = StartLayout(log, spt);
  l.TotalCentre = spt.total_width / 2;
  l.DepthLeft = spt.total_width;
  l.DepthCentre = spt.total_width + spt.depth_width / 2;
  const int c = spt.total_width + spt.depth_width;
  if (!doc.DataLists.SPTs.empty()) DrawTestTexts(log, doc, spt, l, TBlockKind::Simple);
  DrawGridAndGraph(log, doc, spt, c, ranges);
}

void BeginBlock(TDrawLog& log, int x, const TViewerSptSetting& spt) {
  log.SetColumnOrigin(x);
  log.Facade->SetFontSizePt(log.PickBySize(7, 9));
  log.Facade->SetFontWidthRatio(100);
  log.Facade->SetBrushColor(static_cast<TColor>(spt.graph_setting.color));
}

// Also when no graph was drawn: the fill goes back to white like every renderer leaves it.
void EndBlock(TDrawLog& log) {
  TZrDrawIF& f = *log.Facade;
  f.SetFontWidthRatio(100);
  f.SetLineColor(0);
  f.SetFontColor(0);
  f.SetBrushColor(kWhite);
}

}  // namespace

QString PenetrationAtFiftyBlows(const TSPTDetail& detail) {
  const TSPTDetailData* later = nullptr;
  for (auto it = detail.Data.rbegin(); it != detail.Data.rend(); ++it) {
    const TSPTDetailData& record = *it;
    if (record.BlowNumber.IsNoValue() || record.CumulativePenetration.IsNoValue()) continue;
    const std::int32_t a = record.BlowNumber.GetValue();
    const std::int32_t c = record.CumulativePenetration.GetValue();
    if (a == 50) return IntToTextOrEmpty(c);
    if (a < 50) {
      if (!later) return QString();
      const double big = later->BlowNumber.GetValue(), bigC = later->CumulativePenetration.GetValue();
      const double at = (50.0 - a) * (bigC - c) / (big - a) + c;
      return QString::number(static_cast<std::int32_t>(std::clamp(at, -2147483647.0, 2147483647.0)));
    }
    later = &record;
  }
  return QString();
}

void DrawSPTColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = log.Setting->FindColumn(ctSimpleSpt);
  if (!column || !column->show) return;
  TZrDrawIF& f = *log.Facade;
  log.SetColumnOrigin(column->x0);
  f.SetFontSizePt(log.PickBySize(7, 9));
  f.SetFontWidthRatio(100);
  const int w = column->width;
  const int depthWidth = w - 600;
  const bool mm = !IsOldLogType(log.Setting->log_type);
  const TSPTGraphSetting& layout = log.Setting->graph_tests.spt.graph_setting;
  TSPTGraphSetting texts;
  texts.show_conversion = layout.show_conversion;
  texts.round_conversion = layout.round_conversion;
  texts.always_show_denominator = layout.always_show_denominator;
  // The depth lines and texts placed together down the depth cell, then the N values.
  TDepthLineTexts depths(log, 0, depthWidth / 2, 2, depthWidth, log.PickBySize(6, 8));
  for (const TSPT& test : doc.DataLists.SPTs) {
    if (!IsTableTest(log, test)) continue;
    depths.AddUpper(log.DepthToY(test.UpperDepth, false), depthWidth, DepthText(test.UpperDepth));
    if (test.TotalPenetration.IsNoValue()) continue;
    const int y2 = log.DepthToY(test.Depth, true);
    if (LowerEndShown(log, test.Depth, y2)) depths.AddLower(y2, depthWidth, DepthText(test.Depth));
  }
  f.SetFontSizePt(log.PickBySize(6, 8));
  depths.Draw();
  f.SetFontSizePt(log.PickBySize(7, 9));
  for (const TSPT& test : doc.DataLists.SPTs) {
    if (!IsTableTest(log, test) || test.TotalPenetration.IsNoValue()) continue;
    const int y1 = log.DepthToY(test.UpperDepth, false);
    const int y2 = log.DepthToY(test.Depth, true);
    f.DrawStringFit(w - 20, (y1 + y2) / 2, 580, 20, NValueText(test, mm, texts));
  }
}

int DrawSPTGraphBlock(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerSptSetting& spt, bool force) {
  if (!spt.show && !force) return 0;
  BeginBlock(log, x, spt);
  if (spt.type == sdtSimple)
    DrawSimpleLayout(log, doc, spt, nullptr);
  else if (spt.type == sdtForceOld || IsOldLogType(log.Setting->log_type))
    DrawOldLayout(log, doc, spt);
  else
    DrawStandardLayout(log, doc, spt);
  EndBlock(log);
  x += spt.width;
  return spt.width;
}

void DrawSPTGraphBlockBeside(TDrawLog& log, const TBoringLogData& doc, int x, const TViewerSptSetting& spt,
                             TGraphRangeList& ranges) {
  BeginBlock(log, x, spt);
  if (ranges.empty()) {
    // Upper depth 0, no lower depth: removes no grid line.
    ranges.push_back(TBasicRangeDepthDataObject());
  } else {
    std::sort(ranges.begin(), ranges.end());
  }
  DrawSimpleLayout(log, doc, spt, &ranges);
  EndBlock(log);
}
