// The report body: its order, the work days and each hole's work of a day, on variants of the
// fixture's tree.

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "Basicdataobject.h"
#include "Sitereportdata.h"
#include "Sitereportreadbody.h"
#include "SitereportTestTree.h"
#include "ZrDateTime.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;
using namespace sitereporttest;

namespace {

// FBody and FDays point into FDocument, so they last only as long as it does, and a test edits the
// tree before it calls Read. FReport starts as a new report with its main hole.
class SiteReportBody : public ::testing::Test {
 protected:
  void SetUp() override {
    FPreviousClock = SetSiteReportClock([] { return QDate(2024, 5, 1); });
    FDocument = ParseFixture();
    FBody = BodyOf(*FDocument);
    FDays = Child(FBody, u"日別作業"_s);
  }
  void TearDown() override { SetSiteReportClock(FPreviousClock); }

  bool Read() { return ReadSiteReportBody(FBody, FReport, u"1.00"_s); }
  TZrXmlNode* WorkDay(int index) { return Child(FDays, u"作業日"_s, index); }
  // Both indexes count from 0. A day or hole that is not there gives null, since Child hands a
  // null parent through.
  TZrXmlNode* HoleWork(int day, int hole) {
    return Child(Child(WorkDay(day), u"作業日_孔別作業"_s), u"作業日_孔"_s, hole);
  }
  // Removes before it adds, so that exactly one element of the name remains; otherwise a lookup
  // could find the old text first. The new element goes to the end of the parent, so its place
  // among the others changes.
  void SetText(TZrXmlNode* parent, const QString& name, const QString& text) {
    RemoveChildren(parent, name);
    AddText(parent, name, text);
  }

  TSiteReportClock FPreviousClock;
  std::unique_ptr<TZrXmlNode> FDocument;
  TZrXmlNode* FBody = nullptr;
  TZrXmlNode* FDays = nullptr;
  TSiteReportData FReport;
};

// A third hole in the hole section.
void AddThirdHole(TZrXmlNode* body) {
  TZrXmlNode* hole = Child(body, u"孔情報"_s)->AddChild(u"孔"_s);
  AddText(hole, u"孔_孔名"_s, u"別孔2"_s);
}

}  // namespace

TEST_F(SiteReportBody, ABodyOfAnotherNameReadsNothing) {
  FBody->Name = u"日報"_s;
  EXPECT_FALSE(Read());
  // The one hole is the new report's main hole: the name is checked before the reader clears the
  // holes.
  EXPECT_EQ(FReport.SubBorings.Items.size(), 1u);
  EXPECT_FALSE(ReadSiteReportBody(nullptr, FReport, u"1.00"_s));
}

TEST_F(SiteReportBody, WithoutWorkDaysTheReportTextsAreStillRead) {
  // The report texts lie outside this section, so the reader must go on past its absence.
  RemoveChildren(FBody, u"日別作業"_s);
  ASSERT_TRUE(Read());
  EXPECT_TRUE(FReport.WorkDays.empty());
  EXPECT_EQ(FReport.SurveyFile, u"survey.bmf"_s);
  EXPECT_EQ(FReport.Remarks, u"試験報告のとおり"_s);
  EXPECT_EQ(FReport.DrillingTimeType, 1);
}

TEST_F(SiteReportBody, OnlyTheExactWordTimeSetsTheDrillingTimeType) {
  // The comparison heeds case and spaces. An element with any other text, even an empty one, sets
  // 0.
  const struct {
    QString Text;
    std::int32_t Want;
  } cases[] = {{u"time"_s, 1}, {u"Time"_s, 0}, {u" time"_s, 0}, {u""_s, 0}};
  for (const auto& c : cases) {
    auto document = ParseFixture();
    TZrXmlNode* body = BodyOf(*document);
    RemoveChildren(body, u"削孔時間_タイプ"_s);
    AddText(body, u"削孔時間_タイプ"_s, c.Text);
    TSiteReportData report;
    // 7 is neither 0 nor 1, so the result must have been written by the reader.
    report.DrillingTimeType = 7;
    ASSERT_TRUE(ReadSiteReportBody(body, report, u"1.00"_s));
    EXPECT_EQ(report.DrillingTimeType, c.Want) << c.Text.toStdString();
  }
  RemoveChildren(FBody, u"削孔時間_タイプ"_s);
  FReport.DrillingTimeType = 7;
  ASSERT_TRUE(Read());
  // Without the element the field is not touched, unlike an element with an empty text, which sets
  // 0.
  EXPECT_EQ(FReport.DrillingTimeType, 7);
}

TEST_F(SiteReportBody, AMissingRequiredSectionOfADayFailsAndKeepsWhatWasRead) {
  for (const QString& section :
       {u"作業日_作業日"_s, u"作業日_孔別作業"_s, u"作業日_標準貫入試験"_s, u"作業日_原位置試験"_s, u"作業日_試料採取"_s}) {
    SCOPED_TRACE(section.toStdString());
    // Each round parses the fixture anew, so that only one section is missing at a time.
    auto document = ParseFixture();
    TZrXmlNode* body = BodyOf(*document);
    TZrXmlNode* second = Child(Child(body, u"日別作業"_s), u"作業日"_s, 1);
    RemoveChildren(second, section);
    TSiteReportData report;
    // The day joins the report before its sections are read, so a false result leaves a partly
    // filled report behind.
    EXPECT_FALSE(ReadSiteReportBody(body, report, u"1.00"_s));
    // The first day whole and the failing one; no third, no report texts, no linking.
    ASSERT_EQ(report.WorkDays.size(), 2u);
    EXPECT_EQ(report.WorkDays[0]->Samplings.size(), 1u);
    EXPECT_TRUE(report.SurveyFile.isEmpty());
    EXPECT_EQ(report.DrillingTimeType, 0);
  }
  // Present but empty is a day without SPTs (the fixture's third day).
  ASSERT_TRUE(Read());
  EXPECT_TRUE(FReport.WorkDays[2]->SPTs.empty());
}

TEST_F(SiteReportBody, HoleWorksBeyondTheHolesAreIgnoredAndMissingOnesCarryOver) {
  AddThirdHole(FBody);
  // Four 作業日_孔 on the first day: the fourth is ignored.
  TZrXmlNode* works = Child(WorkDay(0), u"作業日_孔別作業"_s);
  // The first day has two of these already, so the first one added belongs to the third hole and
  // the second has no hole to go to.
  for (int i = 0; i < 2; ++i) {
    TZrXmlNode* work = works->AddChild(u"作業日_孔"_s);
    AddText(work, u"孔_ボーリング責任者"_s, i == 0 ? u"三番"_s : u"四番"_s);
    // 1.50 m is 150000 in raw units, the value looked for on the next day.
    AddText(work, u"孔_終了深度"_s, u"1.50"_s);
  }
  ASSERT_TRUE(Read());
  ASSERT_EQ(FReport.SubBorings.Items.size(), 3u);
  const TDateSubBoring& third = *FReport.WorkDays[0]->SubBorings[2];
  EXPECT_EQ(third.Foreman, u"三番"_s);
  EXPECT_EQ(FReport.WorkDays[0]->Samplings.size(), 1u);  // the day read on after the extra one
  // Two 作業日_孔 on the next day: the third hole keeps what it carried over.
  const TDateSubBoring& carried = *FReport.WorkDays[1]->SubBorings[2];
  EXPECT_EQ(carried.Foreman, u"三番"_s);
  // The carried record starts and ends at the depth the day before reached, as a new work day
  // does.
  EXPECT_EQ(carried.StartDepth.GetValue(), 150000);
  EXPECT_EQ(carried.EndDepth.GetValue(), 150000);
}

TEST_F(SiteReportBody, TheEndOfADaySetsTheStartOfTheNext) {
  // The next day's own text says 12.0, but the end of the day before wins: 12.5 m is 1250000.
  SetText(HoleWork(0, 0), u"孔_終了深度"_s, u"12.5"_s);
  SetText(HoleWork(1, 0), u"孔_開始深度"_s, u"12.0"_s);
  ASSERT_TRUE(Read());
  EXPECT_EQ(FReport.WorkDays[1]->SubBorings[0]->StartDepth.GetValue(), 1250000);
}

TEST_F(SiteReportBody, DaysKeepTheirDocumentOrderAndDates) {
  // 9 April stands before 8 April, so a reader that sorted by date would swap the two days.
  SetText(WorkDay(0), u"作業日_作業日"_s, u"2024/04/09"_s);
  // A date in the Japanese era: Reiwa 1 is 2019, so year 6 is 2024.
  SetText(WorkDay(1), u"作業日_作業日"_s, u"令和6年4月8日"_s);
  ASSERT_TRUE(Read());
  EXPECT_EQ(FReport.WorkDays[0]->Date, ZrDateTimeValue(QDate(2024, 4, 9), QTime(0, 0)));
  EXPECT_EQ(FReport.WorkDays[1]->Date, ZrDateTimeValue(QDate(2024, 4, 8), QTime(0, 0)));
  // The third day's date is left as the fixture has it and reads as 0.
  EXPECT_EQ(FReport.WorkDays[2]->Date, 0);
  EXPECT_EQ(FReport.WorkDays[0]->Memo, u"搬入、段取り"_s);
}

TEST_F(SiteReportBody, SamplingDefinitionsAreEmptiedOnlyByASamplingSection) {
  const TSiteJobData earlier(u"前から"_s);
  {
    // Here the section stays and only its definitions go, which is enough to empty the list that
    // was there before.
    RemoveChildren(Child(FBody, u"試料採取"_s), u"試料採取_試料採取写真定義"_s);
    FReport.SamplingJobs.Jobs.push_back(earlier);
    ASSERT_TRUE(Read());
    EXPECT_TRUE(FReport.SamplingJobs.Jobs.empty());
  }
  {
    auto document = ParseFixture();
    TZrXmlNode* body = BodyOf(*document);
    // Without the section the reader never gets to the list, and the earlier entry stays.
    RemoveChildren(body, u"試料採取"_s);
    TSiteReportData report;
    report.SamplingJobs.Jobs.push_back(earlier);
    ASSERT_TRUE(ReadSiteReportBody(body, report, u"1.00"_s));
    ASSERT_EQ(report.SamplingJobs.Jobs.size(), 1u);
    EXPECT_EQ(report.SamplingJobs.Jobs[0].Name, u"前から"_s);
  }
}

TEST_F(SiteReportBody, StatusTextsAndAssistantCounts) {
  // The count takes a sign as it stands, so -2 stays -2. A count that is no number or is empty
  // becomes 0 and does not fall back to the day before, while an unknown status does.
  const struct {
    QString Status;
    QString Count;
    std::int32_t WantStatus;
    std::int32_t WantCount;
  } cases[] = {
      {u"未着手"_s, u"3"_s, 0, 3}, {u"休工"_s, u"-2"_s, 2, -2}, {u"作業完了"_s, u"x"_s, 3, 0},
      {u"作業完"_s, u""_s, 1, 0},  // a shortened text keeps the status of the day before
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Status.toStdString());
    auto document = ParseFixture();
    TZrXmlNode* body = BodyOf(*document);
    // The first hole's work on the second day, so that there is an earlier day to carry a status
    // over from.
    TZrXmlNode* work = Child(Child(Child(Child(body, u"日別作業"_s), u"作業日"_s, 1), u"作業日_孔別作業"_s), u"作業日_孔"_s);
    SetText(work, u"孔_作業"_s, c.Status);
    SetText(work, u"孔_助手人数"_s, c.Count);
    TSiteReportData report;
    ASSERT_TRUE(ReadSiteReportBody(body, report, u"1.00"_s));
    EXPECT_EQ(report.WorkDays[1]->SubBorings[0]->WorkStatus, c.WantStatus);
    EXPECT_EQ(report.WorkDays[1]->SubBorings[0]->AssistantCount, c.WantCount);
  }
}

TEST_F(SiteReportBody, OtherJobsOfAHoleAreAppended) {
  ASSERT_TRUE(Read());
  const TSiteJobDatas& jobs = FReport.WorkDays[0]->SubBorings[0]->Jobs;
  ASSERT_EQ(jobs.Jobs.size(), 1u);
  EXPECT_EQ(jobs.Jobs[0].Name, u"段取り"_s);
  // Only the list is filled: a day's record takes no type name, unlike the jobs of a hole.
  EXPECT_TRUE(jobs.TypeName.isEmpty());
}

TEST_F(SiteReportBody, ADrillingTimeThatIsNoTimePassesOutAsAConversionError) {
  // The first drilling run of the first hole on the first day, so the error comes before any later
  // day is begun.
  TZrXmlNode* run = Child(Child(HoleWork(0, 0), u"孔_削孔情報"_s), u"削孔情報"_s);
  SetText(run, u"削孔情報_開始時間"_s, u"8時半"_s);
  // The error is not turned into a false result; a caller of the reader has to expect both.
  EXPECT_THROW(Read(), EZrConvertError);
  // The day was added before its drilling times were read, so it stays in the report after the
  // throw.
  EXPECT_EQ(FReport.WorkDays.size(), 1u);
}
