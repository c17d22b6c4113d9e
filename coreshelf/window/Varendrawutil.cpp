/*
 * Computes the largest size at which a picture fits a box without distortion; the QImage form
 * passes its size to the other.
 */
#include "Varendrawutil.h"

#include <QImage>

double FitGraphic(int& width, int& height, int graphicWidth, int graphicHeight, int boxWidth, int boxHeight) {
  if (graphicWidth <= 0 || graphicHeight <= 0) {  // no picture: nothing to fit
    width = height = 0;
    return 0;
  }
  const double a = static_cast<double>(boxWidth) / graphicWidth;
  const double b = static_cast<double>(boxHeight) / graphicHeight;
  // The tighter side decides: 400 x 300 in 200 x 200 gives 0.5 and 0.67, so 200 x 150.
  const double s = b <= a ? b : a;
  width = static_cast<int>(s * graphicWidth);
  height = static_cast<int>(s * graphicHeight);
  return s;
}

double FitGraphic(int& width, int& height, const QImage& graphic, int boxWidth, int boxHeight) {
  return FitGraphic(width, height, graphic.width(), graphic.height(), boxWidth, boxHeight);
}
