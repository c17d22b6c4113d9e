/*
 * Moves the current cell of a sheet grid on Enter, notes the column where entry began, and runs
 * clipboard and row commands on the grid that owns a given control. One set of fields serves
 * whichever grid has the focus: SelectCell records the current cell and shifts the old one into
 * PrevRow and PrevCol, and GridExit resets it. StartCol is set by the mouse, arrow and focus
 * handlers and read by Enter in gemFirstTabDown mode. The commands find their grid through
 * GetGridOfControl and return it, or null without one. In cell edit mode delete, cut, copy and
 * paste act on the in-place editor instead of the selection.
 */
#include "Varenadvstringgrid_common.h"

#include "ZrTabText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Editable as the sheets see it: only the grid's OnIsFixedCell decides.
bool Editable(const TAdvStringGrid* grid, int col, int row) {
  // Without a handler every cell counts as editable. The grid's fixed rows and columns are not
  // consulted here, so callers must keep their own searches inside the data area.
  if (!grid->OnIsFixedCell) return true;
  bool fixed = false;
  // The handler takes row before column, the reverse of Cells. The flag starts as false, so a
  // handler that leaves it alone leaves the cell editable.
  grid->OnIsFixedCell(const_cast<TAdvStringGrid*>(grid), row, col, fixed);
  return !fixed;
}

// The in-place editor's own text editor (the line edit, or the edit part of a combo).
QLineEdit* EditorLine(TAdvStringGrid* grid) {
  QWidget* editor = grid->InplaceEditor();
  if (auto* line = qobject_cast<QLineEdit*>(editor)) return line;
  // lineEdit() is null for a combo that cannot be typed into, so callers must expect null even
  // while an editor is open.
  if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->lineEdit();
  return nullptr;
}

// The in-place editor of a cell that may hold line breaks.
QPlainTextEdit* EditorMemo(TAdvStringGrid* grid) { return qobject_cast<QPlainTextEdit*>(grid->InplaceEditor()); }
}  // namespace

// --- free functions ---

int TextLineCount(const QString& text) { return TabTextRowCount(text); }

int ClipboardLineCount() { return TextLineCount(QGuiApplication::clipboard()->text()); }

TAdvStringGrid* GetGridOfControl(QObject* control) {
  if (!control) return nullptr;
  if (auto* grid = qobject_cast<TAdvStringGrid*>(control)) return grid;
  QObject* parent = control->parent();
  if (auto* grid = qobject_cast<TAdvStringGrid*>(parent)) return grid;
  // An in-place editor lives in the grid's cell area.
  if (parent) {
    // The viewport test keeps other grandchildren of a grid from passing as its editor. A widget
    // nested deeper, such as the line edit inside a combo, gives null.
    auto* grid = qobject_cast<TAdvStringGrid*>(parent->parent());
    if (grid && grid->viewport() == parent) return grid;
  }
  return nullptr;
}

// --- event handlers ---

void TVarenAdvStringGridCommon::GridEnter(QObject* sender) {
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return;
  // After GridExit the recorded cell is -1, -1, so coming back to any real cell restarts the entry
  // column there.
  if (grid->Col() != CurCol || grid->Row() != CurRow) StartCol = grid->Col();
}

void TVarenAdvStringGridCommon::GridExit(QObject* sender) {
  if (!qobject_cast<TAdvStringGrid*>(sender)) return;
  StartCol = -1;
  // Copied before the reset below, so the cell just left stays known. With CurRow and CurCol at
  // -1, SelectCell takes even the same cell as a change when the focus returns.
  PrevRow = CurRow;
  PrevCol = CurCol;
  CurRow = -1;
  CurCol = -1;
  CellText.clear();
}

bool TVarenAdvStringGridCommon::SelectCell(QObject* sender, int col, int row) {
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return false;
  // A repeated report of the same cell must stop here. Otherwise PrevCol would become the current
  // column and CellText, the text the cell had when it was selected, would be replaced by text
  // edited since.
  if (col == CurCol && row == CurRow) return false;
  PrevRow = CurRow;
  PrevCol = CurCol;
  CurCol = col;
  CurRow = row;
  CellText = grid->Cells(col, row);
  return true;
}

void TVarenAdvStringGridCommon::MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                          int x, int y) {
  Q_UNUSED(button);
  Q_UNUSED(shift);
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return;
  int col = -1;
  int row = -1;
  grid->MouseToCell(x, y, col, row);
  const bool dataCell = col >= grid->FixedCols() && col < grid->ColCount() && row >= grid->FixedRows() &&
                        row < grid->RowCount();
  // Compares with the grid's position at the time of the call: if the grid has not yet moved to
  // the pressed cell, StartCol keeps its value.
  if (dataCell && col == grid->Col() && row == grid->Row()) StartCol = col;
}

bool TVarenAdvStringGridCommon::MouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  Q_UNUSED(shift);
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return false;
  int col = -1;
  int row = -1;
  grid->MouseToCell(x, y, col, row);
  MouseRow = row;
  // The lower bound keeps a column of -1, the value preset above, from counting as a row header.
  if (col >= 0 && col < grid->FixedCols()) {
    grid->setCursor(Qt::PointingHandCursor);
    RowHeaderHover = true;
  } else {
    grid->setCursor(Qt::ArrowCursor);
    RowHeaderHover = false;
  }
  // The grid's row selection follows the pointer at once, so the first click on a row header
  // selects its row even when the last release was over a cell (or went to a popup menu).
  grid->MouseActions.RowSelect = RowHeaderHover;
  return true;
}

void TVarenAdvStringGridCommon::MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                        int x, int y) {
  Q_UNUSED(button);
  Q_UNUSED(shift);
  Q_UNUSED(x);
  Q_UNUSED(y);
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return;
  // The cursor shape set by MouseMove stands in for a hit test, so the release position is not
  // used. Setting a hand cursor on the grid elsewhere would also turn row selection on.
  grid->MouseActions.RowSelect = grid->cursor().shape() == Qt::PointingHandCursor;
}

void TVarenAdvStringGridCommon::GetAlignment(QObject* sender, int row, int col, TAlignment& hAlign,
                                             TVAlignment& vAlign) {
  Q_UNUSED(col);
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return;
  if (row < grid->FixedRows()) {
    hAlign = taCenter;
    vAlign = vtaCenter;
  }
}

bool TVarenAdvStringGridCommon::EnterMove(TAdvStringGrid* grid, Qt::KeyboardModifiers shift) {
  // Ctrl+Enter during editing, where the grid allows it, must not move the cell, so it leaves
  // before any mode is looked at. The result of this method does not simply mean "moved": steps
  // with Shift give false, the two down modes give true after a step down, and gemAsTab gives true
  // only when a row was appended.
  if (grid->EditMode() && grid->Navigation.AllowCtrlEnter && (shift & Qt::ControlModifier)) return false;
  const int fixedRows = grid->FixedRows();
  const int fixedCols = grid->FixedCols();
  if (shift & Qt::ShiftModifier) {
    if (EnterMode == gemDown || EnterMode == gemFirstTabDown) {
      const int r = grid->Row();
      if (r <= fixedRows) return false;
      if (!grid->OnIsFixedCell) {
        grid->SetRow(r - 1);
        return false;
      }
      // Goes to the nearest editable row above and stays put when there is none. From row 5 with
      // rows 4 and 3 fixed by the handler, it lands on row 2.
      for (int rr = r - 1; rr >= fixedRows; --rr) {
        if (Editable(grid, grid->Col(), rr)) {
          grid->SetRow(rr);
          break;
        }
      }
    } else if (EnterMode == gemAsTab) {
      grid->HideInplaceEdit();
      const int c = grid->Col();
      // Going backwards stays within the row: at the first data column nothing moves, whereas the
      // forward direction wraps to the next row.
      if (c <= fixedCols) return false;
      for (int cc = c - 1; cc >= fixedCols; --cc) {
        if (Editable(grid, cc, grid->Row())) {
          grid->SetCol(cc);
          break;
        }
      }
    }
    return false;
  }
  switch (EnterMode) {
    case gemFirstTabDown:
      // The range test also covers StartCol being -1, in which case only the row changes. If entry
      // began in column 2 and Tab led to column 4 of row 3, Enter goes to column 2 of row 4.
      if (StartCol >= fixedCols && StartCol < grid->ColCount()) {
        grid->HideInplaceEdit();
        grid->SetCol(StartCol);
      }
      [[fallthrough]];
    case gemDown:
      // The row is appended before the test below, which can then step from the former last row
      // onto the new one.
      if (grid->Row() + 1 == grid->RowCount() && grid->Navigation.AppendOnArrowDown) grid->AppendRow();
      if (grid->Row() < grid->RowCount() - 1) {
        grid->SetRow(grid->Row() + 1);
        return true;
      }
      return false;
    case gemAsTab: {
      grid->HideInplaceEdit();
      const int row = grid->Row();
      for (int cc = grid->Col() + 1; cc < grid->ColCount(); ++cc) {
        if (Editable(grid, cc, row)) {
          grid->SetCol(cc);
          return false;
        }
      }
      bool appended = false;
      if (row + 1 == grid->RowCount() && grid->Navigation.AppendOnArrowDown) {
        grid->AppendRow();
        appended = true;
      }
      // No editable column is left to the right, so entry wraps. Editability is asked for the row
      // being left, because the row changes last. With one fixed column and all others editable,
      // Enter in the last column of row 3 goes to column 1 of row 4; on a last row that may not
      // grow, it goes to column 1 of the same row.
      for (int cc = fixedCols; cc < grid->ColCount(); ++cc) {
        if (Editable(grid, cc, row)) {
          grid->SetCol(cc);
          break;
        }
      }
      if (row + 1 < grid->RowCount()) grid->SetRow(row + 1);
      return appended;
    }
    default:
      return false;
  }
}

bool TVarenAdvStringGridCommon::TabKey(TAdvStringGrid* grid, Qt::KeyboardModifiers shift) {
  if (shift & Qt::ShiftModifier) return false;
  // Only the very last cell appends a row: with 6 columns and 10 rows that is column 5, row 9. The
  // current cell is not moved here.
  if (grid->Col() + 1 == grid->ColCount() && grid->Row() + 1 == grid->RowCount() &&
      grid->Navigation.AppendOnArrowDown) {
    grid->AppendRow();
    return true;
  }
  return false;
}

void TVarenAdvStringGridCommon::ArrowKey(TAdvStringGrid* grid, int key) {
  const int col = grid->Col();
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      StartCol = col;
      break;
    case Qt::Key_Left:
      // StartCol is set to the column the arrow leads to, while the grid still stands on the old
      // one. During cell editing Left and Right leave it alone.
      if (!grid->EditMode() && col > grid->FixedCols() && Editable(grid, col - 1, grid->Row())) StartCol = col - 1;
      break;
    // The fixed columns at the right are out of reach: with 8 columns, one of them fixed at the
    // right, Right in column 6 changes nothing.
    case Qt::Key_Right:
      if (!grid->EditMode() && col + 1 < grid->ColCount() - grid->FixedRightCols() &&
          Editable(grid, col + 1, grid->Row()))
        StartCol = col + 1;
      break;
    default:
      break;
  }
}

void TVarenAdvStringGridCommon::TabRestore(TAdvStringGrid* grid) {
  const QString text = grid->Cells(grid->Col(), grid->Row());
  if (text != CellText && text != TabRestoreText) grid->SetCells(grid->Col(), grid->Row(), TabRestoreText);
  TabRestoreText = CellText;
}

bool TVarenAdvStringGridCommon::KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return false;
  if (IsEnter(key)) return EnterMove(grid, shift);
  if (key == Qt::Key_Tab) return TabKey(grid, shift);
  if (key == Qt::Key_Backtab) return false;  // Shift+Tab is the grid's
  ArrowKey(grid, key);
  return false;
}

bool TVarenAdvStringGridCommon::KeyDownEx(QObject* sender, int& key, Qt::KeyboardModifiers shift,
                                          bool restoreOnTab) {
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return false;
  // KeyPress receives no modifiers and takes them from here, so a form that uses KeyPress has to
  // route its key-down events through this method rather than KeyDown.
  LastShift = shift;
  // Works on the current cell and therefore runs before KeyDown, which may append a row.
  if (restoreOnTab && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) TabRestore(grid);
  return KeyDown(sender, key, shift);
}

bool TVarenAdvStringGridCommon::KeyPress(QObject* sender, QChar& key) {
  auto* combo = qobject_cast<TGridCombo*>(sender);
  // Enter moves on from a drop-down editor only while its list is closed; with the list open the
  // key is left to the list.
  if (!combo || combo->Showing() || key != u'\r') return false;
  TAdvStringGrid* grid = combo->Grid();
  if (!grid) return false;
  return EnterMove(grid, LastShift);
}

void TVarenAdvStringGridCommon::ClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid) return;
  const TGridRect sel = grid->Selection();
  const int h = pasted.Bottom - pasted.Top + 1;
  const int s = sel.Bottom - sel.Top + 1;
  // Repeats the pasted block down a selection that is a whole multiple of its height. Two pasted
  // rows in a selection of six give copies at offsets 2 and 4; in a selection of five nothing is
  // repeated. Testing h first also prevents a division by zero.
  if (h <= 0 || s % h != 0 || s / h < 2) return;
  for (int k = 1; k < s / h; ++k)
    for (int r = pasted.Top; r <= pasted.Bottom; ++r)
      for (int c = pasted.Left; c <= pasted.Right; ++c) grid->SetCells(c, r + k * h, grid->Cells(c, r));
}

// --- commands ---

TAdvStringGrid* TVarenAdvStringGridCommon::DeleteSelection(QObject* control) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return nullptr;
  if (grid->EditMode()) {
    // Both calls act like the Del key: they remove the editor's selected text, or else the
    // character after the cursor. With neither kind of editor nothing changes, yet the grid is
    // still returned.
    if (QLineEdit* line = EditorLine(grid))
      line->del();
    else if (QPlainTextEdit* memo = EditorMemo(grid))
      memo->textCursor().deleteChar();
    return grid;
  }
  const TGridRect s = grid->Selection();
  for (int r = s.Top; r <= s.Bottom; ++r)
    for (int c = s.Left; c <= s.Right; ++c) grid->SetCells(c, r, QString());
  return grid;
}

TAdvStringGrid* TVarenAdvStringGridCommon::CutSelection(QObject* control) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return nullptr;
  if (grid->EditMode()) {
    if (QLineEdit* line = EditorLine(grid))
      line->cut();
    else if (QPlainTextEdit* memo = EditorMemo(grid))
      memo->cut();
  } else {
    grid->CutSelectionToClipboard();
  }
  return grid;
}

TAdvStringGrid* TVarenAdvStringGridCommon::CopySelection(QObject* control) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return nullptr;
  if (grid->EditMode()) {
    // A combo that cannot be typed into has no line edit, so the last branch copies its shown
    // text. Cut and paste have no such branch and leave it unchanged.
    if (QLineEdit* line = EditorLine(grid))
      line->copy();
    else if (QPlainTextEdit* memo = EditorMemo(grid))
      memo->copy();
    else if (auto* combo = qobject_cast<QComboBox*>(grid->InplaceEditor()))
      QGuiApplication::clipboard()->setText(combo->currentText());
  } else {
    grid->CopySelectionToClipboard();
  }
  return grid;
}

TAdvStringGrid* TVarenAdvStringGridCommon::PasteSelection(QObject* control) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return nullptr;
  if (grid->EditMode()) {
    if (QLineEdit* line = EditorLine(grid))
      line->paste();
    else if (QPlainTextEdit* memo = EditorMemo(grid))
      memo->paste();
  } else {
    grid->PasteSelectionFromClipboard();
  }
  return grid;
}

bool TVarenAdvStringGridCommon::IsEditMode(const TAdvStringGrid* grid) { return grid && grid->EditMode(); }

void TVarenAdvStringGridCommon::TakeRows(TAdvStringGrid* grid, TGridRect& rows) const {
  rows = grid->Selection();
  // A block of cells that does not span whole rows stands for its top row alone. Cells selected in
  // rows 3 to 6 give row 3, while the same rows selected as a whole give all four.
  if (!grid->SpansWholeRows(rows)) rows.Bottom = rows.Top;
}

TAdvStringGrid* TVarenAdvStringGridCommon::CopyRows(QObject* control, TGridRect& rows) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return nullptr;
  TakeRows(grid, rows);
  // The copy takes the grid's selection, so the selection is first widened to the full rows.
  grid->SelectRows(rows.Top, rows.Bottom - rows.Top + 1);
  grid->CopySelectionToClipboard();
  return grid;
}

TAdvStringGrid* TVarenAdvStringGridCommon::InsertRows(QObject* control, TGridRect& rows) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return nullptr;
  TakeRows(grid, rows);
  // Read before the rows change, so that RestoreColumns can bring the same horizontal scroll
  // position back.
  const int left = grid->LeftCol();
  grid->InsertRows(rows.Top, rows.Bottom - rows.Top + 1, true);
  RestoreColumns(grid, left);
  return grid;
}

TAdvStringGrid* TVarenAdvStringGridCommon::InsertPasteRows(QObject* control, TGridRect& rows) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return nullptr;
  const int n = ClipboardLineCount();
  // An empty clipboard leaves before the grid or the caller's rows are touched.
  if (n == 0) return nullptr;
  const int left = grid->LeftCol();
  const int top = grid->Selection().Top;
  // Reports the data columns of the new rows: three clipboard lines with the selection starting at
  // row 4 give rows 4 to 6.
  rows = {grid->FixedCols(), top, grid->ColCount() - 1, top + n - 1};
  grid->InsertRows(top, n, true);
  // The paste goes to the selection, so the inserted rows must exist and be selected first;
  // otherwise it would overwrite existing rows.
  grid->SelectRows(top, n);
  grid->PasteSelectionFromClipboard();
  RestoreColumns(grid, left);
  return grid;
}

TAdvStringGrid* TVarenAdvStringGridCommon::DeleteRows(QObject* control, TGridRect& rows) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return nullptr;
  TakeRows(grid, rows);
  const int left = grid->LeftCol();
  // When every data row is to go, one is kept and emptied, so the grid does not lose its last data
  // row. With one header row and data rows 1 to 5, rows 2 to 5 are removed and row 1 is cleared. A
  // single data row skips the removal and is only cleared.
  if (rows.Top == grid->FixedRows() && rows.Bottom == grid->RowCount() - 1) {
    if (rows.Bottom > rows.Top) grid->RemoveRows(rows.Top + 1, rows.Bottom - rows.Top);
    grid->ClearNormalRows(grid->RowCount() - 1, 1);
  } else {
    grid->RemoveRows(rows.Top, rows.Bottom - rows.Top + 1);
  }
  RestoreColumns(grid, left);
  return grid;
}

void TVarenAdvStringGridCommon::RestoreColumns(TAdvStringGrid* grid, int left) {
  if (!grid || left >= grid->ColCount()) return;
  grid->SetLeftCol(left);
  int c = PrevCol;
  // PrevCol may be -1 or lie past the last column. The first data column then takes its place and
  // is also stored for the next call.
  if (!(PrevCol >= 0 && PrevCol < grid->ColCount())) {
    c = grid->FixedCols();
    PrevCol = grid->FixedCols();
  }
  grid->SetCol(c);
}
