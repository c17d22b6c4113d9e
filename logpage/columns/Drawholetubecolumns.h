#pragma once
// The two text sub-columns of the drilling information column: hole diameter with wall
// protection (words written vertically in the old styles, B1 to B4 in the 2015 styles) and
// core tube with bit (vertical full names, or short codes).

#include "Drillingconditiondata.h"
#include "Holeprotectiondata.h"

#include <QString>

#include <utility>
#include <vector>

class TDrawLog;

// The short code of a core tube name (S, D, T) or of a bit name (MC, DB, TB, CC, WB) by the
// first word of the table it contains; a name without one unchanged, "-" empty.
QString GetCoreTubeShortName(const QString& name);
QString GetBitShortName(const QString& name);

// The hole diameter and wall protection sub-column from x, w wide, line pitch g. Each band's
// texts are one block about the band's middle, the blocks placed together inside the log's
// depth range (TPlacedTexts).
void DrawHoleProtectionSubColumn(TDrawLog& log, const std::vector<TPoreSizeProtection>& records, int x, int w,
                                 int g, int half);
// The core tube and bit sub-column from x, w wide, line pitch g; short codes or full names,
// each band's texts one block placed as the hole protection's. Returns with standard font 1
// selected.
void DrawTubeBitSubColumn(TDrawLog& log, const std::vector<TTubeBit>& records, int x, int w, int g, int half,
                          bool shortNames);
