#pragma once
// The depth-range frame an add-on lays over the shown log: a rectangle with a clear inside and
// an aqua border 2 pixels wide, drawn inverted (XOR) over the page where the painter can, else
// plain. It lies on the page view and scrolls with it; its mouse events go to the window that
// owns it (which drags it with its move-mouse handler).

#include <QWidget>

class TDepthRangeShape : public QWidget {
  Q_OBJECT

 public:
  explicit TDepthRangeShape(QWidget* parent = nullptr);

 signals:
  // Screen positions of the cursor.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
