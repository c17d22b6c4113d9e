/*
 * Makes shared bitmaps; without a positive width and height the holder has a null image, not a
 * null pointer.
 */
#include "Coreimage.h"

#include <algorithm>

TSharedBitmap NewSharedBitmap(int width, int height) {
  auto bitmap = std::make_shared<TBitmap>();
  if (width > 0 && height > 0) {
    *bitmap = TBitmap(width, height, QImage::Format_RGB888);
    bitmap->fill(Qt::white);
  }
  return bitmap;
}
