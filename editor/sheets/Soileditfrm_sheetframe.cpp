// The record sheets' frame: set-up, the cell events and the shared cell texts. Load, commit and
// collect are templates in the header, over the sheet's item class.

#include "Soileditfrm_sheetframe.h"

#include "Basicdataobject.h"
#include "Boringcombolist.h"
#include "Cellvalidate.h"
#include "Soileditfrm_sheetpaste.h"
#include "Varenadvstringgrid_common.h"
#include "Varenbasiclogsetting.h"
#include "Varendatacheck.h"
#include "Zrconverterror.h"
#include "ZrControlTag.h"
#include "Zrgengo.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>
#include <cstdlib>

namespace soil_edit_sheet {

TSheetFrame::TSheetFrame(std::vector<TSheetColumn> columns) : FColumns(std::move(columns)) {}

QStringList RowCellTexts(const TAdvStringGrid* grid, int row) {
  QStringList texts;
  for (int col = grid->FixedCols(); col < grid->ColCount(); ++col) texts.append(grid->Cells(col, row));
  return texts;
}

int TakeLoadedRow(const std::vector<QStringList>& loadedRows, std::vector<bool>& taken, const QStringList& texts) {
  for (std::size_t i = 0; i < loadedRows.size() && i < taken.size(); ++i) {
    if (taken[i] || loadedRows[i] != texts) continue;
    taken[i] = true;
    return static_cast<int>(i);
  }
  return -1;
}

int TakeEditedLoadedRow(const std::vector<QStringList>& loadedRows, std::vector<bool>& taken, const QStringList& texts,
                        int near) {
  int best = -1, bestShared = 0, bestDistance = 0;
  for (std::size_t i = 0; i < loadedRows.size() && i < taken.size(); ++i) {
    if (taken[i]) continue;
    const QStringList& loaded = loadedRows[i];
    int shared = 0;
    for (qsizetype c = 0; c < texts.size() && c < loaded.size(); ++c)
      if (!texts[c].isEmpty() && texts[c] == loaded[c]) ++shared;
    const int distance = std::abs(static_cast<int>(i) - near);
    if (shared == 0 || shared < bestShared || (shared == bestShared && distance >= bestDistance)) continue;
    best = static_cast<int>(i);
    bestShared = shared;
    bestDistance = distance;
  }
  if (best >= 0) taken[static_cast<std::size_t>(best)] = true;
  return best;
}

const TSheetColumn* TSheetFrame::Column(int col) const {
  if (col < 1 || col > static_cast<int>(FColumns.size())) return nullptr;
  return &FColumns[static_cast<std::size_t>(col - 1)];
}

void TSheetFrame::Init(TAdvStringGrid* grid, TBasicTabStoreData& store, const TSheetHost& host) {
  FHost = host;
  store.ChangeListener = host.Messenger;
  store.Clear();
  store.Modified = false;
  store.GridChanged = false;
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&FUndoSet);
  ZrSetControlTag(grid, grid->Tag);

  // The grid's shape: one fixed row and column, the data columns of the table.
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetColCount(static_cast<int>(FColumns.size()) + 1);
  grid->SetColWidth(0, 20);
  grid->SplitAllCells();
  for (int col = 1; col <= static_cast<int>(FColumns.size()); ++col) {
    grid->SetColWidth(col, Column(col)->Width);
    grid->SetCells(col, 0, Column(col)->Header);
  }
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AllowClipboardRowGrow = true;  // a pasted block gets a row for every line
  grid->Navigation.AllowClipboardColGrow = false;
  grid->Sizing.Cols = true;
  ResetRowCount(grid, 1);

  TBasicTabStoreData* target = &store;
  grid->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont&) {
    GetCellColor(s, row, col, brush);
  };
  grid->OnGetEditorType = [this](QObject*, int col, int, TEditorType& type) { GetEditorType(col, type); };
  grid->OnGetFloatFormat = [this](QObject*, int col, int, bool& isFloat, QString& format) {
    GetFloatFormat(col, isFloat, format);
  };
  grid->OnGetEditorProp = [this, grid](QObject*, int col, int) { GetEditorProp(grid, col); };
  grid->OnGridHint = [this](QObject*, int col, int, QString& hint) { hint = Hint(col); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool&) { SelectCell(s, col, row); };
  grid->OnCellValidate = [this, grid, target](QObject*, int col, int row, QString& value, bool& valid) {
    CellValidate(grid, *target, col, row, value, valid);
  };
  SetPastedCellRule(grid, PastedDepthRule([this](int col) { return IsDepthColumn(col); }));
}

bool TSheetFrame::IsDepthColumn(int col) const {
  const TSheetColumn* column = Column(col);
  return column && column->Check == TCellCheck::Depth;
}

void TSheetFrame::GetCellColor(QObject* sender, int row, int col, QBrush& brush) const {
  if (const TSheetColumn* column = Column(col)) SetStripeBrushColor(sender, row, brush, column->EvenColor, column->OddColor);
}

void TSheetFrame::GetEditorType(int col, TEditorType& type) const {
  if (const TSheetColumn* column = Column(col)) type = column->Editor;
}

void TSheetFrame::GetFloatFormat(int col, bool& isFloat, QString& format) const {
  const TSheetColumn* column = Column(col);
  isFloat = column && column->Float;
  if (isFloat) format = QStringLiteral("0.00");
}

void TSheetFrame::GetEditorProp(TAdvStringGrid* grid, int col) const {
  const TSheetColumn* column = Column(col);
  if (column && column->Choices) SetGridComboItems(grid, *column->Choices);
}

QString TSheetFrame::Hint(int col) const {
  const TSheetColumn* column = Column(col);
  return column ? column->Hint : QString();
}

void TSheetFrame::SelectCell(QObject* sender, int col, int row) {
  if (!FHost.GridCommon || !FHost.GridCommon->SelectCell(sender, col, row)) return;
  if (FHost.SetStatusText) FHost.SetStatusText(Hint(col));
  const TSheetColumn* column = Column(col);
  if (column && column->Ime != imUnchanged && FHost.SetFocusImeMode) FHost.SetFocusImeMode(column->Ime);
}

void TSheetFrame::CellValidate(TAdvStringGrid* grid, TBasicTabStoreData& store, int col, int row, QString& value,
                               bool& valid) {
  const QString previous = FHost.GridCommon ? FHost.GridCommon->CellText : QString();
  const TSheetColumn* column = Column(col);
  const TCellCheck check = column ? column->Check : TCellCheck::None;
  switch (check) {
    case TCellCheck::None: valid = true; break;
    case TCellCheck::Depth: valid = ValidateDepthText(value, previous, false); break;
    case TCellCheck::Date: valid = ValidateDateText(value, previous); break;
    case TCellCheck::Choice:
      valid = CompleteFromList(value, previous, column->Choices ? *column->Choices : QStringList());
      break;
  }
  if (!valid) return;
  TVarenAdvStringGridUndoManager* recorder = FUndoSet.Recorder();
  if (recorder && recorder->RecordCellChange(grid, col, row, value)) store.SetModified(true);
}

QString DateToCellText(const QString& stored) {
  QDate date;
  if (!StrToDateWithEra(stored, date)) return QString();
  return date.toString(u"yyyy/MM/dd");
}

QString CellTextToStoredDate(const QString& cell) {
  const double days = TextToDateOrZero(cell);
  if (days == 0) return QString();
  return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(days))).toString(u"yyyy-MM-dd");
}

QString DepthToCellText(const TDepth& depth) { return depth.GetText(); }

TDepth CellTextToDepth(const QString& cell) {
  try {
    return TDepth(cell.trimmed());
  } catch (const EZrConvertError&) {
    return TDepth();
  }
}

QStringList ChoiceTexts(const std::vector<TCodedChoice>& choices) {
  QStringList texts;
  for (const TCodedChoice& choice : choices) texts << choice.Text;
  return texts;
}

QString ChoiceTextOfCode(const std::vector<TCodedChoice>& choices, int code) {
  for (const TCodedChoice& choice : choices)
    if (choice.Code == code) return choice.Text;
  return QString();
}

void LoadInstalledChoiceList(const QString& name, QStringList& list) {
  list.clear();
  TVarenBasicLogSetting* setting = TVarenBasicLogSetting::Instance();
  if (!setting) return;
  if (!QFileInfo(setting->GetDataFolder(name)).isFile() && !QFileInfo(setting->GetDefaultDataFolder(name)).isFile())
    setting->CopyOrgFile(name);
  LoadComboListFile(name, list);
}

}  // namespace soil_edit_sheet
