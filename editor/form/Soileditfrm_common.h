#pragma once
// What every sheet grid of the main window shares: the grid event handlers and their bindings,
// the edit actions on grids, edit boxes and combo boxes (with the recalculation of the sheets
// with computed cells), the store marks, the status text, the input-method switch, the cell
// input modes (computed "auto" cells against typed ones) and find and replace over a sheet.
// The handlers are members of TSoilEditForm (Soileditfrm.h); this header adds the free ones.

#include "ZrAdvStringGrid.h"

#include <QPoint>
#include <QPointer>
#include <QString>

// The comment texts of a cell's input mode and the colour of the "auto" mark. A computed cell
// marked "held" shows a value its document holds where the cells it is computed from give none
// (the automatic total of a test without intervals); it counts as computed, looks the same and
// stays as long as those cells stay empty.
inline constexpr char16_t kAutoCellComment[] = u"auto";
inline constexpr char16_t kHeldAutoCellComment[] = u"auto held";
inline constexpr char16_t kOtherCellComment[] = u"other";
inline constexpr unsigned kAutoCellCommentColor = 0x808080;

// The input mode of a cell: 0 "auto" (held or not), 99 "other", else 1 (entered); with
// valueMissing set, an empty cell without either comment gives 99.
int GetCellInputMode(TAdvStringGrid* grid, int col, int row, bool valueMissing);
// A computed cell that shows a held value (not empty).
bool IsHeldAutoCell(const TAdvStringGrid* grid, int col, int row);
// Marks a computed cell that shows a value as held; any other cell stays as it is.
void HoldAutoCell(TAdvStringGrid* grid, int col, int row);

// The program's one find state: the grid, text and last match of the last find command.
struct TSheetFindState {
  QPointer<TAdvStringGrid> LastGrid;  // none once that grid is gone
  QString SearchText;
  QPoint LastCell{-1, -1};
};
TSheetFindState& SheetFindState();
