#pragma once
// The suite store of every program (TBoringLogSetting) and the base of each program's own
// setting class (TBasicBoringLogAppSetting): the program's registry key, its sub-folder of the
// default data folder, and the saving and restoring of window placement.

#include "Varenbasiclogsetting.h"
#include "ZrWindowPlacement.h"

#include <QRect>
#include <QString>

#include <cstdint>

class QWidget;
class TZrRegistry;

class TBoringLogSetting : public TVarenBasicLogSetting {
 public:
  explicit TBoringLogSetting(const QString& keyName = QStringLiteral("Drillsuite"));

  // The program's one store with the key name "Drillsuite", built on first use. A program calls
  // it at the very start, before its main window, so that GetInstance finds the store.
  static TBoringLogSetting& StaticObject();
};

class TBasicBoringLogAppSetting {
 public:
  TBasicBoringLogAppSetting(const QString& settingName, const QString& settingFileName);
  virtual ~TBasicBoringLogAppSetting();

  // \Software\VarenSoftware\Drillsuite\<SettingName>
  QString GetRegistryKey() const;
  // The store's default data folder of sub, or of SettingName when sub is empty (created).
  QString GetDefaultFolder(const QString& sub = QString()) const;
  // The store's data folder of sub, or of SettingName when sub is empty (created).
  QString GetDataFolder(const QString& sub = QString()) const;
  // The default data folder of SettingName + '/' + SettingFileName, whatever data folder the
  // user has chosen.
  QString GetDataFilePath() const;
  // The store's CopyOrgFolder (the boring management program's settings).
  void CopySettingFolder(const QString& sub) const;

  // Restores the window's placement from the open key, fitted to the nearest screen, moved onto
  // the nearest one when it would lie wholly off every screen, and kept with its title bar on the
  // screen and its frame no larger than it (ZrApplyWindowPlacement). When any of the ten values
  // is missing or not a number, nothing is applied. Always true.
  // The two placement operations are written here over the window calls of platform_gui, so
  // that the class itself needs no widgets: only a program that places a window links them.
  bool LoadWindowPlacement(QWidget* window, TZrRegistry& key) {
    TZrWindowPlacement stored;
    if (!window || !ReadWindowPlacement(key, stored)) return true;  // the window keeps its place
    ZrApplyWindowPlacement(window, stored, &FitToMonitor);
    return true;
  }
  // Writes the window's placement into the open key. True when written or when there is no
  // window to ask; false when a write fails (the values written before it remain).
  bool SaveWindowPlacement(QWidget* window, TZrRegistry& key) {
    TZrWindowPlacement placement;
    if (!ZrGetWindowPlacement(window, placement)) return true;  // no placement to report: nothing written
    return WriteWindowPlacement(key, placement);
  }

  // The ten values read from the open key; false when any is missing or not a number.
  static bool ReadWindowPlacement(const TZrRegistry& key, TZrWindowPlacement& placement);
  // The ten values written in their order; false at the first failing write.
  static bool WriteWindowPlacement(TZrRegistry& key, const TZrWindowPlacement& placement);
  // The fit to a monitor's full bounds: only the right and bottom edges are pulled in; a pulled
  // rectangle keeps at least 1024 by 768 pixels, even past the monitor's left or top edge.
  static TZrWindowPlacement FitToMonitor(const TZrWindowPlacement& placement, const QRect& monitor);

  QString GetSettingName() const { return SettingName; }
  QString GetSettingFileName() const { return SettingFileName; }

 protected:
  QString SettingName;
  QString SettingFileName;

 private:
  // The suite store: the one in use (a program's StaticObject, or a test's own store).
  static TVarenBasicLogSetting& Store();
};
