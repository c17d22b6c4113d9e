#pragma once
// The suite's setting store: where the suite keeps its registry values, the user's data folder
// (which the user may move), the default data folder with the per-user copies of the installed
// reference files, and the org folder of the installed files beside the program.
//
// File and folder names given to the store are relative and may hold sub-folders separated by
// '/' or '\' (both are taken as separators).

#include <QString>
#include <QStringList>

class TVarenBasicLogSetting {
 public:
  // Sets the instance reference to this object first, then finds the data folder (the stored
  // "SettingDataFolder", or a fresh <Documents>/VarenSoftware/<key name>) and merges the org
  // folder into the default data folder. A file that cannot be copied in that merge is skipped;
  // the skipped files are reported in one message and kept in GetMergeFailures().
  explicit TVarenBasicLogSetting(const QString& keyName);
  virtual ~TVarenBasicLogSetting();
  TVarenBasicLogSetting(const TVarenBasicLogSetting&) = delete;
  TVarenBasicLogSetting& operator=(const TVarenBasicLogSetting&) = delete;

  // Reads "SettingDataFolder" (creating the suite keys when missing); true and DataFolder set
  // when it names an existing folder.
  virtual bool LoadDataFolder();
  // <program folder>/org/<key name>/ (ends with a separator).
  virtual QString GetOrgFolder();
  // \Software\VarenSoftware\<key name>
  virtual QString GetRegistryKey();
  // <AppData>/VarenSoftware/<key name>[/sub]; creates the folder (only the holding folder when
  // sub names a file, that is has a dot in its last component).
  virtual QString GetDefaultDataFolder(const QString& sub = QString());
  // DataFolder[/sub]; creates the folder as above.
  virtual QString GetDataFolder(const QString& sub = QString());
  // Moves the data folder to an existing folder and stores it; nothing happens otherwise.
  virtual void SetDataFolder(const QString& folder);
  // Copies the org sub-folder whole over the same sub-folder of the default data folder.
  virtual void CopyOrgFolder(const QString& sub);
  // Copies the org file over its copy in the default data folder.
  virtual void CopyOrgFile(const QString& name);
  // Copies the org file over its copies in the default data folder and in the data folder.
  virtual void InstallOrgFile(const QString& name);

  // The store; when none exists a message is shown and the bool value false is thrown.
  static TVarenBasicLogSetting* GetInstance();
  // The store or null, without a message (for code that builds the store on demand).
  static TVarenBasicLogSetting* Instance();
  // The stored "BackFileHidden" flag; false when absent, not a number or the key is missing.
  static bool IsBackFileHidden();
  // Stores "BackFileHidden" as 1 or 0 (the boring management program's settings).
  static void SetBackFileHidden(bool hidden);

  QString GetKeyName() const { return KeyName; }
  // The data folder text exactly as loaded, set or built.
  QString GetDataFolderText() const { return DataFolder; }
  // Files of the last start-up merge that could not be copied (destination paths).
  QStringList GetMergeFailures() const { return MergeFailures; }

 protected:
  QString KeyName;
  QString DataFolder;

 private:
  void InitDataFolder();
  void SaveDataFolder();
  void SyncOrgFolder();
  void MergeFolder(const QString& destination, const QString& source);
  void CopyFileIfNewer(const QString& name, const QString& destination, const QString& source);
  static void ForceFolderFor(const QString& path, const QString& sub);

  QStringList MergeFailures;
  static TVarenBasicLogSetting* FInstance;
};

// File helpers of the store, shared with the tests: a copy that keeps the source's
// modification time and replaces the destination through a rename (false when it fails), and
// a whole-tree copy (hidden files included, existing files replaced).
bool ZrCopyFileKeepTime(const QString& source, const QString& destination);
bool ZrCopyFolderTree(const QString& source, const QString& destination);
