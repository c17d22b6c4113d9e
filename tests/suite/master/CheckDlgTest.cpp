// The check result window: its rows from the error lists, the one window of the process, the
// clipboard text and the CSV file.
#include "CheckDlg.h"
#include "ZrMessage.h"
#include "ZrRefusedSave.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
// Each test starts and ends with empty lists and no window.
class CheckDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearErrors(); }
  // Closing merely queues the window's deletion, and no event loop runs between tests. Sending the
  // deferred deletes here destroys the window before the next test begins.
  void TearDown() override {
    if (CheckDialog) CheckDialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClearErrors();
  }
  // Carries out the deletion that a close has queued, for tests that check that the window is
  // really gone.
  static void Closed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // Row 0 is the header and results start at 1. The window must be open, as the cells are read
  // through CheckDialog.
  static QStringList Row(int row) {
    QStringList cells;
    for (int col = 0; col < CheckDialog->ErrorSheet->ColCount(); ++col) cells << CheckDialog->ErrorSheet->Cells(col, row);
    return cells;
  }
};

// While alive, the save dialog answers with the path (an empty one cancels); the requests are kept.
struct TSaveAnswer {
  explicit TSaveAnswer(QString path) : Path(std::move(path)) {
    // The hook keeps a pointer to this object, so the object must stay where it is for as long as
    // the hook is set. The request is stored before the path is looked at, so a cancelled dialog
    // is counted too.
    Previous = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      Requests.push_back(request);
      if (Path.isEmpty()) return false;
      fileName = Path;
      return true;
    });
  }
  // Puts back the earlier hook, so that no later save dialog calls into a destroyed object.
  ~TSaveAnswer() { SetFileDialogHook(Previous); }
  QString Path;
  std::vector<TZrFileDialogRequest> Requests;
  TZrFileDialogHook Previous;
};

// The rows of a CSV file as Python's csv module reads them with encoding "utf-8-sig".
QList<QStringList> PythonCsvRows(const QString& path) {
  QProcess python;
  // The script is given with -c, so the path arrives as sys.argv[1]. With newline='' the csv
  // module sees the line breaks unchanged, and json.dumps writes plain ASCII by default, so
  // Japanese text does not depend on the console's encoding.
  python.start(u"/usr/bin/python3"_s,
               {u"-c"_s,
                u"import csv, json, sys\n"
                u"with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                u"    print(json.dumps(list(csv.reader(f))))\n"_s,
                path});
  QList<QStringList> rows;
  // A Python that is missing, fails or takes over 20 seconds gives an empty list, which the caller
  // sees as a failed comparison.
  if (!python.waitForFinished(20000) || python.exitCode() != 0) return rows;
  for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
    QStringList cells;
    for (const QJsonValue& cell : row.toArray()) cells << cell.toString();
    rows << cells;
  }
  return rows;
}
}  // namespace

TEST_F(CheckDialogTest, NoResultsShowTheHeaderRowAlone) {
  ShowCheckDialog();
  ASSERT_FALSE(CheckDialog.isNull());
  EXPECT_EQ(CheckDialog->windowTitle(), u"チェック結果"_s);
  EXPECT_TRUE(CheckDialog->isVisible());
  EXPECT_FALSE(CheckDialog->isModal());
  TAdvStringGrid* sheet = CheckDialog->ErrorSheet;
  EXPECT_EQ(sheet->RowCount(), 1);
  EXPECT_EQ(sheet->ColCount(), 4);
  EXPECT_EQ(Row(0), (QStringList{u""_s, u"項目"_s, u"データ"_s, u"内容"_s}));
  // With no result rows there is no current row, shown as -1; with results the first one, row 1,
  // is current.
  EXPECT_EQ(sheet->Row(), -1);
  EXPECT_EQ((std::vector<int>{sheet->columnWidth(0), sheet->columnWidth(1), sheet->columnWidth(2), sheet->columnWidth(3)}),
            (std::vector<int>{30, 219, 127, 526}));
  EXPECT_EQ(sheet->size(), QSize(913, 290));
  CheckDialog->mmCopyClick();
  // The text starts with a tab because the first header cell is empty. The clipboard text has no
  // line break after its last row, while the CSV bytes below end each row with one.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"\t項目\tデータ\t内容"_s);
  // The three bytes are the UTF-8 byte order mark, and the comma after them closes the empty first
  // cell.
  EXPECT_EQ(CheckSheetCsvBytes(*sheet), QByteArray("\xEF\xBB\xBF,") + u"項目,データ,内容\r\n"_s.toUtf8());
}

TEST_F(CheckDialogTest, ErrorsComeFirstThenWarningsAndARefillLeavesNoOldRows) {
  // The arguments are message, item and data, while a row shows number, item, data and then the
  // message with its kind in front.
  AddError(u"深度が不正です"_s, u"標準貫入試験"_s, u"12.50"_s);
  AddError(u"コードがありません"_s, u"硬軟区分"_s, u""_s);
  AddWarning(u"孔口標高がありません"_s, u"標題情報"_s, u"-"_s);
  ShowCheckDialog();
  ASSERT_FALSE(CheckDialog.isNull());
  // Kept to show further down that a later check reuses this window.
  TCheckDialog* first = CheckDialog;
  EXPECT_EQ(first->ErrorSheet->RowCount(), 4);
  EXPECT_EQ(Row(1), (QStringList{u"1"_s, u"標準貫入試験"_s, u"12.50"_s, u"[エラー]深度が不正です"_s}));
  EXPECT_EQ(Row(2), (QStringList{u"2"_s, u"硬軟区分"_s, u""_s, u"[エラー]コードがありません"_s}));
  // The numbering runs on from the errors into the warnings, so the first warning after two errors
  // is 3.
  EXPECT_EQ(Row(3), (QStringList{u"3"_s, u"標題情報"_s, u"-"_s, u"[警告]孔口標高がありません"_s}));
  EXPECT_EQ(first->ErrorSheet->Row(), 1);
  first->mmCopy->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            u"\t項目\tデータ\t内容\r\n"
            u"1\t標準貫入試験\t12.50\t[エラー]深度が不正です\r\n"
            u"2\t硬軟区分\t\t[エラー]コードがありません\r\n"
            u"3\t標題情報\t-\t[警告]孔口標高がありません"_s);

  // Ctrl+C in the grid is the menu's copy too, not the grid's copy of its current cell.
  QGuiApplication::clipboard()->clear();
  // Qt gives shortcuts to the active window, so without activation the key press would not reach
  // the menu's action.
  first->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(first));
  first->ErrorSheet->setFocus();
  QTest::keyClick(first->ErrorSheet, Qt::Key_C, Qt::ControlModifier);
  // A copy of the current cell alone could not begin with the header row.
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(u"\t項目\tデータ\t内容\r\n1\t"_s));

  // A later check with fewer results refills the same window; a user's sizing stays.
  first->ErrorSheet->SetColWidth(3, 300);
  ClearErrors();
  // The message holds a tab, quotes and a line break, each of which would break up a tab-separated
  // row if copied as it is.
  AddWarning(u"タブ\tと\"引用符\"と\r\n改行"_s, u""_s, u""_s);
  ShowCheckDialog();
  EXPECT_EQ(CheckDialog.data(), first);
  EXPECT_EQ(first->ErrorSheet->RowCount(), 2);
  // The grid keeps the raw text; quoting is added only in the copy.
  EXPECT_EQ(Row(1), (QStringList{u"1"_s, u""_s, u""_s, u"[警告]タブ\tと\"引用符\"と\r\n改行"_s}));
  EXPECT_EQ(first->ErrorSheet->columnWidth(3), 300);
  first->mmCopyClick();
  // Row 1 has two empty cells, hence three tabs in a row. The last cell is put in quotes and its
  // inner quotes are doubled, so its tab and line break are not taken for the end of a cell or
  // row.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            u"\t項目\tデータ\t内容\r\n1\t\t\t\"[警告]タブ\tと\"\"引用符\"\"と\r\n改行\""_s);
  ClearErrors();
  ShowCheckDialog();
  EXPECT_EQ(first->ErrorSheet->RowCount(), 1);
  EXPECT_EQ(first->ErrorSheet->Row(), -1);
}

TEST_F(CheckDialogTest, ClosingFreesTheWindowAndTheNextCheckMakesANewOne) {
  // The error list outlives the window: each new window in the loop is filled from this one entry.
  AddError(u"エラー"_s, u"項目"_s, u"値"_s);
  ShowCheckDialog();
  // Three ways to close that must all end the same. The lambdas capture nothing, so they convert
  // to plain function pointers.
  struct Case {
    const char* Name;
    void (*Close)(TCheckDialog&);
  } cases[] = {
      {"閉じる", [](TCheckDialog& d) { d.mmExit->trigger(); }},
      {"close box", [](TCheckDialog& d) { d.close(); }},
      {"Esc", [](TCheckDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_FALSE(CheckDialog.isNull());
    // A QPointer turns null when its object is destroyed, so it can be asked about the window
    // after its deletion.
    QPointer<TCheckDialog> old = CheckDialog.data();
    // An unusual size, so that the check for 913 by 290 below would fail if the old window came
    // back.
    old->resize(400, 200);
    c.Close(*old);
    // The global pointer is already empty here, before the queued deletion is carried out, so a
    // check started in between makes a new window.
    EXPECT_TRUE(CheckDialog.isNull());
    Closed();
    EXPECT_TRUE(old.isNull());
    // Also opens the window that the next turn closes; the last one is left to TearDown.
    ShowCheckDialog();
    ASSERT_FALSE(CheckDialog.isNull());
    EXPECT_EQ(CheckDialog->ErrorSheet->size(), QSize(913, 290));
    EXPECT_EQ(Row(1), (QStringList{u"1"_s, u"項目"_s, u"値"_s, u"[エラー]エラー"_s}));
  }
}

TEST_F(CheckDialogTest, TheMenuHasItsItemsInOrder) {
  ShowCheckDialog();
  ASSERT_FALSE(CheckDialog.isNull());
  EXPECT_EQ(CheckDialog->mmMenu->title(), u"メニュー(&M)"_s);
  const QList<QAction*> items = CheckDialog->mmMenu->actions();
  // The indexing below needs all four entries, so a different count has to stop the test here.
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0], CheckDialog->mmCopy);
  EXPECT_EQ(items[0]->text(), u"クリップボードにコピー(&C)"_s);
  EXPECT_EQ(items[0]->shortcut(), QKeySequence(u"Ctrl+C"_s));
  EXPECT_EQ(items[1]->text(), u"チェック結果をファイルに保存(&S)"_s);
  EXPECT_TRUE(items[1]->shortcut().isEmpty());
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[3]->text(), u"閉じる(&C)"_s);
}

TEST_F(CheckDialogTest, SavedCsvReadsBackWithItsCommasAndQuotesAndReplacesAnOldFile) {
  // Commas in both the message and the data, and in the next entry a data cell that is a single
  // quote, cover the cases where CSV needs quoting.
  AddError(u"値が 1,000 を超えています"_s, u"深度"_s, u"1,250"_s);
  AddError(u"名称に \"引用符\" があります"_s, u"岩石土名"_s, u"\""_s);
  AddWarning(u"普通の警告"_s, u"標題"_s, u""_s);
  ShowCheckDialog();
  ASSERT_FALSE(CheckDialog.isNull());
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(u"結果.CSV"_s);
  // The old file is far longer than the new list, so an overwrite that did not cut it off would
  // leave x bytes at the end.
  ASSERT_TRUE(ZrWriteFileBytes(path, QByteArray(5000, 'x')));
  TZrMessageRecorder messages;
  // The answer has to be in place before the action runs, since the save dialog is asked within
  // the trigger call.
  TSaveAnswer answer(path);
  CheckDialog->mmSaveAs->trigger();
  EXPECT_EQ(messages.Count(), 0);
  ASSERT_EQ(answer.Requests.size(), 1u);
  EXPECT_TRUE(answer.Requests[0].Save);
  EXPECT_EQ(answer.Requests[0].DefaultExt, u"CSV"_s);
  EXPECT_EQ(answer.Requests[0].Filter, u"CSVファイル(*.CSV)|*.CSV|全てのファイル(*.*)|*.*"_s);
  EXPECT_FALSE(CheckDialog->SaveCsvDialog.ConfirmOverwrite);

  EXPECT_EQ(PythonCsvRows(path),
            (QList<QStringList>{{u""_s, u"項目"_s, u"データ"_s, u"内容"_s},
                                {u"1"_s, u"深度"_s, u"1,250"_s, u"[エラー]値が 1,000 を超えています"_s},
                                {u"2"_s, u"岩石土名"_s, u"\""_s, u"[エラー]名称に \"引用符\" があります"_s},
                                {u"3"_s, u"標題"_s, u""_s, u"[警告]普通の警告"_s}}));
  // The reader above accepts several ways of writing the same rows, so the exact form is checked
  // on the bytes.
  const QByteArray bytes = ZrReadFileBytes(path);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF,"));
  EXPECT_EQ(bytes.count("\n"), 4);
  // As many CR LF pairs as line feeds means that no bare line feed is left: one header and three
  // results make 4.
  EXPECT_EQ(bytes.count("\r\n"), 4);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // Cells without special characters stay bare, as 1 and 深度 do here; 1,250 is quoted because of
  // its comma.
  EXPECT_TRUE(bytes.contains(u"1,深度,\"1,250\",\"[エラー]値が 1,000 を超えています\"\r\n"_s.toUtf8()));
  EXPECT_TRUE(bytes.contains(u"\"[エラー]名称に \"\"引用符\"\" があります\""_s.toUtf8()));
}

TEST_F(CheckDialogTest, CancellingTheSaveDialogWritesNothing) {
  AddError(u"エラー"_s, u""_s, u""_s);
  ShowCheckDialog();
  ASSERT_FALSE(CheckDialog.isNull());
  QTemporaryDir folder;
  TSaveAnswer answer(QString{});
  CheckDialog->mmSaveAsClick();
  // One request shows that the dialog was really asked and that the cancel came from its answer.
  EXPECT_EQ(answer.Requests.size(), 1u);
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(CheckDialogTest, AFileThatCannotBeWrittenIsReported) {
  AddError(u"エラー"_s, u""_s, u""_s);
  ShowCheckDialog();
  ASSERT_FALSE(CheckDialog.isNull());
  QTemporaryDir folder;
  TZrMessageRecorder messages;
  // The folder 無い does not exist, so creating the temporary file fails with ENOENT and the message
  // names that step, the system's reason and the path asked for.
  const QString path = QDir(folder.path()).filePath(u"無い/結果.CSV"_s);
  TSaveAnswer answer(path);
  CheckDialog->mmSaveAsClick();
  EXPECT_EQ(messages.Texts(), QStringList{u"ファイルに保存できませんでした。\r\n一時ファイルを作成できません: "_s +
                                          ZrSystemErrorText(ENOENT) + u": "_s + path});
}

// Over an older list on a full disk or in a read-only folder: the old file stays byte for byte,
// and the message gives the system's reason and the file.
TEST_F(CheckDialogTest, AListTheSystemRefusesKeepsTheOldFileAndSaysWhy) {
  AddError(u"エラー"_s, u""_s, u""_s);
  ShowCheckDialog();
  ASSERT_FALSE(CheckDialog.isNull());
  QTemporaryDir folder;
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    // The result tells whether the place could be set up, not whether the save went well; the save
    // is judged inside the lambda.
    const bool mounted =
        ZrSaveOverOldFile(place, folder.filePath(u"mounted"_s), u"結果.csv"_s, [&](const QString& path) {
          TZrMessageRecorder messages;
          TSaveAnswer answer(path);
          CheckDialog->mmSaveAsClick();
          // The text is indexed next, so a missing message has to stop here. The ASSERT leaves
          // only the lambda, and the loop goes on.
          ASSERT_EQ(messages.Count(), 1);
          EXPECT_TRUE(messages.Texts()[0].endsWith(u": "_s + ZrSystemErrorText(place.Error) + u": "_s + path))
              << messages.Texts()[0].toStdString();
        });
    // Skipping returns from the whole test, so the places after this one are not tried either.
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
  }
}

TEST_F(CheckDialogTest, ErrorsAndWarningsAreShownOnTheScreen) {
  AddError(u"標準貫入試験の深度が層の範囲外です"_s, u"標準貫入試験"_s, u"12.50"_s);
  AddError(u"判定表にないコードです"_s, u"硬軟区分"_s, u"915"_s);
  AddWarning(u"孔口標高が入力されていません"_s, u"標題情報"_s, u""_s);
  AddWarning(u"観察記事が空です"_s, u"観察記事"_s, u"3.00"_s);
  ShowCheckDialog();
  ASSERT_FALSE(CheckDialog.isNull());
  (void)QTest::qWaitForWindowExposed(CheckDialog.data());
  QApplication::processEvents();
  // The header row and four results.
  EXPECT_EQ(CheckDialog->ErrorSheet->RowCount(), 5);
  // With ZR_SCREENSHOT_DIR set, keeps a picture of the window there and holds it on the screen.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    CheckDialog->grab().save(shots + u"/check-window.png"_s);
    // A variable that is unset or not a number counts as 0, so the window is then not held.
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}
