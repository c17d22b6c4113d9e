#include "Zrgengo.h"

#include "ZrDateTime.h"
#include "ZrRegistry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

const QString kEraKey = QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras");

// Optional sign and ASCII digits only.
std::optional<std::int64_t> ParseDecimal(QStringView s) {
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  if (i >= s.size()) return std::nullopt;
  std::int64_t v = 0;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
    if (v > 0x7FFFFFFF) return std::nullopt;
  }
  return negative ? -v : v;
}

int ParseIntOr(QStringView s, int def) {
  const auto v = ParseDecimal(s);
  return v ? static_cast<int>(*v) : def;
}

bool IsRealDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && QDate::isValid(year, month, day);
}

QString Normalise(const QString& text) {
  QString n;
  n.reserve(text.size());
  for (QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c >= 0xFF10 && c <= 0xFF19) n += QChar(u'0' + (c - 0xFF10));
    else if (c >= 0xFF21 && c <= 0xFF3A) n += QChar(u'A' + (c - 0xFF21));
    else if (c >= 0xFF41 && c <= 0xFF5A) n += QChar(u'A' + (c - 0xFF41));
    else if (c >= u'a' && c <= u'z') n += QChar(c - u'a' + u'A');
    else if (c == 0x002D || c == 0x002E || c == 0x30FB || c == 0x30FC || c == 0xFF0D || c == 0xFF0F || c == 0xFF65)
      n += u'/';
    else n += ch;
  }
  return n;
}

bool IsAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

QList<TEraInfo>& EraTable() {
  static QList<TEraInfo> table;
  return table;
}

void SetDefaultEras(QList<TEraInfo>& list) {
  list.append(TEraInfo(QStringLiteral("明治"), QStringLiteral("明"), QStringLiteral("Meiji"), QStringLiteral("M"), 1868, 1, 1));
  list.append(TEraInfo(QStringLiteral("大正"), QStringLiteral("大"), QStringLiteral("Taisho"), QStringLiteral("T"), 1912, 7, 30));
  list.append(TEraInfo(QStringLiteral("昭和"), QStringLiteral("昭"), QStringLiteral("Showa"), QStringLiteral("S"), 1926, 12, 25));
  list.append(TEraInfo(QStringLiteral("平成"), QStringLiteral("平"), QStringLiteral("Heisei"), QStringLiteral("H"), 1989, 1, 8));
  list.append(TEraInfo(QStringLiteral("令和"), QStringLiteral("令"), QStringLiteral("Reiwa"), QStringLiteral("R"), 2019, 5, 1));
}

void LoadEraTable(QList<TEraInfo>& list) {
  list.clear();
  TZrRegistry reg(TZrRootKey::LocalMachine);
  if (!reg.OpenKeyReadOnly(kEraKey)) {
    SetDefaultEras(list);
    return;
  }
  for (const QString& name : reg.GetValueNames()) {
    QString data;
    if (reg.GetDataType(name) != TZrRegDataType::String || !reg.ReadString(name, data) || data.isEmpty()) continue;
    const QStringList parts = data.split(u'_');
    const QStringList day = name.split(u' ');
    if (parts.size() < 4 || day.size() < 3) continue;
    const auto y = ParseDecimal(day[0]), m = ParseDecimal(day[1]), d = ParseDecimal(day[2]);
    if (!y || !m || !d || !IsRealDate(static_cast<int>(*y), static_cast<int>(*m), static_cast<int>(*d))) continue;
    list.append(TEraInfo(parts[0], parts[1], parts[2], parts[3], static_cast<int>(*y), static_cast<int>(*m),
                         static_cast<int>(*d)));
  }
  reg.CloseKey();
  std::stable_sort(list.begin(), list.end(),
                   [](const TEraInfo& a, const TEraInfo& b) { return a.StartDate < b.StartDate; });
}

int EraYearToWesternYear(QString yearText) {
  QList<TEraInfo>& table = EraTable();
  if (table.isEmpty()) LoadEraTable(table);
  if (yearText.isEmpty()) return -1;
  for (const TEraInfo& era : table) {
    if (era.EraName.isEmpty() || era.EraName.at(0) != yearText.at(0)) continue;
    const int base = era.StartDate.year();
    const qsizetype p =
        (yearText.size() >= 3 && era.EraName.size() >= 2 && yearText.at(1) == era.EraName.at(1)) ? 3 : 2;
    if (yearText.size() < p) return -1;
    if (yearText.at(p - 1) == u'元') return base;
    const auto n = ParseDecimal(QStringView(yearText).mid(p - 1));
    if (!n) return -1;
    const std::int64_t year = *n + base - 1;
    return (year < -0x7FFFFFFF || year > 0x7FFFFFFF) ? -1 : static_cast<int>(year);
  }
  qsizetype p = 1;
  if (yearText.startsWith(u"西暦")) p = 3;
  else if (yearText.startsWith(u'西')) p = 2;
  const auto n = ParseDecimal(QStringView(yearText).mid(p - 1));
  return n ? static_cast<int>(*n) : -1;
}

bool ZrShortDateToDate(const QString& text, QDate& date) {
  const QStringList parts = text.split(u'/');
  if (parts.size() != 3) return false;
  int values[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const QString field = parts[i].trimmed();
    if (field.isEmpty() || field.size() > (i == 0 ? 4 : 2)) return false;
    for (QChar c : field)
      if (!IsAsciiDigit(c)) return false;
    values[i] = ParseIntOr(field, -1);
  }
  int year = values[0];
  if (parts[0].trimmed().size() <= 2) year += year < 50 ? 2000 : 1900;
  if (!IsRealDate(year, values[1], values[2])) return false;
  date = QDate(year, values[1], values[2]);
  return true;
}

bool StrToDateWithEra(QString text, QDate& date) {
  QString n = Normalise(text);
  if (n.isEmpty()) return false;

  // Era prefix.
  const TEraInfo* era = nullptr;
  if (!IsAsciiDigit(n.at(0))) {
    QList<TEraInfo>& table = EraTable();
    if (table.isEmpty()) LoadEraTable(table);
    for (const TEraInfo& e : table) {
      qsizetype token = 0;
      if (!e.RomanInitial.isEmpty() && n.at(0) == e.RomanInitial.at(0)) {
        const QString roman = e.RomanName.toUpper();
        token = (!roman.isEmpty() && n.startsWith(roman)) ? roman.size() : 1;
      } else if (!e.EraInitial.isEmpty() && n.at(0) == e.EraInitial.at(0)) {
        token = (!e.EraName.isEmpty() && n.startsWith(e.EraName)) ? e.EraName.size() : 1;
      } else {
        continue;
      }
      if (token >= n.size()) return false;
      const QString rest = n.mid(n.at(token) == u'/' ? token + 1 : token);
      if (rest.size() < 2) return false;
      n = rest;
      era = &e;
      break;
    }
  }

  // Fields.
  int k = 0;
  QString f[3], y, m, d;
  for (qsizetype i = 0; i < n.size(); ++i) {
    const QChar ch = n.at(i);
    if (ch == u'/') {
      if (k == 2) break;
      ++k;
    } else if (ch == u'年') {
      if (k != 0) return false;
      y = f[0];
      k = 1;
    } else if (ch == u'月') {
      if (k == 0) {
        m = f[0];
        k = 1;
      } else if (k == 1) {
        if (y.isEmpty()) return false;
        m = f[1];
        k = 2;
      } else {
        return false;
      }
    } else if (ch == u'日') {
      if (k == 0 || m.isEmpty()) return false;
      if (k == 1) break;
      if (y.isEmpty()) return false;
      d = f[2];
      break;
    } else {
      f[k] += ch;
    }
  }
  const int fields = k;

  if (era) {
    y = era->EraName + f[0];
    m = f[1];
    d = f[2];
  }

  if (!d.isEmpty()) {
    const int year = EraYearToWesternYear(y);
    if (year == -1) return false;
    const int month = ParseIntOr(m, -1), day = ParseIntOr(d, -1);
    if (!IsRealDate(year, month, day)) return false;
    date = QDate(year, month, day);
    return true;
  }
  // An era year without a day is no date: the era cannot be dropped silently.
  if (fields == 0 || era) return false;
  QString t = f[0] + u'/' + f[1];
  if (fields == 2) t += u'/' + f[2];
  else t = QString::number(QDate::currentDate().year()) + u'/' + t;
  return ZrShortDateToDate(t, date);
}

// ---- year-month-day texts of the core-photo data ----

EZrDateConvertError::EZrDateConvertError(const QString& text)
    : std::runtime_error("not a valid date or time: " + text.toStdString()), FText(text) {}

namespace {

// A decimal integer with an optional sign (what the date parts are read as).
std::optional<int> YmdPart(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i >= text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    if (value > INT32_MAX) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

// Digits only (the "yyyy/mm/dd" fields).
std::optional<int> DigitField(const QString& text) {
  if (text.isEmpty() || text[0] == u'+' || text[0] == u'-') return std::nullopt;
  return YmdPart(text);
}

double ValidDateValue(int year, int month, int day, const QString& text) {
  const QDate date(year, month, day);
  if (year < 1 || year > 9999 || !date.isValid()) throw EZrDateConvertError(text);
  return ZrDateTimeValue(date, QTime(0, 0));
}

}  // namespace

double DateFromYmdText(const QString& text) {
  const QStringList parts = text.split(u'-');
  if (parts.size() == 3) {
    return ValidDateValue(YmdPart(parts[0]).value_or(2000), YmdPart(parts[1]).value_or(1),
                          YmdPart(parts[2]).value_or(1), text);
  }
  const QStringList fields = text.trimmed().split(u'/');
  if (fields.size() != 3) throw EZrDateConvertError(text);
  const std::optional<int> year = DigitField(fields[0]);
  const std::optional<int> month = DigitField(fields[1]);
  const std::optional<int> day = DigitField(fields[2]);
  if (!year || !month || !day) throw EZrDateConvertError(text);
  return ValidDateValue(*year, *month, *day, text);
}

namespace {

// One or two digits.
std::optional<int> TimeField(const QString& text) {
  if (text.isEmpty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

}  // namespace

QTime TimeFromText(const QString& text) {
  const QStringList fields = text.trimmed().split(u':');
  if (fields.size() == 2 || fields.size() == 3) {
    const std::optional<int> hour = TimeField(fields[0]);
    const std::optional<int> minute = TimeField(fields[1]);
    const std::optional<int> second = fields.size() == 3 ? TimeField(fields[2]) : std::optional<int>(0);
    if (hour && minute && second) {
      const QTime time(*hour, *minute, *second);
      if (time.isValid()) return time;
    }
  }
  throw EZrDateConvertError(text);
}

// ---- Japanese date texts ----

namespace {

QString WesternJapaneseText(const QDate& date) {
  return QStringLiteral("%1年%2月%3日").arg(date.year(), 4, 10, QChar(u'0')).arg(date.month()).arg(date.day());
}

QList<TEraInfo>& LoadedEraTable() {
  QList<TEraInfo>& table = EraTable();
  if (table.isEmpty()) LoadEraTable(table);
  return table;
}

// The last era that began on or before the date; null when none did.
const TEraInfo* EraOf(const QDate& date, const QList<TEraInfo>& eras) {
  const TEraInfo* found = nullptr;
  for (const TEraInfo& era : eras)
    if (era.StartDate <= date) found = &era;
  return found;
}

}  // namespace

QString DateToEraText(const QDate& date, const TEraInfo& era) {
  QString text = era.EraName;
  if (date.year() == era.StartDate.year()) text += QStringLiteral("元年");
  else text += QString::number(date.year() - era.StartDate.year() + 1) + QStringLiteral("年");
  return text + QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
}

QString DateToJapaneseText(const QDate& date, const QList<TEraInfo>& eras) {
  const TEraInfo* era = EraOf(date, eras);
  return era ? DateToEraText(date, *era) : WesternJapaneseText(date);
}

QString DateToJapaneseText(const QDate& date, bool useEraTable) {
  const QList<TEraInfo>& eras = LoadedEraTable();
  if (useEraTable) return DateToJapaneseText(date, eras);
  const TEraInfo* era = EraOf(date, eras);
  if (!era) return WesternJapaneseText(date);
  return QStringLiteral("%1%2年%3月%4日")
      .arg(era->EraName)
      .arg(date.year() - era->StartDate.year() + 1)
      .arg(date.month())
      .arg(date.day());
}

QString YmdTextToJapaneseText(const QString& text, bool useEraTable) {
  if (text.isEmpty()) return QString();
  const double value = DateFromYmdText(text);
  const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(value)));
  return DateToJapaneseText(date, useEraTable);
}

QString EraDateText(const QString& text, bool era) {
  if (era || text.isEmpty()) return YmdTextToJapaneseText(text, true);
  const double value = DateFromYmdText(text);
  return WesternJapaneseText(QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(value))));
}
