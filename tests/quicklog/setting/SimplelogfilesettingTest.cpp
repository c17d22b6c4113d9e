/*
 * Checks how the list of log files and the list of water level copies stay paired by position
 * while files are read, dropped, added and synchronised. Reading looks for each log file on disk,
 * so the tests create real files in a temporary folder that plays the folder of the setting file.
 * A message recorder shows what the user would be told. The synchronising tests work in memory and
 * follow which readings, and which choices made on them, survive a new set of readings.
 */
#include "Simplelogfilesetting.h"

#include "SlogSettingTestSupport.h"
#include "ZrMessage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The depth goes in as text through SetText, as it would from a file. stateText matters for state
// 9, where the tests tell readings apart by it.
TDateWaterInfo Reading(const char* date, std::int32_t state, const char* depth, bool draw = true,
                       const char* stateText = "") {
  TDateWaterInfo reading;
  reading.Date = QString::fromUtf8(date);
  reading.DrillingStateCode = state;
  reading.DrillingState = QString::fromUtf8(stateText);
  reading.WaterLevel.SetText(QString::fromUtf8(depth));
  reading.Draw = draw;
  return reading;
}

class SimpleLogFiles : public ::testing::Test {
 protected:
  // Creates an empty file, which is enough for the lookup by path, and returns its full path.
  QString Touch(const QString& name) const {
    QFile file(FDir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return FDir.filePath(name);
  }
  QTemporaryDir FDir;
  // Records for the whole test, so a test with several reads clears it between them.
  TZrMessageRecorder FMessages;
};

// The stored folder does not exist here, so the name after the last backslash, B-1.xml, is looked
// up in the folder of the setting. The path found replaces the stored one and is what gets saved.
TEST_F(SimpleLogFiles, StoredWindowsPathIsFoundBesideTheSettingAndSavedWithItsNewPath) {
  const QString beside = Touch(u"B-1.xml"_s);
  const TZrJsonObject json = ParseJson(
      R"({"files": [{"side": "left", "file_name": "C:\\調査\\B-1.xml"}], "water_level_copies": [{"water_levels": [{"date": "2024/01/02", "drilling_state": "end_work", "water_level": "1.50", "code": 3, "is_draw": false}]}], "selected_water_level": true})");
  TSimpleLogFileSetting files;
  ASSERT_TRUE(files.ReadJson(&json, FDir.path()));
  ASSERT_EQ(files.files.size(), 1u);
  EXPECT_EQ(files.files[0].file_name, beside);
  EXPECT_EQ(files.files[0].side, 0);
  ASSERT_EQ(files.water_level_copies.size(), 1u);
  ASSERT_EQ(files.water_level_copies[0].water_levels.size(), 1u);
  const TDateWaterInfo& r = files.water_level_copies[0].water_levels[0];
  // The word end_work becomes state 3, while the 3 in the next check comes from the member code.
  // The two values are equal by the choice of data.
  EXPECT_EQ(r.DrillingStateCode, 3);
  EXPECT_EQ(r.WaterLevelTypeCode, 3);
  EXPECT_FALSE(r.Draw);
  EXPECT_TRUE(files.selected_water_level);
  EXPECT_EQ(FMessages.Count(), 0);

  TZrJsonObject written;
  ASSERT_TRUE(files.WriteJson(&written));
  EXPECT_EQ(written.ReadArray(u"files"_s)->ObjectAt(0)->ReadString(u"file_name"_s, {}), beside);
  TSimpleLogFileSetting again;
  ASSERT_TRUE(again.ReadJson(&written, FDir.path()));
  EXPECT_TRUE(again == files);
  EXPECT_EQ(GroupText(again), GroupText(files));
}

// Removing a file must remove the copy at the same position, or later readings would move to the
// wrong file. The dates 1, 2 and 3 mark which file a copy belongs to.
TEST_F(SimpleLogFiles, MissingFilesAreDroppedWithTheirCopiesAndReportedOnce) {
  const QString a = Touch(u"a.xml"_s);
  const QString c = Touch(u"c.xml"_s);
  struct TCase {
    QString second;
    QString third;
    std::size_t kept;
    QString message;
  };
  // The first case loses the middle file and keeps copies 1 and 3. The second loses two files and
  // still gives a single message.
  const TCase cases[] = {
      {u"/nowhere/b.xml"_s, c, 2, QString::fromUtf16(kMsgSomeLogFilesMissing)},
      {u"/nowhere/b.xml"_s, u"/nowhere/d.xml"_s, 1, QString::fromUtf16(kMsgSomeLogFilesMissing)},
  };
  for (const TCase& t : cases) {
    FMessages.Clear();
    const QString text = uR"({"files": [{"file_name": "%1"}, {"file_name": "%2"}, {"file_name": "%3"}],
        "water_level_copies": [{"water_levels": [{"date": "1"}]}, {"water_levels": [{"date": "2"}]},
                               {"water_levels": [{"date": "3"}]}]})"_s.arg(a, t.second, t.third);
    const TZrJsonObject json = ParseJson(text.toUtf8().constData());
    TSimpleLogFileSetting files;
    ASSERT_TRUE(files.ReadJson(&json, FDir.path()));
    ASSERT_EQ(files.files.size(), t.kept);
    ASSERT_EQ(files.water_level_copies.size(), t.kept);
    EXPECT_EQ(files.water_level_copies[0].water_levels[0].Date, u"1"_s);
    if (t.kept == 2) {
      EXPECT_EQ(files.water_level_copies[1].water_levels[0].Date, u"3"_s);
    }
    EXPECT_EQ(FMessages.Texts(), QStringList({t.message}));
  }
  FMessages.Clear();
  // With no file left the read still succeeds, but another message is shown than for a partial
  // loss.
  const TZrJsonObject none = ParseJson(
      R"({"files": [{"file_name": "/no/1.xml"}, {"file_name": "/no/2.xml"}, {"file_name": "/no/3.xml"}]})");
  TSimpleLogFileSetting files;
  ASSERT_TRUE(files.ReadJson(&none, FDir.path()));
  EXPECT_TRUE(files.files.empty());
  EXPECT_EQ(FMessages.Texts(), QStringList({QString::fromUtf16(kMsgAllLogFilesMissing)}));
}

// An entry with an empty name is skipped without a message, and its copy goes with it. Three files
// and two copies become two files and one copy, and copy 1 now stands at position 0 beside a.xml.
TEST_F(SimpleLogFiles, EmptyNameDropsItsCopyAndFewerCopiesThanFilesStayFewer) {
  const QString a = Touch(u"a.xml"_s);
  const QString b = Touch(u"b.xml"_s);
  const QString text = uR"({"files": [{"file_name": ""}, {"file_name": "%1"}, {"file_name": "%2"}],
      "water_level_copies": [{"water_levels": [{"date": "0"}]}, {"water_levels": [{"date": "1"}]}]})"_s.arg(a, b);
  const TZrJsonObject json = ParseJson(text.toUtf8().constData());
  TSimpleLogFileSetting files;
  ASSERT_TRUE(files.ReadJson(&json, FDir.path()));
  ASSERT_EQ(files.files.size(), 2u);
  EXPECT_EQ(files.files[0].file_name, a);
  ASSERT_EQ(files.water_level_copies.size(), 1u);
  EXPECT_EQ(files.water_level_copies[0].water_levels[0].Date, u"1"_s);
  EXPECT_EQ(FMessages.Count(), 0);

  // A refused read must leave the object as it was, so it starts from filled data. The reasons are
  // a missing files array, a null object and an entry that is not an object.
  TSimpleLogFileSetting refused = files;
  const TZrJsonObject noFiles = ParseJson(R"({"water_level_copies": []})");
  EXPECT_FALSE(refused.ReadJson(&noFiles, FDir.path()));
  EXPECT_FALSE(refused.ReadJson(nullptr, FDir.path()));
  const TZrJsonObject badEntry = ParseJson(R"({"files": [3]})");
  EXPECT_FALSE(refused.ReadJson(&badEntry, FDir.path()));
  EXPECT_TRUE(refused == files);
}

// A reading is recognised by its date, state and state text. A recognised one keeps its Draw
// choice and takes the new depth, others are added as given, and those no longer supplied
// disappear.
TEST_F(SimpleLogFiles, SyncKeepsChoicesAddsNewReadingsAndForgetsGoneOnes) {
  TSimpleLogFileSetting files;
  files.AddFile(u"a.xml"_s);
  files.AddFile(u"b.xml"_s);
  EXPECT_EQ(files.files[1].side, 1);
  files.SyncWaterLevels(1, u"B"_s,
                        {Reading("2024/01/02", 9, "1.0", true, "雨"), Reading("2024/01/01", 1, "2.0"),
                         Reading("2024/01/03", 3, "3.0")});
  ASSERT_EQ(files.water_level_copies.size(), 2u);  // an empty copy before it
  EXPECT_TRUE(files.water_level_copies[0].water_levels.empty());
  // The reference points into the vector, so it stays valid only while no copy is appended. The
  // next call uses the same index and the last two are ignored.
  auto& copy = files.water_level_copies[1];
  ASSERT_EQ(copy.water_levels.size(), 3u);
  EXPECT_EQ(copy.water_levels[0].Date, u"2024/01/01"_s);  // sorted by date
  copy.water_levels[1].Draw = false;                       // the state-9 reading switched off
  // The 雨 reading stays switched off although the new one says true, and its depth becomes 1.5.
  // The 晴 reading has the same date and state but another text, so it counts as new and is drawn.
  files.SyncWaterLevels(1, u"B2"_s,
                        {Reading("2024/01/02", 9, "1.5", true, "雨"), Reading("2024/01/04", 4, "4.0"),
                         Reading("2024/01/02", 9, "1.7", true, "晴")});
  EXPECT_EQ(copy.name, u"B2"_s);
  ASSERT_EQ(copy.water_levels.size(), 3u);
  EXPECT_EQ(copy.water_levels[0].DrillingState, u"雨"_s);
  EXPECT_FALSE(copy.water_levels[0].Draw);
  // The expected text also passes through SetText and GetText, so the check does not depend on how
  // a depth is formatted.
  EXPECT_EQ(copy.water_levels[0].WaterLevel.GetText(), Reading("", 0, "1.5").WaterLevel.GetText());
  EXPECT_EQ(copy.water_levels[1].DrillingState, u"晴"_s);
  EXPECT_TRUE(copy.water_levels[1].Draw);
  EXPECT_EQ(copy.water_levels[2].Date, u"2024/01/04"_s);

  const auto before = files;
  // With two files the indexes 3 and -1 belong to no file, and such calls change nothing.
  files.SyncWaterLevels(3, u"X"_s, {Reading("1", 1, "1")});
  files.SyncWaterLevels(-1, u"X"_s, {Reading("1", 1, "1")});
  EXPECT_TRUE(files == before);
}

// Jumping from copy 0 to file 3 fills positions 1 and 2 with empty copies, which keeps a copy at
// the same index as its file.
TEST_F(SimpleLogFiles, IndexBeyondOneCopyAppendsEmptyCopies) {
  TSimpleLogFileSetting files;
  for (const char* name : {"a", "b", "c", "d"}) files.AddFile(QString::fromUtf8(name));
  files.SyncWaterLevels(0, u"A"_s, {Reading("1", 1, "1")});
  files.SyncWaterLevels(3, u"D"_s, {Reading("2", 2, "2")});
  ASSERT_EQ(files.water_level_copies.size(), 4u);
  EXPECT_TRUE(files.water_level_copies[2].water_levels.empty());
  EXPECT_EQ(files.water_level_copies[3].water_levels.size(), 1u);
}

}  // namespace
