#pragma once
// What the agency, company, machine and engineer lists share beyond their base: the trim of
// typed texts, the paths of their files, the reports of a refused file, the guard that keeps a
// refused file (another kind, a newer version, corrupt or half copied) from being overwritten
// by a later save of the list, and the load, merge and save steps the lists have in common.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Basicaccessorydata.h"

class QByteArray;
class TZrJsonObject;

// The format version of the JSON master lists.
inline constexpr std::int32_t kMasterListVersion = 100;

// The text without the code units up to U+0020 at either end (blanks and control characters);
// the ideographic space U+3000 stays.
QString TrimListText(const QString& text);

// The list file `fileName` in the shared folder (shared) or the personal data folder. Empty
// when `shared` is asked and no shared folder is set up, or when there is no setting store:
// an empty path is never read and every save to it fails.
QString MasterListPath(bool shared, const QString& fileName);

// Why a list file was refused.
enum class TMasterFileFault {
  Unreadable,    // cannot be opened, read, deciphered or parsed
  OtherKind,     // "file_type" is not the list's
  OtherVersion,  // a format version other than the one this program knows
  NoList,        // an array the list needs is missing
  BadValue,      // a member of the wrong kind (an object for a text, a text for a number)
  BadRecord,     // a record of the engineer list that does not parse
};

// Adds an error record "<caption>のファイル..." with the path as the place.
void ReportMasterFile(const QString& caption, TMasterFileFault fault, const QString& path,
                      const QString& value = QString());
// Reports why a JSON list document was refused: its kind, then its version, else `NoList`.
void ReportRefusedJsonList(const QString& caption, const TZrJsonObject& document, const QString& fileType,
                           const QString& path);

// Whether the document is of that "file_type" and of the format version kMasterListVersion.
bool IsMasterJsonDocument(const TZrJsonObject& document, const QString& fileType);

// Remembers, per file (personal, shared), that the last load found the file present but
// refused it. A save to a refused file is refused in turn, so neither the file nor its ".bak"
// is replaced by a list that never held its entries; a later successful load lifts the mark.
class TMasterFileGuard {
 public:
  void SetRefused(bool shared, bool refused) { FRefused[shared ? 1 : 0] = refused; }
  bool IsRefused(bool shared) const { return FRefused[shared ? 1 : 0]; }

  // True when a save may write `path`; otherwise adds an error record and gives false
  // (a refused file that is still there, or no path: no shared folder set up or no setting
  // store). A refused file that the user has since removed no longer stands in the way.
  bool CheckWritable(const QString& caption, bool shared, const QString& path) const;

  // Reads one list file through `read`, which gives true when it took the file and otherwise
  // has added the error record that says why. A read that throws is reported as unreadable.
  // The file is marked refused, or the mark lifted, by the outcome.
  bool ReadFile(const QString& caption, bool shared, const QString& path, const std::function<bool()>& read);
  // ReadFile for a JSON list: a file that does not parse is reported as unreadable, a document
  // `read` does not take by ReportRefusedJsonList, and a member of the wrong kind (the JSON
  // model's error, raised inside `read`) as a bad value.
  bool ReadJsonFile(const QString& caption, const QString& fileType, bool shared, const QString& path,
                    const std::function<bool(const TZrJsonObject&)>& read);

  // The file a save of the entries of `ownerTag` writes: the list's personal file for tag 0,
  // its shared folder's file for any other tag. Empty, with an error record, when
  // CheckWritable refuses it.
  QString SavePath(const QString& caption, const TBasicAccessoryDatas& list, std::int32_t ownerTag) const;

 private:
  bool FRefused[2] = {false, false};
};

// The safe saves of a list file; false also when there is no setting store.
bool SaveMasterJsonFile(const TZrJsonObject& document, const QString& path);
bool SaveMasterStreamFile(const QByteArray& stream, const QString& path);

// Whether the path names a file there to read (false for an empty path).
bool IsMasterListFile(const QString& path);
// Refreshes the local copy of the list's shared file (TBasicAccessoryDatas::FetchSharedFile)
// and gives its path; empty without a shared folder, when the copy fails or is not there.
QString FetchSharedListFile(const TBasicAccessoryDatas& list);

// Whether one of the first `count` entries has exactly this name.
template <class TEntries>
bool MasterNameKnown(const TEntries& entries, std::size_t count, const QString& name) {
  for (std::size_t i = 0; i < count && i < entries.size(); ++i)
    if (entries[i].name == name) return true;
  return false;
}

// The index of the first entry with exactly this name, or -1.
template <class TEntries>
int MasterIndexOf(const TEntries& entries, const QString& name) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].name == name) return static_cast<int>(i);
  return -1;
}

// Appends the entries of `read` to `entries`; with `merge` only those whose name none of the
// entries held before the call.
template <class TEntry>
void MergeMasterEntries(std::vector<TEntry>& entries, const std::vector<TEntry>& read, bool merge) {
  const std::size_t before = entries.size();
  for (const TEntry& entry : read) {
    if (merge && MasterNameKnown(entries, before, entry.name)) continue;
    entries.push_back(entry);
  }
}

// The loads of a list held in one vector of entries. `readFile(path, shared, ownerTag, entries)`
// is the list's own read of a file into fresh entries: true when it took the file, otherwise
// it has reported the file and marked it refused (what it read is then dropped).
//
// LoadMasterItems replaces `items` by the entries of the list's file (`shared`), tagged 0 or 1,
// and clears the modified flag. False, items untouched, for a missing or refused file.
template <class TList, class TEntry>
bool LoadMasterItems(TList& list, std::vector<TEntry>& items, bool shared,
                     bool (TList::*readFile)(const QString&, bool, std::int32_t, std::vector<TEntry>&)) {
  const QString path = list.GetFileName(shared);
  if (!IsMasterListFile(path)) return false;
  std::vector<TEntry> read;
  if (!(list.*readFile)(path, shared, shared ? kOwnerShared : kOwnerPersonal, read)) return false;
  items = std::move(read);
  list.Modified = false;
  return true;
}

// LoadSharedMasterItems appends the entries of the local copy of the shared folder's file,
// tagged 1, merged by MergeMasterEntries, and clears the modified flag. False, nothing added,
// without a shared folder, when the copy fails or is refused, or without a setting store.
template <class TList, class TEntry>
bool LoadSharedMasterItems(TList& list, std::vector<TEntry>& items, bool merge,
                           bool (TList::*readFile)(const QString&, bool, std::int32_t, std::vector<TEntry>&)) {
  try {
    const QString localPath = FetchSharedListFile(list);
    if (localPath.isEmpty()) return false;
    std::vector<TEntry> read;
    if (!(list.*readFile)(localPath, true, kOwnerShared, read)) return false;
    MergeMasterEntries(items, read, merge);
    list.Modified = false;
    return true;
  } catch (bool) {
    return false;  // no setting store: nothing to fetch
  }
}
