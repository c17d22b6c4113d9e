// The fault sheet's columns, class lists, row writer and row reader; the steps the main form
// calls.

#include "Soileditfrm_faultsheet.h"

#include "Soileditfrm.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

std::vector<TCodedChoice> FaultClassChoices(int version) {
  const bool suffix = version >= 210;
  std::vector<TCodedChoice> choices{
      {1, suffix ? u"1 シュードタキライト化"_s : u"1 シュードタキライト"_s},
      {2, suffix ? u"2 マイロナイト化"_s : u"2 マイロナイト"_s},
      {3, suffix ? u"3 カタクラサイト化"_s : u"3 カタクラサイト"_s},
      {4, u"4 角礫状"_s},
      {5, u"5 砂・礫混じり粘土状"_s},
      {6, u"6 粘土状"_s},
  };
  if (version >= 400) choices.push_back({7, u"7 破砕帯"_s});
  choices.push_back({9, u"9 その他(不明)"_s});
  return choices;
}

namespace {

std::vector<TSheetColumn> FaultColumns(const TFaultSheetHolder& sheet) {
  return {
      {u"上端深度"_s, 69, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 75, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"性状"_s, 153, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"区間の性状を選択してください。\nその他(不明)の場合は、性状を直接入力してください"_s, imOpen, TCellCheck::Choice,
       sheet.Classes},
      {u"備考"_s, 228, edNormal, false, 0xF8F8F8, 0xFEFEFE, u"備考を入力してください。"_s, imOpen, TCellCheck::None, {}},
  };
}

TFaultSheetHolder gFaultSheet;

void WriteFaultRow(TAdvStringGrid* grid, int row, const TFaultFractureClass& item) {
  const TFaultSheetHolder& sheet = gFaultSheet;
  grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(2, row, DepthToCellText(item.Depth));
  QString text = item.Character;
  if (text.isEmpty()) {
    // Code 7 has no item before version 4.00: it shows as the last one.
    const int code = item.CharacterCode == 7 && sheet.Version < 400 ? 9 : item.CharacterCode;
    text = code == 8 ? QString() : ChoiceTextOfCode(sheet.ClassCodes, code);
  }
  grid->SetCells(3, row, text);
  grid->SetCells(4, row, item.Remark);
}

TFaultFractureClass ReadFaultRow(const TAdvStringGrid* grid, int row) {
  const TFaultSheetHolder& sheet = gFaultSheet;
  TFaultFractureClass item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  const int last = static_cast<int>(sheet.ClassCodes.size()) - 1;
  const int index = grid->ComboIndex(3, row);
  const int found = index == last ? last : FindComboIndex(grid, 3, row, *sheet.Classes);
  if (index == last) {
    item.CharacterCode = 9;
  } else if (found >= 0 && found != last) {
    item.CharacterCode = sheet.ClassCodes[static_cast<std::size_t>(found)].Code;
  } else {
    item.Character = grid->Cells(3, row);
    item.CharacterCode = item.Character.isEmpty() ? -1 : 9;
  }
  item.Remark = grid->Cells(4, row);
  return item;
}

}  // namespace

TFaultSheetHolder::TFaultSheetHolder() : Classes(std::make_shared<QStringList>()), Frame(FaultColumns(*this)) {}

TFaultSheetHolder& FaultSheetHolder() { return gFaultSheet; }

void TSoilEditForm::InitFaultSheet() {
  TFaultSheetHolder& sheet = gFaultSheet;
  sheet.Frame.Init(FaultSheet, sheet.Store, SheetHost());
  sheet.Version = FSetting.target_version;
  sheet.ClassCodes = FaultClassChoices(sheet.Version);
  *sheet.Classes = ChoiceTexts(sheet.ClassCodes);
  FaultSheet->OnGetAlignment = [](QObject* s, int row, int col, TAlignment& h, TVAlignment& v) {
    const auto* grid = qobject_cast<const TAdvStringGrid*>(s);
    if (grid && row < grid->FixedRows()) {
      h = taCenter;
      v = vtaCenter;
    } else if (col == 4) {
      h = taLeftJustify;
    } else if (col == 3) {
      h = taCenter;
    }
  };
}

bool TSoilEditForm::LoadFaultSheet(const TBoringLogDataLists& lists) {
  InitFaultSheet();
  gFaultSheet.Frame.Load(FaultSheet, gFaultSheet.Store, lists.FaultFractureClasses, WriteFaultRow);
  return true;
}

void TSoilEditForm::StoreFaultSheet() { gFaultSheet.Frame.Commit(FaultSheet, gFaultSheet.Store, ReadFaultRow); }

bool TSoilEditForm::CollectFault(TBoringLogDataLists& lists, bool& changed) {
  gFaultSheet.Frame.Collect(FaultSheet, gFaultSheet.Store, lists.FaultFractureClasses, changed, ReadFaultRow);
  return true;
}

QString TSoilEditForm::GetFaultHint(int col) { return gFaultSheet.Frame.Hint(col); }

void TSoilEditForm::SetFaultModified(bool value) { gFaultSheet.Store.SetModified(value); }

void TSoilEditForm::IsFaultModified(bool& flag) {
  if (gFaultSheet.Store.Modified) flag = true;
}
