// Work days and their entries: SPT totals and end depths, the SPT section's step penetration,
// and copies of in-situ tests and samplings kept by the report.

#include <gtest/gtest.h>

#include <QDate>

#include "Sitereportdata.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

constexpr std::int32_t kNone = kNoValueInt;

class SiteWorkDay : public ::testing::Test {
 protected:
  void SetUp() override {
    FPreviousClock = SetSiteReportClock([] { return QDate(2024, 4, 1); });
  }
  void TearDown() override { SetSiteReportClock(FPreviousClock); }

  TSiteReportClock FPreviousClock;
};

}  // namespace

TEST_F(SiteWorkDay, ANewWorkDayAndItsEntriesHoldTheirDefaults) {
  TSiteReportData report;
  const TDateWorkData day(&report);
  EXPECT_EQ(day.Report, &report);
  EXPECT_EQ(day.Date, 0.0);
  EXPECT_EQ(day.Main, 0);
  EXPECT_TRUE(day.SubBorings.empty() && day.SPTs.empty() && day.SiteTests.empty() && day.Samplings.empty());

  const TRepSiteTest test;
  EXPECT_TRUE(test.UpperDepth.IsNoValue());
  EXPECT_TRUE(test.Depth.IsNoValue());
  EXPECT_EQ(test.WorkDay, nullptr);
  const TRepSampling sampling;
  EXPECT_TRUE(sampling.UpperDepth.IsNoValue());
  EXPECT_TRUE(sampling.Depth.IsNoValue());

  EXPECT_EQ(report.SPTs.StepPenetration, 10);
  EXPECT_TRUE(report.SPTs.Items.empty());
  EXPECT_EQ(report.SPTs.Photo.Name, u"標準貫入試験"_s);
  ASSERT_EQ(report.SPTs.Photo.Photos.size(), 1u);
  EXPECT_EQ(report.SPTs.Photo.Photos[0].Name, u"試験状況"_s);
}

TEST_F(SiteWorkDay, CalcSumsTheStepsAndSetsTheEndDepth) {
  struct Case {
    const char* name;
    std::int32_t start;  // scaled, 1 = 0.00001 m
    std::vector<std::int32_t> blows;
    std::vector<std::int32_t> penetrations;
    std::int32_t stepPenetration;
    std::int32_t totalBlows;
    std::int32_t totalPenetration;
    std::int32_t end;
  };
  const Case cases[] = {
      {"three full steps", 515000, {10, 12, 15}, {10, 10, 10}, 10, 37, 30, 545000},
      {"one step without penetration", 300000, {50}, {kNone}, 10, 50, 30, 330000},
      {"last step without penetration", 100000, {4, 6, 9}, {10, 10, kNone}, 8, 19, 28, 128000},
      {"no steps", 220000, {}, {}, 10, 0, 0, 220000},
      {"blows beyond 32 bits", 0, {2000000000, 2000000000}, {10, 10}, 10, kNone, 20, 20000},
      {"penetration beyond 32 bits", 0, {1, 1}, {2000000000, 2000000000}, 10, 2, kNone, kNone},
      {"end depth beyond 32 bits", 2147000000, {1}, {1000}, 10, 1, 1000, kNone},
      {"penetration beyond 32 bits once scaled", 0, {1}, {3000000}, 10, 1, 3000000, kNone},
      {"start without a value", kNone, {1}, {10}, 10, 1, 10, kNone},
  };
  for (const Case& c : cases) {
    TSiteReportData report;
    TSPTData* spt = report.AddWorkDay()->AddSPT();
    spt->UpperDepth.SetRawValue(c.start);
    spt->Blows = c.blows;
    spt->Penetrations = c.penetrations;
    spt->StepPenetration = c.stepPenetration;
    spt->Calc();
    EXPECT_EQ(spt->TotalBlows, c.totalBlows) << c.name;
    EXPECT_EQ(spt->TotalPenetration, c.totalPenetration) << c.name;
    EXPECT_EQ(spt->Depth.GetValue(), c.end) << c.name;
    EXPECT_EQ(spt->Depth.GetKind(), TDepth().GetKind()) << c.name;
    EXPECT_EQ(spt->UpperDepth.GetValue(), c.start) << c.name;
  }
}

TEST_F(SiteWorkDay, AddSPTPutsANewTestIntoTheDayAndTheReport) {
  TSiteReportData report;
  TDateWorkData* day = report.AddWorkDay();
  report.SPTs.SetStepPenetration(8);
  TSPTData* spt = day->AddSPT();
  EXPECT_EQ(spt->WorkDay, day);
  EXPECT_FALSE(spt->UpperDepth.IsNoValue());
  EXPECT_EQ(spt->UpperDepth.GetValue(), 0);
  EXPECT_TRUE(spt->Depth.IsNoValue());
  EXPECT_EQ(spt->TotalBlows, 0);
  EXPECT_EQ(spt->TotalPenetration, 0);
  EXPECT_EQ(spt->StepPenetration, 10);  // the section's value is not consulted
  ASSERT_EQ(report.SPTs.Items.size(), 1u);
  EXPECT_EQ(report.SPTs.Items[0].get(), spt);
  ASSERT_EQ(day->SPTs.size(), 1u);
  EXPECT_EQ(day->SPTs[0], spt);
}

TEST_F(SiteWorkDay, SetStepPenetrationReachesEverySPTOnlyWhenTheValueChanges) {
  TSiteReportData report;
  TDateWorkData* day = report.AddWorkDay();
  TSPTData* first = day->AddSPT();
  TSPTData* second = day->AddSPT();
  second->StepPenetration = 7;
  second->TotalPenetration = 21;

  report.SPTs.SetStepPenetration(10);  // the current value: nothing is touched
  EXPECT_EQ(first->StepPenetration, 10);
  EXPECT_EQ(second->StepPenetration, 7);

  report.SPTs.SetStepPenetration(5);
  EXPECT_EQ(report.SPTs.StepPenetration, 5);
  EXPECT_EQ(first->StepPenetration, 5);
  EXPECT_EQ(second->StepPenetration, 5);
  EXPECT_EQ(second->TotalPenetration, 21);  // nothing recomputed
}

TEST_F(SiteWorkDay, AddSiteTestAndAddSamplingStoreIndependentCopies) {
  TSiteReportData report;
  TDateWorkData* day = report.AddWorkDay();

  TRepSiteTest test;
  test.Name = u"孔内水平載荷試験"_s;
  test.UpperDepth.SetRawValue(300000);
  test.Depth.SetRawValue(310000);
  test.Photo.Photos.emplace_back(u"試験状況"_s);
  day->AddSiteTest(test);
  test.Name = u"変更"_s;
  test.Depth.SetRawValue(999000);
  test.Photo.Photos.clear();

  ASSERT_EQ(report.SiteTests.size(), 1u);
  ASSERT_EQ(day->SiteTests.size(), 1u);
  const TRepSiteTest* stored = day->SiteTests[0];
  EXPECT_EQ(stored, report.SiteTests[0].get());
  EXPECT_NE(stored, &test);
  EXPECT_EQ(stored->WorkDay, day);
  EXPECT_EQ(test.WorkDay, nullptr);
  EXPECT_EQ(stored->Name, u"孔内水平載荷試験"_s);
  EXPECT_EQ(stored->UpperDepth.GetValue(), 300000);
  EXPECT_EQ(stored->Depth.GetValue(), 310000);
  EXPECT_EQ(stored->Photo.Photos.size(), 1u);

  TRepSampling sampling;
  sampling.SampleNo = u"T-1"_s;
  day->AddSampling(sampling);
  sampling.SampleNo = u"T-2"_s;
  day->AddSampling(sampling);
  ASSERT_EQ(report.Samplings.size(), 2u);
  ASSERT_EQ(day->Samplings.size(), 2u);
  EXPECT_EQ(day->Samplings[0]->SampleNo, u"T-1"_s);
  EXPECT_EQ(day->Samplings[1]->SampleNo, u"T-2"_s);
  EXPECT_EQ(day->Samplings[1], report.Samplings[1].get());
  EXPECT_EQ(day->Samplings[0]->WorkDay, day);
}
