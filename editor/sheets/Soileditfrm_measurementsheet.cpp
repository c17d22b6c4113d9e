// The measuring equipment sheet: its columns, the kind list, row writer and row reader; the
// steps the main form calls.

#include "Soileditfrm_measurementsheet.h"

#include "Soileditfrm.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

QStringList MeasurementKindChoices() {
  return {u"パイプひずみ計"_s, u"孔内傾斜計"_s, u"垂直伸縮計"_s, u"多層移動量計"_s, u"地下水位計"_s, u"間隙水圧計"_s};
}

namespace {

std::vector<TSheetColumn> MeasurementColumns(const TMeasurementSheetHolder& sheet) {
  return {
      {u"上端深度"_s, 64, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 65, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"計測機器種別"_s, 94, edComboEdit, false, 0xE8F8F8, 0xF8FFFF, u"計測機器を選択するか直接入力してください。"_s,
       imOpen, TCellCheck::Choice, sheet.Kinds},
      {u"備考"_s, 248, edNormal, false, 0xF8F8F8, 0xFEFEFE, u"備考を入力してください。"_s, imOpen, TCellCheck::None,
       {}},
  };
}

TMeasurementSheetHolder gMeasurementSheet;

void WriteMeasurementRow(TAdvStringGrid* grid, int row, const TMeasuringEquipment& item) {
  grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(2, row, DepthToCellText(item.Depth));
  grid->SetCells(3, row, item.EquipmentKind);
  grid->SetCells(4, row, item.Remark);
}

TMeasuringEquipment ReadMeasurementRow(const TAdvStringGrid* grid, int row) {
  TMeasuringEquipment item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  item.EquipmentKind = grid->Cells(3, row);
  item.Remark = grid->Cells(4, row);
  return item;
}

}  // namespace

TMeasurementSheetHolder::TMeasurementSheetHolder()
    : Kinds(std::make_shared<QStringList>()), Frame(MeasurementColumns(*this)) {}

TMeasurementSheetHolder& MeasurementSheetHolder() { return gMeasurementSheet; }

void TSoilEditForm::InitMeasurementSheet() {
  TMeasurementSheetHolder& sheet = gMeasurementSheet;
  sheet.Frame.Init(MeasurementSheet, sheet.Store, SheetHost());
  MeasurementSheet->MouseActions.EditOnDblClickOnly = true;
  MeasurementSheet->MouseActions.DirectComboDrop = true;
  *sheet.Kinds = MeasurementKindChoices();
}

bool TSoilEditForm::LoadMeasurementSheet(const TBoringLogDataLists& lists) {
  InitMeasurementSheet();
  gMeasurementSheet.Frame.Load(MeasurementSheet, gMeasurementSheet.Store, lists.MeasuringEquipments,
                               WriteMeasurementRow);
  return true;
}

void TSoilEditForm::CommitMeasurementSheet() {
  gMeasurementSheet.Frame.Commit(MeasurementSheet, gMeasurementSheet.Store, ReadMeasurementRow);
}

bool TSoilEditForm::CollectMeasurement(TBoringLogDataLists& lists, bool& changed) {
  gMeasurementSheet.Frame.Collect(MeasurementSheet, gMeasurementSheet.Store, lists.MeasuringEquipments, changed,
                                  ReadMeasurementRow);
  return true;
}

void TSoilEditForm::SetMeasurementModified(bool value) { gMeasurementSheet.Store.SetModified(value); }

void TSoilEditForm::GetMeasurementModified(bool& flag) {
  if (gMeasurementSheet.Store.Modified) flag = true;
}
