// The core mass sheet's columns, row writer and reader; the steps the main form calls.

#include "Soileditfrm_coremasssheet.h"

#include "Soileditfrm.h"
#include "Zrconverterror.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<TSheetColumn> CoreMassColumns() {
  return {
      {u"下端深度"_s, 77, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"測定範囲の下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"コア質量"_s, 71, edPositiveFloat, true, 0xF8F8F8, 0xFEFEFE,
       u"コア質量(kg)を入力してください。\n設定深度までに計測データがない場合は空欄としてください。"_s, imClose,
       TCellCheck::None, {}},
  };
}

TCoreMassSheetHolder gCoreMassSheet;

void WriteCoreMassRow(TAdvStringGrid* grid, int row, const TCoreMass& item) {
  grid->SetCells(1, row, DepthToCellText(item.Depth));
  grid->SetCells(2, row, item.Mass.IsNoValue() ? QString() : item.Mass.GetText());
}

TCoreMass ReadCoreMassRow(const TAdvStringGrid* grid, int row) {
  TCoreMass item;
  item.Depth = CellTextToDepth(grid->Cells(1, row));
  try {
    item.Mass.SetText(grid->Cells(2, row).trimmed());
  } catch (const EZrConvertError&) {
    item.Mass.SetNoValue();  // a pasted text that is no number
  }
  return item;
}

}  // namespace

TCoreMassSheetHolder::TCoreMassSheetHolder() : Frame(CoreMassColumns()) {}

TCoreMassSheetHolder& CoreMassSheetHolder() { return gCoreMassSheet; }

void TSoilEditForm::InitCoreMassSheet() {
  gCoreMassSheet.Frame.Init(CoreMassSheet, gCoreMassSheet.Store, SheetHost());
  CoreMassSheet->MouseActions.EditOnDblClickOnly = true;
  CoreMassSheet->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    isFloat = col == 1 || col == 2;
    format = col == 1 ? u"0.00"_s : u"0.0"_s;
  };
}

bool TSoilEditForm::LoadCoreMassSheet(const TBoringLogDataLists& lists) {
  InitCoreMassSheet();
  gCoreMassSheet.Frame.Load(CoreMassSheet, gCoreMassSheet.Store, lists.CoreMasses, WriteCoreMassRow);
  return true;
}

void TSoilEditForm::StoreCoreMassSheet() {
  gCoreMassSheet.Frame.Commit(CoreMassSheet, gCoreMassSheet.Store, ReadCoreMassRow);
}

bool TSoilEditForm::CollectCoreMass(TBoringLogDataLists& lists, bool& changed) {
  gCoreMassSheet.Frame.Collect(CoreMassSheet, gCoreMassSheet.Store, lists.CoreMasses, changed, ReadCoreMassRow);
  return true;
}

void TSoilEditForm::SetCoreMassModified(bool value) { gCoreMassSheet.Store.SetModified(value); }

void TSoilEditForm::IsCoreMassModified(bool& flag) {
  if (gCoreMassSheet.Store.Modified) flag = true;
}
