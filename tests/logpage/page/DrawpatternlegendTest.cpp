// The column-pattern legend, the extended-classification table and the geo-material
// classification table on the recorder: both passes advance alike and nothing is drawn below
// the new y; the blocks' places, the left-out rock entries, the captions and the note.
#include "Boringhachdata.h"
#include "Columncatalogue.h"
#include "Drawhachif.h"
#include "Drawpatternlegend.h"
#include "Hachcorrection.h"
#include "LegendRecorder.h"
#include "Logviewertextresource.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TBoringHachItem Item(std::int32_t type, std::int32_t code, const QString& name) {
  TBoringHachItem item;
  item.code_type = type;
  item.code = code;
  item.name = name;
  return item;
}

struct TPatternFixture : TLegendRecorder {
  // With standard false the set stays empty, which is enough for tests of places and captions;
  // with true the hatch file is loaded before Setup is handed the set. Legends keeps the addresses
  // of this object's own Hach and Drawer, so a fixture has to stay where it was built.
  explicit TPatternFixture(int size, bool standard = false) : TLegendRecorder(size) {
    if (standard) {
      EXPECT_TRUE(Set.LoadFromFile(ZrTestDataPath(u"../../drawing/hatch/data/default.vbhach"_s)));
    }
    Drawer.Setup(Facade.get(), &Set);
    Hach.Setup(&Set, {3, 4, 1, 2});
    Legends.HachData = &Hach;
    Legends.HachDrawer = &Drawer;
    Setting.log.expand_decoration = false;
    Setting.log_type = ltRock2015;
  }
  // Keeps the entry alive and marks it used.
  void Use(std::int32_t category, std::int32_t code, const QString& name) {
    // AddUsed receives a bare pointer. Kept may move its elements when it grows, but each item
    // sits in its own allocation, so pointers handed over earlier stay valid.
    Kept.push_back(std::make_unique<TBoringHachItem>(Item(category, code, name)));
    Hach.AddUsed(category, Kept.back().get());
  }
  TBoringHachData Set;
  TDrawHachIF Drawer;
  THachCorrection Hach;
  std::vector<std::unique_ptr<TBoringHachItem>> Kept;
};

TEST(DrawPatternLegend, SoilLogWithoutPatternsShowsTitleAndTableThenTheGap) {
  for (int size : {1, 2}) {
    TPatternFixture r(size);
    r.Setting.log_type = ltSoilAll2015;
    auto [measured, drawn] = r.BothPasses(DrawPatternLegend, 0);
    // Title band, header, fifteen rows and the closing space: 400 + 300 + 4950 + 200 = 5850 on the
    // small page, 700 + 400 + 7500 + 300 = 8900 on the large one. The gap then brings y to 6000
    // and 9100.
    const int table = size == 1 ? 400 + 300 + 15 * 330 + 200 : 700 + 400 + 15 * 500 + 300;
    EXPECT_EQ(measured, table + (size == 1 ? 150 : 200));
    EXPECT_EQ(drawn, measured);
    EXPECT_LE(r.LowestY(), drawn);
    EXPECT_TRUE(r.Calls().contains(u"DrawString(0,0,17,\"現場土質名および模様\")"_s));
    EXPECT_TRUE(r.Calls().filter(u"\"岩石\""_s).isEmpty());
  }
}

TEST(DrawPatternLegend, NoPatternsNoTableStillAddsTheGapAndTheExtendedTableRoom) {
  for (int size : {1, 2}) {
    TPatternFixture r(size);
    EXPECT_EQ(r.BothPasses(DrawPatternLegend, 0), std::make_pair(size == 1 ? 150 : 200, size == 1 ? 150 : 200));
    EXPECT_TRUE(r.Calls().isEmpty());
    // Extended decoration on but item 1 off: 400 / 700 before the empty table.
    r.Setting.log.expand_decoration = true;
    r.Setting.legend_setting.items[1].show = false;
    // 400 + 150 = 550 on the small page and 700 + 200 = 900 on the large one. The title room is
    // counted as soon as the decoration is on, even though item 1 keeps the table itself away.
    const int expect = (size == 1 ? 400 + 150 : 700 + 200);
    EXPECT_EQ(r.BothPasses(DrawPatternLegend, 0), std::make_pair(expect, expect));
    // Item 1 on as well: the table's 2130 / 3200.
    r.Setting.legend_setting.items[1].show = true;
    // 550 + 2130 = 2680 and 900 + 3200 = 4100. The test of the extended table below the
    // classification table uses the same 2130 / 3200, so the two expectations change together.
    const int withTable = expect + (size == 1 ? 2130 : 3200);
    EXPECT_EQ(r.BothPasses(DrawPatternLegend, 0), std::make_pair(withTable, withTable));
    EXPECT_LE(r.LowestY(), withTable);
    // Item 0 off: nothing.
    r.Setting.legend_setting.items[0].show = false;
    EXPECT_EQ(r.BothPasses(DrawPatternLegend, 0), std::make_pair(0, 0));
  }
}

// The hard-rock entry is used in both fixtures. Beside granite alone it is listed, since no soil
// code was used; once a soil code joins, the classification table is drawn and explains it, so the
// rock block leaves it out.
TEST(DrawPatternLegend, RockHardnessEntriesLeaveTheRockBlockOnlyWithTheSoilFlag) {
  TPatternFixture plain(1);
  plain.Use(1, 999010002, u"硬岩"_s);
  plain.Use(1, 110000000, u"花崗岩"_s);
  int y = 0;
  DrawPatternLegend(plain.Legends, 0, y);
  EXPECT_FALSE(plain.Calls().filter(u"\"硬岩\""_s).isEmpty());
  EXPECT_FALSE(plain.Hach.HasSoil());

  TPatternFixture flagged(1);
  flagged.Use(1, 999010002, u"硬岩"_s);
  flagged.Use(1, 110000000, u"花崗岩"_s);
  flagged.Use(1, 531111000, u"礫"_s);  // a soil code sets the flag and is not listed
  ASSERT_TRUE(flagged.Hach.HasSoil());
  auto [measured, drawn] = flagged.BothPasses(DrawPatternLegend, 0);
  EXPECT_EQ(measured, drawn);
  EXPECT_LE(flagged.LowestY(), drawn);
  const QStringList texts = flagged.Calls({u"DrawStringFit"_s});
  EXPECT_FALSE(texts.filter(u"\"花崗岩\""_s).isEmpty());
  // The quotes in the filter matter: they match the bare name as a whole text, while the table
  // prints the name with its (HR) symbol.
  EXPECT_TRUE(texts.filter(u"\"硬岩\""_s).isEmpty());
  EXPECT_FALSE(texts.filter(u"硬岩(HR)"_s).isEmpty());  // the table explains it

  // Only the three material-group codes: the table and no rock block.
  TPatternFixture only(1);
  // With these three left out no entry remains for the rock block, so its caption has to go too.
  // The end is 5850 + 100 + 100 = 6050, not the 6000 of the soil log without patterns.
  for (int code : {999010002, 999010003, 999010004}) only.Use(1, code, u"m"_s);
  only.Use(1, 532120000, u"粘土"_s);
  auto [m2, d2] = only.BothPasses(DrawPatternLegend, 0);
  EXPECT_EQ(m2, 5850 + 100 + 100);
  EXPECT_EQ(d2, m2);
  EXPECT_TRUE(only.Calls().filter(u"\"岩石\""_s).isEmpty());
  EXPECT_FALSE(only.Calls().filter(u"第1分類"_s).isEmpty());
}

TEST(DrawPatternLegend, FourListsStandThreeAcrossWithTheMetamorphicFormBelow) {
  for (int size : {1, 2}) {
    TPatternFixture r(size);
    r.Use(1, 110000000, u"r1"_s);
    r.Use(2, 210000000, u"f1"_s);
    r.Use(2, 220000000, u"f2"_s);
    r.Use(3, 310000000, u"m1"_s);
    r.Use(3, 320000000, u"m2"_s);
    r.Use(4, 410000000, u"g1"_s);
    auto [measured, drawn] = r.BothPasses(DrawPatternLegend, 0);
    const int rowH = size == 1 ? 330 : 500, header = size == 1 ? 300 : 400;
    const int yTop = size == 1 ? 400 : 700, step = size == 1 ? 2300 : 3000;
    const int blockW = size == 1 ? 2100 : 2800;
    // The form block starts one empty row below two entries: 400 + 300 + 660 + 330 = 1690 on the
    // small page, 700 + 400 + 1000 + 500 = 2600 on the large one. Its header, one row and the end
    // gap bring y to 2420 and 3650.
    const int formTop = yTop + header + 2 * rowH + rowH;
    EXPECT_EQ(measured, formTop + header + rowH + (size == 1 ? 100 : 150)) << size;
    EXPECT_EQ(drawn, measured);
    EXPECT_LE(r.LowestY(), drawn);
    // The third argument 34 picks the block captions out of the other texts. Comparing the whole
    // list also fixes the drawing order and rules out a fifth caption.
    const QStringList captions = r.Calls({u"DrawString"_s}).filter(u",34,"_s);
    EXPECT_EQ(captions, (QStringList{
                            u"DrawString(%1,%2,34,\"岩石\")"_s.arg(blockW / 2).arg(yTop - 20),
                            u"DrawString(%1,%2,34,\"岩相\")"_s.arg(step + blockW / 2).arg(yTop - 20),
                            u"DrawString(%1,%2,34,\"変成岩石\")"_s.arg(2 * step + blockW / 2).arg(yTop - 20),
                            u"DrawString(%1,%2,34,\"変成岩相\")"_s.arg(2 * step + blockW / 2).arg(formTop - 20)}));
  }
}

TEST(DrawClassificationTable, MeasuresAndDrawsToTheSameEndWithTheNoteInTheGap) {
  TPatternFixture r(1, true);
  auto [measured, drawn] = r.BothPasses(DrawClassificationTable, 0);
  EXPECT_EQ(measured, 5850);
  EXPECT_EQ(drawn, 5850);
  EXPECT_LE(r.LowestY(), drawn);
  const int rowsTop = 700, rowH = 330;
  // The rows end at 700 + 4950 = 5650 and y is returned as 5850, so the note at 5750 stands in the
  // middle of that 200 gap.
  EXPECT_TRUE(r.Calls({u"DrawString"_s})
                  .contains(u"DrawString(0,%1,17,\"%2\")"_s.arg(rowsTop + 15 * rowH + 100)
                                .arg(GetLegendCaptionText(13))));
  // Every name above the note: "珊瑚混じり(-Co)" on the fifteenth row's centre line.
  EXPECT_TRUE(r.Calls().contains(
      u"DrawStringFit(%1,%2,1500,18,\"珊瑚混じり(-Co)\")"_s.arg(2650 + 350 + 750).arg(rowsTop + 14 * rowH + 165)));
}

TEST(DrawClassificationTable, MissingPatternLeavesItsCellEmptyButNamed) {
  // The standard set has no 510000010; the full set gets one with the gravel's patterns.
  TPatternFixture full(1, true);
  ASSERT_EQ(full.Set.FindItem(1, 510000010), nullptr);
  const TBoringHachItem* gravel = full.Set.FindItem(1, 531111000);
  ASSERT_NE(gravel, nullptr);
  // Copied before push_back, which may reallocate the list that gravel points into; gravel is not
  // read after that. The new entry differs from the gravel in its code alone.
  TBoringHachItem boulder = *gravel;
  boulder.code = 510000010;
  full.Set.rock.push_back(boulder);
  ASSERT_NE(full.Set.FindItem(1, 510000010), nullptr);
  int y = 0;
  DrawClassificationTable(full.Legends, 0, y);
  TPatternFixture r(1, true);
  std::erase_if(r.Set.rock, [](const TBoringHachItem& i) { return i.code == 510000010; });
  // The drawing advances y, so the second run has to start from 0 again to end at 5850.
  y = 0;
  DrawClassificationTable(r.Legends, 0, y);
  // Only the pattern is missing: fewer calls, the name and the note still there.
  EXPECT_LT(r.Calls().size(), full.Calls().size());
  EXPECT_FALSE(r.Calls().filter(u"\"玉岩(B)\""_s).isEmpty());
  EXPECT_EQ(y, 5850);
}

TEST(DrawClassificationTable, GroupCaptionsFollowTheOutputLanguage) {
  for (bool english : {false, true}) {
    TPatternFixture r(2);
    r.Setting.output_lang = english ? olEnglish : olJapanese;
    int y = 0;
    DrawClassificationTable(r.Legends, 0, y);
    const QStringList captions = r.Calls({u"DrawString"_s}).filter(u",34,"_s);
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(captions.size(), 3);
    EXPECT_TRUE(captions[0].endsWith(english ? u"\"1st. category\")"_s : u"\"第1分類\")"_s));
    EXPECT_TRUE(captions[2].endsWith(english ? u"\"3rd. category\")"_s : u"\"第3分類\")"_s));
  }
}

TEST(DrawClassificationTable, ExtendedTableStandsBelowTheFirstGroupInBothPasses) {
  for (int size : {1, 2}) {
    TPatternFixture r(size);
    r.Setting.log.expand_decoration = true;
    auto [measured, drawn] = r.BothPasses(DrawClassificationTable, 0);
    const int top = size == 1 ? 400 : 700, rowH = size == 1 ? 330 : 500;
    // 400 + 3630 + 2130 = 6160 on the small page and 700 + 5500 + 3200 = 9400 on the large one.
    // Both lie below the ends without the extended table, 5850 and 8900, so here the extended
    // table decides the returned y.
    EXPECT_EQ(measured, top + 11 * rowH + (size == 1 ? 2130 : 3200));
    EXPECT_EQ(drawn, measured);
    EXPECT_LE(r.LowestY(), drawn);
    const int w = size == 1 ? 2450 : 3350;
    EXPECT_TRUE(r.Calls().contains(
        u"DrawString(%1,%2,34,\"拡張分類\")"_s.arg(w / 2).arg(top + 11 * rowH - 20)));
  }
}

}  // namespace
