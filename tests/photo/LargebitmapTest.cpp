// Large bitmaps: the mapped allocation, the white fill, and the plain stretch, which must put
// every pixel where a painter without smooth transformation puts it.

#include "Largebitmap.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A source of distinct pixels, so that any pixel taken from the wrong place shows.
TBitmap Pattern(int width, int height) {
  TBitmap image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 37 + y) & 255, (y * 53 + x / 3) & 255, (x ^ y) & 255));
  return image;
}

TBitmap Blank(int width, int height) {
  TBitmap image(width, height, QImage::Format_RGB888);
  image.fill(Qt::white);
  return image;
}

TEST(Largebitmap, StretchPutsEveryPixelWhereThePainterDoes) {
  struct TCase {
    QSize Source;
    QRect Rect;
    QSize Target = {50, 60};
  } cases[] = {
      {{30, 15}, {0, 0, 40, 20}},                  // up by 4/3, as a core box on the screen strip
      {{40, 20}, {0, 0, 30, 15}},                  // down
      {{7, 5}, {3, 2, 50, 31}},                    // up by an odd factor, moved
      {{64, 48}, {-10, -7, 61, 47}},               // partly above and left of the target
      {{20, 20}, {30, 40, 40, 40}},                // partly below and right of the target
      {{16, 9}, {5, 5, 16, 9}},                    // one to one
      {{3001, 7}, {1, 0, 4003, 9}, {4100, 10}},    // lines longer than the painter's runs
      {{999, 5}, {-100, 1, 4500, 7}, {4200, 10}},  // the same, starting left of the target
  };
  for (const TCase& c : cases) {
    const TBitmap source = Pattern(c.Source.width(), c.Source.height());
    TBitmap painted = Blank(c.Target.width(), c.Target.height());
    {
      QPainter painter(&painted);
      painter.drawImage(c.Rect, source);
    }
    TBitmap stretched = Blank(c.Target.width(), c.Target.height());
    ASSERT_TRUE(StretchBitmapInto(stretched, c.Rect, source));
    EXPECT_EQ(stretched, painted) << c.Source.width() << "x" << c.Source.height() << " into " << c.Rect.x() << ","
                                  << c.Rect.y() << " " << c.Rect.width() << "x" << c.Rect.height();
  }
}

TEST(Largebitmap, StretchRefusesOtherFormatsAndLeavesTheTarget) {
  TBitmap target = Blank(8, 8);
  const TBitmap source = Pattern(4, 4).convertToFormat(QImage::Format_RGB32);
  EXPECT_FALSE(StretchBitmapInto(target, QRect(0, 0, 8, 8), source));
  EXPECT_EQ(target, Blank(8, 8));
}

TEST(Largebitmap, MappedBitmapHasQtsLayoutAndFillsWhite) {
  // 1,500 x 1,000 at 3 bytes is above the mapped size; 10 x 10 is not.
  for (const QSize size : {QSize(1501, 1000), QSize(10, 10)}) {
    TBitmap bitmap = NewLargeBitmap(size.width(), size.height(), QImage::Format_RGB888);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), size);
    EXPECT_EQ(bitmap.bytesPerLine(), TBitmap(size, QImage::Format_RGB888).bytesPerLine());
    FillBitmapWhite(bitmap);
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(size.width() - 1, size.height() - 1), qRgb(255, 255, 255));
    TBitmap copy = bitmap;  // shares, then detaches on write
    copy.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 255, 255));
  }
  EXPECT_TRUE(NewLargeBitmap(0, 5, QImage::Format_RGB888).isNull());
}

}  // namespace
