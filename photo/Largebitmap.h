#pragma once
// Large bitmaps made and filled without Qt's pooled threads: pixels mapped from the system in
// one step (huge pages where the system gives them on request), a white fill, and the plain
// (nearest-pixel) stretch of one 24-bit bitmap into a rectangle of another.

#include "Coreimage.h"

#include <QRect>

// A bitmap of the size and format, its pixels (uninitialised) mapped from the system in one
// step when they come to 4 MB or more, else Qt's own; null when it cannot be had.
TBitmap NewLargeBitmap(int width, int height, QImage::Format format);

// Fills the bitmap white (a 24-bit one byte by byte, as one block).
void FillBitmapWhite(TBitmap& bitmap);

// Stretches the whole source into the rectangle of the target, each target pixel taking the
// source pixel under its centre (as a painter without smooth transformation draws), the part
// outside the target left out. Both must be 24-bit RGB; false, nothing drawn, otherwise.
bool StretchBitmapInto(TBitmap& target, const QRect& rect, const TBitmap& source);
