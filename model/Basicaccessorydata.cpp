#include "Basicaccessorydata.h"

#include "Varenbasiclogsetting.h"
#include "Zrjson.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The last-write time to the nanosecond; false when it cannot be read.
bool ModificationTime(const QString& path, struct timespec& time) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
  time = info.st_mtim;
  return true;
}

}  // namespace

QString TBasicAccessoryDatas::GetDataFolder(bool shared) {
  if (shared) return GetSharedFolder();
  QString folder = TVarenBasicLogSetting::GetInstance()->GetDataFolder(QString());
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

bool TBasicAccessoryDatas::FetchSharedFile(QString& localPath) const {
  if (GetSharedFolder().isEmpty()) return true;
  const QString sharedPath = GetFileName(true);
  localPath = GetFileName(false) + GetSharedFileSuffix();
  return CopyFileIfChanged(localPath, sharedPath);
}

QString GetSharedFolderFilePath() {
  return TBasicAccessoryDatas::GetDataFolder(false) + u"/GEV_shared.dat"_s;
}

QString& GetSharedFolder() {
  static bool read = false;
  static QString folder;
  if (!read) {
    read = true;
    TZrJsonObject document;
    if (document.LoadFromFile(GetSharedFolderFilePath())) {
      try {
        folder = document.ReadString(u"path"_s, QString());
      } catch (bool) {
        folder.clear();  // "path" is no text: no shared folder
      }
    }
  }
  return folder;
}

QString GetSharedFileSuffix() { return u".shared"_s; }

bool CopyFileIfChanged(const QString& target, const QString& source) {
  if (!QFileInfo(source).isFile()) return QFileInfo::exists(target);
  struct timespec sourceTime {};
  if (!ModificationTime(source, sourceTime)) return false;
  struct timespec targetTime {};
  if (QFileInfo::exists(target)) {
    if (!ModificationTime(target, targetTime)) return false;
    if (targetTime.tv_sec == sourceTime.tv_sec && targetTime.tv_nsec == sourceTime.tv_nsec) return true;
  }
  return ZrCopyFileKeepTime(source, target);
}
