/*
 * Runs the sheet checks on a few rows built in memory and compares what they return, the errors
 * they leave and whether they changed a text. The error list, the character mode, the check depth
 * and the corrected flag live outside the tests and are shared by them, so the fixture sets them
 * before each test. Within a test they build up: an error or a raised flag stays until it is
 * cleared.
 */
#include "Bedlogdatacheck.h"

#include "Boriohelper.h"
#include "Zrerror.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The switches of the character check as the editor's check sets them, put back afterwards.
class DataCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearErrors();
    SetAvailableCharMode(true, true);
    ResetCorrectedFlag();
    SetCheckDrillingDepth(TDepth());
  }
  void TearDown() override {
    SetAvailableCharMode(false, false);
    SetCheckDrillingDepth(TDepth());
    ClearErrors();
  }
  static QStringList Errors() {
    QStringList texts;
    for (int i = 0; i < GetErrorCount(); ++i) texts << GetError(i).Message + u" @ "_s + GetError(i).Place;
    return texts;
  }
};

TLugeonStep Step(int number, const QString& pressure, const QString& injection) {
  TLugeonStep step;
  step.TestNo = number;
  step.Pressure = pressure;
  step.Injection = injection;
  return step;
}

}  // namespace

// The first step is complete and leaves no error. The place counts rows from 1, so steps[1] is
// reported as row 2. The last step has its pressure and injection but asks for test 2, while only
// test 1 exists.
TEST_F(DataCheck, LugeonPointsNeedPressureInjectionAndATestOfTheirNumber) {
  TLugeon test;
  test.TestNo = 1;
  std::vector<TLugeon> tests = {test};
  std::vector<TLugeonStep> steps = {Step(1, u"0.100"_s, u"1.20"_s), Step(1, QString(), u"1.20"_s),
                                    Step(1, u"0.200"_s, QString()), Step(2, u"0.300"_s, u"2.00"_s)};
  EXPECT_FALSE(CheckLugeonSheet(tests, steps, TBoringVersion(400)));
  EXPECT_EQ(Errors(), (QStringList{u"有効圧力が設定されていません @ 原位置試験-ルジオン試験詳細データ 2行目"_s,
                                   u"注入量が設定されていません @ 原位置試験-ルジオン試験詳細データ 3行目"_s,
                                   u"試験番号に合致するルジオン試験データがありません @ 原位置試験-ルジオン試験詳細データ 4行目"_s}));
  EXPECT_FALSE(WasCorrected());
}

TEST_F(DataCheck, DepthsBeyondTheCheckDepthAreReportedOncePerDepth) {
  std::vector<TFaultFractureClass> faults(2);
  faults[0].UpperDepth = TDepth(u"10.00"_s);
  faults[0].Depth = TDepth(u"12.00"_s);
  faults[1].UpperDepth = TDepth(u"52.30"_s);
  faults[1].Depth = TDepth(u"53.00"_s);
  EXPECT_TRUE(CheckFaultSheet(faults, TBoringVersion(400)));  // no check depth yet
  SetCheckDrillingDepth(TDepth(u"52.21"_s));
  EXPECT_FALSE(CheckFaultSheet(faults, TBoringVersion(400)));
  // Both depths of the second row, 52.30 and 53.00, lie below 52.21, so the same text comes twice.
  // The first row ends at 12.00 and adds nothing.
  EXPECT_EQ(Errors(), (QStringList(2, u"総削孔長より深い深度があります @ 断層破砕帯 2行目"_s)));
}

TEST_F(DataCheck, ACorrectedTextRaisesTheFlagAndAGoodOneDoesNot) {
  std::vector<TSiteTest> tests(1);
  tests[0].TestName = u"現場密度試験"_s;
  EXPECT_TRUE(CheckOtherSiteTestSheet(tests));
  EXPECT_FALSE(WasCorrected());
  tests[0].TestResult = u"良好①"_s;
  EXPECT_FALSE(CheckOtherSiteTestSheet(tests));
  EXPECT_TRUE(WasCorrected());
  // The check writes its correction into the row itself. Only the change is required here, not a
  // certain substitute.
  EXPECT_NE(tests[0].TestResult, u"良好①"_s);
  ASSERT_GE(GetErrorCount(), 1);
  EXPECT_EQ(GetError(0).Place, u"原位置試験 1行目"_s);
  ResetCorrectedFlag();
  EXPECT_FALSE(WasCorrected());
}
