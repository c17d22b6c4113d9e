/*
 * Scrolls a scroll area by dragging its content, and converts between picture units and zoomed
 * screen pixels. An event filter turns an attached control's mouse events into MouseDown,
 * MouseMove and MouseUp calls, and a move sets the scroll bars from the values stored at the
 * press. The conversions share one factor, scale times zoom percentage, which the zoom steps,
 * FitZoom and SetScale change without redrawing. A caller then works out the display size and
 * hands it to Place.
 */
#include "Varenscrollboxctrl.h"

#include "ZrImageControl.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Truncated toward zero; values beyond the int range stop at its ends.
int Trunc(double value) {
  // NaN would fail both range tests below, and casting it to int is undefined.
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  if (t <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (t >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(t);
}

// Hands a control's mouse events to the companion object.
class TMouseForwarder : public QObject {
 public:
  explicit TMouseForwarder(varen::TMoveScrollBox& owner) : FOwner(owner) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->globalPosition().toPoint();
        if (event->type() == QEvent::MouseButtonPress)
          FOwner.MouseDown(e->button(), e->modifiers(), p.x(), p.y());
        else if (event->type() == QEvent::MouseMove)
          FOwner.MouseMove(e->modifiers(), p.x(), p.y());
        else
          FOwner.MouseUp(e->button(), e->modifiers(), p.x(), p.y());
        break;
      }
      default:
        break;
    }
    // The base filter answers false, so the control still handles the event itself.
    return QObject::eventFilter(watched, event);
  }

 private:
  varen::TMoveScrollBox& FOwner;
};

}  // namespace

namespace varen {

// ---- drag scrolling ----

TMoveScrollBox::TMoveScrollBox(QWidget* control) : TVarenBasicMouse(control) {}

TMoveScrollBox::~TMoveScrollBox() = default;

void TMoveScrollBox::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  TVarenBasicMouse::MouseDown(button, shift, x, y);
  if (!FScrollBox) return;
  FHorzPosition = FScrollBox->horizontalScrollBar()->value();
  FVertPosition = FScrollBox->verticalScrollBar()->value();
}

void TMoveScrollBox::MouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (!FPressed || !FScrollBox) return;
  // Pressed at 300 with the bar at 50, a cursor at 280 gives 50 + 300 - 280 = 70: the content
  // follows the cursor.
  FScrollBox->horizontalScrollBar()->setValue(FHorzPosition + FX - x);
  FScrollBox->verticalScrollBar()->setValue(FVertPosition + FY - y);
}

void TMoveScrollBox::AttachMouse(QWidget* control) {
  // One forwarder serves the attached controls. It refers back to this object and is destroyed
  // with it, which also ends the filtering.
  if (!FForwarder) FForwarder = std::make_unique<TMouseForwarder>(*this);
  if (control) control->installEventFilter(FForwarder.get());
}

// ---- zoom and conversions ----

TScrollBoxImageControl::TScrollBoxImageControl(QWidget* control) : TMoveScrollBox(control) {
  ResetZoomLevels();
}

void TScrollBoxImageControl::ResetZoomLevels() {
  FZoomLevels = {10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205};
}

void TScrollBoxImageControl::SetScale(double x) {
  FScale = x / 25.4 * 100;
}

void TScrollBoxImageControl::ZoomIn() {
  // The first greater entry wins, so the list must be ascending: from 100 the default steps give
  // 115, and at 205 nothing changes.
  for (const std::int32_t level : FZoomLevels)
    if (static_cast<std::int64_t>(level) > static_cast<std::int64_t>(FZoom)) {
      FZoom = static_cast<std::uint32_t>(level);
      return;
    }
}

void TScrollBoxImageControl::ZoomOut() {
  for (auto it = FZoomLevels.rbegin(); it != FZoomLevels.rend(); ++it)
    if (static_cast<std::int64_t>(*it) < static_cast<std::int64_t>(FZoom)) {
      // A negative step would wrap round to a huge zoom.
      FZoom = static_cast<std::uint32_t>(std::max<std::int32_t>(*it, 0));
      return;
    }
}

void TScrollBoxImageControl::FitZoom(int pictureWidth, int pictureHeight, int viewWidth,
                                     int viewHeight) {
  // At scale 0.5, a 400 x 200 picture in a 100 x 100 view gives min(50, 100) = 50 percent.
  const double fit = 100 * std::min(viewWidth / (FScale * pictureWidth),
                                    viewHeight / (FScale * pictureHeight));
  // No size (a division by zero) or a negative view gives no zoom to take.
  if (!(fit >= 0 && fit < 4294967296.0)) return;
  // Rounding down keeps the picture inside the view: 66.9 becomes 66.
  FZoom = static_cast<std::uint32_t>(std::trunc(fit));
}

void TScrollBoxImageControl::DisplaySize(int width, int height, int& displayWidth,
                                         int& displayHeight) const {
  displayWidth = Trunc((FScale * width) * (FZoom * 0.01));
  displayHeight = Trunc((FScale * height) * (FZoom * 0.01));
}

void TScrollBoxImageControl::PictureToDisplay(int x, int y, int& displayX, int& displayY) const {
  DisplaySize(x, y, displayX, displayY);
}

void TScrollBoxImageControl::DisplayToPicture(int x, int y, int& pictureX, int& pictureY) const {
  if (FZoom == 0) return;
  // The inverse of DisplaySize's factor: scale 0.5 at zoom 200 gives 100 / 100 = 1 picture unit
  // per pixel.
  const double f = 100 / (FZoom * FScale);
  pictureX = Trunc(f * x);
  pictureY = Trunc(f * y);
}

void TScrollBoxImageControl::PictureAt(int mouseX, int mouseY, int horizontalPosition,
                                       int verticalPosition, int& pictureX, int& pictureY) const {
  if (FZoom == 0) return;
  const double f = 100 / (FZoom * FScale);
  // The sum is made in double, so it cannot overflow int.
  pictureX = Trunc(f * (static_cast<double>(mouseX) + horizontalPosition));
  pictureY = Trunc(f * (static_cast<double>(mouseY) + verticalPosition));
}

void TScrollBoxImageControl::ScrollFor(int mouseX, int mouseY, int pictureX, int pictureY,
                                       int& horizontalPosition, int& verticalPosition) const {
  // Solves PictureAt for the scroll position: a point read before a zoom change stays under the
  // mouse when this is applied after it.
  horizontalPosition = Trunc(FScale * pictureX * FZoom * 0.01) - mouseX;
  verticalPosition = Trunc(FScale * pictureY * FZoom * 0.01) - mouseY;
}

// ---- placement ----

void TScrollBoxImageControl::Place(TZrImageControl* image, int displayWidth, int displayHeight,
                                   QScrollArea* scrollBox) {
  if (!image || !scrollBox) return;
  const QSize client = scrollBox->viewport()->size();
  int left = 0, top = 0;
  if (displayWidth < client.width()) {
    scrollBox->horizontalScrollBar()->setValue(0);
    left = (client.width() - displayWidth) / 2;
  }
  if (displayHeight < client.height()) {
    scrollBox->verticalScrollBar()->setValue(0);
    top = (client.height() - displayHeight) / 2;
  }
  image->SetPictureSize(displayWidth, displayHeight);
  QWidget* sheet = scrollBox->widget();
  // The sheet ends at the picture's right and bottom edges: a 100 pixel picture in a 300 pixel
  // view starts at 100 on a sheet 200 wide.
  if (sheet && sheet != image) sheet->resize(left + displayWidth, top + displayHeight);
  image->setGeometry(left, top, displayWidth, displayHeight);
}

}  // namespace varen
