/*
 * Keeps the recorded states of controls and the steps that lead from one state to the next.
 * RecordChange copies a control's latest state, lets the subclass fill the copy through
 * StoreState, and adds the pair to the history; Undo and Redo hand a step to ApplyState, which
 * finds the recorder through the state and calls its ApplyStep. States are shared between the
 * recorder's list and the steps, so either may let go first. The plain Manager pointer is
 * therefore cleared when a recorder releases a state.
 */
#include "Zrundoredo.h"

#include <algorithm>

// --- TZrUndoRedoStep ---

TZrUndoRedoStep::~TZrUndoRedoStep() {
  After.reset();
  Before.reset();
}

void TZrUndoRedoStep::Set(const TZrUndoStatePtr& before, const TZrUndoStatePtr& after) {
  Before = before;
  After = after;
}

// The result decides whether the history moves: on false its index stays on the same step.
bool TZrUndoRedoStep::ApplyState(const TZrUndoStatePtr& state, const TZrUndoStatePtr& other) {
  if (!state) return false;
  TZrBasicUndoRedoObjectManager* m = state->Manager;
  // A state whose recorder is gone (or that its recorder released on a reset) cannot be applied.
  if (!m) return false;
  int found = -1;
  if (m->FCursor >= 0 && m->FStates[static_cast<std::size_t>(m->FCursor)].get() == state.get()) {
    found = m->FCursor;
  } else {
    found = m->IndexOfState(state.get());
    if (found >= 0) m->FCursor = found;
  }
  if (found < 0) {
    // The state is not in its recorder's list, so nothing is written; the cursor of the other
    // state's recorder is set to that state, the one still in effect.
    if (other && other->Manager) {
      TZrBasicUndoRedoObjectManager* om = other->Manager;
      const int i = om->IndexOfState(other.get());
      if (i >= 0 && om->FCursor != i) om->FCursor = i;
    }
    return false;
  }
  // An unregistered control is not written to, yet the step counts as done, so the history can
  // move past it.
  if (!m->HasTarget(state->Target)) return true;
  m->ApplyStep(state->Target, state.get());
  return true;
}

// --- TZrUndoRedoHistory ---

bool TZrUndoRedoHistory::Add(const TZrUndoRedoStep& step) {
  // With five steps and the index at 2, steps 3 and 4 go and the new one becomes step 3.
  FSteps.erase(FSteps.begin() + (FCurrentIndex + 1), FSteps.end());
  FSteps.push_back(step);
  while (Count() > std::max(FMaxCount, 0)) FSteps.pop_front();
  // Counted after trimming: at a maximum of 10 an eleventh step pushes out the oldest and the
  // index stays 9. A maximum of 0 or less drops the new step too and gives -1.
  FCurrentIndex = Count() - 1;
  return true;
}

bool TZrUndoRedoHistory::Undo() {
  if (FCurrentIndex < 0 || FCurrentIndex >= Count()) return false;
  // A copy keeps the states alive even when applying them changes the history.
  const TZrUndoRedoStep step = FSteps[static_cast<std::size_t>(FCurrentIndex)];
  FBusy = true;
  const bool ok = step.Undo();
  FBusy = false;
  if (!ok) return false;
  --FCurrentIndex;
  return true;
}

bool TZrUndoRedoHistory::Redo() {
  if (FCurrentIndex < -1 || FCurrentIndex >= Count() - 1) return false;
  const TZrUndoRedoStep step = FSteps[static_cast<std::size_t>(FCurrentIndex + 1)];
  FBusy = true;
  const bool ok = step.Redo();
  FBusy = false;
  if (!ok) return false;
  ++FCurrentIndex;
  return true;
}

void TZrUndoRedoHistory::Clear() {
  FSteps.clear();
  FCurrentIndex = -1;
}

// --- TZrBasicUndoRedoObjectManager ---

TZrBasicUndoRedoObjectManager::TZrBasicUndoRedoObjectManager(TZrUndoRedoHistory* history, QObject* firstControl)
    : FHistory(history) {
  // The control is registered without a state, so RecordChange returns false for it until
  // AddTarget or Reset supplies one.
  if (firstControl) FTargets.push_back(firstControl);
}

TZrBasicUndoRedoObjectManager::~TZrBasicUndoRedoObjectManager() {
  ReleaseStates();
  FTargets.clear();
}

void TZrBasicUndoRedoObjectManager::ReleaseStates() {
  // Steps of a history may outlive this list; their states must not reach a recorder that let
  // them go.
  for (const TZrUndoStatePtr& s : FStates)
    if (s && s->Manager == this) s->Manager = nullptr;
  FStates.clear();
  FCursor = -1;
}

int TZrBasicUndoRedoObjectManager::IndexOfState(const TZrBasicUndoRedoObject* state) const {
  for (std::size_t i = 0; i < FStates.size(); ++i)
    if (FStates[i].get() == state) return static_cast<int>(i);
  return -1;
}

bool TZrBasicUndoRedoObjectManager::HasTarget(const QObject* target) const {
  return std::find(FTargets.begin(), FTargets.end(), target) != FTargets.end();
}

int TZrBasicUndoRedoObjectManager::FindState(QObject* target) const {
  // Starting at the cursor skips states that were undone. With states A, B, A and the cursor at 1,
  // a search for A gives 0, not 2.
  for (int i = FCursor; i >= 0; --i)
    if (FStates[static_cast<std::size_t>(i)]->Target == target) return i;
  return -1;
}

TZrUndoStatePtr TZrBasicUndoRedoObjectManager::CopyState(const TZrUndoStatePtr& source) {
  TZrUndoStatePtr copy = MakeStep(source);
  // Only the recorder is set here. Target has to come across in MakeStep's copy, as FindState and
  // ApplyState rely on it.
  if (copy) copy->Manager = this;
  return copy;
}

bool TZrBasicUndoRedoObjectManager::AddState(const TZrUndoStatePtr& state) {
  // Undone states after the cursor stay in the list; the new one goes behind them.
  FStates.push_back(state);
  FCursor = static_cast<int>(FStates.size()) - 1;
  return true;
}

void TZrBasicUndoRedoObjectManager::AddTarget(std::unique_ptr<TZrBasicUndoRedoObject> state, QObject* target) {
  if (!state) return;
  TZrUndoStatePtr shared(std::move(state));
  shared->Manager = this;
  shared->Target = target;
  FStates.push_back(shared);
  if (!HasTarget(target)) FTargets.push_back(target);
  FCursor = static_cast<int>(FStates.size()) - 1;
}

void TZrBasicUndoRedoObjectManager::Reset(std::unique_ptr<TZrBasicUndoRedoObject> state, QObject* target) {
  FTargets.clear();
  // Must come before AddTarget, or the new state would be released with the old ones.
  ReleaseStates();
  AddTarget(std::move(state), target);
}

void TZrBasicUndoRedoObjectManager::DropStates(const QObject* target) {
  const TZrBasicUndoRedoObject* current = GetCurrent();
  std::vector<TZrUndoStatePtr> kept;
  kept.reserve(FStates.size());
  int cursor = -1;
  for (const TZrUndoStatePtr& s : FStates) {
    if (s->Target == target) {
      if (s->Manager == this) s->Manager = nullptr;
      continue;
    }
    kept.push_back(s);
    if (s.get() == current) cursor = static_cast<int>(kept.size()) - 1;
  }
  // A dropped current state leaves the cursor on the last state kept before it.
  if (current && cursor < 0) {
    // The old list and cursor are still needed here, so they are replaced only at the end. With
    // A0, B0, A1, B1 and the cursor at 3, dropping B keeps A0 and A1; the walk back passes B1,
    // meets A1 and gives cursor 1. With nothing kept before it the cursor becomes -1.
    for (int i = FCursor; i >= 0; --i) {
      const TZrBasicUndoRedoObject* s = FStates[static_cast<std::size_t>(i)].get();
      if (s->Target == target) continue;
      for (std::size_t k = 0; k < kept.size(); ++k)
        if (kept[k].get() == s) cursor = static_cast<int>(k);
      break;
    }
  }
  FStates = std::move(kept);
  FCursor = cursor;
}

bool TZrBasicUndoRedoObjectManager::RecordChange(QObject* target) {
  if (FCursor < 0) return false;
  const int found = FindState(target);
  if (found < 0) return false;
  const TZrUndoStatePtr before = FStates[static_cast<std::size_t>(found)];
  TZrUndoStatePtr copy = CopyState(before);
  if (!copy) return false;
  TZrUndoRedoStep step;
  step.Set(before, copy);
  // On false the copy is simply let go: neither the list nor the history has changed yet.
  if (!StoreState(target, copy, step)) return false;
  // StoreState gets the pointer by reference and may replace the state, so the step takes it
  // again.
  step.After = copy;
  AddState(copy);
  if (FHistory) FHistory->Add(step);
  return true;
}

TZrBasicUndoRedoObject* TZrBasicUndoRedoObjectManager::GetCurrent() const {
  return FCursor >= 0 ? FStates[static_cast<std::size_t>(FCursor)].get() : nullptr;
}
