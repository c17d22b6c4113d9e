// The first fixed-point row kernel, vectorised with SSE2: two destination pixels share one pass
// of the mapping in double lanes, and each inner pixel interpolates its three bytes of two
// neighbours at once in 16-bit lanes. The bytes equal those of the scalar kernel: the mapping
// runs the same operations in the same order, and the steps wrap in 16 bits like WarpcoreStep.
// Pixels on the last column or row, and the fill, take the scalar rules.
#include "Warpcoreobject.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// step(a, b, w) in every 16-bit lane: (a*128 + (b - a)*w) >> 7, wrapping, arithmetic shift.
inline __m128i StepLanes(__m128i a, __m128i b, __m128i w) {
  return _mm_srai_epi16(_mm_add_epi16(_mm_slli_epi16(a, 7), _mm_mullo_epi16(_mm_sub_epi16(b, a), w)), 7);
}

// An inner pixel (ix + 1 < W, iy + 1 < H) at p00. One load takes P00 into lanes 0-2 and P10 into
// lanes 3-5 (lanes 6-7 hold bytes of the next pixel, or the pad, and are never used); the row
// below gives P01 and P11 the same way, so both vertical steps take one multiply. The
// horizontal step works on P10's lanes moved down onto P00's. Writes four bytes: the fourth
// lands on the next pixel, which is written after this one, or in the pad.
inline void InnerPixel(const std::uint8_t* p00, std::size_t stride, int wx, int wy, std::uint8_t* out) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p00)), zero);
  const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p00 + stride)), zero);
  const __m128i vertical = StepLanes(top, bottom, _mm_set1_epi16(static_cast<short>(wy)));
  __m128i result = StepLanes(vertical, _mm_srli_si128(vertical, 6), _mm_set1_epi16(static_cast<short>(wx)));
  result = _mm_and_si128(result, _mm_set1_epi16(0xFF));  // low 8 bits, so the pack never saturates
  const auto bytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(result, result)));
  std::memcpy(out, &bytes, 4);
}

}  // namespace

void TWarpcoreObject::FixedRowVector(std::int32_t y, std::uint8_t* out) const {
  const TWarpcoreRowTerms row = WarpcoreRowTerms(Param, y);
  const __m128d p0 = _mm_set1_pd(Param[0]);
  const __m128d p3 = _mm_set1_pd(Param[3]);
  const __m128d p5 = _mm_set1_pd(Param[5]);
  const __m128d p6 = _mm_set1_pd(Param[6]);
  const __m128d p9 = _mm_set1_pd(Param[9]);
  const __m128d numX = _mm_set1_pd(row.NumX);
  const __m128d denX = _mm_set1_pd(row.DenX);
  const __m128d numY = _mm_set1_pd(row.NumY);
  const __m128d denY = _mm_set1_pd(row.DenY);
  const __m128d minusOne = _mm_set1_pd(-1.0);
  const __m128d width = _mm_set1_pd(static_cast<double>(SrcWidth));
  const __m128d height = _mm_set1_pd(static_cast<double>(SrcHeight));
  const __m128d scale = _mm_set1_pd(128.0);
  const __m128d two = _mm_set1_pd(2.0);
  const __m128i lastColumn = _mm_set1_epi32(SrcWidth - 1);
  const __m128i lastRow = _mm_set1_epi32(SrcHeight - 1);
  const std::size_t stride = static_cast<std::size_t>(SrcWidth) * 3;
  const std::uint8_t* src = Src.data();

  __m128d xs = _mm_set_pd(1.0, 0.0);  // x and x + 1, exact as doubles
  std::int32_t x = 0;
  for (; x + 1 < DstWidth; x += 2, out += 6, xs = _mm_add_pd(xs, two)) {
    const __m128d u = _mm_sub_pd(xs, p5);
    const __m128d sx = _mm_div_pd(_mm_add_pd(_mm_mul_pd(p0, u), numX), _mm_add_pd(_mm_mul_pd(p3, u), denX));
    const __m128d sy = _mm_div_pd(_mm_add_pd(_mm_mul_pd(p6, u), numY), _mm_add_pd(_mm_mul_pd(p9, u), denY));
    const __m128d castable = _mm_and_pd(_mm_and_pd(_mm_cmpgt_pd(sx, minusOne), _mm_cmplt_pd(sx, width)),
                                        _mm_and_pd(_mm_cmpgt_pd(sy, minusOne), _mm_cmplt_pd(sy, height)));
    // Lanes that may not be cast give the processor's indefinite value here and are not used.
    const __m128i ix = _mm_cvttpd_epi32(sx);
    const __m128i iy = _mm_cvttpd_epi32(sy);
    const __m128i inner = _mm_and_si128(_mm_cmplt_epi32(ix, lastColumn), _mm_cmplt_epi32(iy, lastRow));
    const int innerMask = _mm_movemask_pd(castable) & _mm_movemask_ps(_mm_castsi128_ps(inner));
    const __m128i wx = _mm_cvttpd_epi32(_mm_mul_pd(_mm_sub_pd(sx, _mm_cvtepi32_pd(ix)), scale));
    const __m128i wy = _mm_cvttpd_epi32(_mm_mul_pd(_mm_sub_pd(sy, _mm_cvtepi32_pd(iy)), scale));
    alignas(16) std::int32_t ixs[4], iys[4], wxs[4], wys[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(ixs), ix);
    _mm_store_si128(reinterpret_cast<__m128i*>(iys), iy);
    _mm_store_si128(reinterpret_cast<__m128i*>(wxs), wx);
    _mm_store_si128(reinterpret_cast<__m128i*>(wys), wy);
    if (innerMask == 3) {
      InnerPixel(src + static_cast<std::size_t>(iys[0]) * stride + static_cast<std::size_t>(ixs[0]) * 3, stride,
                 wxs[0], wys[0], out);
      InnerPixel(src + static_cast<std::size_t>(iys[1]) * stride + static_cast<std::size_t>(ixs[1]) * 3, stride,
                 wxs[1], wys[1], out + 3);
      continue;
    }
    alignas(16) double sxs[2], sys[2];
    _mm_store_pd(sxs, sx);
    _mm_store_pd(sys, sy);
    for (int lane = 0; lane < 2; ++lane) {
      if (innerMask & (1 << lane)) {
        InnerPixel(src + static_cast<std::size_t>(iys[lane]) * stride + static_cast<std::size_t>(ixs[lane]) * 3,
                   stride, wxs[lane], wys[lane], out + 3 * lane);
      } else {
        WarpcoreFixedPixel(*this, sxs[lane], sys[lane], out + 3 * lane);
      }
    }
  }
  if (x < DstWidth) {
    double sx, sy;
    WarpcoreMapPoint(Param, row, x, sx, sy);
    WarpcoreFixedPixel(*this, sx, sy, out);
  }
}

#else

// Without SSE2 the first kernel is the scalar one; the bytes are the same.
void TWarpcoreObject::FixedRowVector(std::int32_t y, std::uint8_t* out) const { FixedRowScalar(y, out); }

#endif
