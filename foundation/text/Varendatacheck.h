#pragma once
// Text-to-value checks. The editor's checks of typed cell texts each first trim the text:
// leading and trailing characters up to U+0020 (blanks and control characters) go, an
// ideographic space stays. Numbers never pass through the locale; only ASCII digits count
// (the photographs' times take full-width digits too, as said there).

#include <QString>

#include <cstdint>

// An optional sign followed by decimal digits, as a 32-bit integer. The default for an empty
// text, a text that is no such integer (a decimal point, letters, full-width digits, a value
// outside 32 bits), the no-value mark itself (-2147483640) and, unless allowNegative, a
// negative value. Never throws.
std::int32_t TextToIntDef(const QString& text, std::int32_t def, bool allowNegative);

// A plain decimal number: an optional sign or a point first, then digits with at most one
// point. The default for an empty text and for any other character (exponents, digit-grouping
// commas, full-width digits, a second point). A text that passes that test but holds no digit
// ("-", ".", "+.") raises EZrConvertError, as does a value beyond the range of a double.
double TextToDoubleDef(const QString& text, double def);

// The date (Western or Japanese era, half- or full-width; StrToDateWithEra) as a date-time value,
// days since 30 December 1899; 0 when the text is no date. Never throws.
double TextToDateOrZero(const QString& text);

// ---- times and date-times of photographs ----

// A time of day: up to three number fields (hour, minute, second) of ASCII or full-width
// digits, parted by "-", ".", "/", ":", "・", "／" or "："; a separator after the seconds ends the
// reading, any other character (a blank too) fails. One separator gives 0 seconds, none fails.
// True and `time` (the fraction of a day) when the fields make a time of day.
bool ParseTimeText(const QString& text, double& time);
// A date with a time as a date-time value (days since 30 December 1899); 0 when the text is
// none. Blanks at both ends are dropped; "yyyy/mm/dd hh:nn[:ss]" (or the date alone) is read
// as the photographs' dates are written, otherwise the first and second blank-parted parts as
// a date (Western or Japanese era) and a time (ParseTimeText). Never throws.
double ParseDateTimeText(const QString& text);
