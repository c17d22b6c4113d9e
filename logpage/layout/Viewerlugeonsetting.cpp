/*
 * Carries the Lugeon column's block between memory and JSON and keeps its widths in step. The
 * three codes travel as words, and a code that matches no special word is written as the default
 * one. Resize works from the total down to the parts, UpdateWidth from the parts up to the total.
 */
#include "Viewerlugeonsetting.h"

#include "Layoutwidth.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TViewerLugeonSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // The copy is assigned back only after the last read, so an exception on the way leaves this
  // object untouched.
  TViewerLugeonSetting read = *this;
  read.show = json->ReadBoolean(u"show"_s, read.show);
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.value_width = ReadLayoutLength(*json, u"value_width"_s, read.value_width);
  read.graph_width = ReadLayoutLength(*json, u"graph_width"_s, read.graph_width);
  // The fallback is the default word, not the current code: without "view_type" an earlier
  // lvtOriginal1 is lost.
  read.view_type = json->ReadString(u"view_type"_s, u"default"_s) == u"original1"_s ? lvtOriginal1 : lvtDefault;
  read.pc_empty = json->ReadString(u"pc_empty"_s, u"hyphen"_s) == u"pm"_s ? lpePm : lpeHyphen;
  const QString size = json->ReadString(u"graph_size"_s, u"auto"_s);
  read.graph_size = size == u"all_max"_s ? lgsAllMax : size == u"defined"_s ? lgsDefined : lgsAuto;
  read.pressure_max_scale = json->ReadInteger(u"pressure_max_scale"_s, read.pressure_max_scale);
  read.injection_max_scale = json->ReadInteger(u"injection_max_scale"_s, read.injection_max_scale);
  *this = read;
  return true;
}

bool TViewerLugeonSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show"_s, show));
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonInteger(u"value_width"_s, value_width));
  json->Add(NewJsonInteger(u"graph_width"_s, graph_width));
  json->Add(NewJsonString(u"view_type"_s, view_type == lvtOriginal1 ? u"original1"_s : u"default"_s));
  json->Add(NewJsonString(u"pc_empty"_s, pc_empty == lpePm ? u"pm"_s : u"hyphen"_s));
  json->Add(NewJsonString(u"graph_size"_s, graph_size == lgsAllMax    ? u"all_max"_s
                                           : graph_size == lgsDefined ? u"defined"_s
                                                                      : u"auto"_s));
  json->Add(NewJsonInteger(u"pressure_max_scale"_s, pressure_max_scale));
  json->Add(NewJsonInteger(u"injection_max_scale"_s, injection_max_scale));
  return true;
}

// From 6800 (500 + 6300) to 1000 the value part becomes 500 * 1000 / 6800 = 73 and the graph gets
// the other 927, so the rounding loss lands in the graph and the parts still add up to the total.
void TViewerLugeonSetting::Resize(std::int32_t newWidth) {
  const std::int32_t oldWidth = width;
  width = newWidth;
  if (oldWidth != 0) value_width = ScaleLayoutWidth(value_width, newWidth, oldWidth);
  graph_width = LayoutWidthOf(std::int64_t(newWidth) - value_width);
}

void TViewerLugeonSetting::UpdateWidth() { width = LayoutWidthOf(std::int64_t(value_width) + graph_width); }
