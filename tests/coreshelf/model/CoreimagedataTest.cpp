// The photographs of a core photo document: loading files and container bytes with their
// shooting times, the picture layer's loads, EXIF date and JPEG writes, the box cut-out, and
// copies that share their pictures.

#include "Coreimagedata.h"

#include "CoreshelfPhotoFixture.h"
#include "Varengdipvcl.h"
#include "Varennumutil.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDateTime.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class CorePhotoFiles : public ::testing::Test {
 protected:
  QString Put(const QString& name, const QByteArray& bytes) const {
    const QString path = FHome.Root() + u'/' + name;
    EXPECT_TRUE(WriteBytes(path, bytes));
    return path;
  }
  static double FileTime(const QString& path) {
    const QFileInfo info(path);
    const QDateTime when = (info.birthTime().isValid() ? info.birthTime() : info.lastModified()).toLocalTime();
    return ZrDateTimeValue(when.date(), when.time());
  }
  static QString IdentifyShotDate(const QString& path) {
    QProcess identify;
    identify.start(u"identify"_s, {u"-format"_s, u"%[EXIF:DateTimeOriginal]"_s, path});
    EXPECT_TRUE(identify.waitForFinished(20000));
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
  }

  TZrTempHome FHome;
};

TEST_F(CorePhotoFiles, LoadFromFileByExtensionWithTheShootingOrTheFileTime) {
  const QImage picture = PatchedPicture(120, 80);
  const QByteArray jpeg = EncodedPicture(picture, "jpeg");
  const QByteArray dated = WithExifShotDate(jpeg, "2023:12:23 07:22:23");
  const QString datedPath = Put(u"IMG_0001.JPG"_s, dated);
  ASSERT_EQ(IdentifyShotDate(datedPath), u"2023:12:23 07:22:23"_s);
  const double shot = ZrDateTimeValue(QDate(2023, 12, 23), QTime(7, 22, 23));

  const struct {
    QString name;
    QByteArray bytes;
    bool loads, jpeg;
    double shot;  // 0: the file's time
  } cases[] = {
      {u"IMG_0001.JPG"_s, dated, true, true, shot},
      {u"plain.jpeg"_s, jpeg, true, true, 0},
      {u"short.jpg"_s, WithExifShotDate(jpeg, "2023:"), true, true, 0},
      {u"picture.bmp"_s, EncodedPicture(picture, "bmp"), true, false, 0},
      {u"png-named.jpg"_s, EncodedPicture(picture, "png"), true, false, 0},
      {u"picture.png"_s, EncodedPicture(picture, "png"), false, false, 0},
      {u"text.jpg"_s, QByteArray("not a picture at all"), false, false, 0},
      {u"cut.jpg"_s, jpeg.left(jpeg.size() * 6 / 10), false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString path = Put(c.name, c.bytes);
    TBasicCoreImageData photo;
    ASSERT_EQ(photo.LoadFromFile(path), c.loads);
    if (!c.loads) {
      EXPECT_TRUE(photo.FileName.isEmpty());
      EXPECT_FALSE(photo.ImageStream);
      continue;
    }
    EXPECT_EQ(photo.FileName, c.name);
    EXPECT_EQ(photo.ImageIsJpeg, c.jpeg);
    ASSERT_TRUE(photo.ImageStream);
    EXPECT_EQ(*photo.ImageStream, c.bytes);
    EXPECT_EQ(photo.FileDateTime, FileTime(path));
    EXPECT_EQ(photo.ShotDateTime, c.shot == 0 ? photo.FileDateTime : c.shot);
    ASSERT_TRUE(photo.Image.HeldGpBitmap());
    EXPECT_EQ(photo.Image.HeldGpBitmap()->size(), QSize(120, 80));
    EXPECT_FALSE(photo.Image.GetBitmap());  // only the decoded second image is kept
  }
}

// A photograph added from a file whose header declares more pixels than the cap is refused in
// every format the add takes (by its content, whatever its name says), at little cost.
TEST_F(CorePhotoFiles, AddingAPhotographOverThePixelCapRefusesItCheaply) {
  const std::pair<QString, QByteArray> cases[] = {
      {u"flat.bmp"_s, CorePhotoFlatBmpRle8(16000, 16000)},
      {u"png-named.jpg"_s, CorePhotoFlatPng(16000, 16000)},
      {u"gif-named.jpg"_s, CorePhotoFlatGif(16000, 16000)},
      {u"flat.jpg"_s, CorePhotoFlatJpeg(16000, 16000)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name.toStdString());
    const QString path = Put(name, bytes);
    EXPECT_TRUE(PictureExceedsPixelCap(bytes));
    const TZrChildRun run = ZrRunInChild([&path] {
      TBasicCoreImageData photo;
      return !photo.LoadFromFile(path) && photo.FileName.isEmpty() && !photo.ImageStream;
    });
    ASSERT_TRUE(run.Finished);
    EXPECT_TRUE(run.Result);
    EXPECT_LT(run.PeakGrowthKb, 100 * 1024);
  }
}

TEST_F(CorePhotoFiles, PictureLayerLoadsKeepTheirOwnResultAndWriteJpeg) {
  const QByteArray jpeg = EncodedPicture(PatchedPicture(64, 48), "jpeg");
  struct {
    const char* what;
    QByteArray bytes;
    int status;
    const char* shotText;
  } const cases[] = {
      {"dated JPEG", WithExifShotDate(jpeg, "2019:04:01 10:20:30"), 0, "2019/04/01 10:20:30"},
      {"JPEG without EXIF", jpeg, 0, ""},
      {"BMP", EncodedPicture(PatchedPicture(64, 48), "bmp"), 0, ""},
      {"a text", QByteArray("text"), kGpStatusNotDecoded, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TVarenGdiBitmap wrapper;
    const QString path = Put(u"picture"_s, c.bytes);
    ASSERT_TRUE(LoadGdiBitmapFromFile(wrapper, path));  // true even when nothing decodes
    EXPECT_EQ(wrapper.GpStatus(), c.status);
    EXPECT_EQ(GetExifShotDateText(wrapper), QString::fromLatin1(c.shotText));
  }
  // Writes: the second image as JPEG; a wrapper holding only a bitmap has none yet.
  TVarenGdiBitmap loaded;
  QBuffer source;
  source.setData(jpeg);
  source.open(QIODevice::ReadOnly);
  ASSERT_TRUE(LoadGdiBitmapFromStream(loaded, source));
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  EXPECT_TRUE(SaveGdiBitmapToStream(loaded, out));
  EXPECT_TRUE(out.data().startsWith("\xFF\xD8"));
  TVarenGdiBitmap onlyBitmap(NewSharedBitmap(10, 10));
  QBuffer none;
  none.open(QIODevice::WriteOnly);
  EXPECT_FALSE(SaveGdiBitmapToStream(onlyBitmap, none));
  QBuffer fromBitmap;
  fromBitmap.open(QIODevice::WriteOnly);
  EXPECT_TRUE(SaveBitmapAsJpegToStream(fromBitmap, onlyBitmap.GetBitmap()));
  EXPECT_TRUE(fromBitmap.data().startsWith("\xFF\xD8"));
  EXPECT_FALSE(SaveBitmapAsJpegToStream(fromBitmap, nullptr));
  // Without the session nothing loads and the wrapper stays.
  TGdiplusSession::ForceNotStartedForTests(true);
  EXPECT_FALSE(LoadGdiBitmapFromBytes(loaded, jpeg));
  TGdiplusSession::ForceNotStartedForTests(false);
  EXPECT_EQ(loaded.GpStatus(), 0);
}

TEST_F(CorePhotoFiles, ContainerBytesDecodeAndAreKept) {
  auto bytes = std::make_shared<QByteArray>(EncodedPicture(PatchedPicture(40, 30), "jpeg"));
  TCoreImageData photo;
  ASSERT_TRUE(photo.LoadFromStream(bytes));
  EXPECT_EQ(photo.ImageStream, bytes);
  EXPECT_TRUE(photo.ImageIsJpeg);
  EXPECT_TRUE(photo.FileName.isEmpty());
  EXPECT_EQ(photo.ShotDateTime, 0.0);
  TGdiplusSession::ForceNotStartedForTests(true);
  TCoreImageData other;
  EXPECT_FALSE(other.LoadFromStream(bytes));
  EXPECT_FALSE(other.ImageStream);
  TGdiplusSession::ForceNotStartedForTests(false);
}

// A box photograph whose picture is the bitmap given.
TCoreImageData BoxPhoto(const QImage& picture) {
  TCoreImageData photo;
  photo.Image = TVarenGdiBitmap(std::make_shared<TBitmap>(picture));
  return photo;
}

TEST(CoreCutoff, RangesAreClampedKeptAndCutWithoutTheirLastRowAndColumn) {
  const struct {
    const char* what;
    QSize picture;
    bool set;
    std::int32_t range[4], width;
    bool made;
    std::int32_t stored[4];
    QSize cut;
  } cases[] = {
      {"clamped to the photograph", {4000, 3000}, true, {-10, -5, 5000, 4000}, kNoValueInt, true, {0, 0, 3999, 2999},
       {3999, 2999}},
      {"scaled to a width, height truncated", {1200, 500}, true, {100, 100, 1100, 433}, 400, true,
       {100, 100, 1100, 433}, {400, 133}},
      {"no range set", {100, 100}, false, {0, 0, 50, 50}, kNoValueInt, false, {0, 0, 50, 50}, {}},
      {"left equals right", {100, 100}, true, {20, 0, 20, 50}, kNoValueInt, false, {20, 0, 20, 50}, {}},
      {"top below bottom", {100, 100}, true, {0, 60, 50, 50}, kNoValueInt, false, {0, 60, 50, 50}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TCoreImageData photo = BoxPhoto(PatchedPicture(c.picture.width(), c.picture.height()));
    photo.BoxRangeSet = c.set;
    std::copy(std::begin(c.range), std::end(c.range), photo.BoxRange);
    ASSERT_EQ(photo.MakeCutoffImage(c.width), c.made);
    EXPECT_TRUE(std::equal(std::begin(c.stored), std::end(c.stored), photo.BoxRange));
    EXPECT_EQ(photo.HasCutoffImage(), c.made);
    if (c.made) {
      EXPECT_EQ(photo.CutoffImage.GetBitmap()->size(), c.cut);
    }
  }
  // No picture at all.
  TCoreImageData empty;
  empty.BoxRangeSet = true;
  empty.BoxRange[2] = empty.BoxRange[3] = 10;
  EXPECT_FALSE(empty.MakeCutoffImage(kNoValueInt));
}

TEST(CoreCutoff, PatchesLandWhereTheRangePutsThem) {
  // From a decoded second image (no bitmap held), as photographs are after loading.
  TCoreImageData photo;
  ASSERT_TRUE(LoadGdiBitmapFromBytes(photo.Image, EncodedPicture(PatchedPicture(200, 100, {50, 40}, {150, 20}), "png")));
  photo.BoxRangeSet = true;
  const std::int32_t range[4] = {40, 10, 180, 90};
  std::copy(std::begin(range), std::end(range), photo.BoxRange);
  ASSERT_TRUE(photo.MakeCutoffImage(kNoValueInt));
  EXPECT_FALSE(photo.Image.GetBitmap());  // the full-size bitmap was for this call only
  const TSharedBitmap cut = photo.CutoffImage.GetBitmap();
  ASSERT_EQ(cut->size(), QSize(140, 80));
  EXPECT_EQ(cut->pixelColor(10 + 10, 30 + 10), QColor(255, 0, 0));   // red at (50, 40)
  EXPECT_EQ(cut->pixelColor(110 + 10, 10 + 10), QColor(0, 0, 255));  // blue at (150, 20)
  EXPECT_EQ(cut->pixelColor(0, 0), QColor(128, 128, 128));
  const TSharedBitmap out = NewSharedBitmap();
  photo.GetCutoffImage(out);
  EXPECT_EQ(out->size(), QSize(140, 80));
  TCoreImageData none;
  const TSharedBitmap untouched = NewSharedBitmap(3, 3);
  none.GetCutoffImage(untouched);
  EXPECT_EQ(untouched->size(), QSize(3, 3));
}

// A camera photograph read from container bytes is decoded for a cut and let go again: the
// cut-out is its pixels, its bytes still stand for it, and with a colour change in force the
// cut goes through a drawing as before.
TEST(CoreCutoff, WaitingPhotographsAreCutFromTheirPixelsAndLetGo) {
  const QImage picture = PatchedPicture(4000, 3000, {1000, 800}, {3000, 2000});
  auto bytes = std::make_shared<QByteArray>(EncodedPicture(picture, "jpeg", 90));
  const QImage decoded = QImage::fromData(*bytes, "jpeg").convertToFormat(QImage::Format_RGB888);
  for (const bool brighter : {false, true}) {
    SCOPED_TRACE(brighter);
    if (brighter) TGdiplusSession::Instance().SetImageAttributes(TGdiplusSession::Instance().CreateColorAdjustAttributes(20, 0));
    TCoreImageData photo;
    ASSERT_TRUE(photo.LoadFromStream(bytes));
    ASSERT_TRUE(photo.Image.GpDecodingWaits());
    EXPECT_TRUE(photo.ImageMatchesStream());
    photo.BoxRangeSet = true;
    const std::int32_t range[4] = {900, 700, 3100, 2100};
    std::copy(std::begin(range), std::end(range), photo.BoxRange);
    ASSERT_TRUE(photo.MakeCutoffImage(kNoValueInt));
    EXPECT_TRUE(photo.Image.GpDecodingWaits()) << "decoded for the cut only";
    EXPECT_TRUE(photo.ImageMatchesStream());
    const TSharedBitmap cut = photo.CutoffImage.GetBitmap();
    ASSERT_EQ(cut->size(), QSize(2200, 1400));
    const QRgb grey = cut->pixel(150, 150), source = decoded.pixel(1050, 850);
    EXPECT_NEAR(qRed(grey), qRed(source) + (brighter ? 51 : 0), 3);
    EXPECT_NEAR(qGreen(grey), qGreen(source) + (brighter ? 51 : 0), 3);
    if (!brighter) {
      EXPECT_EQ(*cut, decoded.copy(900, 700, 2200, 1400)) << "the photograph's own pixels";
    }
  }
  TGdiplusSession::Instance().SetImageAttributes(TGpImageAttributesPtr());
}

TEST(CorePhotoCopies, CopiesShareTheirPicturesAndBytes) {
  auto bytes = std::make_shared<QByteArray>(EncodedPicture(PatchedPicture(4000, 3000), "jpeg", 50));
  TCoreImageData photo;
  ASSERT_TRUE(photo.LoadFromStream(bytes));
  photo.BoxRangeSet = true;
  photo.BoxRange[2] = 1000;
  photo.BoxRange[3] = 500;
  ASSERT_TRUE(photo.MakeCutoffImage(kNoValueInt));
  const qint64 key = photo.Image.HeldGpBitmap()->cacheKey();

  std::vector<TCoreImageData> box(3, photo);
  std::vector<std::vector<TCoreImageData>> boxes(100, box);
  std::reverse(boxes.begin(), boxes.end());
  for (const auto& copies : boxes)
    for (const TCoreImageData& copy : copies) {
      EXPECT_EQ(copy.ImageStream, bytes);
      EXPECT_EQ(copy.Image.HeldGpBitmap(), photo.Image.HeldGpBitmap());
      EXPECT_EQ(copy.Image.HeldGpBitmap()->cacheKey(), key);
      EXPECT_EQ(copy.CutoffImage.GetBitmap(), photo.CutoffImage.GetBitmap());
    }
  EXPECT_EQ(bytes.use_count(), 1 + 1 + 3 + 300);

  // A cut-out scaled in place shows in every copy; a new wrapper assigned to one copy does not.
  TCoreImageData& first = boxes[0][0];
  ASSERT_TRUE(first.MakeCutoffImage(200));
  EXPECT_EQ(photo.CutoffImage.GetBitmap()->size(), QSize(200, 100));
  EXPECT_EQ(boxes[99][2].CutoffImage.GetBitmap()->size(), QSize(200, 100));
  boxes[1][1].CutoffImage = TVarenGdiBitmap(NewSharedBitmap(5, 5));
  EXPECT_EQ(boxes[1][0].CutoffImage.GetBitmap()->size(), QSize(200, 100));
  EXPECT_EQ(boxes[1][1].CutoffImage.GetBitmap()->size(), QSize(5, 5));

  // A box photograph made from an imported one shares its picture, its own fields at defaults.
  TBasicCoreImageData imported = photo;
  TCoreImageData placed(imported);
  EXPECT_EQ(placed.Image.HeldGpBitmap(), photo.Image.HeldGpBitmap());
  EXPECT_EQ(placed.MeterCount, 5);
  EXPECT_FALSE(placed.BoxRangeSet);
  const TCoreImageData& same = placed;
  placed = same;  // self-assignment changes nothing
  EXPECT_EQ(placed.Image.HeldGpBitmap(), photo.Image.HeldGpBitmap());
}

}  // namespace
