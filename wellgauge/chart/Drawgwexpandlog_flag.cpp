// The flag at the hole mouth: a pole, an inclined line with the boring name on it and the
// facts of the borehole written under it, parallel to the line.
#include "Drawgwexpandlog.h"

#include "Boringlogdata.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawSxfIF.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wellgauge {

namespace {

// Drops the fraction towards zero, so -12.7 becomes -12.
std::int32_t Cut(double v) { return static_cast<std::int32_t>(v); }

// The latitude or longitude part of a line without both coordinates positive: empty when
// unset, else the hemisphere letter and the text.
QString HemispherePart(const TCoodinate& c, const QString& positive, const QString& negative) {
  if (c.IsNoValue()) return QString();
  return (c.GetValue() < 0 ? negative : positive) + c.GetText();
}

}  // namespace

void TDrawGWExpandLog::DrawFlag(const TBoringLogData& doc) {
  if (!ExpandOptions || !FSetting || !ExpandOptions->show_flag) return;
  const TGWExpandModeSetting& o = *ExpandOptions;
  const TBoringLogInfo& info = doc.Info;
  TZrDrawSxfIF& d = *FDrawIF;
  const std::int32_t theta = o.flag_angle;
  const double s = std::sin(theta * std::numbers::pi / 180.0);
  const double c = std::cos(theta * std::numbers::pi / 180.0);
  const std::int32_t H = o.flag_height;
  const std::int32_t F = o.flag_length;
  const std::int32_t fb = FSetting->boring_name;
  const std::int32_t fo = FSetting->other_data;
  // At exactly 90 degrees the flag still counts as leaning right. Beyond that the text is turned
  // by 180 degrees to stay readable and runs from the far end of the line back to the pole.
  const bool right = theta < 91;

  d.VLine(0, 0, -H);
  // There is no MoveTo, so the line relies on VLine leaving the pen at the top of the pole.
  d.LineTo(Cut(F * c), Cut(-H - F * s));
  d.SetFontAngle(right ? theta : theta + 180);

  if (o.show_boring_name) {
    d.SetFontHeight(fb);
    if (right) d.DrawString(Cut(-50 * s), Cut(-H - 50 * c), 33, info.BoringName);
    else d.DrawString(Cut(50 * s + F * c), Cut(-H - F * s + 50 * c), 33, info.BoringName);
  }

  d.SetFontHeight(fo);
  d.SetFontWidthRatio(75);
  std::int32_t px = 0, py = 0, sx = 0, sy = 0;
  // The first fact starts 200 along the line and fo + 200 below it, measured at right angles; at
  // angle 0 that is x 200 and y -H + fo + 200.
  if (right) {
    px = Cut(200 * c + (fo + 200) * s);
    py = Cut(-H - 200 * s + (fo + 200) * c);
    const std::int32_t p = fo + 50;
    // A flat flag steps straight down, with p / c keeping the lines p apart. Near the vertical
    // that quotient grows without limit (p 250 at 60 degrees already needs 500), so steeper flags
    // step at right angles to the line instead.
    if (theta < 45) sy = Cut(p / c);
    else sx = Cut(s * p), sy = Cut(c * p);
  } else {
    const std::int32_t a = F - 200;
    px = Cut(a * c - (fo + 200) * s);
    py = Cut(-H - a * s - (fo + 200) * c);
    // The cosine is negative on this side, so a negative pitch still moves the lines downwards.
    const std::int32_t p = -fo - 50;
    if (theta >= 136) sy = Cut(p / c);
    else sx = Cut(s * p), sy = Cut(c * p);
  }
  // The position moves on only when a text is written, so facts switched off leave no gap.
  const auto line = [&](const QString& text) {
    d.DrawString(px, py, 33, text);
    px += sx;
    py += sy;
  };

  // With the hole-mouth elevation unset there is no elevation to write.
  if (o.show_elevation && !info.CollarElevation.IsNoValue()) {
    const TMeter elevation(info.CollarElevation.GetValue() - FDatumElevation);
    line(FDatumLabel + u' ' + elevation.FormatDecimals(2) + u'm');
  }
  if (o.show_depth) line(QStringLiteral("Dep.= ") + info.TotalLength.FormatDecimals(2) + u'm');
  if (o.show_coodinate) {
    const TCoodinate lon = info.GetLongitude();
    const TCoodinate lat = info.GetLatitude();
    if (lon.GetValue() > 0 && lat.GetValue() > 0) {
      line(QStringLiteral("北緯 = ") + lat.GetText());
      line(QStringLiteral("東経 = ") + lon.GetText());
    } else {
      line(QStringLiteral("Lat.  = ") + HemispherePart(lat, QStringLiteral("N."), QStringLiteral("S.")));
      line(QStringLiteral("Long. = ") + HemispherePart(lon, QStringLiteral("E."), QStringLiteral("W.")));
    }
  }
  if (o.show_angle_dir) {
    const TFixFloat& angle = info.Angle;
    // A vertical hole, whether unset, 0 or 180, gets a single line with angle 0 and no direction.
    if (angle.IsNoValue() || angle.GetValue() == 0 || angle.GetIntPart() == 180) {
      line(QStringLiteral("角度 = 0°"));
    } else {
      const QString dir = info.Bearing.IsNoValue() ? QStringLiteral("0") : info.Bearing.GetText();
      line(QStringLiteral("方向 = N") + dir + u'°');
      line(QStringLiteral("角度 = ") + angle.GetText() + u'°');
    }
  }
  d.SetFontAngle(0);
  d.SetFontWidthRatio(100);
}

// Widens the three distances, which count outwards from the hole mouth, and never shrinks them. It
// repeats the geometry of DrawFlag, so a change to one needs the same change in the other.
void TDrawGWExpandLog::CalcFlagExtents(const TBoringLogData& doc, std::int32_t& left, std::int32_t& right,
                                       std::int32_t& top) const {
  if (!ExpandOptions || !FSetting || !ExpandOptions->show_flag) return;
  const TGWExpandModeSetting& o = *ExpandOptions;
  const std::int32_t theta = o.flag_angle;
  const double s = std::sin(theta * std::numbers::pi / 180.0);
  const double c = std::cos(theta * std::numbers::pi / 180.0);
  const std::int32_t H = o.flag_height;
  const std::int32_t F = o.flag_length;
  const std::int32_t fb = FSetting->boring_name;
  const std::int32_t fo = FSetting->other_data;
  const auto n = static_cast<std::int32_t>(doc.Info.BoringName.size());
  const std::int32_t vy = Cut(F * s);
  const std::int32_t vx = Cut(F * c);
  std::int32_t height = vy, reachRight = 0, reachLeft = 0;
  if (theta < 91) {
    reachRight = vx;
    if (o.show_boring_name) {
      // The name's width is estimated at 0.55 of the font height per character: 10 characters at
      // 300 give 1650. On a level flag 1000 long the name then decides the reach to the right.
      const std::int32_t w = Cut(0.55 * n * fb);
      reachRight = std::max(Cut(c * w + 50 * s), vx);
      height = std::max(Cut(w * s + c * (fb + 50)), vy);
      reachLeft = Cut(s * (fb + 50));
    }
  } else {
    if (o.show_boring_name) {
      height = Cut(c * (-50 - fb) + vy);
      // What remains of the line beside the name. A negative rest means the name runs past the
      // pole: length 1000 and width 1650 leave -650, which at 180 degrees is a reach of 650 to the
      // right.
      const std::int32_t k = Cut(F - 0.55 * n * fb);
      reachRight = std::max(Cut(s * (fb + 50) + c * k), 0);
    }
    const std::int32_t u = Cut(c * (F - 200) - s * (fo + 50));
    reachLeft = -std::min(u, vx);
  }
  top = std::max(top, height + H);
  left = std::max(left, reachLeft);
  right = std::max(right, reachRight);
}

}  // namespace wellgauge
