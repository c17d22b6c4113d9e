/*
 * Checks the groundwater flow items: a logging run with its measuring times, single detail
 * readings, and detail sets made of rows that each have a depth and a list of readings. The main
 * concern is ownership of the nested lists: a change made through a copy must not reach the
 * source, at the outer level or inside a row. Assignment replaces the target's lists as a whole,
 * and self-assignment keeps them.
 */
#include <gtest/gtest.h>

#include "Groundwaterflowdata.h"
#include "ItemTestSupport.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// The depth is given as text and parsed by SetText, so "2.00" is held as 200000.
TGroundwaterFlowDetailData Row(const QString& depth, QList<std::int32_t> readings) {
  TGroundwaterFlowDetailData row;
  row.Depth.SetText(depth);
  row.Readings = readings;
  return row;
}

}  // namespace

TEST(GroundwaterFlowItems, NewRunHasUnsetNumbersAndMinusOneMethod) {
  const TGroundwaterFlow run;
  const TIntDefault cases[] = {
      {"TGroundwaterFlow::LoggingNo", run.LoggingNo, kNoValueInt},
      {"TGroundwaterFlow::MethodCode", run.MethodCode, -1},
      {"TGroundwaterFlowDetail::LoggingNo", TGroundwaterFlowDetail().LoggingNo, kNoValueInt},
      {"TGroundwaterFlowDetails::LoggingNo", TGroundwaterFlowDetails().LoggingNo, kNoValueInt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(c.Actual, c.Expected);
  }
  EXPECT_TRUE(run.DrilledDepth.IsNoValue());
  EXPECT_TRUE(run.WaterLevel.IsNoValue());
  EXPECT_TRUE(run.MeasuringTimes.isEmpty());
  EXPECT_TRUE(TGroundwaterFlowDetail().Readings.isEmpty());
  EXPECT_TRUE(TGroundwaterFlowDetailData().Readings.isEmpty());
  EXPECT_TRUE(TGroundwaterFlowDetails().Rows.isEmpty());

  // Concentration keeps one place, so "0.55" is rounded up to "0.6", also after a copy and an
  // assignment.
  const TValueProbe concentration =
      ProbeValue("Concentration", &TGroundwaterFlow::Concentration, u"0.55"_s, u"0.6"_s);
  EXPECT_TRUE(concentration.StartsUnset);
  EXPECT_EQ(concentration.Text, concentration.Expected);
}

TEST(GroundwaterFlowItems, CopiedReadingListsAreIndependentOfTheSource) {
  TGroundwaterFlowDetail detail;
  detail.LoggingNo = 1;
  detail.Readings = {1200, 350, 420, 610};
  TGroundwaterFlowDetail copy(detail);
  // QList shares its data until one side writes. This write makes the copy detach, and the source
  // has to keep 350 at index 1.
  copy.Readings[1] = 999;
  copy.Readings.append(800);
  EXPECT_EQ(detail.Readings, (QList<std::int32_t>{1200, 350, 420, 610}));

  TGroundwaterFlow run;
  run.MeasuringTimes = {5, 10, 30};
  TGroundwaterFlow assigned;
  assigned = run;
  assigned.MeasuringTimes[0] = 1;
  EXPECT_EQ(run.MeasuringTimes, (QList<std::int32_t>{5, 10, 30}));

  TGroundwaterFlowDetails details;
  details.LoggingNo = 2;
  details.Rows = {Row(u"1.00"_s, {100, 50}), Row(u"2.00"_s, {110, 60})};
  TGroundwaterFlowDetails detailsCopy(details);
  // Changes a list inside a row inside a list, so sharing at either level would show up in the
  // source.
  detailsCopy.Rows[0].Readings[0] = 7;
  detailsCopy.Rows[1].Depth.SetText(u"9.00"_s);
  EXPECT_EQ(details.Rows[0].Readings, (QList<std::int32_t>{100, 50}));
  EXPECT_EQ(details.Rows[1].Depth.GetValue(), 200000);
}

TEST(GroundwaterFlowItems, AssigningDetailsWithoutRowsEmptiesTheTarget) {
  TGroundwaterFlowDetails target;
  target.LoggingNo = 3;
  // The target starts with three rows so that leftovers would be noticed; an assignment that just
  // overwrote matching rows would leave all three in place.
  target.Rows = {Row(u"1.00"_s, {1}), Row(u"1.50"_s, {2}), Row(u"2.00"_s, {3})};
  TGroundwaterFlowDetails source;
  source.LoggingNo = 8;

  target = source;
  EXPECT_TRUE(target.Rows.isEmpty());
  EXPECT_EQ(target.LoggingNo, 8);
}

TEST(GroundwaterFlowItems, SelfAssignmentKeepsRunsReadingsAndRows) {
  TGroundwaterFlow run;
  run.LoggingNo = 4;
  run.MethodCode = 2;
  run.Concentration.SetText(u"1.5"_s);
  run.MeasuringTimes = {10, 20};
  AssignToItself(run);
  EXPECT_EQ(run.LoggingNo, 4);
  EXPECT_EQ(run.MethodCode, 2);
  EXPECT_EQ(run.Concentration.GetText(), u"1.5"_s);
  EXPECT_EQ(run.MeasuringTimes, (QList<std::int32_t>{10, 20}));

  TGroundwaterFlowDetails details;
  details.LoggingNo = 4;
  details.Rows = {Row(u"3.25"_s, {500, 120, 130})};
  AssignToItself(details);
  // The size is asserted first, because indexing an emptied list below would be invalid.
  ASSERT_EQ(details.Rows.size(), 1);
  EXPECT_EQ(details.Rows[0].Depth.GetValue(), 325000);
  EXPECT_EQ(details.Rows[0].Readings, (QList<std::int32_t>{500, 120, 130}));
}
