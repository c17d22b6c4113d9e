#pragma once
// The checks of a typed grid cell that the editor's tables share: an integer cell and a cell
// completed from a list of choices. Each takes the cell text (rewritten in place) and the text
// the cell held before the edit, which a refused text is put back to. They show no message.

#include <QString>
#include <QStringList>

// Trims the text. An empty text stays empty (true); an integer is rewritten in plain decimal
// (" 007 " becomes "7", true); a text that is no integer, or a negative one when negatives are
// not allowed, becomes the previous text (false).
bool ValidateIntText(QString& text, const QString& previous, bool allowNegative);

// Trims the text. The first entry that begins with it replaces it (true); when the typed text
// has at most two characters and that entry goes on with a digit ("1" over "10 表土"), the
// typed text is too short to tell and the previous text comes back (false). With no entry that
// begins with it the trimmed text stays (true); so does an empty text.
bool CompleteFromList(QString& text, const QString& previous, const QStringList& list);

// The trimmed text as a 32-bit decimal integer (optional minus sign, digits only); false when
// it is none (empty text included).
bool CellTextToInt(const QString& text, int& value);
