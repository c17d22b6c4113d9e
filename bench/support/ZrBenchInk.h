#pragma once
// The guard of the drawing benches: whether a picture they drew holds anything, so that a case
// whose drawing did nothing fails instead of meeting its goal.

#include <QImage>

// True when some pixel of `image` differs from its first one.
inline bool ZrBenchHasInk(const QImage& image) {
  if (image.isNull()) return false;
  const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb first = rgb.pixel(0, 0);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      if (line[x] != first) return true;
  }
  return false;
}
