/*
 * Carries the SPT column's block between memory and JSON, in the present form and in an older one,
 * and works out its sub-column widths. Reading collects everything in a copy, hands the graph part
 * either to the graph setting's own reader or to the reader of the older keys, and assigns the
 * copy at the end. Writing produces the present form alone, so an older block is converted by one
 * read and write. The width methods are separate steps: Resize scales all sub-columns alike, while
 * UpdateGraphWidth gives the graph what the visible ones leave.
 */
#include "Viewersptsetting.h"

#include "Layoutwidth.h"
#include "Varennumutil.h"
#include "Zrjson.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The "line_text" words of codes 1 to 8; code 0 is "none".
const std::array<QString, 9>& LineTextWords() {
  // The position in the array is the TSptLineText code, for example "times" at 3 for sltTimes, so
  // the order must follow the enumeration. Both reading and writing index into it.
  static const std::array<QString, 9> words = {
      u"none"_s,        u"conversion"_s, u"n_value"_s,     u"times"_s,        u"conv_times"_s,
      u"n_val_times"_s, u"detail"_s,     u"conv_detail"_s, u"n_val_detail"_s,
  };
  return words;
}

// The graph keys of the older form, which stood in the SPT block itself.
void ReadOlderGraphKeys(const TZrJsonObject& json, TSPTGraphSetting& graph) {
  // Each key falls back to the value the graph setting already has, except "sixty_line", which
  // falls back to a fixed word.
  graph.show_conversion = json.ReadBoolean(u"show_conversion"_s, graph.show_conversion);
  graph.color = json.ReadInteger(u"color"_s, graph.color);
  // Three cases: 0 turns into the no-value mark, a pitch in range is taken and switches the
  // over-fifty mode to fixed, and a pitch out of range changes neither field. An absent key yields
  // the current pitch, so a valid one already there also sets the fixed mode.
  const std::int32_t pitch = json.ReadInteger(u"fix_pitch"_s, graph.fix_pitch);
  if (pitch == 0) {
    graph.fix_pitch = kNoValueInt;
  } else if (IsNoValueInt(pitch) || FixPitchInRange(pitch)) {
    graph.fix_pitch = pitch;
    // A kept pitch without value is no fixed pitch.
    if (!IsNoValueInt(pitch)) graph.over_fifty = ofFixed;
  }
  graph.show_no_length = json.ReadBoolean(u"show_no_length"_s, graph.show_no_length);
  // The older form has a single flag for both fields, so the second one follows the first.
  graph.show_sucide = graph.show_no_length;
  const QString sixty = json.ReadString(u"sixty_line"_s, u"strike50_is_50"_s);
  if (sixty == u"max_60"_s) graph.sixty_line = slMax60;
  else if (sixty == u"under30cm_is_50"_s) graph.sixty_line = slUnder30cmIs50;
  else if (sixty == u"max_50"_s) graph.sixty_line = slMax50;
  else graph.sixty_line = slStrike50Is50;
  graph.round_conversion = json.ReadBoolean(u"round_conversion"_s, graph.round_conversion);
  graph.always_show_denominator = json.ReadBoolean(u"always_show_denominator"_s, graph.always_show_denominator);
}

}  // namespace

bool TViewerSptSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TViewerSptSetting read = *this;
  read.show = json->ReadBoolean(u"show"_s, read.show);
  // The fallback is 50 rather than the current value, so a missing key turns an earlier 60 back
  // into 50. Any other number, such as 55, gives 50 as well.
  read.max_n = json->ReadInteger(u"max_n"_s, 50) == 60 ? 60 : 50;
  read.show_sub_gauge = json->ReadBoolean(u"show_sub_gauge"_s, read.show_sub_gauge);
  read.grid_color = json->ReadInteger(u"grid_color"_s, read.grid_color);
  read.show_fifty_times = json->ReadBoolean(u"show_fifty_times"_s, read.show_fifty_times);
  read.show_free_times = json->ReadBoolean(u"show_free_times"_s, read.show_free_times);
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.depth_width = ReadLayoutLength(*json, u"depth_width"_s, read.depth_width);
  read.times_width = ReadLayoutLength(*json, u"times_width"_s, read.times_width);
  read.total_width = ReadLayoutLength(*json, u"total_width"_s, read.total_width);
  read.n_value_width = ReadLayoutLength(*json, u"n_value_width"_s, read.n_value_width);
  read.graph_width = ReadLayoutLength(*json, u"graph_width"_s, read.graph_width);
  read.fifty_times_width = ReadLayoutLength(*json, u"fifty_times_width"_s, read.fifty_times_width);
  read.free_times_width = ReadLayoutLength(*json, u"free_times_width"_s, read.free_times_width);
  const bool forceOld = json->ReadBoolean(u"force_old_version"_s, false);
  read.show_times = json->ReadBoolean(u"show_times"_s, read.show_times);
  read.show_nvalue = json->ReadBoolean(u"show_nvalue"_s, read.show_nvalue);

  // The older flag sets the starting style and the "type" word is looked at afterwards. With the
  // flag true, "simple" still gives sdtSimple, while an absent word or one not tested below keeps
  // sdtForceOld.
  read.type = forceOld ? sdtForceOld : sdtNormal;
  const QString typeWord = json->ReadString(u"type"_s, QString());
  if (typeWord == u"force_old"_s) read.type = sdtForceOld;
  else if (typeWord == u"simple"_s) read.type = sdtSimple;

  read.unit_type = sutAuto;
  const QString unitWord = json->ReadString(u"unit_type"_s, u"auto"_s);
  if (unitWord == u"mm"_s) read.unit_type = sutMm;
  else if (unitWord == u"cm"_s) read.unit_type = sutCm;

  const QString lineWord = json->ReadString(u"line_text"_s, QString());
  // The search starts at code 1, so "none", an absent key and an unknown word all end at the
  // sltNone set here.
  read.line_text = sltNone;
  const auto& words = LineTextWords();
  for (std::int32_t code = sltConversion; code <= sltNValDetail; ++code)
    if (lineWord == words[code]) read.line_text = code;

  const QString sizeWord = json->ReadString(u"depth_text_size"_s, QString());
  if (sizeWord == u"small1"_s) read.depth_text_size = sdsSmall1;
  else if (sizeWord == u"small2"_s) read.depth_text_size = sdsSmall2;
  else read.depth_text_size = sdsNormal;

  // The presence of the object decides the form. When it is there, the older keys in this block
  // are not looked at, even if they exist. Both branches work on the copy, so an exception in
  // either one leaves this object as it was.
  if (const TZrJsonObject* graph = json->ReadObject(u"graph_setting"_s))
    read.graph_setting.ReadJson(graph);
  else
    ReadOlderGraphKeys(*json, read.graph_setting);
  *this = read;
  return true;
}

bool TViewerSptSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show"_s, show));
  // Writes the same two values that reading accepts, so a different number in memory is stored as
  // 50.
  json->Add(NewJsonInteger(u"max_n"_s, max_n == 60 ? 60 : 50));
  json->Add(NewJsonBoolean(u"show_sub_gauge"_s, show_sub_gauge));
  json->Add(NewJsonInteger(u"grid_color"_s, grid_color));
  json->Add(NewJsonBoolean(u"show_fifty_times"_s, show_fifty_times));
  json->Add(NewJsonBoolean(u"show_free_times"_s, show_free_times));
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonInteger(u"depth_width"_s, depth_width));
  json->Add(NewJsonInteger(u"times_width"_s, times_width));
  json->Add(NewJsonInteger(u"total_width"_s, total_width));
  json->Add(NewJsonInteger(u"n_value_width"_s, n_value_width));
  json->Add(NewJsonInteger(u"graph_width"_s, graph_width));
  json->Add(NewJsonInteger(u"fifty_times_width"_s, fifty_times_width));
  json->Add(NewJsonInteger(u"free_times_width"_s, free_times_width));
  json->Add(NewJsonBoolean(u"show_times"_s, show_times));
  json->Add(NewJsonBoolean(u"show_nvalue"_s, show_nvalue));
  json->Add(NewJsonString(u"type"_s, type == sdtForceOld ? u"force_old"_s
                                     : type == sdtSimple ? u"simple"_s
                                                         : u"normal"_s));
  json->Add(NewJsonString(u"unit_type"_s, unit_type == sutMm ? u"mm"_s
                                          : unit_type == sutCm ? u"cm"_s
                                                               : u"auto"_s));
  // The code is a plain integer and serves as an array index below; the range check keeps it
  // within the nine words and stores a foreign code as "none".
  const bool knownLine = line_text >= sltConversion && line_text <= sltNValDetail;
  json->Add(NewJsonString(u"line_text"_s, LineTextWords()[knownLine ? line_text : sltNone]));
  json->Add(NewJsonString(u"depth_text_size"_s, depth_text_size == sdsSmall1 ? u"small1"_s
                                                : depth_text_size == sdsSmall2 ? u"small2"_s
                                                                               : u"normal"_s));
  return graph_setting.WriteJson(json->AddObject(u"graph_setting"_s));
}

// The sub-widths keep their values. Call Resize to scale them, or UpdateGraphWidth afterwards to
// let the graph take up the difference.
void TViewerSptSetting::SetWidth(std::int32_t newWidth) { width = newWidth; }

// Hidden sub-columns are scaled too, so they keep their proportion when shown later. Halving the
// width from 8200 to 4100 takes depth_width from 600 to 300 and graph_width from 5000 to 2500.
// Each part is truncated on its own, so the parts can add up to slightly less than before in
// proportion.
void TViewerSptSetting::Resize(std::int32_t newWidth) {
  const std::int32_t oldWidth = width;
  width = newWidth;
  if (oldWidth == 0) return;  // a stored width of 0: nothing to scale by
  for (std::int32_t* sub : {&depth_width, &times_width, &total_width, &n_value_width, &graph_width,
                            &fifty_times_width, &free_times_width})
    *sub = ScaleLayoutWidth(*sub, newWidth, oldWidth);
}

// With the default sub-widths and a width of 8200, the normal style sums 600 + 600 + 500 + 3 * 500
// = 3200 and leaves 5000 for the graph. Showing both extras adds 1000 and leaves 4000. The simple
// style counts only total and depth and leaves 7000.
void TViewerSptSetting::UpdateGraphWidth(bool leaveOutExtras) {
  // The sum is built in 64 bits so that large stored widths cannot overflow before LayoutWidthOf
  // brings the result back to a layout width.
  std::int64_t sum = std::int64_t(total_width) + depth_width;
  if (type != sdtSimple) {
    if (show_nvalue) sum += n_value_width;
    if (show_times) sum += 3 * std::int64_t(times_width);
  }
  if (type == sdtNormal && !leaveOutExtras) {
    if (show_fifty_times) sum += fifty_times_width;
    if (show_free_times) sum += free_times_width;
  }
  graph_width = LayoutWidthOf(width - sum);
}
