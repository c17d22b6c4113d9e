// The core recovery sheet: set-up (shown only while the setting is on), load of the runs with a
// recovery, commit, the merge into the run list at collection, the computation and the checks.

#include "Soileditfrm_coreaquisitionratesheet.h"

#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Soileditfrm_sheetpaste.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "Zrconverterror.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

TCoreAquisitionRateSheetHolder gCoreAquisitionRateSheet;

constexpr std::uint32_t kDepthEven = 0xD0E8F0, kDepthOdd = 0xF8FEFF;
constexpr std::uint32_t kValueEven = 0xF0F0B0, kValueOdd = 0xF9F9E0;
constexpr std::uint32_t kTextEven = 0xE8F8F8, kTextOdd = 0xF8FFFF;

QString CoreAquisitionRateHint(int col) {
  switch (col) {
    case 1:
      return u"下端深度(GL-m)を入力してください。\n下端深度のみを入力した場合、最大コア長とRQDは設定されないと見なします。"_s;
    case 2: return u"掘進長(cm)です。"_s;
    case 3: return u"採取コアの長さ(cm)を入力してください。"_s;
    case 4: return u"コア採取率(%)を入力します。\n下端深度までの値を設定しない場合は-を入力してください。"_s;
    default: return QString();
  }
}

// What a cell of the column takes of a text, typed or pasted alike: the text in the cell's own
// form and true, or the previous text back and false.
bool CoreAquisitionRateTextTaken(int col, QString& value, const QString& previous) {
  switch (col) {
    case 1: return ValidateDepthText(value, previous, false);
    case 2:
    case 3: return ValidateIntText(value, previous, false);
    case 4: return ValidateIntOrDashText(value, previous);
    default: return true;
  }
}

}  // namespace

TCoreAquisitionRateSheetHolder& CoreAquisitionRateSheetHolder() { return gCoreAquisitionRateSheet; }

std::vector<TDrillingCoreInfo> MergeCoreAquisitionRates(const std::vector<TDrillingCoreInfo>& document,
                                                        std::vector<TDrillingCoreInfo> store) {
  std::vector<TDrillingCoreInfo> result;
  result.reserve(document.size() + store.size());
  const bool empty = store.empty();
  for (TDrillingCoreInfo item : document) {
    if (!empty) {
      for (TDrillingCoreInfo& row : store) {
        if (row.Depth.IsNoValue() || row.Depth.GetValue() != item.Depth.GetValue()) continue;
        item.AdvanceLength = row.AdvanceLength;
        item.CoreLength = row.CoreLength;
        item.CoreRecovery = row.CoreRecovery;
        row.Depth.SetNoValue();  // used up
        break;
      }
    }
    result.push_back(std::move(item));
  }
  for (TDrillingCoreInfo& row : store)
    if (!row.Depth.IsNoValue()) result.push_back(std::move(row));
  std::stable_sort(result.begin(), result.end(), [](const TDrillingCoreInfo& a, const TDrillingCoreInfo& b) {
    return TFixFloat::Compare(a.Depth, b.Depth) < 0;
  });
  return result;
}

void TSoilEditForm::InitCoreAquisitionRateSheet() {
  TCoreAquisitionRateSheetHolder& sheet = gCoreAquisitionRateSheet;
  TAdvStringGrid* grid = CoreAquisitionRateSheet;
  sheet.Store.ChangeListener = &FModifyMessenger;
  sheet.Store.Clear();
  sheet.Store.Modified = false;
  sheet.Store.GridChanged = false;
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&sheet.UndoSet);
  ZrSetControlTag(grid, grid->Tag);
  // (Each change of the fixed area goes over every cell: only when it differs.)
  if (grid->FixedRows() != 1) grid->SetFixedRows(1);
  if (grid->FixedCols() != 1) grid->SetFixedCols(1);
  grid->SplitAllCells();
  grid->SetColCount(5);
  const int widths[] = {20, 63, 55, 53, 52};
  const QString headers[] = {QString(), u"下端深度"_s, u"掘進長"_s, u"コア長"_s, u"採取率"_s};
  for (int col = 0; col < 5; ++col) {
    grid->SetColWidth(col, widths[col]);
    grid->SetCells(col, 0, headers[col]);
  }
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AllowClipboardRowGrow = true;  // a pasted block gets a row for every line
  // A pasted cell gets the check a typed one gets, with no dialog: a refused one keeps its text.
  SetPastedCellRule(grid, [](int col, int, QString& text, const QString& previous) {
    return CoreAquisitionRateTextTaken(col, text, previous);
  });
  grid->Navigation.AllowClipboardColGrow = false;
  grid->Sizing.Cols = true;
  grid->SetRowCount(grid->FixedRows() + 1);  // the rows beyond go whole, not cell by cell
  ResetRowCount(grid, 1);
  for (int col = 1; col < 5; ++col) grid->RemoveComment(col, 1);
  grid->setHidden(!FSetting.tabs.core_aquisition_rate_indipended);

  grid->OnGetCellColor = [](QObject* s, int row, int col, QBrush& brush, TGridCellFont&) {
    if (col == 1) SetStripeBrushColor(s, row, brush, kDepthEven, kDepthOdd);
    else if (col == 2 || col == 3) SetStripeBrushColor(s, row, brush, kValueEven, kValueOdd);
    else if (col == 4) SetStripeBrushColor(s, row, brush, kTextEven, kTextOdd);
  };
  grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& type) {
    if (col == 1) type = edFloat;
    else if (col == 2 || col == 3) type = edPositiveNumeric;
    else if (col == 4) type = edNumeric;
  };
  grid->OnGetFloatFormat = [grid](QObject*, int col, int row, bool& isFloat, QString& format) {
    isFloat = col >= 1 && col <= 4 && !(col == 4 && grid->Cells(col, row) == u"-"_s);
    format = col == 1 ? u"0.00"_s : u"0"_s;
  };
  grid->OnGridHint = [](QObject*, int col, int, QString& hint) { hint = CoreAquisitionRateHint(col); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool&) {
    if (!FGridCommon.SelectCell(s, col, row)) return;
    SetStatusText(CoreAquisitionRateHint(col));
    SetFocusImeMode(soil_edit_sheet::imClose);
  };
  grid->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    CoreAquisitionRateSheetCellValidate(col, row, value, valid);
  };
}

bool TSoilEditForm::LoadCoreAquisitionRateSheet(const TBoringLogDataLists& lists) {
  InitCoreAquisitionRateSheet();
  if (!FSetting.tabs.core_aquisition_rate_indipended) return true;
  TCoreAquisitionRateSheetHolder& sheet = gCoreAquisitionRateSheet;
  TAdvStringGrid* grid = CoreAquisitionRateSheet;
  sheet.Store.Items = lists.DrillingCoreInfos;
  const auto shown = [](const TDrillingCoreInfo& item) { return !item.CoreRecovery.IsNoValue(); };
  const int count = static_cast<int>(std::count_if(lists.DrillingCoreInfos.begin(), lists.DrillingCoreInfos.end(), shown));
  grid->SetRowCount(grid->FixedRows() + count + 1);
  int row = grid->FixedRows();
  for (const TDrillingCoreInfo& item : lists.DrillingCoreInfos) {
    if (!shown(item)) continue;
    grid->SetCells(1, row, soil_edit_sheet::DepthToCellText(item.Depth));
    grid->SetCells(2, row, IntToTextOrEmpty(item.AdvanceLength.GetValue()));
    grid->SetCells(3, row, IntToTextOrEmpty(item.CoreLength));
    if (item.CoreRecovery.GetValue() == -1) grid->SetCells(4, row, u"-"_s);
    else SetTaggedIntCell(grid, 4, row, item.CoreRecovery);
    ++row;
  }
  ClearLastRow(grid);
  for (int col = 1; col < 5; ++col) grid->RemoveComment(col, grid->RowCount() - 1);
  return true;
}

void TSoilEditForm::CommitCoreAquisitionRateSheet() {
  TCoreAquisitionRate& store = gCoreAquisitionRateSheet.Store;
  if (!store.GridChanged || !FSetting.tabs.core_aquisition_rate_indipended) return;
  TAdvStringGrid* grid = CoreAquisitionRateSheet;
  std::vector<TDrillingCoreInfo> items;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    if (!RowHasText(grid, row)) continue;
    TDrillingCoreInfo item;
    item.Depth = soil_edit_sheet::CellTextToDepth(grid->Cells(1, row));
    item.AdvanceLength = GetTaggedIntCell(grid, 2, row);
    int core = 0;
    item.CoreLength = CellTextToInt(grid->Cells(3, row), core) ? core : kNoValueInt;
    item.CoreRecovery = GetTaggedIntCellDash(grid, 4, row);
    items.push_back(std::move(item));
  }
  store.Items = std::move(items);
  store.GridChanged = false;
}

bool TSoilEditForm::CollectCoreAquisitionRate(TBoringLogDataLists& lists, bool& changed) {
  if (!FSetting.tabs.core_aquisition_rate_indipended || CoreAquisitionRateSheet->isHidden()) return true;
  TCoreAquisitionRate& store = gCoreAquisitionRateSheet.Store;
  CommitCoreAquisitionRateSheet();
  lists.DrillingCoreInfos = MergeCoreAquisitionRates(lists.DrillingCoreInfos, store.Items);
  if (store.Modified) changed = true;
  return true;
}

void TSoilEditForm::SetCoreAquisitionRateModified(bool value) { gCoreAquisitionRateSheet.Store.SetModified(value); }

void TSoilEditForm::GetCoreAquisitionRateModified(bool& flag) {
  if (gCoreAquisitionRateSheet.Store.Modified) flag = true;
}

void TSoilEditForm::RecalcCoreAquisitionRateRow(int row) {
  TAdvStringGrid* grid = CoreAquisitionRateSheet;
  if (row < 0) {
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) RecalcCoreAquisitionRateRow(r);
    return;
  }
  if (row < grid->FixedRows() || row >= grid->RowCount()) return;
  const auto depthAt = [this, grid](int r, int& cm) {
    const QString text = grid->Cells(1, r);
    if (text.isEmpty()) return false;
    try {
      cm = ParseFixFloat2(text);
    } catch (const EZrConvertError&) {
      return false;
    }
    return cm != kNoValueInt;
  };
  int length = 0;
  int typed = 0;
  if (IsManualCell(grid, 2, row) && CellTextToInt(grid->Cells(2, row), typed) && typed != 0) {
    length = typed;
  } else {
    int depth = 0;
    if (depthAt(row, depth)) {
      length = depth;
      for (int above = row - 1; above >= grid->FixedRows(); --above) {
        int up = 0;
        if (!depthAt(above, up)) continue;
        length = std::max(0, depth - up);
        break;
      }
      SetAutoCellText(grid, 2, row, QString::number(length));
    }
  }
  if (IsManualCell(grid, 4, row)) return;
  QString text;
  if (length > 0 && !grid->Cells(3, row).isEmpty()) {
    int core = 0;
    if (!CellTextToInt(grid->Cells(3, row), core)) core = 0;
    text = QString::number(static_cast<long long>(core) * 100 / length);
  }
  SetAutoCellText(grid, 4, row, text);
}

void TSoilEditForm::CoreAquisitionRateSheetCellValidate(int col, int row, QString& value, bool& valid) {
  TAdvStringGrid* grid = CoreAquisitionRateSheet;
  const QString previous = FGridCommon.CellText;
  valid = CoreAquisitionRateTextTaken(col, value, previous);
  if (!valid) return;
  switch (col) {
    case 1:
      grid->SetCells(col, row, value);
      RecalcCoreAquisitionRateRow(row);
      for (int below = row + 1; below < grid->RowCount(); ++below) {
        if (grid->Cells(1, below).isEmpty()) continue;
        RecalcCoreAquisitionRateRow(below);
        break;
      }
      break;
    case 2:
      SetCellText(grid, col, row, value);
      RecalcCoreAquisitionRateRow(row);
      // Emptied, or a typed 0 the recalculation took back: the computed text stays.
      if (value.isEmpty() || !IsManualCell(grid, col, row)) value = grid->Cells(col, row);
      break;
    case 3:
      grid->SetCells(col, row, value);
      RecalcCoreAquisitionRateRow(row);
      break;
    case 4:
      SetCellText(grid, col, row, value);
      if (value.isEmpty()) {
        RecalcCoreAquisitionRateRow(row);
        value = grid->Cells(col, row);
      }
      break;
    default: break;
  }
  TVarenAdvStringGridUndoManager* recorder = gCoreAquisitionRateSheet.UndoSet.Recorder();
  if (recorder && recorder->RecordCellChange(grid, col, row, value)) gCoreAquisitionRateSheet.Store.SetModified(true);
}
