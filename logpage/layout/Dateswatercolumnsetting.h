#pragma once
// The date-and-water column ("dates_water_info"): date, water level and casing sub-columns.
// Stored as the object "dates_water" of the layout file.

#include <cstdint>

class TZrJsonObject;

class TDatesWaterColumnSetting {
 public:
  std::int32_t width = 0;
  std::int32_t date_width = 800;
  std::int32_t water_level_width = 900;
  std::int32_t casing_width = 900;

  // The four widths over the current values (an absent key keeps its value); false, changing
  // nothing, without an object. A member of the wrong kind throws the JSON model's exception
  // and leaves the setting as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "width", "date_width", "water_level_width", "casing_width"; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  // width := newWidth; date and water level newWidth / 3 each (truncated toward zero), the
  // casing what is left.
  void SetWidth(std::int32_t newWidth);
  // width := the sum of the three sub-widths.
  void UpdateWidth();

  bool operator==(const TDatesWaterColumnSetting&) const = default;
};
