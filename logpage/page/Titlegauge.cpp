// The orientation gauges: outlines, then arrows whose points are truncated toward zero, the
// tip first and the barbs from the truncated tip.
#include "Titlegauge.h"

#include "ZrDrawIF.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793;

struct TGauge {
  int X1, Y1, X2, Y2;  // centre on page size 1 and 2
};
constexpr TGauge kAngle{4450, 5300, 6500, 7350};
constexpr TGauge kDirection{6350, 5300, 9300, 7350};
constexpr TGauge kSlope{7850, 5150, 11500, 7200};

int Trunc(double v) { return static_cast<int>(v); }  // toward zero

std::uint32_t Raw(const TFixFloat& value) { return static_cast<std::uint32_t>(value.GetValue()); }

// Shaft from the centre to (ex, ey), head through the two barbs, then the text at the tip.
// ySign is +1 when the barbs go back by - cos (angle and slope), -1 for the direction gauge.
void DrawArrow(TZrDrawIF& facade, int cx, int cy, int length, double a, int ex, int ey,
               int ySign, int align, const TFixFloat& value) {
  facade.MoveTo(cx, cy);
  facade.LineTo(ex, ey);
  const double h = length * 0.2;
  const double b1 = a - 0.18;
  const double b2 = a + 0.18;
  facade.MoveTo(Trunc(ex - std::sin(b1) * h), Trunc(ey - ySign * std::cos(b1) * h));
  facade.LineTo(ex, ey);
  facade.LineTo(Trunc(ex - std::sin(b2) * h), Trunc(ey - ySign * std::cos(b2) * h));
  facade.DrawString(ex, ey, align, value.GetText() + u'°');
}

}  // namespace

void DrawGaugeOutlines(TZrDrawIF& facade, int pageSize) {
  if (pageSize != 1 && pageSize != 2) return;
  const bool small = pageSize == 1;
  const int len = small ? 400 : 600;
  const int r = small ? 350 : 550;
  int cx = small ? kAngle.X1 : kAngle.X2;
  int cy = small ? kAngle.Y1 : kAngle.Y2;
  facade.MoveTo(cx, cy - len);
  facade.LineTo(cx, cy + len);
  facade.MoveTo(cx, cy);
  facade.LineTo(cx + len, cy);
  facade.Arc(cx - r, cy - r, cx + r, cy + r, cx, cy + r, cx, cy - r);

  cx = small ? kDirection.X1 : kDirection.X2;
  cy = small ? kDirection.Y1 : kDirection.Y2;
  facade.Circle(cx, cy, r, false);
  facade.MoveTo(cx, cy - len);
  facade.LineTo(cx, cy + len);
  facade.MoveTo(cx - len, cy);
  facade.LineTo(cx + len, cy);

  cx = small ? kSlope.X1 : kSlope.X2;
  cy = small ? kSlope.Y1 : kSlope.Y2;
  facade.MoveTo(cx + len, cy);
  facade.LineTo(cx, cy);
  facade.LineTo(cx, cy + len);
  facade.Arc(cx - r, cy - r, cx + r, cy + r, cx, cy + r, cx + r, cy);
}

void DrawAngleGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& angle) {
  if (Raw(angle) > 18000) return;
  const double a = angle.GetDouble() * kPi / 180;
  const int ex = Trunc(cx + std::sin(a) * length);
  const int ey = Trunc(cy + std::cos(a) * length);
  DrawArrow(facade, cx, cy, length, a, ex, ey, 1, Raw(angle) > 9000 ? 33 : 9, angle);
}

void DrawDirectionGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& direction) {
  const std::uint32_t raw = Raw(direction);
  if (raw > 35999) return;
  const double a = direction.GetDouble() * kPi / 180;
  const int ex = Trunc(cx + std::sin(a) * length);
  const int ey = Trunc(cy - std::cos(a) * length);
  const int align = raw > 27000 ? 36 : raw > 18000 ? 12 : raw > 9000 ? 9 : 33;
  DrawArrow(facade, cx, cy, length, a, ex, ey, -1, align, direction);
}

void DrawSlopeGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& slope) {
  if (Raw(slope) > 8999) return;
  const double a = (90 - slope.GetDouble()) * kPi / 180;
  const int ex = Trunc(cx + std::sin(a) * length);
  const int ey = Trunc(cy + std::cos(a) * length);
  DrawArrow(facade, cx, cy, length, a, ex, ey, 1, 9, slope);
}

void DrawGauges(TZrDrawIF& facade, int pageSize, const TFixFloat& angle,
                const TFixFloat& direction, const TFixFloat& slope) {
  if (pageSize != 1 && pageSize != 2) return;
  const bool small = pageSize == 1;
  const int len = small ? 400 : 600;
  DrawAngleGauge(facade, small ? kAngle.X1 : kAngle.X2, small ? kAngle.Y1 : kAngle.Y2, len, angle);
  DrawDirectionGauge(facade, small ? kDirection.X1 : kDirection.X2,
                     small ? kDirection.Y1 : kDirection.Y2, len, direction);
  DrawSlopeGauge(facade, small ? kSlope.X1 : kSlope.X2, small ? kSlope.Y1 : kSlope.Y2, len, slope);
}
