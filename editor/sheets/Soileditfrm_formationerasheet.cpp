// The geological age sheet's two column tables, its row writer and reader for each layout, its
// cell events (each reads the format version anew); the steps the main form calls.

#include "Soileditfrm_formationerasheet.h"

#include "Soileditfrm.h"
#include "Varendatacheck.h"
#include "Varennumutil.h"

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kUpperDepthHint = u"上端深度(GL-m)を入力してください。"_s;
const QString kLowerDepthHint = u"下端深度(GL-m)を入力してください。"_s;
const QString kCodePattern = u"00000"_s;
const QString kLimitPattern = u"000000000"_s;

// Versions 2.00 to 2.10: the time code and its name.
std::vector<TSheetColumn> CodeNameColumns() {
  return {
      {u"上端深度"_s, 69, edFloat, true, 0xD0E8F0, 0xF8FEFF, kUpperDepthHint, imClose, TCellCheck::Depth, {}},
      {u"下端深度"_s, 73, edFloat, true, 0xD0E8F0, 0xF8FEFF, kLowerDepthHint, imClose, TCellCheck::Depth, {}},
      {u"コード"_s, 90, edPositiveNumeric, false, 0xF0F0B0, 0xF9F9E0,
       u"時代コードを入力してください。\n不明の時は99999を入力してください。"_s, imClose, TCellCheck::None, {}},
      {u"名称"_s, 94, edNormal, false, 0xE8F8F8, 0xF8FFFF, u"地層時代名称を入力してください。"_s, imOpen,
       TCellCheck::None, {}},
  };
}

// From 3.00: the name and the four nine-digit limits.
std::vector<TSheetColumn> NameLimitsColumns() {
  const QString unknown = u"\n不明の時は000000000を入力してください。"_s;
  const QString noRange = u"\n範囲のない地質時代の場合は上限と同じ値を入力してください。"_s;
  return {
      {u"上端深度"_s, 69, edFloat, true, 0xD0E8F0, 0xF8FEFF, kUpperDepthHint, imClose, TCellCheck::Depth, {}},
      {u"下端深度"_s, 73, edFloat, true, 0xD0E8F0, 0xF8FEFF, kLowerDepthHint, imClose, TCellCheck::Depth, {}},
      {u"地質時代名"_s, 90, edNormal, false, 0xE8F8F8, 0xF8FFFF, u"地層時代名を入力してください。"_s, imOpen,
       TCellCheck::None, {}},
      {u"形成年代上限"_s, 94, edPositiveNumeric, false, 0xD0E8F0, 0xF8FEFF, u"形成年代上限を入力してください。"_s + unknown,
       imClose, TCellCheck::None, {}},
      {u"形成年代下限"_s, 91, edPositiveNumeric, false, 0xD0E8F0, 0xF8FEFF,
       u"形成年代下限を入力してください。"_s + unknown + noRange, imClose, TCellCheck::None, {}},
      {u"変成年代上限"_s, 90, edPositiveNumeric, false, 0xF0F0B0, 0xF9F9E0, u"変成年代上限を入力してください。"_s + unknown,
       imClose, TCellCheck::None, {}},
      {u"変成年代下限"_s, 93, edPositiveNumeric, false, 0xF0F0B0, 0xF9F9E0,
       u"変成年代下限を入力してください。"_s + unknown + noRange, imClose, TCellCheck::None, {}},
  };
}

const std::vector<TSheetColumn>& CodeNameTable() {
  static const std::vector<TSheetColumn> table = CodeNameColumns();
  return table;
}
const std::vector<TSheetColumn>& NameLimitsTable() {
  static const std::vector<TSheetColumn> table = NameLimitsColumns();
  return table;
}

// The table the cell events of a version use: below 2.00 (a disabled grid) the code layout's.
const std::vector<TSheetColumn>& TableOf(int version) {
  return FormationEraLayoutOf(version) == TFormationEraLayout::NameLimits ? NameLimitsTable() : CodeNameTable();
}

const TSheetColumn* ColumnOf(int col, int version) {
  const std::vector<TSheetColumn>& table = TableOf(version);
  if (col < 1 || col > static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(col - 1)];
}

int NameColumnOf(int version) {
  return FormationEraLayoutOf(version) == TFormationEraLayout::NameLimits ? 3 : 4;
}

TFormationEraSheetHolder gFormationEraSheet;

std::int32_t CellInt(const TAdvStringGrid* grid, int col, int row) {
  return TextToIntDef(grid->Cells(col, row), kNoValueInt, true);
}

// The cells keep the plain numbers; the float format pads them for display.
void WriteFormationEraRow(TAdvStringGrid* grid, int row, const TGeologicalAge& item, TFormationEraLayout layout) {
  grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(2, row, DepthToCellText(item.Depth));
  if (layout == TFormationEraLayout::NameLimits) {
    grid->SetCells(3, row, item.Name);
    grid->SetCells(4, row, IntToTextOrEmpty(item.FormationAgeUpper));
    grid->SetCells(5, row, IntToTextOrEmpty(item.FormationAgeLower));
    grid->SetCells(6, row, IntToTextOrEmpty(item.MetamorphicAgeUpper));
    grid->SetCells(7, row, IntToTextOrEmpty(item.MetamorphicAgeLower));
  } else {
    grid->SetCells(3, row, IntToTextOrEmpty(item.OldCode));
    grid->SetCells(4, row, item.Name);
  }
}

// A new item from the row: what the layout does not show stays unset.
TGeologicalAge ReadFormationEraRow(const TAdvStringGrid* grid, int row, TFormationEraLayout layout) {
  TGeologicalAge item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  if (layout == TFormationEraLayout::NameLimits) {
    item.Name = grid->Cells(3, row);
    item.FormationAgeUpper = CellInt(grid, 4, row);
    item.FormationAgeLower = CellInt(grid, 5, row);
    item.MetamorphicAgeUpper = CellInt(grid, 6, row);
    item.MetamorphicAgeLower = CellInt(grid, 7, row);
  } else {
    item.OldCode = CellInt(grid, 3, row);
    item.Name = grid->Cells(4, row);
  }
  return item;
}

}  // namespace

TFormationEraLayout FormationEraLayoutOf(int version) {
  if (version < 200) return TFormationEraLayout::None;
  return version <= 210 ? TFormationEraLayout::CodeName : TFormationEraLayout::NameLimits;
}

QString GetFormationEraHint(int col, int version) {
  if (FormationEraLayoutOf(version) == TFormationEraLayout::None) return QString();
  const TSheetColumn* column = ColumnOf(col, version);
  return column ? column->Hint : QString();
}

TFormationEraSheetHolder::TFormationEraSheetHolder() : Frame(NameLimitsColumns()) {}

TFormationEraSheetHolder& FormationEraSheetHolder() { return gFormationEraSheet; }

void TSoilEditForm::InitFormationEraSheet() {
  TFormationEraSheetHolder& sheet = gFormationEraSheet;
  const int version = FSetting.target_version;
  // Below 2.00 the columns stay as the last layout left them.
  if (FormationEraLayoutOf(version) != TFormationEraLayout::None) sheet.Frame.SetColumns(TableOf(version));
  sheet.Frame.Init(FormationEraSheet, sheet.Store, SheetHost());
  // The grid is editable exactly from 2.00 on; the window's enabling pass leaves it to this.
  FormationEraSheet->setProperty(kKeepsOwnEnabledProperty, true);
  FormationEraSheet->setEnabled(version >= 200);
  FormationEraSheet->FloatFormatter = [](const QString& pattern, double value) {
    return FormatFloatPattern(pattern, value);
  };
  FormationEraSheet->OnGetEditorProp = nullptr;  // no drop-down cells

  // The cell events read the format version at every call.
  FormationEraSheet->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont&) {
    // The fixed column of the data rows takes the depth stripes.
    const TSheetColumn* column = ColumnOf(col == 0 ? 1 : col, FSetting.target_version);
    if (column) SetStripeBrushColor(s, row, brush, column->EvenColor, column->OddColor);
  };
  FormationEraSheet->OnGetEditorType = [this](QObject*, int col, int, TEditorType& type) {
    if (col == NameColumnOf(FSetting.target_version)) type = edNormal;
    else if (col == 1 || col == 2) type = edFloat;
    else type = edPositiveNumeric;
  };
  FormationEraSheet->OnGetFloatFormat = [this](QObject*, int col, int, bool& isFloat, QString& format) {
    const bool limits = FormationEraLayoutOf(FSetting.target_version) == TFormationEraLayout::NameLimits;
    isFloat = true;
    if (col == 1 || col == 2) format = u"0.00"_s;
    else if (!limits && col == 3) format = kCodePattern;
    else if (limits && col >= 4 && col <= 7) format = kLimitPattern;
    else isFloat = false;
  };
  FormationEraSheet->OnGridHint = [this](QObject*, int col, int, QString& hint) {
    hint = GetFormationEraHint(col, FSetting.target_version);
  };
  // A limit holds nine digits: a longer one is refused at the cell (the cell keeps its text),
  // rather than shown and then stored as no value.
  FormationEraSheet->OnCellValidate = [this, frame = FormationEraSheet->OnCellValidate](
                                          QObject* s, int col, int row, QString& value, bool& valid) {
    const bool limits = FormationEraLayoutOf(FSetting.target_version) == TFormationEraLayout::NameLimits;
    if (limits && col >= 4 && col <= 7 && value.trimmed().size() > kLimitPattern.size()) {
      valid = false;
      return;
    }
    if (frame) frame(s, col, row, value, valid);
  };
  FormationEraSheet->OnSelectCell = [this](QObject* s, int col, int row, bool&) {
    if (!FGridCommon.SelectCell(s, col, row)) return;
    const int current = FSetting.target_version;
    SetStatusText(GetFormationEraHint(col, current));
    SetFocusImeMode(col == NameColumnOf(current) ? imOpen : imClose);
  };
}

bool TSoilEditForm::LoadFormationEraSheet(const TBoringLogDataLists& lists) {
  InitFormationEraSheet();
  TFormationEraSheetHolder& sheet = gFormationEraSheet;
  const TFormationEraLayout layout = FormationEraLayoutOf(FSetting.target_version);
  if (layout == TFormationEraLayout::None) {
    sheet.Store.Items = lists.GeologicalAges;
    return false;
  }
  sheet.Frame.Load(FormationEraSheet, sheet.Store, lists.GeologicalAges,
                   [layout](TAdvStringGrid* grid, int row, const TGeologicalAge& item) {
                     WriteFormationEraRow(grid, row, item, layout);
                   });
  return true;
}

void TSoilEditForm::StoreFormationEraSheet() {
  TFormationEraSheetHolder& sheet = gFormationEraSheet;
  const TFormationEraLayout layout = FormationEraLayoutOf(FSetting.target_version);
  if (layout == TFormationEraLayout::None) {
    // The grid shows none of the list: the store keeps the loaded ages, also when a refreshing
    // collection marked the sheet.
    sheet.Store.GridChanged = false;
    return;
  }
  sheet.Frame.Commit(FormationEraSheet, sheet.Store, [layout](const TAdvStringGrid* grid, int row) {
    return ReadFormationEraRow(grid, row, layout);
  });
}

bool TSoilEditForm::CollectFormationEra(TBoringLogDataLists& lists, bool& changed) {
  StoreFormationEraSheet();
  lists.GeologicalAges = gFormationEraSheet.Store.Items;
  if (gFormationEraSheet.Store.Modified) changed = true;
  return true;
}

void TSoilEditForm::SetFormationEraModified(bool value) { gFormationEraSheet.Store.SetModified(value); }

void TSoilEditForm::IsFormationEraModified(bool& flag) {
  if (gFormationEraSheet.Store.Modified) flag = true;
}
