#pragma once
// Typed dates to date values: Western dates (2019/5/1, 2019-5-1, 2019.5.1, 2019年5月1日) and
// Japanese era dates by name, initial or romanised name (平成31年4月30日, 平31.4.30,
// HEISEI31.4.30, H31.4.30), half-width or full-width.
//
// The era table is taken from the machine registry's era list when present
// ("SYSTEM\CurrentControlSet\Control\Nls\Calendars\Japanese\Eras", values named "1989 01 08"
// holding "平成_平_Heisei_H"), otherwise from the built-in table of the five modern eras.
//
// Dates without a day and without an era (2019/5/1, 5/1, 4月1日) are read in year/month/day
// order; a year of one or two digits there is placed by a fixed century window: 00-49 are
// 2000-2049 and 50-99 are 1950-1999. A year written before "年" is taken as written.

#include <QDate>
#include <QTime>
#include <QList>
#include <QString>

#include <stdexcept>

struct TEraInfo {
  QString EraName;       // "平成"
  QString EraInitial;    // "平"
  QString RomanName;     // "Heisei"
  QString RomanInitial;  // "H"
  QDate StartDate;       // the era's first day

  TEraInfo() = default;
  TEraInfo(const QString& eraName, const QString& eraInitial, const QString& romanName,
           const QString& romanInitial, int year, int month, int day)
      : EraName(eraName), EraInitial(eraInitial), RomanName(romanName), RomanInitial(romanInitial),
        StartDate(year, month, day) {}
};

// The process-wide era table, earliest era first; filled on first use.
QList<TEraInfo>& EraTable();

// Appends the five built-in eras (明治 1868-01-01, 大正, 昭和, 平成, 令和 2019-05-01).
void SetDefaultEras(QList<TEraInfo>& list);
// Clears the list and fills it from the registry's era list, sorted by first day, or with the
// built-in eras when that key does not exist. Values that are not strings, hold fewer than four
// "_" parts or whose names are not three numbers forming a date are skipped.
void LoadEraTable(QList<TEraInfo>& list);

// A year text (平成31, 平31, 令和元, 2019, 西暦2019) to a Western year; -1 when it is none.
// The era's length is not checked: 平成40 gives 2028.
int EraYearToWesternYear(QString yearText);

// True and `date` set when the text is a date; false with `date` untouched otherwise. Never
// throws. An era year followed by fewer than three fields (R2/3, 平成31年4月) gives false.
bool StrToDateWithEra(QString text, QDate& date);

// The short-date reading the above falls back on: "y/m/d" with the fields as described in the
// header comment; false when it is not a real date.
bool ZrShortDateToDate(const QString& text, QDate& date);

// ---- year-month-day texts of the core-photo data ----

// A date or time text that is no valid date or time.
class EZrDateConvertError : public std::runtime_error {
 public:
  explicit EZrDateConvertError(const QString& text);
  const QString& Text() const { return FText; }

 private:
  QString FText;
};

// The date-time value (days since 30 December 1899, at 00:00) of a date text. A text of exactly
// three parts joined by "-" is year-month-day, a part that is no integer standing for 2000, 1
// and 1 respectively (2019-07-xx is 1 July 2019). Any other text is read as "yyyy/mm/dd" (one or
// more digits a field), without the locale. Throws EZrDateConvertError for what is no real date
// (x-13-1 is month 13 of 2000) or a year outside 1..9999.
double DateFromYmdText(const QString& text);
// A time text "hh:nn" or "hh:nn:ss" (one or two digits a field), read without the locale.
// Throws EZrDateConvertError for any other text or a time that does not exist (24:00).
QTime TimeFromText(const QString& text);

// ---- Japanese date texts ----

// The date written in the era: its name, "元年" in the era's first calendar year or the year
// count and "年", then the month, "月", the day and "日" (no leading zeros).
QString DateToEraText(const QDate& date, const TEraInfo& era);
// The date in Japanese writing. Without useEraTable: the era of the process-wide table with
// its year count ("平成1年1月8日"); with it: DateToEraText of the last era that began on or
// before the date ("平成元年1月8日"). A date before every era, or no era at all, is written
// "yyyy年m月d日".
QString DateToJapaneseText(const QDate& date, bool useEraTable);
// The flag's form over a given era list (earliest first).
QString DateToJapaneseText(const QDate& date, const QList<TEraInfo>& eras);
// Empty for an empty text; otherwise DateFromYmdText (which may throw EZrDateConvertError)
// written by DateToJapaneseText.
QString YmdTextToJapaneseText(const QString& text, bool useEraTable);
// A date text of the title block: empty for an empty text; otherwise DateFromYmdText (which may
// throw EZrDateConvertError) written in the era form of YmdTextToJapaneseText (useEraTable)
// with era, or "yyyy年m月d日" without.
QString EraDateText(const QString& text, bool era);
