// The position page: its columns as one table, the lists that follow the standard, the cell
// checks, the project to the grid and back, and the positions for the coordinate conversion
// window.

#include "Bedmanagermain_coodinate.h"

#include "Bedmanagermain.h"
#include "Basicdataobject.h"
#include "Boringcombolist.h"
#include "Cellvalidate.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrControlTag.h"

#include <QBrush>
#include <QComboBox>

#include <iterator>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace bedmanager {

QStringList GeodeticSystemItems(int version, int agencyKind) {
  QStringList items;
  SetGeodeticSystemItems(version, agencyKind, items);
  return items;
}

int GeodeticSystemItemOfCode(int code, int version, int agencyKind) {
  if (version >= 400) return code >= 0 && code <= 2 ? code : -1;
  if (version == 300 && agencyKind == 3) return 0;  // the one item, whatever the project held
  return code == 0 || code == 1 ? code : -1;
}

int GeodeticSystemCodeOfItem(int item, int version, int agencyKind) {
  if (item < 0) return -1;
  if (version >= 400) return item <= 2 ? item : -1;
  if (version == 300 && agencyKind == 3) return 1;
  return item <= 1 ? item : -1;
}

QStringList AcquisitionMethodItems(int version) {
  QStringList items;
  SetAcquisitionMethodItems(version, 0, items);
  return items;
}

namespace {
const int kAcquisitionCodes4[] = {1, 2, 3, 9};
const int kAcquisitionCodes3[] = {1, 2, 9};
}  // namespace

int AcquisitionItemOfCode(int code, int version) {
  const int* codes = version > 201 ? kAcquisitionCodes4 : kAcquisitionCodes3;
  const int count = version > 201 ? 4 : 3;
  for (int i = 0; i < count; ++i)
    if (codes[i] == code) return i;
  return -1;
}

int AcquisitionCodeOfItem(int item, int version) {
  const int count = version > 201 ? 4 : 3;
  if (item < 0 || item >= count) return -1;
  return (version > 201 ? kAcquisitionCodes4 : kAcquisitionCodes3)[item];
}

TQuietSelection::TQuietSelection(TAdvStringGrid* grid) : FGrid(grid), FHandler(std::move(grid->OnSelectCell)) {
  FGrid->OnSelectCell = nullptr;
}

TQuietSelection::~TQuietSelection() { FGrid->OnSelectCell = std::move(FHandler); }

QStringList ReadingAccuracyItems() {
  QStringList items;
  SetAccuracyItems(items);
  return items;
}

}  // namespace bedmanager

using namespace bedmanager;

namespace {

// One column of the position grid: headers (row 0, row 1 under a merged group), editor,
// number format, the two stripe colours, input method mode, width and hint.
struct TCoodinateColumn {
  const char16_t* Header;
  const char16_t* SubHeader;
  TEditorType Editor;
  const char16_t* FloatFormat;  // null: not a number column
  TColor First;
  TColor Second;
  int Ime;
  int Width;
  const char16_t* Hint;
};

const TCoodinateColumn kColumns[] = {
    {u"連番", nullptr, edNone, u"0", 0, 0, 1, 40, u""},
    {u"ボーリング名", nullptr, edNone, nullptr, 0xe0e0e0, 0xf0f0f0, 1, 126, u"ボーリング名の編集は基本情報でのみ行えます"},
    {u"調査位置", nullptr, edNormal, nullptr, 0xe8f8f8, 0xf8ffff, 2, 230, u"調査位置情報を記入してください"},
    {u"緯度", u"度", edNumeric, nullptr, 0xf0f0b0, 0xf9f9e0, 0, 39,
     u"緯度-度(北緯+:南緯-,-90～90)を入力してください。南緯0度は-0と入力します"},
    {nullptr, u"分", edPositiveNumeric, u"0", 0xf0f0b0, 0xf9f9e0, 0, 33, u"緯度-分(0～59)を入力してください"},
    {nullptr, u"秒", edFloat, u"0.0000", 0xf0f0b0, 0xf9f9e0, 0, 56, u"緯度-秒(0.0000～59.9999)を入力してください"},
    {u"経度", u"度", edNumeric, nullptr, 0xd0f8f8, 0xf0ffff, 0, 42,
     u"経度-度(東経+:西経-,-179～180)を入力してください。西経0度は-0と入力します"},
    {nullptr, u"分", edPositiveNumeric, u"0", 0xd0f8f8, 0xf0ffff, 0, 33, u"経度-分(0～59)を入力してください"},
    {nullptr, u"秒", edFloat, u"0.0000", 0xd0f8f8, 0xf0ffff, 0, 60, u"経度-秒(0.0000～59.9999)を入力してください"},
    {u"取得方法", nullptr, edComboList, nullptr, 0xf8f8f8, 0xfefefe, 0, 131, u"位置情報の取得方法を選択してください"},
    {u"取得方法説明", nullptr, edNormal, nullptr, 0xf8f8f8, 0xfefefe, 2, 155, u"取得方法の説明を入力してください"},
    {u"読み取り精度", nullptr, edComboList, nullptr, 0xe8f8f8, 0xf8ffff, 0, 144, u"読み取り精度を選択してください"},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kColAddress = 2, kColLatDegree = 3, kColLongDegree = 6, kColMethod = 9, kColDescription = 10,
              kColAccuracy = 11;

const TCoodinateColumn* ColumnOf(int col) { return col >= 0 && col < kColumnCount ? &kColumns[col] : nullptr; }

// A degree cell: "-0" stands (south latitude or west longitude 0), else a whole number.
bool ValidateDegreeText(QString& text, const QString& previous, int low, int high) {
  if (text.trimmed() == u"-0"_s) {
    text = u"-0"_s;
    return true;
  }
  return ValidateIntRangeText(text, previous, low, high);
}

QString ItemText(const QStringList& items, int index) {
  return index >= 0 && index < items.size() ? items.at(index) : QString();
}

}  // namespace

void TBedManagerMainForm::BindCoodinateSheet() {
  TAdvStringGrid* grid = CoodinateSheet;
  for (int col = 0; col < kColumnCount; ++col) {
    grid->SetColWidth(col, kColumns[col].Width);
    if (kColumns[col].Header) grid->SetCells(col, 0, QString::fromUtf16(kColumns[col].Header));
  }
  grid->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    CoodinateSheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) {
    CoodinateSheetGetEditorType(s, col, row, e);
  };
  grid->OnGetFloatFormat = [this](QObject* s, int col, int row, bool& f, QString& format) {
    CoodinateSheetGetFloatFormat(s, col, row, f, format);
  };
  grid->OnGetEditorProp = [this](QObject* s, int col, int row) { CoodinateSheetGetEditorProp(s, col, row); };
  grid->OnGridHint = [this](QObject* s, int col, int row, QString& hint) { CoodinateSheetGridHint(s, col, row, hint); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { CoodinateSheetSelectCell(s, col, row, can); };
  grid->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    CoodinateSheetCellValidate(s, col, row, value, valid);
  };
  GeodeticSystemCombo->setToolTip(u"測地系を選択してください。"_s);
  GeodeticSystemCombo->setPlaceholderText(u"測地系[必須]"_s);
}

// --- the page's set-up and its lists ---

void TBedManagerMainForm::SetCoodinateChoiceLists() {
  const int version = GetStandardVersion();
  FAcquisitionItems = AcquisitionMethodItems(version);
  FAccuracyItems = ReadingAccuracyItems();
  GeodeticSystemCombo->clear();
  GeodeticSystemCombo->addItems(GeodeticSystemItems(version, GetStandardAgencyKind()));
  GeodeticSystemCombo->setCurrentIndex(-1);
}

void TBedManagerMainForm::InitCoodinateTab() {
  FCoodinateData.ChangeListener = &FModifyMessenger;
  CoodinateSheet->Tag = TVarenAdvStringGridUndoSet::ToTag(&FCoodinateUndo);
  FCoodinateEditUndo.SetParent(this);
  ZrSetControlTag(GeodeticSystemCombo, UndoSetToTag(&FCoodinateEditUndo));
  SetCoodinateChoiceLists();
  TAdvStringGrid* grid = CoodinateSheet;
  const TQuietSelection quiet(grid);
  for (int col : {0, 1, 2, 9, 10, 11}) grid->MergeCells(col, 0, 1, 2);
  grid->MergeCells(kColLatDegree, 0, 3, 1);
  grid->MergeCells(kColLongDegree, 0, 3, 1);
  for (int col = kColLatDegree; col <= kColLongDegree + 2; ++col)
    grid->SetCells(col, 1, QString::fromUtf16(kColumns[col].SubHeader));
  ResetRowCount(grid, 1);
  grid->SetCells(0, grid->FixedRows(), u"1"_s);
}

// --- the project to the page and back ---

bool TBedManagerMainForm::ShowCoodinateTab(const TBedManagerData& project) {
  InitCoodinateTab();
  FCoodinateData.ChangeListener = &FModifyMessenger;
  FCoodinateData.Clear();
  FCoodinateData.Modified = false;
  FCoodinateData.GridChanged = false;
  TBedManagerCoodinate& data = FCoodinateData.Data;
  data.GeodeticSystem = project.GeodeticSystem;
  const int version = GetStandardVersion();
  GeodeticSystemCombo->setCurrentIndex(
      GeodeticSystemItemOfCode(project.GeodeticSystem, version, GetStandardAgencyKind()));
  TAdvStringGrid* grid = CoodinateSheet;
  const TQuietSelection quiet(grid);
  const int first = grid->FixedRows();
  if (!project.Borings.empty()) grid->SetRowCount(first + static_cast<int>(project.Borings.size()));
  for (std::size_t i = 0; i < project.Borings.size(); ++i) {
    const TBedManagerBoring& b = project.Borings[i];
    TBedManagerCoodinateRow row;
    row.Address = b.address;
    row.LongitudeDegrees = b.longitude_degree;
    row.LongitudeMinutes = b.longitude_minute;
    row.LongitudeSeconds = b.longitude_second;
    row.LatitudeDegrees = b.latitude_degree;
    row.LatitudeMinutes = b.latitude_minute;
    row.LatitudeSeconds = b.latitude_second;
    row.AcquisitionMethod = b.acquisition_method;
    row.AcquisitionDescription = b.acquisition_description;
    row.ReadingAccuracy = b.reading_accuracy;
    data.Rows.push_back(row);
    const int r = first + static_cast<int>(i);
    grid->SetCells(kColAddress, r, row.Address);
    grid->SetCells(3, r, row.LatitudeDegrees);
    grid->SetCells(4, r, row.LatitudeMinutes);
    grid->SetCells(5, r, row.LatitudeSeconds);
    grid->SetCells(6, r, row.LongitudeDegrees);
    grid->SetCells(7, r, row.LongitudeMinutes);
    grid->SetCells(8, r, row.LongitudeSeconds);
    grid->SetCells(kColMethod, r, ItemText(FAcquisitionItems, AcquisitionItemOfCode(row.AcquisitionMethod, version)));
    grid->SetCells(kColDescription, r, row.AcquisitionDescription);
    grid->SetCells(kColAccuracy, r,
                   row.ReadingAccuracy == kNoValueInt ? QString() : ItemText(FAccuracyItems, row.ReadingAccuracy));
  }
  grid->SetColRow(kColAddress, first);
  return true;
}

void TBedManagerMainForm::ReadCoodinateSheet() {
  if (!FCoodinateData.GridChanged) return;
  TBedManagerCoodinate& data = FCoodinateData.Data;
  data.Rows.clear();
  const int version = GetStandardVersion();
  data.GeodeticSystem =
      GeodeticSystemCodeOfItem(GeodeticSystemCombo->currentIndex(), version, GetStandardAgencyKind());
  TAdvStringGrid* grid = CoodinateSheet;
  // Every boring row is read, so a boring without a name keeps its own row; only the one empty
  // row of a project without borings is passed over.
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
    if (FProject.Borings.empty() && !RowHasText(grid, r)) continue;
    TBedManagerCoodinateRow row;
    row.Address = grid->Cells(kColAddress, r);
    row.LatitudeDegrees = grid->Cells(3, r);
    row.LatitudeMinutes = grid->Cells(4, r);
    row.LatitudeSeconds = grid->Cells(5, r);
    row.LongitudeDegrees = grid->Cells(6, r);
    row.LongitudeMinutes = grid->Cells(7, r);
    row.LongitudeSeconds = grid->Cells(8, r);
    row.AcquisitionMethod = AcquisitionCodeOfItem(FindComboIndex(grid, kColMethod, r, FAcquisitionItems), version);
    row.AcquisitionDescription = grid->Cells(kColDescription, r);
    const int accuracy = FindComboIndex(grid, kColAccuracy, r, FAccuracyItems);
    row.ReadingAccuracy = accuracy < 0 ? kNoValueInt : accuracy;
    data.Rows.push_back(row);
  }
  FCoodinateData.GridChanged = false;
}

bool TBedManagerMainForm::ApplyCoodinateTab(TBedManagerData& project, bool& modified) {
  ReadCoodinateSheet();
  const TBedManagerCoodinate& data = FCoodinateData.Data;
  project.GeodeticSystem = data.GeodeticSystem;
  for (std::size_t i = 0; i < data.Rows.size() && i < project.Borings.size(); ++i) {
    const TBedManagerCoodinateRow& row = data.Rows[i];
    TBedManagerBoring& b = project.Borings[i];
    b.address = row.Address;
    b.longitude_degree = row.LongitudeDegrees;
    b.longitude_minute = row.LongitudeMinutes;
    b.longitude_second = row.LongitudeSeconds;
    b.latitude_degree = row.LatitudeDegrees;
    b.latitude_minute = row.LatitudeMinutes;
    b.latitude_second = row.LatitudeSeconds;
    b.acquisition_method = row.AcquisitionMethod;
    b.acquisition_description = row.AcquisitionDescription;
    b.reading_accuracy = row.ReadingAccuracy;
  }
  if (FCoodinateData.Modified) modified = true;
  return true;
}

bool TBedManagerMainForm::GetCoodinatePositions(std::vector<TCoodinate>& latitudes,
                                                std::vector<TCoodinate>& longitudes) {
  ReadCoodinateSheet();
  latitudes.clear();
  longitudes.clear();
  for (const TBedManagerCoodinateRow& row : FCoodinateData.Data.Rows) {
    TCoodinate latitude;
    latitude.SetDegreeText(row.LatitudeDegrees);
    latitude.SetMinuteText(row.LatitudeMinutes);
    latitude.SetSecondText(row.LatitudeSeconds);
    latitudes.push_back(latitude);
    TCoodinate longitude;
    longitude.SetDegreeText(row.LongitudeDegrees);
    longitude.SetMinuteText(row.LongitudeMinutes);
    longitude.SetSecondText(row.LongitudeSeconds);
    longitudes.push_back(longitude);
  }
  return true;
}

// --- the grid's handlers ---

QString TBedManagerMainForm::GetCoodinateHint(int col) const {
  const TCoodinateColumn* column = ColumnOf(col);
  return column ? QString::fromUtf16(column->Hint) : QString();
}

void TBedManagerMainForm::CoodinateSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush,
                                                     TGridCellFont&) {
  const TCoodinateColumn* column = ColumnOf(col);
  if (!column || col == 0) return;
  SetStripeBrushColor(sender, row, brush, static_cast<std::uint32_t>(column->First),
                      static_cast<std::uint32_t>(column->Second));
}

void TBedManagerMainForm::CoodinateSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  if (const TCoodinateColumn* column = ColumnOf(col)) editor = column->Editor;
}

void TBedManagerMainForm::CoodinateSheetGetFloatFormat(QObject*, int col, int, bool& isFloat, QString& format) {
  const TCoodinateColumn* column = ColumnOf(col);
  isFloat = column && column->FloatFormat;
  if (isFloat) format = QString::fromUtf16(column->FloatFormat);
}

void TBedManagerMainForm::CoodinateSheetGetEditorProp(QObject*, int col, int) {
  if (col == kColMethod) SetGridComboItems(CoodinateSheet, FAcquisitionItems);
  if (col == kColAccuracy) SetGridComboItems(CoodinateSheet, FAccuracyItems);
}

void TBedManagerMainForm::CoodinateSheetGridHint(QObject*, int col, int, QString& hint) { hint = GetCoodinateHint(col); }

void TBedManagerMainForm::CoodinateSheetSelectCell(QObject* sender, int col, int row, bool&) {
  if (!FGridCommon.SelectCell(sender, col, row)) return;
  SetStatusText(GetCoodinateHint(col));
  const TCoodinateColumn* column = ColumnOf(col);
  SetImeModeOfFocus(column && col != 0 ? column->Ime : 1);
}

void TBedManagerMainForm::CoodinateSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  const QString previous = FGridCommon.CellText;
  switch (col) {
    case 3:
      valid = ValidateDegreeText(value, previous, -90, 90);
      break;
    case 6:
      valid = ValidateDegreeText(value, previous, -179, 180);
      break;
    case 4:
    case 7:
      valid = ValidateIntRangeText(value, previous, 0, 59);
      break;
    case 5:
    case 8:
      valid = ValidateFixFloatRangeText(value, previous, 4, 0, 599999);
      break;
    case kColMethod:
      valid = CompleteFromList(value, previous, FAcquisitionItems);
      break;
    case kColAccuracy:
      valid = CompleteFromList(value, previous, FAccuracyItems);
      break;
    default:
      break;
  }
  if (!valid) return;
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (TVarenAdvStringGridUndoSet* set = grid ? TVarenAdvStringGridUndoSet::FromTag(grid->Tag) : nullptr;
      set && set->Recorder() && set->Recorder()->RecordCellChange(grid, col, row, value))
    SetCoodinateModified(true);
  RefreshMap();
}
