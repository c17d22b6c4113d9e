/*
 * Runs the registry class against real store files in a temporary home, and the folder functions
 * against that home. Each registry test makes its TZrTempHome before it opens a handle, since the
 * store paths come from it. The tests either write through one handle and read through another, or
 * put raw bytes into the store file and check what a handle makes of them. Where several processes
 * are needed the test forks, and the children answer by exit status, because a gtest failure
 * inside a child would not reach the parent.
 */
#include "ZrKnownFolders.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <csignal>
#include <map>
#include <string>
#include <vector>

namespace {
// The leading backslash makes the path start at the root key, whatever key is open; without it
// OpenKey goes below the current key.
const QString kSuiteKey = QStringLiteral("\\Software\\VarenSoftware\\Drillsuite");

// Collects what the registry reports while it lives.
class TRegistryErrors {
 public:
  struct TReport {
    QString Message, File, Reason;
  };
  // Reports is declared before FPrevious, so the vector already exists when the sink that fills it
  // goes in. The sink holds this, so the object must stay where it is while installed.
  TRegistryErrors()
      : FPrevious(SetRegistryErrorSink([this](const QString& message, const QString& file, const QString& reason) {
          Reports.push_back({message, file, reason});
        })) {}
  // Puts the earlier sink back before the vector goes away. Nested collectors must end in reverse
  // order, or a sink pointing to a dead object would be installed again.
  ~TRegistryErrors() { SetRegistryErrorSink(FPrevious); }
  std::vector<TReport> Reports;

 private:
  TZrRegistryErrorSink FPrevious;
};
}

TEST(ZrRegistry, TypedValuesRoundTripThroughTheStoreFile) {
  TZrTempHome home;
  {
    TZrRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
    EXPECT_EQ(reg.CurrentPath(), kSuiteKey);
    EXPECT_TRUE(reg.WriteString(u"SettingDataFolder"_qs, u"/データ/\"引用\"\\x\n2行"_qs));
    EXPECT_TRUE(reg.WriteInteger(u"BackFileHidden"_qs, 1));
    // The smallest 32-bit value. It is written as a subtraction because 2147483648 does not fit an
    // int, so its negation would have a wider type.
    EXPECT_TRUE(reg.WriteInteger(u"wp_norm_pos_left"_qs, -2147483647 - 1));
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    EXPECT_TRUE(reg.WriteBinary(u"Blob"_qs, QByteArray("\x00\xff\x10", 3)));
    // An empty string is still a stored value: further down it exists and has type String, whereas
    // a missing name has type None.
    EXPECT_TRUE(reg.WriteString(u"Empty"_qs, QString()));
  }
  EXPECT_TRUE(QFile::exists(home.Hkcu()));
  TZrRegistry reg(TZrRootKey::CurrentUser, true);
  ASSERT_TRUE(reg.OpenKeyReadOnly(u"\\software\\varensoftware\\DRILLSUITE"_qs));  // names ignore case
  QString text;
  ASSERT_TRUE(reg.ReadString(u"SettingDataFolder"_qs, text));
  EXPECT_EQ(text, u"/データ/\"引用\"\\x\n2行"_qs);
  std::int32_t n = 0;
  ASSERT_TRUE(reg.ReadInteger(u"backfilehidden"_qs, n));
  EXPECT_EQ(n, 1);
  ASSERT_TRUE(reg.ReadInteger(u"wp_norm_pos_left"_qs, n));
  EXPECT_EQ(n, -2147483647 - 1);
  QByteArray bytes;
  ASSERT_TRUE(reg.ReadBinary(u"Blob"_qs, bytes));
  EXPECT_EQ(bytes, QByteArray("\x00\xff\x10", 3));
  EXPECT_TRUE(reg.ValueExists(u"Empty"_qs));
  EXPECT_EQ(reg.GetDataType(u"Empty"_qs), TZrRegDataType::String);
  // Names come back in the order they were written and in the writer's spelling, although the key
  // and some values were looked up in another case.
  EXPECT_EQ(reg.GetValueNames(),
            (QStringList{u"SettingDataFolder"_qs, u"BackFileHidden"_qs, u"wp_norm_pos_left"_qs, u"Blob"_qs, u"Empty"_qs}));
  // Parents were created with the key; sub-keys are listed by name.
  ASSERT_TRUE(reg.OpenKeyReadOnly(u"\\Software"_qs));
  EXPECT_EQ(reg.GetKeyNames(), QStringList{u"VarenSoftware"_qs});
}

TEST(ZrRegistry, MissingKeysAndValuesAndWrongTypesReadAsTheRegistryClassDoes) {
  TZrTempHome home;
  TZrRegistry reg;
  // Opening without create neither succeeds nor creates anything.
  EXPECT_FALSE(reg.OpenKey(kSuiteKey, false));
  EXPECT_FALSE(reg.KeyExists(kSuiteKey));
  EXPECT_FALSE(QFile::exists(home.Hkcu()));
  // The failed OpenKey above left the handle without a current key, so there is nowhere to write.
  EXPECT_FALSE(reg.WriteString(u"x"_qs, u"y"_qs));  // no key open

  ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
  ASSERT_TRUE(reg.WriteString(u"Text"_qs, u"1"_qs));
  ASSERT_TRUE(reg.WriteInteger(u"Number"_qs, 7));
  // Starts non-empty to show that reading a missing string clears the variable, rather than
  // leaving it as it was.
  QString s = u"unchanged"_qs;
  std::int32_t n = 99;
  QByteArray b;
  EXPECT_TRUE(reg.ReadString(u"Missing"_qs, s));  // a missing string reads as empty
  EXPECT_TRUE(s.isEmpty());
  EXPECT_FALSE(reg.ReadString(u"Number"_qs, s));  // another type is an error
  EXPECT_FALSE(reg.ReadInteger(u"Missing"_qs, n));
  EXPECT_FALSE(reg.ReadInteger(u"Text"_qs, n));
  // Both failed reads left the variable alone, so a caller may preset a default and ignore the
  // result.
  EXPECT_EQ(n, 99);
  EXPECT_FALSE(reg.ReadBinary(u"Number"_qs, b));
  EXPECT_EQ(reg.GetDataType(u"Missing"_qs), TZrRegDataType::None);
  EXPECT_EQ(reg.ReadIntegerOr(u"Text"_qs, -1), -1);
  EXPECT_EQ(reg.ReadStringOr(u"Number"_qs, u"d"_qs), u"d"_qs);
  // A write of another type replaces the value.
  ASSERT_TRUE(reg.WriteString(u"Number"_qs, u"now text"_qs));
  EXPECT_EQ(reg.GetDataType(u"Number"_qs), TZrRegDataType::String);

  // Relative paths open below the open key.
  ASSERT_TRUE(reg.OpenKey(u"Stratview"_qs, true));
  EXPECT_EQ(reg.CurrentPath(), kSuiteKey + u"\\Stratview"_qs);
  ASSERT_TRUE(reg.OpenKey(kSuiteKey, false));
  EXPECT_EQ(reg.GetKeyNames(), QStringList{u"Stratview"_qs});

  // Delete value and key.
  EXPECT_TRUE(reg.DeleteValue(u"Text"_qs));
  EXPECT_FALSE(reg.DeleteValue(u"Text"_qs));
  EXPECT_FALSE(reg.ValueExists(u"Text"_qs));
  // The key still has the sub-key Stratview, which does not stop the deletion. As it is also the
  // open key, the handle loses its current key; the parent stays.
  EXPECT_TRUE(reg.DeleteKey(kSuiteKey));
  EXPECT_FALSE(reg.KeyExists(kSuiteKey));
  EXPECT_FALSE(reg.HasCurrentKey());
  EXPECT_TRUE(reg.KeyExists(u"\\Software\\VarenSoftware"_qs));
}

TEST(ZrRegistry, KeyNamesAreTheOpenKeysChildrenEachOnceAsFirstSpelt) {
  TZrTempHome home;
  QDir().mkpath(QFileInfo(home.Hkcu()).absolutePath());
  // One and one are the same child and count once. Two and Three show that a child needs no header
  // of its own above it and may follow a parent spelt "a". AB only shares its first letter with A
  // and must not be listed below it.
  ASSERT_TRUE(ZrWriteFileBytes(home.Hkcu(), "[Software\\A]\n[Software\\A\\One]\n[Software\\A\\one\\Deep]\n"
                                            "[Software\\A\\Two\\Deep\\Deeper]\n[Software\\AB\\Not]\n"
                                            "[Software\\a\\Three]\n\"v\"=dword:1\n"));
  TZrRegistry reg;
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\A"_qs, false));
  EXPECT_EQ(reg.GetKeyNames(), (QStringList{u"One"_qs, u"Two"_qs, u"Three"_qs}));
  ASSERT_TRUE(reg.OpenKey(u"\\Software"_qs, false));
  // Software has no header in the file; it opens because the headers below it imply it.
  EXPECT_EQ(reg.GetKeyNames(), (QStringList{u"A"_qs, u"AB"_qs}));
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\A\\Two\\Deep\\Deeper"_qs, false));
  EXPECT_TRUE(reg.GetKeyNames().isEmpty());
}

TEST(ZrRegistry, MachineRootIsReadOnly) {
  TZrTempHome home;
  {
    // This constructor takes the path of a store file instead of a root key, and gives a handle
    // that can write there.
    TZrRegistry prepare(home.Hklm());  // an installer's view of the machine-wide store
    ASSERT_TRUE(prepare.OpenKey(u"\\Software\\VarenSoftware\\Drillsuite\\Stratview\\AddOns\\One"_qs, true));
    ASSERT_TRUE(prepare.WriteString(u"DllName"_qs, u"one.so"_qs));
  }
  const QByteArray before = ZrReadFileBytes(home.Hklm());
  TZrRegistry reg(TZrRootKey::LocalMachine);
  EXPECT_TRUE(reg.IsReadOnly());
  // On a read-only root the create flag cannot make a missing key, so this fails; the next open
  // passes the same flag and succeeds because the key is already there.
  EXPECT_FALSE(reg.OpenKey(u"\\Software\\New"_qs, true));
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\VarenSoftware\\Drillsuite\\Stratview\\AddOns"_qs, true));
  EXPECT_EQ(reg.GetKeyNames(), QStringList{u"One"_qs});
  ASSERT_TRUE(reg.OpenKey(u"One"_qs, false));
  EXPECT_EQ(reg.ReadStringOr(u"DllName"_qs), u"one.so"_qs);
  EXPECT_FALSE(reg.WriteString(u"DllName"_qs, u"other.so"_qs));
  EXPECT_FALSE(reg.DeleteValue(u"DllName"_qs));
  EXPECT_FALSE(reg.DeleteKey(u"\\Software"_qs));
  EXPECT_EQ(ZrReadFileBytes(home.Hklm()), before);
  // The user's root does not see the machine's keys.
  EXPECT_FALSE(TZrRegistry().KeyExists(u"\\Software\\VarenSoftware\\Drillsuite\\Stratview"_qs));
}

TEST(ZrRegistry, DamagedLinesCostOnlyThemselvesAndNoTemporaryFileStays) {
  TZrTempHome home;
  QDir().mkpath(QFileInfo(home.Hkcu()).absolutePath());
  // Four lines fail to parse: "five" is no number, "garbage" has no name or value, "half" lacks
  // its closing quote and 0g is no hex byte. The good values before and after them are still
  // listed.
  ASSERT_TRUE(ZrWriteFileBytes(home.Hkcu(),
                               "[Software\\A]\n\"good\"=dword:5\n\"bad\"=dword:five\ngarbage\n"
                               "\"half\"=sz:\"no end\n\"bin\"=hex:0g\n\"s\"=sz:\"ok\"\n"));
  TZrRegistry reg;
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\A"_qs, false));
  EXPECT_EQ(reg.GetValueNames(), (QStringList{u"good"_qs, u"s"_qs}));
  ASSERT_TRUE(reg.WriteInteger(u"more"_qs, 1));
  const QStringList left = QDir(QFileInfo(home.Hkcu()).absolutePath()).entryList(QDir::Files);
  // The lock file stays beside the store after a write; a temporary file left behind would show up
  // as a third name.
  EXPECT_EQ(left, (QStringList{u"registry.txt"_qs, u"registry.txt.lock"_qs}));
}

TEST(ZrRegistry, TwoProcessesWritingAtOnceLoseNothing) {
  TZrTempHome home;
  {
    // The key must exist before the fork, as the children open it without the create flag.
    TZrRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
  }
  constexpr int kWriters = 2, kValues = 40;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      TZrRegistry reg;
      int failures = 0;
      if (!reg.OpenKey(kSuiteKey, false)) _exit(2);
      for (int i = 0; i < kValues; ++i)
        if (!reg.WriteInteger(QStringLiteral("w%1_%2").arg(w).arg(i), i)) ++failures;
      // _exit ends the child without running the exit handlers and buffered output it inherited
      // from the test program.
      _exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  TZrRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kSuiteKey, false));
  // 2 writers with 40 values each make 80 names. A writer that saved an outdated copy of the store
  // would drop some of the other's.
  EXPECT_EQ(reg.GetValueNames().size(), kWriters * kValues);
  for (int w = 0; w < kWriters; ++w)
    for (int i = 0; i < kValues; ++i)
      EXPECT_EQ(reg.ReadIntegerOr(QStringLiteral("w%1_%2").arg(w).arg(i), -1), i);
}

TEST(ZrKnownFolders, FoldersFollowTheHomeAndTheProgramFolder) {
  TZrTempHome home;
  EXPECT_EQ(ZrDocumentsFolder(), home.Home() + u"/Documents"_qs);
  EXPECT_EQ(ZrAppDataFolder(), home.Home() + u"/.local/share"_qs);
  EXPECT_EQ(ZrOrgFolder(), ZrProgramFolder() + u"/org/Drillsuite"_qs);
  EXPECT_EQ(ZrProgramFolder(), QDir::cleanPath(ZrTestBinDir() + u"/../tests"_qs));
  ZrSetProgramFolder(home.Root());
  EXPECT_EQ(ZrOrgFolder(), home.Root() + u"/org/Drillsuite"_qs);
  // Undoes the setting made above, which would otherwise go on steering the program folder for
  // code that runs later in this process.
  ZrSetProgramFolder(QString());
  EXPECT_NE(ZrProgramFolder(), home.Root());
}

// ---------------------------------------------------------------------------------------------
// Damaged and unreadable stores.

TEST(ZrRegistry, DamagedStoreKeepsEveryIntactValueOrRefusesTheWriteAndKeepsTheFile) {
  const QByteArray intact = "[Software\\Keep]\n\"first\"=sz:\"one\"\n\"second\"=dword:2\n";
  QString utf16Text = QString::fromUtf8(intact);
  QByteArray utf16("\xFF\xFE");
  // The size counts 16-bit units, so twice that in bytes. They come in the machine's byte order,
  // which agrees with the FF FE mark on a little-endian machine.
  utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
  const struct {
    const char* what;
    QByteArray store;
    bool writes;          // the write goes through; else it fails and the file stays
    QList<QByteArray> kept;  // lines that stay in the file as they were
  } cases[] = {
      {"key header without its bracket",
       intact + "[Software\\Broken\n\"hidden\"=sz:\"kept\"\n\"also\"=dword:7\n[Software\\Next]\n\"n\"=dword:1\n", true,
       {"[Software\\Broken", "\"hidden\"=sz:\"kept\"", "\"also\"=dword:7"}},
      {"value line of garbage", intact + "[Software\\More]\n\u00a7$%&garbage\n\"bad\"=dword:five\n\"m\"=dword:3\n", true,
       {"\u00a7$%&garbage", "\"bad\"=dword:five"}},
      {"comments and lines before any key", "; hand-written\nstray line\n" + intact, true,
       {"; hand-written", "stray line"}},
      {"file saved as UTF-16", utf16, false, {}},
      {"file saved as Shift_JIS", intact + "\"name\"=sz:\"\x83\x66\x81\x5B\x83\x5E\"\n", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TZrTempHome home;
    QDir().mkpath(QFileInfo(home.Hkcu()).absolutePath());
    ASSERT_TRUE(ZrWriteFileBytes(home.Hkcu(), c.store));
    TRegistryErrors errors;
    TZrRegistry reg;
    const bool opened = reg.OpenKey(u"\\Software\\Keep"_qs, false);
    if (!c.writes) {
      // The store cannot be read: nothing is taken as missing, nothing is written.
      EXPECT_FALSE(opened);
      EXPECT_FALSE(reg.OpenKey(u"\\Software\\Keep"_qs, true));
      EXPECT_FALSE(reg.KeyExists(u"\\Software\\Keep"_qs));
      EXPECT_EQ(ZrReadFileBytes(home.Hkcu()), c.store);  // byte for byte
      ASSERT_FALSE(errors.Reports.empty());
      EXPECT_EQ(errors.Reports.front().File, home.Hkcu());
      // A key opened before the damage cannot read or write either.
      ASSERT_TRUE(ZrWriteFileBytes(home.Hkcu(), intact));
      ASSERT_TRUE(reg.OpenKey(u"\\Software\\Keep"_qs, false));
      // The handle keeps its open key while the file under it changes, so the calls below must
      // notice the damage themselves.
      ASSERT_TRUE(ZrWriteFileBytes(home.Hkcu(), c.store));
      QString text = u"x"_qs;
      EXPECT_FALSE(reg.ReadString(u"first"_qs, text));
      // On a readable store a missing string reads as empty with true. False here lets the caller
      // tell "cannot be read" from "not there".
      EXPECT_FALSE(reg.ReadString(u"absent"_qs, text));
      EXPECT_FALSE(reg.WriteString(u"third"_qs, u"three"_qs));
      EXPECT_EQ(ZrReadFileBytes(home.Hkcu()), c.store);
      continue;
    }
    ASSERT_TRUE(opened);
    ASSERT_TRUE(reg.WriteString(u"third"_qs, u"three"_qs));
    EXPECT_TRUE(errors.Reports.empty());
    const QByteArray after = ZrReadFileBytes(home.Hkcu());
    for (const QByteArray& line : c.kept) EXPECT_TRUE(after.split('\n').contains(line)) << line.toStdString();
    TZrRegistry again(TZrRootKey::CurrentUser, true);
    ASSERT_TRUE(again.OpenKeyReadOnly(u"\\Software\\Keep"_qs));
    EXPECT_EQ(again.ReadStringOr(u"first"_qs), u"one"_qs);
    EXPECT_EQ(again.ReadIntegerOr(u"second"_qs, -1), 2);
    EXPECT_EQ(again.ReadStringOr(u"third"_qs), u"three"_qs);
    EXPECT_EQ(again.GetValueNames(), (QStringList{u"first"_qs, u"second"_qs, u"third"_qs}));
    // Readable values after the damage stay readable.
    if (again.OpenKeyReadOnly(u"\\Software\\Next"_qs)) {
      // Only the case with the broken header has this key, so the others skip the check instead of
      // failing.
      EXPECT_EQ(again.ReadIntegerOr(u"n"_qs, -1), 1);
    }
    if (again.OpenKeyReadOnly(u"\\Software\\More"_qs)) {
      EXPECT_EQ(again.ReadIntegerOr(u"m"_qs, -1), 3);
    }
    // A second write keeps them all again, where they stood.
    ASSERT_TRUE(reg.WriteInteger(u"second"_qs, 22));
    const QByteArray later = ZrReadFileBytes(home.Hkcu());
    // The expected bytes are built from the file before the write, so a line that moved, vanished
    // or was reformatted fails the test; only 2 may turn into 22.
    EXPECT_EQ(later, QByteArray(after).replace("\"second\"=dword:2\n", "\"second\"=dword:22\n"));
  }
}

TEST(ZrRegistry, StoreThatCannotBeReadIsNeverTakenAsMissing) {
  // A folder where the store file belongs opens but cannot be read.
  TZrTempHome home;
  ASSERT_TRUE(QDir().mkpath(home.Hkcu()));
  TRegistryErrors errors;
  TZrRegistry reg;
  // Fails even with the create flag: creating the key would mean treating the unreadable store as
  // empty.
  EXPECT_FALSE(reg.OpenKey(kSuiteKey, true));
  EXPECT_FALSE(reg.KeyExists(kSuiteKey));
  EXPECT_FALSE(reg.HasCurrentKey());
  ASSERT_FALSE(errors.Reports.empty());
  EXPECT_EQ(errors.Reports.front().File, home.Hkcu());
  EXPECT_FALSE(errors.Reports.front().Reason.isEmpty());
  EXPECT_TRUE(QFileInfo(home.Hkcu()).isDir());
  // A missing store is the one empty store.
  ASSERT_TRUE(QDir().rmdir(home.Hkcu()));
  errors.Reports.clear();
  // With no file at all this is an ordinary "no such key", so it fails without a report, as the
  // empty list at the end confirms.
  EXPECT_FALSE(reg.OpenKey(kSuiteKey, false));
  EXPECT_TRUE(reg.OpenKey(kSuiteKey, true));
  QString text = u"x"_qs;
  EXPECT_TRUE(reg.ReadString(u"SettingDataFolder"_qs, text));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_TRUE(errors.Reports.empty());
}

TEST(ZrRegistry, ReadsSeeEveryChangeOfTheFileWhateverItsTimes) {
  // The parsed store is kept between reads; a new version of the file is always noticed, even
  // one of the same size written within the same clock tick or with its times set back: put in
  // place by a rename, or written over the same file (same inode, same size, times set back).
  TZrTempHome home;
  QDir().mkpath(QFileInfo(home.Hkcu()).absolutePath());
  for (const bool inPlace : {false, true}) {
    // One handle serves all 20 rounds, so whatever it keeps from one round is there to be wrongly
    // reused in the next.
    TZrRegistry reg;
    for (int round = 0; round < 20; ++round) {
      // The remainder keeps the number one digit long, so the size never changes: round 9 writes 9
      // and round 10 writes 0.
      const QByteArray text = "[Software\\K]\n\"v\"=dword:" + QByteArray::number(round % 10) + "\n";
      const QString target = inPlace ? home.Hkcu() : home.Hkcu() + u".new"_qs;
      if (inPlace) {
        QFile file(target);
        // ReadWrite does not truncate or replace the file, so the new text goes over the old in
        // the same inode.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(text), text.size());
        ASSERT_TRUE(file.resize(text.size()));
      } else {
        ASSERT_TRUE(ZrWriteFileBytes(target, text));
      }
      // Access and modification time, both set to one fixed moment, so the times cannot tell one
      // round from the next.
      const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), old, 0), 0);
      if (!inPlace) {
        ASSERT_EQ(::rename(QFile::encodeName(target).constData(), QFile::encodeName(home.Hkcu()).constData()), 0);
      }
      ASSERT_TRUE(reg.OpenKey(u"\\Software\\K"_qs, false));
      EXPECT_EQ(reg.ReadIntegerOr(u"v"_qs, -1), round % 10) << "in place " << inPlace << ", round " << round;
      // Nothing changed since the read above, so an answer from the kept store must be right as
      // well.
      EXPECT_EQ(reg.ReadIntegerOr(u"v"_qs, -1), round % 10) << "in place " << inPlace << ", round " << round;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// One reader and eight writers, each its own process, on one store.

TEST(ZrRegistry, ReaderNeverSeesAValueDisappearWhileEightProcessesWrite) {
  TZrTempHome home;
  const QString folder = home.Root() + u"/data"_qs;
  {
    TZrRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
    // Written before any child starts, so the reader may treat its absence as an error from its
    // first read on.
    ASSERT_TRUE(reg.WriteString(u"SettingDataFolder"_qs, folder));
  }
  constexpr int kWriters = 8;
  // Taken once before the forks, so all children work towards the same end and overlap.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  auto runChild = [&](const std::function<int()>& body) {
    // The body's result becomes the child's exit status. The prctl call has the kernel kill the
    // child if its parent ends first, so none is left running.
    const pid_t pid = fork();
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      _exit(body());
    }
    return pid;
  };
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.push_back(runChild([&, w] {
      TZrRegistry reg;
      if (!reg.OpenKey(kSuiteKey, false)) return 2;
      int written = 0;
      while (std::chrono::steady_clock::now() < deadline) {
        // Its own counter, and one value all of them rewrite with the same text.
        if (!reg.WriteInteger(QStringLiteral("w%1").arg(w), ++written)) return 3;
        // Happens at a writer's 4th, 8th, 12th count and so on. The text never changes, so the
        // reader can demand it at any moment.
        if (written % 4 == 0 && !reg.WriteString(u"SettingDataFolder"_qs, folder)) return 4;
      }
      // Each failure has its own status: 2 no key, 3 counter not written, 4 shared value not
      // written, 5 no write before the deadline.
      return written > 0 ? 0 : 5;
    }));
  }
  const pid_t reader = runChild([&] {
    // Holds the last count read for each writer, the lower bound for the next read.
    std::map<int, int> seen;
    int reads = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      TZrRegistry reg(TZrRootKey::CurrentUser, true);  // a fresh handle, as a program start opens
      if (!reg.OpenKeyReadOnly(kSuiteKey)) return 10;
      QString text;
      if (!reg.ReadString(u"SettingDataFolder"_qs, text) || text != folder) return 11;
      for (int w = 0; w < kWriters; ++w) {
        // Counts start at 1, so -1 can only mean that no number was read. That is fine until the
        // writer's first value has been seen.
        const int value = reg.ReadIntegerOr(QStringLiteral("w%1").arg(w), -1);
        const auto it = seen.find(w);
        if (value < 0) {
          if (it != seen.end()) return 12;  // vanished
          continue;
        }
        // A writer only counts up, so reading 5 after 7 means an older store came back. An equal
        // value is fine: nothing new was written in between.
        if (it != seen.end() && value < it->second) return 12;  // went back
        seen[w] = value;
      }
      ++reads;
    }
    // Too few rounds would prove little, so ten or fewer count as a failure with its own status.
    return reads > 10 ? 0 : 13;
  });
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
  }
  int status = 0;
  ASSERT_EQ(waitpid(reader, &status, 0), reader);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "reader exit " << WEXITSTATUS(status);
  TZrRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kSuiteKey, false));
  // Eight counters and the shared folder value make 9.
  EXPECT_EQ(reg.GetValueNames().size(), kWriters + 1);
  EXPECT_EQ(reg.ReadStringOr(u"SettingDataFolder"_qs), folder);
}

TEST(ZrRegistry, QuotedValueHoldingBareQuotesReadsWholeAndIsWrittenBackByteForByte) {
  TZrTempHome home;
  QDir().mkpath(QFileInfo(home.Hkcu()).absolutePath());
  // A quoted value runs to the last quote on its line, so bare quotes inside belong to it. Blanks
  // may follow that quote, other text may not. Escapes still count: the doubled backslash reads as
  // one and \t as a tab.
  const QByteArray store =
      "[Software\\Q]\n"
      "\"folder\"=sz:\"C:\\\\My \"Docs\" folder\"\n"
      "\"blanks\"=sz:\"a\"b\"  \n"
      "\"after\"=sz:\"x\" trailing words\n"
      "\"escaped\"=sz:\"tab\\there\"\n";
  ASSERT_TRUE(ZrWriteFileBytes(home.Hkcu(), store));
  TZrRegistry reg;
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\Q"_qs, false));
  const struct {
    const char* name;
    bool readable;
    QString text;
  } cases[] = {
      {"folder", true, u"C:\\My \"Docs\" folder"_qs},
      {"blanks", true, u"a\"b"_qs},
      {"after", false, QString()},  // words after the last quote: the line does not parse
      {"escaped", true, u"tab\there"_qs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reg.ValueExists(QString::fromLatin1(c.name)), c.readable);
    if (c.readable) {
      EXPECT_EQ(reg.ReadStringOr(QString::fromLatin1(c.name)), c.text);
    }
  }
  // Another value written: every line read stays as it stood, the new one follows.
  ASSERT_TRUE(reg.WriteInteger(u"more"_qs, 1));
  // The expected end includes the "after" line, which could not be parsed, and the two blanks
  // behind "blanks": a write adds its own line and leaves the rest alone.
  EXPECT_TRUE(ZrReadFileBytes(home.Hkcu()).endsWith(store + "\"more\"=dword:1\n"));
  // The value itself rewritten: it goes out in the writer's escaped form and reads back whole.
  ASSERT_TRUE(reg.WriteString(u"folder"_qs, u"C:\\My \"Docs\" folder"_qs));
  EXPECT_TRUE(ZrReadFileBytes(home.Hkcu()).contains("\"folder\"=sz:\"C:\\\\My \\\"Docs\\\" folder\"\n"));
  TZrRegistry again(TZrRootKey::CurrentUser, true);
  ASSERT_TRUE(again.OpenKeyReadOnly(u"\\Software\\Q"_qs));
  EXPECT_EQ(again.ReadStringOr(u"folder"_qs), u"C:\\My \"Docs\" folder"_qs);
}

TEST(ZrRegistry, WriteRemovesTheTemporaryFilesOfKilledWritersOnly) {
  TZrTempHome home;
  const QString folder = QFileInfo(home.Hkcu()).absolutePath();
  QDir().mkpath(folder);
  // The id of a process that has ended.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  int status = 0;
  // Until it is waited for, an ended child still holds its process id and would look alive.
  ASSERT_EQ(waitpid(gone, &status, 0), gone);
  const QString killed = home.Hkcu() + u".tmp"_qs + QString::number(gone);
  // The parent of the test process is still running, so its file must be taken for a write in
  // progress.
  const QString running = home.Hkcu() + u".tmp"_qs + QString::number(getppid());
  // This name and the next carry the ended process's id too, so only their form can spare them:
  // one has text after the number, the other belongs to a different store file.
  const QString other = home.Hkcu() + u".tmp"_qs + QString::number(gone) + u".keep"_qs;
  const QString otherStore = folder + u"/other.txt.tmp"_qs + QString::number(gone);
  for (const QString& path : {killed, running, other, otherStore}) ASSERT_TRUE(ZrWriteFileBytes(path, "half"));
  TZrRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
  ASSERT_TRUE(reg.WriteInteger(u"v"_qs, 1));
  EXPECT_FALSE(QFile::exists(killed));
  for (const QString& path : {running, other, otherStore}) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}
