#include "Slogdepthsettings.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TWaterLevelSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogSetting::ReadJson(json)) return false;
  show_only_first = json->ReadBoolean(u"show_only_first"_s, show_only_first);
  show_date = json->ReadBoolean(u"show_date"_s, show_date);
  show_year = json->ReadBoolean(u"show_year"_s, show_year);
  show_wl_text = json->ReadBoolean(u"show_wl_text"_s, show_wl_text);
  size = json->ReadIntegerIn(u"size"_s, size, kSLogMinWidth, kSLogMaxWidth);
  coloring = json->ReadBoolean(u"coloring"_s, coloring);
  // A paper length as the widths (0: derived by the layout); beyond, it keeps the default.
  pullout_width = json->ReadIntegerIn(u"pullout_width"_s, pullout_width, 0, kSLogMaxWidth);
  choose_wl = json->ReadBoolean(u"choose_wl"_s, choose_wl);
  ranged_wl = json->ReadBoolean(u"ranged_wl"_s, ranged_wl);
  return true;
}

bool TWaterLevelSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogSetting::WriteJson(json)) return false;
  json->Add(NewJsonBoolean(u"show_only_first"_s, show_only_first));
  json->Add(NewJsonBoolean(u"show_date"_s, show_date));
  json->Add(NewJsonBoolean(u"show_year"_s, show_year));
  json->Add(NewJsonBoolean(u"show_wl_text"_s, show_wl_text));
  json->Add(NewJsonInteger(u"size"_s, size));
  json->Add(NewJsonBoolean(u"coloring"_s, coloring));
  json->Add(NewJsonInteger(u"pullout_width"_s, pullout_width));
  json->Add(NewJsonBoolean(u"choose_wl"_s, choose_wl));
  json->Add(NewJsonBoolean(u"ranged_wl"_s, ranged_wl));
  return true;
}

bool TStrainerSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  return TBasicSLogSetting::ReadJson(json);
}

bool TStrainerSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  return TBasicSLogSetting::WriteJson(json);
}

bool TDepthGaugeSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogSetting::ReadJson(json)) return false;
  depth_step = json->ReadString(u"depth_step"_s, u"step"_s) == u"layer"_s ? dsLayer : dsStep;
  step = json->ReadIntegerIn(u"step"_s, step, 1, kSLogMaxDepthStep);
  line_step = json->ReadIntegerIn(u"line_step"_s, line_step, 1, kSLogMaxDepthStep);
  subdecimals = json->ReadIntegerIn(u"subdecimals"_s, subdecimals, 0, kSLogMaxSubdecimals);
  show_classfication = json->ReadBoolean(u"show_classfication"_s, show_classfication);
  elevation = json->ReadBoolean(u"elevation"_s, elevation);
  return true;
}

bool TDepthGaugeSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogSetting::WriteJson(json)) return false;
  json->Add(NewJsonString(u"depth_step"_s, depth_step == dsLayer ? u"layer"_s : u"step"_s));
  json->Add(NewJsonInteger(u"step"_s, step));
  json->Add(NewJsonInteger(u"line_step"_s, line_step));
  json->Add(NewJsonInteger(u"subdecimals"_s, subdecimals));
  json->Add(NewJsonBoolean(u"show_classfication"_s, show_classfication));
  json->Add(NewJsonBoolean(u"elevation"_s, elevation));
  return true;
}
