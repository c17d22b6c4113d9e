#pragma once
// The DXF colour palette in a grid's colour-picker drop-down: 24 columns, one hue each, ten rows
// of shades (the full-strength ones darkest to pure, then the pale ones palest to darkest), and
// a last row of the nine basic colours. The colours come from the DXF back end's palette.

#include <QList>

#include <cstdint>

class TAdvStringGrid;

// The 249 colours (TColor) in the picker's order.
QList<std::int32_t> ColorPickerPaletteColors();
// Empties the grid's colour selector, gives it 24 columns and adds the palette.
void FillColorPickerPalette(TAdvStringGrid* grid);
// Only the listed colours can be chosen.
void SetColorPickerDiscrete(TAdvStringGrid* grid);
