#include "Simpleboringlogsetting.h"

#include "Boringhachdata.h"
#include "Simpleboringlogsettingdata.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "ZrRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kViewScale = u"view_scale"_s;
const QString kLastSetting = u"last_setting"_s;

constexpr int kOutOfRangeViewScale = 200;

}  // namespace

TSimpleBoringLogSetting::TSimpleBoringLogSetting()
    : TBasicBoringLogAppSetting(u"SLog"_s, u"last_setting.vbslset"_s) {
  PrepareSampleLog();
}

TSimpleBoringLogSetting::~TSimpleBoringLogSetting() = default;

TSimpleBoringLogSetting& TSimpleBoringLogSetting::StaticObject() {
  static TSimpleBoringLogSetting setting;
  return setting;
}

QString TSimpleBoringLogSetting::SampleLogPath() const {
  return QDir(GetDefaultFolder()).filePath(QString::fromUtf16(kSLogSampleFileName));
}

QString TSimpleBoringLogSetting::PrepareSampleLog() const {
  const QString target = SampleLogPath();
  if (QFileInfo::exists(target)) return target;
  QDir().mkpath(QFileInfo(target).absolutePath());
  // The installed sample beside the programs; a failed copy leaves the sample tab empty.
  QFile::copy(QDir(ZrOrgFolder()).filePath(QString::fromUtf16(kSLogSampleFileName)), target);
  return target;
}

bool TSimpleBoringLogSetting::Load(QWidget* mainWindow, int& viewScale, TSimpleBoringLogSettingData& setting) {
  QString file = GetDataFilePath();
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) {
    std::int32_t scale = 0;
    if (registry.ReadInteger(kViewScale, scale)) viewScale = (scale < 10 || scale > 800) ? kOutOfRangeViewScale : scale;
    QString last;
    if (registry.ReadString(kLastSetting, last) && !last.isEmpty() && QFileInfo(last).isFile()) file = last;
    LoadWindowPlacement(mainWindow, registry);
  }
  if (QFileInfo(file).isFile()) {
    // Read into a setting of its own: a file that does not read leaves the caller's setting as
    // it was and goes on as if there were no file, so the setting still gets a hatch set.
    TSimpleBoringLogSettingData read;
    if (read.ReadJson(file)) {
      setting = read;
      return true;
    }
  }
  if (setting.hach_data.LoadStandard(false)) return true;
  ShowPlatformMessage(QString::fromUtf16(kMsgStandardHachSetFailed), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  return false;
}

bool TSimpleBoringLogSetting::Save(QWidget* mainWindow, int viewScale, TSimpleBoringLogSettingData& setting) {
  const QString file = GetDataFilePath();
  bool ok = true;
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) {
    ok = registry.WriteInteger(kViewScale, viewScale) && registry.WriteString(kLastSetting, file) &&
         SaveWindowPlacement(mainWindow, registry);
  }
  QDir().mkpath(QFileInfo(file).absolutePath());
  ClearErrors();
  const bool written = setting.WriteJson(file, 0);
  return ok && written;
}

bool TSimpleBoringLogSetting::SaveAtClose(QWidget* mainWindow, int viewScale, TSimpleBoringLogSettingData& setting) {
  const bool saved = Save(mainWindow, viewScale, setting);
  // A file the system refused says why, with the file, on the second line.
  if (!saved)
    ShowPlatformMessage(WithFirstErrorReason(QString::fromUtf16(kMsgSettingSaveFailed)), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
  return saved;
}
