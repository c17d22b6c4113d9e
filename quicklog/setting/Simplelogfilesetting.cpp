#include "Simplelogfilesetting.h"

#include "ZrMessage.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::Literals::StringLiterals;

void TSimpleLogFileSetting::AddFile(const QString& path) { files.push_back(TSimpleLogFile{1, path}); }

void TSimpleLogFileSetting::SyncWaterLevels(int index, const QString& name, const TDateWaterInfoList& waterLevels) {
  if (index < 0 || static_cast<std::size_t>(index) >= files.size()) return;
  if (water_level_copies.size() <= static_cast<std::size_t>(index)) water_level_copies.resize(index + 1);
  water_level_copies[index].Merge(name, waterLevels);
}

bool TSimpleLogFileSetting::ReadJson(const TZrJsonObject* json, const QString& folder) {
  if (!json) return false;
  const std::vector<TWaterLevelCopyList> storedCopies = ReadWaterLevelCopies(*json);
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
  WriteWaterLevelCopies(*json, water_level_copies);
  json->Add(NewJsonBoolean(u"selected_water_level"_s, selected_water_level));
  return true;
}
