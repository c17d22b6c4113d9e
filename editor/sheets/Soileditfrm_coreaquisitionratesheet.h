#pragma once
// The core recovery sheet, beside the maximum core length grid while the editor setting moves
// core recovery out of the drilling data sheet: per run the drilled length, the core length and
// the recovery, merged by depth into the document's run list at collection.

#include "Drillingconditiondata.h"
#include "Soileditfrm_sheetframe.h"

#include <vector>

// The sheet's store: the document's run list, with the rows the grid shows.
class TCoreAquisitionRate : public soil_edit_sheet::TSheetStore<TDrillingCoreInfo> {};

struct TCoreAquisitionRateSheetHolder {
  TCoreAquisitionRate Store;
  TVarenAdvStringGridUndoSet UndoSet;
};
TCoreAquisitionRateSheetHolder& CoreAquisitionRateSheetHolder();

// The merge of the collection: each document item takes the values of the first store item of
// equal set depth (which is then used up), store items left over are appended, and the result
// is sorted by depth, keeping the order of equal depths. An empty store leaves the list as it is.
std::vector<TDrillingCoreInfo> MergeCoreAquisitionRates(const std::vector<TDrillingCoreInfo>& document,
                                                        std::vector<TDrillingCoreInfo> store);
