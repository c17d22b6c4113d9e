#include "Varennumutil.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(NoValueMarks, IntegerMarkAndDoubleMarkCompareExactly) {
  EXPECT_TRUE(IsNoValueInt(-2147483640));
  EXPECT_FALSE(IsNoValueInt(-2147483647 - 1));
  volatile double copy = kNoValueDouble;  // survives a copy through memory
  EXPECT_TRUE(IsNoValueDouble(copy));
  std::uint64_t bits;
  const double d = copy;
  std::memcpy(&bits, &d, sizeof bits);
  EXPECT_EQ(bits, 0x000B8157268FDAEAull);
  EXPECT_FALSE(IsNoValueDouble(0.0));
  EXPECT_FALSE(IsNoValueDouble(std::nan("")));
}

TEST(NumberTexts, IntegersAndPatterns) {
  EXPECT_EQ(IntToTextOrEmpty(kNoValueInt), QString());
  EXPECT_EQ(IntToTextOrEmpty(-42), u"-42"_qs);
  EXPECT_EQ(IntToTextOrEmpty(1234567), u"1234567"_qs);
  struct Case { const char* pattern; int value; const char* text; } cases[] = {
      {"00000", 123, "00123"}, {"0", -5, "-5"}, {"#,##0", 1234567, "1,234,567"},
      {"#", 0, ""}, {"0.00", 3, "3.00"}, {"A-000", 7, "A-007"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatIntOrEmpty(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.text)) << c.pattern;
  EXPECT_EQ(FormatIntOrEmpty(u"00000"_qs, kNoValueInt), QString());
  EXPECT_EQ(FormatFloatPattern(u"0.0"_qs, 2.25), u"2.3"_qs);
  EXPECT_EQ(FormatFloatPattern(u"0.0"_qs, -2.25), u"-2.3"_qs);
  EXPECT_EQ(FormatFloatPattern(u"0.##"_qs, 1.5), u"1.5"_qs);
}

TEST(NumberTexts, TextToDoubleFallsBackToTheDefault) {
  EXPECT_DOUBLE_EQ(TextToDouble(u" 1.25 "_qs, -1), 1.25);
  EXPECT_DOUBLE_EQ(TextToDouble(u"+3e2"_qs, -1), 300);
  EXPECT_TRUE(IsNoValueDouble(TextToDouble(QString(), kNoValueDouble)));
  EXPECT_TRUE(IsNoValueDouble(TextToDouble(u"1,5"_qs, kNoValueDouble)));
  EXPECT_TRUE(IsNoValueDouble(TextToDouble(u"１２"_qs, kNoValueDouble)));
  EXPECT_TRUE(IsNoValueDouble(TextToDouble(u"abc"_qs, kNoValueDouble)));
}

TEST(NumberTexts, PatternLiteralsStayWhereTheyStand) {
  struct Case { const char16_t* pattern; double value; const char16_t* text; } cases[] = {
      {u"00-00", 1234, u"12-34"},          {u"'No.'000", 7, u"No.007"},     {u"\"#\"0", 5, u"#5"},
      {u"00", 12345, u"12345"},            {u"#,##0", -1234567, u"-1,234,567"},
      {u"0.00;(0.00)", -1.5, u"(1.50)"},   {u"0;-0;zero", 0, u"zero"},      {u"#,##0.0#", 1234.5, u"1,234.5"},
      {u"0.00", 2.675, u"2.68"},           {u"0.##", 2, u"2"},              {u"0 m", 12, u"12 m"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloatPattern(QString::fromUtf16(c.pattern), c.value), QString::fromUtf16(c.text))
        << QString::fromUtf16(c.pattern).toStdString();
}

TEST(NumberTexts, TextToDoubleKeepsTheStoredMarkAndRejectsNonNumbers) {
  EXPECT_TRUE(IsNoValueDouble(TextToDouble(u"1.6e-308"_qs, 0.0)));
  EXPECT_FALSE(IsNoValueDouble(TextToDouble(u"1.6e-307"_qs, 0.0)));
  for (const char16_t* text : {u"nan", u"inf", u"-infinity", u"1e999", u"0x10", u"1.2.3"})
    EXPECT_DOUBLE_EQ(TextToDouble(QString::fromUtf16(text), -7), -7) << QString::fromUtf16(text).toStdString();
}

TEST(NumberTexts, IntegerAndNumberTextsAfterTrimming) {
  struct Case {
    const char16_t* text;
    bool integer, number;
  };
  const Case cases[] = {
      {u" 12 ", true, true}, {u"+", true, true},      {u"-", true, true},    {u"1.0", false, true},
      {u"", false, false},   {u"  ", false, false},   {u".5", false, true},  {u"-.5", false, true},
      {u"1.2.3", false, false}, {u"1e3", false, false}, {u"1-2", false, false}, {u"+12", true, true},
      {u"..", false, false}, {u"１２", false, false},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(IsIntegerText(text), c.integer) << text.toStdString();
    EXPECT_EQ(IsNumberText(text), c.number) << text.toStdString();
  }
}
