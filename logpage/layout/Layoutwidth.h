#pragma once
// Integer arithmetic of the column widths (paper units of 0.01 mm) shared by the setting
// blocks. Products and sums are formed in 64 bits, so a width is never off by one through a
// rounded ratio and no stored value can overflow on the way; the result is narrowed back to
// 32 bits (two's complement, as the stored field holds it).

#include <cstdint>

// A 64-bit intermediate narrowed to a stored width.
inline std::int32_t LayoutWidthOf(std::int64_t value) { return static_cast<std::int32_t>(value); }

// value x newWidth / oldWidth, the exact product divided and truncated toward zero. The
// caller handles oldWidth 0 (the blocks then scale nothing); here it gives the value itself.
inline std::int32_t ScaleLayoutWidth(std::int32_t value, std::int32_t newWidth, std::int32_t oldWidth) {
  if (oldWidth == 0) return value;
  return LayoutWidthOf(static_cast<std::int64_t>(value) * newWidth / oldWidth);
}
