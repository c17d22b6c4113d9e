// The machine page: its columns as one table, the codes of the fixed lists, the equipment list
// learning names and filling capacities, the project to the grid and back, and the equipment
// command of the Settings menu.

#include "Bedmanagermain_machine.h"

#include "Bedmanagermain.h"
#include "Bedmanagermain_coodinate.h"
#include "Boringcombolist.h"
#include "Cellvalidate.h"
#include "MachineListDlg.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrMessage.h"

#include <QBrush>

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace bedmanager {

namespace {

// Adapts the fill functions of the fixed lists, which write into a list passed by reference, so a
// list can be used inside an expression. The list is built anew on each call, so the code
// functions below work without the form and its item members.
QStringList ItemsOf(void (*fill)(QStringList&)) {
  QStringList items;
  fill(items);
  return items;
}

// The code of the entry the text equals, from `codes` in list order; -1 for none.
int CodeOfEntry(const QString& text, const QStringList& items, std::initializer_list<int> codes) {
  // Text and codes are matched by position, so both lists must keep the same order. With the codes
  // {1, 2, 3, 9} the fourth entry has index 3 and gives 9. An entry beyond the last code gives -1
  // instead of reading past the end.
  const int index = items.indexOf(text);
  return index >= 0 && index < static_cast<int>(codes.size()) ? codes.begin()[index] : -1;
}

QString EntryOfCode(int code, const QStringList& items, std::initializer_list<int> codes) {
  // The reverse walk of CodeOfEntry: `index` counts along with the codes until one matches. Code 9
  // in {1, 2, 3, 9} stops at index 3 and gives the fourth entry. A code that is not listed, such
  // as -1, gives an empty text.
  int index = 0;
  for (int c : codes) {
    if (c == code) return items.value(index);
    ++index;
  }
  return QString();
}

}  // namespace

int HammerToolCodeOfText(const QString& text) {
  // The empty text is sorted out first, because CodeOfEntry answers -1 for it as well and the next
  // step would turn that into 9, the code of a freely typed tool.
  if (text.isEmpty()) return -1;
  const int code = CodeOfEntry(text, ItemsOf(SetSPTMethodItems), {1, 2, 3, 4});
  return code < 0 ? 9 : code;
}

int RecorderCodeOfText(const QString& text) {
  // Same order of tests as for the hammer tool: empty gives -1 before the lookup, and only then
  // does a failed lookup mean a typed text and give 9.
  if (text.isEmpty()) return -1;
  const int code = CodeOfEntry(text, ItemsOf(SetSPTRecordItems), {1, 2});
  return code < 0 ? 9 : code;
}

QString HammerToolTextOf(int code, const QString& name) {
  // Codes count from 1 and the list from 0, so code 3 reads entry 2. Any other code, 9 and -1
  // included, shows the stored name, which is how a freely typed text comes back to the cell.
  return code >= 1 && code <= 4 ? ItemsOf(SetSPTMethodItems).value(code - 1) : name;
}

QString RecorderTextOf(int code, const QString& name) {
  return code == 1 || code == 2 ? ItemsOf(SetSPTRecordItems).value(code - 1) : name;
}

int DrillingMethodCodeOfText(const QString& text) {
  // Unlike the two tool lists, a text outside the entries gives -1 and not 9, since no name is
  // stored beside this code. Here 9 is the code of the fourth entry itself.
  return CodeOfEntry(text, ItemsOf(SetDrillingMethodItems), {1, 2, 3, 9});
}

// The codes are not simply index plus one: the fifth entry, index 4, has code 9.
// DrillingMethodTextOf and TowerTypeTextOf repeat the code lists used here, so a new entry has to
// be added to both directions.
int TowerTypeCodeOfText(const QString& text) { return CodeOfEntry(text, ItemsOf(SetOarTypeItems), {1, 2, 3, 4, 9}); }

QString DrillingMethodTextOf(int code) { return EntryOfCode(code, ItemsOf(SetDrillingMethodItems), {1, 2, 3, 9}); }

QString TowerTypeTextOf(int code) { return EntryOfCode(code, ItemsOf(SetOarTypeItems), {1, 2, 3, 4, 9}); }

}  // namespace bedmanager

using namespace bedmanager;

namespace {

// One column of the machine grid: sub-header of row 1, editor, number format, the two stripe
// colours, input method mode (0 disabled, 1 closed, 2 open), width and hint.
struct TMachineColumn {
  // Null for a column without a sub-header, whose caption cell spans both header rows. These are
  // the columns 0, 1, 6 and 13 merged in InitMachineTab, and the two places must agree.
  const char16_t* SubHeader;
  TEditorType Editor;
  const char16_t* FloatFormat;  // null: not a number column
  TColor First;
  TColor Second;
  int Ime;
  int Width;
  const char16_t* Hint;
};

// The position of an entry is its grid column, and the kCol constants below name these positions
// by number. Inserting or moving an entry means changing those constants, and also the literal
// column numbers in InitMachineTab.
const TMachineColumn kColumns[] = {
    {nullptr, edNone, u"0", 0, 0, 0, 40, u""},
    {nullptr, edNone, nullptr, 0xe0e0e0, 0xf0f0f0, 1, 125, u"ボーリング名の編集は基本情報でのみ行えます"},
    {u"落下用具", edComboEdit, nullptr, 0xe8f8f8, 0xf8ffff, 2, 97, u"ハンマーの落下方法を選択するか直接入力してください"},
    {u"記録用具", edComboEdit, nullptr, 0xe8f8f8, 0xf8ffff, 2, 98, u"記録用具を選択するか入力してください"},
    {u"名称", edComboEdit, nullptr, 0xf0f0b0, 0xf9f9e0, 2, 106,
     u"試錐機(ボーリングマシン)のメーカー名と名称(形式)を入力してください"},
    {u"能力", edNormal, nullptr, 0xf0f0b0, 0xf9f9e0, 1, 44, u"○○m級の○○の部分を入力してください"},
    {nullptr, edComboEdit, nullptr, 0xf8f8f8, 0xfefefe, 0, 111, u"掘削に用いた方法を選択してください"},
    {u"名称", edComboEdit, nullptr, 0xe8f8f8, 0xf8ffff, 2, 110,
     u"試錐機の動力エンジンのメーカー名と名称(形式)を入力してください"},
    {u"能力", edPositiveNumeric, u"0", 0xe8f8f8, 0xf8ffff, 0, 46, u"エンジン出力を入力してください"},
    {u"単位", edNormal, nullptr, 0xe8f8f8, 0xf8ffff, 1, 46, u"エンジン出力の単位を入力してください"},
    {u"名称", edComboEdit, nullptr, 0xf0f0b0, 0xf9f9e0, 2, 95,
     u"送水に用いるポンプのメーカー名と名称(形式)を入力してください"},
    {u"能力", edPositiveNumeric, u"0", 0xf0f0b0, 0xf9f9e0, 0, 46, u"ポンプ出力を入力してください"},
    {u"単位", edNormal, nullptr, 0xf0f0b0, 0xf9f9e0, 1, 43, u"ポンプ出力の単位を入力してください"},
    {nullptr, edComboEdit, nullptr, 0xf8f8f8, 0xfefefe, 1, 90,
     u"港湾関連の業務において櫓の種類を選択するか直接入力してください"},
};
// Taken from the table, so the loops and range checks below follow when a column is added.
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kColHammer = 2, kColRecorder = 3, kColMachine = 4, kColMachineCapacity = 5, kColMethod = 6,
              kColEngine = 7, kColEngineCapacity = 8, kColEngineUnit = 9, kColPump = 10, kColPumpCapacity = 11,
              kColPumpUnit = 12, kColTower = 13;

// Null for a column outside the table, such as -1. The handlers test for it, so a column number
// from the grid never indexes the table unchecked.
const TMachineColumn* ColumnOf(int col) { return col >= 0 && col < kColumnCount ? &kColumns[col] : nullptr; }

// A missing number is shown as an empty cell, while a real 0 is shown as "0". CapacityOfText makes
// the same distinction on the way back.
QString CapacityText(std::int32_t value) { return value == kNoValueInt ? QString() : QString::number(value); }

std::int32_t CapacityOfText(const QString& text) {
  int value = 0;
  // A text that does not convert, whatever the reason, is stored as kNoValueInt and not as 0, so
  // "no value" and zero stay apart.
  return CellTextToInt(text, value) ? value : kNoValueInt;
}

}  // namespace

// Ties the grid's events to the form's handlers. The argument order differs: the colour event
// passes row before column, the others column before row, and swapping them would still compile
// because both are int. The lambdas hold `this`, so the form has to exist whenever the grid raises
// an event.
void TBedManagerMainForm::BindMachineSheet() {
  TAdvStringGrid* grid = MachineSheet;
  for (int col = 0; col < kColumnCount; ++col) grid->SetColWidth(col, kColumns[col].Width);
  grid->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    MachineSheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) {
    MachineSheetGetEditorType(s, col, row, e);
  };
  grid->OnGetFloatFormat = [this](QObject* s, int col, int row, bool& f, QString& format) {
    MachineSheetGetFloatFormat(s, col, row, f, format);
  };
  grid->OnGetEditorProp = [this](QObject* s, int col, int row) { MachineSheetGetEditorProp(s, col, row); };
  grid->OnGridHint = [this](QObject* s, int col, int row, QString& hint) { MachineSheetGridHint(s, col, row, hint); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { MachineSheetSelectCell(s, col, row, can); };
  grid->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    MachineSheetCellValidate(s, col, row, value, valid);
  };
  grid->OnComboChange = [this](QObject* s, int col, int row, int item, const QString& text) {
    MachineSheetComboChange(s, col, row, item, text);
  };
}

// --- the page's set-up and its lists ---

void TBedManagerMainForm::InitMachineTab() {
  TAdvStringGrid* grid = MachineSheet;
  // The tag carries the address of the page's undo set. MachineSheetCellValidate gets it back with
  // FromTag, and without it no cell change would be recorded there.
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&FMachineUndo);
  const TQuietSelection quiet(grid);
  // The last two arguments are width and height in cells. These four columns have one caption over
  // both header rows; the groups below span columns in row 0 only, so the engine's width of 3
  // covers columns 7 to 9 and leaves row 1 to the sub-headers.
  for (int col : {0, 1, 6, 13}) grid->MergeCells(col, 0, 1, 2);
  grid->MergeCells(kColHammer, 0, 2, 1);
  grid->MergeCells(kColMachine, 0, 2, 1);
  grid->MergeCells(kColEngine, 0, 3, 1);
  grid->MergeCells(kColPump, 0, 3, 1);
  const std::pair<int, const char16_t*> captions[] = {{0, u"連番"},         {1, u"ボーリング名"},
                                                      {kColHammer, u"標準貫入試験"}, {kColMachine, u"試錐機"},
                                                      {kColMethod, u"掘削方法"},    {kColEngine, u"エンジン"},
                                                      {kColPump, u"ポンプ"},        {kColTower, u"櫓"}};
  // A caption goes to the left column of its group, the cell the merge starts from.
  for (const auto& [col, caption] : captions) grid->SetCells(col, 0, QString::fromUtf16(caption));
  for (int col = 0; col < kColumnCount; ++col)
    if (kColumns[col].SubHeader) grid->SetCells(col, 1, QString::fromUtf16(kColumns[col].SubHeader));
  // These members feed the drop-down lists and the validation. The code functions at the top build
  // their own lists from the same fill functions, so a text picked here is found again there.
  SetSPTMethodItems(FHammerToolItems);
  SetSPTRecordItems(FRecorderItems);
  SetDrillingMethodItems(FDrillingMethodItems);
  SetOarTypeItems(FTowerTypeItems);
  SetMachineChoiceLists();
  ResetRowCount(grid, 1);
  FMachineData.ChangeListener = &FModifyMessenger;
  FMachineData.Clear();
  // The flags are lowered after Clear, so emptying the old data does not leave the page marked as
  // edited.
  FMachineData.Modified = false;
  FMachineData.GridChanged = false;
  grid->SetCells(0, grid->FixedRows(), u"1"_s);
}

void TBedManagerMainForm::SetMachineChoiceLists() {
  const std::pair<const std::vector<TMachineData>*, QStringList*> lists[] = {
      {&FMachines.Machines, &FMachineNameItems}, {&FMachines.Engines, &FEngineNameItems},
      {&FMachines.Pumps, &FPumpNameItems}};
  for (const auto& [source, items] : lists) {
    // The lists are emptied first because this runs again after the equipment dialog. Without it
    // the names would pile up twice and deleted entries would still be offered.
    items->clear();
    for (const TMachineData& entry : *source) items->append(entry.name);
  }
}

// --- the project to the page and back ---

bool TBedManagerMainForm::ShowMachineTab(const TBedManagerData& project) {
  // Comes first because it empties the page's data. The loop below only appends rows, so data kept
  // from an earlier project would shift every boring.
  InitMachineTab();
  TAdvStringGrid* grid = MachineSheet;
  const TQuietSelection quiet(grid);
  const int first = grid->FixedRows();
  grid->SetColRow(kColHammer, first);
  TBedManagerMachine& data = FMachineData.Data;
  // One row per boring in the project's order; the position is the only link between them, and
  // ApplyMachineTab relies on it. The braces fill TBedManagerMachineRow by member order, so
  // reordering its members would put values into the wrong fields.
  for (const TBedManagerBoring& b : project.Borings)
    data.Rows.push_back({b.hammer_tool_code, b.hammer_tool_name, b.spt_recorder_code, b.spt_recorder_name,
                         b.machine_name, b.machine_capacity, b.machine_method, b.engine_name, b.engine_capacity,
                         b.engine_unit, b.pump_name, b.pump_capacity, b.pump_unit, b.tower_type});
  // With two fixed rows and three borings the grid gets five rows. Without borings it keeps the
  // one empty row made by InitMachineTab, which ReadMachineSheet passes over.
  if (!project.Borings.empty()) grid->SetRowCount(first + static_cast<int>(data.Rows.size()));
  for (std::size_t i = 0; i < data.Rows.size(); ++i) {
    const TBedManagerMachineRow& row = data.Rows[i];
    const int r = first + static_cast<int>(i);
    // The coded columns get their text from the code, with the stored name for a free tool text.
    // The loop writes columns 2 to 13 only, not the number and the boring name.
    grid->SetCells(kColHammer, r, HammerToolTextOf(row.HammerDropCode, row.HammerDropName));
    grid->SetCells(kColRecorder, r, RecorderTextOf(row.NValueRecorderCode, row.NValueRecorderName));
    grid->SetCells(kColMachine, r, row.MachineName);
    grid->SetCells(kColMachineCapacity, r, row.MachineCapacity);
    grid->SetCells(kColMethod, r, DrillingMethodTextOf(row.MachineMethod));
    grid->SetCells(kColEngine, r, row.EngineName);
    grid->SetCells(kColEngineCapacity, r, CapacityText(row.EnginePower));
    grid->SetCells(kColEngineUnit, r, row.EngineUnit);
    grid->SetCells(kColPump, r, row.PumpName);
    grid->SetCells(kColPumpCapacity, r, CapacityText(row.PumpCapacity));
    grid->SetCells(kColPumpUnit, r, row.PumpUnit);
    grid->SetCells(kColTower, r, TowerTypeTextOf(row.TowerKind));
  }
  return true;
}

void TBedManagerMainForm::ReadMachineSheet() {
  // While the grid is unchanged the rows loaded by ShowMachineTab, or read last time, still hold,
  // and the cells need not be converted again.
  if (!FMachineData.GridChanged) return;
  TBedManagerMachine& data = FMachineData.Data;
  data.Rows.clear();
  TAdvStringGrid* grid = MachineSheet;
  // Every boring row is read, so an empty row keeps its boring; only the one empty row of a
  // project without borings is passed over.
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
    if (FProject.Borings.empty() && !RowHasText(grid, r)) continue;
    TBedManagerMachineRow row;
    const QString hammer = grid->Cells(kColHammer, r);
    row.HammerDropCode = HammerToolCodeOfText(hammer);
    // The text is kept as a name only under code 9. For a listed entry the code alone is enough,
    // and the name stays as the new row has it.
    if (row.HammerDropCode == 9) row.HammerDropName = hammer;
    const QString recorder = grid->Cells(kColRecorder, r);
    row.NValueRecorderCode = RecorderCodeOfText(recorder);
    if (row.NValueRecorderCode == 9) row.NValueRecorderName = recorder;
    row.MachineName = grid->Cells(kColMachine, r);
    row.MachineCapacity = grid->Cells(kColMachineCapacity, r);
    row.MachineMethod = DrillingMethodCodeOfText(grid->Cells(kColMethod, r));
    row.EngineName = grid->Cells(kColEngine, r);
    row.EnginePower = CapacityOfText(grid->Cells(kColEngineCapacity, r));
    row.EngineUnit = grid->Cells(kColEngineUnit, r);
    row.PumpName = grid->Cells(kColPump, r);
    row.PumpCapacity = CapacityOfText(grid->Cells(kColPumpCapacity, r));
    row.PumpUnit = grid->Cells(kColPumpUnit, r);
    row.TowerKind = TowerTypeCodeOfText(grid->Cells(kColTower, r));
    data.Rows.push_back(row);
  }
  // Lowered only after all rows are read, so the next call returns at once until the grid changes
  // again.
  FMachineData.GridChanged = false;
}

bool TBedManagerMainForm::ApplyMachineTab(TBedManagerData& project, bool& modified) {
  // Brings pending cell edits into the rows before they are copied to the project.
  ReadMachineSheet();
  const TBedManagerMachine& data = FMachineData.Data;
  // Row i belongs to boring i. The loop ends with the shorter list, so three rows against two
  // borings write two and leave the third alone. Borings are neither added nor removed here.
  for (std::size_t i = 0; i < data.Rows.size() && i < project.Borings.size(); ++i) {
    const TBedManagerMachineRow& row = data.Rows[i];
    TBedManagerBoring& b = project.Borings[i];
    b.hammer_tool_code = row.HammerDropCode;
    b.hammer_tool_name = row.HammerDropName;
    b.spt_recorder_code = row.NValueRecorderCode;
    b.spt_recorder_name = row.NValueRecorderName;
    b.machine_name = row.MachineName;
    b.machine_capacity = row.MachineCapacity;
    b.machine_method = row.MachineMethod;
    b.engine_name = row.EngineName;
    b.engine_capacity = row.EnginePower;
    b.engine_unit = row.EngineUnit;
    b.pump_name = row.PumpName;
    b.pump_capacity = row.PumpCapacity;
    b.pump_unit = row.PumpUnit;
    b.tower_type = row.TowerKind;
  }
  // The caller's flag is only raised and never lowered, so a change already noted in it is kept.
  if (FMachineData.Modified) modified = true;
  return true;
}

// --- the equipment list learning ---

namespace {

// The master list's registration of a name column (machine 4, engine 7, pump 10) with the
// capacity and unit given back; the result is the list's modified flag.
bool AddEquipmentOfColumn(TMachines& machines, int col, const QString& name, QString& capacity, QString& unit) {
  // Machines have no unit, so `unit` stays untouched for them. Every column other than machine and
  // engine falls through to the pumps, which is why both callers first check that the column is
  // one of the three name columns.
  if (col == kColMachine) return machines.AddMachine(name, capacity, 0);
  if (col == kColEngine) return machines.AddEngine(name, capacity, unit, 0);
  return machines.AddPump(name, capacity, unit, 0);
}

}  // namespace

void TBedManagerMainForm::RegisterMachineName(QString& text, int col, int row) {
  if (col != kColMachine && col != kColEngine && col != kColPump) return;
  // `text` is the caller's value, so the trimmed form is also what MachineSheetCellValidate goes
  // on to record. A text of blanks only becomes empty and is not learned.
  text = text.trimmed();
  if (text.isEmpty()) return;
  QStringList& items = col == kColMachine ? FMachineNameItems : (col == kColEngine ? FEngineNameItems : FPumpNameItems);
  AddTextToItems(text, items);
  QString capacity;
  QString unit;
  // True leaves the capacity and unit cells as they are. Otherwise the values given back for the
  // name replace what stands beside it.
  if (AddEquipmentOfColumn(FMachines, col, text, capacity, unit)) return;
  MachineSheet->SetCells(col + 1, row, capacity);
  // The unit stands two columns to the right: engine 7 fills 8 and 9, pump 10 fills 11 and 12. For
  // machine 4 the second column is 6, the drilling method, and it must not be overwritten.
  if (col != kColMachine) MachineSheet->SetCells(col + 2, row, unit);
}

bool TBedManagerMainForm::SaveMachineList() {
  return ReportListSaved(FMachines.SaveToFile(0), FMachines.GetFileName(false));
}

// --- the grid's handlers ---

QString TBedManagerMainForm::GetMachineColumnHint(int col) const {
  const TMachineColumn* column = ColumnOf(col);
  return column ? QString::fromUtf16(column->Hint) : QString();
}

void TBedManagerMainForm::MachineSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
  const TMachineColumn* column = ColumnOf(col);
  // The number column keeps the grid's own colour; its zero colours in the table are placeholders
  // and would paint it black.
  if (!column || col == 0) return;
  SetStripeBrushColor(sender, row, brush, static_cast<std::uint32_t>(column->First),
                      static_cast<std::uint32_t>(column->Second));
}

void TBedManagerMainForm::MachineSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  // For the number column and for columns outside the table the editor type stays as the grid
  // passed it in.
  if (col > 0 && col < kColumnCount) editor = kColumns[col].Editor;
}

void TBedManagerMainForm::MachineSheetGetFloatFormat(QObject*, int col, int, bool& isFloat, QString& format) {
  const TMachineColumn* column = ColumnOf(col);
  // The flag is set for every column, so text columns are explicitly not numbers, while the format
  // is written only where the table has one: columns 0, 8 and 11.
  isFloat = column && column->FloatFormat;
  if (isFloat) format = QString::fromUtf16(column->FloatFormat);
}

void TBedManagerMainForm::MachineSheetGetEditorProp(QObject*, int col, int) {
  // One entry for each column whose editor in kColumns is edComboEdit. A column newly given that
  // editor needs its list here too, or nothing sets its items. The pointers lead to the live
  // lists, so names learned meanwhile are offered.
  const std::pair<int, const QStringList*> lists[] = {
      {kColHammer, &FHammerToolItems}, {kColRecorder, &FRecorderItems},   {kColMachine, &FMachineNameItems},
      {kColMethod, &FDrillingMethodItems}, {kColEngine, &FEngineNameItems}, {kColPump, &FPumpNameItems},
      {kColTower, &FTowerTypeItems}};
  for (const auto& [listCol, items] : lists)
    if (listCol == col) SetGridComboItems(MachineSheet, *items);
}

void TBedManagerMainForm::MachineSheetGridHint(QObject*, int col, int, QString& hint) {
  hint = GetMachineColumnHint(col);
}

void TBedManagerMainForm::MachineSheetSelectCell(QObject* sender, int col, int row, bool&) {
  // When the common handler answers false, status text and input mode stay as they are.
  if (!FGridCommon.SelectCell(sender, col, row)) return;
  SetStatusText(GetMachineColumnHint(col));
  const TMachineColumn* column = ColumnOf(col);
  // A column outside the table gets mode 0, the disabled input method.
  SetImeModeOfFocus(column ? column->Ime : 0);
}

void TBedManagerMainForm::MachineSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  // The earlier cell text held by the grid helper, passed to the checks together with the new one.
  // The checks take `value` by reference, and what they leave in it is what is recorded at the
  // end.
  const QString previous = FGridCommon.CellText;
  switch (col) {
    case kColHammer:
      valid = CompleteFromList(value, previous, FHammerToolItems);
      break;
    case kColRecorder:
      valid = CompleteFromList(value, previous, FRecorderItems);
      break;
    case kColMethod:
      valid = CompleteFromList(value, previous, FDrillingMethodItems);
      break;
    case kColTower:
      valid = CompleteFromList(value, previous, FTowerTypeItems);
      break;
    case kColEngineCapacity:
    case kColPumpCapacity:
      valid = ValidateIntText(value, previous, true);
      break;
    case kColMachine:
    case kColEngine:
    case kColPump:
      // Any name is accepted here, unlike in the list columns: an unknown one is learned. This may
      // fill the capacity and unit cells beside it.
      RegisterMachineName(value, col, row);
      valid = true;
      break;
    default:
      valid = true;
      break;
  }
  // A refused value must not reach the undo recorder or mark the page as modified.
  if (!valid) return;
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  // Grid, undo set and recorder may each be missing, and then nothing is recorded. The page counts
  // as modified only when the recorder reports a change.
  if (TVarenAdvStringGridUndoSet* set = grid ? TVarenAdvStringGridUndoSet::FromTag(grid->Tag) : nullptr;
      set && set->Recorder() && set->Recorder()->RecordCellChange(grid, col, row, value))
    SetMachineModified(true);
}

void TBedManagerMainForm::MachineSheetComboChange(QObject*, int col, int row, int itemIndex, const QString& selected) {
  // An index of -1 means no list entry was picked; typed names go through MachineSheetCellValidate
  // instead.
  if (itemIndex == -1 || (col != kColMachine && col != kColEngine && col != kColPump)) return;
  QString capacity;
  QString unit;
  // The result is not needed here: a picked entry brings its capacity and unit in any case, so
  // even values typed by hand are replaced.
  AddEquipmentOfColumn(FMachines, col, selected.trimmed(), capacity, unit);
  // The capacity and unit of the entry picked, written without an undo step; a changed cell
  // still changes the boring.
  bool changed = MachineSheet->Cells(col + 1, row) != capacity;
  MachineSheet->SetCells(col + 1, row, capacity);
  if (col != kColMachine) {
    // Compared before the cell is written; afterwards both sides would be equal and the change
    // would go unnoticed.
    changed = changed || MachineSheet->Cells(col + 2, row) != unit;
    MachineSheet->SetCells(col + 2, row, unit);
  }
  if (changed) SetMachineModified(true);
}

// --- the Settings menu's equipment command ---

void TBedManagerMainForm::msMachineListClick() {
  // A failed write is shown; the dialog opens all the same, on the list in memory.
  if (FMachines.Modified) SaveMachineList();
  // Only an accepted edit rebuilds the three name lists, so the drop-downs follow entries added,
  // renamed or deleted in the dialog.
  if (EditMachineList(FMachines, 0)) SetMachineChoiceLists();
}
