#include "Groundwaterlogsetting.h"

#include "Groundwaterlogsettingdata.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "ZrRegistry.h"

#include <QDir>
#include <QFileInfo>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace wellgauge {

namespace {

const QString kViewScale = u"view_scale"_s;
const QString kLastSetting = u"last_setting"_s;

constexpr int kOutOfRangeViewScale = 200;

}  // namespace

TGroundwaterLogSetting::TGroundwaterLogSetting() : TBasicBoringLogAppSetting(u"GWLog"_s, u"last_setting.vbgwset"_s) {}

TGroundwaterLogSetting::~TGroundwaterLogSetting() = default;

TGroundwaterLogSetting& TGroundwaterLogSetting::StaticObject() {
  static TGroundwaterLogSetting setting;
  return setting;
}

bool TGroundwaterLogSetting::Load(QWidget* mainWindow, int& viewScale, TGroundwaterLogSettingData& data) {
  QString path = GetDataFilePath();
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) {
    std::int32_t scale = 0;
    if (registry.ReadInteger(kViewScale, scale)) viewScale = (scale < 10 || scale > 800) ? kOutOfRangeViewScale : scale;
    QString last;
    if (registry.ReadString(kLastSetting, last) && !last.isEmpty() && QFileInfo(last).isFile()) path = last;
    LoadWindowPlacement(mainWindow, registry);
  }
  // A last setting that does not read leaves the document as it was and counts as none, so
  // the document still gets a hatch set.
  if (QFileInfo(path).isFile() && data.ReadJson(path)) return true;
  data.hach_data.LoadStandard(false);
  return true;
}

bool TGroundwaterLogSetting::Save(QWidget* mainWindow, int viewScale, TGroundwaterLogSettingData& data) {
  const QString path = GetDataFilePath();
  bool registryOk = true;
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) {
    registryOk = registry.WriteInteger(kViewScale, viewScale) && registry.WriteString(kLastSetting, path) &&
                 SaveWindowPlacement(mainWindow, registry);
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  ClearErrors();
  const bool written = data.WriteJson(path, false);
  // A file the system refused says why, with the file, on the second line.
  if (!written || !registryOk) ShowPlatformMessage(WithFirstErrorReason(QString::fromUtf16(kMsgSettingSaveFailed)));
  return written && registryOk;
}

}  // namespace wellgauge
