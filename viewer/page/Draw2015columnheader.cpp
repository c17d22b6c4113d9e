/*
 * Draws the column headers of the 2015 log style on top of the shared framework in
 * TBasicDrawColumnHeaderSub. DrawHeader builds a short-lived object, sets the base font and lets
 * DrawColumns visit the columns; for a visible one, PrepareColumn leaves Title and Unit behind and
 * DrawColumnHeader picks the cell's layout from them and the column type. Cells with sub-columns
 * share one pattern: a heading above a rule at 800, then titles from 900 down, with a running left
 * edge. Lines are drawn only as far as the header's lower edge, and their continuation through the
 * log body is collected in the caller's separator list.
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
// The codes are sums of one horizontal and one vertical bit: 18 is 16 (middle) + 2 (centre), 20 is
// 16 + 4 (right), 34 is 32 (bottom) + 2.
constexpr int kCentreMiddle = 18;
constexpr int kRightMiddle = 20;
constexpr int kCentreBottom = 34;

// Cuts towards zero and doesn't round, so 2.9 becomes 2 and -2.9 becomes -2.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// Two vertical lines side by side over a span: the left and the right third point.
int LeftThird(int x, int w) { return Trunc(x + w * 0.9 / 3); }
// The factors give 30 % and 70 % of the width, not exact thirds: with x = 0 and w = 1000 the two
// lines stand at 300 and 700, equally far from the middle.
int RightThird(int x, int w) { return Trunc(x + w * 2.1 / 3); }

// The bracket of a fraction unit and the bracket with one ideographic space.
QString FractionBracket() { return GetColumnHeaderText(97); }
const QString kSingleBracket = u"(　)"_s;

}  // namespace

void TDraw2015ColumnHeader::DrawHeader(TDrawLog& log, TZrDrawIF& draw,
                                       const TLogViewerSettingData& setting, int headerHeight,
                                       int logLength, const TBoringLogData* doc,
                                       std::vector<TColumnLine>& separators) {
  // The object keeps plain pointers to log, draw, doc and separators, which is enough because it
  // ends with this call. The separators are appended to the caller's list; entries already in it
  // stay.
  TDraw2015ColumnHeader header(&log, &draw, setting, headerHeight, logLength, doc, &separators);
  // Pushed before anything else, so that the size stack has a base entry to which a later
  // PopFontSize can return.
  header.PushFontSize(header.At(8, 10));
  draw.SetStandardFont(3);
  draw.SetFontWidthRatio(100);
  header.Setup();
  header.DrawColumns(setting);
}

TDraw2015ColumnHeader::~TDraw2015ColumnHeader() = default;

// Replaces the base class's values of 3050 and 3550 instead of adding to them; DrawHeader calls it
// before the first cell is drawn.
void TDraw2015ColumnHeader::Setup() { ScaleRowY = At(3200, 3700); }

// DrawColumns calls this right before DrawColumnHeader, which reads Title and Unit. Both are set
// on every call, as otherwise a column without a unit would show that of the column before it.
void TDraw2015ColumnHeader::PrepareColumn(const TColumnSetting& column) {
  const int type = column.column_type;
  Title = Get2015ColumnCaption(type, LogType);
  // A range test on the type codes: a new type numbered between ctScale and ctDepth gets "(m)"
  // without being named here.
  if (type >= ctScale && type <= ctDepth)
    Unit = u"(m)"_s;
  else if (type == ctCoreAquisitionRate1 || type == ctCoreAquisitionRate2)
    Unit = u"(%)"_s;
  else if (type == ctCoreMass)
    Unit = u"(kg)"_s;
  else
    Unit.clear();
}

// --- column cells ---
void TDraw2015ColumnHeader::DrawColumnHeader(const TColumnSetting& column,
                                             const TLogViewerSettingData& setting) {
  const int x = column.x0;
  const int w = column.width;
  const int cx = x + w / 2;
  const int h = HeaderHeight;
  // The limit h only takes effect for output that isn't Japanese, since DrawTitleText ignores it
  // otherwise. The lambda reads Title when it is called, so PrepareColumn must have run for this
  // column.
  const auto title = [&] { DrawTitleText(cx, 100, h, kCentreTop, Title); };

  switch (column.column_type) {
    case ctLog:
      DrawComposedTitle(column, true);
      return;
    case ctLayerName:
      DrawComposedTitle(column, false);
      return;
    case ctCoreAndRqd:
    case ctCoreAndRqd2:
      DrawCoreRqdHeader(column, setting.core_and_rqd);
      return;
    case ctGeologicalAge:
      // Without this setting the cell stays blank, although PrepareColumn has already looked up a
      // caption for it.
      if (setting.geological_age_indipended) title();
      return;
    case ctStrumRockDivision:
      return;
    case ctWaterLevel:
      title();
      if (Japanese == 1) {
        Draw->SetStandardFont(1);
        Draw->DrawStringFit(cx, At(1400, 1700), w, kCentreMiddle, u"(m)"_s);
        Draw->SetStandardFont(3);
      }
      return;
    case ctGraphTests:
      DrawGraphTestsHeader(column, setting.graph_tests);
      return;
    case ctSampling:
      DrawSamplingHeader(column, setting.sampling);
      return;
    case ctDrillingInfo1:
    case ctDrillingInfo2:
      DrawDrillingInfoHeader(column, setting.drilling_info);
      return;
    case ctDatesWaterInfo:
      DrawDatesWaterHeader(column, setting.dates_water);
      return;
    case ctPoreProtection:
      DrawPoreProtectionHeader(column, setting.pore_protection);
      return;
    case ctGroungWaterMethod:
      title();
      DrawMethodRing(cx);
      return;
    default:
      title();
      // The unit sits 20 above the lower edge in font 1. Font 3 is put back afterwards, as it is
      // throughout these cells, because title code relies on it without setting it.
      if (!Unit.isEmpty()) {
        Draw->SetStandardFont(1);
        Draw->DrawStringFit(cx, h - 20, w, kCentreBottom, Unit);
        Draw->SetStandardFont(3);
      }
      return;
  }
}

void TDraw2015ColumnHeader::DrawComposedTitle(const TColumnSetting& column, bool pattern) {
  const int x = column.x0;
  const int w = column.width;
  const int h = HeaderHeight;
  const int xl = LeftThird(x, w);
  const int xr = RightThird(x, w);
  const int xm = Trunc(x + w * 0.5);
  // Language is tested before the log type, so the landslide layout further down applies to
  // Japanese output only. Style 1 puts one centred text in the cell; other styles use two texts at
  // 30 % and 70 % of the width, and pattern adds "(sym.)" to the left one.
  if (Japanese != 1) {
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
    // Only the log column (pattern is true) gets the third text at the foot of the cell; the layer
    // name column has the two lines alone.
    if (pattern) Draw->DrawString(x + w / 2, h - 20, kCentreBottom, GetColumnHeaderText(2));
    return;
  }
  DrawTitleText(x + w / 2, 100, h, kCentreTop, Title);
}

void TDraw2015ColumnHeader::DrawMethodRing(int cx) {
  // Only the first groundwater record decides, whatever the later ones hold. Without a document,
  // without records, or with a method code other than 1 and 2, no ring is drawn.
  if (!Data || Data->DataLists.GroundwaterFlows.empty()) return;
  const int method = Data->DataLists.GroundwaterFlows.front().MethodCode;
  int y = 0;
  if (method == 1)
    y = Japanese == 1 ? At(2290, 2730) : At(2450, 3020);
  else if (method == 2)
    y = Japanese == 1 ? At(2840, 3380) : At(2900, 3570);
  else
    return;
  // The height is a fixed number per language and page size, not measured from the title. If the
  // caption or the font size changes, these numbers have to be adjusted with it.
  Draw->Circle(cx, y, At(150, 190), false);
}
// --- end column cells ---

// --- SPT block ---
void TDraw2015ColumnHeader::DrawSptHeader(const TColumnSetting& column,
                                          const TViewerSptSetting& spt, int& x) {
  // These two types have layouts of their own. Both get x by reference, since the caller goes on
  // with the next block from wherever x stands afterwards.
  if (spt.type == sdtSimple) {
    DrawSptBlockSimple(spt, x);
    return;
  }
  if (spt.type == sdtForceOld) {
    DrawSptBlockNormal(spt, x);
    return;
  }
  // From here on x0 stays at the block's left edge while x moves right by the width of each
  // sub-column shown. The rule under the heading is spt.width long, but x ends at the sum of the
  // single widths, so the two must agree for the next block to begin where the rule ends.
  const int x0 = x;
  const int h = HeaderHeight;
  const int g = spt.graph_width;

  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x0 + spt.width / 2, 400, spt.width, kCentreMiddle, GetColumnHeaderText(19));
  Draw->HLine(x0, 800, spt.width);
  Draw->DrawStringFit(x0 + g / 2, 1800, g, kCentreMiddle, GetColumnHeaderText(24));

  // The look of a plotted N value with its label, above the notes of the line-text mode.
  const double q = g * 0.115;
  // With column.x0 = 0 and g = 4000, q is about 460 and gc is 2000. That puts xa near 2920 and xb
  // near 2160, the point where the right-aligned label ends. All distances except the gap of 300
  // grow with the graph width.
  const int gc = column.x0 + g / 2;
  const int xa = Trunc(gc + 2 * q);
  const double xr = xa - q;
  const int xb = Trunc(xr - 300);
  int y = 3000;
  DrawSptNotes(spt, xb, y, true);
  PushFontSize(At(8, 10));  // stays: the sub-column titles keep this size
  // The label and the legend use the same y, so that they stand side by side.
  Draw->DrawString(xb, y, kRightMiddle, GetColumnHeaderText(33));
  DrawNValueLegend(spt, xa, q, y);

  DrawNValueScale(spt, x0);
  Draw->SetStandardFont(1);
  // Moved only now, because the heading, the legend and the scale above are placed from the
  // graph's left edge.
  x = x0 + g;

  if (spt.show_nvalue) {
    const int n = spt.n_value_width;
    // The line starts at 800, below the heading's rule, so the heading spans all sub-columns
    // without a break. It runs on to TotalHeight, through the log body.
    AddSeparator(x, 800, TotalHeight);
    Draw->DrawString(x + n / 2, 900, kCentreTop, GetColumnHeaderText(35));
    Draw->SetStandardFont(3);
    Draw->DrawString(x + n / 2, h - 400, kCentreBottom, GetColumnHeaderText(36));
    x += n;
  }

  const int d = spt.depth_width;
  AddSeparator(x, 800, TotalHeight);
  Draw->SetStandardFont(3);
  // kNoValueInt stands for "no limit": DrawTitleText then draws the text unfitted in either
  // language.
  DrawTitleText(x + d / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(23));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + d / 2, h - 20, d, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
  x += d;

  if (spt.show_times) {
    const int t = spt.times_width;
    // times_width is the width of one of three equal parts, so the whole group takes three times
    // as much.
    const int tw = 3 * t;
    AddSeparator(x, 800, TotalHeight);
    Draw->SetStandardFont(1);
    if (Japanese == 1) {
      Draw->DrawStringFit(x + tw / 2, 1000, tw, kCentreMiddle, GetColumnHeaderText(27));
      Draw->DrawStringFit(x + tw / 2, 1400, tw, kCentreMiddle, GetColumnHeaderText(28));
    } else {
      Draw->DrawStringFit(x + tw / 2, 950, tw, kCentreMiddle, GetColumnHeaderText(27));
      Draw->DrawStringFit(x + tw / 2, 1200, tw, kCentreMiddle, GetColumnHeaderText(28));
      Draw->DrawStringFit(x + tw / 2, 1450, tw, kCentreMiddle, GetColumnHeaderText(101));
    }
    // Each part shows its start above its end: 0 over 100, 100 over 200, 200 over 300. The 0.5
    // centres the text, so with t = 400 the centres lie 200, 600 and 1000 right of x.
    for (int i = 0; i < 3; ++i) {
      const int xi = Trunc(x + (i + 0.5) * t);
      Draw->DrawStringFit(xi, At(1900, 2400), t, kCentreMiddle, QString::number(i * 100));
      Draw->DrawStringFit(xi, At(3300, 3600), t, kCentreMiddle, QString::number((i + 1) * 100));
    }
    Draw->HLine(x, 1600, tw);
    for (int i = 0; i < 3; ++i) AddSeparator(x + i * t, 1600, TotalHeight);
    Draw->SetStandardFont(3);
    // A second loop because this text needs font 3, while the numbers above use font 1. Its height
    // lies between the two numbers of each part.
    for (int i = 0; i < 3; ++i)
      Draw->DrawStringFit(Trunc(x + (i + 0.5) * t), At(2700, 3000), t, kCentreMiddle,
                          GetColumnHeaderText(38));
    x += tw;
  }

  const int p = spt.total_width;
  AddSeparator(x, 800, TotalHeight);
  // The title starts at 900, so h - 900 is the length left down to the lower edge; a longer limit
  // would let fitted text run out of the header.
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
void TDraw2015ColumnHeader::DrawUnitMark(int cx, int width, const QString& bracket,
                                         const QString& upper, int upperY, const QString& lower,
                                         int lowerY) {
  // The bracket comes first, in the font the caller has set, because the unit itself switches to
  // font 1. A fraction passes upper and lower; a one-line unit leaves lower empty, and an empty
  // bracket is skipped too. Font 3 is set on return, whatever was set before.
  if (!bracket.isEmpty()) Draw->DrawString(cx, HeaderHeight - 20, kCentreBottom, bracket);
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(cx, upperY, width, kCentreMiddle, upper);
  if (!lower.isEmpty()) Draw->DrawStringFit(cx, lowerY, width, kCentreMiddle, lower);
  Draw->SetStandardFont(3);
}

void TDraw2015ColumnHeader::DrawDrillingInfoHeader(const TColumnSetting& column,
                                                   const TDrillingInfoColumnSetting& info) {
  const int x0 = column.x0;
  const int w = column.width;
  const int h = HeaderHeight;
  const int cw = info.column_width;

  Draw->SetStandardFont(1);
  // Only the landslide SPT style in other languages splits the heading into two lines, at 250 and
  // 550 around the usual 400.
  if (Japanese != 1 && LogType == ltSlideSpt2015) {
    Draw->DrawStringFit(x0 + w / 2, 250, w, kCentreMiddle, GetColumnHeaderText(102));
    Draw->DrawStringFit(x0 + w / 2, 550, w, kCentreMiddle, GetColumnHeaderText(103));
  } else {
    Draw->DrawStringFit(x0 + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(51));
  }
  Draw->HLine(x0, 800, w);

  const int limit = h - 900;
  Draw->SetStandardFont(3);

  // An empty denominator carries meaning: MPa and kPa stay on one line, while kN and kgf fill it
  // in and are drawn as fractions further down. An unknown unit code falls back to MPa.
  QString numerator = u"MPa"_s;
  QString denominator;
  switch (info.drilling_unit) {
    case duKPa: numerator = u"kPa"_s; break;
    case duKN: numerator = u"kN"_s; denominator = u"㎡"_s; break;
    case duKgf: numerator = u"kgf"_s; denominator = u"c㎡"_s; break;
    default: break;
  }

  // Names the unit drawn under a title; the marks take effect in Japanese output only.
  enum TMark { mkNone, mkRate, mkDiameter, mkPressure, mkRotation, mkVolume };
  // One row per possible sub-column. SizeBefore changes title and unit, SizeAfter only the unit.
  struct TSubColumn {
    bool Show;
    int Text;
    bool Limited;
    int SizeBefore;  // points pushed before the title, 0 none
    int SizeAfter;   // points pushed after the title, 0 none
    TMark Mark;
  };
  // The order of the rows is the order on the page from left to right, and every shown row takes
  // the same width cw. A new sub-column needs only a row here, plus a mark if its unit is new.
  const TSubColumn subColumns[] = {
      {info.show_date, 53, false, 0, 0, mkNone},
      {info.show_speed, 63, false, 0, 0, mkRate},
      {info.show_pore_size_protection, 66, true, Japanese == 1 ? At(7, 9) : At(6, 8), 0,
       mkDiameter},
      {info.show_tube_and_bit, 78, true, At(7, 9), 0, mkNone},
      {info.show_pressure, 86, true, 0, 0, mkPressure},
      {info.show_rotation, 88, true, 0, 0, mkRotation},
      {info.show_source_pressure, 90, true, 0, 0, mkPressure},
      {info.show_source_volumne, 93, true, At(6, 8), 0, mkVolume},
      {info.show_drai_volume, 95, true, 0, At(6, 8), mkVolume},
  };

  int x = x0;
  bool first = true;
  for (const TSubColumn& sub : subColumns) {
    // Leaves before x moves, so a hidden sub-column leaves no gap.
    if (!sub.Show) continue;
    const int cx = x + cw / 2;
    if (sub.SizeBefore) PushFontSize(sub.SizeBefore);
    DrawTitleText(cx, 900, sub.Limited ? limit : kNoValueInt, kCentreTop,
                  GetColumnHeaderText(sub.Text));
    if (sub.SizeAfter) PushFontSize(sub.SizeAfter);
    if (Japanese == 1) {
      switch (sub.Mark) {
        case mkRate:
          DrawUnitMark(cx, cw, FractionBracket(), u"cm"_s, h - At(900, 1050), u"h"_s,
                       h - At(300, 400));
          break;
        case mkDiameter:
          // The height counts from the top of the header here, while the other units are placed
          // from its lower edge.
          DrawUnitMark(cx, cw, QString(), u"mm"_s, At(1500, 1750));
          break;
        case mkPressure:
          // With kN the smaller size is pushed, "kN" is set over "㎡", and the size is popped
          // again, so a size pushed for the title is back afterwards. With MPa or kPa one text
          // goes into the single bracket.
          if (!denominator.isEmpty()) {
            PushFontSize(At(6, 8));
            DrawUnitMark(cx, cw, FractionBracket(), numerator, h - At(650, 900), denominator,
                         h - At(250, 380));
            PopFontSize();
          } else {
            DrawUnitMark(cx, cw, kSingleBracket, numerator, h - At(350, 400));
          }
          break;
        case mkRotation:
          DrawUnitMark(cx, cw, kSingleBracket, u"rpm"_s, h - At(350, 400));
          break;
        case mkVolume:
          DrawUnitMark(cx, cw, FractionBracket(), u"L"_s, h - At(650, 900), u"min"_s,
                       h - At(250, 380));
          break;
        case mkNone:
          break;
      }
    }
    // The first sub-column shown, whichever it is, gets no line, as its left edge is the edge of
    // the whole column.
    if (!first) AddSeparator(x, 800, TotalHeight);
    first = false;
    x += cw;
    // One pop undoes either push, so a row of the table may fill SizeBefore or SizeAfter, but not
    // both.
    if (sub.SizeBefore || sub.SizeAfter) PopFontSize();
  }
}
// --- end drilling conditions ---

// --- blank test, water level by date, wall protection ---
void TDraw2015ColumnHeader::DrawBlankGraphHeader(const TColumnSetting& column,
                                                 const TViewerBlankSetting& blank, int& x) {
  // x arrives as the block's left edge and leaves moved by depth_width + graph_width. The heading
  // and its rule use blank.width instead, so that has to equal the sum of the two.
  const int h = HeaderHeight;
  const int bw = blank.width;
  const int dw = blank.depth_width;
  const int gw = blank.graph_width;
  BlockSeparator(column, x);
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + bw / 2, 400, bw, kCentreMiddle, GetColumnHeaderText(47));
  Draw->HLine(x, 800, bw);

  Draw->SetStandardFont(3);
  DrawTitleText(x + dw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(48));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + dw / 2, h - 20, dw, kCentreBottom, u"(m)"_s);
  x += dw;
  AddSeparator(x, 800, TotalHeight);

  Draw->DrawStringFit(x + gw / 2, 1200, gw, kCentreMiddle, GetColumnHeaderText(49));
  Draw->DrawStringFit(x + gw / 2, 1600, gw, kCentreMiddle, GetColumnHeaderText(50));
  // The brackets round the space for the test's name and result.
  Draw->MoveTo(x + 300, 1900);
  Draw->LineTo(x + 200, 2000);
  Draw->LineTo(x + 200, h - 200);
  Draw->LineTo(x + 300, h - 100);
  // x is at the right edge before the second bracket is drawn, so the same offsets with a minus
  // sign mirror the left one.
  x += gw;
  Draw->MoveTo(x - 300, 1900);
  Draw->LineTo(x - 200, 2000);
  Draw->LineTo(x - 200, h - 200);
  Draw->LineTo(x - 300, h - 100);
  Draw->SetStandardFont(3);
}

void TDraw2015ColumnHeader::DrawDatesWaterHeader(const TColumnSetting& column,
                                                 const TDatesWaterColumnSetting& dates) {
  const int x0 = column.x0;
  const int w = column.width;
  const int h = HeaderHeight;
  const int dw = dates.date_width;
  const int ww = dates.water_level_width;
  const int kw = dates.casing_width;

  Draw->SetStandardFont(1);
  if (Japanese == 1) {
    Draw->DrawStringFit(x0 + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(80));
  } else {
    Draw->DrawStringFit(x0 + w / 2, 250, w, kCentreMiddle, GetColumnHeaderText(104));
    Draw->DrawStringFit(x0 + w / 2, 550, w, kCentreMiddle, GetColumnHeaderText(105));
  }
  Draw->HLine(x0, 800, w);
  Draw->SetStandardFont(3);

  // Three sub-columns follow: date, water level and casing. x1 and x2 are their inner edges; the
  // outer edges belong to the column and get no separator here.
  DrawTitleText(x0 + dw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(53));
  const int x1 = x0 + dw;
  AddSeparator(x1, 800, TotalHeight);

  if (Japanese == 1) {
    DrawTitleText(x1 + ww / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(57));
  } else {
    Draw->DrawString(LeftThird(x1, ww), 900, kCentreTop, GetColumnHeaderText(59));
    Draw->DrawString(RightThird(x1, ww), 900, kCentreTop, GetColumnHeaderText(58));
  }
  Draw->SetStandardFont(1);
  // The smaller size covers just the two texts and the rule between them, which stays 50 clear of
  // each side. The pop restores the size for "(m)" while font 1 stays in force.
  PushFontSize(At(6, 8));
  Draw->DrawStringFit(x1 + ww / 2, At(2700, 3300), ww, kCentreMiddle, GetColumnHeaderText(81));
  Draw->DrawStringFit(x1 + ww / 2, At(3100, 3800), ww, kCentreMiddle, GetColumnHeaderText(82));
  Draw->HLine(x1 + 50, At(2900, 3500), ww - 100);
  PopFontSize();
  Draw->DrawStringFit(x1 + ww / 2, h - 20, ww, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);

  const int x2 = x1 + ww;
  AddSeparator(x2, 800, TotalHeight);
  Draw->DrawString(LeftThird(x2, kw), 900, kCentreTop, GetColumnHeaderText(55));
  Draw->DrawString(RightThird(x2, kw), 900, kCentreTop, GetColumnHeaderText(65));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x2 + kw / 2, h - 20, kw, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
}

void TDraw2015ColumnHeader::DrawPoreProtectionHeader(const TColumnSetting& column,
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

  DrawTitleText(x0 + pw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(70));
  // Japanese output alone gets the unit at the foot of this cell.
  if (Japanese == 1) {
    Draw->SetStandardFont(1);
    Draw->DrawStringFit(x0 + pw / 2, HeaderHeight - 20, pw, kCentreBottom, u"(mm)"_s);
    Draw->SetStandardFont(3);
  }
  const int x1 = x0 + pw;
  AddSeparator(x1, 800, TotalHeight);
  DrawTitleText(x1 + mw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(73));
  // The three widths add up from the left edge, while the heading's rule is column.width long;
  // they must match for the rule to cover the last sub-column exactly.
  const int x2 = x1 + mw;
  AddSeparator(x2, 800, TotalHeight);
  DrawTitleText(x2 + rw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(77));
}
// --- end blank test, water level by date, wall protection ---
