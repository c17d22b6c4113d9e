#pragma once
// The layer sheet's own undo and redo. A saved state of the layer grid carries, beside the cell
// texts, a copy of the sheet's row memos: for every grid row that begins a layer (its "地質名"
// cell is not empty) the row, its depth and name texts and the layer item analysed from the
// name, with the rock-class lists no cell shows. Undo and redo put both back together.
//
// The grid columns 1 and 2 always hold "下端深度" and "地質名"; the manager addresses them by
// these numbers.

#include "Boringlogtable.h"
#include "Rocksoil.h"
#include "Varenadvstringgridundo.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The memo of one grid row that begins a layer.
class TRockSoilRowMemo {
 public:
  std::int32_t Row = -1;
  QString DepthText;
  QString NameText;
  TRockSoil RockSoil;
};

using TRockSoilRowMemos = std::vector<TRockSoilRowMemo>;

// The layer item of a name: the name set with its analysis and, for target versions of 210 or
// lower, the older division brought up from it for the log type. The analysis raises none of
// our errors; a conversion error inside it ends it with the name text alone.
TRockSoil AnalyseRockSoilRowName(const QString& name, std::int32_t targetVersion, std::int32_t logType);

// Sorts memos by row (not stable).
void SortRowMemos(TRockSoilRowMemos& memos);

// For every grid row (the fixed ones included) the row of the last fill that it shows, or -1
// for a row added since: the store pairs the grid with the fill through it.
using TRockSoilFilledRows = std::vector<int>;

// The map cut or padded with -1 (rows added at the end) to the grid's row count.
void FitFilledRows(TRockSoilFilledRows& rows, int rowCount);

// A density and consistency record without codes or 状態 texts (an empty 相対密度稠度 record).
inline bool DensityRecordEmpty(const TDensityConsistency& record) {
  return record.DensityCode.IsNoValue() && record.DensityState.isEmpty() && record.ConsistencyCode.IsNoValue() &&
         record.ConsistencyState.isEmpty();
}

// What a grid line brought along from the clipboard: its 相対密度稠度 record as the file holds
// it (codes and 状態 texts; an empty record too; the depth is the line's), with the grid column
// and cell text of each part it carries (-1: the part is not carried). A part counts while its
// cell still shows that text.
struct TRockSoilLineValues {
  TDensityConsistency Record;
  int DensityCol = -1;
  QString DensityCell;
  int ConsistencyCol = -1;
  QString ConsistencyCell;

  bool Empty() const { return DensityRecordEmpty(Record); }
};

// For every grid row (the fixed ones included) the values its line brought from the clipboard,
// none for the other rows; kept in step with the rows as the row map is.
using TRockSoilCarriedLines = std::vector<std::optional<TRockSoilLineValues>>;

// Whether the row still shows what its carried line stands for: the row holds text, and each
// carried part's cell its text.
bool CarriedLineShown(const TAdvStringGrid* grid, int row, const TRockSoilLineValues& line);

// What a paste under way brings to the rows it writes, from the sheet's own clipboard format.
struct TRockSoilPastedRow {
  int Row = -1;
  QString NameText;                // the name the row was copied with
  std::optional<TRockSoil> Layer;  // the layer its memo held, where the row began one
  std::optional<TRockSoilLineValues> Line;
};
struct TRockSoilPastedRows {
  TGridRect Target{0, -1, 0, -2};  // the selection the paste writes at
  std::vector<TRockSoilPastedRow> Rows;
  // The row's, or null.
  const TRockSoilPastedRow* Of(int row) const;
};

// One saved state of the layer grid: the cells and the row memos of that moment.
class TRockSoilSheetUndoObject : public TVarenAdvStringGridUndoObject {
 public:
  TRockSoilSheetUndoObject() = default;
  TRockSoilSheetUndoObject(const TRockSoilSheetUndoObject&) = default;
  TRockSoilSheetUndoObject& operator=(const TRockSoilSheetUndoObject&) = default;
  ~TRockSoilSheetUndoObject() override = default;

  TRockSoilRowMemos RowMemos;
  TRockSoilFilledRows FilledRows;
  TRockSoilCarriedLines CarriedLines;
};

// The recorder of the layer grid. Until StartRecording has given it the sheet's row memo list,
// every recording call records nothing and answers false.
class TRockSoilSheetUndoManager : public TVarenAdvStringGridUndoManager {
 public:
  explicit TRockSoilSheetUndoManager(TZrUndoRedoHistory* history, QObject* firstControl = nullptr)
      : TVarenAdvStringGridUndoManager(history, firstControl) {}
  ~TRockSoilSheetUndoManager() override = default;

  // A copy of a layer state (cells and memos); EZrUndoStateKind for any other state.
  TZrUndoStatePtr MakeStep(const TZrUndoStatePtr& source) override;
  // After a whole-grid change (delete, cut, paste, a row added at the end): the cells, and the
  // memos by the selection; a carried line of the selection that its row no longer shows goes.
  bool StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) override;
  // Cells into the grid, then the sheet's memo list from the state.
  void ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) override;
  // One accepted cell, with the cells the edit rewrote in itself (their texts as the grid shows
  // them now) in the same step; false (no step) for the text the cell already had.
  bool RecordFilledCellChange(TAdvStringGrid* grid, int col, int row, const QString& text,
                              const std::vector<QPoint>& filled) override;
  // After rows Top..Bottom were inserted or removed; an inserted row that holds a name (copied
  // rows inserted) gets a memo: the layer the rows brought (PastedRows), else one from its name.
  bool RowsInserted(TAdvStringGrid* grid, const TGridRect& rows) override;
  bool RowsDeleted(TAdvStringGrid* grid, const TGridRect& rows) override;
  // Starts afresh from the grid's cells and the list's memos.
  // `filledRows` (may be null) is the sheet's map of grid rows to filled rows, kept in step with
  // the rows added, removed and restored.
  // `carriedLines` (may be null) is the sheet's list of carried lines, kept likewise.
  virtual void StartRecording(TAdvStringGrid* grid, TRockSoilRowMemos* memos, std::int32_t targetVersion,
                              std::int32_t logType, TRockSoilFilledRows* filledRows = nullptr,
                              TRockSoilCarriedLines* carriedLines = nullptr);
  // Before a paste records its step: the sheet's memos from the pasted rows (the state at the
  // cursor, the grid before the paste, keeps its own), a row pasted with the name its layer was
  // copied with taking that layer (PastedRows); the pasted rows' carried lines from PastedRows.
  virtual bool UpdateRowsAfterPaste(TAdvStringGrid* grid, const TGridRect& pasted);
  // After the rock-form entry changed memos of the list: a step carrying the list.
  bool RecordRowMemoChange(TAdvStringGrid* grid);
  // The cells, as the grid shows them now, into the grid's latest state: the last recorded step
  // gives them as well (no step of their own). False without a layer state of the grid.
  bool KeepCellsInLatestState(TAdvStringGrid* grid, const std::vector<QPoint>& cells);

  std::int32_t TargetVersion = 0;
  std::int32_t LogType = 0;
  TRockSoilRowMemos* RowMemoList = nullptr;  // the sheet's; not owned
  TRockSoilFilledRows* FilledRowList = nullptr;  // the sheet's; not owned
  TRockSoilCarriedLines* CarriedLineList = nullptr;  // the sheet's; not owned
  // What the paste under way brings from the sheet's clipboard format: set by the sheet before
  // the paste writes, taken (and cleared) by UpdateRowsAfterPaste, or by RowsInserted for the
  // rows a paste was inserted into.
  TRockSoilPastedRows PastedRows;

 private:
  TRockSoil Analyse(const QString& name) const { return AnalyseRockSoilRowName(name, TargetVersion, LogType); }
  // The memos of `memos` outside Top..Bottom, then those of the grid's named rows inside it: a
  // row pasted with the name its layer was copied with takes that layer (PastedRows), a row
  // whose memo in the sheet's list has its name keeps that layer, the others analysed anew.
  void RebuildBlock(const TAdvStringGrid* grid, int top, int bottom, TRockSoilRowMemos& memos,
                    const TRockSoilPastedRows& brought = TRockSoilPastedRows()) const;
  // The memo of a named row of the grid: `layer` where given, else its name's analysis.
  TRockSoilRowMemo RowMemo(const TAdvStringGrid* grid, int row, const TRockSoil* layer) const;
  // The layer a paste brought for the row, where the row shows the name it was copied with;
  // null otherwise.
  const TRockSoil* PastedLayer(const TAdvStringGrid* grid, int row, const TRockSoilPastedRows& brought) const;
  // Adds the state and its step; the result of adding the state.
  bool AddStep(const TZrUndoStatePtr& state, TZrUndoRedoStep& step);
  // The sheet's map fitted to the grid, copied into the state.
  void KeepFilledRows(const TAdvStringGrid* grid, TRockSoilSheetUndoObject& state) const;
};

// The layer grid's undo entry point, with a history of its own (10 steps).
class TRockSoilSheetUndoSet : public TVarenAdvStringGridUndoSet {
 public:
  TRockSoilSheetUndoSet() : TVarenAdvStringGridUndoSet(nullptr) {}
  ~TRockSoilSheetUndoSet() override = default;

  // (Re)starts the layer undo: the manager made on first use, the history cleared, recording
  // started from the grid and the memo list.
  virtual void RecordSheet(TAdvStringGrid* grid, TRockSoilRowMemos* memos, std::int32_t targetVersion,
                           std::int32_t logType, TRockSoilFilledRows* filledRows = nullptr,
                           TRockSoilCarriedLines* carriedLines = nullptr);
  // The manager; null before the first RecordSheet (or Record).
  TRockSoilSheetUndoManager* RockSoilRecorder() const {
    return static_cast<TRockSoilSheetUndoManager*>(FRecorder.get());
  }

 protected:
  std::unique_ptr<TVarenAdvStringGridUndoManager> MakeRecorder() override;
};
