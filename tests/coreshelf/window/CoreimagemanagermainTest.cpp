// Coreshelf's main window on its real widgets, offscreen, in a temporary home: the start with
// each kind of command line, the recent-file menu, the page rules on the tab bar, dropped
// photographs, closing; then what the pages share (fitting, zoom steps, box texts) and the
// working box.
#include "Coreimagemanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Coreimagemanagersetting.h"
#include "Varenwaitingdlg.h"
#include "ZrBicubic.h"
#include "ZrCorePhotoFixture.h"
#include "ZrFileDialogs.h"
#include "ZrImageControl.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDropEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNewCaption = u"ZVコア写真整理 - <新規作成>"_s;
// The first line of the load message; a reason may follow after a line break, as in the case of
// the damaged container.
const QString kLoadFailed = u"ファイルの読み込みに失敗しました"_s;

// The main window with its page steps recorded.
class TRecordingForm : public TCoreImageManagerMainForm {
 public:
  using TCoreImageManagerMainForm::TCoreImageManagerMainForm;
  // The names of the steps in the order they were called. Virtual calls made while the base class
  // is being constructed do not reach these overrides, so what stands here was called later, from
  // show() on.
  QStringList Calls;
  // One entry for each import call, so its size tells how often a drop led to an import.
  QList<QStringList> Imports;

 protected:
  // Recorded only: the base class's work is left out, so these tests say nothing about the sheet
  // itself.
  void ResetInfoSheetEditing() override { Calls << u"ResetInfoSheetEditing"_s; }
  void ClearSortingTab() override { Calls << u"ClearSortingTab"_s; }
  // Recorded and still carried out, since the tests look at the page's box, index and photograph
  // after it.
  void ClearOrganizeTab() override {
    Calls << u"ClearOrganizeTab"_s;
    TCoreImageManagerMainForm::ClearOrganizeTab();
  }
  void ResetConnectTab() override { Calls << u"ResetConnectTab"_s; }
  // Carried out as well, so the box list is really sorted and listed after a load.
  void SortAndListCoreBoxes() override {
    Calls << u"SortAndListCoreBoxes"_s;
    TCoreImageManagerMainForm::SortAndListCoreBoxes();
  }
  void OrganizeTabShow() override { Calls << u"OrganizeTabShow"_s; }
  // Reports success without reading anything, so the dropped paths need not exist.
  bool ImportPhotoFiles(const QStringList& paths) override {
    Calls << u"ImportPhotoFiles"_s;
    Imports << paths;
    return true;
  }
  void RefreshPhotoGrid() override { Calls << u"RefreshPhotoGrid"_s; }
};

class CoreImageManagerMain : public ::testing::Test {
 protected:
  // No form is built here: each test first prepares files or settings, then calls Show with its
  // own command line.
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    // A folder of its own below the home, so a test can check that it stayed empty without meeting
    // the program's settings files.
    FData = FHome.Root() + u"/data"_s;
    QDir().mkpath(FData);
  }
  void TearDown() override {
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A core photo file of one box, 0 m to 5 m, with one adopted photograph.
  // `photo`: the photograph's JPEG (a small one of two colours unless given).
  QString WriteBoxFile(const QString& name, const QByteArray& photo = {}) const {
    TCorePhotoFixture fixture;
    fixture.dataBody = CorePhotoBoxSet(
        {CorePhotoBox(CorePhotoElement(u"コア箱_上端深度"_s, u"0.00"_s) + CorePhotoElement(u"コア箱_下端深度"_s, u"5.00"_s),
                      {CorePhotoPhoto(u"P001_001.jpg"_s, u"採用"_s)})});
    // The name must equal the one in the box's photograph element, which is how the entry in the
    // data finds its picture.
    fixture.AddPhoto(u"P001_001.jpg"_s, photo.isEmpty() ? CorePhotoJpeg(120, 80) : photo, CorePhotoJpeg(60, 40));
    const QString path = FData + u'/' + name;
    EXPECT_TRUE(fixture.Write(path));
    return path;
  }
  // The new form is built before the assignment destroys the previous one, and references to the
  // previous one end here. Tests that need the old window gone first reset FForm themselves.
  TRecordingForm& Show(const QStringList& parameters = {}) {
    FForm = std::make_unique<TRecordingForm>(parameters);
    FForm->show();
    return *FForm;
  }
  // A click on the tab bar's tab, as the user changes the page.
  static void ClickTab(TCoreImageManagerMainForm& form, int index) {
    QTabBar* bar = form.JobPage->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  // Drags the paths over the window; true when the window took the drag and the drop.
  static bool Drop(TCoreImageManagerMainForm& form, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&form, &drop);
    return drop.isAccepted();
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TRecordingForm> FForm;
  QString FData;
};

}  // namespace

TEST_F(CoreImageManagerMain, StartsFromEachKindOfCommandLine) {
  const QString boxFile = WriteBoxFile(u"B-1.CPD"_s);
  const QString text = FData + u"/notes.txt"_s;
  ASSERT_TRUE(ZrWriteFileBytes(text, "notes"));
  const QString damaged = FData + u"/damaged.cpd"_s;
  // Begins with the signature of a ZIP entry but has nothing valid after it, so a check of the
  // first bytes alone would let it pass.
  ASSERT_TRUE(ZrWriteFileBytes(damaged, "PK\x03\x04 not a container"));
  // Each case gives the arguments and what the window must show after starting. With two arguments
  // only the first counts, and the second, a text file, brings no message.
  struct Case {
    const char* what;
    QStringList parameters;
    QString caption;
    bool organizePage;
    QStringList messages;
    size_t boxes;
  } cases[] = {
      {"no argument", {}, kNewCaption, false, {}, 0},
      {"a file in capitals", {boxFile}, u"ZVコア写真整理 - ["_s + boxFile + u']', true, {}, 1},
      {"two arguments", {boxFile, text}, u"ZVコア写真整理 - ["_s + boxFile + u']', true, {}, 1},
      {"a missing file", {FData + u"/missing.cpd"_s}, kNewCaption, false,
       {u"コマンドラインパラメータは実在するファイル名のみです"_s}, 0},
      {"another extension", {text}, kNewCaption, false,
       {u"コマンドラインパラメータに読み込み可能なファイル名を指定してください"_s}, 0},
      {"a damaged container", {damaged}, kNewCaption, false,
       {kLoadFailed + u"\nコア写真ファイルの形式が正しくありません(ZIP形式でないか、途中で切れています)"_s,
        u"設定の読み込みに失敗しました"_s},
       0},
  };
  for (const Case& c : cases) {
    // Set up before the form, because the messages of the start appear inside Show.
    TZrMessageRecorder messages;
    TRecordingForm& form = Show(c.parameters);
    EXPECT_EQ(form.windowTitle(), c.caption) << c.what;
    EXPECT_EQ(form.JobPage->currentWidget(), c.organizePage ? form.OrganizeTab : form.SortingTab) << c.what;
    EXPECT_EQ(messages.Texts(), c.messages) << c.what;
    EXPECT_EQ(form.CoreImageList.Boxes.size(), c.boxes) << c.what;
    EXPECT_FALSE(form.Updating) << c.what;
    const QStringList reset{u"ResetInfoSheetEditing"_s, u"ClearSortingTab"_s, u"ClearOrganizeTab"_s, u"ResetConnectTab"_s};
    // The four clearing steps come first in every case, also when a file is opened afterwards or
    // when opening fails.
    EXPECT_EQ(form.Calls.mid(0, 4), reset) << c.what;
    if (c.organizePage) {
      // Nothing else may follow the clearing: one listing of the boxes and one showing of the
      // page, not a second from the change of tab.
      EXPECT_EQ(form.Calls.mid(4), (QStringList{u"SortAndListCoreBoxes"_s, u"OrganizeTabShow"_s})) << c.what;
    } else {
      // Three ways to change the page are tried, since each takes another path: the mouse and the
      // arrow key through the tab bar, Ctrl+Tab through the tab widget.
      ClickTab(form, 1);  // no box: the user cannot leave the page
      QTest::keyClick(form.JobPage->tabBar(), Qt::Key_Right);
      QTest::keyClick(form.JobPage, Qt::Key_Tab, Qt::ControlModifier);
      EXPECT_EQ(form.JobPage->currentWidget(), form.SortingTab) << c.what;
    }
  }
}

TEST_F(CoreImageManagerMain, RecentFileMenuShowsNineteenOfTwenty) {
  TCoreImageManagerSettingData history;
  // The newest name goes to the front, so the list runs from B-19 down to B-0. The menu ends at
  // B-1 and leaves out the oldest.
  for (int i = 0; i < 20; ++i) history.AddHistory(u"/d/B-%1.cpd"_s.arg(i));
  // Stored before the form is built, which reads the history when it starts.
  ASSERT_TRUE(history.SaveToFile(GetCoreImageManagerSettingFileName()));
  TRecordingForm& form = Show();
  EXPECT_TRUE(form.mfHists->isEnabled());
  const QList<QAction*> items = form.mfHists->actions();
  ASSERT_EQ(items.size(), 19);
  EXPECT_EQ(items.front()->text(), u"/d/B-19.cpd"_s);
  EXPECT_EQ(items.back()->text(), u"/d/B-1.cpd"_s);
  // The window is gone before its settings file is removed, so the next start finds no history.
  FForm.reset();

  QFile::remove(GetCoreImageManagerSettingFileName());
  EXPECT_FALSE(Show().mfHists->isEnabled());  // an empty history
}

TEST_F(CoreImageManagerMain, OpenedFilesHeadTheHistoryOneAfterAnother) {
  TRecordingForm& form = Show();
  TZrMessageRecorder messages;
  // None of these files exists: taking a name as the current file does not open it.
  for (int i = 0; i < 25; ++i) form.SetCurrentFileName(u"/d/B-%1.cpd"_s.arg(i));
  EXPECT_EQ(form.mfHists->actions().size(), 19);
  TCoreImageManagerSettingData stored;
  ASSERT_TRUE(stored.LoadFromFile(GetCoreImageManagerSettingFileName()));
  // The file keeps all 25 names although the menu shows 19, and they are there while the window is
  // still open.
  EXPECT_EQ(stored.Histories.size(), 25);
  EXPECT_EQ(form.windowTitle(), u"ZVコア写真整理 - [/d/B-24.cpd]"_s);
}

TEST_F(CoreImageManagerMain, DroppedPhotographsOfJpegNamesAreImportedInOrder) {
  TRecordingForm& form = Show();
  // Drops the steps recorded at the start, so that only those of the drop are compared.
  form.Calls.clear();
  const QStringList dropped{FData + u"/a.JPG"_s, FData + u"/b.bmp"_s, FData + u"/c.jpeg"_s};
  EXPECT_TRUE(Drop(form, dropped));
  ASSERT_EQ(form.Imports.size(), 1);
  // The name's ending decides, in capitals too; the .bmp is left out without the whole drop being
  // refused, and the order stays.
  EXPECT_EQ(form.Imports.front(), (QStringList{FData + u"/a.JPG"_s, FData + u"/c.jpeg"_s}));
  EXPECT_EQ(form.Calls, (QStringList{u"ImportPhotoFiles"_s, u"RefreshPhotoGrid"_s}));
  // The window must be usable again after the import, and no waiting cursor may remain on the
  // application's stack.
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CoreImageManagerMain, DropsFollowTheSortingPageWhoeverChangedIt) {
  TRecordingForm& form = Show({WriteBoxFile(u"B-1.cpd"_s)});
  ASSERT_EQ(form.JobPage->currentWidget(), form.OrganizeTab);
  const QStringList photo{FData + u"/a.jpg"_s};
  // The file on the command line brought the organise page to the front, where photographs are not
  // taken.
  EXPECT_FALSE(Drop(form, photo));  // another page: refused
  EXPECT_TRUE(form.Imports.isEmpty());

  form.mfNewClick();  // ClearAllData from the organise page switches back by itself
  EXPECT_EQ(form.JobPage->currentWidget(), form.SortingTab);
  // The page was changed by the program and not by a click, and the window must take drops again
  // all the same.
  EXPECT_TRUE(Drop(form, photo));
  EXPECT_EQ(form.Imports.size(), 1);
}

TEST_F(CoreImageManagerMain, LeavingTheOrganisePageForgetsItsBoxAndPhoto) {
  TRecordingForm& form = Show({WriteBoxFile(u"B-1.cpd"_s)});
  form.OrganizeBoxIndex = 0;
  form.OrganizeImageIndex = 0;
  // This points into the list's own storage and would dangle once the boxes change, so leaving the
  // page has to clear it.
  form.OrganizeImage = &form.CoreImageList.Boxes[0].Images[0];
  // A value other than 0, though the document has one box, so that the reset to 0 can be seen.
  form.OrganizeBoxIndex = 3;
  ClickTab(form, 0);
  EXPECT_EQ(form.JobPage->currentWidget(), form.SortingTab);
  EXPECT_EQ(form.OrganizeBoxIndex, 0);
  EXPECT_EQ(form.OrganizeImageIndex, 0);
  EXPECT_EQ(form.OrganizeImage, nullptr);
  EXPECT_TRUE(Drop(form, {FData + u"/a.jpg"_s}));
  // The connected photo page asks for the metres per page of a document without page starts.
  const TZrInputBoxHook previous = SetInputBoxHook([](const QString&, const QString&, QString& value) {
    value = u"5"_s;
    return true;
  });
  ClickTab(form, 2);  // with a box every page is reachable
  SetInputBoxHook(previous);
  EXPECT_EQ(form.JobPage->currentWidget(), form.ConnectTab);
  // One step to the right of the connected photo page is the information page, reached by key now
  // that there is a box.
  QTest::keyClick(form.JobPage->tabBar(), Qt::Key_Right);
  EXPECT_EQ(form.JobPage->currentWidget(), form.InfoTab);
}

TEST_F(CoreImageManagerMain, ClosingAsksNothingAndStoresThePlacement) {
  TRecordingForm& form = Show({WriteBoxFile(u"B-1.cpd"_s)});
  form.setGeometry(40, 50, 700, 600);
  TZrMessageRecorder messages;
  EXPECT_TRUE(form.close());
  EXPECT_EQ(messages.Count(), 0);
  TZrRegistry reader(TZrRootKey::CurrentUser, true);
  ASSERT_TRUE(reader.OpenKey(TCoreImageManagerSetting::Instance().GetRegistryKey(), false));
  EXPECT_EQ(reader.ReadIntegerOr(u"wp_norm_pos_left"_s, -1), 40);
  // The right edge is stored as left plus width, 40 + 700 = 740, and not as QRect::right(), which
  // would be 739. The -1 stands for a value that was not stored.
  EXPECT_EQ(reader.ReadIntegerOr(u"wp_norm_pos_right"_s, -1), 740);

  FForm.reset();
  TRecordingForm& next = Show();
  EXPECT_EQ(next.geometry(), QRect(40, 50, 700, 600));  // the next start takes it
}

// ---- what the pages share ----

TEST(CoreImageManagerCommon, FitScalesTruncateTheSize) {
  struct Case {
    int width, height, maxWidth, maxHeight;
    double scale;
    int fitWidth, fitHeight;
  } cases[] = {
      {4096, 2048, 1024, 1024, 0.25, 1024, 512},
      {1001, 2000, 1000, 1000, 0.5, 500, 1000},
  };
  for (const Case& c : cases) {
    // The pixels are never set, since only the size enters the calculation.
    TVarenGdiBitmap photo(std::make_unique<TBitmap>(c.width, c.height, QImage::Format_RGB888));
    int w = 0, h = 0;
    EXPECT_DOUBLE_EQ(TCoreImageManagerMainForm::GetFitScale(w, h, photo, c.maxWidth, c.maxHeight), c.scale);
    EXPECT_EQ(w, c.fitWidth);
    EXPECT_EQ(h, c.fitHeight);
  }
}

// The margin leaves 1034 - 2 * 5 = 1024 each way. The width decides with 1024 / 4096 = 0.25, the
// height becomes 768, and the top is 5 + (1024 - 768) / 2 = 133.
TEST(CoreImageManagerCommon, ShownPhotoIsCentredWithAMarginOfFive) {
  QWidget control;
  control.resize(1034, 1034);
  TZrImageControl image(&control);
  TBitmap picture(4096, 3072, QImage::Format_RGB888);
  picture.fill(Qt::green);
  TVarenGdiBitmap photo(std::make_unique<TBitmap>(picture));
  double scale = 0;
  ASSERT_TRUE(TCoreImageManagerMainForm::ShowImageFit(&image, photo, &control, scale));
  EXPECT_DOUBLE_EQ(scale, 0.25);
  EXPECT_EQ(image.geometry(), QRect(5, 133, 1024, 768));
  // The control holds the picture already scaled to the shown size, not the full photograph.
  EXPECT_EQ(image.Picture().size(), QSize(1024, 768));
}

TEST(CoreImageManagerCommon, ScaledPhotoIsCentredOrScrolled) {
  QScrollArea box;
  box.resize(400, 300);
  auto* sheet = new QWidget;
  // The sheet is larger than the view both ways, so there is room to scroll. It belongs to the
  // scroll area once set, and the image belongs to the sheet, so neither is deleted here.
  sheet->resize(1200, 1000);
  box.setWidget(sheet);
  auto* image = new TZrImageControl(sheet);
  box.show();
  // Read after show(), when the scroll bars have taken their share of the 400 x 300.
  const QSize view = box.viewport()->size();

  TVarenGdiBitmap small(std::make_unique<TBitmap>(100, 50, QImage::Format_RGB888));
  ASSERT_TRUE(TCoreImageManagerMainForm::ShowImageScaled(image, small, &box, 1.0));
  // The 110 and 60 are the picture's 100 x 50 with the margin of 5 on both sides. What is left of
  // the view is halved, then the margin is added again.
  EXPECT_EQ(image->geometry(), QRect(5 + (view.width() - 110) / 2, 5 + (view.height() - 60) / 2, 100, 50));

  // At scale 0.5 the next photograph is 500 x 400, larger than the view, so it starts at the
  // margin instead of being centred. Scrolled by 100 it appears at 5 - 100 = -95.
  box.horizontalScrollBar()->setValue(100);
  TVarenGdiBitmap large(std::make_unique<TBitmap>(1000, 800, QImage::Format_RGB888));
  ASSERT_TRUE(TCoreImageManagerMainForm::ShowImageScaled(image, large, &box, 0.5));
  EXPECT_EQ(image->size(), QSize(500, 400));
  EXPECT_EQ(image->mapTo(box.viewport(), QPoint(0, 0)).x(), -95);  // 5 less the scroll position
}

// A step goes to the next table value beyond the present scale, also from one between two entries:
// 0.3 goes up to 0.35. The ends hold: 1.0 goes no higher and 0.05 no lower, while a scale outside
// the table comes back to its nearer end, 0.01 to 0.05 and 2.0 to 1.0.
TEST(CoreImageManagerCommon, ZoomStepsFollowTheTable) {
  struct Case {
    bool in;
    double from, to;
  } cases[] = {
      {true, 0.2, 0.35}, {true, 0.3, 0.35}, {true, 1.0, 1.0}, {true, 0.01, 0.05},
      {false, 0.2, 0.15}, {false, 0.05, 0.05}, {false, 2.0, 1.0},
  };
  for (const Case& c : cases) {
    double scale = c.from;
    if (c.in) TCoreImageManagerMainForm::ZoomInScale(scale);
    else TCoreImageManagerMainForm::ZoomOutScale(scale);
    EXPECT_DOUBLE_EQ(scale, c.to) << (c.in ? "in from " : "out from ") << c.from;
  }
}

TEST(CoreImageManagerCommon, BoxTextsShowTheRangeAndThePhotoCount) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(5.0);
  box.Depth = TDepth(10.0);
  EXPECT_EQ(TCoreImageManagerMainForm::GetDepthRangeText(box), u"5.00 ～ 10.00m"_s);
  EXPECT_EQ(TCoreImageManagerMainForm::GetCoreBoxText(box), u"5.00 ～ 10.00m"_s);
  // The count covers photographs of any state, adopted or not; with none the brackets are left out
  // altogether.
  box.Images.resize(3);
  EXPECT_EQ(TCoreImageManagerMainForm::GetCoreBoxText(box), u"5.00 ～ 10.00m[3]"_s);
}

// Closing is allowed at any time, before the first box and twice in a row, so callers need not
// track whether one is shown.
TEST(WorkingBox, ClosesOnlyWhatWasShown) {
  CloseWorkingBox();  // nothing shown: nothing happens
  EXPECT_EQ(ShownWorkingBox(), nullptr);
  ShowWorkingBox(u"ファイルの読み込み"_s, u"ファイルの読み込み中"_s);
  ASSERT_NE(ShownWorkingBox(), nullptr);
  EXPECT_EQ(ShownWorkingBox()->windowTitle(), u"ファイルの読み込み"_s);
  EXPECT_EQ(ShownWorkingBox()->Label1->text(), u"ファイルの読み込み中"_s);
  CloseWorkingBox();
  EXPECT_EQ(ShownWorkingBox(), nullptr);
  CloseWorkingBox();
}

// ---- the File menu ----

TEST_F(CoreImageManagerMain, SaveWithoutAFileAsksForOneAndCancelSavesNothing) {
  TRecordingForm& form = Show();
  int asked = 0;
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest& request, QString&) {
    ++asked;
    EXPECT_TRUE(request.Save);
    // False stands for a cancelled dialog; the file name is left untouched.
    return false;
  });
  form.mfSaveClick();
  // The hook refers to the local counter, so it must be taken out before the test ends.
  SetFileDialogHook(previous);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(form.windowTitle(), kNewCaption);
  // No empty or temporary file may remain after the cancelled save.
  EXPECT_TRUE(QDir(FData).isEmpty());
}

TEST_F(CoreImageManagerMain, SavedAndOpenedFilesBecomeTheCurrentFile) {
  TRecordingForm& form = Show({WriteBoxFile(u"B-1.cpd"_s)});
  const QString copy = FData + u"/copy.cpd"_s;
  TZrMessageRecorder messages;
  // One hook serves both dialogs: Save as writes the copy, and Open later reads the same file
  // back.
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& fileName) {
    fileName = copy;
    return true;
  });
  form.mfSaveAsClick();
  EXPECT_TRUE(QFileInfo::exists(copy));
  EXPECT_EQ(form.windowTitle(), u"ZVコア写真整理 - ["_s + copy + u']');

  form.mfNewClick();  // New keeps the current file
  // The box is gone from memory here, so the one counted after opening can only come from the
  // saved copy.
  EXPECT_TRUE(form.CoreImageList.Boxes.empty());
  EXPECT_EQ(form.windowTitle(), u"ZVコア写真整理 - ["_s + copy + u']');
  form.mfOpenClick();
  SetFileDialogHook(previous);
  EXPECT_EQ(form.CoreImageList.Boxes.size(), 1u);
  EXPECT_EQ(form.JobPage->currentWidget(), form.OrganizeTab);
  // The working box shown during loading must be closed again once the file is open.
  EXPECT_EQ(ShownWorkingBox(), nullptr);
  EXPECT_EQ(messages.Count(), 0);

  EXPECT_FALSE(form.SaveDataFile(FData + u"/missing/folder/x.cpd"_s));
  EXPECT_EQ(messages.Texts(), QStringList{u"ファイルの保存に失敗しました\n一時ファイルを作成できません: "_s +
                                          ZrSystemErrorText(ENOENT) + u": "_s + FData + u"/missing/folder/x.cpd"_s});
  // The failed path does not become the current file, so the next plain save still goes to the
  // copy.
  EXPECT_EQ(form.SettingData.CurrentFileName, copy);
}

// A save the system refuses (a full disk with nothing or a few kilobytes left, a read-only
// folder) says why on the second line, the system's reason with the file; the earlier file stays
// as it was. The photograph is of noise, so the file is far larger than what is left.
TEST_F(CoreImageManagerMain, ASaveTheSystemRefusesGivesItsReasonAndThePath) {
  QImage noise(300, 200, QImage::Format_RGB888);
  quint32 seed = 12345;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      // Unsigned arithmetic wraps without harm, and the fixed seed gives the same picture in every
      // run. Noise hardly compresses, which keeps the file far above the 8192 bytes left in one of
      // the cases.
      seed = seed * 1103515245u + 12345u;
      noise.setPixel(x, y, seed >> 8);
    }
  QByteArray photo;
  QBuffer buffer(&photo);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(noise.save(&buffer, "JPEG", 90));
  const QString earlier = WriteBoxFile(u"B-1.cpd"_s, photo);
  const QByteArray bytes = ZrReadFileBytes(earlier);
  TRecordingForm& form = Show({earlier});
  ASSERT_EQ(form.CoreImageList.Boxes.size(), 1u);
  const struct {
    TZrRefusingPlace Place;
    qint64 Free;  // bytes given back from the filler
  } places[] = {{kZrRefusingPlaces[0], 0}, {kZrRefusingPlaces[0], 8192}, {kZrRefusingPlaces[1], 0}};
  for (const auto& entry : places) {
    const TZrRefusingPlace& place = entry.Place;
    SCOPED_TRACE(std::string(place.Name) + " " + std::to_string(entry.Free));
    const QString folder = FData + u"/mounted"_s;
    const QString path = folder + u"/B-1.cpd"_s;
    // The earlier file is copied in while the place is being prepared, so there is something at
    // the path that a failed save could spoil.
    TZrTestMount mount(folder, place.Kind, [&](const QString&) { QFile::copy(earlier, path); });
    // Skipping leaves the whole test, including the places not tried yet.
    if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    if (entry.Free > 0) {
      QFile filler(folder + u"/.filler"_s);
      // Shortening the filler gives back exactly the wanted number of bytes.
      ASSERT_TRUE(filler.resize(filler.size() - entry.Free));
    }
    // A new recorder for each place, so exactly one message is expected each time.
    TZrMessageRecorder messages;
    EXPECT_FALSE(form.SaveDataFile(path));
    ASSERT_EQ(messages.Texts().size(), 1);
    const QStringList lines = messages.Texts()[0].split(u'\n');
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.value(0), u"ファイルの保存に失敗しました"_s);
    EXPECT_TRUE(lines.value(1).contains(ZrSystemErrorText(place.Error))) << messages.Texts()[0].toStdString();
    EXPECT_TRUE(lines.value(1).endsWith(u": "_s + path)) << messages.Texts()[0].toStdString();
    EXPECT_EQ(ZrReadFileBytes(path), bytes);
    const QStringList left =
        place.Kind == TZrTestMount::Full ? QStringList{u".filler"_s, u"B-1.cpd"_s} : QStringList{u"B-1.cpd"_s};
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), left);
    EXPECT_EQ(form.SettingData.CurrentFileName, earlier);
  }
}

TEST_F(CoreImageManagerMain, AdoptedPhotosAreWrittenUnderTheirDepths) {
  TRecordingForm& form = Show({WriteBoxFile(u"B-1.cpd"_s)});
  form.CoreImageList.Boxes.push_back(form.CoreImageList.Boxes.front());
  // Depths with and without decimals, to show how the file name writes them.
  form.CoreImageList.Boxes.back().UpperDepth = TDepth(12.35);
  form.CoreImageList.Boxes.back().Depth = TDepth(13.0);
  form.CoreImageList.Boxes.push_back(form.CoreImageList.Boxes.front());
  // The copies hold their own photographs, so this change does not touch the first box.
  form.CoreImageList.Boxes.back().Images.front().Attribute = ciaOther;  // none adopted: no file
  form.CoreImageList.Boxes.back().UpperDepth = TDepth(20.0);
  const QString out = FData + u"/out"_s;
  QDir().mkpath(out);
  const TZrFolderBrowserHook folders = SetFolderBrowserHook([&](const QString&, QString& folder) {
    folder = out;
    return true;
  });
  const TZrInputBoxHook inputs = SetInputBoxHook([](const QString&, const QString&, QString& value) {
    value = u"B-1"_s;
    return true;
  });
  form.mfeSaveAdoptPhotosClick();
  SetFolderBrowserHook(folders);
  SetInputBoxHook(inputs);
  // The name is the typed text and both depths, with three digits before the point and decimals
  // only where there are some: 12.35 becomes 012.35 and 13.0 becomes 013. The box from 20 m has no
  // file.
  EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{u"B-1_000-005.jpg"_s, u"B-1_012.35-013.jpg"_s}));
}

// A fit shown again is kept; another photograph of the same size, or a brightness, is drawn anew.
TEST(CoreImageManagerCommon, RepeatedFitKeepsOnlyTheSamePicture) {
  QWidget control;
  control.resize(210, 160);
  TZrImageControl image(&control);
  const auto photoOf = [](const QColor& colour) {
    TBitmap picture(800, 600, QImage::Format_RGB888);
    picture.fill(colour);
    return TVarenGdiBitmap(std::make_unique<TBitmap>(picture));
  };
  // Both are 800 x 600 and fit as 200 x 150, so size alone cannot tell them apart.
  TVarenGdiBitmap green = photoOf(Qt::green), blue = photoOf(Qt::blue);
  double scale = 0;
  const auto centre = [&image] { return image.Picture().pixelColor(image.Picture().width() / 2, image.Picture().height() / 2); };
  ASSERT_TRUE(TCoreImageManagerMainForm::ShowImageFit(&image, green, &control, scale));
  // Qt gives new image contents a new key, so an equal key proves that the picture was not made
  // again, which equal pixels would not.
  const qint64 first = image.Picture().cacheKey();
  ASSERT_TRUE(TCoreImageManagerMainForm::ShowImageFit(&image, green, &control, scale));
  EXPECT_EQ(image.Picture().cacheKey(), first) << "the same fit is not scaled again";
  ASSERT_TRUE(TCoreImageManagerMainForm::ShowImageFit(&image, blue, &control, scale));
  EXPECT_EQ(centre(), QColor(Qt::blue));
  TGdiplusSession& session = TGdiplusSession::Instance();
  // The photograph and its size stay the same and only the colour setting changes, so a fit kept
  // without regard to it would still show a blue of 255.
  session.SetImageAttributes(session.CreateColorAdjustAttributes(-50, 0));
  ASSERT_TRUE(TCoreImageManagerMainForm::ShowImageFit(&image, blue, &control, scale));
  EXPECT_LT(centre().blue(), 255) << "the brightness applies";
  // The session is shared by the whole program; left in place, the brightness would change the
  // pictures of later tests.
  session.SetImageAttributes(nullptr);
}

// A camera-sized photograph is shown fitted (view and thumbnail) as the whole picture scaled
// straight to that size looks: same size, colours within a few levels, fine stripes greyed;
// held as pixels or loaded from JPEG bytes and not decoded whole for it.
TEST(CoreImageManagerCommon, LargePhotographFitsLookLikeTheDirectScaling) {
  TBitmap picture(2400, 1800, QImage::Format_RGB888);
  {
    // The painter lives in a block of its own, so it has finished before the picture is copied or
    // saved.
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 2400, 1800);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(220, 180, 120));
    painter.fillRect(picture.rect(), gradient);
    for (int i = 0; i < 12; ++i)
      painter.fillRect(QRect(i * 190, (i * 131) % 1500, 160, 160), QColor::fromHsv(i * 30, 220, 230));
    // Black columns one pixel wide at every second x, over the lower right corner; taking single
    // pixels instead of averaging would show them as black or not at all.
    for (int x = 0; x < 600; x += 2) painter.fillRect(QRect(1800 + x, 1200, 1, 600), Qt::black);
  }
  // Takes the largest difference of the three channels at each pixel, returns the worst of these
  // and gives their average through mean. Both images must have the same size, as the loops follow
  // the first.
  const auto worst = [](const QImage& a, const QImage& b, double& mean) {
    int most = 0;
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
        const int d =
            std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        most = std::max(most, d);
        total += d;
      }
    mean = total / (a.width() * a.height());
    return most;
  };
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPEG", 95));
  }
  for (const bool fromJpeg : {false, true}) {
    SCOPED_TRACE(fromJpeg ? "from JPEG bytes" : "from pixels");
    TVarenGdiBitmap photo(std::make_unique<TBitmap>(picture));
    QImage whole = picture;
    if (fromJpeg) {
      photo = TVarenGdiBitmap();
      ASSERT_TRUE(LoadGdiBitmapFromBytes(photo, jpeg));
      // Loaded, but the whole picture is not decoded yet; the last check of the loop depends on
      // this start.
      ASSERT_TRUE(photo.GpDecodingWaits());
      // The comparison picture is decoded from the same bytes, so what JPEG itself changed does
      // not count as a difference of the scaling.
      whole = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888);
    }
    for (const QSize view : {QSize(210, 160), QSize(1000, 760)}) {
      QWidget control;
      control.resize(view);
      TZrImageControl image(&control);
      double scale = 0, mean = 0;
      ASSERT_TRUE(TCoreImageManagerMainForm::ShowImageFit(&image, photo, &control, scale));
      const QSize fit = image.Picture().size();
      // Less the margins, 200 / 2400 gives 200 x 150. In the larger view the width decides, 990 /
      // 2400 = 0.4125, and the height 742.5 is cut to 742.
      ASSERT_EQ(fit, view == QSize(210, 160) ? QSize(200, 150) : QSize(990, 742));
      EXPECT_LE(worst(image.Picture(), ZrResizeBicubic(whole, fit.width(), fit.height()), mean), 48)
          << "edges of the squares only";
      EXPECT_LT(mean, 2.0);
    }
    QImage drawn(100, 75, QImage::Format_RGB888);
    // White first, so that any part the fit left undrawn would stand out in the comparison; 100 x
    // 75 has the photograph's own proportions and is filled completely.
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      ASSERT_TRUE(TCoreImageManagerMainForm::DrawImageFit(&painter, photo, 0, 0, 100, 75));
    }
    double mean = 0;
    EXPECT_LE(worst(drawn, ZrResizeBicubic(whole, 100, 75), mean), 48);
    EXPECT_LT(mean, 2.0);
    // One pixel here covers 24 x 24 of the photograph, so (87, 62) lies at about (2088, 1488),
    // among the stripes and on the last square, whose red is 230. Half black gives about 115,
    // inside 98 to 158; a single column would give about 0 or 230, both outside.
    const QColor stripes = drawn.pixelColor(87, 62);
    EXPECT_NEAR(stripes.red(), 128, 30) << "one-pixel stripes average out instead of aliasing";
    // Two views and one thumbnail later the JPEG is still not decoded whole; a photograph held as
    // pixels never had anything waiting.
    EXPECT_EQ(photo.GpDecodingWaits(), fromJpeg) << "fits need no whole decoding";
  }
}
