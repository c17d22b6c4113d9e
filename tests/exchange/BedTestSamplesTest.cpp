// The test sections of the public sample files: read as the files hold them, written back in
// their own version unchanged, and written public files that their DTDs accept.
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boriohelper.h"
#include "Borxmlio.h"
#include "Varennumutil.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both sample loops run over this whole array, so a file added here has to pass the section
// counts, the penetration rows and the round trip.
const char* const kSamples[] = {
    "BOREHOLE_FUKUI_18000230751502402-BED0001.xml", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml",
    "BOREHOLE_FUKUI_18000231551801418-BED0002.xml", "BOREHOLE_FUKUI_18000234650901407-BED0001.xml",
    "BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", "BOREHOLE_K-NET_BED10118000010002.xml",
    "BOREHOLE_K-NET_BED10125000010003.xml", "BOREHOLE_KIK-NET_BED10118000020002.xml",
    "BOREHOLE_KIK-NET_BED10121000020005.xml", "BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"};

// Holds section names of more than one version, so that one filter serves them all: groundwater
// readings, for example, are written as 地下水検層試験詳細データ for target 300 and as トレーサーによる地下水流動層検層詳細データ
// for target 400. The round-trip comparison and the DTD check both look just at names listed here,
// so a new section has to be added to be covered.
const QStringList kSections = {u"標準貫入試験"_s,
                               u"標準貫入試験詳細データ"_s,
                               u"ルジオン試験"_s,
                               u"ルジオン試験詳細データ"_s,
                               u"相対密度稠度"_s,
                               u"孔内水平載荷試験"_s,
                               u"孔内載荷試験"_s,
                               u"透水試験"_s,
                               u"P波試験"_s,
                               u"S波試験"_s,
                               u"その他原位置試験"_s,
                               u"試料採取"_s,
                               u"採取試料"_s,
                               u"地盤材料の工学的分類"_s,
                               u"地盤分類"_s,
                               u"地下水検層試験"_s,
                               u"地下水検層試験詳細データ"_s,
                               u"地下水検層試験判定結果"_s,
                               u"トレーサーによる地下水流動層検層"_s,
                               u"トレーサーによる地下水流動層検層詳細データ"_s,
                               u"トレーサーによる地下水流動層検層判定結果"_s};

QString SamplePath(const char* name) { return ZrTestDataPath(u"boring-xml/"_s + QString::fromLatin1(name)); }

// Returns the first match in document order and accepts a null parent, so lookups can be chained
// and a missing level comes out as null at the end.
TZrXmlNode* ChildNamed(TZrXmlNode* parent, const QString& name) {
  if (parent == nullptr) return nullptr;
  for (const auto& child : parent->Children)
    if (child->Kind == xkElement && child->Name == name) return child.get();
  return nullptr;
}

// Null when either level is missing; ChildNamed and SectionDump accept that, CountOf does not.
TZrXmlNode* DataOf(TZrXmlNode& document) { return ChildNamed(ChildNamed(&document, u"ボーリング情報"_s), u"コア情報"_s); }

// Writes one line per element, parent before children and one space deeper per level, so a change
// of name, text, nesting or order makes two dumps differ. A leaf A with text 5 and reject 1 gives
// A[|1]=5. Attributes other than OWNER and reject are not part of the comparison.
void Dump(const TZrXmlNode* node, QStringList& out, const QString& indent) {
  out << indent + node->Name + u'[' + node->Attribute.GetValue(u"OWNER"_s) + u'|' +
             node->Attribute.GetValue(u"reject"_s) + u"]="_s + node->Text;
  for (const auto& child : node->Children) Dump(child.get(), out, indent + u' ');
}

// The test-section elements of a data element, with everything below them.
QStringList SectionDump(TZrXmlNode* data) {
  QStringList out;
  if (data == nullptr) return out;
  // Direct children are matched by exact name, and what lies below them comes along through Dump.
  // Document order is kept, so sections that swap places show up as a difference.
  for (const auto& child : data->Children)
    if (kSections.contains(child->Name)) Dump(child.get(), out, QString());
  return out;
}

// Counts direct children and reads data without a null check, so the caller must already hold a
// data element.
int CountOf(TZrXmlNode* data, const QString& name) {
  int n = 0;
  for (const auto& child : data->Children) n += child->Name == name ? 1 : 0;
  return n;
}

// A missing element and one without text both give an empty text, so the expected rows treat them
// alike.
QString ChildText(TZrXmlNode* element, const QString& name) {
  TZrXmlNode* child = ChildNamed(element, name);
  return child == nullptr ? QString() : child->Text;
}

// Text that does not parse gives kNoValueInt, whatever the parser left in value, so callers have a
// single marker to test for.
std::int32_t IntOf(const QString& text) {
  std::int32_t value = kNoValueInt;
  return ParseBorInt(text, value) ? value : kNoValueInt;
}

// Reads each sample twice, once as a bare XML tree and once through the reader, and takes the
// expected values from the tree. The counts are compared section by section, then the penetration
// tests value by value as text rows.
TEST(TestSectionSamples, SectionsAreReadAsTheFilesHoldThem) {
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    TZrXmlNode document;
    bool fromContainer = false;
    ASSERT_TRUE(LoadBedXml(SamplePath(name), document, fromContainer));
    TZrXmlNode* original = DataOf(document);
    // CountOf and the loop below read the children directly, so the test has to stop here when
    // there is no data element.
    ASSERT_NE(original, nullptr);
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(SamplePath(name), data, false));
    const int v = data.Version.Version;
    const TBoringLogDataLists& l = data.DataLists;

    EXPECT_EQ(CountOf(original, u"標準貫入試験"_s), int(l.SPTs.size()));
    EXPECT_EQ(CountOf(original, u"ルジオン試験"_s), int(l.Lugeons.size()));
    EXPECT_EQ(CountOf(original, u"ルジオン試験詳細データ"_s), int(l.LugeonSteps.size()));
    EXPECT_EQ(CountOf(original, u"相対密度稠度"_s), int(l.DensityConsistencies.size()));
    EXPECT_EQ(CountOf(original, u"透水試験"_s), int(l.Permeabilities.size()));
    EXPECT_EQ(CountOf(original, u"P波試験"_s), int(l.PWaves.size()));
    EXPECT_EQ(CountOf(original, u"S波試験"_s), int(l.SWaves.size()));
    EXPECT_EQ(CountOf(original, u"試料採取"_s), int(l.Samplings.size()));
    EXPECT_EQ(CountOf(original, u"地盤材料の工学的分類"_s), int(l.GroundClassifications.size()));

    // Start depth, N value and blow counts of every test, penetrations in millimetres.
    const QStringList intervals = v <= 300 ? QStringList{u"0_10"_s, u"10_20"_s, u"20_30"_s}
                                           : QStringList{u"0_100"_s, u"100_200"_s, u"200_300"_s};
    // Files up to 300 give penetrations in centimetres while the read records hold millimetres, so
    // 10 becomes 100; later files give millimetres already and keep their number.
    const int factor = v <= 300 ? 10 : 1;
    QStringList expected;
    for (const auto& child : original->Children) {
      if (child->Name != u"標準貫入試験"_s) continue;
      const QString p = u"標準貫入試験_"_s;
      // A row is the start depth, blows/penetration for the three intervals, then the totals. In a
      // 3.00 file, a start depth of 1.15 with 3, 4 and 5 blows over 10 cm each and a total of 12
      // over 30 gives 1.15|3/100|4/100|5/100|N=12/300.
      QString row = TDepth(ChildText(child.get(), p + u"開始深度"_s)).FormatDecimals(2);
      for (const QString& i : intervals) {
        // The no-value marker is passed on unscaled below; multiplied by 10 it would no longer be
        // recognised as the marker.
        const std::int32_t pen = IntOf(ChildText(child.get(), p + i + u"貫入量"_s));
        row += u'|' + IntToTextOrEmpty(IntOf(ChildText(child.get(), p + i + u"打撃回数"_s))) + u'/' +
               IntToTextOrEmpty(pen == kNoValueInt ? pen : pen * factor);
      }
      const std::int32_t total = IntOf(ChildText(child.get(), p + u"合計貫入量"_s));
      row += u"|N="_s + IntToTextOrEmpty(IntOf(ChildText(child.get(), p + u"合計打撃回数"_s))) + u'/' +
             IntToTextOrEmpty(total == kNoValueInt ? total : total * factor);
      expected << row;
    }
    QStringList read;
    // Builds the same row from the read record, where the indexes 0 to 2 stand for the three
    // intervals in order. No factor is applied, as the records hold millimetres.
    for (const TSPT& spt : l.SPTs) {
      QString row = spt.UpperDepth.FormatDecimals(2);
      for (int i = 0; i < 3; ++i)
        row += u'|' + IntToTextOrEmpty(spt.Blows[i].GetValue()) + u'/' + IntToTextOrEmpty(spt.Penetration[i].GetValue());
      row += u"|N="_s + IntToTextOrEmpty(spt.TotalBlows.GetValue()) + u'/' +
             IntToTextOrEmpty(spt.TotalPenetration.GetValue());
      read << row;
    }
    // Sorting both sides makes the check independent of the order in which the reader keeps the
    // tests. The sort is by text, so 10.15 comes before 2.15, which does not matter because both
    // lists are sorted alike; duplicates still count.
    expected.sort();
    read.sort();
    EXPECT_EQ(read, expected);
  }
}

TEST(TestSectionSamples, SectionsRoundTripInTheFilesOwnVersion) {
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(SamplePath(name), data, false));
    // The builder gets a copy, so data keeps the state it was read in for the size comparisons at
    // the end of the loop.
    TBoringLogData copy = data;
    TZrXmlNode first;
    BuildBedDocument(first, copy, data.Version, false);
    // The baseline is the first written tree, not the sample's own XML: writing, reading back and
    // writing again must give the same sections.
    const QStringList written = SectionDump(DataOf(first));

    QString text;
    ASSERT_TRUE(first.SaveToText(text, u"\t"_s, false));
    TBoringLogData again;
    // The trip goes through a string in memory, so file encodings play no part in it.
    ASSERT_TRUE(ReadBedText(text, again));
    EXPECT_EQ(again.Version.Version, data.Version.Version);
    TZrXmlNode second;
    BuildBedDocument(second, again, again.Version, false);
    EXPECT_EQ(SectionDump(DataOf(second)), written);
    EXPECT_EQ(again.DataLists.SPTs.size(), data.DataLists.SPTs.size());
    EXPECT_EQ(again.DataLists.DensityConsistencies.size(), data.DataLists.DensityConsistencies.size());
  }
}

// One item of every test section, with codes every version defines.
void FillTestSections(TBoringLogDataLists& l) {
  // Appends to the lists and clears none of them, so items already there stay beside the new ones.
  // Records that belong together share a key: the Lugeon test and its step carry TestNo 1, the
  // flow log and its readings LoggingNo 1, and the blow detail starts at 30.15 like its
  // penetration test.
  TSPT spt;
  spt.UpperDepth = TDepth(u"30.15"_s);
  spt.Blows[0] = TTaggedInt(10, 1);
  spt.Penetration[0] = TTaggedInt(100, 1);
  spt.TotalBlows = TTaggedInt(10, 0);
  spt.TotalPenetration = TTaggedInt(100, 0);
  // Start depth plus total penetration: 30.15 m and 100 mm give 30.25 m.
  spt.Depth = TDepth(u"30.25"_s);
  l.SPTs.push_back(spt);
  TSPTDetail detail;
  detail.UpperDepth = TDepth(u"30.15"_s);
  TSPTDetailData blow;
  blow.BlowNumber = 1;
  blow.Penetration = 60;
  blow.CumulativePenetration = 60;
  blow.Rejected = true;
  detail.AddData(blow);
  // Called once the start depth and the blow are in place, the same order as in the rejected-blow
  // test.
  detail.UpdateDepths();
  l.SPTDetails.push_back(detail);
  TLugeon lugeon;
  lugeon.TestNo = 1;
  lugeon.UpperDepth = TDepth(u"31.00"_s);
  lugeon.Depth = TDepth(u"36.00"_s);
  lugeon.PressureControlCode = 1;
  lugeon.LugeonValueClass = 1;
  lugeon.LugeonValue = TFixFloat(2, 520);
  l.Lugeons.push_back(lugeon);
  TLugeonStep step;
  step.TestNo = 1;
  step.Pressure = TFixFloat(3, 200);
  step.Injection = TFixFloat(2, 125);
  l.LugeonSteps.push_back(step);
  TDensityConsistency density;
  density.Depth = TDepth(u"31.00"_s);
  density.DensityCode = 3;
  density.DensityState = u"中位"_s;
  l.DensityConsistencies.push_back(density);
  TPoreLoading loading;
  loading.Depth = TDepth(u"32.00"_s);
  loading.TestMethodCode = 99;
  loading.TestMethod = u"その他"_s;
  loading.DeformationModulus = u"1.50E+03"_s;
  l.PoreLoadings.push_back(loading);
  TPermeability permeability;
  permeability.UpperDepth = TDepth(u"33.00"_s);
  permeability.Depth = TDepth(u"34.00"_s);
  permeability.TestCode = 1;
  permeability.Coefficient = u"2.50E-06"_s;
  l.Permeabilities.push_back(permeability);
  TPSWave wave;
  wave.UpperDepth = TDepth(u"30.00"_s);
  wave.Depth = TDepth(u"35.00"_s);
  wave.ExcitationMethod = u"板たたき"_s;
  wave.Velocity = 800;
  l.PWaves.push_back(wave);
  // One record serves both lists, so the P and S sections are written from equal values.
  l.SWaves.push_back(wave);
  TSiteTest site;
  site.UpperDepth = TDepth(u"33.00"_s);
  site.Depth = TDepth(u"34.00"_s);
  site.TestName = u"孔内観察"_s;
  site.TestResult = u"良好"_s;
  l.SiteTests.push_back(site);
  TSampling sample;
  sample.UpperDepth = TDepth(u"31.00"_s);
  sample.Depth = TDepth(u"31.80"_s);
  sample.SampleNo = u"T-9"_s;
  sample.MethodCode = 200;
  sample.TestNames = {u"粒度"_s, u"含水比"_s};
  l.Samplings.push_back(sample);
  TDepthTextObject classification;
  classification.Depth = TDepth(u"36.00"_s);
  classification.Text = u"SM"_s;
  l.GroundClassifications.push_back(classification);
  TGroundwaterFlow flow;
  flow.LoggingNo = 1;
  flow.UpperDepth = TDepth(u"0.00"_s);
  flow.Depth = TDepth(u"36.00"_s);
  flow.DrilledDepth = TDepth(u"36.00"_s);
  flow.WaterLevel = TDepth(u"2.00"_s);
  flow.MethodCode = 1;
  flow.Concentration = TFixFloat(1, 25);
  // Two times, matched in number by the two readings of the detail record below.
  flow.MeasuringTimes = {10, 20};
  l.GroundwaterFlows.push_back(flow);
  TGroundwaterFlowDetail reading;
  reading.LoggingNo = 1;
  reading.Depth = TDepth(u"5.00"_s);
  reading.Readings = {250, 180};
  l.GroundwaterFlowDetails.push_back(reading);
  TRangeDepthTextObject result;
  result.UpperDepth = TDepth(u"4.00"_s);
  result.Depth = TDepth(u"6.00"_s);
  result.Text = u"流動層"_s;
  l.GroundwaterFlowResults.push_back(result);
}

// Matches a section itself or an element named after it, such as 標準貫入試験_開始深度. The underscore keeps
// out a name that merely begins like a section.
bool IsTestSectionElement(const QString& element) {
  for (const QString& section : kSections)
    if (element == section || element.startsWith(section + u'_')) return true;
  return false;
}

// Each case reads a sample, adds one item to each test section, writes the document for the target
// version and has xmllint check it against that version's DTD. Faults reported for elements
// outside the test sections do not fail this test.
TEST(TestSectionSamples, WrittenPublicFilesKeepToTheirDtdInTheTestSections) {
  const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
  if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
  struct Case {
    const char* sample;
    // The version written, which need not be the one read: the K-NET sample is written as 210, 200
    // and 201.
    int target;
    const char16_t* dtd;
    bool detailsUndefined;  // the detail elements the writer adds all the same
  } cases[] = {
      {"BOREHOLE_K-NET_BED10118000010002.xml", 210, u"BED0210.DTD", false},
      {"BOREHOLE_FUKUI_18000230751502402-BED0001.xml", 300, u"BED0300.DTD", false},
      {"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml", 400, u"BED0400.DTD", false},
      {"BOREHOLE_K-NET_BED10118000010002.xml", 200, u"BED0200.DTD", true},
      {"BOREHOLE_K-NET_BED10118000010002.xml", 201, u"BED0201.DTD", true},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // xmllint reports a fault as path:line: element NAME: validity error, and the capture takes
  // NAME.
  const QRegularExpression elementError(u"element ([^:]+): validity error"_s);
  for (const Case& c : cases) {
    const QString dtdName = QString::fromUtf16(c.dtd);
    SCOPED_TRACE(dtdName.toStdString());
    // The published DTDs are UTF-16; the validator is given a UTF-8 copy.
    const QByteArray dtd = ZrReadFileBytes(ZrTestDataPath(u"dtd/"_s + dtdName));
    ASSERT_FALSE(dtd.isEmpty());
    // fromUtf16 wants its length in 16-bit units, half the byte count: 200 bytes make 100 units.
    const QString dtdText = QString::fromUtf16(reinterpret_cast<const char16_t*>(dtd.constData()), dtd.size() / 2);
    const QString dtdPath = dir.filePath(dtdName);
    ASSERT_TRUE(ZrWriteFileBytes(dtdPath, dtdText.toUtf8()));

    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(SamplePath(c.sample), data, false));
    // Leaves the one penetration test that FillTestSections adds; the other lists keep the
    // sample's items and gain one each.
    data.DataLists.SPTs.clear();
    FillTestSections(data.DataLists);
    // Starts from the version that was read, so the agency carries over and just the number
    // changes.
    TBoringVersion target = data.Version;
    target.Version = c.target;
    TZrXmlNode document;
    BuildBedDocument(document, data, target, false);
    const QString path = dir.filePath(QString::number(c.target) + u".xml"_s);
    ASSERT_TRUE(SaveBorXmlFile(path, document, c.target >= 400));

    QProcess lint;
    lint.start(xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtdPath, path});
    // The exit code is not looked at, since faults outside the test sections can raise it too; the
    // verdict comes from the messages on standard error.
    ASSERT_TRUE(lint.waitForFinished(60000));
    const QString output = QString::fromUtf8(lint.readAllStandardError());
    // The file must parse and its DTD load, or nothing was checked.
    ASSERT_FALSE(output.contains(u"parser error"_s) || output.contains(u"encoding error"_s) ||
                 output.contains(u"Could not"_s))
        << output.left(2000).toStdString();
    QStringList faults;
    for (const QString& line : output.split(u'\n')) {
      const QRegularExpressionMatch m = elementError.match(line);
      if (!m.hasMatch() || !IsTestSectionElement(m.captured(1))) continue;
      // For targets 200 and 201 faults about the blow details are expected. The prefix match
      // covers the detail element and the elements named after it.
      if (c.detailsUndefined && m.captured(1).startsWith(u"標準貫入試験詳細データ"_s)) continue;
      faults << line;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  }
}

// Adds three blows of which the second alone is rejected; after a pass through the extended text
// the flag has to sit on that same blow.
TEST(TestSectionSamples, RejectedBlowsSurviveTheExtendedTextOfAWholeDocument) {
  TBoringLogData data;
  ASSERT_TRUE(ReadBedFile(SamplePath("BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"), data, false));
  TSPTDetail detail;
  detail.UpperDepth = TDepth(u"1.15"_s);
  for (int i = 1; i <= 3; ++i) {
    TSPTDetailData blow;
    blow.BlowNumber = i;
    blow.Penetration = 50;
    // Blow numbers start at 1 and the vector at 0, so the rejected blow is blows[1] below.
    blow.Rejected = i == 2;
    detail.AddData(blow);
  }
  detail.UpdateDepths();
  data.DataLists.SPTDetails.push_back(detail);
  QString text;
  ASSERT_TRUE(WriteBedText(text, data, data.Version));
  TBoringLogData back;
  ASSERT_TRUE(ReadBedText(text, back));
  // Relies on the sample bringing no blow details of its own. It is an ASSERT because the next
  // line indexes the list.
  ASSERT_EQ(back.DataLists.SPTDetails.size(), 1u);
  const auto& blows = back.DataLists.SPTDetails[0].Data;
  ASSERT_EQ(blows.size(), 3u);
  EXPECT_FALSE(blows[0].Rejected);
  EXPECT_TRUE(blows[1].Rejected);
  EXPECT_FALSE(blows[2].Rejected);
  // The penetrations of the 4.00 document keep the 100 mm form in the extended text.
  EXPECT_EQ(back.DataLists.SPTs.size(), data.DataLists.SPTs.size());
  // Compared by position without sorting, so the tests have to come back in the same order.
  for (size_t i = 0; i < back.DataLists.SPTs.size(); ++i)
    EXPECT_EQ(back.DataLists.SPTs[i].TotalPenetration.GetValue(), data.DataLists.SPTs[i].TotalPenetration.GetValue());
}

// How a stored integer is written depends on the document that holds it as well as on the target.
// In the 4.00 sample 1250 counts hundredths, giving 12.50 for target 400 and, rounded to a whole
// number, 13 for target 300. In the other sample 250 is a whole number, giving 250 for target 300
// and 250.00 for target 400.
TEST(TestSectionSamples, GroundwaterReadingsFollowTheFormOfTheWrittenDocument) {
  struct Case {
    const char* sample;
    int target;
    std::int32_t stored;
    QString section;
    QString written;
  } cases[] = {
      {"BOREHOLE_FUKUI_18000230751502402-BED0001.xml", 400, 250, u"トレーサーによる地下水流動層検層詳細データ"_s, u"250.00"_s},
      {"BOREHOLE_FUKUI_18000230751502402-BED0001.xml", 300, 250, u"地下水検層試験詳細データ"_s, u"250"_s},
      {"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml", 300, 1250, u"地下水検層試験詳細データ"_s, u"13"_s},
      {"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml", 400, 1250, u"トレーサーによる地下水流動層検層詳細データ"_s, u"12.50"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(SamplePath(c.sample), data, false));
    TGroundwaterFlowDetail detail;
    detail.Depth = TDepth(u"5.00"_s);
    detail.Readings = {c.stored};
    data.DataLists.GroundwaterFlowDetails.push_back(detail);
    // The target is a separate copy; data.Version stays as read, because the scale of the stored
    // integer goes with the document it sits in.
    TBoringVersion target = data.Version;
    target.Version = c.target;
    TZrXmlNode document;
    BuildBedDocument(document, data, target, false);
    // Takes the first element of that name, so the check relies on the sample having no reading of
    // its own that would come before the added one.
    TZrXmlNode* element = ChildNamed(DataOf(document), c.section);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(ChildText(element, c.section + u"_比抵抗値"_s), c.written);
  }
}

}  // namespace
