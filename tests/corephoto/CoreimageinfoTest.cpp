/*
 * Checks the row geometry, copying and depth rounding of a core image record, with expected
 * numbers worked out by hand. RangeWithFrames builds a record with symmetrical frames, the layout
 * tests then call CalcRowLayout and read the derived fields back from the same record. Fields set
 * beforehand show what a call leaves alone. Depths are compared as raw integers, where 100000
 * stands for one metre.
 */
#include "Coreimageinfo.h"

#include <gtest/gtest.h>

#include "Depthclassutil.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TCoreImageInfo RangeWithFrames(int width, int height, int frameSide, int frameTopBottom, int partition, int rows) {
  TCoreImageInfo info;
  info.rangeWidth = width;
  info.rangeHeight = height;
  info.frameLeft = info.frameRight = frameSide;
  info.frameTop = info.frameBottom = frameTopBottom;
  info.partitionWidth = partition;
  info.metersPerBox = rows;
  return info;
}

// Width is 1000 - 20 - 20 = 960. Five rows share 560 - 60 of frame - 4 * 10 of partition = 460, so
// each is 92 high and the pitch is 92 + 10 = 102. The shifts are negative offsets: 438 = 30 + 4 *
// 102 is the top of the lowest row, 20 the left frame.
TEST(CoreImageInfo, RowLayoutOfTheFiveRowBoxExample) {
  TCoreImageInfo info = RangeWithFrames(1000, 560, 20, 30, 10, 5);
  info.CalcRowLayout();
  EXPECT_EQ(info.rowWidth, 960);
  EXPECT_EQ(info.rowHeight, 92);
  EXPECT_EQ(info.rowPitch, 102);
  EXPECT_EQ(info.firstRowShift, -438);
  EXPECT_EQ(info.leftShift, -20);
}

TEST(CoreImageInfo, RowLayoutWithoutRoomKeepsTheOtherDerivedFields) {
  // A width of 30 is less than the 40 of side frames, and a height of 60 is used up by the top and
  // bottom frames. Either one zeroes both row sizes.
  for (const auto& [width, height] : {std::pair{30, 560}, std::pair{1000, 60}}) {
    TCoreImageInfo info = RangeWithFrames(width, height, 20, 30, 10, 5);
    info.rowPitch = 7;
    info.firstRowShift = 8;
    info.leftShift = 9;
    info.CalcRowLayout();
    EXPECT_EQ(info.rowHeight, 0);
    EXPECT_EQ(info.rowWidth, 0);
    EXPECT_EQ(info.rowPitch, 7);
    EXPECT_EQ(info.firstRowShift, 8);
    EXPECT_EQ(info.leftShift, 9);
  }
}

// Without a positive row count the height is 0, yet the width is still computed and the pitch is
// the bare partition, 0 + 10.
TEST(CoreImageInfo, RowLayoutTakesZeroRowsAndNoValueMarksWithoutOverflow) {
  for (const int rows : {0, -3, static_cast<int>(kNoValueInt)}) {
    TCoreImageInfo info = RangeWithFrames(1000, 560, 20, 30, 10, rows);
    info.CalcRowLayout();
    EXPECT_EQ(info.rowHeight, 0) << rows;
    EXPECT_EQ(info.rowWidth, 960) << rows;
    EXPECT_EQ(info.rowPitch, 10) << rows;
  }
  // Frames and partitions read from empty elements hold the mark; the sums wrap.
  TCoreImageInfo info = RangeWithFrames(1000, 560, kNoValueInt, kNoValueInt, kNoValueInt, 5);
  // The wrapped results have no meaning of their own, so the checks ask just for sizes that are
  // not negative.
  info.rangeWidth = kNoValueInt;
  info.CalcRowLayout();
  EXPECT_GE(info.rowWidth, 0);
  EXPECT_GE(info.rowHeight, 0);
}

TEST(CoreImageInfo, CopiesOwnTheirTexts) {
  TCoreImageInfo source;
  EXPECT_EQ(source.metersPerBox, 5);
  EXPECT_TRUE(source.startDepth.IsNoValue());
  source.fileName = u"P001_001.jpg"_s;
  source.comment = u"割れ目"_s;
  source.topDepth = DepthFromMeters(3);
  // The source changes after the copy, so shared storage would show up as the new texts in the
  // copy.
  const TCoreImageInfo copy = source;
  source.comment = u"変更"_s;
  source.topDepth = DepthFromMeters(4);
  EXPECT_EQ(copy.fileName, u"P001_001.jpg"_s);
  EXPECT_EQ(copy.comment, u"割れ目"_s);
  EXPECT_EQ(copy.topDepth.GetValue(), 300000);
}

// Truncation goes towards zero, so -1.5 m becomes -1 m and not -2 m. The no-value mark passes
// through both functions unchanged instead of being used as a number.
TEST(DepthClassUtil, WholeMetreDepths) {
  struct Case {
    const char* what;
    TDepth result;
    std::int32_t raw;
  };
  const Case cases[] = {
      {"truncate 12.34567 m", TruncateDepthToMeter(TDepth(1234567)), 1200000},
      {"truncate -0.5 m", TruncateDepthToMeter(TDepth(-50000)), 0},
      {"truncate -1.5 m", TruncateDepthToMeter(TDepth(-150000)), -100000},
      {"truncate 7 m", TruncateDepthToMeter(TDepth(700000)), 700000},
      {"truncate no value", TruncateDepthToMeter(TDepth()), kNoValueInt},
      {"add 1 to 4.2 m", AddDepthMeters(TDepth(420000), 1), 520000},
      {"add 1 to no value", AddDepthMeters(TDepth(), 1), kNoValueInt},
      {"from 13 m", DepthFromMeters(13), 1300000},
      {"from -2 m", DepthFromMeters(-2), -200000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result.GetValue(), c.raw) << c.what;
    EXPECT_EQ(c.result.GetKind(), kKindTDepth) << c.what;
  }
}

// 3.20 to 7.50 m touches the metres 3 to 7, hence five rows. The cut keeps half a divider outside
// each margin: 30 - 20 / 2 = 20 at the top and 1000 - 20 = 980 at the bottom. With a margin of 5
// the result would be -5, which is clamped to the range's edge.
TEST(CoreImageInfo, RowCountAndCutRectangleFollowTheDepthsFramesAndPartitions) {
  struct Case {
    const char* what;
    std::int32_t top, bottom, meters;  // raw depths
    std::int32_t height, frameTop, frameBottom, partition;
    std::int32_t rows;
    TCoreImageRect rect;
  };
  const Case cases[] = {
      {"3.20-7.50 m", 320000, 750000, 5, 1000, 0, 0, 0, 5, {0, 0, 1200, 1000}},
      {"3.00-8.00 m", 300000, 800000, 5, 1000, 0, 0, 0, 5, {0, 0, 1200, 1000}},
      {"3.00-10.00 m, at most the metres per box", 300000, 1000000, 4, 1000, 0, 0, 0, 4, {0, 0, 1200, 1000}},
      {"divider 20 under a top margin of 5", 0, 500000, 5, 1000, 5, 5, 20, 5, {0, 0, 1200, 1000}},
      {"margins 30 and a divider of 20", 0, 500000, 5, 1000, 30, 30, 20, 5, {0, 20, 1200, 980}},
      {"margins equal to half the divider", 0, 500000, 5, 1000, 10, 10, 20, 5, {0, 0, 1200, 1000}},
  };
  for (const Case& c : cases) {
    TCoreImageInfo info;
    info.topDepth = TDepth(c.top);
    info.bottomDepth = TDepth(c.bottom);
    info.metersPerBox = c.meters;
    info.rangeWidth = 1200;
    info.rangeHeight = c.height;
    info.frameTop = c.frameTop;
    info.frameBottom = c.frameBottom;
    info.partitionWidth = c.partition;
    EXPECT_EQ(info.GetRowCount(), c.rows) << c.what;
    TCoreImageRect rect;
    info.GetCutRect(rect);
    EXPECT_EQ(rect.left, c.rect.left) << c.what;
    EXPECT_EQ(rect.top, c.rect.top) << c.what;
    EXPECT_EQ(rect.right, c.rect.right) << c.what;
    EXPECT_EQ(rect.bottom, c.rect.bottom) << c.what;
  }
}

}  // namespace
