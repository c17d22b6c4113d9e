/*
 * Squares once per exponent bit, in unsigned arithmetic because signed overflow is undefined; 3^5
 * becomes 3 x 81.
 */
#include "Intpower.h"

#include <cstdint>

int IntPower(int base, int exponent) {
  if (exponent < 0) return 0;
  std::uint32_t result = 1;
  std::uint32_t square = static_cast<std::uint32_t>(base);
  for (unsigned e = static_cast<unsigned>(exponent); e != 0; e >>= 1) {
    if (e & 1u) result *= square;
    square *= square;
  }
  return static_cast<int>(result);
}
