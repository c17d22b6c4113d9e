// The report root: a new report, work days in step with the holes, adding holes and linking
// the depths of consecutive days.

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "Sitereportdata.h"
#include "ZrDateTime.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

// The clock reads FToday at each call, so a test moves the day by assigning it. The lambda points
// into this object, so TearDown must put the old clock back before the object goes.
class SiteReport : public ::testing::Test {
 protected:
  void SetUp() override {
    FPreviousClock = SetSiteReportClock([this] { return FToday; });
  }
  void TearDown() override { SetSiteReportClock(FPreviousClock); }

  QDate FToday{2024, 4, 1};
  TSiteReportClock FPreviousClock;
};

// The first day's record of the main hole with something in every field.
void FillRecord(TDateSubBoring& record) {
  // The values differ from those of a fresh record, such as status 0 and one assistant, so that a
  // value found on the next day must have been carried over.
  record.WorkStatus = 1;
  record.StartTime = u"8:00"_s;
  record.EndTime = u"17:00"_s;
  record.Foreman = u"山田"_s;
  record.AssistantCount = 2;
  record.Assistants = u"佐藤、鈴木"_s;
  // An integer is taken as the raw value, here 5.2 m; a double would be taken as metres.
  record.SetEndDepth(TDepth(520000));
  TDateCasing casing;
  casing.Diameter = 86;
  casing.BottomDepth.SetRawValue(300000);
  record.Casings.push_back(casing);
  record.Redrilling.Done = true;
  record.WaterLevels.emplace_back();
  record.RockSoils.emplace_back();
  record.Drillings.emplace_back();
  record.Memo = u"メモ"_s;
  record.Jobs.Jobs.emplace_back(u"孔口"_s);
}

}  // namespace

TEST_F(SiteReport, ANewReportHasTheMainHoleAndTheTemplate) {
  const TSiteReportData report;
  EXPECT_TRUE(report.SurveyFile.isEmpty());
  EXPECT_EQ(report.Title, u"ボーリング作業日報"_s);
  EXPECT_EQ(report.Version.Version, 400);
  EXPECT_EQ(report.Version.Agency, 2);
  EXPECT_EQ(report.Info.LogStyle, 32);
  EXPECT_TRUE(report.WorkDays.empty());

  ASSERT_EQ(report.SubBorings.Items.size(), 1u);
  const TSubBoring& main = *report.SubBorings.Items[0];
  EXPECT_TRUE(main.IsMain);
  EXPECT_EQ(main.Name, u"本孔"_s);
  EXPECT_EQ(main.Jobs.TypeName, u"本孔"_s);
  // The template stands apart from Items, so it does not count as a hole of the report. Its type
  // name is the one added holes show.
  ASSERT_TRUE(report.SubBorings.Template);
  EXPECT_FALSE(report.SubBorings.Template->IsMain);
  EXPECT_TRUE(report.SubBorings.Template->Name.isEmpty());
  EXPECT_EQ(report.SubBorings.Template->Jobs.TypeName, u"別孔"_s);

  EXPECT_TRUE(report.SiteTests.empty() && report.Samplings.empty());
  EXPECT_TRUE(report.SiteTestJobs.TypeName.isEmpty() && report.SiteTestJobs.Jobs.empty());
  EXPECT_TRUE(report.SamplingJobs.TypeName.isEmpty() && report.SamplingJobs.Jobs.empty());
  EXPECT_EQ(report.ScreenType, 0);
  EXPECT_TRUE(report.SettingWorkTime);
  EXPECT_FALSE(report.SettingAssistantCount);
  EXPECT_TRUE(report.SettingAssistantNames);
  EXPECT_TRUE(report.SettingSPT);
  EXPECT_TRUE(report.SettingDrillingInfo);
  EXPECT_FALSE(report.SettingShowSuspension);
  EXPECT_EQ(report.DrillingTimeType, 0);
}

TEST_F(SiteReport, AddWorkDayCarriesTheCrewDepthAndCasingsButNotTheDaysWork) {
  TSiteReportData report;
  TDateWorkData* first = report.AddWorkDay();
  ASSERT_EQ(report.WorkDays.size(), 1u);
  EXPECT_EQ(report.WorkDays[0].get(), first);
  EXPECT_EQ(first->Report, &report);
  EXPECT_EQ(first->Date, ZrDateTimeValue(QDate(2024, 4, 1), QTime(0, 0)));
  ASSERT_EQ(first->SubBorings.size(), 1u);
  TDateSubBoring& day1 = *first->SubBorings[0];
  TSubBoring& main = *report.SubBorings.Items[0];
  // One record is reached from two sides: the hole's Dates holds it by smart pointer and the day's
  // SubBorings by plain pointer. Both must lead to the same object, or an edit through one would
  // not show in the other.
  ASSERT_EQ(main.Dates.size(), 1u);
  EXPECT_EQ(main.Dates[0].get(), &day1);
  EXPECT_EQ(day1.SubBoring, &main);
  EXPECT_EQ(day1.WorkDay, first);
  EXPECT_EQ(day1.WorkStatus, 0);
  // A fresh record counts one assistant, and its depths are a set 0, not unset.
  EXPECT_EQ(day1.AssistantCount, 1);
  EXPECT_EQ(day1.StartDepth.GetValue(), 0);
  EXPECT_EQ(day1.EndDepth.GetValue(), 0);
  FillRecord(day1);

  // The clock has to move before the next AddWorkDay, which takes its date from it.
  FToday = QDate(2024, 4, 2);
  // day1 stays usable while Dates grows, because the list holds pointers and the record itself
  // does not move.
  TDateWorkData* second = report.AddWorkDay();
  EXPECT_EQ(second->Date, ZrDateTimeValue(QDate(2024, 4, 2), QTime(0, 0)));
  ASSERT_EQ(second->SubBorings.size(), 1u);
  const TDateSubBoring& day2 = *second->SubBorings[0];
  ASSERT_EQ(main.Dates.size(), 2u);
  EXPECT_EQ(main.Dates[1].get(), &day2);
  // Carried over.
  EXPECT_EQ(day2.WorkStatus, 1);
  EXPECT_EQ(day2.Foreman, u"山田"_s);
  EXPECT_EQ(day2.AssistantCount, 2);
  EXPECT_EQ(day2.Assistants, u"佐藤、鈴木"_s);
  // Both depths take the 520000 at which the first day ended: the new day starts there and has
  // made no progress yet.
  EXPECT_EQ(day2.StartDepth.GetValue(), 520000);
  EXPECT_EQ(day2.EndDepth.GetValue(), 520000);
  ASSERT_EQ(day2.Casings.size(), 1u);
  EXPECT_EQ(day2.Casings[0].Diameter, 86);
  EXPECT_EQ(day2.Casings[0].BottomDepth.GetValue(), 300000);
  // Not carried over.
  EXPECT_TRUE(day2.StartTime.isEmpty());
  EXPECT_TRUE(day2.EndTime.isEmpty());
  EXPECT_TRUE(day2.Memo.isEmpty());
  EXPECT_FALSE(day2.Redrilling.Done);
  EXPECT_TRUE(day2.WaterLevels.empty());
  EXPECT_TRUE(day2.RockSoils.empty());
  EXPECT_TRUE(day2.Drillings.empty());
  EXPECT_TRUE(day2.Jobs.Jobs.empty());
  // The first day is as it was.
  EXPECT_EQ(day1.EndDepth.GetValue(), 520000);
  EXPECT_EQ(day1.Memo, u"メモ"_s);
}

TEST_F(SiteReport, AddSubBoringNamesTheHoleByItsPlaceAndGivesEveryDayARecord) {
  TSiteReportData report;
  for (int i = 0; i < 3; ++i) report.AddWorkDay();
  // Gives the main hole a foreman, so that the check below can tell whether a new hole's records
  // copy from it.
  report.WorkDays[0]->SubBorings[0]->Foreman = u"山田"_s;

  TSubBoring* added = report.AddSubBoring(QString());
  // Without a name, the hole gets the template's type name and the number of holes present before
  // it. The main hole alone makes that 1.
  EXPECT_EQ(added->Name, u"別孔1"_s);
  EXPECT_FALSE(added->IsMain);
  EXPECT_EQ(added->Jobs.TypeName, u"別孔"_s);
  ASSERT_EQ(report.SubBorings.Items.size(), 2u);
  EXPECT_EQ(report.SubBorings.Items[1].get(), added);
  ASSERT_EQ(added->Dates.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const TDateSubBoring& record = *added->Dates[i];
    TDateWorkData& day = *report.WorkDays[i];
    EXPECT_EQ(record.WorkDay, &day);
    EXPECT_EQ(record.SubBoring, added);
    // The records made for days that already exist start at a set 0 but have no end, unlike the
    // main hole's first record, whose end is 0.
    EXPECT_EQ(record.StartDepth.GetValue(), 0);
    EXPECT_TRUE(record.EndDepth.IsNoValue());
    EXPECT_TRUE(record.Foreman.isEmpty());
    ASSERT_EQ(day.SubBorings.size(), 2u);
    // The new record comes after the main hole's, so a day's records keep the order of the holes.
    EXPECT_EQ(day.SubBorings[1], &record);
  }
  // The added hole has its own records; the template must stay without them, or they would reach
  // later holes.
  EXPECT_TRUE(report.SubBorings.Template->Dates.empty());

  EXPECT_EQ(report.AddSubBoring(u"B-2"_s)->Name, u"B-2"_s);
  // The named B-2 counts too: three holes stand before this one, so it becomes 3 although it is
  // only the second without a name.
  EXPECT_EQ(report.AddSubBoring(QString())->Name, u"別孔3"_s);

  // The reader clears the holes before it adds the ones the report lists.
  TSiteReportData fresh;
  fresh.SubBorings.Items.clear();
  // With no hole left the count is 0, and so is the number in the name.
  EXPECT_EQ(fresh.AddSubBoring(QString())->Name, u"別孔0"_s);
  EXPECT_EQ(fresh.AddSubBoring(u"本孔"_s)->Name, u"本孔"_s);
}

TEST_F(SiteReport, ClearingTheHolesTakesTheirRecordsOutOfTheWorkDays) {
  TSiteReportData report;
  report.AddSubBoring(QString());
  report.AddWorkDay();
  report.AddWorkDay();
  // The days hold plain pointers to records the holes keep alive, so clearing the holes must also
  // take the entries out of each day; otherwise they would point at freed records.
  report.SubBorings.Items.clear();
  for (const auto& day : report.WorkDays) EXPECT_TRUE(day->SubBorings.empty());
  // One record per day, not more, shows that the new hole starts on empty days and nothing of the
  // two old holes is left.
  report.AddSubBoring(u"A"_s);
  for (const auto& day : report.WorkDays) EXPECT_EQ(day->SubBorings.size(), 1u);
}

TEST_F(SiteReport, LinkDepthsStartsEachDayWhereTheDayBeforeEnded) {
  TSiteReportData report;
  report.AddWorkDay();
  report.AddWorkDay();
  TSubBoring& main = *report.SubBorings.Items[0];
  // Set the fields directly as the reader does, without passing ends on.
  main.Dates[0]->StartDepth.SetRawValue(0);
  main.Dates[0]->EndDepth.SetRawValue(500000);
  // A start of 4.5 m disagrees with the 5.0 m end of the day before, so the linking has something
  // to change.
  main.Dates[1]->StartDepth.SetRawValue(450000);
  main.Dates[1]->EndDepth.SetRawValue(800000);
  TSubBoring* single = report.AddSubBoring(u"単独"_s);
  // The linking must also get past a hole whose Dates is empty, where there is neither a first nor
  // a last day.
  report.SubBorings.Items.push_back(std::make_shared<TSubBoring>(false));  // no day records

  report.SubBorings.LinkDepths();

  EXPECT_EQ(main.Dates[0]->StartDepth.GetValue(), 0);
  EXPECT_EQ(main.Dates[0]->EndDepth.GetValue(), 500000);
  EXPECT_EQ(main.Dates[1]->StartDepth.GetValue(), 500000);
  // Besides the number, the kind must be that of an ordinary depth after the link.
  EXPECT_EQ(main.Dates[1]->StartDepth.GetKind(), TDepth().GetKind());
  EXPECT_EQ(main.Dates[1]->EndDepth.GetValue(), 800000);

  // A hole added later has no ends yet: its second start takes the first one's unset end.
  EXPECT_EQ(single->Dates[0]->StartDepth.GetValue(), 0);
  EXPECT_TRUE(single->Dates[1]->StartDepth.IsNoValue());

  TSiteReportData oneDay;
  oneDay.AddWorkDay();
  TDateSubBoring& only = *oneDay.SubBorings.Items[0]->Dates[0];
  // With a single day there is no earlier end to take, so the start of 1.2 m must stay and not
  // fall to 0.
  only.StartDepth.SetRawValue(120000);
  only.EndDepth.SetRawValue(340000);
  oneDay.SubBorings.LinkDepths();
  EXPECT_EQ(only.StartDepth.GetValue(), 120000);
  EXPECT_EQ(only.EndDepth.GetValue(), 340000);
}
