#pragma once
// The base of the editor's sheet stores: a modified state, and the messenger of the main form
// that a store tells when it is marked modified.

// The main form's modification messenger: a changed flag and the notification the form handles.
class TModifyMessenger {
 public:
  TModifyMessenger() = default;
  // Called each time a store attached to this messenger is marked modified; does nothing here.
  virtual void Notify();
  virtual ~TModifyMessenger();

  bool Changed = false;
  // Raised while a save or a preview marks every store: a store marked then keeps its grid
  // flag, so that a grid nobody edited is not read back and gives the loaded items.
  bool MarkingModifiedOnly = false;
};

// Raises the messenger's MarkingModifiedOnly for its lifetime and puts the old value back.
class TModifiedOnlyMarking {
 public:
  explicit TModifiedOnlyMarking(TModifyMessenger& messenger)
      : FMessenger(messenger), FPrevious(messenger.MarkingModifiedOnly) {
    messenger.MarkingModifiedOnly = true;
  }
  TModifiedOnlyMarking(const TModifiedOnlyMarking&) = delete;
  TModifiedOnlyMarking& operator=(const TModifiedOnlyMarking&) = delete;
  ~TModifiedOnlyMarking() { FMessenger.MarkingModifiedOnly = FPrevious; }

 private:
  TModifyMessenger& FMessenger;
  bool FPrevious;
};

class TBasicTabStoreData {
 public:
  // No listener, both flags false.
  TBasicTabStoreData() = default;
  // Empties the store's own copy of the sheet data.
  virtual void Clear() = 0;
  virtual ~TBasicTabStoreData();

  // Stores `value` in both flags; when true and a listener is attached, marks the listener
  // changed and notifies it. Clearing never notifies. A listener that is marking modified only
  // leaves the grid flag as it was when `value` is true.
  void SetModified(bool value);

  TModifyMessenger* ChangeListener = nullptr;  // not owned
  bool Modified = false;
  bool GridChanged = false;  // the second flag: the sheet's grid must be read back
};
