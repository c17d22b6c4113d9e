#pragma once
// Two text checks: letters, digits and allowed signs only; and the removal of line breaks. And
// the exact comparison of two short runs of code units or bytes, inline, for names and values.

#include <QString>

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// True when every character of the text, after blanks and control characters are trimmed from
// both ends, is an ASCII digit, an ASCII letter or one of `allowedSigns`. True for a text that
// is empty after trimming.
bool IsAlphaNumText(QString text, QString allowedSigns);
// The text with every CR and LF removed.
QString DeleteLineBreaks(QString text);

// True when the n units (code units, or bytes) at a and at b are the same. Names and values are
// short: inline compares beat a call (always inlined: the parser, a large function, otherwise
// calls it). Sixteen, eight, four or two bytes a step, the last step taking the last bytes again
// in part.
template <typename U>
[[gnu::always_inline]] inline bool ZrSameUnits(const U* a, const U* b, qsizetype n) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  const qsizetype bytes = n * static_cast<qsizetype>(sizeof(U));
  const auto same = [](const unsigned char* p, const unsigned char* q, auto word) {
    decltype(word) u, v;
    std::memcpy(&u, p, sizeof u);
    std::memcpy(&v, q, sizeof v);
    return u == v;
  };
#if defined(__SSE2__)
  if (bytes >= 16) {
    const auto same16 = [](const unsigned char* p, const unsigned char* q) {
      const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      return _mm_movemask_epi8(_mm_cmpeq_epi8(u, v)) == 0xFFFF;
    };
    for (qsizetype i = 0; i + 16 < bytes; i += 16)
      if (!same16(x + i, y + i)) return false;
    return same16(x + bytes - 16, y + bytes - 16);
  }
#endif
  if (bytes >= 8) {
    for (qsizetype i = 0; i + 8 < bytes; i += 8)
      if (!same(x + i, y + i, std::uint64_t())) return false;
    return same(x + bytes - 8, y + bytes - 8, std::uint64_t());
  }
  if (bytes >= 4) return same(x, y, std::uint32_t()) && same(x + bytes - 4, y + bytes - 4, std::uint32_t());
  if (bytes >= 2) return same(x, y, std::uint16_t()) && same(x + bytes - 2, y + bytes - 2, std::uint16_t());
  return bytes <= 0 || x[0] == y[0];
}
