#include "Slogtestsettings.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TTestAndSamplingSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogSetting::ReadJson(json)) return false;
  show_test = json->ReadBoolean(u"show_test"_s, show_test);
  show_sampling = json->ReadBoolean(u"show_sampling"_s, show_sampling);
  show_text = json->ReadBoolean(u"show_text"_s, show_text);
  text_width = json->ReadIntegerIn(u"text_width"_s, text_width, kSLogMinWidth, kSLogMaxWidth);
  pore_loading_value_type =
      json->ReadString(u"pore_loading_value_type"_s, u"exp"_s) == u"float"_s ? lvFloat : lvExp;
  return true;
}

bool TTestAndSamplingSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogSetting::WriteJson(json)) return false;
  json->Add(NewJsonBoolean(u"show_test"_s, show_test));
  json->Add(NewJsonBoolean(u"show_sampling"_s, show_sampling));
  json->Add(NewJsonBoolean(u"show_text"_s, show_text));
  json->Add(NewJsonInteger(u"text_width"_s, text_width));
  json->Add(NewJsonString(u"pore_loading_value_type"_s, pore_loading_value_type == lvFloat ? u"float"_s : u"exp"_s));
  return true;
}

bool TClassificationSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogSetting::ReadJson(json)) return false;
  coloring = json->ReadBoolean(u"coloring"_s, coloring);
  const TZrJsonObject* colors = json->ReadObject(u"color_setting"_s);
  if (!colors) return true;
  return color_setting.ReadJson(colors);
}

bool TClassificationSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogSetting::WriteJson(json)) return false;
  json->Add(NewJsonBoolean(u"coloring"_s, coloring));
  auto colors = std::make_shared<TZrJsonObject>(u"color_setting"_s);
  if (!color_setting.WriteJson(colors.get())) return false;
  json->Add(colors);
  return true;
}

bool TLugeonSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogSetting::ReadJson(json)) return false;
  show_subdecimals = json->ReadBoolean(u"show_subdecimals"_s, show_subdecimals);
  fixed_width = json->ReadBoolean(u"fixed_width"_s, fixed_width);
  minimam_width = json->ReadBoolean(u"minimam_width"_s, minimam_width);
  return true;
}

bool TLugeonSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogSetting::WriteJson(json)) return false;
  json->Add(NewJsonBoolean(u"show_subdecimals"_s, show_subdecimals));
  json->Add(NewJsonBoolean(u"fixed_width"_s, fixed_width));
  json->Add(NewJsonBoolean(u"minimam_width"_s, minimam_width));
  return true;
}
