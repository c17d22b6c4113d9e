/*
 * Does whole-metre arithmetic on raw depths, multiplying and adding as unsigned numbers so that an
 * overflow wraps instead of being undefined.
 */
#include "Depthclassutil.h"

#include <cstdint>

namespace {

constexpr std::int32_t kRawPerMeter = 100000;

std::int32_t WrapMeters(int meters) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(meters) * static_cast<std::uint32_t>(kRawPerMeter));
}

}  // namespace

TDepth DepthFromMeters(int meters) {
  TDepth depth;
  depth.SetRawValue(WrapMeters(meters));
  return depth;
}

TDepth TruncateDepthToMeter(const TDepth& depth) {
  TDepth result(depth);
  if (depth.IsNoValue()) return result;
  const std::int64_t raw = depth.GetValue();
  // The 64-bit magnitude lets even the smallest 32-bit value be negated. Raw -1234567 has the
  // fraction 34567, leaving 1200000, so the result is -1200000, that is -12 m.
  const std::int64_t magnitude = raw < 0 ? -raw : raw;
  const std::int64_t fraction = magnitude % kRawPerMeter;
  if (fraction > 0) {
    const std::int64_t whole = magnitude - fraction;
    result.SetRawValue(static_cast<std::int32_t>(raw < 0 ? -whole : whole));
  }
  return result;
}

TDepth AddDepthMeters(const TDepth& depth, int meters) {
  TDepth result(depth);
  if (depth.IsNoValue()) return result;
  result.SetRawValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(depth.GetValue()) + static_cast<std::uint32_t>(WrapMeters(meters))));
  return result;
}
