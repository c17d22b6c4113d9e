#include "Basicboringlogappsetting.h"

#include "ZrRegistry.h"

#include <array>

TBoringLogSetting::TBoringLogSetting(const QString& keyName) : TVarenBasicLogSetting(keyName) {}

TBoringLogSetting& TBoringLogSetting::StaticObject() {
  static TBoringLogSetting store;
  return store;
}

namespace {
const std::array<QString, 10> kPlacementNames = {
    QStringLiteral("wp_flags"),          QStringLiteral("wp_show_cmd"),
    QStringLiteral("wp_min_pos_x"),      QStringLiteral("wp_min_pos_y"),
    QStringLiteral("wp_max_pos_x"),      QStringLiteral("wp_max_pos_y"),
    QStringLiteral("wp_norm_pos_left"),  QStringLiteral("wp_norm_pos_top"),
    QStringLiteral("wp_norm_pos_right"), QStringLiteral("wp_norm_pos_bottom"),
};

std::array<std::int32_t*, 10> Members(TZrWindowPlacement& p) {
  return {&p.Flags, &p.ShowCmd, &p.MinPosX, &p.MinPosY, &p.MaxPosX,
          &p.MaxPosY, &p.NormLeft, &p.NormTop, &p.NormRight, &p.NormBottom};
}
}  // namespace

TBasicBoringLogAppSetting::TBasicBoringLogAppSetting(const QString& settingName, const QString& settingFileName)
    : SettingName(settingName), SettingFileName(settingFileName) {}

TBasicBoringLogAppSetting::~TBasicBoringLogAppSetting() = default;

TVarenBasicLogSetting& TBasicBoringLogAppSetting::Store() {
  if (TVarenBasicLogSetting* store = TVarenBasicLogSetting::Instance()) return *store;
  return TBoringLogSetting::StaticObject();
}

QString TBasicBoringLogAppSetting::GetRegistryKey() const { return Store().GetRegistryKey() + u'\\' + SettingName; }

QString TBasicBoringLogAppSetting::GetDefaultFolder(const QString& sub) const {
  return Store().GetDefaultDataFolder(sub.isEmpty() ? SettingName : sub);
}

QString TBasicBoringLogAppSetting::GetDataFolder(const QString& sub) const {
  return Store().GetDataFolder(sub.isEmpty() ? SettingName : sub);
}

QString TBasicBoringLogAppSetting::GetDataFilePath() const {
  return Store().GetDefaultDataFolder(SettingName) + u'/' + SettingFileName;
}

void TBasicBoringLogAppSetting::CopySettingFolder(const QString& sub) const { Store().CopyOrgFolder(sub); }

bool TBasicBoringLogAppSetting::ReadWindowPlacement(const TZrRegistry& key, TZrWindowPlacement& placement) {
  TZrWindowPlacement read;
  const auto members = Members(read);
  for (size_t i = 0; i < kPlacementNames.size(); ++i)
    if (!key.ReadInteger(kPlacementNames[i], *members[i])) return false;
  placement = read;
  return true;
}

bool TBasicBoringLogAppSetting::WriteWindowPlacement(TZrRegistry& key, const TZrWindowPlacement& placement) {
  TZrWindowPlacement copy = placement;
  const auto members = Members(copy);
  for (size_t i = 0; i < kPlacementNames.size(); ++i)
    if (!key.WriteInteger(kPlacementNames[i], *members[i])) return false;
  return true;
}

TZrWindowPlacement TBasicBoringLogAppSetting::FitToMonitor(const TZrWindowPlacement& placement, const QRect& monitor) {
  TZrWindowPlacement p = placement;
  const std::int32_t r = monitor.left() + monitor.width();
  if (p.NormRight > r) {
    p.NormRight = r;
    if (r - p.NormLeft < 1024) p.NormLeft = r - 1024;
  }
  const std::int32_t b = monitor.top() + monitor.height();
  if (p.NormBottom > b) {
    p.NormBottom = b;
    if (b - p.NormTop < 768) p.NormTop = b - 768;
  }
  return p;
}
