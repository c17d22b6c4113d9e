#include "Drawlugeongraph.h"

#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Graphpaper.h"
#include "Intpower.h"
#include "Logviewersettingdata.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr TColor kLightGrey = 0xC0C0C0;
constexpr TColor kGrey = 0x808080;
constexpr TColor kBlue = 0xFF0000;
constexpr int kDotRadius = 50;
constexpr int kRightMiddle = 20;
constexpr int kLeftMiddle = 17;
constexpr int kCentreTop = 10;
constexpr int kCentreBottom = 34;
constexpr int kLeftTop = 9;
constexpr double kReferencePressure = 0.98;  // MPa

constexpr int kLeftBottom = 33;

double ValueOrZero(const TFixFloat& value) { return value.IsNoValue() ? 0.0 : value.GetDouble(); }

// The height of the block's texts (their em at the block's size in points, 0.3528 mm a point):
// what two texts on one side of the graph keep between their middles.
int LabelHeight(TDrawLog& log) { return static_cast<int>(std::ceil(log.PickBySize(6, 7) * 35.28)); }

// y on the segment a-b at x (a and b on either side of x).
double YAt(const QPoint& a, const QPoint& b, double x) {
  if (b.x() == a.x()) return b.y();
  return a.y() + (b.y() - a.y()) * (x - a.x()) / static_cast<double>(b.x() - a.x());
}
double XAt(const QPoint& a, const QPoint& b, double y) {
  if (b.y() == a.y()) return b.x();
  return a.x() + (b.x() - a.x()) * (y - a.y()) / static_cast<double>(b.y() - a.y());
}

}  // namespace

TLugeonAxisStep LugeonAxisStep(int extent, int end) {
  if (end <= 0) return {1, 0};
  const int n = extent / 600 + 1;
  const int d = extent >= 800 ? n : 1;
  const double range = static_cast<double>(end) / d;
  const int e = static_cast<int>(std::log10(range));
  // Below 0.1 per step the exponent is negative and the integer power 0; the unit then is
  // 10^e itself (0.1, 0.01, ...) so that the step never becomes 0.
  const double unit = e >= 0 ? IntPower(10, e) : std::pow(10.0, e);
  const double ratio = range / unit;
  TLugeonAxisStep axis;
  axis.Step = ratio > 5 ? 2 * unit : ratio > 2 ? unit : ratio > 1 ? 0.4 * unit : 0.2 * unit;
  axis.Count = TruncPaper(end / axis.Step);
  return axis;
}

double BuildLugeonCurves(const std::vector<TLugeonStep>& steps, const TLugeon& test, int x0, int y0, double I,
                         double J, TLugeonPoints& rising, TLugeonPoints& falling) {
  rising.clear();
  falling.clear();
  TFixFloat turning(3);
  std::int32_t previous = kNoValueInt;
  bool risingBranch = true;
  for (const TLugeonStep& step : steps) {
    if (step.TestNo != test.TestNo || step.Pressure.IsNoValue() || step.Injection.IsNoValue()) continue;
    const QPoint point(TruncPaper(x0 + step.Injection.GetDouble() * I), TruncPaper(y0 - step.Pressure.GetDouble() * J));
    if (risingBranch && step.Pressure.GetValue() < previous) {
      turning = TFixFloat(3, previous);
      if (!rising.empty()) falling.push_back(rising.back());
      risingBranch = false;
    }
    (risingBranch ? rising : falling).push_back(point);
    previous = step.Pressure.GetValue();
  }
  if (risingBranch && previous != kNoValueInt) turning = TFixFloat(3, previous);
  return turning.GetDouble();
}

void DrawLugeonFrame(TDrawLog& log, const TLugeon& test, const TViewerLugeonSetting& setting, int x0, int gw, int gh,
                     int y0, int Qe, int Pe, double I, double J, int labelWidth) {
  TZrDrawIF& draw = *log.Facade;
  const TLugeonAxisStep q = LugeonAxisStep(gw, Qe);
  const TLugeonAxisStep p = LugeonAxisStep(gh, Pe);
  draw.SetLineColor(kLightGrey);
  for (int i = 1; i <= p.Count; ++i)
    if (i % 5 != 0) draw.HLine(x0, TruncPaper(y0 - J * p.Step * i), gw);
  for (int i = 1; i <= q.Count; ++i)
    if (i % 5 != 0) draw.VLine(TruncPaper(x0 + I * q.Step * i), y0, -gh);
  draw.SetLineColor(0);
  // A labelled grid line's number is left out where it would stand on the frame's own number
  // at either end (the frame's top at step 5 or 10 on a short axis).
  const int em = LabelHeight(log);
  for (int i = 5; i <= p.Count; i += 5) {
    const int y = TruncPaper(y0 - J * (p.Step * i));
    draw.HLine(x0, y, gw);
    if (std::abs(y - (y0 - gh)) < em || std::abs(y - y0) < em) continue;
    draw.DrawStringFit(x0 - 30, y, labelWidth, kRightMiddle, FormatFloatPattern(u"0.0"_s, p.Step * i));
  }
  for (int i = 5; i < q.Count; i += 5) {
    const int x = TruncPaper(x0 + I * (q.Step * i));
    draw.VLine(x, y0, -gh);
    draw.DrawStringFit(x, y0 + 20, 400, kCentreTop, FormatFloatPattern(u"0"_s, q.Step * i));
  }
  draw.SetLineWidth(3);
  draw.HLine(x0, y0, gw);
  draw.DrawStringFit(x0 - 30, y0, labelWidth, kRightMiddle, u"0.0"_s);
  draw.HLine(x0, y0 - gh, gw);
  draw.DrawStringFit(x0 - 30, y0 - gh, labelWidth, kRightMiddle, FormatFloatPattern(u"0.0"_s, Pe));
  draw.VLine(x0, y0, -gh);
  draw.DrawStringFit(x0 + 50, y0 + 20, 400, kCentreTop, u"0"_s);
  const double xr = x0 + I * Qe;
  draw.VLine(TruncPaper(xr), y0, -gh);
  draw.DrawStringFit(TruncPaper(xr - 50), y0 + 20, 400, kCentreTop, FormatFloatPattern(u"0"_s, Qe));
  if (setting.view_type == lvtOriginal1) {
    const QString title = u"GL- "_s + test.UpperDepth.GetText() + u"～"_s + test.Depth.GetText() + u"m"_s;
    draw.DrawStringFit(x0 + gw / 2, y0 - gh - 20, gw, kCentreBottom, title);
  }
  draw.DrawString(x0 + 20, y0 - gh - 100, kCentreBottom, u"P"_s);
  // "Q" below and beyond the axis's end where the block leaves it room, else just beyond the
  // end above the axis, clear of the end's number below it and inside the block.
  if (TruncPaper(xr + 150) + em + 20 <= setting.width)
    draw.DrawString(TruncPaper(xr + 150), y0 + 100, kLeftTop, u"Q"_s);
  else
    draw.DrawString(TruncPaper(xr + 30), y0 - 20, kLeftBottom, u"Q"_s);
}

void DrawLugeonValues(TDrawLog& log, const TLugeon& test, const TViewerLugeonSetting& setting, int x0, int gw, int gh,
                      int y0, int Pe, double I, double J, int valueWidth, double turningPressure) {
  TZrDrawIF& draw = *log.Facade;
  const bool original = setting.view_type == lvtOriginal1;
  const bool converted = test.LugeonValueClass == 2;
  QString s;
  const int raw = test.LugeonValue.GetValue();
  if (!test.LugeonValue.IsNoValue() && raw > 0) {
    const QString v = FormatLugeonValue(test);
    const QString open = converted ? u"("_s : QString();
    const QString close = converted ? u")"_s : QString();
    if (converted) {
      if (Pe > 0) {
        draw.SetLineColor(kGrey);
        draw.HLine(x0, TruncPaper(y0 - kReferencePressure * J), gw);
      }
      // Without a pressure scale the converted line has no slope to draw.
      if (J > 0) {
        const double g = (test.LugeonValue.GetDouble() * I) / (J * kReferencePressure) * gh;
        const double endX = g <= gw ? x0 + g : x0 + gw;
        const double endY = g <= gw ? y0 - gh : y0 - gh * gw / g;
        draw.SetLineColor(kBlue);
        draw.MoveTo(TruncPaper(x0 + I * ValueOrZero(test.InjectionStart)),
                    TruncPaper(y0 - ValueOrZero(test.PressureStart) * J));
        draw.LineTo(TruncPaper(endX), TruncPaper(endY));
      }
      draw.SetLineColor(0);
    }
    if (original) {
      s = !converted ? u"Lu = "_s + v : raw < 5000 ? u"Lu'= "_s + v : u"Lu'>50"_s;
    } else {
      // At 0.2 MPa, but where the critical pressure's text stands too near, a text's height
      // and 0.2 mm from it: above it for a critical pressure up to 0.2 MPa, else below.
      int y = TruncPaper(y0 - 0.2 * J);
      if (!test.CriticalPressure.IsNoValue()) {
        const double pc = test.CriticalPressure.GetDouble();
        const int critical = TruncPaper(y0 - J * pc);
        const int apart = LabelHeight(log) + 20;
        if (std::abs(y - critical) < apart) y = pc <= 0.2 ? critical - apart : critical + apart;
      }
      draw.DrawStringFit(0, y, valueWidth, kLeftMiddle, open + v + close);
    }
  }
  if (!test.CriticalPressure.IsNoValue()) {
    const QString t = test.CriticalPressure.FormatDecimals(2);
    if (original) {
      if (!s.isEmpty()) s += u", "_s;
      s += u"  Pc = "_s + t;
    } else {
      draw.DrawStringFit(0, TruncPaper(y0 - J * test.CriticalPressure.GetDouble()), valueWidth, kLeftMiddle,
                         u"(("_s + t + u"))"_s);
    }
  } else if (original) {
    s += setting.pc_empty == lpePm ? u"  Pm = "_s + FormatFloatPattern(u"0.00"_s, turningPressure) : u"  Pc = -"_s;
  }
  if (!s.isEmpty()) draw.DrawStringFit(x0 + gw / 2, y0 + 500, gw, kCentreBottom, s);
}

void DrawLugeonCurves(TDrawLog& log, int x0, int y0, int Qe, int Pe, double I, double J, const TLugeonPoints& rising,
                      const TLugeonPoints& falling) {
  TZrDrawIF& draw = *log.Facade;
  const int xmax = TruncPaper(x0 + Qe * I);
  const int ytop = TruncPaper(y0 - Pe * J);
  auto inside = [xmax, ytop](const QPoint& p) { return p.x() <= xmax && p.y() >= ytop; };

  draw.SetLineWidth(1);
  if (!falling.empty()) {
    draw.SetLineColor(kGrey);
    const auto first = std::find_if(falling.begin(), falling.end(), inside);
    if (first != falling.end()) {
      if (first == falling.begin()) {
        draw.MoveTo(first->x(), first->y());
      } else {
        // The pen starts where the segment from the point before enters the box.
        const QPoint& before = *(first - 1);
        double sx = before.x();
        double sy = before.y();
        if (before.x() > xmax) {
          sy = YAt(before, *first, xmax);
          sx = xmax;
        }
        if (before.y() < ytop) {
          sx = XAt(before, *first, ytop);
          sy = ytop;
        }
        draw.MoveTo(TruncPaper(sx), TruncPaper(sy));
      }
      for (auto it = first; it != falling.end(); ++it) draw.LineTo(it->x(), it->y());
    }
    draw.SetLineColor(0);
    for (std::size_t i = 1; i < falling.size(); ++i)
      if (inside(falling[i])) draw.Circle(falling[i].x(), falling[i].y(), kDotRadius, false);
  }
  draw.SetLineWidth(3);
  if (!rising.empty()) {
    draw.SetLineWidth(5);
    draw.MoveTo(rising.front().x(), rising.front().y());
    QPoint current = rising.front();
    for (std::size_t i = 1; i < rising.size(); ++i) {
      const QPoint& next = rising[i];
      if (next.x() > xmax) {
        if (current.x() < xmax) draw.LineTo(xmax, TruncPaper(YAt(current, next, xmax)));
        break;
      }
      if (next.y() < ytop) {
        draw.LineTo(TruncPaper(XAt(current, next, ytop)), ytop);
        break;
      }
      draw.LineTo(next.x(), next.y());
      current = next;
    }
    for (const QPoint& point : rising)
      if (inside(point)) draw.Circle(point.x(), point.y(), kDotRadius, true);
  }
}

QString FormatLugeonValue(const TLugeon& test) {
  std::int64_t a = test.LugeonValue.GetValue();
  if (a < 101) return FormatFloatPattern(u"0.00"_s, a / 100.0);
  std::int64_t p = 1000;
  while (p < a) p *= 10;
  const std::int64_t d = p / 100;
  const std::int64_t r = a % d;
  a -= r;
  if (r >= p / 200) a += d;
  if (a > 999) return QString::number(a / 100);
  return FormatFloatPattern(u"0.0"_s, a / 100.0);
}

void DrawLugeonGraph(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerLugeonSetting& setting,
                     TGraphRangeList& ranges, bool combined) {
  if (!setting.show && !combined) return;
  TZrDrawIF& draw = *log.Facade;
  const std::vector<TLugeon>& tests = doc.DataLists.Lugeons;
  const int l = log.PickBySize(200, 300);
  const bool original = setting.view_type == lvtOriginal1;
  const int b = original ? setting.value_width / 2 : setting.value_width;
  const int A = original ? setting.graph_width + b - 3 * l : setting.graph_width - 2 * l;
  const int M = original ? 850 : 600;
  const int R = original ? 250 : 0;
  const int x0 = l + b;
  // The pressure numbers end 0.3 mm left of the axis; in the default view the value area's
  // line runs at value_width, so that they are fitted between it and the axis, 0.2 mm clear.
  const int labelWidth = original ? l + setting.value_width - 100 : l - 50;

  int Pmax = 1;
  int Qmax = 1;
  if (setting.graph_size == lgsDefined) {
    Pmax = setting.pressure_max_scale;
    Qmax = setting.injection_max_scale;
  } else {
    for (const TLugeon& test : tests) {
      Pmax = std::max(Pmax, test.PressureMaxScale);
      Qmax = std::max(Qmax, test.InjectionMaxScale);
    }
  }
  // The largest paper length per pressure unit that keeps every graph between its own
  // section's bottom line and the previous test's bottom line plus the margin.
  double S = 10000000;
  int u = 0;
  for (const TLugeon& test : tests) {
    if (test.Depth.IsNoValue()) continue;
    const int v = log.DepthToY(test.Depth, false) - u - M;
    if (v > 0 && test.PressureMaxScale > 0) {
      S = std::min(S, static_cast<double>(v) / test.PressureMaxScale);
      u = log.DepthToY(test.Depth, false);
    }
  }
  log.SetColumnOrigin(x);
  draw.SetFontSizePt(log.PickBySize(6, 7));
  const int W = TruncPaper(S * Pmax);
  // A "defined" end of 0 or below has no graph: no test is drawn.
  const bool endsUsable = Pmax > 0 && Qmax > 0;

  TLugeonPoints rising;
  TLugeonPoints falling;
  for (const TLugeon& test : tests) {
    if (!endsUsable || log.BottomDepth.IsNoValue() || test.UpperDepth.IsNoValue() || test.Depth.IsNoValue()) continue;
    if (log.BottomDepth < test.UpperDepth || test.InjectionMaxScale <= 0 || test.PressureMaxScale <= 0) continue;
    const int yu = log.DepthToY(test.UpperDepth, false);
    const int yl = log.DepthToY(test.Depth, false);
    draw.SetLineWidth(1);
    const int Pe = setting.graph_size == lgsAuto ? test.PressureMaxScale : Pmax;
    const int Qe = setting.graph_size == lgsAuto ? test.InjectionMaxScale : Qmax;
    // One pressure unit ten times as long as one injection unit.
    const double H = static_cast<double>(W) / Pe;
    double I = static_cast<double>(A) / Qe;
    double J = 10 * I;
    int gw = A;
    int gh = 0;
    if (H > J) {
      gh = TruncPaper(Pe * J);
    } else {
      J = H;
      I = 0.1 * H;
      gw = TruncPaper(Qe * I);
      gh = W;
    }
    const int h = yl - yu;
    const bool lifted = gh + M > h;
    const int y0 = lifted ? yl - M / 2 : (yl + yu + gh) / 2 - R;
    const double turning = BuildLugeonCurves(doc.DataLists.LugeonSteps, test, x0, y0, I, J, rising, falling);
    DrawLugeonFrame(log, test, setting, x0, gw, gh, y0, Qe, Pe, I, J, labelWidth);
    DrawLugeonValues(log, test, setting, x0, gw, gh, y0, Pe, I, J, setting.value_width, turning);
    DrawLugeonCurves(log, x0, y0, Qe, Pe, I, J, rising, falling);

    draw.SetLineWidth(1);
    TBasicRangeDepthDataObject range;
    range.Depth = test.Depth;
    if (lifted) {
      const int t = yl - (gh + M);
      draw.MoveTo(0, yu);
      draw.LineTo(setting.value_width - 100, yu);
      draw.LineTo(setting.value_width, t);
      draw.LineTo(setting.width, t);
      range.UpperDepth = TDepth(t * log.Scale);
    } else {
      draw.HLine(0, yu, setting.width);
      range.UpperDepth = test.UpperDepth;
    }
    draw.HLine(0, yl, setting.width);
    ranges.push_back(range);
  }
  draw.SetLineWidth(1);
  x += setting.width;
}
