// A print of several jobs into PDF files of one folder: the names by title, numbered where they
// collide; files already there replaced, kept beside numbered new ones, or the run cancelled;
// a job that fails leaves no file of its own; and a folder that refuses the files keeps its old
// ones. Jobs print a page through the printer back end onto the file the printer layer was
// given, and show their own failure as the programs do.

#include "Logviewerprinter.h"
#include "ZrDrawPrinter.h"
#include "ZrMessage.h"
#include "ZrPdfJobsAnswer.h"
#include "ZrRefusedPrint.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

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

// A page with its text and a picture of noise (so that its file is some tens of kB, as a log's
// is) begun on the printer back end; null, with the failure shown, when the job did not start.
std::unique_ptr<TZrDrawPrinter> BeginPage(const QString& text) {
  ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
  auto printer = std::make_unique<TZrDrawPrinter>();
  if (!printer->BeginPrint()) {
    ShowPlatformMessage(printer->PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return nullptr;
  }
  printer->BeginDraw();
  printer->SetFontHeight(500);
  printer->DrawString(2000, 2000, 0, text);
  QImage noise(120, 120, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate() | 0xFF000000u);
  printer->Painter()->drawImage(QRect(200, 400, 600, 600), noise);
  printer->EndDraw();
  return printer;
}

// The whole job: its page printed, its file saved whole or its failure shown.
bool PrintPage(const QString& text) {
  const std::unique_ptr<TZrDrawPrinter> printer = BeginPage(text);
  if (!printer) return false;
  if (printer->EndPrint()) return true;
  ShowPlatformMessage(printer->PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  return false;
}

struct TExistingCase {
  const char* Name;
  int Answer;  // to the question about the file already there
  QStringList Files;
  bool Replaced;  // B.pdf then holds the job's page, else its old bytes
  int Written;
};
// A case by its name in test names and failures (not as the bytes of the struct).
void PrintTo(const TExistingCase& c, std::ostream* os) { *os << c.Name; }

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
    return PrintPage(u"job "_s + QString::number(job));
  });
  EXPECT_EQ(written, c.Written);
  EXPECT_EQ(answer.FolderQuestions, 1);
  EXPECT_EQ(answer.Files(), c.Files);
  const QString b = QDir(dir.path()).filePath(u"B.pdf"_s);
  if (c.Replaced) {
    EXPECT_TRUE(ZrPdfReadsWhole(b));
  } else {
    EXPECT_EQ(ReadAll(b), "old");
  }
  for (const QString& name : answer.Files()) {
    if (name == u"B.pdf"_s) continue;
    EXPECT_TRUE(ZrPdfReadsWhole(QDir(dir.path()).filePath(name))) << name.toStdString();
  }
  ASSERT_GE(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts().front().contains(u"同じ名前のファイルが1個あります"_s));
  EXPECT_EQ(messages.Count(), c.Answer == ZrMsgCancel ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PdfJobsFolder,
    ::testing::Values(
        TExistingCase{"Replaced", ZrMsgYes, {u"A.pdf"_s, u"B (2).pdf"_s, u"B.pdf"_s}, true, 3},
        TExistingCase{"Kept", ZrMsgNo, {u"A.pdf"_s, u"B (2).pdf"_s, u"B (3).pdf"_s, u"B.pdf"_s}, false, 3},
        TExistingCase{"Cancelled", ZrMsgCancel, {u"B.pdf"_s}, false, -1}),
    [](const ::testing::TestParamInfo<TExistingCase>& info) { return info.param.Name; });

// The second of three jobs fails after printing part of its page: nothing of it is left (in the
// folder or the system's temporary folder), the first file stays whole, the third job is not
// run, and the message says the run stopped.
TEST(PdfJobs, AFailedJobLeavesNoFileAndEndsTheRun) {
  QTemporaryDir dir;
  TZrOwnTempFolder temp;
  TZrMessageRecorder messages(ZrMsgOk);
  TPdfJobsAnswer answer(dir.path());
  int runs = 0;
  const int written = PrintJobsToPdfFiles({u"A"_s, u"B"_s, u"C"_s}, [&](int job) {
    ++runs;
    if (job != 1) return PrintPage(u"whole"_s);
    return BeginPage(u"half"_s) == nullptr;  // dropped before its end
  });
  EXPECT_EQ(written, 1);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(answer.Files(), QStringList{u"A.pdf"_s});
  EXPECT_TRUE(ZrPdfReadsWhole(QDir(dir.path()).filePath(u"A.pdf"_s)));
  EXPECT_TRUE(temp.Left().isEmpty());
  EXPECT_EQ(messages.Texts(), QStringList{u"印刷を途中で終了しました。\n1個のPDFファイルを"_s + dir.path() +
                                           u"に保存しました"_s});
}

// A job with nothing to print writes no file and is not counted, and the run goes on.
TEST(PdfJobs, AJobWithNothingToPrintIsNotCountedAndTheRunGoesOn) {
  QTemporaryDir dir;
  TZrMessageRecorder messages(ZrMsgOk);
  TPdfJobsAnswer answer(dir.path());
  const int written =
      PrintJobsToPdfFiles({u"A"_s, u"B"_s, u"C"_s}, [&](int job) { return job == 1 || PrintPage(u"page"_s); });
  EXPECT_EQ(written, 2);
  EXPECT_EQ(answer.Files(), (QStringList{u"A.pdf"_s, u"C.pdf"_s}));
  EXPECT_EQ(messages.Texts(), QStringList{u"2個のPDFファイルを"_s + dir.path() + u"に保存しました"_s});
}

// The size of the file a job's page makes in a plain folder.
qint64 PageFileSize() {
  QTemporaryDir dir;
  ZrPrinter()->setOutputFileName(QDir(dir.path()).filePath(u"probe.pdf"_s));
  if (!PrintPage(u"job 0"_s)) return 0;
  return QFileInfo(QDir(dir.path()).filePath(u"probe.pdf"_s)).size();
}

class PdfJobsRefused : public ::testing::TestWithParam<TZrPrintPlace> {};

// Three jobs into a folder that refuses them, holding old files of their names: the old files
// stay byte for byte unless replaced by a whole new one, nothing else is left, the failing job
// names its file and the reason, and the closing count counts the files written whole.
TEST_P(PdfJobsRefused, OldFilesStayAndTheCountCountsWholeFiles) {
  QTemporaryDir dir;
  const QString folder = QDir(dir.path()).filePath(u"mounted"_s);
  const qint64 size = PageFileSize();
  const QStringList names{u"a.pdf"_s, u"b.pdf"_s, u"c.pdf"_s};
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, names, size, true, [&] {
    TZrMessageRecorder messages(ZrMsgYes);
    TPdfJobsAnswer answer(folder);
    PrintJobsToPdfFiles({u"a"_s, u"b"_s, u"c"_s}, [&](int job) { return PrintPage(u"job "_s + QString::number(job)); });
    return messages.Texts().mid(1);  // after the question about the files there
  });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, PdfJobsRefused, ::testing::ValuesIn(kZrManyJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "RoomForOne" : "ReadOnly");
                         });

class PdfJobRefused : public ::testing::TestWithParam<TZrPrintPlace> {};

// One job onto an old file in a folder that refuses it: the old file stays, one message names it
// and the reason.
TEST_P(PdfJobRefused, TheOldFileStaysAndTheMessageNamesItAndTheReason) {
  QTemporaryDir dir;
  const QString folder = QDir(dir.path()).filePath(u"mounted"_s);
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, {u"old.pdf"_s}, 0, false, [&] {
    TZrMessageRecorder messages(ZrMsgOk);
    ZrPrinter()->setOutputFileName(folder + u"/old.pdf"_s);
    EXPECT_FALSE(PrintPage(u"page"_s));
    return messages.Texts();
  });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, PdfJobRefused, ::testing::ValuesIn(kZrOneJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "FewKbLeft" : "ReadOnly");
                         });

class PdfJobTempRefused : public ::testing::TestWithParam<TZrPrintPlace> {};

// One job onto an old file in a folder with room while the system's temporary folder, where
// the job is printed first, is full or read-only: the old file stays, and the message names
// the target in its first line and the temporary folder with its reason below.
TEST_P(PdfJobTempRefused, TheReasonNamesTheTemporaryFolderAndTheOldFileStays) {
  QTemporaryDir dir;
  const QString target = QDir(dir.path()).filePath(u"a.pdf"_s);
  const bool mounted = ZrExpectRefusedTempFolder(GetParam(), QDir(dir.path()).filePath(u"tmp"_s), target, [&] {
    TZrMessageRecorder messages(ZrMsgOk);
    ZrPrinter()->setOutputFileName(target);
    EXPECT_FALSE(PrintPage(u"page"_s));
    return messages.Texts();
  });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, PdfJobTempRefused, ::testing::ValuesIn(kZrTempFolderPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullTemporaryFolder" : "ReadOnlyTemporaryFolder");
                         });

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
  const int written = PrintJobsToPdfFiles({u"/logs/A.xml"_s}, [&](int) { return PrintPage(u"whole"_s); });
  SetFileDialogHook(previous);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(answer.FolderQuestions, 0);
  EXPECT_EQ(asked, QStringList{u"/logs/A.pdf"_s});
  EXPECT_EQ(answer.Files(), QStringList{u"chosen.pdf"_s});
  EXPECT_TRUE(messages.Texts().isEmpty());
}

}  // namespace
