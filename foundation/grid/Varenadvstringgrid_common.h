#pragma once
// The common keyboard, mouse and clipboard behaviour and the row commands of the sheet grids.
// A form keeps one TVarenAdvStringGridCommon for all of its grids and forwards their events here.

#include "ZrAdvStringGrid.h"

#include <QString>

// The Enter modes (how Enter moves the current cell).
enum TGridEnterMode : int {
  gemNone = 0,          // no move
  gemAsTab = 1,         // like Tab: next editable column, then the next row
  gemDown = 2,          // one row down, same column
  gemFirstTabDown = 3,  // one row down, in the column where entering the row began
};

class TVarenAdvStringGridCommon {
 public:
  TVarenAdvStringGridCommon() = default;

  // --- event handlers (a sender that is no grid is ignored) ---
  void GridEnter(QObject* sender);
  void GridExit(QObject* sender);
  bool SelectCell(QObject* sender, int col, int row);
  void MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  bool MouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void GetAlignment(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign);
  bool KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  bool KeyDownEx(QObject* sender, int& key, Qt::KeyboardModifiers shift, bool restoreOnTab);
  bool KeyPress(QObject* sender, QChar& key);
  void ClipboardPasteDone(QObject* sender, const TGridRect& pasted);

  // --- commands on the grid of a control (normally the form's focused control) ---
  TAdvStringGrid* DeleteSelection(QObject* control);
  TAdvStringGrid* CutSelection(QObject* control);
  TAdvStringGrid* CopySelection(QObject* control);
  TAdvStringGrid* PasteSelection(QObject* control);
  static bool IsEditMode(const TAdvStringGrid* grid);
  TAdvStringGrid* CopyRows(QObject* control, TGridRect& rows);
  TAdvStringGrid* InsertRows(QObject* control, TGridRect& rows);
  TAdvStringGrid* InsertPasteRows(QObject* control, TGridRect& rows);
  TAdvStringGrid* DeleteRows(QObject* control, TGridRect& rows);
  void RestoreColumns(TAdvStringGrid* grid, int left);

  int MouseRow = -1;
  int EnterMode = gemFirstTabDown;
  int StartCol = -1;
  bool RowHeaderHover = false;
  Qt::KeyboardModifiers LastShift;
  int CurRow = -1;
  int CurCol = -1;
  QString CellText;
  QString TabRestoreText;
  int PrevRow = -1;
  int PrevCol = -1;

 private:
  bool EnterMove(TAdvStringGrid* grid, Qt::KeyboardModifiers shift);
  bool TabKey(TAdvStringGrid* grid, Qt::KeyboardModifiers shift);
  void ArrowKey(TAdvStringGrid* grid, int key);
  void TabRestore(TAdvStringGrid* grid);
  void TakeRows(TAdvStringGrid* grid, TGridRect& rows) const;
};

// Rows of the clipboard's text as a paste reads them (RowsOfTabText: a quoted cell's line
// breaks stay in its row); a final line break adds no row.
int ClipboardLineCount();
// The number of rows of a text by the same rule.
int TextLineCount(const QString& text);
// The control itself when it is a grid; the grid of an in-place editor; otherwise none.
TAdvStringGrid* GetGridOfControl(QObject* control);
