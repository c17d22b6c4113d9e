#pragma once
// The drilling-information column (kinds "drilling_info1" and "drilling_info2"): up to nine
// equal sub-columns switched on or off, how core tubes and bits are named and the unit of the
// pressures. Stored as the object "drilling_info" of the layout file.

#include <cstdint>

class TZrJsonObject;

// Unit of the feed and water-feed pressures ("drilling_unit").
enum TDrillingUnit : std::int32_t {
  duMPa = 0,  // "MPa"
  duKPa = 1,  // "kPa"
  duKN = 2,   // "kN": kN/m2
  duKgf = 3,  // "kgf": kgf/cm2
};

class TDrillingInfoColumnSetting {
 public:
  // The nine sub-columns, in column order.
  bool show_date = false;
  bool show_speed = false;
  bool show_pore_size_protection = false;
  bool show_tube_and_bit = true;
  bool show_pressure = false;
  bool show_rotation = false;
  bool show_source_pressure = false;
  bool show_source_volumne = true;
  bool show_drai_volume = true;
  bool use_short_name = true;  // core tubes and bits by their abbreviations; no sub-column
  std::int32_t width = 0;
  std::int32_t column_width = 400;  // each shown sub-column
  bool allow_bottom_down = false;   // an entry's underline may go below its depth
  std::int32_t drilling_unit = duMPa;  // TDrillingUnit

  // The members over the current values (an absent key keeps its value, "width" taken as
  // stored); the unit set anew from its word ("kPa", "kN", "kgf"; else MPa). False, changing
  // nothing, without an object; a member of the wrong kind throws the JSON model's exception
  // and leaves the setting as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The fourteen members in reading order; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  // The number of the nine sub-columns shown.
  std::int32_t ShownColumnCount() const;
  // width := newWidth; column_width := newWidth / the shown count (at least 1), truncated
  // toward zero.
  void SetWidth(std::int32_t newWidth);
  // width := column_width x the shown count (0 when none is shown).
  void UpdateWidth();

  bool operator==(const TDrillingInfoColumnSetting&) const = default;
};
