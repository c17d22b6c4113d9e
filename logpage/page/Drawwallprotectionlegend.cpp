/*
 * Advances the caller's y past the legend and, when there is a facade, draws up to two code tables
 * side by side. The entry function first tests the layout and the document's record lists and
 * leaves y alone if the legend does not apply. It then reserves the height before any drawing, so
 * a pass without a facade ends at the same y. Both tables go through one helper, which relies on
 * the facade having been checked.
 */
#include "Drawwallprotectionlegend.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlegends.h"
#include "Legendsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

namespace {

constexpr int kWallProtectionItem = 19;
constexpr int kDrillingFluidItem = 20;

struct TCodeRow {
  const char16_t* Code;
  int Text;  // wall-protection legend text
};

// One code table at left: title at ty, header row at tt, then the rows, ruled and framed.
void DrawCodeTable(const TDrawLegends& legends, int left, int ty, int tt, int title,
                   int textHeader, bool fitTextHeader, const TCodeRow* rows, int count) {
  TZrDrawIF* f = legends.Facade;
  const int ws = legends.Pick(500, 800), wd = legends.Pick(2000, 2600), w = ws + wd;
  const int rowH = legends.Pick(250, 350), half = legends.Pick(125, 175);
  f->SetStandardFont(2);
  f->SetFontSizePt(legends.PickPt(7, 9));
  f->DrawString(left, ty, 9, GetWallProtectionLegendText(title));
  f->SetFontSizePt(legends.PickPt(6, 8));
  f->DrawString(left + ws / 2, tt + half, 18, GetWallProtectionLegendText(1));
  if (fitTextHeader)
    f->DrawStringFit(left + ws + wd / 2, tt + half, wd, 18, GetWallProtectionLegendText(textHeader));
  else
    f->DrawString(left + ws + wd / 2, tt + half, 18, GetWallProtectionLegendText(textHeader));
  f->HLine(left, tt, w);
  int r = tt + rowH;
  f->SetStandardFont(1);
  for (int i = 0; i < count; ++i)
    DrawLegendRow(legends, left + ws / 2, left + ws + wd / 2, left, r, rowH, half, w,
                  QString::fromUtf16(rows[i].Code), GetWallProtectionLegendText(rows[i].Text));
  f->HLine(left, r, w);
  // The verticals span the header row and the code rows: six codes at a row height of 250 give 7 *
  // 250 = 1750.
  const int frame = (count + 1) * rowH;
  f->VLine(left, tt, frame);
  f->VLine(left + ws, tt, frame);
  f->VLine(left + w, tt, frame);
}

}  // namespace

void DrawWallProtectionLegend(const TDrawLegends& legends, int x, int& y) {
  const TLogViewerSettingData* s = legends.Setting;
  if (!s) return;
  if (!IsColumnShown(*s, ctPoreProtection) && !IsColumnShown(*s, ctDrillingInfo2)) return;
  if (s->log_type == ltRockOldJacic || s->log_type == ltSoilOldJacic || s->log_type == ltSlideOld) return;
  if (!legends.Document || !legends.Lists) return;
  const bool protection = !legends.Lists->PoreSizeProtections.empty();
  const bool drilling = !legends.Lists->WaterSupplies.empty();
  if (!protection && !drilling) return;

  const int rowH = legends.Pick(250, 350);
  const int ty = y + legends.Pick(50, 100);
  const int tt = ty + legends.Pick(250, 350);
  // One header row plus six fluid or four protection rows. With the smaller sizes and water-supply
  // records y grows by 300 + 7 * 250 = 2050, the bottom edge of the fluid table.
  y += legends.Pick(300, 400) + rowH * (drilling ? 7 : 5);
  if (!legends.Facade) return;

  static constexpr TCodeRow kProtectionRows[] = {{u"B1", 3}, {u"B2", 4}, {u"B3", 5}, {u"B4", 6}};
  static constexpr TCodeRow kFluidRows[] = {{u"W1", 8},  {u"W2", 9},  {u"W3", 10},
                                            {u"W4", 11}, {u"W5", 12}, {u"W9", 13}};
  if (IsLegendItemOn(s->legend_setting, kWallProtectionItem) && protection)
    DrawCodeTable(legends, x, ty, tt, 0, 2, true, kProtectionRows, 4);
  if (IsLegendItemOn(s->legend_setting, kDrillingFluidItem) && drilling) {
    // The first term repeats the table width ws + wd of DrawCodeTable (500 + 2000 or 800 + 2600)
    // and the second is the gap, so a change of the widths there must be made here too.
    const int x2 = x + legends.Pick(2500, 3400) + legends.Pick(200, 300);
    DrawCodeTable(legends, x2, ty, tt, 7, 7, false, kFluidRows, 6);
  }
}
