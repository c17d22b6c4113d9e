#pragma once
// The groups of the test-result graphs right of the log: N values, PS logging and RQD, which
// share column slots through `group` and `index`, and the permeability column of its own.

#include "Slogsettingbase.h"

#include "Sptgraphsetting.h"

#include <cstdint>

// A result column that shares a slot: `group` is the slot (0 to 2, outwards from the log),
// `index` its place within the slot. Values outside 0 to 2 are kept as they stand.
class TBasicSLogGroupSetting : public TBasicSLogSetting {
 public:
  std::int32_t group;
  std::int32_t index;

  explicit TBasicSLogGroupSetting(bool show = false, std::int32_t width = 1500, std::int32_t group = 0,
                                  std::int32_t index = 0)
      : TBasicSLogSetting(show, width), group(group), index(index) {}
  // Copies the five base fields, `group` and `index` (also out of a derived group).
  TBasicSLogGroupSetting(const TBasicSLogGroupSetting&) = default;
  TBasicSLogGroupSetting& operator=(const TBasicSLogGroupSetting&) = default;

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TBasicSLogGroupSetting&) const = default;
};

class TSPTSetting : public TBasicSLogGroupSetting {
 public:
  std::int32_t max_n = 50;  // right end of the graph: 50 or 60
  bool ShowText = true;     // N values beside the graph
  TSPTGraphSetting graph_setting;

  TSPTSetting() : TBasicSLogGroupSetting(true, 1500, 0, 0) {}

  // "max_n" as a word: "60" gives 60, anything else 50. Without a "graph_setting" object the
  // group object is taken in its older flat form, whose keys fill the graph setting.
  bool ReadJson(const TZrJsonObject* json) override;
  // "graph_setting" is added before the graph setting fills it; its writer gives the result.
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TSPTSetting&) const = default;
};

class TPSWaveSetting : public TBasicSLogGroupSetting {
 public:
  bool show_p_wave = true;
  bool show_s_wave = true;
  std::int32_t min_value = 0;      // m/s at the left end
  std::int32_t max_value = 2000;   // m/s at the right end
  std::int32_t p_color = 0xFF0000; // TColor, blue
  std::int32_t s_color = 0x0000FF; // TColor, red

  TPSWaveSetting() : TBasicSLogGroupSetting(false, 1500, 2, 2) {}

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TPSWaveSetting&) const = default;
};

class TRQDSetting : public TBasicSLogGroupSetting {
 public:
  bool show_text = false;
  std::int32_t color = 0x800080;  // TColor, purple

  TRQDSetting() : TBasicSLogGroupSetting(false, 1500, 1, 1) {}

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TRQDSetting&) const = default;
};

// Unit of the written permeability coefficients ("permeability_unit").
enum TSLogPermeabilityUnit : std::int32_t {
  puDefault = 0,  // "default": as the log's guideline edition prescribes
  puCm = 1,       // "cm": cm/s
  puM = 2,        // "m": m/s
};

class TPermeabilitySetting : public TBasicSLogSetting {
 public:
  std::int32_t min_exp = -8;      // power of ten at the left end, m/s
  std::int32_t max_exp = -2;      // power of ten at the right end, m/s
  bool show_text = false;
  std::int32_t color = 0xFF0000;  // TColor, blue
  std::int32_t permeability_unit = puDefault;  // TSLogPermeabilityUnit

  TPermeabilitySetting() : TBasicSLogSetting(false, 1500) {}
  // Copies every field.
  TPermeabilitySetting(const TPermeabilitySetting&) = default;
  TPermeabilitySetting& operator=(const TPermeabilitySetting&) = default;

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TPermeabilitySetting&) const = default;
};
