#pragma once
// Two small legends of the drilling-record columns that depend on the layout alone: the three
// colours of the water-level mark (legend item 11) and the abbreviations of core tubes and bits
// (legend item 12).

struct TDrawLegends;
class TZrDrawIF;

// The water-level sign with its tip on (cx, ry): a down-pointing triangle over two shortening
// lines. The water-level column marks its levels with it too.
void DrawWaterLevelSign(TZrDrawIF& f, int cx, int ry);

// Nothing without the item, a shown water_level column and its colouring option. Three
// down-pointing marks, blue (clear water), black (mud water) and dark red (other), each the
// column's width wide with its label 100 right of it; 800 / 1150 high.
void DrawGroundwaterLevelLegend(const TDrawLegends& legends, int x, int& y);
// Nothing without the item, a shown drilling_info1 or drilling_info2 column and the short
// names option. Tubes, crowns and bits, other bits in three columns; 1800 / 2550 high (five
// rows counted, the sixth crown row lies in the bottom gap).
void DrawTubeBitLegend(const TDrawLegends& legends, int x, int& y);
