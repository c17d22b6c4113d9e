/*
 * Turns the text typed into a cell into its standard form, or refuses it. The usual path is to
 * trim, read the text into a number or date, test that value, then write the text anew from it, so
 * the stored form depends on the value and not on how it was typed. A refusal returns false and
 * puts the previous text back, except in the choice and colour checks, which leave the typed text
 * alone. The dash variants and the integer and fixed-point checks build on each other. The state
 * kept between calls is the replaceable "today" that ValidateDateText reads.
 */
#include "Cellvalidate.h"

#include "Basicdataobject.h"
#include "Zrconverterror.h"
#include "Zrgengo.h"

#include <QByteArray>

#include <charconv>
#include <cstdint>
#include <cstdlib>

bool CellTextToInt(const QString& text, int& value) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  // Only ASCII digits with an optional minus sign: the Latin-1 bytes then are the text itself.
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    if (!(c >= u'0' && c <= u'9') && !(i == 0 && c == u'-')) return false;
  }
  const QByteArray bytes = trimmed.toLatin1();
  int parsed = 0;
  // A number too large for an int comes back as an error here instead of wrapping, so "2147483648"
  // is refused; a lone "-" passes the loop above and fails here too. Parsing into a local keeps
  // the caller's value unchanged on false.
  const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), parsed);
  if (ec != std::errc() || end != bytes.constData() + bytes.size()) return false;
  value = parsed;
  return true;
}

bool ValidateIntText(QString& text, const QString& previous, bool allowNegative) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    text = QString();
    return true;
  }
  int value = 0;
  // The sign test looks at the number, not at the "-", so "-0" passes even where negatives are not
  // allowed and is rewritten as "0".
  if (!CellTextToInt(trimmed, value) || (value < 0 && !allowNegative)) {
    text = previous;
    return false;
  }
  text = QString::number(value);
  return true;
}

// The text is trimmed even when the answer is false, which ValidateColorText relies on for pieces
// that are no number. The value is set only on success.
bool ParseDigits(QString& text, int& value) {
  text = text.trimmed();
  long long n = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return false;
    n = n * 10 + (c.unicode() - u'0');
    // Tested after every digit, so n is at most 2147483647 before the next multiplication and a
    // digit string of any length cannot overflow the 64-bit sum.
    if (n > 0x7FFFFFFF) return false;
  }
  value = static_cast<int>(n);
  return true;
}

bool ValidateChoiceNumber(QString& text, const QString& previous, const QStringList& list, bool nineRule) {
  Q_UNUSED(previous);
  int n = 0;
  // Works on a copy because ParseDigits trims its argument; a text that is no count, or a count
  // out of range, must stay exactly as typed.
  QString digits = text;
  if (!ParseDigits(digits, n)) return true;
  const int count = static_cast<int>(list.size());
  if (n == 0) {
    text = QString();
    return true;
  }
  // With four entries, 1 to 3 pick entries 0 to 2 here. The last entry is left to the test below:
  // 4 picks it without the nine rule, 9 with it, and 4 is then refused.
  if (n <= count - 1) {
    text = list[n - 1];
    return true;
  }
  // With the nine rule and ten or more entries, 9 has already been taken above as the ninth entry,
  // so it no longer reaches the last one.
  if (count > 0 && ((nineRule && n == 9) || (!nineRule && n == count))) {
    text = list.back();
    return true;
  }
  return false;
}

bool ValidateColorText(QString& text, const QString& previous, const QStringList& colors) {
  Q_UNUSED(previous);
  const QStringList pieces = text.split(u'～');
  QString result;
  for (QString piece : pieces) {
    QString part;
    int n = 0;
    if (ParseDigits(piece, n)) {
      // Leaves before the text is assigned, so one bad count keeps all the pieces as typed,
      // including those already translated.
      if (n > static_cast<int>(colors.size())) return false;
      if (n > 0) part = colors[n - 1];
    } else {
      part = piece;
    }
    // The separator depends on what has been collected, not on the piece's position: "0～2" gives
    // the second colour alone, while "2～0" gives the second colour followed by "～".
    if (!result.isEmpty()) result += u'～';
    result += part;
  }
  text = result;
  return true;
}

bool CompleteFromList(QString& text, const QString& previous, const QStringList& list) {
  const QString trimmed = text.trimmed();
  text = trimmed;
  if (trimmed.isEmpty()) return true;
  for (const QString& entry : list) {
    if (!entry.startsWith(trimmed)) continue;
    // Only the first matching entry decides, so the order of the list matters. "1" against "10 表土"
    // is refused because a digit follows, while "10" is completed because a blank follows. The
    // size test must come before the index, as the entry may equal the typed text.
    if (trimmed.size() <= 2 && entry.size() > trimmed.size() && entry[trimmed.size()].isDigit()) {
      text = previous;
      return false;
    }
    text = entry;
    return true;
  }
  return true;
}

bool ValidateIntRangeText(QString& text, const QString& previous, int low, int high) {
  text = text.trimmed();
  if (text.isEmpty()) return true;
  // A leading plus sign is taken, but not before a minus sign.
  const bool plus = text.startsWith(u'+');
  const QString number = plus ? text.mid(1) : text;
  int value = 0;
  // kNoValueInt marks a missing value, so it is refused even if the bounds would include it.
  if ((plus && number.startsWith(u'-')) || !CellTextToInt(number, value) || value == kNoValueInt ||
      value < low || value > high) {
    text = previous;
    return false;
  }
  text = QString::number(value);
  return true;
}

bool ValidateFixFloatRangeText(QString& text, const QString& previous, unsigned short places, int low, int high) {
  text = text.trimmed();
  if (text.isEmpty()) return true;
  // The bounds apply to the scaled integer: with two places "12.5" is compared as 1250, so a limit
  // of 100.00 has to be passed as 10000.
  TFixFloat number(places, kNoValueInt, 0x202);
  try {
    number.SetText(text);
  } catch (const EZrConvertError&) {
    number.SetNoValue();  // not a number: below every bound
  }
  const int value = number.GetValue();
  if (number.IsNoValue() || value < low || value > high) {
    text = previous;
    return false;
  }
  text = number.GetText();
  return true;
}

// ---- the record sheets' checks ----

namespace {

// Holds the replacement date for both the getter and the setter; it starts as a null date, which
// CellValidateToday takes as "use the system date".
QDate& TodayOverride() {
  static QDate today;
  return today;
}

// Digits of ASCII text to an int; false for no digit or a number that does not fit.
bool DigitsToInt(const QString& digits, int& value) {
  // Unlike ParseDigits, an empty text is no number here, so "3/" or "9:" with a part missing is
  // refused instead of being read with a zero.
  if (digits.isEmpty()) return false;
  for (const QChar c : digits)
    if (c < u'0' || c > u'9') return false;
  const QByteArray bytes = digits.toLatin1();
  const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
  return ec == std::errc() && end == bytes.constData() + bytes.size();
}

// A month and day without a year ("3/15", "3-15", "3月15日"): true with the two numbers.
bool MonthDayOnly(const QString& normalised, int& month, int& day) {
  // All separators are brought to "/" first, so "3月15日" becomes "3/15" and splits in two. A full
  // date such as "2024/3/15" gives three parts and is left to the era reader.
  QString t = normalised;
  if (t.endsWith(u'日')) t.chop(1);
  t.replace(u'月', u'/');
  for (const QChar sep : {u'-', u'.', u'・'}) t.replace(sep, u'/');
  const QStringList parts = t.split(u'/');
  return parts.size() == 2 && DigitsToInt(parts[0], month) && DigitsToInt(parts[1], day);
}

}  // namespace

QDate CellValidateToday() {
  const QDate& today = TodayOverride();
  return today.isValid() ? today : QDate::currentDate();
}

void SetCellValidateToday(const QDate& today) { TodayOverride() = today; }

bool ValidateDepthText(QString& text, const QString& previous, bool allowNegative) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    text = QString();
    return true;
  }
  try {
    const TDepth depth(trimmed);
    if (depth.GetValue() == kNoValueInt || (!allowNegative && depth.GetValue() < 0)) {
      text = previous;
      return false;
    }
    text = depth.GetText();
    return true;
  } catch (const EZrConvertError&) {
    text = previous;
    return false;
  }
}

bool ValidateDateText(QString& text, const QString& previous, TFutureDate future) {
  const QString trimmed = text.trimmed();
  // Read once, so the year filled in and the comparison further down use the same day even if
  // midnight passes in between.
  const QDate today = CellValidateToday();
  QDate date;
  int month = 0, day = 0;
  // Two numbers are settled here even when they form no date: "2024/3" is tried as month 2024,
  // gives an invalid date and is refused without reaching StrToDateWithEra. 2/29 is likewise
  // refused when today's year is no leap year.
  if (MonthDayOnly(trimmed.normalized(QString::NormalizationForm_KC), month, day)) {
    date = QDate(today.year(), month, day);
  } else if (!StrToDateWithEra(trimmed, date)) {
    date = QDate();
  }
  if (!date.isValid()) {
    text = previous;
    return false;
  }
  // With today 2024/01/10, "12/28" first reads as 2024/12/28, 353 days ahead; 2023/12/28 is only
  // 13 days back and wins. On equal distance the later date stays, and the shift is one year at
  // most.
  if (future == TFutureDate::YearBack && date > today) {
    const QDate earlier = date.addYears(-1);
    if (std::llabs(earlier.daysTo(today)) < std::llabs(today.daysTo(date))) date = earlier;
  }
  text = date.toString(u"yyyy/MM/dd");
  return true;
}

bool ValidateTimeText(QString& text, const QString& previous) {
  QString t = text.trimmed().normalized(QString::NormalizationForm_KC);
  for (const QChar sep : {u'-', u'.', u'/', u'・'}) t.replace(sep, u':');
  const QStringList parts = t.split(u':');
  int values[3] = {0, 0, 0};
  bool ok = !t.isEmpty() && parts.size() <= 3;
  // The loop stops at the first bad part, and the limit of three parts tested before it keeps the
  // index inside values.
  for (qsizetype i = 0; ok && i < parts.size(); ++i)
    ok = parts[i].size() <= 2 && DigitsToInt(parts[i], values[i]) && values[i] <= (i == 0 ? 23 : 59);
  if (!ok) {
    text = previous;
    return false;
  }
  // Seconds are checked but not written: "9:30:45" becomes "09:30", and "9" alone becomes "09:00".
  text = QStringLiteral("%1:%2").arg(values[0], 2, 10, QChar(u'0')).arg(values[1], 2, 10, QChar(u'0'));
  return true;
}

bool ValidateIntOrDashText(QString& text, const QString& previous) {
  if (text.trimmed() == u"-") {
    text = QStringLiteral("-");
    return true;
  }
  return ValidateIntText(text, previous, false);
}

bool ValidateFixFloatText(QString& text, const QString& previous, unsigned short places, bool allowNegative) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    text = QString();
    return true;
  }
  try {
    TFixFloat value(places);
    value.SetText(trimmed);
    // The missing-value mark is tested separately, since it must be refused even where negatives
    // are allowed.
    if (value.GetValue() == kNoValueInt || (!allowNegative && value.GetValue() < 0)) {
      text = previous;
      return false;
    }
    text = value.GetText();
    return true;
  } catch (const EZrConvertError&) {
    text = previous;
    return false;
  } catch (bool) {  // places outside 1..8
    text = previous;
    return false;
  }
}

bool ValidateFixFloatOrDashText(QString& text, const QString& previous, unsigned short places) {
  if (text.trimmed() == u"-") {
    text = QStringLiteral("-");
    return true;
  }
  return ValidateFixFloatText(text, previous, places, false);
}

bool ValidateExponentText(QString& text, const QString& previous, int decimals) {
  const QString t = text.trimmed();
  if (t.isEmpty()) {
    text.clear();
    return true;
  }
  const auto refuse = [&] {
    text = previous;
    return false;
  };
  const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  qsizetype i = 0;
  bool negative = false;
  if (t[i] == u'+' || t[i] == u'-') negative = t[i++] == u'-';
  // The mantissa: its digits in order and how many stand before the point.
  QString digits;
  // -1 means no point seen yet, which also lets a second point be recognised.
  qsizetype wholeDigits = -1;
  for (; i < t.size() && t[i] != u'e' && t[i] != u'E'; ++i) {
    if (t[i] == u'.') {
      if (wholeDigits >= 0) return refuse();
      wholeDigits = digits.size();
    } else if (isDigit(t[i])) {
      digits += t[i];
    } else {
      return refuse();
    }
  }
  // Catches texts with no mantissa digit, such as "-", "." or "E5".
  if (digits.isEmpty()) return refuse();
  if (wholeDigits < 0) wholeDigits = digits.size();
  // The exponent: an optional sign and at least one digit after the "E".
  std::int64_t exponent = 0;
  if (i < t.size()) {
    ++i;
    bool negativeExponent = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negativeExponent = t[i++] == u'-';
    if (i >= t.size()) return refuse();
    for (; i < t.size(); ++i) {
      if (!isDigit(t[i])) return refuse();
      // Tested before the multiplication, so the exponent stays far inside 64 bits however many
      // digits follow.
      if (exponent > 100000000000000) return refuse();  // no count of digits any cell could mean
      exponent = exponent * 10 + (t[i].unicode() - u'0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  qsizetype first = 0;
  while (first < digits.size() && digits[first] == u'0') ++first;
  // -1 now marks a mantissa of zeros only, which has no leading digit to normalise on; its sign
  // and exponent are dropped below, so "-0E7" is written like "0".
  if (first == digits.size()) first = -1;
  const int places = decimals < 0 ? 0 : decimals;
  QString mantissa;
  if (first < 0) {
    negative = false;
    exponent = 0;
    mantissa = QString(1 + places, u'0');
  } else {
    // Moves the point behind the first non-zero digit. "0.000012" has digits "0000012",
    // wholeDigits 1 and first 5, so the exponent becomes 0 + 1 - 1 - 5 = -5.
    exponent += wholeDigits - 1 - first;
    // Surplus digits are cut, not rounded: with two decimals "1.999" keeps "199". Short ones are
    // filled up, "12" to "120".
    mantissa = digits.mid(first, 1 + places).leftJustified(1 + places, u'0');
  }
  QString out = negative ? QStringLiteral("-") : QString();
  out += mantissa.left(1);
  if (places > 0) out += u'.' + mantissa.mid(1);
  out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
  const std::int64_t magnitude = exponent < 0 ? -exponent : exponent;
  // Pads to two digits without cutting, so an exponent of 123 is written in full.
  out += QString::number(magnitude).rightJustified(2, u'0');
  text = out;
  return true;
}

// Does not consult today: no year is filled in here and a future date is not moved back, in
// contrast to ValidateDateText.
bool ValidateDateCellText(QString& text, const QString& previous) {
  QDate date;
  if (!StrToDateWithEra(text.trimmed(), date) || !date.isValid()) {
    text = previous;
    return false;
  }
  text = date.toString(u"yyyy/MM/dd");
  return true;
}
