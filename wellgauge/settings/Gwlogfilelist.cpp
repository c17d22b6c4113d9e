#include "Gwlogfilelist.h"

#include "Viewerlogfilesetting.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace wellgauge {

bool TGWAdditionalWaterLevel::ReadJson(const TZrJsonObject& json) {
  date = json.ReadString(u"date"_s, date);
  UpperDepth = TDepth(json.ReadString(u"upper_depth"_s, UpperDepth.GetText()));
  Depth = TDepth(json.ReadString(u"lower_depth"_s, Depth.GetText()));
  water_level = TDepth(json.ReadString(u"water_level"_s, water_level.GetText()));
  return true;
}

bool TGWAdditionalWaterLevel::WriteJson(TZrJsonObject& json) const {
  json.Add(NewJsonString(u"date"_s, date));
  json.Add(NewJsonString(u"upper_depth"_s, UpperDepth.GetText()));
  json.Add(NewJsonString(u"lower_depth"_s, Depth.GetText()));
  json.Add(NewJsonString(u"water_level"_s, water_level.GetText()));
  return true;
}

bool TGWAdditionalWaterLevel::operator==(const TGWAdditionalWaterLevel& other) const {
  return date == other.date && UpperDepth == other.UpperDepth && Depth == other.Depth &&
         water_level == other.water_level;
}

bool TGWLogFileItem::ReadJson(const TZrJsonObject& json) {
  boring = json.ReadString(u"boring"_s, boring);
  file_name = json.ReadString(u"file_name"_s, file_name);
  if (const TZrJsonArray* levels = json.ReadArray(u"additional_wl"_s)) {
    for (int i = 0; i < levels->Count(); ++i) {
      const TZrJsonObject* object = levels->ObjectAt(i);
      if (!object) continue;
      TGWAdditionalWaterLevel level;
      level.ReadJson(*object);
      additional_wl.push_back(level);
    }
  }
  return true;
}

bool TGWLogFileItem::WriteJson(TZrJsonObject& json) const {
  json.Add(NewJsonString(u"boring"_s, boring));
  json.Add(NewJsonString(u"file_name"_s, file_name));
  auto levels = std::make_shared<TZrJsonArray>(u"additional_wl"_s);
  for (const TGWAdditionalWaterLevel& level : additional_wl) level.WriteJson(*levels->AddObject(QString()));
  json.Add(levels);
  return true;
}

void TGWLogFileList::Clear() { items.clear(); }

void TGWLogFileList::AddFile(const QString& fileName) {
  TGWLogFileItem item;
  item.file_name = fileName;
  items.push_back(item);
}

void TGWLogFileList::AddItem(const TGWLogFileItem& item) { items.push_back(item); }

bool TGWLogFileList::ReadJson(const TZrJsonObject* json, const QString& folder) {
  if (!json) return false;
  const TZrJsonArray* files = json->ReadArray(u"files"_s);
  if (!files) return false;
  std::vector<TGWLogFileItem> read;
  for (int i = 0; i < files->Count(); ++i) {
    const TZrJsonObject* object = files->ObjectAt(i);
    if (!object) return false;
    TGWLogFileItem item;
    item.ReadJson(*object);
    read.push_back(item);
  }

  items.clear();
  current_index = -1;
  bool missing = false;
  bool found = false;
  for (TGWLogFileItem& item : read) {
    if (QFileInfo(item.file_name).isFile()) {
      items.push_back(item);
      found = true;
      continue;
    }
    const QString beside = QDir(folder).filePath(LogFileNamePart(item.file_name));
    if (!LogFileNamePart(item.file_name).isEmpty() && QFileInfo(beside).isFile()) {
      item.file_name = beside;
      found = true;
    } else {
      // Kept as stored, with its observations: a file away for a while (an unplugged drive, a
      // folder being moved) comes back with them, and the next save does not lose them.
      missing = true;
    }
    items.push_back(item);
  }
  if (missing)
    ShowPlatformMessage(QString::fromUtf16(found ? kMsgSomeLogFilesMissing : kMsgAllLogFilesMissing));
  if (!items.empty()) current_index = 0;
  return true;
}

bool TGWLogFileList::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  auto files = std::make_shared<TZrJsonArray>(u"files"_s);
  for (const TGWLogFileItem& item : items) item.WriteJson(*files->AddObject(QString()));
  json->Add(files);
  return true;
}

}  // namespace wellgauge
