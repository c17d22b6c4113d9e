/*
 * Draws an image into a rectangle with smoothing off.
 */
#include "ZrPrintBitmap.h"

#include <QPainter>

bool StretchPrintBitmap(QPainter* canvas, const QImage& bitmap, const QRect& rect) {
  if (!canvas || !canvas->isActive() || bitmap.isNull()) return false;
  // Read before it is changed, because the hint outlasts this call.
  const bool smooth = canvas->testRenderHint(QPainter::SmoothPixmapTransform);
  canvas->setRenderHint(QPainter::SmoothPixmapTransform, false);
  canvas->drawImage(rect, bitmap);
  canvas->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  return true;
}
