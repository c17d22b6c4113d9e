/*
 * Both checks trim the text, parse it, compare the number with the bounds, and leave either its
 * normalized form or the previous text.
 */
#include "Boringvalidate.h"

#include "Basicdataobject.h"
#include "Zrconverterror.h"

#include <charconv>
#include <string>

namespace {

// The trimmed text as a 32-bit decimal integer (optional sign, digits only).
bool ReadInt(const QString& text, int& value) {
  const std::string bytes = text.toStdString();
  const char* first = bytes.data();
  const char* last = first + bytes.size();
  // from_chars takes a leading minus but no plus, so the plus is skipped here.
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

}  // namespace

bool ValidateIntRangeText(QString& text, const QString& previous, int low, int high) {
  text = text.trimmed();
  if (text.isEmpty()) return true;
  int value = 0;
  // The no-value marker is refused even where the bounds would admit it.
  if (!ReadInt(text, value) || value == kNoValueInt || value < low || value > high) {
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
  // The bounds are in scaled units: with two places "12.5" compares as 1250, so a limit of 100.00
  // is passed as 10000.
  const int value = number.GetValue();
  if (number.IsNoValue() || value < low || value > high) {
    text = previous;
    return false;
  }
  text = number.GetText();
  return true;
}
