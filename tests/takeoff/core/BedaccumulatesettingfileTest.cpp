// The take-off file's frame and its setting sections: what a save and a read keep, which
// files are refused, and that a refused read leaves the document exactly as it was.
#include "Bedaccumulatesettingfile.h"

#include "Bedaccumulatesettingdata.h"
#include "Labotestdefinition.h"
#include "TakeoffTestHome.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A small take-off file with every section; cases replace texts in it.
const std::string kBaseFile = R"({"file_type":"VB_BED_ACCUMULATE_SET","file_version":101,"file_name":"read.vbalset",
"lists":{"base":{"set":"other","list":[{"name":"A","symbol":"a"},{"name":"B","symbol":"b"}]},
"soil_type":{"set":"Standard","list":[]},"soil_type_spt":{"set":"Standard","list":[]},
"site_test":{"set":"Standard","list":[]},"sampling":{"set":"Standard","list":[]},
"labo_test_set":[{"full_name":"T1","short_sheet":"s1","short_graph":"g1"}],
"labo_tests":[{"full_name":"T1","short_sheet":"s1","short_graph":"g1"}],
"show_labo_test":true,"hach_size":20,"round_num":5,"round_type":2},
"hach_data":{"hachs":[]},"datas":[]})";

// Swaps the first match and reports a text it cannot find, so a case whose pattern no longer fits
// kBaseFile fails instead of quietly testing the unchanged file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // An empty pattern would match at position 0 and put the replacement in front of the text. Here
  // it means "leave the file as it is", as the "own list" case needs.
  if (from.empty()) return text;
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Tests work below FHome's root and look at FMessages to tell a silent read from one that shows
// something.
class TakeoffSettingFile : public TTakeoffHome {
 protected:
  // The standard laboratory tests in place, so that reading a file shows nothing.
  void SetUp() override {
    // The base set-up comes first; the default path is asked for and its file written after it.
    TTakeoffHome::SetUp();
    ASSERT_TRUE(WriteLaboTestFile(GetDefaultLaboTestFilePath(), {{u"土の粒度試験"_s, u"粒度"_s, u"粒"_s}}));
  }
  // Cases that give no name share one path, so a case has to read its file before the next one is
  // written.
  QString Write(const std::string& text, const QString& name = u"case.vbalset"_s) const {
    return WriteFile(name, QByteArray::fromStdString(text));
  }
  // Everything a document keeps, as the bytes of its two file forms.
  QByteArray Snapshot(TBedAccumulateSettingData& data) {
    // Neither form is enough alone: the .basl carries title and description but no records, which
    // come from the .vbalset. The checks are EXPECTs because ASSERT cannot be used in a function
    // that returns a value.
    const QString a = FHome.Root() + u"/snap.vbalset"_s;
    const QString b = FHome.Root() + u"/snap.basl"_s;
    EXPECT_TRUE(data.WriteJson(a));
    EXPECT_TRUE(data.WriteTitle(b));
    QFile fa(a), fb(b);
    EXPECT_TRUE(fa.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fb.open(QIODevice::ReadOnly));
    // The bytes are returned, not the paths, so the next Snapshot can overwrite both files without
    // changing an earlier result.
    return fa.readAll() + fb.readAll();
  }
  // A document unlike a new one in everything a read could touch.
  static TBedAccumulateSettingData Marked() {
    TBedAccumulateSettingData data;
    data.file_name = u"mine.vbalset"_s;
    data.title = u"my title"_s;
    data.description = u"my description"_s;
    // A single own row tells each list from its standard set, the shortest of which has five rows.
    for (TAccumulateItemList* list : {&data.base, &data.soil_type, &data.soil_type_spt, &data.site_test, &data.sampling}) {
      *list = TAccumulateItemList();
      list->SetKind = kItemListOther;
      list->Add(u"own"_s, u"o"_s);
    }
    data.labo_test_store.Definitions = {{u"D"_s, u"d"_s, u"dd"_s}};
    data.labo_test_store.TestsInUse = {{u"D"_s, u"d"_s, u"dd"_s}};
    data.show_labo_test = true;
    // 33 here and 7 below occur neither in a new document (12 and 1) nor in kBaseFile (20 and 5),
    // so a check can tell which source a value came from.
    data.hach_size = 33;
    data.round_num = 7;
    data.round_type = kRoundFirstClass;
    TAccumulateData record;
    record.org_file = u"/nowhere/B-1.xml"_s;
    data.datas.push_back(record);
    return data;
  }
};

TEST_F(TakeoffSettingFile, OwnListsAndSettingsSurviveASaveAndARead) {
  TBedAccumulateSettingData data = Marked();
  data.sampling.SetKind = 7;  // neither standard nor own: written "unknown"
  data.round_type = 5;        // out of range: written 0
  const QString path = FHome.Root() + u"/own.vbalset"_s;
  ASSERT_TRUE(data.WriteJson(path));

  TBedAccumulateSettingData read;
  ASSERT_TRUE(read.ReadJson(path));
  // A set written as "unknown" comes back as an own list with its rows intact, so sampling passes
  // the same checks as the other four.
  for (const TAccumulateItemList* list : {&read.base, &read.soil_type, &read.soil_type_spt, &read.site_test, &read.sampling}) {
    EXPECT_EQ(list->SetKind, kItemListOther);
    EXPECT_EQ(list->Names, QStringList{u"own"_s});
    EXPECT_EQ(list->Symbols, QStringList{u"o"_s});
  }
  EXPECT_EQ(read.labo_test_store.Definitions, data.labo_test_store.Definitions);
  EXPECT_EQ(read.labo_test_store.TestsInUse, data.labo_test_store.TestsInUse);
  EXPECT_TRUE(read.show_labo_test);
  EXPECT_EQ(read.hach_size, 33);
  EXPECT_EQ(read.round_num, 7);
  EXPECT_EQ(read.round_type, kRoundNone);
  EXPECT_EQ(read.file_name, u"mine.vbalset"_s);
  ASSERT_EQ(read.datas.size(), 1u);
  EXPECT_EQ(read.datas[0].org_file, u"/nowhere/B-1.xml"_s);
  EXPECT_EQ(FMessages.Count(), 0) << FMessages.Texts().join(u"|"_s).toStdString();
}

TEST_F(TakeoffSettingFile, ARefusedReadLeavesTheDocumentAsItWas) {
  struct Case {
    const char* what;
    std::string from, to;
  };
  // Each case spoils one spot of kBaseFile. The bad record sits in datas, behind the lists and the
  // hatch set, so a reader that filled the document while going through the file would be caught
  // with half of it changed.
  const std::vector<Case> cases = {
      {"no site_test section", R"("site_test":{"set":"Standard","list":[]},)", ""},
      {"no hatch set", R"("hach_data":{"hachs":[]},)", ""},
      {"version 102", R"("file_version":101)", R"("file_version":102)"},
      {"no version", R"("file_version":101,)", ""},
      {"another file type", "VB_BED_ACCUMULATE_SET", "VB_LOG_VIEWER_SET"},
      {"an object under name", R"({"name":"A","symbol":"a"})", R"({"name":{"x":1},"symbol":"a"})"},
      {"a text that is no integer", R"("round_num":5)", R"("round_num":"five")"},
      {"an object under a record's text",
       R"("datas":[])", R"("datas":[{"org_file":"/x/B-1.xml","survey":["no text"]}])"},
      {"text that does not parse", R"("datas":[]})", R"("datas":[)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = Write(Replaced(kBaseFile, c.from, c.to));
    // A new document for each case keeps a change made by one read from hiding or causing a
    // failure in the next.
    TBedAccumulateSettingData data = Marked();
    const QByteArray before = Snapshot(data);
    EXPECT_FALSE(data.ReadJson(path));
    EXPECT_EQ(Snapshot(data), before);
    // The bad record lies in datas, which ReadTitle does not take over, so that case is left out
    // here. The std::string is needed because comparing two char pointers would compare addresses.
    if (std::string(c.what) != "an object under a record's text") {
      TBedAccumulateSettingData titled = Marked();
      EXPECT_FALSE(titled.ReadTitle(path));
      // The snapshot taken from data serves for titled too, since Marked builds the same content
      // on each call.
      EXPECT_EQ(Snapshot(titled), before);
    }
  }
  TBedAccumulateSettingData data = Marked();
  EXPECT_FALSE(data.ReadJson(FHome.Root() + u"/missing.vbalset"_s));
  // A refusal is told by the return value; none of the reads above showed a message.
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(TakeoffSettingFile, AcceptedVariantsReadAsTheFileSays) {
  struct Case {
    const char* what;
    std::string from, to;
    int baseKind;
    QStringList baseNames;  // empty: the standard names
    int roundType;
  };
  TBedAccumulateSettingData standard;
  // The set name is matched exactly, so "standard" reads as an own list. An own list without
  // usable rows is accepted and stays empty, a round_type out of range becomes 0 and not the
  // nearest valid value, and version 100 may stand under "version". In the "Standard" case the two
  // listed rows are dropped.
  const std::vector<Case> cases = {
      {"own list", "", "", kItemListOther, {u"A"_s, u"B"_s}, 2},
      {"Standard with items", R"("set":"other")", R"("set":"Standard")", kItemListStandard, {}, 2},
      {"standard in lower case", R"("set":"other")", R"("set":"standard")", kItemListOther, {u"A"_s, u"B"_s}, 2},
      {"other without list", R"("list":[{"name":"A","symbol":"a"},{"name":"B","symbol":"b"}])", R"("x":0)",
       kItemListOther, {u"-"_s}, 2},
      {"items that are no objects", R"({"name":"A","symbol":"a"},{"name":"B","symbol":"b"})", R"("A",1)",
       kItemListOther, {u"-"_s}, 2},
      {"round_type 7", R"("round_type":2)", R"("round_type":7)", kItemListOther, {u"A"_s, u"B"_s}, 0},
      {"round_type -1", R"("round_type":2)", R"("round_type":-1)", kItemListOther, {u"A"_s, u"B"_s}, 0},
      {"version 100 alone", R"("file_version":101)", R"("version":100)", kItemListOther, {u"A"_s, u"B"_s}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBedAccumulateSettingData data;
    ASSERT_TRUE(data.ReadJson(Write(Replaced(kBaseFile, c.from, c.to))));
    EXPECT_EQ(data.base.SetKind, c.baseKind);
    // Empty baseNames already means the standard names, so an expected empty list needs a marker
    // of its own, the single entry "-".
    const QStringList expected = c.baseNames.isEmpty()             ? standard.base.Names
                                 : c.baseNames == QStringList{u"-"_s} ? QStringList()
                                                                      : c.baseNames;
    EXPECT_EQ(data.base.Names, expected);
    EXPECT_EQ(data.round_type, c.roundType);
    // This section is "Standard" with an empty list, which still gives the full standard rows.
    EXPECT_EQ(data.soil_type.Names, standard.soil_type.Names);
    EXPECT_EQ(data.file_name, u"read.vbalset"_s);
    EXPECT_EQ(data.hach_size, 20);
  }
}

TEST_F(TakeoffSettingFile, MissingListsAndLaboTestsFallBackToWhatTheDocumentHolds) {
  TBedAccumulateSettingData standard;
  {
    SCOPED_TRACE("no lists: standard lists, settings as before the read");
    // Starting from Marked separates three rules: absent lists turn standard, absent settings keep
    // the document's values, and absent records and file name end up empty.
    const std::string text = R"({"file_type":"VB_BED_ACCUMULATE_SET","file_version":101,"hach_data":{"hachs":[]}})";
    TBedAccumulateSettingData data = Marked();
    ASSERT_TRUE(data.ReadJson(Write(text)));
    EXPECT_EQ(data.base.SetKind, kItemListStandard);
    EXPECT_EQ(data.base.Names, standard.base.Names);
    EXPECT_EQ(data.hach_size, 33);
    EXPECT_EQ(data.round_num, 7);
    EXPECT_EQ(data.round_type, kRoundFirstClass);
    EXPECT_TRUE(data.datas.empty());
    EXPECT_TRUE(data.file_name.isEmpty());
  }
  {
    SCOPED_TRACE("empty labo_test_set, no labo_tests, no hach_size");
    // The pattern runs across a line break of kBaseFile and has to repeat it exactly. What remains
    // is "labo_test_set":[] with no labo_tests behind it.
    std::string text = Replaced(kBaseFile, R"([{"full_name":"T1","short_sheet":"s1","short_graph":"g1"}],
"labo_tests":[{"full_name":"T1","short_sheet":"s1","short_graph":"g1"}],)", "[],");
    text = Replaced(text, R"("hach_size":20,)", "");
    TBedAccumulateSettingData data = Marked();
    ASSERT_TRUE(data.ReadJson(Write(text)));
    // An empty set of definitions gives way to the one of a new document, while the tests in use
    // end up empty; Marked's "D" survives in neither.
    EXPECT_EQ(data.labo_test_store.Definitions, standard.labo_test_store.Definitions);
    EXPECT_TRUE(data.labo_test_store.TestsInUse.empty());
    EXPECT_EQ(data.hach_size, 33);
  }
}

TEST_F(TakeoffSettingFile, ReadTitleTakesTheSettingsOfATakeoffFileAndKeepsTheRecords) {
  TBedAccumulateSettingData data = Marked();
  ASSERT_TRUE(data.ReadTitle(Write(kBaseFile)));
  EXPECT_EQ(data.base.Names, (QStringList{u"A"_s, u"B"_s}));
  EXPECT_EQ(data.labo_test_store.TestsInUse.size(), 1u);
  EXPECT_EQ(data.round_num, 5);
  // A take-off file has no title or description, and those the document held are emptied, not
  // kept.
  EXPECT_TRUE(data.title.isEmpty());
  EXPECT_TRUE(data.description.isEmpty());
  // ReadJson would take "read.vbalset" from the file; ReadTitle leaves the document its own name
  // and its record.
  EXPECT_EQ(data.file_name, u"mine.vbalset"_s);
  EXPECT_EQ(data.datas.size(), 1u);
}

TEST_F(TakeoffSettingFile, TheSettingFileCarriesTitleAndNoRecordsAndPassesTheCheck) {
  TBedAccumulateSettingData data = Marked();
  const QString path = FHome.Root() + u"/saved.basl"_s;
  ASSERT_TRUE(data.WriteTitle(path));
  TZrJsonObject root;
  ASSERT_TRUE(root.LoadFromFile(path));
  EXPECT_TRUE(IsTakeoffSettingJson(root));
  QStringList keys;
  for (const auto& member : root.Members) keys << member->Key;
  // The whole key list is compared, order included. Neither "datas" nor "file_name" is in it, so
  // this form carries no records.
  EXPECT_EQ(keys, (QStringList{u"file_type"_s, u"file_version"_s, u"title"_s, u"description"_s, u"lists"_s,
                               u"hach_data"_s}));
  TBedAccumulateSettingData other;
  ASSERT_TRUE(other.ReadTitle(path));
  EXPECT_EQ(other.title, u"my title"_s);
  EXPECT_EQ(other.base.Names, QStringList{u"own"_s});
}

}  // namespace

// A take-off has its own bound, above the one of other JSON files; a save that would pass it is
// refused with the reason and leaves the file as it was, so whatever is saved opens again.
TEST_F(TakeoffSettingFile, ASaveOverTheTakeoffBoundIsRefusedWithTheReasonAndWhatIsSavedOpens) {
  // The bound has to be at least 209715200 bytes.
  EXPECT_GE(kTakeoffFileMaxBytes, qint64{200} * 1024 * 1024);
  TBedAccumulateSettingData data = Marked();
  for (int i = 0; i < 50; ++i) data.datas.push_back(data.datas.front());
  // This save, under the default bound, yields the exact byte count. The same document under
  // another name comes out just as long, so size and size - 1 are the tightest bounds on either
  // side of the limit.
  const QString measured = FHome.Root() + u"/measured.vbalset"_s;
  ASSERT_TRUE(data.WriteJson(measured));
  const qint64 size = QFileInfo(measured).size();

  const QString path = FHome.Root() + u"/bounded.vbalset"_s;
  // Earlier errors are cleared so that the reason checked below can only come from this save.
  ClearErrors();
  EXPECT_FALSE(data.WriteJson(path, size - 1));
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(WithFirstErrorReason(u"保存"_s),
            u"保存\nデータが大きすぎて保存できません("_s + QString::number(size) + u"バイト、上限"_s +
                QString::number(size - 1) + u"バイト)"_s);

  ClearErrors();
  // The bound is inclusive: a file of exactly size bytes is written and, below, read again.
  ASSERT_TRUE(data.WriteJson(path, size));
  TBedAccumulateSettingData read;
  EXPECT_TRUE(read.ReadJson(path, size));
  EXPECT_EQ(read.datas.size(), 51u);
  EXPECT_FALSE(read.ReadJson(path, size - 1));
  // No clearing is needed in between: the save and the read at the full size succeeded, so the
  // first reason is that of the refused read.
  EXPECT_EQ(WithFirstErrorReason(u"読み込み"_s),
            u"読み込み\nJSONファイルが大きすぎます(上限"_s + QString::number(size - 1) + u"バイト): "_s + path);
  EXPECT_EQ(FMessages.Count(), 0) << FMessages.Texts().join(u"|"_s).toStdString();
}

// Rows typed under the locked rows of a standard list come back in both file forms, after the
// standard rows as they are built today; a standard list of an older file reads as before.
TEST_F(TakeoffSettingFile, RowsAddedUnderAStandardListSurviveASaveAndARead) {
  TBedAccumulateSettingData data;
  ASSERT_EQ(data.base.SetKind, kItemListStandard);
  TAccumulateItemList standard;
  SetStandardBase(standard);
  // The added row leaves SetKind standard, which is the state under test: ten standard rows and a
  // typed one.
  data.base.Add(u"TESTASHIBA"_s, u"TS"_s);
  for (const QString& name : {u"added.basl"_s, u"added.vbalset"_s}) {
    SCOPED_TRACE(name.toStdString());
    const QString path = FHome.Root() + u'/' + name;
    // The extension picks the writer here and the matching reader below, so one loop body covers
    // both forms.
    ASSERT_TRUE(name.endsWith(u".basl"_s) ? data.WriteTitle(path) : data.WriteJson(path));
    TBedAccumulateSettingData read;
    ASSERT_TRUE(name.endsWith(u".basl"_s) ? read.ReadTitle(path) : read.ReadJson(path));
    EXPECT_EQ(read.base.SetKind, kItemListStandard);
    // The typed row comes back as the eleventh. A read that put the file's whole list behind the
    // built rows would give 21.
    EXPECT_EQ(read.base.Names, standard.Names + QStringList{u"TESTASHIBA"_s});
    EXPECT_EQ(read.base.Symbols, standard.Symbols + QStringList{u"TS"_s});
    EXPECT_EQ(read.sampling.Count(), data.sampling.Count());
  }
  // "Standard" with an empty list, as older files and the fixture here have it.
  TBedAccumulateSettingData old;
  ASSERT_TRUE(old.ReadJson(Write(kBaseFile)));
  TAccumulateItemList sampling;
  SetStandardSampling(sampling);
  // An empty "Standard" list means that no rows were added, not that there are none: the five
  // samplings are built.
  EXPECT_EQ(old.sampling.Names, sampling.Names);
}
