/*
 * Carries the three water level flags between memory and JSON.
 */
#include "Viewerwaterlevelsetting.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TViewerWaterLevelSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // The flags are gathered in a copy and assigned together, so an exception at the second or third
  // one does not leave the first already changed.
  TViewerWaterLevelSetting read = *this;
  read.show_only_first = json->ReadBoolean(u"show_only_first"_s, read.show_only_first);
  read.show_date = json->ReadBoolean(u"show_date"_s, read.show_date);
  read.coloring = json->ReadBoolean(u"coloring"_s, read.coloring);
  *this = read;
  return true;
}

bool TViewerWaterLevelSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show_only_first"_s, show_only_first));
  json->Add(NewJsonBoolean(u"show_date"_s, show_date));
  json->Add(NewJsonBoolean(u"coloring"_s, coloring));
  return true;
}
