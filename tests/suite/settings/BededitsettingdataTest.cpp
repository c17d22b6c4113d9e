/*
 * Checks how the bed editor's settings are saved, loaded, reset and looked up by log type. The
 * file cases save the defaults, change one part through Qt's JSON classes and load the result into
 * settings that already hold other values, so a missing reset shows up. They rely on the load's
 * order: parse the text, reset the settings, then read the members one after another until a fault
 * stops it. A Python script reads the saved file independently for its keys and their order. The
 * last cases work on the settings in memory without a file.
 */
#include "Bededitsettingdata.h"

#include "EditorSettingTestSupport.h"
#include "Zrerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedEditSettingFile : public TEditorSettingHome {
 protected:
  QString Path() const { return QDir(FHome.Root()).filePath(u"bed_editor_setting.json"_s); }

  // The file of the defaults as Qt's own JSON reader sees it, for cases to edit.
  QJsonObject DefaultFile() {
    // This writes to the same path the case file goes to later. Starting from a complete valid
    // file means a case differs from it just in the keys it changes.
    EXPECT_TRUE(SaveBedEditSetting(TBedEditSettingData(), Path()));
    QFile file(Path());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
  }
  void Write(const QJsonObject& object) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(object).toJson());
  }
  void WriteText(const QByteArray& text) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  // Settings that differ from the defaults where a load must reset them.
  static TBedEditSettingData Dirty() {
    // With log_type 1 here and 32 as the default, a load that skipped its reset would leave the 1
    // behind. The same goes for the history entry and the flags.
    TBedEditSettingData s;
    s.AddHistory(u"/data/old.bdf"_s);
    s.log_type = 1;
    s.cood_add_zero = true;
    s.tabs.fault = true;
    return s;
  }
};

// The object comes in by value and the changed copy is returned, so calls can be nested and one
// base object serves all cases.
QJsonObject With(QJsonObject object, const QString& key, const QJsonValue& value) {
  object.insert(key, value);
  return object;
}

QJsonObject Without(QJsonObject object, const QString& key) {
  object.remove(key);
  return object;
}

// Sets a key inside a member object ("tabs", or "tabs_user" / "soil_spt_2015" with two names).
QJsonObject WithInner(QJsonObject object, const QStringList& path, const QString& key, const QJsonValue& value) {
  // value() returns a copy, so changing the inner object alone has no effect on the file. It has
  // to be put back into its parent, and with two names that parent into the root as well.
  if (path.size() == 1) {
    QJsonObject inner = object.value(path[0]).toObject();
    inner.insert(key, value);
    object.insert(path[0], inner);
    return object;
  }
  QJsonObject outer = object.value(path[0]).toObject();
  QJsonObject inner = outer.value(path[1]).toObject();
  inner.insert(key, value);
  outer.insert(path[1], inner);
  object.insert(path[0], outer);
  return object;
}

}  // namespace

TEST_F(BedEditSettingFile, AMissingFileIsWrittenWithTheDefaultsAndReadsBackEqual) {
  // A missing file is no failure: the load gives the defaults, creates the file and returns true.
  // The second load, again from changed settings, proves that the created file is readable.
  TBedEditSettingData settings = Dirty();
  ASSERT_TRUE(LoadBedEditSetting(settings, Path()));
  EXPECT_EQ(settings, TBedEditSettingData());
  ASSERT_TRUE(QFileInfo(Path()).isFile());
  TBedEditSettingData again = Dirty();
  ASSERT_TRUE(LoadBedEditSetting(again, Path()));
  EXPECT_EQ(again, TBedEditSettingData());
}

TEST_F(BedEditSettingFile, EveryStoredMemberReadsBackEqual) {
  TBedEditSettingData s;
  s.tabs = TSoilEditViewSetting(128);
  s.tabs.auto_ime = false;
  s.tabs.auto_combo = true;
  s.tabs.enter_mode = 1;
  s.tabs.hide_unused_tab = true;
  s.tabs.core_aquisition_rate_indipended = true;
  s.tabs.remark_free = true;
  SetDefaultSoilEditColumns(s.soil_edit_columns, 64);
  s.soil_edit_columns.show_command_panel = false;
  s.soil_edit_columns.auto_line_edge = false;
  // The patterns differ by type and by member, so values stored under the wrong type or key would
  // be noticed. Index 3, for example, has core_mass off but crush and auto_line_edge on.
  for (int i = 0; i < kLogTypeCount; ++i) {
    s.tabs_user[static_cast<size_t>(i)].core_mass = (i % 2) == 0;
    s.columns_user[static_cast<size_t>(i)].crush = (i % 3) == 0;
    s.columns_user[static_cast<size_t>(i)].auto_line_edge = (i % 2) == 1;
  }
  s.hists = {u"/b/二.bdf"_s, u"/a/one.xml"_s};
  // These scalar values differ from the defaults, so a member that was not written or not read
  // would come back with its default and fail the comparison.
  s.log_type = 8;
  s.target_agency = 3;
  s.target_version = 210;
  s.cood_add_zero = true;
  s.auto_collect_spt = false;
  s.spt_unit_type = 2;
  s.reject_overlap_strike = true;
  s.show_multilayer_spt = 1;
  s.pore_loading_value_type = 0;
  ASSERT_TRUE(SaveBedEditSetting(s, Path()));
  TBedEditSettingData read;
  ASSERT_TRUE(LoadBedEditSetting(read, Path()));
  EXPECT_EQ(read, s);
  // A second save keeps the first file as its backup.
  ASSERT_TRUE(SaveBedEditSetting(read, Path()));
  EXPECT_TRUE(QFileInfo::exists(QDir(FHome.Root()).filePath(u"bed_editor_setting.bak"_s)));
}

TEST_F(BedEditSettingFile, PythonReadsTheKeysInTheirOrderAndAtMostFiftyHistoryEntries) {
  TBedEditSettingData s;
  // AddHistory puts each path at the head, so counting down from 60 leaves log1 first as the
  // newest and log60 last.
  for (int i = 60; i >= 1; --i) s.AddHistory(u"/docs/log%1.bdf"_s.arg(i));
  ASSERT_EQ(s.hists.size(), 60);
  ASSERT_TRUE(SaveBedEditSetting(s, Path()));
  // The pairs hook makes Python return each object as a list of key and value pairs, which keeps
  // the order found in the file. dict() is applied where a member has to be looked up by name.
  // Each print gives one output line, and the checks below go by line index.
  const QString script = uR"(
import json, sys
root = json.load(open(sys.argv[1], encoding='utf-8'), object_pairs_hook=lambda pairs: pairs)
d = dict(root)
keys = lambda pairs: ' '.join(k for k, _ in pairs)
print(keys(root))
print(keys(d['tabs']))
print(keys(d['soil_edit_columns']))
print(keys(d['tabs_user']))
print(keys(dict(d['tabs_user'])['old_rock']))
print(keys(d['columns_user']))
print(keys(dict(d['columns_user'])['slide_spt_2015']))
print(d['file_type'], d['file_version'], type(d['file_version']).__name__)
h = d['hists']
print(type(h).__name__, len(h), all(isinstance(x, str) for x in h), h[0], h[-1])
)"_s;
  QProcess python;
  python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, Path()});
  ASSERT_TRUE(python.waitForFinished(20000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
  // Nine lines are printed; the split adds an empty tenth after the final newline, hence "at
  // least".
  ASSERT_GE(lines.size(), 9);
  // These keys are common to the shared tab set and the per-type sets. The shared set ends with
  // one more key, and the shared columns with two more, which the per-type sets must not have.
  const QString tabKeys =
      u"basic_info info_dates rock_soil fault formation_rock_era spt site_test permeability loading ps_wave "
      "lugeon ground_water other_test sampling core_mass drilling_data max_core_rqd pore_protection "
      "protection_measurement remark_free"_s;
  const QString columnKeys =
      u"depth rock_name enh_depth eng_class color weather altaration crush hard_sediment core_shape crack_state "
      "dencity consistency rock_class observed_article observed_upper_depth observed_lower_depth observed_line "
      "auto_line_edge"_s;
  const QString setNames =
      u"old_rock old_soil old_slide rock_2015 soil_all_2015 soil_spt_2015 slide_all_2015 slide_spt_2015"_s;
  EXPECT_EQ(lines[0],
            u"file_type file_version tabs soil_edit_columns tabs_user columns_user auto_ime auto_combo enter_mode "
            "hide_unused_tab log_type target_agency target_version cood_add_zero auto_collect_spt spt_unit_type "
            "reject_overlap_strike show_multilayer_spt pore_loading_value_type hists"_s);
  EXPECT_EQ(lines[1], tabKeys + u" core_aquisition_rate_indipended"_s);
  EXPECT_EQ(lines[2], columnKeys + u" show_command_panel force_show_inputed_column"_s);
  EXPECT_EQ(lines[3], setNames);
  EXPECT_EQ(lines[4], tabKeys);
  EXPECT_EQ(lines[5], setNames);
  EXPECT_EQ(lines[6], columnKeys);
  EXPECT_EQ(lines[7], u"VB_BED_EDITOR_SET 102 int"_s);
  // Of the 60 paths in memory the newest 50 are written, log1 to log50, and the oldest ten are
  // left out. The settings being saved keep all 60.
  EXPECT_EQ(lines[8], u"list 50 True /docs/log1.bdf /docs/log50.bdf"_s);

  TBedEditSettingData read;
  ASSERT_TRUE(LoadBedEditSetting(read, Path()));
  EXPECT_EQ(read.hists, s.hists.mid(0, 50));
}

TEST_F(BedEditSettingFile, ReadCasesOfThePartsTable) {
  const QJsonObject base = DefaultFile();
  QJsonArray numbers{1, 2, 3};
  QJsonArray sixty;
  for (int i = 0; i < 60; ++i) sixty.append(u"/f%1"_s.arg(i));
  const QStringList inSitu = {u"permeability"_s, u"loading"_s, u"ps_wave"_s,
                              u"lugeon"_s,       u"ground_water"_s, u"other_test"_s};
  QJsonObject inSituOff = base;
  // The six keys are switched off in the shared set and in one per-type set, to show that both are
  // forced back on when read.
  for (const QString& key : inSitu) {
    inSituOff = WithInner(inSituOff, {u"tabs"_s}, key, false);
    inSituOff = WithInner(inSituOff, {u"tabs_user"_s, u"soil_spt_2015"_s}, key, false);
  }
  const QJsonObject agency = With(base, u"target_agency"_s, u"MoA"_s);

  // "loads" is the expected return value. The check runs after a failed load too, since what such
  // a load leaves in the settings is also part of the contract.
  struct Case {
    const char* what;
    QJsonObject file;
    bool loads;
    std::function<void(const TBedEditSettingData&)> check;
  } cases[] = {
      {"no enter_mode reads as none", Without(base, u"enter_mode"_s), true,
       [](const auto& s) { EXPECT_EQ(s.tabs.enter_mode, 0); }},
      {"an unknown enter_mode keeps the reset value", With(base, u"enter_mode"_s, u"sideways"_s), true,
       [](const auto& s) { EXPECT_EQ(s.tabs.enter_mode, 3); }},
      {"log_type other", With(base, u"log_type"_s, u"other"_s), true,
       [](const auto& s) { EXPECT_EQ(s.log_type, 4098); }},
      {"an unknown log_type", With(base, u"log_type"_s, u"granite"_s), true,
       [](const auto& s) { EXPECT_EQ(s.log_type, 0); }},
      {"no log_type", Without(base, u"log_type"_s), true, [](const auto& s) { EXPECT_EQ(s.log_type, 32); }},
      {"250 with Mlit", With(base, u"target_version"_s, 250), true,
       [](const auto& s) { EXPECT_EQ(s.target_version, 400); }},
      {"250 with MoA", With(agency, u"target_version"_s, 250), true,
       [](const auto& s) { EXPECT_EQ(s.target_version, 300); }},
      {"400 with MoA", With(agency, u"target_version"_s, 400), true,
       [](const auto& s) {
         // 400 is accepted for this agency, although a version that isn't known, such as 250,
         // becomes 300 here and 400 with Mlit. The fallback version thus depends on the agency,
         // which has to be settled first.
         EXPECT_EQ(s.target_version, 400);
         EXPECT_EQ(s.target_agency, 3);
       }},
      {"400 with Other", With(With(base, u"target_agency"_s, u"Other"_s), u"target_version"_s, 400), true,
       [](const auto& s) {
         // The same 400 isn't accepted for Other and turns into 300, while the agency itself reads
         // as -1.
         EXPECT_EQ(s.target_version, 300);
         EXPECT_EQ(s.target_agency, -1);
       }},
      {"210 with an unknown agency", With(With(base, u"target_agency"_s, u"Nobody"_s), u"target_version"_s, 210),
       true,
       [](const auto& s) {
         // An agency name that isn't known ends as -1, just like Other, and the load still
         // succeeds. 210 is accepted and stays.
         EXPECT_EQ(s.target_version, 210);
         EXPECT_EQ(s.target_agency, -1);
       }},
      {"the six in-situ keys false read true", inSituOff, true,
       [](const auto& s) {
         // Index 5 is soil_spt_2015, the sixth name in the order old_rock, old_soil, old_slide,
         // rock_2015, soil_all_2015, soil_spt_2015.
         const TSoilEditViewSetting& user = s.tabs_user[5];
         for (const auto* t : {&s.tabs, &user})
           EXPECT_TRUE(t->permeability && t->loading && t->ps_wave && t->lugeon && t->ground_water && t->other_test);
       }},
      {"60 history entries are all read", With(base, u"hists"_s, sixty), true,
       [](const auto& s) {
         // The limit of 50 applies when writing; a longer list in a file is read in full.
         ASSERT_EQ(s.hists.size(), 60);
         EXPECT_EQ(s.hists.back(), u"/f59"_s);
       }},
      {"a per-type depth false", WithInner(base, {u"columns_user"_s, u"rock_2015"_s}, u"depth"_s, false), true,
       [](const auto& s) {
         // The load keeps the stored false as it is, and GetSoilEditColumns turns depth on in the
         // copy it hands out. Type 8 is bit 3 and so belongs to index 3, rock_2015. Code that
         // reads columns_user directly misses this forcing.
         EXPECT_FALSE(s.columns_user[3].depth);
         TSoilEditColumns out;
         s.GetSoilEditColumns(8, out);
         EXPECT_TRUE(out.depth);
       }},
      {"file_version 103", With(base, u"file_version"_s, 103), false,
       [](const auto& s) { EXPECT_EQ(s, TBedEditSettingData()); }},
      {"version 100 under the old key", With(Without(base, u"file_version"_s), u"version"_s, 100), true,
       [](const auto& s) { EXPECT_EQ(s, TBedEditSettingData()); }},
      {"another file_type", With(base, u"file_type"_s, u"VB_BED_EDITOR"_s), false,
       [](const auto& s) { EXPECT_EQ(s, TBedEditSettingData()); }},
      {"hists of numbers", With(base, u"hists"_s, numbers), true,
       [](const auto& s) { EXPECT_TRUE(s.hists.isEmpty()); }},
      {"hists mixed", With(base, u"hists"_s, QJsonArray{1, u"/kept"_s, QJsonObject()}), true,
       [](const auto& s) { EXPECT_EQ(s.hists, QStringList{u"/kept"_s}); }},
      {"hists not an array", With(base, u"hists"_s, u"/one"_s), true,
       [](const auto& s) { EXPECT_TRUE(s.hists.isEmpty()); }},
      {"no tabs", Without(base, u"tabs"_s), false, [](const auto& s) { EXPECT_EQ(s, TBedEditSettingData()); }},
      {"no soil_edit_columns", Without(WithInner(base, {u"tabs"_s}, u"fault"_s, true), u"soil_edit_columns"_s),
       false,
       [](const auto& s) {
         EXPECT_TRUE(s.tabs.fault);  // read before the failure
         // 32 is the default. The settings went in with 1, so the reset took place before the
         // failure and log_type was not reached after it.
         EXPECT_EQ(s.log_type, 32);
       }},
      {"an object where a boolean stands",
       With(With(WithInner(base, {u"tabs"_s}, u"fault"_s, true), u"auto_ime"_s, QJsonObject{{u"a"_s, 1}}),
            u"cood_add_zero"_s, true),
       false,
       [](const auto& s) {
         EXPECT_TRUE(s.tabs.fault);       // read before
         EXPECT_TRUE(s.tabs.auto_ime);    // the default stays
         EXPECT_FALSE(s.cood_add_zero);   // not read after it
       }},
      {"an object inside a tab set", WithInner(base, {u"tabs"_s}, u"spt"_s, QJsonArray{true}), false,
       [](const auto& s) { EXPECT_EQ(s, TBedEditSettingData()); }},
      {"a text under target_version",
       With(With(With(base, u"log_type"_s, u"rock_2015"_s), u"target_version"_s, u"four hundred"_s),
            u"cood_add_zero"_s, true),
       false,
       [](const auto& s) {
         // log_type was read before the bad version and cood_add_zero would have come after it. Qt
         // writes object keys sorted, which puts cood_add_zero first in this file, so the order
         // that counts is the reader's own and not the file's. Reordering the reads would change
         // what a failed load leaves behind.
         EXPECT_EQ(s.log_type, 8);
         EXPECT_EQ(s.target_version, 400);
         EXPECT_FALSE(s.cood_add_zero);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.file);
    ClearErrors();
    // Fresh changed settings for each case, so nothing carries over from the case before.
    TBedEditSettingData s = Dirty();
    EXPECT_EQ(LoadBedEditSetting(s, Path()), c.loads);
    c.check(s);
    if (!c.loads) {
      // Still usable: it saves and the saved file loads.
      ASSERT_TRUE(SaveBedEditSetting(s, Path()));
      TBedEditSettingData again;
      EXPECT_TRUE(LoadBedEditSetting(again, Path()));
    }
  }
}

TEST_F(BedEditSettingFile, TheOtherLogTypeWritesBackAsOther) {
  // None of these is one of the eight stored types, which are single bits from 1 to 128. They are
  // all written as "other", and that word reads as 4098, so 0 and 3 don't survive a save and load.
  for (std::int32_t type : {4098, 0, 3}) {
    TBedEditSettingData s;
    s.log_type = type;
    ASSERT_TRUE(SaveBedEditSetting(s, Path()));
    TBedEditSettingData read;
    ASSERT_TRUE(LoadBedEditSetting(read, Path()));
    EXPECT_EQ(read.log_type, 4098) << type;
  }
  // An Enter mode outside 0 to 3 is written as an empty word, which reads as no change.
  TBedEditSettingData s;
  s.tabs.enter_mode = 9;
  ASSERT_TRUE(SaveBedEditSetting(s, Path()));
  TBedEditSettingData read;
  ASSERT_TRUE(LoadBedEditSetting(read, Path()));
  // 3 is the default that the reset put there. A file without the key gives 0 instead, so an empty
  // word and a missing key are different cases.
  EXPECT_EQ(read.tabs.enter_mode, 3);
}

TEST_F(BedEditSettingFile, TextThatIsNoJsonLeavesTheSettingsUnchanged) {
  // The third text is valid JSON, but an array and not an object, and is treated like the broken
  // ones. Here the settings keep their old values, unlike with a wrong header, where the load has
  // already reset them to the defaults before it returns false.
  for (const QByteArray& text : {QByteArray("not json"), QByteArray("{\"file_type\": "), QByteArray("[1, 2]"),
                                 QByteArray()}) {
    WriteText(text);
    TBedEditSettingData s = Dirty();
    EXPECT_FALSE(LoadBedEditSetting(s, Path())) << text.constData();
    EXPECT_EQ(s, Dirty()) << text.constData();
  }
}

TEST_F(BedEditSettingFile, PathIsInTheEditorsFolderWhichIsCreated) {
  // Asking for the path also creates the folder as a side effect, which the last check relies on.
  const QString path = GetBedEditSettingPath();
  EXPECT_EQ(QFileInfo(path).fileName(), u"bed_editor_setting.json"_s);
  EXPECT_EQ(QFileInfo(path).dir().dirName(), u"DirIvazav"_s);
  EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(FStore->GetDefaultDataFolder(QString())).filePath(u"DirIvazav"_s));
  EXPECT_TRUE(QFileInfo(path).dir().exists());
}

TEST(BedEditSettingHistory, AddHistoryMovesToTheHeadAndComparesExactly) {
  const struct {
    const char* what;
    QStringList before;
    QString path;
    QStringList after;
  } cases[] = {
      {"new path", {u"/a"_s, u"/b"_s}, u"/c"_s, {u"/c"_s, u"/a"_s, u"/b"_s}},
      {"moves to the head", {u"/a"_s, u"/b"_s, u"/c"_s}, u"/b"_s, {u"/b"_s, u"/a"_s, u"/c"_s}},
      {"other letter case is kept twice", {u"/Data/A.bdf"_s}, u"/data/a.bdf"_s, {u"/data/a.bdf"_s, u"/Data/A.bdf"_s}},
      {"empty path drops only empty entries", {u"/a"_s, QString(), u"/b"_s}, QString(), {u"/a"_s, u"/b"_s}},
  };
  for (const auto& c : cases) {
    TBedEditSettingData s;
    // Set beforehand so that the empty-path case shows a change too: the history gains no entry,
    // but current_path still becomes empty.
    s.current_path = u"/before"_s;
    s.hists = c.before;
    s.AddHistory(c.path);
    EXPECT_EQ(s.hists, c.after) << c.what;
    EXPECT_EQ(s.current_path, c.path) << c.what;
  }
  TBedEditSettingData s;
  for (int i = 0; i < 70; ++i) s.AddHistory(u"/f%1"_s.arg(i));
  EXPECT_EQ(s.hists.size(), 70);  // no limit in memory
}

TEST(BedEditSettingPerType, GetAndSetGoThroughTheForcingCopiesAndIgnoreOtherTypes) {
  TBedEditSettingData s;
  // A set with two mandatory tabs off and two general options changed. Storing it must force the
  // tabs on and leave the options out.
  TSoilEditViewSetting all(0);
  all.fault = all.core_mass = true;
  all.basic_info = all.permeability = false;
  all.enter_mode = 0;
  all.hide_unused_tab = true;
  s.SetTabs(16, all);
  // Type 16 is bit 4, so its set is at index 4.
  const TSoilEditViewSetting& stored = s.tabs_user[4];
  EXPECT_TRUE(stored.fault && stored.core_mass && stored.basic_info && stored.permeability);
  // enter_mode was 0 and hide_unused_tab true in the set passed in. The stored set keeps its own
  // values, as the per-type sets hold tabs and not general options.
  EXPECT_EQ(stored.enter_mode, 3);
  EXPECT_FALSE(stored.hide_unused_tab);

  TSoilEditViewSetting out(0);
  // The getter fills in the tab flags and leaves the caller's own options as they were, so the
  // caller should set up its object before the call.
  out.auto_combo = true;
  s.GetTabs(16, out);
  EXPECT_TRUE(out.fault && out.core_mass);
  EXPECT_TRUE(out.auto_combo);

  const TBedEditSettingData before = s;
  // 0 has no bit set, 3 and 4098 have two, and 256 is one bit past the last stored type. The
  // getters must leave the caller's object alone, and the setters must not touch any stored set,
  // which the comparison with the earlier copy checks after the loop.
  for (std::int32_t type : {0, 3, 4098, 256}) {
    TSoilEditViewSetting untouched(0);
    s.GetTabs(type, untouched);
    EXPECT_EQ(untouched, TSoilEditViewSetting(0)) << type;
    s.SetTabs(type, all);
    TSoilEditColumns columns;
    s.GetSoilEditColumns(type, columns);
    EXPECT_EQ(columns, TSoilEditColumns()) << type;
    s.SetSoilEditColumns(type, columns);
  }
  EXPECT_EQ(s, before);

  TSoilEditColumns none;
  s.SetSoilEditColumns(128, none);
  // depth and observed_lower_depth are forced on when the set is stored, while an ordinary column
  // such as crush stays off. Type 128 is bit 7, the last index.
  EXPECT_TRUE(s.columns_user[7].depth && s.columns_user[7].observed_lower_depth);
  EXPECT_FALSE(s.columns_user[7].crush);
  EXPECT_TRUE(s.columns_user[7].auto_line_edge);  // the stored set's option stays
}

TEST(BedEditSettingDefaults, TheConstructorAndResetGiveTheTablesDefaults) {
  TBedEditSettingData s;
  EXPECT_EQ(s.tabs, TSoilEditViewSetting(0));
  TSoilEditColumns zero;
  SetDefaultSoilEditColumns(zero, 0);
  EXPECT_EQ(s.soil_edit_columns, zero);
  for (int i = 0; i < kLogTypeCount; ++i) {
    // Each per-type set starts with the defaults of its own type, while the shared tabs and
    // columns use those of type 0.
    EXPECT_EQ(s.tabs_user[static_cast<size_t>(i)], TSoilEditViewSetting(LogTypeOfIndex(i)));
    TSoilEditColumns c;
    SetDefaultSoilEditColumns(c, LogTypeOfIndex(i));
    EXPECT_EQ(s.columns_user[static_cast<size_t>(i)], c);
  }
  EXPECT_EQ(s.log_type, 32);
  EXPECT_EQ(s.target_agency, 2);
  EXPECT_EQ(s.target_version, 400);
  EXPECT_TRUE(s.auto_collect_spt);
  EXPECT_EQ(s.pore_loading_value_type, 1);
  s.AddHistory(u"/x"_s);
  s.tabs_user[0].fault = true;
  s.Reset();
  EXPECT_EQ(s, TBedEditSettingData());
  // current_path isn't among the keys of the file, so a load can't restore it. AddHistory had set
  // it to "/x", and Reset has to clear it along with the stored members.
  EXPECT_TRUE(s.current_path.isEmpty());
}
