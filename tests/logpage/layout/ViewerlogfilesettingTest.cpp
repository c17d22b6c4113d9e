// The data-file block: stored files with their readings, moved files found beside the layout,
// and the merge of a document's readings into the stored ones.
#include "Viewerlogfilesetting.h"

#include "Bedioreadfile.h"
#include "LayoutTestSupport.h"
#include "Zrerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The date is plain text and need not be a real date, which lets other tests use names such as
// "L1" or "A". The depth counts 100000 per unit of the printed text, so 150000 prints as 1.50. The
// water level type code is left at its default, which prints as -2147483640.
TDateWaterInfo Reading(const QString& date, std::int32_t state, int depth, bool draw = true,
                       const QString& stateText = QString()) {
  TDateWaterInfo reading;
  reading.Date = date;
  reading.DrillingStateCode = state;
  reading.DrillingState = stateText;
  reading.WaterLevel = TDepth(depth);
  reading.Draw = draw;
  return reading;
}

// date/state/depth/draw of each reading, for readable failures.
QString Readings(const TDateWaterInfoList& list) {
  QStringList out;
  for (const TDateWaterInfo& r : list) {
    // An empty state text leaves two slashes in a row, as in "2024-05-01/1//1.50/-2147483640/on".
    // The number after the depth is the water level type code.
    out.append(r.Date + u"/"_s + QString::number(r.DrillingStateCode) + u"/"_s + r.DrillingState + u"/"_s +
               r.WaterLevel.GetText() + u"/"_s + QString::number(r.WaterLevelTypeCode) + (r.Draw ? u"/on"_s : u"/off"_s));
  }
  return out.join(u" "_s);
}

// Writes one byte and returns true only if that worked, so a set-up that fails is noticed at once.
bool Touch(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// A "log_files" object of the given "files" and "water_level_copies" arrays; each list holds
// one reading whose date names the list.
QByteArray LogFiles(const QString& files, const QStringList& lists) {
  // The lists carry no name of their own in the stored form; the position alone ties a list to its
  // file.
  QStringList copies;
  for (const QString& name : lists) {
    copies.append(uR"({"water_levels": [{"date": ")"_s + name +
                  uR"(", "drilling_state": "start_work", "water_level": "1.50", "code": 12, "is_draw": false}]})"_s);
  }
  return (u"{\"files\": "_s + files + u", \"water_level_copies\": ["_s + copies.join(u", "_s) +
          u"], \"selected_water_level\": true}"_s)
      .toUtf8();
}

// The temporary folder plays the folder of the layout and holds three real files, since reading a
// block checks whether its files exist.
class LogFileSetting : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before and after each test, so that errors reported by one test do not carry over
    // into another.
    ClearErrors();
    for (const char* name : {"a.xml", "b.xml", "c.xml"}) ASSERT_TRUE(Touch(Path(name)));
  }
  void TearDown() override { ClearErrors(); }
  QString Path(const char* name) const { return FDir.filePath(QString::fromUtf8(name)); }
  // Passes the temporary folder as the place to look for files that are not at their stored path.
  // The result is that of ReadJson, so a test can expect a refusal; text that cannot be parsed
  // fails separately.
  bool Read(TViewerLogFileSetting& block, const QByteArray& text) {
    TZrJsonObject json;
    EXPECT_TRUE(json.LoadFromStream(text)) << text.toStdString();
    return block.ReadJson(&json, FDir.path());
  }
  QString FilesOf(std::initializer_list<const char*> names) const {
    QStringList objects;
    // An empty name must stay empty in the text; put through Path it would turn into the folder
    // itself.
    for (const char* name : names) objects.append(uR"({"file_name": ")"_s + (*name ? Path(name) : QString()) + u"\"}"_s);
    return u"["_s + objects.join(u", "_s) + u"]"_s;
  }
  QTemporaryDir FDir;
};

// Files and lists are paired by position, so dropping a file has to drop the list at the same
// index. Otherwise, in the first case, c.xml would show the readings of L2, which belong to the
// empty name. Having fewer lists than files is allowed.
TEST_F(LogFileSetting, StoredListsStayPairedWithTheirFiles) {
  const struct {
    const char* what;
    QString files;
    QStringList lists;
    QStringList expectedFiles;
    QStringList expectedLists;  // the date of each stored list's reading
  } cases[] = {
      {"an empty second name drops its list", FilesOf({"a.xml", "", "c.xml"}), {u"L1"_s, u"L2"_s, u"L3"_s},
       {Path("a.xml"), Path("c.xml")}, {u"L1"_s, u"L3"_s}},
      {"two files and one list", FilesOf({"a.xml", "b.xml"}), {u"L1"_s}, {Path("a.xml"), Path("b.xml")}, {u"L1"_s}},
      {"a file found nowhere goes with its list", FilesOf({"gone.xml", "b.xml", "c.xml"}), {u"L1"_s, u"L2"_s},
       {Path("b.xml"), Path("c.xml")}, {u"L2"_s}},
      {"a folder is no file", uR"([{"file_name": "."}, {"file_name": "/"}])"_s, {u"L1"_s}, {}, {}},
  };
  for (const auto& c : cases) {
    TViewerLogFileSetting block;
    ASSERT_TRUE(Read(block, LogFiles(c.files, c.lists))) << c.what;
    EXPECT_EQ(block.files, c.expectedFiles) << c.what;
    QStringList dates;
    for (const TWaterLevelCopyList& list : block.water_level_copies) {
      EXPECT_TRUE(list.name.isEmpty()) << c.what;
      dates.append(list.water_levels.empty() ? u"-"_s : list.water_levels.front().Date);
    }
    EXPECT_EQ(dates, c.expectedLists) << c.what;
    EXPECT_TRUE(block.selected_water_level) << c.what;
  }
}

// The index selects the target: -1 is the block's current list, 0 up to the number of files less
// one is a stored list, and anything else is ignored.
TEST_F(LogFileSetting, LaterFileGetsItsListThroughSetWaterLevels) {
  TViewerLogFileSetting block;
  ASSERT_TRUE(Read(block, LogFiles(FilesOf({"a.xml", "b.xml"}), {u"L1"_s})));
  ASSERT_EQ(block.water_level_copies.size(), 1u);
  const TDateWaterInfoList readings = {Reading(u"2024-05-01"_s, 1, 150000)};
  // With two files, 2 is the first index past the end.
  block.SetWaterLevels(2, u"out of range"_s, readings);
  block.SetWaterLevels(-2, u"out of range"_s, readings);
  ASSERT_EQ(block.water_level_copies.size(), 1u);
  EXPECT_TRUE(block.current.name.isEmpty());
  // Only one list was stored, so this call has to lengthen the vector before it can fill index 1.
  block.SetWaterLevels(1, u"b.xml"_s, readings);
  ASSERT_EQ(block.water_level_copies.size(), 2u);
  EXPECT_EQ(block.water_level_copies[1].name, u"b.xml"_s);
  EXPECT_EQ(Readings(block.water_level_copies[1].water_levels), u"2024-05-01/1//1.50/-2147483640/on"_s);
  block.SetWaterLevels(-1, u"preview"_s, readings);
  EXPECT_EQ(block.current.name, u"preview"_s);
  EXPECT_EQ(block.current.water_levels.size(), 1u);

  TViewerLogFileSetting grown;
  grown.AddFile(Path("a.xml"));
  grown.AddFile(Path("b.xml"));
  // No list exists yet. Index 0 is filled with a default list to keep positions equal to those of
  // the files.
  grown.SetWaterLevels(1, u"b.xml"_s, readings);
  ASSERT_EQ(grown.water_level_copies.size(), 2u);
  EXPECT_EQ(grown.water_level_copies[0], TWaterLevelCopyList());
}

// A refusal comes in two ways: false for a missing or wrongly shaped "files" array, a thrown bool
// for an array where a flag belongs. Neither may leave half of the new data in the block.
TEST_F(LogFileSetting, RefusedObjectLeavesTheBlockAsItWas) {
  TViewerLogFileSetting block;
  block.AddFile(u"/data/before.xml"_s);
  block.SetWaterLevels(0, u"before"_s, {Reading(u"2024-05-01"_s, 1, 100000, false)});
  const TViewerLogFileSetting before = block;
  // The first text has a valid file before the stray number 5, so taking over files one by one
  // would already have changed the block. The other two lack "files" or give an object in place of
  // the array.
  for (const QByteArray& text : {LogFiles(uR"([{"file_name": "a.xml"}, 5])"_s, {u"L1"_s}),
                                 QByteArray(R"({"water_level_copies": [], "selected_water_level": true})"),
                                 QByteArray(R"({"files": {"file_name": "a.xml"}})")}) {
    EXPECT_FALSE(Read(block, text)) << text.toStdString();
    EXPECT_EQ(block, before) << text.toStdString();
  }
  EXPECT_FALSE(block.ReadJson(nullptr, FDir.path()));
  EXPECT_FALSE(block.WriteJson(nullptr));
  // With no lists in the text, the flag selected_water_level is what turns into an array here.
  EXPECT_THROW(Read(block, LogFiles(FilesOf({"a.xml"}), {}).replace("true", "[]")), bool);
  EXPECT_EQ(block, before);
}

// Single readings are read leniently. The unknown word "Completed" gives state 9, the depth "abc"
// gives no depth, the code "23" is taken from a string, a missing is_draw means on, and the entry
// 7, which is no object, is skipped. In the "files" array such an entry refuses the whole block.
TEST_F(LogFileSetting, ReadingsReadTheirWordsAndTexts) {
  TViewerLogFileSetting block;
  ASSERT_TRUE(Read(block, (u"{\"files\": "_s + FilesOf({"a.xml"}) + uR"(, "water_level_copies": [{"water_levels": [
      {"date": "2024-05-01", "drilling_state": "Completed", "water_level": "abc", "code": "23"},
      {"drilling_state": "completed", "water_level": "", "is_draw": false},
      {"date": "2024-05-02", "drilling_state": "end_work", "water_level": "12.345"},
      {"date": "2024-05-02", "drilling_state": "on_work", "water_level": 3}, 7]}]})"_s)
                              .toUtf8()));
  ASSERT_EQ(block.water_level_copies.size(), 1u);
  EXPECT_EQ(Readings(block.water_level_copies[0].water_levels),
            u"2024-05-01/9///23/on /4///-2147483640/off 2024-05-02/3//12.34/-2147483640/on "
            u"2024-05-02/2//3.00/-2147483640/on"_s);
  EXPECT_FALSE(block.selected_water_level);
  TZrJsonObject json;
  ASSERT_TRUE(block.WriteJson(&json));
  // The unknown word is not preserved: state 9 is written as "other", and the unreadable depth as
  // an empty text.
  EXPECT_EQ(Dump(*json.ReadArray(u"water_level_copies"_s)->ObjectAt(0)->ReadArray(u"water_levels"_s)->Item(0)),
            uR"({date="2024-05-01",drilling_state="other",water_level="",code=23,is_draw=true})"_s);
}

TEST_F(LogFileSetting, LayoutMovedWithItsFilesFindsThemBesideIt) {
  TViewerLogFileSetting block;
  block.AddFile(Path("a.xml"));
  block.AddFile(Path("b.xml"));
  block.SetWaterLevels(0, u"a"_s, {Reading(u"2024-05-01"_s, 1, 150000, true), Reading(u"2024-05-02"_s, 3, 160000)});
  block.SetWaterLevels(1, u"b"_s, {Reading(u"2024-06-01"_s, 2, 250000)});
  // Set after SetWaterLevels, because a reading that is new to the list is switched on whatever
  // flag it was passed with.
  block.water_level_copies[0].water_levels[1].Draw = false;
  block.selected_water_level = true;
  TZrJsonObject json;
  ASSERT_TRUE(block.WriteJson(&json));

  QTemporaryDir moved;
  for (const char* name : {"a.xml", "b.xml"}) {
    // Takes the files away from the absolute paths just written, so only the search by name in the
    // new folder can find them.
    ASSERT_TRUE(QFile::rename(Path(name), QDir(moved.path()).filePath(QString::fromUtf8(name))));
  }
  TViewerLogFileSetting read;
  ASSERT_TRUE(read.ReadJson(&json, moved.path()));
  EXPECT_EQ(read.files, QStringList({QDir(moved.path()).filePath(u"a.xml"_s), QDir(moved.path()).filePath(u"b.xml"_s)}));
  ASSERT_EQ(read.water_level_copies.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The flags and depths come from the stored lists, so they have to survive although every file
    // is found under another path.
    EXPECT_EQ(Readings(read.water_level_copies[i].water_levels), Readings(block.water_level_copies[i].water_levels));
  }
  EXPECT_TRUE(read.selected_water_level);
}

// A stored path may come from another system, so its name is cut off after the last slash or
// backslash, whichever comes later. That name is then looked up in the folder of the layout.
TEST_F(LogFileSetting, WindowsPathIsFoundByItsNameBesideTheLayout) {
  ASSERT_TRUE(Touch(Path("BOR-1.xml")));
  // Makes the folder named in the third entry exist beside the layout. That entry still has to go
  // together with its list, as it names no file.
  ASSERT_TRUE(QDir(FDir.path()).mkdir(u"調査"_s));
  TViewerLogFileSetting block;
  // The doubled backslashes are JSON escapes inside a raw string; the paths read have single ones.
  // The second path mixes both separators.
  ASSERT_TRUE(Read(block, LogFiles(uR"([{"file_name": "C:\\調査\\BOR-1.xml"}, {"file_name": "D:/old\\a.xml"},
                                        {"file_name": "C:\\調査\\"}])"_s,
                                   {u"L1"_s, u"L2"_s, u"L3"_s})));
  EXPECT_EQ(block.files, QStringList({Path("BOR-1.xml"), Path("a.xml")}));
  EXPECT_EQ(block.water_level_copies.size(), 2u);
  EXPECT_EQ(LogFileNamePart(u"C:\\調査\\BOR-1.xml"_s), u"BOR-1.xml"_s);
  EXPECT_EQ(LogFileNamePart(u"/a\\b/c.xml"_s), u"c.xml"_s);
  EXPECT_EQ(LogFileNamePart(u"plain.xml"_s), u"plain.xml"_s);
}

// A reading counts as still there when date and state agree. It takes depth, type code and remark
// from the document and only the draw flag from the stored list: B with state 1 gets 1.50 and
// stays off.
TEST(WaterLevelCopyList, MergeKeepsTheUsersFlagsForReadingsStillThere) {
  TWaterLevelCopyList list;
  list.water_levels = {Reading(u"B"_s, 1, 100000, false), Reading(u"A"_s, 1, 200000, true)};
  // The same date with another state is a new reading. It comes out on although it is passed as
  // off, and the stored A, missing from the document, disappears.
  TDateWaterInfo laterB = Reading(u"B"_s, 3, 310000, false);
  laterB.WaterLevelTypeCode = 12;
  TDateWaterInfo firstB = Reading(u"B"_s, 1, 150000, true);
  firstB.WaterLevelTypeCode = 23;
  firstB.WaterLevelTypeRemark = u"濁り"_s;
  list.Merge(u"BOR-1"_s, {firstB, laterB});
  EXPECT_EQ(list.name, u"BOR-1"_s);
  EXPECT_EQ(Readings(list.water_levels), u"B/1//1.50/23/off B/3//3.10/12/on"_s);
  EXPECT_EQ(list.water_levels[0].WaterLevelTypeRemark, u"濁り"_s);
}

// State 9 covers free wording, so date and code alone would confuse two remarks of one day; the
// state text has to agree as well.
TEST(WaterLevelCopyList, OtherStateMatchesOnlyTheSameText) {
  TWaterLevelCopyList list;
  list.water_levels = {Reading(u"C"_s, 9, 100000, false, u"降雨後"_s), Reading(u"C"_s, 9, 100000, false, u"翌朝"_s),
                       Reading(u"A"_s, 2, 100000, false), Reading(u"A"_s, 2, 110000, false)};
  // Passed in the order C, C, A, 0 and expected back sorted by date. The reading with the new text
  // is on, while the one with a known text and the one for A keep their stored off.
  list.Merge(u"x"_s, {Reading(u"C"_s, 9, 200000, true, u"翌朝"_s), Reading(u"C"_s, 9, 300000, true, u"休工中"_s),
                      Reading(u"A"_s, 2, 400000, true), Reading(u"0"_s, 1, 500000, false)});
  EXPECT_EQ(Readings(list.water_levels),
            u"0/1//5.00/-2147483640/on A/2//4.00/-2147483640/off C/9/翌朝/2.00/-2147483640/off "
            u"C/9/休工中/3.00/-2147483640/on"_s);
}

TEST(LogFileSettingRealData, ChosenReadingsSurviveSaveReopenAndMerge) {
  ClearErrors();
  const QString path = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  TBoringLogData data;
  ASSERT_TRUE(ReadBedFile(path, data, false));
  // The test below switches off the reading at index 3, so at least four are needed.
  ASSERT_GE(data.DataLists.DateWaterInfos.size(), 4u);
  TViewerLogFileSetting block;
  block.AddFile(path);
  block.SetWaterLevels(0, u"BED0001"_s, data.DataLists.DateWaterInfos);
  // A reference into the block, so the flags set through it are what WriteJson stores. It holds
  // only as long as the list vector is not lengthened.
  TDateWaterInfoList& stored = block.water_level_copies[0].water_levels;
  ASSERT_EQ(stored.size(), data.DataLists.DateWaterInfos.size());
  stored[0].Draw = stored[3].Draw = false;
  // The count of 3 at the end relies on the last reading being a different one from index 3, that
  // is, on five readings or more.
  stored.back().Draw = false;
  const QString chosen = Readings(stored);

  TZrJsonObject json;
  ASSERT_TRUE(block.WriteJson(&json));
  QByteArray text;
  // Goes through bytes and a second parse, as a saved layout does, so the encoding of the texts is
  // covered too.
  ASSERT_TRUE(json.SaveToStream(text));
  TZrJsonObject reopened;
  ASSERT_TRUE(reopened.LoadFromStream(text));
  // An empty folder: the file is not beside the layout and has to be found at its stored path.
  QTemporaryDir elsewhere;
  TViewerLogFileSetting read;
  ASSERT_TRUE(read.ReadJson(&reopened, elsewhere.path()));
  ASSERT_EQ(read.files, QStringList{path});
  ASSERT_EQ(read.water_level_copies.size(), 1u);
  EXPECT_EQ(Readings(read.water_level_copies[0].water_levels), chosen);

  // Merges the document's readings again, as on reopening. Each one matches its stored
  // counterpart, so the three flags stay off.
  read.SetWaterLevels(0, u"BED0001"_s, data.DataLists.DateWaterInfos);
  const TDateWaterInfoList& merged = read.water_level_copies[0].water_levels;
  EXPECT_EQ(Readings(merged), chosen);
  EXPECT_EQ(std::count_if(merged.begin(), merged.end(), [](const TDateWaterInfo& r) { return !r.Draw; }), 3);
  ClearErrors();
}

}  // namespace
