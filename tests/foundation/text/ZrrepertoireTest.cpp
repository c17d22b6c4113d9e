#include "Zrcheckavailablecharunicode.h"
#include "Zrmodifyavailablecharunicode.h"
#include "ZrTextCodec.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>

namespace {
// The repertoire derived afresh from the platform decoder: ASCII with tab, LF and CR, and what
// code page 932 decodes from the JIS X 0208 rows, less the full-width digits and letters.
std::bitset<0x10000> DecodedRepertoire(int& asciiCount, int& jisCount) {
  std::bitset<0x10000> set;
  for (int c = 0x20; c <= 0x7E; ++c) set.set(c);
  set.set(0x09);
  set.set(0x0A);
  set.set(0x0D);
  asciiCount = int(set.count());
  auto lead = [](int b) { return (b >= 0x81 && b <= 0x84) || (b >= 0x88 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA); };
  for (int l = 0x81; l <= 0xEA; ++l) {
    if (!lead(l)) continue;
    for (int t = 0x40; t <= 0xFC; ++t) {
      if (t == 0x7F) continue;
      const char bytes[2] = {char(l), char(t)};
      QString text;
      if (!ZrDecodeText(QByteArray(bytes, 2), TZrTextEncoding::ShiftJis, text).Ok || text.size() != 1) continue;
      const int c = text.at(0).unicode();
      if ((c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A)) continue;
      set.set(c);
    }
  }
  jisCount = int(set.count()) - asciiCount;
  return set;
}

std::u16string Modify(std::u16string in, std::vector<std::int32_t>& positions, bool substitute, bool half, bool& clean) {
  std::vector<char16_t> buffer(in.begin(), in.end());
  buffer.push_back(0);
  clean = ModifyAvailableCharUnicode(buffer, positions, substitute, half);
  EXPECT_FALSE(buffer.empty());
  EXPECT_EQ(buffer.back(), 0);
  return std::u16string(buffer.begin(), buffer.end() - 1);
}

std::string Hex(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) {
    char b[8];
    std::snprintf(b, sizeof b, "%04X ", unsigned(c));
    out += b;
  }
  return out;
}
}  // namespace

TEST(CharacterRepertoire, CheckMatchesTheDecodedCodePageTableForEveryCodeUnit) {
  int ascii = 0, jis = 0;
  const std::bitset<0x10000> expected = DecodedRepertoire(ascii, jis);
  EXPECT_EQ(ascii, 98);
  EXPECT_EQ(jis, 6817);
  int available = 0;
  for (int c = 0; c < 0x10000; ++c) {
    const bool got = CheckAvailableCharUnicode(char16_t(c));
    available += got;
    EXPECT_EQ(got, expected.test(c)) << std::hex << "U+" << c;
  }
  EXPECT_EQ(available, 6915);
}

TEST(CharacterRepertoire, CheckFollowsTheCodePageMappingOfLookAlikes) {
  const struct {
    char16_t c;
    bool available;
  } cases[] = {
      {0xFF21, false}, {0x2160, false}, {0xFF01, true},  {0xFF5E, true},  {0x2225, true},  {0x30F4, true},
      {0xFF3C, true},  {0xFF0D, true},  {0xFFE0, true},  {0xFFE1, true},  {0xFFE2, true},  {0xFFE5, true},
      {0x005C, true},  {0x007E, true},  {0x2016, false}, {0x2212, false}, {0x301C, false}, {0x00A2, false},
      {0x00A3, false}, {0x00A5, false}, {0x00AC, false}, {0x203E, false}, {0xD800, false}, {0xDFFF, false},
      {0x007F, false}, {0x0000, false}, {0x0009, true},  {0x000A, true},  {0x000D, true},  {0x001F, false},
      {0xFF61, false}, {0xFF76, false}, {0xFF9F, false}, {0x3004, false}, {0x03A2, false}, {0x03C2, false},
      {0x2460, false}, {0x3231, false}, {0x4E00, true},  {0x9FA0, true},  {0x9FA1, false}, {0xFF10, false},
      {0x3093, true},  {0x3094, false}, {0x309B, true},  {0x0401, true},  {0x00D7, true},  {0x00B5, false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckAvailableCharUnicode(c.c), c.available) << std::hex << "U+" << int(c.c);
}

TEST(CharacterRepertoire, ModifyReplacesOrRemovesAndReportsPositions) {
  struct Case {
    const char* title;
    std::u16string in;
    bool substitute;
    bool half;
    std::u16string out;
    std::vector<std::int32_t> positions;
  };
  const Case cases[] = {
      {"empty", u"", true, true, u"", {}},
      {"available text stays", u"柱状図 abc\t\r\n", true, false, u"柱状図 abc\t\r\n", {}},
      {"ka and voiced mark", u"\uFF76\uFF9E", true, false, u"\u30AC", {-1, -2}},
      {"ha and semi-voiced mark", u"\uFF8A\uFF9F", true, false, u"\u30D1", {-1, -2}},
      {"u and voiced mark", u"\uFF73\uFF9E", true, false, u"\u30F4", {-1, -2}},
      {"a and voiced mark", u"\uFF71\uFF9E", true, false, u"\u30A2", {-1, 2}},
      {"ka and semi-voiced mark", u"\uFF76\uFF9F", true, false, u"\u30AB", {-1, 2}},
      {"voiced mark after a full-width kana", u"\u30CF\uFF9E", true, false, u"\u30D0", {-2}},
      {"voiced mark at the start", u"\uFF9E", true, false, u"", {1}},
      {"semi-voiced mark at the start", u"\uFF9Fa", true, false, u"a", {1}},
      {"circled one and squared km", u"\u2460\u339E", true, false, u"(1)km", {-1, -2}},
      {"circled one and squared km removed", u"\u2460\u339E", false, false, u"", {1, 2}},
      {"full-width letters and digit", u"\uFF21\uFF22\uFF11", true, false, u"AB1", {-1, -2, -3}},
      {"full-width letters removed", u"x\uFF21", false, true, u"x", {2}},
      {"full-width parentheses stay", u"\uFF08\u30C6\u30B9\u30C8\uFF09", true, false, u"\uFF08\u30C6\u30B9\u30C8\uFF09", {}},
      {"full-width parentheses without substitute", u"\uFF08\u30C6\uFF09", false, true, u"\uFF08\u30C6\uFF09", {}},
      {"full-width parentheses to half width", u"\uFF08\u30C6\u30B9\u30C8\uFF09", true, true, u"(\u30C6\u30B9\u30C8)", {}},
      {"yen sign to half width", u"\uFFE5", true, true, u"\\", {}},
      {"full-width backslash and tilde stay", u"\uFF3C\uFF5E\uFF5D", true, true, u"\uFF3C\uFF5E}", {}},
      {"surrogate pair removed unit by unit", u"a\U0001F600b", true, true, u"ab", {2, 3}},
      {"stock company ideograph removed", u"\u3231", true, false, u"", {1}},
      {"numbers, letters and katakana in circles",
       u"\u2473\u2474\u249B\u249C\u24CF\u24E9\u24EA\u3251\u325F\u32B1\u32BF\u32D0\u32FE", true, false,
       u"(20)(1)20.(a)(Z)(z)(0)(21)(35)(36)(50)(\u30A2)(\u30F2)",
       {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13}},
      {"era ligatures", u"\u32FF\u337B\u337C\u337D\u337E", true, false, u"令和平成昭和大正明治", {-1, -2, -3, -4, -5}},
      {"unit symbols", u"\u3371\u338E\u338F\u3395\u3398\u339C\u339F\u33A2\u33A3\u33A6\u33A7\u33A8\u33A9\u33AC\u33D7\u2113",
       true, false, u"hPamgkg\u03BClklmmmm2km2mm3km3m/sm/s2PaGPapHL",
       {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16}},
      {"half-width kana and middle dot", u"\uFF66\uFF9D\uFF65\uFF70", true, false, u"\u30F2\u30F3\u30FB\u30FC", {-1, -2, -3, -4}},
      {"symbols without a replacement", u"\uFF61\u3372\u3380\u337F\u2160\u2116\u2121\u00A5", true, true, u"", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"control characters removed", u"a\u0001\u007Fb", true, true, u"ab", {2, 3}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> positions{99};
    bool clean = false;
    const std::u16string out = Modify(c.in, positions, c.substitute, c.half, clean);
    EXPECT_EQ(Hex(out), Hex(c.out)) << c.title;
    EXPECT_EQ(positions, c.positions) << c.title;
    EXPECT_EQ(clean, c.positions.empty()) << c.title;
  }
}

TEST(CharacterRepertoire, ModifyStopsAtTheFirstZeroUnit) {
  for (std::vector<char16_t> buffer : {std::vector<char16_t>{}, std::vector<char16_t>{0, u'x', 0},
                                       std::vector<char16_t>{u'a', u'b', 0, u'c', u'd', 0}}) {
    const bool hadText = !buffer.empty() && buffer[0] != 0;
    std::vector<std::int32_t> positions;
    EXPECT_TRUE(ModifyAvailableCharUnicode(buffer, positions, true, true));
    EXPECT_TRUE(positions.empty());
    EXPECT_EQ(buffer, hadText ? (std::vector<char16_t>{u'a', u'b', 0}) : std::vector<char16_t>{0});
  }
  // A buffer without a terminator ends at its last unit and gets one.
  std::vector<char16_t> unterminated{u'a', 0xFF76};
  std::vector<std::int32_t> positions;
  EXPECT_FALSE(ModifyAvailableCharUnicode(unterminated, positions, true, false));
  EXPECT_EQ(unterminated, (std::vector<char16_t>{u'a', 0x30AB, 0}));
  EXPECT_EQ(positions, (std::vector<std::int32_t>{-2}));
}

TEST(CharacterRepertoire, EveryReplacementIsAvailableAndLongerOutputsFit) {
  std::u16string all;
  for (int c = 1; c < 0x10000; ++c)
    if (!CheckAvailableCharUnicode(char16_t(c))) all.push_back(char16_t(c));
  std::vector<std::int32_t> positions;
  bool clean = true;
  const std::u16string out = Modify(all, positions, true, false, clean);
  EXPECT_FALSE(clean);
  EXPECT_EQ(positions.size(), all.size());
  for (char16_t c : out) EXPECT_TRUE(CheckAvailableCharUnicode(c)) << std::hex << int(c);
  // A text made only of three-unit replacements grows to three times its length.
  const std::u16string squares(1000, u'\u33A2');
  const std::u16string grown = Modify(squares, positions, true, false, clean);
  EXPECT_EQ(grown.size(), 3000u);
}

TEST(CharacterRepertoire, ModifyWorksOnTextsToo) {
  QString text = u"ｶﾞｽ管 ①"_qs;
  std::vector<std::int32_t> positions;
  EXPECT_FALSE(ModifyAvailableCharUnicode(text, positions, true, false));
  EXPECT_EQ(text, u"ガス管 (1)"_qs);
  EXPECT_EQ(positions, (std::vector<std::int32_t>{-1, -2, -3, -6}));
  QString withZero = u"ab"_qs + QChar(0) + u"c"_qs;
  EXPECT_TRUE(ModifyAvailableCharUnicode(withZero, positions, false, false));
  EXPECT_EQ(withZero, u"ab"_qs);
}
