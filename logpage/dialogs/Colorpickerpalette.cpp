/*
 * Builds the DXF colour list for the grid's picker and loads it into the selector.
 */
#include "Colorpickerpalette.h"

#include "ZrAdvStringGrid.h"
#include "ZrDrawDxf.h"

#include <array>

QList<std::int32_t> ColorPickerPaletteColors() {
  // The last digits run down the rows, evens first: row one is 18, 28 to 248, row six 11, 21 to
  // 241, which makes 240 colours before the nine basic ones.
  static constexpr std::array<int, 10> kShades = {8, 6, 4, 2, 0, 1, 3, 5, 7, 9};
  QList<std::int32_t> colors;
  for (const int shade : kShades)
    for (int c = 0; c < 24; ++c) colors.append(TZrDrawDxf::AciToColor(10 * (c + 1) + shade));
  for (int number = 1; number <= 9; ++number) colors.append(TZrDrawDxf::AciToColor(number));
  return colors;
}

void FillColorPickerPalette(TAdvStringGrid* grid) {
  if (!grid) return;
  TGridColorSelector& selector = grid->ColorSelector();
  selector.Clear();
  selector.Columns = 24;
  for (const std::int32_t color : ColorPickerPaletteColors()) selector.Add(color);
}

void SetColorPickerDiscrete(TAdvStringGrid* grid) {
  if (grid) grid->ColorSelector().SelectionStyle = csDiscrete;
}
