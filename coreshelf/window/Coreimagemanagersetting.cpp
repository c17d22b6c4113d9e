/*
 * Two stores meet here: the window placement goes through the registry, the file history through a
 * JSON document in the default folder. Loading runs from the existence check through the parse and
 * header check to ReadJson, and saving writes the same header before WriteJson, so kFileType,
 * kFileVersion and kHists bind both directions. Neither load nor save happens by itself after
 * AddHistory.
 */
#include "Coreimagemanagersetting.h"

#include "Coreimagemanagerbuilds.h"
#include "ZrRegistry.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kFileType = u"VB_CORE_IMAGE_MANAGER_SET"_s;
constexpr std::int32_t kFileVersion = 100;
const QString kHists = u"hists"_s;
}  // namespace

TCoreImageManagerSetting::TCoreImageManagerSetting() : TBasicBoringLogAppSetting(u"CoreImageManager"_s, QString()) {}

TCoreImageManagerSetting::~TCoreImageManagerSetting() = default;

TCoreImageManagerSetting& TCoreImageManagerSetting::Instance() {
  static TCoreImageManagerSetting setting;
  return setting;
}

void TCoreImageManagerSetting::RestoreWindowPlacement(QWidget* window) {
  TZrRegistry registry(TZrRootKey::CurrentUser, true);
  if (registry.OpenKey(GetRegistryKey(), true)) coreshelf::LoadWindowPlacement(window, registry);
}

void TCoreImageManagerSetting::StoreWindowPlacement(QWidget* window) {
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) SaveWindowPlacement(window, registry);
}

QString GetCoreImageManagerSettingFileName() {
  const QString folder = TCoreImageManagerSetting::Instance().GetDefaultFolder();
  if (!QFileInfo::exists(folder)) QDir().mkpath(folder);
  return QDir(folder).filePath(u"core_image_manager_setting.json"_s);
}

void TCoreImageManagerSettingData::Reset() {
  CurrentFileName.clear();
  Histories.clear();
}

bool TCoreImageManagerSettingData::LoadFromFile(const QString& path) {
  // A missing file counts as an empty history. The result of the write is not looked at, so true
  // speaks for the memory state only.
  if (!QFileInfo::exists(path)) {
    Reset();
    SaveToFile(path);
    return true;
  }
  TZrJsonObject json;
  if (!json.LoadFromFile(path)) return false;
  // Placed between the parse and the header check on purpose: earlier, an unreadable file would
  // wipe the entries held; later, a foreign file would leave them standing.
  Reset();
  if (!json.IsFileType(kFileType) || json.GetFileVersion() != kFileVersion) return false;
  return ReadJson(json);
}

bool TCoreImageManagerSettingData::SaveToFile(const QString& path) const {
  TZrJsonObject json;
  json.WriteFileHeader(kFileType, kFileVersion);
  WriteJson(json);
  return json.SaveToFile(path);
}

bool TCoreImageManagerSettingData::ReadJson(const TZrJsonObject& json) {
  QStringList read;
  // Without a "hists" array the list stays empty, and the assignment below then clears Histories.
  if (const TZrJsonArray* hists = json.ReadArray(kHists)) {
    for (const TZrJsonNodePtr& member : hists->Members)
      if (member->Kind == jkString) read.append(member->GetString());
  }
  Histories = read;
  return true;
}

bool TCoreImageManagerSettingData::WriteJson(TZrJsonObject& json) const {
  auto hists = std::make_shared<TZrJsonArray>(kHists);
  for (const QString& path : Histories) hists->Add(NewJsonString(QString(), path));
  json.Add(hists);
  return true;
}

void TCoreImageManagerSettingData::AddHistory(const QString& path) {
  CurrentFileName = path;
  if (path.isEmpty()) return;
  // Rebuilding the list also removes duplicates: with B, A, C held, adding A gives A, B, C.
  QStringList histories{path};
  for (const QString& entry : Histories)
    if (entry != path) histories.append(entry);
  Histories = histories;
}
