#pragma once
// The groups of the in-situ test and sampling marks, the three classification columns
// (weathering, alteration, rock class) and the Lugeon value column.

#include "Slogsettingbase.h"

#include "Boringlogtablecolorsetting.h"

#include <cstdint>

// Notation of borehole loading test values ("pore_loading_value_type").
enum TSLogLoadingValueType : std::int32_t {
  lvFloat = 0,  // "float"
  lvExp = 1,    // "exp"
};

class TTestAndSamplingSetting : public TBasicSLogSetting {
 public:
  bool show_test = true;
  bool show_sampling = true;
  bool show_text = false;         // a text beside the marks, `text_width` wide
  std::int32_t text_width = 500;  // 0.01 mm
  std::int32_t pore_loading_value_type = lvExp;  // TSLogLoadingValueType

  TTestAndSamplingSetting() : TBasicSLogSetting(true, 100) {}

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TTestAndSamplingSetting&) const = default;
};

// The classification a column shows.
enum TSLogClassificationKind : std::int32_t {
  ckWeathering = 0,
  ckAlteration = 1,
  ckRockClass = 9,
};

class TClassificationSetting : public TBasicSLogSetting {
 public:
  // TSLogClassificationKind, given by the owner; never read from or written to a file.
  std::int32_t kind;
  bool coloring = false;  // cells filled with the colours of `color_setting`
  TBoringLogTableColorSetting color_setting;

  explicit TClassificationSetting(std::int32_t kind = ckWeathering)
      : TBasicSLogSetting(false, 500), kind(kind) {}

  // A missing "color_setting", or one that is no object, keeps the colour table and gives
  // true; otherwise the table's reader decides the result.
  bool ReadJson(const TZrJsonObject* json) override;
  // When the table's writer fails the result is false and "color_setting" is not added.
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TClassificationSetting&) const = default;
};

class TLugeonSetting : public TBasicSLogSetting {
 public:
  bool show_subdecimals = false;
  bool fixed_width = false;
  bool minimam_width = false;

  TLugeonSetting() : TBasicSLogSetting(false, 800) {}

  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TLugeonSetting&) const = default;
};
