/*
 * Drives the modal list of boring logs and checks how its rows become records of the document.
 * Each filled row names a log file, and RowDataIndexes ties it to a record in the document, or
 * holds -1 for a file just added. OK reads the added files and those marked to be read again,
 * keeps the other records and puts them in the order of the rows; Cancel changes nothing. Run
 * installs a test's step as the form's ModalHook and then clicks the button, while
 * AnswerFileDialogs queues the paths the file dialogs will give.
 */
#include "Basicboringlogappsetting.h"
#include "Bedaccumulatesettingdata.h"
#include "Labotestdefinition.h"
#include "Loadaccumulatedata.h"
#include "Bmdiofile.h"
#include "Boringlistfrm.h"
#include "TakeoffFixture.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrProjectFixture.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using TFormStep = std::function<void(TBoringListForm&)>;

class BoringListFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    // The installation's standard laboratory-test list, which every new document reads.
    ASSERT_TRUE(WriteLaboTestFile(GetDefaultLaboTestFilePath(), {{u"土粒子の密度試験"_s, u"密度"_s, u"ρs"_s}}));
  }
  void TearDown() override {
    // The hooks refer to this fixture and to locals of the test, so both are removed before either
    // is gone.
    TBoringListForm::ModalHook = nullptr;
    SetFileDialogHook(nullptr);
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  // The file dialogs answer the paths in turn, one answer per dialog (several paths a line
  // each); an empty answer cancels. Every request is kept.
  void AnswerFileDialogs(std::vector<QStringList> answers) {
    // Must be called before Run when the document is empty, because the file dialog then comes
    // before the list. Each call replaces unused answers and starts the request record again, so
    // FRequests[0] is the first dialog after the latest call.
    FAnswers = std::move(answers);
    FRequests.clear();
    SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      FRequests.push_back(request);
      // A dialog beyond the queued answers is treated as cancelled. It does not fail the test by
      // itself, but it is already in FRequests, where a check of the size finds it.
      if (FAnswers.empty()) return false;
      const QStringList answer = FAnswers.front();
      FAnswers.erase(FAnswers.begin());
      if (answer.isEmpty()) return false;
      fileName = answer.join(u'\n');
      return true;
    });
  }

  // Shows the list on the document, runs the step in it and closes it with OK or Cancel
  // (unless the step closed it); the entry function's result.
  bool Run(TBedAccumulateSettingData& data, const TFormStep& step, bool ok, int* shown = nullptr) {
    TBoringListForm::ModalHook = [&](TBoringListForm& form) {
      // Counts how often the list itself appeared. It stays at 0 when the function returns before
      // showing it.
      if (shown) ++*shown;
      step(form);
      if (form.isVisible()) (ok ? form.ApplyButton : form.CancelButton)->click();
    };
    return ShowBoringListForm(&data);
  }

  // A copy of a sample log in the home, so that the test may change or remove it.
  QString Copy(const QString& sample, const QString& name) const {
    // QFile::copy does not overwrite an existing file, so a name can be used once in a test.
    const QString path = FHome.Root() + u'/' + name;
    EXPECT_TRUE(QFile::copy(TakeoffFixturePath(sample), path));
    return path;
  }

  // Texts of one column without the header. An emptied list still has one blank row, so the result
  // then holds one empty string and not none.
  static QStringList Column(const TBoringListForm& form, int col) {
    QStringList texts;
    for (int r = 1; r < form.BoringSheet->RowCount(); ++r) texts.append(form.BoringSheet->Cells(col, r));
    return texts;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::vector<QStringList> FAnswers;
  std::vector<TZrFileDialogRequest> FRequests;
};

TEST_F(BoringListFormTest, EmptyDocumentAsksForFilesFirstAndShowsNothingWithoutThem) {
  TZrMessageRecorder messages;
  const QString junk = FHome.Root() + u"/junk.xml"_s;
  ASSERT_TRUE(ZrWriteFileBytes(junk, "<not a borehole"));
  // One answer for each round: the first cancels the dialog, the second gives a file that is no
  // log. Both must end without showing the list and without touching the document.
  AnswerFileDialogs({{}, {junk}});
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TBedAccumulateSettingData data;
    int shown = 0;
    EXPECT_FALSE(Run(data, [](TBoringListForm&) {}, true, &shown));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(data.datas.empty());
  }
  // One request for each round, so the unreadable file does not bring up the file dialog a second
  // time.
  ASSERT_EQ(FRequests.size(), 2u);
  EXPECT_TRUE(FRequests[0].MultiSelect);
  EXPECT_EQ(FRequests[0].DefaultExt, u"bdf"_s);
  EXPECT_TRUE(FRequests[0].Filter.startsWith(u"柱状図ファイル(*.xml;*.bdf)|*.xml;*.bdf|"_s));
  EXPECT_FALSE(ShowBoringListForm(nullptr));
}

TEST_F(BoringListFormTest, FourSamplesAreAddedAndReadOnOkWithTheirFileTimes) {
  TZrMessageRecorder messages;
  QStringList paths;
  for (const QString& name : TakeoffFixtureFiles()) paths.append(TakeoffFixturePath(name));
  AnswerFileDialogs({paths});
  TBedAccumulateSettingData data;
  EXPECT_TRUE(Run(
      data,
      [&](TBoringListForm& form) {
        EXPECT_EQ(form.windowTitle(), u"ボーリング管理"_s);
        EXPECT_EQ(Column(form, 1), (QStringList{u"No.1"_s, u"Br.5"_s, u"Br5"_s, u"BH-1"_s}));
        EXPECT_EQ(Column(form, 2), paths);
        // Column 3 shows the stamp kept with the row and column 4 that of the file on disk. For
        // files just added the two are equal.
        EXPECT_EQ(Column(form, 3), Column(form, 4));
        EXPECT_EQ(form.BoringSheet->Cells(3, 1), TBoringListForm::FormatStamp(TBoringListForm::FileStamp(paths[0])));
        // No row has a record in the document yet, so each holds -1 until OK reads the files.
        EXPECT_EQ(form.RowDataIndexes, (std::vector<int>{-1, -1, -1, -1}));
      },
      true));
  ASSERT_EQ(data.datas.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(data.datas[i].org_file, paths[i]);
    EXPECT_EQ(data.datas[i].date_time_stump, TBoringListForm::FileStamp(paths[i]));
  }
  EXPECT_EQ(data.datas[3].boring, u"BH-1"_s);
  EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(BoringListFormTest, ProjectFileAddsItsExistingBoringsUnderTheProjectsNames) {
  TZrMessageRecorder messages(ZrMsgOk);
  TBedManagerData project = ZrTenSampleProject(2, 400, FHome.Root());
  ASSERT_EQ(project.Borings.size(), 10u);
  QStringList names;
  for (TBedManagerBoring& boring : project.Borings) {
    // The prefix occurs in the project alone, so names that carry it in the list cannot have come
    // from the log files themselves.
    boring.name = u"P-"_s + boring.name;
    names.append(boring.name);
  }
  // An eleventh boring whose file does not exist. It has to be left out without affecting the ten
  // others.
  TBedManagerBoring missing = project.Borings.front();
  missing.name = u"消えた孔"_s;
  missing.file_name = FHome.Root() + u"/gone/missing.xml"_s;
  project.Borings.push_back(missing);
  const QString bmf = FHome.Root() + u"/ten.bmf"_s;
  ASSERT_TRUE(WriteBmdFile(bmf, project, nullptr));
  AnswerFileDialogs({{bmf}});
  TBedAccumulateSettingData data;
  Run(
      data,
      [&](TBoringListForm& form) {
        EXPECT_EQ(Column(form, 1), names);
        EXPECT_EQ(form.RowDataIndexes.size(), 10u);
        // Row 10 belongs to Borings[9], since row 0 is the header.
        EXPECT_EQ(form.BoringSheet->Cells(2, 10), project.Borings[9].file_name);
      },
      false);
  EXPECT_TRUE(data.datas.empty());
}

// The list marks a boring whose holes end above its layers' bottom with the metres below the
// last diameter record; the mark moves with its row; the stamp columns show their seconds.
TEST_F(BoringListFormTest, BoringDrilledBelowItsLastDiameterIsMarked) {
  TBedAccumulateSettingData data = MakeTakeoffFixture();
  {
    // Takes whatever the loader reports, and ends with the block, so that the recorder below sees
    // the messages of the list alone.
    TZrMessageRecorder quiet(ZrMsgOk);
    TAccumulateData deep;
    ASSERT_TRUE(LoadAccumulateDataFromFile(TakeoffFixturePath(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s),
                                           deep, data));
    // The stamp counts days: the half is 12:00 and 59 / 86400 adds 59 seconds, which the list must
    // show as 12:00:59.
    deep.date_time_stump = 45000.5 + 59.0 / 86400;
    data.datas.push_back(deep);
  }
  TZrMessageRecorder messages(ZrMsgOk);
  Run(
      data,
      [&](TBoringListForm& form) {
        const TAdvStringGrid& sheet = *form.BoringSheet;
        EXPECT_EQ(sheet.ColCount(), 7);
        EXPECT_EQ(sheet.Cells(6, 0), u"孔径記録より下"_s);
        EXPECT_EQ(Column(form, 1), (QStringList{u"No.1"_s, u"Br.5"_s, u"Br5"_s, u"BH-1"_s, u"21-B-89"_s}));
        EXPECT_EQ(Column(form, 6), (QStringList{QString(), QString(), QString(), QString(), u"50.00m"_s}));
        QString hint;
        // The hint handler is called directly with column 6 and row 5, the marked boring. The text
        // is cleared before the second call, so an empty result means that row 1 has no hint of
        // its own.
        sheet.OnGridHint(nullptr, 6, 5, hint);
        EXPECT_EQ(hint, u"孔径記録より下 50.00m（数量に含まず）"_s);
        hint.clear();
        sheet.OnGridHint(nullptr, 6, 1, hint);
        EXPECT_TRUE(hint.isEmpty());
        EXPECT_EQ(sheet.Cells(3, 5), u"2023/03/15 12:00:59"_s);
        for (int col : {3, 4}) {
          // The columns must be wider than a full stamp with some room to spare, or its seconds
          // would be cut off.
          const int text = sheet.fontMetrics().horizontalAdvance(u"2023/03/15 12:00:59"_s);
          EXPECT_GT(sheet.columnWidth(col), text + 6) << col;
        }
        // The marked boring moves from row 5 to row 4, and its mark must go with it and leave row
        // 5 blank.
        form.BoringSheet->SetRow(5);
        form.UpButton->click();
        EXPECT_EQ(Column(form, 6), (QStringList{QString(), QString(), QString(), u"50.00m"_s, QString()}));
      },
      false);
  EXPECT_TRUE(messages.Texts().isEmpty());
}

// A file just added shows its mark at once, and 設定 gives the record it was shown from.
TEST_F(BoringListFormTest, BoringJustAddedShowsItsMarkAtOnce) {
  TBedAccumulateSettingData data = MakeTakeoffFixture();
  const QString deep = Copy(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s, u"deep.xml"_s);
  const QString flat = Copy(TakeoffFixtureFiles()[2], u"flat.xml"_s);
  // The inner braces hold two paths, so this is one dialog with two files chosen and not two
  // dialogs.
  AnswerFileDialogs({{deep, flat}});
  TZrMessageRecorder messages(ZrMsgOk);
  Run(
      data,
      [&](TBoringListForm& form) {
        form.AddButton->click();
        // The fixture's records fill the first four rows; mid(4) leaves the two just added.
        EXPECT_EQ(Column(form, 1).mid(4), (QStringList{u"21-B-89"_s, u"Br5"_s}));
        EXPECT_EQ(Column(form, 6).mid(4), (QStringList{u"50.00m"_s, QString()}));
      },
      true);
  ASSERT_EQ(data.datas.size(), 6u);
  EXPECT_EQ(data.datas[4].org_file, deep);
  // The record that OK stored gives the same length that the list showed as 50.00m before it was
  // closed.
  EXPECT_EQ(AccumulateUncountedLength(data.datas[4]).GetText(), u"50.00"_s);
  EXPECT_EQ(data.datas[4].date_time_stump, TBoringListForm::FileStamp(deep));
  EXPECT_EQ(data.datas[5].boring, u"Br5"_s);
  EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(BoringListFormTest, RowCommandsFollowTheEdgeCases) {
  TZrMessageRecorder messages(ZrMsgYes);
  const QString first = Copy(TakeoffFixtureFiles()[0], u"first.xml"_s);
  const QString second = Copy(TakeoffFixtureFiles()[1], u"second.xml"_s);
  const QString added = TakeoffFixturePath(TakeoffFixtureFiles()[3]);
  // Each block below works on a copy of these two records. The address is text that was never read
  // from a log: where it survives, the record was kept, and where it is gone, the file was read
  // again.
  TBedAccumulateSettingData base;
  for (const QString& path : {first, second}) {
    TAccumulateData record;
    record.boring = QFileInfo(path).baseName();
    record.org_file = path;
    record.address = u"手で直した"_s;
    record.date_time_stump = 45000.5;
    base.datas.push_back(record);
  }
  // Removed after the records were built, so the second row has a record but no file behind it.
  QFile::remove(second);

  {
    SCOPED_TRACE("filled from the records, up on the first and down on the last change nothing");
    TBedAccumulateSettingData data = base;
    Run(
        data,
        [&](TBoringListForm& form) {
          EXPECT_EQ(Column(form, 1), (QStringList{u"first"_s, u"second"_s}));
          EXPECT_EQ(Column(form, 3), (QStringList{u"2023/03/15 12:00:00"_s, u"2023/03/15 12:00:00"_s}));
          EXPECT_EQ(Column(form, 4)[1], u"ファイルなし"_s);
          EXPECT_EQ(Column(form, 5), (QStringList{u"しない"_s, u"しない"_s}));
          // The list opens with the first row's read-again cell current, the one column that is
          // checked here as editable.
          EXPECT_EQ(form.BoringSheet->Col(), 5);
          EXPECT_EQ(form.BoringSheet->Row(), 1);
          // This handler takes the row first and the column second, the reverse of Cells.
          EXPECT_FALSE(form.BoringSheetCanEditCell(1, 4));
          EXPECT_TRUE(form.BoringSheetCanEditCell(1, 5));
          form.UpButton->click();
          form.BoringSheet->SetRow(2);
          form.DownButton->click();
          EXPECT_EQ(Column(form, 1), (QStringList{u"first"_s, u"second"_s}));
          EXPECT_EQ(form.RowDataIndexes, (std::vector<int>{0, 1}));
        },
        false);
  }
  {
    SCOPED_TRACE("an added row moved to the top keeps -1 and is read there");
    TBedAccumulateSettingData data = base;
    AnswerFileDialogs({{added}});
    EXPECT_TRUE(Run(
        data,
        [&](TBoringListForm& form) {
          form.AddButton->click();
          // The added file stands in row 3, below the two records. Two moves take it to row 1, the
          // selection goes with it, and the indexes turn from 0, 1, -1 into -1, 0, 1.
          form.BoringSheet->SetRow(3);
          form.UpButton->click();
          form.UpButton->click();
          EXPECT_EQ(form.BoringSheet->Row(), 1);
          EXPECT_EQ(form.RowDataIndexes, (std::vector<int>{-1, 0, 1}));
          EXPECT_EQ(form.BoringSheet->Cells(1, 1), u"BH-1"_s);
        },
        true));
    ASSERT_EQ(data.datas.size(), 3u);
    EXPECT_EQ(data.datas[0].boring, u"BH-1"_s);
    // The old first record now comes second with its address intact: moving a row changes the
    // order and does not cause a new read.
    EXPECT_EQ(data.datas[1].address, u"手で直した"_s);
  }
  {
    SCOPED_TRACE("two marked rows ask once; No keeps both records");
    TBedAccumulateSettingData data = base;
    // The recorder is shared by all blocks, so the answer is set back to Yes at the end of this
    // one, and the texts are cleared where a block checks them.
    messages.SetAnswer(ZrMsgNo);
    messages.Clear();
    Run(
        data,
        [&](TBoringListForm& form) {
          form.BoringSheet->SetCells(5, 1, u"する"_s);
          form.BoringSheet->SetCells(5, 2, u"する"_s);
        },
        true);
    EXPECT_EQ(messages.Texts(), QStringList{u"読み込み直しても良いですか?\n前のデータはリセットされます"_s});
    ASSERT_EQ(data.datas.size(), 2u);
    EXPECT_EQ(data.datas[0].address, u"手で直した"_s);
    EXPECT_EQ(data.datas[1].address, u"手で直した"_s);
    messages.SetAnswer(ZrMsgYes);
  }
  {
    SCOPED_TRACE("a linked file marks the row, the same path again changes nothing, a .bmf cannot be read again");
    TBedAccumulateSettingData data = base;
    const QString bmf = FHome.Root() + u"/p.bmf"_s;
    ASSERT_TRUE(WriteBmdFile(bmf, TBedManagerData(), nullptr));
    // One answer for each of the three link commands below: another log for row 2, then for row 1
    // the path it already has, then a project file.
    AnswerFileDialogs({{added}, {first}, {bmf}});
    messages.Clear();
    Run(
        data,
        [&](TBoringListForm& form) {
          form.BoringSheet->SetRow(2);
          form.pSelectLinkFile->trigger();
          EXPECT_EQ(form.BoringSheet->Cells(2, 2), added);
          EXPECT_EQ(form.BoringSheet->Cells(5, 2), u"する"_s);
          // Linking changes the path and marks the row, but the name stays the old one until OK
          // reads the new file and the record becomes BH-1.
          EXPECT_EQ(form.BoringSheet->Cells(1, 2), u"second"_s);
          form.BoringSheet->SetRow(1);
          form.pSelectLinkFile->trigger();
          EXPECT_EQ(form.BoringSheet->Cells(5, 1), u"しない"_s);
          form.pSelectLinkFile->trigger();
          EXPECT_EQ(form.BoringSheet->Cells(5, 1), u"する"_s);
          EXPECT_EQ(form.BoringSheet->Cells(2, 1), bmf);
        },
        true);
    ASSERT_EQ(FRequests.size(), 3u);
    EXPECT_FALSE(FRequests[0].MultiSelect);
    EXPECT_EQ(FRequests[0].FileName, QString());  // the row's file is gone
    EXPECT_EQ(FRequests[1].FileName, first);
    // The reader's own message about the project file comes between the two.
    ASSERT_GE(messages.Count(), 2);
    EXPECT_EQ(messages.Texts().first(), u"読み込み直しても良いですか?\n前のデータはリセットされます"_s);
    EXPECT_EQ(messages.Texts().last(), bmf + u"は読み込みし直せませんでした"_s);
    ASSERT_EQ(data.datas.size(), 2u);
    // The project file could not be read as a log, so row 1 keeps its whole old record, including
    // its old path. The failure does not hold up row 2, which is replaced.
    EXPECT_EQ(data.datas[0].address, u"手で直した"_s);
    EXPECT_EQ(data.datas[0].org_file, first);
    EXPECT_EQ(data.datas[1].boring, u"BH-1"_s);
    EXPECT_EQ(data.datas[1].date_time_stump, TBoringListForm::FileStamp(added));
  }
  {
    SCOPED_TRACE("removing the only row leaves one empty row and OK empties the document");
    TBedAccumulateSettingData data = base;
    data.datas.resize(1);
    messages.Clear();
    EXPECT_TRUE(Run(
        data,
        [&](TBoringListForm& form) {
          form.RemoveButton->click();
          // The header and one blank row remain although RowDataIndexes is empty, so the number of
          // rows in the sheet does not tell how many borings there are.
          EXPECT_EQ(form.BoringSheet->RowCount(), 2);
          EXPECT_EQ(form.BoringSheet->Cells(1, 1), QString());
          EXPECT_TRUE(form.RowDataIndexes.empty());
        },
        true));
    EXPECT_EQ(messages.Texts(), QStringList{u"選択した孔をリストから削除しても良いですか?"_s});
    // An empty list is a valid result for OK: the function returns true and the document loses its
    // last record.
    EXPECT_TRUE(data.datas.empty());
  }
}

TEST_F(BoringListFormTest, NewFileThatCannotBeReadIsDroppedWithItsMessage) {
  TZrMessageRecorder messages;
  const QString path = Copy(TakeoffFixtureFiles()[2], u"later.xml"_s);
  AnswerFileDialogs({{path}});
  TBedAccumulateSettingData data;
  Run(
      data,
      [&](TBoringListForm& form) {
        EXPECT_EQ(form.BoringSheet->Cells(1, 1), u"Br5"_s);
        // The file was readable when it was added, which is why its row has a name. It is spoilt
        // while the list is open, so the failure comes with the reading on OK.
        ASSERT_TRUE(ZrWriteFileBytes(path, "<broken"));
      },
      true);
  EXPECT_TRUE(data.datas.empty());
  ASSERT_FALSE(messages.Texts().isEmpty());
  // Just the last message is compared, which leaves room for others before it.
  EXPECT_EQ(messages.Texts().last(), path + u"の読み込みに失敗しました"_s);
}

TEST_F(BoringListFormTest, WindowIsShownOnTheScreen) {
  TBedAccumulateSettingData data = MakeTakeoffFixture();
  // One day is taken off each file's stamp, so the record and the file on disk show different
  // times in the list.
  for (TAccumulateData& record : data.datas) record.date_time_stump = TBoringListForm::FileStamp(record.org_file) - 1;
  // Set after the loop, which needs the real path to read the stamp. This row then has a file that
  // cannot be found.
  data.datas[1].org_file = FHome.Root() + u"/moved/Br.5.xml"_s;
  {
    // A boring with drilling below its last diameter record, which the list marks.
    TZrMessageRecorder quiet(ZrMsgOk);
    TAccumulateData deep;
    ASSERT_TRUE(LoadAccumulateDataFromFile(TakeoffFixturePath(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s),
                                           deep, data));
    deep.date_time_stump = TBoringListForm::FileStamp(deep.org_file);
    data.datas.push_back(deep);
  }
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Skips the rest when no folder is given. Up to here the test has loaded the records but not
  // opened the list.
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  Run(
      data,
      [&dir](TBoringListForm& form) {
        form.move(10, 10);
        // Marks one row to be read again so that this state is in the picture too. The list is
        // then cancelled, so nothing is read.
        form.BoringSheet->SetCells(5, 3, u"する"_s);
        QApplication::processEvents();
        form.grab().save(QDir(dir).filePath(u"takeoff-boring-list.png"_s));
        // The events are processed while waiting, so the window stays drawn. An unset variable
        // counts as 0 and does not wait.
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
      },
      false);
}

}  // namespace
