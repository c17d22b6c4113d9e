// Photowarp's main window on the offscreen platform: opening photographs, Ctrl + wheel zoom,
// corner picking and dragging, saving, and a whole correction of a photographed checkerboard
// read back with ImageMagick.

#include "Imagetransmainfrm.h"
#include "Varengdipvcl.h"
#include "Varenwarpcoresimd.h"
#include "Warningdlg.h"
#include "ZrDrawGrid.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrCorePhotoFixture.h"
#include "ZrTestSupport.h"

#include <cerrno>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <deque>

namespace {

using namespace Qt::StringLiterals;

// Drives a real main window without a person at it: hooks answer the disclaimer and the file
// dialogs, Messages collects the message boxes, and Now stands in for the clock. A test queues the
// dialog answers first, then clicks or calls a handler, and reads the outcome from Form, TransData
// and Messages.
class ImageTransMainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    // Set before the window is built, so that the placement it reads and writes stays in this
    // test's folder and cannot carry over from one test to the next.
    qputenv("ZR_REGISTRY_HKCU", Folder.filePath("registry").toLocal8Bit());
    FPreviousWarning = SetWarningDialogHook([this](TWarningDialog& dialog) {
      WarningCaption = dialog.windowTitle();
      return int(QDialog::Accepted);
    });
    // What the program proposed is noted before the answer is given, so a test can check the
    // folder and file name even for a cancelled dialog. An empty queue counts as a cancel.
    FPreviousFiles = SetImageFileDialogHook([this](QFileDialog& dialog) {
      DialogDirectory = dialog.directory().absolutePath();
      DialogSelection = dialog.selectedFiles();
      if (Answers.empty()) return QStringList();
      QStringList answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
    Form = std::make_unique<TImageTransMainForm>();
    Form->TransData.LibraryFolder = ZrTestBinDir();
    // Time moves only when a test changes Now, which makes the wheel's time limit exact however
    // slowly the test runs.
    Form->TickCount = [this] { return Now; };
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    QCoreApplication::processEvents();  // the disclaimer comes once the window is shown
  }
  void TearDown() override {
    // The window goes first, while the hooks it might call still belong to this fixture; their
    // lambdas hold its address.
    Form.reset();
    SetWarningDialogHook(std::move(FPreviousWarning));
    SetImageFileDialogHook(std::move(FPreviousFiles));
  }

  QString Photograph(const QString& name, int width, int height, const char* format = "JPEG") {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(90, 120, 90));
    const QString path = Folder.filePath(name);
    EXPECT_TRUE(image.save(path, format, 90));
    return path;
  }
  // The answer must be queued before the click, because the dialog hook runs inside mfOpenClick.
  void Open(const QStringList& files) {
    Answers.push_back(files);
    Form->mfOpenClick();
  }
  // Call this only once a photograph is current: CurrentIndex is used unchecked, and NoValue is no
  // valid subscript.
  const TTransformControlPoint& Record() const {
    return Form->TransData.ControlPoints[static_cast<std::size_t>(Form->CurrentIndex)];
  }
  // Sends a wheel event straight to the viewport, where a scroll area receives its wheel input,
  // and returns whether it was accepted. A delta of 120 is one notch of an ordinary wheel,
  // positive for turning up.
  bool Wheel(int delta, Qt::KeyboardModifiers modifiers, QPoint at = QPoint(50, 50)) {
    QWidget* viewport = Form->ViewBox->viewport();
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
    return event.isAccepted();
  }
  // Drags from one point of the overlay to another the way a user does: hover, press, move,
  // release.
  void Drag(QPoint from, QPoint to) {
    QWidget* overlay = Form->OverwrapImage;
    QTest::mouseMove(overlay, from);
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, from);
    // The stop halfway gives the drag an intermediate position, so a handler that adds up its
    // moves wrongly would end in the wrong place.
    QTest::mouseMove(overlay, (from + to) / 2);
    QTest::mouseMove(overlay, to);
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, to);
  }
  // BoxPoints and LidPoints are in display pixels, the record's corners in photograph pixels. The
  // comparison goes from display to photograph because a shrunken view maps several photograph
  // pixels onto one display pixel, so the other direction could hide a difference. The corners
  // that were not dragged are checked as well.
  void ExpectCornersMatchPoints() {
    for (int i = 0; i < 4; ++i) {
      int x = 0, y = 0;
      Form->View.DisplayToPicture(Form->BoxPoints[i].x(), Form->BoxPoints[i].y(), x, y);
      EXPECT_EQ(Record().BoxCorners[i], QPoint(x, y)) << "box " << i;
      Form->View.DisplayToPicture(Form->LidPoints[i].x(), Form->LidPoints[i].y(), x, y);
      EXPECT_EQ(Record().LidCorners[i], QPoint(x, y)) << "lid " << i;
    }
  }

  QTemporaryDir Folder;
  std::unique_ptr<TImageTransMainForm> Form;
  TZrMessageRecorder Messages{ZrMsgOk};
  std::deque<QStringList> Answers;
  QString DialogDirectory;
  QStringList DialogSelection;
  QString WarningCaption;
  // In milliseconds. The start is above zero, so the first wheel step is already well past the ten
  // millisecond limit if the last step is counted from 0.
  std::int64_t Now = 1000;

 private:
  TWarningDialogHook FPreviousWarning;
  TImageFileDialogHook FPreviousFiles;
};

TEST_F(ImageTransMainFormTest, StartsWithTheDisclaimerAndTheViewSettings) {
  EXPECT_EQ(WarningCaption, QStringLiteral("お断り"));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("画像変形ツール"));
  EXPECT_EQ(Form->View.Zoom(), 20u);
  EXPECT_EQ(Form->View.ZoomLevels(), (std::vector<std::int32_t>{5, 10, 15, 20, 25, 30, 40, 50, 75, 100}));
  EXPECT_TRUE(Form->FitImageButton->isCheckable());
  EXPECT_TRUE(Form->FitImageButton->isChecked());
  EXPECT_EQ(Form->ViewModeTabs->tabText(0), QStringLiteral("オリジナル"));
  EXPECT_EQ(Form->ViewModeTabs->tabText(1), QStringLiteral("補正後"));
  EXPECT_EQ(Form->CurrentIndex, TImageTransMainForm::NoValue);
  EXPECT_EQ(Form->OverwrapImage->cursor().shape(), Qt::SizeAllCursor);
  // Commands other than open do nothing yet.
  Form->SaveButtonClick();
  // Switching to the corrected tab would normally build a correction; with no photograph there is
  // nothing to build, and no failure may be reported.
  Form->ViewModeTabs->setCurrentIndex(1);
  EXPECT_EQ(Messages.Count(), 0);
  EXPECT_TRUE(DialogSelection.isEmpty());
}

TEST_F(ImageTransMainFormTest, OpenSkipsUnsupportedFilesAndMakesTheFirstCurrent) {
  // The PNG is skipped and takes no index, so the BMP becomes photograph 1, not 2.
  Open({Photograph("a.jpg", 400, 300), Photograph("b.png", 400, 300, "PNG"),
        Photograph("c.bmp", 300, 400, "BMP")});
  EXPECT_EQ(Form->TransData.Count(), 2);
  EXPECT_EQ(Form->ImageList->RowCount(), 2);
  EXPECT_EQ(Form->CurrentIndex, 0);
  EXPECT_EQ(Record().FileName, Folder.filePath("a.jpg"));
  EXPECT_TRUE(Form->PrevImage->isVisible());
  EXPECT_FALSE(Form->BuildFlapCheck->isChecked());
  EXPECT_TRUE(Form->SameEdgeCheck->isChecked());
  // The thumbnails are made when the rows are painted.
  Form->ImageList->grab();
  // Thumbnails keep their proportions: 400 x 300 scaled by 0.35 is 140 x 105, and the upright 300
  // x 400 scaled by 0.3 is 90 wide.
  EXPECT_EQ(Form->TransData.Sources.Item(0)->ThumbnailWidth, 140);
  EXPECT_EQ(Form->TransData.Sources.Item(0)->ThumbnailHeight, 105);
  EXPECT_EQ(Form->TransData.Sources.Item(1)->ThumbnailWidth, 90);
  // A second open adds rows but keeps the current photograph.
  Open({Photograph("d.jpg", 200, 200)});
  EXPECT_EQ(Form->ImageList->RowCount(), 3);
  EXPECT_EQ(Form->CurrentIndex, 0);
  // Choosing a row makes it current; the check boxes take its flags and nothing is rebuilt.
  Form->TransData.ControlPoints[1].BuildLid = true;
  Form->TransData.ControlPoints[1].CommonHinge = false;
  Form->ViewModeTabs->setCurrentIndex(1);
  // The corrected tab is open by now, and a rebuild would replace these bytes. They must stay
  // equal, since filling in the check boxes for another row is not a change made by the user.
  const QByteArray corrected = Form->TransData.CorrectedImages.Item(1)->Data;
  // The column comes first, then the row.
  EXPECT_TRUE(Form->ImageList->ChooseCell(0, 1));
  EXPECT_EQ(Form->CurrentIndex, 1);
  EXPECT_TRUE(Form->BuildFlapCheck->isChecked());
  EXPECT_FALSE(Form->SameEdgeCheck->isChecked());
  EXPECT_EQ(Form->TransData.CorrectedImages.Item(1)->Data, corrected);
  EXPECT_EQ(Messages.Count(), 0);
}

// Failed files are skipped without a word, but a picture refused for its pixel count is named
// with the reason; a file of a kind the program does not take is not, whatever its size.
TEST_F(ImageTransMainFormTest, OpenNamesThePicturesRefusedForTheirPixelCount) {
  const auto write = [this](const QString& name, const QByteArray& bytes) {
    const QString path = Folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
  };
  // 16000 x 16000 is 256 million pixels. The pictures are flat, so the three kinds differ only in
  // their format and not in what the pixel cap would say of them.
  const QString bmp = write(u"flat.bmp"_s, CorePhotoFlatBmpRle8(16000, 16000));
  const QString jpeg = write(u"flat.jpg"_s, CorePhotoFlatJpeg(16000, 16000));
  const QString png = write(u"flat.png"_s, CorePhotoFlatPng(16000, 16000));
  Open({bmp, Photograph("a.jpg", 40, 30), png, jpeg, Folder.filePath("missing.jpg")});
  EXPECT_EQ(Form->TransData.Count(), 1);
  // One message covers the whole selection: the refused files in the order they were chosen, one
  // per line, then the reason once. The PNG and the missing file are left out, and the small JPEG
  // between them is opened all the same.
  EXPECT_EQ(Messages.Texts(), QStringList{bmp + u'\n' + jpeg + u'\n' + PhotoPixelCapMessage()});
  Messages.Clear();
  Open({bmp});
  EXPECT_EQ(Messages.Texts(), QStringList{bmp + u'\n' + PhotoPixelCapMessage()});
}

TEST_F(ImageTransMainFormTest, OneToOneReleasesTheFitButtonAndClosingKeepsThePlacement) {
  Open({Photograph("a.jpg", 300, 200)});
  Form->BySizeButton->click();
  EXPECT_FALSE(Form->FitImageButton->isChecked());
  EXPECT_EQ(Form->View.Zoom(), 100u);
  int width = 0, height = 0;
  // The expected size is asked of the view, as it depends on View.Scale() as well as on the zoom
  // and need not be 300 x 200 at 100%.
  Form->View.DisplaySize(300, 200, width, height);
  EXPECT_EQ(Form->PrevImage->size(), QSize(width, height));
  Form->move(40, 30);
  Form->close();
  // The placement is read back from the registry itself, which shows that closing the window wrote
  // it there.
  TZrRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(TImageTransSetting::Instance().GetRegistryKey()));
  TZrWindowPlacement placement;
  EXPECT_TRUE(TBasicBoringLogAppSetting::ReadWindowPlacement(registry, placement));
  EXPECT_TRUE(TImageTransSetting::Instance().GetRegistryKey().endsWith(QStringLiteral("\\ImageTrans")));
}

TEST_F(ImageTransMainFormTest, ResizingTheWindowRefitsThePictureToTheNewViewport) {
  Open({Photograph("a.jpg", 3000, 2000)});
  ASSERT_TRUE(Form->FitImageButton->isChecked());
  for (const QSize size : {QSize(1200, 900), QSize(640, 480), QSize(1000, 500)}) {
    Form->resize(size);
    // The new size reaches the layout and the scroll area through events, so the viewport is
    // measured only after they have run.
    QCoreApplication::processEvents();
    const QSize client = Form->ViewBox->viewport()->size();
    const double scale = Form->View.Scale();
    // The fit takes the tighter side and drops the fraction of a percent, since rounding up could
    // push the picture past the viewport. With a scale of 1 and a viewport of 900 x 700, the width
    // allows 30% and the height 35%, so the zoom is 30 and the picture 900 x 600.
    const auto fit = static_cast<std::uint32_t>(
        std::trunc(100 * std::min(client.width() / (scale * 3000), client.height() / (scale * 2000))));
    EXPECT_EQ(Form->View.Zoom(), fit) << size.width() << "x" << size.height();
    int width = 0, height = 0;
    Form->View.DisplaySize(3000, 2000, width, height);
    EXPECT_EQ(Form->PrevImage->size(), QSize(width, height));
    EXPECT_LE(width, client.width());
    EXPECT_LE(height, client.height());
  }
}

TEST_F(ImageTransMainFormTest, OpeningOnlyUnsupportedFilesChangesNothing) {
  Open({Photograph("a.png", 40, 30, "PNG"), Folder.filePath("missing.jpg")});
  EXPECT_EQ(Form->TransData.Count(), 0);
  EXPECT_EQ(Form->CurrentIndex, TImageTransMainForm::NoValue);
  EXPECT_FALSE(Form->PrevImage->isVisible());
  EXPECT_EQ(Messages.Count(), 0);
  Open({});  // cancelled
  EXPECT_EQ(Form->TransData.Count(), 0);
}

TEST_F(ImageTransMainFormTest, CtrlWheelStepsTheZoomOncePerTenMilliseconds) {
  Open({Photograph("a.jpg", 1000, 800)});
  // The fit button has to be up, or each refresh would fit the picture again and undo the step.
  Form->FitImageButton->click();
  ASSERT_FALSE(Form->FitImageButton->isChecked());
  Form->View.SetZoom(20);
  EXPECT_TRUE(Wheel(120, Qt::ControlModifier));
  EXPECT_EQ(Form->View.Zoom(), 25u);
  // The step at 1000 counted, so the notch at 1005 is ignored. The one at 1010 counts again: the
  // ten milliseconds run from the last step taken, and the ignored notch does not restart them.
  Now += 5;
  Wheel(120, Qt::ControlModifier);
  EXPECT_EQ(Form->View.Zoom(), 25u);
  Now += 5;
  Wheel(-120, Qt::ControlModifier);
  EXPECT_EQ(Form->View.Zoom(), 20u);
  // The picture grew with the zoom; without Ctrl the view is left to scroll.
  Now += 50;
  // False leaves the event to the scroll area.
  EXPECT_FALSE(Form->ViewBoxMouseWheelUp(Qt::NoModifier, QPoint(10, 10)));
  EXPECT_EQ(Form->View.Zoom(), 20u);
  int width = 0, height = 0;
  Form->View.DisplaySize(1000, 800, width, height);
  EXPECT_EQ(Form->PrevImage->size(), QSize(width, height));
  // With the fit button down the refresh fits again.
  Form->FitImageButton->click();
  const std::uint32_t fitted = Form->View.Zoom();
  // Waiting past the limit makes sure the step is really taken, so an unchanged zoom comes from
  // the new fit and not from an ignored notch.
  Now += 50;
  Wheel(120, Qt::ControlModifier);
  EXPECT_EQ(Form->View.Zoom(), fitted);
}

TEST_F(ImageTransMainFormTest, CornerIsHitWithinFourPixelsAndNotAtFive) {
  Open({Photograph("a.jpg", 1000, 800)});
  const QPoint corner = Form->BoxPoints[2];
  struct TCase {
    QPoint Offset;
    bool Hit;
  };
  // The reach is a square and not a circle: each axis may be off by up to 4. So (4, 4) hits
  // although it is about 5.7 pixels away, while (4, 5) misses through its y alone.
  const TCase cases[] = {{{4, 4}, true}, {{-4, -4}, true}, {{5, 5}, false}, {{4, 5}, false}, {{-5, 0}, false}};
  for (const TCase& c : cases) {
    EXPECT_EQ(Form->HitCorner(corner + c.Offset), c.Hit ? 2 : TImageTransMainForm::NoPoint) << c.Offset.x();
    QTest::mouseMove(Form->OverwrapImage, corner + c.Offset);
    EXPECT_EQ(Form->OverwrapImage->cursor().shape(), c.Hit ? Qt::PointingHandCursor : Qt::SizeAllCursor)
        << c.Offset.x();
  }
  // Lid corners count only with the lid on; box corners win over a lid corner on them.
  const QPoint lid0 = Form->LidPoints[0];
  EXPECT_EQ(Form->HitCorner(lid0), TImageTransMainForm::NoPoint);
  Form->BuildFlapCheck->click();
  // Box corners answer with their index from 0, lid corners with theirs plus 10. Lid corner 3 lies
  // on box corner 0 through the common hinge, and the next check must get the box's 0.
  EXPECT_EQ(Form->HitCorner(lid0), 10);
  EXPECT_EQ(Form->HitCorner(Form->LidPoints[3]), 0);
}

TEST_F(ImageTransMainFormTest, DraggingCornersMovesTheHingeAlongAndStoresPhotographPixels) {
  Open({Photograph("a.jpg", 1000, 800)});
  Form->BuildFlapCheck->click();
  ASSERT_TRUE(Record().BuildLid);
  const QPoint box0 = Form->BoxPoints[0];
  const QPoint lid0 = Form->LidPoints[0];
  // Box corner 0 is one end of the hinge, so lid corner 3 has to make the same move while the
  // lid's far corner 0 stays put.
  Drag(box0, box0 + QPoint(20, -15));
  EXPECT_EQ(Form->BoxPoints[0], box0 + QPoint(20, -15));
  EXPECT_EQ(Form->LidPoints[3], box0 + QPoint(20, -15));
  EXPECT_EQ(Form->LidPoints[0], lid0);
  EXPECT_EQ(Form->OverwrapImage->cursor().shape(), Qt::SizeAllCursor);
  // An override cursor applies to the whole application, so one left behind after the release
  // would hide the cursor of every widget.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ExpectCornersMatchPoints();
  EXPECT_EQ(Record().LidCorners[3], Record().BoxCorners[0]);

  const QPoint box3 = Form->BoxPoints[3];
  const QPoint lid3 = Form->LidPoints[3];
  // Lid corner 0 is not on the hinge, so the drag moves it alone and neither the hinge nor the box
  // follows.
  Drag(lid0, lid0 + QPoint(-10, 12));
  EXPECT_EQ(Form->LidPoints[0], lid0 + QPoint(-10, 12));
  EXPECT_EQ(Form->LidPoints[3], lid3);
  EXPECT_EQ(Form->BoxPoints[3], box3);
  ExpectCornersMatchPoints();

  // With the hinge off the box moves alone.
  Form->SameEdgeCheck->click();
  ASSERT_FALSE(Record().CommonHinge);
  const QPoint box1 = Form->BoxPoints[1];
  const QPoint lid2 = Form->LidPoints[2];
  // Lid corner 2 is the hinge partner of box corner 1 and would have followed with the hinge on.
  Drag(box1, box1 + QPoint(8, 8));
  EXPECT_EQ(Form->LidPoints[2], lid2);
  // Turned on again, the hinge jumps onto the box's top corners.
  Form->SameEdgeCheck->click();
  EXPECT_EQ(Record().LidCorners[2], Record().BoxCorners[1]);
  EXPECT_EQ(Record().LidCorners[3], Record().BoxCorners[0]);

  // A press away from every corner scrolls the view instead.
  const QPoint away = Form->BoxPoints[0] + QPoint(40, 40);
  const QPoint before = Form->BoxPoints[0];
  Drag(away, away + QPoint(30, 0));
  EXPECT_EQ(Form->BoxPoints[0], before);
}

TEST_F(ImageTransMainFormTest, OutlinesAreDrawnOnlyOnTheOriginalTab) {
  Open({Photograph("a.jpg", 1000, 800)});
  QImage& overlay = Form->OverwrapImage->Picture();
  // At the start both top edges are level, so the point halfway between two corners lies exactly
  // on the drawn line.
  const QPoint mid = (Form->BoxPoints[0] + Form->BoxPoints[1]) / 2;
  const QPoint lidMid = (Form->LidPoints[0] + Form->LidPoints[1]) / 2;
  EXPECT_EQ(overlay.pixelColor(mid), QColor(Qt::red));
  // The overlay is transparent wherever nothing is drawn, so an alpha of 0 means that the lid has
  // no outline.
  EXPECT_EQ(overlay.pixelColor(lidMid).alpha(), 0);
  Form->BuildFlapCheck->click();
  EXPECT_EQ(Form->OverwrapImage->Picture().pixelColor(lidMid), QColor(0, 128, 0));
  // The lid's hinge edge is the box's top edge while the hinge is common.
  EXPECT_EQ(Form->OverwrapImage->Picture().pixelColor(mid), QColor(Qt::red));
  Form->ViewModeTabs->setCurrentIndex(1);
  EXPECT_EQ(Form->OverwrapImage->Picture().pixelColor(lidMid).alpha(), 0);
}

TEST_F(ImageTransMainFormTest, SaveProposesTheFixNameAndRefusesAnExistingFile) {
  const QString photograph = Photograph("box.jpeg", 600, 400);
  Open({photograph});
  Answers.push_back({});  // cancelled
  Form->SaveButtonClick();
  EXPECT_EQ(DialogDirectory, Folder.path());
  ASSERT_EQ(DialogSelection.size(), 1);
  // The proposal is the photograph's base name with "-fix" and the extension .jpg, so box.jpeg
  // gives box-fix.jpg in the same folder.
  EXPECT_EQ(QFileInfo(DialogSelection.first()).fileName(), QStringLiteral("box-fix.jpg"));
  EXPECT_EQ(Messages.Count(), 0);

  const QString existing = Photograph("taken.jpg", 10, 10);
  const QByteArray bytes = ZrReadFileBytes(existing);
  // The hook hands back an existing file directly, so the refusal has to come from the program's
  // own check and not from the dialog.
  Answers.push_back({existing});
  Form->SaveButtonClick();
  EXPECT_EQ(Messages.Texts(), QStringList{QStringLiteral("上書き保存は出来ません")});
  EXPECT_EQ(ZrReadFileBytes(existing), bytes);

  Messages.Clear();
  const QString saved = Folder.filePath("box-fix.jpg");
  Answers.push_back({saved});
  Form->SaveButtonClick();
  EXPECT_EQ(Messages.Count(), 0);
  EXPECT_EQ(QImage(saved).size(), Form->TransData.CorrectedImages.Item(0)->Decode().size());
  // No tab was switched here: the save itself built the correction and marked it as current.
  EXPECT_TRUE(Record().Corrected);
}

TEST_F(ImageTransMainFormTest, SaveWithoutACorrectionTellsTheUserAndWritesNothing) {
  Open({Photograph("a.jpg", 600, 400)});
  // There is no library in this folder, so builds fail until the folder is set back further down.
  Form->TransData.LibraryFolder = Folder.filePath("no-library");
  // From the original tab the save's own build fails.
  const QString target = Folder.filePath("a-fix.jpg");
  Answers.push_back({target});
  Form->SaveButtonClick();
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_TRUE(Messages.Texts().first().contains(QStringLiteral("保存しませんでした")));
  EXPECT_FALSE(QFileInfo::exists(target));
  // The tab switch tells of its failed build; the save there has no correction to write.
  Messages.Clear();
  Form->ViewModeTabs->setCurrentIndex(1);
  EXPECT_EQ(Messages.Count(), 1);
  Answers.push_back({target});
  Form->SaveButtonClick();
  EXPECT_EQ(Messages.Count(), 2);
  EXPECT_FALSE(QFileInfo::exists(target));
  // A folder that cannot be written to is reported too.
  Form->TransData.LibraryFolder = ZrTestBinDir();
  Form->ViewModeTabs->setCurrentIndex(0);
  Messages.Clear();
  Answers.push_back({Folder.filePath("missing-folder/a-fix.jpg")});
  // The picture goes into a temporary file first, so a missing folder already shows when that file
  // cannot be created, and the reason is ENOENT.
  Form->SaveButtonClick();
  EXPECT_EQ(Messages.Texts(),
            QStringList{QStringLiteral("ファイルに書き込めませんでした。\n一時ファイルを作成できません: ") +
                        ZrSystemErrorText(ENOENT) + u": "_s + Folder.filePath("missing-folder/a-fix.jpg")});
}

// A save the system refuses (a full disk, a read-only folder) says why on the second line, the
// system's reason with the file, and leaves no part of a picture behind.
// On a full disk (none or a few kilobytes left) or in a read-only folder: the message gives the
// system's reason and the file, no file is left under the name nor beside it, and the user's
// other pictures there stay byte for byte.
TEST_F(ImageTransMainFormTest, ASaveTheSystemRefusesGivesItsReasonAndThePath) {
  // A photograph of noise: its corrected picture is far larger than the few kilobytes left.
  QImage noise(600, 400, QImage::Format_RGB888);
  // A fixed seed gives the same noise on each run. The unsigned product wraps at 32 bits, which is
  // well defined, and the shift by 8 drops the low bits, the least random ones of such a
  // generator, leaving 24 bits for the three colour channels.
  quint32 seed = 12345;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      seed = seed * 1103515245u + 12345u;
      noise.setPixel(x, y, seed >> 8);
    }
  ASSERT_TRUE(noise.save(Folder.filePath("a.jpg"), "JPEG", 90));
  Open({Folder.filePath("a.jpg")});
  Form->TransData.LibraryFolder = ZrTestBinDir();
  // The full disk is tried twice: with no byte free, and with 8192 bytes free, where a write can
  // begin and then break off with part of the picture on the disk.
  const struct {
    TZrRefusingPlace Place;
    qint64 Free;  // bytes given back from the filler
  } places[] = {{kZrRefusingPlaces[0], 0}, {kZrRefusingPlaces[0], 8192}, {kZrRefusingPlaces[1], 0}};
  const QByteArray old(999, 'o');
  for (const auto& entry : places) {
    const TZrRefusingPlace& place = entry.Place;
    SCOPED_TRACE(std::string(place.Name) + " " + std::to_string(entry.Free));
    const QString folder = Folder.filePath("mounted");
    const QString target = folder + u"/a-fix.jpg"_s;
    // The neighbouring picture is written by the mount's callback, because a full or read-only
    // folder would take no new file afterwards.
    TZrTestMount mount(folder, place.Kind, [&](const QString& at) { ZrWriteFileBytes(at + u"/old.jpg"_s, old); });
    // The skip leaves the whole test, so the remaining places are not tried either.
    if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    if (entry.Free > 0) {
      QFile filler(folder + u"/.filler"_s);
      // Shrinking the filler by Free bytes is what makes that much room on the full disk.
      ASSERT_TRUE(filler.resize(filler.size() - entry.Free));
    }
    Messages.Clear();
    Answers.push_back({target});
    Form->SaveButtonClick();
    // Both counts are asserted, not just expected, because the lines below index the first message
    // and its second line.
    ASSERT_EQ(Messages.Count(), 1);
    const QStringList lines = Messages.Texts()[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2) << Messages.Texts()[0].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("ファイルに書き込めませんでした。"));
    // Only the end of the line is fixed: the system's reason, then the file. What stands before it
    // may differ with the step that failed.
    EXPECT_TRUE(lines[1].endsWith(ZrSystemErrorText(place.Error) + u": "_s + target)) << lines[1].toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    const QStringList left =
        place.Kind == TZrTestMount::Full ? QStringList{u".filler"_s, u"old.jpg"_s} : QStringList{u"old.jpg"_s};
    // Hidden and system files are listed too, so a temporary file left behind would show up even
    // under a dotted name. The filler belongs to the full disk only.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), left);
    EXPECT_EQ(ZrReadFileBytes(folder + u"/old.jpg"_s), old);
  }
}

TEST_F(ImageTransMainFormTest, CorrectionWhoseSourceCannotBeAllocatedFailsAndWritesNoFile) {
  Open({Photograph("a.jpg", 600, 400)});
  // A library that answers 0 when given the source, as when it cannot allocate the rows.
  Form->TransData.LibraryFolder = QStringLiteral(ZR_WARPCORE_STUBS "/nosource");
  // Switching to the corrected tab starts the build, which fails with one message and leaves the
  // record unmarked.
  Form->ViewModeTabs->setCurrentIndex(1);
  EXPECT_EQ(Messages.Texts(), QStringList{QStringLiteral("補正画像を作成できませんでした。")});
  EXPECT_FALSE(Record().Corrected);
  Messages.Clear();
  const QString target = Folder.filePath("a-fix.jpg");
  Answers.push_back({target});
  Form->SaveButtonClick();
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_FALSE(QFileInfo::exists(target));
  // The save is tried from both tabs: on the corrected one there is no correction to write, and on
  // the original one the save runs a build of its own, which fails again.
  Form->ViewModeTabs->setCurrentIndex(0);
  Messages.Clear();
  Answers.push_back({target});
  Form->SaveButtonClick();
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_TRUE(Messages.Texts().first().contains(QStringLiteral("保存しませんでした")));
  EXPECT_FALSE(QFileInfo::exists(target));
}

// Red and blue cells, 4 across and 3 down, photographed at an angle: the board is drawn as a
// trapezoid into a grey photograph.
constexpr int kCols = 4, kRows = 3, kCell = 100;
// Clockwise from the top left, the same order as BoxCorners, so index i means the same corner in
// both. The top edge is 380 wide and the bottom edge 540, like a board that leans away from the
// camera.
const QPolygonF kBoard{QPointF(260, 150), QPointF(640, 150), QPointF(720, 450), QPointF(180, 450)};

QImage CheckerPhotograph() {
  QImage board(kCols * kCell, kRows * kCell, QImage::Format_RGB888);
  QPainter cells(&board);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      cells.fillRect(c * kCell, r * kCell, kCell, kCell, (r + c) % 2 ? Qt::blue : Qt::red);
  // The painter has to finish with the board before the board is drawn into the photograph below.
  cells.end();
  QImage photograph(900, 600, QImage::Format_RGB888);
  photograph.fill(Qt::gray);
  QTransform transform;
  const QPolygonF flat{QPointF(0, 0), QPointF(board.width(), 0), QPointF(board.width(), board.height()),
                       QPointF(0, board.height())};
  // Computes the perspective mapping that takes the flat board's corners onto the trapezoid's; it
  // answers false when no such mapping exists.
  EXPECT_TRUE(QTransform::quadToQuad(flat, kBoard, transform));
  QPainter painter(&photograph);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setTransform(transform);
  painter.drawImage(QPoint(0, 0), board);
  return photograph;
}

TEST_F(ImageTransMainFormTest, CorrectedCheckerboardIsSavedWithUprightCells) {
  const QString path = Folder.filePath("board.jpg");
  ASSERT_TRUE(CheckerPhotograph().save(path, "JPEG", 95));
  Open({path});
  // Drag the four box corners onto the board's corners.
  for (int i = 0; i < 4; ++i) {
    int x = 0, y = 0;
    // The board's corners are photograph pixels while the mouse works on the overlay, so each
    // target is converted first.
    Form->View.PictureToDisplay(int(kBoard[i].x()), int(kBoard[i].y()), x, y);
    Drag(Form->BoxPoints[i], QPoint(x, y));
  }
  for (int i = 0; i < 4; ++i) {
    // The view is shrunk, so one display pixel spans several photograph pixels and a corner can
    // only be placed to within a few of them.
    EXPECT_NEAR(Record().BoxCorners[i].x(), kBoard[i].x(), 4) << i;
    EXPECT_NEAR(Record().BoxCorners[i].y(), kBoard[i].y(), 4) << i;
  }
  int x[4], y[4];
  for (int i = 0; i < 4; ++i) x[i] = Record().BoxCorners[i].x(), y[i] = Record().BoxCorners[i].y();
  double params[12];
  int wd = 0, hd = 0;
  // The expected size is solved from the corners as stored, not from kBoard, because the build
  // works from the stored ones and a few pixels' difference would change the result. Only wd and
  // hd are used afterwards.
  ASSERT_TRUE(TWarpcoreBinding::SolveParameters(x, y, params, wd, hd));

  const QRect tab = Form->ViewModeTabs->tabRect(1);
  // Tab and save button are clicked with the mouse, so the connections from the widgets to their
  // handlers are covered too.
  QTest::mouseClick(Form->ViewModeTabs, Qt::LeftButton, Qt::NoModifier, tab.center());
  ASSERT_EQ(Form->ViewModeTabs->currentIndex(), 1);
  const QString saved = Folder.filePath("board-fix.jpg");
  Answers.push_back({saved});
  QTest::mouseClick(Form->SaveButton, Qt::LeftButton);
  EXPECT_EQ(Messages.Count(), 0);

  QProcess identify;
  // ImageMagick reads the file independently of Qt and reports the format found in its contents,
  // so a wrong format under a .jpg name would show. The identify program must be on the path.
  identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), saved});
  ASSERT_TRUE(identify.waitForFinished(30000));
  EXPECT_EQ(QString::fromLatin1(identify.readAllStandardOutput()).trimmed(),
            QStringLiteral("JPEG %1 %2").arg(wd).arg(hd));
  const QImage result(saved);
  // Asserted, since the sample points below are computed from wd and hd and must lie inside the
  // picture.
  ASSERT_EQ(result.size(), QSize(wd, hd));
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      // Each cell's centre and points a third of a cell from it stay in the cell's colour.
      for (double dx : {-0.3, 0.0, 0.3})
        for (double dy : {-0.3, 0.0, 0.3}) {
          // For column 1 and dx = -0.3 this is 1.2 * wd / 4 = 0.3 wd, while the cell spans 0.25 wd
          // to 0.5 wd. Each sample thus stays a fifth of a cell away from the border, which
          // absorbs the inexact corners.
          const int px = int((c + 0.5 + dx) * wd / kCols);
          const int py = int((r + 0.5 + dy) * hd / kRows);
          const QColor colour = result.pixelColor(px, py);
          const bool blue = (r + c) % 2;
          // The limits of 180 and 80 leave room for JPEG loss and smoothing but still tell the two
          // colours apart, and the grey surroundings fail them.
          EXPECT_GT(blue ? colour.blue() : colour.red(), 180) << c << "," << r << " at " << px << "," << py;
          EXPECT_LT(blue ? colour.red() : colour.blue(), 80) << c << "," << r << " at " << px << "," << py;
        }
    }
}

}  // namespace
