// The main window and the core-photo link: the file found for each tab, the core-photo file
// command and the width the column dialog is given.
#include "ViewerMainTestSupport.h"

#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "CorePhotoBoxes.h"
#include "Viewersettingwin.h"
#include "ZrFileDialogs.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPainter>

#include "Columncatalogue.h"
#include "ZrMetafile.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The 5-metre and 4-metre boxes whose photographs want 60 mm at 1:100.
const QList<TCorePhotoBoxSpec> kMixedBoxes = {
    {u"0"_s, u"5"_s, 5, 1200, 1000}, {u"5"_s, u"9"_s, 4, 800, 600}, {u"9"_s, u"14"_s, 5, 1200, 1000}};

// The width text of the column dialog's core-photo panel.
QString WidthText(int width) {
  return width == -1 ? u"写真無し"_s : QString::number(width / 100.0, 'f', 2) + u"mm"_s;
}

class TDialogAnswer {
 public:
  explicit TDialogAnswer(const QString& chosen, bool ok = true) {
    FPrevious = SetFileDialogHook([this, chosen, ok](const TZrFileDialogRequest& request, QString& name) {
      Requests << request;
      if (ok) name = chosen;
      return ok;
    });
  }
  ~TDialogAnswer() { SetFileDialogHook(FPrevious); }
  QList<TZrFileDialogRequest> Requests;

 private:
  TZrFileDialogHook FPrevious;
};

class ViewerCoreImages : public ViewerMain {
 protected:
  // The long sample as a container in the folder, naming the core-photo file beside it.
  QString WriteBoring(const QString& folder, const QString& coreFile) {
    TBoringLogData doc;
    EXPECT_TRUE(ReadBedFile(SamplePath(kLongSample), doc, false));
    doc.CoreDataFile = coreFile;
    const QString path = QDir(folder).filePath(u"B-1.bdf"_s);
    EXPECT_TRUE(WriteBedFile(path, doc, doc.Version, nullptr));
    return path;
  }
  // The width the items-and-widths command gives its dialog for the current tab.
  int DialogWidth() {
    TLogViewerCoreImageManager& link = Form->CoreImages;
    const bool opened = !link.IsOpen() && link.Open(Form->GetCurrentBoringIndex());
    const int width = link.GetColumnWidth(Form->CurrentLayout->scale);
    if (opened) link.Close();
    return width;
  }
};

TEST_F(ViewerCoreImages, BoringMovedWithItsCoreFileStillFindsIt) {
  const QString before = Temp(u"before"_s);
  const QString after = Temp(u"after"_s);
  ASSERT_TRUE(QDir().mkpath(before));
  ASSERT_TRUE(WriteCorePhotoBoxes(QDir(before).filePath(u"core.cpd"_s), kMixedBoxes));
  WriteBoring(before, QDir(before).filePath(u"core.cpd"_s));
  ASSERT_TRUE(QDir().rename(before, after));

  Start({QDir(after).filePath(u"B-1.bdf"_s)});
  EXPECT_EQ(Messages->Count(), 0) << Messages->Texts().join(u"\n"_s).toStdString();
  ASSERT_EQ(Form->CoreImages.Count(), 1);
  EXPECT_EQ(QFileInfo(Form->CoreImages.GetFilePath(0)).canonicalFilePath(),
            QFileInfo(QDir(after).filePath(u"core.cpd"_s)).canonicalFilePath());
  EXPECT_FALSE(Form->CoreImages.IsOpen());  // drawing the page opened and closed it
  EXPECT_EQ(DialogWidth(), 6000);
  EXPECT_EQ(WidthText(DialogWidth()), u"60.00mm"_s);
  EXPECT_FALSE(Form->CoreImages.IsOpen());

  // The reload finds it again.
  Form->CoreImages.SetFilePath(0, QString());
  Form->ReloadButtonClick();
  EXPECT_FALSE(Form->CoreImages.GetFilePath(0).isEmpty());
}

TEST_F(ViewerCoreImages, LogWithoutPhotosHasNoPhotoWidth) {
  Start({SamplePath(kLongSample)});
  ASSERT_EQ(Form->CoreImages.Count(), 1);
  EXPECT_TRUE(Form->CoreImages.GetFilePath(0).isEmpty());
  EXPECT_EQ(DialogWidth(), -1);
  EXPECT_EQ(WidthText(DialogWidth()), u"写真無し"_s);
}

TEST_F(ViewerCoreImages, CoreFileCommandStoresTheChosenPathInTheDocumentAndTheTabsEntry) {
  const QString first = Temp(u"first.cpd"_s);
  const QString chosen = Temp(u"chosen.cpd"_s);
  ASSERT_TRUE(WriteCorePhotoBoxes(first, kMixedBoxes));
  ASSERT_TRUE(WriteCorePhotoBoxes(chosen, {{u"0"_s, u"5"_s, 5, 600, 1000}}));
  Start({SamplePath(kLongSample)});
  ASSERT_EQ(Form->CoreImages.Count(), 1);
  Form->CoreImages.SetFilePath(0, first);
  {
    TDialogAnswer answer(chosen);
    Form->MenuItem(u"msRelCoreImage"_s)->trigger();
    ASSERT_EQ(answer.Requests.size(), 1);
    EXPECT_EQ(answer.Requests[0].Title, u"関連付けするコア写真管理ファイルの選択"_s);
    EXPECT_EQ(answer.Requests[0].Filter, u"コア写真管理ファイル(*.cpd)|*.cpd|すべてのファイル(*.*)|*.*"_s);
    EXPECT_EQ(answer.Requests[0].FileName, first);  // preset with the entry's file
  }
  EXPECT_EQ(Form->Borings[0]->CoreDataFile, chosen);
  EXPECT_EQ(Form->CoreImages.GetFilePath(0), chosen);
  EXPECT_EQ(DialogWidth(), 3000);

  // Cancel changes nothing; neither does the command while the settings window is open.
  {
    TDialogAnswer answer(first, false);
    Form->msRelCoreImageClick();
  }
  EXPECT_EQ(Form->CoreImages.GetFilePath(0), chosen);
  Form->msSettingClick();
  ASSERT_TRUE(IsSettingWindowOpen());
  {
    TDialogAnswer answer(first);
    Form->msRelCoreImageClick();
    EXPECT_TRUE(answer.Requests.isEmpty());
  }
  EXPECT_EQ(Messages->Texts(), QStringList{u"設定画面を表示中は設定できません"_s});
  EXPECT_EQ(Form->Borings[0]->CoreDataFile, chosen);
  SettingWindow()->close();
  EXPECT_FALSE(IsSettingWindowOpen());
}

TEST_F(ViewerCoreImages, CoreFileCommandDoesNothingWithoutADocument) {
  Start({});
  TDialogAnswer answer(Temp(u"x.cpd"_s));
  Form->msRelCoreImageClick();
  EXPECT_TRUE(answer.Requests.isEmpty());
  EXPECT_EQ(Form->CoreImages.Count(), 0);
}

// The main window with the core photograph column shown over a 50 m core-photo file of ten
// boxes in two colours each. With ZR_SCREENSHOT_DIR set it writes the window's picture there;
// with ZR_SCREENSHOT_HOLD_MS it stays on screen that long (scripts/screenshot.sh
// stratview-corephoto).
TEST_F(ViewerCoreImages, CorePhotoColumnIsShownOnTheScreen) {
  QList<TCorePhotoBoxSpec> boxes;
  for (int i = 0; i < 10; ++i) {
    TCorePhotoBoxSpec box(QString::number(i * 5), QString::number(i * 5 + 5), 5, 1200, 1000);
    box.left = QColor::fromHsv(i * 36, 220, 230);
    box.right = QColor::fromHsv(i * 36 + 18, 120, 160);
    boxes << box;
  }
  ASSERT_TRUE(WriteCorePhotoBoxes(Temp(u"core.cpd"_s), boxes));
  const QString boring = WriteBoring(FHome.Root(), Temp(u"core.cpd"_s));
  Start({boring});
  ASSERT_EQ(QFileInfo(Form->CoreImages.GetFilePath(0)).canonicalFilePath(),
            QFileInfo(Temp(u"core.cpd"_s)).canonicalFilePath());
  Form->Layout.FindColumn(ctCoreImages)->show = true;
  Form->Layout.FindColumn(ctCoreImages)->width = DialogWidth();
  Form->Layout.LayoutColumns();
  Form->show();
  Form->ViewControl.SetZoom(40);
  Form->UpdateView(&Form->Layout);
  QApplication::processEvents();
  EXPECT_FALSE(Form->CoreImages.IsOpen());

  // The page replayed at 1/20: the first box's red half lies in the column.
  TZrMetafile* metafile = Form->LogDrawer.GetMetafile();
  ASSERT_NE(metafile, nullptr);
  QImage page(QSize(Form->LogDrawer.PageWidth, Form->LogDrawer.PageHeight) / 20, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    metafile->Play(&painter, QRectF(page.rect()));
  }
  int red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++red;
    }
  EXPECT_GT(red, 100);

  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(Form->grab().save(QDir(folder).filePath(u"stratview-corephoto.png"_s)));
    page.save(QDir(folder).filePath(u"stratview-corephoto-page.png"_s));
  }
  ZrHoldForScreenshot();
}

}  // namespace
