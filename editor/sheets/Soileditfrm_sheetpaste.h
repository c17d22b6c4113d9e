#pragma once
// The paste every sheet grid of the main window shares, whichever way it is asked for (keys,
// the edit menu, a grid's popup menu): a pasted text enters a cell only where the cell's
// in-place editor would have taken it typed.

#include <QString>

class QObject;
class TAdvStringGrid;
class TVarenAdvStringGridCommon;

// The character rule of the cell's in-place editor (the editor type the grid's OnGetEditorType
// gives the cell): digits only, a whole number, a number with one point (and a leading sign
// where the editor takes one), or only the grid's valid characters. Free-text, list and
// read-only cells take any text.
bool EditorTakesText(const TAdvStringGrid& grid, int col, int row, const QString& text);

// Pastes the clipboard into the grid of the control as `PasteSelection` does, with every cell the
// paste changed offered to the rule of its in-place editor: a refused cell keeps the text it had
// (a refused cell of a row the paste appended stays empty), also where the block is repeated
// down the selection. The pasted block is checked before the grid's OnClipboardPasteDone runs,
// so what a sheet reads there is already checked. The cells' commit checks do not run (some ask
// questions). In edit mode the in-place editor takes the paste, as before. Returns the grid, or
// none when the control has no grid.
TAdvStringGrid* PasteSelectionChecked(TVarenAdvStringGridCommon& common, QObject* control);
