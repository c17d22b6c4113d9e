#pragma once
// The groundwater logging column of the graph-test column: a range part and the resistivity
// graph with its displayed range and ruled-line colour. Stored as the object
// "groundwater_setting" inside "graph_tests".

#include <cstdint>

class TZrJsonObject;

class TViewerGroundwaterSetting {
 public:
  bool show = false;
  std::int32_t width = 0;  // kept equal to range_width + graph_width
  std::int32_t graph_width = 3700;
  std::int32_t range_width = 800;
  std::int32_t min_value = 10;     // ohm cm
  std::int32_t max_value = 25000;  // ohm cm
  std::int32_t grid_color = 0x808080;

  // The seven members over the current values (an absent key keeps its value), then the range
  // repair: a minimum not below the maximum gives 10 and 25000. False, changing nothing,
  // without an object; a member of the wrong kind throws the JSON model's exception and
  // leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The seven members in reading order; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  // A new width: range_width scaled by new / old width (exact product, truncated toward
  // zero), graph_width what is left. From an old width of 0 range_width stays.
  void Resize(std::int32_t newWidth);
  // width := range_width + graph_width.
  void UpdateWidth();

  bool operator==(const TViewerGroundwaterSetting&) const = default;
};
