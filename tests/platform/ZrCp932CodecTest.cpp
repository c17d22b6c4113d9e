// The table-driven Shift_JIS (CP932) codec and the UTF-8 fast paths against iconv: every byte,
// every byte pair, every code unit and surrogate pair, and each sample file, in both modes.

#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <random>
#include <iconv.h>

namespace {

// iconv converting the whole input as the codec did before its tables: strict stops at the first
// bad sequence; replace writes `replacement`, skips `skip` input bytes (a whole surrogate pair when
// the failure sits on one) and reads on.
class TIconvReference {
 public:
  TIconvReference(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~TIconvReference() { iconv_close(cd_); }

  TZrCodecResult Run(const QByteArray& in, QByteArray& out, bool strict, const QByteArray& replacement, bool utf16In) {
    TZrCodecResult r;
    out.clear();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* ip = const_cast<char*>(in.constData());
    size_t il = size_t(in.size());
    QByteArray buf(in.size() * 4 + 16, '\0');
    size_t used = 0;
    while (il > 0) {
      char* op = buf.data() + used;
      size_t ol = size_t(buf.size()) - used;
      const size_t rc = iconv(cd_, &ip, &il, &op, &ol);
      used = size_t(op - buf.data());
      if (rc != size_t(-1)) break;
      const qsizetype offset = ip - in.constData();
      if (strict) {
        r.ErrorOffset = offset;
        r.Error = errno == EINVAL ? QStringLiteral("incomplete character at the end of the data")
                                  : QStringLiteral("invalid or unconvertible character at offset %1").arg(offset);
        return r;
      }
      if (r.ErrorOffset < 0) r.ErrorOffset = offset;
      size_t skip = 1;
      if (utf16In) {
        skip = 2;
        const auto unit = [&](qsizetype at) {
          return unsigned(static_cast<unsigned char>(in[at])) | unsigned(static_cast<unsigned char>(in[at + 1])) << 8;
        };
        if (offset + 4 <= in.size() && unit(offset) >= 0xD800 && unit(offset) <= 0xDBFF && unit(offset + 2) >= 0xDC00 &&
            unit(offset + 2) <= 0xDFFF)
          skip = 4;
        skip = std::min(skip, il);
      }
      memcpy(buf.data() + used, replacement.constData(), size_t(replacement.size()));
      used += size_t(replacement.size());
      ip += skip;
      il -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    buf.resize(qsizetype(used));
    out = buf;
    r.Ok = true;
    return r;
  }

 private:
  iconv_t cd_;
};

struct TDecodeReference {
  TIconvReference Iconv;
  explicit TDecodeReference(const char* from) : Iconv("UTF-16LE", from) {}
  TZrCodecResult Decode(const QByteArray& bytes, QString& text, bool strict) {
    QByteArray utf16;
    TZrCodecResult r = Iconv.Run(bytes, utf16, strict, QByteArray("\xFD\xFF", 2), false);
    text = r.Ok ? QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2) : QString();
    return r;
  }
};

struct TEncodeReference {
  TIconvReference Iconv;
  explicit TEncodeReference(const char* to) : Iconv(to, "UTF-16LE") {}
  TZrCodecResult Encode(const QString& text, QByteArray& bytes, bool strict) {
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    TZrCodecResult r = Iconv.Run(utf16, bytes, strict, QByteArray("?"), true);
    if (r.ErrorOffset >= 0) r.ErrorOffset /= 2;
    return r;
  }
};

// Compares one decode with the reference in both modes; false (with a failure) when they differ.
bool DecodesAlike(TDecodeReference& ref, const QByteArray& bytes, TZrTextEncoding encoding) {
  for (const bool strict : {true, false}) {
    QString expected, actual;
    const TZrCodecResult want = ref.Decode(bytes, expected, strict);
    const TZrCodecResult got =
        ZrDecodeText(bytes, encoding, actual, strict ? TZrCodecMode::Strict : TZrCodecMode::Replace);
    if (got.Ok != want.Ok || got.ErrorOffset != want.ErrorOffset || got.Error != want.Error || actual != expected) {
      ADD_FAILURE() << (strict ? "strict" : "replace") << " decode of " << bytes.toHex(' ').constData() << ": ok "
                    << got.Ok << "/" << want.Ok << ", offset " << got.ErrorOffset << "/" << want.ErrorOffset
                    << ", text " << actual.toUtf8().toHex(' ').constData() << " / "
                    << expected.toUtf8().toHex(' ').constData();
      return false;
    }
  }
  return true;
}

bool EncodesAlike(TEncodeReference& ref, const QString& text, TZrTextEncoding encoding) {
  for (const bool strict : {true, false}) {
    QByteArray expected, actual;
    const TZrCodecResult want = ref.Encode(text, expected, strict);
    const TZrCodecResult got =
        ZrEncodeText(text, encoding, actual, strict ? TZrCodecMode::Strict : TZrCodecMode::Replace);
    if (got.Ok != want.Ok || got.ErrorOffset != want.ErrorOffset || got.Error != want.Error || actual != expected) {
      const QByteArray units(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
      ADD_FAILURE() << (strict ? "strict" : "replace") << " encode of UTF-16LE " << units.toHex(' ').constData()
                    << ": ok " << got.Ok << "/" << want.Ok << ", offset " << got.ErrorOffset << "/"
                    << want.ErrorOffset << ", bytes " << actual.toHex(' ').constData() << " / "
                    << expected.toHex(' ').constData();
      return false;
    }
  }
  return true;
}

QString Units(std::initializer_list<char16_t> units) {
  QString s;
  for (char16_t u : units) s += QChar(u);
  return s;
}

}  // namespace

TEST(Cp932Codec, DecodesEveryByteAndBytePairAsIconv) {
  TDecodeReference ref("CP932");
  for (int b = 0; b < 256; ++b) ASSERT_TRUE(DecodesAlike(ref, QByteArray(1, char(b)), TZrTextEncoding::ShiftJis));
  for (int lead = 0; lead < 256; ++lead)
    for (int trail = 0; trail < 256; ++trail)
      ASSERT_TRUE(DecodesAlike(ref, QByteArray{1, char(lead)} + char(trail), TZrTextEncoding::ShiftJis));
}

TEST(Cp932Codec, DecodesRandomByteRunsAsIconv) {
  TDecodeReference ref("CP932");
  std::mt19937 random(66);
  std::uniform_int_distribution<int> byte(0, 255), length(1, 24);
  for (int round = 0; round < 20000; ++round) {
    QByteArray bytes;
    for (int i = length(random); i > 0; --i) bytes += char(byte(random));
    ASSERT_TRUE(DecodesAlike(ref, bytes, TZrTextEncoding::ShiftJis));
  }
}

TEST(Cp932Codec, EncodesEveryCodeUnitAndSurrogatePairAsIconv) {
  TEncodeReference ref("CP932");
  for (int u = 0; u < 0x10000; ++u) {
    ASSERT_TRUE(EncodesAlike(ref, Units({char16_t(u)}), TZrTextEncoding::ShiftJis));
    ASSERT_TRUE(EncodesAlike(ref, Units({u'a', char16_t(u), u'表'}), TZrTextEncoding::ShiftJis));
  }
  for (int high = 0xD800; high <= 0xDBFF; ++high)
    for (int low = 0xDC00; low <= 0xDFFF; ++low)
      ASSERT_TRUE(EncodesAlike(ref, Units({char16_t(high), char16_t(low)}), TZrTextEncoding::ShiftJis));
  // Tag characters are passed over; surrogates out of order or alone between other characters.
  for (auto units : {Units({0xDC00, 0xD800}), Units({0xD800, 0xD800, 0xDC00}), Units({u'x', 0xD83D}),
                     Units({0xDE00, u'y', 0xD83D, 0xDE00, u'z'}), Units({u'a', 0xDB40, 0xDC41, u'b'})})
    ASSERT_TRUE(EncodesAlike(ref, units, TZrTextEncoding::ShiftJis));
}

// A decoder by its name in test names and failures (the enumeration's own namespace, where
// the test framework looks for it).
static void PrintTo(TZrUtf8Decoder decoder, std::ostream* os) {
  switch (decoder) {
    case TZrUtf8Decoder::Best: *os << "Best"; return;
    case TZrUtf8Decoder::Ssse3: *os << "Ssse3"; return;
    case TZrUtf8Decoder::Plain: *os << "Plain"; return;
  }
  *os << "Unknown";
}

// The UTF-8 cases run through every decoder this processor has: the widest is the one the
// programs use, the narrower ones stand in on older processors.
class Utf8Decoders : public testing::TestWithParam<TZrUtf8Decoder> {
 protected:
  void SetUp() override {
    if (!ZrUseUtf8Decoder(GetParam())) GTEST_SKIP() << "this processor lacks that decoder";
  }
  void TearDown() override { ZrUseUtf8Decoder(TZrUtf8Decoder::Best); }
};

INSTANTIATE_TEST_SUITE_P(Each, Utf8Decoders,
                         testing::Values(TZrUtf8Decoder::Best, TZrUtf8Decoder::Ssse3, TZrUtf8Decoder::Plain),
                         [](const testing::TestParamInfo<TZrUtf8Decoder>& info) {
                           switch (info.param) {
                             case TZrUtf8Decoder::Best: return std::string("Best");
                             case TZrUtf8Decoder::Ssse3: return std::string("Ssse3");
                             case TZrUtf8Decoder::Plain: return std::string("Plain");
                           }
                           return std::string("Unknown");
                         });

TEST_P(Utf8Decoders, Utf8FastPathsAgreeWithIconv) {
  TDecodeReference dec("UTF-8");
  TEncodeReference enc("UTF-8");
  QString all;
  for (char32_t c = 0; c <= 0x10FFFF; ++c)
    if (c < 0xD800 || c > 0xDFFF) all += QString::fromUcs4(&c, 1);
  ASSERT_TRUE(EncodesAlike(enc, all, TZrTextEncoding::Utf8));
  ASSERT_TRUE(DecodesAlike(dec, all.toUtf8(), TZrTextEncoding::Utf8));
  for (const char* bytes : {"\xEF\xBB\xBF" "abc", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80",
                            "a\xE3\x81", "\xE3\x81\xFF\x82"})
    ASSERT_TRUE(DecodesAlike(dec, QByteArray(bytes), TZrTextEncoding::Utf8));
  for (auto units : {Units({0xD800}), Units({u'a', 0xDC00, u'b'}), Units({0xD83D, 0xDE00, 0xD83D}), Units({0xFEFF, u'a'})})
    ASSERT_TRUE(EncodesAlike(enc, units, TZrTextEncoding::Utf8));
  std::mt19937 random(66);
  std::uniform_int_distribution<int> byte(0, 255), length(1, 24);
  for (int round = 0; round < 20000; ++round) {
    QByteArray bytes;
    for (int i = length(random); i > 0; --i) bytes += char(byte(random));
    ASSERT_TRUE(DecodesAlike(dec, bytes, TZrTextEncoding::Utf8));
  }
}

TEST(Cp932Codec, EverySampleDecodesAndEncodesAsIconv) {
  const QDir dir(ZrTestDataPath(QStringLiteral("boring-xml")));
  const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  TDecodeReference sjisDec("CP932"), utf8Dec("UTF-8");
  TEncodeReference sjisEnc("CP932"), utf8Enc("UTF-8");
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const bool sjis = bytes.left(60).toLower().contains("shift_jis");
    const TZrTextEncoding encoding = sjis ? TZrTextEncoding::ShiftJis : TZrTextEncoding::Utf8;
    ASSERT_TRUE(DecodesAlike(sjis ? sjisDec : utf8Dec, bytes, encoding));
    QString text;
    ASSERT_TRUE(ZrDecodeText(bytes, encoding, text).Ok);
    ASSERT_TRUE(EncodesAlike(sjis ? sjisEnc : utf8Enc, text, encoding));
  }
}

// Runs of three-byte characters as the sixteen-byte blocks of the UTF-8 decoder see them: of
// each length around the five a block takes, ending in every kind of next character, at every
// offset of inputs just shorter and longer than a block.
TEST_P(Utf8Decoders, Utf8ThreeByteRunsDecodeAsIconvAtEveryEdge) {
  TDecodeReference dec("UTF-8");
  const QByteArray kana("\xE3\x81\x82"), kanji("\xE6\xBC\xA2"), largest("\xEF\xBF\xBF"), smallest("\xE0\xA0\x80");
  const QByteArray pad("0123456789abcdef");
  const QByteArray nexts[] = {
      "ab",
      "\xC3\xA9",          // two bytes
      "\xF0\x9F\x98\x80",  // four bytes
      "\xE0\x80\x80",      // overlong forms
      "\xE0\x9F\xBF",
      "\xED\xA0\x80",      // surrogates
      "\xED\xBF\xBF",
      "\xEF\xBF\xBF",      // the largest
      "\xEE\x80\x80",      // just past the surrogates
      "\xED\x9F\xBF",      // just before them
      "\x80",              // a stray continuation byte
      "\xFF",
  };
  for (const QByteArray& prefix : {QByteArray(), QByteArray("x"), QByteArray("<tag>")}) {
    for (int run = 1; run <= 7; ++run) {
      QByteArray chars = prefix;
      for (int k = 0; k < run; ++k) chars += (k % 4 == 0 ? kana : k % 4 == 1 ? kanji : k % 4 == 2 ? largest : smallest);
      for (const QByteArray& next : nexts) {
        ASSERT_TRUE(DecodesAlike(dec, chars + next, TZrTextEncoding::Utf8));
        ASSERT_TRUE(DecodesAlike(dec, chars + next + pad, TZrTextEncoding::Utf8));
        ASSERT_TRUE(DecodesAlike(dec, chars + next + kanji + pad, TZrTextEncoding::Utf8));
      }
      // Cut off at the very end, with and without a block's worth before it.
      ASSERT_TRUE(DecodesAlike(dec, chars + kana.left(1), TZrTextEncoding::Utf8));
      ASSERT_TRUE(DecodesAlike(dec, chars + kana.left(2), TZrTextEncoding::Utf8));
      ASSERT_TRUE(DecodesAlike(dec, pad + chars + kana.left(2), TZrTextEncoding::Utf8));
    }
  }
  // A bad byte at each position of a block of five characters.
  QByteArray five;
  for (int k = 0; k < 5; ++k) five += k % 2 ? kanji : kana;
  for (int at = 0; at < 15; ++at) {
    for (const char bad : {'A', char(0x80), char(0xC0), char(0xE3), char(0xFF)}) {
      QByteArray bytes = five + pad;
      bytes[at] = bad;
      ASSERT_TRUE(DecodesAlike(dec, bytes, TZrTextEncoding::Utf8));
      ASSERT_TRUE(DecodesAlike(dec, pad.left(at % 4) + bytes, TZrTextEncoding::Utf8));
    }
  }
  // Inputs of 14 to 18 bytes: a run of three-byte characters at every offset, the rest ASCII,
  // and the same ending in a truncated character.
  for (int length = 14; length <= 18; ++length) {
    for (int start = 0; start < length; ++start) {
      QByteArray bytes = pad.left(start);
      while (bytes.size() + 3 <= length) bytes += kanji;
      const QByteArray filled = bytes + pad.left(length - bytes.size());
      ASSERT_EQ(filled.size(), length);
      ASSERT_TRUE(DecodesAlike(dec, filled, TZrTextEncoding::Utf8));
      if (bytes.size() < length) {
        ASSERT_TRUE(DecodesAlike(dec, bytes + kanji.left(length - bytes.size()), TZrTextEncoding::Utf8));
      }
    }
  }
}

TEST_P(Utf8Decoders, RandomMixedUtf8DecodesAsIconv) {
  TDecodeReference dec("UTF-8");
  std::mt19937 random(72);
  std::uniform_int_distribution<int> pick(0, 99), length(1, 30), byte(0, 255);
  // Mostly well-formed text in the proportions of the exchange files, with a few faults.
  const auto piece = [&](QByteArray& bytes) {
    const int kind = pick(random);
    const auto cont = [&] { return char(0x80 + byte(random) % 0x40); };
    if (kind < 40) {
      bytes += char(0x20 + byte(random) % 0x5F);
    } else if (kind < 85) {
      bytes += char(0xE1 + byte(random) % 12);  // E1-EC: no overlong form, no surrogate
      bytes += cont();
      bytes += cont();
    } else if (kind < 89) {
      bytes += char(0xE0 + byte(random) % 16);  // any lead: overlong forms and surrogates too
      bytes += cont();
      bytes += cont();
    } else if (kind < 92) {
      bytes += char(0xC2 + byte(random) % 30);
      bytes += cont();
    } else if (kind < 95) {
      bytes += char(0xF0 + byte(random) % 5);
      bytes += cont();
      bytes += cont();
      bytes += cont();
    } else {
      bytes += char(byte(random));  // any byte: stray continuations, cut characters, ...
    }
  };
  for (int round = 0; round < 5000; ++round) {
    QByteArray bytes;
    for (int k = length(random); k > 0; --k) piece(bytes);
    ASSERT_TRUE(DecodesAlike(dec, bytes, TZrTextEncoding::Utf8));
  }
}

// Markup that mixes ASCII with three-byte characters as the decoder's mixed blocks see it: a
// foreign byte or character (bad, two- and four-byte, overlong, surrogate, cut) at every
// position of such a text and behind every offset, so that it falls into each byte of a block,
// including the bytes whose characters reach past the fourteen or thirty a block takes (blocks
// of sixteen and of thirty-two bytes).
TEST_P(Utf8Decoders, Utf8MixedBlocksDecodeAsIconvAtEveryPosition) {
  TDecodeReference dec("UTF-8");
  const QByteArray mixed("\t\t<\xE7\xB5\x8C\xE5\xBA\xA6_\xE5\xBA\xA6>135</\xE7\xB5\x8C\xE5\xBA\xA6_\xE5\xBA\xA6>\r\n"
                         "\t<\xE8\xAA\xBF\xE6\x9F\xBB\xE5\x90\x8D>BH-1 \xE5\xA4\xA7\xE5\xB3\xB6</\xE8\xAA\xBF>\r\n");
  ASSERT_TRUE(DecodesAlike(dec, mixed, TZrTextEncoding::Utf8));
  const QByteArray foreign[] = {"\x80", "\xC3", "\xE3", "\xFF", "A", "\xC3\xA9", "\xF0\x9F\x98\x80",
                                "\xE0\x80\x80", "\xED\xA0\x80", "\xE3\x81", "\xEF\xBF\xBF"};
  for (int offset = 0; offset < 32; ++offset) {
    const QByteArray text = QByteArray(offset, 'x') + mixed;
    for (int length = 14; length <= 38; ++length)
      ASSERT_TRUE(DecodesAlike(dec, text.left(length), TZrTextEncoding::Utf8));
    for (int at = 0; at < 72; ++at) {
      for (const QByteArray& f : foreign) {
        SCOPED_TRACE(offset * 1000 + at);
        QByteArray replaced = text;
        replaced.replace(at, f.size(), f);
        ASSERT_TRUE(DecodesAlike(dec, replaced, TZrTextEncoding::Utf8));
        ASSERT_TRUE(DecodesAlike(dec, QByteArray(text).insert(at, f), TZrTextEncoding::Utf8));
      }
    }
  }
}
