#include "Zrsavebytempfile.h"
#include "ZrMessage.h"

#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QtCore/qtestsupport_core.h>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sched.h>
#include <string>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// A step by its name in test names and failures (the enumeration's own namespace, where the
// test framework looks for it).
static void PrintTo(TZrSaveStep step, std::ostream* os) {
  switch (step) {
    case TZrSaveStep::CreateTemp: *os << "CreateTemp"; return;
    case TZrSaveStep::WriteTemp: *os << "WriteTemp"; return;
    case TZrSaveStep::SyncTemp: *os << "SyncTemp"; return;
    case TZrSaveStep::LinkTargetToBackup: *os << "LinkTargetToBackup"; return;
    case TZrSaveStep::RenameTargetToBackup: *os << "RenameTargetToBackup"; return;
    case TZrSaveStep::RenameTempToTarget: *os << "RenameTempToTarget"; return;
    case TZrSaveStep::RestoreBackup: *os << "RestoreBackup"; return;
    case TZrSaveStep::SyncFolder: *os << "SyncFolder"; return;
  }
  *os << "step " << static_cast<int>(step);
}

namespace {

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The calling order of every saver: prepare, write, commit (or clean up).
bool Save(const QString& target, const QByteArray& content) {
  TSaveByTempFile save;
  if (!save.Prepare(target) || !save.WriteTempFile(content)) {
    save.DeleteTempFile();
    return false;
  }
  return save.Commit();
}

class StepHookGuard {
 public:
  explicit StepHookGuard(TZrSaveStepHook hook) : FPrevious(SetSaveStepHook(std::move(hook))) {}
  ~StepHookGuard() { SetSaveStepHook(FPrevious); }

 private:
  TZrSaveStepHook FPrevious;
};

TEST(SaveByTempFile, FirstSaveLeavesOnlyTheTarget) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"setting.dat"_s);
  ASSERT_TRUE(Save(target, "one"));
  EXPECT_EQ(Entries(dir.path()), QStringList{u"setting.dat"_s});
  EXPECT_EQ(ZrReadFileBytes(target), "one");
}

TEST(SaveByTempFile, SecondSaveKeepsTheFirstAsTheOnlyBackup) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"setting.dat"_s);
  ASSERT_TRUE(Save(target, "one"));
  ASSERT_TRUE(Save(target, "two"));
  ASSERT_TRUE(Save(target, "three"));
  EXPECT_EQ(Entries(dir.path()), (QStringList{u"setting.bak"_s, u"setting.dat"_s}));
  EXPECT_EQ(ZrReadFileBytes(target), "three");
  EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"setting.bak"_s)), "two");
}

TEST(SaveByTempFile, BackupNameReplacesTheLastExtensionOfTheFileName) {
  const struct {
    QString target, backup;
  } cases[] = {
      {u"/d/setting.dat"_s, u"/d/setting.bak"_s}, {u"/d/a.b.c"_s, u"/d/a.b.bak"_s},
      {u"/d/noext"_s, u"/d/noext.bak"_s},         {u"/d.x/noext"_s, u"/d.x/noext.bak"_s},
      {u"plain"_s, u"plain.bak"_s},               {u"/d/x.bak"_s, u"/d/x.bak"_s},
  };
  for (const auto& c : cases) EXPECT_EQ(TSaveByTempFile::BackupNameOf(c.target), c.backup) << c.target.toStdString();
}

TEST(SaveByTempFile, TargetsDifferingInExtensionShareOneBackup) {
  QTemporaryDir dir;
  ASSERT_TRUE(Save(dir.filePath(u"list.dat"_s), "dat1"));
  ASSERT_TRUE(Save(dir.filePath(u"list.dat"_s), "dat2"));
  EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"list.bak"_s)), "dat1");
  ASSERT_TRUE(Save(dir.filePath(u"list.json"_s), "json1"));
  ASSERT_TRUE(Save(dir.filePath(u"list.json"_s), "json2"));
  EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"list.bak"_s)), "json1");
  EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"list.dat"_s)), "dat2");
}

TEST(SaveByTempFile, TargetWithoutExtensionGetsNamePlusBak) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"README"_s);
  ASSERT_TRUE(Save(target, "a"));
  ASSERT_TRUE(Save(target, "b"));
  EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"README.bak"_s)), "a");
}

TEST(SaveByTempFile, TargetNamedLikeItsBackupIsReplacedInOneStep) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"old.bak"_s);
  ASSERT_TRUE(Save(target, "a"));
  ASSERT_TRUE(Save(target, "b"));
  EXPECT_EQ(Entries(dir.path()), QStringList{u"old.bak"_s});
  EXPECT_EQ(ZrReadFileBytes(target), "b");
}

TEST(SaveByTempFile, HiddenBackupFlagKeepsTheBackupUsable) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"doc.bdf"_s);
  ASSERT_TRUE(Save(target, "a"));
  TSaveByTempFile save;
  save.HideBackup = true;
  ASSERT_TRUE(save.Prepare(target));
  ASSERT_TRUE(save.WriteTempFile("b"));
  ASSERT_TRUE(save.Commit());
  EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"doc.bak"_s)), "a");
}

TEST(SaveByTempFile, TemporaryFileIsANewEmptyFileInTheTargetsFolder) {
  QTemporaryDir dir;
  TSaveByTempFile first, second;
  ASSERT_TRUE(first.Prepare(dir.filePath(u"x.json"_s)));
  ASSERT_TRUE(second.Prepare(dir.filePath(u"x.json"_s)));
  for (const TSaveByTempFile* save : {&first, &second}) {
    const QFileInfo info(save->TempName);
    EXPECT_EQ(info.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_TRUE(info.fileName().startsWith(u"QZ~"_s)) << info.fileName().toStdString();
    EXPECT_TRUE(info.fileName().endsWith(u".TMP"_s)) << info.fileName().toStdString();
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(info.size(), 0);
  }
  EXPECT_NE(first.TempName, second.TempName);
  first.DeleteTempFile();
  second.DeleteTempFile();
  EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

TEST(SaveByTempFile, PrepareInMissingFolderFailsAndCreatesNothing) {
  QTemporaryDir dir;
  TSaveByTempFile save;
  EXPECT_FALSE(save.Prepare(dir.filePath(u"missing/x.json"_s)));
  EXPECT_TRUE(save.TempName.isEmpty());
  EXPECT_FALSE(save.LastError().isEmpty());
  EXPECT_FALSE(save.WriteTempFile("x"));
  EXPECT_FALSE(save.Commit());
  EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

TEST(SaveByTempFile, DestructorLeavesAnUncommittedTemporaryFile) {
  QTemporaryDir dir;
  QString temp;
  {
    TSaveByTempFile save;
    ASSERT_TRUE(save.Prepare(dir.filePath(u"x.json"_s)));
    temp = save.TempName;
  }
  EXPECT_TRUE(QFileInfo::exists(temp));
}

// ---------------------------------------------------------------------------------------------
// Faults at each step: whatever fails, the old content stays at the target or in the backup,
// and a failure is never reported as success.

struct FaultCase {
  const char* name;
  std::vector<TZrSaveStep> failing;
  bool result;
  const char* target;  // content at the target afterwards (nullptr: no file)
  const char* backup;
  const char* temp;    // content of the one temporary file left (nullptr: none left)
};
// A case by its name in test names and failures (not as the bytes of the struct).
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SaveFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveFaults, OldOrNewContentSurvivesAndTheResultTellsTheTruth) {
  const FaultCase& c = GetParam();
  QTemporaryDir dir;
  const QString target = dir.filePath(u"list.dat"_s);
  const QString backup = dir.filePath(u"list.bak"_s);
  ASSERT_TRUE(Save(target, "older"));
  ASSERT_TRUE(Save(target, "old"));

  bool result;
  {
    StepHookGuard guard([&](TZrSaveStep step) {
      return std::find(c.failing.begin(), c.failing.end(), step) == c.failing.end();
    });
    result = Save(target, "new");
  }
  EXPECT_EQ(result, c.result);

  auto contentOf = [](const QString& path) -> QByteArray {
    return QFileInfo::exists(path) ? ZrReadFileBytes(path) : QByteArray("<none>");
  };
  EXPECT_EQ(contentOf(target), c.target ? QByteArray(c.target) : QByteArray("<none>"));
  EXPECT_EQ(contentOf(backup), c.backup ? QByteArray(c.backup) : QByteArray("<none>"));
  const QStringList temps = QDir(dir.path()).entryList({u"QZ~*.TMP"_s}, QDir::Files);
  if (c.temp) {
    ASSERT_EQ(temps.size(), 1);
    EXPECT_EQ(ZrReadFileBytes(dir.filePath(temps[0])), c.temp);
  } else {
    EXPECT_TRUE(temps.isEmpty()) << temps.join(u' ').toStdString();
  }
  const bool oldKept = contentOf(target) == "old" || contentOf(backup) == "old";
  const bool newInPlace = contentOf(target) == "new";
  EXPECT_TRUE(oldKept || newInPlace);
}

using S = TZrSaveStep;
INSTANTIATE_TEST_SUITE_P(
    Steps, SaveFaults,
    ::testing::Values(
        FaultCase{"CreateTemp", {S::CreateTemp}, false, "old", "older", nullptr},
        FaultCase{"WriteTemp", {S::WriteTemp}, false, "old", "older", nullptr},
        FaultCase{"SyncTemp", {S::SyncTemp}, false, "old", "older", nullptr},
        // The backup cannot take its name: nothing moves, the new content waits.
        FaultCase{"RenameTargetToBackup", {S::RenameTargetToBackup}, false, "old", "older", "new"},
        // The final rename fails: the target never left its name, the backup is its twin.
        FaultCase{"RenameTempToTarget", {S::RenameTempToTarget}, false, "old", "old", "new"},
        FaultCase{"RenameTempToTargetAndRestore", {S::RenameTempToTarget, S::RestoreBackup}, false, "old", "old",
                  "new"},
        // No links on the file system: the target itself becomes the backup, as before.
        FaultCase{"NoLinks", {S::LinkTargetToBackup}, true, "new", "old", nullptr},
        FaultCase{"NoLinksRenameTargetToBackup", {S::LinkTargetToBackup, S::RenameTargetToBackup}, false, "old",
                  "older", "new"},
        // Without links a failed final rename puts the backup back at the target's name.
        FaultCase{"NoLinksRenameTempToTarget", {S::LinkTargetToBackup, S::RenameTempToTarget}, false, "old", nullptr,
                  "new"},
        FaultCase{"NoLinksRenameTempToTargetAndRestore",
                  {S::LinkTargetToBackup, S::RenameTempToTarget, S::RestoreBackup}, false, nullptr, "old", "new"},
        FaultCase{"SyncFolder", {S::SyncFolder}, false, "new", "old", nullptr}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(SaveByTempFile, CommitFailsWhenTheBackupNameIsTaken) {
  // A real refusal by the system, not through the seam: a folder holds the backup name.
  QTemporaryDir dir;
  const QString target = dir.filePath(u"list.dat"_s);
  ASSERT_TRUE(Save(target, "old"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"list.bak"_s));
  ASSERT_TRUE(ZrWriteFileBytes(dir.filePath(u"list.bak/inside"_s), "x"));
  TSaveByTempFile save;
  ASSERT_TRUE(save.Prepare(target));
  ASSERT_TRUE(save.WriteTempFile("new"));
  EXPECT_FALSE(save.Commit());
  EXPECT_FALSE(save.LastError().isEmpty());
  EXPECT_EQ(ZrReadFileBytes(target), "old");
  EXPECT_EQ(ZrReadFileBytes(save.TempName), "new");
}

TEST(SaveByTempFile, CommitFailsWhenTheTargetNameIsAFolder) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"list.dat"_s);
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"list.dat"_s));
  ASSERT_TRUE(ZrWriteFileBytes(dir.filePath(u"list.dat/inside"_s), "x"));
  ASSERT_TRUE(ZrWriteFileBytes(dir.filePath(u"list.bak"_s), "keep"));
  TSaveByTempFile save;
  ASSERT_TRUE(save.Prepare(target));
  ASSERT_TRUE(save.WriteTempFile("new"));
  // A folder cannot take the place of the backup file, so nothing moves.
  EXPECT_FALSE(save.Commit());
  EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"list.bak"_s)), "keep");
  EXPECT_TRUE(QFileInfo(target).isDir());
  EXPECT_EQ(ZrReadFileBytes(save.TempName), "new");

  // Without a backup in the way the folder is not moved aside either.
  ASSERT_TRUE(QFile::remove(dir.filePath(u"list.bak"_s)));
  EXPECT_FALSE(save.Commit());
  EXPECT_TRUE(QFileInfo(dir.filePath(u"list.dat/inside"_s)).isFile());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"list.bak"_s)));
}

// The process dies before a step: the disk then holds what the steps before it left.
class SaveKilled : public ::testing::TestWithParam<TZrSaveStep> {};

TEST_P(SaveKilled, OldContentIsAtTheTargetOrInTheBackup) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"list.dat"_s);
  const QString backup = dir.filePath(u"list.bak"_s);
  ASSERT_TRUE(Save(target, "old"));
  const TZrSaveStep killAt = GetParam();

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SetSaveStepHook([killAt](TZrSaveStep step) {
      if (step == killAt) ::raise(SIGKILL);
      return true;
    });
    Save(target, "new");
    ::_exit(0);  // the step never came
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save did not reach the step";

  auto contentOf = [](const QString& path) -> QByteArray {
    return QFileInfo::exists(path) ? ZrReadFileBytes(path) : QByteArray();
  };
  const bool oldKept = contentOf(target) == "old" || contentOf(backup) == "old";
  const bool newInPlace = contentOf(target) == "new";
  EXPECT_TRUE(oldKept || newInPlace) << "target: " << contentOf(target).toStdString()
                                     << ", backup: " << contentOf(backup).toStdString();
  // A save run after the crash still works and leaves the crash's temporary file alone.
  EXPECT_TRUE(Save(target, "again"));
  EXPECT_EQ(contentOf(target), "again");
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveKilled,
                         ::testing::Values(S::CreateTemp, S::WriteTemp, S::SyncTemp, S::LinkTargetToBackup,
                                           S::RenameTargetToBackup, S::RenameTempToTarget, S::SyncFolder));

// ---------------------------------------------------------------------------------------------
// What a save keeps of the file it replaces.

mode_t ModeOf(const QString& path) {
  struct stat info;
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(SaveByTempFile, NewFileKeepsThePermissionBitsOfTheOld) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"setting.json"_s);
  for (mode_t mode : {0600, 0640, 0644, 0660, 0400, 0604}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(Save(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode), 0);
    ASSERT_TRUE(Save(target, "new"));
    EXPECT_EQ(ModeOf(target), mode);
    EXPECT_EQ(ZrReadFileBytes(target), "new");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
  }
}

TEST(SaveByTempFile, NewFileKeepsTheGroupOfTheOldWhereAllowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file any group";
  QTemporaryDir dir;
  const QString target = dir.filePath(u"setting.json"_s);
  ASSERT_TRUE(Save(target, "old"));
  ASSERT_EQ(::chown(QFile::encodeName(target).constData(), static_cast<uid_t>(-1), 4321), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0660), 0);
  ASSERT_TRUE(Save(target, "new"));
  struct stat info;
  ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
  EXPECT_EQ(info.st_gid, 4321u);
  EXPECT_EQ(info.st_mode & 07777, 0660u);
}

TEST(SaveByTempFile, LinkedTargetStaysALinkAndTheFileItNamesGetsTheNewContent) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(u"real"_s));
  ASSERT_TRUE(QDir(dir.path()).mkpath(u"links"_s));
  const QString real = dir.filePath(u"real/data.dat"_s);
  const struct {
    const char* what;
    QString link, text;  // the link and what it says
  } cases[] = {
      {"relative link", dir.filePath(u"links/data.dat"_s), u"../real/data.dat"_s},
      {"absolute link", dir.filePath(u"links/abs.dat"_s), real},
      {"link to a link", dir.filePath(u"links/chain.dat"_s), u"data.dat"_s},
  };
  ASSERT_TRUE(Save(real, "first"));
  ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
  for (const auto& c : cases)
    ASSERT_EQ(::symlink(QFile::encodeName(c.text).constData(), QFile::encodeName(c.link).constData()), 0);
  QByteArray previous = "first";
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray content = "saved through " + QByteArray(c.what) + QByteArray::number(++n);
    ASSERT_TRUE(Save(c.link, content));
    EXPECT_TRUE(QFileInfo(c.link).isSymLink());
    EXPECT_EQ(QFileInfo(c.link).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
    EXPECT_EQ(ZrReadFileBytes(real), content);
    EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"real/data.bak"_s)), previous);  // beside the file saved
    EXPECT_EQ(ModeOf(real), 0640u);
    previous = content;
  }
  EXPECT_EQ(Entries(dir.filePath(u"links"_s)), (QStringList{u"abs.dat"_s, u"chain.dat"_s, u"data.dat"_s}));
  EXPECT_EQ(Entries(dir.filePath(u"real"_s)), (QStringList{u"data.bak"_s, u"data.dat"_s}));
}

TEST(SaveByTempFile, DanglingLinkGetsTheFileItNames) {
  QTemporaryDir dir;
  const QString link = dir.filePath(u"doc.dat"_s);
  ASSERT_EQ(::symlink("made.dat", QFile::encodeName(link).constData()), 0);
  ASSERT_TRUE(Save(link, "new"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"made.dat"_s)), "new");
}

// ---------------------------------------------------------------------------------------------
// Saves of a large file killed at random moments while another process keeps opening it.

// Shared with the forked reader and savers; lives in memory mapped before the forks.
struct TReaderTally {
  std::atomic<int> Stop{0};
  std::atomic<long> Opens{0};
  std::atomic<long> Missing{0};
  std::atomic<long> Wrong{0};
  std::atomic<long> Steps{0};  // file-system steps the savers have begun
};

// True when the file holds one of the two contents: its size, and its first and last bytes.
bool HoldsOneOf(int fd, qsizetype size, char a, char b) {
  struct stat info;
  if (::fstat(fd, &info) != 0 || info.st_size != size) return false;
  char first = 0, last = 0;
  if (::pread(fd, &first, 1, 0) != 1 || ::pread(fd, &last, 1, size - 1) != 1) return false;
  return first == last && (first == a || first == b);
}

TEST(SaveByTempFileUnderLoad, TargetAlwaysOpensWithOldOrNewContentWhileSavesAreKilled) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"big.dat"_s);
  const QByteArray nativeTarget = QFile::encodeName(target);
  constexpr qsizetype kSize = 40 * 1024 * 1024;
  const QByteArray contentA(kSize, 'A');
  const QByteArray contentB(kSize, 'B');
  ASSERT_TRUE(Save(target, contentA));
  ASSERT_TRUE(Save(target, contentB));  // a large backup too: its removal is what took time

  void* shared = ::mmap(nullptr, sizeof(TReaderTally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* tally = new (shared) TReaderTally;
  const pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  // The reader stops on every way out of the test, and with the test process.
  struct TStopReader {
    TReaderTally* Tally;
    pid_t Reader;
    ~TStopReader() {
      Tally->Stop = 1;
      ::waitpid(Reader, nullptr, 0);
      ::munmap(Tally, sizeof(TReaderTally));
    }
  };
  if (reader == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    while (tally->Stop.load() == 0) {
      const int fd = ::open(nativeTarget.constData(), O_RDONLY | O_CLOEXEC);
      ++tally->Opens;
      if (fd < 0) {
        ++tally->Missing;
        continue;
      }
      if (!HoldsOneOf(fd, kSize, 'A', 'B')) ++tally->Wrong;
      ::close(fd);
    }
    ::_exit(0);
  }

  const TStopReader stopReader{tally, reader};
  // Each kill falls once the saver has begun a random one of its next steps (some four saves'
  // worth), the same on every run: within that step or just after it.
  QRandomGenerator random(27);
  int killed = 0;
  for (int round = 0; round < 10; ++round) {
    const long killAt = tally->Steps.load() + random.bounded(1, 30);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      SetSaveStepHook([tally](TZrSaveStep) {
        ++tally->Steps;
        return true;
      });
      for (int i = 0;; ++i) Save(target, (i % 2 == 0) ? contentA : contentB);
    }
    const bool reached = QTest::qWaitFor([&] { return tally->Steps.load() >= killAt; }, 120000);
    ::kill(saver, SIGKILL);
    ASSERT_TRUE(reached) << "round " << round;
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    killed += WIFSIGNALED(status) ? 1 : 0;
    const QByteArray now = ZrReadFileBytes(target);
    EXPECT_TRUE(now == contentA || now == contentB) << "round " << round;
  }
  // However little time a loaded machine gave the reader, it has looked often enough.
  static_cast<void>(QTest::qWaitFor([&] { return tally->Opens.load() > 100; }, 120000));  // checked below
  tally->Stop = 1;
  ASSERT_EQ(::waitpid(reader, nullptr, 0), reader);
  EXPECT_EQ(killed, 10);
  EXPECT_GT(tally->Opens.load(), 100);
  EXPECT_EQ(tally->Missing.load(), 0) << "of " << tally->Opens.load() << " opens";
  EXPECT_EQ(tally->Wrong.load(), 0) << "of " << tally->Opens.load() << " opens";
}

// ---------------------------------------------------------------------------------------------
// A save the system refuses for want of room: the reason and the path reach the error list.

TZrJsonObject DocumentOfSize(qsizetype characters) {
  TZrJsonObject document;
  document.WriteFileHeader(u"VB_TEST_SET"_s, 1);
  document.Add(std::make_shared<TZrJsonString>(u"fill"_s, QString(characters, u'x')));
  return document;
}

// Runs `body` in a child process; its text is empty on success, "skip: ..." to skip the test,
// else what went wrong.
std::string RunInChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(pipeFds[0]);
    const std::string result = body();
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], result.data(), result.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return "the child died of signal " + std::to_string(WTERMSIG(status));
  return result;
}

// The one error record of a failed save: its place is the path, its value the system's reason.
std::string CheckSaveFailure(const QString& path, int error) {
  if (GetErrorCount() != 1) return "error records: " + std::to_string(GetErrorCount());
  const ErrorRecord& record = GetError(0);
  if (record.Place != path) return "place: " + record.Place.toStdString();
  if (!record.Value.contains(ZrSystemErrorText(error)))
    return "reason: " + record.Value.toStdString();
  return {};
}

TEST(SaveByTempFile, FullDiskGivesTheReasonAndThePathAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString mountPoint = dir.filePath(u"small"_s);
  ASSERT_TRUE(QDir().mkpath(mountPoint));
  const std::string result = RunInChild([&]() -> std::string {
    // A private 256 KiB file system, seen by this process alone.
    if (::geteuid() == 0) {
      if (::unshare(CLONE_NEWNS) != 0) return "skip: no mount namespace";
    } else {
      const uid_t uid = ::geteuid();
      const gid_t gid = ::getegid();
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "skip: no user namespace";
      ZrWriteFileBytes(u"/proc/self/setgroups"_s, "deny");
      ZrWriteFileBytes(u"/proc/self/uid_map"_s, "0 " + QByteArray::number(uid) + " 1");
      ZrWriteFileBytes(u"/proc/self/gid_map"_s, "0 " + QByteArray::number(gid) + " 1");
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "skip: mounts not private";
    if (::mount("zrfull", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=256k") != 0)
      return "skip: no tmpfs";
    const QString path = mountPoint + u"/setting.json"_s;
    const TZrJsonObject small = DocumentOfSize(1000);
    if (!small.SaveToFile(path)) return "the first save failed";
    const QByteArray old = ZrReadFileBytes(path);
    ClearErrors();
    if (DocumentOfSize(1024 * 1024).SaveToFile(path)) return "a save larger than the disk succeeded";
    if (std::string bad = CheckSaveFailure(path, ENOSPC); !bad.empty()) return bad;
    if (ZrReadFileBytes(path) != old) return "the old file changed";
    if (Entries(mountPoint) != QStringList{u"setting.json"_s}) return "left: " + Entries(mountPoint).join(u' ').toStdString();
    return {};
  });
  if (result.rfind("skip:", 0) == 0) GTEST_SKIP() << result;
  EXPECT_EQ(result, "");
}

TEST(SaveByTempFile, RefusedWriteGivesTheSystemsReasonAndThePath) {
  // The same without a small file system: the system's answer comes through the step seam.
  QTemporaryDir dir;
  const QString path = dir.filePath(u"setting.json"_s);
  ASSERT_TRUE(DocumentOfSize(10).SaveToFile(path));
  const QByteArray old = ZrReadFileBytes(path);
  for (TZrSaveStep failing : {TZrSaveStep::WriteTemp, TZrSaveStep::SyncTemp, TZrSaveStep::RenameTempToTarget}) {
    SCOPED_TRACE(static_cast<int>(failing));
    ClearErrors();
    {
      StepHookGuard guard([failing](TZrSaveStep step) {
        if (step != failing) return true;
        errno = ENOSPC;
        return false;
      });
      EXPECT_FALSE(DocumentOfSize(100).SaveToFile(path));
    }
    EXPECT_EQ(CheckSaveFailure(path, ENOSPC), "");
    EXPECT_EQ(ZrReadFileBytes(path), old);
  }
  ClearErrors();
}

TEST(SaveByTempFile, WriteOverTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
  struct sigaction action {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &action), 0);
  EXPECT_EQ(action.sa_handler, SIG_IGN);  // from the start of every program
  QTemporaryDir dir;
  const QString path = dir.filePath(u"setting.json"_s);
  ASSERT_TRUE(DocumentOfSize(10).SaveToFile(path));
  const QByteArray old = ZrReadFileBytes(path);
  const std::string result = RunInChild([&]() -> std::string {
    const rlimit limit{64 * 1024, 64 * 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no limit";
    ClearErrors();
    if (DocumentOfSize(1024 * 1024).SaveToFile(path)) return "a save over the limit succeeded";
    return CheckSaveFailure(path, EFBIG);
  });
  EXPECT_EQ(result, "");
  EXPECT_EQ(ZrReadFileBytes(path), old);
}

}  // namespace

TEST(SaveByTempFile, NextSaveRemovesAKilledSavesTemporaryFileAndKeepsOtherNames) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"list.dat"_s);
  ASSERT_TRUE(Save(target, "old"));
  // A save killed after writing its temporary file, two days ago.
  QString leftover;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SetSaveStepHook([](TZrSaveStep step) {
      if (step == S::RenameTempToTarget) ::raise(SIGKILL);
      return true;
    });
    Save(target, "new");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  for (const QString& name : Entries(dir.path()))
    if (name.startsWith(u"QZ~"_s)) leftover = dir.filePath(name);
  ASSERT_FALSE(leftover.isEmpty());
  // Beside it: files of other namings, as old, and a temporary file of a save still under way.
  const QStringList others = {dir.filePath(u"QZ~12345.TMP"_s),        dir.filePath(u"QZ~abcd.TMP"_s),
                              dir.filePath(u"QZ~ABCD.TMP.keep"_s),    dir.filePath(u"XY~ABCD.TMP"_s),
                              dir.filePath(u"notes.TMP"_s),           dir.filePath(u"QZ~ABCD.TMP.aB3x9"_s),
                              dir.filePath(u"QZ~ABCD.TMP.aB3x9Zq"_s), dir.filePath(u"QZ~ABCD.TMP.aB-x9Z"_s),
                              dir.filePath(u"QZ~ABCD.TMPxaB3x9Z"_s),  dir.filePath(u"XY~ABCD.TMP.aB3x9Z"_s)};
  // What the zip library leaves of a killed archive save beside its temporary file.
  const QString zipLeftover = dir.filePath(u"QZ~1A2B.TMP.aB3x9Z"_s);
  ASSERT_TRUE(ZrWriteFileBytes(zipLeftover, "archive"));
  const QString zipRecent = dir.filePath(u"QZ~1A2C.TMP.Zz09aa"_s);
  ASSERT_TRUE(ZrWriteFileBytes(zipRecent, "archive under way"));
  for (const QString& path : others) ASSERT_TRUE(ZrWriteFileBytes(path, "theirs"));
  const QString recent = dir.filePath(u"QZ~0F0F.TMP"_s);
  ASSERT_TRUE(ZrWriteFileBytes(recent, "under way"));
  const timespec old[2] = {{::time(nullptr) - 2 * 24 * 3600, 0}, {::time(nullptr) - 2 * 24 * 3600, 0}};
  const QStringList aged = QStringList(others) << leftover << zipLeftover;
  for (const QString& path : aged)
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);

  ASSERT_TRUE(Save(target, "again"));
  EXPECT_EQ(ZrReadFileBytes(target), "again");
  EXPECT_FALSE(QFileInfo::exists(leftover));
  EXPECT_FALSE(QFileInfo::exists(zipLeftover));
  const QStringList kept = QStringList(others) << recent << zipRecent;
  for (const QString& path : kept) EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// The names a delivery counts as a killed save's and the ones it removes are one rule; removed
// at any age, they are regular files only: a link of that name stays and so does the file it
// names, a folder of that name stays.
TEST(SaveByTempFile, TemporaryNamesAreCountedAndRemovedByOneRuleAtAnyAge) {
  QTemporaryDir dir;
  const struct {
    const char16_t* name;
    bool temporary;
  } names[] = {{u"QZ~0F0F.TMP", true},        {u"QZ~1A2B.TMP.aB3x9Z", true},  {u"QZ~12345.TMP", false},
               {u"QZ~abcd.TMP", false},       {u"QZ~ABCD.TMP.keep", false},   {u"XY~ABCD.TMP", false},
               {u"QZ~ABCD.TMP.aB3x9", false}, {u"QZ~ABCD.TMP.aB-x9Z", false}, {u"QZ~ABCD.TMPxaB3x9Z", false},
               {u"QZ~1F2E3D.TMP", false},     {u"BRG0001.PDF", false}};
  for (const auto& n : names) {
    const QString name = QString::fromUtf16(n.name);
    EXPECT_EQ(IsTempNameOf(name, u"QZ~"_s), n.temporary) << name.toStdString();
    ASSERT_TRUE(ZrWriteFileBytes(dir.filePath(name), "written just now"));
  }
  EXPECT_FALSE(IsTempNameOf(u"QZ~0F0F.TMP"_s, u"XY~"_s));
  EXPECT_FALSE(IsTempNameOf(u"sub/QZ~0F0F.TMP"_s, u"QZ~"_s));
  QTemporaryDir elsewhere;
  const QString named = elsewhere.filePath(u"kept.pdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(named, "the user's"));
  ASSERT_EQ(
      ::symlink(QFile::encodeName(named).constData(), QFile::encodeName(dir.filePath(u"QZ~1111.TMP"_s)).constData()),
      0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"QZ~2222.TMP"_s));

  EXPECT_EQ(RemoveTempFilesOf(dir.path(), u"QZ~"_s, 0), 2);
  for (const auto& n : names) {
    const QString name = QString::fromUtf16(n.name);
    EXPECT_EQ(QFileInfo::exists(dir.filePath(name)), !n.temporary) << name.toStdString();
  }
  EXPECT_TRUE(QFileInfo(dir.filePath(u"QZ~1111.TMP"_s)).isSymLink());
  EXPECT_EQ(ZrReadFileBytes(named), "the user's");
  EXPECT_TRUE(QFileInfo(dir.filePath(u"QZ~2222.TMP"_s)).isDir());
  // With an age, files written just now are a save under way and stay.
  ASSERT_TRUE(ZrWriteFileBytes(dir.filePath(u"QZ~0F0F.TMP"_s), "under way"));
  EXPECT_EQ(RemoveTempFilesOf(dir.path(), u"QZ~"_s, 24 * 60 * 60), 0);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"QZ~0F0F.TMP"_s)));
}
