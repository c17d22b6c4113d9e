#pragma once
// The daily water level sheet ("日々の情報", panel "孔内水位"): one row per groundwater reading
// with its date, the drilling situation, the level, the kind of level with the state of the
// groundwater, and a remark.

#include "Dailyrecorddata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's water level readings.
class TDateWaterInfoData : public soil_edit_sheet::TSheetStore<TDateWaterInfo> {};

// The code tables of the three choice columns, in list order (the kind codes are tens).
const std::vector<soil_edit_sheet::TCodedChoice>& DrillingSituationChoices();
const std::vector<soil_edit_sheet::TCodedChoice>& WaterKindChoices();
const std::vector<soil_edit_sheet::TCodedChoice>& WaterStateChoices();

// The sheet's run-long objects: store, frame and the three drop-down lists.
struct TDateWaterInfoSheetHolder {
  TDateWaterInfoSheetHolder();
  TDateWaterInfoData Store;
  std::shared_ptr<QStringList> Situations;
  std::shared_ptr<QStringList> Kinds;
  std::shared_ptr<QStringList> States;
  soil_edit_sheet::TSheetFrame Frame;
};
TDateWaterInfoSheetHolder& DateWaterInfoSheetHolder();
