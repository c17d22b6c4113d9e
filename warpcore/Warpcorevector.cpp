// The first fixed-point row kernel, vectorised: with SSE2, two destination pixels share one pass
// of the mapping in double lanes, and each inner pixel interpolates its three bytes of two
// neighbours at once in 16-bit lanes; where the processor has AVX2 (checked at run time), four
// pixels share the mapping and two pixels one interpolation. The bytes equal those of the
// scalar kernel: the mapping runs the same operations in the same order (no fused multiply-add),
// and the steps wrap in 16 bits like WarpcoreStep. Pixels on the last column or row, and the
// fill, take the scalar rules.
#include "Warpcoreobject.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__) && !defined(WARPCORE_NO_AVX2)
#include <immintrin.h>
#define WARPCORE_AVX2 1
#endif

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

#if defined(WARPCORE_AVX2)

// step(a, b, w) in every 16-bit lane of 256 bits.
__attribute__((target("avx2"))) inline __m256i StepLanes256(__m256i a, __m256i b, __m256i w) {
  return _mm256_srai_epi16(
      _mm256_add_epi16(_mm256_slli_epi16(a, 7), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), w)), 7);
}

// Two inner pixels A and B, one in each 128-bit half: the halves hold the lanes of InnerPixel.
// `wy` and `wx` hold A's weight in the low half and B's in the high half. Writes four bytes
// at outA and at outB, like InnerPixel.
__attribute__((target("avx2"))) inline void InnerPixelPair(const std::uint8_t* a, const std::uint8_t* b,
                                                           std::size_t stride, __m256i wy, __m256i wx,
                                                           std::uint8_t* outA, std::uint8_t* outB) {
  const __m128i topBytes = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
  const __m128i bottomBytes = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + stride)),
                                                 _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + stride)));
  const __m256i vertical = StepLanes256(_mm256_cvtepu8_epi16(topBytes), _mm256_cvtepu8_epi16(bottomBytes), wy);
  __m256i result = StepLanes256(vertical, _mm256_srli_si256(vertical, 6), wx);
  result = _mm256_and_si256(result, _mm256_set1_epi16(0xFF));
  result = _mm256_packus_epi16(result, result);
  const auto bytesA = static_cast<std::uint32_t>(_mm256_cvtsi256_si32(result));
  const auto bytesB = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm256_extracti128_si256(result, 1)));
  std::memcpy(outA, &bytesA, 4);
  std::memcpy(outB, &bytesB, 4);
}

// Four pixels at a time; a group with any pixel off the inner area goes pixel by pixel through
// the scalar rules, from the same sx and sy.
__attribute__((target("avx2"))) void FixedRowAvx2(const TWarpcoreObject& o, std::int32_t y, std::uint8_t* out) {
  const double* param = o.Param;
  const TWarpcoreRowTerms row = WarpcoreRowTerms(param, y);
  const __m256d p0 = _mm256_set1_pd(param[0]);
  const __m256d p3 = _mm256_set1_pd(param[3]);
  const __m256d p5 = _mm256_set1_pd(param[5]);
  const __m256d p6 = _mm256_set1_pd(param[6]);
  const __m256d p9 = _mm256_set1_pd(param[9]);
  const __m256d numX = _mm256_set1_pd(row.NumX);
  const __m256d denX = _mm256_set1_pd(row.DenX);
  const __m256d numY = _mm256_set1_pd(row.NumY);
  const __m256d denY = _mm256_set1_pd(row.DenY);
  const __m256d minusOne = _mm256_set1_pd(-1.0);
  const __m256d width = _mm256_set1_pd(static_cast<double>(o.SrcWidth));
  const __m256d height = _mm256_set1_pd(static_cast<double>(o.SrcHeight));
  const __m256d scale = _mm256_set1_pd(128.0);
  const __m256d four = _mm256_set1_pd(4.0);
  const __m128i lastColumn = _mm_set1_epi32(o.SrcWidth - 1);
  const __m128i lastRow = _mm_set1_epi32(o.SrcHeight - 1);
  const __m256i pickAB = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
  const __m256i pickCD = _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3);
  const std::size_t stride = static_cast<std::size_t>(o.SrcWidth) * 3;
  const __m256i stride64 = _mm256_set1_epi64x(static_cast<long long>(stride));
  const std::uint8_t* src = o.Src.data();

  __m256d xs = _mm256_setr_pd(0.0, 1.0, 2.0, 3.0);  // exact as doubles
  std::int32_t x = 0;
  for (; x + 3 < o.DstWidth; x += 4, out += 12, xs = _mm256_add_pd(xs, four)) {
    const __m256d u = _mm256_sub_pd(xs, p5);
    const __m256d sx = _mm256_div_pd(_mm256_add_pd(_mm256_mul_pd(p0, u), numX), _mm256_add_pd(_mm256_mul_pd(p3, u), denX));
    const __m256d sy = _mm256_div_pd(_mm256_add_pd(_mm256_mul_pd(p6, u), numY), _mm256_add_pd(_mm256_mul_pd(p9, u), denY));
    const __m256d castable =
        _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(sx, minusOne, _CMP_GT_OQ), _mm256_cmp_pd(sx, width, _CMP_LT_OQ)),
                      _mm256_and_pd(_mm256_cmp_pd(sy, minusOne, _CMP_GT_OQ), _mm256_cmp_pd(sy, height, _CMP_LT_OQ)));
    const __m128i ix = _mm256_cvttpd_epi32(sx);
    const __m128i iy = _mm256_cvttpd_epi32(sy);
    const __m128i inner = _mm_and_si128(_mm_cmplt_epi32(ix, lastColumn), _mm_cmplt_epi32(iy, lastRow));
    if ((_mm256_movemask_pd(castable) & _mm_movemask_ps(_mm_castsi128_ps(inner))) != 15) {
      alignas(32) double sxs[4], sys[4];
      _mm256_store_pd(sxs, sx);
      _mm256_store_pd(sys, sy);
      for (int lane = 0; lane < 4; ++lane) WarpcoreFixedPixel(o, sxs[lane], sys[lane], out + 3 * lane);
      continue;
    }
    const __m128i wx = _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_sub_pd(sx, _mm256_cvtepi32_pd(ix)), scale));
    const __m128i wy = _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_sub_pd(sy, _mm256_cvtepi32_pd(iy)), scale));
    // Each 32-bit lane of wx16/wy16 holds one pixel's weight twice, as 16-bit lanes.
    const __m256i wx16 = _mm256_castsi128_si256(_mm_unpacklo_epi16(_mm_packs_epi32(wx, wx), _mm_packs_epi32(wx, wx)));
    const __m256i wy16 = _mm256_castsi128_si256(_mm_unpacklo_epi16(_mm_packs_epi32(wy, wy), _mm_packs_epi32(wy, wy)));
    // Byte offsets iy * stride + ix * 3 in 64 bits (stride fits 32 bits, checked by the caller).
    const __m256i ix64 = _mm256_cvtepi32_epi64(ix);
    const __m256i offsets = _mm256_add_epi64(_mm256_mul_epu32(_mm256_cvtepi32_epi64(iy), stride64),
                                             _mm256_add_epi64(ix64, _mm256_add_epi64(ix64, ix64)));
    alignas(32) std::uint64_t offset[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(offset), offsets);
    InnerPixelPair(src + offset[0], src + offset[1], stride, _mm256_permutevar8x32_epi32(wy16, pickAB),
                   _mm256_permutevar8x32_epi32(wx16, pickAB), out, out + 3);
    InnerPixelPair(src + offset[2], src + offset[3], stride, _mm256_permutevar8x32_epi32(wy16, pickCD),
                   _mm256_permutevar8x32_epi32(wx16, pickCD), out + 6, out + 9);
  }
  for (; x < o.DstWidth; ++x, out += 3) {
    double sx, sy;
    WarpcoreMapPoint(param, row, x, sx, sy);
    WarpcoreFixedPixel(o, sx, sy, out);
  }
}

// AVX2 where the processor has it; the 64-bit offsets multiply a stride of 32 bits.
bool UseAvx2(std::size_t stride) { return stride <= 0xFFFFFFFFu && __builtin_cpu_supports("avx2"); }

#endif  // WARPCORE_AVX2

}  // namespace

void TWarpcoreObject::FixedRowVector(std::int32_t y, std::uint8_t* out) const {
#if defined(WARPCORE_AVX2)
  if (UseAvx2(static_cast<std::size_t>(SrcWidth) * 3)) {
    FixedRowAvx2(*this, y, out);
    return;
  }
#endif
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
