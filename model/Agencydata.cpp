#include "Agencydata.h"

#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCaption = u"発注機関リスト"_s;
const QString kFileType = u"VB_AGENCY_DATA_SET"_s;
const QString kList = u"list"_s;
const QString kName = u"name"_s;
const QString kCode300 = u"code_300"_s;
const QString kCode400 = u"code_400"_s;

}  // namespace

bool ReadAgencyList(std::vector<TAgencyData>& entries, const TZrJsonObject& document, std::int32_t ownerTag) {
  if (!IsMasterJsonDocument(document, kFileType)) return false;
  const TZrJsonArray* list = document.ReadArray(kList);
  if (!list) return false;
  std::vector<TAgencyData> read;
  for (int i = 0; i < list->Count(); ++i) {
    const TZrJsonObject* element = list->ObjectAt(i);
    if (!element) continue;
    TAgencyData entry;
    entry.OwnerTag = ownerTag;
    entry.name = element->ReadString(kName, QString());
    if (entry.name.isEmpty()) continue;
    entry.code_300 = element->ReadInteger(kCode300, kNoValueInt);
    entry.code_400 = element->ReadInteger(kCode400, kNoValueInt);
    read.push_back(entry);
  }
  entries.insert(entries.end(), read.begin(), read.end());
  return true;
}

QString TAgencys::GetFileName(bool shared) const { return MasterListPath(shared, u"GEV_Agency.dat"_s); }

bool TAgencys::ReadFile(const QString& path, bool shared, std::int32_t ownerTag, std::vector<TAgencyData>& entries) {
  return FileGuard.ReadJsonFile(kCaption, kFileType, shared, path, [&](const TZrJsonObject& document) {
    return ReadAgencyList(entries, document, ownerTag);
  });
}

bool TAgencys::LoadFromFile(bool shared) { return LoadMasterItems(*this, Items, shared, &TAgencys::ReadFile); }

bool TAgencys::LoadShared(bool merge) { return LoadSharedMasterItems(*this, Items, merge, &TAgencys::ReadFile); }

bool TAgencys::SaveToFile(std::int32_t ownerTag) {
  const QString path = FileGuard.SavePath(kCaption, *this, ownerTag);
  if (path.isEmpty()) return false;
  TZrJsonObject document;
  document.WriteFileHeader(kFileType, kMasterListVersion);
  auto list = std::make_shared<TZrJsonArray>(kList);
  for (const TAgencyData& entry : Items) {
    if (entry.OwnerTag != ownerTag) continue;
    TZrJsonObject* element = list->AddObject(QString());
    element->Add(NewJsonString(kName, entry.name));
    if (!entry.code_300.IsNoValue()) element->Add(NewJsonInteger(kCode300, entry.code_300.GetValue()));
    if (!entry.code_400.IsNoValue()) element->Add(NewJsonInteger(kCode400, entry.code_400.GetValue()));
  }
  document.Add(list);
  return SaveMasterJsonFile(document, path);
}

// The editor calls this when the user leaves the agency fields of a header. A new name is
// appended with the code in the field of the document's version; a known name gives back its
// stored code ("00000000"), or takes the typed code when it had none, becoming an entry of
// the caller's owner tag.
bool TAgencys::AddAgency(const QString& name, QString& code, std::int32_t version, std::int32_t ownerTag) {
  const QString trimmedName = TrimListText(name);
  code = TrimListText(code);
  const int index = MasterIndexOf(Items, trimmedName);
  const bool newCodes = version > 399;
  if (index < 0) {
    TAgencyData entry;
    entry.name = trimmedName;
    entry.OwnerTag = ownerTag;
    (newCodes ? entry.code_400 : entry.code_300) = code;
    Items.push_back(entry);
    Modified = true;
    return true;
  }
  TAgencyData& entry = Items[static_cast<std::size_t>(index)];
  TaInt& field = newCodes ? entry.code_400 : entry.code_300;
  if (!field.IsNoValue()) {
    code = field.FormatText(u"00000000"_s);
  } else if (!code.isEmpty()) {
    field = code;
    entry.OwnerTag = ownerTag;
    Modified = true;
  }
  return true;
}
