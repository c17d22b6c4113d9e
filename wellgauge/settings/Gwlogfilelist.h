#pragma once
// The borehole files of a groundwater chart setting, one window tab per file, each with the
// water-level observations the user adds to it by hand: the "log_files" object of the file
// form of a `.vbgwset` file. The current index is not stored.
//
// Reading relinks: a stored path whose file is gone is looked for by its file name in the
// setting file's folder (a stored Windows path relinks too); files found nowhere are told in one
// message and kept as stored with their observations, so that they come back with the file.

#include "Basicdataobject.h"
#include "Depthdataobject.h"

#include <QString>

#include <cstdint>
#include <vector>

class TZrJsonObject;

namespace wellgauge {

inline constexpr char16_t kMsgSomeLogFilesMissing[] =
    u"いくつかのデータファイルが見つからないので、読み込みできませんでした";
inline constexpr char16_t kMsgAllLogFilesMissing[] =
    u"関連付けされたデータファイルが見つからないので、読み込みできませんでした";

// One added observation over a depth range: the inherited depth is the lower end
// ("lower_depth"), the upper end is "upper_depth".
class TGWAdditionalWaterLevel : public TBasicRangeDepthDataObject {
 public:
  TGWAdditionalWaterLevel() = default;
  TGWAdditionalWaterLevel(const TGWAdditionalWaterLevel&) = default;
  TGWAdditionalWaterLevel& operator=(const TGWAdditionalWaterLevel&) = default;
  ~TGWAdditionalWaterLevel() override = default;

  // "date", "upper_depth", "lower_depth", "water_level"; the current values as defaults. A
  // depth text that is no number raises EZrConvertError (the document's reader catches it).
  bool ReadJson(const TZrJsonObject& json);
  bool WriteJson(TZrJsonObject& json) const;
  bool operator==(const TGWAdditionalWaterLevel& other) const;

  QString date;         // as entered
  TDepth water_level;   // unset after construction
};

struct TGWLogFileItem {
  QString boring;     // borehole name, from the document when the file is read
  QString file_name;  // full path of the borehole file
  std::vector<TGWAdditionalWaterLevel> additional_wl;

  // "boring", "file_name" and the observations of "additional_wl" appended (elements that
  // are no objects skipped). True.
  bool ReadJson(const TZrJsonObject& json);
  bool WriteJson(TZrJsonObject& json) const;
  bool operator==(const TGWLogFileItem& other) const = default;
};

struct TGWLogFileList {
  std::vector<TGWLogFileItem> items;
  std::int32_t current_index = -1;

  // Destroys every item; the current index stays.
  void Clear();
  void AddFile(const QString& fileName);
  void AddItem(const TGWLogFileItem& item);
  // The "log_files" object with the folder of the setting file being read. False, the list
  // unchanged, for a null object, a missing "files" array or an element that is no object.
  // Otherwise the relinked items replace the list, the current index is 0 (-1 when empty) and
  // the result is true, also when files were missing (their items kept at the stored path).
  bool ReadJson(const TZrJsonObject* json, const QString& folder);
  // The array "files"; false for a null object.
  bool WriteJson(TZrJsonObject* json) const;
  bool operator==(const TGWLogFileList& other) const = default;
};

}  // namespace wellgauge
