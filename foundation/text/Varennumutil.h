#pragma once
// The no-value marks of the suite and the number texts that respect them.

#include <QString>
#include <cstdint>

// An integer without a value (int32 0x80000008).
inline constexpr std::int32_t kNoValueInt = static_cast<std::int32_t>(0x80000008u);
// A double without a value. A subnormal: compared by exact equality, never flushed.
inline constexpr double kNoValueDouble = 1.6e-308;

bool IsNoValueInt(std::int32_t value);
bool IsNoValueDouble(double value);
// An IEEE comparison with 0.0: true for +0.0 and -0.0, false for a NaN.
bool IsZeroValue(double value);
// Decimal text, or the empty text for the no-value mark.
QString IntToTextOrEmpty(std::int32_t value);
// The value formatted by a number pattern ("00000", "#,##0", "0.00", literal characters);
// the empty text for the no-value mark.
QString FormatIntOrEmpty(const QString& pattern, std::int32_t value);
// Number pattern formatting of a double, the subset the suite uses: digit placeholders 0 and #,
// one decimal point, thousands grouping by ",", quoted ('...' "...") and other literal
// characters kept where they stand ("00-00" with 1234 gives 12-34), and ';' sections
// (positive;negative;zero). Rounds half away from zero on the shortest decimal form.
QString FormatFloatPattern(const QString& pattern, double value);
// The text read as a number (blanks around it allowed, '.' as the decimal separator, optional
// exponent); `def` when the text is empty, not a number, out of range, "nan" or "inf".
double TextToDouble(const QString& text, double def);
// After trimming: a sign or a digit first, digits after it ("+" and "-" alone count); false
// for the empty text.
bool IsIntegerText(const QString& text);
// After trimming: a sign, a point or a digit first, digits or points after it, at most one
// point in all (".5", "-.5", "-" count; "1.2.3" and "1e3" do not); false for the empty text.
bool IsNumberText(const QString& text);
