#include "Slogsettingbase.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

std::int32_t ReadSLogIntegerIn(const TZrJsonObject& json, const QString& key, std::int32_t current,
                               std::int32_t low, std::int32_t high) {
  const std::int32_t value = json.ReadInteger(key, current);
  return value >= low && value <= high ? value : current;
}

bool TBasicSLogSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  show = json->ReadBoolean(u"show"_s, show);
  x0 = ReadSLogIntegerIn(*json, u"x0"_s, x0, -kSLogMaxPosition, kSLogMaxPosition);
  y0 = ReadSLogIntegerIn(*json, u"y0"_s, y0, -kSLogMaxPosition, kSLogMaxPosition);
  caption_y0 = ReadSLogIntegerIn(*json, u"caption_y0"_s, caption_y0, -kSLogMaxPosition, kSLogMaxPosition);
  width = ReadSLogIntegerIn(*json, u"width"_s, width, kSLogMinWidth, kSLogMaxWidth);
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
