#pragma once
// One of the two in-situ test graph columns of the graph-test column: a depth part and a
// graph area. Stored as the objects "blank_setting1" and "blank_setting2" inside
// "graph_tests".

#include <cstdint>

class TZrJsonObject;

class TViewerBlankSetting {
 public:
  bool show = false;
  std::int32_t width = 0;  // kept equal to depth_width + graph_width
  std::int32_t depth_width = 700;
  std::int32_t graph_width = 5300;
  std::int32_t grid_color = 0x808080;

  // The five members over the current values (an absent key keeps its value); false,
  // changing nothing, without an object. A member of the wrong kind throws the JSON model's
  // exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The five members in reading order; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  // A new width: depth_width scaled by new / old width (exact product, truncated toward
  // zero), graph_width what is left. From an old width of 0 depth_width stays.
  void Resize(std::int32_t newWidth);
  // width := depth_width + graph_width.
  void UpdateWidth();

  bool operator==(const TViewerBlankSetting&) const = default;
};
