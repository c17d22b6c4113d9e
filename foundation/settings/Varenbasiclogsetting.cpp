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

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TVarenBasicLogSetting* TVarenBasicLogSetting::FInstance = nullptr;

namespace {

const QString kSettingDataFolder = QStringLiteral("SettingDataFolder");
const QString kBackFileHidden = QStringLiteral("BackFileHidden");

// Every byte of `in` from its position to its end onto `out`: in the kernel where it can, else
// through a buffer. False on a read or write error.
bool CopyContent(int in, int out) {
  bool kernel = true;
  for (;;) {
    if (kernel) {
      const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
      if (n > 0) continue;
      if (n == 0) return true;
      if (errno == EINTR) continue;
      if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EPERM) return false;
      kernel = false;  // nothing was copied by the failed call: go on with the buffer
    }
    char buffer[65536];
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
  }
}

// Names from callers may use either separator.
QString SubPath(const QString& sub) {
  QString s = sub;
  s.replace(u'\\', u'/');
  return s;
}

}  // namespace

bool ZrCopyFileKeepTime(const QString& source, const QString& destination) {
  // Straight through the file descriptors: the first start copies every installed setting
  // file, and a copy through QFile made a nameless temporary file, linked it and copied it in
  // 4 KiB pieces: a tenth of the viewer window's first start, more on a busy disk.
  const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    return false;
  }
  const QByteArray tmp = QFile::encodeName(destination + QStringLiteral(".zrcopy%1").arg(static_cast<qint64>(::getpid())));
  ::unlink(tmp.constData());  // a leftover of a killed copy
  // The source's permission bits, but the user may always write the copy: it is the user's.
  const mode_t mode = (st.st_mode & 0777) | S_IWUSR;
  const int out = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = CopyContent(in, out);
  ::close(in);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  ok = ok && ::fchmod(out, mode) == 0 && ::futimens(out, times) == 0;
  ok = ::close(out) == 0 && ok;
  if (!ok || ::rename(tmp.constData(), QFile::encodeName(destination).constData()) != 0) {
    ::unlink(tmp.constData());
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
