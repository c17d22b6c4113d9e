#pragma once
// Stratsum's own settings between runs: the main window's placement under its registry key,
// the whole take-off document written as the last settings at every close, and the history
// of recently used take-off files. All files live in the per-user take-off data folder, never
// in the configurable data folder.

#include "Basicboringlogappsetting.h"

#include <QString>
#include <QStringList>

class QWidget;
class TBedAccumulateSettingData;

class TBedAccumulateSetting : public TBasicBoringLogAppSetting {
 public:
  // The name "BedAccumulate" and the last settings file "last_setting.baset".
  TBedAccumulateSetting();
  ~TBedAccumulateSetting() override;

  // Restores the window's placement (a key that does not open, or missing values, leave the
  // window where it is) and loads the standard hatch set into the document. Always true; the
  // last settings file is not read back.
  bool Load(QWidget* mainWindow, TBedAccumulateSettingData& settingData);
  // Writes "last_setting" and the placement into the key, then the whole document to the
  // last settings file. False when a registry write fails (a failing "last_setting" writes
  // nothing further) or when the file cannot be written; a key that does not open is skipped.
  bool Save(QWidget* mainWindow, TBedAccumulateSettingData& settingData);
};

// The history file "bed_accumulate_hist.json" in the take-off data folder (created).
QString GetHistoryFilePath();

// The recently used take-off files, newest first, no two equal (exact, case-sensitive texts).
struct TBedAccumulateFileHistory {
  QString CurrentFile;
  QStringList Files;

  // CurrentFile := path; a non-empty path moves to the front of Files.
  void SetCurrentFile(const QString& path);
  // Replaces the history by the file's list, keeping only files that exist. A missing or
  // unparsable file: false, history unchanged. Another file type or version, no "files" array
  // or an entry that is no text: false with an empty history.
  bool LoadFromFile(const QString& path);
  // "file_type", "file_version" 101 and "files" through the safe save.
  bool SaveToFile(const QString& path) const;
};
