// The real exchange files: their layers and description sections read as the files hold them,
// a save in the file's own version that reads back the same, and written public files that
// the public DTDs accept in these sections.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "BedSectionTestSupport.h"
#include "BedTestHelpers.h"
#include "Bedioreaddata_layers.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boriohelper.h"
#include "Rockcodeconv.h"
#include "Rocksoil.h"
#include "Rocksoilnameanalysis.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The text a フリー情報 element stands for: its own text, then the texts of the elements
// inside it, in document order.
QString FreeText(const TZrXmlNode* element) {
  QString text = element->Text;
  for (const TZrXmlNodePtr& child : element->Children) text += FreeText(child.get());
  return text;
}

QStringList SampleFiles() {
  return QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
}

QString SamplePath(const QString& name) { return ZrTestDataPath(u"boring-xml/"_s + name); }

// The element children of `parent` with that name.
std::vector<TZrXmlNode*> ChildrenNamed(TZrXmlNode* parent, const QString& name) {
  std::vector<TZrXmlNode*> found;
  if (parent == nullptr) return found;
  for (const TZrXmlNodePtr& child : parent->Children) {
    if (child->Kind == xkElement && child->Name == name) found.push_back(child.get());
  }
  return found;
}

TZrXmlNode* ChildNamed(TZrXmlNode* parent, const QString& name) {
  const std::vector<TZrXmlNode*> found = ChildrenNamed(parent, name);
  return found.empty() ? nullptr : found.front();
}

QString ChildText(TZrXmlNode* parent, const QString& name) {
  TZrXmlNode* child = ChildNamed(parent, name);
  return child != nullptr ? child->Text : QString();
}

int DepthValue(const QString& text) { return IsDecimalText(text) ? TDepth(text).GetValue() : kNoValueInt; }

int CodeValue(const QString& text) {
  std::int32_t value = kNoValueInt;
  return ParseBorInt(text, value) ? value : kNoValueInt;
}

// The raw コア情報 of a sample, parsed by the file loader alone.
struct TRawSample {
  explicit TRawSample(const QString& path) {
    bool fromContainer = false;
    Ok = LoadBedXml(path, Document, fromContainer);
    Data = ChildNamed(RootOf(Document), u"コア情報"_s);
  }
  TZrXmlNode Document;
  TZrXmlNode* Data = nullptr;
  bool Ok = false;
};

// A text of the layer list that compares what the file carries: depth, name, symbol, the
// division of the older forms and the codes of every rock group.
QString LayerText(const TRockSoil& layer, bool division) {
  QStringList parts{QString::number(layer.Depth.GetValue()), layer.Name, layer.Symbol};
  if (division) {
    for (int i = 0; i < 2; ++i) {
      parts << layer.Division.Name[i] << layer.Division.Symbol[i] << QString::number(layer.Division.Code[i].GetValue());
    }
  }
  for (int g = 0; g < layer.GetRockClassListCount(); ++g) {
    const TRockClassList* list = layer.GetRockClassList(g);
    QStringList codes{u"kind "_s + QString::number(list->Kind)};
    for (int e = 0; e < list->GetCount(); ++e) {
      const TRockClassEntry* entry = list->GetEntry(e);
      codes << QString::number(entry->RockForm.GetValue()) + u'/' + QString::number(entry->Rock.GetValue()) + u'/' +
                   QString::number(entry->MetamorphicRockForm.GetValue()) + u'/' +
                   QString::number(entry->MetamorphicRock.GetValue());
    }
    parts << u'[' + codes.join(u' ') + u']';
  }
  return parts.join(u'|');
}

// Every description list as texts, in list order.
QStringList DescriptionTexts(const TBoringLogDataLists& lists, bool withOldCode = true) {
  QStringList texts;
  auto depth = [](const TDepth& d) { return QString::number(d.GetValue()); };
  for (const auto& t : lists.ColorTones) texts << u"色調 "_s + depth(t.Depth) + u' ' + t.Text;
  for (const auto& n : lists.ObservationNotes)
    texts << u"観察記事 "_s + depth(n.UpperDepth) + u'-' + depth(n.Depth) + u' ' + n.Text;
  for (const auto& l : lists.ObservationLines) texts << u"枠線 "_s + depth(l.Depth);
  for (const auto& a : lists.GeologicalAges) {
    texts << u"地質時代 "_s + depth(a.UpperDepth) + u'-' + depth(a.Depth) + u' ' +
                 (withOldCode ? QString::number(a.OldCode) : QString()) + u' ' + a.Name + u' ' +
                 QString::number(a.FormationAgeUpper) + u' ' + QString::number(a.FormationAgeLower) + u' ' +
                 QString::number(a.MetamorphicAgeUpper) + u' ' + QString::number(a.MetamorphicAgeLower);
  }
  for (const auto& f : lists.Formations)
    texts << u"地層 "_s + depth(f.UpperDepth) + u'-' + depth(f.Depth) + u' ' + f.Text;
  for (const auto& r : lists.Remarks) {
    texts << u"備考 "_s + r.Title + u' ' + depth(r.UpperDepth) + u'-' + depth(r.Depth) + u' ' + r.Content;
  }
  for (const QString& free : lists.FreeInfos) texts << u"フリー情報 "_s + free;
  return texts;
}

// The layers as the sample's own elements give them, with what the reading changes on purpose:
// the metamorphic codes follow the name, and a 2.x division that the code tables do not know
// leaves the name analysis in charge (then only the depth is compared).
struct TExpectedLayer {
  TRockSoil Layer;
  bool DivisionKnown = true;
  bool CodesKnown = true;
};

std::vector<TExpectedLayer> ExpectedLayers(TZrXmlNode* data, int version) {
  std::vector<TExpectedLayer> expected;
  if (version < 300) {
    for (TZrXmlNode* e : ChildrenNamed(data, u"土質岩種区分"_s)) {
      TExpectedLayer x;
      x.Layer.Depth = TDepth(DepthValue(ChildText(e, u"土質岩種区分_下端深度"_s)));
      TRockSoilDivision& d = x.Layer.Division;
      d.Name[0] = ChildText(e, u"土質岩種区分_土質岩種区分1"_s);
      d.Symbol[0] = ChildText(e, u"土質岩種区分_土質岩種記号1"_s);
      d.Code[0] = TTaggedInt(CodeValue(ChildText(e, u"土質岩種区分_分類コード1"_s)), kTagAuto);
      d.Name[1] = ChildText(e, u"土質岩種区分_土質岩種区分2"_s);
      d.Symbol[1] = ChildText(e, u"土質岩種区分_土質岩種記号2"_s);
      d.Code[1] = TTaggedInt(CodeValue(ChildText(e, u"土質岩種区分_分類コード2"_s)), kTagAuto);
      TRockSoil probe = x.Layer;
      x.DivisionKnown = probe.ApplyClassification();
      expected.push_back(x);
    }
    return expected;
  }
  const QString s = version == 300 ? u"岩石土区分"_s : u"工学的地質区分名現場土質名"_s;
  const QString p = s + u'_';
  for (TZrXmlNode* e : ChildrenNamed(data, s)) {
    TExpectedLayer x;
    x.Layer.Depth = TDepth(DepthValue(ChildText(e, p + u"下端深度"_s)));
    x.Layer.Name = ChildText(e, version == 300 ? p + u"岩石土名"_s : p + s);
    NormalizeRockSoilName(x.Layer.Name);
    x.Layer.Symbol = ChildText(e, version == 300 ? p + u"岩石土記号"_s : p + s + u"記号"_s);
    bool anyCode = false;
    for (TZrXmlNode* g : ChildrenNamed(e, p + u"岩石群"_s)) {
      TRockClassList list;
      list.Kind = CodeValue(ChildText(g, p + u"岩石群コード"_s));
      for (TZrXmlNode* c : ChildrenNamed(g, p + u"岩石土コード"_s)) {
        TRockClassEntry entry;
        auto code = [&](const QString& word) {
          TZrXmlNode* element = ChildNamed(c, p + word);
          const int value = element != nullptr ? CodeValue(element->Text) : kNoValueInt;
          anyCode = anyCode || value != kNoValueInt;
          return TTaggedInt(value, kTagUser);
        };
        entry.RockForm = code(u"岩相"_s);
        entry.Rock = code(u"岩石"_s);
        entry.MetamorphicRockForm = code(u"変成岩岩相"_s);
        entry.MetamorphicRock = code(u"変成岩岩石"_s);
        list.AddEntry(entry);
      }
      if (list.GetCount() == 1) list.Kind = 1;
      x.Layer.AddRockClassList(list);
    }
    FixMetamorphicRockCodes(x.Layer);
    x.CodesKnown = anyCode;
    expected.push_back(x);
  }
  return expected;
}

// The fill layers (埋土 over its material) of one sample: one rock-class entry from two codes.
bool IsFillOverMaterial(const QString& file, int depth) {
  return file == u"BOREHOLE_K-NET_BED10118000010002.xml"_s && (depth == 320000 || depth == 360000 || depth == 710000);
}

}  // namespace

TEST(BedLayerSamples, LayersAndDescriptionsReadAsTheFilesHoldThem) {
  for (const QString& file : SampleFiles()) {
    SCOPED_TRACE(file.toStdString());
    TRawSample raw(SamplePath(file));
    ASSERT_TRUE(raw.Ok);
    ASSERT_NE(raw.Data, nullptr);
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(SamplePath(file), data, false));
    const int v = data.Version.Version;

    // Layers, in file order (every sample lists them by depth).
    const std::vector<TExpectedLayer> expected = ExpectedLayers(raw.Data, v);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(data.DataLists.RockSoils.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      const TRockSoil& read = data.DataLists.RockSoils[i];
      const TExpectedLayer& x = expected[i];
      EXPECT_EQ(read.Depth.GetValue(), x.Layer.Depth.GetValue());
      if (v < 300) {
        if (!x.DivisionKnown) continue;
        EXPECT_EQ(LayerText(read, true).section(u'|', 3, 8), LayerText(x.Layer, true).section(u'|', 3, 8));
        EXPECT_GE(read.GetRockClassListCount(), 1);
      } else {
        EXPECT_EQ(read.Name, x.Layer.Name);
        EXPECT_EQ(read.Symbol, x.Layer.Symbol);
        if (x.CodesKnown) {
          EXPECT_EQ(LayerText(read, false), LayerText(x.Layer, false));
        } else {
          EXPECT_GE(read.GetRockClassListCount(), 1);  // the analysed codes
        }
      }
    }

    // Description sections: every element became one item with the file's values.
    const TBoringLogDataLists& lists = data.DataLists;
    EXPECT_EQ(lists.ColorTones.size(), ChildrenNamed(raw.Data, u"色調"_s).size());
    EXPECT_EQ(lists.ObservationNotes.size(), ChildrenNamed(raw.Data, u"観察記事"_s).size());
    EXPECT_EQ(lists.ObservationLines.size(), ChildrenNamed(raw.Data, u"観察記事枠線"_s).size());
    EXPECT_EQ(lists.GeologicalAges.size(), ChildrenNamed(raw.Data, u"地質時代"_s).size());
    EXPECT_EQ(lists.Formations.size(), ChildrenNamed(raw.Data, u"地層岩体区分"_s).size());
    EXPECT_EQ(lists.Remarks.size(), ChildrenNamed(raw.Data, u"備考"_s).size());
    QStringList freeTexts;
    for (TZrXmlNode* free : ChildrenNamed(raw.Data, u"フリー情報"_s)) freeTexts << FreeText(free);
    EXPECT_EQ(lists.FreeInfos, freeTexts);
    // The lists are sorted by depth after reading; the file's first colour is the shallowest.
    if (!lists.ColorTones.empty()) {
      int shallowest = kNoValueInt;
      for (TZrXmlNode* tone : ChildrenNamed(raw.Data, u"色調"_s)) {
        const int depth = DepthValue(ChildText(tone, u"色調_下端深度"_s));
        if (shallowest == kNoValueInt || depth < shallowest) shallowest = depth;
      }
      EXPECT_EQ(lists.ColorTones.front().Depth.GetValue(), shallowest);
    }
  }
}

// A save in the file's own version gives back every layer and description section.
TEST(BedLayerSamples, ASaveInTheFilesOwnVersionReadsBackTheSameSections) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int fillLayers = 0;
  for (const QString& file : SampleFiles()) {
    SCOPED_TRACE(file.toStdString());
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(SamplePath(file), data, false));
    const bool division = data.Version.Version < 300;
    const QString target = dir.filePath(file);
    TBoringLogData saved = data;
    ASSERT_TRUE(WriteBedFile(target, saved, data.Version, nullptr));
    TBoringLogData reread;
    ClearErrors();
    ASSERT_TRUE(ReadBedFile(target, reread, false));
    EXPECT_EQ(reread.Version.Version, data.Version.Version);
    const std::vector<TRockSoil>& before = data.DataLists.RockSoils;
    const std::vector<TRockSoil>& after = reread.DataLists.RockSoils;
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      SCOPED_TRACE(i);
      if (IsFillOverMaterial(file, before[i].Depth.GetValue())) {
        // A fill over its material reads as one rock-class entry of kind 1 and keeps the
        // division it was read with: both names, symbols and codes come back as in the file.
        ASSERT_EQ(before[i].GetRockClassListCount(), 1);
        EXPECT_EQ(before[i].GetRockClassList(0)->Kind, 1);
        EXPECT_EQ(before[i].Division.Name[0], u"埋土"_s);
        EXPECT_EQ(before[i].Division.Code[0].GetValue(), 9500);
        EXPECT_FALSE(before[i].Division.Name[1].isEmpty());
        EXPECT_EQ(after[i].Division.Name[1], before[i].Division.Name[1]);
        EXPECT_EQ(after[i].Division.Symbol[1], before[i].Division.Symbol[1]);
        EXPECT_EQ(after[i].Division.Code[1].GetValue(), before[i].Division.Code[1].GetValue());
        ++fillLayers;
      }
      EXPECT_EQ(LayerText(after[i], division), LayerText(before[i], division));
    }
    EXPECT_EQ(DescriptionTexts(reread.DataLists), DescriptionTexts(data.DataLists));

    // A child element inside フリー情報 (a conversion note) keeps its text: it is written as the
    // plain text of the one element, which the DTDs accept.
    TRawSample source(SamplePath(file));
    TRawSample written(target);
    const std::vector<TZrXmlNode*> sourceFree = ChildrenNamed(source.Data, u"フリー情報"_s);
    const std::vector<TZrXmlNode*> writtenFree = ChildrenNamed(written.Data, u"フリー情報"_s);
    ASSERT_EQ(writtenFree.size(), sourceFree.size());
    for (size_t i = 0; i < sourceFree.size(); ++i) {
      EXPECT_TRUE(ChildNamesOf(writtenFree[i]).isEmpty());
      EXPECT_EQ(writtenFree[i]->Text, FreeText(sourceFree[i]));
      if (!ChildNamesOf(sourceFree[i]).isEmpty()) {
        EXPECT_EQ(ChildNamesOf(sourceFree[i]), QStringList{u"バージョン変換情報"_s});
        EXPECT_FALSE(writtenFree[i]->Text.isEmpty());
      }
    }
  }
  // The three fill layers of BOREHOLE_K-NET_BED10118000010002.xml keep their division.
  EXPECT_EQ(fillLayers, 3);
}

// ---- the public DTDs ----------------------------------------------------------------------------

namespace {

bool IsOwnElement(const QString& name) {
  static const QStringList sections = {
      u"地質区分"_s,     u"土質岩種区分"_s, u"岩石土区分"_s,   u"工学的地質区分名現場土質名"_s,
      u"色調"_s,         u"観察記事"_s,     u"観察記事枠線"_s, u"地質時代"_s,
      u"地層岩体区分"_s, u"地層区分"_s,     u"備考"_s,         u"フリー情報"_s};
  for (const QString& s : sections) {
    if (name == s || name.startsWith(s + u'_')) return true;
  }
  return false;
}

// xmllint's validity errors on the layer and description elements (and on コア情報 itself
// when `withData`).
QStringList OwnValidityErrors(const QString& xmllint, const QString& file, const QString& dtd, bool withData) {
  QProcess process;
  process.start(xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtd, file});
  process.waitForFinished(60000);
  const QString output = QString::fromUtf8(process.readAllStandardError());
  // A file xmllint cannot parse would pass unseen.
  if (output.contains(u"parser error"_s)) return {u"not parsed: "_s + output};
  const QRegularExpression element(u"element ([^:]+): validity error"_s);
  QStringList errors;
  for (const QString& line : output.split(u'\n')) {
    const QRegularExpressionMatch m = element.match(line);
    if (!m.hasMatch()) continue;
    const QString name = m.captured(1);
    if (IsOwnElement(name) || (withData && name == u"コア情報"_s)) errors << line;
  }
  return errors;
}

TRockClassEntry RockEntry(int rock) {
  TRockClassEntry entry;
  entry.Rock = TTaggedInt(rock, kTagUser);
  return entry;
}

// A borehole with every layer and description list filled.
TBoringLogData BuiltSections(const TBoringVersion& target) {
  TBoringLogData data;
  data.Version = target;
  data.Info = FullHeader(target);
  TBoringLogDataLists& lists = data.DataLists;
  const std::pair<int, const char16_t*> layers[] = {
      {320000, u"砂"}, {710000, u"砂岩泥岩互層"}, {1180000, u"粘土混り礫"}};
  for (const auto& [depth, name] : layers) {
    TRockSoil layer;
    layer.Depth = TDepth(depth);
    SetRockSoilName(QString::fromUtf16(name), layer);
    layer.Symbol = u"S"_s;
    if (layer.GetRockClassListCount() == 0) {
      TRockClassList list;
      list.AddEntry(RockEntry(532100000));
      layer.AddRockClassList(list);
    }
    lists.RockSoils.push_back(layer);
  }
  TDepthTextObject tone;
  tone.Depth = TDepth(320000);
  tone.Text = u"暗灰"_s;
  lists.ColorTones = {tone};
  TRangeDepthTextObject note;
  note.UpperDepth = TDepth(0);
  note.Depth = TDepth(320000);
  note.Text = u"中粒砂"_s;
  lists.ObservationNotes = {note};
  TBasicDepthDataObject line;
  line.Depth = TDepth(320000);
  lists.ObservationLines = {line};
  TGeologicalAge age;
  age.UpperDepth = TDepth(0);
  age.Depth = TDepth(1180000);
  age.Name = u"完新世"_s;
  age.FormationAgeUpper = age.FormationAgeLower = 111010000;
  lists.GeologicalAges = {age};
  TRangeDepthTextObject formation = note;
  formation.Text = u"沖積層"_s;
  lists.Formations = {formation};
  TRemark remark;
  remark.UpperDepth = TDepth(0);
  remark.Depth = TDepth(100000);
  remark.Title = u"題"_s;
  remark.Content = u"内容"_s;
  lists.Remarks = {remark};
  lists.FreeInfos = {u"自由"_s, QString()};
  return data;
}

}  // namespace

TEST(BedLayerSamples, WrittenPublicSectionsAreValidAgainstThePublicDtds) {
  const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
  if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Source {
    TBoringLogData Data;
    QString Name;
    bool Built;
  };
  std::vector<Source> sources;
  for (const int version : {200, 201, 210, 300, 400}) {
    sources.push_back({BuiltSections(MakeVersion(version, kAgencyMlit)), u"built "_s + QString::number(version), true});
  }
  for (const QString& file : SampleFiles()) {
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(SamplePath(file), data, false));
    sources.push_back({data, file, false});
  }
  for (Source& source : sources) {
    SCOPED_TRACE(source.Name.toStdString());
    const TBoringVersion target = source.Data.Version;
    const QString dtdName = BedDtdName(target, false) + u".DTD"_s;
    const QString dtd = dir.filePath(dtdName);
    if (!QFile::exists(dtd)) {
      const QByteArray utf16 = ZrReadFileBytes(ZrTestDataPath(u"dtd/"_s + dtdName));
      ASSERT_FALSE(utf16.isEmpty());
      QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
      if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
      ASSERT_TRUE(ZrWriteFileBytes(dtd, text.toUtf8()));
    }
    const QString path = dir.filePath(u"valid.xml"_s);
    QFile::remove(path);
    ASSERT_TRUE(WriteBedFile(path, source.Data, target, nullptr));
    // xmllint's Shift_JIS lacks the code page's extra characters: hand it the saved document
    // as UTF-8.
    TZrXmlNode document;
    bool fromContainer = false;
    ASSERT_TRUE(LoadBedXml(path, document, fromContainer));
    QString text;
    document.SaveToText(text, u"  "_s, target.Version >= 400);
    text.replace(QRegularExpression(u"^(<\\?xml[^>]*encoding=\")[^\"]*\""_s), u"\\1UTF-8\""_s);
    ASSERT_TRUE(text.startsWith(u"<?xml"_s));
    ASSERT_TRUE(text.left(60).contains(u"UTF-8"_s));
    const QString utf8 = dir.filePath(u"valid-utf8.xml"_s);
    ASSERT_TRUE(ZrWriteFileBytes(utf8, text.toUtf8()));
    EXPECT_EQ(OwnValidityErrors(xmllint, utf8, dtd, source.Built), QStringList{});
  }
}

// The built borehole through every version and both forms: what the target carries reads back.
TEST(BedLayerSamples, BuiltSectionsSurviveASaveInEveryVersionAndForm) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const int version : {110, 200, 201, 210, 300, 400}) {
    for (const bool extended : {false, true}) {
      SCOPED_TRACE(std::to_string(version) + (extended ? " extended" : " public"));
      const TBoringVersion target = MakeVersion(version, kAgencyMlit);
      TBoringLogData saved = BuiltSections(target);
      TBoringLogData reread;
      ClearErrors();
      if (extended) {
        QString text;
        ASSERT_TRUE(WriteBedText(text, saved, target));
        ASSERT_TRUE(ReadBedText(text, reread));
      } else {
        const QString path = dir.filePath(u"built.xml"_s);
        QFile::remove(path);
        ASSERT_TRUE(WriteBedFile(path, saved, target, nullptr));
        ASSERT_TRUE(ReadBedFile(path, reread, false));
      }
      const bool division = version < 300 && !extended;
      const std::vector<TRockSoil>& before = saved.DataLists.RockSoils;
      const std::vector<TRockSoil>& after = reread.DataLists.RockSoils;
      ASSERT_EQ(after.size(), before.size());
      for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].Depth.GetValue(), before[i].Depth.GetValue());
        if (division) {
          TRockSoil carried = before[i];
          if (version == 110)
            carried.Division.Symbol[0] = carried.Division.Symbol[1] = QString();  // no symbols in 1.10
          EXPECT_EQ(LayerText(after[i], true).section(u'|', 3, 8), LayerText(carried, true).section(u'|', 3, 8));
        } else if (version >= 300) {
          EXPECT_EQ(LayerText(after[i], false), LayerText(before[i], false));
        }
      }
      // 1.10 carries no remarks; the older versions give the age by its older code.
      TBoringLogDataLists expected = saved.DataLists;
      if (version == 110) expected.Remarks.clear();
      EXPECT_EQ(DescriptionTexts(reread.DataLists, false), DescriptionTexts(expected, false));
    }
  }
}
