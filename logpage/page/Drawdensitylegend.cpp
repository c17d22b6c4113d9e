/*
 * Prints the fixed symbol tables for density and consistency below the caller's y and moves y past
 * them. The drawing routine first decides from the settings and the document's records whether the
 * legend applies, then advances y, and only then asks for a facade, so a call without one measures
 * the same height. The records only switch the legend on; the rows come from the text resource.
 */
#include "Drawdensitylegend.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlegends.h"
#include "Legendsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

namespace {

constexpr int kDensityItem = 3;

bool IsShown(const TLogViewerSettingData& setting, int columnType) {
  const TColumnSetting* column = setting.FindColumn(columnType);
  return column && column->show;
}

// One table: header, five rows of a prefix and meanings from `firstText` on, frame.
void DrawSymbolTable(const TDrawLegends& legends, int left, int t, int width, int xSymbol,
                     int xText, int headerText, int firstText, const QString& prefix) {
  // The facade is used unchecked, so the caller must have ruled out null first.
  TZrDrawIF* f = legends.Facade;
  const int rowH = legends.Pick(250, 350), dy = legends.Pick(125, 175);
  f->SetStandardFont(2);
  f->DrawString(xSymbol, t + dy, 18, GetDensityLegendText(0));
  f->DrawString(xText, t + dy, 18, GetDensityLegendText(headerText));
  f->HLine(left, t, width);
  f->SetStandardFont(1);
  int r = t + rowH;
  for (int i = 1; i <= 5; ++i)
    DrawLegendRow(legends, xSymbol, xText, left, r, rowH, dy, width, prefix + QString::number(i),
                  GetDensityLegendText(firstText + i - 1));
  f->HLine(left, r, width);
  // Six row heights cover the header and five symbol rows: 6 * 250 = 1500 on the 210 mm page.
  f->VLine(left, t, 6 * rowH);
  f->VLine(left + legends.Pick(800, 1000), t, 6 * rowH);
  f->VLine(left + width, t, 6 * rowH);
}

}  // namespace

void DrawDensityConsistencyLegend(const TDrawLegends& legends, int x, int& y) {
  const TLogViewerSettingData* s = legends.Setting;
  if (!s || !IsLegendItemOn(s->legend_setting, kDensityItem)) return;
  if (s->log_type == ltRockOldJacic || s->log_type == ltSoilOldJacic || s->log_type == ltSlideOld)
    return;
  const bool density = IsShown(*s, ctDensity);
  const bool consistency = IsShown(*s, ctHardAndConsistency) || IsShown(*s, ctConsistency);
  if (!density && !consistency) return;
  if (!legends.Document || !legends.Lists || legends.Lists->DensityConsistencies.empty()) return;

  const int rowH = legends.Pick(250, 350);
  const int y0 = y;
  // This must stay ahead of the facade test, or measured and drawn heights would differ. The
  // height is the same for one table or two.
  y = y0 + legends.Pick(200, 300) + 8 * rowH;
  TZrDrawIF* f = legends.Facade;
  if (!f) return;

  f->SetFontSizePt(legends.PickPt(7, 9));
  f->SetStandardFont(2);
  // Text 13 is for both tables, 14 for density alone and 15 for consistency alone.
  const int title = density ? (consistency ? 13 : 14) : 15;
  f->DrawString(x, y0 + legends.Pick(150, 200), 9, GetDensityLegendText(title));
  f->SetFontSizePt(legends.PickPt(6, 8));

  const int t = y0 + legends.Pick(150, 200) + rowH;
  if (density)
    DrawSymbolTable(legends, x, t, legends.Pick(2300, 3000), x + legends.Pick(400, 500),
                    x + legends.Pick(1550, 2000), 1, 2, QStringLiteral("rd"));
  if (consistency) {
    // The offset leaves 200 (300 on the larger page) beside the density table, which is 2300
    // (3000) wide.
    const int xc = x + legends.Pick(2500, 3300);
    DrawSymbolTable(legends, xc, t, legends.Pick(2600, 3400), xc + legends.Pick(400, 500),
                    xc + legends.Pick(1700, 2200), 7, 8, QStringLiteral("rc"));
  }
  // The note falls one row below the tables' bottom: 400 + 7 * 250 = 2150 from y0, inside the 2200
  // reserved on the 210 mm page.
  f->DrawStringFit(x, t + 7 * rowH, legends.Pick(5300, 8000), 17, GetLegendCaptionText(14));
}
