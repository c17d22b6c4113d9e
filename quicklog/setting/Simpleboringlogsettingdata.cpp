/*
 * Loads and saves the settings of the simplified log as JSON and settles the values derived from
 * them, such as the log version and the order of the result groups. ReadJson and ReadTitle share
 * one path: load the file, reset the object, check the file head, then fill the fields through
 * ReadSettings. WriteJson and WriteTitle build the whole tree through WriteSettings before saving
 * it. The Json pair also carries the file name and the list of log files, the Title pair the title
 * fields instead. The addon hooks and the standard hatch loader are shared by all setting objects.
 */
#include "Simpleboringlogsettingdata.h"

#include "Boringlogdata.h"
#include "Gevsavebytempfile.h"
#include "Sborlogaddonmanager.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The default word is not compared in LogStyleOfWord; it returns as lsFirstFileVersion through the
// fallback there. A style number outside the enumerated cases is therefore saved and read back as
// lsFirstFileVersion.
QString LogStyleWord(std::int32_t style) {
  switch (style) {
    case lsFileVersion: return u"use_file_version"_s;
    case lsJacicOld: return u"jacic_old"_s;
    case lsJacic2015: return u"jacic_2015"_s;
    default: return u"use_first_file_verion"_s;
  }
}

std::int32_t LogStyleOfWord(const QString& word) {
  // Two words are accepted for each of these styles, but LogStyleWord writes only the jacic_
  // forms, so a file holding "new_jacic" changes its word on the next save.
  if (word == u"new_jacic"_s || word == u"jacic_2015"_s) return lsJacic2015;
  if (word == u"old_jacic"_s || word == u"jacic_old"_s) return lsJacicOld;
  if (word == u"use_file_version"_s) return lsFileVersion;
  return lsFirstFileVersion;
}

// Type 1 and any number other than 2 or 3 become "tp", which ElevationTypeOfWord turns back into
// 1.
QString ElevationTypeWord(std::int32_t type) {
  if (type == 2) return u"user"_s;
  if (type == 3) return u"other"_s;
  return u"tp"_s;
}

std::int32_t ElevationTypeOfWord(const QString& word) {
  if (word == u"user"_s) return 2;
  if (word == u"other"_s) return 3;
  return 1;
}

// The hatch part of operator==: maker_id and the four lists decide, and nothing else in the sets
// is looked at.
bool SameHachSet(const TBoringHachData& a, const TBoringHachData& b) {
  return a.maker_id == b.maker_id && a.rock == b.rock && a.form == b.form && a.mrock == b.mrock && a.mform == b.mform;
}

// A group written under its key as an object of its own.
template <class TGroup>
bool WriteGroup(TZrJsonObject& json, const QString& key, const TGroup& group) {
  return group.WriteJson(json.AddObject(key));
}

}  // namespace

// Returns a reference to a function-local static, so assigning to a hook changes it for every
// setting object from then on. By default both hooks go to the addon manager's single instance.
// Either may be emptied: ReadSettings then skips the addon array and WriteSettings writes none.
TSLogAddonSettingHooks& TSimpleBoringLogSettingData::AddonHooks() {
  static TSLogAddonSettingHooks hooks{
      [](TZrJsonArray& addons) { return TSBorLogAdditionalManager::Instance().GetSettings(&addons); },
      [](TZrJsonArray& addons) { return TSBorLogAdditionalManager::Instance().BuildSettings(&addons); }};
  return hooks;
}

// Replaceable in the same way as the addon hooks, but an empty loader counts as a failed load in
// ReadSettings, not as a step to skip.
std::function<bool(TBoringHachData&)>& TSimpleBoringLogSettingData::StandardHachLoader() {
  static std::function<bool(TBoringHachData&)> loader = [](TBoringHachData& set) { return set.LoadStandard(false); };
  return loader;
}

// Assigning a fresh object puts the members back to their defaults without listing them here. The
// hooks and the loader are function statics and keep what was assigned to them.
void TSimpleBoringLogSettingData::Initialize() { *this = TSimpleBoringLogSettingData(); }

std::int32_t TSimpleBoringLogSettingData::GetLogVersion(const TBoringLogData& document) const {
  // With lsFileVersion the answer depends on the document, so two logs may get different versions;
  // the other styles give one number for every document. The default case covers
  // lsFirstFileVersion and unknown styles with the version stored in the setting.
  switch (log_style) {
    case lsFileVersion: return document.Version.Version;
    case lsJacicOld: return 300;
    case lsJacic2015: return 400;
    default: return version;
  }
}

void TSimpleBoringLogSettingData::NormalizeResultOrder() {
  TBasicSLogGroupSetting* groups[3] = {&n_value, &rqd, &ps_wave};
  int valid = 0;
  for (TBasicSLogGroupSetting* g : groups) {
    // The unsigned cast catches negative numbers in the same comparison: -1 becomes 4294967295,
    // which is above 2.
    if (static_cast<std::uint32_t>(g->group) > 2) {
      g->group = -1;
    } else {
      ++valid;
    }
  }
  // Free numbers are handed out only when at most one group was valid. Groups 0, 7 and -3 become
  // 0, 1 and 2, and three invalid ones also become 0, 1 and 2. With two valid groups the third
  // keeps -1.
  if (valid <= 1) {
    std::int32_t next = valid;
    for (TBasicSLogGroupSetting* g : groups) {
      if (g->group == -1) g->group = next++;
    }
  }
  // A fixed three-element sort by index: the smaller of the first two (the first on a tie),
  // the third when strictly smaller; then the last two when strictly out of order.
  TBasicSLogGroupSetting* order[3] = {&n_value, &rqd, &ps_wave};
  // Indices 5, 2, 2 for n_value, rqd, ps_wave give rqd, ps_wave, n_value. Ties do not always keep
  // the starting order: 3, 3, 1 swaps the first and last and ends as ps_wave, rqd, n_value, so a
  // stable sort would not give the same result.
  int first = order[1]->index < order[0]->index ? 1 : 0;
  if (order[2]->index < order[first]->index) first = 2;
  std::swap(order[0], order[first]);
  if (order[1]->index > order[2]->index) std::swap(order[1], order[2]);
  order[0]->index = 0;
  order[1]->index = 1;
}

// Each field's current value is passed as its default, so a missing member changes nothing. A null
// object returns false with the fields untouched; ReadSettings ignores that result, so a file
// without "size" still loads.
bool TSimpleBoringLogSettingData::ReadSizeSettings(const TZrJsonObject* json) {
  if (!json) return false;
  boring_name_height = json->ReadIntegerIn(u"boring_name"_s, boring_name_height, kSLogMinTextHeight, kSLogMaxTextHeight);
  other_text_height = json->ReadIntegerIn(u"other_data"_s, other_text_height, kSLogMinTextHeight, kSLogMaxTextHeight);
  gauge_text_height = json->ReadIntegerIn(u"gauge_text"_s, gauge_text_height, kSLogMinTextHeight, kSLogMaxTextHeight);
  graph_title_height = json->ReadIntegerIn(u"graph_title"_s, graph_title_height, kSLogMinTextHeight, kSLogMaxTextHeight);
  graph_gauge_height = json->ReadIntegerIn(u"graph_gauge"_s, graph_gauge_height, kSLogMinTextHeight, kSLogMaxTextHeight);
  graph_text_height = json->ReadIntegerIn(u"graph_text"_s, graph_text_height, kSLogMinTextHeight, kSLogMaxTextHeight);
  return true;
}

// Unlike the reader's, this result matters: false makes WriteSettings give up and nothing is
// saved.
bool TSimpleBoringLogSettingData::WriteSizeSettings(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonInteger(u"boring_name"_s, boring_name_height));
  json->Add(NewJsonInteger(u"other_data"_s, other_text_height));
  json->Add(NewJsonInteger(u"gauge_text"_s, gauge_text_height));
  json->Add(NewJsonInteger(u"graph_title"_s, graph_title_height));
  json->Add(NewJsonInteger(u"graph_gauge"_s, graph_gauge_height));
  json->Add(NewJsonInteger(u"graph_text"_s, graph_text_height));
  return true;
}

bool TSimpleBoringLogSettingData::ReadFlagSettings(const TZrJsonObject* json) {
  if (!json) return false;
  show_flag = json->ReadBoolean(u"show_flag"_s, show_flag);
  show_boring_name = json->ReadBoolean(u"show_boring_name"_s, show_boring_name);
  show_elevation = json->ReadBoolean(u"show_elevation"_s, show_elevation);
  show_depth = json->ReadBoolean(u"show_depth"_s, show_depth);
  // The key must stay spelled as in WriteFlagSettings; changed on one side only, saved values
  // would no longer be found and the default would stand.
  show_coordinate = json->ReadBoolean(u"show_coodinate"_s, show_coordinate);
  show_angle_dir = json->ReadBoolean(u"show_angle_dir"_s, show_angle_dir);
  // Values a page cannot draw keep the default.
  flag_angle = json->ReadIntegerIn(u"flag_angle"_s, flag_angle, 0, kSLogMaxFlagAngle);
  flag_height = json->ReadIntegerIn(u"flag_height"_s, flag_height, 0, kSLogMaxFlagLength);
  flag_length = json->ReadIntegerIn(u"flag_length"_s, flag_length, 0, kSLogMaxFlagLength);
  // Any word but "left", and a missing member too, gives 1; the current value is not the fallback
  // here, unlike in the fields around it.
  flag_side = json->ReadString(u"flag_side"_s, u"right"_s) == u"left"_s ? 0 : 1;
  elevation_refer = json->ReadString(u"elevation_refer"_s, elevation_refer);
  elevation_correct = json->ReadIntegerIn(u"elevation_correct"_s, elevation_correct, -kSLogMaxElevationCorrect,
                                        kSLogMaxElevationCorrect);
  depth_label = json->ReadString(u"depth_label"_s, depth_label);
  // elevation_correct must be read before this point, because the older form derives the type from
  // it: a true flag gives 2, a false flag gives 3 with a correction of 150 and 1 with a correction
  // of 0.
  if (json->FindMember(u"use_file_elevation"_s)) {
    // Older files: the flag decides and "elevation_type" is not read.
    if (json->ReadBoolean(u"use_file_elevation"_s, false)) {
      elevation_type = 2;
    } else {
      elevation_type = elevation_correct != 0 ? 3 : 1;
    }
  } else {
    elevation_type = ElevationTypeOfWord(json->ReadString(u"elevation_type"_s, u"tp"_s));
  }
  return true;
}

bool TSimpleBoringLogSettingData::WriteFlagSettings(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show_flag"_s, show_flag));
  json->Add(NewJsonBoolean(u"show_boring_name"_s, show_boring_name));
  json->Add(NewJsonBoolean(u"show_elevation"_s, show_elevation));
  json->Add(NewJsonBoolean(u"show_depth"_s, show_depth));
  json->Add(NewJsonBoolean(u"show_coodinate"_s, show_coordinate));
  json->Add(NewJsonBoolean(u"show_angle_dir"_s, show_angle_dir));
  json->Add(NewJsonInteger(u"flag_angle"_s, flag_angle));
  json->Add(NewJsonInteger(u"flag_height"_s, flag_height));
  json->Add(NewJsonInteger(u"flag_length"_s, flag_length));
  json->Add(NewJsonString(u"flag_side"_s, flag_side == 0 ? u"left"_s : u"right"_s));
  json->Add(NewJsonString(u"elevation_refer"_s, elevation_refer));
  json->Add(NewJsonInteger(u"elevation_correct"_s, elevation_correct));
  json->Add(NewJsonString(u"depth_label"_s, depth_label));
  json->Add(NewJsonString(u"elevation_type"_s, ElevationTypeWord(elevation_type)));
  return true;
}

// Fills the object over its present values, so the file readers reset it first. Results of the
// single groups are ignored; false comes only from a failed standard hatch load or from the addon
// hook. Conversion errors thrown on the way are caught in ReadSimpleLogSettingFile.
bool TSimpleBoringLogSettingData::ReadSettings(const TZrJsonObject& json) {
  // A scale of 0 or less draws nothing and exports nothing, one above kSLogMaxScale overflows
  // the page's coordinates: either keeps the default.
  scale = json.ReadIntegerIn(u"scale"_s, scale, 1, kSLogMaxScale);
  version = json.ReadInteger(u"version"_s, version);
  ReadSizeSettings(json.ReadObject(u"size"_s));
  ReadFlagSettings(json.ReadObject(u"flags"_s));
  water_level.ReadJson(json.ReadObject(u"water_level"_s));
  depth_gauge.ReadJson(json.ReadObject(u"depth_gauge"_s));
  log.ReadJson(json.ReadObject(u"log"_s));
  test_sampling.ReadJson(json.ReadObject(u"test_sampling"_s));
  show_result = json.ReadBoolean(u"show_result"_s, show_result);
  weather.ReadJson(json.ReadObject(u"weather"_s));
  alteration.ReadJson(json.ReadObject(u"altaration"_s));
  rock_classification.ReadJson(json.ReadObject(u"rock_classification"_s));
  const std::int32_t combine = json.ReadInteger(u"combine_same_cells"_s, 0);
  // The file holds 0 or 2 where the member holds 0 or 1, and WriteSettings maps 1 back to 2. A
  // missing member reads as 0 and clears the flag; any other number, 1 included, leaves the member
  // as it was.
  if (combine == 0) combine_same_cells = 0;
  if (combine == 2) combine_same_cells = 1;
  lugeon.ReadJson(json.ReadObject(u"lugeon"_s));
  n_value.ReadJson(json.ReadObject(u"n_value"_s));
  ps_wave.ReadJson(json.ReadObject(u"ps_wave"_s));
  rqd.ReadJson(json.ReadObject(u"rqd"_s));
  permeability.ReadJson(json.ReadObject(u"permeability"_s));
  // Without the key the strainer group is not touched and keeps its defaults.
  if (json.FindMember(u"strainer"_s)) strainer.ReadJson(json.ReadObject(u"strainer"_s));
  hach_data.ReadJson(json.ReadObject(u"hach_data"_s));
  log_style = LogStyleOfWord(json.ReadString(u"classification_show"_s, u"use_first_file_verion"_s));

  // The standard set is loaded only when all four lists are empty; one filled list is enough to
  // keep the file's set as it is, and maker_id plays no part. If the load fails, the user gets a
  // message, the addons are not read and the whole read is refused.
  if (hach_data.rock.empty() && hach_data.form.empty() && hach_data.mrock.empty() && hach_data.mform.empty()) {
    const auto& loader = StandardHachLoader();
    if (!loader || !loader(hach_data)) {
      ShowPlatformMessage(QString::fromUtf16(kMsgNoStandardHach));
      return false;
    }
  }
  // Addon settings go to the hook and not into this object. They come last, so the hook runs only
  // after the rest has been read, and not at all when the file has no "Addon" array.
  if (TZrJsonArray* addons = json.ReadArray(u"Addon"_s)) {
    const auto& read = AddonHooks().read;
    if (read) return read(*addons);
  }
  return true;
}

// Stops at the first part that fails. The tree is then incomplete, and both callers return before
// saving it.
bool TSimpleBoringLogSettingData::WriteSettings(TZrJsonObject& json) const {
  json.Add(NewJsonInteger(u"scale"_s, scale));
  json.Add(NewJsonInteger(u"version"_s, version));
  if (!WriteSizeSettings(json.AddObject(u"size"_s))) return false;
  if (!WriteFlagSettings(json.AddObject(u"flags"_s))) return false;
  if (!WriteGroup(json, u"water_level"_s, water_level)) return false;
  if (!WriteGroup(json, u"depth_gauge"_s, depth_gauge)) return false;
  if (!WriteGroup(json, u"log"_s, log)) return false;
  if (!WriteGroup(json, u"test_sampling"_s, test_sampling)) return false;
  json.Add(NewJsonBoolean(u"show_result"_s, show_result));
  if (!WriteGroup(json, u"weather"_s, weather)) return false;
  if (!WriteGroup(json, u"altaration"_s, alteration)) return false;
  if (!WriteGroup(json, u"rock_classification"_s, rock_classification)) return false;
  json.Add(NewJsonInteger(u"combine_same_cells"_s, combine_same_cells == 1 ? 2 : 0));
  if (!WriteGroup(json, u"lugeon"_s, lugeon)) return false;
  if (!WriteGroup(json, u"n_value"_s, n_value)) return false;
  if (!WriteGroup(json, u"ps_wave"_s, ps_wave)) return false;
  if (!WriteGroup(json, u"rqd"_s, rqd)) return false;
  if (!WriteGroup(json, u"permeability"_s, permeability)) return false;
  if (!WriteGroup(json, u"strainer"_s, strainer)) return false;
  if (!hach_data.WriteJson(*json.AddObject(u"hach_data"_s))) return false;
  json.Add(NewJsonString(u"classification_show"_s, LogStyleWord(log_style)));
  // Built apart from the tree and attached only when it has entries, so a setting without addons
  // is written without the "Addon" key.
  auto addons = std::make_shared<TZrJsonArray>(u"Addon"_s);
  if (const auto& build = AddonHooks().build) {
    if (!build(*addons)) return false;
  }
  if (addons->Count() > 0) json.Add(addons);
  return true;
}

bool IsSimpleLogSettingFile(const TZrJsonObject& json) {
  // One unsigned comparison tests both ends of the range: 100 and 101 give 0 and 1 and pass, while
  // 99 gives -1, which wraps to 4294967295 and fails.
  return json.IsFileType(QString::fromUtf16(kSimpleLogSettingFileType)) &&
         static_cast<std::uint32_t>(json.GetFileVersion() - 100) <= 1;
}

namespace {

// Reads the file at `path` with `read` (given the JSON tree, after the head is checked). A
// refused file says why and where on the error list: "reason: path".
template <class TRead>
bool ReadSimpleLogSettingFile(TSimpleBoringLogSettingData& setting, const QString& path, TRead read) {
  // Taken before loading, so that RecordFileRefusal is told how long the error list was before
  // this file added to it.
  const int from = GetErrorCount();
  TZrJsonObject json;
  if (!json.LoadFromFile(path)) return RecordFileRefusal(from, path, u"ファイルがありません"_s);
  // The reset comes after the load, so a file that cannot be loaded leaves the setting as it was.
  // A refusal further down leaves it at its defaults or partly filled, and callers must not go on
  // using it as the former setting.
  setting.Initialize();
  try {
    // Checked before any field is read; the accepted versions, 100 to 101, are the same as in
    // IsSimpleLogSettingFile and have to change together with it.
    const QString refusal = JsonFileHeadRefusal(json, QString::fromUtf16(kSimpleLogSettingFileType), 100, 101);
    if (!refusal.isEmpty()) return RecordFileRefusal(from, path, refusal);
    if (!read(json)) return RecordFileRefusal(from, path, u"設定の内容が正しくありません"_s);
  } catch (const EZrJsonConvertError& error) {
    return RecordFileRefusal(from, path, JsonNotIntegerText(error));
  } catch (bool) {  // a container where a value stands
    return RecordFileRefusal(from, path, JsonNotValueText());
  }
  return true;
}

}  // namespace

bool TSimpleBoringLogSettingData::ReadJson(const QString& path) {
  return ReadSimpleLogSettingFile(*this, path, [&](const TZrJsonObject& json) {
    ReadFileName(json);
    if (!ReadSettings(json)) return false;
    // The later of the two separators ends the folder part, so mixed paths work: "work/set\a.json"
    // gives "work/set". A bare "a.json" has no separator (cut is -1) and gives an empty folder.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // Receives the setting file's folder along with the list, and its result decides whether the
    // whole read succeeds.
    return log_files.ReadJson(json.ReadObject(u"log_files"_s), cut < 0 ? QString() : path.left(cut));
  });
}

// Leaves log_files empty of the file's entries, as Initialize set it. Title files carry the same
// type and version as full ones, so the head check does not tell the two apart; the caller has to
// pick the matching reader.
bool TSimpleBoringLogSettingData::ReadTitle(const QString& path) {
  return ReadSimpleLogSettingFile(*this, path, [&](const TZrJsonObject& json) {
    ReadTitleFields(json);
    return ReadSettings(json);
  });
}

// The path is first used in SaveJsonFile, after the whole tree is built, so a failure in the
// settings or the log file list leaves an existing file untouched.
bool TSimpleBoringLogSettingData::WriteJson(const QString& path) {
  TZrJsonObject json;
  json.WriteFileHeader(QString::fromUtf16(kSimpleLogSettingFileType), kSimpleLogSettingFileVersion);
  WriteFileName(json);
  if (!WriteSettings(json)) return false;
  if (!log_files.WriteJson(json.AddObject(u"log_files"_s))) return false;
  return SaveJsonFile(json, path);
}

// The flag has no effect; this overload writes exactly what the one without it does.
bool TSimpleBoringLogSettingData::WriteJson(const QString& path, int /*flag*/) { return WriteJson(path); }

// Writes no "log_files" object, the counterpart of ReadTitle, which does not look for one.
bool TSimpleBoringLogSettingData::WriteTitle(const QString& path) {
  TZrJsonObject json;
  json.WriteFileHeader(QString::fromUtf16(kSimpleLogSettingFileType), kSimpleLogSettingFileVersion);
  WriteTitleFields(json);
  if (!WriteSettings(json)) return false;
  return SaveJsonFile(json, path);
}

// Members are listed by hand, so a new field has to be added here or two settings differing only
// in it compare equal. Addon settings take no part, as they are held behind the hooks; hach_data
// is compared through SameHachSet.
bool TSimpleBoringLogSettingData::operator==(const TSimpleBoringLogSettingData& other) const {
  return file_name == other.file_name && title == other.title && description == other.description &&
         log_style == other.log_style && scale == other.scale && version == other.version &&
         boring_name_height == other.boring_name_height && other_text_height == other.other_text_height &&
         gauge_text_height == other.gauge_text_height && graph_title_height == other.graph_title_height &&
         graph_gauge_height == other.graph_gauge_height && graph_text_height == other.graph_text_height &&
         show_flag == other.show_flag && show_boring_name == other.show_boring_name &&
         show_elevation == other.show_elevation && override_datum_symbol == other.override_datum_symbol &&
         show_depth == other.show_depth && show_coordinate == other.show_coordinate &&
         show_angle_dir == other.show_angle_dir && flag_angle == other.flag_angle &&
         flag_height == other.flag_height && flag_length == other.flag_length && flag_side == other.flag_side &&
         elevation_type == other.elevation_type && elevation_refer == other.elevation_refer &&
         elevation_correct == other.elevation_correct && depth_label == other.depth_label &&
         water_level == other.water_level && depth_gauge == other.depth_gauge && log == other.log &&
         test_sampling == other.test_sampling && show_result == other.show_result && weather == other.weather &&
         alteration == other.alteration && rock_classification == other.rock_classification &&
         combine_same_cells == other.combine_same_cells && lugeon == other.lugeon && n_value == other.n_value &&
         ps_wave == other.ps_wave && rqd == other.rqd && permeability == other.permeability &&
         strainer == other.strainer && log_files == other.log_files && SameHachSet(hach_data, other.hach_data);
}
