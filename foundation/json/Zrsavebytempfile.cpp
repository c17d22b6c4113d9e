#include "Zrsavebytempfile.h"

#include "ZrMessage.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TZrSaveStepHook& StepHook() {
  static TZrSaveStepHook hook;
  return hook;
}

// False, with errno set, when the test seam refuses the step (to the hook's own errno when it
// set one, else EIO).
bool StepAllowed(TZrSaveStep step) {
  const TZrSaveStepHook& hook = StepHook();
  if (!hook) return true;
  errno = 0;
  if (hook(step)) return true;
  if (errno == 0) errno = EIO;
  return false;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// How long a temporary file lies untouched before a later save takes it for a leftover (a save
// writes its file within moments).
constexpr long long kLeftoverAgeSeconds = 24 * 60 * 60;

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

// The file a save replaces: the target itself, or for a symbolic link the file it names (links
// followed to the last one, relative ones read from their own folder), so that the link stays
// and the file behind it gets the new content. A chain that does not end within 40 links
// leaves the target as it is: the final rename then replaces the link itself.
QString WrittenFileOf(const QString& target) {
  QString path = target;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info;
    if (::lstat(Native(path).constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(Native(path).constData(), buffer.data(), static_cast<std::size_t>(buffer.size()));
    if (length <= 0 || length >= buffer.size()) return target;
    const QString next = QFile::decodeName(buffer.left(length));
    path = next.startsWith(u'/') ? next : FolderOf(path) + next;
  }
  return target;
}

// Like the system's own temporary names: the prefix's first three characters, a hexadecimal
// number, ".TMP". `make` is tried on free names until it succeeds or fails for another reason
// than the name being taken; false with errno set when no name was made.
bool MakeUniqueName(const QString& folder, const QString& prefix, const std::function<bool(const QByteArray&)>& make,
                    QString& made) {
  const quint32 start = QRandomGenerator::global()->bounded(0x10000u);
  for (quint32 i = 0; i < 0x10000u; ++i) {
    const quint32 number = (start + i) & 0xFFFFu;
    const QString name = folder + prefix.left(3) + QString::number(number, 16).rightJustified(4, u'0').toUpper() + u".TMP"_s;
    if (make(Native(name))) {
      made = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

// A name MakeUniqueName makes with that stem (the prefix's first three characters): the stem,
// four upper-case hexadecimal digits, ".TMP"; or such a name followed by "." and six letters or
// digits, the file the zip library writes beside a temporary file before it takes that file's
// name.
bool IsTempBytesOf(const char* name, const QByteArray& stem) {
  const std::size_t length = std::strlen(name);
  const auto base = static_cast<std::size_t>(stem.size()) + 8;
  if (stem.isEmpty() || (length != base && length != base + 7) ||
      std::strncmp(name, stem.constData(), static_cast<std::size_t>(stem.size())) != 0)
    return false;
  const char* digits = name + stem.size();
  for (int i = 0; i < 4; ++i) {
    const char c = digits[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  if (std::strncmp(digits + 4, ".TMP", 4) != 0) return false;
  if (length == base) return true;
  const char* suffix = name + base;
  if (suffix[0] != '.') return false;
  for (int i = 1; i <= 6; ++i) {
    const char c = suffix[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

QByteArray StemOf(const QString& prefix) { return Native(prefix.left(3)); }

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

TSaveByTempFile::TFlushed TSaveByTempFile::FlushedOf(const struct stat& info) {
  TFlushed flushed;
  flushed.Valid = S_ISREG(info.st_mode);
  flushed.Device = static_cast<unsigned long long>(info.st_dev);
  flushed.Inode = static_cast<unsigned long long>(info.st_ino);
  flushed.Size = static_cast<unsigned long long>(info.st_size);
  flushed.Modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  flushed.Changed = static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
  return flushed;
}

bool TSaveByTempFile::SameFlushed(const TFlushed& a, const TFlushed& b) {
  return a.Valid && b.Valid && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
         a.Modified == b.Modified && a.Changed == b.Changed;
}

TZrSaveStepHook SetSaveStepHook(TZrSaveStepHook hook) {
  TZrSaveStepHook previous = std::move(StepHook());
  StepHook() = std::move(hook);
  return previous;
}

bool IsTempNameOf(const QString& name, const QString& prefix) {
  return !name.contains(u'/') && IsTempBytesOf(Native(name).constData(), StemOf(prefix));
}

int RemoveTempFilesOf(const QString& folder, const QString& prefix, long long minimumAgeSeconds) {
  const QByteArray stem = StemOf(prefix);
  if (stem.isEmpty()) return 0;
  DIR* dir = ::opendir(Native(folder.isEmpty() ? u"."_s : folder).constData());
  if (dir == nullptr) return 0;
  const time_t now = ::time(nullptr);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTempBytesOf(entry->d_name, stem)) continue;
    // The entry itself: a link is never followed, and only a regular file of this user goes.
    struct stat info;
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (minimumAgeSeconds > 0 && now - info.st_mtime <= minimumAgeSeconds) continue;
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

TSaveByTempFile::TSaveByTempFile() : Prefix(u"QZ~"_s) {}

TSaveByTempFile::~TSaveByTempFile() {
  if (FFd >= 0) ::close(FFd);
}

bool TSaveByTempFile::Fail(const QString& what, int error) {
  FLastError = what + u": "_s + ZrSystemErrorText(error);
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
  FWritten = WrittenFileOf(target);
  const QString folder = FolderOf(FWritten);
  if (!StepAllowed(TZrSaveStep::CreateTemp)) return Fail(u"一時ファイルを作成できません"_s, errno);
  RemoveTempFilesOf(folder, Prefix, kLeftoverAgeSeconds);
  // A file that is there already gives its permission bits (the umask can only narrow them
  // here; Commit sets them exactly), so its content is never readable by more people while it
  // is being written; the owner may always write it (a read-only file is saved too). A new
  // file gets the usual 0666 less the umask.
  mode_t mode = 0666;
  struct stat old;
  if (::stat(Native(FWritten).constData(), &old) == 0 && S_ISREG(old.st_mode))
    mode = (old.st_mode & 0777) | S_IRUSR | S_IWUSR;
  // The exclusive create keeps concurrent saves apart.
  QString name;
  const bool made = MakeUniqueName(folder, Prefix, [mode](const QByteArray& native) {
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }, name);
  if (!made) {
    if (errno == EEXIST) return Fail(u"一時ファイルの名前が尽きました"_s, EEXIST);
    return Fail(u"一時ファイルを作成できません"_s, errno);
  }
  TempName = name;
  FFlushed = {};
  return true;
}

bool TSaveByTempFile::WriteTempFile(const QByteArray& bytes) {
  return OpenTempFile() && AppendTempFile(bytes.constData(), static_cast<std::size_t>(bytes.size())) &&
         CloseTempFile();
}

bool TSaveByTempFile::FailOpen(const QString& what, int error) {
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
  return Fail(what, error);
}

bool TSaveByTempFile::OpenTempFile() {
  FLastError.clear();
  if (TempName.isEmpty()) return Fail(u"一時ファイルがありません"_s, ENOENT);
  if (!StepAllowed(TZrSaveStep::WriteTemp)) return Fail(u"一時ファイルに書き込めません"_s, errno);
  if (FFd >= 0) ::close(FFd);
  FFlushed = {};
  FFd = ::open(Native(TempName).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (FFd < 0) return Fail(u"一時ファイルに書き込めません"_s, errno);
  FWrittenSize = 0;
  return true;
}

bool TSaveByTempFile::AppendTempFile(const char* data, std::size_t size) {
  if (FFd < 0) return Fail(u"一時ファイルに書き込めません"_s, EBADF);
  const std::size_t start = FWrittenSize;
  std::size_t left = size;
  while (left > 0) {
    const ssize_t written = ::write(FFd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return FailOpen(u"一時ファイルに書き込めません"_s, errno);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  FWrittenSize += size;
#ifdef SYNC_FILE_RANGE_WRITE
  // Only a start: the flush in CloseTempFile is what counts, so a refusal here changes nothing.
  if (size > 0)
    ::sync_file_range(FFd, static_cast<off_t>(start), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
#else
  (void)start;
#endif
  return true;
}

bool TSaveByTempFile::CloseTempFile() {
  if (FFd < 0) return Fail(u"一時ファイルに書き込めません"_s, EBADF);
  if (!StepAllowed(TZrSaveStep::SyncTemp) || ::fsync(FFd) != 0)
    return FailOpen(u"一時ファイルをディスクに書き出せません"_s, errno);
  struct stat info;
  FFlushed = {};
  if (::fstat(FFd, &info) == 0) FFlushed = FlushedOf(info);
  const int fd = std::exchange(FFd, -1);
  if (::close(fd) != 0) return Fail(u"一時ファイルに書き込めません"_s, errno);
  return true;
}

bool TSaveByTempFile::Commit() {
  FLastError.clear();
  if (TempName.isEmpty() || !EntryExists(TempName)) return Fail(u"一時ファイルがありません"_s, ENOENT);
  // Saved at the file a linked target names (see Prepare); without Prepare, at the target.
  const QString written = FWritten.isEmpty() ? Target : FWritten;

  // The new content must be on disk before any name points at it. A file that is still as
  // CloseTempFile flushed it is not flushed twice.
  struct stat info;
  const bool flushed =
      FFlushed.Valid && ::stat(Native(TempName).constData(), &info) == 0 && SameFlushed(FlushedOf(info), FFlushed);
  if (!StepAllowed(TZrSaveStep::SyncTemp) || (!flushed && !SyncPath(TempName, false))) {
    const int error = errno;
    DeleteTempFile();
    return Fail(u"一時ファイルをディスクに書き出せません"_s, error);
  }

  const QByteArray target = Native(written);
  // Only a file is replaced: a folder (or anything else) standing at the target is never moved
  // aside to make room.
  struct stat current;
  if (::lstat(target.constData(), &current) == 0 && !S_ISREG(current.st_mode))
    return Fail(u"保存先がファイルではありません"_s, S_ISDIR(current.st_mode) ? EISDIR : EEXIST);
  QByteArray backup;
  bool backupIsLink = false;
  if (EntryExists(written)) {
    KeepAccessOf(written);
    const QString backupName = BackupNameOf(written);
    // A target that already ends in ".bak" is its own backup name: it is simply replaced.
    if (MakeBackup && backupName != written) {
      backup = Native(backupName);
      // The backup is a second name of the current file, so the target's name holds the old
      // content until the final rename puts the new one there in one step. The second name is
      // made under a fresh name and then renamed over the previous backup, which stays until
      // the new one replaces it.
      QString linkName;
      const bool linked = StepAllowed(TZrSaveStep::LinkTargetToBackup) &&
                          MakeUniqueName(FolderOf(written), Prefix, [&target](const QByteArray& native) {
                            return ::link(target.constData(), native.constData()) == 0;
                          }, linkName);
      if (linked) {
        const QByteArray link = Native(linkName);
        const bool renamed = StepAllowed(TZrSaveStep::RenameTargetToBackup) &&
                             ::rename(link.constData(), backup.constData()) == 0;
        const int error = errno;
        // Renaming a name over another name of the same file does nothing: the spare goes.
        if (EntryExists(linkName)) ::unlink(link.constData());
        if (!renamed) return Fail(u"保存先のファイルをバックアップにできません"_s, error);
        backupIsLink = true;
      } else {
        // No links on this file system: the target itself becomes the backup. When that fails
        // nothing moves: the final rename would otherwise overwrite the target with no backup
        // left.
        if (!StepAllowed(TZrSaveStep::RenameTargetToBackup) || ::rename(target.constData(), backup.constData()) != 0)
          return Fail(u"保存先のファイルをバックアップにできません"_s, errno);
      }
      // HideBackup: files carry no hidden attribute here; the backup keeps its name.
    }
  }

  if (!StepAllowed(TZrSaveStep::RenameTempToTarget) ||
      ::rename(Native(TempName).constData(), target.constData()) != 0) {
    const int error = errno;
    // Put the previous content back under the target's name; the new content stays in the
    // temporary file. Should that fail too, the previous content is still in the backup. A
    // backup made as a second name left the target where it was.
    if (!backup.isEmpty() && !backupIsLink && StepAllowed(TZrSaveStep::RestoreBackup))
      ::rename(backup.constData(), target.constData());
    return Fail(u"一時ファイルを保存先の名前にできません"_s, error);
  }

  if (!StepAllowed(TZrSaveStep::SyncFolder) || !SyncPath(FolderOf(written), true))
    return Fail(u"フォルダーをディスクに書き出せません"_s, errno);
  return true;
}

void TSaveByTempFile::KeepAccessOf(const QString& current) const {
  struct stat old;
  if (::stat(Native(current).constData(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  const int fd = ::open(Native(TempName).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  // The group only where the system allows it (a member of the group, or root); the owner
  // stays the saving user. The mode after the group: a change of group can clear bits.
  struct stat now;
  if (::fstat(fd, &now) == 0 && now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Not a member of that group: the file keeps the saving user's group.
  }
  ::fchmod(fd, old.st_mode & 0777);
  ::close(fd);
}

void TSaveByTempFile::DeleteTempFile() {
  if (FFd >= 0) ::close(std::exchange(FFd, -1));
  if (EntryExists(TempName)) ::unlink(Native(TempName).constData());
}
