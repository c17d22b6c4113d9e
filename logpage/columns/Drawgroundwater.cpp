/*
 * Draws groundwater logging: resistivity profiles over a logarithmic grid, and judgement symbols
 * in a strip beside them or in a column of their own. In the graph the grid comes first, then each
 * test's range with its clipped profiles, then the judgements, which move the column origin and so
 * come last. Colour, clipping and origin are state of the shared drawing facade, so the order of
 * the calls matters.
 */
#include "Drawgroundwater.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Graphpaper.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

#include <QPoint>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr TColor kGrey = 0x808080;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBackgroundColor = 0xFF0000;  // blue
constexpr TColor kFirstProfileColor = 0x0000FF;  // red
constexpr int kSymbolLineWidth = 10;
constexpr int kMaxGridLines = 6;
constexpr int kRowSpacing = 500;

// A range whose depths are both set and whose top lies above the log's bottom depth.
bool IsDrawableRange(TDrawLog& log, const TBasicRangeDepthDataObject& range) {
  if (log.BottomDepth.IsNoValue() || range.UpperDepth.IsNoValue() || range.Depth.IsNoValue()) return false;
  return !(log.BottomDepth < range.UpperDepth);
}

// The arrows have a fixed size about the middle of the range, however tall it is; the fill for not
// detected spans the whole range and takes the brush the caller has set.
void DrawSymbol(TZrDrawIF& draw, TGroundwaterJudgement kind, int w, int yu, int yl) {
  const int m = (yl + yu) / 2;
  const int c = w / 2;
  switch (kind) {
    case gjRising:
      draw.VLine(c, m - 200, 400);
      draw.MoveTo(c - 80, m - 100);
      draw.LineTo(c, m - 200);
      draw.LineTo(c + 80, m - 100);
      break;
    case gjDescent:
      draw.VLine(c, m - 200, 400);
      draw.MoveTo(c - 80, m + 100);
      draw.LineTo(c, m + 200);
      draw.LineTo(c + 80, m + 100);
      break;
    case gjInflux:
      // HLine takes a length: with w 1000 the shaft runs from 100 to 900 and the head reaches back
      // to 800. The width must exceed 200 for a shaft to remain.
      draw.HLine(100, m, w - 200);
      draw.MoveTo(w - 200, m - 80);
      draw.LineTo(w - 100, m);
      draw.LineTo(w - 200, m + 80);
      break;
    case gjNotDetected:
      draw.FillRect({0, yu, w, yl});
      break;
    case gjNone:
      break;
  }
}

// The paper scale of the graph: x of a resistivity r is k × (log10(0.001 r) − lo).
struct TLogScale {
  double Lo = 0;
  double K = 0;
  int X(double r) const { return TruncPaper(K * (std::log10(0.001 * r) - Lo)); }
};

// Lines stand at 5, 2 and 1 times a power of ten, downwards from the largest such value not above
// the maximum. A maximum of 3000 gives e 3, q 3 and step 2, so lines at 2000, 1000, 500, 200, 100
// and 50 while these exceed the minimum; then kMaxGridLines ends the loop.
void DrawLogGrid(TDrawLog& log, const TViewerGroundwaterSetting& g, const TLogScale& scale) {
  TZrDrawIF& draw = *log.Facade;
  int e = static_cast<int>(std::log10(static_cast<double>(g.max_value)));
  const int p = static_cast<int>(std::pow(10.0, e));
  const int q = g.max_value / p;
  int step = q >= 5 ? 5 : q >= 2 ? 2 : 1;
  for (int line = 0; line < kMaxGridLines; ++line) {
    // v is the grid value times 0.001, as in the scale, hence e - 3.
    const double v = step * std::pow(10.0, e - 3);
    if (v <= 0.001 * g.min_value) break;
    draw.VLine(TruncPaper(scale.K * (std::log10(v) - scale.Lo)), 0, log.LogBottomY);
    if (step == 5) {
      step = 2;
    } else if (step == 2) {
      step = 1;
    } else {
      step = 5;
      --e;
    }
  }
  int first = kRowSpacing, end = log.LogBottomY;
  draw.VisibleRows(kRowSpacing, first, end);  // a printed sheet: the rows of its band
  for (int y = first; y < end; y += kRowSpacing) draw.HLine(0, y, g.graph_width);
}

}  // namespace

TGroundwaterJudgement ClassifyGroundwaterJudgement(const QString& text) {
  const QString lower = text.toLower();
  if (text.contains(u"上昇"_s) || lower.contains(u"rising"_s)) return gjRising;
  if (text.contains(u"下降"_s) || lower.contains(u"descent"_s)) return gjDescent;
  if (text.contains(u"流入"_s) || lower.contains(u"influx"_s)) return gjInflux;
  // This short substring is tested last so that it cannot hide the others: "influx not measured"
  // has already been taken as influx. The Japanese word must be the whole text.
  if (text == u"非検出"_s || lower.contains(u"no"_s)) return gjNotDetected;
  return gjNone;
}

void DrawGroundwaterJudgements(TDrawLog& log, const std::vector<TRangeDepthTextObject>& judgements, int x, int width) {
  TZrDrawIF& draw = *log.Facade;
  draw.SetBrushColor(kGrey);
  log.SetColumnOrigin(x);
  for (const TRangeDepthTextObject& j : judgements) {
    if (!IsDrawableRange(log, j)) continue;
    const int yu = log.DepthToY(j.UpperDepth, false);
    const int yl = log.DepthToY(j.Depth, true);
    draw.SetLineWidth(kSymbolLineWidth);
    DrawSymbol(draw, ClassifyGroundwaterJudgement(j.Text), width, yu, yl);
    draw.SetLineWidth(1);
    draw.HLine(0, yu, width);
    if (!log.IsBelowLogBottom(yl)) draw.HLine(0, yl, width);
  }
  draw.SetBrushColor(kWhite);
}

void DrawGroundwaterColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = log.Setting->FindColumn(ctGroungWaterMethod);
  if (!column || !column->show) return;
  DrawGroundwaterJudgements(log, doc.DataLists.GroundwaterFlowResults, column->x0, column->width);
}

void DrawGroundwaterGraph(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerGroundwaterSetting& g) {
  if (!g.show) return;
  TZrDrawIF& draw = *log.Facade;
  const TBoringLogDataLists& l = doc.DataLists;
  log.SetColumnOrigin(x);
  // A scale without a logarithm (a minimum of 0 or below, or not below the maximum) places
  // nothing: no grid and no profiles; the ranges and judgements still stand.
  const bool hasScale = g.min_value > 0 && g.min_value < g.max_value;
  TLogScale scale;
  if (hasScale) {
    // A minimum of 1, a maximum of 1000 and a width of 3000 give Lo -3 and K 1000, so a
    // resistivity of 10 lies at about 1000, a third of the way across.
    scale.Lo = std::log10(0.001 * g.min_value);
    scale.K = g.graph_width / (std::log10(0.001 * g.max_value) - scale.Lo);
    draw.SetLineColor(g.grid_color);
    log.SetColumnClip(0, g.graph_width);
    DrawLogGrid(log, g, scale);
    draw.SetClipping(false);
    draw.SetLineColor(0);
  }
  for (const TGroundwaterFlow& test : l.GroundwaterFlows) {
    if (!IsDrawableRange(log, test)) continue;
    const int yu = log.DepthToY(test.UpperDepth, false);
    const int yl = log.DepthToY(test.Depth, true);
    draw.HLine(0, yu, g.graph_width);
    if (hasScale) {
      draw.SetClipRect({0, yu, g.graph_width, yl});
      draw.SetClipping(true);
      // Two series come before those of the measuring times. Readings beyond count are ignored,
      // and a row with fewer readings adds to the first series alone.
      const int count = 2 + static_cast<int>(test.MeasuringTimes.size());
      std::vector<std::vector<QPoint>> series(count);
      for (const TGroundwaterFlowDetail& detail : l.GroundwaterFlowDetails) {
        // The tests share one detail list, so rows are picked by logging number; they keep their
        // listed order, in which the points are joined below.
        if (detail.LoggingNo != test.LoggingNo || detail.Depth.IsNoValue()) continue;
        const int y = log.DepthToY(detail.Depth, false);
        const int n = std::min(count, static_cast<int>(detail.Readings.size()));
        for (int j = 0; j < n; ++j) {
          // A reading of 0 or below has no place on the logarithmic scale.
          if (detail.Readings[j] > 0) series[j].push_back({scale.X(detail.Readings[j]), y});
        }
      }
      for (int j = 0; j < count; ++j) {
        if (series[j].empty()) continue;
        draw.SetLineColor(j == 0 ? kBackgroundColor : j == 1 ? kFirstProfileColor : 0);
        draw.MoveTo(series[j].front().x(), series[j].front().y());
        // A dropped reading leaves no gap, as the line runs on to the next point. A series of one
        // point draws no line.
        for (std::size_t i = 1; i < series[j].size(); ++i) draw.LineTo(series[j][i].x(), series[j][i].y());
      }
      draw.SetClipping(false);
    }
    if (!log.IsBelowLogBottom(yl)) draw.HLine(0, yl, g.graph_width);
  }
  // The judgements set no line colour themselves, so black is restored first; otherwise they could
  // take that of a profile.
  draw.SetLineColor(0);
  DrawGroundwaterJudgements(log, l.GroundwaterFlowResults, x + g.graph_width, g.range_width);
  // x grows by the block's own width setting, not by graph_width plus range_width; a hidden graph
  // has returned earlier and left x as it was.
  x += g.width;
}
