#pragma once
// The borehole files the simplified log shows side by side, one per tab, each with its side
// and a saved copy of its groundwater readings in which the user chose the readings to draw.
// Stored as the object "log_files" of a full setting file, read with the setting file's
// folder: a file that is no longer at its stored path is looked for by its name beside it.

#include "Viewerlogfilesetting.h"

#include <QString>

#include <cstdint>
#include <vector>

class TZrJsonObject;

// One tab's borehole file.
class TSimpleLogFile {
 public:
  std::int32_t side = 1;  // 0 the log on the left, 1 on the right
  QString file_name;      // full path of the borehole file

  bool operator==(const TSimpleLogFile&) const = default;
};

class TSimpleLogFileSetting {
 public:
  std::vector<TSimpleLogFile> files;                    // in tab order
  std::vector<TWaterLevelCopyList> water_level_copies;  // entry i belongs to file i; may be shorter
  bool selected_water_level = false;                    // draw only the readings chosen

  // Appends a file on the right side.
  void AddFile(const QString& path);
  // Merges the readings of the document loaded for file index into its copy (appending empty
  // copies up to that index), keeping the user's draw choices; an index outside the files
  // does nothing.
  void SyncWaterLevels(int index, const QString& name, const TDateWaterInfoList& waterLevels);

  // Replaces files, copies and mode: an empty "file_name" is dropped with its copy, a path
  // that is no file is replaced by the file of its name in folder, a file found in neither
  // place is dropped with its copy and reported once ("関連付けされた..." when none is left,
  // "いくつかの..." otherwise). False, changing nothing, without an object, without a "files"
  // array or with a member of "files" that is no object. A member of the wrong kind throws
  // the JSON model's exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json, const QString& folder);
  // "files", "water_level_copies" (arrays, also when empty), "selected_water_level".
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TSimpleLogFileSetting&) const = default;
};

inline constexpr char16_t kMsgSomeLogFilesMissing[] =
    u"いくつかのデータファイルが見つからないので、読み込みできませんでした";
inline constexpr char16_t kMsgAllLogFilesMissing[] =
    u"関連付けされたデータファイルが見つからないので、読み込みできませんでした";
