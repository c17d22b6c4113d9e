// Pictures of Coreshelf's sorting page and its three dialogs for the screenshot script: twelve
// generated core-box photographs imported, three boxes with photographs dragged into the first
// two, the second box's row opened with its small thumbnails; then the box settings, bulk and
// exclude dialogs. Each window is grabbed as the platform draws it (run it under Xvfb).
//   coreshelf_sorting_shots <output folder>
#include "CoreBoxInfoDlg.h"
#include "Coreimagemanagermain.h"
#include "Multicoreboxdlg.h"
#include "Rejectcoreimagedlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrDrawGrid.h"
#include "ZrMessage.h"

#include "Coreboxpicture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QThread>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

class TShotForm : public TCoreImageManagerMainForm {
 public:
  using TCoreImageManagerMainForm::ImportPhotoFiles;
  using TCoreImageManagerMainForm::RefreshPhotoGrid;
};

bool Save(QWidget* window, const QString& path) {
  window->show();
  window->raise();
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QThread::msleep(30);
  }
  return window->grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: coreshelf_sorting_shots <output folder>\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString photos = QDir::temp().filePath(u"coreshelf-shots-%1"_s.arg(QApplication::applicationPid()));
  QDir().mkpath(photos);
  QStringList paths;
  for (int i = 0; i < 12; ++i) {
    const QString path = photos + u"/IMG_%1.JPG"_s.arg(1001 + i);
    // Camera-sized, as the pool holds them: thumbnails come from the photograph's eighth.
    CoreBoxPicture(i).scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "JPEG", 90);
    paths << path;
  }
  SetPlatformMessageHook([](const TZrPlatformMessage&) { return ZrMsgYes; });

  TShotForm form;
  form.resize(1100, 720);
  form.show();
  QApplication::processEvents();
  form.ImportPhotoFiles(paths);
  form.RefreshPhotoGrid();
  for (int i = 0; i < 3; ++i) form.SortingAddCoreBoxButton->click();
  // The first photographs go into the first two boxes, as a drop on a row puts them.
  form.PutCurrentPhotoInBox(0);
  for (int i = 0; i < 3; ++i) form.PutCurrentPhotoInBox(1);
  form.SortingPremenstBox->ChooseCell(1, 0);
  form.SortingCoreImageBox->SetRow(1);
  bool ok = Save(&form, out + u"/coreshelf-sorting-xvfb.png"_s);

  TCoreBoxInfoDialog info(&form);
  const TCoreImageDepthData& box = form.CoreImageList.Boxes[1];
  info.SetValues(box.StartDepth, box.UpperDepth, box.Depth, box.MeterCount);
  ok = Save(&info, out + u"/coreshelf-boxinfo-xvfb.png"_s) && ok;
  info.hide();

  TMultiCoreBoxDialog bulk(&form);
  bulk.SetMultiCoreBoxValues(box.Depth, TDepth(u"30.00"_s), 5);
  ok = Save(&bulk, out + u"/coreshelf-bulkboxes-xvfb.png"_s) && ok;
  bulk.hide();

  TRejectCoreImageDialog reject(form.CoreImageList.Boxes[1], &form);
  reject.FillCoreImageList();
  reject.CoreImageList->SetCheckBoxState(1, 0, true);
  reject.resize(760, 320);
  ok = Save(&reject, out + u"/coreshelf-exclude-xvfb.png"_s) && ok;
  reject.hide();

  QDir(photos).removeRecursively();
  return ok ? 0 : 1;
}
