#pragma once
// Dragging a control with the mouse: the window forwards the press, move and release events of
// the control; while the button is down the control follows the screen cursor, keeping the
// offset it had at the press. Vertical-only keeps its left.

#include "Varenbasicmouse.h"

#include <QPoint>

class TVarenMoveMouse : public TVarenBasicMouse {
 public:
  // owner: the control whose events arrive; moved: the control that follows the mouse.
  TVarenMoveMouse(QWidget* owner, QWidget* moved);
  ~TVarenMoveMouse() override;

  void SetVerticalOnly(bool verticalOnly) { FVerticalOnly = verticalOnly; }
  bool IsVerticalOnly() const { return FVerticalOnly; }
  QWidget* MovedControl() const { return FMoved; }

  // Stores the moved control's position minus the screen cursor position; pressed.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  // While pressed: the control's top (and, unless vertical-only, its left) follows the cursor.
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y) override;

 protected:
  // The screen cursor position (tests put their own cursor here).
  virtual QPoint CursorPos() const;

 private:
  QWidget* FMoved = nullptr;  // not owned
  bool FVerticalOnly = false;
};
