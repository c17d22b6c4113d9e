#include "Slogsettingbase.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TBasicSLogSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  show = json->ReadBoolean(u"show"_s, show);
  x0 = json->ReadIntegerIn(u"x0"_s, x0, -kSLogMaxPosition, kSLogMaxPosition);
  y0 = json->ReadIntegerIn(u"y0"_s, y0, -kSLogMaxPosition, kSLogMaxPosition);
  caption_y0 = json->ReadIntegerIn(u"caption_y0"_s, caption_y0, -kSLogMaxPosition, kSLogMaxPosition);
  width = json->ReadIntegerIn(u"width"_s, width, kSLogMinWidth, kSLogMaxWidth);
  return true;
}

bool TBasicSLogSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show"_s, show));
  json->Add(NewJsonInteger(u"x0"_s, x0));
  json->Add(NewJsonInteger(u"y0"_s, y0));
  json->Add(NewJsonInteger(u"caption_y0"_s, caption_y0));
  json->Add(NewJsonInteger(u"width"_s, width));
  return true;
}
