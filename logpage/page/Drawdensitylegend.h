#pragma once
// The relative density and consistency legend (legend item 3): the symbols rd1 to rd5 and
// rc1 to rc5 of the density and consistency columns, one table each, and the source note.

struct TDrawLegends;

// Nothing without the item, on the old log types, without a shown column of kind 16, 17 or
// 18, or without density records. The density table shows with kind 17, the consistency
// table (always at its own place) with 16 or 18; 2200 / 3100 high in both passes.
void DrawDensityConsistencyLegend(const TDrawLegends& legends, int x, int& y);
