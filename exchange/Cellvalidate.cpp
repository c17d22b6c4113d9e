#include "Cellvalidate.h"

#include "Basicdataobject.h"
#include "Zrconverterror.h"

#include <QByteArray>

#include <charconv>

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
  if (!CellTextToInt(trimmed, value) || (value < 0 && !allowNegative)) {
    text = previous;
    return false;
  }
  text = QString::number(value);
  return true;
}

bool CompleteFromList(QString& text, const QString& previous, const QStringList& list) {
  const QString trimmed = text.trimmed();
  text = trimmed;
  if (trimmed.isEmpty()) return true;
  for (const QString& entry : list) {
    if (!entry.startsWith(trimmed)) continue;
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
