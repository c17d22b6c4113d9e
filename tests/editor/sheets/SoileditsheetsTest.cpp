// The record sheets on the real main window: the frame's steps over the daily drilling, daily
// water level and fault sheets, each sheet's codes, and the samples through load, collect and
// save.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Cellvalidate.h"
#include "Shelldialogs.h"
#include "SheetFormTest.h"
#include "Soileditfrm.h"
#include "Soileditfrm_datedrillinginfosheet.h"
#include "Soileditfrm_datewaterinfosheet.h"
#include "Soileditfrm_faultsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Varenadvstringgridundo.h"
#include "Zrgengo.h"
#include "Zrundoredo.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using soil_edit_sheet::ChoiceTexts;
using soil_edit_sheet::TCodedChoice;

namespace {

// Takes UTF-16 literals so a depth can be written inline; the value is built from text, the way a
// typed cell would give it.
TDepth D(const char16_t* text) { return TDepth(QString::fromUtf16(text)); }

// A document with one item of each sheet holding members no column shows.
TBoringLogData SmallDocument() {
  TBoringLogData doc;
  TDateDrillingInfo drilling;
  // Left unpadded on purpose: a row rebuilt from the grid gives 2021-04-05, so this spelling
  // survives only if the stored item itself comes back.
  drilling.Date = u"2021-4-5"_s;
  drilling.DrilledDepth = D(u"12.5");
  // The grid has one casing column and none for the size. The second and third bottoms and the
  // size 116 are therefore lost as soon as an item is rebuilt from its row.
  for (const char16_t* depth : {u"3", u"6", u"9"}) drilling.CasingBottoms.append({D(depth), 116});
  // Two items fill rows 1 and 2, which leaves row 3 as the spare row the tests count on.
  doc.DataLists.DateDrillingInfos = {drilling, drilling};
  doc.Info.TotalLength = D(u"12.5");  // as the daily depths give it, so the commit keeps it
  TDateWaterInfo water;
  water.Date = u"2021-04-05"_s;
  water.DrillingStateCode = 2;
  water.WaterLevel = D(u"1.2");
  water.WaterLevelTypeCode = 13;
  // Items built from typed rows come out with Draw true, so false shows that the original item was
  // kept.
  water.Draw = false;
  doc.DataLists.DateWaterInfos = {water, water};
  TFaultFractureClass fault;
  fault.UpperDepth = D(u"4");
  fault.Depth = D(u"5");
  // 8 is in none of the class lists: its cell stays empty and a rebuilt row stores -1, so an 8
  // that comes back was not read from the grid.
  fault.CharacterCode = 8;
  fault.Remark = u"r"_s;
  doc.DataLists.FaultFractureClasses = {fault, fault};
  return doc;
}

// One sheet as the frame's cases see it.
struct TSheetCase {
  const char* Name;
  // A pointer to member, because each test builds its own form and applies the pointer to it.
  TAdvStringGrid* TSoilEditForm::*Grid;
  // The store is reached through a free function, not through the form, so the tests ask for it at
  // the moment of the check.
  TBasicTabStoreData& (*Store)();
  // 0 means that the sheet offers no such column. The tests then skip the sheet or fall back to
  // TextCol, so a sheet must have at least one of the two.
  int DepthCol;  // a column checked as a depth, negatives refused
  int TextCol;   // a column accepted as typed
  std::size_t (*Count)(const TBoringLogDataLists&);
  // The document's list equals the small document's, member by member.
  bool (*Untouched)(const TBoringLogDataLists&);
  // The two daily sheets share one tab and so one function, which commits both of them.
  void (TSoilEditForm::*Hide)();
};

// Only the list length is taken from SmallDocument; the values are repeated here as literals, so a
// change to that document has to be made in these three checks too.
bool SameDrilling(const TBoringLogDataLists& lists) {
  const TBoringLogDataLists want = SmallDocument().DataLists;
  if (lists.DateDrillingInfos.size() != want.DateDrillingInfos.size()) return false;
  for (const TDateDrillingInfo& item : lists.DateDrillingInfos) {
    if (item.Date != u"2021-4-5"_s || item.DrilledDepth != D(u"12.5") || item.CasingBottoms.size() != 3) return false;
    if (item.CasingBottoms[2].Depth != D(u"9") || item.CasingBottoms[2].Size != 116) return false;
  }
  return true;
}
bool SameWater(const TBoringLogDataLists& lists) {
  if (lists.DateWaterInfos.size() != 2) return false;
  for (const TDateWaterInfo& item : lists.DateWaterInfos)
    if (item.Draw || item.WaterLevelTypeCode != 13 || item.DrillingStateCode != 2 || item.WaterLevel != D(u"1.2"))
      return false;
  return true;
}
bool SameFault(const TBoringLogDataLists& lists) {
  if (lists.FaultFractureClasses.size() != 2) return false;
  for (const TFaultFractureClass& item : lists.FaultFractureClasses)
    if (item.CharacterCode != 8 || item.Remark != u"r"_s || item.Depth != D(u"5")) return false;
  return true;
}

// Every test that loops over the sheets runs once for each entry. The water level sheet has no
// DepthCol because its level may be negative, for example -99.99; the drilling sheet has no
// TextCol, and its depth column stands in.
const TSheetCase kSheets[] = {
    {"daily drilling", &TSoilEditForm::DateDrillingInfoSheet,
     []() -> TBasicTabStoreData& { return DateDrillingInfoSheetHolder().Store; }, 2, 0,
     [](const TBoringLogDataLists& l) { return l.DateDrillingInfos.size(); }, SameDrilling,
     &TSoilEditForm::InfoDatesTabHide},
    {"daily water level", &TSoilEditForm::DateWaterInfoSheet,
     []() -> TBasicTabStoreData& { return DateWaterInfoSheetHolder().Store; }, 0, 6,
     [](const TBoringLogDataLists& l) { return l.DateWaterInfos.size(); }, SameWater, &TSoilEditForm::InfoDatesTabHide},
    {"fault", &TSoilEditForm::FaultSheet, []() -> TBasicTabStoreData& { return FaultSheetHolder().Store; }, 1, 4,
     [](const TBoringLogDataLists& l) { return l.FaultFractureClasses.size(); }, SameFault,
     &TSoilEditForm::FaultTabHide},
};

// Gives each test a known "today" and a way to count undo steps. The usual path in the tests is to
// load a document into a form, type into a grid, then collect the lists or hide the tab and look
// at the result.
class RecordSheetTest : public TSheetFormTest {
 protected:
  void SetUp() override {
    TSheetFormTest::SetUp();
    // A date typed without a year is completed against this day: 12/20 is expected to become
    // 2023/12/20, as 20 December 2024 would still lie ahead.
    SetCellValidateToday(QDate(2024, 3, 10));
  }
  void TearDown() override {
    // The null date replaces the day set above, so tests that run afterwards do not see
    // 2024-03-10. It goes before the base teardown, the reverse of the setup order.
    SetCellValidateToday(QDate());
    TSheetFormTest::TearDown();
  }

  // The undo history hangs on the grid's Tag. Callers compare the count before and after an
  // action, so steps already there do not matter.
  static int Steps(TAdvStringGrid* grid) {
    return TVarenAdvStringGridUndoSet::FromTag(grid->Tag)->History()->Count();
  }

};

// --- the frame, one table over the three sheets ---

TEST_F(RecordSheetTest, UntouchedSheetsGiveTheirListsBackWhole) {
  auto form = Loaded(SmallDocument());
  // Nothing was typed or marked, so this collect must hand back the loaded items themselves, with
  // the members that have no column.
  const TBoringLogDataLists lists = Collected(*form);
  for (const TSheetCase& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    TAdvStringGrid* grid = (*form).*sheet.Grid;
    EXPECT_EQ(grid->RowCount(), 1 + 2 + 1);  // header, two items, the spare row
    EXPECT_FALSE(RowHasText(grid, 3));
    EXPECT_TRUE(sheet.Untouched(lists));
    EXPECT_FALSE(form->IsDocumentModified());
  }
  // An empty list gives the spare row and collects empty.
  auto empty = Loaded(TBoringLogData());
  for (const TSheetCase& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    EXPECT_EQ(((*empty).*sheet.Grid)->RowCount(), 2);
    // Without the mark the empty list would come back as it was loaded; with it the rows are read,
    // and the spare row must not turn into an item.
    sheet.Store().SetModified(true);
    EXPECT_EQ(sheet.Count(Collected(*empty)), 0u);
  }
}

TEST_F(RecordSheetTest, AnAcceptedValueIsRecordedAndMarksTheSheetEvenWhenUnchanged) {
  for (const TSheetCase& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    auto form = Loaded(SmallDocument());
    TAdvStringGrid* grid = (*form).*sheet.Grid;
    // The depth column is preferred since it also runs the number check; the water level sheet
    // falls back to its remark column.
    const int col = sheet.DepthCol ? sheet.DepthCol : sheet.TextCol;
    const int before = Steps(grid);
    // Types the cell's own text again: accepting the entry is what counts, not whether the text
    // differs.
    EXPECT_TRUE(Type(*form, grid, col, 1, grid->Cells(col, 1)));
    EXPECT_EQ(Steps(grid), before + 1);
    // The entry has to be seen at each level: Modified and GridChanged in the sheet's store, then
    // the window's messenger and the document's own answer. The two store flags differ later, as a
    // commit clears GridChanged but leaves Modified set.
    EXPECT_TRUE(sheet.Store().Modified);
    EXPECT_TRUE(sheet.Store().GridChanged);
    EXPECT_TRUE(form->FModifyMessenger.Changed);
    EXPECT_TRUE(form->IsDocumentModified());
  }
}

TEST_F(RecordSheetTest, ARefusedDepthPutsThePreviousTextBackAndRecordsNothing) {
  for (const TSheetCase& sheet : kSheets) {
    if (!sheet.DepthCol) continue;
    SCOPED_TRACE(sheet.Name);
    auto form = Loaded(SmallDocument());
    TAdvStringGrid* grid = (*form).*sheet.Grid;
    const QString previous = grid->Cells(sheet.DepthCol, 1);
    const int before = Steps(grid);
    // A refusal has to leave no trace: the old text is back, the undo count stands still and
    // neither flag is raised, so a later collect still treats the sheet as untouched.
    EXPECT_FALSE(Type(*form, grid, sheet.DepthCol, 1, u"-1.5"_s));
    EXPECT_EQ(grid->Cells(sheet.DepthCol, 1), previous);
    EXPECT_EQ(Steps(grid), before);
    EXPECT_FALSE(sheet.Store().Modified);
    EXPECT_FALSE(sheet.Store().GridChanged);
  }
}

TEST_F(RecordSheetTest, EmptyRowsAreDroppedAndBlankOnlyRowsKept) {
  for (const TSheetCase& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    auto form = Loaded(TBoringLogData());
    TAdvStringGrid* grid = (*form).*sheet.Grid;
    // The other way round from the tests above: free text first, since any text will do here; the
    // drilling sheet uses its depth column.
    const int col = sheet.TextCol ? sheet.TextCol : sheet.DepthCol;
    // Header plus rows 1 to 4. Row 1 gets "1", rows 2 and 4 stay empty and row 3 gets a single
    // space, so two items are expected: a space counts as content.
    grid->SetRowCount(5);
    ASSERT_TRUE(Type(*form, grid, col, 1, u"1"_s));
    // SetCells writes the cell directly, while Type goes through the editor's acceptance.
    grid->SetCells(col, 3, u" "_s);  // row 2 stays empty; a pasted blank in row 3
    const TBoringLogDataLists lists = Collected(*form);
    EXPECT_EQ(sheet.Count(lists), 2u);
  }
}

TEST_F(RecordSheetTest, HidingTheTabWhileLoadingCommitsNothing) {
  for (const TSheetCase& sheet : kSheets) {
    SCOPED_TRACE(sheet.Name);
    auto form = Loaded(SmallDocument());
    TAdvStringGrid* grid = (*form).*sheet.Grid;
    // Empties the spare row and both item rows, so a commit becomes visible as a list of zero
    // items instead of two.
    ClearLastRow(grid);
    grid->ClearNormalRows(1, 2);
    // Clearing the cells is not relied on to mark the sheet; this call has to raise GridChanged as
    // well, which the check after the first hide depends on.
    sheet.Store().SetModified(true);
    // While FLoading is set, hiding must leave the pending change alone. The same call after it is
    // reset does the commit, so the flag is the only difference between the two.
    form->FLoading = true;
    ((*form).*sheet.Hide)();
    form->FLoading = false;
    EXPECT_TRUE(sheet.Store().GridChanged);
    ((*form).*sheet.Hide)();
    EXPECT_FALSE(sheet.Store().GridChanged);
    // The commit clears only the pending state; the sheet still counts as changed against the
    // loaded document.
    EXPECT_TRUE(sheet.Store().Modified);
    EXPECT_EQ(sheet.Count(Collected(*form)), 0u);
  }
}

TEST_F(RecordSheetTest, SelectingACellShowsItsColumnsHintOnceAndCellsLookAsTheirColumnsSay) {
  auto form = Loaded(SmallDocument());
  TAdvStringGrid* grid = form->FaultSheet;
  bool canSelect = true;
  // The handler is called directly, so no mouse or focus is involved. The first call moves to
  // column 3 of row 1; the second names the same cell and must leave the cleared panel empty.
  grid->OnSelectCell(grid, 3, 1, canSelect);
  EXPECT_EQ(form->StatusPanel0->text(), form->GetFaultHint(3));
  EXPECT_TRUE(form->GetFaultHint(3).startsWith(u"区間の性状を選択してください。\n"_s));
  form->StatusPanel0->clear();
  grid->OnSelectCell(grid, 3, 1, canSelect);  // the same cell: no change, nothing shown
  EXPECT_TRUE(form->StatusPanel0->text().isEmpty());
  EXPECT_TRUE(form->GetFaultHint(5).isEmpty());
  EXPECT_TRUE(form->GetDateWaterInfoHint(0).isEmpty());
  EXPECT_TRUE(form->GetDateWaterInfoHint(3).contains(u"-99.99"_s));

  struct Case {
    TAdvStringGrid* TSoilEditForm::*Grid;
    int Col;
    TEditorType Editor;
    bool Float;
    // Even is the colour checked on row 1 and Odd the one on row 2, so the parity counts item rows
    // from zero rather than grid rows.
    std::uint32_t Even, Odd;
  };
  const Case cases[] = {
      {&TSoilEditForm::DateDrillingInfoSheet, 1, edNormal, false, 0xD0F8F8, 0xF0FFFF},
      {&TSoilEditForm::DateDrillingInfoSheet, 3, edFloat, true, 0xD0E8F0, 0xF8FEFF},
      {&TSoilEditForm::DateWaterInfoSheet, 3, edFloat, true, 0xF0F0B0, 0xF9F9E0},
      {&TSoilEditForm::DateWaterInfoSheet, 5, edComboEdit, false, 0xE8F8F8, 0xF8FFFF},
      {&TSoilEditForm::FaultSheet, 4, edNormal, false, 0xF8F8F8, 0xFEFEFE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ((*form).*c.Grid)->objectName().toStdString() << " " << c.Col);
    TAdvStringGrid* g = (*form).*c.Grid;
    EXPECT_EQ(g->EditorTypeOf(c.Col, 1), c.Editor);
    // Starts as the opposite of the expected answer, so a handler that leaves the flag alone fails
    // the check.
    bool isFloat = !c.Float;
    QString format;
    g->OnGetFloatFormat(g, c.Col, 1, isFloat, format);
    EXPECT_EQ(isFloat, c.Float);
    if (c.Float) {
      EXPECT_EQ(format, u"0.00"_s);
    }
    for (const auto& [row, colour] : {std::pair{1, c.Even}, std::pair{2, c.Odd}}) {
      QBrush brush;
      TGridCellFont font;
      // This handler takes the row before the column, unlike the select and float format handlers
      // above.
      g->OnGetCellColor(g, row, c.Col, brush, font);
      EXPECT_EQ(brush.color(), GridColorToQColor(colour)) << row;
    }
  }
}

// --- the daily sheets ---

TEST_F(RecordSheetTest, DailyDrillingRowsStoreOneCasingBottomAndHyphenatedDates) {
  auto form = Loaded(SmallDocument());
  TAdvStringGrid* grid = form->DateDrillingInfoSheet;
  // The stored 2021-4-5 is shown padded and with slashes, and depths get two decimals; the commit
  // turns the slashes back into hyphens.
  EXPECT_EQ(grid->Cells(1, 1), u"2021/04/05"_s);
  EXPECT_EQ(grid->Cells(2, 1), u"12.50"_s);
  EXPECT_EQ(grid->Cells(3, 1), u"3.00"_s);
  EXPECT_EQ(grid->Cells(3, 0), u"ケーシング\n下端深度"_s);
  // One edit marks the whole sheet, so row 1 is rebuilt from its cells as well, although nothing
  // was typed there.
  ASSERT_TRUE(Type(*form, grid, 3, 2, QString()));  // row 2: no casing typed
  ASSERT_TRUE(Type(*form, grid, 1, 3, u"12/20"_s));  // a date alone on the spare row
  EXPECT_EQ(grid->Cells(1, 3), u"2023/12/20"_s);
  // Header, rows 1 to 4 in use and an empty row 5, so four items are expected.
  grid->SetRowCount(6);
  grid->SetCells(2, 4, u"7"_s);  // a depth without a date
  const auto items = Collected(*form).DateDrillingInfos;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].Date, u"2021-04-05"_s);
  // Of the loaded bottoms 3, 6 and 9 only the first had a cell, so only 3 comes back, and its size
  // 116 is replaced by "no value".
  ASSERT_EQ(items[0].CasingBottoms.size(), 1);
  EXPECT_EQ(items[0].CasingBottoms[0].Depth, D(u"3"));
  EXPECT_EQ(items[0].CasingBottoms[0].Size, kNoValueInt);
  // A row without a casing depth still stores one bottom, holding no value, rather than an empty
  // list.
  ASSERT_EQ(items[1].CasingBottoms.size(), 1);
  EXPECT_EQ(items[1].CasingBottoms[0].Depth.GetValue(), kNoValueInt);
  EXPECT_EQ(items[2].Date, u"2023-12-20"_s);
  EXPECT_EQ(items[2].DrilledDepth.GetValue(), kNoValueInt);
  EXPECT_TRUE(items[3].Date.isEmpty());  // no readable date: empty, not 1899-12-30
}

TEST_F(RecordSheetTest, WaterKindAndStateCodesLoadIntoTwoCells) {
  // The code holds two digits: tens for the kind, units for the state. 13 gives kind 1 and state
  // 3, 90 gives kind 9 alone and 5 gives state 5 alone. In 36 neither digit is on its list, so
  // both cells stay empty.
  struct Case {
    int code;
    const char16_t* kind;
    const char16_t* state;
  };
  const Case cases[] = {{13, u"1 清水位", u"3 被圧"}, {90, u"9 その他", u""}, {5, u"", u"5 自噴"},
                        {0, u"", u""},               {kNoValueInt, u"", u""}, {36, u"", u""}};
  TBoringLogData doc;
  for (const Case& c : cases) {
    TDateWaterInfo item;
    item.WaterLevelTypeCode = c.code;
    doc.DataLists.DateWaterInfos.push_back(item);
  }
  auto form = Loaded(doc);
  // Row 0 is the header, so case i is read from row i + 1.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].code);
    EXPECT_EQ(form->DateWaterInfoSheet->Cells(4, i + 1), QString::fromUtf16(cases[i].kind));
    EXPECT_EQ(form->DateWaterInfoSheet->Cells(5, i + 1), QString::fromUtf16(cases[i].state));
  }
}

TEST_F(RecordSheetTest, WaterPicksStoreTheirCodesAndUnknownTextsTheirWay) {
  struct Case {
    const char16_t* situation;
    const char16_t* kind;
    const char16_t* state;
    int situationCode;
    const char16_t* situationText;
    // Ten times the kind plus the state: kind 1 with state 3 gives 13, kind 2 alone gives 20, and
    // neither gives 0.
    int kindState;
  };
  const Case cases[] = {
      {u"", u"", u"1", -1, u"", 1},                         // state only: "1 水位なし"
      {u"", u"2", u"", -1, u"", 20},                        // kind only: "2 泥水位"
      {u"9", u"", u"", 9, u"", 0},                          // "9 その他(不明含む)", neither kind nor state
      {u"ポンプ停止後", u"1", u"3", 9, u"ポンプ停止後", 13},  // a situation of one's own
      {u"作業中", u"", u"自分の言葉", 2, u"", 0},           // a label without its number; a state matching nothing
  };
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->DateWaterInfoSheet;
  // One row for the header, one for each case and one left spare at the end.
  grid->SetRowCount(1 + static_cast<int>(std::size(cases)) + 1);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    Type(*form, grid, 2, i + 1, QString::fromUtf16(cases[i].situation));
    Type(*form, grid, 4, i + 1, QString::fromUtf16(cases[i].kind));
    Type(*form, grid, 5, i + 1, QString::fromUtf16(cases[i].state));
    // The remark alone keeps a row from being dropped as empty, so items[i] stays in step with
    // cases[i] whatever becomes of the three picks.
    Type(*form, grid, 6, i + 1, u"remark"_s);
  }
  // Accepted here although negative; the columns checked as depths refuse such values.
  ASSERT_TRUE(Type(*form, grid, 3, 1, u"-99.99"_s));
  const auto items = Collected(*form).DateWaterInfos;
  ASSERT_EQ(items.size(), std::size(cases));
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].DrillingStateCode, cases[i].situationCode);
    // Code 9 is stored both for the list's own "9" entry and for a situation outside the list;
    // only the text tells them apart, and it stays empty for the list entry.
    EXPECT_EQ(items[i].DrillingState, QString::fromUtf16(cases[i].situationText));
    EXPECT_EQ(items[i].WaterLevelTypeCode, cases[i].kindState);
    EXPECT_TRUE(items[i].Draw);
  }
  EXPECT_EQ(items[0].WaterLevel, D(u"-99.99"));
  // The situation of one's own comes back into its cell; the unknown state does not.
  TBoringLogData doc;
  doc.DataLists.DateWaterInfos = items;
  auto reloaded = Loaded(doc);
  EXPECT_EQ(reloaded->DateWaterInfoSheet->Cells(2, 4), u"ポンプ停止後"_s);
  // Typed without its number but stored as code 2, so on loading the cell shows the full numbered
  // label.
  EXPECT_EQ(reloaded->DateWaterInfoSheet->Cells(2, 5), u"2 作業中"_s);
  EXPECT_TRUE(reloaded->DateWaterInfoSheet->Cells(5, 5).isEmpty());
}

TEST_F(RecordSheetTest, HidingTheDailyTabCommitsBothSheets) {
  auto form = Loaded(SmallDocument());
  ASSERT_TRUE(Type(*form, form->DateDrillingInfoSheet, 2, 1, u"13"_s));
  ASSERT_TRUE(Type(*form, form->DateWaterInfoSheet, 6, 1, u"x"_s));
  form->InfoDatesTabHide();
  EXPECT_FALSE(DateDrillingInfoSheetHolder().Store.GridChanged);
  EXPECT_FALSE(DateWaterInfoSheetHolder().Store.GridChanged);
  // Read straight from the stores rather than through a collect, so the values are shown to have
  // been put there by hiding the tab.
  EXPECT_EQ(DateDrillingInfoSheetHolder().Store.Items.at(0).DrilledDepth, D(u"13"));
  EXPECT_EQ(DateWaterInfoSheetHolder().Store.Items.at(0).WaterLevelTypeRemark, u"x"_s);
}

// --- the fault sheet ---

TEST_F(RecordSheetTest, FaultClassListsFollowTheFormatVersion) {
  struct Case {
    int version;
    const char16_t* first;
    int count;
    const char16_t* beforeLast;
  };
  const Case cases[] = {{200, u"1 シュードタキライト", 7, u"6 粘土状"},
                        {210, u"1 シュードタキライト化", 7, u"6 粘土状"},
                        {300, u"1 シュードタキライト化", 7, u"6 粘土状"},
                        {400, u"1 シュードタキライト化", 8, u"7 破砕帯"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    auto form = Loaded(TBoringLogData(), c.version);
    // The choices depend on the version the form was loaded with: the first label changes between
    // 200 and 210, and 400 adds class 7, which makes eight entries.
    const QStringList& list = *FaultSheetHolder().Classes;
    ASSERT_EQ(list.size(), c.count);
    EXPECT_EQ(list.front(), QString::fromUtf16(c.first));
    EXPECT_EQ(list.back(), u"9 その他(不明)"_s);
    // The entry before the last one. With eight entries this is index 6, label 7; the last, index
    // 7, is label 9, so an index cannot be turned into a code by adding one.
    EXPECT_EQ(list[c.count - 2], QString::fromUtf16(c.beforeLast));
    // The drop-down of the class cell is that list.
    EXPECT_EQ(form->FaultSheet->ComboIndex(3, 1), -1);
    EXPECT_EQ(form->FaultSheet->ComboItems(), list);
  }
}

TEST_F(RecordSheetTest, FaultClassCodesShowAndStoreByVersion) {
  struct Case {
    int version;
    int code;
    const char16_t* shown;
    int stored;  // after an edit and a commit
  };
  // Code 7 belongs to the list of version 400 only; under 300 it is shown and stored as 9. Codes
  // outside the list, such as 8, show nothing and are stored as -1.
  const Case cases[] = {{300, 7, u"9 その他(不明)", 9}, {400, 7, u"7 破砕帯", 7}, {400, 6, u"6 粘土状", 6},
                        {400, 9, u"9 その他(不明)", 9}, {400, 8, u"", -1},         {400, -1, u"", -1},
                        {400, kNoValueInt, u"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.code);
    TBoringLogData doc;
    TFaultFractureClass item;
    item.CharacterCode = c.code;
    // Keeps the row alive when the class cell is empty; otherwise the rows for 8, -1 and "no
    // value" would be dropped and no item would come back.
    item.Remark = u"r"_s;
    doc.DataLists.FaultFractureClasses = {item};
    auto form = Loaded(doc, c.version);
    EXPECT_EQ(form->FaultSheet->Cells(3, 1), QString::fromUtf16(c.shown));
    // Forces the row to be read again; an untouched sheet would return the loaded code as it was.
    form->SetFaultModified(true);
    const auto items = Collected(*form).FaultFractureClasses;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].CharacterCode, c.stored);
    EXPECT_TRUE(items[0].Character.isEmpty());
  }
}

TEST_F(RecordSheetTest, TypedFaultClassesCompleteOrStayAsFreeText) {
  auto form = Loaded(TBoringLogData(), 400);
  TAdvStringGrid* grid = form->FaultSheet;
  grid->SetRowCount(6);
  ASSERT_TRUE(Type(*form, grid, 3, 1, u"6"_s));
  EXPECT_EQ(grid->Cells(3, 1), u"6 粘土状"_s);
  ASSERT_TRUE(Type(*form, grid, 3, 2, u"断層粘土"_s));
  ASSERT_TRUE(Type(*form, grid, 3, 3, u"9 その他(不明)"_s));
  ASSERT_TRUE(Type(*form, grid, 4, 4, u"only a remark"_s));
  // The refused depth leaves row 4 with its remark only, which is why its item has no upper depth
  // below.
  EXPECT_FALSE(Type(*form, grid, 1, 4, u"-2"_s));
  // The surrounding blanks do not matter to the stored value, which is 5.
  ASSERT_TRUE(Type(*form, grid, 1, 1, u" 5 "_s));  // upper below lower: kept as typed
  ASSERT_TRUE(Type(*form, grid, 2, 1, u"3"_s));
  const auto items = Collected(*form).FaultFractureClasses;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].CharacterCode, 6);
  EXPECT_EQ(items[0].UpperDepth, D(u"5"));
  EXPECT_EQ(items[0].Depth, D(u"3"));
  // Free text and the list's last entry both get code 9. The free text is kept in Character, which
  // stays empty for the list entry, and that is what lets the cell show the typed words again.
  EXPECT_EQ(items[1].CharacterCode, 9);
  EXPECT_EQ(items[1].Character, u"断層粘土"_s);
  EXPECT_EQ(items[2].CharacterCode, 9);
  EXPECT_TRUE(items[2].Character.isEmpty());
  EXPECT_EQ(items[3].CharacterCode, -1);
  EXPECT_EQ(items[3].UpperDepth.GetValue(), kNoValueInt);
  EXPECT_EQ(items[3].Depth.GetValue(), kNoValueInt);
  TBoringLogData doc;
  doc.DataLists.FaultFractureClasses = items;
  EXPECT_EQ(Loaded(doc)->FaultSheet->Cells(3, 2), u"断層粘土"_s);
}

// --- the samples ---

// Every member of the items, compared.
bool Same(const TDateDrillingInfo& a, const TDateDrillingInfo& b) {
  // The lengths are compared first, so the loop below can index both lists with one counter.
  if (a.Date != b.Date || a.DrilledDepth != b.DrilledDepth || a.CasingBottoms.size() != b.CasingBottoms.size())
    return false;
  for (qsizetype i = 0; i < a.CasingBottoms.size(); ++i)
    if (a.CasingBottoms[i].Depth != b.CasingBottoms[i].Depth || a.CasingBottoms[i].Size != b.CasingBottoms[i].Size)
      return false;
  return true;
}
bool Same(const TDateWaterInfo& a, const TDateWaterInfo& b) {
  return a.Date == b.Date && a.DrillingStateCode == b.DrillingStateCode && a.DrillingState == b.DrillingState &&
         a.WaterLevel == b.WaterLevel && a.WaterLevelTypeCode == b.WaterLevelTypeCode &&
         a.WaterLevelTypeRemark == b.WaterLevelTypeRemark && a.Draw == b.Draw;
}
bool Same(const TFaultFractureClass& a, const TFaultFractureClass& b) {
  return a.UpperDepth == b.UpperDepth && a.Depth == b.Depth && a.CharacterCode == b.CharacterCode &&
         a.Character == b.Character && a.Remark == b.Remark;
}
template <class Item>
void ExpectSameList(const std::vector<Item>& got, const std::vector<Item>& want) {
  // The loop indexes both lists by the length of got, so unequal lengths must stop here. ASSERT_EQ
  // leaves only this helper; the calling test goes on to its next list.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(Same(got[i], want[i])) << "item " << i;
}

// What a sheet's round trip through its grid makes of a stored value.
QString DateThroughGrid(const QString& date) {
  QDate d;
  // Any date that can be read comes back padded, 2021-4-5 as 2021-04-05; one that cannot be read
  // becomes empty, as its cell would be.
  return StrToDateWithEra(date, d) ? d.toString(u"yyyy-MM-dd") : QString();
}
// "No value" is answered before going through text, as it stands for an empty cell; other depths
// are rebuilt from the text they show.
TDepth DepthThroughGrid(const TDepth& depth) { return depth.GetValue() == kNoValueInt ? TDepth() : TDepth(depth.GetText()); }
// The position of a text in a list: equal, or equal after the item's number; -1 for none.
int ChoiceOf(const QStringList& list, const QString& text) {
  // Two passes, so an equal text anywhere in the list wins over an earlier entry that matches only
  // after its number.
  for (int i = 0; i < list.size(); ++i)
    if (list[i] == text) return i;
  for (int i = 0; i < list.size(); ++i)
    if (ItemMatchesAfterNumber(list[i], text)) return i;
  return -1;
}

// The three lists of a document after every sheet was marked and committed, worked out from
// the sheets' rules rather than through their grids.
TBoringLogDataLists ThroughTheSheets(const TBoringLogDataLists& lists, int version) {
  // Starts from empty items and copies only what the columns carry; members left alone keep their
  // defaults, as in a row rebuilt from its cells.
  TBoringLogDataLists out;
  for (const TDateDrillingInfo& item : lists.DateDrillingInfos) {
    TDateDrillingInfo d;
    d.Date = DateThroughGrid(item.Date);
    d.DrilledDepth = DepthThroughGrid(item.DrilledDepth);
    // Added even when the item had no casing bottoms, because a drilling row always stores one.
    TCasingBottom casing;
    if (!item.CasingBottoms.isEmpty()) casing.Depth = DepthThroughGrid(item.CasingBottoms.front().Depth);
    d.CasingBottoms = {casing};
    out.DateDrillingInfos.push_back(d);
  }
  const QStringList situations = ChoiceTexts(DrillingSituationChoices());
  for (const TDateWaterInfo& item : lists.DateWaterInfos) {
    TDateWaterInfo w;
    w.Date = DateThroughGrid(item.Date);
    // A stored text wins over the code. If it matches a choice, the code at the same index is
    // taken; ChoiceTexts and the choices must therefore be in the same order.
    if (!item.DrillingState.isEmpty()) {
      const int i = ChoiceOf(situations, item.DrillingState);
      if (i >= 0) w.DrillingStateCode = DrillingSituationChoices()[static_cast<std::size_t>(i)].Code;
      else {
        w.DrillingState = item.DrillingState;
        w.DrillingStateCode = 9;
      }
    } else {
      const int c = item.DrillingStateCode;
      w.DrillingStateCode = (c >= 1 && c <= 4) || c == 9 ? c : -1;
    }
    w.WaterLevel = DepthThroughGrid(item.WaterLevel);
    const int c = item.WaterLevelTypeCode;
    int code = 0;
    if (c != 0 && c != kNoValueInt) {
      // Splits the code into tens and units and checks each on its own, so one unknown digit does
      // not discard the other: 36 gives 3 and 6, both unknown, so 0; 13 stays 13. For -1 the kind
      // is 0 and the state -1, which also ends as 0.
      const int kind = c / 10, state = c - 10 * kind;
      if (kind == 1 || kind == 2 || kind == 9) code += kind * 10;
      if ((state >= 1 && state <= 5) || state == 9) code += state;
    }
    w.WaterLevelTypeCode = code;
    w.WaterLevelTypeRemark = item.WaterLevelTypeRemark;
    out.DateWaterInfos.push_back(w);
  }
  const std::vector<TCodedChoice> classes = FaultClassChoices(version);
  const QStringList texts = ChoiceTexts(classes);
  const int last = static_cast<int>(texts.size()) - 1;
  for (const TFaultFractureClass& item : lists.FaultFractureClasses) {
    TFaultFractureClass f;
    f.UpperDepth = DepthThroughGrid(item.UpperDepth);
    f.Depth = DepthThroughGrid(item.Depth);
    f.Remark = item.Remark;
    if (!item.Character.isEmpty()) {
      // The last entry counts only when the text equals it in full. Its label without the number
      // is found by ChoiceOf too, but is treated as free text and kept in Character with code 9.
      const int exact = static_cast<int>(texts.indexOf(item.Character));
      const int i = ChoiceOf(texts, item.Character);
      if (exact == last) f.CharacterCode = 9;
      else if (i >= 0 && i != last) f.CharacterCode = classes[static_cast<std::size_t>(i)].Code;
      else {
        f.Character = item.Character;
        f.CharacterCode = 9;
      }
    } else {
      // Before version 400 the list has no class 7, so 7 is folded into 9 first; the range check
      // after it can then accept 7 without asking for the version again.
      const int c = item.CharacterCode == 7 && version < 400 ? 9 : item.CharacterCode;
      f.CharacterCode = (c >= 1 && c <= 7) || c == 9 ? c : -1;
    }
    out.FaultFractureClasses.push_back(f);
  }
  return out;
}

TEST_F(RecordSheetTest, EverySampleComesBackWholeUntouchedAndWithOnlyTheSheetsRulesWhenMarked) {
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  // An empty folder would let the loop pass without checking a single sample.
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), read, false));
    auto form = Loaded(read, read.Version.Version);
    // Has to come before the collect through the rows, while the form is still as loaded.
    const TBoringLogDataLists untouched = Collected(*form);
    ExpectSameList(untouched.DateDrillingInfos, read.DataLists.DateDrillingInfos);
    ExpectSameList(untouched.DateWaterInfos, read.DataLists.DateWaterInfos);
    ExpectSameList(untouched.FaultFractureClasses, read.DataLists.FaultFractureClasses);
    const TBoringLogDataLists marked = CollectedThroughTheRows(*form);
    // Worked out from the data read from the file, not from the form, so a mistake in the grids
    // cannot appear on both sides of the comparison.
    const TBoringLogDataLists want = ThroughTheSheets(read.DataLists, read.Version.Version);
    ExpectSameList(marked.DateDrillingInfos, want.DateDrillingInfos);
    // The water level rows pair codes with texts of their own: an untouched row keeps its item.
    ExpectSameList(marked.DateWaterInfos, read.DataLists.DateWaterInfos);
    ExpectSameList(marked.FaultFractureClasses, want.FaultFractureClasses);
  }
}

TEST_F(RecordSheetTest, GridEditsReachBothSavedFormsThroughTheEditorsSave) {
  const QString path = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(path, sample, false));
  // The edits below rely on this sample: water row 2 must exist, and with no faults the first
  // fault row is the spare one.
  ASSERT_EQ(sample.DataLists.DateWaterInfos.size(), 16u);
  ASSERT_TRUE(sample.DataLists.FaultFractureClasses.empty());
  auto form = Loaded(sample, sample.Version.Version);
  // The comparison at the end covers the whole document, so the window's current data is set to
  // the full sample as well.
  form->FCurrentData = sample;
  ASSERT_TRUE(Type(*form, form->DateWaterInfoSheet, 3, 2, u"2.75"_s));
  TAdvStringGrid* fault = form->FaultSheet;
  ASSERT_TRUE(Type(*form, fault, 1, 1, u"3.2"_s));
  ASSERT_TRUE(Type(*form, fault, 2, 1, u"3.45"_s));
  // The bare number is completed from the class list and is expected in the file as code 4.
  ASSERT_TRUE(Type(*form, fault, 3, 1, u"4"_s));
  ASSERT_TRUE(Type(*form, fault, 4, 1, u"コア片状"_s));

  // The sample with just the two edits applied by hand; grid row 2 is index 1, since row 0 is the
  // header. Any other difference after saving makes the texts unequal.
  TBoringLogData expected = sample;
  expected.DataLists.DateWaterInfos[1].WaterLevel = D(u"2.75");
  TFaultFractureClass added;
  added.UpperDepth = D(u"3.2");
  added.Depth = D(u"3.45");
  added.CharacterCode = 4;
  added.Remark = u"コア片状"_s;
  expected.DataLists.FaultFractureClasses = {added};
  QString want;
  // Comparing written text covers whatever the writer puts out, without listing members, and lets
  // both file forms be checked against the same string.
  ASSERT_TRUE(WriteBedText(want, expected, expected.Version));

  QTemporaryDir dir;
  // Both files are saved from the same form in turn, so the second save must still carry the edits
  // after the first one has cleared the modified state.
  for (const QString& file : {u"edited.bdf"_s, u"edited.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(form->SaveDocumentAs(dir.filePath(file)));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
    QString got;
    ASSERT_TRUE(WriteBedText(got, reread, reread.Version));
    EXPECT_EQ(got, want);
    EXPECT_FALSE(form->IsDocumentModified());
  }
}

// --- on the screen ---

// Under scripts/screenshot.sh: the window's picture, held on the screen for the script's shot.
void KeepShot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Without the folder variable nothing is grabbed and there is no wait, so ordinary runs are not
  // slowed down.
  if (folder.isEmpty()) return;
  // Lets pending layout and paint events run before the picture is taken.
  QApplication::processEvents();
  widget.grab().save(QDir(folder).filePath(name + u".png"_s));
  // An unset variable reads as 0, so the picture is then saved without holding the window.
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

// The window opened on a sample as the command line does, the tab question answered "all".
std::unique_ptr<TSoilEditForm> Opened(const QString& name) {
  // Must be set before the window is built with a file name, or the question would wait for a
  // user. The dialog is ended here only if selecting all has left it visible.
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  auto form = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(u"boring-xml/"_s + name)});
  form->CloseHook = [] {};
  form->resize(1000, 700);
  form->show();
  // The hook is static and outlives this function, so it is cleared once the window is up;
  // otherwise dialogs in later tests would be answered by it too.
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  return form;
}

TEST_F(RecordSheetTest, DailyInformationPageIsShownOnTheScreen) {
  auto form = Opened(u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s);
  form->SheetPageControls->setCurrentWidget(form->InfoDatesTab);
  QApplication::processEvents();
  // A widget is visible only when all its parents are, so this also shows that the page was really
  // switched to.
  EXPECT_TRUE(form->DateDrillingInfoSheet->isVisible());
  EXPECT_EQ(form->DateWaterInfoSheet->Cells(4, 0), u"水位種別"_s);
  EXPECT_EQ(form->DateWaterInfoSheet->CellSpanX(4, 0), 1);  // one column more
  KeepShot(*form, u"stratedit-daily-sheets"_s);
}

TEST_F(RecordSheetTest, FaultPageWithItsClassListOpenIsShownOnTheScreen) {
  auto form = Opened(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  // No sample has faults: the page is offered as the tab settings would.
  const int page = form->SheetPageControls->indexOf(form->FaultTab);
  // The state, the tab and the grid are enabled before the page is switched; the assertion after
  // the switch stops the test if the page did not become current.
  form->FTabStates.at(static_cast<std::size_t>(page)) = true;
  form->FaultTab->setEnabled(true);
  form->FaultSheet->setEnabled(true);
  form->SheetPageControls->setCurrentIndex(page);
  ASSERT_EQ(form->SheetPageControls->currentWidget(), form->FaultTab);
  QApplication::processEvents();
  TAdvStringGrid* grid = form->FaultSheet;
  grid->SetRowCount(3);
  // Written directly, without the editor's completion or formatting, so the texts are given in
  // their final form: two decimals and the full numbered label.
  grid->SetCells(1, 1, u"12.40"_s);
  grid->SetCells(2, 1, u"12.85"_s);
  grid->SetCells(3, 1, u"5 砂・礫混じり粘土状"_s);
  grid->SetCells(4, 1, u"鏡肌あり"_s);
  // Row 2 gets a depth only, so its class cell is empty when the list is opened on it.
  grid->SetCells(1, 2, u"14.10"_s);
  grid->setFocus();
  // The cell is selected before edit mode is turned on, because the editor belongs to the current
  // cell and its type follows the column.
  grid->SetColRow(3, 2);
  grid->SetEditMode(true);
  QApplication::processEvents();
  // The cast gives null unless the cell's editor is a combo box, so the assertion below also
  // checks the kind of editor.
  auto* combo = qobject_cast<QComboBox*>(grid->InplaceEditor());
  ASSERT_NE(combo, nullptr);
  // Eight is the length of the version 400 class list, the one with class 7.
  EXPECT_EQ(combo->count(), 8);
  combo->showPopup();
  QApplication::processEvents();
  KeepShot(*form, u"stratedit-fault-sheet"_s);
  // Closes the list before the form that owns it goes out of scope.
  combo->hidePopup();
}

}  // namespace
