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

// The comment texts of a cell's input mode and the colour of the "auto" mark.
inline constexpr char16_t kAutoCellComment[] = u"auto";
inline constexpr char16_t kOtherCellComment[] = u"other";
inline constexpr unsigned kAutoCellCommentColor = 0x808080;

// The input mode of a cell: 0 "auto", 99 "other", else 1 (entered); with valueMissing set, an
// empty cell without either comment gives 99.
int GetCellInputMode(TAdvStringGrid* grid, int col, int row, bool valueMissing);

class TVarenAdvStringGridCommon;
class QObject;

// The character rule of the cell's in-place editor (the editor type the grid's OnGetEditorType
// gives the cell), which a pasted text must pass as a typed one does: digits only, a whole
// number, a number with one point (and a leading sign where the editor takes one), or only the
// grid's valid characters. Free-text, list and read-only cells take any text.
bool EditorTakesText(const TAdvStringGrid& grid, int col, int row, const QString& text);

// Pastes the clipboard into the grid of the control as `PasteSelection` does, then offers every
// cell the paste changed to the check of its in-place editor: a refused cell keeps the text it
// had, a refused cell of a row the paste appended stays empty. The cells' commit checks do not
// run (some ask questions). In edit mode the in-place editor takes the paste, as before.
// Returns the grid, or none when the control has no grid.
TAdvStringGrid* PasteSelectionChecked(TVarenAdvStringGridCommon& common, QObject* control);

// The program's one find state: the grid, text and last match of the last find command.
struct TSheetFindState {
  QPointer<TAdvStringGrid> LastGrid;  // none once that grid is gone
  QString SearchText;
  QPoint LastCell{-1, -1};
};
TSheetFindState& SheetFindState();
