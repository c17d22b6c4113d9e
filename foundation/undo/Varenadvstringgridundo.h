#pragma once
// Undo and redo of the sheet grids: the saved state is a grid's whole cell table (text, comment,
// comment colour and merging of every cell).

#include "Zrundoredo.h"
#include "ZrAdvStringGrid.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct TVarenAdvStringGridUndoCell {
  QString Text;
  QString Comment;            // empty when the cell has none
  std::uint32_t CommentColor = 0;  // 0x00BBGGRR
  int MergeKind = 0;          // 0 not merged, 1 base cell of a block, 2 covered by a block
  int SpanCols = 0;           // merge kind 1: columns of the block
  int SpanRows = 0;           // merge kind 1: rows of the block
  bool operator==(const TVarenAdvStringGridUndoCell&) const = default;
};

class TVarenAdvStringGridUndoObject : public TZrBasicUndoRedoObject {
 public:
  TVarenAdvStringGridUndoObject() = default;
  TVarenAdvStringGridUndoObject(const TVarenAdvStringGridUndoObject&) = default;
  TVarenAdvStringGridUndoObject& operator=(const TVarenAdvStringGridUndoObject&) = default;
  ~TVarenAdvStringGridUndoObject() override = default;

  void ReadGrid(const TAdvStringGrid* grid);
  void WriteGrid(TAdvStringGrid* grid) const;
  // Sets one cell's text, growing the table when the cell lies outside it.
  void ChangeCellText(int col, int row, const QString& text);

  int RowCount() const { return static_cast<int>(Cells.size()); }
  int ColCount() const { return Cells.empty() ? 0 : static_cast<int>(Cells.front().size()); }

  // Row 0 and column 0 first, fixed rows and columns included; rectangular.
  std::vector<std::vector<TVarenAdvStringGridUndoCell>> Cells;
};

class TVarenAdvStringGridUndoManager : public TZrBasicUndoRedoObjectManager {
 public:
  explicit TVarenAdvStringGridUndoManager(TZrUndoRedoHistory* history, QObject* firstControl = nullptr)
      : TZrBasicUndoRedoObjectManager(history, firstControl) {}
  ~TVarenAdvStringGridUndoManager() override = default;

  TZrUndoStatePtr MakeStep(const TZrUndoStatePtr& source) override;
  bool StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) override;
  void ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) override;

  // Starts the recorder afresh from the grid's current contents (the history is not touched).
  virtual void AddControl(TAdvStringGrid* grid);
  // Records the accepted edit of one cell.
  virtual bool RecordCellChange(TAdvStringGrid* grid, int col, int row, const QString& text);
  // Records the accepted edit of one cell together with the cells the edit filled in itself
  // (their texts and marks as the grid shows them now): one step gives back and restores all.
  virtual bool RecordFilledCellChange(TAdvStringGrid* grid, int col, int row, const QString& text,
                              const std::vector<QPoint>& filled);
  virtual bool RowsInserted(TAdvStringGrid* grid, const TGridRect& rows);
  virtual bool RowsDeleted(TAdvStringGrid* grid, const TGridRect& rows);
};

// What a form keeps per grid: the grid's recorder and the history it records into. The grid
// carries the set's address in its Tag.
class TVarenAdvStringGridUndoSet {
 public:
  // With no history the set makes its own (10 steps); a given history stays the caller's.
  explicit TVarenAdvStringGridUndoSet(TZrUndoRedoHistory* history = nullptr);
  TVarenAdvStringGridUndoSet(const TVarenAdvStringGridUndoSet&) = delete;
  TVarenAdvStringGridUndoSet& operator=(const TVarenAdvStringGridUndoSet&) = delete;
  virtual ~TVarenAdvStringGridUndoSet();

  // Starts the grid's undo afresh: clears the history and records the grid's current contents.
  virtual void Record(TAdvStringGrid* grid);

  static TVarenAdvStringGridUndoSet* FromTag(std::intptr_t tag);
  static std::intptr_t ToTag(TVarenAdvStringGridUndoSet* set);

  TVarenAdvStringGridUndoManager* Recorder() const { return FRecorder.get(); }
  TZrUndoRedoHistory* History() const { return FHistory; }
  bool IsShared() const { return FShared; }

 protected:
  // Subclasses make their own recorder kind.
  virtual std::unique_ptr<TVarenAdvStringGridUndoManager> MakeRecorder();

  std::unique_ptr<TVarenAdvStringGridUndoManager> FRecorder;
  TZrUndoRedoHistory* FHistory = nullptr;
  bool FShared = false;

 private:
  std::unique_ptr<TZrUndoRedoHistory> FOwnHistory;
};
