#include "Drawgwsimplelog.h"
#include "GWChartFixture.h"
#include "Groundwaterlogsettingdata.h"

#include <gtest/gtest.h>

using namespace wellgauge;

namespace {

TGWDailyWaterLevels RowsTo(double bottom) {
  TGWDailyWaterLevel r;
  r.Date = 43900;
  r.BottomDepth = TDepth(bottom);
  return {r};
}

}  // namespace

TEST(GWSimpleGraph, DepthRangeAndAxis) {
  struct TCase {
    const char* name;
    TGWDailyWaterLevels rows;
    int top, bottom, step, axisTop, axisBottom;
  };
  TGWDailyWaterLevel zero;
  zero.BottomDepth = TDepth(0.0);
  TGWDailyWaterLevel above;
  above.StartLevel = TDepth(-0.5);
  above.BottomDepth = TDepth(3.0);
  TGWDailyWaterLevel noWater;
  noWater.StartLevel = TDepth(-99.99);
  const TCase cases[] = {
      {"nothing", {}, 0, 500000, 100000, 0, 500000},
      {"no water only", {noWater}, 0, 500000, 100000, 0, 500000},
      {"only the ground surface", {zero}, 0, 500000, 100000, 0, 500000},
      {"12.3 m", RowsTo(12.3), 0, 1230000, 100000, 0, 1300000},
      {"20 m", RowsTo(20.0), 0, 2000000, 200000, 0, 2000000},
      {"45 m", RowsTo(45.0), 0, 4500000, 500000, 0, 4500000},
      {"50 m", RowsTo(50.0), 0, 5000000, 1000000, 0, 5000000},
      {"1200 m", RowsTo(1200.0), 0, 120000000, 10000000, 0, 120000000},
      {"level above ground", {above}, -50000, 300000, 100000, -100000, 300000},
  };
  for (const TCase& c : cases) {
    std::int32_t top = 0, bottom = 0, step = 0, at = 0, ab = 0;
    TDrawGWSimpleLog::CalcDepthRange(c.rows, top, bottom);
    EXPECT_EQ(top, c.top) << c.name;
    EXPECT_EQ(bottom, c.bottom) << c.name;
    TDrawGWSimpleLog::CalcAxis(top, bottom, step, at, ab);
    EXPECT_EQ(QList<int>({step, at, ab}), QList<int>({c.step, c.axisTop, c.axisBottom})) << c.name;
  }
  std::int32_t step = 0, at = 0, ab = 0;
  TDrawGWSimpleLog::CalcAxis(550000, 2000000, step, at, ab);
  EXPECT_EQ(QList<int>({step, at, ab}), QList<int>({100000, 400000, 2000000}));
}

TEST(GWSimpleGraph, FixedRangeAndFallBack) {
  for (const bool valid : {true, false}) {
    auto facade = std::make_unique<TGWRecordingFacade>(1);
    TZrDrawRecorder* rec = facade->Recorder;
    TDrawGWSimpleLog drawer(std::move(facade));
    TGroundwaterLogSettingData setting;
    setting.fix_depth_range = true;
    setting.top = TDepth(valid ? 5.5 : 20.0);
    setting.bottom = TDepth(valid ? 20.0 : 5.5);
    drawer.SetSetting(&setting, nullptr);
    rec->Clear();
    TBoringLogData doc;
    drawer.DrawObservationGraph({}, 8, 0, 8, doc, 20000);
    // The tick labels (align 20), first and last.
    QStringList labels;
    for (const QString& t : rec->CallTexts({"DrawString"}))
      if (t.contains(u",20,\"")) labels << t.section(u',', 3);
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first(), valid ? QStringLiteral("\"4\")") : QStringLiteral("\"0\")"));
    EXPECT_EQ(labels.last(), valid ? QStringLiteral("\"20\")") : QStringLiteral("\"5\")"));
    EXPECT_DOUBLE_EQ(drawer.DepthScale, valid ? 18200.0 / 1600000.0 : 18200.0 / 500000.0);
  }
}

TEST(GWSimpleGraph, NoWaterArrowNeedsTheReferenceBottom) {
  auto facade = std::make_unique<TGWRecordingFacade>(1);
  TZrDrawRecorder* rec = facade->Recorder;
  TDrawGWSimpleLog drawer(std::move(facade));
  TGroundwaterLogSettingData setting;
  drawer.SetSetting(&setting, nullptr);
  drawer.DepthScale = 0.001;
  rec->Clear();
  drawer.DrawWaterLevelMark(500, TDepth(-99.99), 10, TDepth(), TDepth(), 0, false);
  EXPECT_TRUE(rec->CallTexts({"MoveTo", "LineTo"}).isEmpty());
  drawer.DrawWaterLevelMark(500, TDepth(-99.99), 10, TDepth(3.0), TDepth(), 0, false);
  EXPECT_EQ(rec->CallTexts({"MoveTo", "LineTo"}).first(), QStringLiteral("MoveTo(350,300)"));
  rec->Clear();
  // After completion: two hollow triangles, the apex at the level.
  drawer.DrawWaterLevelMark(500, TDepth(2.0), 10, TDepth(5.0), TDepth(), 1, true);
  EXPECT_EQ(rec->CallTexts({"Triangle"}),
            QStringList({"Triangle(750,50,200,-150,0)", "Triangle(800,88,100,-75,0)"}));
}

// A casing deeper than the level: the pointer starts at the casing bottom and climbs to the
// level; a casing above it leaves the short pointer at the level.
TEST(GWSimpleGraph, LeaderFromADeeperCasing) {
  auto facade = std::make_unique<TGWRecordingFacade>(1);
  TZrDrawRecorder* rec = facade->Recorder;
  TDrawGWSimpleLog drawer(std::move(facade));
  TGroundwaterLogSettingData setting;
  drawer.SetSetting(&setting, nullptr);
  drawer.DepthScale = 0.001;
  rec->Clear();
  drawer.DrawWaterLevelMark(500, TDepth(2.0), 10, TDepth(8.0), TDepth(5.0), 1, false);
  EXPECT_EQ(rec->CallTexts({"MoveTo", "LineTo"}),
            QStringList({"MoveTo(650,500)", "LineTo(850,500)", "LineTo(850,200)"}));
  rec->Clear();
  drawer.DrawWaterLevelMark(500, TDepth(2.0), 10, TDepth(8.0), TDepth(1.0), 0, false);
  EXPECT_EQ(rec->CallTexts({"MoveTo", "LineTo"}), QStringList({"MoveTo(350,200)", "LineTo(150,200)"}));
}

// The legend's frame: a closed 44 x 50 mm box under its caption.
TEST(GWSimpleGraph, LegendBoxIsClosed) {
  auto facade = std::make_unique<TGWRecordingFacade>(1);
  TZrDrawRecorder* rec = facade->Recorder;
  TDrawGWSimpleLog drawer(std::move(facade));
  TGroundwaterLogSettingData setting;
  drawer.SetSetting(&setting, nullptr);
  rec->Clear();
  drawer.DrawLegend();
  const QStringList lines = rec->CallTexts({"MoveTo", "LineTo"});
  const QStringList edges[] = {{"MoveTo(0,0)", "LineTo(0,5000)"},
                               {"MoveTo(4400,0)", "LineTo(4400,5000)"},
                               {"MoveTo(0,0)", "LineTo(4400,0)"},
                               {"MoveTo(0,5000)", "LineTo(4400,5000)"}};
  for (const QStringList& edge : edges) {
    bool found = false;
    for (qsizetype i = 0; i + 1 < lines.size() && !found; ++i) found = lines[i] == edge[0] && lines[i + 1] == edge[1];
    EXPECT_TRUE(found) << edge.join(u' ').toStdString();
  }
}
