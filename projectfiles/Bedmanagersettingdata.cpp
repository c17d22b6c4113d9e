#include "Bedmanagersettingdata.h"

#include "Basicboringlogappsetting.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFileType = u"VB_BED_MANAGER_SET"_s;
constexpr std::int32_t kFileVersion = 101;

const char16_t* const kEnterModes[] = {u"none", u"as_tab", u"down", u"first_tab_down"};

QString EnterModeText(std::int32_t mode) {
  if (mode < 0 || mode > 3) return QString();
  return QString::fromUtf16(kEnterModes[mode]);
}

}  // namespace

TBedManagerSettingData::TBedManagerSettingData() = default;

void TBedManagerSettingData::Initialize() { *this = TBedManagerSettingData(); }

bool TBedManagerSettingData::ReadJson(const TZrJsonObject& root) {
  auto_ime = root.ReadBoolean(u"auto_ime"_s, auto_ime);
  auto_combo = root.ReadBoolean(u"auto_combo"_s, auto_combo);
  const QString mode = root.ReadString(u"enter_mode"_s, u"none"_s);
  for (std::int32_t i = 0; i < 4; ++i)
    if (mode == QString::fromUtf16(kEnterModes[i])) enter_mode = i;  // other texts: unchanged
  add_zero = root.ReadBoolean(u"add_zero"_s, add_zero);
  if (const TZrJsonArray* list = root.ReadArray(u"hists"_s)) {
    hists.clear();
    for (const TZrJsonNodePtr& member : list->Members)
      if (member->Kind != jkArray && member->Kind != jkObject) hists.append(member->GetString());
  }
  return true;
}

bool TBedManagerSettingData::WriteJson(TZrJsonObject& root) const {
  root.Add(NewJsonBoolean(u"auto_ime"_s, auto_ime));
  root.Add(NewJsonBoolean(u"auto_combo"_s, auto_combo));
  root.Add(NewJsonString(u"enter_mode"_s, EnterModeText(enter_mode)));
  root.Add(NewJsonBoolean(u"add_zero"_s, add_zero));
  auto list = std::make_shared<TZrJsonArray>(u"hists"_s);
  for (const QString& path : hists) list->Add(NewJsonString(QString(), path));
  root.Add(list);
  return true;
}

bool TBedManagerSettingData::LoadFromFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    Initialize();
    SaveToFile(path);  // a first start leaves the defaults as the file
    return true;
  }
  TZrJsonObject root;
  if (!root.LoadFromFile(path)) return false;  // the values stay as they were
  Initialize();
  if (!root.IsFileType(kFileType)) return false;
  const std::int32_t version = root.GetFileVersion();
  if (version != 100 && version != 101) return false;
  try {
    return ReadJson(root);
  } catch (const EZrJsonConvertError&) {  // a member of another kind: the defaults stay
    Initialize();
    return false;
  } catch (bool) {  // an object or array where a value belongs
    Initialize();
    return false;
  }
}

bool TBedManagerSettingData::SaveToFile(const QString& path) const {
  TZrJsonObject root;
  root.WriteFileHeader(kFileType, kFileVersion);
  WriteJson(root);
  return root.SaveToFile(path);
}

void TBedManagerSettingData::AddHistory(const QString& path) {
  last_file = path;
  QStringList list;
  if (!path.isEmpty()) list.append(path);
  for (const QString& entry : std::as_const(hists))
    if (entry != path) list.append(entry);  // exact comparison: another letter case stays
  hists = list;
}

QString GetBedManagerSettingPath() {
  const TBasicBoringLogAppSetting setting(u"BedManager"_s, QString());
  const QString folder = setting.GetDefaultFolder(QString());
  QDir().mkpath(folder);
  return QDir(folder).filePath(u"bed_manager_setting.json"_s);
}
