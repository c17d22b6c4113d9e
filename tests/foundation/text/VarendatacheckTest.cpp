// The text checks: the editor's typed cells (integers, plain decimals, dates) and the
// photographs' times.

#include "Varendatacheck.h"
#include "Varennumutil.h"
#include "ZrTestSupport.h"
#include "Zrconverterror.h"

#include <QDate>
#include <QTime>

#include "ZrDateTime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct TIntCase {
  const char16_t* Text;
  bool AllowNegative;
  std::int32_t Expected;
};

struct TDoubleCase {
  const char16_t* Text;
  double Expected;  // kNoValueDouble: the default
};

struct TDateCase {
  const char16_t* Text;
  int Year, Month, Day;  // 0: no date
};

}  // namespace

TEST(TextChecks, IntegerTextsGiveTheirValueOrTheDefault) {
  constexpr std::int32_t def = -7;
  const TIntCase cases[] = {
      {u" 42 ", false, 42},
      {u"\t12\r\n", false, 12},
      {u"+8", false, 8},
      {u"-3", false, def},
      {u"-3", true, -3},
      {u"0", false, 0},
      {u"1.5", true, def},
      {u"", true, def},
      {u"   ", true, def},
      {u"\u300012", true, def},  // an ideographic space is not trimmed
      {u"１２", true, def},       // full-width digits
      {u"12a", true, def},
      {u"0x10", true, def},
      {u"1 2", true, def},
      {u"-", true, def},
      {u"+-1", true, def},
      {u"-2147483640", true, def},  // the no-value mark itself
      {u"-2147483648", true, INT32_MIN},
      {u"2147483647", false, INT32_MAX},
      {u"2147483648", true, def},
      {u"99999999999999999999999", true, def},
  };
  for (const TIntCase& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(TextToIntDef(text, def, c.AllowNegative), c.Expected);
  }
}

TEST(TextChecks, DecimalTextsPassTheCharacterTestOrGiveTheDefault) {
  const TDoubleCase cases[] = {
      {u".5", 0.5},
      {u"+3.", 3.0},
      {u" -2.25 ", -2.25},
      {u"007", 7.0},
      {u"-.75", -0.75},
      {u"0.1", 0.1},
      {u"", kNoValueDouble},
      {u"1.2.3", kNoValueDouble},
      {u"12a", kNoValueDouble},
      {u"１２", kNoValueDouble},
      {u"1e5", kNoValueDouble},
      {u"1,000", kNoValueDouble},
      {u"1-2", kNoValueDouble},
      {u"a", kNoValueDouble},
      {u"inf", kNoValueDouble},
      {u"\u30001", kNoValueDouble},
  };
  for (const TDoubleCase& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    SCOPED_TRACE(text.toStdString());
    const double value = TextToDoubleDef(text, kNoValueDouble);
    if (c.Expected == kNoValueDouble) EXPECT_TRUE(IsNoValueDouble(value)) << value;
    else EXPECT_EQ(value, c.Expected);
  }
}

TEST(TextChecks, DecimalTextWithoutDigitsRaisesTheConversionError) {
  for (const char16_t* text : {u"-", u"+", u".", u"+.", u" -. "}) {
    SCOPED_TRACE(QString::fromUtf16(text).toStdString());
    EXPECT_THROW(TextToDoubleDef(QString::fromUtf16(text), kNoValueDouble), EZrConvertError);
  }
}

TEST(TextChecks, DateTextsGiveDaysSinceTheZeroDateOrZero) {
  const TDateCase cases[] = {
      {u"2019/5/1", 2019, 5, 1},
      {u" 令和元年5月1日\t", 2019, 5, 1},
      {u"平成31年4月30日", 2019, 4, 30},
      {u"２０１９年５月１日", 2019, 5, 1},
      {u"1899/12/31", 1899, 12, 31},
      {u"", 0, 0, 0},
      {u"abc", 0, 0, 0},
      {u"2019/2/30", 0, 0, 0},
  };
  const QDate zero(1899, 12, 30);
  for (const TDateCase& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    SCOPED_TRACE(text.toStdString());
    const double expected = c.Year == 0 ? 0.0 : static_cast<double>(zero.daysTo(QDate(c.Year, c.Month, c.Day)));
    EXPECT_EQ(TextToDateOrZero(text), expected);
  }
}

TEST(TextChecks, TimeTextsReadUpToThreeFieldsOfAnyDigits) {
  const struct {
    const char16_t* text;
    int hour, minute, second;  // hour -1: refused
  } cases[] = {
      {u"13:45", 13, 45, 0},
      {u"13:45:30", 13, 45, 30},
      {u"13.45", 13, 45, 0},
      {u"13-45", 13, 45, 0},
      {u"１３：４５", 13, 45, 0},
      {u"１３・４５／３０", 13, 45, 30},
      {u"13:45:30:99", 13, 45, 30},
      {u"13", -1, 0, 0},
      {u"13:", -1, 0, 0},
      {u"24:00", -1, 0, 0},
      {u"13:60", -1, 0, 0},
      {u"13: 45", -1, 0, 0},
      {u"", -1, 0, 0},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    double time = -1;
    ASSERT_EQ(ParseTimeText(text, time), c.hour >= 0);
    if (c.hour >= 0) EXPECT_EQ(time, (c.hour * 3600 + c.minute * 60 + c.second) / 86400.0);
    else EXPECT_EQ(time, -1);  // untouched
  }
}

TEST(TextChecks, DateTimeTextsOfPhotographs) {
  const struct {
    const char16_t* text;
    int year, month, day, hour, minute, second;  // year 0: zero
  } cases[] = {
      {u"2023/12/23 07:22:23", 2023, 12, 23, 7, 22, 23},
      {u"  2019/04/01 10:20:30 ", 2019, 4, 1, 10, 20, 30},
      {u"2019/05/20", 2019, 5, 20, 0, 0, 0},
      {u"令和元年5月20日 13:45:10", 2019, 5, 20, 13, 45, 10},
      {u"2019/05/20 １３：４５", 2019, 5, 20, 13, 45, 0},
      {u"令和元年5月20日", 0, 0, 0, 0, 0, 0},
      {u"2019/05/20 25:00", 0, 0, 0, 0, 0, 0},
      {u"2019:05", 0, 0, 0, 0, 0, 0},
      {u"", 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    const double expected =
        c.year == 0 ? 0.0 : ZrDateTimeValue(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second));
    EXPECT_EQ(ParseDateTimeText(text), expected);
  }
}
