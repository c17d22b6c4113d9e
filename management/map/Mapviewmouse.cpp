/*
 * Keeps the latest pointer position, whether or not a button is down.
 */
#include "Mapviewmouse.h"

void TMapViewMouse::MouseMove(Qt::KeyboardModifiers, int x, int y) {
  FX = x;
  FY = y;
}
