/*
 * Turns mouse events of a shape into moving or sizing it. Hovering stores the zone under the
 * cursor in FZone, a press records the bounds, and DragShape then applies the whole distance since
 * the press to those bounds. The zone stays fixed during a drag, as it is worked out only while
 * nothing is pressed.
 */
#include "Varenshapemouse.h"

#include "ZrShape.h"

TVarenShapeMouse::TVarenShapeMouse(QWidget* control) : TVarenBasicMouse(control) {}

TVarenShapeMouse::~TVarenShapeMouse() = default;

void TVarenShapeMouse::MouseMove(Qt::KeyboardModifiers, int, int) {}

int TVarenShapeMouse::ZoneAt(int width, int height, int x, int y) const {
  const int g = FGrip;
  // With a grip of 8 and a shape 100 x 60, (3, 30) gives row 1 and column 0, so zone 3, the left
  // edge. In a very small shape the top and left grips win, being tested first.
  const int row = y < g ? 0 : y > height - g ? 2 : 1;
  const int column = x < g ? 0 : x > width - g ? 2 : 1;
  return row * 3 + column;
}

Qt::CursorShape TVarenShapeMouse::ZoneCursor(int zone) {
  switch (zone) {
    case 0:
    case 8: return Qt::SizeFDiagCursor;
    case 2:
    case 6: return Qt::SizeBDiagCursor;
    case 1:
    case 7: return Qt::SizeVerCursor;
    case 3:
    case 5: return Qt::SizeHorCursor;
    default: return Qt::SizeAllCursor;
  }
}

void TVarenShapeMouse::ShapeMouseDown(TShape* shape, Qt::MouseButton button, Qt::KeyboardModifiers shift, int, int,
                                      const QPoint& screen) {
  MouseDown(button, shift, screen.x(), screen.y());
  FShape = shape;
  if (!shape) return;
  FStartLeft = shape->x();
  FStartTop = shape->y();
  FStartWidth = shape->width();
  FStartHeight = shape->height();
}

void TVarenShapeMouse::ShapeMouseMove(TShape* shape, Qt::KeyboardModifiers, int x, int y, const QPoint& screen) {
  if (!shape) return;
  if (Pressed()) {
    DragShape(shape, screen);
    return;
  }
  FZone = ZoneAt(shape->width(), shape->height(), x, y);
  shape->setCursor(ZoneCursor(FZone));
}

void TVarenShapeMouse::ShapeMouseUp() {
  MouseUp(Qt::NoButton, Qt::NoModifier, 0, 0);
  FShape = nullptr;
}

void TVarenShapeMouse::DragShape(TShape* shape, const QPoint& screen) {
  // Screen positions are used because positions relative to the shape would shift as the shape
  // itself moves.
  const int dx = screen.x() - PressX();
  const int dy = screen.y() - PressY();
  const int z = FZone;
  if (z < 0 || z > 8) return;
  int left = shape->x(), top = shape->y(), width = shape->width(), height = shape->height();
  if (z == 4) {
    left = FStartLeft + dx;
    top = FStartTop + dy;
  } else {
    if ((z == 6 || z == 7 || z == 8) && FStartHeight + dy >= 0) height = FStartHeight + dy;
    // Sizing from the top or left moves that edge and keeps the opposite one: left 100, width 50
    // and dx 20 give left 120, width 30. A distance that would use up the size leaves that
    // direction at its current bounds.
    if ((z == 0 || z == 1 || z == 2) && dy < FStartHeight) {
      top = FStartTop + dy;
      height = FStartHeight - dy;
    }
    if ((z == 0 || z == 3 || z == 6) && dx < FStartWidth) {
      left = FStartLeft + dx;
      width = FStartWidth - dx;
    }
    if ((z == 2 || z == 5 || z == 8) && FStartWidth + dx >= 0) width = FStartWidth + dx;
  }
  shape->setGeometry(left, top, width, height);
}

void TVarenShapeMouse::AttachShape(TShape* shape) {
  if (!shape) return;
  // The handlers capture this object, so it must outlive their use by the shape.
  shape->OnMouseDown = [this](TShape* s, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, QPoint screen) {
    ShapeMouseDown(s, button, shift, x, y, screen);
  };
  shape->OnMouseMove = [this](TShape* s, Qt::KeyboardModifiers shift, int x, int y, QPoint screen) {
    ShapeMouseMove(s, shift, x, y, screen);
  };
  shape->OnMouseUp = [this](TShape*, Qt::MouseButton, Qt::KeyboardModifiers, int, int, QPoint) { ShapeMouseUp(); };
  shape->OnMouseLeave = [this](TShape* s) {
    ShapeMouseUp();
    s->unsetCursor();
  };
}
