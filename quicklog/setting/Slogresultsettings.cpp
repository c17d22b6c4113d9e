#include "Slogresultsettings.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TBasicSLogGroupSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogSetting::ReadJson(json)) return false;
  group = json->ReadInteger(u"group"_s, group);
  index = json->ReadInteger(u"index"_s, index);
  return true;
}

bool TBasicSLogGroupSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogSetting::WriteJson(json)) return false;
  json->Add(NewJsonInteger(u"group"_s, group));
  json->Add(NewJsonInteger(u"index"_s, index));
  return true;
}

bool TSPTSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogGroupSetting::ReadJson(json)) return false;
  max_n = json->ReadString(u"max_n"_s, u"50"_s) == u"60"_s ? 60 : 50;
  ShowText = json->ReadBoolean(u"ShowText"_s, ShowText);
  if (const TZrJsonObject* graph = json->ReadObject(u"graph_setting"_s)) {
    graph_setting.ReadJson(graph);  // its result does not decide the group's
    return true;
  }
  // The older flat form: the graph's keys stood in the group object itself.
  TSPTGraphSetting& g = graph_setting;
  g.show_conversion = json->ReadBoolean(u"ShowConversion"_s, g.show_conversion);
  g.color = json->ReadInteger(u"color"_s, g.color);
  g.show_no_length = json->ReadBoolean(u"show_no_length"_s, g.show_no_length);
  g.show_sucide = g.show_no_length;
  const QString sixty = json->ReadString(u"sixty_line"_s, u"strike50_is_50"_s);
  g.sixty_line = sixty == u"max_60"_s            ? slMax60
                 : sixty == u"under30cm_is_50"_s ? slUnder30cmIs50
                 : sixty == u"max_50"_s          ? slMax50
                                                 : slStrike50Is50;
  g.round_conversion = json->ReadBoolean(u"round_conversion"_s, g.round_conversion);
  g.show_sucide = json->ReadBoolean(u"show_sucide"_s, g.show_sucide);
  return true;
}

bool TSPTSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogGroupSetting::WriteJson(json)) return false;
  json->Add(NewJsonInteger(u"max_n"_s, max_n == 50 ? 50 : 60));
  json->Add(NewJsonBoolean(u"ShowText"_s, ShowText));
  return graph_setting.WriteJson(json->AddObject(u"graph_setting"_s));
}

bool TPSWaveSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogGroupSetting::ReadJson(json)) return false;
  show_p_wave = json->ReadBoolean(u"show_p_wave"_s, show_p_wave);
  show_s_wave = json->ReadBoolean(u"show_s_wave"_s, show_s_wave);
  min_value = json->ReadIntegerIn(u"min_value"_s, min_value, 0, kSLogMaxWaveSpeed);
  max_value = json->ReadIntegerIn(u"max_value"_s, max_value, 1, kSLogMaxWaveSpeed);
  p_color = json->ReadInteger(u"p_color"_s, p_color);
  s_color = json->ReadInteger(u"s_color"_s, s_color);
  return true;
}

bool TPSWaveSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogGroupSetting::WriteJson(json)) return false;
  json->Add(NewJsonBoolean(u"show_p_wave"_s, show_p_wave));
  json->Add(NewJsonBoolean(u"show_s_wave"_s, show_s_wave));
  json->Add(NewJsonInteger(u"min_value"_s, min_value));
  json->Add(NewJsonInteger(u"max_value"_s, max_value));
  json->Add(NewJsonInteger(u"p_color"_s, p_color));
  json->Add(NewJsonInteger(u"s_color"_s, s_color));
  return true;
}

bool TRQDSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogGroupSetting::ReadJson(json)) return false;
  show_text = json->ReadBoolean(u"show_text"_s, show_text);
  color = json->ReadInteger(u"color"_s, color);
  return true;
}

bool TRQDSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogGroupSetting::WriteJson(json)) return false;
  json->Add(NewJsonBoolean(u"show_text"_s, show_text));
  json->Add(NewJsonInteger(u"color"_s, color));
  return true;
}

bool TPermeabilitySetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogSetting::ReadJson(json)) return false;
  min_exp = json->ReadIntegerIn(u"min_exp"_s, min_exp, -kSLogMaxPermeabilityExp, kSLogMaxPermeabilityExp);
  max_exp = json->ReadIntegerIn(u"max_exp"_s, max_exp, -kSLogMaxPermeabilityExp, kSLogMaxPermeabilityExp);
  show_text = json->ReadBoolean(u"show_text"_s, show_text);
  color = json->ReadInteger(u"color"_s, color);
  const QString unit = json->ReadString(u"permeability_unit"_s, u"default"_s);
  permeability_unit = unit == u"cm"_s ? puCm : unit == u"m"_s ? puM : puDefault;
  return true;
}

bool TPermeabilitySetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogSetting::WriteJson(json)) return false;
  json->Add(NewJsonInteger(u"min_exp"_s, min_exp));
  json->Add(NewJsonInteger(u"max_exp"_s, max_exp));
  json->Add(NewJsonBoolean(u"show_text"_s, show_text));
  json->Add(NewJsonInteger(u"color"_s, color));
  json->Add(NewJsonString(u"permeability_unit"_s,
                          permeability_unit == puCm ? u"cm"_s : permeability_unit == puM ? u"m"_s : u"default"_s));
  return true;
}
