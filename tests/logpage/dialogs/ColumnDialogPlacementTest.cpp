// Where the column and width dialog opens, on the two offscreen screens side by side that
// CTest gives this program (tests/data/screens/two-screens.json: 1280 x 800, then 1600 x 1200).
#include "ColumnSettingDlg2.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string Text(const QRect& r) {
  return QString(u"%1,%2 %3x%4"_s).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A picture of the screen with the two windows where they stand, frames outlined.
void SaveScreenPicture(const QString& path, const QRect& screen, QWidget& main, QWidget& dialog) {
  QImage picture(screen.size(), QImage::Format_RGB32);
  picture.fill(QColor(70, 90, 110));
  QPainter painter(&picture);
  painter.translate(-screen.topLeft());
  for (QWidget* window : {&main, &dialog}) {
    painter.fillRect(window->frameGeometry(), Qt::black);
    painter.drawPixmap(window->geometry().topLeft(), window->grab());
  }
  painter.end();
  picture.save(path);
}

class ColumnDialogPlacement : public ::testing::Test {
 protected:
  void SetUp() override { ForgetColumnSettingDialogPlace(); }
  void TearDown() override {
    TColumnSettingDialog2::ModalHook = nullptr;
    ForgetColumnSettingDialogPlace();
  }
};

// Opened the first time beside a main window that stands at the right edge of its screen, the
// dialog as shown, frame and all, lies inside that screen: it ends at the screen's right edge,
// 20 pixels below the main window's top. Closed somewhere and opened again, it opens there.
TEST_F(ColumnDialogPlacement, FirstOpeningBesideAMainWindowAtTheRightEdgeStaysOnItsScreen) {
  QList<QSize> sizes;
  for (const QScreen* screen : QGuiApplication::screens()) sizes << screen->geometry().size();
  if (sizes.size() != 2 || !sizes.contains(QSize(1280, 800)) || !sizes.contains(QSize(1600, 1200)))
    GTEST_SKIP() << "needs the two screens of tests/data/screens/two-screens.json (QT_QPA_PLATFORM=offscreen:configfile=...)";
  TLogViewerSettingData layout;
  layout.SetLogType(ltRock2015, true);
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->geometry();
    SCOPED_TRACE(Text(area));
    ForgetColumnSettingDialogPlace();
    QWidget main;
    main.setWindowTitle(u"main"_s);
    main.resize(700, 500);
    main.show();
    main.move(area.right() + 1 - main.frameGeometry().width(), area.top() + 30);
    QApplication::processEvents();
    ASSERT_EQ(main.frameGeometry().right(), area.right());
    ASSERT_EQ(QGuiApplication::screenAt(main.frameGeometry().center()), screen);

    QRect shown;
    TColumnSettingDialog2::ModalHook = [&](TColumnSettingDialog2& d) {
      QApplication::processEvents();
      shown = d.frameGeometry();
      if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
        const QString size = u"%1x%2"_s.arg(area.width()).arg(area.height());
        d.grab().save(shots + u"/column-dialog-first-open-"_s + size + u".png"_s);
        SaveScreenPicture(shots + u"/column-dialog-on-screen-"_s + size + u".png"_s, area, main, d);
      }
      d.move(area.left() + 100, area.top() + 50);  // where it is closed
      d.CancelButton->click();
    };
    EXPECT_FALSE(ShowColumnSettingDialog(&main, layout, -1));
    EXPECT_TRUE(area.contains(shown)) << Text(shown);
    EXPECT_EQ(shown.right(), area.right()) << Text(shown);
    EXPECT_EQ(shown.top(), main.frameGeometry().top() + 20) << Text(shown);

    QPoint reopened;
    TColumnSettingDialog2::ModalHook = [&](TColumnSettingDialog2& d) {
      QApplication::processEvents();
      reopened = d.pos();
      d.CancelButton->click();
    };
    EXPECT_FALSE(ShowColumnSettingDialog(&main, layout, -1));
    EXPECT_EQ(reopened, area.topLeft() + QPoint(100, 50)) << "a stored place is used as stored";
  }
}

}  // namespace
