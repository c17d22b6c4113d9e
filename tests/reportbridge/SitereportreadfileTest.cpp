// A site report file read whole into the model: the fixture in every value it holds, stored
// in three encodings, the root's attributes and the refusals of what the reader cannot take,
// the hole section and the job elements.

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include <tuple>
#include <vector>

#include "Basicdataobject.h"
#include "Sitereportdata.h"
#include "Sitereportreadbody.h"
#include "Sitereportreadfile.h"
#include "SitereportTestTree.h"
#include "ZrDateTime.h"
#include "Zrerror.h"
#include "ZrTextCodec.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;
using namespace sitereporttest;

namespace {

// Stands for a value the document does not give. Expecting it differs from expecting 0, so a table
// row can tell an unset field from one that was read as zero.
constexpr std::int32_t kNone = kNoValueInt;

// Gives midnight of the date as the double the model stores. The expected tables write a missing
// date as a plain 0 instead.
double Day(int y, int m, int d) { return ZrDateTimeValue(QDate(y, m, d), QTime(0, 0)); }
// Turns metres into the integer that GetValue() returns, 100000 units to the metre, so 1.3 becomes
// 130000. The cast truncates towards zero. Adding or subtracting a half first keeps a product that
// falls just under a whole number in binary from losing one unit, also for negative depths.
std::int32_t Cm(double metres) { return static_cast<std::int32_t>(metres * 100000 + (metres >= 0 ? 0.5 : -0.5)); }

// Holds the report module's clock at 1 May 2024 while a test runs, so that no result can depend on
// the day of the run.
class SiteReportRead : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setter hands back the clock it replaces, and that one has to be kept, since TearDown
    // puts it back.
    FPreviousClock = SetSiteReportClock([] { return QDate(2024, 5, 1); });
  }
  // GoogleTest calls this even when an ASSERT has ended the test early. Without it the fixed date
  // would stay in force for later tests of the same process.
  void TearDown() override { SetSiteReportClock(FPreviousClock); }

  TSiteReportClock FPreviousClock;
};

// One drilling run. Bottom is in metres and goes through Cm before it is compared; the other
// numbers are compared as they stand.
struct TRunExpect {
  double Bottom;
  std::int32_t Minutes;
  std::int32_t WaterKind;
  std::int32_t Pressure;  // tenths, kNone when unset
};

// One hole's record within a day, with its depths in metres. The tables fill it by position, so
// the order of the members is part of their meaning. A null QString in a row equals an empty one
// in Qt's comparison, so it matches a record with no start time whichever of the two the model
// holds.
struct TRecordExpect {
  std::int32_t Status;
  QString StartTime, EndTime, Foreman;
  std::int32_t AssistantCount;
  QString Assistants;
  double Start, End;
  // Diameter and bottom depth in metres, in the order the record must hold them.
  std::vector<std::pair<std::int32_t, double>> Casings;
  std::vector<std::tuple<double, std::int32_t, std::int32_t>> Water;  // level, kind, state
  // A count alone, as is Jobs below. Names, colours and photographs are checked by hand for the
  // first day at the end of ExpectFixtureReport.
  std::size_t RockSoils;
  std::vector<TRunExpect> Runs;
  std::size_t Jobs;
};

// One penetration test. The rows show how the numbers hang together: blows 5, 7 and 9 make a total
// of 21, and three penetrations of 10 cm take a start of 1.0 m to an end of 1.3 m. The row with 50
// blows and penetration 0 ends where it starts, at 3.0 m.
struct TSptExpect {
  double Start;
  std::vector<std::int32_t> Blows, Penetrations;
  std::int32_t TotalBlows;
  double End;
};

// One work day. Its lists are compared by position, so they must follow the order of the day's
// entries in the model.
struct TDayExpect {
  double Date;
  QString Weather;
  std::vector<TRecordExpect> Records;
  std::vector<TSptExpect> SPTs;
  std::vector<QString> Tests;      // names
  std::vector<QString> Samplings;  // methods
};

const QString kYamadaCrew = u"佐藤、鈴木"_s;

// The table is built on the first call and shared afterwards. The holes stand in the same order on
// each day, and the main hole's depths join up: 0.0 to 5.0, 5.0 to 10.0, 10.0 to 15.0. The second
// hole's record on day two starts and ends at 2.0 with no runs, and the third day has 0 for its
// date. A change to the fixture file has to be repeated here.
const std::vector<TDayExpect>& FixtureDays() {
  static const std::vector<TDayExpect> days = {
      {Day(2024, 4, 1), u"晴れ"_s,
       {{1, u"8:00"_s, u"17:00"_s, u"山田"_s, 2, kYamadaCrew, 0.0, 5.0, {{86, 5.0}}, {{1.2, 1, 1}}, 2,
         {{2.0, 90, 2, 25}, {5.0, 120, 5, kNone}}, 1},
        {1, u"9:00"_s, u"16:00"_s, u"小林"_s, 1, u"高橋"_s, 0.0, 2.0, {{66, 2.0}}, {{0.8, 2, 2}}, 1,
         {{2.0, kNone, 1, kNone}}, 0}},
       {{1.0, {5, 7, 9}, {10, 10, 10}, 21, 1.3}, {3.0, {50}, {0}, 50, 3.0}},
       {u"孔内水平載荷試験"_s},
       {u"シンウォール"_s}},
      {Day(2024, 4, 2), u"曇り"_s,
       {{1, u"8:00"_s, u"17:30"_s, u"山田"_s, 2, kYamadaCrew, 5.0, 10.0, {{86, 5.0}, {66, 10.0}},
         {{3.1, 1, 1}, {3.4, 1, 2}}, 1, {{7.5, 210, 2, kNone}, {10.0, 150, 2, kNone}}, 0},
        {2, QString(), QString(), u"小林"_s, 1, u"高橋"_s, 2.0, 2.0, {}, {}, 0, {}, 0}},
       {{6.0, {12, 15, 20}, {10, 10, 10}, 47, 6.3}},
       {},
       {}},
      {0, u"雨"_s,
       {{3, u"8:00"_s, u"12:00"_s, u"山田"_s, 3, u"佐藤、鈴木、伊藤"_s, 10.0, 15.0, {{66, 15.0}}, {{2.5, 2, 5}}, 1,
         {{15.0, 210, 2, kNone}}, 0},
        {3, QString(), QString(), u"小林"_s, 1, u"高橋"_s, 2.0, 3.0, {{66, 3.0}}, {}, 0, {{3.0, 60, 2, kNone}}, 0}},
       {},
       {},
       {u"コアパック"_s}},
  };
  return days;
}

// Checks a whole report against the fixture, so that each stored encoding is held to the same
// values. The size checks before an index are ASSERTs because reading past the end would be
// undefined. Such a failure leaves this function, which must therefore return void, while the
// calling test carries on.
void ExpectFixtureReport(const TSiteReportData& report) {
  // Root, header and settings.
  EXPECT_EQ(report.Version.Version, 400);
  // An agency the reader does not know leaves 2 as well, so this value alone does not show that
  // the attribute was read. RootAttributesGiveVersionAndAgency settles that with agencies that
  // give 3 and 9999.
  EXPECT_EQ(report.Version.Agency, 2);
  EXPECT_EQ(report.Info.BoringName, u"TrmBrNo.2"_s);
  EXPECT_EQ(report.ScreenType, 1);
  // The six flags alternate between false and true, so a reader that took one for its neighbour
  // would fail here.
  EXPECT_FALSE(report.SettingWorkTime);
  EXPECT_TRUE(report.SettingAssistantCount);
  EXPECT_FALSE(report.SettingAssistantNames);
  EXPECT_TRUE(report.SettingSPT);
  EXPECT_FALSE(report.SettingDrillingInfo);
  EXPECT_TRUE(report.SettingShowSuspension);
  EXPECT_EQ(report.ImportDefinitionFile, u"import.def"_s);
  EXPECT_EQ(report.OutputDefinitionFile, u"output.def"_s);

  // Holes.
  ASSERT_EQ(report.SubBorings.Items.size(), 2u);
  const TSubBoring& main = *report.SubBorings.Items[0];
  EXPECT_EQ(main.Name, u"本孔"_s);
  // The same 15.0 m at which this hole's last record in the day table ends. The second hole agrees
  // with its own last record in the same way, at 3.0 m.
  EXPECT_EQ(main.BottomDepth.GetValue(), Cm(15.0));
  EXPECT_EQ(main.PlannedLength.GetValue(), Cm(15.0));
  EXPECT_EQ(main.Plan, u"計画どおり"_s);
  EXPECT_EQ(main.StopCriterion, u"N値50以上を5m確認"_s);
  EXPECT_TRUE(main.Stopped);
  EXPECT_EQ(main.StopReason, u"支持層確認"_s);
  EXPECT_EQ(main.StopDate, Day(2024, 4, 3));
  EXPECT_TRUE(main.RodChecked);
  EXPECT_EQ(main.RodCheckDepth.GetValue(), Cm(15.0));
  EXPECT_EQ(main.SelfCheck, 1);
  EXPECT_EQ(main.Witness, u"監督員 田中"_s);
  EXPECT_EQ(main.RodCheckDate, Day(2024, 4, 3));
  EXPECT_EQ(main.RodCheckPhotos.Name, u"検尺"_s);
  EXPECT_TRUE(main.RodCheckPhotos.Done);
  EXPECT_EQ(main.RodCheckPhotos.Date, Day(2024, 4, 3));
  ASSERT_EQ(main.RodCheckPhotos.Photos.size(), 1u);
  EXPECT_TRUE(main.RodCheckPhotos.Photos[0].Taken);
  EXPECT_EQ(main.RodCheckPhotos.Photos[0].ShotDate, Day(2024, 4, 3));
  EXPECT_EQ(main.RodCheckPhotos.Photos[0].FileName, u"P0001.JPG"_s);
  // Without its element the photo job keeps what the hole was built with.
  ASSERT_EQ(main.RemainingRodPhotos.Photos.size(), 1u);
  EXPECT_EQ(main.RemainingRodPhotos.Photos[0].Name, u"残尺"_s);
  EXPECT_FALSE(main.RemainingRodPhotos.Photos[0].Taken);
  EXPECT_TRUE(main.Completed);
  EXPECT_EQ(main.CompletionDate, Day(2024, 4, 3));
  EXPECT_EQ(main.CompletionProcess, u"埋め戻し"_s);
  ASSERT_EQ(main.Jobs.Jobs.size(), 1u);
  EXPECT_EQ(main.Jobs.Jobs[0].Name, u"孔口"_s);
  EXPECT_TRUE(main.Jobs.Jobs[0].PreSpecified);
  EXPECT_FALSE(main.Jobs.Jobs[0].Done);
  ASSERT_EQ(main.Jobs.Jobs[0].Photos.size(), 1u);
  EXPECT_EQ(main.Jobs.Jobs[0].Photos[0].Name, u"孔口全景"_s);
  const TSubBoring& second = *report.SubBorings.Items[1];
  EXPECT_EQ(second.Name, u"別孔1"_s);
  EXPECT_EQ(second.BottomDepth.GetValue(), Cm(3.0));
  EXPECT_EQ(second.SelfCheck, 0);
  ASSERT_EQ(second.RemainingRodPhotos.Photos.size(), 1u);
  EXPECT_EQ(second.RemainingRodPhotos.Photos[0].FileName, u"P0101.JPG"_s);
  EXPECT_TRUE(second.RemainingRodPhotos.Photos[0].Taken);

  // Photo definitions.
  EXPECT_EQ(report.SPTs.Photo.Name, u"標準貫入試験"_s);
  ASSERT_EQ(report.SPTs.Photo.Photos.size(), 2u);
  EXPECT_EQ(report.SPTs.Photo.Photos[1].Name, u"サンプラー"_s);
  // This step belongs to the collection. The single test entries have a StepPenetration of their
  // own, for which the section tests expect 10.
  EXPECT_EQ(report.SPTs.StepPenetration, 15);
  ASSERT_EQ(report.SiteTestJobs.Jobs.size(), 1u);
  EXPECT_EQ(report.SiteTestJobs.Jobs[0].Name, u"孔内水平載荷試験"_s);
  ASSERT_EQ(report.SamplingJobs.Jobs.size(), 2u);
  EXPECT_EQ(report.SamplingJobs.Jobs[0].Photos.size(), 2u);
  EXPECT_TRUE(report.SamplingJobs.Jobs[0].PreSpecified);
  EXPECT_EQ(report.SamplingJobs.Jobs[1].Name, u"デニソン"_s);
  EXPECT_FALSE(report.SamplingJobs.Jobs[1].PreSpecified);

  // Work days.
  const std::vector<TDayExpect>& days = FixtureDays();
  ASSERT_EQ(report.WorkDays.size(), days.size());
  for (std::size_t d = 0; d < days.size(); ++d) {
    // The checks in these loops share their source lines, so without the two traces a failure
    // would not tell which day or hole it came from.
    SCOPED_TRACE(testing::Message() << "day " << d);
    const TDateWorkData& day = *report.WorkDays[d];
    const TDayExpect& want = days[d];
    EXPECT_EQ(day.Date, want.Date);
    EXPECT_EQ(day.Weather, want.Weather);
    ASSERT_EQ(day.SubBorings.size(), want.Records.size());
    for (std::size_t h = 0; h < want.Records.size(); ++h) {
      SCOPED_TRACE(testing::Message() << "hole " << h);
      const TDateSubBoring& record = *day.SubBorings[h];
      const TRecordExpect& r = want.Records[h];
      EXPECT_EQ(record.WorkStatus, r.Status);
      EXPECT_EQ(record.StartTime, r.StartTime);
      EXPECT_EQ(record.EndTime, r.EndTime);
      EXPECT_EQ(record.Foreman, r.Foreman);
      EXPECT_EQ(record.AssistantCount, r.AssistantCount);
      EXPECT_EQ(record.Assistants, r.Assistants);
      // Depths are compared as integers, which makes the match exact and needs no tolerance.
      EXPECT_EQ(record.StartDepth.GetValue(), Cm(r.Start));
      EXPECT_EQ(record.EndDepth.GetValue(), Cm(r.End));
      ASSERT_EQ(record.Casings.size(), r.Casings.size());
      for (std::size_t i = 0; i < r.Casings.size(); ++i) {
        EXPECT_EQ(record.Casings[i].Diameter, r.Casings[i].first);
        EXPECT_EQ(record.Casings[i].BottomDepth.GetValue(), Cm(r.Casings[i].second));
      }
      ASSERT_EQ(record.WaterLevels.size(), r.Water.size());
      for (std::size_t i = 0; i < r.Water.size(); ++i) {
        EXPECT_EQ(record.WaterLevels[i].Level.GetValue(), Cm(std::get<0>(r.Water[i])));
        EXPECT_EQ(record.WaterLevels[i].WaterKind, std::get<1>(r.Water[i]));
        EXPECT_EQ(record.WaterLevels[i].WorkState, std::get<2>(r.Water[i]));
      }
      EXPECT_EQ(record.RockSoils.size(), r.RockSoils);
      ASSERT_EQ(record.Drillings.size(), r.Runs.size());
      for (std::size_t i = 0; i < r.Runs.size(); ++i) {
        EXPECT_EQ(record.Drillings[i].Depth.GetValue(), Cm(r.Runs[i].Bottom));
        EXPECT_EQ(record.Drillings[i].Minutes, r.Runs[i].Minutes);
        EXPECT_EQ(record.Drillings[i].WaterKind, r.Runs[i].WaterKind);
        // Already in tenths in the table, so it does not go through Cm: 25 means 2.5. The marker
        // for unset must also arrive here unscaled.
        EXPECT_EQ(record.Drillings[i].Pressure.GetValue(), r.Runs[i].Pressure);
      }
      EXPECT_EQ(record.Jobs.Jobs.size(), r.Jobs);
    }
    ASSERT_EQ(day.SPTs.size(), want.SPTs.size());
    for (std::size_t i = 0; i < want.SPTs.size(); ++i) {
      EXPECT_EQ(day.SPTs[i]->UpperDepth.GetValue(), Cm(want.SPTs[i].Start));
      // Comparing the vectors covers their length as well as their elements, so no size check
      // comes first.
      EXPECT_EQ(day.SPTs[i]->Blows, want.SPTs[i].Blows);
      EXPECT_EQ(day.SPTs[i]->Penetrations, want.SPTs[i].Penetrations);
      EXPECT_EQ(day.SPTs[i]->TotalBlows, want.SPTs[i].TotalBlows);
      EXPECT_EQ(day.SPTs[i]->Depth.GetValue(), Cm(want.SPTs[i].End));
    }
    ASSERT_EQ(day.SiteTests.size(), want.Tests.size());
    for (std::size_t i = 0; i < want.Tests.size(); ++i) EXPECT_EQ(day.SiteTests[i]->Name, want.Tests[i]);
    ASSERT_EQ(day.Samplings.size(), want.Samplings.size());
    for (std::size_t i = 0; i < want.Samplings.size(); ++i) EXPECT_EQ(day.Samplings[i]->Method, want.Samplings[i]);
  }

  // The entries of the first day in their details.
  const TDateWorkData& first = *report.WorkDays[0];
  EXPECT_EQ(first.Memo, u"搬入、段取り"_s);
  const TDateSubBoring& mainDay = *first.SubBorings[0];
  EXPECT_EQ(mainDay.Memo, u"初日"_s);
  const TDateDrilling& run = mainDay.Drillings[0];
  EXPECT_EQ(run.Speed, 20);
  // The three core values fit together: the run goes from 0.0 to 2.0 m, which is 200 cm, and 180
  // cm of core out of 200 is the rate of 90 percent below.
  EXPECT_EQ(run.Length, 200);
  EXPECT_EQ(run.CoreLength, 180);
  EXPECT_EQ(run.CoreRate, 90);
  EXPECT_EQ(run.Tube, u"シングル"_s);
  EXPECT_EQ(run.Bit, u"メタル"_s);
  EXPECT_EQ(run.Rotation, 120);
  EXPECT_EQ(run.WaterPressure.GetValue(), 8);
  EXPECT_EQ(run.WaterVolume, 30);
  EXPECT_EQ(run.Drainage, 25);
  EXPECT_EQ(mainDay.Drillings[1].Speed, kNone);  // absent: the model's default
  EXPECT_EQ(mainDay.RockSoils[1].Name, u"細砂"_s);
  EXPECT_EQ(mainDay.RockSoils[1].Color, u"灰"_s);
  EXPECT_EQ(mainDay.RockSoils[1].Remark, u"均質"_s);
  EXPECT_EQ(mainDay.Jobs.Jobs[0].Photos[0].FileName, u"P0002.JPG"_s);
  const TDateRedrilling& redrilling = first.SubBorings[1]->Redrilling;
  EXPECT_TRUE(redrilling.Done);
  EXPECT_EQ(redrilling.StartDepth.GetValue(), Cm(1.0));
  EXPECT_EQ(redrilling.EndDepth.GetValue(), Cm(2.0));
  EXPECT_EQ(redrilling.Reason, u"孔壁崩壊"_s);
  const TRepSiteTest& test = *first.SiteTests[0];
  EXPECT_EQ(test.UpperDepth.GetValue(), Cm(4.0));
  EXPECT_EQ(test.Depth.GetValue(), Cm(4.5));
  EXPECT_EQ(test.Comment, u"普通載荷"_s);
  ASSERT_EQ(test.Photo.Photos.size(), 1u);
  EXPECT_EQ(test.Photo.Photos[0].FileName, u"P0003.JPG"_s);
  const TRepSampling& sampling = *first.Samplings[0];
  EXPECT_EQ(sampling.UpperDepth.GetValue(), Cm(2.0));
  EXPECT_EQ(sampling.Depth.GetValue(), Cm(2.8));
  EXPECT_EQ(sampling.SampleNo, u"T-1"_s);
  EXPECT_EQ(sampling.Comment, u"乱れの少ない試料"_s);
  ASSERT_EQ(sampling.Photo.Photos.size(), 1u);
  EXPECT_EQ(sampling.Photo.Photos[0].FileName, u"P0004.JPG"_s);
  // The last sampling's second photograph has no name and is not kept.
  EXPECT_EQ(report.WorkDays[2]->Samplings[0]->Photo.Photos.size(), 1u);

  // Report-wide lists and texts.
  EXPECT_EQ(report.SPTs.Items.size(), 3u);
  // The report's own lists gather the entries of all days: 2 + 1 + 0 penetration tests, 1 + 0 + 0
  // site tests and 1 + 0 + 1 samplings. An entry known to its day but not to the report would show
  // up here.
  EXPECT_EQ(report.SiteTests.size(), 1u);
  EXPECT_EQ(report.Samplings.size(), 2u);
  EXPECT_EQ(report.SurveyFile, u"survey.bmf"_s);
  EXPECT_EQ(report.Remarks, u"試験報告のとおり"_s);
  EXPECT_EQ(report.DrillingTimeType, 1);
}

// The fixture's text with another declared encoding, in that encoding.
QByteArray Recoded(TZrTextEncoding encoding, const QString& declared, bool bom) {
  QString text = QString::fromUtf8(FixtureBytes());
  // The declaration is changed while the text is still decoded, so that the declared name and the
  // real bytes agree. The match is literal: a fixture that wrote its encoding in another way would
  // keep its old declaration.
  text.replace(u"encoding=\"utf-8\""_s, u"encoding=\""_s + declared + u"\""_s);
  QByteArray bytes;
  ZrEncodeText(text, encoding, bytes);
  // The bytes FF FE mark UTF-16 as little-endian, which the declared name "utf-16" leaves open.
  // The mark goes in after encoding because it is already in its stored form.
  if (bom) bytes.prepend("\xFF\xFE", 2);
  return bytes;
}

}  // namespace

TEST_F(SiteReportRead, TheFixtureReadsWholeAndLeavesTheErrorListsEmpty) {
  // The error and warning lists live outside the report, so entries from an earlier test would
  // otherwise be counted below.
  ClearErrors();
  TSiteReportData report;
  // Goes through the overload that takes a path, whereas the encoding test hands over bytes.
  ASSERT_TRUE(ReadSiteReportDocument(ZrTestDataPath(u"reportbridge/report-100.srd"_s), report));
  ExpectFixtureReport(report);
  EXPECT_EQ(GetErrorCount(), 0);
  EXPECT_EQ(GetWarningCount(), 0);
}

TEST_F(SiteReportRead, TheFixtureStoredAsShiftJisOrUtf16ReadsEqual) {
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"shift_jis", Recoded(TZrTextEncoding::ShiftJis, u"shift_jis"_s, false)},
      {"utf-16 with BOM", Recoded(TZrTextEncoding::Utf16LE, u"utf-16"_s, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Guards the test itself: if the recoding had changed nothing, the UTF-8 fixture would be read
    // again and the case would pass without proving anything.
    ASSERT_NE(c.Bytes, FixtureBytes());
    TSiteReportData report;
    ASSERT_TRUE(ReadSiteReportDocument(c.Bytes, report));
    ExpectFixtureReport(report);
  }
}

// A version that is not a number or is absent gives 400, and both 400 and 300 are accepted. Each
// case parses the fixture afresh because it rewrites the root.
TEST_F(SiteReportRead, RootAttributesGiveVersionAndAgency) {
  const struct {
    QString Version, Agency;
    std::int32_t WantVersion, WantAgency;
  } cases[] = {
      {u"400"_s, u"MoA"_s, 400, 3},
      {u"300"_s, u"Mlit"_s, 300, 2},  // a 3.00 header reads as well
      {u"x"_s, u"Other"_s, 400, 9999},
      {QString(), u"Unknown"_s, 400, 2},  // absent version, unknown agency kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Version.toStdString() + " " + c.Agency.toStdString());
    auto document = ParseFixture();
    TZrXmlNode* root = RootOf(*document);
    // Replaces the whole attribute text, which also drops the version the fixture came with. It
    // returns only through the SetValue below.
    root->Attribute.Text = u"DTD_version=\"1.00\" agency=\""_s + c.Agency + u"\""_s;
    // A null string means that the attribute is left out altogether, which is not the same case as
    // an empty value.
    if (!c.Version.isNull()) root->Attribute.SetValue(u"version"_s, c.Version);
    TSiteReportData report;
    ASSERT_TRUE(ReadSiteReportDocument(SerialiseUtf8(*document), report));
    EXPECT_EQ(report.Version.Version, c.WantVersion);
    EXPECT_EQ(report.Version.Agency, c.WantAgency);
  }
}

// Covers three kinds of refusal: bytes that are no complete XML, well-formed documents of the
// wrong shape, and a file that does not exist. In all of them the reader must return false.
TEST_F(SiteReportRead, WhatTheReaderCannotTakeIsRefused) {
  const QByteArray fixture = FixtureBytes();
  // Each of the three trees starts as the full fixture and is spoilt in one place, so the refusal
  // can be put down to that one change.
  auto otherRoot = ParseFixture();
  RootOf(*otherRoot)->Name = u"ボーリング"_s;
  auto noHeader = ParseFixture();
  RemoveChildren(RootOf(*noHeader), u"基礎情報"_s);
  auto noBody = ParseFixture();
  RemoveChildren(RootOf(*noBody), u"作業日報"_s);
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"no XML", QByteArray("not a report")},
      {"cut short", fixture.left(fixture.size() / 2)},
      {"another root", SerialiseUtf8(*otherRoot)},
      {"no header", SerialiseUtf8(*noHeader)},
      {"no body", SerialiseUtf8(*noBody)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new report for each case, so that nothing left by one refusal can influence the next.
    TSiteReportData report;
    EXPECT_FALSE(ReadSiteReportDocument(c.Bytes, report));
  }
  TSiteReportData report;
  EXPECT_FALSE(ReadSiteReportDocument(ZrTestDataPath(u"reportbridge/no-such-report.srd"_s), report));
}

TEST_F(SiteReportRead, ADoctypeIsTakenButNeverFollowed) {
  QString text = QString::fromUtf8(FixtureBytes());
  // This replaces each "?>" in the text, so it relies on the fixture having just the one that ends
  // the XML declaration. The DOCTYPE has to stand there, between the declaration and the root, and
  // it names a DTD at a path that is not meant to exist.
  text.replace(u"?>"_s, u"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"/nonexistent/report.dtd\">"_s);
  QByteArray bytes;
  ZrEncodeText(text, TZrTextEncoding::Utf8, bytes);
  TSiteReportData report;
  ASSERT_TRUE(ReadSiteReportDocument(bytes, report));
  // The three work days show that the body behind the DOCTYPE was read as usual.
  EXPECT_EQ(report.WorkDays.size(), 3u);
}

// The part before the point counts hundreds and the part after it is added, so 1.01 gives 101. A
// part that is not a number counts as 0: "x.05" gives 5 and "2.xx" gives 200. For 99999999.99 the
// sum would be 9999999999, far above 2147483647, and the result is 0 instead of a wrapped number.
TEST_F(SiteReportRead, TheDtdVersionGivesTheFormatVersion) {
  TSiteReportData report;
  const struct {
    QString Text;
    std::int32_t Want;
  } cases[] = {
      {u"1.00"_s, 100}, {u"1.01"_s, 101}, {QString(), 0}, {u"x.05"_s, 5}, {u"2.xx"_s, 200},
      {u"99999999.99"_s, 0},  // beyond 32 bits
  };
  for (const auto& c : cases) {
    // The context is a temporary that lives until the end of this statement, long enough for its
    // Version to be read.
    EXPECT_EQ(TSiteReportReadContext(report, c.Text).Version, c.Want) << c.Text.toStdString();
  }
}

TEST_F(SiteReportRead, HoleSectionReplacesTheHolesOnlyWhenItListsAny) {
  {  // no 孔 children: the report's own main hole stays
    auto document = ParseFixture();
    TZrXmlNode* body = BodyOf(*document);
    RemoveChildren(Child(body, u"孔情報"_s), u"孔"_s);
    // The fixture's days hold records for two holes, so they are taken out too, and this case
    // turns on the hole section alone.
    RemoveChildren(body, u"日別作業"_s);
    TSiteReportData report;
    // Calls the body reader directly, without the root and header, so the format version has to be
    // passed in as text.
    ASSERT_TRUE(ReadSiteReportBody(body, report, u"1.00"_s));
    // A newly built report already has its main hole. An empty section must leave it there,
    // because a report with no hole at all would be the alternative.
    ASSERT_EQ(report.SubBorings.Items.size(), 1u);
    EXPECT_EQ(report.SubBorings.Items[0]->Name, u"本孔"_s);
    EXPECT_TRUE(report.SubBorings.Items[0]->IsMain);
  }
  {  // without 孔情報 the body fails before the work days
    auto document = ParseFixture();
    TZrXmlNode* body = BodyOf(*document);
    RemoveChildren(body, u"孔情報"_s);
    TSiteReportData report;
    // The sections that follow must stay untouched after the failure, which the empty lists and
    // the empty survey file name below confirm.
    EXPECT_FALSE(ReadSiteReportBody(body, report, u"1.00"_s));
    EXPECT_TRUE(report.WorkDays.empty());
    EXPECT_TRUE(report.SamplingJobs.Jobs.empty());
    EXPECT_TRUE(report.SurveyFile.isEmpty());
  }
  {  // a hole without a name is named by its place
    auto document = ParseFixture();
    TZrXmlNode* body = BodyOf(*document);
    // The index 1 picks the second hole, since children of one name are counted from 0.
    RemoveChildren(Child(Child(body, u"孔情報"_s), u"孔"_s, 1), u"孔_孔名"_s);
    TSiteReportData report;
    ASSERT_TRUE(ReadSiteReportBody(body, report, u"1.00"_s));
    // The main hole has place 0, so the second hole gets the number 1. The fixture stores this
    // same name, so the check has force only because the name element was removed above.
    EXPECT_EQ(report.SubBorings.Items[1]->Name, u"別孔1"_s);
  }
}

TEST_F(SiteReportRead, JobElementsKeepOnlyNamedPhotos) {
  auto document = ParseXml(
      u"<作業><作業_作業名>採取</作業_作業名><作業_事前指定>2</作業_事前指定><作業_作業実施>-1</作業_作業実施>"
      "<作業_作業日>令和6年4月5日</作業_作業日>"
      "<作業_写真><写真_写真名>状況</写真_写真名><写真_撮影>1</写真_撮影><写真_撮影日>日付</写真_撮影日></作業_写真>"
      "<作業_写真><写真_撮影>1</写真_撮影></作業_写真>"
      "<作業_写真><写真_写真名>試料</写真_写真名><写真_撮影>x</写真_撮影></作業_写真></作業>"_s);
  TZrXmlNode* element = Child(document.get(), u"作業"_s);
  // The job starts with a name, a set flag and a photograph, so that anything the reader fails to
  // replace stays visible.
  TSiteJobData job(u"前"_s);
  job.Done = true;
  job.Photos.emplace_back(u"古い写真"_s);
  EXPECT_TRUE(ReadSiteJobElement(element, job));
  EXPECT_EQ(job.Name, u"採取"_s);
  // The element holds 2, and any positive number sets the flag, not just 1.
  EXPECT_TRUE(job.PreSpecified);
  EXPECT_FALSE(job.Done);  // a negative number is no flag
  // The document gives the date in the Japanese era: Reiwa 6 is 2018 + 6 = 2024.
  EXPECT_EQ(job.Date, Day(2024, 4, 5));
  // Three photo elements are read and the middle one has no name, so two remain. The old
  // photograph is gone, and Photos[1] below is the third element.
  ASSERT_EQ(job.Photos.size(), 2u);
  EXPECT_EQ(job.Photos[0].Name, u"状況"_s);
  EXPECT_TRUE(job.Photos[0].Taken);
  EXPECT_EQ(job.Photos[0].ShotDate, 0);  // no date: unchanged
  // "x" is not a number and leaves the photograph as not taken; it does not fail the element.
  EXPECT_FALSE(job.Photos[1].Taken);

  // Without a job name only the photos go.
  RemoveChildren(element, u"作業_作業名"_s);
  // A fresh job, because the first one already carries the values read above.
  TSiteJobData unnamed(u"前"_s);
  unnamed.Photos.emplace_back(u"古い写真"_s);
  EXPECT_TRUE(ReadSiteJobElement(element, unnamed));
  EXPECT_EQ(unnamed.Name, u"前"_s);
  // The element still holds 2 here, so this shows that the flags are not read once the name is
  // missing.
  EXPECT_FALSE(unnamed.PreSpecified);
  // The old photograph is dropped, and the named ones in the element are not taken over either.
  EXPECT_TRUE(unnamed.Photos.empty());
}
