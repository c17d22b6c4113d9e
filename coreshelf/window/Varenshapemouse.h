#pragma once
// Moving and sizing a shape with the mouse (the organise page's box frame): hovering shows
// which edge or corner a drag would take, dragging changes the shape's bounds from where they
// were at the press, so the shape follows the cursor without drift.

#include "Varenbasicmouse.h"

#include <QPoint>

class TShape;

class TVarenShapeMouse : public TVarenBasicMouse {
 public:
  explicit TVarenShapeMouse(QWidget* control = nullptr);
  ~TVarenShapeMouse() override;

  // Of the base: the press, nothing, the release.
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y) override;

  // Press on the shape: the base's press at the screen position (x and y are not used), the
  // shape and its bounds remembered.
  virtual void ShapeMouseDown(TShape* shape, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                              const QPoint& screen);
  // Not pressed: the zone under (x, y) and its cursor. Pressed: the drag (DragShape).
  virtual void ShapeMouseMove(TShape* shape, Qt::KeyboardModifiers shift, int x, int y, const QPoint& screen);
  // Ends a drag.
  void ShapeMouseUp();

  // Wires the shape's press, move, release and leave to the three operations (the leave also
  // puts the shape's default cursor back).
  void AttachShape(TShape* shape);

  // The zone of (x, y) in a shape of width x height: 0 to 8 by rows from the top left.
  int ZoneAt(int width, int height, int x, int y) const;
  static Qt::CursorShape ZoneCursor(int zone);

  int Grip() const { return FGrip; }
  int Zone() const { return FZone; }
  TShape* Shape() const { return FShape; }

 private:
  void DragShape(TShape* shape, const QPoint& screen);

  TShape* FShape = nullptr;  // not owned; none outside a drag
  int FStartLeft = 0, FStartTop = 0, FStartWidth = 0, FStartHeight = 0;
  int FGrip = 8;
  int FZone = -1;
};
