/*
 * Draws the header band of the old-edition logs by overriding steps of the shared header drawer.
 * The static entry builds a temporary drawer and runs the inherited DrawBand on it, while the
 * overrides supply the old captions, sizes and cell positions. PrepareColumn has to run before a
 * column's header is drawn, because it sets the Title that the drilling header reads. Code that
 * switches to standard font 1 here selects font 3 again before it goes on.
 */
#include "Drawoldcolumnheader.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Dateswatercolumnsetting.h"
#include "Drillinginfocolumnsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Poreprotectioncolumnsetting.h"
#include "Varennumutil.h"
#include "Viewerblanksetting.h"
#include "Viewersptsetting.h"
#include "ZrDrawIF.h"

using namespace Qt::StringLiterals;

namespace {

// Alignment codes for text whose x is the middle of its cell, such as x + dw / 2.
constexpr int kCentreTop = 10;
constexpr int kCentreMiddle = 18;
constexpr int kCentreBottom = 34;

}  // namespace

void TDrawOldColumnHeader::DrawHeader(TDrawLog* log, TZrDrawIF* draw,
                                      const TLogViewerSettingData& setting, int headerHeight,
                                      int logLength, const TBoringLogData* doc,
                                      std::vector<TColumnLine>* separators) {
  // The drawer lives for this one call, so Title and Unit never carry over from one band to the
  // next.
  TDrawOldColumnHeader header(log, draw, setting, headerHeight, logLength, doc, separators);
  header.DrawBand(setting);
}

TDrawOldColumnHeader::~TDrawOldColumnHeader() = default;

void TDrawOldColumnHeader::PrepareColumn(const TColumnSetting& column) {
  // The caption depends on the log type as well as the column type, the unit on the column type
  // alone.
  Title = GetOldColumnCaption(column.column_type, LogType);
  Unit = PlainColumnUnit(column.column_type);
}

void TDrawOldColumnHeader::DrawColumnHeader(const TColumnSetting& column,
                                            const TLogViewerSettingData& setting) {
  DrawCommonColumnHeader(column, setting);
}

void TDrawOldColumnHeader::DrawSptHeader(const TColumnSetting&, const TViewerSptSetting& spt,
                                         int& x) {
  if (spt.type == sdtSimple)
    DrawSptBlockSimple(spt, x);
  else
    DrawSptBlockNormal(spt, x);
}

// --- drilling condition ---
void TDrawOldColumnHeader::DrawDrillingInfoHeader(const TColumnSetting& column,
                                                  const TDrillingInfoColumnSetting& info) {
  const int small = SmallSize();
  // Each row starts with the setting that switches its sub-column on. The two rows that take small
  // get 6 on the 210 mm page and 8 otherwise.
  const std::vector<TDrillingSubColumn> subColumns = {
      {info.show_date, 52, 900, false, 0, 0, dmNone},
      {info.show_speed, 64, 900, false, 0, 0, dmRate},
      {info.show_pore_size_protection, 66, 900, true, small, 0, dmDiameter},
      {info.show_tube_and_bit, 78, 800, true, small, 0, dmNone},
      {info.show_pressure, 85, 900, true, 0, 0, dmPressure},
      {info.show_rotation, 87, 900, true, 0, 0, dmRotation},
      {info.show_source_pressure, 89, 900, true, 0, 0, dmPressure},
      {info.show_source_volumne, 91, 900, true, 0, 0, dmVolume},
      {info.show_drai_volume, 94, 900, true, 0, 0, dmVolume},
  };
  const int x0 = column.x0;
  const int w = column.width;
  DrawBlockCaption(x0, w, Title);
  // The sub-columns start from font 3, whatever the block caption left selected.
  Draw->SetStandardFont(3);
  DrawDrillingSubColumns(subColumns, x0, info.column_width, info.drilling_unit,
                         {GetColumnHeaderText(60), GetColumnHeaderText(61), true});
  Draw->SetStandardFont(3);
}
// --- end drilling condition ---

// --- blank test, water level by date, wall protection ---
void TDrawOldColumnHeader::DrawBlankGraphHeader(const TColumnSetting& column,
                                                const TViewerBlankSetting& blank, int& x) {
  // The caption spans bw, but x advances by dw + gw. With dw 800, gw 2000 and x 5000, the depth
  // cell is centred at 5400, the separator falls at 5800, the graph is centred at 6800 and x ends
  // at 7800.
  const int bw = blank.width;
  const int dw = blank.depth_width;
  const int gw = blank.graph_width;
  const bool soil = LogType == ltSoilOldJacic;
  const int h = HeaderHeight;
  BlockSeparator(column, x);
  DrawBlockCaption(x, bw, GetColumnHeaderText(LogType == ltRockOldJacic ? 46 : 47));
  Draw->SetStandardFont(3);
  // Only the old soil log gets cell titles, the unit and brackets; other types get the caption and
  // the separator.
  if (soil) {
    DrawTitleText(x + dw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(48));
    Draw->SetStandardFont(1);
    // The unit's y lies 0.2 mm above the band's bottom edge.
    Draw->DrawStringFit(x + dw / 2, h - 20, dw, kCentreBottom, u"(m)"_s);
    Draw->SetStandardFont(3);
  }
  x += dw;
  AddSeparator(x, 800, TotalHeight);
  if (soil) {
    Draw->SetStandardFont(1);
    Draw->DrawStringFit(x + gw / 2, 1200, gw, kCentreMiddle, GetColumnHeaderText(49));
    Draw->DrawStringFit(x + gw / 2, 1600, gw, kCentreMiddle, GetColumnHeaderText(50));
    Draw->SetStandardFont(3);
    DrawBlankBrackets(x, gw);
  }
  x += gw;
  Draw->SetStandardFont(3);
}

void TDrawOldColumnHeader::DrawDatesWaterHeader(const TColumnSetting& column,
                                                const TDatesWaterColumnSetting& dates) {
  // In both page sizes the last value is midway between the two before it: 2850 between 2700 and
  // 3000, 3300 between 3100 and 3500.
  DrawDatesWaterCells(column, dates, 52, BySize(2700, 3100), BySize(3000, 3500),
                      BySize(2850, 3300));
}

void TDrawOldColumnHeader::DrawPoreProtectionHeader(const TColumnSetting& column,
                                                    const TPoreProtectionColumnSetting& pore) {
  DrawPoreProtectionCells(column, pore, 68, 71, 74);
}
// --- end blank test, water level by date, wall protection ---
