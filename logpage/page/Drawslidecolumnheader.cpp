/*
 * Draws the header band of the landslide log, one column at a time. DrawHeader sets up an object
 * for one call and runs the inherited DrawBand; PrepareColumn stores a column's title and unit,
 * and DrawColumnHeader picks the layout by column type, passing the divided columns to helpers of
 * their own. The helpers draw sub-column lines in the band and add their continuation through the
 * log to the shared Separators list. Font sizes go through a push and pop stack that each helper
 * must leave as it found it.
 */
#include "Drawslidecolumnheader.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Dateswatercolumnsetting.h"
#include "Drawintervalcolumns.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Poreprotectioncolumnsetting.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCentreTop = 10;
constexpr int kCentreMiddle = 18;
constexpr int kCentreBottom = 34;

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// The left and right lines of a two-line vertical title over a column (x0, w).
int LeftLine(int x0, int w) { return Trunc(w * 0.9 / 3 + x0); }
// The lines stand at 0.3 and 0.7 of the width: for x0 = 1000 and w = 600 at 1180 and 1420.
int RightLine(int x0, int w) { return Trunc(w * 2.1 / 3 + x0); }

}  // namespace

void TDrawSlideColumnHeader::DrawHeader(TDrawLog* log, TZrDrawIF* draw,
                                        const TLogViewerSettingData& setting, int headerHeight,
                                        int logLength, const TBoringLogData* doc,
                                        std::vector<TColumnLine>* separators) {
  TDrawSlideColumnHeader header(log, draw, setting, headerHeight, logLength, doc, separators);
  header.DrawBand(setting);
}

TDrawSlideColumnHeader::~TDrawSlideColumnHeader() = default;

// Has to run for a column before DrawColumnHeader, which reads Title and Unit; otherwise the
// values of the column before would be printed.
void TDrawSlideColumnHeader::PrepareColumn(const TColumnSetting& column) {
  Title = GetSlideColumnCaption(column.column_type);
  Unit = PlainColumnUnit(column.column_type);
}

// With HeaderHeight 3500 and y0 1000 the band line is 2500 long and the stored line starts at
// 3600. Without a log length or a list to fill, only the band part is made.
void TDrawSlideColumnHeader::AddSlideSeparator(int x, int y0) {
  Draw->VLine(x, y0, HeaderHeight - y0);
  if (LogLength > 0 && Separators)
    Separators->push_back(TColumnLine{x, HeaderHeight + 100, LogLength});
}

void TDrawSlideColumnHeader::DrawColumnHeader(const TColumnSetting& column,
                                              const TLogViewerSettingData& setting) {
  const int x0 = column.x0;
  const int w = column.width;
  const int cx = x0 + w / 2;
  const int h = HeaderHeight;
  // The plain cases select no font and draw with the current one. The helpers that switch to font
  // 1 therefore go back to font 3 before they return.
  switch (column.column_type) {
    case ctScale:
      DrawTitleText(cx, 100, h - 700, kCentreTop, Title);
      DrawBottomUnit(cx, w, Unit);
      break;
    case ctLayerName:
      if (Japanese == 1) {
        Draw->DrawString(cx, 700, kCentreTop, Title);
      } else {
        // Split at the first "-": the part after it on the left line (read second), the part
        // before it on the right one.
        const QString text = GetSlideColumnCaption(ctLayerName);
        // Adding 1 makes p the start of the second part and turns "not found" into 0. "AB-CD"
        // gives p = 3, so "CD" goes left and "AB" right; without a "-" the whole text goes left
        // and the right line stays empty.
        const int p = text.indexOf(u'-') + 1;
        Draw->DrawStringFit(LeftLine(x0, w), 700, h - 700, kCentreTop, text.mid(p));
        Draw->DrawStringFit(RightLine(x0, w), 700, h - 700, kCentreTop,
                            p > 0 ? text.left(p - 1) : QString());
      }
      break;
    case ctCoreAquisitionRate1:
    case ctCoreAquisitionRate2:
      Draw->DrawString(LeftLine(x0, w), 700, kCentreTop, GetColumnHeaderText(83));
      Draw->DrawString(RightLine(x0, w), 700, kCentreTop, GetColumnHeaderText(84));
      DrawBottomUnit(cx, w, Unit);
      break;
    // These two columns get no title or unit from this method.
    case ctGeologicalAge:
    case ctStrumRockDivision: break;
    case ctSimpleSpt: DrawSimpleSptHeader(column); break;
    case ctSourceVolume:
    case ctDrainVolume:
      DrawTitleText(cx, 700, h - 700, kCentreTop,
                    GetColumnHeaderText(column.column_type == ctSourceVolume ? 92 : 96));
      // The unit is written in the Japanese form only.
      if (Japanese == 1) DrawBottomUnit(cx, w, GetColumnHeaderText(62));
      break;
    case ctDatesWaterInfo: DrawDatesWaterHeader(column, setting.dates_water); break;
    case ctPoreProtection: DrawPoreProtectionHeader(column, setting.pore_protection); break;
    case ctGroungWaterMethod: DrawMethodHeader(column); break;
    // These titles start high in the band and pass kNoValueInt where the others give the height
    // left below the title; no unit follows.
    case ctProtectionTube:
    case ctMesuringEquipment:
    case ctRemark: DrawTitleText(cx, 100, kNoValueInt, kCentreTop, Title); break;
    default:
      DrawTitleText(cx, 700, h - 700, kCentreTop, Title);
      DrawBottomUnit(cx, w, Unit);
      break;
  }
}

void TDrawSlideColumnHeader::DrawMethodHeader(const TColumnSetting& column) {
  const int x0 = column.x0;
  const int w = column.width;
  const int h = HeaderHeight;
  PushFontSize(BySize(6, 8));
  Draw->DrawStringFit(LeftLine(x0, w), 600, h - 600, kCentreTop, GetColumnHeaderText(11));
  Draw->DrawStringFit(RightLine(x0, w), 600, h - 600, kCentreTop, GetColumnHeaderText(9));
  // Popped before the early returns below, so the size stack is level on each way out.
  PopFontSize();
  // Only the first groundwater flow record decides the ring. Without records, or with a method
  // other than 1 or 2, the two text lines stand alone.
  if (!Data || Data->DataLists.GroundwaterFlows.empty()) return;
  const int method = Data->DataLists.GroundwaterFlows.front().MethodCode;
  if (method != 1 && method != 2) return;
  int y = 0;
  // The heights follow the text lines, whose length differs with the language and the page size; a
  // change to the texts, their start at 600 or the font size calls for new values here.
  if (Japanese == 1)
    y = method == 1 ? BySize(1200, 1420) : BySize(1600, 1950);
  else
    y = method == 1 ? 1650 : BySize(2080, 2100);
  // On the left line, round the method's character.
  if (Page210())
    Draw->Circle(Trunc(x0 + w * 0.9 / 3 + 30), y, 150, false);
  else
    Draw->Circle(LeftLine(x0, w), y, 180, false);
}

void TDrawSlideColumnHeader::DrawSimpleSptHeader(const TColumnSetting& column) {
  const int x0 = column.x0;
  const int w = column.width;
  const int cx = x0 + w / 2;
  const int h = HeaderHeight;
  Draw->SetStandardFont(1);
  PushFontSize(BySize(7, 9));
  Draw->DrawStringFit(cx, 750, w, kCentreMiddle, GetColumnHeaderText(20));
  Draw->DrawStringFit(cx, 1200, w, kCentreMiddle, GetColumnHeaderText(21));
  Draw->HLine(x0, 1500, w);
  // Popped here so that the two sub-column titles below use the size that was in force before the
  // call.
  PopFontSize();
  Draw->SetStandardFont(3);
  // For w = 1500 the range takes 900, the separator stands at x0 + 900 and the N title is centred
  // at x0 + 1200. The column has to be wider than 600 for the range to have any width.
  const int r = w - 600;  // the range; the N value takes the last 6 mm
  DrawTitleText(x0 + r / 2, 1600, kNoValueInt, kCentreTop, GetColumnHeaderText(37));
  AddSlideSeparator(x0 + r, 1500);
  DrawTitleText(x0 + r + 300, 1600, h - 1600, kCentreTop, GetColumnHeaderText(34));
}

void TDrawSlideColumnHeader::DrawDatesWaterHeader(const TColumnSetting& column,
                                                  const TDatesWaterColumnSetting& dates) {
  const int x0 = column.x0;
  // The sub-columns for date, water level and casing follow one another from x0 with the widths of
  // the setting; they fill the column when these add up to w.
  const int w = column.width;
  const int cx = x0 + w / 2;
  const int dw = dates.date_width;
  const int ww = dates.water_level_width;
  const int kw = dates.casing_width;
  const int h = HeaderHeight;
  Draw->SetStandardFont(1);
  PushFontSize(BySize(6, 8));
  Draw->DrawStringFit(cx, 750, w, kCentreMiddle, GetColumnHeaderText(80));
  Draw->HLine(x0, 1000, w);
  Draw->SetStandardFont(3);
  DrawTitleText(x0 + dw / 2, 1100, kNoValueInt, kCentreTop, GetColumnHeaderText(54));

  const int x1 = x0 + dw;
  AddSlideSeparator(x1, 1000);
  // This size stays under the next two pushes, and both "(m)" texts are written with it after
  // those are popped. The four pushes of this method match its four pops, so a new one needs its
  // partner.
  PushFontSize(BySize(6, 8));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x1 + ww / 2, 1200, ww, kCentreMiddle, GetColumnHeaderText(58));
  Draw->DrawStringFit(x1 + ww / 2, 1500, ww, kCentreMiddle, GetColumnHeaderText(59));
  PushFontSize(BySize(4, 6));
  Draw->DrawStringFit(x1 + ww / 2, 1800, ww, kCentreMiddle, GetColumnHeaderText(81));
  Draw->DrawStringFit(x1 + ww / 2, 2100, ww, kCentreMiddle, GetColumnHeaderText(82));
  // A rule between the texts at 1800 and 2100, kept 50 clear of the sub-column's edges on either
  // side.
  Draw->HLine(x1 + 50, 1950, ww - 100);
  PopFontSize();
  Draw->DrawStringFit(x1 + ww / 2, h - 20, ww, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);

  PushFontSize(BySize(5, 7));
  const int x2 = x1 + ww;
  AddSlideSeparator(x2, 1000);
  Draw->DrawString(LeftLine(x2, kw), 1050, kCentreTop, GetColumnHeaderText(56));
  Draw->DrawString(RightLine(x2, kw), 1050, kCentreTop, GetColumnHeaderText(65));
  PopFontSize();
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x2 + kw / 2, h - 20, kw, kCentreBottom, u"(m)  "_s);
  PopFontSize();
  PopFontSize();
  Draw->SetStandardFont(3);
}

void TDrawSlideColumnHeader::DrawPoreProtectionHeader(const TColumnSetting& column,
                                                      const TPoreProtectionColumnSetting& pore) {
  const int x0 = column.x0;
  const int w = column.width;
  const int cx = x0 + w / 2;
  // The three widths are derived from the column's width by a shared function, and the separators
  // below follow from them: the first at x0 + pw, the second mw further right.
  const std::array<int, 3> sub = ProtectionSubWidths(pore, column.width);
  const int pw = sub[0], mw = sub[1], rw = sub[2];
  const int h = HeaderHeight;
  Draw->SetStandardFont(1);
  PushFontSize(BySize(7, 9));
  Draw->DrawStringFit(cx, 750, w, kCentreMiddle, GetColumnHeaderText(67));
  Draw->HLine(x0, 1000, w);
  Draw->SetStandardFont(3);
  // The size pushed above holds for the titles of all three sub-columns and is popped only at the
  // end.
  DrawTitleText(x0 + pw / 2, 1100, h - 1100, kCentreTop, GetColumnHeaderText(69));
  if (Japanese == 1) {
    Draw->SetStandardFont(1);
    Draw->DrawStringFit(x0 + pw / 2, h - 20, pw, kCentreBottom, u"(mm)"_s);
    Draw->SetStandardFont(3);
  }
  const int x1 = x0 + pw;
  AddSlideSeparator(x1, 1000);
  DrawTitleText(x1 + mw / 2, 1100, kNoValueInt, kCentreTop, GetColumnHeaderText(72));
  const int x2 = x1 + mw;
  AddSlideSeparator(x2, 1000);
  // The Japanese title of the last sub-column is two horizontal lines and needs font 1; the other
  // form is a single title drawn with font 3, already selected.
  if (Japanese == 1) {
    Draw->SetStandardFont(1);
    Draw->DrawStringFit(x2 + rw / 2, 1300, rw, kCentreMiddle, GetColumnHeaderText(75));
    Draw->DrawStringFit(x2 + rw / 2, 1700, rw, kCentreMiddle, GetColumnHeaderText(76));
  } else {
    DrawTitleText(x2 + rw / 2, 1100, kNoValueInt, kCentreTop, GetColumnHeaderText(74));
  }
  PopFontSize();
  Draw->SetStandardFont(3);
}
