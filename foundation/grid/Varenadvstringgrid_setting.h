#pragma once
// The three behaviour settings of the sheet grids: the automatic switching of the Japanese
// input method, the automatic opening of drop-down lists and the Enter mode. Plain data
// (QtCore only): the editor's view setting derives from it and the settings file keeps it.

#include <cstdint>

class TVarenAdvStringGridSetting {
 public:
  TVarenAdvStringGridSetting() = default;
  virtual ~TVarenAdvStringGridSetting();
  TVarenAdvStringGridSetting(const TVarenAdvStringGridSetting&) = default;
  TVarenAdvStringGridSetting& operator=(const TVarenAdvStringGridSetting&) = default;
  bool operator==(const TVarenAdvStringGridSetting&) const = default;

  // "日本語IMEの自動切り替えをする": the editor changes the input-method mode of the focused
  // control only while this is on.
  bool auto_ime = true;
  // On: a drop-down cell opens its list as soon as editing starts; off: only after the down key.
  bool auto_combo = false;
  // The Enter mode of the grids' common behaviour, 0 to 3 (TGridEnterMode: none, as Tab,
  // down, down from the cell where a run of Tabs began).
  std::int32_t enter_mode = 3;
};
