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

#include <functional>
#include <map>

#include "BedCoreTestHelpers.h"
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Rocksoilnameanalysis.h"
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

// GoogleTest builds a new fixture for each test, so fixed file names such as saved.xml can't clash
// between tests. Inside one test the same names come back on every pass of a loop, and the round
// trips remove the old file before they write it again.
class CoreFiles : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on without a usable
  // temporary directory.
  void SetUp() override {
    TBoringLogSetting::StaticObject();
    ASSERT_TRUE(Dir.isValid());
    // The layer names are analysed with the rock form reference the build installs.
    ZrSetProgramFolder(ZrTestBinDir());
    ClearErrors();
  }
  QString PathOf(const QString& name) const { return Dir.filePath(name); }

  // The directory and all it holds are deleted when the fixture is destroyed. Paths from PathOf
  // are good only while the test runs.
  QTemporaryDir Dir;
  // Nothing resets the recorder between files or versions, so the Count() check at the end of a
  // test covers every read and write the test made.
  TZrMessageRecorder Messages;
};

// Gives bare file names, not paths, so callers put "boring-xml/" in front again. A missing folder
// gives an empty list, not an error.
QStringList RealFiles() { return QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files); }

// How many elements of each name stand directly in コア情報 of the file.
std::map<QString, int> SectionCounts(const QString& path) {
  std::map<QString, int> counts;
  TZrXmlNode document;
  bool fromContainer = false;
  // A file that can't be loaded gives an empty map. Count then returns 0 for every name, and the
  // size comparison fails for each list that does hold items.
  if (!LoadBedXml(path, document, fromContainer)) return counts;
  const TZrXmlNode* data = FindChild(FindChild(&document, u"ボーリング情報"_s), u"コア情報"_s);
  if (data == nullptr) return counts;
  // Only direct children are counted; an element of the same name deeper down doesn't add to its
  // section.
  for (const TZrXmlNodePtr& child : data->Children) ++counts[child->Name];
  return counts;
}

// Sums several element names because some sections go by different names but end in one list. With
// 掘削工程 twice and 削孔工程 once, the result is 3. A name that isn't in the map adds 0.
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
  // An element without a value says nothing by the origin its OWNER gives.
  static const QRegularExpression unsetOwner(u" OWNER=\"[A-Z]+\" />"_s);
  // The pattern needs " />" straight after the attribute, so only empty elements lose their OWNER:
  // <X OWNER="AUTO" /> becomes <X />, while <X OWNER="AUTO">5</X> keeps it. A changed origin on a
  // real value therefore still shows up as a difference.
  text.replace(unsetOwner, u" />"_s);
  QStringList kept;
  QString skipping;
  for (const QString& line : text.split(u"\r\n"_s)) {
    const QString trimmed = line.trimmed();
    // `skipping` holds the name of the section being left out, or nothing. A section is recognised
    // only by its bare opening tag alone on a line, and it ends at the matching closing tag. Both
    // tag lines are dropped along with what lies between. With the default empty `leftOut` every
    // line is kept.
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

// The lines of `a` that `b` lacks ("-") and of `b` that `a` lacks ("+"), each counted.
QStringList Differences(const QStringList& a, const QStringList& b) {
  // Counts up for `a` and down for `b`, so equal lines cancel whatever their order. For a = {x, x,
  // y} and b = {x, z} the counts are x 1, y 1, z -1, which gives "- x", "- y", "+ z". A line that
  // differs several times is still reported once. The tests pass the reread document as `a`, so
  // "-" marks a line that appeared and "+" a line that was lost.
  std::map<QString, int> counts;
  for (const QString& line : a) ++counts[line];
  for (const QString& line : b) --counts[line];
  QStringList out;
  for (const auto& [line, n] : counts) {
    if (n != 0) out << (n > 0 ? u"- "_s : u"+ "_s) + line;
  }
  return out;
}

// A code with its origin tag; an unset code has no origin worth keeping.
QString CodeText(const TTaggedInt& c) {
  if (c.IsNoValue()) return u"-"_s;
  return QString::number(c.GetValue()) + u':' + QString::number(c.GetTag());
}

// An entry with only its rock code set reads "-/532100000:tag/-/-", so a code that moved to
// another of the four places is seen as a change.
QString Codes(const TRockClassEntry& e) {
  auto code = [](const TTaggedInt& c) { return CodeText(c); };
  return code(e.RockForm) + u'/' + code(e.Rock) + u'/' + code(e.MetamorphicRockForm) + u'/' + code(e.MetamorphicRock);
}

// Every field of every layer: name, symbol, the division with its codes' tags and each
// rock-class list with its entries.
QStringList DescribeLayers(const std::vector<TRockSoil>& layers) {
  QStringList lines;
  for (const TRockSoil& layer : layers) {
    // The depth goes in as its raw integer, so no formatting can hide a small shift.
    QString line = QString::number(layer.Depth.GetValue()) + u'|' + layer.Name + u'|' + layer.Symbol;
    for (int i = 0; i < 2; ++i) {
      line += u'|' + layer.Division.Name[i] + u',' + layer.Division.Symbol[i] + u',' + CodeText(layer.Division.Code[i]);
    }
    for (int g = 0; g < layer.GetRockClassListCount(); ++g) {
      const TRockClassList* list = layer.GetRockClassList(g);
      // Each list is bracketed with its kind, so an entry that moves from one list to another
      // changes the text even if the codes stay the same.
      line += u" [kind "_s + QString::number(list->Kind);
      for (int e = 0; e < list->GetCount(); ++e) line += u' ' + Codes(*list->GetEntry(e));
      line += u']';
    }
    lines << line;
  }
  return lines;
}

}  // namespace

TEST_F(CoreFiles, RealFilesReadWholeAndRoundTripInTheirOwnVersion) {
  const QStringList files = RealFiles();
  // Pins the number of sample files. Without it an empty or missing folder would let the loop
  // below pass without testing anything. Adding a file to the folder means changing this number.
  ASSERT_EQ(files.size(), 10);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    ClearErrors();
    const QString source = ZrTestDataPath(u"boring-xml/"_s + file);
    TBoringLogData data;
    // ASSERT leaves the whole test function, so a file that can't be read also ends the loop for
    // the files after it.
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
    // Speeds and recoveries share one record where they are joined. With 3 speeds and 2 recoveries
    // the list may hold from 3 records (each recovery joined to a speed) to 5 (none joined).
    EXPECT_GE(int(l.DrillingCoreInfos.size()), std::max(speeds, recoveries));
    EXPECT_LE(int(l.DrillingCoreInfos.size()), speeds + recoveries);
    EXPECT_GE(int(l.CoreLengthInfos.size()), Count(counts, {u"最大コア長"}));
    EXPECT_LE(int(l.CoreLengthInfos.size()), Count(counts, {u"最大コア長", u"RQD"}));

    // Written in its own version and read back, every list is the same.
    const QString target = PathOf(u"saved.xml"_s);
    // Removes the result of the previous file, so the read below can't succeed on an old copy.
    QFile::remove(target);
    // The writer changes the object it is given. It gets a copy here so that `data` stays as read
    // and can serve as the reference for both round trips.
    TBoringLogData saved = data;
    ASSERT_TRUE(WriteBedFile(target, saved, data.Version, nullptr));
    // Clears what the writing may have reported, so the warnings checked next come from the
    // reading alone.
    ClearErrors();
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(target, reread, false));
    EXPECT_EQ(WarningTexts(), QStringList{});
    EXPECT_EQ(DescribeCoreLists(reread.DataLists), DescribeCoreLists(data.DataLists));
    EXPECT_EQ(ExtendedText(reread), ExtendedText(data));

    // The container keeps the extended form: the whole document once more, layers included.
    const QString container = PathOf(u"saved.bdf"_s);
    QFile::remove(container);
    TBoringLogData stored = data;
    // This call differs from the one for saved.xml only in the path, so the .bdf name is what
    // selects the container.
    ASSERT_TRUE(WriteBedFile(container, stored, data.Version, nullptr));
    ClearErrors();
    TBoringLogData reopened;
    ASSERT_TRUE(ReadBedFile(container, reopened, false));
    EXPECT_EQ(WarningTexts(), QStringList{});
    EXPECT_EQ(DescribeCoreLists(reopened.DataLists), DescribeCoreLists(data.DataLists));
    EXPECT_EQ(DescribeLayers(reopened.DataLists.RockSoils), DescribeLayers(data.DataLists.RockSoils));
    // Compares the same texts by content rather than as one string, so a failure lists just the
    // lines that differ and not two whole documents.
    EXPECT_EQ(Differences(ExtendedText(reopened).split(u'\n'), ExtendedText(data).split(u'\n')), QStringList{});
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}

namespace {

// Validity errors of xmllint on the lines from `first` to `last` of one of `ranges`.
QStringList XmllintErrors(const QString& xmllint, const QString& file, const QString& dtd,
                          const std::vector<std::pair<int, int>>& ranges) {
  QProcess process;
  // --noout keeps the document itself out of the output, and --dtdvalid checks against the given
  // DTD file instead of one the document names. The messages come on standard error, which is why
  // that channel is read below.
  process.start(xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtd, file});
  process.waitForFinished(60000);
  const QString output = QString::fromUtf8(process.readAllStandardError());
  // If the DTD or the document can't be parsed, no line-by-line result is to be had. The whole
  // output is then returned as one entry whatever the ranges are, so the list isn't empty and the
  // failure can't pass for a valid file.
  for (const char16_t* broken : {u"Could not parse DTD", u"parser error", u"failed to load"}) {
    if (output.contains(QString::fromUtf16(broken))) return {output};
  }
  QStringList errors;
  // Takes lines of the form "path:12: message" and captures 12 and the message. Lines without that
  // form, such as the quoted source and the caret beneath it, don't match and are passed over.
  const QRegularExpression line(u"^[^:]*:(\\d+): (.*)$"_s);
  for (const QString& entry : output.split(u'\n')) {
    const QRegularExpressionMatch m = line.match(entry);
    if (!m.hasMatch()) continue;
    const int at = m.captured(1).toInt();
    for (const auto& range : ranges) {
      // Both ends of a range count as inside. The ranges from CoreSectionLines don't overlap, so
      // an entry is added at most once.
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
  // Captures the element name up to a blank, slash or bracket, so <RQD> and <RQD OWNER="USER">
  // both give RQD. A closing tag can't match because a slash may not follow the opening bracket.
  const QRegularExpression tag(u"^<([^ />]+)[^>]*>"_s);
  for (int i = 0; i < lines.size(); ++i) {
    const QString trimmed = lines[i].trimmed();
    if (open.isEmpty()) {
      const QRegularExpressionMatch m = tag.match(trimmed);
      // Enclosing elements such as コア情報 aren't in kCoreSections, so the scan passes over their
      // tags and goes on to the sections inside them.
      if (!m.hasMatch() || !kCoreSections.contains(m.captured(1))) continue;
      const QString name = m.captured(1);
      // A section that opens and closes on one line becomes a range of that single line. If it
      // were taken as open, the scan would look for a closing line that never comes and miss the
      // sections after it.
      if (trimmed.endsWith(u"</"_s + name + u'>') || trimmed.endsWith(u"/>"_s)) {
        ranges.emplace_back(i + 1, i + 1);
      } else {
        open = name;
        start = i + 1;
      }
    } else if (trimmed == u"</"_s + open + u'>') {
      // Indexes start at 0 and the validator's lines at 1. A section opened at index 4 and closed
      // at index 9 gives the range 5 to 10, both tags included. While a section is open no other
      // can start, so the ranges are in rising order and don't overlap.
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
    // Replaces everything up to and including the "?>" with a declaration on one line; the bytes
    // after it stay as they are. Line numbers then match those of the source as long as its own
    // declaration took a single line. A file in another encoding is copied unchanged.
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
  // Accepts cp932 as well, because the copies ForValidator makes carry that name in place of
  // Shift_JIS.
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
  // Takes hundredths and stores them times 1000, so depth(500) holds 500000, the raw value the
  // 1.10 fixture test expects for its drilled depth.
  auto depth = [](int hundredths) { return TDepth(hundredths * 1000); };
  auto depthInt = [&](int d, std::int32_t v) {
    TDepthIntObject item;
    item.Depth = depth(d);
    item.Value = v;
    return item;
  };
  l.HardnessTable = {TBoringLogTable(11, u"A"_s, u"極硬"_s, u"割れない"_s)};
  // The five classification tables share the same single row. Its code 11 is the value the first
  // item of the class lists below refers to.
  l.CoreShapeTable = l.CrackTable = l.WeatheringTable = l.AlterationTable = l.HardnessTable;
  TExtraTable extra;
  extra.ItemNames = {u"硬さ"_s, u"割れ目"_s};
  TExtraTableRow row;
  row.Code = 1;
  row.Symbol = u"A"_s;
  // Descriptions and item names go together by position, so the row has two descriptions for the
  // two items above.
  row.Descriptions = {u"硬い"_s, u"少ない"_s};
  extra.Rows = {row};
  l.CrushingDegreeTables = l.RockClassTables = {extra};
  // Six lists get the same two items: code 11 at the first depth and -1 at the second, so both an
  // ordinary code and a negative one go through the writer.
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
  // Starts as a copy of the first run, so both have speed 30. They differ in depth and in core
  // recovery, -1 against 90.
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
  // GTEST_SKIP leaves the test at once, so on a machine without the tool the test is reported as
  // skipped, not as passed.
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
    // FullHeader needs the version, so Data.Version has to be set on the line before.
    source.Data.Info = FullHeader(source.Data.Version);
    source.Data.DataLists = FullCoreLists();
    source.Name = u"built "_s + QString::number(version);
    sources.push_back(source);
  }
  for (const QString& file : RealFiles()) {
    Source source;
    source.Original = ZrTestDataPath(u"boring-xml/"_s + file);
    // Reading also sets Data.Version, which the loop below takes as the version to write and as
    // the choice of DTD.
    ASSERT_TRUE(ReadBedFile(source.Original, source.Data, false));
    source.Name = file;
    sources.push_back(source);
  }

  for (Source& source : sources) {
    SCOPED_TRACE(source.Name.toStdString());
    const TBoringVersion target = source.Data.Version;
    const QString dtdName = BedDtdName(target, false) + u".DTD"_s;
    const QString dtd = PathOf(dtdName);
    // The temporary directory serves as a cache: sources of the same version share one converted
    // DTD, and the conversion runs once for each DTD name.
    if (!QFile::exists(dtd)) {
      const QByteArray utf16 = ZrReadFileBytes(ZrTestDataPath(u"dtd/"_s + dtdName));
      ASSERT_FALSE(utf16.isEmpty());
      // Two bytes make one UTF-16 unit, hence the size divided by 2. A byte order mark still at
      // the front is dropped before the text is saved as UTF-8, so the file handed to xmllint
      // starts with the DTD's own text.
      QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
      if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
      ASSERT_TRUE(ZrWriteFileBytes(dtd, text.toUtf8()));
    }
    if (!source.Original.isEmpty()) {
      // A real file counts only where its own core sections were valid.
      const QString original = ForValidator(source.Original, PathOf(u"original.xml"_s));
      // The ranges are taken from the same copy that xmllint reads, so its line numbers and the
      // ranges speak of the same lines.
      const QStringList before = XmllintErrors(xmllint, original, dtd, CoreSectionLines(DecodedText(original)));
      // Errors outside the core sections don't lead here, since XmllintErrors has already filtered
      // them out. The built sources have no such exemption and are always checked.
      if (!before.isEmpty()) continue;
    }
    const QString path = PathOf(u"valid.xml"_s);
    QFile::remove(path);
    TBoringLogData saved = source.Data;
    ASSERT_TRUE(WriteBedFile(path, saved, target, nullptr));
    const QString checked = ForValidator(path, PathOf(u"checked.xml"_s));
    // The ranges come from the written file and the errors from its copy. The two can be matched
    // because ForValidator changes only the declaration.
    const std::vector<std::pair<int, int>> ranges = CoreSectionLines(DecodedText(path));
    if (source.Original.isEmpty()) {
      // Guards against an empty success: if few or no sections were found, XmllintErrors would
      // drop the errors as lying outside the ranges and the check below would pass.
      ASSERT_GT(ranges.size(), 30u);
    }
    EXPECT_EQ(XmllintErrors(xmllint, checked, dtd, ranges), QStringList{});
  }
}

// ---- the suite's container keeps everything ----------------------------------------------------

namespace {

// The whole document, compared structurally: the layers field by field, the core, water and
// drilling lists field by field, and everything else as the extended writer gives it.
QStringList DescribeDocument(const TBoringLogData& data) {
  QStringList lines = DescribeLayers(data.DataLists.RockSoils);
  lines << DescribeCoreLists(data.DataLists);
  // The "position" prefix keeps a record number from cancelling against some other line in
  // Differences. That function ignores order, so the order of the records isn't checked here;
  // RecordVersions does that for the fixtures.
  for (const TLongLatInfo& record : data.Info.LongLatInfos) lines << u"position "_s + QString::number(record.VersionNumber);
  lines << ExtendedText(data).split(u'\n');
  return lines;
}

// A layer of the 1.10 (`geology`) or 2.x division; the 2.x codes as the user entered them (the
// 1.10 form carries no origin of its codes).
TRockSoil DivisionLayer(int depth, const QString& name1, const QString& symbol1, int code1, const QString& name2,
                        const QString& symbol2, int code2, bool geology) {
  TRockSoil layer;
  const int tag = geology ? kTagAuto : kTagUser;
  layer.Depth = TDepth(depth * 1000);
  layer.Division.Name[0] = name1;
  layer.Division.Symbol[0] = symbol1;
  layer.Division.Code[0] = TTaggedInt(code1, tag);
  layer.Division.Name[1] = name2;
  layer.Division.Symbol[1] = symbol2;
  // A second code of kNoValueInt gets the automatic tag even in a 2.x layer, as there is no value
  // a user could have entered.
  layer.Division.Code[1] = TTaggedInt(code2, code2 == kNoValueInt ? kTagAuto : tag);
  // Both calls take no arguments and work from the fields of the layer, so they have to come after
  // the whole division is filled in.
  if (geology) layer.ApplyGeologyClassification();
  else layer.ApplyClassification();
  return layer;
}

// A borehole of that version with every section and header value the version's public form
// carries, and what the extended writer writes beyond them.
TBoringLogData FilledBorehole(int version) {
  // Fills everything first and then takes away, by version, what the version can't carry. The
  // order counts: the loops over the drilling and core length records set fields in lists that the
  // 1.10 branch empties later. The layer from FullCoreLists is replaced in the branch for 1.10,
  // for 2.x or for 3.00 and later.
  TBoringLogData data;
  data.Version = CoreVersion(version);
  data.Info = FullHeader(data.Version);
  TBoringLogInfo& info = data.Info;
  // Both sets of rig-type texts and position records of other versions.
  info.ConstructionBureau = u"近畿"_s;
  info.Prefecture = u"福井県"_s;
  info.PortName = u"小浜港"_s;
  info.Investigator = u"調査者"_s;
  info.ScaffoldTypeName = u"三脚"_s;
  info.ReferenceNumber = u"R-17"_s;
  for (const int other : {110, 210, 400}) {
    // Each record starts as a copy of the first one, so the added records keep its position values
    // and differ only in version number and description. The description is filled from 2.10 on
    // and left empty for 1.10, and the 4.00 record is made for another agency than the other two.
    TLongLatInfo record = info.LongLatInfos.front();
    record.VersionNumber = MakeVersion(other, other == 400 ? kAgencyMoA : kAgencyMlit).GetNumber();
    record.AcquisitionMethodDescription = other >= 210 ? u"GPS"_s : QString();
    info.LongLatInfos.push_back(record);
  }

  TBoringLogDataLists& l = data.DataLists;
  l = FullCoreLists();
  // The drilled length is written without OWNER and reads back as the user's.
  for (TDrillingCoreInfo& run : l.DrillingCoreInfos) run.AdvanceLength = TTaggedInt(100, kTagUser);
  for (TCoreLengthInfo& core : l.CoreLengthInfos) core.RQD = TTaggedInt(50, kTagUser);
  l.FaultFractureClasses[0].CharacterCode = version >= 400 ? 7 : 5;
  l.FaultFractureClasses[0].Remark = u"粘土化"_s;
  l.WaterSupplies[0].WaterKindCode = version >= 400 ? 4 : 2;  // 4 (a surfactant) came with 4.00
  if (version < 400) {
    l.CrushingDegrees.clear();
    l.CoreMasses.clear();
  }
  // The limit is 301, not 400: a 3.00 borehole loses these tables and a 4.00 one keeps them.
  if (version < 301) l.CrushingDegreeTables.clear();
  if (version < 200) {
    // The 1.10 hole protection carries the method as text, and its empty 送水条件 reads back as
    // a water supply of kind 9 at the item's depth.
    l.PoreSizeProtections[0].WallProtectionCode = -1;
    l.PoreSizeProtections[0].WallProtectionMethod = u"ケーシング"_s;
    TWaterSupply supply;
    // Takes the depth from the hole protection item, which stays in the 1.10 borehole, so the two
    // must agree if that depth is ever changed.
    supply.Depth = l.PoreSizeProtections[0].Depth;
    supply.WaterKindCode = 9;
    l.WaterSupplies = {supply};
    l.CoreLengthInfos.clear();
    l.RockClassTables.clear();
    l.RockClasses.clear();
    l.ProtectionTubes.clear();
    l.MeasuringEquipments.clear();
    l.DrillingCoreInfos.clear();
    l.TubeBits.clear();
    l.PressingConditions.clear();
    l.RotationSpeeds.clear();
  }

  // Layers in the version's own form: a single soil, a fill over its material (a rock and its
  // form) and an alternation, with codes the user entered.
  if (version == 110) {
    l.RockSoils = {DivisionLayer(200, u"礫岩"_s, QString(), 10, QString(), QString(), kNoValueInt, true),
                   DivisionLayer(400, u"砂岩"_s, QString(), 10, u"互層状"_s, QString(), 1, true),
                   DivisionLayer(500, u"砂岩"_s, QString(), 10, u"泥岩"_s, QString(), 20, true)};
  } else if (version <= 210) {
    l.RockSoils = {DivisionLayer(200, u"埋土"_s, u"FI"_s, 9500, u"砂混り礫質土"_s, u"GF-S"_s, 1003, false),
                   DivisionLayer(400, u"粘土混り礫質土"_s, u"GF-C"_s, 1005, QString(), QString(), kNoValueInt, false),
                   DivisionLayer(500, u"軟岩"_s, u"WR"_s, 7300, u"風化岩"_s, u"WR"_s, 7300, false)};
  }
  if (version >= 300) {
    // The form's own rock-class lists: one as the name analysis gives it, one entered by the user.
    TRockSoil analysed;
    analysed.Depth = TDepth(u"2.00"_s);
    // This layer gets its classification from its name alone, by way of the reference folder set
    // in SetUp. The next one has name, symbol and code put in by hand, so both origins have to
    // survive the container.
    SetRockSoilName(u"砂岩"_s, analysed);
    TRockSoil entered;
    entered.Depth = TDepth(u"5.00"_s);
    entered.Name = u"粘土"_s;
    entered.Symbol = u"C"_s;
    TRockClassList list;
    TRockClassEntry entry;
    entry.Rock = TTaggedInt(532100000, kTagUser);
    list.AddEntry(entry);
    entered.AddRockClassList(list);
    l.RockSoils = {analysed, entered};
    // Runs after the rock-class lists are complete, and for both layers, because it brings the
    // classification in line with what they hold by then.
    for (TRockSoil& layer : l.RockSoils) UpdateRockSoilClassification(layer);
  }

  TSPT spt;
  spt.UpperDepth = TDepth(u"1.15"_s);
  spt.Blows[0] = TTaggedInt(10, kTagUser);
  spt.Penetration[0] = TTaggedInt(100, kTagUser);
  // With one interval of blows the totals equal it: 10 blows and 100 of penetration. They carry
  // the automatic tag since they are sums, while the interval itself is the user's. Taken as
  // millimetres, the 100 lead from 1.15 to the depth 1.25 below.
  spt.TotalBlows = TTaggedInt(10, kTagAuto);
  spt.TotalPenetration = TTaggedInt(100, kTagAuto);
  spt.Depth = TDepth(u"1.25"_s);
  l.SPTs = {spt};
  if (version >= 210) {  // the detail section came with 2.10
    TSPTDetail detail;
    detail.UpperDepth = TDepth(u"1.15"_s);
    TSPTDetailData blow;
    blow.BlowNumber = 1;
    blow.Penetration = 60;
    blow.CumulativePenetration = 60;
    blow.Rejected = true;
    detail.AddData(blow);
    // Must follow AddData, because the depths are worked out from the blows already in the detail.
    detail.UpdateDepths();
    l.SPTDetails = {detail};
  }
  TLugeon lugeon;
  lugeon.TestNo = 1;
  lugeon.UpperDepth = TDepth(u"3.00"_s);
  lugeon.Depth = TDepth(u"4.00"_s);
  lugeon.PressureControlCode = 2;
  lugeon.PressureControlMethod = u"センサー"_s;
  if (version < 202) lugeon.HeadLossPipe = u"1.50E-03"_s;
  lugeon.PressureMaxScale = 2;
  lugeon.InjectionMaxScale = 50;
  lugeon.PressureStart = TFixFloat(3, 100);
  lugeon.InjectionStart = TFixFloat(2, 150);
  lugeon.LugeonValueClass = 2;
  lugeon.LugeonValue = TFixFloat(2, 520);
  lugeon.CriticalPressure = TFixFloat(3, -1000);
  l.Lugeons = {lugeon};
  TLugeonStep step;
  // The same number as the test above, which is what ties the step to it.
  step.TestNo = 1;
  step.Pressure = TFixFloat(3, 200);
  step.Injection = TFixFloat(2, 125);
  l.LugeonSteps = {step};
  TDensityConsistency density;
  density.Depth = TDepth(u"1.00"_s);
  density.DensityCode = 3;
  density.DensityState = u"中位"_s;
  l.DensityConsistencies = {density};
  TPoreLoading loading;
  loading.Depth = TDepth(u"2.00"_s);
  loading.TestMethodCode = version >= 400 ? 12 : 2;
  loading.LoadingPattern = u"段階載荷"_s;
  loading.InitialPressure = TFixFloat(1, 1000);
  loading.YieldPressure = TFixFloat(1, 3000);
  loading.DeformationModulus = u"1.50E+03"_s;
  loading.SecantElasticModulus = u"2.00E+03"_s;
  loading.TangentElasticModulus = u"2.50E+03"_s;
  l.PoreLoadings = {loading};
  TPermeability permeability;
  permeability.UpperDepth = TDepth(u"3.00"_s);
  permeability.Depth = TDepth(u"4.00"_s);
  // The public 1.10 form writes 99 for this code, as the fixture test below shows, so for that
  // version the 20 can come back only through the extended form.
  permeability.TestCode = 20;
  permeability.TestMethod = u"湧水圧"_s;
  permeability.Coefficient = u"2.50E-06"_s;
  l.Permeabilities = {permeability};
  TPSWave wave;
  wave.UpperDepth = TDepth(u"0.00"_s);
  wave.Depth = TDepth(u"5.00"_s);
  wave.ExcitationMethod = u"板たたき"_s;
  wave.Velocity = 800;
  l.PWaves = {wave};
  // PWaves already holds its own copy, so reusing the object leaves 800 there and gives SWaves the
  // same range with 300.
  wave.Velocity = 300;
  l.SWaves = {wave};
  TSiteTest site;
  site.UpperDepth = TDepth(u"3.00"_s);
  site.Depth = TDepth(u"4.00"_s);
  site.TestName = u"孔内観察"_s;
  site.TestResult = u"良好"_s;
  l.SiteTests = {site};
  TDepthTextObject tone;
  tone.Depth = TDepth(u"2.00"_s);
  tone.Text = u"暗灰"_s;
  l.ColorTones = {tone};
  TRangeDepthTextObject note;
  note.UpperDepth = TDepth(u"0.00"_s);
  note.Depth = TDepth(u"2.00"_s);
  note.Text = u"中粒砂"_s;
  l.ObservationNotes = {note};
  if (version >= 200) {
    TRemark remark;
    remark.UpperDepth = TDepth(u"0.00"_s);
    remark.Depth = TDepth(u"1.00"_s);
    remark.Title = u"題"_s;
    remark.Content = u"内容"_s;
    l.Remarks = {remark};
  }
  TBasicDepthDataObject line;
  line.Depth = TDepth(u"2.00"_s);
  l.ObservationLines = {line};
  TSampling sample;
  sample.UpperDepth = TDepth(u"1.00"_s);
  sample.Depth = TDepth(u"1.80"_s);
  sample.SampleNo = u"T-9"_s;
  sample.MethodCode = 200;
  sample.TestNames = {u"粒度"_s, u"含水比"_s};
  l.Samplings = {sample};
  TDepthTextObject classification;
  classification.Depth = TDepth(u"2.00"_s);
  classification.Text = u"SM"_s;
  l.GroundClassifications = {classification};
  TGeologicalAge age;
  age.UpperDepth = TDepth(u"0.00"_s);
  age.Depth = TDepth(u"5.00"_s);
  age.Name = u"完新世"_s;
  age.FormationAgeUpper = age.FormationAgeLower = 111010000;
  l.GeologicalAges = {age};
  // Copies the note for its range from 0.00 to 2.00; only the text is replaced.
  TRangeDepthTextObject formation = note;
  formation.Text = u"沖積層"_s;
  l.Formations = {formation};
  if (version >= 200) {
    TGroundwaterFlow flow;
    flow.LoggingNo = 1;
    flow.UpperDepth = TDepth(u"0.00"_s);
    flow.Depth = TDepth(u"5.00"_s);
    flow.DrilledDepth = TDepth(u"5.00"_s);
    flow.WaterLevel = TDepth(u"2.00"_s);
    flow.MethodCode = 1;
    flow.Concentration = TFixFloat(1, 25);
    flow.MeasuringTimes = {10, 20};
    l.GroundwaterFlows = {flow};
    TGroundwaterFlowDetail reading;
    reading.LoggingNo = 1;
    reading.Depth = TDepth(u"3.00"_s);
    // Has two readings for the two measuring times of the flow above, and the same logging number
    // 1 joins them.
    reading.Readings = {250, 180};
    l.GroundwaterFlowDetails = {reading};
    TRangeDepthTextObject result;
    result.UpperDepth = TDepth(u"2.00"_s);
    result.Depth = TDepth(u"4.00"_s);
    result.Text = u"流動層"_s;
    l.GroundwaterFlowResults = {result};
  }
  l.FreeInfos = {u"自由"_s};
  return data;
}

}  // namespace

TEST_F(CoreFiles, FilledBoreholeOfEachVersionComesBackWholeFromTheContainer) {
  for (const int version : {110, 200, 201, 210, 300, 400}) {
    SCOPED_TRACE(version);
    const TBoringLogData data = FilledBorehole(version);
    const QString container = PathOf(u"filled.bdf"_s);
    QFile::remove(container);
    TBoringLogData stored = data;
    ASSERT_TRUE(WriteBedFile(container, stored, data.Version, nullptr));
    ClearErrors();
    TBoringLogData reopened;
    ASSERT_TRUE(ReadBedFile(container, reopened, false));
    EXPECT_EQ(WarningTexts(), QStringList{});
    EXPECT_EQ(reopened.Version.GetNumber(), data.Version.GetNumber());
    EXPECT_EQ(Differences(DescribeDocument(reopened), DescribeDocument(data)), QStringList{});
    EXPECT_EQ(HeaderText(reopened.Info, data.Version, true), HeaderText(data.Info, data.Version, true));
    // Compares with a fixed number, not with the source data. It matters most for 1.10, whose
    // public form leaves out the Lugeon tests.
    EXPECT_EQ(reopened.DataLists.Lugeons.size(), 1u);
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}

// ---- fixtures of each mend ---------------------------------------------------------------------

namespace {

// The borehole as the public form of that version writes it (a copy: the writer converts).
QString PublicText(const TBoringLogData& data, int version) {
  // Builds the document in memory for any target version, not just the borehole's own, so a test
  // can look at an export without writing a file.
  TBoringLogData copy = data;
  TZrXmlNode document;
  BuildBedDocument(document, copy, CoreVersion(version), false);
  QString text;
  document.SaveToText(text, u"  "_s, version >= 400);
  return text;
}

// Unlike ExtendedText this leaves the text as written, with line ends and each OWNER attribute, so
// tests can search for exact elements such as one with OWNER="AUTO".
QString ExtendedDocumentText(const TBoringLogData& data) {
  TBoringLogData copy = data;
  QString text;
  WriteBedText(text, copy, data.Version);
  return text;
}

// Keeps the order of the records, so comparing with a fixed list also checks that they come back
// in sequence.
std::vector<int> RecordVersions(const TBoringLogInfo& info) {
  std::vector<int> numbers;
  for (const TLongLatInfo& record : info.LongLatInfos) numbers.push_back(record.VersionNumber);
  return numbers;
}

}  // namespace

TEST_F(CoreFiles, FixturesOfEachMendComeBackWholeAndExportValid) {
  const QString kUndefinedDescription = u"このバージョンにおいて取得方法説明は定義されていません"_s;
  // Each Check is a function of its own, so a failing ASSERT inside it leaves only that function.
  // The container round trip of the fixture and the cases after it still run.
  struct Case {
    const char* File;
    int Version;
    std::function<void(const TBoringLogData&)> Check;
  };
  const Case cases[] = {
      // An extended 1.10 document keeps every section its writer wrote there.
      {"extended-110-sections.xml", 110,
       [](const TBoringLogData& d) {
         const TBoringLogDataLists& l = d.DataLists;
         ASSERT_EQ(l.DateWaterInfos.size(), 1u);
         EXPECT_EQ(l.DateWaterInfos[0].DrillingStateCode, 1);
         EXPECT_EQ(l.DateWaterInfos[0].WaterLevelTypeCode, 12);
         ASSERT_EQ(l.DateDrillingInfos.size(), 1u);
         EXPECT_EQ(l.DateDrillingInfos[0].DrilledDepth.GetValue(), 500000);
         ASSERT_EQ(l.FaultFractureClasses.size(), 1u);
         EXPECT_EQ(l.FaultFractureClasses[0].CharacterCode, 5);
         EXPECT_EQ(l.FaultFractureClasses[0].Remark, u"粘土化"_s);
         ASSERT_EQ(l.Permeabilities.size(), 1u);
         EXPECT_EQ(l.Permeabilities[0].TestCode, 20);
         ASSERT_EQ(l.PoreLoadings.size(), 1u);
         EXPECT_EQ(l.PoreLoadings[0].LoadingPattern, u"段階載荷"_s);
         EXPECT_EQ(l.PoreLoadings[0].SecantElasticModulus.GetText(), u"2.00E+03"_s);
         EXPECT_EQ(l.PoreLoadings[0].TangentElasticModulus.GetText(), u"2.50E+03"_s);
         ASSERT_EQ(l.PWaves.size(), 1u);
         EXPECT_EQ(l.PWaves[0].ExcitationMethod, u"板たたき"_s);
         ASSERT_EQ(l.SWaves.size(), 1u);
         EXPECT_EQ(l.SWaves[0].ExcitationMethod, u"板たたき"_s);
         EXPECT_EQ(l.Lugeons.size(), 1u);
         EXPECT_TRUE(ExtendedDocumentText(d).contains(u"<ルジオン試験>"_s));
         // The public 1.10 form stays as it was: its own layouts, no Lugeon tests, no code 20.
         const QString pub = PublicText(d, 110);
         EXPECT_TRUE(pub.contains(u"<孔内水位_測定年>2020</孔内水位_測定年>"_s));
         EXPECT_TRUE(pub.contains(u"<掘削工程_測定年>2020</掘削工程_測定年>"_s));
         EXPECT_FALSE(pub.contains(u"<ルジオン試験>"_s));
         EXPECT_TRUE(pub.contains(u"<透水試験_試験コード>99</透水試験_試験コード>"_s));
         EXPECT_FALSE(pub.contains(u"断層区分_備考"_s));
       }},
      // A 2.x fill over its material keeps the division it was read with.
      {"public-210-fill.xml", 210,
       [](const TBoringLogData& d) {
         ASSERT_FALSE(d.DataLists.RockSoils.empty());
         const TRockSoil& fill = d.DataLists.RockSoils[0];
         // Two division lines, the fill and its material, make a single list of kind 1 with one
         // entry. The layer name joins both texts with the middle dot.
         ASSERT_EQ(fill.GetRockClassListCount(), 1);
         EXPECT_EQ(fill.GetRockClassList(0)->Kind, 1);
         EXPECT_EQ(fill.GetRockClassList(0)->GetCount(), 1);
         EXPECT_EQ(fill.Name, u"埋土・砂混り礫質土"_s);
         EXPECT_EQ(fill.Division.Name[1], u"砂混り礫質土"_s);
         EXPECT_EQ(fill.Division.Code[1].GetValue(), 1003);
         for (const QString& element :
              {u"<土質岩種区分_土質岩種区分1>埋土</土質岩種区分_土質岩種区分1>"_s,
               u"<土質岩種区分_分類コード1>09500</土質岩種区分_分類コード1>"_s,
               u"<土質岩種区分_土質岩種区分2>砂混り礫質土</土質岩種区分_土質岩種区分2>"_s,
               u"<土質岩種区分_土質岩種記号2>GF-S</土質岩種区分_土質岩種記号2>"_s,
               u"<土質岩種区分_分類コード2>01003</土質岩種区分_分類コード2>"_s}) {
           EXPECT_TRUE(PublicText(d, 210).contains(element)) << element.toStdString();
           EXPECT_TRUE(PublicText(d, 200).contains(element)) << element.toStdString();
         }
         EXPECT_TRUE(ExtendedDocumentText(d).contains(
             u"<土質岩種区分_分類コード2 OWNER=\"AUTO\">01003</土質岩種区分_分類コード2>"_s));
         // An edited layer is rebuilt from its name and rock-class list.
         TBoringLogData edited = d;
         edited.DataLists.RockSoils[0].Name = u"埋土"_s;
         // The division still says fill over gravelly soil, but the name now says only 埋土. The two
         // no longer agree, so the writer has to drop the second division text, which the last
         // check in this function confirms.
         EXPECT_FALSE(edited.DataLists.RockSoils[0].DivisionDerivesLayer(false));
         const QString rebuilt = PublicText(edited, 210);
         EXPECT_TRUE(rebuilt.contains(u"<土質岩種区分_土質岩種区分1>埋土</土質岩種区分_土質岩種区分1>"_s));
         EXPECT_FALSE(rebuilt.contains(u"<土質岩種区分_土質岩種区分2>砂混り礫質土"_s));
       }},
      // The extended reader takes back the header values its writer wrote.
      {"extended-201-header.xml", 201,
       [](const TBoringLogData& d) {
         EXPECT_EQ(d.Info.ScaffoldTypeName, u"三脚"_s);
         EXPECT_EQ(d.Info.ConstructionBureau, u"近畿"_s);
         EXPECT_EQ(RecordVersions(d.Info), (std::vector<int>{2010002, 1100002, 2100002, 4000003}));
         ASSERT_EQ(d.Info.LongLatInfos.size(), 4u);
         EXPECT_EQ(d.Info.LongLatInfos[2].AcquisitionMethodDescription, u"GPS"_s);
         ASSERT_FALSE(d.DataLists.RockSoils.empty());
         EXPECT_EQ(d.DataLists.RockSoils[0].Division.Code[0].GetTag(), kTagUser);
         EXPECT_EQ(d.DataLists.RockSoils[0].Division.Code[1].GetTag(), kTagUser);
       }},
      {"extended-300-header.xml", 300,
       [](const TBoringLogData& d) {
         EXPECT_EQ(d.Info.ScaffoldTypeName, u"三脚"_s);
         EXPECT_EQ(d.Info.ConstructionBureau, u"近畿"_s);
         EXPECT_EQ(d.Info.Prefecture, u"福井県"_s);
         EXPECT_EQ(d.Info.PortName, u"小浜港"_s);
         EXPECT_EQ(d.Info.Investigator, u"調査者"_s);
         EXPECT_EQ(RecordVersions(d.Info), (std::vector<int>{3000002, 1100002, 2100002, 4000003}));
         // The 4.00 record keeps its form of 測地系 in the container, not the document's.
         EXPECT_TRUE(ExtendedDocumentText(d).contains(u"<測地系>01</測地系>"_s));
       }},
      // Exports to older versions write a later record under the target version.
      {"extended-400-positions.xml", 400,
       [&](const TBoringLogData& d) {
         EXPECT_EQ(RecordVersions(d.Info), (std::vector<int>{4000002, 1100002, 2100002, 4000003}));
         for (const int version : {200, 201}) {
           SCOPED_TRACE(version);
           const QString pub = PublicText(d, version);
           EXPECT_FALSE(pub.contains(u"取得方法説明"_s));
           const QString path = PathOf(u"export.xml"_s);
           TBoringLogData copy = d;
           ASSERT_TRUE(WriteBedFile(path, copy, CoreVersion(version), nullptr));
           ClearErrors();
           TBoringLogData back;
           ASSERT_TRUE(ReadBedFile(path, back, false));
           // Looks for this one warning and not for an empty list, because an export to an older
           // version may give rise to others.
           EXPECT_FALSE(WarningTexts().contains(kUndefinedDescription));
         }
         EXPECT_TRUE(PublicText(d, 210).contains(u"<取得方法説明>地形図から読み取り</取得方法説明>"_s));
         // The same value is written as 1 in the 3.00 form and as 01 in the 4.00 form, so the
         // writer must go by the target version here.
         EXPECT_TRUE(PublicText(d, 300).contains(u"<測地系>1</測地系>"_s));
         EXPECT_TRUE(PublicText(d, 400).contains(u"<測地系>01</測地系>"_s));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    ClearErrors();
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"exchange/keep/"_s + QString::fromLatin1(c.File)), data, false));
    EXPECT_EQ(WarningTexts(), QStringList{});
    EXPECT_EQ(data.Version.Version, c.Version);
    // The check gets a const reference and copies whatever it wants to edit, so the round trip
    // below starts from the document as it was read.
    c.Check(data);
    // And the container gives the fixture back whole.
    const QString container = PathOf(u"fixture.bdf"_s);
    QFile::remove(container);
    TBoringLogData stored = data;
    ASSERT_TRUE(WriteBedFile(container, stored, data.Version, nullptr));
    ClearErrors();
    TBoringLogData reopened;
    ASSERT_TRUE(ReadBedFile(container, reopened, false));
    EXPECT_EQ(WarningTexts(), QStringList{});
    EXPECT_EQ(Differences(DescribeDocument(reopened), DescribeDocument(data)), QStringList{});
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}
