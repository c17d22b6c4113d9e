/*
 * Turns the text of a numeric edit box into a stored integer or refuses it, and filters the keys
 * that may reach such a box. Each check trims the text, tests its form, parses it and compares the
 * number with its bounds; the caller's value is written only after the last test, so a refusal
 * leaves it as it was. Refusals all go through Refuse, which alone decides whether the user hears
 * of them. The key filters judge single keys, so the checks must still judge the whole text.
 */
#include "Slogpanelchecks.h"

#include "Basicdataobject.h"
#include "Slogsettingbase.h"
#include "Varennumutil.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <charconv>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

namespace {

const QString kMsgNotNumber = u"数値ではありません"_s;
const QString kMsgNotPositive = u"値が0以下です"_s;

// A field in hundredths as text with two decimals: 1250 gives "12.50".
QString Hundredths(std::int32_t value) { return TFixFloat(2, value).FormatDecimals(2); }

// The fixed-point value of a checked text; false for a text the parse refuses (a lone sign).
bool ParseFixed(const QString& text, TFixFloat& value) {
  // SetText throws on text it cannot convert; here that becomes an ordinary refusal, as does a
  // text that converts to no value.
  try {
    value.SetText(text);
  } catch (const EZrConvertError&) {
    return false;
  }
  return !value.IsNoValue();
}

// A decimal integer of 32 bits; false for anything else.
bool ParseInteger(const QString& text, std::int32_t& value) {
  const std::string digits = text.toStdString();
  const char* begin = digits.c_str();
  // from_chars takes a minus but no plus, so a leading plus is stepped over: "+25" gives 25.
  if (!digits.empty() && digits[0] == '+') ++begin;
  const char* end = digits.c_str() + digits.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // The digits must run to the end of the text. A number beyond 32 bits comes back as an error,
  // and from_chars then leaves value untouched.
  return ec == std::errc() && ptr == end && begin != end;
}

// Always returns false, so a check can refuse and return in one statement.
bool Refuse(QLineEdit* box, QWidget* sender, const QString& message, const QString& restore) {
  if (!sender) return false;
  ShowPlatformMessage(message);
  box->setText(restore);
  return false;
}

}  // namespace

bool CheckPositiveHundredths(QLineEdit* box, QWidget* sender, std::int32_t& field) {
  return CheckPositiveHundredths(box, sender, field, std::numeric_limits<std::int32_t>::max());
}

bool CheckPositiveHundredths(QLineEdit* box, QWidget* sender, std::int32_t& field, std::int32_t maximum) {
  const QString text = box->text().trimmed();
  if (!IsNumberText(text)) return Refuse(box, sender, kMsgNotNumber, Hundredths(field));
  // Two decimals make the raw value hundredths: "12.5" is held as 1250, which compares directly
  // with maximum and goes into field unscaled.
  TFixFloat value(2);
  if (!ParseFixed(text, value)) return Refuse(box, sender, kMsgNotNumber, Hundredths(field));
  if (value.GetValue() <= 0) return Refuse(box, sender, kMsgNotPositive, Hundredths(field));
  if (value.GetValue() > maximum)
    return Refuse(box, sender, u"値の範囲は0.01～"_s + Hundredths(maximum) + u"です"_s, Hundredths(field));
  if (sender) box->setText(value.FormatDecimals(2));
  field = value.GetValue();
  return true;
}

bool CheckPositiveMetres(QLineEdit* box, QWidget* sender, std::int32_t& field) {
  // The field is in millimetres and the box in metres: 1500 becomes 150 hundredths and shows
  // "1.50". The last millimetre digit is not shown, so 1234 gives "1.23".
  const QString shown = Hundredths(field / 10);
  const QString text = box->text().trimmed();
  if (!IsNumberText(text)) return Refuse(box, sender, kMsgNotNumber, shown);
  TMeter value;
  if (!ParseFixed(text, value)) return Refuse(box, sender, kMsgNotNumber, shown);
  // "1.5" is held as 150000 units of 0.01 mm and gives 1500. The test for 0 follows the division,
  // so a length under one millimetre is refused too.
  const std::int32_t millimetres = value.GetValue() / 100;
  if (millimetres <= 0) return Refuse(box, sender, kMsgNotPositive, shown);
  if (sender) box->setText(value.FormatDecimals(2));
  field = millimetres;
  return true;
}

bool CheckIntegerRange(QLineEdit* box, QWidget* sender, std::int32_t& field, std::int32_t minimum,
                       std::int32_t maximum, const char16_t* rangeMessage) {
  const QString shown = QString::number(field);
  const QString text = box->text().trimmed();
  std::int32_t value = 0;
  if (!IsIntegerText(text)) return Refuse(box, sender, kMsgNotNumber, shown);
  // A lone sign, or digits beyond 32 bits, are no number either.
  if (!ParseInteger(text, value)) return Refuse(box, sender, kMsgNotNumber, shown);
  if (value < minimum || value > maximum) return Refuse(box, sender, QString::fromUtf16(rangeMessage), shown);
  if (sender) box->setText(QString::number(value));
  field = value;
  return true;
}

bool CheckScale(QLineEdit* box, QWidget* sender, std::int32_t& field) {
  const QString shown = QString::number(field);
  const QString text = box->text().trimmed();
  if (!IsIntegerText(text)) return Refuse(box, sender, kMsgNotNumber, shown);
  std::int32_t value = -1;
  // A text of the right form that still does not parse, such as a lone sign, becomes -1 and is
  // refused by the next test.
  if (!ParseInteger(text, value)) value = -1;
  if (value <= 0) return Refuse(box, sender, kMsgNotPositive, shown);
  if (value > kSLogMaxScale) return Refuse(box, sender, u"値の範囲は1～"_s + QString::number(kSLogMaxScale) + u"です"_s, shown);
  field = value;
  return true;
}

namespace {

// One of the pair: `below` for a minimum box.
bool ValidateIntPair(QWidget* sender, QLineEdit* box, std::int32_t current, std::int32_t bound, std::int32_t& value,
                     std::optional<std::int32_t> limit, bool below) {
  const QString shown = QString::number(current);
  const QString text = box->text().trimmed();
  std::int32_t typed = 0;
  if (!IsIntegerText(text) || !ParseInteger(text, typed)) return Refuse(box, sender, kMsgNotNumber, shown);
  // The bound itself is refused, so the two values of a pair cannot meet: with a bound of 50 a
  // minimum box takes 49 at most, a maximum box 51 at least.
  if (below ? typed >= bound : typed <= bound)
    return Refuse(box, sender, below ? u"最大値以上の値が設定されています"_s : u"最小値以下の値が設定されています"_s, shown);
  if (limit && (below ? typed < *limit : typed > *limit))
    return Refuse(box, sender, below ? u"値が小さすぎます"_s : u"値が大きすぎます"_s, shown);
  // Tested after the ranges, so a current value that no longer fits its bound is refused rather
  // than passed over as unchanged.
  if (typed == current) return false;
  value = typed;
  return true;
}

}  // namespace

bool ValidateIntBelow(QWidget* sender, QLineEdit* box, std::int32_t current, std::int32_t bound, std::int32_t& value,
                      std::optional<std::int32_t> limit) {
  return ValidateIntPair(sender, box, current, bound, value, limit, true);
}

bool ValidateIntAbove(QWidget* sender, QLineEdit* box, std::int32_t current, std::int32_t bound, std::int32_t& value,
                      std::optional<std::int32_t> limit) {
  return ValidateIntPair(sender, box, current, bound, value, limit, false);
}

bool IsEnterKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

namespace {

// Keys that type nothing, or edit without typing, are the box's own.
bool TypesNothing(const QKeyEvent& event) {
  // These keys can carry a control character as their text, so the test for an empty text would
  // not let them through. Enter is not among them: its carriage return counts as text, and both
  // filters swallow it.
  switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      return true;
    default:
      return event.text().isEmpty();
  }
}

}  // namespace

bool FloatPlusKeyRefused(const QKeyEvent& event) {
  if (TypesNothing(event)) return false;
  const QString text = event.text();
  // Only the key is looked at, so a second point passes here and is left to the check of the whole
  // text.
  return !(text.size() == 1 && ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'.'));
}

bool IntKeyRefused(const QKeyEvent& event, const QLineEdit& box) {
  if (TypesNothing(event)) return false;
  const QString text = event.text();
  if (text.size() != 1) return true;
  if (text[0] >= u'0' && text[0] <= u'9') return false;
  if (text[0] == u'-') return box.cursorPosition() != 0 || (box.hasSelectedText() && box.selectionStart() != 0);
  return true;
}

}  // namespace quicklog
