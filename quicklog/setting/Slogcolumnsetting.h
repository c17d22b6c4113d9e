#pragma once
// The group of the simplified column itself: hatch size and colouring, the text written in
// the column, how its width is chosen, the order in which the hatch code trees are consulted
// and three drawing options.

#include "Slogsettingbase.h"

#include <QList>

#include <cstdint>

// Colouring of the column ("hach_color").
enum TSLogHachColor : std::int32_t {
  hcNone = 0,      // "none"
  hcRockForm = 1,  // "rock_form": as the rock and rock-form hatches specify
  hcDivision = 2,  // "division"
};

// Text written in the column ("show_boring_log_text").
enum TSLogColumnText : std::int32_t {
  ctNone = 0,      // "none"
  ctRockSoil = 1,  // "rock_soil": rock and lithofacies symbols
  ctEngineer = 2,  // "engineer": engineering classification names
  ctDivision = 3,  // "division": stratum and rock-body division
};

// How the column width is chosen ("boring_log_width").
enum TSLogColumnWidth : std::int32_t {
  cwFix = 0,   // "fix": the fixed `width`
  cwSoil = 1,  // "soil"
  cwSpt = 2,   // "spt"
};

// The hatch code trees, as entries of the priority list.
enum TSLogHatchTree : std::int32_t {
  htRock = 1,   // "rock"
  htForm = 2,   // "form"
  htMRock = 3,  // "mrock": metamorphic rock
  htMForm = 4,  // "mform": metamorphic form
};

// How weathering is drawn ("weather_line_type").
enum TSLogWeatherLine : std::int32_t {
  wlType1 = 0,  // "type1"
  wlType2 = 1,  // "type2"
};

class TLogSetting : public TBasicSLogSetting {
 public:
  std::int32_t hach_size = 13;                  // pattern scale in tenths
  std::int32_t hach_color = hcNone;             // TSLogHachColor; a file without it: hcRockForm
  std::int32_t show_boring_log_text = ctNone;   // TSLogColumnText
  std::int32_t boring_log_width = cwFix;        // TSLogColumnWidth
  QList<std::int32_t> priority;                 // TSLogHatchTree entries, first consulted first
  bool expand_decoration = true;                // "拡張修飾"
  bool tuffecious_by_tuff_clay = false;         // "凝灰質粘土は凝灰質を付加"
  std::int32_t weather_line_type = wlType1;     // TSLogWeatherLine

  TLogSetting();

  // The list 1, 3, 2, 4.
  static QList<std::int32_t> DefaultPriority();

  // "priority" is an object whose members are taken in their order whatever their keys: each
  // known word appends its tree, other words and members that are no string are skipped; a
  // missing "priority" or one that is no object gives the default list.
  bool ReadJson(const TZrJsonObject* json) override;
  // "priority" as an object of "priority_<position>" members, counted from 1; an entry
  // outside 1 to 4 writes nothing and leaves its position unused.
  bool WriteJson(TZrJsonObject* json) const override;

  bool operator==(const TLogSetting&) const = default;
};
