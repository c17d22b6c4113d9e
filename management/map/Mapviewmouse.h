#pragma once
// The drag state of the position map: the pressed flag and the last pointer position over the
// map image (-1, -1 at start), set by a press of any button and by every move.

#include "Zrbasicmouse.h"

class TMapViewMouse : public TZrBasicMouse {
 public:
  using TZrBasicMouse::TZrBasicMouse;
  // Stores the position as the last one.
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y) override;

  int LastX() const { return FX; }
  int LastY() const { return FY; }
};
