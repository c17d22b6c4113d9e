#pragma once
// What the four master-list dialogs share: the entry steps (a working list of the edited
// source, the dialog, and on OK the write of that source's file and the caller's list
// replaced), and the list-and-detail editing with an edit buffer of the company and
// equipment dialogs.
//
// The working list is a copy of the caller's list emptied of its entries, so it keeps what the
// caller's list knows of its files (a file refused at its last load is not overwritten).

#include "Agencydata.h"
#include "Basicaccessorydata.h"
#include "Companydata.h"
#include "Engineerdata.h"
#include "Machinedata.h"
#include "Modaldlgutil.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QListWidget;

// The row of an entry without a name.
inline constexpr char16_t kNamelessRow[] = u"(名称無し)";

// The list file of the owner tag's source (personal for 0, shared otherwise).
template <class TList>
QString MasterListFileOf(const TList& list, std::int32_t ownerTag) {
  return list.GetFileName(ownerTag != kOwnerPersonal);
}

// Shows "データの保存に失敗しました" with the list file's path, then the error records from
// `firstRecord` on (what the list's save left).
void ShowMasterSaveFailure(const QString& path, int firstRecord);

// The number of records of the global error list (what a failed save may add to).
int GetMasterErrorCount();

// Step 2 of the entry: a copy of `source` without its entries, then the entries of the owner tag
// in order (equipment: each kind into its own list).
TAgencys OwnedEntriesOf(const TAgencys& source, std::int32_t ownerTag);
TCompanys OwnedEntriesOf(const TCompanys& source, std::int32_t ownerTag);
TEngineers OwnedEntriesOf(const TEngineers& source, std::int32_t ownerTag);
TMachines OwnedEntriesOf(const TMachines& source, std::int32_t ownerTag);

// The entry steps, the same for the four lists. `fill` loads the dialog from the working list,
// `store` writes the dialog's entries into it with the owner tag. On OK the working list is
// saved to its source's file; a failed save is shown (the caller's list is replaced all the
// same, so the edits stay for this run); the caller's list becomes the working list, and for
// the personal source the shared entries of other names are appended again. True on OK.
template <class TDialog, class TList>
bool RunMasterListEdit(TList& list, std::int32_t ownerTag, const std::function<void(TDialog&, TList&)>& fill,
                       const std::function<void(TDialog&, TList&, std::int32_t)>& store, TDialog*& formVariable) {
  // The dialog's pointer is cleared on every way out, so nothing is left pointing at a freed
  // dialog when a step raises.
  struct TClearOnExit {
    TDialog*& variable;
    ~TClearOnExit() { variable = nullptr; }
  } clear{formVariable};
  auto dialog = std::make_unique<TDialog>(QApplication::activeWindow());
  formVariable = dialog.get();
  TList working = OwnedEntriesOf(list, ownerTag);
  fill(*dialog, working);
  const bool accepted = RunModalDialog<TDialog>(*dialog, TDialog::ModalHook);
  if (accepted) {
    store(*dialog, working, ownerTag);
    const int firstRecord = GetMasterErrorCount();
    if (!working.SaveToFile(ownerTag)) ShowMasterSaveFailure(MasterListFileOf(working, ownerTag), firstRecord);
    list = working;
    if (ownerTag == kOwnerPersonal) list.LoadShared(true);
  }
  return accepted;
}

// The list-and-detail editing with an edit buffer: a list box of names, edit boxes of one
// entry, a current index into the shown list and the buffer the boxes are committed to.
// `TakeBoxes` copies every box that differs from the buffer into it and tells whether one did;
// `ShowBoxes` sets the boxes from the buffer; `Clear` empties the buffer's fields.
template <class TEntry>
class TMasterListEditBuffer {
 public:
  QListWidget* List = nullptr;
  std::vector<TEntry>* Entries = nullptr;
  int CurrentIndex = 0;
  TEntry Buffer;
  std::function<bool(TEntry&)> TakeBoxes;
  std::function<void(const TEntry&)> ShowBoxes;
  std::function<void(TEntry&)> Clear;

  bool Designates(int index) const {
    return Entries && index >= 0 && index < static_cast<int>(Entries->size());
  }

  // Takes the boxes into the buffer and the buffer into the list; true when a box differed.
  bool Commit();
  // The list box's selected row becomes the current entry (after a commit unless `commit` is
  // false) and the boxes show it.
  void SelectRow(bool commit = true);
  // A new row "(名称無し)", nothing stored until a box is changed. On the new row itself, what
  // was typed there is committed first and another new row opens; with nothing typed, nothing.
  void Add();
  // Removes the current entry (no question). The boxes' pending texts belong to it and are
  // dropped; the following row selection takes nothing into the entry that moves up.
  void Delete();
  // The rows of the shown list: names, "(名称無し)" for an empty name when `namelessRows`.
  void FillRows(bool namelessRows);

 private:
  void SetRowText(int row, const QString& name);
};

// Selects the row of the list box without running its row selection handler.
void SelectListRowQuietly(QListWidget* list, int row);
