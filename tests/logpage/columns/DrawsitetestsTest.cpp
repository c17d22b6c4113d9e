// The in-situ tests column and the blank graph blocks on the recorder: which tests become
// entries under which shown blocks and combine flags, their texts (N values, Lugeon values,
// moduli, permeabilities in both units), how point and range entries are drawn, and the blank
// grid with its optional text strip.
#include "Drawlogparts.h"
#include "Drawsitetests.h"
#include "GraphTestsPage.h"
#include "RecordedTextInk.h"
#include "ZrTextFace.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

TSPT Spt(double top, int blows, int penetration) {
  TSPT spt;
  spt.UpperDepth = Metres(top);
  spt.Depth = Metres(top + 0.3);
  spt.TotalBlows = blows;
  spt.TotalPenetration = penetration;
  return spt;
}

TLugeon Lugeon(double top, double bottom, int valueClass, int raw) {
  TLugeon lugeon;
  lugeon.UpperDepth = Metres(top);
  lugeon.Depth = Metres(bottom);
  lugeon.LugeonValueClass = valueClass;
  lugeon.LugeonValue = TFixFloat(2, raw);
  return lugeon;
}

TExponential Exponential(unsigned short places, const QString& text) {
  TExponential value(places);
  value.SetText(text);
  return value;
}

// One test of each kind: an SPT at 1 m, a Lugeon test 3-5 m, a loading test at 6 m, a
// permeability test 7-8 m and another test 9-10 m.
TBoringLogData OneOfEach() {
  TBoringLogData doc;
  TBoringLogDataLists& l = doc.DataLists;
  l.SPTs = {Spt(1, 50, 300)};
  l.Lugeons = {Lugeon(3, 5, 1, 320)};
  TPoreLoading loading;
  loading.Depth = Metres(6);
  loading.DeformationModulus = Exponential(2, u"1.23e3"_s);
  l.PoreLoadings = {loading};
  TPermeability permeability;
  permeability.UpperDepth = Metres(7);
  permeability.Depth = Metres(8);
  permeability.Coefficient = Exponential(2, u"1.23e-5"_s);
  l.Permeabilities = {permeability};
  TSiteTest other;
  other.UpperDepth = Metres(9);
  other.Depth = Metres(10);
  other.TestName = u"現場密度試験"_s;
  l.SiteTests = {other};
  return doc;
}

QStringList Names(const TSiteTestEntries& entries) {
  QStringList names;
  for (const TSiteTest& e : entries) names << e.TestName;
  return names;
}

TEST(SiteTestEntries, SptAndLugeonEntriesOnlyWhereNoGraphShowsThem) {
  struct TCase {
    bool sptShown, lugeonShown, combineLugeon, combinePs;
    bool spt, lugeon;
  };
  const TCase cases[] = {
      {false, false, false, false, true, true}, {true, false, false, false, false, true},
      {false, true, false, false, true, false}, {false, false, true, false, false, false},
      {false, false, false, true, false, true}, {true, true, false, false, false, false},
  };
  const TBoringLogData doc = OneOfEach();
  for (const TCase& c : cases) {
    TGraphTestsPage page;
    TGraphTestsSetting& g = page.Setting.graph_tests;
    g.spt.show = c.sptShown;
    g.lugeon.show = c.lugeonShown;
    g.combine_spt_lugeon = c.combineLugeon;
    g.combine_spt_ps = c.combinePs;
    TSiteTestEntries entries;
    CollectSiteTestEntries(*page.Log, entries, doc);
    QStringList expected;
    if (c.spt) expected << u"標準貫入試験"_s;
    if (c.lugeon) expected << u"ルジオン試験"_s;
    expected << u"孔内載荷試験"_s << u"透水試験"_s << u"現場密度試験"_s;
    EXPECT_LINES(Names(entries), expected) << c.sptShown << c.lugeonShown << c.combineLugeon << c.combinePs;
  }
}

TEST(SiteTestEntries, NValueTextsAndTheTestsThatMakeNoEntry) {
  struct TCase {
    int blows, penetration;
    std::optional<QString> text;
  };
  const TCase cases[] = {
      {50, 300, u"N=50"_s}, {50, 150, u"N=100"_s}, {2, 100, u"N=6.0"_s},  {0, 0, u"N=0.0"_s},
      {3, 0, std::nullopt}, {7, 200, u"N=11"_s},   {kNoValueInt, 300, std::nullopt},
      {10, kNoValueInt, std::nullopt},
  };
  for (const TCase& c : cases) {
    TBoringLogData doc;
    doc.DataLists.SPTs = {Spt(2, c.blows, c.penetration)};
    TGraphTestsPage page;
    TSiteTestEntries entries;
    CollectSiteTestEntries(*page.Log, entries, doc);
    ASSERT_EQ(entries.size(), c.text ? 1u : 0u) << c.blows << "/" << c.penetration;
    if (!c.text) continue;
    EXPECT_EQ(entries[0].TestResult, *c.text);
    // From the test's depth down by its penetration.
    EXPECT_EQ(entries[0].UpperDepth.GetValue(), 200000);
    EXPECT_EQ(entries[0].Depth.GetValue(), 200000 + c.penetration * 100);
  }
}

TEST(SiteTestEntries, LugeonLoadingAndPermeabilityTexts) {
  struct TCase {
    int logType;
    int permeabilityUnit;
    bool loadingExp;
    QString lugeon, loading, permeability, loadingName;
  };
  const TCase cases[] = {
      {ltRock2015, puDefault, true, u"Lu=3.20l/min/m"_s, u"1.23E+03kN/m2"_s, u"1.23E-05m/sec"_s, u"孔内載荷試験"_s},
      {ltRockOldJacic, puDefault, true, u"Lu=3.20l/min/m"_s, u"1.23E+03kN/m2"_s, u"1.23E-03cm/sec"_s,
       u"孔内水平載荷試験"_s},
      {ltRock2015, puCm, false, u"Lu=3.20l/min/m"_s, u"1230kN/m2"_s, u"1.23E-03cm/sec"_s, u"孔内載荷試験"_s},
      {ltRockOldJacic, puM, false, u"Lu=3.20l/min/m"_s, u"1230kN/m2"_s, u"1.23E-05m/sec"_s, u"孔内水平載荷試験"_s},
  };
  for (const TCase& c : cases) {
    TGraphTestsPage page(c.logType);
    page.Setting.graph_tests.permeability_unit = c.permeabilityUnit;
    page.Setting.graph_tests.pore_loading_exp = c.loadingExp;
    TSiteTestEntries entries;
    const TBoringLogData doc = OneOfEach();
    CollectSiteTestEntries(*page.Log, entries, doc);
    ASSERT_EQ(entries.size(), 5u) << Joined(Names(entries));
    EXPECT_EQ(entries[1].TestResult, c.lugeon);
    EXPECT_EQ(entries[2].TestResult, c.loading);
    EXPECT_EQ(entries[2].TestName, c.loadingName);
    EXPECT_EQ(entries[3].TestResult, c.permeability);
    // The document's own value is left as it was.
    EXPECT_EQ(doc.DataLists.Permeabilities[0].Coefficient.GetExponent(), -5);
  }
  // A converted value in parentheses with a space before the unit; no value, no result.
  TBoringLogData doc;
  doc.DataLists.Lugeons = {Lugeon(1, 2, 2, 1250), Lugeon(3, 4, 1, kNoValueInt)};
  for (const auto& [text, places, result] :
       {std::tuple{u"1234.6"_s, 4, u"1235kN/m2"_s}, std::tuple{u"12.34"_s, 3, u"12.3kN/m2"_s},
        std::tuple{u"1.234"_s, 3, u"1.23kN/m2"_s}}) {
    TPoreLoading loading;
    loading.Depth = Metres(5);
    loading.DeformationModulus = Exponential(static_cast<unsigned short>(places), text);
    doc.DataLists.PoreLoadings.push_back(loading);
  }
  TGraphTestsPage page;
  page.Setting.graph_tests.pore_loading_exp = false;
  TSiteTestEntries entries;
  CollectSiteTestEntries(*page.Log, entries, doc);
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].TestResult, u"Lu=(12.50) l/min/m"_s);
  EXPECT_EQ(entries[1].TestResult, QString());
  EXPECT_EQ(entries[2].TestResult, u"1235kN/m2"_s);
  EXPECT_EQ(entries[3].TestResult, u"12.3kN/m2"_s);
  EXPECT_EQ(entries[4].TestResult, u"1.23kN/m2"_s);
}

TEST(TestsColumn, PointAndRangeEntriesWithTheirDepthsAndTheLogBottom) {
  TBoringLogData doc = OneOfEach();
  doc.DataLists.SPTs.clear();
  doc.DataLists.Lugeons.clear();
  TSiteTest deep;  // reaches below the log's bottom at 20 m
  deep.UpperDepth = Metres(19);
  deep.Depth = Metres(22);
  deep.TestName = u"深い試験"_s;
  TSiteTest below;  // starts below it: not drawn
  below.UpperDepth = Metres(21);
  below.Depth = Metres(23);
  below.TestName = u"外"_s;
  doc.DataLists.SiteTests.push_back(deep);
  doc.DataLists.SiteTests.push_back(below);
  TGraphTestsPage page;
  page.Show(ctTests, 2000, 1200);
  DrawTestsColumn(*page.Log, doc);
  // The lines at their depths first, then the texts placed together in the order of their
  // wanted tops: each keeps its place unless the one before is in the way.
  const QStringList expected{
      u"SetFontWidthRatio(100)"_s, u"SetFontHeight(266)"_s,
      u"MoveTo(2000,6000)"_s, u"LineTo(3200,6000)"_s, u"MoveTo(2000,7000)"_s, u"LineTo(3200,7000)"_s,
      u"MoveTo(2000,8000)"_s, u"LineTo(3200,8000)"_s, u"MoveTo(2000,9000)"_s, u"LineTo(3200,9000)"_s,
      u"MoveTo(2000,10000)"_s, u"LineTo(3200,10000)"_s, u"MoveTo(2000,19000)"_s, u"LineTo(3200,19000)"_s,
      u"MoveTo(2000,20000)"_s, u"LineTo(3200,20000)"_s,
      // Loading test at 6 m: a point test. Its name and result would push the 7 m depth below
      // its line: they, the depth and the 6 m depth they meet are drawn smaller (0.94), clear
      // of the 6 m line and 0.3 mm clear of the 7 m line, so that the depth ends above its own
      // line; the 6 m depth keeps its foot at its place.
      u"SetFontHeight(250)"_s, u"DrawStringFit(2600,5980,1200,34,\"6.00\")"_s,
      u"DrawStringFit(2600,6007,1200,10,\"孔内載荷試験\")"_s, u"DrawStringFit(3200,6336,1200,12,\"1.23E+03kN/m2\")"_s,
      // Permeability 7-8 m: a range test.
      u"DrawStringFit(2600,6994,1200,34,\"7.00\")"_s, u"SetFontHeight(266)"_s,
      u"DrawStringFit(2600,7500,1200,34,\"透水試験\")"_s,
      u"DrawStringFit(3200,7500,1200,12,\"1.23E-05m/sec\")"_s, u"DrawStringFit(2600,8020,1200,10,\"8.00\")"_s,
      // Another test without a result: lines and name only.
      u"DrawStringFit(2600,8980,1200,34,\"9.00\")"_s, u"DrawStringFit(2600,9500,1200,34,\"現場密度試験\")"_s,
      u"DrawStringFit(2600,10020,1200,10,\"10.00\")"_s,
      // Cut at the log bottom: the lower depth kept inside the log, drawn at the least scale
      // (it stands more than 3 mm above its place even so).
      u"DrawStringFit(2600,18980,1200,34,\"19.00\")"_s, u"DrawStringFit(2600,19500,1200,34,\"深い試験\")"_s,
      u"SetFontHeight(186)"_s, u"DrawStringFit(2600,19755,1200,10,\"22.00\")"_s, u"SetFontHeight(266)"_s};
  EXPECT_LINES(page.Calls({u"SetFontWidthRatio"_s, u"SetFontHeight"_s, u"MoveTo"_s, u"LineTo"_s, u"DrawStringFit"_s}),
            expected);
  // A hidden column draws nothing.
  TGraphTestsPage hidden;
  DrawTestsColumn(*hidden.Log, doc);
  EXPECT_TRUE(hidden.Calls().isEmpty());
}

TEST(BlankBlock, TenDivisionsTruncatedAndRowsEveryTwoAndAHalfMillimetres) {
  struct TCase {
    int graphWidth, logBottomY;
    QList<int> columns;
    QList<int> rows;
  };
  const TCase cases[] = {
      {1000, 1000, {100, 200, 300, 400, 500, 600, 700, 800, 900}, {250, 500, 750}},
      {1005, 250, {100, 201, 301, 402, 502, 603, 703, 804, 904}, {}},
      {1005, 300, {100, 201, 301, 402, 502, 603, 703, 804, 904}, {250}},  // 250 inside the clip
  };
  for (const TCase& c : cases) {
    TGraphTestsPage page;
    page.Log->LogBottomY = c.logBottomY;
    TViewerBlankSetting& blank = page.Setting.graph_tests.blank2;
    blank.show = true;
    blank.depth_width = 700;
    blank.graph_width = c.graphWidth;
    blank.UpdateWidth();
    blank.grid_color = 0x123456;
    int x = 3000;
    DrawBlankTestBlock(*page.Log, TBoringLogData(), x, blank);
    EXPECT_EQ(x, 3000 + 700 + c.graphWidth);
    QList<int> columns;
    QList<int> rows;
    const QList<TZrDrawCall>& calls = page.Recorder->Calls();
    for (int i = 0; i + 1 < calls.size(); ++i) {
      if (calls[i].Name != u"MoveTo"_s) continue;
      const TZrDrawCall& to = calls[i + 1];
      if (to.Args[0] == calls[i].Args[0])
        columns << calls[i].Args[0] - 3700;
      else
        rows << calls[i].Args[1];
      // Clipped to the grid's inside.
      EXPECT_GE(std::min(calls[i].Args[0], to.Args[0]), 3700 + 11);
      EXPECT_LE(std::max(calls[i].Args[0], to.Args[0]), 3700 + c.graphWidth - 11);
    }
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(rows, c.rows);
    const QStringList colours = page.Calls({u"SetLineColor"_s});
    EXPECT_LINES(colours, (QStringList{u"SetLineColor(1193046)"_s, u"SetLineColor(0)"_s}));
  }
}

TEST(BlankBlock, HiddenFirstBlockTakesNoRoomAndTheTestTextsGoOnlyInTheFirst) {
  const TBoringLogData doc = OneOfEach();
  for (bool firstShown : {false, true}) {
    TGraphTestsPage page;
    TGraphTestsSetting& g = page.Setting.graph_tests;
    g.show_tests_in_blank1 = true;
    for (TViewerBlankSetting* b : {&g.blank1, &g.blank2}) {
      b->depth_width = 700;
      b->graph_width = 2000;
      b->UpdateWidth();
    }
    g.blank1.show = firstShown;
    g.blank1.grid_color = 0x000101;
    g.blank2.show = true;
    g.blank2.grid_color = 0x000202;
    int x = 1000;
    DrawBlankTestBlock(*page.Log, doc, x, g.blank1);
    DrawBlankTestBlock(*page.Log, doc, x, g.blank2);
    EXPECT_EQ(x, firstShown ? 1000 + 2 * 2700 : 1000 + 2700);
    auto colour = [](int c) {
      return [c](const TZrDrawCall& call) { return call.Name == u"SetLineColor"_s && call.Args[0] == c; };
    };
    EXPECT_EQ(page.OriginAt(colour(0x000202)), (firstShown ? 3700 : 1000) + 700);
    // The test texts stand in the first block's 7 mm strip only.
    const QStringList texts = page.Calls({u"DrawStringFit"_s});
    if (!firstShown) {
      EXPECT_TRUE(texts.isEmpty());
      continue;
    }
    // The SPT's name below its upper depth, which it would overprint at the middle of its range,
    // and above its result: in the order of their lines.
    std::vector<int> ys;
    for (const QString& t : {u"\"1.00\""_s, u"\"標準貫入試験\""_s, u"\"N=50\""_s})
      for (const QString& call : texts)
        if (call.endsWith(t + u')')) ys.push_back(call.section(u',', 1, 1).toInt());
    ASSERT_EQ(ys.size(), 3u) << texts.join(u'\n').toStdString();
    EXPECT_LT(ys[0], ys[1]);
    EXPECT_LE(ys[1], ys[2]);  // the name's foot at the result's top at the latest
    // As drawn: the name's ink clear of the depth's in the narrow strip.
    if (ZrFontsAvailable()) {
      std::optional<TTextInk> depth, name;
      for (const TTextInk& t : TextInks(*page.Recorder)) {
        if (t.Text == u"1.00"_s) depth = t;
        if (t.Text == u"標準貫入試験"_s) name = t;
      }
      ASSERT_TRUE(depth && name);
      ASSERT_FALSE(depth->Ink.isEmpty() || name->Ink.isEmpty());
      EXPECT_FALSE(depth->Ink.intersects(name->Ink)) << Describe(*depth) << " / " << Describe(*name);
    }
    for (const QString& t : texts) EXPECT_TRUE(t.contains(u",700,"_s)) << t.toStdString();
  }
}

}  // namespace
