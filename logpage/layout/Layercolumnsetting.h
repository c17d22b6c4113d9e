#pragma once
// The layer (pattern) column: hatch size, colouring rule, the text printed over the hatches,
// the width rule, the order in which the four hatch code trees are consulted and three
// decoration options. Stored in the layout file as the object "log". The hatch set itself is
// the layout's; this block names its trees only by code.

#include <cstdint>
#include <vector>

class TZrJsonObject;

class TLayerColumnSetting {
 public:
  std::int32_t hach_size = 12;
  // 0 no colouring ("none"), 1 as the rock and rock-facies hatches say ("rock_form"), 2 as
  // the stratum and rock-body division says ("division").
  std::int32_t hach_color = 1;
  // 0 none ("none"), 1 rock and facies symbols ("rock_soil"), 2 engineering classification
  // name ("engineer"), 3 stratum and rock-body division ("division").
  std::int32_t show_boring_log_text = 0;
  // 0 fixed ("fix"), 1 "soil", 2 "spt".
  std::int32_t boring_log_width = 0;
  // Hatch code trees in the order they are consulted: 1 rock, 2 form, 3 mrock, 4 mform.
  std::vector<std::int32_t> priority = {3, 4, 1, 2};
  bool expand_decoration = true;
  bool tuffecious_by_tuff_clay = false;  // tuffaceous clay also gets the tuff diagonals
  std::int32_t weather_line_type = 0;    // 0 "type1", 1 "type2"

  // "hach_size" and the two flags over the current values; the coded members are set on
  // every read (a missing or unknown word gives the code of the default word). "priority"
  // is taken from an object's string members in stored order, keys ignored, unknown words
  // and other kinds skipped; a missing "priority" or one that is no object gives rock,
  // mrock, form, mform. False, changing nothing, without an object. A member of the wrong
  // kind throws the JSON model's exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // Every member in reading order; "priority" as an object of "priority_1", "priority_2", ...
  // by list position (an unknown code writes nothing under its number). False without an
  // object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TLayerColumnSetting&) const = default;
};
