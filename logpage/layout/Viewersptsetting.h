#pragma once
// The SPT column of the graph-test column: whether it is shown, its width and the widths of
// its sub-columns (depth range, three blow counts per 10 cm, total, N value, the N-value graph,
// 50 blows, self-sinking), its display style, what is written on the graph and the graph's
// own setting. Stored as the object "spt_setting" inside "graph_tests".

#include "Sptgraphsetting.h"

#include <cstdint>

class TZrJsonObject;

// Display style of the column ("type").
enum TSptDisplayType : std::int32_t {
  sdtNormal = 0,    // "normal": the current guideline
  sdtForceOld = 1,  // "force_old": the old JACIC style
  sdtSimple = 2,    // "simple": the simplified style
};

// Unit of the penetration texts in the simplified style ("unit_type").
enum TSptUnitType : std::int32_t { sutAuto = 0, sutMm = 1, sutCm = 2 };

// What is written at each test on the graph ("line_text").
enum TSptLineText : std::int32_t {
  sltNone = 0,
  sltConversion = 1,
  sltNValue = 2,
  sltTimes = 3,
  sltConvTimes = 4,
  sltNValTimes = 5,
  sltDetail = 6,
  sltConvDetail = 7,
  sltNValDetail = 8,
};

// Size of the depth texts of the test range ("depth_text_size").
enum TSptDepthTextSize : std::int32_t { sdsNormal = 0, sdsSmall1 = 1, sdsSmall2 = 2 };

class TViewerSptSetting {
 public:
  bool show = false;
  std::int32_t max_n = 50;  // the N value at the right end of the graph, 50 or 60
  bool show_sub_gauge = false;
  std::int32_t grid_color = 0x000000;
  bool show_fifty_times = false;  // the 50-blow sub-column
  bool show_free_times = false;   // the self-sinking sub-column
  std::int32_t width = 0;
  std::int32_t depth_width = 600;
  std::int32_t times_width = 500;  // each of the three blow-count sub-columns
  std::int32_t total_width = 600;
  std::int32_t n_value_width = 500;
  std::int32_t graph_width = 5000;
  std::int32_t fifty_times_width = 500;
  std::int32_t free_times_width = 500;
  bool show_times = true;
  bool show_nvalue = true;
  std::int32_t line_text = sltNone;         // TSptLineText
  std::int32_t type = sdtNormal;            // TSptDisplayType
  std::int32_t unit_type = sutAuto;         // TSptUnitType
  std::int32_t depth_text_size = sdsNormal; // TSptDepthTextSize
  TSPTGraphSetting graph_setting;

  // Scalars over the current values (an absent key keeps its value). Every read sets the
  // enumerations anew from their words: "max_n" is 60 only for 60 and 50 otherwise, absent
  // included; the style comes from the older "force_old_version", then from "type". Without a
  // "graph_setting" object the block is of the older form whose graph keys stand here: they
  // go into the graph setting, and a "fix_pitch" that is neither 0 nor the no-value mark makes
  // its over-fifty mode "fixed" (0 becomes the no-value mark). False, changing nothing,
  // without an object; a member of the wrong kind throws the JSON model's exception and
  // leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // Every member in reading order, then the object "graph_setting"; the older keys are never
  // written. False without an object, else the graph setting's result.
  bool WriteJson(TZrJsonObject* json) const;

  // Sets "width" alone.
  void SetWidth(std::int32_t newWidth);
  // A new width with the seven sub-widths scaled by new / old width, the exact product
  // truncated toward zero. From an old width of 0 nothing is scaled: the sub-widths stay.
  void Resize(std::int32_t newWidth);
  // graph_width := width less the sub-columns the style shows; leaveOutExtras drops the
  // 50-blow and self-sinking sub-columns (a style other than normal drops them too). May
  // become 0 or negative: no clamping.
  void UpdateGraphWidth(bool leaveOutExtras);

  bool operator==(const TViewerSptSetting&) const = default;
};
