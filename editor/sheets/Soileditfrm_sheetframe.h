#pragma once
// The frame every record sheet of the editor stands on. A sheet is one grid over one list of the
// document; the frame holds what all of them share: the store with its two flags (Modified, and
// GridChanged for "the grid holds edits the store has not taken yet"), the grid's own undo
// history, the set-up, load, commit and collect steps, and the cell events (stripes, editors,
// hints, status text and input mode, checks with undo recording). A sheet gives only its
// column table, a row writer, a row reader and the checks named in its columns.

#include "Basictabstoredata.h"
#include "Varenadvstringgridhelper.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"

#include <QBrush>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TDepth;
class TVarenAdvStringGridCommon;

namespace soil_edit_sheet {

// The input-method modes a column asks for when it is selected.
enum TImeMode : int { imUnchanged = -1, imDisable = 0, imClose = 1, imOpen = 2 };

// The check a typed cell goes through before it is recorded.
enum class TCellCheck {
  None,    // accepted as typed
  Depth,   // ValidateDepthText, negatives refused
  Date,    // ValidateDateText
  Choice,  // CompleteFromList with the column's choices
};

// One data column of a sheet (grid column = position in the table + 1; column 0 is fixed).
struct TSheetColumn {
  QString Header;
  int Width = 64;
  TEditorType Editor = edNormal;
  bool Float = false;  // a "0.00" number cell
  std::uint32_t EvenColor = 0xFFFFFF;  // 0x00BBGGRR, even and odd data rows
  std::uint32_t OddColor = 0xFFFFFF;
  QString Hint;
  int Ime = imUnchanged;
  TCellCheck Check = TCellCheck::None;
  std::shared_ptr<QStringList> Choices;  // the drop-down of a choice column
};

// What the frame needs of the main form.
struct TSheetHost {
  TModifyMessenger* Messenger = nullptr;
  TVarenAdvStringGridCommon* GridCommon = nullptr;  // the previous text of the current cell
  std::function<void(const QString&)> SetStatusText;
  std::function<void(int mode)> SetFocusImeMode;
};

// A sheet's store: its copy of one document list, held by value.
template <class Item>
class TSheetStore : public TBasicTabStoreData {
 public:
  void Clear() override {
    Items.clear();
    LoadedRows.clear();
    LoadedItems.clear();
    LoadedEmptyItems.clear();
  }
  std::vector<Item> Items;
  // The loaded items whose rows showed nothing (a record whose values are all empty), in load
  // order: a commit gives them back for the rows that still show nothing.
  std::vector<Item> LoadedEmptyItems;
  // Set by a sheet whose cells pair a code with its own text: the rows the last load wrote are
  // kept, each with its item, and a row that still shows what the load wrote gives that item
  // back whole, with the codes and texts its cells cannot show.
  bool KeepLoadedRows = false;
  std::vector<QStringList> LoadedRows;
  std::vector<Item> LoadedItems;
};

// The texts of a row's data cells, in column order.
QStringList RowCellTexts(const TAdvStringGrid* grid, int row);

// After a load that wrote `list` from the first data row on: the items whose rows show nothing.
template <class Item>
void NoteLoadedEmptyRows(const TAdvStringGrid* grid, TSheetStore<Item>& store, const std::vector<Item>& list) {
  store.LoadedEmptyItems.clear();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!RowHasText(grid, grid->FixedRows() + static_cast<int>(i))) store.LoadedEmptyItems.push_back(list[i]);
}

// Gives the loaded items whose rows showed nothing back, one for each row that still shows
// nothing, in order, as long as any is left; the grid's last row (the spare row for new input)
// gives none. A record nobody touched thus survives a commit of its edited sheet, and a row
// emptied by the user adds no record.
template <class Item>
class TLoadedEmptyRows {
 public:
  TLoadedEmptyRows(const TAdvStringGrid* grid, const TSheetStore<Item>& store)
      : FItems(store.LoadedEmptyItems), FSpare(grid->RowCount() - 1) {}
  // The next loaded empty item for the empty row, or none.
  const Item* Take(int row) {
    if (row >= FSpare || FNext >= FItems.size()) return nullptr;
    return &FItems[FNext++];
  }

 private:
  const std::vector<Item>& FItems;
  int FSpare;
  std::size_t FNext = 0;
};

// Finds the first loaded row not taken yet that shows these texts; its index, or -1.
int TakeLoadedRow(const std::vector<QStringList>& loadedRows, std::vector<bool>& taken, const QStringList& texts);

// Finds the loaded row not taken yet that an edited row comes from: the one sharing the most
// non-empty cell texts with it in the same columns (the nearer to `near` of two), at least one;
// its index, or -1.
int TakeEditedLoadedRow(const std::vector<QStringList>& loadedRows, std::vector<bool>& taken, const QStringList& texts,
                        int near);

// One sheet's frame: its columns and its grid's own undo set. One per sheet for the whole run.
class TSheetFrame {
 public:
  explicit TSheetFrame(std::vector<TSheetColumn> columns);
  TSheetFrame(const TSheetFrame&) = delete;
  TSheetFrame& operator=(const TSheetFrame&) = delete;

  const std::vector<TSheetColumn>& Columns() const { return FColumns; }
  // A sheet whose layout follows the format version swaps its table before the set-up.
  void SetColumns(std::vector<TSheetColumn> columns) { FColumns = std::move(columns); }
  // The column of a grid column; none for the fixed column and beyond the table.
  const TSheetColumn* Column(int col) const;
  TVarenAdvStringGridUndoSet& UndoSet() { return FUndoSet; }
  // A column checked as a depth with negatives refused (its pasted cells are checked alike).
  bool IsDepthColumn(int col) const;

  // Set-up: the host's messenger listens, the store is empty with both flags down (nothing is
  // told), the undo set sits in the grid's Tag, one empty data row; the grid gets its shape,
  // headers and cell events, and its pasted depths the depth rule.
  void Init(TAdvStringGrid* grid, TBasicTabStoreData& store, const TSheetHost& host);

  // Load (after Init): the store copies the list whole; one row per item through writeRow,
  // then the spare empty row. The flags stay down.
  template <class Item, class Writer>
  void Load(TAdvStringGrid* grid, TSheetStore<Item>& store, const std::vector<Item>& list, Writer writeRow) {
    store.Items = list;
    grid->SetRowCount(grid->FixedRows() + static_cast<int>(list.size()) + 1);
    int row = grid->FixedRows();
    for (const Item& item : list) writeRow(grid, row++, item);
    ClearLastRow(grid);
    NoteLoadedEmptyRows(grid, store, list);
    store.LoadedItems.clear();
    store.LoadedRows.clear();
    if (!store.KeepLoadedRows) return;
    store.LoadedItems = list;
    for (row = grid->FixedRows(); row < grid->FixedRows() + static_cast<int>(list.size()); ++row)
      store.LoadedRows.push_back(RowCellTexts(grid, row));
  }

  // Commit: only while the grid holds edits; every row with text becomes one item, in grid
  // order: a row showing what the load wrote gives its loaded item, any other goes through
  // readRow; a row showing nothing gives back a loaded record that showed nothing, while any is
  // left. GridChanged goes down, Modified stays.
  template <class Item, class Reader>
  void Commit(const TAdvStringGrid* grid, TSheetStore<Item>& store, Reader readRow) {
    Commit(grid, store, readRow, [](const Item&, Item read, const QStringList&, const QStringList&) { return read; });
  }
  // The same for a sheet whose cells are the unit: a row that is not a loaded row whole but
  // comes from one (it shares cells with it) is read, then `keepCells(loaded item, read item,
  // loaded texts, texts)` gives back the loaded values of the cells still showing the loaded
  // texts.
  template <class Item, class Reader, class Keeper>
  void Commit(const TAdvStringGrid* grid, TSheetStore<Item>& store, Reader readRow, Keeper keepCells) {
    if (!store.GridChanged) return;
    // The rows that give an item: those with text, and those showing nothing that take a
    // loaded empty record (its item beside them).
    std::vector<int> rows;
    std::vector<const Item*> empty;
    TLoadedEmptyRows<Item> loadedEmpty(grid, store);
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
      const Item* kept = RowHasText(grid, row) ? nullptr : loadedEmpty.Take(row);
      if (!kept && !RowHasText(grid, row)) continue;
      rows.push_back(row);
      empty.push_back(kept);
    }
    const std::size_t loadedCount = std::min(store.LoadedRows.size(), store.LoadedItems.size());
    std::vector<bool> taken(loadedCount, false);
    std::vector<int> whole(rows.size(), -1);
    std::vector<QStringList> texts(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (loadedCount == 0) break;
      if (empty[i]) continue;
      texts[i] = RowCellTexts(grid, rows[i]);
      whole[i] = TakeLoadedRow(store.LoadedRows, taken, texts[i]);
    }
    std::vector<Item> items;
    items.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (empty[i]) {
        items.push_back(*empty[i]);
        continue;
      }
      if (whole[i] >= 0) {
        items.push_back(store.LoadedItems[static_cast<std::size_t>(whole[i])]);
        continue;
      }
      Item read = readRow(grid, rows[i]);
      const int from =
          loadedCount == 0 ? -1 : TakeEditedLoadedRow(store.LoadedRows, taken, texts[i], rows[i] - grid->FixedRows());
      if (from >= 0)
        read = keepCells(store.LoadedItems[static_cast<std::size_t>(from)], std::move(read),
                         store.LoadedRows[static_cast<std::size_t>(from)], texts[i]);
      items.push_back(std::move(read));
    }
    store.Items = std::move(items);
    store.GridChanged = false;
  }

  // Collect: commit, then the list becomes the store's copy; `changed` is raised (never
  // lowered) when the store is modified.
  template <class Item, class Reader>
  void Collect(const TAdvStringGrid* grid, TSheetStore<Item>& store, std::vector<Item>& list, bool& changed,
               Reader readRow) {
    Commit(grid, store, readRow);
    list = store.Items;
    if (store.Modified) changed = true;
  }
  template <class Item, class Reader, class Keeper>
  void Collect(const TAdvStringGrid* grid, TSheetStore<Item>& store, std::vector<Item>& list, bool& changed,
               Reader readRow, Keeper keepCells) {
    Commit(grid, store, readRow, keepCells);
    list = store.Items;
    if (store.Modified) changed = true;
  }

  // --- the cell events, bound by Init ---
  void GetCellColor(QObject* sender, int row, int col, QBrush& brush) const;
  void GetEditorType(int col, TEditorType& type) const;
  void GetFloatFormat(int col, bool& isFloat, QString& format) const;
  void GetEditorProp(TAdvStringGrid* grid, int col) const;
  QString Hint(int col) const;
  // Remembers the cell; on a real change shows the column's hint and sets its input mode.
  void SelectCell(QObject* sender, int col, int row);
  // The column's check; an accepted value is recorded as an undo step and marks the store.
  void CellValidate(TAdvStringGrid* grid, TBasicTabStoreData& store, int col, int row, QString& value,
                    bool& valid);

 private:
  std::vector<TSheetColumn> FColumns;
  TVarenAdvStringGridUndoSet FUndoSet;
  TSheetHost FHost;
};

// --- cell texts the sheets share ---

// A stored date as the grid shows it ("yyyy/mm/dd"); empty when it reads as no date.
QString DateToCellText(const QString& stored);
// A date cell as the document stores it ("yyyy-mm-dd"); empty when it reads as no date.
QString CellTextToStoredDate(const QString& cell);
// A depth's cell text (empty when unset).
QString DepthToCellText(const TDepth& depth);
// A depth cell read back; unreadable or empty text gives the unset depth.
TDepth CellTextToDepth(const QString& cell);

// One item of a choice list and the code the document stores for it.
struct TCodedChoice {
  int Code;
  QString Text;
};
// The texts of a coded list in order.
QStringList ChoiceTexts(const std::vector<TCodedChoice>& choices);
// The text of the first item with the code; empty when none has it.
QString ChoiceTextOfCode(const std::vector<TCodedChoice>& choices, int code);

// Empties the list and fills it from the named list file of the data folder; a file missing
// there and in the default data folder is first copied from the installation's own. A file
// found nowhere leaves the list empty.
void LoadInstalledChoiceList(const QString& name, QStringList& list);

}  // namespace soil_edit_sheet
