// The legend block: the split of its second group into two columns, the break of the drawing
// pass, the page drawer's legend rules, the add-ons' legends and a page without a document.
#include "Additionaldatamanager.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlegendarea.h"
#include "Drawlegends.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "LegendRecorder.h"
#include "Logviewertextresource.h"
#include "Logvieweradditionalmanager.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Measures and draws the legend block on a recording drawer and checks heights, column breaks and
// text positions against worked-out numbers. Settings are changed through the same object the
// drawer points to, then measuring leaves LegendHeight and LegendLayout on the drawer, and the
// drawing pass that follows works with them. Tests that draw without measuring first therefore set
// those values by hand. The add-on tests swap the process-wide add-on list for two fakes, whose
// draw calls end up in one static vector that SetUp empties.
void AllItemsOff(TLogViewerSettingData& setting) {
  for (TLegendItem& item : setting.legend_setting.items) item.show = false;
}

// Shows the column type; a type the layout does not list is appended.
void ShowColumn(TLogViewerSettingData& setting, int type) {
  if (!setting.FindColumn(type)) {
    TColumnSetting column;
    column.column_type = type;
    setting.columns.push_back(column);
  }
  // Looked up again so that no pointer from before the push_back is used, since appending may move
  // the columns.
  setting.FindColumn(type)->show = true;
}

// A drawer on a recorder with its layout; the log area as a drawn page has it.
struct TLegendPage {
  // The raw pointer is taken before the recorder is moved into the drawer; afterwards it is valid
  // only as long as Log lives.
  explicit TLegendPage(int type = 1) {
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), type);
    Setting.legend_setting.show = true;
    Log->SetSetting(&Setting, nullptr);
  }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  // Declared last and so destroyed first, while the Setting it points to still exists.
  std::unique_ptr<TDrawLog> Log;
};

// Break is the position, counted from 1, of the last item in the left column, and -1 means one
// column. Taller is the height of the higher column. For 300, 300, 300 the break 2 leaves 600
// against 300; for 400, 300, 200, 100 the break 1 leaves 400 against 600, so Taller is 600. The
// heights 1000, 100, 100 stay together and count 1200.
TEST(LegendArea, SplitsTheSecondGroupIntoTwoColumns) {
  struct TCase {
    std::vector<int> Heights;
    int Break;
    int Taller;
  };
  const TCase cases[] = {
      {{}, -1, 0},
      {{0, 0, 0}, -1, 0},
      {{800, 800}, 1, 800},
      {{800, 800, 0, 0}, 1, 800},
      {{300, 300, 300}, 2, 600},
      {{1000, 100, 100}, -1, 1200},
      {{500}, -1, 500},
      {{0, 0, 900}, 3, 900},  // the item moves back left: nothing follows it
      {{400, 300, 200, 100}, 1, 600},
  };
  for (const TCase& c : cases) {
    const TLegendSplit split = SplitLegendHeights(c.Heights);
    EXPECT_EQ(split.Break, c.Break) << ::testing::PrintToString(c.Heights);
    EXPECT_EQ(split.Taller, c.Taller) << ::testing::PrintToString(c.Heights);
  }
  // 1000, 100, 100 in one column of 1200 on the small page, first group empty: 2400.
  EXPECT_EQ(LegendBlockHeight(700, 500, 1200), 2400);
  // The lower of the two groups' ends counts: 3000 against 500 + 1200 + 200 = 1900, and 500 is
  // added below it.
  EXPECT_EQ(LegendBlockHeight(3000, 500, 1200), 3500);
  // An empty second group does not bring the extra 200, so the result is 700 + 500.
  EXPECT_EQ(LegendBlockHeight(700, 700, 0), 1200);
}

TEST(LegendArea, AllItemsOffGiveTitleFrameAndNoBreakOnBothSizes) {
  for (int pageWidth : {pwA4, pwA3}) {
    TLegendPage page;
    page.Setting.page_width = pageWidth;
    // Passed again because the page width changed after the constructor handed the settings over.
    page.Log->SetSetting(&page.Setting, nullptr);
    AllItemsOff(page.Setting);
    // A leftover value that measuring has to replace with -1 when there is no break.
    page.Log->LegendLayout = 7;
    TBoringLogData doc;
    EXPECT_EQ(page.Log->MeasureLegendsBelow(&doc), 1200) << pageWidth;
    EXPECT_EQ(page.Log->LegendLayout, -1);
    EXPECT_EQ(page.Log->MeasureLegendsBelow(nullptr), 1200);
  }
}

// Second-group legends that draw from the layout alone, at their lefts in the drawing pass.
TEST(LegendArea, BreakOpensTheSecondColumnOnceAfterItsPosition) {
  TLegendRecorder r(1);
  AllItemsOff(r.Setting);
  // Each legend needs its item switched on here and its column shown below.
  for (int item : {11, 12, 18}) r.Setting.legend_setting.items[static_cast<std::size_t>(item)].show = true;
  ShowColumn(r.Setting, ctWaterLevel);
  ShowColumn(r.Setting, ctDrillingInfo2);
  ShowColumn(r.Setting, ctMesuringEquipment);
  // Positions 8 (water level), 9 (tube/bit) and 11 (equipment) of the second group.
  const QString water = GetWaterLegendText(0), tubes = GetTubeBitLegendText(0),
                equipment = GetBoreWallLegendText(13);
  struct TCase {
    int Break;
    int WaterX, TubesX, EquipmentX;
    int TubesY;
  };
  // The second column lies 5300 right of the first, 13600 against 8300, and starts again at y 500.
  // Tubes in the first column stand below the 800 of the water legend, at 1300. With break 8 only
  // the water legend stays left; with 12 or 99 no shown legend comes after the break, so
  // everything stays left.
  const TCase cases[] = {
      {-1, 8300, 8300, 8300, 1300},
      {99, 8300, 8300, 8300, 1300},
      {8, 8300, 13600, 13600, 500},
      {9, 8300, 8300, 13600, 1300},
      {10, 8300, 8300, 13600, 1300},  // the empty position 10 still counts
      {12, 8300, 8300, 8300, 1300},
  };
  int measuredBreak = 0;
  const int height = MeasureLegendItems(r.Measuring(), measuredBreak);
  // 800, 1800 and 300 + 5 rows of 350 (2050): the equipment alone goes right, the tubes move
  // back left (3850 against 800 would be taller than 2600 against 2050).
  EXPECT_EQ(measuredBreak, 9);
  // The top 500, the taller column of 800 + 1800 = 2600, then 200 and 500 below: 3800 in all.
  EXPECT_EQ(height, 500 + 2600 + 200 + 500);
  for (const TCase& c : cases) {
    // Without this, texts of an earlier case could satisfy the checks of the next one.
    r.Recorder->Clear();
    // A copy, so that the break under test does not stay in the recorder's own Legends.
    TDrawLegends legends = r.Legends;
    legends.BreakIndex = c.Break;
    DrawLegendItems(legends);
    const QStringList calls = r.Calls({u"DrawString"_s, u"DrawStringFit"_s});
    EXPECT_TRUE(calls.contains(u"DrawString(%1,500,9,\"%2\")"_s.arg(c.WaterX).arg(water))) << c.Break;
    EXPECT_TRUE(calls.contains(u"DrawString(%1,%2,9,\"%3\")"_s.arg(c.TubesX).arg(c.TubesY).arg(tubes)))
        << c.Break << calls.join(u'\n').toStdString();
    // Exactly one match: the equipment title may not be drawn in both columns.
    EXPECT_EQ(calls.filter(u"DrawStringFit(%1,"_s.arg(c.EquipmentX)).filter(equipment).size(), 1) << c.Break;
  }
}

TEST(LegendArea, PageDrawerCountsAndDrawsTheBlockByItsSwitches) {
  struct TCase {
    bool Show;
    bool OtherPage;
    int Type;
    bool Apart;
    bool Counted;
    bool Drawn;
  };
  // Drawing type 1 counts and draws the block when it is shown on the same page, whether or not
  // Apart is set. Type 3 draws it only when it goes to another page, and then its height is not
  // counted into the page; if it stays on the log's page, type 3 counts the height but does not
  // draw it.
  const TCase cases[] = {
      {true, false, 1, false, true, true},   {true, false, 1, true, true, true},
      {true, true, 1, false, false, false},  {false, false, 1, false, false, false},
      {true, true, 3, false, false, true},   {true, false, 3, true, true, false},
      {false, false, 3, false, false, false},
  };
  for (const TCase& c : cases) {
    TLegendPage page(c.Type);
    page.Setting.legend_setting.show = c.Show;
    page.Setting.legend_setting.to_other_page = c.OtherPage;
    // Has to come before Draw, as it works out the log's position and LegendHeight.
    page.Log->CalcPageSize(nullptr);
    EXPECT_EQ(page.Log->LegendHeight > 0, c.Counted) << c.Show << c.OtherPage << c.Type;
    // Kept from before Draw, so the frame below is compared with the measured height and not with
    // one set while drawing.
    const int height = page.Log->LegendHeight;
    page.Log->Draw(nullptr, 0, c.Apart, false);
    const QStringList calls = page.Calls();
    // The block begins 300 below the log and its title 100 further down, hence 400.
    const bool titled = calls.contains(u"DrawString(%1,%2,9,\"<凡例>\")"_s.arg(page.Log->LogLeft + 100)
                                           .arg(page.Log->LogTop + page.Log->LogBottomY + 400));
    EXPECT_EQ(titled, c.Drawn) << c.Show << c.OtherPage << c.Type << c.Apart;
    // With the block on its own page the counted height is 0, so there is no measured frame height
    // to compare with.
    if (c.Drawn && c.Counted) {
      EXPECT_TRUE(calls.contains(u"Rectangle(%1,%2,%3,%4,0)"_s.arg(page.Log->LogLeft)
                                     .arg(page.Log->LogTop + page.Log->LogBottomY + 300)
                                     .arg(page.Log->LogWidth)
                                     .arg(height)));
    }
  }
}

TEST(LegendArea, LegendPageStartsTheBlockAtThePageTop) {
  TLegendPage page(3);
  page.Setting.legend_setting.to_other_page = true;
  page.Log->CalcPageSize(nullptr);
  // A block on its own page takes no room on the log's page.
  EXPECT_EQ(page.Log->LegendHeight, 0);
  // Fills in the left edge and width of the log, which DrawLegendPage uses for the frame: 1400 and
  // 19000 below.
  GetLogExtent(*page.Log, page.Log->LogLeft, page.Log->LogWidth);
  // Leaves only the calls of the legend page, so that the last call can be checked as the frame.
  page.Recorder->Clear();
  EXPECT_TRUE(page.Log->DrawLegendPage(nullptr));
  // Read after drawing, because DrawLegendPage sets the height that was 0 until now.
  const int height = page.Log->LegendHeight;
  EXPECT_GE(height, 1200);
  const QStringList calls = page.Calls();
  EXPECT_TRUE(calls.contains(u"DrawString(1500,100,9,\"<凡例>\")"_s)) << calls.join(u'\n').toStdString();
  EXPECT_EQ(calls.last(), u"Rectangle(1400,0,19000,%1,0)"_s.arg(height));
  // Nothing drawn above the page top.
  for (const TZrDrawCall& call : page.Recorder->Calls())
    if (call.Name == u"MoveTo" || call.Name == u"LineTo" || call.Name.startsWith(u"DrawString")) {
      // For these calls the second argument is y.
      EXPECT_GE(call.Args[1], 0) << call.ToString().toStdString();
    }
}

// --- add-on legends ---

struct TFakeLegendCall {
  std::int32_t Id;
  std::int32_t X;
  std::int32_t Y;
};

// The add-on callbacks are plain function pointers without a data argument, so they can report
// only through shared storage.
std::vector<TFakeLegendCall>& FakeLegendCalls() {
  static std::vector<TFakeLegendCall> calls;
  return calls;
}

constexpr std::int32_t kDataId = 0x1201;  // an item of the test data add-on

std::int32_t ThreeColumns() { return 3; }
std::int32_t OneColumn() { return 1; }
// Column 0 has data, column 1 none, column 2 an id no item has.
std::int32_t DataIdOfA(std::int32_t id) {
  // The id is the add-on's Id plus the column number, and both Ids are multiples of 256, so the
  // low byte is the column: 512 + 2 = 514 gives 2.
  switch (id & 0xFF) {
    case 0: return kDataId;
    case 1: return 0;
    default: return 0x7777;
  }
}
std::int32_t DataIdOfB(std::int32_t) { return kDataId; }
// Draws nothing; it notes where it was called and reports a height of 900, or 0 without a drawer.
std::int32_t FakeLegend2(std::int32_t id, TDrawLog* log, std::int32_t x, std::int32_t y) {
  FakeLegendCalls().push_back({id, x, y});
  return log ? 900 : 0;
}
// Reports the same 900 that FakeLegend2 returns, so measuring and drawing agree for the add-on
// that has both.
std::int32_t FakeLegendSize(std::int32_t, TDrawLog* log, TAddonLegendSize* size) {
  size->Width = 3000;
  size->Height = log ? 900 : 0;
  return 1;
}

class AddonLegends : public ::testing::Test {
 protected:
  // The data add-on is registered in the temporary home and loaded first, because kDataId must be
  // known before a test builds its document. Then the two viewer add-ons take the place of the
  // real list.
  void SetUp() override {
    {
      // The inner scope closes the registry object before LoadAddOns reads the key.
      TZrRegistry machine(Home.Hklm(), false);
      machine.OpenKey(TAdditionalDataManager::ProgramKey() + u"\\AddOns\\test"_s, true);
      machine.WriteString(u"Name"_s, u"ZrTestAddOn"_s);
      machine.WriteString(u"DllName"_s, QString::fromUtf8(ZR_TESTADDON_GOOD));
    }
    TAdditionalDataManager::GetInstance()->LoadAddOns();
    auto a = std::make_shared<TLogViewerAdditionalInfo>();
    a->Id = 512;
    a->get_column_count = &ThreeColumns;
    a->get_data_id = &DataIdOfA;
    a->legend2 = &FakeLegend2;
    a->get_legend_size = &FakeLegendSize;
    auto b = std::make_shared<TLogViewerAdditionalInfo>();
    b->Id = 1024;
    b->get_column_count = &OneColumn;
    b->get_data_id = &DataIdOfB;
    b->legend2 = &FakeLegend2;  // no get_legend_size
    TLogViewerAdditionalManager::ReplaceItemsForTest({a, b});
    FakeLegendCalls().clear();
  }
  // Undoes SetUp in the shared managers: the fakes go, the key is deleted, and loading again makes
  // the data manager forget the test add-on. Otherwise later tests in the same process would still
  // see them.
  void TearDown() override {
    TLogViewerAdditionalManager::ReplaceItemsForTest({});
    TZrRegistry(Home.Hklm(), false).DeleteKey(u"\\Software"_s);
    TAdditionalDataManager::GetInstance()->LoadAddOns();
  }
  // Outlives TearDown, which still needs the temporary registry.
  TZrTempHome Home;
};

TEST_F(AddonLegends, MeasuredAddonCountsForTheBreakAndUnmeasuredOneIsOnlyDrawn) {
  TLegendPage page;
  AllItemsOff(page.Setting);
  TBoringLogData doc;
  // The add-on legends depend on this item; without it the checks below would say nothing about
  // the break.
  ASSERT_NE(doc.AdditionalData.FindById(kDataId), nullptr);
  page.Log->CalcPageSize(&doc);
  // Twelve empty built-in legends and the 900 of add-on A: the break after it (position 13).
  EXPECT_EQ(page.Log->LegendLayout, 13);
  // Only the 900 of add-on A is counted; B has no size function and adds nothing.
  EXPECT_EQ(page.Log->LegendHeight, 500 + 900 + 200 + 500);
  // Measuring asks for the size only and must not call a drawing function.
  EXPECT_TRUE(FakeLegendCalls().empty());
  page.Log->Draw(&doc, 0, false, false);
  // One call for column 0 of A and one for B; columns 1 and 2 of A have no item in the document
  // and are skipped.
  ASSERT_EQ(FakeLegendCalls().size(), 2u);
  EXPECT_EQ(FakeLegendCalls()[0].Id, 512);
  EXPECT_EQ(FakeLegendCalls()[0].X, 8300);
  EXPECT_EQ(FakeLegendCalls()[0].Y, 500);
  // Add-on B opens the second column.
  EXPECT_EQ(FakeLegendCalls()[1].Id, 1024);
  EXPECT_EQ(FakeLegendCalls()[1].X, 8300 + 5300);
  EXPECT_EQ(FakeLegendCalls()[1].Y, 500);
}

TEST_F(AddonLegends, NoDocumentSkipsEveryAddon) {
  TLegendPage page;
  AllItemsOff(page.Setting);
  EXPECT_EQ(page.Log->MeasureLegendsBelow(nullptr), 1200);
  // Set by hand because DrawLegendsBelow is called directly, without CalcPageSize.
  page.Log->LegendHeight = 1200;
  page.Log->DrawLegendsBelow(nullptr);
  EXPECT_TRUE(FakeLegendCalls().empty());
  int calls = 0;
  // A default TDrawLegends has no document, so the visitor, which counts through the data pointer,
  // is not called at all.
  ForEachAddonLegend(TDrawLegends{}, [](const TDrawLegends&, TLogViewerAdditionalInfo&, std::int32_t,
                                        void* data) { ++*static_cast<int*>(data); },
                     &calls);
  EXPECT_EQ(calls, 0);
}

// --- a page without a document ---

TEST(LegendArea, WithoutADocumentOnlyTheLayoutLegendsDrawAndOldMarksAreCleared) {
  TLegendPage page;
  TLogViewerSettingData& s = page.Setting;
  s.SetLogType(ltRock2015, true);
  for (int type : {ctHartSediment, ctCoreShape, ctCrackState, ctWeathering1, ctAltaration1,
                   ctCrushingDegree, ctRockClassification1, ctWaterLevel, ctDrillingInfo2, ctSampling,
                   ctLaboratoryTests, ctGroungWaterMethod, ctProtectionTube, ctMesuringEquipment,
                   ctPoreProtection})
    ShowColumn(s, type);
  s.graph_tests.groundwater.show = true;
  s.laboratory_test.text_method = 1;
  ASSERT_FALSE(s.laboratory_test.short_texts.empty());
  // Stale marks would list names in the laboratory-test key that no test on this page uses, so
  // CalcPageSize has to reset them even without a document.
  s.laboratory_test.short_texts[0].used = true;  // left by an earlier page
  s.laboratory_test.combine_texts[0].used = true;
  s.legend_setting.show = true;
  page.Log->SetSetting(&s, nullptr);

  page.Log->CalcPageSize(nullptr);
  for (const TLaboShortText& t : s.laboratory_test.short_texts) EXPECT_FALSE(t.used);
  for (const TLaboCombineText& t : s.laboratory_test.combine_texts) EXPECT_FALSE(t.used);
  page.Log->Draw(nullptr, 0, false, false);
  // The block's texts: from its title on.
  QStringList blockTexts = page.Calls({u"DrawString"_s, u"DrawStringFit"_s});
  // The list search matches whole strings, so the pattern allows text on both sides of the title.
  const qsizetype title = blockTexts.indexOf(QRegularExpression(u".*<凡例>.*"_s));
  ASSERT_GE(title, 0);
  // Texts before the title belong to the log itself and could contain the same words as a legend.
  const QString texts = blockTexts.mid(title).join(u'\n');
  // These titles need records of a document, so they must be absent although their columns are
  // shown.
  for (int title : {3, 7, 9, 11, 13, 14, 15})
    EXPECT_FALSE(texts.contains(GetJudgementLegendText(title))) << title;
  EXPECT_FALSE(texts.contains(GetWallProtectionLegendText(0)));
  // These legends depend on the layout alone and must still be drawn.
  for (const QString& drawn : {GetWaterLegendText(0), GetTubeBitLegendText(0), GetSamplingLegendText(0),
                               GetSamplingLegendText(1), GetBoreWallLegendText(3), GetBoreWallLegendText(9),
                               GetBoreWallLegendText(13)})
    EXPECT_TRUE(texts.contains(drawn)) << drawn.toStdString();
  // The laboratory-test key has its title and no name.
  EXPECT_FALSE(texts.contains(s.laboratory_test.short_texts[0].short_name + u":"_s));
}

}  // namespace
