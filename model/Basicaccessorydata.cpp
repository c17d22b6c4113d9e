#include "Basicaccessorydata.h"

#include "Varenbasiclogsetting.h"

QString TBasicAccessoryDatas::GetDataFolder(bool shared) {
  if (shared) return GetSharedFolder();
  QString folder = TVarenBasicLogSetting::GetInstance()->GetDataFolder(QString());
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

bool TBasicAccessoryDatas::FetchSharedFile(QString& localPath) const {
  if (GetSharedFolder().isEmpty()) return true;
  const QString sharedPath = GetFileName(true);
  localPath = GetFileName(false) + GetSharedCopyExtension();
  return CopySharedFileIfChanged(localPath, sharedPath);
}
