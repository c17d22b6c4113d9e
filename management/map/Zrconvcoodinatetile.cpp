#include "Zrconvcoodinatetile.h"

#include <cmath>

void LatLonToTilePixel(double latitude, double longitude, int zoom, int& pixelX, int& pixelY) {
  constexpr double kPi = 3.141592653589793;
  // atanh(sin(85.05112878 degrees)) to 13 decimals: row 0 starts at that latitude
  constexpr double kNorthEdge = 3.1415926536289;
  const double s = std::ldexp(1.0, zoom + 7);  // half the world's width in pixels
  pixelX = static_cast<int>(std::floor(s * (longitude / 180.0 + 1.0)));
  pixelY = static_cast<int>(std::floor(s * (kNorthEdge - std::atanh(std::sin(kPi * latitude / 180.0))) / kPi));
}
