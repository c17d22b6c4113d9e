// The daily drilling sheet's columns, row writer and row reader; the steps the main form calls.

#include "Soileditfrm_datedrillinginfosheet.h"

#include "Soileditfrm.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<TSheetColumn> DateDrillingInfoColumns() {
  return {
      {u"年月日"_s, 96, edNormal, false, 0xD0F8F8, 0xF0FFFF,
       u"作業日を入れてください(西暦)。\n年を省略した場合今年と判定されます"_s, imClose, TCellCheck::Date, {}},
      {u"削孔深度"_s, 78, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"掘削した最終深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"ケーシング\n下端深度"_s, 126, edFloat, true, 0xD0E8F0, 0xF8FEFF,
       u"現在のケーシングの下端深度(GL-m)を入力してください。\n挿入していない場合は入力不要です。"_s, imClose,
       TCellCheck::Depth, {}},
  };
}

void WriteDateDrillingRow(TAdvStringGrid* grid, int row, const TDateDrillingInfo& item) {
  grid->SetCells(1, row, DateToCellText(item.Date));
  grid->SetCells(2, row, DepthToCellText(item.DrilledDepth));
  grid->SetCells(3, row, item.CasingBottoms.isEmpty() ? QString() : DepthToCellText(item.CasingBottoms.front().Depth));
}

TDateDrillingInfo ReadDateDrillingRow(const TAdvStringGrid* grid, int row) {
  TDateDrillingInfo item;
  item.Date = CellTextToStoredDate(grid->Cells(1, row));
  item.DrilledDepth = CellTextToDepth(grid->Cells(2, row));
  TCasingBottom casing;
  casing.Depth = CellTextToDepth(grid->Cells(3, row));
  casing.Size = kNoValueInt;
  item.CasingBottoms.append(casing);
  return item;
}

TDateDrillingInfoSheetHolder gDateDrillingInfoSheet;

}  // namespace

TDateDrillingInfoSheetHolder::TDateDrillingInfoSheetHolder() : Frame(DateDrillingInfoColumns()) {}

TDateDrillingInfoSheetHolder& DateDrillingInfoSheetHolder() { return gDateDrillingInfoSheet; }

void TSoilEditForm::InitDateDrillingInfoSheet() {
  TDateDrillingInfoSheetHolder& sheet = gDateDrillingInfoSheet;
  sheet.Frame.Init(DateDrillingInfoSheet, sheet.Store, SheetHost());
}

bool TSoilEditForm::LoadDateDrillingInfoSheet(const TBoringLogDataLists& lists) {
  InitDateDrillingInfoSheet();
  gDateDrillingInfoSheet.Frame.Load(DateDrillingInfoSheet, gDateDrillingInfoSheet.Store, lists.DateDrillingInfos,
                                    WriteDateDrillingRow);
  return true;
}

void TSoilEditForm::StoreDateDrillingInfoSheet() {
  gDateDrillingInfoSheet.Frame.Commit(DateDrillingInfoSheet, gDateDrillingInfoSheet.Store, ReadDateDrillingRow);
}

bool TSoilEditForm::CollectDateDrillingInfo(TBoringLogDataLists& lists, bool& changed) {
  gDateDrillingInfoSheet.Frame.Collect(DateDrillingInfoSheet, gDateDrillingInfoSheet.Store, lists.DateDrillingInfos,
                                       changed, ReadDateDrillingRow);
  return true;
}

void TSoilEditForm::SetDateDrillingInfoModified(bool value) { gDateDrillingInfoSheet.Store.SetModified(value); }

void TSoilEditForm::IsDateDrillingInfoModified(bool& flag) {
  if (gDateDrillingInfoSheet.Store.Modified) flag = true;
}
