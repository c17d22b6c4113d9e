#pragma once
// The maximum core length and RQD sheet ("最大コア長・RQD"): per core run the lengths of the
// pieces retrieved, from which the maximum core length and the RQD (share of the run in pieces
// of 10 cm and more) are computed unless typed.

#include "Coreevaluationdata.h"
#include "Soileditfrm_sheetframe.h"

#include <set>
#include <utility>

// The sheet's store: the document's core length list.
class TMaxCoreRQDData : public soil_edit_sheet::TSheetStore<TCoreLengthInfo> {};

// The sheet's run-long objects: the store, the grid's undo set and its column count (kept by a
// new or cleared sheet; 17 at program start).
struct TMaxCoreRQDSheetHolder {
  TMaxCoreRQDData Store;
  TVarenAdvStringGridUndoSet UndoSet;
  int ColumnCount = 17;
  // (column, row) of every cell accepted since the load (see the drilling data sheet).
  std::set<std::pair<int, int>> TypedCells;
};
TMaxCoreRQDSheetHolder& MaxCoreRQDSheetHolder();

// The first core length column; the columns from it on hold one piece each.
inline constexpr int kFirstCoreLengthCol = 4;
