// The separable bicubic resampler: Keys' values when enlarging, averaging when shrinking.

#include "ZrBicubic.h"

#include <QColor>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// One side of the reference: Keys' weights over the four neighbours, edges repeated.
double KeysAt(const double* pixels, int count, double centre) {
  double sum = 0;
  // floor, unlike a cast to int, also rounds negative centres down. At centre -0.125 k runs from
  // -2 to 1; truncation would start at -1 and lose the small weight at distance 1.875.
  for (int k = static_cast<int>(std::floor(centre)) - 1; k <= static_cast<int>(std::floor(centre)) + 2; ++k)
    sum += ZrKeysCubic(k - centre) * pixels[std::clamp(k, 0, count - 1)];
  return sum;
}

TEST(Bicubic, KernelHasKeysValues) {
  EXPECT_DOUBLE_EQ(ZrKeysCubic(0), 1.0);
  EXPECT_DOUBLE_EQ(ZrKeysCubic(1), 0.0);
  EXPECT_DOUBLE_EQ(ZrKeysCubic(2), 0.0);
  // The values at 0.5 and -1.5 pin the cubic whose free parameter is -0.5: 1.5 * 0.125 - 2.5 *
  // 0.25 + 1 = 0.5625. The negative argument also checks symmetry.
  EXPECT_DOUBLE_EQ(ZrKeysCubic(0.5), 0.5625);
  EXPECT_DOUBLE_EQ(ZrKeysCubic(-1.5), -0.0625);
  EXPECT_DOUBLE_EQ(ZrKeysCubic(2.5), 0.0);
}

TEST(Bicubic, EnlargedCheckerHasKeysValues) {
  QImage checker(2, 2, QImage::Format_RGB888);
  checker.setPixelColor(0, 0, Qt::black);
  checker.setPixelColor(1, 0, Qt::white);
  checker.setPixelColor(0, 1, Qt::white);
  checker.setPixelColor(1, 1, Qt::black);
  const QImage big = ZrResizeBicubic(checker, 8, 8);
  ASSERT_EQ(big.size(), QSize(8, 8));
  ASSERT_EQ(big.format(), QImage::Format_RGB888);
  const double row0[] = {0, 255}, row1[] = {255, 0};
  // Output pixel i sits at source position (i + 0.5) / 4 - 0.5.
  const int points[][2] = {{3, 3}, {4, 3}, {2, 5}, {3, 4}, {1, 2}, {5, 6}};
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
    const double cx = (p[0] + 0.5) / 4 - 0.5, cy = (p[1] + 0.5) / 4 - 0.5;
    // Rows first, then the column through their results. These may leave 0..255, as row0 gives
    // about -12 at cx = -0.125, so only the final value is clamped.
    const double column[] = {KeysAt(row0, 2, cx), KeysAt(row1, 2, cx)};
    const double expected = std::clamp(KeysAt(column, 2, cy), 0.0, 255.0);
    const QColor c = big.pixelColor(p[0], p[1]);
    EXPECT_NEAR(c.red(), expected, 1.0);
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.red(), c.blue());
  }
  // Between the four pixels the picture is exactly middle grey in the centre.
  EXPECT_NEAR(ZrResizeBicubic(checker, 3, 3).pixelColor(1, 1).red(), 127.5, 0.5);
}

TEST(Bicubic, ShrunkOnePixelCheckerboardIsMiddleGrey) {
  QImage board(4000, 3000, QImage::Format_RGB888);
  for (int y = 0; y < board.height(); ++y) {
    uchar* p = board.scanLine(y);
    for (int x = 0; x < board.width(); ++x) std::fill_n(p + 3 * x, 3, ((x + y) & 1) ? 255 : 0);
  }
  // Each output pixel covers about 28.6 source pixels a side, so a kernel left at four neighbours
  // would pick up the pattern instead of its average.
  const QImage small = ZrResizeBicubic(board, 140, 105);
  ASSERT_EQ(small.size(), QSize(140, 105));
  int worst = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const QColor c = small.pixelColor(x, y);
      // Doubling keeps the distance from 127.5 in integers: 127 gives 1 and 130 gives 5. As it is
      // always odd, the limit of 6 admits levels 125 to 130.
      for (int v : {c.red(), c.green(), c.blue()}) worst = std::max(worst, std::abs(2 * v - 255));
    }
  EXPECT_LE(worst, 2 * 3) << "levels away from middle grey, doubled";
}

TEST(Bicubic, KeepsFlatColoursAndConvertsOtherFormats) {
  QImage flat(37, 23, QImage::Format_Indexed8);
  flat.setColorTable({qRgb(12, 200, 77)});
  flat.fill(0);
  // Shrinking, enlarging, the unchanged size and a single pixel. The exact comparison fails if the
  // weights at an edge don't add up to one.
  for (const QSize size : {QSize(5, 3), QSize(111, 70), QSize(37, 23), QSize(1, 1)}) {
    const QImage out = ZrResizeBicubic(flat, size.width(), size.height());
    ASSERT_EQ(out.size(), size);
    for (int y = 0; y < out.height(); ++y)
      for (int x = 0; x < out.width(); ++x) ASSERT_EQ(out.pixel(x, y), qRgb(12, 200, 77));
  }
  EXPECT_TRUE(ZrResizeBicubic(QImage(), 10, 10).isNull());
  EXPECT_TRUE(ZrResizeBicubic(flat, 0, 10).isNull());
}

}  // namespace
