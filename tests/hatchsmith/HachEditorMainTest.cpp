// The main window of the hatch editor on the real window, offscreen: command line, grid, search,
// the file commands with the modified flag and caption, entry commands, merge and the standard
// set.

#include "Basicboringlogappsetting.h"
#include "Choosemergemethoddlg.h"
#include "Hacheditordata.h"
#include "Hacheditormain.h"
#include "Hacheditwin.h"
#include "HachsmithTestSupport.h"
#include "ZrDrawGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>


namespace {

// A set without a path shows this caption, so tests compare against it wherever no file name may
// have been taken over.
const QString kCaptionNew = u"ハッチエディター - <新規作成>"_s;
// Begins with a space because it is appended straight after the closing bracket of the caption,
// giving "[path] *...*".
const QString kModifiedMark = u" *変更あり*"_s;

// Keeps the list order, so comparing the result checks positions as well as which entries are
// present.
QStringList NamesOf(const TBoringHachList& list) {
  QStringList names;
  for (const TBoringHachItem& item : list) names << item.name;
  return names;
}

// Compares the maker and all four lists. File name, modified flag and thumbnails are not part of a
// set and need their own checks.
bool SameSet(const TBoringHachData& a, const TBoringHachData& b) {
  return a.maker_id == b.maker_id && a.rock == b.rock && a.form == b.form && a.mrock == b.mrock && a.mform == b.mform;
}

// A temporary home with a program folder whose org folder holds the shipped standard set, the
// setting store on it, and every dialog answered by a hook.
class HachMain : public ::testing::Test {
 protected:
  // The order matters: the program folder is set before the setting store is built on it, and the
  // work data is emptied because it is global and would carry entries over from the previous test.
  void SetUp() override {
    FProgram = FHome.Root() + u"/program"_s;
    // QFile::copy does not create folders, so the target folder has to exist first.
    QDir().mkpath(FProgram + u"/org/Drillsuite"_s);
    const QString shipped = ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s;
    // A fatal failure here makes gtest skip the test body, so no test runs without the standard
    // set.
    ASSERT_TRUE(QFile::copy(shipped, FProgram + u"/org/Drillsuite/default.vbhach"_s)) << shipped.toStdString();
    ZrSetProgramFolder(FProgram);
    FStore = std::make_unique<TBoringLogSetting>();
    ClearWorkData();
    // Each call is logged before it is answered, so a refused dialog is still counted. The next
    // entry of Answers becomes the chosen file; an empty queue or an empty string acts as cancel.
    // A save logs the proposal it was given, for example "save:/folder|a.vbhach", before fileName
    // is overwritten.
    SetHachFileDialogHook([this](bool save, QString& fileName, const QString& initialDir) {
      DialogCalls << (save ? u"save:"_s + initialDir + u"|"_s + fileName : u"open"_s);
      if (Answers.isEmpty()) return false;
      fileName = Answers.takeFirst();
      return !fileName.isEmpty();
    });
    // Any edit window a test did not prepare for fails that test. EditWith or a hook of the test's
    // own replaces this one.
    SetHachEditModalHook([](THachEditWindowForm&) -> int {
      ADD_FAILURE() << "the edit window was not expected";
      return QDialog::Rejected;
    });
  }
  void TearDown() override {
    // The window goes first, while the setting store and the program folder it was built with
    // still exist. The hooks are global and the file dialog hook captures this fixture, so leaving
    // them set would let a later window call into a destroyed object.
    Form.reset();
    SetHachFileDialogHook({});
    SetHachEditModalHook({});
    SetChooseMergeMethodModalHook({});
    ClearWorkData();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  QString Path(const QString& name) const { return FHome.Root() + u'/' + name; }
  // Writes a set to a file of the temporary home.
  QString Put(const TBoringHachData& set, const QString& name) {
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void. On
    // a failed write the path is still returned and the test goes on.
    const QString path = Path(name);
    EXPECT_TRUE(set.SaveToFile(path));
    return path;
  }
  // Raw bytes allow damaged or foreign files that SaveToFile would not produce.
  QString Put(const QByteArray& bytes, const QString& name) {
    const QString path = Path(name);
    EXPECT_TRUE(ZrWriteFileBytes(path, bytes));
    return path;
  }
  // Code 100 is referred to twice: by 200 in the rock list and by 400 in the form list. Tests use
  // this pair to show that a code belongs to its own tab, so changing these references changes
  // what they prove.
  static TBoringHachData Sample() {
    TBoringHachData set;
    set.rock = {Entry(100, u"礫岩"_s, {Crosses()}), Entry(200, u"砂岩"_s, {Refer(100), Crosses()}),
                Entry(300, u"泥岩"_s, {Crosses()})};
    set.form = {Entry(400, u"盛土"_s, {Refer(100)}, hctForm)};
    return set;
  }
  // The window shown with the command line (FormShow runs on the first show).
  THachEditorMainForm& Show(const QStringList& parameters = {}) {
    // The new window is constructed before the assignment destroys the previous one, so for a
    // moment both exist. Tests that need the old one gone first call Form.reset() themselves.
    Form = std::make_unique<THachEditorMainForm>(parameters);
    Form->show();
    return *Form;
  }
  // Grabs the viewport and not the whole grid widget, so that the points taken from CellRect can
  // be used on the picture directly.
  QImage GridPicture() const { return Form->ViewGrid->viewport()->grab().toImage(); }
  // The edit window, when shown, applies the change the function makes on it.
  void EditWith(std::function<void(THachEditWindowForm&)> change) {
    // The function is captured by value because the hook outlives this call. It stays installed
    // until replaced, so each later edit or new command applies the same change again. The result
    // is Accepted whatever ApplyButtonClick decided.
    SetHachEditModalHook([change](THachEditWindowForm& form) {
      change(form);
      form.ApplyButtonClick();
      return int(QDialog::Accepted);
    });
  }

  // Declared first and therefore destroyed last, so the temporary folder outlives the store and
  // the window.
  TZrTempHome FHome;
  QString FProgram;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<THachEditorMainForm> Form;
  QStringList Answers;
  QStringList DialogCalls;
  // Questions are answered Yes unless a test calls SetAnswer, and that answer then holds until the
  // next SetAnswer; Clear is used between steps to drop the recorded texts.
  TZrMessageRecorder Messages{ZrMsgYes};
};

// ---------------------------------------------------------------------------------------------
// Command line, empty tab, columns

TEST_F(HachMain, CommandLineOpensOnlyAnExistingHatchSetFile) {
  const QString capitals = Put(Sample(), u"set.VBHACH"_s);
  const QString other = Put(Sample(), u"set.json"_s);
  // The extension is matched without regard to case, so set.VBHACH loads its 3 rock entries. A
  // file that exists under another extension is passed over silently, even with the same content;
  // the message appears only for the path that does not exist.
  struct TCase {
    QString parameter;
    int rockCount;
    QString caption;
    QStringList messages;
  } cases[] = {
      {capitals, 3, u"ハッチエディター - ["_s + capitals + u"]"_s, {}},
      {other, 0, kCaptionNew, {}},
      {Path(u"missing.vbhach"_s), 0, kCaptionNew, {u"コマンドラインパラメータは実在するファイル名のみです"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.parameter.toStdString());
    // The work data is global: without this, the 3 entries of the first case could still be there
    // when the next one expects 0.
    ClearWorkData();
    Messages.Clear();
    // The second parameter names no file either, yet no message may come from it: only the first
    // one counts.
    Show({c.parameter, u"ignored"_s});
    EXPECT_EQ(static_cast<int>(WorkHachData.rock.size()), c.rockCount);
    EXPECT_EQ(WorkHachImages[0].Count(), c.rockCount);
    EXPECT_EQ(Form->windowTitle(), c.caption);
    EXPECT_EQ(Messages.Texts(), c.messages);
    EXPECT_FALSE(Form->Modified());
  }
}

TEST_F(HachMain, EmptyTabShowsOneRowOfWhiteCellsAndOnlyTheSearchAnswers) {
  Show();
  ASSERT_EQ(CurrentHachImages, &WorkHachImages[0]);
  EXPECT_EQ(Form->ViewGrid->RowCount(), 1);
  // Integer division by the cell width of 128, so a partly fitting column is dropped.
  EXPECT_EQ(Form->ViewGrid->ColCount(), Form->width() / 128);
  const QImage picture = GridPicture();
  for (int col = 0; col < Form->ViewGrid->ColCount(); ++col) {
    const QRect cell = Form->ViewGrid->CellRect(col, 0);
    EXPECT_EQ(picture.pixelColor(cell.center()), QColor(Qt::white)) << col;
    // The corner is sampled as well as the centre because a selection or entry fill would show
    // there even if something white covered the middle.
    EXPECT_EQ(picture.pixelColor(cell.topLeft() + QPoint(2, 2)), QColor(Qt::white)) << col;
  }
  // Nothing is selected, so neither command may react. An edit window would fail through the hook
  // of SetUp, and a delete question would raise the message count.
  Form->OnEditClick();
  Form->OnDeleteClick();
  EXPECT_EQ(Messages.Count(), 0);
  Form->SearchBox->setText(u"12"_s);
  // Goes through the Return key instead of calling SearchButtonClick, which also checks that the
  // key is connected to the search.
  QTest::keyClick(Form->SearchBox, Qt::Key_Return);
  EXPECT_EQ(Messages.Texts(), QStringList{u"12は見つかりませんでした"_s});
  EXPECT_FALSE(Form->Modified());
}

TEST_F(HachMain, ColumnsFollowTheWindowWidthWithAtLeastOne) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  // Columns are width / 128 but at least 1, and rows are the 3 entries divided by the columns,
  // rounded up. Width 100 gives 0, raised to 1 column and 3 rows; 300 gives 2 columns and 2 rows;
  // 674 gives 5 columns and 1 row.
  for (auto [width, cols, rows] : {std::tuple{100, 1, 3}, std::tuple{300, 2, 2}, std::tuple{674, 5, 1}}) {
    Form->resize(width, 400);
    EXPECT_EQ(Form->ViewGrid->ColCount(), cols) << width;
    EXPECT_EQ(Form->ViewGrid->RowCount(), rows) << width;
  }
}

TEST_F(HachMain, CellsShowSelectionFillAndThumbnailOfEachEntry) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  // Five columns put all three entries in row 0, so column 3 is the first cell without an entry.
  Form->resize(674, 400);
  Form->ViewGrid->SetCurrent(1, 0);
  const QImage picture = GridPicture();
  const QRect selected = Form->ViewGrid->CellRect(1, 0);
  const QRect other = Form->ViewGrid->CellRect(0, 0);
  const QRect empty = Form->ViewGrid->CellRect(3, 0);
  EXPECT_EQ(picture.pixelColor(selected.topLeft() + QPoint(1, 1)), ZrColorToQColor(0xFFC8C8));
  EXPECT_EQ(picture.pixelColor(other.topLeft() + QPoint(1, 1)), ZrColorToQColor(0xDCDCDC));
  EXPECT_EQ(picture.pixelColor(empty.topLeft() + QPoint(1, 1)), QColor(Qt::white));
  // The thumbnail's white bitmap at +4, +4 inside the grey cell.
  EXPECT_EQ(picture.pixelColor(other.topLeft() + QPoint(3, 3)), ZrColorToQColor(0xDCDCDC));
  EXPECT_TRUE(HasInk(picture.copy(QRect(other.topLeft() + QPoint(4, 4), QSize(120, 80)))));
}

// ---------------------------------------------------------------------------------------------
// Search

TEST_F(HachMain, SearchStopsAtTheFirstNameOrCodeMatchOfTheCurrentTab) {
  // The search is one pass that tests code and name of each entry together, not all codes first:
  // in the first two cases the match at index 1 wins over another at index 2, whichever kind it
  // is. Text that is no number counts as code 0, so "abc" stops at an entry with code 0 before
  // reaching the one named abc. Names must match in full and in case.
  struct TCase {
    const char* what;
    TBoringHachList rock;
    QString text;
    int index;  // -1: not found
  } cases[] = {
      {"code first", {Entry(5, u"a"_s, {}), Entry(12, u"b"_s, {}), Entry(7, u"12"_s, {})}, u"12"_s, 1},
      {"name first", {Entry(5, u"a"_s, {}), Entry(7, u"12"_s, {}), Entry(12, u"b"_s, {})}, u"12"_s, 1},
      {"no number: name", {Entry(5, u"a"_s, {}), Entry(6, u"abc"_s, {}), Entry(0, u"z"_s, {})}, u"abc"_s, 1},
      {"no number: code 0", {Entry(5, u"a"_s, {}), Entry(0, u"z"_s, {}), Entry(6, u"abc"_s, {})}, u"abc"_s, 1},
      {"name must be whole", {Entry(5, u"abcd"_s, {}), Entry(6, u"ABC"_s, {})}, u"abc"_s, -1},
      {"other tab only", {Entry(5, u"a"_s, {})}, u"400"_s, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TBoringHachData set;
    set.rock = c.rock;
    set.form = {Entry(400, u"abc"_s, {}, hctForm)};
    Show({Put(set, u"s.vbhach"_s)});
    Form->resize(300, 400);  // two columns
    // Starting at the first cell lets the not-found cases show that the selection did not move.
    Form->ViewGrid->SetCurrent(0, 0);
    Messages.Clear();
    Form->SearchBox->setText(c.text);
    Form->SearchButtonClick();
    if (c.index < 0) {
      EXPECT_EQ(Messages.Texts(), QStringList{c.text + u"は見つかりませんでした"_s});
      EXPECT_EQ(Form->ViewGrid->Col(), 0);
      EXPECT_EQ(Form->ViewGrid->Row(), 0);
    } else {
      EXPECT_EQ(Messages.Count(), 0);
      // With two columns, the cell is turned back into a list index: row 0, column 1 is index 1.
      EXPECT_EQ(Form->ViewGrid->Row() * 2 + Form->ViewGrid->Col(), c.index);
    }
  }
}

TEST_F(HachMain, SearchFollowsTheDisplayOrderAfterASort) {
  TBoringHachData set;
  set.rock = {Entry(30, u"c"_s, {}), Entry(12, u"b"_s, {}), Entry(20, u"12"_s, {})};
  Show({Put(set, u"s.vbhach"_s)});
  Form->resize(674, 400);
  // Sorted by code the tab shows 12, 20, 30, so the search for "12" stops at cell 0 on the code.
  // In the stored order 30, 12, 20 it would have stopped at cell 1.
  Form->msCode->trigger();
  EXPECT_TRUE(Form->msCode->isChecked());
  EXPECT_FALSE(Form->msSortNone->isChecked());
  ASSERT_EQ((*CurrentHachImages)[0]->code, 12);
  Form->SearchBox->setText(u"12"_s);
  Form->SearchButtonClick();
  EXPECT_EQ(Form->ViewGrid->Col(), 0);
  // The order becomes "12" (code 20), "b" (code 12), "c" (code 30), so the same search text now
  // finds the entry by its name. A search over the stored order would give "b".
  Form->msName->trigger();  // "12" sorts before "b"
  Form->SearchButtonClick();
  EXPECT_EQ((*CurrentHachImages)[Form->ViewGrid->Col()]->name, u"12"_s);
}

// ---------------------------------------------------------------------------------------------
// Entry commands

TEST_F(HachMain, CodeChangeRepointsTheReferencesOfItsOwnTabOnly) {
  const QString path = Put(Sample(), u"a.vbhach"_s);
  Show({path});
  // setText does not move the focus, so the exit handler that takes over the field is called by
  // hand. The other edits in these tests do the same.
  EditWith([](THachEditWindowForm& form) {
    form.CodeEdit->setText(u"150"_s);
    form.CodeEditExit();
  });
  Form->OnEditClick();  // cell 0, 0: 礫岩 100
  EXPECT_EQ(WorkHachData.rock[0].code, 150);
  // The reference follows from 100 to 150 inside the rock list, while the form entry keeps 100,
  // because codes are looked up per tab.
  EXPECT_EQ(WorkHachData.rock[1].patterns[0].refer, 150);
  EXPECT_EQ(WorkHachData.form[0].patterns[0].refer, 100);
  EXPECT_TRUE(Form->Modified());
  EXPECT_EQ(Form->windowTitle(), u"ハッチエディター - ["_s + path + u"]"_s + kModifiedMark);
  EXPECT_EQ((*CurrentHachImages)[0]->code, 150);
}

TEST_F(HachMain, EditWindowCancelledOrUnchangedLeavesTheFlag) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  // Rejected has to leave both commands without effect: no change to the entry, and no half-made
  // entry appended by the new command.
  SetHachEditModalHook([](THachEditWindowForm&) { return int(QDialog::Rejected); });
  Form->OnEditClick();
  Form->OnNewClick();
  // Accepted alone does not set the flag; the entry must really differ from what it was.
  EditWith([](THachEditWindowForm&) {});  // applied without a change
  Form->OnEditClick();
  EXPECT_FALSE(Form->Modified());
  EXPECT_TRUE(SameSet(WorkHachData, Sample()));
}

TEST_F(HachMain, NewEntryIsAppendedToTheCurrentTab) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  // The tab decides the list and the code_type a new entry gets. Tab index 1 stands for the form
  // list.
  Form->TypeTab->setCurrentIndex(1);
  ASSERT_EQ(Form->CurrentCodeType(), hctForm);
  EditWith([](THachEditWindowForm& form) {
    form.NameEdit->setText(u"埋土"_s);
    form.NameEditExit();
    form.CodeEdit->setText(u"599200001"_s);  // drawn as a figure: no pattern needed
    form.CodeEditExit();
  });
  Form->OnNewClick();
  EXPECT_EQ(Messages.Texts(), QStringList());
  ASSERT_EQ(WorkHachData.form.size(), 2u);
  EXPECT_EQ(WorkHachData.form[1].name, u"埋土"_s);
  EXPECT_EQ(WorkHachData.form[1].code, 599200001);
  EXPECT_EQ(WorkHachData.form[1].code_type, hctForm);
  EXPECT_EQ(CurrentHachImages->Count(), 2);
  // The rock list must not grow: the entry goes into the list of the current tab alone.
  EXPECT_EQ(WorkHachData.rock.size(), 3u);
  EXPECT_TRUE(Form->Modified());
}

TEST_F(HachMain, DeleteAsksWithTheEntryAndRemovesIt) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  Form->resize(674, 400);
  Form->ViewGrid->SetCurrent(2, 0);  // 泥岩 300, referred to by nobody
  Messages.SetAnswer(ZrMsgNo);
  Form->OnDeleteClick();
  ASSERT_EQ(Messages.Count(), 1);
  const TZrPlatformMessage& question = Messages.Messages()[0];
  // The question shows the code padded with zeros to nine digits, so 300 reads 000000300.
  EXPECT_EQ(question.Text, u"名称:泥岩、コード:000000300を削除しまか?"_s);
  EXPECT_EQ(question.Buttons, TZrMsgButtons::YesNo);
  EXPECT_EQ(question.Icon, TZrMsgIcon::Question);
  EXPECT_EQ(WorkHachData.rock.size(), 3u);
  EXPECT_FALSE(Form->Modified());

  Messages.SetAnswer(ZrMsgYes);
  Form->OnDeleteClick();
  // The entry has to leave both the set and the image list; the grid is drawn from the latter, so
  // its count is checked too.
  EXPECT_EQ(NamesOf(WorkHachData.rock), (QStringList{u"礫岩"_s, u"砂岩"_s}));
  EXPECT_EQ(CurrentHachImages->Count(), 2);
  EXPECT_TRUE(Form->Modified());
}

TEST_F(HachMain, DeletingAReferredEntryResolvesItsOwnListFirstOrStops) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  int shown = 0;
  int referrers = 0;
  SetDeletionSelectorModalHook([&](TDeletionSelectorDialog& dialog) {
    ++shown;
    // The number of referrers is read off the dialog: the radio is enabled only when there are at
    // least two, so enabled is noted as 2 and disabled as 1.
    referrers = dialog.ReReferRadio->isEnabled() ? 2 : 1;
    dialog.reject();  // the close box
    return dialog.result();
  });
  Form->OnDeleteClick();  // 礫岩 100: 砂岩 refers to it, and 盛土 of the form tab
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(referrers, 1);  // the form tab's reference is not counted
  // Closing the selector cancels the whole deletion, not just the handling of the references.
  EXPECT_TRUE(SameSet(WorkHachData, Sample()));
  EXPECT_FALSE(Form->Modified());

  SetDeletionSelectorModalHook([](TDeletionSelectorDialog& dialog) {
    // Go is pressed with the preselected choice left as it is.
    dialog.GoButton->click();
    return dialog.result();
  });
  Form->OnDeleteClick();
  // TearDown does not clear this hook, so it is cleared here before the locals of this test go out
  // of scope.
  SetDeletionSelectorModalHook({});
  EXPECT_EQ(NamesOf(WorkHachData.rock), (QStringList{u"砂岩"_s, u"泥岩"_s}));
  // The reference is replaced by the patterns of the deleted entry: Refer(100), Crosses becomes
  // Crosses, Crosses. That must happen before entry 100 is removed, or its patterns would be gone.
  EXPECT_EQ(WorkHachData.rock[0].patterns, (std::vector<THachPattern>{Crosses(), Crosses()}));
  EXPECT_EQ(WorkHachData.form[0].patterns[0].refer, 100);
  EXPECT_EQ(CurrentHachImages->Count(), 2);
  EXPECT_TRUE(Form->Modified());
}

// ---------------------------------------------------------------------------------------------
// Files, flag and caption

TEST_F(HachMain, SaveWritesOnlyWhenModifiedAndSaveAsAlways) {
  const QString path = Put(Sample(), u"a.vbhach"_s);
  Show({path});
  // With the file removed, any write would show by its reappearing.
  QFile::remove(path);
  Form->mfSaveClick();  // flag off: nothing written
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(DialogCalls.isEmpty());

  const QString copy = Path(u"copy.vbhach"_s);
  Answers = {copy};
  Form->mfSaveAsClick();  // flag off, written all the same
  // The dialog is offered the folder and the bare file name of the current file.
  EXPECT_EQ(DialogCalls, QStringList{u"save:"_s + FHome.Root() + u"|a.vbhach"_s});
  EXPECT_TRUE(QFileInfo::exists(copy));
  EXPECT_EQ(Form->FileName(), copy);
  EXPECT_EQ(Form->windowTitle(), u"ハッチエディター - ["_s + copy + u"]"_s);

  QFile::remove(copy);
  // The only answer was taken by the call before, so the hook returns false, as on cancel.
  Form->mfSaveAsClick();  // the dialog refused: nothing written
  EXPECT_FALSE(QFileInfo::exists(copy));
  EXPECT_EQ(Form->FileName(), copy);

  // A save that fails leaves the flag on and says why.
  EditWith([](THachEditWindowForm& form) {
    form.NameEdit->setText(u"x"_s);
    form.NameEditExit();
  });
  Form->OnEditClick();
  const QString unwritable = copy + u"/under-a-file.vbhach"_s;  // copy is a file, not a folder
  // The file was removed above and has to be back: a path below a regular file cannot be created,
  // which makes the save fail.
  ASSERT_TRUE(Put(Sample(), u"copy.vbhach"_s) == copy);
  Answers = {unwritable};
  Messages.Clear();
  Form->mfSaveAsClick();
  // The chosen name is taken over although the write failed. The flag stays on, so the caption
  // shows the new path together with the mark.
  EXPECT_EQ(Form->FileName(), unwritable);
  EXPECT_TRUE(Form->Modified());
  EXPECT_EQ(Form->windowTitle(), u"ハッチエディター - ["_s + unwritable + u"]"_s + kModifiedMark);
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_TRUE(Messages.Texts()[0].startsWith(u"ファイルの保存に失敗しました\nJSONファイルを保存できません("_s));
  EXPECT_TRUE(Messages.Texts()[0].endsWith(u"): "_s + unwritable));
}

// A save the system refuses (a full disk, a read-only folder) says why on the second line, the
// system's reason with the file; the previous file stays as it was.
TEST_F(HachMain, ASaveTheSystemRefusesGivesItsReasonAndThePath) {
  const QString earlier = Put(Sample(), u"earlier.vbhach"_s);
  const QByteArray bytes = ZrReadFileBytes(earlier);
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    const QString folder = Path(u"mounted"_s);
    const QString path = folder + u"/set.vbhach"_s;
    // The callback puts an earlier file at the target path, so the byte comparison at the end can
    // show whether the refused save touched it. The mount lives for one pass of the loop and is
    // released before the next place uses the same folder.
    TZrTestMount mount(folder, place.Kind, [&](const QString&) { QFile::copy(earlier, path); });
    if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    Form.reset();
    Show();
    Answers = {path};
    // A new window has its flag off, but save as writes regardless, so no edit is needed to reach
    // the refusal.
    Form->mfSaveAsClick();
    ASSERT_EQ(Messages.Texts().size(), 1);
    const QStringList lines = Messages.Texts()[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u"ファイルの保存に失敗しました"_s);
    EXPECT_TRUE(lines[1].contains(ZrSystemErrorText(place.Error))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(u": "_s + path)) << lines[1].toStdString();
    EXPECT_EQ(ZrReadFileBytes(path), bytes);
    Messages.Clear();
  }
}

// Every hatch set file the open refuses says why on the second line: cut, empty, binary, too
// large, or a well-formed file of another kind, version or content.
TEST_F(HachMain, EveryRefusedOpenSaysWhyOnTheSecondLine) {
  const QString good = Put(Sample(), u"good.vbhach"_s);
  const QByteArray whole = ZrReadFileBytes(good);
  QByteArray binary(2048, '\0');
  // A fixed pattern keeps the case repeatable: 0, 131, 6, 137 and so on. As 131 is odd, each run
  // of 256 bytes contains every byte value once, including many that cannot appear in text.
  for (qsizetype i = 0; i < binary.size(); ++i) binary[i] = char((i * 131) & 0xFF);
  const QString large = Path(u"large.vbhach"_s);
  {
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the limit, so the exact boundary is tested without writing any data.
    ASSERT_TRUE(file.resize(64LL * 1024 * 1024 + 1));  // sparse
  }
  QByteArray otherKind = whole;
  otherKind.replace("VB_HACH_SET", "VB_SIMPLE_LOG_SET");
  QByteArray otherVersion = whole;
  otherVersion.replace("\"file_version\": 102", "\"file_version\": 999");
  // replace does nothing when the text is not found, for instance after a change of spacing in the
  // written file. Without these checks the case would then open an intact set and fail for a
  // misleading reason.
  ASSERT_NE(otherVersion, whole);
  ASSERT_NE(otherKind, whole);
  const struct {
    const char* Name;
    QString Path;
    // Left empty for files that fail while being parsed; there the test asks only that some reason
    // is given. The other rows pin the exact wording.
    QString Reason;  // the second line; empty: any
  } cases[] = {
      {"cut", Put(whole.left(whole.size() / 2), u"cut.vbhach"_s), QString()},
      {"empty", Put(QByteArray(), u"empty.vbhach"_s), QString()},
      {"binary", Put(binary, u"binary.vbhach"_s), QString()},
      {"too large", large, u"JSONファイルが大きすぎます(上限64MB)"_s},
      {"another kind", Put(otherKind, u"other.vbhach"_s), u"ハッチ設定ファイルではありません"_s},
      {"another version", Put(otherVersion, u"version.vbhach"_s), u"このハッチ設定ファイルの形式には対応していません"_s},
      {"content of the wrong kind", Put("{\"file_type\": \"VB_HACH_SET\", \"file_version\": 102, \"hachs\": 5}", u"content.vbhach"_s),
       u"ハッチ設定ファイルの内容が正しくありません"_s},
  };
  Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Messages.Clear();
    // Called directly, without the file dialog and the discard question, so the one message
    // recorded is the refusal itself.
    EXPECT_FALSE(Form->OpenHachFile(c.Path));
    ASSERT_EQ(Messages.Texts().size(), 1);
    const QStringList lines = Messages.Texts()[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2) << Messages.Texts()[0].toStdString();
    EXPECT_EQ(lines[0], u"ファイルの読み込みに失敗しました"_s);
    if (c.Reason.isEmpty()) {
      EXPECT_FALSE(lines[1].isEmpty());
    } else {
      EXPECT_EQ(lines[1], c.Reason);
    }
  }
}

TEST_F(HachMain, FlagAndCaptionFollowOpenEditSaveAndAFailedOpen) {
  const QString first = Put(Sample(), u"first.vbhach"_s);
  const QString broken = Path(u"broken.vbhach"_s);
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The closing brace is left out, so the file cannot be parsed.
    file.write("{\"file_type\": \"VB_HACH_SET\"");
  }
  Show();
  EXPECT_EQ(Form->windowTitle(), kCaptionNew);
  Answers = {first};
  Form->mfOpenClick();
  EXPECT_EQ(Form->windowTitle(), u"ハッチエディター - ["_s + first + u"]"_s);

  EditWith([](THachEditWindowForm& form) {
    form.NameEdit->setText(u"礫岩2"_s);
    form.NameEditExit();
  });
  Form->OnEditClick();
  EXPECT_EQ(Form->windowTitle(), u"ハッチエディター - ["_s + first + u"]"_s + kModifiedMark);

  // The discard question refused: nothing opens.
  Messages.SetAnswer(ZrMsgNo);
  Answers = {broken};
  Form->mfOpenClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"現在の編集を廃棄して読み込みますか?"_s});
  // The answer is still in the queue, which proves that the question comes before the file dialog.
  // The next mfOpenClick uses it.
  EXPECT_EQ(Answers, QStringList{broken});
  EXPECT_TRUE(Form->Modified());

  // Accepted: the failed open keeps the file name and shows the set as it is.
  Messages.SetAnswer(ZrMsgYes);
  Messages.Clear();
  Form->mfOpenClick();
  ASSERT_EQ(Messages.Texts().size(), 2);
  EXPECT_EQ(Messages.Texts()[0], u"現在の編集を廃棄して読み込みますか?"_s);
  EXPECT_TRUE(Messages.Texts()[1].startsWith(u"ファイルの読み込みに失敗しました\n"_s));
  // Accepting the question gives up the flag even though the open fails. The entries stay,
  // including the unsaved name 礫岩2, so the window shows that name with no mark.
  EXPECT_FALSE(Form->Modified());
  EXPECT_EQ(Form->FileName(), first);
  EXPECT_EQ(Form->windowTitle(), u"ハッチエディター - ["_s + first + u"]"_s);
  EXPECT_EQ(WorkHachImages[0].Count(), 3);
  EXPECT_EQ((*CurrentHachImages)[0]->name, u"礫岩2"_s);

  // A save after an edit writes to the previous file.
  EditWith([](THachEditWindowForm& form) {
    form.NameEdit->setText(u"礫岩3"_s);
    form.NameEditExit();
  });
  Form->OnEditClick();
  Form->mfSaveClick();
  // Two dialogs in all: the first open and the one that failed. The refused question opened none,
  // and the save wrote to the known file without asking.
  EXPECT_TRUE(DialogCalls == QStringList({u"open"_s, u"open"_s}));
  EXPECT_FALSE(Form->Modified());
  TBoringHachData reread;
  ASSERT_TRUE(reread.LoadFromFile(first));
  EXPECT_EQ(reread.rock[0].name, u"礫岩3"_s);
  // Reads the file into a separate set, so the comparison covers what was written and not what is
  // in memory.
  EXPECT_TRUE(SameSet(reread, WorkHachData));

  // New set after the question.
  EditWith([](THachEditWindowForm& form) {
    form.NameEdit->setText(u"x"_s);
    form.NameEditExit();
  });
  Form->OnEditClick();
  Messages.Clear();
  Form->mfNewClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"現在の編集を廃棄して新規作成しますか?"_s});
  EXPECT_EQ(Form->windowTitle(), kCaptionNew);
  EXPECT_TRUE(WorkHachData.rock.empty());
  EXPECT_EQ(CurrentHachImages->Count(), 0);
}

TEST_F(HachMain, SavedFileRereadsEqualAndCarriesItsKindAndVersion) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  const QString path = Path(u"saved.vbhach"_s);
  Answers = {path};
  Form->mfSaveAsClick();
  TBoringHachData reread;
  ASSERT_TRUE(reread.LoadFromFile(path));
  EXPECT_TRUE(SameSet(reread, WorkHachData));

  // A second JSON reader, independent of LoadFromFile, so an error shared by the program's own
  // writer and reader would still show. The utf-8-sig codec accepts the file with or without a
  // byte order mark.
  QProcess python;
  python.start(u"/usr/bin/python3"_s,
               {u"-c"_s, u"import json,sys; d=json.load(open(sys.argv[1], encoding='utf-8-sig')); "
                         "print(d['file_type'], d['file_version'])"_s,
                path});
  // Also returns false when the interpreter could not be started, so the test stops here instead
  // of judging an exit code that means nothing.
  ASSERT_TRUE(python.waitForFinished(30000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  EXPECT_EQ(python.readAllStandardOutput().trimmed(), QByteArray("VB_HACH_SET 102"));
}

TEST_F(HachMain, StandardSetLoadsAfterItsQuestionWithoutAFileName) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  Messages.SetAnswer(ZrMsgNo);
  Form->mfLoadStandardClick();
  // The question is asked even though the set is unmodified, unlike the discard questions.
  EXPECT_EQ(Messages.Texts(), QStringList{u"標準ハッチを読み込みますか?"_s});
  EXPECT_EQ(WorkHachData.rock.size(), 3u);

  Messages.SetAnswer(ZrMsgYes);
  Messages.Clear();
  Form->mfLoadStandardClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"標準ハッチを読み込みますか?"_s});
  EXPECT_EQ(Form->windowTitle(), kCaptionNew);
  std::size_t total = 0;
  // The types run from 1, the image lists from 0, hence type - 1. Each tab's images have to match
  // its list, not just the one on view.
  for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
    total += WorkHachData.GetList(type)->size();
    EXPECT_EQ(WorkHachImages[static_cast<std::size_t>(type - 1)].Count(),
              static_cast<int>(WorkHachData.GetList(type)->size()));
  }
  // The total over all four lists of the shipped file; it has to be updated when entries are added
  // to or removed from that file.
  EXPECT_EQ(total, 125u);
  // The flag is off, yet the dialog opens: a missing file name is tested before the flag. Folder
  // and name are both empty, which logs as "save:|".
  Form->mfSaveClick();  // no file name: save as
  EXPECT_EQ(DialogCalls, QStringList{u"save:|"_s});
}

TEST_F(HachMain, CloseAsksOnlyWhenModified) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(Messages.Count(), 0);
  // The same window is shown again. Start-up runs on the first show only, so the loaded set is
  // still the one being edited.
  Form->show();
  EditWith([](THachEditWindowForm& form) {
    form.NameEdit->setText(u"x"_s);
    form.NameEditExit();
  });
  Form->OnEditClick();
  Messages.SetAnswer(ZrMsgNo);
  // Refusing the question makes close return false and the window stays open for the second
  // attempt.
  EXPECT_FALSE(Form->close());
  EXPECT_EQ(Messages.Texts(), QStringList{u"現在の編集を廃棄して終了しますか?"_s});
  Messages.SetAnswer(ZrMsgYes);
  EXPECT_TRUE(Form->close());
}

// ---------------------------------------------------------------------------------------------
// Merge

TEST_F(HachMain, MergeChoiceDecidesEqualCodesAndAppendsNewOnesInOrder) {
  TBoringHachData imported;
  // Code 200 also exists in the sample, while 900 and 800 are new. They are deliberately not in
  // ascending order, so the result shows that new entries keep the order of the imported file.
  imported.rock = {Entry(900, u"新1"_s, {}), Coloured(Entry(200, u"別名"_s, {}), 0x123456), Entry(800, u"新2"_s, {})};
  const QString importedPath = Put(imported, u"import.vbhach"_s);
  struct TCase {
    const char* what;
    // A pointer to member lets each row name the radio before a dialog exists; the hook applies it
    // to the dialog it is given.
    QRadioButton* TChooseMergeMethodDialog::*radio;  // null: closed by its close box
    QString name200;
    bool replaced;
  } cases[] = {
      {"overwrite", &TChooseMergeMethodDialog::OverwriteRadio, u"別名"_s, true},
      {"overwrite but the name", &TChooseMergeMethodDialog::OverwriteWithoutNameRadio, u"砂岩"_s, true},
      {"keep", &TChooseMergeMethodDialog::NoOverwriteRadio, u"砂岩"_s, false},
      {"close box", nullptr, u"砂岩"_s, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = Put(Sample(), u"a.vbhach"_s);
    Show({path});
    SetChooseMergeMethodModalHook([&c](TChooseMergeMethodDialog& dialog) {
      // The close box does not cancel the merge: it counts as keep, so the two new entries are
      // still appended and the flag goes on.
      if (!c.radio) return int(QDialog::Rejected);
      (dialog.*c.radio)->setChecked(true);
      dialog.GoButton->click();
      return dialog.result();
    });
    Answers = {importedPath};
    Messages.Clear();
    Form->mfMergeClick();
    EXPECT_EQ(Messages.Count(), 0);
    EXPECT_EQ(NamesOf(WorkHachData.rock), (QStringList{u"礫岩"_s, c.name200, u"泥岩"_s, u"新1"_s, u"新2"_s}));
    // The colour tells whether entry 200 was replaced, independently of its name. In the second
    // case the name stays 砂岩 while the colour becomes the imported one.
    EXPECT_EQ(WorkHachData.rock[1].color == 0x123456, c.replaced);
    EXPECT_EQ(WorkHachImages[0].Count(), 5);
    EXPECT_TRUE(Form->Modified());
    EXPECT_EQ(Form->windowTitle(), u"ハッチエディター - ["_s + path + u"]"_s + kModifiedMark);
    Form.reset();
  }
}

TEST_F(HachMain, FailedMergeLeavesTheSetAndTheFlag) {
  Show({Put(Sample(), u"a.vbhach"_s)});
  SetChooseMergeMethodModalHook([](TChooseMergeMethodDialog&) { return int(QDialog::Rejected); });
  Answers = {Path(u"missing.vbhach"_s)};
  Form->mfMergeClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"取り込みに失敗しました"_s});
  EXPECT_TRUE(SameSet(WorkHachData, Sample()));
  EXPECT_FALSE(Form->Modified());
}

// A plain TEST without the fixture, so there is no TearDown and the hook has to be cleared at the
// end of the test.
TEST(HachMergeChoice, FlagsFollowTheCheckedRadio) {
  struct TCase {
    QRadioButton* TChooseMergeMethodDialog::*radio;
    bool overwrite, overwriteName;
  } cases[] = {
      {&TChooseMergeMethodDialog::OverwriteRadio, true, true},
      {&TChooseMergeMethodDialog::OverwriteWithoutNameRadio, true, false},
      {&TChooseMergeMethodDialog::NoOverwriteRadio, false, false},
      {nullptr, false, false},
  };
  for (const TCase& c : cases) {
    SetChooseMergeMethodModalHook([&c](TChooseMergeMethodDialog& dialog) {
      // Keep is preselected on opening, the choice that changes no existing entry.
      EXPECT_TRUE(dialog.NoOverwriteRadio->isChecked());
      if (!c.radio) return int(QDialog::Rejected);
      (dialog.*c.radio)->setChecked(true);
      dialog.GoButtonClick();
      return dialog.result();
    });
    // Both start as true, so an expected false can only come from ChooseMergeMethod writing it,
    // also when the dialog is closed without a choice.
    bool overwrite = true;
    bool overwriteName = true;
    ChooseMergeMethod(nullptr, overwrite, overwriteName);
    EXPECT_EQ(overwrite, c.overwrite);
    EXPECT_EQ(overwriteName, c.overwriteName);
  }
  SetChooseMergeMethodModalHook({});
}

}  // namespace
