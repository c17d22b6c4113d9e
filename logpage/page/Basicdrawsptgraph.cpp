// The N-value graph drawer: points, the line walks of both families and the markers.
#include "Basicdrawsptgraph.h"

#include "Drawsptutil.h"
#include "Sptdata.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The N value at which points stopped at 50 blows are plotted, and also the edge of the plain walk
// when a 60 graph is limited to 50.
constexpr std::int32_t kStrikeEdge = 50;

// trunc(v) toward zero, held within 32 bits (a conversion out of range would be undefined).
std::int32_t Trunc(double v) {
  // Written as negated comparisons so that NaN, for which every comparison is false, is caught
  // here too and gives the minimum.
  if (!(v > -2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  if (!(v < 2147483647.0)) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

// The y offset from a point (y, n) to where the segment from (prevY, prevN) crosses the edge:
// ((prevY - y) x (edge - n)) / (prevN - n) in integers, truncated toward zero.
std::int32_t EdgeCrossing(std::int32_t prevY, std::int32_t prevN, std::int32_t y, std::int32_t n, std::int32_t edge) {
  // From N 40 at y 100 to N 60 at y 200 with the edge at 50: (-100 x -10) / -20 = -50, so the
  // crossing lies at y 150. prevN and n must differ; the walks call this with the two on different
  // sides of the edge or with n on it.
  const std::int64_t c = static_cast<std::int64_t>(prevY - y) * (static_cast<std::int64_t>(edge) - n) /
                         (static_cast<std::int64_t>(prevN) - n);
  return static_cast<std::int32_t>(c);
}

// Both totals must be zero. Blows without penetration are a real point, which MakePoints gives the
// value 1500.
bool IsGap(const TSPTGraphPoint& p) { return p.blows == 0 && p.penetration == 0; }

// A point stopped at exactly 50 blows short of 30 cm, seen on a graph ending at 60.
bool IsStrike50(std::int32_t blows, std::int32_t n) { return blows == 50 && n > kStrikeEdge; }

}  // namespace

TBasicDrawSPTGraph::TBasicDrawSPTGraph(std::int32_t arrowSize)
    : BottomY(kNoValueInt), ArrowSize(arrowSize), GraphWidth(kNoValueInt), ScaleWidth(kNoValueInt) {}

TBasicDrawSPTGraph::~TBasicDrawSPTGraph() = default;

TDepth TBasicDrawSPTGraph::OffsetDepth(const TDepth& depth, std::int32_t distance) {
  // Turns a distance on the drawing back into depth, the reverse of the division by Scale in
  // MakePoints: 50 at a scale of 100 is 5000.
  return TDepth(static_cast<int>(depth.GetValue() + static_cast<std::int64_t>(distance) * Scale));
}

// The depth is not used by these four primitives, but the callers move it along with y, so both
// always describe the same spot.
void TBasicDrawSPTGraph::MoveTo(std::int32_t x, std::int32_t y, const TDepth&) {
  if (Facade) Facade->MoveTo(x, y);
}

void TBasicDrawSPTGraph::LineTo(std::int32_t x, std::int32_t y, const TDepth&) {
  if (Facade) Facade->LineTo(x, y);
}

void TBasicDrawSPTGraph::DrawCircle(std::int32_t x, std::int32_t y, const TDepth&, std::int32_t radius, bool fill) {
  if (Facade) Facade->Circle(x, y, radius, fill);
}

void TBasicDrawSPTGraph::DrawText(std::int32_t x, std::int32_t y, const TDepth&, std::int32_t align,
                                  const QString& text) {
  if (Facade) Facade->DrawString(x, y, align, text);
}

// Here the whole label stays at the side and nothing goes above the arrow; DrawBeyondMarker skips
// an empty upper part.
void TBasicDrawSPTGraph::SplitOverLabel(const QString& label, QString& side, QString& upper) {
  side = label;
  upper.clear();
}

QString TBasicDrawSPTGraph::MakeLabel(const TSPT& spt, const TSPTDetail*) {
  return NValueText(spt, MmUnits, Settings);
}

void TBasicDrawSPTGraph::Setup(TZrDrawIF* facade, std::int32_t scale, bool mmUnits, std::int32_t fontHeight,
                               bool showLabels, std::int32_t maxN, const TSPTGraphSetting& settings) {
  Facade = facade;
  Scale = scale;
  MmUnits = mmUnits;
  FontHeight = fontHeight;
  ShowLabels = showLabels;
  MaxN = maxN;
  // A character is taken as half the font height wide, which DrawPlainMarker uses to estimate the
  // length of a label.
  CharWidth = static_cast<std::int32_t>(fontHeight * 0.5);
  Settings = settings;
}

// Needs MaxN from Setup, and ScaleWidth and Direction already in place. A ScaleWidth of 3000 with
// an end of 50 gives 60 per N, and a Direction of -1 turns that into a Step of -60. The returned
// end is the value DrawGraph expects.
std::int32_t TBasicDrawSPTGraph::SetPosition(std::int32_t graphWidth, bool rightwards) {
  GraphWidth = graphWidth;
  Rightwards = rightwards;
  const std::int32_t end = MaxN == 60 ? 60 : 50;
  LengthPerN = static_cast<double>(ScaleWidth) / end;
  Step = LengthPerN * Direction;
  return end;
}

std::int32_t TBasicDrawSPTGraph::XOf(std::int32_t v) const {
  // Truncates once, after the multiplication, so rounding does not add up along the axis: an
  // origin of 1000 and a Step of 60 put N 25 at 2500.
  return Trunc(XOrigin + v * Step);
}

// Appends in the order of spts. They should run from shallow to deep, since DrawGraph takes the
// last point as the bottom and the walks stop at the first point below it.
void TBasicDrawSPTGraph::MakePoints(TSPTGraphPointList& points, const std::vector<TSPT>& spts,
                                    const std::vector<TSPTDetail>& details) {
  for (const TSPT& spt : spts) {
    if (spt.UpperDepth.IsNoValue() || spt.Depth.IsNoValue()) continue;
    // Without both totals there is no value to plot (the marks are no numbers).
    if (spt.TotalBlows.IsNoValue() || spt.TotalPenetration.IsNoValue()) continue;
    TSPTGraphPoint p;
    p.blows = spt.TotalBlows.GetValue();
    p.penetration = spt.TotalPenetration.GetValue();
    // Scales the blows to a penetration of 300: 50 blows over 150 give 100, and 12 over 300 stay
    // 12. Zero penetration cannot be divided by and gets 1500, far beyond either end of the axis.
    p.converted = p.penetration == 0 ? 1500.0 : static_cast<double>(p.blows) * 300.0 / p.penetration;
    // N drops the fraction: 50 blows over 290 make 51.7 and count as 51.
    p.N = Trunc(p.converted);
    // The point sits in the middle of the tested range; the sum is formed in 64 bits so that two
    // large depths cannot overflow.
    const std::int64_t middle =
        (static_cast<std::int64_t>(spt.UpperDepth.GetValue()) + spt.Depth.GetValue()) / 2;
    p.depth = TDepth(static_cast<int>(middle));
    p.y = static_cast<std::int32_t>(middle / Scale);
    const TSPTDetail* detail = nullptr;
    // The first detail with the same upper depth wins; without a match MakeLabel gets null.
    for (const TSPTDetail& d : details) {
      if (d.UpperDepth == spt.UpperDepth) {
        detail = &d;
        break;
      }
    }
    p.label = MakeLabel(spt, detail);
    points.push_back(p);
  }
}

std::int32_t TBasicDrawSPTGraph::Pitch() const {
  // Integer division, so a small pitch at a large scale can come out as 0.
  return IsNoValueInt(Settings.fix_pitch) ? 0 : Settings.fix_pitch * 100 / Scale;
}

void TBasicDrawSPTGraph::DrawGraph(TSPTGraphPointList& points, std::int32_t end) {
  if (!Facade || points.empty()) return;
  const std::int32_t bottom = IsNoValueInt(BottomY) ? points.back().y : BottomY;
  TZrRect clip;
  // The clip covers the side of the origin towards which the graph grows, from 0 down to the
  // bottom.
  clip.Left = Rightwards ? XOrigin : XOrigin - GraphWidth;
  clip.Right = Rightwards ? XOrigin + GraphWidth : XOrigin;
  clip.Top = 0;
  clip.Bottom = bottom;
  Facade->SetClipRect(clip);
  Facade->SetFontHeight(FontHeight);
  Facade->SetLineColor(static_cast<TColor>(Settings.color));

  // sixty_line matters only on a graph ending at 60. Lines are drawn before markers, so the filled
  // circles lie over the line ends.
  if (MaxN != 60 || Settings.sixty_line == slMax60) {
    WalkPlain(points, end, bottom);
    DrawPoints(points, end);
  } else if (Settings.sixty_line == slMax50) {
    // The edge is 50 but the axis still ends at 60, so the limit lies at five sixths of the scale
    // width.
    WalkPlain(points, kStrikeEdge, bottom);
    DrawPoints(points, kStrikeEdge);
  } else if (Settings.sixty_line == slStrike50Is50) {
    // The walk has to come first: it turns N negative for the points that DrawPointsStrike50 then
    // puts at 50.
    WalkStrike50(points, end, bottom);
    DrawPointsStrike50(points, end);
  }
  // under30cm_is_50 on a 60 graph: nothing.
}

// Draws the line through the points and treats parts beyond the edge as over_fifty says: ofFixed
// ends and restarts the line a fixed pitch away from the point beyond, ofLimit runs along the
// edge, and any other mode cuts the line where it truly crosses the edge. The variable down tells
// whether the pen stands at the previous point, so that the next line may start there.
void TBasicDrawSPTGraph::WalkPlain(TSPTGraphPointList& points, std::int32_t edge, std::int32_t bottom) {
  const std::int32_t pitch = Pitch();
  const std::int32_t mode = Settings.over_fifty;
  MoveTo(XOrigin, 0, TDepth(0));
  std::int32_t prevN = 0, prevY = 0;
  TDepth lastDepth(0);
  bool down = false;
  // The crossing of the edge on the segment from the previous point to p, integers truncated.
  auto crossing = [&](const TSPTGraphPoint& p, std::int32_t& y, TDepth& depth) {
    const std::int32_t c = EdgeCrossing(prevY, prevN, p.y, p.N, edge);
    y = p.y + c;
    depth = OffsetDepth(p.depth, c);
  };
  for (const TSPTGraphPoint& p : points) {
    if (p.y > bottom) break;
    if (IsGap(p)) {
      // A gap lifts the pen, while prevN and prevY go on describing the last point that had a
      // value.
      down = false;
      continue;
    }
    const std::int32_t n = p.N;
    if (mode == ofFixed) {
      if (prevN > edge && n < edge) {
        // The line comes back from the edge one pitch below the point beyond. With edge 50, pitch
        // 100, N 60 at y 1000 and then N 20 at y 2000, it runs from N 50 at y 1100 to N 20 at y
        // 2000.
        MoveTo(XOf(edge), prevY + pitch, OffsetDepth(lastDepth, pitch));
        LineTo(XOf(n), p.y, p.depth);
        down = true;
      } else if (prevN > edge && n == edge) {
        MoveTo(XOf(edge), p.y, p.depth);
        down = true;
      } else if (prevN > edge) {
        // both beyond: the pen stays up
      } else if (n > edge) {
        // The way out mirrors this: the line meets the edge one pitch above the point beyond.
        if (down) LineTo(XOf(edge), p.y - pitch, OffsetDepth(p.depth, -pitch));
        down = false;
      } else {
        if (down)
          LineTo(XOf(n), p.y, p.depth);
        else
          MoveTo(XOf(n), p.y, p.depth);
        down = true;
      }
    } else if (mode == ofLimit) {
      // Values beyond are held at the edge, so the line is not broken there.
      const std::int32_t x = XOf(std::min(n, edge));
      if (down)
        LineTo(x, p.y, p.depth);
      else
        MoveTo(x, p.y, p.depth);
      down = true;
    } else if (n > edge) {
      // A previous point exactly on the edge needs no line, because the pen has already reached
      // the crossing.
      if (prevN < edge && down) {
        std::int32_t y;
        TDepth depth;
        crossing(p, y, depth);
        LineTo(XOf(edge), y, depth);
      }
      down = false;
    } else if (!down && prevN > edge) {
      std::int32_t y;
      TDepth depth;
      // The pen was lifted at the point beyond, so the line starts again at the crossing. From N
      // 60 at y 3000 to N 30 at y 4000 with edge 50 the offset is -20000 / 30 = -666, which gives
      // y 3334.
      crossing(p, y, depth);
      MoveTo(XOf(edge), y, depth);
      LineTo(XOf(n), p.y, p.depth);
      down = true;
    } else if (!down) {
      MoveTo(XOf(n), p.y, p.depth);
      down = true;
    } else {
      LineTo(XOf(n), p.y, p.depth);
    }
    // The true N is kept, not the one held at the edge, as the next crossing depends on the real
    // slope.
    prevN = n;
    prevY = p.y;
    lastDepth = p.depth;
  }
}

// Works like the plain walk but with two limits: a strike, meaning 50 blows with N above 50,
// belongs at 50, and other values beyond the edge belong at the edge. So 50 blows over 250 make N
// 60 and count as a strike, while 55 blows over 300 are an ordinary point at 55.
void TBasicDrawSPTGraph::WalkStrike50(TSPTGraphPointList& points, std::int32_t edge, std::int32_t bottom) {
  const std::int32_t pitch = Pitch();
  const std::int32_t mode = Settings.over_fifty;
  MoveTo(XOrigin, 0, TDepth(0));
  std::int32_t prevN = 0, prevY = 0, prevBlows = 0;
  TDepth lastDepth(0);
  bool down = false;
  // The crossing of 50 on the segment from the previous point to p, in floating point.
  auto crossing50 = [&](const TSPTGraphPoint& p, std::int32_t n, std::int32_t& y, TDepth& depth) {
    // From N 30 at y 1000 to a strike of N 100 at y 2000, t is 50000 / -70 = -714.3 and y becomes
    // 1285. The two N must differ, which holds as they lie on different sides of 50.
    const double t = (static_cast<double>(kStrikeEdge) - n) * (prevY - p.y) / (static_cast<double>(prevN) - n);
    y = Trunc(p.y + t);
    depth = OffsetDepth(p.depth, Trunc(t));
  };
  // The integer crossing of the edge, as in the plain walk.
  auto crossingEdge = [&](const TSPTGraphPoint& p, std::int32_t n, std::int32_t& y, TDepth& depth) {
    const std::int32_t c = EdgeCrossing(prevY, prevN, p.y, n, edge);
    y = p.y + c;
    depth = OffsetDepth(p.depth, c);
  };
  auto toPoint = [&](std::int32_t x, const TSPTGraphPoint& p) {
    if (down)
      LineTo(x, p.y, p.depth);
    else
      MoveTo(x, p.y, p.depth);
    down = true;
  };
  for (TSPTGraphPoint& p : points) {
    if (p.y > bottom) break;
    if (IsGap(p)) {
      down = false;
      continue;
    }
    const std::int32_t n = p.N;
    const bool strike = IsStrike50(p.blows, n);
    const bool prevStrike = IsStrike50(prevBlows, prevN);
    std::int32_t y;
    TDepth depth;
    if (mode == ofLimit) {
      toPoint(strike ? XOf(kStrikeEdge) : n > edge ? XOf(edge) : XOf(n), p);
    } else if (mode == ofFixed) {
      // A previous strike counts as beyond even when its N is below the edge, since it was plotted
      // at 50.
      const bool prevBeyond = prevN > edge || prevStrike;
      if (prevBeyond && n < edge) {
        if (n < kStrikeEdge || p.blows != 50) {
          // A previous point beyond with 50 blows was a strike, so the line leaves from 50, and
          // only towards a smaller N. For N from 50 up to the edge the pen just moves to the
          // point. After other blows the line leaves from the edge.
          if (prevBlows == 50) {
            if (n < kStrikeEdge) {
              MoveTo(XOf(kStrikeEdge), prevY + pitch, OffsetDepth(lastDepth, pitch));
              LineTo(XOf(n), p.y, p.depth);
            } else {
              MoveTo(XOf(n), p.y, p.depth);
            }
          } else {
            MoveTo(XOf(edge), prevY + pitch, OffsetDepth(lastDepth, pitch));
            LineTo(XOf(n), p.y, p.depth);
          }
          // N exactly 50 with 50 blows is no strike and takes part in the line; in the last branch
          // N lies between 50 and the edge with 50 blows, a strike, and the pen stays up.
          down = true;
        } else if (n == kStrikeEdge) {
          if (prevBlows == 50) {
            MoveTo(XOf(kStrikeEdge), p.y, p.depth);
          } else {
            MoveTo(XOf(edge), prevY + pitch, OffsetDepth(lastDepth, pitch));
            LineTo(XOf(kStrikeEdge), p.y, p.depth);
          }
          down = true;
        } else {
          down = false;
        }
      } else if (prevBeyond) {
        if (n == edge && p.blows != 50) {
          MoveTo(XOf(edge), p.y, p.depth);
          down = true;
        } else {
          down = false;
        }
      } else if (n > edge) {
        if (down) {
          // Other blows lead out to the edge. A strike is met at 50, and only from below, because
          // a previous point at 50 or more would need a line running backwards or none at all.
          if (p.blows != 50)
            LineTo(XOf(edge), p.y - pitch, OffsetDepth(p.depth, -pitch));
          else if (prevN < kStrikeEdge)
            LineTo(XOf(kStrikeEdge), p.y - pitch, OffsetDepth(p.depth, -pitch));
        }
        down = false;
      } else if (!strike) {
        toPoint(XOf(n), p);
      } else {
        if (down && prevN < kStrikeEdge) LineTo(XOf(kStrikeEdge), p.y - pitch, OffsetDepth(p.depth, -pitch));
        down = false;
      }
    } else if (prevStrike) {
      // After a strike the line resumes at the crossing of 50 only if the new N is below 50; from
      // 50 up to the edge it starts afresh at the point itself.
      down = false;
      if (n <= edge && !strike) {
        if (n < kStrikeEdge) {
          crossing50(p, n, y, depth);
          MoveTo(XOf(kStrikeEdge), y, depth);
          LineTo(XOf(n), p.y, p.depth);
        } else {
          MoveTo(XOf(n), p.y, p.depth);
        }
        down = true;
      }
    } else if (strike) {
      if (prevN < kStrikeEdge) {
        crossing50(p, n, y, depth);
        LineTo(XOf(kStrikeEdge), y, depth);
      }
      down = false;
    } else if (n > edge) {
      // From here on no strike is involved and the crossings are those of the plain walk.
      if (prevN < edge && down) {
        crossingEdge(p, n, y, depth);
        LineTo(XOf(edge), y, depth);
      }
      down = false;
    } else if (!down && prevN > edge) {
      crossingEdge(p, n, y, depth);
      MoveTo(XOf(edge), y, depth);
      LineTo(XOf(n), p.y, p.depth);
      down = true;
    } else {
      toPoint(XOf(n), p);
    }
    prevN = n;
    prevY = p.y;
    prevBlows = p.blows;
    lastDepth = p.depth;
    // The negative N marks the point for DrawPointsStrike50. The test takes in N 50 too: 50 blows
    // over 295 truncate to 50 but still stopped short of 300. prevN was saved before and stays
    // positive. The list is changed for good, so another walk needs freshly made points.
    if (p.blows == 50 && p.penetration < 300) p.N = -n;
  }
}

void TBasicDrawSPTGraph::DrawPoints(TSPTGraphPointList& points, std::int32_t end) {
  for (const TSPTGraphPoint& p : points) {
    if (p.N > end)
      DrawBeyondMarker(XOf(end), p);
    else
      DrawPlainMarker(XOf(p.N), p, p.label, Trunc(p.N * LengthPerN));
  }
}

void TBasicDrawSPTGraph::DrawPointsStrike50(TSPTGraphPointList& points, std::int32_t end) {
  for (const TSPTGraphPoint& p : points) {
    // Negative means marked by WalkStrike50: the marker goes to 50 whatever the size of N.
    if (p.N < 0)
      DrawBeyondMarker(XOf(kStrikeEdge), p);
    else if (p.N > end)
      DrawBeyondMarker(XOf(end), p);
    else
      DrawPlainMarker(XOf(p.N), p, p.label, Trunc(p.N * LengthPerN));
  }
}

void TBasicDrawSPTGraph::DrawPlainMarker(std::int32_t x, const TSPTGraphPoint& p, const QString& label,
                                         std::int32_t distance) {
  DrawCircle(x, p.y, p.depth, Settings.circle_size, true);
  if (!ShowLabels) return;
  const std::int32_t width = static_cast<std::int32_t>(label.size()) * CharWidth;
  // The label moves to the origin's side only if it would overrun the graph and the point lies in
  // the outer half. With a width of 3000, a distance of 2700 and a label of 500, 3300 is too far
  // and the label changes sides; at a distance of 500 it stays outside however long it is.
  if (GraphWidth < distance + 100 + width && GraphWidth <= 2 * distance)
    DrawText(x - 100 * Direction, p.y, p.depth, LeftLabelAlign, label);
  else
    DrawText(x + 100 * Direction, p.y, p.depth, RightLabelAlign, label);
}

void TBasicDrawSPTGraph::DrawBeyondMarker(std::int32_t x, const TSPTGraphPoint& p) {
  const std::int32_t d = Direction, s = ArrowSize;
  const bool limit = Settings.over_fifty == ofLimit;
  std::int32_t e = x;
  if (limit) {
    DrawPlainMarker(x, p, QString(), 0);
    // With ofLimit a circle sits on the edge, so the label and the inside arrow start from its rim
    // on the origin's side: x 3000 and a circle size of 40 give 2960.
    e = x - d * Settings.circle_size;
  }
  const TDepth barb = OffsetDepth(p.depth, -s);
  switch (Settings.arrow) {
    case saNone:
      if (ShowLabels) DrawText(e, p.y, p.depth, LeftLabelAlign, p.label);
      break;
    case saInside:
      // The shaft of 200 ends at e with a single barb above it. For e 3000, arrow size 50 and
      // Direction 1 it runs from 2800 to 3000 and back to 2950, 50 higher, with the label before
      // the shaft.
      MoveTo(e - 200 * d, p.y, p.depth);
      LineTo(e, p.y, p.depth);
      LineTo(e - s * d, p.y - s, barb);
      if (ShowLabels) DrawText(e - 200 * d, p.y, p.depth, LeftLabelAlign, p.label);
      break;
    case saOutside: {
      // With a circle the arrow starts 50 inside the outer rim, so that the two join: a circle
      // size of 80 puts the start at x + 30.
      const std::int32_t start = limit ? x + d * (Settings.circle_size - 50) : x;
      MoveTo(start, p.y, p.depth);
      LineTo(start + 200 * d, p.y, p.depth);
      LineTo(start + 200 * d - s * d, p.y - s, barb);
      if (ShowLabels) {
        QString side, upper;
        SplitOverLabel(p.label, side, upper);
        DrawText(e, p.y, p.depth, LeftLabelAlign, side);
        if (!upper.isEmpty())
          DrawText(start + 50 * d, p.y - 120 - s, OffsetDepth(p.depth, -120 - s), RightLabelAlign, upper);
      }
      break;
    }
    default:
      break;
  }
}
