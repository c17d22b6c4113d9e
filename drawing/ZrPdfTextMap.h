#pragma once
// The text of our own PDF output. Qt's PDF writer gives every embedded glyph one code point
// back, the lowest one the font maps to that glyph, and none to a glyph no character maps to.
// The Japanese faces share glyphs between a unified ideograph and a CJK radical (西 and
// U+2EC4, 工 and U+2F2F) and between "～" U+FF5E and "〜" U+301C, and vertical text draws the
// vertical forms (`vert`/`vrt2`) that no character maps to, so extracted text would read
// radicals, the wrong tilde, or lose the vertical forms. This rewrites each font's ToUnicode
// map so that every glyph gives back the character it was drawn for, and where one glyph stood
// for two characters in one document, marks the places of the one the map does not give with
// an /ActualText span. The drawing itself is left untouched.

#include "ZrTextFace.h"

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
// face by the font's base name (the Mincho or the Gothic face): radicals give their
// ideographs, vertical forms (found by their outlines in the embedded font) their characters,
// and each shared glyph the character it was drawn for most often according to `shown` (the
// log of the print job); the other places of a shared glyph get /ActualText spans. The file is
// replaced only when something changed; false when the file cannot be read or written.
bool ZrRepairPdfTextMaps(const QString& pdfFile, const TZrShownGlyphs& shown = {});
// The file a print job of this program wrote, read back whole with its text maps repaired as
// ZrRepairPdfTextMaps repairs them, into `bytes` (the file's own bytes when nothing needed
// repair); the file itself is left as it is. False, `bytes` untouched, when the file cannot be
// read or is not whole: the PDF library, with its recovery off, fails or warns while reading
// every object of it, or it does not end in its end-of-file marker.
bool ZrReadPrintedPdf(const QString& pdfFile, const TZrShownGlyphs& shown, QByteArray& bytes);
