#pragma once
// Sharedesk's own setting "ShareMan": its key in the suite's registry and its file name
// "share_man_setting.vheset" in its folder of the default data folder. Sharedesk keeps no
// values of its own, so nothing is ever read or written through it and the file is never made.

#include "Basicboringlogappsetting.h"

class TShareManSetting : public TBasicBoringLogAppSetting {
 public:
  // The name "ShareMan" and the file name; reads and writes nothing.
  TShareManSetting();
  ~TShareManSetting() override;
};

// Sharedesk's one instance, built when the library is loaded, before any window.
extern TShareManSetting ShareManSetting;
