// Depth items: defaults, copies and the depth order of single-depth and range items.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Depthdataobject.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

// A range item's Depth is its bottom and starts unset, while UpperDepth starts at a real 0. Code
// that tests IsNoValue() on the top of a new range therefore sees a value.
TEST(DepthItems, NewItemsHaveNoDepthAndRangesStartAtTheSurface) {
  const TRangeDepthTextObject r;
  EXPECT_TRUE(r.Depth.IsNoValue());
  EXPECT_FALSE(r.UpperDepth.IsNoValue());
  EXPECT_EQ(r.UpperDepth.GetValue(), 0);
  EXPECT_EQ(r.UpperDepth.GetKind(), 0x11202);
  EXPECT_TRUE(r.Text.isEmpty());
  EXPECT_EQ(TDepthIntObject().Value, 0);
  EXPECT_EQ(TRangeDepthIntObject().Value, 0);
  EXPECT_TRUE(TDepthTextObject().Depth.IsNoValue());
  EXPECT_EQ(TBasicDepthDataObject().Depth.GetKind(), 0x11202);
}

TEST(DepthItems, CopiesAreIndependentAndSelfAssignmentKeepsTheItem) {
  TRangeDepthIntObject a;
  // Depths hold a whole number of 1/100000 steps: "3.25" is stored as 3.25 x 100000 = 325000, and
  // "2.00" as 200000.
  a.Depth = u"3.25"_s;
  a.UpperDepth = u"2.00"_s;
  a.Value = 4;
  TRangeDepthIntObject& same = a;
  a = same;
  EXPECT_EQ(a.Depth.GetValue(), 325000);
  EXPECT_EQ(a.UpperDepth.GetValue(), 200000);
  EXPECT_EQ(a.Value, 4);

  TRangeDepthTextObject t;
  t.Text = u"観察記事"_s;
  t.Depth = TDepth(100);
  TRangeDepthTextObject copy(t);
  copy.Text += u"追記"_s;
  copy.Depth = TDepth(200);
  EXPECT_EQ(t.Text, u"観察記事");
  EXPECT_EQ(t.Depth.GetValue(), 100);
}

TEST(DepthItems, OrderComparesDepthsByValueWhateverTheirPlaces) {
  TDepthTextObject a, b;
  a.Depth = TDepth(250000);                         // 2.50000
  // The cast selects the base class assignment, so b takes the single place together with the raw
  // number 25. Comparing raw numbers would set 250000 against 25; the order has to bring both to
  // the same scale first.
  static_cast<TFixFloat&>(b.Depth) = TFixFloat(1, 25);  // 2.5 with one place
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_TRUE(a == b);

  TDepthTextObject unset, zero;
  zero.Depth = TDepth(0);
  // An unset depth sorts before every real depth used here, even 0, and two unset depths are
  // equivalent.
  EXPECT_TRUE(unset < zero);
  EXPECT_FALSE(zero < unset);
  EXPECT_FALSE(unset < TDepthTextObject());
}

TEST(DepthItems, RangesSortByTheirBottomOnly) {
  std::vector<TRangeDepthTextObject> items;
  const struct {
    int bottom, top;
    const char16_t* text;
  } rows[] = {{500000, 0, u"c"}, {200000, 150000, u"a"}, {kNoValueInt, 0, u"x"},
              {300000, 100000, u"b"}, {kNoValueInt, 100000, u"y"}};
  for (const auto& r : rows) {
    TRangeDepthTextObject item;
    item.Depth = TDepth(r.bottom);
    item.UpperDepth = TDepth(r.top);
    item.Text = QString::fromUtf16(r.text);
    items.push_back(item);
  }
  // The bottoms give a (200000), b (300000), c (500000). Sorting by the tops would give c (0), b
  // (100000), a (150000), so a mix-up of the two fields shows at once.
  std::stable_sort(items.begin(), items.end());
  ASSERT_EQ(items.size(), 5u);
  EXPECT_TRUE(items[0].Depth.IsNoValue());
  EXPECT_TRUE(items[1].Depth.IsNoValue());
  EXPECT_EQ(items[2].Text, u"a");
  EXPECT_EQ(items[3].Text, u"b");
  EXPECT_EQ(items[4].Text, u"c");
}

// All 200 items are equivalent. std::sort needs a comparison that is false for equivalent items;
// one that returned true could send it past the ends of the range.
TEST(DepthItems, SortingManyItemsWithoutDepthTerminatesAndKeepsThemAll) {
  std::vector<TDepthIntObject> items(200);
  for (int i = 0; i < 200; ++i) items[static_cast<size_t>(i)].Value = i;
  std::sort(items.begin(), items.end());
  ASSERT_EQ(items.size(), 200u);
  // std::sort leaves the order of equivalent items open, so the values are sorted before the check
  // that 0 to 199 each occur once.
  std::vector<int> values;
  for (const auto& it : items) values.push_back(it.Value);
  std::sort(values.begin(), values.end());
  for (int i = 0; i < 200; ++i) EXPECT_EQ(values[static_cast<size_t>(i)], i);
}
