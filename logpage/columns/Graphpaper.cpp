/*
 * Clamps before the cast, because casting NaN or an out-of-range double to int is undefined
 * behaviour.
 */
#include "Graphpaper.h"

#include <cmath>

namespace {
constexpr double kPaperBound = 1e9;
}

int TruncPaper(double value) {
  if (std::isnan(value)) return 0;
  if (value > kPaperBound) return static_cast<int>(kPaperBound);
  if (value < -kPaperBound) return -static_cast<int>(kPaperBound);
  return static_cast<int>(value);
}
