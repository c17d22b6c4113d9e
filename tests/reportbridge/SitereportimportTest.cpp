// The programs' handle over the built library (the build's bin folder as the program folder):
// a report opened as a document, and the editor's date-wise import merging days into a
// document.

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include <vector>

#include "Boringlogdata.h"
#include "Sitereportfile.h"
#include "ZrDateTime.h"
#include "ZrKnownFolders.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

double Day(int y, int m, int d) { return ZrDateTimeValue(QDate(y, m, d), QTime(0, 0)); }
QString FixturePath() { return ZrTestDataPath(u"reportbridge/report-100.srd"_s); }

// The folder is set before a test loads the library through the handle. TearDown frees the handle
// first and only then resets the folder; freeing also covers a test that stops at a failed ASSERT.
class SiteReportImport : public ::testing::Test {
 protected:
  void SetUp() override { ZrSetProgramFolder(ZrTestBinDir()); }
  void TearDown() override {
    FreeSiteReportHandle(FHandle);
    ZrSetProgramFolder(QString());
  }

  TSiteReportHandle FHandle;
};

// The depth is a double and so counts in metres: 99.0 reads back as the text 99.00.
TDateDrillingInfo Progress(const QString& date, double depth) {
  TDateDrillingInfo info;
  info.Date = date;
  info.DrilledDepth = TDepth(depth);
  return info;
}
TDateWaterInfo Water(const QString& date, double level) {
  TDateWaterInfo info;
  info.Date = date;
  info.WaterLevel = TDepth(level);
  return info;
}

// (date, depth text) of each list entry.
std::vector<std::pair<QString, QString>> ProgressRows(const TBoringLogData& data) {
  std::vector<std::pair<QString, QString>> rows;
  for (const TDateDrillingInfo& info : data.DataLists.DateDrillingInfos) rows.emplace_back(info.Date, info.DrilledDepth.GetText());
  return rows;
}
std::vector<std::pair<QString, QString>> WaterRows(const TBoringLogData& data) {
  std::vector<std::pair<QString, QString>> rows;
  for (const TDateWaterInfo& info : data.DataLists.DateWaterInfos) rows.emplace_back(info.Date, info.WaterLevel.GetText());
  return rows;
}

// A document that holds the report's second day already and a day of its own.
TBoringLogData DocumentWithTwoDays() {
  TBoringLogData data;
  // 99.0 here and 9.0 below differ from the report's own values for 2 April, so the rows show
  // which side an entry came from.
  data.DataLists.DateDrillingInfos = {Progress(u"2024-04-02"_s, 99.0), Progress(u"2024-04-05"_s, 20.0)};
  // The water entries stand out of date order, so the order of the merged list shows that the
  // import arranges it by date.
  data.DataLists.DateWaterInfos = {Water(u"2024-04-05"_s, 7.0), Water(u"2024-04-02"_s, 9.0)};
  return data;
}

}  // namespace

TEST_F(SiteReportImport, NamesAndWorkDaysOfTheLoadedReport) {
  ASSERT_TRUE(SiteReportLoadForImport(FHandle, FixturePath()));
  QString survey;
  QString boring;
  ASSERT_TRUE(SiteReportGetInfo(FHandle, survey, boring));
  EXPECT_EQ(survey, u"道路改良工事　調査業務委託02-03-0503"_s);
  EXPECT_EQ(boring, u"TrmBrNo.2"_s);
  std::vector<double> dates;
  QStringList depths;
  ASSERT_TRUE(SiteReportGetDateDepths(FHandle, dates, depths));
  // The day without a date is still listed, in its place in the report, so dates and depths keep
  // the same length and match by index.
  EXPECT_EQ(dates, std::vector<double>({Day(2024, 4, 1), Day(2024, 4, 2), 0.0}));  // 1899/12/30 is 0
  EXPECT_EQ(depths, QStringList({u"0.00m～5.00m"_s, u"5.00m～10.00m"_s, u"10.00m～15.00m"_s}));
}

TEST_F(SiteReportImport, ChosenDayReplacesItsRecordsAndKeepsTheOthers) {
  ASSERT_TRUE(SiteReportLoadForImport(FHandle, FixturePath()));
  TBoringLogData data = DocumentWithTwoDays();
  ASSERT_TRUE(SiteReportImportDate(FHandle, {Day(2024, 4, 2)}, data));
  using TRows = std::vector<std::pair<QString, QString>>;
  // The document's 99.00 for 2 April gives way to the report's 10.00; 5 April is not among the
  // chosen days and stays.
  EXPECT_EQ(ProgressRows(data), TRows({{u"2024-04-02"_s, u"10.00"_s}, {u"2024-04-05"_s, u"20.00"_s}}));
  // One old entry, 9.00, is replaced by the two the report has for that day, and 7.00 moves behind
  // them by its date.
  EXPECT_EQ(WaterRows(data), TRows({{u"2024-04-02"_s, u"3.10"_s}, {u"2024-04-02"_s, u"3.40"_s}, {u"2024-04-05"_s, u"7.00"_s}}));
  // front() is the imported day only because the list is in date order.
  ASSERT_EQ(data.DataLists.DateDrillingInfos.front().CasingBottoms.size(), 2);
  EXPECT_EQ(data.DataLists.DateWaterInfos.front().DrillingStateCode, 1);
  // Another import of the same day changes nothing more.
  ASSERT_TRUE(SiteReportImportDate(FHandle, {Day(2024, 4, 2)}, data));
  // Still three and not five: the import takes out the day's two entries before it adds them
  // again.
  EXPECT_EQ(WaterRows(data).size(), 3u);
  // An empty list merges nothing and succeeds.
  EXPECT_TRUE(SiteReportImportDate(FHandle, {}, data));
}

TEST_F(SiteReportImport, AbsentDateStopsAfterTheDatesBeforeIt) {
  ASSERT_TRUE(SiteReportLoadForImport(FHandle, FixturePath()));
  TBoringLogData data = DocumentWithTwoDays();
  // The dates are merged one after another. 1 April goes in, 3 April is not in the report and ends
  // the call, and 2 April behind it is never reached, so its 99.00 remains. A false result
  // therefore does not mean an unchanged document.
  EXPECT_FALSE(SiteReportImportDate(FHandle, {Day(2024, 4, 1), Day(2024, 4, 3), Day(2024, 4, 2)}, data));
  using TRows = std::vector<std::pair<QString, QString>>;
  EXPECT_EQ(ProgressRows(data),
            TRows({{u"2024-04-01"_s, u"5.00"_s}, {u"2024-04-02"_s, u"99.00"_s}, {u"2024-04-05"_s, u"20.00"_s}}));
}

TEST_F(SiteReportImport, UnreadableReportLoadsNothingAndReleaseEmptiesTheHandle) {
  EXPECT_FALSE(SiteReportLoadForImport(FHandle, ZrTestDataPath(u"reportbridge/none.srd"_s)));
  EXPECT_TRUE(FHandle.IsLoaded());  // the library is there; the report is not
  // A marker text: a failed call must leave the caller's strings as they were.
  QString survey = u"before"_s;
  QString boring;
  EXPECT_FALSE(SiteReportGetInfo(FHandle, survey, boring));
  EXPECT_EQ(survey, u"before"_s);
  ASSERT_TRUE(SiteReportLoadForImport(FHandle, FixturePath()));
  EXPECT_TRUE(ReleaseSiteReportLibrary(FHandle));
  EXPECT_FALSE(FHandle.IsLoaded());
  // With the library released, the call must fail by its result and not call into unloaded code.
  EXPECT_FALSE(SiteReportGetInfo(FHandle, survey, boring));
  // Loaded again, the library has forgotten the report (it was flushed before unloading).
  ASSERT_TRUE(FHandle.Load());
  EXPECT_FALSE(SiteReportGetInfo(FHandle, survey, boring));
}

TEST_F(SiteReportImport, ReportOpensAsADocumentThroughTheLibrary) {
  TBoringLogData data;
  // Works without FHandle, so a caller needs no handle of its own to open a report.
  ASSERT_TRUE(ReadSiteReportFile(FixturePath(), data));
  EXPECT_EQ(data.Info.BoringName, u"TrmBrNo.2"_s);
  // One entry for each of the three days, the one without a date included.
  EXPECT_EQ(data.DataLists.DateDrillingInfos.size(), 3u);
  EXPECT_EQ(data.DataLists.DateWaterInfos.size(), 4u);
}
