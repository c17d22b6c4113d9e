/*
 * Reads and writes the company list as JSON and registers companies typed by the user. Both loads
 * hand ReadFile to a common helper; ReadFile goes through FileGuard, which passes the parsed
 * document to ReadCompanyList. Saving asks the same guard for the path. The owner tag set on
 * reading or adding decides which file an entry is saved to, and Modified records changes not yet
 * saved.
 */
#include "Companydata.h"

#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCaption = u"調査会社リスト"_s;
const QString kFileType = u"VB_COMPANY_DATA_SET"_s;
const QString kList = u"list"_s;
const QString kName = u"name"_s;
const QString kTelephone = u"telephone"_s;

}  // namespace

bool ReadCompanyList(std::vector<TCompanyData>& entries, const TZrJsonObject& document, std::int32_t ownerTag) {
  if (!IsMasterJsonDocument(document, kFileType)) return false;
  const TZrJsonArray* list = document.ReadArray(kList);
  if (!list) return false;
  // Collected apart and appended at the end, so a document that fails the checks above leaves the
  // caller's entries untouched. A valid but empty list still returns true.
  std::vector<TCompanyData> read;
  for (int i = 0; i < list->Count(); ++i) {
    const TZrJsonObject* element = list->ObjectAt(i);
    if (!element) continue;
    TCompanyData entry;
    entry.OwnerTag = ownerTag;
    entry.name = element->ReadString(kName, QString());
    // A nameless entry is dropped, as AddCompany also refuses an empty name.
    if (entry.name.isEmpty()) continue;
    entry.telephone = element->ReadString(kTelephone, QString());
    read.push_back(entry);
  }
  entries.insert(entries.end(), read.begin(), read.end());
  return true;
}

QString TCompanys::GetFileName(bool shared) const { return MasterListPath(shared, u"GEV_Company.dat"_s); }

bool TCompanys::ReadFile(const QString& path, bool shared, std::int32_t ownerTag, std::vector<TCompanyData>& entries) {
  return FileGuard.ReadJsonFile(kCaption, kFileType, shared, path, [&](const TZrJsonObject& document) {
    return ReadCompanyList(entries, document, ownerTag);
  });
}

bool TCompanys::LoadFromFile(bool shared) { return LoadMasterItems(*this, Items, shared, &TCompanys::ReadFile); }

bool TCompanys::LoadShared(bool merge) { return LoadSharedMasterItems(*this, Items, merge, &TCompanys::ReadFile); }

bool TCompanys::SaveToFile(std::int32_t ownerTag) {
  const QString path = FileGuard.SavePath(kCaption, *this, ownerTag);
  if (path.isEmpty()) return false;
  TZrJsonObject document;
  document.WriteFileHeader(kFileType, kMasterListVersion);
  auto list = std::make_shared<TZrJsonArray>(kList);
  for (const TCompanyData& entry : Items) {
    // Entries with another tag belong to a different file; without this test, shared companies
    // would be copied into the personal file.
    if (entry.OwnerTag != ownerTag) continue;
    TZrJsonObject* element = list->AddObject(QString());
    element->Add(NewJsonString(kName, entry.name));
    element->Add(NewJsonString(kTelephone, entry.telephone));
  }
  document.Add(list);
  const bool saved = SaveMasterJsonFile(document, path);
  if (saved) Modified = false;
  return saved;
}

// A new name is appended with the telephone as typed; a known name gives back its stored
// telephone, or takes the typed (trimmed) one when it had none, becoming an entry of the
// caller's owner tag.
bool TCompanys::AddCompany(const QString& name, QString& telephone, std::int32_t ownerTag) {
  // Trimmed before the lookup, so a name typed with surrounding blanks finds the existing entry
  // instead of adding a second one.
  const QString trimmedName = TrimListText(name);
  if (trimmedName.isEmpty()) return false;
  const int index = MasterIndexOf(Items, trimmedName);
  if (index < 0) {
    TCompanyData entry;
    entry.name = trimmedName;
    entry.telephone = telephone;
    entry.OwnerTag = ownerTag;
    Items.push_back(entry);
    Modified = true;
    return true;
  }
  telephone = TrimListText(telephone);
  TCompanyData& entry = Items[static_cast<std::size_t>(index)];
  if (!entry.telephone.isEmpty()) {
    // The stored number wins over a different typed one: with "111" stored and "222" typed, the
    // caller gets "111" back and the list stays unmodified.
    telephone = entry.telephone;
  } else if (!telephone.isEmpty()) {
    entry.telephone = telephone;
    // The new tag moves the entry to the caller's file at the next save, so the added telephone is
    // written there.
    entry.OwnerTag = ownerTag;
    Modified = true;
  }
  return true;
}
