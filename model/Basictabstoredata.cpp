#include "Basictabstoredata.h"

void TModifyMessenger::Notify() {}

TModifyMessenger::~TModifyMessenger() = default;

TBasicTabStoreData::~TBasicTabStoreData() = default;

void TBasicTabStoreData::SetModified(bool value) {
  Modified = value;
  if (!value || !ChangeListener || !ChangeListener->MarkingModifiedOnly) GridChanged = value;
  if (value && ChangeListener) {
    ChangeListener->Changed = true;
    ChangeListener->Notify();
  }
}
