#pragma once
// How the N-value graph of the standard penetration test is drawn and worded: line colour,
// the rule for values beyond the right end, the arrow, the point size and the switches of the
// N-value texts. Held by value in the SPT block of a layout (object "graph_setting") and in
// the graph drawers.

#include <cstdint>

class TZrJsonObject;

// How a graph whose right end is 60 treats the tests ("sixty_line").
enum TSptSixtyLine : std::int32_t {
  slMax60 = 0,          // "max_60": every test against the 60 end
  slStrike50Is50 = 1,   // "strike50_is_50": a test stopped at 50 blows limited at 50
  slUnder30cmIs50 = 2,  // "under30cm_is_50"
  slMax50 = 3,          // "max_50": every test limited at 50
};

// How values beyond the right end are drawn ("over_fifty").
enum TSptOverFifty : std::int32_t {
  ofNormal = 0,  // "normal": the line runs to the right end
  ofFixed = 1,   // "fixed": the line meets the right end fix_pitch above or below the point
  ofLimit = 2,   // "limit": the point on the right end
};

// The arrow at values beyond the right end ("arrow").
enum TSptArrow : std::int32_t {
  saNone = 0,     // "none"
  saInside = 1,   // "inside": inside the graph, pointing at the right end
  saOutside = 2,  // "outside": right of the right end
};

// The largest fixed pitch a graph can draw, above or below the point (mm of depth: 100 m); a
// larger one read keeps the current value, typed gets the range message.
inline constexpr std::int32_t kSPTMaxFixPitch = 100000;
// A pitch within it, above or below.
inline bool FixPitchInRange(std::int32_t pitch) { return pitch >= -kSPTMaxFixPitch && pitch <= kSPTMaxFixPitch; }

// The radius of the point circles a graph draws, 0.01 mm: 0.01 to 10.00 mm, 0.50 mm by default.
// A radius read outside it gives the default; typed, it gets the range message.
inline constexpr std::int32_t kSPTMinCircleSize = 1;
inline constexpr std::int32_t kSPTMaxCircleSize = 1000;
inline constexpr std::int32_t kSPTDefaultCircleSize = 50;
inline bool CircleSizeInRange(std::int32_t size) { return size >= kSPTMinCircleSize && size <= kSPTMaxCircleSize; }

class TSPTGraphSetting {
 public:
  std::int32_t color = 0;                // TColor of the line and the point circles
  bool round_conversion = false;         // a converted N value below 10 without its decimal
  bool show_conversion = true;           // the converted N value, else blows and penetration
  bool always_show_denominator = false;  // the penetration even when it is the standard one
  std::int32_t omit_value = 500;         // mm: a detail record written without denominator
  bool show_sucide = false;              // the self-sinking word of the remark after the N text
  bool show_no_length = true;            // "貫入不能" for blows with less than 10 mm
  std::int32_t sixty_line = slStrike50Is50;  // TSptSixtyLine
  std::int32_t over_fifty = ofNormal;        // TSptOverFifty
  std::int32_t arrow = saInside;             // TSptArrow
  std::int32_t fix_pitch;                    // mm of depth (up to kSPTMaxFixPitch either way), or the no-value mark
  std::int32_t circle_size = kSPTDefaultCircleSize;  // radius of the point circles (0.01 mm, within the range above)

  TSPTGraphSetting();

  // The twelve keys over the current values (an absent scalar keeps its value, a fixed pitch
  // outside its range too; a radius outside its range gives the default); the three words are
  // set on every read, compared exactly, an absent or unknown word giving the
  // default. False, changing nothing, without an object. A member of the wrong kind throws
  // the JSON model's exception and leaves the setting as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The twelve keys in reading order, the enumerations as words (a sixty_line outside its
  // list as the empty text), a pitch without value as the integer of the mark; false without
  // an object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TSPTGraphSetting&) const = default;
};
