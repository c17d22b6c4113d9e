#pragma once
// The column-pattern legend (legend item 0): a title after the log type, the geo-material
// classification table or the extended-classification table (legend item 1), and one block
// per hatch code tree listing the patterns the document uses.

struct TDrawLegends;

// Nothing without the item. The classification table shows for the soil log types and
// whenever the hatch lookup has met soil codes; the rock block then leaves out the three
// rock-hardness entries the table explains. Rock, rock form and metamorphic rock stand side
// by side, the metamorphic form one row under the metamorphic rock, in both passes.
void DrawPatternLegend(const TDrawLegends& legends, int x, int& y);
// The weathering lines and the pumice and tuff marks of the extended decoration; nothing
// unless legend item 1 and the extended decoration are on. 2130 / 3200 high.
void DrawExtendedClassificationTable(const TDrawLegends& legends, int x, int& y);
// The fixed geo-material classification key in three groups, then its closing note, or the
// extended-classification table below the first group. Both passes end under the fifteen
// rows with the note centred in the gap, or where the extended table ends.
void DrawClassificationTable(const TDrawLegends& legends, int x, int& y);
