// The whole road of Coreshelf through its real main window, offscreen, as a user walks it:
// twelve camera photographs of 4000 x 3000 with EXIF dates imported through the File menu,
// boxes 0-15 m made in bulk, four photographs dropped onto each box, one adopted per box with
// its frame dragged and cut, places and weather typed, Save As B-1.cpd, New, the file reopened
// from the recent menu. Then the container checked from outside (python3's zipfile, cmp,
// djpeg), the document linked to its borehole log B-1.bdf (a new generation naming B-1.cpd,
// read through the viewer's core-photo link) and the adopted photographs exported.
#include "Coreimagemanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Bdffile.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "Coreimagemanagerbuilds.h"
#include "CoreBoxInfoDlg.h"
#include "CoreshelfPhotoFixture.h"
#include "Logviewercoreimagemanager.h"
#include "Multicoreboxdlg.h"
#include "Rocksoilnameanalysis.h"
#include "ZrAdvStringGrid.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDateTime.h"
#include "ZrDrawGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrShape.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPhotos = 12;
constexpr int kBoxes = 3;

// A camera-sized JPEG of its own colours with its shooting time.
QByteArray CameraJpeg(const QImage& picture, int number) {
  const QByteArray date = u"2026:12:%1 10:%2:00"_s.arg(1 + number / 4, 2, 10, QChar(u'0'))
                              .arg(number, 2, 10, QChar(u'0'))
                              .toLatin1();
  return WithExifShotDate(EncodedPicture(picture, "JPEG", 85), date.constData());
}

QImage CameraPicture(int seed) {
  QImage image(4000, 3000, QImage::Format_RGB888);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 4000, 3000);
  gradient.setColorAt(0, QColor::fromHsv(seed * 67 % 360, 90, 150));
  gradient.setColorAt(1, QColor(200, 180, 150));
  painter.fillRect(image.rect(), gradient);
  for (int i = 0; i < 12; ++i) painter.fillRect(QRect(300 * i + seed * 20, 1200, 200, 600), QColor::fromHsv(i * 30, 160, 90));
  return image;
}

// What a user entered, box by box and photograph by photograph, as text.
QStringList Describe(const TCoreImageDepthList& list) {
  QStringList lines;
  for (const TCoreImageDepthData& box : list.Boxes) {
    lines << u"box %1-%2 m%3"_s.arg(box.UpperDepth.GetText(), box.Depth.GetText()).arg(box.MeterCount);
    for (const TCoreImageData& photo : box.Images) {
      const QByteArray hash =
          photo.ImageStream ? QCryptographicHash::hash(*photo.ImageStream, QCryptographicHash::Sha1).toHex() : QByteArray();
      lines << u"  %1 %2 attr %3 range %4,%5,%6,%7 widths %8,%9,%10,%11,%12 shot %13 file %14 [%15|%16|%17] cut %18"_s
                   .arg(photo.FileName, QString::fromLatin1(hash))
                   .arg(photo.Attribute)
                   .arg(photo.BoxRange[0]).arg(photo.BoxRange[1]).arg(photo.BoxRange[2]).arg(photo.BoxRange[3])
                   .arg(photo.FrameWidths[0]).arg(photo.FrameWidths[1]).arg(photo.FrameWidths[2]).arg(photo.FrameWidths[3])
                   .arg(photo.PartitionWidth)
                   .arg(ZrDateTimeToQDateTime(photo.ShotDateTime).toString(Qt::ISODate),
                        ZrDateTimeToQDateTime(photo.FileDateTime).toString(Qt::ISODate), photo.ShotPlace, photo.Weather,
                        photo.Comment)
                   .arg(photo.HasCutoffImage() ? 1 : 0);
    }
  }
  return lines;
}

// The size of a JPEG as djpeg decodes it (its PPM header); empty when djpeg refuses it.
QSize DjpegSize(const QString& jpeg, const QString& scratch) {
  const QString ppm = scratch + u"/decoded.ppm"_s;
  if (QProcess::execute(u"djpeg"_s, {u"-pnm"_s, u"-outfile"_s, ppm, jpeg}) != 0) return {};
  QFile file(ppm);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> header = file.read(64).simplified().split(' ');
  if (header.size() < 3) return {};
  return QSize(header[1].toInt(), header[2].toInt());
}

bool SameFiles(const QString& a, const QString& b) { return QProcess::execute(u"cmp"_s, {u"-s"_s, a, b}) == 0; }

class CoreshelfRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FData = FHome.Root() + u"/work"_s;
    QDir().mkpath(FData + u"/camera"_s);
    FSplitter = SetRockSoilNameSplitter(&coreshelf::SplitRockSoilName);  // as the program starts
  }
  void TearDown() override {
    SetRockSoilNameSplitter(FSplitter);
    SetFileDialogHook(nullptr);
    SetFolderBrowserHook(nullptr);
    SetInputBoxHook(nullptr);
    TMultiCoreBoxDialog::ModalHook = nullptr;
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  void AnswerFileDialog(const QString& answer) {
    SetFileDialogHook([answer](const TZrFileDialogRequest&, QString& fileName) {
      fileName = answer;
      return true;
    });
  }
  // The viewed photograph dragged onto the box's row of the sorting page's list.
  bool DropOnBox(int box) {
    TAdvStringGrid* list = FForm->SortingCoreImageBox;
    const QPoint at = list->CellRect(0, box).center();
    QMimeData data;
    data.setData(TCoreImageManagerMainForm::SortingPhotoDragType, "0");
    QWidget* area = list->viewport();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &move);
    if (!move.isAccepted()) {
      QDragLeaveEvent leave;  // the drag ends here, as a released button away from a row ends it
      QCoreApplication::sendEvent(area, &leave);
      return false;
    }
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &drop);
    return drop.isAccepted();
  }
  // The box frame's bottom-right corner dragged by the offset.
  void DragFrameCorner(const QPoint& by) {
    TShape* shape = FForm->OrganizeCoreBoxShape;
    const QPoint corner(shape->width() - 3, shape->height() - 3);
    QTest::mouseMove(shape, corner);
    QTest::mousePress(shape, Qt::LeftButton, {}, corner);
    QTest::mouseMove(shape, corner + by);
    QTest::mouseRelease(shape, Qt::LeftButton, {}, corner + by);
    QApplication::processEvents();
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TCoreImageManagerMainForm> FForm;
  QString FData;
  TRockSoilNameSplitter FSplitter = nullptr;
};

}  // namespace

TEST_F(CoreshelfRoad, CameraFilesReachTheViewersCorePhotoLink) {
  // ---- the camera files ----
  QStringList camera;
  QImage pictures[4];
  for (int k = 0; k < 4; ++k) pictures[k] = CameraPicture(k);
  for (int i = 0; i < kPhotos; ++i) {
    camera << FData + u"/camera/IMG_%1.JPG"_s.arg(1001 + i);
    ASSERT_TRUE(WriteBytes(camera.back(), CameraJpeg(pictures[i % 4], i)));
    // Taken days ago: the export must carry this time, not the time of its writing.
    QFile file(camera.back());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(9, i, 30)), QFileDevice::FileModificationTime));
  }
  TZrMessageRecorder messages(ZrMsgYes);
  FForm = std::make_unique<TCoreImageManagerMainForm>();
  TCoreImageManagerMainForm& form = *FForm;
  form.resize(1100, 720);
  form.show();
  QApplication::processEvents();

  // ---- import, boxes in bulk, four photographs dropped per box ----
  AnswerFileDialog(camera.join(u'\n'));
  form.mfImportPictureClick();
  ASSERT_EQ(form.PremenstImages.size(), static_cast<size_t>(kPhotos));
  EXPECT_EQ(form.PremenstImages[5].ShotDateTime, ZrDateTimeValue(QDate(2026, 12, 2), QTime(10, 5)));
  TMultiCoreBoxDialog::ModalHook = [](TMultiCoreBoxDialog& dialog) {
    dialog.DepthRangeFromEdit->setText(u"0.00"_s);
    dialog.DepthRangeToEdit->setText(u"15.00"_s);
    dialog.NumCoresUpDown->setValue(5);
    dialog.ApplyButton->click();
  };
  form.SortingAddMultiCoreBoxButton->click();
  ASSERT_EQ(form.CoreImageList.Boxes.size(), static_cast<size_t>(kBoxes));
  for (int box = 0; box < kBoxes; ++box)
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(DropOnBox(box)) << box << " " << k;
  EXPECT_TRUE(form.PremenstImages.empty());

  // ---- one adopted per box, its frame dragged and cut ----
  form.JobPage->setCurrentWidget(form.OrganizeTab);
  QApplication::processEvents();
  for (int box = 0; box < kBoxes; ++box) {
    form.OrganizeCoreList->SetRow(box);
    QApplication::processEvents();
    ASSERT_EQ(form.OrganizeBoxIndex, box);
    form.OrganizeImageList->ChooseCell(box + 1, 0);
    QApplication::processEvents();
    form.OrganizeSelButton->click();
    DragFrameCorner(QPoint(-30 - 10 * box, -20));
    form.CutoffButton->click();
    EXPECT_EQ(form.CoreImageList.Boxes[static_cast<size_t>(box)].FindAdoptedImage(), box + 1);
  }

  // ---- places, weather and comments typed ----
  form.JobPage->setCurrentWidget(form.InfoTab);
  QApplication::processEvents();
  for (int box = 0; box < kBoxes; ++box) {
    const int row = form.InfoSheet->FixedRows() + box;
    form.InfoSheet->SetCells(2, row, u"2026/12/%1"_s.arg(10 + box));
    form.InfoSheet->SetCells(3, row, u"08:%1"_s.arg(15 + box));
    form.InfoSheet->SetCells(4, row, u"第%1現場"_s.arg(box + 1));
    form.InfoSheet->SetCells(5, row, box == 1 ? u"雨"_s : u"晴れ"_s);
    form.InfoSheet->SetCells(6, row, u"コア箱%1"_s.arg(box + 1));
  }

  // ---- Save As, New, reopened from the recent menu ----
  const QString cpd = FData + u"/B-1.cpd"_s;
  // Each photograph's camera file, by the entry name the save gives it.
  QStringList cameraOfEntry;
  for (const TCoreImageDepthData& box : form.CoreImageList.Boxes)
    for (const TCoreImageData& photo : box.Images) cameraOfEntry << FData + u"/camera/"_s + photo.FileName;
  AnswerFileDialog(cpd);
  form.mfSaveAsClick();
  ASSERT_EQ(form.windowTitle(), u"ZVコア写真整理 - ["_s + cpd + u']');
  const QStringList entered = Describe(form.CoreImageList);
  const TCoreImageData& second = form.CoreImageList.Boxes[1].Images[2];
  EXPECT_EQ(second.ShotPlace, u"第2現場"_s);
  EXPECT_EQ(second.Weather, u"雨"_s);
  EXPECT_EQ(second.ShotDateTime, ZrDateTimeValue(QDate(2026, 12, 11), QTime(8, 16)));
  form.mfNewClick();
  ASSERT_TRUE(form.CoreImageList.Boxes.empty());
  form.mfHists->actions().front()->trigger();
  EXPECT_EQ(Describe(form.CoreImageList), entered);
  EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u'\n').toStdString();

  // ---- the container from outside ----
  QList<TZipListingEntry> listing;
  ASSERT_TRUE(ListZipWithPython(cpd, listing));
  QStringList names, expected{u"version"_s, u"data.zvcorepic"_s};
  for (const TCoreImageDepthData& box : form.CoreImageList.Boxes) {
    for (const TCoreImageData& photo : box.Images) {
      expected << u"org/"_s + photo.FileName;
      if (photo.HasCutoffImage()) expected << u"cutoff/"_s + photo.FileName;
    }
  }
  expected << u"file_list.json"_s;
  for (const TZipListingEntry& entry : listing) {
    names << entry.name;
    EXPECT_EQ(entry.method, 8) << entry.name.toStdString();  // deflated
  }
  EXPECT_EQ(names, expected);
  const QString unpacked = FData + u"/unpacked"_s;
  ASSERT_EQ(QProcess::execute(u"python3"_s, {u"-c"_s, u"import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])"_s,
                                            cpd, unpacked}),
            0);
  int entry = 0;
  for (const TCoreImageDepthData& box : form.CoreImageList.Boxes) {
    for (const TCoreImageData& photo : box.Images) {
      EXPECT_TRUE(SameFiles(unpacked + u"/org/"_s + photo.FileName, cameraOfEntry[entry++])) << photo.FileName.toStdString();
      if (!photo.HasCutoffImage()) continue;
      const QSize frame(photo.BoxRange[2] - photo.BoxRange[0], photo.BoxRange[3] - photo.BoxRange[1]);
      EXPECT_EQ(DjpegSize(unpacked + u"/cutoff/"_s + photo.FileName, FData), frame) << photo.FileName.toStdString();
    }
  }

  // ---- the link to the borehole log ----
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"_s), sample, false));
  ASSERT_FALSE(sample.DataLists.RockSoils.empty());
  // A layer whose division code is not recognised: the reader analyses its name, which
  // Coreshelf's split cuts into its two parts.
  TRockSoil& layer = sample.DataLists.RockSoils.front();
  layer.Division.Name[0] = u"礫混じり砂,シルト"_s;
  layer.Division.Code[0] = TTaggedInt(1, layer.Division.Code[0].GetTag());
  layer.Division.Name[1].clear();
  layer.Division.Code[1] = TTaggedInt(kNoValueInt, layer.Division.Code[1].GetTag());
  const QString bdf = FData + u"/B-1.bdf"_s;
  SetRockSoilNameSplitter(nullptr);
  for (int generation = 0; generation < 2; ++generation) {
    TBoringLogData copy = sample;  // the writer changes what it is given
    ASSERT_TRUE(WriteBedFile(bdf, copy, copy.Version, nullptr));
  }
  const QString before = FData + u"/before.bdf"_s;
  ASSERT_TRUE(QFile::copy(bdf, before));
  TBoringLogData shared;
  ASSERT_TRUE(ReadBedFile(before, shared, false));
  SetRockSoilNameSplitter(&coreshelf::SplitRockSoilName);

  AnswerFileDialog(bdf);
  messages.Clear();
  form.mfRefBorLogClick();
  EXPECT_EQ(messages.Texts(), QStringList{u"関連付け情報を柱状図ファイルに書き込みしますか?"_s});
  EXPECT_EQ(form.CoreImageList.LogFileName, bdf);
  EXPECT_EQ(form.CoreImageList.BoringName, sample.Info.BoringName);
  TBdfFile old, now;
  ASSERT_TRUE(old.Open(before));
  ASSERT_TRUE(now.Open(bdf));
  // Every save leaves one generation; the file as it was before the link is the backup.
  ASSERT_EQ(old.Entries.size(), 1u);
  ASSERT_EQ(now.Entries.size(), 1u);
  EXPECT_EQ(ZrReadFileBytes(FData + u"/B-1.bak"_s), ZrReadFileBytes(before));
  TBoringLogData linked, earlier;
  ASSERT_TRUE(ReadBedFile(bdf, linked, false));
  ASSERT_TRUE(ReadBedFile(before, earlier, false));  // with Coreshelf's split, as the link read it
  EXPECT_EQ(linked.CoreDataFile, cpd);
  // The layer's classes as the link derived them with Coreshelf's split (its first part
  // recognised) where the suite's split finds no rock: the division code stored, the rock read.
  const TRockSoil& sharedLayer = shared.DataLists.RockSoils.front();
  const TRockSoil& linkedLayer = linked.DataLists.RockSoils.front();
  EXPECT_EQ(linkedLayer.Division.Code[0].GetValue(), earlier.DataLists.RockSoils.front().Division.Code[0].GetValue());
  EXPECT_NE(linkedLayer.Division.Code[0].GetValue(), sharedLayer.Division.Code[0].GetValue());
  EXPECT_EQ(sharedLayer.GetRockClassList(0)->GetEntry(0)->Rock.GetValue(), kUnknownRockCode);
  EXPECT_NE(linkedLayer.GetRockClassList(0)->GetEntry(0)->Rock.GetValue(), kUnknownRockCode);
  // Apart from the core photo file and the rock classes, the new generation is the old one.
  ASSERT_EQ(earlier.DataLists.RockSoils.size(), linked.DataLists.RockSoils.size());
  for (size_t i = 0; i < linked.DataLists.RockSoils.size(); ++i) {
    TRockSoil& mine = earlier.DataLists.RockSoils[i];
    const TRockSoil& theirs = linked.DataLists.RockSoils[i];
    mine.ClearRockClassLists();
    for (int j = 0; j < theirs.GetRockClassListCount(); ++j) mine.AddRockClassList(*theirs.GetRockClassList(j));
  }
  earlier.CoreDataFile = cpd;
  QString linkedText, earlierText;
  ASSERT_TRUE(WriteBedText(linkedText, linked, linked.Version));
  ASSERT_TRUE(WriteBedText(earlierText, earlier, earlier.Version));
  EXPECT_EQ(linkedText, earlierText);

  TLogViewerCoreImageManager viewer;
  viewer.AddFile(LocateCoreDataFile(linked.CoreDataFile, bdf));
  ASSERT_TRUE(viewer.Open(0));
  EXPECT_EQ(viewer.GetImageCount(), kBoxes);
  viewer.Close();

  // ---- the adopted photographs exported ----
  const QString exported = FData + u"/export"_s;
  QDir().mkpath(exported);
  SetFolderBrowserHook([exported](const QString&, QString& folder) {
    folder = exported;
    return true;
  });
  SetInputBoxHook([](const QString&, const QString&, QString& value) {
    value = u"B-1"_s;
    return true;
  });
  form.mfeSaveAdoptPhotosClick();
  const QStringList files{u"B-1_000-005.jpg"_s, u"B-1_005-010.jpg"_s, u"B-1_010-015.jpg"_s};
  EXPECT_EQ(QDir(exported).entryList(QDir::Files), files);
  for (int box = 0; box < kBoxes; ++box) {
    const QString path = exported + u'/' + files[box];
    EXPECT_EQ(DjpegSize(path, FData), QSize(4000, 3000)) << files[box].toStdString();
    QProcess stat;
    stat.start(u"stat"_s, {u"-c"_s, u"%Y"_s, path});
    ASSERT_TRUE(stat.waitForFinished());
    const TCoreImageData& photo = form.CoreImageList.Boxes[static_cast<size_t>(box)].Images[static_cast<size_t>(box + 1)];
    EXPECT_EQ(stat.readAllStandardOutput().trimmed().toLongLong(), ZrDateTimeToQDateTime(photo.FileDateTime).toSecsSinceEpoch())
        << files[box].toStdString();
  }
  // Shown, linked and exported, no photograph is held decoded whole.
  for (const TCoreImageDepthData& box : form.CoreImageList.Boxes)
    for (const TCoreImageData& photo : box.Images) EXPECT_TRUE(photo.Image.GpDecodingWaits()) << photo.FileName.toStdString();
}
