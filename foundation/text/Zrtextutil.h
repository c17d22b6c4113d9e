#pragma once
// Two text checks: letters, digits and allowed signs only; and the removal of line breaks. And
// the exact comparison of two short runs of code units, inline, for names and values.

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

// True when the n code units at a and at b are the same. Names and values are short: inline
// compares beat a call (always inlined: the parser, a large function, otherwise calls it). Eight
// or four units a step, the last step taking the last units again in part; shorter runs in two
// or one steps.
[[gnu::always_inline]] inline bool ZrSameUnits(const char16_t* a, const char16_t* b, qsizetype n) {
  const auto word = [](const char16_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  };
  const auto halfWord = [](const char16_t* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
  };
#if defined(__SSE2__)
  if (n >= 8) {
    const auto same8 = [](const char16_t* x, const char16_t* y) {
      const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x));
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
      return _mm_movemask_epi8(_mm_cmpeq_epi8(u, v)) == 0xFFFF;
    };
    for (qsizetype i = 0; i + 8 < n; i += 8)
      if (!same8(a + i, b + i)) return false;
    return same8(a + n - 8, b + n - 8);
  }
#endif
  if (n >= 4) {
    for (qsizetype i = 0; i + 4 < n; i += 4)
      if (word(a + i) != word(b + i)) return false;
    return word(a + n - 4) == word(b + n - 4);
  }
  if (n >= 2) return halfWord(a) == halfWord(b) && halfWord(a + n - 2) == halfWord(b + n - 2);
  return n <= 0 || a[0] == b[0];
}
