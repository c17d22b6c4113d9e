// JPEG files and file times of the photograph layer.

#include "Varengdipvcl.h"
#include "ZrDateTime.h"
#include "ZrTestSupport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A smooth picture that JPEG keeps well: gradients with a soft spot.
std::unique_ptr<TBitmap> Photo(int width, int height) {
  // Dividing by the full width and height keeps the channels below 255: at width 160 the last
  // column gives 159 x 255 / 160 = 253.
  auto photo = std::make_unique<TBitmap>(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      photo->setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) * 255 / (width + height)));
  return photo;
}

// A failed write is reported but does not stop the test, which then goes on with whatever bytes
// were written.
QByteArray JpegBytes(const QImage& image, int quality = 90) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  EXPECT_TRUE(writer.write(image));
  return bytes;
}

// QBuffer takes a pointer to an array it may change, hence the copy, which has to outlive the
// buffer. Reading starts at position 0.
bool Load(const QByteArray& bytes, TVarenGdiBitmap& wrapper) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return LoadJpegToGdiBitmap(buffer, wrapper);
}

// Largest and mean absolute channel difference.
std::pair<int, double> Difference(const QImage& a, const QImage& b) {
  // Both pictures must have the same size, as the loops run over a alone, and must not be empty,
  // as the sum is divided by the pixel count. A single pixel off by 3 in red alone gives a worst
  // of 3 and a mean of 1.
  int worst = 0;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        worst = std::max(worst, std::abs(d));
        sum += std::abs(d);
      }
    }
  return {worst, sum / (3.0 * a.width() * a.height())};
}

// Each test gets its own temporary directory, which goes away with the fixture, so file names may
// repeat between tests. The session outlives the fixture, so TearDown clears the attributes that a
// test may have set.
class Jpeg : public testing::Test {
 protected:
  void SetUp() override {
    TGdiplusSession::ForceNotStartedForTests(false);
    // A failed ASSERT in SetUp keeps the test body from running, so no test writes to a directory
    // that was not made.
    ASSERT_TRUE(FDir.isValid());
  }
  void TearDown() override { TGdiplusSession::Instance().SetImageAttributes(TGpImageAttributesPtr()); }
  QString Path(const char* name) const { return FDir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir FDir;
};

TEST_F(Jpeg, SavedFileIsAJpegOfItsSizeWithThePixelsAsTheyAre) {
  // An outside program judges the file, so the layer's own loader is not the sole witness that it
  // is a JPEG.
  const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
  ASSERT_FALSE(identify.isEmpty()) << "ImageMagick's identify is one of the project's packages";
  // The session's attributes are not applied to files.
  TGdiplusSession::Instance().SetImageAttributes(
      TGdiplusSession::Instance().CreateColorAdjustAttributes(60, 0));
  // Brightness 60 would raise the channels by up to 0.6 x 255 = 153 levels, far beyond the
  // differences allowed at the end. Attributes that leaked into the file would therefore show.
  TVarenGdiBitmap wrapper(Photo(160, 120));
  ASSERT_TRUE(SaveGdiBitmapAsJpeg(Path("photo.jpg"), wrapper));
  QProcess process;
  process.start(identify, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), Path("photo.jpg")});
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.readAllStandardOutput().trimmed(), QByteArray("JPEG 160 120"));
  TVarenGdiBitmap back;
  ASSERT_TRUE(Load(ZrReadFileBytes(Path("photo.jpg")), back));
  // JPEG loses detail, so the pixels are held to limits and not to equality: one on the worst
  // channel, and a tighter one on the mean, which catches a slight shift of the whole picture.
  const auto [worst, mean] = Difference(*back.GetBitmap(), *wrapper.GetBitmap());
  EXPECT_LE(worst, 24);
  EXPECT_LE(mean, 3.0);
}

TEST_F(Jpeg, SavesASecondImageAloneAndNothingForAnEmptyWrapper) {
  TVarenGdiBitmap onlyImage;
  // The wrapper gets a second image and no bitmap, so the saver has to take its pixels from there.
  onlyImage.SetGpBitmap(std::make_shared<TGpBitmap>(*Photo(64, 48)));
  ASSERT_TRUE(SaveGdiBitmapAsJpeg(Path("second.jpg"), onlyImage));
  EXPECT_FALSE(onlyImage.GetBitmap()) << "saving makes no bitmap";
  // The reader's size comes from the file on disk, without use of the wrapper.
  EXPECT_EQ(QImageReader(Path("second.jpg")).size(), QSize(64, 48));
  TVarenGdiBitmap empty;
  EXPECT_FALSE(SaveGdiBitmapAsJpeg(Path("empty.jpg"), empty));
  // A refused save must not leave an empty file behind.
  EXPECT_FALSE(QFileInfo::exists(Path("empty.jpg")));
  QByteArray encoder;
  GetJpegEncoderClsid(encoder);
  EXPECT_FALSE(encoder.isEmpty());
}

TEST_F(Jpeg, LoadedPictureReplacesTheWrapperBitmapAndItsSecondImage) {
  TVarenGdiBitmap wrapper(Photo(8, 8));
  // Asking for the second image before the load fills the cache, so a load that forgot to renew it
  // would be caught. Holding the pointer also keeps the old address taken.
  const TGpBitmapPtr old = wrapper.GetGpBitmap();
  ASSERT_TRUE(Load(JpegBytes(*Photo(90, 70)), wrapper));
  EXPECT_EQ(wrapper.GetBitmap()->size(), QSize(90, 70));
  EXPECT_EQ(wrapper.GetBitmap()->format(), QImage::Format_RGB888);
  const TGpBitmapPtr renewed = wrapper.GetGpBitmap();
  ASSERT_TRUE(renewed);
  EXPECT_NE(renewed, old);
  EXPECT_EQ(renewed->size(), QSize(90, 70));
}

TEST_F(Jpeg, DataCutShortIsRefusedAndTheWrapperKept) {
  const QByteArray whole = JpegBytes(*Photo(120, 90));
  // The cases below count on these last two bytes: taking off two removes exactly the end marker,
  // taking off one halves it.
  ASSERT_TRUE(whole.endsWith("\xFF\xD9"));
  TVarenGdiBitmap wrapper(Photo(5, 5));
  // The loader may fill a held bitmap in place, so the loop compares the size as well as the
  // pointer. An unchanged pointer alone would not prove that the picture was kept.
  const TSharedBitmap before = wrapper.GetBitmap();
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  const TCase cases[] = {
      {"half", whole.left(whole.size() / 2)},
      {"just before the end marker", whole.left(whole.size() - 2)},
      {"half the end marker", whole.left(whole.size() - 1)},
      {"headers only", whole.left(200)},
      {"start marker only", whole.left(2)},
      {"empty", QByteArray()},
      {"not a JPEG", QByteArray("GIF89a and some more bytes")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(Load(c.Bytes, wrapper));
    EXPECT_EQ(wrapper.GetBitmap(), before);
    EXPECT_EQ(before->size(), QSize(5, 5));
  }
  // Stray bytes between two segments do not make whole data short.
  const int second = 4 + ((static_cast<uchar>(whole[4]) << 8) | static_cast<uchar>(whole[5]));
  // The first segment's length stands in bytes 4 and 5, high byte first, and counts itself. The
  // next segment thus starts at 4 plus that length: a length of 16 puts it at byte 20, where a
  // marker's 0xFF must stand.
  ASSERT_EQ(static_cast<uchar>(whole[second]), 0xFF);
  // This load and the next succeed and replace the 5 x 5 picture, so they have to come after the
  // loop that expects it.
  EXPECT_TRUE(Load(whole.left(second) + QByteArray(3, '\0') + whole.mid(second), wrapper));
  // The same data whole, with bytes after the end marker, reads.
  EXPECT_TRUE(Load(whole + QByteArray("trailing"), wrapper));
  EXPECT_EQ(wrapper.GetBitmap()->size(), QSize(120, 90));
}

// A photograph-sized picture with detail in every block, as a camera's would have.
QByteArray CameraJpeg(int width, int height) {
  // Red is a smooth ramp, while green and blue wrap around at 256. The sharp jumps compress badly,
  // which makes the file as large as the tests need.
  QImage photo(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    // Format_RGB888 holds red, green and blue in three successive bytes, so pixel x starts at byte
    // 3 * x of its line.
    uchar* line = photo.scanLine(y);
    for (int x = 0; x < width; ++x) {
      line[3 * x] = static_cast<uchar>(x * 255 / width);
      line[3 * x + 1] = static_cast<uchar>((x * 7 + y * 13) & 0xFF);
      line[3 * x + 2] = static_cast<uchar>(((x ^ y) * 3) & 0xFF);
    }
  }
  return JpegBytes(photo);
}

// The offset of the first frame header's height, width following it.
qsizetype FrameSizeOffset(const QByteArray& jpeg) {
  // The mask accepts the markers 0xC0 to 0xC3. Behind the marker's two bytes come two of length
  // and one of precision, so the height starts at i + 5 and the width at i + 7. For a marker at
  // byte 158 the result is 163. The loop bound keeps the whole width inside the data.
  for (qsizetype i = 2; i + 9 < jpeg.size(); ++i)
    if (static_cast<uchar>(jpeg[i]) == 0xFF && (static_cast<uchar>(jpeg[i + 1]) & 0xFC) == 0xC0 &&
        static_cast<uchar>(jpeg[i + 1]) != 0xC4)
      return i + 5;
  // Callers must check for -1 before they write at the offset.
  return -1;
}

TEST_F(Jpeg, DamagedPhotographsAreRefusedCheaplyAndTheTargetKept) {
  const QByteArray whole = CameraJpeg(4000, 3000);
  // With more than a megabyte, cuts and zeros placed by percentage fall well inside the coded
  // pixels and not in the headers.
  ASSERT_GT(whole.size(), 1000000);
  QByteArray zeroed = whole;
  // The last two bytes are spared, so the data still ends in a valid end marker. A loader that
  // looked no further than the marker would accept it.
  std::fill(zeroed.begin() + zeroed.size() / 2, zeroed.end() - 2, '\0');
  // A small picture's file declaring a picture of 16000 x 16000.
  QImage tiny(16, 16, QImage::Format_Grayscale8);
  tiny.fill(128);
  QByteArray forged = JpegBytes(tiny);
  const qsizetype size = FrameSizeOffset(forged);
  ASSERT_GT(size, 0);
  // Offset 0 is the height and 2 the width, each stored high byte first: 16000 is 0x3E80, written
  // as 0x3E and then 0x80.
  for (int i : {0, 2}) {
    forged[size + i] = static_cast<char>(16000 >> 8);
    forged[size + i + 1] = static_cast<char>(16000 & 0xFF);
  }
  // Under 1000 bytes declare 256 million pixels, which at three bytes each would take 768 MB. The
  // file's length thus gives no hint of the cost.
  ASSERT_LT(forged.size(), 1000);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  const TCase cases[] = {
      {"cut at 40 % with the end marker appended", whole.left(whole.size() * 4 / 10) + QByteArray("\xFF\xD9")},
      {"second half zeroed, end marker kept", zeroed},
      {"forged 16000 x 16000 header", forged},
      {"cut at 60 %", whole.left(whole.size() * 6 / 10)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A child process for each case keeps the memory peak of one from hiding that of the next.
    // What the child changes stays there, so the wrapper is made and compared inside the lambda,
    // and a single bool comes back.
    const TZrChildRun run = ZrRunInChild([&c] {
      TVarenGdiBitmap wrapper(Photo(5, 5));
      const TSharedBitmap before = wrapper.GetBitmap();
      const bool loaded = Load(c.Bytes, wrapper);
      return !loaded && wrapper.GetBitmap() == before && before->size() == QSize(5, 5);
    });
    // Result means something only once the child has finished.
    ASSERT_TRUE(run.Finished);
    EXPECT_TRUE(run.Result) << "refused, the wrapper's bitmap kept";
    // The limit is 102,400 kB. A full 4000 x 3000 picture takes about 36 MB and fits, while the
    // pixels of the forged 16000 x 16000 one would take 750,000 kB.
    EXPECT_LT(run.PeakGrowthKb, 100 * 1024) << "kB above the start";
  }
  // The whole file still reads, as the photograph it is.
  TVarenGdiBitmap wrapper;
  // Without this check a loader that refused all data would pass the cases above.
  ASSERT_TRUE(Load(whole, wrapper));
  EXPECT_EQ(wrapper.GetBitmap()->size(), QSize(4000, 3000));
}

TEST_F(Jpeg, GreyAndSubsampledPicturesDecodeToTwentyFourBits) {
  // Neither side is a multiple of the 8-pixel JPEG block, so the last blocks are cut at the edges.
  // The largest value, 32 x 7 = 224, still fits a byte.
  QImage grey(33, 17, QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) grey.scanLine(y)[x] = static_cast<uchar>(x * 7);
  TVarenGdiBitmap wrapper;
  ASSERT_TRUE(Load(JpegBytes(grey), wrapper));
  const TBitmap& picture = *wrapper.GetBitmap();
  ASSERT_EQ(picture.size(), QSize(33, 17));
  EXPECT_EQ(picture.format(), QImage::Format_RGB888);
  // Column 20 was written as 20 x 7 = 140; the tolerance is for JPEG loss. Red and blue must still
  // agree exactly, since a grey picture has one channel to fill both from.
  EXPECT_NEAR(qRed(picture.pixel(20, 8)), 140, 8);
  EXPECT_EQ(qRed(picture.pixel(20, 8)), qBlue(picture.pixel(20, 8)));
  for (const char* seed : {"progressive.jpg", "subsampled.jpg"}) {
    SCOPED_TRACE(seed);
    const QByteArray bytes = ZrReadFileBytes(ZrTestDataDir() + QStringLiteral("/../../fuzz/seeds/") + QString::fromLatin1(seed));
    ASSERT_FALSE(bytes.isEmpty());
    // Qt's own decoding of the same bytes is the reference. JPEG loss is in both pictures alike,
    // so a far smaller difference is allowed than between a picture and its encoding.
    QImage expected = QImage::fromData(bytes, "jpeg").convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(expected.isNull());
    TVarenGdiBitmap loaded;
    ASSERT_TRUE(Load(bytes, loaded));
    ASSERT_EQ(loaded.GetBitmap()->size(), expected.size());
    EXPECT_LE(Difference(*loaded.GetBitmap(), expected).first, 2) << "the same decoder underneath";
  }
}

TEST_F(Jpeg, LoadsFromTheStreamPositionAndNeedsAHeldBitmap) {
  QByteArray bytes = QByteArray("prefix") + JpegBytes(*Photo(30, 20));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // The prefix is 6 bytes long, so the JPEG starts at position 6. A loader that went back to the
  // start of the stream would meet the prefix and fail.
  buffer.seek(6);
  // The loader puts the picture into the bitmap this pointer already holds, so the 1 x 1 size
  // given here does not matter and other holders of the pointer see the new picture too.
  const TSharedBitmap target = NewSharedBitmap(1, 1);
  ASSERT_TRUE(LoadJpegToBitmap(buffer, target));
  EXPECT_EQ(target->size(), QSize(30, 20));
  // The stream goes back to valid data, so the refusal that follows can come only from the missing
  // target.
  buffer.seek(6);
  EXPECT_FALSE(LoadJpegToBitmap(buffer, TSharedBitmap()));
}

TEST_F(Jpeg, OrientationTagIsNotApplied) {
  const QString fixture = ZrTestDataPath(QStringLiteral("photos/exif-rotated.jpg"));
  // Qt turns the picture when asked to, which proves that the tag is in the fixture. Without this
  // the test would also pass on a file with no tag.
  QImageReader turning(fixture);
  turning.setAutoTransform(true);
  ASSERT_EQ(turning.read().size(), QSize(20, 40)) << "the fixture carries a quarter turn";
  TVarenGdiBitmap wrapper;
  ASSERT_TRUE(Load(ZrReadFileBytes(fixture), wrapper));
  // The stored picture is 40 wide and 20 high, red at the left and blue at the right. The two
  // pixels would catch a half turn, which the size alone would not show.
  const TBitmap& stored = *wrapper.GetBitmap();
  ASSERT_EQ(stored.size(), QSize(40, 20));
  EXPECT_GT(qRed(stored.pixel(5, 10)), 200);
  EXPECT_GT(qBlue(stored.pixel(35, 10)), 200);
}

TEST_F(Jpeg, LargePhotographDecodes) {
  QImage big(9000, 6000, QImage::Format_RGB888);
  // A flat colour keeps the encoded data small while the decoded picture stays large: 9000 x 6000
  // at three bytes is 162,000,000 bytes, over 154 MB.
  big.fill(qRgb(90, 120, 150));
  const QByteArray bytes = JpegBytes(big, 50);
  // The source pixels are let go before the decoding, so that both large pictures need not be in
  // memory together.
  big = QImage();
  {
    // At Qt's own limit of 128 MB the picture would be refused.
    TGdiplusSession::Instance();
    // The limit is one setting for the whole process. It is read after the session has been
    // touched, and by then must stand at 1024 MB or more.
    const int raised = QImageReader::allocationLimit();
    EXPECT_GE(raised, 1024);
    QImageReader::setAllocationLimit(128);
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The null picture proves that this file really needs more than 128 MB. A smaller one would
    // load at the end even if the limit had never been raised.
    EXPECT_TRUE(QImageReader(&buffer, "jpeg").read().isNull());
    // Put back before the load below, which would otherwise run, like the tests after it, under
    // the low limit.
    QImageReader::setAllocationLimit(raised);
  }
  TVarenGdiBitmap wrapper;
  ASSERT_TRUE(Load(bytes, wrapper));
  EXPECT_EQ(wrapper.GetBitmap()->size(), QSize(9000, 6000));
}

// Camera-sized pictures get their pixels mapped from the system in one step: the lines lie as
// in Qt's own images (odd widths padded to whole words), the pixels are the decoder's, and a
// changed copy leaves the picture it came from as it was, also after the loading wrapper is gone.
TEST_F(Jpeg, MappedPicturesKeepQtsLineLayoutAndBehaveAsOwnImages) {
  // A line holds 1501 x 3 = 4503 bytes and is padded to 4504, the next multiple of four. An even
  // division would hide a loader that left the padding out.
  const QSize size(1501, 1001);  // 4.5 MB, its lines padded
  {
    QImage photo(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
      uchar* line = photo.scanLine(y);
      for (int x = 0; x < size.width(); ++x) {
        line[3 * x] = static_cast<uchar>(x * 255 / size.width());
        line[3 * x + 1] = static_cast<uchar>(y * 255 / size.height());
        line[3 * x + 2] = static_cast<uchar>((x + y) / 10);
      }
    }
    const QByteArray bytes = JpegBytes(photo);
    QImage expected = QImage::fromData(bytes, "jpeg").convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(expected.isNull());
    // Declared outside the inner block on purpose: the wrapper is destroyed at its end, and from
    // there on this pointer alone keeps the pixels alive.
    TSharedBitmap picture;
    {
      TVarenGdiBitmap wrapper;
      ASSERT_TRUE(Load(bytes, wrapper));
      picture = wrapper.GetBitmap();
    }
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), size);
    EXPECT_EQ(picture->format(), QImage::Format_RGB888);
    EXPECT_EQ(picture->bytesPerLine(), QImage(size, QImage::Format_RGB888).bytesPerLine());
    EXPECT_LE(Difference(*picture, expected).first, 2);
    // The last pixel of the last line is used because it lies at the far end of the pixel memory,
    // where a length that came out too short would show first.
    const QRgb before = picture->pixel(size.width() - 1, size.height() - 1);
    // The copy shares the pixels until setPixel, which must first give it pixels of its own. If
    // the mapped memory were written directly, the original would change too.
    QImage changed = *picture;
    changed.setPixel(size.width() - 1, size.height() - 1, qRgb(1, 2, 3));
    EXPECT_EQ(picture->pixel(size.width() - 1, size.height() - 1), before);
    EXPECT_EQ(changed.pixel(size.width() - 1, size.height() - 1), qRgb(1, 2, 3));
  }
}

TEST_F(Jpeg, FileDateTimeSetsTheLastWriteTimeOnly) {
  const QString path = Path("stamp.jpg");
  ASSERT_TRUE(ZrWriteFileBytes(path, "x"));
  // An access time years in the past cannot be mistaken for the time of the test run, so the check
  // below notices if SetFileDateTime touches it.
  const QDateTime accessed(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::LocalTime);
  {
    // Qt sets a file time only through an open file; the block closes it again before
    // SetFileDateTime works on the path.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(accessed, QFileDevice::FileAccessTime));
  }
  const double value = ZrDateTimeValue(QDate(2023, 5, 6), QTime(7, 8, 9));
  ASSERT_TRUE(SetFileDateTime(path, value));
  const QFileInfo info(path);
  EXPECT_EQ(info.lastModified(), QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9), Qt::LocalTime));
  EXPECT_EQ(info.lastRead(), accessed);
  // A value far beyond any calendar date must be refused without touching the file. QFileInfo
  // remembers what it has read, so a fresh one asks the disk, while info still gives the earlier
  // time.
  EXPECT_FALSE(SetFileDateTime(path, 1e300));
  EXPECT_EQ(QFileInfo(path).lastModified(), info.lastModified());
  // A missing file is a failure, and the attempt must not create it.
  EXPECT_FALSE(SetFileDateTime(Path("missing.jpg"), value));
  EXPECT_FALSE(QFileInfo::exists(Path("missing.jpg")));
}

}  // namespace

namespace {

// A camera photograph loaded into the second image waits for its first use: sizes, keys and
// smaller decodings serve without it, any copy's first use decodes it for all, the key outlives
// the decoding and a change; a dropped decoding comes back the same.
TEST_F(Jpeg, LargePhotographsLoadedIntoTheSecondImageAreDecodedOnFirstUse) {
  const QByteArray bytes = CameraJpeg(2000, 1500);
  // This reference is decoded at once by the bitmap loader, apart from the waiting path, and
  // serves below for block means and for the pixel comparison.
  const TSharedBitmap whole = NewSharedBitmap(1, 1);
  {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    ASSERT_TRUE(LoadJpegToBitmap(buffer, whole));
  }
  TVarenGdiBitmap photo;
  ASSERT_TRUE(LoadGdiBitmapFromBytes(photo, bytes));
  EXPECT_EQ(photo.GpStatus(), 0);
  EXPECT_TRUE(photo.GpSourceIsJpeg());
  EXPECT_TRUE(photo.GpDecodingWaits());
  EXPECT_TRUE(photo.HoldsGpPicture());
  EXPECT_EQ(photo.GpSize(), QSize(2000, 1500));
  // The key is taken while the picture still waits, so the later comparisons show that decoding,
  // dropping and decoding again do not change it.
  const qint64 key = photo.GpPictureKey();
  EXPECT_NE(key, 0);

  struct TCase {
    QSize AtLeast, Given;
  };
  // The smaller sizes are an eighth, a quarter and a half, and the smallest that covers the
  // request is given. For 100 x 100 an eighth does: 250 x 187.5, rounded up to 188. A width of 251
  // is one too many for it, so a quarter follows, 500 x 375. For 600 x 700 it takes a half.
  for (const TCase& c : {TCase{{100, 100}, {250, 188}}, TCase{{251, 100}, {500, 375}}, TCase{{600, 700}, {1000, 750}}}) {
    SCOPED_TRACE(c.AtLeast.width());
    const QImage smaller = photo.GpPictureAtLeast(c.AtLeast.width(), c.AtLeast.height());
    EXPECT_EQ(smaller.size(), c.Given);
    EXPECT_EQ(smaller.format(), QImage::Format_RGB888);
    // Each pixel about the mean of its block of the whole picture.
    const int k = 2000 / c.Given.width();
    // At 250 wide k is 8, so pixel (40, 30) stands for the 8 x 8 block at (320, 240), which the
    // smooth scaling averages into one pixel. Red alone is compared because CameraJpeg makes it a
    // smooth ramp; green and blue jump within a block.
    const QRgb mean = QImage(whole->copy(40 * k, 30 * k, k, k)).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
    EXPECT_NEAR(qRed(smaller.pixel(40, 30)), qRed(mean), 12);
  }
  EXPECT_TRUE(photo.GpDecodingWaits()) << "smaller decodings leave the photograph waiting";

  // Both ways of copying are tried, and before the first use, so the three wrappers share one
  // picture that still waits. Decoding through copy must then show in photo and assigned.
  TVarenGdiBitmap copy = photo;
  TVarenGdiBitmap assigned;
  assigned = photo;
  const TGpBitmapPtr decoded = copy.HeldGpBitmap();
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(photo.GpDecodingWaits());
  EXPECT_FALSE(assigned.GpDecodingWaits());
  // The same pointer, not merely equal pixels: the decoding happened once and is shared.
  EXPECT_EQ(photo.HeldGpBitmap(), decoded);
  EXPECT_EQ(*decoded, *whole) << "the same pixels as a decoding at once";
  EXPECT_EQ(photo.GpPictureKey(), key);
  EXPECT_EQ(photo.GpPictureAtLeast(2000, 1500).size(), QSize(2000, 1500));
  EXPECT_EQ(photo.GpPictureAtLeast(10, 10).size(), QSize(2000, 1500)) << "once decoded, the picture itself";

  // Dropping through one wrapper sets the shared picture waiting for the others too, although the
  // test still holds the earlier decoding in decoded. The next HeldGpBitmap decodes the kept bytes
  // again.
  assigned.DropDecodedPicture();
  EXPECT_TRUE(photo.GpDecodingWaits());
  EXPECT_EQ(photo.GpPictureKey(), key);
  EXPECT_EQ(*photo.HeldGpBitmap(), *whole);
  EXPECT_EQ(copy.GpPictureKey(), key);

  // The pixel is changed through the handed-out pointer and no wrapper is told, so the change has
  // to be noticed from the picture itself. The kept bytes could not bring this pixel back, which
  // is why the drop that follows must do nothing.
  photo.HeldGpBitmap()->setPixel(0, 0, qRgb(1, 2, 3));
  EXPECT_NE(copy.GpPictureKey(), key) << "a changed picture is another picture";
  copy.DropDecodedPicture();
  EXPECT_FALSE(photo.GpDecodingWaits()) << "a changed picture is not dropped";
  EXPECT_EQ(photo.HeldGpBitmap()->pixel(0, 0), qRgb(1, 2, 3));

  // A new picture set into a copy ends its share of the waiting one.
  TVarenGdiBitmap other;
  ASSERT_TRUE(LoadGdiBitmapFromBytes(other, bytes));
  TVarenGdiBitmap replaced = other;
  // Setting a picture parts this one wrapper from the shared one, whereas DropDecodedPicture acts
  // on all that share it. So other keeps waiting, under its own key.
  replaced.SetGpBitmap(std::make_shared<TGpBitmap>(*whole));
  EXPECT_FALSE(replaced.GpDecodingWaits());
  EXPECT_TRUE(other.GpDecodingWaits());
  EXPECT_NE(replaced.GpPictureKey(), other.GpPictureKey());
}

// Data that does not decode is refused at the load, as before, though only an eighth is
// decoded: every coded block is read. Small pictures decode at once.
TEST_F(Jpeg, SecondImageLoadsRefuseDamagedPhotographsAndDecodeSmallOnesAtOnce) {
  const QByteArray whole = CameraJpeg(2000, 1500);
  QByteArray zeroed = whole;
  // The end marker is kept here as well, so the damage can be found only by reading the coded
  // data.
  std::fill(zeroed.begin() + zeroed.size() / 2, zeroed.end() - 2, '\0');
  QByteArray flipped = whole;
  // Inside coded data 0xFF announces a marker unless a zero follows it, so these scattered bytes
  // break the stream while its length and both ends stay as they were.
  for (qsizetype i = flipped.size() / 2; i < flipped.size() / 2 + 4000; i += 7) flipped[i] = static_cast<char>(0xFF);
  for (const QByteArray& bytes : {whole.left(whole.size() * 6 / 10), zeroed, flipped}) {
    TVarenGdiBitmap photo;
    // The load returns true even for damaged data; the failure is in GpStatus. A caller that
    // looked at the result alone would take the empty wrapper for a loaded photograph.
    ASSERT_TRUE(LoadGdiBitmapFromBytes(photo, bytes));
    EXPECT_EQ(photo.GpStatus(), kGpStatusNotDecoded);
    EXPECT_FALSE(photo.GpDecodingWaits());
    EXPECT_FALSE(photo.HoldsGpPicture());
    EXPECT_EQ(photo.GpPictureKey(), 0);
  }
  TVarenGdiBitmap small;
  // At 800 x 600 the picture is decoded during the load, so there is nothing to wait for, and its
  // key is simply the cache key of the decoded image.
  ASSERT_TRUE(LoadGdiBitmapFromBytes(small, JpegBytes(*Photo(800, 600))));
  EXPECT_FALSE(small.GpDecodingWaits());
  EXPECT_EQ(small.GpSize(), QSize(800, 600));
  EXPECT_EQ(small.GpPictureKey(), small.HeldGpBitmap()->cacheKey());
}

}  // namespace
