// Holes and their day records: the photo jobs of a new hole, shared records of a copy, a hole
// leaving its work days, and an end depth passed on to the next day.

#include <gtest/gtest.h>

#include <QDate>

#include "Sitereportdata.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

class SiteSubBoring : public ::testing::Test {
 protected:
  void SetUp() override {
    FPreviousClock = SetSiteReportClock([] { return QDate(2024, 4, 1); });
  }
  void TearDown() override { SetSiteReportClock(FPreviousClock); }

  TSiteReportClock FPreviousClock;
};

TDepth Depth(int scaled) { return TDepth(scaled); }

}  // namespace

TEST_F(SiteSubBoring, ANewHoleHasOnePrescribedPhotoPerCheckAndNoJobs) {
  for (const bool isMain : {true, false}) {
    const TSubBoring hole(isMain);
    EXPECT_EQ(hole.IsMain, isMain);
    EXPECT_TRUE(hole.Name.isEmpty());
    EXPECT_EQ(hole.Jobs.TypeName, isMain ? u"本孔"_s : u"別孔"_s);
    EXPECT_TRUE(hole.Jobs.Jobs.empty());
    EXPECT_TRUE(hole.Dates.empty());
    EXPECT_TRUE(hole.BottomDepth.IsNoValue());
    EXPECT_TRUE(hole.RodCheckDepth.IsNoValue());
    EXPECT_EQ(hole.StopDate, 0.0);
    for (const auto& [job, name] : {std::pair{&hole.RodCheckPhotos, u"検尺"_s},
                                    std::pair{&hole.RemainingRodPhotos, u"残尺"_s}}) {
      EXPECT_EQ(job->Name, name);
      EXPECT_TRUE(job->PreSpecified);
      EXPECT_FALSE(job->Done);
      ASSERT_EQ(job->Photos.size(), 1u);
      EXPECT_EQ(job->Photos[0].Name, name);
      EXPECT_FALSE(job->Photos[0].Taken);
      EXPECT_EQ(job->Photos[0].ShotDate, 0.0);
      EXPECT_TRUE(job->Photos[0].FileName.isEmpty());
    }
  }
}

TEST_F(SiteSubBoring, ANewDayRecordHoldsItsDefaults) {
  TSiteReportData report;
  TDateWorkData day(&report);
  const TDateSubBoring record(&day);
  EXPECT_EQ(record.WorkDay, &day);
  EXPECT_EQ(record.SubBoring, nullptr);
  EXPECT_EQ(record.WorkStatus, 0);
  EXPECT_EQ(record.AssistantCount, 1);
  EXPECT_TRUE(record.StartDepth.IsNoValue());
  EXPECT_TRUE(record.EndDepth.IsNoValue());
  EXPECT_FALSE(record.Redrilling.Done);
  EXPECT_TRUE(record.Redrilling.StartDepth.IsNoValue());
  EXPECT_TRUE(record.Redrilling.EndDepth.IsNoValue());
  EXPECT_TRUE(record.Jobs.TypeName.isEmpty());
}

TEST_F(SiteSubBoring, ACopyOfAHoleSharesItsDayRecords) {
  TSiteReportData report;
  report.AddWorkDay();
  report.AddWorkDay();
  const TSubBoring& main = *report.SubBorings.Items[0];
  main.Dates[0]->Foreman = u"山田"_s;
  {
    const TSubBoring copy(main);
    ASSERT_EQ(copy.Dates.size(), 2u);
    EXPECT_EQ(copy.Dates[0].get(), main.Dates[0].get());
    EXPECT_EQ(copy.Dates[1].get(), main.Dates[1].get());
    EXPECT_EQ(copy.Name, u"本孔"_s);
    EXPECT_TRUE(copy.IsMain);
    EXPECT_EQ(copy.Dates[0]->Foreman, u"山田"_s);
    EXPECT_EQ(main.Dates[0].use_count(), 2);
  }
}

TEST_F(SiteSubBoring, DestroyingAHoleTakesOneRecordOutOfEachWorkDay) {
  TSiteReportData report;
  report.AddSubBoring(u"A"_s);
  report.AddSubBoring(u"B"_s);
  TDateWorkData* first = report.AddWorkDay();
  TDateWorkData* second = report.AddWorkDay();
  const TDateSubBoring* mainFirst = first->SubBorings[0];
  const TDateSubBoring* bFirst = first->SubBorings[2];
  const TDateSubBoring* mainSecond = second->SubBorings[0];
  const TDateSubBoring* bSecond = second->SubBorings[2];

  report.SubBorings.Items.erase(report.SubBorings.Items.begin() + 1);

  ASSERT_EQ(first->SubBorings.size(), 2u);
  EXPECT_EQ(first->SubBorings[0], mainFirst);
  EXPECT_EQ(first->SubBorings[1], bFirst);
  ASSERT_EQ(second->SubBorings.size(), 2u);
  EXPECT_EQ(second->SubBorings[0], mainSecond);
  EXPECT_EQ(second->SubBorings[1], bSecond);

  // The days go on in step with the remaining holes.
  TDateWorkData* third = report.AddWorkDay();
  ASSERT_EQ(third->SubBorings.size(), 2u);
  EXPECT_EQ(third->SubBorings[1]->SubBoring->Name, u"B"_s);
}

TEST_F(SiteSubBoring, SetEndDepthPassesTheDepthOnToTheNextRecordOfTheHole) {
  TSiteReportData report;
  for (int i = 0; i < 3; ++i) report.AddWorkDay();
  TSubBoring& hole = *report.SubBorings.Items[0];
  for (const auto& record : hole.Dates) record->StartDepth.SetRawValue(111);

  hole.Dates[0]->SetEndDepth(Depth(250000));
  EXPECT_EQ(hole.Dates[0]->EndDepth.GetValue(), 250000);
  EXPECT_EQ(hole.Dates[1]->StartDepth.GetValue(), 250000);
  EXPECT_EQ(hole.Dates[2]->StartDepth.GetValue(), 111);

  hole.Dates[2]->SetEndDepth(Depth(400000));
  EXPECT_EQ(hole.Dates[2]->EndDepth.GetValue(), 400000);
  EXPECT_EQ(hole.Dates[0]->StartDepth.GetValue(), 111);
  EXPECT_EQ(hole.Dates[1]->StartDepth.GetValue(), 250000);

  // A record its hole does not hold changes only itself.
  TDateSubBoring stray(report.WorkDays[0].get());
  stray.SubBoring = &hole;
  stray.SetEndDepth(Depth(900000));
  EXPECT_EQ(stray.EndDepth.GetValue(), 900000);
  for (const auto& record : hole.Dates) EXPECT_NE(record->StartDepth.GetValue(), 900000);
  TDateSubBoring loose(nullptr);
  loose.SetEndDepth(Depth(5));
  EXPECT_EQ(loose.EndDepth.GetValue(), 5);
}
