/*
 * Checks that saving a stream or a JSON document replaces the target through a temporary file and
 * keeps the previous content as a .bak file beside it. The fixture gives the tests a temporary
 * home, a live setting store and a folder for the saved files. Tests save there, then compare file
 * bytes, permissions and the folder listing. A process-wide step hook forces single steps to fail,
 * so it has to be cleared again before an ordinary save.
 */
#include "Gevsavebytempfile.h"

#include "Basicboringlogappsetting.h"
#include "Varenbasiclogsetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class SettingSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root() + u"/program"_s);
    FStore = std::make_unique<TBoringLogSetting>();
    FFolder = FHome.Root() + u"/files"_s;
    QDir().mkpath(FFolder);
  }
  // The hook is not owned by the fixture and would outlast it, so it is cleared here even if a
  // test stopped early. Resetting FStore is harmless when the test has already done so.
  void TearDown() override {
    SetSaveStepHook({});
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  static TZrJsonObject Document(int value) {
    TZrJsonObject document;
    document.Add(NewJsonInteger(u"value"_s, value));
    return document;
  }
  static QByteArray Read(const QString& path) { return ZrReadFileBytes(path); }
  static bool ReadOnly(const QString& path) { return !(QFile::permissions(path) & QFileDevice::WriteOwner); }
  // ASSERT_TRUE returns only from this helper: on failure the test is marked failed, but its body
  // goes on.
  static void MakeReadOnly(const QString& path) {
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  }
  // Hidden files are listed so that a hidden backup or a leftover still shows. Sorting by name
  // lets tests compare with a fixed list; subfolders are not included.
  QStringList Entries() const { return QDir(FFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

  // Declared before FStore, so the home is destroyed after the store.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QString FFolder;
};

TEST_F(SettingSave, JsonSaveKeepsThePreviousFileAsItsBackup) {
  const QString path = FFolder + u"/list.dat"_s;
  ASSERT_TRUE(SaveJsonFile(Document(1), path));
  EXPECT_EQ(Entries(), QStringList{u"list.dat"_s});  // the first save makes no backup
  const QByteArray first = Read(path);
  EXPECT_TRUE(first.startsWith("{\r\n"));

  MakeReadOnly(path);
  ASSERT_TRUE(SaveJsonFile(Document(2), path));
  EXPECT_EQ(Entries(), (QStringList{u"list.bak"_s, u"list.dat"_s}));
  EXPECT_EQ(Read(FFolder + u"/list.bak"_s), first);
  EXPECT_TRUE(ReadOnly(FFolder + u"/list.bak"_s));  // setting off: the backup keeps its attributes
  EXPECT_TRUE(Read(path).contains("2"));
}

TEST_F(SettingSave, HiddenBackupLosesEveryOtherAttribute) {
  TVarenBasicLogSetting::SetBackFileHidden(true);
  const QString path = FFolder + u"/list.dat"_s;
  ASSERT_TRUE(SaveJsonFile(Document(1), path));
  MakeReadOnly(path);
  ASSERT_TRUE(SaveJsonFile(Document(2), path));
  // With hiding on, the read-only state taken over from the old target must be gone, unlike in the
  // test above.
  EXPECT_FALSE(ReadOnly(FFolder + u"/list.bak"_s));

  const QString stream = FFolder + u"/doc.bdf"_s;
  ASSERT_TRUE(SaveStreamFile("one", stream));
  MakeReadOnly(stream);
  ASSERT_TRUE(SaveStreamFile("two", stream));
  EXPECT_EQ(Read(FFolder + u"/doc.bak"_s), QByteArray("one"));
  EXPECT_FALSE(ReadOnly(FFolder + u"/doc.bak"_s));
}

TEST_F(SettingSave, HideFlagFollowsTheSettingAtConstruction) {
  EXPECT_FALSE(TGevSaveByTempFile().HideBackup);
  TVarenBasicLogSetting::SetBackFileHidden(true);
  EXPECT_TRUE(TGevSaveByTempFile().HideBackup);
}

TEST_F(SettingSave, BackupNamesReplaceOrAppendTheExtension) {
  // With no extension to replace, .bak is appended: noext gives noext.bak, while same.dat gives
  // same.bak.
  ASSERT_TRUE(SaveStreamFile("a1", FFolder + u"/noext"_s));
  ASSERT_TRUE(SaveStreamFile("a2", FFolder + u"/noext"_s));
  EXPECT_EQ(Read(FFolder + u"/noext.bak"_s), QByteArray("a1"));

  // Two targets that differ only in their extension share one backup; the later save wins.
  ASSERT_TRUE(SaveStreamFile("dat1", FFolder + u"/same.dat"_s));
  // First save of same.json: it has no previous content, so same.bak appears only with dat2,
  // holding dat1. Saving json2 then overwrites it with json1.
  ASSERT_TRUE(SaveStreamFile("json1", FFolder + u"/same.json"_s));
  ASSERT_TRUE(SaveStreamFile("dat2", FFolder + u"/same.dat"_s));
  EXPECT_EQ(Read(FFolder + u"/same.bak"_s), QByteArray("dat1"));
  ASSERT_TRUE(SaveStreamFile("json2", FFolder + u"/same.json"_s));
  EXPECT_EQ(Read(FFolder + u"/same.bak"_s), QByteArray("json1"));
}

TEST_F(SettingSave, StreamSaveWritesTheWholeStream) {
  QByteArray bytes(70000, '\0');
  // The cast keeps the low byte, so the pattern runs through all 256 values, zero and line ends
  // included, before repeating. Cut or translated data would show.
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(SaveStreamFile(bytes, FFolder + u"/big.bdf"_s));
  EXPECT_EQ(Read(FFolder + u"/big.bdf"_s), bytes);
  ASSERT_TRUE(SaveStreamFile(QByteArray(), FFolder + u"/big.bdf"_s));
  EXPECT_EQ(QFileInfo(FFolder + u"/big.bdf"_s).size(), 0);
}

TEST_F(SettingSave, FailedSavesLeaveTargetAndFolderAsTheyWere) {
  EXPECT_FALSE(SaveStreamFile("x", FFolder + u"/missing/doc.bdf"_s));
  EXPECT_FALSE(QFileInfo::exists(FFolder + u"/missing"_s));
  EXPECT_FALSE(SaveJsonFile(Document(1), FFolder + u"/missing/list.dat"_s));

  const QString path = FFolder + u"/doc.bdf"_s;
  ASSERT_TRUE(SaveStreamFile("old", path));
  // The final rename comes last because its failure leaves doc.bak behind, which would upset the
  // listing expected in the other rounds.
  for (TZrSaveStep failing : {TZrSaveStep::WriteTemp, TZrSaveStep::RenameTargetToBackup, TZrSaveStep::RenameTempToTarget}) {
    SCOPED_TRACE(static_cast<int>(failing));
    SetSaveStepHook([failing](TZrSaveStep step) { return step != failing; });
    // Errors accumulate, so each round starts from an empty list to count exactly one.
    ClearErrors();
    EXPECT_FALSE(SaveStreamFile("new", path));
    SetSaveStepHook({});
    // The reason reaches the error list with the path.
    ASSERT_EQ(GetErrorCount(), 1);
    EXPECT_EQ(GetError(0).Place, path);
    EXPECT_FALSE(GetError(0).Value.isEmpty());
    EXPECT_EQ(Read(path), QByteArray("old"));
    // No temporary file left; the backup is made as a second name of the target before the
    // final rename, so only that failure leaves one (with the old content).
    const QStringList left = failing == TZrSaveStep::RenameTempToTarget ? QStringList{u"doc.bak"_s, u"doc.bdf"_s}
                                                                       : QStringList{u"doc.bdf"_s};
    EXPECT_EQ(Entries(), left);
  }
}

TEST_F(SettingSave, SavesWithoutSettingStoreGiveFalseAndWriteNothing) {
  const QString stream = FFolder + u"/doc.bdf"_s;
  const QString json = FFolder + u"/list.json"_s;
  // The second round creates the backups: doc.bdf ends with 2 and doc.bak with 1.
  for (int i = 1; i <= 2; ++i) {
    ASSERT_TRUE(SaveStreamFile(QByteArray::number(i), stream));
    ASSERT_TRUE(SaveJsonFile(Document(i), json));
  }
  const QByteArray streamBefore = Read(stream), jsonBefore = Read(json);
  const QByteArray backupBefore = Read(FFolder + u"/doc.bak"_s), jsonBackupBefore = Read(FFolder + u"/list.bak"_s);
  FStore.reset();
  TZrMessageRecorder messages;
  // Starting from true, the flags turn false only if the calls return false; an exception would
  // leave them true.
  bool streamSaved = true, jsonSaved = true;
  EXPECT_NO_THROW(streamSaved = SaveStreamFile("3", stream));
  EXPECT_NO_THROW(jsonSaved = SaveJsonFile(Document(3), json));
  EXPECT_FALSE(streamSaved);
  EXPECT_FALSE(jsonSaved);
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(Read(stream), streamBefore);
  EXPECT_EQ(Read(json), jsonBefore);
  EXPECT_EQ(Read(FFolder + u"/doc.bak"_s), backupBefore);
  EXPECT_EQ(Read(FFolder + u"/list.bak"_s), jsonBackupBefore);
  EXPECT_EQ(Entries(), (QStringList{u"doc.bak"_s, u"doc.bdf"_s, u"list.bak"_s, u"list.json"_s}));
}

}  // namespace
