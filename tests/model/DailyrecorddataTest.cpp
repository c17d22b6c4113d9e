/*
 * Checks the dated records of water levels and drilling progress: their starting values, their
 * order and their copying. Both record types compare by the text of their date alone, so
 * chronological order depends on dates written year first with padded fields. Depths and levels
 * are entered as text and compared as integers in units of 1/100000, so "3.00" must read back as
 * 300000.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Dailyrecorddata.h"
#include "ItemTestSupport.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

TDateWaterInfo Water(const QString& date) {
  TDateWaterInfo info;
  info.Date = date;
  return info;
}

TDateDrillingInfo Drilling(const QString& date) {
  TDateDrillingInfo info;
  info.Date = date;
  return info;
}

// The size is set directly and may be kNoValueInt for a casing whose size is not known.
TCasingBottom Casing(const QString& depth, int size) {
  TCasingBottom casing;
  casing.Depth.SetText(depth);
  casing.Size = size;
  return casing;
}

}  // namespace

TEST(DailyRecords, NewRecordsHaveMinusOneStateUnsetLevelsAndDrawOn) {
  const TDateWaterInfo water;
  EXPECT_TRUE(water.Date.isEmpty());
  // The two codes of a reading start differently: the drilling state at -1, the water level type
  // at kNoValueInt.
  EXPECT_EQ(water.DrillingStateCode, -1);
  EXPECT_TRUE(water.DrillingState.isEmpty());
  EXPECT_TRUE(water.WaterLevel.IsNoValue());
  EXPECT_EQ(water.WaterLevelTypeCode, kNoValueInt);
  EXPECT_TRUE(water.WaterLevelTypeRemark.isEmpty());
  EXPECT_TRUE(water.Draw);

  const TCasingBottom casing;
  EXPECT_TRUE(casing.Depth.IsNoValue());
  EXPECT_EQ(casing.Size, kNoValueInt);

  const TDateDrillingInfo drilling;
  EXPECT_TRUE(drilling.Date.isEmpty());
  EXPECT_TRUE(drilling.DrilledDepth.IsNoValue());
  EXPECT_TRUE(drilling.CasingBottoms.isEmpty());
}

TEST(DailyRecords, RecordsOrderByTheirDateTextCodeUnitByCodeUnit) {
  struct Case {
    const char16_t* Left;
    const char16_t* Right;
    bool Less;
  };
  // Equal texts must give false in both directions, since std::sort needs a strict ordering. An
  // unpadded month breaks the calendar order: "2019-03-02" sorts before "2019-3-02" because the
  // first difference is '0' against '3'.
  const Case cases[] = {
      {u"2019-03-02", u"2019-03-10", true},
      {u"2019-03-10", u"2019-03-02", false},
      {u"2019-12-31", u"2020-01-01", true},
      {u"2019-03-02", u"2019-03-02", false},
      {u"", u"2019-03-02", true},
      {u"2019-03-02", u"", false},
      {u"", u"", false},
      {u"2019-03", u"2019-03-02", true},     // a proper prefix is smaller
      {u"2019-03-02", u"2019-3-02", true},   // '0' before '3', no reading of numbers
      {u"B", u"a", true},                    // ordinal, not by any locale's collation
      {u"２０１９", u"2019", false},           // full-width digits sort after ASCII
  };
  for (const auto& c : cases) {
    const QString left = QString::fromUtf16(c.Left);
    const QString right = QString::fromUtf16(c.Right);
    SCOPED_TRACE((left + u" < "_s + right).toStdString());
    // Both record types run through the same table, so their operators cannot drift apart
    // unnoticed.
    EXPECT_EQ(Water(left) < Water(right), c.Less);
    EXPECT_EQ(Drilling(left) < Drilling(right), c.Less);
  }
}

TEST(DailyRecords, SortingPutsUndatedRecordsFirstThenTheDays) {
  // One reading has no date; an empty text is smaller than any other, so it must come out in front
  // of the February reading.
  std::vector<TDateWaterInfo> readings = {Water(u"2019-03-10"_s), Water(u"2019-03-02"_s),
                                          Water(QString()), Water(u"2019-02-28"_s)};
  std::sort(readings.begin(), readings.end());
  QStringList dates;
  for (const auto& r : readings) dates.append(r.Date);
  EXPECT_EQ(dates, (QStringList{QString(), u"2019-02-28"_s, u"2019-03-02"_s, u"2019-03-10"_s}));
}

TEST(DailyRecords, CopiedCasingListIsIndependentOfTheSource) {
  TDateDrillingInfo day;
  day.Date = u"2019-03-02"_s;
  day.DrilledDepth.SetText(u"12.50"_s);
  // The second casing has a negative depth and no size. Both must be copied as they are: -99.99
  // becomes -9999000, and the missing size stays kNoValueInt.
  day.CasingBottoms = {Casing(u"3.00"_s, 116), Casing(u"-99.99"_s, kNoValueInt)};

  TDateDrillingInfo copy(day);
  ASSERT_EQ(copy.CasingBottoms.size(), 2);
  EXPECT_EQ(copy.CasingBottoms[0].Depth.GetValue(), 300000);
  EXPECT_EQ(copy.CasingBottoms[0].Size, 116);
  EXPECT_EQ(copy.CasingBottoms[1].Depth.GetValue(), -9999000);
  EXPECT_EQ(copy.CasingBottoms[1].Size, kNoValueInt);

  copy.CasingBottoms[0].Depth.SetText(u"5.00"_s);
  copy.CasingBottoms[0].Size = 86;
  copy.CasingBottoms.append(Casing(u"8.00"_s, 66));
  TDateDrillingInfo assigned;
  // Assignment is tested beside copy construction; shortening this list must not shorten the one
  // in the source.
  assigned = day;
  assigned.CasingBottoms.removeLast();

  // The source is checked only after both derived records were changed, so sharing through either
  // route would show here.
  ASSERT_EQ(day.CasingBottoms.size(), 2);
  EXPECT_EQ(day.CasingBottoms[0].Depth.GetValue(), 300000);
  EXPECT_EQ(day.CasingBottoms[0].Size, 116);

  // An empty list assigned over a full one leaves the target empty.
  copy = TDateDrillingInfo();
  EXPECT_TRUE(copy.CasingBottoms.isEmpty());
}

TEST(DailyRecords, SelfAssignmentLeavesRecordsUnchanged) {
  TDateWaterInfo water;
  water.Date = u"2019-03-02"_s;
  water.DrillingStateCode = 3;
  water.WaterLevel.SetText(u"2.35"_s);
  water.WaterLevelTypeCode = 13;
  // The opposite of the starting value, so a record reset during self-assignment would be noticed.
  water.Draw = false;
  AssignToItself(water);
  EXPECT_EQ(water.Date, u"2019-03-02"_s);
  EXPECT_EQ(water.DrillingStateCode, 3);
  EXPECT_EQ(water.WaterLevel.GetValue(), 235000);
  EXPECT_EQ(water.WaterLevelTypeCode, 13);
  EXPECT_FALSE(water.Draw);

  TDateDrillingInfo day;
  day.Date = u"2019-03-04"_s;
  // Two casings are used and the last is examined, so a list cut short or emptied by the
  // assignment fails.
  day.CasingBottoms = {Casing(u"1.00"_s, 116), Casing(u"4.00"_s, 86)};
  AssignToItself(day);
  ASSERT_EQ(day.CasingBottoms.size(), 2);
  EXPECT_EQ(day.CasingBottoms[1].Depth.GetValue(), 400000);
  EXPECT_EQ(day.CasingBottoms[1].Size, 86);
}
