#pragma once
// The equipment list: drilling machines (試錐機), engines (エンジン) and pumps (ポンプ), each with
// a name, a capacity figure and a unit, kept in "GEV_Machine.dat" of the personal data folder
// and, for the shared entries, of the shared folder.

#include <QString>

#include <cstdint>
#include <vector>

#include "Basicaccessorydata.h"
#include "Basicdataobject.h"
#include "Masterlistfile.h"

class TZrJsonObject;

// The list kinds and the number of lists.
inline constexpr std::int32_t kMachineListKind = 0;
inline constexpr std::int32_t kEngineListKind = 1;
inline constexpr std::int32_t kPumpListKind = 2;
inline constexpr std::int32_t kMachineListKinds = 3;

class TMachineData : public TBasicAccessoryData {
 public:
  TMachineData() = default;
  TMachineData(const TMachineData&) = default;
  TMachineData& operator=(const TMachineData&) = default;
  ~TMachineData() override = default;

  QString name;
  TaInt ability;
  QString unit;
};

class TMachines : public TBasicAccessoryDatas {
 public:
  TMachines() = default;
  TMachines(const TMachines&) = default;
  TMachines& operator=(const TMachines&) = default;

  // "GEV_Machine.dat" in GetDataFolder(shared); empty when shared and no shared folder is set.
  QString GetFileName(bool shared) const override;
  ~TMachines() override = default;

  // Reads the file; once it parses as JSON the three lists are emptied, then filled from the
  // document with the owner tag `shared`. True, flag cleared, when the whole document was
  // accepted; false for a missing file (lists untouched) and, with an error record and the
  // file marked refused, for an unreadable file (lists untouched) or a document of another
  // kind or version or without one of the arrays (lists as far as they were filled).
  bool LoadFromFile(bool shared);
  // Appends the entries of the local copy of the shared folder's file, tagged 1, kind by kind;
  // with `merge` only names that list did not hold before. Clears the modified flag. False,
  // nothing added, without a shared folder or when the copy cannot be read.
  bool LoadShared(bool merge);
  // Writes the three arrays with the entries of that owner tag (personal file for 0, shared
  // folder's file otherwise) and clears the modified flag when the file is in place; a failed
  // save keeps it. False, nothing written, for a refused file.
  bool SaveToFile(std::int32_t ownerTag);

  // Register equipment typed in the header; `ability` and `unit` may be rewritten with the
  // stored values. False, nothing changed, for a name that is empty after trimming; otherwise
  // the modified flag.
  bool AddMachine(const QString& name, QString& ability, std::int32_t ownerTag);
  bool AddEngine(const QString& name, QString& ability, QString& unit, std::int32_t ownerTag);
  bool AddPump(const QString& name, QString& ability, QString& unit, std::int32_t ownerTag);

  // Adds the array of that kind with the entries of the owner tag to the document.
  void WriteMachineList(TZrJsonObject& document, std::int32_t kind, std::int32_t ownerTag) const;

  // The list of a kind (0 machines, 1 engines, 2 pumps); null for any other kind.
  std::vector<TMachineData>* List(std::int32_t kind);
  const std::vector<TMachineData>* List(std::int32_t kind) const;

  bool IsFileRefused(bool shared) const { return FileGuard.IsRefused(shared); }

  std::vector<TMachineData> Machines;
  std::vector<TMachineData> Engines;
  std::vector<TMachineData> Pumps;

 private:
  bool AddEquipment(std::vector<TMachineData>& list, const QString& name, QString& ability, QString& unit,
                    std::int32_t ownerTag);
  TMasterFileGuard FileGuard;
};

// "machine_list", "engine_list", "pump_list" for kinds 0 to 2. Any other kind shows
// "定義外のボーリングリスト指定です" and gives an empty key.
QString GetListKey(std::int32_t kind);

// Appends the object elements of that kind's array with a non-empty name to the target's list
// of the kind, tagged with the owner tag, setting the target's modified flag for each. False
// for an empty key or no array under it. A member of the wrong kind raises the JSON model's
// error (the list operations catch it).
bool ReadMachineList(TMachines& target, const TZrJsonObject& document, std::int32_t kind, std::int32_t ownerTag);
// Checks the kind "VB_MACHINE_DATA_SET" and the version 100, then reads the three arrays in
// order, stopping at the first that fails.
bool ReadMachineDocument(TMachines& target, const TZrJsonObject& document, std::int32_t ownerTag);
