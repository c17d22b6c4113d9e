/*
 * Draws the title band above the columns of a log and holds the parts that the header styles
 * share. DrawColumnHeaderOfStyle picks a style class by log type; DrawBand then prepares the
 * fonts, calls Setup and walks the shown columns, and DrawCommonColumnHeader sends each column
 * type to the method that draws its cell. Blocks in one column pass x along by reference, each
 * leaving it at its right edge. The methods share the facade's font, colour and line width and a
 * stack of font sizes, so a change must be undone before the next part relies on it. AddSeparator
 * splits the rules between this band and the page frame drawn later.
 */
#include "Drawcolumnheader.h"
#include "Drawaddoncolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Dateswatercolumnsetting.h"
#include "Drawintervalcolumns.h"
#include "Draw2015columnheader.h"
#include "Drawlog.h"
#include "Drawoldcolumnheader.h"
#include "Drawslidecolumnheader.h"
#include "Drawutils.h"
#include "Drillinginfocolumnsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Poreprotectioncolumnsetting.h"
#include "Viewercorerqdsetting.h"
#include "Viewerlugeonsetting.h"
#include "Viewersptsetting.h"
#include "Varennumutil.h"
#include "ZrDrawGDI.h"
#include "ZrDrawIF.h"
#include "ZrTextFace.h"

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Align codes: horizontal anchor in the low three bits, vertical in the next three.
constexpr int kCentreTop = 10;
constexpr int kLeftMiddle = 17;
constexpr int kCentreMiddle = 18;
constexpr int kLeftBottom = 33;
constexpr int kRightMiddle = 20;
constexpr int kCentreBottom = 34;
constexpr int kRightBottom = 36;

constexpr int kGrey = 0x808080;
// Blue sits in the high byte of these colour values, so 0xff0000 is blue; a value written in
// red-green-blue order would come out with red and blue swapped.
constexpr int kBlue = 0xff0000;
constexpr int kWhite = 0xffffff;

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// A value with the given number of decimals, "0.000"-style, independent of the locale.
QString Decimals(double v, int digits) { return QString::number(v, 'f', digits); }

// Cuts the decimals without rounding, so 2.9 gives "2".
QString IntegerPart(double v) { return QString::number(static_cast<std::int64_t>(std::trunc(v))); }

// The P- and S-wave rows of a PS legend: each shown wave's caption at x + 500 and a sample line
// in its colour, the second row at secondY when both are shown; the line colour back to black.
void DrawWaveLegend(TZrDrawIF& draw, int japanese, const TViewerPsSetting& ps, int x, int w, int firstY,
                    int secondY) {
  // The caption starts at 500, so it has 500 units before the sample line in Japanese and 1000
  // otherwise.
  const int sample = japanese == 1 ? 1000 : 1500;
  int y = firstY;
  if (ps.show_p_wave) {
    draw.DrawStringFit(x + 500, y, w - 1000, kLeftMiddle, GetColumnHeaderText(7));
    draw.SetLineColor(ps.p_color);
    draw.HLine(x + sample, y, 500);
    // Only a drawn P row moves the next one down, so an S wave shown alone takes the first row.
    y = secondY;
  }
  if (ps.show_s_wave) {
    draw.DrawStringFit(x + 500, y, w - 1000, kLeftMiddle, GetColumnHeaderText(8));
    draw.SetLineColor(ps.s_color);
    draw.HLine(x + sample, y, 500);
  }
  draw.SetLineColor(0);
}


}  // namespace

// The 100 is also the gap DrawColumnFrame leaves between the band and the log box of ltSlideOld;
// the two have to change together.
int ColumnHeaderGap(int logType) { return logType == ltSlideOld ? 100 : 500; }

// The cells mix fixed heights with distances from this value: a legend starts at 3000, while the
// N-value scale stands 10 above the bottom. Changing a height here therefore moves only the second
// kind, and a lower band can bring the two into each other.
int ColumnHeaderHeight(int logType, int pageWidth) {
  const bool small = pageWidth == 1;
  switch (logType) {
    case ltRockOldJacic:
    case ltSoilOldJacic: return small ? 3400 : 4000;
    case ltSlideOld: return 2500;
    default: return small ? 3600 : 4400;
  }
}

// The setting, the facade, HeaderHeight and LogBottomY of the log must be set before this call,
// because the styles place everything from them. The styles add their segments to separators,
// which then go to DrawColumnFrame.
void DrawColumnHeaderOfStyle(TDrawLog& log, const TBoringLogData* doc,
                             std::vector<TColumnLine>& separators) {
  switch (log.Setting->log_type) {
    case ltSlideOld:      // the landslide style's DrawHeader
      TDrawSlideColumnHeader::DrawHeader(&log, log.Facade.get(), *log.Setting, log.HeaderHeight,
                                         log.LogBottomY, doc, &separators);
      break;
    case ltRockOldJacic:  // the old styles' DrawHeader
    case ltSoilOldJacic:
      TDrawOldColumnHeader::DrawHeader(&log, log.Facade.get(), *log.Setting, log.HeaderHeight,
                                       log.LogBottomY, doc, &separators);
      break;
    default:              // the 2015 style's DrawHeader
      TDraw2015ColumnHeader::DrawHeader(log, *log.Facade, *log.Setting, log.HeaderHeight,
                                        log.LogBottomY, doc, separators);
      break;
  }
}

// Anything but olJapanese gives Japanese = 0 and so takes the other language's branches.
// TotalHeight is where rules through the whole log end: a band of 3600 over a log of 20000 gives
// 23600. It is computed from the parameters, not from the members, so the order of the members
// does not matter.
TBasicDrawColumnHeaderSub::TBasicDrawColumnHeaderSub(TDrawLog* log, TZrDrawIF* draw,
                                                     const TLogViewerSettingData& setting,
                                                     int headerHeight, int logLength,
                                                     const TBoringLogData* doc,
                                                     std::vector<TColumnLine>* separators)
    : DrawLog(log),
      Draw(draw),
      LogType(setting.log_type),
      Japanese(setting.output_lang == olJapanese ? 1 : 0),
      PageWidthType(setting.page_width),
      HeaderHeight(headerHeight),
      LogLength(logLength),
      TotalHeight(headerHeight + logLength),
      Data(doc),
      Separators(separators) {}

TBasicDrawColumnHeaderSub::~TBasicDrawColumnHeaderSub() = default;

// The height of the N-value legend in the combined SPT blocks. A style with another layout
// overrides this and is asked before any column is drawn.
void TBasicDrawColumnHeaderSub::Setup() { ScaleRowY = Page210() ? 3050 : 3550; }

// --- framework ---
void TBasicDrawColumnHeaderSub::DrawBand(const TLogViewerSettingData& setting) {
  PushFontSize(Page210() ? 8 : 10);
  Draw->SetStandardFont(3);
  Draw->SetFontWidthRatio(100);
  Setup();
  DrawColumns(setting);
}

void TBasicDrawColumnHeaderSub::DrawColumns(const TLogViewerSettingData& setting) {
  for (std::size_t i = 0; i < setting.columns.size(); ++i) {
    const TColumnSetting& column = setting.columns[i];
    // The font state is set afresh for each column, so a cell may end with sizes still pushed.
    // These base sizes are not popped, so the stack is never empty when a cell starts and its last
    // entry is the size in force, which the blank-finding code relies on.
    PushFontSize(Page210() ? 8 : 10);
    Draw->SetStandardFont(3);
    Draw->SetFontWidthRatio(100);
    if (!column.show) continue;
    // An add-on column's cell is its add-on's.
    if (column.column_type == -1) {
      // The index counts hidden columns as well, so it points into setting.columns and not into
      // the columns on paper.
      if (DrawLog) DrawAddonColumnHeader(*DrawLog, static_cast<int>(i), Data);
      continue;
    }
    PrepareColumn(column);
    DrawColumnHeader(column, setting);
  }
}

// The blocks of one column are set side by side: x starts at the column's left edge and each call
// moves it on. A combined block stands for two tests at once and takes the place of both; when
// both combine flags are set, the Lugeon one wins. The test that is not part of the pair follows
// as a block of its own, if shown.
void TBasicDrawColumnHeaderSub::DrawGraphTestsHeader(const TColumnSetting& column,
                                                     const TGraphTestsSetting& tests) {
  int x = column.x0;
  if (tests.combine_spt_lugeon) {
    DrawSptLugeonHeader(column, tests.spt, tests.lugeon, x);
    if (tests.ps.show) DrawPsHeader(column, tests.ps, x);
  } else if (tests.combine_spt_ps) {
    DrawSptPsHeader(column, tests.spt, tests.ps, x);
    if (tests.lugeon.show) DrawLugeonHeader(column, tests.lugeon, x);
  } else {
    if (tests.spt.show) DrawSptHeader(column, tests.spt, x);
    if (tests.lugeon.show) DrawLugeonHeader(column, tests.lugeon, x);
    if (tests.ps.show) DrawPsHeader(column, tests.ps, x);
  }
  if (tests.groundwater.show) DrawGroundwaterHeader(column, tests.groundwater, x);
  if (tests.blank1.show) DrawBlankGraphHeader(column, tests.blank1, x);
  if (tests.blank2.show) DrawBlankGraphHeader(column, tests.blank2, x);
}

// The facade is not asked for its size anywhere here, so the stack is the only record of it; a
// size set directly on the facade would be lost at the next pop.
void TBasicDrawColumnHeaderSub::PushFontSize(int points) {
  Draw->SetFontSizePt(points);
  FontSizes.append(points);
}

// Sets the size below the top and drops the top: with 8 and 6 on the stack the facade goes back to
// 8. With a single entry there is nothing to go back to, so the facade keeps its size and the
// stack becomes empty.
void TBasicDrawColumnHeaderSub::PopFontSize() {
  if (FontSizes.isEmpty()) return;
  if (FontSizes.size() >= 2) Draw->SetFontSizePt(FontSizes[FontSizes.size() - 2]);
  FontSizes.removeLast();
}

// kNoValueInt stands for no limit. A Japanese title is drawn at its natural length even when a
// limit is given, so only the other language's titles are fitted to maxLength.
void TBasicDrawColumnHeaderSub::DrawTitleText(int x, int y, int maxLength, int align,
                                              const QString& text) {
  if (maxLength == kNoValueInt || Japanese == 1)
    Draw->DrawString(x, y, align, text);
  else
    Draw->DrawStringFit(x, y, maxLength, align, text);
}

// Splits a rule at the band's bottom. With a band of 3600, top 800 and bottom 23600, the part from
// 800 to 3600 is drawn now and a segment of 20000 from 3600 is queued. A bottom equal to the
// band's height queues nothing, and a top at or below the band's bottom queues the whole rule.
// Both heights are measured from the top of the band.
void TBasicDrawColumnHeaderSub::AddSeparator(int x, int top, int bottom) {
  int start = top;
  if (HeaderHeight > top) {
    Draw->VLine(x, top, HeaderHeight - top);
    start = HeaderHeight;
  }
  const int length = bottom - start;
  if (length > 0 && Separators) Separators->push_back(TColumnLine{x, start, length});
}

QString TBasicDrawColumnHeaderSub::PlainColumnUnit(int columnType) {
  // Relies on the numeric order of the column types: each type numbered from ctScale to ctDepth
  // gets "(m)", so a new type put between them would get it too.
  if (columnType >= ctScale && columnType <= ctDepth) return u"(m)"_s;
  if (columnType == ctCoreAquisitionRate1 || columnType == ctCoreAquisitionRate2) return u"(%)"_s;
  if (columnType == ctCoreMass) return u"(kg)"_s;
  return QString();
}

// The first block starts at the column's left edge, where the frame draws the rule; only the
// blocks after it need one of their own.
void TBasicDrawColumnHeaderSub::BlockSeparator(const TColumnSetting& column, int x) {
  if (x != column.x0) AddSeparator(x, 0, TotalHeight);
}
// --- end framework ---


// --- core recovery, RQD and sampling ---
void TBasicDrawColumnHeaderSub::DrawCoreRqdHeader(const TColumnSetting& column,
                                                  const TViewerCoreRqdSetting& core) {
  const int w = column.width;
  const int x0 = column.x0;
  const int cx = x0 + w / 2;
  // An eighth of the width is the unit of the legend rows. For w = 2000, q is 250: the sample line
  // runs from x0 + 500 to x0 + 1000 with its mark at x0 + 750, and the unit starts at x0 + 1100.
  const double q = w * 0.125;
  const int xa = Trunc(cx - q);
  const int lineX = Trunc(xa - q);
  const int lineLength = Trunc(2 * q);
  const int textX = Trunc(xa + q + 100);

  Draw->SetStandardFont(1);
  // y is the caption height of the next row, and a hidden row takes no room. With all three shown
  // the captions stand at 600, 1600 and 2600; with RQD alone its caption stands at 600.
  int y = 600;
  if (core.show_core_aquisition) {
    Draw->DrawStringFit(cx, 600, w, kCentreMiddle, GetColumnHeaderText(3));
    Draw->SetLineColor(core.core_aquisition_color);
    Draw->HLine(lineX, 1100, lineLength);
    Draw->MoveTo(xa - 50, 1050);
    Draw->LineTo(xa + 50, 1150);
    Draw->MoveTo(xa + 50, 1050);
    Draw->LineTo(xa - 50, 1150);
    Draw->DrawString(textX, 1100, kLeftMiddle, u"(%)"_s);
    y = 1600;
  }
  if (core.show_max_core_length) {
    Draw->DrawStringFit(cx, y, w, kCentreMiddle, GetColumnHeaderText(4));
    if (Japanese != 1) Draw->DrawStringFit(cx, y + 250, w, kCentreMiddle, GetColumnHeaderText(5));
    Draw->SetLineColor(core.max_core_length_color);
    Draw->HLine(lineX, y + 500, lineLength);
    Draw->Circle(xa, y + 500, 50, false);
    Draw->DrawString(textX, y + 500, kLeftMiddle, u"cm"_s);
    y += 1000;
  }
  if (core.show_rqd) {
    Draw->DrawStringFit(cx, y, w, kCentreMiddle, u"R Q D"_s);
    Draw->SetLineColor(core.rqd_color);
    // The RQD sample is told from the others by its thicker line, so the width goes back to 1
    // right after it.
    Draw->SetLineWidth(2);
    Draw->HLine(lineX, y + 500, lineLength);
    Draw->SetLineWidth(1);
    Draw->DrawString(textX, y + 500, kLeftMiddle, u"[%]"_s);
  }

  Draw->SetStandardFont(3);
  Draw->SetLineColor(0);
  Draw->SetStandardFont(2);
  PushFontSize(Page210() ? 6 : 8);
  Draw->SetFontWidthRatio(75);
  QList<int> labels;
  // The scale labels thin out with the width: 20, 40, 60 and 80 from 1500 on, only 50 from 800 on,
  // and none below that. The ends 0 and 100 are drawn in each case.
  if (w >= 1500)
    labels = {2, 4, 6, 8};
  else if (w >= 800)
    labels = {5};
  for (int i : labels)
    Draw->DrawString(Trunc(x0 + i * w / 10.0), HeaderHeight, kCentreBottom,
                     QString::number(i * 10));
  Draw->DrawString(x0, HeaderHeight, kLeftBottom, u"0"_s);
  // The end labels are anchored to the inside of the column's edges, and "100" is set narrower
  // than the rest because it has the most digits and grows toward its neighbour.
  Draw->SetFontWidthRatio(50);
  Draw->DrawString(x0 + w, HeaderHeight, kRightBottom, u"100"_s);
  Draw->SetFontWidthRatio(100);
  PopFontSize();
  Draw->SetStandardFont(3);
}

// Three sub-columns from left to right: depth, sample number and method. Rules are added after the
// first two only, as the right edge of the third is the right edge of the column.
void TBasicDrawColumnHeaderSub::DrawSamplingHeader(const TColumnSetting& column,
                                                   const TSamplingColumnSetting& sampling) {
  const int x0 = column.x0;
  const int w = column.width;
  const int d = sampling.depth_width;
  const int n = sampling.sample_no_width;
  const int m = sampling.sampleing_method_width;
  DrawBlockCaption(x0, w, GetColumnHeaderText(15));
  Draw->DrawStringFit(x0 + d / 2, HeaderHeight - 20, d, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
  DrawTitleText(x0 + d / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(16));
  AddSeparator(x0 + d, 800, TotalHeight);
  DrawTitleText(x0 + d + n / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(17));
  AddSeparator(x0 + d + n, 800, TotalHeight);
  DrawTitleText(x0 + d + n + m / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(18));
}
// --- end core recovery, RQD and sampling ---

// --- PS logging, groundwater logging, Lugeon ---
void TBasicDrawColumnHeaderSub::DrawPsHeader(const TColumnSetting& column,
                                             const TViewerPsSetting& ps, int& x) {
  const int w = ps.width;
  BlockSeparator(column, x);
  DrawBlockCaption(x, w, GetColumnHeaderText(6));
  // Both rows keep clear of the caption's rule at 800 and of the unit at 3000.
  DrawWaveLegend(*Draw, Japanese, ps, x, w, 1500, 1900);
  Draw->SetStandardFont(2);
  Draw->DrawString(x + w / 2, 3000, kCentreMiddle, u"(m/sec)"_s);
  PushFontSize(Page210() ? 6 : 8);
  Draw->SetFontWidthRatio(75);
  // The limits of the velocity scale stand on the band's bottom, anchored to the inside of the
  // block's edges, so a neighbouring block's numbers do not run into them.
  Draw->DrawString(x, HeaderHeight, kLeftBottom, IntToTextOrEmpty(ps.min_value));
  Draw->DrawString(x + w, HeaderHeight, kRightBottom, IntToTextOrEmpty(ps.max_value));
  Draw->SetFontWidthRatio(100);
  PopFontSize();
  Draw->SetStandardFont(3);
  x += w;
}

void TBasicDrawColumnHeaderSub::DrawGroundwaterHeader(const TColumnSetting& column,
                                                      const TViewerGroundwaterSetting& gw,
                                                      int& x) {
  const int w = gw.width;
  const int g = gw.graph_width;
  const int r = gw.range_width;
  // Kept because x moves to the range sub-column below, while the end of the block is counted from
  // its start.
  const int left = x;
  BlockSeparator(column, x);
  DrawBlockCaption(x, w, GetColumnHeaderText(9));
  PushFontSize(Page210() ? 7 : 9);
  Draw->DrawStringFit(x + w / 2, 1100, w, kCentreMiddle, GetColumnHeaderText(10));

  // The ring around the word of the first record's test method.
  if (Data && !Data->DataLists.GroundwaterFlows.empty()) {
    // Only the first record decides which word is ringed. The distances from x belong to the
    // caption drawn just above at size 7 or 9, so another text, size or width of the block needs
    // other distances. A method other than 1 or 2 leaves dx at 0 and draws no ring.
    const int method = Data->DataLists.GroundwaterFlows.front().MethodCode;
    int dx = 0;
    if (method == 1) dx = Japanese == 1 ? (Page210() ? 1830 : 2550) : (Page210() ? 1980 : 2760);
    if (method == 2) dx = Japanese == 1 ? (Page210() ? 2270 : 3100) : (Page210() ? 2430 : 3280);
    if (dx != 0) Draw->Circle(x + dx, 1100, Page210() ? 150 : 190, false);
  }

  Draw->HLine(x, 1400, w);
  Draw->DrawStringFit(x + g / 2, 2500, g, kCentreMiddle, GetColumnHeaderText(12));
  Draw->SetStandardFont(2);
  Draw->DrawStringFit(x + g / 2, HeaderHeight - 500, g, kCentreMiddle, GetColumnHeaderText(13));

  PushFontSize(Page210() ? 6 : 8);
  Draw->SetFontWidthRatio(75);
  const int minValue = gw.min_value;
  const int maxValue = gw.max_value;
  // A range without logarithms (a bound of 0 or less, or no span) has no scale.
  if (minValue > 0 && maxValue > 0 && minValue < maxValue) {
    // The bounds are stored in thousandths of the value shown. k is the paper length of one power
    // of ten: for 1 to 10000 the logarithms are -3 and 1, so a graph 2000 wide has k = 500.
    const double lmin = std::log10(0.001 * minValue);
    const double lmax = std::log10(0.001 * maxValue);
    const double k = g / (lmax - lmin);
    // The upper bound is at least 2 here, being greater than a positive whole number, so e is 0 or
    // more and p is at least 1; the division below cannot be by zero.
    int e = Trunc(std::log10(static_cast<double>(maxValue)));
    const int p = Trunc(std::pow(10.0, e));
    const int lead = maxValue / p;
    // Picks the largest of 1, 2 and 5 that does not pass the leading digit, so the first label is
    // not beyond the upper bound: 7000 starts at 5, 3000 at 2 and 1000 at 1.
    int n = lead > 4 ? 5 : (lead >= 2 ? 2 : 1);

    const double low = 0.001 * minValue;
    QString minText;
    // The number of decimals follows the size of the stored value, so that the first digit is
    // kept: 5 gives "0.005", 50 gives "0.05", 500 gives "0.5" and 5000 gives "5".
    if (minValue > 999)
      minText = IntegerPart(low);
    else if (minValue <= 9)
      minText = Decimals(low, 3);
    else if (minValue <= 99)
      minText = Decimals(low, 2);
    else
      minText = Decimals(low, 1);
    Draw->DrawString(x, HeaderHeight, kLeftBottom, minText);

    // Walks down the 1-2-5 steps from the upper bound, with at most six labels. For 1 to 10000 the
    // labels are 10, 5, 2, 1, 0.5 and 0.2, the first of them at the graph's right edge.
    for (int i = 0; i < 6; ++i) {
      const double v = n * std::pow(10.0, e - 3);
      // A label at or below the lower bound would fall on the text already drawn at the left edge
      // or outside the graph.
      if (low >= v) break;
      // e belongs to the stored thousandths: at e = 2 the label is in tenths and gets one decimal,
      // at e = 0 it gets three, and from e = 3 on it is a whole number.
      const QString text = e <= 2 ? Decimals(v, 3 - e) : IntegerPart(v);
      Draw->DrawString(Trunc((std::log10(v) - lmin) * k + x), HeaderHeight, kCentreBottom, text);
      if (n == 1) {
        // Below 1 comes 5 of the next lower power, so e drops here and only here.
        --e;
        n = 5;
      } else if (n == 5) {
        n = 2;
      } else {
        n = 1;
      }
    }
  }
  Draw->SetFontWidthRatio(100);
  // Two pops for the two sizes pushed above, that of the captions and that of the scale.
  PopFontSize();
  PopFontSize();
  Draw->SetStandardFont(3);

  x += g;
  AddSeparator(x, 1400, TotalHeight);
  DrawTitleText(x + r / 2, 1500, HeaderHeight - 1500, kCentreTop, GetColumnHeaderText(14));
  x = left + g + r;
}

void TBasicDrawColumnHeaderSub::DrawLugeonHeader(const TColumnSetting& column,
                                                 const TViewerLugeonSetting& lugeon, int& x) {
  const int w = lugeon.width;
  const int left = x;
  BlockSeparator(column, x);
  DrawBlockCaption(x, w, GetColumnHeaderText(39));
  // Outside the default view there is no value sub-column, and the legend is laid out over the
  // value width as well as the graph width.
  int g = lugeon.graph_width + lugeon.value_width;
  if (lugeon.view_type == lvtDefault) {
    const int v = lugeon.value_width;
    Draw->SetStandardFont(3);
    DrawTitleText(x + v / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(40));
    x += v;
    AddSeparator(x, 800, TotalHeight);
    g = lugeon.graph_width;
  }
  // In a wide graph the legend is taken as 2600 wide and centred: g = 4000 gives an inset of 700.
  // Up to 3800 it starts a fixed 500 from the left.
  const int inset = g >= 3801 ? (g - 2600) / 2 : 500;
  const int gx = x;
  const int lx = gx + inset;
  const bool small = Page210();
  const auto at = [small](int a, int b) { return small ? a : b; };

  Draw->SetStandardFont(1);
  Draw->DrawStringFit(gx + g / 2, at(1000, 1100), g, kCentreMiddle, GetColumnHeaderText(41));
  PushFontSize(at(7, 9));
  Draw->DrawStringFit(lx, at(1400, 1600), g - 1000, kLeftMiddle, GetColumnHeaderText(42));
  Draw->DrawStringFit(lx, at(1700, 1900), g - 1000, kLeftMiddle, GetColumnHeaderText(43));

  // The legend has two rows of two samples. The upper row has a thick black line with a filled dot
  // and a blue line; the lower row, 300 further down, has a grey line with an open dot and a plain
  // grey line. Both grey samples are drawn in one go before the colour turns blue for the upper
  // right one.
  const int up = at(2050, 2350);
  Draw->SetLineWidth(3);
  Draw->HLine(lx - 100, up, 400);
  Draw->Circle(lx + 100, up, 50, true);
  Draw->DrawStringFit(lx + 400, up, 700, kLeftMiddle, GetColumnHeaderText(109));
  Draw->SetLineWidth(1);

  const int down = at(2350, 2650);
  Draw->SetLineColor(kGrey);
  Draw->HLine(lx - 100, down, 400);
  Draw->Circle(lx + 100, down, 50, false);
  Draw->DrawStringFit(lx + 400, down, 700, kLeftMiddle, GetColumnHeaderText(110));

  Draw->HLine(lx + 1200, down, 400);
  Draw->DrawStringFit(lx + 1700, down, 1200, kLeftMiddle, GetColumnHeaderText(112));
  Draw->SetLineColor(kBlue);
  Draw->HLine(lx + 1200, up, 400);
  Draw->DrawStringFit(lx + 1700, up, 1200, kLeftMiddle, GetColumnHeaderText(111));
  Draw->SetLineColor(0);

  // The notes below the legend belong to two of the view types; the others leave this room empty.
  if (lugeon.view_type == lvtOriginal1) {
    Draw->DrawStringFit(lx, at(2600, 3000), g - 1000, kLeftMiddle, GetColumnHeaderText(106));
    Draw->DrawStringFit(lx, at(2900, 3400), g - 1000, kLeftMiddle, GetColumnHeaderText(107));
    Draw->DrawStringFit(lx, at(3200, 3800), g - 1000, kLeftMiddle, GetColumnHeaderText(108));
  } else if (lugeon.view_type == lvtDefault) {
    Draw->DrawStringFit(lx, at(2700, 3100), g - 1000, kLeftMiddle, GetColumnHeaderText(44));
    Draw->DrawStringFit(lx, at(3000, 3500), g - 1000, kLeftMiddle, GetColumnHeaderText(45));
  }
  PopFontSize();
  Draw->SetStandardFont(3);
  // Counted from the block's start, because the default view has already moved x past the value
  // sub-column.
  x = left + w;
}
// --- end PS logging, groundwater logging, Lugeon ---

// --- SPT block ---
void TBasicDrawColumnHeaderSub::DrawSptNotes(const TViewerSptSetting& spt, int x, int& y,
                                             bool mmUnit) {
  // The notes are written from the bottom up and y is left where the next text above them belongs.
  // For mode 7 on the small page the omit note stands at 3100, the line-text note at 2850, and y
  // ends at 2500. Modes 1 to 5 write one note, and modes outside 1 to 8 write none and leave y
  // alone. The sizes pushed here are not popped; the callers push their own size right afterwards.
  const int mode = spt.line_text;
  if (mode >= 6 && mode <= 8) {
    y += 100;
    PushFontSize(Page210() ? 6 : 8);
    const int omit = spt.graph_setting.omit_value;
    // omit_value is held in mm and divided by 10 for a label in cm, so 50 reads "50mm" or "5cm".
    const QString text = GetColumnHeaderText(115) +
                         (mmUnit ? QString::number(omit) + u"mm"_s
                                 : QString::number(omit / 10) + u"cm"_s);
    Draw->DrawString(x, y, kCentreMiddle, text);
    y -= Page210() ? 250 : 300;
  }
  if (mode >= 1 && mode <= 8) {
    // The note is put together from parts. Modes 1, 4 and 7 add text 117 and modes 2, 5 and 8 add
    // text 118; then 3 to 5 add text 119 and 6 to 8 add text 120. Mode 3 is therefore 116 and 119
    // alone.
    QString text = GetColumnHeaderText(116);
    if (mode == 1 || mode == 4 || mode == 7) text += GetColumnHeaderText(117);
    if (mode == 2 || mode == 5 || mode == 8) text += GetColumnHeaderText(118);
    if (mode >= 3 && mode <= 5) text += GetColumnHeaderText(119);
    if (mode >= 6) text += GetColumnHeaderText(120);
    PushFontSize(Page210() ? 6 : 8);
    Draw->DrawString(x, y, kCentreMiddle, text);
    y -= Page210() ? 350 : 400;
  }
}

// Draws the sample of a plotted point in the graph's own colour, its line reaching q to each side
// of xa. Brush and line colour are set back to white and black so that the shapes after it do not
// take the graph's colour.
void TBasicDrawColumnHeaderSub::DrawNValueLegend(const TViewerSptSetting& spt, int xa, double q,
                                                 int y) {
  Draw->SetLineColor(spt.graph_setting.color);
  Draw->SetBrushColor(spt.graph_setting.color);
  Draw->HLine(Trunc(xa - q), y, Trunc(2 * q));
  Draw->Circle(xa, y, 50, true);
  Draw->SetBrushColor(kWhite);
  Draw->SetLineColor(0);
}

void TBasicDrawColumnHeaderSub::DrawNValueScale(const TViewerSptSetting& spt, int gx) {
  const int g = spt.graph_width;
  // The same choice as SetPosition makes for the graph below: 60 only when asked for, otherwise
  // 50. If the two differed, the numbers here would not stand over the plotted values.
  const int maxN = spt.max_n == 60 ? 60 : 50;
  const int y = HeaderHeight - 10;
  Draw->SetStandardFont(2);
  PushFontSize(Page210() ? 6 : 8);
  Draw->SetFontWidthRatio(75);
  // Stops short of maxN, whose label is drawn separately with its right end on the graph's edge.
  // For g = 2000 and maxN = 50 the labels 10 to 40 stand at 400, 800, 1200 and 1600.
  for (int v = 10; v < maxN; v += 10)
    Draw->DrawString(Trunc(gx + static_cast<double>(v) * g / maxN), y, kCentreBottom,
                     QString::number(v));
  Draw->DrawString(gx, y, kLeftBottom, u"0"_s);
  Draw->DrawString(gx + g, y, kRightBottom, QString::number(maxN));
  PopFontSize();
  Draw->SetStandardFont(3);
  Draw->SetFontWidthRatio(100);
}

// The shared block with the depth first, then the blow counts, the penetration and, at the right,
// the graph. x is moved past each part before the next is drawn, so a hidden blow-count part
// closes up by itself.
void TBasicDrawColumnHeaderSub::DrawSptBlockNormal(const TViewerSptSetting& spt, int& x) {
  const int w = spt.width;
  const int d = spt.depth_width;
  const int t = spt.times_width;
  const int p = spt.total_width;
  const bool small = Page210();
  DrawBlockCaption(x, w, GetColumnHeaderText(19));
  Draw->SetStandardFont(3);
  AddSeparator(x, 800, TotalHeight);

  DrawTitleText(x + d / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(22));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + d / 2, HeaderHeight - 20, d, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
  x += d;

  if (spt.show_times)
    DrawSptTimesColumns(x, t, {25, 26, 100}, 10, small ? 2000 : 2200, small ? 3000 : 3400,
                        small ? 2500 : 2800);

  AddSeparator(x, 800, TotalHeight);
  PushFontSize(small ? 6 : 8);
  // The limit of HeaderHeight - 1200 ends the title 300 above the band's bottom, which leaves room
  // for the unit written there: in a band of 3400 the title may run from 900 to 3100.
  DrawTitleText(x + p / 2, 900, HeaderHeight - 1200, kCentreTop, GetColumnHeaderText(29));
  PopFontSize();
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + p / 2, HeaderHeight - 20, p, kCentreBottom, u"(cm)"_s);
  Draw->SetStandardFont(3);
  x += p;
  AddSeparator(x, 800, TotalHeight);

  if (spt.show_nvalue) x += spt.n_value_width;

  const int gx = x;
  const int g = spt.graph_width;
  const double q = g * 0.125;
  // The sample's mark stands a quarter of the graph width right of the centre, and the text ends
  // 300 left of the sample line. For g = 2000, q is 250: the mark is at gx + 1500, the line starts
  // at gx + 1250 and the text ends at gx + 950.
  const int xa = Trunc(gx + g / 2 + 2 * q);
  const int xb = Trunc(xa - q - 300);
  Draw->SetStandardFont(1);
  int y = 3000;
  DrawSptNotes(spt, xb, y, false);
  PushFontSize(small ? 8 : 10);
  const bool is2015 = LogType == ltRock2015 || LogType == ltSoilAll2015 ||
                      LogType == ltSoilSpt2015 || LogType == ltSlideAll2015 ||
                      LogType == ltSlideSpt2015;
  // The 2015 types reach this block through the "force_old" type. They get the unit on a line of
  // its own, and the title moves up to make room: from 3000 to 2750 on the small page.
  if (is2015) {
    Draw->DrawString(xb, y, kRightMiddle, u"(cm)"_s);
    y -= small ? 250 : 300;
  }
  Draw->DrawString(xb, y, kRightMiddle, GetColumnHeaderText(33));
  DrawNValueLegend(spt, xa, q, y);
  DrawNValueScale(spt, gx);
  x += g;
}

void TBasicDrawColumnHeaderSub::DrawSptTimesColumns(int& x, int t, const std::array<int, 3>& titles,
                                                    int step, int fromY, int toY, int countY) {
  AddSeparator(x, 800, TotalHeight);
  Draw->SetStandardFont(1);
  // times_width is the width of one of the three sub-columns, so the heading spans and x moves by
  // three times that width.
  const int tw = 3 * t;
  if (Japanese == 1) {
    Draw->DrawStringFit(x + tw / 2, 1000, tw, kCentreMiddle, GetColumnHeaderText(titles[0]));
    Draw->DrawStringFit(x + tw / 2, 1400, tw, kCentreMiddle, GetColumnHeaderText(titles[1]));
  } else {
    Draw->DrawStringFit(x + tw / 2, 950, tw, kCentreMiddle, GetColumnHeaderText(titles[0]));
    Draw->DrawStringFit(x + tw / 2, 1200, tw, kCentreMiddle, GetColumnHeaderText(titles[1]));
    // Only this branch reads a third title, so in Japanese titles[2] has no effect.
    Draw->DrawStringFit(x + tw / 2, 1450, tw, kCentreMiddle, GetColumnHeaderText(titles[2]));
  }
  for (int i = 0; i < 3; ++i) {
    // The half step puts the text in the middle of its sub-column: for t = 500 at x + 250, x + 750
    // and x + 1250. The upper number is the start and the lower one the end of the interval, so a
    // step of 10 gives 0 over 10, 10 over 20 and 20 over 30.
    const int xi = Trunc(x + (i + 0.5) * t);
    Draw->DrawStringFit(xi, fromY, t, kCentreMiddle, QString::number(step * i));
    Draw->DrawStringFit(xi, toY, t, kCentreMiddle, QString::number(step * (i + 1)));
  }
  Draw->HLine(x, 1600, tw);
  // These rules start at 1600, under the heading's line, because the heading runs across all three
  // sub-columns.
  for (int i = 0; i < 3; ++i) AddSeparator(x + i * t, 1600, TotalHeight);
  Draw->SetStandardFont(3);
  for (int i = 0; i < 3; ++i)
    Draw->DrawStringFit(Trunc(x + (i + 0.5) * t), countY, t, kCentreMiddle,
                        GetColumnHeaderText(38));
  x += tw;
}

// The reduced block: penetration, depth and graph, without blow counts. The penetration stands
// before the depth here, the other way round from DrawSptBlockNormal.
void TBasicDrawColumnHeaderSub::DrawSptBlockSimple(const TViewerSptSetting& spt, int& x) {
  const int w = spt.width;
  const int d = spt.depth_width;
  const int p = spt.total_width;
  const bool small = Page210();
  DrawBlockCaption(x, w, GetColumnHeaderText(19));
  Draw->SetStandardFont(3);
  AddSeparator(x, 800, TotalHeight);

  PushFontSize(small ? 6 : 8);
  DrawTitleText(x + p / 2, 900, HeaderHeight - 1200, kCentreTop, GetColumnHeaderText(29));
  PopFontSize();
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + p / 2, HeaderHeight - 20, p, kCentreBottom, u"(cm)"_s);
  Draw->SetStandardFont(3);
  x += p;
  AddSeparator(x, 800, TotalHeight);

  DrawTitleText(x + d / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(22));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + d / 2, HeaderHeight - 20, d, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
  x += d;
  AddSeparator(x, 800, TotalHeight);

  // A unit set by the user wins. Otherwise the log type decides: the two old types and the old
  // landslide type use cm, all others mm.
  bool mm = false;
  if (spt.unit_type == sutMm)
    mm = true;
  else if (spt.unit_type == sutCm)
    mm = false;
  else
    mm = !(LogType == ltRockOldJacic || LogType == ltSoilOldJacic || LogType == ltSlideOld);
  const QString unit = mm ? u"mm"_s : u"cm"_s;

  const int gx = x;
  const int g = spt.graph_width;
  const double q = g * 0.125;
  const int xa = Trunc(gx + g / 2 + 2 * q);
  const int xb = Trunc(xa - q - 300);
  Draw->SetStandardFont(1);
  int y = 3000;
  DrawSptNotes(spt, xb, y, mm);
  PushFontSize(small ? 8 : 10);
  Draw->DrawString(xb, y, kRightMiddle, u'(' + unit + u')');
  // The unit was written at y, so the title goes one line above it, and the sample line drawn next
  // stands level with the title.
  y -= 300;
  Draw->DrawString(xb, y, kRightMiddle, GetColumnHeaderText(33));
  DrawNValueLegend(spt, xa, q, y);
  DrawNValueScale(spt, gx);
  x += g;
}
// --- end SPT block ---

// --- combined SPT and Lugeon, SPT and PS blocks ---
// The penetration and depth sub-columns of a combined SPT block from x0 (the penetration title
// at titleX), their rules reaching down to separatorBottom; x ends past both.
void TBasicDrawColumnHeaderSub::DrawCombinedSptSides(const TViewerSptSetting& spt, int x0, int titleX, bool mm,
                                                     int separatorBottom, int& x) {
  // titleX is passed in because the Lugeon block may use half of this sub-column for a title of
  // its own; the unit stays centred on the full width. With separatorBottom at the band's height
  // the rules end with the band, with TotalHeight they also run through the log.
  const int p = spt.total_width;
  const int d = spt.depth_width;
  PushFontSize(Page210() ? 6 : 8);
  DrawTitleText(titleX, 900, HeaderHeight - 1200, kCentreTop, GetColumnHeaderText(29));
  PopFontSize();
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x0 + p / 2, HeaderHeight - 20, p, kCentreBottom,
                      mm ? u"(mm)"_s : u"(cm)"_s);
  Draw->SetStandardFont(3);
  x = x0 + p;
  AddSeparator(x, 800, separatorBottom);

  DrawTitleText(x + d / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(22));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + d / 2, HeaderHeight - 20, d, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
  x += d;
  AddSeparator(x, 800, separatorBottom);
}

// The scale row of a combined SPT block's N-value graph at gx, its legend placed from cx.
void TBasicDrawColumnHeaderSub::DrawCombinedSptScaleRow(const TViewerSptSetting& spt, int gx, int cx, bool mm) {
  Draw->SetStandardFont(1);
  // cx may lie away from the middle of the N-value scale, as in the Lugeon block, where the legend
  // is centred over the whole Lugeon graph while the numbers span spt.graph_width from gx.
  const double q = spt.graph_width * 0.125;
  const int xa = Trunc(cx + 2 * q);
  const int xb = Trunc(xa - q - 300);
  // y starts at the height the style chose in Setup and is moved up by the notes, so the title and
  // the sample line keep above them.
  int y = ScaleRowY;
  DrawSptNotes(spt, xb, y, mm);
  PushFontSize(Page210() ? 8 : 10);
  Draw->DrawString(xb, y, kRightMiddle,
                   GetColumnHeaderText(33) + u" ("_s + (mm ? u"mm)"_s : u"cm)"_s));
  DrawNValueLegend(spt, xa, q, y);
  DrawNValueScale(spt, gx);
}

void TBasicDrawColumnHeaderSub::DrawSptLugeonHeader(const TColumnSetting& column,
                                                    const TViewerSptSetting& spt,
                                                    const TViewerLugeonSetting& lugeon, int& x) {
  const int x0 = x;
  const int p = spt.total_width;
  const int d = spt.depth_width;
  const int g = spt.graph_width;
  const bool small = Page210();
  const bool mm = IsNewStyleSPTGraph(LogType, spt.type, spt.unit_type);
  BlockSeparator(column, x0);
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x0 + lugeon.width / 2, 400, lugeon.width, kCentreMiddle,
                      GetColumnHeaderText(113));
  Draw->HLine(x0, 800, spt.width);
  if (lugeon.view_type == lvtDefault) {
    Draw->SetStandardFont(3);
    PushFontSize(small ? 6 : 8);
    DrawTitleText(x0 + p / 4, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(40));
    PopFontSize();
  }

  // The Lugeon graph takes what the two SPT sub-columns leave of the column. The N-value graph
  // shares its left edge but has its own width g.
  const int gw = column.width - p - d;
  const int gx = x0 + p + d;
  const int inset = gw >= 3801 ? (gw - 2600) / 2 : 500;
  const int lx = gx + inset;
  const int cx = gx + gw / 2;

  Draw->SetStandardFont(1);
  Draw->DrawStringFit(cx, small ? 950 : 1000, gw, kCentreMiddle, GetColumnHeaderText(41));
  PushFontSize(small ? 6 : 8);
  const int dy = small ? 220 : 270;
  // The rows are dy apart. On the small page they stand at 1250, 1470, 1690, 1910, 2130 and 2350,
  // so the last one just clears the rule at 2500 under which the SPT scale begins; on the large
  // page the last is at 2700 and the rule at 2900. A further row or a larger dy would cross that
  // rule.
  int y = small ? 1250 : 1350;
  Draw->DrawStringFit(lx, y, gw - 1000, kLeftMiddle, GetColumnHeaderText(42));
  y += dy;
  Draw->DrawStringFit(lx, y, gw - 1000, kLeftMiddle, GetColumnHeaderText(43));
  y += dy;
  Draw->SetLineWidth(3);
  Draw->HLine(lx - 100, y, 400);
  Draw->Circle(lx + 100, y, 50, true);
  Draw->DrawStringFit(lx + 400, y, 700, kLeftMiddle, GetColumnHeaderText(109));
  Draw->SetLineWidth(1);
  Draw->SetLineColor(kBlue);
  Draw->HLine(lx + 1200, y, 400);
  Draw->DrawStringFit(lx + 1700, y, 1200, kLeftMiddle, GetColumnHeaderText(111));
  y += dy;
  Draw->SetLineColor(kGrey);
  Draw->HLine(lx - 100, y, 400);
  Draw->Circle(lx + 100, y, 50, false);
  Draw->DrawStringFit(lx + 400, y, 700, kLeftMiddle, GetColumnHeaderText(110));
  Draw->HLine(lx + 1200, y, 400);
  Draw->DrawStringFit(lx + 1700, y, 1200, kLeftMiddle, GetColumnHeaderText(112));
  y += dy;
  Draw->SetLineColor(0);
  if (lugeon.view_type == lvtOriginal1) {
    Draw->DrawStringFit(lx, y, gw - 1000, kLeftMiddle, GetColumnHeaderText(106));
    Draw->DrawStringFit(lx, y + dy, gw - 1000, kLeftMiddle, GetColumnHeaderText(108));
  } else if (lugeon.view_type == lvtDefault) {
    Draw->DrawStringFit(lx, y, gw - 1000, kLeftMiddle, GetColumnHeaderText(44));
    Draw->DrawStringFit(lx, y + dy, gw - 1000, kLeftMiddle, GetColumnHeaderText(45));
  }
  PopFontSize();

  Draw->HLine(gx, small ? 2500 : 2900, g);

  Draw->SetStandardFont(3);
  // In the default view the left half of the sub-column holds the Lugeon value title at a quarter
  // of p, so the penetration title moves to the middle of the right half. For p = 800 they stand
  // at x0 + 200 and x0 + 600.
  const int xp = lugeon.view_type == lvtDefault ? x0 + p / 2 + (p / 2) / 2 : x0 + p / 2;
  // Passing HeaderHeight keeps these two rules inside the band, so none of them is queued for the
  // log area.
  DrawCombinedSptSides(spt, x0, xp, mm, HeaderHeight, x);
  DrawCombinedSptScaleRow(spt, gx, cx, mm);
  x = gx + g;
}

void TBasicDrawColumnHeaderSub::DrawSptPsHeader(const TColumnSetting& column,
                                                const TViewerSptSetting& spt,
                                                const TViewerPsSetting& ps, int& x) {
  const int x0 = x;
  const int p = spt.total_width;
  const int d = spt.depth_width;
  const int g = spt.graph_width;
  // The graph's left edge is worked out ahead, as the PS legend is drawn before the sub-columns
  // that move x there. It equals gx further down.
  const int px = x0 + p + d;
  const int wp = ps.width;
  const int ws = spt.width;
  const bool small = Page210();
  const bool mm = IsNewStyleSPTGraph(LogType, spt.type, spt.unit_type);
  BlockSeparator(column, x0);
  DrawBlockCaption(x0, ws, GetColumnHeaderText(114));

  Draw->SetStandardFont(1);
  DrawWaveLegend(*Draw, Japanese, ps, px, wp, 1200, 1500);

  Draw->SetStandardFont(2);
  Draw->DrawString(px + 500 + wp / 2, small ? 1900 : 2300, kCentreMiddle, u"(m/sec)"_s);
  PushFontSize(small ? 6 : 8);
  Draw->SetFontWidthRatio(75);
  // The velocity scale stands in the middle of the band on a rule of its own, because the bottom
  // of the band belongs to the N-value scale of the same graph.
  const int scaleY = small ? 2300 : 2700;
  Draw->DrawString(px, scaleY, kLeftBottom, IntToTextOrEmpty(ps.min_value));
  Draw->DrawString(px + wp, scaleY, kRightBottom, IntToTextOrEmpty(ps.max_value));
  Draw->SetFontWidthRatio(100);
  PopFontSize();
  Draw->SetStandardFont(3);
  Draw->HLine(px, scaleY, g);

  DrawCombinedSptSides(spt, x0, x0 + p / 2, mm, TotalHeight, x);
  const int gx = x;
  DrawCombinedSptScaleRow(spt, gx, gx + g / 2, mm);
  x = gx + g;
}
// --- end combined SPT and Lugeon, SPT and PS blocks ---

// --- cells of the 2015 and old styles ---
namespace {

// Both the ideographic space and the plain one count, so a run may mix the two.
bool IsTitleBlank(QChar c) { return c == u'\u3000' || c == u' '; }

// The water level title leaves a blank (its first run of spaces) for the metre mark. The
// centre of that blank below the title's start, as the vertical Mincho face of the given size
// lays the title out; -1 when the title has no blank or the face cannot measure it.
int TitleBlankCentre(const QString& title, double points) {
  // Finds the first run of blanks as the half-open range from first to end. A run at the very
  // start or the very end is no gap between two texts and gives -1, like a title without blanks.
  qsizetype first = 0;
  while (first < title.size() && !IsTitleBlank(title[first])) ++first;
  qsizetype end = first;
  while (end < title.size() && IsTitleBlank(title[end])) ++end;
  if (first == 0 || end == first || end == title.size()) return -1;
  TZrTextStyle style;
  style.Face = u"@ＭＳ 明朝"_s;
  // The height is cut to a whole number: 8 points give 236 and 10 points give 296. The factor has
  // to stay the same as in BracketBlankCentres, so that both measure one size alike.
  style.CellHeight = ZrCellHeightOfFontHeight(static_cast<int>(points * 29.6));
  const double above = ZrVerticalLength(style, title.left(first));
  const double through = ZrVerticalLength(style, title.left(end));
  if (!(through > above) || above <= 0) return -1;
  // The middle between the length up to the gap and the length through it: 1200 and 1600 give
  // 1400. Measuring whole prefixes, not the gap alone, takes in the spacing of the characters
  // before it.
  return static_cast<int>((above + through) / 2);
}

// The centres of the blanks (runs of spaces) of a vertical bracket text below its top, as the
// vertical Mincho face of the given size lays it out, followed by the text's whole length;
// empty when the face cannot measure it.
std::vector<int> BracketBlankCentres(const QString& text, double points) {
  TZrTextStyle style;
  style.Face = u"@ＭＳ 明朝"_s;
  style.CellHeight = ZrCellHeightOfFontHeight(static_cast<int>(points * 29.6));
  const double length = ZrVerticalLength(style, text);
  // Written as a negated test so that a length that is no number also gives the empty result.
  if (!(length > 0)) return {};
  std::vector<int> centres;
  for (qsizetype i = 0; i < text.size();) {
    if (!IsTitleBlank(text[i])) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < text.size() && IsTitleBlank(text[end])) ++end;
    centres.push_back(static_cast<int>((ZrVerticalLength(style, text.left(i)) + ZrVerticalLength(style, text.left(end))) / 2));
    i = end;
  }
  // The last entry is the length and not a blank, so a text with one gap gives two entries, and a
  // text without a gap gives one. Callers must test the size before they take an entry for a
  // blank.
  centres.push_back(static_cast<int>(length));
  return centres;
}

}  // namespace

void TBasicDrawColumnHeaderSub::DrawCommonColumnHeader(const TColumnSetting& column,
                                                       const TLogViewerSettingData& setting) {
  const int w = column.width;
  const int cx = column.x0 + w / 2;
  // Reads Title when it is called, so PrepareColumn must have run for this column.
  const auto title = [&] { DrawTitleText(cx, 100, HeaderHeight, kCentreTop, Title); };
  switch (column.column_type) {
    case ctCoreAndRqd:
    case ctCoreAndRqd2: DrawCoreRqdHeader(column, setting.core_and_rqd); break;
    case ctGeologicalAge:
      // Titled only when the age stands in a column of its own.
      if (setting.geological_age_indipended) title();
      break;
    // Neither a title here nor a rule from DrawColumnRules, so the column joins its left
    // neighbour.
    case ctStrumRockDivision: break;
    case ctWaterLevel:
      title();
      if (Japanese == 1) {
        // The mark stands in the blank the title leaves for it (1400 or 1700 with the faces
        // the title's spacing was made for; the stand-in face sets the title's characters
        // closer, so the blank is found where this face puts it).
        const int blank = TitleBlankCentre(Title, FontSizes.isEmpty() ? (Page210() ? 8 : 10) : FontSizes.back());
        Draw->SetStandardFont(1);
        Draw->DrawStringFit(cx, blank >= 0 ? 100 + blank : Page210() ? 1400 : 1700, w, kCentreMiddle, u"(m)"_s);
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
    // Plain columns: a title at the top and, if the type has one, a unit on the band's bottom.
    default:
      title();
      DrawBottomUnit(cx, w, Unit);
      break;
  }
}

void TBasicDrawColumnHeaderSub::DrawBottomUnit(int x, int width, const QString& unit) {
  if (unit.isEmpty()) return;
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x, HeaderHeight - 20, width, kCentreBottom, unit);
  Draw->SetStandardFont(3);
}

void TBasicDrawColumnHeaderSub::DrawMethodRing(int cx) {
  // Without data or without a groundwater record the title stands without a ring. As in the
  // groundwater block, the first record decides.
  if (!Data || Data->DataLists.GroundwaterFlows.empty()) return;
  const int method = Data->DataLists.GroundwaterFlows.front().MethodCode;
  if (method != 1 && method != 2) return;
  const bool small = Page210();
  // The two methods of the title's parenthesis, upper (code 1) and lower (code 2).
  int y = 0;
  if (Japanese == 1)
    y = method == 1 ? (small ? 2290 : 2730) : (small ? 2840 : 3380);
  else
    y = method == 1 ? (small ? 2450 : 3020) : (small ? 2900 : 3570);
  // The height fits the word in the title at the column's normal size, so it must be changed along
  // with the title's text or size.
  Draw->Circle(cx, y, small ? 150 : 190, false);
}

// Leaves font 1 in force, so a caller that goes on with sub-column titles sets font 3 itself.
// DrawBlockTitle sets it back on its own.
void TBasicDrawColumnHeaderSub::DrawBlockCaption(int x, int w, const QString& text) {
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + w / 2, 400, w, kCentreMiddle, text);
  Draw->HLine(x, 800, w);
}

void TBasicDrawColumnHeaderSub::DrawBlockTitle(int x0, int w, int japaneseText, int englishUpper,
                                               int englishLower) {
  Draw->SetStandardFont(1);
  // One line at 400 in Japanese, two lines at 250 and 550 otherwise, both above the rule at 800.
  if (Japanese == 1) {
    Draw->DrawStringFit(x0 + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(japaneseText));
  } else {
    Draw->DrawStringFit(x0 + w / 2, 250, w, kCentreMiddle, GetColumnHeaderText(englishUpper));
    Draw->DrawStringFit(x0 + w / 2, 550, w, kCentreMiddle, GetColumnHeaderText(englishLower));
  }
  Draw->HLine(x0, 800, w);
  Draw->SetStandardFont(3);
}

void TBasicDrawColumnHeaderSub::DrawBlankBrackets(int x, int gw) {
  // Each bracket is a single stroke with slanted ends, so the order of the points matters. In a
  // band of 3600 the left one goes from 1900 in to 2000, down to 3400 and out again to 3500; the
  // right one is its mirror image, measured back from the right edge.
  const int h = HeaderHeight;
  Draw->MoveTo(x + 300, 1900);
  Draw->LineTo(x + 200, 2000);
  Draw->LineTo(x + 200, h - 200);
  Draw->LineTo(x + 300, h - 100);
  const int right = x + gw;
  Draw->MoveTo(right - 300, 1900);
  Draw->LineTo(right - 200, 2000);
  Draw->LineTo(right - 200, h - 200);
  Draw->LineTo(right - 300, h - 100);
}

void TBasicDrawColumnHeaderSub::DrawDatesWaterCells(const TColumnSetting& column,
                                                    const TDatesWaterColumnSetting& dates,
                                                    int dateText, int upperY, int lowerY,
                                                    int ruleY) {
  const int x0 = column.x0;
  const int h = HeaderHeight;
  const int dw = dates.date_width;
  const int ww = dates.water_level_width;
  const int kw = dates.casing_width;
  // The place is given in thirds of the width: 0.9 is 30 percent and 2.1 is 70 percent, which puts
  // two lines evenly about the centre.
  const auto third = [](int x, int width, double at) { return Trunc(x + width * at / 3); };
  DrawBlockTitle(x0, column.width, 80, 104, 105);
  DrawTitleText(x0 + dw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(dateText));

  const int x1 = x0 + dw;
  AddSeparator(x1, 800, TotalHeight);
  if (Japanese == 1) {
    DrawTitleText(x1 + ww / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(57));
  } else {
    Draw->DrawString(third(x1, ww, 0.9), 900, kCentreTop, GetColumnHeaderText(59));
    Draw->DrawString(third(x1, ww, 2.1), 900, kCentreTop, GetColumnHeaderText(58));
  }
  Draw->SetStandardFont(1);
  PushFontSize(Page210() ? 6 : 8);
  Draw->DrawStringFit(x1 + ww / 2, upperY, ww, kCentreMiddle, GetColumnHeaderText(81));
  Draw->DrawStringFit(x1 + ww / 2, lowerY, ww, kCentreMiddle, GetColumnHeaderText(82));
  // With the texts above and below it this rule reads as a fraction line. It ends 50 short of each
  // side so that it does not touch the column's rules.
  Draw->HLine(x1 + 50, ruleY, ww - 100);
  // Popped before the unit is drawn, so "(m)" has the same size as in the other columns.
  PopFontSize();
  Draw->DrawStringFit(x1 + ww / 2, h - 20, ww, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);

  const int x2 = x1 + ww;
  AddSeparator(x2, 800, TotalHeight);
  Draw->DrawString(third(x2, kw, 0.9), 900, kCentreTop, GetColumnHeaderText(55));
  Draw->DrawString(third(x2, kw, 2.1), 900, kCentreTop, GetColumnHeaderText(65));
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x2 + kw / 2, h - 20, kw, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
}

void TBasicDrawColumnHeaderSub::DrawUnitMark(int cx, int width, const QString& bracket,
                                             const QString& upper, int upperY,
                                             const QString& lower, int lowerY) {
  // Without a bracket there is nothing to measure, so the heights passed in are used as they are;
  // the diameter mark comes this way.
  if (!bracket.isEmpty()) {
    Draw->DrawString(cx, HeaderHeight - 20, kCentreBottom, bracket);
    // The unit texts stand in the bracket's blanks (the upper text in the first, the lower in
    // the second). The given heights find them with the faces the brackets were made for; the
    // stand-in face sets the bracket's characters closer, so they are found where it puts them.
    const double points = FontSizes.isEmpty() ? (Page210() ? 8 : 10) : FontSizes.back();
    const std::vector<int> blanks = BracketBlankCentres(bracket, points);
    // Two entries mean one blank and the length, three mean two blanks and the length. The lower
    // height is therefore replaced only from three on.
    if (blanks.size() >= 2) {
      const int length = blanks.back();
      // The bracket is anchored by its bottom, 20 above the band's end, so its top is found by
      // going back its whole length. In a band of 3600, with a length of 900 and a blank at 300,
      // the text goes to 3600 - 20 - 900 + 300 = 2980.
      upperY = HeaderHeight - 20 - length + blanks[0];
      if (blanks.size() >= 3) lowerY = HeaderHeight - 20 - length + blanks[1];
    }
  }
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(cx, upperY, width, kCentreMiddle, upper);
  if (!lower.isEmpty()) Draw->DrawStringFit(cx, lowerY, width, kCentreMiddle, lower);
  Draw->SetStandardFont(3);
}

void TBasicDrawColumnHeaderSub::DrawDrillingSubColumns(
    const std::vector<TDrillingSubColumn>& subColumns, int x0, int cw, int drillingUnit,
    const TDrillingMarkTexts& texts) {
  const int h = HeaderHeight;
  const bool small = Page210();
  const auto at = [small](int a, int b) { return small ? a : b; };
  // The title room when titles start at 900; an entry that starts elsewhere would need another
  // limit.
  const int limit = h - 900;
  // The bracket of a fraction unit and the bracket with one ideographic space.
  const QString fraction = GetColumnHeaderText(97);
  const QString single = u"(　)"_s;

  // MPa also serves for unit codes not listed below. An empty denominator is the sign that the
  // unit is no fraction and takes the bracket with one blank.
  QString numerator = u"MPa"_s;
  QString denominator;
  switch (drillingUnit) {
    case duKPa: numerator = u"kPa"_s; break;
    case duKN: numerator = u"kN"_s; denominator = u"㎡"_s; break;
    case duKgf: numerator = u"kgf"_s; denominator = u"c㎡"_s; break;
    default: break;
  }

  int x = x0;
  bool first = true;
  for (const TDrillingSubColumn& sub : subColumns) {
    // A hidden entry neither moves x nor counts as the first, so the shown ones close up to the
    // left.
    if (!sub.Show) continue;
    const int cx = x + cw / 2;
    if (sub.SizeBefore) PushFontSize(sub.SizeBefore);
    DrawTitleText(cx, sub.Y, sub.Limited ? limit : kNoValueInt, kCentreTop,
                  GetColumnHeaderText(sub.Text));
    if (sub.SizeAfter) PushFontSize(sub.SizeAfter);
    // Only Japanese titles get a separate unit mark.
    if (Japanese == 1) {
      switch (sub.Mark) {
        case dmRate:
          DrawUnitMark(cx, cw, fraction, u"cm"_s, h - at(900, 1050), texts.Hour, h - at(300, 400));
          break;
        case dmDiameter: {
          // "mm" stands in the blank of the title's bracket, found where the face puts it.
          const int blank = TitleBlankCentre(GetColumnHeaderText(sub.Text), FontSizes.isEmpty() ? at(6, 8) : FontSizes.back());
          DrawUnitMark(cx, cw, QString(), u"mm"_s, blank >= 0 ? sub.Y + blank : at(1500, 1750));
          break;
        }
        case dmPressure:
          if (!denominator.isEmpty()) {
            // Pushed before DrawUnitMark, because that method measures the bracket at the last
            // pushed size; a size set after it would leave the unit beside the blank.
            PushFontSize(at(6, 8));
            DrawUnitMark(cx, cw, fraction, numerator, h - at(650, 900), denominator,
                         h - at(250, 380));
            PopFontSize();
          } else {
            DrawUnitMark(cx, cw, single, numerator, h - at(350, 400));
          }
          break;
        case dmRotation:
          DrawUnitMark(cx, cw, single, u"rpm"_s, h - at(350, 400));
          break;
        case dmVolume:
          if (texts.VolumeSmall) PushFontSize(at(6, 8));
          DrawUnitMark(cx, cw, fraction, u"L"_s, h - at(650, 900), texts.Minute,
                       h - at(250, 380));
          if (texts.VolumeSmall) PopFontSize();
          break;
        case dmNone:
          break;
      }
    }
    // The column's own left edge is the frame's.
    if (!first) AddSeparator(x, 800, TotalHeight);
    first = false;
    x += cw;
    // One pop undoes one push, so an entry may set SizeBefore or SizeAfter, but not both. The pop
    // comes after the unit mark, which still needs the entry's size.
    if (sub.SizeBefore || sub.SizeAfter) PopFontSize();
  }
}

void TBasicDrawColumnHeaderSub::DrawPoreProtectionCells(const TColumnSetting& column,
                                                        const TPoreProtectionColumnSetting& pore,
                                                        int poreText, int methodText,
                                                        int reasonText) {
  const int x0 = column.x0;
  // The three widths come from a shared helper instead of from the setting directly; they are the
  // pore, method and reason parts in this order.
  const std::array<int, 3> sub = ProtectionSubWidths(pore, column.width);
  const int pw = sub[0], mw = sub[1], rw = sub[2];
  DrawBlockTitle(x0, column.width, 67, 98, 99);
  DrawTitleText(x0 + pw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(poreText));
  // The unit on the band's bottom is added in Japanese only.
  if (Japanese == 1) {
    Draw->SetStandardFont(1);
    Draw->DrawStringFit(x0 + pw / 2, HeaderHeight - 20, pw, kCentreBottom, u"(mm)"_s);
    Draw->SetStandardFont(3);
  }
  const int x1 = x0 + pw;
  AddSeparator(x1, 800, TotalHeight);
  DrawTitleText(x1 + mw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(methodText));
  const int x2 = x1 + mw;
  // The last rule: the right edge of the reason part is the column's own edge and is left to the
  // frame.
  AddSeparator(x2, 800, TotalHeight);
  DrawTitleText(x2 + rw / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(reasonText));
}
// --- end cells of the 2015 and old styles ---
