#pragma once
// Undo of the hatch edit window: each state is a whole copy of the window's working copy, so
// undo and redo show an earlier or later version of the entry being edited.

#include "Boringhachdata.h"
#include "Zrundoredo.h"

#include <QString>

#include <cstdint>
#include <memory>

class THachEditWindowForm;

// One saved state: the control entered last and the selected tab when it was captured, and a
// copy of the working copy that never changes afterwards (consecutive copies of a state share it).
class THachEditData : public TZrBasicUndoRedoObject {
 public:
  explicit THachEditData(TZrBasicUndoRedoObjectManager* manager = nullptr) : TZrBasicUndoRedoObject(manager) {}
  THachEditData(const THachEditData&) = default;
  THachEditData& operator=(const THachEditData&) = default;
  ~THachEditData() override = default;

  // The state's entry becomes a new shared copy of the given one.
  void SetEntry(const TBoringHachItem& entry);

  QString EnteredControl;  // empty in the initial state
  std::int32_t TabIndex = -1;  // -1 in the initial state
  std::shared_ptr<const TBoringHachItem> Entry;
};

// The recorder of the window; its target is the window itself.
class THachEditManager : public TZrBasicUndoRedoObjectManager {
 public:
  THachEditManager(TZrUndoRedoHistory* history, THachEditWindowForm* window);
  ~THachEditManager() override = default;

  // A state sharing the source's entry copy; throws EZrUndoStateKind for a state of another kind.
  TZrUndoStatePtr MakeStep(const TZrUndoStatePtr& source) override;
  // The state takes a copy of the window's working copy, its entered control and selected tab.
  bool StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) override;
  // Shows the state in the window and selects the captured tab when it still exists.
  void ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) override;

  // Drops every earlier state and starts again from the working copy.
  void ResetWith(const TBoringHachItem& workingCopy);

 private:
  THachEditWindowForm* FWindow;
};
