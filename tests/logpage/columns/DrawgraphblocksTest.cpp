// The graph blocks of the graph-tests column on the recorder: the groundwater grid, profiles
// and judgements, the Lugeon graph (curves, axis steps, value texts, lifted graphs and the
// range list), the PS profiles, the blocks' x in the three block orders, and the cases with no
// scale, which must draw finite coordinates and leave the drawing state as they found it.
#include "Drawgroundwater.h"
#include "Drawlogparts.h"
#include "Drawlugeongraph.h"
#include "Drawpsgraph.h"
#include "Drawsitetests.h"
#include "GraphTestsPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Looks at the name before the argument, so a call of another kind, which may carry no arguments,
// is not indexed. Tests give a block a colour that no other block uses and then find where it drew
// by that colour.
auto LineColour(int colour) {
  return [colour](const TZrDrawCall& c) { return c.Name == u"SetLineColor"_s && c.Args[0] == colour; };
}
// Matches the whole text, not a part of it. This is how the Lugeon block is found in the column:
// its frame writes a lone "P" beside the pressure axis.
auto Text(const QString& text) {
  return [text](const TZrDrawCall& c) { return c.Text == text; };
}

// The x of every vertical line (a MoveTo followed by a LineTo at the same x).
QList<int> VerticalLines(const TZrDrawRecorder& recorder, int from = 0, int to = -1) {
  const QList<TZrDrawCall>& calls = recorder.Calls();
  if (to < 0) to = calls.size();
  QList<int> xs;
  for (int i = from; i + 1 < to; ++i)
    if (calls[i].Name == u"MoveTo"_s && calls[i + 1].Name == u"LineTo"_s && calls[i].Args[0] == calls[i + 1].Args[0] &&
        calls[i].Args[1] != calls[i + 1].Args[1])
      xs << calls[i].Args[0];
  return xs;
}

// ---- groundwater logging ----

TGroundwaterFlow Flow(int number, double top, double bottom, int times) {
  // `times` is the number of measuring times; they are filled in as 10, 20, 30 and so on. With 0
  // the list stays empty, which the second test of TwoGroundwaterTests uses.
  TGroundwaterFlow flow;
  flow.LoggingNo = number;
  flow.UpperDepth = Metres(top);
  flow.Depth = Metres(bottom);
  for (int i = 0; i < times; ++i) flow.MeasuringTimes << 10 * (i + 1);
  return flow;
}
// The position of a reading decides its curve: index 0 is the background, index 1 the first
// profile, higher indexes the later ones. One detail holds a single depth, so a curve needs
// details at two depths or more. A reading r is plotted at log10(0.001 × r).
TGroundwaterFlowDetail Detail(int number, double depth, QList<std::int32_t> readings) {
  TGroundwaterFlowDetail detail;
  detail.LoggingNo = number;
  detail.Depth = Metres(depth);
  detail.Readings = readings;
  return detail;
}
TRangeDepthTextObject Judgement(double top, double bottom, const QString& text) {
  TRangeDepthTextObject j;
  j.UpperDepth = Metres(top);
  j.Depth = Metres(bottom);
  j.Text = text;
  return j;
}

// Walks the 20000, 10000, 5000, 2000 series down from the maximum and stops after six values or at
// the minimum. With 10 to 25000 the six end at 500, far above the minimum; with 3000 to 25000 only
// three values fit.
TEST(GroundwaterGraph, AtMostSixGridLinesDownTheOneTwoFiveSeries) {
  struct TCase {
    int min, max;
    QList<int> values;  // resistivities of the lines, left to right in drawing order
  };
  // The last two cases put a value exactly on an edge: 10 with a minimum of 10 gives x 0, and 1000
  // with a maximum of 1000 gives x 3700. Both count towards the six, but the clip removes them, so
  // five lines remain.
  const TCase cases[] = {{10, 25000, {20000, 10000, 5000, 2000, 1000, 500}},
                         {3000, 25000, {20000, 10000, 5000}},
                         {10, 600, {500, 200, 100, 50, 20, 10}},
                         {1, 1000, {1000, 500, 200, 100, 50, 20}}};
  for (const TCase& c : cases) {
    TGraphTestsPage page;
    TViewerGroundwaterSetting& g = page.Setting.graph_tests.groundwater;
    g.show = true;
    g.min_value = c.min;
    g.max_value = c.max;
    g.grid_color = 0x010203;
    g.UpdateWidth();
    int x = 0;
    // The log ends between the second and third 5 mm row, so the rows at 500 and 1000 must appear
    // and the one at 1500 must not.
    page.Log->LogBottomY = 1400;
    // With empty data there are no range lines, profiles or judgements, so every vertical line
    // recorded belongs to the grid.
    DrawGroundwaterGraph(*page.Log, TBoringLogData(), x, g);
    // 3700 for the graph plus the 800 strip on its right that holds the judgements.
    EXPECT_EQ(x, 4500);
    // The axis is logarithmic. For a minimum of 10, lo is log10(0.01) = -2; with a maximum of
    // 25000 the span is 3.39794 decades, so k is about 1088.9 units per decade and 100, one decade
    // above the minimum, lands at x 1088.
    const double lo = std::log10(0.001 * c.min);
    const double k = 3700 / (std::log10(0.001 * c.max) - lo);
    QList<int> expected;
    for (int v : c.values) {
      // Lines on the grid's edges fall outside the clip.
      const int line = static_cast<int>(k * (std::log10(0.001 * v) - lo));
      // The clip keeps 11 units clear of the frame on both sides, which is also why the rows
      // checked below start at x 11 and not at 0.
      if (line >= 11 && line <= 3700 - 11) expected << line;
    }
    EXPECT_EQ(VerticalLines(*page.Recorder), expected) << c.min << "-" << c.max;
    // Rows every 5 mm, clipped to the grid.
    EXPECT_TRUE(page.Calls().contains(u"MoveTo(11,500)"_s));
    EXPECT_TRUE(page.Calls().contains(u"MoveTo(11,1000)"_s));
    EXPECT_FALSE(page.Calls().contains(u"MoveTo(11,1500)"_s));
  }
  // The defaults by hand: 20000 near the right edge, 500 at a third.
  EXPECT_EQ(static_cast<int>(3700 / 3.39794 * (std::log10(20.0) + 2)), 3594);
}

// "上昇なし" holds both the word for rising and the word for none and must come out as rising, so the
// words for not detected have to be tried after the directions. Text that matches no word gives
// gjNone, and the Latin words match in any mixture of upper and lower case.
TEST(GroundwaterJudgements, JapaneseBySubstringEnglishLowerCasedNoLast) {
  struct TCase {
    QString text;
    TGroundwaterJudgement kind;
  };
  const TCase cases[] = {{u"上昇"_s, gjRising},       {u"やや上昇傾向"_s, gjRising}, {u"Rising"_s, gjRising},
                         {u"下降"_s, gjDescent},      {u"DESCENT"_s, gjDescent},    {u"流入"_s, gjInflux},
                         {u"Influx zone"_s, gjInflux}, {u"非検出"_s, gjNotDetected}, {u"none"_s, gjNotDetected},
                         {u"Not detected"_s, gjNotDetected}, {u"上昇なし"_s, gjRising}, {u"?"_s, gjNone},
                         {u"不明"_s, gjNone}};
  for (const TCase& c : cases) EXPECT_EQ(ClassifyGroundwaterJudgement(c.text), c.kind) << c.text.toStdString();
}

// One metre is 1000 units here. The judgement at 2-4 m spans y 2000 to 4000, so its arrow is
// centred on 3000 and runs from 2800 to 3200, at x 1000 + 800 / 2 = 1400. The range lines follow
// the symbol, after the pen has gone back from width 10 to 1.
TEST(GroundwaterJudgements, SymbolsRangeLinesAndColumn41) {
  TBoringLogData doc;
  // The range 19-25 m is cut at the log bottom of 20000 before it is centred: (19000 + 20000) / 2
  // = 19500, hence an arrow from 19300 to 19700. The range 21-22 m starts below the bottom.
  doc.DataLists.GroundwaterFlowResults = {Judgement(2, 4, u"上昇"_s), Judgement(5, 6, u"Influx"_s),
                                          Judgement(7, 8, u"none"_s), Judgement(19, 25, u"下降"_s),
                                          Judgement(21, 22, u"上昇"_s)};
  TGraphTestsPage page;
  // The column starts at x 1000 and is 800 wide; these are the left and right ends of the range
  // lines expected below.
  page.Show(ctGroungWaterMethod, 1000, 800);
  DrawGroundwaterColumn(*page.Log, doc);
  const QStringList expected{
      u"SetBrushColor(8421504)"_s,
      u"SetLineWidth(10)"_s, u"MoveTo(1400,2800)"_s, u"LineTo(1400,3200)"_s, u"MoveTo(1320,2900)"_s,
      u"LineTo(1400,2800)"_s, u"LineTo(1480,2900)"_s, u"SetLineWidth(1)"_s, u"MoveTo(1000,2000)"_s,
      u"LineTo(1800,2000)"_s, u"MoveTo(1000,4000)"_s, u"LineTo(1800,4000)"_s,
      u"SetLineWidth(10)"_s, u"MoveTo(1100,5500)"_s, u"LineTo(1700,5500)"_s, u"MoveTo(1600,5420)"_s,
      u"LineTo(1700,5500)"_s, u"LineTo(1600,5580)"_s, u"SetLineWidth(1)"_s, u"MoveTo(1000,5000)"_s,
      u"LineTo(1800,5000)"_s, u"MoveTo(1000,6000)"_s, u"LineTo(1800,6000)"_s,
      u"SetLineWidth(10)"_s, u"FillRect(1000,7000,1800,8000)"_s, u"SetLineWidth(1)"_s, u"MoveTo(1000,7000)"_s,
      u"LineTo(1800,7000)"_s, u"MoveTo(1000,8000)"_s, u"LineTo(1800,8000)"_s,
      // Cut at the log bottom: no bottom line; the one below it is not drawn.
      u"SetLineWidth(10)"_s, u"MoveTo(1400,19300)"_s, u"LineTo(1400,19700)"_s, u"MoveTo(1320,19600)"_s,
      u"LineTo(1400,19700)"_s, u"LineTo(1480,19600)"_s, u"SetLineWidth(1)"_s, u"MoveTo(1000,19000)"_s,
      u"LineTo(1800,19000)"_s,
      u"SetBrushColor(16777215)"_s};
  EXPECT_LINES(page.Calls(), expected);
  // On a fresh page this column is not shown. Even the brush colour must not be touched, so the
  // whole recording has to be empty.
  TGraphTestsPage hidden;
  DrawGroundwaterColumn(*hidden.Log, doc);
  EXPECT_TRUE(hidden.Calls().isEmpty());
}

// Two tests with details and judgements: the background blue, the first profile red, later
// ones black, each clipped to its test's range.
TBoringLogData TwoGroundwaterTests() {
  TBoringLogData doc;
  TBoringLogDataLists& l = doc.DataLists;
  // The first test, 2-6 m, lies wholly inside the log; the second, 15-25 m, runs past its bottom
  // at 20 m, so the bottom edge is covered with and without a range line.
  l.GroundwaterFlows = {Flow(1, 2, 6, 1), Flow(2, 15, 25, 0)};
  // Details are matched to a test by number, not by place in the list: those of test 2 stand on
  // both sides of one for test 3, which has no flow and so is never drawn. The readings at 18 m
  // and 30 m are equal on purpose: the line between them is vertical, so its cut at the log bottom
  // has the same x however the cut is worked out.
  l.GroundwaterFlowDetails = {Detail(1, 2.5, {100, 1000, 500}), Detail(1, 4, {120, 2000, 800, 999}),
                              Detail(2, 16, {100, 0}), Detail(3, 5, {100, 100}), Detail(2, 18, {200, 300}),
                              Detail(2, 30, {200, 300})};
  l.GroundwaterFlowResults = {Judgement(3, 4, u"流入"_s), Judgement(16, 18, u"非検出"_s)};
  return doc;
}

// The calls are compared in order from the first range line on, which leaves out the grid drawn
// before it. In the list each test gives its top line, then background, first profile and later
// ones, then its bottom line.
TEST(GroundwaterGraph, ProfilesPerTestClippedToTheirRangeWithJudgementsBeside) {
  const TBoringLogData doc = TwoGroundwaterTests();
  TGraphTestsPage page;
  TViewerGroundwaterSetting& g = page.Setting.graph_tests.groundwater;
  g.show = true;
  g.UpdateWidth();
  int x = 2000;
  DrawGroundwaterGraph(*page.Log, doc, x, g);
  EXPECT_EQ(x, 6500);
  const QStringList calls = page.Calls();
  // The top line of the first test marks the end of the grid. The assertion matters because mid()
  // with -1 would quietly compare from the start of the recording.
  const int firstTest = calls.indexOf(u"MoveTo(2000,2000)"_s);
  ASSERT_GE(firstTest, 0);
  const double lo = std::log10(0.01);
  const double k = 3700 / (std::log10(25.0) - lo);
  // Rebuilds the x of a reading from the default ends 10 and 25000, shifted by the block's start
  // at 2000. For 100 it gives 2000 + 1088 = 3088. The cast truncates, so the expected text must do
  // the same to agree to the unit.
  auto X = [&](int r) { return QString::number(2000 + static_cast<int>(k * (std::log10(0.001 * r) - lo))); };
  const QStringList expected{
      u"MoveTo(2000,2000)"_s, u"LineTo(5700,2000)"_s,
      u"SetLineColor(16711680)"_s, u"MoveTo("_s + X(100) + u",2500)"_s, u"LineTo("_s + X(120) + u",4000)"_s,
      u"SetLineColor(255)"_s, u"MoveTo("_s + X(1000) + u",2500)"_s, u"LineTo("_s + X(2000) + u",4000)"_s,
      u"SetLineColor(0)"_s, u"MoveTo("_s + X(500) + u",2500)"_s, u"LineTo("_s + X(800) + u",4000)"_s,
      u"MoveTo(2000,6000)"_s, u"LineTo(5700,6000)"_s,
      // The second test reaches below the log: its reading of 0 is left out, its curves end
      // at the log bottom and it gets no bottom line.
      u"MoveTo(2000,15000)"_s, u"LineTo(5700,15000)"_s,
      u"SetLineColor(16711680)"_s, u"MoveTo("_s + X(100) + u",16000)"_s, u"LineTo("_s + X(200) + u",18000)"_s,
      u"MoveTo("_s + X(200) + u",18000)"_s, u"LineTo("_s + X(200) + u",20000)"_s, u"SetLineColor(255)"_s, u"MoveTo("_s + X(300) + u",18000)"_s,
      u"LineTo("_s + X(300) + u",20000)"_s, u"SetLineColor(0)"_s};
  EXPECT_LINES(calls.mid(firstTest, expected.size()), expected);
  // The judgements stand in the strip right of the graph.
  EXPECT_TRUE(calls.contains(u"MoveTo(5800,3500)"_s));  // influx arrow from x 100
  // The strip starts at 2000 + 3700 = 5700 and ends at 6500, where the next block would begin.
  EXPECT_TRUE(calls.contains(u"FillRect(5700,16000,6500,18000)"_s));
  // Hidden: nothing drawn, no room taken.
  TGraphTestsPage hidden;
  // The block moves x by reference, so a hidden block has to leave it alone or the blocks after it
  // would shift.
  int stays = 2000;
  DrawGroundwaterGraph(*hidden.Log, doc, stays, hidden.Setting.graph_tests.groundwater);
  EXPECT_EQ(stays, 2000);
  EXPECT_TRUE(hidden.Calls().isEmpty());
}

// ---- Lugeon tests ----

TLugeonStep Step(int test, int pressure, int injection) {
  // Raw values with implied decimals: pressure has three, so 200 means 0.2, and injection has two,
  // so 100 means 1.0.
  TLugeonStep step;
  step.TestNo = test;
  step.Pressure = TFixFloat(3, pressure);
  step.Injection = TFixFloat(2, injection);
  return step;
}

// The ends are whole units of the two axes, 2 for pressure and 30 for injection unless given.
// Lugeon value, class and critical pressure are left for the caller to set.
TLugeon LugeonTest(int number, double top, double bottom, int pressureEnd = 2, int injectionEnd = 30) {
  TLugeon t;
  t.TestNo = number;
  t.UpperDepth = Metres(top);
  t.Depth = Metres(bottom);
  t.PressureMaxScale = pressureEnd;
  t.InjectionMaxScale = injectionEnd;
  return t;
}

// With the origin at (800, 10000), 100 units per unit of injection and 1000 per unit of pressure,
// the step 0.6 / 6.0 lands at (1400, 9400). It is the last point before the fall, so it ends the
// rising list and also starts the falling one, which joins the two curves.
TEST(LugeonCurves, SplitAtTheFirstFallOfPressure) {
  // The step of test 2 must be filtered out, and the one without a pressure skipped: counted as a
  // value it would disturb the search for the first fall, which is 0.6 to 0.4.
  const std::vector<TLugeonStep> steps{Step(1, 200, 100), Step(2, 900, 900),   Step(1, 400, 300),
                                       Step(1, 600, 600), Step(1, kNoValueInt, 5), Step(1, 400, 400),
                                       Step(1, 200, 150)};
  TLugeonPoints rising, falling;
  const double turning =
      BuildLugeonCurves(steps, LugeonTest(1, 1, 6), 800, 10000, 100, 1000, rising, falling);
  EXPECT_DOUBLE_EQ(turning, 0.6);
  EXPECT_EQ(rising, (TLugeonPoints{{900, 9800}, {1100, 9600}, {1400, 9400}}));
  EXPECT_EQ(falling, (TLugeonPoints{{1400, 9400}, {1200, 9600}, {950, 9800}}));
  // Never falling: the turning pressure is the last step's.
  EXPECT_DOUBLE_EQ(BuildLugeonCurves({Step(1, 200, 1), Step(1, 500, 2)}, LugeonTest(1, 1, 6), 0, 0, 1, 1, rising,
                                     falling),
                   0.5);
  // `falling` still held three points from the first call, so this also shows that the lists are
  // cleared before they are filled.
  EXPECT_TRUE(falling.empty());
}

// The limit of one is inclusive: 1.00 keeps two decimals, while 1.01 already becomes "1.0".
TEST(LugeonValue, TwoDecimalsUpToOneElseTwoSignificantDigits) {
  struct TCase {
    int raw;
    QString text;
  };
  // Halves round up: 1.05 gives "1.1", 45.5 gives "46" and 99.5 gives "100". Rounding may carry
  // into another digit, as 9.96 to "10". Above a hundred the units are rounded away: 123.4 gives
  // "120".
  const TCase cases[] = {{50, u"0.50"_s},   {100, u"1.00"_s}, {101, u"1.0"_s},  {104, u"1.0"_s},
                         {105, u"1.1"_s},   {567, u"5.7"_s},  {996, u"10"_s},   {1234, u"12"_s},
                         {4550, u"46"_s},   {9950, u"100"_s}, {12340, u"120"_s}, {5500, u"55"_s}};
  for (const TCase& c : cases) {
    TLugeon t;
    t.LugeonValue = TFixFloat(2, c.raw);
    EXPECT_EQ(FormatLugeonValue(t), c.text) << c.raw;
  }
}

TEST(LugeonFrame, AxisStepsAndTheGridAtStepTenOnEachAxis) {
  struct TCase {
    int extent, end;
    double step;
    int count;
  };
  const TCase cases[] = {{5700, 30, 1, 30}, {3800, 2, 0.2, 10}, {1800, 10, 1, 10}, {700, 5, 1, 5},
                         {5700, 100, 2, 50}, {600, 50, 10, 5},  {7000, 1, 0.02, 49}};
  // (The last: 1 / 0.02 is 49.999... in floating point, truncated.)
  for (const TCase& c : cases) {
    const TLugeonAxisStep axis = LugeonAxisStep(c.extent, c.end);
    EXPECT_DOUBLE_EQ(axis.Step, c.step) << c.extent << " " << c.end;
    EXPECT_EQ(axis.Count, c.count) << c.extent << " " << c.end;
  }
  // Injection 10 over 18 mm (step 1, count 10), pressure 2 over 38 mm (step 0.2, count 10).
  // The grid's number at step 10 stands on the frame's top and is left out: 2.0 is written
  // once. The block's width leaves "Q" its room beyond the axis's end.
  TGraphTestsPage page;
  page.Setting.graph_tests.lugeon.UpdateWidth();
  // 180 and 1900 are the units per unit of injection and pressure, 1800 / 10 and 3800 / 2. They
  // must agree with the extents and ends passed before them, or the grid and the frame would not
  // meet.
  DrawLugeonFrame(*page.Log, LugeonTest(1, 1, 6), page.Setting.graph_tests.lugeon, 800, 1800, 3800, 10000, 10, 2,
                  180, 1900, 700);
  const QStringList texts = page.Calls({u"DrawStringFit"_s, u"DrawString"_s});
  // The grid's numbers come first, at step 5 of both axes: pressure 1.0 at 10000 - 1900 = 8100,
  // injection 5 at 800 + 900 = 1700. The numbers at the frame's ends follow. Those at the ends of
  // the injection axis are moved 50 units to the right and left, to 850 and 2550.
  const QStringList expected{
      u"DrawStringFit(770,8100,700,20,\"1.0\")"_s,
      u"DrawStringFit(1700,10020,400,10,\"5\")"_s,  u"DrawStringFit(770,10000,700,20,\"0.0\")"_s,
      u"DrawStringFit(770,6200,700,20,\"2.0\")"_s,  u"DrawStringFit(850,10020,400,10,\"0\")"_s,
      u"DrawStringFit(2550,10020,400,10,\"10\")"_s, u"DrawString(820,6100,34,\"P\")"_s,
      u"DrawString(2750,10100,9,\"Q\")"_s};
  EXPECT_LINES(texts, expected);
  // Light grey lines at the steps not a multiple of 5: 8 across, 8 up.
  const QStringList calls = page.Calls();
  // The change to black separates the light lines from the labelled ones and the frame, so
  // counting up to it gives steps 1 to 9 without 5.
  const int black = calls.indexOf(u"SetLineColor(0)"_s);
  EXPECT_EQ(calls.indexOf(u"SetLineColor(12632256)"_s), 0);
  EXPECT_EQ(VerticalLines(*page.Recorder, 0, black).size(), 8);
  EXPECT_EQ(calls.last(), u"DrawString(2750,10100,9,\"Q\")"_s);
  // The frame itself leaves the pen at width 3. Going back to 1 is left to the block as a whole,
  // which the tests of DrawLugeonGraph check.
  EXPECT_TRUE(page.Calls({u"SetLineWidth"_s}).endsWith(u"SetLineWidth(3)"_s));
}

// A value of class 2 is marked as converted, by brackets in the default view and by Lu' in the
// other. A missing critical pressure leaves no text in the default view; in the other it becomes a
// hyphen or Pm with the turning pressure, depending on pc_empty.
TEST(LugeonValues, DefaultAndOriginalTexts) {
  struct TCase {
    int view, pcEmpty, valueClass, value, critical;
    QStringList texts;
  };
  // The critical pressure 0.75 is written at its own height, 10000 - 0.75 × 1900 = 8575. For class
  // 2 the limit of 50 is tested on the unrounded value: 55.00 becomes ">50", but 49.99 is not
  // above 50 and is written as "= 50". A value of 0 is left out just like a missing one.
  const TCase cases[] = {
      {lvtDefault, lpeHyphen, 1, 1234, 750,
       {u"DrawStringFit(0,9620,500,17,\"12\")"_s, u"DrawStringFit(0,8575,500,17,\"((0.75))\")"_s}},
      {lvtDefault, lpeHyphen, 2, 560, kNoValueInt, {u"DrawStringFit(0,9620,500,17,\"(5.6)\")"_s}},
      {lvtOriginal1, lpeHyphen, 1, 1234, 750, {u"DrawStringFit(3650,10500,5700,34,\"Lu = 12,   Pc = 0.75\")"_s}},
      {lvtOriginal1, lpeHyphen, 2, 5500, kNoValueInt, {u"DrawStringFit(3650,10500,5700,34,\"Lu'>50  Pc = -\")"_s}},
      {lvtOriginal1, lpeHyphen, 2, 4999, 1000, {u"DrawStringFit(3650,10500,5700,34,\"Lu'= 50,   Pc = 1.00\")"_s}},
      {lvtOriginal1, lpePm, 1, kNoValueInt, kNoValueInt, {u"DrawStringFit(3650,10500,5700,34,\"  Pm = 0.60\")"_s}},
      {lvtOriginal1, lpeHyphen, 1, 0, kNoValueInt, {u"DrawStringFit(3650,10500,5700,34,\"  Pc = -\")"_s}},
      {lvtDefault, lpePm, 1, kNoValueInt, kNoValueInt, {}},
  };
  for (const TCase& c : cases) {
    TGraphTestsPage page;
    TViewerLugeonSetting& s = page.Setting.graph_tests.lugeon;
    s.view_type = c.view;
    s.pc_empty = c.pcEmpty;
    TLugeon t = LugeonTest(1, 1, 6);
    t.LugeonValueClass = c.valueClass;
    t.LugeonValue = TFixFloat(2, c.value);
    t.CriticalPressure = TFixFloat(3, c.critical);
    // The last argument is the turning pressure, which shows up as "Pm = 0.60" in the case that
    // asks for it.
    DrawLugeonValues(*page.Log, t, s, 800, 5700, 3800, 10000, 2, 190, 1900, 500, 0.6);
    EXPECT_LINES(page.Calls({u"DrawStringFit"_s}), c.texts) << c.view << " " << c.valueClass << " " << c.value;
  }
}

// The grey reference line lies at pressure 0.98: 10000 - 0.98 × 1900 = 8138. The converted line
// starts on the axis at PressureStart, 10000 - 0.1 × 1900 = 9810, and ends at the frame's top, y
// 6200.
TEST(LugeonValues, ConvertedValueDrawsTheReferenceLineAndTheConvertedLine) {
  TGraphTestsPage page;
  TLugeon t = LugeonTest(1, 1, 6);
  t.LugeonValueClass = 2;
  t.LugeonValue = TFixFloat(2, 1000);  // 10 l/min/m
  t.PressureStart = TFixFloat(3, 100);
  DrawLugeonValues(*page.Log, t, page.Setting.graph_tests.lugeon, 800, 5700, 3800, 10000, 2, 190, 1900, 500, 0);
  // g = 10 × 190 / (1900 × 0.98) × 3800 = 3877.6: inside the width, so the line ends at the top.
  EXPECT_LINES(page.Calls({u"SetLineColor"_s, u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"SetLineColor(8421504)"_s, u"MoveTo(800,8138)"_s, u"LineTo(6500,8138)"_s,
                         u"SetLineColor(16711680)"_s, u"MoveTo(800,9810)"_s, u"LineTo(4677,6200)"_s,
                         u"SetLineColor(0)"_s}));
}

// Clipping interpolates along the segment: from (2000, 8500) to (4800, 8300) the edge x 3800 is
// reached at 8500 - 200 × 1800 / 2800 = 8371. Circles mark measured points inside the box, so the
// cut points get none. The falling curve is drawn first and has open circles; the rising one then
// lies on top with filled ones.
TEST(LugeonCurves, FallingBranchEntersTheBoxAndRisingBranchStopsAtItsEdge) {
  TGraphTestsPage page;
  // Box: x up to 800 + 30 × 100 = 3800, y from 10000 − 2 × 1000 = 8000.
  const TLugeonPoints rising{{1000, 9000}, {2000, 8500}, {4800, 8300}};
  const TLugeonPoints falling{{4800, 8300}, {2800, 8800}, {1000, 9500}};
  DrawLugeonCurves(*page.Log, 800, 10000, 30, 2, 100, 1000, rising, falling);
  EXPECT_LINES(page.Calls(), (QStringList{u"SetLineWidth(1)"_s, u"SetLineColor(8421504)"_s, u"MoveTo(3800,8550)"_s,
                                       u"LineTo(2800,8800)"_s, u"LineTo(1000,9500)"_s, u"SetLineColor(0)"_s,
                                       u"Circle(2800,8800,50,0)"_s, u"Circle(1000,9500,50,0)"_s,
                                       u"SetLineWidth(3)"_s, u"SetLineWidth(5)"_s, u"MoveTo(1000,9000)"_s,
                                       u"LineTo(2000,8500)"_s, u"LineTo(3800,8371)"_s, u"Circle(1000,9000,50,1)"_s,
                                       u"Circle(2000,8500,50,1)"_s}));
  // Above the top edge: entering from the top, the top edge applying last.
  TGraphTestsPage top;
  // At the right edge this segment is still at y 7200, above the box, so clipping there is not
  // enough. It meets the top, y 8000, at x 3000.
  DrawLugeonCurves(*top.Log, 800, 10000, 30, 2, 100, 1000, {}, {{4000, 7000}, {2000, 9000}});
  EXPECT_LINES(top.Calls({u"MoveTo"_s, u"LineTo"_s}), (QStringList{u"MoveTo(3000,8000)"_s, u"LineTo(2000,9000)"_s}));
}

// The 297 mm page's default block: l 300, A 5700, x0 800; one test per section.
struct TLugeonBlock {
  TLugeonBlock() {
    TViewerLugeonSetting& s = Page.Setting.graph_tests.lugeon;
    s.show = true;
    s.UpdateWidth();
  }
  // The page must live as long as the block, since Draw goes through its Log and reads its
  // settings at the time of the call; a test may therefore change a setting between construction
  // and Draw.
  TGraphTestsPage Page;
  TGraphRangeList Ranges;
  int X = 1000;
  // Advances X and appends to Ranges, so a second Draw carries on from the first. `combined` draws
  // the block even when its setting hides it.
  void Draw(const TBoringLogData& doc, bool combined = false) {
    DrawLugeonGraph(*Page.Log, doc, X, Page.Setting.graph_tests.lugeon, Ranges, combined);
  }
};

TEST(LugeonGraph, TenToOneScalesCentredInALongSectionAndLiftedAboveAShortOne) {
  TBoringLogData doc;
  // A graph needs its height plus 600, here 900 + 600 = 1500. The section of 7 m has 7000 and
  // holds it; the one of 0.5 m has 500, so its graph is lifted into the space above.
  doc.DataLists.Lugeons = {LugeonTest(1, 1, 8), LugeonTest(2, 9, 9.5)};
  doc.DataLists.LugeonSteps = {Step(1, 200, 300), Step(2, 400, 600)};
  TLugeonBlock block;
  block.Draw(doc);
  EXPECT_EQ(block.X, 1000 + 6800);
  // S = min((8000 − 600) / 2, (9500 − 8000 − 600) / 2) = 450; W = 900; H = 450 < J' = 1900:
  // J = 450, I = 45, gw = 1350, gh = 900.
  const QStringList calls = block.Page.Calls();
  // The first graph centred in 1-8 m: y0 = (8000 + 1000 + 900) / 2 = 4950.
  // The pressure numbers fitted between the value area's line and the axis (l − 50 wide).
  EXPECT_TRUE(calls.contains(u"DrawStringFit(1770,4950,250,20,\"0.0\")"_s)) << calls.join(u'\n').toStdString();
  EXPECT_TRUE(calls.contains(u"MoveTo(1000,1000)"_s));
  EXPECT_TRUE(calls.contains(u"LineTo(7800,1000)"_s));
  // The second lifted: y0 = 9500 − 300; the leader from 9 m up to 9500 − (900 + 600) = 8000.
  EXPECT_TRUE(calls.contains(u"DrawStringFit(1770,9200,250,20,\"0.0\")"_s));
  const int leader = calls.indexOf(u"MoveTo(1000,9000)"_s);
  ASSERT_GE(leader, 0);
  EXPECT_LINES(calls.mid(leader, 6), (QStringList{u"MoveTo(1000,9000)"_s, u"LineTo(1400,9000)"_s, u"LineTo(1500,8000)"_s,
                                               u"LineTo(7800,8000)"_s, u"MoveTo(1000,9500)"_s, u"LineTo(7800,9500)"_s}));
  // The ranges report the space taken on paper, not the tested section. The lifted graph begins at
  // y 8000, so its range starts at 8 m instead of 9 m and meets the first one. Depths are raw,
  // 100000 to the metre.
  ASSERT_EQ(block.Ranges.size(), 2u);
  EXPECT_EQ(block.Ranges[0].UpperDepth.GetValue(), 100000);
  EXPECT_EQ(block.Ranges[0].Depth.GetValue(), 800000);
  EXPECT_EQ(block.Ranges[1].UpperDepth.GetValue(), 800000);
  EXPECT_EQ(block.Ranges[1].Depth.GetValue(), 950000);
  EXPECT_EQ(block.Page.Calls({u"SetLineWidth"_s}).last(), u"SetLineWidth(1)"_s);
  EXPECT_EQ(block.Page.Calls({u"SetLineColor"_s}).last(), u"SetLineColor(0)"_s);
}

TEST(LugeonGraph, WideSectionKeepsTheFullWidthAndAllMaxSharesTheEnds) {
  TBoringLogData doc;
  // The pressure ends differ, 2 and 5, so the shared end can be told from each test's own: without
  // sharing, the first graph would stop at 2.0.
  doc.DataLists.Lugeons = {LugeonTest(1, 1, 10, 2, 30), LugeonTest(2, 11, 19, 5, 30)};
  TLugeonBlock block;
  block.Page.Setting.graph_tests.lugeon.graph_size = lgsAllMax;
  block.Draw(doc);
  // S = min(9400 / 2, 8400 / 5) = 1680, W = 8400; H = 1680 < 1900: J = 1680, gh = 8400,
  // gw = 30 × 168 = 5040. Both graphs end at 5.0: the first centred (y0 9700), the second
  // lifted (y0 18700); each has its labelled line under its frame's top at 5.0, the number
  // written once.
  const QStringList texts = block.Page.Calls({u"DrawStringFit"_s});
  EXPECT_EQ(texts.count(u"DrawStringFit(1770,1300,250,20,\"5.0\")"_s), 1) << texts.join(u'\n').toStdString();
  EXPECT_EQ(texts.count(u"DrawStringFit(1770,10300,250,20,\"5.0\")"_s), 1);
  EXPECT_TRUE(texts.contains(u"DrawStringFit(6790,9720,400,10,\"30\")"_s));  // x0 + gw − 50
  // "auto": each test its own end; a section long enough for J = 10 I keeps gw = A.
  TBoringLogData one;
  // The graph size is left at its default here, so this test's own ends 2 and 30 apply.
  one.DataLists.Lugeons = {LugeonTest(1, 1, 19, 2, 30)};
  TLugeonBlock wide;
  wide.Draw(one);
  // S = 18400 / 2 = 9200: H = 9200 > 1900, J = 1900, gh = 3800, gw = 5700.
  // The frame's bottom at y0 = (19000 + 1000 + 3800) / 2, from x0 across A.
  EXPECT_TRUE(wide.Page.Calls().contains(u"MoveTo(1800,11900)"_s));
  EXPECT_TRUE(wide.Page.Calls().contains(u"LineTo(7500,11900)"_s));
}

// A hidden block must also add no range, or the caller would see space as taken where nothing
// stands. The same block is then drawn combined, from the x that the first call left at 1000.
TEST(LugeonGraph, HiddenBlockDrawsOnlyWhenCombined) {
  TBoringLogData doc;
  doc.DataLists.Lugeons = {LugeonTest(1, 1, 8)};
  TLugeonBlock block;
  block.Page.Setting.graph_tests.lugeon.show = false;
  block.Draw(doc);
  EXPECT_EQ(block.X, 1000);
  EXPECT_TRUE(block.Ranges.empty());
  EXPECT_TRUE(block.Page.Calls().isEmpty());
  block.Draw(doc, true);
  EXPECT_EQ(block.X, 1000 + 6800);
  ASSERT_EQ(block.Ranges.size(), 1u);
  EXPECT_EQ(block.Ranges[0].UpperDepth.GetValue(), 100000);
}

// ---- PS logging ----

TPSWave Wave(double top, double bottom, int velocity) {
  TPSWave w;
  w.UpperDepth = Metres(top);
  w.Depth = Metres(bottom);
  w.Velocity = velocity;
  return w;
}

// An interval that follows on without a gap is joined by a horizontal step, one after a gap or a
// missing velocity starts with a new MoveTo. The interval at 19-22 m is cut at 20000 and its
// number centred in what is left: (19000 + 20000) / 2 - 80 = 19420. The one at 21-23 m is below
// the log.
TEST(PSProfile, StepsGapsTheFirstIntervalFromTheTopAndNumbersNearTheRightEdge) {
  TGraphTestsPage page;
  const std::vector<TPSWave> waves{Wave(0, 2, 300), Wave(2, 4, 500), Wave(4, 5, 500), Wave(6, 8, 1800),
                                   Wave(8, 9, kNoValueInt), Wave(9, 10, 200), Wave(19, 22, 100), Wave(21, 23, 900)};
  // 1.0 is the number of units per unit of velocity and 2000 the graph's width. -80 moves the
  // numbers up from the middle of their interval. The number for 1800 goes to the left of its
  // line, at 1750, since on the right it would run towards the edge at 2000.
  DrawPSProfile(*page.Log, waves, 0, 1.0, 2000, -80);
  EXPECT_LINES(page.Calls(),
            (QStringList{u"MoveTo(0,0)"_s,      u"MoveTo(0,0)"_s,       u"LineTo(300,0)"_s,     u"LineTo(300,2000)"_s,
                         u"MoveTo(300,2000)"_s, u"LineTo(500,2000)"_s,  u"LineTo(500,4000)"_s,  u"LineTo(500,5000)"_s,
                         u"MoveTo(1800,6000)"_s, u"LineTo(1800,8000)"_s, u"MoveTo(200,9000)"_s, u"LineTo(200,10000)"_s,
                         u"MoveTo(100,19000)"_s, u"LineTo(100,20000)"_s,
                         u"DrawString(350,920,17,\"300\")"_s,  u"DrawString(550,2920,17,\"500\")"_s,
                         u"DrawString(550,4420,17,\"500\")"_s, u"DrawString(1750,6920,20,\"1800\")"_s,
                         u"DrawString(250,9420,17,\"200\")"_s, u"DrawString(150,19420,17,\"100\")"_s}));
}

// The combined form has no grid and ignores `show`, but it still advances x by its width.
TEST(PSGraph, GridOfFiveDivisionsAndRowsEveryTenMillimetresUnlessCombined) {
  TBoringLogData doc;
  doc.DataLists.PWaves = {Wave(1, 3, 1000)};
  doc.DataLists.SWaves = {Wave(1, 3, 500)};
  for (bool combined : {false, true}) {
    TGraphTestsPage page;
    TViewerPsSetting& ps = page.Setting.graph_tests.ps;
    ps.show = !combined;
    ps.SetWidth(2000);
    ps.grid_color = 0x030303;
    // A bottom on an exact multiple of the row distance: the row at 3000 would fall on the edge
    // and must not appear.
    page.Log->LogBottomY = 3000;
    int x = 500;
    DrawPSGraph(*page.Log, doc, x, ps, combined);
    EXPECT_EQ(x, 2500);
    const QStringList calls = page.Calls();
    EXPECT_EQ(calls.contains(u"SetLineColor(197379)"_s), !combined);
    if (!combined) {
      // The profiles come after the grid's return to black. Stopping there keeps their vertical
      // lines out of the count; the grid lines stand 2000 / 5 = 400 apart.
      const int gridEnd = calls.indexOf(u"SetLineColor(0)"_s);
      // x 0 lies outside the clip.
      EXPECT_EQ(VerticalLines(*page.Recorder, 0, gridEnd), (QList<int>{900, 1300, 1700, 2100}));
      EXPECT_TRUE(calls.contains(u"MoveTo(511,1000)"_s));
      EXPECT_TRUE(calls.contains(u"MoveTo(511,2000)"_s));
      EXPECT_FALSE(calls.contains(u"MoveTo(511,3000)"_s));
    }
    EXPECT_TRUE(calls.contains(u"MoveTo(1500,1000)"_s));
    // P numbers stand 80 above the middle of the interval and S numbers 80 below it, 1920 and 2080
    // around 2000, so the two do not overlap where both waves have the same interval.
    EXPECT_TRUE(calls.contains(u"DrawString(1550,1920,17,\"1000\")"_s));
    EXPECT_TRUE(calls.contains(u"DrawString(1050,2080,17,\"500\")"_s));
    EXPECT_LINES(page.Calls({u"SetFontColor"_s}),
              (QStringList{u"SetFontColor(16711680)"_s, u"SetFontColor(255)"_s, u"SetFontColor(0)"_s}));
    EXPECT_EQ(page.Calls({u"SetLineColor"_s}).last(), u"SetLineColor(0)"_s);
  }
}

// ---- the three block orders ----

struct TGraphColumn {
  // Switches on every block but the SPT graph and gives the blocks distinct colours, by which
  // BlockXs tells them apart. The Lugeon test and the P wave are needed because those two blocks
  // are found by what they draw for their data.
  TGraphColumn() {
    TGraphTestsSetting& g = Page.Setting.graph_tests;
    Page.Show(ctGraphTests, 1000, 20000);
    g.spt.show = false;
    g.lugeon.show = true;
    g.lugeon.UpdateWidth();  // 6800
    g.ps.show = true;
    g.ps.SetWidth(2500);
    g.ps.p_color = 0x0A0A0A;
    g.ps.grid_color = 0x0E0E0E;
    g.groundwater.show = true;
    g.groundwater.grid_color = 0x0B0B0B;
    g.groundwater.UpdateWidth();  // 4500
    g.blank1.show = true;
    g.blank1.grid_color = 0x0C0C0C;
    g.blank1.UpdateWidth();  // 6000
    g.blank2.show = true;
    g.blank2.grid_color = 0x0D0D0D;
    g.blank2.depth_width = 0;
    g.blank2.graph_width = 3000;
    g.blank2.UpdateWidth();
    Doc.DataLists.Lugeons = {LugeonTest(1, 1, 8)};
    Doc.DataLists.PWaves = {Wave(1, 3, 1000)};
  }
  // Where each block drew: Lugeon, PS, groundwater, blank 1, blank 2.
  QList<int> BlockXs() const {
    const TGraphTestsSetting& g = Page.Setting.graph_tests;
    return {Page.OriginAt(Text(u"P"_s)), Page.OriginAt(LineColour(g.ps.p_color)),
            Page.OriginAt(LineColour(g.groundwater.grid_color)),
            Page.OriginAt(LineColour(g.blank1.grid_color)) - g.blank1.depth_width,
            Page.OriginAt(LineColour(g.blank2.grid_color)) - g.blank2.depth_width};
  }
  // How far the SPT block moves the running x when it is forced.
  int ForcedSptWidth() {
    TGraphTestsPage probe;
    probe.Setting.graph_tests = Page.Setting.graph_tests;
    int x = 0;
    DrawSPTGraphBlock(*probe.Log, Doc, x, probe.Setting.graph_tests.spt, true);
    return x;
  }
  TGraphTestsPage Page;
  TBoringLogData Doc;
};

TEST(GraphTestsColumn, BlocksSideBySideInTheThreeOrders) {
  {
    TGraphColumn column;
    column.Page.Log->DrawGraphBlock(&column.Doc);
    // Each x is the one before plus that block's width: 1000 + 6800 = 7800, + 2500 = 10300, + 4500
    // = 14800, + 6000 = 20800.
    EXPECT_EQ(column.BlockXs(), (QList<int>{1000, 7800, 10300, 14800, 20800}));
  }
  {
    TGraphColumn column;
    column.Page.Setting.graph_tests.combine_spt_lugeon = true;
    column.Page.Setting.graph_tests.lugeon.show = false;  // drawn all the same
    column.Page.Log->DrawGraphBlock(&column.Doc);
    EXPECT_EQ(column.BlockXs(), (QList<int>{1000, 7800, 10300, 14800, 20800}));
  }
  {
    TGraphColumn column;
    TGraphTestsSetting& g = column.Page.Setting.graph_tests;
    g.combine_spt_ps = true;
    g.ps.show = false;  // drawn over the SPT graph all the same
    g.spt.width = 5000;
    g.spt.graph_width = 3500;
    const int spt = column.ForcedSptWidth();
    column.Page.Log->DrawGraphBlock(&column.Doc);
    // The PS profiles over the N-value graph, at their own x; the running x goes on from the
    // SPT block to the Lugeon block.
    EXPECT_EQ(column.BlockXs(), (QList<int>{1000 + spt, 2500, 7800 + spt, 12300 + spt, 18300 + spt}));
    EXPECT_EQ(column.Page.OriginAt(LineColour(g.ps.grid_color)), -1);  // no grid of its own
  }
  // Hidden column: nothing.
  TGraphColumn hidden;
  hidden.Page.Setting.FindColumn(ctGraphTests)->show = false;
  hidden.Page.Log->DrawGraphBlock(&hidden.Doc);
  EXPECT_TRUE(hidden.Page.Calls().isEmpty());
}

// ---- the cases the scales leave open ----

TEST(GraphBlocks, CasesWithoutAScaleDrawFiniteCoordinatesAndLeaveTheStateAsFound) {
  struct TCase {
    const char* name;
    std::function<void(TGraphTestsPage&, TBoringLogData&)> setUp;
    std::function<void(TGraphTestsPage&, const TBoringLogData&, int&)> draw;
    int advance;
    std::function<void(const TGraphTestsPage&)> check;
  };
  auto lugeon = [](TGraphTestsPage& page, const TBoringLogData& doc, int& x) {
    TGraphRangeList ranges;
    DrawLugeonGraph(*page.Log, doc, x, page.Setting.graph_tests.lugeon, ranges, false);
  };
  auto groundwater = [](TGraphTestsPage& page, const TBoringLogData& doc, int& x) {
    DrawGroundwaterGraph(*page.Log, doc, x, page.Setting.graph_tests.groundwater);
  };
  auto ps = [](TGraphTestsPage& page, const TBoringLogData& doc, int& x) {
    DrawPSGraph(*page.Log, doc, x, page.Setting.graph_tests.ps, false);
  };
  auto groundwaterSetUp = [](int min, int max) {
    // The limits are captured by value because the returned function runs later, in the loop,
    // after this call has ended.
    return [min, max](TGraphTestsPage& page, TBoringLogData& doc) {
      TViewerGroundwaterSetting& g = page.Setting.graph_tests.groundwater;
      g.show = true;
      g.min_value = min;
      g.max_value = max;
      g.UpdateWidth();
      doc = TwoGroundwaterTests();
    };
  };
  // The range lines and judgements depend on depth alone, so they remain when the resistivity axis
  // has no usable scale. The block starts at 0: the graph ends at 3700 and the strip at 4500.
  auto noGrid = [](const TGraphTestsPage& page) {
    // Only the range lines, the judgements and no profile colours.
    const QStringList calls = page.Calls();
    EXPECT_FALSE(calls.contains(u"SetLineColor(8421504)"_s));
    EXPECT_FALSE(calls.contains(u"SetLineColor(16711680)"_s));
    EXPECT_TRUE(calls.contains(u"LineTo(3700,2000)"_s));
    EXPECT_TRUE(calls.contains(u"FillRect(3700,16000,4500,18000)"_s));
  };
  const TCase cases[] = {
      {"Lugeon end of 1 on a 70 mm graph",
       [](TGraphTestsPage& page, TBoringLogData& doc) {
         TViewerLugeonSetting& s = page.Setting.graph_tests.lugeon;
         s.show = true;
         s.graph_width = 7600;  // A = 7000
         s.UpdateWidth();
         // At 1:10 the section is tall enough for the full width: J = 10 I = 70000, gw 7000.
         page.Log->Scale = 10;
         page.Log->LogBottomY = 200000;
         doc.DataLists.Lugeons = {LugeonTest(1, 1, 19, 1, 1)};
         doc.DataLists.LugeonSteps = {Step(1, 500, 50), Step(1, 900, 90), Step(1, 300, 30)};
       },
       lugeon, 8100,
       [](const TGraphTestsPage& page) {
         // Injection steps of 0.02 over 70 mm: labelled lines every 0.1 (7 mm) from x0 + 7 mm,
         // nine of them, besides the frame's "0" and "1"; pressure steps of 0.002 over 700 mm,
         // labelled every 0.01. The graph is centred: y0 = (190000 + 10000 + 70000) / 2.
         const QStringList texts = page.Calls({u"DrawStringFit"_s});
         // Matches on y, height and flags, which the numbers along the injection axis share, so it
         // counts them whatever their x and text.
         EXPECT_EQ(texts.filter(u",135020,400,10,"_s).size(), 11) << texts.join(u'\n').toStdString();
         // Injection numbers are written without decimals: the line for 0.1, at 800 + 700 = 1500,
         // reads "0" and the one for 0.9, at 800 + 6300 = 7100, reads "1".
         EXPECT_TRUE(texts.contains(u"DrawStringFit(1500,135020,400,10,\"0\")"_s));
         EXPECT_TRUE(texts.contains(u"DrawStringFit(7100,135020,400,10,\"1\")"_s));
         EXPECT_TRUE(texts.contains(u"DrawStringFit(770,128000,250,20,\"0.1\")"_s));
       }},
      {"Lugeon defined end of 0",
       [](TGraphTestsPage& page, TBoringLogData& doc) {
         TViewerLugeonSetting& s = page.Setting.graph_tests.lugeon;
         s.show = true;
         // With this size the pressure end comes from the setting and not from the test, so the 0
         // set next is the end in force. The frame is then left out, and with it the letters P and
         // Q.
         s.graph_size = lgsDefined;
         s.pressure_max_scale = 0;
         s.UpdateWidth();
         doc.DataLists.Lugeons = {LugeonTest(1, 1, 8)};
       },
       lugeon, 6800, [](const TGraphTestsPage& page) { EXPECT_TRUE(page.Calls({u"DrawString"_s}).isEmpty()); }},
      {"groundwater minimum 0", groundwaterSetUp(0, 25000), groundwater, 4500, noGrid},
      {"groundwater minimum -5", groundwaterSetUp(-5, 25000), groundwater, 4500, noGrid},
      {"groundwater minimum not below the maximum", groundwaterSetUp(30000, 25000), groundwater, 4500, noGrid},
      {"groundwater reading of 0",
       [](TGraphTestsPage& page, TBoringLogData& doc) {
         TViewerGroundwaterSetting& g = page.Setting.graph_tests.groundwater;
         g.show = true;
         g.UpdateWidth();
         doc.DataLists.GroundwaterFlows = {Flow(1, 2, 6, 0)};
         // Zero and negative readings have no logarithm and are skipped one by one. The background
         // keeps a single point, at 4 m, and the first profile keeps none, so its red must not be
         // set.
         doc.DataLists.GroundwaterFlowDetails = {Detail(1, 3, {0, -4}), Detail(1, 4, {100, 0})};
       },
       groundwater, 4500,
       [](const TGraphTestsPage& page) {
         // One background point alone: a MoveTo without a line; no red series at all.
         EXPECT_FALSE(page.Calls().contains(u"SetLineColor(255)"_s));
       }},
      {"PS maximum equal to the minimum",
       [](TGraphTestsPage& page, TBoringLogData& doc) {
         TViewerPsSetting& p = page.Setting.graph_tests.ps;
         p.show = true;
         p.SetWidth(2000);
         // Equal ends leave a span of 0 to divide by. The block draws no velocity numbers but
         // still advances by 2000.
         p.min_value = p.max_value = 500;
         doc.DataLists.PWaves = {Wave(1, 3, 1000)};
       },
       ps, 2000, [](const TGraphTestsPage& page) { EXPECT_TRUE(page.Calls({u"DrawString"_s}).isEmpty()); }},
      {"PS velocity without a value",
       [](TGraphTestsPage& page, TBoringLogData& doc) {
         TViewerPsSetting& p = page.Setting.graph_tests.ps;
         p.show = true;
         p.SetWidth(2000);
         // The missing velocity must not hold back the wave after it: that one starts fresh at
         // (400, 3000), with its number at 3500 - 80 = 3420.
         doc.DataLists.PWaves = {Wave(1, 3, kNoValueInt), Wave(3, 4, 400)};
       },
       ps, 2000,
       [](const TGraphTestsPage& page) {
         EXPECT_LINES(page.Calls({u"DrawString"_s}), (QStringList{u"DrawString(450,3420,17,\"400\")"_s}));
         EXPECT_TRUE(page.Calls().contains(u"MoveTo(400,3000)"_s));
       }},
      {"SPT total without a value",
       [](TGraphTestsPage& page, TBoringLogData& doc) {
         page.Show(ctTests, 0, 1000);
         TSPT spt;
         spt.UpperDepth = Metres(1);
         spt.Depth = Metres(1.3);
         spt.TotalPenetration = 300;
         doc.DataLists.SPTs = {spt};
       },
       [](TGraphTestsPage& page, const TBoringLogData& doc, int&) { DrawTestsColumn(*page.Log, doc); }, 0,
       [](const TGraphTestsPage& page) { EXPECT_TRUE(page.Calls({u"DrawStringFit"_s}).isEmpty()); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGraphTestsPage page;
    TBoringLogData doc;
    c.setUp(page, doc);
    int x = 0;
    c.draw(page, doc, x);
    EXPECT_EQ(x, c.advance);
    // Limits the check to calls whose arguments are positions, sizes or small flags. Colours have
    // to stay out: white is 16777215 and would break the limit.
    const QStringList drawing{u"MoveTo"_s, u"LineTo"_s, u"DrawStringFit"_s, u"DrawString"_s, u"Circle"_s, u"FillRect"_s};
    for (const TZrDrawCall& call : page.Recorder->Calls()) {
      if (!drawing.contains(call.Name)) continue;
      // A scale divided by zero would usually turn up as a huge integer. One million units are 10
      // m of paper, far more than any of these cases needs.
      for (int v : call.Args) EXPECT_LT(std::abs(v), 1000000) << call.ToString().toStdString();
    }
    c.check(page);
    // The state every renderer leaves: black lines, white fill, width 1, clipping off.
    for (const auto& [name, value] : {std::pair{u"SetLineColor"_s, u"SetLineColor(0)"_s},
                                      std::pair{u"SetBrushColor"_s, u"SetBrushColor(16777215)"_s},
                                      std::pair{u"SetLineWidth"_s, u"SetLineWidth(1)"_s},
                                      std::pair{u"SetFontColor"_s, u"SetFontColor(0)"_s}}) {
      // A renderer that never touched a property has nothing to restore, so an empty list passes.
      const QStringList set = page.Calls({name});
      if (!set.isEmpty()) {
        EXPECT_EQ(set.last(), value);
      }
    }
    // Clipping cannot be read from the recorded settings, so it is probed: a line far outside the
    // page must come through with both ends unchanged. The recording is cleared so that just this
    // line remains, and the origin reset so that its coordinates are not shifted.
    page.Recorder->Clear();
    page.Log->Facade->SetOrigin(0, 0);
    page.Log->Facade->MoveTo(-50000, -50000);
    page.Log->Facade->LineTo(-40000, -40000);
    EXPECT_LINES(page.Calls(), (QStringList{u"MoveTo(-50000,-50000)"_s, u"LineTo(-40000,-40000)"_s}));
  }
}

}  // namespace
