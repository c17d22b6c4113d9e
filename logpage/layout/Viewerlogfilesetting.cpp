/*
 * Keeps a layout's data file paths and, in parallel by index, the groundwater readings chosen for
 * each file. ReadJson loads both, looks for moved files beside the layout and drops a missing file
 * together with its list, so the indexes stay matched. SetWaterLevels then passes a document's
 * present readings to Merge, which refreshes the stored ones but keeps the user's draw flags. The
 * free functions read and write the reading lists on their own, without the file paths.
 */
#include "Viewerlogfilesetting.h"

#include "Basicdataobject.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Codes other than 1 to 4 share the word "other", which DrillingStateCode turns into 9; a code of
// 7 therefore comes back as 9.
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
  // A text that cannot be converted costs only its own depth; the exception stops here and the
  // reading is kept.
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
  // A reading stored without the flag counts as drawn, as do readings newly added by Merge.
  reading.Draw = json.ReadBoolean(u"is_draw"_s, true);
  return reading;
}

TWaterLevelCopyList ReadCopyList(const TZrJsonObject& json) {
  TWaterLevelCopyList list;
  if (const TZrJsonArray* readings = json.ReadArray(u"water_levels"_s)) {
    for (int i = 0; i < readings->Count(); ++i) {
      if (const TZrJsonObject* reading = readings->ObjectAt(i)) list.water_levels.push_back(ReadReading(*reading));
    }
  }
  return list;
}

void WriteReading(TZrJsonObject& json, const TDateWaterInfo& reading) {
  json.Add(NewJsonString(u"date"_s, reading.Date));
  json.Add(NewJsonString(u"drilling_state"_s, DrillingStateWord(reading.DrillingStateCode)));
  json.Add(NewJsonString(u"water_level"_s, reading.WaterLevel.GetText()));
  json.Add(NewJsonInteger(u"code"_s, reading.WaterLevelTypeCode));
  json.Add(NewJsonBoolean(u"is_draw"_s, reading.Draw));
}

// Depths are compared by value, and the draw flag counts, so changing only the user's choice makes
// two lists unequal.
bool SameReading(const TDateWaterInfo& a, const TDateWaterInfo& b) {
  return a.Date == b.Date && a.DrillingStateCode == b.DrillingStateCode && a.DrillingState == b.DrillingState &&
         a.WaterLevel.GetValue() == b.WaterLevel.GetValue() && a.WaterLevelTypeCode == b.WaterLevelTypeCode &&
         a.WaterLevelTypeRemark == b.WaterLevelTypeRemark && a.Draw == b.Draw;
}

}  // namespace

std::vector<TWaterLevelCopyList> ReadWaterLevelCopies(const TZrJsonObject& json) {
  std::vector<TWaterLevelCopyList> copies;
  if (const TZrJsonArray* array = json.ReadArray(u"water_level_copies"_s)) {
    for (int i = 0; i < array->Count(); ++i) {
      if (const TZrJsonObject* copy = array->ObjectAt(i)) copies.push_back(ReadCopyList(*copy));
    }
  }
  return copies;
}

void WriteWaterLevelCopies(TZrJsonObject& json, const std::vector<TWaterLevelCopyList>& copies) {
  // The array is added even when there are no lists. Each list gets an object of its own, in
  // order, because ReadJson matches lists to files by position.
  auto array = std::make_shared<TZrJsonArray>(u"water_level_copies"_s);
  for (const TWaterLevelCopyList& list : copies) {
    auto copy = std::make_shared<TZrJsonObject>();
    auto readings = std::make_shared<TZrJsonArray>(u"water_levels"_s);
    for (const TDateWaterInfo& reading : list.water_levels) {
      auto element = std::make_shared<TZrJsonObject>();
      WriteReading(*element, reading);
      readings->Add(element);
    }
    copy->Add(readings);
    array->Add(copy);
  }
  json.Add(array);
}

QString LogFileNamePart(const QString& path) {
  // Both separators are searched because a path may mix them. With neither present both searches
  // give -1, and mid(0) returns the whole text.
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.mid(cut + 1);
}

void TWaterLevelCopyList::Merge(const QString& documentName, const TDateWaterInfoList& current) {
  // Marks the current readings already paired, so each serves one stored reading: of two stored
  // readings with the same date and state facing a single current one, the first takes it and the
  // second is dropped.
  std::vector<bool> taken(current.size(), false);
  TDateWaterInfoList result;
  result.reserve(water_levels.size() + current.size());
  for (const TDateWaterInfo& stored : water_levels) {
    for (std::size_t i = 0; i < current.size(); ++i) {
      const TDateWaterInfo& reading = current[i];
      if (taken[i] || reading.Date != stored.Date || reading.DrillingStateCode != stored.DrillingStateCode) continue;
      // Code 9 covers every state without a code of its own, so only the state text can tell two
      // such readings apart.
      if (stored.DrillingStateCode == 9 && reading.DrillingState != stored.DrillingState) continue;
      // Starting from the stored reading is what preserves its Draw flag; only depth, type code
      // and remark are renewed.
      TDateWaterInfo kept = stored;
      kept.WaterLevel = reading.WaterLevel;
      kept.WaterLevelTypeCode = reading.WaterLevelTypeCode;
      kept.WaterLevelTypeRemark = reading.WaterLevelTypeRemark;
      result.push_back(std::move(kept));
      taken[i] = true;
      break;
    }
  }
  // What is left has no stored partner and is new to the list, so it starts out drawn.
  for (std::size_t i = 0; i < current.size(); ++i) {
    if (taken[i]) continue;
    TDateWaterInfo added = current[i];
    added.Draw = true;
    result.push_back(std::move(added));
  }
  // The sort must be stable, or readings that compare equal could change places from one merge to
  // the next.
  std::stable_sort(result.begin(), result.end());
  name = documentName;
  water_levels = std::move(result);
}

bool TWaterLevelCopyList::operator==(const TWaterLevelCopyList& other) const {
  return name == other.name &&
         std::equal(water_levels.begin(), water_levels.end(), other.water_levels.begin(), other.water_levels.end(),
                    SameReading);
}

bool TViewerLogFileSetting::ReadJson(const TZrJsonObject* json, const QString& layoutFolder) {
  if (!json) return false;
  // Everything that can throw on a wrong kind is read into locals first; the members are assigned
  // only at the end.
  const std::vector<TWaterLevelCopyList> storedLists = ReadWaterLevelCopies(*json);
  const TZrJsonArray* fileArray = json->ReadArray(u"files"_s);
  if (!fileArray) return false;
  QStringList names;
  std::vector<TWaterLevelCopyList> namedLists;  // entry j belongs to names entry j
  for (int i = 0; i < fileArray->Count(); ++i) {
    const TZrJsonObject* file = fileArray->ObjectAt(i);
    if (!file) return false;
    const QString name = file->ReadString(u"file_name"_s, QString());
    if (name.isEmpty()) continue;
    names.append(name);
    // The stored list is looked up by the file's position in the array, before empty names are
    // skipped. With names "a", "", "b" and three lists, "b" gets the third. Once the lists run
    // out, no later file has one, so entry j still belongs to name j.
    if (static_cast<std::size_t>(i) < storedLists.size()) namedLists.push_back(storedLists[i]);
  }
  const bool selected = json->ReadBoolean(u"selected_water_level"_s, selected_water_level);

  QStringList foundFiles;
  std::vector<TWaterLevelCopyList> foundLists;
  for (qsizetype j = 0; j < names.size(); ++j) {
    QString path = names[j];
    if (!QFileInfo(path).isFile()) {
      // Only the file name of the stored path is used here, so a layout moved to another folder
      // along with its data files still finds them.
      path = QDir(layoutFolder).filePath(LogFileNamePart(path));
      if (!QFileInfo(path).isFile()) continue;
    }
    foundFiles.append(path);
    // The list is moved only for a file that was found, which keeps foundLists in step with
    // foundFiles.
    if (static_cast<std::size_t>(j) < namedLists.size()) foundLists.push_back(std::move(namedLists[j]));
  }
  files = std::move(foundFiles);
  water_level_copies = std::move(foundLists);
  selected_water_level = selected;
  return true;
}

bool TViewerLogFileSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  auto fileArray = std::make_shared<TZrJsonArray>(u"files"_s);
  for (const QString& path : files) {
    auto file = std::make_shared<TZrJsonObject>();
    file->Add(NewJsonString(u"file_name"_s, path));
    fileArray->Add(file);
  }
  json->Add(fileArray);
  WriteWaterLevelCopies(*json, water_level_copies);
  json->Add(NewJsonBoolean(u"selected_water_level"_s, selected_water_level));
  return true;
}

void TViewerLogFileSetting::AddFile(const QString& path) { files.append(path); }

void TViewerLogFileSetting::SetWaterLevels(int index, const QString& name, const TDateWaterInfoList& waterLevels) {
  // -1 stands for the document without a file entry, whose readings go to a list that WriteJson
  // does not store.
  if (index == -1) {
    current.Merge(name, waterLevels);
    return;
  }
  if (index < 0 || index >= files.size()) return;
  // The lists may be fewer than the files, so the gap is filled before indexing: index 2 with no
  // lists yet creates three, the first two empty.
  if (water_level_copies.size() <= static_cast<std::size_t>(index)) water_level_copies.resize(index + 1);
  water_level_copies[index].Merge(name, waterLevels);
}
