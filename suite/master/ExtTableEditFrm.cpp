/*
 * Edits one judgement table in a grid: two fixed header rows, then a row of item names, then one
 * row per code. Setup must run before the form is shown; it lays the table out, sets the titles
 * and file filters for the table kind and records the first undo state. SetTablesToGrid and
 * GetTablesFromGrid convert between the table and the cells, for the caller's data, the samples
 * and the files alike. CheckInput guards both accepting and saving. Changes to cells and rows go
 * through GridCommon and UndoSet, which the grid's callbacks share.
 */
#include "ExtTableEditFrm.h"

#include "Cellvalidate.h"
#include "Extsampletables.h"
#include "Gevsavebytempfile.h"
#include "Modaldlgutil.h"
#include "Sheeteditactions.h"
#include "Tablefiles.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <set>

using namespace Qt::Literals::StringLiterals;

std::function<void(TExtraTableEditForm&)> TExtraTableEditForm::ModalHook;
TExtraTableEditForm* ExtraTableEditForm = nullptr;

namespace {
// The item-name row, index 2, is not among the fixed rows although it belongs to the heading: its
// description cells must stay editable. Table data therefore starts at kFixedRows + 1, which is
// kFirstTableRow.
constexpr int kFixedRows = 2;
constexpr int kCodeCol = 1;
constexpr int kSymbolCol = 2;
constexpr int kFirstDescCol = 3;
constexpr int kNameRow = 2;
constexpr int kFirstTableRow = 3;
constexpr int kCellWidth = 70;

QString DescriptionLabel(int number) { return u"説明"_s + QString::number(number); }

void ShowText(const QString& text) { ShowPlatformMessage(text); }
}  // namespace

TExtraTableEditForm::TExtraTableEditForm(QWidget* owner)
    : QDialog(owner), OpenDataDialog(this), SaveDataDialog(this) {
  setWindowTitle(u"表の編集"_s);
  setFont(ModalDialogFont());
  resize(575, 298);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  outer->addLayout(body, 1);

  MainPanel = new QWidget(this);
  MainPanel->setObjectName(u"MainPanel"_s);
  auto* main = new QVBoxLayout(MainPanel);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  MainCommandPanel = new QWidget(MainPanel);
  MainCommandPanel->setObjectName(u"MainCommandPanel"_s);
  MainCommandPanel->setFixedHeight(36);
  auto* top = new QHBoxLayout(MainCommandPanel);
  top->setContentsMargins(6, 4, 6, 4);
  top->addStretch(1);
  AddDescriptionButton = new QPushButton(u"説明の追加"_s, MainCommandPanel);
  AddDescriptionButton->setObjectName(u"AddDescriptionButton"_s);
  top->addWidget(AddDescriptionButton);
  main->addWidget(MainCommandPanel);
  TableGrid = new TAdvStringGrid(MainPanel);
  TableGrid->setObjectName(u"TableGrid"_s);
  main->addWidget(TableGrid, 1);
  body->addWidget(MainPanel, 1);

  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedWidth(115);
  auto* commands = new QVBoxLayout(CommandPanel);
  commands->setContentsMargins(8, 8, 8, 8);
  const auto button = [this](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, CommandPanel);
    b->setObjectName(QString::fromLatin1(name));
    // In a QDialog an auto-default button can be pressed by Enter; switched off, Enter in the grid
    // does not set off one of these commands.
    b->setAutoDefault(false);
    return b;
  };
  OkButton = button(u"設定"_s, "OkButton");
  CancelButton = button(u"キャンセル"_s, "CancelButton");
  SheetClearButton = button(u"表の初期化"_s, "SheetClearButton");
  SetSampleButton = button(u"見本のセット"_s, "SetSampleButton");
  LoadButton = button(u"表の読み込み"_s, "LoadButton");
  SaveButton = button(u"表の保存"_s, "SaveButton");
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  commands->addStretch(1);
  for (QPushButton* b : {SheetClearButton, SetSampleButton, LoadButton, SaveButton}) commands->addWidget(b);
  body->addWidget(CommandPanel);

  TableEditStatusBar = new QStatusBar(this);
  TableEditStatusBar->setObjectName(u"TableEditStatusBar"_s);
  TableEditStatusBar->setSizeGripEnabled(false);
  outer->addWidget(TableEditStatusBar);

  SaveDataDialog.ConfirmOverwrite = true;

  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(SheetClearButton, &QPushButton::clicked, this, [this] { SheetClearButtonClick(); });
  connect(SetSampleButton, &QPushButton::clicked, this, [this] { SetSampleButtonClick(); });
  connect(AddDescriptionButton, &QPushButton::clicked, this, [this] { AddDescriptionButtonClick(); });
  connect(LoadButton, &QPushButton::clicked, this, [this] { LoadButtonClick(); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });

  TAdvStringGrid* grid = TableGrid;
  grid->SetFixedRows(kFixedRows);
  grid->SetFixedCols(1);
  grid->SetColCount(6);
  // Four rows: 0 and 1 are the header, 2 holds the item names and 3 is the first, still empty,
  // table row.
  grid->SetRowCount(kFixedRows + 2);
  grid->SetDefaultRowHeight(22);
  grid->SetColWidth(0, 20);
  for (int c = 1; c < grid->ColCount(); ++c) grid->SetColWidth(c, kCellWidth);
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AlwaysEdit = true;
  grid->Sizing.Cols = true;
  // The tag carries a pointer to the form's UndoSet, so that code which has only the grid can find
  // it; the destructor sets it back to 0.
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&UndoSet);
  grid->SetCells(kCodeCol, 0, u"コード"_s);
  grid->SetCells(kSymbolCol, 0, u"区分"_s);
  grid->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };

  grid->OnSelectCell = [this](QObject* s, int c, int r, bool& can) { TableGridSelectCell(s, c, r, can); };
  grid->OnGridHint = [](QObject*, int c, int, QString& hint) { hint = ColumnHint(c); };
  grid->OnCellValidate = [this](QObject* s, int c, int r, QString& v, bool& ok) { TableGridCellValidate(s, c, r, v, ok); };
  grid->OnGetEditorType = [](QObject*, int c, int, TEditorType& editor) {
    editor = c == kCodeCol ? edPositiveNumeric : edNormal;
  };
  // The format applies to codes from the first table row down; the header and the item-name row
  // stay plain text.
  grid->OnGetFloatFormat = [](QObject*, int c, int r, bool& isFloat, QString& format) {
    isFloat = c == kCodeCol && r >= kFirstTableRow;
    if (isFloat) format = u"000"_s;
  };
  // This callback receives the row before the column, unlike OnSelectCell and OnCellValidate. It
  // fixes rows 0 to 2 of columns 0 to 2, the merged headings, and leaves the item names from
  // column 3 on editable.
  grid->OnIsFixedCell = [](QObject*, int r, int c, bool& fixed) { fixed = r <= kNameRow && c <= kSymbolCol; };
  grid->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    // The shared handler runs first and its two alignments are then overwritten, so the cells are
    // centred whatever it chose.
    GridCommon.GetAlignment(s, r, c, h, v);
    h = taCenter;
    v = vtaCenter;
  };
  // A row appended by the arrow key changes the grid's shape and not one cell's text, so the
  // change is recorded for the grid and not through RecordCellChange.
  grid->OnAutoAddRow = [this](QObject*, int) {
    if (UndoSet.Recorder()) UndoSet.Recorder()->RecordChange(TableGrid);
  };
  grid->OnExit = [this](QObject* s) { TableGridExit(s); };
  grid->OnEnter = [this](QObject* s) { GridCommon.GridEnter(s); };
  grid->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { GridCommon.KeyDown(s, key, shift); };
  grid->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    GridCommon.MouseDown(s, b, m, x, y);
  };
  grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { TableGridMouseMove(s, m, x, y); };
  grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    GridCommon.MouseUp(s, b, m, x, y);
  };
  grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& pasted) { GridCommon.ClipboardPasteDone(s, pasted); };

  ExtTableEditActionManager = new TSheetEditActions(this, GridCommon);
  ExtTableEditActionManager->setObjectName(u"ExtTableEditActionManager"_s);
  ExtTableEditActionManager->RockSoilEditRedo->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
  ExtTableEditActionManager->RockSoilEditRedo->setToolTip(u"直前の元に戻すをやり直しします"_s);
  // The row commands keep the item-name row and the merged headers.
  QAction* insertRow = ExtTableEditActionManager->RockSoilEditInsertRow;
  QAction* deleteRow = ExtTableEditActionManager->RockSoilEditDeleteRow;
  // The form's handlers call the manager's own Execute methods, so the manager's connections must
  // go first; left in place, one command could act on two rows and would skip the check for the
  // item-name row.
  disconnect(insertRow, &QAction::triggered, ExtTableEditActionManager, nullptr);
  disconnect(deleteRow, &QAction::triggered, ExtTableEditActionManager, nullptr);
  connect(insertRow, &QAction::triggered, this, [this] { InsertRowExecute(); });
  connect(deleteRow, &QAction::triggered, this, [this] { DeleteRowExecute(); });
  // The name "spmSep1" is looked up again in TableGridMouseMove, so the two places must be changed
  // together.
  SheetPopupMenu = ExtTableEditActionManager->MakePopupMenu(
      grid, {{"spmCut", ExtTableEditActionManager->RockSoilEditCut},
             {"spmCopy", ExtTableEditActionManager->RockSoilEditCopy},
             {"spmPaste", ExtTableEditActionManager->RockSoilEditPaste},
             {"spmInsertRow", insertRow},
             {"spmDeleteRow", deleteRow},
             {"spmSep1", nullptr},
             {"spmUndo", ExtTableEditActionManager->RockSoilEditUndo}});
}

// The grid, deleted with the children afterwards, calls into the form no more.
TExtraTableEditForm::~TExtraTableEditForm() {
  // UndoSet is destroyed with the form's members, before the base class deletes the grid, so the
  // pointer in the tag has to be withdrawn here.
  TableGrid->Tag = 0;
  TableGrid->OnEnter = {};
  TableGrid->OnExit = {};
  TableGrid->OnSelectCell = {};
  TableGrid->OnCellValidate = {};
  TableGrid->OnAutoAddRow = {};
}

QString TExtraTableEditForm::ColumnHint(int col) {
  if (col == kSymbolCol) return u"区分を入力してください。"_s;
  if (col == kCodeCol) return u"コードを入力してください。\nコードは900\uFF5E999の間です。"_s;
  return u"説明を入力してください。"_s;
}

// Joins rows 0 to 2 of the number, code and symbol columns into one heading cell each. Inserting
// or deleting a row disturbs the spans, so both commands call this again.
void TExtraTableEditForm::MergeHeaderColumns() {
  for (int c = 0; c <= kSymbolCol; ++c) TableGrid->MergeCells(c, 0, 1, kNameRow + 1);
}

// Row 0 over the description columns and their labels in row 1.
void TExtraTableEditForm::LayDescriptionHeaders() {
  TAdvStringGrid* grid = TableGrid;
  // Columns from index 3 on are descriptions: a grid of 6 columns has 3, labelled "説明1" to "説明3".
  const int count = grid->ColCount() - kFirstDescCol;
  if (count <= 0) return;
  // The old span is taken apart before the new one is laid, because the number of description
  // columns may have changed since the last call.
  grid->SplitCells(kFirstDescCol, 0);
  grid->SetCells(kFirstDescCol, 0, u"説明"_s);
  if (count > 1) grid->MergeCells(kFirstDescCol, 0, count, 1);
  for (int i = 0; i < count; ++i) grid->SetCells(kFirstDescCol + i, 1, DescriptionLabel(i + 1));
}

void TExtraTableEditForm::Setup(std::int32_t tableKind, bool readOnly, const QList<TExtraTable>& tables,
                                const TVarenAdvStringGridSetting& setting) {
  Accepted = false;
  MergeHeaderColumns();
  // The cells are filled before UndoSet.Record below, so the first recorded state is the caller's
  // table and undo cannot go back to an empty grid.
  SetTablesToGrid(tables);
  OkButton->setVisible(!readOnly);
  CancelButton->setText(readOnly ? u"閉じる"_s : u"キャンセル"_s);
  TableKind = tableKind;
  if (tableKind == 1)
    SetTableTitle(u"岩級区分判定表"_s, u"vbrctbl"_s);
  else
    SetTableTitle(u"破砕度判定表"_s, u"vbcdtbl"_s);
  UndoSet.Record(TableGrid);
  GridCommon.EnterMode = setting.enter_mode;
  ImeSwitch = setting.auto_ime;
}

// Both file dialogs get the same settings. For "岩級区分判定表" and "vbrctbl" the filter begins
// "岩級区分判定表(*.vbrctbl)|*.vbrctbl", followed by the entry for all files; the default extension
// carries its dot.
void TExtraTableEditForm::SetTableTitle(const QString& title, const QString& extension) {
  setWindowTitle(title);
  const QString filter = title + u"(*."_s + extension + u")|*."_s + extension + u"|すべてのファイル(*.*)|*.*"_s;
  for (TOpenDialog* dialog : {static_cast<TOpenDialog*>(&OpenDataDialog), static_cast<TOpenDialog*>(&SaveDataDialog)}) {
    dialog->Filter = filter;
    dialog->DefaultExt = u"."_s + extension;
    dialog->Title = title;
  }
}

void TExtraTableEditForm::SetTablesToGrid(const QList<TExtraTable>& tables) {
  TAdvStringGrid* grid = TableGrid;
  // The open cell editor belongs to the old contents and is closed before the cells are replaced.
  grid->HideInplaceEdit();
  grid->ClearNormalCells();
  // Only columns that are new get the standard width, so widths the user has dragged are kept. The
  // labels in row 1 are blanked here and written again by LayDescriptionHeaders, which needs the
  // final column count.
  const auto setColumns = [grid](int count) {
    const int old = grid->ColCount();
    grid->SetColCount(count);
    for (int c = old; c < grid->ColCount(); ++c) grid->SetColWidth(c, kCellWidth);
    for (int c = kFirstDescCol; c < grid->ColCount(); ++c) grid->SetCells(c, 1, QString());
  };
  // Without a table the grid goes back to its starting shape: three description columns and one
  // blank table row. The "表の初期化" button relies on this.
  if (tables.isEmpty()) {
    setColumns(kFirstDescCol + 3);
    grid->SetRowCount(kFixedRows + 2);
    LayDescriptionHeaders();
    for (int c = kCodeCol; c < grid->ColCount(); ++c) grid->SetCells(c, kFirstTableRow, QString());
    return;
  }
  // The grid shows one table, the first of the list; GetTablesFromGrid likewise gives back one at
  // most.
  const TExtraTable& table = tables.front();
  setColumns(static_cast<int>(table.ItemNames.size()) + kFirstDescCol);
  // The 1 is the item-name row. A table of 4 items and 10 rows takes 7 columns and 2 + 10 + 1 = 13
  // rows, its data in rows 3 to 12.
  grid->SetRowCount(kFixedRows + static_cast<int>(table.Rows.size()) + 1);
  LayDescriptionHeaders();
  for (int i = 0; i < table.ItemNames.size(); ++i) grid->SetCells(kFirstDescCol + i, kNameRow, table.ItemNames[i]);
  int row = kFirstTableRow;
  for (const TExtraTableRow& entry : table.Rows) {
    grid->SetCells(kCodeCol, row, QString::number(entry.Code));
    grid->SetCells(kSymbolCol, row, entry.Symbol);
    for (int i = 0; i < entry.Descriptions.size(); ++i) grid->SetCells(kFirstDescCol + i, row, entry.Descriptions[i]);
    ++row;
  }
  // A table without rows ends at the item-name row, so there is no table row to move to.
  if (grid->RowCount() > kFirstTableRow) grid->SetColRow(kCodeCol, kFirstTableRow);
}

// Rebuilds the table from the cells. A description column without an item name is dropped with its
// texts: with names in columns 3 and 5 and none in 4, the table has two items and each row two
// descriptions, taken from columns 3 and 5.
void TExtraTableEditForm::GetTablesFromGrid(QList<TExtraTable>& tables) const {
  const TAdvStringGrid* grid = TableGrid;
  tables.clear();
  TExtraTable table;
  QList<int> used;
  for (int c = kFirstDescCol; c < grid->ColCount(); ++c) {
    const QString name = grid->Cells(c, kNameRow).trimmed();
    if (name.isEmpty()) continue;
    table.ItemNames << name;
    used << c;
  }
  // Without a single item name the result is an empty list, not a table without items;
  // SetTablesToGrid shows that as the starting shape.
  if (used.isEmpty()) return;
  for (int r = kFirstTableRow; r < grid->RowCount(); ++r) {
    const QString code = grid->Cells(kCodeCol, r);
    const QString symbol = grid->Cells(kSymbolCol, r);
    // CheckInput has refused rows where one of the two is missing, so after it has passed, the
    // rows skipped here are the blank ones, such as a row appended at the end.
    if (code.isEmpty() || symbol.isEmpty()) continue;
    TExtraTableRow row;
    int value = 0;
    if (CellTextToInt(code, value)) row.Code = value;
    row.Symbol = symbol;
    for (int c : used) row.Descriptions << grid->Cells(c, r);
    table.Rows.append(row);
  }
  tables.append(table);
}

// Stops at the first fault and tells the user about that one only. It looks at the whole table,
// which the check of a single cell cannot do: at least one item name, both code and symbol in
// every row with text, and no code twice.
bool TExtraTableEditForm::CheckInput() {
  TAdvStringGrid* grid = TableGrid;
  grid->HideInplaceEdit();
  bool named = false;
  for (int c = kFirstDescCol; c < grid->ColCount(); ++c)
    if (!grid->Cells(c, kNameRow).trimmed().isEmpty()) named = true;
  if (!named) {
    ShowText(u"説明は最低1つ必要です"_s);
    return false;
  }
  std::set<int> codes;
  for (int r = kFirstTableRow; r < grid->RowCount(); ++r) {
    if (!RowHasText(grid, r)) continue;
    // Rows are counted from the item-name row as 1, so the first table row, index 3, is reported
    // as 3 - 2 + 1 = 2.
    const QString number = QString::number(r - kFixedRows + 1);
    const QString code = grid->Cells(kCodeCol, r);
    if (code.isEmpty() || grid->Cells(kSymbolCol, r).isEmpty()) {
      ShowText(number + u"行目: コードあるいは記号のどちらかが入力されていません"_s);
      return false;
    }
    // A pasted code may be no number at all; it is refused here like the other faults.
    int value = 0;
    if (!CellTextToInt(code, value)) {
      ShowText(number + u"行目: コードは整数で入力してください"_s);
      return false;
    }
    // insert reports false when the number is already in the set. Numbers are compared, not texts,
    // so two spellings of one code count as a duplicate.
    if (!codes.insert(value).second) {
      ShowText(u"コードの重複は許されません"_s);
      return false;
    }
  }
  return true;
}

bool CheckCodeText(QString& text, const QString& previous) {
  if (!ValidateIntText(text, previous, false)) return false;
  // Starts outside the range, so a blank text that gets this far is refused like a wrong number.
  // "900" and "999" pass; "899" and "1000" bring up the message.
  int value = -1;
  if (!text.isEmpty()) CellTextToInt(text, value);
  if (value >= 900 && value <= 999) return true;
  ShowPlatformMessage(u"コードは900番台で無ければなりません"_s);
  // The text is handed back by reference, so the cell returns to its earlier content after the
  // refusal.
  text = previous;
  return false;
}

// After a failed check the form stays open with the input intact. EditExtraJudgementTable reads
// Accepted, not the dialog's result code, so it must be set before accept().
void TExtraTableEditForm::OkButtonClick() {
  if (!CheckInput()) return;
  Accepted = true;
  accept();
}

void TExtraTableEditForm::SheetClearButtonClick() { SetTablesToGrid({}); }

void TExtraTableEditForm::SetSampleButtonClick() {
  // The sample replaces what is in the grid, hence the question; with any answer but yes nothing
  // is touched.
  if (ShowPlatformMessage(u"見本の設定を読み込みします"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  QList<TExtraTable> sample;
  if (TableKind == 0)
    BuildSampleCrushingTable(sample);
  else
    BuildSampleRockClassTable(sample);
  SetTablesToGrid(sample);
  // Recorded once the sample is complete, so the undo state holds the finished table and not a
  // half-filled one.
  UndoSet.Record(TableGrid);
}

// Adds one column at the right end, for example a seventh to six, and lays the headings again so
// that "説明" spans it and it gets the label "説明4". Until it has an item name, GetTablesFromGrid
// leaves it out.
void TExtraTableEditForm::AddDescriptionButtonClick() {
  TAdvStringGrid* grid = TableGrid;
  grid->SetColCount(grid->ColCount() + 1);
  grid->SetColWidth(grid->ColCount() - 1, kCellWidth);
  LayDescriptionHeaders();
}

void TExtraTableEditForm::LoadButtonClick() {
  if (!OpenDataDialog.Execute()) return;
  TZrJsonObject document;
  if (!document.LoadFromFile(OpenDataDialog.FileName)) {
    ShowText(QString::fromUtf16(kTableFileReadFailed));
    return;
  }
  // The file is read into a local list first; a file that cannot be read or understood gives a
  // message and leaves the grid as it was.
  QList<TExtraTable> tables;
  QString message;
  if (!ReadExtraTableFile(document, tables, message)) {
    ShowText(message);
    return;
  }
  SetTablesToGrid(tables);
  UndoSet.Record(TableGrid);
}

void TExtraTableEditForm::SaveButtonClick() {
  // The same check as for accepting, made before a file name is asked for, so an incomplete table
  // does not get as far as the file dialog. Saving neither closes the form nor sets Accepted.
  if (!CheckInput()) return;
  if (!SaveDataDialog.Execute()) return;
  QList<TExtraTable> tables;
  GetTablesFromGrid(tables);
  TZrJsonObject document;
  WriteExtraTableFile(tables, document);
  if (!SaveJsonFile(document, SaveDataDialog.FileName)) ShowText(QString::fromUtf16(kTableFileSaveFailed));
}

void TExtraTableEditForm::TableGridSelectCell(QObject* sender, int col, int row, bool& canSelect) {
  Q_UNUSED(canSelect);
  // When the shared handler reports false, the hint and the input mode are left alone.
  if (!GridCommon.SelectCell(sender, col, row)) return;
  TableEditStatusBar->showMessage(ColumnHint(col));
  // Codes and symbols are typed directly, descriptions through the input method; the switch
  // follows the setting passed to Setup.
  if (ImeSwitch) ZrSetFocusImeMode(col == kCodeCol || col == kSymbolCol ? TZrImeMode::Closed : TZrImeMode::Open);
}

void TExtraTableEditForm::TableGridCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  valid = true;
  if (col == kCodeCol) {
    // CellText supplies the earlier content that CheckCodeText puts back when it refuses the
    // entry.
    valid = CheckCodeText(value, GridCommon.CellText);
    if (!valid) return;
  }
  // Reached only by accepted values, so a refused code leaves no step in the undo history. value
  // is recorded as the checks left it.
  if (UndoSet.Recorder()) UndoSet.Recorder()->RecordCellChange(qobject_cast<TAdvStringGrid*>(sender), col, row, value);
}

void TExtraTableEditForm::TableGridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  // The shared handler comes first because the hover state it keeps is read on the next line,
  // where it decides which menu items are shown.
  GridCommon.MouseMove(sender, shift, x, y);
  TSheetEditActions::ShowRowItemsOnly(SheetPopupMenu, GridCommon.RowHeaderHover, u"spmSep1"_s);
}

void TExtraTableEditForm::TableGridExit(QObject* sender) {
  TableEditStatusBar->clearMessage();
  GridCommon.GridExit(sender);
}

void TExtraTableEditForm::InsertRowExecute() {
  // The item names must stay in row 2, where CheckInput and GetTablesFromGrid look for them; a row
  // inserted here would push them down to row 3.
  if (TableGrid->Row() == kNameRow) return;
  ExtTableEditActionManager->RockSoilEditInsertRowExecute();
  MergeHeaderColumns();
}

void TExtraTableEditForm::DeleteRowExecute() {
  // Deleting the item-name row would move the first table row into its place, and its texts would
  // be read as item names.
  if (TableGrid->Row() == kNameRow) return;
  ExtTableEditActionManager->RockSoilEditDeleteRowExecute();
  MergeHeaderColumns();
}

// Runs the form for the caller's list and returns whether it was accepted. The list is changed
// only when it was and the form was not read-only; after a cancel it is as it was passed in.
bool EditExtraJudgementTable(std::int32_t tableKind, bool readOnly, QList<TExtraTable>& tables,
                             const TVarenAdvStringGridSetting& setting) {
  auto form = std::make_unique<TExtraTableEditForm>(QApplication::activeWindow());
  ExtraTableEditForm = form.get();
  form->Setup(tableKind, readOnly, tables, setting);
  RunModalDialog<TExtraTableEditForm>(*form, TExtraTableEditForm::ModalHook);
  const bool accepted = form->Accepted;
  // The cells are read after the modal run but while the form still exists; it is freed when the
  // function returns, after the process-wide pointer has been cleared.
  if (accepted && !readOnly) form->GetTablesFromGrid(tables);
  ExtraTableEditForm = nullptr;
  return accepted;
}
