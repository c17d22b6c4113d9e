#pragma once
// Save through a temporary file with one backup.
//
// Prepare creates a new empty file "QZ~<hex>.TMP" exclusively in the target's folder (first
// removing such files there that saves killed on the way left: this user's files of that
// naming untouched for more than a day; nothing else in the folder is touched); the
// caller writes the whole new content to TempName; Commit flushes it to disk, makes the ".bak"
// a second name (hard link) of the current target and renames the temporary file over the
// target. The target's name thus always holds the old or the new content, never nothing.
// Where the file system has no links, the current target is renamed to its ".bak" instead,
// which leaves the name empty for a moment between the two renames.
// Commit stops at the first step that fails, so at every moment the old content is at the
// target or in the ".bak", and the new content is at the target or still in the temporary file:
//  - the ".bak" cannot be made: nothing is renamed, target and temporary file stay;
//  - the temporary file cannot become the target: the target keeps the old content (after a
//    rename to the ".bak", the ".bak" goes back to the target's name), the temporary file stays.
// The new file takes the permission bits of the file it replaces, and its group where the
// system allows. A target that is a symbolic link stays one: the file it names is saved (its
// temporary file and ".bak" lie beside that file).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>

struct stat;

class TSaveByTempFile {
 public:
  QString Prefix;
  QString Target;
  QString TempName;
  // Kept for the savers that mark the backup hidden; files have no hidden attribute here,
  // so the step does nothing.
  bool HideBackup = false;
  // Off: Commit replaces the target without keeping its previous content as ".bak" (for files
  // whose backup name belongs to other programs, such as drawings).
  bool MakeBackup = true;

  TSaveByTempFile();
  virtual ~TSaveByTempFile();  // touches no file (closes one left open)
  TSaveByTempFile(const TSaveByTempFile&) = delete;
  TSaveByTempFile& operator=(const TSaveByTempFile&) = delete;

  // Records the target and creates the temporary file; true when TempName names a new empty
  // file in the target's folder. On failure TempName keeps its former value.
  bool Prepare(const QString& target);
  // Writes the bytes to TempName and flushes them to disk; false when any of it fails.
  bool WriteTempFile(const QByteArray& bytes);
  // The same in pieces, for content made while it is written: OpenTempFile, AppendTempFile for
  // each piece, CloseTempFile (which flushes the file to disk). Each piece starts on its way to
  // disk as soon as it is written, so the final flush waits for little more than the last one.
  // After a failure the file is closed; the temporary file stays until DeleteTempFile.
  bool OpenTempFile();
  bool AppendTempFile(const char* data, std::size_t size);
  bool CloseTempFile();
  // Moves the target to its backup and the temporary file into its place (see above).
  bool Commit();
  // Removes the temporary file when one exists at TempName.
  void DeleteTempFile();

  // What the last failed Prepare, WriteTempFile or Commit could not do (for messages).
  const QString& LastError() const { return FLastError; }

  // The target with the extension of its file name replaced by ".bak" (appended without one).
  static QString BackupNameOf(const QString& target);

 private:
  QString FLastError;
  QString FWritten;  // the file that is replaced: Target, or the file a linked Target names
  int FFd = -1;       // TempName while it is being written in pieces
  std::size_t FWrittenSize = 0;
  // The temporary file as CloseTempFile left it on disk (device, inode, size, change times):
  // Commit flushes it again only when it is no longer that.
  struct TFlushed {
    bool Valid = false;
    unsigned long long Device = 0, Inode = 0, Size = 0;
    long long Modified = 0, Changed = 0;
  } FFlushed;
  static TFlushed FlushedOf(const struct stat& info);
  static bool SameFlushed(const TFlushed& a, const TFlushed& b);
  // Closes the open temporary file after a failure and records the failure.
  bool FailOpen(const QString& what, int error);
  bool Fail(const QString& what, int error);
  // Gives the temporary file the permission bits and group of the file it replaces.
  void KeepAccessOf(const QString& current) const;
};

// Whether the file name (without folder) is one of the temporary names a save with this prefix
// makes: the prefix's first three characters, four upper-case hexadecimal digits and ".TMP"
// ("QZ~1F2E.TMP"), or such a name followed by "." and six letters or digits, which the zip
// library writes beside its temporary file ("QZ~1F2E.TMP.a1B2c3").
bool IsTempNameOf(const QString& name, const QString& prefix);
// Removes from the folder the temporary files of saves with this prefix (IsTempNameOf) that this
// user owns and that nobody has written for more than `minimumAgeSeconds` (0: of any age). Only
// regular files go: a link is never followed nor removed, and nothing else in the folder is
// touched. Gives the number of files removed.
int RemoveTempFilesOf(const QString& folder, const QString& prefix, long long minimumAgeSeconds);

// The file-system steps of a save, in the order they run.
enum class TZrSaveStep {
  CreateTemp,            // create the temporary file
  WriteTemp,             // write the content to it
  SyncTemp,              // flush the temporary file to disk
  LinkTargetToBackup,    // a second name of the current target is made (refused: no links here)
  RenameTargetToBackup,  // that name, or without links the target itself, becomes the ".bak"
  RenameTempToTarget,    // the temporary file becomes the target
  RestoreBackup,         // after a failed final rename: the ".bak" goes back to the target
  SyncFolder,            // flush the folder entries
};

// Test seam: called before each step; returning false makes the step fail as if the system
// had refused it, with the errno the hook set (EIO when it set none). Returns the previous
// hook; an empty hook removes it.
using TZrSaveStepHook = std::function<bool(TZrSaveStep step)>;
TZrSaveStepHook SetSaveStepHook(TZrSaveStepHook hook);
