// The layer sheet between its working copy and the grid: its own undo with the row memos, the
// fill, the store and the hooks the window calls, on the real main window.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "RockSoilSheetSetupDlg.h"
#include "Rocksoilnameanalysis.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoil_undo.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Depth is given in metres. Fields other than depth and name keep their defaults, so a layer built
// here brings no symbol or class list of its own choosing into a test.
TRockSoil Layer(double depth, const QString& name) {
  TRockSoil layer;
  layer.Depth = TDepth(depth);
  layer.Name = name;
  return layer;
}
TDepthTextObject TextAt(double depth, const QString& text) {
  TDepthTextObject item;
  item.Depth = TDepth(depth);
  item.Text = text;
  return item;
}
// The lower end goes into Depth, the field that the point items also use for their position.
// Note(2, 5, text) therefore runs from 2.00 to 5.00 and sits at 5.00.
TRangeDepthTextObject Note(double upper, double lower, const QString& text) {
  TRangeDepthTextObject note;
  note.UpperDepth = TDepth(upper);
  note.Depth = TDepth(lower);
  note.Text = text;
  return note;
}
TBasicDepthDataObject Mark(double depth) {
  TBasicDepthDataObject mark;
  mark.Depth = TDepth(depth);
  return mark;
}
// Turns marks into plain numbers so that a whole list can be compared at once, order and count
// included. A doubled or misplaced mark then fails the test as surely as a missing one.
std::vector<double> Depths(const std::vector<TBasicDepthDataObject>& marks) {
  std::vector<double> out;
  for (const TBasicDepthDataObject& m : marks) out.push_back(m.Depth.GetDouble());
  return out;
}

// --- the undo on a bare grid: columns 1 "下端深度", 2 "地質名", 3 and 4 others ---

class RockSoilUndoTest : public ::testing::Test {
 protected:
  // Row 0 is the header, so the eight rows give data rows 1 to 7. The map test below relies on
  // this count, as its starting map has exactly the entries 0 to 7.
  void SetUp() override {
    Grid.SetColCount(5);
    Grid.SetRowCount(8);
  }
  // The recorder is null until RecordSheet has been called on Set, so a test must call that first.
  // Dereferencing it earlier would be undefined.
  TRockSoilSheetUndoManager& Rec() { return *Set.RockSoilRecorder(); }
  // The cell is written before the recorder is told, the order the recorder expects: it receives a
  // change that is already in the grid. False means that no step was added to the history.
  bool Type(int col, int row, const QString& text) {
    Grid.SetCells(col, row, text);
    return Rec().RecordCellChange(&Grid, col, row, text);
  }
  // Rows come in list order and are not sorted, so a comparison also checks that the memos stay
  // ordered by row.
  std::vector<int> Rows() const {
    std::vector<int> rows;
    for (const TRockSoilRowMemo& m : Memos) rows.push_back(m.Row);
    return rows;
  }

  // Set is handed pointers to Grid and Memos by RecordSheet. Members are destroyed in reverse
  // order of declaration, so keeping Set last means that both still exist while it is torn down.
  TAdvStringGrid Grid;
  TRockSoilRowMemos Memos;
  TRockSoilSheetUndoSet Set;
};

TEST_F(RockSoilUndoTest, NothingIsRecordedBeforeTheSheetIsRecorded) {
  EXPECT_EQ(Set.RockSoilRecorder(), nullptr);
  TZrUndoRedoHistory history;
  // This manager has a history but was never given a sheet state to compare with. Each entry point
  // has to answer false and leave the history empty, instead of recording a step that could not be
  // undone to anything.
  TRockSoilSheetUndoManager bare(&history);
  // The corners are left, top, right, bottom: columns 0 to 4 of row 1 only. The later tests use
  // the same order, so {0, 1, 4, 2} stands for the two rows 1 and 2.
  const TGridRect rows{0, 1, 4, 1};
  EXPECT_FALSE(bare.RecordCellChange(&Grid, 2, 1, u"砂"_s));
  EXPECT_FALSE(bare.RowsInserted(&Grid, rows));
  EXPECT_FALSE(bare.RowsDeleted(&Grid, rows));
  EXPECT_FALSE(bare.UpdateRowsAfterPaste(&Grid, rows));
  EXPECT_FALSE(bare.RecordRowMemoChange(&Grid));
  EXPECT_FALSE(bare.RecordChange(&Grid));
  EXPECT_EQ(history.Count(), 0);
  // A state of another kind is refused.
  EXPECT_THROW(bare.MakeStep(std::make_shared<TVarenAdvStringGridUndoObject>()), EZrUndoStateKind);
}

TEST_F(RockSoilUndoTest, NamesAddAndRemoveMemosAndUndoBringsTheirListsBack) {
  // Set before RecordSheet, so the depth belongs to the starting state and is no step. The memo
  // made for the name below must fetch it from the grid, as the recorder is never told of it.
  Grid.SetCells(1, 2, u"3.00"_s);
  Set.RecordSheet(&Grid, &Memos, 400, 8);
  ASSERT_TRUE(Type(2, 2, u"砂岩"_s));
  ASSERT_EQ(Memos.size(), 1u);
  EXPECT_EQ(Memos[0].Row, 2);
  EXPECT_EQ(Memos[0].DepthText, u"3.00"_s);
  EXPECT_EQ(Memos[0].NameText, u"砂岩"_s);
  EXPECT_FALSE(Type(2, 2, u"砂岩"_s));  // the same text: no step
  EXPECT_EQ(Set.History()->Count(), 1);
  // The rock-form entry's lists, recorded as a step of their own.
  TRockClassList lists;
  lists.Kind = 3;
  // The lists are emptied first so that the marked one is certain to be at index 0, where the
  // checks look. Kind 3 serves as a marker that shows whether these very lists came back.
  Memos[0].RockSoil.ClearRockClassLists();
  Memos[0].RockSoil.AddRockClassList(lists);
  // Only the memo changed here, not a cell, so no cell change would catch it. With this step the
  // history reads: name typed, lists changed, name cleared. Undoing the last one must land on the
  // state with the lists, not on the freshly analysed name.
  ASSERT_TRUE(Rec().RecordRowMemoChange(&Grid));
  ASSERT_TRUE(Type(2, 2, QString()));
  EXPECT_TRUE(Memos.empty());
  ASSERT_TRUE(Set.History()->Undo());
  ASSERT_EQ(Memos.size(), 1u);
  EXPECT_EQ(Grid.Cells(2, 2), u"砂岩"_s);
  ASSERT_NE(Memos[0].RockSoil.GetRockClassList(0), nullptr);
  EXPECT_EQ(Memos[0].RockSoil.GetRockClassList(0)->Kind, 3);

  // Depths: a row without a name changes no memo, a named row only its depth text.
  ASSERT_TRUE(Type(1, 4, u"5.00"_s));
  // Row 4 received a depth but has no name, so the only memo is still the one of row 2.
  ASSERT_EQ(Memos.size(), 1u);
  ASSERT_TRUE(Type(1, 2, u"4.00"_s));
  EXPECT_EQ(Memos[0].DepthText, u"4.00"_s);
  EXPECT_EQ(Memos[0].NameText, u"砂岩"_s);
  EXPECT_EQ(Memos[0].RockSoil.GetRockClassList(0)->Kind, 3);
}

TEST_F(RockSoilUndoTest, InsertedAndDeletedRowsMoveTheMemos) {
  Grid.SetCells(2, 1, u"砂"_s);
  Grid.SetCells(2, 3, u"礫"_s);
  // The memos are filled in by hand to match the two names already in the grid, because those were
  // set without the recorder. Their row numbers, 1 and 3, are what the following steps must move.
  Memos = {{1, QString(), u"砂"_s, TRockSoil()}, {3, QString(), u"礫"_s, TRockSoil()}};
  Set.RecordSheet(&Grid, &Memos, 400, 8);
  Grid.insertRow(1);
  Grid.insertRow(1);
  // The grid is changed first and the recorder is then told which rows are new. Two rows above row
  // 1 push the memos down by two, from 1 and 3 to 3 and 5.
  ASSERT_TRUE(Rec().RowsInserted(&Grid, TGridRect{0, 1, 4, 2}));
  EXPECT_EQ(Rows(), (std::vector<int>{3, 5}));
  ASSERT_TRUE(Set.History()->Undo());
  EXPECT_EQ(Rows(), (std::vector<int>{1, 3}));
  EXPECT_EQ(Grid.Cells(2, 3), u"礫"_s);
  Grid.removeRow(1);
  // The rectangle names the row as it was numbered before the removal. The memo of row 1 goes with
  // its row, and the one of row 3 moves up to row 2 with its name intact.
  ASSERT_TRUE(Rec().RowsDeleted(&Grid, TGridRect{0, 1, 4, 1}));
  ASSERT_EQ(Memos.size(), 1u);
  EXPECT_EQ(Memos[0].Row, 2);
  EXPECT_EQ(Memos[0].NameText, u"礫"_s);
}

// The map of grid rows to filled rows: inserted rows show none, deleted rows take their
// entries along, the one row left by deleting every row shows none, rows added at the end by a
// whole-grid change show none, and undo and redo bring the map back with the cells.
TEST_F(RockSoilUndoTest, TheFilledRowMapFollowsRowsAndComesBackWithUndo) {
  // The index is the present grid row and the value the row it had at the fill, with -1 for a row
  // that has come since. Entry 0 is the header and stays in place throughout.
  TRockSoilFilledRows filled{0, 1, 2, 3, 4, 5, 6, 7};
  Set.RecordSheet(&Grid, &Memos, 400, 8, &filled);
  Grid.insertRow(2);
  ASSERT_TRUE(Rec().RowsInserted(&Grid, TGridRect{0, 2, 4, 2}));
  EXPECT_EQ(filled, (TRockSoilFilledRows{0, 1, -1, 2, 3, 4, 5, 6, 7}));
  Grid.removeRow(4);
  // The same index is removed twice because the row below moves up after the first removal.
  // Together they take old grid rows 4 and 5, the rectangle given next, and with them the entries
  // 3 and 4.
  Grid.removeRow(4);
  ASSERT_TRUE(Rec().RowsDeleted(&Grid, TGridRect{0, 4, 4, 5}));
  EXPECT_EQ(filled, (TRockSoilFilledRows{0, 1, -1, 2, 5, 6, 7}));
  Grid.SetRowCount(9);  // a paste that grew the grid
  // The selection covers the two added rows 7 and 8 in column 3 only. The map must grow from seven
  // to nine entries all the same, since it follows the row count and not the selected columns.
  Grid.SetSelection({3, 7, 3, 8});
  ASSERT_TRUE(Rec().RecordChange(&Grid));
  EXPECT_EQ(filled, (TRockSoilFilledRows{0, 1, -1, 2, 5, 6, 7, -1, -1}));
  ASSERT_TRUE(Set.History()->Undo());
  EXPECT_EQ(filled, (TRockSoilFilledRows{0, 1, -1, 2, 5, 6, 7}));
  // The first undo took back the paste. These two take back the deletion and then the insertion,
  // so the map is again what the fill left. The redo that follows brings back the insertion alone.
  ASSERT_TRUE(Set.History()->Undo());
  ASSERT_TRUE(Set.History()->Undo());
  EXPECT_EQ(filled, (TRockSoilFilledRows{0, 1, 2, 3, 4, 5, 6, 7}));
  ASSERT_TRUE(Set.History()->Redo());
  EXPECT_EQ(filled, (TRockSoilFilledRows{0, 1, -1, 2, 3, 4, 5, 6, 7}));
  // Every data row deleted: the grid keeps one cleared row, added since the fill.
  Grid.SetRowCount(2);
  // The rectangle spans data rows 1 to 8 of the nine-row grid although only row 1 is left by now.
  // The remaining row must not inherit the entry of the old row 1, so it shows -1.
  ASSERT_TRUE(Rec().RowsDeleted(&Grid, TGridRect{0, 1, 4, 8}));
  EXPECT_EQ(filled, (TRockSoilFilledRows{0, -1}));
}

TEST_F(RockSoilUndoTest, SelectionsDecideWhatAWholeGridChangeDoesToTheMemos) {
  Grid.SetCells(1, 1, u"2.00"_s);
  Grid.SetCells(2, 1, u"砂"_s);
  Memos = {{1, u"2.00"_s, u"砂"_s, TRockSoil()}};
  // A marker that is not visible in any cell. It survives when a memo is merely updated and would
  // be lost if the memo were built anew from the name, which tells the two cases apart.
  Memos[0].RockSoil.Symbol = u"kept"_s;
  Set.RecordSheet(&Grid, &Memos, 400, 8);
  // A cut right of column 2 saves the cells only.
  Grid.SetSelection(TGridRect{3, 1, 4, 1});
  Grid.SetCells(3, 1, QString());
  // The name is changed outside the selection on purpose. The memo keeps the old name after this
  // step, which shows that the selected columns, not a comparison of the cells, decide whether
  // memos are touched.
  Grid.SetCells(2, 1, u"礫"_s);
  ASSERT_TRUE(Rec().RecordChange(&Grid));
  ASSERT_EQ(Memos.size(), 1u);
  EXPECT_EQ(Memos[0].NameText, u"砂"_s);
  // Within columns 0 and 1 only the depth texts follow the grid.
  Grid.SetSelection(TGridRect{1, 1, 1, 1});
  Grid.SetCells(1, 1, u"2.50"_s);
  ASSERT_TRUE(Rec().RecordChange(&Grid));
  EXPECT_EQ(Memos[0].DepthText, u"2.50"_s);
  EXPECT_EQ(Memos[0].RockSoil.Symbol, u"kept"_s);
  // Reaching column 2 rebuilds the block from the grid.
  Grid.SetSelection(TGridRect{1, 1, 2, 2});
  Grid.SetCells(2, 2, u"粘土"_s);
  ASSERT_TRUE(Rec().RecordChange(&Grid));
  // Row 1 now takes up the name that was changed two steps earlier without reaching its memo, and
  // row 2 gains a memo for the name just set.
  ASSERT_EQ(Memos.size(), 2u);
  EXPECT_EQ(Memos[0].NameText, u"礫"_s);
  EXPECT_EQ(Memos[1].Row, 2);
}

TEST_F(RockSoilUndoTest, TenStepsAreKept) {
  Set.RecordSheet(&Grid, &Memos, 400, 8);
  // Eleven different texts, "0" to "10", make eleven steps, one more than is kept. The oldest step
  // is dropped, so ten undos lead back to "0" and the empty cell before it can no longer be
  // reached.
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(Type(3, 1, QString::number(i)));
  int undone = 0;
  while (Set.History()->Undo()) ++undone;
  EXPECT_EQ(undone, 10);
  EXPECT_EQ(Grid.Cells(3, 1), u"0"_s);
}

TEST(RockSoilNameAnalysis, OldVersionsBringTheDivisionUpForTheLogType) {
  for (int version : {210, 300, 400}) {
    SCOPED_TRACE(version);
    const TRockSoil analysed = AnalyseRockSoilRowName(u"砂岩"_s, version, 1);
    TRockSoil expected;
    SetRockSoilName(u"砂岩"_s, expected);
    // The expected value is built from the same two calls, with the classification update applied
    // at version 210 only. The log type, the 1 in both calls, matters for that update.
    if (version <= 210) expected.UpdateClassification(1);
    EXPECT_EQ(analysed.Name, u"砂岩"_s);
    EXPECT_EQ(analysed.Division.Code[0].GetValue(), expected.Division.Code[0].GetValue());
    EXPECT_EQ(analysed.Division.Name[0], expected.Division.Name[0]);
  }
  // Makes sure that the update really alters the code for this name. If both versions gave the
  // same code, the loop above would pass even with the version ignored.
  EXPECT_NE(AnalyseRockSoilRowName(u"砂岩"_s, 210, 1).Division.Code[0].GetValue(),
            AnalyseRockSoilRowName(u"砂岩"_s, 300, 1).Division.Code[0].GetValue());
}

// --- on the real main window ---

class RockSoilSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The temporary home has to be in place before the settings and the window are built, so that
    // whatever they look up in the program folder is found there and not in a real installation.
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FObjects = std::make_unique<TRockSoilSheetObjects>();
    FForm = std::make_unique<TSoilEditForm>();
    FForm->FSetting.target_version = 400;
    FForm->FSetting.log_type = 8;
    TSoilEditColumns c = AllColumns();
    // With forced columns off, a column that a test hides stays hidden even if its list holds
    // data. The tests on hidden lists depend on this and switch it on where they need it.
    c.force_show_inputed_column = false;
    c.auto_line_edge = true;
    FForm->FSetting.soil_edit_columns = c;
    // Drops the warnings raised while the window was being built, so that a test which counts
    // warnings sees only those of its own store.
    ClearErrors();
  }
  void TearDown() override {
    // The hook is static and would outlive the test, so it is cleared first. The window, the sheet
    // objects and the settings then go in the reverse of their creation, before the program folder
    // is reset.
    TRockFormSheetSeetupDialog::ModalHook = nullptr;
    FForm.reset();
    FObjects.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  static TSoilEditColumns AllColumns() {
    TSoilEditColumns c;
    // Switches on the data columns only. The options stored in the same structure, such as forced
    // columns or the underline option, keep their defaults and are set by the tests that care.
    for (bool* flag : {&c.depth, &c.rock_name, &c.enh_depth, &c.eng_class, &c.color, &c.weather, &c.altaration,
                       &c.crush, &c.hard_sediment, &c.core_shape, &c.crack_state, &c.dencity, &c.consistency,
                       &c.rock_class, &c.observed_article, &c.observed_upper_depth, &c.observed_lower_depth,
                       &c.observed_line})
      *flag = true;
    return c;
  }
  TSoilEditForm& F() { return *FForm; }
  soil_edit_form_rock_soil_sheet::TRockSoilData& Data() { return FObjects->RockSoilData; }
  TBoringLogDataLists& Lists() { return Data().DocumentLists; }
  TAdvStringGrid* Grid() { return FForm->RockSoilEditSheet; }
  // Maps a column kind to its present position, or -1 if it is hidden. Positions shift whenever
  // columns are switched on or off, so the result must not be kept across a load or a column
  // set-up.
  int Col(int kind) const {
    const std::vector<int>& kinds = FForm->RockSoilColumnKinds;
    const auto found = std::find(kinds.begin(), kinds.end(), kind);
    return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
  }
  QString Cell(int kind, int row) { return Grid()->Cells(Col(kind), row); }
  void Put(int row, std::initializer_list<std::pair<int, QString>> cells) {
    // Grows the grid so that an empty row stays below the one written: Put(4, ...) needs six rows,
    // header included. It never shrinks the grid, and cells not listed keep their text.
    if (Grid()->RowCount() <= row + 1) Grid()->SetRowCount(row + 2);
    for (const auto& [kind, text] : cells) Grid()->SetCells(Col(kind), row, text);
  }
  // An empty sheet with the current columns.
  void Empty() { F().LoadRockSoilSheet(TBoringLogDataLists()); }
  // The cells these tests set stand for typed ones: the grid is read back as after an edit.
  void Store() {
    Data().GridChanged = true;
    F().StoreRockSoilSheet();
  }
  TBoringLogDataLists Save(bool* changed = nullptr) {
    Data().GridChanged = true;
    // The target starts empty, so whatever a test finds in the result was written by the sheet.
    // Only the sample test below passes a filled target, to see what is left alone.
    TBoringLogDataLists out;
    bool flag = false;
    F().SaveRockSoilSheet(out, flag);
    if (changed) *changed = flag;
    return out;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TRockSoilSheetObjects> FObjects;
  std::unique_ptr<TSoilEditForm> FForm;
  // Questions are recorded instead of shown and are answered No unless a test queues another
  // answer. Count() therefore also tells that a step asked or warned of nothing.
  TZrMessageRecorder Messages{ZrMsgNo};
};

// --- the fill ---

TEST_F(RockSoilSheetTest, FillShowsLayersTheCatchAllLineAndOneEmptyRow) {
  // A fill of empty lists still leaves the header and one empty row to type into, hence two rows.
  // With two layers it is header, two lines and the empty row, hence four.
  EXPECT_TRUE(F().FillRockSoilSheet());
  EXPECT_EQ(Grid()->RowCount(), 2);
  EXPECT_TRUE(FObjects->RowMemoList.empty());

  TBoringLogDataLists lists;
  lists.RockSoils = {Layer(2, u"砂"_s), Layer(5, u"粘土"_s)};
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  EXPECT_EQ(Grid()->RowCount(), 4);
  EXPECT_EQ(Cell(1, 1), u"2.00"_s);
  EXPECT_EQ(Cell(2, 2), u"粘土"_s);
  ASSERT_EQ(FObjects->RowMemoList.size(), 2u);
  EXPECT_EQ(FObjects->RowMemoList[1].Row, 2);
  EXPECT_EQ(FObjects->RowMemoList[1].DepthText, u"5.00"_s);

  // A colour below the deepest layer keeps the catch-all line.
  lists.ColorTones = {TextAt(7, u"褐色"_s)};
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  // Rows 1 and 2 hold the layers, so the line for the colour at 7.00 is row 3. It shows that depth
  // in the second depth column, as no layer ends there.
  const int last = 3;
  EXPECT_EQ(Cell(1, last), QString());
  EXPECT_EQ(Cell(2, last), QString());
  EXPECT_EQ(Cell(5, last), u"褐色"_s);
  EXPECT_EQ(Cell(3, last), u"7.00"_s);
  // The catch-all line gets a memo too, with both texts empty. A memo thus does not imply a named
  // row.
  ASSERT_EQ(FObjects->RowMemoList.size(), 3u);
  EXPECT_EQ(FObjects->RowMemoList[2].Row, last);
  EXPECT_TRUE(FObjects->RowMemoList[2].DepthText.isEmpty());
  EXPECT_TRUE(FObjects->RowMemoList[2].NameText.isEmpty());
  EXPECT_EQ(Grid()->RowCount(), last + 2);
  EXPECT_TRUE(Grid()->Cells(Col(5), last + 1).isEmpty());
}

TEST_F(RockSoilSheetTest, ArticleCellsAndTheUnderlineTable) {
  // With the option on, only exceptions are written out: an article ending at the layer bottom
  // 5.00 is taken as underlined, one ending at 3.00 as not. With it off, the cell states the
  // underline in each case. The bottom cell stays empty when the article ends with its layer, so 5
  // shows nothing and 3 shows "3.00".
  struct Case {
    double Lower;
    bool Marked;
    bool Auto;
    QString Bottom;
    QString Underline;
  } cases[] = {
      {5, true, true, {}, {}},           {5, true, false, {}, u"有り"_s},       {5, false, true, {}, u"無し"_s},
      {5, false, false, {}, u"無し"_s}, {3, false, true, u"3.00"_s, {}},      {3, false, false, u"3.00"_s, u"無し"_s},
      {3, true, true, u"3.00"_s, u"有り"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Lower << c.Marked << c.Auto);
    // Set before the load because the load takes the option from the settings. The save in the
    // same pass must then read the cells with the same meaning.
    F().FSetting.soil_edit_columns.auto_line_edge = c.Auto;
    TBoringLogDataLists lists;
    lists.RockSoils = {Layer(2, u"砂"_s), Layer(5, u"粘土"_s)};
    lists.ObservationNotes = {Note(2, c.Lower, u"所見"_s)};
    if (c.Marked) lists.ObservationLines = {Mark(c.Lower)};
    ASSERT_TRUE(F().LoadRockSoilSheet(lists));
    EXPECT_EQ(Cell(15, 2), u"所見"_s);
    EXPECT_EQ(Cell(16, 2), QString());
    EXPECT_EQ(Cell(17, 2), c.Bottom);
    EXPECT_EQ(Cell(18, 2), c.Underline);
    // The store reads the same underline back.
    const TBoringLogDataLists saved = Save();
    // Only the article's lower end is looked at. With the option on, other layer bottoms, such as
    // the one at 2.00, may carry marks of their own that say nothing about this case.
    const bool markAtLower = std::any_of(saved.ObservationLines.begin(), saved.ObservationLines.end(),
                                         [&c](const TBasicDepthDataObject& m) { return m.Depth == TDepth(c.Lower); });
    EXPECT_EQ(markAtLower, c.Marked);
  }
  // Two lines in one cell, and a row high enough for them.
  TBoringLogDataLists lists;
  lists.RockSoils = {Layer(5, u"砂"_s)};
  // In the lists a line break is the two characters backslash and n, not a control character. The
  // cell shows it as CR LF, and the store turns it back.
  lists.ObservationNotes = {Note(0, 5, u"一行目\\n二行目"_s)};
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  EXPECT_EQ(Cell(15, 1), u"一行目\r\n二行目"_s);
  EXPECT_GT(Grid()->rowHeight(1), Grid()->rowHeight(2));
}

TEST_F(RockSoilSheetTest, WithoutTheSecondDepthColumnSubLinesTakeLinesOfTheirOwn) {
  TSoilEditColumns c = AllColumns();
  c.enh_depth = false;
  // The columns are applied directly and the working copy is then filled. A load would take the
  // columns from FSetting, where the second depth column is still on.
  F().SetRockSoilColumns(c);
  Lists().RockSoils = {Layer(5, u"砂"_s)};
  Lists().ColorTones = {TextAt(3, u"灰色"_s), TextAt(5, u"褐色"_s)};
  FObjects->RowMemoList.clear();
  ASSERT_TRUE(F().FillRockSoilSheet());
  // Header, layer line, one line for each of the two colours, and the empty row. The colour at
  // 5.00 does not join the layer line although the depths are equal.
  EXPECT_EQ(Grid()->RowCount(), 5);
  EXPECT_EQ(Cell(1, 1), u"5.00"_s);
  EXPECT_EQ(Cell(5, 1), QString());
  EXPECT_EQ(Cell(1, 2), u"3.00"_s);
  EXPECT_EQ(Cell(5, 2), u"灰色"_s);
  EXPECT_EQ(Cell(1, 3), u"5.00"_s);
  EXPECT_EQ(Cell(5, 3), u"褐色"_s);
  EXPECT_TRUE(Cell(1, 4).isEmpty());
}

TEST_F(RockSoilSheetTest, AFailedFillKeepsTheListsUntilTheNextFill) {
  TBoringLogDataLists lists;
  lists.RockSoils = {Layer(5, u"砂"_s)};
  // The second colour lies beyond the 20000 m limit named in the message, so the fill gives up and
  // leaves a nearly empty grid of two rows.
  lists.ColorTones = {TextAt(3, u"灰色"_s), TextAt(20001, u"褐色"_s)};
  lists.ObservationNotes = {Note(0, 5, u"所見"_s)};
  EXPECT_TRUE(F().LoadRockSoilSheet(lists));
  EXPECT_EQ(Grid()->RowCount(), 2);
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_TRUE(Messages.Texts().first().contains(u"20000m"_s));
  // The grid is marked as changed here, yet it must not be read back: it holds none of the data,
  // and reading it would empty the lists. The saved result has to match the input, including the
  // colour that stopped the fill, without a second message.
  Store();
  const TBoringLogDataLists saved = Save();
  ASSERT_EQ(saved.RockSoils.size(), 1u);
  EXPECT_EQ(saved.RockSoils[0].Name, u"砂"_s);
  EXPECT_EQ(saved.ColorTones.size(), 2u);
  EXPECT_EQ(saved.ObservationNotes.size(), 1u);
  EXPECT_EQ(Messages.Count(), 1);
  // A fill that succeeds takes the grid back.
  lists.ColorTones.pop_back();
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  EXPECT_FALSE(Data().GridUnfilled);
  Grid()->SetCells(2, 1, u"礫"_s);
  EXPECT_EQ(Save().RockSoils[0].Name, u"礫"_s);
}

// --- the store ---

TEST_F(RockSoilSheetTest, StoreBuildsLayersFromNamedLinesAndTheLinesAboveThem) {
  Empty();
  // This line has a second depth and a colour but stands above the first layer. It yields a
  // leading layer with neither name nor depth, while the colour itself is stored at 1.00.
  Put(1, {{3, u"1.00"_s}, {5, u"赤"_s}});
  Put(2, {{1, u"2.00"_s}, {2, u"砂"_s}});
  Put(3, {{1, u"4.00"_s}, {2, u"  "_s}});
  Store();
  const TBoringLogDataLists& l = Lists();
  ASSERT_EQ(l.RockSoils.size(), 3u);
  EXPECT_TRUE(l.RockSoils[0].Name.isEmpty());
  EXPECT_TRUE(l.RockSoils[0].Depth.IsNoValue());
  EXPECT_EQ(l.RockSoils[1].Name, u"砂"_s);
  EXPECT_EQ(l.RockSoils[1].Depth, TDepth(2.0));
  // A row with a layer depth and a blank-only name starts a layer without a name, at its
  // depth, and gets no memo.
  EXPECT_TRUE(l.RockSoils[2].Name.isEmpty());
  EXPECT_EQ(l.RockSoils[2].Depth, TDepth(4.0));
  ASSERT_EQ(FObjects->RowMemoList.size(), 1u);
  EXPECT_EQ(FObjects->RowMemoList[0].Row, 2);
  ASSERT_EQ(l.ColorTones.size(), 1u);
  EXPECT_EQ(l.ColorTones[0].Depth, TDepth(1.0));
  EXPECT_FALSE(F().RockSoilRowsWithoutDepth);
  // A code without any depth is not stored and raises the flag; an article line alone does not.
  Put(4, {{6, u"-"_s}});
  Store();
  EXPECT_TRUE(F().RockSoilRowsWithoutDepth);
  EXPECT_TRUE(Lists().WeatheringClasses.empty());
  // Put leaves unlisted cells alone, so the code has to be cleared by hand before the article is
  // tried alone in the same row.
  Grid()->SetCells(Col(6), 4, QString());
  Put(4, {{15, u"所見"_s}});
  Store();
  EXPECT_FALSE(F().RockSoilRowsWithoutDepth);
  EXPECT_TRUE(F().RockSoilRowsLeftOut() == F().RockSoilRowsWithoutDepth);
}

TEST_F(RockSoilSheetTest, RenamedAndMovedLayersAndTheirHiddenLists) {
  TBoringLogDataLists lists;
  lists.RockSoils = {Layer(2, u"砂"_s), Layer(5, u"礫"_s)};
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  ASSERT_EQ(FObjects->RowMemoList.size(), 2u);
  for (TRockSoilRowMemo& memo : FObjects->RowMemoList) {
    TRockClassList marked;
    marked.Kind = 3;
    // Class lists are not shown in the grid, so a layer can carry Kind 3 after a store only if it
    // was taken from its memo. A fresh analysis would not give it.
    memo.RockSoil.ClearRockClassLists();
    memo.RockSoil.AddRockClassList(marked);
  }
  const auto kindOf = [](const TRockSoil& l) { return l.GetRockClassList(0) ? l.GetRockClassList(0)->Kind : -1; };
  Store();
  EXPECT_EQ(kindOf(Lists().RockSoils[0]), 3);
  // A row put in between without telling the memos: the moved layer finds its memo by name.
  Grid()->insertRow(2);
  Store();
  // The empty inserted row makes no layer. The second layer now stands in row 3 while its memo
  // still says 2; the store corrects the memo's row as it finds it by name.
  ASSERT_EQ(Lists().RockSoils.size(), 2u);
  EXPECT_EQ(kindOf(Lists().RockSoils[1]), 3);
  EXPECT_EQ(FObjects->RowMemoList[1].Row, 3);
  // A renamed layer is analysed afresh.
  Grid()->SetCells(2, 1, u"粘土"_s);
  Store();
  EXPECT_EQ(Lists().RockSoils[0].Name, u"粘土"_s);
  EXPECT_NE(kindOf(Lists().RockSoils[0]), 3);
  EXPECT_EQ(kindOf(Lists().RockSoils[1]), 3);
}

TEST_F(RockSoilSheetTest, MissingTablesWarnOnceAndFreeDensityTextsGetTheirCode) {
  Empty();
  Data().WeatherTable.clear();
  // "I" and "II" can only be read through the table and are dropped without it, with one warning
  // for both. "-" needs no table and is stored as -1, which leaves exactly one item.
  Put(1, {{1, u"2.00"_s}, {2, u"砂"_s}, {6, u"I"_s}});
  Put(2, {{3, u"3.00"_s}, {6, u"II"_s}});
  Put(3, {{3, u"4.00"_s}, {6, u"-"_s}});
  Store();
  // Once for the missing table (the temporary home has no rock-form file either, which is
  // warned of on its own).
  int missingTable = 0;
  for (int i = 0; i < GetWarningCount(); ++i) missingTable += GetWarning(i).Message == u"風化区分判定表が設定されていません"_s;
  EXPECT_EQ(missingTable, 1);
  ASSERT_EQ(Lists().WeatheringClasses.size(), 1u);
  EXPECT_EQ(Lists().WeatheringClasses[0].Value, -1);

  // A text that matches a known state is stored as its code alone: 20 at version 400, 2 at version
  // 300. A free text gets 90 or 9 instead and is kept as typed, since the code by itself would
  // lose it.
  struct Case {
    int Version;
    QString Text;
    int Code;
    QString Kept;
  } cases[] = {{400, u"ゆるい砂"_s, 90, u"ゆるい砂"_s}, {300, u"ゆるい砂"_s, 9, u"ゆるい砂"_s}, {400, u"緩い"_s, 20, {}}, {300, u"緩い"_s, 2, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    F().FSetting.target_version = c.Version;
    Empty();
    Put(1, {{1, u"2.00"_s}, {2, u"砂"_s}, {12, c.Text}});
    Store();
    ASSERT_EQ(Lists().DensityConsistencies.size(), 1u);
    EXPECT_EQ(Lists().DensityConsistencies[0].DensityCode.GetValue(), c.Code);
    EXPECT_EQ(Lists().DensityConsistencies[0].DensityState, c.Kept);
  }
}

TEST_F(RockSoilSheetTest, ArticlesOverSeveralLinesAndBottomMarks) {
  Empty();
  // Three rows without a new layer name form one article. The upper depth comes from its first
  // row, the lower depth and underline from its last, and the texts are joined with the stored
  // form of a line break.
  Put(1, {{1, u"5.00"_s}, {2, u"砂"_s}, {15, u"一"_s}, {16, u"1.00"_s}});
  Put(2, {{15, u"二"_s}});
  Put(3, {{15, u"三"_s}, {17, u"3.00"_s}, {18, u"有り"_s}});
  Put(4, {{1, u"8.00"_s}, {2, u"礫"_s}});
  Store();
  ASSERT_EQ(Lists().ObservationNotes.size(), 1u);
  EXPECT_EQ(Lists().ObservationNotes[0].UpperDepth, TDepth(1.0));
  EXPECT_EQ(Lists().ObservationNotes[0].Depth, TDepth(3.0));
  EXPECT_EQ(Lists().ObservationNotes[0].Text, u"一\\n二\\n三"_s);
  // Marks at the article's "有り" end and at both layer bottoms (the box is checked).
  EXPECT_EQ(Depths(Lists().ObservationLines), (std::vector<double>{3, 5, 8}));

  // The article has no lower depth, so it ends at its layer's bottom, 5.00. An empty underline
  // cell follows the check box, while an explicit "無し" or "有り" overrides it in either direction.
  struct Case {
    bool Auto;
    QString Underline;
    std::vector<double> Marks;
  } cases[] = {{true, {}, {5}}, {false, {}, {}}, {true, u"無し"_s, {}}, {false, u"有り"_s, {5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Underline.toStdString() + (c.Auto ? " auto" : ""));
    Empty();
    // Set after the refill, so that nothing the load does to the box can count. The store goes by
    // the box as it stands on the form.
    F().AutoLineEdgeCheck->setChecked(c.Auto);
    Put(1, {{1, u"5.00"_s}, {2, u"砂"_s}, {15, u"所見"_s}, {18, c.Underline}});
    Store();
    ASSERT_EQ(Lists().ObservationNotes.size(), 1u);
    EXPECT_EQ(Lists().ObservationNotes[0].Depth, TDepth(5.0));
    EXPECT_EQ(Depths(Lists().ObservationLines), c.Marks);
  }
}

TEST_F(RockSoilSheetTest, TheHiddenHalfOfDensityAndConsistencySurvivesTheStore) {
  TSoilEditColumns c = AllColumns();
  // Density and consistency share one item per depth but have separate columns. Hiding one half
  // means that the store sees only the other and must fetch the hidden half from what was loaded.
  c.consistency = false;
  F().FSetting.soil_edit_columns = c;
  TDensityConsistency at3;
  at3.Depth = TDepth(3.0);
  at3.DensityCode = TaInt(20);
  at3.ConsistencyCode = TaInt(30);
  // This item has no density at all, so its visible cell is empty. It would vanish if the store
  // judged by the visible half alone.
  TDensityConsistency at4;
  at4.Depth = TDepth(4.0);
  at4.ConsistencyCode = TaInt(40);
  at4.ConsistencyState = u"固い"_s;
  TBoringLogDataLists lists;
  lists.RockSoils = {Layer(5, u"砂"_s)};
  lists.DensityConsistencies = {at3, at4};
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  ASSERT_EQ(Col(13), -1);
  const TBoringLogDataLists saved = Save();
  ASSERT_EQ(saved.DensityConsistencies.size(), 2u);
  EXPECT_EQ(saved.DensityConsistencies[0].DensityCode.GetValue(), 20);
  EXPECT_EQ(saved.DensityConsistencies[0].ConsistencyCode.GetValue(), 30);
  EXPECT_TRUE(saved.DensityConsistencies[1].DensityCode.IsNoValue());
  EXPECT_EQ(saved.DensityConsistencies[1].ConsistencyCode.GetValue(), 40);
  EXPECT_EQ(saved.DensityConsistencies[1].ConsistencyState, u"固い"_s);
}

// --- the hooks ---

// The value in force at a depth: that of the first item at or below it (-1 for an unset code).
template <class Item, class Value>
std::map<int, Value> InForce(const std::vector<Item>& items, const std::vector<int>& depths, Value (*get)(const Item&)) {
  std::map<int, Value> out;
  for (int d : depths) {
    const auto it = std::find_if(items.begin(), items.end(), [d](const Item& i) { return i.Depth.GetValue() >= d; });
    out[d] = it == items.end() ? Value() : get(*it);
  }
  return out;
}
QString TextOf(const TDepthTextObject& i) { return i.Text; }
// An unset code and a stored -1, which is what a "-" cell becomes, count as equal in the
// comparisons.
int CodeOf(const TDepthIntObject& i) { return i.Value == kNoValueInt ? -1 : i.Value; }
int RangeCodeOf(const TRangeDepthIntObject& i) { return i.Value == kNoValueInt ? -1 : i.Value; }

// Compares lists through the text that would be written to a file, which covers lists this test
// does not name. Everything outside the lists comes from the same document, so a difference can
// only stem from the lists.
QString BedTextOf(const TBoringLogDataLists& lists, const TBoringLogData& like) {
  TBoringLogData doc = like;
  doc.DataLists = lists;
  QString text;
  WriteBedText(text, doc, doc.Version);
  return text;
}

TEST_F(RockSoilSheetTest, EverySampleLoadsAndSavesItsLayerListsBack) {
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  // Without this, a missing or empty sample folder would let the test pass with nothing tried.
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    TBoringLogData doc;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), doc, false));
    F().FSetting.target_version = doc.Version.Version;
    F().FSetting.target_agency = doc.Version.Agency;
    F().FSetting.log_type = doc.Info.LogStyle;
    TSoilEditColumns c;
    SetDefaultSoilEditColumns(c, doc.Info.LogStyle);
    // Starts from the default columns of the document's log type and adds each one that has data,
    // so that the data passes through the cells and is not merely carried along unseen.
    c.force_show_inputed_column = true;
    F().FSetting.soil_edit_columns = c;
    const TBoringLogDataLists& in = doc.DataLists;
    ASSERT_TRUE(F().LoadRockSoilSheet(in));
    // The target starts as a copy of the input because the save replaces only the sheet's own
    // lists. Anything else that differs afterwards was damaged by the save.
    TBoringLogDataLists out = in;
    bool changed = false;
    Data().GridChanged = true;
    ASSERT_TRUE(F().SaveRockSoilSheet(out, changed));

    // What the sheet does not own is unchanged.
    TBoringLogDataLists expected = in;
    // The lists the sheet does own are taken over from the result, so the text comparison speaks
    // only of the others. The owned lists are checked one by one further down.
    for (auto member : {&TBoringLogDataLists::RockSoils}) expected.*member = out.*member;
    expected.DensityConsistencies = out.DensityConsistencies;
    expected.ObservationNotes = out.ObservationNotes;
    expected.ObservationLines = out.ObservationLines;
    expected.GroundClassifications = out.GroundClassifications;
    expected.ColorTones = out.ColorTones;
    expected.WeatheringClasses = out.WeatheringClasses;
    expected.AlterationClasses = out.AlterationClasses;
    expected.CrushingDegrees = out.CrushingDegrees;
    expected.HardnessClasses = out.HardnessClasses;
    expected.CoreShapeClasses = out.CoreShapeClasses;
    expected.CrackClasses = out.CrackClasses;
    expected.RockClasses = out.RockClasses;
    EXPECT_EQ(BedTextOf(out, doc), BedTextOf(expected, doc));

    // Layers keep depth, symbol and the name as the fill normalised it.
    ASSERT_EQ(out.RockSoils.size(), in.RockSoils.size());
    std::vector<int> depths;
    for (std::size_t i = 0; i < in.RockSoils.size(); ++i) {
      TRockSoil normal = in.RockSoils[i];
      // The fill normalises names, so the input has to go through the same step before it is
      // compared. Unnamed layers are left out of it.
      if (!normal.Name.isEmpty()) UpdateRockSoilClassification(normal);
      EXPECT_EQ(out.RockSoils[i].Depth, normal.Depth) << i;
      EXPECT_EQ(out.RockSoils[i].Symbol, normal.Symbol) << i;
      EXPECT_EQ(out.RockSoils[i].Name, normal.Name) << i;
      depths.push_back(normal.Depth.GetValue());
    }
    // Collects further depths at which to ask for the value in force, next to the layer bottoms.
    // Doubles and disorder do no harm, as InForce keys its result by depth.
    const auto addDepths = [&depths](const auto& list) {
      for (const auto& item : list) depths.push_back(item.Depth.GetValue());
    };
    addDepths(in.ColorTones);
    addDepths(in.WeatheringClasses);
    addDepths(in.HardnessClasses);
    addDepths(in.CoreShapeClasses);
    addDepths(in.CrackClasses);
    addDepths(in.RockClasses);
    EXPECT_EQ(InForce(out.ColorTones, depths, &TextOf), InForce(in.ColorTones, depths, &TextOf));
    // A code that no row of its table has shows as its number and is kept.
    const struct {
      std::vector<TDepthIntObject> TBoringLogDataLists::*Member;
    } coded[] = {
        {&TBoringLogDataLists::WeatheringClasses}, {&TBoringLogDataLists::AlterationClasses},
        {&TBoringLogDataLists::HardnessClasses},   {&TBoringLogDataLists::CoreShapeClasses},
        {&TBoringLogDataLists::CrackClasses},      {&TBoringLogDataLists::RockClasses},
    };
    for (const auto& list : coded)
      EXPECT_EQ(InForce(out.*list.Member, depths, &CodeOf), InForce(in.*list.Member, depths, &CodeOf));
    EXPECT_EQ(InForce(out.CrushingDegrees, depths, &RangeCodeOf), InForce(in.CrushingDegrees, depths, &RangeCodeOf));
    // Articles are held to a stricter standard than the codes: same count, same ends and same
    // text, item by item, with no repetitions allowed.
    ASSERT_EQ(out.ObservationNotes.size(), in.ObservationNotes.size());
    for (std::size_t i = 0; i < in.ObservationNotes.size(); ++i) {
      EXPECT_EQ(out.ObservationNotes[i].UpperDepth, in.ObservationNotes[i].UpperDepth) << i;
      EXPECT_EQ(out.ObservationNotes[i].Depth, in.ObservationNotes[i].Depth) << i;
      EXPECT_EQ(out.ObservationNotes[i].Text, in.ObservationNotes[i].Text) << i;
    }
    // A document's own table comes back row for row; a built-in one is not written.
    EXPECT_EQ(out.HardnessTable.size(), in.HardnessTable.size());
    EXPECT_EQ(out.WeatheringTable.size(), in.WeatheringTable.size());
    EXPECT_EQ(out.CrackTable.size(), in.CrackTable.size());

    // Once more changes nothing: a code list may gain the repetitions at layer bottoms of the
    // first pass; what is in force stays.
    ASSERT_TRUE(F().LoadRockSoilSheet(out));
    TBoringLogDataLists again = out;
    Data().GridChanged = true;
    F().SaveRockSoilSheet(again, changed);
    TBoringLogDataLists againCodes = again;
    for (const auto& list : coded) {
      EXPECT_EQ(InForce(again.*list.Member, depths, &CodeOf), InForce(out.*list.Member, depths, &CodeOf));
      // The six code lists are put back to their first-pass state after their values in force have
      // been compared. The text comparison that follows then demands that everything else is
      // identical after the second pass.
      againCodes.*list.Member = out.*list.Member;
    }
    EXPECT_EQ(BedTextOf(againCodes, doc), BedTextOf(out, doc));

    if (name == u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s) {
      // For this sample the items themselves must match in number and depth, not just the values
      // in force, so no repetition at a layer bottom may appear in it.
      const auto sameItems = [](const auto& a, const auto& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
          if (a[i].Depth != b[i].Depth) return false;
        return true;
      };
      EXPECT_TRUE(sameItems(out.ColorTones, in.ColorTones));
      EXPECT_TRUE(sameItems(out.WeatheringClasses, in.WeatheringClasses));
      EXPECT_TRUE(sameItems(out.AlterationClasses, in.AlterationClasses));
      EXPECT_TRUE(sameItems(out.HardnessClasses, in.HardnessClasses));
      EXPECT_TRUE(sameItems(out.CoreShapeClasses, in.CoreShapeClasses));
      EXPECT_TRUE(sameItems(out.CrackClasses, in.CrackClasses));
      EXPECT_TRUE(sameItems(out.RockClasses, in.RockClasses));
      EXPECT_TRUE(sameItems(out.ObservationNotes, in.ObservationNotes));
      EXPECT_TRUE(sameItems(out.ObservationLines, in.ObservationLines));
    }
  }
}

TEST_F(RockSoilSheetTest, HiddenListsPassThroughAndForcedColumnsShowTheirData) {
  TBoringLogDataLists lists;
  lists.RockSoils = {Layer(5, u"砂"_s)};
  lists.ColorTones = {TextAt(3, u"灰色"_s), TextAt(5, u"褐色"_s)};
  TSoilEditColumns c;
  // The colour column and the second depth column are both off, though there is a colour at 3.00
  // inside the layer. Neither has a place in the grid, and both colours must still come out of the
  // save.
  c.depth = c.rock_name = c.observed_article = c.observed_upper_depth = c.observed_lower_depth = true;
  F().FSetting.soil_edit_columns = c;
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  EXPECT_EQ(Col(5), -1);
  EXPECT_EQ(Col(3), -1);
  TBoringLogDataLists saved = Save();
  ASSERT_EQ(saved.ColorTones.size(), 2u);
  EXPECT_EQ(saved.ColorTones[0].Text, u"灰色"_s);

  F().FSetting.soil_edit_columns.force_show_inputed_column = true;
  TDensityConsistency density;
  density.Depth = TDepth(5.0);
  density.DensityCode = TaInt(2);
  lists.DensityConsistencies = {density};
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  EXPECT_GE(Col(5), 0);
  EXPECT_GE(Col(3), 0);
  EXPECT_GE(Col(12), 0);
  EXPECT_GE(Col(13), 0);
  // Forcing a column is written back into the settings: the second depth column was off before
  // this load and is on after it. The density item likewise brings up both the density and the
  // consistency column.
  EXPECT_TRUE(F().FSetting.soil_edit_columns.enh_depth);
}

TEST_F(RockSoilSheetTest, TablesModifiedFlagsAndTheChangedFlag) {
  TBoringLogDataLists lists;
  lists.RockSoils = {Layer(5, u"砂"_s)};
  // A table that comes with the document, which the save has to return. The weathering table is
  // left empty, so the sheet uses a built-in one that must not find its way into the document.
  lists.HardnessTable = {TBoringLogTable(901, u"A"_s, u"硬"_s, u"硬い"_s), TBoringLogTable(902, u"B"_s, u"軟"_s, u"軟い"_s)};
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  EXPECT_FALSE(Data().WeatherTable.empty());  // the built-in table for the display
  bool changed = true;
  const TBoringLogDataLists saved = Save(&changed);
  EXPECT_TRUE(saved.WeatheringTable.empty());
  ASSERT_EQ(saved.HardnessTable.size(), 2u);
  EXPECT_EQ(saved.HardnessTable[1].Code, 902);
  TBoringLogDataLists out;
  changed = true;
  // Called directly, without the helper, which would mark the grid as changed again. With nothing
  // new to store, the caller's flag must come back as it was, whether true or false.
  F().SaveRockSoilSheet(out, changed);
  EXPECT_TRUE(changed);  // raised, never lowered
  changed = false;
  F().SaveRockSoilSheet(out, changed);
  EXPECT_FALSE(changed);
  F().SetRockSoilModified(true);
  F().SaveRockSoilSheet(out, changed);
  EXPECT_TRUE(changed);
  F().SetRockSoilModified(false);
  // The query follows the same rule as the save: it may raise the caller's flag but does not clear
  // it, so several sheets can be asked in turn with one variable.
  bool modified = true;
  F().IsRockSoilModified(modified);
  EXPECT_TRUE(modified);
  modified = false;
  F().IsRockSoilModified(modified);
  EXPECT_FALSE(modified);
}

TEST_F(RockSoilSheetTest, ColumnSetupAsksCancelsAndRefillsWithOneMemoPerLayer) {
  TBoringLogDataLists lists;
  lists.RockSoils = {Layer(2, u"砂"_s), Layer(5, u"礫"_s)};
  lists.ColorTones = {TextAt(5, u"褐色"_s)};
  ASSERT_TRUE(F().LoadRockSoilSheet(lists));
  F().AutoLineEdgeCheck->setChecked(true);
  const std::vector<int> before = F().RockSoilColumnKinds;
  Grid()->SetCells(2, 1, u"粘土"_s);
  F().SetRockSoilModified(true);  // as the typing would
  // The hook stands in for the user while the modal dialog is open. It unchecks the colour and
  // then cancels, so the columns must stay as they were and no question may appear, though the
  // typed name is already stored.
  TRockFormSheetSeetupDialog::ModalHook = [](TRockFormSheetSeetupDialog& d) {
    d.ColorCheck->setChecked(false);
    d.CancelButton->click();
  };
  F().SetupRockSoilColumnButtonClick();
  EXPECT_EQ(F().RockSoilColumnKinds, before);
  EXPECT_EQ(Lists().RockSoils[0].Name, u"粘土"_s);  // stored before the dialog
  EXPECT_EQ(Messages.Count(), 0);

  // Confirmed with the underline option off: the question, answered No, keeps the box.
  TRockFormSheetSeetupDialog::ModalHook = [](TRockFormSheetSeetupDialog& d) {
    d.ColorCheck->setChecked(false);
    d.AutoLineEdgeCheck->setChecked(false);
    d.OkButton->click();
  };
  // No answer is queued, so the recorder says No to the question about the underline. The columns
  // are changed nevertheless: the colour column is gone while the box on the form stays checked.
  F().SetupRockSoilColumnButtonClick();
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_EQ(Messages.Texts().first(), u"層境界の下線付与の設定が現在のシート設定と異なります。変更しますか?"_s);
  EXPECT_TRUE(F().AutoLineEdgeCheck->isChecked());
  EXPECT_EQ(Col(5), -1);
  EXPECT_EQ(FObjects->RowMemoList.size(), 2u);
  // The hook is still installed and makes the same choices again; only the answer differs. After
  // this second refill there must still be two memos, one per layer, and not one set for each
  // refill.
  Messages.QueueAnswers({ZrMsgYes});
  F().SetupRockSoilColumnButtonClick();
  EXPECT_EQ(Messages.Count(), 2);
  EXPECT_FALSE(F().AutoLineEdgeCheck->isChecked());
  EXPECT_EQ(FObjects->RowMemoList.size(), 2u);
  EXPECT_EQ(Cell(2, 1), u"粘土"_s);
  // The colour hidden by the set-ups keeps what the first store read (its repetition at the
  // 2.00 bottom joined again).
  EXPECT_EQ(Save().ColorTones.size(), 1u);
}

TEST_F(RockSoilSheetTest, LayerSheetFilledFromASampleIsShownOnTheScreen) {
  const QString sample = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(sample, doc, false));
  // The window opened on the sample as the command line does, the tab question answered "all".
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  // The new window is fully built before the one from SetUp is destroyed, so both exist for a
  // moment. F() and Grid() refer to the new one from here on, and references taken earlier would
  // dangle.
  FForm = std::make_unique<TSoilEditForm>(QStringList{sample});
  FForm->CloseHook = [] {};
  TSoilEditForm& f = F();
  f.resize(1200, 700);
  f.show();
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  f.FSetting.soil_edit_columns.show_command_panel = false;
  f.SheetPageControls->setCurrentWidget(f.RockSoilTab);
  f.RockSoilTab->setEnabled(true);
  f.RockSoilEditSheet->setEnabled(true);
  ASSERT_TRUE(f.LoadRockSoilSheet(doc.DataLists));
  // Lets the pending layout and paint events run, so that the picture taken below shows the filled
  // sheet.
  QApplication::processEvents();
  EXPECT_GT(Grid()->RowCount(), 3);
  EXPECT_FALSE(Cell(2, 1).isEmpty());
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // The picture is taken only if a folder is given in the environment. An ordinary run stops at
  // the checks above, and without a hold time the wait is zero.
  if (!dir.isEmpty()) {
    QDir().mkpath(dir);
    f.grab().save(QDir(dir).filePath(u"stratedit-layer-fill.png"_s));
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}

}  // namespace
