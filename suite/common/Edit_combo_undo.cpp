#include "Edit_combo_undo.h"

#include "ZrColor.h"
#include "ZrControlTag.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

#include <memory>

namespace {

constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor kFilledRequired = 0xEEEECC;  // pale cyan
constexpr TColor kEmptyRequired = 0xDDDDFF;   // pale red

bool IsEditControl(const QObject* control) {
  return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control);
}

QString EditText(const QObject* control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
  return QString();
}

void SetEditText(QObject* control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    memo->setPlainText(text);
  }
}

void SetComboText(QComboBox* combo, const QString& text) {
  if (combo->isEditable()) {
    combo->setEditText(text);
  } else {
    combo->setCurrentText(text);
  }
}

// The colour of the rule; clWindow for the palette's own.
TColor BoxColor(const QWidget* box, const QString& text) {
  if (!box->isEnabled()) return clSilver;
  const std::intptr_t tag = ZrControlTag(box);
  if (tag == 1) return text.isEmpty() ? kEmptyRequired : kFilledRequired;
  if (tag == -1) return clSilver;
  return clWindow;
}

void PaintBox(QWidget* box, TColor color) {
  QPalette palette = box->palette();
  const QColor base = color == clWindow ? QApplication::palette(box).color(QPalette::Base) : ZrColorToQColor(color);
  palette.setColor(QPalette::Base, base);
  box->setPalette(palette);
}

}  // namespace

// --- TBasicControlUndoManager ---

TZrUndoStatePtr TBasicControlUndoManager::MakeStep(const TZrUndoStatePtr& source) {
  const auto* edit = dynamic_cast<const TEditUndoObject*>(source.get());
  if (!edit) throw EZrUndoStateKind("the state of an edit or combo box recorder holds no box text");
  return std::make_shared<TEditUndoObject>(*edit);
}

bool TBasicControlUndoManager::StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& /*step*/) {
  auto* edit = dynamic_cast<TEditUndoObject*>(state.get());
  return edit && TakeText(target, *edit);
}

void TBasicControlUndoManager::ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) {
  if (const auto* edit = dynamic_cast<const TEditUndoObject*>(state)) PutText(target, *edit);
}

void TBasicControlUndoManager::PushState(QObject* control, const QString& text) {
  DropStates(control);
  auto state = std::make_unique<TEditUndoObject>(this);
  state->Text = text;
  AddTarget(std::move(state), control);
}

// --- TEditUndoManager ---

bool TEditUndoManager::TakeText(QObject* control, TEditUndoObject& state) {
  if (!IsEditControl(control)) return false;
  const QString text = EditText(control);
  if (state.Text == text) return false;
  state.Text = text;
  UpdateEditColor(control);
  return true;
}

void TEditUndoManager::PutText(QObject* control, const TEditUndoObject& state) {
  if (!IsEditControl(control)) return;
  SetEditText(control, state.Text);
  UpdateEditColor(control);
}

void TEditUndoManager::PushText(QObject* control) {
  if (!IsEditControl(control)) return;
  PushState(control, EditText(control));
}

bool TEditUndoManager::RevertText(QObject* control) {
  const int found = FindState(control);
  if (found < 0) return false;
  const auto* state = dynamic_cast<const TEditUndoObject*>(StateAt(found).get());
  if (!state || !IsEditControl(control)) return false;
  if (state->Text == EditText(control)) return false;
  SetEditText(control, state->Text);
  return true;
}

// --- TComboUndoManager ---

bool TComboUndoManager::TakeText(QObject* control, TEditUndoObject& state) {
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) return false;
  const QString text = combo->currentText();
  if (state.Text == text) return false;
  state.Text = text;
  UpdateComboColor(combo);
  return true;
}

void TComboUndoManager::PutText(QObject* control, const TEditUndoObject& state) {
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) return;
  SetComboText(combo, state.Text);
  UpdateComboColor(combo);
}

void TComboUndoManager::PushText(QObject* control) {
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) return;
  PushState(combo, combo->currentText());
}

// --- colours ---

void UpdateEditColor(QObject* control) {
  if (!IsEditControl(control)) return;
  auto* box = static_cast<QWidget*>(control);
  PaintBox(box, BoxColor(box, EditText(control)));
}

void UpdateComboColor(QObject* control) {
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) return;
  const TColor color = BoxColor(combo, combo->currentText());
  PaintBox(combo, color);
  // The line edit of an editable box draws the field; it follows the box.
  if (QLineEdit* line = combo->lineEdit()) PaintBox(line, color);
}

// --- the undo set of a group of boxes ---

TEditComboUndoSet::TEditComboUndoSet(TZrUndoRedoHistory* history)
    : FOwnHistory(history ? nullptr : std::make_unique<TZrUndoRedoHistory>()),
      FHistory(history ? history : FOwnHistory.get()),
      FExternal(history != nullptr) {}

// The managers go before the history they record into (members in reverse order).
TEditComboUndoSet::~TEditComboUndoSet() = default;

void TEditComboUndoSet::SetParent(QWidget* window) {
  if (!FEditManager) FEditManager = std::make_unique<TEditUndoManager>(FHistory, window);
  if (!FComboManager) FComboManager = std::make_unique<TComboUndoManager>(FHistory, window);
  FHistory->Clear();
}

std::intptr_t UndoSetToTag(TEditComboUndoSet* set) { return reinterpret_cast<std::intptr_t>(set); }

TEditComboUndoSet* UndoSetFromTag(std::intptr_t tag) { return reinterpret_cast<TEditComboUndoSet*>(tag); }
