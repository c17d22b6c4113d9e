/*
 * Gives the master list dialogs their common parts: lists cut down to one owner's entries, a
 * message for failed saves, and the editing of a list box through a buffer. The buffer's
 * CurrentIndex stays on the row whose data the boxes show until SelectRow moves it, which is how a
 * commit finds its entry after the list box has moved. List, Entries and the three callbacks must
 * be set before rows are selected.
 */
#include "Masterlistedit.h"

#include "ZrMessage.h"
#include "Zrerror.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

int GetMasterErrorCount() { return GetErrorCount(); }

// Only records from firstRecord on are listed. With an error count of 3 taken before the save and
// 5 after it, records 3 and 4 appear; a negative value lists them all.
void ShowMasterSaveFailure(const QString& path, int firstRecord) {
  QStringList lines{u"データの保存に失敗しました"_s};
  if (!path.isEmpty()) lines << path;
  for (int i = std::max(0, firstRecord); i < GetErrorCount(); ++i) {
    const ErrorRecord& record = GetError(i);
    QString line = record.Message;
    if (!record.Place.isEmpty()) line += u' ' + record.Place;
    if (!record.Value.isEmpty()) line += u" ("_s + record.Value + u')';
    lines << line;
  }
  ShowPlatformMessage(lines.join(u'\n'), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

namespace {
// The target is emptied first, so it must not be the source vector.
template <class TEntry>
void CopyOwned(const std::vector<TEntry>& from, std::vector<TEntry>& to, std::int32_t ownerTag) {
  to.clear();
  for (const TEntry& entry : from)
    if (entry.OwnerTag == ownerTag) to.push_back(entry);
}

template <class TList>
TList OwnedItemsOf(const TList& source, std::int32_t ownerTag) {
  // Copying the whole list first carries over its other members; only the items are then filtered.
  TList working = source;
  working.Modified = false;
  CopyOwned(source.Items, working.Items, ownerTag);
  return working;
}
}  // namespace

TAgencys OwnedEntriesOf(const TAgencys& source, std::int32_t ownerTag) { return OwnedItemsOf(source, ownerTag); }
TCompanys OwnedEntriesOf(const TCompanys& source, std::int32_t ownerTag) { return OwnedItemsOf(source, ownerTag); }
TEngineers OwnedEntriesOf(const TEngineers& source, std::int32_t ownerTag) { return OwnedItemsOf(source, ownerTag); }

TMachines OwnedEntriesOf(const TMachines& source, std::int32_t ownerTag) {
  TMachines working = source;
  working.Modified = false;
  for (std::int32_t kind = 0; kind < kMachineListKinds; ++kind) CopyOwned(*source.List(kind), *working.List(kind), ownerTag);
  return working;
}

// The list box's change handler does not run, so the caller must call SelectRow itself to update
// index and boxes.
void SelectListRowQuietly(QListWidget* list, int row) {
  const QSignalBlocker quiet(list);
  list->setCurrentRow(row);
}

// --- TMasterListEditBuffer ---

template <class TEntry>
void TMasterListEditBuffer<TEntry>::SetRowText(int row, const QString& name) {
  if (QListWidgetItem* item = List->item(row)) item->setText(name.isEmpty() ? QString::fromUtf16(kNamelessRow) : name);
}

// An index without an entry is the new row, and its data is appended. With two entries and the new
// row at index 2, the entry also lands at index 2, so row and entry stay in step.
template <class TEntry>
bool TMasterListEditBuffer<TEntry>::Commit() {
  if (!Entries || !TakeBoxes(Buffer)) return false;
  if (Designates(CurrentIndex))
    (*Entries)[static_cast<std::size_t>(CurrentIndex)] = Buffer;
  else
    Entries->push_back(Buffer);
  if (CurrentIndex >= 0) SetRowText(CurrentIndex, Buffer.name);
  return true;
}

template <class TEntry>
void TMasterListEditBuffer<TEntry>::SelectRow(bool commit) {
  // Must precede the index change, because the boxes still belong to the old row.
  if (commit) Commit();
  CurrentIndex = List->currentRow();
  if (Designates(CurrentIndex))
    Buffer = (*Entries)[static_cast<std::size_t>(CurrentIndex)];
  else
    Clear(Buffer);
  ShowBoxes(Buffer);
}

template <class TEntry>
void TMasterListEditBuffer<TEntry>::Add() {
  if (!Entries) return;
  // On the new row, what was typed is stored first; with nothing typed the new row stays the
  // only one and Add does nothing.
  if (CurrentIndex >= static_cast<int>(Entries->size()) && !Commit()) return;
  List->addItem(QString::fromUtf16(kNamelessRow));
  SelectListRowQuietly(List, List->count() - 1);
  // Also stores changes typed for the row left, whose index is still current.
  SelectRow();
}

template <class TEntry>
void TMasterListEditBuffer<TEntry>::Delete() {
  if (Designates(CurrentIndex)) {
    Entries->erase(Entries->begin() + CurrentIndex);
    // Quietly: the list box's own move to the next row must not commit into that entry.
    const QSignalBlocker quiet(List);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete List->takeItem(CurrentIndex);
    if (List->count() == 0) List->addItem(QString::fromUtf16(kNamelessRow));
  }
  // The following row moves up into the same index. Deleting the last of three rows gives min(2,
  // 1), so row 1 is selected.
  SelectListRowQuietly(List, std::min(CurrentIndex, List->count() - 1));
  // What the boxes hold belongs to the entry just deleted (or to the new row never stored).
  SelectRow(false);
}

template <class TEntry>
void TMasterListEditBuffer<TEntry>::FillRows(bool namelessRows) {
  // Clearing can change the current row, so callers with a committing handler block the list's
  // signals first, as MachineTabChange does.
  List->clear();
  for (const TEntry& entry : *Entries)
    List->addItem(namelessRows && entry.name.isEmpty() ? QString::fromUtf16(kNamelessRow) : entry.name);
}

// The member bodies are in this source file, so each entry type used elsewhere needs its
// instantiation here to link.
template class TMasterListEditBuffer<TCompanyData>;
template class TMasterListEditBuffer<TMachineData>;
