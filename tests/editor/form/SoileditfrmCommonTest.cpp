// The main window's shared sheet handlers on the real window with a loaded sample: the edit
// actions with their undo steps and store marks, the popup modes, the cell input modes, and
// find and replace with its dialog.
#include "Soileditfrm_common.h"

#include "BeReplaceDlg.h"
#include "Basicboringlogappsetting.h"
#include "Basicdataobject.h"
#include "Sheeteditactions.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "ZrControlTag.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrImeMode.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrconverterror.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QString SamplePath() {
  return ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s);
}

// A grid recorder that notes, at each row recording, whether the grid's store was marked then.
class TNotingRecorder : public TVarenAdvStringGridUndoManager {
 public:
  using TVarenAdvStringGridUndoManager::TVarenAdvStringGridUndoManager;
  // Empty unless a test sets it, so both overrides check it first. It runs before the base class
  // records, so the callback sees the marks and the history as they stood just before the step was
  // added.
  std::function<void()> Noted;
  bool RowsInserted(TAdvStringGrid* grid, const TGridRect& rows) override {
    if (Noted) Noted();
    return TVarenAdvStringGridUndoManager::RowsInserted(grid, rows);
  }
  bool RowsDeleted(TAdvStringGrid* grid, const TGridRect& rows) override {
    if (Noted) Noted();
    return TVarenAdvStringGridUndoManager::RowsDeleted(grid, rows);
  }
};
// An undo set whose recorder is a TNotingRecorder, so a test can hook into its row recordings
// while the window uses it like its own sets.
class TNotingUndoSet : public TVarenAdvStringGridUndoSet {
 public:
  // A virtual call made while the base constructor runs can't reach this class's MakeRecorder, so
  // the recorder is made again here, where the override does apply. Without this line Noting()
  // would cast a recorder of the wrong type.
  TNotingUndoSet() { FRecorder = MakeRecorder(); }
  TNotingRecorder* Noting() const { return static_cast<TNotingRecorder*>(FRecorder.get()); }

 protected:
  std::unique_ptr<TVarenAdvStringGridUndoManager> MakeRecorder() override {
    return std::make_unique<TNotingRecorder>(FHistory);
  }
};

// One real window per test, opened on the sample file. A typical test fills a grid, clears its
// store mark, attaches a fresh undo set, runs a window command, then compares cells, history count
// and mark. Fill comes before Attach because Attach takes the current cells as the starting state.
class SheetCommonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is switched to the temporary home before the settings store and the
    // window are built, and TearDown switches it back after both are gone.
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    // Opening a file can ask which tabs to show, and this static hook answers with all of them. It
    // is set before the window is constructed and taken away after show(), so it answers nothing
    // that a test opens later.
    TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); };
    Form = std::make_unique<TSoilEditForm>(QStringList{SamplePath()});
    Form->CloseHook = [] {};
    Form->show();
    TShowTabVisibleSelectDialog::ModalHook = nullptr;
    // Drops whatever loading reported, so a test's message counts start from zero.
    Messages.Clear();
  }
  void TearDown() override {
    // A grid's Tag holds the address of its undo set as a plain number. Clearing it on each grid,
    // including those the window tagged itself, leaves no set reachable through a grid while the
    // window is destroyed.
    for (TAdvStringGrid* grid : Form->findChildren<TAdvStringGrid*>()) grid->Tag = 0;
    // These hooks outlive a test, while the lambdas put into them refer to the fixture or to a
    // test's local variables. Left in place, they would be called by a later test after those are
    // gone.
    SetInputBoxHook(nullptr);
    TBeReplaceDialog::ModalHook = nullptr;
    Form.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // Gives the grid an undo set of its own, starting from its cells, and the focus.
  TVarenAdvStringGridUndoSet& Attach(TAdvStringGrid* grid) {
    // Each call adds a new set and keeps the earlier ones in Sets, so a returned reference stays
    // valid until the fixture dies, even when the vector grows, because the sets live on the heap.
    // Attaching again to the same grid just points its Tag to the newer set with its fresh
    // history.
    auto& set = Sets.emplace_back(std::make_unique<TNotingUndoSet>());
    set->Record(grid);
    grid->Tag = TVarenAdvStringGridUndoSet::ToTag(set.get());
    Focus(grid);
    return *set;
  }
  void Focus(QWidget* widget) {
    // A tab page's parent is the tab widget's inner stack and its grandparent the QTabWidget,
    // hence the two steps up. The walk goes on to the top, so nested tab widgets are all turned to
    // the page holding the widget; on a hidden page it could not take the focus.
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
      if (auto* pages = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
        if (pages->indexOf(w) >= 0) pages->setCurrentWidget(w);
    widget->setFocus();
    // Lets the focus and page change handlers run now, so that any message they raise is gone with
    // the Clear below and isn't counted against the test.
    QApplication::processEvents();
    Messages.Clear();
  }
  // The grid's data area emptied to `rows` rows, then the given cells (column, row from the first
  // data cell) filled.
  static void Fill(TAdvStringGrid* grid, int rows, std::initializer_list<std::tuple<int, int, QString>> cells) {
    // Positions are relative to the data area: {1, 1, x} goes to column FixedCols() + 1, row
    // FixedRows() + 1. The row count is set first so that the cells to be filled exist.
    grid->SetRowCount(grid->FixedRows() + rows);
    grid->ClearNormalCells();
    for (const auto& [c, r, text] : cells) grid->SetCells(grid->FixedCols() + c, grid->FixedRows() + r, text);
  }
  bool FaultMarked() {
    // The window reports the mark through a reference, so the flag starts as false to give a
    // defined result even if the call leaves it alone.
    bool flag = false;
    Form->IsFaultModified(flag);
    return flag;
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  TZrMessageRecorder Messages{ZrMsgYes};  // a page turned on is taken into editing
  // Owns the sets whose addresses stand in the grids' Tags. Declared before Form, so it is also
  // destroyed after it.
  std::vector<std::unique_ptr<TNotingUndoSet>> Sets;
  std::unique_ptr<TSoilEditForm> Form;
};

// --- edit actions ---

TEST_F(SheetCommonTest, GridClipboardCommandsRecordAndMarkOutsideCellEditing) {
  TAdvStringGrid* grid = Form->FaultSheet;
  struct TCase {
    const char* Name;
    void (TSoilEditForm::*Command)();
    bool Editing;
    int Steps;
    bool Marked;
  };
  // Steps is the number of undo steps the command adds. Delete during cell editing belongs to the
  // cell's editor, so the grid gets neither a step nor a mark; copy changes nothing. Paste puts 7
  // over 12, a real change, so it counts as one step.
  const TCase cases[] = {
      {"delete while a cell is edited", &TSoilEditForm::SheetEditDeleteExecute, true, 0, false},
      {"delete the selection", &TSoilEditForm::SheetEditDeleteExecute, false, 1, true},
      {"cut the selection", &TSoilEditForm::SheetEditCutExecute, false, 1, true},
      {"copy", &TSoilEditForm::SheetEditCopyExecute, false, 0, false},
      {"paste", &TSoilEditForm::SheetEditPasteExecute, false, 1, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The rows share one grid, and delete, cut and paste change it, so each starts by filling it
    // again. The mark is cleared after the fill and before the command, so a mark found afterwards
    // comes from the command.
    Fill(grid, 2, {{0, 0, u"12"_s}, {1, 0, u"ab"_s}});
    Form->SetFaultModified(false);
    TVarenAdvStringGridUndoSet& set = Attach(grid);
    grid->SetColRow(grid->FixedCols(), grid->FixedRows());
    QApplication::clipboard()->setText(u"7"_s);
    if (c.Editing) {
      grid->SetEditMode(true);
      ASSERT_TRUE(grid->InplaceEditor());
      grid->InplaceEditor()->setFocus();
    }
    // Counted only now, so whatever Attach or opening the editor did to the history is not charged
    // to the command.
    const int before = set.History()->Count();
    (Form.get()->*c.Command)();
    EXPECT_EQ(set.History()->Count() - before, c.Steps);
    EXPECT_EQ(FaultMarked(), c.Marked);
    // Closes the editor that the delete left open, so the next row of the table does not refill a
    // grid in the middle of an edit.
    if (c.Editing) grid->CancelInplaceEdit();
  }
}

TEST_F(SheetCommonTest, EditBoxCutRecordsAnEditStepAndMarksNothing) {
  QLineEdit* edit = Form->SurveyEdit;
  Focus(edit);
  edit->setText(u"調査件名"_s);
  // Tells the undo manager that this text is the known state, so the cut below is recorded as a
  // change from it and not from what the box held earlier.
  Form->FEditUndoManager->PushText(edit);
  Form->SetBasicInfoModified(false);
  const int before = Form->FUndoHistory.Count();
  edit->selectAll();
  Form->SheetEditCutExecute();
  EXPECT_EQ(edit->text(), QString());
  EXPECT_EQ(QApplication::clipboard()->text(), u"調査件名"_s);
  EXPECT_EQ(Form->FUndoHistory.Count(), before + 1);
  bool marked = false;
  Form->IsBasicInfoModified(marked);
  EXPECT_FALSE(marked);
  // Leaving the box later finds nothing new.
  EXPECT_FALSE(Form->FEditUndoManager->RecordChange(edit));

  // Its own undo goes first and leaves the window's history where it is.
  const int index = Form->FUndoHistory.CurrentIndex();
  // The cut went through the line edit itself, so Qt's own undo of the box can take it back.
  // SheetEditUndoExecute tries that first, which is why the window's CurrentIndex must not move.
  ASSERT_TRUE(edit->isUndoAvailable());
  Form->SheetEditUndoExecute();
  EXPECT_EQ(edit->text(), u"調査件名"_s);
  EXPECT_EQ(Form->FUndoHistory.CurrentIndex(), index);

  // Without its own undo the window's history takes back the latest step.
  edit->setText(u"A"_s);
  // QLineEdit::setText clears the box's own undo history, so after A is pushed and AB recorded
  // only the window's history knows the change. Undo then has to fall through to it and brings
  // back A.
  Form->FEditUndoManager->PushText(edit);
  edit->setText(u"AB"_s);
  Form->FEditUndoManager->RecordChange(edit);
  ASSERT_FALSE(edit->isUndoAvailable());
  Form->SheetEditUndoExecute();
  EXPECT_EQ(edit->text(), u"A"_s);

  // On a button undo does nothing.
  Focus(Form->SelectFormatButton);
  const int at = Form->FUndoHistory.CurrentIndex();
  Form->SheetEditUndoExecute();
  EXPECT_EQ(Form->FUndoHistory.CurrentIndex(), at);
  EXPECT_EQ(edit->text(), u"A"_s);
}

TEST_F(SheetCommonTest, RowActionsMarkBeforeTheirStep) {
  TAdvStringGrid* grid = Form->FaultSheet;
  struct TCase {
    const char* Name;
    void (TSoilEditForm::*Command)();
    QString Clipboard;
    int RowChange;
    bool Marked;
    int Steps;
  };
  // Two clipboard lines insert two rows but make one step, and the line end after the second line
  // adds no third row. An empty clipboard inserts nothing and records nothing. A plain row
  // insertion is recorded without marking the store, while deleting a row marks it.
  const TCase cases[] = {
      {"insert row", &TSoilEditForm::SheetEditInsertRowExecute, u""_s, 1, false, 1},
      {"delete row", &TSoilEditForm::SheetEditDeleteRowExecute, u""_s, -1, true, 1},
      {"insert copied rows", &TSoilEditForm::SheetEditInsertPasteRowExecute, u"1\t2\r\n3\t4\r\n"_s, 2, true, 1},
      {"insert copied rows, no lines", &TSoilEditForm::SheetEditInsertPasteRowExecute, u""_s, 0, false, 0},
      {"copy rows", &TSoilEditForm::SheetEditCopyRowExecute, u""_s, 0, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fill(grid, 3, {{0, 0, u"1"_s}, {0, 1, u"2"_s}, {0, 2, u"3"_s}});
    Form->SetFaultModified(false);
    auto& set = static_cast<TNotingUndoSet&>(Attach(grid));
    std::vector<bool> markedAtStep;
    // Notes the store's mark at the moment the recorder is called, which the state after the
    // command could not show. The cast above holds because Attach always creates a TNotingUndoSet.
    set.Noting()->Noted = [&] { markedAtStep.push_back(FaultMarked()); };
    grid->SetColRow(grid->FixedCols(), grid->FixedRows() + 1);
    QApplication::clipboard()->setText(c.Clipboard);
    const int rows = grid->RowCount();
    const int before = set.History()->Count();
    (Form.get()->*c.Command)();
    EXPECT_EQ(grid->RowCount() - rows, c.RowChange);
    EXPECT_EQ(FaultMarked(), c.Marked);
    EXPECT_EQ(set.History()->Count() - before, c.Steps);
    // Comparing with a vector of one element checks two things: the recorder was called exactly
    // once, and the mark already had its final value then. For delete row this means the mark was
    // set before the step was recorded.
    if (c.Steps > 0) {
      EXPECT_EQ(markedAtStep, std::vector<bool>{c.Marked});
    }
  }
}

TEST_F(SheetCommonTest, ComputedSheetsRecalculateBeforeTheUndoStep) {
  // The first three grids have computed cells and ask for a recalculation; the fault sheet is the
  // counterexample that must not.
  for (TAdvStringGrid* grid : {Form->SPTSheet, Form->DrillingDataSheet, Form->MaxCoreRQDSheet, Form->FaultSheet}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    Fill(grid, 1, {{0, 0, u"5"_s}});
    TVarenAdvStringGridUndoSet& set = Attach(grid);
    grid->SetColRow(grid->FixedCols(), grid->FixedRows());
    std::vector<int> stepsAtRecalc;
    // Stores how many steps the history holds when a recalculation is asked for. The lambda refers
    // to variables of this loop round, so the seam is emptied at the end of the round.
    Form->RecalcSeam = [&](TAdvStringGrid* g) {
      EXPECT_EQ(g, grid);
      stepsAtRecalc.push_back(set.History()->Count());
    };
    const int before = set.History()->Count();
    Form->SheetEditDeleteExecute();
    EXPECT_EQ(set.History()->Count(), before + 1);
    // The expected value is the count from before the command: the recalculation comes while the
    // delete is not yet in the history. If the step were taken first, the computed cells would
    // change after it.
    if (grid == Form->FaultSheet) EXPECT_TRUE(stepsAtRecalc.empty());
    else EXPECT_EQ(stepsAtRecalc, std::vector<int>{before});
    Form->SheetEditUndoExecute();
    EXPECT_EQ(grid->Cells(grid->FixedCols(), grid->FixedRows()), u"5"_s);
    // The undo recalculates once more, so a computed sheet has two entries by now, one from the
    // delete and one from the undo.
    EXPECT_EQ(stepsAtRecalc.size(), grid == Form->FaultSheet ? 0u : 2u);
    Form->RecalcSeam = nullptr;
  }
}

// An undo or redo marks the store of the control its step belongs to, whichever control has
// the focus, and only when a step was applied: the sheet may have been stored (its mark
// cleared) since the step was recorded.
TEST_F(SheetCommonTest, UndoAndRedoMarkTheStoreOfTheirStepsControl) {
  const auto basicMarked = [this] {
    bool flag = false;
    Form->IsBasicInfoModified(flag);
    return flag;
  };
  // A grid with a history of its own: the fault sheet, its delete undone and redone.
  TAdvStringGrid* fault = Form->FaultSheet;
  Fill(fault, 1, {{0, 0, u"5"_s}});
  Attach(fault);
  fault->SetColRow(fault->FixedCols(), fault->FixedRows());
  Form->SheetEditDeleteExecute();
  // Stands for the sheet having been stored after the step was recorded. With the marks gone, a
  // mark seen after the undo can only come from the undo itself.
  Form->ClearModified();
  Form->SheetEditUndoExecute();
  EXPECT_EQ(fault->Cells(fault->FixedCols(), fault->FixedRows()), u"5"_s);
  EXPECT_TRUE(FaultMarked());
  EXPECT_TRUE(Form->windowTitle().endsWith(u" *変更あり*"_s));
  Form->ClearModified();
  Form->SheetEditUndoExecute();  // nothing left to undo
  EXPECT_FALSE(FaultMarked());
  Form->SheetEditRedoExecute();
  EXPECT_EQ(fault->Cells(fault->FixedCols(), fault->FixedRows()), QString());
  EXPECT_TRUE(FaultMarked());
  Form->ClearModified();
  Form->SheetEditRedoExecute();  // nothing left to redo
  EXPECT_FALSE(FaultMarked());

  // The window's own history serves the boxes and the coordinates grid: a step of the grid
  // undone from a box marks the basic information, not the box's nothing.
  TAdvStringGrid* coordinates = Form->LocalCoodinateSheet;
  // Unlike a grid given a set by Attach, this one keeps the set the window gave it, and that set
  // writes into the window's FUndoHistory together with the edit boxes.
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(ZrControlTag(coordinates));
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->History(), &Form->FUndoHistory);
  Form->ResetUndo();
  const int col = coordinates->FixedCols(), row = coordinates->FixedRows();
  const QString shown = coordinates->Cells(col, row);
  coordinates->SetCells(col, row, u"12.5"_s);
  // Setting a cell from code is not recorded by itself, so the recorder is asked to compare the
  // grid with its last known state. True means it found the change and added a step.
  ASSERT_TRUE(set->Recorder()->RecordChange(coordinates));
  Form->ClearModified();
  Focus(Form->SurveyEdit);
  // If the focused box had an undo of its own, the command would use that one and never reach the
  // grid's step in the window's history.
  ASSERT_FALSE(Form->SurveyEdit->isUndoAvailable());
  Form->SheetEditUndoExecute();
  EXPECT_EQ(coordinates->Cells(col, row), shown);
  EXPECT_TRUE(basicMarked());
  Form->ClearModified();
  Form->SheetEditRedoExecute();
  EXPECT_EQ(coordinates->Cells(col, row), u"12.5"_s);
  EXPECT_TRUE(basicMarked());
}

TEST_F(SheetCommonTest, SheetModifiedMarksTheOwningStore) {
  struct TCase {
    TAdvStringGrid* Grid;
    std::function<bool()> Marked;
  };
  auto psWave = [this] {
    bool f = false;
    Form->IsPSWaveModified(f);
    return f;
  };
  auto core = [this] {
    bool f = false;
    Form->GetCoreAquisitionRateModified(f);
    return f;
  };
  // The two wave sheets share one store, so marking either must show up in the same flag.
  const TCase cases[] = {{Form->PWaveSheet, psWave}, {Form->SWaveSheet, psWave}, {Form->CoreAquisitionRateSheet, core}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Grid->objectName().toStdString());
    Form->ClearModified();
    Form->SetSheetModified(c.Grid);
    EXPECT_TRUE(c.Marked());
    EXPECT_TRUE(Form->IsDocumentModified());
  }
  // The soil reference list has no store to mark, and a null grid is accepted as well; neither may
  // make the document count as modified.
  Form->ClearModified();
  Form->SetSheetModified(Form->SoilReferSheet);
  Form->SetSheetModified(nullptr);
  EXPECT_FALSE(Form->IsDocumentModified());
}

TEST_F(SheetCommonTest, FocusImeModeFollowsTheSetting) {
  Focus(Form->SurveyEdit);
  ZrSetWidgetImeMode(Form->SurveyEdit, TZrImeMode::Open);
  Form->FSetting.tabs.auto_ime = false;
  // With auto_ime off both modes leave the box as it was set. With it on, mode 1 closes the input
  // method and mode 2 opens it.
  for (int mode : {1, 2}) Form->SetFocusImeMode(mode);
  EXPECT_EQ(ZrWidgetImeMode(Form->SurveyEdit), TZrImeMode::Open);
  Form->FSetting.tabs.auto_ime = true;
  Form->SetFocusImeMode(1);
  EXPECT_EQ(ZrWidgetImeMode(Form->SurveyEdit), TZrImeMode::Closed);
  Form->SetFocusImeMode(2);
  EXPECT_EQ(ZrWidgetImeMode(Form->SurveyEdit), TZrImeMode::Open);
}

TEST_F(SheetCommonTest, MouseOverTheFixedColumnSwitchesThePopupToRowItems) {
  TAdvStringGrid* grid = Form->FaultSheet;
  Focus(grid);
  EXPECT_TRUE(grid->OnMouseMove);
  EXPECT_TRUE(Form->SPTSheet->OnMouseMove);  // the SPT sheet's own, for its own popup
  EXPECT_FALSE(Form->SoilReferSheet->OnMouseMove);
  EXPECT_FALSE(Form->spmCopyRow->isVisible());
  EXPECT_FALSE(Form->spmInsertCopyRow->isVisible());
  const QRect fixed = grid->CellRect(0, grid->FixedRows());
  const QRect cell = grid->CellRect(grid->FixedCols(), grid->FixedRows());
  struct TCase {
    QPoint At;
    bool Rows;
  };
  // The fixed column comes first and the data cell second, so the second round also proves that
  // the popup switches back from row items to cell items.
  for (const TCase& c : {TCase{fixed.center(), true}, TCase{cell.center(), false}}) {
    grid->OnMouseMove(grid, {}, c.At.x(), c.At.y());
    for (QAction* item : {Form->spmInsertRow, Form->spmDeleteRow, Form->spmCopyRow, Form->spmInsertCopyRow})
      EXPECT_EQ(item->isVisible(), c.Rows) << item->objectName().toStdString();
    for (QAction* item : {Form->spmCut, Form->spmCopy, Form->spmPaste, Form->spmUndo})
      EXPECT_EQ(item->isVisible(), !c.Rows) << item->objectName().toStdString();
  }
}

TEST_F(SheetCommonTest, EditMenuAndActionsKeepTheirOrderKeysAndHints) {
  QStringList names;
  for (QAction* action : Form->Menu(u"mEdit"_s)->actions())
    names << (action->isSeparator() ? u"-"_s : action->objectName());
  EXPECT_EQ(names, (QStringList{u"RockSoilEditUndo"_s, u"RockSoilEditRedo"_s, u"-"_s, u"RockSoilEditCut"_s,
                                u"RockSoilEditCopy"_s, u"RockSoilEditPaste"_s, u"-"_s, u"meFind"_s,
                                u"meFindNext"_s, u"meFindBefore"_s, u"meReplace"_s, u"-"_s, u"meClearSheet"_s}));
  TSheetEditActions* form = Form->SoilFormActionManager;
  EXPECT_EQ(form->objectName(), u"SoilFormActionManager"_s);
  EXPECT_EQ(Form->SPTSheetActionManager->objectName(), u"SPTSheetActionManager"_s);
  EXPECT_EQ(form->RockSoilEditRedo->shortcut(), QKeySequence(u"Shift+Ctrl+Z"_s));
  // Qt treats the same keys on two enabled actions of one window as ambiguous and triggers
  // neither, so a redo shortcut on both managers would stop both from working.
  EXPECT_TRUE(Form->SPTSheetActionManager->RockSoilEditRedo->shortcut().isEmpty());
  EXPECT_EQ(Form->SPTSheetActionManager->RockSoilEditUndo->objectName(), u"SPTSheetEditUndo"_s);
  EXPECT_EQ(form->RockSoilEditPaste->shortcuts(),
            (QList<QKeySequence>{QKeySequence(u"Ctrl+V"_s), QKeySequence(u"Shift+Ins"_s)}));
  EXPECT_EQ(form->RockSoilEditCut->toolTip(), u"切り取り"_s);
  EXPECT_EQ(form->RockSoilEditCut->statusTip(), u"切り取ってクリップボードに入れます"_s.prepend(u"選択部分を"_s));
  EXPECT_EQ(Form->RockSoilEditInsertPasteRow->statusTip(), u"コピーデータをを行挿入します"_s);
  QStringList popup;
  for (QAction* action : Form->SheetPopupMenu->actions()) popup << (action->isSeparator() ? u"-"_s : action->objectName());
  EXPECT_EQ(popup, (QStringList{u"spmCut"_s, u"spmCopy"_s, u"spmPaste"_s, u"spmInsertRow"_s, u"spmDeleteRow"_s,
                                u"spmCopyRow"_s, u"spmInsertCopyRow"_s, u"-"_s, u"spmUndo"_s}));
}

// --- cell input modes ---

TEST_F(SheetCommonTest, CellInputModesWriteAndReadTheirComment) {
  TAdvStringGrid* grid = Form->FaultSheet;
  const int col = grid->FixedCols();
  const int row = grid->FixedRows();
  const int unset = kNoValueInt;
  struct TCase {
    const char* Name;
    std::function<void()> Write;
    QString Text;
    QString Comment;  // "" none
    int Value, Tag;          // GetTaggedIntCell
    int DashUnsetValue;      // GetTaggedIntCellDashUnset (tag as above)
    int DashValue;           // GetTaggedIntCellDash
    bool Manual;
  };
  // Returns a writer that puts a text and a comment directly into the cell, past the window's
  // setters. The inner lambda copies its captures because text and c are references that end when
  // the outer call returns. The old comment is removed first, since the cell is shared by the
  // whole table.
  auto comment = [&](const QString& text, const QString& c) {
    return [=] {
      grid->RemoveComment(col, row);
      if (!c.isEmpty()) grid->AddComment(col, row, c);
      grid->SetCells(col, row, text);
    };
  };
  // The input mode is stored in the cell comment. The text auto gives tag 0; a filled cell without
  // a comment is manual with tag 1; an empty cell without one gives 99, as does the comment other.
  // Hence an unset value written with tag 99 comes back as 1: it is written as a dash without a
  // comment, just like tag 1.
  const TCase cases[] = {
      {"unset, tag 0", [&] { Form->SetTaggedIntCell(grid, col, row, TTaggedInt(unset, 0)); }, u"-"_s, u"auto"_s, unset,
       0, unset, -1, false},
      {"unset, tag 1", [&] { Form->SetTaggedIntCell(grid, col, row, TTaggedInt(unset, 1)); }, u"-"_s, u""_s, unset, 1,
       unset, -1, true},
      {"unset, tag 99", [&] { Form->SetTaggedIntCell(grid, col, row, TTaggedInt(unset, 99)); }, u"-"_s, u""_s, unset,
       1, unset, -1, true},
      {"blank, unset tag 0", [&] { Form->SetTaggedIntCellBlank(grid, col, row, TTaggedInt(unset, 0)); }, u""_s, u""_s,
       unset, 99, unset, unset, false},
      {"blank, 7 tag 0", [&] { Form->SetTaggedIntCellBlank(grid, col, row, TTaggedInt(7, 0)); }, u"7"_s, u"auto"_s, 7,
       0, 7, 7, false},
      {"empty with auto", comment(u""_s, u"auto"_s), u""_s, u"auto"_s, unset, 0, unset, unset, false},
      {"12 with auto", comment(u"12"_s, u"auto"_s), u"12"_s, u"auto"_s, 12, 0, 12, 12, false},
      {"other comment", comment(u"3"_s, u"other"_s), u"3"_s, u"other"_s, 3, 99, 3, 3, false},
      {"abc", comment(u"abc"_s, u""_s), u"abc"_s, u""_s, unset, 1, unset, unset, true},
      {"Auto is no comment", comment(u"4"_s, u"Auto"_s), u"4"_s, u"Auto"_s, 4, 1, 4, 4, true},
      {"auto with a blank is no comment", comment(u""_s, u"auto "_s), u""_s, u"auto "_s, unset, 99, unset, unset,
       false},
      {"SetCellText 15", [&] { comment(u"12"_s, u"auto"_s)(); Form->SetCellText(grid, col, row, u"15"_s); }, u"15"_s,
       u""_s, 15, 1, 15, 15, true},
      {"SetCellText empty", [&] { Form->SetCellText(grid, col, row, u""_s); }, u""_s, u"auto"_s, unset, 0, unset,
       unset, false},
      {"SetCellTextByTag 0, empty", [&] { comment(u"1"_s, u"auto"_s)(); Form->SetCellTextByTag(grid, col, row, u""_s, 0); },
       u""_s, u""_s, unset, 99, unset, unset, false},
      {"SetCellTextByTag 0, 8", [&] { Form->SetCellTextByTag(grid, col, row, u"8"_s, 0); }, u"8"_s, u"auto"_s, 8, 0, 8,
       8, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Write();
    EXPECT_EQ(grid->Cells(col, row), c.Text);
    // Whatever a failed lookup leaves in the string is discarded, so no comment always compares
    // equal to an empty text in the table.
    QString shown;
    if (!grid->IsComment(col, row, shown)) shown.clear();
    EXPECT_EQ(shown, c.Comment);
    // Rows written by the comment helper pass here too, and it gives AddComment no colour, so an
    // auto comment must have this grey whether the window or the plain grid call added it.
    if (c.Comment == u"auto"_s) {
      std::uint32_t color = 0;
      EXPECT_TRUE(grid->CommentColor(col, row, color));
      EXPECT_EQ(color, 0x808080u);
    }
    // The readers differ on a dash: GetTaggedIntCell and GetTaggedIntCellDashUnset return
    // kNoValueInt, GetTaggedIntCellDash returns -1. On numbers they agree, 12 being 12 in all
    // three, and empty or unreadable text is unset in all three.
    const TTaggedInt plain = Form->GetTaggedIntCell(grid, col, row);
    EXPECT_EQ(plain.GetValue(), c.Value);
    EXPECT_EQ(plain.GetTag(), c.Tag);
    EXPECT_EQ(Form->GetTaggedIntCellDashUnset(grid, col, row).GetValue(), c.DashUnsetValue);
    const TTaggedInt dash = Form->GetTaggedIntCellDash(grid, col, row);
    EXPECT_EQ(dash.GetValue(), c.DashValue);
    EXPECT_EQ(Form->IsManualCell(grid, col, row), c.Manual);
  }
}

TEST_F(SheetCommonTest, ParseFixFloat2ReadsHundredthsOrRaises) {
  // The result is a whole number of hundredths: 3 becomes 300, -0.5 becomes -50 and 1.25 becomes
  // 125. Blank text means no value and not zero, while text that is no number raises an exception.
  EXPECT_EQ(Form->ParseFixFloat2(u"3"_s), 300);
  EXPECT_EQ(Form->ParseFixFloat2(u"-0.5"_s), -50);
  EXPECT_EQ(Form->ParseFixFloat2(u"1.25"_s), 125);
  EXPECT_EQ(Form->ParseFixFloat2(u""_s), kNoValueInt);
  EXPECT_EQ(Form->ParseFixFloat2(u"  "_s), kNoValueInt);
  EXPECT_THROW(Form->ParseFixFloat2(u"x"_s), EZrConvertError);
}

// --- find and replace ---

class SheetFindTest : public SheetCommonTest {
 protected:
  void SetUp() override {
    // The base class builds the window first. Its TearDown also removes the input box hook set
    // here, so this class needs no TearDown of its own.
    SheetCommonTest::SetUp();
    SetInputBoxHook([this](const QString& caption, const QString& prompt, QString& value) {
      ++Asked;
      EXPECT_EQ(caption, u"検索..."_s);
      EXPECT_EQ(prompt, u"検索文字列"_s);
      // The box must open empty each time, also after an earlier search, so the previous text is
      // not offered again.
      EXPECT_EQ(value, QString());
      value = Answer;
      return true;
    });
  }
  QPoint Cell(int c, int r) const { return {Form->FaultSheet->FixedCols() + c, Form->FaultSheet->FixedRows() + r}; }
  // The find position lives outside the window, behind SheetFindState(). It holds grid coordinates
  // including the fixed cells, which is why it is compared with Cell(), and (-1, -1) when nothing
  // was found.
  QPoint Last() const { return SheetFindState().LastCell; }
  QString Answer;
  int Asked = 0;
};

TEST_F(SheetFindTest, FindMatchesUpperCaseContainmentOnly) {
  TAdvStringGrid* grid = Form->FaultSheet;
  Fill(grid, 2, {{1, 1, u"xABCx"_s}});
  Attach(grid);
  Answer = u"abc"_s;
  Form->meFindClick();
  EXPECT_EQ(Last(), Cell(1, 1));
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), Cell(1, 1));
  EXPECT_EQ(Messages.Count(), 0);
  // Case is ignored, but width is not: the full-width letters do not match the half-width ABC in
  // the cell.
  Answer = u"ａｂｃ"_s;
  Form->meFindClick();
  EXPECT_EQ(Last(), QPoint(-1, -1));
  EXPECT_EQ(Messages.Texts(), QStringList{u"'ａｂｃ'は見つかりません"_s});
}

TEST_F(SheetFindTest, FindGoesDownEachColumnAndStartsAgainAfterNotFound) {
  TAdvStringGrid* grid = Form->FaultSheet;
  Fill(grid, 3, {{0, 0, u"k1"_s}, {1, 0, u"k2"_s}, {0, 1, u"k3"_s}});
  Attach(grid);
  // The order is down a column, then on to the next: k1 at (0, 0), k3 at (0, 1), k2 at (1, 0). The
  // fourth search runs off the end, reports it and resets the position, so the fifth starts over
  // at k1.
  Answer = u"K"_s;
  Form->meFindClick();
  EXPECT_EQ(Last(), Cell(0, 0));
  Form->meFindNextClick();
  EXPECT_EQ(Last(), Cell(0, 1));
  Form->meFindNextClick();
  EXPECT_EQ(Last(), Cell(1, 0));
  EXPECT_EQ(Messages.Count(), 0);
  Form->meFindNextClick();
  EXPECT_EQ(Last(), QPoint(-1, -1));
  EXPECT_EQ(Messages.Texts(), QStringList{u"'K'は見つかりません"_s});
  Form->meFindNextClick();
  EXPECT_EQ(Last(), Cell(0, 0));

  // Backward from the first cell of the order finds nothing before it.
  Form->meFindClick();
  Messages.Clear();
  Form->meFindBeforeClick();
  EXPECT_EQ(Last(), QPoint(-1, -1));
  EXPECT_EQ(Messages.Count(), 1);

  // In another sheet find next does nothing, silently.
  Form->meFindClick();
  // The last find belongs to the fault sheet. With the focus in another grid the stored position
  // must stay at (0, 0), ready for a return to the first sheet.
  Attach(Form->PWaveSheet);
  Messages.Clear();
  Form->meFindNextClick();
  EXPECT_EQ(Last(), Cell(0, 0));
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(SheetFindTest, FindRefusesOutsideEditableSheets) {
  struct TCase {
    const char* Name;
    QWidget* Focus;
    QString Message;
    int Asked;
  };
  // Every sheet has its undo set now: a grid of the window that is none of them.
  auto* noUndo = new TAdvStringGrid(Form->FaultSheet->parentWidget());
  // A hidden widget can't take the focus, so the extra grid has to be shown before Focus is called
  // on it. Its parent widget deletes it.
  noUndo->show();
  const TCase cases[] = {
      {"edit box", Form->SurveyEdit, u"検索はシートのみでご利用できます"_s, 0},
      {"soil reference list", Form->SoilReferSheet, u"検索は編集可能シートのみでご利用できます"_s, 0},
      {"grid without undo set", noUndo, QString(), 0},
  };
  Answer = u"x"_s;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Messages.Clear();
    Asked = 0;
    Focus(c.Focus);
    Form->meFindClick();
    EXPECT_EQ(Asked, c.Asked);
    EXPECT_EQ(Messages.Texts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
  }
  // A cancelled box stops without a step.
  TVarenAdvStringGridUndoSet& set = Attach(Form->FaultSheet);
  // The hook still returns true, so here an empty search text stands for the cancel.
  Answer = QString();
  const int steps = set.History()->Count();
  Form->meFindClick();
  EXPECT_EQ(set.History()->Count(), steps);
}

TEST_F(SheetFindTest, UndoAfterAFindTakesBackTheFindStepFirst) {
  TAdvStringGrid* grid = Form->FaultSheet;
  Fill(grid, 2, {{0, 0, u"a"_s}});
  TVarenAdvStringGridUndoSet& set = Attach(grid);
  grid->SetCells(Cell(0, 0).x(), Cell(0, 0).y(), u"b"_s);
  set.Recorder()->RecordChange(grid);
  Form->SetFaultModified(false);
  Answer = u"b"_s;
  Form->meFindClick();
  // The mark was cleared just before the search, so it is the find itself that marks the sheet,
  // although no cell text changed.
  EXPECT_TRUE(FaultMarked());
  // The history holds two steps, the change from a to b and then the find. The first undo
  // therefore leaves b in the cell, and only the second brings back a.
  Form->SheetEditUndoExecute();
  EXPECT_EQ(grid->Cells(Cell(0, 0).x(), Cell(0, 0).y()), u"b"_s);
  Form->SheetEditUndoExecute();
  EXPECT_EQ(grid->Cells(Cell(0, 0).x(), Cell(0, 0).y()), u"a"_s);
}

TEST_F(SheetFindTest, ReplaceDialogOffersOkOnlyForTwoDifferentTexts) {
  struct TCase {
    QString Find, Replace;
    bool Ok;
  };
  // OK needs a text to find and a replacement that differs from it. The comparison is exact, so x
  // and X are allowed although the search ignores case, and an empty replacement is allowed
  // because it deletes the matches.
  const TCase cases[] = {{u""_s, u""_s, false}, {u""_s, u"y"_s, false}, {u"x"_s, u"x"_s, false}, {u"x"_s, u""_s, true},
                         {u"x"_s, u"X"_s, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE((c.Find + u"|"_s + c.Replace).toStdString());
    TBeReplaceDialog dialog;
    EXPECT_FALSE(dialog.OkButton->isEnabled());
    dialog.TextEdit->setText(c.Find);
    dialog.ReplaceEdit->setText(c.Replace);
    EXPECT_EQ(dialog.OkButton->isEnabled(), c.Ok);
  }
  TBeReplaceDialog dialog;
  QString find = u"keep"_s;
  QString replace = u"keep"_s;
  // With nothing to find the call fails silently and leaves both arguments alone. The single
  // message expected at the end belongs to the second call, where the two texts are equal.
  EXPECT_FALSE(dialog.GetReplaceTexts(find, replace));
  EXPECT_EQ(find, u"keep"_s);
  dialog.TextEdit->setText(u"x"_s);
  dialog.ReplaceEdit->setText(u"x"_s);
  EXPECT_FALSE(dialog.GetReplaceTexts(find, replace));
  EXPECT_EQ(Messages.Texts(), QStringList{u"検索文字列と置換文字列が一致するため置換しません"_s});
}

TEST_F(SheetFindTest, ReplaceChangesEveryMatchAndMarksTheSheet) {
  TAdvStringGrid* grid = Form->FaultSheet;
  Fill(grid, 2, {{0, 0, u"AaA"_s}, {1, 1, u"xa"_s}, {0, 1, u"q"_s}});
  Focus(grid);  // no undo set: replace works all the same
  int runs = 0;
  QString find = u"a"_s;
  // The hook takes find by reference, so the second run below searches for the new value without a
  // new hook. It also checks that the dialog opens with an empty search box each time.
  TBeReplaceDialog::ModalHook = [&](TBeReplaceDialog& d) {
    ++runs;
    EXPECT_EQ(d.TextEdit->text(), QString());
    d.TextEdit->setText(find);
    d.ReplaceEdit->setText(u"b"_s);
    d.OkButton->click();
  };
  Form->ClearModified();
  Form->meReplaceClick();
  EXPECT_EQ(runs, 1);
  // All occurrences within a cell are replaced, whatever their case: AaA becomes bbb.
  EXPECT_EQ(grid->Cells(Cell(0, 0).x(), Cell(0, 0).y()), u"bbb"_s);
  EXPECT_EQ(grid->Cells(Cell(1, 1).x(), Cell(1, 1).y()), u"xb"_s);
  EXPECT_EQ(grid->Cells(Cell(0, 1).x(), Cell(0, 1).y()), u"q"_s);
  EXPECT_EQ(Messages.Texts(), QStringList{u"'a'を'b'に置換しました"_s});
  EXPECT_TRUE(FaultMarked());

  // Nothing matches: the message all the same, nothing marked.
  Form->SetFaultModified(false);
  Messages.Clear();
  find = u"zz"_s;
  Form->meReplaceClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"'zz'を'b'に置換しました"_s});
  EXPECT_FALSE(FaultMarked());

  // From an edit box it is refused.
  Focus(Form->SurveyEdit);
  Messages.Clear();
  Form->meReplaceClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"一括置換はシートのみでご利用できます"_s});
  // Still two runs: from the edit box the command stops with its message before the dialog opens.
  EXPECT_EQ(runs, 2);
}

TEST_F(SheetFindTest, ClosingAfterAReplaceAsks) {
  TAdvStringGrid* grid = Form->FaultSheet;
  Fill(grid, 1, {{0, 0, u"old"_s}});
  Focus(grid);
  Form->ClearModified();
  TBeReplaceDialog::ModalHook = [](TBeReplaceDialog& d) {
    d.TextEdit->setText(u"old"_s);
    d.ReplaceEdit->setText(u"new"_s);
    d.OkButton->click();
  };
  Form->meReplaceClick();
  EXPECT_TRUE(Form->IsDocumentModified());
  int asked = 0;
  // Cancelling the question must keep the window open, so close() returns false. The hook refers
  // to a local counter and TearDown does not clear it, so it is removed right after the close.
  TFormCloseQueryDialog::ModalHook = [&](TFormCloseQueryDialog& d) {
    ++asked;
    d.CancelButtonClick();
  };
  EXPECT_FALSE(Form->close());
  TFormCloseQueryDialog::ModalHook = nullptr;
  EXPECT_EQ(asked, 1);
}

// --- on the screen ---

// With ZR_SCREENSHOT_DIR set, keeps a picture of the widget there and holds it on the screen.
void KeepShot(QWidget& widget, const QString& name) {
  // Without the folder variable the function does nothing, so ordinary runs are not slowed down.
  // An unset hold time reads as 0 and gives no real wait.
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QApplication::processEvents();
  widget.grab().save(QDir(folder).filePath(name + u".png"_s));
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

TEST_F(SheetCommonTest, RowModePopupMenuIsShownOnTheScreen) {
  TAdvStringGrid* grid = Form->FaultSheet;
  Focus(grid);
  const QRect fixed = grid->CellRect(0, grid->FixedRows());
  // The menu takes its items from the last mouse position, so the move over the fixed column has
  // to come before the popup.
  grid->OnMouseMove(grid, {}, fixed.center().x(), fixed.center().y());
  // popup() returns at once, where exec() would block until the menu closed, so the checks can run
  // while it is on the screen.
  Form->SheetPopupMenu->popup(grid->viewport()->mapToGlobal(fixed.center()));
  QApplication::processEvents();
  EXPECT_TRUE(Form->SheetPopupMenu->isVisible());
  EXPECT_TRUE(Form->spmInsertCopyRow->isVisible());
  KeepShot(*Form->SheetPopupMenu, u"sheet-popup-menu"_s);
  Form->SheetPopupMenu->hide();
}

TEST_F(SheetCommonTest, ReplaceDialogIsShownOnTheScreen) {
  bool ran = false;
  TBeReplaceDialog::ModalHook = [&](TBeReplaceDialog& d) {
    ran = true;
    d.TextEdit->setText(u"粘土"_s);
    d.ReplaceEdit->setText(u"シルト"_s);
    EXPECT_TRUE(d.OkButton->isEnabled());
    KeepShot(d, u"replace-dialog"_s);
    d.CancelButton->click();
  };
  QString find;
  QString replace;
  EXPECT_FALSE(ExecuteReplaceDialog(Form.get(), find, replace));
  // The call also returns false when no dialog was shown, so this flag proves that the dialog
  // really opened and was cancelled.
  EXPECT_TRUE(ran);
}

}  // namespace
