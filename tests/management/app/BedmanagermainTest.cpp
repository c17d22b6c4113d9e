#include "Bedmanagermain.h"

#include "Bedmanagermain_grid.h"
#include "Bedmanagersetting.h"
#include "Sheeteditactions.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

const char16_t* const kPlacementKeys[] = {u"wp_flags",         u"wp_show_cmd",       u"wp_min_pos_x",
                                          u"wp_min_pos_y",     u"wp_max_pos_x",      u"wp_max_pos_y",
                                          u"wp_norm_pos_left", u"wp_norm_pos_top",   u"wp_norm_pos_right",
                                          u"wp_norm_pos_bottom"};

TBedManagerData ProjectOf(int borings, const QString& prefix = u"B"_s) {
  TBedManagerData project;
  for (int i = 0; i < borings; ++i) {
    TBedManagerBoring boring;
    boring.name = prefix + QString::number(i + 1);
    project.Borings.push_back(boring);
  }
  return project;
}

// A temporary home with the suite's setting store and every message recorded (answered No).
class BedManagerMainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  std::unique_ptr<TBedManagerMainForm> Show(const QStringList& arguments = {}) {
    auto form = std::make_unique<TBedManagerMainForm>(arguments);
    form->show();
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form.get());
    QApplication::processEvents();
    return form;
  }
  // Focuses the grid and selects the rectangle of data cells.
  static void Select(TAdvStringGrid* grid, int left, int top, int right, int bottom) {
    grid->setFocus();
    grid->SetColRow(left, top);
    grid->SetSelection(TGridRect{left, top, right, bottom});
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  TZrMessageRecorder Messages{ZrMsgNo};
};

// The settings file's members in file order, as Python's json reads them.
QString JsonItems(const QString& path) {
  QProcess python;
  python.start(u"python3"_s, {u"-c"_s,
                              u"import json,sys; print(json.dumps(list(json.load(open(sys.argv[1], encoding='utf-8-sig')).items())))"_s,
                              path});
  python.waitForFinished(20000);
  return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

TEST_F(BedManagerMainFormTest, FirstStartWritesTheDefaultsAndShowsANewProject) {
  auto form = Show();
  const QString path = GetBedManagerSettingPath();
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(JsonItems(path),
            uR"([["file_type", "VB_BED_MANAGER_SET"], ["file_version", 101], ["auto_ime", true], ["auto_combo", false], ["enter_mode", "first_tab_down"], ["add_zero", false], ["hists", []]])"_s);
  EXPECT_EQ(form->windowTitle(), u"ボーリング管理 - <新規作成>"_s);
  EXPECT_FALSE(form->mfHists->isEnabled());
  EXPECT_EQ(form->InfoPageControl->currentIndex(), 0);
  EXPECT_EQ(form->InfoPageControl->count(), 6);
  EXPECT_EQ(form->InfoPageControl->tabText(5), u"機械情報"_s);
  EXPECT_EQ(form->FGridCommon.EnterMode, 3);
  EXPECT_EQ(Messages.Count(), 0);
  // The menu stands as one table: a few items by name, caption and key.
  EXPECT_EQ(form->MenuItem(u"mfNew"_s)->text(), u"新規作成(&N)"_s);
  EXPECT_EQ(form->MenuItem(u"mfNew"_s)->shortcut(), QKeySequence(u"Ctrl+N"_s));
  EXPECT_EQ(form->MenuItem(u"msRockTable"_s)->text(), u"岩級区分判定表"_s);
  EXPECT_EQ(form->BedManagerRedo->shortcut(), QKeySequence(u"Shift+Ctrl+Z"_s));
  EXPECT_EQ(form->BedManagerCopy->shortcuts().value(1), QKeySequence(u"Ctrl+Ins"_s));
  EXPECT_EQ(form->BedManagerPaste->shortcuts().value(1), QKeySequence(u"Shift+Ins"_s));
  EXPECT_EQ(form->BedManagerInsertPasteRow->statusTip(), u"コピーデータをを行挿入します"_s);
}

TEST_F(BedManagerMainFormTest, CommandLineNamesOnlyAnExistingProjectFile) {
  QTemporaryDir dir;
  const QString text = dir.filePath(u"notes.txt"_s);
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  struct TCase {
    QStringList Arguments;
    QStringList Texts;
  } cases[] = {
      {{}, {}},
      {{dir.filePath(u"missing.bmf"_s)}, {u"コマンドラインパラメータは実在するファイル名のみです"_s}},
      {{text, dir.filePath(u"missing.bmf"_s)}, {u"コマンドラインパラメータに読み込み可能なファイル名を指定してください"_s}},
  };
  for (const TCase& c : cases) {
    Messages.Clear();
    auto form = Show(c.Arguments);
    EXPECT_EQ(Messages.Texts(), c.Texts);
    EXPECT_EQ(form->windowTitle(), u"ボーリング管理 - <新規作成>"_s);
  }
}

TEST_F(BedManagerMainFormTest, FirstChangeMarksTheCaptionOnceAndPlacementComesBack) {
  {
    auto form = Show();
    form->ShowProject(ProjectOf(3));
    QGuiApplication::clipboard()->setText(u"x"_s);
    Select(form->DrillingSheet, 2, 1, 2, 1);
    form->BedManagerPaste->trigger();
    EXPECT_EQ(form->DrillingSheet->Cells(2, 1), u"x"_s);
    EXPECT_EQ(form->windowTitle(), u"ボーリング管理 - <新規作成> *変更あり*"_s);
    form->BedManagerPaste->trigger();
    EXPECT_EQ(form->windowTitle(), u"ボーリング管理 - <新規作成> *変更あり*"_s);
    form->ClearModified();
    form->move(40, 30);
    form->resize(900, 600);
    form->close();
  }
  TZrRegistry registry(TZrRootKey::CurrentUser);
  ASSERT_TRUE(registry.OpenKey(BedManagerSetting.GetRegistryKey(), false));
  for (const char16_t* key : kPlacementKeys) EXPECT_TRUE(registry.ValueExists(QString::fromUtf16(key))) << QString::fromUtf16(key).toStdString();

  // Saved off a wider desktop: the window comes back onto the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_TRUE(registry.WriteInteger(u"wp_norm_pos_left"_s, screen.right() + 2000));
  ASSERT_TRUE(registry.WriteInteger(u"wp_norm_pos_right"_s, screen.right() + 2900));
  auto again = Show();
  // Its right edge is pulled back to the screen's, its frame's top-left corner on the screen.
  EXPECT_LT(again->x(), screen.right()) << again->x();
  EXPECT_NEAR(again->geometry().right(), screen.right(), 2);
  EXPECT_TRUE(screen.contains(again->frameGeometry().topLeft()))
      << again->frameGeometry().x() << "," << again->frameGeometry().y();
}

// Every pass of the window over its tabs reaches each of the seven: set-up, show, collect, the
// modified question and the clearing, each shown on the tab's own store.
TEST_F(BedManagerMainFormTest, EveryPassOverTheTabsReachesEachTab) {
  struct TTab {
    const char* Name;
    TBasicTabStoreData& (*Store)(TBedManagerMainForm& form);
  };
  const TTab tabs[] = {
      {"common information", [](TBedManagerMainForm& f) -> TBasicTabStoreData& { return f.FCommonInfoData; }},
      {"basic information", [](TBedManagerMainForm& f) -> TBasicTabStoreData& { return f.FBasicInfoData; }},
      {"position", [](TBedManagerMainForm& f) -> TBasicTabStoreData& { return f.FCoodinateData; }},
      {"local coordinates", [](TBedManagerMainForm& f) -> TBasicTabStoreData& { return f.FLocalCoodinateData; }},
      {"drilling", [](TBedManagerMainForm& f) -> TBasicTabStoreData& { return f.FDrillingData; }},
      {"company", [](TBedManagerMainForm& f) -> TBasicTabStoreData& { return f.FCompanyData; }},
      {"machines", [](TBedManagerMainForm& f) -> TBasicTabStoreData& { return f.FMachineData; }},
  };
  auto form = Show();
  const auto markAll = [&] {
    for (const TTab& tab : tabs) {
      TBasicTabStoreData& store = tab.Store(*form);
      store.Modified = store.GridChanged = true;  // quietly, as an edit leaves them
      store.ChangeListener = nullptr;
    }
  };
  // The set-up binds every tab to the window (the position pages keep their flags); showing
  // a project also leaves every tab unmarked.
  const auto expectBound = [&](const char* pass, bool unmarked) {
    for (const TTab& tab : tabs) {
      SCOPED_TRACE(std::string(pass) + ": " + tab.Name);
      EXPECT_EQ(tab.Store(*form).ChangeListener, &form->FModifyMessenger);
      if (unmarked) {
        EXPECT_FALSE(tab.Store(*form).Modified);
      }
    }
  };
  markAll();
  form->ResetTabs();
  expectBound("set-up", false);
  markAll();
  form->ShowProject(ProjectOf(2));
  expectBound("show", true);

  form->ClearModified();
  TBedManagerData untouched;
  form->CollectProject(untouched);
  EXPECT_FALSE(form->FModified);
  for (const TTab& tab : tabs) {
    SCOPED_TRACE(tab.Name);
    form->ClearModified();
    tab.Store(*form).Modified = true;
    EXPECT_TRUE(form->IsModified());
    form->ClearModified();
    tab.Store(*form).Modified = true;
    TBedManagerData collected;
    form->CollectProject(collected);
    EXPECT_TRUE(form->FModified);
  }

  markAll();
  form->ClearModified();
  for (const TTab& tab : tabs) {
    SCOPED_TRACE(tab.Name);
    EXPECT_FALSE(tab.Store(*form).Modified);
    EXPECT_FALSE(tab.Store(*form).GridChanged);
  }
  EXPECT_FALSE(form->IsModified());
}

TEST_F(BedManagerMainFormTest, ClosingWithChangesAsksOnceAndNoKeepsTheWindow) {
  auto form = Show();
  form->ShowProject(ProjectOf(2));
  QGuiApplication::clipboard()->setText(u"x"_s);
  Select(form->BasicInfoSheet, 2, 2, 2, 2);
  form->BedManagerPaste->trigger();
  Messages.Clear();
  EXPECT_FALSE(form->close());  // the close box, answered No
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Messages.Texts(), QStringList{u"現在編集中のデータを廃棄して終了しますか?"_s});
  TZrRegistry registry(TZrRootKey::CurrentUser);
  EXPECT_FALSE(registry.OpenKey(BedManagerSetting.GetRegistryKey(), false) &&
               registry.ValueExists(u"wp_flags"_s));  // nothing written

  Messages.Clear();
  Messages.SetAnswer(ZrMsgYes);
  form->MenuItem(u"mfExit"_s)->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(Messages.Texts(), QStringList{u"現在編集中のデータを廃棄して終了しますか?"_s});  // asked once
}

// --- the grid editing pattern ---

TEST_F(BedManagerMainFormTest, PasteRepeatsWholeBlocksDownTheSelection) {
  auto form = Show();
  form->ShowProject(ProjectOf(8));
  struct TCase {
    const char* Name;
    TAdvStringGrid* Grid;
    int Rows;          // selected rows from the first data row
    int FilledRows;    // rows holding the block afterwards
  } cases[] = {
      {"2 into 6", form->CoodinateSheet, 6, 6},
      {"2 into 5", form->DrillingSheet, 5, 2},
      {"2 into 4 local", form->LocalCoodinateSheet, 4, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QGuiApplication::clipboard()->setText(u"a\tb\r\nc\td\r\n"_s);
    const int top = c.Grid->FixedRows();
    Select(c.Grid, 2, top, 3, top + c.Rows - 1);
    form->BedManagerPaste->trigger();
    for (int r = 0; r < 8; ++r) {
      const bool filled = r < c.FilledRows;
      EXPECT_EQ(c.Grid->Cells(2, top + r), filled ? (r % 2 ? u"c"_s : u"a"_s) : QString()) << r;
      EXPECT_EQ(c.Grid->Cells(3, top + r), filled ? (r % 2 ? u"d"_s : u"b"_s) : QString()) << r;
    }
  }
}

TEST_F(BedManagerMainFormTest, GridUndoTakesWholeStepsAndStopsAtTheShownProject) {
  auto form = Show();
  form->ShowProject(ProjectOf(4, u"old"_s));
  TAdvStringGrid* grid = form->CompanySheet;
  QGuiApplication::clipboard()->setText(u"p\r\nq\r\n"_s);
  Select(grid, 2, 2, 2, 5);
  form->BedManagerPaste->trigger();
  EXPECT_EQ(grid->Cells(2, 5), u"q"_s);
  form->BedManagerUndo->trigger();  // the whole paste in one step
  for (int r = 2; r <= 5; ++r) EXPECT_EQ(grid->Cells(2, r), QString()) << r;
  form->BedManagerRedo->trigger();
  EXPECT_EQ(grid->Cells(2, 4), u"p"_s);

  // Eleven more steps: the oldest falls out, ten undos go back to the first paste's state.
  for (int i = 0; i < 11; ++i) {
    QGuiApplication::clipboard()->setText(QString::number(i));
    Select(grid, 3, 2, 3, 2);
    form->BedManagerPaste->trigger();
  }
  for (int i = 0; i < 12; ++i) form->BedManagerUndo->trigger();
  EXPECT_EQ(grid->Cells(3, 2), u"0"_s);
  EXPECT_EQ(grid->Cells(2, 4), u"p"_s);

  // Another project shown: undo brings nothing of the first one back.
  form->ShowProject(ProjectOf(2, u"new"_s));
  grid->setFocus();
  for (int i = 0; i < 3; ++i) form->BedManagerUndo->trigger();
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->Cells(1, 2), u"new1"_s);
  EXPECT_EQ(grid->Cells(2, 2), QString());
  EXPECT_EQ(grid->Cells(3, 2), QString());
}

TEST_F(BedManagerMainFormTest, DelInACellEditorRecordsNothing) {
  auto form = Show();
  form->ShowProject(ProjectOf(2));
  TAdvStringGrid* grid = form->MachineSheet;
  grid->SetCells(5, 2, u"abc"_s);  // the machine capacity, a plain text cell
  form->RecordUndoStates();
  const int steps = TVarenAdvStringGridUndoSet::FromTag(grid->Tag)->History()->Count();
  Select(grid, 5, 2, 5, 2);
  grid->SetEditMode(true);
  auto* edit = qobject_cast<QLineEdit*>(grid->InplaceEditor());
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->setCursorPosition(0);
  form->BedManagerDeleteExecute();
  EXPECT_EQ(edit->text(), u"bc"_s);
  EXPECT_FALSE(form->IsModified());
  EXPECT_EQ(TVarenAdvStringGridUndoSet::FromTag(grid->Tag)->History()->Count(), steps);
}

TEST_F(BedManagerMainFormTest, BoxUndoComesBeforeThePagesHistory) {
  auto form = Show();
  form->ShowProject(ProjectOf(1));
  // Two boxes of the company page share one history.
  form->InfoPageControl->setCurrentWidget(form->CompanyTab);
  form->TelephoneEdit->setFocus();
  form->TelephoneEdit->setText(u"03"_s);
  form->ChiefNumEdit->setFocus();  // leaving records the step
  EXPECT_TRUE(form->IsModified());
  QTest::keyClicks(form->ChiefNumEdit, u"7"_s);
  form->BedManagerUndoExecute();  // the box's own undo
  EXPECT_EQ(form->ChiefNumEdit->text(), QString());
  EXPECT_EQ(form->TelephoneEdit->text(), u"03"_s);
  form->BedManagerUndoExecute();  // nothing left in the box: the page's history
  EXPECT_EQ(form->TelephoneEdit->text(), QString());
}

TEST_F(BedManagerMainFormTest, HeightDiffEditTakesTwoDecimalNumbers) {
  struct TKey {
    const char* Text;
    int Caret;
    char16_t Key;
    bool Accepted;
  } keys[] = {
      {"1.5", 3, u'.', false}, {"15", 2, u'.', true}, {"", 0, u'-', true},   {"12", 1, u'-', false},
      {"12", 2, u'7', true},   {"12", 2, u'\b', true}, {"12", 2, u'a', false}, {"12", 2, u'５', false},
  };
  for (const TKey& k : keys)
    EXPECT_EQ(FloatBoxAcceptsKey(QString::fromLatin1(k.Text), k.Caret, QChar(k.Key)), k.Accepted) << k.Text << k.Caret;

  auto form = Show();
  form->InfoPageControl->setCurrentWidget(form->DrillingInfoTab);
  QLineEdit* box = form->HeightDiffEdit;
  box->setFocus();
  QTest::keyClicks(box, u"-1-2.3.4"_s);  // the second "-" and "." are dropped
  EXPECT_EQ(box->text(), u"-12.34"_s);
  form->HeightNameEdit->setFocus();
  EXPECT_EQ(box->text(), u"-12.34"_s);
  box->setFocus();
  box->setText(u"-12.3"_s);
  form->HeightNameEdit->setFocus();
  EXPECT_EQ(box->text(), u"-12.30"_s);
  box->setFocus();
  box->setText(u"12345"_s);
  form->HeightNameEdit->setFocus();
  EXPECT_EQ(box->text(), u"-12.30"_s);  // outside the range: the recorded text comes back
}

TEST_F(BedManagerMainFormTest, RecentFilesShowNineteenRowActionsNothingAndImeStaysWithAutoImeOff) {
  auto form = Show();
  for (int i = 25; i >= 1; --i) form->AddRecentFile(u"/p/f%1.bmf"_s.arg(i));
  EXPECT_TRUE(form->mfHists->isEnabled());
  ASSERT_EQ(form->mfHistsMenu->actions().size(), 19);
  EXPECT_EQ(form->mfHistsMenu->actions().first()->text(), u"/p/f1.bmf"_s);
  EXPECT_EQ(form->mfHistsMenu->actions().last()->text(), u"/p/f19.bmf"_s);
  EXPECT_EQ(form->FSetting.hists.size(), 25);
  EXPECT_EQ(form->windowTitle(), u"ボーリング管理 - [/p/f1.bmf]"_s);

  form->ShowProject(ProjectOf(3));
  form->RecordUndoStates();
  TAdvStringGrid* grid = form->BasicInfoSheet;
  Select(grid, 1, 2, 1, 2);
  for (QAction* action : {form->BedManagerInsertRow, form->BedManagerDeleteRow, form->BedManagerCopyRow,
                          form->BedManagerInsertPasteRow})
    action->trigger();
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Cells(1, 2), u"B1"_s);
  EXPECT_FALSE(form->IsModified());

  form->FSetting.auto_ime = false;
  const int before = form->LastImeMode;  // the selection above set the name column's mode
  form->SetImeModeOfFocus(2);
  EXPECT_EQ(form->LastImeMode, before);
  form->FSetting.auto_ime = true;
  form->SetImeModeOfFocus(2);
  EXPECT_EQ(form->LastImeMode, 2);
}

// A right press on a row header, through the grid's own mouse events, selects the row pressed
// outside the selected whole rows and keeps the selected rows it falls in, before the popup opens
// (the rows a row command takes).
TEST_F(BedManagerMainFormTest, ARightPressOnARowHeaderSelectsTheRowPressed) {
  auto form = Show();
  form->ShowProject(ProjectOf(4));
  form->InfoPageControl->setCurrentWidget(form->DrillingInfoTab);
  QApplication::processEvents();
  TAdvStringGrid* grid = form->DrillingSheet;
  ASSERT_GE(grid->RowCount(), 5);
  const int last = grid->ColCount() - 1;
  const auto press = [grid](int row, Qt::MouseButton button, Qt::KeyboardModifiers keys = {}) {
    const QPoint header = grid->CellRect(0, row).center();
    QTest::mouseMove(grid->viewport(), header);
    QTest::mouseClick(grid->viewport(), button, keys, header);
    QApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
  };
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 1).center());
  ASSERT_EQ(grid->Row(), 1);
  press(3, Qt::RightButton);
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 3, last, 3})) << "outside the selection: the row pressed";
  press(1, Qt::LeftButton);
  press(2, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(grid->Selection(), (TGridRect{1, 1, last, 2}));
  press(2, Qt::RightButton);
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, last, 2})) << "inside the selected rows: kept";
  press(4, Qt::RightButton);
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 4, last, 4}));
}

}  // namespace
