#pragma once
// The text of our own PDF output. Qt's PDF writer gives every embedded glyph one code point
// back, the lowest one the font maps to that glyph; the Japanese faces share many glyphs
// between a unified ideograph and a CJK radical (西 and U+2EC4, 工 and U+2F2F), so extracted
// text would read radicals. This rewrites each font's ToUnicode map so that such a glyph gives
// back the ideograph, and leaves the drawing itself untouched.

#include <QByteArray>
#include <QHash>
#include <QString>

// The unified ideograph (U+3400-U+4DBF, U+4E00-U+9FFF) the font file draws with the same glyph
// as each CJK radical (U+2E80-U+2FDF) it has; empty when the file cannot be read.
QHash<char16_t, char16_t> ZrRadicalIdeographsOfFont(const QString& fontFile);

// A ToUnicode CMap with every single-code destination found in the table replaced; the map is
// written again with one entry a code (bfchar). The same bytes when nothing is replaced or the
// map cannot be read.
QByteArray ZrRewriteToUnicodeMap(const QByteArray& cmap, const QHash<char16_t, char16_t>& replace);

// Rewrites the ToUnicode maps of the fonts in a PDF file written by this program, choosing the
// table by the font's base name (the Mincho or the Gothic face). The file is replaced only when
// a map changed; false when the file cannot be read or written.
bool ZrRepairPdfTextMaps(const QString& pdfFile);
