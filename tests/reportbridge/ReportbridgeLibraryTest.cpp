// The built library libReportbridge.so seen as the programs see it: loaded with QLibrary from
// the build's bin folder and called through its exports only, over the reader's fixture.

#include <gtest/gtest.h>

#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <tuple>
#include <vector>

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "SitereportTestTree.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace sitereporttest;

namespace {

using TConvSrdToBld = std::int32_t (*)(const char16_t*, const char16_t**);
using TConvSrdToAcc = std::int32_t (*)(const char16_t*, const char16_t**, const char16_t**);
using TLoadForImport = std::int32_t (*)(const char16_t*);
using TTwoTexts = std::int32_t (*)(const char16_t**, const char16_t**);
using TImportSrdDate = std::int32_t (*)(const char16_t*, const char16_t**);
using TFlushXmlText = void (*)();

QString LibraryPath() { return ZrTestBinDir() + u"/libReportbridge.so"_s; }
QString FixturePath() { return ZrTestDataPath(u"reportbridge/report-100.srd"_s); }
// The pointer leads into the QString's own buffer, so it holds only while that string lives
// unchanged. A temporary as in ConvBld(Utf16(FixturePath()), &bed) lasts until the full expression
// ends, which covers the call; a stored pointer to a temporary would dangle.
const char16_t* Utf16(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }
// Copies up to the terminating zero, so the QString stays valid after the library drops its text.
// A null pointer also reads as an empty string, which is why the tests check for null separately.
QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// Loads the library anew for each test and binds its exports to typed pointers. Tests reach the
// library through these pointers alone and may use them only between SetUp and TearDown.
class ReportbridgeLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    FLibrary.setFileName(LibraryPath());
    // A fatal failure here skips the test body but TearDown still runs, with the pointers still
    // null.
    ASSERT_TRUE(FLibrary.load()) << FLibrary.errorString().toStdString();
    // resolve returns an untyped function pointer, so the compiler can't check these casts. If an
    // export's parameters change, the matching alias above must change with it, or the call goes
    // through a wrong signature.
    ConvBld = reinterpret_cast<TConvSrdToBld>(FLibrary.resolve("conv_srd_to_bld"));
    ConvAcc = reinterpret_cast<TConvSrdToAcc>(FLibrary.resolve("conv_srd_to_acc"));
    LoadForImport = reinterpret_cast<TLoadForImport>(FLibrary.resolve("load_for_import"));
    GetSrdInfo = reinterpret_cast<TTwoTexts>(FLibrary.resolve("get_srd_info"));
    GetDateDepths = reinterpret_cast<TTwoTexts>(FLibrary.resolve("get_date_depths"));
    ImportSrdDate = reinterpret_cast<TImportSrdDate>(FLibrary.resolve("import_srd_date"));
    Flush = reinterpret_cast<TFlushXmlText>(FLibrary.resolve("flush_xml_text"));
    // resolve gives null for a name the library doesn't export, so one check covers all seven
    // before a test calls through them.
    ASSERT_TRUE(ConvBld && ConvAcc && LoadForImport && GetSrdInfo && GetDateDepths && ImportSrdDate && Flush);
  }
  void TearDown() override {
    // The flush must come before the unload, since the pointer leads into the library's code. It
    // is null when SetUp stopped before resolving it.
    if (Flush) Flush();
    FLibrary.unload();
  }
  // The fixture with an edit of its tree, stored as a report file of the temporary folder.
  QString EditedReport(const QString& name, const std::function<void(TZrXmlNode&)>& edit) {
    // The fixture is parsed again for every report, so the edit made for one file doesn't reach
    // the next.
    auto document = ParseFixture();
    edit(*document);
    const QString path = FDir.filePath(name);
    // EXPECT rather than ASSERT, because the fatal form needs a function returning void and this
    // one returns the path.
    EXPECT_TRUE(ZrWriteFileBytes(path, SerialiseUtf8(*document)));
    return path;
  }

  QLibrary FLibrary;
  // The folder and the reports written to it are removed when the fixture object is destroyed,
  // which is after TearDown.
  QTemporaryDir FDir;
  TConvSrdToBld ConvBld = nullptr;
  TConvSrdToAcc ConvAcc = nullptr;
  TLoadForImport LoadForImport = nullptr;
  TTwoTexts GetSrdInfo = nullptr;
  TTwoTexts GetDateDepths = nullptr;
  TImportSrdDate ImportSrdDate = nullptr;
  // Starts as null so that TearDown can tell whether there is anything to call.
  TFlushXmlText Flush = nullptr;
};

// (date, drilled depth, casings as (bottom, diameter)) of the drilling progress and (date,
// level, state code) of the water levels, in list order.
using TProgressRow = std::tuple<QString, QString, std::vector<std::pair<QString, std::int32_t>>>;
using TWaterRow = std::tuple<QString, QString, std::int32_t>;

// Flattens the list into tuples so that one EXPECT_EQ compares rows, casings and their order
// together. Depths are compared as text, so a row fails on "5.0" where "5.00" is expected, even
// though the number is the same.
std::vector<TProgressRow> ProgressTable(const TBoringLogData& data) {
  std::vector<TProgressRow> rows;
  for (const TDateDrillingInfo& info : data.DataLists.DateDrillingInfos) {
    std::vector<std::pair<QString, std::int32_t>> casings;
    for (const TCasingBottom& bottom : info.CasingBottoms) casings.emplace_back(bottom.Depth.GetText(), bottom.Size);
    rows.emplace_back(info.Date, info.DrilledDepth.GetText(), casings);
  }
  return rows;
}
// The same flattening for water levels. Several rows may share a date, so the position in the list
// counts as well.
std::vector<TWaterRow> WaterTable(const TBoringLogData& data) {
  std::vector<TWaterRow> rows;
  for (const TDateWaterInfo& info : data.DataLists.DateWaterInfos) {
    rows.emplace_back(info.Date, info.WaterLevel.GetText(), info.DrillingStateCode);
  }
  return rows;
}

}  // namespace

TEST_F(ReportbridgeLibrary, ExchangeTextHoldsTheHeaderAndTheMainHolesDays) {
  const char16_t* bed = nullptr;
  // Success is 1, and the text comes back through the second argument. The assertion is fatal
  // because the rest of the test reads that text.
  ASSERT_EQ(ConvBld(Utf16(FixturePath()), &bed), 1);
  TBoringLogData data;
  ASSERT_TRUE(ReadBedText(Text(bed), data));
  EXPECT_EQ(data.Info.BoringName, u"TrmBrNo.2"_s);
  EXPECT_EQ(data.Version.Version, 400);
  EXPECT_EQ(data.Version.Agency, 2);
  // In date order, the day without a date first; the casings of format 1.00 collapsed.
  const std::vector<TProgressRow> progress{
      {QString(), u"15.00"_s, {{u"15.00"_s, 66}}},
      {u"2024-04-01"_s, u"5.00"_s, {{u"5.00"_s, 86}}},
      {u"2024-04-02"_s, u"10.00"_s, {{u"5.00"_s, 86}, {u"10.00"_s, 66}}},
  };
  // The undated day reaches 15.00, deeper than both dated ones, yet stands first, so the order
  // follows the date and not the depth. Casings belong to their own day: 2024-04-02 lists the one
  // to 5.00 and the one to 10.00, while the undated day has a single casing to 15.00.
  EXPECT_EQ(ProgressTable(data), progress);
  const std::vector<TWaterRow> water{
      {QString(), u"2.50"_s, 4},           // 完了水位
      {u"2024-04-01"_s, u"1.20"_s, 1},     // 作業前
      {u"2024-04-02"_s, u"3.10"_s, 1},
      {u"2024-04-02"_s, u"3.40"_s, 3},     // 作業後
  };
  // Two levels fall on 2024-04-02 and both are kept: 3.10 with code 1, then 3.40 with code 3.
  EXPECT_EQ(WaterTable(data), water);
  // Nothing else of the report is carried over.
  EXPECT_TRUE(data.DataLists.SPTs.empty());
  EXPECT_TRUE(data.DataLists.Samplings.empty());
}

TEST_F(ReportbridgeLibrary, TakeoffTextIsWellFormedWithTheFurtherHoleTestsAndSamplings) {
  const char16_t* bed = nullptr;
  const char16_t* takeoff = nullptr;
  // One call fills both texts: the exchange text that ConvBld also gives, and the takeoff text
  // checked below.
  ASSERT_EQ(ConvAcc(Utf16(FixturePath()), &bed, &takeoff), 1);
  TBoringLogData data;
  EXPECT_TRUE(ReadBedText(Text(bed), data));
  EXPECT_EQ(data.Info.BoringName, u"TrmBrNo.2"_s);

  const QString text = Text(takeoff);
  // The comparison is exact, so indentation, element order, two-decimal depths and the CR LF after
  // the last line are all part of the expected output. A change of layout in the writer has to be
  // repeated here.
  EXPECT_EQ(text, u"<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                  "<root>\r\n"
                  "  <borings>\r\n"
                  "    <boring>\r\n"
                  "      <boring_name>別孔1</boring_name>\r\n"
                  "      <bottom>3.00</bottom>\r\n"
                  "    </boring>\r\n"
                  "  </borings>\r\n"
                  "  <site_tests>\r\n"
                  "    <site_test>\r\n"
                  "      <test_name>孔内水平載荷試験</test_name>\r\n"
                  "      <st_depth>4.00</st_depth>\r\n"
                  "      <ed_depth>4.50</ed_depth>\r\n"
                  "    </site_test>\r\n"
                  "  </site_tests>\r\n"
                  "  <samplings>\r\n"
                  "    <sampling>\r\n"
                  "      <test_name>シンウォール</test_name>\r\n"
                  "      <st_depth>2.00</st_depth>\r\n"
                  "      <ed_depth>2.80</ed_depth>\r\n"
                  "    </sampling>\r\n"
                  "    <sampling>\r\n"
                  "      <test_name>コアパック</test_name>\r\n"
                  "      <st_depth>12.00</st_depth>\r\n"
                  "      <ed_depth>13.00</ed_depth>\r\n"
                  "    </sampling>\r\n"
                  "  </samplings>\r\n"
                  "</root>\r\n"_s);
  // Stored as the declaration says (UTF-16 with its mark), the text is XML to xmllint.
  const QString file = FDir.filePath(u"takeoff.xml"_s);
  // FF FE is the UTF-16 mark for little-endian order. The code units are appended below exactly as
  // they lie in memory, so the mark fits a little-endian host.
  QByteArray bytes("\xFF\xFE", 2);
  // size() counts 16-bit units and append wants bytes, hence the factor of two: a text of 10 units
  // gives 20 bytes. The terminating zero is not written.
  bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  ASSERT_TRUE(ZrWriteFileBytes(file, bytes));
  QProcess lint;
  lint.start(u"xmllint"_s, {u"--noout"_s, file});
  // Also false when xmllint can't be started, so a machine without the tool fails here and not at
  // the exit code.
  ASSERT_TRUE(lint.waitForFinished());
  // With --noout the tool prints no document, and exit code 0 means it parsed the file. Its error
  // output is added to the message on failure.
  EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

TEST_F(ReportbridgeLibrary, UnreadableReportsGiveZeroAndLeaveTheHostWorking) {
  // The reports fail at different depths: the first has no file to open, the second lacks a part
  // of its body, and the third is intact except for the text of one start time.
  const std::vector<std::pair<const char*, QString>> reports{
      {"missing file", FDir.filePath(u"none.srd"_s)},
      {"failing body", EditedReport(u"body.srd"_s, [](TZrXmlNode& d) { RemoveChildren(BodyOf(d), u"孔情報"_s); })},
      {"drilling time that is no time", EditedReport(u"time.srd"_s, [](TZrXmlNode& d) {
         // The nested calls go down one level each, innermost first, from the body to the day, its
         // hole and that hole's drilling data.
         TZrXmlNode* work = Child(Child(Child(Child(Child(BodyOf(d), u"日別作業"_s), u"作業日"_s), u"作業日_孔別作業"_s),
                                        u"作業日_孔"_s),
                                  u"孔_削孔情報"_s);
         Child(Child(work, u"削孔情報"_s), u"削孔情報_開始時間"_s)->Text = u"8時30分"_s;
       })},
  };
  // All reports go through the same loaded library, so anything a failed call left behind would
  // show up in the next round.
  for (const auto& [what, path] : reports) {
    const char16_t* bed = nullptr;
    const char16_t* takeoff = nullptr;
    EXPECT_EQ(ConvBld(Utf16(path), &bed), 0) << what;
    // A failed conversion still hands out a pointer to an empty text and not null, so a host can
    // read the result without looking at the return value first.
    ASSERT_NE(bed, nullptr) << what;
    EXPECT_TRUE(Text(bed).isEmpty()) << what;
    // takeoff is still null before this call, so the check below shows that a failing ConvAcc sets
    // it too.
    EXPECT_EQ(ConvAcc(Utf16(path), &bed, &takeoff), 0) << what;
    ASSERT_TRUE(bed && takeoff) << what;
    EXPECT_TRUE(Text(bed).isEmpty() && Text(takeoff).isEmpty()) << what;
    EXPECT_EQ(LoadForImport(Utf16(path)), 0) << what;
    const char16_t* survey = nullptr;
    const char16_t* boring = nullptr;
    EXPECT_EQ(GetSrdInfo(&survey, &boring), 0) << what;  // a failed load keeps no report
    // The pointers of this round are declared inside the loop, so none of them is read after its
    // text is dropped.
    Flush();
  }
  // The process goes on and the library still converts.
  const char16_t* bed = nullptr;
  ASSERT_EQ(ConvBld(Utf16(FixturePath()), &bed), 1);
  TBoringLogData data;
  EXPECT_TRUE(ReadBedText(Text(bed), data));
}

TEST_F(ReportbridgeLibrary, TextsStayUntilTheFlush) {
  const char16_t* first = nullptr;
  ASSERT_EQ(ConvBld(Utf16(FixturePath()), &first), 1);
  // A separate copy is needed because comparing the pointer with itself later would not show that
  // the text behind it had changed.
  const QString copy = Text(first);
  const char16_t* bed = nullptr;
  const char16_t* takeoff = nullptr;
  // From here on further texts are produced without a flush. Were the library to reuse one buffer,
  // the first text would be overwritten by these calls.
  ASSERT_EQ(ConvAcc(Utf16(FixturePath()), &bed, &takeoff), 1);
  ASSERT_EQ(LoadForImport(Utf16(FixturePath())), 1);
  const char16_t* survey = nullptr;
  const char16_t* boring = nullptr;
  ASSERT_EQ(GetSrdInfo(&survey, &boring), 1);
  EXPECT_EQ(Text(first), copy);  // the first text is still whole after the calls that followed
  // Both conversions give the same exchange text for the same report.
  EXPECT_EQ(Text(bed), copy);
  // Ends the life of all texts handed out so far: first, bed and takeoff are not read past this
  // line.
  Flush();
  EXPECT_EQ(GetSrdInfo(&survey, &boring), 0);  // the kept report went with the flush
}

TEST_F(ReportbridgeLibrary, ImportGivesNamesWorkDaysAndTheirParts) {
  const char16_t* a = nullptr;
  const char16_t* b = nullptr;
  EXPECT_EQ(GetSrdInfo(&a, &b), 0);  // nothing loaded yet
  EXPECT_EQ(GetDateDepths(&a, &b), 0);
  EXPECT_EQ(ImportSrdDate(u"2024/04/01", &a), 0);
  // Without a loaded report the import returns 0, and the text reads as empty through a pointer
  // that isn't null.
  ASSERT_TRUE(a != nullptr && Text(a).isEmpty());

  ASSERT_EQ(LoadForImport(Utf16(FixturePath())), 1);
  ASSERT_EQ(GetSrdInfo(&a, &b), 1);
  EXPECT_EQ(Text(a), u"道路改良工事　調査業務委託02-03-0503"_s);
  EXPECT_EQ(Text(b), u"TrmBrNo.2"_s);
  ASSERT_EQ(GetDateDepths(&a, &b), 1);
  EXPECT_EQ(Text(a), u"2024/04/01\r\n2024/04/02\r\n1899/12/30\r\n"_s);
  // Each range starts where the previous day ended, so the third day runs from 10.00m to its
  // drilled depth of 15.00m.
  EXPECT_EQ(Text(b), u"0.00m～5.00m\r\n5.00m～10.00m\r\n10.00m～15.00m\r\n"_s);

  const char16_t* part = nullptr;
  // The part is an exchange text of its own, with the header's boring name but only the rows of
  // the day asked for. The day is asked for with slashes and is read back with dashes.
  ASSERT_EQ(ImportSrdDate(u"2024/04/02", &part), 1);
  TBoringLogData data;
  ASSERT_TRUE(ReadBedText(Text(part), data));
  EXPECT_EQ(data.Info.BoringName, u"TrmBrNo.2"_s);
  EXPECT_EQ(ProgressTable(data), std::vector<TProgressRow>({{u"2024-04-02"_s, u"10.00"_s, {{u"5.00"_s, 86}, {u"10.00"_s, 66}}}}));
  EXPECT_EQ(WaterTable(data), std::vector<TWaterRow>({{u"2024-04-02"_s, u"3.10"_s, 1}, {u"2024-04-02"_s, u"3.40"_s, 3}}));
  // The day without a date goes by the date its line shows.
  ASSERT_EQ(ImportSrdDate(u"1899/12/30", &part), 1);
  TBoringLogData undated;
  ASSERT_TRUE(ReadBedText(Text(part), undated));
  // The date reads back as empty, so 1899/12/30 serves only as the key and isn't written into the
  // part.
  EXPECT_EQ(ProgressTable(undated), std::vector<TProgressRow>({{QString(), u"15.00"_s, {{u"15.00"_s, 66}}}}));
  // The key must match a listed line: 3 April isn't in the report, and 2024-04-02 fails for its
  // dashes although the same day with slashes was found above.
  for (const char16_t* absent : {u"2024/04/03", u"2024-04-02", u""}) {
    EXPECT_EQ(ImportSrdDate(absent, &part), 0) << Text(absent).toStdString();
  }
}

// A plain TEST, since nm reads the symbol table from the file and the library need not be loaded.
TEST(ReportbridgeExports, TheLibraryShowsOnlyItsSevenExports) {
  QProcess nm;
  nm.start(u"nm"_s, {u"-D"_s, u"--defined-only"_s, LibraryPath()});
  ASSERT_TRUE(nm.waitForFinished());
  ASSERT_EQ(nm.exitCode(), 0);
  QStringList names;
  for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
    // nm prints address, type and name separated by spaces, so the last field is the name:
    // "0000000000001139 T load_for_import" gives "load_for_import".
    names.append(line.section(u' ', -1));
  }
  // Makes the comparison independent of the order nm prints in. The expected names below must
  // therefore stay sorted as well.
  names.sort();
  // The whole list is compared, so a symbol that becomes visible by accident fails the test just
  // as a missing export does. The names are plain, without C++ mangling, which the lookups by name
  // in SetUp rely on.
  EXPECT_EQ(names, QStringList({u"conv_srd_to_acc"_s, u"conv_srd_to_bld"_s, u"flush_xml_text"_s, u"get_date_depths"_s,
                                u"get_srd_info"_s, u"import_srd_date"_s, u"load_for_import"_s}));
}
