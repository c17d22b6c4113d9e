#pragma once
// The projection object behind a handle, and the mapping and pixel rules that every kernel
// shares. Plain C++: the library links nothing of the suite and no Qt.
//
// Every kernel evaluates the mapping in one order, the v terms once per row:
//   sx = (p0*u + (p1*v + p2)) / (p3*u + (p4*v + 1)),  sy = (p6*u + (p7*v + p8)) / (p9*u + (p10*v + 1))
// in double, built with -ffp-contract=off, so the scalar and the vector code give the same bits.

#include <cstddef>
#include <cstdint>
#include <vector>

// Bytes kept after the last pixel of both arrays: the vector kernel loads and stores whole
// words around a pixel. They hold no pixel and are never handed out.
inline constexpr std::size_t kWarpcorePixelPad = 16;

struct TWarpcoreObject {
  bool UseAsmCode = false;
  double Param[12] = {};
  std::int32_t SrcWidth = 0;
  std::int32_t SrcHeight = 0;
  std::int32_t DstWidth = 0;
  std::int32_t DstHeight = 0;
  std::vector<std::uint8_t> Src;  // SrcWidth x SrcHeight pixels, then the pad (empty at first)
  std::vector<std::uint8_t> Dst;  // DstWidth x DstHeight pixels, then the pad
  std::uint8_t Fill[3] = {0xFF, 0x00, 0x00};

  // Sets the source size; false (nothing changed) when the array cannot be allocated.
  bool InitSrc(std::int32_t width, std::int32_t height);
  // Sets the destination size and renders it with the kernel the flags choose; false (nothing
  // changed) when the array cannot be allocated.
  bool Convert(std::int32_t width, std::int32_t height, bool flag);

  // One destination row of each kernel, into `out` (DstWidth pixels).
  void FixedRowScalar(std::int32_t y, std::uint8_t* out) const;
  void FixedRowVector(std::int32_t y, std::uint8_t* out) const;
  void DoubleRow(std::int32_t y, std::uint8_t* out) const;
};

// The v terms of one destination row.
struct TWarpcoreRowTerms {
  double NumX;  // p1*v + p2
  double DenX;  // p4*v + 1
  double NumY;  // p7*v + p8
  double DenY;  // p10*v + 1
};

inline TWarpcoreRowTerms WarpcoreRowTerms(const double* p, std::int32_t y) {
  const double v = static_cast<double>(y) - p[11];
  return {p[1] * v + p[2], p[4] * v + 1.0, p[7] * v + p[8], p[10] * v + 1.0};
}

inline void WarpcoreMapPoint(const double* p, const TWarpcoreRowTerms& row, std::int32_t x,
                             double& sx, double& sy) {
  const double u = static_cast<double>(x) - p[5];
  sx = (p[0] * u + row.NumX) / (p[3] * u + row.DenX);
  sy = (p[6] * u + row.NumY) / (p[9] * u + row.DenY);
}

// True when the point may be cast: finite and inside (-1, W) x (-1, H). NaN fails every test.
inline bool WarpcoreMayCast(double sx, double sy, std::int32_t w, std::int32_t h) {
  return sx > -1.0 && sx < static_cast<double>(w) && sy > -1.0 && sy < static_cast<double>(h);
}

// One linear step of the fixed-point kernels: (a*128 + (b - a)*w) >> 7 in signed 16 bits that
// wrap, arithmetic shift, no rounding term. |w| <= 127, so the int sum cannot overflow.
inline std::int16_t WarpcoreStep(std::int16_t a, std::int16_t b, std::int16_t w) {
  const std::int32_t t = a * 128 + (b - a) * w;
  return static_cast<std::int16_t>(static_cast<std::int16_t>(t) >> 7);
}

inline void WarpcoreCopyPixel(std::uint8_t* out, const std::uint8_t* px) {
  out[0] = px[0];
  out[1] = px[1];
  out[2] = px[2];
}

// One destination pixel of the fixed-point kernels at source point (sx, sy).
inline void WarpcoreFixedPixel(const TWarpcoreObject& o, double sx, double sy, std::uint8_t* out) {
  const std::int32_t w = o.SrcWidth;
  const std::int32_t h = o.SrcHeight;
  if (!WarpcoreMayCast(sx, sy, w, h)) {
    WarpcoreCopyPixel(out, o.Fill);
    return;
  }
  const std::int32_t ix = static_cast<std::int32_t>(sx);  // toward zero: (-1, 0) gives 0
  const std::int32_t iy = static_cast<std::int32_t>(sy);
  if (ix >= w || iy >= h) {  // only a source of width or height 0 gets here
    WarpcoreCopyPixel(out, o.Fill);
    return;
  }
  const auto wx = static_cast<std::int16_t>((sx - ix) * 128.0);
  const auto wy = static_cast<std::int16_t>((sy - iy) * 128.0);
  const std::size_t stride = static_cast<std::size_t>(w) * 3;
  const std::uint8_t* p00 = o.Src.data() + static_cast<std::size_t>(iy) * stride + static_cast<std::size_t>(ix) * 3;
  const bool lastColumn = ix + 1 >= w;
  const bool lastRow = iy + 1 >= h;
  if (lastColumn && lastRow) {
    WarpcoreCopyPixel(out, p00);
  } else if (lastColumn) {
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(WarpcoreStep(p00[c], p00[stride + c], wy));
  } else if (lastRow) {
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(WarpcoreStep(p00[c], p00[3 + c], wx));
  } else {
    for (int c = 0; c < 3; ++c) {
      const std::int16_t left = WarpcoreStep(p00[c], p00[stride + c], wy);
      const std::int16_t right = WarpcoreStep(p00[3 + c], p00[stride + 3 + c], wy);
      out[c] = static_cast<std::uint8_t>(WarpcoreStep(left, right, wx));
    }
  }
}

// One destination pixel of the per-pixel double kernel at source point (sx, sy): the last source
// column and row never contribute.
inline void WarpcoreDoublePixel(const TWarpcoreObject& o, double sx, double sy, std::uint8_t* out) {
  const std::int32_t w = o.SrcWidth;
  const std::int32_t h = o.SrcHeight;
  if (!WarpcoreMayCast(sx, sy, w, h)) {
    WarpcoreCopyPixel(out, o.Fill);
    return;
  }
  const std::int32_t ix = static_cast<std::int32_t>(sx);
  const std::int32_t iy = static_cast<std::int32_t>(sy);
  if (ix + 1 >= w || iy + 1 >= h) {
    WarpcoreCopyPixel(out, o.Fill);
    return;
  }
  const double fx = sx - ix;
  const double fy = sy - iy;
  const std::size_t stride = static_cast<std::size_t>(w) * 3;
  const std::uint8_t* p00 = o.Src.data() + static_cast<std::size_t>(iy) * stride + static_cast<std::size_t>(ix) * 3;
  for (int c = 0; c < 3; ++c) {
    const int a = p00[c], b = p00[3 + c], d = p00[stride + c], e = p00[stride + 3 + c];
    // Each value lies well inside int range, so the casts truncate toward zero safely.
    const int left = static_cast<int>(a + (d - a) * fy) & 0xFF;
    const int right = static_cast<int>(b + (e - b) * fy) & 0xFF;
    out[c] = static_cast<std::uint8_t>(static_cast<int>(left + (right - left) * fx) & 0xFF);
  }
}
