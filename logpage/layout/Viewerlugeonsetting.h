#pragma once
// The Lugeon test column of the graph-test column: a part with the test values and the
// pressure-injection graph, its form, what stands for a missing critical pressure and how the
// graphs are scaled. Stored as the object "lugeon_setting" inside "graph_tests".

#include <cstdint>

class TZrJsonObject;

// Form of the column ("view_type").
enum TLugeonViewType : std::int32_t {
  lvtDefault = 0,    // "default": as the guideline prescribes
  lvtOriginal1 = 1,  // "original1": the extended form
};

// What stands in place of a missing critical pressure Pc ("pc_empty").
enum TLugeonPcEmpty : std::int32_t {
  lpeHyphen = 0,  // "hyphen"
  lpePm = 1,      // "pm": the maximum pressure Pm
};

// Scale of the graphs ("graph_size").
enum TLugeonGraphSize : std::int32_t {
  lgsAuto = 0,     // "auto": each test by its own data
  lgsAllMax = 1,   // "all_max": all tests at the largest input values
  lgsDefined = 2,  // "defined": all tests at pressure_max_scale and injection_max_scale
};

class TViewerLugeonSetting {
 public:
  bool show = false;
  std::int32_t width = 0;  // kept equal to value_width + graph_width
  std::int32_t value_width = 500;
  std::int32_t graph_width = 6300;
  std::int32_t view_type = lvtDefault;  // TLugeonViewType
  std::int32_t pc_empty = lpeHyphen;    // TLugeonPcEmpty
  std::int32_t graph_size = lgsAuto;    // TLugeonGraphSize
  std::int32_t pressure_max_scale = 2;  // MPa
  std::int32_t injection_max_scale = 30;  // l/min/m

  // Scalars over the current values (an absent key keeps its value); the three words are set
  // on every read, an absent or unknown word giving the default. False, changing nothing,
  // without an object; a member of the wrong kind throws the JSON model's exception and
  // leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The nine members in reading order; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  // A new width: value_width scaled by new / old width (exact product, truncated toward
  // zero), graph_width what is left. From an old width of 0 value_width stays.
  void Resize(std::int32_t newWidth);
  // width := value_width + graph_width.
  void UpdateWidth();

  bool operator==(const TViewerLugeonSetting&) const = default;
};
