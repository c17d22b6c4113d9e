#include "Bedaccumulatesetting.h"

#include <QDir>
#include <QFileInfo>

#include "Bedaccumulatesettingdata.h"
#include "Bedaccumulatesettingfile.h"
#include "Gevsavebytempfile.h"
#include "Zrjson.h"
#include "ZrRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kLastSetting = u"last_setting"_s;
const QString kHistoryFileName = u"bed_accumulate_hist.json"_s;
}  // namespace

TBedAccumulateSetting::TBedAccumulateSetting()
    : TBasicBoringLogAppSetting(u"BedAccumulate"_s, u"last_setting.baset"_s) {}

TBedAccumulateSetting::~TBedAccumulateSetting() = default;

bool TBedAccumulateSetting::Load(QWidget* mainWindow, TBedAccumulateSettingData& settingData) {
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) LoadWindowPlacement(mainWindow, registry);
  settingData.hach_data.LoadStandard(false);
  return true;
}

bool TBedAccumulateSetting::Save(QWidget* mainWindow, TBedAccumulateSettingData& settingData) {
  const QString path = GetDataFilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  bool placed = true;
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) {
    if (!registry.WriteString(kLastSetting, path)) return false;
    placed = SaveWindowPlacement(mainWindow, registry);
  }
  // The document is written even when the placement was not: it is what the user would miss.
  const bool written = settingData.WriteJson(path);
  return placed && written;
}

QString GetHistoryFilePath() {
  const QString folder = TBedAccumulateSetting().GetDefaultFolder();
  QDir().mkpath(folder);
  return QDir(folder).filePath(kHistoryFileName);
}

void TBedAccumulateFileHistory::SetCurrentFile(const QString& path) {
  CurrentFile = path;
  if (path.isEmpty()) return;
  QStringList files{path};
  for (const QString& file : Files) {
    if (file != path) files.append(file);
  }
  Files = files;
}

bool TBedAccumulateFileHistory::LoadFromFile(const QString& path) {
  TZrJsonObject root;
  if (!root.LoadFromFile(path)) return false;
  CurrentFile.clear();
  Files.clear();
  if (!IsTakeoffSettingJson(root)) return false;
  const TZrJsonArray* files = root.ReadArray(u"files"_s);
  if (!files) return false;
  QStringList read;
  try {
    for (int i = 0; i < files->Count(); ++i) {
      const QString file = files->Item(i)->GetString();
      if (QFileInfo::exists(file)) read.append(file);
    }
  } catch (const bool&) {
    return false;
  }
  Files = read;
  return true;
}

bool TBedAccumulateFileHistory::SaveToFile(const QString& path) const {
  TZrJsonObject root;
  root.WriteFileHeader(u"VB_BED_ACCUMULATE_SET"_s, kTakeoffFileVersion);
  auto files = std::make_shared<TZrJsonArray>(u"files"_s);
  for (const QString& file : Files) files->Add(NewJsonString(QString(), file));
  root.Add(files);
  return SaveJsonFile(root, path);
}
