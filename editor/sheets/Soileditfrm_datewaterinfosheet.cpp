// The daily water level sheet's columns, code tables, row writer and row reader; the steps the
// main form calls.

#include "Soileditfrm_datewaterinfosheet.h"

#include "Soileditfrm.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

const std::vector<TCodedChoice>& DrillingSituationChoices() {
  static const std::vector<TCodedChoice> choices{
      {1, u"1 作業開始時"_s}, {2, u"2 作業中"_s}, {3, u"3 作業終了時"_s}, {4, u"4 掘削完了後"_s}, {9, u"9 その他(不明含む)"_s}};
  return choices;
}

const std::vector<TCodedChoice>& WaterKindChoices() {
  static const std::vector<TCodedChoice> choices{{10, u"1 清水位"_s}, {20, u"2 泥水位"_s}, {90, u"9 その他"_s}};
  return choices;
}

const std::vector<TCodedChoice>& WaterStateChoices() {
  static const std::vector<TCodedChoice> choices{{1, u"1 水位なし"_s}, {2, u"2 不圧"_s}, {3, u"3 被圧"_s},
                                                  {4, u"4 宙水"_s},    {5, u"5 自噴"_s}, {9, u"9 その他(不明)"_s}};
  return choices;
}

namespace {

std::vector<TSheetColumn> DateWaterInfoColumns(const TDateWaterInfoSheetHolder& sheet) {
  return {
      {u"年月日"_s, 92, edNormal, false, 0xD0F8F8, 0xF0FFFF,
       u"作業日を入れてください(西暦)。\n年を省略した場合今年と判定されます"_s, imClose, TCellCheck::Date, {}},
      {u"削孔状況"_s, 96, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"掘削状況を選択してください。\nその他の場合には、状況を直接入力してください"_s, imOpen, TCellCheck::Choice,
       sheet.Situations},
      {u"孔内水位"_s, 87, edFloat, true, 0xF0F0B0, 0xF9F9E0,
       u"水位(掘進方向が+m、地上部は-m)を入力します。\n水位がない場合は-99.99を入力して下さい"_s, imDisable,
       TCellCheck::None, {}},
      {u"水位種別"_s, 89, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"水位の種類を選択してください。\n水位がない場合はその他(不明)を選択してください"_s, imUnchanged,
       TCellCheck::Choice, sheet.Kinds},
      {QString(), 89, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"地下水の状況を選択してください。\nその他(不明)の場合は、状況を直接入力してください"_s, imUnchanged,
       TCellCheck::Choice, sheet.States},
      {u"備考"_s, 174, edNormal, false, 0xF8F8F8, 0xFEFEFE,
       u"備考を入力してください。\n国土交通省の平成28年度要領の場合も水位の種別に関しては\n水位種別の入力欄で記入願います"_s,
       imOpen, TCellCheck::None, {}},
  };
}

void WriteDateWaterRow(TAdvStringGrid* grid, int row, const TDateWaterInfo& item) {
  grid->SetCells(1, row, DateToCellText(item.Date));
  grid->SetCells(2, row, !item.DrillingState.isEmpty() ? item.DrillingState
                                                        : ChoiceTextOfCode(DrillingSituationChoices(), item.DrillingStateCode));
  grid->SetCells(3, row, DepthToCellText(item.WaterLevel));
  const int code = item.WaterLevelTypeCode;
  QString kind, state;
  if (code != 0 && code != kNoValueInt) {
    const int kindDigit = code / 10;
    kind = ChoiceTextOfCode(WaterKindChoices(), kindDigit * 10);
    state = ChoiceTextOfCode(WaterStateChoices(), code - 10 * kindDigit);
  }
  grid->SetCells(4, row, kind);
  grid->SetCells(5, row, state);
  grid->SetCells(6, row, item.WaterLevelTypeRemark);
}

// The code of the list item the cell holds; `none` when the cell matches no item.
int CodeOfCell(const TAdvStringGrid* grid, int col, int row, const std::shared_ptr<QStringList>& list,
               const std::vector<TCodedChoice>& choices, int none) {
  const int index = FindComboIndex(grid, col, row, *list);
  return index >= 0 && index < static_cast<int>(choices.size()) ? choices[static_cast<std::size_t>(index)].Code : none;
}

TDateWaterInfoSheetHolder gDateWaterInfoSheet;

TDateWaterInfo ReadDateWaterRow(const TAdvStringGrid* grid, int row) {
  const TDateWaterInfoSheetHolder& sheet = gDateWaterInfoSheet;
  TDateWaterInfo item;
  item.Date = CellTextToStoredDate(grid->Cells(1, row));
  const int situation = CodeOfCell(grid, 2, row, sheet.Situations, DrillingSituationChoices(), -1);
  if (situation >= 0) {
    item.DrillingStateCode = situation;
  } else {
    item.DrillingState = grid->Cells(2, row);
    item.DrillingStateCode = item.DrillingState.isEmpty() ? -1 : 9;
  }
  item.WaterLevel = CellTextToDepth(grid->Cells(3, row));
  item.WaterLevelTypeCode = CodeOfCell(grid, 4, row, sheet.Kinds, WaterKindChoices(), 0) +
                            CodeOfCell(grid, 5, row, sheet.States, WaterStateChoices(), 0);
  item.WaterLevelTypeRemark = grid->Cells(6, row);
  item.Draw = true;
  return item;
}

// An edited row gives back the loaded values of the cells still showing the loaded texts: a
// partial date, an unset situation, kind or state code, a text of its own.
TDateWaterInfo KeepDateWaterCells(const TDateWaterInfo& loaded, TDateWaterInfo read, const QStringList& loadedTexts,
                                  const QStringList& texts) {
  const auto same = [&](int col) { return texts.value(col - 1) == loadedTexts.value(col - 1); };
  TDateWaterInfo item = loaded;
  if (!same(1)) item.Date = read.Date;
  if (!same(2)) {
    item.DrillingStateCode = read.DrillingStateCode;
    item.DrillingState = read.DrillingState;
  }
  if (!same(3)) item.WaterLevel = read.WaterLevel;
  if (!same(4) || !same(5)) {
    // The kind is the tens of the code, the state its units; an unset code has neither.
    const int old = loaded.WaterLevelTypeCode == kNoValueInt ? 0 : loaded.WaterLevelTypeCode;
    const int typed = read.WaterLevelTypeCode;
    item.WaterLevelTypeCode = (same(4) ? old / 10 : typed / 10) * 10 + (same(5) ? old % 10 : typed % 10);
  }
  if (!same(6)) item.WaterLevelTypeRemark = read.WaterLevelTypeRemark;
  return item;
}

}  // namespace

TDateWaterInfoSheetHolder::TDateWaterInfoSheetHolder()
    : Situations(std::make_shared<QStringList>()),
      Kinds(std::make_shared<QStringList>()),
      States(std::make_shared<QStringList>()),
      Frame(DateWaterInfoColumns(*this)) {}

TDateWaterInfoSheetHolder& DateWaterInfoSheetHolder() { return gDateWaterInfoSheet; }

void TSoilEditForm::InitDateWaterInfoSheet() {
  TDateWaterInfoSheetHolder& sheet = gDateWaterInfoSheet;
  sheet.Frame.Init(DateWaterInfoSheet, sheet.Store, SheetHost());
  sheet.Store.KeepLoadedRows = true;  // a code with a text of its own stays a pair while its row is untouched
  DateWaterInfoSheet->MergeCells(4, 0, 2, 1);
  DateWaterInfoSheet->MouseActions.DirectEdit = true;
  *sheet.Situations = ChoiceTexts(DrillingSituationChoices());
  *sheet.Kinds = ChoiceTexts(WaterKindChoices());
  *sheet.States = ChoiceTexts(WaterStateChoices());
}

bool TSoilEditForm::LoadDateWaterInfoSheet(const TBoringLogDataLists& lists) {
  InitDateWaterInfoSheet();
  gDateWaterInfoSheet.Frame.Load(DateWaterInfoSheet, gDateWaterInfoSheet.Store, lists.DateWaterInfos, WriteDateWaterRow);
  return true;
}

void TSoilEditForm::StoreDateWaterInfoSheet() {
  gDateWaterInfoSheet.Frame.Commit(DateWaterInfoSheet, gDateWaterInfoSheet.Store, ReadDateWaterRow, KeepDateWaterCells);
}

bool TSoilEditForm::CollectDateWaterInfo(TBoringLogDataLists& lists, bool& changed) {
  gDateWaterInfoSheet.Frame.Collect(DateWaterInfoSheet, gDateWaterInfoSheet.Store, lists.DateWaterInfos, changed,
                                    ReadDateWaterRow, KeepDateWaterCells);
  return true;
}

QString TSoilEditForm::GetDateWaterInfoHint(int col) { return gDateWaterInfoSheet.Frame.Hint(col); }

void TSoilEditForm::SetDateWaterInfoModified(bool value) { gDateWaterInfoSheet.Store.SetModified(value); }

void TSoilEditForm::IsDateWaterInfoModified(bool& flag) {
  if (gDateWaterInfoSheet.Store.Modified) flag = true;
}
