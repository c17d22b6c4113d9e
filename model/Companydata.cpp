#include "Companydata.h"

#include "Gevsavebytempfile.h"
#include "Zrjson.h"

#include <QFileInfo>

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
  if (!document.IsFileType(kFileType)) return false;
  if (document.GetFileVersion() != kMasterListVersion) return false;
  const TZrJsonArray* list = document.ReadArray(kList);
  if (!list) return false;
  std::vector<TCompanyData> read;
  for (int i = 0; i < list->Count(); ++i) {
    const TZrJsonObject* element = list->ObjectAt(i);
    if (!element) continue;
    TCompanyData entry;
    entry.OwnerTag = ownerTag;
    entry.name = element->ReadString(kName, QString());
    if (entry.name.isEmpty()) continue;
    entry.telephone = element->ReadString(kTelephone, QString());
    read.push_back(entry);
  }
  entries.insert(entries.end(), read.begin(), read.end());
  return true;
}

QString TCompanys::GetFileName(bool shared) const { return MasterListPath(shared, u"GEV_Company.dat"_s); }

bool TCompanys::ReadFile(const QString& path, bool shared, std::int32_t ownerTag,
                         std::vector<TCompanyData>& entries) {
  try {
    TZrJsonObject document;
    if (!document.LoadFromFile(path)) {
      ReportMasterFile(kCaption, TMasterFileFault::Unreadable, path);
    } else if (!ReadCompanyList(entries, document, ownerTag)) {
      ReportRefusedJsonList(kCaption, document, kFileType, path);
    } else {
      FileGuard.SetRefused(shared, false);
      return true;
    }
  } catch (...) {
    ReportMasterFile(kCaption, TMasterFileFault::BadValue, path);
  }
  entries.clear();
  FileGuard.SetRefused(shared, true);
  return false;
}

bool TCompanys::LoadFromFile(bool shared) {
  const QString path = GetFileName(shared);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  std::vector<TCompanyData> read;
  if (!ReadFile(path, shared, shared ? kOwnerShared : kOwnerPersonal, read)) return false;
  Items = std::move(read);
  Modified = false;
  return true;
}

bool TCompanys::LoadShared(bool merge) {
  try {
    QString localPath;
    if (!FetchSharedFile(localPath) || localPath.isEmpty() || !QFileInfo(localPath).isFile()) return false;
    std::vector<TCompanyData> read;
    if (!ReadFile(localPath, true, kOwnerShared, read)) return false;
    const std::size_t before = Items.size();
    for (const TCompanyData& entry : read) {
      if (merge && MasterNameKnown(Items, before, entry.name)) continue;
      Items.push_back(entry);
    }
    Modified = false;
    return true;
  } catch (...) {
    return false;  // no setting store: nothing to fetch
  }
}

bool TCompanys::SaveToFile(std::int32_t ownerTag) {
  const bool shared = ownerTag != kOwnerPersonal;
  const QString path = GetFileName(shared);
  if (!FileGuard.CheckWritable(kCaption, shared, path)) return false;
  TZrJsonObject document;
  document.WriteFileHeader(kFileType, kMasterListVersion);
  auto list = std::make_shared<TZrJsonArray>(kList);
  for (const TCompanyData& entry : Items) {
    if (entry.OwnerTag != ownerTag) continue;
    TZrJsonObject* element = list->AddObject(QString());
    element->Add(NewJsonString(kName, entry.name));
    element->Add(NewJsonString(kTelephone, entry.telephone));
  }
  document.Add(list);
  bool saved = false;
  try {
    saved = SaveJsonFile(document, path);
  } catch (...) {
    saved = false;  // no setting store
  }
  if (saved) Modified = false;
  return saved;
}

// A new name is appended with the telephone as typed; a known name gives back its stored
// telephone, or takes the typed (trimmed) one when it had none, becoming an entry of the
// caller's owner tag.
bool TCompanys::AddCompany(const QString& name, QString& telephone, std::int32_t ownerTag) {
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
    telephone = entry.telephone;
  } else if (!telephone.isEmpty()) {
    entry.telephone = telephone;
    entry.OwnerTag = ownerTag;
    Modified = true;
  }
  return true;
}
