/*
 * Checks the pressure unit conversion and the items that describe drilling: core runs, feed
 * pressure, water supply and tube and bit names. The conversion tests pin exact constants, since
 * PressureUnitFactor takes the target code first and the source code second and multiplies two
 * fixed factors. The item tests follow a value from construction through copy, assignment and
 * self-assignment, and expect its tag, its decimal places and its unset state to travel with it.
 * Plain integers mark "unset" with kNoValueInt or -1, the richer value types answer IsNoValue().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Drillingconditiondata.h"
#include "ItemTestSupport.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

TEST(DrillingItems, PressureUnitFactorGoesThroughKilopascals) {
  struct Case {
    int Target;
    int Source;
    double Factor;
  };
  // The source is brought to kPa and then to the target: from code 0 to code 3 is 1000 x
  // 0.01019716 = 10.19716, and back is 98.0665 x 0.001 = 0.0980665. Codes 1 and 2 both have the
  // factor 1, and codes outside 1 to 3, such as -4 and 99, count as MPa.
  const Case cases[] = {
      {0, 0, 1.0},      {3, 3, 1.0},         {1, 1, 1.0},        {7, 7, 1.0},
      {1, 2, 1.0},      {2, 1, 1.0},         {1, 0, 1000.0},     {0, 1, 0.001},
      {2, 0, 1000.0},   {3, 0, 10.19716},    {0, 3, 0.0980665},  {3, 1, 0.01019716},
      {1, 3, 98.0665},  {3, 2, 0.01019716},  {-4, 3, 0.0980665}, {3, 99, 10.19716},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.Target << ", source " << c.Source);
    EXPECT_DOUBLE_EQ(PressureUnitFactor(c.Target, c.Source), c.Factor);
  }
}

TEST(DrillingItems, PressureUnitFactorOfEqualCodesIsExactlyOne) {
  for (int code : {0, 1, 2, 3, 7, -1}) {
    SCOPED_TRACE(code);
    // Equal codes need their own shortcut: through kPa, code 3 to itself would give 98.0665 x
    // 0.01019716, about 0.9999998.
    EXPECT_EQ(PressureUnitFactor(code, code), 1.0);
  }
  // Two different codes that both mean MPa still go through kPa: 1000 x 0.001.
  EXPECT_EQ(PressureUnitFactor(0, 7), 1000.0 * 0.001);
}

TEST(DrillingItems, KgfRoundTripKeepsTheFixedConstants) {
  // 0.01019716 is not 1/98.0665: a round trip through kgf/cm² misses 1 by a few parts in ten
  // million, which the drilling sheet's stored values rely on.
  const double roundTrip = PressureUnitFactor(0, 3) * PressureUnitFactor(3, 0);
  // The product is about 0.99999979, so the gap is near 2.1e-7 and lies between the two bounds.
  // Exact reciprocals would close it and fail the lower bound.
  EXPECT_GT(std::fabs(roundTrip - 1.0), 1e-7);
  EXPECT_LT(std::fabs(roundTrip - 1.0), 1e-6);
  EXPECT_NE(PressureUnitFactor(3, 0), 1000.0 / 98.0665);
}

TEST(DrillingItems, NewCoreRunHasItsOriginTagsAndUnsetValues) {
  const TDrillingCoreInfo run;
  struct Tagged {
    const char* Field;
    // A reference into run, which therefore has to outlive the table.
    const TTaggedInt& Value;
    int Tag;
  };
  const Tagged cases[] = {
      {"DrillingSpeed", run.DrillingSpeed, kTagOther},
      {"AdvanceLength", run.AdvanceLength, kTagAuto},
      {"CoreRecovery", run.CoreRecovery, kTagOther},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_TRUE(c.Value.IsNoValue());
    EXPECT_EQ(c.Value.GetTag(), c.Tag);
  }
  EXPECT_EQ(run.CoreLength, kNoValueInt);
  EXPECT_TRUE(run.StartTime.isEmpty());
  EXPECT_TRUE(run.EndTime.isEmpty());
}

TEST(DrillingItems, NewConditionsHaveMinusOneKindAndUnsetValues) {
  const TWaterSupply water;
  const TIntDefault cases[] = {
      {"TWaterSupply::SupplyVolume", water.SupplyVolume, kNoValueInt},
      {"TWaterSupply::DrainVolume", water.DrainVolume, kNoValueInt},
      {"TWaterSupply::WaterKindCode", water.WaterKindCode, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(c.Actual, c.Expected);
  }
  EXPECT_TRUE(water.WaterKind.isEmpty());
  const TTubeBit bit;
  EXPECT_TRUE(bit.CoreTubeName.isEmpty());
  EXPECT_TRUE(bit.BitName.isEmpty());

  // Both pressures keep four places, so "1.23456" is rounded to "1.2346" and "0.5" is padded to
  // "0.5000".
  const TValueProbe probes[] = {
      ProbeValue("FeedPressure", &TPressingCondition::FeedPressure, u"1.23456"_s, u"1.2346"_s),
      ProbeValue("WaterPressure", &TWaterSupply::WaterPressure, u"0.5"_s, u"0.5000"_s),
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(p.Field);
    EXPECT_TRUE(p.StartsUnset);
    EXPECT_EQ(p.Text, p.Expected);
  }
}

TEST(DrillingItems, CopiesKeepTagsPlacesAndTheUnsetState) {
  TDrillingCoreInfo run;
  run.DrillingSpeed = 45;  // assignment from an integer sets the tag 0
  // The tag has to be set after the number, because the assignment above resets it.
  run.DrillingSpeed.SetTag(kTagUser);
  run.StartTime = u"09:30"_s;
  TDrillingCoreInfo assigned;
  assigned = TDrillingCoreInfo(run);
  EXPECT_EQ(assigned.DrillingSpeed.GetValue(), 45);
  EXPECT_EQ(assigned.DrillingSpeed.GetTag(), kTagUser);
  EXPECT_EQ(assigned.CoreRecovery.GetTag(), kTagOther);
  EXPECT_TRUE(assigned.CoreRecovery.IsNoValue());
  EXPECT_EQ(assigned.StartTime, u"09:30"_s);

  const TPressingCondition pressing;
  const TPressingCondition copy(pressing);
  EXPECT_TRUE(copy.FeedPressure.IsNoValue());
  // The number of places is copied even when there is no value to show it.
  EXPECT_EQ(copy.FeedPressure.GetPlaces(), 4);
}

TEST(DrillingItems, SelfAssignedWaterSupplyKeepsEveryField) {
  TWaterSupply water;
  water.WaterPressure.SetText(u"0.25"_s);
  water.SupplyVolume = 40;
  water.DrainVolume = 35;
  water.WaterKindCode = 9;
  water.WaterKind = u"ポリマー"_s;
  AssignToItself(water);
  EXPECT_EQ(water.WaterPressure.GetText(), u"0.2500"_s);
  EXPECT_EQ(water.SupplyVolume, 40);
  EXPECT_EQ(water.DrainVolume, 35);
  EXPECT_EQ(water.WaterKindCode, 9);
  EXPECT_EQ(water.WaterKind, u"ポリマー"_s);
}
