// The depth scale and the elevation, thickness and depth columns on the recorder: ticks and
// labels by scale and drilled length, label sizes where boundaries crowd, the movable label
// placement, elevations, the boundary list and the page lengthening their labels ask for.
#include "Boringlogdata.h"
#include "ColumnRecorderPage.h"
#include "Columncatalogue.h"
#include "Drawdepthcolumns.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrMessage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// A drawer on the recorder, log area at the page origin, the 297 mm page at 1:100. The depth
// scale at x 0 (700 wide); elevation, thickness, depth at 700, 1500, 2300 (800 wide each).
struct TDepthPage : TRecorderLog {
  // The two arguments agree only at 1:100, where a metre takes 1000 units of 0.01 mm and 12.34 m
  // lies at y 12340. At another scale the same y stands for another depth: at 1:500 it is 61.7 m,
  // which is why labels past 12.34 m can be expected there.
  explicit TDepthPage(int scale = 100) {
    Setting.page_width = pwA3;
    Setting.scale = scale;
    OpenLog(Metres("12.34"), 12340);
    Place(ctScale, 0, 700);
    Place(ctElevation, 700, 800);
    Place(ctThickness, 1500, 800);
    Place(ctDepth, 2300, 800);
    Place(ctLog, 3100, 1000);
  }
  // Writes the position straight into the settings and moves no neighbour, so a test that hides a
  // column has to shift the ones after it itself. The kind must exist in the settings, as the
  // result of the lookup is used unchecked.
  void Place(int kind, int x, int width, bool show = true) {
    TColumnSetting* c = Setting.FindColumn(kind);
    c->x0 = x;
    c->width = width;
    c->show = show;
  }
};

// Each depth is the lower boundary of a layer, kept in the order given. All else stays at its
// default, so a test that wants elevations has to set the mouth elevation itself.
TBoringLogData LayersAt(std::initializer_list<const char*> depths) {
  TBoringLogData doc;
  for (const char* d : depths) {
    TRockSoil layer;
    layer.Depth = Metres(d);
    doc.DataLists.RockSoils.push_back(layer);
  }
  return doc;
}

// Takes what stands between the first two quotation marks, so DrawStringFit(680,1000,440,20,"1")
// gives 1. A call without a quoted text gives an empty string.
QStringList Texts(const QStringList& calls) {
  QStringList out;
  for (const QString& c : calls) out << c.section(u'"', 1, 1);
  return out;
}

TEST(DepthScale, TicksEveryTenthUpwardFromEachMetreOnBothEdgesAt100) {
  TDepthPage p;
  DrawDepthScaleColumn(*p.Log, nullptr);
  const QStringList labels = p.Calls({u"DrawStringFit"_s});
  ASSERT_EQ(labels.size(), 12);
  // Right-aligned 0.2 mm inside the column, fitted to the room right of the long tick (2.0 mm)
  // less 0.4 mm.
  EXPECT_EQ(labels.first(), u"DrawStringFit(680,1000,440,20,\"1\")"_s);
  // The width is 680 less the tick's 200 less 40, which is 440. With no document there is no
  // drilled length to stop the labels, so they run to 12, the last whole metre above 12.34 m.
  EXPECT_EQ(labels.last(), u"DrawStringFit(680,12000,440,20,\"12\")"_s);
  const QStringList lines = p.Calls({u"MoveTo"_s, u"LineTo"_s});
  // 12 metres of ten ticks and four below 12 m, each on both edges.
  EXPECT_EQ(lines.size(), (12 * 10 + 4) * 2 * 2);
  // The order matters here: a metre's own tick comes first, then the tenths above it, each on the
  // left edge and then on the right. Ticks point inwards, so those on the right run from 27700 to
  // smaller x; 200 is the long tick and 120 the short one.
  EXPECT_EQ(lines.mid(0, 8), (QStringList{u"MoveTo(0,1000)"_s, u"LineTo(200,1000)"_s,
                                          u"MoveTo(27700,1000)"_s, u"LineTo(27500,1000)"_s,
                                          u"MoveTo(0,900)"_s, u"LineTo(120,900)"_s,
                                          u"MoveTo(27700,900)"_s, u"LineTo(27580,900)"_s}));
  EXPECT_TRUE(lines.contains(u"LineTo(200,500)"_s));  // half metre long
  // 12.3 m is the last tenth above the log bottom at 12.34 m, so nothing may start at y 12400.
  EXPECT_TRUE(lines.contains(u"LineTo(120,12300)"_s));
  EXPECT_FALSE(lines.contains(u"MoveTo(0,12400)"_s));
  for (const QString& l : lines) EXPECT_FALSE(l.endsWith(u",0)"_s)) << "tick at the top: " << l.toStdString();
  // The whole list is compared, so the height may be set just once for all the labels.
  EXPECT_EQ(p.Calls({u"SetFontHeight"_s}), QStringList{u"SetFontHeight(296)"_s});
}

TEST(DepthScale, LabelsFollowTheScale) {
  struct TCase {
    int Scale;
    QStringList First;
    int FirstY;
  };
  // The label step grows as the scale shrinks, which keeps labels apart on paper: half a metre at
  // 1:50 and 5 m at 1:500 are both 1000 units, and 20 m at 1:2500 is 800.
  const TCase cases[] = {{50, {u"0.5"_s, u"1.0"_s, u"1.5"_s}, 1000},
                         {500, {u"5"_s, u"10"_s, u"15"_s}, 1000},
                         {2500, {u"20"_s, u"40"_s, u"60"_s}, 800}};
  for (const TCase& t : cases) {
    TDepthPage p(t.Scale);
    DrawDepthScaleColumn(*p.Log, nullptr);
    const QStringList labels = p.Calls({u"DrawStringFit"_s});
    ASSERT_GE(labels.size(), 3) << t.Scale;
    EXPECT_EQ(Texts(labels.mid(0, 3)), t.First) << t.Scale;
    EXPECT_TRUE(labels.first().startsWith(u"DrawStringFit(680,%1,"_s.arg(t.FirstY))) << t.Scale;
  }
}

TEST(DepthScale, LabelsStopPastTheDrilledLengthUnlessShownBelow) {
  TBoringLogData doc;
  doc.Info.TotalLength = Metres("8.5");
  for (bool below : {false, true}) {
    TDepthPage p;
    p.Setting.show_below_bottom = below;
    DrawDepthScaleColumn(*p.Log, &doc);
    // The log itself reaches 12.34 m, but the hole ends at 8.5 m, so 8 is the last whole metre
    // inside it.
    EXPECT_EQ(Texts(p.Calls({u"DrawStringFit"_s})).last(), below ? u"12"_s : u"8"_s);
    EXPECT_EQ(p.Calls({u"MoveTo"_s}).size(), (12 * 10 + 4) * 2);  // ticks go on
  }
}

TEST(DepthColumns, CrowdedBoundariesShrinkTheirLabelsOnTheWidePage) {
  // 8 pt is 236 high; 0.3 m (y 300 above the threshold 250) keeps it, 0.2 m gets 6 pt.
  for (auto [depth, height] : {std::pair{"0.3", 236}, std::pair{"0.2", 177}}) {
    TDepthPage p;
    // With a single boundary, the room for its label is the distance from the log top: 300 units
    // for 0.3 m and 200 for 0.2 m. The smaller height is 236 x 6 / 8 = 177.
    const TBoringLogData doc = LayersAt({depth});
    DrawDepthColumns(*p.Log, doc);
    EXPECT_EQ(p.Calls({u"SetFontHeight"_s}).last(), u"SetFontHeight(%1)"_s.arg(height)) << depth;
  }
}

TEST(DepthColumns, LabelsSitOnTheirLinesAndHidingElevationMovesTheBlock) {
  TDepthPage p;
  TBoringLogData doc = LayersAt({"2.6", "6"});
  // The raw value counts 0.01 mm, so 100000 is one metre.
  doc.Info.CollarElevation = TMeter(12371000);  // 123.71
  p.Setting.header.show_refer = erkTP;
  DrawDepthColumns(*p.Log, doc);
  // Texts are centred in their columns: 700 + 800 / 2 = 1100, then 1900 and 2700. For the second
  // layer the elevation is 123.71 - 6.00 = 117.71 and the thickness 6.00 - 2.60 = 3.40. The line
  // ends at 3100, the left edge of the log column.
  EXPECT_EQ(p.Calls({u"DrawStringFit"_s, u"LineTo"_s}),
            (QStringList{u"DrawStringFit(1100,2600,800,34,\"121.11\")"_s,
                         u"DrawStringFit(1900,2600,800,34,\"2.60\")"_s,
                         u"DrawStringFit(2700,2600,800,34,\"2.60\")"_s, u"LineTo(3100,2600)"_s,
                         u"DrawStringFit(1100,6000,800,34,\"117.71\")"_s,
                         u"DrawStringFit(1900,6000,800,34,\"3.40\")"_s,
                         u"DrawStringFit(2700,6000,800,34,\"6.00\")"_s, u"LineTo(3100,6000)"_s}));
  // Without the elevation column the thickness takes over x 700, so the boundary line still starts
  // there and no elevation text is written.
  TDepthPage q;
  q.Place(ctElevation, 700, 800, false);
  q.Place(ctThickness, 700, 800);
  q.Place(ctDepth, 1500, 800);
  DrawDepthColumns(*q.Log, doc);
  EXPECT_EQ(q.Calls({u"DrawStringFit"_s, u"MoveTo"_s}).mid(0, 3),
            (QStringList{u"DrawStringFit(1100,2600,800,34,\"2.60\")"_s,
                         u"DrawStringFit(1900,2600,800,34,\"2.60\")"_s, u"MoveTo(700,2600)"_s}));
}

TEST(DepthColumns, ElevationByDrillingAngleAndReference) {
  struct TCase {
    int Angle;  // 0.01 degrees; kNoValueInt unset
    int Refer;
    const char* Text;
  };
  // The mouth is at 10.00 m and the boundary 2.5 m along the hole. At 45 degrees the drop is 2.5 x
  // 0.7071 = 1.77, giving 8.23; 180 degrees gives the same 7.50 as no angle. The erkUser result is
  // lower by the 1.00 of TPCorrection, the erkOther result by the 2.00 of elevation_correct.
  const TCase cases[] = {{kNoValueInt, erkTP, "7.50"}, {4500, erkTP, "8.23"}, {18000, erkTP, "7.50"},
                         {kNoValueInt, erkUser, "6.50"}, {kNoValueInt, erkOther, "5.50"}};
  for (const TCase& t : cases) {
    TDepthPage p;
    p.Setting.header.show_refer = t.Refer;
    p.Setting.header.elevation_correct = 200000;
    TBoringLogData doc = LayersAt({"2.5"});
    doc.Info.CollarElevation = TMeter(1000000);
    doc.Info.TPCorrection = TMeter(100000);
    doc.Info.Angle.SetRawValue(t.Angle);
    DrawDepthColumns(*p.Log, doc);
    EXPECT_EQ(Texts(p.Calls({u"DrawStringFit"_s})).first(), QString::fromLatin1(t.Text)) << t.Angle;
  }
  TDepthPage p;  // no mouth elevation: no elevation text
  DrawDepthColumns(*p.Log, LayersAt({"2.5"}));
  // The two texts left are the thickness and the depth, which are equal for the topmost layer.
  EXPECT_EQ(Texts(p.Calls({u"DrawStringFit"_s})), (QStringList{u"2.50"_s, u"2.50"_s}));
}

TEST(DepthColumns, MovableLabelsTakeEachPlacementCase) {
  // 8 pt labels are 236 high, the 5 pt minimum 148 (the wide page at 1:100: y = mm x 100).
  struct TCase {
    const char* Name;
    std::vector<int> Ys;
    std::vector<int> LabelYs;
    std::vector<int> Sizes;
  };
  // A label's y is its lower edge, so it needs at least its own height above it. In "shrink with
  // previous" the middle label stays at 350: 8 pt leaves 350 - 236 = 114 above it and 6 pt leaves
  // 173, both less than the height needed, while 5 pt leaves 202, enough for 148. The third label
  // keeps 8 pt and goes to 350 + 236 = 586.
  const TCase cases[] = {
      {"last moves down", {1000, 1050}, {1000, 1236}, {8, 8}},
      {"next has room", {1000, 1050, 2000}, {1000, 1236, 2000}, {8, 8, 8}},
      {"previous moves up", {1000, 1050, 1200}, {814, 1050, 1286}, {8, 8, 8}},
      {"shrink with next", {50, 400, 2000}, {177, 400, 2000}, {6, 6, 8}},
      {"shrink with previous", {300, 350, 400}, {202, 350, 586}, {5, 5, 8}},
      {"both to the minimum", {50, 100, 2000}, {148, 296, 2000}, {5, 5, 8}},
  };
  for (const TCase& t : cases) {
    TDepthPage p;
    std::vector<TDepth> depths;
    for (int y : t.Ys) depths.push_back(TDepth(y * 100));
    std::vector<TDepthLabelSlot> labels;
    // The return value is the y of the last label, which can lie below the deepest boundary; with
    // no depths it is 0.
    EXPECT_EQ(LayoutDepthLabels(depths, *p.Log, 8, 5, labels), t.LabelYs.back()) << t.Name;
    std::vector<int> ys, sizes;
    for (const TDepthLabelSlot& s : labels) {
      ys.push_back(s.LabelY);
      sizes.push_back(s.FontSize);
    }
    EXPECT_EQ(ys, t.LabelYs) << t.Name;
    EXPECT_EQ(sizes, t.Sizes) << t.Name;
  }
  std::vector<TDepthLabelSlot> none;
  TDepthPage p;
  EXPECT_EQ(LayoutDepthLabels({}, *p.Log, 8, 5, none), 0);
}

TEST(DepthColumns, MovedLabelBendsItsLineHalfAMillimetreInside) {
  TDepthPage p;
  DrawDepthColumnsMovable(*p.Log, LayersAt({"1", "1.05"}));
  // The label of 1.05 m needs y 1000 + 236 = 1236, so its line leaves the boundary at 1050, runs
  // under the label and returns to 1050 at the log column. The bends lie 50 units inside either
  // end. The unmoved label at 1 m keeps a straight line.
  EXPECT_EQ(p.Calls({u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"MoveTo(700,1000)"_s, u"LineTo(3100,1000)"_s, u"MoveTo(700,1050)"_s,
                         u"LineTo(750,1236)"_s, u"LineTo(3050,1236)"_s, u"LineTo(3100,1050)"_s}));
  EXPECT_EQ(p.Calls({u"DrawStringFit"_s}).last(), u"DrawStringFit(2700,1236,800,34,\"1.05\")"_s);
}

TEST(DepthColumns, BoundariesJoinShownSubColumnsSortedWithoutDuplicates) {
  TLogViewerSettingData s;
  s.FindColumn(ctLog)->show = true;
  s.FindColumn(ctColor)->show = true;
  s.FindColumn(ctCrushingDegree)->show = true;
  s.FindColumn(ctCoreShape)->show = false;
  s.show_sub_depth_line = true;
  TBoringLogData doc = LayersAt({"1", "3"});
  TDepthTextObject colour;
  colour.Depth = Metres("2");
  // The second entry has no depth set and must add no boundary.
  doc.DataLists.ColorTones = {colour, TDepthTextObject()};
  TDepthIntObject shape;
  shape.Depth = Metres("2.5");
  doc.DataLists.CoreShapeClasses = {shape};
  TRangeDepthIntObject crushed;
  // The upper depth repeats the layer boundary at 1 m, which may appear only once in the result.
  crushed.UpperDepth = Metres("1");
  crushed.Depth = Metres("1.5");
  crushed.Value = 2;
  TRangeDepthIntObject unset = crushed;
  // A negative value marks the range as having no class, so its 2.2 m must not appear. The 2.5 m
  // of the core shape is missing for another reason: that column is hidden.
  unset.Value = -1;
  unset.Depth = Metres("2.2");
  doc.DataLists.CrushingDegrees = {crushed, unset};
  auto metres = [](const std::vector<TDepth>& ds) {
    QStringList out;
    for (const TDepth& d : ds) out << d.GetText();
    return out;
  };
  EXPECT_EQ(metres(CollectBoundaryDepths(s, doc)),
            (QStringList{u"1.00"_s, u"1.50"_s, u"2.00"_s, u"3.00"_s}));
  // On a soil log with this flag set only the layer boundaries remain, although the sub-columns
  // are still shown.
  s.log_type = ltSoilAll2015;
  s.hide_sub_depth_line_on_soil = true;
  EXPECT_EQ(metres(CollectBoundaryDepths(s, doc)), (QStringList{u"1.00"_s, u"3.00"_s}));
}

TEST(DepthColumns, MissingLogColumnShowsTheMessageAndDrawsNothing) {
  TDepthPage p;
  auto& cols = p.Setting.columns;
  // The column is removed after construction because the constructor places it and needs it to
  // exist.
  std::erase_if(cols, [](const auto& c) { return c.column_type == ctLog; });
  TZrMessageRecorder messages;
  DrawDepthColumns(*p.Log, LayersAt({"1"}));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Texts().first(),
            u"図模様あるいは工学的地質分類名の欄の設定がありません。\n"
            u"設定データが破損している可能性がありますので、新規作成をして再度設定を行ってください"_s);
  EXPECT_TRUE(p.Calls({u"DrawStringFit"_s, u"LineTo"_s}).isEmpty());
}

TEST(DepthColumns, CrowdedLabelsLengthenTheLogInAutomaticAndMarginModeOnly) {
  // Fourteen boundaries on the line y 12999 and the deepest at 13 m push the last label to
  // 15011; the log bottom (13200) becomes 15111.
  TBoringLogData doc;
  for (int i = 1; i <= 14; ++i) {
    TRockSoil layer;
    // All fourteen depths differ by 0.01 mm steps, so they are distinct boundaries, yet at 1:100
    // each falls on y 12999 once divided by 100.
    layer.Depth = TDepth(1299900 + i);
    doc.DataLists.RockSoils.push_back(layer);
  }
  TRockSoil last;
  last.Depth = Metres("13");
  doc.DataLists.RockSoils.push_back(last);
  struct TCase {
    int Mode;
    bool Movable;
    int Bottom;
  };
  // Where the labels decide, the bottom is the last label plus 1 mm: 15011 + 100 = 15111. A fixed
  // depth of 20 m stays at 20000, and with fixed labels the log keeps its 13200.
  const TCase cases[] = {{lbAutomatic, true, 15111}, {lbUserMargin, true, 15111},
                         {lbFixDepth, true, 20000}, {lbAutomatic, false, 13200}};
  for (const TCase& t : cases) {
    TDepthPage p;
    p.Setting.log_bottom = t.Mode;
    p.Setting.margin_bottom = 2;
    p.Setting.bottom = Metres("20");
    p.Setting.allow_depth_bottom_down = t.Movable;
    // The crowded layer names would lengthen the log by themselves.
    p.Place(ctLayerName, 4100, 1000, false);
    // Without movable labels the measure is just the y of the deepest boundary, 13 m.
    EXPECT_EQ(MeasureDepthColumns(*p.Log, doc), t.Movable ? 15011 : 13000);
    p.Log->CalcDepthRange(&doc);
    EXPECT_EQ(p.Log->LogBottomY, t.Bottom) << t.Mode << t.Movable;
  }
}

}  // namespace
