#pragma once
// The PS logging column of the graph-test column: the P- and S-wave velocity graph, which
// waves it draws, its velocity range and colours. Stored as the object "ps_setting" inside
// "graph_tests". Colours are TColor values (0x00BBGGRR).

#include <cstdint>

class TZrJsonObject;

class TViewerPsSetting {
 public:
  bool show = false;
  std::int32_t width = 0;
  bool show_p_wave = true;
  bool show_s_wave = true;
  std::int32_t min_value = 0;     // m/sec
  std::int32_t max_value = 2000;  // m/sec
  std::int32_t p_color = 0xFF0000;  // blue
  std::int32_t s_color = 0x0000FF;  // red
  std::int32_t grid_color = 0x808080;

  // The nine members over the current values (an absent key keeps its value), then the range
  // repair: a minimum not below the maximum gives 0 and 2000. False, changing nothing,
  // without an object; a member of the wrong kind throws the JSON model's exception and
  // leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The nine members in reading order; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  // Sets "width"; the graph has no inner widths.
  void SetWidth(std::int32_t newWidth);

  bool operator==(const TViewerPsSetting&) const = default;
};
