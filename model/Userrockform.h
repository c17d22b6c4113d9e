#pragma once
// The user's own rock and facies names with their classification codes ("UserRockForm.json"
// in the personal data folder and, where one is set up, in the shared folder).

#include <QString>

#include <cstdint>
#include <vector>

#include "Basicaccessorydata.h"

class TZrJsonObject;

// Kind numbers of the names, the same as those of the rock form tree's nodes.
inline constexpr std::int32_t kRockFormKindRock = 1;   // "rock"  岩石
inline constexpr std::int32_t kRockFormKindForm = 2;   // "form"  岩相
inline constexpr std::int32_t kRockFormKindMRock = 3;  // "mrock" 変成岩
inline constexpr std::int32_t kRockFormKindMForm = 4;  // "mform" 変成岩相

// "rock", "form", "mrock", "mform" for 1 to 4, else empty; and back (-1 for any other text,
// compared exactly).
QString RockFormKindText(std::int32_t kind);
std::int32_t RockFormKindOf(const QString& text);

class TUserRockFormData : public TBasicAccessoryData {
 public:
  TUserRockFormData() = default;
  TUserRockFormData(const TUserRockFormData&) = default;
  TUserRockFormData& operator=(const TUserRockFormData&) = default;
  ~TUserRockFormData() override = default;

  QString text;
  std::int32_t code = 0;
  std::int32_t type = kRockFormKindRock;
  bool enabled = true;
};

class TUserRockFormDatas : public TBasicAccessoryDatas {
 public:
  TUserRockFormDatas() = default;
  TUserRockFormDatas(const TUserRockFormDatas&) = default;
  TUserRockFormDatas& operator=(const TUserRockFormDatas&) = default;

  // "UserRockForm.json" in GetDataFolder(shared); empty when shared and no shared folder is set.
  QString GetFileName(bool shared) const override;
  ~TUserRockFormDatas() override = default;

  // Replaces the list by the file of that folder (entries tagged 0 or 1). A missing file is an
  // empty list to come: true, nothing changed. A file that is not JSON, has no "rocks" array or
  // holds a value that cannot be read: false, list unchanged. The modified flag stays.
  bool Load(bool shared);
  // Writes the entries of that owner tag (types 1 to 4 only) through SaveJsonFile; false
  // without a file to write (tag 1 and no shared folder set up).
  bool Save(std::int32_t ownerTag) const;
  // Appends the entries of the local copy of the shared folder's file, tagged 1; with `merge`
  // only those whose text no entry held before the call. False, list unchanged, when there is
  // no copy to read or it cannot be read. Clears the modified flag on success.
  bool LoadShared(bool merge);

  // Exact comparisons; an empty text matches nothing.
  int IndexOf(const QString& text) const;
  bool Find(const QString& text, TUserRockFormData* entry) const;
  // The first enabled entry whose text ends the given text.
  bool FindAtEnd(const QString& text, TUserRockFormData* entry) const;

  std::vector<TUserRockFormData> Items;
};

// Reads the "rocks" array of a parsed file into `entries` (appending), each entry tagged with
// the owner tag; false when there is no such array. Values that the typed reads cannot convert
// raise their errors (Load and LoadShared catch them).
bool ReadUserRockForms(std::vector<TUserRockFormData>& entries, const TZrJsonObject& root,
                       std::int32_t ownerTag);
