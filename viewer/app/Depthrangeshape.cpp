#include "Depthrangeshape.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

TDepthRangeShape::TDepthRangeShape(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DepthRangeShape"));
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
}

void TDepthRangeShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen pen(QColor(0, 255, 255));
  pen.setWidth(2);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen straddles the rectangle's edge: inset by one pixel it stays inside the widget.
  painter.drawRect(QRect(1, 1, width() - 2, height() - 2));
}

void TDepthRangeShape::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->globalPosition().toPoint();
  emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TDepthRangeShape::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->globalPosition().toPoint();
  emit MouseMove(event->modifiers(), p.x(), p.y());
}

void TDepthRangeShape::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->globalPosition().toPoint();
  emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}
