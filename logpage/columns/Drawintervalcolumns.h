#pragma once
// The interval columns of a log page: geological age and stratum division brackets (kinds 23,
// 24), hole diameter and wall protection (40), protection tube (42), measuring equipment (43),
// drilling date (45) and remark (46). The drawing entries are declared with the other
// renderers in Drawlogparts.h.

#include "Boringsymbol.h"

#include <QString>

// The symbol of the first entry whose method is exactly the kind; empty when none is.
QString FindEquipmentSymbol(const QString& kind, const TBoringSymbolList& symbols);
