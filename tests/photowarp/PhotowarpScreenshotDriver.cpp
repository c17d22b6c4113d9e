// Drives Photowarp's main window on a real display for scripts/photowarp-screenshots.sh: makes a
// photograph of a core box with its blackboard lid taken at an angle, opens it, drags the box
// and lid corners onto it and takes a picture of the screen (ImageMagick's import) on each tab.
// Usage: photowarp_screenshot_driver <output folder>

#include "Imagetransmainfrm.h"
#include "Warningdlg.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QPolygonF kBox{QPointF(330, 560), QPointF(1480, 520), QPointF(1560, 1120), QPointF(230, 1170)};
const QPolygonF kLid{QPointF(420, 120), QPointF(1400, 150), QPointF(1480, 520), QPointF(330, 560)};

void DrawInto(QImage& photograph, const QImage& flat, const QPolygonF& quad) {
  const QPolygonF from{QPointF(0, 0), QPointF(flat.width(), 0), QPointF(flat.width(), flat.height()),
                       QPointF(0, flat.height())};
  QTransform transform;
  QTransform::quadToQuad(from, quad, transform);
  QPainter painter(&photograph);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setTransform(transform);
  painter.drawImage(QPoint(0, 0), flat);
}

QImage CoreBoxPhotograph() {
  QImage photograph(1800, 1300, QImage::Format_RGB888);
  photograph.fill(QColor(120, 130, 110));
  QImage box(1000, 500, QImage::Format_RGB888);
  box.fill(QColor(150, 100, 60));
  {
    QPainter painter(&box);
    for (int row = 0; row < 5; ++row) {
      const int top = 15 + row * 97;
      painter.fillRect(QRect(15, top, 970, 80), QColor(90, 80, 70));
      for (int piece = 0; piece < 6; ++piece)
        painter.fillRect(QRect(25 + piece * 160, top + 10, 140, 60),
                         QColor(170 - row * 12, 160 - piece * 8, 140 - row * 10));
    }
  }
  QImage lid(1000, 400, QImage::Format_RGB888);
  lid.fill(QColor(30, 70, 50));
  {
    QPainter painter(&lid);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("IPAexGothic"));
    font.setPixelSize(60);
    painter.setFont(font);
    painter.drawText(QRect(40, 40, 920, 320), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("No.1  0.00〜5.00m\nBor.No. B-1\n2026.12.19"));
  }
  DrawInto(photograph, box, kBox);
  DrawInto(photograph, lid, kLid);
  return photograph;
}

// The window is grabbed from the X server once it is exposed and every pending paint is done.
void Screenshot(QWidget& window, const QString& file) {
  if (!QTest::qWaitForWindowExposed(&window, 10000)) std::printf("%s: window not exposed\n", qPrintable(file));
  window.repaint();
  QApplication::sync();
  const int code = QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
  std::printf("%s: %s\n", qPrintable(file), code == 0 ? "written" : "import failed");
}

// Drags a corner with the handlers the overlay's mouse events reach.
void Drag(TImageTransMainForm& form, QPoint from, QPoint to) {
  form.PrevImageMouseMove(Qt::NoModifier, from, from);
  form.PrevImageMouseDown(Qt::LeftButton, Qt::NoModifier, from, from);
  form.PrevImageMouseMove(Qt::NoModifier, to, to);
  form.PrevImageMouseUp(Qt::LeftButton, Qt::NoModifier, to, to);
}

QPoint OnScreen(TImageTransMainForm& form, QPointF point) {
  int x = 0, y = 0;
  form.View.PictureToDisplay(int(point.x()), int(point.y()), x, y);
  return QPoint(x, y);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: photowarp_screenshot_driver <output folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QTemporaryDir folder;
  const QString photograph = folder.filePath(QStringLiteral("P0001.JPG"));
  if (!CoreBoxPhotograph().save(photograph, "JPEG", 92)) return 1;

  SetWarningDialogHook([](TWarningDialog&) { return int(QDialog::Accepted); });
  SetImageFileDialogHook([&photograph](QFileDialog&) { return QStringList{photograph}; });
  TZrMessageRecorder messages(ZrMsgOk);
  TImageTransMainForm form;
  // The driver lives in build/tests, the projection library beside the programs in build/bin.
  form.TransData.LibraryFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
  form.show();
  if (!QTest::qWaitForWindowExposed(&form, 10000)) return 1;
  form.mfOpenClick();
  form.BuildFlapCheck->click();
  for (int i = 0; i < 4; ++i) Drag(form, form.BoxPoints[i], OnScreen(form, kBox[i]));
  for (int i = 0; i < 2; ++i) Drag(form, form.LidPoints[i], OnScreen(form, kLid[i]));
  Screenshot(form, out.filePath(QStringLiteral("photowarp-original.png")));
  form.ViewModeTabs->setCurrentIndex(1);
  Screenshot(form, out.filePath(QStringLiteral("photowarp-corrected.png")));
  for (const QString& text : messages.Texts()) std::printf("message: %s\n", qPrintable(text));
  return messages.Count() == 0 ? 0 : 1;
}
