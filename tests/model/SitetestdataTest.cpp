/*
 * Checks the starting values, number formats and self-assignment of the site test items. Integer
 * defaults are compared through a table, in which the permeability test code alone starts at -1
 * and the others at kNoValueInt. Value members are probed through member pointers: each has to
 * start unset, then take a text and give it back in its own format. The last test fills the items
 * and assigns them to themselves, with one value left unset.
 */
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Sitetestdata.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

TEST(SiteTestItems, NewItemsUseMinusOneOnlyForTheChoiceOfTestCode) {
  const TIntDefault cases[] = {
      {"TPermeability::TestCode", TPermeability().TestCode, -1},
      {"TPoreLoading::TestMethodCode", TPoreLoading().TestMethodCode.GetValue(), kNoValueInt},
      {"TPSWave::Velocity", TPSWave().Velocity, kNoValueInt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(c.Actual, c.Expected);
  }
  const TPoreLoading loading;
  EXPECT_TRUE(loading.TestMethod.isEmpty());
  EXPECT_TRUE(loading.LoadingPattern.isEmpty());
  EXPECT_TRUE(TPermeability().TestMethod.isEmpty());
  EXPECT_TRUE(TPSWave().ExcitationMethod.isEmpty());
  const TSiteTest other;
  EXPECT_TRUE(other.TestName.isEmpty());
  EXPECT_TRUE(other.TestResult.isEmpty());
}

TEST(SiteTestItems, ValueMembersStartUnsetWithTheirPlacesAndExponentForm) {
  // Each probe names a member, the text put in and the text expected back. Pressures keep one
  // decimal, so 125.46 becomes 125.5 and 980.04 becomes 980.0 with its zero kept. Moduli and the
  // coefficient use an exponent with two decimals, so 12345 becomes 1.23E+04.
  const TValueProbe probes[] = {
      ProbeValue("InitialPressure", &TPoreLoading::InitialPressure, u"125.46"_s, u"125.5"_s),
      ProbeValue("YieldPressure", &TPoreLoading::YieldPressure, u"980.04"_s, u"980.0"_s),
      ProbeValue("DeformationModulus", &TPoreLoading::DeformationModulus, u"12345"_s,
                 u"1.23E+04"_s),
      ProbeValue("SecantElasticModulus", &TPoreLoading::SecantElasticModulus, u"2.5e3"_s,
                 u"2.50E+03"_s),
      ProbeValue("TangentElasticModulus", &TPoreLoading::TangentElasticModulus, u"7e-1"_s,
                 u"7.00E-01"_s),
      ProbeValue("Coefficient", &TPermeability::Coefficient, u"1.2e-5"_s, u"1.20E-05"_s),
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(p.Field);
    EXPECT_TRUE(p.StartsUnset);
    EXPECT_EQ(p.Text, p.Expected);
  }
}

TEST(SiteTestItems, SelfAssignmentLeavesEveryValueUnchanged) {
  TPoreLoading loading;
  loading.TestMethodCode = 12;
  loading.TestMethod = u"地盤の物性を評価するためのプレッシャーメータ試験方法"_s;
  loading.InitialPressure.SetText(u"50.5"_s);
  loading.DeformationModulus.SetText(u"3.1e4"_s);
  AssignToItself(loading);
  EXPECT_EQ(loading.TestMethodCode.GetValue(), 12);
  EXPECT_EQ(loading.TestMethod, u"地盤の物性を評価するためのプレッシャーメータ試験方法"_s);
  EXPECT_EQ(loading.InitialPressure.GetText(), u"50.5"_s);
  // The text comes back formatted rather than as typed: 3.1e4 reads as 3.10E+04.
  EXPECT_EQ(loading.DeformationModulus.GetText(), u"3.10E+04"_s);
  // This pressure was never set, and self-assignment must not turn it into a number.
  EXPECT_TRUE(loading.YieldPressure.IsNoValue());

  TPermeability permeability;
  permeability.TestCode = 3;
  permeability.Coefficient.SetText(u"4.5e-7"_s);
  AssignToItself(permeability);
  EXPECT_EQ(permeability.TestCode, 3);
  EXPECT_EQ(permeability.Coefficient.GetText(), u"4.50E-07"_s);

  TSiteTest other;
  other.TestName = u"孔内水平載荷"_s;
  other.TestResult = u"12.5 kN/m2"_s;
  AssignToItself(other);
  EXPECT_EQ(other.TestName, u"孔内水平載荷"_s);
  EXPECT_EQ(other.TestResult, u"12.5 kN/m2"_s);
}
