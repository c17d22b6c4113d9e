#pragma once
// The remarks sheet ("備考・フリー", panel "備考"): remarks over a depth range, each with a
// title and its content.

#include "Equipmentremarkdata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's remarks.
class TRemarkData : public soil_edit_sheet::TSheetStore<TRemark> {};

struct TRemarkSheetHolder {
  TRemarkSheetHolder();
  TRemarkData Store;
  soil_edit_sheet::TSheetFrame Frame;
};
TRemarkSheetHolder& RemarkSheetHolder();
