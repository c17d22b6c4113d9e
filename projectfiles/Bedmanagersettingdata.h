#pragma once
// Siteboard's user settings and recent project files, the file bed_manager_setting.json in the
// program's setting folder: read at start, written after every change. The delivery dialog
// reads and changes add_zero.

#include "Zrjson.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TBedManagerSettingData {
 public:
  TBedManagerSettingData();

  // Every field back to the defaults of the constructor.
  void Initialize();
  // Takes the members of the file; a missing member keeps the current value, except a missing
  // "enter_mode", which reads as 0. True.
  bool ReadJson(const TZrJsonObject& root);
  // Adds "auto_ime" ... "hists" in the order of the file. True.
  bool WriteJson(TZrJsonObject& root) const;
  // A missing file is written with the defaults (true whatever the save gives); a file that
  // does not parse gives false and leaves the values; another type or a version other than
  // 100 and 101 gives false with the defaults.
  bool LoadFromFile(const QString& path);
  // The whole file through the safe save (previous file kept as .bak).
  bool SaveToFile(const QString& path) const;
  // The path becomes last_file and the head of the history, once; an empty path adds nothing
  // and drops the empty entries.
  void AddHistory(const QString& path);

  QString last_file;        // in memory only
  bool auto_ime = true;
  bool auto_combo = false;
  std::int32_t enter_mode = 3;  // 0 none, 1 as Tab, 2 down, 3 down below the first Tab cell
  QStringList hists;        // most recent first
  bool add_zero = false;
};

// bed_manager_setting.json in the default folder of the application setting "BedManager"
// (created with its parents when missing).
QString GetBedManagerSettingPath();
