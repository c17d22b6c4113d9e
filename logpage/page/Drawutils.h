#pragma once
// Text and record helpers shared by the page drawer, the column header block, the legend tables
// and the column renderers: wrapping mixed Japanese and Latin text into lines, escaped line
// breaks, the SPT presentation switch, pale tints of a colour and the equality tests with which
// the drilling-state column merges consecutive equal rows.

#include "ZrColor.h"

#include "Depthdataobject.h"
#include "Drillingconditiondata.h"
#include "Holeprotectiondata.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <cstdint>

// Cuts the next line off the text. position is 1-based in UTF-16 units and moves to the first
// character of the following line; width is in full-width characters (a character above 127
// counts two half-width units, any other one). A run of Latin letters (with hyphens inside) is
// carried whole to the next line unless it is longer than a line, and "," "." "、" "。" stay on
// the line they follow. Past the end of the text the result is empty and the position stays.
// A line takes at least one character, and a surrogate pair is one character of width 2.
QString GetWrappedLine(const QString& text, int& position, int width);
// The lines GetWrappedLine cuts off the text until it gives an empty line; an empty text is 1.
int CountWrappedLines(const QString& text, int width);
// The text split at line feeds, after every "\n" (a backslash and the letter n) has become one.
QStringList SplitEscapedLines(const QString& text);
// Whether the SPT graph and its texts use the 2015 presentation (depths in 100 mm) rather than
// the old one (10 cm), from the layout's log type and the SPT block's "type" and "unit_type".
bool IsNewStyleSPTGraph(int logType, int sptGraphType, int sptUnitType);
// The half tint (each channel c / 2 + 127) and the quarter tint (c / 4 + 191) of a colour,
// system colours resolved first.
void MakeLightColors(TColor color, TColor& half, TColor& quarter);

// Equality of two rows of a document list, compared after their depth. A code counts the
// unset mark as 9 ("other", with a free text); two rows both coded 9 must also have the same
// free text.
bool SameIntValue(const TDepthIntObject& a, const TDepthIntObject& b);
bool SameTextValue(const TDepthTextObject& a, const TDepthTextObject& b);
// Hole diameter, wall-protection code and its free text.
bool SameCodedValue(const TPoreSizeProtection& a, const TPoreSizeProtection& b);
// Core tube and bit names.
bool SameTextPair(const TTubeBit& a, const TTubeBit& b);
// Feed pressures, and the pressures of the drilling water, by value whatever their decimal
// places.
bool SameNumberValue(const TPressingCondition& a, const TPressingCondition& b);
bool SameNumberValue(const TWaterSupply& a, const TWaterSupply& b);

// Whether two codes with their free texts are equal in the sense above.
bool SameCodeAndText(std::int32_t codeA, const QString& textA, std::int32_t codeB, const QString& textB);

// Range items (depth range first): the first member (a 32-bit integer), the code in the third
// member and the free text in the fourth. No list of the document has this shape yet, so the
// caller names the three members of its record kind.
template <std::derived_from<TBasicRangeDepthDataObject> TItem>
bool SameRangeCodedValue(const TItem& a, const TItem& b, std::int32_t TItem::*first,
                         std::int32_t TItem::*code, QString TItem::*freeText) {
  return a.*first == b.*first && SameCodeAndText(a.*code, a.*freeText, b.*code, b.*freeText);
}
