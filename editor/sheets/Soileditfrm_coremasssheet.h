#pragma once
// The core mass sheet ("コア質量"): one row per measured range with its lower depth and the
// core mass of the range in kilograms.

#include "Coreevaluationdata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's core masses.
class TCoreMassData : public soil_edit_sheet::TSheetStore<TCoreMass> {};

struct TCoreMassSheetHolder {
  TCoreMassSheetHolder();
  TCoreMassData Store;
  soil_edit_sheet::TSheetFrame Frame;
};
TCoreMassSheetHolder& CoreMassSheetHolder();
