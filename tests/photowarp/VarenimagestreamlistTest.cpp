// Pictures held as file bytes: the kind from the first bytes, refusals, thumbnails that fit
// their box, the bitmap replacement and where Draw puts a picture.

#include "Varengdipvcl.h"
#include "Varenimagestreamlist.h"
#include "ZrCorePhotoFixture.h"
#include "ZrTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

using varen::TImageStream;
using varen::TImageStreamList;

// Encodes in memory with Qt's own writer, so the tests need no picture files on disk. JPEG loses
// detail, so checks on exact colours use bitmaps and checks on JPEG pictures leave room for small
// shifts.
QByteArray FileOf(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The fill is needed because a new QImage holds undefined pixels until something is written to it.
QImage Filled(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(color);
  return image;
}

// One list takes the cases in turn, so the expected index also shows that a refused file uses up
// no place: the bitmap gets 0, the JPEG gets 1, and the count is still 2 after six calls to Add.
TEST(ImageStreamList, KindComesFromTheFirstTwoBytesAndOtherFilesAreRefused) {
  const QImage picture = Filled(64, 48, Qt::red);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    std::int32_t Index;
    std::int32_t Kind;
  };
  // Forty bytes keep the opening bytes that mark a JPEG but end long before any pixel data, so the
  // right first bytes alone must not get a file accepted.
  QByteArray brokenJpeg = FileOf(picture, "JPEG").left(40);
  // The length is given because the text holds zero bytes: without it QByteArray would stop at the
  // first one and keep just "BM". It is 2 letters, 4 zeros and 7 letters, 13 in all.
  QByteArray bmHeaderOnly("BM\0\0\0\0garbage", 13);
  const TCase cases[] = {
      {"bitmap", FileOf(picture, "BMP"), 0, TImageStream::KindBitmap},
      {"jpeg", FileOf(picture, "JPEG"), 1, TImageStream::KindJpeg},
      {"png", FileOf(picture, "PNG"), TImageStreamList::NoValue, 0},
      {"cut jpeg", brokenJpeg, TImageStreamList::NoValue, 0},
      {"bm junk", bmHeaderOnly, TImageStreamList::NoValue, 0},
      {"one byte", QByteArray("B"), TImageStreamList::NoValue, 0},
  };
  TImageStreamList list;
  for (const TCase& c : cases) {
    EXPECT_EQ(list.Add(c.Bytes), c.Index) << c.Name;
    // A refused file has no entry to look at, so the Kind of 0 in those rows is a filler that is
    // not compared.
    if (c.Index == TImageStreamList::NoValue) continue;
    const auto entry = list.Item(c.Index);
    EXPECT_EQ(entry->Kind, c.Kind) << c.Name;
    EXPECT_EQ(entry->Width, 64) << c.Name;
    EXPECT_EQ(entry->Height, 48) << c.Name;
    // The entry keeps the file's bytes exactly as they were given, not a re-encoded picture.
    EXPECT_EQ(entry->Data, c.Bytes) << c.Name;
  }
  EXPECT_EQ(list.Count(), 2);
}

// A valid PNG is refused after a JPEG was taken. The size differs as well as the format, so a load
// that wrote the width or kind before refusing would show up here.
TEST(ImageStreamList, RefusedStreamLeavesTheEntryAsItWas) {
  TImageStream entry;
  const QByteArray jpeg = FileOf(Filled(30, 20, Qt::blue), "JPEG");
  ASSERT_TRUE(entry.LoadFromStream(jpeg));
  EXPECT_FALSE(entry.LoadFromStream(FileOf(Filled(5, 5, Qt::red), "PNG")));
  EXPECT_EQ(entry.Data, jpeg);
  EXPECT_EQ(entry.Width, 30);
  EXPECT_EQ(entry.Kind, TImageStream::KindJpeg);
}

TEST(ImageStreamList, ThumbnailFitsTheBoxKeepingProportions) {
  struct TCase {
    int Width, Height, ThumbWidth, ThumbHeight;
  };
  // The smaller of the two ratios decides. For 4000 x 3000 they are 140/4000 = 0.035 and 120/3000
  // = 0.04, so 0.035 gives 140 x 105. The upright picture is limited by its height, 120/4000 =
  // 0.03, giving 90 x 120. The last one fills the box exactly.
  const TCase cases[] = {{4000, 3000, 140, 105}, {3000, 4000, 90, 120}, {140, 120, 140, 120}};
  for (const TCase& c : cases) {
    TImageStream entry;
    ASSERT_TRUE(entry.LoadFromStream(FileOf(Filled(c.Width, c.Height, Qt::green), "JPEG")));
    ASSERT_TRUE(entry.MakeThumbnail(140, 120));
    EXPECT_EQ(entry.ThumbnailWidth, c.ThumbWidth) << c.Width << "x" << c.Height;
    EXPECT_EQ(entry.ThumbnailHeight, c.ThumbHeight) << c.Width << "x" << c.Height;
    ASSERT_TRUE(entry.Thumbnail.has_value());
    // The thumbnail is held as the bytes of a BMP file. Decoding it checks the size of the real
    // picture and not just the two fields.
    const QImage thumbnail = QImage::fromData(*entry.Thumbnail, "BMP");
    EXPECT_EQ(thumbnail.size(), QSize(c.ThumbWidth, c.ThumbHeight));
  }
  TImageStream empty;
  EXPECT_FALSE(empty.MakeThumbnail(140, 120));
}

// Valid indexes run from 0 to the count less one, so with two entries both 2 and -1 must fail.
TEST(ImageStreamList, RemoveAtTheCountFailsAndKeepsTheEntries) {
  TImageStreamList list;
  const QByteArray bytes = FileOf(Filled(8, 8, Qt::red), "BMP");
  list.Add(bytes);
  list.Add(FileOf(Filled(9, 9, Qt::red), "BMP"));
  EXPECT_FALSE(list.Remove(2));
  EXPECT_FALSE(list.Remove(-1));
  EXPECT_EQ(list.Count(), 2);
  // Taken before the removal, so that the later comparison shows the second entry itself moved
  // down to index 0 instead of being rebuilt there.
  const auto kept = list.Item(1);
  EXPECT_TRUE(list.Remove(0));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Item(0), kept);
  EXPECT_EQ(list.Item(1), nullptr);
}

TEST(ImageStreamList, SetBitmapMakesABitmapEntryWithoutThumbnail) {
  TImageStream entry;
  ASSERT_TRUE(entry.LoadFromStream(FileOf(Filled(400, 300, Qt::red), "JPEG")));
  // The thumbnail is made first so that there is an old one to drop; kept, it would go on showing
  // the replaced picture.
  ASSERT_TRUE(entry.MakeThumbnail(140, 120));
  const QImage replacement = Filled(50, 70, Qt::blue);
  ASSERT_TRUE(entry.SetBitmap(&replacement));
  EXPECT_EQ(entry.Kind, TImageStream::KindBitmap);
  EXPECT_FALSE(entry.Thumbnail.has_value());
  EXPECT_EQ(entry.ThumbnailWidth, 0);
  EXPECT_EQ(entry.ThumbnailHeight, 0);
  EXPECT_EQ(entry.Width, 50);
  EXPECT_EQ(entry.Height, 70);
  EXPECT_TRUE(entry.Data.startsWith("BM"));
  // The bitmap stores colours without loss, so the centre pixel can be compared exactly.
  EXPECT_EQ(entry.Decode().pixelColor(25, 35), QColor(Qt::blue));
  // An image without pixels and a null pointer are both refused, and the entry still has the width
  // of the last good replacement.
  const QImage none;
  EXPECT_FALSE(entry.SetBitmap(&none));
  EXPECT_FALSE(entry.SetBitmap(nullptr));
  EXPECT_EQ(entry.Width, 50);
}

// The first and last rows (or columns) the picture covers on a white canvas along a line.
std::pair<int, int> CoveredSpan(const QImage& canvas, bool vertical, int at) {
  // Both stay at -1 when no red is found, which is how a caller recognises a canvas nothing was
  // drawn on.
  int first = -1, last = -1;
  const int length = vertical ? canvas.height() : canvas.width();
  for (int i = 0; i < length; ++i) {
    const QColor c = vertical ? canvas.pixelColor(at, i) : canvas.pixelColor(i, at);
    // The limits accept reds slightly changed by JPEG, while white fails on green and blue.
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
      if (first < 0) first = i;
      last = i;
    }
  }
  return {first, last};
}

TEST(ImageStreamList, DrawCentresThePictureInTheRectangle) {
  TImageStream entry;
  ASSERT_TRUE(entry.LoadFromStream(FileOf(Filled(200, 100, Qt::red), "BMP")));
  {
    // Thumbnail 140 x 70 in a 140 x 120 cell: drawn at the left, 25 down.
    QImage canvas = Filled(160, 140, Qt::white);
    QPainter painter(&canvas);
    // The entry has no thumbnail yet, and this call with true as the last argument makes one. The
    // ratio is 140/200 = 0.7, giving 140 x 70; (120 - 70) / 2 = 25 below the cell's top at 10 is
    // row 35, and 70 rows end at 104.
    entry.Draw(&painter, QRect(10, 10, 140, 120), nullptr, true);
    painter.end();
    EXPECT_EQ(entry.ThumbnailWidth, 140);
    EXPECT_EQ(entry.ThumbnailHeight, 70);
    EXPECT_EQ(CoveredSpan(canvas, true, 80), std::make_pair(35, 104));
    EXPECT_EQ(CoveredSpan(canvas, false, 70), std::make_pair(10, 149));
  }
  {
    // The same thumbnail in a cell as high as it and wider: at the top, centred across.
    QImage canvas = Filled(200, 70, Qt::white);
    QPainter painter(&canvas);
    // The 60 columns left over are split evenly: the picture starts at 30 and its 140 columns end
    // at 169.
    entry.Draw(&painter, QRect(0, 0, 200, 70), nullptr, false);
    painter.end();
    EXPECT_EQ(CoveredSpan(canvas, false, 35), std::make_pair(30, 169));
  }
  TImageStream wide;
  ASSERT_TRUE(wide.LoadFromStream(FileOf(Filled(200, 100, Qt::red), "JPEG")));
  {
    // No thumbnail: 200 x 100 into 300 x 100 loses 50 at the left and the right.
    QImage canvas = Filled(300, 100, Qt::white);
    QPainter painter(&canvas);
    wide.Draw(&painter, QRect(0, 0, 300, 100), nullptr, false);
    painter.end();
    EXPECT_EQ(CoveredSpan(canvas, false, 50), std::make_pair(50, 249));
  }
  {
    // 200 x 100 into 100 x 100 loses 25 at the top and the bottom.
    QImage canvas = Filled(100, 100, Qt::white);
    QPainter painter(&canvas);
    wide.Draw(&painter, QRect(0, 0, 100, 100), nullptr, false);
    painter.end();
    EXPECT_EQ(CoveredSpan(canvas, true, 50), std::make_pair(25, 74));
  }
}

TEST(ImageStreamList, WithoutTheSessionThumbnailsStretchPlainlyAndPicturesAreNotDrawn) {
  TImageStream entry;
  ASSERT_TRUE(entry.LoadFromStream(FileOf(Filled(400, 300, Qt::red), "JPEG")));
  // The switch is static and outlasts this test, so results are only collected while it is on and
  // checked after it is off again. An ASSERT in between could return early and leave the session
  // disabled for later tests.
  TGdiplusSession::ForceNotStartedForTests(true);
  const bool made = entry.MakeThumbnail(140, 120);
  QImage canvas = Filled(300, 100, Qt::white);
  QPainter painter(&canvas);
  entry.Draw(&painter, QRect(0, 0, 300, 100), nullptr, false);
  painter.end();
  TGdiplusSession::ForceNotStartedForTests(false);
  EXPECT_TRUE(made);
  EXPECT_EQ(entry.ThumbnailWidth, 140);
  EXPECT_EQ(entry.ThumbnailHeight, 105);
  EXPECT_EQ(CoveredSpan(canvas, false, 50), std::make_pair(-1, -1));
}

}  // namespace

namespace {

// A flat picture of 256 megapixels in each format the program takes packs into a few
// megabytes: it is refused for its pixel count wherever it is decoded (taken into the list,
// its thumbnail made, drawn), at little cost (measured in a child process).
TEST(ImageStreamList, APictureOverThePixelCapIsDecodedNowhere) {
  const struct {
    const char* Name;
    QByteArray Bomb;
    std::int32_t Kind;
  } formats[] = {
      {"BMP, 8-bit run-length", CorePhotoFlatBmpRle8(16000, 16000), TImageStream::KindBitmap},
      {"JPEG", CorePhotoFlatJpeg(16000, 16000), TImageStream::KindJpeg},
  };
  // A bomb in an entry as the list would hold it, had it been taken.
  const auto held = [](const QByteArray& bomb, std::int32_t kind) {
    TImageStream entry;
    // The fields are set directly because LoadFromStream would have to accept the file first; this
    // way the later stages must refuse it by themselves.
    entry.Data = bomb;
    entry.Kind = kind;
    entry.Width = entry.Height = 16000;
    return entry;
  };
  const struct {
    const char* Name;
    std::function<bool(const QByteArray&, std::int32_t)> Refused;
  } paths[] = {
      {"Add", [](const QByteArray& bomb, std::int32_t) {
         TImageStreamList list;
         return list.Add(bomb) == TImageStreamList::NoValue && list.Count() == 0;
       }},
      {"MakeThumbnail", [&](const QByteArray& bomb, std::int32_t kind) {
         TImageStream entry = held(bomb, kind);
         return !entry.MakeThumbnail(140, 120) && entry.ThumbnailWidth == 0;
       }},
      {"Draw", [&](const QByteArray& bomb, std::int32_t kind) {
         TImageStream entry = held(bomb, kind);
         QImage canvas = Filled(140, 120, Qt::white);
         QPainter painter(&canvas);
         // Refusal is read from the canvas: its centre must still be white.
         entry.Draw(&painter, QRect(0, 0, 140, 120), nullptr, false);
         painter.end();
         return canvas.pixelColor(70, 60) == QColor(Qt::white);
       }},
  };
  for (const auto& format : formats) {
    for (const auto& path : paths) {
      SCOPED_TRACE(std::string(format.Name) + ", " + path.Name);
      // A process's peak memory does not go down again, so each format and path gets its own
      // child. Decoding 16000 x 16000 pixels at three bytes each would take 750,000 KB, far over
      // the limit of 102,400 KB.
      const TZrChildRun run = ZrRunInChild([&] { return path.Refused(format.Bomb, format.Kind); });
      // The result and the memory figure mean nothing if the child did not finish.
      ASSERT_TRUE(run.Finished);
      EXPECT_TRUE(run.Result);
      EXPECT_LT(run.PeakGrowthKb, 100 * 1024);
    }
  }
}

}  // namespace
