// Coreshelf's settings document under a temporary home: what a load makes of each kind of file,
// the history's order rules, and the file the saves leave.
#include "Coreimagemanagersetting.h"

#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test works on a settings path inside its own temporary home, so files written by one test
// are not seen by another. The cases write raw bytes or save through the document, then look at
// the result through a fresh load or the plain JSON.
class CoreImageManagerSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    // The path is asked for only after the program folder is redirected; asked earlier, it could
    // not point into the temporary home.
    FPath = GetCoreImageManagerSettingFileName();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The file's "hists" as written, and its version.
  static QStringList StoredHistories(const QString& path, std::int32_t& version) {
    // Reads the JSON directly and not through TCoreImageManagerSettingData, so an error in its
    // load cannot hide one in its save. A file without the array gives an empty list.
    TZrJsonObject json;
    EXPECT_TRUE(json.LoadFromFile(path));
    version = json.GetFileVersion();
    QStringList read;
    if (const TZrJsonArray* hists = json.ReadArray(u"hists"_s))
      for (const TZrJsonNodePtr& m : hists->Members) read.append(m->GetString());
    return read;
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QString FPath;
};

// The version argument is a whole key and value, so a case can vary the key as well as the number;
// hists is the raw inside of the array and may hold elements that are not strings.
QByteArray SettingText(const char* version, const char* hists) {
  return QByteArray("{\"file_type\": \"VB_CORE_IMAGE_MANAGER_SET\", ") + version + ", \"hists\": [" + hists + "]}";
}

}  // namespace

TEST_F(CoreImageManagerSettings, FileLivesInTheProgramsDefaultFolder) {
  EXPECT_EQ(QFileInfo(FPath).fileName(), u"core_image_manager_setting.json"_s);
  EXPECT_EQ(QFileInfo(FPath).dir().dirName(), u"CoreImageManager"_s);
  // The tests write their files straight to this path without making the folder, so it has to
  // exist by now.
  EXPECT_TRUE(QFileInfo(FPath).dir().exists());
}

TEST_F(CoreImageManagerSettings, LoadsEachKindOfFile) {
  // A file that parses but has the wrong type or version fails the load and still empties the
  // history; an element that is not a string is skipped and the rest is kept.
  struct Case {
    const char* what;
    std::optional<QByteArray> file;  // none: no file
    bool loaded;
    QStringList histories;
  } cases[] = {
      {"no file", std::nullopt, true, {}},
      {"version 100", SettingText("\"file_version\": 100", "\"a.cpd\", \"b.cpd\""), true, {u"a.cpd"_s, u"b.cpd"_s}},
      {"version under \"version\"", SettingText("\"version\": 100", "\"a.cpd\""), true, {u"a.cpd"_s}},
      {"version 101", SettingText("\"file_version\": 101", "\"a.cpd\""), false, {}},
      {"other file type", "{\"file_type\": \"OTHER\", \"file_version\": 100, \"hists\": [\"a.cpd\"]}", false, {}},
      {"a number among the strings", SettingText("\"file_version\": 100", "\"a.cpd\", 5, \"b.cpd\""), true,
       {u"a.cpd"_s, u"b.cpd"_s}},
      {"no hists", "{\"file_type\": \"VB_CORE_IMAGE_MANAGER_SET\", \"file_version\": 100}", true, {}},
  };
  for (const Case& c : cases) {
    // Removes what the case before left, including the file that a load without one creates.
    QFile::remove(FPath);
    if (c.file) {
      ASSERT_TRUE(ZrWriteFileBytes(FPath, *c.file));
    }
    TCoreImageManagerSettingData data;
    // Old values in both fields show that a load replaces them and does not append to them.
    data.Histories = {u"old.cpd"_s};
    data.CurrentFileName = u"old.cpd"_s;
    EXPECT_EQ(data.LoadFromFile(FPath), c.loaded) << c.what;
    EXPECT_EQ(data.Histories, c.histories) << c.what;
    EXPECT_TRUE(data.CurrentFileName.isEmpty()) << c.what;
    // Without a file the load writes a new one, so there are no earlier bytes to compare.
    if (c.file) {
      EXPECT_EQ(ZrReadFileBytes(FPath), *c.file) << c.what << ": a load never rewrites a file";
    }
  }
}

// A missing file is no failure: the load succeeds and leaves a valid document of version 100 on
// disk, with an empty array and not a missing one.
TEST_F(CoreImageManagerSettings, NoFileCreatesOneWithAnEmptyHistory) {
  TCoreImageManagerSettingData data;
  ASSERT_TRUE(data.LoadFromFile(FPath));
  TZrJsonObject json;
  ASSERT_TRUE(json.LoadFromFile(FPath));
  EXPECT_TRUE(json.IsFileType(u"VB_CORE_IMAGE_MANAGER_SET"_s));
  EXPECT_EQ(json.GetFileVersion(), 100);
  ASSERT_NE(json.ReadArray(u"hists"_s), nullptr);
  EXPECT_EQ(json.ReadArray(u"hists"_s)->Count(), 0);
}

TEST_F(CoreImageManagerSettings, UnparsableFileLeavesTheDocumentAsItWas) {
  ASSERT_TRUE(ZrWriteFileBytes(FPath, "{\"file_type\": "));
  TCoreImageManagerSettingData data;
  data.Histories = {u"kept.cpd"_s};
  EXPECT_FALSE(data.LoadFromFile(FPath));
  // Unlike a refused version, text that does not parse leaves the history untouched.
  EXPECT_EQ(data.Histories, QStringList{u"kept.cpd"_s});
}

TEST_F(CoreImageManagerSettings, RefusedVersionIsRewrittenAtTheNextSave) {
  ASSERT_TRUE(ZrWriteFileBytes(FPath, SettingText("\"file_version\": 101", "\"a.cpd\"")));
  TCoreImageManagerSettingData data;
  EXPECT_FALSE(data.LoadFromFile(FPath));
  // The refused load left the history empty, so the save holds this path alone and "a.cpd" is
  // gone.
  data.AddHistory(u"/d/B-1.cpd"_s);
  ASSERT_TRUE(data.SaveToFile(FPath));
  std::int32_t version = 0;
  // This call also fills in version, so it has to stand before the check of version below. The 101
  // of the old file is not carried over.
  EXPECT_EQ(StoredHistories(FPath, version), QStringList{u"/d/B-1.cpd"_s});
  EXPECT_EQ(version, 100);
}

// Works in memory only and therefore needs no fixture. Paths are compared by exact letters, and a
// known one is moved, not entered twice.
TEST(CoreImageManagerHistory, AddHistoryKeepsTheMostRecentFirst) {
  struct Case {
    const char* what;
    QStringList before;
    QString added;
    QStringList after;
  } cases[] = {
      {"a new path goes to the front", {u"/a.cpd"_s}, u"/b.cpd"_s, {u"/b.cpd"_s, u"/a.cpd"_s}},
      {"a known path moves to the front", {u"/a.cpd"_s, u"/b.cpd"_s, u"/c.cpd"_s}, u"/c.cpd"_s,
       {u"/c.cpd"_s, u"/a.cpd"_s, u"/b.cpd"_s}},
      {"other letter case is a second entry", {u"/d/B-1.cpd"_s}, u"/d/b-1.CPD"_s, {u"/d/b-1.CPD"_s, u"/d/B-1.cpd"_s}},
      {"an empty path changes nothing", {u"/a.cpd"_s, u"/b.cpd"_s}, QString(), {u"/a.cpd"_s, u"/b.cpd"_s}},
  };
  for (const Case& c : cases) {
    TCoreImageManagerSettingData data;
    data.Histories = c.before;
    // A value different from each added path, so the last check proves that the current name is
    // set in each case; an empty path clears it although the history stays.
    data.CurrentFileName = u"/previous.cpd"_s;
    data.AddHistory(c.added);
    EXPECT_EQ(data.Histories, c.after) << c.what;
    EXPECT_EQ(data.CurrentFileName, c.added) << c.what;
  }
}

TEST_F(CoreImageManagerSettings, TwentyFiveFilesAreAllKept) {
  TCoreImageManagerSettingData data;
  ASSERT_TRUE(data.LoadFromFile(FPath));
  for (int i = 0; i < 25; ++i) {
    // Each path goes to the front, so B-0 ends up last and B-24 first.
    data.AddHistory(u"/d/B-%1.cpd"_s.arg(i));
    ASSERT_TRUE(data.SaveToFile(FPath));
  }
  // A second object has nothing in memory from the loop, so all 25 entries must come from the
  // file.
  TCoreImageManagerSettingData reread;
  ASSERT_TRUE(reread.LoadFromFile(FPath));
  ASSERT_EQ(reread.Histories.size(), 25);
  EXPECT_EQ(reread.Histories.front(), u"/d/B-24.cpd"_s);
  EXPECT_EQ(reread.Histories.back(), u"/d/B-0.cpd"_s);
}
