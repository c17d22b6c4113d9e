/*
 * Runs the setting document through real files in a temporary home: a document is written, its
 * JSON is inspected or read back, and the fields are compared. Most file tests build on one
 * fixture, which swaps the class-wide hatch loader for a counting one and clears the add-on hooks
 * afterwards, because both are state shared by every instance. Two ways of reading are covered,
 * the full read that needs the log files and the lighter one for list entries. The tests also fix
 * what a failed read or write leaves behind. Result ordering, the log version and resetting are
 * checked in memory without the fixture.
 */
#include "Simpleboringlogsettingdata.h"

#include "Boringlogdata.h"
#include "SlogSettingTestSupport.h"
#include "Basicboringlogappsetting.h"
#include "Varenbasiclogsetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

// Sets nothing but the code, which is enough to tell one hatch set from another in a comparison.
TBoringHachItem OneHach(std::int32_t code) {
  TBoringHachItem item;
  item.code = code;
  return item;
}

// A temporary home with a setting store (the safe save needs it), the standard hatch set
// replaced by a one-entry set and no add-on hooks.
class SimpleLogSettingFile : public ::testing::Test {
 protected:
  // The program folder is redirected before the store is constructed, so the store never starts up
  // against another folder. StandardHachLoader() returns a reference to one shared function, so
  // the old loader is saved first and then replaced by assignment.
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root() + u"/program"_s);
    FStore = std::make_unique<TBoringLogSetting>();
    FFolder = FHome.Root() + u"/files"_s;
    QDir().mkpath(FFolder);
    FLoader = TSimpleBoringLogSettingData::StandardHachLoader();
    // The lambda captures this, so it must not outlive the fixture. It counts a call before
    // deciding on the result, which means that refused loads are counted too.
    TSimpleBoringLogSettingData::StandardHachLoader() = [this](TBoringHachData& set) {
      ++FStandardLoads;
      if (!FStandardPresent) return false;
      set.rock.push_back(OneHach(111));
      return true;
    };
  }
  // Puts the shared loader back and empties the hooks before the fixture goes away, since both may
  // refer to objects of the finished test. Without this the next test would call into destroyed
  // objects.
  void TearDown() override {
    TSimpleBoringLogSettingData::StandardHachLoader() = FLoader;
    TSimpleBoringLogSettingData::AddonHooks() = {};
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  QString PathOf(const QString& name) const { return FFolder + u"/"_s + name; }
  // Returns the full path so that a caller can pass it straight on to a read. The QFile closes at
  // the end of the function, so the text is on disk before the caller opens the file again.
  QString WriteText(const QString& name, const QByteArray& text) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return PathOf(name);
  }
  // A file that cannot be opened gives an empty array, the same as an empty file. Callers
  // therefore compare with known text, or compare two files whose writes were asserted before.
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static TZrJsonObject Parsed(const QString& path) {
    TZrJsonObject json;
    EXPECT_TRUE(json.LoadFromFile(path));
    return json;
  }
  // A minimal accepted file with the given extra members and a hatch set of its own.
  QString Minimal(const QString& name, const char* extra, const char* header = R"("file_type": "VB_SIMPLE_LOG_SET", "file_version": 101)") {
    // The text is spliced together without a JSON writer, so extra must be empty or begin with a
    // comma, as in , "scale": 250. A different header replaces the type and version pair as a
    // whole.
    QByteArray text = QByteArray("{") + header + R"(, "hach_data": {"hachs": []})" + extra + "}";
    return WriteText(name, text);
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QString FFolder;
  // The loader that was installed before the test, kept for TearDown.
  std::function<bool(TBoringHachData&)> FLoader;
  // Calls made to the replacement loader, successful or not.
  int FStandardLoads = 0;
  // Set to false, it makes the replacement loader fail and leave the set untouched.
  bool FStandardPresent = true;
};

// Pins the stored form of an untouched document. Key order and the exact spelling of keys and
// words are part of the expectation, so renaming or moving a member fails here even if reading and
// writing still agree with each other.
TEST_F(SimpleLogSettingFile, NewDocumentWritesKeysInOrderWithDefaults) {
  TSimpleBoringLogSettingData data;
  const QString path = PathOf(u"new.vbslset"_s);
  ASSERT_TRUE(data.WriteJson(path, 1));
  const TZrJsonObject json = Parsed(path);
  EXPECT_EQ(MemberKeys(json),
            QStringList({u"file_type"_s, u"file_version"_s, u"file_name"_s, u"scale"_s, u"version"_s, u"size"_s,
                         u"flags"_s, u"water_level"_s, u"depth_gauge"_s, u"log"_s, u"test_sampling"_s,
                         u"show_result"_s, u"weather"_s, u"altaration"_s, u"rock_classification"_s,
                         u"combine_same_cells"_s, u"lugeon"_s, u"n_value"_s, u"ps_wave"_s, u"rqd"_s,
                         u"permeability"_s, u"strainer"_s, u"hach_data"_s, u"classification_show"_s,
                         u"log_files"_s}));
  EXPECT_EQ(json.ReadString(u"file_type"_s, {}), u"VB_SIMPLE_LOG_SET"_s);
  EXPECT_EQ(json.ReadInteger(u"file_version"_s, 0), 101);
  EXPECT_EQ(json.ReadInteger(u"scale"_s, 0), 100);
  EXPECT_EQ(json.ReadInteger(u"version"_s, 0), 300);
  const TZrJsonObject* size = json.ReadObject(u"size"_s);
  ASSERT_TRUE(size);
  EXPECT_EQ(MemberKeys(*size), QStringList({u"boring_name"_s, u"other_data"_s, u"gauge_text"_s, u"graph_title"_s,
                                            u"graph_gauge"_s, u"graph_text"_s}));
  EXPECT_EQ(size->ReadInteger(u"boring_name"_s, 0), 500);
  EXPECT_EQ(size->ReadInteger(u"graph_text"_s, 0), 250);
  const TZrJsonObject* flags = json.ReadObject(u"flags"_s);
  ASSERT_TRUE(flags);
  EXPECT_EQ(MemberKeys(*flags),
            QStringList({u"show_flag"_s, u"show_boring_name"_s, u"show_elevation"_s, u"show_depth"_s,
                         u"show_coodinate"_s, u"show_angle_dir"_s, u"flag_angle"_s, u"flag_height"_s,
                         u"flag_length"_s, u"flag_side"_s, u"elevation_refer"_s, u"elevation_correct"_s,
                         u"depth_label"_s, u"elevation_type"_s}));
  EXPECT_EQ(flags->ReadString(u"flag_side"_s, {}), u"right"_s);
  EXPECT_EQ(flags->ReadString(u"elevation_refer"_s, {}), u"T.P."_s);
  // The fallback of -1 differs from the expected 0, so a missing member cannot pass for a stored
  // zero. The other reads here also use a fallback that differs from the expected value.
  EXPECT_EQ(flags->ReadInteger(u"elevation_correct"_s, -1), 0);
  EXPECT_EQ(flags->ReadString(u"depth_label"_s, {}), u"Dep.= "_s);
  EXPECT_EQ(flags->ReadString(u"elevation_type"_s, {}), u"tp"_s);
  EXPECT_TRUE(json.ReadBoolean(u"show_result"_s, false));
  EXPECT_EQ(json.ReadInteger(u"combine_same_cells"_s, -1), 0);
  EXPECT_EQ(json.ReadString(u"classification_show"_s, {}), u"use_first_file_verion"_s);
  // The object is written even with no log file, because a full read refuses a document that has
  // no log_files.
  const TZrJsonObject* files = json.ReadObject(u"log_files"_s);
  ASSERT_TRUE(files);
  ASSERT_TRUE(files->ReadArray(u"files"_s));
  EXPECT_EQ(files->ReadArray(u"files"_s)->Count(), 0);
}

// Checks stability in two ways: the second file must equal the first byte for byte, and the object
// read must equal the one written. The first catches members that change their form when saved
// again, the second catches members lost in both files alike.
TEST_F(SimpleLogSettingFile, ReadAndWrittenAgainGivesTheSameBytes) {
  TSimpleBoringLogSettingData fresh;
  TSimpleBoringLogSettingData changed;
  changed.file_name = u"現場A"_s;
  changed.log_style = lsJacic2015;
  changed.scale = 200;
  changed.version = 400;
  changed.boring_name_height = 600;
  changed.graph_text_height = 180;
  changed.show_flag = false;
  changed.show_coordinate = true;
  changed.show_angle_dir = true;
  changed.flag_angle = 30;
  changed.flag_side = 0;
  changed.elevation_type = 3;
  changed.elevation_refer = u"K.P."_s;
  changed.elevation_correct = 150000;
  changed.depth_label = u"深度 "_s;
  changed.show_result = false;
  changed.combine_same_cells = 1;
  changed.water_level.show = false;
  changed.n_value.group = 2;
  changed.rqd.show = true;
  changed.hach_data.rock.push_back(OneHach(222));
  // The log files are really created, because reading drops entries whose file cannot be found.
  // The reading index is i - 1, so file B-1 gets copy 0, B-2 copy 1 and B-3 copy 2.
  for (int i = 1; i <= 3; ++i) {
    const QString path = WriteText(u"B-%1.xml"_s.arg(i), "<x/>");
    changed.log_files.AddFile(path);
    TDateWaterInfo reading;
    reading.Date = u"2024/05/0%1"_s.arg(i);
    reading.DrillingStateCode = i;
    reading.WaterLevel.SetText(u"1.25"_s);
    reading.WaterLevelTypeCode = 2;
    changed.log_files.SyncWaterLevels(i - 1, u"B"_s, {reading});
  }
  // The second file added starts on side 1, so 0 is a real change that has to survive the file.
  // The same goes for the reading switched off below, which was created as drawn.
  changed.log_files.files[1].side = 0;
  changed.log_files.water_level_copies[2].water_levels[0].Draw = false;
  changed.log_files.selected_water_level = true;

  fresh.hach_data.rock.push_back(OneHach(111));  // else the read loads the standard set
  for (const TSimpleBoringLogSettingData* data : {&fresh, &changed}) {
    const QString first = PathOf(u"first.vbslset"_s);
    const QString second = PathOf(u"second.vbslset"_s);
    // Writing works on a copy, so the final comparison is against data that neither the write nor
    // the read has touched.
    TSimpleBoringLogSettingData copy = *data;
    ASSERT_TRUE(copy.WriteJson(first));
    TSimpleBoringLogSettingData read;
    ASSERT_TRUE(read.ReadJson(first));
    ASSERT_TRUE(read.WriteJson(second));
    EXPECT_EQ(Bytes(first), Bytes(second));
    read.log_files.water_level_copies = data->log_files.water_level_copies;  // names are not stored
    EXPECT_TRUE(read == *data);
  }
}

// One header to be spliced into a minimal file, and whether a read should accept it.
struct THeaderCase {
  const char* header;
  bool accepted;
};

// Both the type word and file_version decide. The fifth case has a version member of 300 but no
// file_version and is refused, so the one does not stand in for the other.
TEST_F(SimpleLogSettingFile, OnlyVersions100And101AreRead) {
  const THeaderCase cases[] = {
      {R"("file_type": "VB_SIMPLE_LOG_SET", "file_version": 99)", false},
      {R"("file_type": "VB_SIMPLE_LOG_SET", "file_version": 100)", true},
      {R"("file_type": "VB_SIMPLE_LOG_SET", "file_version": 101)", true},
      {R"("file_type": "VB_SIMPLE_LOG_SET", "file_version": 102)", false},
      {R"("file_type": "VB_SIMPLE_LOG_SET", "version": 300)", false},
      {R"("file_type": "VB_HACH_SET", "file_version": 101)", false},
  };
  for (const THeaderCase& c : cases) {
    const QString path = Minimal(u"h.vbslset"_s, R"(, "scale": 250, "log_files": {"files": []})", c.header);
    TSimpleBoringLogSettingData data;
    // The value 7 is neither the default 100 nor the stored 250, so three outcomes can be told
    // apart: 250 means read, 100 means reset and then refused, and 7 means never touched.
    data.scale = 7;
    EXPECT_EQ(data.ReadJson(path), c.accepted) << c.header;
    EXPECT_EQ(data.scale, c.accepted ? 250 : 100) << c.header;  // refused after the reset
    // The separate check on parsed JSON must come to the same verdict as the full read.
    EXPECT_EQ(IsSimpleLogSettingFile(Parsed(path)), c.accepted) << c.header;
  }
  TSimpleBoringLogSettingData data;
  data.scale = 7;
  EXPECT_FALSE(data.ReadJson(PathOf(u"missing.vbslset"_s)));
  EXPECT_EQ(data.scale, 7);  // an unreadable file changes nothing
}

// Covers words and numbers whose stored form differs from the field value, including unknown words
// and the older elevation member. After each read the document is written again to see which style
// word comes out.
TEST_F(SimpleLogSettingFile, CodedMembersReadTheirWords) {
  struct TCase {
    const char* extra;
    std::int32_t logStyle, combine, elevationType;
    // The word expected after saving. An unknown word such as other reads as style 0 and is
    // therefore saved as the word for style 0, not as it was found.
    const char* writtenStyle;
  };
  // For combine_same_cells a stored 2 reads as 1 and a stored 1 reads as 0. For the elevation,
  // use_file_elevation outranks the word: true gives 2 despite other, and false gives 1 despite
  // user when no correction is stored. False with a correction of 150000 gives 3. Without that
  // member the word decides, and other gives 3.
  const TCase cases[] = {
      {R"(, "classification_show": "new_jacic")", 3, 0, 1, "jacic_2015"},
      {R"(, "classification_show": "old_jacic")", 2, 0, 1, "jacic_old"},
      {R"(, "classification_show": "use_file_version")", 1, 0, 1, "use_file_version"},
      {R"(, "classification_show": "other")", 0, 0, 1, "use_first_file_verion"},
      {R"(, "combine_same_cells": 1)", 0, 0, 1, "use_first_file_verion"},
      {R"(, "combine_same_cells": 2)", 0, 1, 1, "use_first_file_verion"},
      {R"(, "flags": {"use_file_elevation": false, "elevation_correct": 150000, "elevation_type": "user"})", 0, 0,
       3, "use_first_file_verion"},
      {R"(, "flags": {"use_file_elevation": false, "elevation_type": "user"})", 0, 0, 1, "use_first_file_verion"},
      {R"(, "flags": {"use_file_elevation": true, "elevation_type": "other"})", 0, 0, 2, "use_first_file_verion"},
      {R"(, "flags": {"elevation_type": "other"})", 0, 0, 3, "use_first_file_verion"},
  };
  for (const TCase& c : cases) {
    // The empty file list is needed because a full read fails without log_files, whatever the
    // member under test holds.
    const QByteArray extra = QByteArray(c.extra) + R"(, "log_files": {"files": []})";
    TSimpleBoringLogSettingData data;
    ASSERT_TRUE(data.ReadJson(Minimal(u"c.vbslset"_s, extra.constData()))) << c.extra;
    EXPECT_EQ(data.log_style, c.logStyle) << c.extra;
    EXPECT_EQ(data.combine_same_cells, c.combine) << c.extra;
    EXPECT_EQ(data.elevation_type, c.elevationType) << c.extra;
    ASSERT_TRUE(data.WriteJson(PathOf(u"w.vbslset"_s)));
    EXPECT_EQ(Parsed(PathOf(u"w.vbslset"_s)).ReadString(u"classification_show"_s, {}), QString::fromUtf8(c.writtenStyle));
  }
}

// The standard set is loaded once and silently when the file brings no hatch data. If that load
// fails, the whole read fails and the user gets one message.
TEST_F(SimpleLogSettingFile, FileWithoutHatchDataTakesTheStandardSet) {
  const QString path = WriteText(u"n.vbslset"_s,
                                 R"({"file_type": "VB_SIMPLE_LOG_SET", "file_version": 101, "log_files": {"files": []}})");
  TSimpleBoringLogSettingData data;
  TZrMessageRecorder messages;
  ASSERT_TRUE(data.ReadJson(path));
  EXPECT_EQ(FStandardLoads, 1);
  ASSERT_EQ(data.hach_data.rock.size(), 1u);
  EXPECT_EQ(messages.Count(), 0);

  // The same file is read again with the loader refusing. The recorder was empty until now, so the
  // single text it holds belongs to this read.
  FStandardPresent = false;
  EXPECT_FALSE(data.ReadJson(path));
  EXPECT_EQ(messages.Texts(), QStringList({QString::fromUtf16(kMsgNoStandardHach)}));
}

// A list entry stores title, description and settings but neither file_name nor log_files, so the
// title read takes it and the full read refuses it.
TEST_F(SimpleLogSettingFile, ListEntryReadsThroughReadTitleOnly) {
  TSimpleBoringLogSettingData entry;
  entry.title = u"地すべり用"_s;
  entry.description = u"説明"_s;
  entry.file_name = u"not stored"_s;
  entry.scale = 500;
  entry.hach_data.rock.push_back(OneHach(1));
  const QString path = PathOf(u"entry.vbslset"_s);
  ASSERT_TRUE(entry.WriteTitle(path));
  const TZrJsonObject json = Parsed(path);
  EXPECT_FALSE(json.FindMember(u"file_name"_s));
  EXPECT_FALSE(json.FindMember(u"log_files"_s));

  TSimpleBoringLogSettingData read;
  // Gives the reader a log file beforehand, to show that ReadTitle empties the list and does not
  // just leave it alone.
  read.log_files.AddFile(u"x"_s);
  ASSERT_TRUE(read.ReadTitle(path));
  EXPECT_EQ(read.title, u"地すべり用"_s);
  EXPECT_EQ(read.description, u"説明"_s);
  EXPECT_TRUE(read.file_name.isEmpty());
  EXPECT_TRUE(read.log_files.files.empty());
  EXPECT_EQ(read.scale, 500);

  TSimpleBoringLogSettingData full;
  EXPECT_FALSE(full.ReadJson(path));  // no "log_files"
  EXPECT_EQ(full.scale, 500);         // the settings were read all the same
}

// A member of the wrong JSON kind is reported through the return value. The cases place it at the
// top level, inside a group and inside a log file entry.
TEST_F(SimpleLogSettingFile, ValueOfTheWrongKindFailsTheReadWithoutException) {
  const char* cases[] = {
      R"(, "scale": "abc", "log_files": {"files": []})",
      R"(, "size": {"boring_name": [1]}, "log_files": {"files": []})",
      R"(, "log_files": {"files": [{"file_name": {}}]})",
  };
  for (const char* extra : cases) {
    TSimpleBoringLogSettingData data;
    // Starts as true, so a read that threw before assigning would also fail the check for false
    // below.
    bool result = true;
    EXPECT_NO_THROW(result = data.ReadJson(Minimal(u"bad.vbslset"_s, extra))) << extra;
    EXPECT_FALSE(result) << extra;
    TSimpleBoringLogSettingData title;
    // Reads the file that Minimal has just written. The result is not checked here, just that no
    // exception gets out, since the third case has its bad value inside log_files.
    EXPECT_NO_THROW(result = title.ReadTitle(PathOf(u"bad.vbslset"_s))) << extra;
  }
}

// A build hook that returns false makes both kinds of write fail. The target must keep its bytes,
// and no .bak may appear beside it, so the failure has to come before the existing file is
// replaced or backed up.
TEST_F(SimpleLogSettingFile, FailingWriteLeavesTheFileAsItWas) {
  const QString path = WriteText(u"keep.vbslset"_s, "old content");
  TSimpleBoringLogSettingData::AddonHooks().build = [](TZrJsonArray&) { return false; };
  TSimpleBoringLogSettingData data;
  EXPECT_FALSE(data.WriteJson(path));
  EXPECT_FALSE(data.WriteTitle(path));
  EXPECT_EQ(Bytes(path), QByteArray("old content"));
  EXPECT_FALSE(QFile::exists(path + u".bak"_s));
}

// An empty add-on array is left out of the file, and the read hook is not called for a file
// without one. The order of writes and reads matters, because the counter is carried through both
// halves.
TEST_F(SimpleLogSettingFile, AddonArrayWrittenOnlyWhenFilledAndReadOnlyWhenPresent) {
  int reads = 0;
  bool fill = false;
  // Both hooks refer to local variables of this test, so they may be called only while its body
  // runs. TearDown empties them.
  TSimpleBoringLogSettingData::AddonHooks().read = [&reads](const TZrJsonArray& addons) {
    ++reads;
    return addons.Count() == 1;
  };
  TSimpleBoringLogSettingData::AddonHooks().build = [&fill](TZrJsonArray& addons) {
    // With fill still false the hook succeeds and leaves the array empty, which is the case where
    // the key must be missing.
    if (fill) addons.Add(std::make_shared<TZrJsonObject>());
    return true;
  };
  TSimpleBoringLogSettingData data;
  data.hach_data.rock.push_back(OneHach(1));
  const QString path = PathOf(u"a.vbslset"_s);
  ASSERT_TRUE(data.WriteJson(path));
  EXPECT_FALSE(Parsed(path).FindMember(u"Addon"_s));
  ASSERT_TRUE(data.ReadJson(path));
  EXPECT_EQ(reads, 0);
  fill = true;
  ASSERT_TRUE(data.WriteJson(path));
  const QStringList keys = MemberKeys(Parsed(path));
  // The array has a fixed place directly after classification_show. The position is compared, not
  // just the presence.
  EXPECT_EQ(keys.indexOf(u"Addon"_s), keys.indexOf(u"classification_show"_s) + 1);
  ASSERT_TRUE(data.ReadJson(path));
  EXPECT_EQ(reads, 1);
}

// Groups outside 0 to 2 fall back to the column's own position, and clashing indexes are
// separated. Values that are already usable stay as they are.
TEST(SimpleLogSettingData, NormalizeResultOrder) {
  struct TCase {
    std::int32_t group[3], index[3];          // N-value, RQD, PS logging
    std::int32_t wantGroup[3], wantIndex[3];
  };
  // Groups 5, -1, 7 become 0, 1, 2, while 1, 9, 9 become 1, 1, 2, so two columns may share a
  // group. The index order 2, 0, 1 has no repeats and is kept. Three indexes of 4 become 0, 1, 4:
  // the last column keeps its value and the earlier two take their own positions.
  const TCase cases[] = {
      {{5, -1, 7}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
      {{1, 9, 9}, {0, 1, 2}, {1, 1, 2}, {0, 1, 2}},
      {{0, 2, 1}, {0, 1, 2}, {0, 2, 1}, {0, 1, 2}},
      {{0, 1, 2}, {2, 0, 1}, {0, 1, 2}, {2, 0, 1}},
      {{0, 1, 2}, {4, 4, 4}, {0, 1, 2}, {0, 1, 4}},
  };
  for (const TCase& c : cases) {
    TSimpleBoringLogSettingData data;
    // The order must match the columns of TCase, with RQD second and PS logging third. The saved
    // file has these two the other way round.
    TBasicSLogGroupSetting* groups[3] = {&data.n_value, &data.rqd, &data.ps_wave};
    for (int i = 0; i < 3; ++i) {
      groups[i]->group = c.group[i];
      groups[i]->index = c.index[i];
    }
    data.NormalizeResultOrder();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(groups[i]->group, c.wantGroup[i]) << c.group[0] << "," << c.group[1] << "," << c.group[2] << " #" << i;
      EXPECT_EQ(groups[i]->index, c.wantIndex[i]) << c.index[0] << "," << c.index[1] << "," << c.index[2] << " #" << i;
    }
  }
}

// The document's version 210 differs from the other expected numbers, so it shows that style 1 is
// the one that follows the document. Style 3 gives 400, and the unknown style 4 gives 300.
TEST(SimpleLogSettingData, LogVersionPerStyle) {
  TBoringLogData document;
  document.Version.Version = 210;
  const std::int32_t want[] = {300, 210, 300, 400, 300};
  for (std::int32_t style = 0; style <= 4; ++style) {
    TSimpleBoringLogSettingData data;
    data.log_style = style;
    EXPECT_EQ(data.GetLogVersion(document), want[style]) << style;
  }
  // In the loop above, style 0 gives 300, which is also the default of version. Changing the field
  // to 400 shows that the default style follows the field and not a constant.
  TSimpleBoringLogSettingData data;
  data.version = 400;
  EXPECT_EQ(data.GetLogVersion(document), 400);
}

// Compares a filled document with itself after self-assignment, then with a new one after the
// reset.
TEST(SimpleLogSettingData, InitializeGivesANewDocumentAndSelfAssignmentKeepsIt) {
  TSimpleBoringLogSettingData data;
  data.title = u"t"_s;
  data.file_name = u"f"_s;
  data.override_datum_symbol = true;
  data.scale = 250;
  data.rqd.group = 2;
  data.log_files.AddFile(u"x.xml"_s);
  data.hach_data.rock.push_back(OneHach(3));
  const TSimpleBoringLogSettingData before = data;
  // Assigning through a reference reaches the self-assignment case without the plain data = data
  // that compilers warn about.
  TSimpleBoringLogSettingData& alias = data;
  data = alias;
  EXPECT_TRUE(data == before);
  // Shows that the filled document differs from a new one, so the equality after Initialize means
  // something.
  EXPECT_FALSE(data == TSimpleBoringLogSettingData());
  data.Initialize();
  EXPECT_TRUE(data == TSimpleBoringLogSettingData());
  // These members are also checked one by one, so the test does not depend on operator== comparing
  // them.
  EXPECT_FALSE(data.override_datum_symbol);
  EXPECT_TRUE(data.title.isEmpty());
  EXPECT_TRUE(data.hach_data.rock.empty());
  // The three groups each carry their own kind, which a reset has to set again and not leave at a
  // common value.
  EXPECT_EQ(data.weather.kind, ckWeathering);
  EXPECT_EQ(data.alteration.kind, ckAlteration);
  EXPECT_EQ(data.rock_classification.kind, ckRockClass);
}

}  // namespace

// A setting file holding a size the log cannot lay out (a text 10^7 high, a scale of 0, six
// decimals on the gauge) keeps the default for it; every value in range is read as written.
TEST_F(SimpleLogSettingFile, SizesOutsideTheirRangeKeepTheirDefaults) {
  // An untouched document supplies the expected fallbacks, so the table does not repeat the
  // default numbers.
  const TSimpleBoringLogSettingData defaults;
  using TField = std::int32_t (*)(const TSimpleBoringLogSettingData&);
  struct TCase {
    const char* member;  // the JSON around the value, %1 the value
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    TField field;
    std::int64_t low, high;  // the range read
  };
  const TCase cases[] = {
      {R"("size": {"gauge_text": %1})", [](const TSimpleBoringLogSettingData& d) { return d.gauge_text_height; }, 10, 10000},
      {R"("size": {"boring_name": %1})", [](const TSimpleBoringLogSettingData& d) { return d.boring_name_height; }, 10, 10000},
      {R"("size": {"graph_text": %1})", [](const TSimpleBoringLogSettingData& d) { return d.graph_text_height; }, 10, 10000},
      {R"("log": {"width": %1})", [](const TSimpleBoringLogSettingData& d) { return d.log.width; }, 0, 50000},
      {R"("n_value": {"width": %1})", [](const TSimpleBoringLogSettingData& d) { return d.n_value.width; }, 0, 50000},
      {R"("water_level": {"size": %1})", [](const TSimpleBoringLogSettingData& d) { return d.water_level.size; }, 0, 50000},
      // A paper length as the others (0: derived by the layout).
      {R"("water_level": {"pullout_width": %1})", [](const TSimpleBoringLogSettingData& d) { return d.water_level.pullout_width; }, 0, 50000},
      {R"("test_sampling": {"text_width": %1})", [](const TSimpleBoringLogSettingData& d) { return d.test_sampling.text_width; }, 0, 50000},
      {R"("depth_gauge": {"subdecimals": %1})", [](const TSimpleBoringLogSettingData& d) { return d.depth_gauge.subdecimals; }, 0, 4},
      // What a page can draw: the scale multiplies paper lengths on the DXF back end.
      {R"("scale": %1)", [](const TSimpleBoringLogSettingData& d) { return d.scale; }, 1, 10000},
      {R"("flags": {"flag_angle": %1})", [](const TSimpleBoringLogSettingData& d) { return d.flag_angle; }, 0, 180},
      {R"("flags": {"flag_height": %1})", [](const TSimpleBoringLogSettingData& d) { return d.flag_height; }, 0, 50000},
      {R"("flags": {"flag_length": %1})", [](const TSimpleBoringLogSettingData& d) { return d.flag_length; }, 0, 50000},
  };
  // Holds the limits used in the table and the values just outside them, such as 4 and 5, 9 and
  // 10, 180 and 181, 50000 and 50001. The largest still fits in 32 bits, so it is turned down for
  // its range and not for overflow.
  const std::int64_t values[] = {-1, 0, 1, 4, 5, 9, 10, 180, 181, 250, 10000, 10001, 50000, 50001, 10000000, 1000000000};
  for (const TCase& c : cases) {
    for (const std::int64_t value : values) {
      SCOPED_TRACE(QString::fromLatin1(c.member).arg(value).toStdString());
      const QByteArray extra = ", " + QString::fromLatin1(c.member).arg(value).toUtf8() + R"(, "log_files": {"files": []})";
      TSimpleBoringLogSettingData data;
      // A number outside its range does not fail the read, unlike a value of the wrong kind.
      ASSERT_TRUE(data.ReadJson(Minimal(u"s.vbslset"_s, extra.constData())));
      // Both ends belong to the range. For gauge_text, 9 keeps the default and 10 is read as 10,
      // while 10000 is read and 10001 is not.
      const bool inRange = value >= c.low && value <= c.high;
      EXPECT_EQ(c.field(data), inRange ? static_cast<std::int32_t>(value) : c.field(defaults));
    }
  }
}
