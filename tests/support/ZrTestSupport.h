#pragma once
// Helpers shared by the test programs: fixture paths and temporary folders.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// tests/data (or $ZR_TEST_DATA).
QString ZrTestDataDir();
// A file under tests/data.
QString ZrTestDataPath(const QString& relative);
// The build's bin folder (programs and org/Drillsuite).
QString ZrTestBinDir();
// Whole file as bytes; empty when unreadable.
QByteArray ZrReadFileBytes(const QString& path);
bool ZrWriteFileBytes(const QString& path, const QByteArray& bytes);
// Every file below the folder, hidden ones included, with its bytes, by its path relative to
// the folder: two equal results mean the folder was left byte for byte.
QMap<QString, QByteArray> ZrFilesWithBytesUnder(const QString& folder);
// Keeps the event loop running for $ZR_SCREENSHOT_HOLD_MS, so that a screenshot script can grab
// the windows on screen; returns at once when the variable is unset (as in every test run).
void ZrHoldForScreenshot();

#include <functional>
// What one call cost, measured in a child process of its own so that the test's other
// allocations do not count: whether the child ran it to the end, the call's result, how far
// the resident memory grew above what the child started with at its peak, and the time.
struct TZrChildRun {
  bool Finished = false;
  bool Result = false;
  long PeakGrowthKb = 0;
  double Seconds = 0;
};
TZrChildRun ZrRunInChild(const std::function<bool()>& step);

#include <ostream>
#include <QStringList>
// Readable failure output for Qt texts in gtest assertions.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& list, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);

// A small file system of its own at `folder` (a tmpfs of `sizeKb` KB, 256 unless told), for the
// saves a full disk or a read-only folder refuses: `prepare` puts the files in first (an earlier
// save), then the file system is filled to its last byte (Full) or made read-only (ReadOnly).
// Or a second path to an existing folder: `existing` mounted again at `second` (a bind mount),
// as one file system mounted at two places shows it; Folder() is then the second path, made
// for the mount and removed after it. Unmounted when it goes; mounted in the test process's own
// mount namespace, so no other process sees it. Mounted() is false where the system lets the
// tests mount nothing (the case then skips).
class TZrTestMount {
 public:
  enum TKind { Full, ReadOnly };
  TZrTestMount(const QString& folder, TKind kind, const std::function<void(const QString&)>& prepare = {},
               int sizeKb = 256);
  TZrTestMount(const QString& existing, const QString& second);
  ~TZrTestMount();
  TZrTestMount(const TZrTestMount&) = delete;
  TZrTestMount& operator=(const TZrTestMount&) = delete;
  bool Mounted() const { return FMounted; }
  const QString& Folder() const { return FFolder; }

 private:
  QString FFolder;
  bool FMounted = false;
  bool FMadeFolder = false;  // the bind mount's second path, removed after it
};

#include <cerrno>
// The two places a save is refused in, with the system's error each gives.
struct TZrRefusingPlace {
  const char* Name;
  TZrTestMount::TKind Kind;
  int Error;
};
inline constexpr TZrRefusingPlace kZrRefusingPlaces[] = {{"a full disk", TZrTestMount::Full, ENOSPC},
                                                          {"a read-only folder", TZrTestMount::ReadOnly, EROFS}};
