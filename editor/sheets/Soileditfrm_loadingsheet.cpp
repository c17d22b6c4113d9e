// The borehole loading test sheet: its columns, the two method tables, the modulus display,
// row writer and row reader; the steps the main form calls.

#include "Soileditfrm_loadingsheet.h"

#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Varennumutil.h"
#include "Zrconverterror.h"

#include <iterator>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

// The two method tables, by list position.
const TCodedChoice kNewerMethods[] = {
    {11, u"1 地盤の指標値を求めるためのプレッシャーメータ試験方法"_s},
    {12, u"2 地盤の物性を評価するためのプレッシャーメータ試験方法"_s},
    {13, u"3 ボアホールジャッキ試験方法"_s},
    {99, u"9 その他"_s},
};
// Both tables hold four entries in matching order, because LoadingMethodCode turns a list position
// into a code without looking here. An entry added or moved in either table needs the same change
// in kIndexCodes there.
const TCodedChoice kOlderMethods[] = {
    {1, u"1 A型(等分布荷重方式 1室型)"_s},
    {2, u"2 B型(等分布荷重方式 3室型)"_s},
    {3, u"3 C型(等分布変位方式)"_s},
    {99, u"9 その他"_s},
};
// A target version of exactly 400 already takes the newer table and codes, since both comparisons
// use >=.
constexpr int kNewerMethodVersion = 400;

// These numbers follow the order of LoadingColumns, whose first entry is grid column 1. The row
// writer and ReadLoadingRow address the three moduli directly as 6, 7 and 8, so moving a column
// means changing those places too.
constexpr int kDepthCol = 1;
constexpr int kMethodCol = 2;
constexpr int kPatternCol = 3;
constexpr int kInitialCol = 4;
constexpr int kYieldCol = 5;
constexpr int kFirstModulusCol = 6;
constexpr int kLastModulusCol = 8;

bool IsModulusCol(int col) { return col >= kFirstModulusCol && col <= kLastModulusCol; }

// Called from the holder's constructor, when the two choice lists exist but are still empty. The
// columns receive the list pointers, so the entries InitLoadingSheet fills in later reach them
// without rebuilding the columns.
std::vector<TSheetColumn> LoadingColumns(const TLoadingSheetHolder& sheet) {
  return {
      {u"試験深度"_s, 74, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"試験深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"試験方法"_s, 365, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"試験方法を選択してください。\nその他の場合は試験方法を直接入力してください。"_s, imOpen, TCellCheck::Choice,
       sheet.Methods},
      {u"載荷パターン"_s, 94, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"載荷パターンを選択してください。\nその他の場合は直接入力してください。"_s, imOpen, TCellCheck::Choice,
       sheet.Patterns},
      {u"初期圧"_s, 73, edFloat, true, 0xF0F0B0, 0xF9F9E0, u"初期圧力(kN/m2)を入力してください。"_s, imClose,
       TCellCheck::None, {}},
      {u"降伏圧"_s, 75, edFloat, true, 0xF0F0B0, 0xF9F9E0, u"降伏圧力(kN/m2)を入力してください。"_s, imClose,
       TCellCheck::None, {}},
      // The moduli's exponent check and display are the sheet's own; it wraps the frame's.
      {u"変形係数"_s, 88, edValidChars, false, 0xE8F8F8, 0xF8FFFF,
       u"変形係数(kN/m2)を指数形式(0.00E±00)で入力してください。\n指数(Eの後)は-99～+99までです。"_s, imClose,
       TCellCheck::None, {}},
      {u"割線弾性係数"_s, 94, edValidChars, false, 0xF8F8F8, 0xFFFFFF,
       u"割線弾性係数(kN/m2)を指数形式(0.00E±00)で入力してください[任意]\n指数(Eの後)は-99～+99までです。"_s,
       imClose, TCellCheck::None, {}},
      {u"接線弾性係数"_s, 97, edValidChars, false, 0xF8F8F8, 0xFFFFFF,
       u"接線弾性係数(kN/m2)を指数形式(0.00E±00)で入力してください[任意]\n指数(Eの後)は-99～+99までです。"_s,
       imClose, TCellCheck::None, {}},
  };
}

TLoadingSheetHolder gLoadingSheet;

// An exponent-form cell read back; plain decimals are taken too.
TExponential ReadModulus(const QString& text) {
  // Through the cell check first, so a plain decimal ("0.250") gets the one-digit mantissa
  // the exponent form writes ("2.50E-01"); what is no number stays unset.
  TExponential value(2, 2);
  // A working copy, because the check rewrites its argument into the normal exponent form.
  QString normal = text;
  if (!ValidateExponentText(normal, QString(), 2)) return value;
  try {
    value.SetText(normal);
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
  return value;
}

// Pressures carry one decimal, matching the "0.0" format of columns 4 and 5. Text that does not
// convert gives an unset value instead of a zero, and the exception does not leave the row reader.
TFixFloat ReadPressure(const QString& text) {
  TFixFloat value(1);
  try {
    value.SetText(text);
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
  return value;
}

TPoreLoading ReadLoadingRow(const TAdvStringGrid* grid, int row, int version) {
  const TLoadingSheetHolder& sheet = gLoadingSheet;
  TPoreLoading item;
  item.Depth = CellTextToDepth(grid->Cells(kDepthCol, row));
  const QString method = grid->Cells(kMethodCol, row);
  // A cell matching a list entry is kept as its code alone and TestMethod stays empty. The writer
  // in LoadLoadingSheet depends on that: with an empty text it looks up the entry by code,
  // otherwise it shows the text.
  const int index = FindComboIndex(grid, kMethodCol, row, *sheet.Methods);
  if (index < 0) item.TestMethod = method;
  item.TestMethodCode = LoadingMethodCode(index, method, version);
  item.LoadingPattern = grid->Cells(kPatternCol, row);
  item.InitialPressure = ReadPressure(grid->Cells(kInitialCol, row));
  item.YieldPressure = ReadPressure(grid->Cells(kYieldCol, row));
  item.DeformationModulus = ReadModulus(grid->Cells(6, row));
  item.SecantElasticModulus = ReadModulus(grid->Cells(7, row));
  item.TangentElasticModulus = ReadModulus(grid->Cells(8, row));
  return item;
}

}  // namespace

std::vector<TCodedChoice> LoadingMethodChoices(int version) {
  if (version >= kNewerMethodVersion) return {std::begin(kNewerMethods), std::end(kNewerMethods)};
  return {std::begin(kOlderMethods), std::end(kOlderMethods)};
}

int LoadingMethodCode(int index, const QString& text, int version) {
  static constexpr int kIndexCodes[] = {1, 2, 3, 99};
  int code = kNoValueInt;
  // The position wins over the text. An index outside the table is treated like no index, so it
  // ends as 99 when the cell has text.
  if (index >= 0 && index < static_cast<int>(std::size(kIndexCodes)))
    code = kIndexCodes[index];
  else if (!text.isEmpty())
    code = 99;
  // Shifting after the lookup lets one position table serve both versions. Index 2 gives 3, which
  // becomes 13 at version 400 and stays 3 at 399; 99 lies outside the range and is the same in
  // both.
  if (version >= kNewerMethodVersion && code >= 1 && code <= 3) code += 10;
  return code;
}

// The two lists must exist before Frame, whose columns take their pointers. Members are built in
// the order the struct declares them, so Frame has to stay declared after the lists.
TLoadingSheetHolder::TLoadingSheetHolder()
    : Methods(std::make_shared<QStringList>()),
      Patterns(std::make_shared<QStringList>()),
      Frame(LoadingColumns(*this)) {}

TLoadingSheetHolder& LoadingSheetHolder() { return gLoadingSheet; }

// Runs at the start of each load, so the method list follows the target version in force at that
// moment.
void TSoilEditForm::InitLoadingSheet() {
  TLoadingSheetHolder& sheet = gLoadingSheet;
  sheet.Frame.Init(LoadingSheet, sheet.Store, SheetHost());
  sheet.Store.KeepLoadedRows = true;  // a code with a text of its own stays a pair while its row is untouched
  // Codes and shown texts come from the same table, which keeps a list position equal in both. The
  // texts are assigned into the existing list object, because the frame's columns hold a pointer
  // to it; a new list object would not reach them.
  sheet.MethodCodes = LoadingMethodChoices(FSetting.target_version);
  *sheet.Methods = ChoiceTexts(sheet.MethodCodes);
  *sheet.Patterns = QStringList{u"単調載荷"_s, u"段階載荷"_s};
  LoadingSheet->ValidChars = u"+-.0123456789eE"_s;
  LoadingSheet->MouseActions.EditOnDblClickOnly = true;
  LoadingSheet->MouseActions.DirectComboDrop = true;
  LoadingSheet->MouseActions.AllSelect = true;
  // The modulus columns are explicitly not floats, so their text, exponent or plain, is not
  // reformatted by a number pattern. Columns outside 1 to 8 keep whatever the grid passed in.
  LoadingSheet->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    if (col < 1 || col > kLastModulusCol) return;
    isFloat = col == kDepthCol || col == kInitialCol || col == kYieldCol;
    if (isFloat) format = col == kDepthCol ? u"0.00"_s : u"0.0"_s;
  };
  LoadingSheet->OnGridHint = [this](QObject*, int col, int, QString& hint) { hint = GetLoadingColumnHint(col); };
  // A modulus is checked and normalised first, and a rejected one returns before the frame sees
  // it. The frame then receives the text in its final form: with value type 0, an accepted
  // "2.50E-01" has become "0.250" by that point.
  LoadingSheet->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    TLoadingSheetHolder& s = gLoadingSheet;
    if (IsModulusCol(col)) {
      valid = ValidateExponentText(value, FGridCommon.CellText, 2);
      if (!valid) return;
      // The plain-number display shows what was accepted the way a load would show it.
      if (FSetting.pore_loading_value_type == 0 && !value.isEmpty())
        value = FormatLoadingModulus(ReadModulus(value));
    }
    s.Frame.CellValidate(LoadingSheet, s.Store, col, row, value, valid);
  };
}

// The set-up has to come first, since the row writer looks up method texts in the MethodCodes it
// fills.
bool TSoilEditForm::LoadLoadingSheet(const TBoringLogDataLists& lists) {
  InitLoadingSheet();
  const auto write = [this](TAdvStringGrid* grid, int row, const TPoreLoading& item) {
    grid->SetCells(kDepthCol, row, DepthToCellText(item.Depth));
    // The user's own method text, else the entry of the code (none for a code the list lacks).
    grid->SetCells(kMethodCol, row,
                   item.TestMethod.isEmpty() ? ChoiceTextOfCode(gLoadingSheet.MethodCodes, item.TestMethodCode.GetValue())
                                             : item.TestMethod);
    grid->SetCells(kPatternCol, row, item.LoadingPattern);
    grid->SetCells(kInitialCol, row, item.InitialPressure.GetText());
    grid->SetCells(kYieldCol, row, item.YieldPressure.GetText());
    grid->SetCells(6, row, FormatLoadingModulus(item.DeformationModulus));
    grid->SetCells(7, row, FormatLoadingModulus(item.SecantElasticModulus));
    grid->SetCells(8, row, FormatLoadingModulus(item.TangentElasticModulus));
  };
  gLoadingSheet.Frame.Load(LoadingSheet, gLoadingSheet.Store, lists.PoreLoadings, write);
  return true;
}

void TSoilEditForm::StoreLoadingSheet() {
  const int version = FSetting.target_version;
  gLoadingSheet.Frame.Commit(LoadingSheet, gLoadingSheet.Store, [version](const TAdvStringGrid* grid, int row) {
    return ReadLoadingRow(grid, row, version);
  });
}

// The grid is committed to the store before the rows are copied, so the latest cell contents are
// included. `changed` is only ever raised, which lets a caller pass one flag through several
// sheets.
bool TSoilEditForm::SaveLoadingSheet(TBoringLogDataLists& lists, bool& changed) {
  StoreLoadingSheet();
  lists.PoreLoadings = gLoadingSheet.Store.Items;
  if (gLoadingSheet.Store.Modified) changed = true;
  return true;
}

QString TSoilEditForm::FormatLoadingModulus(const TExponential& value) const {
  if (value.IsNoValue()) return QString();
  // "exp" (any setting but the plain-number one) shows the value's own text.
  if (FSetting.pore_loading_value_type != 0) return value.GetText();
  const double number = value.GetDouble();
  // Fewer decimals are shown as the number grows: 0.25 gives "0.250", 2.5 "2.50", 25 "25.0" and
  // 250 "250". Any negative number falls into the first case and gets three decimals.
  const QString pattern = number < 1 ? u"0.000"_s : number < 10 ? u"0.00"_s : number < 100 ? u"0.0"_s : u"0"_s;
  return FormatFloatPattern(pattern, number);
}

QString TSoilEditForm::GetLoadingColumnHint(int col) { return gLoadingSheet.Frame.Hint(col); }

// The rows go through a temporary list: they are read from the grid, the setting is switched, and
// the reload writes them again in the new form. The modified state is saved in `changed` and put
// back last, so that the reload does not decide it.
void TSoilEditForm::ChangeLoadingValueType(std::int32_t type) {
  TBoringLogDataLists kept;
  bool changed = false;
  SaveLoadingSheet(kept, changed);
  FSetting.pore_loading_value_type = type;
  LoadLoadingSheet(kept);
  SetLoadingModified(changed);
}

void TSoilEditForm::SetLoadingModified(bool value) { gLoadingSheet.Store.SetModified(value); }

void TSoilEditForm::IsLoadingModified(bool& flag) {
  if (gLoadingSheet.Store.Modified) flag = true;
}
