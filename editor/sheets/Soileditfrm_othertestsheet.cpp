// The other in-situ tests sheet: its columns, the test list, row writer and row reader; the
// steps the main form calls.

#include "Soileditfrm_othertestsheet.h"

#include "Soileditfrm.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<TSheetColumn> OtherTestColumns(const TOtherTestSheetHolder& sheet) {
  return {
      {u"上端深度"_s, 66, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 66, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"試験名"_s, 263, edComboEdit, false, 0xE8F8F8, 0xF8FFFF, u"試験を選択するか直接入力してください。"_s, imOpen,
       TCellCheck::Choice, sheet.SiteTests},
      {u"試験結果"_s, 199, edNormal, false, 0xF8F8F8, 0xFEFEFE, u"試験結果を単位をつけて入力してください。"_s, imOpen,
       TCellCheck::None, {}},
  };
}

TOtherTestSheetHolder gOtherTestSheet;

void WriteOtherTestRow(TAdvStringGrid* grid, int row, const TSiteTest& item) {
  grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(2, row, DepthToCellText(item.Depth));
  grid->SetCells(3, row, item.TestName);
  grid->SetCells(4, row, item.TestResult);
}

TSiteTest ReadOtherTestRow(const TAdvStringGrid* grid, int row) {
  TSiteTest item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  item.TestName = grid->Cells(3, row);
  item.TestResult = grid->Cells(4, row);
  return item;
}

}  // namespace

TOtherTestSheetHolder::TOtherTestSheetHolder()
    : SiteTests(std::make_shared<QStringList>()), Frame(OtherTestColumns(*this)) {}

TOtherTestSheetHolder& OtherTestSheetHolder() { return gOtherTestSheet; }

void TSoilEditForm::InitOtherTestSheet() {
  TOtherTestSheetHolder& sheet = gOtherTestSheet;
  sheet.Frame.Init(OtherTestSheet, sheet.Store, SheetHost());
  OtherTestSheet->MouseActions.DirectComboDrop = true;
  // The result is free text over lines: Ctrl+Enter breaks the line, a click edits at once.
  OtherTestSheet->Navigation.AllowCtrlEnter = true;
  OtherTestSheet->OnGetAlignment = [](QObject* s, int row, int col, TAlignment& h, TVAlignment& v) {
    const auto* grid = qobject_cast<const TAdvStringGrid*>(s);
    if (!grid) return;
    if (row < grid->FixedRows()) {
      h = taCenter;
      v = vtaCenter;
    } else if (col == 4) {
      h = taLeftJustify;
    }
  };
  // Read again at every set-up, so an edited file shows with the next document; a missing
  // file leaves the list empty and the names are typed.
  LoadInstalledChoiceList(u"site_tests.dat"_s, *sheet.SiteTests);
}

bool TSoilEditForm::LoadOtherTestSheet(const TBoringLogDataLists& lists) {
  InitOtherTestSheet();
  gOtherTestSheet.Frame.Load(OtherTestSheet, gOtherTestSheet.Store, lists.SiteTests, WriteOtherTestRow);
  return true;
}

void TSoilEditForm::StoreOtherTestSheet() {
  gOtherTestSheet.Frame.Commit(OtherTestSheet, gOtherTestSheet.Store, ReadOtherTestRow);
}

bool TSoilEditForm::CollectOtherTest(TBoringLogDataLists& lists, bool& changed) {
  gOtherTestSheet.Frame.Collect(OtherTestSheet, gOtherTestSheet.Store, lists.SiteTests, changed, ReadOtherTestRow);
  return true;
}

QString TSoilEditForm::GetOtherTestHint(int col) { return gOtherTestSheet.Frame.Hint(col); }

void TSoilEditForm::SetOtherTestModified(bool value) { gOtherTestSheet.Store.SetModified(value); }

void TSoilEditForm::IsOtherTestModified(bool& flag) {
  if (gOtherTestSheet.Store.Modified) flag = true;
}
