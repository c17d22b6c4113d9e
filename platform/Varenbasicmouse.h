#pragma once
// The base of the mouse classes: remembers whether a button is down and where it went down.
// A window forwards the press, move and release events of the control it serves; each
// descendant gives the move its meaning.

#include <Qt>

class QWidget;

class TVarenBasicMouse {
 public:
  explicit TVarenBasicMouse(QWidget* control = nullptr) : FControl(control) {}
  virtual ~TVarenBasicMouse() = default;
  TVarenBasicMouse(const TVarenBasicMouse&) = delete;
  TVarenBasicMouse& operator=(const TVarenBasicMouse&) = delete;

  // Sets the pressed flag and stores x and y as the press position.
  virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  virtual void MouseMove(Qt::KeyboardModifiers shift, int x, int y) = 0;
  // Clears the pressed flag.
  virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  QWidget* Control() const { return FControl; }
  bool Pressed() const { return FPressed; }
  int PressX() const { return FX; }
  int PressY() const { return FY; }

 protected:
  QWidget* FControl = nullptr;  // not owned
  bool FPressed = false;
  int FX = -1;
  int FY = -1;
};
