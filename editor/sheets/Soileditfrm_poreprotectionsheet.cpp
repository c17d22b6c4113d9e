// The hole diameter and wall protection sheet: its columns, two-row header, the method and
// reason lists, row writer and row reader; the steps the main form calls.

#include "Soileditfrm_poreprotectionsheet.h"

#include "Soileditfrm.h"
#include "Varennumutil.h"

#include <charconv>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

std::vector<TCodedChoice> PoreProtectionMethodChoices() {
  return {{1, u"1 泥水"_s}, {2, u"2 ケーシング"_s}, {3, u"3 セメンティング"_s}, {9, u"9 その他(不明含む)"_s}};
}

QStringList PoreProtectionReasonChoices() { return {u"崩壊"_s, u"逸水"_s, u"湧水"_s, u"その他"_s}; }

namespace {

std::vector<TSheetColumn> PoreProtectionColumns(const TPoreProtectionSheetHolder& sheet) {
  return {
      {u"下端深度"_s, 75, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"孔径"_s, 57, edPositiveNumeric, false, 0xF0F0B0, 0xF9F9E0, u"孔径(mm)を入力してください。"_s, imClose,
       TCellCheck::None, {}},
      {u"保護方法"_s, 107, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"孔壁保護状況を選択してください。\nその他の場合は直接入力してください。"_s, imOpen, TCellCheck::Choice,
       sheet.PoreProtectionMethodList},
      {u"実施理由"_s, 87, edComboEdit, false, 0xE8F8F8, 0xF8FFFF, u"保護理由を選択するか直接入力してください。"_s,
       imOpen, TCellCheck::Choice, sheet.PoreProtectionReasonList},
  };
}

TPoreProtectionSheetHolder gPoreProtectionSheet;

// A whole decimal number (blanks around it allowed); the no-value mark for anything else.
std::int32_t CellTextToInt(const QString& cell) {
  const QByteArray text = cell.trimmed().toLatin1();
  std::int32_t value = 0;
  const char* end = text.constData() + text.size();
  const auto [ptr, ec] = std::from_chars(text.constData(), end, value);
  if (text.isEmpty() || ec != std::errc() || ptr != end) return kNoValueInt;
  return value;
}

void WritePoreProtectionRow(TAdvStringGrid* grid, int row, const TPoreSizeProtection& item) {
  grid->SetCells(1, row, DepthToCellText(item.Depth));
  grid->SetCells(2, row, IntToTextOrEmpty(item.HoleDiameter));
  grid->SetCells(3, row,
                 item.WallProtectionMethod.isEmpty()
                     ? ChoiceTextOfCode(PoreProtectionMethodChoices(), item.WallProtectionCode)
                     : item.WallProtectionMethod);
  grid->SetCells(4, row, item.ProtectionReason);
}

TPoreSizeProtection ReadPoreProtectionRow(const TAdvStringGrid* grid, int row) {
  TPoreSizeProtection item;
  item.Depth = CellTextToDepth(grid->Cells(1, row));
  item.HoleDiameter = CellTextToInt(grid->Cells(2, row));
  const int index = FindComboIndex(grid, 3, row, *gPoreProtectionSheet.PoreProtectionMethodList);
  const std::vector<TCodedChoice> methods = PoreProtectionMethodChoices();
  if (index >= 0 && index < static_cast<int>(methods.size())) {
    item.WallProtectionCode = methods[static_cast<std::size_t>(index)].Code;
  } else {
    item.WallProtectionMethod = grid->Cells(3, row);
    item.WallProtectionCode = item.WallProtectionMethod.isEmpty() ? -1 : 9;
  }
  item.ProtectionReason = grid->Cells(4, row);
  return item;
}

}  // namespace

TPoreProtectionSheetHolder::TPoreProtectionSheetHolder()
    : PoreProtectionMethodList(std::make_shared<QStringList>()),
      PoreProtectionReasonList(std::make_shared<QStringList>()),
      Frame(PoreProtectionColumns(*this)) {}

TPoreProtectionSheetHolder& PoreProtectionSheetHolder() { return gPoreProtectionSheet; }

void TSoilEditForm::InitPoreProtectionSheet() {
  TPoreProtectionSheetHolder& sheet = gPoreProtectionSheet;
  TAdvStringGrid* grid = PoreProtectionSheet;
  sheet.Frame.Init(grid, sheet.Store, SheetHost());
  grid->MouseActions.EditOnDblClickOnly = true;
  grid->MouseActions.DirectComboDrop = true;
  // Two header rows: depth and diameter span both, "孔壁保護" spans method and reason.
  grid->SetRowCount(3);
  grid->SetFixedRows(2);
  ResetRowCount(grid, 1);
  for (int col = 0; col <= 2; ++col) grid->MergeCells(col, 0, 1, 2);
  grid->MergeCells(3, 0, 2, 1);
  grid->SetCells(3, 0, u"孔壁保護"_s);
  grid->SetCells(4, 0, QString());
  grid->SetCells(3, 1, u"保護方法"_s);
  grid->SetCells(4, 1, u"実施理由"_s);
  // The diameter is a whole number of millimetres.
  grid->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    isFloat = col == 1 || col == 2;
    if (isFloat) format = col == 1 ? u"0.00"_s : u"0"_s;
  };
  *sheet.PoreProtectionMethodList = ChoiceTexts(PoreProtectionMethodChoices());
  *sheet.PoreProtectionReasonList = PoreProtectionReasonChoices();
}

bool TSoilEditForm::LoadPoreProtectionSheet(const TBoringLogDataLists& lists) {
  InitPoreProtectionSheet();
  gPoreProtectionSheet.Frame.Load(PoreProtectionSheet, gPoreProtectionSheet.Store, lists.PoreSizeProtections,
                                  WritePoreProtectionRow);
  return true;
}

void TSoilEditForm::CommitPoreProtectionSheet() {
  gPoreProtectionSheet.Frame.Commit(PoreProtectionSheet, gPoreProtectionSheet.Store, ReadPoreProtectionRow);
}

bool TSoilEditForm::CollectPoreProtection(TBoringLogDataLists& lists, bool& changed) {
  gPoreProtectionSheet.Frame.Collect(PoreProtectionSheet, gPoreProtectionSheet.Store, lists.PoreSizeProtections,
                                     changed, ReadPoreProtectionRow);
  return true;
}

void TSoilEditForm::SetPoreProtectionModified(bool value) { gPoreProtectionSheet.Store.SetModified(value); }

void TSoilEditForm::GetPoreProtectionModified(bool& flag) {
  if (gPoreProtectionSheet.Store.Modified) flag = true;
}
