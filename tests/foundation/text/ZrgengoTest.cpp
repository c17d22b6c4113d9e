#include "Zrgengo.h"
#include "ZrDateTime.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every test starts from an empty era table in a temporary home without a machine era list.
class EraDates : public ::testing::Test {
 protected:
  void SetUp() override { EraTable().clear(); }
  void TearDown() override { EraTable().clear(); }
  TZrTempHome FHome;
};

const QDate kUntouched(1111, 1, 1);

struct DateCase {
  const char16_t* text;
  int y, m, d;  // y == 0: not a date
};

}  // namespace

TEST_F(EraDates, TypedDatesConvertInEveryShape) {
  const DateCase cases[] = {
      // Era names, initials, romanised, half-width and full-width.
      {u"平成31年4月30日", 2019, 4, 30},
      {u"平31.4.30", 2019, 4, 30},
      {u"H31/4/30", 2019, 4, 30},
      {u"h31-4-30", 2019, 4, 30},
      {u"HEISEI31・4・30", 2019, 4, 30},
      {u"Heisei31.4.30", 2019, 4, 30},
      {u"ＨＥＩＳＥＩ３１／４／３０", 2019, 4, 30},
      {u"ｈ３１－４－３０", 2019, 4, 30},
      {u"平成31ー4ー30", 2019, 4, 30},
      {u"令和元年5月1日", 2019, 5, 1},
      {u"R元/5/1", 2019, 5, 1},
      {u"令元.5.1", 2019, 5, 1},
      {u"REIWA1.5.1", 2019, 5, 1},
      {u"H元.5.1", 1989, 5, 1},
      {u"昭和64年1月7日", 1989, 1, 7},
      {u"明45.7.29", 1912, 7, 29},
      {u"大正元年7月30日", 1912, 7, 30},
      {u"T15/12/24", 1926, 12, 24},
      {u"S1/12/25", 1926, 12, 25},
      {u"M1/1/1", 1868, 1, 1},
      // Era years past the era's end, or before its first day, still convert.
      {u"H31/5/1", 2019, 5, 1},
      {u"平成40年1月1日", 2028, 1, 1},
      {u"R1/1/1", 2019, 1, 1},
      // Western dates.
      {u"2019年5月1日", 2019, 5, 1},
      {u"西暦2019年5月1日", 2019, 5, 1},
      {u"２０１９年５月１日", 2019, 5, 1},
      {u"2019/5/1", 2019, 5, 1},
      {u"2019-05-01", 2019, 5, 1},
      {u"2019.5.1", 2019, 5, 1},
      {u"2019/5/1/xyz", 2019, 5, 1},
      {u"2020/2/29", 2020, 2, 29},
      {u"19年5月1日", 19, 5, 1},  // a marked year is taken as written
      {u"19/5/1", 2019, 5, 1},    // an unmarked two-digit year: 00-49 are 20xx
      {u"89/5/1", 1989, 5, 1},    // 50-99 are 19xx
      // Not dates.
      {u"", 0, 0, 0},
      {u"H", 0, 0, 0},
      {u"平成", 0, 0, 0},
      {u"平成/", 0, 0, 0},
      {u"H1", 0, 0, 0},
      {u"20190501", 0, 0, 0},
      {u"2019．5．1", 0, 0, 0},
      {u"31H/4/30", 0, 0, 0},
      {u"H31/2/30", 0, 0, 0},
      {u"平成31年2月29日", 0, 0, 0},
      {u"2019/13/1", 0, 0, 0},
      {u"2019/2/29", 0, 0, 0},
      {u"2019年4月", 0, 0, 0},
      {u"2019/4/", 0, 0, 0},
      {u"5月2019年", 0, 0, 0},
      {u"年5月1日", 0, 0, 0},
      {u"2019年5月日", 0, 0, 0},
      {u"X31/4/30", 0, 0, 0},
      {u"abc", 0, 0, 0},
      {u"平成三十一年四月三十日", 0, 0, 0},
      {u"10000/1/1", 0, 0, 0},
      {u"0年1月1日", 0, 0, 0},
      // An era year without a day is no date (never a guess in the current year).
      {u"R2/3", 0, 0, 0},
      {u"平成31年4月", 0, 0, 0},
      {u"H31/4", 0, 0, 0},
  };
  for (const DateCase& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    QDate date = kUntouched;
    const bool ok = StrToDateWithEra(text, date);
    if (c.y == 0) {
      EXPECT_FALSE(ok) << text.toStdString();
      EXPECT_EQ(date, kUntouched) << text.toStdString();
    } else {
      EXPECT_TRUE(ok) << text.toStdString();
      EXPECT_EQ(date, QDate(c.y, c.m, c.d)) << text.toStdString();
    }
  }
}

TEST_F(EraDates, DatesWithoutAYearTakeTheCurrentYear) {
  const int year = QDate::currentDate().year();
  const DateCase cases[] = {
      {u"5/1", year, 5, 1},
      {u"4月1日", year, 4, 1},
      {u"12-31", year, 12, 31},
      {u"13/1", 0, 0, 0},
  };
  for (const DateCase& c : cases) {
    QDate date = kUntouched;
    const bool ok = StrToDateWithEra(QString::fromUtf16(c.text), date);
    EXPECT_EQ(ok, c.y != 0) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(date, c.y ? QDate(c.y, c.m, c.d) : kUntouched);
  }
}

TEST_F(EraDates, EraYearsConvertToWesternYears) {
  struct Case {
    const char16_t* text;
    int year;
  } cases[] = {
      {u"平成31", 2019}, {u"平31", 2019},   {u"令和元", 2019}, {u"令元", 2019},   {u"平成0", 1988},
      {u"平成40", 2028}, {u"昭和64", 1989}, {u"明治1", 1868}, {u"2019", 2019},  {u"西暦2019", 2019},
      {u"西2019", 2019}, {u"", -1},         {u"平成", -1},    {u"平", -1},      {u"平成X", -1},
      {u"元", -1},       {u"abc", -1},      {u"令和", -1},    {u"平成31年", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EraYearToWesternYear(QString::fromUtf16(c.text)), c.year) << QString::fromUtf16(c.text).toStdString();
}

TEST_F(EraDates, BuiltInTableHoldsTheFiveModernEras) {
  QList<TEraInfo> list;
  list.append(TEraInfo(u"X"_qs, u"X"_qs, u"X"_qs, u"X"_qs, 1, 1, 1));
  SetDefaultEras(list);  // appends, does not clear
  ASSERT_EQ(list.size(), 6);
  const QDate starts[] = {QDate(1868, 1, 1), QDate(1912, 7, 30), QDate(1926, 12, 25), QDate(1989, 1, 8), QDate(2019, 5, 1)};
  const char16_t* names[] = {u"明治", u"大正", u"昭和", u"平成", u"令和"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list[i + 1].EraName, QString::fromUtf16(names[i]));
    EXPECT_EQ(list[i + 1].StartDate, starts[i]);
  }
  LoadEraTable(list);  // no machine era list here
  EXPECT_EQ(list.size(), 5);
  EXPECT_EQ(list[3].RomanName, u"Heisei"_qs);
  EXPECT_EQ(list[3].RomanInitial, u"H"_qs);
}

TEST_F(EraDates, MachineEraListReplacesTheBuiltInTable) {
  {
    TZrRegistry hklm(FHome.Hklm());
    ASSERT_TRUE(hklm.OpenKey(u"\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras"_qs, true));
    // Out of order, with values the reader must pass over.
    ASSERT_TRUE(hklm.WriteString(u"2019 05 01"_qs, u"令和_令_Reiwa_R"_qs));
    ASSERT_TRUE(hklm.WriteString(u"1989 01 08"_qs, u"平成_平_Heisei_H_extra"_qs));
    ASSERT_TRUE(hklm.WriteString(u"2001 01 01"_qs, QString()));
    ASSERT_TRUE(hklm.WriteString(u"2002 01 01"_qs, u"短_短"_qs));
    ASSERT_TRUE(hklm.WriteString(u"2003 xx 01"_qs, u"誤_誤_Go_G"_qs));
    ASSERT_TRUE(hklm.WriteInteger(u"2004 01 01"_qs, 5));
  }
  QDate date = kUntouched;
  EXPECT_TRUE(StrToDateWithEra(u"平成31年4月30日"_qs, date));
  EXPECT_EQ(date, QDate(2019, 4, 30));
  ASSERT_EQ(EraTable().size(), 2);
  EXPECT_EQ(EraTable()[0].EraName, u"平成"_qs);
  EXPECT_EQ(EraTable()[1].StartDate, QDate(2019, 5, 1));
  // Showa is not in the machine's list, so its dates are no longer known.
  date = kUntouched;
  EXPECT_FALSE(StrToDateWithEra(u"昭和64年1月7日"_qs, date));
  EXPECT_EQ(EraYearToWesternYear(u"昭和64"_qs), -1);
}

TEST_F(EraDates, AnEmptyMachineEraListLeavesTheTableEmpty) {
  {
    TZrRegistry hklm(FHome.Hklm());
    ASSERT_TRUE(hklm.OpenKey(u"\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras"_qs, true));
  }
  QDate date = kUntouched;
  EXPECT_FALSE(StrToDateWithEra(u"H31/4/30"_qs, date));
  EXPECT_TRUE(EraTable().isEmpty());
  EXPECT_TRUE(StrToDateWithEra(u"2019年4月30日"_qs, date));
  EXPECT_EQ(date, QDate(2019, 4, 30));
}

namespace {

double DateValue(int y, int m, int d) { return ZrDateTimeValue(QDate(y, m, d), QTime(0, 0)); }

TEST(DateFromYmdText, ReadsYearMonthDayPartsWithDefaultsAndOtherTextsAsSlashedDates) {
  const std::pair<QString, double> cases[] = {
      {u"2023-04-05"_s, DateValue(2023, 4, 5)}, {u"2019-07-xx"_s, DateValue(2019, 7, 1)},
      {u"x-2-3"_s, DateValue(2000, 2, 3)},      {u"--"_s, DateValue(2000, 1, 1)},
      {u"2023/4/5"_s, DateValue(2023, 4, 5)},   {u" 2020/02/29 "_s, DateValue(2020, 2, 29)},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(DateFromYmdText(text), value) << text.toStdString();
}

TEST(DateFromYmdText, RaisesForWhatIsNoDate) {
  // x-13-1 is month 13 of 2000; 2023-4 has two parts and is no slashed date either.
  for (const QString& text : {u"x-13-1"_s, u"2023-02-30"_s, u"0-1-1"_s, u"2023-4"_s, u"2023-4-5-6"_s, QString(),
                              u"2023/4"_s, u"2023/-4/5"_s, u"令和5年4月5日"_s}) {
    EXPECT_THROW(DateFromYmdText(text), EZrDateConvertError) << text.toStdString();
  }
}

}  // namespace

// ---- Japanese date texts ----

TEST(JapaneseDateText, EraTextWritesTheFirstYearAsGannen) {
  const TEraInfo heisei(u"平成"_s, u"平"_s, u"Heisei"_s, u"H"_s, 1989, 1, 8);
  EXPECT_EQ(DateToEraText(QDate(1989, 1, 8), heisei), u"平成元年1月8日"_s);
  EXPECT_EQ(DateToEraText(QDate(1989, 12, 31), heisei), u"平成元年12月31日"_s);
  EXPECT_EQ(DateToEraText(QDate(1990, 1, 1), heisei), u"平成2年1月1日"_s);
  EXPECT_EQ(DateToEraText(QDate(2019, 4, 30), heisei), u"平成31年4月30日"_s);
}

TEST(JapaneseDateText, EraListFallsBackToTheWesternForm) {
  QList<TEraInfo> eras;
  EXPECT_EQ(DateToJapaneseText(QDate(2020, 3, 4), eras), u"2020年3月4日"_s);  // no eras
  SetDefaultEras(eras);
  EXPECT_EQ(DateToJapaneseText(QDate(1800, 3, 4), eras), u"1800年3月4日"_s);  // before the first
  EXPECT_EQ(DateToJapaneseText(QDate(2019, 5, 1), eras), u"令和元年5月1日"_s);
  EXPECT_EQ(DateToJapaneseText(QDate(2019, 4, 30), eras), u"平成31年4月30日"_s);
}

TEST(JapaneseDateText, SystemEraWritesTheYearCountAndTheFlagTheTable) {
  TZrTempHome home;  // no era key: the built-in eras
  EraTable().clear();
  EXPECT_EQ(DateToJapaneseText(QDate(2019, 5, 1), false), u"令和1年5月1日"_s);
  EXPECT_EQ(DateToJapaneseText(QDate(2019, 5, 1), true), u"令和元年5月1日"_s);
  EXPECT_EQ(YmdTextToJapaneseText(u"2020-07-xx"_s, true), u"令和2年7月1日"_s);
  EXPECT_EQ(YmdTextToJapaneseText(QString(), true), QString());
  EraTable().clear();
}

TEST(JapaneseDateText, EraDateTextAtEraBoundariesAndWithoutADate) {
  TZrTempHome home;  // no era key: the built-in eras
  EraTable().clear();
  struct TCase {
    const char16_t* Ymd;
    const char16_t* Era;
    const char16_t* Western;
  };
  const TCase cases[] = {
      {u"1989-01-07", u"昭和64年1月7日", u"1989年1月7日"},
      {u"1989-01-08", u"平成元年1月8日", u"1989年1月8日"},
      {u"2019-04-30", u"平成31年4月30日", u"2019年4月30日"},
      {u"2019-05-01", u"令和元年5月1日", u"2019年5月1日"},
      {u"1867-12-31", u"1867年12月31日", u"1867年12月31日"},  // before the first era
      {u"", u"", u""},
  };
  for (const TCase& t : cases) {
    EXPECT_EQ(EraDateText(QString::fromUtf16(t.Ymd), true), QString::fromUtf16(t.Era));
    EXPECT_EQ(EraDateText(QString::fromUtf16(t.Ymd), false), QString::fromUtf16(t.Western));
  }
  EXPECT_THROW(EraDateText(u"平成31年4月"_s, true), EZrDateConvertError);
  EXPECT_THROW(EraDateText(u"x-13-1"_s, false), EZrDateConvertError);
  EraTable().clear();
}
