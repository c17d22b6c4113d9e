/*
 * Keeps the list of user-defined names and moves it between memory and the personal and shared
 * JSON files. Both loading paths parse into a separate vector and touch Items only when the whole
 * file has been read. The owner tag of an entry decides which file Save writes it to. Load
 * replaces the whole list, whatever the owners, while LoadShared appends, so shared entries are to
 * be added after the personal ones are loaded.
 */
#include "Userrockform.h"

#include "Gevsavebytempfile.h"
#include "Varenbasiclogsetting.h"
#include "Zrjson.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRocks = u"rocks"_s;

// Parses a list file into entries; false on any failure, with nothing thrown.
bool ReadListFile(const QString& path, std::int32_t ownerTag, std::vector<TUserRockFormData>& entries) {
  try {
    TZrJsonObject root;
    if (!root.LoadFromFile(path)) return false;
    return ReadUserRockForms(entries, root, ownerTag);
  } catch (bool) {
    return false;  // a member of the wrong kind (an object for "text")
  } catch (const EZrJsonConvertError&) {
    return false;  // a "code" that is no number
  }
}

}  // namespace

QString RockFormKindText(std::int32_t kind) {
  switch (kind) {
    case kRockFormKindRock: return u"rock"_s;
    case kRockFormKindForm: return u"form"_s;
    case kRockFormKindMRock: return u"mrock"_s;
    case kRockFormKindMForm: return u"mform"_s;
    default: return QString();
  }
}

std::int32_t RockFormKindOf(const QString& text) {
  // Searching through RockFormKindText keeps the names in one place; it relies on the kind numbers
  // being consecutive.
  for (std::int32_t kind = kRockFormKindRock; kind <= kRockFormKindMForm; ++kind)
    if (text == RockFormKindText(kind)) return kind;
  return -1;
}

// An entry with an unknown type, an empty text or code 0 is passed over without failing the file.
// If a typed read throws, the entries appended so far remain in the vector, which is why the
// callers hand in a fresh one.
bool ReadUserRockForms(std::vector<TUserRockFormData>& entries, const TZrJsonObject& root,
                       std::int32_t ownerTag) {
  const TZrJsonArray* rocks = root.ReadArray(kRocks);
  if (!rocks) return false;
  for (int i = 0; i < rocks->Count(); ++i) {
    const TZrJsonObject* member = rocks->ObjectAt(i);
    if (!member) continue;
    TUserRockFormData entry;
    entry.OwnerTag = ownerTag;
    entry.type = RockFormKindOf(member->ReadString(u"type"_s, QString()));
    if (entry.type < 0) continue;
    entry.text = member->ReadString(u"text"_s, QString());
    if (entry.text.isEmpty()) continue;
    entry.code = member->ReadInteger(u"code"_s, 0);
    if (entry.code == 0) continue;
    // A missing member means enabled; otherwise only "true" in any case does, so "TRUE" enables
    // and "1" disables.
    entry.enabled = member->ReadString(u"enabled"_s, u"true"_s).toLower() == u"true"_s;
    entries.push_back(entry);
  }
  return true;
}

QString TUserRockFormDatas::GetFileName(bool shared) const {
  const QString folder = GetDataFolder(shared);
  if (folder.isEmpty()) return QString();  // no shared folder set up: no file to read or write
  return folder + u"/UserRockForm.json"_s;
}

bool TUserRockFormDatas::Load(bool shared) {
  const QString path = GetFileName(shared);
  if (path.isEmpty() || !QFileInfo::exists(path)) return true;
  std::vector<TUserRockFormData> read;
  if (!ReadListFile(path, shared ? kOwnerShared : kOwnerPersonal, read)) return false;
  Items = std::move(read);
  return true;
}

bool TUserRockFormDatas::Save(std::int32_t ownerTag) const {
  // The file's folder comes from the setting store; without one nothing is written.
  if (!TVarenBasicLogSetting::Instance()) return false;
  TZrJsonObject root;
  auto rocks = std::make_shared<TZrJsonArray>(kRocks);
  root.Add(rocks);
  for (const TUserRockFormData& entry : Items) {
    if (entry.OwnerTag != ownerTag) continue;
    const QString type = RockFormKindText(entry.type);
    if (type.isEmpty()) continue;
    TZrJsonObject* item = rocks->AddObject(QString());
    item->Add(NewJsonString(u"type"_s, type));
    item->Add(NewJsonString(u"text"_s, entry.text));
    item->Add(NewJsonInteger(u"code"_s, entry.code));
    item->Add(NewJsonString(u"enabled"_s, entry.enabled ? u"true"_s : u"false"_s));
  }
  // Every tag other than the personal one leads to the shared file.
  const QString path = GetFileName(ownerTag != kOwnerPersonal);
  if (path.isEmpty()) return false;
  return SaveJsonFile(root, path);
}

bool TUserRockFormDatas::LoadShared(bool merge) {
  QString localPath;
  if (!FetchSharedFile(localPath)) return false;
  if (localPath.isEmpty()) return false;  // no shared folder set up: no copy to read
  std::vector<TUserRockFormData> read;
  if (!ReadListFile(localPath, kOwnerShared, read)) return false;
  // Only entries present before the call count as known. With "A" in the list and "A", "B", "B" in
  // the file, a merge skips "A" and appends "B" twice.
  const std::size_t before = Items.size();
  for (const TUserRockFormData& entry : read) {
    if (merge) {
      bool known = false;
      for (std::size_t i = 0; i < before && !known; ++i) known = Items[i].text == entry.text;
      if (known) continue;
    }
    Items.push_back(entry);
  }
  Modified = false;
  return true;
}

// Disabled entries are found too, unlike in FindAtEnd; of equal texts the first wins.
int TUserRockFormDatas::IndexOf(const QString& text) const {
  if (text.isEmpty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].text == text) return static_cast<int>(i);
  return -1;
}

bool TUserRockFormDatas::Find(const QString& text, TUserRockFormData* entry) const {
  const int index = IndexOf(text);
  if (index < 0) return false;
  if (entry) *entry = Items[static_cast<std::size_t>(index)];
  return true;
}

// List order decides, not length: for "黒雲母花崗岩", an entry "岩" standing before "花崗岩" is the one
// returned. An empty entry text would match any text; ReadUserRockForms lets none in.
bool TUserRockFormDatas::FindAtEnd(const QString& text, TUserRockFormData* entry) const {
  for (const TUserRockFormData& item : Items) {
    if (!item.enabled || item.text.size() > text.size()) continue;
    if (!text.endsWith(item.text)) continue;
    if (entry) *entry = item;
    return true;
  }
  return false;
}
