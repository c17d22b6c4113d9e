#include "Varenbasicmouse.h"

void TVarenBasicMouse::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  FPressed = true;
  FX = x;
  FY = y;
}

void TVarenBasicMouse::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  FPressed = false;
}
