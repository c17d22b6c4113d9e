#include "Switchersetting.h"

#include "ZrRegistry.h"

TSwitcherSetting::TSwitcherSetting() : TBasicBoringLogAppSetting(QStringLiteral("Switcher"), QString()) {}

bool TSwitcherSetting::Load() {
  GetDataFilePath();
  return true;
}

bool TSwitcherSetting::Save() {
  GetDataFilePath();
  // The launcher has nothing to store; the registry is opened the way every setting's save
  // opens it, without a key and without a write.
  [[maybe_unused]] TZrRegistry registry(TZrRootKey::CurrentUser, false);
  return true;
}
