#include "Borxmlio.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Boriohelper.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrreadwholefile.h"
#include "Zrwritewholefile.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The probe block: the first 256 bytes of the stream; the declaration reader and the byte
// patterns look at the first 255 of them.
constexpr qsizetype kProbeSize = 256;
constexpr qsizetype kProbeExamined = 255;
// A UTF-8 sequence begun inside the examined bytes takes its continuation bytes (at most five)
// from the stream itself: a valid file must not fail because the probe cut a character in two.
constexpr qsizetype kProbeLookAhead = 5;

// The probe with the look-ahead and zeros behind the end of the stream (a stream long enough
// lends its first bytes; a byte past the probe reads as zero through At).
QByteArray MakeProbe(const QByteArray& stream) {
  if (stream.size() >= kProbeSize + kProbeLookAhead)
    return QByteArray::fromRawData(stream.constData(), kProbeSize + kProbeLookAhead);
  QByteArray probe = stream;
  probe.append(QByteArray(kProbeSize + kProbeLookAhead + 1 - probe.size(), '\0'));
  return probe;
}

inline std::uint8_t At(const QByteArray& bytes, qsizetype i) {
  return i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
}

std::int32_t EncodingOfDeclaredName(const QByteArray& name) {
  const QByteArray n = name.toLower();
  if (n == "shift_jis" || n == "shift-jis" || n == "sjis") return kBorEncodingShiftJis;
  if (n == "utf-8" || n == "utf8" || n == "utf_8") return kBorEncodingUtf8;
  if (n == "jis" || n == "iso2022-jp" || n == "iso-2022-jp") return kBorEncodingJis;
  if (n == "euc" || n == "euc-jp") return kBorEncodingEucJp;
  if (n == "utf-16" || n == "utf16" || n == "utf_16" || n == "utf-16le" || n == "utf16le" || n == "utf_16le")
    return kBorEncodingUtf16LE;
  if (n == "utf-16be" || n == "utf16be" || n == "utf_16be") return kBorEncodingUtf16BE;
  return kBorEncodingNone;
}

bool HasHighByte(const QByteArray& probe) {
  for (qsizetype i = 0; i < kProbeExamined; ++i) {
    if (At(probe, i) >= 0x80) return true;
  }
  return false;
}

// The decision when the probe holds no byte of 80 or above and so says nothing about the
// encoding: the declared one when it is a byte encoding, else UTF-8 when the whole stream is
// valid UTF-8, else Shift_JIS.
std::int32_t DecideUndecidedProbe(const QByteArray& stream, std::int32_t declared) {
  if (declared == kBorEncodingUtf8 || declared == kBorEncodingShiftJis || declared == kBorEncodingJis ||
      declared == kBorEncodingEucJp)
    return declared;
  return ZrIsValidUtf8(stream) ? kBorEncodingUtf8 : kBorEncodingShiftJis;
}

// ReadDeclaredEncoding and GuessJapaneseEncoding on a probe made already.
std::int32_t DeclaredEncodingInProbe(const QByteArray& probe);
std::int32_t JapaneseEncodingOfProbe(const QByteArray& probe);

std::int32_t SniffContent(const QByteArray& stream, const QByteArray& probe) {
  const std::int32_t guess = JapaneseEncodingOfProbe(probe);
  if (guess != kBorEncodingNone) return guess;
  const std::int32_t declared = DeclaredEncodingInProbe(probe);
  if (!HasHighByte(probe)) return DecideUndecidedProbe(stream, declared);
  return declared;
}

// JIS X 0208 row/cell bytes (21..7E each) to their Shift_JIS pair.
void AppendShiftJisPair(QByteArray& out, std::uint8_t j1, std::uint8_t j2) {
  const std::uint8_t s1 = static_cast<std::uint8_t>((j1 - 0x21) / 2 + (j1 <= 0x5E ? 0x81 : 0xC1));
  std::uint8_t s2;
  if ((j1 & 1) == 0) {
    s2 = static_cast<std::uint8_t>(j2 + 0x7E);
  } else if (j2 >= 0x60) {
    s2 = static_cast<std::uint8_t>(j2 + 0x20);
  } else {
    s2 = static_cast<std::uint8_t>(j2 + 0x1F);
  }
  out.append(static_cast<char>(s1));
  out.append(static_cast<char>(s2));
}

void AppendBlackSquare(QByteArray& out) {
  out.append(static_cast<char>(0x81));
  out.append(static_cast<char>(0xA1));
}

// At a CR or LF: appends CR LF and returns the bytes consumed (0 when not at a line break).
qsizetype TakeLineBreak(const QByteArray& in, qsizetype i, QByteArray& out) {
  const std::uint8_t b = At(in, i);
  if (b == '\n') {
    out.append("\r\n");
    return 1;
  }
  if (b == '\r') {
    out.append("\r\n");
    return i + 1 < in.size() && At(in, i + 1) == '\n' ? 2 : 1;
  }
  return 0;
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.append(text.mid(start, i - start));
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

// The text as SplitLines and JoinLines would give it, in one pass: every CR LF, lone CR and lone
// LF becomes CR LF, and a last line without a break gets one. Text already in that form is
// returned as it is, without a copy.
// The length of the longest start of the text already in form: up to the first LF that no CR
// stands before, or the first CR that no LF follows. Eight units at a time, each CR and LF
// checked against its neighbour (a CR is only ever paired with the LF right after it, so the
// first unit that fails is where a unit-by-unit walk would stop).
qsizetype LinesInFormUpTo(const QString& text) {
  const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype n = text.size();
  auto fails = [&](qsizetype i) {
    if (s[i] == u'\n') return i == 0 || s[i - 1] != u'\r';
    if (s[i] == u'\r') return i + 1 >= n || s[i + 1] != u'\n';
    return false;
  };
  qsizetype i = 0;
  if (n > 0 && fails(0)) return 0;
  i = 1;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi16('\r');
  const __m128i lf = _mm_set1_epi16('\n');
  // s[n] is the text's closing NUL, so the unit after the last of a block can always be read.
  for (; i + 8 <= n; i += 8) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i - 1));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 1));
    const __m128i loneCr = _mm_andnot_si128(_mm_cmpeq_epi16(after, lf), _mm_cmpeq_epi16(here, cr));
    const __m128i loneLf = _mm_andnot_si128(_mm_cmpeq_epi16(before, cr), _mm_cmpeq_epi16(here, lf));
    const unsigned bad = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(loneCr, loneLf)));
    if (bad != 0) return i + __builtin_ctz(bad) / 2;
  }
#endif
  for (; i < n; ++i)
    if (fails(i)) return i;
  return n;
}

// True when the bytes of an encoding that writes CR and LF as those single bytes and never
// uses them inside a character (UTF-8 and Shift_JIS, whose second bytes start at 40) hold no
// lone CR and no lone LF: the text decoded from them is then in form as well, for a bad byte
// decodes on its own and leaves the line breaks beside it as they are. In form, a byte is LF
// exactly where the byte before it is CR (and the last byte is no CR): the two marks of sixty-four
// bytes at a time are compared, the CR marks moved on by one.
bool ByteLinesInForm(const QByteArray& bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  std::uint64_t carry = 0;  // the byte before is a CR
  qsizetype i = 0;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 64 <= n; i += 64) {
    std::uint64_t crs = 0, lfs = 0;
    for (int k = 0; k < 4; ++k) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 16 * k));
      crs |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, cr)))) << (16 * k);
      lfs |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, lf)))) << (16 * k);
    }
    if (((crs << 1) | carry) != lfs) return false;
    carry = crs >> 63;
  }
#endif
  for (; i < n; ++i) {
    if ((s[i] == '\n') != (carry != 0)) return false;
    carry = s[i] == '\r' ? 1 : 0;
  }
  return carry == 0;
}

// `inFormUpTo`: LinesInFormUpTo(text), when the caller has it already.
QString EndLinesWithCrLf(const QString& text, qsizetype inFormUpTo) {
  const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype n = text.size();
  qsizetype i = inFormUpTo;
  if (i == n && (n == 0 || s[n - 1] == u'\n')) return text;
  if (i == n) {  // in form but for the break after the last line
    QString out;
    out.reserve(n + 2);
    out.append(text);
    out.append(u"\r\n");
    return out;
  }
  QString out;
  out.resize(n + (n - i) + 2);  // each unit of the rest becomes at most two
  char16_t* o = reinterpret_cast<char16_t*>(out.data());
  std::copy(s, s + i, o);
  qsizetype used = i;
  for (; i < n; ++i) {
    const char16_t c = s[i];
    if (c == u'\r' || c == u'\n') {
      o[used++] = u'\r';
      o[used++] = u'\n';
      if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n') ++i;
    } else {
      o[used++] = c;
    }
  }
  if (n > 0 && s[n - 1] != u'\r' && s[n - 1] != u'\n') {
    o[used++] = u'\r';
    o[used++] = u'\n';
  }
  out.resize(used);
  return out;
}

// Parses a strict signed decimal; -1 otherwise (the prolog's rule for version numbers).
std::int32_t IntOrMinusOne(const QString& text) {
  std::int32_t value = 0;
  return ParseBorInt(text, value) ? value : -1;
}

// Shows the reason of a refusal; with the messages switched off it goes to the error list
// instead, where the caller that switched them off finds it.
bool Fail(const QString& message) {
  if (!ShowErrorMessage(message)) AddError(message, QString(), QString());
  return false;
}

// The codec and byte-order mark (empty for none) of the encodings that are both read and
// written; false for any other.
bool CodecOfEncoding(std::int32_t encoding, TZrTextEncoding& codec, QByteArray& bom) {
  switch (encoding) {
    case kBorEncodingUtf16LE: codec = TZrTextEncoding::Utf16LE; bom = QByteArray("\xFF\xFE", 2); break;
    case kBorEncodingUtf16BE: codec = TZrTextEncoding::Utf16BE; bom = QByteArray("\xFE\xFF", 2); break;
    case kBorEncodingUtf8: codec = TZrTextEncoding::Utf8; bom = QByteArray("\xEF\xBB\xBF", 3); break;
    case kBorEncodingUtf7: codec = TZrTextEncoding::Utf7; break;
    case kBorEncodingShiftJis: codec = TZrTextEncoding::ShiftJis; break;
    default: return false;
  }
  return true;
}

// Encodes text whose lines already end in CR LF, byte-order mark first.
bool EncodeText(const QString& text, std::int32_t encoding, QByteArray& bytes) {
  TZrTextEncoding codec;
  QByteArray bom;
  if (!CodecOfEncoding(encoding, codec, bom)) return false;
  QByteArray body;
  if (!ZrEncodeText(text, codec, body, TZrCodecMode::Replace).Ok) return false;
  bytes = bom + body;
  return true;
}

// The document as text, every line ending in CR LF.
bool WriteBorXmlText(QString& text, TZrXmlNode& document, bool shortEmptyElements) {
  QString written;
  if (!document.SaveToText(written, u"  "_s, shortEmptyElements)) return Fail(u"データのXML化に失敗しました"_s);
  text = EndLinesWithCrLf(written, LinesInFormUpTo(written));
  return true;
}

}  // namespace

// ---- detection ----------------------------------------------------------------------------

std::int32_t ReadDeclaredEncoding(const QByteArray& given) { return DeclaredEncodingInProbe(MakeProbe(given)); }

std::int32_t GuessJapaneseEncoding(const QByteArray& given) { return JapaneseEncodingOfProbe(MakeProbe(given)); }

namespace {

// (a probe of a probe is the probe itself, so the two public forms give the same answers)
std::int32_t DeclaredEncodingInProbe(const QByteArray& probe) {
  const qsizetype n = kProbeExamined;
  qsizetype lt = -1;
  for (qsizetype i = 0; i < n; ++i) {
    if (At(probe, i) == '<') {
      lt = i;
      break;
    }
  }
  if (lt < 0 || lt >= 250) return kBorEncodingNone;
  if (probe.mid(lt + 1, 5) != "?xml ") return kBorEncodingNone;
  qsizetype i = lt + 5;  // the blank after "?xml"
  while (i < n) {
    const std::uint8_t c = At(probe, i);
    if (c == '"' || c == '\'') {
      qsizetype j = i + 1;
      while (j < n && !(At(probe, j) == c && At(probe, j - 1) != '\\')) ++j;
      if (j >= n) return kBorEncodingNone;
      i = j + 1;
      continue;
    }
    if (c == '?' && i + 1 < n && At(probe, i + 1) == '>') return kBorEncodingNone;
    if (c == 'e' && i + 8 <= n && probe.mid(i, 8) == "encoding") {
      i += 8;
      while (i < n && At(probe, i) == ' ') ++i;
      if (i >= n || At(probe, i) != '=') return kBorEncodingNone;
      ++i;
      while (i < n && At(probe, i) == ' ') ++i;
      if (i >= n) return kBorEncodingNone;
      const std::uint8_t quote = At(probe, i);
      if (quote != '"' && quote != '\'') return kBorEncodingNone;
      const qsizetype start = i + 1;
      qsizetype end = start;
      while (end < n && At(probe, end) != quote) ++end;
      if (end >= n || end == start) return kBorEncodingNone;
      return EncodingOfDeclaredName(probe.mid(start, end - start));
    }
    ++i;
  }
  return kBorEncodingNone;
}

std::int32_t JapaneseEncodingOfProbe(const QByteArray& probe) {
  const qsizetype n = kProbeExamined;

  // The probe holds the examined bytes and the look-ahead behind them, so the scans below read
  // it directly.
  const auto* p = reinterpret_cast<const std::uint8_t*>(probe.constData());

  // The JIS escape anywhere.
  for (const void* e = std::memchr(p, 0x1B, n); e != nullptr;) {
    const auto* at = static_cast<const std::uint8_t*>(e);
    if (at[1] == '$' && at[2] == 'B') return kBorEncodingJis;
    e = std::memchr(at + 1, 0x1B, static_cast<size_t>(p + n - (at + 1)));
  }
  std::uint8_t any = 0;
  for (qsizetype i = 0; i < n; ++i) any |= p[i];
  const bool high = (any & 0x80) != 0;

  // Shift_JIS.
  bool shiftJisBad = false;
  bool second = false;
  for (qsizetype i = 0; i < n && !shiftJisBad; ++i) {
    const std::uint8_t b = p[i];
    if (second) {
      if ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE)) {
        second = false;
      } else {
        shiftJisBad = true;
      }
    } else if (b < 0x80) {
    } else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF)) {
      second = true;
    } else if (b >= 0xA1 && b <= 0xDF) {
    } else {
      shiftJisBad = true;
    }
  }
  // Plain ASCII proves nothing; the caller decides from the declaration and the whole stream.
  if (!high) return kBorEncodingNone;
  if (!shiftJisBad) return kBorEncodingShiftJis;

  // UTF-8.
  bool utf8 = true;
  for (qsizetype i = 0; i < n && utf8;) {
    const std::uint8_t b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    int follow;
    if (b >= 0xC2 && b <= 0xDF) follow = 1;
    else if (b >= 0xE0 && b <= 0xEF) follow = 2;
    else if (b >= 0xF0 && b <= 0xF7) follow = 3;
    else if (b >= 0xF8 && b <= 0xFB) follow = 4;
    else if (b >= 0xFC && b <= 0xFD) follow = 5;
    else {
      utf8 = false;
      break;
    }
    for (int k = 1; k <= follow; ++k) {
      const std::uint8_t c = p[i + k];
      if (c < 0x80 || c > 0xBF) {
        utf8 = false;
        break;
      }
    }
    i += follow + 1;
  }
  if (utf8) return kBorEncodingUtf8;

  // EUC-JP.
  second = false;
  for (qsizetype i = 0; i < n; ++i) {
    const std::uint8_t b = At(probe, i);
    if (second) {
      if (b >= 0xA1 && b <= 0xFE) {
        second = false;
      } else if ((b >= 0x80 && b <= 0xA0) || b == 0xFF) {
        return kBorEncodingNone;
      } else {
        second = false;
      }
    } else if (b < 0x80) {
    } else if (b >= 0xA1 && b <= 0xFE) {
      second = true;
    } else if (b == 0x8E) {
      if (At(probe, i + 1) > 0x9F) ++i;
    } else {
      return kBorEncodingNone;
    }
  }
  return kBorEncodingEucJp;
}

}  // namespace

std::int32_t DetectXmlEncoding(const QByteArray& stream) {
  const QByteArray probe = MakeProbe(stream);
  const std::uint8_t b0 = At(probe, 0);
  const std::uint8_t b1 = At(probe, 1);
  if (b0 == 0x00) return (b1 == '<' || b1 == ' ') ? kBorEncodingUtf16BE : kBorEncodingNone;
  if (b0 <= 0x1F) return kBorEncodingNone;
  if (b0 == 0xFF) return b1 == 0xFE ? kBorEncodingUtf16LE : kBorEncodingNone;
  if (b0 == 0xFE) return b1 == 0xFF ? kBorEncodingUtf16BE : kBorEncodingNone;
  if (b0 == 0xEF) return (b1 == 0xBB && At(probe, 2) == 0xBF) ? kBorEncodingUtf8 : kBorEncodingNone;
  if (b0 == '+') return b1 == 'A' ? kBorEncodingUtf7 : kBorEncodingNone;
  if (b0 == '<') return b1 == 0x00 ? kBorEncodingUtf16LE : SniffContent(stream, probe);
  if (b0 == ' ') {
    if (b1 == 0x00) return kBorEncodingUtf16LE;
    qsizetype i = 1;
    while (i < 128 && At(probe, i) == ' ') ++i;
    if (i >= 128) return kBorEncodingNone;
    if (At(probe, i) == '+') return kBorEncodingUtf7;
    return SniffContent(stream, probe);
  }
  return kBorEncodingNone;
}

// ---- conversions --------------------------------------------------------------------------

bool ConvertJisToShiftJis(QByteArray& stream) {
  const QByteArray in = stream;
  QByteArray out;
  out.reserve(in.size() + in.size() / 8);
  bool ascii = true;
  const qsizetype n = in.size();
  qsizetype i = 0;
  while (i < n) {
    if (const qsizetype taken = TakeLineBreak(in, i, out)) {
      i += taken;
      continue;
    }
    const std::uint8_t b = At(in, i);
    if (b == 0x1B && i + 2 < n && At(in, i + 1) == '(' && At(in, i + 2) == 'B') {
      ascii = true;
      i += 3;
      continue;
    }
    if (b == 0x1B && i + 2 < n && At(in, i + 1) == '$' && At(in, i + 2) == 'B') {
      ascii = false;
      i += 3;
      continue;
    }
    if (ascii || b == 0x1B) {
      out.append(static_cast<char>(b));
      ++i;
      continue;
    }
    const std::uint8_t j2 = At(in, i + 1);
    if (i + 1 < n && b >= 0x21 && b <= 0x7E && j2 >= 0x21 && j2 <= 0x7E) {
      AppendShiftJisPair(out, b, j2);
    } else {
      AppendBlackSquare(out);
    }
    i += 2;
  }
  stream = out;
  return true;
}

bool ConvertEucJpToShiftJis(QByteArray& stream) {
  const QByteArray in = stream;
  QByteArray out;
  out.reserve(in.size());
  const qsizetype n = in.size();
  qsizetype i = 0;
  while (i < n) {
    if (const qsizetype taken = TakeLineBreak(in, i, out)) {
      i += taken;
      continue;
    }
    const std::uint8_t b = At(in, i);
    if (b == 0x8E) {
      const std::uint8_t next = At(in, i + 1);
      if (i + 1 < n && next >= 0xA0 && next <= 0xDF) {
        out.append(static_cast<char>(next));
        i += 2;
      } else {
        ++i;  // the following byte is taken as it comes
      }
      continue;
    }
    if (b >= 0xA1 && b <= 0xFE) {
      const std::uint8_t next = At(in, i + 1);
      if (i + 1 < n && next >= 0xA1 && next <= 0xFE) {
        AppendShiftJisPair(out, static_cast<std::uint8_t>(b - 0x80), static_cast<std::uint8_t>(next - 0x80));
      } else {
        AppendBlackSquare(out);
      }
      i += 2;
      continue;
    }
    out.append(static_cast<char>(b));
    ++i;
  }
  stream = out;
  return true;
}

namespace {

// Re-codes JIS and EUC-JP to Shift_JIS in the stream, and decodes the stream by `encoding`
// (detected already) without its byte-order mark.
bool DecodeXmlTextAs(QByteArray& stream, QString& text, std::int32_t encoding) {
  TZrTextEncoding codec;
  QByteArray bom;
  switch (encoding) {
    case kBorEncodingJis:
      ConvertJisToShiftJis(stream);
      codec = TZrTextEncoding::ShiftJis;
      break;
    case kBorEncodingEucJp:
      ConvertEucJpToShiftJis(stream);
      codec = TZrTextEncoding::ShiftJis;
      break;
    default:
      if (!CodecOfEncoding(encoding, codec, bom)) return false;
  }
  if (!bom.isEmpty() && stream.startsWith(bom)) {
    const QByteArray body = QByteArray::fromRawData(stream.constData() + bom.size(), stream.size() - bom.size());
    ZrDecodeText(body, codec, text, TZrCodecMode::Replace);
  } else {
    ZrDecodeText(stream, codec, text, TZrCodecMode::Replace);
  }
  return true;
}

// The same, detecting the encoding first.
bool DecodeXmlText(QByteArray& stream, QString& text, std::int32_t& encoding) {
  encoding = DetectXmlEncoding(stream);
  return DecodeXmlTextAs(stream, text, encoding);
}

}  // namespace

bool DecodeXmlStream(QByteArray& stream, QStringList& lines, std::int32_t& encoding) {
  QString text;
  if (!DecodeXmlText(stream, text, encoding)) return false;
  lines = SplitLines(text);
  return true;
}

// ---- parsing and the prolog ---------------------------------------------------------------

namespace {

// CheckBorXmlProlog, leaving the DOCTYPE's items (its root name first) in `items`.
bool CheckProlog(TZrXmlNode& document, QStringList& items) {
  if (document.Children.empty() || !BorCaseMappedIs(document.Children[0]->Name, "xml"_L1, true))
    return Fail(u"XML宣言から始まっていません"_s);
  if (document.Children.size() < 2 || !BorCaseMappedIs(document.Children[1]->Name, "DOCTYPE"_L1))
    return Fail(u"DOCTYPE宣言が見つかりません"_s);
  document.Children[1]->Attribute.GetItems(items);
  if (items.size() != 3) return Fail(u"DOCTYPE宣言の設定が異常です"_s);
  if (!BorCaseMappedIs(items[1], "SYSTEM"_L1)) return Fail(u"DOCTYPE宣言でSYSTEMが宣言されていません"_s);
  const QString& quoted = items[2];
  if (quoted.size() < 2 || !quoted.startsWith(u'"') || !quoted.endsWith(u'"'))
    return Fail(u"DTDファイルの指定が\"\"で囲まれていません"_s);

  // The version digits stand before ".DTD", or before an "N" that marks an agriculture file.
  const QStringView dtdFile = QStringView(quoted).mid(1, quoted.size() - 2);
  const qsizetype length = dtdFile.size();
  if (length < 8) return Fail(u"DOCTYPE宣言の設定が異常です"_s);
  bool nFile = false;
  QStringView versionField = dtdFile.mid(length - 8, 4);
  if (versionField.at(3) == u'N') {
    if (length < 9) return Fail(u"DOCTYPE宣言の設定が異常です"_s);
    versionField = dtdFile.mid(length - 9, 4);
    nFile = true;
  }

  TZrXmlNode* root = nullptr;
  for (const TZrXmlNodePtr& child : document.Children) {
    if (child->Name == items[0]) {
      root = child.get();
      break;
    }
  }
  if (root == nullptr) return Fail(u"ルートの宣言がDOCTYPE中の定義と一致していません"_s);

  const QString dtdVersion = root->Attribute.GetValue(u"DTD_version"_s);
  if (dtdVersion.isEmpty()) return Fail(u"DTD_versionがありません"_s);
  const qsizetype point = dtdVersion.indexOf(u'.');
  if (point >= 0) {
    const std::int32_t major = IntOrMinusOne(dtdVersion.left(point));
    const std::int32_t minor = IntOrMinusOne(nFile ? dtdVersion.mid(point + 1, 2) : dtdVersion.mid(point + 1));
    if (major < 1 || major > 9 || minor < 0 || minor > 99) return Fail(u"DTD_versionが不正です"_s);
    const char16_t digits[4] = {static_cast<char16_t>(u'0' + major / 10), static_cast<char16_t>(u'0' + major % 10),
                                static_cast<char16_t>(u'0' + minor / 10), static_cast<char16_t>(u'0' + minor % 10)};
    if (QStringView(digits, 4) != versionField) return Fail(u"DTD_versionとDTDファイル名が一致しません"_s);
  } else if (dtdVersion != versionField.right(2)) {
    return Fail(u"DTD_versionとDTDファイル名が一致しません"_s);
  }
  return true;
}

}  // namespace

bool CheckBorXmlProlog(TZrXmlNode& document) {
  QStringList items;
  return CheckProlog(document, items);
}

namespace {

// The name of the element whose tag ends the text (an end tag, or an empty-element tag),
// past trailing blanks, control characters, comments and processing instructions; empty when
// the text does not end with a tag. A document whose root is not that element was cut short:
// the XML model keeps what it read of a file cut short, and an exchange document so cut would
// open as a whole log with its second half missing.
// `reachedStart`, when given, is set when the answer depends on the start of the text (the scan
// went back to it), so that a text that is the end of a longer one answers for that one too
// only when it stays false.
QString ElementClosingText(QStringView text, bool* reachedStart = nullptr) {
  const auto atStart = [&]() {
    if (reachedStart != nullptr) *reachedStart = true;
    return QString();
  };
  qsizetype end = text.size();
  for (;;) {
    while (end > 0 && (text.at(end - 1).isSpace() || text.at(end - 1).unicode() < 0x20)) --end;
    const QStringView head = text.left(end);
    if (head.endsWith(u"-->")) {
      end = text.lastIndexOf(u"<!--", end - 3);
      if (end < 0) return atStart();
    } else if (head.endsWith(u"?>")) {
      end = text.lastIndexOf(u"<?", end - 2);
      if (end < 0) return atStart();
    } else {
      break;
    }
  }
  if (end == 0) return atStart();
  if (text.at(end - 1) != u'>') return QString();
  const qsizetype open = text.lastIndexOf(u'<', end - 1);
  if (open < 0) return atStart();
  QStringView tag = text.mid(open + 1, end - open - 2);
  if (tag.startsWith(u'/')) return tag.mid(1).trimmed().toString();
  if (!tag.endsWith(u'/')) return QString();
  tag.chop(1);
  qsizetype nameEnd = 0;
  while (nameEnd < tag.size() && !tag.at(nameEnd).isSpace()) ++nameEnd;
  return tag.left(nameEnd).toString();
}

// ElementClosingText of the text the UTF-8 bytes from `from` on decode to, decoding only their
// last few hundred bytes when what ends the text lies within them (they start at an ASCII byte,
// where a cut leaves every character whole).
QString Utf8ElementClosingText(const QByteArray& stream, qsizetype from) {
  constexpr qsizetype kTail = 512;
  qsizetype start = std::max(from, stream.size() - kTail);
  while (start > from && start < stream.size() && static_cast<std::uint8_t>(stream[start]) >= 0x80) ++start;
  QString text;
  ZrDecodeText(QByteArray::fromRawData(stream.constData() + start, stream.size() - start), TZrTextEncoding::Utf8, text,
               TZrCodecMode::Replace);
  bool reachedStart = false;
  const QString name = ElementClosingText(text, &reachedStart);
  if (!reachedStart || start == from) return name;
  ZrDecodeText(QByteArray::fromRawData(stream.constData() + from, stream.size() - from), TZrTextEncoding::Utf8, text,
               TZrCodecMode::Replace);
  return ElementClosingText(text);
}

// What follows the parse of either path: its failure told, the prolog checked, and a document
// whose text does not end with its root's end tag (`closing`, the name of the last tag) refused.
bool EndParse(bool parsed, TZrXmlNode& document, const QString& closing) {
  if (!parsed) {
    // A document over the parser's bounds says so rather than that it does not parse.
    const int last = GetErrorCount() - 1;
    const QString reason = last >= 0 ? GetError(last).Message : QString();
    if (reason == ZrXmlTooManyNodesMessage() || reason == ZrXmlInputTooLargeMessage()) return Fail(reason);
    return Fail(u"XMLファイルの解析に失敗しました"_s);
  }
  // The prolog names the root; a document cut short never closes it.
  QStringList items;
  if (!CheckProlog(document, items)) return false;
  if (closing.isEmpty() || closing != items.value(0)) return Fail(kBorXmlCutMessage);
  return true;
}

}  // namespace

bool ParseBorXml(QByteArray& stream, TZrXmlNode& document) {
  if (stream.size() > ZrXmlMaxInputBytes) return Fail(ZrXmlInputTooLargeMessage());
  // UTF-8 whose lines are in form is parsed from its bytes: only the texts of the nodes are
  // decoded, not the markup around them (the same tree and errors as the decoded text gives).
  const std::int32_t encoding = DetectXmlEncoding(stream);
  if (encoding == kBorEncodingUtf8 && ByteLinesInForm(stream)) {
    const qsizetype from = stream.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QString closing = Utf8ElementClosingText(stream, from);
    return EndParse(document.LoadFromUtf8(stream, from, kBorEncodingUtf8), document, closing);
  }
  QString text;
  // No encoding found: nothing is shown, but the caller learns why.
  if (!DecodeXmlTextAs(stream, text, encoding)) {
    AddError(u"XMLファイルの文字コードを判別できません"_s, QString(), QString());
    return false;
  }
  // Lines in form but for the break after the last one parse alike without it (character data
  // after the last tag is dropped), so such a text is not copied to add it. The bytes of the
  // common encodings tell at half the cost whether the text is in form (the stream now holds
  // Shift_JIS for JIS and EUC-JP; UTF-8 was looked at above).
  const bool byteLines =
      encoding == kBorEncodingShiftJis || encoding == kBorEncodingJis || encoding == kBorEncodingEucJp;
  if (!byteLines || !ByteLinesInForm(stream)) {
    if (const qsizetype inForm = LinesInFormUpTo(text); inForm < text.size()) text = EndLinesWithCrLf(text, inForm);
  }
  // Taken before the parse, which takes the text over.
  const QString closing = ElementClosingText(text);
  return EndParse(document.LoadFromText(std::move(text), encoding), document, closing);
}

bool LoadBorXmlFile(const QString& path, TZrXmlNode& document) {
  QByteArray stream;
  switch (ReadBorXmlFile(path, stream)) {
    case TBorFileRead::Read:
      return ParseBorXml(stream, document);
    case TBorFileRead::TooLarge:
      return Fail(ZrXmlInputTooLargeMessage() + u": "_s + path);
    case TBorFileRead::CannotOpen:
    case TBorFileRead::CannotRead:
      break;
  }
  return false;
}

namespace {

TBorFileRead ReadThroughQFile(const QString& path, QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return TBorFileRead::CannotOpen;
  if (file.size() > ZrXmlMaxInputBytes) return TBorFileRead::TooLarge;
  return ReadBorXmlBytes(file, bytes) ? TBorFileRead::Read : TBorFileRead::CannotRead;
}

// Closes the descriptor on every way out.
struct TFileDescriptor {
  int Fd;
  ~TFileDescriptor() {
    if (Fd >= 0) ::close(Fd);
  }
};

// Reads from the descriptor into [at, at + size); the count read (short at the file's end), or
// -1 on an error.
qint64 ReadFully(int fd, char* at, qint64 size) {
  qint64 got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, at + got, static_cast<size_t>(size - got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += n;
  }
  return got;
}

}  // namespace

TBorFileRead ReadBorXmlFile(const QString& path, QByteArray& bytes) {
  bytes.clear();
  // (a resource path is for QFile alone)
  if (path.isEmpty() || path.startsWith(u':')) return ReadThroughQFile(path, bytes);
  // Directly on the descriptor: QFile's open asks the file system three more times, which for
  // the small files of a folder read one after another costs as much as the read.
  const TFileDescriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)};
  if (file.Fd < 0) return TBorFileRead::CannotOpen;
  struct stat status {};
  if (::fstat(file.Fd, &status) != 0 || S_ISDIR(status.st_mode)) return TBorFileRead::CannotOpen;
  if (!S_ISREG(status.st_mode)) return ReadThroughQFile(path, bytes);
  if (status.st_size > ZrXmlMaxInputBytes) return TBorFileRead::TooLarge;
  const qint64 expected = status.st_size;
  // One byte more is asked for than the file holds: a file that is as long as it said ends with
  // that one read (a read of a plain file comes back short only at the end), without a second
  // read to find its end.
  bytes.resize(static_cast<qsizetype>(expected + 1));
  qint64 got = 0;
  for (;;) {
    const ssize_t n = ::read(file.Fd, bytes.data(), static_cast<size_t>(expected + 1));
    if (n >= 0) {
      got = n;
      break;
    }
    if (errno != EINTR) return TBorFileRead::CannotRead;
  }
  if (got > 0 && got < expected) {  // a short first read: the rest, up to the file's end (and
                                     // the one byte more that tells a file that grew)
    const qint64 rest = ReadFully(file.Fd, bytes.data() + got, expected + 1 - got);
    if (rest < 0) return TBorFileRead::CannotRead;
    got += rest;
  }
  bytes.resize(static_cast<qsizetype>(got));  // shorter than it said: what is there
  if (got <= expected) return TBorFileRead::Read;
  // A file that grew meanwhile is read to its end.
  char more[4096];
  for (;;) {
    const qint64 n = ReadFully(file.Fd, more, sizeof more);
    if (n < 0) return TBorFileRead::CannotRead;
    if (n == 0) break;
    bytes.append(more, static_cast<qsizetype>(n));
    if (n < static_cast<qint64>(sizeof more)) break;
  }
  return TBorFileRead::Read;
}

bool ReadBorXmlBytes(QFileDevice& file, QByteArray& bytes) {
  // No bound of its own: the callers weigh the size first.
  return ZrReadWholeFile(file, std::numeric_limits<qint64>::max() - 1, bytes);
}

// ---- writing ------------------------------------------------------------------------------

bool WriteBorXmlLines(QStringList& lines, TZrXmlNode& document, bool shortEmptyElements) {
  QString text;
  if (!document.SaveToText(text, u"  "_s, shortEmptyElements)) return Fail(u"データのXML化に失敗しました"_s);
  lines = SplitLines(text);
  return true;
}

bool SaveBorXmlStream(QByteArray& stream, TZrXmlNode& document, bool shortEmptyElements) {
  try {
    QString text;
    if (!WriteBorXmlText(text, document, shortEmptyElements)) return false;
    QByteArray bytes;
    if (!EncodeText(text, kBorEncodingUtf16LE, bytes)) return false;
    stream.append(bytes);
    return true;
  } catch (bool) {
    return false;
  }
}

bool EncodeBorXmlFile(QByteArray& bytes, TZrXmlNode& document, bool shortEmptyElements) {
  const std::int32_t encoding = document.Encoding;
  if (encoding <= kBorEncodingNone) return false;
  if (encoding >= kBorEncodingJis) return Fail(u"未対応のエンコード方式を選択しています"_s);
  try {
    QString text;
    if (!WriteBorXmlText(text, document, shortEmptyElements)) return false;
    return EncodeText(text, encoding, bytes);
  } catch (bool) {
    return false;
  }
}

bool SaveBorXmlFile(const QString& path, TZrXmlNode& document, bool shortEmptyElements, QString* reason) {
  if (reason) reason->clear();
  QByteArray bytes;
  if (!EncodeBorXmlFile(bytes, document, shortEmptyElements)) return false;
  return ZrWriteWholeFile(path, bytes, reason);
}
