// Line wrapping of mixed Japanese and Latin text, escaped line breaks, the SPT presentation
// switch, pale tints and the row equality tests.
#include "Drawutils.h"

#include "ZrTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TWrapCase {
  QString text;
  int width;
  int position;        // in
  QString line;        // expected line
  int nextPosition;    // expected position afterwards
};

TEST(WrappedLine, CutsLinesByTheWidthRules) {
  const QString kana = u"あいうえおかきくけこ"_s;
  const QString sixteen = u"abcdefghijklmnop"_s;
  const TWrapCase cases[] = {
      {kana, 5, 1, u"あいうえお"_s, 6},
      {kana, 5, 6, u"かきくけこ"_s, 11},
      {kana, 5, 11, QString(), 11},
      // The space before a carried word is dropped.
      {u"abc defghij"_s, 5, 1, u"abc"_s, 5},
      {u"abc defghij"_s, 5, 5, u"defghij"_s, 12},
      {sixteen, 5, 1, u"abcdefghij"_s, 11},
      {sixteen, 5, 11, u"klmnop"_s, 17},
      // The last word counts as ending just after the limit, so it is carried.
      {u"ab cdefghijklmno"_s, 5, 1, u"ab"_s, 4},
      // Followed by another word it is longer than a line and is cut at the limit.
      {u"ab cdefghijklmno xyz"_s, 5, 1, u"ab cdefghi"_s, 11},
      // "、" "。" "," "." stay on the line they follow.
      {u"あい。う"_s, 2, 1, u"あい。"_s, 4},
      {u"あい。う"_s, 2, 4, u"う"_s, 5},
      {u"abcd,ef"_s, 2, 1, u"abcd,"_s, 6},
      {u"あいう、え"_s, 2, 2, u"いう、"_s, 5},
      // A double-width character overflowing the limit moves on.
      {u"abcあ"_s, 2, 1, u"abc"_s, 4},
      {u"abcあ"_s, 2, 4, u"あ"_s, 5},
      {u"abc。"_s, 2, 1, u"abc。"_s, 5},
      // A hyphen inside a word keeps it together.
      {u"ab sand-stone"_s, 5, 1, u"ab"_s, 4},
      {u"ab sand-stone"_s, 5, 4, u"sand-stone"_s, 14},
      // A hyphen alone starts no word: the line is cut at the limit.
      {u"ab -cd"_s, 2, 1, u"ab -"_s, 5},
      // A Latin run closed by a kanji is not carried.
      {u"あいうえabあ"_s, 5, 1, u"あいうえab"_s, 7},
      {u"abc"_s, 5, 1, u"abc"_s, 4},
      {u"abc"_s, 5, 4, QString(), 4},
  };
  for (const TWrapCase& c : cases) {
    int position = c.position;
    EXPECT_EQ(GetWrappedLine(c.text, position, c.width), c.line) << c.text.toStdString() << " from " << c.position;
    EXPECT_EQ(position, c.nextPosition) << c.text.toStdString() << " from " << c.position;
  }
}

TEST(WrappedLine, CountsLinesUntilAnEmptyOne) {
  EXPECT_EQ(CountWrappedLines(QString(), 5), 1);
  EXPECT_EQ(CountWrappedLines(u"abc"_s, 5), 1);
  EXPECT_EQ(CountWrappedLines(u"あいうえおかきくけこ"_s, 5), 2);
  EXPECT_EQ(CountWrappedLines(u"あいうえおかきくけこさ"_s, 5), 3);
}

// The lines a caller takes until the text is used up, with a stop in case it never is.
QStringList AllLines(const QString& text, int width) {
  QStringList lines;
  int position = 1;
  for (int guard = 0; position <= text.size() && guard <= text.size(); ++guard)
    lines << GetWrappedLine(text, position, width);
  return lines;
}

TEST(WrappedLine, LineTakesACharacterEvenWithoutWidth) {
  for (const int width : {0, -3}) {
    EXPECT_EQ(AllLines(u"あいう"_s, width), (QStringList{u"あ"_s, u"い"_s, u"う"_s})) << width;
    EXPECT_EQ(AllLines(u"abc"_s, width), (QStringList{u"a"_s, u"b"_s, u"c"_s})) << width;
    EXPECT_EQ(CountWrappedLines(u"abc"_s, width), 3) << width;
  }
}

TEST(WrappedLine, LineBeforeACarriedWordIsNeverEmpty) {
  // Only a space stands before the word: carrying it would give an empty line and end the
  // text early, so the line is cut at the limit.
  const QString text = u"abcdefghij klmnopqrstu"_s;
  EXPECT_EQ(AllLines(text, 5), (QStringList{u"abcdefghij"_s, u" klmnopqrs"_s, u"tu"_s}));
  EXPECT_EQ(CountWrappedLines(text, 5), 3);
  int position = 1;
  EXPECT_EQ(GetWrappedLine(u" abcdefghij"_s, position, 5), u" abcdefghi"_s);
  EXPECT_EQ(position, 11);
}

TEST(WrappedLine, KeepsSurrogatePairsWhole) {
  const QString yoshi = u"𠮷"_s;  // U+20BB7, two UTF-16 units
  ASSERT_EQ(yoshi.size(), 2);
  const TWrapCase cases[] = {
      // The pair ends exactly at the limit: one character of width 2.
      {u"あ"_s + yoshi + u"い"_s, 2, 1, u"あ"_s + yoshi, 4},
      // The pair overflows the limit and moves on whole.
      {u"a"_s + yoshi + u"b"_s, 1, 1, u"a"_s, 2},
      {u"a"_s + yoshi + u"b"_s, 1, 2, yoshi, 4},
      // Without width the pair still goes whole.
      {yoshi + u"a"_s, 0, 1, yoshi, 3},
  };
  for (const TWrapCase& c : cases) {
    int position = c.position;
    EXPECT_EQ(GetWrappedLine(c.text, position, c.width), c.line) << c.text.toStdString() << " from " << c.position;
    EXPECT_EQ(position, c.nextPosition) << c.text.toStdString() << " from " << c.position;
  }
  const QString name = u"山田"_s + yoshi + u"太郎"_s + yoshi + yoshi + u"abc"_s + yoshi + u"。"_s;
  for (int width = -1; width <= 6; ++width) {
    const QStringList lines = AllLines(name, width);
    EXPECT_EQ(lines.join(QString()), name) << width;
    for (const QString& line : lines) {
      ASSERT_FALSE(line.isEmpty()) << width;
      EXPECT_FALSE(line.back().isHighSurrogate()) << width << " " << line.toStdString();
      EXPECT_FALSE(line.front().isLowSurrogate()) << width << " " << line.toStdString();
    }
  }
}

TEST(EscapedLines, SplitsAtBackslashNAndAtLineFeeds) {
  EXPECT_EQ(SplitEscapedLines(u"a\\nb"_s), (QStringList{u"a"_s, u"b"_s}));
  EXPECT_EQ(SplitEscapedLines(u"a\nb"_s), (QStringList{u"a"_s, u"b"_s}));
  EXPECT_EQ(SplitEscapedLines(u"速報\\n部外秘\n第三"_s), (QStringList{u"速報"_s, u"部外秘"_s, u"第三"_s}));
  EXPECT_EQ(SplitEscapedLines(u"a\\b"_s), (QStringList{u"a\\b"_s}));
}

TEST(SptPresentation, FollowsLogTypeAndSptSetting) {
  const struct {
    int logType, type, unitType;
    bool expected;
  } cases[] = {
      {8, 0, 0, true},  {8, 1, 0, false}, {8, 2, 2, false}, {8, 2, 1, true},
      {8, 2, 0, true},  {1, 2, 1, true},  {1, 0, 0, false}, {2, 2, 0, false},
      {4, 2, 2, false}, {32, 1, 1, false}, {128, 0, 2, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsNewStyleSPTGraph(c.logType, c.type, c.unitType), c.expected)
        << c.logType << " " << c.type << " " << c.unitType;
}

TEST(LightColors, TintTowardsWhite) {
  TColor half = 0, quarter = 0;
  MakeLightColors(clRed, half, quarter);
  EXPECT_EQ(half, ZrRGB(254, 127, 127));
  EXPECT_EQ(quarter, ZrRGB(254, 191, 191));
  MakeLightColors(ZrRGB(10, 100, 200), half, quarter);
  EXPECT_EQ(half, ZrRGB(132, 177, 227));
  EXPECT_EQ(quarter, ZrRGB(193, 216, 241));
  // A system colour is resolved first.
  const TColor window = ZrColorToRGB(clWindow);
  ASSERT_NE(window, clWindow);
  MakeLightColors(clWindow, half, quarter);
  EXPECT_EQ(half, ZrRGB(ZrColorRed(window) / 2 + 127, ZrColorGreen(window) / 2 + 127, ZrColorBlue(window) / 2 + 127));
  EXPECT_EQ(quarter, ZrRGB(ZrColorRed(window) / 4 + 191, ZrColorGreen(window) / 4 + 191, ZrColorBlue(window) / 4 + 191));
}

TPoreSizeProtection Protection(std::int32_t diameter, std::int32_t code, const QString& method) {
  TPoreSizeProtection row;
  row.HoleDiameter = diameter;
  row.WallProtectionCode = code;
  row.WallProtectionMethod = method;
  return row;
}

TEST(SameRows, CodedValueReadsTheUnsetCodeAsOther) {
  const struct {
    TPoreSizeProtection a, b;
    bool expected;
  } cases[] = {
      {Protection(66, kNoValueInt, u"泥水"_s), Protection(66, kNoValueInt, u"泥水"_s), true},
      {Protection(66, kNoValueInt, u"泥水"_s), Protection(66, kNoValueInt, u"清水"_s), false},
      {Protection(66, kNoValueInt, QString()), Protection(66, 3, QString()), false},
      {Protection(66, kNoValueInt, u"泥水"_s), Protection(66, 9, u"泥水"_s), true},
      {Protection(66, 9, u"a"_s), Protection(66, 9, u"b"_s), false},
      // Below 9 the free text does not count.
      {Protection(66, 2, u"a"_s), Protection(66, 2, u"b"_s), true},
      {Protection(66, 2, QString()), Protection(86, 2, QString()), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameCodedValue(c.a, c.b), c.expected)
        << c.a.WallProtectionCode << " " << c.b.WallProtectionCode << " " << c.a.WallProtectionMethod.toStdString();
    EXPECT_EQ(SameCodedValue(c.b, c.a), c.expected);
  }
}

// A range item with the shape the range test compares: an integer, a text, a code, a free text.
struct TRangeCodedRow : TBasicRangeDepthDataObject {
  std::int32_t Number = 0;
  QString Name;
  std::int32_t Code = -1;
  QString Note;
};

TEST(SameRows, ComparesTheMembersAfterTheDepth) {
  TDepthIntObject i1, i2;
  i1.Depth = TDepth(100000);
  i2.Depth = TDepth(200000);
  i1.Value = i2.Value = 4;
  EXPECT_TRUE(SameIntValue(i1, i2));
  i2.Value = 5;
  EXPECT_FALSE(SameIntValue(i1, i2));

  TDepthTextObject t1, t2;
  t1.Text = t2.Text = u"灰色"_s;
  EXPECT_TRUE(SameTextValue(t1, t2));
  t2.Text = u"暗灰色"_s;
  EXPECT_FALSE(SameTextValue(t1, t2));

  TTubeBit b1, b2;
  b1.CoreTubeName = b2.CoreTubeName = u"シングル"_s;
  b1.BitName = b2.BitName = u"メタル"_s;
  EXPECT_TRUE(SameTextPair(b1, b2));
  b2.BitName = u"ダイヤモンド"_s;
  EXPECT_FALSE(SameTextPair(b1, b2));

  // Fixed-point numbers compare by value across their decimal places.
  TPressingCondition p1, p2;
  p1.FeedPressure = TFixFloat(4, 15000);
  p2.FeedPressure = TFixFloat(1, 15);
  EXPECT_TRUE(SameNumberValue(p1, p2));
  p2.FeedPressure = TFixFloat(1, 16);
  EXPECT_FALSE(SameNumberValue(p1, p2));
  EXPECT_TRUE(SameNumberValue(TPressingCondition(), TPressingCondition()));
  TWaterSupply w1, w2;
  w1.WaterPressure = TFixFloat(4, 2500);
  w2.WaterPressure = TFixFloat(2, 25);
  w2.SupplyVolume = 30;  // only the first member counts
  EXPECT_TRUE(SameNumberValue(w1, w2));
  w2.WaterPressure.SetNoValue();
  EXPECT_FALSE(SameNumberValue(w1, w2));

  TRangeCodedRow r1, r2;
  r1.Number = r2.Number = 2;
  r1.Name = u"a"_s;
  r2.Name = u"b"_s;  // the second member does not count
  r1.Code = kNoValueInt;
  r2.Code = 9;
  r1.Note = r2.Note = u"手書き"_s;
  const auto same = [](const TRangeCodedRow& a, const TRangeCodedRow& b) {
    return SameRangeCodedValue(a, b, &TRangeCodedRow::Number, &TRangeCodedRow::Code, &TRangeCodedRow::Note);
  };
  EXPECT_TRUE(same(r1, r2));
  r2.Note = u"別"_s;
  EXPECT_FALSE(same(r1, r2));
  r2.Code = 3;
  EXPECT_FALSE(same(r1, r2));
  r1.Code = 3;
  EXPECT_TRUE(same(r1, r2));
  r2.Number = 1;
  EXPECT_FALSE(same(r1, r2));
}

}  // namespace
