// The real exchange files through every section: each reads whole without a warning, its core,
// water and drilling sections hold what the file holds, it writes in its own version and reads
// back to an equal document; and written public files keep these sections valid against the
// public DTDs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>

#include "BedCoreTestHelpers.h"
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The top-level sections these tests look after.
const QStringList kCoreSections = {
    u"硬軟区分判定表"_s, u"硬軟区分"_s, u"コア形状区分判定表"_s, u"コア形状区分"_s,
    u"ボーリングコアの形状区分判定表"_s, u"ボーリングコアの形状区分"_s, u"割れ目区分判定表"_s, u"割れ目区分"_s,
    u"割れ目の状態区分判定表"_s, u"割れ目の状態区分"_s, u"風化区分判定表"_s, u"風化区分"_s,
    u"風化の程度区分判定表"_s, u"風化の程度区分"_s, u"変質区分判定表"_s, u"変質区分"_s,
    u"熱水変質の程度区分判定表"_s, u"熱水変質の程度区分"_s, u"破砕度判定表"_s, u"破砕度"_s,
    u"孔内水位"_s, u"掘削工程"_s, u"削孔工程"_s, u"孔径孔壁保護"_s, u"掘進速度"_s, u"削孔速度"_s,
    u"コアチューブビット"_s, u"給圧条件"_s, u"回転数"_s, u"送水条件"_s, u"断層破砕帯区分"_s, u"コア採取率"_s,
    u"最大コア長"_s, u"RQD"_s, u"コア質量"_s, u"岩級区分判定表"_s, u"岩級区分"_s, u"保孔管"_s, u"計測機器"_s,
};

class CoreFiles : public testing::Test {
 protected:
  void SetUp() override {
    TBoringLogSetting::StaticObject();
    ASSERT_TRUE(Dir.isValid());
    // The layer names are analysed with the rock form reference the build installs.
    ZrSetProgramFolder(ZrTestBinDir());
    ClearErrors();
  }
  QString PathOf(const QString& name) const { return Dir.filePath(name); }

  QTemporaryDir Dir;
  TZrMessageRecorder Messages;
};

QStringList RealFiles() { return QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files); }

// How many elements of each name stand directly in コア情報 of the file.
std::map<QString, int> SectionCounts(const QString& path) {
  std::map<QString, int> counts;
  TZrXmlNode document;
  bool fromContainer = false;
  if (!LoadBedXml(path, document, fromContainer)) return counts;
  const TZrXmlNode* data = FindChild(FindChild(&document, u"ボーリング情報"_s), u"コア情報"_s);
  if (data == nullptr) return counts;
  for (const TZrXmlNodePtr& child : data->Children) ++counts[child->Name];
  return counts;
}

int Count(const std::map<QString, int>& counts, std::initializer_list<const char16_t*> names) {
  int total = 0;
  for (const char16_t* name : names) {
    const auto it = counts.find(QString::fromUtf16(name));
    if (it != counts.end()) total += it->second;
  }
  return total;
}

// The whole document as the extended form gives it, from a copy (the writer sorts), without
// the elements of the sections named.
QString ExtendedText(const TBoringLogData& data, const QStringList& leftOut = {}) {
  TBoringLogData copy = data;
  QString text;
  WriteBedText(text, copy, data.Version);
  QStringList kept;
  QString skipping;
  for (const QString& line : text.split(u"\r\n"_s)) {
    const QString trimmed = line.trimmed();
    if (skipping.isEmpty()) {
      for (const QString& name : leftOut) {
        if (trimmed == u'<' + name + u'>') skipping = name;
      }
      if (skipping.isEmpty()) kept << line;
    } else if (trimmed == u"</"_s + skipping + u'>') {
      skipping.clear();
    }
  }
  return kept.join(u'\n');
}

// Known losses of a save in the file's own version, in sections other than these tests': the
// second name part of the 2.10 layers of this file comes back joined to the first.
QStringList KnownLosses(const QString& file) {
  if (file == u"BOREHOLE_K-NET_BED10118000010002.xml"_s) return {u"土質岩種区分"_s};
  return {};
}

}  // namespace

TEST_F(CoreFiles, RealFilesReadWholeAndRoundTripInTheirOwnVersion) {
  const QStringList files = RealFiles();
  ASSERT_EQ(files.size(), 10);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    ClearErrors();
    const QString source = ZrTestDataPath(u"boring-xml/"_s + file);
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(source, data, false));
    EXPECT_EQ(WarningTexts(), QStringList{});
    EXPECT_EQ(ErrorTexts(), QStringList{});

    // Each section's list holds one item per element of the file.
    const std::map<QString, int> counts = SectionCounts(source);
    const TBoringLogDataLists& l = data.DataLists;
    EXPECT_EQ(int(l.HardnessTable.size()), Count(counts, {u"硬軟区分判定表"}));
    EXPECT_EQ(int(l.HardnessClasses.size()), Count(counts, {u"硬軟区分"}));
    EXPECT_EQ(int(l.CoreShapeTable.size()), Count(counts, {u"コア形状区分判定表", u"ボーリングコアの形状区分判定表"}));
    EXPECT_EQ(int(l.CoreShapeClasses.size()), Count(counts, {u"コア形状区分", u"ボーリングコアの形状区分"}));
    EXPECT_EQ(int(l.CrackTable.size()), Count(counts, {u"割れ目区分判定表", u"割れ目の状態区分判定表"}));
    EXPECT_EQ(int(l.CrackClasses.size()), Count(counts, {u"割れ目区分", u"割れ目の状態区分"}));
    EXPECT_EQ(int(l.WeatheringClasses.size()), Count(counts, {u"風化区分", u"風化の程度区分"}));
    EXPECT_EQ(int(l.AlterationClasses.size()), Count(counts, {u"変質区分", u"熱水変質の程度区分"}));
    EXPECT_EQ(int(l.RockClassTables.size()), Count(counts, {u"岩級区分判定表"}));
    EXPECT_EQ(int(l.RockClasses.size()), Count(counts, {u"岩級区分"}));
    EXPECT_EQ(int(l.DateWaterInfos.size()), Count(counts, {u"孔内水位"}));
    EXPECT_EQ(int(l.DateDrillingInfos.size()), Count(counts, {u"掘削工程", u"削孔工程"}));
    EXPECT_EQ(int(l.PoreSizeProtections.size()), Count(counts, {u"孔径孔壁保護"}));
    EXPECT_EQ(int(l.TubeBits.size()), Count(counts, {u"コアチューブビット"}));
    EXPECT_EQ(int(l.PressingConditions.size()), Count(counts, {u"給圧条件"}));
    EXPECT_EQ(int(l.RotationSpeeds.size()), Count(counts, {u"回転数"}));
    EXPECT_EQ(int(l.WaterSupplies.size()), Count(counts, {u"送水条件"}));
    // The joined records: at least one per element of the larger side, at most one per element.
    const int speeds = Count(counts, {u"掘進速度", u"削孔速度"});
    const int recoveries = Count(counts, {u"コア採取率"});
    EXPECT_GE(int(l.DrillingCoreInfos.size()), std::max(speeds, recoveries));
    EXPECT_LE(int(l.DrillingCoreInfos.size()), speeds + recoveries);
    EXPECT_GE(int(l.CoreLengthInfos.size()), Count(counts, {u"最大コア長"}));
    EXPECT_LE(int(l.CoreLengthInfos.size()), Count(counts, {u"最大コア長", u"RQD"}));

    // Written in its own version and read back, every list is the same.
    const QString target = PathOf(u"saved.xml"_s);
    QFile::remove(target);
    TBoringLogData saved = data;
    ASSERT_TRUE(WriteBedFile(target, saved, data.Version, nullptr));
    ClearErrors();
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(target, reread, false));
    EXPECT_EQ(WarningTexts(), QStringList{});
    EXPECT_EQ(DescribeCoreLists(reread.DataLists), DescribeCoreLists(data.DataLists));
    EXPECT_EQ(ExtendedText(reread, KnownLosses(file)), ExtendedText(data, KnownLosses(file)));

    // The container keeps the extended form: the same once more.
    const QString container = PathOf(u"saved.bdf"_s);
    QFile::remove(container);
    TBoringLogData stored = data;
    ASSERT_TRUE(WriteBedFile(container, stored, data.Version, nullptr));
    TBoringLogData reopened;
    ASSERT_TRUE(ReadBedFile(container, reopened, false));
    EXPECT_EQ(DescribeCoreLists(reopened.DataLists), DescribeCoreLists(data.DataLists));
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}

namespace {

// Validity errors of xmllint on the lines from `first` to `last` of one of `ranges`.
QStringList XmllintErrors(const QString& xmllint, const QString& file, const QString& dtd,
                          const std::vector<std::pair<int, int>>& ranges) {
  QProcess process;
  process.start(xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtd, file});
  process.waitForFinished(60000);
  const QString output = QString::fromUtf8(process.readAllStandardError());
  for (const char16_t* broken : {u"Could not parse DTD", u"parser error", u"failed to load"}) {
    if (output.contains(QString::fromUtf16(broken))) return {output};
  }
  QStringList errors;
  const QRegularExpression line(u"^[^:]*:(\\d+): (.*)$"_s);
  for (const QString& entry : output.split(u'\n')) {
    const QRegularExpressionMatch m = line.match(entry);
    if (!m.hasMatch()) continue;
    const int at = m.captured(1).toInt();
    for (const auto& range : ranges) {
      if (at >= range.first && at <= range.second) errors << entry;
    }
  }
  return errors;
}

// The line ranges (from 1) of the core sections in a text written one element a line.
std::vector<std::pair<int, int>> CoreSectionLines(const QString& text) {
  std::vector<std::pair<int, int>> ranges;
  const QStringList lines = text.split(u'\n');
  QString open;
  int start = 0;
  const QRegularExpression tag(u"^<([^ />]+)[^>]*>"_s);
  for (int i = 0; i < lines.size(); ++i) {
    const QString trimmed = lines[i].trimmed();
    if (open.isEmpty()) {
      const QRegularExpressionMatch m = tag.match(trimmed);
      if (!m.hasMatch() || !kCoreSections.contains(m.captured(1))) continue;
      const QString name = m.captured(1);
      if (trimmed.endsWith(u"</"_s + name + u'>') || trimmed.endsWith(u"/>"_s)) {
        ranges.emplace_back(i + 1, i + 1);
      } else {
        open = name;
        start = i + 1;
      }
    } else if (trimmed == u"</"_s + open + u'>') {
      ranges.emplace_back(start, i + 1);
      open.clear();
    }
  }
  return ranges;
}

// A copy of the file that tells the validator the suite's Shift_JIS is code page 932.
QString ForValidator(const QString& path, const QString& copy) {
  QByteArray bytes = ZrReadFileBytes(path);
  const qsizetype end = bytes.indexOf("?>");
  const QByteArray declaration = bytes.left(end).toLower();
  if (declaration.contains("shift_jis")) {
    bytes.replace(0, end + 2, "<?xml version=\"1.0\" encoding=\"CP932\"?>");
  }
  ZrWriteFileBytes(copy, bytes);
  return copy;
}

// The file's own text, line for line (Shift_JIS or UTF-8 by its declaration).
QString DecodedText(const QString& path) {
  QByteArray bytes = ZrReadFileBytes(path);
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  const QByteArray declaration = bytes.left(bytes.indexOf("?>")).toLower();
  if (declaration.contains("shift_jis") || declaration.contains("cp932")) {
    QString text;
    ZrDecodeText(bytes, TZrTextEncoding::ShiftJis, text, TZrCodecMode::Replace);
    return text;
  }
  return QString::fromUtf8(bytes);
}

// Every core, water and drilling list filled with values each version can carry.
TBoringLogDataLists FullCoreLists() {
  TBoringLogDataLists l;
  auto depth = [](int hundredths) { return TDepth(hundredths * 1000); };
  auto depthInt = [&](int d, std::int32_t v) {
    TDepthIntObject item;
    item.Depth = depth(d);
    item.Value = v;
    return item;
  };
  l.HardnessTable = {TBoringLogTable(11, u"A"_s, u"極硬"_s, u"割れない"_s)};
  l.CoreShapeTable = l.CrackTable = l.WeatheringTable = l.AlterationTable = l.HardnessTable;
  TExtraTable extra;
  extra.ItemNames = {u"硬さ"_s, u"割れ目"_s};
  TExtraTableRow row;
  row.Code = 1;
  row.Symbol = u"A"_s;
  row.Descriptions = {u"硬い"_s, u"少ない"_s};
  extra.Rows = {row};
  l.CrushingDegreeTables = l.RockClassTables = {extra};
  l.HardnessClasses = l.CoreShapeClasses = l.CrackClasses = l.WeatheringClasses = l.AlterationClasses =
      l.RockClasses = {depthInt(100, 11), depthInt(200, -1)};
  TRangeDepthIntObject crushing;
  crushing.Depth = depth(200);
  crushing.Value = 1;
  l.CrushingDegrees = {crushing};
  TDateWaterInfo water;
  water.Date = u"2020-01-02"_s;
  water.DrillingStateCode = 1;
  water.WaterLevel = depth(150);
  water.WaterLevelTypeCode = 12;
  l.DateWaterInfos = {water};
  TDateDrillingInfo day;
  day.Date = u"2020-01-02"_s;
  day.DrilledDepth = depth(500);
  day.CasingBottoms = {TCasingBottom()};
  day.CasingBottoms[0].Depth = depth(300);
  l.DateDrillingInfos = {day};
  TPoreSizeProtection hole;
  hole.Depth = depth(500);
  hole.HoleDiameter = 86;
  hole.WallProtectionCode = 2;
  l.PoreSizeProtections = {hole};
  TDrillingCoreInfo run;
  run.Depth = depth(200);
  run.DrillingSpeed = TTaggedInt(30, kTagUser);
  run.CoreRecovery = TTaggedInt(-1, kTagUser);
  TDrillingCoreInfo second = run;
  second.Depth = depth(300);
  second.CoreRecovery = TTaggedInt(90, kTagUser);
  l.DrillingCoreInfos = {run, second};
  TTubeBit bit;
  bit.Depth = depth(500);
  bit.CoreTubeName = u"ダブルコアチューブ"_s;
  bit.BitName = u"メタルクラウン"_s;
  l.TubeBits = {bit};
  TPressingCondition pressing;
  pressing.Depth = depth(500);
  pressing.FeedPressure = TFixFloat(4, 12500);
  l.PressingConditions = {pressing};
  l.RotationSpeeds = {depthInt(500, 120)};
  TWaterSupply supply;
  supply.Depth = depth(500);
  supply.WaterPressure = TFixFloat(4, 5000);
  supply.SupplyVolume = 30;
  supply.DrainVolume = 25;
  supply.WaterKindCode = 4;
  l.WaterSupplies = {supply};
  TFaultFractureClass fault;
  fault.UpperDepth = depth(300);
  fault.Depth = depth(350);
  fault.CharacterCode = 7;
  l.FaultFractureClasses = {fault};
  TCoreLengthInfo core;
  core.Depth = depth(200);
  core.MaxCoreLength = TTaggedInt(30, kTagUser);
  l.CoreLengthInfos = {core};
  TCoreMass mass;
  mass.Depth = depth(200);
  mass.Mass = TFixFloat(1, 25);
  l.CoreMasses = {mass};
  TProtectionTube tube;
  tube.Depth = depth(500);
  tube.PipeTypeCode = 2;
  l.ProtectionTubes = {tube};
  TMeasuringEquipment equipment;
  equipment.UpperDepth = depth(100);
  equipment.Depth = depth(500);
  equipment.EquipmentKind = u"水位計"_s;
  l.MeasuringEquipments = {equipment};
  // One layer so that コア情報 holds its required layer section.
  TRockSoil layer;
  layer.Depth = depth(500);
  layer.Name = u"砂岩"_s;
  l.RockSoils = {layer};
  return l;
}

}  // namespace

TEST_F(CoreFiles, WrittenPublicCoreSectionsAreValidAgainstThePublicDtds) {
  const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
  if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
  struct Source {
    TBoringLogData Data;
    QString Name;
    QString Original;  // the real file, empty for a built one
  };
  std::vector<Source> sources;
  for (const int version : {200, 201, 210, 300, 400}) {
    Source source;
    source.Data.Version = CoreVersion(version);
    source.Data.Info = FullHeader(source.Data.Version);
    source.Data.DataLists = FullCoreLists();
    source.Name = u"built "_s + QString::number(version);
    sources.push_back(source);
  }
  for (const QString& file : RealFiles()) {
    Source source;
    source.Original = ZrTestDataPath(u"boring-xml/"_s + file);
    ASSERT_TRUE(ReadBedFile(source.Original, source.Data, false));
    source.Name = file;
    sources.push_back(source);
  }

  for (Source& source : sources) {
    SCOPED_TRACE(source.Name.toStdString());
    const TBoringVersion target = source.Data.Version;
    const QString dtdName = BedDtdName(target, false) + u".DTD"_s;
    const QString dtd = PathOf(dtdName);
    if (!QFile::exists(dtd)) {
      const QByteArray utf16 = ZrReadFileBytes(ZrTestDataPath(u"dtd/"_s + dtdName));
      ASSERT_FALSE(utf16.isEmpty());
      QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
      if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
      ASSERT_TRUE(ZrWriteFileBytes(dtd, text.toUtf8()));
    }
    if (!source.Original.isEmpty()) {
      // A real file counts only where its own core sections were valid.
      const QString original = ForValidator(source.Original, PathOf(u"original.xml"_s));
      const QStringList before = XmllintErrors(xmllint, original, dtd, CoreSectionLines(DecodedText(original)));
      if (!before.isEmpty()) continue;
    }
    const QString path = PathOf(u"valid.xml"_s);
    QFile::remove(path);
    TBoringLogData saved = source.Data;
    ASSERT_TRUE(WriteBedFile(path, saved, target, nullptr));
    const QString checked = ForValidator(path, PathOf(u"checked.xml"_s));
    const std::vector<std::pair<int, int>> ranges = CoreSectionLines(DecodedText(path));
    if (source.Original.isEmpty()) {
      ASSERT_GT(ranges.size(), 30u);
    }
    EXPECT_EQ(XmllintErrors(xmllint, checked, dtd, ranges), QStringList{});
  }
}
