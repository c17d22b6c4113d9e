// The exports: the zero handle, repeated convert, the kernel flags, and refused arguments that
// must leave the object as it was.
#include "WarpcoreTestSupport.h"
#include "Warpcoremt.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A live object holding a source, with helpers to read its destination back.
class WarpcoreObject : public ::testing::Test {
protected:
  void SetUp() override {
    Handle = init_object();
    ASSERT_NE(Handle, 0);
  }
  // Also runs when SetUp failed with a zero handle, which release_object answers with 0.
  void TearDown() override { release_object(Handle); }

  // A failed ASSERT leaves only this helper, not the calling test. The size has to be set first,
  // because rows are accepted only within it.
  void SetSource(const TWarpTestImage& src) {
    ASSERT_EQ(init_src(Handle, src.Width, src.Height), 1);
    for (int r = 0; r < src.Height; ++r) ASSERT_EQ(set_src_line(Handle, r, src.Pixel(0, r)), 1);
  }
  // The destination rows of a width x height destination.
  TWarpTestImage ReadDestination(int width, int height) {
    TWarpTestImage out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int r = 0; r < height; ++r) {
      // ASSERT needs a function returning void, so EXPECT is used in the helpers that return an
      // image. Rows are packed with three bytes per pixel: in a 6 pixel wide image row 2 starts at
      // byte 36.
      EXPECT_EQ(get_dst_line(Handle, r, out.Bytes.data() + static_cast<std::size_t>(r) * width * 3), 1);
    }
    return out;
  }
  // The source as the fixed-point kernel copies it at identity.
  TWarpTestImage ReadSourceBack(int width, int height) {
    // This replaces the object's parameters and its destination, so a test that goes on to render
    // must set its own parameters again.
    const std::vector<double> identity = WarpTestShift(0, 0);
    EXPECT_EQ(set_param(Handle, identity.data()), 1);
    EXPECT_EQ(convert(Handle, width, height, 1), 1);
    return ReadDestination(width, height);
  }

  std::intptr_t Handle = 0;
};

}  // namespace

// The other arguments are valid for a 2 x 2 image, so the zero handle is the only reason for the
// refusals.
TEST(WarpcoreExports, ZeroHandleAnswersZero) {
  unsigned char line[12] = {};
  const double params[12] = {};
  EXPECT_EQ(set_use_asm_code(0, 1), 0);
  EXPECT_EQ(init_src(0, 2, 2), 0);
  EXPECT_EQ(set_src_line(0, 0, line), 0);
  EXPECT_EQ(set_param(0, params), 0);
  EXPECT_EQ(convert(0, 2, 2, 1), 0);
  EXPECT_EQ(get_dst_line(0, 0, line), 0);
  EXPECT_EQ(release_object(0), 0);
}

TEST_F(WarpcoreObject, ConvertTwiceTakesTheNewSize) {
  const TWarpTestImage src = WarpTestRandomImage(6, 5, 11);
  SetSource(src);
  const std::vector<double> p = WarpTestShift(0.25, 0.5);
  ASSERT_EQ(set_param(Handle, p.data()), 1);
  ASSERT_EQ(convert(Handle, 6, 5, 1), 1);
  EXPECT_EQ(ReadDestination(6, 5), WarpReference(src, p, 6, 5, true));
  // Neither source nor parameters are set again: both outlast a convert, and only the destination
  // takes the new size.
  ASSERT_EQ(convert(Handle, 3, 7, 1), 1);
  EXPECT_EQ(ReadDestination(3, 7), WarpReference(src, p, 3, 7, true));
  unsigned char line[9];
  // The second destination has 7 rows, 0 to 6, so row 7 is the first one refused.
  EXPECT_EQ(get_dst_line(Handle, 7, line), 0);
}

// The per-pixel kernel runs only when both the asm setting and the convert flag are 0; either one
// being set selects the fixed-point kernel.
TEST_F(WarpcoreObject, FlagsChooseTheKernel) {
  const TWarpTestImage src = WarpTestRandomImage(3, 2, 5);
  SetSource(src);
  const std::vector<double> identity = WarpTestShift(0, 0);
  ASSERT_EQ(set_param(Handle, identity.data()), 1);
  const TWarpTestImage perPixel = WarpReference(src, identity, 3, 2, false);
  // At identity the fixed-point kernel returns the source itself. If the per-pixel result were
  // equal to it, the cases below could not tell the kernels apart.
  ASSERT_NE(perPixel, src);
  // The first case is repeated at the end to show that the choice is made anew for each convert
  // and does not stick.
  struct {
    int Asm, Flag;
    const TWarpTestImage& Expected;
  } cases[] = {{0, 0, perPixel}, {0, 1, src}, {1, 0, src}, {1, 1, src}, {0, 0, perPixel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "asm " << c.Asm << " flag " << c.Flag);
    ASSERT_EQ(set_use_asm_code(Handle, c.Asm), 1);
    ASSERT_EQ(convert(Handle, 3, 2, c.Flag), 1);
    EXPECT_EQ(ReadDestination(3, 2), c.Expected);
  }
}

// init_src does not clear the source: going from 2 to 3 pixels keeps the 6 bytes and fills the 3
// new ones with zero, and going down to 1 pixel keeps the first 3.
TEST_F(WarpcoreObject, NewSourceSizeKeepsTheBytesThatFit) {
  SetSource(WarpTestImage(2, 1, {1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(init_src(Handle, 3, 1), 1);
  EXPECT_EQ(ReadSourceBack(3, 1), WarpTestImage(3, 1, {1, 2, 3, 4, 5, 6, 0, 0, 0}));
  ASSERT_EQ(init_src(Handle, 1, 1), 1);
  EXPECT_EQ(ReadSourceBack(1, 1), WarpTestImage(1, 1, {1, 2, 3}));
}

TEST_F(WarpcoreObject, RefusedArgumentsChangeNothing) {
  const TWarpTestImage src = WarpTestRandomImage(4, 3, 9);
  SetSource(src);
  // One full row of 4 pixels, so only the row number can be the reason for refusal: -1 and 3 lie
  // just outside rows 0 to 2.
  const unsigned char other[12] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(set_src_line(Handle, -1, other), 0);
  EXPECT_EQ(set_src_line(Handle, 3, other), 0);
  EXPECT_EQ(set_src_line(Handle, 0, nullptr), 0);
  EXPECT_EQ(init_src(Handle, -1, 3), 0);
  EXPECT_EQ(init_src(Handle, 4, -3), 0);
  // Too large to allocate: refused like a negative size.
  EXPECT_EQ(init_src(Handle, INT_MAX, INT_MAX), 0);
  EXPECT_EQ(ReadSourceBack(4, 3), src);

  // ReadSourceBack left identity parameters behind. A shift of half a pixel makes the later
  // comparisons notice parameters that were lost or replaced.
  const std::vector<double> shifted = WarpTestShift(0.5, 0.5);
  ASSERT_EQ(set_param(Handle, shifted.data()), 1);
  ASSERT_EQ(convert(Handle, 4, 3, 1), 1);
  const TWarpTestImage rendered = WarpReference(src, shifted, 4, 3, true);
  EXPECT_EQ(set_param(Handle, nullptr), 0);
  EXPECT_EQ(convert(Handle, -1, 3, 1), 0);
  EXPECT_EQ(convert(Handle, 4, -1, 1), 0);
  EXPECT_EQ(convert(Handle, INT_MAX, INT_MAX, 1), 0);
  unsigned char line[12];
  EXPECT_EQ(get_dst_line(Handle, 0, nullptr), 0);
  EXPECT_EQ(get_dst_line(Handle, -1, line), 0);
  EXPECT_EQ(get_dst_line(Handle, 3, line), 0);
  // Read before converting again: the refused converts must have left both the size and the bytes
  // of the earlier destination.
  EXPECT_EQ(ReadDestination(4, 3), rendered);
  // The parameters survived the refused set_param.
  ASSERT_EQ(convert(Handle, 4, 3, 1), 1);
  EXPECT_EQ(ReadDestination(4, 3), rendered);
}

// A new object has no rows, so row 0 is refused before any init_src. A size of 0 x 0 is accepted,
// unlike a negative one, but still offers no row to set.
TEST_F(WarpcoreObject, RowsOfAnEmptySourceAreRefused) {
  const unsigned char line[3] = {1, 2, 3};
  EXPECT_EQ(set_src_line(Handle, 0, line), 0);
  ASSERT_EQ(init_src(Handle, 0, 0), 1);
  EXPECT_EQ(set_src_line(Handle, 0, line), 0);
}
