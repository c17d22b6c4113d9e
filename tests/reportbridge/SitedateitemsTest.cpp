// The items of a hole's day: defaults, the deepest casing and the drilling time of a row.

#include <gtest/gtest.h>

#include "Sitedateitems.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

// Takes the bottom as the raw stored integer, the same number GetValue returns in the tests below.
TDateCasing Casing(int scaledBottom) {
  TDateCasing casing;
  casing.BottomDepth.SetRawValue(scaledBottom);
  return casing;
}

}  // namespace

TEST(SiteDateItems, NewItemsHoldTheirDefaults) {
  const TDateCasing casing;
  EXPECT_EQ(casing.Diameter, 66);
  EXPECT_TRUE(casing.BottomDepth.IsNoValue());

  const TDateWaterLevel level;
  EXPECT_TRUE(level.Level.IsNoValue());
  EXPECT_EQ(level.WaterKind, 0);
  EXPECT_EQ(level.WorkState, 0);
  EXPECT_TRUE(level.Remark.isEmpty());

  const TDateRockSoil rock;
  EXPECT_TRUE(rock.Depth.IsNoValue());

  const TDateDrilling row;
  EXPECT_TRUE(row.Depth.IsNoValue());
  // A drilling row starts with water kind 2, while a water level starts with 0.
  EXPECT_EQ(row.WaterKind, 2);
  // A plain integer has no empty state, so kNoValueInt marks a value not given and keeps it apart
  // from a real 0.
  for (const std::int32_t value : {row.Speed, row.Length, row.CoreLength, row.CoreRate, row.Minutes, row.Rotation,
                                   row.WaterVolume, row.Drainage}) {
    EXPECT_EQ(value, kNoValueInt);
  }
  for (const TFixFloat* pressure : {&row.Pressure, &row.WaterPressure}) {
    EXPECT_TRUE(pressure->IsNoValue());
    // One decimal place means the stored integer is ten times the value: the text 1.5 is held as
    // 15, as the copy test further down shows.
    EXPECT_EQ(pressure->GetPlaces(), 1);
    EXPECT_EQ(pressure->GetKind(), 0x202);
  }
}

TEST(SiteDateItems, MaxCasingDepthIsTheDeepestBottomAndAtLeastTheSurface) {
  // No casings give no value, while a casing with an unset bottom gives a real 0 below. A caller
  // can thus tell a hole without casing from one whose casing depth is missing.
  EXPECT_TRUE(MaxCasingDepth({}).IsNoValue());

  const TDepth unsetBottom = MaxCasingDepth({TDateCasing()});
  EXPECT_FALSE(unsetBottom.IsNoValue());
  EXPECT_EQ(unsetBottom.GetValue(), 0);
  EXPECT_EQ(unsetBottom.GetKind(), TDepth().GetKind());

  // The deepest comes first here and last in the next case, with an unset bottom in between, so
  // neither order nor gaps affect the result.
  EXPECT_EQ(MaxCasingDepth({Casing(350000), Casing(200000)}).GetValue(), 350000);
  EXPECT_EQ(MaxCasingDepth({Casing(200000), TDateCasing(), Casing(350000)}).GetValue(), 350000);
  // The maximum starts from the surface, so a negative bottom gives 0 and not -100000.
  EXPECT_EQ(MaxCasingDepth({Casing(-100000)}).GetValue(), 0);
}

TEST(SiteDateItems, CalcMinutesTakesTheDifferenceOfTheTwoClockTimes) {
  struct Case {
    QString start;
    QString end;
    std::int32_t result;
  };
  // Worked through: 22:00 is minute 1320 and 02:00 is minute 120, so the result is 1200 and not
  // the 240 of a night shift. Seconds count and the rest is cut off: 23:59:59 to 0:00 is 86399
  // seconds, which is 1439 whole minutes. Equal times give no value, but one second apart gives 0.
  const Case cases[] = {
      {u"08:00"_s, u"17:30"_s, 570},
      {u"22:00"_s, u"02:00"_s, 1200},          // no day change: the difference within one day
      {u"08:00"_s, u"08:00"_s, kNoValueInt},   // the same time: no drilling time
      {u"08:00"_s, u"08:13"_s, 13},
      {u"00:00"_s, u"00:03"_s, 3},
      {u"08:00"_s, QString(), 42},             // an empty time keeps what was there
      {QString(), u"08:00"_s, 42},
      {u"8:00:59"_s, u"8:01"_s, 0},            // less than a minute
      {u"23:59:59"_s, u"0:00"_s, 1439},
  };
  for (const Case& c : cases) {
    TDateDrilling row;
    // 42 matches none of the computed results, so a row that kept its minutes can be told from one
    // that was recalculated.
    row.Minutes = 42;
    row.StartTime = c.start;
    row.EndTime = c.end;
    EXPECT_EQ(row.CalcMinutes(), c.result) << c.start.toStdString() << " - " << c.end.toStdString();
    // The result is both returned and stored in the row.
    EXPECT_EQ(row.Minutes, c.result);
  }
}

TEST(SiteDateItems, CalcMinutesRaisesOnOtherTextsAndKeepsTheMinutes) {
  // Together with the accepted times above, these mark out the form: one or two ASCII digits for
  // an hour below 24, then two-digit minutes and optional two-digit seconds, each below 60, with
  // nothing before or after.
  const QString bad[] = {u"8時"_s, u"24:00"_s, u"8:60"_s, u"8:00:60"_s, u"8:5"_s, u"123:00"_s, u":30"_s,
                         u" 8:00"_s, u"8:00 "_s, u"８:００"_s, u"8.00"_s, u"8:00:"_s, u"-1:00"_s, u"8:00pm"_s};
  for (const QString& text : bad) {
    // Each text is tried in both places beside a valid time, so both ends have to be checked.
    for (const bool asStart : {true, false}) {
      TDateDrilling row;
      row.Minutes = 42;
      row.StartTime = asStart ? text : u"08:00"_s;
      row.EndTime = asStart ? u"09:00"_s : text;
      EXPECT_THROW(row.CalcMinutes(), EZrConvertError) << text.toStdString();
      // Minutes may be written only after both times have been read; otherwise a throw would leave
      // the row half changed.
      EXPECT_EQ(row.Minutes, 42);
    }
  }
}

TEST(SiteDateItems, CopiesOfRowsAndEntriesCarryEveryField) {
  TDateDrilling row;
  row.Depth.SetRawValue(123000);
  row.StartTime = u"9:00"_s;
  row.Pressure = u"1.5"_s;
  row.WaterKind = 9;
  const TDateDrilling copy = row;
  EXPECT_EQ(copy.Depth.GetValue(), 123000);
  EXPECT_EQ(copy.StartTime, u"9:00"_s);
  EXPECT_EQ(copy.Pressure.GetValue(), 15);
  EXPECT_EQ(copy.WaterKind, 9);

  TDateRockSoil rock;
  rock.Depth.SetRawValue(50000);
  rock.Name = u"砂礫"_s;
  rock.Color = u"茶褐"_s;
  const TDateRockSoil rockCopy = rock;
  EXPECT_EQ(rockCopy.Depth.GetValue(), 50000);
  EXPECT_EQ(rockCopy.Name, u"砂礫"_s);
  EXPECT_EQ(rockCopy.Color, u"茶褐"_s);
}
