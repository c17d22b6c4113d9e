// The maximum core length and RQD sheet: set-up, load, commit, the computation of a row, the
// checks, and the tab's command panel shared with the core recovery grid.

#include "Soileditfrm_maxcorerqdsheet.h"

#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Soileditfrm_coreaquisitionratesheet.h"
#include "Soileditfrm_sheetpaste.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "Zrconverterror.h"

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

TMaxCoreRQDSheetHolder gMaxCoreRQDSheet;

constexpr int kMinCoreLengthCols = 13;
constexpr std::uint32_t kDepthEven = 0xD0E8F0, kDepthOdd = 0xF8FEFF;
constexpr std::uint32_t kValueEven = 0xF0F0B0, kValueOdd = 0xF9F9E0;
constexpr std::uint32_t kTextEven = 0xE8F8F8, kTextOdd = 0xF8FFFF;

QString MaxCoreRQDHint(int col) {
  switch (col) {
    case 1:
      return u"下端深度(GL-m)を入力してください。\n下端深度のみを入力した場合、最大コア長とRQDは設定されないと見なします。"_s;
    case 2:
      return u"最大コア長(cm)を入力してください。\n値を設定しない深度範囲は-を入れてください。\nなお、コア長を入力することで自動的に入力されます。"_s;
    case 3:
      return u"RQDを入力してください。\n値を設定しない深度範囲は-を入れてください。\nなお、コア長を入力することで自動的に入力されます。"_s;
    default: return u"それぞれのコア長(cm)を入力してください。"_s;
  }
}

// Sets the column count and merges "コア長" over every core length column.
void ShapeCoreLengthColumns(TAdvStringGrid* grid, int count) {
  const int old = grid->ColCount();
  if (grid->IsBaseCell(kFirstCoreLengthCol, 0)) grid->SplitCells(kFirstCoreLengthCol, 0);
  grid->SetColCount(count);
  for (int col = std::max(old, kFirstCoreLengthCol); col < count; ++col) grid->SetColWidth(col, 50);
  grid->SetCells(kFirstCoreLengthCol, 0, u"コア長"_s);
  grid->MergeCells(kFirstCoreLengthCol, 0, count - kFirstCoreLengthCol, 1);
  gMaxCoreRQDSheet.ColumnCount = count;
}

void WriteMaxCoreRow(TSoilEditForm& form, TAdvStringGrid* grid, int row, const TCoreLengthInfo& item) {
  grid->SetCells(1, row, soil_edit_sheet::DepthToCellText(item.Depth));
  form.SetTaggedIntCell(grid, 2, row, item.MaxCoreLength);
  form.SetTaggedIntCell(grid, 3, row, item.RQD);
  for (qsizetype k = 0; k < item.CoreLengths.size(); ++k)
    grid->SetCells(kFirstCoreLengthCol + static_cast<int>(k), row, item.CoreLengths[k].GetText());
}

TCoreLengthInfo ReadMaxCoreRow(TSoilEditForm& form, TAdvStringGrid* grid, int row, const TCoreLengthInfo* loaded) {
  TCoreLengthInfo item;
  item.Depth = soil_edit_sheet::CellTextToDepth(grid->Cells(1, row));
  item.MaxCoreLength = form.GetTaggedIntCellDashUnset(grid, 2, row);
  item.RQD = form.GetTaggedIntCellDashUnset(grid, 3, row);
  // A "-" the load wrote for an unset value, in a cell not typed into since, keeps the loaded
  // value with its tag (the k-th row of a depth stands for the loaded k-th item there).
  const auto keepLoaded = [&](int col, TTaggedInt& value, TTaggedInt TCoreLengthInfo::*member) {
    if (grid->Cells(col, row) != u"-"_s || gMaxCoreRQDSheet.TypedCells.count({col, row}) || !loaded) return;
    if ((loaded->*member).IsNoValue()) value = loaded->*member;
  };
  keepLoaded(2, item.MaxCoreLength, &TCoreLengthInfo::MaxCoreLength);
  keepLoaded(3, item.RQD, &TCoreLengthInfo::RQD);
  for (int col = kFirstCoreLengthCol; col < grid->ColCount(); ++col) {
    int value = 0;
    if (CellTextToInt(grid->Cells(col, row), value)) item.CoreLengths.append(TaInt(value));
  }
  return item;
}

// What a cell of the column takes of a text, typed or pasted alike: the text in the cell's own
// form and true, or the previous text back and false. A core length piece is checked by its
// editor alone.
bool MaxCoreRQDTextTaken(int col, QString& value, const QString& previous) {
  if (col == 1) return ValidateDepthText(value, previous, false);
  if (col == 2 || col == 3) return ValidateIntOrDashText(value, previous);
  return true;
}

}  // namespace

TMaxCoreRQDSheetHolder& MaxCoreRQDSheetHolder() { return gMaxCoreRQDSheet; }

void TSoilEditForm::InitMaxCoreRQDSheet() {
  TMaxCoreRQDSheetHolder& sheet = gMaxCoreRQDSheet;
  TAdvStringGrid* grid = MaxCoreRQDSheet;
  sheet.Store.ChangeListener = &FModifyMessenger;
  sheet.Store.Clear();
  sheet.Store.Modified = false;
  sheet.Store.GridChanged = false;
  sheet.TypedCells.clear();
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&sheet.UndoSet);
  ZrSetControlTag(grid, grid->Tag);
  // (Each change of the fixed area goes over every cell: only when it differs.)
  if (grid->FixedRows() != 1) grid->SetFixedRows(1);
  if (grid->FixedCols() != 1) grid->SetFixedCols(1);
  grid->SplitAllCells();
  const int widths[] = {20, 63, 77, 59};
  const QString headers[] = {QString(), u"下端深度"_s, u"最大コア長"_s, u"RQD"_s};
  grid->SetColCount(sheet.ColumnCount);
  for (int col = 0; col < kFirstCoreLengthCol; ++col) {
    grid->SetColWidth(col, widths[col]);
    grid->SetCells(col, 0, headers[col]);
  }
  for (int col = kFirstCoreLengthCol; col < grid->ColCount(); ++col) grid->SetColWidth(col, 50);
  ShapeCoreLengthColumns(grid, std::max(sheet.ColumnCount, kFirstCoreLengthCol + 1));
  if (grid->IsBaseCell(kFirstCoreLengthCol, 0)) grid->SplitCells(kFirstCoreLengthCol, 0);
  grid->MergeCells(kFirstCoreLengthCol, 0, kMinCoreLengthCols, 1);
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AllowClipboardRowGrow = true;  // a pasted block gets a row for every line
  // A pasted cell gets the check a typed one gets, with no dialog: a refused one keeps its text.
  SetPastedCellRule(grid, [](int col, int, QString& text, const QString& previous) {
    return MaxCoreRQDTextTaken(col, text, previous);
  });
  grid->Navigation.AllowClipboardColGrow = false;
  grid->Sizing.Cols = true;
  grid->SetRowCount(grid->FixedRows() + 1);  // the rows beyond go whole, not cell by cell
  ResetRowCount(grid, 1);
  for (int col = 1; col < grid->ColCount(); ++col) grid->RemoveComment(col, 1);

  grid->OnGetCellColor = [](QObject* s, int row, int col, QBrush& brush, TGridCellFont&) {
    if (col == 1) SetStripeBrushColor(s, row, brush, kDepthEven, kDepthOdd);
    else if (col == 2 || col == 3) SetStripeBrushColor(s, row, brush, kValueEven, kValueOdd);
    else if (col >= kFirstCoreLengthCol) SetStripeBrushColor(s, row, brush, kTextEven, kTextOdd);
  };
  grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& type) {
    if (col == 1) type = edFloat;
    else if (col == 2 || col == 3) type = edNumeric;
    else if (col >= kFirstCoreLengthCol) type = edPositiveNumeric;
  };
  grid->OnGetFloatFormat = [grid](QObject*, int col, int row, bool& isFloat, QString& format) {
    isFloat = col >= 1 && !(col <= 3 && col >= 2 && grid->Cells(col, row) == u"-"_s);
    format = col == 1 ? u"0.00"_s : u"0"_s;
  };
  grid->OnGridHint = [](QObject*, int col, int, QString& hint) { hint = MaxCoreRQDHint(col); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool&) {
    if (!FGridCommon.SelectCell(s, col, row)) return;
    SetStatusText(MaxCoreRQDHint(col));
    SetFocusImeMode(soil_edit_sheet::imClose);
  };
  grid->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    MaxCoreRQDSheetCellValidate(col, row, value, valid);
  };
}

bool TSoilEditForm::LoadMaxCoreRQDSheet(const TBoringLogDataLists& lists) {
  InitMaxCoreRQDSheet();
  TMaxCoreRQDSheetHolder& sheet = gMaxCoreRQDSheet;
  TAdvStringGrid* grid = MaxCoreRQDSheet;
  sheet.Store.Items = lists.CoreLengthInfos;
  int pieces = kMinCoreLengthCols;
  for (const TCoreLengthInfo& item : lists.CoreLengthInfos)
    pieces = std::max(pieces, static_cast<int>(item.CoreLengths.size()));
  ShapeCoreLengthColumns(grid, kFirstCoreLengthCol + pieces);
  grid->SetRowCount(grid->FixedRows() + static_cast<int>(lists.CoreLengthInfos.size()) + 1);
  grid->BeginUpdate();
  int row = grid->FixedRows();
  for (const TCoreLengthInfo& item : lists.CoreLengthInfos) WriteMaxCoreRow(*this, grid, row++, item);
  ClearLastRow(grid);
  for (int col = 1; col < grid->ColCount(); ++col) grid->RemoveComment(col, grid->RowCount() - 1);
  grid->EndUpdate();
  return true;
}

void TSoilEditForm::CommitMaxCoreRQDSheet() {
  TMaxCoreRQDData& store = gMaxCoreRQDSheet.Store;
  if (!store.GridChanged) return;
  TAdvStringGrid* grid = MaxCoreRQDSheet;
  std::vector<TCoreLengthInfo> items;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    if (!RowHasText(grid, row)) continue;
    const TDepth depth = soil_edit_sheet::CellTextToDepth(grid->Cells(1, row));
    int k = 0;
    for (const TCoreLengthInfo& item : items) k += item.Depth.GetValue() == depth.GetValue();
    const TCoreLengthInfo* loaded = nullptr;
    for (const TCoreLengthInfo& item : store.Items)
      if (item.Depth.GetValue() == depth.GetValue() && k-- == 0) {
        loaded = &item;
        break;
      }
    items.push_back(ReadMaxCoreRow(*this, grid, row, loaded));
  }
  store.Items = std::move(items);
  store.GridChanged = false;
}

bool TSoilEditForm::CollectMaxCoreRQD(TBoringLogDataLists& lists, bool& changed) {
  CommitMaxCoreRQDSheet();
  lists.CoreLengthInfos = gMaxCoreRQDSheet.Store.Items;
  if (gMaxCoreRQDSheet.Store.Modified) changed = true;
  return true;
}

void TSoilEditForm::SetMaxCoreRQDModified(bool value) { gMaxCoreRQDSheet.Store.SetModified(value); }

void TSoilEditForm::GetMaxCoreRQDModified(bool& flag) {
  if (gMaxCoreRQDSheet.Store.Modified) flag = true;
}

void TSoilEditForm::RecalcMaxCoreRQDRow(int row) {
  TAdvStringGrid* grid = MaxCoreRQDSheet;
  if (row < 0) {
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) RecalcMaxCoreRQDRow(r);
    return;
  }
  if (row < grid->FixedRows() || row >= grid->RowCount()) return;
  int count = 0;
  long long sum = 0;
  int greatest = 0;
  for (int col = kFirstCoreLengthCol; col < grid->ColCount(); ++col) {
    const QString text = grid->Cells(col, row);
    if (text.isEmpty()) continue;
    int value = -1;
    if (!CellTextToInt(text, value) || value < 0) continue;
    ++count;
    if (value > 9) sum += value;
    greatest = std::max(greatest, value);
  }
  if (grid->ColCount() < 5 || count == 0) {
    if (!IsManualCell(grid, 2, row)) SetAutoCellText(grid, 2, row, QString());
    if (!IsManualCell(grid, 3, row)) SetAutoCellText(grid, 3, row, QString());
    return;
  }
  if (!IsManualCell(grid, 2, row)) SetAutoCellText(grid, 2, row, QString::number(greatest));
  // The depths in hundredths of a metre; one that reads as no number counts as none.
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
  int depth = 0;
  if (!depthAt(row, depth)) return;
  int length = depth;
  for (int above = row - 1; above >= grid->FixedRows(); --above) {
    int up = 0;
    if (!depthAt(above, up)) continue;
    length = depth - up;
    break;
  }
  length = std::max(0, length);
  if (IsManualCell(grid, 3, row)) return;
  SetAutoCellText(grid, 3, row, length < 1 ? QString() : QString::number(sum * 100 / length));
}

void TSoilEditForm::MaxCoreRQDSheetCellValidate(int col, int row, QString& value, bool& valid) {
  TAdvStringGrid* grid = MaxCoreRQDSheet;
  const QString previous = FGridCommon.CellText;
  valid = true;
  valid = MaxCoreRQDTextTaken(col, value, previous);
  if (!valid) return;
  if (col == 1) {
    grid->SetCells(col, row, value);
    RecalcMaxCoreRQDRow(row);
    for (int below = row + 1; below < grid->RowCount(); ++below) {
      if (grid->Cells(1, below).isEmpty()) continue;
      RecalcMaxCoreRQDRow(below);
      break;
    }
  } else if (col == 2 || col == 3) {
    SetCellText(grid, col, row, value);
    if (value.isEmpty()) {
      RecalcMaxCoreRQDRow(row);
      value = grid->Cells(col, row);
    }
  } else if (col >= kFirstCoreLengthCol) {
    grid->SetCells(col, row, value);
    RecalcMaxCoreRQDRow(row);
  }
  gMaxCoreRQDSheet.TypedCells.insert({col, row});
  TVarenAdvStringGridUndoManager* recorder = gMaxCoreRQDSheet.UndoSet.Recorder();
  if (recorder && recorder->RecordCellChange(grid, col, row, value)) gMaxCoreRQDSheet.Store.SetModified(true);
}

void TSoilEditForm::RecalcMaxCoreRQDButtonClick() {
  RecalcMaxCoreRQDRow(-1);
  gMaxCoreRQDSheet.Store.SetModified(true);
  if (!CoreAquisitionRateSheet->isHidden()) {
    RecalcCoreAquisitionRateRow(-1);
    SetCoreAquisitionRateModified(true);
  }
}

void TSoilEditForm::AddCoreLengthCellClick() {
  ShapeCoreLengthColumns(MaxCoreRQDSheet, MaxCoreRQDSheet->ColCount() + 1);
}

void TSoilEditForm::ClearMaxCoreRQDSheets() {
  InitMaxCoreRQDSheet();
  InitCoreAquisitionRateSheet();
  gMaxCoreRQDSheet.UndoSet.Record(MaxCoreRQDSheet);
  CoreAquisitionRateSheetHolder().UndoSet.Record(CoreAquisitionRateSheet);
}

void TSoilEditForm::BuildMaxCoreRQDPanel() {
  // The tab: the command panel along the top, the core recovery grid on the left, the maximum
  // core length grid filling the rest.
  auto* box = static_cast<QBoxLayout*>(MaxCoreRQDTab->layout());
  box->removeWidget(MaxCoreRQDSheet);
  box->removeWidget(CoreAquisitionRateSheet);
  auto* panel = new QWidget(MaxCoreRQDTab);
  panel->setObjectName(u"MaxCoreRQDCommandPanel"_s);
  panel->setFixedHeight(38);
  auto* buttons = new QHBoxLayout(panel);
  buttons->setContentsMargins(4, 2, 4, 2);
  RecalcMaxCoreRQDButton = new QPushButton(u"再計算"_s, panel);
  RecalcMaxCoreRQDButton->setObjectName(u"RecalcMaxCoreRQDButton"_s);
  AddCoreLengthCell = new QPushButton(u"コア長セルの追加"_s, panel);
  AddCoreLengthCell->setObjectName(u"AddCoreLengthCell"_s);
  buttons->addWidget(RecalcMaxCoreRQDButton);
  buttons->addWidget(AddCoreLengthCell);
  buttons->addStretch(1);
  box->addWidget(panel);
  auto* grids = new QHBoxLayout();
  CoreAquisitionRateSheet->setFixedWidth(20 + 63 + 55 + 53 + 52 + 24);
  grids->addWidget(CoreAquisitionRateSheet);
  grids->addWidget(MaxCoreRQDSheet, 1);
  box->addLayout(grids, 1);
  connect(RecalcMaxCoreRQDButton, &QPushButton::clicked, this, &TSoilEditForm::RecalcMaxCoreRQDButtonClick);
  connect(AddCoreLengthCell, &QPushButton::clicked, this, &TSoilEditForm::AddCoreLengthCellClick);
}
