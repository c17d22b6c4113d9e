#pragma once
// The base of the master lists (agencies, companies, engineers, machines, user rock forms):
// entries tagged with the file they came from (0 the user's own file in the personal data
// folder, 1 the shared folder's file), the folders and files of a list, and the local copy
// "<personal file>.shared" through which a list reads the shared folder's file.

#include "Sharedfolderman.h"  // the shared folder and the local copies of its files

#include <QString>

#include <cstdint>

inline constexpr std::int32_t kOwnerPersonal = 0;
inline constexpr std::int32_t kOwnerShared = 1;

class TBasicAccessoryData {
 public:
  TBasicAccessoryData() = default;
  TBasicAccessoryData(const TBasicAccessoryData&) = default;
  TBasicAccessoryData& operator=(const TBasicAccessoryData&) = default;
  virtual ~TBasicAccessoryData() = default;

  std::int32_t OwnerTag = kOwnerPersonal;
};

class TBasicAccessoryDatas {
 public:
  TBasicAccessoryDatas() = default;
  TBasicAccessoryDatas(const TBasicAccessoryDatas&) = default;
  TBasicAccessoryDatas& operator=(const TBasicAccessoryDatas&) = default;

  // The full path of the list's file: in the shared folder when `shared` is set, else in the
  // personal data folder (normally GetDataFolder(shared) + "/" + the list's file name).
  virtual QString GetFileName(bool shared) const = 0;
  virtual ~TBasicAccessoryDatas() = default;

  // The shared folder exactly as set up (empty when none), or the personal data folder without
  // a trailing separator (created when missing; needs the setting store).
  static QString GetDataFolder(bool shared);
  // Refreshes the local copy of the shared file. With no shared folder: true, `localPath`
  // untouched. Otherwise `localPath` becomes GetFileName(false) + GetSharedCopyExtension() and
  // the result is CopySharedFileIfChanged(localPath, GetFileName(true)).
  bool FetchSharedFile(QString& localPath) const;

  bool Modified = false;
};
