// The grid editing pattern of the main window: every grid's handlers forwarded to the shared
// grid state, the edit commands on the focused control (grid, edit box, combo box), one undo
// history per grid and one per page's boxes, the modified marks, the number box, the serials
// and names across the pages, the standard combo's table and the recent files.

#include "Bedmanagermain_grid.h"

#include "Bedmanagermain.h"
#include "Bedmanagermaplink.h"
#include "Basicdataobject.h"
#include "Zrconverterror.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "ZrEditMessage.h"
#include "ZrImeMode.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

// Judges one key against the text before it is inserted: in "12.5" a second "." is refused, and
// "-" is refused at caret 2. Whether the whole text is a number is decided later, in FloatExit.
bool FloatBoxAcceptsKey(const QString& text, int caret, QChar key) {
  // isDigit is also true for full-width and other Unicode digits; the limit of 0x80 leaves just 0
  // to 9.
  if (key.isDigit() && key.unicode() < 0x80) return true;
  if (key == u'\b') return true;
  if (key == u'.') return !text.contains(u'.');
  if (key == u'-') return caret == 0;
  return false;
}

// --- binding ---

void TBedManagerMainForm::BindGrid(TAdvStringGrid* grid, bool copyDone) {
  // These are the handlers the pages have in common; a page's own events, such as colours and
  // validation, are bound separately, as BindDrillingSheet does. The lambdas hold the form's
  // pointer, so the form must outlive the grid's events.
  grid->OnEnter = [this](QObject* sender) { AdvStringGridEnter(sender); };
  grid->OnExit = [this](QObject* sender) { AdvStringGridExit(sender); };
  grid->OnKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) {
    AdvStringGridKeyDown(sender, key, shift);
  };
  grid->OnMouseDown = [this](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    AdvStringGridMouseDown(sender, button, shift, x, y);
  };
  grid->OnMouseMove = [this](QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
    AdvStringGridMouseMove(sender, shift, x, y);
  };
  grid->OnMouseUp = [this](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    AdvStringGridMouseUp(sender, button, shift, x, y);
  };
  grid->OnGetAlignment = [this](QObject* sender, int row, int col, TAlignment& h, TVAlignment& v) {
    AdvStringGridGetAlignment(sender, row, col, h, v);
  };
  auto pasteDone = [this](QObject* sender, const TGridRect& pasted) { AdvStringGridPasteDone(sender, pasted); };
  // The local coordinates page repeats nothing: its handler sees the copied block, which is
  // always the selection.
  if (copyDone)
    grid->OnClipboardCopyDone = pasteDone;
  else
    grid->OnClipboardPasteDone = pasteDone;
}

void TBedManagerMainForm::BindBox(QWidget* box) {
  // The keys and focus of an editable combo box may arrive at its inner line edit, so the filter
  // goes on both. A combo box that is not editable has no line edit.
  box->installEventFilter(this);
  if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
    combo->lineEdit()->installEventFilter(this);
}

bool TBedManagerMainForm::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return QMainWindow::eventFilter(watched, event);
  // A combo box's line edit speaks for its combo box.
  QWidget* box = widget;
  // From here on, widget is the object that received the event and box is the control it stands
  // for. The two differ just for the line edit inside a combo box.
  if (auto* combo = qobject_cast<QComboBox*>(widget->parentWidget()); combo && combo->lineEdit() == widget) box = combo;
  switch (event->type()) {
    case QEvent::FocusIn:
      // For the line edit of a combo box, this runs when the combo box itself does not hold the
      // focus, so that one entry is not handled twice.
      if (box == widget || !box->hasFocus()) EditComboEnter(box);
      break;
    case QEvent::FocusOut: {
      auto* focus = static_cast<QFocusEvent*>(event);
      // A popup, such as the drop-down list or a context menu, takes the focus for a moment. The
      // user has not left the box, so nothing is recorded and the group checks below are skipped
      // too.
      if (focus->reason() == Qt::PopupFocusReason) break;
      if (box == widget || qobject_cast<QComboBox*>(box)) {
        // The named boxes come before the general tests. AgencyCombo, CompanyCombo and ChiefCombo
        // would otherwise fall into ComboExit, and HeightDiffEdit into EditExit without its number
        // check.
        if (box == HeightDiffEdit) FloatExit(box);
        else if (box == TecrisEdit) TecrisEditExit();
        else if (box == AgencyCombo) AgencyComboExit();
        else if (box == CompanyCombo) CompanyComboExit();
        else if (box == ChiefCombo) ChiefComboExit();
        else if (box == ChiefNumEdit) ChiefNumEditExit();
        else if (qobject_cast<QComboBox*>(box)) ComboExit(box);
        else EditExit(box);
      }
      // The focus leaving the agency group lets the agency list learn the name and code.
      if (AgencyGroup->isAncestorOf(box) && !AgencyGroup->isAncestorOf(QApplication::focusWidget()))
        AgencyGroupExit();
      // The company panel follows the same rule: a move between two boxes inside it is no exit,
      // while a move outside it, or to no widget at all, is one.
      if (CompanyTopPanel->isAncestorOf(box) && !CompanyTopPanel->isAncestorOf(QApplication::focusWidget()))
        CompanyTopPanelExit();
      break;
    }
    case QEvent::ShortcutOverride: {
      // Ctrl+Z in a box whose own buffer has nothing to undo goes to the page's history.
      auto* key = static_cast<QKeyEvent*>(event);
      auto* line = qobject_cast<QLineEdit*>(widget);
      if (line && key->matches(QKeySequence::Undo) && !line->isUndoAvailable()) {
        // An accepted ShortcutOverride would keep the key for the line edit as an ordinary press.
        // Ignored here and withheld from the line edit, it remains free for the window's shortcut.
        event->ignore();
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Keys without text, such as the arrows, and keys with a modifier, such as Ctrl+C, pass by
      // the character check.
      if (widget == HeightDiffEdit && !key->text().isEmpty() && key->modifiers() == Qt::NoModifier) {
        QChar typed = key->text().at(0);
        if (typed == u'\r') {
          // Moving the focus brings on the FocusOut case above, where FloatExit checks the number
          // and records it.
          focusNextChild();
          return true;
        }
        // FloatKeyPress may change the character it is given, but typed is a local copy, so its
        // return value is what counts here. Returning true swallows the refused key before the box
        // sees it.
        if (!FloatKeyPress(HeightDiffEdit, typed)) return true;
      }
      if (EditKeyDown(box, key->key())) return true;
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- shared grid handlers ---

void TBedManagerMainForm::AdvStringGridClick(QObject*) {}
void TBedManagerMainForm::AdvStringGridEnter(QObject* sender) { FGridCommon.GridEnter(sender); }

void TBedManagerMainForm::AdvStringGridExit(QObject* sender) {
  // Clears the hint of the last cell, which a page's select handler, such as
  // DrillingSheetSelectCell, had put in the status bar.
  SetStatusText(QString());
  FGridCommon.GridExit(sender);
}

void TBedManagerMainForm::AdvStringGridKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  FGridCommon.KeyDown(sender, key, shift);
}

void TBedManagerMainForm::AdvStringGridMouseDown(QObject* sender, Qt::MouseButton button,
                                                 Qt::KeyboardModifiers shift, int x, int y) {
  FGridCommon.MouseDown(sender, button, shift, x, y);
}

void TBedManagerMainForm::AdvStringGridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  FGridCommon.MouseMove(sender, shift, x, y);
}

void TBedManagerMainForm::AdvStringGridMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                               int x, int y) {
  FGridCommon.MouseUp(sender, button, shift, x, y);
}

void TBedManagerMainForm::AdvStringGridGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign,
                                                    TVAlignment& vAlign) {
  FGridCommon.GetAlignment(sender, row, col, hAlign, vAlign);
}

void TBedManagerMainForm::AdvStringGridPasteDone(QObject* sender, const TGridRect& pasted) {
  FGridCommon.ClipboardPasteDone(sender, pasted);
}

// --- the edit commands ---

QWidget* TBedManagerMainForm::ActiveControl() const { return focusWidget(); }

// Reads back the set that a page's set-up stored in the control's tag. The result can be null, and
// so can the managers inside the set, so callers test both.
TEditComboUndoSet* TBedManagerMainForm::EditUndoSetOf(const QObject* control) const {
  return control ? UndoSetFromTag(ZrControlTag(control)) : nullptr;
}

namespace {

// The combo box of a control: the box itself or the box of its line edit.
QComboBox* ComboOf(QWidget* control) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo;
  // In an editable combo box the focused control may be the inner line edit, whose parent is the
  // combo box.
  if (control) return qobject_cast<QComboBox*>(control->parentWidget());
  return nullptr;
}

// Records the grid after a command that may have changed many cells, unlike the single-cell record
// made on validation. A grid without a set or a recorder is passed over.
void RecordGridStep(TAdvStringGrid* grid) {
  if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag); set && set->Recorder())
    set->Recorder()->RecordChange(grid);
}

}  // namespace

void TBedManagerMainForm::BedManagerDeleteExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GetGridOfControl(control)) {
    FGridCommon.DeleteSelection(control);
    // In cell edit mode the command worked on the text being typed. That text is recorded when the
    // cell is validated, as DrillingSheetCellValidate does, so a step here would come too early.
    if (TVarenAdvStringGridCommon::IsEditMode(grid) || !TVarenAdvStringGridUndoSet::FromTag(grid->Tag)) return;
    RecordGridStep(grid);
    SetGridTabModified(grid);
    // These two sheets redraw the map after a change; the other grids leave it alone.
    if (grid == CoodinateSheet || grid == BasicInfoSheet) RefreshMap();
    return;
  }
  QComboBox* combo = ComboOf(control);
  auto* edit = qobject_cast<QLineEdit*>(control);
  if (edit && !combo) {
    // Without a selection nothing is deleted, so no step is recorded and the page is not marked.
    if (!edit->hasSelectedText()) return;
    edit->del();
    SetControlTabModified(edit);
    if (TEditComboUndoSet* set = EditUndoSetOf(edit); set && set->EditManager()) set->EditManager()->RecordChange(edit);
    return;
  }
  // Combo boxes and other controls get a Delete key press instead. sendEvent handles it before
  // returning and does not take ownership, so the event can live on the stack.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(control, &press);
}

void TBedManagerMainForm::BedManagerCutExecute() { ChangeByClipboard(true); }

void TBedManagerMainForm::BedManagerCopyExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  // A true result means that the grid state has done the copy; the boxes below are tried
  // otherwise. Copying changes no data, so this command records no step and marks no page.
  if (FGridCommon.CopySelection(control)) return;
  if (QComboBox* combo = ComboOf(control); combo && combo->lineEdit()) {
    combo->lineEdit()->copy();
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->copy();
  }
}

void TBedManagerMainForm::BedManagerPasteExecute() { ChangeByClipboard(false); }

// Cut (true) or paste (false) on the active control; a grid outside cell edit mode and the
// boxes record their step and mark their page.
void TBedManagerMainForm::ChangeByClipboard(bool cut) {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GetGridOfControl(control)) {
    if (cut)
      FGridCommon.CutSelection(control);
    else
      FGridCommon.PasteSelection(control);
    // As with deletion, a cell still being edited is left to its validation, and a grid without an
    // undo set is neither recorded nor marked.
    if (TVarenAdvStringGridCommon::IsEditMode(grid) || !TVarenAdvStringGridUndoSet::FromTag(grid->Tag)) return;
    RecordGridStep(grid);
    SetGridTabModified(grid);
    if (grid == CoodinateSheet || grid == BasicInfoSheet) RefreshMap();
    return;
  }
  if (QComboBox* combo = ComboOf(control); combo && combo->lineEdit()) {
    // The combo box comes before the plain line edit because its inner line edit would pass that
    // cast too, and the step would then be looked up on the wrong control.
    ZrSendEditMessage(combo, cut ? TZrEditMessage::Cut : TZrEditMessage::Paste);
    // Events still queued are handled before RecordChange reads the box. Other handlers can
    // therefore run in the middle of this command.
    QApplication::processEvents();
    SetControlTabModified(combo);
    if (TEditComboUndoSet* set = EditUndoSetOf(combo); set && set->ComboManager())
      set->ComboManager()->RecordChange(combo);
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    ZrSendEditMessage(edit, cut ? TZrEditMessage::Cut : TZrEditMessage::Paste);
    SetControlTabModified(edit);
    if (TEditComboUndoSet* set = EditUndoSetOf(edit); set && set->EditManager()) set->EditManager()->RecordChange(edit);
  }
}

void TBedManagerMainForm::BedManagerUndoExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GetGridOfControl(control)) {
    // A grid's undo ends here even when it has no set, so the command does not fall through to the
    // box branches.
    if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag)) {
      set->History()->Undo();
      if (grid == CoodinateSheet || grid == BasicInfoSheet) RefreshMap();
    }
    return;
  }
  if (QComboBox* combo = ComboOf(control)) {
    if (TEditComboUndoSet* set = EditUndoSetOf(combo)) set->History()->Undo();
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // The line edit's own buffer goes first, so recent typing is taken back before a step of the
    // page. When it is empty the page's history takes over, which matches the ShortcutOverride
    // case in eventFilter.
    if (edit->isUndoAvailable()) {
      edit->undo();
      return;
    }
    if (TEditComboUndoSet* set = EditUndoSetOf(edit)) set->History()->Undo();
  }
}

void TBedManagerMainForm::BedManagerRedoExecute() {
  QWidget* control = ActiveControl();
  if (!control) return;
  if (TAdvStringGrid* grid = GetGridOfControl(control)) {
    if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag)) {
      set->History()->Redo();
      if (grid == CoodinateSheet || grid == BasicInfoSheet) RefreshMap();
    }
    return;
  }
  // The undo set is looked up on the combo box rather than on its line edit. Redo works on the
  // page's history and does not turn to the line edit's own buffer.
  QWidget* box = ComboOf(control) ? static_cast<QWidget*>(ComboOf(control)) : control;
  if (TEditComboUndoSet* set = EditUndoSetOf(box)) set->History()->Redo();
}

// The rows of the pages follow the boring list; the row commands change nothing.
void TBedManagerMainForm::BedManagerInsertRowExecute() {}
void TBedManagerMainForm::BedManagerDeleteRowExecute() {}
void TBedManagerMainForm::BedManagerCopyRowExecute() {}
void TBedManagerMainForm::BedManagerInsertPasteRowExecute() {}

// --- boxes ---

void TBedManagerMainForm::EditComboEnter(QWidget* sender) {
  // A missing box or an empty tooltip clears the status bar, so the hint of the box before it does
  // not stay.
  SetStatusText(sender && !sender->toolTip().isEmpty() ? sender->toolTip() : QString());
}

void TBedManagerMainForm::EditExit(QWidget* sender) {
  TEditComboUndoSet* set = EditUndoSetOf(sender);
  // Leaving a box marks its page when RecordChange reports a change; just passing through with the
  // Tab key should not make the project modified.
  if (set && set->EditManager() && set->EditManager()->RecordChange(sender)) SetControlTabModified(sender);
}

void TBedManagerMainForm::ComboExit(QWidget* sender) {
  TEditComboUndoSet* set = EditUndoSetOf(sender);
  // The same rule for combo boxes, through the set's ComboManager instead of its EditManager.
  if (set && set->ComboManager() && set->ComboManager()->RecordChange(sender)) SetControlTabModified(sender);
}

bool TBedManagerMainForm::FloatKeyPress(QLineEdit* sender, QChar& key) {
  // Return is turned into a Tab in the caller's variable and accepted, for a caller that passes
  // the character on. eventFilter handles Return itself before it calls this.
  if (key == u'\r') {
    key = u'\t';
    return true;
  }
  return FloatBoxAcceptsKey(sender->text(), sender->cursorPosition(), key);
}

void TBedManagerMainForm::FloatExit(QWidget* sender) {
  auto* edit = qobject_cast<QLineEdit*>(sender);
  if (!edit) return;
  TEditComboUndoSet* set = EditUndoSetOf(edit);
  // An empty box is a valid entry: it skips the conversion and the range check and is recorded
  // like any other change.
  if (!edit->text().isEmpty()) {
    TFixFloat value(2);
    try {
      value.SetText(edit->text());
    } catch (const EZrConvertError&) {
      value.SetNoValue();
    }
    // The range applies to HeightDiffEdit alone; another number box would be checked just for
    // being readable.
    const bool outside = edit == HeightDiffEdit && (value.GetValue() < -999999 || value.GetValue() > 999999);
    if (value.IsNoValue() || outside) {
      // An unreadable or out-of-range text is handed to RevertText, and the return skips both the
      // step and the modified mark.
      if (set && set->EditManager()) set->EditManager()->RevertText(edit);
      return;
    }
    // The text is rewritten in the value's own format before it is recorded, so the history holds
    // the text that the box shows.
    edit->setText(value.GetText());
  }
  if (set && set->EditManager() && set->EditManager()->RecordChange(edit)) SetControlTabModified(edit);
}

bool TBedManagerMainForm::EditKeyDown(QWidget* sender, int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  // Return moves on just in these boxes; elsewhere false lets the key continue on its normal way.
  // HeightDiffEdit is listed although eventFilter handles its Return, because the keypad's Enter
  // carries a modifier and skips that branch.
  const QWidget* bound[] = {HeightNameEdit, HeightDiffEdit, TelephoneEdit, ChiefNumEdit,
                            SurveyEdit,     ProjectEdit,    PubliciationRemarkEdit};
  if (std::find(std::begin(bound), std::end(bound), sender) == std::end(bound)) return false;
  focusNextChild();
  return true;
}

// --- modified marks ---

TBasicTabStoreData* TBedManagerMainForm::StoreOfGrid(const TAdvStringGrid* grid) {
  if (grid == BasicInfoSheet) return &FBasicInfoData;
  if (grid == CoodinateSheet) return &FCoodinateData;
  if (grid == LocalCoodinateSheet) return &FLocalCoodinateData;
  if (grid == DrillingSheet) return &FDrillingData;
  if (grid == CompanySheet) return &FCompanyData;
  if (grid == MachineSheet) return &FMachineData;
  // A grid without a store yields null, and SetGridTabModified then does nothing.
  return nullptr;
}

void TBedManagerMainForm::SetGridTabModified(TAdvStringGrid* grid) {
  if (TBasicTabStoreData* store = StoreOfGrid(grid)) store->SetModified(true);
}

bool TBedManagerMainForm::SetControlTabModified(QWidget* control) {
  QWidget* parent = control ? control->parentWidget() : nullptr;
  if (!parent) return false;
  // The page is found by the object name of the direct parent, so renaming a panel or putting a
  // box into a nested container breaks the link. The parent of a combo box's line edit is the
  // combo box, which is why callers pass the combo box itself.
  const QString name = parent->objectName();
  struct TOwner {
    const char16_t* Parent;
    TBasicTabStoreData* Store;
  };
  // Several panels may share one store: the four panels of the common page all lead to
  // FCommonInfoData.
  const TOwner owners[] = {
      {u"CommonInfoPanel", &FCommonInfoData},   {u"SurveyProjectGroup", &FCommonInfoData},
      {u"PubliciationGroup", &FCommonInfoData}, {u"AgencyGroup", &FCommonInfoData},
      {u"TotalBoringsPanel", &FBasicInfoData},  {u"BasicInfoPanel", &FBasicInfoData},
      {u"CoodinateCommandPanel", &FCoodinateData}, {u"CoodinateTab", &FCoodinateData},
      {u"LocalCoodinateTab", &FLocalCoodinateData}, {u"DrillingCommandPanel", &FDrillingData},
      {u"DrillingInfoPanel", &FDrillingData},   {u"CompanyTopPanel", &FCompanyData},
      {u"ChiefPanel", &FCompanyData},           {u"CompanyPanel", &FCompanyData},
      {u"MachinePanel", &FMachineData},
  };
  for (const TOwner& owner : owners) {
    if (name == QString::fromUtf16(owner.Parent)) {
      owner.Store->SetModified(true);
      return true;
    }
  }
  // No known panel owns the control, so no page is marked.
  return false;
}

// --- serials and names across the pages ---

void TBedManagerMainForm::SetSerialToSheets(int row, const QString& text) {
  // BasicInfoSheet is not in the list; the text goes to the other five boring grids.
  for (TAdvStringGrid* grid : {CoodinateSheet, LocalCoodinateSheet, DrillingSheet, CompanySheet, MachineSheet}) {
    // row counts borings from 0, and each grid adds its own first boring row. With a first row of
    // 1, boring 2 lands in grid row 3; a grid that has too few rows is passed over.
    const int target = FirstBoringRow(grid) + row;
    if (target < grid->RowCount()) grid->SetCells(0, target, text);
  }
}

void TBedManagerMainForm::SetNameToSheets(int row, const QString& text) {
  for (TAdvStringGrid* grid : {CoodinateSheet, LocalCoodinateSheet, DrillingSheet, CompanySheet, MachineSheet}) {
    const int target = FirstBoringRow(grid) + row;
    if (target < grid->RowCount()) grid->SetCells(1, target, text);
  }
  // The map is redrawn after a name change, which SetSerialToSheets does not do for a serial.
  RefreshMap();
}

void TBedManagerMainForm::ShowSerialAndName(const TBedManagerData& project, TAdvStringGrid* grid) {
  for (std::size_t i = 0; i < project.Borings.size(); ++i) {
    const int row = FirstBoringRow(grid) + static_cast<int>(i);
    // Rows rise with i, so once one falls outside the grid the rest would too. The grid must
    // already have its rows, since this method adds none.
    if (row >= grid->RowCount()) break;
    // Serials count from 1: the boring at index 0 shows "1".
    grid->SetCells(0, row, QString::number(i + 1));
    grid->SetCells(1, row, project.Borings[i].name);
  }
}

void TBedManagerMainForm::ShowSerialsAndNames(const TBedManagerData& project) {
  for (TAdvStringGrid* grid : {CoodinateSheet, LocalCoodinateSheet, DrillingSheet, CompanySheet, MachineSheet})
    ShowSerialAndName(project, grid);
}

void TBedManagerMainForm::RefreshMap() { RefreshPositionMap(FProject); }

// --- status bar, input method, standard, combo items ---

void TBedManagerMainForm::SetStatusText(const QString& text) { StatusPanel0->setText(text); }

void TBedManagerMainForm::SetImeModeOfFocus(int mode) {
  // With the setting off, the mode is neither remembered nor applied.
  if (!FSetting.auto_ime) return;
  LastImeMode = mode;
  // Mode 0 is remembered in LastImeMode but does not touch the input method; 1 and 2 are applied
  // to the focused control.
  if (mode == 1 || mode == 2) ZrSetFocusImeMode(static_cast<TZrImeMode>(mode));
}

// The combo box's index is the key into the standard table. GetStandardAgencyKind uses the same
// index, so version and agency kind belong to one entry.
int TBedManagerMainForm::GetStandardVersion() const { return StandardItemVersion(StandardCombo->currentIndex()); }

int TBedManagerMainForm::GetStandardAgencyKind() const {
  return StandardItemAgencyKind(StandardCombo->currentIndex());
}

bool TBedManagerMainForm::AddComboTextToItems(QComboBox* combo, QString& text) {
  const QString trimmed = combo->currentText().trimmed();
  if (trimmed.isEmpty()) return false;
  // text is set before the search, so the caller gets the trimmed name even when false says that
  // nothing was added. For " ABC " it receives "ABC"; for a blank box text stays unchanged.
  text = trimmed;
  if (combo->findText(trimmed, Qt::MatchExactly) >= 0) return false;
  combo->addItem(trimmed);
  return true;
}

bool TBedManagerMainForm::AddTextToItems(const QString& text, QStringList& list) {
  // The comparison is exact and nothing is trimmed, unlike in AddComboTextToItems: "ABC" and "abc"
  // are two entries.
  if (list.contains(text)) return false;
  list.append(text);
  return true;
}
