// The transform data of the opened photographs: starting corners, the common hinge, and the
// corrected picture built through the projection library (box alone, lid stacked on top).

#include "Imagetransdata.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test starts with a temporary folder and a transform data object of its own. A photograph
// made by Photograph goes in through AddImageFile, its record in ControlPoints is changed,
// BuildCorrected computes the picture, and the result is read from CorrectedImages. One index
// names the same photograph in all of these.
class ImageTransDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    // BuildCorrected needs the projection library from this folder;
    // FailedBuildLeavesTheCorrectedEntryAsItWas points it elsewhere to make a build fail.
    Data.LibraryFolder = ZrTestBinDir();
  }
  // A photograph file of the size, filled with the colour, with an optional coloured rectangle.
  QString Photograph(const QString& name, int width, int height, QColor fill = Qt::gray,
                     QRect area = QRect(), QColor areaColor = Qt::red, const char* format = "JPEG") {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(fill);
    // The default QRect() is null, so without an area the photograph stays in the plain fill
    // colour.
    if (!area.isNull()) {
      QPainter painter(&image);
      painter.fillRect(area, areaColor);
    }
    const QString path = Folder.filePath(name);
    // ASSERT_TRUE would return without a value, which a function returning a QString cannot do, so
    // a failed save is only noted and the path is still returned.
    EXPECT_TRUE(image.save(path, format, 95));
    return path;
  }

  QTemporaryDir Folder;
  TImageTransData Data;
};

TEST_F(ImageTransDataTest, NewPhotographStartsWithBoxAndLidCorners) {
  ASSERT_EQ(Data.AddImageFile(Photograph("p.jpg", 1000, 800)), 0);
  const TTransformControlPoint& record = Data.ControlPoints[0];
  // Corners run clockwise from the top left. For 1000 x 800 both quads span 10% to 90% of the
  // width; the box takes 50% to 90% of the height (400 to 720) and the lid 10% to 50% (80 to 400),
  // so lid corners 3 and 2 lie on box corners 0 and 1.
  const QPoint box[4] = {{100, 400}, {900, 400}, {900, 720}, {100, 720}};
  const QPoint lid[4] = {{100, 80}, {900, 80}, {900, 400}, {100, 400}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(record.BoxCorners[i], box[i]) << i;
    EXPECT_EQ(record.LidCorners[i], lid[i]) << i;
  }
  EXPECT_FALSE(record.BuildLid);
  EXPECT_TRUE(record.CommonHinge);
  EXPECT_EQ(record.LidHeight, 0);
  EXPECT_EQ(record.FileName, Folder.filePath("p.jpg"));
  // Until the first build the corrected entry holds the file's bytes again.
  EXPECT_EQ(Data.CorrectedImages.Item(0)->Data, ZrReadFileBytes(record.FileName));
}

TEST_F(ImageTransDataTest, RefusedFilesAddNothing) {
  // One accepted file comes first, so the counts of 1 below show that the three lists stay equally
  // long after the refusals.
  Data.AddImageFile(Photograph("a.bmp", 40, 30, Qt::gray, QRect(), Qt::red, "BMP"));
  const QString png = Photograph("b.png", 40, 30, Qt::gray, QRect(), Qt::red, "PNG");
  EXPECT_EQ(Data.AddImageFile(png), TImageTransData::NoValue);
  EXPECT_EQ(Data.AddImageFile(Folder.filePath("missing.jpg")), TImageTransData::NoValue);
  EXPECT_EQ(Data.AddImageFile(Folder.path()), TImageTransData::NoValue);
  EXPECT_EQ(Data.Sources.Count(), 1);
  EXPECT_EQ(Data.CorrectedImages.Count(), 1);
  EXPECT_EQ(Data.Count(), 1);
}

TEST_F(ImageTransDataTest, CommonHingeOnTiesTheLidToTheMovedBoxAndOffLeavesIt) {
  ASSERT_EQ(Data.AddImageFile(Photograph("p.jpg", 1000, 800)), 0);
  TTransformControlPoint& record = Data.ControlPoints[0];
  record.CommonHinge = false;
  record.BoxCorners[0] = QPoint(120, 390);
  record.BoxCorners[1] = QPoint(880, 410);
  // The box's top edge is the lid's bottom edge, and both quads run clockwise, so the indexes
  // cross: lid 3 takes box 0 and lid 2 takes box 1.
  TImageTransData::SetCommonHinge(record, true);
  EXPECT_TRUE(record.CommonHinge);
  EXPECT_EQ(record.LidCorners[3], QPoint(120, 390));
  EXPECT_EQ(record.LidCorners[2], QPoint(880, 410));
  record.BoxCorners[0] = QPoint(50, 50);
  // Switching off copies nothing: box 0 has moved to (50, 50), yet lid 3 keeps the (120, 390) it
  // got before.
  TImageTransData::SetCommonHinge(record, false);
  EXPECT_FALSE(record.CommonHinge);
  EXPECT_EQ(record.LidCorners[3], QPoint(120, 390));
  EXPECT_EQ(record.BoxCorners[0], QPoint(50, 50));
}

TEST_F(ImageTransDataTest, LidIsScaledToTheBoxWidthAndStackedAboveIt) {
  // A red box area 800 x 320 and a blue lid area 600 x 200 in a grey photograph.
  QImage image(1000, 800, QImage::Format_RGB888);
  image.fill(Qt::gray);
  {
    QPainter painter(&image);
    painter.fillRect(QRect(100, 400, 800, 320), Qt::red);
    painter.fillRect(QRect(200, 100, 600, 200), Qt::blue);
  }
  const QString path = Folder.filePath("lid.bmp");
  // BMP keeps the colour edges sharp, where JPEG would smear them into the neighbouring area.
  ASSERT_TRUE(image.save(path, "BMP"));
  ASSERT_EQ(Data.AddImageFile(path), 0);
  TTransformControlPoint& record = Data.ControlPoints[0];
  record.BuildLid = true;
  record.CommonHinge = false;
  const QPoint lid[4] = {{200, 100}, {800, 100}, {800, 300}, {200, 300}};
  std::copy(std::begin(lid), std::end(lid), record.LidCorners);

  ASSERT_TRUE(Data.BuildCorrected(0));
  // The lid is 600 x 200 and the box 800 wide, so its height becomes 200 * 800 / 600 = 266.67, cut
  // to 266.
  EXPECT_EQ(record.LidHeight, 266);
  const auto entry = Data.CorrectedImages.Item(0);
  EXPECT_EQ(entry->Kind, varen::TImageStream::KindBitmap);
  const QImage result = entry->Decode();
  ASSERT_EQ(result.width(), 800);
  ASSERT_EQ(result.height(), 266 + 320);
  auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 60; };
  auto isRed = [](QColor c) { return c.red() > 200 && c.blue() < 60; };
  // Rows 0 to 265 belong to the lid and 266 to 585 to the box. The samples keep a few rows away
  // from the seam, where scaling may mix the colours.
  for (int row : {5, 130, 260}) EXPECT_TRUE(isBlue(result.pixelColor(400, row))) << row;
  for (int row : {272, 420, 580}) EXPECT_TRUE(isRed(result.pixelColor(400, row))) << row;

  // Built again without the lid: the box alone and no lid part.
  record.BuildLid = false;
  ASSERT_TRUE(Data.BuildCorrected(0));
  EXPECT_EQ(record.LidHeight, 0);
  EXPECT_EQ(Data.CorrectedImages.Item(0)->Decode().size(), QSize(800, 320));
}

TEST_F(ImageTransDataTest, FailedBuildLeavesTheCorrectedEntryAsItWas) {
  ASSERT_EQ(Data.AddImageFile(Photograph("p.jpg", 300, 200)), 0);
  const QByteArray before = Data.CorrectedImages.Item(0)->Data;
  Data.LibraryFolder = Folder.filePath("no-library-here");
  EXPECT_FALSE(Data.BuildCorrected(0));
  EXPECT_EQ(Data.CorrectedImages.Item(0)->Data, before);
  EXPECT_FALSE(Data.ControlPoints[0].Corrected);

  // A good build, then a failed one: the older result stays, no longer marked as current.
  Data.LibraryFolder = ZrTestBinDir();
  ASSERT_TRUE(Data.BuildCorrected(0));
  EXPECT_TRUE(Data.ControlPoints[0].Corrected);
  const QByteArray built = Data.CorrectedImages.Item(0)->Data;
  // With corner 1 on corner 0 and corner 2 on corner 3, the top and bottom edges both shrink to a
  // point.
  Data.ControlPoints[0].BoxCorners[1] = Data.ControlPoints[0].BoxCorners[0];  // no width
  Data.ControlPoints[0].BoxCorners[2] = Data.ControlPoints[0].BoxCorners[3];
  EXPECT_FALSE(Data.BuildCorrected(0));
  EXPECT_EQ(Data.CorrectedImages.Item(0)->Data, built);
  EXPECT_FALSE(Data.ControlPoints[0].Corrected);
  // Only index 0 exists, so 1 is just past the end and -1 just before the start; both are answered
  // with false.
  EXPECT_FALSE(Data.BuildCorrected(1));
  EXPECT_FALSE(Data.BuildCorrected(-1));
}

}  // namespace
