// The drilling page: its columns as one table, the cell checks, the project to the grid and the
// two boxes and back.

#include "Bedmanagermain_drilling.h"

#include "Bedmanagermain.h"
#include "Bedmanagermain_coodinate.h"
#include "Basicdataobject.h"
#include "Cellvalidate.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrControlTag.h"
#include "Zrconverterror.h"

#include <QBrush>
#include <QLineEdit>

#include <iterator>

using namespace Qt::Literals::StringLiterals;
using namespace bedmanager;

namespace {

// One column of the drilling grid: header, editor, number format, the two stripe colours,
// input method mode, width and hint.
struct TDrillingColumn {
  // Header and Hint are UTF-16 literals, so the table stays constant data; they become a QString
  // when a header or hint is set.
  const char16_t* Header;
  TEditorType Editor;
  const char16_t* FloatFormat;  // null: not a number column
  // First and Second are the pair handed to SetStripeBrushColor. The zeros of column 0 do not
  // reach it, because the colour handler returns early for that column.
  TColor First;
  TColor Second;
  int Ime;
  int Width;
  const char16_t* Hint;
};

// The position in this table is the grid's column number, so a moved or inserted entry shifts the
// headers, widths, editors and hints as well as the kCol constants below. The entry 高さ, for
// example, stands at index 3 and must match kColHeight.
const TDrillingColumn kColumns[] = {
    {u"連番", edNone, u"0", 0, 0, 0, 40, u""},
    {u"ボーリング名", edNone, nullptr, 0xe0e0e0, 0xf0f0f0, 1, 147, u"ボーリング名の編集は基本情報でのみ行えます"},
    {u"孔口標高", edFloat, u"0.00", 0xe8f8f8, 0xf8ffff, 0, 66, u"孔口標高(T.P.m)を入力してください"},
    {u"高さ", edFloat, u"0.00", 0xe0e0e0, 0xf0f0f0, 0, 64, u"基準標高からの高さ(m)を入力してください(任意)"},
    {u"総削孔長", edFloat, u"0.00", 0xd0e8f0, 0xf8feff, 0, 64, u"総掘進長(m)を入力してください"},
    {u"掘進角度", edFloat, u"0.00", 0xf0f0b0, 0xf9f9e0, 0, 64, u"削孔角度を入力してください。真下が0度、真上が180度です。"},
    {u"掘進方位", edFloat, u"0.00", 0xf0f0b0, 0xf9f9e0, 0, 64,
     u"削孔方位を入力してください。北が0度、東90度、南180度、西270度です。"},
    {u"地盤勾配", edFloat, u"0.00", 0xf0f0b0, 0xf9f9e0, 0, 64, u"地盤の勾配を入力してください(水平0度)。"},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kColElevation = 2, kColHeight = 3, kColLength = 4, kColAngle = 5, kColAzimuth = 6, kColSlope = 7;

// Gives null for a column outside the table: with eight entries, 7 is the last valid column and
// both -1 and 8 yield null. Callers test the result before they use it.
const TDrillingColumn* ColumnOf(int col) { return col >= 0 && col < kColumnCount ? &kColumns[col] : nullptr; }

// A cell's text into a value; a text that does not read leaves it unset.
template <class TValue>
TValue ValueOfText(const QString& text, TValue value) {
  // The value comes in as a sample of the wanted type and goes back by copy, so one template
  // serves metres, depths and angles. An exception on one bad cell ends here and does not stop the
  // reading of the rest of the sheet.
  try {
    value.SetText(text);
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
  return value;
}

}  // namespace

void TBedManagerMainForm::BindDrillingSheet() {
  TAdvStringGrid* grid = DrillingSheet;
  // Row 0 receives the headers. The loop runs over the table, so a new column needs an entry there
  // and no change here.
  for (int col = 0; col < kColumnCount; ++col) {
    grid->SetColWidth(col, kColumns[col].Width);
    grid->SetCells(col, 0, QString::fromUtf16(kColumns[col].Header));
  }
  // The colour event passes row before column, while the other events bound here pass column
  // before row. Mixing them up would compile, since both are int.
  grid->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    DrillingSheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) {
    DrillingSheetGetEditorType(s, col, row, e);
  };
  grid->OnGetFloatFormat = [this](QObject* s, int col, int row, bool& f, QString& format) {
    DrillingSheetGetFloatFormat(s, col, row, f, format);
  };
  grid->OnGridHint = [this](QObject* s, int col, int row, QString& hint) { DrillingSheetGridHint(s, col, row, hint); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { DrillingSheetSelectCell(s, col, row, can); };
  grid->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    DrillingSheetCellValidate(s, col, row, value, valid);
  };
  HeightDiffEdit->setAlignment(Qt::AlignCenter);
  HeightDiffEdit->setToolTip(u"基準標高(T.P.換算値)を入力してください"_s);
  HeightDiffEdit->setPlaceholderText(u"基準高[任意]"_s);
  // With the input method off, typed characters arrive as plain key presses, which eventFilter can
  // check one by one through FloatKeyPress.
  HeightDiffEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
  HeightNameEdit->setAlignment(Qt::AlignCenter);
  HeightNameEdit->setToolTip(u"記号(A.P.、DL.等)を入力してください"_s);
  HeightNameEdit->setPlaceholderText(u"記号[任意]"_s);
}

// --- the page's set-up ---

void TBedManagerMainForm::InitDrillingTab() {
  FDrillingEditUndo.SetParent(this);
  for (QLineEdit* box : {HeightDiffEdit, HeightNameEdit}) {
    // The tag carries the address of the undo set, and EditUndoSetOf reads it back from the box.
    // Both boxes point to the same set, so they share one history.
    ZrSetControlTag(box, UndoSetToTag(&FDrillingEditUndo));
    box->clear();
  }
  TAdvStringGrid* grid = DrillingSheet;
  // The edit commands and DrillingSheetCellValidate find the grid's history through this tag; a
  // grid without it records no steps.
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&FDrillingUndo);
  const TQuietSelection quiet(grid);
  ResetRowCount(grid, 1);
  FDrillingData.ChangeListener = &FModifyMessenger;
  FDrillingData.Clear();
  // Both flags are lowered after Clear, so the page starts unmodified whatever the clearing did to
  // them, and ReadDrillingSheet returns at once until GridChanged is raised.
  FDrillingData.Modified = false;
  FDrillingData.GridChanged = false;
  grid->SetCells(0, grid->FixedRows(), u"1"_s);
}

// --- the project to the page and back ---

bool TBedManagerMainForm::ShowDrillingTab(const TBedManagerData& project) {
  // The reset comes first because the rows below are appended to the store, not assigned by index.
  InitDrillingTab();
  TBedManagerDrilling& data = FDrillingData.Data;
  data.ReferenceElevation = project.ReferenceElevation;
  data.ReferenceElevationName = project.ReferenceElevationName;
  HeightDiffEdit->setText(data.ReferenceElevation.FormatDecimals(2));
  HeightNameEdit->setText(data.ReferenceElevationName);
  TAdvStringGrid* grid = DrillingSheet;
  const TQuietSelection quiet(grid);
  const int first = grid->FixedRows();
  grid->SetColRow(kColElevation, first);
  // Without borings the grid stays as InitDrillingTab left it, with the serial 1 in its first row.
  if (project.Borings.empty()) return true;
  grid->SetRowCount(first + static_cast<int>(project.Borings.size()));
  for (std::size_t i = 0; i < project.Borings.size(); ++i) {
    const TBedManagerBoring& b = project.Borings[i];
    TBedManagerDrillingRow row;
    row.CollarElevation = b.elevation;
    row.Height = b.height;
    row.DrilledLength = b.total_length;
    row.Angle = b.angle;
    row.Direction = b.azimuth;
    row.GroundSlope = b.ground_slope;
    // Boring i, stored row i and grid row first + i belong together. ApplyDrillingTab writes back
    // by this index alone, so the order must not change in between.
    data.Rows.push_back(row);
    const int r = first + static_cast<int>(i);
    // Columns 0 and 1 are not filled here; ShowSerialAndName writes the serials and names.
    grid->SetCells(kColElevation, r, row.CollarElevation.FormatDecimals(2));
    grid->SetCells(kColHeight, r, row.Height.FormatDecimals(2));
    grid->SetCells(kColLength, r, row.DrilledLength.FormatDecimals(2));
    grid->SetCells(kColAngle, r, row.Angle.FormatDecimals(2));
    grid->SetCells(kColAzimuth, r, row.Direction.FormatDecimals(2));
    grid->SetCells(kColSlope, r, row.GroundSlope.FormatDecimals(2));
  }
  grid->SetColRow(kColElevation, first);
  return true;
}

void TBedManagerMainForm::ReadDrillingSheet() {
  // With no change in the grid, the stored values stay as they were loaded instead of being parsed
  // again from their two-decimal texts.
  if (!FDrillingData.GridChanged) return;
  TBedManagerDrilling& data = FDrillingData.Data;
  data.Rows.clear();
  data.ReferenceElevation = ValueOfText(HeightDiffEdit->text(), TMeter());
  data.ReferenceElevationName = HeightNameEdit->text();
  TAdvStringGrid* grid = DrillingSheet;
  // Every boring row is read, so a boring without a name keeps its own row; only the one empty
  // row of a project without borings is passed over.
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
    if (FProject.Borings.empty() && !RowHasText(grid, r)) continue;
    TBedManagerDrillingRow row;
    row.CollarElevation = ValueOfText(grid->Cells(kColElevation, r), TMeter());
    row.Height = ValueOfText(grid->Cells(kColHeight, r), TMeter());
    row.DrilledLength = ValueOfText(grid->Cells(kColLength, r), TDepth());
    // The angle columns pass the new row's own field as the sample, which keeps its type without
    // naming it. An unreadable text still ends as unset, not as the field's initial value.
    row.Angle = ValueOfText(grid->Cells(kColAngle, r), row.Angle);
    row.Direction = ValueOfText(grid->Cells(kColAzimuth, r), row.Direction);
    row.GroundSlope = ValueOfText(grid->Cells(kColSlope, r), row.GroundSlope);
    data.Rows.push_back(row);
  }
  // Modified is left as it is, so ApplyDrillingTab can still report the change after the sheet has
  // been read.
  FDrillingData.GridChanged = false;
}

bool TBedManagerMainForm::ApplyDrillingTab(TBedManagerData& project, bool& modified) {
  ReadDrillingSheet();
  const TBedManagerDrilling& data = FDrillingData.Data;
  project.ReferenceElevation = data.ReferenceElevation;
  project.ReferenceElevationName = data.ReferenceElevationName;
  // Both bounds are needed: a project without borings may still yield one row with text, which has
  // no boring to go to and is dropped.
  for (std::size_t i = 0; i < data.Rows.size() && i < project.Borings.size(); ++i) {
    const TBedManagerDrillingRow& row = data.Rows[i];
    TBedManagerBoring& b = project.Borings[i];
    b.elevation = row.CollarElevation;
    b.height = row.Height;
    b.total_length = row.DrilledLength;
    b.angle = row.Angle;
    b.azimuth = row.Direction;
    b.ground_slope = row.GroundSlope;
  }
  // The flag is raised but not lowered, because CollectProject passes the same variable through
  // its pages in turn and an earlier page may have set it.
  if (FDrillingData.Modified) modified = true;
  return true;
}

// --- the grid's handlers ---

QString TBedManagerMainForm::GetDrillingHint(int col) const {
  const TDrillingColumn* column = ColumnOf(col);
  return column ? QString::fromUtf16(column->Hint) : QString();
}

void TBedManagerMainForm::DrillingSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush,
                                                    TGridCellFont&) {
  const TDrillingColumn* column = ColumnOf(col);
  // Column 0 and columns outside the table keep the brush that the grid supplied.
  if (!column || col == 0) return;
  SetStripeBrushColor(sender, row, brush, static_cast<std::uint32_t>(column->First),
                      static_cast<std::uint32_t>(column->Second));
}

void TBedManagerMainForm::DrillingSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  // Column 0 keeps the editor passed in. Column 1 gets edNone, so a boring's name cannot be edited
  // on this page.
  if (col > 0 && col < kColumnCount) editor = kColumns[col].Editor;
}

void TBedManagerMainForm::DrillingSheetGetFloatFormat(QObject*, int col, int, bool& isFloat, QString& format) {
  const TDrillingColumn* column = ColumnOf(col);
  // A null format marks the name column as text; format is then left untouched.
  isFloat = column && column->FloatFormat;
  if (isFloat) format = QString::fromUtf16(column->FloatFormat);
}

void TBedManagerMainForm::DrillingSheetGridHint(QObject*, int col, int, QString& hint) { hint = GetDrillingHint(col); }

void TBedManagerMainForm::DrillingSheetSelectCell(QObject* sender, int col, int row, bool&) {
  // When the shared state returns false, the status text and the input mode stay as they were.
  if (!FGridCommon.SelectCell(sender, col, row)) return;
  SetStatusText(GetDrillingHint(col));
  SetImeModeOfFocus(col == 1 ? 1 : 0);
}

void TBedManagerMainForm::DrillingSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  // The shared grid state holds the cell's previous text, which the validators receive beside the
  // new one.
  const QString previous = FGridCommon.CellText;
  switch (col) {
    case kColElevation:
    case kColHeight:
      valid = ValidateFixFloatText(value, previous, 2, true);
      break;
    case kColLength:
      valid = ValidateFixFloatText(value, previous, 2, false);
      break;
    case kColAngle:
      // The bounds are integers scaled by two decimals: 18000 stands for 180.00 degrees, the
      // azimuth's 35999 for 359.99, so 360.00 lies beyond it, and the slope runs from -90.00 to
      // 90.00.
      valid = ValidateFixFloatRangeText(value, previous, 2, kDrillingAngleLow, kDrillingAngleHigh);
      break;
    case kColAzimuth:
      valid = ValidateFixFloatRangeText(value, previous, 2, kDrillingAzimuthLow, kDrillingAzimuthHigh);
      break;
    case kColSlope:
      valid = ValidateFixFloatRangeText(value, previous, 2, kGroundSlopeLow, kGroundSlopeHigh);
      break;
    default:
      // Columns without a check leave valid as the caller set it.
      break;
  }
  if (!valid) return;
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  // The page is marked modified when the recorder reports the step as recorded. Without a grid, an
  // undo set or a recorder, neither happens.
  if (TVarenAdvStringGridUndoSet* set = grid ? TVarenAdvStringGridUndoSet::FromTag(grid->Tag) : nullptr;
      set && set->Recorder() && set->Recorder()->RecordCellChange(grid, col, row, value))
    SetDrillingModified(true);
}
