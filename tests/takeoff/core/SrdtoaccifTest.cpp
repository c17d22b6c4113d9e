// Site daily reports in the take-off: the take-off text merged into a record, the boring name
// of an exchange text, and the built library on the fixture report (further hole, tests and
// samplings), with the name question and without a library beside the program.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringlogdata.h"
#include "Loadaccumulatedata.h"
#include "Srdtoaccif.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kQuestion = u"孔名が異なりますがインポートを続行しますか?"_s;

QString Report() { return ZrTestDataPath(u"reportbridge/report-100.srd"_s); }

// A record with its own hole, two further holes, one test and one sampling.
TAccumulateData Record() {
  TAccumulateData data;
  data.boring = u"B-1"_s;
  data.borings[0].Depth = TDepth(20.0);
  for (int k = 1; k <= 2; ++k) {
    TAccumulateBoring boring;
    boring.Value = k;
    data.borings.push_back(boring);
  }
  TAccumulateSiteTest test;
  test.Text = u"旧試験"_s;
  data.site_tests.push_back(test);
  TAccumulateSampling sampling;
  sampling.Text = u"旧採取"_s;
  data.samplings.push_back(sampling);
  return data;
}

class SiteReportTakeoff : public ::testing::Test {
 protected:
  void SetUp() override {
    SetShowErrorMessage(true);
    ZrSetProgramFolder(ZrTestBinDir());
  }
  void TearDown() override { ZrSetProgramFolder(QString()); }
  TZrMessageRecorder FMessages{ZrMsgOk};
  QTemporaryDir FTemp;
};

}  // namespace

TEST_F(SiteReportTakeoff, TextReplacesHolesTestsAndSamplingsItHolds) {
  TAccumulateData data = Record();
  const QString text =
      u"<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<root><borings>"
      "<boring><boring_name>x</boring_name><bottom>12.5</bottom></boring>"
      "<boring><boring_name>y</boring_name></boring><boring><bottom>30</bottom></boring></borings>"
      "<site_tests><site_test><test_name>𩸽試験</test_name><ed_depth>4.5</ed_depth></site_test>"
      "<site_test><st_depth>1</st_depth></site_test>"
      "<site_test><test_name>透水</test_name><st_depth>2.25</st_depth><ed_depth>3</ed_depth></site_test>"
      "</site_tests></root>"_s;
  ASSERT_TRUE(ReadTakeoffXmlText(text, data));
  ASSERT_EQ(data.borings.size(), 4u);
  EXPECT_EQ(data.borings[0].Depth, TDepth(20.0));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(data.borings[k].Value, k);
  EXPECT_EQ(data.borings[1].Depth, TDepth(12.5));
  ASSERT_EQ(data.borings[1].pore_sizes.size(), 1u);
  EXPECT_EQ(data.borings[1].pore_sizes[0].Depth, TDepth(12.5));
  EXPECT_EQ(data.borings[1].pore_sizes[0].Value, 66);
  EXPECT_TRUE(data.borings[2].Depth.IsNoValue());
  EXPECT_TRUE(data.borings[2].pore_sizes.empty());
  ASSERT_EQ(data.site_tests.size(), 2u);
  EXPECT_EQ(data.site_tests[0].Text, u"𩸽試験"_s);  // outside CP932, kept
  EXPECT_EQ(data.site_tests[0].UpperDepth, TDepth(0));
  EXPECT_EQ(data.site_tests[0].Depth, TDepth(4.5));
  EXPECT_EQ(data.site_tests[1].UpperDepth, TDepth(2.25));
  // No samplings element: the samplings stay.
  ASSERT_EQ(data.samplings.size(), 1u);
  EXPECT_EQ(data.samplings[0].Text, u"旧採取"_s);
  EXPECT_EQ(FMessages.Count(), 0) << FMessages.Texts().join(u"|"_s).toStdString();
}

TEST_F(SiteReportTakeoff, TextThatIsNoXmlChangesNothing) {
  TAccumulateData data = Record();
  EXPECT_FALSE(ReadTakeoffXmlText(u"<root><borings></root>"_s, data));
  EXPECT_EQ(FMessages.Count(), 1);
  EXPECT_EQ(data.borings.size(), 3u);
  EXPECT_EQ(data.site_tests.at(0).Text, u"旧試験"_s);
  // XML without root changes nothing either, and is no failure.
  EXPECT_TRUE(ReadTakeoffXmlText(u"<other><borings/></other>"_s, data));
  EXPECT_EQ(data.borings.size(), 3u);
}

TEST(GetBoringNameOfBedText, FoundUnescapedOrEmpty) {
  const std::pair<QString, QString> cases[] = {
      {u"<a><ボーリング名>B-1</ボーリング名></a>"_s, u"B-1"_s},
      {u"<ボーリング名>B&amp;1</ボーリング名>"_s, u"B&1"_s},
      {u"<ボーリング名></ボーリング名>"_s, QString()},
      {u"<ボーリング名>B-1"_s, QString()},
      {u"<調査名>x</調査名>"_s, QString()},
  };
  for (const auto& [text, name] : cases) EXPECT_EQ(GetBoringNameOfBedText(text), name) << text.toStdString();
}

TEST_F(SiteReportTakeoff, ReportLoadsWithItsFurtherHoleTestsAndSamplings) {
  TBoringLogData log;
  ASSERT_TRUE(ReadSiteReportBoringLog(Report(), log));
  TAccumulateData data;
  const TBedAccumulateSettingData setting;
  FMessages.Clear();  // the setting's own note of a missing laboratory-test file
  // The extension is compared without case.
  const QString upper = QDir(FTemp.path()).filePath(u"B.SRD"_s);
  ASSERT_TRUE(QFile::copy(Report(), upper));
  ASSERT_TRUE(LoadAccumulateDataFromFile(upper, data, setting));
  EXPECT_EQ(data.org_file, upper);
  EXPECT_EQ(data.boring, log.Info.BoringName);
  ASSERT_EQ(data.borings.size(), 2u);
  EXPECT_EQ(data.borings[1].Value, 1);
  EXPECT_FALSE(data.borings[1].pore_sizes.empty());
  EXPECT_FALSE(data.site_tests.empty());
  EXPECT_FALSE(data.samplings.empty());
  QString name;
  ASSERT_TRUE(ReadBoringNameFromFile(upper, name));
  EXPECT_EQ(name, log.Info.BoringName);
  EXPECT_EQ(FMessages.Count(), 0) << FMessages.Texts().join(u"|"_s).toStdString();
}

TEST_F(SiteReportTakeoff, ImportAsksOnlyWhenTheNamesDiffer) {
  TBoringLogData log;
  ASSERT_TRUE(ReadSiteReportBoringLog(Report(), log));
  // Same name: no question.
  TAccumulateData same = Record();
  same.boring = log.Info.BoringName;
  ASSERT_TRUE(ImportSiteReportTakeoff(Report(), same));
  EXPECT_EQ(FMessages.Count(), 0) << FMessages.Texts().join(u"|"_s).toStdString();
  EXPECT_EQ(same.borings.size(), 2u);

  // Another name, "No": nothing changes.
  TAccumulateData other = Record();
  FMessages.SetAnswer(ZrMsgNo);
  EXPECT_FALSE(ImportSiteReportTakeoff(Report(), other));
  ASSERT_EQ(FMessages.Count(), 1);
  EXPECT_EQ(FMessages.Texts().value(0), kQuestion);
  EXPECT_EQ(FMessages.Messages()[0].Buttons, TZrMsgButtons::YesNo);
  EXPECT_EQ(other.borings.size(), 3u);
  EXPECT_EQ(other.site_tests.at(0).Text, u"旧試験"_s);

  FMessages.SetAnswer(ZrMsgYes);
  EXPECT_TRUE(ImportSiteReportTakeoff(Report(), other));
  EXPECT_EQ(other.borings.size(), 2u);

  // A name written escaped in the report is compared as the name itself: no question.
  QByteArray bytes = ZrReadFileBytes(Report());
  bytes.replace("<ボーリング名>TrmBrNo.2</ボーリング名>", "<ボーリング名>B&amp;1</ボーリング名>");
  const QString escaped = QDir(FTemp.path()).filePath(u"escaped.srd"_s);
  ASSERT_TRUE(ZrWriteFileBytes(escaped, bytes));
  TAccumulateData ampersand = Record();
  ampersand.boring = u"B&1"_s;
  FMessages.Clear();
  EXPECT_TRUE(ImportSiteReportTakeoff(escaped, ampersand));
  EXPECT_EQ(FMessages.Count(), 0) << FMessages.Texts().join(u"|"_s).toStdString();
}

TEST_F(SiteReportTakeoff, WithoutTheLibraryEverythingIsFalseAndSilent) {
  const TBedAccumulateSettingData setting;
  ZrSetProgramFolder(FTemp.path());
  FMessages.Clear();
  QString bed = u"kept"_s;
  QString takeoff = u"kept"_s;
  EXPECT_FALSE(ConvertSiteReportForTakeoff(Report(), bed, takeoff));
  EXPECT_EQ(bed, u"kept"_s);
  TBoringLogData log;
  EXPECT_FALSE(ReadSiteReportBoringLog(Report(), log));
  EXPECT_FALSE(ReadSiteReportWithTakeoff(Report(), log, takeoff));
  TAccumulateData data = Record();
  EXPECT_FALSE(ImportSiteReportTakeoff(Report(), data));
  EXPECT_EQ(data.borings.size(), 3u);
  TAccumulateData loaded;
  EXPECT_FALSE(LoadAccumulateDataFromFile(Report(), loaded, setting));
  EXPECT_TRUE(loaded.org_file.isEmpty());
  QString name = u"kept"_s;
  EXPECT_FALSE(ReadBoringNameFromFile(Report(), name));
  EXPECT_EQ(name, u"kept"_s);
  EXPECT_EQ(FMessages.Count(), 0) << FMessages.Texts().join(u"|"_s).toStdString();
}
