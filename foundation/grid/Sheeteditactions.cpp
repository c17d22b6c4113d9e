/*
 * Provides a form's eight sheet editing actions and sends each one to whichever control has the
 * form's focus. A grid operation is tried first through the shared grid helper; if it reports no
 * grid, delete, cut, copy and paste fall back to a plain line editor. Changes made to a grid are
 * handed to the recorder of the undo set found through the grid's Tag, and undo and redo use that
 * set's history. An application-wide event filter keeps cell editors from claiming the shortcuts.
 */
#include "Sheeteditactions.h"

#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {
// The in-place editor's line editor, in cell edit mode.
QLineEdit* EditorLine(TAdvStringGrid* grid) {
  if (!grid || !grid->EditMode()) return nullptr;
  QWidget* editor = grid->InplaceEditor();
  if (auto* line = qobject_cast<QLineEdit*>(editor)) return line;
  // A combo box that is not editable has no line editor, so this can be null even in edit mode.
  if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->lineEdit();
  return nullptr;
}

QPlainTextEdit* EditorMemo(TAdvStringGrid* grid) {
  return grid && grid->EditMode() ? qobject_cast<QPlainTextEdit*>(grid->InplaceEditor()) : nullptr;
}
}  // namespace

// The form owns the actions and this object; `common` is held by reference and must outlive it.
TSheetEditActions::TSheetEditActions(QWidget* form, TVarenAdvStringGridCommon& common)
    : QObject(form), FForm(form), FCommon(common) {
  RockSoilEditDelete = MakeAction("RockSoilEditDelete", u"削除(&D)"_s, u"削除|選択部分を消去します"_s);
  RockSoilEditCut =
      MakeAction("RockSoilEditCut", u"切り取り(&T)"_s, u"切り取り|選択部分を切り取ってクリップボードに入れます"_s);
  RockSoilEditCopy =
      MakeAction("RockSoilEditCopy", u"コピー(&C)"_s, u"コピー|選択部分をコピーしてクリップボードに入れます"_s);
  RockSoilEditPaste = MakeAction("RockSoilEditPaste", u"貼り付け(&P)"_s, u"貼り付け|クリップボードの内容を挿入します"_s);
  RockSoilEditUndo = MakeAction("RockSoilEditUndo", u"元に戻す(&U)"_s, QString());
  RockSoilEditRedo = MakeAction("RockSoilEditRedo", u"やり直し(&R)"_s, QString());
  RockSoilEditInsertRow = MakeAction("RockSoilEditInsertRow", u"行の挿入(&I)"_s, u"指定された位置に行を挿入します"_s);
  RockSoilEditDeleteRow = MakeAction("RockSoilEditDeleteRow", u"行の削除(&D)"_s, u"指定された範囲の行を削除します"_s);

  // The two row actions get no shortcut. A shortcut added to one of them would also need that
  // action in the list in IsOwnKey, or a cell editor could claim the key first.
  RockSoilEditDelete->setShortcut(QKeySequence(Qt::Key_Delete));
  RockSoilEditCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  RockSoilEditCopy->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
  RockSoilEditPaste->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
  RockSoilEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  RockSoilEditRedo->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));

  connect(RockSoilEditDelete, &QAction::triggered, this, [this] { RockSoilEditDeleteExecute(); });
  connect(RockSoilEditCut, &QAction::triggered, this, [this] { RockSoilEditCutExecute(); });
  connect(RockSoilEditCopy, &QAction::triggered, this, [this] { RockSoilEditCopyExecute(); });
  connect(RockSoilEditPaste, &QAction::triggered, this, [this] { RockSoilEditPasteExecute(); });
  connect(RockSoilEditUndo, &QAction::triggered, this, [this] { RockSoilEditUndoExecute(); });
  connect(RockSoilEditRedo, &QAction::triggered, this, [this] { RockSoilEditRedoExecute(); });
  connect(RockSoilEditInsertRow, &QAction::triggered, this, [this] { RockSoilEditInsertRowExecute(); });
  connect(RockSoilEditDeleteRow, &QAction::triggered, this, [this] { RockSoilEditDeleteRowExecute(); });

  // Qt sends ShortcutOverride to the focused widget, often an editor inside the grid, so a filter
  // on the form alone would miss it. It is installed last because the filter reads the actions
  // created above.
  qApp->installEventFilter(this);
}

TSheetEditActions::~TSheetEditActions() {
  // The application object may already be gone when a form is destroyed late.
  if (qApp) qApp->removeEventFilter(this);
}

// Gives the actions names of their own when several sets exist: the prefix "Soil" yields
// "SoilInsertRow". Popup items keep the names given to MakePopupMenu.
void TSheetEditActions::NameActions(const QString& prefix) {
  const std::pair<QAction*, const char*> names[] = {
      {RockSoilEditDelete, "Delete"}, {RockSoilEditCut, "Cut"},   {RockSoilEditCopy, "Copy"},
      {RockSoilEditPaste, "Paste"},   {RockSoilEditUndo, "Undo"}, {RockSoilEditRedo, "Redo"},
      {RockSoilEditInsertRow, "InsertRow"}, {RockSoilEditDeleteRow, "DeleteRow"}};
  for (const auto& [action, name] : names) action->setObjectName(prefix + QLatin1StringView(name));
}

QAction* TSheetEditActions::MakeAction(const char* name, const QString& caption, const QString& hint) {
  auto* action = new QAction(caption, FForm);
  action->setObjectName(QString::fromLatin1(name));
  action->setProperty("Category", QString::fromUtf16(kSheetEditCategory));
  // A hint "short|long": the short part is the tool tip, the long one the status text.
  const qsizetype bar = hint.indexOf(u'|');
  // With "削除|選択部分を消去します" the bar is at 2, so the tool tip is "削除" and the status text starts at 3.
  // Without a bar both get the whole hint; for an empty one QAction falls back to its caption as
  // the tool tip.
  action->setToolTip(bar < 0 ? hint : hint.left(bar));
  action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
  action->setShortcutContext(Qt::WindowShortcut);
  // A shortcut works only once its action is attached to a widget; being a child object of the
  // form is not enough.
  FForm->addAction(action);
  return action;
}

// Switches a popup between row commands and cell commands. With `rows` true just the two row items
// are shown, and with false the rest. The separator named `keptSeparator` is left as it is in both
// cases.
void TSheetEditActions::ShowRowItemsOnly(QMenu* popup, bool rows, const QString& keptSeparator) {
  for (QAction* item : popup->actions()) {
    const QString name = item->objectName();
    // These are the item names the caller passed to MakePopupMenu, not the names of the form's
    // actions; items named differently are treated as cell commands.
    if (name == u"spmInsertRow" || name == u"spmDeleteRow")
      item->setVisible(rows);
    else if (name != keptSeparator)
      item->setVisible(!rows);
  }
}

QMenu* TSheetEditActions::MakePopupMenu(TAdvStringGrid* grid,
                                        std::initializer_list<std::pair<const char*, QAction*>> items) {
  auto* menu = new QMenu(grid);
  menu->setObjectName(u"SheetPopupMenu"_s);
  for (const auto& entry : items) {
    QAction* action = entry.second;  // a plain name: lambdas capture it (not a structured binding)
    QAction* item = nullptr;
    if (!action) {
      item = menu->addSeparator();
    } else {
      // A separate item is made instead of adding the action itself, because hiding a shared
      // action in ShowRowItemsOnly would also disable its shortcut on the form.
      item = menu->addAction(action->text());
      // Shown in the menu; a shortcut of the menu alone, so it never competes with the form's.
      item->setShortcuts(action->shortcuts());
      item->setShortcutContext(Qt::WidgetShortcut);
      item->setEnabled(action->isEnabled());
      // Just the enabled state follows the action later; caption and shortcuts are copied once.
      // The item is the connection's context, so the link ends when the menu is destroyed.
      connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
      connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    }
    item->setObjectName(QString::fromLatin1(entry.first));
  }
  // Qt emits customContextMenuRequested only under this policy.
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, menu,
          [grid, menu](const QPoint& pos) { menu->popup(grid->viewport()->mapToGlobal(pos)); });
  return menu;
}

// This is the form's own focus child, so it still names the grid or editor while a popup menu is
// open. It is null when no child has taken focus.
QWidget* TSheetEditActions::ActiveControl() const { return FForm->focusWidget(); }

// Accepts null, so callers can pass on the result of a grid operation unchecked.
TVarenAdvStringGridUndoSet* TSheetEditActions::UndoSetOf(const TAdvStringGrid* grid) {
  return grid ? TVarenAdvStringGridUndoSet::FromTag(grid->Tag) : nullptr;
}

// To be called after the change has been made. Nothing is recorded while a cell is being edited,
// since undo then goes to the cell editor's own history.
void TSheetEditActions::RecordGrid(TAdvStringGrid* grid) {
  if (!grid || TVarenAdvStringGridCommon::IsEditMode(grid)) return;
  TVarenAdvStringGridUndoSet* set = UndoSetOf(grid);
  if (set && set->Recorder()) set->Recorder()->RecordChange(grid);
}

void TSheetEditActions::RockSoilEditDeleteExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = FCommon.DeleteSelection(control)) {
    RecordGrid(grid);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    // Removes the selected text or, without a selection, the character right of the cursor, as the
    // Delete key does.
    line->del();
  }
}

void TSheetEditActions::RockSoilEditCutExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = FCommon.CutSelection(control)) {
    RecordGrid(grid);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->cut();
  }
}

void TSheetEditActions::RockSoilEditCopyExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  // Copying alters nothing, so unlike cut and paste it records no undo step.
  if (!FCommon.CopySelection(control)) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->copy();
  }
}

void TSheetEditActions::RockSoilEditPasteExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = FCommon.PasteSelection(control)) {
    // The recorder is told only when a grid took the paste; a line editor keeps its own undo
    // history.
    RecordGrid(grid);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->paste();
  }
}

void TSheetEditActions::RockSoilEditUndoExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (!grid) return;
  // While a cell is edited the key belongs to the cell's text.
  if (QLineEdit* line = EditorLine(grid)) {
    line->undo();
  } else if (QPlainTextEdit* memo = EditorMemo(grid)) {
    memo->undo();
  } else if (TVarenAdvStringGridUndoSet* set = UndoSetOf(grid)) {
    // Reached when neither a line nor a memo editor is open in the grid, so the step undone is one
    // of the sheet's.
    set->History()->Undo();
  }
}

// Picks its target in the same order as undo, so both act on the same history.
void TSheetEditActions::RockSoilEditRedoExecute() {
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (!grid) return;
  if (QLineEdit* line = EditorLine(grid)) {
    line->redo();
  } else if (QPlainTextEdit* memo = EditorMemo(grid)) {
    memo->redo();
  } else if (TVarenAdvStringGridUndoSet* set = UndoSetOf(grid)) {
    set->History()->Redo();
  }
}

void TSheetEditActions::RockSoilEditInsertRowExecute() {
  TGridRect rows;
  TAdvStringGrid* grid = FCommon.InsertRows(ActiveControl(), rows);
  TVarenAdvStringGridUndoSet* set = UndoSetOf(grid);
  // `rows` is filled in by InsertRows. The recorder gets that range through its own call, not
  // through RecordGrid, so it learns that rows were added. With no grid returned, `set` is null
  // and nothing is recorded.
  if (set && set->Recorder()) set->Recorder()->RowsInserted(grid, rows);
}

void TSheetEditActions::RockSoilEditDeleteRowExecute() {
  TGridRect rows;
  TAdvStringGrid* grid = FCommon.DeleteRows(ActiveControl(), rows);
  TVarenAdvStringGridUndoSet* set = UndoSetOf(grid);
  // As with insertion, the range reported by DeleteRows is what the recorder receives, after the
  // rows have gone.
  if (set && set->Recorder()) set->Recorder()->RowsDeleted(grid, rows);
}

bool TSheetEditActions::IsOwnKey(int key, Qt::KeyboardModifiers modifiers) const {
  // The keypad flag is dropped so that Delete on the numeric pad matches the plain Delete
  // shortcut.
  const QKeyCombination pressed(modifiers & ~Qt::KeypadModifier, static_cast<Qt::Key>(key));
  for (const QAction* action : {RockSoilEditDelete, RockSoilEditCut, RockSoilEditCopy, RockSoilEditPaste,
                                RockSoilEditUndo, RockSoilEditRedo}) {
    // A disabled action does not claim its key, which then reaches the cell editor as usual.
    if (!action->isEnabled()) continue;
    // Every alternative counts, so Shift+Insert matches paste as well as Ctrl+V. Multi-key
    // sequences are skipped, as one key press cannot complete them.
    for (const QKeySequence& sequence : action->shortcuts())
      if (sequence.count() == 1 && sequence[0] == pressed) return true;
  }
  return false;
}

bool TSheetEditActions::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends this event before the key press; a widget that accepts it gets the key as input and
  // no shortcut fires.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees events of the whole application, so other windows are excluded, as are
    // controls outside a grid, which keep their normal key handling.
    if (widget && widget->window() == FForm->window() && GetGridOfControl(widget)) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (IsOwnKey(key->key(), key->modifiers())) {
        // Not accepted and not delivered: the editor does not claim the key, the action runs.
        event->ignore();
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}
