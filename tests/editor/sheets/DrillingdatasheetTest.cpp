// The drilling data, maximum core length and core recovery sheets on the real main window:
// the load of five lists into one row per depth and back, the computed cells, the pressure
// units, the undo of typed and computed cells, the core pieces, the merge of the recovery rows
// and the samples through load, collect and save.
#include "Soileditfrm_coreaquisitionratesheet.h"
#include "Soileditfrm_drillingdatasheet.h"
#include "Soileditfrm_maxcorerqdsheet.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Cellvalidate.h"
#include "Shelldialogs.h"
#include "SheetFormTest.h"
#include "Soileditfrm.h"
#include "Varenadvstringgridhelper.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrundoredo.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace soil_edit_form_drilling_data_sheet;

namespace {

// Takes plain UTF-16 literals, so the tests write depths as the texts a user would enter, such as
// "2.3".
TDepth D(const char16_t* text) { return TDepth(QString::fromUtf16(text)); }

// The helpers keep no state of their own. What the tests share sits in the form and in the sheet
// holders, whose functions take no form argument, so a test asks for columns and undo history
// after loading the form it means.
class CoreRunSheetTest : public TSheetFormTest {
 protected:
  // The independent flag chooses the layout: false gives the drilling sheet its 16 columns, core
  // length and recovery among them, and true leaves those two out and shows the separate core
  // recovery grid. It is set through the callback because the load depends on it.
  static std::unique_ptr<TSoilEditForm> Loaded(const TBoringLogData& doc, int version = 400, bool independent = false) {
    return LoadedWith(doc, version,
                      [independent](TSoilEditForm& f) { f.FSetting.tabs.core_aquisition_rate_indipended = independent; });
  }
  // The collect starts from an empty document, so what is in the result was put there by the
  // sheets. An untouched sheet must therefore still hand over the lists it was loaded with, not
  // merely leave the document alone.
  static TBoringLogDataLists Collected(TSoilEditForm& form, bool force = false) {
    TBoringLogData doc;
    form.CollectDocument(doc, force);
    return doc.DataLists;
  }
  // A computed cell differs from a typed one by its cell comment "auto", not by its text. Both
  // conditions are needed, since a cell may have no comment or a different one.
  static bool IsAuto(TAdvStringGrid* grid, int col, int row) {
    QString comment;
    return grid->IsComment(col, row, comment) && comment == u"auto"_s;
  }
  // The place of a column depends on the layout in force, and a column the layout leaves out gives
  // -1. Ask again after loading a form with the other layout.
  static int Col(TDrillingColumn c) { return DrillingDataSheetHolder().Columns.Position[static_cast<std::size_t>(c)]; }

};

// --- load and commit of the five lists ---

TEST_F(CoreRunSheetTest, FiveListsLoadIntoOneRowPerDepthAndComeBackAsTheyWere) {
  // The depths are spread so that the lists meet in some rows and not in others: 3.00 has tubes
  // and a rotation speed, 5.00 has a run, a bit pressure and water, and one water item has no
  // depth at all.
  TBoringLogData doc;
  TDrillingCoreInfo run;
  run.Depth = D(u"5");
  run.AdvanceLength = TTaggedInt(200, 0);  // computed before saving: shown plain all the same
  run.CoreLength = 180;
  run.CoreRecovery = TTaggedInt(90, 0);
  run.StartTime = u"09:00"_s;
  run.EndTime = u"10:00"_s;
  run.DrillingSpeed = TTaggedInt(200, 1);
  doc.DataLists.DrillingCoreInfos = {run};
  TTubeBit tube;
  tube.Depth = D(u"3");
  tube.CoreTubeName = u"ダブルコアチューブ"_s;
  tube.BitName = u"メタルクラウン"_s;
  TTubeBit second = tube;
  second.BitName = u"ダイヤモンドビット"_s;
  doc.DataLists.TubeBits = {tube, second};  // two at one depth: a row each
  TPressingCondition feed;
  feed.Depth = D(u"5");
  // The value is held in ten-thousandths, so 0.25 is stored as 2500, the number checked after the
  // collect.
  feed.FeedPressure.SetDouble(0.25);
  doc.DataLists.PressingConditions = {feed};
  TWaterSupply water;
  water.Depth = D(u"5");
  water.WaterKindCode = 4;  // no position below 400
  water.SupplyVolume = 30;
  TWaterSupply noDepth;
  noDepth.WaterKindCode = 2;
  doc.DataLists.WaterSupplies = {noDepth, water};
  TDepthIntObject turn;
  turn.Depth = D(u"3");
  turn.Value = -1;  // a typed "-" saved earlier
  doc.DataLists.RotationSpeeds = {turn};

  // The version changes only the water kind expectations: code 4 is among the choices at 400 but
  // not at 300.
  for (const int version : {300, 400}) {
    SCOPED_TRACE(version);
    auto form = Loaded(doc, version);
    TAdvStringGrid* grid = form->DrillingDataSheet;
    EXPECT_EQ(grid->ColCount(), 16);
    EXPECT_EQ(grid->FixedRows(), 2);
    // No depth, 3.00 twice, 5.00, the spare row.
    ASSERT_EQ(grid->RowCount(), 2 + 4 + 1);
    // The item without a depth is not dropped and not joined to another row: it gets its own row,
    // ahead of the rows with depths.
    EXPECT_EQ(grid->Cells(Col(dcDepth), 2), u""_s);
    EXPECT_EQ(grid->Cells(Col(dcWaterKind), 2), u"2 清水"_s);
    EXPECT_EQ(grid->Cells(Col(dcDepth), 3), u"3.00"_s);
    EXPECT_EQ(grid->Cells(Col(dcDepth), 4), u"3.00"_s);
    EXPECT_EQ(grid->Cells(Col(dcBit), 3), u"メタルクラウン"_s);
    EXPECT_EQ(grid->Cells(Col(dcBit), 4), u"ダイヤモンドビット"_s);
    EXPECT_EQ(grid->Cells(Col(dcRotationSpeed), 3), u"-"_s);
    EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 5), u"200"_s);
    EXPECT_FALSE(IsAuto(grid, Col(dcAdvanceLength), 5));
    // Run length and recovery were both loaded with tag 0, yet only the recovery is marked as
    // computed. The loaded run length counts as entered, which is why its tag comes back as 1
    // below.
    EXPECT_TRUE(IsAuto(grid, Col(dcCoreRecovery), 5));
    EXPECT_EQ(grid->Cells(Col(dcFeedPressure), 5), u"0.25"_s);
    // No bit pressure item exists at 3.00, so the cell is empty. This differs from an item that
    // exists with an unset value, as the water pressure at 5.00, which shows "-".
    EXPECT_EQ(grid->Cells(Col(dcFeedPressure), 3), u""_s);
    EXPECT_EQ(grid->Cells(Col(dcWaterKind), 5), version >= 400 ? u"4 界面活性剤"_s : u""_s);
    EXPECT_EQ(grid->Cells(Col(dcWaterPressure), 5), u"-"_s);  // unset shows "-"
    EXPECT_FALSE(RowHasText(grid, 6));

    // Untouched: the lists come back whole; marked: the same items, the unset values kept.
    const TBoringLogDataLists untouched = Collected(*form);
    EXPECT_EQ(untouched.TubeBits.size(), 2u);
    // Marking the store as modified makes the collect rebuild the lists from the rows. Without the
    // mark it would hand back the loaded lists and the checks below would say nothing about the
    // cells.
    DrillingDataSheetHolder().Store.SetModified(true);
    const TBoringLogDataLists marked = Collected(*form);
    ASSERT_EQ(marked.DrillingCoreInfos.size(), 1u);
    EXPECT_EQ(marked.DrillingCoreInfos[0].AdvanceLength.GetValue(), 200);
    EXPECT_EQ(marked.DrillingCoreInfos[0].AdvanceLength.GetTag(), 1);  // shown plain: entered
    EXPECT_EQ(marked.DrillingCoreInfos[0].CoreRecovery.GetTag(), 0);
    EXPECT_EQ(marked.DrillingCoreInfos[0].CoreLength, 180);
    ASSERT_EQ(marked.TubeBits.size(), 2u);
    EXPECT_EQ(marked.TubeBits[1].BitName, u"ダイヤモンドビット"_s);
    ASSERT_EQ(marked.PressingConditions.size(), 1u);
    EXPECT_EQ(marked.PressingConditions[0].FeedPressure.GetValue(), 2500);
    ASSERT_EQ(marked.RotationSpeeds.size(), 1u);
    EXPECT_EQ(marked.RotationSpeeds[0].Value, -1);  // loaded "-" of a -1 stays -1
    ASSERT_EQ(marked.WaterSupplies.size(), 2u);
    EXPECT_TRUE(marked.WaterSupplies[0].Depth.IsNoValue());
    EXPECT_EQ(marked.WaterSupplies[0].WaterKindCode, 2);
    // At version 300 the cell for code 4 was empty, so reading the row back gives -1, no kind,
    // rather than the loaded code.
    EXPECT_EQ(marked.WaterSupplies[1].WaterKindCode, version >= 400 ? 4 : -1);
    EXPECT_TRUE(marked.WaterSupplies[1].WaterPressure.IsNoValue());  // the load's "-" of an unset value
    EXPECT_EQ(marked.WaterSupplies[1].DrainVolume, kNoValueInt);
    EXPECT_EQ(marked.WaterSupplies[1].SupplyVolume, 30);
    // A "-" typed over it is -1.
    ASSERT_TRUE(Type(*form, grid, Col(dcDrainVolume), 5, u"-"_s));
    // The same cell showed "-" before, for an unset value that came back as kNoValueInt. Typing
    // the same character must change the stored value to -1, so the text alone does not decide it.
    EXPECT_EQ(Collected(*form).WaterSupplies[1].DrainVolume, -1);
  }
}

// A water item can hold a code together with a text that is not the list's own wording for it. The
// test changes another cell in the first such row and the kind itself in the second, to show that
// only the second loses the pair.
TEST_F(CoreRunSheetTest, AWaterKindCodeWithTheFilesOwnTextStaysAPairBesideAnEdit) {
  TBoringLogData doc;
  TWaterSupply own;
  own.Depth = D(u"5");
  own.WaterKindCode = 1;
  own.WaterKind = u"水は不使用。"_s;
  TWaterSupply other = own;
  other.Depth = D(u"8");
  doc.DataLists.WaterSupplies = {own, other};
  auto form = Loaded(doc, 400);
  TAdvStringGrid* grid = form->DrillingDataSheet;
  const int row = grid->FixedRows();
  ASSERT_EQ(grid->Cells(Col(dcWaterKind), row), u"水は不使用。"_s);
  ASSERT_TRUE(Type(*form, grid, Col(dcSupplyVolume), row, u"40"_s));
  // The typed text lacks the final "。" of the loaded one. It matches neither the loaded text nor
  // an item, so the row comes back with code 9 and the typed words.
  ASSERT_TRUE(Type(*form, grid, Col(dcWaterKind), row + 1, u"水は不使用"_s));  // typed: no item
  const TBoringLogDataLists lists = Collected(*form);
  ASSERT_EQ(lists.WaterSupplies.size(), 2u);
  EXPECT_EQ(lists.WaterSupplies[0].WaterKindCode, 1);
  EXPECT_EQ(lists.WaterSupplies[0].WaterKind, u"水は不使用。"_s);
  EXPECT_EQ(lists.WaterSupplies[0].SupplyVolume, 40);
  EXPECT_EQ(lists.WaterSupplies[1].WaterKindCode, 9);
  EXPECT_EQ(lists.WaterSupplies[1].WaterKind, u"水は不使用"_s);
}

TEST_F(CoreRunSheetTest, PressuresLoadInTheUnitOfTheirComboBox) {
  TBoringLogData doc;
  TPressingCondition feed;
  feed.Depth = D(u"1");
  feed.FeedPressure.SetDouble(0.25);
  doc.DataLists.PressingConditions = {feed};
  // Index 0 is MPa, 1 is kPa and 2 is kgf/cm2. 0.25 MPa is 250 kPa and about 2.55 kgf/cm2, which
  // is shown as the whole number 3.
  const struct {
    int Unit;
    const char16_t* Text;
  } cases[] = {{0, u"0.25"}, {1, u"250"}, {2, u"3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Unit);
    auto form = std::make_unique<TSoilEditForm>();
    // The unit is chosen before the load, so the load itself has to convert. Choosing it
    // afterwards would test the conversion of cells already shown, which has a test of its own.
    form->PressureUnitComboBox->setCurrentIndex(c.Unit);
    form->LoadDocumentToSheets(doc);
    EXPECT_EQ(form->DrillingDataSheet->Cells(Col(dcFeedPressure), 2), QString::fromUtf16(c.Text));
    EXPECT_EQ(form->DrillingDataSheet->Cells(Col(dcWaterPressure), 2), u""_s);
  }
}

TEST_F(CoreRunSheetTest, TheNarrowLayoutLeavesCoreLengthAndRecoveryOut) {
  auto form = Loaded(TBoringLogData(), 400, true);
  TAdvStringGrid* grid = form->DrillingDataSheet;
  EXPECT_EQ(grid->ColCount(), 14);
  // Two of the 16 columns are gone, and a column that is gone must report no position rather than
  // that of its neighbour.
  EXPECT_EQ(Col(dcCoreLength), -1);
  EXPECT_EQ(grid->Cells(3, 0), u"削孔時間"_s);
  EXPECT_EQ(grid->Cells(3, 1), u"開始"_s);
  EXPECT_EQ(grid->Cells(4, 1), u"終了"_s);
  // The span counts the columns beyond the first, so 1 means that the drilling time heading covers
  // columns 3 and 4, the start and the end.
  EXPECT_EQ(grid->CellSpanX(3, 0), 1);
  // The start time is column 3 in the narrow layout and column 5 in the wide one, the difference
  // being the two columns left out. The hint has to follow the column's meaning, not its number.
  EXPECT_EQ(form->GetDrillingDataHint(3, true), form->GetDrillingDataHint(5, false));
  EXPECT_TRUE(form->GetDrillingDataHint(3, true).startsWith(u"掘進を開始した時刻"_s));
  EXPECT_TRUE(form->GetDrillingDataHint(4, true).endsWith(u"区切りは : - . / ・ ／ ： が使えます。"_s));
  EXPECT_FALSE(form->CoreAquisitionRateSheet->isHidden());
  auto wide = Loaded(TBoringLogData());
  EXPECT_TRUE(wide->CoreAquisitionRateSheet->isHidden());
}

// --- computed cells ---

TEST_F(CoreRunSheetTest, RunLengthRecoveryAndSpeedAreComputedUnlessTyped) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->DrillingDataSheet;
  // Gives data rows 2 to 7 below the two heading rows, so that the test can type into rows 3, 4
  // and 5 directly.
  grid->SetRowCount(8);
  ASSERT_TRUE(Type(*form, grid, Col(dcDepth), 2, u"1.5"_s));
  ASSERT_TRUE(Type(*form, grid, Col(dcDepth), 3, u"2.3"_s));
  // Depths are in metres and run lengths in centimetres. The first run starts at ground level, so
  // 1.50 gives 150, and the next is 2.30 - 1.50 = 0.80 m, which gives 80.
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 2), u"150"_s);
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 3), u"80"_s);
  EXPECT_TRUE(IsAuto(grid, Col(dcAdvanceLength), 3));
  // Not below the row above: 0; after rows without depth: its own depth.
  ASSERT_TRUE(Type(*form, grid, Col(dcDepth), 4, u"2.0"_s));
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 4), u"0"_s);

  // Recovery and speed over a typed run length of 100.
  const struct {
    const char16_t* Core;
    const char16_t* Start;
    const char16_t* End;
    const char16_t* Recovery;
    // The speed is the run length per hour: 100 in 40 minutes is 150, and 100 in 23 hours is 4.35,
    // shown as 4. Equal start and end times leave nothing to divide by, so the cell stays empty.
    const char16_t* Speed;
  } cases[] = {
      {u"95", u"9:00", u"9:40", u"95", u"150"},
      {u"2", u"10:00", u"10:00", u"2", u""},
      {u"", u"23:30", u"0:30", u"", u"4"},  // 23 hours back, no wrap past midnight
  };
  // The cases share row 5, so each one types all four inputs again. An input left over from the
  // case before would otherwise enter the result.
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Start).toStdString());
    ASSERT_TRUE(Type(*form, grid, Col(dcAdvanceLength), 5, u"100"_s));
    EXPECT_FALSE(IsAuto(grid, Col(dcAdvanceLength), 5));
    ASSERT_TRUE(Type(*form, grid, Col(dcCoreLength), 5, QString::fromUtf16(c.Core)));
    ASSERT_TRUE(Type(*form, grid, Col(dcStartTime), 5, QString::fromUtf16(c.Start)));
    ASSERT_TRUE(Type(*form, grid, Col(dcEndTime), 5, QString::fromUtf16(c.End)));
    EXPECT_EQ(grid->Cells(Col(dcCoreRecovery), 5), QString::fromUtf16(c.Recovery));
    EXPECT_EQ(grid->Cells(Col(dcDrillingSpeed), 5), QString::fromUtf16(c.Speed));
    EXPECT_TRUE(IsAuto(grid, Col(dcDrillingSpeed), 5));
  }
  // 2 over 3 gives 66.
  ASSERT_TRUE(Type(*form, grid, Col(dcAdvanceLength), 5, u"3"_s));
  ASSERT_TRUE(Type(*form, grid, Col(dcCoreLength), 5, u"2"_s));
  // 2 / 3 is 66.67 percent: the fraction is cut off, not rounded up to 67.
  EXPECT_EQ(grid->Cells(Col(dcCoreRecovery), 5), u"66"_s);
  // A typed run length of 0 is recomputed (no depth in this row: the cell is left alone, r 0).
  ASSERT_TRUE(Type(*form, grid, Col(dcAdvanceLength), 3, u"0"_s));
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 3), u"80"_s);
  EXPECT_TRUE(IsAuto(grid, Col(dcAdvanceLength), 3));
  // Emptying a typed run length shows the computed one at once.
  ASSERT_TRUE(Type(*form, grid, Col(dcAdvanceLength), 2, u"77"_s));
  ASSERT_TRUE(Type(*form, grid, Col(dcAdvanceLength), 2, u""_s));
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 2), u"150"_s);
  // A typed "-" survives the recalculation.
  ASSERT_TRUE(Type(*form, grid, Col(dcDrillingSpeed), 2, u"-"_s));
  // The speed of row 2 has neither a start nor an end time to be computed from, and the "-" must
  // not be replaced by an empty result either.
  form->RecalcDrillingDataButtonClick();
  EXPECT_EQ(grid->Cells(Col(dcDrillingSpeed), 2), u"-"_s);
  // A time that reads as no time of day (a loaded text) gives no speed.
  grid->SetCells(Col(dcStartTime), 2, u"朝"_s);
  grid->SetCells(Col(dcEndTime), 2, u"10:00"_s);
  // The "-" typed earlier would outlast the recalculation, so the cell is emptied first to let a
  // computed speed enter if there were one.
  grid->SetCells(Col(dcDrillingSpeed), 2, QString());
  form->RecalcDrillingDataRow(2);
  EXPECT_EQ(grid->Cells(Col(dcDrillingSpeed), 2), u""_s);
  // A pasted depth that is no number: that row has no lower depth.
  grid->SetCells(Col(dcDepth), 3, u"abc"_s);
  grid->SetCells(Col(dcAdvanceLength), 4, QString());
  // The argument -1 names no single row: the recalculation goes over the rows of the sheet and so
  // reaches row 4, whose nearest usable depth above is now that of row 2.
  form->RecalcDrillingDataRow(-1);
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 4), u"50"_s);  // 2.00 - 1.50
}

// A run length depends on the depth of its own row and on the nearest depth above, so a changed
// depth can affect two rows at most. Row 3 is left without a depth to show that the search for the
// second one skips it.
TEST_F(CoreRunSheetTest, ADepthChangeRecalculatesItsRowAndOnlyTheNextWithADepth) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->DrillingDataSheet;
  grid->SetRowCount(7);
  for (const auto& [row, depth] : {std::pair{2, u"1"_s}, {4, u"2"_s}, {5, u"3"_s}})
    ASSERT_TRUE(Type(*form, grid, Col(dcDepth), row, depth));
  grid->SetCells(Col(dcAdvanceLength), 5, u"stale"_s);
  // With the "auto" mark the cell counts as computed, so a recalculation of row 5 would replace
  // "stale". Without the mark the text could pass for a typed value, and its survival would prove
  // nothing.
  grid->AddComment(Col(dcAdvanceLength), 5, u"auto"_s);
  ASSERT_TRUE(Type(*form, grid, Col(dcDepth), 2, u"0.5"_s));
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 2), u"50"_s);
  // The run now goes from 0.50 to 2.00, which is 150; before the change it was 100.
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 4), u"150"_s);
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 5), u"stale"_s);
  // A refused text must leave the undo history alone as well as the cell. A step recorded for it
  // would make the next undo appear to do nothing.
  const int steps = DrillingDataSheetHolder().UndoSet.History()->Count();
  EXPECT_FALSE(Type(*form, grid, Col(dcDepth), 2, u"-1"_s));
  EXPECT_EQ(grid->Cells(Col(dcDepth), 2), u"0.50"_s);
  EXPECT_EQ(DrillingDataSheetHolder().UndoSet.History()->Count(), steps);
}

TEST_F(CoreRunSheetTest, PressureUnitsSwitchAndUndoStartsFromTheConvertedCells) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->DrillingDataSheet;
  grid->SetRowCount(5);
  ASSERT_TRUE(Type(*form, grid, Col(dcFeedPressure), 2, u"0.25"_s));
  // A typed pressure in MPa is rounded to one decimal, 0.25 to 0.3, while a loaded 0.25 keeps both
  // decimals.
  EXPECT_EQ(grid->Cells(Col(dcFeedPressure), 2), u"0.3"_s);
  ASSERT_TRUE(Type(*form, grid, Col(dcFeedPressure), 3, u"-"_s));
  ASSERT_TRUE(Type(*form, grid, Col(dcWaterPressure), 2, u"0.5"_s));
  form->PressureUnitComboBox->setCurrentIndex(1);
  EXPECT_EQ(grid->Cells(Col(dcFeedPressure), 2), u"300"_s);
  EXPECT_EQ(grid->Cells(Col(dcFeedPressure), 3), u"-"_s);
  // This combo box governs the bit pressure alone, so the water pressure beside it keeps its MPa
  // text.
  EXPECT_EQ(grid->Cells(Col(dcWaterPressure), 2), u"0.5"_s);
  // The switch empties the history. A step from before it holds text in the old unit, and undoing
  // it would put 0.3 into a column that is now read as kPa.
  EXPECT_EQ(DrillingDataSheetHolder().UndoSet.History()->Count(), 0);
  EXPECT_FALSE(Type(*form, grid, Col(dcFeedPressure), 4, u"1.5"_s));  // whole numbers in kPa
  ASSERT_TRUE(Type(*form, grid, Col(dcRotationSpeed), 2, u"60"_s));
  form->SheetEditUndoExecute();
  // Only the rotation speed has been entered since the switch, so this second undo has no step
  // left. It must not reach back to the pressure typed in MPa.
  DrillingDataSheetHolder().UndoSet.History()->Undo();
  EXPECT_EQ(grid->Cells(Col(dcFeedPressure), 2), u"300"_s);
  EXPECT_EQ(grid->Cells(Col(dcRotationSpeed), 2), u""_s);
  // Stored back in MPa; 3 kgf/cm2 of a loaded 0.25 goes back to 0.29.
  EXPECT_EQ(Collected(*form).PressingConditions.at(0).FeedPressure.GetValue(), 3000);
  TBoringLogData doc;
  TPressingCondition feed;
  feed.Depth = D(u"1");
  feed.FeedPressure.SetDouble(0.25);
  doc.DataLists.PressingConditions = {feed};
  form->PressureUnitComboBox->setCurrentIndex(0);
  form->LoadDocumentToSheets(doc);
  form->PressureUnitComboBox->setCurrentIndex(2);
  EXPECT_EQ(grid->Cells(Col(dcFeedPressure), 2), u"3"_s);
  form->PressureUnitComboBox->setCurrentIndex(0);
  // The switch converts the text shown, not the loaded value: 0.25 MPa became 3 kgf/cm2, and 3 x
  // 0.0980665 is 0.294, shown as 0.29.
  EXPECT_EQ(grid->Cells(Col(dcFeedPressure), 2), u"0.29"_s);
  // Changing the unit is no edit. If it marked the sheet, the collect would read the rows and a
  // file loaded with 0.25 would be saved with 0.29.
  EXPECT_FALSE(DrillingDataSheetHolder().Store.Modified);
}

// Undo and redo have to carry the "auto" mark along with the text. The recalculation after each
// step brings out a wrong mark, since it replaces computed cells and spares typed ones.
TEST_F(CoreRunSheetTest, ATypedRunLengthStaysTypedThroughUndoAndRedo) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->DrillingDataSheet;
  grid->SetRowCount(5);
  ASSERT_TRUE(Type(*form, grid, Col(dcDepth), 2, u"2"_s));
  ASSERT_TRUE(Type(*form, grid, Col(dcAdvanceLength), 2, u"120"_s));
  TZrUndoRedoHistory* history = DrillingDataSheetHolder().UndoSet.History();
  history->Undo();
  // If the undo had brought back 200 without its mark, the text would look right but the cell
  // would from then on count as typed. The mark is therefore checked after the recalculation too.
  form->RecalcDrillingDataRow(-1);
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 2), u"200"_s);
  EXPECT_TRUE(IsAuto(grid, Col(dcAdvanceLength), 2));
  history->Redo();
  // If the redo left the "auto" mark on the cell, this call would turn the typed 120 back into
  // 200.
  form->RecalcDrillingDataRow(-1);
  EXPECT_EQ(grid->Cells(Col(dcAdvanceLength), 2), u"120"_s);
  EXPECT_FALSE(IsAuto(grid, Col(dcAdvanceLength), 2));
}

// --- maximum core length and RQD, core recovery ---

TEST_F(CoreRunSheetTest, CorePiecesGiveTheMaximumAndTheRQD) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->MaxCoreRQDSheet;
  EXPECT_EQ(grid->ColCount(), 17);
  const struct {
    const char16_t* Upper;
    const char16_t* Lower;
    std::vector<const char16_t*> Pieces;
    // The maximum is taken over all pieces, short ones too: a single piece of 9 gives 9 even where
    // it adds nothing to the RQD.
    const char16_t* Max;
    // The RQD is the sum of the pieces of 10 cm or more, in percent of the run. In the first case
    // 12 + 30 + 10 = 52 over 100 cm, with 8 left out and 10 counted. 60 over 50 cm gives 120, so
    // there is no cap, and 33 over 40 cm is 82.5, cut to 82.
    const char16_t* RQD;
  } cases[] = {
      {u"1", u"2", {u"12", u"8", u"30", u"10"}, u"30", u"52"},
      {u"1", u"1.5", {u"30", u"30"}, u"30", u"120"},
      {u"1", u"1.4", {u"33", u"9"}, u"33", u"82"},
      {u"2", u"1", {u"20"}, u"20", u""},   // not below the previous depth
      {u"", u"0.5", {u"9"}, u"9", u"0"},   // from ground level
      {u"1", u"2", {}, u"", u""},
  };
  // Each case gets a form of its own, so pieces and computed cells from an earlier case cannot
  // remain in row 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Lower).toStdString());
    auto fresh = Loaded(TBoringLogData());
    TAdvStringGrid* g = fresh->MaxCoreRQDSheet;
    g->SetRowCount(4);
    // An empty upper depth leaves row 1 blank. The run of row 2 then starts at ground level, so
    // 0.5 is a run of 50 cm.
    if (*c.Upper) {
      ASSERT_TRUE(Type(*fresh, g, 1, 1, QString::fromUtf16(c.Upper)));
    }
    ASSERT_TRUE(Type(*fresh, g, 1, 2, QString::fromUtf16(c.Lower)));
    int col = kFirstCoreLengthCol;
    for (const char16_t* piece : c.Pieces) ASSERT_TRUE(Type(*fresh, g, col++, 2, QString::fromUtf16(piece)));
    fresh->RecalcMaxCoreRQDRow(2);
    EXPECT_EQ(g->Cells(2, 2), QString::fromUtf16(c.Max));
    EXPECT_EQ(g->Cells(3, 2), QString::fromUtf16(c.RQD));
  }
  // A typed "-" survives and is stored unset with the typed tag; 20 pieces widen to 24 columns.
  TBoringLogData doc;
  TCoreLengthInfo info;
  info.Depth = D(u"3");
  // The pieces run from 10 to 29, so the expected maximum is 29, in the last of the added columns.
  // A recalculation that stopped at the original 17 columns would give a smaller number.
  for (int i = 0; i < 20; ++i) info.CoreLengths.append(TaInt(10 + i));
  doc.DataLists.CoreLengthInfos = {info};
  auto loaded = Loaded(doc);
  grid = loaded->MaxCoreRQDSheet;
  EXPECT_EQ(grid->ColCount(), 24);
  // The span counts the columns after the first, so 19 covers the 20 pieces. It has to grow with
  // the columns, as it does again when one more is added below.
  EXPECT_EQ(grid->CellSpanX(kFirstCoreLengthCol, 0), 19);
  ASSERT_TRUE(Type(*loaded, grid, 3, 1, u"-"_s));
  loaded->RecalcMaxCoreRQDButtonClick();
  EXPECT_EQ(grid->Cells(3, 1), u"-"_s);
  EXPECT_EQ(grid->Cells(2, 1), u"29"_s);
  const TBoringLogDataLists lists = Collected(*loaded);
  ASSERT_EQ(lists.CoreLengthInfos.size(), 1u);
  // The "-" is kept differently here than in the core recovery and the drain volume, where a typed
  // "-" is collected as -1.
  EXPECT_TRUE(lists.CoreLengthInfos[0].RQD.IsNoValue());
  EXPECT_EQ(lists.CoreLengthInfos[0].RQD.GetTag(), 1);
  EXPECT_EQ(lists.CoreLengthInfos[0].MaxCoreLength.GetValue(), 29);
  EXPECT_EQ(lists.CoreLengthInfos[0].CoreLengths.size(), 20);
  loaded->AddCoreLengthCellClick();
  EXPECT_EQ(grid->ColCount(), 25);
  EXPECT_EQ(grid->CellSpanX(kFirstCoreLengthCol, 0), 20);
  // A new sheet keeps its columns.
  loaded->InitMaxCoreRQDSheet();
  EXPECT_EQ(grid->ColCount(), 25);
}

// In the independent layout the drilling sheet and the recovery grid both feed the list of runs. A
// recovery row finds its run by depth, a depth without a run adds one, and the result is in order
// of depth.
TEST_F(CoreRunSheetTest, RecoveryRowsAreComputedAndMergedIntoTheRunsByDepth) {
  TBoringLogData doc;
  TDrillingCoreInfo a;
  a.Depth = D(u"1");
  a.StartTime = u"08:00"_s;  // no rate: not shown, merged into when a row has its depth
  TDrillingCoreInfo b;
  b.Depth = D(u"4");
  b.CoreRecovery = TTaggedInt(50, 1);
  b.CoreLength = 40;
  TDrillingCoreInfo c = b;  // equal depths: each row merges into one of them, in order
  c.CoreRecovery = TTaggedInt(60, 1);
  doc.DataLists.DrillingCoreInfos = {a, b, c};
  auto form = Loaded(doc, 400, true);
  TAdvStringGrid* grid = form->CoreAquisitionRateSheet;
  // One heading row, the two runs with a rate, and the spare row. The run at 1.00 has no rate and
  // gets no row.
  ASSERT_EQ(grid->RowCount(), 1 + 2 + 1);
  EXPECT_EQ(grid->Cells(4, 1), u"50"_s);
  EXPECT_EQ(grid->Cells(4, 2), u"60"_s);
  ASSERT_TRUE(Type(*form, grid, 1, 3, u"5"_s));
  ASSERT_TRUE(Type(*form, grid, 3, 3, u"90"_s));
  EXPECT_EQ(grid->Cells(2, 3), u"100"_s);
  EXPECT_EQ(grid->Cells(4, 3), u"90"_s);
  grid->SetRowCount(6);
  ASSERT_TRUE(Type(*form, grid, 1, 4, u"6.5"_s));
  ASSERT_TRUE(Type(*form, grid, 3, 4, u"120"_s));
  EXPECT_EQ(grid->Cells(2, 4), u"150"_s);
  // The depths 5.00 and 6.50 give a run of 150, and 120 of core over 150 is 80 percent.
  EXPECT_EQ(grid->Cells(4, 4), u"80"_s);
  ASSERT_TRUE(Type(*form, grid, 3, 5, u"99"_s));  // no depth: dropped by the collect
  // Row 2 is the second of the two runs at 4.00. The "-" must therefore end up in item 2 of the
  // list and leave the 50 of item 1 as it is.
  ASSERT_TRUE(Type(*form, grid, 4, 2, u"-"_s));
  ASSERT_TRUE(Type(*form, grid, 2, 3, u"0"_s));  // a typed 0 counts as not typed
  EXPECT_EQ(grid->Cells(2, 3), u"100"_s);
  const TBoringLogDataLists lists = Collected(*form);
  // The three loaded runs and new ones at 5.00 and 6.50. The last row, with a core length but no
  // depth, adds none.
  ASSERT_EQ(lists.DrillingCoreInfos.size(), 5u);
  EXPECT_EQ(lists.DrillingCoreInfos[0].StartTime, u"08:00"_s);  // no row of its depth: untouched
  EXPECT_TRUE(lists.DrillingCoreInfos[0].CoreRecovery.IsNoValue());
  EXPECT_EQ(lists.DrillingCoreInfos[1].CoreRecovery.GetValue(), 50);
  EXPECT_EQ(lists.DrillingCoreInfos[2].CoreRecovery.GetValue(), -1);
  EXPECT_EQ(lists.DrillingCoreInfos[3].Depth, D(u"5"));
  EXPECT_EQ(lists.DrillingCoreInfos[3].CoreRecovery.GetValue(), 90);
  EXPECT_EQ(lists.DrillingCoreInfos[3].CoreRecovery.GetTag(), 0);
  EXPECT_EQ(lists.DrillingCoreInfos[4].AdvanceLength.GetValue(), 150);
  EXPECT_EQ(lists.DrillingCoreInfos[4].CoreRecovery.GetValue(), 80);
  // "再計算" reaches both grids; the clear command empties both.
  grid->SetCells(4, 3, QString());
  // The emptied cell is given its mark again so that it counts as computed. The button belongs to
  // the core length page, yet must fill this grid too: 90 of core over a run of 100 gives 90.
  grid->AddComment(4, 3, u"auto"_s);
  form->RecalcMaxCoreRQDButtonClick();
  EXPECT_EQ(grid->Cells(4, 3), u"90"_s);
  EXPECT_TRUE(CoreAquisitionRateSheetHolder().Store.Modified);
  EXPECT_TRUE(MaxCoreRQDSheetHolder().Store.Modified);
  form->ClearMaxCoreRQDSheets();
  EXPECT_FALSE(RowHasText(grid, 1));
  // The heading and one empty row remain, so there is still a row to type into.
  EXPECT_EQ(grid->RowCount(), 2);
}

// The merge sorts the runs even when it has nothing to merge. Runs of equal depth must keep their
// order, and the start times "a" and "b" are there only to tell the two at 1.00 apart.
TEST_F(CoreRunSheetTest, MergeOfAnEmptyStoreKeepsTheRunsAndSortsStably) {
  TDrillingCoreInfo deep;
  deep.Depth = D(u"3");
  TDrillingCoreInfo first;
  first.Depth = D(u"1");
  first.StartTime = u"a"_s;
  TDrillingCoreInfo second = first;
  second.StartTime = u"b"_s;
  const std::vector<TDrillingCoreInfo> merged = MergeCoreAquisitionRates({deep, first, second}, {});
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0].StartTime, u"a"_s);
  EXPECT_EQ(merged[1].StartTime, u"b"_s);
  EXPECT_EQ(merged[2].Depth, D(u"3"));
}

// Core length and recovery belong to the drilling sheet in one layout and to the recovery grid in
// the other. Each switch moves them across through the collected list, so a value lost on either
// side shows up in the comparison.
TEST_F(CoreRunSheetTest, SwitchingTheRecoverySettingBothWaysKeepsTheRuns) {
  TBoringLogData read;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s), read, false));
  auto form = Loaded(read, read.Version.Version);
  TBoringLogData doc = read;
  form->CollectDocument(doc, true);
  // The reference is taken after a forced collect, so it already has the form the sheets give the
  // runs and the loop compares like with like.
  const std::vector<TDrillingCoreInfo> before = doc.DataLists.DrillingCoreInfos;
  for (const bool independent : {true, false}) {
    SCOPED_TRACE(independent);
    // The shell's switch: collect both sheets under the old setting, load them under the new.
    bool changed = false;
    form->CollectDrillingData(doc.DataLists, changed);
    // Both collects work on the same list of runs: the drilling sheet's come first, and the
    // recovery rows are then merged into them. In the other order there would be no up-to-date
    // runs to merge into.
    form->CollectCoreAquisitionRate(doc.DataLists, changed);
    form->FSetting.tabs.core_aquisition_rate_indipended = independent;
    form->LoadDrillingDataSheet(doc.DataLists);
    form->LoadCoreAquisitionRateSheet(doc.DataLists);
    // Freshly loaded sheets count as untouched and would hand their lists back unread. The marks
    // force both through their rows, where a value dropped by the new layout would be missed.
    form->SetDrillingDataModified(true);
    form->SetCoreAquisitionRateModified(true);
    form->CollectDrillingData(doc.DataLists, changed);
    form->CollectCoreAquisitionRate(doc.DataLists, changed);
    const std::vector<TDrillingCoreInfo>& after = doc.DataLists.DrillingCoreInfos;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].Depth, before[i].Depth) << i;
      EXPECT_EQ(after[i].CoreLength, before[i].CoreLength) << i;
      EXPECT_EQ(after[i].CoreRecovery.GetValue(), before[i].CoreRecovery.GetValue()) << i;
      EXPECT_EQ(after[i].AdvanceLength.GetValue(), before[i].AdvanceLength.GetValue()) << i;
      EXPECT_EQ(after[i].DrillingSpeed.GetValue(), before[i].DrillingSpeed.GetValue()) << i;
    }
  }
}

// --- the samples ---

bool SameTagged(const TTaggedInt& a, const TTaggedInt& b) { return a.GetValue() == b.GetValue() && a.GetTag() == b.GetTag(); }
// Compares the stored whole numbers, so the check is exact and free of floating-point rounding.
bool SameFix(const TFixFloat& a, const TFixFloat& b) { return a.GetValue() == b.GetValue(); }
// One of a set of overloads, one for each item type, from which ExpectSameList picks by the type
// of the list. A new field has to be added to its overload, or a difference in it goes unnoticed.
bool Same(const TDrillingCoreInfo& a, const TDrillingCoreInfo& b) {
  return a.Depth == b.Depth && SameTagged(a.DrillingSpeed, b.DrillingSpeed) &&
         SameTagged(a.AdvanceLength, b.AdvanceLength) && a.CoreLength == b.CoreLength &&
         SameTagged(a.CoreRecovery, b.CoreRecovery) && a.StartTime == b.StartTime && a.EndTime == b.EndTime;
}
bool Same(const TTubeBit& a, const TTubeBit& b) {
  return a.Depth == b.Depth && a.CoreTubeName == b.CoreTubeName && a.BitName == b.BitName;
}
bool Same(const TPressingCondition& a, const TPressingCondition& b) {
  return a.Depth == b.Depth && SameFix(a.FeedPressure, b.FeedPressure);
}
bool Same(const TDepthIntObject& a, const TDepthIntObject& b) { return a.Depth == b.Depth && a.Value == b.Value; }
bool Same(const TWaterSupply& a, const TWaterSupply& b) {
  return a.Depth == b.Depth && SameFix(a.WaterPressure, b.WaterPressure) && a.SupplyVolume == b.SupplyVolume &&
         a.DrainVolume == b.DrainVolume && a.WaterKindCode == b.WaterKindCode && a.WaterKind == b.WaterKind;
}
bool Same(const TCoreLengthInfo& a, const TCoreLengthInfo& b) {
  if (!(a.Depth == b.Depth) || !SameTagged(a.MaxCoreLength, b.MaxCoreLength) || !SameTagged(a.RQD, b.RQD) ||
      a.CoreLengths.size() != b.CoreLengths.size())
    return false;
  // The sizes were found equal above, so one index is valid in both lists.
  for (qsizetype i = 0; i < a.CoreLengths.size(); ++i)
    if (a.CoreLengths[i].GetValue() != b.CoreLengths[i].GetValue()) return false;
  return true;
}
template <class Item>
void ExpectSameList(const std::vector<Item>& got, const std::vector<Item>& want, const char* what) {
  SCOPED_TRACE(what);
  // The fatal check leaves only this helper, before the loop could index past the shorter list.
  // The caller goes on to the next list, so one wrong size does not hide the other results.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(Same(got[i], want[i])) << "item " << i;
}
void ExpectSameLists(const TBoringLogDataLists& got, const TBoringLogDataLists& want) {
  ExpectSameList(got.DrillingCoreInfos, want.DrillingCoreInfos, "runs");
  ExpectSameList(got.TubeBits, want.TubeBits, "tubes and bits");
  ExpectSameList(got.PressingConditions, want.PressingConditions, "bit pressures");
  ExpectSameList(got.RotationSpeeds, want.RotationSpeeds, "rotation speeds");
  ExpectSameList(got.WaterSupplies, want.WaterSupplies, "drilling water");
  ExpectSameList(got.CoreLengthInfos, want.CoreLengthInfos, "core lengths");
}

// The grid keeps a depth as text only, so what GetText does not show is lost. An unset depth is
// passed on as unset and never turned into text.
TDepth DepthThroughGrid(const TDepth& depth) { return depth.IsNoValue() ? TDepth() : TDepth(depth.GetText()); }
// A tagged value shown by the load and read back: "auto" stays computed, any other shown
// value comes back entered, an empty cell as neither; an unset value the load showed as "-"
// stays as it was.
TTaggedInt TaggedThroughGrid(const TTaggedInt& value, bool dashForUnset) {
  if (value.IsNoValue()) return dashForUnset ? value : TTaggedInt(kNoValueInt, 99);
  // A 90 with tag 0 comes back with tag 0, and a 90 with another tag comes back with 1. A -1 comes
  // back with 1 whatever its tag was, since its "-" is not treated as a computed value.
  return TTaggedInt(value.GetValue(), value.GetValue() != -1 && value.GetTag() == 0 ? 0 : 1);
}
TFixFloat PressureThroughGrid(const TFixFloat& value) {
  // Unset and -1 have no number to format: both appear as "-" and come back unchanged.
  if (value.IsNoValue() || value.GetValue() == -1) return value;
  TFixFloat out(4);
  // The cell shows two decimals, so finer digits are lost: 0.254 is shown as 0.25 and read back as
  // 2500 ten-thousandths.
  out.SetText(FormatFloatPattern(u"0.00"_s, value.GetDouble()));
  return out;
}

// The six lists after every sheet was marked and committed, from the sheets' rules.
TBoringLogDataLists ThroughTheSheets(const TBoringLogDataLists& lists, int version) {
  TBoringLogDataLists out;
  for (TDrillingCoreInfo item : lists.DrillingCoreInfos) {
    item.Depth = DepthThroughGrid(item.Depth);
    // The run length does not go through TaggedThroughGrid because the load never shows it as
    // computed: a value comes back as entered even if its tag was 0, and an unset one gets the tag
    // 99.
    item.AdvanceLength = TTaggedInt(item.AdvanceLength.GetValue(), item.AdvanceLength.IsNoValue() ? 99 : 1);
    item.CoreRecovery = TaggedThroughGrid(item.CoreRecovery, true);
    item.DrillingSpeed = TaggedThroughGrid(item.DrillingSpeed, true);
    out.DrillingCoreInfos.push_back(item);
  }
  for (TTubeBit item : lists.TubeBits) {
    item.Depth = DepthThroughGrid(item.Depth);
    out.TubeBits.push_back(item);
  }
  for (TPressingCondition item : lists.PressingConditions) {
    item.Depth = DepthThroughGrid(item.Depth);
    item.FeedPressure = PressureThroughGrid(item.FeedPressure);
    out.PressingConditions.push_back(item);
  }
  for (TDepthIntObject item : lists.RotationSpeeds) {
    item.Depth = DepthThroughGrid(item.Depth);
    out.RotationSpeeds.push_back(item);
  }
  const auto kinds = DrillingWaterKindChoices(version);
  for (TWaterSupply item : lists.WaterSupplies) {
    item.Depth = DepthThroughGrid(item.Depth);
    item.WaterPressure = PressureThroughGrid(item.WaterPressure);
    int code = -1;
    // If the item has a text, the text decides and its code is not looked at; the code counts only
    // when the text is empty. An item such as "2 清水" is also matched by "清水" without its number.
    for (const auto& [c, text] : kinds)
      if (item.WaterKind.isEmpty() ? c == item.WaterKindCode
                                   : text == item.WaterKind || ItemMatchesAfterNumber(text, item.WaterKind))
        code = c;
    // A code that is not among this version's choices has nothing to show, so without a text it
    // becomes -1, as code 4 does below version 400.
    if (item.WaterKind.isEmpty() || code >= 0) {
      item.WaterKindCode = code;
      item.WaterKind.clear();  // a text equal to its item is dropped
    } else {
      item.WaterKindCode = 9;
    }
    out.WaterSupplies.push_back(item);
  }
  for (TCoreLengthInfo item : lists.CoreLengthInfos) {
    item.Depth = DepthThroughGrid(item.Depth);
    item.MaxCoreLength = TaggedThroughGrid(item.MaxCoreLength, true);
    item.RQD = TaggedThroughGrid(item.RQD, true);
    out.CoreLengthInfos.push_back(item);
  }
  return out;
}

const char16_t* const kRunSamples[] = {u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml",
                                       u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml",
                                       u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"};

TEST_F(CoreRunSheetTest, SamplesComeBackWholeUntouchedAndByTheSheetsRulesWhenMarked) {
  for (const char16_t* name : kRunSamples) {
    SCOPED_TRACE(QString::fromUtf16(name).toStdString());
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(name)), read, false));
    // A sample without runs would let the comparisons pass on empty lists.
    ASSERT_FALSE(read.DataLists.DrillingCoreInfos.empty());
    auto form = Loaded(read, read.Version.Version);
    // The untouched form has to give back exactly what was read. The marked one goes through the
    // rows, where digits and tags may change, and is held to the rules worked out above instead.
    ExpectSameLists(Collected(*form), read.DataLists);
    ExpectSameLists(CollectedThroughTheRows(*form), ThroughTheSheets(read.DataLists, read.Version.Version));
  }
}

TEST_F(CoreRunSheetTest, ATypedRotationSpeedReachesBothSavedFormsAlone) {
  const QString path = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(path, sample, false));
  ASSERT_FALSE(sample.DataLists.RotationSpeeds.empty());
  auto form = Loaded(sample, sample.Version.Version);
  // The expected text covers the whole document, not just the lists of these sheets, so the form
  // is given the rest of the sample as well before it saves.
  form->FCurrentData = sample;
  TAdvStringGrid* grid = form->DrillingDataSheet;
  const QString depth = sample.DataLists.RotationSpeeds[0].Depth.GetText();
  int row = 2;
  while (row < grid->RowCount() && grid->Cells(Col(dcDepth), row) != depth) ++row;
  // The search ends at the row count when no row shows the depth, and typing there would be
  // outside the grid.
  ASSERT_LT(row, grid->RowCount());
  ASSERT_TRUE(Type(*form, grid, Col(dcRotationSpeed), row, u"123"_s));

  // Exactly one value differs from the sample, so any other change made by the edit or the save
  // shows up as a difference in the text.
  TBoringLogData expected = sample;
  expected.DataLists.RotationSpeeds[0].Value = 123;
  QString want;
  ASSERT_TRUE(WriteBedText(want, expected, expected.Version));
  QTemporaryDir dir;
  // Both saved forms are read again and written as BED text, so the XML file can be compared with
  // the same expected text as the BED file.
  for (const QString& file : {u"edited.bdf"_s, u"edited.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(form->SaveDocumentAs(dir.filePath(file)));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
    QString got;
    ASSERT_TRUE(WriteBedText(got, reread, reread.Version));
    EXPECT_EQ(got, want);
  }
}

// --- on the screen ---

void KeepShot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Without the folder variable the function does nothing, so ordinary runs write no pictures and
  // do not wait.
  if (folder.isEmpty()) return;
  // Lets pending layout and paint events finish, so the picture shows the page just chosen.
  QApplication::processEvents();
  widget.grab().save(QDir(folder).filePath(name + u".png"_s));
  // An unset variable reads as 0, so the window is held on the screen only on request.
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

std::unique_ptr<TSoilEditForm> Opened(const QString& name, bool independent) {
  // The tab selection dialog is modal and would stop the test while the file opens. The hook
  // selects all tabs in it and then closes it, if the click has not already done so.
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  // The file is given as a program argument, so the window opens it by itself, unlike the Loaded
  // helper, which takes a document already read.
  auto form = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(u"boring-xml/"_s + name)});
  form->CloseHook = [] {};
  form->FSetting.tabs.core_aquisition_rate_indipended = independent;
  form->resize(1000, 700);
  form->show();
  // The hook is static and would otherwise stay in place for every later form and test in the
  // process.
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  return form;
}

TEST_F(CoreRunSheetTest, DrillingDataPageInKiloPascalIsShownOnTheScreen) {
  auto form = Opened(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s, false);
  const int page = form->SheetPageControls->indexOf(form->DrillingDataTab);
  // If the page were not found, indexOf would give -1, which the cast turns into a huge index. The
  // at call then throws instead of writing outside the states.
  form->FTabStates.at(static_cast<std::size_t>(page)) = true;
  form->DrillingDataTab->setEnabled(true);
  form->DrillingDataSheet->setEnabled(true);
  form->SheetPageControls->setCurrentIndex(page);
  form->PressureUnitComboBox->setCurrentIndex(1);
  form->SourcePressureUnitComboBox->setCurrentIndex(1);
  QApplication::processEvents();
  // Qt reports a widget as visible only if all its parents are shown too, so this also proves that
  // its page is the current one.
  EXPECT_TRUE(form->DrillingDataSheet->isVisible());
  EXPECT_EQ(form->DrillingDataSheet->Cells(Col(dcFeedPressure), 0), u"給圧"_s);
  KeepShot(*form, u"stratedit-drilling-data"_s);
}

TEST_F(CoreRunSheetTest, MaxCoreRQDPageWithBothGridsIsShownOnTheScreen) {
  auto form = Opened(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s, true);
  // The setting took effect after the window's first load: load again under it.
  form->LoadDocumentToSheets(form->FCurrentData);
  const int page = form->SheetPageControls->indexOf(form->MaxCoreRQDTab);
  form->FTabStates.at(static_cast<std::size_t>(page)) = true;
  form->MaxCoreRQDTab->setEnabled(true);
  form->MaxCoreRQDSheet->setEnabled(true);
  form->CoreAquisitionRateSheet->setEnabled(true);
  form->SheetPageControls->setCurrentIndex(page);
  QApplication::processEvents();
  EXPECT_TRUE(form->CoreAquisitionRateSheet->isVisible());
  EXPECT_TRUE(form->MaxCoreRQDSheet->isVisible());
  KeepShot(*form, u"stratedit-max-core-rqd"_s);
}

}  // namespace
