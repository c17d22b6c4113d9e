/*
 * Draws blow-penetration charts through the drawing facade, from a page's cells down to the curve
 * and its N values. DrawSPTStrikingPages walks the tests, starts pages and hands each test with
 * records to DrawSPTStrikingChart, which draws the grid and then either one curve or a curve split
 * at layer boundaries. The layer index returned by one chart is the starting point of the next
 * search, so tests and layers must both arrive sorted by depth. Pen, brush and font settings live
 * in the facade and carry over from one step to the next, so the order of the drawing calls
 * matters.
 */
#include "Sptstrikingchart.h"

#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Align codes: horizontal 1 left, 2 centre, 4 right; vertical 8 top, 16 middle, 32 bottom.
constexpr int kTopLeft = 1 + 8;
constexpr int kTopCentre = 2 + 8;
constexpr int kMiddleCentre = 2 + 16;
constexpr int kMiddleRight = 4 + 16;
constexpr int kBottomCentre = 2 + 32;
constexpr int kBottomLeft = 1 + 32;
// A boundary no record reaches: no further split.
constexpr int kNoBoundary = 10000000;

// One usable record: cumulative blows and cumulative penetration (mm).
struct TChartPoint {
  int Blows;
  int Penetration;
};

// Keeps the records in their stored order, which the curve code takes as the order of the blows.
// Both values are checked before GetValue, so a half-filled record adds no point.
std::vector<TChartPoint> UsablePoints(const TSPTDetail& test) {
  std::vector<TChartPoint> points;
  points.reserve(test.Data.size());
  for (const TSPTDetailData& record : test.Data) {
    if (record.BlowNumber.IsNoValue() || record.CumulativePenetration.IsNoValue()) continue;
    points.push_back({record.BlowNumber.GetValue(), record.CumulativePenetration.GetValue()});
  }
  return points;
}

// The chart's frame of reference: P(b, p) of the plot.
class TChartPlot {
 public:
  // The plot's zero lies 3600 right of and 4900 below the cell's corner. A cell is also 4900 high,
  // so a chart reaches below its own cell: it covers 3900 to 8400 from its corner, and the next
  // row's text starts at 8800.
  TChartPlot(int cx, int cy) : FX0(cx + 3600), FY0(cy + 4900) {}
  // One blow is 1 mm of paper and one millimetre of penetration is 0.1 mm. The record (20 blows,
  // 150 mm) lies 2000 right of and 1500 below the plot's zero.
  int X(int blows) const { return FX0 + 100 * blows; }
  int Y(int penetration) const { return FY0 + 10 * penetration; }
  int X0() const { return FX0; }

 private:
  int FX0;
  int FY0;
};

// The penetration (mm from the test's start) at which layer `index` ends; no boundary past the
// last layer.
int BoundaryOf(const std::vector<TRockSoil>& layers, std::size_t index, const TSPTDetail& test) {
  if (index >= layers.size()) return kNoBoundary;
  // Depths count in hundredths of a millimetre, so a layer ending 20000 units below the test's
  // start gives the boundary 200. The subtraction is done in long long so that two int depths
  // cannot overflow it.
  const long long units = static_cast<long long>(layers[index].Depth.GetValue()) - test.UpperDepth.GetValue();
  return static_cast<int>(units / 100);
}

// The offsets repeat TChartPlot's origin and scale as plain numbers, so a change to either must be
// made in both. The grid spans 65 blows (6500) and 350 mm (3500). It leaves the line colour black,
// and the curve's first segment relies on that.
void DrawGrid(TZrDrawIF& draw, int cx, int cy, bool unitIsMM) {
  draw.SetLineWidth(3);
  draw.SetFontSizePt(8);
  draw.DrawString(cx + 6850, cy + 4350, kMiddleCentre, u"打撃回数(回)"_s);
  draw.SetStandardFont(4);
  draw.DrawString(cx + 2800, cy + 5700, kTopCentre, unitIsMM ? u"貫入量（ｍｍ）"_s : u"貫入量（ｃｍ）"_s);
  draw.SetStandardFont(2);

  // The grey lines skip each tenth position, where the black lines with labels go.
  draw.SetLineColor(kSPTChartGrey);
  for (int i = 1; i <= 64; ++i)
    if (i % 10 != 0) draw.VLine(cx + 3600 + 100 * i, cy + 4900, 3500);
  for (int i = 1; i <= 34; ++i)
    if (i % 10 != 0) draw.HLine(cx + 3600, cy + 4900 + 100 * i, 6500);

  draw.SetLineColor(0);
  // These lines start 100 above the plot, which makes the tick marks under the blow numbers.
  for (int i = 0; i <= 6; ++i) {
    draw.VLine(cx + 3600 + 1000 * i, cy + 4800, 3600);
    draw.DrawString(cx + 3600 + 1000 * i, cy + 4790, kBottomCentre, QString::number(10 * i));
  }
  // The right edge at 65 blows (3600 + 6500 = 10100) is not a multiple of ten, so the loop above
  // does not draw it. The bottom edge at 350 mm is added separately for the same reason.
  draw.VLine(cx + 10100, cy + 4900, 3500);
  for (int i = 0; i <= 3; ++i) {
    draw.HLine(cx + 3500, cy + 4900 + 1000 * i, 6600);
    draw.DrawString(cx + 3490, cy + 4900 + 1000 * i, kMiddleRight, QString::number((unitIsMM ? 100 : 10) * i));
  }
  draw.HLine(cx + 3600, cy + 8400, 6500);
}

void DrawSingleCurve(TZrDrawIF& draw, const TChartPlot& plot, int cx, int cy,
                     const std::vector<TChartPoint>& points, bool unitIsMM) {
  draw.MoveTo(plot.X(0), plot.Y(0));
  for (const TChartPoint& point : points) draw.LineTo(plot.X(point.Blows), plot.Y(point.Penetration));
  // The markers come after the whole line, so that the filled circles lie on top of it.
  for (const TChartPoint& point : points) draw.Circle(plot.X(point.Blows), plot.Y(point.Penetration), 50, true);
  // The values are cumulative, so the last record already holds the test's totals. Without points,
  // 0 over 0 gives the text "-".
  const TChartPoint last = points.empty() ? TChartPoint{0, 0} : points.back();
  draw.DrawString(cx + 7600, cy + 3900, kTopLeft, u"N="_s + NValueText(last.Blows, last.Penetration, unitIsMM));
}

// Walks the records once for the line and the N values, and a second time for the markers. `found`
// must be the first layer that ends below the test's start. Each boundary crossed closes a
// segment, adds its N value and moves on to the next colour.
void DrawSplitCurve(TZrDrawIF& draw, const TChartPlot& plot, int cx, int cy, const TSPTDetail& test,
                    const std::vector<TChartPoint>& points, const std::vector<TRockSoil>& layers,
                    std::size_t found, const TSPTStrikingChartOptions& options) {
  std::size_t next = found;
  int boundary = BoundaryOf(layers, next, test);
  // The totals at which the current segment began. A segment's N value is the difference between
  // the totals at its end and these.
  int segmentBlows = 0;
  int segmentPenetration = 0;
  int previousBlows = 0;
  int previousPenetration = 0;
  // Index of the next colour to use, not of the current one. The first segment keeps the black
  // left by DrawGrid, and the following ones turn red, blue and black again.
  int colour = 0;
  QStringList nValues;
  auto nText = [&](int blows, int penetration) {
    nValues << u"N="_s + NValueText(blows, penetration, options.UnitIsMM);
  };
  auto nextColour = [&]() {
    draw.SetLineColor(kSPTChartPalette[colour]);
    colour = (colour + 1) % 3;
  };
  // Past the boundary just crossed at the record (b, p): the next layer's boundary.
  auto advance = [&](int b, int p, int passed) {
    segmentPenetration = passed;
    previousBlows = b;
    previousPenetration = p;
    boundary = BoundaryOf(layers, ++next, test);
  };

  draw.MoveTo(plot.X(0), plot.Y(0));
  for (const TChartPoint& point : points) {
    const int b = point.Blows;
    const int p = point.Penetration;
    if (p < boundary) {
      draw.LineTo(plot.X(b), plot.Y(p));
      previousBlows = b;
      previousPenetration = p;
    } else if (p == boundary) {
      // The record lies exactly on the boundary, so it ends one segment and starts the next
      // without interpolation, whatever RejectOverlap says. With the boundary at 200 and a first
      // segment ending at (12, 200), the text is N=12/200.
      draw.LineTo(plot.X(b), plot.Y(p));
      nextColour();
      nText(b - segmentBlows, boundary - segmentPenetration);
      segmentBlows = b;
      advance(b, p, boundary);
    } else if (p == previousPenetration) {
      // A blow that did not move past the boundary's side: nothing to draw.
    } else if (options.RejectOverlap) {
      // The whole crossing step is grey and belongs to no segment. With the boundary at 200, a
      // step from (10, 180) to (14, 220) closes the segment as 10/180 and opens the next at (14,
      // 220).
      draw.SetLineColor(kSPTChartGrey);
      draw.LineTo(plot.X(b), plot.Y(p));
      nextColour();
      nText(previousBlows - segmentBlows, previousPenetration - segmentPenetration);
      segmentBlows = b;
      advance(b, p, p);
    } else {
      // Linear interpolation of the blow count at the boundary: for (10, 180) to (14, 220) and the
      // boundary 200, t = 10 + 4 * 20 / 40 = 12. The divisor is not zero, because equal
      // penetrations were taken by the earlier branch.
      const double t = previousBlows + static_cast<double>((b - previousBlows) * (boundary - previousPenetration)) /
                                           (p - previousPenetration);
      // Uses X0 and the fractional t rather than X(), which takes whole blows, so the colour
      // changes at the true crossing point.
      draw.LineTo(plot.X0() + static_cast<int>(100 * t), plot.Y(boundary));
      nextColour();
      draw.LineTo(plot.X(b), plot.Y(p));
      nText(static_cast<int>(t - segmentBlows), boundary - segmentPenetration);
      segmentBlows = static_cast<int>(t);
      advance(b, p, boundary);
    }
  }
  // The last segment has no boundary to close it. It also means there is at least one text, "-"
  // for a test without points.
  nText(previousBlows - segmentBlows, previousPenetration - segmentPenetration);

  for (int k = 0; k < nValues.size(); ++k) {
    // The text is drawn before the colour is set, so each colour applies to the following text.
    // The first stays in the current colour and the next ones are red, blue and black, in the
    // order of the curve's segments.
    draw.DrawStringFit(cx + 7600 + 1200 * k, cy + 3900, 1100, kTopLeft, nValues[k]);
    draw.SetFontColor(kSPTChartPalette[k % 3]);
  }
  draw.SetFontColor(0);
  draw.SetLineColor(0);

  // The second pass starts again from the same layer and the first colour. A record at or past the
  // boundary changes the colour before its circle is drawn, so it is marked in the colour of the
  // segment it opens.
  next = found;
  boundary = BoundaryOf(layers, next, test);
  colour = 0;
  for (const TChartPoint& point : points) {
    if (point.Penetration >= boundary) {
      draw.SetLineColor(kSPTChartPalette[colour]);
      draw.SetBrushColor(kSPTChartPalette[colour]);
      colour = (colour + 1) % 3;
      boundary = BoundaryOf(layers, ++next, test);
    }
    draw.Circle(plot.X(point.Blows), plot.Y(point.Penetration), 50, true);
  }
  draw.SetLineColor(0);
  draw.SetBrushColor(0);
}

}  // namespace

// The order of the tests matters: 0 over 0 must be caught before the test for 0 blows alone. 25
// blows over 155 mm read "25/155" in millimetres and "25/15.5" in centimetres, and over 150 mm
// "25/15".
QString NValueText(int blows, int penetration, bool unitIsMM) {
  if (blows == 0 && penetration == 0) return u"-"_s;
  if (blows == 0) return u"0"_s;
  if (penetration == 0) return QString();
  if (penetration == 300) return QString::number(blows);
  QString length;
  if (unitIsMM)
    length = QString::number(penetration);
  else if (penetration % 10 == 0)
    length = QString::number(penetration / 10);
  else
    length = FormatFloatPattern(u"0.0"_s, penetration / 10.0);
  return QString::number(blows) + u"/"_s + length;
}

std::size_t DrawSPTStrikingChart(TZrDrawIF& draw, const TSPTDetail& test, int column, int row,
                                 const std::vector<TRockSoil>& layers, std::size_t scanPosition,
                                 const TSPTStrikingChartOptions& options) {
  // The search only moves forward. The clamp lets a start position beyond the list act as "no
  // layer found".
  std::size_t found = std::min(scanPosition, layers.size());
  while (found < layers.size() && !(layers[found].Depth > test.UpperDepth)) ++found;

  const int cx = kSPTChartCellWidth * column;
  const int cy = kSPTChartCellHeight * row;
  DrawGrid(draw, cx, cy, options.UnitIsMM);
  draw.SetFontSizePt(10);
  draw.DrawString(cx + 2800, cy + 3900, kTopLeft,
                  u"深度  "_s + test.UpperDepth.GetText() + u"m～"_s + test.Depth.GetText() + u"m"_s);
  draw.SetLineWidth(5);

  const TChartPlot plot(cx, cy);
  const std::vector<TChartPoint> points = UsablePoints(test);
  // A test without a start depth has no place for a boundary in it.
  const bool split = found < layers.size() && !test.UpperDepth.IsNoValue() &&
                     !(layers[found].Depth >= test.Depth) && !options.ShowOnly;
  // Splitting needs a boundary strictly inside the test. One that coincides with the test's end
  // leaves a single segment, which the plain curve shows.
  if (split)
    DrawSplitCurve(draw, plot, cx, cy, test, points, layers, found, options);
  else
    DrawSingleCurve(draw, plot, cx, cy, points, options.UnitIsMM);
  return found;
}

void DrawSPTStrikingPageHeader(TZrDrawIF& draw, const TBoringLogInfo& info) {
  draw.SetLineWidth(3);
  draw.SetFontSizePt(12);
  draw.DrawString(10500, 1650, kMiddleCentre, u"標準貫入試験 打撃貫入量曲線図"_s);
  draw.HLine(7500, 1900, 6500);
  draw.SetFontSizePt(11);
  draw.DrawStringFit(2500, 3000, 9900, kBottomLeft, u"調査名 "_s + info.SurveyName);
  draw.HLine(2500, 3100, 9900);
  draw.DrawStringFit(13600, 3000, 5000, kBottomLeft, u"孔番号 "_s + info.BoringName);
  draw.HLine(13600, 3100, 5000);
}

void DrawSPTStrikingPages(TZrDrawIF& draw, const TBoringLogInfo& info, const std::vector<TSPTDetail>& tests,
                          const std::vector<TRockSoil>& layers, int firstPage, int lastPage,
                          const TSPTStrikingChartOptions& options, const std::function<void()>& newPage) {
  const long long count = static_cast<long long>(tests.size());
  // Zero-based index of the first test. Pages 2 to 3 of 25 tests give 10 up to, but not including,
  // min(30, 25) = 25. The products are formed in long long so that large page numbers do not
  // overflow.
  const long long first = (static_cast<long long>(firstPage) - 1) * kSPTChartsPerPage;
  const long long end = std::min<long long>(static_cast<long long>(lastPage) * kSPTChartsPerPage, count);
  int column = 0;
  int row = 0;
  std::size_t scan = 0;
  for (long long i = std::max(0LL, first); i < end; ++i) {
    if (i % kSPTChartsPerPage == 0) {
      if (i != first && newPage) newPage();
      DrawSPTStrikingPageHeader(draw, info);
      column = 0;
      row = 0;
    }
    const TSPTDetail& test = tests[static_cast<std::size_t>(i)];
    // Comes after the page start, so a test without records still opens its page when it is the
    // first of the ten.
    if (test.Data.empty()) continue;
    scan = DrawSPTStrikingChart(draw, test, column, row, layers, scan, options);
    if (column == 0) {
      column = 1;
    } else {
      column = 0;
      ++row;
    }
  }
}
