// The legend box right of the last date column: a fixed figure 4400 wide and 6000 high whose
// top edge is the chart's ground line.
#include "Drawgwexpandlog.h"

#include "ZrDrawSxfIF.h"

#include <initializer_list>

namespace wellgauge {

namespace {

// Draws an open line through the points in order; it closes only if the first point is repeated at
// the end.
void Polyline(TZrDrawSxfIF& d, std::initializer_list<QPoint> points) {
  bool first = true;
  for (const QPoint& p : points) {
    if (first) d.MoveTo(p.x(), p.y());
    else d.LineTo(p.x(), p.y());
    first = false;
  }
}

}  // namespace

// The coordinates are fixed and relative to the current origin, which the caller has to place. The
// figures repeat the marks of the date columns by hand, so a change to a mark there has to be made
// here as well.
void TDrawGWExpandLog::DrawLegend() {
  TZrDrawSxfIF& d = *FDrawIF;
  d.SetLineColor(0x000000);
  d.SetFontColor(0x000000);
  d.SetStandardFont(2);
  d.SetFontSizePt(9);
  d.DrawString(2200, -20, 34, QStringLiteral("凡例"));

  d.SetLineWidth(2);
  d.VLine(0, 0, 6000);
  d.VLine(4400, 0, 6000);
  d.HLine(0, 0, 4400);
  d.HLine(0, 6000, 4400);

  d.SetStandardFont(2);
  d.SetFontSizePt(9);
  // Month over day, as the dates stand above the columns.
  d.DrawString(2175, 250, 18, QStringLiteral("10"));
  d.DrawString(2175, 600, 18, QStringLiteral("／"));
  d.DrawString(2175, 950, 18, QStringLiteral("20"));

  d.SetStandardFont(1);
  d.SetFontSizePt(8);
  d.SetLineWidth(1);
  Polyline(d, {{1410, 770}, {1990, 500}});
  // The middle point is the tip of the arrowhead and equals the end of the leader line before it.
  Polyline(d, {{1768, 527}, {1990, 500}, {1847, 662}});
  d.DrawString(1400, 770, 20, QStringLiteral("観測日"));

  d.SetLineWidth(5);
  d.VLine(2050, 1250, 750);
  d.VLine(2300, 1250, 750);
  d.SetLineWidth(1);
  Polyline(d, {{2750, 900}, {2300, 1350}});
  Polyline(d, {{2380, 1150}, {2300, 1350}, {2500, 1250}});
  d.DrawString(2800, 900, 17, QStringLiteral("ケーシング"));

  d.SetLineColor(0xFFFF00);
  // Starts at 2000, where the casing lines end, so that the open hole hangs from the casing foot.
  Polyline(d, {{2050, 2000}, {2050, 3500}, {2300, 3500}, {2300, 2000}});
  d.SetLineColor(0x000000);
  Polyline(d, {{2750, 3750}, {2300, 3500}});
  Polyline(d, {{2531, 3544}, {2300, 3500}, {2453, 3680}});
  d.DrawString(2800, 3750, 17, QStringLiteral("裸孔部"));

  Polyline(d, {{2050, 1850}, {1800, 1850}, {1800, 1643}});
  d.Triangle(1650, 1450, 300, -193, false);
  d.DrawString(1640, 1450, 20, QStringLiteral("作業前水位"));

  // The brush must be set before the filled triangle; the unfilled ones do not depend on it.
  d.SetBrushColor(0x808080);
  Polyline(d, {{2300, 1900}, {2550, 1900}, {2550, 1693}});
  d.Triangle(2400, 1500, 300, -193, true);
  d.DrawString(2750, 1450, 17, QStringLiteral("作業後水位"));

  Polyline(d, {{2300, 2400}, {2550, 2400}, {2550, 2193}});
  d.Triangle(2400, 2000, 300, -193, false);
  d.Triangle(2465, 2030, 170, -110, false);
  d.DrawString(2750, 1950, 17, QStringLiteral("施工後水位"));

  Polyline(d, {{2300, 2800}, {2550, 2800}, {2550, 3100}});
  Polyline(d, {{2410, 2950}, {2550, 3100}, {2690, 2950}});
  d.DrawString(2750, 2950, 17, QStringLiteral("水位なし"));

  // The inflow bracket spans 2200 to 2700 with its arrow pointing up. The loss bracket follows
  // directly below, down to 3200, with its arrow pointing down.
  Polyline(d, {{2050, 2200}, {2000, 2250}, {2000, 2650}, {2050, 2700}});
  Polyline(d, {{1950, 2650}, {1950, 2250}, {1870, 2330}});
  d.DrawString(1800, 2450, 20, QStringLiteral("湧水区間"));

  Polyline(d, {{2050, 2700}, {2000, 2750}, {2000, 3150}, {2050, 3200}});
  Polyline(d, {{1950, 2750}, {1950, 3150}, {1870, 3070}});
  d.DrawString(1800, 2950, 20, QStringLiteral("漏水区間"));

  // Line and fill colours are the pairs DrawWaterLevelMark picks for clear, muddy and other water.
  // The black sample comes last, which leaves line and font black.
  DrawLegendSample(375, 4050, QStringLiteral("清水位"), 0xFF0000, 0xFFFF00);
  DrawLegendSample(375, 4700, QStringLiteral("泥水位"), 0x808080, 0xC0C0C0);
  DrawLegendSample(375, 5350, QStringLiteral("その他"), 0x000000, 0x808080);
}

// Shows one kind of water twice, unfilled on the left as before work and filled on the right as
// after work.
void TDrawGWExpandLog::DrawLegendSample(std::int32_t x, std::int32_t y, const QString& text, TColor colour,
                                        TColor fill) {
  TZrDrawSxfIF& d = *FDrawIF;
  d.SetLineColor(colour);
  d.SetBrushColor(fill);
  d.SetFontColor(colour);
  Polyline(d, {{x + 400, y + 400}, {x + 150, y + 400}, {x + 150, y + 193}});
  d.Triangle(x, y, 300, -193, false);
  Polyline(d, {{x + 550, y + 400}, {x + 800, y + 400}, {x + 800, y + 193}});
  d.Triangle(x + 650, y, 300, -193, true);
  d.DrawString(x + 1300, y + 210, 17, text);
}

}  // namespace wellgauge
