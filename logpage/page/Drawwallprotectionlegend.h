#pragma once
// The wall-protection and drilling-fluid code legend of the 2015 log types (legend items 19
// and 20): the codes B1 to B4 and W1 to W9 that the pore-protection and drilling-information
// columns print, in two small tables side by side.

struct TDrawLegends;

// Nothing on the old log types, without a shown pore_protection or drilling_info2 column,
// without a document, or when the document has neither wall-protection nor water-supply
// records. Otherwise y advances by 300 / 400 and 7 rows (with water-supply records) or 5,
// whether or not the items let a table be drawn. The wall-protection table needs item 19 and
// wall-protection records; the drilling-fluid table, always at its own place right of the
// first, item 20 and water-supply records.
void DrawWallProtectionLegend(const TDrawLegends& legends, int x, int& y);
