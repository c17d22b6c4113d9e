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
};

class TBasicTabStoreData {
 public:
  // No listener, both flags false.
  TBasicTabStoreData() = default;
  // Empties the store's own copy of the sheet data.
  virtual void Clear() = 0;
  virtual ~TBasicTabStoreData();

  // Stores `value` in both flags; when true and a listener is attached, marks the listener
  // changed and notifies it. Clearing never notifies.
  void SetModified(bool value);

  TModifyMessenger* ChangeListener = nullptr;  // not owned
  bool Modified = false;
  bool GridChanged = false;  // the second flag: the sheet's grid must be read back
};
