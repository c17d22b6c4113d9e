#pragma once
// How the groundwater levels are marked: all levels or only the first, with or without their
// dates, coloured by kind or not. Stored in the layout file as the object "water_level".

class TZrJsonObject;

class TViewerWaterLevelSetting {
 public:
  bool show_only_first = false;  // only the first level drawn
  bool show_date = true;
  bool coloring = true;          // each level in the colour of its kind

  // The three members over the current values (an absent key keeps its value); false,
  // changing nothing, without an object. A member of the wrong kind throws the JSON model's
  // exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "show_only_first", "show_date", "coloring"; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TViewerWaterLevelSetting&) const = default;
};
