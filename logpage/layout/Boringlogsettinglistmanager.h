#pragma once
// The list of saved layouts: the personal folder of a program's layout files in the data
// folder, the list file there with each file's title, description, date and name, and the
// path of one shared folder of layout files. The shared folder is only remembered here; the
// manager never writes into it. Shows nothing; failures come back as results.

#include <QString>
#include <QStringList>

class TZrJsonArray;
class TZrJsonObject;

// Accepts a parsed document as a layout file of the program.
using TSettingFileCheck = bool (*)(const TZrJsonObject& json);

class TBoringLogSettingListManager {
 public:
  QString SettingFolder;   // <data folder>/<program sub-folder>
  QString PublicPath;      // shared folder; empty when none
  QString ListFilePath;    // SettingFolder/<list file name>
  QString Extension;       // with the dot, ".bls"
  QString Filter;          // for open and save dialogs
  TSettingFileCheck CheckFile = nullptr;

  // The folders from the setting store's data folder (created when missing); PublicPath stays.
  void Init(const QString& subFolder, const QString& listFileName, const QString& extension,
            const QString& filter, TSettingFileCheck check);
  // CheckFile's answer; false without one.
  bool CheckSettingFile(const TZrJsonObject& json) const;
  // Appends the names of the ordinary files of the folder ending in Extension (case ignored,
  // name order), then for ".bls" those ending in ".lvs"; dot files and folders are left out.
  // False, nothing appended, for an empty or missing folder.
  bool ListSettingFiles(const QString& folder, QStringList& names) const;
  // Appends {"title", "description", "date", "file_name"}; the date is the file's last change
  // in local time as "yyyy/MM/dd", empty when it cannot be read.
  void AppendEntry(const QString& folder, const QString& fileName, TZrJsonArray& list, const QString& title,
                   const QString& description) const;
  // The entry of a layout file of SettingFolder; false, nothing appended, for a file that does
  // not parse, is no layout of the program or holds a title or description that is no text.
  bool ReadEntry(const QString& fileName, TZrJsonArray& list) const;
  // Rebuilds the list file from the layout files of SettingFolder, keeping the shared folder
  // of the old list file (the one in memory when that is unreadable). Without the folder
  // nothing is written.
  void UpdateList();
  // The list file into the object (rebuilt once when it does not read) and its "public_path";
  // false when it still does not read.
  bool LoadList(TZrJsonObject& json);
  // Sets the shared folder and stores it in the list file: a text member replaced in place, an
  // absent one appended; a member of another type stops before saving.
  void SetPublicPath(const QString& path);
  // Appends the entry of the layout file name + Extension, already saved in SettingFolder, and
  // saves the list; an unreadable list file is rebuilt instead. False without a "list" array
  // or when the save fails.
  bool AddEntry(const QString& name, const QString& title, const QString& description);
};

// The one list manager of the process, empty until Init.
TBoringLogSettingListManager& GetBoringLogSettingListManager();
