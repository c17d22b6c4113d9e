#include "GWAdditionalDataSheetFrm.h"

#include "Basicdataobject.h"
#include "Cellvalidate.h"
#include "Modaldlgutil.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrDateTime.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"
#include "Zrgengo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace wellgauge {

std::function<void(TGWAdditionalDataSheetForm&)> TGWAdditionalDataSheetForm::ModalHook;

namespace {

constexpr int kClientWidth = 453;
constexpr int kClientHeight = 283;
constexpr char16_t kEditCategory[] = u"編集";

// The application's main window, the dialog's owner; none before it exists.
QWidget* MainFormOfApplication() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(top) && !top->isHidden()) return top;
  return nullptr;
}

// One edit action: its member, name, caption, hint ("tip|status"), up to two shortcuts and the
// operation it runs. The form builds and connects every action from this table in one place.
struct TEditActionEntry {
  QAction* TGWAdditionalDataSheetForm::*Member;
  const char* Name;
  const char16_t* Caption;
  const char16_t* Hint;
  const char* Key;
  const char* SecondKey;
  void (TGWAdditionalDataSheetForm::*Execute)();
};

using F = TGWAdditionalDataSheetForm;
const TEditActionEntry kEditActions[] = {
    {&F::DataSheetEditDelete, "DataSheetEditDelete", u"削除(&D)", u"削除|選択部分を消去します", "Del", nullptr,
     &F::DataSheetEditDeleteExecute},
    {&F::DataSheetEditCut, "DataSheetEditCut", u"切り取り(&T)", u"切り取り|選択部分を切り取ってクリップボードに入れます",
     "Ctrl+X", nullptr, &F::DataSheetEditCutExecute},
    {&F::DataSheetEditCopy, "DataSheetEditCopy", u"コピー(&C)", u"コピー|選択部分をコピーしてクリップボードに入れます",
     "Ctrl+C", "Ctrl+Ins", &F::DataSheetEditCopyExecute},
    {&F::DataSheetEditPaste, "DataSheetEditPaste", u"貼り付け(&P)", u"貼り付け|クリップボードの内容を挿入します", "Ctrl+V",
     "Shift+Ins", &F::DataSheetEditPasteExecute},
    {&F::DataSheetEditUndo, "DataSheetEditUndo", u"元に戻す(&U)", u"", "Ctrl+Z", nullptr, &F::DataSheetEditUndoExecute},
    {&F::DataSheetEditRedo, "DataSheetEditRedo", u"やり直し(&R)", u"", nullptr, nullptr, &F::DataSheetEditRedoExecute},
    {&F::DataSheetEditInsertRow, "DataSheetEditInsertRow", u"行の挿入(&I)", u"指定された位置に行を挿入します", nullptr,
     nullptr, &F::DataSheetEditInsertRowExecute},
    {&F::DataSheetEditDeleteRow, "DataSheetEditDeleteRow", u"行の削除(&D)", u"指定された範囲の行を削除します", nullptr,
     nullptr, &F::DataSheetEditDeleteRowExecute},
    {&F::DataSheetEditCopyRow, "DataSheetEditCopyRow", u"行のコピー", u"指定された範囲をコピーします", nullptr, nullptr,
     &F::DataSheetEditCopyRowExecute},
    {&F::DataSheetEditInsertPasteRow, "DataSheetEditInsertPasteRow", u"コピーした行の挿入", u"コピーデータをを行挿入します",
     nullptr, nullptr, &F::DataSheetEditInsertPasteRowExecute},
};

// The popup menu: the row items show only over the row headers, the cell items only elsewhere;
// redo and the separator stay as they are.
enum class TPopupSide { Cell, Row, Both };
struct TPopupEntry {
  QAction* TGWAdditionalDataSheetForm::*Action;  // null: a separator
  TPopupSide Side;
};
const TPopupEntry kPopupItems[] = {
    {&F::DataSheetEditCut, TPopupSide::Cell},        {&F::DataSheetEditCopy, TPopupSide::Cell},
    {&F::DataSheetEditPaste, TPopupSide::Cell},      {&F::DataSheetEditInsertRow, TPopupSide::Row},
    {&F::DataSheetEditDeleteRow, TPopupSide::Row},   {&F::DataSheetEditCopyRow, TPopupSide::Row},
    {&F::DataSheetEditInsertPasteRow, TPopupSide::Row}, {nullptr, TPopupSide::Both},
    {&F::DataSheetEditUndo, TPopupSide::Cell},       {&F::DataSheetEditRedo, TPopupSide::Both},
};

// The popup item's name for an action: "DataSheetEditCut" gives "pmCut".
QString PopupName(const QAction* action) {
  QString name = action->objectName();
  name.replace(u"DataSheetEdit"_s, u"pm"_s);
  return name;
}

// The prompt and stripe colours (0x00BBGGRR, even and odd data rows) of each column.
struct TColumnLook {
  const char16_t* Hint;
  std::uint32_t Even;
  std::uint32_t Odd;
};
const TColumnLook kColumns[TGWAdditionalDataSheetForm::kColCount] = {
    {u"", 0, 0},
    {u"日付を入力してください", 0xE8F8F8, 0xF8FFFF},
    {u"観測区間上端深度を入力してください", 0xD0E8F0, 0xF8FEFF},
    {u"観測区間下端深度を入力してください", 0xD0E8F0, 0xF8FEFF},
    {u"水位を入力してください(GL-m)", 0xF0F0B0, 0xF9F9E0},
};

bool IsDepthColumn(int col) { return col >= F::kUpperDepthCol && col <= F::kWaterLevelCol; }

// A depth cell as a depth: unset for an empty text or one that is no number.
TDepth CellDepth(const QString& text) {
  try {
    return TDepth(text.trimmed());
  } catch (const EZrConvertError&) {
    return TDepth();
  }
}

}  // namespace

TGWAdditionalDataSheetForm::TGWAdditionalDataSheetForm(QWidget* owner) : QDialog(owner) {
  setObjectName(u"GWAdditionalDataSheetForm"_s);
  setWindowTitle(u"追加の地下水観測データ設定"_s);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(u"MainMenu"_s);
  MainMenu->setNativeMenuBar(false);
  layout->setMenuBar(MainMenu);

  TabControl1 = new QTabBar(this);
  TabControl1->setObjectName(u"TabControl1"_s);
  TabControl1->setExpanding(false);
  TabControl1->setElideMode(Qt::ElideNone);
  TabControl1->setUsesScrollButtons(true);
  TabControl1->setDrawBase(false);
  layout->addWidget(TabControl1);

  DataSheet = new TAdvStringGrid(this);
  DataSheet->setObjectName(u"DataSheet"_s);
  layout->addWidget(DataSheet, 1);

  DataSheetStatusBar = new QStatusBar(this);
  DataSheetStatusBar->setObjectName(u"DataSheetStatusBar"_s);
  DataSheetStatusBar->setSizeGripEnabled(false);
  DataSheetStatusPanel = new QLabel(DataSheetStatusBar);
  DataSheetStatusPanel->setObjectName(u"DataSheetStatusPanel"_s);
  DataSheetStatusPanel->setMinimumWidth(50);
  DataSheetStatusBar->addWidget(DataSheetStatusPanel, 1);
  layout->addWidget(DataSheetStatusBar);

  BuildActions();
  BuildGrid();

  mEdit = MainMenu->addMenu(u"編集(&E)"_s);
  mEdit->setObjectName(u"mEdit"_s);
  mEdit->addAction(DataSheetEditCut);
  mEdit->addAction(DataSheetEditCopy);
  mEdit->addAction(DataSheetEditPaste);
  mEdit->addSeparator();
  mEdit->addAction(DataSheetEditUndo);
  mApply = MainMenu->addAction(u"編集を終了する(&O)"_s);
  mApply->setObjectName(u"mApply"_s);
  mCancel = MainMenu->addAction(u"キャンセル(&C)"_s);
  mCancel->setObjectName(u"mCancel"_s);
  connect(mApply, &QAction::triggered, this, [this] { mApplyClick(); });
  connect(mCancel, &QAction::triggered, this, [this] { mCancelClick(); });

  connect(TabControl1, &QTabBar::currentChanged, this, [this](int index) { TabControl1Change(index); });

  resize(kClientWidth, kClientHeight + MainMenu->sizeHint().height());
}

// The grid calls back into the form while its children go: cut those calls first.
TGWAdditionalDataSheetForm::~TGWAdditionalDataSheetForm() {
  DataSheet->Tag = 0;
  DataSheet->OnEnter = {};
  DataSheet->OnExit = {};
  DataSheet->OnSelectCell = {};
  DataSheet->OnCellValidate = {};
  DataSheet->OnMouseMove = {};
  DataSheet->OnMouseUp = {};
}

void TGWAdditionalDataSheetForm::BuildActions() {
  for (const TEditActionEntry& entry : kEditActions) {
    auto* action = new QAction(QString::fromUtf16(entry.Caption), this);
    action->setObjectName(QString::fromLatin1(entry.Name));
    action->setProperty("Category", QString::fromUtf16(kEditCategory));
    const QString hint = QString::fromUtf16(entry.Hint);
    const qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    QList<QKeySequence> keys;
    for (const char* key : {entry.Key, entry.SecondKey})
      if (key) keys << QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    this->*entry.Member = action;
    const auto execute = entry.Execute;
    connect(action, &QAction::triggered, this, [this, execute] { (this->*execute)(); });
  }

  // The popup's own items, so that hiding one leaves the main menu's item alone; a shortcut
  // there only shows the key.
  DataSheetPopupMenu = new QMenu(this);
  DataSheetPopupMenu->setObjectName(u"DataSheetPopupMenu"_s);
  for (const TPopupEntry& entry : kPopupItems) {
    if (!entry.Action) {
      DataSheetPopupMenu->addSeparator()->setObjectName(u"pmSeparator"_s);
      continue;
    }
    QAction* action = this->*entry.Action;
    QAction* item = DataSheetPopupMenu->addAction(action->text());
    item->setObjectName(PopupName(action));
    item->setShortcuts(action->shortcuts());
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setStatusTip(action->statusTip());
    connect(item, &QAction::triggered, action, &QAction::trigger);
  }
}

void TGWAdditionalDataSheetForm::BuildGrid() {
  TAdvStringGrid* grid = DataSheet;
  grid->SetColCount(kColCount);
  grid->SetFixedCols(1);
  grid->SetFixedRows(1);
  grid->SetRowCount(2);
  grid->SetDefaultRowHeight(22);
  const int widths[kColCount] = {20, 100, 100, 100, 100};
  for (int col = 0; col < kColCount; ++col) grid->SetColWidth(col, widths[col]);
  const char16_t* headers[kColCount] = {u"", u"日付", u"上端深度", u"下端深度", u"水位(GL-m)"};
  for (int col = 0; col < kColCount; ++col) grid->SetCells(col, 0, QString::fromUtf16(headers[col]));
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AllowCtrlEnter = false;
  grid->Navigation.AllowClipboardColGrow = false;
  grid->Navigation.AllowClipboardRowGrow = true;
  grid->Sizing.Cols = true;
  grid->ActiveCellBold = true;
  grid->setWordWrap(false);
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&UndoSet);
  grid->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };

  grid->OnEnter = [this](QObject* s) { DataSheetEnter(s); };
  grid->OnExit = [this](QObject* s) { DataSheetExit(s); };
  grid->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { DataSheetKeyDown(s, key, shift); };
  grid->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    GridCommon.MouseDown(s, b, m, x, y);
  };
  grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { DataSheetMouseMove(s, m, x, y); };
  grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    DataSheetMouseUp(s, b, m, x, y);
  };
  grid->OnSelectCell = [this](QObject* s, int c, int r, bool& can) { DataSheetSelectCell(s, c, r, can); };
  grid->OnGetCellColor = [this](QObject* s, int r, int c, QBrush& brush, TGridCellFont&) {
    DataSheetGetCellColor(s, r, c, brush);
  };
  grid->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    h = taCenter;  // every cell centred
    GridCommon.GetAlignment(s, r, c, h, v);
  };
  grid->OnGridHint = [](QObject*, int c, int, QString& hint) { hint = GetColumnHint(c); };
  grid->OnAutoAddRow = [](QObject*, int) {};
  grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& pasted) { GridCommon.ClipboardPasteDone(s, pasted); };
  grid->OnCellValidate = [this](QObject* s, int c, int r, QString& v, bool& ok) { DataSheetCellValidate(s, c, r, v, ok); };
  grid->OnGetEditorType = [](QObject*, int c, int, TEditorType& editor) {
    if (c == kDateCol) editor = edNormal;
    // The depths take a "-" as well: the cell's check refuses a negative depth and shows the
    // previous text, where an editor that dropped the sign would store -1 as 1.00.
    if (c == kUpperDepthCol || c == kLowerDepthCol || c == kWaterLevelCol) editor = edFloat;
  };
  grid->OnGetFloatFormat = [](QObject*, int c, int, bool& isFloat, QString& format) {
    isFloat = IsDepthColumn(c);
    if (isFloat) format = u"0.00"_s;
  };

  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, DataSheetPopupMenu,
          [this](const QPoint& pos) { DataSheetPopupMenu->popup(DataSheet->viewport()->mapToGlobal(pos)); });
}

QString TGWAdditionalDataSheetForm::GetColumnHint(int col) {
  return col >= 0 && col < kColCount ? QString::fromUtf16(kColumns[col].Hint) : QString();
}

QString TGWAdditionalDataSheetForm::StatusText() const { return DataSheetStatusPanel->text(); }

void TGWAdditionalDataSheetForm::SetStatusText(const QString& text) { DataSheetStatusPanel->setText(text); }

QAction* TGWAdditionalDataSheetForm::PopupItemOf(const QAction* action) const {
  const QString name = PopupName(action);
  for (QAction* item : DataSheetPopupMenu->actions())
    if (item->objectName() == name) return item;
  return nullptr;
}

void TGWAdditionalDataSheetForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (FCentred) return;
  FCentred = true;
  if (QWidget* owner = parentWidget()) {
    QRect frame = frameGeometry();
    frame.moveCenter(owner->window()->frameGeometry().center());
    move(frame.topLeft());
  }
  // The grid takes the first keys, not the tab bar before it: its first date cell is current
  // and, the grid being always in edit mode, open for typing, with the cell's prompt shown.
  DataSheet->setFocus(Qt::OtherFocusReason);
  DataSheet->SetColRow(kDateCol, DataSheet->FixedRows());
  DataSheet->SetEditMode(true);
  SetStatusText(GetColumnHint(kDateCol));
}

// Escape closes a cell editor; it does not throw the whole edit away as a dialog's Escape would.
void TGWAdditionalDataSheetForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- the list and its tabs ---

void TGWAdditionalDataSheetForm::SetBoringList(const std::vector<TGWLogFileItem>& list) {
  Applied = false;
  FileList = list;
  {
    const QSignalBlocker blocker(TabControl1);
    while (TabControl1->count() > 0) TabControl1->removeTab(0);
    for (const TGWLogFileItem& item : FileList) TabControl1->addTab(item.boring);
    TabControl1->setCurrentIndex(0);
  }
  Changed = false;
  LoadTab();
}

void TGWAdditionalDataSheetForm::LoadTab() {
  TAdvStringGrid* grid = DataSheet;
  const int t = TabControl1->currentIndex();
  if (t < 0 || t >= static_cast<int>(FileList.size())) {
    UndoSet.Record(grid);
    return;
  }
  const std::vector<TGWAdditionalWaterLevel>& levels = FileList[static_cast<std::size_t>(t)].additional_wl;
  const int fixedRows = grid->FixedRows();
  SetRowCountClearing(grid, fixedRows + static_cast<int>(levels.size()) + 1);
  grid->ClearNormalCells();
  int row = fixedRows;
  for (const TGWAdditionalWaterLevel& level : levels) {
    QDate date;
    grid->SetCells(kDateCol, row, StrToDateWithEra(level.date, date) ? date.toString(u"yyyy/MM/dd") : QString());
    grid->SetCells(kUpperDepthCol, row, level.UpperDepth.GetText());
    grid->SetCells(kLowerDepthCol, row, level.Depth.GetText());
    grid->SetCells(kWaterLevelCol, row, level.water_level.GetText());
    ++row;
  }
  ShownTab = t;
  // The history starts from the loaded rows, so that an undo never takes them away.
  UndoSet.Record(grid);
}

bool TGWAdditionalDataSheetForm::SaveTab() {
  if (ShownTab < 0 || ShownTab >= static_cast<int>(FileList.size())) return true;
  TGWLogFileItem& entry = FileList[static_cast<std::size_t>(ShownTab)];
  const TAdvStringGrid* grid = DataSheet;
  std::vector<TGWAdditionalWaterLevel> levels;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    if (!RowHasText(grid, row)) continue;
    TGWAdditionalWaterLevel level;
    try {
      QDate date;
      QTime time;
      ZrSplitDateTimeValue(DateFromYmdText(grid->Cells(kDateCol, row)), date, time);
      level.date = date.toString(u"yyyy-MM-dd");
    } catch (const EZrDateConvertError&) {
      // Stored, the row would lose its date or stop the whole store half way.
      ShowPlatformMessage(u"「%1」の%2行目の日付が読み取れません。日付を入力してください"_s.arg(
          entry.boring, QString::number(row)));
      return false;
    }
    level.UpperDepth = CellDepth(grid->Cells(kUpperDepthCol, row));
    level.Depth = CellDepth(grid->Cells(kLowerDepthCol, row));
    level.water_level = CellDepth(grid->Cells(kWaterLevelCol, row));
    levels.push_back(level);
  }
  entry.additional_wl = std::move(levels);
  return true;
}

void TGWAdditionalDataSheetForm::TabControl1Change(int index) {
  Q_UNUSED(index);
  DataSheet->HideInplaceEdit();  // a cell being typed belongs to the tab shown
  if (Changed) {
    if (!SaveTab()) {
      // The rows stay with their tab: the shown tab is selected again.
      const QSignalBlocker blocker(TabControl1);
      TabControl1->setCurrentIndex(ShownTab);
      return;
    }
    Changed = false;
  }
  DataSheet->ClearNormalCells();
  LoadTab();
}

// --- grid events ---

void TGWAdditionalDataSheetForm::DataSheetEnter(QObject* sender) { GridCommon.GridEnter(sender); }

void TGWAdditionalDataSheetForm::DataSheetExit(QObject* sender) {
  SetStatusText(QString());
  GridCommon.GridExit(sender);
}

void TGWAdditionalDataSheetForm::DataSheetKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  GridCommon.KeyDown(sender, key, shift);
}

void TGWAdditionalDataSheetForm::DataSheetMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  if (!GridCommon.MouseMove(sender, shift, x, y)) return;
  const bool rows = GridCommon.RowHeaderHover;
  for (const TPopupEntry& entry : kPopupItems) {
    if (!entry.Action || entry.Side == TPopupSide::Both) continue;
    if (QAction* item = PopupItemOf(this->*entry.Action)) item->setVisible((entry.Side == TPopupSide::Row) == rows);
  }
}

void TGWAdditionalDataSheetForm::DataSheetMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                                  int x, int y) {
  GridCommon.MouseUp(sender, button, shift, x, y);
  // The corner cell selects every data cell.
  int col = -1, row = -1;
  DataSheet->MouseToCell(x, y, col, row);
  if (button == Qt::LeftButton && col == 0 && row == 0) {
    DataSheet->SetSelection({DataSheet->FixedCols(), DataSheet->FixedRows(), DataSheet->ColCount() - 1,
                             DataSheet->RowCount() - 1});
    DataSheet->HideInplaceEdit();  // the range, not one cell, takes the next command
  }
}

void TGWAdditionalDataSheetForm::DataSheetSelectCell(QObject* sender, int col, int row, bool& canSelect) {
  Q_UNUSED(canSelect);
  if (GridCommon.SelectCell(sender, col, row)) SetStatusText(GetColumnHint(col));
}

void TGWAdditionalDataSheetForm::DataSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush) {
  if (col >= kDateCol && col < kColCount) SetStripeBrushColor(sender, row, brush, kColumns[col].Even, kColumns[col].Odd);
}

void TGWAdditionalDataSheetForm::DataSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  const QString previous = GridCommon.CellText;
  valid = true;
  if (col == kUpperDepthCol || col == kLowerDepthCol)
    valid = ValidateDepthText(value, previous, false);
  else if (col == kWaterLevelCol)
    valid = ValidateDepthText(value, previous, true);
  else if (col == kDateCol)
    valid = ValidateDateCellText(value, previous);
  if (!valid) return;
  if (UndoSet.Recorder()) UndoSet.Recorder()->RecordCellChange(qobject_cast<TAdvStringGrid*>(sender), col, row, value);
  Changed = true;
}

// --- actions ---

QWidget* TGWAdditionalDataSheetForm::ActiveControl() const { return focusWidget(); }

void TGWAdditionalDataSheetForm::RecordGrid() {
  if (UndoSet.Recorder()) UndoSet.Recorder()->RecordChange(DataSheet);
}

bool TGWAdditionalDataSheetForm::CloseEditor() {
  const bool editing = DataSheet->EditMode();
  DataSheet->HideInplaceEdit();
  return editing;
}

void TGWAdditionalDataSheetForm::DataSheetEditDeleteExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GridCommon.DeleteSelection(control)) {
    if (TVarenAdvStringGridCommon::IsEditMode(grid)) return;
    RecordGrid();
    Changed = true;
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->del();
  }
}

void TGWAdditionalDataSheetForm::DataSheetEditCutExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GridCommon.CutSelection(control)) {
    if (TVarenAdvStringGridCommon::IsEditMode(grid)) return;
    RecordGrid();
    Changed = true;
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->cut();
  }
}

void TGWAdditionalDataSheetForm::DataSheetEditCopyExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (!GridCommon.CopySelection(control))
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->copy();
}

void TGWAdditionalDataSheetForm::DataSheetEditPasteExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GridCommon.PasteSelection(control)) {
    if (TVarenAdvStringGridCommon::IsEditMode(grid)) return;
    RecordGrid();
    Changed = true;
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->paste();
  }
}

// Undo and redo work on the grid's cells: a cell being typed is taken first (and so becomes
// the step undone), so that no editor writes an old text back over the restored cells.
void TGWAdditionalDataSheetForm::DataSheetEditUndoExecute() {
  if (!GetGridOfControl(ActiveControl())) return;
  CloseEditor();
  UndoSet.History()->Undo();
  Changed = true;
}

void TGWAdditionalDataSheetForm::DataSheetEditRedoExecute() {
  if (!GetGridOfControl(ActiveControl())) return;
  CloseEditor();
  UndoSet.History()->Redo();
  Changed = true;
}

void TGWAdditionalDataSheetForm::DataSheetEditInsertRowExecute() {
  TGridRect rows;
  if (TAdvStringGrid* grid = GridCommon.InsertRows(ActiveControl(), rows))
    if (UndoSet.Recorder()) UndoSet.Recorder()->RowsInserted(grid, rows);
}

void TGWAdditionalDataSheetForm::DataSheetEditDeleteRowExecute() {
  TGridRect rows;
  if (TAdvStringGrid* grid = GridCommon.DeleteRows(ActiveControl(), rows)) {
    Changed = true;
    if (UndoSet.Recorder()) UndoSet.Recorder()->RowsDeleted(grid, rows);
  }
}

void TGWAdditionalDataSheetForm::DataSheetEditCopyRowExecute() {
  TGridRect rows;
  GridCommon.CopyRows(ActiveControl(), rows);
}

void TGWAdditionalDataSheetForm::DataSheetEditInsertPasteRowExecute() {
  TGridRect rows;
  if (GridCommon.InsertPasteRows(ActiveControl(), rows)) {
    RecordGrid();
    Changed = true;
  }
}

void TGWAdditionalDataSheetForm::mApplyClick() {
  DataSheet->HideInplaceEdit();
  // A tab whose rows cannot be stored keeps the dialog open with them.
  if (!SaveTab()) return;
  Changed = false;
  Applied = true;
  accept();
}

void TGWAdditionalDataSheetForm::mCancelClick() {
  if (ShowPlatformMessage(QString::fromUtf16(kMsgCancelAdditionalEdit), QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Information) == ZrMsgYes)
    reject();
}

bool EditAdditionalWaterLevels(std::vector<TGWLogFileItem>& list) {
  if (list.empty()) {
    ShowPlatformMessage(QString::fromUtf16(kMsgNoLogFileLoaded));
    return false;
  }
  auto form = std::make_unique<TGWAdditionalDataSheetForm>(MainFormOfApplication());
  form->SetBoringList(list);
  RunModalDialog<TGWAdditionalDataSheetForm>(*form, TGWAdditionalDataSheetForm::ModalHook);
  // The apply stored the shown tab, so the form's copy is whole.
  if (!form->Applied) return false;
  list = form->FileList;
  return true;
}

}  // namespace wellgauge
