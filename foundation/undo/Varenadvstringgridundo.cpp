/*
 * Takes snapshots of a string grid's cells and puts them back, so that edits can be undone and
 * redone. ReadGrid copies the grid into a table and WriteGrid writes such a table back; the
 * manager plugs them into its base class through StoreState, when a change is recorded, and
 * ApplyStep, when a step is applied. An edit of known cells takes a shorter way: the latest state
 * is copied and those cells are changed in the copy. Record or AddControl has to run before edits
 * can be recorded, because a new state starts from an earlier one.
 */
#include "Varenadvstringgridundo.h"

#include <exception>

// --- TVarenAdvStringGridUndoObject ---

void TVarenAdvStringGridUndoObject::ReadGrid(const TAdvStringGrid* grid) {
  // Starting from an empty table gives the cells their default values again, so no merge mark or
  // span of an earlier reading survives.
  Cells.clear();
  if (!grid) return;
  const int rows = grid->RowCount();
  const int cols = grid->ColCount();
  Cells.resize(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    auto& line = Cells[static_cast<std::size_t>(r)];
    line.resize(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) {
      TVarenAdvStringGridUndoCell& cell = line[static_cast<std::size_t>(c)];
      cell.Text = grid->Cells(c, r);
      if (!grid->IsComment(c, r, cell.Comment)) cell.Comment.clear();
      grid->CommentColor(c, r, cell.CommentColor);
      int baseCol = -1;
      int baseRow = -1;
      // For a block of 3 columns and 2 rows based at column 2, row 1, that cell gets kind 1 with
      // spans 3 and 2, one more than the grid reports for each; the cell at column 3, row 1 gets
      // kind 2.
      if (grid->BaseCell(c, r, baseCol, baseRow)) {
        if (baseCol == c && baseRow == r) {
          cell.MergeKind = 1;
          cell.SpanCols = grid->CellSpanX(c, r) + 1;
          cell.SpanRows = grid->CellSpanY(c, r) + 1;
        } else {
          cell.MergeKind = 2;
        }
      }
    }
  }
}

// Works in two passes, emptying first and filling second, so that blocks merged since the snapshot
// are split before the saved ones are merged again. The contents of fixed rows and columns are not
// written.
void TVarenAdvStringGridUndoObject::WriteGrid(TAdvStringGrid* grid) const {
  if (!grid || Cells.empty()) return;  // no grid gives a table without rows
  grid->CancelInplaceEdit();
  grid->SetRowCount(RowCount());
  grid->SetColCount(ColCount());
  const int fixedRows = grid->FixedRows();
  const int fixedCols = grid->FixedCols();
  // Empty every cell outside the fixed rows and columns: text, comment and merging.
  for (int r = fixedRows; r < grid->RowCount(); ++r) {
    for (int c = fixedCols; c < grid->ColCount(); ++c) {
      if (grid->IsBaseCell(c, r)) grid->SplitCells(c, r);
      grid->SetCells(c, r, QString());
      grid->RemoveComment(c, r);
    }
  }
  for (int r = fixedRows; r < RowCount(); ++r) {
    const auto& line = Cells[static_cast<std::size_t>(r)];
    for (int c = fixedCols; c < static_cast<int>(line.size()); ++c) {
      const TVarenAdvStringGridUndoCell& cell = line[static_cast<std::size_t>(c)];
      // The base cell carries the block's text and merging, so a covered cell stays as the first
      // pass emptied it.
      if (cell.MergeKind == 2) continue;
      grid->SetCells(c, r, cell.Text);
      if (cell.MergeKind == 1) grid->MergeCells(c, r, cell.SpanCols, cell.SpanRows);
      if (cell.Comment.isEmpty())
        grid->RemoveComment(c, r);
      else
        grid->AddComment(c, r, cell.Comment, cell.CommentColor);
    }
  }
  grid->viewport()->update();
}

void TVarenAdvStringGridUndoObject::ChangeCellText(int col, int row, const QString& text) {
  if (col < 0 || row < 0) return;
  // Widening comes before adding rows, which keeps the table rectangular. With 3 columns and 2
  // rows, a text for column 4, row 5 first widens both lines to 5 cells, then appends four lines
  // of 5.
  const int width = ColCount();
  if (col >= width && !Cells.empty())
    for (auto& line : Cells) line.resize(static_cast<std::size_t>(col) + 1);
  const std::size_t newWidth = Cells.empty() ? static_cast<std::size_t>(col) + 1 : Cells.front().size();
  while (row >= RowCount()) Cells.emplace_back(newWidth);
  Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].Text = text;
}

// --- TVarenAdvStringGridUndoManager ---

TZrUndoStatePtr TVarenAdvStringGridUndoManager::MakeStep(const TZrUndoStatePtr& source) {
  const auto* grid = dynamic_cast<const TVarenAdvStringGridUndoObject*>(source.get());
  // A null source ends here too, since the cast of a null pointer gives null.
  if (!grid) throw EZrUndoStateKind("grid undo: the state is not a grid table");
  return std::make_shared<TVarenAdvStringGridUndoObject>(*grid);
}

bool TVarenAdvStringGridUndoManager::StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) {
  Q_UNUSED(step);
  auto* table = dynamic_cast<TVarenAdvStringGridUndoObject*>(state.get());
  auto* grid = qobject_cast<TAdvStringGrid*>(target);
  if (!table || !grid) return false;
  table->ReadGrid(grid);
  return true;
}

void TVarenAdvStringGridUndoManager::ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) {
  auto* table = dynamic_cast<TVarenAdvStringGridUndoObject*>(state);
  auto* grid = qobject_cast<TAdvStringGrid*>(target);
  if (!table || !grid) return;
  table->WriteGrid(grid);
}

void TVarenAdvStringGridUndoManager::AddControl(TAdvStringGrid* grid) {
  // Reset lets go of the recorder's earlier states and controls, so steps still in the history can
  // no longer apply those states.
  auto state = std::make_unique<TVarenAdvStringGridUndoObject>();
  state->ReadGrid(grid);
  Reset(std::move(state), grid);
}

bool TVarenAdvStringGridUndoManager::RecordCellChange(TAdvStringGrid* grid, int col, int row, const QString& text) {
  return RecordFilledCellChange(grid, col, row, text, {});
}

bool TVarenAdvStringGridUndoManager::RecordFilledCellChange(TAdvStringGrid* grid, int col, int row,
                                                            const QString& text, const std::vector<QPoint>& filled) {
  const int found = FindState(grid);
  if (found < 0) return false;
  const TZrUndoStatePtr before = StateAt(found);
  TZrUndoStatePtr copy = CopyState(before);
  TZrUndoRedoStep step;
  // The step shares the copy with this method, so the changes made to the table below are the
  // step's after state as well.
  step.Set(before, copy);
  auto* table = dynamic_cast<TVarenAdvStringGridUndoObject*>(copy.get());
  if (!table) return false;
  // Only with equal sizes do the copied cells still stand for the same places in the grid; then
  // the named cells suffice, and their merge marks stay as copied.
  if (grid->RowCount() == table->RowCount() && grid->ColCount() == table->ColCount()) {
    // The cell's mark goes with its text: a cell a check made typed or computed comes back so.
    const auto take = [&](int c, int r, const QString& cellText) {
      table->ChangeCellText(c, r, cellText);
      // ChangeCellText ignores negative positions, which must not be used as an index either.
      if (c < 0 || r < 0 || r >= table->RowCount() || c >= table->ColCount()) return;
      TVarenAdvStringGridUndoCell& cell = table->Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (!grid->IsComment(c, r, cell.Comment)) cell.Comment.clear();
      grid->CommentColor(c, r, cell.CommentColor);
    };
    take(col, row, text);
    for (const QPoint& cell : filled) take(cell.x(), cell.y(), grid->Cells(cell.x(), cell.y()));
  } else
    table->ReadGrid(grid);  // the grid changed size since the last recording
  AddState(copy);
  if (History()) History()->Add(step);
  return true;
}

bool TVarenAdvStringGridUndoManager::RowsInserted(TAdvStringGrid* grid, const TGridRect& rows) {
  Q_UNUSED(rows);
  // The state holds the whole table, so reading the grid again covers the new row count and the
  // moved rows; the range itself is not needed.
  return RecordChange(grid);
}

bool TVarenAdvStringGridUndoManager::RowsDeleted(TAdvStringGrid* grid, const TGridRect& rows) {
  Q_UNUSED(rows);
  return RecordChange(grid);
}

// --- TVarenAdvStringGridUndoSet ---

TVarenAdvStringGridUndoSet::TVarenAdvStringGridUndoSet(TZrUndoRedoHistory* history) {
  if (history) {
    FHistory = history;
    FShared = true;
  } else {
    FOwnHistory = std::make_unique<TZrUndoRedoHistory>();
    FHistory = FOwnHistory.get();
    FShared = false;
  }
}

TVarenAdvStringGridUndoSet::~TVarenAdvStringGridUndoSet() {
  // The recorder holds a plain pointer to the history, so it goes first. Left to the order of the
  // members, the set's own history would be destroyed before it.
  FRecorder.reset();
  FOwnHistory.reset();
}

std::unique_ptr<TVarenAdvStringGridUndoManager> TVarenAdvStringGridUndoSet::MakeRecorder() {
  return std::make_unique<TVarenAdvStringGridUndoManager>(FHistory, nullptr);
}

void TVarenAdvStringGridUndoSet::Record(TAdvStringGrid* grid) {
  if (!FRecorder) FRecorder = MakeRecorder();
  // A shared history loses the steps of its other recorders here as well.
  FHistory->Clear();
  FRecorder->AddControl(grid);
}

TVarenAdvStringGridUndoSet* TVarenAdvStringGridUndoSet::FromTag(std::intptr_t tag) {
  return reinterpret_cast<TVarenAdvStringGridUndoSet*>(tag);
}

// The tag is the bare address and owns nothing, so it must not be used after the set is destroyed.
// Taking the base pointer here matters for subclasses, as FromTag turns the number back into
// exactly this type.
std::intptr_t TVarenAdvStringGridUndoSet::ToTag(TVarenAdvStringGridUndoSet* set) {
  return reinterpret_cast<std::intptr_t>(set);
}
