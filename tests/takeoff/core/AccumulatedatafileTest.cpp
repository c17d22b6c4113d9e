// The records of a take-off file: what each key reads as, what is written back (checked by a
// JSON reader of its own that also sees key order and value kinds), and a document that
// survives a second save byte for byte.
#include "Accumulatedatafile.h"

#include "Bedaccumulatesettingdata.h"
#include "Labotestdefinition.h"
#include "TakeoffTestHome.h"
#include "ZrDateTime.h"
#include "Zrerror.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The document is left open after the key "datas", so that a test adds just its array of records.
const std::string kHead = R"({"file_type":"VB_BED_ACCUMULATE_SET","file_version":101,"file_name":"",
"lists":{"base":{"set":"Standard"},"soil_type":{"set":"Standard"},"soil_type_spt":{"set":"Standard"},
"site_test":{"set":"Standard"},"sampling":{"set":"Standard"}},"hach_data":{"hachs":[]},"datas":)";

class TakeoffRecordFile : public TTakeoffHome {
 protected:
  // The standard laboratory tests in place, so that reading a file shows nothing.
  void SetUp() override {
    // The base class goes first because the path used next lies in the home it prepares. If the
    // write fails, the fatal failure in SetUp keeps the test body from running.
    TTakeoffHome::SetUp();
    ASSERT_TRUE(WriteLaboTestFile(GetDefaultLaboTestFilePath(), {{u"土の粒度試験"_s, u"粒度"_s, u"粒"_s}}));
  }
  QString TakeoffPath() const { return FHome.Root() + u"/site/take.vbalset"_s; }
  QString WriteTakeoff(const std::string& datas) const {
    QDir().mkpath(FHome.Root() + u"/site"_s);
    // The brace closes the object that kHead opens. The path is the same for each call, so a later
    // case replaces the file of the one before.
    return WriteFile(u"site/take.vbalset"_s, QByteArray::fromStdString(kHead + datas + "}"));
  }
  // True when the Python expression over the written file `d` (key order kept) holds.
  static bool PythonHolds(const QString& path, const QString& expression) {
    // The expression can use d for the document, r for its records and k for an object's keys in
    // file order. The script exits with 0 when it holds and 1 when it does not; a Python
    // exception, such as a missing key, ends with 1 as well.
    const QString script =
        u"import json,sys,collections\n"
        u"d=json.load(open(sys.argv[1],encoding='utf-8'),object_pairs_hook=collections.OrderedDict)\n"
        u"r=d['datas']\nk=lambda o: list(o.keys())\n"
        u"sys.exit(0 if ("_s + expression + u") else 1)\n"_s;
    QProcess python;
    // The path goes in as an argument rather than into the script text, so it needs no quoting.
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
    // False also when the interpreter cannot be started or runs past 30 seconds; in those cases no
    // Python output is reported.
    if (!python.waitForFinished(30000)) return false;
    // An expression that is merely false leaves this text empty, while a wrong key or index brings
    // its traceback into the test log.
    if (python.exitCode() != 0) ADD_FAILURE() << python.readAllStandardError().toStdString();
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
  }
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
};

// One row is a full round trip: datas is read from a file, check looks at the records in memory,
// and written looks at the file saved from them.
struct RecordCase {
  const char* what;
  std::string datas;
  std::function<void(const TBedAccumulateSettingData&)> check;
  QString written;  // Python over the rewritten file; r is its "datas"
};

TEST_F(TakeoffRecordFile, EachKeyReadsAndIsWrittenBackInItsForm) {
  // Some rows work mainly through their written form. 12.34999 goes out as 12.34, cut and not
  // rounded, and "abc" as empty text. In the stamps, 2024/05 lacks a day and gets the 1st, month
  // 13 makes no date and gives 1900/01/01, and hour 24 gives 00-00-00. A field that is no number
  // counts as 0 in the time, so 10-y-7 becomes 10-00-07, while a year of x becomes 2000.
  const std::vector<RecordCase> cases = {
      {"an element without org_file is left out",
       R"([{"org_file":"/a/B-1.xml"},{"org_file":""},{"org_file":"/a/B-3.xml"}])",
       [](const TBedAccumulateSettingData& d) {
         // The dropped element leaves no gap: the third one in the file is at index 1.
         ASSERT_EQ(d.datas.size(), 2u);
         EXPECT_EQ(d.datas[1].org_file, u"/a/B-3.xml"_s);
       },
       u"len(r)==2"_s},
      {"borings absent keeps the main hole", R"([{"org_file":"/a/B-1.xml"}])",
       [](const TBedAccumulateSettingData& d) {
         // With the key absent, the hole a new record starts with stays in place. The next row
         // shows the contrast: an empty array removes it.
         ASSERT_EQ(d.datas[0].borings.size(), 1u);
         EXPECT_EQ(d.datas[0].borings[0].Value, 0);
       },
       u"len(r[0]['borings'])==1 and r[0]['borings'][0]['length']=='' and r[0]['borings'][0]['is_all_core'] is False"_s},
      {"borings [] leaves none", R"([{"org_file":"/a/B-1.xml","borings":[]}])",
       [](const TBedAccumulateSettingData& d) { EXPECT_TRUE(d.datas[0].borings.empty()); }, u"r[0]['borings']==[]"_s},
      {"diameters sorted and the hole ends at the deepest",
       R"([{"org_file":"/a/B-1.xml","borings":[{"length":"10.00","pore_sizes":[{"lower_depth":"12.30","pore_size":86},{"lower_depth":"5.00"}]}]}])",
       [](const TBedAccumulateSettingData& d) {
         // The entries come in as 12.30 and 5.00 m and are sorted by depth. The one at 5.00 m has
         // no pore_size and reads as 66. The hole's own length of 10.00 gives way to the deepest
         // diameter, 12.30, and a missing is_all_core reads as true in a hole the file does list.
         const TAccumulateBoring& b = d.datas[0].borings[0];
         ASSERT_EQ(b.pore_sizes.size(), 2u);
         EXPECT_EQ(b.pore_sizes[0].Value, 66);
         EXPECT_EQ(b.pore_sizes[1].Value, 86);
         EXPECT_EQ(b.Depth.GetText(), u"12.30"_s);
         EXPECT_TRUE(b.is_all_core);
       },
       u"r[0]['borings'][0]['length']=='12.30' and [p['pore_size'] for p in r[0]['borings'][0]['pore_sizes']]==[66,86]"
       u" and k(r[0]['borings'][0])==['number','length','is_all_core','pore_sizes']"_s},
      {"thickness computed along the array, length ignored",
       R"([{"org_file":"/a/B-1.xml","rock_soils":[{"upper_depth":"2.00","lower_depth":"5.00","subs":[{"lower_depth":"3.55","length":"9.99"},{"lower_depth":"5.00"},{"lower_depth":""}]}]}])",
       [](const TBedAccumulateSettingData& d) {
         // Thicknesses are worked out after sorting. The unset depth comes first and has none;
         // then 3.55 - 2.00 = 1.55, measured from the layer's top, and 5.00 - 3.55 = 1.45. The
         // 9.99 in the file has no effect.
         const auto& subs = d.datas[0].rock_soils[0].subs;
         ASSERT_EQ(subs.size(), 3u);
         EXPECT_EQ(subs[1].length.GetText(), u"1.55"_s);  // sorted: the unset depth first
         EXPECT_EQ(subs[2].length.GetText(), u"1.45"_s);
         EXPECT_TRUE(subs[0].length.IsNoValue());
       },
       u"[s['length'] for s in r[0]['rock_soils'][0]['subs']]==['','1.55','1.45']"_s},
      {"group_code 2 writes class2 back",
       R"([{"org_file":"/a/B-1.xml","rock_soils":[{"group_code":2,"class1":{"rock":"11"},"class2":{"rock":"12","form":"x"}}]}])",
       [](const TBedAccumulateSettingData& d) {
         // The number in the file is one lower than in memory: 2 reads as 3 and goes back as 2. A
         // form of "x" is no number and leaves that code unset, without harm to the rock code
         // beside it.
         const TAccumulateSoil& s = d.datas[0].rock_soils[0];
         EXPECT_EQ(s.group_code, 3);
         EXPECT_EQ(s.class2.Rock.GetText(), u"12"_s);
         EXPECT_EQ(s.class2.Rock.GetTag(), 0);
         EXPECT_TRUE(s.class2.RockForm.IsNoValue());
       },
       u"r[0]['rock_soils'][0]['group_code']==2 and r[0]['rock_soils'][0]['class2']['rock']=='12'"
       u" and k(r[0]['rock_soils'][0])==['rock_soil','upper_depth','lower_depth','group_code','class1','class2','subs','org_depth']"_s},
      {"class2 on kind 1 is read and not written",
       R"([{"org_file":"/a/B-1.xml","rock_soils":[{"group_code":0,"class2":{"rock":"12"}}]}])",
       [](const TBedAccumulateSettingData& d) { EXPECT_EQ(d.datas[0].rock_soils[0].class2.Rock.GetText(), u"12"_s); },
       u"'class2' not in r[0]['rock_soils'][0]"_s},
      {"no class1 and a class1 that is no object give 999999999",
       R"([{"org_file":"/a/B-1.xml","rock_soils":[{"lower_depth":"1.00"},{"lower_depth":"2.00","class1":"7"}]}])",
       [](const TBedAccumulateSettingData& d) {
         // A missing class1 and one that is a string end the same way: the rock code is the value
         // 999999999, not an unset one, and it is written back as such, while the other three
         // codes are written empty.
         EXPECT_EQ(d.datas[0].rock_soils[0].class1.Rock.GetValue(), 999999999);
         EXPECT_EQ(d.datas[0].rock_soils[1].class1.Rock.GetValue(), 999999999);
       },
       u"r[0]['rock_soils'][0]['class1']==dict(rock='999999999',form='',mrock='',mform='')"_s},
      {"accumulate_type other and x, property_code 8",
       R"([{"org_file":"/a/B-1.xml","accumulate_type":"x","fault_fracture":[{"property_code":8},{"property_code":9}]}])",
       [](const TBedAccumulateSettingData& d) {
         // An accumulate_type that is not known falls back to other. Property code 8 reads as -1
         // and is written as 0, so the 8 does not survive a save; 9 passes through unchanged.
         EXPECT_EQ(d.datas[0].accumulate_type, kAccumulateTypeOther);
         EXPECT_EQ(d.datas[0].fault_fracture[0].CharacterCode, -1);
         EXPECT_EQ(d.datas[0].fault_fracture[1].CharacterCode, 9);
       },
       u"r[0]['accumulate_type']=='other' and [f['property_code'] for f in r[0]['fault_fracture']]==[0,9]"_s},
      {"particle-size keys and the SPT sampler",
       R"([{"org_file":"/a/B-1.xml","samplings":[{"site_test":"標準貫入試験","tests":[{"name":"","test":"土の粒度試験"},{"name":"粒度","test":"土の粒度試験"},{"name":"含水","test":"土の含水比試験","particle_size_test_type":"sieve"},{"name":"F","test":"土の粒度試験","particle_size_test_type":"togather"}]}]}])",
       [](const TBedAccumulateSettingData& d) {
         // Of four tests three remain, since the one with an empty name is dropped. A missing
         // particle-size key reads as indiscriminate for 土の粒度試験. For 土の含水比試験 the key "sieve" is
         // ignored and no key is written. "togather" is the spelling the file uses, in both
         // directions. accumulate_test has no key here and takes the text of site_test.
         const TAccumulateSampling& s = d.datas[0].samplings[0];
         EXPECT_EQ(s.accumulate_test, u"標準貫入試験"_s);
         ASSERT_EQ(s.tests.size(), 3u);
         EXPECT_EQ(s.tests[0].particle_size_test_type, kParticleSizeIndiscriminate);
         EXPECT_EQ(s.tests[1].particle_size_test_type, kParticleSizeNotSet);
         EXPECT_EQ(s.tests[2].particle_size_test_type, kParticleSizeTogether);
       },
       u"[t.get('particle_size_test_type') for t in r[0]['samplings'][0]['tests']]==['indiscriminate',None,'togather']"_s},
      {"depths are cut to centimetres",
       R"([{"org_file":"/a/B-1.xml","spts":[{"upper_depth":"12.34999","lower_depth":"-0.25"},{"upper_depth":"abc","lower_depth":""}]}])",
       [](const TBedAccumulateSettingData& d) { EXPECT_TRUE(d.datas[0].spts[1].UpperDepth.IsNoValue()); },
       u"[(s['upper_depth'],s['lower_depth']) for s in r[0]['spts']]==[('12.34','-0.25'),('','')]"_s},
      {"stamps: short fields, missing, and fields that make no date",
       R"([{"org_file":"/a/1","date_stump":"2024/5/1"},{"org_file":"/a/2"},{"org_file":"/a/3","date_stump":"2024/05"},{"org_file":"/a/4","date_stump":"2024/13/01","time_stump":"24-00-00"},{"org_file":"/a/5","date_stump":"x/2/3","time_stump":"10-y-7"}])",
       [](const TBedAccumulateSettingData&) {},
       u"[(e['date_stump'],e['time_stump']) for e in r]==[('2024/05/01','00-00-00'),('1900/01/01','00-00-00'),"
       u"('2024/05/01','00-00-00'),('1900/01/01','00-00-00'),('2000/02/03','10-00-07')]"_s},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages from earlier rows are dropped, so the count below belongs to this row.
    FMessages.Clear();
    TBedAccumulateSettingData data;
    ASSERT_TRUE(data.ReadJson(WriteTakeoff(c.datas)));
    ASSERT_FALSE(data.datas.empty());
    // A fatal assertion inside check leaves just the lambda, so the row is still written and
    // compared after it.
    c.check(data);
    // One row is expected to show a message, the one that drops an element, and it is found by the
    // start of its title. Rewording that title changes which count is expected.
    EXPECT_EQ(FMessages.Count(), std::string(c.what).starts_with("an element without") ? 1 : 0);
    const QString out = FHome.Root() + u"/out.vbalset"_s;
    ASSERT_TRUE(data.WriteJson(out));
    EXPECT_TRUE(PythonHolds(out, c.written));
  }
}

TEST_F(TakeoffRecordFile, AMissingSourceIsRelinkedBesideTheTakeoffFile) {
  QDir().mkpath(FHome.Root() + u"/site"_s);
  // B-1.xml is the one source put beside the take-off file; B-2.xml is not, so its path has to
  // stay as the file gives it.
  const QString beside = WriteFile(u"site/B-1.xml"_s, "<x/>");
  // In the raw string the doubled backslashes are JSON escapes, so the path read is
  // C:\old\B-1.xml. It is relinked by its name alone, which means backslashes must split a path
  // even where the system uses slashes.
  const std::string datas = R"([{"org_file":"/gone/B-1.xml"},{"org_file":"C:\\old\\B-1.xml"},{"org_file":"/gone/B-2.xml"}])";
  TBedAccumulateSettingData data;
  ASSERT_TRUE(data.ReadJson(WriteTakeoff(datas)));
  ASSERT_EQ(data.datas.size(), 3u);
  EXPECT_EQ(data.datas[0].org_file, beside);
  EXPECT_EQ(data.datas[1].org_file, beside);
  EXPECT_EQ(data.datas[2].org_file, u"/gone/B-2.xml"_s);
}

// A share of the first class below 0 reads as the whole sub-layer and is recorded as a warning
// with the value, the take-off file that holds it and the record's boring, for the window to
// tell; every other share is taken as the file gives it, without a word.
TEST_F(TakeoffRecordFile, ANegativeFirstClassShareReadsAsTheWholeSubLayerWithAWarning) {
  const struct {
    const char* what;
    std::vector<std::int64_t> shares;  // of the sub-layers, top down
    std::vector<std::int32_t> read;
    QString told;  // the value the warning names; empty: none
  } cases[] = {
      {"-1", {-1}, {100}, u"-1"_s},
      {"0", {0}, {0}, QString()},
      {"49", {49}, {49}, QString()},
      {"101", {101}, {101}, QString()},
      {"10^9", {1000000000}, {1000000000}, QString()},
      {"two negatives of one record told once, with the first", {-7, -1, 30}, {100, 100, 30}, u"-7"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The sub-layers get bottoms of 1.00, 2.00, 3.00 m and so on, already in depth order, so the
    // sort on reading leaves the shares in the order of the case.
    std::string subs;
    for (std::size_t i = 0; i < c.shares.size(); ++i)
      subs += (i ? "," : "") + std::string(R"({"lower_depth":")") + std::to_string(i + 1) +
              R"(.00","type1":"砂","type2":"礫","type1_per":)" + std::to_string(c.shares[i]) + "}";
    // The second record has no share of its own: it reads as 100 and says nothing.
    const std::string datas = R"([{"org_file":"/a/B-1.xml","boring":"No.1","rock_soils":[{"upper_depth":"0.00","lower_depth":"9.00","subs":[)" +
                              subs + R"(]}]},{"org_file":"/a/B-2.xml","boring":"No.2","rock_soils":[{"subs":[{"lower_depth":"1.00"}]}]}])";
    FMessages.Clear();
    // Warnings and messages are both emptied before the read, so what is counted afterwards comes
    // from this case.
    ClearErrors();
    TBedAccumulateSettingData data;
    ASSERT_TRUE(data.ReadJson(WriteTakeoff(datas)));
    ASSERT_EQ(data.datas.size(), 2u);
    QStringList warnings;
    for (int i = 0; i < GetWarningCount(); ++i)
      warnings << GetWarning(i).Message + u" | "_s + GetWarning(i).Place + u" | "_s + GetWarning(i).Value;
    // The file the user opens to find the value, and the record it belongs to.
    const QString told = u"区分1比率に負の値("_s + c.told + u")があるため、100として読み込みました: "_s + TakeoffPath() +
                         u" (ボーリング No.1) | "_s + TakeoffPath() + u" | "_s + c.told;
    // The full list is compared, not just its first entry: with shares -7, -1 and 30, a second
    // warning for the -1 would fail the case.
    EXPECT_EQ(warnings, c.told.isEmpty() ? QStringList() : QStringList{told});
    // The value is told as a warning and nothing more: it must not count as an error, nor be shown
    // as a message while the file is being read.
    EXPECT_EQ(GetErrorCount(), 0);
    EXPECT_EQ(FMessages.Count(), 0);
    std::vector<std::int32_t> read;
    for (const TAccumulateSoilSub& sub : data.datas[0].rock_soils[0].subs) read.push_back(sub.type1_per);
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(data.datas[1].rock_soils[0].subs[0].type1_per, 100);
    // Saved again, the file holds the shares as read.
    const QString out = FHome.Root() + u"/out.vbalset"_s;
    // The negative value does not outlive a save: -7, -1 and 30 are written as 100, 100 and 30, so
    // reading the new file would find nothing to warn about.
    ASSERT_TRUE(data.WriteJson(out));
    QStringList expected;
    for (const std::int32_t share : c.read) expected << QString::number(share);
    EXPECT_TRUE(PythonHolds(out, u"[s['type1_per'] for s in r[0]['rock_soils'][0]['subs']]==["_s +
                                     expected.join(u',') + u"]"_s));
  }
}

TEST(AccumulateFileName, TheNameFollowsTheLastSeparator) {
  EXPECT_EQ(AccumulateFileNamePart(u"C:\\old\\B-1.xml"_s), u"B-1.xml"_s);
  EXPECT_EQ(AccumulateFileNamePart(u"/a/b/B-2.xml"_s), u"B-2.xml"_s);
  // A drive letter's colon counts as a separator too, so the name is found in a path without a
  // slash or backslash.
  EXPECT_EQ(AccumulateFileNamePart(u"D:B-3.xml"_s), u"B-3.xml"_s);
  EXPECT_EQ(AccumulateFileNamePart(u"B-4.xml"_s), u"B-4.xml"_s);
  // A path that ends in a separator has no name, and the result is empty rather than the last
  // folder.
  EXPECT_EQ(AccumulateFileNamePart(u"/a/"_s), QString());
}

// A record using every key: two-class layers, three holes, four split types, fault codes.
TAccumulateData HandMadeRecord(int n) {
  TAccumulateData data;
  data.org_file = u"/logs/B-"_s + QString::number(n) + u".xml"_s;
  data.date_time_stump = ZrDateTimeValue(QDate(2024, 3, 9), QTime(13, 5, 7));
  // Odd numbers are rock and even ones other, so the three records of the round trip cover both.
  data.accumulate_type = n % 2 ? kAccumulateTypeRock : kAccumulateTypeOther;
  data.survey = u"調査"_s;
  data.boring = u"B-"_s + QString::number(n);
  data.address = u"所在地"_s;
  data.angle = 180;
  data.base_type = u"平坦地足場"_s;
  for (int i = 0; i < 3; ++i) {
    TAccumulateSoil soil;
    // A whole number given to TDepth counts hundredths of a millimetre: 300000 is 3.00 m. The
    // layers run from 0 to 3, 3 to 6 and 6 to 9 m, each starting where the one above ends.
    soil.SetRange(TDepth(i * 300000), TDepth((i + 1) * 300000));
    soil.Text = u"層"_s + QString::number(i);
    soil.group_code = i + 1;
    soil.class1.Rock = TTaggedInt(10 + i, 0);
    soil.class1.RockForm = TTaggedInt(20 + i, 0);
    // The first layer gets no second class, because class2 is not written for that kind and a
    // value set here would be lost in the file.
    if (i > 0) soil.class2.MetamorphicRock = TTaggedInt(30 + i, 0);
    TAccumulateSoilSub upper, lower;
    upper.Depth = TDepth(i * 300000 + 123000);  // whole centimetres: the file holds no finer depth
    // The reader ignores the stored length and works it out from the boundaries, so the length is
    // derived by the same rule here. One set by hand could differ between the two saves.
    upper.length = AccumulateThickness(soil.UpperDepth, upper.Depth);
    upper.type1 = u"砂"_s;
    upper.type2 = u"礫"_s;
    upper.type1_per = 70;
    upper.rock_class = u"CM"_s;
    lower.Depth = soil.Depth;
    lower.length = AccumulateThickness(upper.Depth, lower.Depth);
    soil.subs = {upper, lower};
    // The extra 5 is 0.05 mm, finer than the centimetres the file holds. It is gone after the
    // first save, and the second file must still match the first.
    soil.org_depth = TDepth((i + 1) * 300000 + 5);
    data.rock_soils.push_back(soil);
  }
  // Removes the hole a new record starts with; otherwise there would be four, with number 0 twice.
  data.borings.clear();
  for (int h = 0; h < 3; ++h) {
    TAccumulateBoring boring;
    boring.Value = h;
    boring.is_all_core = h != 1;
    TDepthIntObject a, b;
    a.Depth = TDepth(400000);
    a.Value = 116;
    b.Depth = TDepth(900000);
    b.Value = 86;
    // The diameters are in depth order and the hole ends at the deepest, 9.00 m. Reading enforces
    // both, so a record that broke either would come out differently in the second save.
    boring.pore_sizes = {a, b};
    boring.Depth = b.Depth;
    data.borings.push_back(boring);
  }
  TAccumulateSPT spt;
  spt.UpperDepth = TDepth(100000);
  spt.Depth = TDepth(130000);
  spt.Text = u"砂"_s;
  spt.accumulate_soil = u"砂・砂質土"_s;
  data.spts.push_back(spt);
  TAccumulateSiteTest test;
  test.UpperDepth = TDepth(200000);
  test.Depth = TDepth(250000);
  test.Text = u"ルジオン試験"_s;
  test.accumulate_test = u"ルジオン試験"_s;
  data.site_tests.push_back(test);
  TAccumulateSampling sampling;
  sampling.UpperDepth = TDepth(300000);
  sampling.Depth = TDepth(380000);
  sampling.Text = u"固定ピストン式(水圧式)"_s;
  sampling.accumulate_test = u"シンウォール"_s;
  sampling.id = u"T-1"_s;
  // The opposite of the default, so a reader that skipped this key would show up as a difference
  // in the second file.
  sampling.record = false;
  // The loop needs the particle-size constants to follow each other without a gap. The tests it
  // adds are all 土の粒度試験, since for the other test shown the key is not kept.
  for (int type = kParticleSizeIndiscriminate; type <= kParticleSizeTogether; ++type)
    sampling.tests.push_back({u"粒度"_s + QString::number(type), u"土の粒度試験"_s, type});
  sampling.tests.push_back({u"含水"_s, u"土の含水比試験"_s, kParticleSizeNotSet});
  data.samplings.push_back(sampling);
  // -1 has no form of its own in the file and goes out as 0, so the second save shows whether that
  // 0 comes back to the same state.
  for (int code : {1, 9, -1}) {
    TFaultFractureClass fault;
    fault.UpperDepth = TDepth(500000);
    // -25000 is -0.25 m, a depth with a zero whole part, where a minus sign is easily lost in
    // formatting.
    fault.Depth = TDepth(-25000);
    fault.Character = u"破砕"_s;
    fault.CharacterCode = code;
    data.fault_fracture.push_back(fault);
  }
  return data;
}

// The record is written, read into a fresh object and written again. A value that reading changes
// or drops, or that writing formats in two ways, makes the files differ.
TEST_F(TakeoffRecordFile, AHandMadeDocumentIsWrittenAgainByteForByte) {
  TBedAccumulateSettingData data;
  data.file_name = u"/site/take.vbalset"_s;
  for (int n = 1; n <= 3; ++n) data.datas.push_back(HandMadeRecord(n));
  const QString first = FHome.Root() + u"/first.vbalset"_s;
  const QString second = FHome.Root() + u"/second.vbalset"_s;
  ASSERT_TRUE(data.WriteJson(first));
  TBedAccumulateSettingData read;
  ASSERT_TRUE(read.ReadJson(first));
  ASSERT_TRUE(read.WriteJson(second));
  const QByteArray a = Bytes(first), b = Bytes(second);
  // Walks to the first differing byte so that a failure can print about 80 bytes on each side from
  // both files instead of the whole documents.
  qsizetype at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  EXPECT_TRUE(a == b) << "first difference at byte " << at << ": " << a.mid(at - 80, 160).toStdString()
                      << "\n---\n" << b.mid(at - 80, 160).toStdString();
  // Two equal files could still share a mistake, such as a key missing from both, so the first one
  // is also checked by itself for its key order and for some values: 123000 has to read 1.23, and
  // the codes 1, 9 and -1 have to read 1, 9 and 0.
  EXPECT_TRUE(PythonHolds(first,
                          u"k(d)==['file_type','file_version','file_name','lists','hach_data','datas']"
                          u" and k(r[0])==['org_file','date_stump','time_stump','accumulate_type','survey','boring',"
                          u"'address','angle','base_type','rock_soils','borings','spts','site_tests','samplings','fault_fracture']"
                          u" and k(r[0]['rock_soils'][0]['subs'][0])==['lower_depth','length','type1','type2','type1_per','rock_class']"
                          u" and k(r[0]['samplings'][0])==['upper_depth','lower_depth','site_test','accumulate_test','id','record','tests']"
                          u" and r[0]['date_stump']=='2024/03/09' and r[0]['time_stump']=='13-05-07'"
                          u" and r[0]['rock_soils'][0]['subs'][0]['length']=='1.23'"
                          u" and [f['property_code'] for f in r[0]['fault_fracture']]==[1,9,0]"
                          u" and r[0]['fault_fracture'][0]['lower_depth']=='-0.25'"_s));
  EXPECT_EQ(FMessages.Count(), 0);
}

}  // namespace
