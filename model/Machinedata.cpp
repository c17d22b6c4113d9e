/*
 * Reads equipment entries from a JSON document into three lists, writes them back filtered by
 * owner tag, and registers typed equipment in them. Personal and shared entries lie side by side
 * in the same lists, so the owner tag alone decides which file an entry is saved to. Loading goes
 * through the file guard, whose mark for a refused file later makes a save of that file fail. The
 * Modified flag is shared by the three lists: reading an entry sets it, and a completed load or
 * save clears it.
 */
#include "Machinedata.h"

#include "Zrjson.h"
#include "ZrMessage.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCaption = u"機材リスト"_s;
const QString kFileType = u"VB_MACHINE_DATA_SET"_s;
const QString kName = u"name"_s;
const QString kAbility = u"ability"_s;
const QString kUnit = u"unit"_s;

}  // namespace

QString GetListKey(std::int32_t kind) {
  switch (kind) {
    case kMachineListKind: return u"machine_list"_s;
    case kEngineListKind: return u"engine_list"_s;
    case kPumpListKind: return u"pump_list"_s;
    default:
      ShowPlatformMessage(u"定義外のボーリングリスト指定です"_s);
      return QString();
  }
}

std::vector<TMachineData>* TMachines::List(std::int32_t kind) {
  switch (kind) {
    case kMachineListKind: return &Machines;
    case kEngineListKind: return &Engines;
    case kPumpListKind: return &Pumps;
    default: return nullptr;
  }
}

// The cast is harmless because the other overload only takes the address of a member, and the
// result is const again.
const std::vector<TMachineData>* TMachines::List(std::int32_t kind) const {
  return const_cast<TMachines*>(this)->List(kind);
}

bool ReadMachineList(TMachines& target, const TZrJsonObject& document, std::int32_t kind, std::int32_t ownerTag) {
  const QString key = GetListKey(kind);
  // For an unknown kind GetListKey has already shown its message, so the caller gets just false.
  if (key.isEmpty()) return false;
  std::vector<TMachineData>* list = target.List(kind);
  const TZrJsonArray* array = document.ReadArray(key);
  if (!list || !array) return false;
  for (int i = 0; i < array->Count(); ++i) {
    const TZrJsonObject* element = array->ObjectAt(i);
    if (!element) continue;
    // A fresh entry for each element, so no value carries over from the element before.
    TMachineData entry;
    entry.OwnerTag = ownerTag;
    entry.name = element->ReadString(kName, QString());
    if (entry.name.isEmpty()) continue;
    entry.ability = element->ReadInteger(kAbility, kNoValueInt);
    entry.unit = element->ReadString(kUnit, QString());
    list->push_back(entry);
    // Set on whichever object is being filled; the loads that call this reset the flag once the
    // document is accepted.
    target.Modified = true;
  }
  return true;
}

bool ReadMachineDocument(TMachines& target, const TZrJsonObject& document, std::int32_t ownerTag) {
  if (!IsMasterJsonDocument(document, kFileType)) return false;
  // A failure at a later kind leaves the earlier lists filled: without "engine_list" the machines
  // are already in the target. LoadShared therefore reads into a temporary object.
  for (std::int32_t kind = 0; kind < kMachineListKinds; ++kind)
    if (!ReadMachineList(target, document, kind, ownerTag)) return false;
  return true;
}

void TMachines::WriteMachineList(TZrJsonObject& document, std::int32_t kind, std::int32_t ownerTag) const {
  const QString key = GetListKey(kind);
  const std::vector<TMachineData>* list = List(kind);
  if (key.isEmpty() || !list) return;
  // The array is added even when no entry has the tag, because ReadMachineList fails on a missing
  // array and the file would then be refused at the next load.
  auto array = std::make_shared<TZrJsonArray>(key);
  for (const TMachineData& entry : *list) {
    // Keeps entries of the other owner out of this file; with tags 0, 1, 0 in the list, a save for
    // tag 0 writes the first and the third.
    if (entry.OwnerTag != ownerTag) continue;
    TZrJsonObject* element = array->AddObject(QString());
    element->Add(NewJsonString(kName, entry.name));
    // Without a value the mark itself is written (-2147483640), as the stored files have it.
    element->Add(NewJsonInteger(kAbility, entry.ability.GetValue()));
    element->Add(NewJsonString(kUnit, entry.unit));
  }
  document.Add(array);
}

QString TMachines::GetFileName(bool shared) const { return MasterListPath(shared, u"GEV_Machine.dat"_s); }

bool TMachines::LoadFromFile(bool shared) {
  const QString path = GetFileName(shared);
  // A missing file returns before the guard is involved, so an earlier refusal mark stays as it
  // was.
  if (!IsMasterListFile(path)) return false;
  return FileGuard.ReadJsonFile(kCaption, kFileType, shared, path, [&](const TZrJsonObject& document) {
    // Once the file parses, the lists start afresh, even when the document is then refused.
    Machines.clear();
    Engines.clear();
    Pumps.clear();
    Modified = false;
    if (!ReadMachineDocument(*this, document, shared ? kOwnerShared : kOwnerPersonal)) return false;
    // ReadMachineList raised the flag for the entries it appended; entries that match the file are
    // not unsaved changes.
    Modified = false;
    return true;
  });
}

bool TMachines::LoadShared(bool merge) {
  try {
    const QString localPath = FetchSharedListFile(*this);
    if (localPath.isEmpty()) return false;
    TMachines read;
    // The guard is this object's own, not that of the temporary, so a refused copy marks the
    // shared file here and a later shared save is stopped.
    if (!FileGuard.ReadJsonFile(kCaption, kFileType, true, localPath, [&](const TZrJsonObject& document) {
          return ReadMachineDocument(read, document, kOwnerShared);
        }))
      return false;
    // Names are compared within one kind, so an engine may carry the same name as a machine.
    for (std::int32_t kind = 0; kind < kMachineListKinds; ++kind)
      MergeMasterEntries(*List(kind), *read.List(kind), merge);
    Modified = false;
    return true;
  } catch (bool) {
    return false;  // no setting store: nothing to fetch
  }
}

bool TMachines::SaveToFile(std::int32_t ownerTag) {
  // The path comes first: an empty one means the guard has refused the save and added the error
  // record.
  const QString path = FileGuard.SavePath(kCaption, *this, ownerTag);
  if (path.isEmpty()) return false;
  TZrJsonObject document;
  document.WriteFileHeader(kFileType, kMasterListVersion);
  for (std::int32_t kind = 0; kind < kMachineListKinds; ++kind) WriteMachineList(document, kind, ownerTag);
  const bool saved = SaveMasterJsonFile(document, path);
  if (saved) Modified = false;
  return saved;
}

bool TMachines::AddMachine(const QString& name, QString& ability, std::int32_t ownerTag) {
  // Machines are registered without a unit from the caller: a new one is stored with an empty
  // unit, and the stored unit of a known one ends in this local and is dropped.
  QString unit;
  return AddEquipment(Machines, name, ability, unit, ownerTag);
}

bool TMachines::AddEngine(const QString& name, QString& ability, QString& unit, std::int32_t ownerTag) {
  return AddEquipment(Engines, name, ability, unit, ownerTag);
}

bool TMachines::AddPump(const QString& name, QString& ability, QString& unit, std::int32_t ownerTag) {
  return AddEquipment(Pumps, name, ability, unit, ownerTag);
}

// A new name is appended with the typed ability and the unit as typed; a known name gives back
// its stored ability and unit, and takes a typed one where it had none, becoming an entry of
// the caller's owner tag. The result is the list's modified flag (also set by an earlier,
// unsaved change).
bool TMachines::AddEquipment(std::vector<TMachineData>& list, const QString& name, QString& ability, QString& unit,
                             std::int32_t ownerTag) {
  const QString trimmedName = TrimListText(name);
  if (trimmedName.isEmpty()) return false;
  // Finds the first exact match whatever its owner tag, so a name already present as a shared
  // entry is not added again as a personal one.
  const int index = MasterIndexOf(list, trimmedName);
  if (index < 0) {
    TMachineData entry;
    entry.name = trimmedName;
    if (!ability.isEmpty()) entry.ability = ability;
    entry.unit = unit;
    entry.OwnerTag = ownerTag;
    list.push_back(entry);
    Modified = true;
    return Modified;
  }
  TMachineData& entry = list[static_cast<std::size_t>(index)];
  ability = TrimListText(ability);
  // The stored figure wins over the typed one: with 50 stored and "80" typed, the caller's text
  // becomes that of 50 and the entry stays unchanged.
  if (!entry.ability.IsNoValue()) {
    ability = entry.ability.GetText();
  } else if (!ability.isEmpty()) {
    entry.ability = ability;
    // The new tag moves the entry as a whole: a shared entry completed under tag 0 is from then on
    // written with the personal list.
    entry.OwnerTag = ownerTag;
    Modified = true;
  }
  unit = TrimListText(unit);
  // Decided apart from the ability, so one call can hand back a stored ability and still fill in a
  // missing unit.
  if (!entry.unit.isEmpty()) {
    unit = entry.unit;
  } else if (!unit.isEmpty()) {
    entry.unit = unit;
    entry.OwnerTag = ownerTag;
    Modified = true;
  }
  return Modified;
}
