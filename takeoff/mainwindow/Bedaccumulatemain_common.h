#pragma once
// What all input sheets of Stratsum's main window share: the grid event handlers bound to
// every input grid in one place (BindSheetHandlers), the grid's run-long undo set bound through
// its Tag (BindSheetUndo), the status text, the input method of the focused control and the
// clearing of choices that left a list. The window's edit actions and their popup menus are
// built here too (BuildEditActions, called once while the form builds its menus); their
// handlers are the form's BedAccumulateEdit*Execute.
//
// A sheet, when it builds its grid: BindSheetHandlers (form, grid, its popup). When it fills
// the grid for a boring: BindSheetUndo (form, grid) before ShowBoring's ResetUndo takes the
// baseline. A typed text the sheet refuses is replaced by GridCommon.CellText (the text the
// cell held when selected), recording nothing.

#include "ZrImeMode.h"

#include <QString>
#include <QStringList>

class QMenu;
class TAdvStringGrid;
class TVarenAdvStringGridUndoSet;

namespace stratsum {

class TBedAccumulateForm;

// Binds the window's shared handlers (OnEnter, OnExit, OnGetAlignment, OnKeyDown, OnMouseMove,
// OnMouseUp; a click does nothing) to the grid, and the popup (null for none) as its context
// menu. Each sheet binds its own selection, colour, hint, validation, editor and format
// handlers itself.
void BindSheetHandlers(TBedAccumulateForm& form, TAdvStringGrid* grid, QMenu* popup);

// The grid's undo set, made on the first call with a history of its own (10 steps) and kept
// while the form and the grid live, put into the grid's Tag. Called at every fill.
TVarenAdvStringGridUndoSet& BindSheetUndo(TBedAccumulateForm& form, TAdvStringGrid* grid);

// The popup bound to the grid by BindSheetHandlers; null for none.
QMenu* SheetPopupMenu(const TAdvStringGrid* grid);

// Builds the eight edit actions (captions, shortcuts, hints), the Edit menu's items and the
// three popups into the form's members.
void BuildEditActions(TBedAccumulateForm& form);

// Panel 0 of the status bar.
void ShowStatusText(TBedAccumulateForm& form, const QString& text);
void ClearStatusText(TBedAccumulateForm& form);

// The input method of the widget that has the keyboard focus: closed for numbers, open for
// names.
void SetFocusedImeMode(TZrImeMode mode);

// Empties every data cell of the column whose text is not empty and equals none of the items
// (whole text, case-sensitive).
void ClearCellsNotInList(TBedAccumulateForm& form, TAdvStringGrid* grid, int col, const QStringList& items);

}  // namespace stratsum
