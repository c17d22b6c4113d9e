#pragma once
// The shape control (TShape): a rectangle drawn with its pen over what lies beneath it, filled
// with its brush or left clear, and its mouse events handed to the owner. The core photo
// organiser's box frame and its row separators are such shapes over the photograph.

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <functional>

class QEnterEvent;
class QMouseEvent;
class QPaintEvent;

// How the pen's colour meets what lies beneath: copied, or or-ed with it (the frame stays
// visible on any photograph).
enum class TPenMode { pmCopy, pmMerge };

struct TShapePen {
  QColor Color = Qt::black;
  int Width = 1;
  Qt::PenStyle Style = Qt::SolidLine;
  TPenMode Mode = TPenMode::pmCopy;
};

struct TShapeBrush {
  QColor Color = Qt::white;
  bool Clear = false;  // bsClear: nothing filled, what lies beneath shows through
};

class TShape : public QWidget {
  Q_OBJECT
 public:
  explicit TShape(QWidget* parent = nullptr);

  TShapePen Pen;
  TShapeBrush Brush;

  // The mouse events: the button, the modifiers, the position in the shape's client
  // coordinates and the screen position (the event's global position).
  using TMouseButtonHandler =
      std::function<void(TShape* shape, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, QPoint screen)>;
  using TMouseMoveHandler =
      std::function<void(TShape* shape, Qt::KeyboardModifiers shift, int x, int y, QPoint screen)>;
  TMouseButtonHandler OnMouseDown;
  TMouseMoveHandler OnMouseMove;
  TMouseButtonHandler OnMouseUp;
  std::function<void(TShape* shape)> OnMouseLeave;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
};
