/*
 * Keeps a JSON index of the setting files in one folder, so that titles, descriptions and dates
 * can be listed without opening each file. Init chooses the folder, index file, extension and
 * check that the other methods rely on, so it runs first. A rebuild scans the folder and writes a
 * new index; loading falls back on it, while adding an entry or changing the public path edits an
 * index that can be loaded.
 */
#include "Boringlogsettinglistmanager.h"

#include "Varenbasiclogsetting.h"
#include "Zrjson.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QString JoinPath(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

}  // namespace

TBoringLogSettingListManager& GetBoringLogSettingListManager() {
  static TBoringLogSettingListManager manager;
  return manager;
}

// A later call redirects the shared manager to another folder but leaves PublicPath as it was.
void TBoringLogSettingListManager::Init(const QString& subFolder, const QString& listFileName,
                                        const QString& extension, const QString& filter, TSettingFileCheck check) {
  SettingFolder = TVarenBasicLogSetting::GetInstance()->GetDataFolder(subFolder);
  ListFilePath = JoinPath(SettingFolder, listFileName);
  Extension = extension;
  Filter = filter;
  CheckFile = check;
}

// With a null check every file is refused, so a rebuild gives an empty list.
bool TBoringLogSettingListManager::CheckSettingFile(const TZrJsonObject& json) const {
  return CheckFile != nullptr && CheckFile(json);
}

bool TBoringLogSettingListManager::ListSettingFiles(const QString& folder, QStringList& names) const {
  if (folder.isEmpty()) return false;
  const QDir dir(folder);
  if (!dir.exists()) return false;
  // Name filters ignore case unless asked otherwise; hidden files are left out without
  // QDir::Hidden.
  const QDir::Filters kinds = QDir::Files | QDir::NoDotAndDotDot;
  // Extension includes its dot: ".bls" gives the pattern "*.bls". Each entryList is sorted by
  // itself, so the ".lvs" names follow all the ".bls" ones.
  names += dir.entryList({u"*"_s + Extension}, kinds, QDir::Name);
  if (Extension == u".bls"_s) names += dir.entryList({u"*.lvs"_s}, kinds, QDir::Name);
  return true;
}

void TBoringLogSettingListManager::AppendEntry(const QString& folder, const QString& fileName, TZrJsonArray& list,
                                               const QString& title, const QString& description) const {
  const QDateTime changed = QFileInfo(JoinPath(folder, fileName)).lastModified();
  const QString date = changed.isValid() ? changed.toLocalTime().toString(u"yyyy/MM/dd"_s) : QString();
  auto entry = std::make_shared<TZrJsonObject>();
  entry->Add(NewJsonString(u"title"_s, title));
  entry->Add(NewJsonString(u"description"_s, description));
  entry->Add(NewJsonString(u"date"_s, date));
  entry->Add(NewJsonString(u"file_name"_s, fileName));
  list.Add(entry);
}

// The entry is appended only after the check and both reads succeed, so a refused file leaves the
// list untouched and UpdateList goes on with the next name.
bool TBoringLogSettingListManager::ReadEntry(const QString& fileName, TZrJsonArray& list) const {
  TZrJsonObject json;
  if (!json.LoadFromFile(JoinPath(SettingFolder, fileName))) return false;
  QString title;
  QString description;
  try {
    if (!CheckSettingFile(json)) return false;
    title = json.ReadString(u"title"_s, QString());
    description = json.ReadString(u"description"_s, QString());
  } catch (bool) {
    // "title" or "description" is an object or an array: not a file of the list.
    return false;
  }
  AppendEntry(SettingFolder, fileName, list, title, description);
  return true;
}

void TBoringLogSettingListManager::UpdateList() {
  // The public path is fetched first because the index is rewritten from scratch below and would
  // otherwise lose it.
  if (QFileInfo::exists(ListFilePath)) {
    TZrJsonObject old;
    if (old.LoadFromFile(ListFilePath)) {
      try {
        PublicPath = old.ReadString(u"public_path"_s, QString());
      } catch (bool) {
        // Not a text: the folder in memory stays.
      }
    }
  }
  QStringList names;
  if (!ListSettingFiles(SettingFolder, names)) return;
  auto list = std::make_shared<TZrJsonArray>(u"list"_s);
  for (const QString& name : names) ReadEntry(name, *list);
  TZrJsonObject json;
  json.Add(list);
  json.Add(NewJsonString(u"public_path"_s, PublicPath));
  json.SaveToFile(ListFilePath);
}

bool TBoringLogSettingListManager::LoadList(TZrJsonObject& json) {
  if (!json.LoadFromFile(ListFilePath)) {
    UpdateList();
    if (!json.LoadFromFile(ListFilePath)) return false;
  }
  try {
    PublicPath = json.ReadString(u"public_path"_s, QString());
  } catch (bool) {
    return false;
  }
  return true;
}

// An existing index is edited, not rebuilt, since UpdateList would read the old path back over the
// new one.
void TBoringLogSettingListManager::SetPublicPath(const QString& path) {
  PublicPath = path;
  if (!QFileInfo::exists(ListFilePath)) UpdateList();
  TZrJsonObject json;
  if (!json.LoadFromFile(ListFilePath)) return;
  if (TZrBasicJsonObject* member = json.FindMember(u"public_path"_s)) {
    if (member->Kind != jkString) return;
    static_cast<TZrJsonString*>(member)->Value = path;
  } else {
    json.Add(NewJsonString(u"public_path"_s, path));
  }
  json.SaveToFile(ListFilePath);
}

// The setting file should be saved before this call: its modification time supplies the date, and
// the rebuild takes title and description from the file, not from the arguments.
bool TBoringLogSettingListManager::AddEntry(const QString& name, const QString& title, const QString& description) {
  TZrJsonObject json;
  if (json.LoadFromFile(ListFilePath)) {
    TZrJsonArray* list = json.ReadArray(u"list"_s);
    if (list == nullptr) return false;
    AppendEntry(SettingFolder, name + Extension, *list, title, description);
    return json.SaveToFile(ListFilePath);
  }
  UpdateList();
  TZrJsonObject rebuilt;
  // True here means that the rebuilt index loads, not that it contains the new entry.
  return rebuilt.LoadFromFile(ListFilePath);
}
