#pragma once
// What the agency, company, machine and engineer lists share beyond their base: the trim of
// typed texts, the paths of their files, the reports of a refused file, and the guard that
// keeps a refused file (another kind, a newer version, corrupt or half copied) from being
// overwritten by a later save of the list.

#include <QString>

#include <cstddef>
#include <cstdint>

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

 private:
  bool FRefused[2] = {false, false};
};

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
