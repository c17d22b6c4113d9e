// The PS logging sheets: their columns, the source lists, row writer and row reader; the steps
// the main form calls.

#include "Soileditfrm_pswavesheet.h"

#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Varennumutil.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<TSheetColumn> PSWaveColumns(const std::shared_ptr<QStringList>& sources) {
  return {
      {u"上端深度"_s, 69, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 70, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"起震方式"_s, 122, edComboEdit, false, 0xE8F8F8, 0xF8FFFF, u"起震方式を入力してください。"_s, imOpen,
       TCellCheck::Choice, sources},
      {u"速度"_s, 69, edPositiveNumeric, false, 0xE8F8F8, 0xF8FFFF, u"速度(m/秒)を整数でしてください"_s, imClose,
       TCellCheck::None, {}},
  };
}

TPSWaveSheetHolder gPSWaveSheet;

void WritePSWaveRow(TAdvStringGrid* grid, int row, const TPSWave& item) {
  grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(2, row, DepthToCellText(item.Depth));
  grid->SetCells(3, row, item.ExcitationMethod);
  grid->SetCells(4, row, IntToTextOrEmpty(item.Velocity));
}

TPSWave ReadPSWaveRow(const TAdvStringGrid* grid, int row) {
  TPSWave item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  item.ExcitationMethod = grid->Cells(3, row);
  // A pasted velocity may be any text: what is no whole number stays unset.
  int velocity = 0;
  if (CellTextToInt(grid->Cells(4, row), velocity)) item.Velocity = velocity;
  return item;
}

// One grid's rows and its spare empty row, as the frame loads a sheet.
void FillPSWaveGrid(TAdvStringGrid* grid, const std::vector<TPSWave>& list) {
  grid->SetRowCount(grid->FixedRows() + static_cast<int>(list.size()) + 1);
  int row = grid->FixedRows();
  for (const TPSWave& item : list) WritePSWaveRow(grid, row++, item);
  ClearLastRow(grid);
}

std::vector<TPSWave> ReadPSWaveGrid(const TAdvStringGrid* grid) {
  std::vector<TPSWave> items;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row)
    if (RowHasText(grid, row)) items.push_back(ReadPSWaveRow(grid, row));
  return items;
}

}  // namespace

TPSWaveSheetHolder::TPSWaveSheetHolder()
    : PSources(std::make_shared<QStringList>()),
      SSources(std::make_shared<QStringList>()),
      PFrame(PSWaveColumns(PSources)),
      SFrame(PSWaveColumns(SSources)) {}

TPSWaveSheetHolder& PSWaveSheetHolder() { return gPSWaveSheet; }

void TSoilEditForm::BuildPSWavePanels() {
  // "P波" above, "S波" below a splitter; each caption in the panel's left margin.
  auto* box = static_cast<QBoxLayout*>(PSWaveTab->layout());
  box->removeWidget(PWaveSheet);
  box->removeWidget(SWaveSheet);
  PSSplitter = new QSplitter(Qt::Vertical, PSWaveTab);
  PSSplitter->setObjectName(u"PSSplitter"_s);
  const auto panel = [this](const QString& name, const QString& caption, TAdvStringGrid* grid) {
    auto* widget = new QWidget(PSSplitter);
    widget->setObjectName(name);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* label = new QLabel(caption, widget);
    label->setFixedWidth(32);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(label);
    grid->setParent(widget);
    row->addWidget(grid, 1);
    PSSplitter->addWidget(widget);
    return widget;
  };
  PWavePanel = panel(u"PWavePanel"_s, u"P波"_s, PWaveSheet);
  SWavePanel = panel(u"SWavePanel"_s, u"S波"_s, SWaveSheet);
  PSSplitter->setSizes({241, 241});
  PSSplitter->setStretchFactor(0, 0);
  PSSplitter->setStretchFactor(1, 1);
  box->addWidget(PSSplitter, 1);
}

void TSoilEditForm::InitPSWaveSheets() {
  TPSWaveSheetHolder& sheet = gPSWaveSheet;
  sheet.PFrame.Init(PWaveSheet, sheet.Store, SheetHost());
  sheet.SFrame.Init(SWaveSheet, sheet.Store, SheetHost());
  for (TAdvStringGrid* grid : {PWaveSheet, SWaveSheet}) {
    grid->SetColWidth(0, 22);
    grid->MouseActions.EditOnDblClickOnly = true;
    grid->MouseActions.DirectComboDrop = true;
    // The velocity is a whole number cell.
    grid->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
      if (col < 1 || col > 4) return;
      isFloat = col != 3;
      if (isFloat) format = col == 4 ? u"0"_s : u"0.00"_s;
    };
  }
  LoadInstalledChoiceList(u"quake_source_p.dat"_s, *sheet.PSources);
  LoadInstalledChoiceList(u"quake_source_s.dat"_s, *sheet.SSources);
}

void TSoilEditForm::ClearPWaveSheet() {
  gPSWaveSheet.Store.PWaves.clear();
  ResetRowCount(PWaveSheet, 1);
}

void TSoilEditForm::ClearSWaveSheet() {
  gPSWaveSheet.Store.SWaves.clear();
  ResetRowCount(SWaveSheet, 1);
}

bool TSoilEditForm::LoadPSWaveSheets(const TBoringLogDataLists& lists) {
  InitPSWaveSheets();
  gPSWaveSheet.Store.PWaves = lists.PWaves;
  gPSWaveSheet.Store.SWaves = lists.SWaves;
  FillPSWaveGrid(PWaveSheet, lists.PWaves);
  FillPSWaveGrid(SWaveSheet, lists.SWaves);
  return true;
}

// One pending flag serves both grids: an edit in either rebuilds both lists.
void TSoilEditForm::StorePSWaveSheets() {
  TPSWaveData& store = gPSWaveSheet.Store;
  if (!store.GridChanged) return;
  store.PWaves = ReadPSWaveGrid(PWaveSheet);
  store.SWaves = ReadPSWaveGrid(SWaveSheet);
  store.GridChanged = false;
}

bool TSoilEditForm::CollectPSWave(TBoringLogDataLists& lists, bool& changed) {
  StorePSWaveSheets();
  lists.PWaves = gPSWaveSheet.Store.PWaves;
  lists.SWaves = gPSWaveSheet.Store.SWaves;
  if (gPSWaveSheet.Store.Modified) changed = true;
  return true;
}

QString TSoilEditForm::GetPSWaveHint(int col) { return gPSWaveSheet.PFrame.Hint(col); }

void TSoilEditForm::SetPSWaveModified(bool value) { gPSWaveSheet.Store.SetModified(value); }

void TSoilEditForm::IsPSWaveModified(bool& flag) {
  if (gPSWaveSheet.Store.Modified) flag = true;
}
