/*
 * Drives the laboratory-test settings dialog through its own buttons, menu actions and cell
 * editor, then compares the grid, the dialog's working copy and the list handed back to the
 * caller. A test passes a step to Run, which installs it as the dialog's modal hook, calls the
 * entry function and closes the dialog with apply or cancel. Message, file and input boxes are
 * answered by a recorder and by hooks, so a test can foresee the texts and paths. These hooks
 * outlive the call that sets them, which is why the fixture clears them after each test.
 */
#include "Labotestsettingdlg.h"
#include "Labotestdefinition.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using TStep = std::function<void(TLaboTestSettingDialog&)>;

// The fields run full name, sheet abbreviation, drawing abbreviation. The grid turns this round:
// column 1 is the sheet abbreviation, 2 the drawing abbreviation and 3 the full name. Tests change
// a copy and compare with this constant.
const TLaboTestDefinitions kThree = {{u"土の粒度試験"_s, u"粒度"_s, u"粒"_s},
                                      {u"土粒子の密度試験"_s, u"密度"_s, u"ρs"_s},
                                      {u"土の含水比試験"_s, u"含水"_s, u"w"_s}};

class LaboTestSettingDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ZrSetProgramFolder(FHome.Root()); }
  // The hooks hold lambdas that refer to locals of the finished test, so one left installed could
  // reach dead variables when a later test opens a dialog or box.
  void TearDown() override {
    TLaboTestSettingDialog::ModalHook = nullptr;
    SetFileDialogHook(nullptr);
    SetInputBoxHook(nullptr);
    ZrSetProgramFolder(QString());
  }

  // Shows the dialog on the list, runs the step and closes it with "設定" or "キャンセル" (unless
  // the step closed it); the entry function's result.
  static bool Run(TLaboTestDefinitions& list, const TStep& step, bool apply) {
    // The lambda refers to Run's own arguments and is valid only until Run returns. It stays
    // installed after that, until the next Run replaces it or TearDown clears it.
    TLaboTestSettingDialog::ModalHook = [&](TLaboTestSettingDialog& d) {
      // Qt gives keyboard focus to a widget only in the active window, and Type relies on the grid
      // having focus.
      d.activateWindow();
      // A failed ASSERT inside the step returns from the step alone, so the dialog is still closed
      // below and the modal call can end.
      step(d);
      if (!d.isVisible()) return;
      (apply ? d.ApplyButton : d.CancelButton)->click();
    };
    // True after apply and false after cancel or the close box; the caller's list takes the edits
    // only in the first case.
    return ExecuteLaboTestSettingDialog(nullptr, list);
  }

  // Types into a cell through its in-place editor and commits it.
  static void Type(TAdvStringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus();
    grid->SetColRow(col, row);
    // Lets pending focus and selection events arrive before the editor opens on the cell.
    QApplication::processEvents();
    grid->SetEditMode(true);
    auto* edit = qobject_cast<QLineEdit*>(grid->InplaceEditor());
    // Ends Type but not the calling test, whose later checks still run and may fail as a
    // consequence.
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    grid->HideInplaceEdit();
  }

  static QStringList Names(const TLaboTestDefinitions& list) {
    QStringList names;
    for (const TLaboTestDefinition& d : list) names.append(d.FullName);
    return names;
  }
  // Starts below the header, so entry 0 of the result is grid row 1. An empty definition list
  // still yields one empty text, because the grid keeps a blank row.
  static QStringList Column(const TAdvStringGrid* grid, int col) {
    QStringList texts;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) texts.append(grid->Cells(col, r));
    return texts;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so the folder exists for as
  // long as the program folder points to it.
  TZrTempHome FHome;
};

// An abbreviation is trimmed and compared with the other rows of its column. " 粒 " in row 3
// becomes "粒", which row 1 holds, so the cell returns to "w"; " 粒度 " in row 1 meets only itself
// and raises no message.
TEST_F(LaboTestSettingDialogTest, GridShowsTheListAndAbbreviationsStayUniquePerColumn) {
  TZrMessageRecorder messages(ZrMsgOk);
  TLaboTestDefinitions list = kThree;
  const bool applied = Run(
      list,
      [](TLaboTestSettingDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"室内試験略号と並べの設定"_s);
        TAdvStringGrid* g = d.LaboTestSheet;
        // One header row and three entries.
        ASSERT_EQ(g->RowCount(), 4);
        EXPECT_EQ(g->Cells(1, 0), u"一覧表名"_s);
        EXPECT_EQ(g->Cells(3, 0), u"試験名"_s);
        EXPECT_EQ(Column(g, 1), (QStringList{u"粒度"_s, u"密度"_s, u"含水"_s}));
        EXPECT_EQ(Column(g, 3), Names(kThree));
        // Only the two abbreviations are editable.
        EXPECT_FALSE(g->IsCellFixed(1, 1));
        EXPECT_FALSE(g->IsCellFixed(2, 1));
        EXPECT_TRUE(g->IsCellFixed(3, 1));
        Type(g, 1, 1, u"密度"_s);  // the second test's
        EXPECT_EQ(g->Cells(1, 1), u"粒度"_s);
        Type(g, 2, 3, u" 粒 "_s);  // the first test's drawing abbreviation, trimmed
        EXPECT_EQ(g->Cells(2, 3), u"w"_s);
        Type(g, 1, 1, u" 粒度 "_s);  // the row's own abbreviation
        EXPECT_EQ(g->Cells(1, 1), u"粒度"_s);
        Type(g, 2, 2, u"Gs"_s);
        // Grid row 2 is index 1. The working copy already has the new text here, before apply is
        // clicked.
        EXPECT_EQ(d.Definitions.Definitions[1].ShortGraph, u"Gs"_s);
      },
      true);
  EXPECT_TRUE(applied);
  // Two refusals give two messages; retyping the row's own abbreviation and entering "Gs" add
  // none.
  EXPECT_EQ(messages.Texts(), (QStringList{u"'密度'はすでに使われています"_s, u"'粒'はすでに使われています"_s}));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].ShortSheet, u"粒度"_s);
  EXPECT_EQ(list[1].ShortGraph, u"Gs"_s);
  EXPECT_EQ(list[2].ShortGraph, u"w"_s);
}

// A move swaps the current entry with its neighbour, while the current row number stays. From row
// 2, Up gives 2-1-3, a second Up restores 1-2-3, and Down then gives 1-3-2, the order the caller
// receives.
TEST_F(LaboTestSettingDialogTest, UpAndDownMoveTheCurrentEntryWithinTheList) {
  TLaboTestDefinitions list = kThree;
  Run(
      list,
      [](TLaboTestSettingDialog& d) {
        TAdvStringGrid* g = d.LaboTestSheet;
        g->SetColRow(1, 1);
        d.UpButton->click();  // first entry
        EXPECT_EQ(Names(d.Definitions.Definitions), Names(kThree));
        g->SetColRow(1, 3);
        d.DownButton->click();  // last entry
        EXPECT_EQ(Names(d.Definitions.Definitions), Names(kThree));
        g->SetColRow(1, 2);
        d.UpButton->click();
        EXPECT_EQ(Column(g, 3), (QStringList{kThree[1].FullName, kThree[0].FullName, kThree[2].FullName}));
        EXPECT_EQ(g->Row(), 2);
        d.UpButton->click();  // the same row again: the two swap back
        EXPECT_EQ(Names(d.Definitions.Definitions), Names(kThree));
        d.DownButton->click();
        EXPECT_EQ(Column(g, 1), (QStringList{u"粒度"_s, u"含水"_s, u"密度"_s}));
        EXPECT_EQ(g->Row(), 2);
      },
      true);
  EXPECT_EQ(Names(list), (QStringList{kThree[0].FullName, kThree[2].FullName, kThree[1].FullName}));
}

TEST_F(LaboTestSettingDialogTest, AddRefusesAKnownNameAndDeleteKeepsACurrentRow) {
  TZrMessageRecorder messages(ZrMsgYes);
  // One answer per click of the add button. The empty one is confirmed, not cancelled, since the
  // hook returns true for it; only an exhausted queue acts as a cancel.
  QStringList answers = {u"土の粒度試験"_s, QString(), u"一軸圧縮試験"_s};
  SetInputBoxHook([&](const QString& caption, const QString& prompt, QString& value) {
    EXPECT_EQ(caption, u"新しい試験名を入力してください"_s);
    EXPECT_TRUE(prompt.isEmpty());
    if (answers.isEmpty()) return false;
    value = answers.takeFirst();
    return true;
  });
  TLaboTestDefinitions list = kThree;
  Run(
      list,
      [](TLaboTestSettingDialog& d) {
        TAdvStringGrid* g = d.LaboTestSheet;
        d.AddTestButton->click();  // a known name
        d.AddTestButton->click();  // an empty answer
        // The known name raised a message and the empty answer none, but neither added an entry.
        EXPECT_EQ(d.Definitions.Definitions.size(), 3u);
        d.AddTestButton->click();
        ASSERT_EQ(g->RowCount(), 5);
        EXPECT_EQ(g->Cells(3, 4), u"一軸圧縮試験"_s);
        // A new entry is appended with its name only; the sheet abbreviation starts empty.
        EXPECT_EQ(g->Cells(1, 4), QString());
        g->SetColRow(1, 4);
        d.DeleteTestButton->click();  // the last: the new last becomes current
        EXPECT_EQ(g->RowCount(), 4);
        EXPECT_EQ(g->Row(), 3);
        g->SetColRow(1, 1);
        // Row 1 stays current after each delete, so three clicks remove the remaining entries from
        // the top down, in the order of the questions expected below.
        d.DeleteTestButton->click();
        d.DeleteTestButton->click();
        d.DeleteTestButton->click();  // the only one: one empty row
        EXPECT_TRUE(d.Definitions.Definitions.empty());
        // The header and one blank row remain, so a row count of 2 does not prove that an entry
        // exists.
        EXPECT_EQ(g->RowCount(), 2);
        EXPECT_EQ(g->Cells(3, 1), QString());
        d.DeleteTestButton->click();  // nothing left to delete
      },
      true);
  EXPECT_TRUE(list.empty());
  // One refusal and four delete questions. The last click, on the empty list, asks nothing.
  EXPECT_EQ(messages.Texts(),
            (QStringList{u"試験名はすでに定義されています"_s, u"一軸圧縮試験を削除しても良いですか?"_s,
                         u"土の粒度試験を削除しても良いですか?"_s, u"土粒子の密度試験を削除しても良いですか?"_s,
                         u"土の含水比試験を削除しても良いですか?"_s}));
}

TEST_F(LaboTestSettingDialogTest, SavedListReadsBackEqualAndCancelDiscardsALoadedList) {
  TZrMessageRecorder messages(ZrMsgYes);
  const QString path = FHome.Root() + u"/list.lts"_s;
  TZrFileDialogRequest asked;
  // One hook answers both saving and loading with the same path; asked holds the latest request,
  // so it must be read before the next dialog overwrites it.
  SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& fileName) {
    asked = request;
    fileName = path;
    return true;
  });
  TLaboTestDefinitions list = kThree;
  // The file is written when the menu action runs, so closing with cancel does not undo the save.
  Run(list, [](TLaboTestSettingDialog& d) { d.mfSaveAs->trigger(); }, false);
  EXPECT_TRUE(asked.Save);
  EXPECT_EQ(asked.DefaultExt, u"lts"_s);
  EXPECT_EQ(asked.Filter, u"室内試験リスト(*.lts)|*.lts"_s);
  // CP932, one line per entry: sheet, drawing and full name.
  QProcess iconv;
  // An outside converter reads the bytes, so an error shared by the program's own writer and
  // reader cannot hide here.
  iconv.start(u"iconv"_s, {u"-f"_s, u"CP932"_s, u"-t"_s, u"UTF-8"_s, path});
  ASSERT_TRUE(iconv.waitForFinished(10000));
  const QString text = QString::fromUtf8(iconv.readAllStandardOutput());
  EXPECT_EQ(text, u"粒度,粒,土の粒度試験\r\n密度,ρs,土粒子の密度試験\r\n含水,w,土の含水比試験\r\n"_s);

  // Loaded into an empty list and applied: the same entries in the same order.
  TLaboTestDefinitions loaded;
  EXPECT_TRUE(Run(
      loaded,
      [&](TLaboTestSettingDialog& d) {
        d.mfLoad->trigger();
        EXPECT_FALSE(asked.Save);
        EXPECT_EQ(d.LaboTestSheet->RowCount(), 4);
        // Saving again starts from the loaded file's name and folder.
        d.mfSaveAs->trigger();
        EXPECT_EQ(asked.FileName, u"list.lts"_s);
        EXPECT_EQ(asked.InitialDir, FHome.Root());
      },
      true));
  EXPECT_EQ(loaded, kThree);

  // "キャンセル" and the close box discard what was loaded.
  for (const bool closeBox : {false, true}) {
    // One entry against the file's three, so a loaded list leaking into the caller's would change
    // the size.
    TLaboTestDefinitions kept = {{u"一軸圧縮試験"_s, u"一軸"_s, u"qu"_s}};
    EXPECT_FALSE(Run(
        kept,
        [&](TLaboTestSettingDialog& d) {
          d.mfLoad->trigger();
          EXPECT_EQ(d.Definitions.Definitions.size(), 3u);
          // Closing here hides the dialog, and Run then skips its own click on cancel.
          if (closeBox) d.close();
        },
        false));
    EXPECT_EQ(kept.size(), 1u);
  }

  // A file that is gone: the loader's message and the dialog's own.
  QFile::remove(path);
  messages.Clear();
  Run(list, [](TLaboTestSettingDialog& d) { d.mfLoad->trigger(); }, false);
  EXPECT_EQ(messages.Texts(), (QStringList{u"室内試験定義ファイルがありません"_s, u"読み込みに失敗しました"_s}));
}

TEST_F(LaboTestSettingDialogTest, StandardListReplacesTheCopyOnlyAfterYes) {
  // A single entry that kThree lacks, so both the row count and the name show whether the standard
  // list was taken.
  ASSERT_TRUE(WriteLaboTestFile(GetDefaultLaboTestFilePath(), {{u"土の湿潤密度試験"_s, u"湿潤"_s, u"ρt"_s}}));
  TZrMessageRecorder messages(ZrMsgNo);
  TLaboTestDefinitions list = kThree;
  Run(
      list,
      [&](TLaboTestSettingDialog& d) {
        d.mfLoadDefault->trigger();
        EXPECT_EQ(d.Definitions.Definitions.size(), 3u);
        // The answer changes while the dialog is open: the same command first keeps three entries,
        // then replaces them with one.
        messages.SetAnswer(ZrMsgYes);
        d.mfLoadDefault->trigger();
        EXPECT_EQ(d.LaboTestSheet->RowCount(), 2);
        EXPECT_EQ(d.LaboTestSheet->Cells(3, 1), u"土の湿潤密度試験"_s);
      },
      true);
  EXPECT_EQ(Names(list), QStringList{u"土の湿潤密度試験"_s});
  EXPECT_EQ(messages.Texts(), QStringList(2, u"標準の室内試験定義ファイルを読み込みします"_s));
}

// A delete over two rows and every column: each cell under the same rule, the test names kept,
// and "設定" applies what the grid shows.
TEST_F(LaboTestSettingDialogTest, MultiCellDeleteIsCarriedIntoTheDefinitionsCellByCell) {
  TZrMessageRecorder messages(ZrMsgOk);
  TLaboTestDefinitions list = kThree;
  // Filled inside the step, because the grid can be read only while the dialog exists.
  QStringList shown[3];
  Run(
      list,
      [&](TLaboTestSettingDialog& d) {
        TAdvStringGrid* g = d.LaboTestSheet;
        g->setFocus();
        g->SetColRow(1, 1);
        g->SetSelection({1, 1, 3, 2});
        QApplication::processEvents();
        d.BedAccumulateEditDelete->trigger();
        for (int c = 1; c <= 3; ++c) shown[c - 1] = Column(g, c);
      },
      true);
  // Row 1 gives up both abbreviations; row 2's empty ones would repeat row 1's and come back.
  EXPECT_EQ(shown[0], (QStringList{QString(), u"密度"_s, u"含水"_s}));
  EXPECT_EQ(shown[1], (QStringList{QString(), u"ρs"_s, u"w"_s}));
  EXPECT_EQ(shown[2], Names(kThree));
  // One message for each abbreviation cell of row 2; the fixed name column is left alone silently.
  EXPECT_EQ(messages.Texts(), QStringList(2, u"''はすでに使われています"_s));
  ASSERT_EQ(list.size(), 3u);
  // The applied list must equal the grid row by row, including the refused cells that got their
  // old text back.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i].ShortSheet, shown[0][static_cast<int>(i)]);
    EXPECT_EQ(list[i].ShortGraph, shown[1][static_cast<int>(i)]);
  }
}

TEST_F(LaboTestSettingDialogTest, DialogIsShownOnTheScreen) {
  TLaboTestDefinitions list = kThree;
  list.push_back({u"一軸圧縮試験"_s, u"一軸"_s, u"qu"_s});
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Skipped unless a target folder is given, since this test only makes a picture and compares
  // nothing.
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  Run(
      list,
      [&dir](TLaboTestSettingDialog& d) {
        d.move(10, 10);
        d.LaboTestSheet->SetColRow(1, 2);
        QApplication::processEvents();
        d.grab().save(QDir(dir).filePath(u"takeoff-labotest-dialog.png"_s));
        // Keeps the dialog painted for the requested time. An unset hold variable reads as 0, and
        // the loop ends at once.
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
      },
      false);
}

}  // namespace
