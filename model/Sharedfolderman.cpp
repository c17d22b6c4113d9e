/*
 * Keeps the suite's shared folder in a small JSON file and in a process-wide cache, and refreshes
 * local copies of shared files by comparing write times. GetSharedFolder fills the cache through
 * ReadSharedFolder; WriteSharedFolder changes the cache only when it is handed that same
 * reference.
 */
#include "Sharedfolderman.h"

#include "Varenbasiclogsetting.h"
#include "Zrjson.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The cached shared folder and whether the file was read for it.
bool gSharedFolderRead = false;
QString gSharedFolder;

// The last-write time to the nanosecond; false when it cannot be read.
bool ModificationTime(const QString& path, struct timespec& time) {
  // Nanoseconds matter to CopySharedFileIfChanged: two versions saved within one second still
  // differ.
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
  time = info.st_mtim;
  return true;
}

}  // namespace

QString GetSharedFolderFilePath() {
  QString folder = TVarenBasicLogSetting::GetInstance()->GetDataFolder(QString());
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder + u"/GEV_shared.dat"_s;
}

QString ReadSharedFolder() {
  TZrJsonObject document;
  if (!document.LoadFromFile(GetSharedFolderFilePath())) return QString();
  try {
    return document.ReadString(u"path"_s, QString());
  } catch (bool) {  // "path" is an object or an array: no shared folder
    return QString();
  }
}

bool WriteSharedFolder(QString& cache, const QString& folder) {
  // The empty text skips the folder test because it means "no shared folder".
  if (!folder.isEmpty() && !QFileInfo(folder).isDir()) return false;
  TZrJsonObject document;
  document.Add(NewJsonString(u"path"_s, folder));
  if (!document.SaveToFile(GetSharedFolderFilePath())) return false;
  cache = folder;
  return true;
}

QString& GetSharedFolder() {
  if (!gSharedFolderRead) {
    // Set before the read, so an empty or failed result also counts as read and is not retried.
    gSharedFolderRead = true;
    gSharedFolder = ReadSharedFolder();
  }
  return gSharedFolder;
}

void ResetSharedFolderForTests() {
  gSharedFolderRead = false;
  gSharedFolder.clear();
}

QString GetSharedCopyExtension() { return u".shared"_s; }

bool CopySharedFileIfChanged(const QString& localCopy, const QString& sharedFile) {
  if (!QFileInfo(sharedFile).isFile()) return QFileInfo::exists(localCopy);
  struct timespec sharedTime {};
  if (!ModificationTime(sharedFile, sharedTime)) return false;
  if (QFileInfo::exists(localCopy)) {
    struct timespec copyTime {};
    if (!ModificationTime(localCopy, copyTime)) return false;
    if (copyTime.tv_sec == sharedTime.tv_sec && copyTime.tv_nsec == sharedTime.tv_nsec) return true;
  }
  // Keeping the time is what makes the equality test above succeed on the next call; with a fresh
  // time the file would be copied every time.
  return ZrCopyFileKeepTime(sharedFile, localCopy);
}
