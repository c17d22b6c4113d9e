#pragma once
// The shared folder of the suite: the setting file "GEV_shared.dat" in the personal data folder
// (one JSON object whose one member "path" names the folder, empty when none), read once per
// process, and the rule by which a master list keeps a fresh local copy of its shared file
// ("<personal list file>.shared") before reading it.

#include <QString>

// The full path of "GEV_shared.dat" in the personal data folder (needs the setting store).
QString GetSharedFolderFilePath();

// The "path" member of the setting file: the empty text when the file is missing, cannot be
// parsed, has no "path" or a "path" that is an object or an array. Whether the folder exists
// is not tested here.
QString ReadSharedFolder();

// Sets the shared folder: `folder` empty clears it. A folder that does not exist changes
// nothing. Otherwise the setting file is rewritten with "path" = `folder` (the previous file
// becomes its ".bak") and, once the new file is in place, `cache` takes `folder`. True when
// the file was written; false when the folder does not exist or the save failed (the error
// list holds why), and then neither the file nor `cache` changed.
bool WriteSharedFolder(QString& cache, const QString& folder);

// The process's one cached shared folder: ReadSharedFolder on the first call, the same text
// for the rest of the run whatever happens to the file meanwhile; WriteSharedFolder is the one
// to change it.
QString& GetSharedFolder();

// Forgets the cached folder, so that the next GetSharedFolder reads the file again. Tests only:
// a program reads the setting once.
void ResetSharedFolderForTests();

// ".shared", appended to a personal list file's name to name its local copy.
QString GetSharedCopyExtension();

// Keeps `localCopy` a copy of `sharedFile`. When the shared file exists: true at once when the
// local copy exists with the same last-write time (whatever its content), else the shared file
// is copied over the local copy keeping its last-write time (a shared file older than the copy
// replaces it as well); false when a time cannot be read or the copy fails. When the shared
// file does not exist: whether the local copy exists, which is left as it is.
bool CopySharedFileIfChanged(const QString& localCopy, const QString& sharedFile);
