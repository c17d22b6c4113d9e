// Every picture decoder of the layer reads the picture's size first and refuses one over the
// pixel cap, whatever its format: a flat picture of 256 megapixels packs into a few hundred
// kilobytes and would cost a gigabyte decoded. Measured in a child process.

#include "Varengdipvcl.h"
#include "ZrCorePhotoFixture.h"
#include "ZrTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

constexpr int kSide = 16000;  // 256 megapixels, over the cap of 200

QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

QByteArray SmallPicture(const char* format) {
  QImage picture(64, 48, QImage::Format_RGB888);
  picture.fill(Qt::darkGreen);
  return Encoded(picture, format);
}

struct TPictureFormat {
  const char* Name;
  std::function<QByteArray(int, int)> Flat;  // a flat picture of the size, never held decoded
  std::function<QByteArray()> Small;
};

const TPictureFormat kFormats[] = {
    {"BMP, 8-bit run-length", CorePhotoFlatBmpRle8, [] { return SmallPicture("BMP"); }},
    {"PNG", CorePhotoFlatPng, [] { return SmallPicture("PNG"); }},
    {"GIF", CorePhotoFlatGif, [] { return CorePhotoFlatGif(64, 48); }},
    {"JPEG", CorePhotoFlatJpeg, [] { return SmallPicture("JPEG"); }},
};

// The decoders: true when the picture was decoded.
struct TDecoder {
  const char* Name;
  std::function<bool(const QByteArray&)> Decode;
};

const TDecoder kDecoders[] = {
    {"LoadGdiBitmapFromBytes",
     [](const QByteArray& bytes) {
       TVarenGdiBitmap wrapper;
       return LoadGdiBitmapFromBytes(wrapper, bytes) && wrapper.GpStatus() == 0 && wrapper.EnsureGpBitmap() &&
              !wrapper.GetGpBitmap()->isNull();
     }},
    {"TVarenGdiBitmap::LoadFromStream",
     [](const QByteArray& bytes) {
       QByteArray copy = bytes;
       QBuffer buffer(&copy);
       buffer.open(QIODevice::ReadOnly);
       TVarenGdiBitmap wrapper;
       return wrapper.LoadFromStream(buffer) && wrapper.GetGpBitmap() && !wrapper.GetGpBitmap()->isNull();
     }},
};

TEST(PixelCap, EveryDecoderRefusesAPictureOverTheCapInEveryFormatAtLittleCost) {
  for (const TPictureFormat& format : kFormats) {
    const QByteArray bomb = format.Flat(kSide, kSide);
    const QByteArray small = format.Small();
    ASSERT_LT(bomb.size(), 5 << 20) << format.Name;
    // The reason line knows the format too.
    EXPECT_EQ(PictureHeaderSize(bomb), QSize(kSide, kSide)) << format.Name;
    EXPECT_TRUE(PictureExceedsPixelCap(bomb)) << format.Name;
    EXPECT_FALSE(PictureExceedsPixelCap(small)) << format.Name;
    for (const TDecoder& decoder : kDecoders) {
      SCOPED_TRACE(std::string(format.Name) + ", " + decoder.Name);
      EXPECT_TRUE(decoder.Decode(small));
      const TZrChildRun run = ZrRunInChild([&] { return !decoder.Decode(bomb); });
      ASSERT_TRUE(run.Finished);
      EXPECT_TRUE(run.Result);
      EXPECT_LT(run.PeakGrowthKb, 100 * 1024);
    }
  }
}

// The pictures at the cap's edge: 200 megapixels are allowed, one row more is not.
TEST(PixelCap, TheCapCountsPixels) {
  EXPECT_FALSE(PixelsExceedCap(QSize(20000, 10000)));
  EXPECT_TRUE(PixelsExceedCap(QSize(20000, 10001)));
  EXPECT_FALSE(PixelsExceedCap(QSize()));
  EXPECT_FALSE(PictureExceedsPixelCap(QByteArray("not a picture")));
}

}  // namespace
