#pragma once
// The groups of the elements drawn beside the depth axis: the groundwater level marks, the
// strainer positions and the depth gauge with its labels.

#include "Slogsettingbase.h"

#include <cstdint>

class TWaterLevelSetting : public TBasicSLogSetting {
 public:
  bool show_only_first = false;  // only the initial water level of a borehole
  bool show_date = true;
  bool show_year = true;
  bool show_wl_text = false;     // the level's value beside the mark
  std::int32_t size = 150;       // mark size, 0.01 mm
  bool coloring = false;         // clear and muddy water in different colours
  std::int32_t pullout_width = 1400;  // leader line, 0.01 mm; 0: derived by the layout
  bool choose_wl = false;
  bool ranged_wl = false;

  TWaterLevelSetting() : TBasicSLogSetting(true, 1000) {}

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TWaterLevelSetting&) const = default;
};

class TStrainerSetting : public TBasicSLogSetting {
 public:
  TStrainerSetting() : TBasicSLogSetting(false, 20) {}

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TStrainerSetting&) const = default;
};

// Where the depth gauge writes its labels ("depth_step").
enum TSLogDepthStep : std::int32_t {
  dsStep = 0,   // "step": at equal intervals of `step`
  dsLayer = 1,  // "layer": at every layer boundary
};

class TDepthGaugeSetting : public TBasicSLogSetting {
 public:
  std::int32_t depth_step = dsLayer;  // TSLogDepthStep; a file without the key gives dsStep
  std::int32_t step = 1000;           // label interval, mm of depth
  std::int32_t subdecimals = 2;
  std::int32_t line_step = 1000;      // tick interval, mm of depth
  bool show_classfication = false;    // label the boundaries of the classification columns too
  bool elevation = false;             // elevations instead of depths

  TDepthGaugeSetting() : TBasicSLogSetting(true, 100) {}

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TDepthGaugeSetting&) const = default;
};
