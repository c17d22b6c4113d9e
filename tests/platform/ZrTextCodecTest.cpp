/*
 * Checks conversion between QString and bytes in seven encodings, in strict mode, which a call
 * without a mode argument gets, and in TZrCodecMode::Replace. The encode and decode calls fill an
 * output argument and return a result. Strict conversion refuses bad input, while replace mode
 * succeeds, puts in a marker and carries on. When decoding, ErrorOffset gives the zero-based
 * position of the first bad byte. Round trips are backed by hand-written byte sequences and seeded
 * random input.
 */
#include "ZrTextCodec.h"

#include <gtest/gtest.h>

#include <random>

namespace {
const QString kSample = u"ボーリング柱状図　表ソ①～"_qs;  // includes CP932 specials and trail byte 0x5C
}

// The text must stay within characters that all seven encodings can hold, because strict encoding
// fails on the first one it cannot map.
TEST(TextCodec, RoundTripsEveryEncodingWithinTheCommonRepertoire) {
  const QString text = u"礫混じり粘土 N値=12 ～ 「砂」、。"_qs;
  for (auto enc : {TZrTextEncoding::Utf16LE, TZrTextEncoding::Utf16BE, TZrTextEncoding::Utf8, TZrTextEncoding::Utf7,
                   TZrTextEncoding::ShiftJis, TZrTextEncoding::Jis, TZrTextEncoding::EucJp}) {
    QByteArray bytes;
    ASSERT_TRUE(ZrEncodeText(text, enc, bytes).Ok) << ZrIconvName(enc);
    QString back;
    ASSERT_TRUE(ZrDecodeText(bytes, enc, back).Ok) << ZrIconvName(enc);
    EXPECT_EQ(back, text) << ZrIconvName(enc);
  }
}

TEST(TextCodec, ShiftJisIsCodePage932) {
  QByteArray bytes;
  ASSERT_TRUE(ZrEncodeText(kSample, TZrTextEncoding::ShiftJis, bytes).Ok);
  // 表 is 95 5C, ソ is 83 5C, ① is 87 40 (an NEC special only CP932 has), ～ is 81 60
  EXPECT_TRUE(bytes.contains(QByteArray("\x95\x5C", 2)));
  EXPECT_TRUE(bytes.contains(QByteArray("\x83\x5C", 2)));
  EXPECT_TRUE(bytes.contains(QByteArray("\x87\x40", 2)));
  // CP932 pairs 81 60 with the fullwidth tilde U+FF5E, where other Shift_JIS tables use the wave
  // dash U+301C. The check works because the tilde is the last character of kSample.
  EXPECT_TRUE(bytes.endsWith(QByteArray("\x81\x60", 2)));
}

TEST(TextCodec, StrictDecodeReportsTheOffsetOfTheBadByte) {
  QString text;
  const TZrCodecResult r = ZrDecodeText(QByteArray("ab\xFF\xFE", 4), TZrTextEncoding::Utf8, text);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.ErrorOffset, 2);
  EXPECT_FALSE(r.Error.isEmpty());
  // The valid "ab" before the bad byte is not handed back either: a failed strict decode leaves no
  // partial text.
  EXPECT_TRUE(text.isEmpty());
}

TEST(TextCodec, TruncatedMultiByteCharacterFails) {
  QString text;
  // 0x82 is a lead byte, so the input ends where its trail byte is due.
  EXPECT_FALSE(ZrDecodeText(QByteArray("\x82", 1), TZrTextEncoding::ShiftJis, text).Ok);
}

TEST(TextCodec, ReplaceModeKeepsGoing) {
  QString text;
  EXPECT_TRUE(ZrDecodeText(QByteArray("a\xFFz", 3), TZrTextEncoding::Utf8, text, TZrCodecMode::Replace).Ok);
  EXPECT_EQ(text, u"a\uFFFDz"_qs);
  QByteArray bytes;
  EXPECT_FALSE(ZrEncodeText(u"a😀b"_qs, TZrTextEncoding::ShiftJis, bytes).Ok);
  EXPECT_TRUE(ZrEncodeText(u"a😀b"_qs, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace).Ok);
  // The emoji is two UTF-16 units but gives a single question mark, so a surrogate pair is
  // replaced as one character.
  EXPECT_EQ(bytes, QByteArray("a?b"));
}

TEST(TextCodec, ReplaceModeMarksEachBadByteAndDecodesTheRest) {
  const QString before = u"土質A"_qs, after = u"砂B"_qs;
  const auto encoded = [](const QString& text, TZrTextEncoding enc) {
    QByteArray bytes;
    EXPECT_TRUE(ZrEncodeText(text, enc, bytes).Ok);
    return bytes;
  };
  // JIS text that stops in kanji mode, so that the bad byte falls between two kanji.
  QByteArray jisKanji = encoded(u"土質"_qs, TZrTextEncoding::Jis);
  // The encoder closes a kanji run with the three-byte escape back to ASCII. Cutting it off leaves
  // the decoder in kanji mode when the bad byte arrives.
  ASSERT_TRUE(jisKanji.endsWith("\x1B(B"));
  jisKanji.chop(3);
  struct Case {
    const char* Name;
    TZrTextEncoding Enc;
    QByteArray Head;  // decodes to `before`, or to the text given
    QByteArray Bad;
    QString HeadText;
  };
  // The UTF-16 entries pass an explicit length because their bytes include a zero, which would end
  // a plain C string.
  const Case cases[] = {
      {"utf-16le lone surrogate", TZrTextEncoding::Utf16LE, {}, QByteArray("\x00\xDC", 2), before},
      {"utf-16be lone surrogate", TZrTextEncoding::Utf16BE, {}, QByteArray("\xDC\x00", 2), before},
      {"utf-8", TZrTextEncoding::Utf8, {}, "\xFF", before},
      {"utf-7", TZrTextEncoding::Utf7, {}, "\x80", before},
      {"shift_jis", TZrTextEncoding::ShiftJis, {}, "\xFF", before},
      {"jis byte", TZrTextEncoding::Jis, {}, "\xFF", before},
      {"jis byte in kanji mode", TZrTextEncoding::Jis, jisKanji, "\xFF", u"土質"_qs},
      {"jis kanji without a CP932 code", TZrTextEncoding::Jis, {}, "\x1B$B\x2F\x21\x1B(B", before},
      {"euc-jp", TZrTextEncoding::EucJp, {}, "\xFF", before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray head = c.Head.isEmpty() ? encoded(before, c.Enc) : c.Head;
    QString text;
    const TZrCodecResult r = ZrDecodeText(head + c.Bad + encoded(after, c.Enc), c.Enc, text, TZrCodecMode::Replace);
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(text, c.HeadText + QChar(0xFFFD) + after);
    // In the kanji case the three-byte escape is valid and the pair 2F 21 after it is bad, so the
    // offset lies 3 past the head.
    const qsizetype badAt = c.Bad.startsWith("\x1B$B") ? head.size() + 3 : head.size();
    // Ok is true in replace mode even after a loss, so ErrorOffset is what tells the caller that
    // something was replaced.
    EXPECT_EQ(r.ErrorOffset, badAt);
    // Strict decoding stops there.
    EXPECT_FALSE(ZrDecodeText(head + c.Bad + encoded(after, c.Enc), c.Enc, text).Ok);
  }
  // Two bad bytes: each is marked, the first is reported.
  QString text;
  // Only the ESC of the unknown sequence is marked, and "(Z" comes through as text. The literal is
  // split before "c" because c is a hex digit and would join the \xFF escape.
  const TZrCodecResult r = ZrDecodeText(QByteArray("a\x1B(Zb\xFF" "c"), TZrTextEncoding::Jis, text, TZrCodecMode::Replace);
  EXPECT_EQ(text, u"a\uFFFD(Zb\uFFFDc"_qs);
  EXPECT_EQ(r.ErrorOffset, 1);
}

TEST(TextCodec, ReplaceModeDecodesAnyBytesToTheEnd) {
  std::mt19937 random(26);
  std::uniform_int_distribution<int> byte(0, 255), length(1, 40);
  const char* const escapes[] = {"\x1B$B", "\x1B(B", "\x1B(I", "\x0E", "\x0F"};
  for (int round = 0; round < 2000; ++round) {
    QByteArray bytes;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
      // About one step in 16 adds a shift sequence. Of the rest, half are printable 0x21 to 0x7E
      // and half any byte, so multi-byte runs form and also break off.
      if (byte(random) < 16) bytes += escapes[byte(random) % 5];
      else bytes += char(byte(random) < 128 ? 0x21 + byte(random) % 0x5E : byte(random));
    }
    for (auto enc : {TZrTextEncoding::Utf16LE, TZrTextEncoding::Utf16BE, TZrTextEncoding::Utf8, TZrTextEncoding::Utf7,
                     TZrTextEncoding::ShiftJis, TZrTextEncoding::Jis, TZrTextEncoding::EucJp}) {
      QString text;
      const TZrCodecResult r = ZrDecodeText(bytes, enc, text, TZrCodecMode::Replace);
      ASSERT_TRUE(r.Ok) << ZrIconvName(enc) << " " << bytes.toHex().constData();
      // A negative offset means nothing was replaced. The reverse is not checked, since random
      // UTF-16 can hold a genuine U+FFFD.
      if (r.ErrorOffset >= 0) {
        EXPECT_TRUE(text.contains(QChar(0xFFFD))) << ZrIconvName(enc);
      }
      EXPECT_LT(r.ErrorOffset, bytes.size());
    }
  }
}

TEST(TextCodec, DeclaredNamesAreRecognisedCaseInsensitively) {
  struct Case { const char16_t* name; TZrTextEncoding enc; } cases[] = {
      {u"shift_jis", TZrTextEncoding::ShiftJis}, {u"SHIFT_JIS", TZrTextEncoding::ShiftJis},
      {u"Shift-JIS", TZrTextEncoding::ShiftJis}, {u"utf-8", TZrTextEncoding::Utf8},
      {u"UTF-16", TZrTextEncoding::Utf16LE},     {u"utf-16be", TZrTextEncoding::Utf16BE},
      {u"euc-jp", TZrTextEncoding::EucJp},       {u"ISO-2022-JP", TZrTextEncoding::Jis},
      {u"utf-7", TZrTextEncoding::Utf7},
  };
  for (const auto& c : cases) {
    TZrTextEncoding e;
    ASSERT_TRUE(ZrEncodingFromName(QString::fromUtf16(c.name), e)) << QString::fromUtf16(c.name).toStdString();
    EXPECT_EQ(e, c.enc);
  }
  TZrTextEncoding e;
  EXPECT_FALSE(ZrEncodingFromName(u"latin-9"_qs, e));
}

TEST(TextCodec, Utf8Validation) {
  EXPECT_TRUE(ZrIsValidUtf8(QByteArray("plain")));
  EXPECT_TRUE(ZrIsValidUtf8(QString(u"柱状図"_qs).toUtf8()));
  // C0 AF would spell the slash 0x2F in two bytes where one is enough.
  EXPECT_FALSE(ZrIsValidUtf8(QByteArray("\xC0\xAF", 2)));      // overlong
  EXPECT_FALSE(ZrIsValidUtf8(QByteArray("\xED\xA0\x80", 3)));  // surrogate
  EXPECT_FALSE(ZrIsValidUtf8(QByteArray("\xE6\x9F", 2)));      // truncated
}

TEST(TextCodec, JisAgreesWithIndependentIso2022JpBytes) {
  // "表ソ" in ISO-2022-JP: ESC $ B 49 3D 25 3D ESC ( B ; "ｱ" as JIS X 0201 kana ESC ( I 31
  QString text;
  // In kanji mode the printable bytes are codes: "I=" is 49 3D and "%=" is 25 3D.
  ASSERT_TRUE(ZrDecodeText(QByteArray("a\x1B$BI=%=\x1B(Bb\x1B(I1\x1B(B", 16), TZrTextEncoding::Jis, text).Ok);
  EXPECT_EQ(text, u"a表ソbｱ"_qs);
  QByteArray bytes;
  ASSERT_TRUE(ZrEncodeText(u"a表ソb"_qs, TZrTextEncoding::Jis, bytes).Ok);
  // Both kanji share one opening escape, and none follows "b" because the text is already back in
  // ASCII.
  EXPECT_EQ(bytes, QByteArray("a\x1B$BI=%=\x1B(Bb"));
}
