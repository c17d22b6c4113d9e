#pragma once
// The range checks of a typed cell or box that Siteboard's grids share: a whole number and a
// fixed-point number between two bounds. Each takes the text (rewritten in place) and the text
// held before the edit, which a refused text is put back to. They show no message.

#include <QString>

// Trims the text. An empty text stays empty (true); a whole number from low to high is
// rewritten in plain decimal (" 5 " becomes "5", true); any other text becomes the previous
// text (false).
bool ValidateIntRangeText(QString& text, const QString& previous, int low, int high);

// Trims the text. An empty text stays empty (true); a number read with `places` decimals
// (1..8) whose scaled value lies from low to high is rewritten with exactly those decimals
// ("12.5" becomes "12.50", true); a text that reads as no number, or a value outside the
// bounds, becomes the previous text (false).
bool ValidateFixFloatRangeText(QString& text, const QString& previous, unsigned short places, int low, int high);
