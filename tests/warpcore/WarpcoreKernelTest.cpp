// The pixel rules of the fixed-point and per-pixel kernels on tiny images, with the expected
// bytes worked out by hand, and random mappings against the plain reference.
#include "WarpcoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

const std::vector<int> kFill = {0xFF, 0x00, 0x00};

// Three rows of distinct channel bytes: pixel (c, r) is (10 + 30c + 100r, +10, +20).
TWarpTestImage ThreeByTwo() {
  return WarpTestImage(3, 2, {10, 20, 30, 40, 50, 60, 70, 80, 90, 110, 120, 130, 140, 150, 160, 170, 180, 190});
}

std::vector<int> BytesOf(const TWarpTestImage& image) { return {image.Bytes.begin(), image.Bytes.end()}; }

void ExpectFixedKernels(const TWarpTestImage& src, const std::vector<double>& p, int w, int h,
                        const std::vector<int>& expected) {
  EXPECT_EQ(BytesOf(WarpThroughLibrary(src, p, w, h, TWarpTestKernel::FirstFixed)), expected) << "first kernel";
  EXPECT_EQ(BytesOf(WarpThroughLibrary(src, p, w, h, TWarpTestKernel::SecondFixed)), expected) << "second kernel";
}

void ExpectPerPixelKernel(const TWarpTestImage& src, const std::vector<double>& p, int w, int h,
                          const std::vector<int>& expected) {
  EXPECT_EQ(BytesOf(WarpThroughLibrary(src, p, w, h, TWarpTestKernel::PerPixel)), expected) << "per-pixel kernel";
}

}  // namespace

TEST(WarpcoreKernel, IdentityCopiesTheSourceButPerPixelFillsTheLastColumnAndRow) {
  const TWarpTestImage src = ThreeByTwo();
  ExpectFixedKernels(src, WarpTestShift(0, 0), 3, 2, BytesOf(src));
  ExpectPerPixelKernel(src, WarpTestShift(0, 0), 3, 2,
                       {10, 20, 30, 40, 50, 60, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0});
}

// One destination pixel at a given source point: the fixed-point and the per-pixel bytes.
struct TPointCase {
  const char* Name;
  TWarpTestImage Source;
  double Sx, Sy;
  std::vector<int> Fixed, PerPixel;
};

TEST(WarpcoreKernel, SinglePointsFollowThePixelRules) {
  const TWarpTestImage ramp = WarpTestImage(2, 2, {0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255});
  const TWarpTestImage columns = WarpTestImage(3, 2, {100, 100, 100, 200, 200, 200, 50, 50, 50,
                                                      100, 100, 100, 200, 200, 200, 50, 50, 50});
  const TWarpTestImage across = WarpTestImage(2, 1, {255, 255, 255, 0, 0, 0});
  const TWarpTestImage down = WarpTestImage(1, 2, {255, 255, 255, 0, 0, 0});
  const TWarpTestImage square = WarpTestImage(2, 2, {255, 255, 255, 100, 100, 100, 0, 0, 0, 100, 100, 100});
  const TPointCase cases[] = {
      {"weight 127 of 0 to 255", ramp, 0.999, 0, {253, 253, 253}, {254, 254, 254}},
      {"column 0 extrapolated at weight -64", columns, -0.5, 0, {50, 50, 50}, {50, 50, 50}},
      {"a full pixel left of column 0", columns, -1.5, 0, kFill, kFill},
      {"exactly -1 is outside", columns, -1.0, 0, kFill, kFill},
      {"just inside -1", columns, -0.999, 0.0, {0, 0, 0}, {0, 0, 0}},
      {"lone step 255 to 0 at weight -127 across", across, -0.995, 0, {252, 252, 252}, kFill},
      {"lone step 255 to 0 at weight -127 down", down, 0, -0.995, {252, 252, 252}, kFill},
      // Vertical 255 over 0 at -127 is -4 in 16 bits and stays -4 into the horizontal step.
      {"vertical result kept in 16 bits", square, 0.5, -0.995, {48, 48, 48}, {176, 176, 176}},
      {"interior", ThreeByTwo(), 0.5, 0.5, {75, 85, 95}, {75, 85, 95}},
      {"last column", ThreeByTwo(), 2, 0.5, {120, 130, 140}, kFill},
      {"last column near its right edge", ThreeByTwo(), 2.999, 0, {70, 80, 90}, kFill},
      {"last row", ThreeByTwo(), 0.5, 1, {125, 135, 145}, kFill},
      {"last pixel", ThreeByTwo(), 2.5, 1.5, {170, 180, 190}, kFill},
      {"one pixel past the right edge", ThreeByTwo(), 3, 0, kFill, kFill},
      {"one pixel past the bottom edge", ThreeByTwo(), 0, 2, kFill, kFill},
      {"above the image", ThreeByTwo(), 0, -1.25, kFill, kFill},
  };
  // Every pixel of a 5 x 2 destination maps to the point: pairs of the vector kernel and its
  // last odd pixel alike.
  auto repeated = [](const std::vector<int>& pixel) {
    std::vector<int> bytes;
    for (int i = 0; i < 10; ++i) bytes.insert(bytes.end(), pixel.begin(), pixel.end());
    return bytes;
  };
  for (const TPointCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<double> p = {0, 0, c.Sx, 0, 0, 0, 0, 0, c.Sy, 0, 0, 0};
    ExpectFixedKernels(c.Source, p, 5, 2, repeated(c.Fixed));
    ExpectPerPixelKernel(c.Source, p, 5, 2, repeated(c.PerPixel));
  }
}

TEST(WarpcoreKernel, ShiftedRowFillsColumnZeroOnlyAFullPixelOut) {
  const TWarpTestImage src = WarpTestImage(3, 2, {100, 100, 100, 200, 200, 200, 50, 50, 50,
                                                  100, 100, 100, 200, 200, 200, 50, 50, 50});
  // sx = x - 0.5: column 0 extrapolated from source columns 0 and 1 at weight -64.
  ExpectFixedKernels(src, WarpTestShift(-0.5, 0), 3, 1, {50, 50, 50, 150, 150, 150, 125, 125, 125});
  // sx = x - 1.5: column 0 filled, column 1 extrapolated.
  ExpectFixedKernels(src, WarpTestShift(-1.5, 0), 3, 1, {0xFF, 0, 0, 50, 50, 50, 150, 150, 150});
}

TEST(WarpcoreKernel, EachCoordinateHasItsOwnDenominator) {
  // p9 = 0.5 halves sy at u = 2 but leaves sx alone: destination (2, 2) reads source (2, 1).
  const TWarpTestImage src = WarpTestRandomImage(4, 4, 7);
  std::vector<double> p = WarpTestShift(0, 0);
  p[9] = 0.5;
  const TWarpTestImage out = WarpThroughLibrary(src, p, 3, 3, TWarpTestKernel::FirstFixed);
  const std::uint8_t* got = out.Pixel(2, 2);
  const std::uint8_t* want = src.Pixel(2, 1);
  EXPECT_EQ(std::vector<int>(got, got + 3), std::vector<int>(want, want + 3));
  for (TWarpTestKernel k : {TWarpTestKernel::FirstFixed, TWarpTestKernel::SecondFixed}) {
    EXPECT_EQ(WarpThroughLibrary(src, p, 3, 3, k), WarpReference(src, p, 3, 3, true));
  }
  EXPECT_EQ(WarpThroughLibrary(src, p, 3, 3, TWarpTestKernel::PerPixel), WarpReference(src, p, 3, 3, false));
}

TEST(WarpcoreKernel, EmptySourceFillsEveryPixel) {
  const TWarpTestImage empty{0, 0, {}};
  std::vector<int> filled;
  for (int i = 0; i < 6; ++i) filled.insert(filled.end(), kFill.begin(), kFill.end());
  for (double shift : {0.0, -0.5}) {
    ExpectFixedKernels(empty, WarpTestShift(shift, shift), 3, 2, filled);
    ExpectPerPixelKernel(empty, WarpTestShift(shift, shift), 3, 2, filled);
  }
}

TEST(WarpcoreKernel, SingularParametersGiveTheFill) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TWarpTestImage src = WarpTestRandomImage(5, 4, 3);
  std::vector<std::vector<double>> sets = {
      std::vector<double>(12, 0.0),                    // every point maps to source (0, 0)
      {1, 0, 0, -1, 0, 0, 0, 1, 0, -1, 0, 0},          // den 0 at u = 1: 1/0 and 0/0
      {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, -1, 0},          // den 0 on row 1: 0/0
      {nan, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {1, 0, inf, 0, 0, 0, 0, 1, -inf, 0, 0, 0},
      {1e300, 0, 0, 0, 0, 0, 0, 1e300, 0, 0, 0, 0},    // far beyond any int
      {1, 0, 0, 0, 0, nan, 0, 1, 0, 0, 0, nan},
  };
  for (std::size_t i = 0; i < sets.size(); ++i) {
    SCOPED_TRACE("set " + std::to_string(i));
    const std::vector<double>& p = sets[i];
    for (TWarpTestKernel k : {TWarpTestKernel::FirstFixed, TWarpTestKernel::SecondFixed}) {
      EXPECT_EQ(WarpThroughLibrary(src, p, 6, 3, k), WarpReference(src, p, 6, 3, true));
    }
    EXPECT_EQ(WarpThroughLibrary(src, p, 6, 3, TWarpTestKernel::PerPixel), WarpReference(src, p, 6, 3, false));
  }
  // Row 1 of the third set has 0/0 everywhere: all fill.
  const TWarpTestImage out = WarpThroughLibrary(src, sets[2], 6, 3, TWarpTestKernel::FirstFixed);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(std::vector<int>(out.Pixel(x, 1), out.Pixel(x, 1) + 3), kFill);
}

TEST(WarpcoreKernel, RandomMappingsMatchTheReference) {
  const TWarpTestImage src = WarpTestRandomImage(64, 48, 28);
  std::mt19937 random(2801);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    // Near a scaled identity with perspective, offsets that put parts of the destination
    // outside the source, and odd widths for the vector kernel's last pixel.
    const std::vector<double> p = {
        1 + 0.3 * unit(random), 0.3 * unit(random), 8 * unit(random), 0.004 * unit(random),
        0.004 * unit(random),   4 * unit(random),   0.3 * unit(random), 1 + 0.3 * unit(random),
        8 * unit(random),       0.004 * unit(random), 0.004 * unit(random), 4 * unit(random)};
    const int w = 61 + trial % 8, h = 40 + trial % 11;
    const TWarpTestImage fixed = WarpReference(src, p, w, h, true);
    EXPECT_EQ(WarpThroughLibrary(src, p, w, h, TWarpTestKernel::FirstFixed), fixed);
    EXPECT_EQ(WarpThroughLibrary(src, p, w, h, TWarpTestKernel::SecondFixed), fixed);
    EXPECT_EQ(WarpThroughLibrary(src, p, w, h, TWarpTestKernel::PerPixel), WarpReference(src, p, w, h, false));
  }
}
