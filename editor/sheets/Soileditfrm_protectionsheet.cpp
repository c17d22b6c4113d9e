// The protection pipe sheet: its columns, the kind list, row writer and row reader; the steps
// the main form calls.

#include "Soileditfrm_protectionsheet.h"

#include "Soileditfrm.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

std::vector<TCodedChoice> ProtectionTubeKindChoices() {
  return {{1, u"1 保孔管無し"_s}, {2, u"2 有孔区間"_s}, {3, u"3 無孔区間"_s}, {4, u"4 遮水区間"_s},
          {9, u"9 その他(不明含む)"_s}};
}

namespace {

std::vector<TSheetColumn> ProtectionColumns(const TProtectionSheetHolder& sheet) {
  return {
      {u"下端深度"_s, 63, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"種別"_s, 107, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"孔壁保護を選択してください。\nその他の場合は直接入力してください。"_s, imOpen, TCellCheck::Choice,
       sheet.ProtectionTubeKindList},
      {u"備考"_s, 272, edNormal, false, 0xF8F8F8, 0xFEFEFE, u"備考を入力してください。"_s, imOpen, TCellCheck::None,
       {}},
  };
}

TProtectionSheetHolder gProtectionSheet;

void WriteProtectionRow(TAdvStringGrid* grid, int row, const TProtectionTube& item) {
  grid->SetCells(1, row, DepthToCellText(item.Depth));
  grid->SetCells(2, row, ChoiceTextOfCode(ProtectionTubeKindChoices(), item.PipeTypeCode));
  grid->SetCells(3, row, item.Remark);
}

// A kind outside the list has nowhere to go: it is stored as no kind.
TProtectionTube ReadProtectionRow(const TAdvStringGrid* grid, int row) {
  TProtectionTube item;
  item.Depth = CellTextToDepth(grid->Cells(1, row));
  const int index = FindComboIndex(grid, 2, row, *gProtectionSheet.ProtectionTubeKindList);
  const std::vector<TCodedChoice> kinds = ProtectionTubeKindChoices();
  item.PipeTypeCode = index >= 0 && index < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(index)].Code : -1;
  item.Remark = grid->Cells(3, row);
  return item;
}

}  // namespace

TProtectionSheetHolder::TProtectionSheetHolder()
    : ProtectionTubeKindList(std::make_shared<QStringList>()), Frame(ProtectionColumns(*this)) {}

TProtectionSheetHolder& ProtectionSheetHolder() { return gProtectionSheet; }

void TSoilEditForm::InitProtectionSheet() {
  TProtectionSheetHolder& sheet = gProtectionSheet;
  sheet.Frame.Init(ProtectionSheet, sheet.Store, SheetHost());
  ProtectionSheet->MouseActions.EditOnDblClickOnly = true;
  ProtectionSheet->MouseActions.DirectComboDrop = true;
  *sheet.ProtectionTubeKindList = ChoiceTexts(ProtectionTubeKindChoices());
}

bool TSoilEditForm::LoadProtectionSheet(const TBoringLogDataLists& lists) {
  InitProtectionSheet();
  gProtectionSheet.Frame.Load(ProtectionSheet, gProtectionSheet.Store, lists.ProtectionTubes, WriteProtectionRow);
  return true;
}

void TSoilEditForm::CommitProtectionSheet() {
  gProtectionSheet.Frame.Commit(ProtectionSheet, gProtectionSheet.Store, ReadProtectionRow);
}

bool TSoilEditForm::CollectProtection(TBoringLogDataLists& lists, bool& changed) {
  gProtectionSheet.Frame.Collect(ProtectionSheet, gProtectionSheet.Store, lists.ProtectionTubes, changed,
                                 ReadProtectionRow);
  return true;
}

void TSoilEditForm::SetProtectionModified(bool value) { gProtectionSheet.Store.SetModified(value); }

void TSoilEditForm::GetProtectionModified(bool& flag) {
  if (gProtectionSheet.Store.Modified) flag = true;
}
