#pragma once
// The fault and fracture zone sheet ("断層・破砕帯"): one row per fault or fracture zone with
// its upper and lower depth, its class from a list that follows the format version, and a
// remark.

#include "Coreevaluationdata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's fault and fracture zones.
class TFaultData : public soil_edit_sheet::TSheetStore<TFaultFractureClass> {};

// The class list of a format version (version times 100), in list order; "9 その他(不明)"
// is always last.
std::vector<soil_edit_sheet::TCodedChoice> FaultClassChoices(int version);

// The sheet's run-long objects: store, frame and the class list of the last set-up.
struct TFaultSheetHolder {
  TFaultSheetHolder();
  TFaultData Store;
  std::shared_ptr<QStringList> Classes;
  std::vector<soil_edit_sheet::TCodedChoice> ClassCodes;
  int Version = 400;
  soil_edit_sheet::TSheetFrame Frame;
};
TFaultSheetHolder& FaultSheetHolder();
