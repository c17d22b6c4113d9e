#include "Rocksoilnameanalysis.h"
#include "Rockformdata.h"
#include "RockformTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The analysis reads the process-wide tree, loaded from the shipped file of the test home.
class LayerName : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(GetRockFormDatas()->Children.size(), 4u); }
  static QString Analyse(const QString& name, std::vector<TRockSoilNamePart>* reports = nullptr) {
    TRockClassList list;
    std::vector<TRockSoilNamePart> own;
    EXPECT_TRUE(AnalyzeRockSoilName(name, list, reports ? *reports : own));
    return QString::number(list.Kind) + u':' + ListText(list);
  }
  static QString Reports(const std::vector<TRockSoilNamePart>& reports) {
    QStringList texts;
    for (const TRockSoilNamePart& r : reports)
      texts << r.Text + u'/' + r.Name + u'/' + QString::number(r.Kind) + u'/' + QString::number(r.Index);
    return texts.join(u' ');
  }
};

TEST_F(LayerName, SplitFindsGroupPartsAndNote) {
  struct Case {
    QString text;
    int group;
    QStringList parts;
    int noteStart;
  };
  const Case cases[] = {
      {u"砂岩・泥岩互層"_s, 2, {u"砂岩"_s, u"泥岩"_s}, -1},
      {u"互層"_s, 1, {u"互層"_s}, -1},
      {u"泥岩優勢砂岩・泥岩互層"_s, 2, {u"泥岩"_s, u"砂岩"_s, u"泥岩"_s}, -1},
      {u"砂岩泥岩混在層"_s, 3, {u"砂岩泥岩"_s}, -1},
      {u"砂岩泥岩混在岩"_s, 1, {u"砂岩泥岩"_s}, -1},
      {u"混在岩"_s, 1, {u"混在岩"_s}, -1},
      {u"礫岩・砂岩互層(風化・亀裂)"_s, 2, {u"礫岩"_s, u"砂岩"_s, u"風化"_s, u"亀裂"_s}, 2},
      {u"砂岩(風化"_s, 1, {u"砂岩"_s}, -1},
      {u"砂岩()泥岩"_s, 1, {u"砂岩"_s}, -1},
      {u"砂(細粒)"_s, 1, {u"砂・細粒"_s}, 0},
      {u"砂（細粒）"_s, 1, {u"砂（細粒）"_s}, -1},  // the full-width bracket is no note
      {u"・砂岩・・泥岩互層"_s, 2, {QString(), u"砂岩"_s, QString(), u"泥岩"_s}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    std::int32_t group = 0;
    QStringList parts;
    std::int32_t noteStart = 7;
    ASSERT_TRUE(SplitRockSoilName(c.text, group, parts, noteStart));
    EXPECT_EQ(group, c.group);
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(noteStart, c.noteStart);
  }
  std::int32_t group = 5;
  QStringList parts{u"x"_s};
  std::int32_t noteStart = 5;
  EXPECT_FALSE(SplitRockSoilName(QString(), group, parts, noteStart));
  EXPECT_EQ(group, 5);
  EXPECT_EQ(parts, QStringList{u"x"_s});
}

TEST_F(LayerName, AnalysisOfTheRulesExamples) {
  struct Case {
    QString name;
    QString list;
    QString reports;
  };
  const Case cases[] = {
      {u"砂岩・泥岩互層"_s, u"2:111200002,-,-,-|111300002,-,-,-"_s, QString()},
      {u"砂岩"_s, u"1:111200002,-,-,-"_s, QString()},
      {u"礫混じり砂"_s, u"1:531212000,-,-,-"_s, QString()},
      {u"強風化花崗岩"_s, u"1:219122200,-,-,-"_s, QString()},
      // One part with a one-part note: no part is looked up, the constituent is unknown.
      {u"砂(細粒)"_s, u"1:999999999,-,-,-"_s, QString()},
      {u"ほげ"_s, u"1:999999999,-,-,-"_s, u"ほげ/ほげ/-1/-1"_s},
      // A form and a rock share one entry.
      {u"崖錐堆積物互層"_s, u"2:-,111000000,-,-|999999999,-,-,-"_s, QString()},
      // Three rocks in an alternation: two entries, the third part is reported.
      {u"砂岩・泥岩・頁岩互層"_s, u"2:111200002,-,-,-|111300002,-,-,-"_s,
       u"砂岩/砂岩/1/0 泥岩/泥岩/1/1 頁岩/頁岩/-1/-1"_s},
      // An alternation of one part: the cut-away head becomes the first entry ...
      {u"泥岩砂岩互層"_s, u"2:111300002,-,-,-|111200002,-,-,-"_s, QString()},
      // ... or an unknown entry stands beside the part.
      {u"砂岩互層"_s, u"2:111200002,-,-,-|999999999,-,-,-"_s, QString()},
      {u"ほげ互層"_s, u"2:999999999,-,-,-|999999999,-,-,-"_s, u"ほげ/ほげ/-1/-1"_s},
      // Note parts complete a form-only first entry.
      {u"崖錐堆積物混在層(砂岩・泥岩)"_s, u"3:111200002,111000000,-,-|111300002,111000000,-,-"_s, QString()},
      {u"片麻岩・砂岩互層"_s, u"2:-,-,311020000,-|111200002,-,-,-"_s, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    std::vector<TRockSoilNamePart> reports;
    EXPECT_EQ(Analyse(c.name, &reports), c.list);
    EXPECT_EQ(Reports(reports), c.reports);
  }
  TRockClassList list;
  list.Kind = 9;
  std::vector<TRockSoilNamePart> reports{TRockSoilNamePart(u"a"_s, u"a"_s, 1, 1)};
  EXPECT_FALSE(AnalyzeRockSoilName(QString(), list, reports));
  EXPECT_EQ(list.Kind, 9);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(LayerName, NormaliseFoldsBracketsAndDots) {
  QString name = u" 砂（細粒） "_s;
  EXPECT_TRUE(NormalizeRockSoilName(name));
  EXPECT_EQ(name, u"砂(細粒)"_s);
  name = u"\t砂 "_s;
  EXPECT_FALSE(NormalizeRockSoilName(name));
  EXPECT_EQ(name, u"砂"_s);
  name = u"砂岩･泥岩互層　"_s;  // the ideographic space stays
  EXPECT_TRUE(NormalizeRockSoilName(name));
  EXPECT_EQ(name, u"砂岩・泥岩互層　"_s);
}

TEST_F(LayerName, SetNameTrimsAndReplacesTheLists) {
  TRockSoil layer;
  layer.Name = u"old"_s;
  layer.AddRockClassList(TRockClassList());
  layer.AddRockClassList(TRockClassList());
  SetRockSoilName(u"  砂岩・泥岩互層 "_s, layer);
  EXPECT_EQ(layer.Name, u"砂岩・泥岩互層"_s);
  ASSERT_EQ(layer.GetRockClassListCount(), 1);
  EXPECT_EQ(ListText(*layer.GetRockClassList(0)), u"111200002,-,-,-|111300002,-,-,-"_s);
  SetRockSoilName(u"  "_s, layer);
  EXPECT_EQ(layer.Name, u"砂岩・泥岩互層"_s);
}

TEST_F(LayerName, ReconcilingTagsStoredCodesByTheName) {
  auto layerWith = [](const QString& name, int kind, std::vector<TRockClassEntry> entries) {
    TRockSoil layer;
    layer.Name = name;
    TRockClassList list;
    list.Kind = kind;
    for (const TRockClassEntry& e : entries) list.AddEntry(e);
    layer.AddRockClassList(list);
    return layer;
  };
  TRockClassEntry sandstone;
  sandstone.Rock = TTaggedInt(111200002, kTagUser);
  TRockClassEntry mudstone;
  mudstone.Rock = TTaggedInt(111300002, kTagUser);
  mudstone.RockForm = TTaggedInt(111000000, kTagAuto);

  TRockSoil agrees = layerWith(u"砂岩・泥岩互層"_s, 2, {sandstone, mudstone});
  UpdateRockSoilClassification(agrees);
  EXPECT_EQ(ListText(*agrees.GetRockClassList(0)), u"111200002,-,-,-|111300002,111000000u,-,-"_s);
  EXPECT_EQ(agrees.GetRockClassList(0)->GetEntry(0)->MetamorphicRock.GetTag(), kTagAuto);

  TRockSoil differs = layerWith(u"泥岩"_s, 1, {sandstone});
  UpdateRockSoilClassification(differs);
  EXPECT_EQ(ListText(*differs.GetRockClassList(0)), u"111200002u,-,-,-"_s);

  TRockClassEntry sandstoneAuto;
  sandstoneAuto.Rock = TTaggedInt(111200002, kTagAuto);
  TRockSoil otherKind = layerWith(u"砂岩"_s, 2, {sandstoneAuto, mudstone});
  UpdateRockSoilClassification(otherKind);
  EXPECT_EQ(ListText(*otherKind.GetRockClassList(0)), u"111200002u,-,-,-|111300002u,111000000u,-,-"_s);

  TRockSoil bare;
  bare.Name = u"砂岩（風化）"_s;
  UpdateRockSoilClassification(bare);
  EXPECT_EQ(bare.Name, u"砂岩(風化)"_s);
  ASSERT_EQ(bare.GetRockClassListCount(), 1);
  EXPECT_EQ(ListText(*bare.GetRockClassList(0)), u"111200002,-,-,-"_s);
}

// Layers reconciled through the analyses of one reading end as each does alone: for a name met
// again (also in another spelling of its brackets, and with other stored codes), for an empty
// name, and for names past the ones kept.
TEST_F(LayerName, SharedAnalysesGiveWhatEachLayerGetsAlone) {
  // Every list of the layer: kind, then each code with its tag.
  const auto TaggedLists = [](const TRockSoil& layer) {
    QString text;
    for (int k = 0; k < layer.GetRockClassListCount(); ++k) {
      const TRockClassList& list = *layer.GetRockClassList(k);
      text += u'[' + QString::number(list.Kind);
      for (int e = 0; e < list.GetCount(); ++e) {
        const TRockClassEntry& x = *list.GetEntry(e);
        for (const TTaggedInt* code : {&x.Rock, &x.RockForm, &x.MetamorphicRock, &x.MetamorphicRockForm})
          text += u' ' + QString::number(code->GetValue()) + u'/' + QString::number(code->GetTag());
      }
      text += u']';
    }
    return text;
  };
  TRockClassEntry sandstone;
  sandstone.Rock = TTaggedInt(111200002, kTagUser);
  TRockClassEntry mudstone;
  mudstone.Rock = TTaggedInt(111300002, kTagAuto);
  struct Case {
    QString name;
    std::vector<TRockClassEntry> stored;
    int kind;
  };
  std::vector<Case> cases = {
      {u"砂岩・泥岩互層"_s, {sandstone, mudstone}, 2},
      {u"泥岩"_s, {sandstone}, 1},
      {u"砂岩・泥岩互層"_s, {}, 1},
      {u"砂岩（風化）"_s, {}, 1},
      {u"砂岩(風化)"_s, {sandstone}, 1},
      {QString(), {sandstone}, 1},
      {u"泥岩"_s, {mudstone}, 1},
      {u" 礫混じり砂 "_s, {}, 1},
      {u"礫混じり砂"_s, {sandstone}, 3},
  };
  for (int i = 0; i < 70; ++i) cases.push_back({u"砂岩"_s + QString::number(i % 66), {sandstone}, 1});
  TRockSoilNameAnalyses analyses;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    TRockSoil alone;
    alone.Name = c.name;
    if (!c.stored.empty()) {
      TRockClassList list;
      list.Kind = c.kind;
      for (const TRockClassEntry& e : c.stored) list.AddEntry(e);
      alone.AddRockClassList(list);
    }
    TRockSoil shared = alone;
    UpdateRockSoilClassification(alone);
    UpdateRockSoilClassification(shared, analyses);
    EXPECT_EQ(shared.Name, alone.Name);
    EXPECT_EQ(TaggedLists(shared), TaggedLists(alone));
  }
}

TEST_F(LayerName, DialogSearches) {
  TRockSoilDivision division;
  ASSERT_TRUE(FindRockSoilDivision(u"花崗"_s, division));
  EXPECT_EQ(division.Code[0].GetValue(), 32100);  // table order: 花崗閃緑岩 before 花崗岩
  EXPECT_EQ(division.Name[0], u"花崗"_s);
  // Not in the table: the soil analysis, converted to the older division form.
  ASSERT_TRUE(FindRockSoilDivision(u"礫混じり砂"_s, division));
  EXPECT_FALSE(division.Code[0].IsNoValue());
  EXPECT_TRUE(division.Name[0].isEmpty());  // the whole division is the converted layer's
  division.Name[0] = u"keep"_s;
  EXPECT_FALSE(FindRockSoilDivision(QString(), division));
  EXPECT_FALSE(FindRockSoilDivision(u"ほげ"_s, division));
  EXPECT_EQ(division.Name[0], u"keep"_s);

  std::vector<TRockFormHit> hits;
  ASSERT_TRUE(FindRockFormHits(u"花崗"_s, hits));
  std::vector<int> codes;
  for (const TRockFormHit& h : hits) codes.push_back(h.Code);
  EXPECT_EQ(codes, (std::vector<int>{219122200, 219122500, 299100003}));
  EXPECT_EQ(hits[0].Name, u"花崗岩"_s);
  EXPECT_EQ(hits[0].Kind, 1);

  ASSERT_TRUE(FindRockFormHits(u"礫まじり砂"_s, hits));  // no tree name holds it: the soil analysis
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Code, 531212000);
  EXPECT_TRUE(hits[0].Text.isEmpty());
  EXPECT_FALSE(FindRockFormHits(u"ほげ"_s, hits));
  EXPECT_EQ(hits.size(), 1u);
}

// Real layer names with the codes stored beside them in the public exchange files. Each row
// expects what the rules give; where the stored code differs the row says so.
TEST_F(LayerName, RealLayerNamesFromExchangeFiles) {
  const QStringList lines = QString::fromUtf8(ZrReadFileBytes(ZrTestDataPath(u"rockform/layer-names.tsv"_s))).split(u'\n');
  int rows = 0;
  for (const QString& line : lines) {
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList cells = line.split(u'\t');
    ASSERT_GE(cells.size(), 5) << line.toStdString();
    const QString& name = cells[1];
    SCOPED_TRACE(name.toStdString());
    const QString stored = cells[2];
    const QString expected = cells[3];
    const QString note = cells[4];
    EXPECT_EQ(Analyse(name), expected);
    // A row marked "same" has the stored codes the rules give; a known difference must differ.
    if (note == u"same"_s) EXPECT_EQ(expected, stored);
    else EXPECT_NE(expected, stored) << "row marked as a difference now agrees";
    ++rows;
  }
  EXPECT_GT(rows, 20);
}

}  // namespace
