#pragma once
// Undo and redo of the edit boxes and combo boxes of a form, in the same history as its grids:
// a box's saved state is its text. The managers also colour a box by whether a required input
// (Tag 1) is filled.
//
// The controls: an edit box is a QLineEdit, a memo a QPlainTextEdit (either of them is an edit
// control here), a combo box an editable QComboBox whose text is its line edit's.

#include "Zrundoredo.h"

#include <QString>

#include <cstdint>
#include <memory>

class QObject;
class QWidget;

// The saved text of one box.
class TEditUndoObject : public TZrBasicUndoRedoObject {
 public:
  explicit TEditUndoObject(TZrBasicUndoRedoObjectManager* manager = nullptr) : TZrBasicUndoRedoObject(manager) {}
  TEditUndoObject(const TEditUndoObject& other) = default;
  TEditUndoObject& operator=(const TEditUndoObject& other) = default;
  ~TEditUndoObject() override = default;

  QString Text;
};

// The recorder of a group of boxes, on TEditUndoObject states; reading and writing a box is
// each subclass's own.
class TBasicControlUndoManager : public TZrBasicUndoRedoObjectManager {
 public:
  explicit TBasicControlUndoManager(TZrUndoRedoHistory* history, QObject* firstControl = nullptr)
      : TZrBasicUndoRedoObjectManager(history, firstControl) {}
  ~TBasicControlUndoManager() override = default;

  // A new state copied from source (manager, target, text); EZrUndoStateKind when source is
  // none or not a TEditUndoObject.
  TZrUndoStatePtr MakeStep(const TZrUndoStatePtr& source) override;
  // TakeText with the state; false for a state of another kind.
  bool StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) override;
  // PutText with the state; nothing for a state of another kind.
  void ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) override;

  // Reads the control's text into state; true when it differed from the state's text.
  virtual bool TakeText(QObject* control, TEditUndoObject& state) = 0;
  // Writes the state's text into the control and recolours it.
  virtual void PutText(QObject* control, const TEditUndoObject& state) = 0;

 protected:
  // The control's only saved state becomes one holding text; the control's earlier states
  // leave the list (steps already in the history keep theirs), no step is recorded.
  void PushState(QObject* control, const QString& text);
};

class TEditUndoManager : public TBasicControlUndoManager {
 public:
  explicit TEditUndoManager(TZrUndoRedoHistory* history, QObject* firstControl = nullptr)
      : TBasicControlUndoManager(history, firstControl) {}
  ~TEditUndoManager() override = default;

  // False for a control that is not an edit control.
  bool TakeText(QObject* control, TEditUndoObject& state) override;
  // Nothing for a control that is not an edit control.
  void PutText(QObject* control, const TEditUndoObject& state) override;

  // The box's current text becomes its only saved state; other controls are left alone.
  void PushText(QObject* control);
  // Puts the box's latest saved text back when the box now shows another one (true); the
  // colour is left as it is. False when the box has no saved state or already shows it.
  bool RevertText(QObject* control);
};

class TComboUndoManager : public TBasicControlUndoManager {
 public:
  explicit TComboUndoManager(TZrUndoRedoHistory* history, QObject* firstControl = nullptr)
      : TBasicControlUndoManager(history, firstControl) {}
  ~TComboUndoManager() override = default;

  // False for a control that is not a combo box.
  bool TakeText(QObject* control, TEditUndoObject& state) override;
  // Nothing for a control that is not a combo box.
  void PutText(QObject* control, const TEditUndoObject& state) override;

  // The combo box's current text becomes its only saved state.
  void PushText(QObject* control);
};

// The box's base colour from its state: silver when disabled; for Tag 1 pale cyan when filled,
// pale red when empty; silver for Tag -1; the palette's own window colour otherwise.
// UpdateEditColor takes edit boxes and memos, UpdateComboColor combo boxes; other controls are
// left alone.
void UpdateEditColor(QObject* control);
void UpdateComboColor(QObject* control);

// One undo history for a group of edit boxes and combo boxes (one page of a form): the two
// managers, made on the first SetParent, record into the set's history, which is the caller's
// when one was given and the set's own otherwise. Controls of the group keep the set in their
// Tag (UndoSetToTag).
class TEditComboUndoSet {
 public:
  explicit TEditComboUndoSet(TZrUndoRedoHistory* history = nullptr);
  TEditComboUndoSet(const TEditComboUndoSet&) = delete;
  TEditComboUndoSet& operator=(const TEditComboUndoSet&) = delete;
  virtual ~TEditComboUndoSet();

  // Makes the managers with the window as their first target when they do not exist yet, then
  // clears the history.
  void SetParent(QWidget* window);

  TEditUndoManager* EditManager() const { return FEditManager.get(); }
  TComboUndoManager* ComboManager() const { return FComboManager.get(); }
  TZrUndoRedoHistory* History() const { return FHistory; }
  bool IsExternalHistory() const { return FExternal; }

 private:
  std::unique_ptr<TZrUndoRedoHistory> FOwnHistory;
  TZrUndoRedoHistory* FHistory;
  bool FExternal;
  std::unique_ptr<TEditUndoManager> FEditManager;
  std::unique_ptr<TComboUndoManager> FComboManager;
};

// The set's address as a control's Tag and back (0 for none).
std::intptr_t UndoSetToTag(TEditComboUndoSet* set);
TEditComboUndoSet* UndoSetFromTag(std::intptr_t tag);
