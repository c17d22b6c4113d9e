/*
 * Draws penetration test charts onto a facade that records each call, then compares the recorded
 * segments, texts and markers with coordinates worked out by hand. Blow counts in the test data
 * run on from record to record while penetrations are steps in millimetres, so {10, 100}, {20,
 * 100} puts the second point at 20 blows and 200 mm. The chart tests cover the grid, the labels,
 * the curve and the way layer boundaries split colours and N values. The page tests draw whole
 * lists through RunPages and check which chart lands in which cell.
 */
#include "Sptstrikingchart.h"

#include "SptChartTestSupport.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace spt_chart_test;

namespace {

// Colours keep red in the low byte and blue in the high one. The curve takes 0, red and blue for
// successive layers; grey serves both the minor grid lines and a step rejected at a boundary.
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGrey = 0x808080;

// The curve's segments: those drawn at width code 5.
std::vector<TSegment> Curve(const TRecordingFacade& facade) {
  // The grid is drawn at width 3, so width separates curve from grid even where both are black or
  // grey. Drawing order is kept, which lets the tests index the steps.
  std::vector<TSegment> curve;
  for (const TSegment& segment : facade.Segments())
    if (segment.Width == 5) curve.push_back(segment);
  return curve;
}

// P(b, p) of the chart in cell (0, 0).
int PX(double blows) { return 3600 + static_cast<int>(100 * blows); }
// One blow is 100 units wide and one millimetre 10 units high, with y growing downwards, so P(20,
// 200) is (5600, 6900). PX takes a double because interpolated points fall between whole blows:
// 7.5 blows lie at 4350.
int PY(int penetration) { return 4900 + 10 * penetration; }

TSPTStrikingChartOptions Options(bool mm, bool showOnly, bool reject) {
  TSPTStrikingChartOptions options;
  options.UnitIsMM = mm;
  options.ShowOnly = showOnly;
  options.RejectOverlap = reject;
  return options;
}

}  // namespace

TEST(SptNValueText, FollowsTheRulesOfBlowsAndPenetration) {
  struct TRow {
    int Blows, Penetration;
    bool MM;
    const char16_t* Text;
  };
  // Penetration is in millimetres whatever the unit of the text. A full 300 mm leaves the blows
  // alone; a shorter one is appended, in centimetres with a decimal only if needed: 150 gives 15,
  // 155 gives 15.5 and 5 gives 0.5. With zero penetration, zero blows give a dash and other blows
  // an empty text.
  const TRow rows[] = {
      {0, 0, true, u"-"},        {0, 120, true, u"0"},        {5, 0, true, u""},
      {30, 300, true, u"30"},    {30, 300, false, u"30"},     {50, 150, false, u"50/15"},
      {50, 155, false, u"50/15.5"}, {50, 155, true, u"50/155"}, {12, 200, false, u"12/20"},
      {8, 5, false, u"8/0.5"},
  };
  for (const TRow& row : rows)
    EXPECT_EQ(NValueText(row.Blows, row.Penetration, row.MM), QString::fromUtf16(row.Text))
        << row.Blows << "/" << row.Penetration << (row.MM ? " mm" : " cm");
}

TEST(SptStrikingChart, DrawsTheMillimetreGridWithItsLabelsInItsCell) {
  TRecordingFacade facade;
  const TSPTDetail test = Detail(115, {{10, 100}, {20, 100}, {30, 100}});
  DrawSPTStrikingChart(facade.Draw, test, 1, 2, {}, 0, Options(false, false, true));
  // Cells are 8400 wide and 4900 high, so column 1, row 2 starts at (8400, 9800). Using a cell off
  // the origin shows that both offsets reach every line and label compared below.
  const int cx = 8400, cy = 9800;
  std::vector<TSegment> grey, black;
  for (const TSegment& s : facade.Segments()) {
    if (s.Width != 3) continue;
    (s.Colour == kGrey ? grey : black).push_back(s);
  }
  // 64 - 6 vertical and 34 - 3 horizontal minor lines; 7 + 1 vertical and 4 + 1 horizontal.
  EXPECT_EQ(grey.size(), 58u + 31u);
  // Minor lines fall every 100 units: x from 3700 to 10000 makes 64 and y from 5000 to 8300 makes
  // 34. The 6 and 3 that coincide with major lines are left out, not drawn over. The sizes must
  // match before the indexed checks, hence the ASSERT.
  ASSERT_EQ(black.size(), 13u);
  EXPECT_EQ(grey.front(), (TSegment{cx + 3700, cy + 4900, cx + 3700, cy + 8400, kGrey, 3}));
  EXPECT_EQ(std::count_if(grey.begin(), grey.end(), [&](const TSegment& s) { return s.X1 == cx + 4600; }), 0);
  // Major lines start 100 units outside the frame as tick marks, here at 4800 instead of 4900. The
  // closing line at 10100 has no label and starts on the frame itself.
  EXPECT_EQ(black.front(), (TSegment{cx + 3600, cy + 4800, cx + 3600, cy + 8400, 0, 3}));
  EXPECT_EQ(black.at(6), (TSegment{cx + 9600, cy + 4800, cx + 9600, cy + 8400, 0, 3}));
  EXPECT_EQ(black.at(7), (TSegment{cx + 10100, cy + 4900, cx + 10100, cy + 8400, 0, 3}));
  EXPECT_EQ(black.at(8), (TSegment{cx + 3500, cy + 4900, cx + 10100, cy + 4900, 0, 3}));
  EXPECT_EQ(black.back(), (TSegment{cx + 3600, cy + 8400, cx + 10100, cy + 8400, 0, 3}));

  QStringList labels;
  // The two alignments pick out the axis labels from the captions. Labels stand 110 units off the
  // frame: 4900 - 110 = 4790 above it and 3600 - 110 = 3490 to its left. The penetration labels
  // count centimetres here, so 30 stands at 300 mm.
  for (const TText& t : facade.Texts())
    if (t.Align == 34 || t.Align == 20) labels << u"%1@%2,%3"_s.arg(t.Text).arg(t.X - cx).arg(t.Y - cy);
  EXPECT_EQ(labels, (QStringList{u"0@3600,4790"_s, u"10@4600,4790"_s, u"20@5600,4790"_s, u"30@6600,4790"_s,
                                 u"40@7600,4790"_s, u"50@8600,4790"_s, u"60@9600,4790"_s, u"0@3490,4900"_s,
                                 u"10@3490,5900"_s, u"20@3490,6900"_s, u"30@3490,7900"_s}));
  EXPECT_EQ(facade.TextsStartingWith(u"貫入量"_s), QStringList{u"貫入量（ｃｍ）"_s});
  EXPECT_EQ(facade.TextsStartingWith(u"深度"_s), QStringList{u"深度  1.15m～1.45m"_s});
  EXPECT_EQ(facade.TextsStartingWith(u"打撃"_s), QStringList{u"打撃回数(回)"_s});
}

TEST(SptStrikingChart, DrawsOneBlackCurveWithMarkersInOneLayer) {
  TRecordingFacade facade;
  const TSPTDetail test = Detail(115, {{10, 100}, {20, 100}, {30, 100}});
  const std::vector<TRockSoil> layers = {Layer(100), Layer(300)};
  // The result is the index of the layer the test starts in. The layer ending at 1.00 m lies above
  // the test's 1.15 m, so the search stops at index 1, whose bottom at 3.00 m is too deep to split
  // the curve.
  EXPECT_EQ(DrawSPTStrikingChart(facade.Draw, test, 0, 0, layers, 0, Options(true, false, true)), 1u);
  const std::vector<TSegment> curve = Curve(facade);
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_EQ(curve.at(0), (TSegment{PX(0), PY(0), PX(10), PY(100), 0, 5}));
  EXPECT_EQ(curve.at(2), (TSegment{PX(20), PY(200), PX(30), PY(300), 0, 5}));
  const std::vector<TMarker> markers = facade.Markers();
  // One marker stands at the end of each step; the curve's start at the origin gets none.
  ASSERT_EQ(markers.size(), 3u);
  for (const TMarker& m : markers) {
    EXPECT_EQ(m.Radius, 50);
    EXPECT_EQ(m.Fill, 1);
    EXPECT_EQ(m.Brush, 0);
  }
  EXPECT_EQ(markers.at(1).X, PX(20));
  EXPECT_EQ(markers.at(1).Y, PY(200));
  EXPECT_EQ(facade.TextsStartingWith(u"N="_s), QStringList{u"N=30"_s});
  EXPECT_EQ(facade.TextsStartingWith(u"貫入量"_s), QStringList{u"貫入量（ｍｍ）"_s});
}

TEST(SptStrikingChart, SplitsAtABoundaryMetByARecord) {
  // 23.15 m to 23.45 m; a layer ends at 23.35 m, 200 mm into the test.
  TRecordingFacade facade;
  // The records lie at 100, 200, 250 and 300 mm, so the second one falls exactly on the boundary
  // and no step crosses it. The upper layer gets 12 blows over 200 mm and the lower one 20 - 12 =
  // 8 over 300 - 200 = 100 mm.
  const TSPTDetail test = Detail(2315, {{4, 100}, {12, 100}, {16, 50}, {20, 50}});
  DrawSPTStrikingChart(facade.Draw, test, 0, 0, {Layer(2335), Layer(3000)}, 0, Options(true, false, true));
  const std::vector<TSegment> curve = Curve(facade);
  ASSERT_EQ(curve.size(), 4u);
  EXPECT_EQ(curve.at(1).Colour, 0);
  EXPECT_EQ(curve.at(2).Colour, kRed);
  EXPECT_EQ(facade.TextsStartingWith(u"N="_s), (QStringList{u"N=12/200"_s, u"N=8/100"_s}));
  std::vector<int> colours;
  for (const TText& t : facade.Texts())
    if (t.Text.startsWith(u"N="_s)) colours.push_back(t.Colour);
  EXPECT_EQ(colours, (std::vector<int>{0, kRed}));
  const std::vector<TMarker> markers = facade.Markers();
  ASSERT_EQ(markers.size(), 4u);
  EXPECT_EQ(markers.at(0).Brush, 0);
  // The step arriving here is black, yet its marker already has the colour of the layer below.
  EXPECT_EQ(markers.at(1).Brush, kRed);  // at the boundary
  EXPECT_EQ(markers.at(3).Brush, kRed);
  // In centimetres.
  TRecordingFacade cm;
  // No layer follows the one ending at 23.35 m, and the curve is split there all the same.
  DrawSPTStrikingChart(cm.Draw, test, 0, 0, {Layer(2335)}, 0, Options(false, false, true));
  EXPECT_EQ(cm.TextsStartingWith(u"N="_s), (QStringList{u"N=12/20"_s, u"N=8/10"_s}));
}

TEST(SptStrikingChart, RejectsOrInterpolatesTheStepAcrossABoundary) {
  // The records lie at 150, 250 and 300 mm, so the second step runs across the boundary at 200 mm.
  // The two blocks draw the same data and differ in the overlap flag alone.
  const TSPTDetail test = Detail(2315, {{5, 150}, {10, 100}, {15, 50}});
  const std::vector<TRockSoil> layers = {Layer(2335)};
  {
    TRecordingFacade facade;
    DrawSPTStrikingChart(facade.Draw, test, 0, 0, layers, 0, Options(true, false, true));
    const std::vector<TSegment> curve = Curve(facade);
    ASSERT_EQ(curve.size(), 3u);
    // The rejected step is still drawn whole, in grey, so the curve has no gap and no extra point
    // on the boundary. Below it the count is 15 - 10 = 5 blows over 300 - 250 = 50 mm.
    EXPECT_EQ(curve.at(0), (TSegment{PX(0), PY(0), PX(5), PY(150), 0, 5}));
    EXPECT_EQ(curve.at(1), (TSegment{PX(5), PY(150), PX(10), PY(250), kGrey, 5}));
    EXPECT_EQ(curve.at(2), (TSegment{PX(10), PY(250), PX(15), PY(300), kRed, 5}));
    // Neither N counts the grey step; the lower one starts at the first point below it.
    EXPECT_EQ(facade.TextsStartingWith(u"N="_s), (QStringList{u"N=5/150"_s, u"N=5/50"_s}));
  }
  {
    TRecordingFacade facade;
    DrawSPTStrikingChart(facade.Draw, test, 0, 0, layers, 0, Options(true, false, false));
    const std::vector<TSegment> curve = Curve(facade);
    ASSERT_EQ(curve.size(), 4u);
    // t = 5 + 5 x 50 / 100 = 7.5 blows at the boundary.
    EXPECT_EQ(curve.at(1), (TSegment{PX(5), PY(150), PX(7.5), PY(200), 0, 5}));
    EXPECT_EQ(curve.at(2), (TSegment{PX(7.5), PY(200), PX(10), PY(250), kRed, 5}));
    // The half blow is dropped from the upper value and counted in the lower one: 7 and 8 still
    // add up to the 15 blows of the test.
    EXPECT_EQ(facade.TextsStartingWith(u"N="_s), (QStringList{u"N=7/200"_s, u"N=8/100"_s}));
  }
}

TEST(SptStrikingChart, HandlesOneBoundaryPerRecordWhenAStepPassesTwo) {
  // Boundaries at 100 and 150 mm, both inside the first step: the second is handled at the
  // next record, interpolated from a point already below it.
  TRecordingFacade facade;
  // The first record gives 5 x 100 / 200 = 2.5 blows at 100 mm. At the second record the boundary
  // at 150 mm is worked out from (5, 200): 5 + 5 x (150 - 200) / 100 = 2.5 again, so the third
  // segment runs upwards.
  const TSPTDetail test = Detail(1000, {{5, 200}, {10, 100}});
  DrawSPTStrikingChart(facade.Draw, test, 0, 0, {Layer(1010), Layer(1015)}, 0, Options(true, false, false));
  const std::vector<TSegment> curve = Curve(facade);
  ASSERT_EQ(curve.size(), 4u);
  EXPECT_EQ(curve.at(0), (TSegment{PX(0), PY(0), PX(2.5), PY(100), 0, 5}));
  EXPECT_EQ(curve.at(1), (TSegment{PX(2.5), PY(100), PX(5), PY(200), kRed, 5}));
  EXPECT_EQ(curve.at(2), (TSegment{PX(5), PY(200), PX(2.5), PY(150), kRed, 5}));
  EXPECT_EQ(curve.at(3), (TSegment{PX(2.5), PY(150), PX(10), PY(300), kBlue, 5}));
  // Both boundary points have 2.5 blows, so the middle layer counts none and its text is a plain
  // 0. The last layer takes 10 - 2 = 8 blows over 300 - 150 = 150 mm.
  EXPECT_EQ(facade.TextsStartingWith(u"N="_s), (QStringList{u"N=2/100"_s, u"N=0"_s, u"N=8/150"_s}));
}

TEST(SptStrikingChart, ColoursEachLayerInTurnAndFitsTheNValues) {
  // Boundaries at 100 and 200 mm: black, red, blue.
  TRecordingFacade facade;
  // Both boundaries are met by records, so each layer holds one whole step: 3, 7 - 3 = 4 and 12 -
  // 7 = 5 blows.
  const TSPTDetail test = Detail(1000, {{3, 100}, {7, 100}, {12, 100}});
  DrawSPTStrikingChart(facade.Draw, test, 0, 0, {Layer(1010), Layer(1020)}, 0, Options(true, false, true));
  std::vector<int> colours;
  for (const TSegment& s : Curve(facade)) colours.push_back(s.Colour);
  EXPECT_EQ(colours, (std::vector<int>{0, kRed, kBlue}));
  QStringList placed;
  for (const TText& t : facade.Texts())
    if (t.Text.startsWith(u"N="_s)) placed << u"%1 %2@%3"_s.arg(t.Name).arg(t.Text).arg(t.X);
  // The N values stand side by side, 1200 units apart, in the order of the layers.
  EXPECT_EQ(placed, (QStringList{u"DrawStringFit N=3/100@7600"_s, u"DrawStringFit N=4/100@8800"_s,
                                 u"DrawStringFit N=5/100@10000"_s}));
  std::vector<int> brushes;
  for (const TMarker& m : facade.Markers()) brushes.push_back(m.Brush);
  // No marker is black: the first record already lies on a boundary and takes the next colour.
  EXPECT_EQ(brushes, (std::vector<int>{kRed, kBlue, kBlue}));
}

TEST(SptStrikingChart, DrawsASingleCurveInItsEdgeCases) {
  struct TRow {
    const char* Case;
    TSPTDetail Test;
    std::vector<TRockSoil> Layers;
    bool ShowOnly;
    QStringList N;
    // Serves for segments and markers alike, since each point ends one segment and carries one
    // marker.
    size_t Points;
  };
  TSPTDetail unset = Detail(1000, {{5, 100}, {10, 100}});
  unset.Data.insert(unset.Data.begin() + 1, TSPTDetailData());  // a cell that held no number
  // In these cases the curve stays black with a single N. A boundary at 300 mm has nothing below
  // it to split off, show only ignores the layer ending at 150 mm, and the unset record adds
  // neither a point nor any penetration, which leaves 10 blows over 200 mm.
  const TRow rows[] = {
      {"layer bottom at the test's end", Detail(1000, {{5, 150}, {9, 150}}), {Layer(1030)}, false, {u"N=9"_s}, 2},
      {"show only", Detail(1000, {{5, 150}, {9, 150}}), {Layer(1015)}, true, {u"N=9"_s}, 2},
      {"sinking under the rod weight", Detail(1000, {{0, 120}, {6, 180}}), {}, false, {u"N=6"_s}, 2},
      {"unset record left out", unset, {}, false, {u"N=10/200"_s}, 2},
  };
  for (const TRow& row : rows) {
    TRecordingFacade facade;
    DrawSPTStrikingChart(facade.Draw, row.Test, 0, 0, row.Layers, 0, Options(true, row.ShowOnly, true));
    EXPECT_EQ(facade.TextsStartingWith(u"N="_s), row.N) << row.Case;
    EXPECT_EQ(Curve(facade).size(), row.Points) << row.Case;
    EXPECT_EQ(facade.Markers().size(), row.Points) << row.Case;
    for (const TSegment& s : Curve(facade)) EXPECT_EQ(s.Colour, 0) << row.Case;
  }
  // The sinking blow goes straight down from the origin.
  TRecordingFacade facade;
  DrawSPTStrikingChart(facade.Draw, Detail(1000, {{0, 120}, {6, 180}}), 0, 0, {}, 0, Options(true, false, true));
  EXPECT_EQ(Curve(facade).front(), (TSegment{PX(0), PY(0), PX(0), PY(120), 0, 5}));
}

TEST(SptStrikingChart, SearchesLayersFromTheScanPosition) {
  const std::vector<TRockSoil> layers = {Layer(200), Layer(500), Layer(900)};
  TRecordingFacade facade;
  // Layers ending at 2.00 m and 5.00 m are passed over for a test starting at 6.00 m. The index
  // given as the start is not moved back, as the next call shows.
  EXPECT_EQ(DrawSPTStrikingChart(facade.Draw, Detail(600, {{10, 300}}), 0, 0, layers, 0, Options(true, false, true)), 2u);
  // From a scan position past the layer of an earlier, shallower test, nothing is found.
  EXPECT_EQ(DrawSPTStrikingChart(facade.Draw, Detail(100, {{10, 300}}), 0, 0, layers, 3, Options(true, false, true)), 3u);
}

namespace {

// Tests at 1 m steps; `empty` lists the indexes that have no records.
std::vector<TSPTDetail> Tests(int count, const std::vector<int>& empty = {}) {
  std::vector<TSPTDetail> tests;
  for (int i = 0; i < count; ++i) {
    // Test i starts at i + 1 metres, so a depth caption identifies the test drawn: 11.00 m belongs
    // to the eleventh. An emptied test keeps its place in the list and still counts when the pages
    // are divided.
    TSPTDetail test = Detail(100 * (i + 1), {{10, 300}});
    if (std::find(empty.begin(), empty.end(), i) != empty.end()) test.Data.clear();
    tests.push_back(test);
  }
  return tests;
}

// What one run over a page range left behind. Captions and Positions grow together, so the same
// index in both describes one chart.
struct TPageRun {
  int Feeds = 0;
  int Headers = 0;
  QStringList Captions;   // depth captions in drawing order
  QStringList Positions;  // their cells' origins
};

TPageRun RunPages(const std::vector<TSPTDetail>& tests, int first, int last) {
  TRecordingFacade facade;
  TBoringLogInfo info;
  info.SurveyName = u"道路改良工事"_s;
  info.BoringName = u"No.1"_s;
  TPageRun run;
  // The callback stands in for the printer's page feed and just counts. No layers are passed, so
  // the curves are not split.
  DrawSPTStrikingPages(facade.Draw, info, tests, {}, first, last, Options(true, false, true), [&run]() { ++run.Feeds; });
  for (const TText& t : facade.Texts()) {
    if (t.Text == u"標準貫入試験 打撃貫入量曲線図"_s) ++run.Headers;
    if (t.Text.startsWith(u"深度"_s)) {
      // Skips the two characters of the word and two spaces, then keeps four characters: 1.00
      // stays whole but 11.00 becomes 11.0.
      run.Captions << t.Text.mid(4, 4);
      // The caption lies at (2800, 3900) within its cell; taking that away leaves the cell's
      // origin.
      run.Positions << u"%1,%2"_s.arg(t.X - 2800).arg(t.Y - 3900);
    }
  }
  return run;
}

}  // namespace

TEST(SptStrikingPages, PutsTenChartsOnAPageAndFeedsBetweenPages) {
  struct TRow {
    const char* Case;
    int Count, First, Last;
    int Feeds, Headers, Charts;
    const char16_t* FirstCaption;
  };
  // Feeds come between the pages printed, not after the last, so a single page needs none even if
  // it is page 2. Page 3 of 25 tests holds the remaining 25 - 20 = 5.
  const TRow rows[] = {
      {"10 tests", 10, 1, 1, 0, 1, 10, u"1.00"},
      {"11 tests", 11, 1, 2, 1, 2, 11, u"1.00"},
      {"pages 2 to 2 of 25", 25, 2, 2, 0, 1, 10, u"11.0"},
      {"last page of 25", 25, 3, 3, 0, 1, 5, u"21.0"},
  };
  for (const TRow& row : rows) {
    const TPageRun run = RunPages(Tests(row.Count), row.First, row.Last);
    EXPECT_EQ(run.Feeds, row.Feeds) << row.Case;
    EXPECT_EQ(run.Headers, row.Headers) << row.Case;
    ASSERT_EQ(run.Captions.size(), row.Charts) << row.Case;
    EXPECT_EQ(run.Captions.front(), QString::fromUtf16(row.FirstCaption)) << row.Case;
  }
  const TPageRun two = RunPages(Tests(25), 2, 2);
  EXPECT_EQ(two.Captions.back(), u"20.0"_s);
  // Cells fill from left to right, then downwards, two to a row. The tenth chart is therefore in
  // column 1, row 4, at 4 x 4900 = 19600.
  EXPECT_EQ(two.Positions.mid(0, 4), (QStringList{u"0,0"_s, u"8400,0"_s, u"0,4900"_s, u"8400,4900"_s}));
  EXPECT_EQ(two.Positions.back(), u"8400,19600"_s);
}

TEST(SptStrikingPages, TestsWithoutRecordsLeaveTheLastCellsOfTheirPageEmpty) {
  // Tests 2 and 3 have no records: the page holds 8 charts without a gap, and test 11 still
  // starts page 2.
  const TPageRun run = RunPages(Tests(11, {1, 2}), 1, 2);
  EXPECT_EQ(run.Feeds, 1);
  ASSERT_EQ(run.Captions.size(), 9);
  EXPECT_EQ(run.Captions.at(1), u"4.00"_s);
  EXPECT_EQ(run.Positions.at(1), u"8400,0"_s);
  // The eighth chart has index 7: row 7 / 2 = 3 gives 3 x 4900 = 14700, and the remainder 1 gives
  // the right column.
  EXPECT_EQ(run.Positions.at(7), u"8400,14700"_s);
  EXPECT_EQ(run.Positions.at(8), u"0,0"_s);
}

TEST(SptStrikingPages, HeadsEachPageWithTitleNamesAndUnderlines) {
  TRecordingFacade facade;
  TBoringLogInfo info;
  info.SurveyName = u"道路改良工事"_s;
  info.BoringName = u"TrmBrNo.2"_s;
  DrawSPTStrikingPageHeader(facade.Draw, info);
  QStringList texts;
  // The drawing call's name is part of the comparison, so swapping DrawString and DrawStringFit
  // fails the test even at the same position.
  for (const TText& t : facade.Texts()) texts << u"%1(%2,%3,%4) %5"_s.arg(t.Name).arg(t.X).arg(t.Y).arg(t.Align).arg(t.Text);
  EXPECT_EQ(texts, (QStringList{u"DrawString(10500,1650,18) 標準貫入試験 打撃貫入量曲線図"_s,
                                u"DrawStringFit(2500,3000,33) 調査名 道路改良工事"_s,
                                u"DrawStringFit(13600,3000,33) 孔番号 TrmBrNo.2"_s}));
  const std::vector<TSegment> lines = facade.Segments();
  // The lines under the two names start at the x of their texts and lie 100 units below them.
  EXPECT_EQ(lines, (std::vector<TSegment>{{7500, 1900, 14000, 1900, 0, 3},
                                          {2500, 3100, 12400, 3100, 0, 3},
                                          {13600, 3100, 18600, 3100, 0, 3}}));
}
