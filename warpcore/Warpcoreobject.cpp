// The projection object: array sizes and the kernel choice of convert, and the two scalar row
// kernels (the second fixed-point kernel and the per-pixel double kernel).
#include "Warpcoreobject.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

// Resizes a pixel array to `bytes` pixel bytes plus the pad, keeping the pixel bytes that fit
// and zero-filling the rest. False, with the array unchanged, when it cannot be allocated.
bool ResizePixels(std::vector<std::uint8_t>& array, std::size_t bytes) {
  const std::size_t held = array.empty() ? 0 : array.size() - kWarpcorePixelPad;
  try {
    array.resize(bytes + kWarpcorePixelPad);  // strong guarantee: unchanged when it throws
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  // Old pad bytes (the vector kernel writes there) may now lie inside the pixels.
  std::fill(array.begin() + static_cast<std::ptrdiff_t>(std::min(held, bytes)), array.end(), 0);
  return true;
}

std::size_t PixelBytes(std::int32_t width, std::int32_t height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

}  // namespace

bool TWarpcoreObject::InitSrc(std::int32_t width, std::int32_t height) {
  if (!ResizePixels(Src, PixelBytes(width, height))) return false;
  SrcWidth = width;
  SrcHeight = height;
  return true;
}

bool TWarpcoreObject::Convert(std::int32_t width, std::int32_t height, bool flag) {
  if (!ResizePixels(Dst, PixelBytes(width, height))) return false;
  DstWidth = width;
  DstHeight = height;
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  for (std::int32_t y = 0; y < height; ++y) {
    std::uint8_t* out = Dst.data() + static_cast<std::size_t>(y) * stride;
    if (UseAsmCode) {
      FixedRowVector(y, out);
    } else if (flag) {
      FixedRowScalar(y, out);
    } else {
      DoubleRow(y, out);
    }
  }
  return true;
}

void TWarpcoreObject::FixedRowScalar(std::int32_t y, std::uint8_t* out) const {
  const TWarpcoreRowTerms row = WarpcoreRowTerms(Param, y);
  for (std::int32_t x = 0; x < DstWidth; ++x, out += 3) {
    double sx, sy;
    WarpcoreMapPoint(Param, row, x, sx, sy);
    WarpcoreFixedPixel(*this, sx, sy, out);
  }
}

void TWarpcoreObject::DoubleRow(std::int32_t y, std::uint8_t* out) const {
  const TWarpcoreRowTerms row = WarpcoreRowTerms(Param, y);
  for (std::int32_t x = 0; x < DstWidth; ++x, out += 3) {
    double sx, sy;
    WarpcoreMapPoint(Param, row, x, sx, sy);
    WarpcoreDoublePixel(*this, sx, sy, out);
  }
}
