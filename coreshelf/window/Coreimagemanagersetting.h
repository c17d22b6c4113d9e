#pragma once
// Coreshelf's settings: the application setting object "CoreImageManager", which keeps the
// main window's placement under its registry key and names the program's settings folder, and
// the settings document "core_image_manager_setting.json" there with the recently used core
// photo files (.cpd), most recent first.

#include "Basicboringlogappsetting.h"

#include <QString>
#include <QStringList>

class QWidget;
class TZrJsonObject;

class TCoreImageManagerSetting : public TBasicBoringLogAppSetting {
 public:
  TCoreImageManagerSetting();
  ~TCoreImageManagerSetting() override;

  // The one setting object of the run.
  static TCoreImageManagerSetting& Instance();

  // The placement stored under the key applied as stored (Coreshelf's restore: no fitting to
  // the monitor); a key that does not open, or a value missing, leaves the window as it is.
  void RestoreWindowPlacement(QWidget* window);
  // The window's placement written under the key (created when missing).
  void StoreWindowPlacement(QWidget* window);
};

// The settings file's full path in the program's default data folder (created when missing).
QString GetCoreImageManagerSettingFileName();

// The settings document in memory.
class TCoreImageManagerSettingData {
 public:
  QString CurrentFileName;  // the path last given to AddHistory; never stored
  QStringList Histories;    // most recent first; no length limit

  void Reset();
  // No file: a fresh document is written and the result is true. A file that does not parse:
  // false, the document as it was. Another file type or a version other than 100: false with
  // an empty history (the file left alone).
  bool LoadFromFile(const QString& path);
  // "file_type", "file_version" 100 and "hists", through the safe save.
  bool SaveToFile(const QString& path) const;
  // Histories become the strings of "hists" (members of other types skipped). Always true.
  bool ReadJson(const TZrJsonObject& json);
  // Appends "hists" with one string per entry. Always true.
  bool WriteJson(TZrJsonObject& json) const;
  // CurrentFileName := path; a non-empty path moves to the front (exact, case-sensitive).
  void AddHistory(const QString& path);
};
