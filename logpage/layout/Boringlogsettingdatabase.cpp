/*
 * Moves the identifying texts between a document's members and its JSON object. The reads
 * overwrite the members even when a key is absent, and the title is already replaced if reading
 * the description then throws.
 */
#include "Boringlogsettingdatabase.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TBoringLogSettingDataBase::ReadFileName(const TZrJsonObject& json) {
  file_name = json.ReadString(u"file_name"_s, QString());
  return true;
}

bool TBoringLogSettingDataBase::WriteFileName(TZrJsonObject& json) const {
  json.Add(NewJsonString(u"file_name"_s, file_name));
  return true;
}

bool TBoringLogSettingDataBase::ReadTitleFields(const TZrJsonObject& json) {
  title = json.ReadString(u"title"_s, QString());
  description = json.ReadString(u"description"_s, QString());
  return true;
}

bool TBoringLogSettingDataBase::WriteTitleFields(TZrJsonObject& json) const {
  json.Add(NewJsonString(u"title"_s, title));
  json.Add(NewJsonString(u"description"_s, description));
  return true;
}
