/*
 * Carries the PS logging column's block between memory and JSON. Reading fills a copy, repairs the
 * velocity range there and assigns the copy last, so this object never holds a half-read block.
 */
#include "Viewerpssetting.h"
#include "Layoutwidth.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TViewerPsSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TViewerPsSetting read = *this;
  read.show = json->ReadBoolean(u"show"_s, read.show);
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.show_p_wave = json->ReadBoolean(u"show_p_wave"_s, read.show_p_wave);
  read.show_s_wave = json->ReadBoolean(u"show_s_wave"_s, read.show_s_wave);
  read.min_value = json->ReadInteger(u"min_value"_s, read.min_value);
  read.max_value = json->ReadInteger(u"max_value"_s, read.max_value);
  read.p_color = json->ReadInteger(u"p_color"_s, read.p_color);
  read.s_color = json->ReadInteger(u"s_color"_s, read.s_color);
  read.grid_color = json->ReadInteger(u"grid_color"_s, read.grid_color);
  // The check runs on the merged values, since a block may bring only one end of the range. A lone
  // "min_value" of 2500 over a current maximum of 2000 resets both ends to 0 and 2000; equal ends
  // are reset too, as they span no range.
  if (read.min_value >= read.max_value) {
    read.min_value = 0;
    read.max_value = 2000;
  }
  *this = read;
  return true;
}

bool TViewerPsSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show"_s, show));
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonBoolean(u"show_p_wave"_s, show_p_wave));
  json->Add(NewJsonBoolean(u"show_s_wave"_s, show_s_wave));
  json->Add(NewJsonInteger(u"min_value"_s, min_value));
  json->Add(NewJsonInteger(u"max_value"_s, max_value));
  json->Add(NewJsonInteger(u"p_color"_s, p_color));
  json->Add(NewJsonInteger(u"s_color"_s, s_color));
  json->Add(NewJsonInteger(u"grid_color"_s, grid_color));
  return true;
}

void TViewerPsSetting::SetWidth(std::int32_t newWidth) { width = newWidth; }
