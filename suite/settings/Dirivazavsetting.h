#pragma once
// The editor's application setting "DirIvazav": its key in the suite's registry, which holds
// the main window's placement, and its folder of the suite's default data folder, which holds
// the settings file.

#include "Basicboringlogappsetting.h"

class QWidget;

class TDirIvazavSetting : public TBasicBoringLogAppSetting {
 public:
  // The name "DirIvazav" and no setting file of its own.
  TDirIvazavSetting();
  ~TDirIvazavSetting() override;

  // Restores the window's placement from the editor's key (created on a first start, when it
  // holds no placement yet and nothing is restored); the rectangle is kept on the nearest
  // monitor. True when the key does not open, else the result of the restore.
  bool LoadFormPlacement(QWidget* window);
  // Stores the window's placement in the editor's key. True when the key does not open, else
  // the result of the store.
  bool SaveFormPlacement(QWidget* window);
};

// The editor's one instance, built when the library is loaded, before any window.
extern TDirIvazavSetting DirIvazavSetting;
