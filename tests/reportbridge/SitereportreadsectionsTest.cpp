// The sections of a hole's day (casings, re-drilling, water levels, drilling runs) and the
// tests and samplings of a day, each read from a small element tree.

#include <gtest/gtest.h>

#include <QDate>

#include <utility>
#include <vector>

#include "Basicdataobject.h"
#include "Sitereportdata.h"
#include "Sitereportreadbody.h"
#include "Sitereportreadholes.h"
#include "Sitereportreadtests.h"
#include "SitereportTestTree.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;
using namespace sitereporttest;

namespace {

// Marks a value as unset. Depths in these tests are raw integers of 100000 to the metre, so an
// unread depth stays distinct from a depth of 0.
constexpr std::int32_t kNone = kNoValueInt;

// A parsed snippet and its first element.
struct TSnippet {
  // Needs a text with at least one top-level node, since back() on an empty list is undefined.
  // Element is set from Document, so Document must stay declared first: members are initialised in
  // the order of their declaration.
  explicit TSnippet(const QString& text) : Document(ParseXml(text)), Element(Document->Children.back().get()) {}
  std::unique_ptr<TZrXmlNode> Document;
  // Points into Document and does not own the node, so it must not be used after the snippet is
  // gone.
  TZrXmlNode* Element;
};

QString CasingsXml(const std::vector<std::pair<QString, QString>>& casings) {
  QString text = u"<作業日_孔><孔_ケーシング情報>"_s;
  for (const auto& [diameter, depth] : casings) {
    text += u"<ケーシング>"_s;
    // A null diameter leaves the element out, while an empty one writes an element without text.
    // The test of the defaults needs both forms.
    if (!diameter.isNull()) text += u"<ケーシング_孔径>"_s + diameter + u"</ケーシング_孔径>"_s;
    text += u"<ケーシング_下端深度>"_s + depth + u"</ケーシング_下端深度></ケーシング>"_s;
  }
  return text + u"</孔_ケーシング情報></作業日_孔>"_s;
}

// Reads the casings under a given format version and returns pairs of diameter and raw depth,
// which compare and print more easily than the model's own type.
std::vector<std::pair<std::int32_t, std::int32_t>> Casings(std::int32_t version, const QString& xml) {
  TSiteReportData report;
  TSiteReportReadContext context(report, QString());
  // Set directly, so that these tests do not depend on how a version text is parsed.
  context.Version = version;
  TSnippet snippet(xml);
  std::vector<TDateCasing> list(1);  // carried over from the day before
  // An EXPECT, since an ASSERT returns without a value and could not be used in a function that
  // has a result.
  EXPECT_TRUE(ReadCasings(context, snippet.Element, list));
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  for (const TDateCasing& c : list) out.emplace_back(c.Diameter, c.BottomDepth.GetValue());
  return out;
}

// Gives each test a report with one work day and a context bound to that report, under the same
// fixed clock as the whole-file tests.
class SiteReportSections : public ::testing::Test {
 protected:
  void SetUp() override {
    FPreviousClock = SetSiteReportClock([] { return QDate(2024, 5, 1); });
    // Comes after the clock is set, so that a day that looks at the clock sees the fixed date. The
    // report keeps the day, and FDay merely points to it.
    FDay = FReport.AddWorkDay();
  }
  void TearDown() override { SetSiteReportClock(FPreviousClock); }

  TSiteReportClock FPreviousClock;
  TSiteReportData FReport;
  // Must stay declared after FReport, which it is given on construction. The text "1.01" makes it
  // format version 101.
  TSiteReportReadContext FContext{FReport, u"1.01"_s};
  TDateWorkData* FDay = nullptr;
};

using P = std::vector<std::pair<std::int32_t, std::int32_t>>;

}  // namespace

// The result for format 100 is that of sorting by depth and keeping the deepest casing of each run
// of one diameter. The mixed list sorts to 86 at 3, 5 and 5, then 66 at 10 and 12, which leaves 86
// at 5.0 and 66 at 12.0.
TEST(SiteReportCasings, FormatOneHundredCollapsesRunsOfOneDiameter) {
  const QString mixed = CasingsXml({{u"86"_s, u"5.0"_s}, {u"66"_s, u"12.0"_s}, {u"86"_s, u"3.0"_s},
                                    {u"86"_s, u"5.0"_s}, {u"66"_s, u"10.0"_s}});
  // The parentheses round the expected list are needed, because the preprocessor would otherwise
  // split the macro argument at the commas inside the braces.
  EXPECT_EQ(Casings(100, mixed), (P{{86, 500000}, {66, 1200000}}));
  const QString alternating = CasingsXml({{u"86"_s, u"3.0"_s}, {u"66"_s, u"6.0"_s}, {u"86"_s, u"9.0"_s}});
  // By depth the diameters run 86, 66, 86, so no two neighbours match and all three stay. Merging
  // by diameter alone would lose one of the 86 casings.
  EXPECT_EQ(Casings(100, alternating), (P{{86, 300000}, {66, 600000}, {86, 900000}}));
  // Later formats keep the document order, duplicates included.
  EXPECT_EQ(Casings(101, alternating), (P{{86, 300000}, {66, 600000}, {86, 900000}}));
  EXPECT_EQ(Casings(101, mixed), (P{{86, 500000}, {66, 1200000}, {86, 300000}, {86, 500000}, {66, 1000000}}));
}

TEST(SiteReportCasings, DiameterDefaultsAndAMissingSection) {
  // An absent, an empty and an unreadable diameter all become 66. The unreadable depth "x" is left
  // unset and the casing is still kept.
  EXPECT_EQ(Casings(101, CasingsXml({{QString(), u"1.0"_s}, {u""_s, u"2.0"_s}, {u"大"_s, u"x"_s}})),
            (P{{66, 100000}, {66, 200000}, {66, kNone}}));
  // Without the section the day has no casings, whatever it carried over.
  EXPECT_TRUE(Casings(101, u"<作業日_孔><孔_メモ>m</孔_メモ></作業日_孔>"_s).empty());
  // A section that is present but empty clears the carried-over casing just as a missing one does.
  EXPECT_TRUE(Casings(100, u"<作業日_孔><孔_ケーシング情報/></作業日_孔>"_s).empty());
}

TEST(SiteReportWater, ObservationCodes) {
  TSnippet snippet(
      u"<作業日_孔><孔_水位情報>"
      "<水位_観測データ><観測データ_水位>1.5</観測データ_水位><観測データ_種類>清水</観測データ_種類>"
      "<観測データ_作業状況>初期水位</観測データ_作業状況></水位_観測データ>"
      "<水位_観測データ><観測データ_種類>泥水</観測データ_種類><観測データ_作業状況>作業後</観測データ_作業状況></水位_観測データ>"
      "<水位_観測データ><観測データ_種類>海水</観測データ_種類><観測データ_作業状況>昼</観測データ_作業状況></水位_観測データ>"
      "<水位_観測データ><観測データ_水位>-</観測データ_水位></水位_観測データ>"
      "</孔_水位情報></作業日_孔>"_s);
  std::vector<TDateWaterLevel> levels(1);  // the list is not emptied
  ASSERT_TRUE(ReadWaterLevels(snippet.Element, levels));
  // One level was there before and four are added, even though three of the observations have no
  // usable water level.
  ASSERT_EQ(levels.size(), 5u);
  // Columns are level, kind and state. A kind the reader does not know gives 0, but an unknown
  // working state gives 3, while a missing one gives 0. A missing level and a bare "-" are both
  // unset.
  const std::int32_t want[][3] = {{150000, 1, 4}, {kNone, 2, 2}, {kNone, 0, 3}, {kNone, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    // The shift by one skips the entry that was in the list before the read.
    EXPECT_EQ(levels[i + 1].Level.GetValue(), want[i][0]) << i;
    EXPECT_EQ(levels[i + 1].WaterKind, want[i][1]) << i;
    EXPECT_EQ(levels[i + 1].WorkState, want[i][2]) << i;
  }
}

TEST(SiteReportRedrilling, DoneIsAPositiveInteger) {
  const struct {
    QString Text;
    bool Want;
  } cases[] = {{u"1"_s, true}, {u"5"_s, true}, {u"0"_s, false}, {u"-1"_s, false}, {u""_s, false}, {u"はい"_s, false}};
  for (const auto& c : cases) {
    TSnippet snippet(u"<作業日_孔><孔_再掘削><再掘削_実施>"_s + c.Text + u"</再掘削_実施></孔_再掘削></作業日_孔>"_s);
    TDateRedrilling redrilling;
    // Starts at the opposite of the expected value, so the case passes only if the reader really
    // writes the flag, also for empty text and for text that is no number.
    redrilling.Done = !c.Want;
    redrilling.Reason = u"前日"_s;
    ASSERT_TRUE(ReadRedrilling(snippet.Element, redrilling));
    EXPECT_EQ(redrilling.Done, c.Want) << c.Text.toStdString();
    EXPECT_EQ(redrilling.Reason, u"前日"_s);  // absent: unchanged
  }
}

TEST(SiteReportDrillings, RunsTimesPressuresAndCirculation) {
  TSnippet snippet(
      u"<作業日_孔><孔_削孔情報>"
      "<削孔情報><削孔情報_下端深度>1.0</削孔情報_下端深度><削孔情報_開始時間>8:00</削孔情報_開始時間>"
      "<削孔情報_終了時間>9:45</削孔情報_終了時間><削孔情報_給圧>1.25</削孔情報_給圧><削孔情報_送水種類>界面活性剤</削孔情報_送水種類>"
      "<削孔情報_掘進速度></削孔情報_掘進速度></削孔情報>"
      "<削孔情報><削孔情報_下端深度>2.0</削孔情報_下端深度><削孔情報_開始時間>8:00</削孔情報_開始時間>"
      "<削孔情報_終了時間>9:45</削孔情報_終了時間><削孔情報_掘進時間></削孔情報_掘進時間>"
      "<削孔情報_給圧>1,5</削孔情報_給圧><削孔情報_送水種類>油</削孔情報_送水種類></削孔情報>"
      "</孔_削孔情報></作業日_孔>"_s);
  // The record is built on this day, so the day is declared first and outlives it.
  TDateWorkData day(nullptr);
  TDateSubBoring record(&day);
  ASSERT_TRUE(ReadDrillings(snippet.Element, record));
  ASSERT_EQ(record.Drillings.size(), 2u);
  // This run has no element for its drilling time, so the minutes come from the clock times: 8:00
  // to 9:45 is 105.
  EXPECT_EQ(record.Drillings[0].Minutes, 105);
  // Pressure is kept in tenths: 1.25 is 12.5 tenths, which rounds up to 13.
  EXPECT_EQ(record.Drillings[0].Pressure.GetValue(), 13);
  EXPECT_EQ(record.Drillings[0].WaterKind, 4);
  EXPECT_EQ(record.Drillings[0].Speed, 0);  // empty: the element's default
  EXPECT_EQ(record.Drillings[1].Minutes, kNone);  // empty: unset, not computed
  // "1,5" with a comma is not read as a number. It becomes unset, and is not cut to 1 or taken as
  // 15.
  EXPECT_EQ(record.Drillings[1].Pressure.GetValue(), kNone);
  EXPECT_EQ(record.Drillings[1].WaterKind, 9);
}

TEST(SiteReportDrillings, ARunWithoutBottomFailsAfterTheValidOnes) {
  TSnippet snippet(
      u"<作業日_孔><孔_削孔情報>"
      "<削孔情報><削孔情報_下端深度>1.0</削孔情報_下端深度><削孔情報_掘進時間>30</削孔情報_掘進時間></削孔情報>"
      "<削孔情報><削孔情報_下端深度>2.0</削孔情報_下端深度><削孔情報_掘進時間>40</削孔情報_掘進時間></削孔情報>"
      "<削孔情報><削孔情報_掘進時間>50</削孔情報_掘進時間></削孔情報>"
      "</孔_削孔情報></作業日_孔>"_s);
  TDateWorkData day(nullptr);
  TDateSubBoring record(&day);
  EXPECT_FALSE(ReadDrillings(snippet.Element, record));
  // The two runs before the faulty one stay in the record and the third adds no entry, so after a
  // false result the record can be partly filled.
  ASSERT_EQ(record.Drillings.size(), 2u);
  EXPECT_EQ(record.Drillings[1].Minutes, 40);
}

TEST_F(SiteReportSections, SptStepsGiveTotalsAndTheEnd) {
  TSnippet snippet(
      u"<作業日_標準貫入試験>"
      "<標準貫入試験><標準貫入試験_開始深度>3.00</標準貫入試験_開始深度>"
      "<標準貫入試験_打撃回><標準貫入試験_打撃回数>5</標準貫入試験_打撃回数><標準貫入試験_貫入量>10</標準貫入試験_貫入量></標準貫入試験_打撃回>"
      "<標準貫入試験_打撃回><標準貫入試験_打撃回数>7</標準貫入試験_打撃回数><標準貫入試験_貫入量>10</標準貫入試験_貫入量></標準貫入試験_打撃回>"
      "<標準貫入試験_打撃回><標準貫入試験_打撃回数>9</標準貫入試験_打撃回数><標準貫入試験_貫入量>10</標準貫入試験_貫入量></標準貫入試験_打撃回>"
      "<標準貫入試験_標準貫入量></標準貫入試験_標準貫入量></標準貫入試験>"
      "<標準貫入試験><標準貫入試験_開始深度>4.00</標準貫入試験_開始深度>"
      "<標準貫入試験_打撃回><標準貫入試験_打撃回数>-3</標準貫入試験_打撃回数><標準貫入試験_貫入量>約5</標準貫入試験_貫入量></標準貫入試験_打撃回>"
      "<標準貫入試験_打撃回><標準貫入試験_打撃回数>4</標準貫入試験_打撃回数><標準貫入試験_貫入量>8</標準貫入試験_貫入量></標準貫入試験_打撃回>"
      "<標準貫入試験_標準貫入量>-5</標準貫入試験_標準貫入量></標準貫入試験>"
      "<標準貫入試験><標準貫入試験_開始深度>5.00</標準貫入試験_開始深度></標準貫入試験>"
      "</作業日_標準貫入試験>"_s);
  ASSERT_TRUE(ReadSPTs(FContext, snippet.Element, *FDay));
  ASSERT_EQ(FDay->SPTs.size(), 3u);
  const TSPTData& first = *FDay->SPTs[0];
  // 5 + 7 + 9 = 21 blows. The end below is 3.00 m plus three times 10 cm, so 3.30 m or 330000. The
  // empty step element gives the step of 10.
  EXPECT_EQ(first.TotalBlows, 21);
  EXPECT_EQ(first.Depth.GetValue(), 330000);
  EXPECT_EQ(first.StepPenetration, 10);
  const TSPTData& second = *FDay->SPTs[1];
  // A negative count and a text such as "約5" become 0, but their step keeps its place, so that
  // Blows and Penetrations still match index by index.
  EXPECT_EQ(second.Blows, (std::vector<std::int32_t>{0, 4}));
  EXPECT_EQ(second.Penetrations, (std::vector<std::int32_t>{0, 8}));
  // Only the 8 cm of the second step count: 4.00 m + 0.08 m = 4.08 m. The negative step value in
  // this test falls back to 10, like the empty one.
  EXPECT_EQ(second.Depth.GetValue(), 408000);
  EXPECT_EQ(second.StepPenetration, 10);
  const TSPTData& bare = *FDay->SPTs[2];
  EXPECT_TRUE(bare.Blows.empty());
  // Without any blows the test ends at its start depth.
  EXPECT_EQ(bare.Depth.GetValue(), 500000);
  EXPECT_EQ(FReport.SPTs.Items.size(), 3u);

  TSnippet empty(u"<作業日_標準貫入試験/>"_s);
  // An empty section is a success that adds nothing and leaves the day's three tests alone.
  EXPECT_TRUE(ReadSPTs(FContext, empty.Element, *FDay));
  EXPECT_EQ(FDay->SPTs.size(), 3u);
}

TEST_F(SiteReportSections, AnSptMissingARequiredElementFailsAndStaysUncomputed) {
  // In turn these lack the start depth, the penetration of a step and the blow count of a step.
  const QString cases[] = {
      u"<標準貫入試験><標準貫入試験_打撃回><標準貫入試験_打撃回数>5</標準貫入試験_打撃回数>"
      "<標準貫入試験_貫入量>10</標準貫入試験_貫入量></標準貫入試験_打撃回></標準貫入試験>"_s,
      u"<標準貫入試験><標準貫入試験_開始深度>1.00</標準貫入試験_開始深度><標準貫入試験_打撃回>"
      "<標準貫入試験_打撃回数>5</標準貫入試験_打撃回数></標準貫入試験_打撃回></標準貫入試験>"_s,
      u"<標準貫入試験><標準貫入試験_開始深度>1.00</標準貫入試験_開始深度><標準貫入試験_打撃回>"
      "<標準貫入試験_貫入量>10</標準貫入試験_貫入量></標準貫入試験_打撃回></標準貫入試験>"_s,
  };
  for (const QString& spt : cases) {
    // A report of its own for each case, because the failed test stays in the lists and would
    // spoil the next count.
    TSiteReportData report;
    TDateWorkData* day = report.AddWorkDay();
    TSiteReportReadContext context(report, u"1.01"_s);
    TSnippet snippet(u"<作業日_標準貫入試験>"_s + spt + u"</作業日_標準貫入試験>"_s);
    EXPECT_FALSE(ReadSPTs(context, snippet.Element, *day));
    // The entry is already in the day and in the report when the failure is found, and it stays in
    // both.
    ASSERT_EQ(day->SPTs.size(), 1u);
    EXPECT_TRUE(day->SPTs[0]->Blows.empty());
    // Unset even in the cases that give a start depth, because the end is not worked out after a
    // failure. The blows read up to that point are not stored either.
    EXPECT_EQ(day->SPTs[0]->Depth.GetValue(), kNone);
    EXPECT_EQ(report.SPTs.Items.size(), 1u);
  }
}

TEST_F(SiteReportSections, TestsAndSamplingsWithoutTheirNameAreSkipped) {
  TSnippet tests(
      u"<作業日_原位置試験>"
      "<原位置試験><原位置試験_試験名></原位置試験_試験名><原位置試験_上端深度>1.0</原位置試験_上端深度></原位置試験>"
      "<原位置試験><原位置試験_上端深度>1.0</原位置試験_上端深度></原位置試験>"
      "<原位置試験><原位置試験_試験名>透水試験</原位置試験_試験名><原位置試験_下端深度>2.5</原位置試験_下端深度></原位置試験>"
      "</作業日_原位置試験>"_s);
  ASSERT_TRUE(ReadSiteTests(FContext, tests.Element, *FDay));
  // The first test has an empty name and the second has none. Both are passed over without making
  // the read fail, even though they give a depth.
  ASSERT_EQ(FDay->SiteTests.size(), 1u);
  EXPECT_EQ(FDay->SiteTests[0]->Name, u"透水試験"_s);
  // A missing upper depth does not matter to the reader as long as there is a name.
  EXPECT_EQ(FDay->SiteTests[0]->UpperDepth.GetValue(), kNone);
  EXPECT_EQ(FDay->SiteTests[0]->Depth.GetValue(), 250000);
  // The entry points back to the day it was read for.
  EXPECT_EQ(FDay->SiteTests[0]->WorkDay, FDay);
  // The skipped tests are missing from the report's list too, so no nameless entry is left behind
  // there.
  EXPECT_EQ(FReport.SiteTests.size(), 1u);

  TSnippet samplings(
      u"<作業日_試料採取>"
      "<試料採取><試料採取_試料番号>S-0</試料採取_試料番号></試料採取>"
      "<試料採取><試料採取_採取方法>標準貫入</試料採取_採取方法><試料採取_試料番号>S-1</試料採取_試料番号>"
      "<試料採取_写真><作業_作業名>採取</作業_作業名>"
      "<作業_写真><写真_写真名>状況</写真_写真名></作業_写真><作業_写真><写真_撮影>1</写真_撮影></作業_写真>"
      "</試料採取_写真></試料採取>"
      "<試料採取><試料採取_採取方法>コア</試料採取_採取方法>"
      "<試料採取_写真><作業_写真><写真_写真名>状況</写真_写真名></作業_写真></試料採取_写真></試料採取>"
      "</作業日_試料採取>"_s);
  ASSERT_TRUE(ReadSamplings(FContext, samplings.Element, *FDay));
  // For a sampling the deciding element is the method: the first one has a sample number but no
  // method and is skipped.
  ASSERT_EQ(FDay->Samplings.size(), 2u);
  EXPECT_EQ(FDay->Samplings[0]->SampleNo, u"S-1"_s);
  EXPECT_EQ(FDay->Samplings[0]->Photo.Name, u"採取"_s);
  // The second photograph is marked as taken but has no name, so it is dropped, following the same
  // rule as in a job element.
  EXPECT_EQ(FDay->Samplings[0]->Photo.Photos.size(), 1u);
  // A photo element without a job name gives a job without photographs.
  EXPECT_TRUE(FDay->Samplings[1]->Photo.Photos.empty());
  EXPECT_EQ(FReport.Samplings.size(), 2u);
}
