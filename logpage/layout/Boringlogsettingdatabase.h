#pragma once
// The base of every setting document that a program saves as a JSON file and offers in a
// list of saved settings: its file name, title and description, and the five operations
// through which a program resets, loads and saves a document without knowing its class.
//
// A working file (ReadJson, WriteJson) carries "file_name"; a saved-setting file (ReadTitle,
// WriteTitle) carries "title" and "description" instead. Both carry the whole setting.

#include <QString>

class TZrJsonObject;

class TBoringLogSettingDataBase {
 public:
  QString file_name;    // the file last read or written; kept by the owner
  QString title;        // short name shown in setting lists
  QString description;  // free comment on a saved setting

  TBoringLogSettingDataBase() = default;
  virtual ~TBoringLogSettingDataBase() = default;

  // Back to the state of a freshly made document; the base has nothing to reset.
  virtual void Initialize() {}
  // Working file with the file name; true only when read (written) completely.
  virtual bool ReadJson(const QString& path) = 0;
  virtual bool WriteJson(const QString& path) = 0;
  // Saved-setting file with title and description; true only when read (written) completely.
  virtual bool ReadTitle(const QString& path) = 0;
  virtual bool WriteTitle(const QString& path) = 0;

  // The identifying members, for the derived documents' file operations. The reads take the
  // empty text for an absent member; a member that is an object or an array throws the JSON
  // model's false, which the derived document's file reader catches. All return true.
  bool ReadFileName(const TZrJsonObject& json);
  bool WriteFileName(TZrJsonObject& json) const;
  bool ReadTitleFields(const TZrJsonObject& json);
  bool WriteTitleFields(TZrJsonObject& json) const;

 protected:
  TBoringLogSettingDataBase(const TBoringLogSettingDataBase&) = default;
  TBoringLogSettingDataBase& operator=(const TBoringLogSettingDataBase&) = default;
};
