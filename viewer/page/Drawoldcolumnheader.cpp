/*
 * Draws the caption band above the columns of a boring log in its old layouts. DrawHeader builds
 * one object for the call, sets the fonts and calls DrawColumns. PrepareColumn leaves a column's
 * caption and unit in Title and Unit, and DrawColumnHeader reads them, so they must be set for the
 * same column first. Plain columns get a title and perhaps a unit; divided ones get a title above
 * a rule at 800, sub-captions below it and dividers through AddSeparator. Standard font 3 is the
 * resting state: a part here that switches to font 1 sets 3 again.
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

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCentreTop = 10;
constexpr int kCentreMiddle = 18;
constexpr int kCentreBottom = 34;

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

void TDrawOldColumnHeader::DrawHeader(TDrawLog* log, TZrDrawIF* draw,
                                      const TLogViewerSettingData& setting, int headerHeight,
                                      int logLength, const TBoringLogData* doc,
                                      std::vector<TColumnLine>* separators) {
  TDrawOldColumnHeader header(log, draw, setting, headerHeight, logLength, doc, separators);
  // The size is pushed before Setup and DrawColumns run, so SmallSize sections nested inside the
  // columns pop back to it.
  header.PushFontSize(header.BySize(8, 10));
  draw->SetStandardFont(3);
  draw->SetFontWidthRatio(100);
  header.Setup();
  header.DrawColumns(setting);
}

TDrawOldColumnHeader::~TDrawOldColumnHeader() = default;

void TDrawOldColumnHeader::PrepareColumn(const TColumnSetting& column) {
  const int type = column.column_type;
  Title = GetOldColumnCaption(type, LogType);
  // A range test: it relies on the order of the column type values, so a type inserted between
  // ctScale and ctDepth would also get metres.
  if (type >= ctScale && type <= ctDepth)
    Unit = u"(m)"_s;
  else if (type == ctCoreAquisitionRate1 || type == ctCoreAquisitionRate2)
    Unit = u"(%)"_s;
  else if (type == ctCoreMass)
    Unit = u"(kg)"_s;
  else
    Unit.clear();
}

void TDrawOldColumnHeader::DrawColumnHeader(const TColumnSetting& column,
                                            const TLogViewerSettingData& setting) {
  // Centre of the column in whole units; an odd width loses its half, so x0 1000 and width 505
  // give 1252.
  const int cx = column.x0 + column.width / 2;
  auto title = [&] { DrawTitleText(cx, 100, HeaderHeight, kCentreTop, Title); };
  switch (column.column_type) {
    case ctCoreAndRqd:
    case ctCoreAndRqd2: DrawCoreRqdHeader(column, setting.core_and_rqd); break;
    case ctGeologicalAge:
      // Titled only when the age stands in a column of its own.
      if (setting.geological_age_indipended) title();
      break;
    // Left blank on purpose of the switch: without this case the type would fall to default and
    // get a title.
    case ctStrumRockDivision: break;
    case ctWaterLevel:
      title();
      // This unit has a fixed height of its own, not the bottom edge that DrawBottomUnit uses, and
      // is left out in other output.
      if (Japanese == 1) {
        Draw->SetStandardFont(1);
        Draw->DrawStringFit(cx, BySize(1400, 1700), column.width, kCentreMiddle, u"(m)"_s);
        Draw->SetStandardFont(3);
      }
      break;
    case ctGraphTests: DrawGraphTestsHeader(column, setting.graph_tests); break;
    case ctSampling: DrawSamplingHeader(column, setting.sampling); break;
    case ctDrillingInfo1:
    case ctDrillingInfo2: DrawDrillingInfoHeader(column, setting.drilling_info); break;
    case ctDatesWaterInfo: DrawDatesWaterHeader(column, setting.dates_water); break;
    case ctPoreProtection: DrawPoreProtectionHeader(column, setting.pore_protection); break;
    case ctGroungWaterMethod:
      title();
      DrawMethodRing(cx);
      break;
    default:
      title();
      DrawBottomUnit(cx, column.width, Unit);
      break;
  }
}

void TDrawOldColumnHeader::DrawBottomUnit(int x, int width, const QString& unit) {
  // PrepareColumn clears Unit for types without one, so those columns leave here with the font
  // untouched.
  if (unit.isEmpty()) return;
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x, HeaderHeight - 20, width, kCentreBottom, unit);
  Draw->SetStandardFont(3);
}

// Rings the groundwater method in the printed title. Only the first flow entry counts; with no
// document, no entry or another code the title stays unmarked. The heights are fixed positions
// matched to the title's text, so a change to that caption or its size needs new values here.
void TDrawOldColumnHeader::DrawMethodRing(int cx) {
  if (!Data || Data->DataLists.GroundwaterFlows.empty()) return;
  const int method = Data->DataLists.GroundwaterFlows.front().MethodCode;
  if (method != 1 && method != 2) return;
  // The two methods of the title's parenthesis, upper (code 1) and lower (code 2).
  int y = 0;
  if (Japanese == 1)
    y = method == 1 ? BySize(2290, 2730) : BySize(2840, 3380);
  else
    y = method == 1 ? BySize(2450, 3020) : BySize(2900, 3570);
  Draw->Circle(cx, y, BySize(150, 190), false);
}

void TDrawOldColumnHeader::DrawSptHeader(const TColumnSetting&, const TViewerSptSetting& spt,
                                         int& x) {
  // Any type other than sdtSimple gets the normal block. x is handed on by reference, so a change
  // the block makes to it reaches the caller.
  if (spt.type == sdtSimple)
    DrawSptBlockSimple(spt, x);
  else
    DrawSptBlockNormal(spt, x);
}

// --- drilling condition ---
void TDrawOldColumnHeader::DrawMarkText(int cx, int y, int cw, const QString& text) {
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(cx, y, cw, kCentreMiddle, text);
  Draw->SetStandardFont(3);
}

void TDrawOldColumnHeader::DrawRateMark(int cx, int cw) {
  const int h = HeaderHeight;
  // Text 97 stands at the bottom edge, and the two parts of the unit are then placed over it, cm
  // above text 60.
  Draw->DrawString(cx, h - 20, kCentreBottom, GetColumnHeaderText(97));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(cx, h - BySize(900, 1050), cw, kCentreMiddle, u"cm"_s);
  Draw->DrawStringFit(cx, h - BySize(300, 400), cw, kCentreMiddle, GetColumnHeaderText(60));
  Draw->SetStandardFont(3);
}

// Picks one of two layouts by whether the unit has a denominator. duKPa gives kPa on one line
// inside the brackets; duKN gives kN above ㎡ in the small size. A value not listed falls back to
// MPa on one line.
void TDrawOldColumnHeader::DrawPressureMark(int cx, int cw, int drillingUnit) {
  QString numerator = u"MPa"_s;
  QString denominator;
  switch (drillingUnit) {
    case duKPa: numerator = u"kPa"_s; break;
    case duKN:
      numerator = u"kN"_s;
      denominator = u"㎡"_s;
      break;
    case duKgf:
      numerator = u"kgf"_s;
      denominator = u"c㎡"_s;
      break;
    default: break;
  }
  const int h = HeaderHeight;
  if (denominator.isEmpty()) {
    Draw->DrawString(cx, h - 20, kCentreBottom, u"(　)"_s);
    DrawMarkText(cx, h - BySize(350, 400), cw, numerator);
    return;
  }
  // Pushed only after the one-line layout has returned, so this push always meets the pop at the
  // end.
  PushFontSize(SmallSize());
  Draw->DrawString(cx, h - 20, kCentreBottom, GetColumnHeaderText(97));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(cx, h - BySize(650, 900), cw, kCentreMiddle, numerator);
  Draw->DrawStringFit(cx, h - BySize(250, 380), cw, kCentreMiddle, denominator);
  Draw->SetStandardFont(3);
  PopFontSize();
}

void TDrawOldColumnHeader::DrawRotationMark(int cx, int cw) {
  Draw->DrawString(cx, HeaderHeight - 20, kCentreBottom, u"(　)"_s);
  DrawMarkText(cx, HeaderHeight - BySize(350, 400), cw, u"rpm"_s);
}

void TDrawOldColumnHeader::DrawVolumeMark(int cx, int cw) {
  const int h = HeaderHeight;
  // Same two-line placing as the pressure fraction, with L above text 61; push and pop must stay
  // paired.
  PushFontSize(SmallSize());
  Draw->DrawString(cx, h - 20, kCentreBottom, GetColumnHeaderText(97));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(cx, h - BySize(650, 900), cw, kCentreMiddle, u"L"_s);
  Draw->DrawStringFit(cx, h - BySize(250, 380), cw, kCentreMiddle, GetColumnHeaderText(61));
  Draw->SetStandardFont(3);
  PopFontSize();
}

void TDrawOldColumnHeader::DrawDrillingInfoHeader(const TColumnSetting& column,
                                                  const TDrillingInfoColumnSetting& info) {
  enum TMark { mkNone, mkRate, mkDiameter, mkPressure, mkRotation, mkVolume };
  struct TSubColumn {
    bool Shown;
    int Text;
    int Y;
    bool Limited;  // condensed to the band less 9 mm in English output
    bool Small;    // drawn in the small size
    TMark Mark;
  };
  // The table's order is the order on the page from left to right. Each row gives the show flag,
  // the caption's text number, its top and how to draw it, so a new sub-column needs a row here
  // and, if it has a unit, a mark in the switch below.
  const TSubColumn subColumns[] = {
      {info.show_date, 52, 900, false, false, mkNone},
      {info.show_speed, 64, 900, false, false, mkRate},
      {info.show_pore_size_protection, 66, 900, true, true, mkDiameter},
      {info.show_tube_and_bit, 78, 800, true, true, mkNone},
      {info.show_pressure, 85, 900, true, false, mkPressure},
      {info.show_rotation, 87, 900, true, false, mkRotation},
      {info.show_source_pressure, 89, 900, true, false, mkPressure},
      {info.show_source_volumne, 91, 900, true, false, mkVolume},
      {info.show_drai_volume, 94, 900, true, false, mkVolume},
  };
  const int x0 = column.x0;
  const int w = column.width;
  const int cw = info.column_width;
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x0 + w / 2, 400, w, kCentreMiddle, Title);
  Draw->HLine(x0, 800, w);
  // 900 is the 9 mm of the Limited note, so lengths here are in hundredths of a millimetre. Rows
  // that are not Limited pass kNoValueInt instead.
  const int limit = HeaderHeight - 900;
  Draw->SetStandardFont(3);
  // Shown sub-columns are packed from the left at one shared width. With x0 1000, cw 500 and only
  // date and pressure shown, the centres are 1250 and 1750 and the one divider is at 1500.
  int x = x0;
  bool first = true;
  for (const TSubColumn& s : subColumns) {
    // Skipped before the size push and before x moves, so a hidden sub-column takes no room and
    // leaves the size stack balanced.
    if (!s.Shown) continue;
    const int cx = x + cw / 2;
    if (s.Small) PushFontSize(SmallSize());
    DrawTitleText(cx, s.Y, s.Limited ? limit : kNoValueInt, kCentreTop, GetColumnHeaderText(s.Text));
    if (Japanese == 1) {
      switch (s.Mark) {
        case mkRate: DrawRateMark(cx, cw); break;
        case mkDiameter: DrawMarkText(cx, BySize(1500, 1750), cw, u"mm"_s); break;
        case mkPressure: DrawPressureMark(cx, cw, info.drilling_unit); break;
        case mkRotation: DrawRotationMark(cx, cw); break;
        case mkVolume: DrawVolumeMark(cx, cw); break;
        case mkNone: break;
      }
    }
    // The column's own left edge is the frame's.
    if (!first) AddSeparator(x, 800, TotalHeight);
    first = false;
    x += cw;
    // Popped after the mark, so the mm of a small row is drawn in the small size too.
    if (s.Small) PopFontSize();
  }
  Draw->SetStandardFont(3);
}
// --- end drilling condition ---

// --- blank test, water level by date, wall protection ---
void TDrawOldColumnHeader::DrawBlankGraphHeader(const TColumnSetting& column,
                                                const TViewerBlankSetting& blank, int& x) {
  // Draws the block from x and leaves x at its right end for whatever follows. The title and rule
  // span bw while x moves by dw + gw, so they line up only when the widths agree.
  const int bw = blank.width;
  const int dw = blank.depth_width;
  const int gw = blank.graph_width;
  const bool soil = LogType == ltSoilOldJacic;
  const int h = HeaderHeight;
  BlockSeparator(column, x);
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + bw / 2, 400, bw, kCentreMiddle,
                      GetColumnHeaderText(LogType == ltRockOldJacic ? 46 : 47));
  Draw->HLine(x, 800, bw);
  Draw->SetStandardFont(3);
  if (soil) {
    DrawTitleText(x + dw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(48));
    Draw->SetStandardFont(1);
    Draw->DrawStringFit(x + dw / 2, h - 20, dw, kCentreBottom, u"(m)"_s);
    Draw->SetStandardFont(3);
  }
  x += dw;
  // Starts at the rule's height of 800; the two must change together or the divider misses the
  // rule.
  AddSeparator(x, 800, TotalHeight);
  if (soil) {
    Draw->SetStandardFont(1);
    Draw->DrawStringFit(x + gw / 2, 1200, gw, kCentreMiddle, GetColumnHeaderText(49));
    Draw->DrawStringFit(x + gw / 2, 1600, gw, kCentreMiddle, GetColumnHeaderText(50));
    Draw->SetStandardFont(3);
    // Brackets round the space where the test's name is written in.
    Draw->MoveTo(x + 300, 1900);
    Draw->LineTo(x + 200, 2000);
    Draw->LineTo(x + 200, h - 200);
    Draw->LineTo(x + 300, h - 100);
    // x moves to the right edge between the two brackets, so the second mirrors the first. With x
    // 5000 and gw 2000 the left one lies at 5200 to 5300 and the right one at 6700 to 6800.
    x += gw;
    Draw->MoveTo(x - 300, 1900);
    Draw->LineTo(x - 200, 2000);
    Draw->LineTo(x - 200, h - 200);
    Draw->LineTo(x - 300, h - 100);
  } else {
    // The other log types get no brackets but must move x by the same amount.
    x += gw;
  }
  Draw->SetStandardFont(3);
}

void TDrawOldColumnHeader::DrawDatesWaterHeader(const TColumnSetting& column,
                                                const TDatesWaterColumnSetting& dates) {
  const int x0 = column.x0;
  const int w = column.width;
  const int dw = dates.date_width;
  const int ww = dates.water_level_width;
  const int kw = dates.casing_width;
  const int h = HeaderHeight;
  Draw->SetStandardFont(1);
  if (Japanese == 1) {
    Draw->DrawStringFit(x0 + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(80));
  } else {
    // Outside Japanese output the title takes two lines, both kept above the rule at 800.
    Draw->DrawStringFit(x0 + w / 2, 250, w, kCentreMiddle, GetColumnHeaderText(104));
    Draw->DrawStringFit(x0 + w / 2, 550, w, kCentreMiddle, GetColumnHeaderText(105));
  }
  Draw->HLine(x0, 800, w);
  Draw->SetStandardFont(3);
  DrawTitleText(x0 + dw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(52));

  const int x1 = x0 + dw;
  AddSeparator(x1, 800, TotalHeight);
  if (Japanese == 1) {
    DrawTitleText(x1 + ww / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(57));
  } else {
    // Two captions share the sub-column at three and seven tenths of its width: x1 5000 and ww
    // 1000 give 5300 and 5700.
    Draw->DrawString(Trunc(x1 + ww * 0.9 / 3), 900, kCentreTop, GetColumnHeaderText(59));
    Draw->DrawString(Trunc(x1 + ww * 2.1 / 3), 900, kCentreTop, GetColumnHeaderText(58));
  }
  Draw->SetStandardFont(1);
  PushFontSize(SmallSize());
  Draw->DrawStringFit(x1 + ww / 2, BySize(2700, 3100), ww, kCentreMiddle, GetColumnHeaderText(81));
  Draw->DrawStringFit(x1 + ww / 2, BySize(3000, 3500), ww, kCentreMiddle, GetColumnHeaderText(82));
  // The line between the two texts is inset by 50 at each end, hence the width less 100. Its
  // height must stay between theirs.
  Draw->HLine(x1 + 50, BySize(2850, 3300), ww - 100);
  // Popped before the (m), which is drawn in the normal size.
  PopFontSize();
  Draw->DrawStringFit(x1 + ww / 2, h - 20, ww, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);

  const int x2 = x1 + ww;
  AddSeparator(x2, 800, TotalHeight);
  Draw->DrawString(Trunc(x2 + kw * 0.9 / 3), 900, kCentreTop, GetColumnHeaderText(55));
  Draw->DrawString(Trunc(x2 + kw * 2.1 / 3), 900, kCentreTop, GetColumnHeaderText(65));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x2 + kw / 2, h - 20, kw, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
}

void TDrawOldColumnHeader::DrawPoreProtectionHeader(const TColumnSetting& column,
                                                    const TPoreProtectionColumnSetting& pore) {
  const int x0 = column.x0;
  const int w = column.width;
  const int pw = pore.pore_width;
  const int mw = pore.protection_method_width;
  const int rw = pore.reason_width;
  Draw->SetStandardFont(1);
  if (Japanese == 1) {
    Draw->DrawStringFit(x0 + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(67));
  } else {
    Draw->DrawStringFit(x0 + w / 2, 250, w, kCentreMiddle, GetColumnHeaderText(98));
    Draw->DrawStringFit(x0 + w / 2, 550, w, kCentreMiddle, GetColumnHeaderText(99));
  }
  Draw->HLine(x0, 800, w);
  Draw->SetStandardFont(3);
  DrawTitleText(x0 + pw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(68));
  if (Japanese == 1) {
    Draw->SetStandardFont(1);
    Draw->DrawStringFit(x0 + pw / 2, HeaderHeight - 20, pw, kCentreBottom, u"(mm)"_s);
    Draw->SetStandardFont(3);
  }
  // The three sub-columns follow one another by their own widths, and only the two inner edges get
  // dividers.
  const int x1 = x0 + pw;
  AddSeparator(x1, 800, TotalHeight);
  DrawTitleText(x1 + mw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(71));
  const int x2 = x1 + mw;
  AddSeparator(x2, 800, TotalHeight);
  DrawTitleText(x2 + rw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(74));
}
// --- end blank test, water level by date, wall protection ---
