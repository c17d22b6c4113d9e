/*
 * Runs a modal dialog that edits blow-by-blow penetration records in a grid with one of two
 * layouts: one row per test with a column for each blow number, or a pair of rows per test with
 * blow counts above penetrations. EditSPTDetails loads the caller's records into the grid, runs
 * the dialog and reads the grid back if Changed was set. InputMode and UnitIsMM decide how the
 * cell texts are read, so both must match what the grid shows at the time of a load, a store or a
 * total. Records that have no place in the grid are set aside by the load and handed back by the
 * store. A second grid of one column shows the row totals; it is recomputed from the first after
 * each command and is not part of the undo history.
 */
#include "Sptdetaileditfrm.h"

#include "Bededitsettingdata.h"
#include "Cellvalidate.h"
#include "Modaldlgutil.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrGridFollower.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <set>

using namespace Qt::Literals::StringLiterals;

// Points to the dialog while EditSPTDetails runs and is null otherwise. The destructor clears it
// too, so an exit by exception leaves no dangling pointer.
TSPTDetailEditForm* SPTDetailEditForm = nullptr;

namespace {
// Column 0 is the fixed strip at the left, column 1 the start depth, and columns 2 to 62 hold the
// steps.
constexpr int kColCount = 63;
constexpr int kFirstStepCol = 2;
constexpr int kLastStepCol = 62;
// 62 - 2 + 1 = 61 columns, so the per-blow layout has room for the blow numbers 0 to 60.
constexpr int kStepCount = kLastStepCol - kFirstStepCol + 1;  // 61
// Two header rows come first. The parity that tells blow-count rows from penetration rows is
// counted from this row, so the first test's pair is rows 2 and 3.
constexpr int kFirstDataRow = 2;
constexpr std::uint32_t kRemarkColor = 255;

// The hook is a local static, built on first use, so it can be set from other static initialisers.
// It is handed to RunModalDialog on each run of the dialog.
TSPTDetailEditHook& EditHook() {
  static TSPTDetailEditHook hook;
  return hook;
}

// While this is empty, mUpdateSPTClick converts with TSPT::SetFromDetail instead.
TSPTDetailConverter& Converter() {
  static TSPTDetailConverter converter;
  return converter;
}

// A whole decimal number (blanks around it allowed).
bool ReadWholeNumber(const QString& text, int& value) {
  const QByteArray bytes = text.trimmed().toLatin1();
  if (bytes.isEmpty()) return false;
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be used up: "12.5" stops at the point and is refused, and so is a number
  // too large for an int. A leading minus is accepted, a leading plus is not.
  return error == std::errc() && end == last;
}

// Lets sums run over cells that are empty or hold no whole number: "7" counts as 7, "" and "1.5"
// count as 0.
int WholeNumberOrZero(const QString& text) {
  int value = 0;
  return ReadWholeNumber(text, value) ? value : 0;
}

// Besides filling the depth cells, this text is the key under which KeepUnshown files records and
// GiveBackUnshown finds them, so both must go through this function.
QString DepthText(const TDepth& depth) { return depth.IsNoValue() ? QString() : depth.GetText(); }

// The start depth of a cell text; no value for a text that is no depth.
TDepth DepthOfText(const QString& text) {
  TDepth depth;
  try {
    depth.SetText(text.trimmed());
  } catch (const EZrConvertError&) {
    // Set explicitly, so that a conversion that failed half way cannot leave a depth behind.
    depth.SetNoValue();
  }
  return depth;
}

// The raw value counts tenths of a centimetre, which are millimetres, so no division is needed:
// 125 gives "12.5".
QString CentimetreText(std::int64_t millimetres) {
  TFixFloat value(1);
  value.SetRawValue(static_cast<int>(millimetres));
  return value.GetText();
}
}  // namespace

// Returns the hook that was in place, so a caller can put it back when it is done.
TSPTDetailEditHook SetSPTDetailEditHook(TSPTDetailEditHook hook) {
  TSPTDetailEditHook previous = std::move(EditHook());
  EditHook() = std::move(hook);
  return previous;
}

// Returns the earlier converter for the caller to restore. Passing an empty one brings back the
// built-in conversion.
TSPTDetailConverter SetSPTDetailConverter(TSPTDetailConverter converter) {
  TSPTDetailConverter previous = std::move(Converter());
  Converter() = std::move(converter);
  return previous;
}

// ---- construction ----

TSPTDetailEditForm::TSPTDetailEditForm(QWidget* owner) : QDialog(owner), UndoSet(nullptr) {
  setObjectName(u"SPTDetailEditForm"_s);
  setWindowTitle(u"標準貫入試験 詳細貫入データ 入力"_s);
  setFont(ModalDialogFont());
  resize(984, 489);
  // The order matters: the menus are made from the actions and hang on the grid and the layout,
  // and the grid's mouse handler walks the popup menus, so the handlers are bound last.
  BuildControls();
  BuildActions();
  BuildMenus();
  BindGrid();
  // The filter sits on the application, not on the form, because the key events it has to catch
  // are sent to the grid and its cell editor. The destructor must take it off again.
  qApp->installEventFilter(this);
}

TSPTDetailEditForm::~TSPTDetailEditForm() {
  // qApp is null when the application object is already gone.
  if (qApp) qApp->removeEventFilter(this);
  if (SPTDetailEditForm == this) SPTDetailEditForm = nullptr;
}

void TSPTDetailEditForm::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedHeight(41);
  auto* commands = new QHBoxLayout(CommandPanel);
  commands->setContentsMargins(6, 4, 6, 4);

  SPTPenetraitUnitPanel = new QWidget(CommandPanel);
  SPTPenetraitUnitPanel->setObjectName(u"SPTPenetraitUnitPanel"_s);
  auto* unitLayout = new QHBoxLayout(SPTPenetraitUnitPanel);
  unitLayout->setContentsMargins(0, 0, 0, 0);
  unitLayout->addWidget(new QLabel(u"貫入量の単位"_s, SPTPenetraitUnitPanel));
  SPTPenetraitUnitMMRadio = new QRadioButton(u"mm"_s, SPTPenetraitUnitPanel);
  SPTPenetraitUnitMMRadio->setObjectName(u"SPTPenetraitUnitMMRadio"_s);
  SPTPenetraitUnitCMRadio = new QRadioButton(u"cm"_s, SPTPenetraitUnitPanel);
  SPTPenetraitUnitCMRadio->setObjectName(u"SPTPenetraitUnitCMRadio"_s);
  // Checks the button without emitting clicked, so no conversion runs. EditSPTDetails later sets
  // UnitIsMM from the mm button's state.
  SPTPenetraitUnitCMRadio->setChecked(true);
  unitLayout->addWidget(SPTPenetraitUnitMMRadio);
  unitLayout->addWidget(SPTPenetraitUnitCMRadio);
  commands->addWidget(SPTPenetraitUnitPanel);
  commands->addSpacing(24);

  InputMethodPanel = new QWidget(CommandPanel);
  InputMethodPanel->setObjectName(u"InputMethodPanel"_s);
  auto* modeLayout = new QHBoxLayout(InputMethodPanel);
  modeLayout->setContentsMargins(0, 0, 0, 0);
  modeLayout->addWidget(new QLabel(u"入力方法"_s, InputMethodPanel));
  ModeCalsRadio = new QRadioButton(u"打撃回毎の貫入量"_s, InputMethodPanel);
  ModeCalsRadio->setObjectName(u"ModeCalsRadio"_s);
  ModeCustomRadio = new QRadioButton(u"打撃回数(CALS非準拠)"_s, InputMethodPanel);
  ModeCustomRadio->setObjectName(u"ModeCustomRadio"_s);
  ModeCalsRadio->setChecked(true);
  modeLayout->addWidget(ModeCalsRadio);
  modeLayout->addWidget(ModeCustomRadio);
  commands->addWidget(InputMethodPanel);
  commands->addStretch(1);

  CloseButton = new QPushButton(u"閉じる"_s, CommandPanel);
  CloseButton->setObjectName(u"CloseButton"_s);
  // In a dialog an auto-default button is pressed by Enter, but here Enter moves through the grid
  // and must not close the form.
  CloseButton->setAutoDefault(false);
  commands->addWidget(CloseButton);
  layout->addWidget(CommandPanel);

  auto* grids = new QHBoxLayout();
  grids->setContentsMargins(0, 0, 0, 0);
  grids->setSpacing(0);
  SPTDetailSheet = new TAdvStringGrid(this);
  SPTDetailSheet->setObjectName(u"SPTDetailSheet"_s);
  SPTDetailSheet->SetFixedRows(2);
  SPTDetailSheet->SetFixedCols(1);
  SPTDetailSheet->SetColCount(kColCount);
  // Two header rows and one data row, the smallest size the grid takes here; ClearGrids goes back
  // to the same size.
  SPTDetailSheet->SetRowCount(3);
  SPTDetailSheet->SetDefaultRowHeight(22);
  for (int c = 0; c < kColCount; ++c) SPTDetailSheet->SetColWidth(c, c == 0 ? 20 : c == 1 ? 63 : 40);
  SPTDetailSheet->Navigation.AlwaysEdit = true;
  // The minus sign is missing on purpose of range: typed blow counts, penetrations and depths
  // consist of digits and a point.
  SPTDetailSheet->ValidChars = u"0123456789."_s;
  SPTDetailSheet->Sizing.Cols = true;
  SPTDetailSheet->FixedFontColor = QColor(Qt::darkBlue);
  SPTDetailSheet->setStyleSheet(u"QTableView { gridline-color: #ABABAB; selection-background-color: #E0E0E0; }"_s);
  SPTDetailSheet->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };
  // The tag carries the address of the form's own UndoSet, so this grid's history is separate from
  // that of other grids.
  SPTDetailSheet->Tag = TVarenAdvStringGridUndoSet::ToTag(&UndoSet);
  grids->addWidget(SPTDetailSheet, 1);

  TotalSheet = new TAdvStringGrid(this);
  TotalSheet->setObjectName(u"TotalSheet"_s);
  TotalSheet->SetFixedRows(2);
  TotalSheet->SetFixedCols(0);
  TotalSheet->SetColCount(1);
  TotalSheet->SetRowCount(3);
  TotalSheet->SetColWidth(0, 76);
  TotalSheet->setFixedWidth(104);
  // The step columns alone are 61 * 40 = 2440 pixels wide, so the main grid normally has a
  // horizontal scroll bar. Showing one here as well keeps both viewports equally high and the
  // total rows level with their data rows, down to the last.
  TotalSheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont bold = TotalSheet->font();
  bold.setBold(true);
  TotalSheet->FixedFontColor = QColor(Qt::black);
  FollowGrid(TotalSheet, SPTDetailSheet);
  // Makes the two header rows bold. The font is replaced as a whole, so the colour is saved before
  // and put back after.
  TotalSheet->OnGetCellColor = [bold](QObject*, int row, int, QBrush&, TGridCellFont& font) {
    if (row < 2) {
      const QColor color = font.Color;
      static_cast<QFont&>(font) = bold;
      font.Color = color;
    }
  };
  grids->addWidget(TotalSheet);
  layout->addLayout(grids, 1);

  SPTDetailStatusBar = new QStatusBar(this);
  SPTDetailStatusBar->setObjectName(u"SPTDetailStatusBar"_s);
  SPTDetailStatusBar->setSizeGripEnabled(false);
  layout->addWidget(SPTDetailStatusBar);

  connect(CloseButton, &QPushButton::clicked, this, [this] { accept(); });
  // The radios are wired through clicked, which a call of setChecked does not emit. The loads and
  // a refused change of mode can therefore set the buttons without entering these handlers again.
  // A click on the button already checked does emit it, hence the guard at the top of each
  // handler.
  connect(ModeCalsRadio, &QRadioButton::clicked, this, [this] { ModeCalsRadioClick(); });
  connect(ModeCustomRadio, &QRadioButton::clicked, this, [this] { ModeCustomRadioClick(); });
  connect(SPTPenetraitUnitMMRadio, &QRadioButton::clicked, this, [this] { SPTPenetraitUnitMMRadioClick(); });
  connect(SPTPenetraitUnitCMRadio, &QRadioButton::clicked, this, [this] { SPTPenetraitUnitCMRadioClick(); });
}

// Makes an action from a hint of the form "short|long": the part before the bar becomes the tool
// tip, the part after it the status tip. A hint without a bar serves as both.
QAction* TSPTDetailEditForm::MakeAction(const char* name, const QString& caption, const QString& hint) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setProperty("Category", u"編集"_s);
  const qsizetype bar = hint.indexOf(u'|');
  action->setToolTip(bar < 0 ? hint : hint.left(bar));
  action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

// Creates two sets of actions, one for each layout. Commands that treat both layouts alike, or
// test InputMode themselves, share a handler; the second set has handlers of its own where pairs
// of rows must stay whole. The sets repeat the same keys, which works because the edit menu holds
// just one copy and one paste action at a time.
void TSPTDetailEditForm::BuildActions() {
  const QString deleteHint = u"削除|選択部分を消去します"_s;
  const QString cutHint = u"切り取り|選択部分を切り取ってクリップボードに入れます"_s;
  const QString copyHint = u"コピー|選択部分をコピーしてクリップボードに入れます"_s;
  const QString pasteHint = u"貼り付け|クリップボードの内容を挿入します"_s;
  const QString undoHint = u"元に戻す|直前の操作を元に戻します"_s;
  const QString redoHint = u"直前の元に戻すをやり直しします"_s;
  const QString insertHint = u"指定された位置に行を挿入します"_s;
  const QString deleteRowHint = u"指定された範囲の行を削除します"_s;
  const QString copyRowHint = u"指定された範囲をコピーします"_s;
  const QString insertCopyHint = u"コピーデータをを行挿入します"_s;

  // Both sets: name, caption, hint, shortcuts, handler.
  struct TActionRow {
    // The address of the form's member that receives the new action.
    QAction** Action;
    const char* Name;
    QString Caption;
    QString Hint;
    // An empty list gives the action no key.
    QList<QKeySequence> Keys;
    void (TSPTDetailEditForm::*Handler)();
  };
  const QList<QKeySequence> del{QKeySequence(Qt::Key_Delete)};
  const QList<QKeySequence> cut{QKeySequence(Qt::CTRL | Qt::Key_X)};
  const QList<QKeySequence> copy{QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(u"Ctrl+Ins"_s)};
  const QList<QKeySequence> paste{QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(u"Shift+Ins"_s)};
  const QList<QKeySequence> undo{QKeySequence(Qt::CTRL | Qt::Key_Z)};
  const TActionRow rows[] = {
      {&RockSoilEditDelete, "RockSoilEditDelete", u"削除(&D)"_s, deleteHint, del,
       &TSPTDetailEditForm::SPTDetailSheetDeleteExecute},
      {&RockSoilEditCut, "RockSoilEditCut", u"切り取り(&T)"_s, cutHint, cut, &TSPTDetailEditForm::SPTDetailSheetCutExecute},
      {&RockSoilEditCopy, "RockSoilEditCopy", u"コピー(&C)"_s, copyHint, copy,
       &TSPTDetailEditForm::SPTDetailSheetCopyExecute},
      {&RockSoilEditPaste, "RockSoilEditPaste", u"貼り付け(&P)"_s, pasteHint, paste,
       &TSPTDetailEditForm::SPTDetailSheetPasteExecute},
      {&RockSoilEditUndo, "RockSoilEditUndo", u"元に戻す(&U)"_s, undoHint, undo,
       &TSPTDetailEditForm::SPTDetailSheetUndoExecute},
      {&RockSoilEditRedo, "RockSoilEditRedo", u"やり直し(&R)"_s, redoHint, {},
       &TSPTDetailEditForm::SPTDetailSheetRedoExecute},
      {&RockSoilEditInsertRow, "RockSoilEditInsertRow", u"行の挿入(&I)"_s, insertHint, {},
       &TSPTDetailEditForm::SPTDetailSheetInsertRowExecute},
      {&RockSoilEditDeleteRow, "RockSoilEditDeleteRow", u"行の削除(&D)"_s, deleteRowHint, {},
       &TSPTDetailEditForm::SPTDetailSheetDeleteRowExecute},
      {&RockSoilEditCopyRow, "RockSoilEditCopyRow", u"行のコピー"_s, copyRowHint, {},
       &TSPTDetailEditForm::RockSoilEditCopyRowExecute},
      {&RockSoilEditInsertPasteRow, "RockSoilEditInsertPasteRow", u"コピーした行の挿入"_s, insertCopyHint, {},
       &TSPTDetailEditForm::RockSoilEditInsertCopyRowExecute},
      {&SPTDetailCustomEditDelete, "SPTDetailCustomEditDelete", u"削除(&D)"_s, deleteHint, del,
       &TSPTDetailEditForm::SPTDetailSheetDeleteExecute},
      {&SPTDetailCustomEditCut, "SPTDetailCustomEditCut", u"切り取り(&T)"_s, cutHint, cut,
       &TSPTDetailEditForm::SPTDetailSheetCutExecute},
      {&SPTDetailCustomEditCopy, "SPTDetailCustomEditCopy", u"コピー(&C)"_s, copyHint, copy,
       &TSPTDetailEditForm::SPTDetailCustomEditCopyExecute},
      {&SPTDetailCustomEditPaste, "SPTDetailCustomEditPaste", u"貼り付け(&P)"_s, pasteHint, paste,
       &TSPTDetailEditForm::SPTDetailCustomEditPasteExecute},
      {&SPTDetailCustomEditUndo, "SPTDetailCustomEditUndo", u"元に戻す(&U)"_s, undoHint, undo,
       &TSPTDetailEditForm::SPTDetailSheetUndoExecute},
      {&SPTDetailCustomEditRedo, "SPTDetailCustomEditRedo", u"やり直し(&R)"_s, redoHint, {},
       &TSPTDetailEditForm::SPTDetailSheetRedoExecute},
      {&SPTDetailCustomEditInsertRow, "SPTDetailCustomEditInsertRow", u"行の挿入(&I)"_s, insertHint, {},
       &TSPTDetailEditForm::SPTDetailCustomEditInsertRowExecute},
      {&SPTDetailCustomEditDeleteRow, "SPTDetailCustomEditDeleteRow", u"行の削除(&D)"_s, deleteRowHint, {},
       &TSPTDetailEditForm::SPTDetailSheetDeleteRowExecute},
      {&SPTDetailCustomEditCopyRow, "SPTDetailCustomEditCopyRow", u"行のコピー"_s, copyRowHint, {},
       &TSPTDetailEditForm::SPTDetailCustomEditCopyRowExecute},
      {&SPTDetailCustomEditInsertCopyRow, "SPTDetailCustomEditInsertCopyRow", u"コピーした行の挿入"_s, insertCopyHint,
       {}, &TSPTDetailEditForm::SPTDetailCustomEditInsertCopyRowExecute},
  };
  for (const TActionRow& row : rows) {
    QAction* action = MakeAction(row.Name, row.Caption, row.Hint);
    action->setShortcuts(row.Keys);
    // The handler is captured by value: the table is a local array and is gone by the time the
    // action fires.
    connect(action, &QAction::triggered, this, [this, handler = row.Handler] { (this->*handler)(); });
    *row.Action = action;
  }
  // Redo gets its key here, as the table leaves it empty. The edit menu keeps this one redo action
  // in both layouts; the second set's redo has no key.
  RockSoilEditRedo->setShortcut(QKeySequence(u"Shift+Ctrl+Z"_s));
}

// Builds a popup from items of its own that pass the click on to the form's actions. An item can
// thus be hidden or renamed without touching the action in the edit menu. Caption and keys are
// copied at this moment, so a later change of the action does not reach the popup. A null action
// stands for a separator.
QMenu* TSPTDetailEditForm::MakePopup(const char* name,
                                     std::initializer_list<std::pair<const char*, QAction*>> items) {
  auto* menu = new QMenu(SPTDetailSheet);
  menu->setObjectName(QString::fromLatin1(name));
  for (const auto& entry : items) {
    QAction* action = entry.second;
    QAction* item = nullptr;
    if (!action) {
      item = menu->addSeparator();
    } else {
      item = menu->addAction(action->text());
      item->setShortcuts(action->shortcuts());
      // The form's action already answers the same key for the whole window. Limiting the item to
      // the menu widget shows the key beside the caption without making it ambiguous.
      item->setShortcutContext(Qt::WidgetShortcut);
      connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    }
    // SPTDetailSheetMouseMove recognises items by this name after cutting off three characters, so
    // each name needs a prefix of exactly that length, as in "spmCut".
    item->setObjectName(QString::fromLatin1(entry.first));
  }
  return menu;
}

void TSPTDetailEditForm::BuildMenus() {
  SPTDetailMainMenu = new QMenuBar(this);
  SPTDetailMainMenu->setObjectName(u"SPTDetailMainMenu"_s);
  // The cast relies on BuildControls having installed a QVBoxLayout as the form's layout.
  static_cast<QVBoxLayout*>(layout())->setMenuBar(SPTDetailMainMenu);

  QMenu* file = SPTDetailMainMenu->addMenu(u"ファイル(&F)"_s);
  file->setObjectName(u"mFile"_s);
  mfImportCSV = file->addAction(u"CSVファイルのインポート(&I)"_s);
  mfImportCSV->setObjectName(u"mfImportCSV"_s);
  mfImportCSV->setVisible(false);
  mfSep1 = file->addSeparator();
  mfSep1->setObjectName(u"mfSep1"_s);
  mfSep1->setVisible(false);
  mfClose = file->addAction(u"閉じる(&C)"_s);
  mfClose->setObjectName(u"mfClose"_s);
  connect(mfClose, &QAction::triggered, this, [this] { mfCloseClick(); });

  QMenu* edit = SPTDetailMainMenu->addMenu(u"編集(&E)"_s);
  edit->setObjectName(u"mEdit"_s);
  // These members name what the edit menu holds now. The event filter reads its keys from them,
  // and SetMenuItems exchanges meCopy and mePaste when the layout changes.
  meUndo = RockSoilEditUndo;
  meRedo = RockSoilEditRedo;
  meDelete = RockSoilEditDelete;
  meCut = RockSoilEditCut;
  meCopy = RockSoilEditCopy;
  mePaste = RockSoilEditPaste;
  edit->addAction(meUndo);
  edit->addAction(meRedo);
  edit->addSeparator()->setObjectName(u"meSep1"_s);
  edit->addAction(meDelete);
  edit->addAction(meCut);
  edit->addAction(meCopy);
  edit->addAction(mePaste);

  // An action placed directly on the menu bar, so one click runs it without opening a menu.
  mUpdateSPT = SPTDetailMainMenu->addAction(u"標準貫入試験結果に反映"_s);
  mUpdateSPT->setObjectName(u"mUpdateSPT"_s);
  connect(mUpdateSPT, &QAction::triggered, this, [this] { mUpdateSPTClick(); });

  SheetCalsPopupMenu = MakePopup("SheetCalsPopupMenu", {{"spmCut", RockSoilEditCut},
                                                        {"spmCopy", RockSoilEditCopy},
                                                        {"spmPaste", RockSoilEditPaste},
                                                        {"spmInsertRow", RockSoilEditInsertRow},
                                                        {"spmDeleteRow", RockSoilEditDeleteRow},
                                                        {"spmCopyRow", RockSoilEditCopyRow},
                                                        {"spmInsertCopyRow", RockSoilEditInsertPasteRow},
                                                        {"spmSep1", nullptr},
                                                        {"spmUndo", RockSoilEditUndo},
                                                        {"spmSep2", nullptr}});
  SheetCalsPopupMenu->findChild<QAction*>(u"spmCopyRow"_s);
  // These two stay hidden for good in this popup: SPTDetailSheetMouseMove switches only the names
  // it lists, and "CopyRow" and "InsertCopyRow" are not among them.
  for (QAction* item : SheetCalsPopupMenu->actions())
    if (item->objectName() == u"spmCopyRow" || item->objectName() == u"spmInsertCopyRow") item->setVisible(false);
  // The last item is still the second separator here; it must be fetched before the remark entry
  // is appended. LoadPerBlowSheet shows the two together.
  spmSep2 = SheetCalsPopupMenu->actions().last();
  spmInputRemark = SheetCalsPopupMenu->addAction(u"備考の入力"_s);
  spmInputRemark->setObjectName(u"spmInputRemark"_s);
  connect(spmInputRemark, &QAction::triggered, this, [this] { spmInputRemarkClick(); });

  SPTDetailCustomPopupMenu = MakePopup("SPTDetailCustomPopupMenu",
                                       {{"spcCut", SPTDetailCustomEditCut},
                                        {"spcCopy", SPTDetailCustomEditCopy},
                                        {"spcPaste", SPTDetailCustomEditPaste},
                                        {"spcInsertRow", SPTDetailCustomEditInsertRow},
                                        {"spcDeleteRow", SPTDetailCustomEditDeleteRow},
                                        {"spcCopyRow", SPTDetailCustomEditCopyRow},
                                        {"spcInsertCopyRow", SPTDetailCustomEditInsertCopyRow},
                                        {"spcSep1", nullptr},
                                        {"spcUndo", SPTDetailCustomEditUndo},
                                        {"spcSep2", nullptr}});
  // Fetched before the next append for the same reason. LoadBlowStepSheet hides this separator
  // together with the remark entry.
  spcSep2 = SPTDetailCustomPopupMenu->actions().last();
  spcInputRemark = SPTDetailCustomPopupMenu->addAction(u"備考の入力"_s);
  spcInputRemark->setObjectName(u"spcInputRemark"_s);
  connect(spcInputRemark, &QAction::triggered, this, [this] { spmInputRemarkClick(); });

  SPTDetailSheet->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SPTDetailSheet, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // The popup is chosen when the menu is asked for, so a change of layout needs no new
    // connection. The position is relative to the viewport, not to the grid's frame.
    CurrentPopup()->popup(SPTDetailSheet->viewport()->mapToGlobal(pos));
  });
}

// Forwards the grid's events to the form's methods. The handlers hold this, so they are valid as
// long as the form lives.
void TSPTDetailEditForm::BindGrid() {
  TAdvStringGrid* g = SPTDetailSheet;
  g->OnEnter = [this](QObject* s) { SPTDetailSheetEnter(s); };
  g->OnExit = [this](QObject* s) { SPTDetailSheetExit(s); };
  g->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { SPTDetailSheetKeyDown(s, key, shift); };
  g->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    SPTDetailSheetMouseDown(s, b, m, x, y);
  };
  g->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { SPTDetailSheetMouseMove(s, m, x, y); };
  g->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    SPTDetailSheetMouseUp(s, b, m, x, y);
  };
  g->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { SPTDetailSheetSelectCell(s, col, row, can); };
  g->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    SPTDetailSheetGetCellColor(s, row, col, brush, font);
  };
  g->OnGetAlignment = [this](QObject* s, int row, int col, TAlignment& h, TVAlignment& v) {
    SPTDetailSheetGetAlignment(s, row, col, h, v);
  };
  g->OnGridHint = [this](QObject* s, int col, int row, QString& hint) { SPTDetailSheetGridHint(s, col, row, hint); };
  g->OnClipboardPasteDone = [this](QObject* s, const TGridRect& r) { SPTDetailSheetClipboardPasteDone(s, r); };
  g->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    SPTDetailSheetCellValidate(s, col, row, value, valid);
  };
  g->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) { SPTDetailSheetGetEditorType(s, col, row, e); };
  g->OnGetFloatFormat = [this](QObject* s, int col, int row, bool& isFloat, QString& format) {
    SPTDetailSheetGetFloatFormat(s, col, row, isFloat, format);
  };
}

bool TSPTDetailEditForm::eventFilter(QObject* watched, QEvent* event) {
  // While the focus is in the grid or its editor, the edit menu's keys go to the menu's
  // actions before a line editor claims them.
  if (event->type() == QEvent::ShortcutOverride) {
    // The filter sees events for every object of the application. It goes on only for widgets of
    // this window that belong to the main grid; keys sent elsewhere pass untouched.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this && GetGridOfControl(widget) == SPTDetailSheet) {
      auto* key = static_cast<QKeyEvent*>(event);
      // The keypad flag is dropped, so Del on the numeric pad matches the plain Delete key.
      const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key()));
      for (const QAction* action : {meUndo, meRedo, meDelete, meCut, meCopy, mePaste})
        for (const QKeySequence& sequence : action->shortcuts())
          if (sequence.count() == 1 && sequence[0] == pressed) {
            // An ignored override tells Qt to try the key as a shortcut, and returning true keeps
            // the cell editor from seeing the event and accepting it. Both are needed: with either
            // missing, Ctrl+Z or Del could act inside the editor instead.
            event->ignore();
            return true;
          }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- texts and cells ----

QString TSPTDetailEditForm::PenetrationText(int millimetres, bool unitIsMM) {
  // 125 millimetres give "125" or "12.5". ReadPenetration is the reverse and must be called with
  // the same unit.
  return unitIsMM ? QString::number(millimetres) : CentimetreText(millimetres);
}

// Reads a cell text back in millimetres: "125" in mm and "12.5" in cm both give 125. An empty or
// unreadable text gives no value rather than 0, so callers must test for it; "12.5" read as mm is
// such a case.
TaInt TSPTDetailEditForm::ReadPenetration(const QString& text, bool unitIsMM) {
  TaInt result;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return result;
  if (unitIsMM) {
    int value = 0;
    if (ReadWholeNumber(trimmed, value)) result = value;
    return result;
  }
  TFixFloat value(1);
  try {
    value.SetText(trimmed);
  } catch (const EZrConvertError&) {
    return result;
  }
  if (!value.IsNoValue()) result = value.GetValue();
  return result;
}

// In the paired layout rows 2, 4, 6 hold blow counts. The per-blow layout has no such row, so the
// answer there is false throughout.
bool TSPTDetailEditForm::IsBlowCountRow(int row) const {
  return InputMode == kSPTBlowStepMode && row >= kFirstDataRow && (row - kFirstDataRow) % 2 == 0;
}

// In the per-blow layout each data row holds penetrations, in the paired one rows 3, 5, 7. The
// upper end is not checked: a row past the last one also passes.
bool TSPTDetailEditForm::IsPenetrationRow(int row) const {
  return row >= kFirstDataRow && (InputMode == kSPTPerBlowMode || (row - kFirstDataRow) % 2 == 1);
}

// Sums a row as it will be once the cell at col holds value. The validator needs this because the
// grid still shows the old text while it runs. With col = -1 no column matches and all texts come
// from the grid.
QString TSPTDetailEditForm::RowTotalText(int row, int col, const QString& value) const {
  if (IsBlowCountRow(row)) {
    std::int64_t sum = 0;
    for (int c = kFirstStepCol; c <= kLastStepCol; ++c)
      sum += WholeNumberOrZero(c == col ? value : SPTDetailSheet->Cells(c, row));
    return QString::number(sum);
  }
  // Penetrations are summed in whole millimetres and turned into text once at the end, so
  // centimetre totals carry no rounding.
  std::int64_t sum = 0;
  for (int c = kFirstStepCol; c <= kLastStepCol; ++c) {
    const TaInt mm = ReadPenetration(c == col ? value : SPTDetailSheet->Cells(c, row), UnitIsMM);
    if (!mm.IsNoValue()) sum += mm.GetValue();
  }
  return UnitIsMM ? QString::number(sum) : CentimetreText(sum);
}

// Recomputes the totals of the rows first to last. The range is cut to the data rows, so callers
// may pass one that is too wide, and the total grid is resized first so that each target row
// exists.
void TSPTDetailEditForm::UpdateRowTotals(int first, int last) {
  SetTotalRowCount();
  first = std::max(first, kFirstDataRow);
  last = std::min(last, SPTDetailSheet->RowCount() - 1);
  for (int r = first; r <= last; ++r) TotalSheet->SetCells(0, r, RowTotalText(r, -1, QString()));
}

// The total grid needs the same number of rows as the main grid, because totals are written by the
// main grid's row index. The test avoids a needless resize, as this also runs on every selection
// of a cell.
void TSPTDetailEditForm::SetTotalRowCount() {
  if (TotalSheet->RowCount() != SPTDetailSheet->RowCount()) TotalSheet->SetRowCount(SPTDetailSheet->RowCount());
}

// Here rowOffset counts from the first data row, so an even offset is a blow-count row in the
// paired layout. The fixed strip, column 0, has no hint.
QString TSPTDetailEditForm::GetCellHintText(int rowOffset, int col, bool unitIsMM, int mode) {
  if (col <= 0) return QString();
  if (col == 1) return u"開始深度を入力してください"_s;
  const QString unit = unitIsMM ? u"mm"_s : u"cm"_s;
  if (mode == kSPTPerBlowMode)
    return u"貫入量("_s + unit + u")を入力してください。\nなお、ポップアップメニューから備考を入力できます。"_s;
  if (rowOffset % 2 == 0) return u"打撃回数を入力してください。"_s;
  return u"貫入量("_s + unit + u")を入力してください。"_s;
}

QMenu* TSPTDetailEditForm::CurrentPopup() const {
  return InputMode == kSPTPerBlowMode ? SheetCalsPopupMenu : SPTDetailCustomPopupMenu;
}

// Falls back to the grid when no child of the form has had the focus, so that a command from the
// menu still has a target.
QWidget* TSPTDetailEditForm::ActiveControl() const {
  QWidget* focus = focusWidget();
  return focus ? focus : SPTDetailSheet;
}

// ---- loads and stores ----

void TSPTDetailEditForm::ClearGrids() {
  for (TAdvStringGrid* grid : {SPTDetailSheet, TotalSheet}) {
    // The cell editor is closed and the merges are split before the rows shrink; otherwise pairs
    // merged for one layout would carry over into the other.
    grid->CancelInplaceEdit();
    grid->SplitAllCells();
    grid->SetFixedRows(2);
    // Shrinks to one data row, so the loop below clears three rows per grid. The loads then grow
    // the grids to the size they need.
    grid->SetRowCount(grid->FixedRows() + 1);
    for (int r = 0; r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) {
        grid->SetCells(c, r, QString());
        grid->RemoveComment(c, r);
      }
  }
}

// Expects grids whose cells are split, as ClearGrids leaves them, and InputMode already set for
// the new layout.
void TSPTDetailEditForm::WriteHeaders() {
  TAdvStringGrid* g = SPTDetailSheet;
  const bool perBlow = InputMode == kSPTPerBlowMode;
  // Each block is left, top, right, bottom, both ends included. The third one, from column 2 to 62
  // in row 0, becomes a merge 62 - 2 + 1 = 61 columns wide and one row high.
  std::vector<TGridRect> blocks = {{0, 0, 0, 1}, {1, 0, 1, 1}, {kFirstStepCol, 0, kLastStepCol, 0}};
  g->SetCells(1, 0, u"開始深度"_s);
  g->SetCells(kFirstStepCol, 0, perBlow ? u"打撃回"_s : u"打撃回数"_s);
  if (perBlow) {
    // Blow number n stands above column 2 + n, starting at 0. The per-blow load and store place
    // records by the same rule.
    for (int n = 0; n < kStepCount; ++n) g->SetCells(kFirstStepCol + n, 1, QString::number(n));
  } else {
    g->SetCells(kFirstStepCol, 1, u"貫入量"_s);
    blocks.push_back({kFirstStepCol, 1, kLastStepCol, 1});
  }
  for (const TGridRect& b : blocks) g->MergeCells(b.Left, b.Top, b.Right - b.Left + 1, b.Bottom - b.Top + 1);
  if (perBlow) {
    TotalSheet->SetCells(0, 0, u"総貫入量"_s);
    TotalSheet->MergeCells(0, 0, 1, 2);
  } else {
    TotalSheet->SetCells(0, 0, u"総打撃回数"_s);
    TotalSheet->SetCells(0, 1, u"総貫入量"_s);
  }
}

void TSPTDetailEditForm::MergePairs(int firstRow, int lastRow) {
  // The first row must be a blow-count row. Rows 2 to 5 give the merges 2-3 and 4-5; a last row
  // without a partner is left alone.
  for (int r = firstRow; r + 1 <= lastRow; r += 2) SPTDetailSheet->MergeCells(1, r, 1, 2);
}

// Sets aside what the grid cannot carry. A test without a start depth is kept whole, because the
// stores skip rows with an empty depth. For other tests just the records without a cell are kept,
// filed by depth text; tests at the same depth share one entry.
void TSPTDetailEditForm::KeepUnshown(const TSPTDetail& test, const std::vector<TSPTDetailData>& unshown) {
  if (test.UpperDepth.IsNoValue()) {
    FUndatedTests.push_back(test);
    return;
  }
  if (unshown.empty()) return;
  std::vector<TSPTDetailData>& kept = FUnshown[DepthText(test.UpperDepth)];
  kept.insert(kept.end(), unshown.begin(), unshown.end());
}

// Adds the kept records to the stored test with the same depth text. If several tests have that
// depth, the first one gets them all and the set of used keys stops a second helping. Records
// whose depth is no longer in the grid stay out. Tests without a depth go to the end of the list.
void TSPTDetailEditForm::GiveBackUnshown(std::vector<TSPTDetail>& details) const {
  std::set<QString> given;
  for (TSPTDetail& test : details) {
    const QString key = DepthText(test.UpperDepth);
    const auto found = FUnshown.find(key);
    if (found == FUnshown.end() || !given.insert(key).second) continue;
    for (const TSPTDetailData& record : found->second) test.AddData(record);
    // The test's depths are brought up to date after the added records, as the stores do after
    // their own.
    test.UpdateDepths();
  }
  details.insert(details.end(), FUndatedTests.begin(), FUndatedTests.end());
}

void TSPTDetailEditForm::LoadPerBlowSheet(const std::vector<TSPTDetail>& details) {
  // Set before anything is written, because the headers and the row totals depend on the layout.
  InputMode = kSPTPerBlowMode;
  FUnshown.clear();
  FUndatedTests.clear();
  TAdvStringGrid* g = SPTDetailSheet;
  ClearGrids();
  // An empty list still gets one blank row to type in: 2 + 1 = 3 rows.
  const int rows = kFirstDataRow + std::max<int>(1, static_cast<int>(details.size()));
  g->SetRowCount(rows);
  TotalSheet->SetRowCount(rows);
  WriteHeaders();
  g->BeginUpdate();
  spmSep2->setVisible(true);
  spmInputRemark->setVisible(true);
  int r = kFirstDataRow;
  for (const TSPTDetail& test : details) {
    g->SetCells(1, r, DepthText(test.UpperDepth));
    std::vector<TSPTDetailData> unshown;
    // Marks the columns already filled for this test, so a second record with the same blow number
    // is set aside instead of overwriting the first.
    bool shown[kStepCount] = {};
    std::int64_t sum = 0;
    for (const TSPTDetailData& record : test.Data) {
      const int n = record.BlowNumber.IsNoValue() ? -1 : record.BlowNumber.GetValue();
      // A record needs a blow number from 0 to 60, a free column and a penetration to be shown.
      // Blow 61 has no column, for example, and goes to the kept records.
      if (n < 0 || n >= kStepCount || shown[n] || record.Penetration.IsNoValue()) {
        unshown.push_back(record);
        continue;
      }
      shown[n] = true;
      const int col = kFirstStepCol + n;
      g->SetCells(col, r, PenetrationText(record.Penetration.GetValue(), UnitIsMM));
      if (!record.Remark.isEmpty()) g->AddComment(col, r, record.Remark, kRemarkColor);
      // Only records with a cell count, which is also what RowTotalText finds when the row is
      // summed again after an edit.
      sum += record.Penetration.GetValue();
    }
    TotalSheet->SetCells(0, r, UnitIsMM ? QString::number(sum) : CentimetreText(sum));
    // Called even when no record was left over, since a test without a start depth has to be kept
    // as well.
    KeepUnshown(test, unshown);
    ++r;
  }
  if (details.empty()) TotalSheet->SetCells(0, r, RowTotalText(r, -1, QString()));
  g->EndUpdate();
  ModeCalsRadio->setChecked(true);
  SetMenuItems(RockSoilEditCopy, RockSoilEditPaste);
  // Recorded after the cells are filled, so the history has the loaded sheet to go back to.
  UndoSet.Record(g);
}

// Shows one pair of rows per test. The records hold running blow numbers while the cells show the
// blows of each step: the numbers 3, 7, 12 appear as 3, 4, 5. StoreBlowStepSheet adds them up
// again.
void TSPTDetailEditForm::LoadBlowStepSheet(const std::vector<TSPTDetail>& details) {
  InputMode = kSPTBlowStepMode;
  FUnshown.clear();
  FUndatedTests.clear();
  TAdvStringGrid* g = SPTDetailSheet;
  ClearGrids();
  const int rows = kFirstDataRow + 2 * std::max<int>(1, static_cast<int>(details.size()));
  g->SetRowCount(rows);
  TotalSheet->SetRowCount(rows);
  WriteHeaders();
  g->BeginUpdate();
  spcSep2->setVisible(false);
  // The store for this layout reads no remarks, so the entry for typing one is hidden.
  spcInputRemark->setVisible(false);
  int r = kFirstDataRow;
  for (const TSPTDetail& test : details) {
    g->SetCells(1, r, DepthText(test.UpperDepth));
    std::vector<TSPTDetailData> unshown;
    int k = 0;
    int previous = 0;
    int last = 0;
    std::int64_t sum = 0;
    for (const TSPTDetailData& record : test.Data) {
      // Steps fill the columns from the left in record order, so a record without a blow number or
      // after the 61st shown step has no place. One without a penetration is still shown, with the
      // cell below its blow count left empty.
      if (record.BlowNumber.IsNoValue() || k >= kStepCount) {
        unshown.push_back(record);
        continue;
      }
      const int col = kFirstStepCol + k;
      g->SetCells(col, r, QString::number(record.BlowNumber.GetValue() - previous));
      if (!record.Penetration.IsNoValue()) {
        g->SetCells(col, r + 1, PenetrationText(record.Penetration.GetValue(), UnitIsMM));
        sum += record.Penetration.GetValue();
      }
      previous = last = record.BlowNumber.GetValue();
      ++k;
    }
    // The last running number equals the sum of the steps shown, 3 + 4 + 5 = 12, so this agrees
    // with a later call of RowTotalText.
    TotalSheet->SetCells(0, r, QString::number(last));
    TotalSheet->SetCells(0, r + 1, UnitIsMM ? QString::number(sum) : CentimetreText(sum));
    KeepUnshown(test, unshown);
    r += 2;
  }
  if (details.empty()) UpdateRowTotals(kFirstDataRow, rows - 1);
  g->EndUpdate();
  // The depth text stands in the upper row of each pair, and the depth column is merged over both
  // once all rows are filled.
  MergePairs(kFirstDataRow, rows - 1);
  ModeCustomRadio->setChecked(true);
  SetMenuItems(SPTDetailCustomEditCopy, SPTDetailCustomEditPaste);
  UndoSet.Record(g);
}

void TSPTDetailEditForm::StorePerBlowSheet(std::vector<TSPTDetail>& details) {
  // Read in the wrong layout the cells would give nonsense, so the call then leaves the caller's
  // list untouched, before the clear.
  if (InputMode != kSPTPerBlowMode) return;
  details.clear();
  const TAdvStringGrid* g = SPTDetailSheet;
  for (int r = kFirstDataRow; r < g->RowCount(); ++r) {
    const QString depth = g->Cells(1, r).trimmed();
    // A row without a start depth makes no test, whatever its other cells hold.
    if (depth.isEmpty()) continue;
    TSPTDetail test;
    test.UpperDepth = DepthOfText(depth);
    for (int n = 0; n < kStepCount; ++n) {
      const int col = kFirstStepCol + n;
      const QString text = g->Cells(col, r);
      // An empty cell means that the blow has no record, while "0" makes a record with a
      // penetration of 0.
      if (text.isEmpty()) continue;
      TSPTDetailData record;
      record.BlowNumber = n;
      // A text that cannot be read still makes a record, but one whose penetration has no value.
      record.Penetration = ReadPenetration(text, UnitIsMM);
      QString comment;
      if (g->IsComment(col, r, comment)) record.Remark = comment;
      test.AddData(record);
    }
    test.UpdateDepths();
    details.push_back(test);
  }
  // Runs last, since it looks for the kept records' tests among those just read.
  GiveBackUnshown(details);
}

void TSPTDetailEditForm::StoreBlowStepSheet(std::vector<TSPTDetail>& details) {
  if (InputMode != kSPTBlowStepMode) return;
  details.clear();
  const TAdvStringGrid* g = SPTDetailSheet;
  // Goes from blow-count row to blow-count row; the depth of a pair is read from its upper row.
  for (int r = kFirstDataRow; r < g->RowCount(); r += 2) {
    const QString depth = g->Cells(1, r).trimmed();
    if (depth.isEmpty()) continue;
    TSPTDetail test;
    test.UpperDepth = DepthOfText(depth);
    int blow = 0;
    for (int k = 0; k < kStepCount; ++k) {
      const int col = kFirstStepCol + k;
      const QString blows = g->Cells(col, r);
      // The blow count decides whether a column becomes a record. A column without one is passed
      // over and leaves the running number as it is.
      if (blows.isEmpty()) continue;
      // Turns steps back into running numbers: 3, 4, 5 are stored as 3, 7, 12.
      blow += WholeNumberOrZero(blows);
      TSPTDetailData record;
      record.BlowNumber = blow;
      // Guards against a last blow-count row that has no row below it.
      if (r + 1 < g->RowCount()) record.Penetration = ReadPenetration(g->Cells(col, r + 1), UnitIsMM);
      test.AddData(record);
    }
    test.UpdateDepths();
    details.push_back(test);
  }
  GiveBackUnshown(details);
}

// Exchanges the edit menu's copy and paste for those of the current layout. The new action goes in
// before the old one and the old one is then removed, which keeps its place in the menu. Both
// answer the same keys, so they must not stay in the menu together. If the right action is already
// there, nothing happens.
void TSPTDetailEditForm::SetMenuItems(QAction* copy, QAction* paste) {
  QMenu* edit = SPTDetailMainMenu->findChild<QMenu*>(u"mEdit"_s);
  if (edit && meCopy != copy) {
    edit->insertAction(meCopy, copy);
    edit->removeAction(meCopy);
    meCopy = copy;
  }
  if (edit && mePaste != paste) {
    edit->insertAction(mePaste, paste);
    edit->removeAction(mePaste);
    mePaste = paste;
  }
}

// ---- mode, unit, update, remark ----

void TSPTDetailEditForm::ModeCalsRadioClick() {
  if (InputMode == kSPTPerBlowMode) {
    ModeCalsRadio->setChecked(true);
    return;
  }
  // Steps of several blows cannot be split into single blows, so this direction starts from an
  // empty sheet and asks first.
  if (ShowPlatformMessage(u"作業中のデータは破棄されますがよろしいですか?"_s, QString(), TZrMsgButtons::OkCancel,
                          TZrMsgIcon::Question) != ZrMsgOk) {
    // The click has already moved the mark, so after a refusal it goes back to the layout still in
    // use.
    ModeCustomRadio->setChecked(true);
    return;
  }
  // The empty list also drops the records that the last load had set aside.
  LoadPerBlowSheet({});
}

void TSPTDetailEditForm::ModeCustomRadioClick() {
  if (InputMode == kSPTBlowStepMode) {
    ModeCustomRadio->setChecked(true);
    return;
  }
  std::vector<TSPTDetail> steps;
  // This direction keeps the data: single blows become steps. The store must come first, since the
  // load changes InputMode and clears the grid. Records set aside are part of the stored list and
  // are sorted out anew by the load.
  StorePerBlowSheet(steps);
  LoadBlowStepSheet(steps);
}

void TSPTDetailEditForm::SPTPenetraitUnitMMRadioClick() {
  // A second pass would read millimetres as centimetres, so a click on the unit already in use
  // does nothing.
  if (UnitIsMM) return;
  // The open editor is closed while UnitIsMM still has the old value, so its text is checked in
  // the unit it was typed in and then converted with the rest.
  SPTDetailSheet->HideInplaceEdit();
  for (int r = kFirstDataRow; r < SPTDetailSheet->RowCount(); ++r) {
    if (!IsPenetrationRow(r)) continue;
    std::int64_t sum = 0;
    for (int c = kFirstStepCol; c <= kLastStepCol; ++c) {
      const QString text = SPTDetailSheet->Cells(c, r);
      if (text.isEmpty()) continue;
      // The cell is read as centimetres and written back in millimetres: "12.5" becomes "125". A
      // filled cell that cannot be read becomes "0", an empty one stays empty.
      const TaInt mm = ReadPenetration(text, false);
      const int value = mm.IsNoValue() ? 0 : mm.GetValue();
      SPTDetailSheet->SetCells(c, r, QString::number(value));
      sum += value;
    }
    TotalSheet->SetCells(0, r, QString::number(sum));
  }
  // Changed together with the cells and not earlier: from here on the stores and totals read them
  // as millimetres.
  UnitIsMM = true;
}

void TSPTDetailEditForm::SPTPenetraitUnitCMRadioClick() {
  if (!UnitIsMM) return;
  // As in the other direction, the open text must be taken over before the cells are converted.
  SPTDetailSheet->HideInplaceEdit();
  for (int r = kFirstDataRow; r < SPTDetailSheet->RowCount(); ++r) {
    if (!IsPenetrationRow(r)) continue;
    std::int64_t sum = 0;
    for (int c = kFirstStepCol; c <= kLastStepCol; ++c) {
      const QString text = SPTDetailSheet->Cells(c, r);
      if (text.isEmpty()) continue;
      const int value = WholeNumberOrZero(text);
      // The way back: "125" becomes "12.5".
      SPTDetailSheet->SetCells(c, r, CentimetreText(value));
      sum += value;
    }
    TotalSheet->SetCells(0, r, CentimetreText(sum));
  }
  UnitIsMM = false;
}

void TSPTDetailEditForm::mUpdateSPTClick() {
  if (ShowPlatformMessage(u"現在の標準貫入試験結果は廃棄されますがよろしいですか?"_s, QString(),
                          TZrMsgButtons::OkCancel, TZrMsgIcon::Question) != ZrMsgOk)
    return;
  // The stores read the cells, so a text still in the editor has to be put into its cell first.
  SPTDetailSheet->HideInplaceEdit();
  std::vector<TSPTDetail> tests;
  if (InputMode == kSPTPerBlowMode)
    StorePerBlowSheet(tests);
  else
    StoreBlowStepSheet(tests);
  // Each run replaces the results of an earlier one. They stay in the form until EditSPTDetails
  // passes them to the caller.
  SPTResults.clear();
  for (TSPTDetail& test : tests) {
    // The tests kept aside for having no start depth are no rows of the grid.
    if (test.Data.empty() || test.UpperDepth.IsNoValue()) continue;
    TSPT result;
    result.UpperDepth = test.UpperDepth;
    // An installed converter takes the place of the built-in conversion; both report failure by
    // returning false.
    const bool converted = Converter() ? Converter()(result, test) : result.SetFromDetail(test);
    if (!converted)
      ShowPlatformMessage(u"詳細貫入試験からの変換に失敗しました("_s + DepthText(test.UpperDepth) + u"m)"_s);
    // A test that failed to convert is reported and still added, carrying at least its start
    // depth, so the other tests go on.
    SPTResults.push_back(result);
  }
  Changed = true;
}

void TSPTDetailEditForm::spmInputRemarkClick() {
  TAdvStringGrid* g = SPTDetailSheet;
  const int col = g->Col();
  const int row = g->Row();
  if (col == 1) {
    ShowPlatformMessage(u"開始深度に備考はありません"_s);
    return;
  }
  QString current;
  if (!g->IsComment(col, row, current)) current.clear();
  // The box gives its default text back on Cancel: the same text changes nothing.
  const QString text = ZrInputBox(u"備考を入力してください"_s, u"備考"_s, current, this);
  // Leaving here on the same text also keeps Changed unset after a cancel.
  if (text == current) return;
  // An emptied text removes the remark instead of storing a blank one.
  if (text.isEmpty())
    g->RemoveComment(col, row);
  else
    g->AddComment(col, row, text, kRemarkColor);
  g->viewport()->update();
  Changed = true;
}

void TSPTDetailEditForm::mfCloseClick() { accept(); }

// ---- grid events ----

void TSPTDetailEditForm::SPTDetailSheetEnter(QObject* sender) { GridState.GridEnter(sender); }

void TSPTDetailEditForm::SPTDetailSheetExit(QObject* sender) {
  SPTDetailStatusBar->clearMessage();
  GridState.GridExit(sender);
}

void TSPTDetailEditForm::SPTDetailSheetMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                                 int x, int y) {
  GridState.MouseDown(sender, button, shift, x, y);
}

void TSPTDetailEditForm::SPTDetailSheetMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                               int x, int y) {
  GridState.MouseUp(sender, button, shift, x, y);
}

void TSPTDetailEditForm::SPTDetailSheetMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  GridState.MouseMove(sender, shift, x, y);
  // Read after GridState has handled the move, since that call gets the new mouse position.
  const bool rows = GridState.RowHeaderHover;
  // Fits the popup to the place under the mouse: over a row header it offers inserting and
  // deleting rows, elsewhere cut, copy, paste and undo. Items with other names keep their state.
  for (QAction* item : CurrentPopup()->actions()) {
    const QString name = item->objectName().mid(3);
    if (name == u"Cut" || name == u"Copy" || name == u"Paste" || name == u"Undo")
      item->setVisible(!rows);
    else if (name == u"InsertRow" || name == u"DeleteRow")
      item->setVisible(rows);
  }
}

void TSPTDetailEditForm::SPTDetailSheetSelectCell(QObject* sender, int col, int row, bool& canSelect) {
  Q_UNUSED(canSelect);
  SetTotalRowCount();
  // When GridState reports false, neither the status text nor the proposed depth is touched.
  if (!GridState.SelectCell(sender, col, row)) return;
  SPTDetailStatusBar->showMessage(GetCellHintText(row - kFirstDataRow, col, UnitIsMM, InputMode));
  if (AutoIme) ZrSetFocusImeMode(TZrImeMode::Closed);
  // A depth is proposed only on entering the depth column or the first step column.
  if (col > 2) return;
  const int step = InputMode == kSPTBlowStepMode ? 2 : 1;
  TAdvStringGrid* g = SPTDetailSheet;
  // The first test has none above it to go by, and a depth already entered is left as it is.
  if (row - step < kFirstDataRow || !g->Cells(1, row).isEmpty()) return;
  const QString above = g->Cells(1, row - step).trimmed();
  if (above.isEmpty()) return;
  TFixFloat depth(2);
  try {
    depth.SetText(above);
  } catch (const EZrConvertError&) {
    return;
  }
  if (depth.IsNoValue()) return;
  const int metres = depth.GetIntPart();
  const int hundredths = depth.GetFracPart();
  TFixFloat proposal(2);
  // Proposes the next metre, at 15 or 65 hundredths depending on the half of the metre the depth
  // above lies in: 3.15 gives 4 * 100 + 15 = 415, shown as 4.15, and 3.50 gives 465, shown as
  // 4.65.
  proposal.SetRawValue((metres + 1) * 100 + (hundredths >= 50 ? 65 : 15));
  g->SetCells(1, row, proposal.GetText());
  // The validators are given CellText beside the new text, so it is read again now that the cell
  // may hold the proposal.
  GridState.CellText = g->Cells(col, row);
}

void TSPTDetailEditForm::SPTDetailSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, QFont& font) {
  Q_UNUSED(font);
  if (col < 1 || row < kFirstDataRow) return;
  const int offset = row - kFirstDataRow;
  if (InputMode == kSPTPerBlowMode) {
    if (col == 1)
      SetStripeBrushColor(sender, row, brush, 0xD0E8F0, 0xF8FEFF);
    else
      SetStripeBrushColor(sender, row, brush, 0xE8F8F8, 0xF8FFFF);
    return;
  }
  static constexpr std::uint32_t kStepColors[4] = {0xF8F8F8, 0xFEFEFE, 0xE8F8F8, 0xF8FFFF};
  // Two rows make a test, so the colours repeat every four rows: offsets 0 and 1 are one test, 2
  // and 3 the next. Within a test the step cells differ slightly between the blow-count and the
  // penetration row.
  const int kind = offset % 4;
  if (col == 1)
    brush = QBrush(GridColorToQColor(kind < 2 ? 0xD0E8F0 : 0xF8FEFF));
  else
    brush = QBrush(GridColorToQColor(kStepColors[kind]));
}

void TSPTDetailEditForm::SPTDetailSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign,
                                                    TVAlignment& vAlign) {
  hAlign = taCenter;
  vAlign = vtaCenter;
  // Called after the centring, so that GridState can still change it.
  GridState.GetAlignment(sender, row, col, hAlign, vAlign);
}

void TSPTDetailEditForm::SPTDetailSheetGridHint(QObject* sender, int col, int row, QString& hintText) {
  Q_UNUSED(sender);
  if (row < kFirstDataRow) return;
  hintText = GetCellHintText(row - kFirstDataRow, col, UnitIsMM, InputMode);
}

void TSPTDetailEditForm::SPTDetailSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  Q_UNUSED(sender);
  Q_UNUSED(pasted);
}

void TSPTDetailEditForm::SPTDetailSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  Q_UNUSED(sender);
  // Set before any check, so an entry that is then refused also counts as a change.
  Changed = true;
  if (col < 1 || row < kFirstDataRow) return;
  TAdvStringGrid* g = SPTDetailSheet;
  if (col == 1) {
    valid = ValidateDepthText(value, GridState.CellText, false);
    // The new text is passed along because the grid does not hold it yet.
    if (valid) UndoSet.Recorder()->RecordCellChange(g, col, row, value);
    return;
  }
  if (InputMode == kSPTBlowStepMode) {
    // Blow counts are whole numbers in either unit, and so are penetrations in millimetres;
    // penetrations in centimetres may have one decimal.
    if (IsBlowCountRow(row) || UnitIsMM)
      valid = ValidateIntText(value, GridState.CellText, false);
    else
      valid = ValidateFixFloatText(value, GridState.CellText, 1, false);
  }
  if (!valid) return;
  UndoSet.Recorder()->RecordCellChange(g, col, row, value);
  SetTotalRowCount();
  // Only the edited row changes. With 3, 4, 5 in a blow-count row and the 4 being replaced by 6,
  // the total becomes 14 although the grid still shows the 4.
  TotalSheet->SetCells(0, row, RowTotalText(row, col, value));
}

void TSPTDetailEditForm::SPTDetailSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor) {
  Q_UNUSED(sender);
  if (col < 1 || row < kFirstDataRow) return;
  if (col == 1)
    editor = edFloat;
  else if (IsPenetrationRow(row) && !UnitIsMM)
    editor = edFloat;
  else
    editor = edPositiveNumeric;
}

void TSPTDetailEditForm::SPTDetailSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat,
                                                      QString& floatFormat) {
  Q_UNUSED(sender);
  if (col < 1) return;
  if (col == 1) {
    isFloat = true;
    floatFormat = u"0.00"_s;
    return;
  }
  if (row < kFirstDataRow) {
    // The header cells hold captions and blow numbers, which are not to be formatted as values.
    isFloat = false;
    return;
  }
  isFloat = true;
  // Matches the precision in which the cells are read: tenths for centimetres, whole numbers for
  // millimetres and blow counts.
  floatFormat = IsPenetrationRow(row) && !UnitIsMM ? u"0.0"_s : u"0"_s;
}

// Adds one empty test at the bottom, which is a merged pair in the paired layout. The old row
// count is the index of the first new row, so the totals are filled from there.
void TSPTDetailEditForm::AppendRowsAtEnd() {
  TAdvStringGrid* g = SPTDetailSheet;
  const int old = g->RowCount();
  if (InputMode == kSPTBlowStepMode) {
    g->SetRowCount(old + 2);
    g->MergeCells(1, old, 1, 2);
  } else {
    g->SetRowCount(old + 1);
  }
  SetTotalRowCount();
  UpdateRowTotals(old, g->RowCount() - 1);
}

void TSPTDetailEditForm::SPTDetailSheetKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  Q_UNUSED(sender);
  TAdvStringGrid* g = SPTDetailSheet;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // The depth cell covers both rows of a pair, so a step down from it is two rows. With 6 rows in
  // all, the last pair is rows 4 and 5: from column 1 the end is reached at 4 + 2, from a step
  // column at 5 + 1.
  const int step = InputMode == kSPTBlowStepMode && g->Col() == 1 ? 2 : 1;
  if (key == Qt::Key_Down && !(shift & Qt::ShiftModifier)) {
    if (g->Row() + step == g->RowCount()) {
      g->HideInplaceEdit();
      AppendRowsAtEnd();
      UndoSet.Recorder()->RecordChange(g);
      Changed = true;
    }
    // The key is left as it is, so the grid itself moves down, into the row just added if there is
    // one.
    return;
  }
  if (!enter) return;
  if (shift & Qt::ShiftModifier) {
    if (g->Row() > kFirstDataRow) {
      g->HideInplaceEdit();
      g->SetRow(g->Row() - 1);
    }
    return;
  }
  g->HideInplaceEdit();
  // Enter on the last row also adds a test, so data can be typed without leaving the keyboard.
  if (g->Row() + step == g->RowCount()) AppendRowsAtEnd();
  const int row = g->Row() + step;
  if (row >= g->RowCount()) return;
  // In the paired layout Enter goes from a blow-count row to the first penetration below it, and
  // from there to the depth of the next test. In the per-blow layout it goes to the next depth.
  const int col = InputMode == kSPTBlowStepMode && IsPenetrationRow(row) ? 2 : 1;
  g->SetColRow(col, row);
}

// ---- commands ----

void TSPTDetailEditForm::RecordGrid() {
  // For commands that change many cells at once. Single edits are recorded by the validator, and
  // inserted or deleted rows by their own calls.
  UndoSet.Recorder()->RecordChange(SPTDetailSheet);
  Changed = true;
}

// A block with the merged depth cells and step cells together must begin on a blow-count row and
// end on a penetration row: rows 2 to 3 pass, rows 2 to 4 do not. A block within the depth column
// alone, or to the right of it, passes with any rows.
bool TSPTDetailEditForm::PairSafeSelection(const TGridRect& selection) const {
  if (selection.Left != 1 || selection.Right <= 1) return true;
  return IsBlowCountRow(selection.Top) && IsPenetrationRow(selection.Bottom);
}

void TSPTDetailEditForm::SPTDetailSheetDeleteExecute() {
  TAdvStringGrid* grid = GridState.DeleteSelection(ActiveControl());
  // While a cell is being edited nothing is recorded here; the validator does so when the text is
  // accepted.
  if (grid != SPTDetailSheet || grid->EditMode()) return;
  RecordGrid();
  // The selection may span many rows, so all totals are computed again.
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
}

void TSPTDetailEditForm::SPTDetailSheetCutExecute() {
  TAdvStringGrid* grid = GridState.CutSelection(ActiveControl());
  if (grid != SPTDetailSheet || grid->EditMode()) return;
  RecordGrid();
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
}

void TSPTDetailEditForm::SPTDetailSheetCopyExecute() { GridState.CopySelection(ActiveControl()); }

void TSPTDetailEditForm::SPTDetailSheetPasteExecute() {
  TAdvStringGrid* grid = GridState.PasteSelection(ActiveControl());
  if (grid != SPTDetailSheet || grid->EditMode()) return;
  RecordGrid();
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
}

void TSPTDetailEditForm::SPTDetailCustomEditCopyExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  // The check concerns blocks of cells only; a copy from the open cell editor passes.
  if (grid == SPTDetailSheet && !grid->EditMode() && !PairSafeSelection(grid->Selection())) {
    ShowPlatformMessage(u"結合セルをまたぐ範囲のコピーはできません"_s);
    return;
  }
  GridState.CopySelection(ActiveControl());
}

void TSPTDetailEditForm::SPTDetailCustomEditPasteExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (!grid) return;
  if (grid->EditMode()) {
    GridState.PasteSelection(ActiveControl());
    return;
  }
  // Taken before the paste, which may change the selection.
  const TGridRect selection = grid->Selection();
  if (grid == SPTDetailSheet && !PairSafeSelection(selection)) {
    ShowPlatformMessage(u"結合セルをまたぐ範囲の貼り付けはできません"_s);
    return;
  }
  GridState.PasteSelection(ActiveControl());
  if (grid != SPTDetailSheet) return;
  if (selection.Left == 1) {
    const TGridRect after = grid->Selection();
    // A paste over the depth column may reach further than the block selected before it, so pairs
    // are merged down to the lower of the two ends. This precedes the recording, which then finds
    // the pairs merged.
    MergePairs(selection.Top, std::max(after.Bottom, selection.Bottom));
  }
  RecordGrid();
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
}

void TSPTDetailEditForm::SPTDetailSheetUndoExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (grid != SPTDetailSheet) return;
  UndoSet.History()->Undo();
  // The total grid is not in the history. This call also brings its number of rows in line after
  // an undone insertion or deletion.
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
}

void TSPTDetailEditForm::SPTDetailSheetRedoExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (grid != SPTDetailSheet) return;
  UndoSet.History()->Redo();
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
}

void TSPTDetailEditForm::SPTDetailSheetInsertRowExecute() {
  TGridRect rows;
  TAdvStringGrid* grid = GridState.InsertRows(ActiveControl(), rows);
  if (grid != SPTDetailSheet) return;
  // InsertRows fills rows with the range it added, and the recorder needs that range to describe
  // the step.
  UndoSet.Recorder()->RowsInserted(grid, rows);
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
}

void TSPTDetailEditForm::SPTDetailCustomEditInsertRowExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (grid != SPTDetailSheet) return;
  // The cell is remembered because the selection is widened below; the last line of the method
  // goes back to it.
  const int col = grid->Col();
  const int row = grid->Row();
  grid->HideInplaceEdit();
  TGridRect selection = grid->Selection();
  // Rounds the selection up to whole pairs, so that the rows below keep their parity. Row 5 alone
  // becomes rows 4 and 5; rows 4 to 6 are three and become four.
  if (IsPenetrationRow(selection.Top)) --selection.Top;
  int count = selection.Bottom - selection.Top + 1;
  if (count % 2 == 1) ++count;
  grid->SelectRows(selection.Top, count);
  TGridRect rows;
  if (!GridState.InsertRows(grid, rows)) return;
  MergePairs(rows.Top, rows.Bottom);
  UndoSet.Recorder()->RowsInserted(grid, rows);
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
  grid->SetColRow(col, row);
}

void TSPTDetailEditForm::SPTDetailSheetDeleteRowExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (grid != SPTDetailSheet) return;
  if (InputMode == kSPTBlowStepMode) {
    // Whole pairs go, so every later pair keeps its blow-count row above its penetration row.
    grid->HideInplaceEdit();
    TGridRect selection = grid->Selection();
    // Several tests are deleted only if entire rows are selected. With any other block just the
    // pair at its top goes.
    const bool wholeRows = selection.Left == grid->FixedCols() && selection.Right == grid->ColCount() - 1;
    if (!wholeRows) selection.Bottom = selection.Top;
    // Widens to whole pairs at both ends: selected rows 5 to 6 become 4 to 7.
    if (IsPenetrationRow(selection.Top)) --selection.Top;
    if (IsBlowCountRow(selection.Bottom)) ++selection.Bottom;
    selection.Bottom = std::min(selection.Bottom, grid->RowCount() - 1);
    grid->SelectRows(selection.Top, selection.Bottom - selection.Top + 1);
  }
  TGridRect rows;
  if (!GridState.DeleteRows(grid, rows)) return;
  // The grid is left with an odd number of data rows when all pairs are deleted, such as 3 - 2 =
  // 1. One more row then restores the pair, which is cleared and merged again.
  if (InputMode == kSPTBlowStepMode && (grid->RowCount() - kFirstDataRow) % 2 == 1) {
    // Every pair was selected: one emptied pair stays.
    const int last = grid->RowCount();
    grid->SetRowCount(last + 1);
    grid->ClearNormalRows(kFirstDataRow, grid->RowCount() - kFirstDataRow);
    MergePairs(kFirstDataRow, grid->RowCount() - 1);
  }
  UndoSet.Recorder()->RowsDeleted(grid, rows);
  Changed = true;
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
}

void TSPTDetailEditForm::RockSoilEditCopyRowExecute() {
  TGridRect rows;
  GridState.CopyRows(ActiveControl(), rows);
}

void TSPTDetailEditForm::SPTDetailCustomEditCopyRowExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (grid != SPTDetailSheet) return;
  const TGridRect selection = grid->Selection();
  // Copied rows must be whole pairs, as otherwise their insertion would shift the parity of the
  // rows below.
  if (!IsBlowCountRow(selection.Top) || !IsPenetrationRow(selection.Bottom)) {
    ShowPlatformMessage(u"結合セルをまたぐ範囲のコピーはできません"_s);
    return;
  }
  TGridRect rows;
  GridState.CopyRows(grid, rows);
}

void TSPTDetailEditForm::RockSoilEditInsertCopyRowExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (grid != SPTDetailSheet) return;
  const int col = grid->Col();
  const int row = grid->Row();
  TGridRect rows;
  // On a failed insertion nothing is recorded and the cursor stays.
  if (!GridState.InsertPasteRows(grid, rows)) return;
  UndoSet.Recorder()->RowsInserted(grid, rows);
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
  grid->SetColRow(col, row);
}

void TSPTDetailEditForm::SPTDetailCustomEditInsertCopyRowExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (grid != SPTDetailSheet) return;
  // The insertion must start on a blow-count row and bring an even number of lines. Three lines,
  // for instance, would turn the blow-count rows below into penetration rows.
  if (!IsBlowCountRow(grid->Selection().Top) || ClipboardLineCount() % 2 != 0) {
    ShowPlatformMessage(u"結合セルをまたぐ範囲の貼り付けはできません"_s);
    return;
  }
  const int col = grid->Col();
  const int row = grid->Row();
  TGridRect rows;
  if (!GridState.InsertPasteRows(grid, rows)) return;
  // The new rows come without the merged depth cell, so it is made for each inserted pair before
  // the step is recorded.
  MergePairs(rows.Top, rows.Bottom);
  UndoSet.Recorder()->RowsInserted(grid, rows);
  UpdateRowTotals(kFirstDataRow, grid->RowCount() - 1);
  grid->SetColRow(col, row);
}

// ---- the entry ----

bool EditSPTDetails(int& mode, std::vector<TSPTDetail>& details, std::vector<TSPT>& results,
                    const TBedEditSettingData& settings) {
  // The form lives for this one call. On return the mode, details and results are the caller's
  // again, and they are written only if something was changed.
  auto form = std::make_unique<TSPTDetailEditForm>(QApplication::activeWindow());
  SPTDetailEditForm = form.get();
  form->Changed = false;
  // Must precede the load, which writes the penetrations in this unit.
  form->UnitIsMM = form->SPTPenetraitUnitMMRadio->isChecked();
  form->SPTResults.clear();
  // A mode other than per-blow opens the paired layout.
  if (mode == kSPTPerBlowMode)
    form->LoadPerBlowSheet(details);
  else
    form->LoadBlowStepSheet(details);
  form->AutoIme = settings.tabs.auto_ime;
  RunModalDialog<TSPTDetailEditForm>(*form, EditHook());
  // Every way of closing counts alike; an open cell editor gives its text first.
  form->SPTDetailSheet->HideInplaceEdit();
  bool result = false;
  if (form->Changed) {
    // The layout may have been switched in the dialog, so the caller gets the one the details were
    // stored in.
    mode = form->InputMode;
    if (form->InputMode == kSPTPerBlowMode)
      form->StorePerBlowSheet(details);
    else
      form->StoreBlowStepSheet(details);
    // Holds the converted tests if the update command was run; after other edits the list comes
    // back empty.
    results = form->SPTResults;
    result = true;
  }
  SPTDetailEditForm = nullptr;
  return result;
}
