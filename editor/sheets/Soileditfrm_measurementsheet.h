#pragma once
// The measuring equipment sheet ("保孔管・機器設置" / "計測機器設置"): one row per instrument
// installed in the hole with its upper and lower depth, its kind (offered from a list, any text
// kept) and a remark.

#include "Equipmentremarkdata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's measuring equipment.
class TMeasurementData : public soil_edit_sheet::TSheetStore<TMeasuringEquipment> {};

// The instrument kinds offered, in list order.
QStringList MeasurementKindChoices();

// The sheet's run-long objects: store, kind list and frame.
struct TMeasurementSheetHolder {
  TMeasurementSheetHolder();
  TMeasurementData Store;
  std::shared_ptr<QStringList> Kinds;
  soil_edit_sheet::TSheetFrame Frame;
};
TMeasurementSheetHolder& MeasurementSheetHolder();
