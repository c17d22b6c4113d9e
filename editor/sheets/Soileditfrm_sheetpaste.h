#pragma once
// The paste every sheet grid of the main window shares, whichever way it is asked for (keys,
// the edit menu, a grid's popup menu): a pasted text enters a cell only where the cell's
// in-place editor would have taken it typed.

#include <QString>

#include <functional>

class QObject;
class TAdvStringGrid;
class TVarenAdvStringGridCommon;

// The character rule of the cell's in-place editor (the editor type the grid's OnGetEditorType
// gives the cell): digits only, a whole number, a number with one point (and a leading sign
// where the editor takes one), or only the grid's valid characters. Free-text, list and
// read-only cells take any text.
bool EditorTakesText(const TAdvStringGrid& grid, int col, int row, const QString& text);

// The quiet part of a sheet's commit check for a pasted cell (a depth column's depth rule): true
// takes the text, which the rule may rewrite as typing does; false refuses it. It asks nothing.
using TPastedCellRule = std::function<bool(int col, int row, QString& text, const QString& previous)>;

// Gives the grid the rule its pasted cells go through after the editor's character rule; a later
// call replaces it, an empty rule takes it away. The rule lives as long as the grid.
void SetPastedCellRule(TAdvStringGrid* grid, TPastedCellRule rule);

// The rule of a grid whose depth columns (those isDepth names) refuse a negative depth typed:
// the depth rule, which writes the depth format, in those columns; any other cell passes.
TPastedCellRule PastedDepthRule(std::function<bool(int col)> isDepth);

// Pastes the clipboard into the grid of the control as `PasteSelection` does, with every cell the
// paste changed offered to the rule of its in-place editor and then to the grid's pasted-cell
// rule (SetPastedCellRule): a refused cell keeps the text it had
// (a refused cell of a row the paste appended stays empty), also where the block is repeated
// down the selection. The pasted block is checked before the grid's OnClipboardPasteDone runs,
// so what a sheet reads there is already checked. The cells' commit checks do not run (some
// ask questions). A grid that lets a paste grow (Navigation.AllowClipboardRowGrow) gets a row
// for every line; one that does not says how many lines were left out below its last row. In
// edit mode the in-place editor takes the paste, as before. Returns the grid, or none when the
// control has no grid. A sheet whose record spans several rows says it in its own count
// (`leftOut`: the message for `lines` pasted from row `top` into a grid of `rowCount` rows).
// A pasted line that reaches a cell a merged block covers leaves that cell as it was; then the
// message counts in lines, those that met a covered cell among the lines left out.
using TPasteLeftOutText = std::function<QString(int top, int lines, int rowCount)>;
TAdvStringGrid* PasteSelectionChecked(TVarenAdvStringGridCommon& common, QObject* control,
                                      const TPasteLeftOutText& leftOut = {});
