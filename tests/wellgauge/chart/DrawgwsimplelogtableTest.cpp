#include "Drawgwsimplelog.h"
#include "GWChartFixture.h"
#include "Groundwaterlogsettingdata.h"

#include <gtest/gtest.h>

using namespace wellgauge;

namespace {

struct TTableChart {
  TTableChart() {
    auto facade = std::make_unique<TGWRecordingFacade>(1);
    Recorder = facade->Recorder;
    Facade = facade.get();
    Drawer = std::make_unique<TDrawGWSimpleLog>(std::move(facade));
    Drawer->SetSetting(&Setting, nullptr);
    Recorder->Clear();
  }
  TGroundwaterLogSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  TGWRecordingFacade* Facade = nullptr;
  std::unique_ptr<TDrawGWSimpleLog> Drawer;
};

TGWDailyWaterLevels FiveRows() {
  TGWDailyWaterLevels rows;
  for (int i = 0; i < 5; ++i) {
    TGWDailyWaterLevel r;
    r.Date = 43900 + i;
    r.StartLevel = TDepth(1.0 + i);
    r.StartKind = kGWKindClear;
    r.BottomDepth = TDepth(5.0);
    rows.append(r);
  }
  return rows;
}

}  // namespace

TEST(GWSimpleTable, RowHeightAndTableHeight) {
  struct TCase {
    int r, rh, h;
  };
  for (const TCase c : {TCase{8, 450, 4500}, TCase{9, 400, 4400}, TCase{11, 327, 4251}, TCase{14, 300, 4800},
                        TCase{100, 212, 21624}}) {
    TTableChart t;
    TBoringLogData doc;
    EXPECT_EQ(t.Drawer->DrawObservationTable({}, c.r, 0, c.r, doc), c.h) << c.r;
    std::int32_t rh = 0;
    double points = 0;
    TDrawGWSimpleLog::TableRowHeight(c.r, rh, points);
    EXPECT_EQ(rh, c.rh) << c.r;
  }
}

TEST(GWSimpleTable, WaterLevelCellTexts) {
  struct TCase {
    const char* name;
    TDepth level;
    int kind;
    bool colour;
    bool written;
    QStringList calls;
  };
  const TCase cases[] = {
      {"unset", TDepth(), 10, false, false, {}},
      {"no water", TDepth(-99.99), 10, false, false, {QStringLiteral("DrawString(5,6,18,\"水位なし\")")}},
      {"clear plain", TDepth(1.5), 10, false, true, {"DrawString(5,6,18,\"1.50\")", "SetFontColor(0)"}},
      {"muddy brackets", TDepth(1.5), 20, false, true, {"DrawString(5,6,18,\"(1.50)\")", "SetFontColor(0)"}},
      {"other square", TDepth(1.5), 90, false, true, {"DrawString(5,6,18,\"[1.50]\")", "SetFontColor(0)"}},
      {"clear blue", TDepth(1.5), 10, true, true,
       {"SetFontColor(16711680)", "DrawString(5,6,18,\"1.50\")", "SetFontColor(0)"}},
      {"muddy grey", TDepth(1.5), 20, true, true,
       {"SetFontColor(8421504)", "DrawString(5,6,18,\"1.50\")", "SetFontColor(0)"}},
      {"other black", TDepth(1.5), 90, true, true, {"SetFontColor(0)", "DrawString(5,6,18,\"1.50\")", "SetFontColor(0)"}},
  };
  for (const TCase& c : cases) {
    TTableChart t;
    EXPECT_EQ(TDrawGWSimpleLog::DrawWaterLevelText(*t.Facade, 5, 6, c.level, c.kind, c.colour), c.written) << c.name;
    EXPECT_EQ(t.Recorder->CallTexts({"DrawString", "SetFontColor"}), c.calls) << c.name;
  }
}

TEST(GWSimpleTable, ElevationCells) {
  TTableChart t;
  t.Drawer->InclinationFactor = -1.0;
  t.Drawer->Elevation.SetDouble(10.0);
  EXPECT_EQ(t.Drawer->ElevationText(TDepth(2.5)), QStringLiteral("7.50"));
  EXPECT_EQ(t.Drawer->ElevationText(TDepth()), QString());
  t.Drawer->Elevation = TMeter();
  EXPECT_EQ(t.Drawer->ElevationText(TDepth(2.5)), QString());
}

TEST(GWSimpleTable, FiveDatesOnAnEightRowPage) {
  TTableChart t;
  t.Setting.simple_mode.show_elevation = false;
  t.Setting.simple_mode.show_legend = false;
  TBoringLogData doc;
  EXPECT_EQ(t.Drawer->DrawObservationTable(FiveRows(), 8, 0, 8, doc), 4500);
  const QStringList calls = t.Recorder->CallTexts({"MoveTo", "LineTo", "DrawString"});
  int rowLines = 0;
  for (int k = 0; k < 8; ++k) rowLines += calls.contains(QStringLiteral("MoveTo(0,%1)").arg((k + 2) * 450));
  EXPECT_EQ(rowLines, 8);
  const QStringList texts = t.Recorder->CallTexts({"DrawString"});
  // Five dates, then no text below the table (no legend note).
  int dates = 0;
  for (const QString& s : texts) dates += s.contains(u'月');
  EXPECT_EQ(dates, 5);
  for (const QString& s : texts) EXPECT_FALSE(s.contains(u"清水")) << s.toStdString();
}

TEST(GWSimpleTable, EmptyElevationCellsWithoutHoleMouthElevation) {
  TTableChart t;
  t.Setting.simple_mode.show_elevation = true;
  TBoringLogData doc;
  t.Drawer->CalcDatum(doc);
  t.Drawer->DrawObservationTable(FiveRows(), 8, 0, 8, doc);
  const QStringList texts = t.Recorder->CallTexts({"DrawString"});
  EXPECT_TRUE(texts.contains(QStringLiteral("DrawString(2450,1125,18,\"5.00\")")));
  EXPECT_TRUE(texts.contains(QStringLiteral("DrawString(8050,1125,18,\"1.00\")")));
  for (const QString& s : texts) {
    if (s.startsWith(u"DrawString(3850,1125,") || s.startsWith(u"DrawString(9450,1125,")) {
      EXPECT_EQ(s.section(u',', 3), QStringLiteral("\"\")")) << s.toStdString();
    }
  }
}
