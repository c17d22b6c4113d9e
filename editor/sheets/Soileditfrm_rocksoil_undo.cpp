// The layer sheet's undo: states of cells and row memos, the memo rules of each kind of edit.

#include "Soileditfrm_rocksoil_undo.h"

#include "Rocksoilnameanalysis.h"
#include "Zrconverterror.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kDepthCol = 1;
constexpr int kNameCol = 2;

TRockSoilSheetUndoObject* LayerState(TZrBasicUndoRedoObject* state) {
  return dynamic_cast<TRockSoilSheetUndoObject*>(state);
}

// The memo of the row in the vector, or end.
TRockSoilRowMemos::iterator MemoOfRow(TRockSoilRowMemos& memos, int row) {
  return std::find_if(memos.begin(), memos.end(), [row](const TRockSoilRowMemo& m) { return m.Row == row; });
}

// The saved text of a cell of a state, empty outside its table.
QString SavedText(const TVarenAdvStringGridUndoObject& state, int col, int row) {
  if (row < 0 || col < 0 || row >= state.RowCount() || col >= state.ColCount()) return QString();
  return state.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].Text;
}

}  // namespace

TRockSoil AnalyseRockSoilRowName(const QString& name, std::int32_t targetVersion, std::int32_t logType) {
  TRockSoil layer;
  try {
    SetRockSoilName(name, layer);
    if (targetVersion <= 210) layer.UpdateClassification(logType);
  } catch (const EZrConvertError&) {
    layer = TRockSoil();
    layer.Name = name;
  }
  return layer;
}

void SortRowMemos(TRockSoilRowMemos& memos) {
  std::sort(memos.begin(), memos.end(), [](const TRockSoilRowMemo& a, const TRockSoilRowMemo& b) { return a.Row < b.Row; });
}

void FitFilledRows(TRockSoilFilledRows& rows, int rowCount) {
  rows.resize(static_cast<std::size_t>(std::max(rowCount, 0)), -1);
}

bool CarriedLineShown(const TAdvStringGrid* grid, int row, const TRockSoilLineValues& line) {
  if (row < grid->FixedRows() || row >= grid->RowCount()) return false;
  bool text = false;
  for (int col = grid->FixedCols(); col < grid->ColCount() && !text; ++col) text = !grid->Cells(col, row).isEmpty();
  return text && (line.DensityCol < 0 || grid->Cells(line.DensityCol, row) == line.DensityCell) &&
         (line.ConsistencyCol < 0 || grid->Cells(line.ConsistencyCol, row) == line.ConsistencyCell);
}

const TRockSoilPastedRow* TRockSoilPastedRows::Of(int row) const {
  for (const TRockSoilPastedRow& pasted : Rows)
    if (pasted.Row == row) return &pasted;
  return nullptr;
}

// --- TRockSoilSheetUndoManager ---

void TRockSoilSheetUndoManager::KeepFilledRows(const TAdvStringGrid* grid, TRockSoilSheetUndoObject& state) const {
  if (CarriedLineList) {
    CarriedLineList->resize(static_cast<std::size_t>(std::max(grid->RowCount(), 0)));
    state.CarriedLines = *CarriedLineList;
  }
  if (!FilledRowList) return;
  FitFilledRows(*FilledRowList, grid->RowCount());
  state.FilledRows = *FilledRowList;
}

TZrUndoStatePtr TRockSoilSheetUndoManager::MakeStep(const TZrUndoStatePtr& source) {
  const auto* layer = dynamic_cast<const TRockSoilSheetUndoObject*>(source.get());
  if (!layer) throw EZrUndoStateKind("layer undo: the state is not a layer state");
  return std::make_shared<TRockSoilSheetUndoObject>(*layer);
}

TRockSoilRowMemo TRockSoilSheetUndoManager::RowMemo(const TAdvStringGrid* grid, int row, const TRockSoil* layer) const {
  TRockSoilRowMemo memo;
  memo.Row = row;
  memo.DepthText = grid->Cells(kDepthCol, row);
  memo.NameText = grid->Cells(kNameCol, row);
  memo.RockSoil = layer ? *layer : Analyse(memo.NameText);
  return memo;
}

const TRockSoil* TRockSoilSheetUndoManager::PastedLayer(const TAdvStringGrid* grid, int row,
                                                       const TRockSoilPastedRows& brought) const {
  const TRockSoilPastedRow* pasted = brought.Of(row);
  return pasted && pasted->Layer && pasted->NameText == grid->Cells(kNameCol, row) ? &*pasted->Layer : nullptr;
}

void TRockSoilSheetUndoManager::RebuildBlock(const TAdvStringGrid* grid, int top, int bottom, TRockSoilRowMemos& memos,
                                             const TRockSoilPastedRows& brought) const {
  TRockSoilRowMemos rebuilt;
  if (RowMemoList)
    for (const TRockSoilRowMemo& memo : *RowMemoList)
      if (memo.Row < top || memo.Row > bottom) rebuilt.push_back(memo);
  for (int row = top; row <= bottom; ++row) {
    const QString name = grid->Cells(kNameCol, row);
    if (name.isEmpty()) continue;
    // A row pasted with the name its layer was copied with takes that layer; a row whose name
    // is the one its memo was made for keeps that memo's layer (symbols, codes, rock classes
    // set by hand); only a changed name is analysed anew.
    const TRockSoil* kept = PastedLayer(grid, row, brought);
    if (RowMemoList && !kept) {
      const auto found = std::find_if(RowMemoList->begin(), RowMemoList->end(),
                                      [row](const TRockSoilRowMemo& m) { return m.Row == row; });
      if (found != RowMemoList->end() && found->NameText == name) kept = &found->RockSoil;
    }
    rebuilt.push_back(RowMemo(grid, row, kept));
  }
  SortRowMemos(rebuilt);
  memos = std::move(rebuilt);
}

bool TRockSoilSheetUndoManager::AddStep(const TZrUndoStatePtr& state, TZrUndoRedoStep& step) {
  if (!AddState(state)) return false;
  if (History()) History()->Add(step);
  return true;
}

bool TRockSoilSheetUndoManager::StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) {
  Q_UNUSED(step);
  TRockSoilSheetUndoObject* layer = LayerState(state.get());
  auto* grid = qobject_cast<TAdvStringGrid*>(target);
  if (!layer || !grid || !RowMemoList) return false;
  layer->ReadGrid(grid);
  const TGridRect selection = grid->Selection();
  if (CarriedLineList)
    for (int row = std::max(selection.Top, 0); row <= selection.Bottom && row < static_cast<int>(CarriedLineList->size());
         ++row) {
      std::optional<TRockSoilLineValues>& line = (*CarriedLineList)[static_cast<std::size_t>(row)];
      if (line && !CarriedLineShown(grid, row, *line)) line.reset();
    }
  KeepFilledRows(grid, *layer);
  if (selection.Left > 2) return true;
  if (selection.Right > 1) {
    RebuildBlock(grid, selection.Top, selection.Bottom, layer->RowMemos);
    *RowMemoList = layer->RowMemos;
    return true;
  }
  for (TRockSoilRowMemo& memo : *RowMemoList) memo.DepthText = grid->Cells(kDepthCol, memo.Row);
  layer->RowMemos = *RowMemoList;
  return true;
}

void TRockSoilSheetUndoManager::ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) {
  TRockSoilSheetUndoObject* layer = LayerState(state);
  auto* grid = qobject_cast<TAdvStringGrid*>(target);
  if (!layer || !grid) return;
  layer->WriteGrid(grid);
  if (RowMemoList) *RowMemoList = layer->RowMemos;
  if (FilledRowList) {
    *FilledRowList = layer->FilledRows;
    FitFilledRows(*FilledRowList, grid->RowCount());
  }
  if (CarriedLineList) {
    *CarriedLineList = layer->CarriedLines;
    CarriedLineList->resize(static_cast<std::size_t>(std::max(grid->RowCount(), 0)));
  }
}

bool TRockSoilSheetUndoManager::RecordFilledCellChange(TAdvStringGrid* grid, int col, int row, const QString& text,
                                                       const std::vector<QPoint>& filled) {
  if (!grid || !RowMemoList) return false;
  const int found = FindState(grid);
  if (found < 0) return false;
  const TZrUndoStatePtr before = StateAt(found);
  TZrUndoStatePtr copy = CopyState(before);
  TZrUndoRedoStep step;
  step.Set(before, copy);
  TRockSoilSheetUndoObject* layer = LayerState(copy.get());
  if (!layer) return false;
  if (SavedText(*layer, col, row) == text) return false;
  TRockSoilRowMemos& memos = layer->RowMemos;
  try {
    bool touched = false;
    if (col == kDepthCol) {
      if (!SavedText(*layer, kNameCol, row).isEmpty()) {
        touched = true;
        auto memo = MemoOfRow(memos, row);
        if (memo != memos.end()) {
          memo->DepthText = text;
        } else {
          TRockSoilRowMemo added;
          added.Row = row;
          added.DepthText = text;
          added.NameText = grid->Cells(kNameCol, row);
          added.RockSoil = Analyse(added.NameText);
          memos.push_back(std::move(added));
          SortRowMemos(memos);
        }
      }
    } else if (col == kNameCol) {
      touched = true;
      auto memo = MemoOfRow(memos, row);
      if (memo != memos.end() && !text.isEmpty()) {
        memo->NameText = text;
        memo->RockSoil = Analyse(text);
      } else if (memo != memos.end()) {
        memos.erase(memo);
      } else {
        TRockSoilRowMemo added;
        added.Row = row;
        added.DepthText = grid->Cells(kDepthCol, row);
        added.NameText = text;
        added.RockSoil = Analyse(text);
        memos.push_back(std::move(added));
        SortRowMemos(memos);
      }
    }
    if (touched) *RowMemoList = memos;
  } catch (const EZrConvertError&) {
    // The memos stay as far as they got; the sheet's list is left alone, the cell is recorded.
  }
  layer->ChangeCellText(col, row, text);
  for (const QPoint& cell : filled) layer->ChangeCellText(cell.x(), cell.y(), grid->Cells(cell.x(), cell.y()));
  KeepFilledRows(grid, *layer);
  return AddStep(copy, step);
}

bool TRockSoilSheetUndoManager::RowsInserted(TAdvStringGrid* grid, const TGridRect& rows) {
  if (!grid || !RowMemoList) return false;
  const int found = FindState(grid);
  if (found < 0) return false;
  const TZrUndoStatePtr before = StateAt(found);
  TZrUndoStatePtr copy = CopyState(before);
  TZrUndoRedoStep step;
  step.Set(before, copy);
  TRockSoilSheetUndoObject* layer = LayerState(copy.get());
  if (!layer) return false;
  layer->ReadGrid(grid);
  const int count = rows.Bottom - rows.Top + 1;
  for (TRockSoilRowMemo& memo : *RowMemoList)
    if (memo.Row >= rows.Top) memo.Row += count;
  // Rows inserted with copied rows pasted into them begin their layers: a memo with the layer
  // the rows brought from the clipboard, else from each name; their lines take what they brought.
  TRockSoilPastedRows brought = std::exchange(PastedRows, TRockSoilPastedRows());
  if (brought.Target.Top != rows.Top) brought = TRockSoilPastedRows();
  for (int row = std::max(rows.Top, 0); row <= rows.Bottom && row < grid->RowCount(); ++row) {
    if (!grid->Cells(kNameCol, row).isEmpty()) RowMemoList->push_back(RowMemo(grid, row, PastedLayer(grid, row, brought)));
  }
  SortRowMemos(*RowMemoList);
  if (CarriedLineList && count > 0 && rows.Top >= 0) {
    TRockSoilCarriedLines& lines = *CarriedLineList;
    lines.resize(static_cast<std::size_t>(std::max(grid->RowCount() - count, 0)));
    const auto at = static_cast<std::ptrdiff_t>(std::min<std::size_t>(static_cast<std::size_t>(rows.Top), lines.size()));
    lines.insert(lines.begin() + at, static_cast<std::size_t>(count), std::nullopt);
    for (const TRockSoilPastedRow& pasted : brought.Rows)
      if (pasted.Line && pasted.Row >= rows.Top && pasted.Row <= rows.Bottom && pasted.Row < static_cast<int>(lines.size()))
        lines[static_cast<std::size_t>(pasted.Row)] = pasted.Line;
  }
  layer->RowMemos = *RowMemoList;
  if (FilledRowList && count > 0 && rows.Top >= 0) {
    FitFilledRows(*FilledRowList, grid->RowCount() - count);
    const auto at = static_cast<std::size_t>(std::min<int>(rows.Top, static_cast<int>(FilledRowList->size())));
    FilledRowList->insert(FilledRowList->begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(count), -1);
  }
  KeepFilledRows(grid, *layer);
  return AddStep(copy, step);
}

bool TRockSoilSheetUndoManager::RowsDeleted(TAdvStringGrid* grid, const TGridRect& rows) {
  if (!grid || !RowMemoList) return false;
  const int found = FindState(grid);
  if (found < 0) return false;
  const TZrUndoStatePtr before = StateAt(found);
  TZrUndoStatePtr copy = CopyState(before);
  TZrUndoRedoStep step;
  step.Set(before, copy);
  TRockSoilSheetUndoObject* layer = LayerState(copy.get());
  if (!layer) return false;
  layer->ReadGrid(grid);
  const int count = rows.Bottom - rows.Top + 1;
  layer->RowMemos.clear();
  for (const TRockSoilRowMemo& memo : *RowMemoList) {
    if (memo.Row >= rows.Top && memo.Row <= rows.Bottom) continue;
    TRockSoilRowMemo& kept = layer->RowMemos.emplace_back(memo);
    if (memo.Row > rows.Bottom) kept.Row -= count;
  }
  *RowMemoList = layer->RowMemos;
  // Deleting every row leaves one cleared row: a row added since the fill, as the padding gives.
  if (FilledRowList && count > 0 && rows.Top >= 0) {
    const int size = static_cast<int>(FilledRowList->size());
    const int top = std::min(rows.Top, size), bottom = std::min(rows.Bottom + 1, size);
    FilledRowList->erase(FilledRowList->begin() + top, FilledRowList->begin() + bottom);
  }
  if (CarriedLineList && count > 0 && rows.Top >= 0) {
    TRockSoilCarriedLines& lines = *CarriedLineList;
    const int size = static_cast<int>(lines.size());
    lines.erase(lines.begin() + std::min(rows.Top, size), lines.begin() + std::min(rows.Bottom + 1, size));
  }
  KeepFilledRows(grid, *layer);
  return AddStep(copy, step);
}

void TRockSoilSheetUndoManager::StartRecording(TAdvStringGrid* grid, TRockSoilRowMemos* memos,
                                               std::int32_t targetVersion, std::int32_t logType,
                                               TRockSoilFilledRows* filledRows, TRockSoilCarriedLines* carriedLines) {
  auto state = std::make_unique<TRockSoilSheetUndoObject>();
  state->ReadGrid(grid);
  if (memos) state->RowMemos = *memos;
  RowMemoList = memos;
  FilledRowList = filledRows;
  CarriedLineList = carriedLines;
  PastedRows = TRockSoilPastedRows();
  KeepFilledRows(grid, *state);
  TargetVersion = targetVersion;
  LogType = logType;
  Reset(std::move(state), grid);
}

bool TRockSoilSheetUndoManager::UpdateRowsAfterPaste(TAdvStringGrid* grid, const TGridRect& pasted) {
  if (!grid || !RowMemoList) return false;
  // The pasted rows' lines: what they brought, else nothing where the paste wrote the cells a
  // line was carried in.
  const TRockSoilPastedRows brought = std::exchange(PastedRows, TRockSoilPastedRows());
  if (CarriedLineList) {
    CarriedLineList->resize(static_cast<std::size_t>(std::max(grid->RowCount(), 0)));
    const auto covers = [&pasted](int col) { return col >= pasted.Left && col <= pasted.Right; };
    for (int row = std::max(pasted.Top, 0); row <= pasted.Bottom && row < grid->RowCount(); ++row) {
      std::optional<TRockSoilLineValues>& line = (*CarriedLineList)[static_cast<std::size_t>(row)];
      if (const TRockSoilPastedRow* p = brought.Of(row); p && p->Line) line = p->Line;
      else if (line && (covers(line->DensityCol) || covers(line->ConsistencyCol))) line.reset();
    }
  }
  if (pasted.Left > 2) return true;
  if (!LayerState(GetCurrent())) return false;
  // The state at the cursor stands for the grid before the paste: it keeps its memos, so that
  // the undo of the paste gives them back with the cells.
  if (pasted.Right > 1) {
    TRockSoilRowMemos rebuilt;
    RebuildBlock(grid, pasted.Top, pasted.Bottom, rebuilt, brought);
    *RowMemoList = std::move(rebuilt);
  } else {
    for (TRockSoilRowMemo& memo : *RowMemoList) memo.DepthText = grid->Cells(kDepthCol, memo.Row);
  }
  return true;
}

bool TRockSoilSheetUndoManager::RecordRowMemoChange(TAdvStringGrid* grid) {
  if (!grid || !RowMemoList) return false;
  const int found = FindState(grid);
  if (found < 0) return false;
  const TZrUndoStatePtr before = StateAt(found);
  TZrUndoStatePtr copy = CopyState(before);
  TZrUndoRedoStep step;
  step.Set(before, copy);
  TRockSoilSheetUndoObject* layer = LayerState(copy.get());
  if (!layer) return false;
  layer->RowMemos = *RowMemoList;
  return AddStep(copy, step);
}

bool TRockSoilSheetUndoManager::KeepCellsInLatestState(TAdvStringGrid* grid, const std::vector<QPoint>& cells) {
  if (!grid) return false;
  const int found = FindState(grid);
  if (found < 0) return false;
  TRockSoilSheetUndoObject* layer = LayerState(StateAt(found).get());
  if (!layer) return false;
  for (const QPoint& cell : cells) layer->ChangeCellText(cell.x(), cell.y(), grid->Cells(cell.x(), cell.y()));
  return true;
}

// --- TRockSoilSheetUndoSet ---

std::unique_ptr<TVarenAdvStringGridUndoManager> TRockSoilSheetUndoSet::MakeRecorder() {
  return std::make_unique<TRockSoilSheetUndoManager>(FHistory, nullptr);
}

void TRockSoilSheetUndoSet::RecordSheet(TAdvStringGrid* grid, TRockSoilRowMemos* memos, std::int32_t targetVersion,
                                        std::int32_t logType, TRockSoilFilledRows* filledRows,
                                        TRockSoilCarriedLines* carriedLines) {
  if (!FRecorder) FRecorder = MakeRecorder();
  FHistory->Clear();
  RockSoilRecorder()->StartRecording(grid, memos, targetVersion, logType, filledRows, carriedLines);
}
