/*
 * Checks how the project manager's settings are read from and written to a JSON file, and how the
 * list of recent files is kept. The load cases distinguish three outcomes: an accepted file, a
 * file that parses but is refused for its type or version, and a file that does not parse. They
 * differ in the return value and in what happens to the values already held. The last case runs
 * under a temporary home, because a missing settings file is created on loading.
 */
#include "Bedmanagersettingdata.h"

#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opening a QFile with WriteOnly truncates it, so the load cases can reuse one path without
// remains of a longer earlier text. A short write counts as failure.
bool WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

TEST(BedManagerSettingData, FileMembersAndTheirFallbacks) {
  QTemporaryDir dir;
  struct TCase {
    const char* Name;
    QByteArray Text;
    bool Result;
    // Expected numbers: "as_tab" reads as 1 and "down" as 2, a missing member gives 0, and an
    // unknown word gives 3. A refused file also ends with 3, the value a load of a missing file
    // sets.
    int EnterMode;
    bool AutoIme;
    QStringList Hists;
  } cases[] = {
      {"all members", R"({"file_type":"VB_BED_MANAGER_SET","file_version":101,"auto_ime":false,"auto_combo":true,
        "enter_mode":"down","add_zero":true,"hists":["a.bmf","b.bmf"]})",
       true, 2, false, {u"a.bmf"_s, u"b.bmf"_s}},
      {"no enter_mode", R"({"file_type":"VB_BED_MANAGER_SET","file_version":100})", true, 0, true, {}},
      {"unknown enter_mode", R"({"file_type":"VB_BED_MANAGER_SET","file_version":101,"enter_mode":"up"})", true, 3,
       true, {}},
      {"version 102", R"({"file_type":"VB_BED_MANAGER_SET","file_version":102,"auto_ime":false,"enter_mode":"down"})",
       false, 3, true, {}},
      {"another type", R"({"file_type":"VB_BED_EDITOR_SET","file_version":101,"enter_mode":"down"})", false, 3, true,
       {}},
      {"objects in hists", R"({"file_type":"VB_BED_MANAGER_SET","file_version":101,"enter_mode":"as_tab",
        "hists":["a",{"x":1},"b",["c"],"d"]})",
       true, 1, true, {u"a"_s, u"b"_s, u"d"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = dir.filePath(u"bed_manager_setting.json"_s);
    ASSERT_TRUE(WriteText(path, c.Text));
    TBedManagerSettingData data;
    // Every case must get rid of this entry, including the refused files, which leave an empty
    // list and not the old one.
    data.hists = {u"stale"_s};
    EXPECT_EQ(data.LoadFromFile(path), c.Result);
    EXPECT_EQ(data.enter_mode, c.EnterMode);
    EXPECT_EQ(data.auto_ime, c.AutoIme);
    EXPECT_EQ(data.hists, c.Hists);
  }

  // A file that does not parse leaves the values as they were.
  const QString broken = dir.filePath(u"broken.json"_s);
  ASSERT_TRUE(WriteText(broken, "{not json"));
  TBedManagerSettingData data;
  // 1 is neither the 3 of a refused file nor the 0 of a missing member, so finding it afterwards
  // proves that the failed parse touched nothing.
  data.enter_mode = 1;
  EXPECT_FALSE(data.LoadFromFile(broken));
  EXPECT_EQ(data.enter_mode, 1);

  // Written and read back: the same values; last_file stays in memory.
  data.last_file = u"/x.bmf"_s;
  data.hists = {u"/x.bmf"_s, u"/y.bmf"_s};
  data.add_zero = true;
  const QString saved = dir.filePath(u"saved.json"_s);
  ASSERT_TRUE(data.SaveToFile(saved));
  TBedManagerSettingData read;
  EXPECT_TRUE(read.LoadFromFile(saved));
  EXPECT_EQ(read.hists, data.hists);
  EXPECT_EQ(read.enter_mode, 1);
  EXPECT_TRUE(read.add_zero);
  EXPECT_TRUE(read.last_file.isEmpty());
}

// AddHistory removes entries equal to the path, then puts the path in front: {a, b, c} with b
// gives {b, a, c}. An empty path still removes equal, that is empty, entries but is not inserted
// itself. The comparison is case-sensitive, and last_file takes the path even when it is empty.
TEST(BedManagerSettingData, HistoryKeepsOneEntryPerPath) {
  struct TCase {
    const char* Name;
    QStringList Before;
    QString Path;
    QStringList After;
  } cases[] = {
      {"moved to the front", {u"a"_s, u"b"_s, u"c"_s}, u"b"_s, {u"b"_s, u"a"_s, u"c"_s}},
      {"new path", {u"a"_s}, u"z"_s, {u"z"_s, u"a"_s}},
      {"empty path drops empty entries", {u"a"_s, u""_s, u"b"_s}, u""_s, {u"a"_s, u"b"_s}},
      {"another letter case stays", {u"A"_s}, u"a"_s, {u"a"_s, u"A"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBedManagerSettingData data;
    data.hists = c.Before;
    data.AddHistory(c.Path);
    EXPECT_EQ(data.hists, c.After);
    EXPECT_EQ(data.last_file, c.Path);
  }
}

TEST(BedManagerSettingData, MissingFileIsWrittenInTheProgramsFolder) {
  TZrTempHome home;
  // This setting outlives the objects of the test, so it is cleared at the end; otherwise later
  // tests would look into a folder that is gone.
  ZrSetProgramFolder(home.Root());
  {
    TBoringLogSetting store;
    const QString path = GetBedManagerSettingPath();
    EXPECT_TRUE(path.endsWith(u"/BedManager/bed_manager_setting.json"_s)) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).dir().exists());
    TBedManagerSettingData data;
    // Set away from 3 so the check below shows that loading a missing file resets the values,
    // besides writing the file and returning true.
    data.enter_mode = 0;
    EXPECT_TRUE(data.LoadFromFile(path));
    EXPECT_EQ(data.enter_mode, 3);
    EXPECT_TRUE(QFile::exists(path));
  }
  ZrSetProgramFolder(QString());
}

}  // namespace
