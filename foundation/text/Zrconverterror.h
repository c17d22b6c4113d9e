#pragma once
// The conversion error of number texts: a text that is not a number where one must stand (the
// model's value types, the editor's decimal check). Callers catch it by name.

#include <QString>

#include <stdexcept>

class EZrConvertError : public std::runtime_error {
 public:
  explicit EZrConvertError(const QString& text);
  // The text that failed to convert.
  const QString& Text() const { return FText; }

 private:
  QString FText;
};
