// The quantity tables at the bottom of the calculation drawing (the boring length table, the
// SPT, in-situ test and sampling count tables) and the laboratory-test page, as recorded calls
// over small built records.
#include "Drawaccumulatetables.h"

#include "DrawAccumulateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds small take-off records in memory, draws them, and compares the recorded drawing calls and
// rules with coordinates worked out by hand. A test fills the data and, where needed, the
// settings, calls Draw, then reads TablesTop, because the count tables hang from a top edge that
// moves with the height of the block. That block ends at y 28700, so its top is 28700 minus its
// height H, and the column area above gets 25000 minus H. Rows are mostly 400 high and their texts
// are centred, which is why most expected positions are a row edge plus 200. The laboratory-test
// page is drawn by Draw(2) and starts from the fixed y 2500.
const QString kClay = u"粘土・シルト"_s;
const QString kSand = u"砂・砂質土"_s;
const QString kGravel = u"礫混じり土砂"_s;

// Two 10 m holes of 66 mm through three ground classes.
void ThreeClassesTwoHoles(TAccDrawing& t) {
  // Each pair holds a lower depth, not a thickness: 3, 6 and 10 give layers 3, 3 and 4 m thick,
  // and the last depth matches the bottom of the layer record and of both holes.
  t.Data().rock_soils.push_back(AccLayer("0", "10", {{"3", kClay}, {"6", kSand}, {"10", kGravel}}));
  t.Data().borings = {AccHole("10"), AccHole("10")};
}

// The full geometry of the length table is traced here once. The label columns take 1800, and the
// three classes and the subtotal take 900 each, so the width is 1800 + 4 x 900 = 5400.
TEST(DrawAccumulateTables, BoringLengthTableOfTwoHolesAndThreeClasses) {
  TAccDrawing t;
  ThreeClassesTwoHoles(t);
  ASSERT_TRUE(t.Draw());
  // n 4, w 900, R 5400; no SPT, no tests: H = 200 + 400 x (3 + 2 holes + 1 band row).
  EXPECT_EQ(t.Drawing->BoringTree.row_count, 4);
  // H is 200 + 400 x 6 = 2600, and what the tables take is lost to the column area one for one.
  EXPECT_EQ(t.Drawing->ColumnAreaHeight, 25000 - 2600);
  const int y0 = t.TablesTop();
  // 28700 - 2600. An ASSERT, since each position below is counted from this value and would fail
  // along with it.
  ASSERT_EQ(y0, 26100);
  const int x0 = 2000;
  // The header rules stop at 4500, where the subtotal column begins, so its heading has one
  // undivided cell from 0 to 1400 and is centred at 700.
  EXPECT_TRUE(t.HasLine(x0 + 1800, y0 + 400, x0 + 4500, y0 + 400));
  EXPECT_TRUE(t.HasLine(x0 + 1800, y0 + 800, x0 + 4500, y0 + 800));
  EXPECT_TRUE(t.HasLine(x0, y0 + 1400, x0 + 5400, y0 + 1400));
  // Hole rows at 1600 and 2000 with both lengths in the subtotal column; band section from 2200.
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"本孔\")").arg(x0 + 400).arg(y0 + 1600)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"別孔1\")").arg(x0 + 400).arg(y0 + 2000)));
  // The centre of the subtotal column: 1800 + 3 x 900 + 450 = 4950.
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"10.00\")").arg(x0 + 4950).arg(y0 + 1600)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"10.00\")").arg(x0 + 4950).arg(y0 + 2000)));
  EXPECT_TRUE(t.HasLine(x0, y0 + 2200, x0 + 5400, y0 + 2200));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"計\")").arg(x0 + 400).arg(y0 + 2400)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"小計\")").arg(x0 + 4950).arg(y0 + 700)));
  // Header cells: core kind and diameter over the three classes, each class one column.
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringBox(%1,%2,2700,18,\"ノンコア\")").arg(x0 + 3150).arg(y0 + 200)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringBox(%1,%2,2700,18,\"φ66mm\")").arg(x0 + 3150).arg(y0 + 600)));
  const QString names[] = {kClay, kSand, kGravel};
  const char* lengths[] = {"3.00", "3.00", "4.00"};
  // Both holes cross the same layers, so the band row holds twice the hole row: 3.00 + 3.00, 3.00
  // + 3.00 and 4.00 + 4.00.
  const char* totals[] = {"6.00", "6.00", "8.00"};
  for (int k = 0; k < 3; ++k) {
    // The centre of class column k: 1800 + 450, then 900 further for each class.
    const int cx = x0 + 2250 + 900 * k;
    EXPECT_TRUE(t.Has(QStringLiteral("DrawStringBox(%1,%2,900,18,\"%3\")").arg(cx).arg(y0 + 1100).arg(names[k])));
    EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"%3\")").arg(cx).arg(y0 + 1600).arg(lengths[k])));
    EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"%3\")").arg(cx).arg(y0 + 2000).arg(lengths[k])));
    EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"%3\")").arg(cx).arg(y0 + 2400).arg(totals[k])));
    // Class columns after the first open with a line down to the bottom, from the class band.
    if (k > 0) {
      EXPECT_TRUE(t.HasLine(x0 + 1800 + 900 * k, y0 + 800, x0 + 1800 + 900 * k, y0 + 2600));
    }
  }
  EXPECT_TRUE(t.Has(QStringLiteral("Rectangle(%1,%2,5400,2600,0)").arg(x0).arg(y0)));
}

TEST(DrawAccumulateTables, ColumnWidthShrinksFromFifteenPositions) {
  // Columns stay 900 wide while they fit into 12600, and 14 x 900 fills that exactly. From 15 on
  // the width is cut: 12600 / 15 = 840 and 12600 / 20 = 630. At 40 positions the expected width is
  // 314, in total 12560, so a little of the space stays free.
  const std::pair<int, int> cases[] = {{1, 900}, {14, 900}, {15, 840}, {20, 630}, {40, 314}};
  for (const auto& [n, w] : cases) {
    EXPECT_EQ(AccumulateBoringColumnWidth(n), w) << n;
    EXPECT_LE(n * w, 12600) << n;
  }
  EXPECT_EQ(1800 + 20 * AccumulateBoringColumnWidth(20), 1800 + 12600);
}

TEST(DrawAccumulateTables, SptRowsReserveTheSptTableBelowTheLengthTable) {
  TAccDrawing none;
  ThreeClassesTwoHoles(none);
  ASSERT_TRUE(none.Draw());
  EXPECT_EQ(none.Drawing->ColumnAreaHeight, 25000 - (200 + 400 * 6));
  EXPECT_FALSE(none.Has(u"DrawStringFit(2900,27500,1800,18,\"標準貫入試験\")"_s));

  TAccDrawing t;
  ThreeClassesTwoHoles(t);
  // The two sand records share one column, so three tests give two class columns and the total
  // column: 3 x 900 = 2700 wide, with the counts 1, 2 and 3.
  t.Data().spts = {AccSpt("1", kClay), AccSpt("2", kSand), AccSpt("3", kSand)};
  ASSERT_TRUE(t.Draw());
  // The SPT table costs 1600 more than the drawing without it: 200 of space and its own height of
  // 1400.
  EXPECT_EQ(t.Drawing->ColumnAreaHeight, 25000 - (1800 + 400 * 6));
  // Below the 2600 high length table and 200 of space: two classes, W 2700.
  const int y = t.TablesTop() + 2600 + 200;
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringFit(%1,%2,2700,18,\"標準貫入試験\")").arg(2000 + 1350).arg(y + 200)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringBox(%1,%2,900,18,\"%3\")").arg(2450).arg(y + 700).arg(kClay)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringBox(%1,%2,900,18,\"%3\")").arg(3350).arg(y + 700).arg(kSand)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"計\")").arg(4250).arg(y + 600)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"1\")").arg(2450).arg(y + 1200)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"2\")").arg(3350).arg(y + 1200)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"3\")").arg(4250).arg(y + 1200)));
  EXPECT_TRUE(t.Has(QStringLiteral("Rectangle(2000,%1,2700,1400,0)").arg(y)));
  // The block grows upwards: 28700 - 4200 = 24500 is its top, the SPT table starts 2800 lower at
  // 27300, and its bottom edge comes back to 28700.
  EXPECT_EQ(y + 1400, 28700);
  // The SPT node is never a row of the in-situ test table: without tests there is none.
  EXPECT_FALSE(t.Has(QStringLiteral("DrawString(16600,%1,17,\"原位置試験名\")").arg(t.TablesTop() + 200)));
}

// The four combinations show that either table may be absent, and that the sampling table moves up
// into the place of a missing in-situ table.
TEST(DrawAccumulateTables, CountTablesStandOnTheRightAtTheBlockTop) {
  struct TCase {
    const char* Name;
    bool Tests, Samplings;
  };
  for (const TCase c : {TCase{"tests only", true, false}, TCase{"samplings only", false, true},
                        TCase{"both", true, true}, TCase{"neither", false, false}}) {
    SCOPED_TRACE(c.Name);
    TAccDrawing t;
    t.Data().borings = {AccHole("10")};
    t.Data().spts = {AccSpt("1", kClay)};
    if (c.Tests) t.Data().site_tests = {AccSiteTest("5", u"孔内水平載荷試験(普通載荷)"_s)};
    if (c.Samplings) t.Data().samplings = {AccSampling("2", u"シンウォール"_s)};
    ASSERT_TRUE(t.Draw());
    // Left column 1800 + 400 x 5 rows is the taller: H = 3800.
    const int y0 = t.TablesTop();
    // The right side needs at most 800 + 200 + 800 = 1800, less than the 3800 on the left, so the
    // top is the same in all four cases.
    EXPECT_EQ(y0, 28700 - 3800);
    // Below an in-situ table of one heading row and one test row (800) and a gap of 200, otherwise
    // at the block top itself.
    const int sy = c.Tests ? y0 + 800 + 200 : y0;
    EXPECT_EQ(t.Has(QStringLiteral("DrawString(16600,%1,17,\"原位置試験名\")").arg(y0 + 200)), c.Tests);
    // With one entry each, both tables are 800 high, so the same frame at the block top belongs to
    // whichever comes first. It is missing only when there is neither.
    EXPECT_EQ(t.Has(QStringLiteral("Rectangle(16500,%1,3500,800,0)").arg(y0)), c.Tests || c.Samplings);
    EXPECT_EQ(t.Has(QStringLiteral("DrawString(16600,%1,17,\"サンプリング方法\")").arg(sy + 200)), c.Samplings);
    EXPECT_EQ(t.Has(QStringLiteral("DrawString(19750,%1,18,\"箇所\")").arg(sy + 200)), c.Samplings);
    if (c.Samplings) {
      EXPECT_TRUE(t.Has(QStringLiteral("DrawString(16600,%1,17,\"シンウォール\")").arg(sy + 600)));
      EXPECT_TRUE(t.Has(QStringLiteral("Rectangle(16500,%1,3500,800,0)").arg(sy)));
    }
  }
}

TEST(DrawAccumulateTables, HolesInDifferentBandsFillTheirOwnRows) {
  TAccDrawing t;
  t.Data().rock_soils.push_back(AccLayer("0", "60", {{"60", kClay}}));
  t.Data().borings = {AccHole("40"), AccHole("60")};
  ASSERT_TRUE(t.Draw());
  const int y0 = t.TablesTop();
  // Seven rows: the three of the heading, two holes and two depth bands, because 40 m and 60 m
  // fall into different bands.
  EXPECT_EQ(y0, 28700 - (200 + 400 * 7));
  const int cx = 2000 + 2250;
  // Rows 1600 and 2000 are the holes, 2400 and 2800 the bands. With one hole in each band, a band
  // total equals its hole; had both holes shared a band, a single row would read 100.00.
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"40.00\")").arg(cx).arg(y0 + 1600)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"60.00\")").arg(cx).arg(y0 + 2000)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"40.00\")").arg(cx).arg(y0 + 2400)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(%1,%2,18,\"60.00\")").arg(cx).arg(y0 + 2800)));
  // The second band row opens with a line from the depth-band column.
  EXPECT_TRUE(t.HasLine(2800, y0 + 2600, 2000 + 3600, y0 + 2600));
}

TEST(DrawAccumulateTables, BandWithoutColumnAndClassOutsideTheListAreLeftOutOrUnknown) {
  // A hole deeper than every band limit: its band has no row, only the hole row is filled.
  TAccDrawing deep;
  deep.Data().rock_soils.push_back(AccLayer("0", "15000", {{"15000", u"不明な区分"_s}}));
  deep.Data().borings = {AccHole("15000")};
  ASSERT_TRUE(deep.Draw());
  // The lookup answers -1 for a band that has no column, and the drawing must get past that. The
  // depth is therefore expected twice, both times in the hole row, with no second pair from a band
  // total.
  EXPECT_EQ(deep.Drawing->BoringTree.depth_class.ColumnOf(0, -1), -1);
  // The class column and the subtotal (the depth, thickness and segment columns fit theirs).
  EXPECT_EQ(deep.Recorder->CallTexts({u"DrawString"_s}).filter(u"\"15000.00\""_s).size(), 2);
  EXPECT_TRUE(deep.Has(QStringLiteral("DrawStringBox(4250,%1,900,18,\"区分不明\")").arg(deep.TablesTop() + 1100)));
}

TEST(DrawAccumulateTables, SiteTestTableSplitsPermeabilityTestsByBand) {
  TAccDrawing t;
  t.Data().borings = {AccHole("40")};
  t.Data().site_tests = {AccSiteTest("5", u"孔内水平載荷試験(普通載荷)"_s), AccSiteTest("6", u"孔内水平載荷試験(普通載荷)"_s),
                         AccSiteTest("35", u"現場透水試験(ケーシング法)"_s)};
  ASSERT_TRUE(t.Draw());
  const int y0 = t.TablesTop();
  // The left column decides the height again: 200 + 400 x 5 = 2200, against 1600 for the in-situ
  // table.
  ASSERT_EQ(y0, 28700 - 2200);
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringFit(16600,%1,2800,17,\"孔内水平載荷試験(普通載荷)\")").arg(y0 + 600)));
  // Two records of the same test at 5 m and 6 m are merged into one row with the count 2, since
  // this test is not split by depth.
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(19750,%1,18,\"2\")").arg(y0 + 600)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringFit(16600,%1,2800,17,\"現場透水試験(ケーシング法)\")").arg(y0 + 1000)));
  // A permeability test takes two rows, its name at 1000 and the band at 1400. The count stands in
  // the band row, and 35 m falls into the band from 30 to 40 m.
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(19400,%1,20,\"30～40m以下\")").arg(y0 + 1400)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(19750,%1,18,\"1\")").arg(y0 + 1400)));
  EXPECT_TRUE(t.Has(QStringLiteral("Rectangle(16500,%1,3500,1600,0)").arg(y0)));
  EXPECT_TRUE(t.HasLine(19500, y0, 19500, y0 + 1600));
  // No rule between the name row and its first band row.
  EXPECT_FALSE(t.HasLine(16500, y0 + 1200, 20000, y0 + 1200));
}

TEST(DrawAccumulateTables, BandLabelsOfThePermeabilityTests) {
  struct TCase {
    int Item, Band;
    QString Label;
  };
  // Bands count from 0. Item 4 has 10 m steps, so band 4 is 40 to 50 m; item 6 has 20 m steps, so
  // band 1 is 20 to 40 m. An index past the last limit gives the open label, as band 5 of item 4
  // does, and so does -1 for item 3.
  const TCase cases[] = {{3, 0, u"0～10m以下"_s}, {3, -1, u"10m～"_s},     {4, 0, u"0～10m以下"_s},
                         {4, 4, u"40～50m以下"_s}, {4, 5, u"50m～"_s},     {5, 0, u"0～20m以下"_s},
                         {6, 1, u"20～40m以下"_s}, {7, 2, u"40m～"_s}};
  for (const TCase& c : cases) EXPECT_EQ(AccumulatePermeabilityBandLabel(c.Item, c.Band), c.Label) << c.Item << c.Band;
  // An auger test deeper than 10 m on the page.
  TAccDrawing t;
  t.Data().borings = {AccHole("40")};
  t.Data().site_tests = {AccSiteTest("12", u"現場透水試験(オーガー法)"_s)};
  ASSERT_TRUE(t.Draw());
  // Heading at 200, name at 600, band at 1000: the auger test comes first in the table, so its
  // band row is the third row.
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(19400,%1,20,\"10m～\")").arg(t.TablesTop() + 1000)));
}

TEST(DrawAccumulateTables, UserListTestsTakeOneRowEachAndUnknownNamesReadUnknown) {
  TAccDrawing t;
  t.Setting->site_test.SetKind = kItemListOther;
  t.Setting->site_test.Names = {u"A試験"_s, u"B試験"_s, u"C試験"_s, u"D試験"_s, u"E試験"_s};
  t.Setting->site_test.Symbols = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
  t.Data().borings = {AccHole("40")};
  // Recorded with E first, but the rows follow the order of the list, A then E. The names without
  // a test take no row, so the table is 400 + 2 x 400 = 1200 high.
  t.Data().site_tests = {AccSiteTest("35", u"E試験"_s), AccSiteTest("2", u"A試験"_s)};
  t.Data().samplings = {AccSampling("3", u"どこにもない方法"_s)};
  ASSERT_TRUE(t.Draw());
  const int y0 = t.TablesTop();
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringFit(16600,%1,2800,17,\"A試験\")").arg(y0 + 600)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawStringFit(16600,%1,2800,17,\"E試験\")").arg(y0 + 1000)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(19750,%1,18,\"1\")").arg(y0 + 1000)));
  // E stands at index 4 of the user list, the number whose standard label at 35 m would read like
  // this. A user list must not be given those depth bands.
  EXPECT_EQ(t.Recorder->CallTexts().filter(u"30～40m以下"_s).size(), 0);
  EXPECT_TRUE(t.Has(QStringLiteral("Rectangle(16500,%1,3500,1200,0)").arg(y0)));
  // The sampling table below: the unknown method reads "不明" with its count.
  const int sy = y0 + 1200 + 200;
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(16600,%1,17,\"不明\")").arg(sy + 600)));
  EXPECT_TRUE(t.Has(QStringLiteral("DrawString(19750,%1,18,\"1\")").arg(sy + 600)));
}

TEST(DrawAccumulateTables, TreeOfAnotherShapeShowsSystemErrorOnceAndSkipsTheLevel) {
  TAccDrawing t;
  t.Data().borings = {AccHole("10")};
  ASSERT_TRUE(t.Draw());
  TAccumulateTestSamplingTreeNode group(1, 0, nullptr);
  group.FindOrAddChild(5, 2, true);  // a group of tests the standard list does not have
  group.FindOrAddChild(8, 3, true)->value = 4;
  // Records the messages and answers them with OK, so the error can be counted.
  TZrMessageRecorder messages(ZrMsgOk);
  t.Recorder->Clear();
  int y = 400;
  t.Drawing->DrawSiteTestRows(group, y);
  EXPECT_EQ(messages.Texts(), QStringList{u"system error"_s});
  // The row position is passed by reference and moves on with each row drawn; unchanged means that
  // nothing was drawn, although the group holds a count of 4.
  EXPECT_EQ(y, 400);
  TAccumulateTestSamplingTreeNode samplings(1, 1, nullptr);
  samplings.FindOrAddChild(0, 3, true)->value = 1;
  samplings.FindOrAddChild(1, 5, true);
  samplings.FindOrAddChild(2, 3, true);
  y = 400;
  t.Drawing->DrawSamplingRows(samplings, y);
  // The recorder still holds the message of the first call, so this is one more, not two.
  EXPECT_EQ(messages.Count(), 2);
  // One row of 400 for the first child. The third has the same second argument as the first, yet
  // adds no row after the mismatch.
  EXPECT_EQ(y, 800);
}

TEST(DrawAccumulateLaboTestPage, RowsAndCountsOfTheTestsInUse) {
  struct TCase {
    int Tests, RowHeight, Bottom;
  };
  // The heading counts as a row: 60 tests make 61 x 400 = 24400, the full height. With 61 tests,
  // 24400 / 62 is cut to 393, and the bottom becomes 62 x 393 = 24366, slightly short of the full
  // height.
  for (const TCase c : {TCase{0, 400, 400}, TCase{60, 400, 24400}, TCase{61, 393, 24366}}) {
    SCOPED_TRACE(c.Tests);
    EXPECT_EQ(AccumulateLaboTestRowHeight(c.Tests), c.RowHeight);
    TAccDrawing t;
    t.Data().boring = u"B-7"_s;
    for (int i = 0; i < c.Tests; ++i)
      t.Setting->labo_test_store.TestsInUse.push_back({u"試験"_s + QString::number(i), u"s"_s, u"g"_s});
    ASSERT_TRUE(t.Draw(2));
    EXPECT_TRUE(t.Has(u"DrawString(2000,1000,9,\"孔名:\")"_s));
    EXPECT_TRUE(t.Has(u"DrawString(3200,1000,9,\"B-7\")"_s));
    EXPECT_TRUE(t.HasLine(2000, 2500, 18000, 2500));
    EXPECT_TRUE(t.HasLine(2000, 2500 + c.Bottom, 18000, 2500 + c.Bottom));
    // One row further down there must be no rule, which catches a row too many.
    EXPECT_FALSE(t.HasLine(2000, 2500 + c.Bottom + c.RowHeight, 18000, 2500 + c.Bottom + c.RowHeight));
    for (int x : {0, 12500, 14500, 16000}) EXPECT_TRUE(t.HasLine(2000 + x, 2500, 2000 + x, 2500 + c.Bottom));
    // Centre of the name column: 2000 + 12500 / 2. The quantity column, from 16500 to 18000, has
    // its centre at 17250.
    EXPECT_TRUE(t.Has(QStringLiteral("DrawStringFit(8250,%1,12500,18,\"室内試験名\")").arg(2500 + c.RowHeight / 2)));
    EXPECT_TRUE(t.Has(QStringLiteral("DrawStringFit(17250,%1,1500,18,\"数量\")").arg(2500 + c.RowHeight / 2)));
  }
  // Counts over the boring's samplings: a test in use that none has shows 0; a long name is
  // condensed into 12000, not wrapped.
  TAccDrawing t;
  const QString longName = QString(u"とても長い試験名"_s).repeated(12);
  t.Setting->labo_test_store.TestsInUse = {{u"土の含水比試験"_s, u"含水"_s, u"w"_s}, {longName, u"長"_s, u"L"_s}};
  TAccumulateSampling sampling = AccSampling("2", u"シンウォール"_s);
  // The same test twice within one sampling counts as 2, so it is the tests that are counted and
  // not the samplings.
  sampling.tests = {{u"含水比"_s, u"土の含水比試験"_s, kParticleSizeNotSet}, {u"含水比"_s, u"土の含水比試験"_s, kParticleSizeNotSet}};
  t.Data().samplings = {sampling};
  ASSERT_TRUE(t.Draw(2));
  EXPECT_TRUE(t.Has(u"DrawStringFit(2200,3100,12000,17,\"土の含水比試験\")"_s));
  // The middle column shows the third text of the entry, "w", and not the second.
  EXPECT_TRUE(t.Has(u"DrawStringFit(15500,3100,2000,18,\"w\")"_s));
  EXPECT_TRUE(t.Has(u"DrawStringFit(17800,3100,1100,20,\"2\")"_s));
  EXPECT_TRUE(t.Has(u"DrawStringFit(2200,3500,12000,17,\""_s + longName + u"\")"_s));
  EXPECT_TRUE(t.Has(u"DrawStringFit(17800,3500,1100,20,\"0\")"_s));
}

}  // namespace
