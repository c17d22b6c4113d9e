#include "Dirivazavsetting.h"

#include "ZrRegistry.h"

using namespace Qt::Literals::StringLiterals;

TDirIvazavSetting DirIvazavSetting;

TDirIvazavSetting::TDirIvazavSetting() : TBasicBoringLogAppSetting(u"DirIvazav"_s, QString()) {}

TDirIvazavSetting::~TDirIvazavSetting() = default;

bool TDirIvazavSetting::LoadFormPlacement(QWidget* window) {
  // Opened so that a missing key is created, as a first start leaves it; only read here.
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (!registry.OpenKey(GetRegistryKey(), true)) return true;  // the window keeps its designed place
  return LoadWindowPlacement(window, registry);
}

bool TDirIvazavSetting::SaveFormPlacement(QWidget* window) {
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (!registry.OpenKey(GetRegistryKey(), true)) return true;
  return SaveWindowPlacement(window, registry);
}
