#pragma once
// The checks of a typed grid cell or box that the editor's tables and Siteboard's pages share:
// an integer cell, a cell completed from a list of choices, and whole and fixed-point numbers
// between two bounds. Each takes the cell text (rewritten in place) and the text
// the cell held before the edit, which a refused text is put back to. They show no message.

#include <QString>
#include <QStringList>
#include <QDate>

// Trims the text. An empty text stays empty (true); an integer is rewritten in plain decimal
// (" 007 " becomes "7", true); a text that is no integer, or a negative one when negatives are
// not allowed, becomes the previous text (false).
bool ValidateIntText(QString& text, const QString& previous, bool allowNegative);

// Trims the text in place; true with the count when it is ASCII digits "0" to "9" alone (an
// empty text is 0); false for any other text (signs, letters, full-width digits) or a count
// beyond 32 bits.
bool ParseDigits(QString& text, int& value);
// The number shortcut of a choice cell. A text that is no count by ParseDigits stays (true);
// 0 empties it (true); n from 1 to the list's size - 1 gives the n-th entry (true). Past that,
// with the nine rule 9 gives the last entry and without it the list's size does; any other
// count stays as typed (false).
bool ValidateChoiceNumber(QString& text, const QString& previous, const QStringList& list, bool nineRule);
// The colour cell: the pieces between "～" each a count by ParseDigits (0 empty, 1 to the
// number of colours that colour) or else trimmed, joined again by "～" after a non-empty
// start. A count past the colours leaves the whole text as typed (false).
bool ValidateColorText(QString& text, const QString& previous, const QStringList& colors);

// Trims the text. The first entry that begins with it replaces it (true); when the typed text
// has at most two characters and that entry goes on with a digit ("1" over "10 表土"), the
// typed text is too short to tell and the previous text comes back (false). With no entry that
// begins with it the trimmed text stays (true); so does an empty text.
bool CompleteFromList(QString& text, const QString& previous, const QStringList& list);

// The trimmed text as a 32-bit decimal integer (optional minus sign, digits only); false when
// it is none (empty text included).
bool CellTextToInt(const QString& text, int& value);

// Trims the text. An empty text stays empty (true); a whole number (an optional plus or minus
// sign) from low to high is rewritten in plain decimal (" 5 " becomes "5", true); any other
// text becomes the previous text (false).
bool ValidateIntRangeText(QString& text, const QString& previous, int low, int high);

// Trims the text. An empty text stays empty (true); a number read with `places` decimals
// (1..8) whose scaled value lies from low to high is rewritten with exactly those decimals
// ("12.5" becomes "12.50", true); a text that reads as no number, or a value outside the
// bounds, becomes the previous text (false).
bool ValidateFixFloatRangeText(QString& text, const QString& previous, unsigned short places, int low, int high);

// --- the record sheets' checks ---

// The day the date checks take as today: the system date unless a test has set one (a null
// date goes back to the system date).
QDate CellValidateToday();
void SetCellValidateToday(const QDate& today);

// Trims the text. An empty text stays empty (true); a depth is rewritten in its two-decimal
// text (" 12.3 " becomes "12.30", true); a text that is no depth, or a negative depth when
// negatives are not allowed, becomes the previous text (false).
bool ValidateDepthText(QString& text, const QString& previous, bool allowNegative);

// Trims the text and reads it as a Western or Japanese-era date; a month and day alone are
// taken in today's year. A date after today becomes the same day a year earlier when that one
// is nearer to today (unless `future` keeps it, as the management program's cells do). The date
// is rewritten "yyyy/mm/dd" (true); any other text, the empty one included, becomes the
// previous text (false).
enum class TFutureDate { YearBack, Keep };
bool ValidateDateText(QString& text, const QString& previous, TFutureDate future = TFutureDate::YearBack);

// Trims the text and reads a time of day: hours, then optional minutes and seconds, separated
// by ":", "-", ".", "/" or "・" (full-width forms and digits too); hours 0-23, minutes and
// seconds 0-59, missing parts 00. Rewritten "hh:nn" (true); anything else becomes the previous
// text (false).
bool ValidateTimeText(QString& text, const QString& previous);

// "-" stays (true); anything else as ValidateIntText with negatives refused.
bool ValidateIntOrDashText(QString& text, const QString& previous);

// Trims the text. An empty text stays empty (true); a number read with `places` decimals
// (1..8, rounded half up) is rewritten with those decimals (true); a text that is no number,
// or a negative one when negatives are not allowed, becomes the previous text (false).
bool ValidateFixFloatText(QString& text, const QString& previous, unsigned short places, bool allowNegative);

// "-" stays (true); anything else as ValidateFixFloatText with negatives refused.
bool ValidateFixFloatOrDashText(QString& text, const QString& previous, unsigned short places);

// Trims the text. An empty text stays empty (true). A plain or exponent number (optional sign,
// ASCII digits with at most one point, optionally "E"/"e" with an optional sign and digits) is
// rewritten digit by digit, never through a double: "-" when negative, one non-zero digit, the
// point, `decimals` further digits (cut, missing ones "0"), "E", the exponent's sign and at
// least two digits ("0.000012" becomes "1.20E-05"); a zero becomes "0.00E+00". Any other
// text becomes the previous text (false).
bool ValidateExponentText(QString& text, const QString& previous, int decimals);
// Wellgauge's observation dates: trims the text and reads it as a Western or Japanese-era date
// (StrToDateWithEra, full-width too); it is rewritten "yyyy/mm/dd" (true), a date in the future
// kept as typed. Any other text, the empty one included, becomes the previous text (false).
bool ValidateDateCellText(QString& text, const QString& previous);
