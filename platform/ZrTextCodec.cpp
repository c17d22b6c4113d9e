#include "ZrTextCodec.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>
#include <iconv.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The three-byte UTF-8 paths use SSSE3 byte shuffles and AVX2, which the x86-64 baseline lacks:
// they are compiled for those on their own and chosen at run time.
#if defined(__x86_64__) || defined(__i386__)
#define ZR_UTF8_SSSE3 1
#include <immintrin.h>
#include <tmmintrin.h>
#endif

namespace {

#include "ZrCp932Tables.inc"

const QString kIncompleteCharacter = QStringLiteral("incomplete character at the end of the data");

QString InvalidCharacterAt(qsizetype offset) {
  return QStringLiteral("invalid or unconvertible character at offset %1").arg(offset);
}

// CP932 by table, as iconv's CP932 converts: a bad byte (no character, or a lead byte without a
// second byte that makes a character) fails on its own; replace mode marks it with U+FFFD and
// reads on from the next byte. A lead byte at the very end is an incomplete character.
constexpr bool Cp932KeepsAscii() {
  for (unsigned b = 0; b < 0x80; ++b)
    if (kCp932Single[b] != b) return false;
  return true;
}

// Copies the run of ASCII bytes at p[i] (at least one byte, which the caller has seen) to out,
// widening each to a code unit, sixteen at a time where it can; i and used move past the run.
// `out` has room for one unit per byte of input.
inline void CopyAsciiRun(const unsigned char* p, qsizetype n, qsizetype& i, char16_t* out, qsizetype& used) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  while (i + 16 <= n) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // Sixteen units are written either way (within the room: used <= i); only the ASCII ones count.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used + 8), _mm_unpackhi_epi8(bytes, zero));
    const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
    if (high != 0) {
      const int ascii = __builtin_ctz(high);
      i += ascii;
      used += ascii;
      return;
    }
    i += 16;
    used += 16;
  }
#endif
  while (i < n && p[i] < 0x80) out[used++] = p[i++];
}

// A byte has a row of pairs exactly when it is marked as a lead byte.
constexpr bool Cp932LeadRowsMatchMarks() {
  for (unsigned b = 0; b < 256; ++b)
    if ((kCp932LeadRow[b] != 0) != (kCp932Single[b] == 0xFFFF)) return false;
  return true;
}
static_assert(Cp932LeadRowsMatchMarks());

TZrCodecResult DecodeCp932(const QByteArray& bytes, QString& text, bool strict) {
  TZrCodecResult r{true, -1, {}};
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  text.resize(n);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  qsizetype used = 0;
  for (qsizetype i = 0; i < n;) {
    if constexpr (Cp932KeepsAscii()) {
      if (p[i] < 0x80) {
        CopyAsciiRun(p, n, i, out, used);
        continue;
      }
    }
    // Runs of double-byte characters (kanji and kana) straight from the lead-byte rows.
    if (kCp932LeadRow[p[i]] != 0 && i + 1 < n) {
      qsizetype k = i;
      do {
        const char16_t pair = kCp932Pairs[kCp932LeadRow[p[k]] - 1][p[k + 1]];
        if (pair == 0xFFFF) break;
        out[used++] = pair;
        k += 2;
      } while (k + 1 < n && kCp932LeadRow[p[k]] != 0);
      if (k != i) {
        i = k;
        continue;
      }
    }
    const char16_t one = kCp932Single[p[i]];
    if (one < 0xFFFE) {
      out[used++] = one;
      ++i;
      continue;
    }
    bool incomplete = false;
    if (one == 0xFFFF) {
      if (i + 1 < n) {
        const char16_t pair = kCp932Pairs[kCp932LeadRow[p[i]] - 1][p[i + 1]];
        if (pair != 0xFFFF) {
          out[used++] = pair;
          i += 2;
          continue;
        }
      } else {
        incomplete = true;
      }
    }
    if (strict) {
      text.clear();
      return TZrCodecResult{false, i, incomplete ? kIncompleteCharacter : InvalidCharacterAt(i)};
    }
    if (r.ErrorOffset < 0) r.ErrorOffset = i;
    out[used++] = 0xFFFD;
    ++i;
  }
  text.resize(used);
  return r;
}

// UTF-16 to CP932 by table, as iconv converts: a character without a code (a character beyond
// the BMP, a lone surrogate) fails at its first code unit; replace mode writes '?' for it. The
// tag characters are passed over.
TZrCodecResult EncodeCp932(const QString& text, QByteArray& bytes, bool strict) {
  TZrCodecResult r{true, -1, {}};
  const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype n = text.size();
  bytes.resize(n * 2);
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  qsizetype used = 0;
  for (qsizetype i = 0; i < n;) {
    const char16_t u = s[i];
    qsizetype width = 1;
    bool incomplete = false;
    if (u < 0xD800 || u > 0xDFFF) {
      const std::uint16_t code = kCp932Encode[kCp932EncodeBlock[u >> 8]][u & 0xFF];
      if (code != 0xFFFF) {
        if (code > 0xFF) out[used++] = static_cast<unsigned char>(code >> 8);
        out[used++] = static_cast<unsigned char>(code);
        ++i;
        continue;
      }
    } else if (u <= 0xDBFF) {
      if (i + 1 >= n) incomplete = true;
      else if (s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) width = 2;
      const char32_t c = width == 2 ? 0x10000 + ((char32_t(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00) : 0;
      if (c >= kCp932IgnoredFirst && c <= kCp932IgnoredLast && c != 0) {
        i += 2;
        continue;
      }
    }
    if (strict) {
      bytes.clear();
      return TZrCodecResult{false, i, incomplete ? kIncompleteCharacter : InvalidCharacterAt(i * 2)};
    }
    if (r.ErrorOffset < 0) r.ErrorOffset = i;
    out[used++] = '?';
    i += width;
  }
  bytes.resize(used);
  return r;
}

// The character of UTF-8 that starts at i with a byte of 0x80 or more: its length and code
// point; false when it is ill-formed (cut, overlong, a surrogate, past U+10FFFF).
inline bool Utf8SequenceAt(const unsigned char* p, qsizetype n, qsizetype i, int& len, char32_t& cp) {
  const unsigned char c = p[i];
  if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
  else return false;
  if (i + len > n) return false;
  for (int k = 1; k < len; ++k) {
    if ((p[i + k] & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (p[i + k] & 0x3F);
  }
  if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
  return cp < 0xD800 || cp > 0xDFFF;
}

// One character of well-formed UTF-8 at i, of any length; false when it is ill-formed.
inline bool DecodeOneUtf8(const unsigned char* p, qsizetype n, qsizetype& i, char16_t* out, qsizetype& used) {
  const unsigned char c = p[i];
  if (c < 0x80) {
    out[used++] = c;
    ++i;
    return true;
  }
  int len;
  char32_t cp;
  if (!Utf8SequenceAt(p, n, i, len, cp)) return false;
  if (cp >= 0x10000) {
    out[used++] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
    out[used++] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
  } else {
    out[used++] = char16_t(cp);
  }
  i += len;
  return true;
}

// Well-formed UTF-8 (as ZrIsValidUtf8 has it) to UTF-16 in one pass, runs of ASCII sixteen bytes
// at a time, runs of three-byte characters in a tight loop. False at the first ill-formed
// sequence, leaving the text undefined.
bool DecodeWellFormedUtf8Plain(const unsigned char* p, qsizetype n, char16_t* out, qsizetype& used) {
  used = 0;
  qsizetype i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      CopyAsciiRun(p, n, i, out, used);
      continue;
    }
    if ((c & 0xF0) == 0xE0 && i + 2 < n) {  // three bytes: kana and kanji, mostly in runs
      bool more = true;
      do {
        const unsigned c0 = p[i], c1 = p[i + 1], c2 = p[i + 2];
        if ((c1 & 0xC0) != 0x80 || (c2 & 0xC0) != 0x80) return false;
        const char16_t cp = char16_t((c0 & 0x0F) << 12 | (c1 & 0x3F) << 6 | (c2 & 0x3F));
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out[used++] = cp;
        i += 3;
        more = i + 2 < n && (p[i] & 0xF0) == 0xE0;
      } while (more);
      continue;
    }
    if (!DecodeOneUtf8(p, n, i, out, used)) return false;
  }
  return true;
}

#if defined(ZR_UTF8_SSSE3)
// The shuffles that gather the chosen 16-bit lanes of eight into the first ones, in order, by
// the mask of the chosen (lanes past them are scratch), and how many there are.
struct TLaneGather {
  alignas(16) signed char Shuffle[16];
  std::uint32_t Count;
};

struct TLaneGathers {
  TLaneGather Of[256];
};

constexpr TLaneGathers MakeLaneGathers() {
  TLaneGathers t{};
  for (unsigned mask = 0; mask < 256; ++mask) {
    TLaneGather& g = t.Of[mask];
    for (int k = 0; k < 16; ++k) g.Shuffle[k] = -1;
    unsigned k = 0;
    for (int lane = 0; lane < 8; ++lane) {
      if ((mask >> lane & 1u) == 0) continue;
      g.Shuffle[2 * k] = static_cast<signed char>(2 * lane);
      g.Shuffle[2 * k + 1] = static_cast<signed char>(2 * lane + 1);
      ++k;
    }
    g.Count = k;
  }
  return t;
}

constexpr TLaneGathers kLaneGathers = MakeLaneGathers();


// One step of the SSSE3 decoder at i (eighteen bytes readable there): sixteen ASCII bytes, the
// characters begun in fourteen bytes of ASCII and three-byte characters, or one character of
// any other kind. False when the text is ill-formed there.
__attribute__((target("ssse3"), always_inline)) inline bool DecodeUtf8StepSsse3(const unsigned char* p, qsizetype n,
                                                                            qsizetype& i, char16_t* out,
                                                                            qsizetype& used) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
  const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v));
  if (__builtin_expect(high == 0, 0)) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used + 8), _mm_unpackhi_epi8(v, zero));
    i += 16;
    used += 16;
    return true;
  }
  const __m128i isLead = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xF0))), _mm_set1_epi8(char(0xE0)));
  const unsigned lead = static_cast<unsigned>(_mm_movemask_epi8(isLead));
  const unsigned cont = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)))));
  const unsigned leads = lead & 0x3FFFu;
  const unsigned tails = (leads << 1) | (leads << 2);
  // Bytes 0 to 13 are ASCII, lead bytes of three and their continuation bytes (those of a
  // character begun there may reach bytes 14 and 15), and nothing else.
  const bool mixed = (cont & (0x3FFFu | tails)) == tails && (leads & tails) == 0 &&
                     ((~high | lead | cont) & 0x3FFFu) == 0x3FFFu;
  if (!mixed) return DecodeOneUtf8(p, n, i, out, used);
  // Lane j: byte j alone, or byte j with the two after it as a three-byte character.
  const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
  const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 2));
  const auto lanes = [&](__m128i b0, __m128i b1, __m128i b2, __m128i three) {
    const __m128i joined = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(b0, _mm_set1_epi16(0x0F)), 12),
                                        _mm_or_si128(_mm_slli_epi16(_mm_and_si128(b1, _mm_set1_epi16(0x3F)), 6),
                                                     _mm_and_si128(b2, _mm_set1_epi16(0x3F))));
    return _mm_or_si128(_mm_and_si128(three, joined), _mm_andnot_si128(three, b0));
  };
  const __m128i lo = lanes(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(v1, zero), _mm_unpacklo_epi8(v2, zero),
                           _mm_unpacklo_epi8(isLead, isLead));
  const __m128i hi = lanes(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi8(v1, zero), _mm_unpackhi_epi8(v2, zero),
                           _mm_unpackhi_epi8(isLead, isLead));
  // Overlong forms have the top five bits 00000, surrogates 11011 (looked at where a
  // three-byte character begins).
  const auto badLanes = [&](__m128i u) {
    const __m128i top = _mm_and_si128(u, _mm_set1_epi16(short(0xF800)));
    return _mm_or_si128(_mm_cmpeq_epi16(top, zero), _mm_cmpeq_epi16(top, _mm_set1_epi16(short(0xD800))));
  };
  const unsigned bad = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(badLanes(lo), badLanes(hi))));
  if ((bad & leads) != 0) return false;
  const unsigned starts = ~tails & 0x3FFFu;
  const TLaneGather& first = kLaneGathers.Of[starts & 0xFFu];
  const TLaneGather& second = kLaneGathers.Of[starts >> 8];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used),
                   _mm_shuffle_epi8(lo, _mm_load_si128(reinterpret_cast<const __m128i*>(first.Shuffle))));
  used += first.Count;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used),
                   _mm_shuffle_epi8(hi, _mm_load_si128(reinterpret_cast<const __m128i*>(second.Shuffle))));
  used += second.Count;
  // The characters begun in bytes 12 and 13 reach byte 15 or 14.
  i += 14 + (leads >> 12 & 1u) + 2 * (leads >> 13 & 1u);
  return true;
}

// As DecodeWellFormedUtf8Plain, for text that mixes ASCII with three-byte characters in short
// runs (markup with Japanese names and texts): sixteen ASCII bytes at a time, else, when the
// next sixteen bytes hold only those two kinds, every character that begins in their first
// fourteen in one step whatever their order: each byte is decoded as if a character began there
// and the lanes where one does are gathered. Other bytes (two- and four-byte characters, bad
// sequences) go one character at a time.
__attribute__((target("ssse3"))) bool DecodeWellFormedUtf8Ssse3(const unsigned char* p, qsizetype n, char16_t* out,
                                                                qsizetype& used) {
  used = 0;
  qsizetype i = 0;
  // Eighteen bytes to read and at most sixteen units to write (used <= i, room for n units).
  while (i + 18 <= n)
    if (!DecodeUtf8StepSsse3(p, n, i, out, used)) return false;
  while (i < n)
    if (!DecodeOneUtf8(p, n, i, out, used)) return false;
  return true;
}

// The sixteen bytes at `at`, one a lane.
__attribute__((target("avx2"), always_inline)) inline __m256i Utf8UnitsAvx2(const unsigned char* at) {
  return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

// The sixteen bytes at p as sixteen lanes: each byte alone, or, where `leadBytes` marks a lead
// byte, the three-byte character it begins (eighteen bytes readable).
__attribute__((target("avx2"), always_inline)) inline __m256i Utf8LanesAvx2(const unsigned char* p, __m128i leadBytes) {
  const __m256i b0 = Utf8UnitsAvx2(p);
  const __m256i joined =
      _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(b0, _mm256_set1_epi16(0x0F)), 12),
                      _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(Utf8UnitsAvx2(p + 1), _mm256_set1_epi16(0x3F)), 6),
                                      _mm256_and_si256(Utf8UnitsAvx2(p + 2), _mm256_set1_epi16(0x3F))));
  const __m256i three = _mm256_cvtepi8_epi16(leadBytes);
  return _mm256_or_si256(_mm256_and_si256(three, joined), _mm256_andnot_si256(three, b0));
}

// The lanes that would be overlong (top five bits 00000) or surrogates (11011) as three-byte
// characters.
__attribute__((target("avx2"), always_inline)) inline __m256i BadUtf8LanesAvx2(__m256i u) {
  const __m256i top = _mm256_and_si256(u, _mm256_set1_epi16(short(0xF800)));
  return _mm256_or_si256(_mm256_cmpeq_epi16(top, _mm256_setzero_si256()),
                         _mm256_cmpeq_epi16(top, _mm256_set1_epi16(short(0xD800))));
}

// As DecodeWellFormedUtf8Ssse3, thirty-two bytes at a time: while they hold only ASCII and
// three-byte characters, every character that begins in them is decoded in one step and the
// next step takes the next thirty-two, the continuation bytes of a character begun in the last
// two known from the step before; other bytes go a step of the SSSE3 decoder at a time.
__attribute__((target("avx2"))) bool DecodeWellFormedUtf8Avx2(const unsigned char* p, qsizetype n, char16_t* out,
                                                              qsizetype& used) {
  used = 0;
  qsizetype i = 0;
  // Bytes 0 and 1 of the step that continue the character begun in the step before (already
  // written; its lanes read them): they must be continuation bytes, and are passed over when
  // the decoding goes on otherwise.
  std::uint32_t carried = 0;
  const auto passCarried = [&]() {
    for (; carried != 0; carried >>= 1, ++i)
      if ((p[i] & 0xC0) != 0x80) return false;
    return true;
  };
  // Thirty-four bytes to read and at most thirty-two units to write (used <= i, room for n).
  while (i + 34 <= n) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(v));
    const __m256i isLead =
        _mm256_cmpeq_epi8(_mm256_and_si256(v, _mm256_set1_epi8(char(0xF0))), _mm256_set1_epi8(char(0xE0)));
    const auto leads = static_cast<std::uint32_t>(_mm256_movemask_epi8(isLead));
    const auto cont = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_and_si256(v, _mm256_set1_epi8(char(0xC0))), _mm256_set1_epi8(char(0x80)))));
    const std::uint32_t tails = carried | (leads << 1) | (leads << 2);
    // Every byte ASCII, a lead byte of three or a continuation byte, and the continuation bytes
    // exactly those that the lead bytes call for (no lead byte among them, then).
    if (cont != tails || (~high | leads | cont) != 0xFFFFFFFFu) {
      if (!passCarried() || !DecodeUtf8StepSsse3(p, n, i, out, used)) return false;
      continue;
    }
    // Lane j: byte j alone, or byte j with the two after it as a three-byte character; the
    // sixteen lanes of each half of the bytes in one register.
    const __m256i lo = Utf8LanesAvx2(p + i, _mm256_castsi256_si128(isLead));
    const __m256i hi = Utf8LanesAvx2(p + i + 16, _mm256_extracti128_si256(isLead, 1));
    // (the pack interleaves the halves of its two registers: put back in order)
    const __m256i packed =
        _mm256_permute4x64_epi64(_mm256_packs_epi16(BadUtf8LanesAvx2(lo), BadUtf8LanesAvx2(hi)), 0xD8);
    const auto bad = static_cast<std::uint32_t>(_mm256_movemask_epi8(packed));
    if ((bad & leads) != 0) return false;
    const std::uint32_t starts = ~cont;
    const __m128i parts[4] = {_mm256_castsi256_si128(lo), _mm256_extracti128_si256(lo, 1),
                              _mm256_castsi256_si128(hi), _mm256_extracti128_si256(hi, 1)};
    for (int k = 0; k < 4; ++k) {
      const TLaneGather& gather = kLaneGathers.Of[starts >> (8 * k) & 0xFFu];
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + used),
                       _mm_shuffle_epi8(parts[k], _mm_load_si128(reinterpret_cast<const __m128i*>(gather.Shuffle))));
      used += gather.Count;
    }
    // A character begun in byte 30 reaches byte 0 of the next step, one begun in 31 bytes 0 and 1.
    carried = static_cast<std::uint32_t>((std::uint64_t(leads) << 1 | std::uint64_t(leads) << 2) >> 32);
    i += 32;
  }
  if (!passCarried()) return false;
  while (i + 18 <= n)
    if (!DecodeUtf8StepSsse3(p, n, i, out, used)) return false;
  while (i < n)
    if (!DecodeOneUtf8(p, n, i, out, used)) return false;
  return true;
}

bool CpuHasSsse3() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}

bool CpuHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

std::atomic<TZrUtf8Decoder> gUtf8Decoder{TZrUtf8Decoder::Best};

// Well-formed UTF-8 at p to `out`, which has room for n units; `used` the units written. False at
// the first ill-formed sequence, leaving `out` undefined.
bool DecodeWellFormedUtf8(const unsigned char* p, qsizetype n, char16_t* out, qsizetype& used) {
  const TZrUtf8Decoder decoder = gUtf8Decoder.load(std::memory_order_relaxed);
#if defined(ZR_UTF8_SSSE3)
  static const bool avx2 = CpuHasAvx2();
  if (avx2 && decoder == TZrUtf8Decoder::Best) return DecodeWellFormedUtf8Avx2(p, n, out, used);
  static const bool ssse3 = CpuHasSsse3();
  if (ssse3 && decoder != TZrUtf8Decoder::Plain) return DecodeWellFormedUtf8Ssse3(p, n, out, used);
#endif
  return DecodeWellFormedUtf8Plain(p, n, out, used);
}

bool DecodeWellFormedUtf8(const QByteArray& bytes, QString& text) {
  text.resize(bytes.size());
  qsizetype used = 0;
  if (!DecodeWellFormedUtf8(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(),
                            reinterpret_cast<char16_t*>(text.data()), used))
    return false;
  text.resize(used);
  return true;
}

// True when the text holds a surrogate that is not part of a pair.
bool HasLoneSurrogate(const QString& text) {
  const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = s[i];
    if (u < 0xD800 || u > 0xDFFF) continue;
    if (u > 0xDBFF || i + 1 >= n || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return true;
    ++i;
  }
  return false;
}

struct IconvHandle {
  iconv_t cd;
  IconvHandle(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (ok()) iconv_close(cd);
  }
  bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

// Runs iconv over the whole input. On an invalid or incomplete sequence, either stops (strict)
// or calls `onBad`, which may write a replacement and returns how many input bytes to skip.
template <typename OnBad>
TZrCodecResult RunIconv(const char* to, const char* from, const QByteArray& in, QByteArray& out, bool strict,
                        OnBad onBad) {
  TZrCodecResult r;
  out.clear();
  IconvHandle h(to, from);
  if (!h.ok()) {
    r.Error = QStringLiteral("unsupported conversion %1 -> %2").arg(QLatin1String(from), QLatin1String(to));
    return r;
  }
  char* inPtr = const_cast<char*>(in.constData());
  size_t inLeft = static_cast<size_t>(in.size());
  QByteArray buf;
  buf.resize(qMax<qsizetype>(64, in.size() * 4 + 16));
  size_t used = 0;
  auto grow = [&]() { buf.resize(buf.size() * 2); };
  for (;;) {
    char* outPtr = buf.data() + used;
    size_t outLeft = static_cast<size_t>(buf.size()) - used;
    size_t rc = inLeft ? iconv(h.cd, &inPtr, &inLeft, &outPtr, &outLeft) : iconv(h.cd, nullptr, nullptr, &outPtr, &outLeft);
    used = static_cast<size_t>(outPtr - buf.data());
    if (rc != static_cast<size_t>(-1)) {
      if (inLeft == 0) {
        // flush shift state (stateful encodings such as ISO-2022-JP)
        char* o = buf.data() + used;
        size_t ol = static_cast<size_t>(buf.size()) - used;
        if (iconv(h.cd, nullptr, nullptr, &o, &ol) == static_cast<size_t>(-1) && errno == E2BIG) {
          grow();
          continue;
        }
        used = static_cast<size_t>(o - buf.data());
        break;
      }
      continue;
    }
    if (errno == E2BIG) {
      grow();
      continue;
    }
    const qsizetype offset = static_cast<qsizetype>(inPtr - in.constData());
    if (strict) {
      r.ErrorOffset = offset;
      r.Error = errno == EINVAL ? QStringLiteral("incomplete character at the end of the data")
                                : QStringLiteral("invalid or unconvertible character at offset %1").arg(offset);
      return r;
    }
    QByteArray rep;
    size_t skip = onBad(offset, rep);
    if (skip == 0 || skip > inLeft) skip = qMin<size_t>(1, inLeft);
    if (buf.size() - static_cast<qsizetype>(used) < rep.size() + 16) grow();
    memcpy(buf.data() + used, rep.constData(), static_cast<size_t>(rep.size()));
    used += static_cast<size_t>(rep.size());
    inPtr += skip;
    inLeft -= skip;
    iconv(h.cd, nullptr, nullptr, nullptr, nullptr);  // reset shift state
    if (r.ErrorOffset < 0) r.ErrorOffset = offset;
  }
  buf.resize(static_cast<qsizetype>(used));
  out = buf;
  r.Ok = true;
  return r;
}

// One character of ISO-2022-JP re-coded to CP932: where its bytes begin in the re-coded text,
// where it began in the JIS input, and whether it is an undecodable byte (then it has no bytes).
struct TJisUnit {
  qsizetype Start = 0;
  qsizetype Offset = 0;
  bool Bad = false;
};

// ISO-2022-JP is handled as a re-coding of CP932, so that JIS text decodes with the same
// character mapping as Shift_JIS text (FULLWIDTH TILDE for 8160, and so on). Strict: stops at
// the first bad byte (false, `bad` its offset). Otherwise each bad byte is a bad unit and the
// re-coding goes on with the next byte.
bool JisToShiftJis(const QByteArray& in, QByteArray& out, std::vector<TJisUnit>& units, qsizetype& bad, bool strict) {
  enum { Ascii, Kanji, Kana } mode = Ascii;
  out.clear();
  out.reserve(in.size());
  units.clear();
  units.reserve(static_cast<std::size_t>(in.size()));
  const auto* p = reinterpret_cast<const unsigned char*>(in.constData());
  const qsizetype n = in.size();
  // A bad byte at i; false when that ends a strict run.
  auto fail = [&](qsizetype i) {
    if (bad < 0) bad = i;
    if (strict) return false;
    units.push_back({out.size(), i, true});
    return true;
  };
  for (qsizetype i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c == 0x1B) {
      if (i + 2 < n && p[i + 1] == '(' && (p[i + 2] == 'B' || p[i + 2] == 'J')) mode = Ascii;
      else if (i + 2 < n && p[i + 1] == '(' && p[i + 2] == 'I') mode = Kana;
      else if (i + 2 < n && p[i + 1] == '$' && (p[i + 2] == '@' || p[i + 2] == 'B')) mode = Kanji;
      else {
        if (!fail(i)) return false;
        ++i;  // the escape byte alone; what follows is read in the current mode
        continue;
      }
      i += 3;
      continue;
    }
    if (c == 0x0E) { mode = Kana; ++i; continue; }
    if (c == 0x0F) { mode = Ascii; ++i; continue; }
    if (c >= 0x80) {
      if (!fail(i)) return false;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') mode = mode == Kana ? Ascii : mode;
    if (mode == Ascii || c < 0x21) {
      units.push_back({out.size(), i, false});
      out.append(char(c));
      ++i;
      continue;
    }
    if (mode == Kana) {
      if (c > 0x5F) {
        if (!fail(i)) return false;
        ++i;
        continue;
      }
      units.push_back({out.size(), i, false});
      out.append(char(c + 0x80));
      ++i;
      continue;
    }
    if (i + 1 >= n || p[i + 1] < 0x21 || p[i + 1] > 0x7E || c > 0x7E) {
      if (!fail(i)) return false;
      ++i;  // the second byte, if any, is read again on its own
      continue;
    }
    const unsigned j1 = c, j2 = p[i + 1];
    unsigned s1 = ((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70 : 0xB0);
    unsigned s2 = (j1 & 1) ? j2 + (j2 < 0x60 ? 0x1F : 0x20) : j2 + 0x7E;
    units.push_back({out.size(), i, false});
    out.append(char(s1));
    out.append(char(s2));
    i += 2;
  }
  return true;
}

bool ShiftJisToJis(const QByteArray& in, QByteArray& out, qsizetype& bad) {
  enum { Ascii, Kanji, Kana } mode = Ascii;
  out.clear();
  const auto* p = reinterpret_cast<const unsigned char*>(in.constData());
  const qsizetype n = in.size();
  auto to = [&](decltype(mode) m) {
    if (mode == m) return;
    out.append(m == Ascii ? "\x1B(B" : m == Kanji ? "\x1B$B" : "\x1B(I");
    mode = m;
  };
  for (qsizetype i = 0; i < n;) {
    unsigned c = p[i];
    if (c < 0x80) { to(Ascii); out.append(char(c)); ++i; continue; }
    if (c >= 0xA1 && c <= 0xDF) { to(Kana); out.append(char(c - 0x80)); ++i; continue; }
    if (i + 1 >= n) { bad = i; return false; }
    unsigned c2 = p[i + 1];
    if (c >= 0xF0) { bad = i; return false; }  // user-defined and IBM rows have no JIS code
    unsigned row = c <= 0x9F ? (c - 0x70) * 2 : (c - 0xB0) * 2;
    unsigned j1, j2;
    if (c2 >= 0x9F) { j1 = row; j2 = c2 - 0x7E; }
    else { j1 = row - 1; j2 = c2 - (c2 >= 0x80 ? 0x20 : 0x1F); }
    if (j1 < 0x21 || j1 > 0x7E || j2 < 0x21 || j2 > 0x7E) { bad = i; return false; }
    to(Kanji);
    out.append(char(j1));
    out.append(char(j2));
    i += 2;
  }
  to(Ascii);
  return true;
}

// Decodes ISO-2022-JP: each run of re-coded characters between bad bytes goes through the
// CP932 decoder. In replace mode every bad byte of the JIS input and every character CP932
// cannot decode becomes U+FFFD and decoding goes on; ErrorOffset is the first bad byte offset
// in the JIS input.
TZrCodecResult DecodeJis(const QByteArray& bytes, QString& text, bool strict) {
  QByteArray sjis;
  std::vector<TJisUnit> units;
  qsizetype bad = -1;
  if (!JisToShiftJis(bytes, sjis, units, bad, strict))
    return TZrCodecResult{false, bad, QStringLiteral("invalid ISO-2022-JP sequence at offset %1").arg(bad)};
  TZrCodecResult result{true, -1, {}};
  auto noteBad = [&](qsizetype offset) {
    if (result.ErrorOffset < 0) result.ErrorOffset = offset;
  };
  const std::size_t count = units.size();
  for (std::size_t first = 0; first < count;) {
    if (units[first].Bad) {
      text += QChar(0xFFFD);
      noteBad(units[first].Offset);
      ++first;
      continue;
    }
    std::size_t end = first;
    while (end < count && !units[end].Bad) ++end;
    const qsizetype runStart = units[first].Start;
    const qsizetype runEnd = end < count ? units[end].Start : sjis.size();
    // The unit of the run that a byte offset in the run falls in.
    auto unitAt = [&](qsizetype offset) {
      const auto it = std::upper_bound(units.begin() + static_cast<std::ptrdiff_t>(first),
                                       units.begin() + static_cast<std::ptrdiff_t>(end), runStart + offset,
                                       [](qsizetype at, const TJisUnit& unit) { return at < unit.Start; });
      return static_cast<std::size_t>(it - units.begin()) - 1;
    };
    QByteArray utf16;
    TZrCodecResult part = RunIconv("UTF-16LE", "CP932", sjis.mid(runStart, runEnd - runStart), utf16, strict,
                                   [&](qsizetype offset, QByteArray& rep) {
                                     const std::size_t k = unitAt(offset);
                                     noteBad(units[k].Offset);
                                     rep = QByteArray("\xFD\xFF", 2);  // U+FFFD for the whole character
                                     const qsizetype next = k + 1 < end ? units[k + 1].Start : runEnd;
                                     return static_cast<size_t>(next - runStart - offset);
                                   });
    if (!part.Ok) {
      if (part.ErrorOffset < 0) return part;
      const qsizetype offset = units[unitAt(part.ErrorOffset)].Offset;
      return TZrCodecResult{false, offset, QStringLiteral("invalid or unconvertible character at offset %1").arg(offset)};
    }
    text += QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
    first = end;
  }
  return result;
}

}  // namespace

const char* ZrIconvName(TZrTextEncoding encoding) {
  switch (encoding) {
    case TZrTextEncoding::Utf16LE: return "UTF-16LE";
    case TZrTextEncoding::Utf16BE: return "UTF-16BE";
    case TZrTextEncoding::Utf8: return "UTF-8";
    case TZrTextEncoding::Utf7: return "UTF-7";
    case TZrTextEncoding::ShiftJis: return "CP932";
    case TZrTextEncoding::Jis: return "CP932";  // re-coded to and from JIS around CP932
    case TZrTextEncoding::EucJp: return "EUC-JP-MS";
  }
  return "UTF-8";
}

bool ZrEncodingFromName(const QString& name, TZrTextEncoding& encoding) {
  const QString n = name.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
  if (n == u"utf-16" || n == u"utf-16le" || n == u"unicode") encoding = TZrTextEncoding::Utf16LE;
  else if (n == u"utf-16be" || n == u"unicodefffe") encoding = TZrTextEncoding::Utf16BE;
  else if (n == u"utf-8" || n == u"utf8") encoding = TZrTextEncoding::Utf8;
  else if (n == u"utf-7") encoding = TZrTextEncoding::Utf7;
  else if (n == u"shift-jis" || n == u"sjis" || n == u"x-sjis" || n == u"cp932" || n == u"windows-31j" || n == u"ms932")
    encoding = TZrTextEncoding::ShiftJis;
  else if (n == u"iso-2022-jp" || n == u"jis" || n == u"csiso2022jp") encoding = TZrTextEncoding::Jis;
  else if (n == u"euc-jp" || n == u"x-euc-jp" || n == u"eucjp") encoding = TZrTextEncoding::EucJp;
  else return false;
  return true;
}

TZrCodecResult ZrDecodeText(const QByteArray& bytes, TZrTextEncoding encoding, QString& text, TZrCodecMode mode) {
  text.clear();
  if (bytes.isEmpty()) return TZrCodecResult{true, -1, {}};
  const bool strict = mode == TZrCodecMode::Strict;
  if (encoding == TZrTextEncoding::Jis) {
    TZrCodecResult r = DecodeJis(bytes, text, strict);
    if (!r.Ok) text.clear();
    return r;
  }
  if (encoding == TZrTextEncoding::ShiftJis) return DecodeCp932(bytes, text, strict);
  // Well-formed UTF-8 decodes alike everywhere (a byte-order mark included, as U+FEFF); broken
  // input keeps iconv's replacements and offsets.
  if (encoding == TZrTextEncoding::Utf8) {
    if (DecodeWellFormedUtf8(bytes, text)) return TZrCodecResult{true, -1, {}};
    text.clear();
  }
  QByteArray utf16;
  // A bad UTF-16 code unit is two bytes; skipping one would shift every character after it.
  const size_t unit = encoding == TZrTextEncoding::Utf16LE || encoding == TZrTextEncoding::Utf16BE ? 2 : 1;
  TZrCodecResult r = RunIconv("UTF-16LE", ZrIconvName(encoding), bytes, utf16, strict, [unit](qsizetype, QByteArray& rep) {
    rep = QByteArray("\xFD\xFF", 2);  // U+FFFD little-endian
    return unit;
  });
  if (!r.Ok) return r;
  text = QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
  return r;
}

qsizetype ZrDecodeUtf8Into(const char* bytes, qsizetype size, char16_t* out) {
  if (size <= 0) return 0;
  qsizetype used = 0;
  // Short texts (names, the texts of elements) go in one pass of the plain decoder, which the
  // wide ones would take over for their last bytes anyway.
  const auto* p = reinterpret_cast<const unsigned char*>(bytes);
  const bool decoded = size < 64 ? DecodeWellFormedUtf8Plain(p, size, out, used) : DecodeWellFormedUtf8(p, size, out, used);
  if (decoded) return used;
  // Broken input: the replacements of the whole-text decoding (one U+FFFD for each bad byte, so
  // never more units than bytes).
  QString text;
  ZrDecodeText(QByteArray::fromRawData(bytes, size), TZrTextEncoding::Utf8, text, TZrCodecMode::Replace);
  const qsizetype n = std::min(text.size(), size);
  std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), n, out);
  return n;
}

TZrCodecResult ZrEncodeText(const QString& text, TZrTextEncoding encoding, QByteArray& bytes, TZrCodecMode mode) {
  bytes.clear();
  if (text.isEmpty()) return TZrCodecResult{true, -1, {}};
  if (encoding == TZrTextEncoding::Jis) {
    QByteArray sjis;
    TZrCodecResult r = ZrEncodeText(text, TZrTextEncoding::ShiftJis, sjis, mode);
    if (!r.Ok) return r;
    qsizetype bad = -1;
    if (!ShiftJisToJis(sjis, bytes, bad)) {
      bytes.clear();
      return TZrCodecResult{false, -1, QStringLiteral("character without a JIS X 0208 code")};
    }
    return r;
  }
  const bool strict = mode == TZrCodecMode::Strict;
  if (encoding == TZrTextEncoding::ShiftJis) return EncodeCp932(text, bytes, strict);
  if (encoding == TZrTextEncoding::Utf8 && !HasLoneSurrogate(text)) {
    bytes = text.toUtf8();
    return TZrCodecResult{true, -1, {}};
  }
  const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  TZrCodecResult r = RunIconv(ZrIconvName(encoding), "UTF-16LE", utf16, bytes, strict, [&](qsizetype offset, QByteArray& rep) {
    rep = encoding == TZrTextEncoding::Utf16LE ? QByteArray("?\0", 2)
          : encoding == TZrTextEncoding::Utf16BE ? QByteArray("\0?", 2)
                                                 : QByteArray("?");
    // skip a whole surrogate pair when the failure sits on a high surrogate
    const qsizetype idx = offset / 2;
    if (idx + 1 < text.size() && text.at(idx).isHighSurrogate() && text.at(idx + 1).isLowSurrogate()) return size_t(4);
    return size_t(2);
  });
  if (r.ErrorOffset >= 0) r.ErrorOffset /= 2;
  return r;
}

TZrCodecResult ZrConvertBytes(const QByteArray& in, const char* fromCode, const char* toCode, QByteArray& out) {
  return RunIconv(toCode, fromCode, in, out, true, [](qsizetype, QByteArray&) { return size_t(1); });
}

bool ZrIsValidUtf8(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len;
    char32_t cp;
    if (!Utf8SequenceAt(p, n, i, len, cp)) return false;
    i += len;
  }
  return true;
}

bool ZrUseUtf8Decoder(TZrUtf8Decoder decoder) {
#if defined(ZR_UTF8_SSSE3)
  const bool runs = decoder == TZrUtf8Decoder::Best || decoder == TZrUtf8Decoder::Plain ||
                    (decoder == TZrUtf8Decoder::Ssse3 && CpuHasSsse3());
#else
  const bool runs = decoder != TZrUtf8Decoder::Ssse3;
#endif
  if (runs) gUtf8Decoder.store(decoder, std::memory_order_relaxed);
  return runs;
}
