#include "Gwexpandmodesetting.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace wellgauge {

namespace {

// One word option: its code and its text in the file.
struct TWord {
  std::int32_t code;
  const char16_t* text;
};

// The code of a text; `fallback` for any text not in the table.
template <std::size_t N>
std::int32_t CodeOf(const TWord (&table)[N], const QString& text, std::int32_t fallback) {
  for (const TWord& word : table)
    if (text == QStringView(word.text)) return word.code;
  return fallback;
}

// The text of a code; the text of `fallback` for a code not in the table.
template <std::size_t N>
QString TextOf(const TWord (&table)[N], std::int32_t code, std::int32_t fallback) {
  for (const TWord& word : table)
    if (word.code == code) return QString::fromUtf16(word.text);
  for (const TWord& word : table)
    if (word.code == fallback) return QString::fromUtf16(word.text);
  return QString();
}

constexpr TWord kDepthStep[] = {{1, u"layer"}, {0, u"step"}};
constexpr TWord kHachColor[] = {{0, u"none"}, {1, u"rock_form"}, {2, u"division"}};
constexpr TWord kLogText[] = {{0, u"none"}, {1, u"rock_soil"}, {2, u"engineer"}, {3, u"division"}};
constexpr TWord kLogWidth[] = {{0, u"fix"}, {1, u"soil"}, {2, u"spt"}};
constexpr TWord kPriority[] = {{1, u"rock"}, {2, u"form"}, {3, u"mrock"}, {4, u"mform"}};
constexpr TWord kSide[] = {{0, u"left"}, {1, u"right"}};

}  // namespace

// ---- the columns ----------------------------------------------------------------------------

void TBasicGWLogSetting::ReadBaseJson(const TZrJsonObject& json) {
  show = json.ReadBoolean(u"show"_s, show);
  x0 = json.ReadIntegerIn(u"x0"_s, x0, -kGWMaxPosition, kGWMaxPosition);
  y0 = json.ReadIntegerIn(u"y0"_s, y0, -kGWMaxPosition, kGWMaxPosition);
  caption_y0 = json.ReadIntegerIn(u"caption_y0"_s, caption_y0, -kGWMaxPosition, kGWMaxPosition);
  width = json.ReadIntegerIn(u"width"_s, width, 0, kGWMaxWidth);
}

void TBasicGWLogSetting::WriteBaseJson(TZrJsonObject& json) const {
  json.Add(NewJsonBoolean(u"show"_s, show));
  json.Add(NewJsonInteger(u"x0"_s, x0));
  json.Add(NewJsonInteger(u"y0"_s, y0));
  json.Add(NewJsonInteger(u"caption_y0"_s, caption_y0));
  json.Add(NewJsonInteger(u"width"_s, width));
}

bool TBasicGWLogSetting::SameBase(const TBasicGWLogSetting& other) const {
  return show == other.show && x0 == other.x0 && y0 == other.y0 && caption_y0 == other.caption_y0 &&
         width == other.width;
}

bool TDepthGaugeSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  ReadBaseJson(*json);
  depth_step = CodeOf(kDepthStep, json->ReadString(u"depth_step"_s, u"step"_s), 0);
  step = json->ReadIntegerIn(u"step"_s, step, 1, kGWMaxDepthStep);
  // Without "line_step" the ticks follow the label interval just read.
  line_step = json->ReadIntegerIn(u"line_step"_s, step, 1, kGWMaxDepthStep);
  subdecimals = json->ReadIntegerIn(u"subdecimals"_s, subdecimals, 0, kGWMaxSubdecimals);
  return true;
}

bool TDepthGaugeSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  WriteBaseJson(*json);
  json->Add(NewJsonString(u"depth_step"_s, TextOf(kDepthStep, depth_step, 0)));
  json->Add(NewJsonInteger(u"step"_s, step));
  json->Add(NewJsonInteger(u"line_step"_s, line_step));
  json->Add(NewJsonInteger(u"subdecimals"_s, subdecimals));
  return true;
}

bool TDepthGaugeSetting::operator==(const TDepthGaugeSetting& other) const {
  return SameBase(other) && depth_step == other.depth_step && step == other.step &&
         subdecimals == other.subdecimals && line_step == other.line_step;
}

bool TLogSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  ReadBaseJson(*json);
  hach_size = json->ReadIntegerIn(u"hach_size"_s, hach_size, kGWMinHachSize, kGWMaxHachSize);
  hach_color = CodeOf(kHachColor, json->ReadString(u"hach_color"_s, u"rock_form"_s), 1);
  show_boring_log_text = CodeOf(kLogText, json->ReadString(u"show_boring_log_text"_s, u"none"_s), 0);
  boring_log_width = CodeOf(kLogWidth, json->ReadString(u"boring_log_width"_s, u"fix"_s), 0);
  const TZrBasicJsonObject* order = json->FindMember(u"priority"_s);
  if (order && order->Kind == jkObject) {
    priority.clear();
    for (const TZrJsonNodePtr& member : static_cast<const TZrJsonObject*>(order)->Members) {
      if (member->Kind != jkString) continue;
      const std::int32_t code = CodeOf(kPriority, member->GetString(), 0);
      if (code != 0) priority.push_back(code);
    }
  } else {
    priority = {1, 3, 2, 4};
  }
  expand_decoration = json->ReadInteger(u"expand_decoration"_s, expand_decoration ? 1 : 0) != 0;
  tuffecious_by_tuff_clay = json->ReadBoolean(u"tuffecious_by_tuff_clay"_s, tuffecious_by_tuff_clay);
  return true;
}

bool TLogSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  WriteBaseJson(*json);
  json->Add(NewJsonInteger(u"hach_size"_s, hach_size));
  json->Add(NewJsonString(u"hach_color"_s, TextOf(kHachColor, hach_color, 1)));
  json->Add(NewJsonString(u"show_boring_log_text"_s, TextOf(kLogText, show_boring_log_text, 0)));
  json->Add(NewJsonString(u"boring_log_width"_s, TextOf(kLogWidth, boring_log_width, 0)));
  TZrJsonObject* order = json->AddObject(u"priority"_s);
  // An entry of another code is skipped; its position number is not reused.
  for (std::size_t i = 0; i < priority.size(); ++i) {
    const QString text = TextOf(kPriority, priority[i], 0);
    if (!text.isEmpty()) order->Add(NewJsonString(u"priority_"_s + QString::number(i + 1), text));
  }
  json->Add(NewJsonBoolean(u"expand_decoration"_s, expand_decoration));
  json->Add(NewJsonBoolean(u"tuffecious_by_tuff_clay"_s, tuffecious_by_tuff_clay));
  return true;
}

bool TLogSetting::operator==(const TLogSetting& other) const {
  return SameBase(other) && hach_size == other.hach_size && hach_color == other.hach_color &&
         show_boring_log_text == other.show_boring_log_text && boring_log_width == other.boring_log_width &&
         priority == other.priority && expand_decoration == other.expand_decoration &&
         tuffecious_by_tuff_clay == other.tuffecious_by_tuff_clay;
}

bool TStrainerSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  ReadBaseJson(*json);
  simple = json->ReadBoolean(u"simple"_s, simple);
  return true;
}

bool TStrainerSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  WriteBaseJson(*json);
  json->Add(NewJsonBoolean(u"simple"_s, simple));
  return true;
}

bool TStrainerSetting::operator==(const TStrainerSetting& other) const {
  return SameBase(other) && simple == other.simple;
}

// ---- the block ------------------------------------------------------------------------------

bool TGWExpandModeSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // A scale of 0 or less draws nothing, one above kGWMaxScale overflows the chart's coordinates.
  scale = json->ReadIntegerIn(u"scale"_s, scale, 1, kGWMaxScale);
  show_bottom_depth = json->ReadBoolean(u"show_bottom_depth"_s, show_bottom_depth);
  show_casing_depth = json->ReadBoolean(u"show_casing_depth"_s, show_casing_depth);
  show_wl_line = json->ReadBoolean(u"show_wl_line"_s, show_wl_line);
  show_flow = json->ReadBoolean(u"show_flow"_s, show_flow);
  show_legend = json->ReadBoolean(u"show_legend"_s, show_legend);
  if (!ReadFlags(json->ReadObject(u"flags"_s))) return false;
  if (!depth_gauge.ReadJson(json->ReadObject(u"depth_gauge"_s))) return false;
  if (!log.ReadJson(json->ReadObject(u"log"_s))) return false;
  return strainer.ReadJson(json->ReadObject(u"strainer"_s));
}

bool TGWExpandModeSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonInteger(u"scale"_s, scale));
  json->Add(NewJsonBoolean(u"show_bottom_depth"_s, show_bottom_depth));
  json->Add(NewJsonBoolean(u"show_casing_depth"_s, show_casing_depth));
  json->Add(NewJsonBoolean(u"show_wl_line"_s, show_wl_line));
  json->Add(NewJsonBoolean(u"show_flow"_s, show_flow));
  json->Add(NewJsonBoolean(u"show_legend"_s, show_legend));
  if (!WriteFlags(json->AddObject(u"flags"_s))) return false;
  if (!depth_gauge.WriteJson(json->AddObject(u"depth_gauge"_s))) return false;
  if (!log.WriteJson(json->AddObject(u"log"_s))) return false;
  return strainer.WriteJson(json->AddObject(u"strainer"_s));
}

bool TGWExpandModeSetting::ReadFlags(const TZrJsonObject* json) {
  if (!json) return false;
  show_flag = json->ReadBoolean(u"show_flag"_s, show_flag);
  show_boring_name = json->ReadBoolean(u"show_boring_name"_s, show_boring_name);
  show_elevation = json->ReadBoolean(u"show_elevation"_s, show_elevation);
  use_file_elevation = json->ReadBoolean(u"use_file_elevation"_s, use_file_elevation);
  show_depth = json->ReadBoolean(u"show_depth"_s, show_depth);
  show_coodinate = json->ReadBoolean(u"show_coodinate"_s, show_coodinate);
  show_angle_dir = json->ReadBoolean(u"show_angle_dir"_s, show_angle_dir);
  flag_angle = json->ReadIntegerIn(u"flag_angle"_s, flag_angle, 0, kGWMaxFlagAngle);
  flag_height = json->ReadIntegerIn(u"flag_height"_s, flag_height, 0, kGWMaxFlagLength);
  flag_length = json->ReadIntegerIn(u"flag_length"_s, flag_length, 0, kGWMaxFlagLength);
  flag_side = CodeOf(kSide, json->ReadString(u"flag_side"_s, u"right"_s), 1);
  elevation_refer = json->ReadString(u"elevation_refer"_s, elevation_refer);
  elevation_correct = json->ReadIntegerIn(u"elevation_correct"_s, elevation_correct, -kGWMaxElevationCorrect,
                                    kGWMaxElevationCorrect);
  return true;
}

bool TGWExpandModeSetting::WriteFlags(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show_flag"_s, show_flag));
  json->Add(NewJsonBoolean(u"show_boring_name"_s, show_boring_name));
  json->Add(NewJsonBoolean(u"show_elevation"_s, show_elevation));
  json->Add(NewJsonBoolean(u"use_file_elevation"_s, use_file_elevation));
  json->Add(NewJsonBoolean(u"show_depth"_s, show_depth));
  json->Add(NewJsonBoolean(u"show_coodinate"_s, show_coodinate));
  json->Add(NewJsonBoolean(u"show_angle_dir"_s, show_angle_dir));
  json->Add(NewJsonInteger(u"flag_angle"_s, flag_angle));
  json->Add(NewJsonInteger(u"flag_height"_s, flag_height));
  json->Add(NewJsonInteger(u"flag_length"_s, flag_length));
  json->Add(NewJsonString(u"flag_side"_s, TextOf(kSide, flag_side, 1)));
  json->Add(NewJsonString(u"elevation_refer"_s, elevation_refer));
  json->Add(NewJsonInteger(u"elevation_correct"_s, elevation_correct));
  return true;
}

bool TGWExpandModeSetting::operator==(const TGWExpandModeSetting& other) const {
  return scale == other.scale && show_bottom_depth == other.show_bottom_depth &&
         show_casing_depth == other.show_casing_depth && show_wl_line == other.show_wl_line &&
         show_flow == other.show_flow && show_legend == other.show_legend && show_flag == other.show_flag &&
         show_boring_name == other.show_boring_name && show_elevation == other.show_elevation &&
         use_file_elevation == other.use_file_elevation && show_depth == other.show_depth &&
         show_coodinate == other.show_coodinate && show_angle_dir == other.show_angle_dir &&
         flag_angle == other.flag_angle && flag_height == other.flag_height && flag_length == other.flag_length &&
         flag_side == other.flag_side && elevation_refer == other.elevation_refer &&
         elevation_correct == other.elevation_correct && depth_gauge == other.depth_gauge && log == other.log &&
         strainer == other.strainer;
}

}  // namespace wellgauge
