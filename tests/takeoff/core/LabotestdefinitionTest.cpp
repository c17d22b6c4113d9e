// The laboratory tests of a take-off: definition files (fields, encodings, line ends, what a
// round trip loses), the standard file and the store's messages, and the tests in use with
// their particle-size rows and counts.
#include "Labotestdefinition.h"

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "TakeoffTestHome.h"
#include "ZrMessage.h"
#include "ZrRefusedSave.h"
#include "ZrTestSupport.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// GoogleTest finds this printer by argument-dependent lookup, so it stays in the global namespace
// beside the type; from the unnamed namespace below it would not be found. It also prints the
// elements when two lists compare unequal, in struct order: full name, sheet, graph.
void PrintTo(const TLaboTestDefinition& d, std::ostream* os) {
  *os << '{' << d.FullName.toStdString() << " | " << d.ShortSheet.toStdString() << " | "
      << d.ShortGraph.toStdString() << '}';
}

namespace {

using Rows = TLaboTestDefinitions;

// A definition and a sampling carry the first name. The two names with a suffix are the rows it
// turns into when a boring's particle-size tests are split.
const QString kParticle = u"土の粒度試験"_s;
const QString kSed = u"土の粒度試験(沈降)"_s;
const QString kSieve = u"土の粒度試験(フルイ)"_s;

// The one list of the three encoded fixtures.
const Rows kFixtureList = {
    {u"土の粒度試験"_s, u"粒度"_s, u"粒"_s},
    {u"土の一軸圧縮試験"_s, u"一軸"_s, u"qu"_s},
    {u"土粒子の密度試験"_s, u"含水"_s, u"w"_s},
};

// The text ends at its first zero byte, so input with an embedded zero has to be built with an
// explicit length instead.
QByteArray Utf8WithMark(const char* text) { return QByteArray("\xEF\xBB\xBF") + QByteArray(text); }

// A sampling with tests given as (test, particle-size type); the source name is the test's.
TAccumulateSampling Sampling(std::initializer_list<std::pair<QString, int>> tests) {
  TAccumulateSampling sampling;
  // Entries keep the order given and repeats are not merged, because the counting tests rely on
  // each entry being counted by itself.
  for (const auto& [test, type] : tests) sampling.tests.push_back({test, test, type});
  return sampling;
}
// Fills the samplings and leaves the rest of the record at its defaults, which is enough for
// collecting and counting tests.
TAccumulateData Record(std::initializer_list<TAccumulateSampling> samplings) {
  TAccumulateData record;
  record.samplings.assign(samplings.begin(), samplings.end());
  return record;
}

class LaboTestFiles : public TTakeoffHome {
 protected:
  // One definition, then zero bytes up to `size` (a line of no content).
  QString LargeFile(const QString& name, qint64 size) {
    // The file has to exist before it is resized by path. The growth adds bytes after the CR LF,
    // so the first line stays a valid definition whatever the size.
    const QString path = WriteFile(name, QByteArray("a,b,c\r\n"));
    QFile file(path);
    // A failed resize gives an empty path, so a file of the wrong length is never handed on as one
    // of the size asked for.
    if (!file.resize(size)) return QString();
    return path;
  }
};
// The temporary home matters here although no test names it: constructing a
// TBedAccumulateSettingData looks for the standard file, and must not find one that belongs to the
// user running the tests.
class LaboTestsInUse : public TTakeoffHome {};
class LaboTestStore : public TTakeoffHome {
 protected:
  // Opens the file without making its folder, so it relies on GetDefaultLaboTestFilePath leaving
  // the folder in place. The bytes are on disk on return, because the QFile destructor closes the
  // file. A failed ASSERT leaves just this helper; the calling test runs on.
  void WriteStandardFile(const QByteArray& bytes) {
    const QString path = GetDefaultLaboTestFilePath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
  }
};

}  // namespace

// A line holds sheet, graph, full name, while the struct starts with the full name: "a,b,c" reads
// as {c, a, b}. Once a first definition has been read, a later line with another number of fields
// is skipped and the read still succeeds.
TEST_F(LaboTestFiles, LinesGiveDefinitionsOnlyWithExactlyThreeFields) {
  struct Case {
    const char* what;
    QByteArray bytes;
    Rows expected;
  };
  // In the last case two blank lines vanish, but ",," has two commas and so gives a definition of
  // three empty fields. Five rows result: c, f, i, the empty one and l. The final line counts
  // although no line end follows it.
  const Case cases[] = {
      {"full name last", Utf8WithMark("粒度,粒,土の粒度試験"), {{kParticle, u"粒度"_s, u"粒"_s}}},
      {"blanks and tabs around each field", Utf8WithMark(" 粒度 ,\t粒 ,  土の粒度試験\t \r\n"),
       {{kParticle, u"粒度"_s, u"粒"_s}}},
      {"an empty middle field", Utf8WithMark("粒度,,土の粒度試験"), {{kParticle, u"粒度"_s, QString()}}},
      {"a later line with one comma", Utf8WithMark("a,b,c\r\n粒度,土の粒度試験"), {{u"c"_s, u"a"_s, u"b"_s}}},
      {"a later line with three commas", Utf8WithMark("a,b,c\r\n粒度,粒,土の粒度,試験"), {{u"c"_s, u"a"_s, u"b"_s}}},
      {"blank lines before the first definition", Utf8WithMark("\r\n \t\r\na,b,c"), {{u"c"_s, u"a"_s, u"b"_s}}},
      {"an empty file", QByteArray(), {}},
      {"an ideographic space is no blank", Utf8WithMark("\xE3\x80\x80粒度,粒,土の粒度試験"),
       {{kParticle, u"\u3000粒度"_s, u"粒"_s}}},
      {"CR LF, CR and LF, blank lines skipped", Utf8WithMark("a,b,c\r\n\r\nd,e,f\rg,h,i\n\n,,\nj,k,l"),
       {{u"c"_s, u"a"_s, u"b"_s}, {u"f"_s, u"d"_s, u"e"_s}, {u"i"_s, u"g"_s, u"h"_s}, {}, {u"l"_s, u"j"_s, u"k"_s}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = WriteFile(u"case.lts"_s, c.bytes);
    // The list starts with a row of its own to show that a successful read replaces the content
    // rather than adding to it. Even the empty file succeeds and empties the list.
    Rows list = {{u"before"_s, u"b"_s, u"b"_s}};
    EXPECT_TRUE(ReadLaboTestFile(path, list));
    EXPECT_EQ(list, c.expected);
  }
}

TEST_F(LaboTestFiles, TheMarkSelectsTheEncodingElseCp932) {
  // The three files hold the same definitions and differ in encoding. The CP932 one has no mark,
  // so it takes the fallback.
  for (const char* name : {"labotest-cp932.lts", "labotest-utf8-bom.lts", "labotest-utf16be.lts"}) {
    SCOPED_TRACE(name);
    Rows list;
    ASSERT_TRUE(ReadLaboTestFile(ZrTestDataPath(u"takeoff/"_s + QString::fromLatin1(name)), list));
    EXPECT_EQ(list, kFixtureList);
  }
  // The same list in UTF-16 little-endian with its mark.
  QString text = u"粒度,粒,土の粒度試験\r\n"_s;
  QByteArray bytes("\xFF\xFE");
  // Copies the string's memory as it stands, two bytes for each code unit. These bytes are in the
  // byte order of the machine, which agrees with the FF FE mark on a little-endian host.
  bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  Rows list;
  ASSERT_TRUE(ReadLaboTestFile(WriteFile(u"le.lts"_s, bytes), list));
  EXPECT_EQ(list, (Rows{{kParticle, u"粒度"_s, u"粒"_s}}));
}

// The bound is inclusive: a file of exactly ZrXmlMaxInputBytes reads, and one byte more is refused
// in the next test. The long run of zero bytes has no commas, so it is skipped like any later line
// without three fields.
TEST_F(LaboTestFiles, AFileAtTheSettingBoundReads) {
  Rows list;
  EXPECT_TRUE(ReadLaboTestFile(LargeFile(u"bound.lts"_s, ZrXmlMaxInputBytes), list));
  EXPECT_EQ(list, (Rows{{u"c"_s, u"a"_s, u"b"_s}}));
}

// The opposite of a successful read: on failure the caller's list must keep its rows, which is why
// it starts out filled.
TEST_F(LaboTestFiles, AFileThatDoesNotReadLeavesTheListAsItWas) {
  QDir(FHome.Root()).mkdir(u"folder.lts"_s);
  // Adjacent literals are split where a hex escape would otherwise swallow the following letter
  // "a" as another digit. The UTF-16 case passes length 4 because of its zero byte; adding "b"
  // makes five bytes: the mark, one whole unit and half a unit. In the JSON case the line with
  // "1,2,3" has two commas and would pass as a definition, so the file is refused by its first
  // line with content, "{".
  const struct {
    const char* what;
    QString path;
  } cases[] = {
      {"missing", FHome.Root() + u"/missing.lts"_s},
      {"a folder", FHome.Root() + u"/folder.lts"_s},
      {"not CP932", WriteFile(u"bad-sjis.lts"_s, QByteArray("a,b,\x81\x7F\r\n"))},
      {"not UTF-8 after its mark", WriteFile(u"bad-utf8.lts"_s, QByteArray("\xEF\xBB\xBF" "a,b,\xFF\r\n"))},
      {"half a UTF-16 code unit", WriteFile(u"bad-utf16.lts"_s, QByteArray("\xFE\xFF\x00" "a", 4) + "b")},
      {"a first line with one comma", WriteFile(u"one-comma.lts"_s, QByteArray("a,b\r\nc,d,e\r\n"))},
      {"a first line with three commas", WriteFile(u"three-commas.lts"_s, QByteArray("a,b,c,d\r\nc,d,e\r\n"))},
      {"a JSON file", WriteFile(u"setting.lts"_s, QByteArray("\r\n{\r\n  \"a\": \"1,2,3\"\r\n}\r\n"))},
      {"larger than the setting bound", LargeFile(u"large.lts"_s, ZrXmlMaxInputBytes + 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rows list = kFixtureList;
    EXPECT_FALSE(ReadLaboTestFile(c.path, list));
    EXPECT_EQ(list, kFixtureList);
  }
  // Reading reports failure through its result alone. The messages come from TLaboTestStore, which
  // knows whether the standard file or a chosen one was meant.
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(LaboTestFiles, WritingIsCp932WithCrLfAndLosesWhatCannotReadBack) {
  // Three rows for three outcomes: one that survives the round trip, one whose comma in the full
  // name breaks its line, and one whose characters the encoding lacks.
  const Rows list = {
      {kParticle, u"粒度"_s, u"粒"_s},
      {u"a,b"_s, u"x"_s, u"y"_s},           // its line gets four fields
      {u"한국"_s, u"s"_s, u"g"_s},            // CP932 has no Hangul
  };
  const QString path = FHome.Root() + u"/out.lts"_s;
  ASSERT_TRUE(WriteLaboTestFile(path, list));
  const QByteArray bytes = ZrReadFileBytes(path);
  // The first line of the fixture made by iconv is the same definition in CP932.
  const QByteArray fixture = ZrReadFileBytes(ZrTestDataPath(u"takeoff/labotest-cp932.lts"_s));
  // The added 2 keeps the CR LF in the expected bytes. If the fixture could not be read, the
  // result is empty and the next line stops the test.
  const QByteArray first = fixture.left(fixture.indexOf("\r\n") + 2);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(bytes, first + QByteArray("x,y,a,b\r\ns,g,??\r\n"));

  // "x,y,a,b" is a later line with three commas, so it is skipped and its row is lost. The Hangul
  // row returns with one question mark for each of its two syllables.
  Rows back;
  ASSERT_TRUE(ReadLaboTestFile(path, back));
  EXPECT_EQ(back, (Rows{{kParticle, u"粒度"_s, u"粒"_s}, {u"??"_s, u"s"_s, u"g"_s}}));

  // An empty list is a valid thing to save. It leaves a file of no bytes, which reads back as an
  // empty list.
  ASSERT_TRUE(WriteLaboTestFile(path, {}));
  EXPECT_TRUE(ZrReadFileBytes(path).isEmpty());
  // Writing does not create missing folders, and it fails without a message, as reading does.
  EXPECT_FALSE(WriteLaboTestFile(FHome.Root() + u"/no/such/folder/out.lts"_s, list));
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(LaboTestStore, TheStandardFileIsThePerUserOne) {
  const QString path = GetDefaultLaboTestFilePath();
  EXPECT_EQ(QFileInfo(path).fileName(), u"DefaultLaboTest.dat"_s);
  // Both sides go through QFileInfo, so a difference in how the same path is written does not fail
  // the comparison.
  EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(FStore->GetDefaultDataFolder(u"BedAccumulate"_s)).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(QFileInfo(path).absolutePath()).isDir());
  EXPECT_FALSE(QFileInfo::exists(path));  // nothing here writes it
}

TEST_F(LaboTestStore, ANewDocumentLoadsTheStandardDefinitions) {
  // The file has to be in place before the document is constructed, since the constructor is what
  // reads it.
  WriteStandardFile(ZrReadFileBytes(ZrTestDataPath(u"takeoff/labotest-cp932.lts"_s)));
  const TBedAccumulateSettingData document;
  EXPECT_EQ(document.labo_test_store.Definitions, kFixtureList);
  EXPECT_TRUE(document.labo_test_store.TestsInUse.empty());
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(LaboTestStore, AMissingStandardFileIsShownAndLeavesNoDefinitions) {
  const TBedAccumulateSettingData document;
  // Asserted rather than expected, because the next line takes the first message and needs one to
  // be there.
  ASSERT_EQ(FMessages.Count(), 1);
  const TZrPlatformMessage& message = FMessages.Messages()[0];
  // The wording starts with 標準の, which sets it apart from the message for a list file the user
  // picks.
  EXPECT_EQ(message.Text, u"標準の室内試験定義ファイルがありません"_s);
  EXPECT_TRUE(message.Caption.isEmpty());
  EXPECT_EQ(message.Buttons, TZrMsgButtons::Ok);
  EXPECT_TRUE(document.labo_test_store.Definitions.empty());
}

TEST_F(LaboTestStore, AnUnreadableStandardFileIsShownAndKeepsTheDefinitions) {
  WriteStandardFile(ZrReadFileBytes(ZrTestDataPath(u"takeoff/labotest-utf8-bom.lts"_s)));
  TBedAccumulateSettingData document;
  ASSERT_EQ(document.labo_test_store.Definitions, kFixtureList);
  WriteStandardFile(QByteArray("a,b,\x81\x7F"));
  // Clear loads the standard file again. This time the bytes are not valid CP932, so the read
  // fails and the definitions loaded by the constructor stay.
  document.Clear(false);
  EXPECT_EQ(FMessages.Texts(), QStringList{u"標準の室内試験定義ファイルの読み込みに失敗しました"_s});
  EXPECT_EQ(document.labo_test_store.Definitions, kFixtureList);

  FMessages.Clear();
  // The file has to go before a folder can take its name. A folder at that path exists but cannot
  // be read, so the message is the one for a failed read, not the one for a missing file.
  ASSERT_TRUE(QFile::remove(GetDefaultLaboTestFilePath()));
  ASSERT_TRUE(QDir().mkdir(GetDefaultLaboTestFilePath()));
  const TBedAccumulateSettingData other;
  EXPECT_EQ(FMessages.Texts(), QStringList{u"標準の室内試験定義ファイルの読み込みに失敗しました"_s});
  // A new document has no earlier definitions to keep, so the same failure leaves it empty.
  EXPECT_TRUE(other.labo_test_store.Definitions.empty());
}

TEST_F(LaboTestStore, ListFilesLoadAndSaveWithTheirMessages) {
  TLaboTestStore store;
  store.Definitions = kFixtureList;
  const QString saved = FHome.Root() + u"/saved.lts"_s;
  ASSERT_TRUE(store.SaveToFile(saved));
  TLaboTestStore loaded;
  ASSERT_TRUE(loaded.LoadFromFile(saved));
  EXPECT_EQ(loaded.Definitions, kFixtureList);
  EXPECT_EQ(FMessages.Count(), 0);

  QDir(FHome.Root()).mkdir(u"folder.lts"_s);
  // The flag picks the direction. A load gives a single line that tells a missing file from an
  // unreadable one. A save adds a second line with the failed step, the system's text and the
  // path. The bytes C0 AF are an overlong form, which UTF-8 does not allow.
  const struct {
    const char* what;
    bool save;
    QString path;
    QString message;
  } cases[] = {
      {"load a missing file", false, FHome.Root() + u"/missing.lts"_s, u"室内試験定義ファイルがありません"_s},
      {"load a file that does not decode", false, WriteFile(u"bad.lts"_s, QByteArray("\xEF\xBB\xBF\xC0\xAF")),
       u"室内試験定義ファイルの読み込みに失敗しました"_s},
      {"load a folder", false, FHome.Root() + u"/folder.lts"_s, u"室内試験定義ファイルの読み込みに失敗しました"_s},
      {"save into a missing folder", true, FHome.Root() + u"/no/such.lts"_s,
       u"室内試験定義ファイルの保存に失敗しました\n一時ファイルを作成できません: "_s + ZrSystemErrorText(ENOENT) +
           u": "_s + FHome.Root() + u"/no/such.lts"_s},
      {"save over a folder", true, FHome.Root() + u"/folder.lts"_s,
       u"室内試験定義ファイルの保存に失敗しました\n保存先がファイルではありません: "_s + ZrSystemErrorText(EISDIR) +
           u": "_s + FHome.Root() + u"/folder.lts"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case so that the comparison below sees the messages of one call.
    FMessages.Clear();
    EXPECT_FALSE(c.save ? loaded.SaveToFile(c.path) : loaded.LoadFromFile(c.path));
    EXPECT_EQ(FMessages.Texts(), QStringList{c.message});
    // Holds after failed loads as well as failed saves, so one store can serve all the cases in
    // turn.
    EXPECT_EQ(loaded.Definitions, kFixtureList);
  }
}

// A list saved over an older one on a full disk or into a read-only folder keeps the old file
// byte for byte and says why, with the file.
TEST_F(LaboTestStore, AListSaveTheSystemRefusesKeepsTheOldFileAndSaysWhy) {
  TLaboTestStore store;
  store.Definitions = kFixtureList;
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    const bool mounted =
        ZrSaveOverOldFile(place, FHome.Root() + u"/mounted"_s, u"list.lts"_s, [&](const QString& path) {
          FMessages.Clear();
          EXPECT_FALSE(store.SaveToFile(path));
          ASSERT_EQ(FMessages.Count(), 1);
          const QStringList lines = FMessages.Texts()[0].split(u'\n');
          ASSERT_EQ(lines.size(), 2);
          EXPECT_EQ(lines[0], u"室内試験定義ファイルの保存に失敗しました"_s);
          // The end of the line is compared, meaning the system's text and the path; the step
          // named before them is left open.
          EXPECT_TRUE(lines[1].endsWith(u": "_s + ZrSystemErrorText(place.Error) + u": "_s + path))
              << lines[1].toStdString();
        });
    // Skipping leaves the whole test, so the remaining places are not tried either.
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
  }
}

TEST_F(LaboTestsInUse, ARowTakesItsDefinitionElseItsGivenOrFullName) {
  TLaboTestStore store;
  // Two definitions share the name A to show that the first one wins, over the second and over the
  // names passed in.
  store.Definitions = {{u"A"_s, u"a-sheet"_s, u"a-graph"_s}, {u"A"_s, u"second"_s, u"second"_s}};
  store.AddTestInUse(u"A"_s, u"given"_s, u"given"_s);
  // With both abbreviations empty, B uses its full name for each. C below has a sheet name alone,
  // and its graph name is taken from that. The second call for B adds no row and does not change
  // the first.
  store.AddTestInUse(u"B"_s, QString(), QString());
  store.AddTestInUse(u"C"_s, u"c"_s, QString());
  store.AddTestInUse(u"D"_s, u"d"_s, u"dd"_s);
  store.AddTestInUse(u"B"_s, u"again"_s, u"again"_s);
  EXPECT_EQ(store.TestsInUse, (Rows{{u"A"_s, u"a-sheet"_s, u"a-graph"_s},
                                    {u"B"_s, u"B"_s, u"B"_s},
                                    {u"C"_s, u"c"_s, u"c"_s},
                                    {u"D"_s, u"d"_s, u"dd"_s}}));
  // D has no definition, so its graph name must come from the rows in use. A name without a row
  // gives an empty string.
  EXPECT_EQ(store.GetShortGraph(u"D"_s), u"dd"_s);
  EXPECT_TRUE(store.GetShortGraph(u"土の粒度試験"_s).isEmpty());
}

// Each case: the definitions, the records in document order, the rows in use after the
// collection, and the counts of each record against those rows.
TEST_F(LaboTestsInUse, CollectionSplitsParticleSizeRowsPerBoringAndCountsThem) {
  const TLaboTestDefinition particle{kParticle, u"粒度"_s, u"粒"_s};
  const QString water = u"土の含水比試験"_s;
  const QString density = u"土粒子の密度試験"_s;
  const QString liquid = u"土の液性限界試験"_s;
  // Type 2 counts as sedimentation alone. Type 1 makes no distinction, so in a boring that is
  // split it counts under both rows: the two samplings give sedimentation 2 and sieve 1. In a
  // boring with type 1 alone there is no split and it counts under the plain row.
  const TAccumulateData splitBoring = Record({Sampling({{kParticle, 2}}), Sampling({{kParticle, 1}})});
  const TAccumulateData plainBoring = Record({Sampling({{kParticle, 1}})});
  struct Case {
    const char* what;
    Rows definitions;
    std::vector<TAccumulateData> records;
    Rows rows;
    std::vector<std::vector<int>> counts;
  };
  // Rows with a definition come first in definition order, the others after them. A split row
  // without its own definition builds its abbreviations from the plain one, 粒 becoming 粒(沈降), or
  // from 粒度 when there is none. In the suffixed case types 3 and 4 together count sieve twice and
  // sedimentation once.
  const Case cases[] = {
      {"type 1 alone is one row", {particle}, {plainBoring}, {particle}, {{1}}},
      {"types 2 and 1 give the split rows",
       {particle},
       {splitBoring},
       {{kSed, u"粒度(沈降)"_s, u"粒(沈降)"_s}, {kSieve, u"粒度(フルイ)"_s, u"粒(フルイ)"_s}},
       {{2, 1}}},
      {"without a definition the split rows are 粒度",
       {},
       {splitBoring},
       {{kSed, u"粒度(沈降)"_s, u"粒度(沈降)"_s}, {kSieve, u"粒度(フルイ)"_s, u"粒度(フルイ)"_s}},
       {{2, 1}}},
      {"a suffixed definition gives its own abbreviations and order",
       {particle, {kSieve, u"ふるい"_s, u"ふ"_s}},
       {Record({Sampling({{kParticle, 3}, {kParticle, 4}})})},
       {{kSieve, u"ふるい"_s, u"ふ"_s}, {kSed, u"粒度(沈降)"_s, u"粒(沈降)"_s}},
       {{2, 1}}},
      {"undefined tests follow the defined ones",
       {{water, u"含水"_s, u"w"_s}, {density, u"密度"_s, u"ρ"_s}},
       {Record({Sampling({{liquid, 0}, {density, 0}}), Sampling({{water, 0}, {liquid, 0}})})},
       {{water, u"含水"_s, u"w"_s}, {density, u"密度"_s, u"ρ"_s}, {liquid, liquid, liquid}},
       {{1, 1, 2}}},
      {"a split boring and a plain one are counted apart",
       {},
       {splitBoring, plainBoring},
       {{kSed, u"粒度(沈降)"_s, u"粒度(沈降)"_s}, {kSieve, u"粒度(フルイ)"_s, u"粒度(フルイ)"_s}, {kParticle, kParticle, kParticle}},
       {{2, 1, 0}, {0, 0, 1}}},
      {"whichever boring comes last",
       {},
       {plainBoring, splitBoring},
       {{kParticle, kParticle, kParticle}, {kSed, u"粒度(沈降)"_s, u"粒度(沈降)"_s}, {kSieve, u"粒度(フルイ)"_s, u"粒度(フルイ)"_s}},
       {{1, 0, 0}, {0, 2, 1}}},
      {"an empty test is dropped", {}, {Record({Sampling({{QString(), 0}, {water, 0}})})}, {{water, water, water}}, {{1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBedAccumulateSettingData document;  // no standard file: no definitions of its own
    // Definitions and records are set before collecting, because the rows, their names and their
    // order are worked out from both.
    document.labo_test_store.Definitions = c.definitions;
    document.datas = c.records;
    document.CollectLaboTests();
    EXPECT_EQ(document.labo_test_store.TestsInUse, c.rows);
    // The flag left in the store is the decision for the last record, though the rows cover all of
    // them. Counting therefore has to decide afresh for each record.
    EXPECT_EQ(document.labo_test_store.SplitParticleSize, TLaboTestStore::IsParticleSizeSplit(c.records.back()));
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      // Five nines are more entries than any case has rows, so the comparison fails unless
      // counting both resizes the vector and resets it.
      std::vector<int> counts{9, 9, 9, 9, 9};
      document.labo_test_store.CountLaboTests(c.records[i], counts);
      EXPECT_EQ(counts, c.counts[i]) << "record " << i;
    }
  }
}

TEST_F(LaboTestsInUse, AnEmptyTestIsARowUntilTheSort) {
  TLaboTestStore store;
  // Adding a record's tests keeps an empty name as a row; sorting is the step that removes it.
  // Code that runs between the two has to expect such a row.
  store.AddRecordTests(Record({Sampling({{QString(), 0}, {u"A"_s, 0}})}));
  EXPECT_EQ(store.TestsInUse, (Rows{{QString(), QString(), QString()}, {u"A"_s, u"A"_s, u"A"_s}}));
  store.SortTestsInUse();
  EXPECT_EQ(store.TestsInUse, (Rows{{u"A"_s, u"A"_s, u"A"_s}}));
}

TEST_F(LaboTestsInUse, ACollectionWithoutRecordsKeepsTheLastDecision) {
  TBedAccumulateSettingData document;
  // Both values are set by hand so that the test can tell them apart afterwards: the rows are
  // emptied, while the split flag is not touched when there is no record to decide it.
  document.labo_test_store.SplitParticleSize = true;
  document.labo_test_store.TestsInUse = {{u"A"_s, u"A"_s, u"A"_s}};
  document.CollectLaboTests();
  EXPECT_TRUE(document.labo_test_store.TestsInUse.empty());
  EXPECT_TRUE(document.labo_test_store.SplitParticleSize);
}

TEST_F(LaboTestsInUse, TestsNotCollectedCountZero) {
  TLaboTestStore store;
  store.AddTestInUse(u"土の含水比試験"_s, QString(), QString());
  std::vector<int> counts{5, 5, 5};
  // Neither test has a row, so neither is counted, and the three old entries shrink to a single
  // zero. Counting does not add rows.
  store.CountLaboTests(Record({Sampling({{u"土粒子の密度試験"_s, 0}, {kParticle, 2}})}), counts);
  EXPECT_EQ(counts, std::vector<int>{0});
  TLaboTestStore empty;
  // A store without rows gives an empty vector, whatever the vector held before.
  empty.CountLaboTests(Record({Sampling({{kParticle, 1}})}), counts);
  EXPECT_TRUE(counts.empty());
}

TEST_F(LaboTestsInUse, ASampleIsCountedUnderItsBoringsDecision) {
  const TAccumulateData record = Record({Sampling({{kParticle, 2}}), Sampling({{kParticle, 1}, {u"A"_s, 0}})});
  TLaboTestStore store;
  store.AddRecordTests(record);
  ASSERT_EQ(store.TestsInUse.size(), 3u);  // sedimentation, sieve, A
  std::vector<int> counts;
  // The whole record is passed along with the sampling because the split is decided over the
  // boring. Taken alone, this sampling has type 1 and would not be split; the type 2 in the other
  // sampling makes it count under sedimentation and sieve.
  store.CountSampleLaboTests(record, record.samplings[1], counts);
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 1}));
  // Reuses the filled vector: the result {1, 0, 0} shows that the counts are reset on each call,
  // not added up.
  store.CountSampleLaboTests(record, record.samplings[0], counts);
  EXPECT_EQ(counts, (std::vector<int>{1, 0, 0}));
}
