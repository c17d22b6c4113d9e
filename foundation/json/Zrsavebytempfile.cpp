#include "Zrsavebytempfile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TZrSaveStepHook& StepHook() {
  static TZrSaveStepHook hook;
  return hook;
}

// False, with errno set, when the test seam refuses the step.
bool StepAllowed(TZrSaveStep step) {
  const TZrSaveStepHook& hook = StepHook();
  if (hook && !hook(step)) {
    errno = EIO;
    return false;
  }
  return true;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Whether a directory entry exists at the path (a dangling link counts).
bool EntryExists(const QString& path) {
  if (path.isEmpty()) return false;
  struct stat info;
  return ::lstat(Native(path).constData(), &info) == 0;
}

QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  return slash >= 0 ? path.left(slash + 1) : QString();
}

bool SyncPath(const QString& path, bool folder) {
  const QByteArray name = Native(path.isEmpty() ? u"."_s : path);
  const int fd = ::open(name.constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return false;
  int result = ::fsync(fd);
  // Some file systems cannot flush a folder; the renames are then as durable as they get.
  if (result != 0 && folder && errno == EINVAL) result = 0;
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return result == 0;
}

}  // namespace

TZrSaveStepHook SetSaveStepHook(TZrSaveStepHook hook) {
  TZrSaveStepHook previous = std::move(StepHook());
  StepHook() = std::move(hook);
  return previous;
}

TSaveByTempFile::TSaveByTempFile() : Prefix(u"QZ~"_s) {}

TSaveByTempFile::~TSaveByTempFile() = default;

bool TSaveByTempFile::Fail(const QString& what, int error) {
  FLastError = what + u": "_s + QString::fromLocal8Bit(std::strerror(error));
  return false;
}

QString TSaveByTempFile::BackupNameOf(const QString& target) {
  const qsizetype slash = target.lastIndexOf(u'/');
  const qsizetype dot = target.lastIndexOf(u'.');
  if (dot > slash) return target.left(dot) + u".bak"_s;
  return target + u".bak"_s;
}

bool TSaveByTempFile::Prepare(const QString& target) {
  Target = target;
  FLastError.clear();
  const QString folder = FolderOf(target);
  if (!StepAllowed(TZrSaveStep::CreateTemp)) return Fail(u"一時ファイルを作成できません"_s, errno);
  // Like the system's own temporary names: the prefix's first three characters, a
  // hexadecimal number, ".TMP"; the exclusive create keeps concurrent saves apart.
  const quint32 start = QRandomGenerator::global()->bounded(0x10000u);
  for (quint32 i = 0; i < 0x10000u; ++i) {
    const quint32 number = (start + i) & 0xFFFFu;
    const QString name = folder + Prefix.left(3) + QString::number(number, 16).rightJustified(4, u'0').toUpper() + u".TMP"_s;
    const int fd = ::open(Native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      TempName = name;
      return true;
    }
    if (errno != EEXIST) return Fail(u"一時ファイルを作成できません"_s, errno);
  }
  return Fail(u"一時ファイルの名前が尽きました"_s, EEXIST);
}

bool TSaveByTempFile::WriteTempFile(const QByteArray& bytes) {
  FLastError.clear();
  if (TempName.isEmpty()) return Fail(u"一時ファイルがありません"_s, ENOENT);
  if (!StepAllowed(TZrSaveStep::WriteTemp)) return Fail(u"一時ファイルに書き込めません"_s, errno);
  const int fd = ::open(Native(TempName).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return Fail(u"一時ファイルに書き込めません"_s, errno);
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return Fail(u"一時ファイルに書き込めません"_s, error);
    }
    data += written;
    left -= written;
  }
  if (!StepAllowed(TZrSaveStep::SyncTemp) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return Fail(u"一時ファイルをディスクに書き出せません"_s, error);
  }
  if (::close(fd) != 0) return Fail(u"一時ファイルに書き込めません"_s, errno);
  return true;
}

bool TSaveByTempFile::Commit() {
  FLastError.clear();
  if (TempName.isEmpty() || !EntryExists(TempName)) return Fail(u"一時ファイルがありません"_s, ENOENT);

  // The new content must be on disk before any name points at it.
  if (!StepAllowed(TZrSaveStep::SyncTemp) || !SyncPath(TempName, false)) {
    const int error = errno;
    DeleteTempFile();
    return Fail(u"一時ファイルをディスクに書き出せません"_s, error);
  }

  const QByteArray target = Native(Target);
  QByteArray backup;
  if (EntryExists(Target)) {
    const QString backupName = BackupNameOf(Target);
    // A target that already ends in ".bak" is its own backup name: it is simply replaced.
    if (backupName != Target) {
      backup = Native(backupName);
      // The rename replaces the previous backup in one step. When it fails nothing moves: the
      // final rename would otherwise overwrite the target with no backup left.
      if (!StepAllowed(TZrSaveStep::RenameTargetToBackup) || ::rename(target.constData(), backup.constData()) != 0)
        return Fail(u"保存先のファイルをバックアップにできません"_s, errno);
      // HideBackup: files carry no hidden attribute here; the backup keeps its name.
    }
  }

  if (!StepAllowed(TZrSaveStep::RenameTempToTarget) ||
      ::rename(Native(TempName).constData(), target.constData()) != 0) {
    const int error = errno;
    // Put the previous content back under the target's name; the new content stays in the
    // temporary file. Should that fail too, the previous content is still in the backup.
    if (!backup.isEmpty() && StepAllowed(TZrSaveStep::RestoreBackup))
      ::rename(backup.constData(), target.constData());
    return Fail(u"一時ファイルを保存先の名前にできません"_s, error);
  }

  if (!StepAllowed(TZrSaveStep::SyncFolder) || !SyncPath(FolderOf(Target), true))
    return Fail(u"フォルダーをディスクに書き出せません"_s, errno);
  return true;
}

void TSaveByTempFile::DeleteTempFile() {
  if (EntryExists(TempName)) ::unlink(Native(TempName).constData());
}
