/*
 * Wires and runs the editing commands that the form's sheet grids and text boxes share: clipboard,
 * row editing, undo and redo, find and replace, and the colour-backed comments that tell automatic
 * cells from typed ones. BuildSheetEditing runs first, on a form whose grids and menu items
 * already exist; it creates the actions and binds the grid callbacks. A command then starts from
 * the focused control, lets the shared grid helper try it, and falls back to a line edit or combo
 * box. After a clipboard change to a grid the order is recalculation, undo record, store mark.
 * Each grid steps through its own undo history, while the boxes share one on the form.
 */
#include "Soileditfrm_common.h"

#include "BeReplaceDlg.h"
#include "Basicdataobject.h"
#include "Sheeteditactions.h"
#include "Soileditfrm.h"
#include "Soileditfrm_sheetpaste.h"
#include "ZrControlTag.h"
#include "ZrEditMessage.h"
#include "ZrFileDialogs.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace Qt::Literals::StringLiterals;

namespace {

// The grid's undo set: the grid's own Tag, else the control Tag the window gives it.
TVarenAdvStringGridUndoSet* GridUndoSet(const TAdvStringGrid* grid) {
  // A null grid gives a null set, so callers can pass on the result of a grid helper without
  // checking it first.
  if (!grid) return nullptr;
  if (grid->Tag) return TVarenAdvStringGridUndoSet::FromTag(grid->Tag);
  return TVarenAdvStringGridUndoSet::FromTag(ZrControlTag(grid));
}

// The box commands are the platform's.
using TEditMessage = TZrEditMessage;
// References to the platform functions, so the calls below use short local names without a wrapper
// in between.
constexpr auto& CommandControl = ZrEditCommandControl;
constexpr auto& SendEditMessage = ZrSendEditMessage;

// The bindings of the shared handlers, in the columns OnClick, OnEnter, OnExit, OnKeyDown,
// OnKeyPress, OnMouseDown, OnMouseMove, OnMouseUp, OnGetAlignment, OnAutoAddRow and
// OnClipboardPasteDone ('x' bound, '-' not). The local coordinate grid and the soil reference
// list bind none.
struct TGridBinding {
  // A pointer to member, not a grid: the table is static and is resolved against one form instance
  // with this->*Grid when the bindings are made.
  TAdvStringGrid* TSoilEditForm::*Grid;
  // Must hold eleven characters, because BuildSheetEditing reads positions 0 to 10 without
  // checking the length.
  const char* Marks;
};
// Worked example: "xx-x-xxxxxx" on LugeonDetailSheet binds click and enter, skips exit, binds key
// down, skips key press, and binds the remaining six. A new column means a new character in every
// row and a new on(i) line in BuildSheetEditing.
const TGridBinding kGridBindings[] = {
    {&TSoilEditForm::DateDrillingInfoSheet, "xxxx-xxxxxx"},
    {&TSoilEditForm::DateWaterInfoSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::RockSoilEditSheet, "x-x--xxx-x-"},
    {&TSoilEditForm::FaultSheet, "x-xxxxxx-xx"},
    {&TSoilEditForm::FormationEraSheet, "xxxx-xxxxxx"},
    {&TSoilEditForm::FormationRockSheet, "xxxx-xxxxxx"},
    {&TSoilEditForm::SPTSheet, "xxx----xx-x"},
    {&TSoilEditForm::PermeabilitySheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::LoadingSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::PWaveSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::SWaveSheet, "x-xxxxxxxx-"},
    {&TSoilEditForm::LugeonDetailSheet, "xx-x-xxxxxx"},
    {&TSoilEditForm::LugeonMainSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::GroundwaterResultSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::GroundwaterDetailSheet, "xx-x-xxxxxx"},
    {&TSoilEditForm::GroundwaterMainSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::OtherTestSheet, "x-xxxxxx-xx"},
    {&TSoilEditForm::SamplingSheet, "x-xxxxxx-xx"},
    {&TSoilEditForm::CoreMassSheet, "xxxx-xxxxxx"},
    {&TSoilEditForm::DrillingDataSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::MaxCoreRQDSheet, "xxxx-xxxxxx"},
    {&TSoilEditForm::CoreAquisitionRateSheet, "xxxx-xxxxxx"},
    {&TSoilEditForm::PoreProtectionSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::ProtectionSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::MeasurementSheet, "x-xxxxxxxxx"},
    {&TSoilEditForm::RemarkSheet, "xxxx-xxxxxx"},
    {&TSoilEditForm::FreeSheet, "xxxx-xxxxxx"},
};

// The store each grid belongs to, compared by identity in this order; the first match marks.
struct TSheetStoreMark {
  TAdvStringGrid* TSoilEditForm::*Grid;
  // A plain function pointer; the table's lambdas capture nothing, so they convert to it and take
  // the form as an argument.
  void (*Mark)(TSoilEditForm& form);
};
// Several grids can share one store: both wave sheets mark the same flag, and the Lugeon and
// groundwater sheets pass a second argument that tells which of their grids changed. A grid
// missing from this table, such as SoilReferSheet, is never marked through SetSheetModified.
const TSheetStoreMark kSheetStoreMarks[] = {
    {&TSoilEditForm::LocalCoodinateSheet, [](TSoilEditForm& f) { f.SetBasicInfoModified(true); }},
    {&TSoilEditForm::DateDrillingInfoSheet, [](TSoilEditForm& f) { f.SetDateDrillingInfoModified(true); }},
    {&TSoilEditForm::DateWaterInfoSheet, [](TSoilEditForm& f) { f.SetDateWaterInfoModified(true); }},
    {&TSoilEditForm::RockSoilEditSheet, [](TSoilEditForm& f) { f.SetRockSoilModified(true); }},
    {&TSoilEditForm::FaultSheet, [](TSoilEditForm& f) { f.SetFaultModified(true); }},
    {&TSoilEditForm::FormationRockSheet, [](TSoilEditForm& f) { f.SetFormationRockModified(true); }},
    {&TSoilEditForm::FormationEraSheet, [](TSoilEditForm& f) { f.SetFormationEraModified(true); }},
    {&TSoilEditForm::SPTSheet, [](TSoilEditForm& f) { f.SetSPTModified(true); }},
    {&TSoilEditForm::PermeabilitySheet, [](TSoilEditForm& f) { f.SetPermeabilityModified(true); }},
    {&TSoilEditForm::LoadingSheet, [](TSoilEditForm& f) { f.SetLoadingModified(true); }},
    {&TSoilEditForm::PWaveSheet, [](TSoilEditForm& f) { f.SetPSWaveModified(true); }},
    {&TSoilEditForm::SWaveSheet, [](TSoilEditForm& f) { f.SetPSWaveModified(true); }},
    {&TSoilEditForm::LugeonMainSheet, [](TSoilEditForm& f) { f.SetLugeonModified(true, false); }},
    {&TSoilEditForm::LugeonDetailSheet, [](TSoilEditForm& f) { f.SetLugeonModified(true, true); }},
    {&TSoilEditForm::GroundwaterMainSheet, [](TSoilEditForm& f) { f.SetGroundwaterModified(true, 0); }},
    {&TSoilEditForm::GroundwaterDetailSheet, [](TSoilEditForm& f) { f.SetGroundwaterModified(true, 1); }},
    {&TSoilEditForm::GroundwaterResultSheet, [](TSoilEditForm& f) { f.SetGroundwaterModified(true, 2); }},
    {&TSoilEditForm::OtherTestSheet, [](TSoilEditForm& f) { f.SetOtherTestModified(true); }},
    {&TSoilEditForm::SamplingSheet, [](TSoilEditForm& f) { f.SetSamplingModified(true); }},
    {&TSoilEditForm::CoreMassSheet, [](TSoilEditForm& f) { f.SetCoreMassModified(true); }},
    {&TSoilEditForm::DrillingDataSheet, [](TSoilEditForm& f) { f.SetDrillingDataModified(true); }},
    {&TSoilEditForm::MaxCoreRQDSheet, [](TSoilEditForm& f) { f.SetMaxCoreRQDModified(true); }},
    // Its store is committed only when marked, so the edit actions mark it like the others.
    {&TSoilEditForm::CoreAquisitionRateSheet, [](TSoilEditForm& f) { f.SetCoreAquisitionRateModified(true); }},
    {&TSoilEditForm::PoreProtectionSheet, [](TSoilEditForm& f) { f.SetPoreProtectionModified(true); }},
    {&TSoilEditForm::ProtectionSheet, [](TSoilEditForm& f) { f.SetProtectionModified(true); }},
    {&TSoilEditForm::MeasurementSheet, [](TSoilEditForm& f) { f.SetMeasurementModified(true); }},
    {&TSoilEditForm::RemarkSheet, [](TSoilEditForm& f) { f.SetRemarkModified(true); }},
    {&TSoilEditForm::FreeSheet, [](TSoilEditForm& f) { f.SetFreeModified(true); }},
};

QString NotFoundText(const QString& text) { return u"'"_s + text + u"'は見つかりません"_s; }

// Renames the helper's action and keeps it for the form's own handler.
QAction* TakeAction(TSheetEditActions* manager, QAction* action, const char* name, TSoilEditForm* form,
                    void (TSoilEditForm::*handler)()) {
  // Cuts every connection from this action to its manager. Without this, one trigger would run
  // both the manager's handler and the form's. A null handler leaves the action renamed but
  // connected to nothing here.
  QObject::disconnect(action, &QAction::triggered, manager, nullptr);
  action->setObjectName(QString::fromLatin1(name));
  if (handler) QObject::connect(action, &QAction::triggered, form, handler);
  return action;
}

}  // namespace

TSheetFindState& SheetFindState() {
  // Created on the first call and then shared by the whole process, so every form instance sees
  // the same last search. FindAgain therefore checks the remembered grid before it goes on.
  static TSheetFindState state;
  return state;
}

// --- building ---

void TSoilEditForm::BuildSheetEditing() {
  using F = TSoilEditForm;
  // The actions come first because the edit menu and the popup menu below are built from them.
  auto* form = new TSheetEditActions(this, FGridCommon);
  form->setObjectName(u"SoilFormActionManager"_s);
  SoilFormActionManager = form;
  TakeAction(form, form->RockSoilEditDelete, "RockSoilEditDelete", this, &F::SheetEditDeleteExecute);
  TakeAction(form, form->RockSoilEditCut, "RockSoilEditCut", this, &F::SheetEditCutExecute);
  TakeAction(form, form->RockSoilEditCopy, "RockSoilEditCopy", this, &F::SheetEditCopyExecute);
  TakeAction(form, form->RockSoilEditPaste, "RockSoilEditPaste", this, &F::SheetEditPasteExecute);
  TakeAction(form, form->RockSoilEditUndo, "RockSoilEditUndo", this, &F::SheetEditUndoExecute);
  TakeAction(form, form->RockSoilEditRedo, "RockSoilEditRedo", this, &F::SheetEditRedoExecute);
  TakeAction(form, form->RockSoilEditInsertRow, "RockSoilEditInsertRow", this, &F::SheetEditInsertRowExecute);
  TakeAction(form, form->RockSoilEditDeleteRow, "RockSoilEditDeleteRow", this, &F::SheetEditDeleteRowExecute);
  RockSoilEditCopyRow = form->MakeAction("RockSoilEditCopyRow", u"行のコピー"_s, u"指定された範囲をコピーします"_s);
  connect(RockSoilEditCopyRow, &QAction::triggered, this, &F::SheetEditCopyRowExecute);
  RockSoilEditInsertPasteRow =
      form->MakeAction("RockSoilEditInsertPasteRow", u"コピーした行の挿入"_s, u"コピーデータをを行挿入します"_s);
  connect(RockSoilEditInsertPasteRow, &QAction::triggered, this, &F::SheetEditInsertPasteRowExecute);

  // The SPT sheet's manager: the same delete, cut, undo and redo; its copy, paste and row
  // actions belong to the SPT sheet. Its actions are not the form's, so their keys never
  // compete with the form's actions, which run the same handlers.
  auto* spt = new TSheetEditActions(this, FGridCommon);
  spt->setObjectName(u"SPTSheetActionManager"_s);
  SPTSheetActionManager = spt;
  TakeAction(spt, spt->RockSoilEditDelete, "SPTSheetEditDelete", this, &F::SheetEditDeleteExecute);
  TakeAction(spt, spt->RockSoilEditCut, "SPTSheetEditCut", this, &F::SheetEditCutExecute);
  // The null handler detaches this action from the manager without running any of the form's
  // shared handlers; the paste and row actions below are treated the same way.
  TakeAction(spt, spt->RockSoilEditCopy, "SPTSheetEditCopy", this, nullptr);
  TakeAction(spt, spt->RockSoilEditPaste, "SPTSheetEditPaste", this, nullptr);
  TakeAction(spt, spt->RockSoilEditUndo, "SPTSheetEditUndo", this, &F::SheetEditUndoExecute);
  TakeAction(spt, spt->RockSoilEditRedo, "SPTSheetEditRedo", this, &F::SheetEditRedoExecute);
  TakeAction(spt, spt->RockSoilEditInsertRow, "SPTSheetEditInsertRow", this, nullptr);
  TakeAction(spt, spt->RockSoilEditDeleteRow, "SPTSheetEditDeleteRow", this, nullptr);
  // Clears the key of this redo action; the form's own redo action keeps whatever shortcut it has.
  spt->RockSoilEditRedo->setShortcut(QKeySequence());
  // Qt matches a shortcut through the widgets an action was added to. If two actions in one window
  // answer to the same key, Qt reports the key as ambiguous and triggers neither, so these are
  // taken off the form.
  for (QAction* action : {spt->RockSoilEditDelete, spt->RockSoilEditCut, spt->RockSoilEditCopy, spt->RockSoilEditPaste,
                          spt->RockSoilEditUndo, spt->RockSoilEditRedo, spt->RockSoilEditInsertRow,
                          spt->RockSoilEditDeleteRow})
    removeAction(action);

  // "編集(&E)": undo, redo | cut, copy, paste | the find items | the clear-sheet command.
  QMenu* edit = Menu(u"mEdit"_s);
  QAction* find = MenuItem(u"meFind"_s);
  // Each insertion lands directly before the find item, so the groups appear in the menu in the
  // order of these calls.
  edit->insertActions(find, {form->RockSoilEditUndo, form->RockSoilEditRedo});
  edit->insertSeparator(find);
  edit->insertActions(find, {form->RockSoilEditCut, form->RockSoilEditCopy, form->RockSoilEditPaste});
  edit->insertSeparator(find);
  edit->insertSeparator(MenuItem(u"meClearSheet"_s));

  // The popup menu of every sheet grid but the SPT sheet's: items that run the actions.
  SheetPopupMenu = new QMenu(this);
  SheetPopupMenu->setObjectName(u"SheetPopupMenu"_s);
  // Builds a separate popup entry that mirrors an action instead of adding the action itself. That
  // way an entry can be hidden in the popup without also hiding the action in the edit menu. A
  // null action produces a separator.
  auto item = [this](const char* name, QAction* action) {
    QAction* entry = action ? SheetPopupMenu->addAction(action->text()) : SheetPopupMenu->addSeparator();
    entry->setObjectName(QString::fromLatin1(name));
    if (action) {
      entry->setShortcuts(action->shortcuts());
      // The key is shown beside the entry but reacts only while the menu itself has the focus, so
      // it does not compete with the real action for the same key.
      entry->setShortcutContext(Qt::WidgetShortcut);
      entry->setStatusTip(action->statusTip());
      // Forwards to the action, so the popup takes the same path as the menu and the keyboard.
      connect(entry, &QAction::triggered, action, &QAction::trigger);
    }
    return entry;
  };
  spmCut = item("spmCut", form->RockSoilEditCut);
  spmCopy = item("spmCopy", form->RockSoilEditCopy);
  spmPaste = item("spmPaste", form->RockSoilEditPaste);
  spmInsertRow = item("spmInsertRow", form->RockSoilEditInsertRow);
  spmDeleteRow = item("spmDeleteRow", form->RockSoilEditDeleteRow);
  spmCopyRow = item("spmCopyRow", RockSoilEditCopyRow);
  spmInsertCopyRow = item("spmInsertCopyRow", RockSoilEditInsertPasteRow);
  item("N1", nullptr);
  spmUndo = item("spmUndo", form->RockSoilEditUndo);
  // These two start hidden; AdvStringGridMouseMove shows them, with the other row items, once the
  // pointer is over a row header.
  spmCopyRow->setVisible(false);
  spmInsertCopyRow->setVisible(false);

  // The shared handlers, bound as the table says.
  for (const TGridBinding& binding : kGridBindings) {
    // Resolved once here, and the lambdas below keep the pointer or the form's this. The grid must
    // already exist, and the form must outlive any callback the grid makes.
    TAdvStringGrid* grid = this->*binding.Grid;
    const char* m = binding.Marks;
    auto on = [m](int i) { return m[i] == 'x'; };
    // Qt's cellClicked signal carries only the row and column, so the grid is captured to serve as
    // the sender. The other handlers are callback members that receive the sender themselves.
    if (on(0)) connect(grid, &QTableWidget::cellClicked, this, [this, grid] { AdvStringGridClick(grid); });
    if (on(1)) grid->OnEnter = [this](QObject* s) { AdvStringGridEnter(s); };
    if (on(2)) grid->OnExit = [this](QObject* s) { AdvStringGridExit(s); };
    if (on(3)) grid->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers sh) { AdvStringGridEditKeyDown(s, k, sh); };
    if (on(4)) grid->OnKeyPress = [this](QObject* s, QChar& k) { AdvStringGridKeyPress(s, k); };
    if (on(5))
      grid->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
        AdvStringGridMouseDown(s, b, sh, x, y);
      };
    if (on(6))
      grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers sh, int x, int y) { AdvStringGridMouseMove(s, sh, x, y); };
    if (on(7))
      grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
        AdvStringGridMouseUp(s, b, sh, x, y);
      };
    if (on(8))
      grid->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
        AdvStringGridEditGetAlignment(s, r, c, h, v);
      };
    if (on(9)) grid->OnAutoAddRow = [this](QObject* s, int n) { AdvStringGridAutoAddRow(s, n); };
    if (on(10))
      grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& p) { AdvStringGridClipboardPasteDone(s, p); };
    if (grid != SPTSheet) {
      grid->setContextMenuPolicy(Qt::CustomContextMenu);
      // For a scroll area such as this table the position arrives in viewport coordinates, hence
      // the mapping through viewport() and not through the grid. Mapping through the grid would
      // shift the menu by the size of the headers.
      connect(grid, &QWidget::customContextMenuRequested, SheetPopupMenu,
              [this, grid](const QPoint& pos) { SheetPopupMenu->popup(grid->viewport()->mapToGlobal(pos)); });
    }
  }

  connect(MenuItem(u"meFind"_s), &QAction::triggered, this, &F::meFindClick);
  connect(MenuItem(u"meFindNext"_s), &QAction::triggered, this, &F::meFindNextClick);
  connect(MenuItem(u"meFindBefore"_s), &QAction::triggered, this, &F::meFindBeforeClick);
  connect(MenuItem(u"meReplace"_s), &QAction::triggered, this, &F::meReplaceClick);
}

// --- shared grid handlers ---

void TSoilEditForm::AdvStringGridClick(QObject* sender) { Q_UNUSED(sender); }

void TSoilEditForm::AdvStringGridEnter(QObject* sender) { FGridCommon.GridEnter(sender); }

void TSoilEditForm::AdvStringGridExit(QObject* sender) {
  ClearStatusText();
  FGridCommon.GridExit(sender);
}

// The key is passed on by reference, so a change the shared helper makes to it reaches the grid
// that raised the event.
void TSoilEditForm::AdvStringGridEditKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  FGridCommon.KeyDown(sender, key, shift);
}

void TSoilEditForm::AdvStringGridKeyPress(QObject* sender, QChar& key) { FGridCommon.KeyPress(sender, key); }

void TSoilEditForm::AdvStringGridMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                           int x, int y) {
  FGridCommon.MouseDown(sender, button, shift, x, y);
}

void TSoilEditForm::AdvStringGridMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                         int y) {
  FGridCommon.MouseUp(sender, button, shift, x, y);
}

void TSoilEditForm::AdvStringGridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  // A false result leaves the popup entries as they are. RowHeaderHover is read only after this
  // call, which receives the pointer position it depends on.
  if (!FGridCommon.MouseMove(sender, shift, x, y)) return;
  const bool rows = FGridCommon.RowHeaderHover;
  // The two groups are exclusive: over a row header the four row items show and the four cell
  // items hide, and elsewhere the reverse. The menu is thus already right when it opens.
  for (QAction* rowItem : {spmInsertRow, spmDeleteRow, spmCopyRow, spmInsertCopyRow}) rowItem->setVisible(rows);
  for (QAction* cellItem : {spmCut, spmCopy, spmPaste, spmUndo}) cellItem->setVisible(!rows);
}

void TSoilEditForm::AdvStringGridEditGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign,
                                                  TVAlignment& vAlign) {
  FGridCommon.GetAlignment(sender, row, col, hAlign, vAlign);
}

void TSoilEditForm::AdvStringGridClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  FGridCommon.ClipboardPasteDone(sender, pasted);
}

void TSoilEditForm::AdvStringGridAutoAddRow(QObject* sender, int newRowCount) {
  Q_UNUSED(newRowCount);
  // A sender that is no string grid becomes null here, finds no undo set and ends the handler
  // without a step.
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  TVarenAdvStringGridUndoSet* set = GridUndoSet(grid);
  if (!set || !set->Recorder()) return;
  // Records the added row as a step of its own in this grid's history.
  set->Recorder()->RecordChange(grid);
}

// --- edit actions ---

void TSoilEditForm::RecalcSheetGrid(TAdvStringGrid* grid) {
  // Only three grids hold values that are recomputed here; any other grid returns before the hook.
  // RecalcSeam is an optional callable that runs after a recalculation and receives the grid.
  if (!grid) return;
  if (grid == SPTSheet) UpdateSPTTotals(-1);
  else if (grid == DrillingDataSheet) RecalcDrillingDataRow(-1);
  else if (grid == MaxCoreRQDSheet) RecalcMaxCoreRQDRow(-1);
  else return;
  if (RecalcSeam) RecalcSeam(grid);
}

namespace {
enum class TClipCommand { Delete, Cut, Paste };
}

static void RunClipboardCommand(TSoilEditForm& form, TClipCommand command) {
  // Tries the focused control as part of a grid first, then as a line edit, then as a combo box,
  // and last as any other control. The first branch that takes the command ends it, so one command
  // leaves at most one undo step.
  QWidget* control = CommandControl(form.focusWidget());
  if (!control) return;
  TAdvStringGrid* grid = nullptr;
  switch (command) {
    // A non-null result means the helper handled the command on that grid; null sends the command
    // on to the box branches below.
    case TClipCommand::Delete: grid = form.FGridCommon.DeleteSelection(control); break;
    case TClipCommand::Cut: grid = form.FGridCommon.CutSelection(control); break;
    case TClipCommand::Paste:
      // The SPT sheet's paste keeps its pairs whole: its keys and the menu run its own command.
      if (GetGridOfControl(control) == form.SPTSheet) {
        // Returns without recording or marking anything here, since the SPT command replaces the
        // whole of the common path.
        form.SPTSheetEditPasteExecute();
        return;
      }
      grid = PasteSelectionChecked(form.FGridCommon, control);
      break;
  }
  if (grid) {
    if (TVarenAdvStringGridCommon::IsEditMode(grid)) return;  // the in-place editor took it
    TVarenAdvStringGridUndoSet* set = GridUndoSet(grid);
    // Without a recorder the grid is neither recalculated nor marked.
    if (!set || !set->Recorder()) return;
    // Recalculation comes before RecordChange so that the recorded step includes the derived
    // cells. In the reverse order they would change after the record and be missing from the step.
    form.RecalcSheetGrid(grid);
    set->Recorder()->RecordChange(grid);
    form.SetSheetModified(grid);
    return;
  }
  // From here on the control belongs to no grid, and the command becomes a message for an edit
  // box.
  const TEditMessage message = command == TClipCommand::Delete ? TEditMessage::Delete
                               : command == TClipCommand::Cut  ? TEditMessage::Cut
                                                               : TEditMessage::Paste;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    SendEditMessage(edit, message);
    // Recorded in the box history at once, so that the form's undo can take the change back.
    form.FEditUndoManager->RecordChange(edit);
    return;
  }
  // Delete on a combo box skips this branch and reaches the plain send at the end, which records
  // no step.
  if (command != TClipCommand::Delete) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      SendEditMessage(combo, message);
      // Lets pending events run, so the combo box has settled on its new text before that text is
      // recorded.
      QApplication::processEvents();
      form.FComboUndoManager->RecordChange(combo);
      return;
    }
  }
  SendEditMessage(control, message);
}

void TSoilEditForm::SheetEditDeleteExecute() { RunClipboardCommand(*this, TClipCommand::Delete); }
void TSoilEditForm::SheetEditCutExecute() { RunClipboardCommand(*this, TClipCommand::Cut); }
void TSoilEditForm::SheetEditPasteExecute() { RunClipboardCommand(*this, TClipCommand::Paste); }

void TSoilEditForm::SheetEditCopyExecute() {
  QWidget* control = CommandControl(focusWidget());
  if (!control) return;
  // Copying changes nothing, so there is no undo record and no store mark on either path.
  if (FGridCommon.CopySelection(control)) return;
  SendEditMessage(control, TEditMessage::Copy);
}

// The control the history's next undo (redo) writes back into; null when there is no step.
static QObject* NextStepTarget(const TZrUndoRedoHistory& history, bool redo) {
  // Checked first because Step must not be asked for an index outside the history.
  if (redo ? !history.CanRedo() : !history.CanUndo()) return nullptr;
  // Undo restores the Before state of the current step, and redo the After state of the one that
  // follows. With CurrentIndex at 2, undo looks at Step(2).Before and redo at Step(3).After.
  const TZrUndoRedoStep& step = history.Step(redo ? history.CurrentIndex() + 1 : history.CurrentIndex());
  const TZrUndoStatePtr& state = redo ? step.After : step.Before;
  return state ? state->Target : nullptr;
}

// One step of the history back or forward. A step that was applied marks the store of the
// control it belongs to (a grid's sheet; the header for a box), whatever control has the focus:
// the sheet may have been stored and its flag cleared since the step was recorded.
bool TSoilEditForm::StepSheetHistory(TZrUndoRedoHistory& history, bool redo) {
  // Must be read before the step is applied, because Undo and Redo move the current index and the
  // same lookup would then give a different step. The QPointer turns null if applying the step
  // destroys the control.
  QPointer<QObject> target = NextStepTarget(history, redo);
  if (!(redo ? history.Redo() : history.Undo())) return false;
  // The step was applied, but there is no control left whose store could be marked, so it still
  // counts as done.
  if (!target) return true;
  if (auto* grid = qobject_cast<TAdvStringGrid*>(target.data())) {
    // Brings the derived cells in line with the restored ones. Nothing is recorded here, as a new
    // record in the middle of stepping would itself become a step.
    RecalcSheetGrid(grid);
    SetSheetModified(grid);
  } else if (qobject_cast<QLineEdit*>(target.data()) || qobject_cast<QComboBox*>(target.data())) {
    SetBasicInfoModified(true);
  }
  return true;
}

void TSoilEditForm::SheetEditUndoExecute() {
  QWidget* control = CommandControl(focusWidget());
  if (!control) return;
  if (TAdvStringGrid* grid = GetGridOfControl(control)) {
    // A control inside a grid stops here even when the grid has no undo set, so an undo in a sheet
    // never touches the history of the boxes.
    if (TVarenAdvStringGridUndoSet* set = GridUndoSet(grid)) StepSheetHistory(*set->History(), false);
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // The box's own typing history goes first; only when it is used up does undo move on to the
    // steps recorded on the form. A combo box goes straight to the form's history.
    if (edit->isUndoAvailable()) StepOwnEditHistory(edit, false);
    else StepSheetHistory(FUndoHistory, false);
  } else if (qobject_cast<QComboBox*>(control)) {
    StepSheetHistory(FUndoHistory, false);
  }
}

// A box's own undo (redo) of its typing; a header box whose text it changed marks the header,
// for the caption and the close question.
void TSoilEditForm::StepOwnEditHistory(QLineEdit* edit, bool redo) {
  // Kept to tell whether the step changed the text; if it did not, the header must not be marked
  // as modified.
  const QString before = edit->text();
  if (redo) edit->redo();
  else edit->undo();
  if (edit->text() == before) return;
  // Only the boxes registered with the edit undo manager belong to the header. Another line edit
  // still gets its undo, but leaves the header mark alone.
  const std::vector<QObject*>& boxes = FEditUndoManager->Targets();
  if (std::find(boxes.begin(), boxes.end(), edit) != boxes.end()) SetBasicInfoModified(true);
}

void TSoilEditForm::SheetEditRedoExecute() {
  QWidget* control = CommandControl(focusWidget());
  if (!control) return;
  if (TAdvStringGrid* grid = GetGridOfControl(control)) {
    // Mirrors the undo path: a grid uses its own history and never falls through to the boxes.
    if (TVarenAdvStringGridUndoSet* set = GridUndoSet(grid)) StepSheetHistory(*set->History(), true);
    return;
  }
  // Right after its own undo a box takes back that undo itself; otherwise the form's history.
  if (auto* edit = qobject_cast<QLineEdit*>(control); edit && edit->isRedoAvailable()) StepOwnEditHistory(edit, true);
  else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) StepSheetHistory(FUndoHistory, true);
}

void TSoilEditForm::SheetEditInsertRowExecute() {
  TGridRect rows;
  // InsertRows fills rows with the inserted range, which the recorder needs for a row step. A null
  // grid is allowed, as GridUndoSet then returns null and nothing is recorded.
  TAdvStringGrid* grid = FGridCommon.InsertRows(focusWidget(), rows);
  if (TVarenAdvStringGridUndoSet* set = GridUndoSet(grid); set && set->Recorder()) set->Recorder()->RowsInserted(grid, rows);
}

void TSoilEditForm::SheetEditDeleteRowExecute() {
  TGridRect rows;
  TAdvStringGrid* grid = FGridCommon.DeleteRows(focusWidget(), rows);
  if (!grid) return;
  SetSheetModified(grid);
  // Recorded as a removal of rows, with the range DeleteRows filled in, and not as a change of
  // cell contents.
  if (TVarenAdvStringGridUndoSet* set = GridUndoSet(grid); set && set->Recorder()) set->Recorder()->RowsDeleted(grid, rows);
  if (grid == RockSoilEditSheet) ShowRockSoilDensitiesKeptByDeletion();
}

void TSoilEditForm::SheetEditCopyRowExecute() {
  TGridRect rows;
  // The range is required by the call but has no use here, since copying leaves the grid as it
  // was.
  FGridCommon.CopyRows(focusWidget(), rows);
}

void TSoilEditForm::SheetEditInsertPasteRowExecute() {
  if (ClipboardLineCount() <= 0) return;  // no lines: no rows, no mark, no step
  TGridRect rows;
  // Raised only around the helper call, so code that runs during the paste can tell it from an
  // ordinary one. It is lowered before the null check, so the early return cannot leave it set.
  FPastingIntoInsertedRows = true;
  TAdvStringGrid* grid = FGridCommon.InsertPasteRows(focusWidget(), rows);
  FPastingIntoInsertedRows = false;
  if (!grid) return;
  SetSheetModified(grid);
  // One row step covers both the new rows and the text pasted into them.
  if (TVarenAdvStringGridUndoSet* set = GridUndoSet(grid); set && set->Recorder()) set->Recorder()->RowsInserted(grid, rows);
}

// --- store marks, status text, input method ---

void TSoilEditForm::SetSheetModified(TAdvStringGrid* grid) {
  if (!grid) return;
  // Matches by pointer, and the first hit ends the search. A null grid, or one without an entry,
  // changes no flag.
  for (const TSheetStoreMark& mark : kSheetStoreMarks) {
    if (this->*mark.Grid == grid) {
      mark.Mark(*this);
      return;
    }
  }
}

void TSoilEditForm::SetStatusText(const QString& text) { StatusPanel0->setText(text); }

void TSoilEditForm::ClearStatusText() { StatusPanel0->setText(QString()); }

void TSoilEditForm::SetFocusImeMode(int mode) {
  // With the setting off the input method stays as the user left it.
  if (!FSetting.tabs.auto_ime) return;
  // Any mode other than these two is ignored and leaves the input method unchanged.
  if (mode == static_cast<int>(TZrImeMode::Closed)) ZrSetFocusImeMode(TZrImeMode::Closed);
  else if (mode == static_cast<int>(TZrImeMode::Open)) ZrSetFocusImeMode(TZrImeMode::Open);
}

// --- cell input modes ---

int GetCellInputMode(TAdvStringGrid* grid, int col, int row, bool valueMissing) {
  // Gives the input tag of a cell, with the comment taking priority over the text: 0 for an
  // automatic or held automatic cell, 99 for the other marked kind. An uncommented cell is 1,
  // typed by hand, unless the value is missing and the cell is empty, which gives 99. For
  // instance, an uncommented "-" with valueMissing true still gives 1, because the cell is not
  // empty.
  QString comment;
  if (!grid->IsComment(col, row, comment)) comment.clear();
  if (comment == QStringView(kAutoCellComment) || comment == QStringView(kHeldAutoCellComment)) return 0;
  if (comment == QStringView(kOtherCellComment)) return 99;
  if (!valueMissing) return 1;
  return grid->Cells(col, row).isEmpty() ? 99 : 1;
}

bool IsHeldAutoCell(const TAdvStringGrid* grid, int col, int row) {
  // Both conditions count: a cell that still has the held comment but was emptied is no longer
  // held.
  QString comment;
  return grid->IsComment(col, row, comment) && comment == QStringView(kHeldAutoCellComment) &&
         !grid->Cells(col, row).isEmpty();
}

void HoldAutoCell(TAdvStringGrid* grid, int col, int row) {
  QString comment;
  // Only a plain automatic cell can become held, so a second call on the same cell does nothing.
  // Typed cells and cells marked otherwise stay as they are.
  if (!grid->IsComment(col, row, comment) || comment != QStringView(kAutoCellComment)) return;
  if (grid->Cells(col, row).isEmpty()) return;
  // Changes the comment only; the text stays, and GetCellInputMode still reports 0 for the cell.
  grid->AddComment(col, row, QString::fromUtf16(kHeldAutoCellComment), kAutoCellCommentColor);
}

bool TSoilEditForm::IsManualCell(TAdvStringGrid* grid, int col, int row) {
  // Emptiness stands in for the missing value, so an empty uncommented cell gives 99 and does not
  // count as manual, while any uncommented text does.
  return GetCellInputMode(grid, col, row, grid->Cells(col, row).isEmpty()) == 1;
}

void TSoilEditForm::SetAutoCellText(TAdvStringGrid* grid, int col, int row, const QString& text) {
  // The old comment is dropped before the automatic one is set, so a held or otherwise marked cell
  // becomes plain automatic again. This applies to an empty text too.
  grid->RemoveComment(col, row);
  grid->AddComment(col, row, QString::fromUtf16(kAutoCellComment), kAutoCellCommentColor);
  grid->SetCells(col, row, text);
}

void TSoilEditForm::SetCellText(TAdvStringGrid* grid, int col, int row, const QString& text) {
  // Clearing a cell hands it back to automatic input; a text removes the comment, so the cell
  // reads back as typed by hand.
  if (text.isEmpty()) {
    SetAutoCellText(grid, col, row, text);
    return;
  }
  grid->RemoveComment(col, row);
  grid->SetCells(col, row, text);
}

void TSoilEditForm::SetCellTextByTag(TAdvStringGrid* grid, int col, int row, const QString& text, int tag) {
  grid->RemoveComment(col, row);
  // An empty text gets no comment even with tag 0, unlike in SetAutoCellText, so such a cell reads
  // back as 99 and not as 0.
  if (tag == 0 && !text.isEmpty())
    grid->AddComment(col, row, QString::fromUtf16(kAutoCellComment), kAutoCellCommentColor);
  grid->SetCells(col, row, text);
}

void TSoilEditForm::SetTaggedIntCellBlank(TAdvStringGrid* grid, int col, int row, const TTaggedInt& value) {
  grid->RemoveComment(col, row);
  // A missing value is shown as an empty, uncommented cell whatever its tag is.
  if (value.GetTag() == 0 && !value.IsNoValue())
    grid->AddComment(col, row, QString::fromUtf16(kAutoCellComment), kAutoCellCommentColor);
  grid->SetCells(col, row, value.IsNoValue() ? QString() : QString::number(value.GetValue()));
}

void TSoilEditForm::SetTaggedIntCell(TAdvStringGrid* grid, int col, int row, const TTaggedInt& value) {
  grid->RemoveComment(col, row);
  // Here the automatic comment depends on the tag alone, so a missing value with tag 0 shows "-"
  // and keeps its comment. SetTaggedIntCellBlank drops the comment in that case.
  if (value.GetTag() == 0) grid->AddComment(col, row, QString::fromUtf16(kAutoCellComment), kAutoCellCommentColor);
  grid->SetCells(col, row, value.IsNoValue() ? u"-"_s : QString::number(value.GetValue()));
}

namespace {
// The reader's common end: the tag from the cell, the value-missing flag from the value.
TTaggedInt TaggedFromCell(TAdvStringGrid* grid, int col, int row, TTaggedInt value) {
  // The value must be parsed before this call, because whether it is missing decides the tag of an
  // uncommented cell.
  value.SetTag(GetCellInputMode(grid, col, row, value.IsNoValue()));
  return value;
}
}  // namespace

TTaggedInt TSoilEditForm::GetTaggedIntCell(TAdvStringGrid* grid, int col, int row) {
  TTaggedInt value;
  // Hands every text to SetText, empty and "-" included; the two readers below treat those apart.
  value.SetText(grid->Cells(col, row));
  return TaggedFromCell(grid, col, row, value);
}

TTaggedInt TSoilEditForm::GetTaggedIntCellDashUnset(TAdvStringGrid* grid, int col, int row) {
  TTaggedInt value;
  const QString text = grid->Cells(col, row);
  // Both an empty cell and "-" leave the value as constructed. An uncommented "-" and an empty
  // cell can still get different tags, since GetCellInputMode looks at the cell's text.
  if (!text.isEmpty() && text != u"-"_s) value.SetText(text);
  return TaggedFromCell(grid, col, row, value);
}

TTaggedInt TSoilEditForm::GetTaggedIntCellDash(TAdvStringGrid* grid, int col, int row) {
  TTaggedInt value;
  const QString text = grid->Cells(col, row);
  // A "-" is stored as the raw number -1 without parsing, while an empty cell leaves the value as
  // constructed. A text such as "12" goes through SetText.
  if (text == u"-"_s) value.SetRawValue(-1);
  else if (!text.isEmpty()) value.SetText(text);
  return TaggedFromCell(grid, col, row, value);
}

int TSoilEditForm::ParseFixFloat2(const QString& text) {
  // Set up with two decimals and the no-value number. The caller gets the integer that TFixFloat
  // holds, not a floating-point number, and has to be ready for the exception.
  TFixFloat value(2, kNoValueInt, kKindTFixFloat);
  value.SetText(text);  // raises EZrConvertError for a text that is no decimal number
  return value.GetValue();
}

// --- find and replace ---

void TSoilEditForm::meFindClick() {
  QWidget* control = focusWidget();
  if (!control) return;
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) {
    ShowPlatformMessage(u"検索はシートのみでご利用できます"_s);
    return;
  }
  if (grid == SoilReferSheet) {
    ShowPlatformMessage(u"検索は編集可能シートのみでご利用できます"_s);
    return;
  }
  TVarenAdvStringGridUndoSet* set = GridUndoSet(grid);
  // Checked before the prompt, so a grid without a recorder never asks for a search text.
  if (!set || !set->Recorder()) return;
  const QString text = ZrInputBox(u"検索..."_s, u"検索文字列"_s, QString(), this);
  // A cancelled or empty input ends here and leaves the previous search in place for find next and
  // find before.
  if (text.isEmpty()) return;
  QApplication::processEvents();
  grid->HideInplaceEdit();
  TSheetFindState& state = SheetFindState();
  // Remembered even if nothing is found, so that find next and find before can repeat the search
  // on this grid.
  state.LastGrid = grid;
  state.SearchText = text;
  // The search starts from (-1, -1), the same pair that reports no match.
  state.LastCell = grid->FindText(-1, -1, text, false);
  if (state.LastCell == QPoint(-1, -1)) ShowPlatformMessage(NotFoundText(text));
  set->Recorder()->RecordChange(grid);
  SetSheetModified(grid);
}

static void FindAgain(TSoilEditForm& form, bool backward) {
  TAdvStringGrid* grid = GetGridOfControl(form.focusWidget());
  TSheetFindState& state = SheetFindState();
  // Goes on only while the focus is in the grid of the last search; in any other grid, or before a
  // first search, it ends without a message. The remembered pointer is compared and not followed.
  if (!grid || grid != state.LastGrid) return;
  grid->HideInplaceEdit();
  // Continues from the last hit. After a miss the stored cell is (-1, -1), so the next call starts
  // like a fresh search in either direction.
  state.LastCell = grid->FindText(state.LastCell.x(), state.LastCell.y(), state.SearchText, backward);
  if (state.LastCell == QPoint(-1, -1)) ShowPlatformMessage(NotFoundText(state.SearchText));
}

void TSoilEditForm::meFindNextClick() { FindAgain(*this, false); }
void TSoilEditForm::meFindBeforeClick() { FindAgain(*this, true); }

void TSoilEditForm::meReplaceClick() {
  QWidget* control = focusWidget();
  if (!control) return;
  TAdvStringGrid* grid = GetGridOfControl(control);
  QApplication::processEvents();
  if (!grid) {
    ShowPlatformMessage(u"一括置換はシートのみでご利用できます"_s);
    return;
  }
  // The in-place editor is closed before the replacement, so no open editor lies over a cell whose
  // text is about to change.
  grid->HideInplaceEdit();
  if (grid == SoilReferSheet) {
    ShowPlatformMessage(u"一括置換は編集可能シートのみでご利用できます"_s);
    return;
  }
  QString findText;
  QString replaceText;
  // A dialog that is not confirmed ends the command before any cell is touched.
  if (!ExecuteReplaceDialog(this, findText, replaceText)) return;
  // The count decides below whether the store is marked; a run that changes no cell leaves the
  // sheet's flag alone.
  const int changed = grid->ReplaceText(findText, replaceText);
  RecalcSheetGrid(grid);
  // A changed cell must count at closing, so the sheet's store is marked; no undo step.
  if (changed > 0) SetSheetModified(grid);
  ShowPlatformMessage(u"'"_s + findText + u"'を'"_s + replaceText + u"'に置換しました"_s);
}
