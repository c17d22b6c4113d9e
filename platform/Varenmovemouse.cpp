/*
 * Moves a widget along with the screen cursor by storing their offset at the press and adding it
 * back to the cursor position on a move.
 */
#include "Varenmovemouse.h"

#include <QCursor>
#include <QWidget>

TVarenMoveMouse::TVarenMoveMouse(QWidget* owner, QWidget* moved) : TVarenBasicMouse(owner), FMoved(moved) {}

TVarenMoveMouse::~TVarenMoveMouse() = default;

QPoint TVarenMoveMouse::CursorPos() const { return QCursor::pos(); }

void TVarenMoveMouse::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  if (!FMoved) return;
  const QPoint cursor = CursorPos();
  // With the control at x 100 and the cursor at 130, FX is -30; a cursor at 150 then puts the
  // control at 120.
  FX = FMoved->x() - cursor.x();
  FY = FMoved->y() - cursor.y();
  FPressed = true;
}

void TVarenMoveMouse::MouseMove(Qt::KeyboardModifiers, int, int) {
  if (!FPressed || !FMoved) return;
  const QPoint cursor = CursorPos();
  const int left = FVerticalOnly ? FMoved->x() : cursor.x() + FX;
  FMoved->move(left, cursor.y() + FY);
}
