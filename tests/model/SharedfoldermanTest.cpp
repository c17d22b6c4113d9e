// The shared-folder setting file and its once-per-run cache, in a temporary home.
#include "Sharedfolderman.h"

#include "Agencydata.h"
#include "MasterTestSupport.h"

#include <QProcess>

namespace {

// The cached folder outlives a single test, so it is reset before and after each one. Without
// that, a test would see the folder read by the one before it.
class SharedFolderFile : public MasterFolders {
 protected:
  void SetUp() override {
    MasterFolders::SetUp();
    ResetSharedFolderForTests();
  }
  void TearDown() override {
    ResetSharedFolderForTests();
    MasterFolders::TearDown();
  }
  QString SettingFile() const { return Personal(u"GEV_shared.dat"_s); }
  // mkpath also succeeds when the folder is already there. The full path is returned because the
  // tests compare it with the stored text.
  QString MakeFolder(const QString& name) const {
    const QString folder = FHome.Root() + u'/' + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
  }
  // The file as Python's json reads it, written back compactly.
  static QString AsPythonReadsIt(const QString& path) {
    // Python acts as a second JSON reader, independent of the code under test. The encoding
    // utf-8-sig accepts the file with or without a byte order mark, and ensure_ascii=False keeps
    // Japanese names readable instead of escaped. The whole object is printed, so an additional
    // member would break the comparison.
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s,
                                u"import json,sys; print(json.dumps(json.load(open(sys.argv[1], encoding='utf-8-sig')),"
                                u" ensure_ascii=False))"_s,
                                path});
    // This is also false when python3 cannot be started, so the test needs it on the path.
    EXPECT_TRUE(python.waitForFinished(30000));
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
  }
};

TEST_F(SharedFolderFile, ReadGivesThePathMemberOrNothing) {
  // Reading does not check that the folder exists, while writing does: this path comes back
  // unchanged.
  const QString gone = FHome.Root() + u"/gone"_s;  // never created
  struct Case {
    const char* what;
    QByteArray content;  // empty: no file
    QString expected;
  };
  const Case cases[] = {
      {"no file", "", QString()},
      {"a folder that no longer exists, unchanged", R"({"path": ")" + gone.toUtf8() + R"("})", gone},
      {"a Japanese folder name", u"{\"path\": \"/mnt/共有 フォルダー\"}"_s.toUtf8(), u"/mnt/共有 フォルダー"_s},
      {"the empty text", R"({"path": ""})", QString()},
      {"no path member", R"({"folder": "/mnt/x"})", QString()},
      {"path as an object", R"({"path": {"folder": "/mnt/x"}})", QString()},
      {"path as an array", R"({"path": ["/mnt/x"]})", QString()},
      {"a number reads as its text", R"({"path": 12})", u"12"_s},
      {"no JSON", "path=/mnt/x", QString()},
  };
  for (const Case& c : cases) {
    // The file of the previous case has to go, or the case without a file would read it.
    QFile::remove(SettingFile());
    if (!c.content.isEmpty()) Put(SettingFile(), c.content);
    // ReadSharedFolder goes to the file on each call, so the cases need no cache reset between
    // them.
    EXPECT_EQ(ReadSharedFolder(), c.expected) << c.what;
  }
}

TEST_F(SharedFolderFile, TheFirstReadHoldsForTheRestOfTheRun) {
  // This call already fills the cache. An empty result counts as read, which is why the file
  // written next goes unnoticed until the reset.
  EXPECT_EQ(GetSharedFolder(), QString()) << "no file";
  const QString folder = MakeFolder(u"shared"_s);
  Put(SettingFile(), R"({"path": ")" + folder.toUtf8() + R"("})");
  EXPECT_EQ(GetSharedFolder(), QString()) << "a file that appears during the run is not read";
  EXPECT_EQ(&GetSharedFolder(), &GetSharedFolder()) << "one cached text";
  ResetSharedFolderForTests();
  EXPECT_EQ(GetSharedFolder(), folder);
}

TEST_F(SharedFolderFile, WriteKeepsTheFileAndTheCacheForAFolderThatDoesNotExist) {
  const QString folder = MakeFolder(u"shared"_s);
  // The write updates the text passed to it, so a local string can stand in for the run's cache.
  QString cache;
  ASSERT_TRUE(WriteSharedFolder(cache, folder));
  const QByteArray before = ZrReadFileBytes(SettingFile());

  EXPECT_FALSE(WriteSharedFolder(cache, FHome.Root() + u"/missing"_s));
  EXPECT_EQ(cache, folder);
  EXPECT_EQ(ZrReadFileBytes(SettingFile()), before);
  // This path exists but is not a directory, so a mere existence check would let it through.
  Put(FHome.Root() + u"/plain-file"_s, "x");
  EXPECT_FALSE(WriteSharedFolder(cache, FHome.Root() + u"/plain-file"_s)) << "a file is no folder";
  EXPECT_EQ(ZrReadFileBytes(SettingFile()), before);
}

TEST_F(SharedFolderFile, WriteStoresTheFullPathAsTheOnlyMemberAndKeepsTheLastAsBackup) {
  const QString first = MakeFolder(u"共有"_s);
  const QString second = MakeFolder(u"shared two"_s);
  // The reference is the run's cache itself. A successful write through it is therefore seen by
  // GetSharedFolder without a reset.
  QString& cache = GetSharedFolder();
  ASSERT_TRUE(WriteSharedFolder(cache, first));
  EXPECT_EQ(cache, first);
  EXPECT_EQ(AsPythonReadsIt(SettingFile()), u"{\"path\": \""_s + first + u"\"}"_s);
  // Taken before the second write, because that write has to move exactly these bytes to the .bak
  // file.
  const QByteArray firstBytes = ZrReadFileBytes(SettingFile());

  ASSERT_TRUE(WriteSharedFolder(cache, second));
  EXPECT_EQ(GetSharedFolder(), second);
  EXPECT_EQ(ReadSharedFolder(), second);
  EXPECT_EQ(ZrReadFileBytes(Personal(u"GEV_shared.bak"_s)), firstBytes);

  ASSERT_TRUE(WriteSharedFolder(cache, QString())) << "the empty text always passes";
  EXPECT_EQ(GetSharedFolder(), QString());
  EXPECT_EQ(AsPythonReadsIt(SettingFile()), u"{\"path\": \"\"}"_s);
}

TEST_F(SharedFolderFile, FailedSaveLeavesTheCacheAsItWas) {
  const QString first = MakeFolder(u"shared"_s);
  const QString second = MakeFolder(u"other"_s);
  QString& cache = GetSharedFolder();
  ASSERT_TRUE(WriteSharedFolder(cache, first));
  const QByteArray before = ZrReadFileBytes(SettingFile());
  // Clearing the count here ensures that the errors counted at the end come from the failing
  // saves.
  ClearErrors();

  FailSaves();
  EXPECT_FALSE(WriteSharedFolder(cache, second));
  EXPECT_EQ(GetSharedFolder(), first);
  // The empty text needs no existing folder, so this refusal can only come from the save.
  EXPECT_FALSE(WriteSharedFolder(cache, QString()));
  EXPECT_EQ(GetSharedFolder(), first);
  EXPECT_EQ(ZrReadFileBytes(SettingFile()), before);
  EXPECT_GE(GetErrorCount(), 1) << "the failed save says why";
}

// From the setting file to the tagged entries: the folder it names is where the agency list
// fetches its shared file from.
TEST_F(SharedFolderFile, AgencyListReadsTheSharedFileThroughItsLocalCopy) {
  const QString folder = MakeFolder(u"shared"_s);
  // Writing through a local string leaves the run's cache alone, so the folder can only reach it
  // through the file.
  QString written;
  ASSERT_TRUE(WriteSharedFolder(written, folder));
  ResetSharedFolderForTests();  // as at the next start of a program
  ASSERT_EQ(GetSharedFolder(), folder);

  TAgencys writer;
  TAgencyData entry;
  entry.name = u"共有市"_s;
  entry.code_300 = 7;
  entry.OwnerTag = kOwnerShared;
  writer.Items = {entry};
  // The shared owner tag sends the list to the folder named in the setting file.
  ASSERT_TRUE(writer.SaveToFile(kOwnerShared));
  ASSERT_TRUE(QFileInfo::exists(folder + u"/GEV_Agency.dat"_s));

  TAgencys reader;
  ASSERT_TRUE(reader.LoadShared(false));
  // Equal bytes show that loading left an exact local copy of the shared file in the personal
  // folder.
  EXPECT_EQ(ZrReadFileBytes(Personal(u"GEV_Agency.dat.shared"_s)), ZrReadFileBytes(folder + u"/GEV_Agency.dat"_s));
  ASSERT_EQ(reader.Items.size(), 1u);
  EXPECT_EQ(reader.Items[0].name, u"共有市"_s);
  EXPECT_EQ(reader.Items[0].OwnerTag, kOwnerShared);
}

}  // namespace
