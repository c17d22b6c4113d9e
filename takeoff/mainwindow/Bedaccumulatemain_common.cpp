/*
 * Routes the edit commands and the mouse, key and focus events of the input sheets to the form,
 * which passes them to GridCommon or to the control in focus. BuildEditActions runs first, since
 * the popups it makes are what BindSheetHandlers later attaches to the grids. Each edit command
 * then tries the focused control in a fixed order: a grid, an edit box of the window, a combo box.
 * Grid changes are recorded in a set found through the grid's Tag, which BindSheetUndo fills; edit
 * boxes and combo boxes use the form's own undo managers and UndoHistory.
 */
#include "Bedaccumulatemain_common.h"

#include "Bedaccumulatemain.h"
#include "Edit_combo_undo.h"
#include "Sheeteditactions.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrEditMessage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>

#include <string>

using namespace Qt::Literals::StringLiterals;

namespace stratsum {

namespace {

// Key of the dynamic property that links a widget to its popup: BindPopup writes it and
// SheetPopupMenu reads it back, so both must use this one name.
constexpr char kPopupProperty[] = "ZrSheetPopupMenu";

// One popup item standing for an action: its caption, shortcut and enabled state, running it.
QAction* AddActionItem(QMenu* menu, const char* name, QAction* action) {
  // A separate item, not the action itself, because each popup gives its items their own object
  // names and hides some of them; on a shared action, hiding it in one menu would hide it in all
  // of them.
  QAction* item = menu->addAction(action->text());
  item->setObjectName(QString::fromLatin1(name));
  // Caption and shortcuts are copied once; of later changes to the action, only the enabled state
  // is followed by the connection below.
  item->setShortcuts(action->shortcuts());
  item->setShortcutContext(Qt::WidgetShortcut);  // shown only; the form's action owns the key
  item->setEnabled(action->isEnabled());
  // The item is the context object, so the connection ends when the popup and its items are
  // destroyed, and the lambda cannot touch a dead item.
  QObject::connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
  QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
  return item;
}

// Separators are named too, so that they can be found by object name like the other items.
QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* item = menu->addSeparator();
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

// The edit items every grid popup starts with, named `prefix` + their role (the insert-row item
// takes `insertRowName`, as each popup spells it); the row items start hidden.
void AddEditItems(QMenu* popup, TBedAccumulateForm& form, const std::string& prefix, const char* insertRowName) {
  // Returns a temporary string; its c_str() lives until the end of the full expression, long
  // enough because AddActionItem and AddSeparator copy the name into a QString. With the prefix
  // "spm" the role "Cut" gives "spmCut", the name OnMouseMove looks for.
  auto named = [&](const char* role) { return prefix + role; };
  AddActionItem(popup, named("Cut").c_str(), form.BedAccumulateEditCut);
  AddActionItem(popup, named("Copy").c_str(), form.BedAccumulateEditCopy);
  AddActionItem(popup, named("Paste").c_str(), form.BedAccumulateEditPaste);
  AddActionItem(popup, insertRowName, form.BedAccumulateEditInsertRow)->setVisible(false);
  AddActionItem(popup, named("DeleteRow").c_str(), form.BedAccumulateEditDeleteRow)->setVisible(false);
  AddSeparator(popup, named("Sep1").c_str());
  AddActionItem(popup, named("Undo").c_str(), form.BedAccumulateEditUndo);
  AddActionItem(popup, named("Redo").c_str(), form.BedAccumulateEditRedo);
}

// Matches the whole object name, case-sensitively; a name that the menu does not have changes
// nothing.
void SetItemVisible(QMenu* menu, const char* name, bool visible) {
  for (QAction* item : menu->actions())
    if (item->objectName() == QLatin1StringView(name)) item->setVisible(visible);
}

// The popup as the widget's context menu, at the mouse.
void BindPopup(QWidget* widget, QMenu* popup) {
  widget->setProperty(kPopupProperty, QVariant::fromValue<QObject*>(popup));
  // With a null popup the widget returns to Qt's default handling, and the null property makes
  // SheetPopupMenu answer null as well.
  widget->setContextMenuPolicy(popup ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
  // Drops every earlier connection of this signal, so binding a widget again replaces its popup;
  // otherwise one right click would open both the old and the new one.
  QObject::disconnect(widget, &QWidget::customContextMenuRequested, nullptr, nullptr);
  if (!popup) return;
  QObject::connect(widget, &QWidget::customContextMenuRequested, popup, [widget, popup](const QPoint& pos) {
    // For a scroll area Qt reports the position in viewport coordinates, for other widgets in
    // their own. Mapping from the wrong one would shift the popup by the offset of the viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    popup->popup((area ? area->viewport() : widget)->mapToGlobal(pos));
  });
}

// An edit box of the window's own: not a grid's in-place editor nor a combo box's line.
QLineEdit* OwnEditBox(QWidget* control) {
  // Only the combo box case is tested here. The edit handlers therefore ask for a grid first and
  // return when there is one, which keeps an in-place editor from getting this far.
  auto* line = qobject_cast<QLineEdit*>(control);
  if (!line || qobject_cast<QComboBox*>(line->parentWidget())) return nullptr;
  return line;
}

}  // namespace

// --- operations for the sheets ---

void BindSheetHandlers(TBedAccumulateForm& form, TAdvStringGrid* grid, QMenu* popup) {
  if (!grid) return;
  // The handlers hold a plain pointer to the form, so the form must outlive any event the grid can
  // still raise. Assigning them again replaces the former ones.
  TBedAccumulateForm* f = &form;
  grid->OnEnter = [f](QObject* sender) { f->OnSheetEnter(sender); };
  grid->OnExit = [f](QObject* sender) { f->OnSheetExit(sender); };
  grid->OnGetAlignment = [f](QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign) {
    f->OnSheetGetAlignment(sender, row, col, hAlign, vAlign);
  };
  grid->OnKeyDown = [f](QObject* sender, int& key, Qt::KeyboardModifiers shift) { f->OnKeyDown(sender, key, shift); };
  grid->OnMouseMove = [f](QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
    f->OnMouseMove(sender, shift, x, y);
  };
  grid->OnMouseUp = [f](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    f->OnMouseUp(sender, button, shift, x, y);
  };
  BindPopup(grid, popup);
}

TVarenAdvStringGridUndoSet& BindSheetUndo(TBedAccumulateForm& form, TAdvStringGrid* grid) {
  // Indexing creates an empty entry for a grid not seen before, so the test below tells a first
  // call from a later fill, and a later fill keeps the steps recorded so far.
  std::unique_ptr<TVarenAdvStringGridUndoSet>& set = form.FSheetUndoSets[grid];
  if (!set) {
    set = std::make_unique<TVarenAdvStringGridUndoSet>();
    // A hole sheet goes with its hole: its set goes with it.
    QObject::connect(grid, &QObject::destroyed, &form, [f = &form, grid] { f->FSheetUndoSets.erase(grid); });
  }
  // The Tag holds a bare pointer; FSheetUndoSets owns the set. All the edit handlers reach the set
  // through the Tag, so a grid that never came here has no recording and no undo.
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(set.get());
  return *set;
}

QMenu* SheetPopupMenu(const TAdvStringGrid* grid) {
  return grid ? qobject_cast<QMenu*>(grid->property(kPopupProperty).value<QObject*>()) : nullptr;
}

// Needs EditActions, mEdit, TestsPageControl and the status of the actions to exist already. The
// form's action members are set first because AddEditItems reads them to fill the popups.
void BuildEditActions(TBedAccumulateForm& form) {
  TSheetEditActions* actions = form.EditActions;
  form.BedAccumulateEditDelete = actions->RockSoilEditDelete;
  form.BedAccumulateEditCut = actions->RockSoilEditCut;
  form.BedAccumulateEditCopy = actions->RockSoilEditCopy;
  form.BedAccumulateEditPaste = actions->RockSoilEditPaste;
  form.BedAccumulateEditUndo = actions->RockSoilEditUndo;
  form.BedAccumulateEditRedo = actions->RockSoilEditRedo;
  form.BedAccumulateEditInsertRow = actions->RockSoilEditInsertRow;
  form.BedAccumulateEditDeleteRow = actions->RockSoilEditDeleteRow;
  // The helper's captions, shortcuts, hints and key precedence stay; the window's handlers run.
  const std::pair<QAction*, void (TBedAccumulateForm::*)()> handlers[] = {
      {form.BedAccumulateEditDelete, &TBedAccumulateForm::BedAccumulateEditDeleteExecute},
      {form.BedAccumulateEditCut, &TBedAccumulateForm::BedAccumulateEditCutExecute},
      {form.BedAccumulateEditCopy, &TBedAccumulateForm::BedAccumulateEditCopyExecute},
      {form.BedAccumulateEditPaste, &TBedAccumulateForm::BedAccumulateEditPasteExecute},
      {form.BedAccumulateEditUndo, &TBedAccumulateForm::BedAccumulateEditUndoExecute},
      {form.BedAccumulateEditRedo, &TBedAccumulateForm::BedAccumulateEditRedoExecute},
      {form.BedAccumulateEditInsertRow, &TBedAccumulateForm::BedAccumulateEditInsertRowExecute},
      {form.BedAccumulateEditDeleteRow, &TBedAccumulateForm::BedAccumulateEditDeleteRowExecute},
  };
  for (const auto& [action, handler] : handlers) {
    // Cuts only the connections that lead to the helper object. If they stayed, one trigger would
    // run the helper's handler as well as the form's, and a paste, for example, would be done
    // twice.
    action->disconnect(actions);
    QObject::connect(action, &QAction::triggered, &form, [f = &form, h = handler] { (f->*h)(); });
  }

  form.mEdit->addAction(form.BedAccumulateEditCut);
  form.mEdit->addAction(form.BedAccumulateEditCopy);
  form.mEdit->addAction(form.BedAccumulateEditPaste);
  form.mEdit->addSeparator();
  form.mEdit->addAction(form.BedAccumulateEditUndo);

  // The form is the parent and destroys the popup; the member only points to it.
  QMenu* popup = form.BedAccumulatePopupMenu = new QMenu(&form);
  popup->setObjectName(u"BedAccumulatePopupMenu"_s);
  AddEditItems(popup, form, "spm", "spmInsertRow");

  popup = form.SoilSheetPopupMenu = new QMenu(&form);
  popup->setObjectName(u"SoilSheetPopupMenu"_s);
  AddEditItems(popup, form, "psm", "psmInsertRow");
  AddSeparator(popup, "psmSep2");
  // The split and join items are specific to the layer sheet and stand for no edit action, so the
  // form keeps pointers to them.
  form.psmSplit = popup->addAction(u"層の分割(&S)"_s);
  form.psmSplit->setObjectName(u"psmSplit"_s);
  form.spmJoin = popup->addAction(u"細層の結合(&J)"_s);
  form.spmJoin->setObjectName(u"spmJoin"_s);

  popup = form.TestPopupMenu = new QMenu(&form);
  popup->setObjectName(u"TestPopupMenu"_s);
  AddEditItems(popup, form, "tsm", "tsmInserRow");
  // The tab widget itself gets this popup too, so a right click beside the grids of its pages also
  // opens it.
  BindPopup(form.TestsPageControl, form.TestPopupMenu);
}

void ShowStatusText(TBedAccumulateForm& form, const QString& text) { form.BedAccumulateStatusPanel0->setText(text); }

void ClearStatusText(TBedAccumulateForm& form) { form.BedAccumulateStatusPanel0->setText(QString()); }

void SetFocusedImeMode(TZrImeMode mode) { ZrSetFocusImeMode(mode); }

// Writes straight to the cells and records no undo step. With the items "A" and "B", a cell "a" is
// emptied while "B" and empty cells stay; an empty list clears the whole column below the fixed
// rows.
void ClearCellsNotInList(TBedAccumulateForm& form, TAdvStringGrid* grid, int col, const QStringList& items) {
  Q_UNUSED(form);
  if (!grid) return;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    const QString text = grid->Cells(col, row);
    if (!text.isEmpty() && !items.contains(text, Qt::CaseSensitive)) grid->SetCells(col, row, QString());
  }
}

// --- the shared grid handlers ---

void TBedAccumulateForm::OnSheetClick(QObject* sender) { Q_UNUSED(sender); }

void TBedAccumulateForm::OnSheetEnter(QObject* sender) { GridCommon.GridEnter(sender); }

// The status text is the hint of the cell last selected, so it goes when the focus leaves the
// sheet.
void TBedAccumulateForm::OnSheetExit(QObject* sender) {
  ClearStatusText(*this);
  GridCommon.GridExit(sender);
}

void TBedAccumulateForm::OnSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign,
                                             TVAlignment& vAlign) {
  GridCommon.GetAlignment(sender, row, col, hAlign, vAlign);
}

// The key is passed on by reference, so a change GridCommon makes to it reaches the grid.
void TBedAccumulateForm::OnKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  GridCommon.KeyDown(sender, key, shift);
}

// Over the fixed column of a hole-diameter or sampling sheet the popup offers the row
// commands (insert, delete, redo), over the cells the cell commands (cut, copy, paste, undo,
// redo); the layer and test sheets keep their menus.
void TBedAccumulateForm::OnMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  // MouseMove has to run first: RowHeaderHover is read from GridCommon further down and must
  // describe this very position.
  if (!GridCommon.MouseMove(sender, shift, x, y)) return;
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (grid == SoilSheet || grid == SPTSheet || grid == SiteTestSheet) return;
  QMenu* popup = SheetPopupMenu(grid);
  // The item names below exist only in this popup, which several grids share. Its items are set
  // while the mouse moves, so they already fit the grid under the mouse when the right click
  // comes.
  if (!popup || popup != BedAccumulatePopupMenu) return;
  const bool rows = GridCommon.RowHeaderHover;
  // The redo item is in neither list and so stays visible in both states.
  for (const char* name : {"spmCut", "spmCopy", "spmPaste", "spmUndo"}) SetItemVisible(popup, name, !rows);
  for (const char* name : {"spmInsertRow", "spmDeleteRow"}) SetItemVisible(popup, name, rows);
}

void TBedAccumulateForm::OnMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                   int y) {
  GridCommon.MouseUp(sender, button, shift, x, y);
}

// --- the edit actions ---

QWidget* TBedAccumulateForm::ActiveControl() const { return focusWidget(); }

void TBedAccumulateForm::RecordSheetChange(TAdvStringGrid* grid) {
  // In cell edit mode the editor's change is recorded when the cell is validated.
  if (TVarenAdvStringGridCommon::IsEditMode(grid)) return;
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag);
  if (!set || !set->Recorder()) return;
  set->Recorder()->RecordChange(grid);
  SetModified();
}

// The order of the tests matters: a grid claims its in-place editor before the edit box test sees
// it, and a key press is the last resort for any other control.
void TBedAccumulateForm::BedAccumulateEditDeleteExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GridCommon.DeleteSelection(control)) {
    RecordSheetChange(grid);
    return;
  }
  if (QLineEdit* edit = OwnEditBox(control)) {
    // The selection only; the box's exit handler sets the modified mark.
    if (edit->hasSelectedText()) ZrSendEditMessage(edit, TZrEditMessage::Delete);
    EditUndoManager->RecordChange(edit);
    return;
  }
  QWidget* box = ZrEditCommandControl(control);
  if (qobject_cast<QComboBox*>(box)) {
    ZrSendEditMessage(box, TZrEditMessage::Delete);
    return;
  }
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(control, &press);
}

namespace {
enum class TClipChange { Cut, Paste };
}

// Cut and paste share the path and differ only in the message and in the GridCommon call. The
// change is made first and recorded afterwards, since the managers are handed the control in its
// new state.
static void ChangeByClipboard(TBedAccumulateForm& form, TClipChange change) {
  QWidget* control = form.ActiveControl();
  if (!control) return;
  const TZrEditMessage message = change == TClipChange::Cut ? TZrEditMessage::Cut : TZrEditMessage::Paste;
  TAdvStringGrid* grid = change == TClipChange::Cut ? form.GridCommon.CutSelection(control)
                                                    : form.GridCommon.PasteSelection(control);
  if (grid) {
    form.RecordSheetChange(grid);
    return;
  }
  if (QLineEdit* edit = OwnEditBox(control)) {
    ZrSendEditMessage(edit, message);
    form.EditUndoManager->RecordChange(edit);
    return;
  }
  QWidget* box = ZrEditCommandControl(control);
  if (auto* combo = qobject_cast<QComboBox*>(box)) {
    ZrSendEditMessage(combo, message);
    // Runs the events still queued after the message, so that the combo box has settled before its
    // state is recorded.
    QApplication::processEvents();
    form.ComboUndoManager->RecordChange(combo);
    return;
  }
  ZrSendEditMessage(box, message);
}

void TBedAccumulateForm::BedAccumulateEditCutExecute() { ChangeByClipboard(*this, TClipChange::Cut); }

void TBedAccumulateForm::BedAccumulateEditPasteExecute() { ChangeByClipboard(*this, TClipChange::Paste); }

void TBedAccumulateForm::BedAccumulateEditCopyExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  // A copy changes nothing, so no path here records a step or marks the document modified.
  if (GridCommon.CopySelection(control)) return;
  ZrSendEditMessage(ZrEditCommandControl(control), TZrEditMessage::Copy);
}

void TBedAccumulateForm::BedAccumulateEditUndoExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  // A grid has its own history. When it has no set the command ends here, and does not fall
  // through to undo an unrelated edit box change.
  if (TAdvStringGrid* grid = GetGridOfControl(control)) {
    if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag)) {
      set->History()->Undo();
      // Undo writes cells back without the usual validation of typed text, so the layer sheet gets
      // a call of its own after its cells were restored.
      if (grid == SoilSheet) SoilSheetRestored();
    }
    return;
  }
  if (QLineEdit* edit = OwnEditBox(control)) {
    // Typing that the edit box itself still remembers is taken back first; only when that is used
    // up does the form's shared history step back.
    if (edit->isUndoAvailable())
      edit->undo();
    else
      UndoHistory.Undo();
    return;
  }
  if (qobject_cast<QComboBox*>(ZrEditCommandControl(control))) UndoHistory.Undo();
}

void TBedAccumulateForm::BedAccumulateEditRedoExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GetGridOfControl(control)) {
    if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag)) {
      set->History()->Redo();
      if (grid == SoilSheet) SoilSheetRestored();
    }
    return;
  }
  if (OwnEditBox(control) || qobject_cast<QComboBox*>(ZrEditCommandControl(control))) UndoHistory.Redo();
}

void TBedAccumulateForm::BedAccumulateEditInsertRowExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  // Filled by InsertRows with the rows concerned and handed to the recorder, which needs the range
  // as well as the grid. A null grid means that nothing was inserted, and nothing is recorded.
  TGridRect rows;
  TAdvStringGrid* grid = GridCommon.InsertRows(control, rows);
  if (!grid) return;
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag);
  if (set && set->Recorder()) set->Recorder()->RowsInserted(grid, rows);
}

void TBedAccumulateForm::BedAccumulateEditDeleteRowExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  TGridRect rows;
  // As with inserting, the recorder is told after the rows are gone, so the rectangle is all that
  // says which they were.
  TAdvStringGrid* grid = GridCommon.DeleteRows(control, rows);
  if (!grid) return;
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag);
  if (set && set->Recorder()) set->Recorder()->RowsDeleted(grid, rows);
}

}  // namespace stratsum
