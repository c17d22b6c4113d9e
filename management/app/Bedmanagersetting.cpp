/*
 * Keeps the main window's placement under the current user's registry key: both methods open the
 * key themselves and leave the values to the base class.
 */
#include "Bedmanagersetting.h"

#include "ZrRegistry.h"

using namespace Qt::Literals::StringLiterals;

TBedManagerSetting BedManagerSetting;

TBedManagerSetting::TBedManagerSetting() : TBasicBoringLogAppSetting(u"BedManager"_s, QString()) {}

TBedManagerSetting::~TBedManagerSetting() = default;

bool TBedManagerSetting::LoadWindowPlacement(QWidget* window) {
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (!registry.OpenKey(GetRegistryKey(), true)) return true;  // the window keeps the system's place
  return TBasicBoringLogAppSetting::LoadWindowPlacement(window, registry);
}

bool TBedManagerSetting::SaveWindowPlacement(QWidget* window) {
  TZrRegistry registry(TZrRootKey::CurrentUser);
  // A key that does not open is no error: nothing is stored and closing can go on.
  if (!registry.OpenKey(GetRegistryKey(), true)) return true;
  return TBasicBoringLogAppSetting::SaveWindowPlacement(window, registry);
}
