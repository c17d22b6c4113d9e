// The file of a print job is read back before it takes its name: a file cut short anywhere, or
// missing its end, is refused, and a refused job leaves the target and the folders as they were.

#include "ZrPdfPrintFile.h"
#include "ZrPdfTextMap.h"
#include "ZrRefusedPrint.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace {

// A small PDF file as Qt's writer makes it.
QByteArray SmallPdf(const QString& folder) {
  const QString path = QDir(folder).filePath(u"small.pdf"_s);
  {
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), u"page"_s);
    painter.drawLine(0, 0, 2000, 2000);
  }
  return ZrReadFileBytes(path);
}

struct TCutCase {
  const char* Name;
  // The bytes kept of the whole file (negative: counted from its end).
  qsizetype Keep;
};
// A case by its name in test names and failures (not as the bytes of the struct).
void PrintTo(const TCutCase& c, std::ostream* os) { *os << c.Name; }

class PrintedPdf : public ::testing::TestWithParam<TCutCase> {};

TEST_P(PrintedPdf, AFileCutShortIsRefused) {
  QTemporaryDir dir;
  const QByteArray whole = SmallPdf(dir.path());
  ASSERT_GT(whole.size(), 1000);
  const qsizetype keep = GetParam().Keep >= 0 ? GetParam().Keep : whole.size() + GetParam().Keep;
  const QString cut = QDir(dir.path()).filePath(u"cut.pdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(cut, whole.left(keep)));
  QByteArray bytes("untouched");
  EXPECT_FALSE(ZrReadPrintedPdf(cut, {}, bytes));
  EXPECT_EQ(bytes, "untouched");
  EXPECT_EQ(ZrReadFileBytes(cut), whole.left(keep));
}

INSTANTIATE_TEST_SUITE_P(Cuts, PrintedPdf,
                         ::testing::Values(TCutCase{"Empty", 0}, TCutCase{"FirstBlock", 512}, TCutCase{"Half", -600},
                                           TCutCase{"WithoutItsEndMarker", -6}, TCutCase{"WithoutTheTrailer", -40}),
                         [](const ::testing::TestParamInfo<TCutCase>& info) { return std::string(info.param.Name); });

// A whole file is read back as it is (nothing of the small file needs a repair).
TEST(PrintedPdfWhole, AWholeFileIsReadBackAsItIs) {
  QTemporaryDir dir;
  const QByteArray whole = SmallPdf(dir.path());
  QByteArray bytes;
  ASSERT_TRUE(ZrReadPrintedPdf(QDir(dir.path()).filePath(u"small.pdf"_s), {}, bytes));
  EXPECT_EQ(bytes, whole);
}

// A job whose printed file is cut (the system's temporary folder ran out of room) keeps the old
// target and leaves no temporary file; the message names the target.
TEST(PdfPrintFile, ACutPrintedFileKeepsTheOldTargetAndLeavesNothing) {
  QTemporaryDir dir;
  const QByteArray whole = SmallPdf(dir.path());
  const QString target = QDir(dir.path()).filePath(u"old.pdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(target, "old"));
  TZrOwnTempFolder temp;
  TZrPdfPrintFile file;
  ASSERT_TRUE(file.Begin(target));
  ASSERT_TRUE(ZrWriteFileBytes(file.PrintName(), whole.left(whole.size() / 2)));
  EXPECT_FALSE(file.Finish());
  EXPECT_EQ(ZrReadFileBytes(target), "old");
  EXPECT_TRUE(temp.Left().isEmpty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"old.pdf"_s, u"small.pdf"_s}));
  EXPECT_EQ(file.FailureText(), target + u"の保存に失敗しました\n印刷したPDFファイルが完全ではありません: "_s + target);
  // A whole one then takes the name.
  ASSERT_TRUE(file.Begin(target));
  ASSERT_TRUE(ZrWriteFileBytes(file.PrintName(), whole));
  EXPECT_TRUE(file.Finish());
  EXPECT_EQ(ZrReadFileBytes(target), whole);
  EXPECT_TRUE(file.Error().isEmpty());
  EXPECT_TRUE(temp.Left().isEmpty());
}

// A folder that is gone refuses the job before anything is printed, naming the file.
TEST(PdfPrintFile, AMissingFolderRefusesTheStartNamingTheFile) {
  QTemporaryDir dir;
  const QString target = QDir(dir.path()).filePath(u"gone/a.pdf"_s);
  TZrOwnTempFolder temp;
  TZrPdfPrintFile file;
  EXPECT_FALSE(file.Begin(target));
  EXPECT_FALSE(file.Active());
  EXPECT_EQ(file.FailureText(),
            u"印刷を開始できませんでした\n一時ファイルを作成できません: "_s + ZrSystemErrorText(ENOENT) + u": "_s + target);
  EXPECT_TRUE(temp.Left().isEmpty());
}

}  // namespace
