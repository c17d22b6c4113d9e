/*
 * Derives the row geometry of a box photograph from its range, frame and partitions. CalcRowLayout
 * stores its results in the record and has to run again when one of those inputs changes, while
 * GetRowCount and GetCutRect compute from the current fields and store nothing.
 */
#include "Coreimageinfo.h"

#include <algorithm>

namespace {

// 32-bit sums and products that wrap instead of overflowing.
std::int32_t Add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Mul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace

TCoreImageInfo::TCoreImageInfo() = default;

TCoreImageInfo::~TCoreImageInfo() = default;

void TCoreImageInfo::CalcRowLayout() {
  const std::int32_t innerHeight = Sub(Sub(rangeHeight, frameTop), frameBottom);
  rowWidth = Sub(Sub(rangeWidth, frameLeft), frameRight);
  if (innerHeight <= 0 || rowWidth < 0) {
    rowHeight = 0;
    rowWidth = 0;
    return;
  }
  const std::int32_t m = metersPerBox;
  // Between m rows lie m - 1 partitions: an inner height of 1040, 5 rows and partitions of 10 give
  // (1040 - 40) / 5 = 200 per row and a pitch of 210. With a bottom frame of 20, firstRowShift is
  // then -(20 + 840) = -860.
  const std::int32_t partitions = Mul(Sub(m, 1), partitionWidth);
  // The quotient of a positive divisor cannot overflow.
  rowHeight = m > 0 ? Sub(innerHeight, partitions) / m : 0;
  rowPitch = Add(partitionWidth, rowHeight);
  firstRowShift = Sub(0, Add(frameBottom, Mul(Sub(m, 1), rowPitch)));
  leftShift = Sub(0, frameLeft);
}

std::int32_t TCoreImageInfo::GetRowCount() const {
  // From 12 m to 16.3 m this is 4, and the fraction makes it 5.
  std::int32_t rows = bottomDepth.GetIntPart() - topDepth.GetIntPart();
  if (bottomDepth.GetFracPart() > 0) ++rows;
  return std::min(rows, metersPerBox);
}

void TCoreImageInfo::GetCutRect(TCoreImageRect& rect) const {
  const std::int32_t half = partitionWidth / 2;
  rect.left = 0;
  rect.right = rangeWidth;
  rect.top = std::max(Sub(frameTop, half), 0);
  rect.bottom = frameBottom < half ? rangeHeight : Add(Sub(rangeHeight, frameBottom), half);
}
