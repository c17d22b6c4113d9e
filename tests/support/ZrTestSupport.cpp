/*
 * Gives the tests their file helpers, a way to measure a step in a forked child, and mounts that
 * make a save fail on purpose. The paths come from the environment first and from build-time
 * defaults otherwise. Both mount constructors first enter a private mount namespace, and where
 * that is refused they leave the object unmounted, which callers must check before relying on the
 * folder. The destructor undoes what a constructor did.
 */
#include "ZrTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

QString ZrTestDataDir() {
  const QByteArray env = qgetenv("ZR_TEST_DATA");
  return env.isEmpty() ? QStringLiteral(ZR_DEFAULT_TEST_DATA) : QString::fromLocal8Bit(env);
}

QString ZrTestDataPath(const QString& relative) { return QDir(ZrTestDataDir()).filePath(relative); }

QString ZrTestBinDir() {
  const QByteArray env = qgetenv("ZR_BIN_DIR");
  return env.isEmpty() ? QStringLiteral(ZR_DEFAULT_BIN_DIR) : QString::fromLocal8Bit(env);
}

void ZrHoldForScreenshot() {
  const int hold = qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS");
  if (hold <= 0) return;
  QEventLoop loop;
  // The loop is the timer's context object, so the quit runs in this nested loop while windows go
  // on painting.
  QTimer::singleShot(hold, &loop, &QEventLoop::quit);
  loop.exec();
}

QByteArray ZrReadFileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool ZrWriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // A short write counts as failure, so true means the file took every byte.
  return f.write(bytes) == bytes.size();
}

QMap<QString, QByteArray> ZrFilesWithBytesUnder(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // An unreadable file still gets an entry, with empty bytes; an empty folder gets none.
    files.insert(QDir(folder).relativeFilePath(path), ZrReadFileBytes(path));
  }
  return files;
}

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[';
  for (qsizetype i = 0; i < list.size(); ++i) *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
  *os << ']';
}
// Hex pairs keep unprintable bytes visible: "ab" prints as bytes(61 62).
void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << "bytes(" << bytes.toHex(' ').toStdString() << ')'; }

// Memory that the step changes stays in the child; only the struct comes back, as raw bytes
// through the pipe, so its fields must stay plain values. A failed pipe or fork, a crash or a
// partial read all return the default run, with Finished false.
TZrChildRun ZrRunInChild(const std::function<bool()>& step) {
  TZrChildRun run;
  int channel[2];
  if (pipe(channel) != 0) return run;
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return run;
  }
  if (child == 0) {
    close(channel[0]);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer timer;
    timer.start();
    TZrChildRun measured;
    measured.Result = step();
    measured.Seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    measured.PeakGrowthKb = after.ru_maxrss - before.ru_maxrss;
    measured.Finished = true;
    const ssize_t written = write(channel[1], &measured, sizeof measured);
    // _exit skips the exit handlers and the stdio buffers inherited from the parent, which would
    // otherwise run or be flushed twice.
    _exit(written == static_cast<ssize_t>(sizeof measured) ? 0 : 1);
  }
  // The parent's write end must be closed before reading, or a child that dies without writing
  // would leave the read waiting forever.
  close(channel[1]);
  TZrChildRun got;
  const ssize_t read = ::read(channel[0], &got, sizeof got);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (read == static_cast<ssize_t>(sizeof got) && WIFEXITED(status) && WEXITSTATUS(status) == 0) run = got;
  return run;
}

namespace {

// In a mount namespace of the test's own, entered once: nothing mounted here is seen outside,
// and a test that dies leaves no mount behind.
bool InOwnMountNamespace() {
  // Private propagation keeps later mounts from spreading back to the outer namespace. The static
  // remembers the first outcome, failure included.
  static const bool own = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

}  // namespace

TZrTestMount::TZrTestMount(const QString& folder, TKind kind, const std::function<void(const QString&)>& prepare,
                           int sizeKb)
    : FFolder(folder) {
  if (!InOwnMountNamespace()) return;
  QDir().mkpath(folder);
  const QByteArray where = QFile::encodeName(folder);
  const QByteArray size = "size=" + QByteArray::number(sizeKb) + 'k';
  if (::mount("tmpfs", where.constData(), "tmpfs", 0, (size + ",mode=0777").constData()) != 0) return;
  FMounted = true;
  // Runs after the mount, so the files land in the new file system, and before it is filled or
  // made read-only, while they can still be written.
  if (prepare) prepare(folder);
  if (kind == ReadOnly) {
    if (::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, size.constData()) != 0) {
      ::umount2(where.constData(), MNT_DETACH);
      FMounted = false;
    }
    return;
  }
  // Filled to its last byte: a file that takes what is left.
  const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/.filler"));
  const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const QByteArray block(4096, 'x');
  while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
  }
  // Takes any rest smaller than a block. With 4 KB pages, 256 KB is 64 pages; a 60,000-byte old
  // file uses 15, leaving 49 to the filler.
  for (char byte = 'x'; ::write(fd, &byte, 1) == 1;) {
  }
  ::close(fd);
}

TZrTestMount::TZrTestMount(const QString& existing, const QString& second) : FFolder(second) {
  if (!InOwnMountNamespace()) return;
  // Set only when the folder was not there before, so the destructor never removes one that
  // already existed.
  FMadeFolder = !QFileInfo::exists(second) && QDir().mkpath(second);
  FMounted = ::mount(QFile::encodeName(existing).constData(), QFile::encodeName(second).constData(), nullptr,
                     MS_BIND, nullptr) == 0;
}

TZrTestMount::~TZrTestMount() {
  if (FMounted) ::umount2(QFile::encodeName(FFolder).constData(), MNT_DETACH);
  // Has to follow the unmount, since a folder in use as a mount point cannot be removed.
  if (FMadeFolder) QDir().rmdir(FFolder);
}
