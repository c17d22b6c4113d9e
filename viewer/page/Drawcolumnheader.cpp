/*
 * Holds what the header styles share: the header's measures and a base class that walks the
 * columns and draws the cells common to them. DrawColumns resets the font, then calls
 * PrepareColumn and DrawColumnHeader for a visible column; a style such as TDraw2015ColumnHeader
 * supplies these and calls back into the cell methods here. Blocks in the graph test column hand
 * on x, the running left edge, by reference. Font sizes live on a stack, and AddSeparator splits
 * vertical lines between the header and the list for the log body.
 */
#include "Drawcolumnheader.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Viewercorerqdsetting.h"
#include "Viewerlugeonsetting.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Align codes: horizontal anchor in the low three bits, vertical in the next three.
constexpr int kCentreTop = 10;
// One bit for each direction: left 1, centre 2, right 4, and top 8, middle 16, bottom 32. So 33 is
// bottom + left and 36 is bottom + right.
constexpr int kLeftMiddle = 17;
constexpr int kCentreMiddle = 18;
constexpr int kLeftBottom = 33;
constexpr int kCentreBottom = 34;
constexpr int kRightBottom = 36;

constexpr int kGrey = 0x808080;
constexpr int kBlue = 0xff0000;

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// A value with the given number of decimals, "0.000"-style, independent of the locale.
QString Decimals(double v, int digits) { return QString::number(v, 'f', digits); }

// Drops the decimals without rounding, so 1.9 gives "1".
QString IntegerPart(double v) { return QString::number(static_cast<std::int64_t>(std::trunc(v))); }

}  // namespace

int ColumnHeaderGap(int logType) { return logType == ltSlideOld ? 100 : 500; }

// Width code 1 selects the lower header. The old landslide style has one height for both page
// widths, and a log type not named here gets the default pair.
int ColumnHeaderHeight(int logType, int pageWidth) {
  const bool small = pageWidth == 1;
  switch (logType) {
    case ltRockOldJacic:
    case ltSoilOldJacic: return small ? 3400 : 4000;
    case ltSlideOld: return 2500;
    default: return small ? 3600 : 4400;
  }
}

void DrawColumnHeaderOfStyle(TDrawLog& log, const TBoringLogData* doc,
                             std::vector<TColumnLine>& separators) {
  (void)doc;
  (void)separators;
  switch (log.Setting->log_type) {
    case ltSlideOld:      // the landslide style's DrawHeader
    case ltRockOldJacic:  // the old styles' DrawHeader
    case ltSoilOldJacic:
    default:              // the 2015 style's DrawHeader
      break;
  }
}

// Language, log type and page width are copied from the setting once. Log, draw, doc and
// separators are kept as pointers, so they must outlive the object; doc and separators may be
// null, which their users here test for. TotalHeight is the lower end of lines that cross the log:
// 3600 of header and 20000 of log give 23600.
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

void TBasicDrawColumnHeaderSub::Setup() { ScaleRowY = Page210() ? 3050 : 3550; }

// --- framework ---
void TBasicDrawColumnHeaderSub::DrawColumns(const TLogViewerSettingData& setting) {
  for (const TColumnSetting& column : setting.columns) {
    // Every round starts from the same font, size and width ratio, because a cell may leave others
    // behind, as the 2015 SPT block does with its size. Old entries stay on the stack below the
    // new one.
    PushFontSize(Page210() ? 8 : 10);
    Draw->SetStandardFont(3);
    Draw->SetFontWidthRatio(100);
    if (!column.show) continue;
    // An add-on column's cell is its add-on's; none is drawn here yet.
    if (column.column_type == -1) continue;
    PrepareColumn(column);
    DrawColumnHeader(column, setting);
  }
}

void TBasicDrawColumnHeaderSub::DrawGraphTestsHeader(const TColumnSetting& column,
                                                     const TGraphTestsSetting& tests) {
  int x = column.x0;
  // If both combine flags are set, SPT with Lugeon wins. A combined block is drawn without asking
  // the show flags of its two tests; only the remaining third test is asked. The order of the
  // calls is the order from left to right.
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
  // These follow in every arrangement and start at the x which the blocks before them have left.
  if (tests.groundwater.show) DrawGroundwaterHeader(column, tests.groundwater, x);
  if (tests.blank1.show) DrawBlankGraphHeader(column, tests.blank1, x);
  if (tests.blank2.show) DrawBlankGraphHeader(column, tests.blank2, x);
}

// Sets the size at once and records it, since PopFontSize finds the size to return to in this list
// and doesn't ask the drawing interface.
void TBasicDrawColumnHeaderSub::PushFontSize(int points) {
  Draw->SetFontSizePt(points);
  FontSizes.append(points);
}

void TBasicDrawColumnHeaderSub::PopFontSize() {
  if (FontSizes.isEmpty()) return;
  // The last entry is the current size, so the one before it is restored: with 10 and 7 on the
  // stack, 10 is set and 10 remains. If only one entry is left, it is removed but the size in use
  // stays.
  if (FontSizes.size() >= 2) Draw->SetFontSizePt(FontSizes[FontSizes.size() - 2]);
  FontSizes.removeLast();
}

void TBasicDrawColumnHeaderSub::DrawTitleText(int x, int y, int maxLength, int align,
                                              const QString& text) {
  // Japanese titles are never fitted, whatever limit is passed. Other languages are fitted to
  // maxLength unless it is kNoValueInt.
  if (maxLength == kNoValueInt || Japanese == 1)
    Draw->DrawString(x, y, align, text);
  else
    Draw->DrawStringFit(x, y, maxLength, align, text);
}

void TBasicDrawColumnHeaderSub::AddSeparator(int x, int top, int bottom) {
  // Splits one line at the header's lower edge. With HeaderHeight 3600, top 800 and bottom 23600,
  // 2800 is drawn right away and the list gets a line from 3600 with length 20000. A line starting
  // at or below that edge goes to the list whole, and one ending at or above it adds nothing
  // there.
  int start = top;
  if (HeaderHeight > top) {
    Draw->VLine(x, top, HeaderHeight - top);
    start = HeaderHeight;
  }
  const int length = bottom - start;
  if (length > 0 && Separators) Separators->push_back(TColumnLine{x, start, length});
}

void TBasicDrawColumnHeaderSub::BlockSeparator(const TColumnSetting& column, int x) {
  // The first block starts on the column's own edge and needs no line. Later blocks get one from
  // 0, so that it also parts the headings above the rule at 800.
  if (x != column.x0) AddSeparator(x, 0, TotalHeight);
}
// --- end framework ---

// --- combined SPT blocks (their unit follows) ---
void TBasicDrawColumnHeaderSub::DrawSptLugeonHeader(const TColumnSetting&,
                                                    const TViewerSptSetting&,
                                                    const TViewerLugeonSetting&, int&) {}
void TBasicDrawColumnHeaderSub::DrawSptPsHeader(const TColumnSetting&, const TViewerSptSetting&,
                                                const TViewerPsSetting&, int&) {}
// --- end combined SPT blocks ---

// --- core recovery, RQD and sampling ---
void TBasicDrawColumnHeaderSub::DrawCoreRqdHeader(const TColumnSetting& column,
                                                  const TViewerCoreRqdSetting& core) {
  const int w = column.width;
  const int x0 = column.x0;
  const int cx = x0 + w / 2;
  // The line sample is a quarter of the column wide, with its marker in the middle. For x0 = 0 and
  // w = 4000, q is 500: the sample runs from 1000 to 2000, the marker is at 1500 and the unit
  // starts at 2100.
  const double q = w * 0.125;
  const int xa = Trunc(cx - q);
  const int lineX = Trunc(xa - q);
  const int lineLength = Trunc(2 * q);
  const int textX = Trunc(xa + q + 100);

  Draw->SetStandardFont(1);
  // y is the title height of the next entry shown. With all three the titles stand at 600, 1600
  // and 2600 and the samples 500 lower; a hidden entry lets the later ones move up.
  int y = 600;
  if (core.show_core_aquisition) {
    Draw->DrawStringFit(cx, 600, w, kCentreMiddle, GetColumnHeaderText(3));
    Draw->SetLineColor(core.core_aquisition_color);
    Draw->HLine(lineX, 1100, lineLength);
    // Two strokes form a cross of 100 by 100, centred on the sample line.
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
    // The thicker line sets RQD apart from the other two samples; the width returns to 1 at once,
    // so that later lines stay thin.
    Draw->SetLineWidth(2);
    Draw->HLine(lineX, y + 500, lineLength);
    Draw->SetLineWidth(1);
    Draw->DrawString(textX, y + 500, kLeftMiddle, u"[%]"_s);
  }

  Draw->SetStandardFont(3);
  // Black again, as otherwise the colour of the last sample would carry over to whatever is drawn
  // next.
  Draw->SetLineColor(0);
  Draw->SetStandardFont(2);
  PushFontSize(Page210() ? 6 : 8);
  Draw->SetFontWidthRatio(75);
  QList<int> labels;
  // From a width of 1500 the scale shows 20, 40, 60 and 80, from 800 only 50, and below that just
  // the two ends. Label i stands at i tenths of the width: with w = 2000, "20" is 400 from the
  // left.
  if (w >= 1500)
    labels = {2, 4, 6, 8};
  else if (w >= 800)
    labels = {5};
  for (int i : labels)
    Draw->DrawString(Trunc(x0 + i * w / 10.0), HeaderHeight, kCentreBottom,
                     QString::number(i * 10));
  Draw->DrawString(x0, HeaderHeight, kLeftBottom, u"0"_s);
  // The end labels are anchored inwards to stay inside the column, and "100" is narrowed further
  // to keep clear of its neighbour.
  Draw->SetFontWidthRatio(50);
  Draw->DrawString(x0 + w, HeaderHeight, kRightBottom, u"100"_s);
  Draw->SetFontWidthRatio(100);
  PopFontSize();
  Draw->SetStandardFont(3);
}

void TBasicDrawColumnHeaderSub::DrawSamplingHeader(const TColumnSetting& column,
                                                   const TSamplingColumnSetting& sampling) {
  const int x0 = column.x0;
  const int w = column.width;
  const int d = sampling.depth_width;
  const int n = sampling.sample_no_width;
  const int m = sampling.sampleing_method_width;
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x0 + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(15));
  Draw->HLine(x0, 800, w);
  // Drawn before the title because font 1 is still set from the heading; the titles need font 3.
  Draw->DrawStringFit(x0 + d / 2, HeaderHeight - 20, d, kCentreBottom, u"(m)"_s);
  Draw->SetStandardFont(3);
  DrawTitleText(x0 + d / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(16));
  AddSeparator(x0 + d, 800, TotalHeight);
  // Depth, sample number and method follow one another, so each left edge is the sum of the widths
  // before it. The last one ends at the column's edge and gets no separator.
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
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(6));
  Draw->HLine(x, 800, w);
  // Labels start at 500, so the line samples leave them 500 of room in Japanese and 1000 in other
  // languages.
  const int sample = Japanese == 1 ? 1000 : 1500;
  // The S wave takes the upper row at 1500 if the P wave is hidden, and 1900 otherwise.
  int y = 1500;
  if (ps.show_p_wave) {
    Draw->DrawStringFit(x + 500, y, w - 1000, kLeftMiddle, GetColumnHeaderText(7));
    Draw->SetLineColor(ps.p_color);
    Draw->HLine(x + sample, y, 500);
    y = 1900;
  }
  if (ps.show_s_wave) {
    Draw->DrawStringFit(x + 500, y, w - 1000, kLeftMiddle, GetColumnHeaderText(8));
    Draw->SetLineColor(ps.s_color);
    Draw->HLine(x + sample, y, 500);
  }
  Draw->SetLineColor(0);
  Draw->SetStandardFont(2);
  Draw->DrawString(x + w / 2, 3000, kCentreMiddle, u"(m/sec)"_s);
  PushFontSize(Page210() ? 6 : 8);
  Draw->SetFontWidthRatio(75);
  // The ends of the scale are anchored inwards, the lower bound at the left edge and the upper one
  // at the right, so neither crosses into the next block.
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
  const int left = x;
  BlockSeparator(column, x);
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(9));
  Draw->HLine(x, 800, w);
  // First of two pushes; the second is for the scale, and both are popped together at the end.
  PushFontSize(Page210() ? 7 : 9);
  Draw->DrawStringFit(x + w / 2, 1100, w, kCentreMiddle, GetColumnHeaderText(10));

  // The ring around the word of the first record's test method.
  if (Data && !Data->DataLists.GroundwaterFlows.empty()) {
    const int method = Data->DataLists.GroundwaterFlows.front().MethodCode;
    // 0 stands for "no ring", which is what a method code other than 1 and 2 gives. The offsets
    // count from the block's left edge and are fixed for each language and page size, so they have
    // to follow any change to the text or its size.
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
    // The bounds are held in thousandths of the values printed. k is the width of one decade:
    // bounds of 10 and 10000 with g = 3000 give lmin = -2, lmax = 1 and k = 1000.
    const double lmin = std::log10(0.001 * minValue);
    const double lmax = std::log10(0.001 * maxValue);
    const double k = g / (lmax - lmin);
    int e = Trunc(std::log10(static_cast<double>(maxValue)));
    const int p = Trunc(std::pow(10.0, e));
    const int lead = maxValue / p;
    // Rounds the leading digit of the upper bound down to 5, 2 or 1, so the first label never
    // exceeds the bound: 7000 has the lead 7 and starts at 5.
    int n = lead > 4 ? 5 : (lead >= 2 ? 2 : 1);

    const double low = 0.001 * minValue;
    QString minText;
    // The number of decimals follows the size of the bound: 5 gives "0.005", 50 "0.05", 500 "0.5"
    // and 5000 "5".
    if (minValue > 999)
      minText = IntegerPart(low);
    else if (minValue <= 9)
      minText = Decimals(low, 3);
    else if (minValue <= 99)
      minText = Decimals(low, 2);
    else
      minText = Decimals(low, 1);
    Draw->DrawString(x, HeaderHeight, kLeftBottom, minText);

    // Walks down in steps of 5, 2 and 1, with at most six labels. For bounds of 10 and 10000 these
    // are 10, 5, 2, 1, 0.5 and 0.2, where 10 falls on the right edge and 1 at 2000. It stops on
    // reaching the lower bound, whose label is already drawn.
    for (int i = 0; i < 6; ++i) {
      const double v = n * std::pow(10.0, e - 3);
      if (low >= v) break;
      const QString text = e <= 2 ? Decimals(v, 3 - e) : IntegerPart(v);
      Draw->DrawString(Trunc((std::log10(v) - lmin) * k + x), HeaderHeight, kCentreBottom, text);
      if (n == 1) {
        // After a 1 comes the 5 of the next lower decade, so the exponent changes only here.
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
  PopFontSize();
  PopFontSize();
  Draw->SetStandardFont(3);

  x += g;
  // Starts at 1400, under the line with the test methods, which spans both sub-columns.
  AddSeparator(x, 1400, TotalHeight);
  DrawTitleText(x + r / 2, 1500, HeaderHeight - 1500, kCentreTop, GetColumnHeaderText(14));
  // The block ends at graph plus range width; gw.width, used for the heading and its rules, has to
  // equal that sum.
  x = left + g + r;
}

void TBasicDrawColumnHeaderSub::DrawLugeonHeader(const TColumnSetting& column,
                                                 const TViewerLugeonSetting& lugeon, int& x) {
  const int w = lugeon.width;
  const int left = x;
  BlockSeparator(column, x);
  Draw->SetStandardFont(1);
  Draw->DrawStringFit(x + w / 2, 400, w, kCentreMiddle, GetColumnHeaderText(39));
  Draw->HLine(x, 800, w);
  // The graph takes both widths unless the default view splits off a column for the value; then x
  // moves past that column and g shrinks to the graph alone.
  int g = lugeon.graph_width + lugeon.value_width;
  if (lugeon.view_type == lvtDefault) {
    const int v = lugeon.value_width;
    Draw->SetStandardFont(3);
    DrawTitleText(x + v / 2, 900, kNoValueInt, kCentreTop, GetColumnHeaderText(40));
    x += v;
    AddSeparator(x, 800, TotalHeight);
    g = lugeon.graph_width;
  }
  // In a wide graph the key is indented by half of what exceeds 2600, so 4600 gives 1000; up to
  // 3800 the indent is a fixed 500.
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

  const int up = at(2050, 2350);
  // The key has two rows and two columns: samples with a circle on the left, plain lines on the
  // right. The thick line applies to this first sample only.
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

  // The lower right sample comes before the upper right one because it shares the grey that is
  // still set.
  Draw->HLine(lx + 1200, down, 400);
  Draw->DrawStringFit(lx + 1700, down, 1200, kLeftMiddle, GetColumnHeaderText(112));
  Draw->SetLineColor(kBlue);
  Draw->HLine(lx + 1200, up, 400);
  Draw->DrawStringFit(lx + 1700, up, 1200, kLeftMiddle, GetColumnHeaderText(111));
  Draw->SetLineColor(0);

  // The notes under the key depend on the view: three lines for lvtOriginal1, two for lvtDefault
  // and none for others.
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
  // Set from the saved left edge, so the step past the value column isn't counted twice and the
  // next block starts exactly lugeon.width further on.
  x = left + w;
}
// --- end PS logging, groundwater logging, Lugeon ---
