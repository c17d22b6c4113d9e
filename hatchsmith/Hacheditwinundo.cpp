/*
 * Saves and restores the state of the hatch edit window as whole entries, not as single changes.
 * StoreState fills a state from the window, MakeStep derives a new state from an existing one, and
 * ApplyStep puts a state back into the window.
 */
#include "Hacheditwinundo.h"

#include "Hacheditwin.h"

#include <QTabBar>

void THachEditData::SetEntry(const TBoringHachItem& entry) { Entry = std::make_shared<const TBoringHachItem>(entry); }

THachEditManager::THachEditManager(TZrUndoRedoHistory* history, THachEditWindowForm* window)
    : TZrBasicUndoRedoObjectManager(history, window), FWindow(window) {}

TZrUndoStatePtr THachEditManager::MakeStep(const TZrUndoStatePtr& source) {
  const auto* data = dynamic_cast<const THachEditData*>(source.get());
  if (!data) throw EZrUndoStateKind("hatch edit undo: the state is not a hatch edit state");
  // Copying the state copies just the shared pointer. Both states can share the entry because it
  // is const and SetEntry replaces the pointer instead of writing through it.
  return std::make_shared<THachEditData>(*data);
}

bool THachEditManager::StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) {
  Q_UNUSED(step);
  auto* data = dynamic_cast<THachEditData*>(state.get());
  auto* window = qobject_cast<THachEditWindowForm*>(target);
  if (!data || !window) return false;
  data->SetEntry(window->WorkingCopy());
  data->EnteredControl = window->EnteredControl();
  data->TabIndex = window->PatternTab->currentIndex();
  return true;
}

void THachEditManager::ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) {
  const auto* data = dynamic_cast<const THachEditData*>(state);
  auto* window = qobject_cast<THachEditWindowForm*>(target);
  if (!data || !window || !data->Entry) return;
  window->RestoreFrom(*data->Entry);
  // The count is read after RestoreFrom, so index 3 with three tabs present is skipped, as is the
  // initial -1.
  if (data->TabIndex >= 0 && data->TabIndex < window->PatternTab->count()) window->SelectPatternTab(data->TabIndex);
}

void THachEditManager::ResetWith(const TBoringHachItem& workingCopy) {
  auto state = std::make_unique<THachEditData>();
  state->SetEntry(workingCopy);
  Reset(std::move(state), FWindow);
}
