#pragma once
// The drilling and water-supply sheet ("削孔・送水情報"): one row per lower depth of a run,
// whose cells feed five lists of the document (runs, core tube and bit, bit pressure, rotation
// speed, drilling water). Run length, core recovery and drilling speed are computed unless
// typed; the two pressure columns are written in the unit of their combo box.

#include "Basictabstoredata.h"
#include "Depthdataobject.h"
#include "Drillingconditiondata.h"
#include "Varenadvstringgridundo.h"

#include <QStringList>

#include <array>
#include <set>
#include <utility>
#include <vector>

class TAdvStringGrid;

namespace soil_edit_form_drilling_data_sheet {

// The store: the five document lists, by value.
class TDrillingDataData : public TBasicTabStoreData {
 public:
  void Clear() override;
  std::vector<TDrillingCoreInfo> DrillingCoreInfos;
  std::vector<TTubeBit> TubeBits;
  std::vector<TPressingCondition> PressingConditions;
  std::vector<TDepthIntObject> RotationSpeeds;
  std::vector<TWaterSupply> WaterSupplies;
};

// The sheet's data columns, in the order of the wide layout.
enum TDrillingColumn : int {
  dcDepth, dcAdvanceLength, dcCoreLength, dcCoreRecovery, dcStartTime, dcEndTime, dcDrillingSpeed, dcCoreTube,
  dcBit, dcFeedPressure, dcRotationSpeed, dcWaterPressure, dcWaterKind, dcSupplyVolume, dcDrainVolume,
  kDrillingColumnCount
};

// The grid position of each data column in the layout in force (-1 when the layout leaves it
// out): the wide layout with core length and recovery, or the narrow one without them.
struct TDrillingColumnTable {
  std::array<int, kDrillingColumnCount> Position{};
  bool Narrow = false;
  int ColumnCount = 0;
  // The data column at a grid position; -1 for the fixed column and beyond the last.
  int ColumnAt(int col) const;
};
// The table of a layout, built from the setting that moves core length and recovery out.
TDrillingColumnTable DrillingColumnTable(bool independentCoreRecovery);

// The combo box item index of a pressure unit (0 MPa, 1 kPa, 2 kgf/cm2) as the unit code of
// PressureUnitFactor.
int PressureUnitCode(int itemIndex);
// A pressure in MPa as the cell text in the unit of the item index ("0.00" in MPa, whole
// numbers rounded half away from zero otherwise).
QString PressureCellText(double mpa, int itemIndex);

// The drilling-water kinds offered for a target exchange-format version, with their codes.
std::vector<std::pair<int, QString>> DrillingWaterKindChoices(int version);

}  // namespace soil_edit_form_drilling_data_sheet

// The sheet's run-long objects: the store, the grid's own undo set, the choice lists, the
// column table in force and the cells typed since the last load.
struct TDrillingDataSheetHolder {
  soil_edit_form_drilling_data_sheet::TDrillingDataData Store;
  TVarenAdvStringGridUndoSet UndoSet;
  QStringList CoreTubeNames;
  QStringList BitNames;
  QStringList DrillingWaterKinds;
  std::vector<std::pair<int, QString>> WaterKindChoices;
  soil_edit_form_drilling_data_sheet::TDrillingColumnTable Columns =
      soil_edit_form_drilling_data_sheet::DrillingColumnTable(false);
  // (column, row) of every cell accepted since the load: a "-" the load wrote for an unset
  // value stays unset at the commit only while its cell is not among them.
  std::set<std::pair<int, int>> TypedCells;
};
TDrillingDataSheetHolder& DrillingDataSheetHolder();
