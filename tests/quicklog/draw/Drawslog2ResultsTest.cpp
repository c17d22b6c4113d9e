// The result graphs of the simplified log on the recording back end: the Lugeon column and its
// texts, the frame of the stacked graphs, the N-value, RQD and PS graphs and the permeability
// graph, with the setting files' empty ranges.

#include "SLogPageFixture.h"

#include "Coreevaluationdata.h"
#include "Lugeondata.h"
#include "Sitetestdata.h"
#include "Sptdata.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

TDepth M(double metres) { return TDepth(metres); }

// Filter for the pen's moves and strokes, so that colours, fonts and texts do not disturb the
// expected lists.
const QStringList kLines{u"MoveTo"_s, u"LineTo"_s};
const QStringList kTexts{u"DrawString"_s, u"DrawStringFit"_s};

// Works for any item with UpperDepth and Depth; the item's other fields keep their defaults until
// the caller sets them.
template <typename T>
T Range(TDepth top, TDepth bottom) {
  T item;
  item.UpperDepth = top;
  item.Depth = bottom;
  return item;
}

// The raw value counts hundredths and the pressure thousandths: 1234 is 12.34 and 500 is 0.500.
// Without a pressure argument the test has no limit pressure.
TLugeon Lugeon(TDepth top, TDepth bottom, std::int32_t raw, std::int32_t kind = 1,
               std::int32_t pressure = kNoValueInt) {
  TLugeon l = Range<TLugeon>(top, bottom);
  l.LugeonValue = TFixFloat(2, raw);
  l.LugeonValueClass = kind;
  l.CriticalPressure = TFixFloat(3, pressure);
  return l;
}

// The renderer laid out for a document of `metres` and one drawer run on it; the calls of the
// drawer alone.
struct TResults {
  TSLogTestLog t;
  TBoringLogData doc;
  // Only the total length is set; the lists stay empty until a test fills them.
  explicit TResults(double metres = 10) { doc.Info.TotalLength = M(metres); }
  // Prepares what a drawer reads without running the layout, so x0, caption_y0 and Direction stay
  // exactly as the test set them. The recording is kept after the run, so a test can ask t.Calls
  // for other kinds of call from the same run.
  template <typename F>
  QStringList Run(F&& drawer, const QStringList& only = {}) {
    t.Log->SetSetting(&t.Setting, &t.Correction);
    t.Log->BottomDepth = doc.Info.TotalLength;
    // Converted after SetSetting, as the depth scale comes from the setting; at the default scale
    // 5 m ends at 5000.
    t.Log->BottomY = t.Log->DepthToY(doc.Info.TotalLength, false);
    // Cleared just before the drawer, so calls made while preparing are not counted as its own.
    t.Recorder->Clear();
    drawer(*t.Log);
    return t.Calls(only);
  }
};

// --- Lugeon ---

TEST(SLogLugeon, ValueAndLimitPressureTexts) {
  struct Case {
    std::int32_t raw;
    std::int32_t kind;
    const char16_t* text;
  };
  // Two decimals up to 1.00, one above it and none from 10 on, judged after rounding: 996 is 9.96
  // and prints 10, not 10.0. Halves go up, 12.50 to 13. Kind 2 adds brackets, and above 50 its
  // number gives way to "(50<)", while 49.99 still rounds to "(50)". An unset value gives an empty
  // text.
  const Case cases[] = {{6250, 2, u"(50<)"}, {321, 2, u"(3.2)"}, {50, 1, u"0.50"},   {1250, 1, u"13"},
                        {996, 1, u"10"},     {456, 1, u"4.6"},   {1234, 1, u"12"},   {100, 1, u"1.00"},
                        {4999, 2, u"(50)"},  {101, 1, u"1.0"},   {kNoValueInt, 1, u""}};
  TSLogTestLog t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(t.Log->LugeonValueText(Lugeon(M(1), M(2), c.raw, c.kind)), QString::fromUtf16(c.text));
  }
  // An unset limit pressure prints a dash instead of an empty text; a set one keeps three decimals
  // in double brackets.
  EXPECT_EQ(t.Log->LimitPressureText(Lugeon(M(1), M(2), 100)), u"-"_s);
  EXPECT_EQ(t.Log->LimitPressureText(Lugeon(M(1), M(2), 100, 1, 500)), u"((0.500))"_s);
}

// Bars are scaled so that 10 fills the width of 800 and 5 reaches 400. Where two bars touch, their
// common edge is drawn once, as far as the longer bar goes. Closing the last bar runs down its
// right side a second time before the bottom edge, so the expected lists hold that side twice.
TEST(SLogLugeon, TouchingBarsDrawTheLongerEdgeOnly) {
  TResults r;
  r.t.Setting.lugeon.show = true;
  r.t.Setting.lugeon.width = 800;
  // Takes the tests by value and moves them in, replacing the list of the previous call.
  auto draw = [&](std::vector<TLugeon> tests) {
    r.doc.DataLists.Lugeons = std::move(tests);
    return r.Run([&](TDrawSBorLog& l) { l.DrawLugeon(r.doc, true); }, kLines);
  };
  // 10 then 5: the first bar's bottom edge is the longer one.
  EXPECT_EQ(draw({Lugeon(M(1), M(2), 1000), Lugeon(M(2), M(3), 500)}),
            (QStringList{u"MoveTo(0,1000)"_s, u"LineTo(800,1000)"_s, u"LineTo(800,2000)"_s, u"MoveTo(800,2000)"_s,
                         u"LineTo(0,2000)"_s, u"MoveTo(400,2000)"_s, u"LineTo(400,3000)"_s, u"MoveTo(400,2000)"_s,
                         u"LineTo(400,3000)"_s, u"LineTo(0,3000)"_s}));
  // 5 then 10: the second bar's top edge; a gap before a third bar closes the second.
  EXPECT_EQ(draw({Lugeon(M(1), M(2), 500), Lugeon(M(2), M(3), 1000), Lugeon(M(4), M(5), 1000)}),
            (QStringList{u"MoveTo(0,1000)"_s, u"LineTo(400,1000)"_s, u"LineTo(400,2000)"_s, u"MoveTo(0,2000)"_s,
                         u"LineTo(800,2000)"_s, u"LineTo(800,3000)"_s, u"MoveTo(800,3000)"_s, u"LineTo(0,3000)"_s,
                         u"MoveTo(0,4000)"_s, u"LineTo(800,4000)"_s, u"LineTo(800,5000)"_s, u"MoveTo(800,4000)"_s,
                         u"LineTo(800,5000)"_s, u"LineTo(0,5000)"_s}));
  // Texts at the bar's middle, the limit pressure below; the cursor past the column.
  r.t.Setting.lugeon.x0 = 300;
  // The second test has no upper depth, so it must leave no text. The first spans 1000 to 2000,
  // which puts its two texts half a text height above and below 1500.
  r.doc.DataLists.Lugeons = {Lugeon(M(1), M(2), 1000, 2, 1500), Lugeon(TDepth(), M(3), 500)};
  const std::int32_t t = r.t.Setting.graph_text_height / 2;
  EXPECT_EQ(r.Run([&](TDrawSBorLog& l) { l.DrawLugeon(r.doc, true); }, {u"DrawString"_s}),
            (QStringList{u"DrawString(700,%1,18,\"(10)\")"_s.arg(1500 - t),
                         u"DrawString(700,%1,18,\"((1.500))\")"_s.arg(1500 + t)}));
  // Start 300 plus width 800.
  EXPECT_EQ(r.t.Log->XCursor, 1100);
}

TEST(SLogLugeon, NoTestDrawsTheCaptionsAndFixedWidthBoxes) {
  TResults r;
  r.t.Setting.lugeon.show = true;
  r.t.Setting.lugeon.width = 800;
  // The returned list is ignored; the checks read the same recording afterwards through different
  // filters.
  auto run = [&] { return r.Run([&](TDrawSBorLog& l) { l.DrawLugeon(r.doc, true); }); };
  run();
  EXPECT_TRUE(r.t.Calls(kLines).isEmpty());
  EXPECT_EQ(r.t.Calls({u"DrawStringFit"_s}),
            (QStringList{u"DrawStringFit(400,-600,480,34,\"ルジオン\")"_s,
                         u"DrawStringFit(400,-350,480,34,\"(換算ルジオン値)\")"_s,
                         u"DrawStringFit(400,-100,480,34,\"((限界圧力))\")"_s}));
  // Fixed width, left arrangement: whole-width boxes; a test without a depth is left out.
  r.t.Setting.lugeon.fixed_width = true;
  // Set once for the next run, since Run does not touch it; with -1 every x of the column turns
  // negative.
  r.t.Log->Direction = -1;
  r.doc.DataLists.Lugeons = {Lugeon(M(1), M(2), 62), Lugeon(M(2), M(3), 6250, 2), Lugeon(M(3), TDepth(), 100)};
  run();
  // Boxes ignore the value and reach the full 800. The two tests touch at 2000, where the edge is
  // drawn once and the second box starts at its side.
  EXPECT_EQ(r.t.Calls(kLines),
            (QStringList{u"MoveTo(0,1000)"_s, u"LineTo(-800,1000)"_s, u"MoveTo(-800,1000)"_s, u"LineTo(-800,2000)"_s,
                         u"LineTo(0,2000)"_s, u"MoveTo(-800,2000)"_s, u"LineTo(-800,3000)"_s, u"LineTo(0,3000)"_s}));
  const std::int32_t t = r.t.Setting.graph_text_height / 2;
  // The first three fitted strings are the captions. Each box then gives its value above its
  // middle and the pressure below, here a dash as none is set, both fitted to the width of 800.
  EXPECT_EQ(r.t.Calls({u"DrawStringFit"_s}).mid(3),
            (QStringList{u"DrawStringFit(-400,%1,800,18,\"0.62\")"_s.arg(1500 - t),
                         u"DrawStringFit(-400,%1,800,18,\"-\")"_s.arg(1500 + t),
                         u"DrawStringFit(-400,%1,800,18,\"(50<)\")"_s.arg(2500 - t),
                         u"DrawStringFit(-400,%1,800,18,\"-\")"_s.arg(2500 + t)}));
}

// --- the frame and the N-value graph ---

TSPT Spt(double top, std::int32_t blows, std::int32_t mm) {
  // A test spans 0.3 m, so its middle lies 0.15 m below the given top: one starting at 1 m is
  // plotted at 1150.
  TSPT spt = Range<TSPT>(M(top), M(top + 0.3));
  spt.TotalBlows = blows;
  spt.TotalPenetration = mm;
  return spt;
}

// A maximum of 60 splits the 1500 wide graph into six steps of 250, where the RQD position keeps
// five steps of 300. The second half of the test runs the graph itself, whose numbers stand 25
// units per blow from 0.
TEST(SLogNValue, SixtyGivesSixDivisionsAndNumbersToSixty) {
  TResults r(5);
  r.t.Setting.n_value.max_n = 60;
  r.t.Setting.n_value.x0 = 1000;
  r.t.Setting.rqd.show = true;
  r.t.Setting.rqd.group = 1;
  // Just past the N-value position: 1000 + 1500 and a gap of 100.
  r.t.Setting.rqd.x0 = 2600;
  const QStringList grid = r.Run([](TDrawSBorLog& l) { l.DrawResultGrid(true); }, kLines);
  // N at 60: 7 lines 250 apart; the RQD position: 6 lines 300 apart; each with its bottom and top.
  QStringList expected;
  for (int j = 0; j <= 6; ++j) expected << u"MoveTo(%1,0)"_s.arg(1000 + 250 * j) << u"LineTo(%1,5000)"_s.arg(1000 + 250 * j);
  expected << u"MoveTo(1000,5000)"_s << u"LineTo(2500,5000)"_s << u"MoveTo(1000,0)"_s << u"LineTo(2500,0)"_s;
  for (int j = 0; j <= 5; ++j) expected << u"MoveTo(%1,0)"_s.arg(2600 + 300 * j) << u"LineTo(%1,5000)"_s.arg(2600 + 300 * j);
  expected << u"MoveTo(2600,5000)"_s << u"LineTo(4100,5000)"_s << u"MoveTo(2600,0)"_s << u"LineTo(4100,0)"_s;
  EXPECT_EQ(grid, expected);

  // The graph first in its position (caption 0): numbers and title, no ticks; no test plotted.
  r.t.Setting.n_value.x0 = 0;
  // The document holds no tests, so what is recorded is caption and legend only.
  r.Run([&](TDrawSBorLog& l) { l.DrawNValueGraph(r.doc, true); });
  QStringList numbers;
  // The last number, 60, lands on 60 x 25 = 1500, the graph's right edge.
  for (int n = 0; n <= 60; n += 10) numbers << u"DrawString(%1,0,34,\"%2\")"_s.arg(n * 25).arg(n);
  numbers << u"DrawString(750,-350,34,\"N値\")"_s;
  EXPECT_EQ(r.t.Calls({u"DrawString"_s}), numbers);
  // Legend only: its line and its point.
  EXPECT_EQ(r.t.Calls({u"MoveTo"_s, u"LineTo"_s, u"Circle"_s}),
            (QStringList{u"MoveTo(1125,-490)"_s, u"LineTo(1525,-490)"_s, u"Circle(1325,-475,50,1)"_s}));
  EXPECT_EQ(r.t.Log->XCursor, 1500);
}

// A caption moved up to -1000 no longer stands on the grid, so it gets ticks and a line of its
// own. At the default maximum of 50 one blow is 30 units wide: 10 blows lie at 300 and 25 at 750.
TEST(SLogNValue, StackedCaptionTicksAndTheViewersPoints) {
  TResults r(5);
  r.t.Setting.n_value.caption_y0 = -1000;
  r.t.Setting.n_value.ShowText = false;
  r.doc.DataLists.SPTs = {Spt(1, 10, 300), Spt(2, 25, 300)};
  r.Run([&](TDrawSBorLog& l) { l.DrawNValueGraph(r.doc, true); });
  const QStringList lines = r.t.Calls({u"MoveTo"_s, u"LineTo"_s, u"Circle"_s});
  // Ticks every 10 N down from the caption, and the gauge line.
  EXPECT_EQ(lines.mid(0, 2), (QStringList{u"MoveTo(0,-1000)"_s, u"LineTo(0,-900)"_s}));
  // Six ticks take two calls each, so index 10 is the last one, at 50 blows, and index 12 starts
  // the line that joins them.
  EXPECT_EQ(lines.mid(10, 2), (QStringList{u"MoveTo(1500,-1000)"_s, u"LineTo(1500,-900)"_s}));
  EXPECT_EQ(lines.mid(12, 2), (QStringList{u"MoveTo(0,-1000)"_s, u"LineTo(1500,-1000)"_s}));
  // The points at the tests' middle depths, through the depth overloads.
  EXPECT_EQ(lines.mid(lines.size() - 5),
            (QStringList{u"MoveTo(0,0)"_s, u"MoveTo(300,1150)"_s, u"LineTo(750,2150)"_s, u"Circle(300,1150,50,1)"_s,
                         u"Circle(750,2150,50,1)"_s}));
  // The left arrangement mirrors the graph.
  r.t.Log->Direction = -1;
  r.Run([&](TDrawSBorLog& l) { l.DrawNValueGraph(r.doc, false); });
  EXPECT_TRUE(r.t.Calls({u"Circle"_s}).contains(u"Circle(-300,1150,50,1)"_s));
}

// Setup takes a surface of the plain base type without throwing and leaves Surface null; it is
// Draw that refuses to go on. Empty test lists suffice, so the error does not depend on data.
TEST(SLogNValue, AnotherSurfaceIsALogicError) {
  TDrawSBorLogSPTGraph graph;
  TZrDrawIF plain;
  graph.Setup(&plain, 100, true, 250, true, 50, TSPTGraphSetting());
  EXPECT_THROW(graph.Draw({}, {}, 0, 1500, true, 0, 250, 250), std::logic_error);
  EXPECT_EQ(graph.Surface, nullptr);
}

// --- RQD ---

TCoreLengthInfo Rqd(double depth, std::int32_t value) {
  // Only the lower depth is set, since a run begins where the previous one ended; the first begins
  // at 0.
  TCoreLengthInfo c;
  c.Depth = M(depth);
  c.RQD = value;
  return c;
}

// One percent is 15 units, so 50 lies at 750, 90 at 1350 and 81 at 1215. Equal neighbours are
// joined without a horizontal step, and a run without a value breaks the line, so the next one
// starts from 0 again.
TEST(SLogRQD, StepsLongRunsAndLabels) {
  TResults r(5);
  r.t.Setting.rqd.show = true;
  r.t.Setting.rqd.show_text = true;
  r.t.Setting.n_value.show = false;
  r.doc.DataLists.CoreLengthInfos = {Rqd(2, 50), Rqd(3, 50), Rqd(4, 90), Rqd(4.5, kNoValueInt), Rqd(5, 81)};
  r.Run([&](TDrawSBorLog& l) { l.DrawRQD(r.doc, true); });
  // The first four line calls belong to the legend and are skipped in the comparison.
  const QStringList lines = r.t.Calls(kLines);
  // After the legend: 0-2 m drawn over its last metre only, 2-3 m on without a step, 3-4 m at 90,
  // the unset 4.5 m restarting from 0, 4.5-5 m at 81.
  EXPECT_EQ(lines.mid(4), (QStringList{u"MoveTo(0,0)"_s,     u"LineTo(0,0)"_s,       u"MoveTo(0,1000)"_s,
                                       u"LineTo(750,1000)"_s, u"LineTo(750,2000)"_s,  u"MoveTo(750,2000)"_s,
                                       u"LineTo(750,3000)"_s, u"MoveTo(750,3000)"_s, u"LineTo(1350,3000)"_s,
                                       u"LineTo(1350,4000)"_s, u"MoveTo(0,4500)"_s,   u"LineTo(1215,4500)"_s,
                                       u"LineTo(1215,5000)"_s, u"MoveTo(1215,5000)"_s, u"LineTo(0,5000)"_s}));
  // Six scale numbers and the title come first. Labels stand at the middle of the drawn stretch,
  // 1500 for the first run, which is drawn from 1 m. They lie 75 right of the step for 50, but 75
  // left of it for 81 and 90, where they stay inside the graph: 1350 - 75 = 1275.
  const QStringList labels = r.t.Calls({u"DrawString"_s}).mid(7);
  EXPECT_EQ(labels, (QStringList{u"DrawString(825,1500,17,\"50\")"_s, u"DrawString(825,2500,17,\"50\")"_s,
                                 u"DrawString(1275,3500,20,\"90\")"_s, u"DrawString(1140,4750,20,\"81\")"_s}));
  EXPECT_EQ(r.t.Log->XCursor, 1500);
}

// Graphs of one group share their division lines. With N up to 60 these stand 250 apart, and RQD
// uses five of the six, so 100 falls on 5 x 250 = 1250. In a group of its own it reaches the full
// 1500.
TEST(SLogRQD, NValueAtSixtyInTheGroupPutsAHundredAtFiveSixths) {
  TResults r;
  r.t.Setting.rqd.show = true;
  r.t.Setting.rqd.group = 0;
  r.t.Setting.n_value.max_n = 60;
  r.Run([&](TDrawSBorLog& l) { l.DrawRQD(r.doc, true); });
  EXPECT_EQ(r.t.Calls({u"DrawString"_s}).at(5), u"DrawString(1250,0,34,\"100\")"_s);
  r.t.Setting.rqd.group = 1;
  r.Run([&](TDrawSBorLog& l) { l.DrawRQD(r.doc, true); });
  EXPECT_EQ(r.t.Calls({u"DrawString"_s}).at(5), u"DrawString(1500,0,34,\"100\")"_s);
}

// --- PS logging ---

TPSWave Wave(double top, double bottom, std::int32_t velocity) {
  TPSWave w = Range<TPSWave>(M(top), M(bottom));
  w.Velocity = velocity;
  return w;
}

// An x is (velocity - minimum) x scale: 400 x 0.75 = 300. The gap from 2 to 3 m starts a new line
// at 3000, equal neighbours run on, and the interval without a velocity adds nothing. With a
// minimum of 200, a velocity of 100 gives -75: it is not cut off at the edge.
TEST(SLogPSWave, StepsGapsAndVelocitiesBelowTheMinimum) {
  TResults r;
  const std::vector<TPSWave> p{Wave(0, 2, 400), Wave(3, 4, 800), Wave(4, 5, 800), Wave(5, 6, kNoValueInt)};
  EXPECT_EQ(r.Run([&](TDrawSBorLog& l) { l.DrawVelocitySteps(p, 0, 0, 0.75); }),
            (QStringList{u"MoveTo(0,0)"_s, u"MoveTo(0,0)"_s, u"LineTo(300,0)"_s, u"LineTo(300,2000)"_s,
                         u"MoveTo(600,3000)"_s, u"LineTo(600,4000)"_s, u"LineTo(600,5000)"_s}));
  const std::vector<TPSWave> s{Wave(0, 1, 100)};
  EXPECT_EQ(r.Run([&](TDrawSBorLog& l) { l.DrawVelocitySteps(s, 0, 200, 0.75); }),
            (QStringList{u"MoveTo(0,0)"_s, u"MoveTo(0,0)"_s, u"LineTo(-75,0)"_s, u"LineTo(-75,1000)"_s}));
}

// With an N-value maximum of 60 in the same group the ticks stand 250 apart, but the velocities
// still use the whole 1500: 2000 m/s at the right end, so 1000 m/s lies at 750.
TEST(SLogPSWave, TitlesDivisionsAndAnEmptyRange) {
  TResults r;
  r.t.Setting.ps_wave.show = true;
  r.t.Setting.ps_wave.caption_y0 = -1000;
  r.t.Setting.ps_wave.show_s_wave = false;
  r.t.Setting.ps_wave.group = 0;
  r.t.Setting.n_value.max_n = 60;
  r.doc.DataLists.PWaves = {Wave(0, 2, 1000)};
  r.Run([&](TDrawSBorLog& l) { l.DrawPSWave(r.doc, true); });
  const std::int32_t text = r.t.Setting.graph_text_height;
  EXPECT_EQ(r.t.Calls({u"DrawString"_s}),
            (QStringList{u"DrawString(0,-1000,34,\"0\")"_s, u"DrawString(1500,-1000,34,\"2000\")"_s,
                         u"DrawString(750,%1,34,\"P波(m/sec)\")"_s.arg(-1000 - text - 200 - text)}));
  // Six ticks apart 250, the velocity scale over the whole width.
  const QStringList lines = r.t.Calls(kLines);
  EXPECT_EQ(lines.mid(0, 2), (QStringList{u"MoveTo(0,-1000)"_s, u"LineTo(0,-900)"_s}));
  EXPECT_EQ(lines.mid(12, 2), (QStringList{u"MoveTo(1500,-1000)"_s, u"LineTo(1500,-900)"_s}));
  EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{u"LineTo(750,0)"_s, u"LineTo(750,2000)"_s}));
  EXPECT_EQ(r.t.Calls({u"SetLineColor"_s}).first(), u"SetLineColor(16711680)"_s);
  // max_value equal to min_value: frame and captions, no steps.
  r.t.Setting.ps_wave.max_value = 0;
  // With an empty range there is no scale to place a velocity on. Both titles and the two end
  // numbers are still written, four strings in all.
  r.t.Setting.ps_wave.show_s_wave = true;
  r.Run([&](TDrawSBorLog& l) { l.DrawPSWave(r.doc, true); });
  EXPECT_EQ(r.t.Calls({u"DrawString"_s}).size(), 4);
  EXPECT_FALSE(r.t.Calls(kLines).contains(u"LineTo(750,2000)"_s));
  EXPECT_EQ(r.t.Calls(kLines).size(), 14 + 2 + 8);  // ticks, caption line, two legends
}

// --- permeability ---

TPermeability Perm(TDepth top, TDepth bottom, const QString& coefficient) {
  // The coefficient is passed as text, so a test can give an empty one as well as a zero.
  TPermeability p = Range<TPermeability>(top, bottom);
  p.Coefficient = coefficient;
  return p;
}

// The default ends 10^-8 and 10^-2 m/s lie six decades apart, 250 units each over 1500. A value
// beyond the end is not held back: 1.0E+00 is eight decades up, at 2000, with its label 100
// further right.
TEST(SLogPermeability, CoefficientsOnTheLogScaleInBothUnits) {
  TResults r(5);
  // A reference into the log's own setting, so changes made between runs take effect in the next
  // one.
  TPermeabilitySetting& b = r.t.Setting.permeability;
  b.show = true;
  b.show_text = true;
  b.permeability_unit = puM;
  // Only the first and third tests can be drawn. The second has no upper depth, the fourth is
  // zero, which has no logarithm, and the last has no coefficient.
  r.doc.DataLists.Permeabilities = {Perm(M(1), M(2), u"1.0E-05"_s), Perm(TDepth(), M(3), u"1.0E-05"_s),
                                    Perm(M(3), M(4), u"1.0E+00"_s), Perm(M(4), M(5), u"0"_s),
                                    Perm(M(4), M(5), QString())};
  auto run = [&] { return r.Run([&](TDrawSBorLog& l) { l.DrawPermeability(r.doc, true); }); };
  run();
  const QStringList texts = r.t.Calls({u"DrawString"_s});
  const std::int32_t text = r.t.Setting.graph_text_height;
  // The power is a string of its own, set half a text height above the "10" and 55 % of that
  // height to its right.
  const std::int32_t ey = -text / 2;
  const std::int32_t ex = text * 55 / 100;
  EXPECT_EQ(texts, (QStringList{u"DrawString(0,0,34,\"10\")"_s, u"DrawString(1500,0,34,\"10\")"_s,
                                u"DrawString(%1,%2,34,\"-8\")"_s.arg(ex).arg(ey),
                                u"DrawString(%1,%2,34,\"-2\")"_s.arg(ex + 1500).arg(ey),
                                u"DrawString(750,%1,34,\"透水係数(m/sec)\")"_s.arg(-text * 3 / 2 - 100),
                                u"DrawString(850,1500,17,\"1.00E-05\")"_s,
                                u"DrawString(2100,3500,17,\"1.00E+00\")"_s}));
  // 1e-5 three decades (750) from the left: its line, arrow head and stroke.
  const QStringList lines = r.t.Calls(kLines);
  const qsizetype at = lines.indexOf(u"MoveTo(750,1000)"_s);
  // Stops here when the line is not found, as an index of -1 would make the next comparison
  // meaningless.
  ASSERT_GE(at, 0);
  // The arrow sits at the interval's middle, 1500, its head 80 long and 40 to either side, and its
  // stroke runs 150 to the left.
  EXPECT_EQ(lines.mid(at, 7), (QStringList{u"MoveTo(750,1000)"_s, u"LineTo(750,2000)"_s, u"MoveTo(670,1460)"_s,
                                           u"LineTo(750,1500)"_s, u"LineTo(670,1540)"_s, u"MoveTo(750,1500)"_s,
                                           u"LineTo(600,1500)"_s}));
  // Decade lines in grey with eight lines each, closed at 1500.
  EXPECT_TRUE(lines.contains(u"MoveTo(325,0)"_s));  // 2 x 10^-8: trunc(250 x log10 2) = 75 + 250
  // In cm/s (the default of a 3.00 log): the same place, the power + 2, the ends -6 and 0.
  b.permeability_unit = puDefault;
  // The default unit is resolved through the log's version. Both the values and the ends grow by
  // two decades, so 1e-3 cm/s stays three decades from the left, at 750.
  r.t.Log->CodeVersion = 300;
  run();
  const QStringList cm = r.t.Calls({u"DrawString"_s});
  EXPECT_EQ(cm.mid(2, 4), (QStringList{u"DrawString(%1,%2,34,\"-6\")"_s.arg(ex).arg(ey),
                                       u"DrawString(%1,%2,34,\"0\")"_s.arg(ex + 1500).arg(ey),
                                       u"DrawString(750,%1,34,\"透水係数(cm/sec)\")"_s.arg(-text * 3 / 2 - 100),
                                       u"DrawString(850,1500,17,\"1.00E-03\")"_s}));
  EXPECT_EQ(r.t.Log->XCursor, 1500);
}

// Equal ends leave no decade to divide the width by, so no coefficient can be placed. The five
// strings are the two tens, their two powers and the title; the lines are the two sides, bottom
// and top, and a legend stroke of 200 centred at 750.
TEST(SLogPermeability, EqualExponentsDrawTheFrameAndCaptionsOnly) {
  TResults r(5);
  TPermeabilitySetting& b = r.t.Setting.permeability;
  b.show = true;
  b.show_text = true;
  b.min_exp = -5;
  b.max_exp = -5;
  r.doc.DataLists.Permeabilities = {Perm(M(1), M(2), u"1.0E-05"_s)};
  r.Run([&](TDrawSBorLog& l) { l.DrawPermeability(r.doc, true); });
  EXPECT_EQ(r.t.Calls({u"DrawString"_s}).size(), 5);
  EXPECT_EQ(r.t.Calls(kLines),
            (QStringList{u"MoveTo(0,0)"_s, u"LineTo(0,5000)"_s, u"MoveTo(1500,0)"_s, u"LineTo(1500,5000)"_s,
                         u"MoveTo(0,5000)"_s, u"LineTo(1500,5000)"_s, u"MoveTo(0,0)"_s, u"LineTo(1500,0)"_s,
                         u"MoveTo(650,-%1)"_s.arg(r.t.Setting.graph_text_height * 8 / 10 + 100),
                         u"LineTo(850,-%1)"_s.arg(r.t.Setting.graph_text_height * 8 / 10 + 100)}));
}

}  // namespace
