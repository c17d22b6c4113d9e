#include "Gevsavebytempfile.h"

#include "Varenbasiclogsetting.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

TGevSaveByTempFile::TGevSaveByTempFile() { HideBackup = TVarenBasicLogSetting::IsBackFileHidden(); }

TGevSaveByTempFile::~TGevSaveByTempFile() = default;

bool ZrHideBackupFile(const QString& backupPath) {
  const QFileInfo info(backupPath);
  if (!info.exists() && !info.isSymLink()) return true;
  if (!info.isFile()) return false;
  const QFileDevice::Permissions permissions = QFile::permissions(backupPath);
  if (permissions & QFileDevice::WriteOwner) return true;
  return QFile::setPermissions(backupPath, permissions | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

bool SaveStreamFile(const QByteArray& stream, const QString& path) {
  // Without the setting store nothing is written: the target and its backup stay as they were.
  if (!TVarenBasicLogSetting::Instance()) return false;
  TGevSaveByTempFile save;
  if (!save.Prepare(path) || !save.WriteTempFile(stream) || !save.Commit()) {
    // The target still holds its previous content (or the backup does, see the safe save);
    // a temporary file left over is of no use to anyone. The system's reason goes to the
    // error list with the path, so the caller can tell the user why.
    AddError(u"ファイルを保存できません("_s + save.LastError() + u"): "_s + path, path, save.LastError());
    save.DeleteTempFile();
    return false;
  }
  if (save.HideBackup) ZrHideBackupFile(TSaveByTempFile::BackupNameOf(path));
  return true;
}

bool SaveJsonFile(const TZrJsonObject& document, const QString& path) {
  // The setting is asked before anything is written; without a store nothing is.
  if (!TVarenBasicLogSetting::Instance()) return false;
  const bool hideBackup = TVarenBasicLogSetting::IsBackFileHidden();
  if (!document.SaveToFile(path)) return false;
  if (!hideBackup) return true;
  return ZrHideBackupFile(TSaveByTempFile::BackupNameOf(path));
}
