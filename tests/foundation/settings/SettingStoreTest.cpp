/*
 * Runs the settings store against a temporary home and checks what building it leaves behind.
 * Constructing a TBoringLogSetting settles the data folder, records it in the registry under the
 * suite key and merges the program's org folder into the user's defaults folder. The tests lay out
 * files with fixed times, build the store through the fixture, then compare files, registry values
 * and getters. The program folder has to be set before the store is built, because the merge takes
 * its source from there. A second start inside one test first releases the store held by the
 * fixture.
 */
#include "Basicboringlogappsetting.h"
#include "Varenbasiclogsetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString kSuiteKey = QStringLiteral("\\Software\\VarenSoftware\\Drillsuite");
// The order kOld < kInstalled < kNew lets a user copy be older than, as old as or newer than an
// installed file. All three are whole seconds, so they survive the way through the file system
// unchanged and can be compared with ==.
const QDateTime kOld(QDate(2001, 2, 3), QTime(4, 5, 6));
const QDateTime kInstalled(QDate(2020, 6, 1), QTime(12, 0, 0));
const QDateTime kNew(QDate(2024, 1, 1), QTime(0, 0, 0));

// Sets a file's or folder's modification time.
void Touch(const QString& path, const QDateTime& when) {
  // Splits milliseconds into seconds and nanoseconds: 1500 ms gives 1 s and 500 * 1000000 =
  // 500000000 ns. The first entry is the access time, the second the modification time.
  const qint64 ms = when.toMSecsSinceEpoch();
  const struct timespec times[2] = {{ms / 1000, (ms % 1000) * 1000000}, {ms / 1000, (ms % 1000) * 1000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

// Writes a file with a given age, creating its parent folders first. A failing assertion in here
// ends only this helper, so the test goes on with the failure recorded.
void Put(const QString& path, const QByteArray& bytes, const QDateTime& when) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  ASSERT_TRUE(ZrWriteFileBytes(path, bytes)) << path.toStdString();
  // The time is set last because writing the bytes moves the modification time to now.
  Touch(path, when);
}

// A temporary home and a program folder with its org folder; the store is built per test.
class SettingStore : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + u"/program"_qs;
    FOrg = FProgram + u"/org/Drillsuite"_qs;
    // The org folder exists even in tests that put nothing into it, so a start there merges an
    // empty folder.
    QDir().mkpath(FOrg);
    ZrSetProgramFolder(FProgram);
  }
  void TearDown() override {
    // The store goes first, while its program folder and temporary home still stand. The empty
    // path then keeps this test's folder from carrying over to later tests.
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  TBoringLogSetting& Start() {
    // The new store is built before the assignment destroys the old one. A test that starts twice
    // therefore calls FStore.reset() first, or two stores would exist for a moment.
    FStore = std::make_unique<TBoringLogSetting>();
    return *FStore;
  }
  QString Documents() const { return FHome.Home() + u"/Documents/VarenSoftware/Drillsuite"_qs; }
  QString Defaults() const { return FHome.Home() + u"/.local/share/VarenSoftware/Drillsuite"_qs; }
  // Reads the registry directly instead of asking the store. The two marker texts tell a missing
  // key from a value that is missing or of another type.
  QString StoredFolder() const {
    TZrRegistry reg(TZrRootKey::CurrentUser, true);
    return reg.OpenKey(kSuiteKey, false) ? reg.ReadStringOr(u"SettingDataFolder"_qs, u"<not a string>"_qs) : u"<no key>"_qs;
  }

  // Declared first and so destroyed last, after the store that works on files inside it.
  TZrTempHome FHome;
  QString FProgram, FOrg;
  std::unique_ptr<TBoringLogSetting> FStore;
};

}  // namespace

// Names with a dot are treated differently by level: a hidden file directly in the org folder is
// left out, while one inside a sub-folder the user does not have yet comes along with that folder.
TEST_F(SettingStore, FirstStartCreatesTheDataFolderAndMergesTheOrgFolder) {
  Put(FOrg + u"/a.dat"_qs, "A", kInstalled);
  Put(FOrg + u"/.hidden.dat"_qs, "H", kInstalled);
  Put(FOrg + u"/lists/b.dat"_qs, "B", kInstalled);
  Put(FOrg + u"/lists/.kept"_qs, "K", kInstalled);  // copied with its whole new sub-folder
  Put(FOrg + u"/lists/deeper/c.dat"_qs, "C", kInstalled);
  Put(FOrg + u"/v1.0/d.dat"_qs, "D", kInstalled);  // a dotted sub-folder is not merged
  TBoringLogSetting& store = Start();

  // Building the store is enough to register it as the instance; no further call is needed.
  EXPECT_EQ(TVarenBasicLogSetting::GetInstance(), &store);
  EXPECT_EQ(store.GetDataFolder(), Documents());
  EXPECT_TRUE(QFileInfo(Documents()).isDir());
  EXPECT_EQ(StoredFolder(), Documents());
  EXPECT_TRUE(TZrRegistry().KeyExists(u"\\Software\\VarenSoftware"_qs));

  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/a.dat"_qs), QByteArray("A"));
  EXPECT_EQ(QFileInfo(Defaults() + u"/a.dat"_qs).lastModified(), kInstalled);  // the time travels along
  EXPECT_FALSE(QFile::exists(Defaults() + u"/.hidden.dat"_qs));
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/lists/b.dat"_qs), QByteArray("B"));
  EXPECT_TRUE(QFile::exists(Defaults() + u"/lists/.kept"_qs));
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/lists/deeper/c.dat"_qs), QByteArray("C"));
  EXPECT_FALSE(QFileInfo::exists(Defaults() + u"/v1.0"_qs));
  // Leaving out .hidden.dat and v1.0 is a rule of the merge and does not count as a failure.
  EXPECT_TRUE(store.GetMergeFailures().isEmpty());
  // The org folder is returned with a trailing slash, unlike the data folder compared above.
  EXPECT_TRUE(store.GetOrgFolder().endsWith(u"/org/Drillsuite/"_qs));
}

// Only a strictly newer installed file replaces the user's copy. With both at 2020-06-01 12:00 the
// user's bytes stay, which is what makes repeated starts harmless to edits carrying that time.
TEST_F(SettingStore, NewerInstalledFilesReplaceTheUserCopyOlderOnesDoNot) {
  Put(FOrg + u"/older.dat"_qs, "installed", kInstalled);   // user copy is older: replaced
  Put(FOrg + u"/same.dat"_qs, "installed", kInstalled);    // same time: stays
  Put(FOrg + u"/newer.dat"_qs, "installed", kInstalled);   // user copy is newer: stays
  Put(FOrg + u"/lists/in.dat"_qs, "installed", kInstalled);
  Put(Defaults() + u"/older.dat"_qs, "user", kOld);
  Put(Defaults() + u"/same.dat"_qs, "user", kInstalled);
  Put(Defaults() + u"/newer.dat"_qs, "user", kNew);
  Put(Defaults() + u"/mine.dat"_qs, "user", kOld);          // only the user's: stays
  Put(Defaults() + u"/lists/in.dat"_qs, "user", kOld);      // existing sub-folders merge
  Put(Defaults() + u"/lists/own.dat"_qs, "user", kOld);
  Start();
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/older.dat"_qs), QByteArray("installed"));
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/same.dat"_qs), QByteArray("user"));
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/newer.dat"_qs), QByteArray("user"));
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/mine.dat"_qs), QByteArray("user"));
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/lists/in.dat"_qs), QByteArray("installed"));
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/lists/own.dat"_qs), QByteArray("user"));

  // The next start copies nothing again: the copy carries the installed time.
  Put(Defaults() + u"/older.dat"_qs, "edited", kInstalled);
  // The different bytes make a second copy visible: had the start copied again, "edited" would
  // have turned back into "installed".
  FStore.reset();
  Start();
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/older.dat"_qs), QByteArray("edited"));
}

TEST_F(SettingStore, AFailingCopyAtStartIsSkippedAndReported) {
  Put(FOrg + u"/blocked.dat"_qs, "installed", kInstalled);
  Put(FOrg + u"/fine.dat"_qs, "installed", kInstalled);
  // A folder in the way of the copy, older than the installed file.
  QDir().mkpath(Defaults() + u"/blocked.dat/inner"_qs);
  // Creating inner set the folder's time to now, so it is set back afterwards. Otherwise the
  // folder would count as newer than the installed file and the copy would not even be tried.
  Touch(Defaults() + u"/blocked.dat"_qs, kOld);
  // Has to exist before the start, since the message is shown while the store is being built.
  TZrMessageRecorder messages;
  TBoringLogSetting* store = nullptr;
  ASSERT_NO_THROW(store = &Start());
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/fine.dat"_qs), QByteArray("installed"));
  EXPECT_EQ(store->GetMergeFailures(), QStringList{Defaults() + u"/blocked.dat"_qs});
  // A fatal check, because front() below needs at least one text.
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts().front().contains(u"blocked.dat"_qs));
  EXPECT_EQ(store->GetDataFolder(), Documents());
}

// The copy keeps bytes, time and permission bits (the owner may always write it: a read-only
// installed file gives a copy the user can change), replaces what stood at the destination and
// leaves no temporary file; a source that is no regular file is refused, the destination kept.
TEST_F(SettingStore, CopyKeepingTheTimeKeepsBytesTimeAndModeAndLeavesNoTemporaryFile) {
  QByteArray large(200000, Qt::Uninitialized);  // several of any copy's pieces
  // i * 7 alone repeats every 256 bytes; adding i / 251 breaks that period. Byte 0 is 0, while
  // byte 256 is (1792 + 1) & 0xFF = 1, so a piece copied to the wrong offset shows up.
  for (qsizetype i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    // Mode is given to the source, CopyMode is expected on the copy. They differ just for the
    // read-only file, where the owner's write bit is added: 0444 becomes 0644.
    mode_t Mode, CopyMode;
    bool Replaces;
  };
  const TCase cases[] = {{"empty", QByteArray(), 0644, 0644, false},
                         {"large", large, 0600, 0600, true},
                         {"read-only", QByteArray("installed"), 0444, 0644, true}};
  const QString folder = FHome.Root() + u"/copies"_qs;
  QDir().mkpath(folder);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString from = folder + u'/' + QString::fromLatin1(c.Name) + u".src"_qs;
    const QString to = folder + u'/' + QString::fromLatin1(c.Name) + u".dat"_qs;
    Put(from, c.Bytes, kInstalled);
    // Done after the file is written, as 0444 would bar an ordinary user from writing it. Changing
    // the mode leaves the modification time alone.
    ASSERT_EQ(::chmod(QFile::encodeName(from).constData(), c.Mode), 0);
    // The old copy is newer than the source and is still replaced: the copy function does not
    // weigh ages, that decision belongs to the merge.
    if (c.Replaces) Put(to, "the user's old copy", kNew);
    ASSERT_TRUE(ZrCopyFileKeepTime(from, to));
    EXPECT_EQ(ZrReadFileBytes(to), c.Bytes);
    EXPECT_EQ(QFileInfo(to).lastModified(), kInstalled);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(to).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, c.CopyMode);
  }
  const QString kept = folder + u"/kept.dat"_qs;
  Put(kept, "kept", kNew);
  QDir().mkpath(folder + u"/a folder"_qs);
  EXPECT_FALSE(ZrCopyFileKeepTime(folder + u"/a folder"_qs, kept));
  EXPECT_FALSE(ZrCopyFileKeepTime(folder + u"/missing"_qs, kept));
  EXPECT_EQ(ZrReadFileBytes(kept), QByteArray("kept"));
  // Hidden is asked for as well, since a temporary name starting with a dot would not be listed
  // otherwise. The one listing covers both the successful and the refused copies.
  EXPECT_TRUE(QDir(folder).entryList({u"*.zrcopy*"_qs}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(SettingStore, StoredDataFolderIsHonouredOrReset) {
  const QString moved = FHome.Root() + u"/moved data"_qs;
  QDir().mkpath(moved);
  const QString file = FHome.Root() + u"/a file"_qs;
  ASSERT_TRUE(ZrWriteFileBytes(file, "x"));
  struct Case {
    const char* what;
    QString stored;   // written as a string unless asInteger
    bool asInteger;
    QString expected;
  } cases[] = {
      {"moved folder", moved, false, moved},
      {"a file", file, false, Documents()},
      {"empty text", QString(), false, Documents()},
      {"missing folder", FHome.Root() + u"/gone"_qs, false, Documents()},
      {"not a string", QString(), true, Documents()},
  };
  for (const Case& c : cases) {
    {
      // The inner block closes this registry object before the store starts and reads the value.
      TZrRegistry reg;
      ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
      if (c.asInteger) ASSERT_TRUE(reg.WriteInteger(u"SettingDataFolder"_qs, 1));
      else ASSERT_TRUE(reg.WriteString(u"SettingDataFolder"_qs, c.stored));
    }
    EXPECT_EQ(Start().GetDataFolder(), c.expected) << c.what;
    // A value that cannot be used is overwritten, not merely ignored: after the "not a string"
    // case the integer has given way to the text of Documents().
    EXPECT_EQ(StoredFolder(), c.expected) << c.what;
    FStore.reset();
  }
}

TEST_F(SettingStore, SetDataFolderTakesOnlyAnExistingFolder) {
  TBoringLogSetting& store = Start();
  const QString other = FHome.Root() + u"/elsewhere"_qs;
  // The folder does not exist yet, so the call changes neither the store nor the registry, and
  // does not create it. The same call succeeds below once the folder is there.
  store.SetDataFolder(other);
  EXPECT_EQ(store.GetDataFolder(), Documents());
  EXPECT_EQ(StoredFolder(), Documents());
  EXPECT_FALSE(QFileInfo::exists(other));
  QDir().mkpath(other);
  store.SetDataFolder(other);
  EXPECT_EQ(store.GetDataFolder(), other);
  EXPECT_EQ(StoredFolder(), other);
}

TEST_F(SettingStore, FolderRequestsCreateTheFolderButNoFile) {
  TBoringLogSetting& store = Start();
  // The start has already created the folder; removing it shows that a later request creates it
  // again.
  QDir(Documents()).removeRecursively();
  EXPECT_EQ(store.GetDataFolder(QString()), Documents());
  EXPECT_TRUE(QFileInfo(Documents()).isDir());
  EXPECT_EQ(store.GetDataFolder(u"lists\\a.dat"_qs), Documents() + u"/lists/a.dat"_qs);
  EXPECT_TRUE(QFileInfo(Documents() + u"/lists"_qs).isDir());
  EXPECT_FALSE(QFileInfo::exists(Documents() + u"/lists/a.dat"_qs));
  // A name without an extension is taken as a folder and created itself, whereas for lists\a.dat
  // above just the parent was made. The backslash there also comes back as a slash.
  EXPECT_EQ(store.GetDefaultDataFolder(u"readme"_qs), Defaults() + u"/readme"_qs);
  EXPECT_TRUE(QFileInfo(Defaults() + u"/readme"_qs).isDir());
  // A name that starts with a separator still names the same place.
  EXPECT_TRUE(QFileInfo(store.GetDefaultDataFolder(u"\\sub\\x.json"_qs)).absolutePath() ==
              QFileInfo(Defaults() + u"/sub/x.json"_qs).absolutePath());
  EXPECT_TRUE(QFileInfo(Defaults() + u"/sub"_qs).isDir());

  TBasicBoringLogAppSetting editor(u"DirIvazav"_qs, u"bed_editor_setting.json"_qs);
  EXPECT_EQ(editor.GetRegistryKey(), kSuiteKey + u"\\DirIvazav"_qs);
  EXPECT_EQ(editor.GetDefaultFolder(), Defaults() + u"/DirIvazav"_qs);
  EXPECT_TRUE(QFileInfo(Defaults() + u"/DirIvazav"_qs).isDir());
}

TEST_F(SettingStore, OrgCopiesReplaceTheUserCopiesWhateverTheirAge) {
  Put(FOrg + u"/hatch/std.vbhach"_qs, "installed", kInstalled);
  Put(FOrg + u"/hatch/.h"_qs, "installed", kInstalled);
  Put(FOrg + u"/RockFormData.dat"_qs, "installed", kInstalled);
  TBoringLogSetting& store = Start();
  // These user copies are written after the start and are newer than the org files, so a merge
  // would keep them. The explicit copy calls replace them all the same.
  Put(Defaults() + u"/hatch/std.vbhach"_qs, "user", kNew);
  Put(Defaults() + u"/hatch/mine.vbhach"_qs, "user", kNew);
  Put(Defaults() + u"/RockFormData.dat"_qs, "user", kNew);
  store.CopyOrgFolder(u"hatch"_qs);
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/hatch/std.vbhach"_qs), QByteArray("installed"));
  EXPECT_TRUE(QFile::exists(Defaults() + u"/hatch/.h"_qs));
  // Copying a folder writes the names found in the org folder and removes nothing else from the
  // user's one.
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/hatch/mine.vbhach"_qs), QByteArray("user"));
  store.CopyOrgFile(u"RockFormData.dat"_qs);
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/RockFormData.dat"_qs), QByteArray("installed"));
  // With no such org file the call neither throws nor creates the file, yet the destination's
  // parent folder is made.
  store.CopyOrgFile(u"absent\\none.dat"_qs);
  EXPECT_TRUE(QFileInfo(Defaults() + u"/absent"_qs).isDir());
  EXPECT_FALSE(QFileInfo::exists(Defaults() + u"/absent/none.dat"_qs));
  // Installing goes to the data folder, while CopyOrgFile goes to the defaults folder.
  store.InstallOrgFile(u"RockFormData.dat"_qs);
  EXPECT_EQ(ZrReadFileBytes(Documents() + u"/RockFormData.dat"_qs), QByteArray("installed"));
}

TEST_F(SettingStore, BackFileHiddenReadsOnlyAStoredNumber) {
  Start();
  TZrRegistry reg;
  EXPECT_FALSE(TVarenBasicLogSetting::IsBackFileHidden());  // no value
  ASSERT_TRUE(reg.OpenKey(kSuiteKey, false));
  // Any number but 0 reads as hidden, so -3 does too. The text "1" is not converted and reads as
  // not hidden; its number field serves just the failure output.
  struct Case {
    bool asText;
    std::int32_t number;
    bool hidden;
  } cases[] = {{false, 1, true}, {false, 0, false}, {false, -3, true}, {true, 1, false}};
  for (const Case& c : cases) {
    if (c.asText) ASSERT_TRUE(reg.WriteString(u"BackFileHidden"_qs, u"1"_qs));
    else ASSERT_TRUE(reg.WriteInteger(u"BackFileHidden"_qs, c.number));
    EXPECT_EQ(TVarenBasicLogSetting::IsBackFileHidden(), c.hidden) << c.number << c.asText;
  }
  TVarenBasicLogSetting::SetBackFileHidden(true);
  // The fallback -1 tells a missing value from a stored 0.
  EXPECT_EQ(reg.ReadIntegerOr(u"BackFileHidden"_qs, -1), 1);
  TVarenBasicLogSetting::SetBackFileHidden(false);
  EXPECT_EQ(reg.ReadIntegerOr(u"BackFileHidden"_qs, -1), 0);
  // A missing key reads as not hidden and is not created.
  ASSERT_TRUE(reg.DeleteKey(kSuiteKey));
  EXPECT_FALSE(TVarenBasicLogSetting::IsBackFileHidden());
  EXPECT_FALSE(reg.KeyExists(kSuiteKey));
}

TEST_F(SettingStore, NoStoreShowsTheMessageAndThrowsFalse) {
  ASSERT_EQ(TVarenBasicLogSetting::Instance(), nullptr);
  TZrMessageRecorder messages;
  // Starts as true so that the check fails both when nothing is thrown and when true is thrown.
  bool thrown = true;
  try {
    TVarenBasicLogSetting::GetInstance();
  } catch (bool value) {
    thrown = value;
  }
  EXPECT_FALSE(thrown);
  EXPECT_EQ(messages.Texts(), QStringList{u"Error: VarenBasicLogSetting is not initialized."_qs});
}
