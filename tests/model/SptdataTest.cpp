// SPT items: cumulative penetrations and the three intervals derived from blow records.

#include <gtest/gtest.h>

#include <vector>

#include "Sptdata.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands for "no value" on both sides of a case: as input for a record that lacks a number or a
// penetration, and as the expected result of an interval that no record closed.
constexpr int kNone = kNoValueInt;

// One blow record as the tests write it. The number is the running blow number, while the
// penetration belongs to this record alone and is not cumulative.
struct Blow {
  int number;
  int penetration;
  bool rejected = false;
};

// Builds a detail whose cumulative penetrations are still unset. UpdateDepths or SetFromDetail has
// to work them out, so a test that needs a stale value writes it in afterwards.
TSPTDetail MakeDetail(const std::vector<Blow>& blows, int startDepth = 0) {
  TSPTDetail detail;
  detail.UpperDepth = TDepth(startDepth);
  for (const Blow& b : blows) {
    TSPTDetailData d;
    d.BlowNumber = b.number;
    d.Penetration = b.penetration;
    d.Rejected = b.rejected;
    detail.AddData(d);
  }
  return detail;
}

// Blow numbers 1..n from cumulative penetrations.
std::vector<Blow> FromCumulative(const std::vector<int>& cumulative) {
  std::vector<Blow> blows;
  int previous = 0;
  for (size_t i = 0; i < cumulative.size(); ++i) {
    // Turns each cumulative value into the step since the previous one: {30, 60, 100} becomes
    // blows 1, 2, 3 with penetrations 30, 30, 40.
    blows.push_back({static_cast<int>(i) + 1, cumulative[i] - previous});
    previous = cumulative[i];
  }
  return blows;
}

// Expected outcome of one derivation. The totals cover the usable records, rejected ones included;
// the counted pair leaves the rejected ones out.
struct Expected {
  int blows[3];
  int pens[3];
  int totalBlows, totalPen;
  int countedBlows, countedPen;
};

void ExpectSpt(const TSPT& spt, const Expected& e) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(spt.Blows[i].GetValue(), e.blows[i]) << "blows of interval " << i + 1;
    EXPECT_EQ(spt.Penetration[i].GetValue(), e.pens[i]) << "penetration of interval " << i + 1;
    // The tag is checked for unset intervals too, so a derivation has to mark all three blow
    // counts as automatic.
    EXPECT_EQ(spt.Blows[i].GetTag(), kTagAuto);
  }
  EXPECT_EQ(spt.TotalBlows.GetValue(), e.totalBlows);
  EXPECT_EQ(spt.TotalPenetration.GetValue(), e.totalPen);
  EXPECT_EQ(spt.CountedBlows, e.countedBlows);
  EXPECT_EQ(spt.CountedPenetration, e.countedPen);
}

}  // namespace

TEST(SptDetail, UpdateDepthsSumsPenetrationsFromTheStartDepth) {
  // Depths run in units of 1/100 of a penetration unit: 1000000 plus 300 * 100 is 1030000, which
  // reads as 10.30.
  TSPTDetail detail = MakeDetail({{1, 100}, {2, 100}, {3, 100}}, 1000000);
  detail.UpdateDepths();
  ASSERT_EQ(detail.Data.size(), 3u);
  EXPECT_EQ(detail.Data[0].CumulativePenetration.GetValue(), 100);
  EXPECT_EQ(detail.Data[1].CumulativePenetration.GetValue(), 200);
  EXPECT_EQ(detail.Data[2].CumulativePenetration.GetValue(), 300);
  EXPECT_EQ(detail.Depth.GetText(), u"10.30");

  // A record without penetration keeps its cumulative value and adds nothing.
  TSPTDetail gap = MakeDetail({{1, 50}, {2, kNone}, {3, 70}}, 0);
  // A recognisable stale value: it must survive the update, and the next record must go on from 50
  // to 120, not from 999.
  gap.Data[1].CumulativePenetration = 999;
  gap.UpdateDepths();
  EXPECT_EQ(gap.Data[1].CumulativePenetration.GetValue(), 999);
  EXPECT_EQ(gap.Data[2].CumulativePenetration.GetValue(), 120);
  EXPECT_EQ(gap.Depth.GetValue(), 12000);
}

// Boundaries lie near 100, 200 and 300, and the record nearest to one closes the interval. With
// cumulative 50, 95, 140 the first closes at 95, which is 5 away against 40. At 90 and 110 the
// distances are equal and 110 wins. One or two records simply get an interval each, so 60 and 120
// give 60 and 60 although 120 is nearer to 100.
TEST(SptFromDetail, IntervalsFromBlowRecords) {
  // Interval blows come from the blow numbers: records numbered 3 and 8 give 3 and 5, a total of 8
  // but only 2 counted blows. In the rejected case the 40 of record 2 stays in the first interval
  // (120) and in the total (300), and only the counted penetration drops to 260. A record with
  // blow number 0 adds penetration but no counted blow.
  struct Case {
    const char* name;
    std::vector<Blow> blows;
    Expected expected;
  } cases[] = {
      {"worked example", FromCumulative({30, 60, 100, 130, 160, 210, 300}),
       {{3, 3, 1}, {100, 110, 90}, 7, 300, 7, 300}},
      {"one record", {{1, 40}}, {{1, kNone, kNone}, {40, kNone, kNone}, 1, 40, 1, 40}},
      {"two records", {{3, 60}, {8, 60}}, {{3, 5, kNone}, {60, 60, kNone}, 8, 120, 2, 120}},
      {"nearer record closes the boundary", FromCumulative({50, 95, 140, 200, 300}),
       {{2, 2, 1}, {95, 105, 100}, 5, 300, 5, 300}},
      {"tie goes to the later record", FromCumulative({50, 90, 110, 300}),
       {{3, 1, kNone}, {110, 190, kNone}, 4, 300, 4, 300}},
      {"one blow crosses two boundaries", FromCumulative({50, 250, 300}),
       {{1, 1, 1}, {50, 200, 50}, 3, 300, 3, 300}},
      {"short penetration", FromCumulative({20, 45, 70, 90}),
       {{4, kNone, kNone}, {90, kNone, kNone}, 4, 90, 4, 90}},
      {"rejected record counts in totals only", {{1, 40}, {2, 40, true}, {3, 40}, {4, 180}},
       {{3, 1, kNone}, {120, 180, kNone}, 4, 300, 3, 260}},
      {"records without blow number or penetration are skipped",
       {{1, 60}, {kNone, kNone}, {2, 60}, {3, 180}, {4, kNone}},
       {{2, 1, kNone}, {120, 180, kNone}, 3, 300, 3, 300}},
      {"self-weight record with blow number 0", {{0, 150}, {1, 50}, {2, 100}},
       {{0, 1, 1}, {150, 50, 100}, 2, 300, 2, 300}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSPTDetail detail = MakeDetail(c.blows);
    TSPT spt;
    // A leftover remark shows that a successful derivation also clears what was entered before.
    spt.Remark = u"消える"_s;
    ASSERT_TRUE(spt.SetFromDetail(detail));
    ExpectSpt(spt, c.expected);
    EXPECT_TRUE(spt.Remark.isEmpty());
  }
}

// Having no records counts as success but derives nothing, so values entered by hand must stay.
TEST(SptFromDetail, EmptyDetailLeavesTheTestUnchanged) {
  TSPT spt;
  spt.TotalBlows = 12;
  spt.Remark = u"手入力"_s;
  TSPTDetail empty;
  EXPECT_TRUE(spt.SetFromDetail(empty));
  EXPECT_EQ(spt.TotalBlows.GetValue(), 12);
  EXPECT_EQ(spt.Remark, u"手入力");
}

TEST(SptFromDetail, UnusableLastRecordDoesNotSetTheLastBoundary) {
  // The last record has no penetration and a stale cumulative value below the others.
  TSPTDetail detail = MakeDetail({{1, 50}, {2, 100}, {3, 100}, {4, 50}, {5, kNone}});
  // The four usable records reach 50, 150, 250 and 300. If 120 were taken as the end, the last
  // boundary would be wrong; blow number 5 must not enter the total either.
  detail.Data[4].CumulativePenetration = 120;
  TSPT spt;
  ASSERT_TRUE(spt.SetFromDetail(detail));
  ExpectSpt(spt, {{2, 1, 1}, {150, 100, 50}, 4, 300, 4, 300});

  // The same with no cumulative value at all on the last record.
  TSPTDetail unset = MakeDetail({{1, 50}, {2, 100}, {3, 100}, {4, 50}, {5, kNone}});
  TSPT spt2;
  ASSERT_TRUE(spt2.SetFromDetail(unset));
  ExpectSpt(spt2, {{2, 1, 1}, {150, 100, 50}, 4, 300, 4, 300});
}

TEST(SptFromDetail, RecordBeyondTheLastBoundaryStaysWithinThreeIntervals) {
  // Cumulative 150, 250, 400, 300: the third record passes the last boundary (301) and would
  // close a fourth interval; the test fails to add up instead, and leaves the item cleared.
  TSPTDetail detail = MakeDetail({{1, 150}, {2, 100}, {3, 150}, {4, -100}}, 200000);
  TSPT spt;
  // Flag and total are set beforehand so that the clearing after the failure can be seen.
  spt.Flag = true;
  spt.TotalBlows = 30;
  spt.UpperDepth = TDepth(200000);
  EXPECT_FALSE(spt.SetFromDetail(detail));
  EXPECT_FALSE(spt.Flag);
  EXPECT_TRUE(spt.TotalBlows.IsNoValue());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(spt.Blows[i].IsNoValue() && spt.Penetration[i].IsNoValue());
  EXPECT_EQ(spt.CountedBlows, kNone);
  EXPECT_EQ(spt.UpperDepth.GetValue(), 200000);  // the depths stay
  // The detail keeps its updated cumulative values and lower depth.
  EXPECT_EQ(detail.Data[2].CumulativePenetration.GetValue(), 400);
  EXPECT_EQ(detail.Data[3].CumulativePenetration.GetValue(), 300);
  EXPECT_EQ(detail.Depth.GetValue(), 230000);
}

TEST(SptItems, NewAndCopiedItems) {
  const TSPT spt;
  EXPECT_FALSE(spt.Flag);
  EXPECT_EQ(spt.UpperDepth.GetValue(), 0);
  EXPECT_TRUE(spt.Depth.IsNoValue());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(spt.Blows[i].IsNoValue() && spt.Penetration[i].IsNoValue());
  EXPECT_EQ(spt.CountedPenetration, kNone);

  TSPTDetail detail = MakeDetail({{1, 10}, {2, 20}});
  EXPECT_EQ(TSPTDetail().Ident, -1);
  detail.Ident = 7;
  // The argument refers into the very list that AddData extends, so its value has to survive the
  // list growing.
  detail.AddData(detail.Data[0]);  // a record of the same detail
  ASSERT_EQ(detail.Data.size(), 3u);
  EXPECT_EQ(detail.Data[2].Penetration.GetValue(), 10);
  TSPTDetail copy(detail);
  copy.Data[0].Remark = u"変更"_s;
  EXPECT_TRUE(detail.Data[0].Remark.isEmpty());
  EXPECT_EQ(copy.Ident, 7);
  const TSPTDetailData fresh;
  EXPECT_TRUE(fresh.BlowNumber.IsNoValue() && fresh.CumulativePenetration.IsNoValue());
  EXPECT_FALSE(fresh.Rejected);
}
