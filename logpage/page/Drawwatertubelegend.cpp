/*
 * Draws the legends of the water-level mark and of the tube and bit abbreviations, each deciding
 * from the layout setting alone whether it appears. One that does not apply returns with y
 * unchanged; otherwise y moves by the full height even without a facade, so measuring and drawing
 * agree. Both share a title helper that also leaves the font set for the entries below it.
 */
#include "Drawwatertubelegend.h"

#include "Columncatalogue.h"
#include "Drawlegends.h"
#include "Legendsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrColor.h"
#include "ZrDrawIF.h"

namespace {

constexpr int kWaterLevelItem = 11;
constexpr int kTubeBitItem = 12;
// The low byte of these colours is red and the third byte blue, so 0xFF0000 is blue and 0x000080 a
// half-strength red.
constexpr TColor kClearWaterColor = 0xFF0000;  // blue
constexpr TColor kMudWaterColor = 0x000000;
constexpr TColor kOtherWaterColor = 0x000080;  // dark red

// Null for a missing as well as for a hidden column, so callers need a single test.
const TColumnSetting* ShownColumn(const TLogViewerSettingData& setting, int columnType) {
  const TColumnSetting* column = setting.FindColumn(columnType);
  return column && column->show ? column : nullptr;
}

void DrawTitle(const TDrawLegends& legends, int x, int y, const QString& title) {
  TZrDrawIF* f = legends.Facade;
  f->SetFontSizePt(legends.PickPt(7, 9));
  f->SetStandardFont(2);
  f->DrawString(x, y, 9, title);
  f->SetFontSizePt(legends.PickPt(6, 8));
}

}  // namespace

void DrawWaterLevelSign(TZrDrawIF& f, int cx, int ry) {
  // The sign takes the current line colour, so callers set that first. The outline starts and ends
  // at the tip.
  f.MoveTo(cx, ry);
  f.LineTo(cx - 100, ry - 80);
  f.LineTo(cx + 100, ry - 80);
  f.LineTo(cx, ry);
  f.HLine(cx - 80, ry + 40, 160);
  f.HLine(cx - 50, ry + 80, 100);
}

void DrawGroundwaterLevelLegend(const TDrawLegends& legends, int x, int& y) {
  const TLogViewerSettingData* s = legends.Setting;
  if (!s || !IsLegendItemOn(s->legend_setting, kWaterLevelItem)) return;
  const TColumnSetting* column = ShownColumn(*s, ctWaterLevel);
  if (!column || !s->water_level.coloring) return;

  const int ry = y + legends.Pick(350, 500);
  const int rowH = legends.Pick(250, 350);
  if (TZrDrawIF* f = legends.Facade) {
    DrawTitle(legends, x, y, GetWaterLegendText(0));
    const int w = column->width, half = w / 2;
    const int gap = legends.Pick(600, 900);
    const int gap3 = GetOutputLanguage() == 1 ? gap : legends.Pick(1100, 1650);
    // The second gap is wider unless the output language is 1. With a column width of 400 and the
    // smaller sizes the marks start at x, x + 1000 and x + 2000, or x + 2500 with the wider gap.
    const int xa = x, xb = xa + w + gap, xc = xb + w + gap3;
    const struct {
      int Left;
      TColor Color;
      int Label;
    } marks[] = {{xa, kClearWaterColor, 1}, {xb, kMudWaterColor, 2}, {xc, kOtherWaterColor, 3}};
    for (const auto& mark : marks) {
      f->SetLineColor(mark.Color);
      DrawWaterLevelSign(*f, mark.Left + half, ry);
      f->DrawString(mark.Left + w + 100, ry, 17, GetWaterLegendText(mark.Label));
    }
    // Back to black, or lines drawn later would keep the dark red of the last mark.
    f->SetLineColor(0);
  }
  y = ry + rowH + legends.Pick(200, 300);
}

void DrawTubeBitLegend(const TDrawLegends& legends, int x, int& y) {
  const TLogViewerSettingData* s = legends.Setting;
  if (!s || !IsLegendItemOn(s->legend_setting, kTubeBitItem)) return;
  if (!ShownColumn(*s, ctDrillingInfo1) && !ShownColumn(*s, ctDrillingInfo2)) return;
  if (!s->drilling_info.use_short_name) return;

  const int rowH = legends.Pick(250, 350);
  const int ry = y + legends.Pick(350, 500);
  if (TZrDrawIF* f = legends.Facade) {
    DrawTitle(legends, x, y, GetTubeBitLegendText(0));
    f->SetFontWidthRatio(80);
    // The text numbers run on through the three lists: 1 to 3, 4 to 9 and 10 to 14.
    for (int i = 0; i < 3; ++i) f->DrawString(x, ry + i * rowH, 17, GetTubeBitLegendText(1 + i));
    for (int i = 0; i < 6; ++i)
      f->DrawStringFit(x + legends.Pick(2000, 2800), ry + i * rowH, legends.Pick(1500, 2000), 17,
                       GetTubeBitLegendText(4 + i));
    for (int i = 0; i < 5; ++i)
      f->DrawStringFit(x + legends.Pick(4000, 5500), ry + i * rowH, legends.Pick(1000, 1500), 17,
                       GetTubeBitLegendText(10 + i));
    f->SetFontWidthRatio(100);
  }
  y = ry + 5 * rowH + legends.Pick(200, 300);
}
