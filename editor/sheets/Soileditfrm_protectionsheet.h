#pragma once
// The protection pipe sheet ("保孔管・機器設置" / "保孔管"): one row per stretch of hole with
// its lower depth, the kind of pipe left in it (a coded choice only) and a remark.

#include "Holeprotectiondata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's protection pipes.
class TProtectionData : public soil_edit_sheet::TSheetStore<TProtectionTube> {};

// The pipe kinds with their codes, in list order.
std::vector<soil_edit_sheet::TCodedChoice> ProtectionTubeKindChoices();

// The sheet's run-long objects: store, kind list and frame.
struct TProtectionSheetHolder {
  TProtectionSheetHolder();
  TProtectionData Store;
  std::shared_ptr<QStringList> ProtectionTubeKindList;
  soil_edit_sheet::TSheetFrame Frame;
};
TProtectionSheetHolder& ProtectionSheetHolder();
