/*
 * Builds judgement table rows and turns a symbol that is a single Roman numeral character into
 * ASCII letters.
 */
#include "Boringlogtable.h"

#include <array>

TBoringLogTable::TBoringLogTable() = default;

TBoringLogTable::TBoringLogTable(std::int32_t code, const QString& symbol,
                                 const QString& className, const QString& description)
    : Code(code), Symbol(symbol), ClassName(className), Description(description) {}
TBoringLogTable::~TBoringLogTable() = default;

QString TBoringLogTable::GetAsciiSymbol() const {
  // The twelve capital Roman numerals U+2160 (one) to U+216B (twelve).
  static constexpr std::array<const char16_t*, 12> kAscii = {
      u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX", u"X", u"XI", u"XII"};
  if (Symbol.size() == 1) {
    const char16_t unit = Symbol.at(0).unicode();
    // The range check keeps the index within 0 to 11, and kAscii must stay in code point order:
    // U+2163 gives index 3, "IV".
    if (unit >= 0x2160 && unit <= 0x216B) return QString::fromUtf16(kAscii[unit - 0x2160]);
  }
  return Symbol;
}

TDensityConsistency::TDensityConsistency() = default;
TDensityConsistency::~TDensityConsistency() = default;
