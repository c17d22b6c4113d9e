#pragma once
// Small helpers for the sheets' own grid code: row tests, drop-down look-up, row counts, stripes.

#include "ZrAdvStringGrid.h"

#include <QBrush>
#include <QStringList>

#include <cstdint>

// Empties the data cells of the last row.
void ClearLastRow(TAdvStringGrid* grid);
// True when a data column of the row holds text.
bool RowHasText(const TAdvStringGrid* grid, int row);
// True when a cell of the row from firstCol to lastCol (both included) holds text.
bool RangeHasText(const TAdvStringGrid* grid, int row, int firstCol, int lastCol);
// Position of a drop-down cell's value in list: the grid's own index, else the first item equal
// to the text or equal to it after a leading number; -1 when none.
int FindComboIndex(const TAdvStringGrid* grid, int col, int row, const QStringList& list);
// The item begins with digits and the rest, trimmed, equals text.
bool ItemMatchesAfterNumber(const QString& item, const QString& text);
// Empties the data cells and leaves `count` data rows.
void ResetRowCount(TAdvStringGrid* grid, int count);
// Empties the rows from `count` on (every column), then sets the row count.
void SetRowCountClearing(TAdvStringGrid* grid, int count);
// For OnGetCellColor: alternating colours (0x00BBGGRR) on the data rows.
void SetStripeBrushColor(QObject* sender, int row, QBrush& brush, std::uint32_t firstColor,
                         std::uint32_t secondColor);
// Replaces the items of the grid's in-place drop-down editor.
void SetGridComboItems(TAdvStringGrid* grid, const QStringList& items);
// Hides the in-place drop-down editor when it is the form's focused control.
void HideGridCombo(QWidget* form);
