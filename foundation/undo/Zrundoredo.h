#pragma once
// The undo and redo history of the editing forms.
//
// A step pairs a control's state before an edit with its state after it. A recorder
// (TZrBasicUndoRedoObjectManager) keeps every state it recorded for its controls and a cursor on
// the one they show; it records each change as a step into a history that it does not own.
// Several recorders may share one history, so that one Undo walks back through the edits of all
// the controls of a form in the order they were made.

#include <QObject>

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

class TZrBasicUndoRedoObjectManager;
class TZrBasicUndoRedoObject;

using TZrUndoStatePtr = std::shared_ptr<TZrBasicUndoRedoObject>;

// Thrown by MakeStep when the state handed to it is not of the recorder's own kind.
class EZrUndoStateKind : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The saved state of one control. Subclasses add the contents and copy them in their copy
// constructors.
class TZrBasicUndoRedoObject {
 public:
  explicit TZrBasicUndoRedoObject(TZrBasicUndoRedoObjectManager* manager = nullptr) : Manager(manager) {}
  TZrBasicUndoRedoObject(const TZrBasicUndoRedoObject& other) = default;
  TZrBasicUndoRedoObject& operator=(const TZrBasicUndoRedoObject& other) = default;
  virtual ~TZrBasicUndoRedoObject() = default;

  TZrBasicUndoRedoObjectManager* Manager = nullptr;  // the recorder of the state; not owned
  QObject* Target = nullptr;                         // the control whose contents it holds; not owned
};

class TZrUndoRedoStep {
 public:
  TZrUndoRedoStep() = default;
  TZrUndoRedoStep(const TZrUndoRedoStep&) = default;
  TZrUndoRedoStep& operator=(const TZrUndoRedoStep&) = default;
  ~TZrUndoRedoStep();

  void Set(const TZrUndoStatePtr& before, const TZrUndoStatePtr& after);
  bool Undo() const { return ApplyState(Before, After); }
  bool Redo() const { return ApplyState(After, Before); }
  // Writes `state` back into its control; `other` is the step's other state.
  static bool ApplyState(const TZrUndoStatePtr& state, const TZrUndoStatePtr& other);

  TZrUndoStatePtr Before;
  TZrUndoStatePtr After;
};

class TZrUndoRedoHistory {
 public:
  TZrUndoRedoHistory() = default;
  TZrUndoRedoHistory(const TZrUndoRedoHistory&) = delete;
  TZrUndoRedoHistory& operator=(const TZrUndoRedoHistory&) = delete;

  // Records a new step: drops every step after the current one, appends, trims to the maximum.
  bool Add(const TZrUndoRedoStep& step);
  bool Undo();
  bool Redo();
  void Clear();
  // Takes effect at the next Add.
  void SetMaxCount(int count) { FMaxCount = count; }

  int MaxCount() const { return FMaxCount; }
  int Count() const { return static_cast<int>(FSteps.size()); }
  // The step that Undo reverts next; -1 when none can be undone.
  int CurrentIndex() const { return FCurrentIndex; }
  bool CanUndo() const { return FCurrentIndex >= 0 && FCurrentIndex < Count(); }
  bool CanRedo() const { return FCurrentIndex >= -1 && FCurrentIndex < Count() - 1; }
  // True only while Undo or Redo is applying a step (recorders use it to ignore the change
  // events that the applied state causes).
  bool IsBusy() const { return FBusy; }
  const TZrUndoRedoStep& Step(int index) const { return FSteps.at(static_cast<std::size_t>(index)); }

 private:
  std::deque<TZrUndoRedoStep> FSteps;
  int FCurrentIndex = -1;
  int FMaxCount = 10;
  bool FBusy = false;
};

// The abstract recorder for a group of controls.
class TZrBasicUndoRedoObjectManager {
 public:
  explicit TZrBasicUndoRedoObjectManager(TZrUndoRedoHistory* history, QObject* firstControl = nullptr);
  TZrBasicUndoRedoObjectManager(const TZrBasicUndoRedoObjectManager&) = delete;
  TZrBasicUndoRedoObjectManager& operator=(const TZrBasicUndoRedoObjectManager&) = delete;
  virtual ~TZrBasicUndoRedoObjectManager();

  // A new state of the recorder's kind copied from source; throws EZrUndoStateKind for another kind.
  virtual TZrUndoStatePtr MakeStep(const TZrUndoStatePtr& source) = 0;
  // Captures target's contents into state (the step's after state). False discards the change.
  virtual bool StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) = 0;
  // Writes the state's contents into target.
  virtual void ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) = 0;

  // Index in the state list of target's latest state at or before the cursor; -1 when none.
  int FindState(QObject* target) const;
  TZrUndoStatePtr CopyState(const TZrUndoStatePtr& source);
  bool AddState(const TZrUndoStatePtr& state);
  void AddTarget(std::unique_ptr<TZrBasicUndoRedoObject> state, QObject* target);
  void Reset(std::unique_ptr<TZrBasicUndoRedoObject> state, QObject* target);
  // Takes every state of target out of the list (the target stays registered). Steps of the
  // history that still hold one of them keep it alive but no longer apply it.
  void DropStates(const QObject* target);
  bool RecordChange(QObject* target);
  TZrBasicUndoRedoObject* GetCurrent() const;

  TZrUndoRedoHistory* History() const { return FHistory; }
  const std::vector<QObject*>& Targets() const { return FTargets; }
  const std::vector<TZrUndoStatePtr>& States() const { return FStates; }
  int Cursor() const { return FCursor; }
  TZrUndoStatePtr StateAt(int index) const { return FStates.at(static_cast<std::size_t>(index)); }

 private:
  friend class TZrUndoRedoStep;
  int IndexOfState(const TZrBasicUndoRedoObject* state) const;
  bool HasTarget(const QObject* target) const;
  void ReleaseStates();

  TZrUndoRedoHistory* FHistory;
  std::vector<QObject*> FTargets;
  std::vector<TZrUndoStatePtr> FStates;
  int FCursor = -1;
};
