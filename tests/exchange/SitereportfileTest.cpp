/*
 * Runs the reading of site reports against small fake libraries and checks, through the log they
 * write, which exports were called and in what order. Each fixture test gets a temporary program
 * folder; a library is copied there under the name the loader looks for, a report is written
 * beside it, and the text the library hands back must end up as borehole data. The handle tests
 * take the steps one by one: load, import, flush, unload. The last test needs no library and
 * covers part XML alone.
 */
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "Sitereportfile.h"
#include "ZrKnownFolders.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A program folder holding one of the fake libraries as libReportbridge.so, and a report.
class SiteReport : public ::testing::Test {
 protected:
  // The fake library reads the variable at each call, so it must be set before the first
  // conversion.
  void SetUp() override {
    ZrSetProgramFolder(FDir.path());
    qputenv("ZR_FAKE_REPORTBRIDGE_LOG", LogPath().toUtf8());
  }
  void TearDown() override {
    ZrSetProgramFolder(QString());
    qunsetenv("ZR_FAKE_REPORTBRIDGE_LOG");
  }
  // QFile::copy does not overwrite, so a test that swaps libraries must remove the first one
  // before calling this again.
  void InstallLibrary(const char* built) {
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(built), FDir.filePath(u"libReportbridge.so"_s)));
  }
  // The path is the same at every call, so a second report replaces the first.
  QString Report(const QString& content) {
    const QString path = FDir.filePath(u"日報.srd"_s);
    QFile::remove(path);
    EXPECT_TRUE(ZrWriteFileBytes(path, content.toUtf8()));
    return path;
  }
  QString LogPath() const { return FDir.filePath(u"calls.log"_s); }
  QStringList Calls() const { return QString::fromUtf8(ZrReadFileBytes(LogPath())).split(u'\n', Qt::SkipEmptyParts); }

  QTemporaryDir FDir;
};

// Builds the report's content with the program's own writer, so a successful read is a round trip.
QString BoringText(const QString& name) {
  TBoringLogData data;
  data.Info.BoringName = name;
  QString text;
  EXPECT_TRUE(WriteBedText(text, data, TBoringVersion(400)));
  return text;
}

}  // namespace

// The text belongs to the library and flush clears it, so the flush may come only after the
// conversion and once the text is no longer needed.
TEST_F(SiteReport, ConvertedTextIsReadAndReleased) {
  InstallLibrary(ZR_FAKE_REPORTBRIDGE);
  const QString report = Report(BoringText(u"B-1 日報"_s));
  TBoringLogData data;
  ASSERT_TRUE(ReadSiteReportFile(report, data));
  EXPECT_EQ(data.Info.BoringName, u"B-1 日報"_s);
  EXPECT_EQ(Calls(), QStringList({u"convert "_s + report, u"flush"_s}));
}

TEST_F(SiteReport, FailedConversionIsReleasedAndFalse) {
  InstallLibrary(ZR_FAKE_REPORTBRIDGE);
  TBoringLogData data;
  EXPECT_FALSE(ReadSiteReportFile(Report(u"fail"_s), data));
  // value(1) gives an empty string when the log is too short, so a missing flush fails the
  // comparison without an index error.
  EXPECT_EQ(Calls().value(1), u"flush"_s);  // released after a failure too
  // A text that is no borehole document fails in the reading.
  EXPECT_FALSE(ReadSiteReportFile(Report(u"<other/>"_s), data));
}

TEST_F(SiteReport, MissingLibraryExportOrReportGivesFalse) {
  TBoringLogData data;
  const QString report = Report(BoringText(u"B-2"_s));
  EXPECT_FALSE(ReadSiteReportFile(report, data));  // no library
  InstallLibrary(ZR_FAKE_REPORTBRIDGE_NOFLUSH);
  EXPECT_FALSE(ReadSiteReportFile(report, data));  // no flush_xml_text
  EXPECT_TRUE(Calls().isEmpty());                  // nothing was converted
  QFile::remove(FDir.filePath(u"libReportbridge.so"_s));
  InstallLibrary(ZR_FAKE_REPORTBRIDGE);
  // The fake logs before it opens the report, so the empty log proves that the missing report was
  // noticed before the library was called.
  EXPECT_FALSE(ReadSiteReportFile(FDir.filePath(u"none.srd"_s), data));
  EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(SiteReport, HandleLoadsOnlyTheProgramFoldersLibrary) {
  TSiteReportHandle handle;
  EXPECT_FALSE(handle.Load());  // no library in the program folder
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_FALSE(SiteReportLoadForImport(handle, Report(BoringText(u"B-3"_s))));
  EXPECT_EQ(handle.Resolve("conv_srd_to_bld"), nullptr);
  QString survey;
  QString boring;
  EXPECT_FALSE(SiteReportGetInfo(handle, survey, boring));

  // A library without the import exports: loaded, but every import step fails.
  InstallLibrary(ZR_FAKE_REPORTBRIDGE);
  // No successful Load() comes before this: the call loads the library itself, and the handle
  // stays loaded although the import step fails.
  EXPECT_FALSE(SiteReportLoadForImport(handle, Report(BoringText(u"B-3"_s))));
  EXPECT_TRUE(handle.IsLoaded());
  std::vector<double> dates{1.0};
  QStringList depths{u"kept"_s};
  EXPECT_FALSE(SiteReportGetDateDepths(handle, dates, depths));
  EXPECT_EQ(depths, QStringList{u"kept"_s});
  TBoringLogData data;
  EXPECT_FALSE(SiteReportImportDate(handle, {}, data));
  // Releasing flushes before unloading and leaves the handle empty.
  EXPECT_TRUE(ReleaseSiteReportLibrary(handle));
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_EQ(Calls(), QStringList{u"flush"_s});
  ReleaseSiteReportLibrary(handle);  // an empty handle: nothing more
  EXPECT_EQ(Calls(), QStringList{u"flush"_s});
}

TEST_F(SiteReport, HandleWithoutFlushExportIsFreedAllTheSame) {
  InstallLibrary(ZR_FAKE_REPORTBRIDGE_NOFLUSH);
  TSiteReportHandle handle;
  ASSERT_TRUE(handle.Load());
  // Freeing needs no flush export, whereas ReadSiteReportFile refuses a library without one.
  FreeSiteReportHandle(handle);
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_TRUE(Calls().isEmpty());
}

TEST(SiteReportPart, UnreadablePartLeavesTheDocument) {
  TBoringLogData data;
  TDateDrillingInfo info;
  info.Date = u"2024-04-02"_s;
  data.DataLists.DateDrillingInfos.push_back(info);
  EXPECT_FALSE(ApplyPartXml(u"<other/>"_s, data));
  EXPECT_FALSE(ApplyPartXml(QString(), data));
  // front() on an empty vector is undefined, so the size must hold first.
  ASSERT_EQ(data.DataLists.DateDrillingInfos.size(), 1u);
  EXPECT_EQ(data.DataLists.DateDrillingInfos.front().Date, u"2024-04-02"_s);
}
