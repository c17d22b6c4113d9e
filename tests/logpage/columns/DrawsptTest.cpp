// The SPT column and the SPT graph block on the recorder: the column against the log bottom,
// the block's three layouts, its table cells (fractions, the 50-blow and self-sinking cells),
// the grid with its sub-gauge, scale and the depth ranges of a Lugeon graph beside it, and the
// state the block leaves.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Drawspt.h"
#include "Logviewersettingdata.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Depths go in as metre text, so "19.90" is written the way a test reads it; at 1:100 one metre
// becomes 1000 paper units.
TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// Passing kNoValueInt skips the assignment, so the field keeps its unset default and differs from
// an entered 0, which the self-sinking tests rely on. The blows and penetrations of the single
// intervals are not filled in here; a test that needs them sets them itself.
TSPT MakeTest(const char* top, const char* bottom, int blows, int penetration) {
  TSPT spt;
  spt.UpperDepth = Metres(top);
  spt.Depth = Metres(bottom);
  if (blows != kNoValueInt) spt.TotalBlows = blows;
  if (penetration != kNoValueInt) spt.TotalPenetration = penetration;
  return spt;
}

// Equality compares the start with the start and the end with the end, so an expected segment has
// to be written in the direction in which it is drawn.
struct TSegment {
  int X1, Y1, X2, Y2;
  bool operator==(const TSegment&) const = default;
};

// The 297 mm page at 1:100 with the log area at the page origin and its bottom at 20 m (the
// scale given moves both); the SPT column (kind 30) or the graph-test column shown at x 0.
struct TSptPage {
  // Tests change Setting after construction and call Ready() last, because Ready() hands the
  // layout to the drawer and copies the label mode into the graph.
  explicit TSptPage(int logType = ltRock2015, int scale = 100) {
    Setting.page_width = pwA3;
    Setting.log_type = logType;
    Setting.scale = scale;
    for (TColumnSetting& c : Setting.columns) c.show = false;
    // Both columns sit at x 0 and would overlap on a real page; here a test draws one of them at a
    // time, so expected x values can be read straight from the widths below.
    for (int kind : {int(ctSimpleSpt), int(ctGraphTests)}) {
      TColumnSetting* c = Setting.FindColumn(kind);
      c->show = true;
      c->x0 = 0;
    }
    Setting.FindColumn(ctSimpleSpt)->width = 1200;
    // Sub-column widths of our own, whatever the layout's defaults are.
    TViewerSptSetting& s = Spt();
    s.show = true;
    s.width = 9000;
    // In the standard order the widths put the graph at 0 to 5000, the N text to 5500, the depth
    // to 6100, three blow cells to 7600, the total to 8200, the 50-blow cell to 8700 and the
    // self-sinking cell to 9200. The cell centres in the tests follow from this, for example 5800
    // for the depth and 7900 for the total, so changing a width moves many expected strings.
    s.graph_width = 5000;
    s.n_value_width = 500;
    s.depth_width = 600;
    s.times_width = 500;
    s.total_width = 600;
    s.fifty_times_width = 500;
    s.free_times_width = 500;
    s.show_sub_gauge = false;
    s.grid_color = 0;
    s.type = sdtNormal;
    s.line_text = sltNone;
    s.graph_setting = TSPTGraphSetting();
    auto back = std::make_unique<TZrDrawRecorder>();
    // The raw pointer is taken before the move because the drawer owns the recorder afterwards; it
    // stays usable as long as Log lives.
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
  }
  TViewerSptSetting& Spt() { return Setting.graph_tests.spt; }
  // Takes the layout (and with it the graph's setup) and fixes the log area.
  void Ready() {
    Log->SetSetting(&Setting, nullptr);
    Log->LogLeft = Log->LogTop = 0;
    Log->LogWidth = 27700;
    Log->BottomDepth = Metres("20");
    // 20 m is 2,000,000 hundredths of a millimetre, so the bottom lies at 20000 for 1:100 and at
    // 4000 for 1:500.
    Log->LogBottomY = 2000000 / Setting.scale;
    // Tests that call the block functions directly bypass DrawGraphBlock, which otherwise gives
    // the graph its label mode and bottom, so both are set by hand.
    Log->SPTGraph.SetLabelModeAndBottom(Spt().line_text, Log->LogBottomY);
    // Drops whatever the setup recorded, so that a test sees the drawing calls alone.
    Recorder->Clear();
  }
  int Block(const TBoringLogData& doc, bool force = false) {
    int x = 0;
    const int width = DrawSPTGraphBlock(*Log, doc, x, Spt(), force);
    // The returned width and the advance of x must agree, since the caller places what follows by
    // x.
    EXPECT_EQ(x, width);
    return width;
  }
  // An empty filter returns the calls of every kind, which the tests for "draws nothing" depend
  // on.
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  QStringList Texts() const { return Calls({u"DrawStringFit"_s}); }
  // Every drawn line piece, from the pen before each LineTo.
  std::vector<TSegment> Segments() const {
    // A LineTo also moves the pen, so a polyline comes out as chained pieces, each starting where
    // the last one ended.
    std::vector<TSegment> out;
    int x = 0, y = 0;
    for (const TZrDrawCall& c : Recorder->Calls()) {
      if (c.Name == u"MoveTo"_s) {
        x = c.Args[0];
        y = c.Args[1];
      } else if (c.Name == u"LineTo"_s) {
        out.push_back({x, y, c.Args[0], c.Args[1]});
        x = c.Args[0];
        y = c.Args[1];
      }
    }
    return out;
  }
  // The y of every horizontal piece that starts within [left, right).
  std::set<int> RowsBetween(int left, int right) const {
    // A set merges pieces drawn on the same y, so a row broken into several parts counts once. The
    // left end is compared whatever the drawing direction, and a row that begins before the range
    // is left out even if it crosses it.
    std::set<int> rows;
    for (const TSegment& s : Segments())
      if (s.Y1 == s.Y2 && s.X1 != s.X2 && std::min(s.X1, s.X2) >= left && std::min(s.X1, s.X2) < right)
        rows.insert(s.Y1);
    return rows;
  }
  // Pieces are returned in drawing order and are not joined, so a line broken by a depth range
  // shows up as two entries.
  std::vector<TSegment> VerticalsAt(int x) const {
    std::vector<TSegment> out;
    for (const TSegment& s : Segments())
      if (s.X1 == x && s.X2 == x && s.Y1 != s.Y2) out.push_back(s);
    return out;
  }
  // Members are destroyed in reverse order, so Log goes before the Setting whose address it was
  // given.
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

// One test for each case of the column: complete, without a total penetration, 30 blows for only 5
// mm, crossing the 20 m bottom, and wholly below it.
TBoringLogData ColumnTests() {
  TBoringLogData doc;
  TSPT thirty = MakeTest("1.00", "1.30", 30, 300);
  TSPT noTotal = MakeTest("3.00", "3.30", 30, kNoValueInt);
  TSPT refusal = MakeTest("4.00", "4.01", 30, 5);
  TSPT across = MakeTest("19.90", "20.20", 50, 150);
  TSPT below = MakeTest("20.50", "20.80", 10, 300);
  doc.DataLists.SPTs = {thirty, noTotal, refusal, across, below};
  return doc;
}

TEST(SPTColumn, TestsAboveAcrossAndBelowTheLogBottom) {
  struct TCase {
    int LogType;
    QString Across;
  };
  // The same 150 mm is expected in millimetres on the 2015 log and in centimetres on the old one.
  for (const TCase& c : {TCase{ltRock2015, u"50/150"_s}, TCase{ltSoilOldJacic, u"50/15"_s}}) {
    TSptPage p(c.LogType);
    p.Spt().graph_setting.show_conversion = false;
    p.Ready();
    // An N value is centred between its two depth lines, so 1.00 to 1.30 m gives y 1150. For the
    // test across the bottom the lower end is cut to the log bottom: (19900 + 20000) / 2 = 19950,
    // not the 20050 of its full interval.
    DrawSPTColumn(*p.Log, ColumnTests());
    // The depth lines, then the depths placed among them (none crowds here), then the N values.
    const QStringList expected{
        u"MoveTo(0,1000)"_s, u"LineTo(600,1000)"_s, u"MoveTo(0,1300)"_s, u"LineTo(600,1300)"_s,
        // Without a total penetration: the upper line and depth alone.
        u"MoveTo(0,3000)"_s, u"LineTo(600,3000)"_s,
        u"MoveTo(0,4000)"_s, u"LineTo(600,4000)"_s, u"MoveTo(0,4010)"_s, u"LineTo(600,4010)"_s,
        // Across the bottom: no lower line or depth; below it: nothing.
        u"MoveTo(0,19900)"_s, u"LineTo(600,19900)"_s,
        u"DrawStringFit(300,980,600,34,\"1.00\")"_s, u"DrawStringFit(300,1320,600,10,\"1.30\")"_s,
        u"DrawStringFit(300,2980,600,34,\"3.00\")"_s, u"DrawStringFit(300,3980,600,34,\"4.00\")"_s,
        u"DrawStringFit(300,4030,600,10,\"4.01\")"_s, u"DrawStringFit(300,19880,600,34,\"19.90\")"_s,
        u"DrawStringFit(1180,1150,580,20,\"30\")"_s, u"DrawStringFit(1180,4005,580,20,\"貫入不能\")"_s,
        u"DrawStringFit(1180,19950,580,20,\""_s + c.Across + u"\")"_s};
    // Comparing the joined text checks the order of the calls as well as their content, and a
    // failure prints both lists in full.
    EXPECT_EQ(p.Calls({u"MoveTo"_s, u"LineTo"_s, u"DrawStringFit"_s}).join(u'\n').toStdString(),
              expected.join(u'\n').toStdString())
        << c.LogType;
  }
}

TEST(SPTColumn, HiddenColumnDrawsNothing) {
  TSptPage p;
  p.Setting.FindColumn(ctSimpleSpt)->show = false;
  p.Ready();
  DrawSPTColumn(*p.Log, ColumnTests());
  EXPECT_TRUE(p.Calls().isEmpty());
}

TEST(SPTBlock, HiddenBlockLeavesXAndStateAlone) {
  TSptPage p;
  p.Spt().show = false;
  p.Ready();
  // A start other than 0 shows both that the hidden block leaves x alone and that the forced one
  // adds its width to it: 700 + 9000 = 9700.
  int x = 700;
  EXPECT_EQ(DrawSPTGraphBlock(*p.Log, ColumnTests(), x, p.Spt(), false), 0);
  EXPECT_EQ(x, 700);
  EXPECT_TRUE(p.Calls().isEmpty());
  EXPECT_EQ(DrawSPTGraphBlock(*p.Log, ColumnTests(), x, p.Spt(), true), 9000);
  EXPECT_EQ(x, 9700);
}

TEST(SPTBlock, LayoutByTypeAndLogType) {
  struct TCase {
    int LogType, Type;
    QString FirstDepth;
  };
  // Depth texts: after graph and N text (standard), first (old), after the total (simple).
  const TCase cases[] = {
      {ltRock2015, sdtNormal, u"DrawStringFit(5800,980,600,34,\"1.00\")"_s},
      {ltRock2015, sdtForceOld, u"DrawStringFit(300,980,600,34,\"1.00\")"_s},
      {ltRockOldJacic, sdtNormal, u"DrawStringFit(300,980,600,34,\"1.00\")"_s},
      {ltSlideOld, sdtNormal, u"DrawStringFit(300,980,600,34,\"1.00\")"_s},
      {ltRock2015, sdtSimple, u"DrawStringFit(900,980,600,34,\"1.00\")"_s},
  };
  // The first text drawn identifies the layout by its depth column centre: 5000 + 500 + 300 = 5800
  // in the standard one, 300 in the old one and 600 + 300 = 900 in the simple one. An old log type
  // selects the old layout even when the block's type is sdtNormal.
  for (const TCase& c : cases) {
    TSptPage p(c.LogType);
    p.Spt().type = c.Type;
    p.Ready();
    TBoringLogData doc;
    doc.DataLists.SPTs = {MakeTest("1.00", "1.30", 30, 300)};
    p.Block(doc);
    ASSERT_FALSE(p.Texts().isEmpty());
    EXPECT_EQ(p.Texts().front(), c.FirstDepth) << c.LogType << " " << c.Type;
  }
  // The old layout's rule left of its graph, over the whole log.
  TSptPage old(ltSoilOldJacic);
  old.Ready();
  old.Block(TBoringLogData());
  // Depth, three blow cells, total and N text come before the old layout's graph, so its left edge
  // is at 3200. The rule is expected although the log has no tests.
  const int c = 600 + 3 * 500 + 600 + 500;
  EXPECT_EQ(old.VerticalsAt(c).front(), (TSegment{c, 0, c, 20000}));
}

TEST(SPTBlock, TotalCellIsPlainOnlyForThirtyCentimetres) {
  struct TCase {
    int Type;
    int Penetration;
    QStringList Cell;
  };
  // Standard (mm): total centre 7900; old (cm): 2400; half width 250; lower end at 1300.
  const TCase cases[] = {
      {sdtNormal, 300, {u"DrawStringFit(7900,1110,600,34,\"50\")"_s}},
      {sdtNormal, 250,
       {u"DrawStringFit(7900,940,600,34,\"50\")"_s, u"DrawStringFit(7900,1280,600,34,\"250\")"_s,
        u"MoveTo(8150,920)"_s, u"LineTo(7650,1000)"_s}},
      {sdtForceOld, 250,
       {u"DrawStringFit(2400,940,600,34,\"50\")"_s, u"DrawStringFit(2400,1280,600,34,\"25\")"_s,
        u"MoveTo(2650,920)"_s, u"LineTo(2150,1000)"_s}},
  };
  for (const TCase& c : cases) {
    TSptPage p;
    p.Spt().type = c.Type;
    // With the N text gone and its 500 given to the graph, the standard total cell stays centred
    // at 7900. The old layout has both to the right of the total, so its centre does not move.
    p.Spt().show_nvalue = false;
    p.Spt().n_value_width = 0;
    p.Spt().graph_width = 5500;
    p.Ready();
    TBoringLogData doc;
    // The depths span 300 mm in each case; the recorded penetration alone decides between the
    // plain cell and the fraction. The plain number stands at 1110, midway between the 940 and
    // 1280 of a fraction's two numbers.
    doc.DataLists.SPTs = {MakeTest("1.00", "1.30", 50, c.Penetration)};
    p.Block(doc);
    const QStringList calls = p.Calls({u"DrawStringFit"_s, u"MoveTo"_s, u"LineTo"_s});
    const qsizetype at = calls.indexOf(c.Cell.front());
    ASSERT_GE(at, 0) << c.Type << " " << c.Penetration << "\n" << calls.join(u'\n').toStdString();
    EXPECT_EQ(calls.mid(at, c.Cell.size()), c.Cell);
  }
}

TEST(SPTBlock, BlowCountCellsWriteFractionsForShortIntervals) {
  TSptPage p;
  p.Spt().type = sdtForceOld;
  p.Ready();
  TBoringLogData doc;
  // The first interval covers a full 100 mm and gets a plain 48; the second has 12 blows over 30
  // mm and becomes 12 over 3, as the old layout writes centimetres. The N text is 60 * 300 / 130 =
  // 138.46, cut to 138, at the middle depth 17215.
  TSPT spt = MakeTest("17.15", "17.28", 60, 130);
  spt.Blows[0] = 48;
  spt.Penetration[0] = 100;
  spt.Blows[1] = 12;
  spt.Penetration[1] = 30;
  doc.DataLists.SPTs = {spt};
  p.Block(doc);
  // Cells centred at 850 and 1350; the lower end at 17280.
  EXPECT_TRUE(p.Texts().contains(u"DrawStringFit(850,17090,500,34,\"48\")"_s));
  EXPECT_TRUE(p.Texts().contains(u"DrawStringFit(1350,16920,500,34,\"12\")"_s));
  EXPECT_TRUE(p.Texts().contains(u"DrawStringFit(1350,17260,500,34,\"3\")"_s));
  EXPECT_TRUE(p.Texts().contains(u"DrawStringFit(3180,17215,480,20,\"138\")"_s));
}

TSPTDetailData Record(int blows, int cumulative) {
  TSPTDetailData r;
  if (blows != kNoValueInt) r.BlowNumber = blows;
  if (cumulative != kNoValueInt) r.CumulativePenetration = cumulative;
  // The record's own penetration is a fixed filler that does not follow from the cumulative value;
  // a test that reads it has to overwrite it.
  r.Penetration = 10;
  return r;
}

TEST(SPTBlock, PenetrationAtFiftyBlowsWalksTheRecordsFromTheLast) {
  struct TCase {
    const char* Name;
    std::vector<std::pair<int, int>> Records;
    QString Result;
  };
  // With no record at exactly 50 blows the value is interpolated between the neighbours: from 40
  // blows at 250 mm to 60 at 300 mm it is 250 + 10 * 50 / 20 = 275. From 49 at 250 to 52 at 260 it
  // is 253.3, cut to 253. The result is empty when the records end below 50 or none lies below it
  // to start from.
  const TCase cases[] = {
      {"a record at 50 blows", {{10, 100}, {20, 150}, {30, 200}, {40, 250}, {50, 280}, {60, 300}}, u"280"_s},
      {"interpolated between 40 and 60", {{40, 250}, {60, 300}}, u"275"_s},
      {"truncated", {{49, 250}, {52, 260}}, u"253"_s},
      {"a record without a cumulative penetration is passed over", {{40, 250}, {55, kNoValueInt}, {60, 310}},
       u"280"_s},
      {"a record without a blow number is passed over", {{40, 250}, {kNoValueInt, 290}, {60, 300}}, u"275"_s},
      {"the last record below 50", {{30, 200}, {45, 260}}, u""_s},
      {"no record below 50", {{60, 300}}, u""_s},
  };
  for (const TCase& c : cases) {
    TSPTDetail detail;
    for (auto [blows, cumulative] : c.Records) detail.Data.push_back(Record(blows, cumulative));
    EXPECT_EQ(PenetrationAtFiftyBlows(detail), c.Result) << c.Name;
  }
}

TEST(SPTBlock, FiftyBlowAndSelfSinkingCells) {
  TSptPage p;
  p.Spt().show_fifty_times = true;
  p.Spt().show_free_times = true;
  p.Ready();
  TBoringLogData doc;
  // Without detail records the 50-blow value is scaled from the total: 130 * 50 / 60 = 108.3,
  // written 108. The test at 4 m has blows but no penetration and the one at 7 m has neither, so
  // both stay without a cell, while 0 blows over 540 mm counts as self-sinking.
  doc.DataLists.SPTs = {MakeTest("1.00", "1.25", 50, 250),          MakeTest("2.00", "2.13", 60, 130),
                        MakeTest("3.00", "3.01", 50, 5),            MakeTest("4.00", "4.30", 55, kNoValueInt),
                        MakeTest("5.00", "5.54", 0, 540),           MakeTest("6.00", "6.45", 0, 450),
                        MakeTest("7.00", "7.30", kNoValueInt, kNoValueInt)};
  // These details have the depths of the first test, and their record at 50 blows (240) is
  // expected in the cell in place of the total penetration of 250.
  TSPTDetail withFifty;
  withFifty.UpperDepth = Metres("1.00");
  withFifty.Depth = Metres("1.25");
  withFifty.Data = {Record(40, 200), Record(50, 240), Record(51, 250)};
  TSPTDetail sinking;
  sinking.UpperDepth = Metres("6.00");
  sinking.Depth = Metres("6.45");
  // The rod sinks 400 mm without a blow and the next blow brings it to 450, so the cell shows 400
  // although the test's total is 450.
  TSPTDetailData first = Record(0, 400);
  first.Penetration = 400;
  sinking.Data = {first, Record(1, 450)};
  doc.DataLists.SPTDetails = {withFifty, sinking};
  p.Block(doc);
  // 50-blow cells centred at 8450, self-sinking cells at 8950.
  QStringList cells;
  // The cells are picked out by their centre x, as the block writes depths, blows and totals in
  // the same kind of call.
  for (const QString& t : p.Texts())
    if (t.startsWith(u"DrawStringFit(8450,"_s) || t.startsWith(u"DrawStringFit(8950,"_s)) cells << t;
  EXPECT_EQ(cells, (QStringList{u"DrawStringFit(8450,1125,500,18,\"240\")"_s,
                                u"DrawStringFit(8450,2065,500,18,\"108\")"_s,
                                u"DrawStringFit(8450,3005,500,18,\"0\")"_s,
                                u"DrawStringFit(8950,5270,500,18,\"540\")"_s,
                                u"DrawStringFit(8950,6225,500,18,\"400\")"_s}));
}

TEST(SPTBlock, GridTintsSubGaugeAndRowsByScale) {
  struct TCase {
    int Scale;
    bool SubGauge;
    int RowStep;  // paper units between drawn rows
  };
  // In the ground the main rows are 50 cm apart at 1:100 and 1:200 but 1 m at 1:500, where 50 cm
  // would be just 100 paper units. The sub-gauge puts a row every 10 cm: 100 units at 1:100 and 20
  // at 1:500.
  for (const TCase& c : {TCase{100, false, 500}, TCase{200, false, 250}, TCase{500, false, 200},
                         TCase{500, true, 20}, TCase{100, true, 100}}) {
    TSptPage p(ltRock2015, c.Scale);
    p.Spt().show_sub_gauge = c.SubGauge;
    p.Spt().grid_color = 0x808080;
    p.Ready();
    p.Block(TBoringLogData());
    std::set<int> expected;
    // The top and the bottom of the log are not grid rows, so the expected set starts one step
    // down and stops short of LogBottomY.
    for (int y = c.RowStep; y < p.Log->LogBottomY; y += c.RowStep) expected.insert(y);
    EXPECT_EQ(p.RowsBetween(0, 5000), expected) << c.Scale << " " << c.SubGauge;
    const QStringList colours = p.Calls({u"SetLineColor"_s});
    // Quarter tint 0x808080 / 4 + 191 = 0xDFDFDF, half tint 0xBFBFBF.
    EXPECT_EQ(colours.contains(u"SetLineColor(14671839)"_s), c.SubGauge);
    EXPECT_TRUE(colours.contains(u"SetLineColor(12566463)"_s));
    // The line colour must be back to black at the end, or whatever is drawn next would take on
    // the grid's tint.
    EXPECT_EQ(colours.back(), u"SetLineColor(0)"_s);
  }
}

TEST(SPTBlock, LugeonRangeLeavesOutRowsAndBreaksVerticals) {
  TSptPage p;
  p.Spt().type = sdtSimple;
  p.Ready();
  TGraphRangeList ranges(1);
  // At 1:100 the range covers y 5000 to 8000, and rows lying exactly on its two ends are left out
  // as well.
  ranges[0].UpperDepth = Metres("5");
  ranges[0].Depth = Metres("8");
  DrawSPTGraphBlockBeside(*p.Log, TBoringLogData(), 0, p.Spt(), ranges);
  // The graph starts at 1200 (total and depth before it).
  for (int y : p.RowsBetween(1200, 6200)) EXPECT_TRUE(y < 5000 || y > 8000) << y;
  // Rows on either side of the range must be present; otherwise the loop above would also pass on
  // an empty grid.
  EXPECT_TRUE(p.RowsBetween(1200, 6200).count(4500));
  EXPECT_TRUE(p.RowsBetween(1200, 6200).count(8500));
  // N = 10: clipped to the column, broken at the range.
  EXPECT_EQ(p.VerticalsAt(2200), (std::vector<TSegment>{{2200, 11, 2200, 5000}, {2200, 8000, 2200, 19983}}));
  // The depth column's left edge and the graph's, unclipped.
  EXPECT_EQ(p.VerticalsAt(600), (std::vector<TSegment>{{600, 0, 600, 5000}, {600, 8000, 600, 20000}}));
  EXPECT_EQ(p.VerticalsAt(1200), (std::vector<TSegment>{{1200, 0, 1200, 5000}, {1200, 8000, 1200, 20000}}));
}

TEST(SPTBlock, EmptyRangeListGetsADefaultRangeThatRemovesNothing) {
  TSptPage p;
  p.Ready();
  TGraphRangeList ranges;
  // The type is still sdtNormal here, yet the graph is expected from 1200 to 6200 as in the simple
  // layout: this entry places the block that way by itself. N = 10 therefore lies at 1200 + 10 *
  // 5000 / 50 = 2200.
  DrawSPTGraphBlockBeside(*p.Log, TBoringLogData(), 0, p.Spt(), ranges);
  // The list is changed in place: the caller gets back one range starting at 0 with no lower
  // depth, and that range must not cut the grid.
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].UpperDepth.GetValue(), 0);
  EXPECT_TRUE(ranges[0].Depth.IsNoValue());
  EXPECT_EQ(p.VerticalsAt(2200), (std::vector<TSegment>{{2200, 11, 2200, 19983}}));
  EXPECT_EQ(p.RowsBetween(1200, 6200).size(), 39u);  // every 50 cm above 20 m
}

TEST(SPTBlock, BothEntriesLeaveTheFillWhiteAlsoWithoutTests) {
  TSptPage p;
  // A coloured fill makes the reset visible, since the brush has to go from 255 back to white even
  // when no test is plotted.
  p.Spt().graph_setting.color = 0x0000FF;
  p.Ready();
  p.Block(TBoringLogData());
  QStringList calls = p.Calls();
  EXPECT_TRUE(calls.contains(u"SetBrushColor(255)"_s));
  EXPECT_EQ(calls.mid(calls.size() - 4), (QStringList{u"SetFontWidthRatio(100)"_s, u"SetLineColor(0)"_s,
                                                      u"SetFontColor(0)"_s, u"SetBrushColor(16777215)"_s}));
  // Cleared so that the second entry is judged by its own calls and not by the white brush the
  // first one left.
  p.Recorder->Clear();
  TGraphRangeList ranges;
  DrawSPTGraphBlockBeside(*p.Log, TBoringLogData(), 0, p.Spt(), ranges);
  calls = p.Calls();
  EXPECT_EQ(calls.back(), u"SetBrushColor(16777215)"_s);
  EXPECT_FALSE(p.Log->Facade->IsClipping());
}

TEST(SPTBlock, GraphTestsColumnDrawsTheBlockThroughTheDrawersGraph) {
  TSptPage p;
  p.Spt().line_text = sltConvTimes;
  p.Ready();
  TBoringLogData doc;
  TSPT spt = MakeTest("1.00", "1.30", 30, 300);
  // Three intervals of a full 100 mm each, so the label lists plain blow counts without a
  // penetration behind a slash.
  for (int i = 0; i < 3; ++i) {
    spt.Blows[i] = 10;
    spt.Penetration[i] = 100;
  }
  doc.DataLists.SPTs = {spt};
  // Wrong values on purpose: the checks below pass only if DrawGraphBlock sets the label mode and
  // the bottom again.
  p.Log->SPTGraph.SetLabelModeAndBottom(0, 0);
  p.Log->DrawGraphBlock(&doc);
  // The label mode and bottom come from the layout and the page.
  EXPECT_EQ(p.Log->SPTGraph.LabelMode, int(sltConvTimes));
  EXPECT_EQ(p.Log->SPTGraph.BottomY, 20000);
  // N = 30 is plotted at 30 * 5000 / 50 = 3000, and the label starts 100 units to its right at the
  // test's middle depth.
  EXPECT_TRUE(p.Calls({u"DrawString"_s}).contains(u"DrawString(3100,1150,17,\"30(10,10,10)\")"_s))
      << p.Calls({u"DrawString"_s}).join(u'\n').toStdString();
}

}  // namespace
