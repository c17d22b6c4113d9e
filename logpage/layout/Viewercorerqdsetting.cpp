/*
 * Carries the switches and colours of the three core graphs between memory and JSON, member by
 * member.
 */
#include "Viewercorerqdsetting.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TViewerCoreRqdSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // Defaults for absent keys come from this copy, and the object is replaced only after all eight
  // reads succeed, so a throwing read cannot leave it half updated.
  TViewerCoreRqdSetting read = *this;
  read.show_core_aquisition = json->ReadBoolean(u"show_core_aquisition"_s, read.show_core_aquisition);
  read.show_max_core_length = json->ReadBoolean(u"show_max_core_length"_s, read.show_max_core_length);
  read.show_rqd = json->ReadBoolean(u"show_rqd"_s, read.show_rqd);
  // Colours are taken as plain integers without a range check.
  read.core_aquisition_color = json->ReadInteger(u"core_aquisition_color"_s, read.core_aquisition_color);
  read.max_core_length_color = json->ReadInteger(u"max_core_length_color"_s, read.max_core_length_color);
  read.rqd_color = json->ReadInteger(u"rqd_color"_s, read.rqd_color);
  read.grid_color = json->ReadInteger(u"grid_color"_s, read.grid_color);
  read.force_1m = json->ReadBoolean(u"force_1m"_s, read.force_1m);
  *this = read;
  return true;
}

// Each key must be spelled as in ReadJson; a key changed on one side only would count as absent
// there and silently keep the current value.
bool TViewerCoreRqdSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show_core_aquisition"_s, show_core_aquisition));
  json->Add(NewJsonBoolean(u"show_max_core_length"_s, show_max_core_length));
  json->Add(NewJsonBoolean(u"show_rqd"_s, show_rqd));
  json->Add(NewJsonInteger(u"core_aquisition_color"_s, core_aquisition_color));
  json->Add(NewJsonInteger(u"max_core_length_color"_s, max_core_length_color));
  json->Add(NewJsonInteger(u"rqd_color"_s, rqd_color));
  json->Add(NewJsonInteger(u"grid_color"_s, grid_color));
  json->Add(NewJsonBoolean(u"force_1m"_s, force_1m));
  return true;
}
