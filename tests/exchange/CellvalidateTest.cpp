// The typed-cell checks: integer cells and cells completed from a list of choices.
#include "Cellvalidate.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the table. The check rewrites its argument in place, so a row holds both the answer
// and the text the cell must show afterwards; a refused cell shows the previous text, here "prev".
struct IntCase {
  const char16_t* typed;
  bool allowNegative;
  bool result;
  const char16_t* text;
};

// Accepted text is written back as a plain number, so " 007 " becomes "7". An empty or blank cell
// is accepted and ends up empty instead of going back to "prev", and a leading plus is refused
// although it would read as a number.
TEST(CellValidate, IntegerCellsAreTrimmedRewrittenOrPutBack) {
  const IntCase cases[] = {
      {u" 007 ", false, true, u"7"},
      {u"-3", true, true, u"-3"},
      {u"-3", false, false, u"prev"},
      {u"x", false, false, u"prev"},
      {u"12x", true, false, u"prev"},
      {u"+5", false, false, u"prev"},
      {u"99999999999", false, false, u"prev"},  // beyond 32 bits
      {u"", false, true, u""},
      {u"   ", false, true, u""},
      {u"0", false, true, u"0"},
  };
  for (const IntCase& c : cases) {
    QString text = QString::fromUtf16(c.typed);
    // The failure message converts the typed text again, because the check may already have
    // changed `text`.
    EXPECT_EQ(ValidateIntText(text, u"prev"_s, c.allowNegative), c.result) << QString::fromUtf16(c.typed).toStdString();
    EXPECT_EQ(text, QString::fromUtf16(c.text)) << QString::fromUtf16(c.typed).toStdString();
  }
}

struct ListCase {
  const char16_t* typed;
  QStringList list;
  bool result;
  const char16_t* text;
};

// The trimmed text is matched as a prefix. In `soils`, "1" begins both "10 表土" and "11 盛土" and is
// refused instead of taking the first of them, while "10" completes to "10 表土". Text that begins
// no entry is accepted as typed, so an accepted cell may hold something outside the list.
TEST(CellValidate, ListCellsAreCompletedByTheFirstEntryThatBeginsWithTheText) {
  const QStringList layers{u"1 単一"_s, u"2 互層"_s, u"3 混在層"_s};
  const QStringList soils{u"10 表土"_s, u"11 盛土"_s};
  const ListCase cases[] = {
      {u"2", layers, true, u"2 互層"},
      {u" 2 ", layers, true, u"2 互層"},
      {u"1", soils, false, u"prev"},   // "10" or "11": too short to tell
      {u"10", soils, true, u"10 表土"},
      {u"11 盛", soils, true, u"11 盛土"},
      {u"砂", soils, true, u"砂"},     // no match: the text stays
      {u"", soils, true, u""},
  };
  for (const ListCase& c : cases) {
    QString text = QString::fromUtf16(c.typed);
    EXPECT_EQ(CompleteFromList(text, u"prev"_s, c.list), c.result) << QString::fromUtf16(c.typed).toStdString();
    EXPECT_EQ(text, QString::fromUtf16(c.text)) << QString::fromUtf16(c.typed).toStdString();
  }
}

}  // namespace

// --- the record sheets' checks, today fixed at 2024-03-10 ---

namespace {

// A row without a flag: the options of a check sit in the lambda given to Run, so one table serves
// one setting.
struct TextCase {
  const char16_t* typed;
  bool result;
  const char16_t* text;
};

class RecordCellChecks : public ::testing::Test {
 protected:
  // The date checks choose a year by today's date, so the day must be fixed for the expected years
  // to hold.
  void SetUp() override { SetCellValidateToday(QDate(2024, 3, 10)); }
  // An invalid QDate is handed over so that the fixed day does not carry into tests that run later
  // in the process.
  void TearDown() override { SetCellValidateToday(QDate()); }

  // Takes a callable that gets the cell text by reference and returns whether it was accepted. The
  // lambdas bind the previous text and the options. A failing row does not stop the rows after it.
  template <class Check>
  static void Run(const std::vector<TextCase>& cases, Check check) {
    for (const TextCase& c : cases) {
      SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
      QString text = QString::fromUtf16(c.typed);
      EXPECT_EQ(check(text), c.result);
      EXPECT_EQ(text, QString::fromUtf16(c.text));
    }
  }
};

// Extra decimals are cut, not rounded: "3.456" gives "3.45", where rounding would give "3.46".
// With the flag off a negative depth is refused like letters are.
TEST_F(RecordCellChecks, DepthsAreTrimmedToTwoDecimalsAndNegativesFollowTheFlag) {
  Run({{u" 12.3 ", true, u"12.30"}, {u"-1.5", false, u"prev"}, {u"abc", false, u"prev"}, {u"", true, u""},
       {u"0", true, u"0.00"}, {u"3.456", true, u"3.45"}},
      [](QString& t) { return ValidateDepthText(t, u"prev"_s, false); });
  Run({{u"-1.5", true, u"-1.50"}, {u"abc", false, u"prev"}},
      [](QString& t) { return ValidateDepthText(t, u"prev"_s, true); });
}

// A date is moved when the year before lies nearer to today. "12/20" is 285 days ahead in 2024 but
// 81 days back in 2023, so 2023 wins. A typed year is no protection: 2025/03/01 is 356 days ahead
// and becomes 2024/03/01, nine days back. Reiwa 5 is 2023. Unlike the depth check, an empty cell
// is refused.
TEST_F(RecordCellChecks, DatesTakeTodaysYearAndStepBackAYearWhenThatIsNearer) {
  Run({{u"3/15", true, u"2024/03/15"},     // five days ahead: kept
       {u"12/20", true, u"2023/12/20"},    // nine months ahead: the last one is nearer
       {u"R5.4.1", true, u"2023/04/01"},
       {u" 2021-4-5 ", true, u"2021/04/05"},
       {u"2025/03/01", true, u"2024/03/01"},
       {u"2/30", false, u"prev"},
       {u"abc", false, u"prev"},
       {u"", false, u"prev"}},
      [](QString& t) { return ValidateDateText(t, u"prev"_s); });
}

// One number alone is the hour, and a third part is accepted but dropped, so "23.59.59" gives
// "23:59". A fourth part is refused, as are hour 24 and minute 60. Full-width digits and colons
// are read too.
TEST_F(RecordCellChecks, TimesAreReadInEveryFormAndRewrittenHoursAndMinutes) {
  Run({{u"9:5", true, u"09:05"}, {u"９：３０", true, u"09:30"}, {u"7", true, u"07:00"}, {u"23.59.59", true, u"23:59"},
       {u"24:00", false, u"prev"}, {u"9:60", false, u"prev"}, {u"9:5:5:5", false, u"prev"}, {u"a", false, u"prev"}},
      [](QString& t) { return ValidateTimeText(t, u"prev"_s); });
}

// A lone dash is a value of its own here, while a dash before a digit makes a negative number and
// is refused.
TEST_F(RecordCellChecks, DashesAreKeptBesideNonNegativeNumbers) {
  Run({{u"-", true, u"-"}, {u" - ", true, u"-"}, {u"-3", false, u"prev"}, {u" 012 ", true, u"12"}},
      [](QString& t) { return ValidateIntOrDashText(t, u"prev"_s); });
  // This check rounds to the given number of decimals, where the depth check cuts: "0.25" gives
  // "0.3".
  Run({{u"0.25", true, u"0.3"}, {u"-0.1", false, u"prev"}, {u"-", true, u"-"}, {u"x", false, u"prev"}, {u"", true, u""}},
      [](QString& t) { return ValidateFixFloatOrDashText(t, u"prev"_s, 1); });
  // With negatives allowed, a tie goes away from zero on that side too: "-0.25" gives "-0.3".
  Run({{u"-0.25", true, u"-0.3"}, {u"1", true, u"1.0"}},
      [](QString& t) { return ValidateFixFloatText(t, u"prev"_s, 1, true); });
}

// Cutting keeps the exponent stable: "0.0099999" gives "9.99E-03", where rounding would carry over
// to "1.00E-02". The mantissa is brought to one digit before the point, so "12e123" becomes
// "1.20E+124", and a negative zero loses its sign. Full-width digits are refused here, although
// the time check reads them.
TEST_F(RecordCellChecks, ExponentsAreRewrittenDigitByDigitWithTheirDecimalsCut) {
  Run({{u"0.000012", true, u"1.20E-05"}, {u"123.4", true, u"1.23E+02"}, {u"1.239E-5", true, u"1.23E-05"},
       {u"0", true, u"0.00E+00"}, {u"-0.0e7", true, u"0.00E+00"}, {u"-3e2", true, u"-3.00E+02"},
       {u" 1.5e-5 ", true, u"1.50E-05"}, {u"+2E+3", true, u"2.00E+03"}, {u".5", true, u"5.00E-01"},
       {u"0.0099999", true, u"9.99E-03"}, {u"12e123", true, u"1.20E+124"}, {u"", true, u""},
       {u"1e", false, u"prev"}, {u"e5", false, u"prev"}, {u"1.2.3", false, u"prev"}, {u"１２", false, u"prev"},
       {u"-", false, u"prev"}, {u"1e+", false, u"prev"}, {u"1 e5", false, u"prev"}},
      [](QString& t) { return ValidateExponentText(t, u"prev"_s, 2); });
  Run({{u"1.23456", true, u"1.234E+00"}, {u"0", true, u"0.000E+00"}, {u"7", true, u"7.000E+00"}},
      [](QString& t) { return ValidateExponentText(t, u"prev"_s, 3); });
}

// Unlike ValidateDateText, this check keeps the year as typed, however far ahead it lies. Reiwa 6
// is 2024, whether written as R6 or 令和6年, in half-width or full-width digits.
TEST_F(RecordCellChecks, ObservationDatesAreReadInBothCalendarsAndFutureDatesKept) {
  Run({{u" 2024/3/5 ", true, u"2024/03/05"},
       {u"R6.3.10", true, u"2024/03/10"},
       {u"令和6年3月10日", true, u"2024/03/10"},
       {u"２０２４／３／１０", true, u"2024/03/10"},
       {u"令和６年３月１０日", true, u"2024/03/10"},
       {u"R６.３.１０", true, u"2024/03/10"},
       {u"2099/1/1", true, u"2099/01/01"},  // later than today: kept
       {u"2024/2/30", false, u"prev"},
       {u"abc", false, u"prev"},
       {u"", false, u"prev"}},
      [](QString& t) { return ValidateDateCellText(t, u"prev"_s); });
}

}  // namespace

// The text is trimmed even when it is refused, as " 1a" shows, and no previous text is put back.
// Empty text counts as success with the value 0.
TEST(CellValidateChoice, ParseDigitsTakesAsciiDigitsOnly) {
  struct TCase {
    QString Text;
    bool Ok;
    int Value;
    QString Trimmed;
  };
  const TCase cases[] = {{u" 12 "_s, true, 12, u"12"_s},  {u""_s, true, 0, u""_s},
                         {u" 1a"_s, false, 0, u"1a"_s},   {u"１２"_s, false, 0, u"１２"_s},
                         {u"-1"_s, false, 0, u"-1"_s},    {u"99999999999"_s, false, 0, u"99999999999"_s}};
  for (const TCase& c : cases) {
    // No row expects -7, so a success that leaves `value` unwritten shows up.
    int value = -7;
    QString text = c.Text;
    EXPECT_EQ(ParseDigits(text, value), c.Ok) << c.Text.toStdString();
    EXPECT_EQ(text, c.Trimmed) << c.Text.toStdString();
    if (c.Ok) {
      EXPECT_EQ(value, c.Value) << c.Text.toStdString();
    }
  }
}

// Without the nine rule, number n picks the nth of the seven entries, and 8 and 9 are refused.
// With it, 9 picks the last entry and 7 is refused. Zero clears the cell in both modes. A refused
// number stays as typed, and text that is no ASCII number is accepted untouched, blanks included.
TEST(CellValidateChoice, NumberPicksEntryWithAndWithoutNineRule) {
  const QStringList list{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"その他"_s};
  struct TCase {
    QString Text;
    bool Nine;
    bool Ok;
    QString Result;
  };
  const TCase cases[] = {
      {u"0"_s, false, true, u""_s},      {u"1"_s, false, true, u"a"_s},     {u"6"_s, false, true, u"f"_s},
      {u"7"_s, false, true, u"その他"_s}, {u"8"_s, false, false, u"8"_s},    {u"9"_s, false, false, u"9"_s},
      {u"x"_s, false, true, u"x"_s},     {u"0"_s, true, true, u""_s},       {u"1"_s, true, true, u"a"_s},
      {u"6"_s, true, true, u"f"_s},      {u"7"_s, true, false, u"7"_s},     {u"8"_s, true, false, u"8"_s},
      {u"9"_s, true, true, u"その他"_s},  {u"x"_s, true, true, u"x"_s},      {u"３"_s, false, true, u"３"_s},
      {u" x "_s, false, true, u" x "_s},
  };
  for (const TCase& c : cases) {
    QString text = c.Text;
    EXPECT_EQ(ValidateChoiceNumber(text, u"prev"_s, list, c.Nine), c.Ok) << c.Text.toStdString() << c.Nine;
    EXPECT_EQ(text, c.Result) << c.Text.toStdString() << c.Nine;
  }
}

// Each side of the range is turned on its own, so a name and a number may be mixed. A zero side
// vanishes together with the mark: "0～2" gives "青". A number past the fifth colour refuses the
// whole text, and "2～6" then stays unconverted on both sides.
TEST(CellValidateChoice, ColorTextTurnsNumbersIntoNames) {
  const QStringList colors{u"赤"_s, u"青"_s, u"黄"_s, u"緑"_s, u"茶"_s};
  struct TCase {
    QString Text;
    bool Ok;
    QString Result;
  };
  const TCase cases[] = {{u"2～5"_s, true, u"青～茶"_s},
                         {u"赤～3"_s, true, u"赤～黄"_s},
                         {u"0～2"_s, true, u"青"_s},
                         {u"2～6"_s, false, u"2～6"_s},
                         {u" 灰 "_s, true, u"灰"_s}};
  for (const TCase& c : cases) {
    QString text = c.Text;
    EXPECT_EQ(ValidateColorText(text, u"prev"_s, colors), c.Ok) << c.Text.toStdString();
    EXPECT_EQ(text, c.Result) << c.Text.toStdString();
  }
}
