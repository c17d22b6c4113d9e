#pragma once
// The settings of the expanded CAD chart: its scale, which parts are shown, the flag-raising
// label at the head of the borehole, and the three columns placed freely on the sheet (depth
// gauge, log with hatches, strainer). They are the "expand_mode" object of a `.vbgwset` file.
//
// Reads take each member's current value as the default of its key, so a missing key keeps
// the member; word options fall back to the fixed texts each reader names. A value of the
// wrong kind raises the JSON model's errors out of these reads: the document's file reader
// catches them.

#include <QString>

#include <cstdint>
#include <vector>

class TZrJsonObject;

namespace wellgauge {

// The largest scale denominator and flag the chart can draw: paper lengths (0.01 mm, up to
// 500 mm) times the scale stay within 32 bits. A value read beyond them keeps its default.
inline constexpr std::int32_t kGWMaxScale = 10000;
inline constexpr std::int32_t kGWMaxFlagLength = 50000;  // 0.01 mm
inline constexpr std::int32_t kGWMaxFlagAngle = 180;     // degrees
// The same for the columns' widths and the text heights (0.01 mm), and the depth labels'
// decimals (as the box takes them).
inline constexpr std::int32_t kGWMaxWidth = 50000;
inline constexpr std::int32_t kGWMinTextHeight = 10;
inline constexpr std::int32_t kGWMaxTextHeight = 10000;
inline constexpr std::int32_t kGWMaxSubdecimals = 4;
// Positions from the chart's origin (0.01 mm, either side), the hatch scale in tenths (as the
// main window's box takes it), the depth gauge's intervals (mm of depth) and the elevation
// correction (metres with five decimals).
inline constexpr std::int32_t kGWMaxPosition = 200000;
inline constexpr std::int32_t kGWMinHachSize = 5;
inline constexpr std::int32_t kGWMaxHachSize = 50;
inline constexpr std::int32_t kGWMaxDepthStep = 1000000;
inline constexpr std::int32_t kGWMaxElevationCorrect = 100000000;

// The base of the three column classes: place and width on the sheet, 0.01 mm.
class TBasicGWLogSetting {
 public:
  virtual ~TBasicGWLogSetting() = default;
  // The column's object: false for a null object, else the base members and the class's own.
  virtual bool ReadJson(const TZrJsonObject* json) = 0;
  virtual bool WriteJson(TZrJsonObject* json) const = 0;

  // "show", "x0", "y0", "caption_y0", "width".
  void ReadBaseJson(const TZrJsonObject& json);
  void WriteBaseJson(TZrJsonObject& json) const;

  bool show = true;
  std::int32_t x0 = 0;
  std::int32_t y0 = 0;
  std::int32_t caption_y0 = 0;
  std::int32_t width = 100;

 protected:
  TBasicGWLogSetting(bool show, std::int32_t width) : show(show), width(width) {}
  TBasicGWLogSetting(const TBasicGWLogSetting&) = default;
  TBasicGWLogSetting& operator=(const TBasicGWLogSetting&) = default;
  bool SameBase(const TBasicGWLogSetting& other) const;
};

class TDepthGaugeSetting : public TBasicGWLogSetting {
 public:
  TDepthGaugeSetting() : TBasicGWLogSetting(true, 100) {}
  TDepthGaugeSetting(const TDepthGaugeSetting&) = default;
  TDepthGaugeSetting& operator=(const TDepthGaugeSetting&) = default;
  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;
  bool operator==(const TDepthGaugeSetting& other) const;

  std::int32_t depth_step = 1;  // 1 "layer": a label at every layer boundary, 0 "step"
  std::int32_t step = 1000;     // label interval, mm of depth
  std::int32_t subdecimals = 2;
  std::int32_t line_step = 1000;  // tick interval, mm of depth
};

class TLogSetting : public TBasicGWLogSetting {
 public:
  TLogSetting() : TBasicGWLogSetting(true, 600) {}
  TLogSetting(const TLogSetting&) = default;
  TLogSetting& operator=(const TLogSetting&) = default;
  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;
  bool operator==(const TLogSetting& other) const;

  std::int32_t hach_size = 12;             // hatch scale in tenths
  std::int32_t hach_color = 0;             // 0 "none", 1 "rock_form", 2 "division"
  std::int32_t show_boring_log_text = 0;   // 0 "none", 1 "rock_soil", 2 "engineer", 3 "division"
  std::int32_t boring_log_width = 0;       // 0 "fix", 1 "soil", 2 "spt"
  std::vector<std::int32_t> priority{1, 3, 2, 4};  // 1 rock, 2 form, 3 mrock, 4 mform
  bool expand_decoration = true;
  bool tuffecious_by_tuff_clay = false;
};

class TStrainerSetting : public TBasicGWLogSetting {
 public:
  TStrainerSetting() : TBasicGWLogSetting(false, 20) {}
  TStrainerSetting(const TStrainerSetting&) = default;
  TStrainerSetting& operator=(const TStrainerSetting&) = default;
  bool ReadJson(const TZrJsonObject* json) override;
  bool WriteJson(TZrJsonObject* json) const override;
  bool operator==(const TStrainerSetting& other) const;

  bool simple = false;  // drawn as a single line
};

class TGWExpandModeSetting {
 public:
  // The whole block; false for a null object, a missing "flags" or "strainer" object, or a
  // column that fails. Members read before a failure keep their new values (the document
  // reads into a fresh copy).
  bool ReadJson(const TZrJsonObject* json);
  bool WriteJson(TZrJsonObject* json) const;
  // The flag fields as the object "flags"; false for a null object.
  bool ReadFlags(const TZrJsonObject* json);
  bool WriteFlags(TZrJsonObject* json) const;
  bool operator==(const TGWExpandModeSetting& other) const;

  std::int32_t scale = 100;
  bool show_bottom_depth = false;
  bool show_casing_depth = false;
  bool show_wl_line = false;
  bool show_flow = true;
  bool show_legend = true;
  // The flag fields.
  bool show_flag = true;
  bool show_boring_name = true;
  bool show_elevation = true;
  bool use_file_elevation = true;
  bool show_depth = true;
  bool show_coodinate = false;
  bool show_angle_dir = false;
  std::int32_t flag_angle = 0;
  std::int32_t flag_height = 2000;
  std::int32_t flag_length = 2000;
  std::int32_t flag_side = 1;  // 0 left, 1 right
  QString elevation_refer = QStringLiteral("T.P.");
  std::int32_t elevation_correct = 0;  // metres x 100000
  // The columns.
  TDepthGaugeSetting depth_gauge;
  TLogSetting log;
  TStrainerSetting strainer;
};

}  // namespace wellgauge
