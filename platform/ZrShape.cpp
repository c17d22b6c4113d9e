/*
 * Paints a rectangle from Pen and Brush, read afresh at each paint, and forwards mouse events to
 * whichever handlers are set.
 */
#include "ZrShape.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

TShape::TShape(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);  // moves without a button reach OnMouseMove, as the frame's hover needs
  setAttribute(Qt::WA_NoSystemBackground);
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Without raster operations in the paint engine, pmMerge draws as pmCopy does; where they exist,
  // the fill is or-ed too.
  if (Pen.Mode == TPenMode::pmMerge && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  QPen pen(Pen.Color, Pen.Width, Pen.Style);
  pen.setJoinStyle(Qt::MiterJoin);
  // A QPen of width 0 would still draw a one-pixel line, hence NoPen.
  painter.setPen(Pen.Width > 0 ? pen : QPen(Qt::NoPen));
  painter.setBrush(Brush.Clear ? QBrush(Qt::NoBrush) : QBrush(Brush.Color));
  // The pen lies inside the bounds, as the control draws it.
  const int half = Pen.Width / 2;
  // drawRect strokes its right edge at left + width: 10 pixels across with a pen of 3 give left 1,
  // width 7, so strokes cover 0-2 and 7-9.
  const QRect r = rect().adjusted(half, half, -(Pen.Width - half), -(Pen.Width - half));
  painter.drawRect(r);
}

// QWidget's version, which ignores the event, is not called, so a press never passes to the
// parent, even without a handler.
void TShape::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) {
    const QPoint p = event->position().toPoint();
    OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y(), event->globalPosition().toPoint());
  }
}

void TShape::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) {
    const QPoint p = event->position().toPoint();
    OnMouseMove(this, event->modifiers(), p.x(), p.y(), event->globalPosition().toPoint());
  }
}

void TShape::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouseUp) {
    const QPoint p = event->position().toPoint();
    OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y(), event->globalPosition().toPoint());
  }
}

void TShape::leaveEvent(QEvent*) {
  if (OnMouseLeave) OnMouseLeave(this);
}
