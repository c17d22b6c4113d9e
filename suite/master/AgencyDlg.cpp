/*
 * Builds the grid editor for a list of ordering agencies and moves the data between list and grid.
 * EditAgencyList hands RunMasterListEdit one callback that writes the entries into rows and one
 * that rebuilds the entries from the rows. In between, the grid's handlers pass focus, key, mouse
 * and clipboard events on to GridCommon, while edited cell values go to the recorder of UndoSet.
 * The undo set records the grid in showEvent, so the sheet has to be filled before the dialog is
 * shown.
 */
#include "AgencyDlg.h"

#include "Masterlistedit.h"
#include "Modaldlgutil.h"
#include "Sheeteditactions.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TAgencyDialog&)> TAgencyDialog::ModalHook;
TAgencyDialog* AgencyDialog = nullptr;

namespace {
// Data starts below the two header rows: entry i of the list, counted from 0, sits in row i + 2.
constexpr int kFixedRows = 2;
constexpr int kNameCol = 1;
constexpr int kCode300Col = 2;
constexpr int kCode400Col = 3;
}  // namespace

TAgencyDialog::TAgencyDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"発注機関リスト"_s);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());
  resize(741, 287);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  outer->addLayout(body, 1);

  AgencySheet = new TAdvStringGrid(this);
  AgencySheet->setObjectName(u"AgencySheet"_s);
  body->addWidget(AgencySheet, 1);

  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedWidth(94);
  auto* commands = new QVBoxLayout(CommandPanel);
  commands->setContentsMargins(8, 8, 8, 8);
  ApplyButton = new QPushButton(u"設定"_s, CommandPanel);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  CancelButton->setObjectName(u"CancelButton"_s);
  commands->addWidget(ApplyButton);
  commands->addWidget(CancelButton);
  commands->addStretch(1);
  body->addWidget(CommandPanel);
  // The buttons only end the dialog as accepted or rejected. No data is copied here;
  // StoreAgencySheet reads the grid.
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  AgencyListStatusBar = new QStatusBar(this);
  AgencyListStatusBar->setObjectName(u"AgencyListStatusBar"_s);
  AgencyListStatusBar->setSizeGripEnabled(false);
  outer->addWidget(AgencyListStatusBar);

  // The grid: a fixed column of row heads, two header rows, name and the two codes.
  TAdvStringGrid* grid = AgencySheet;
  grid->SetColCount(4);
  grid->SetFixedRows(kFixedRows);
  grid->SetFixedCols(1);
  grid->SetRowCount(kFixedRows + 1);
  grid->SetDefaultRowHeight(22);
  const int widths[] = {20, 400, 100, 100};
  for (int c = 0; c < 4; ++c) grid->SetColWidth(c, widths[c]);
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AllowCtrlEnter = false;
  grid->Navigation.AlwaysEdit = true;
  grid->setWordWrap(false);
  // The grid carries a reference to UndoSet in its Tag, which is why the destructor zeroes the Tag
  // before that member goes.
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&UndoSet);
  grid->SetCells(kNameCol, 0, u"発注機関名"_s);
  grid->SetCells(kCode300Col, 0, u"テクリスコード"_s);
  grid->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };

  grid->OnSelectCell = [this](QObject* s, int c, int r, bool& can) { AgencySheetSelectCell(s, c, r, can); };
  grid->OnGridHint = [](QObject*, int c, int, QString& hint) { hint = ColumnHint(c); };
  grid->OnCellValidate = [this](QObject* s, int c, int r, QString& v, bool& ok) { AgencySheetCellValidate(s, c, r, v, ok); };
  // Column 0 matches neither test and keeps the editor type the grid passed in.
  grid->OnGetEditorType = [](QObject*, int c, int, TEditorType& editor) {
    if (c == kNameCol) editor = edNormal;
    if (c == kCode300Col || c == kCode400Col) editor = edPositiveNumeric;
  };
  // Codes are formatted as numbers with at least eight digits, so 1234 reads 00001234.
  grid->OnGetFloatFormat = [](QObject*, int c, int, bool& isFloat, QString& format) {
    if (c == kNameCol) isFloat = false;
    if (c == kCode300Col || c == kCode400Col) {
      isFloat = true;
      format = u"00000000"_s;
    }
  };
  // Row comes before column here and in OnGetAlignment, the reverse of OnSelectCell, OnGridHint
  // and OnCellValidate. Both are int, so a mix-up compiles without a warning.
  grid->OnGetCellColor = [](QObject* s, int r, int c, QBrush& brush, TGridCellFont&) {
    if (c == kNameCol) SetStripeBrushColor(s, r, brush, 0xE8F8F8, 0xF8FFFF);
    if (c == kCode300Col || c == kCode400Col) SetStripeBrushColor(s, r, brush, 0xF8F8F8, 0xFEFEFE);
  };
  grid->OnExit = [this](QObject* s) { AgencySheetExit(s); };
  grid->OnEnter = [this](QObject* s) { GridCommon.GridEnter(s); };
  grid->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { GridCommon.KeyDown(s, key, shift); };
  grid->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    GridCommon.MouseDown(s, b, m, x, y);
  };
  grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { GridCommon.MouseMove(s, m, x, y); };
  grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    GridCommon.MouseUp(s, b, m, x, y);
  };
  grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& pasted) { GridCommon.ClipboardPasteDone(s, pasted); };
  grid->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    GridCommon.GetAlignment(s, r, c, h, v);
  };

  SheetActionManager = new TSheetEditActions(this, GridCommon);
  SheetPopupMenu = SheetActionManager->MakePopupMenu(
      grid, {{"spmCut", SheetActionManager->RockSoilEditCut},
             {"spmCopy", SheetActionManager->RockSoilEditCopy},
             {"spmPaste", SheetActionManager->RockSoilEditPaste},
             {"spmInsertRow", SheetActionManager->RockSoilEditInsertRow},
             {"spmDeleteRow", SheetActionManager->RockSoilEditDeleteRow},
             {"spmSep1", nullptr},
             {"spmUndo", SheetActionManager->RockSoilEditUndo}});
}

// The editing state goes before the undo set (members in reverse order); the grid, deleted with
// the children afterwards, calls into neither any more.
TAgencyDialog::~TAgencyDialog() {
  // A grid can lose the focus while it is being deleted; its OnExit would then reach GridCommon
  // after that member has been destroyed.
  AgencySheet->Tag = 0;
  AgencySheet->OnEnter = {};
  AgencySheet->OnExit = {};
  AgencySheet->OnSelectCell = {};
  AgencySheet->OnCellValidate = {};
}

QString TAgencyDialog::ColumnHint(int col) {
  switch (col) {
    case kNameCol: return u"発注機関名を正確に入力してください。"_s;
    case kCode300Col: return u"Ver.3.00までのテクリスコードを入力してください"_s;
    case kCode400Col: return u"Ver.4.00以降のテクリスコードを入力してください"_s;
    default: return QString();
  }
}

void TAgencyDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  TAdvStringGrid* grid = AgencySheet;
  // The arguments read column, row, column span, row span. The row head and the name cover both
  // header rows, while the code title covers the two code columns in row 0 and leaves row 1 for
  // the version captions set below.
  grid->MergeCells(0, 0, 1, 2);
  grid->MergeCells(kNameCol, 0, 1, 2);
  grid->MergeCells(kCode300Col, 0, 2, 1);
  grid->SetCells(kCode300Col, 1, u"Ver.3.0以前"_s);
  grid->SetCells(kCode400Col, 1, u"Ver.4.0以降"_s);
  // Comes after the captions and the loaded rows, so the recorded state already contains both.
  UndoSet.Record(grid);
}

void TAgencyDialog::AgencySheetSelectCell(QObject* sender, int col, int row, bool& canSelect) {
  Q_UNUSED(canSelect);
  // When GridCommon turns the selection down, the status bar hint and the input mode stay as they
  // were.
  if (!GridCommon.SelectCell(sender, col, row)) return;
  AgencyListStatusBar->showMessage(ColumnHint(col));
  // The name column opens the input method for Japanese text and the code columns close it for
  // digits. Column 0 leaves the mode alone.
  if (ImeSwitch && col != 0) ZrSetFocusImeMode(col == kNameCol ? TZrImeMode::Open : TZrImeMode::Closed);
}

// Nothing is rejected here: the event serves to hand the new value to the undo recorder. Without a
// recorder the edit is accepted but not recorded.
void TAgencyDialog::AgencySheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  valid = true;
  if (UndoSet.Recorder()) UndoSet.Recorder()->RecordCellChange(qobject_cast<TAdvStringGrid*>(sender), col, row, value);
}

void TAgencyDialog::AgencySheetExit(QObject* sender) {
  AgencyListStatusBar->clearMessage();
  GridCommon.GridExit(sender);
}

void LoadAgencySheet(TAgencyDialog& dialog, const TAgencys& list, std::int32_t enterMode, bool imeSwitch) {
  TAdvStringGrid* grid = dialog.AgencySheet;
  // Three agencies give 2 + 3 + 1 = 6 rows: rows 2 to 4 are filled and row 5 stays empty for a new
  // entry.
  grid->SetRowCount(kFixedRows + static_cast<int>(list.Items.size()) + 1);
  grid->ClearNormalCells();
  int row = kFixedRows;
  for (const TAgencyData& entry : list.Items) {
    grid->SetCells(kNameCol, row, entry.name);
    grid->SetCells(kCode300Col, row, entry.code_300.GetText());
    grid->SetCells(kCode400Col, row, entry.code_400.GetText());
    ++row;
  }
  dialog.GridCommon.EnterMode = enterMode;
  dialog.ImeSwitch = imeSwitch;
}

void StoreAgencySheet(TAgencyDialog& dialog, TAgencys& list, std::int32_t ownerTag) {
  TAdvStringGrid* grid = dialog.AgencySheet;
  grid->HideInplaceEdit();  // a cell still being edited counts as typed
  // The entries are rebuilt, not merged. Each one starts as a default TAgencyData, so a field not
  // set in the loop below does not carry over from the old entry.
  list.Items.clear();
  for (int row = kFixedRows; row < grid->RowCount(); ++row) {
    const QString name = grid->Cells(kNameCol, row);
    // The name decides whether a row counts. Clearing it removes the agency even if codes remain
    // in the row, and the empty row at the end drops out the same way. A name made of spaces is
    // not empty and is kept.
    if (name.isEmpty()) continue;
    TAgencyData entry;
    entry.name = name;
    entry.code_300 = grid->Cells(kCode300Col, row);
    entry.code_400 = grid->Cells(kCode400Col, row);
    entry.OwnerTag = ownerTag;
    list.Items.push_back(entry);
    list.Modified = true;
  }
}

// The callbacks touch only the `working` list they are given, never `list` directly. Enter mode
// and input-method switch are captured by value for the loader, while the owner tag comes back as
// an argument of the store callback.
bool EditAgencyList(TAgencys& list, std::int32_t enterMode, bool imeSwitch, std::int32_t ownerTag) {
  return RunMasterListEdit<TAgencyDialog, TAgencys>(
      list, ownerTag,
      [enterMode, imeSwitch](TAgencyDialog& dialog, TAgencys& working) {
        LoadAgencySheet(dialog, working, enterMode, imeSwitch);
      },
      [](TAgencyDialog& dialog, TAgencys& working, std::int32_t owner) { StoreAgencySheet(dialog, working, owner); },
      AgencyDialog);
}
