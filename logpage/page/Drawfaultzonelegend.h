#pragma once
// The fault and fracture-zone legend (legend item 2): the seven marked-range patterns of the
// layer column, each in a framed cell with its name, in two columns.

#include <QString>

struct TDrawLegends;

// A range cell in paper units.
struct LegendRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Nothing without the item, a document or fault records. The measure is 2420 / 3200; the
// drawing advances 2420 / 3250 (50 more on the larger page, below its last cell).
void DrawFaultZoneLegend(const TDrawLegends& legends, int x, int& y);
// The cell's top and bottom from top and height, filled with the range kind's pattern,
// framed, and named 100 right of it. Does nothing without a facade.
void DrawRangeLegendCell(const TDrawLegends& legends, int kind, LegendRect& cell, int top,
                         int height, const QString& name);
