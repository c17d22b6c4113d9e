// The photograph drawing layer: colour matrices, quality and plain draws, the caches of the
// bitmap wrapper, and the session when it is not started.

#include "Varengdipvcl.h"
#include "ZrBicubic.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Every test starts with a started session without attributes and leaves it so.
class GdiplusLayer : public testing::Test {
 protected:
  // Clearing before the test as well as after it keeps a test independent of whatever code ran
  // earlier in the same process.
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // Both settings belong to the one session that Instance returns, so a forced state or attributes
  // left behind would change the draws of the next test.
  static void Reset() {
    TGdiplusSession::ForceNotStartedForTests(false);
    TGdiplusSession::Instance().SetImageAttributes(TGpImageAttributesPtr());
  }
  static TGdiplusSession& Session() { return TGdiplusSession::Instance(); }
  // SetImageAttributes swaps: it gives the previous attributes back through its argument. The
  // argument here is a temporary, so the previous ones are dropped with it.
  static void Brightness(int brightness, int contrast = 0) {
    Session().SetImageAttributes(Session().CreateColorAdjustAttributes(brightness, contrast));
  }
};

// 256 x 2: grey level x in both rows.
std::unique_ptr<TBitmap> GreyRamp() {
  // A pixel's column is its source value, so a changed pixel tells at once which level it came
  // from.
  auto ramp = std::make_unique<TBitmap>(256, 2, QImage::Format_RGB888);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 256; ++x) ramp->setPixel(x, y, qRgb(x, x, x));
  return ramp;
}

// Cells are one pixel wide, so any smoothing mixes the two colours. Even x + y gives blue, hence
// (0, 0) is blue and (1, 0) red. Neither colour is white or black, which lets a drawn pixel be
// told from the sheet's background.
std::unique_ptr<TBitmap> Checker(int width, int height) {
  auto checker = std::make_unique<TBitmap>(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      checker->setPixel(x, y, ((x + y) & 1) ? qRgb(240, 20, 20) : qRgb(20, 20, 240));
  return checker;
}

// Expects a GreyRamp with the shift added and held within 0 to 255. With a shift of 51, column 100
// must read 151, and columns from 204 on must read 255. A failed ASSERT leaves this helper only;
// the calling test goes on.
void ExpectRampShiftedBy(const TBitmap& bitmap, int shift) {
  ASSERT_EQ(bitmap.size(), QSize(256, 2));
  for (int x = 0; x < 256; ++x) {
    const int expected = std::clamp(x + shift, 0, 255);
    ASSERT_EQ(bitmap.pixel(x, 1), qRgb(expected, expected, expected)) << x;
  }
}

// The expected numbers follow scale = 1 + contrast / 100 and offset = brightness / 100 + (1 -
// scale) / 2, which turns the contrast about mid-grey. Contrast 50 gives scale 1.5 and offset
// -0.25. Brightness 150 and -150 show that the value is held to 100 either way, giving offsets of
// 1 and -1.
TEST_F(GdiplusLayer, ColorAdjustMatrixScalesAndOffsets) {
  struct TCase {
    int Brightness, Contrast;
    float Scale, Offset;
  };
  const TCase cases[] = {
      {0, 0, 1.0f, 0.0f},      {20, 0, 1.0f, 0.2f},  {0, 50, 1.5f, -0.25f},
      {150, 0, 1.0f, 1.0f},    {-150, 0, 1.0f, -1.0f}, {0, -100, 0.0f, 0.5f},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Brightness << " " << c.Contrast);
    const TGpImageAttributesPtr a = Session().CreateColorAdjustAttributes(c.Brightness, c.Contrast);
    ASSERT_TRUE(a);
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col < 5; ++col) {
        // The scale stands on the diagonal of the three colour rows, the offsets in the first
        // three columns of the last row. The other two diagonal entries stay 1 and the rest 0, so
        // alpha is untouched.
        float expected = 0;
        if (r == col) expected = r < 3 ? c.Scale : 1.0f;
        if (r == 4 && col < 3) expected = c.Offset;
        EXPECT_FLOAT_EQ(a->ColorMatrix[r][col], expected) << r << "," << col;
      }
  }
  EXPECT_FALSE(Session().ImageAttributes()) << "creating attributes leaves the session alone";
}

TEST_F(GdiplusLayer, BrightnessAppliesToEveryLaterQualityDraw) {
  // Brightness 20 is an offset of 0.2, and 0.2 x 255 = 51 is the shift expected below.
  Brightness(20);
  TVarenGdiBitmap source(GreyRamp());
  TVarenGdiBitmap target;
  // Source and target have the same size, so the colour shift is the one difference to expect
  // between them.
  ASSERT_TRUE(Session().StretchBitmap(target, source, 256, 2));
  ExpectRampShiftedBy(*target.GetBitmap(), 51);
  // A later draw, into a canvas, still carries the attributes.
  QImage sheet(256, 2, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter painter(&sheet);
  ASSERT_TRUE(Session().DrawToCanvas(&painter, source, QRect(0, 0, 256, 2), false));
  // The painter is ended before the sheet is read, so that its drawing is finished.
  painter.end();
  ExpectRampShiftedBy(sheet.convertToFormat(QImage::Format_RGB888), 51);
  // A wrapper that holds only a second image gets its bitmap rendered with them too.
  TVarenGdiBitmap onlyImage;
  // No TBitmap is set here, so GetOrCreateBitmap has to make one from the second image.
  onlyImage.SetGpBitmap(std::make_shared<TGpBitmap>(*GreyRamp()));
  ExpectRampShiftedBy(*onlyImage.GetOrCreateBitmap(), 51);
  // The previous attributes pass back to the caller.
  TGpImageAttributesPtr mine = Session().CreateColorAdjustAttributes(0, -100);
  // The address is taken before the call, because afterwards mine holds the attributes that
  // Brightness(20) set, recognised by their offset of 0.2.
  const TGpImageAttributes* given = mine.get();
  Session().SetImageAttributes(std::move(mine));
  ASSERT_TRUE(mine);
  EXPECT_FLOAT_EQ(mine->ColorMatrix[4][0], 0.2f);
  EXPECT_EQ(Session().ImageAttributes().get(), given);
  ASSERT_TRUE(Session().DrawBitmap(target, source, QRect(0, 0, 256, 2)));
  // Contrast -100 scales by 0 and offsets by 0.5, so any grey becomes 127.5, rounded to 128. Steps
  // of 17 reach both ends of the ramp, 0 and 255.
  for (int x = 0; x < 256; x += 17) EXPECT_EQ(target.GetBitmap()->pixel(x, 0), qRgb(128, 128, 128));
}

TEST_F(GdiplusLayer, QualityDrawsResampleBicubically) {
  TVarenGdiBitmap source(Checker(40, 30));
  TVarenGdiBitmap target;
  ASSERT_TRUE(Session().StretchBitmap(target, source, 13, 11));
  // Without attributes the draw must equal the plain resampler to the last bit, so the comparison
  // needs no tolerance.
  EXPECT_EQ(*target.GetBitmap(), ZrResizeBicubic(*source.GetBitmap(), 13, 11));
}

TEST_F(GdiplusLayer, StretchBitmapLeavesExactlyTheAskedSize) {
  TVarenGdiBitmap source(Checker(10, 10));
  TVarenGdiBitmap target;
  EXPECT_FALSE(target.GetBitmap());
  // The target holds no bitmap yet; StretchBitmap makes one itself.
  ASSERT_TRUE(Session().StretchBitmap(target, source, 33, 7));
  ASSERT_TRUE(target.GetBitmap());
  EXPECT_EQ(target.GetBitmap()->size(), QSize(33, 7));
  EXPECT_EQ(target.GetBitmap()->format(), QImage::Format_RGB888);
  // An empty source draws nothing and fails, but the size is taken all the same.
  TVarenGdiBitmap empty;
  // A false result does not mean an untouched target: the old 33 x 7 picture is already gone.
  EXPECT_FALSE(Session().StretchBitmap(target, empty, 12, 19));
  EXPECT_EQ(target.GetBitmap()->size(), QSize(12, 19));
  // DrawBitmap draws into the bitmap the target already holds and, unlike StretchBitmap, does not
  // make a missing one.
  EXPECT_FALSE(Session().DrawBitmap(empty, source, QRect(0, 0, 5, 5)));
}

TEST_F(GdiplusLayer, SetBitmapRenewsTheSecondImage) {
  TVarenGdiBitmap wrapper(Checker(6, 6));
  // Keeping this pointer holds the old image in memory, so a renewed image cannot land at the same
  // address and pass for the cached one.
  const TGpBitmapPtr before = wrapper.GetGpBitmap();
  ASSERT_TRUE(before);
  EXPECT_EQ(wrapper.GetGpBitmap(), before) << "cached";
  TSharedBitmap ramp(GreyRamp());
  wrapper.SetBitmap(ramp);
  const TGpBitmapPtr after = wrapper.GetGpBitmap();
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->size(), QSize(256, 2));
  EXPECT_EQ(before->size(), QSize(6, 6)) << "a handed-out copy stays alive";
  EXPECT_NE(wrapper.GetGraphics(), nullptr);
}

TEST_F(GdiplusLayer, DrawToCanvasPlacesThePictureInTheRectangle) {
  TVarenGdiBitmap source(Checker(4, 4));
  // Both ways of drawing to a canvas must obey the same rectangle.
  for (const bool asDib : {false, true}) {
    SCOPED_TRACE(asDib);
    QImage sheet(50, 40, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    ASSERT_TRUE(Session().DrawToCanvas(&painter, source, QRect(10, 5, 20, 16), asDib));
    painter.end();
    // The rectangle covers x from 10 to 29 and y from 5 to 20. The four white pixels lie just
    // outside its edges, the two others in opposite corners inside it.
    EXPECT_EQ(sheet.pixel(9, 5), qRgb(255, 255, 255));
    EXPECT_EQ(sheet.pixel(30, 5), qRgb(255, 255, 255));
    EXPECT_EQ(sheet.pixel(10, 4), qRgb(255, 255, 255));
    EXPECT_EQ(sheet.pixel(10, 21), qRgb(255, 255, 255));
    EXPECT_NE(sheet.pixel(10, 5), qRgb(255, 255, 255));
    EXPECT_NE(sheet.pixel(29, 20), qRgb(255, 255, 255));
  }
}

TEST_F(GdiplusLayer, NotStartedDrawsPlainAndHasNoSecondImage) {
  TGdiplusSession::ForceNotStartedForTests(true);
  ASSERT_FALSE(TGdiplusSession::Instance().started());
  EXPECT_FALSE(TGdiplusSession::Instance().started()) << "no second start";
  // Attributes are set on purpose: the exact colours expected below would shift if a plain draw
  // applied them.
  Brightness(50);
  TVarenGdiBitmap source(Checker(2, 2));
  EXPECT_FALSE(source.EnsureGpBitmap());
  EXPECT_FALSE(source.GetGpBitmap());
  EXPECT_EQ(source.GetGraphics(), nullptr);
  TVarenGdiBitmap target;
  ASSERT_TRUE(Session().StretchBitmap(target, source, 8, 8));
  // Going from 2 x 2 to 8 x 8 turns each source pixel into a block of 4 x 4. So (3, 3) still shows
  // source pixel (0, 0), while (4, 0) already shows (1, 0).
  const TBitmap& plain = *target.GetBitmap();
  ASSERT_EQ(plain.size(), QSize(8, 8));
  // Pixel for pixel, no smoothing and no colour adjustment.
  EXPECT_EQ(plain.pixel(0, 0), qRgb(20, 20, 240));
  EXPECT_EQ(plain.pixel(3, 3), qRgb(20, 20, 240));
  EXPECT_EQ(plain.pixel(4, 0), qRgb(240, 20, 20));
  EXPECT_EQ(plain.pixel(7, 7), qRgb(20, 20, 240));
  EXPECT_TRUE(Session().DrawBitmap(target, source, QRect(0, 0, 4, 4)));
  // The sheet is not filled first; the draws cover all of its 8 x 8 pixels before one is read.
  QImage sheet(8, 8, QImage::Format_RGB32);
  QPainter painter(&sheet);
  EXPECT_TRUE(Session().DrawToCanvas(&painter, source, QRect(0, 0, 8, 8), true));
  EXPECT_TRUE(Session().DrawToCanvas(&painter, source, QRect(0, 0, 8, 8), false));
  painter.end();
  EXPECT_EQ(sheet.pixel(5, 1), qRgb(240, 20, 20));
  TVarenGdiCanvas canvas(&painter);
  EXPECT_EQ(canvas.GetGraphics(), nullptr);
}

}  // namespace
