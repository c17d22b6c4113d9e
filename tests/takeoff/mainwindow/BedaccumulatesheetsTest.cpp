// Stratsum's input sheets on the real window: the shared handlers, edit actions and undo of
// every sheet, the basic-data panel and the layer sheet, over the take-off file of the four
// sample logs.
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_basic.h"
#include "Bedaccumulatemain_common.h"
#include "Bedaccumulatemain_soil.h"
#include "Accumulatesumsheet.h"
#include "Accumulatesettingdlg.h"
#include "ZrFileDialogs.h"
#include "Bedaccumulatesetting.h"
#include "Basicboringlogappsetting.h"
#include "Edit_combo_undo.h"
#include "Labotestdefinition.h"
#include "TakeoffFixture.h"
#include "Varennumutil.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using stratsum::TBedAccumulateForm;

namespace {

// The window runs against a temporary home and a take-off file written afresh for each test, so
// edits and stores cannot leak from one test into the next. Tests that need borings pass FFixture
// to Start; the others work on a window started without a file.
class StratsumSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(ZrTestBinDir());
    FStore = std::make_unique<TBoringLogSetting>();
    const QString labo = GetDefaultLaboTestFilePath();
    // QFile::copy does not overwrite and returns false when the target exists, so without this
    // check an already present file would fail the set-up.
    if (!QFileInfo::exists(labo)) {
      ASSERT_TRUE(QFile::copy(ZrTestBinDir() + u"/org/Drillsuite/BedAccumulate/DefaultLaboTest.dat"_s, labo));
    }
    FFixture = FHome.Root() + u"/fixture.vbalset"_s;
    ASSERT_TRUE(MakeTakeoffFixture().WriteJson(FFixture));
    // Drops whatever was recorded during the set-up, so a test sees only its own messages.
    FMessages.Clear();
  }
  // A test may already have destroyed the window, hence the null check. The window goes before the
  // settings object, in the reverse of the order in which they were made.
  void TearDown() override {
    if (FForm) FForm->hide();
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  // The reference is valid only until FForm is reset or Start is called again. Events are
  // processed so that showing and activating take effect before a test sets the focus.
  TBedAccumulateForm& Start(const QStringList& arguments = {}) {
    FForm = std::make_unique<TBedAccumulateForm>(arguments);
    FForm->show();
    FForm->activateWindow();
    QApplication::processEvents();
    return *FForm;
  }

  // The grid as a small sheet of three data rows "r,c" under a title row, with its undo set
  // and baseline, holding the focus.
  static void MakeSheet(TBedAccumulateForm& form, TAdvStringGrid* grid) {
    // SetCells takes the column first while the text names the row first, so column 3 of row 1
    // reads "1,3". The undo is bound and reset after the filling, which makes the filled sheet the
    // baseline: Steps starts at 0 and an undo cannot empty these cells.
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetColCount(4);
    grid->SetRowCount(4);
    for (int row = 1; row < 4; ++row)
      for (int col = 1; col < 4; ++col) grid->SetCells(col, row, QString::number(row) + u',' + QString::number(col));
    stratsum::BindSheetUndo(form, grid);
    form.ResetUndo();
    grid->setFocus();
    QApplication::processEvents();
  }

  // Starts below the fixed rows, so titles are left out and the length of the list is the number
  // of data rows.
  static QStringList Column(const TAdvStringGrid* grid, int col) {
    QStringList texts;
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) texts.append(grid->Cells(col, row));
    return texts;
  }

  // The undo set hangs on the grid's Tag, so the grid must have its undo bound before this is
  // called.
  static int Steps(const TAdvStringGrid* grid) {
    return TVarenAdvStringGridUndoSet::FromTag(grid->Tag)->History()->Count();
  }

  // An unknown name is reported as a failure besides returning false. Otherwise a misspelt name
  // would quietly satisfy a check that the item is hidden.
  static bool Visible(const QMenu* menu, const char* name) {
    for (const QAction* item : menu->actions())
      if (item->objectName() == QLatin1StringView(name)) return item->isVisible();
    ADD_FAILURE() << name;
    return false;
  }

  // Members are destroyed in reverse order, so the recorder and the temporary home outlive the
  // window and the settings object declared below them.
  TZrMessageRecorder FMessages{ZrMsgOk};
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TBedAccumulateForm> FForm;
  QString FFixture;
};

TEST_F(StratsumSheetsTest, EditActionsCarryCaptionsShortcutsAndHints) {
  TBedAccumulateForm& form = Start();
  struct TCase {
    QAction* Action;
    const char* Name;
    QString Caption;
    QList<QKeySequence> Keys;
    QString Tip;
    QString Status;
  };
  // Undo and redo carry no tip texts, and the row actions have no shortcut. An empty key list is
  // compared as well, so a shortcut added to a row action would fail here.
  const TCase cases[] = {
      {form.BedAccumulateEditDelete, "BedAccumulateEditDelete", u"削除(&D)"_s, {QKeySequence(u"Del"_s)},
       u"削除"_s, u"選択部分を消去します"_s},
      {form.BedAccumulateEditCut, "BedAccumulateEditCut", u"切り取り(&T)"_s, {QKeySequence(u"Ctrl+X"_s)},
       u"切り取り"_s, u"選択部分を切り取ってクリップボードに入れます"_s},
      {form.BedAccumulateEditCopy, "BedAccumulateEditCopy", u"コピー(&C)"_s,
       {QKeySequence(u"Ctrl+C"_s), QKeySequence(u"Ctrl+Ins"_s)}, u"コピー"_s,
       u"選択部分をコピーしてクリップボードに入れます"_s},
      {form.BedAccumulateEditPaste, "BedAccumulateEditPaste", u"貼り付け(&P)"_s,
       {QKeySequence(u"Ctrl+V"_s), QKeySequence(u"Shift+Ins"_s)}, u"貼り付け"_s,
       u"クリップボードの内容を挿入します"_s},
      {form.BedAccumulateEditUndo, "BedAccumulateEditUndo", u"元に戻す(&U)"_s, {QKeySequence(u"Ctrl+Z"_s)}, {}, {}},
      {form.BedAccumulateEditRedo, "BedAccumulateEditRedo", u"やり直し(&R)"_s, {QKeySequence(u"Shift+Ctrl+Z"_s)},
       {}, {}},
      {form.BedAccumulateEditInsertRow, "BedAccumulateEditInsertRow", u"行の挿入(&I)"_s, {},
       u"指定された位置に行を挿入します"_s, u"指定された位置に行を挿入します"_s},
      {form.BedAccumulateEditDeleteRow, "BedAccumulateEditDeleteRow", u"行の削除(&D)"_s, {},
       u"指定された範囲の行を削除します"_s, u"指定された範囲の行を削除します"_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_NE(c.Action, nullptr);
    EXPECT_EQ(c.Action->objectName(), QString::fromLatin1(c.Name));
    EXPECT_EQ(c.Action->text(), c.Caption);
    EXPECT_EQ(c.Action->shortcuts(), c.Keys);
    // QAction::toolTip falls back to the action's text when no tip is set, so an empty expectation
    // would not match for undo and redo. The status tip has no such fallback and can be compared
    // in every case.
    if (!c.Tip.isEmpty()) {
      EXPECT_EQ(c.Action->toolTip(), c.Tip);
    }
    EXPECT_EQ(c.Action->statusTip(), c.Status);
    EXPECT_EQ(c.Action->property("Category").toString(), u"編集"_s);
  }

  QStringList edit;
  // Separators are written as "-" so that their place counts too. The main menu offers undo but
  // neither redo nor delete, whereas the popups below do have a redo item.
  for (const QAction* item : form.mEdit->actions()) edit.append(item->isSeparator() ? u"-"_s : item->text());
  EXPECT_EQ(edit, (QStringList{u"切り取り(&T)"_s, u"コピー(&C)"_s, u"貼り付け(&P)"_s, u"-"_s, u"元に戻す(&U)"_s}));
  const auto names = [](const QMenu* menu) {
    QStringList list;
    for (const QAction* item : menu->actions()) list.append(item->objectName());
    return list;
  };
  EXPECT_EQ(names(form.BedAccumulatePopupMenu), (QStringList{u"spmCut"_s, u"spmCopy"_s, u"spmPaste"_s, u"spmInsertRow"_s,
                                                             u"spmDeleteRow"_s, u"spmSep1"_s, u"spmUndo"_s, u"spmRedo"_s}));
  // The names must match letter for letter, including spmJoin among the psm items and tsmInserRow
  // in the next menu.
  EXPECT_EQ(names(form.SoilSheetPopupMenu),
            (QStringList{u"psmCut"_s, u"psmCopy"_s, u"psmPaste"_s, u"psmInsertRow"_s, u"psmDeleteRow"_s, u"psmSep1"_s,
                         u"psmUndo"_s, u"psmRedo"_s, u"psmSep2"_s, u"psmSplit"_s, u"spmJoin"_s}));
  EXPECT_EQ(names(form.TestPopupMenu), (QStringList{u"tsmCut"_s, u"tsmCopy"_s, u"tsmPaste"_s, u"tsmInserRow"_s,
                                                    u"tsmDeleteRow"_s, u"tsmSep1"_s, u"tsmUndo"_s, u"tsmRedo"_s}));
  EXPECT_EQ(form.psmSplit->text(), u"層の分割(&S)"_s);
  EXPECT_EQ(form.spmJoin->text(), u"細層の結合(&J)"_s);
  EXPECT_EQ(stratsum::SheetPopupMenu(form.SamplingSheet), form.BedAccumulatePopupMenu);
  EXPECT_EQ(stratsum::SheetPopupMenu(form.SoilSheet), form.SoilSheetPopupMenu);
  EXPECT_EQ(stratsum::SheetPopupMenu(form.SiteTestSheet), form.TestPopupMenu);
  EXPECT_EQ(stratsum::SheetPopupMenu(form.SPTSheet), nullptr);
  // A popup item runs its action.
  MakeSheet(form, form.SamplingSheet);
  // The item is found by its object name and triggered like a click. The cell must be emptied and
  // its text must be on the clipboard, which shows that the popup item reaches the same cut as the
  // edit action. The clipboard text is trimmed, so surrounding line ends do not matter.
  form.SamplingSheet->SetSelection({1, 1, 1, 1});
  for (QAction* item : form.BedAccumulatePopupMenu->actions())
    if (item->objectName() == u"spmCut") item->trigger();
  EXPECT_EQ(form.SamplingSheet->Cells(1, 1), QString());
  EXPECT_EQ(QApplication::clipboard()->text().trimmed(), u"1,1"_s);
}

TEST_F(StratsumSheetsTest, SharedHandlersAndActionsFollowTheirEdgeCases) {
  struct TCase {
    const char* Name;
    std::function<void(TBedAccumulateForm&)> Run;
  };
  const TCase cases[] = {
      {"Del while a cell is edited deletes in the editor only",
       [](TBedAccumulateForm& form) {
         // The Del shortcut belongs to the window's action, so it also fires while a cell editor
         // is open. With the cursor at 0 it must take one letter, "abc" to "bc", and leave the
         // cells, the undo history and the changed mark alone.
         TAdvStringGrid* grid = form.SamplingSheet;
         MakeSheet(form, grid);
         grid->SetColRow(2, 2);
         grid->SetEditMode(true);
         auto* line = qobject_cast<QLineEdit*>(grid->InplaceEditor());
         ASSERT_NE(line, nullptr);
         line->setFocus();
         line->setText(u"abc"_s);
         line->setCursorPosition(0);
         form.BedAccumulateEditDelete->trigger();
         EXPECT_EQ(line->text(), u"bc"_s);
         EXPECT_EQ(Steps(grid), 0);
         EXPECT_FALSE(form.Modified);
       }},
      {"Del over a range empties exactly it and one undo restores it",
       [](TBedAccumulateForm& form) {
         // The selection covers columns 1 and 2 of rows 1 and 2. Four cells are emptied but only
         // one step is recorded, so a single undo must bring back all four.
         TAdvStringGrid* grid = form.SamplingSheet;
         MakeSheet(form, grid);
         grid->SetSelection({1, 1, 2, 2});
         form.BedAccumulateEditDelete->trigger();
         EXPECT_EQ(Column(grid, 1), (QStringList{QString(), QString(), u"3,1"_s}));
         EXPECT_EQ(Column(grid, 2), (QStringList{QString(), QString(), u"3,2"_s}));
         EXPECT_EQ(Column(grid, 3), (QStringList{u"1,3"_s, u"2,3"_s, u"3,3"_s}));
         EXPECT_EQ(Steps(grid), 1);
         EXPECT_TRUE(form.Modified);
         form.BedAccumulateEditUndo->trigger();
         EXPECT_EQ(Column(grid, 1), (QStringList{u"1,1"_s, u"2,1"_s, u"3,1"_s}));
         EXPECT_EQ(Column(grid, 2), (QStringList{u"1,2"_s, u"2,2"_s, u"3,2"_s}));
         form.BedAccumulateEditRedo->trigger();
         EXPECT_EQ(grid->Cells(2, 2), QString());
       }},
      {"undo in one sheet leaves the other sheets and the boxes",
       [](TBedAccumulateForm& form) {
         // Three histories hold a change here: two sheets and the box. "base" is set before
         // MakeSheet resets the undo, so "typed" is a real change. The focus decides which history
         // the undo goes to, and only the test sheet may go back.
         auto* box = new QLineEdit(form.BoringDataPanel);
         box->setText(u"base"_s);
         MakeSheet(form, form.SiteTestSheet);
         MakeSheet(form, form.SamplingSheet);
         form.SamplingSheet->SetSelection({1, 1, 1, 1});
         form.BedAccumulateEditDelete->trigger();
         form.SiteTestSheet->setFocus();
         form.SiteTestSheet->SetSelection({3, 3, 3, 3});
         form.BedAccumulateEditDelete->trigger();
         box->setText(u"typed"_s);
         form.EditUndoManager->RecordChange(box);
         form.BedAccumulateEditUndo->trigger();
         EXPECT_EQ(form.SiteTestSheet->Cells(3, 3), u"3,3"_s);
         EXPECT_EQ(form.SamplingSheet->Cells(1, 1), QString());
         EXPECT_EQ(box->text(), u"typed"_s);
       }},
      {"a box undoes its own typing first, then the boxes' history",
       [](TBedAccumulateForm& form) {
         // A child widget added to a visible parent stays hidden until it is shown, and a hidden
         // box cannot take the focus.
         auto* box = new QLineEdit(form.BoringDataPanel);
         box->show();
         box->setText(u"base"_s);
         form.ResetUndo();
         // setText clears the line edit's own undo history, so "A" can be taken back only through
         // the recorded change. The "B" typed below is known to the line edit itself. The first
         // undo therefore gives "A", the second falls through to the boxes' history and gives
         // "base".
         box->setText(u"A"_s);
         form.EditUndoManager->RecordChange(box);
         box->setFocus();
         box->end(false);
         QTest::keyClicks(box, u"B"_s);
         ASSERT_EQ(box->text(), u"AB"_s);
         form.BedAccumulateEditUndo->trigger();
         EXPECT_EQ(box->text(), u"A"_s);
         form.BedAccumulateEditUndo->trigger();
         EXPECT_EQ(box->text(), u"base"_s);
         form.BedAccumulateEditRedo->trigger();
         EXPECT_EQ(box->text(), u"A"_s);
         // Cut in a box is one step of the boxes' history.
         box->selectAll();
         // The cut replaces the text through the action, not through typing, and must be undone in
         // one step without the test calling RecordChange.
         form.BedAccumulateEditCut->trigger();
         EXPECT_EQ(box->text(), QString());
         EXPECT_EQ(QApplication::clipboard()->text(), u"A"_s);
         form.BedAccumulateEditUndo->trigger();
         EXPECT_EQ(box->text(), u"A"_s);
       }},
      {"delete row over every data row leaves one empty row",
       [](TBedAccumulateForm& form) {
         // The sheet never loses its last data row: deleting rows 1 to 3 leaves the title and one
         // empty row, as one step. After the undo, inserting at row 2 puts the empty row there and
         // pushes "2,1" down to row 3. Neither row action sets Modified.
         TAdvStringGrid* grid = form.SamplingSheet;
         MakeSheet(form, grid);
         grid->SelectRows(1, 3);
         form.BedAccumulateEditDeleteRow->trigger();
         EXPECT_EQ(grid->RowCount(), 2);
         EXPECT_EQ(Column(grid, 1), QStringList{QString()});
         EXPECT_EQ(Steps(grid), 1);
         form.BedAccumulateEditUndo->trigger();
         EXPECT_EQ(Column(grid, 1), (QStringList{u"1,1"_s, u"2,1"_s, u"3,1"_s}));
         grid->SetColRow(1, 2);
         form.BedAccumulateEditInsertRow->trigger();
         EXPECT_EQ(Column(grid, 1), (QStringList{u"1,1"_s, QString(), u"2,1"_s, u"3,1"_s}));
         EXPECT_FALSE(form.Modified);
       }},
      {"over the fixed column the popup offers the rows, over the cells the cells",
       [](TBedAccumulateForm& form) {
         // The hover handler is called directly with a point inside a cell, which spares the test
         // real mouse moves. Column 0 is the fixed column. Redo stays visible in both places,
         // while undo is offered over the cells only.
         TAdvStringGrid* grid = form.SamplingSheet;
         MakeSheet(form, grid);
         QMenu* popup = form.BedAccumulatePopupMenu;
         const QPoint fixed = grid->CellRect(0, 1).center();
         grid->OnMouseMove(grid, Qt::NoModifier, fixed.x(), fixed.y());
         for (const char* name : {"spmCut", "spmCopy", "spmPaste", "spmUndo"}) EXPECT_FALSE(Visible(popup, name)) << name;
         for (const char* name : {"spmInsertRow", "spmDeleteRow", "spmRedo", "spmSep1"})
           EXPECT_TRUE(Visible(popup, name)) << name;
         const QPoint cell = grid->CellRect(2, 1).center();
         grid->OnMouseMove(grid, Qt::NoModifier, cell.x(), cell.y());
         for (const char* name : {"spmCut", "spmCopy", "spmPaste", "spmUndo", "spmRedo"})
           EXPECT_TRUE(Visible(popup, name)) << name;
         for (const char* name : {"spmInsertRow", "spmDeleteRow"}) EXPECT_FALSE(Visible(popup, name)) << name;
         // The layer sheet keeps its menu.
         MakeSheet(form, form.SoilSheet);
         const QPoint soil = form.SoilSheet->CellRect(0, 1).center();
         form.SoilSheet->OnMouseMove(form.SoilSheet, Qt::NoModifier, soil.x(), soil.y());
         EXPECT_TRUE(form.GridCommon.RowHeaderHover);
         EXPECT_FALSE(Visible(form.SoilSheetPopupMenu, "psmInsertRow"));
         EXPECT_TRUE(Visible(form.SoilSheetPopupMenu, "psmCut"));
       }},
      {"ClearCellsNotInList keeps empty and exact cells only",
       [](TBedAccumulateForm& form) {
         TAdvStringGrid* grid = form.SamplingSheet;
         MakeSheet(form, grid);
         // Six rows give the five texts data rows 1 to 5. The comparison heeds case and blanks, so
         // "sand" and "Clay " are emptied although the list has Sand and Clay.
         grid->SetRowCount(6);
         const QStringList texts{u"Sand"_s, u"sand"_s, QString(), u"Clay"_s, u"Clay "_s};
         for (int i = 0; i < texts.size(); ++i) grid->SetCells(2, i + 1, texts[i]);
         stratsum::ClearCellsNotInList(form, grid, 2, {u"Sand"_s, u"Clay"_s});
         EXPECT_EQ(Column(grid, 2), (QStringList{u"Sand"_s, QString(), QString(), u"Clay"_s, QString()}));
       }},
      {"leaving a grid clears the status text",
       [](TBedAccumulateForm& form) {
         stratsum::ShowStatusText(form, u"深度を入力してください"_s);
         EXPECT_EQ(form.BedAccumulateStatusPanel0->text(), u"深度を入力してください"_s);
         form.SamplingSheet->OnExit(form.SamplingSheet);
         EXPECT_EQ(form.BedAccumulateStatusPanel0->text(), QString());
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh window per case keeps undo steps, Modified and sheet contents of one case out of the
    // next. It is destroyed here, before Start makes the following one.
    TBedAccumulateForm& form = Start();
    c.Run(form);
    FForm->hide();
    FForm.reset();
  }
}

TEST_F(StratsumSheetsTest, BasicDataFollowsItsEdgeCases) {
  struct TCase {
    const char* Name;
    std::function<void(TBedAccumulateForm&)> Run;
  };
  const TCase cases[] = {
      {"letters pasted into the angle give the old text back and no mark",
       [](TBedAccumulateForm& form) {
         // Two ways in are tried: a paste through the edit action and a text set from code, which
         // is checked only when the box is left. Both must end with the old text, no changed mark
         // in the title and no undo step.
         form.AngleEdit->setFocus();
         const QString before = form.AngleEdit->text();
         QApplication::clipboard()->setText(u"abc"_s);
         form.AngleEdit->selectAll();
         form.BedAccumulateEditPaste->trigger();
         EXPECT_EQ(form.AngleEdit->text(), before);
         form.AngleEdit->setText(u"1a"_s);  // however the letters got in
         form.AngleEditExit(form.AngleEdit);
         EXPECT_EQ(form.AngleEdit->text(), before);
         EXPECT_FALSE(form.Modified);
         EXPECT_FALSE(form.windowTitle().endsWith(u" *変更あり*"_s));
         EXPECT_EQ(form.UndoHistory.Count(), 0);
       }},
      {"an angle of 200 is taken",
       [](TBedAccumulateForm& form) {
         // Leaving the box sets the mark, and the record is compared only after StoreBoring has
         // carried the text over.
         form.AngleEdit->setText(u"200"_s);
         form.AngleEditExit(form.AngleEdit);
         EXPECT_TRUE(form.Modified);
         form.StoreBoring();
         EXPECT_EQ(form.CurrentData->angle, 200);
       }},
      {"an emptied angle stores the unset mark and shows empty",
       [](TBedAccumulateForm& form) {
         // An empty box is a legal value, unlike letters. The 7 is put in before ShowBoring so
         // that the empty text found afterwards must have come from the record and is not a
         // leftover.
         form.AngleEdit->clear();
         form.AngleEditExit(form.AngleEdit);
         form.StoreBoring();
         EXPECT_EQ(form.CurrentData->angle, kNoValueInt);
         form.AngleEdit->setText(u"7"_s);
         form.ShowBoring();
         EXPECT_EQ(form.AngleEdit->text(), QString());
       }},
      {"a scaffold outside the list shows as free text and stores back",
       [](TBedAccumulateForm& form) {
         // An index of -1 with a text means free text. The record's field is cleared before the
         // store, so the scaffold found there can only have come back from the box. A name from
         // the list selects its entry, here index 2.
         form.CurrentData->base_type = u"特殊足場"_s;
         form.ShowBoring();
         EXPECT_EQ(form.BaseCombo->currentText(), u"特殊足場"_s);
         EXPECT_EQ(form.BaseCombo->currentIndex(), -1);
         form.CurrentData->base_type.clear();
         form.StoreBoring();
         EXPECT_EQ(form.CurrentData->base_type, u"特殊足場"_s);
         form.CurrentData->base_type = form.SettingData.base.Names.at(2);
         form.ShowBoring();
         EXPECT_EQ(form.BaseCombo->currentIndex(), 2);
       }},
      {"a take-off class 5 shows no selection and stores 9",
       [](TBedAccumulateForm& form) {
         // An unknown class has no entry to select, and a store without a selection writes the
         // class for "other", so the 5 is not kept. Selecting the entry from code does not set
         // Modified.
         form.CurrentData->accumulate_type = 5;
         form.ShowBoring();
         EXPECT_EQ(form.AccumulateTypeCombo->currentIndex(), -1);
         form.StoreBoring();
         EXPECT_EQ(form.CurrentData->accumulate_type, kAccumulateTypeOther);
         form.AccumulateTypeCombo->setCurrentIndex(1);
         form.StoreBoring();
         EXPECT_EQ(form.CurrentData->accumulate_type, kAccumulateTypeRock);
         EXPECT_FALSE(form.Modified);
       }},
      {"a scaffold text no longer in the list goes, one still in it stays",
       [](TBedAccumulateForm& form) {
         // Both names are copied before the list shrinks. Names and Symbols belong together by
         // index, so an entry has to be removed from both.
         const QString kept = form.SettingData.base.Names.at(0);
         const QString gone = form.SettingData.base.Names.at(1);
         form.BaseCombo->setEditText(gone);
         form.SettingData.base.Names.removeAt(1);
         form.SettingData.base.Symbols.removeAt(1);
         stratsum::UpdateBaseCombo(form);
         EXPECT_EQ(form.BaseCombo->currentText(), QString());
         EXPECT_EQ(form.BaseCombo->count(), form.SettingData.base.Count());
         form.BaseCombo->setEditText(kept);
         stratsum::UpdateBaseCombo(form);
         EXPECT_EQ(form.BaseCombo->currentText(), kept);
       }},
      {"leaving the address unchanged records nothing; a change is one step and the mark",
       [](TBedAccumulateForm& form) {
         // The leaving handler compares with the last known text, so passing through the box costs
         // no undo step and no mark.
         form.BasicEditExit(form.AddressEdit);
         EXPECT_EQ(form.UndoHistory.Count(), 0);
         EXPECT_FALSE(form.Modified);
         form.AddressEdit->setText(u"東京都千代田区"_s);
         form.BasicEditExit(form.AddressEdit);
         EXPECT_EQ(form.UndoHistory.Count(), 1);
         EXPECT_TRUE(form.Modified);
         form.AddressEdit->setFocus();
         form.BedAccumulateEditUndo->trigger();
         EXPECT_NE(form.AddressEdit->text(), u"東京都千代田区"_s);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBedAccumulateForm& form = Start({FFixture});
    ASSERT_NE(form.CurrentData, nullptr);
    c.Run(form);
    FForm->hide();
    FForm.reset();
  }
}

TEST_F(StratsumSheetsTest, BasicBoxesShowHintsAndEnterMovesOn) {
  TBedAccumulateForm& form = Start({FFixture});
  form.AddressEdit->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(form.BedAccumulateStatusPanel0->text(), u"調査箇所を入力します"_s);
  // The key goes straight to the address box. Return must move the focus to the angle box, and the
  // status text must change to that box's hint, not stay with the address.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(form.AddressEdit, &enter);
  QApplication::processEvents();
  EXPECT_EQ(form.focusWidget(), form.AngleEdit);
  EXPECT_EQ(form.BedAccumulateStatusPanel0->text(), u"削孔角度を入力してください。真下が0度、真上が180度です。"_s);
  // The tab change stores the boxes: the typed address is in the record left.
  form.AddressEdit->setText(u"大阪府"_s);
  // The pointer is kept because CurrentData points to another record once the tab changes. The
  // typed address must be in the old record, and the box must show the new record's own.
  TAccumulateData* first = form.CurrentData;
  form.BoringTabs->setCurrentIndex(1);
  EXPECT_EQ(first->address, u"大阪府"_s);
  EXPECT_EQ(form.AddressEdit->text(), form.CurrentData->address);
  // Closing the window while a changed box has the focus.
  form.AddressEdit->setFocus();
  form.AddressEdit->setText(u"京都府"_s);
  QApplication::processEvents();
  // Nothing is checked afterwards: the case passes when the window can be destroyed while a
  // changed box still has the focus.
  FForm.reset();
}

// --- the layer sheet ---

QStringList Row(const TAdvStringGrid* grid, int row) {
  // Columns 1 to 6 are the whole sheet apart from its fixed column 0, so row 0 gives the titles.
  QStringList cells;
  for (int col = 1; col < 7; ++col) cells.append(grid->Cells(col, row));
  return cells;
}

// A sub-layer ending at the depth with its classes.
TAccumulateSoilSub Sub(const QString& depth, const QString& rock = {}, const QString& type1 = {},
                       const QString& type2 = {}, int per = 100) {
  // The length is left unset, because working it out from the depths is the job of the store under
  // test.
  TAccumulateSoilSub sub;
  sub.Depth = TDepth(depth);
  sub.rock_class = rock;
  sub.type1 = type1;
  sub.type2 = type2;
  sub.type1_per = per;
  return sub;
}

TAccumulateSoil Layer(const QString& name, const QString& upper, std::vector<TAccumulateSoilSub> subs) {
  // The layer ends where its last sub-layer ends, and without sub-layers its lower depth stays
  // unset. The range must be set before subs is moved from, since it reads the last element.
  TAccumulateSoil soil;
  soil.Text = name;
  soil.SetRange(TDepth(upper), subs.empty() ? TDepth() : subs.back().Depth);
  soil.subs = std::move(subs);
  return soil;
}

TEST_F(StratsumSheetsTest, LayerSheetShowsLayersUnderMergedNames) {
  TBedAccumulateForm& form = Start({FFixture});
  TAdvStringGrid* grid = form.SoilSheet;
  form.BoringTabs->setCurrentIndex(2);
  ASSERT_EQ(form.BoringTabs->tabText(2), u"Br5"_s);
  EXPECT_EQ(Row(grid, 0), (QStringList{u"地層名"_s, u"下端深度"_s, u"岩級区分"_s, u"土質区分1"_s, u"土質区分2"_s,
                                       u"区分1比率"_s}));
  // A title and four data rows for two layers: the first has one row, the second has three.
  ASSERT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Cells(1, 1), u"崖錐"_s);
  EXPECT_FALSE(grid->IsMergedCell(1, 1));
  EXPECT_EQ(grid->Cells(1, 2), u"緑色岩"_s);
  EXPECT_TRUE(grid->IsBaseCell(1, 2));
  // The span counts the rows merged below the base cell, so a layer of three rows has 2 here and a
  // layer of one row is not merged at all.
  EXPECT_EQ(grid->CellSpanY(1, 2), 2);
  EXPECT_EQ(Column(grid, 2), (QStringList{u"2.60"_s, u"2.85"_s, u"5.00"_s, u"6.00"_s}));
  EXPECT_EQ(Column(grid, 3), (QStringList{QString(), u"D"_s, u"CL"_s, u"D"_s}));
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(form.SoilTypeChoices, form.SettingData.soil_type.Names);
  // Colours: the layers alternate, a layer's further rows keep its colour.
  const auto colour = [grid](int row, int col) {
    // The colour handler takes the row before the column, the reverse of Cells.
    QBrush brush;
    TGridCellFont font;
    grid->OnGetCellColor(grid, row, col, brush, font);
    return brush.color();
  };
  EXPECT_EQ(colour(1, 2), ZrColorToQColor(0xD0E8F0));
  EXPECT_EQ(colour(2, 2), ZrColorToQColor(0xF8FEFF));
  EXPECT_EQ(colour(4, 6), ZrColorToQColor(0xF9F9E0));
  EXPECT_EQ(colour(4, 1), ZrColorToQColor(0xF8FFFF));
  // Hints and the fixed name column.
  EXPECT_EQ(stratsum::SoilSheetColumnHint(5), u"互層や玉石混じりの時に、補助的な積算上の土質区分を入力してください"_s);
  EXPECT_TRUE(grid->IsCellFixed(1, 1));
  EXPECT_FALSE(grid->IsCellFixed(2, 1));
  EXPECT_EQ(grid->EditorTypeOf(4, 1), edComboList);
  EXPECT_EQ(grid->EditorTypeOf(6, 1), edPositiveNumeric);

  // No layers, and no boring at all: one empty data row.
  form.CurrentData->rock_soils.clear();
  form.ShowBoring();
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(Row(grid, 1), QStringList(6, QString()));
  EXPECT_FALSE(grid->IsMergedCell(1, 1));
  form.CurrentData = nullptr;
  form.ShowBoring();
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(Row(grid, 1), QStringList(6, QString()));
}

TEST_F(StratsumSheetsTest, LayerSheetStoresClassesRatiosAndCentimetreLengths) {
  TBedAccumulateForm& form = Start({FFixture});
  TAdvStringGrid* grid = form.SoilSheet;
  TAccumulateData& data = *form.CurrentData;
  // With the title these layers give seven rows: sand has rows 1 to 3, clay has row 4 and gravel
  // has rows 5 and 6. The cell edits below rely on this layout.
  data.rock_soils = {Layer(u"砂"_s, u"0.00"_s, {Sub(u"1.00"_s), Sub(u"2.50"_s), Sub(u"4.2"_s)}),
                     Layer(u"粘土"_s, u"4.20"_s, {Sub(u"6.00"_s, {}, u"粘性土"_s)}),
                     Layer(u"礫"_s, u"6.00"_s, {Sub(u"7.00"_s), Sub(u"8.00"_s)})};
  form.ShowBoring();
  ASSERT_EQ(grid->RowCount(), 7);
  grid->SetCells(4, 4, u"粘性土"_s);
  grid->SetCells(5, 4, u"砂・砂質土"_s);
  grid->SetCells(6, 4, u"70"_s);
  grid->SetCells(6, 1, u"60"_s);  // no second class: 100 whatever the ratio shows
  grid->SetCells(2, 5, QString());  // a part without a depth
  form.StoreBoring();
  ASSERT_EQ(data.rock_soils.size(), 3u);
  const auto& sand = data.rock_soils[0];
  ASSERT_EQ(sand.subs.size(), 3u);
  // A length is the part's own depth less the one before it, or less the layer's upper depth for
  // the first part: 1.00 - 0.00, 2.50 - 1.00 and 4.20 - 2.50 give 1.00, 1.50 and 1.70.
  EXPECT_EQ(sand.subs[0].length.GetText(), u"1.00"_s);
  EXPECT_EQ(sand.subs[1].length.GetText(), u"1.50"_s);
  EXPECT_EQ(sand.subs[2].length.GetText(), u"1.70"_s);
  EXPECT_EQ(sand.subs[0].type1_per, 100);
  EXPECT_EQ(sand.UpperDepth.GetText(), u"0.00"_s);
  EXPECT_EQ(sand.Depth.GetText(), u"4.20"_s);
  const auto& clay = data.rock_soils[1];
  // The first part of a later layer counts from that layer's top, 6.00 - 4.20 = 1.80, and not from
  // zero. With a second class present, the typed ratio of 70 is kept.
  EXPECT_EQ(clay.subs[0].length.GetText(), u"1.80"_s);
  EXPECT_EQ(clay.subs[0].type2, u"砂・砂質土"_s);
  EXPECT_EQ(clay.subs[0].type1_per, 70);
  EXPECT_EQ(clay.UpperDepth.GetText(), u"4.20"_s);
  const auto& gravel = data.rock_soils[2];
  // A part without a depth has no length either and is passed over, so the next part takes over
  // its stretch as well: 8.00 - 6.00 = 2.00.
  EXPECT_TRUE(gravel.subs[0].Depth.IsNoValue());
  EXPECT_TRUE(gravel.subs[0].length.IsNoValue());
  EXPECT_EQ(gravel.subs[1].length.GetText(), u"2.00"_s);  // counted from 6.00
  EXPECT_EQ(gravel.UpperDepth.GetText(), u"6.00"_s);

  // The checks: depths not negative, ratios 50 to 100 or empty; a refused text records nothing.
  grid->SetCells(6, 4, u"70"_s);
  // Binding and resetting again makes the cells as they now stand the baseline, so steps and
  // Modified below come from the validation alone.
  stratsum::BindSheetUndo(form, grid);
  form.ResetUndo();
  form.Modified = false;
  struct TCase {
    int Col;
    QString Typed;
    bool Valid;
    QString Value;
  };
  // 49 and 101 lie just outside the limits of 50 and 100. A refused text is answered with the
  // cell's old value, an accepted one with its tidied form: " 55 " becomes 55 and 5.5 becomes
  // 5.50.
  const TCase cases[] = {{6, u"49"_s, false, u"70"_s},  {6, u"101"_s, false, u"70"_s}, {6, QString(), true, QString()},
                         {6, u" 55 "_s, true, u"55"_s}, {2, u"-1"_s, false, u"6.00"_s}, {2, u"abc"_s, false, u"6.00"_s},
                         {2, u"5.5"_s, true, u"5.50"_s}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString());
    // The cases share row 4, so the current row is forgotten and both cells are refilled before
    // SelectCell. Otherwise a case would start from the value left by the one before.
    form.GridCommon.CurRow = -1;
    grid->SetCells(2, 4, u"6.00"_s);
    grid->SetCells(6, 4, u"70"_s);
    form.GridCommon.SelectCell(grid, c.Col, 4);
    QString value = c.Typed;
    bool valid = true;
    const int steps = Steps(grid);
    // The handler passes its verdict back through value and valid. Steps are counted just before
    // the call, so filling the cells does not show up in the difference.
    grid->OnCellValidate(grid, c.Col, 4, value, valid);
    EXPECT_EQ(valid, c.Valid);
    EXPECT_EQ(value, c.Value);
    EXPECT_EQ(Steps(grid), steps + (c.Valid ? 1 : 0));
  }
  EXPECT_TRUE(form.Modified);
}

TEST_F(StratsumSheetsTest, LayersWithoutSubLayersSurviveShowAndStore) {
  // An own ground-class list gives layers no sub-layers.
  TBedAccumulateSettingData document = MakeTakeoffFixture();
  TAccumulateData& br5 = document.datas.at(2);
  ASSERT_EQ(br5.boring, u"Br5"_s);
  // The new layer stands second in the record, between the two that have rows. Layer() leaves the
  // lower depth unset when there are no sub-layers, so the range is set by hand, with both ends at
  // 2.60.
  br5.rock_soils.insert(br5.rock_soils.begin() + 1, Layer(u"礫岩"_s, u"2.60"_s, {}));
  br5.rock_soils[1].SetRange(TDepth(u"2.60"_s), TDepth(u"2.60"_s));
  const std::vector<TAccumulateSoil> before = br5.rock_soils;
  ASSERT_TRUE(document.WriteJson(FFixture));
  TBedAccumulateForm& form = Start({FFixture});
  form.BoringTabs->setCurrentIndex(2);
  // A layer without sub-layers gets no row: the count stays at 5 and row 2 shows the next layer.
  // Rows and record therefore no longer line up by index, and a store that ignored this would
  // write into the wrong layer.
  EXPECT_EQ(form.SoilSheet->RowCount(), 5);
  EXPECT_EQ(form.SoilSheet->Cells(1, 2), u"緑色岩"_s);
  // Leaving the tab stores the sheet into the record, and coming back shows it again.
  form.BoringTabs->setCurrentIndex(3);
  form.BoringTabs->setCurrentIndex(2);
  const std::vector<TAccumulateSoil>& after = form.SettingData.datas.at(2).rock_soils;
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i].Text, before[i].Text);
    EXPECT_EQ(after[i].subs.size(), before[i].subs.size());
    EXPECT_EQ(after[i].Depth.GetText(), before[i].Depth.GetText());
  }
  EXPECT_TRUE(after[1].subs.empty());
}

TEST_F(StratsumSheetsTest, ReloadAsksAndReplacesTheBoring) {
  TBedAccumulateForm& form = Start({FFixture});
  const QString good = TakeoffFixturePath(TakeoffFixtureFiles().at(2));
  const QString broken = FHome.Root() + u"/broken.xml"_s;
  ASSERT_TRUE(ZrWriteFileBytes(broken, "not a boring"));
  QString answer;
  // Returning false stands for a cancelled dialog. The hook refers to the local answer, so it must
  // be removed before the test returns.
  SetFileDialogHook([&](const TZrFileDialogRequest&, QString& fileName) {
    if (answer.isEmpty()) return false;
    fileName = answer;
    return true;
  });

  // No boring.
  TAccumulateData* first = form.CurrentData;
  form.CurrentData = nullptr;
  FMessages.Clear();
  form.UpdateFromBoring->click();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"ボーリングファイルが設定されていません"_s});
  form.CurrentData = first;

  struct TCase {
    const char* Name;
    std::vector<int> Answers;
    QString Chosen;
    QStringList Messages;
    bool Replaced;
  };
  const QString missing = FHome.Root() + u"/gone.xml"_s;
  const QString ask = missing + u"は存在しません。他のファイルを読み込みしますか?"_s;
  const QString reset = u"データはリセットされます。\n読み込みし直ししても良いですか?"_s;
  // The questions come in a fixed order: the missing file, the file dialog, then the warning about
  // the reset. The answers are queued in that order, and only the last case passes all three and
  // loads. A refusal or a failed load must leave the record and the box untouched.
  const TCase cases[] = {
      {"missing file, No", {ZrMsgNo}, QString(), {ask}, false},
      {"missing file, Yes, dialog cancelled", {ZrMsgYes}, QString(), {ask}, false},
      {"missing file, Yes, then No to the reset", {ZrMsgYes, ZrMsgNo}, good, {ask, reset}, false},
      {"a failed load", {ZrMsgYes, ZrMsgYes}, broken, {ask, reset, u"読み込みに失敗しました"_s}, false},
      {"a good load", {ZrMsgYes, ZrMsgYes}, good, {ask, reset}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Set again for every case, since a good load replaces org_file. The address serves as a
    // marker: if it is still in the box afterwards, the boring was not replaced.
    form.CurrentData->org_file = missing;
    form.CurrentData->address = u"残す"_s;
    form.ShowBoring();
    form.Modified = false;
    answer = c.Chosen;
    FMessages.Clear();
    FMessages.QueueAnswers(c.Answers);
    form.UpdateFromBoring->click();
    EXPECT_EQ(FMessages.Texts(), c.Messages);
    EXPECT_EQ(form.Modified, c.Replaced);
    EXPECT_EQ(form.CurrentData->org_file, c.Replaced ? good : missing);
    EXPECT_EQ(form.AddressEdit->text(), c.Replaced ? form.CurrentData->address : u"残す"_s);
    // With No to the first question the dialog is never reached, so the switch is looked at only
    // after a Yes.
    if (c.Answers.front() == ZrMsgYes) {
      EXPECT_TRUE(form.OpenBoringDialog->MultiSelect);  // switched on again after the dialog
    }
  }
  // The good load came last, so the first boring now shows the layer name with which the chosen
  // file's sheet begins.
  EXPECT_EQ(form.SoilSheet->Cells(1, 1), u"崖錐"_s);
  EXPECT_GT(form.CurrentData->date_time_stump, 0.0);
  SetFileDialogHook(nullptr);
}

TEST_F(StratsumSheetsTest, LayersSplitAndJoinFromThePopup) {
  TBedAccumulateForm& form = Start({FFixture});
  TAdvStringGrid* grid = form.SoilSheet;
  TAccumulateData& data = *form.CurrentData;
  data.rock_soils = {Layer(u"表土"_s, u"0.00"_s, {Sub(u"2.00"_s)}),
                     Layer(u"粘土"_s, u"2.00"_s, {Sub(u"5.00"_s, u"CM"_s, u"粘性土"_s, u"砂・砂質土"_s, 80)})};
  form.ShowBoring();
  QString typed;
  // Stands in for the input box and hands over the text last put into typed. It also checks
  // caption and prompt on each use.
  SetInputBoxHook([&](const QString& caption, const QString& prompt, QString& value) {
    EXPECT_EQ(caption, u"層区分の分割"_s);
    EXPECT_EQ(prompt, u"分割深度を入力してください"_s);
    value = typed;
    return true;
  });
  const auto split = [&](const QString& depth, int row) {
    typed = depth;
    grid->SetColRow(2, row);
    FMessages.Clear();
    form.psmSplit->trigger();
  };
  // This reference points into the vector of layers. It stays valid because splitting, joining and
  // undoing change the layer's own subs; code that replaced or resized rock_soils would leave it
  // dangling.
  TAccumulateSoil& clay = data.rock_soils[1];

  split(u"3.00"_s, 2);
  EXPECT_TRUE(FMessages.Texts().isEmpty());
  ASSERT_EQ(grid->RowCount(), 4);
  // The cut makes a new upper part, 2.00 to 3.00, without classes and with ratio 100. The old part
  // keeps its classes and its depth of 5.00 but moves down a row, and the layer name stays on the
  // first row.
  EXPECT_EQ(Row(grid, 2), (QStringList{u"粘土"_s, u"3.00"_s, QString(), QString(), QString(), u"100"_s}));
  EXPECT_EQ(Row(grid, 3), (QStringList{QString(), u"5.00"_s, u"CM"_s, u"粘性土"_s, u"砂・砂質土"_s, u"80"_s}));
  EXPECT_EQ(grid->CellSpanY(1, 2), 1);
  EXPECT_EQ(clay.subs.size(), 2u);
  EXPECT_TRUE(form.Modified);
  EXPECT_EQ(Steps(grid), 1);

  split(u"4.00"_s, 3);
  EXPECT_EQ(Column(grid, 2), (QStringList{u"2.00"_s, u"3.00"_s, u"4.00"_s, u"5.00"_s}));
  EXPECT_EQ(grid->CellSpanY(1, 2), 2);
  // Row 4 is the part from 4.00 to 5.00, yet the cut at 2.50 lands in the part above 3.00. The row
  // chosen only names the layer, and the depth decides which part is cut.
  split(u"2.50"_s, 4);
  EXPECT_EQ(Column(grid, 2), (QStringList{u"2.00"_s, u"2.50"_s, u"3.00"_s, u"4.00"_s, u"5.00"_s}));
  EXPECT_EQ(Column(grid, 1), (QStringList{u"表土"_s, u"粘土"_s, QString(), QString(), QString()}));
  EXPECT_EQ(grid->CellSpanY(1, 2), 3);
  EXPECT_EQ(clay.subs.size(), 4u);

  // Refused depths: 3.00 is already a boundary inside the layer, 2.00 and 5.00 are its ends, and
  // 7.00 lies below it. None of them may add a row.
  for (const QString& depth : {u"3.00"_s, u"2.00"_s, u"5.00"_s, u"7.00"_s}) {
    SCOPED_TRACE(depth.toStdString());
    split(depth, 3);
    EXPECT_EQ(FMessages.Texts(), QStringList{u"不明のエラーが発生しました"_s});
    EXPECT_EQ(grid->RowCount(), 6);
  }
  // Texts that are no depth get another message that begins with the text typed, so an empty input
  // leaves it without a beginning.
  split(u"abc"_s, 3);
  EXPECT_EQ(FMessages.Texts(), QStringList{u"abcは深度として見なされません"_s});
  split(QString(), 3);
  EXPECT_EQ(FMessages.Texts(), QStringList{u"は深度として見なされません"_s});

  // Join on a further row: the row above goes, this row keeps its depth and classes.
  grid->SetColRow(2, 3);
  FMessages.Clear();
  FMessages.QueueAnswers({ZrMsgYes});
  form.spmJoin->trigger();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"一つ上の行と結合します"_s});
  EXPECT_EQ(Column(grid, 2), (QStringList{u"2.00"_s, u"3.00"_s, u"4.00"_s, u"5.00"_s}));
  EXPECT_EQ(grid->Cells(1, 2), u"粘土"_s);
  EXPECT_EQ(grid->CellSpanY(1, 2), 2);
  EXPECT_EQ(clay.subs.size(), 3u);
  // On the first row of a layer it is refused; a No changes nothing.
  grid->SetColRow(2, 2);
  FMessages.Clear();
  form.spmJoin->trigger();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"その位置では結合できません"_s});
  grid->SetColRow(2, 4);
  FMessages.QueueAnswers({ZrMsgNo});
  form.spmJoin->trigger();
  EXPECT_EQ(grid->RowCount(), 5);

  // Undo brings the rows back and the sub-layers with them.
  grid->setFocus();
  // The first undo takes back the join, the next three take back the three splits. That this
  // reaches the single original part shows that the refused splits and the join answered with No
  // left no steps behind.
  form.BedAccumulateEditUndo->trigger();
  EXPECT_EQ(grid->RowCount(), 6);
  EXPECT_EQ(clay.subs.size(), 4u);
  form.BedAccumulateEditUndo->trigger();
  form.BedAccumulateEditUndo->trigger();
  form.BedAccumulateEditUndo->trigger();
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_FALSE(grid->IsMergedCell(1, 2));
  EXPECT_EQ(clay.subs.size(), 1u);
  EXPECT_EQ(clay.subs[0].type1, u"粘性土"_s);
  form.StoreBoring();
  // With the sub-layers back to one, the store works out 5.00 - 2.00 = 3.00.
  EXPECT_EQ(clay.subs[0].length.GetText(), u"3.00"_s);
  SetInputBoxHook(nullptr);
}

TEST_F(StratsumSheetsTest, OutputsAndImportSeeWhatIsNotStoredYet) {
  TBedAccumulateForm& form = Start({FFixture});
  form.BoringTabs->setCurrentIndex(2);
  // The class is only in the cell so far. The summary can show it only if opening it stores the
  // sheet first.
  form.SoilSheet->SetCells(4, 1, u"砂・砂質土"_s);
  QString found;
  SetAccumulateSumHook([&](TAccumulateSumForm& sum) {
    // The boring's row is found by its name in column 1, the class's column by its title in row 4.
    // The group title in row 3 may be merged over several columns, so its text is read from the
    // base cell; baseCol and baseRow start at the cell itself.
    const TAdvStringGrid& g = *sum.BoringSumSheet;
    int br5 = -1;
    for (int row = 0; row < g.RowCount(); ++row)
      if (g.Cells(1, row) == u"Br5") br5 = row;
    for (int col = 0; col < g.ColCount(); ++col) {
      if (g.Cells(col, 4) != u"砂・砂質土" || br5 < 0) continue;
      int baseCol = col;
      int baseRow = 3;
      g.BaseCell(col, 3, baseCol, baseRow);
      found = g.Cells(baseCol, baseRow) + u' ' + g.Cells(col, br5);
    }
    sum.close();
  });
  form.moSheet->trigger();
  SetAccumulateSumHook(nullptr);
  EXPECT_EQ(found, u"φ86mm 2.60"_s);

  // The settings refill keeps what was typed into the sheet and takes the new lists.
  form.BaseCombo->setEditText(form.SettingData.base.Names.at(0));
  // The hook answers the settings dialog with apply and close, so the refill of lists and sheets
  // runs without a user.
  TAccumulateSettingDialog::ModalHook = [](TAccumulateSettingDialog& d) { d.mfApplyClose->trigger(); };
  form.msSetup->trigger();
  TAccumulateSettingDialog::ModalHook = nullptr;
  EXPECT_EQ(form.SoilSheet->Cells(4, 1), u"砂・砂質土"_s);
  EXPECT_EQ(form.BaseCombo->count(), form.SettingData.base.Count());
  EXPECT_EQ(form.BaseCombo->currentText(), form.SettingData.base.Names.at(0));
  EXPECT_TRUE(form.Modified);

  // An address typed before a site-report import survives it.
  const QString report = ZrTestDataPath(u"reportbridge/report-100.srd"_s);
  // Answers the import's file dialog with the report file.
  SetFileDialogHook([&](const TZrFileDialogRequest&, QString& fileName) {
    fileName = report;
    return true;
  });
  form.CurrentData->boring = u"TrmBrNo.2"_s;
  form.CurrentData->site_tests.clear();
  form.CurrentData->samplings.clear();
  form.CurrentData->borings.resize(1);
  // The address is only in its box when the import starts. It must be stored before the boxes are
  // filled again from the record, or it would be overwritten, so both the record and the box are
  // checked.
  form.AddressEdit->setText(u"福井県坂井市"_s);
  FMessages.Clear();
  form.mfiImportFromSrd->trigger();
  SetFileDialogHook(nullptr);
  EXPECT_EQ(FMessages.Texts(), QStringList{u"インポートしました"_s});
  EXPECT_EQ(form.CurrentData->address, u"福井県坂井市"_s);
  EXPECT_EQ(form.AddressEdit->text(), u"福井県坂井市"_s);
}

// With ZR_SCREENSHOT_DIR set (scripts/screenshot.sh stratsum-br5): the window on Br5, its
// picture written there and held on the screen for ZR_SCREENSHOT_HOLD_MS.
TEST_F(StratsumSheetsTest, WindowOnBr5IsShownOnTheScreen) {
  TBedAccumulateForm& form = Start({FFixture});
  form.BoringTabs->setCurrentIndex(2);
  // This check runs without the variable too, so an ordinary test run still covers opening the
  // window on Br5.
  EXPECT_EQ(form.SoilSheet->Cells(1, 2), u"緑色岩"_s);
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  form.move(0, 0);
  form.resize(1008, 709);
  form.AddressEdit->setText(u"滋賀県大津市"_s);
  form.SoilSheet->setFocus();
  form.SoilSheet->SetColRow(4, 1);
  // Lets the new size, the selection and the painting take effect before the picture is taken.
  QApplication::processEvents();
  form.grab().save(QDir(dir).filePath(u"stratsum-br5.png"_s));
  // qEnvironmentVariableIntValue gives 0 when the variable is unset or no number, so the loop then
  // ends at once. While it holds, events keep being processed and the window stays painted.
  QElapsedTimer held;
  held.start();
  while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
}

}  // namespace
