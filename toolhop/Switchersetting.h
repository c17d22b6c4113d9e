#pragma once
// Toolhop's setting object: the setting "Switcher" with no file of its own. It keeps no values;
// loading and saving only make sure its folder in the default data folder exists.

#include "Basicboringlogappsetting.h"

class TSwitcherSetting : public TBasicBoringLogAppSetting {
 public:
  TSwitcherSetting();

  // Resolves the data-file path, which creates the "Switcher" default data folder. True.
  bool Load();
  // The same, then opens the per-user registry for writing and writes nothing. True.
  bool Save();
};
