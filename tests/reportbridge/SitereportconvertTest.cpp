// The conversions of a report built in memory: which hole's record a day gives, the codes and
// texts the converted documents carry, and the take-off document of a report with unset
// depths.

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "Boringlogdata.h"
#include "Sitereportconvert.h"
#include "Sitereportdata.h"
#include "Sitereportdatepart.h"
#include "Sitereporttakeoff.h"
#include "ZrDateTime.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

// Holds the clock at 2024-04-01, so that the dates AddWorkDay gives do not depend on the day of
// the run. The clock outlives a test, so the previous one is put back.
class SiteReportConvert : public ::testing::Test {
 protected:
  void SetUp() override {
    FPreviousClock = SetSiteReportClock([] { return QDate(2024, 4, 1); });
  }
  void TearDown() override { SetSiteReportClock(FPreviousClock); }

  TSiteReportClock FPreviousClock;
};

// Takes a double in metres; the raw value counts 1/100000 m, so Metres(4.0) reads back as 400000.
TDepth Metres(double m) { return TDepth(m); }

}  // namespace

TEST(SiteReportTexts, DepthAndDateTexts) {
  // Two decimals are the least and further ones appear only when needed: 1250000 is padded to
  // 12.50, 234500 keeps its third and 123456 all five. -2147483647 is one above the smallest
  // 32-bit value, where sign and digits must still come out whole.
  const std::vector<std::pair<std::int32_t, QString>> depths{
      {1250000, u"12.50"_s}, {234500, u"2.345"_s}, {123456, u"1.23456"_s}, {0, u"0.00"_s},
      {-10000, u"-0.10"_s},  {-2147483647, u"-21474.83647"_s}};
  for (const auto& [raw, text] : depths) {
    TDepth depth;
    depth.SetRawValue(raw);
    EXPECT_EQ(TakeoffDepthText(depth), text) << raw;
  }
  // An unset depth gives no text, unlike a raw 0, which gives 0.00.
  EXPECT_TRUE(TakeoffDepthText(TDepth()).isEmpty());

  // The time of day, 13:30, must not show in either text or move the date.
  const double day = ZrDateTimeValue(QDate(2024, 4, 2), QTime(13, 30));
  EXPECT_EQ(SiteDateIsoText(day), u"2024-04-02"_s);
  EXPECT_EQ(SiteDateSlashText(day), u"2024/04/02"_s);
  EXPECT_TRUE(SiteDateIsoText(0).isEmpty());
  // Value 0 is the first day of the date count, 1899-12-30. The ISO text treats it as no date,
  // while the slash text writes it out.
  EXPECT_EQ(SiteDateSlashText(0), u"1899/12/30"_s);
  EXPECT_TRUE(SiteDateSlashText(1e12).isEmpty());
}

TEST(SiteReportTexts, WaterStateCodes) {
  // 0 none, 1 作業前, 2 作業後, 3 another text, 4 初期水位, 5 完了水位
  const std::vector<std::pair<std::int32_t, std::int32_t>> codes{{0, -1}, {1, 1}, {2, 3}, {3, 9}, {4, 9}, {5, 4}, {77, 9}};
  // States 3 and 4 share code 9 with an unknown value such as 77, so the state cannot be told back
  // from that code.
  for (const auto& [state, code] : codes) EXPECT_EQ(WaterStateCode(state), code) << state;
}

TEST_F(SiteReportConvert, DayGivesItsMainHoleOrTheFirst) {
  TSiteReportData report;
  // With the second hole added before the day, the day gets two records: index 0 for the main
  // hole, index 1 for this one.
  report.AddSubBoring(u"別孔1"_s);
  TDateWorkData* day = report.AddWorkDay();
  day->SubBorings[0]->SetEndDepth(Metres(5.2));
  day->SubBorings[1]->StartDepth = Metres(1.0);
  day->SubBorings[1]->SetEndDepth(Metres(3.0));
  day->Main = 1;
  EXPECT_EQ(MainHoleRecord(*day), day->SubBorings[1]);
  EXPECT_EQ(WorkDayDepthText(*day), u"1.00m～3.00m"_s);
  // Main is an index into the day's two records; 2 is one past the last and -1 lies before the
  // first, and both fall back to record 0.
  for (const std::int32_t outside : {2, -1}) {
    day->Main = outside;
    EXPECT_EQ(MainHoleRecord(*day), day->SubBorings[0]) << outside;
    EXPECT_EQ(WorkDayDepthText(*day), u"0.00m～5.20m"_s) << outside;
  }
  // An unset depth shows as a dash without the unit, whereas a set 0 shows as 0.00m.
  day->SubBorings[0]->StartDepth.SetNoValue();
  day->SubBorings[0]->EndDepth.SetNoValue();
  EXPECT_EQ(WorkDayDepthText(*day), u"-～-"_s);

  // A day built directly, not through AddWorkDay, has no hole records; the conversion must then
  // add nothing instead of using the null record.
  TDateWorkData empty(&report);
  EXPECT_EQ(MainHoleRecord(empty), nullptr);
  TBoringLogData data;
  AddWorkDayRecords(empty, data);
  EXPECT_TRUE(data.DataLists.DateDrillingInfos.empty());
}

TEST_F(SiteReportConvert, LogCarriesVersionHeaderAndEachDaysMainHole) {
  TSiteReportData report;
  report.Version.Version = 300;
  report.Version.Agency = 3;
  report.Info.BoringName = u"B-7"_s;
  TDateWorkData* day = report.AddWorkDay();  // 2024-04-01
  TDateSubBoring& record = *day->SubBorings[0];
  record.SetEndDepth(Metres(4.0));
  TDateCasing casing;
  casing.Diameter = 116;
  casing.BottomDepth = Metres(2.0);
  record.Casings.push_back(casing);
  TDateWaterLevel level;
  level.Level = Metres(1.5);
  level.WorkState = 2;
  record.WaterLevels.push_back(level);
  // A level with nothing set still yields an entry of its own, with code -1 and no depth.
  record.WaterLevels.push_back(TDateWaterLevel());
  // The date 0 does not drop the day: its drilling entry follows with an empty date text.
  report.AddWorkDay()->SetDate(0);

  TBoringLogData data;
  BuildSiteReportLog(report, data);
  // The number equals 300 * 10000 + 3, the version followed by the agency in the last four digits.
  EXPECT_EQ(data.Version.GetNumber(), 3000003);
  EXPECT_EQ(data.Info.BoringName, u"B-7"_s);
  ASSERT_EQ(data.DataLists.DateDrillingInfos.size(), 2u);
  const TDateDrillingInfo& first = data.DataLists.DateDrillingInfos[0];
  EXPECT_EQ(first.Date, u"2024-04-01"_s);
  EXPECT_EQ(first.DrilledDepth.GetValue(), 400000);
  ASSERT_EQ(first.CasingBottoms.size(), 1);
  EXPECT_EQ(first.CasingBottoms[0].Size, 116);
  EXPECT_EQ(first.CasingBottoms[0].Depth.GetValue(), 200000);
  EXPECT_TRUE(data.DataLists.DateDrillingInfos[1].Date.isEmpty());
  ASSERT_EQ(data.DataLists.DateWaterInfos.size(), 2u);
  EXPECT_EQ(data.DataLists.DateWaterInfos[0].DrillingStateCode, 3);
  EXPECT_EQ(data.DataLists.DateWaterInfos[0].WaterLevel.GetValue(), 150000);
  EXPECT_EQ(data.DataLists.DateWaterInfos[1].DrillingStateCode, -1);
  EXPECT_TRUE(data.DataLists.DateWaterInfos[1].WaterLevel.IsNoValue());
}

TEST_F(SiteReportConvert, TakeoffLeavesUnsetDepthsOutAndKeepsEmptyContainers) {
  TSiteReportData report;
  TZrXmlNode empty;
  BuildTakeoffDocument(report, empty);
  QString text;
  ASSERT_TRUE(empty.SaveToText(text, u"  "_s, true));
  // A new report has its main hole but no work day; the containers are written all the same, as
  // empty elements.
  EXPECT_EQ(text, u"<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<root>\r\n  <borings />\r\n  <site_tests />\r\n"
                  "  <samplings />\r\n</root>\r\n"_s);

  report.AddSubBoring(u"別孔1"_s);  // no bottom
  TDateWorkData* day = report.AddWorkDay();
  TRepSiteTest test;
  test.Name = u"透水試験"_s;
  test.UpperDepth = Metres(6.125);
  day->AddSiteTest(test);
  QString written;
  ASSERT_TRUE(WriteTakeoffText(report, written));
  // The closing tag straight after the name shows that an unset depth leaves its element out and
  // does not write an empty one.
  EXPECT_TRUE(written.contains(u"<boring>\r\n      <boring_name>別孔1</boring_name>\r\n    </boring>"_s));
  EXPECT_TRUE(written.contains(u"<test_name>透水試験</test_name>\r\n      <st_depth>6.125</st_depth>\r\n    </site_test>"_s));
}
