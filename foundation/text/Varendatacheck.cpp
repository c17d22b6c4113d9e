#include "Varendatacheck.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <charconv>
#include <string>
#include <system_error>

#include "Varennumutil.h"
#include "ZrDateTime.h"
#include "Zrconverterror.h"
#include "Zrgengo.h"

namespace {

// Drops the characters up to U+0020 at both ends (QString::trimmed would also drop U+3000).
QString TrimControls(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= 0x20) ++first;
  while (last > first && text[last - 1].unicode() <= 0x20) --last;
  return text.mid(first, last - first);
}

// The text as ASCII bytes; false when any character lies outside ASCII.
bool ToAscii(const QString& text, std::string& out) {
  out.clear();
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    if (ch.unicode() > 0x7F) return false;
    out.push_back(static_cast<char>(ch.unicode()));
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign and decimal digits to a 32-bit value; the no-value mark when the text is no integer.
std::int32_t ParseIntOrMark(const std::string& s) {
  const char* begin = s.data();
  const char* end = begin + s.size();
  bool negative = false;
  if (begin != end && (*begin == '+' || *begin == '-')) {
    negative = *begin == '-';
    ++begin;
  }
  if (begin == end || !IsDigit(*begin)) return kNoValueInt;
  // Parsed with the sign in 64 bits so that -2147483648 fits.
  std::int64_t magnitude = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, magnitude);
  if (ec != std::errc() || ptr != end) return kNoValueInt;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return kNoValueInt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t TextToIntDef(const QString& text, std::int32_t def, bool allowNegative) {
  const QString trimmed = TrimControls(text);
  if (trimmed.isEmpty()) return def;
  std::string ascii;
  if (!ToAscii(trimmed, ascii)) return def;
  const std::int32_t value = ParseIntOrMark(ascii);
  if (value == kNoValueInt) return def;
  if (value < 0 && !allowNegative) return def;
  return value;
}

double TextToDoubleDef(const QString& text, double def) {
  const QString trimmed = TrimControls(text);
  if (trimmed.isEmpty()) return def;
  std::string ascii;
  if (!ToAscii(trimmed, ascii)) return def;

  bool point = false;
  const char first = ascii.front();
  if (first == '.') point = true;
  else if (first != '-' && first != '+' && !IsDigit(first)) return def;
  for (size_t i = 1; i < ascii.size(); ++i) {
    const char c = ascii[i];
    if (IsDigit(c)) continue;
    if (c != '.' || point) return def;
    point = true;
  }

  // std::from_chars takes no leading plus.
  const char* begin = ascii.data();
  const char* end = begin + ascii.size();
  if (*begin == '+') ++begin;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end) throw EZrConvertError(trimmed);
  return value;
}

double TextToDateOrZero(const QString& text) {
  QDate date;
  if (!StrToDateWithEra(TrimControls(text), date) || !date.isValid()) return 0;
  return ZrDateTimeValue(date, QTime(0, 0));
}

// ---- times and date-times of photographs ----

namespace {

bool IsTimeSeparator(char16_t c) {
  return c == u'-' || c == u'.' || c == u'/' || c == u':' || c == u'\u30FB' || c == u'\uFF0F' || c == u'\uFF1A';
}

// A field of digits as an integer; `fallback` when it is empty or too long to be a time field.
int TimeFieldValue(const QString& field, int fallback) {
  if (field.isEmpty() || field.size() > 9) return fallback;
  int value = 0;
  for (const QChar c : field) value = value * 10 + (c.unicode() - u'0');
  return value;
}

// The "yyyy/mm/dd[ hh:nn[:ss]]" form the photographs' dates are written in; throws
// EZrDateConvertError for any other text.
double YmdDateTimeValue(const QString& text) {
  const qsizetype blank = text.indexOf(u' ');
  if (blank < 0) return DateFromYmdText(text);
  QDate date;
  QTime unused;
  ZrSplitDateTimeValue(DateFromYmdText(text.left(blank)), date, unused);
  return ZrDateTimeValue(date, TimeFromText(text.mid(blank + 1)));
}

// The reading of ParseTimeText, giving the three fields.
bool ParseTimeFields(const QString& text, int& hour, int& minute, int& second) {
  QString fields[3];
  int field = 0;
  int separators = 0;
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') {
      fields[field] += ch;
    } else if (c >= u'\uFF10' && c <= u'\uFF19') {
      fields[field] += QChar(u'0' + (c - u'\uFF10'));
    } else if (IsTimeSeparator(c)) {
      ++separators;
      if (field == 2) break;
      ++field;
    } else {
      return false;
    }
  }
  if (separators == 0) return false;
  if (separators == 1) fields[2] = QStringLiteral("00");
  hour = TimeFieldValue(fields[0], 25);
  minute = TimeFieldValue(fields[1], 61);
  second = TimeFieldValue(fields[2], 61);
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

}  // namespace

bool ParseTimeText(const QString& text, double& time) {
  int hour = 0, minute = 0, second = 0;
  if (!ParseTimeFields(text, hour, minute, second)) return false;
  time = (hour * 3600 + minute * 60 + second) / 86400.0;
  return true;
}

double ParseDateTimeText(const QString& text) {
  const QString trimmed = text.trimmed();
  try {
    return YmdDateTimeValue(trimmed);
  } catch (const EZrDateConvertError&) {
    // not in the written form: the date and the time parted by a blank
  }
  const QStringList parts = trimmed.split(u' ');
  if (parts.size() < 2) return 0;
  QDate date;
  int hour = 0, minute = 0, second = 0;
  if (!StrToDateWithEra(parts[0], date) || !ParseTimeFields(parts[1], hour, minute, second)) return 0;
  return ZrDateTimeValue(date, QTime(hour, minute, second));
}
