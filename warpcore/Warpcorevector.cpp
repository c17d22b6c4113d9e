// The first fixed-point row kernel, vectorised: with SSE2, two destination pixels share one pass
// of the mapping in double lanes, and each inner pixel interpolates its three bytes of two
// neighbours at once in 16-bit lanes; where the processor has AVX2 (checked at run time), four
// pixels share the mapping and one interpolation. The bytes equal those of the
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

// Four inner pixels A, B, C and D, each as InnerPixel has it: the 8 bytes at A and at B fill
// the low half, those at C and D the high half, so that one unpack widens A and C (the low
// bytes of each half) and one B and D. `offset` holds the byte offsets of the four pixels,
// `wx32` and `wy32` their weights in 32-bit lanes. Writes six bytes at out and eight at
// out + 6: the last two land on the next pixel, which is written after this group, or in the pad.
__attribute__((target("avx2"))) inline void InnerPixelQuad(const std::uint8_t* src, const std::uint32_t* offset,
                                                           std::size_t stride, __m128i wx32, __m128i wy32,
                                                           std::uint8_t* out) {
  // The 8 bytes at p in the low half, the 8 at q in the high half.
  const auto sixteen = [](const std::uint8_t* p, const std::uint8_t* q) {
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
                                         reinterpret_cast<const double*>(q)));
  };
  const std::uint8_t* a = src + offset[0];
  const std::uint8_t* b = src + offset[1];
  const std::uint8_t* c = src + offset[2];
  const std::uint8_t* d = src + offset[3];
  const __m256i top = _mm256_inserti128_si256(_mm256_castsi128_si256(sixteen(a, b)), sixteen(c, d), 1);
  const __m256i bottom =
      _mm256_inserti128_si256(_mm256_castsi128_si256(sixteen(a + stride, b + stride)), sixteen(c + stride, d + stride), 1);
  // Each half takes its two pixels' weights (A and B low, C and D high); one shuffle then spreads
  // the first or the second of them over the half's eight 16-bit lanes.
  const __m256i pairs = _mm256_setr_epi32(0, 1, 0, 1, 2, 3, 2, 3);
  const __m256i first = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                         0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1);
  const __m256i second = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5,
                                          4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5);
  const __m256i wx = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(wx32), pairs);
  const __m256i wy = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(wy32), pairs);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i verticalAC = StepLanes256(_mm256_unpacklo_epi8(top, zero), _mm256_unpacklo_epi8(bottom, zero),
                                          _mm256_shuffle_epi8(wy, first));
  const __m256i verticalBD = StepLanes256(_mm256_unpackhi_epi8(top, zero), _mm256_unpackhi_epi8(bottom, zero),
                                          _mm256_shuffle_epi8(wy, second));
  const __m256i low = _mm256_set1_epi16(0xFF);  // low 8 bits, so the pack never saturates
  const __m256i resultAC =
      _mm256_and_si256(StepLanes256(verticalAC, _mm256_srli_si256(verticalAC, 6), _mm256_shuffle_epi8(wx, first)), low);
  const __m256i resultBD =
      _mm256_and_si256(StepLanes256(verticalBD, _mm256_srli_si256(verticalBD, 6), _mm256_shuffle_epi8(wx, second)), low);
  // The pack leaves A in bytes 0-2 and B in bytes 8-10 of the low half, C and D so in the high
  // half; each half's six then go in a row.
  const __m256i bytes = _mm256_shuffle_epi8(
      _mm256_packus_epi16(resultAC, resultBD),
      _mm256_setr_epi8(0, 1, 2, 8, 9, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                       0, 1, 2, 8, 9, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(bytes));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 6), _mm256_extracti128_si256(bytes, 1));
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
  const std::size_t stride = static_cast<std::size_t>(o.SrcWidth) * 3;
  const __m128i stride32 = _mm_set1_epi32(static_cast<std::int32_t>(stride));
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
    // Byte offsets iy * stride + ix * 3 in 32 bits (the pixel bytes fit them, checked by the
    // caller; the low 32 bits of the product are the same signed or not).
    const __m128i offsets = _mm_add_epi32(_mm_mullo_epi32(iy, stride32), _mm_add_epi32(ix, _mm_add_epi32(ix, ix)));
    alignas(16) std::uint32_t offset[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(offset), offsets);
    InnerPixelQuad(src, offset, stride, wx, wy, out);
  }
  for (; x < o.DstWidth; ++x, out += 3) {
    double sx, sy;
    WarpcoreMapPoint(param, row, x, sx, sy);
    WarpcoreFixedPixel(o, sx, sy, out);
  }
}

// AVX2 where the processor has it and the source's offsets fit 32 bits.
bool UseAvx2(std::size_t pixelBytes) { return pixelBytes <= 0xFFFFFFFFu && __builtin_cpu_supports("avx2"); }

#endif  // WARPCORE_AVX2

}  // namespace

void TWarpcoreObject::FixedRowVector(std::int32_t y, std::uint8_t* out) const {
#if defined(WARPCORE_AVX2)
  if (UseAvx2(static_cast<std::size_t>(SrcWidth) * static_cast<std::size_t>(SrcHeight) * 3)) {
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
