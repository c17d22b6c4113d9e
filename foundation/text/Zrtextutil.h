#pragma once
// Two text checks: letters, digits and allowed signs only; and the removal of line breaks.

#include <QString>

// True when every character of the text, after blanks and control characters are trimmed from
// both ends, is an ASCII digit, an ASCII letter or one of `allowedSigns`. True for a text that
// is empty after trimming.
bool IsAlphaNumText(QString text, QString allowedSigns);
// The text with every CR and LF removed.
QString DeleteLineBreaks(QString text);
