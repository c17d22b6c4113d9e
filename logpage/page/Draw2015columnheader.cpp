/*
 * Draws the column header band in the 2015 style. DrawHeader builds a drawer that lives for one
 * call and runs the base class's DrawBand, which calls Setup once and then, for each shown column
 * that is no add-on, PrepareColumn followed by DrawColumnHeader. The overrides here choose title
 * numbers, heights and the order of the sub-columns, and lean on the base class for the common
 * cells. Blocks made of several parts take x by reference and move it to their own right edge, so
 * the order of the calls is the order on paper. Rules go through AddSeparator, which draws the
 * band's part at once and queues the rest for the page frame.
 */
#include "Draw2015columnheader.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Columnsetting.h"
#include "Dateswatercolumnsetting.h"
#include "Drawlog.h"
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

// Align codes: horizontal anchor in the low three bits, vertical in the next three.
constexpr int kCentreTop = 10;
constexpr int kCentreMiddle = 18;
constexpr int kRightMiddle = 20;
constexpr int kCentreBottom = 34;

// Cuts toward zero instead of rounding: 1234.9 gives 1234 and -0.5 gives 0.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// Two vertical lines side by side over a span: the left and the right third point.
int LeftThird(int x, int w) { return Trunc(x + w * 0.9 / 3); }
// With x = 1000 and w = 600 the left line stands at 1180 and the right one at 1420, so the pair
// lies evenly about the centre at 1300.
int RightThird(int x, int w) { return Trunc(x + w * 2.1 / 3); }


}  // namespace

void TDraw2015ColumnHeader::DrawHeader(TDrawLog& log, TZrDrawIF& draw,
                                       const TLogViewerSettingData& setting, int headerHeight,
                                       int logLength, const TBoringLogData* doc,
                                       std::vector<TColumnLine>& separators) {
  TDraw2015ColumnHeader header(&log, &draw, setting, headerHeight, logLength, doc, &separators);
  header.DrawBand(setting);
}

TDraw2015ColumnHeader::~TDraw2015ColumnHeader() = default;

// Replaces the base value of 3050 / 3550. DrawCombinedSptScaleRow starts from this height, so it
// has to be set before the first column is drawn, which DrawBand takes care of.
void TDraw2015ColumnHeader::Setup() { ScaleRowY = At(3200, 3700); }

// The shared dispatch reads Title and Unit while it draws the cell. Both are assigned for each
// column, a missing unit as an empty string, so nothing of the column before can show up.
void TDraw2015ColumnHeader::PrepareColumn(const TColumnSetting& column) {
  Title = Get2015ColumnCaption(column.column_type, LogType);
  Unit = PlainColumnUnit(column.column_type);
}

// --- column cells ---
void TDraw2015ColumnHeader::DrawColumnHeader(const TColumnSetting& column,
                                             const TLogViewerSettingData& setting) {
  // The shared dispatch calls back into the overrides of this class for the SPT, drilling,
  // blank-test, dates and protection cells.
  switch (column.column_type) {
    case ctLog: DrawComposedTitle(column, true); break;
    case ctLayerName: DrawComposedTitle(column, false); break;
    default: DrawCommonColumnHeader(column, setting); break;
  }
}

void TDraw2015ColumnHeader::DrawComposedTitle(const TColumnSetting& column, bool pattern) {
  const int x = column.x0;
  const int w = column.width;
  const int h = HeaderHeight;
  const int xl = LeftThird(x, w);
  const int xr = RightThird(x, w);
  const int xm = Trunc(x + w * 0.5);
  if (Japanese != 1) {
    // English style 1 has one title in the middle of the column; the other styles set two lines at
    // the third points, and only there does the pattern column add "(sym.)" to its first line.
    if (GetEnglishStyle() == 1) {
      Draw->DrawStringFit(xm, 100, h, kCentreTop, GetColumnHeaderText(pattern ? 2 : 1));
    } else {
      const QString left = GetColumnHeaderText(0) + (pattern ? u"(sym.)"_s : QString());
      Draw->DrawStringFit(xl, 100, h, kCentreTop, left);
      Draw->DrawStringFit(xr, 100, h, kCentreTop, GetColumnHeaderText(1));
    }
    return;
  }
  if (LogType == ltSlideAll2015 || LogType == ltSlideSpt2015) {
    // Read right to left: "工学的地質区分名" then "／現 場 土 質 名".
    Draw->DrawString(xl, 100, kCentreTop, GetColumnHeaderText(0));
    Draw->DrawString(xr, 100, kCentreTop, GetColumnHeaderText(1));
    if (pattern) Draw->DrawString(x + w / 2, h - 20, kCentreBottom, GetColumnHeaderText(2));
    return;
  }
  DrawTitleText(x + w / 2, 100, h, kCentreTop, Title);
}

// --- end column cells ---

// --- SPT block ---
void TDraw2015ColumnHeader::DrawSptHeader(const TColumnSetting& column,
                                          const TViewerSptSetting& spt, int& x) {
  // The shared blocks move x past themselves just as the code below does, so the caller can place
  // the next block whichever way is taken.
  if (spt.type == sdtSimple) {
    DrawSptBlockSimple(spt, x);
    return;
  }
  if (spt.type == sdtForceOld) {
    DrawSptBlockNormal(spt, x);
    return;
  }
  const int x0 = x;
  const int h = HeaderHeight;
  const int g = spt.graph_width;

  DrawBlockCaption(x0, spt.width, GetColumnHeaderText(19));
  Draw->DrawStringFit(x0 + g / 2, 1800, g, kCentreMiddle, GetColumnHeaderText(24));

  // The look of a plotted N value with its label, above the notes of the line-text mode.
  const double q = g * 0.115;
  const int gc = column.x0 + g / 2;
  const int xa = Trunc(gc + 2 * q);
  const double xr = xa - q;
  const int xb = Trunc(xr - 300);
  int y = 3000;
  // DrawSptNotes moves y up for each note it writes, so the title and the sample line drawn from y
  // afterwards stand above the notes. With no note y stays 3000 and they take the notes' place.
  DrawSptNotes(spt, xb, y, true);
  PushFontSize(At(8, 10));  // stays: the sub-column titles keep this size
  Draw->DrawString(xb, y, kRightMiddle, GetColumnHeaderText(33));
  DrawNValueLegend(spt, xa, q, y);

  DrawNValueScale(spt, x0);
  Draw->SetStandardFont(1);
  x = x0 + g;

  if (spt.show_nvalue) {
    const int n = spt.n_value_width;
    AddSeparator(x, 800, TotalHeight);
    Draw->DrawString(x + n / 2, 900, kCentreTop, GetColumnHeaderText(35));
    Draw->SetStandardFont(3);
    Draw->DrawString(x + n / 2, h - 400, kCentreBottom, GetColumnHeaderText(36));
    x += n;
  }

  const int d = spt.depth_width;
  AddSeparator(x, 800, TotalHeight);
  Draw->SetStandardFont(3);
  DrawTitleText(x + d / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(23));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + d / 2, h - 20, d, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
  x += d;

  // The call moves x by three times times_width itself. With a step of 100 the three sub-columns
  // read 0 to 100, 100 to 200 and 200 to 300.
  if (spt.show_times)
    DrawSptTimesColumns(x, spt.times_width, {27, 28, 101}, 100, At(1900, 2400), At(3300, 3600),
                        At(2700, 3000));

  const int p = spt.total_width;
  AddSeparator(x, 800, TotalHeight);
  // The title starts at 900, so h - 900 is the room down to the band's bottom: 2700 in a band of
  // 3600. DrawTitleText applies this limit only when the output is not Japanese.
  DrawTitleText(x + p / 2, 900, h - 900, kCentreTop, GetColumnHeaderText(32));
  x += p;

  if (spt.show_fifty_times) {
    const int f = spt.fifty_times_width;
    AddSeparator(x, 800, TotalHeight);
    DrawTitleText(x + f / 2, 900, h - 900, kCentreTop, GetColumnHeaderText(30));
    if (Japanese == 1) {
      // Into the gap at the head of "　 回  の 貫入量"; fitted to the depth width.
      Draw->SetStandardFont(1);
      Draw->DrawStringFit(x + f / 2, 920, d, kCentreTop, u"50"_s);
      Draw->SetStandardFont(3);
    }
    x += f;
  }

  if (spt.show_free_times) {
    const int s = spt.free_times_width;
    AddSeparator(x, 800, TotalHeight);
    DrawTitleText(x + s / 2, 900, h - 900, kCentreTop, GetColumnHeaderText(31));
    x += s;
  }
}
// --- end SPT block ---

// --- drilling conditions ---
void TDraw2015ColumnHeader::DrawDrillingInfoHeader(const TColumnSetting& column,
                                                   const TDrillingInfoColumnSetting& info) {
  const int x0 = column.x0;
  const int w = column.width;

  Draw->SetStandardFont(1);
  // This one case has a caption of two lines, at 250 and 550, on either side of the 400 at which
  // the single caption stands; both fit above the rule at 800.
  if (Japanese != 1 && LogType == ltSlideSpt2015) {
    Draw->DrawStringFit(x0 + w / 2, 250, w, kCentreMiddle, GetColumnHeaderText(102));
    Draw->DrawStringFit(x0 + w / 2, 550, w, kCentreMiddle, GetColumnHeaderText(103));
  } else {
    Draw->DrawStringFit(x0 + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(51));
  }
  Draw->HLine(x0, 800, w);
  Draw->SetStandardFont(3);

  const int small = At(6, 8);
  // The order here is the order on paper. A hidden entry takes no width: with only speed and
  // rotation shown, rotation starts one column_width right of x0. A size of 0 means that the entry
  // pushes no font size of its own.
  const std::vector<TDrillingSubColumn> subColumns = {
      {info.show_date, 53, 900, false, 0, 0, dmNone},
      {info.show_speed, 63, 900, false, 0, 0, dmRate},
      {info.show_pore_size_protection, 66, 900, true, Japanese == 1 ? At(7, 9) : small, 0,
       dmDiameter},
      {info.show_tube_and_bit, 78, 900, true, At(7, 9), 0, dmNone},
      {info.show_pressure, 86, 900, true, 0, 0, dmPressure},
      {info.show_rotation, 88, 900, true, 0, 0, dmRotation},
      {info.show_source_pressure, 90, 900, true, 0, 0, dmPressure},
      {info.show_source_volumne, 93, 900, true, small, 0, dmVolume},
      {info.show_drai_volume, 95, 900, true, 0, small, dmVolume},
  };
  DrawDrillingSubColumns(subColumns, x0, info.column_width, info.drilling_unit,
                         {u"h"_s, u"min"_s, false});
}
// --- end drilling conditions ---

// --- blank test, water level by date, wall protection ---
void TDraw2015ColumnHeader::DrawBlankGraphHeader(const TColumnSetting& column,
                                                 const TViewerBlankSetting& blank, int& x) {
  const int h = HeaderHeight;
  const int bw = blank.width;
  const int dw = blank.depth_width;
  const int gw = blank.graph_width;
  // Draws a rule only when another block stands to the left in the same column; the column's own
  // left edge belongs to the frame.
  BlockSeparator(column, x);
  DrawBlockCaption(x, bw, GetColumnHeaderText(47));

  Draw->SetStandardFont(3);
  DrawTitleText(x + dw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(48));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + dw / 2, h - 20, dw, kCentreBottom, u"(m)"_s);
  x += dw;
  AddSeparator(x, 800, TotalHeight);

  Draw->DrawStringFit(x + gw / 2, 1200, gw, kCentreMiddle, GetColumnHeaderText(49));
  Draw->DrawStringFit(x + gw / 2, 1600, gw, kCentreMiddle, GetColumnHeaderText(50));
  DrawBlankBrackets(x, gw);
  x += gw;
  // Back to the title font, since the caption and the units left font 1 and a second blank-test
  // block may follow.
  Draw->SetStandardFont(3);
}

void TDraw2015ColumnHeader::DrawDatesWaterHeader(const TColumnSetting& column,
                                                 const TDatesWaterColumnSetting& dates) {
  // The three heights are the upper text, the lower text and the rule between them: 2700, 3100 and
  // 2900 on the small page. Move them together, or the rule runs through a text.
  DrawDatesWaterCells(column, dates, 53, At(2700, 3300), At(3100, 3800), At(2900, 3500));
}

void TDraw2015ColumnHeader::DrawPoreProtectionHeader(const TColumnSetting& column,
                                                     const TPoreProtectionColumnSetting& pore) {
  DrawPoreProtectionCells(column, pore, 70, 73, 77);
}
// --- end blank test, water level by date, wall protection ---
