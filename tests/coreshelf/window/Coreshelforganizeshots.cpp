// Pictures of Coreshelf's organise and photo information pages for the screenshot script: three
// boxes of generated core-box photographs, the first box's photographs adopted, kept for other
// use, not adopted and special, the red frame over the tray with its five 1 m rows, shown
// fitted and at 100 %; then the information page with edited rows. Each window is grabbed as
// the platform draws it (run it under Xvfb).
//   coreshelf_organize_shots <output folder>
#include "Coreimagemanagermain.h"
#include "ZrAdvStringGrid.h"
#include "ZrDateTime.h"
#include "ZrDrawGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include "Coreboxpicture.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>
#include <QTime>
#include <QToolButton>

#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

TCoreImageData Photo(int index, std::int32_t state, int number) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  CoreBoxPicture(index).save(&buffer, "JPEG", 90);
  TCoreImageData photo;
  photo.LoadFromStream(std::make_shared<QByteArray>(bytes));
  photo.FileName = u"IMG_%1.JPG"_s.arg(1000 + number);
  photo.Attribute = state;
  photo.ShotDateTime = ZrDateTimeValue(QDate(2024, 5, 20), QTime(9 + number % 3, 10 * (number % 6)));
  // The tray: wooden border 30 at the sides, 20 above and below, partitions 20.
  const std::int32_t range[4] = {80, 120, 1120, 820};
  std::copy(range, range + 4, photo.BoxRange);
  const std::int32_t widths[4] = {30, 20, 30, 20};
  std::copy(widths, widths + 4, photo.FrameWidths);
  photo.PartitionWidth = 20;
  return photo;
}

TCoreImageDepthData Box(int index, std::vector<TCoreImageData> photos) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(QString::number(index * 5) + u".00"_s);
  box.Depth = TDepth(QString::number(index * 5 + 5) + u".00"_s);
  box.StartDepth = box.UpperDepth;
  box.MeterCount = 5;
  box.Images = std::move(photos);
  return box;
}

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
    std::fputs("usage: coreshelf_organize_shots <output folder>\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  SetPlatformMessageHook([](const TZrPlatformMessage&) { return ZrMsgYes; });

  TCoreImageManagerMainForm form;
  form.resize(1100, 760);
  form.show();
  QApplication::processEvents();
  std::vector<TCoreImageData> first = {Photo(0, ciaAdopted, 1), Photo(0, ciaOther, 2), Photo(0, ciaNone, 3),
                                       Photo(0, ciaSpecial, 4)};
  first[0].BoxRangeSet = true;
  first[2].BoxRange[2] = first[2].BoxRange[0];  // no frame yet
  first[0].ShotPlace = u"資材置場"_s;
  first[0].Weather = u"晴れ"_s;
  form.CoreImageList.Boxes = {Box(0, std::move(first)), Box(1, {Photo(1, ciaAdopted, 5), Photo(1, ciaNone, 6)}),
                              Box(2, {Photo(2, ciaNone, 7)}), Box(3, {})};
  form.JobPage->setCurrentWidget(form.OrganizeTab);
  form.OrganizeCut1MeterCheck->click();
  bool ok = Save(&form, out + u"/coreshelf-organize-fit-xvfb.png"_s);
  form.OrganizeImagePixelSizeButton->click();
  form.OrganizeViewBox->horizontalScrollBar()->setValue(0);
  form.OrganizeViewBox->verticalScrollBar()->setValue(60);
  form.OrganizeViewBoxResize();
  ok = Save(&form, out + u"/coreshelf-organize-100-xvfb.png"_s) && ok;

  form.JobPage->setCurrentWidget(form.InfoTab);
  TAdvStringGrid* sheet = form.InfoSheet;
  form.InfoSheetSelectCell(sheet, 5, 2);
  sheet->SetCells(4, 2, u"第二資材置場"_s);
  sheet->SetCells(5, 2, u"曇り"_s);
  sheet->SetCells(6, 2, u"割れ目多い"_s);
  sheet->SetCells(6, 3, u"コア長要確認"_s);
  ok = Save(&form, out + u"/coreshelf-info-xvfb.png"_s) && ok;

  // The connected photo page: two pages of 10 m, depth labels, the first page shown.
  SetInputBoxHook([](const QString&, const QString&, QString& value) {
    value = u"10"_s;
    return true;
  });
  for (TCoreImageDepthData& box : form.CoreImageList.Boxes)
    for (TCoreImageData& photo : box.Images) photo.BoxRangeSet = true;
  form.CoreImageList.Boxes[0].Images[1].Brightness = 30;
  form.CoreImageList.Boxes[2].HeadingHeight = 90;
  form.CoreImageList.ShowDepthTab = true;
  form.JobPage->setCurrentWidget(form.ConnectTab);
  ok = Save(&form, out + u"/coreshelf-connect-xvfb.png"_s) && ok;

  // The progress of printing pages 1 to 2, grabbed at its second page.
  const QString pdf = QDir::temp().filePath(u"coreshelf-shots-%1.pdf"_s.arg(QApplication::applicationPid()));
  SetFileDialogHook([&pdf](const TZrFileDialogRequest&, QString& name) {
    name = pdf;
    return true;
  });
  TCoreImageManagerMainForm::ConnectPrintDialogHook = [](int& from, int& to, int) {
    from = 1;
    to = 2;
    return true;
  };
  TCoreImageManagerMainForm::ConnectPrintTaskHook = [&](QProgressDialog& dialog) {
    form.ConnectPrintTaskDialogTimer();
    form.ConnectPrintTaskDialogTimer();
    dialog.resize(420, 130);
    ok = Save(&dialog, out + u"/coreshelf-connect-progress-xvfb.png"_s) && ok;
    for (int i = 0; i < 4; ++i) form.ConnectPrintTaskDialogTimer();
  };
  form.mfPrintConnectImageClick();
  QFile::remove(pdf);
  return ok ? 0 : 1;
}
