#pragma once
// The viewer's own settings kept between runs: the page zoom, the preview accuracy and the
// main window's placement in the registry, the last active layout in "last_setting.vblset".
// At construction the files the user's data folder lacks are filled in from the default folder
// and the old documents folder.

#include "Basicboringlogappsetting.h"

#include <QString>

class QWidget;
class TLogViewerSettingData;

class TLogViewerSetting : public TBasicBoringLogAppSetting {
 public:
  // Name "LogViewer", file "last_setting.vblset"; clears the accuracy flag, then copies the
  // missing setting files into the data folder.
  TLogViewerSetting();
  ~TLogViewerSetting() override;

  // Restores the window placement, the zoom (viewScale holds the caller's zoom on entry), the
  // accuracy flag and the layout. A last layout that cannot be read is treated as no file:
  // the caller's layout stays and gets the standard hatch set of its output language.
  bool Load(QWidget* mainWindow, int& viewScale, TLogViewerSettingData& layoutData);
  // Writes the zoom, the last-setting path, the accuracy and the window placement, then the
  // layout to the last-setting file. False when a registry write or the layout file fails;
  // a key that cannot be opened is no failure.
  bool Save(QWidget* mainWindow, int viewScale, TLogViewerSettingData& layoutData);
  // Save as the main window closes: a failure is shown ("設定の保存に失敗しました", with the
  // reason and the file on the line below) and the window still closes. The result is Save's.
  bool SaveAtClose(QWidget* mainWindow, int viewScale, TLogViewerSettingData& layoutData);

  // The folder of the old documents: <Documents>/Drillsuite/LogViewer.
  static QString OldDocumentsFolder();

  // The program's one object, built on first use (the program calls it before its main window).
  static TLogViewerSetting& StaticObject();

 private:
  void CopySettingFiles();
};

// Copies sourceFolder/fileName into destFolder unless destFolder has a file of that name or
// the extension is ".bak" or ".vblset" (in any letter case). A copy that fails is skipped.
void CopyMissingSettingFile(const QString& fileName, const QString& destFolder, const QString& sourceFolder);

// The program-wide accuracy flag of the screen preview (true: low accuracy, drawn at screen
// pixels), over the layout model's preview accuracy; fine accuracy at program start.
bool IsLowAccuracy();
void SetLowAccuracy(bool low);
