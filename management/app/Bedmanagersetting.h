#pragma once
// Siteboard's application setting "BedManager": its key in the suite's registry, which holds
// the main window's placement, and its folder of the suite's default data folder, which holds
// bed_manager_setting.json. One instance, built before any window.

#include "Basicboringlogappsetting.h"

class QWidget;

class TBedManagerSetting : public TBasicBoringLogAppSetting {
 public:
  TBedManagerSetting();
  ~TBedManagerSetting() override;

  // Restores the window's placement from the key (created on a first start, when nothing is
  // restored); the rectangle is kept on the nearest monitor. True when the key does not open,
  // else the result of the restore.
  bool LoadWindowPlacement(QWidget* window);
  // Stores the window's placement as the ten values of the key; true when the key does not
  // open, else the result of the store.
  bool SaveWindowPlacement(QWidget* window);
};

extern TBedManagerSetting BedManagerSetting;
