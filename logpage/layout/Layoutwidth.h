#pragma once
// Integer arithmetic of the column widths (paper units of 0.01 mm) shared by the setting
// blocks. Products and sums are formed in 64 bits, so a width is never off by one through a
// rounded ratio and no stored value can overflow on the way; the result is narrowed back to
// 32 bits (two's complement, as the stored field holds it).

#include "Zrjson.h"

#include <QString>

#include <cstdint>

// The lengths a page can draw: a column's width, a part of it or the gap after it at most the
// long side of an A3 sheet (420 mm) either way (a part the width rules derive may come out
// below 0), a column's left edge at most five of those from the column area's left edge. Sums
// and products of such lengths (a page's columns, the scale) stay within 32 bits. A value read
// from a file outside them keeps the current (default) value.
inline constexpr std::int32_t kLayoutMaxLength = 42000;
inline constexpr std::int32_t kLayoutMaxPosition = 5 * kLayoutMaxLength;

inline std::int32_t ReadLayoutLength(const TZrJsonObject& json, const QString& key, std::int32_t current) {
  return json.ReadIntegerIn(key, current, -kLayoutMaxLength, kLayoutMaxLength);
}
inline std::int32_t ReadLayoutPosition(const TZrJsonObject& json, const QString& key, std::int32_t current) {
  return json.ReadIntegerIn(key, current, -kLayoutMaxPosition, kLayoutMaxPosition);
}

// A 64-bit intermediate narrowed to a stored width.
inline std::int32_t LayoutWidthOf(std::int64_t value) { return static_cast<std::int32_t>(value); }

// value x newWidth / oldWidth, the exact product divided and truncated toward zero. The
// caller handles oldWidth 0 (the blocks then scale nothing); here it gives the value itself.
inline std::int32_t ScaleLayoutWidth(std::int32_t value, std::int32_t newWidth, std::int32_t oldWidth) {
  if (oldWidth == 0) return value;
  return LayoutWidthOf(static_cast<std::int64_t>(value) * newWidth / oldWidth);
}
