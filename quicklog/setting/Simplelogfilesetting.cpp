#include "Simplelogfilesetting.h"

#include "Basicdataobject.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QString DrillingStateWord(std::int32_t code) {
  switch (code) {
    case 1: return u"start_work"_s;
    case 2: return u"on_work"_s;
    case 3: return u"end_work"_s;
    case 4: return u"completed"_s;
    default: return u"other"_s;
  }
}

std::int32_t DrillingStateCode(const QString& word) {
  if (word == u"start_work"_s) return 1;
  if (word == u"end_work"_s) return 3;
  if (word == u"on_work"_s) return 2;
  if (word == u"completed"_s) return 4;
  return 9;
}

// A stored depth text; an empty or unreadable one gives no value.
TDepth DepthOfText(const QString& text) {
  TDepth depth;
  try {
    depth.SetText(text);
  } catch (const EZrConvertError&) {
    depth.SetNoValue();
  }
  return depth;
}

TDateWaterInfo ReadReading(const TZrJsonObject& json) {
  TDateWaterInfo reading;
  reading.Date = json.ReadString(u"date"_s, reading.Date);
  reading.DrillingStateCode = DrillingStateCode(json.ReadString(u"drilling_state"_s, u"other"_s));
  reading.WaterLevel = DepthOfText(json.ReadString(u"water_level"_s, QString()));
  reading.WaterLevelTypeCode = json.ReadInteger(u"code"_s, reading.WaterLevelTypeCode);
  reading.Draw = json.ReadBoolean(u"is_draw"_s, true);
  return reading;
}

TWaterLevelCopyList ReadCopy(const TZrJsonObject& json) {
  TWaterLevelCopyList copy;
  if (const TZrJsonArray* readings = json.ReadArray(u"water_levels"_s)) {
    for (int i = 0; i < readings->Count(); ++i) {
      if (const TZrJsonObject* reading = readings->ObjectAt(i)) copy.water_levels.push_back(ReadReading(*reading));
    }
  }
  return copy;
}

void WriteReading(TZrJsonObject& json, const TDateWaterInfo& reading) {
  json.Add(NewJsonString(u"date"_s, reading.Date));
  json.Add(NewJsonString(u"drilling_state"_s, DrillingStateWord(reading.DrillingStateCode)));
  json.Add(NewJsonString(u"water_level"_s, reading.WaterLevel.GetText()));
  json.Add(NewJsonInteger(u"code"_s, reading.WaterLevelTypeCode));
  json.Add(NewJsonBoolean(u"is_draw"_s, reading.Draw));
}

}  // namespace

void TSimpleLogFileSetting::AddFile(const QString& path) { files.push_back(TSimpleLogFile{1, path}); }

void TSimpleLogFileSetting::SyncWaterLevels(int index, const QString& name, const TDateWaterInfoList& waterLevels) {
  if (index < 0 || static_cast<std::size_t>(index) >= files.size()) return;
  if (water_level_copies.size() <= static_cast<std::size_t>(index)) water_level_copies.resize(index + 1);
  water_level_copies[index].Merge(name, waterLevels);
}

bool TSimpleLogFileSetting::ReadJson(const TZrJsonObject* json, const QString& folder) {
  if (!json) return false;
  std::vector<TWaterLevelCopyList> storedCopies;  // one per object of "water_level_copies"
  if (const TZrJsonArray* copies = json->ReadArray(u"water_level_copies"_s)) {
    for (int i = 0; i < copies->Count(); ++i) {
      if (const TZrJsonObject* copy = copies->ObjectAt(i)) storedCopies.push_back(ReadCopy(*copy));
    }
  }
  const TZrJsonArray* fileArray = json->ReadArray(u"files"_s);
  if (!fileArray) return false;
  struct TKept {
    TSimpleLogFile file;
    bool hasCopy;
    TWaterLevelCopyList copy;
  };
  std::vector<TKept> kept;
  for (int i = 0; i < fileArray->Count(); ++i) {
    const TZrJsonObject* entry = fileArray->ObjectAt(i);
    if (!entry) return false;
    TSimpleLogFile file;
    file.side = entry->ReadString(u"side"_s, u"right"_s) == u"left"_s ? 0 : 1;
    file.file_name = entry->ReadString(u"file_name"_s, QString());
    if (file.file_name.isEmpty()) continue;
    const bool hasCopy = static_cast<std::size_t>(i) < storedCopies.size();
    kept.push_back(TKept{file, hasCopy, hasCopy ? storedCopies[i] : TWaterLevelCopyList()});
  }
  const bool selected = json->ReadBoolean(u"selected_water_level"_s, selected_water_level);

  std::vector<TSimpleLogFile> foundFiles;
  std::vector<TWaterLevelCopyList> foundCopies;
  bool missing = false;
  for (TKept& entry : kept) {
    if (!QFileInfo(entry.file.file_name).isFile()) {
      const QString beside = QDir(folder).filePath(LogFileNamePart(entry.file.file_name));
      if (!QFileInfo(beside).isFile()) {
        missing = true;
        continue;
      }
      entry.file.file_name = beside;
    }
    foundFiles.push_back(entry.file);
    // A copy keeps its place only while every file before it kept one.
    if (entry.hasCopy && foundCopies.size() + 1 == foundFiles.size()) foundCopies.push_back(std::move(entry.copy));
  }
  files = std::move(foundFiles);
  water_level_copies = std::move(foundCopies);
  selected_water_level = selected;
  if (missing) {
    ShowPlatformMessage(files.empty() ? QString::fromUtf16(kMsgAllLogFilesMissing)
                                      : QString::fromUtf16(kMsgSomeLogFilesMissing));
  }
  return true;
}

bool TSimpleLogFileSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  auto fileArray = std::make_shared<TZrJsonArray>(u"files"_s);
  for (const TSimpleLogFile& file : files) {
    auto entry = std::make_shared<TZrJsonObject>();
    entry->Add(NewJsonString(u"side"_s, file.side == 0 ? u"left"_s : u"right"_s));
    entry->Add(NewJsonString(u"file_name"_s, file.file_name));
    fileArray->Add(entry);
  }
  json->Add(fileArray);
  auto copies = std::make_shared<TZrJsonArray>(u"water_level_copies"_s);
  for (const TWaterLevelCopyList& copy : water_level_copies) {
    auto element = std::make_shared<TZrJsonObject>();
    auto readings = std::make_shared<TZrJsonArray>(u"water_levels"_s);
    for (const TDateWaterInfo& reading : copy.water_levels) {
      auto item = std::make_shared<TZrJsonObject>();
      WriteReading(*item, reading);
      readings->Add(item);
    }
    element->Add(readings);
    copies->Add(element);
  }
  json->Add(copies);
  json->Add(NewJsonBoolean(u"selected_water_level"_s, selected_water_level));
  return true;
}
