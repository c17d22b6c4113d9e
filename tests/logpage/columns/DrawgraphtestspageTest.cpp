// Real graph-tests blocks and the in-situ tests column through the page drawer: the Lugeon
// tests and the PS logging of two borehole files and the in-situ tests of a third, each drawn
// on the metafile (replayed into a picture, saved under ZR_DRAWING_DUMP) and printed into a
// PDF whose text is read back; and a small groundwater logging fixture, as no sample has one.
#include "Bedioreadfile.h"
#include "Columncatalogue.h"
#include "ZrLogPageFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The rock log's defaults with the scale, depth, log and graph-tests columns (and the given
// others) shown; the graph blocks as the caller sets them, then fitted to the page.
struct TGraphPage : TRealLogPage {
  TGraphPage(const std::function<void(TGraphTestsSetting&)>& blocks, std::initializer_list<int> more = {}) {
    Setting.SetLogType(ltRock2015, true);
    for (TColumnSetting& c : Setting.columns) c.show = false;
    for (int kind : {0, 3, 4}) Setting.FindColumn(kind)->show = true;
    for (int kind : more) Setting.FindColumn(kind)->show = true;
    TGraphTestsSetting& g = Setting.graph_tests;
    g.spt.show = g.lugeon.show = g.ps.show = g.groundwater.show = g.blank1.show = g.blank2.show = false;
    blocks(g);
    Setting.FindColumn(ctGraphTests)->show = g.lugeon.show || g.ps.show || g.groundwater.show || g.blank1.show;
    Setting.UpdateColumnWidths();
    Apply();
  }
  // Dark pixels inside the graph-tests column between two page y (0.01 mm from the log top).
  int Ink(const QImage& image, int topY, int bottomY, int kind = ctGraphTests) const {
    const TColumnSetting* column = Setting.FindColumn(kind);
    int ink = 0;
    const int left = (Log.LogLeft + column->x0) / 20 + 2;
    const int right = (Log.LogLeft + column->x0 + column->width) / 20 - 2;
    for (int y = (Log.LogTop + topY) / 20; y < (Log.LogTop + bottomY) / 20 && y < image.height(); ++y)
      for (int x = left; x < right; ++x)
        if (qGray(image.pixel(x, y)) < 160) ++ink;
    return ink;
  }
};

TBoringLogData ReadSample(const QString& name) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), doc, false));
  return doc;
}

TEST(GraphTestsPage, LugeonTestsOfARealBorehole) {
  const TBoringLogData doc = ReadSample(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  ASSERT_EQ(doc.DataLists.Lugeons.size(), 10u);
  ASSERT_EQ(doc.DataLists.LugeonSteps.size(), 141u);
  TGraphPage page([](TGraphTestsSetting& g) { g.lugeon.show = true; });
  // At 1:200 all 55 m fit on the one printed A3 sheet.
  page.Setting.scale = 200;
  page.Log.SetSetting(&page.Setting, &page.Correction);
  const QImage image = page.Picture(doc, u"graph-tests-lugeon.png"_s);
  // Every test's graph leaves ink around its section.
  for (const TLugeon& t : doc.DataLists.Lugeons) {
    const int yl = page.Log.DepthToY(t.Depth, false);
    if (page.Log.IsBelowLogBottom(yl)) continue;
    EXPECT_GT(page.Ink(image, yl - 2000, yl + 100), 50) << t.TestNo;
  }
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"graph-tests-lugeon.pdf"_s));
  for (const QString& s : {u"(100)"_s, u"(0.75)"_s, u"(5.6)"_s, u"((0.14))"_s, u"2.2"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

TEST(GraphTestsPage, PsLoggingOfARealBorehole) {
  const TBoringLogData doc = ReadSample(u"BOREHOLE_KIK-NET_BED10121000020005.xml"_s);
  ASSERT_FALSE(doc.DataLists.PWaves.empty());
  ASSERT_FALSE(doc.DataLists.SWaves.empty());
  TGraphPage page([](TGraphTestsSetting& g) {
    g.ps.show = true;
    g.ps.SetWidth(5000);
    g.ps.max_value = 5000;  // the fastest P wave here is 4290 m/s
  });
  page.Setting.scale = 500;
  page.Log.SetSetting(&page.Setting, &page.Correction);
  const QImage image = page.Picture(doc, u"graph-tests-ps.png"_s);
  EXPECT_GT(page.Ink(image, 0, page.Log.LogBottomY), 500);
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"graph-tests-ps.pdf"_s));
  for (const QString& s : {u"310"_s, u"1210"_s, u"90"_s, u"250"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

TEST(GraphTestsPage, InSituTestsColumnOfARealBoreholeWithTheSptBlockHidden) {
  const TBoringLogData doc = ReadSample(u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s);
  TGraphPage page([](TGraphTestsSetting&) {}, {ctTests});
  page.Setting.FindColumn(ctTests)->width = 2500;
  page.Setting.UpdateColumnWidths();
  page.Log.SetSetting(&page.Setting, &page.Correction);
  const QImage image = page.Picture(doc, u"graph-tests-insitu.png"_s);
  EXPECT_GT(page.Ink(image, 0, page.Log.LogBottomY, ctTests), 200);
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"graph-tests-insitu.pdf"_s));
  for (const QString& s : {u"標準貫入試験"_s, u"N=138"_s, u"透水試験"_s})
    EXPECT_TRUE(text.contains(s.normalized(QString::NormalizationForm_KC))) << s.toStdString() << "\n"
                                                                             << text.toStdString();
}

TEST(GraphTestsPage, GroundwaterLoggingFixtureWithBlankBlocks) {
  TBoringLogData doc;
  TRockSoil layer;
  layer.Depth = TDepth(2000000);
  doc.DataLists.RockSoils.push_back(layer);
  TBoringLogDataLists& l = doc.DataLists;
  for (int n : {1, 2}) {
    TGroundwaterFlow flow;
    flow.LoggingNo = n;
    flow.UpperDepth = TDepth(n == 1 ? 200000 : 1000000);
    flow.Depth = TDepth(n == 1 ? 800000 : 1800000);
    flow.MeasuringTimes = {10, 30};
    l.GroundwaterFlows.push_back(flow);
    for (int i = 0; i <= 12; ++i) {
      TGroundwaterFlowDetail d;
      d.LoggingNo = n;
      d.Depth = TDepth(flow.UpperDepth.GetValue() + 50000 * i);
      const int bump = (i >= 5 && i <= 7) ? 4 : 1;
      d.Readings = {3000, 600 * bump, 900 * bump, 1500};
      l.GroundwaterFlowDetails.push_back(d);
    }
  }
  for (auto [top, bottom, text] : {std::tuple{400000, 500000, u"上昇"_s}, std::tuple{600000, 700000, u"流入"_s},
                                   std::tuple{1200000, 1400000, u"Descent"_s}, std::tuple{1500000, 1700000, u"非検出"_s}}) {
    TRangeDepthTextObject j;
    j.UpperDepth = TDepth(top);
    j.Depth = TDepth(bottom);
    j.Text = text;
    l.GroundwaterFlowResults.push_back(j);
  }
  TSiteTest other;
  other.UpperDepth = TDepth(300000);
  other.Depth = TDepth(300000);
  other.TestName = u"現場透水試験"_s;
  other.TestResult = u"k=1.0E-05"_s;
  l.SiteTests.push_back(other);
  TGraphPage page(
      [](TGraphTestsSetting& g) {
        g.groundwater.show = true;
        g.blank1.show = true;
        g.blank2.show = true;
        g.show_tests_in_blank1 = true;
      },
      {ctGroungWaterMethod});
  const QImage image = page.Picture(doc, u"graph-tests-groundwater.png"_s);
  EXPECT_GT(page.Ink(image, 2000, 8000), 300);
  EXPECT_GT(page.Ink(image, 10000, 18000), 300);
  EXPECT_GT(page.Ink(image, 4000, 5000, ctGroungWaterMethod), 20);
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"graph-tests-groundwater.pdf"_s));
  EXPECT_TRUE(text.contains(u"現場透水試験"_s)) << text.toStdString();
}

}  // namespace
