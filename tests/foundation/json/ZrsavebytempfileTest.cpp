#include "Zrsavebytempfile.h"

#include "ZrTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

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
        // The target cannot become the backup: nothing moves, the new content waits.
        FaultCase{"RenameTargetToBackup", {S::RenameTargetToBackup}, false, "old", "older", "new"},
        // The final rename fails: the backup goes back to the target's name.
        FaultCase{"RenameTempToTarget", {S::RenameTempToTarget}, false, "old", nullptr, "new"},
        FaultCase{"RenameTempToTargetAndRestore", {S::RenameTempToTarget, S::RestoreBackup}, false, nullptr, "old",
                  "new"},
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
                         ::testing::Values(S::CreateTemp, S::WriteTemp, S::SyncTemp, S::RenameTargetToBackup,
                                           S::RenameTempToTarget, S::SyncFolder));

}  // namespace
