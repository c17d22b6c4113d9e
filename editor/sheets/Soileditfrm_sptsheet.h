#pragma once
// The SPT sheet ("標準貫入試験"): each standard penetration test is a pair of rows, the blow
// counts of its three 10 cm intervals above their penetrations, with the start depth, remark
// and N value merged over the pair and the totals beside them. Totals and N value follow the
// intervals unless typed ("auto" marks the computed cells); penetrations show in mm or cm and
// are always kept in whole millimetres. The blow-by-blow details are edited in their own
// dialog and passed through unchanged.

#include "Sptdata.h"
#include "Soileditfrm_sheetframe.h"

#include <vector>

class TAdvStringGrid;

namespace soil_edit_form_spt_sheet {

// The sheet's store: the tests as last committed and the detail records.
class TSPTData : public TBasicTabStoreData {
 public:
  void Clear() override {
    Items.clear();
    Details.clear();
    LoadedRows.clear();
    LoadedItems.clear();
  }
  std::vector<TSPT> Items;
  std::vector<TSPTDetail> Details;
  // The texts of each test's pair of rows as the load wrote them, with the test: a pair that
  // still shows them gives the test back whole (a self-sinking test with N = 0, totals typed or
  // left automatic, a test with only a start depth), in its place.
  std::vector<QStringList> LoadedRows;
  std::vector<TSPT> LoadedItems;
};

// The run-long objects: the store and the grid's own undo set (a history of its own).
struct TSPTSheetHolder {
  TSPTData Store;
  TVarenAdvStringGridUndoSet SPTUndoSet;
};
TSPTSheetHolder& SPTSheetHolder();

// "打撃回数・貫入量で折り返しする": the walk of a test ends on its last penetration (true at start).
extern bool WrapInput;

// A penetration in millimetres as a cell shows it: the integer, or tenths of a centimetre with
// one decimal (125 gives "12.5"); empty when unset.
QString PenetrationText(const TTaggedInt& value, bool unitIsMM);
// A penetration cell read back in millimetres; unset for an empty cell and for a text that is
// no number. The tag follows the cell's mark.
TTaggedInt GetPenetrationCell(TAdvStringGrid* grid, int col, int row, bool unitIsMM);

}  // namespace soil_edit_form_spt_sheet
