#pragma once
// Saves of the suite's documents and data files that follow the user's setting
// "BackFileHidden": the safe save through a temporary file with one ".bak" copy of the
// previous file, whose backup is treated as hidden when the setting is on.
//
// Files carry no hidden attribute here. What "hidden alone" still means for the backup is
// that every other attribute goes: a read-only previous file yields a backup the owner may
// write again. With the setting off the backup keeps the previous file's permissions.

#include <QByteArray>
#include <QString>

#include "Zrsavebytempfile.h"

class TZrJsonObject;

// The safe save whose hide flag follows the setting, read when the object is made. Used like
// its base: Prepare(target), write TempName (WriteTempFile), Commit(), or DeleteTempFile after
// a failed write. Needs the setting store (GetInstance throws false without one).
class TGevSaveByTempFile : public TSaveByTempFile {
 public:
  TGevSaveByTempFile();
  ~TGevSaveByTempFile() override;
};

// Writes the whole stream to path through TGevSaveByTempFile. True when the stream's content
// stands at path; on failure the temporary file is removed and path and its backup stay as they
// were. Without the setting store: false, nothing written. Shows nothing, throws nothing.
bool SaveStreamFile(const QByteArray& stream, const QString& path);

// Writes the document through the JSON model's safe save (indented UTF-8 without byte-order
// mark, CR LF), then, with the setting on, strips the backup copy of every attribute but
// "hidden". False when the JSON save fails, and also when the backup cannot be changed (the
// JSON file is then already saved). The setting is read first: without the setting store,
// false and nothing written. Shows nothing, throws nothing.
bool SaveJsonFile(const TZrJsonObject& document, const QString& path);

// Marks an existing backup copy hidden in the sense above; true when there is no file at the
// path or the change succeeded.
bool ZrHideBackupFile(const QString& backupPath);
