#include "Drawgwsimplelog.h"
#include "GWChartFixture.h"
#include "Groundwaterlogsettingdata.h"

#include <gtest/gtest.h>

using namespace wellgauge;

namespace {

struct TSimpleChart {
  explicit TSimpleChart(int type = 1) {
    auto facade = std::make_unique<TGWRecordingFacade>(type);
    Recorder = facade->Recorder;
    Drawer = std::make_unique<TDrawGWSimpleLog>(std::move(facade));
    Drawer->SetSetting(&Setting, nullptr);
    Recorder->Clear();
  }
  TGroundwaterLogSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawGWSimpleLog> Drawer;
};

TBoringLogData DocWithDates(int n) {
  TBoringLogData doc;
  for (int i = 0; i < n; ++i) {
    doc.DataLists.DateWaterInfos.push_back(
        GWReading(QStringLiteral("2020-03-%1").arg(i + 1, 2, 10, QLatin1Char('0')), 1, 1.0));
  }
  return doc;
}

}  // namespace

TEST(GWSimpleChart, PageCountsAndRowsPerPage) {
  struct TCase {
    int dates;
    bool onePage;
    int pages;
    int rowsPerPage;
  };
  const TCase cases[] = {
      {0, false, 1, 8}, {13, false, 1, 13}, {14, false, 1, 14}, {15, false, 2, 14},
      {29, false, 3, 14}, {20, true, 1, 20},
  };
  for (const TCase& c : cases) {
    TSimpleChart chart;
    chart.Setting.simple_mode.print_a4_one_page = c.onePage;
    const TBoringLogData doc = DocWithDates(c.dates);
    EXPECT_EQ(chart.Drawer->GetPageCount(&doc), c.pages) << c.dates;
    const TGWSimplePageLayout layout = chart.Drawer->PageLayout(c.dates);
    EXPECT_EQ(layout.PageCount, c.pages) << c.dates;
    EXPECT_EQ(layout.RowsPerPage, c.rowsPerPage) << c.dates;
    EXPECT_TRUE(chart.Drawer->DrawPage(&doc, c.pages)) << c.dates;
    EXPECT_FALSE(chart.Drawer->DrawPage(&doc, c.pages + 1)) << c.dates;
    EXPECT_FALSE(chart.Drawer->DrawPage(&doc, 0)) << c.dates;
  }
}

TEST(GWSimpleChart, PageNumberOnlyOverSeveralPages) {
  TSimpleChart chart;
  chart.Setting.simple_mode.print_a4_one_page = false;
  const TBoringLogData doc = DocWithDates(15);
  ASSERT_TRUE(chart.Drawer->DrawPage(&doc, 2));
  EXPECT_TRUE(chart.Recorder->CallTexts({"DrawString"}).contains(QStringLiteral("DrawString(11000,28500,18,\"(2/2)\")")));
  chart.Recorder->Clear();
  const TBoringLogData one = DocWithDates(3);
  ASSERT_TRUE(chart.Drawer->DrawPage(&one, 1));
  for (const QString& call : chart.Recorder->CallTexts({"DrawString"})) EXPECT_FALSE(call.contains(u"(1/"));
}

TEST(GWSimpleChart, LegendSideFollowsTheDateCount) {
  TSimpleChart chart;
  EXPECT_EQ(chart.Drawer->LegendPosition(3), 1);
  EXPECT_EQ(chart.Drawer->LegendPosition(4), 0);
  chart.Setting.simple_mode.legend_pos = 0;
  EXPECT_EQ(chart.Drawer->LegendPosition(1), 0);
}

TEST(GWSimpleChart, DatumOfTheHeaderLine) {
  struct TCase {
    const char* name;
    bool useFile;
    const char* refer;
    int correct;
    const char* datum;  // "高さ基準"
    double height;      // "高さ", < -1000 unset
    double tp;          // "TPへの補正量", < -1000 unset
    double collar;      // "孔口標高", < -1000 unset
    QString text;
  };
  const double unset = -9999;
  const TCase cases[] = {
      {"own datum with a height", true, "", 0, "DL", 5.0, unset, 10.0, QStringLiteral("DL=5.00m")},
      {"own datum from the correction", true, "", 0, "DL", unset, 1.2, 10.0, QStringLiteral("DL=8.80m")},
      {"own datum without elevation", true, "", 0, "DL", unset, 1.2, unset, QString()},
      {"empty own datum keeps T.P.", true, "", 0, "", 5.0, 1.2, 12.35, QStringLiteral("T.P.=12.35m")},
      {"options: empty name, correction", false, "", 100000, "DL", 5.0, 1.2, 10.0, QStringLiteral("T.P.=9.00m")},
      {"options: named datum", false, "A.P.", 0, "DL", 5.0, 1.2, 12.35, QStringLiteral("A.P.=12.35m")},
  };
  for (const TCase& c : cases) {
    TSimpleChart chart;
    auto& o = chart.Setting.simple_mode;
    o.use_file_elevation = c.useFile;
    o.elevation_refer = QString::fromUtf8(c.refer);
    o.elevation_correct = c.correct;
    TBoringLogData doc;
    doc.Info.HeightDatum = QString::fromUtf8(c.datum);
    if (c.height > -1000) doc.Info.Height.SetDouble(c.height);
    if (c.tp > -1000) doc.Info.TPCorrection.SetDouble(c.tp);
    if (c.collar > -1000) doc.Info.CollarElevation.SetDouble(c.collar);
    chart.Drawer->CalcDatum(doc);
    EXPECT_EQ(chart.Drawer->ElevationHeaderText(), c.text) << c.name;
    EXPECT_DOUBLE_EQ(chart.Drawer->InclinationFactor, -1.0) << c.name;
  }
}

TEST(GWSimpleChart, InclinationFactorFromTheAngle) {
  TSimpleChart chart;
  TBoringLogData doc;
  doc.Info.Angle.SetDouble(0);
  chart.Drawer->CalcDatum(doc);
  EXPECT_DOUBLE_EQ(chart.Drawer->InclinationFactor, -1.0);
  doc.Info.Angle.SetDouble(60);
  chart.Drawer->CalcDatum(doc);
  EXPECT_NEAR(chart.Drawer->InclinationFactor, -0.5, 1e-12);
}

TEST(GWSimpleChart, PageRectAndPageSizeByType) {
  struct TCase {
    int type;
    bool pageSize;
  };
  for (const TCase c : {TCase{0, true}, TCase{1, true}, TCase{4, true}, TCase{2, false}, TCase{3, false}}) {
    TSimpleChart chart(c.type);
    std::int32_t l = 0, t = 1, r = 0, b = 0;
    TBoringLogData doc;
    EXPECT_TRUE(chart.Drawer->CalcPageRect(&doc, l, t, r, b, 500));
    EXPECT_EQ(QList<int>({l, t, r, b}), QList<int>({500, 0, 21500, 29700}));
    const QStringList sizes = chart.Recorder->CallTexts({"SetPageSize"});
    EXPECT_EQ(sizes, c.pageSize ? QStringList{QStringLiteral("SetPageSize(21500,29700)")} : QStringList{})
        << c.type;
  }
}

TEST(GWSimpleChart, LegendOnTheFirstPageOnly) {
  struct TCase {
    int dates;
    int page;
    bool legend;
    QString origin;  // the legend's title position on the page, empty for none
  };
  const TCase cases[] = {
      {3, 1, true, QStringLiteral("DrawString(16300,22180,34,\"凡例\")")},
      {4, 1, true, QStringLiteral("DrawString(6200,22180,34,\"凡例\")")},
      {15, 2, true, QString()},
      {3, 1, false, QString()},
  };
  for (const TCase& c : cases) {
    TSimpleChart chart;
    chart.Setting.simple_mode.print_a4_one_page = false;
    chart.Setting.simple_mode.show_legend = c.legend;
    const TBoringLogData doc = DocWithDates(c.dates);
    ASSERT_TRUE(chart.Drawer->DrawPage(&doc, c.page));
    QStringList titles;
    for (const QString& s : chart.Recorder->CallTexts({"DrawString"}))
      if (s.contains(u"凡例")) titles << s;
    EXPECT_EQ(titles, c.origin.isEmpty() ? QStringList{} : QStringList{c.origin}) << c.dates;
  }
}
