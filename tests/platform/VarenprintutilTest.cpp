// The bitmap printing routine: pictures read as 24 bits and stretched without smoothing.

#include "Varenprintutil.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Each channel mixes the coordinates with different factors, so a shifted, mirrored or
// channel-swapped pixel shows up in a comparison. Pattern(0, 0) is (0, 90, 0), Pattern(1, 0) is
// (37, 95, 1) and Pattern(0, 1) is (11, 90, 53). The masks wrap larger sums back into 0..255.
QRgb Pattern(int x, int y) {
  return qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + 90) & 0xFF, (y * 53 + x) & 0xFF);
}

QImage PatternImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, Pattern(x, y));
  return image;
}

QImage Sheet(int width, int height) {
  // RGB32 has no transparency and pixel() reports its alpha as 255, as qRgb() does, so the tests
  // can compare colours directly.
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  return sheet;
}

TEST(PrintBitmap, PrintsRowsOfEveryWidthWithoutShear) {
  // QImage pads its rows to four bytes, and none of these widths fills its 24-bit row exactly: 3
  // bytes become 4, 15 become 16 and 897 become 900. Code that took rows as packed would slant the
  // picture.
  for (const int width : {1, 5, 299}) {
    SCOPED_TRACE(width);
    const QImage picture = PatternImage(width, 7);
    QImage sheet = Sheet(width + 20, 20);
    QPainter painter(&sheet);
    ASSERT_TRUE(PrintBitmap(&painter, picture, QRect(10, 5, width, 7)));
    painter.end();
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < width; ++x) ASSERT_EQ(sheet.pixel(10 + x, 5 + y), Pattern(x, y)) << x << "," << y;
    // The target covers columns from 10 and rows 5..11, so these two points lie just left of it
    // and just below it and must stay white.
    EXPECT_EQ(sheet.pixel(9, 5), qRgb(255, 255, 255));
    EXPECT_EQ(sheet.pixel(10, 12), qRgb(255, 255, 255));
  }
}

TEST(PrintBitmap, PrintsAnIndexedPictureInItsPaletteColours) {
  QImage indexed(4, 2, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(200, 10, 10), qRgb(10, 150, 240), qRgb(30, 30, 30)});
  for (int x = 0; x < 4; ++x) {
    // Four columns over three palette entries give the indexes 0, 1, 2, 0 in the first row and 1,
    // 2, 0, 1 in the second, so the rows differ.
    indexed.setPixel(x, 0, x % 3);
    indexed.setPixel(x, 1, (x + 1) % 3);
  }
  QImage sheet = Sheet(8, 4);
  QPainter painter(&sheet);
  ASSERT_TRUE(PrintBitmap(&painter, indexed, QRect(0, 0, 8, 4)));
  painter.end();
  // The picture is doubled both ways, so halving a sheet position finds its source pixel: (5, 3)
  // comes from (2, 1), which has index 0.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(sheet.pixel(x, y), indexed.color(indexed.pixelIndex(x / 2, y / 2))) << x << "," << y;
}

TEST(PrintBitmap, StretchesWithoutSmoothingAndRestoresTheHint) {
  QImage two(2, 1, QImage::Format_RGB888);
  two.setPixel(0, 0, qRgb(255, 0, 0));
  two.setPixel(1, 0, qRgb(0, 0, 255));
  QImage sheet = Sheet(40, 4);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  ASSERT_TRUE(PrintBitmap(&painter, two, QRect(0, 0, 40, 4)));
  EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
  // The second round starts with the hint off, which tells restoring the caller's setting apart
  // from simply switching it on.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  ASSERT_TRUE(PrintBitmap(&painter, two, QRect(0, 0, 40, 4)));
  EXPECT_FALSE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
  painter.end();
  // Each source pixel becomes 20 columns wide, so column 19 is pure red and column 20 pure blue;
  // smoothing would mix the colours near that edge.
  for (int x = 0; x < 40; ++x)
    EXPECT_EQ(sheet.pixel(x, 2), x < 20 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x;
}

TEST(PrintBitmap, ZeroSizeDrawsNothingAndReversedRectanglesMirror) {
  const QImage picture = PatternImage(10, 5);
  QImage sheet = Sheet(30, 20);
  QPainter painter(&sheet);
  // An empty target counts as success, unlike an unreadable picture, which returns false.
  EXPECT_TRUE(PrintBitmap(&painter, picture, QRect(3, 3, 0, 5)));
  EXPECT_TRUE(PrintBitmap(&painter, picture, QRect(3, 3, 10, 0)));
  EXPECT_EQ(sheet, Sheet(30, 20));
  // Left at 20 with width -10 covers 10..19, mirrored; top at 15 with height -5 covers 10..14.
  ASSERT_TRUE(PrintBitmap(&painter, picture, QRect(20, 0, -10, 5)));
  ASSERT_TRUE(PrintBitmap(&painter, picture, QRect(0, 15, 10, -5)));
  painter.end();
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 10; ++x) {
      // Mirroring swaps the order inside the block: sheet column 10 shows source column 9, and in
      // the other print sheet row 10 shows source row 4.
      ASSERT_EQ(sheet.pixel(10 + x, y), Pattern(9 - x, y)) << x << "," << y;
      ASSERT_EQ(sheet.pixel(x, 10 + y), Pattern(x, 4 - y)) << x << "," << y;
    }
  EXPECT_EQ(sheet.pixel(9, 0), qRgb(255, 255, 255));
  EXPECT_EQ(sheet.pixel(20, 0), qRgb(255, 255, 255));
}

TEST(PrintBitmap, PrintsNothingForAPictureThatCannotBeRead) {
  QImage sheet = Sheet(10, 10);
  QPainter painter(&sheet);
  EXPECT_FALSE(PrintBitmap(&painter, QImage(), QRect(0, 0, 10, 10)));
  painter.end();
  EXPECT_EQ(sheet, Sheet(10, 10));
  EXPECT_FALSE(PrintBitmap(nullptr, PatternImage(2, 2), QRect(0, 0, 10, 10)));
}

}  // namespace
