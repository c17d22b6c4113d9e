#pragma once
// The ordering-agency list (発注機関): each agency's name with its agency code for the exchange
// versions below 4.00 (code_300) and from 4.00 on (code_400), kept in "GEV_Agency.dat" of the
// personal data folder and, for the shared entries, of the shared folder.

#include <QString>

#include <cstdint>
#include <vector>

#include "Basicaccessorydata.h"
#include "Basicdataobject.h"
#include "Masterlistfile.h"

class TZrJsonObject;

class TAgencyData : public TBasicAccessoryData {
 public:
  TAgencyData() = default;
  TAgencyData(const TAgencyData&) = default;
  TAgencyData& operator=(const TAgencyData&) = default;
  ~TAgencyData() override = default;

  QString name;
  TaInt code_300;
  TaInt code_400;
};

class TAgencys : public TBasicAccessoryDatas {
 public:
  TAgencys() = default;
  TAgencys(const TAgencys&) = default;
  TAgencys& operator=(const TAgencys&) = default;

  // "GEV_Agency.dat" in GetDataFolder(shared); empty when shared and no shared folder is set.
  QString GetFileName(bool shared) const override;
  ~TAgencys() override = default;

  // Replaces every entry by those of the file (tagged 0, or 1 for the shared folder's file)
  // and clears the modified flag. False, list untouched, for a missing file; false, list
  // untouched, error record and the file marked refused, for a file that cannot be read or
  // is of another kind or version.
  bool LoadFromFile(bool shared);
  // Appends the entries of the local copy of the shared folder's file, tagged 1; with `merge`
  // only those whose name no entry held before the call. Clears the modified flag. False,
  // nothing added, without a shared folder, when the copy fails or cannot be read.
  bool LoadShared(bool merge);
  // Writes the entries of that owner tag to the personal file (tag 0) or the shared folder's
  // file (any other tag) through the safe save. The modified flag is left as it is. False,
  // nothing written, when that file was refused at its last load.
  bool SaveToFile(std::int32_t ownerTag);
  // Registers an agency typed in the header (see the source for the rules); `code` may be
  // rewritten with the stored code. Always true.
  bool AddAgency(const QString& name, QString& code, std::int32_t version, std::int32_t ownerTag);

  bool IsFileRefused(bool shared) const { return FileGuard.IsRefused(shared); }

  std::vector<TAgencyData> Items;

 private:
  bool ReadFile(const QString& path, bool shared, std::int32_t ownerTag, std::vector<TAgencyData>& entries);
  TMasterFileGuard FileGuard;
};

// Appends the agencies of a parsed "GEV_Agency.dat" with the owner tag. False, nothing
// appended, for another "file_type", a version other than 100 or no "list" array. A member of
// the wrong kind raises the JSON model's error (the list operations catch it).
bool ReadAgencyList(std::vector<TAgencyData>& entries, const TZrJsonObject& document, std::int32_t ownerTag);
