// The remarks sheet's columns, row writer and reader; the steps the main form calls.

#include "Soileditfrm_remarksheet.h"

#include "Soileditfrm.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<TSheetColumn> RemarkColumns() {
  return {
      {u"上端深度"_s, 64, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 66, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"タイトル"_s, 167, edNormal, false, 0xE8F8F8, 0xF8FFFF, u"タイトルを入力してください。"_s, imOpen,
       TCellCheck::None, {}},
      {u"内容"_s, 212, edNormal, false, 0xF8F8F8, 0xFEFEFE, u"内容を入力してください。"_s, imOpen, TCellCheck::None, {}},
  };
}

TRemarkSheetHolder gRemarkSheet;

void WriteRemarkRow(TAdvStringGrid* grid, int row, const TRemark& item) {
  grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(2, row, DepthToCellText(item.Depth));
  grid->SetCells(3, row, item.Title);
  grid->SetCells(4, row, item.Content);
}

TRemark ReadRemarkRow(const TAdvStringGrid* grid, int row) {
  TRemark item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  item.Title = grid->Cells(3, row);
  item.Content = grid->Cells(4, row);
  return item;
}

}  // namespace

TRemarkSheetHolder::TRemarkSheetHolder() : Frame(RemarkColumns()) {}

TRemarkSheetHolder& RemarkSheetHolder() { return gRemarkSheet; }

void TSoilEditForm::InitRemarkSheet() {
  gRemarkSheet.Frame.Init(RemarkSheet, gRemarkSheet.Store, SheetHost());
  RemarkSheet->MouseActions.EditOnDblClickOnly = true;
  RemarkSheet->OnGetEditorProp = nullptr;  // no drop-down cells
}

bool TSoilEditForm::LoadRemarkSheet(const TBoringLogDataLists& lists) {
  InitRemarkSheet();
  gRemarkSheet.Frame.Load(RemarkSheet, gRemarkSheet.Store, lists.Remarks, WriteRemarkRow);
  return true;
}

void TSoilEditForm::CommitRemarkSheet() { gRemarkSheet.Frame.Commit(RemarkSheet, gRemarkSheet.Store, ReadRemarkRow); }

bool TSoilEditForm::CollectRemark(TBoringLogDataLists& lists, bool& changed) {
  gRemarkSheet.Frame.Collect(RemarkSheet, gRemarkSheet.Store, lists.Remarks, changed, ReadRemarkRow);
  return true;
}

void TSoilEditForm::SetRemarkModified(bool value) { gRemarkSheet.Store.SetModified(value); }

void TSoilEditForm::GetRemarkModified(bool& flag) {
  if (gRemarkSheet.Store.Modified) flag = true;
}
