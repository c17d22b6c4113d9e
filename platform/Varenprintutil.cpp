#include "Varenprintutil.h"

#include <QPainter>

bool PrintBitmap(QPainter* canvas, const QImage& bitmap, const QRect& rect) {
  if (!canvas || !canvas->isActive()) return false;
  // A picture whose pixels cannot be read would print as a black block: print nothing.
  QImage dib = bitmap.convertToFormat(QImage::Format_RGB888);
  if (dib.isNull()) return false;
  const int width = rect.width(), height = rect.height();
  if (width == 0 || height == 0) return true;
  // A reversed rectangle mirrors the picture; flip the pixels rather than hand the painter a
  // negative size.
  if (width < 0 || height < 0) dib = dib.mirrored(width < 0, height < 0);
  const QRect target(width < 0 ? rect.left() + width : rect.left(),
                     height < 0 ? rect.top() + height : rect.top(), std::abs(width),
                     std::abs(height));
  const bool smooth = canvas->testRenderHint(QPainter::SmoothPixmapTransform);
  canvas->setRenderHint(QPainter::SmoothPixmapTransform, false);
  canvas->drawImage(target, dib);
  canvas->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  return true;
}
