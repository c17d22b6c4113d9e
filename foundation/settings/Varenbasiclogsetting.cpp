#include "Varenbasiclogsetting.h"

#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "Zrdefaultpath.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TVarenBasicLogSetting* TVarenBasicLogSetting::FInstance = nullptr;

namespace {

const QString kSettingDataFolder = QStringLiteral("SettingDataFolder");
const QString kBackFileHidden = QStringLiteral("BackFileHidden");

// Names from callers may use either separator.
QString SubPath(const QString& sub) {
  QString s = sub;
  s.replace(u'\\', u'/');
  return s;
}

}  // namespace

bool ZrCopyFileKeepTime(const QString& source, const QString& destination) {
  struct stat st {};
  const QByteArray src = QFile::encodeName(source);
  if (::stat(src.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const QString tmp = destination + QStringLiteral(".zrcopy%1").arg(static_cast<qint64>(::getpid()));
  QFile::remove(tmp);
  if (!QFile::copy(source, tmp)) return false;
  const QByteArray tmpName = QFile::encodeName(tmp);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (::utimensat(AT_FDCWD, tmpName.constData(), times, 0) != 0 ||
      ::rename(tmpName.constData(), QFile::encodeName(destination).constData()) != 0) {
    QFile::remove(tmp);
    return false;
  }
  return true;
}

bool ZrCopyFolderTree(const QString& source, const QString& destination) {
  if (!QDir().mkpath(destination)) return false;
  bool ok = true;
  const QFileInfoList entries = QDir(source).entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  for (const QFileInfo& e : entries) {
    const QString to = destination + u'/' + e.fileName();
    if (e.isDir()) ok = ZrCopyFolderTree(e.filePath(), to) && ok;
    else ok = ZrCopyFileKeepTime(e.filePath(), to) && ok;
  }
  return ok;
}

TVarenBasicLogSetting::TVarenBasicLogSetting(const QString& keyName) : KeyName(keyName) {
  FInstance = this;
  // Called from the constructor, so this class's own version runs.
  if (!LoadDataFolder()) InitDataFolder();
  SyncOrgFolder();
  if (!MergeFailures.isEmpty()) {
    qWarning("setting store: %lld installed file(s) could not be updated", static_cast<long long>(MergeFailures.size()));
    ShowPlatformMessage(QStringLiteral("次のファイルを最新の既定ファイルに更新できませんでした。"
                                       "ファイルが使用中か、書き込みが禁止されています。\n\n") +
                            MergeFailures.join(u'\n'),
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  }
}

TVarenBasicLogSetting::~TVarenBasicLogSetting() {
  if (FInstance == this) FInstance = nullptr;
}

bool TVarenBasicLogSetting::LoadDataFolder() {
  TZrRegistry reg(TZrRootKey::CurrentUser);
  if (!reg.OpenKey(GetDefaultRegistryPath(), true)) return false;
  if (!reg.OpenKey(GetDefaultRegistryPath() + u'\\' + KeyName, true)) return false;
  QString folder;
  if (!reg.ReadString(kSettingDataFolder, folder) || folder.isEmpty()) return false;
  if (!QFileInfo(folder).isDir()) return false;  // follows links
  DataFolder = folder;
  return true;
}

void TVarenBasicLogSetting::InitDataFolder() {
  DataFolder = GetDefaultDocumentPath() + u'/' + KeyName;
  QDir().mkpath(DataFolder);
  SaveDataFolder();
}

void TVarenBasicLogSetting::SaveDataFolder() {
  TZrRegistry reg(TZrRootKey::CurrentUser);
  if (!reg.OpenKey(GetDefaultRegistryPath(), true)) return;
  if (!reg.OpenKey(GetDefaultRegistryPath() + u'\\' + KeyName, true)) return;
  reg.WriteString(kSettingDataFolder, DataFolder);
}

QString TVarenBasicLogSetting::GetOrgFolder() {
  return ZrProgramFolder() + QStringLiteral("/org/") + KeyName + u'/';
}

QString TVarenBasicLogSetting::GetRegistryKey() { return GetDefaultRegistryPath() + u'\\' + KeyName; }

void TVarenBasicLogSetting::ForceFolderFor(const QString& path, const QString& sub) {
  const QString s = SubPath(sub);
  const QString last = s.section(u'/', -1);
  if (last.contains(u'.')) {
    const qsizetype sep = path.lastIndexOf(u'/');
    if (sep > 0) QDir().mkpath(path.left(sep));
  } else {
    QDir().mkpath(path);
  }
}

QString TVarenBasicLogSetting::GetDefaultDataFolder(const QString& sub) {
  QString path = GetDefaultAppDataPath() + u'/' + KeyName;
  if (!sub.isEmpty()) path += u'/' + SubPath(sub);
  ForceFolderFor(path, sub);
  return path;
}

QString TVarenBasicLogSetting::GetDataFolder(const QString& sub) {
  QString path = DataFolder;
  if (!sub.isEmpty()) path += u'/' + SubPath(sub);
  ForceFolderFor(path, sub);
  return path;
}

void TVarenBasicLogSetting::SetDataFolder(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
  DataFolder = folder;
  SaveDataFolder();
}

void TVarenBasicLogSetting::SyncOrgFolder() {
  MergeFailures.clear();
  const QString destination = GetDefaultDataFolder();
  const QString source = GetOrgFolder();
  if (!QFileInfo(source).isDir()) return;
  MergeFolder(destination, source);
}

void TVarenBasicLogSetting::MergeFolder(const QString& destination, const QString& source) {
  const QDir dir(source);
  QStringList subs;
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
    if (!name.contains(u'.')) subs << name;
  // The standard hatch sets at the top of the org folder are refreshed and merged by their own
  // logic (the user's working copy may be the copy in the default data folder).
  const bool topLevel = source == GetOrgFolder();
  for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted)) {
    if (topLevel && name.endsWith(QStringLiteral(".vbhach"), Qt::CaseInsensitive)) continue;
    CopyFileIfNewer(name, destination, source);
  }
  for (const QString& name : subs) {
    const QString to = destination + u'/' + name;
    const QString from = source + u'/' + name;
    if (QFileInfo(to).isDir()) {
      MergeFolder(to, from);
    } else {
      QDir().mkpath(to);
      ZrCopyFolderTree(from, to);  // a failure here is passed over, as for the other sub-folders
    }
  }
}

void TVarenBasicLogSetting::CopyFileIfNewer(const QString& name, const QString& destination,
                                            const QString& source) {
  const QString from = source + u'/' + name;
  const QString to = destination + u'/' + name;
  const QFileInfo target(to);
  if (target.exists() && target.lastModified() >= QFileInfo(from).lastModified()) return;
  // A copy that fails (a user copy in use, a folder in the way) is skipped, not fatal.
  if (!ZrCopyFileKeepTime(from, to)) MergeFailures << QDir::cleanPath(to);
}

void TVarenBasicLogSetting::CopyOrgFolder(const QString& sub) {
  const QString destination = GetDefaultDataFolder(sub);
  const QString source = GetOrgFolder() + SubPath(sub);
  if (QFileInfo(source).isDir()) ZrCopyFolderTree(source, destination);
}

void TVarenBasicLogSetting::CopyOrgFile(const QString& name) {
  const QString destination = GetDefaultDataFolder(name);
  const QString source = GetOrgFolder() + SubPath(name);
  if (QFileInfo(source).isFile()) ZrCopyFileKeepTime(source, destination);
}

void TVarenBasicLogSetting::InstallOrgFile(const QString& name) {
  const QString target = GetDataFolder() + u'/' + SubPath(name);
  const qsizetype sep = target.lastIndexOf(u'/');
  if (sep > 0) QDir().mkpath(target.left(sep));
  const QString defaultCopy = GetDefaultDataFolder(name);
  const QString source = GetOrgFolder() + SubPath(name);
  if (!QFileInfo(source).isFile()) return;
  if (!ZrCopyFileKeepTime(source, defaultCopy)) return;
  ZrCopyFileKeepTime(source, target);
}

TVarenBasicLogSetting* TVarenBasicLogSetting::Instance() { return FInstance; }

TVarenBasicLogSetting* TVarenBasicLogSetting::GetInstance() {
  if (!FInstance) {
    ShowPlatformMessage(QStringLiteral("Error: VarenBasicLogSetting is not initialized."));
    throw false;
  }
  return FInstance;
}

bool TVarenBasicLogSetting::IsBackFileHidden() {
  TVarenBasicLogSetting* store = GetInstance();
  TZrRegistry reg(TZrRootKey::CurrentUser, true);
  if (!reg.OpenKey(store->GetRegistryKey(), false)) return false;
  std::int32_t value = 0;
  if (!reg.ReadInteger(kBackFileHidden, value)) return false;
  return value != 0;
}

void TVarenBasicLogSetting::SetBackFileHidden(bool hidden) {
  TVarenBasicLogSetting* store = GetInstance();
  TZrRegistry reg(TZrRootKey::CurrentUser);
  if (!reg.OpenKey(store->GetRegistryKey(), true)) return;
  reg.WriteInteger(kBackFileHidden, hidden ? 1 : 0);
}
