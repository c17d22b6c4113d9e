#pragma once
// What every column of the simplified log has in common: whether it is drawn, where it lies and
// how wide it is, and the reading and writing of these five values as members of one JSON
// object. Each column's setting group derives from it and adds its own members after these.

#include <QString>

#include <cstdint>

class TZrJsonObject;

// The sizes the simplified log can lay out, in 0.01 mm: column widths from 0 to 500 mm, text
// heights from 0.1 mm to 100 mm; up to four decimals on the depth gauge. Read from a setting
// file, a value outside its range keeps the current (default) value; the width and text size
// dialog refuses it.
inline constexpr std::int32_t kSLogMinWidth = 0;
inline constexpr std::int32_t kSLogMaxWidth = 50000;
inline constexpr std::int32_t kSLogMinTextHeight = 10;
inline constexpr std::int32_t kSLogMaxTextHeight = 10000;
inline constexpr std::int32_t kSLogMaxSubdecimals = 4;
// The largest scale denominator and flag a page can draw: paper lengths up to kSLogMaxWidth
// times the scale (the DXF back end's multiplier) stay within 32 bits.
inline constexpr std::int32_t kSLogMaxScale = 10000;
inline constexpr std::int32_t kSLogMaxFlagLength = kSLogMaxWidth;  // 0.01 mm: 500 mm
inline constexpr std::int32_t kSLogMaxFlagAngle = 180;             // degrees
// Positions of a column and its caption from the log's origin (0.01 mm, either side): 2 m of
// paper, which times the largest scale still fits 32 bits.
inline constexpr std::int32_t kSLogMaxPosition = 200000;
// The hatch scale in tenths, as the main window's box takes it.
inline constexpr std::int32_t kSLogMinHachSize = 5;
inline constexpr std::int32_t kSLogMaxHachSize = 50;
// The depth gauge's label and tick intervals, mm of depth: 1 mm to 1 km.
inline constexpr std::int32_t kSLogMaxDepthStep = 1000000;
// The elevation correction, metres with five decimals: up to 1000 m either way.
inline constexpr std::int32_t kSLogMaxElevationCorrect = 100000000;
// The result graphs' scales: wave speeds in m/s, the permeability's powers of ten.
inline constexpr std::int32_t kSLogMaxWaveSpeed = 100000;
inline constexpr std::int32_t kSLogMaxPermeabilityExp = 20;


class TBasicSLogSetting {
 public:
  bool show;                   // the column is drawn
  std::int32_t x0 = 0;         // 0.01 mm from the log's origin; set by the layout pass
  std::int32_t y0 = 0;         // 0.01 mm
  std::int32_t caption_y0 = 0; // 0.01 mm; negative moves the caption upwards
  std::int32_t width;          // 0.01 mm (the depth gauge: its scale bar)

  virtual ~TBasicSLogSetting() = default;

  // The five members over the current values (a missing key keeps the field); false,
  // changing nothing, without an object. A text where an integer stands throws the JSON
  // model's conversion error, which the setting document catches.
  virtual bool ReadJson(const TZrJsonObject* json);
  // Adds "show", "x0", "y0", "caption_y0", "width" in this order; false without an object.
  virtual bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TBasicSLogSetting&) const = default;

 protected:
  TBasicSLogSetting(bool show, std::int32_t width) : show(show), width(width) {}
  TBasicSLogSetting(const TBasicSLogSetting&) = default;
  TBasicSLogSetting& operator=(const TBasicSLogSetting&) = default;
};
