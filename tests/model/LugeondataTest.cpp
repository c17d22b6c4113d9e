/*
 * Checks the value items of a Lugeon test: what a new test, step or curve holds, how its numbers
 * are rounded and shown, how steps are ordered and how curves and tests are copied. The tests
 * build their items directly, mostly through two small helpers that parse text into numbers.
 * Numbers with decimals are compared through GetText, so stored value, rounding and display form
 * are checked together. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ItemTestSupport.h"
#include "Lugeondata.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// The number of places is fixed at construction, before the text is parsed, and decides how the
// value reads back: Fixed(2, "10.5") gives "10.50".
TFixFloat Fixed(unsigned short places, const QString& text) {
  TFixFloat value(places);
  value.SetText(text);
  return value;
}

// Sets the two members the ordering tests need and leaves the injection unset. Step pressures show
// three places, so "0.1" reads back as "0.100".
TLugeonStep Step(int testNo, const QString& pressure) {
  TLugeonStep step;
  step.TestNo = testNo;
  step.Pressure.SetText(pressure);
  return step;
}

}  // namespace

TEST(LugeonItems, NewTestHasMinusOneCodesAndUnsetNumbers) {
  const TLugeon test;
  // Two different marks mean "not set": -1 for the two code members and kNoValueInt for plain
  // numbers. A caller that tests for the wrong one would take an unset member for a real value.
  const TIntDefault cases[] = {
      {"TestNo", test.TestNo, kNoValueInt},
      {"PressureControlCode", test.PressureControlCode, -1},
      {"PressureMaxScale", test.PressureMaxScale, kNoValueInt},
      {"InjectionMaxScale", test.InjectionMaxScale, kNoValueInt},
      {"LugeonValueClass", test.LugeonValueClass, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(c.Actual, c.Expected);
  }
  EXPECT_TRUE(test.PressureControlMethod.isEmpty());
  EXPECT_EQ(TLugeonStep().TestNo, kNoValueInt);
  EXPECT_EQ(TLugeonCurve().TestNo, kNoValueInt);
}

TEST(LugeonItems, ValueMembersStartUnsetWithTheirPlacesAndExponentForm) {
  // Values are rounded, not cut, and a tie goes up: 2.345 at two places gives 2.35, and 1.0005 at
  // three gives 1.001. The two head losses use exponent form with two decimals, so 125 becomes
  // 1.25E+02.
  const TValueProbe probes[] = {
      ProbeValue("HeadLossPipe", &TLugeon::HeadLossPipe, u"1.2e-5"_s, u"1.20E-05"_s),
      ProbeValue("HeadLossPacker", &TLugeon::HeadLossPacker, u"125"_s, u"1.25E+02"_s),
      ProbeValue("PressureStart", &TLugeon::PressureStart, u"0.12345"_s, u"0.123"_s),
      ProbeValue("InjectionStart", &TLugeon::InjectionStart, u"2.345"_s, u"2.35"_s),
      ProbeValue("LugeonValue", &TLugeon::LugeonValue, u"12.3456"_s, u"12.35"_s),
      ProbeValue("CriticalPressure", &TLugeon::CriticalPressure, u"1.0005"_s, u"1.001"_s),
      ProbeValue("Step Pressure", &TLugeonStep::Pressure, u"0.98765"_s, u"0.988"_s),
      ProbeValue("Step Injection", &TLugeonStep::Injection, u"7.777"_s, u"7.78"_s),
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(p.Field);
    EXPECT_TRUE(p.StartsUnset);
    EXPECT_EQ(p.Text, p.Expected);
  }
}

TEST(LugeonItems, StepOrderIsBySignedTestNumberWithUnsetFirst) {
  struct Case {
    int Left;
    int Right;
    bool Less;
  };
  // An unset number sorts before real negative ones too: it is less than -5, while -5 is not less
  // than it. Two unset numbers are equivalent, as a strict weak ordering requires.
  const Case cases[] = {
      {kNoValueInt, kNoValueInt, false}, {1, kNoValueInt, false}, {kNoValueInt, 1, true},
      {kNoValueInt, -5, true},           {-5, kNoValueInt, false}, {1, 2, true},
      {2, 1, false},                     {2, 2, false},            {-1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Left << " < " << c.Right);
    // The left pressure is always the smaller one, so the {2, 2, false} case also shows that
    // pressure takes no part in the order.
    EXPECT_EQ(Step(c.Left, u"0.1"_s) < Step(c.Right, u"0.2"_s), c.Less);
  }
}

TEST(LugeonItems, StableSortGroupsTestsAndKeepsTheirStepOrder) {
  std::vector<TLugeonStep> steps = {
      Step(2, u"0.100"_s), Step(1, u"0.200"_s), Step(3, u"0.050"_s),
      Step(2, u"0.300"_s), Step(kNoValueInt, u"0.400"_s), Step(1, u"0.150"_s),
      Step(2, u"0.200"_s),
  };
  // Steps of one test compare as equivalent, so std::sort could shuffle them. The stable sort
  // keeps test 2 at 0.100, 0.300, 0.200, the order in which its steps were entered, and not in
  // rising pressure.
  std::stable_sort(steps.begin(), steps.end());

  struct Expected {
    int TestNo;
    const char16_t* Pressure;
  };
  const Expected expected[] = {
      {kNoValueInt, u"0.400"}, {1, u"0.200"}, {1, u"0.150"}, {2, u"0.100"},
      {2, u"0.300"},           {2, u"0.200"}, {3, u"0.050"},
  };
  // This has to stop the test, because the loop indexes expected by the size of steps.
  ASSERT_EQ(steps.size(), std::size(expected));
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].TestNo, expected[i].TestNo);
    EXPECT_EQ(steps[i].Pressure.GetText(), QString::fromUtf16(expected[i].Pressure));
  }
}

TEST(LugeonItems, CurvePointsKeepTheirOwnPlaces) {
  TLugeonCurve curve;
  curve.TestNo = 4;
  // The data-sheet import adds 3-decimal pressures, the Lugeon sheet 2-decimal ones.
  curve.AddPoint(Fixed(3, u"0.125"_s), Fixed(2, u"10.5"_s));
  curve.AddPoint(Fixed(2, u"0.25"_s), Fixed(2, u"20"_s));

  ASSERT_EQ(curve.Pressures.size(), 2);
  ASSERT_EQ(curve.Injections.size(), 2);
  EXPECT_EQ(curve.Pressures[0].GetText(), u"0.125"_s);
  EXPECT_EQ(curve.Pressures[1].GetText(), u"0.25"_s);
  EXPECT_EQ(curve.Injections[0].GetText(), u"10.50"_s);
  EXPECT_EQ(curve.Injections[1].GetText(), u"20.00"_s);
}

TEST(LugeonItems, ClearKeepsTheTestNumberAndLeavesRoomForNewPoints) {
  TLugeonCurve curve;
  curve.TestNo = 7;
  for (const auto* p : {u"0.1", u"0.2", u"0.3"})
    curve.AddPoint(Fixed(3, QString::fromUtf16(p)), Fixed(2, u"1"_s));

  curve.Clear();
  EXPECT_TRUE(curve.Pressures.isEmpty());
  EXPECT_TRUE(curve.Injections.isEmpty());
  EXPECT_EQ(curve.TestNo, 7);

  // Both lists must start again at index 0, since a pressure and its injection belong together by
  // index.
  curve.AddPoint(Fixed(3, u"0.5"_s), Fixed(2, u"3"_s));
  ASSERT_EQ(curve.Pressures.size(), 1);
  ASSERT_EQ(curve.Injections.size(), 1);
  EXPECT_EQ(curve.Pressures[0].GetText(), u"0.500"_s);
}

TEST(LugeonItems, CurveCopiesAreIndependentAndSelfAssignmentKeepsPoints) {
  TLugeonCurve curve;
  curve.TestNo = 2;
  curve.AddPoint(Fixed(3, u"0.1"_s), Fixed(2, u"5"_s));
  curve.AddPoint(Fixed(3, u"0.2"_s), Fixed(2, u"9"_s));

  TLugeonCurve copy(curve);
  // The copy is changed in an existing point and in its length, and the assigned curve is emptied.
  // If either shared its points with the source, the checks below would find 0.900 or a size other
  // than 2.
  copy.Pressures[0].SetText(u"0.9"_s);
  copy.AddPoint(Fixed(3, u"0.3"_s), Fixed(2, u"12"_s));
  TLugeonCurve assigned;
  assigned = curve;
  assigned.Clear();

  // Source and target are one object here, so an assignment that emptied its target before copying
  // would lose both points.
  AssignToItself(curve);
  EXPECT_EQ(curve.TestNo, 2);
  ASSERT_EQ(curve.Pressures.size(), 2);
  ASSERT_EQ(curve.Injections.size(), 2);
  EXPECT_EQ(curve.Pressures[0].GetText(), u"0.100"_s);
  EXPECT_EQ(curve.Injections[1].GetText(), u"9.00"_s);
  EXPECT_EQ(copy.Pressures.size(), 3);
  EXPECT_EQ(copy.Pressures[0].GetText(), u"0.900"_s);
}

TEST(LugeonItems, SelfAssignedTestKeepsEveryValue) {
  TLugeon test;
  test.TestNo = 12;
  test.PressureControlCode = 2;
  test.PressureControlMethod = u"圧力センサー管理"_s;
  test.HeadLossPipe.SetText(u"3.4e-2"_s);
  test.LugeonValueClass = 1;
  test.LugeonValue.SetText(u"5.25"_s);
  test.CriticalPressure.SetText(u"0.85"_s);

  // The values come back in their padded form: 3.4e-2 as 3.40E-02 and 0.85 as 0.850.
  AssignToItself(test);
  EXPECT_EQ(test.TestNo, 12);
  EXPECT_EQ(test.PressureControlCode, 2);
  EXPECT_EQ(test.PressureControlMethod, u"圧力センサー管理"_s);
  EXPECT_EQ(test.HeadLossPipe.GetText(), u"3.40E-02"_s);
  EXPECT_EQ(test.LugeonValueClass, 1);
  EXPECT_EQ(test.LugeonValue.GetText(), u"5.25"_s);
  EXPECT_EQ(test.CriticalPressure.GetText(), u"0.850"_s);
}
