// The detailed quantity table of one boring at a time: the sample logs Br5 and BH-1 of
// tests/support/TakeoffFixture cell by cell, small built borings for the grouping by depth
// band, the tabs, and the window shown through its modal hook.
#include "Accumulateboringsumsheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Accumulatedata.h"
#include "Boringtabbar.h"
#include "TakeoffFixture.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// An expected text at an absolute grid position. Row 0 and column 0 are the grid's own, so the
// printed table starts at (1, 1) and its data at row 5.
struct Cell {
  int Col, Row;
  QString Text;
};
// Width and Height count the cells a merge covers, its base cell included. The grid's spans count
// only the extra cells, so a 2 by 1 merge is a CellSpanX of 1, and 1 by 1 means a cell that stands
// alone.
struct Merge {
  int Col, Row, Width, Height;
};

// Compares the listed cells only. A cell that is not listed is not checked, so one that must stay
// blank has to be listed with an empty text.
void ExpectCells(const TAdvStringGrid& grid, const std::vector<Cell>& cells) {
  for (const Cell& c : cells)
    EXPECT_EQ(grid.Cells(c.Col, c.Row), c.Text) << "cell (" << c.Col << ", " << c.Row << ")";
}
void ExpectMerges(const TAdvStringGrid& grid, const std::vector<Merge>& merges) {
  for (const Merge& m : merges) {
    SCOPED_TRACE(testing::Message() << "merge at (" << m.Col << ", " << m.Row << ")");
    // A cell that stands alone need not be a base cell, so this is asked of real merges only. The
    // two span checks below still run for it and expect 0 and 0.
    EXPECT_TRUE(m.Width * m.Height == 1 || grid.IsBaseCell(m.Col, m.Row));
    EXPECT_EQ(grid.CellSpanX(m.Col, m.Row) + 1, m.Width);
    EXPECT_EQ(grid.CellSpanY(m.Col, m.Row) + 1, m.Height);
  }
}

TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// One part of a layer: `lower` is its lower depth in metres as text, `centimetres` its thickness.
// Nothing here compares the two, so a case must keep them in step, as in 1.0 with 100 followed by
// 3.0 with 200. `per` is the share of type1 in percent, and the rest counts for type2.
TAccumulateSoilSub Piece(const char* lower, int centimetres, const QString& type1 = u"粘土・シルト"_s,
                         const QString& rock = QString(), const QString& type2 = QString(), int per = 100) {
  TAccumulateSoilSub sub;
  sub.Depth = Metres(lower);
  sub.length = NewAccumulateLength(centimetres);
  sub.type1 = type1;
  sub.type2 = type2;
  sub.type1_per = per;
  sub.rock_class = rock;
  return sub;
}

// A hole of the given length. Each pair holds the lower depth down to which a diameter in
// millimetres reaches, so {1.0, 86}, {3.0, 66} is 86 mm down to 1 m and 66 mm from there to 3 m.
TAccumulateBoring Hole(const char* length, std::initializer_list<std::pair<const char*, int>> diameters) {
  TAccumulateBoring hole;
  hole.Depth = Metres(length);
  for (const auto& [depth, size] : diameters) {
    TDepthIntObject pore;
    pore.Depth = Metres(depth);
    pore.Value = size;
    hole.pore_sizes.push_back(pore);
  }
  return hole;
}

// A soil boring of one layer holding the pieces, with the holes.
TAccumulateData Record(std::vector<TAccumulateSoilSub> pieces, std::vector<TAccumulateBoring> holes) {
  TAccumulateData data;
  data.boring = u"B"_s;
  TAccumulateSoil soil;
  soil.subs = std::move(pieces);
  data.rock_soils.push_back(soil);
  data.borings = std::move(holes);
  return data;
}

// The same text as the default type1 of Piece, so a piece built without a class and one built with
// kClay fall into the same column.
const QString kClay = u"粘土・シルト"_s;
const QString kSand = u"砂・砂質土"_s;

class AccumulateBoringSum : public ::testing::Test {
 protected:
  // The tests open tabs 2 and 3 and rename the second record, so a fixture of another size has to
  // stop them before they index into it.
  void SetUp() override { ASSERT_EQ(FDocument.datas.size(), 4u); }
  // Declared before the form, which keeps a pointer to it: members are built in this order and
  // destroyed in reverse, so the document outlives the form.
  TBedAccumulateSettingData FDocument = MakeTakeoffFixture();
  TAccumulateBoringSumForm FForm{nullptr, &FDocument};
};

// The diameter changes at 2.60 m, which cuts the boring there: the row down to 2.60 counts under
// 86 mm and the three rows below it under 66 mm. 0.25 + 2.15 + 1.00 gives the 3.40 of the total
// row, and with the 2.60 beside it the full 6.00 m.
TEST_F(AccumulateBoringSum, RockBoringInTwoDiametersOfTheSamples) {
  FForm.LoadTabs(2);
  const TAdvStringGrid& g = *FForm.BoringSumSheet;
  EXPECT_EQ(FForm.BoringTab->currentIndex(), 2);
  ASSERT_EQ(g.ColCount(), 8);
  ASSERT_EQ(g.RowCount(), 10);
  ExpectCells(g, {
      {1, 1, u"深度区分"_s}, {2, 1, u"本孔・別孔"_s}, {3, 1, u"下端深度"_s}, {4, 1, u"岩級区分"_s}, {5, 1, u"層厚"_s},
      {6, 1, u"岩盤ボーリング(m)"_s}, {6, 2, u"オールコア"_s}, {6, 3, u"φ66mm"_s}, {7, 3, u"φ86mm"_s},
      {6, 4, u"区分不明"_s}, {7, 4, u"区分不明"_s},
      {1, 5, u"0～50m以下"_s}, {2, 5, u"本孔"_s},
      {3, 5, u"2.60"_s}, {4, 5, u""_s}, {5, 5, u"2.60"_s}, {6, 5, u""_s}, {7, 5, u"2.60"_s},
      {3, 6, u"2.85"_s}, {4, 6, u"D"_s}, {5, 6, u"0.25"_s}, {6, 6, u"0.25"_s}, {7, 6, u""_s},
      {3, 7, u"5.00"_s}, {4, 7, u"CL"_s}, {5, 7, u"2.15"_s}, {6, 7, u"2.15"_s},
      {3, 8, u"6.00"_s}, {4, 8, u"D"_s}, {5, 8, u"1.00"_s}, {6, 8, u"1.00"_s},
      {2, 9, u"計"_s}, {6, 9, u"3.40"_s}, {7, 9, u"2.60"_s},
  });
  // The band label runs over the four data rows and the total row, hence height 5, while the hole
  // label stops above the total, hence 4. The total's own label covers columns 2 to 5, up to the
  // first quantity column.
  ExpectMerges(g, {{1, 1, 1, 4}, {5, 1, 1, 4}, {6, 1, 2, 1}, {6, 2, 2, 1}, {6, 3, 1, 1},
                   {1, 5, 1, 5}, {2, 5, 1, 4}, {2, 9, 4, 1}});
}

// The boring ends at exactly 120.00 m and still belongs to the band 80 to 120 m, so the upper
// limit of a band is inclusive. The three totals 83.60, 35.65 and 0.75 add up to those 120.00 m.
TEST_F(AccumulateBoringSum, DeepRockBoringHasOneBandTotal) {
  FForm.LoadTabs(3);
  const TAdvStringGrid& g = *FForm.BoringSumSheet;
  ASSERT_EQ(g.ColCount(), 9);
  const int total = g.RowCount() - 1;
  ExpectCells(g, {{1, 5, u"80～120m以下"_s}, {7, 3, u"φ86mm"_s}, {8, 4, u"粘土・シルト"_s},
                  {3, 5, u"0.75"_s}, {8, 5, u"0.75"_s}, {3, total - 1, u"120.00"_s},
                  {2, total, u"計"_s}, {6, total, u"83.60"_s}, {7, total, u"35.65"_s}, {8, total, u"0.75"_s}});
  // The heights follow from data starting at row 5: rows 5 to `total` are total - 4 rows for the
  // band, and the hole label has one row less. With 53 rows `total` is 52, which gives 48 and 47.
  ExpectMerges(g, {{1, 5, 1, total - 4}, {2, 5, 1, total - 5}, {2, total, 4, 1}});
  // Only one band: no other label in the first column.
  for (int r = 6; r < g.RowCount(); ++r) EXPECT_TRUE(g.Cells(1, r).isEmpty()) << r;
}

// Small borings: the document holds the one record and the window shows it.
struct BandCase {
  // Name goes into the failure trace, and Make builds the record only when its case runs. Cols and
  // Rows are the whole grid, header and fixed cells included. An empty Merges list means that the
  // case checks no merge.
  const char* Name;
  std::function<TAccumulateData()> Make;
  int Cols, Rows;
  std::vector<Cell> Cells;
  std::vector<Merge> Merges;
};

TEST(AccumulateBoringSumBands, GroupsRowsAndTotalsOfSmallBorings) {
  // Five header rows and six leading columns are there in every case, as the last one shows with
  // its 6 by 5 grid. Each hole then adds a row per part it passes through, each band one total
  // row, and each pair of diameter and class in use one column.
  const BandCase cases[] = {
      {"one hole in one band: the total right after the rows",
       [] { return Record({Piece("1.0", 100, kClay, u"CL"_s), Piece("3.0", 200, kSand)}, {Hole("3.0", {{"3.0", 66}})}); },
       8, 8,
       {{2, 5, u"本孔"_s}, {3, 5, u"1.00"_s}, {4, 5, u"CL"_s}, {5, 5, u"1.00"_s}, {6, 5, u"1.00"_s},
        {3, 6, u"3.00"_s}, {5, 6, u"2.00"_s}, {7, 6, u"2.00"_s}, {6, 4, kClay}, {7, 4, kSand},
        {1, 5, u"0～50m以下"_s}, {2, 7, u"計"_s}, {6, 7, u"1.00"_s}, {7, 7, u"2.00"_s}},
       {{1, 5, 1, 3}, {2, 5, 1, 2}, {2, 7, 4, 1}}},
      {"a pilot hole deeper than the further hole: its rows and total first",
       [] {
         // The 60 m hole passes through both parts, 5.00 + 55.00 = 60.00, while the 5 m hole meets
         // only the first. Bands run from deep to shallow: rows 5 and 6 with the total in 7, then
         // row 8 with its total in 9.
         return Record({Piece("5.0", 500), Piece("60.0", 5500)}, {Hole("60.0", {{"60.0", 66}}), Hole("5.0", {{"5.0", 66}})});
       },
       7, 10,
       {{1, 5, u"50～80m以下"_s}, {2, 5, u"本孔"_s}, {3, 6, u"60.00"_s}, {5, 6, u"55.00"_s}, {2, 7, u"計"_s},
        {6, 7, u"60.00"_s}, {1, 8, u"0～50m以下"_s}, {2, 8, u"別孔1"_s}, {3, 8, u"5.00"_s}, {2, 9, u"計"_s},
        {6, 9, u"5.00"_s}},
       {{1, 5, 1, 3}, {2, 5, 1, 2}, {1, 8, 1, 2}, {2, 8, 1, 1}, {2, 9, 4, 1}}},
      {"a further hole deeper than the pilot hole: laid out in band order without overlap",
       [] {
         // The same holes in the other order. The first hole of the record keeps the label 本孔
         // although it is now shown last: labels follow the record, places follow the depth band.
         return Record({Piece("5.0", 500), Piece("60.0", 5500)}, {Hole("5.0", {{"5.0", 66}}), Hole("60.0", {{"60.0", 66}})});
       },
       7, 10,
       {{1, 5, u"50～80m以下"_s}, {2, 5, u"別孔1"_s}, {3, 5, u"5.00"_s}, {3, 6, u"60.00"_s}, {2, 7, u"計"_s},
        {6, 7, u"60.00"_s}, {1, 8, u"0～50m以下"_s}, {2, 8, u"本孔"_s}, {3, 8, u"5.00"_s}, {6, 8, u"5.00"_s},
        {2, 9, u"計"_s}, {6, 9, u"5.00"_s}},
       {{1, 5, 1, 3}, {2, 5, 1, 2}, {2, 7, 4, 1}, {1, 8, 1, 2}, {2, 9, 4, 1}}},
      {"the deepest band swapped to the top: two holes of one band change places",
       [] {
         // The 60 m hole is third in the record and comes out on top, and the two holes of the
         // shallow band then stand in reverse order of the record. The second part is cut at each
         // hole's end: the 3 m hole gets 2.00 of it, the 2 m hole 1.00, so the band's total is
         // 3.00 + 2.00 = 5.00.
         return Record({Piece("1.0", 100), Piece("60.0", 5900)},
                       {Hole("3.0", {{"3.0", 66}}), Hole("2.0", {{"2.0", 66}}), Hole("60.0", {{"60.0", 66}})});
       },
       7, 13,
       {{2, 5, u"別孔2"_s}, {3, 6, u"60.00"_s}, {2, 7, u"計"_s}, {6, 7, u"60.00"_s}, {1, 8, u"0～50m以下"_s},
        {2, 8, u"別孔1"_s}, {3, 9, u"2.00"_s}, {2, 10, u"本孔"_s}, {3, 11, u"3.00"_s}, {5, 11, u"2.00"_s},
        {2, 12, u"計"_s}, {6, 12, u"5.00"_s}},
       {{1, 5, 1, 3}, {1, 8, 1, 5}, {2, 8, 1, 2}, {2, 10, 1, 2}}},
      {"two holes of one band: one label, one total",
       [] {
         // Within one band the holes share the total: 3.00 + 2.00 = 5.00. The empty text expected
         // at (1, 9) shows that the band label is not written a second time beside the total.
         return Record({Piece("1.0", 100), Piece("3.0", 200)}, {Hole("3.0", {{"3.0", 66}}), Hole("2.0", {{"2.0", 66}})});
       },
       7, 10,
       {{1, 5, u"0～50m以下"_s}, {2, 5, u"本孔"_s}, {2, 7, u"別孔1"_s}, {3, 8, u"2.00"_s}, {5, 8, u"1.00"_s},
        {6, 8, u"1.00"_s}, {1, 9, u""_s}, {2, 9, u"計"_s}, {6, 9, u"5.00"_s}},
       {{1, 5, 1, 5}, {2, 5, 1, 2}, {2, 7, 1, 2}, {2, 9, 4, 1}}},
      {"a part of two classes in one row",
       [] { return Record({Piece("2.0", 200, kClay, u"CL"_s, kSand, 70)}, {Hole("2.0", {{"2.0", 66}})}); },
       8, 7,
       {{6, 5, u"1.40"_s}, {7, 5, u"0.60"_s}, {3, 5, u"2.00"_s}, {4, 5, u"CL"_s}, {5, 5, u"2.00"_s},
        {2, 6, u"計"_s}, {6, 6, u"1.40"_s}, {7, 6, u"0.60"_s}},
       {{1, 5, 1, 2}, {2, 5, 1, 1}}},
      {"a column empty in a band: no total there",
       [] {
         // The 5 m hole ends where the sand begins, so the sand column has nothing in the shallow
         // band. Its total stays blank there and does not read 0.00.
         return Record({Piece("5.0", 500, kClay), Piece("60.0", 5500, kSand)},
                       {Hole("60.0", {{"60.0", 66}}), Hole("5.0", {{"5.0", 66}})});
       },
       8, 10,
       {{6, 7, u"5.00"_s}, {7, 7, u"55.00"_s}, {6, 9, u"5.00"_s}, {7, 9, u""_s}},
       {}},
      {"a diameter of 86 mm",
       [] { return Record({Piece("3.0", 300)}, {Hole("3.0", {{"1.0", 86}, {"3.0", 66}})}); },
       8, 8,
       {{6, 3, u"φ66mm"_s}, {7, 3, u"φ86mm"_s}, {3, 5, u"1.00"_s}, {7, 5, u"1.00"_s}, {3, 6, u"3.00"_s},
        {5, 6, u"2.00"_s}, {6, 6, u"2.00"_s}},
       {}},
      {"a ground class outside the list",
       [] { return Record({Piece("3.0", 300, u"無い区分"_s)}, {Hole("3.0", {{"3.0", 66}})}); },
       7, 7,
       {{6, 1, u"土質ボーリング(m)"_s}, {6, 2, u"ノンコア"_s}, {6, 4, u"区分不明"_s}, {6, 6, u"3.00"_s}},
       {}},
      {"a boring without quantities: the header alone",
       [] { return Record({Piece("3.0", 300)}, {Hole("3.0", {})}); },
       6, 5,
       {{1, 1, u"深度区分"_s}, {5, 1, u"層厚"_s}},
       {{5, 1, 1, 4}}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new document and a new form for each case, so no rows, columns or merges of the case
    // before can reach this one.
    TBedAccumulateSettingData document;
    document.datas.push_back(c.Make());
    TAccumulateBoringSumForm form(nullptr, &document);
    // Set up before LoadTabs so that a message raised while the table is built is recorded. None
    // is expected, not even for the unknown ground class or the boring without quantities.
    TZrMessageRecorder messages(ZrMsgOk);
    form.LoadTabs(0);
    EXPECT_TRUE(messages.Texts().isEmpty());
    const TAdvStringGrid& g = *form.BoringSumSheet;
    // The size is asserted first because the cells below are addressed by position. A wrong size
    // ends the whole test, so the cases after it do not run.
    ASSERT_EQ(g.ColCount(), c.Cols);
    ASSERT_EQ(g.RowCount(), c.Rows);
    ExpectCells(g, c.Cells);
    ExpectMerges(g, c.Merges);
  }
}

TEST_F(AccumulateBoringSum, TabsNameTheBoringsAndEachChangeRebuildsTheTable) {
  // Without a name the tab falls back to the file name, stripped of folder and extension. The form
  // already exists but reads the records in LoadTabs, so a change made before that call shows.
  FDocument.datas[1].boring.clear();
  FDocument.datas[1].org_file = u"C:\\logs\\B-12.xml"_s;
  FForm.LoadTabs(7);  // outside the borings: the first one
  ASSERT_EQ(FForm.BoringTab->count(), 4);
  EXPECT_EQ(FForm.BoringTab->tabText(0), u"No.1"_s);
  EXPECT_EQ(FForm.BoringTab->tabText(1), u"B-12"_s);
  EXPECT_EQ(FForm.BoringTab->currentIndex(), 0);
  // The reference stays good across the tab changes below, because each one refills the same grid.
  const TAdvStringGrid& g = *FForm.BoringSumSheet;
  EXPECT_EQ(g.Cells(6, 1), u"土質ボーリング(m)"_s);
  EXPECT_EQ(g.RowCount(), 14);
  // From the long table of BH-1 to the short one of Br5: nothing of the first stays behind.
  FForm.BoringTab->setCurrentIndex(3);
  EXPECT_EQ(g.RowCount(), 53);
  FForm.BoringTab->setCurrentIndex(2);
  EXPECT_EQ(g.RowCount(), 10);
  EXPECT_EQ(g.ColCount(), 8);
  EXPECT_EQ(g.Cells(7, 9), u"2.60"_s);
  ExpectMerges(g, {{1, 5, 1, 5}, {2, 9, 4, 1}});
  // In this table 86 mm heads a single column, so a merge found here could only be left over from
  // the wider table shown before.
  EXPECT_FALSE(g.IsMergedCell(7, 3));
  EXPECT_EQ(FForm.BoringIndex, 2);
}

TEST(AccumulateBoringSumWindow, EmptyDocumentOpensNothing) {
  TBedAccumulateSettingData empty;
  // Counts the calls of the hook. Here it has to stay 0 along with the false result, which tells a
  // refused window from one that opened and closed.
  int shown = 0;
  const TAccumulateBoringSumHook previous = SetAccumulateBoringSumHook([&](TAccumulateBoringSumForm&) { ++shown; });
  EXPECT_FALSE(ShowAccumulateBoringSum(&empty, 0));
  EXPECT_EQ(shown, 0);
  SetAccumulateBoringSumHook(previous);
}

TEST(AccumulateBoringSumWindow, WindowOpensOnTheGivenBoring) {
  TBedAccumulateSettingData document = MakeTakeoffFixture();
  int shown = 0;
  // The checks have to run inside the hook, while the window is up. The count of 1 asserted after
  // the call proves that they ran at all.
  const TAccumulateBoringSumHook previous = SetAccumulateBoringSumHook([&](TAccumulateBoringSumForm& form) {
    ++shown;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), u"ボーリング別詳細集計表"_s);
    EXPECT_EQ(form.BoringTab->currentIndex(), 2);
    EXPECT_EQ(form.BoringSumSheet->Cells(6, 1), u"岩盤ボーリング(m)"_s);
    // Unset in an ordinary run, which skips the picture. With a folder given, the window gets a
    // fixed size and place, and the events are processed before grab() so that the new layout is
    // in the picture.
    const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      form.resize(720, 420);
      form.move(10, 10);
      QApplication::processEvents();
      form.grab().save(QDir(dir).filePath(u"takeoff-boring-detail.png"_s));
      QElapsedTimer held;
      // Keeps the window on screen for the given time while it still handles events. An unset
      // variable reads as 0, which ends the loop at once.
      held.start();
      while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
    }
  });
  EXPECT_TRUE(ShowAccumulateBoringSum(&document, 2));
  EXPECT_EQ(shown, 1);
  // The hook's lambda refers to locals of this test, so it must be gone before they are.
  SetAccumulateBoringSumHook(previous);
}

}  // namespace
