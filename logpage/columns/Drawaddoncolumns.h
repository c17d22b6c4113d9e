#pragma once
// The columns add-on libraries draw themselves (column type -1 with an add-on part): the
// viewer finds the owning add-on, sets the origin and the text style, hands it the page
// drawer with the column's id and width, and puts its own state back afterwards, whatever the
// add-on left. Depth-text add-on columns have no body here (the joint layer-text columns lay
// out their texts), but their headers come from the add-on as well. A column whose add-on is
// not loaded stays empty without a message. DrawAddonColumns, the body step, is declared with
// the other renderers in Drawlogparts.h.

class TBoringLogData;
class TDrawLog;

// The header cell of the add-on column at that index of the layout's column list, with the
// origin moved by the column's x from the header block's origin and set back afterwards;
// standard font 3 selected after it.
void DrawAddonColumnHeader(TDrawLog& log, int columnIndex, const TBoringLogData* doc);
