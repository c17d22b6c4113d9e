#pragma once
// The small bitmap printing routine shared by the programs: a picture stretched into a
// rectangle of device units, pixel for pixel without smoothing.

#include <QImage>
#include <QRect>

class QPainter;

// Draws the image stretched into the rectangle (nearest pixel, no smoothing) and restores the
// painter's smoothing hint. False when there is no painter or the image is null.
bool StretchPrintBitmap(QPainter* canvas, const QImage& bitmap, const QRect& rect);
