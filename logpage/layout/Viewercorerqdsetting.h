#pragma once
// The core column's three line graphs (core recovery, maximum core length, RQD): which are
// drawn, their colours, the ruled-line colour and the 1 m cut of long depth ranges. Stored in
// the layout file as the object "core_and_rqd". Colours are TColor values (0x00BBGGRR).

#include <cstdint>

class TZrJsonObject;

class TViewerCoreRqdSetting {
 public:
  bool show_core_aquisition = true;
  bool show_max_core_length = true;
  bool show_rqd = true;
  std::int32_t core_aquisition_color = 0xFF0000;  // blue
  std::int32_t max_core_length_color = 0x000000;  // black
  std::int32_t rqd_color = 0x0000FF;              // red
  std::int32_t grid_color = 0x000000;             // black
  bool force_1m = false;                          // a range longer than 1 m counts as 1 m

  // The eight members over the current values (an absent key keeps its value); false,
  // changing nothing, without an object. A member of the wrong kind throws the JSON model's
  // exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The eight members in reading order; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TViewerCoreRqdSetting&) const = default;
};
