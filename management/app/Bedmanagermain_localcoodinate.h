#pragma once
// The local coordinates page "ローカル座標" of Siteboard's main window (the members of
// TBedManagerMainForm defined in Bedmanagermain_localcoodinate.cpp): one column per coordinate
// the project defines, named in the definitions row under the header, one row per boring, and
// the button "座標の追加" that adds a column. The columns named X and Y serve the coordinate
// conversion window.

#include <QStringList>

namespace bedmanager {

// The grid's definitions row and its first boring row.
inline constexpr int kLocalDefinitionRow = 1;
inline constexpr int kLocalFirstBoringRow = 2;
// The first coordinate column; definition k stands in column kLocalFirstColumn + k.
inline constexpr int kLocalFirstColumn = 2;

// The indexes of the last definition that reads "X" and the last that reads "Y" once
// upper-cased (not trimmed); false when either is missing.
bool FindLocalXYIndexes(const QStringList& definitions, int& xIndex, int& yIndex);

}  // namespace bedmanager
