// Coreshelf's File menu for the screenshot script, and the files the viewer then opens: twelve
// camera-sized core-box photographs imported through the File menu, three boxes of 5 m made in
// bulk, four photographs in each, one adopted and cut per box, saved as B-3.cpd, B-2.cpd and
// B-1.cpd (the recent files), B-1.bdf linked to B-1.cpd. The File menu is opened with its
// recent-file submenu and the screen grabbed; then the viewer's last layout is written with the
// core-photo column shown at the width its photographs want, so that `./run stratview B-1.bdf`
// shows them. Run under Xvfb in the script's temporary home.
//   coreshelf_file_shots <output folder> <work folder> <program folder> <sample log>
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "CoreBoxInfoDlg.h"
#include "Coreimagemanagerbuilds.h"
#include "Coreimagemanagermain.h"
#include "Logviewercoreimagemanager.h"
#include "Logviewersetting.h"
#include "Logviewersettingdata.h"
#include "Multicoreboxdlg.h"
#include "Rocksoilnameanalysis.h"
#include "ZrAdvStringGrid.h"
#include "ZrDrawGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"

#include "Coreboxpicture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void Settle(int rounds = 10) {
  for (int i = 0; i < rounds; ++i) {
    QApplication::processEvents();
    QThread::msleep(30);
  }
}

void Answer(const QString& file) {
  SetFileDialogHook([file](const TZrFileDialogRequest&, QString& fileName) {
    fileName = file;
    return true;
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fputs("usage: coreshelf_file_shots <output folder> <work folder> <program folder> <sample log>\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString work = QString::fromLocal8Bit(argv[2]);
  ZrSetProgramFolder(QString::fromLocal8Bit(argv[3]));
  TBoringLogSetting::StaticObject();
  SetRockSoilNameSplitter(&coreshelf::SplitRockSoilName);
  SetPlatformMessageHook([](const TZrPlatformMessage&) { return ZrMsgYes; });
  QDir().mkpath(work + u"/camera"_s);
  QStringList camera;
  for (int box = 0; box < 3; ++box) {
    QByteArray jpeg;
    {
      QImage picture = CoreBoxPicture(box).scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const QString first = work + u"/camera/IMG_%1.JPG"_s.arg(1001 + box * 4);
      if (!picture.save(first, "JPEG", 85)) return 1;
      QFile file(first);
      if (!file.open(QIODevice::ReadOnly)) return 1;
      jpeg = file.readAll();
    }
    for (int k = 0; k < 4; ++k) {
      camera << work + u"/camera/IMG_%1.JPG"_s.arg(1001 + box * 4 + k);
      QFile file(camera.back());
      if (k > 0 && !(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size())) return 1;
    }
  }

  TCoreImageManagerMainForm form;
  form.resize(1100, 720);
  form.move(0, 0);
  form.show();
  Settle();
  Answer(camera.join(u'\n'));
  form.mfImportPictureClick();
  TMultiCoreBoxDialog::ModalHook = [](TMultiCoreBoxDialog& dialog) {
    dialog.DepthRangeFromEdit->setText(u"0.00"_s);
    dialog.DepthRangeToEdit->setText(u"15.00"_s);
    dialog.NumCoresUpDown->setValue(5);
    dialog.ApplyButton->click();
  };
  form.SortingAddMultiCoreBoxButton->click();
  for (int box = 0; box < 3; ++box)
    for (int k = 0; k < 4; ++k) form.PutCurrentPhotoInBox(box);
  form.JobPage->setCurrentWidget(form.OrganizeTab);
  Settle(3);
  for (int box = 0; box < 3; ++box) {
    form.OrganizeCoreList->SetRow(box);
    QApplication::processEvents();
    form.OrganizeImageList->ChooseCell(0, 0);
    QApplication::processEvents();
    form.OrganizeSelButton->click();
    if (form.OrganizeImage) {  // the frame on the tray's five rows
      const std::int32_t tray[4] = {367, 467, 3633, 2717};
      std::copy(tray, tray + 4, form.OrganizeImage->BoxRange);
      form.PlaceFrameShape();
    }
    form.CutoffButton->click();
  }
  for (const char* name : {"B-3.cpd", "B-2.cpd", "B-1.cpd"}) {
    Answer(work + u'/' + QString::fromLatin1(name));
    form.mfSaveAsClick();
  }
  const QString cpd = work + u"/B-1.cpd"_s;
  const QString bdf = work + u"/B-1.bdf"_s;
  {
    TBoringLogData log;
    if (!ReadBedFile(QString::fromLocal8Bit(argv[4]), log, false)) return 1;
    log.Info.BoringName = u"B-1"_s;
    if (!WriteBedFile(bdf, log, log.Version, nullptr)) return 1;
  }
  Answer(bdf);
  form.mfRefBorLogClick();
  SetFileDialogHook(nullptr);

  // The File menu under its title, the recent-file submenu opened beside it.
  QMenuBar* bar = form.menuBar();
  form.mFile->popup(bar->mapToGlobal(bar->actionGeometry(form.mFile->menuAction()).bottomLeft()));
  Settle();
  form.mFile->setActiveAction(form.mfHists->menuAction());
  QTest::keyClick(form.mFile, Qt::Key_Right);
  Settle(20);
  bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(out + u"/coreshelf-filemenu-xvfb.png"_s);
  form.mfHists->close();
  form.mFile->close();
  Settle();

  // The viewer's last layout: its own, with the core-photo column at the photographs' width.
  QWidget placement;
  TLogViewerSetting& viewer = TLogViewerSetting::StaticObject();
  TLogViewerSettingData layout;
  int zoom = 100;
  viewer.Load(&placement, zoom, layout);
  TLogViewerCoreImageManager link;
  link.AddFile(cpd);
  const int width = link.Open(0) ? link.GetColumnWidth(layout.scale) : -1;
  link.Close();
  if (TColumnSetting* column = layout.FindColumn(ctCoreImages); column && width > 0) {
    column->show = true;
    column->width = width;
    layout.LayoutColumns();
    zoom = 50;  // the whole width of the page in view
    ok = viewer.Save(&placement, zoom, layout) && ok;
  } else {
    ok = false;
  }
  std::printf("%s %s column width %d\n", qPrintable(cpd), qPrintable(bdf), width);
  return ok ? 0 : 1;
}
