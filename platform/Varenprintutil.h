#pragma once
// The small bitmap printing routine shared by the programs: a picture read as 24 bits and
// stretched into a rectangle of device units, pixel for pixel without smoothing.

#include <QImage>
#include <QRect>

class QPainter;

// Paints the whole bitmap stretched into rect of the canvas. The picture is first read as a
// 24-bit image (an indexed one in its palette colours) and drawn without smoothing; the
// canvas's smoothing hint is the same afterwards. A rectangle of zero width or height draws
// nothing and answers true; a reversed one (negative width or height) mirrors the picture.
// False when there is no active canvas or the picture cannot be read as 24 bits (nothing is
// drawn then).
bool PrintBitmap(QPainter* canvas, const QImage& bitmap, const QRect& rect);
