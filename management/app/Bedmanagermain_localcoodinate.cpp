// The local coordinates page: the definitions row, the columns that grow with the project's
// definitions and the add button, the project to the grid and back, and X and Y for the
// coordinate conversion window.

#include "Bedmanagermain_localcoodinate.h"

#include "Bedmanagermain.h"
#include "Bedmanagermain_coodinate.h"
#include "Basicdataobject.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QBrush>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace bedmanager {

bool FindLocalXYIndexes(const QStringList& definitions, int& xIndex, int& yIndex) {
  xIndex = -1;
  yIndex = -1;
  for (int i = 0; i < definitions.size(); ++i) {
    const QString upper = definitions.at(i).toUpper();
    if (upper == u"X"_s) xIndex = i;
    if (upper == u"Y"_s) yIndex = i;
  }
  return xIndex >= 0 && yIndex >= 0;
}

}  // namespace bedmanager

using namespace bedmanager;

namespace {

constexpr int kLocalColumnWidth = 150;
constexpr int kLocalMinimumColumns = 5;

}  // namespace

int TBedManagerMainForm::FirstBoringRow(const TAdvStringGrid* grid) const {
  return grid == LocalCoodinateSheet ? kLocalFirstBoringRow : grid->FixedRows();
}

void TBedManagerMainForm::BindLocalCoodinateSheet() {
  TAdvStringGrid* grid = LocalCoodinateSheet;
  const char16_t* headers[] = {u"連番", u"ボーリング名", u"座標1", u"座標2", u"座標3"};
  const int widths[] = {40, 125, kLocalColumnWidth, kLocalColumnWidth, kLocalColumnWidth};
  for (int col = 0; col < kLocalMinimumColumns; ++col) {
    grid->SetCells(col, 0, QString::fromUtf16(headers[col]));
    grid->SetColWidth(col, widths[col]);
  }
  grid->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    LocalCoodinateSheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnIsFixedCell = [this](QObject* s, int row, int col, bool& fixed) {
    LocalCoodinateSheetIsFixedCell(s, row, col, fixed);
  };
  grid->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) {
    LocalCoodinateSheetGetEditorType(s, col, row, e);
  };
  grid->OnGetFloatFormat = [this](QObject* s, int col, int row, bool& f, QString& format) {
    LocalCoodinateSheetGetFloatFormat(s, col, row, f, format);
  };
  grid->OnGridHint = [this](QObject* s, int col, int row, QString& hint) {
    LocalCoodinateSheetGridHint(s, col, row, hint);
  };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool& can) {
    LocalCoodinateSheetSelectCell(s, col, row, can);
  };
  grid->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    LocalCoodinateSheetCellValidate(s, col, row, value, valid);
  };
  connect(AddLocalButton, &QPushButton::clicked, this, [this] { AddLocalButtonClick(); });
}

// --- set-up, the project to the page and back ---

void TBedManagerMainForm::InitLocalCoodinateTab() {
  FLocalCoodinateData.ChangeListener = &FModifyMessenger;
  TAdvStringGrid* grid = LocalCoodinateSheet;
  const TQuietSelection quiet(grid);
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&FLocalCoodinateUndo);
  grid->MergeCells(0, 0, 1, 2);
  ResetRowCount(grid, 2);
  grid->SetCells(1, 0, u"ボーリング名"_s);
  grid->SetCells(0, kLocalFirstBoringRow, u"1"_s);
  grid->SetColRow(kLocalFirstColumn, kLocalFirstBoringRow);
}

bool TBedManagerMainForm::ShowLocalCoodinateTab(const TBedManagerData& project) {
  InitLocalCoodinateTab();
  FLocalCoodinateData.ChangeListener = &FModifyMessenger;
  FLocalCoodinateData.Clear();
  FLocalCoodinateData.Modified = false;
  FLocalCoodinateData.GridChanged = false;
  TBedManagerCoodinate& data = FLocalCoodinateData.Data;
  TAdvStringGrid* grid = LocalCoodinateSheet;
  const TQuietSelection quiet(grid);
  data.CoordinateDefinitions = project.CoordinateDefinitions;
  const int definitions = static_cast<int>(project.CoordinateDefinitions.size());
  grid->SetColCount(definitions >= 3 ? definitions + kLocalFirstColumn : kLocalMinimumColumns);
  for (int k = 0; k < definitions; ++k)
    grid->SetCells(kLocalFirstColumn + k, kLocalDefinitionRow, project.CoordinateDefinitions.at(k));
  grid->SetColRow(kLocalFirstColumn, kLocalDefinitionRow);
  if (project.Borings.empty()) return true;
  grid->SetRowCount(kLocalFirstBoringRow + static_cast<int>(project.Borings.size()));
  for (std::size_t i = 0; i < project.Borings.size(); ++i) {
    const QStringList& values = project.Borings[i].local_coodinates;
    data.BoringLocalCoordinates.push_back(values);
    const int row = kLocalFirstBoringRow + static_cast<int>(i);
    for (int k = 0; k < values.size() && kLocalFirstColumn + k < grid->ColCount(); ++k)
      grid->SetCells(kLocalFirstColumn + k, row, values.at(k));
  }
  return true;
}

void TBedManagerMainForm::ReadLocalCoodinateSheet() {
  if (!FLocalCoodinateData.GridChanged) return;
  TBedManagerCoodinate& data = FLocalCoodinateData.Data;
  data.BoringLocalCoordinates.clear();
  data.CoordinateDefinitions.clear();
  TAdvStringGrid* grid = LocalCoodinateSheet;
  std::vector<int> used;
  for (int col = kLocalFirstColumn; col < grid->ColCount(); ++col) {
    const QString definition = grid->Cells(col, kLocalDefinitionRow);
    if (!definition.isEmpty()) {
      data.CoordinateDefinitions.append(definition);
      used.push_back(col);
      continue;
    }
    bool hasValues = false;
    for (int row = kLocalFirstBoringRow; row < grid->RowCount() && !hasValues; ++row)
      hasValues = !grid->Cells(col, row).isEmpty();
    if (hasValues)
      ShowPlatformMessage(u"ローカル座標名が設定されていない列:"_s + QString::number(col + 1) +
                          u"列目にデータがありますが、このデータは保存されません"_s);
  }
  // Every boring row is read, so a boring without a name keeps its own row; only the one empty
  // row of a project without borings is passed over.
  for (int row = kLocalFirstBoringRow; row < grid->RowCount(); ++row) {
    if (FProject.Borings.empty() && !RowHasText(grid, row)) continue;
    QStringList values;
    for (int col : used) values.append(grid->Cells(col, row));
    data.BoringLocalCoordinates.push_back(values);
  }
  FLocalCoodinateData.GridChanged = false;
}

bool TBedManagerMainForm::ApplyLocalCoodinateTab(TBedManagerData& project, bool& modified) {
  ReadLocalCoodinateSheet();
  const TBedManagerCoodinate& data = FLocalCoodinateData.Data;
  project.CoordinateDefinitions = data.CoordinateDefinitions;
  for (std::size_t i = 0; i < data.BoringLocalCoordinates.size() && i < project.Borings.size(); ++i)
    project.Borings[i].local_coodinates = data.BoringLocalCoordinates[i];
  if (FLocalCoodinateData.Modified) modified = true;
  return true;
}

bool TBedManagerMainForm::GetLocalCoodinateXY(std::vector<TFixFloat>& xs, std::vector<TFixFloat>& ys) {
  ReadLocalCoodinateSheet();
  xs.clear();
  ys.clear();
  const TBedManagerCoodinate& data = FLocalCoodinateData.Data;
  int xIndex = -1;
  int yIndex = -1;
  if (data.CoordinateDefinitions.isEmpty() || !FindLocalXYIndexes(data.CoordinateDefinitions, xIndex, yIndex))
    return false;
  auto valueOf = [](const QStringList& values, int index) {
    TFixFloat value(4, kNoValueInt, kKindTFixFloat);
    try {
      value.SetText(values.value(index));
    } catch (const EZrConvertError&) {
      value.SetNoValue();  // a text that is no number reaches the window unset
    }
    return value;
  };
  for (const QStringList& values : data.BoringLocalCoordinates) {
    xs.push_back(valueOf(values, xIndex));
    ys.push_back(valueOf(values, yIndex));
  }
  return true;
}

void TBedManagerMainForm::AddLocalButtonClick() {
  TAdvStringGrid* grid = LocalCoodinateSheet;
  grid->SetColCount(grid->ColCount() + 1);
  const int col = grid->ColCount() - 1;
  grid->SetColWidth(col, kLocalColumnWidth);
  grid->SetCells(col, 0, u"座標"_s + QString::number(grid->ColCount() - 2));
  SetLocalCoodinateModified(true);
}

// --- the grid's handlers ---

QString TBedManagerMainForm::GetLocalCoodinateHint(int col, int row) const {
  if (row == kLocalDefinitionRow) return col < kLocalFirstColumn ? QString() : u"座標定義を入力してください"_s;
  if (col == 1) return u"ボーリング名の編集は基本情報でのみ行えます"_s;
  return u"座標を入力してください"_s;
}

void TBedManagerMainForm::LocalCoodinateSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush,
                                                          TGridCellFont&) {
  if (col == 0 || row < kLocalDefinitionRow) return;
  if (row == kLocalDefinitionRow) {
    if (col >= kLocalFirstColumn) brush = QBrush(ZrColorToQColor(clWindow));
    return;
  }
  std::uint32_t first = 0xf0f0b0, second = 0xf9f9e0;
  if (col == 1) {
    first = 0xe0e0e0;
    second = 0xf0f0f0;
  } else if (col % 2 == 1) {
    first = 0xe8f8f8;
    second = 0xf8ffff;
  }
  // The stripes count from the first boring row, one row below the first non-fixed row (the
  // last boring row keeps its stripe: the shifted row would lie past the grid).
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid || row >= grid->RowCount()) return;
  brush = QBrush(GridColorToQColor((row - kLocalFirstBoringRow) % 2 == 0 ? first : second));
}

void TBedManagerMainForm::LocalCoodinateSheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed) {
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid || col == 0 || row < grid->FixedRows()) return;
  isFixed = col == 1 && row == kLocalDefinitionRow;
}

void TBedManagerMainForm::LocalCoodinateSheetGetEditorType(QObject*, int col, int row, TEditorType& editor) {
  editor = col < kLocalFirstColumn || (row == kLocalDefinitionRow && col < kLocalFirstColumn) ? edNone : edNormal;
}

void TBedManagerMainForm::LocalCoodinateSheetGetFloatFormat(QObject*, int col, int, bool& isFloat, QString& format) {
  isFloat = col == 0;
  if (isFloat) format = u"0"_s;
}

void TBedManagerMainForm::LocalCoodinateSheetGridHint(QObject*, int col, int row, QString& hint) {
  hint = GetLocalCoodinateHint(col, row);
}

void TBedManagerMainForm::LocalCoodinateSheetSelectCell(QObject* sender, int col, int row, bool&) {
  if (!FGridCommon.SelectCell(sender, col, row)) return;
  SetStatusText(GetLocalCoodinateHint(col, row));
  SetImeModeOfFocus(1);
}

void TBedManagerMainForm::LocalCoodinateSheetCellValidate(QObject* sender, int col, int row, QString& value,
                                                          bool& valid) {
  valid = true;
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (TVarenAdvStringGridUndoSet* set = grid ? TVarenAdvStringGridUndoSet::FromTag(grid->Tag) : nullptr;
      set && set->Recorder() && set->Recorder()->RecordCellChange(grid, col, row, value))
    SetLocalCoodinateModified(true);
}
