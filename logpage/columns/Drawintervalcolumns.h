#pragma once
// The interval columns of a log page: geological age and stratum division brackets (kinds 23,
// 24), hole diameter and wall protection (40), protection tube (42), measuring equipment (43),
// drilling date (45) and remark (46). The drawing entries are declared with the other
// renderers in Drawlogparts.h.

#include "Boringsymbol.h"

#include <QString>

#include <array>

class TPoreProtectionColumnSetting;

// The symbol of the first entry whose method is exactly the kind; empty when none is.
QString FindEquipmentSymbol(const QString& kind, const TBoringSymbolList& symbols);

// The diameter, protection and reason sub-column widths of a hole protection column of the
// width, as its header and its texts are drawn: the layout's where they are all positive and
// fit; scaled down to the width where they are positive but wider; else the standard shares
// 600 : 600 : 800 of the width. The last case is a column narrower than its first two
// sub-columns, whose reason is left nothing or less (the old types' own 10 mm, 7 mm on the
// narrow page, against the standard 6 + 6 mm).
std::array<int, 3> ProtectionSubWidths(const TPoreProtectionColumnSetting& s, int width);
