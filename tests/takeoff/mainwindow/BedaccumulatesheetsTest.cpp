// Stratsum's input sheets on the real window: the shared handlers, edit actions and undo of
// every sheet, the basic-data panel and the layer sheet, over the take-off file of the four
// sample logs.
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_basic.h"
#include "Bedaccumulatemain_common.h"
#include "Bedaccumulatesetting.h"
#include "Basicboringlogappsetting.h"
#include "Edit_combo_undo.h"
#include "Labotestdefinition.h"
#include "TakeoffFixture.h"
#include "Varennumutil.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using stratsum::TBedAccumulateForm;

namespace {

class StratsumSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(ZrTestBinDir());
    FStore = std::make_unique<TBoringLogSetting>();
    const QString labo = GetDefaultLaboTestFilePath();
    if (!QFileInfo::exists(labo)) {
      ASSERT_TRUE(QFile::copy(ZrTestBinDir() + u"/org/Drillsuite/BedAccumulate/DefaultLaboTest.dat"_s, labo));
    }
    FFixture = FHome.Root() + u"/fixture.vbalset"_s;
    ASSERT_TRUE(MakeTakeoffFixture().WriteJson(FFixture));
    FMessages.Clear();
  }
  void TearDown() override {
    if (FForm) FForm->hide();
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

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

  static QStringList Column(const TAdvStringGrid* grid, int col) {
    QStringList texts;
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) texts.append(grid->Cells(col, row));
    return texts;
  }

  static int Steps(const TAdvStringGrid* grid) {
    return TVarenAdvStringGridUndoSet::FromTag(grid->Tag)->History()->Count();
  }

  static bool Visible(const QMenu* menu, const char* name) {
    for (const QAction* item : menu->actions())
      if (item->objectName() == QLatin1StringView(name)) return item->isVisible();
    ADD_FAILURE() << name;
    return false;
  }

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
    if (!c.Tip.isEmpty()) {
      EXPECT_EQ(c.Action->toolTip(), c.Tip);
    }
    EXPECT_EQ(c.Action->statusTip(), c.Status);
    EXPECT_EQ(c.Action->property("Category").toString(), u"編集"_s);
  }

  QStringList edit;
  for (const QAction* item : form.mEdit->actions()) edit.append(item->isSeparator() ? u"-"_s : item->text());
  EXPECT_EQ(edit, (QStringList{u"切り取り(&T)"_s, u"コピー(&C)"_s, u"貼り付け(&P)"_s, u"-"_s, u"元に戻す(&U)"_s}));
  const auto names = [](const QMenu* menu) {
    QStringList list;
    for (const QAction* item : menu->actions()) list.append(item->objectName());
    return list;
  };
  EXPECT_EQ(names(form.BedAccumulatePopupMenu), (QStringList{u"spmCut"_s, u"spmCopy"_s, u"spmPaste"_s, u"spmInsertRow"_s,
                                                             u"spmDeleteRow"_s, u"spmSep1"_s, u"spmUndo"_s, u"spmRedo"_s}));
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
         auto* box = new QLineEdit(form.BoringDataPanel);
         box->show();
         box->setText(u"base"_s);
         form.ResetUndo();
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
         form.BedAccumulateEditCut->trigger();
         EXPECT_EQ(box->text(), QString());
         EXPECT_EQ(QApplication::clipboard()->text(), u"A"_s);
         form.BedAccumulateEditUndo->trigger();
         EXPECT_EQ(box->text(), u"A"_s);
       }},
      {"delete row over every data row leaves one empty row",
       [](TBedAccumulateForm& form) {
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
         form.AngleEdit->setText(u"200"_s);
         form.AngleEditExit(form.AngleEdit);
         EXPECT_TRUE(form.Modified);
         form.StoreBoring();
         EXPECT_EQ(form.CurrentData->angle, 200);
       }},
      {"an emptied angle stores the unset mark and shows empty",
       [](TBedAccumulateForm& form) {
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
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(form.AddressEdit, &enter);
  QApplication::processEvents();
  EXPECT_EQ(form.focusWidget(), form.AngleEdit);
  EXPECT_EQ(form.BedAccumulateStatusPanel0->text(), u"削孔角度を入力してください。真下が0度、真上が180度です。"_s);
  // The tab change stores the boxes: the typed address is in the record left.
  form.AddressEdit->setText(u"大阪府"_s);
  TAccumulateData* first = form.CurrentData;
  form.BoringTabs->setCurrentIndex(1);
  EXPECT_EQ(first->address, u"大阪府"_s);
  EXPECT_EQ(form.AddressEdit->text(), form.CurrentData->address);
}

}  // namespace
