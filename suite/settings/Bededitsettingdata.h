#pragma once
// The editor's user settings (TBedEditSettingData) and their file "bed_editor_setting.json":
// the current and per-log-type tab and column sets, the grid behaviour, the target standard,
// the options of the coordinate output, the SPT sheet and the borehole loading test, and the
// recently used documents.

#include "Soileditviewsetting.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class TZrJsonObject;

// At most this many history entries reach the file; the list in memory has no limit.
inline constexpr int kBedEditHistoryLimit = 50;

class TBedEditSettingData {
 public:
  // Every member at its default.
  TBedEditSettingData();
  // Every member back to the constructor's defaults, current_path and the history included.
  void Reset();

  // Reads the members of the file's root object, in the file's order, into this object. False
  // when "tabs" or "soil_edit_columns" is missing (what was read before stays) and when a
  // value is of the wrong kind (an object where a boolean stands, a text that is no integer
  // under "target_version"): the members read before it stay, one error record says why.
  bool ReadJson(const TZrJsonObject& root);
  // Writes the members after the file header. Always true.
  bool WriteJson(TZrJsonObject& root) const;

  // Makes path the current one and the head of the history; an equal entry (letter case
  // counts) leaves its old place. An empty path only clears current_path and empty entries.
  void AddHistory(const QString& path);

  // A log type's own tab or column set out into the caller's record, or the caller's record in
  // as that set, through CopyUserTabs and CopyUserColumns. A log type that is no single flag
  // does nothing.
  void GetTabs(std::int32_t logType, TSoilEditViewSetting& setting) const;
  void SetTabs(std::int32_t logType, const TSoilEditViewSetting& setting);
  void GetSoilEditColumns(std::int32_t logType, TSoilEditColumns& columns) const;
  void SetSoilEditColumns(std::int32_t logType, const TSoilEditColumns& columns);

  bool operator==(const TBedEditSettingData&) const = default;

  QString current_path;                // the document in the editor; not stored
  TSoilEditColumns soil_edit_columns;  // the current layer-sheet columns with their options
  TSoilEditViewSetting tabs;           // the current grid behaviour, tabs and display options
  std::array<TSoilEditColumns, kLogTypeCount> columns_user;  // per log type, flag order 1 ... 128
  std::array<TSoilEditViewSetting, kLogTypeCount> tabs_user;
  QStringList hists;                   // most recent first
  std::int32_t log_type = kLogTypeSoilSpt2015;
  std::int32_t target_agency = 2;      // 2 land ministry, 3 agriculture ministry, -1 other
  std::int32_t target_version = 400;   // exchange-XML version times 100
  bool cood_add_zero = false;          // a one-digit degree of latitude or longitude gets a 0
  bool auto_collect_spt = true;        // the SPT sheet completes penetration values
  std::int32_t spt_unit_type = 0;      // 0 automatic, 1 mm, 2 cm
  bool reject_overlap_strike = false;
  std::int32_t show_multilayer_spt = 0;      // 0 each, 1 only
  std::int32_t pore_loading_value_type = 1;  // 1 exponential form, 0 real-number form
};

// Loads the settings file. No file: the defaults are written to the path and the result is
// true. A text that does not parse: false, the settings unchanged. Otherwise the settings are
// reset first; a wrong "file_type" or a version other than 100 to 102 gives false with the
// defaults, and then the result is that of ReadJson.
bool LoadBedEditSetting(TBedEditSettingData& settings, const QString& path);
// Writes the whole file ("VB_BED_EDITOR_SET", version 102) through the JSON model's safe save
// (temporary file, the previous file kept as ".bak"); false when the new file is not in place.
bool SaveBedEditSetting(const TBedEditSettingData& settings, const QString& path);
// The file's path in the editor's folder of the suite's default data folder (created).
QString GetBedEditSettingPath();
