// The scroll-box picture view: zoom steps, conversions, fitting, centring and drag scrolling on
// a real scroll area, and a look at it showing a photograph.

#include "Varengdipvcl.h"
#include "Varenscrollboxctrl.h"
#include "ZrImageControl.h"

#include <QDir>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using varen::TScrollBoxImageControl;

// A zoom between two levels moves to the next level in the chosen direction, so 12 goes in to 25.
// One outside the range moves to the nearest end, so 300 goes out to 205 and 5 goes in to 10. With
// no level further on it stays, as 205, 10 and 0 do.
TEST(ScrollBoxImageControl, ZoomStepsStopAtTheEnds) {
  struct TCase {
    std::uint32_t From;
    bool In;
    std::uint32_t To;
  };
  const TCase cases[] = {{205, true, 205}, {10, false, 10}, {100, false, 85}, {12, true, 25},
                         {100, true, 115}, {300, false, 205}, {5, true, 10}, {0, false, 0}};
  for (const TCase& c : cases) {
    TScrollBoxImageControl control;
    control.SetZoom(c.From);
    c.In ? control.ZoomIn() : control.ZoomOut();
    EXPECT_EQ(control.Zoom(), c.To) << c.From << (c.In ? " in" : " out");
  }
  TScrollBoxImageControl control;
  control.SetZoomLevels({20, 40, 60});
  control.SetZoom(40);
  control.ZoomIn();
  EXPECT_EQ(control.Zoom(), 60u);
  // Going back to the built-in levels must also discard the three set above.
  control.ResetZoomLevels();
  EXPECT_EQ(control.ZoomLevels().size(), 14u);
}

TEST(ScrollBoxImageControl, ConvertsBetweenPictureUnitsAndScreenPixels) {
  TScrollBoxImageControl page;
  int w = 0, h = 0;
  page.DisplaySize(21000, 29700, w, h);
  EXPECT_EQ(w, 793);
  EXPECT_EQ(h, 1122);

  TScrollBoxImageControl photo;
  photo.SetScale(1.0);
  EXPECT_DOUBLE_EQ(photo.Scale(), 3.937007874015748);
  photo.SetZoom(2);
  // At zoom 2 a picture unit is 3.937 x 0.02 = 0.0787 pixels. The width comes to 314.96 and the
  // height to 236.2, and both are cut off, not rounded.
  photo.DisplaySize(4000, 3000, w, h);
  EXPECT_EQ(w, 314);
  EXPECT_EQ(h, 236);
  int x = 0, y = 0;
  // The way back multiplies by 12.7, so 7 pixels are 88.9 units, cut to 88.
  photo.DisplayToPicture(7, 7, x, y);
  EXPECT_EQ(x, 88);
  EXPECT_EQ(y, 88);
  // The scroll position is added to the point before converting: 7 + 100 = 107 across and 3 + 0
  // down.
  photo.PictureAt(7, 3, 100, 0, x, y);
  EXPECT_EQ(x, 1358);  // 12.7 * 107
  EXPECT_EQ(y, 38);
  int hp = 0, vp = 0;
  // The inverse of PictureAt, but cutting off twice costs a pixel: the scroll position of 100
  // comes back as 99, and 0 as -1. The result is therefore not limited to zero or above.
  photo.ScrollFor(7, 3, 1358, 38, hp, vp);
  EXPECT_EQ(hp, 99);  // trunc(106.93) - 7
  EXPECT_EQ(vp, -1);  // trunc(2.99) - 3
  // At zoom 0 nothing is written.
  photo.SetZoom(0);
  // A value neither conversion could give for this point, so any write would be noticed. Zoom 0
  // has no finite factor from pixels to units.
  x = y = -5;
  photo.DisplayToPicture(7, 7, x, y);
  photo.PictureAt(7, 7, 0, 0, x, y);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, -5);
}

TEST(ScrollBoxImageControl, FitZoomTakesTheWholeZoomThatFits) {
  TScrollBoxImageControl photo;
  photo.SetScale(1.0);
  // At 100 % the picture would be about 15748 x 11811 pixels. The width allows 424/15748 = 2.69 %
  // and the height 4.28 %, so the smaller is taken and cut to 2; rounding up to 3 would overflow
  // the window.
  photo.FitZoom(4000, 3000, 424, 506);
  EXPECT_EQ(photo.Zoom(), 2u);
  TScrollBoxImageControl page;
  page.FitZoom(21000, 29700, 800, 600);
  EXPECT_EQ(page.Zoom(), 53u);  // 600 / 1122.5
  page.FitZoom(0, 0, 800, 600);
  EXPECT_EQ(page.Zoom(), 53u) << "a picture without size keeps the zoom";
}

// A scroll box as the windows build it: the sheet in the scroll area, the image on the sheet.
struct TView {
  // The waiting check is an EXPECT because GoogleTest's ASSERT macros return from the function and
  // cannot be used in a constructor.
  TView() {
    Box.resize(400, 300);
    // Without a frame the viewport is the full 400 x 300 while no scroll bar shows, and the
    // expected positions in the tests count on that.
    Box.setFrameShape(QFrame::NoFrame);
    Sheet->resize(0, 0);
    Box.setWidget(Sheet);
    Image = new TZrImageControl(Sheet);
    Control.SetScrollBox(&Box);
    Control.AttachMouse(Image);
    Box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Box));
  }
  QScrollArea Box;
  // The scroll area takes ownership of the sheet in setWidget and the image is the sheet's child,
  // so both go with Box and need no delete.
  QWidget* Sheet = new QWidget;
  TZrImageControl* Image = nullptr;
  // Declared last and so destroyed first, while the scroll box and image it was given still exist.
  TScrollBoxImageControl Control;
};

TEST(ScrollBoxImageControl, CentresASmallPictureAndScrollsALargeOne) {
  TView view;
  // The margins are (400 - 200) / 2 and (300 - 100) / 2, both 100. Place also gives the image a
  // picture of the placed size to paint on.
  view.Control.Place(view.Image, 200, 100, &view.Box);
  EXPECT_EQ(view.Image->geometry(), QRect(100, 100, 200, 100));
  EXPECT_EQ(view.Image->Picture().size(), QSize(200, 100));
  EXPECT_EQ(view.Box.horizontalScrollBar()->value(), 0);

  view.Control.Place(view.Image, 1000, 800, &view.Box);
  EXPECT_EQ(view.Image->geometry(), QRect(0, 0, 1000, 800));
  QCoreApplication::processEvents();
  EXPECT_GT(view.Box.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(view.Box.verticalScrollBar()->maximum(), 0);

  // Wide but low: keeps scrolling sideways, centred up and down in the view left beside the
  // horizontal scroll bar.
  view.Box.horizontalScrollBar()->setValue(50);
  view.Box.verticalScrollBar()->setValue(40);
  // Measured while the horizontal scroll bar is showing. The next picture is still wider than the
  // view, so the bar stays and this height holds for the centring too.
  const int client = view.Box.viewport()->height();
  view.Control.Place(view.Image, 1000, 100, &view.Box);
  QCoreApplication::processEvents();
  EXPECT_LT(client, 300);
  EXPECT_EQ(view.Image->geometry(), QRect(0, (client - 100) / 2, 1000, 100));
  EXPECT_EQ(view.Box.horizontalScrollBar()->value(), 50);
  EXPECT_EQ(view.Box.verticalScrollBar()->value(), 0);
}

TEST(ScrollBoxImageControl, DraggingThePictureScrollsTheOtherWay) {
  TView view;
  view.Control.Place(view.Image, 1000, 800, &view.Box);
  QCoreApplication::processEvents();
  QScrollBar* h = view.Box.horizontalScrollBar();
  QScrollBar* v = view.Box.verticalScrollBar();
  h->setValue(100);
  v->setValue(50);
  // Positions are given on the screen: the image moves under the cursor as the view scrolls.
  const QPoint pressed = view.Image->mapToGlobal(QPoint(250, 200));
  auto moveTo = [&](QPoint global) {
    QTest::mouseMove(view.Image, view.Image->mapFromGlobal(global));
  };
  QTest::mousePress(view.Image, Qt::LeftButton, Qt::NoModifier, view.Image->mapFromGlobal(pressed));
  EXPECT_TRUE(view.Control.Pressed());
  moveTo(pressed + QPoint(-10, -5));
  // Moves count from where the button went down: 30 left and 20 up turn 100 and 50 into 130 and
  // 70. Adding up both offsets would give 140 and 75.
  moveTo(pressed + QPoint(-30, -20));
  EXPECT_EQ(h->value(), 130);
  EXPECT_EQ(v->value(), 70);
  // Far beyond the end the scroll bars stop at their range.
  moveTo(pressed + QPoint(-3000, -3000));
  EXPECT_EQ(h->value(), h->maximum());
  EXPECT_EQ(v->value(), v->maximum());
  moveTo(pressed + QPoint(3000, 3000));
  EXPECT_EQ(h->value(), 0);
  EXPECT_EQ(v->value(), 0);
  QTest::mouseRelease(view.Image, Qt::LeftButton, Qt::NoModifier,
                      view.Image->mapFromGlobal(pressed + QPoint(3000, 3000)));
  EXPECT_FALSE(view.Control.Pressed());
  // A drag still going on would move the view away from 0 here.
  moveTo(pressed);
  EXPECT_EQ(h->value(), 0) << "no drag after the release";
}

// A stand-in photograph of a core box: five rows of grey-brown cores in a wooden box.
std::unique_ptr<TBitmap> CoreBoxPhoto() {
  auto photo = std::make_unique<TBitmap>(1600, 1200, QImage::Format_RGB888);
  photo->fill(QColor(150, 110, 60));
  QPainter p(photo.get());
  p.setRenderHint(QPainter::Antialiasing);
  for (int row = 0; row < 5; ++row) {
    const int top = 120 + row * 200;
    p.fillRect(100, top - 20, 1400, 160, QColor(90, 60, 30));
    for (int piece = 0; piece < 4; ++piece) {
      // Darker at the top and bottom edges and light in the middle, so each piece looks round.
      QLinearGradient g(0, top, 0, top + 120);
      g.setColorAt(0, QColor(120 + 20 * piece, 115 + 10 * row, 105));
      g.setColorAt(0.5, QColor(200, 195, 185));
      g.setColorAt(1, QColor(100, 95, 90));
      p.setBrush(g);
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(QRect(120 + piece * 345, top, 330, 120), 30, 30);
    }
  }
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setPixelSize(60);
  p.setFont(font);
  p.drawText(QRect(0, 0, 1600, 110), Qt::AlignCenter, QStringLiteral("BH-1  10.00 - 15.00 m"));
  return photo;
}

TEST(ScrollBoxImageControl, ShowsAPhotographFittedAndZoomed) {
  TView view;
  TScrollBoxImageControl& control = view.Control;
  TVarenGdiBitmap photo(CoreBoxPhoto());
  control.SetScale(1.0);
  const QSize client = view.Box.viewport()->size();
  // At 100 % the photograph is about 6299 x 4724 pixels, and both 400/6299 and 300/4724 come to
  // 6.35 %, hence 6.
  control.FitZoom(1600, 1200, client.width(), client.height());
  int w = 0, h = 0;
  control.DisplaySize(1600, 1200, w, h);
  EXPECT_EQ(control.Zoom(), 6u);
  EXPECT_EQ(QSize(w, h), QSize(377, 283));
  // The sizes are captured by reference, so the second call uses those of the new zoom. Place must
  // come first, since it makes the picture painted on.
  auto show = [&] {
    control.Place(view.Image, w, h, &view.Box);
    QPainter painter(&view.Image->Picture());
    EXPECT_TRUE(TGdiplusSession::Instance().DrawToCanvas(&painter, photo, QRect(0, 0, w, h), false));
    painter.end();
    view.Image->update();
    QCoreApplication::processEvents();
  };
  show();
  const QImage fitted = view.Box.grab().toImage();
  // Centred: light grey margins left and right, the box's brown in the middle.
  EXPECT_EQ(view.Image->geometry().topLeft(), QPoint((400 - 377) / 2, (300 - 283) / 2));
  EXPECT_EQ(fitted.pixel(5, 150), fitted.pixel(395, 150));
  EXPECT_NE(fitted.pixel(5, 150), fitted.pixel(200, 150));
  // The picture starts at column 11, so column 16 is about 21 pixels into the photograph, in the
  // bare wood left of the trays that start at 100. There red exceeds blue by 90; asking for 40
  // leaves room for scaling.
  const QColor wood = fitted.pixelColor(16, 150);
  EXPECT_GT(wood.red(), wood.blue() + 40);
  control.ZoomIn();  // 10 %
  control.DisplaySize(1600, 1200, w, h);
  show();
  view.Box.horizontalScrollBar()->setValue(180);
  view.Box.verticalScrollBar()->setValue(120);
  QCoreApplication::processEvents();
  const QImage zoomed = view.Box.grab().toImage();
  EXPECT_EQ(QSize(w, h), QSize(629, 472));
  // The pictures are saved just when the variable names a folder; the checks do not depend on it.
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    fitted.save(QDir(folder).filePath(QStringLiteral("scrollbox-fitted.png")));
    zoomed.save(QDir(folder).filePath(QStringLiteral("scrollbox-zoomed.png")));
  }
}

}  // namespace
