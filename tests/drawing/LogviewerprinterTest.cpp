// A print of several jobs into PDF files of one folder: the names by title, numbered where they
// collide; files already there replaced, kept beside numbered new ones, or the run cancelled;
// and a job that fails leaves no file of its own. Jobs write their bytes themselves into the
// file the printer layer was given, so every outcome is the helper's own.

#include "Logviewerprinter.h"
#include "ZrMessage.h"
#include "ZrPdfJobsAnswer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

struct TExistingCase {
  const char* Name;
  int Answer;  // to the question about the file already there
  QStringList Files;
  QByteArray Old;  // what B.pdf then holds
  int Written;
};

class PdfJobsFolder : public ::testing::TestWithParam<TExistingCase> {};

// Jobs "A", "B", "dir/B" into a folder already holding B.pdf.
TEST_P(PdfJobsFolder, FilesAlreadyThereAreAskedAboutOnce) {
  const TExistingCase& c = GetParam();
  QTemporaryDir dir;
  WriteAll(QDir(dir.path()).filePath(u"B.pdf"_s), "old");
  TZrMessageRecorder messages(ZrMsgOk);
  messages.QueueAnswers({c.Answer});
  TPdfJobsAnswer answer(dir.path());
  const int written = PrintJobsToPdfFiles({u"A"_s, u"B"_s, u"/elsewhere/B.xml"_s}, [&](int job) {
    WriteAll(answer.Paths.last(), "job " + QByteArray::number(job));
    return true;
  });
  EXPECT_EQ(written, c.Written);
  EXPECT_EQ(answer.FolderQuestions, 1);
  EXPECT_EQ(answer.Files(), c.Files);
  EXPECT_EQ(ReadAll(QDir(dir.path()).filePath(u"B.pdf"_s)), c.Old);
  ASSERT_GE(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts().front().contains(u"同じ名前のファイルが1個あります"_s));
  EXPECT_EQ(messages.Count(), c.Answer == ZrMsgCancel ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PdfJobsFolder,
    ::testing::Values(
        TExistingCase{"Replaced", ZrMsgYes, {u"A.pdf"_s, u"B (2).pdf"_s, u"B.pdf"_s}, "job 1", 3},
        TExistingCase{"Kept", ZrMsgNo, {u"A.pdf"_s, u"B (2).pdf"_s, u"B (3).pdf"_s, u"B.pdf"_s}, "old", 3},
        TExistingCase{"Cancelled", ZrMsgCancel, {u"B.pdf"_s}, "old", -1}),
    [](const ::testing::TestParamInfo<TExistingCase>& info) { return info.param.Name; });

// The second of three jobs fails after writing part of its file: that part is removed, the first
// file stays whole, the third job is not run, and the message says the run stopped.
TEST(PdfJobs, AFailedJobLeavesNoFileAndEndsTheRun) {
  QTemporaryDir dir;
  TZrMessageRecorder messages(ZrMsgOk);
  TPdfJobsAnswer answer(dir.path());
  int runs = 0;
  const int written = PrintJobsToPdfFiles({u"A"_s, u"B"_s, u"C"_s}, [&](int job) {
    ++runs;
    WriteAll(answer.Paths.last(), job == 1 ? "half" : "whole");
    return job != 1;
  });
  EXPECT_EQ(written, 1);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(answer.Files(), QStringList{u"A.pdf"_s});
  EXPECT_EQ(ReadAll(QDir(dir.path()).filePath(u"A.pdf"_s)), "whole");
  EXPECT_EQ(messages.Texts(), QStringList{u"印刷を途中で終了しました。\n1個のPDFファイルを"_s + dir.path() +
                                           u"に保存しました"_s});
}

// One job keeps its one file question; a cancelled folder runs nothing.
TEST(PdfJobs, OneJobAsksItsFileAndACancelledFolderRunsNothing) {
  QTemporaryDir dir;
  TZrMessageRecorder messages(ZrMsgOk);
  {
    TPdfJobsAnswer answer{QString()};
    int runs = 0;
    EXPECT_EQ(PrintJobsToPdfFiles({u"A"_s, u"B"_s}, [&](int) { return ++runs > 0; }), -1);
    EXPECT_EQ(answer.FolderQuestions, 1);
    EXPECT_EQ(runs, 0);
  }
  TPdfJobsAnswer answer(dir.path());
  QStringList asked;
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& name) {
    asked << request.FileName;
    name = QDir(dir.path()).filePath(u"chosen.pdf"_s);
    return true;
  });
  const int written = PrintJobsToPdfFiles({u"/logs/A.xml"_s}, [&](int) {
    WriteAll(answer.Paths.last(), "whole");
    return true;
  });
  SetFileDialogHook(previous);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(answer.FolderQuestions, 0);
  EXPECT_EQ(asked, QStringList{u"/logs/A.pdf"_s});
  EXPECT_EQ(answer.Files(), QStringList{u"chosen.pdf"_s});
  EXPECT_TRUE(messages.Texts().isEmpty());
}

}  // namespace
