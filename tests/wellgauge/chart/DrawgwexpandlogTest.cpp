/*
 * Checks the detailed groundwater chart drawer by comparing the drawing calls it sends to a
 * recording back end with worked-out values, and checks the mode switch that picks between it and
 * the simple drawer. A typical test builds a TExpandChart, turns on one part of the chart, fills a
 * TBoringLogData by hand, runs one drawer step and reads the recorder. Paper coordinates are in
 * 0.01 mm with y growing downwards, so 1 m of hole is 1000 units at 1:100. The layout steps write
 * column positions back into the settings, so tests that draw a column on its own set its x0
 * first.
 */
#include "Borhachif.h"
#include "Drawgwexpandlog.h"
#include "Drawgwlog.h"
#include "Drawgwsimplelog.h"
#include "GWChartFixture.h"
#include "Groundwaterlogsettingdata.h"
#include "Zrgengo.h"

#include <gtest/gtest.h>

using namespace wellgauge;

namespace {

// The detailed drawer over a recording back end, origin at (0, 0), flag, gauge and legend off
// unless a test turns them on.
struct TExpandChart {
  // The type selects the output kind of the back end; the DXF test shows how placement and page
  // size depend on it.
  explicit TExpandChart(int type = 1) {
    auto facade = std::make_unique<TGWRecordingFacade>(type);
    // The recorder pointer must be taken before the facade is moved into the drawer. It is not
    // owned here and is valid only as long as Drawer lives.
    Recorder = facade->Recorder;
    Drawer = std::make_unique<TDrawGWExpandLog>(std::move(facade));
    Setting.mode = 1;
    Options().show_flag = false;
    Options().show_legend = false;
    Options().depth_gauge.show = false;
    // The drawer keeps working on this Setting object: options changed later take effect without
    // another call, and column positions it computes show up in Options(). The scale is the
    // exception, as it is handed to the back end here, so a test that changes it calls SetSetting
    // again.
    Drawer->SetSetting(&Setting, nullptr);
    // Drops what the setup itself recorded, so that a test sees only the calls it causes.
    Recorder->Clear();
  }
  TGWExpandModeSetting& Options() { return Setting.expand_mode; }
  // Keeps the order in which the calls were made, which the tests for consecutive line sequences
  // depend on.
  QStringList Calls(const QStringList& names) const { return Recorder->CallTexts(names); }
  QStringList Texts() const { return Calls({"DrawString"}); }
  // Page rectangle as {left, top, right, bottom, origin x, origin y}.
  QList<int> Page(const TBoringLogData& doc, int x = 0) {
    // CalcPageRect does more than fill the rectangle: it also sets the facade's origin and the x0
    // of the visible columns, so tests call this before DrawPage when positions matter.
    std::int32_t l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(Drawer->CalcPageRect(&doc, l, t, r, b, x));
    int ox = 0, oy = 0;
    Drawer->Facade().GetOrigin(ox, oy);
    return {l, t, r, b, ox, oy};
  }
  // Declared before Drawer, so it is destroyed after the drawer that points to it.
  TGroundwaterLogSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawGWExpandLog> Drawer;
};

// A layer stores only its bottom; its top is the bottom of the layer before it, so layers must be
// listed from the top down.
TRockSoil Layer(double bottom, const QString& symbol = QString()) {
  TRockSoil layer;
  layer.Depth = TDepth(bottom);
  layer.Symbol = symbol;
  return layer;
}

// The flow at this depth is supply minus return: 40 and 30 give 10, a loss into the ground, while
// 20 and 25 give -5, an inflow.
TWaterSupply Supply(double depth, int supply, int drain) {
  TWaterSupply w;
  w.Depth = TDepth(depth);
  w.SupplyVolume = supply;
  w.DrainVolume = drain;
  return w;
}

// Rows on 2020-03-01, -02, -03 with hole bottoms 5, 10 and 12 m.
TBoringLogData ThreeDates() {
  // The water levels are 1, 2 and 3 m, one reading a date, so each date makes one row.
  TBoringLogData doc;
  const double bottoms[] = {5, 10, 12};
  for (int i = 0; i < 3; ++i) {
    const QString date = QStringLiteral("2020-03-0%1").arg(i + 1);
    doc.DataLists.DateWaterInfos.push_back(GWReading(date, 3, 1.0 + i, 90));
    doc.DataLists.DateDrillingInfos.push_back(GWProgress(date, bottoms[i]));
  }
  doc.Info.TotalLength = TDepth(12.0);
  return doc;
}

// The range runs from upper to lower, and the level is a separate depth, normally between the two.
TGWAdditionalWaterLevel Added(const QString& date, double upper, double lower, double level) {
  TGWAdditionalWaterLevel a;
  a.date = date;
  a.UpperDepth = TDepth(upper);
  a.Depth = TDepth(lower);
  a.water_level = TDepth(level);
  return a;
}

// Puts the observations in one log file and selects it through index 0, replacing any log files
// set before.
void AddObservations(TGroundwaterLogSettingData& setting, std::vector<TGWAdditionalWaterLevel> added) {
  TGWLogFileItem item;
  item.additional_wl = std::move(added);
  setting.log_files.items = {item};
  setting.log_files.current_index = 0;
}

int Count(const QStringList& list, const QString& item) { return static_cast<int>(list.count(item)); }

}  // namespace

TEST(GWExpandChart, DepthsToPaperByScale) {
  // 12.345 m is 12345 units at 1:100. At 1:200 it is 6172.5, which is cut to 6172, not rounded up.
  struct TCase {
    int scale;
    int paper;
  };
  // A scale below 1 draws at 1:100 instead of dividing by zero.
  for (const TCase c : {TCase{100, 12345}, TCase{200, 6172}, TCase{0, 12345}, TCase{-5, 12345}}) {
    TExpandChart chart;
    chart.Options().scale = c.scale;
    chart.Drawer->SetSetting(&chart.Setting, nullptr);
    EXPECT_EQ(chart.Drawer->DepthToPaper(TDepth(12.345)), c.paper) << c.scale;
    EXPECT_EQ(chart.Drawer->LengthToPaper(TDepth(12.345)), c.paper) << c.scale;
    // The scaled value is a length in 0.01 mm at full size: 12.345 m is 1234500, and dividing by
    // 100 gives 12345.
    EXPECT_EQ(chart.Drawer->ScaledToPaper(1234500), c.paper) << c.scale;
    // The back end and the hachure painter hold their own copy of the scale, so both must receive
    // the corrected 100, not the raw 0 or -5.
    EXPECT_EQ(chart.Drawer->Facade().BackEnd()->GetScale(), c.scale < 1 ? 100 : c.scale);
    EXPECT_EQ(chart.Drawer->HachPainter->GetDepthDivisor(), c.scale < 1 ? 100 : c.scale);
    TBoringLogData doc = ThreeDates();
    chart.Page(doc);
    EXPECT_TRUE(chart.Drawer->DrawPage(&doc, 1));
  }
}

TEST(GWExpandChart, PageRectFollowsTheColumns) {
  // The origin x is 200 of margin plus 600 when the log stands left of the axis. The right edge
  // adds the reach R and 800 more: 800 + 5000 + 800 = 6600, and with the log on the right 200 +
  // 5600 + 800 = 6600 again. The height is the 12000 of the hole plus 2100 of margins.
  struct TCase {
    const char* name;
    bool logShow;
    int flagSide;
    bool bottomText;
    bool rows;
    QList<int> page;  // left, top, right, bottom, origin x, origin y
    int logX0;
  };
  const TCase cases[] = {
      // No rows, legend: R = 5000 plus the log width when the column lies right of the axis.
      {"log left of the axis", true, 1, false, false, {0, 0, 6600, 14100, 800, 1500}, -600},
      {"log right of the axis", true, 0, false, false, {0, 0, 6600, 14100, 200, 1500}, 0},
      // Hidden log: neither its width nor the 20 m layer counts, x0 keeps its value.
      {"log hidden", false, 0, false, false, {0, 0, 6000, 14100, 200, 1500}, 123},
      // Three rows: 3000 wide; the 12.00 m bottom text adds 5 x 142.
      {"rows", true, 1, false, true, {0, 0, 9600, 14100, 800, 1500}, -600},
      {"bottom text", true, 1, true, true, {0, 0, 9600, 14810, 800, 1500}, -600},
  };
  for (const TCase& c : cases) {
    TExpandChart chart;
    chart.Options().show_legend = true;
    chart.Options().log.show = c.logShow;
    // A start value no layout would produce, so an x0 the drawer leaves alone can be told from one
    // it sets.
    chart.Options().log.x0 = 123;
    chart.Options().flag_side = c.flagSide;
    chart.Options().show_bottom_depth = c.bottomText;
    TBoringLogData doc = c.rows ? ThreeDates() : TBoringLogData();
    doc.Info.TotalLength = TDepth(12.0);
    // A layer deeper than the 12 m hole: if the hidden log counted, the page would end 8000 lower.
    if (!c.logShow) doc.DataLists.RockSoils.push_back(Layer(20.0));
    EXPECT_EQ(chart.Page(doc), c.page) << c.name;
    EXPECT_EQ(chart.Options().log.x0, c.logX0) << c.name;
  }
}

TEST(GWExpandChart, DxfPagePlacedAtTheHoleMouthElevation) {
  // Only type 2 is placed by elevation. As y grows downwards, a hole mouth at 25 m lies at -25000
  // and the page starts 1500 above it; without an elevation the mouth lies at 0. The other types
  // keep the page top at 0 and the origin at 1500.
  struct TCase {
    int type;
    double elevation;  // < -1000 unset
    int top;
    int originY;
    bool pageSize;
  };
  const TCase cases[] = {
      {2, 25.0, -25000 - 1500, -25000, false}, {2, -3.0, 3000 - 1500, 3000, false},
      {2, -9999, -1500, 0, false},             {3, 25.0, 0, 1500, false},
      {0, 25.0, 0, 1500, true},                {1, 25.0, 0, 1500, true},
      {4, 25.0, 0, 1500, true},
  };
  for (const TCase& c : cases) {
    TExpandChart chart(c.type);
    TBoringLogData doc;
    doc.Info.TotalLength = TDepth(10.0);
    if (c.elevation > -1000) doc.Info.CollarElevation.SetDouble(c.elevation);
    const QList<int> page = chart.Page(doc, 100);
    EXPECT_EQ(page[1], c.top) << c.type << " " << c.elevation;
    // The height is the same for each type: the 10 m hole gives 10000, plus 2100 of margins.
    EXPECT_EQ(page[3], c.top + 10000 + 1300 + 800) << c.type;
    EXPECT_EQ(page[5], c.originY) << c.type << " " << c.elevation;
    // The x passed to CalcPageRect shifts the origin: 100, then the 600 of the log and the 200
    // margin.
    EXPECT_EQ(page[4], 100 + 600 + 200) << c.type;
    const QStringList sizes = chart.Calls({"SetPageSize"});
    EXPECT_EQ(sizes.size(), c.pageSize ? 1 : 0) << c.type;
  }
}

TEST(GWExpandChart, FlagGeometryByAngle) {
  struct TCase {
    int theta;
    QString flagEnd;    // LineTo after the pole
    int textAngle;
    QString name;       // the boring name's DrawString
    QString firstLine;  // the elevation line
    QString secondLine; // the depth line
  };
  // The name stands 50 off the flag, measured square to it: at 30 degrees that is (-24, -2043).
  // The two lower lines are 300 apart, also square to the flag. At 30 and 140 degrees the second
  // keeps its x and drops by 300 / |cos|, which is 346 at 30; at 60 it moves by (259, 150)
  // instead.
  const TCase cases[] = {
      {0, "LineTo(2000,-2000)", 0, "DrawString(0,-2050,33,\"B-1\")", "DrawString(200,-1550,33,\"T.P. 12.34m\")",
       "DrawString(200,-1250,33,\"Dep.= 12.00m\")"},
      {30, "LineTo(1732,-3000)", 30, "DrawString(-24,-2043,33,\"B-1\")", "DrawString(398,-1710,33,\"T.P. 12.34m\")",
       "DrawString(398,-1364,33,\"Dep.= 12.00m\")"},
      {60, "LineTo(1000,-3732)", 60, "DrawString(-43,-2025,33,\"B-1\")", "DrawString(489,-1948,33,\"T.P. 12.34m\")",
       "DrawString(748,-1798,33,\"Dep.= 12.00m\")"},
      {100, "LineTo(-347,-3969)", 280, "DrawString(-298,-3978,33,\"B-1\")",
       "DrawString(-755,-3694,33,\"T.P. 12.34m\")", "DrawString(-1050,-3642,33,\"Dep.= 12.00m\")"},
      {120, "LineTo(-999,-3732)", 300, "DrawString(-956,-3757,33,\"B-1\")",
       "DrawString(-1289,-3333,33,\"T.P. 12.34m\")", "DrawString(-1548,-3184,33,\"Dep.= 12.00m\")"},
      {140, "LineTo(-1532,-3285)", 320, "DrawString(-1499,-3323,33,\"B-1\")",
       "DrawString(-1668,-2812,33,\"T.P. 12.34m\")", "DrawString(-1668,-2421,33,\"Dep.= 12.00m\")"},
  };
  for (const TCase& c : cases) {
    TExpandChart chart;
    chart.Options().show_flag = true;
    chart.Options().flag_angle = c.theta;
    chart.Setting.other_data = 250;
    TBoringLogData doc;
    doc.Info.BoringName = QStringLiteral("B-1");
    doc.Info.CollarElevation.SetDouble(12.34);
    doc.Info.TotalLength = TDepth(12.0);
    chart.Drawer->DrawFlag(doc);
    const QStringList lines = chart.Calls({"MoveTo", "LineTo"});
    ASSERT_EQ(lines.size(), 3) << c.theta;
    EXPECT_EQ(lines, QStringList({"MoveTo(0,0)", "LineTo(0,-2000)", c.flagEnd})) << c.theta;
    // The angle must go back to 0 after the flag, or text drawn later would come out slanted.
    EXPECT_EQ(chart.Calls({"SetFontAngle"}),
              QStringList({QStringLiteral("SetFontAngle(%1)").arg(c.textAngle), "SetFontAngle(0)"}));
    EXPECT_EQ(chart.Texts(), QStringList({c.name, c.firstLine, c.secondLine})) << c.theta;
  }
}

TEST(GWExpandChart, FlagReachOfThePage) {
  // The distances are positive amounts from the hole axis: left and right sideways, top upwards.
  struct TCase {
    int theta;
    bool name;
    int left, right, top;
  };
  // Name "B-1", fb 500: w = 825.
  const TCase cases[] = {
      {0, true, 0, 2000, 2550},     // T = H + c(fb + 50)
      {0, false, 0, 2000, 2000},
      {100, false, 608, 0, 3969},   // u = -608 reaches past vx = -347
      {100, true, 608, 337, 4064},
  };
  for (const TCase& c : cases) {
    TExpandChart chart;
    chart.Options().show_flag = true;
    chart.Options().flag_angle = c.theta;
    chart.Options().show_boring_name = c.name;
    TBoringLogData doc;
    doc.Info.BoringName = QStringLiteral("B-1");
    std::int32_t l = 0, r = 0, t = 0;
    chart.Drawer->CalcFlagExtents(doc, l, r, t);
    EXPECT_EQ(QList<int>({l, r, t}), QList<int>({c.left, c.right, c.top})) << c.theta << " " << c.name;
  }
  // With the flag off, the extents passed in must stay as they are, because the page layout may
  // already hold values in them, and drawing must record nothing at all.
  TExpandChart off;
  TBoringLogData doc;
  std::int32_t l = 7, r = 8, t = 9;
  off.Drawer->CalcFlagExtents(doc, l, r, t);
  EXPECT_EQ(QList<int>({l, r, t}), QList<int>({7, 8, 9}));
  off.Drawer->DrawFlag(doc);
  EXPECT_TRUE(off.Recorder->Calls().isEmpty());
}

TEST(GWExpandChart, FlagCoordinateAndAngleLines) {
  // West is entered as negative degrees. The expected line puts W. before the text of the positive
  // longitude, so the sign shows only in the letter.
  TCoodinate lat, lon, west;
  lat.SetDms(35, 30, 15.5, false);
  lon.SetDms(136, 10, 5.25, false);
  west.SetDms(-136, 10, 5.25, false);
  struct TCase {
    const char* name;
    TCoodinate lat, lon;
    double angle;  // < -1000 unset
    double bearing;
    QStringList lines;
  };
  const TCoodinate none;
  const double unset = -9999;
  const QString latText = lat.GetText(), lonText = lon.GetText();
  // The Japanese labels appear only for north with east; a western or absent position gets the
  // English ones. Angles of 0, 180 or none all print as 0° without a direction, even if a bearing
  // is set. For an inclined hole a missing bearing prints as N0°.
  const TCase cases[] = {
      {"north east", lat, lon, unset, unset,
       {"北緯 = " + latText, "東経 = " + lonText, QStringLiteral("角度 = 0°")}},
      {"west", lat, west, 180.0, 45.0, {"Lat.  = N." + latText, "Long. = W." + lonText, QStringLiteral("角度 = 0°")}},
      {"no latitude", none, none, 0.0, unset, {"Lat.  = ", "Long. = ", QStringLiteral("角度 = 0°")}},
      {"inclined", none, none, 30.0, unset, {"Lat.  = ", "Long. = ", QStringLiteral("方向 = N0°"), QStringLiteral("角度 = 30.00°")}},
      {"inclined with direction", none, none, 30.0, 45.5,
       {"Lat.  = ", "Long. = ", QStringLiteral("方向 = N45.50°"), QStringLiteral("角度 = 30.00°")}},
  };
  for (const TCase& c : cases) {
    TExpandChart chart;
    auto& o = chart.Options();
    o.show_flag = true;
    o.show_boring_name = o.show_elevation = o.show_depth = false;
    o.show_coodinate = o.show_angle_dir = true;
    TBoringLogData doc;
    doc.Info.LongLatInfos.resize(1);
    doc.Info.LongLatInfos[0].Latitude = c.lat;
    doc.Info.LongLatInfos[0].Longitude = c.lon;
    // Unset values are left out instead of stored, since a stored 0 and a missing value are
    // different inputs.
    if (c.angle > -1000) doc.Info.Angle.SetDouble(c.angle);
    if (c.bearing > -1000) doc.Info.Bearing.SetDouble(c.bearing);
    chart.Drawer->DrawFlag(doc);
    QStringList got;
    for (const TZrDrawCall& call : chart.Recorder->Calls())
      if (call.Name == u"DrawString") got << call.Text;
    EXPECT_EQ(got, c.lines) << c.name;
  }
}

TEST(GWExpandChart, LeftColumnsPlacedLeftOfTheLog) {
  // With both columns on, the strainer adds no width: it stands at -700, inside the space taken by
  // the gauge. Alone it takes 200 and stands in the middle of it. A hidden column keeps the 77.
  struct TCase {
    bool gauge, strainer;
    int left, gaugeX0, strainerX0;
  };
  // 12.345 m in 2 decimals is 5 characters: 0.55 x 5 x 250 + 100 + 10 = 797.
  const TCase cases[] = {
      {true, false, 600 + 797, -600, 77},
      {true, true, 600 + 797, -600, -700},
      {false, true, 800, 77, -700},
  };
  for (const TCase& c : cases) {
    TExpandChart chart;
    auto& o = chart.Options();
    o.depth_gauge.show = c.gauge;
    o.strainer.show = c.strainer;
    o.depth_gauge.x0 = o.strainer.x0 = 77;
    TBoringLogData doc;
    doc.Info.TotalLength = TDepth(12.345);
    // Goes in as the width already used by the log and comes back with the columns added; the
    // first column starts at its negative, -600.
    std::int32_t left = 600;
    chart.Drawer->PlaceLeftColumns(doc, left);
    EXPECT_EQ(QList<int>({left, o.depth_gauge.x0, o.strainer.x0}), QList<int>({c.left, c.gaugeX0, c.strainerX0}))
        << c.gauge << c.strainer;
  }
}

TEST(GWExpandChart, DepthGaugeByStepsAndByLayers) {
  TExpandChart chart;
  auto& g = chart.Options().depth_gauge;
  g.show = true;
  g.x0 = 0;
  // Step 0 labels at regular depths, here each 1000 units. The ticks follow line_step: from 0 to
  // 12500 by 500 makes 26, one more than the intervals.
  g.depth_step = 0;
  g.line_step = 500;
  TBoringLogData doc;
  doc.Info.TotalLength = TDepth(12.5);
  doc.DataLists.RockSoils = {Layer(4.0), Layer(12.0)};
  chart.Drawer->DrawDepthGauge(doc);
  QStringList texts;
  for (int m = 0; m <= 12; ++m) texts << QStringLiteral("DrawString(-100,%1,20,\"%2.00\")").arg(m * 1000).arg(m);
  EXPECT_EQ(chart.Texts(), texts);
  const QStringList moves = chart.Calls({"MoveTo"});
  ASSERT_EQ(moves.size(), 26);
  EXPECT_EQ(moves[1], "MoveTo(0,500)");
  EXPECT_EQ(moves.last(), "MoveTo(0,12500)");
  EXPECT_EQ(chart.Calls({"LineTo"}).last(), "LineTo(-100,12500)");

  chart.Recorder->Clear();
  // Step 1 marks the layer bottoms instead. The hole bottom at 12.5 m is not a layer bottom and
  // gets neither tick nor label.
  g.depth_step = 1;
  chart.Drawer->DrawDepthGauge(doc);
  EXPECT_EQ(chart.Texts(), QStringList({"DrawString(-100,4000,20,\"4.00\")", "DrawString(-100,12000,20,\"12.00\")"}));
  EXPECT_EQ(chart.Calls({"MoveTo", "LineTo"}),
            QStringList({"MoveTo(0,4000)", "LineTo(-100,4000)", "MoveTo(0,12000)", "LineTo(-100,12000)"}));
}

TEST(GWExpandChart, StrainerPipesByKind) {
  TExpandChart chart;
  chart.Options().strainer.show = true;
  chart.Options().strainer.simple = true;
  chart.Options().strainer.x0 = 0;
  TBoringLogData doc;
  // Each tube stores only its bottom, so the second starts at 5 m, where the first ends.
  TProtectionTube plain, perforated;
  plain.Depth = TDepth(5.0);
  plain.PipeTypeCode = 3;
  perforated.Depth = TDepth(10.0);
  perforated.PipeTypeCode = 2;
  doc.DataLists.ProtectionTubes = {plain, perforated};
  chart.Drawer->DrawStrainer(doc);
  // Code 3 gives one solid line. Code 2 gives dashes of 80 with gaps of 20, so 5 m makes 50
  // dashes; the last ends at 9980, short of the bottom.
  QStringList expected{"MoveTo(0,0)", "LineTo(0,5000)"};
  for (int y = 5000; y < 10000; y += 100)
    expected << QStringLiteral("MoveTo(0,%1)").arg(y) << QStringLiteral("LineTo(0,%1)").arg(y + 80);
  EXPECT_EQ(chart.Calls({"MoveTo", "LineTo"}), expected);

  chart.Recorder->Clear();
  chart.Options().strainer.simple = false;
  chart.Drawer->DrawStrainer(doc);
  // Checks only that the simple lines are gone; other kinds of calls are not looked at.
  EXPECT_EQ(chart.Calls({"MoveTo", "LineTo"}), QStringList{});
}

TEST(GWExpandChart, LogColumnWithoutLayersOrItems) {
  TExpandChart chart;
  chart.Options().log.x0 = 0;
  chart.Options().log.show_boring_log_text = 2;
  TBoringLogData doc;
  chart.Drawer->DrawLogColumn(doc);
  // With no layers the frame is still drawn, 600 wide and with no height, and missing data must
  // not stop the drawing.
  EXPECT_EQ(chart.Calls({"MoveTo", "LineTo"}),
            QStringList({"MoveTo(0,0)", "LineTo(0,0)", "LineTo(600,0)", "LineTo(600,0)", "LineTo(0,0)"}));
  EXPECT_TRUE(chart.Texts().isEmpty());

  chart.Recorder->Clear();
  chart.Options().log.show_boring_log_text = 1;
  doc.DataLists.RockSoils = {Layer(2.0, "Bk"), Layer(5.0, "Cs")};
  chart.Drawer->DrawLogColumn(doc);
  // Each symbol is centred in its layer: x is half of 600, and y is the middle of top and bottom,
  // (2000 + 5000) / 2 = 3500 for the second.
  EXPECT_EQ(chart.Texts(), QStringList({"DrawString(300,1000,18,\"Bk\")", "DrawString(300,3500,18,\"Cs\")"}));
  EXPECT_EQ(Count(chart.Calls({"MoveTo", "LineTo"}), "LineTo(600,2000)"), 1);  // the boundary
}

TEST(GWExpandChart, DateColumnsAndTheGroundLine) {
  // The first axis lies 500 right of the log, or of the hole axis when the log stands left of it:
  // 0 + 600 + 500 = 1100 against -600 + 600 + 500 = 500.
  struct TCase {
    int logX0;
    int x0;
  };
  for (const TCase c : {TCase{0, 1100}, TCase{-600, 500}}) {
    TExpandChart chart;
    chart.Options().log.x0 = c.logX0;
    // The first two name the same day in different notations and must both match, so dates are
    // compared as dates, not as text. The third is a day without a row and the fourth is no valid
    // date.
    AddObservations(chart.Setting, {Added("2020-03-02", 2, 4, 3), Added("2020/3/2", 6, 8, 7),
                                    Added("2020-03-09", 1, 2, 1), Added("2020-13-45", 1, 2, 1)});
    TBoringLogData doc = ThreeDates();
    // A column is 1000 wide plus 300 for each observation: 1000 + 1600 + 1000 = 3600. This is also
    // why the third axis is 2600 from the first.
    EXPECT_EQ(chart.Drawer->DrawWaterLevels(doc), c.x0 + 3600);
    const QStringList texts = chart.Texts();
    for (int x : {c.x0, c.x0 + 1000, c.x0 + 2600})
      EXPECT_TRUE(texts.contains(QStringLiteral("DrawString(%1,-900,18,\"03\")").arg(x))) << x;
    EXPECT_TRUE(texts.contains(QStringLiteral("DrawString(%1,-300,18,\"02\")").arg(c.x0 + 1000)));
    const QStringList lines = chart.Calls({"MoveTo", "LineTo"});
    const qsizetype ground = lines.indexOf(QStringLiteral("MoveTo(%1,0)").arg(c.x0 - 500));
    ASSERT_GE(ground, 0);
    // The ground line starts half a plain column, 500, left of the first axis and has the full
    // 3600 of the columns as its length.
    EXPECT_EQ(lines[ground + 1], QStringLiteral("LineTo(%1,0)").arg(c.x0 + 3100));
    // The two observations of the second date, red, with their levels; the others match no row.
    const int x = c.x0 + 1000;
    EXPECT_EQ(chart.Calls({"Triangle"}).filter(QStringLiteral(",-150,0)")).size(), 2);
    // The triangle's base is 150 above the level, so its tip touches it: 3 m gives 3000 - 150 =
    // 2850. The second observation stands 300 further right.
    EXPECT_TRUE(chart.Calls({"Triangle"}).contains(QStringLiteral("Triangle(%1,2850,200,-150,0)").arg(x + 550)));
    EXPECT_TRUE(chart.Calls({"Triangle"}).contains(QStringLiteral("Triangle(%1,6850,200,-150,0)").arg(x + 850)));
    EXPECT_EQ(Count(chart.Calls({"SetLineColor"}), "SetLineColor(255)"), 2);
  }
}

TEST(GWExpandChart, FlowSectionsOfEachDate) {
  TExpandChart chart;
  TBoringLogData doc;
  for (const char* date : {"2020-03-01", "2020-03-02"}) doc.DataLists.DateWaterInfos.push_back(GWReading(date, 3, 1.0));
  doc.DataLists.DateDrillingInfos = {GWProgress("2020-03-01", 5.0), GWProgress("2020-03-02", 10.0)};
  // Each depth is the lower end of a section that starts at the one before. The differences are
  // 10, -5, 0 and 30.
  doc.DataLists.WaterSupplies = {Supply(3, 40, 30), Supply(6, 20, 25), Supply(9, 10, 10), Supply(9.3, 50, 20)};
  TGWDailyWaterLevels rows;
  chart.Drawer->CollectWaterLevels(rows, &doc);
  ASSERT_EQ(rows.size(), 2);
  QStringList flows;
  for (const auto& row : rows) {
    QStringList one;
    // The cast to a reference throws if a row carries another kind of extra data, so the test
    // fails instead of reading wrong memory.
    for (const auto& f : dynamic_cast<const TExpandWaterLevel&>(*row.Extra).Flows)
      one << f.Depth.GetText() + u'/' + QString::number(f.Value);
    flows << one.join(u' ');
  }
  // The section from 3 to 6 m crosses the first day's bottom at 5 m, so it is split: the first row
  // gets it down to 5 m, and the second row gets the rest with the same value of -5.
  EXPECT_EQ(flows, QStringList({"3.00/10 5.00/-5", "6.00/-5 9.00/0 9.30/30"}));

  chart.Options().log.x0 = -600;  // first axis at 500
  chart.Drawer->DrawWaterLevels(doc);
  const QStringList lines = chart.Calls({"MoveTo", "LineTo"});
  // Looks for the calls as one unbroken run, so a bracket or arrow pieced together from other
  // marks does not count.
  const auto has = [&](const QStringList& seq) {
    for (qsizetype i = 0; i + seq.size() <= lines.size(); ++i)
      if (lines.mid(i, seq.size()) == seq) return true;
    return false;
  };
  // Loss over 0..3 m: a 5 mm arrow down, centred.
  EXPECT_TRUE(has({"MoveTo(350,0)", "LineTo(300,50)", "LineTo(300,2950)", "LineTo(350,3000)", "MoveTo(250,1250)",
                   "LineTo(250,1750)", "LineTo(180,1670)"}));
  // Inflow over 3..5 m: up.
  EXPECT_TRUE(has({"MoveTo(250,4250)", "LineTo(250,3750)", "LineTo(180,3830)"}));
  // Second date (axis 1500): 5..6 m inflow, 6..9 m nothing (supply equals return), a short loss
  // over 9..9.3 m from 0.5 mm below its start to 0.5 mm above its end.
  EXPECT_TRUE(has({"MoveTo(1350,5000)", "LineTo(1300,5050)", "LineTo(1300,5950)", "LineTo(1350,6000)"}));
  EXPECT_FALSE(has({"MoveTo(1350,6000)", "LineTo(1300,6050)"}));
  // The section is 300 long, too short for a 500 arrow, so the arrow shrinks to 300 - 2 x 50 =
  // 200.
  EXPECT_TRUE(has({"MoveTo(1250,9050)", "LineTo(1250,9250)", "LineTo(1180,9170)"}));

  // A condition without its return volume gives no entry but still ends the row's loop.
  doc.DataLists.WaterSupplies = {Supply(3, 40, 30), Supply(7, 40, kNoValueInt), Supply(8, 40, 30)};
  // The same rows object is used again and must be refilled, not added to: the first row had two
  // flows before and must now have one.
  chart.Drawer->CollectWaterLevels(rows, &doc);
  EXPECT_EQ(dynamic_cast<const TExpandWaterLevel&>(*rows[0].Extra).Flows.size(), 1);
  EXPECT_EQ(dynamic_cast<const TExpandWaterLevel&>(*rows[1].Extra).Flows.size(), 1);
}

TEST(GWExpandChart, WaterLevelMarks) {
  TExpandChart chart;
  chart.Options().log.x0 = -600;  // first axis at 500
  chart.Options().show_wl_line = true;
  TBoringLogData doc;
  // The readings of -99.99 stand for no water, and the second argument is the kind of reading: 1
  // is the start of work, 3 its end and 4 the level after completion.
  doc.DataLists.DateWaterInfos = {GWReading("2020-03-01", 1, -99.99, 10), GWReading("2020-03-01", 4, 2.0, 10),
                                  GWReading("2020-03-02", 1, -99.99, 20), GWReading("2020-03-02", 3, 3.0, 20)};
  doc.DataLists.DateDrillingInfos = {GWProgress("2020-03-01", 5.0), GWProgress("2020-03-02", 10.0)};
  chart.Drawer->DrawWaterLevels(doc);
  const QStringList lines = chart.Calls({"MoveTo", "LineTo"});
  // No-water start on the first date: nothing; on the second: an arrow down at the previous bottom.
  EXPECT_FALSE(lines.contains("MoveTo(70,120)"));
  const qsizetype arrow = lines.indexOf("MoveTo(1350,5000)");
  ASSERT_GE(arrow, 0);
  EXPECT_EQ(lines.mid(arrow, 6), QStringList({"MoveTo(1350,5000)", "LineTo(1150,5000)", "LineTo(1150,5200)",
                                               "MoveTo(1070,5120)", "LineTo(1150,5200)", "LineTo(1230,5120)"}));
  // The completion end level: two hollow triangles; a plain end level: one filled one.
  const QStringList triangles = chart.Calls({"Triangle"});
  // The inner triangle of the completion mark has half the size, 100 by 75. All tips point down at
  // the level, so the base lies above it.
  EXPECT_EQ(triangles, QStringList({"Triangle(750,1850,200,-150,0)", "Triangle(800,1888,100,-75,0)",
                                    "Triangle(1750,2850,200,-150,1)"}));
  EXPECT_TRUE(chart.Calls({"SetBrushColor"}).contains("SetBrushColor(16776960)"));
  EXPECT_TRUE(chart.Texts().contains("DrawString(700,1800,9,\"2.00\")"));
  // No start level with a line: no blue line through the levels before work.
  const QStringList all = chart.Recorder->CallTexts();
  const qsizetype lastMark = all.lastIndexOf(QStringLiteral("Triangle(1750,2850,200,-150,1)"));
  ASSERT_GE(lastMark, 0);
  for (qsizetype i = lastMark; i < all.size(); ++i) EXPECT_FALSE(all[i].startsWith(u"LineTo")) << all[i].toStdString();

  // Start levels joined by the blue line.
  TExpandChart joined;
  joined.Options().log.x0 = -600;
  joined.Options().show_wl_line = true;
  doc.DataLists.DateWaterInfos = {GWReading("2020-03-01", 1, 1.0, 90), GWReading("2020-03-02", 1, 2.0, 90)};
  joined.Drawer->DrawWaterLevels(doc);
  const QStringList joinedLines = joined.Calls({"MoveTo", "LineTo"});
  // Each point lies 350 left of its date axis, 500 - 350 = 150 and 1500 - 350 = 1150, at the depth
  // of the start level.
  EXPECT_EQ(joinedLines.mid(joinedLines.size() - 2), QStringList({"MoveTo(150,1000)", "LineTo(1150,2000)"}));
  EXPECT_TRUE(joined.Texts().contains("DrawString(300,800,33,\"1.00\")"));
}

TEST(GWExpandChart, LegendInFullAndHorizontal) {
  TExpandChart chart;
  chart.Options().show_legend = true;
  TBoringLogData doc;  // no readings at all
  // Sets the origin and the column positions; the calls it records are then cleared so that only
  // those of DrawPage are searched.
  chart.Page(doc);
  chart.Recorder->Clear();
  ASSERT_TRUE(chart.Drawer->DrawPage(&doc, 1));
  const QList<TZrDrawCall>& calls = chart.Recorder->Calls();
  qsizetype title = -1, vertical = -1, standard = -1;
  for (qsizetype i = 0; i < calls.size(); ++i) {
    const QString s = calls[i].ToString();
    // Finds the last switch to vertical text and the first standard font set after it. The legend
    // title must come later still, or the legend would inherit the vertical text.
    if (s == u"SetFontAngle(90)") vertical = i;
    if (s == u"SetStandardFont(2)" && vertical >= 0 && standard < vertical) standard = i;
    if (calls[i].Text == u"凡例") title = i;
  }
  ASSERT_GE(vertical, 0);
  EXPECT_GT(standard, vertical);
  EXPECT_GT(title, standard);
  QStringList texts;
  for (qsizetype i = title; i < calls.size(); ++i) {
    EXPECT_NE(calls[i].ToString(), u"SetFontAngle(90)");
    if (calls[i].Name == u"DrawString") texts << calls[i].Text;
  }
  // The whole list must appear even though the document has no readings, so the legend does not
  // depend on which marks are in use.
  EXPECT_EQ(texts, QStringList({"凡例", "10", "／", "20", "観測日", "ケーシング", "裸孔部", "作業前水位", "作業後水位",
                                "施工後水位", "水位なし", "湧水区間", "漏水区間", "清水位", "泥水位", "その他"}));
  // The box at the x right of the (empty) date columns: 500 right of the hole axis at 200 + 600.
  EXPECT_EQ(calls[title].ToString(), QStringLiteral("DrawString(%1,1480,34,\"凡例\")").arg(200 + 600 + 500 + 2200));
  EXPECT_EQ(chart.Calls({"Triangle"}).size(), 4 + 6);
}

TEST(GWExpandChart, ObservationWithABadDateMatchesNoRow) {
  TExpandChart chart;
  // Text that is no date and an empty date must be skipped without disturbing the valid
  // observation after them.
  AddObservations(chart.Setting, {Added("令和", 1, 2, 1), Added("", 1, 2, 1), Added("2020-03-01", 1, 2, 1)});
  TBoringLogData doc = ThreeDates();
  TGWDailyWaterLevels rows;
  chart.Drawer->CollectWaterLevels(rows, &doc);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(dynamic_cast<const TExpandWaterLevel&>(*rows[0].Extra).RangeLevels.size(), 1);
  // One observation widens the column from 1000 to 1300; the two bad ones add nothing.
  EXPECT_EQ(TDrawGWExpandLog::ColumnWidth(rows[0]), 1300);
  chart.Page(doc);
  EXPECT_TRUE(chart.Drawer->DrawPage(&doc, 1));
}

TEST(GWExpandChart, RowWithoutABottomGetsNoFlows) {
  TExpandChart chart;
  TBoringLogData doc;
  doc.DataLists.DateWaterInfos = {GWReading("2020-03-01", 1, 1.0), GWReading("2020-03-02", 1, 1.0)};
  // Only the second date has a drilled depth, so there is no bottom to cut the first row's
  // sections at.
  doc.DataLists.DateDrillingInfos = {GWProgress("2020-03-02", 10.0)};
  doc.DataLists.WaterSupplies = {Supply(3, 40, 30), Supply(6, 40, 30)};
  TGWDailyWaterLevels rows;
  chart.Drawer->CollectWaterLevels(rows, &doc);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(dynamic_cast<const TExpandWaterLevel&>(*rows[0].Extra).Flows.isEmpty());
  // The first row must not use up any sections: both the 3 m and the 6 m one go to the second row.
  EXPECT_EQ(dynamic_cast<const TExpandWaterLevel&>(*rows[1].Extra).Flows.size(), 2);
}

TEST(GWChartFacade, DrawerFollowsTheDrawingMode) {
  TDrawGWLog chart;
  std::int32_t l = 0, t = 0, r = 0, b = 0;
  // Before Setup there is no drawer, so these calls must fail or do nothing instead of using a
  // null pointer.
  EXPECT_FALSE(chart.SetDrawType(2));
  chart.SetExtents(0, 0, 10, 10);
  EXPECT_FALSE(chart.CalcPageRect(nullptr, l, t, r, b, 0));
  EXPECT_EQ(chart.Drawer(), nullptr);

  TGroundwaterLogSettingData setting;
  setting.mode = 1;
  chart.Setup(&setting, nullptr);
  TBasicDrawGWLog* first = chart.Drawer();
  ASSERT_NE(dynamic_cast<TDrawGWExpandLog*>(first), nullptr);
  chart.Setup(&setting, nullptr);
  // Setup with an unchanged mode keeps the same drawer object; only a change of mode replaces it,
  // after which the pointer in first must not be used.
  EXPECT_EQ(chart.Drawer(), first);
  setting.mode = 0;
  chart.Setup(&setting, nullptr);
  EXPECT_NE(dynamic_cast<TDrawGWSimpleLog*>(chart.Drawer()), nullptr);
  setting.mode = 7;
  chart.Setup(&setting, nullptr);
  // An unknown mode falls back to the simple drawer, while DrawMode still reports the number that
  // was set.
  EXPECT_NE(dynamic_cast<TDrawGWSimpleLog*>(chart.Drawer()), nullptr);
  EXPECT_EQ(chart.DrawMode(), 7);
}

TEST(GWExpandChart, NewBackEndGetsTheScaleBack) {
  TGroundwaterLogSettingData setting;
  setting.mode = 1;
  setting.expand_mode.scale = 250;
  TDrawGWLog chart;
  chart.Setup(&setting, nullptr);
  // Changing the type after Setup replaces the back end, and a new one knows nothing of the scale,
  // so it has to be passed on again each time.
  ASSERT_TRUE(chart.SetDrawType(2));
  EXPECT_EQ(chart.Drawer()->Facade().BackEnd()->GetScale(), 250);
  ASSERT_TRUE(chart.SetDrawType(1));
  EXPECT_EQ(chart.Drawer()->Facade().BackEnd()->GetScale(), 250);
}

TEST(GWExpandChart, ElevationDatumOfTheFlag) {
  struct TCase {
    const char* name;
    bool useFile;
    double tp;      // "TPへの補正量", < -1000 unset
    double collar;  // "孔口標高", < -1000 unset
    QStringList lines;
  };
  const double unset = -9999;
  // The correction is subtracted from the hole-mouth elevation: 12.34 - 2.00 = 10.34 under the
  // file's own datum. Without a correction the file's datum name is ignored and T.P. is printed.
  // With the options in charge, both name and correction come from there and the file's 2.0 is not
  // used.
  const TCase cases[] = {
      {"no correction: T.P.", true, unset, 12.34, {"T.P. 12.34m"}},
      {"own datum with its correction", true, 2.0, 12.34, {"DL 10.34m"}},
      {"the options' datum", false, 2.0, 12.34, {"A.P. 11.34m"}},
      {"no hole-mouth elevation: no line", true, unset, unset, {}},
  };
  for (const TCase& c : cases) {
    TExpandChart chart;
    auto& o = chart.Options();
    o.show_flag = true;
    o.show_boring_name = o.show_depth = false;
    o.use_file_elevation = c.useFile;
    o.elevation_refer = QStringLiteral("A.P.");
    // Stored in 0.01 mm, so 100000 is 1 m and 12.34 becomes 11.34.
    o.elevation_correct = 100000;
    TBoringLogData doc;
    doc.Info.HeightDatum = QStringLiteral("DL");
    if (c.tp > -1000) doc.Info.TPCorrection.SetDouble(c.tp);
    if (c.collar > -1000) doc.Info.CollarElevation.SetDouble(c.collar);
    ASSERT_TRUE(chart.Drawer->DrawPage(&doc, 1));
    QStringList got;
    for (const TZrDrawCall& call : chart.Recorder->Calls())
      if (call.Name == u"DrawString") got << call.Text;
    EXPECT_EQ(got, c.lines) << c.name;
  }
}
