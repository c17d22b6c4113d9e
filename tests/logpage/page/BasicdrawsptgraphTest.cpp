// The N-value graph drawer: the points of the tests, the line walks of both families as tables
// of points in and pen moves out, and the markers with their arrows and label sides. A
// subclass records the primitives with the depths they receive, as a program that draws in
// depths would see them.
#include "Basicdrawsptgraph.h"

#include "Sptdata.h"
#include "Sptgraphsetting.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <QRegularExpression>

#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Records the primitives as "M(x,y@depth)", "L(..)", "C(x,y@depth,r)" and "T(x,y@depth,align,text)".
class TRecordingGraph : public TBasicDrawSPTGraph {
 public:
  // 50 is the maximum N until Setup or a test changes MaxN; SetPosition returns it as the end of
  // the scale.
  TRecordingGraph() : TBasicDrawSPTGraph(50) {}
  // This and the other primitives do not call the base, so they reach the log but not the backend,
  // whose recorder then shows just state calls.
  void MoveTo(std::int32_t x, std::int32_t y, const TDepth& d) override { Add(u"M"_s, x, y, d); }
  void LineTo(std::int32_t x, std::int32_t y, const TDepth& d) override { Add(u"L"_s, x, y, d); }
  void DrawCircle(std::int32_t x, std::int32_t y, const TDepth& d, std::int32_t radius, bool) override {
    Add(u"C"_s, x, y, d, u","_s + QString::number(radius));
  }
  void DrawText(std::int32_t x, std::int32_t y, const TDepth& d, std::int32_t align, const QString& text) override {
    Add(u"T"_s, x, y, d, u","_s + QString::number(align) + u","_s + text);
  }
  void DrawPoints(TSPTGraphPointList& points, std::int32_t end) override {
    // Logged before the base call, so the entry stands ahead of the markers drawn by it. Its
    // lower-case first letter tells it from the primitives, which start with a capital.
    Log << u"points "_s + QString::number(end);
    TBasicDrawSPTGraph::DrawPoints(points, end);
  }
  void DrawPointsStrike50(TSPTGraphPointList& points, std::int32_t end) override {
    Log << u"strike50 "_s + QString::number(end);
    TBasicDrawSPTGraph::DrawPointsStrike50(points, end);
  }
  // The line walk's pen moves, without the depths (the walk tables read easier), and which
  // markers follow.
  QStringList Pen() const {
    // Collects moves and lines up to the first "points" or "strike50" entry, adds that entry and
    // stops, so the strokes of the marker arrows never mix with the walk. If no markers were
    // drawn, it returns just the moves found.
    QStringList out;
    for (const QString& s : Log) {
      if (s.startsWith(u'p') || s.startsWith(u's')) return out << s;
      if (s.startsWith(u'M') || s.startsWith(u'L')) out << QString(s).remove(QRegularExpression(u"@-?\\d+"_s));
    }
    return out;
  }
  QStringList Log;

 private:
  void Add(const QString& op, int x, int y, const TDepth& d, const QString& rest = {}) {
    // The depth is logged as its raw value, with 100000 to the metre: a depth of 1.15 m reads
    // 115000.
    Log << op + u'(' + QString::number(x) + u',' + QString::number(y) + u'@' + QString::number(d.GetValue()) +
               rest + u')';
  }
};

// A graph of N 0..end over end x 100 units at x 0, scale 1:100, no labels; the settings given.
struct TGraph {
  explicit TGraph(int maxN = 50, TSPTGraphSetting s = {}) {
    Facade = std::make_unique<TZrDrawIF>(std::make_unique<TZrDrawRecorder>(), 1);
    // The graph keeps working through this raw pointer, so the facade has to exist before Setup
    // and outlive the graph.
    Graph.Setup(Facade.get(), 100, false, 266, false, maxN, s);
    // Makes one N 100 units wide for either end: 5000 / 50 or 6000 / 60. It must be set before
    // SetPosition, which derives the length per N from it.
    Graph.ScaleWidth = (maxN == 60 ? 60 : 50) * 100;
    End = Graph.SetPosition(5000, true);
  }
  // Takes the points by value, so changes made by DrawGraph are lost here; a test that inspects
  // the points afterwards calls DrawGraph itself.
  void Draw(TSPTGraphPointList points) { Graph.DrawGraph(points, End); }
  // Declared before the graph, so it is destroyed after it.
  std::unique_ptr<TZrDrawIF> Facade;
  TRecordingGraph Graph;
  int End = 0;
};

// A point of the given totals at paper y (depth y x 100).
TSPTGraphPoint P(int blows, int penetration, int y, const QString& label = {}) {
  TSPTGraphPoint p;
  p.blows = blows;
  p.penetration = penetration;
  // The N value scales the blows to 300 mm: 50 blows over 150 mm give 100, over 250 mm give 60.
  // Zero penetration cannot be divided by and gets 1500, far beyond either end. P(0, 0, y) is the
  // gap point of the tests.
  p.converted = penetration == 0 ? 1500.0 : blows * 300.0 / penetration;
  p.N = static_cast<int>(p.converted);
  p.y = y;
  // At scale 1:100 one paper unit is 100 depth units, so y 1000 is 100000, or 1 m.
  p.depth = TDepth(y * 100);
  p.label = label;
  return p;
}

// Without a pitch, the fixed mode puts its crossings at the height of the beyond point itself; the
// third setting matters in the cases that end at 60.
TSPTGraphSetting Walk(int overFifty, int pitch = kNoValueInt, int sixty = slStrike50Is50) {
  TSPTGraphSetting s;
  s.over_fifty = overFifty;
  s.fix_pitch = pitch;
  s.sixty_line = sixty;
  return s;
}

struct TWalkCase {
  const char* Name;
  int MaxN;
  TSPTGraphSetting Setting;
  TSPTGraphPointList Points;
  QStringList Pen;
};

TEST(SPTGraphWalk, LineWalksOfEveryFamilyAndMode) {
  // N 10 at 1 m, N 100 (50 over 15 cm) at 2 m, N 20 at 3 m.
  const TSPTGraphPointList over{P(10, 300, 1000), P(50, 150, 2000), P(20, 300, 3000)};
  // N 10, then 50 blows over 25 cm (N 60), then N 20.
  const TSPTGraphPointList strike{P(10, 300, 1000), P(50, 250, 2000), P(20, 300, 3000)};
  // Normal mode interpolates. From N 10 at 1000 to N 100 at 2000, N 50 lies 40/90 of the way,
  // 1444.4, which is expected as 1445; back to N 20 it lies 50/80 of the way, 2625. Fixed mode
  // moves by the pitch instead: 500 mm is 500 units here, so 1500 and 2500. Limit mode keeps the
  // pen down and draws to the end itself. With end 60, 50 blows over 250 mm cross at 50 (1800 and
  // 2250), while N 90 crosses at 60 (1625 and 2429).
  const TWalkCase cases[] = {
      {"plain normal: the line stops and resumes at the crossings", 50, Walk(ofNormal), over,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,1445)"_s, u"M(5000,2625)"_s, u"L(2000,3000)"_s, u"points 50"_s}},
      {"plain fixed with a pitch of 500 mm", 50, Walk(ofFixed, 500), over,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,1500)"_s, u"M(5000,2500)"_s, u"L(2000,3000)"_s, u"points 50"_s}},
      {"plain fixed without a pitch", 50, Walk(ofFixed), over,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,2000)"_s, u"M(5000,2000)"_s, u"L(2000,3000)"_s, u"points 50"_s}},
      {"plain fixed: a point at the end after one beyond starts there", 50, Walk(ofFixed, 500),
       {P(10, 300, 1000), P(50, 150, 2000), P(50, 300, 3000), P(20, 300, 4000)},
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,1500)"_s, u"M(5000,3000)"_s, u"L(2000,4000)"_s, u"points 50"_s}},
      {"plain limit", 50, Walk(ofLimit), over,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,2000)"_s, u"L(2000,3000)"_s, u"points 50"_s}},
      {"gap point lifts the pen", 50, Walk(ofNormal), {P(10, 300, 1000), P(0, 0, 2000), P(20, 300, 3000)},
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"M(2000,3000)"_s, u"points 50"_s}},
      {"60 end, max_60: 50 blows over 25 cm stays inside", 60, Walk(ofNormal, kNoValueInt, slMax60), strike,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(6000,2000)"_s, u"L(2000,3000)"_s, u"points 60"_s}},
      {"60 end, max_50: limited at 50", 60, Walk(ofNormal, kNoValueInt, slMax50), strike,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,1800)"_s, u"M(5000,2250)"_s, u"L(2000,3000)"_s, u"points 50"_s}},
      {"60 end, under30cm_is_50: nothing", 60, Walk(ofNormal, kNoValueInt, slUnder30cmIs50), strike, {}},
      {"strike-50 normal: crossings at 50 in floating point", 60, Walk(ofNormal), strike,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,1800)"_s, u"M(5000,2250)"_s, u"L(2000,3000)"_s, u"strike50 60"_s}},
      {"strike-50 normal: other values beyond 60 cross at 60", 60, Walk(ofNormal),
       {P(10, 300, 1000), P(60, 200, 2000), P(20, 300, 3000)},
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(6000,1625)"_s, u"M(6000,2429)"_s, u"L(2000,3000)"_s, u"strike50 60"_s}},
      {"strike-50 fixed with a pitch", 60, Walk(ofFixed, 500), strike,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,1500)"_s, u"M(5000,2500)"_s, u"L(2000,3000)"_s, u"strike50 60"_s}},
      {"strike-50 fixed without a pitch", 60, Walk(ofFixed), strike,
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,2000)"_s, u"M(5000,2000)"_s, u"L(2000,3000)"_s, u"strike50 60"_s}},
      {"strike-50 limit", 60, Walk(ofLimit), {P(10, 300, 1000), P(50, 250, 2000), P(60, 200, 3000)},
       {u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(5000,2000)"_s, u"L(6000,3000)"_s, u"strike50 60"_s}},
  };
  for (const TWalkCase& c : cases) {
    // A new graph for each case, since the log is not cleared between draws.
    TGraph g(c.MaxN, c.Setting);
    g.Draw(c.Points);
    EXPECT_EQ(g.Graph.Pen(), c.Pen) << c.Name;
  }
}

TEST(SPTGraphWalk, AuxiliaryPositionsCarryTheirDepthsMovedLikeTheirY) {
  TGraph normal(50, Walk(ofNormal));
  normal.Draw({P(10, 300, 1000), P(50, 150, 2000), P(20, 300, 3000)});
  // The depth belongs to the crossing, not to the point it was reckoned from: y 1445 times 100 is
  // 144500.
  EXPECT_TRUE(normal.Graph.Log.contains(u"L(5000,1445@144500)"_s)) << normal.Graph.Log.join(u' ').toStdString();
  EXPECT_TRUE(normal.Graph.Log.contains(u"M(5000,2625@262500)"_s));
  TGraph fixed(50, Walk(ofFixed, 500));
  fixed.Draw({P(10, 300, 1000), P(50, 150, 2000), P(20, 300, 3000)});
  // Below the point: the pitch taken from the beyond point's own depth.
  EXPECT_TRUE(fixed.Graph.Log.contains(u"L(5000,1500@150000)"_s));
  EXPECT_TRUE(fixed.Graph.Log.contains(u"M(5000,2500@250000)"_s));
  TGraph strike(60, Walk(ofNormal));
  strike.Draw({P(10, 300, 1000), P(50, 250, 2000), P(20, 300, 3000)});
  EXPECT_TRUE(strike.Graph.Log.contains(u"L(5000,1800@180000)"_s));
  EXPECT_TRUE(strike.Graph.Log.contains(u"M(5000,2250@225000)"_s));
}

TEST(SPTGraphWalk, PointsBelowTheBottomEndTheLineButKeepTheirMarkers) {
  TGraph g;
  // The bottom lies between the second and third points, so the third gets a circle but no line
  // towards it.
  g.Graph.BottomY = 2500;
  g.Draw({P(10, 300, 1000), P(20, 300, 2000), P(30, 300, 3000)});
  EXPECT_EQ(g.Graph.Pen(), (QStringList{u"M(0,0)"_s, u"M(1000,1000)"_s, u"L(2000,2000)"_s, u"points 50"_s}));
  QStringList circles = g.Graph.Log.filter(u"C("_s);
  EXPECT_EQ(circles, (QStringList{u"C(1000,1000@100000,50)"_s, u"C(2000,2000@200000,50)"_s,
                                  u"C(3000,3000@300000,50)"_s}));
}

TEST(SPTGraphWalk, StrikeFiftyMarksItsPointsAndTheirMarkersSitAtFifty) {
  TGraph g(60, Walk(ofNormal));
  TSPTGraphPointList points{P(10, 300, 1000), P(50, 250, 2000), P(50, 300, 3000)};
  // Called directly because the walk writes into the points, and Draw would do so on a copy.
  g.Graph.DrawGraph(points, g.End);
  // The sign is the mark: 50 blows over 250 mm give 60, stored as -60. The same 50 blows over the
  // full 300 mm keep a plain 50.
  EXPECT_EQ(points[1].N, -60);
  EXPECT_EQ(points[2].N, 50);  // 30 cm: no strike point
  // The beyond marker at 50 with the inside arrow.
  const QStringList log = g.Graph.Log;
  const qsizetype at = log.indexOf(u"M(4800,2000@200000)"_s);
  ASSERT_GE(at, 0) << log.join(u' ').toStdString();
  // The shaft runs from 4800 to the line at 5000. The head goes 50 units back and 50 up, and its
  // depth moves along, from 200000 to 195000.
  EXPECT_EQ(log.mid(at, 3), (QStringList{u"M(4800,2000@200000)"_s, u"L(5000,2000@200000)"_s,
                                         u"L(4950,1950@195000)"_s}));
  EXPECT_FALSE(log.contains(u"C(6000,2000@200000,50)"_s));
}

TEST(SPTGraphMarkers, BeyondMarkersByArrowAndMode) {
  struct TCase {
    int Arrow;
    int OverFifty;
    QStringList Marker;
  };
  // In normal mode the label sits at the left end of the arrow, or at the end line when there is
  // no arrow. Limit mode also draws a circle at 5000 with an empty label, so the inside arrow
  // stops at 4950, the circle's edge, and the value is written once, beside the arrow.
  const TCase cases[] = {
      {saInside, ofNormal,
       {u"M(4800,2000@200000)"_s, u"L(5000,2000@200000)"_s, u"L(4950,1950@195000)"_s,
        u"T(4800,2000@200000,20,100)"_s}},
      {saNone, ofNormal, {u"T(5000,2000@200000,20,100)"_s}},
      {saOutside, ofNormal,
       {u"M(5000,2000@200000)"_s, u"L(5200,2000@200000)"_s, u"L(5150,1950@195000)"_s,
        u"T(5000,2000@200000,20,100)"_s}},
      {saInside, ofLimit,
       {u"C(5000,2000@200000,50)"_s, u"T(5100,2000@200000,17,)"_s, u"M(4750,2000@200000)"_s,
        u"L(4950,2000@200000)"_s, u"L(4900,1950@195000)"_s, u"T(4750,2000@200000,20,100)"_s}},
      {saOutside, ofLimit,
       {u"C(5000,2000@200000,50)"_s, u"T(5100,2000@200000,17,)"_s, u"M(5000,2000@200000)"_s,
        u"L(5200,2000@200000)"_s, u"L(5150,1950@195000)"_s, u"T(4950,2000@200000,20,100)"_s}},
  };
  for (const TCase& c : cases) {
    TSPTGraphSetting s;
    s.arrow = c.Arrow;
    s.over_fifty = c.OverFifty;
    TGraph g(50, s);
    g.Graph.ShowLabels = true;
    TSPTGraphPointList points{P(50, 150, 2000, u"100"_s)};
    // DrawPoints is called without the walk, so the log holds nothing but the heading entry and
    // the markers.
    g.Graph.DrawPoints(points, 50);
    EXPECT_EQ(g.Graph.Log.mid(1), c.Marker) << c.Arrow << " " << c.OverFifty;  // after "points 50"
  }
}

TEST(SPTGraphMarkers, LongLabelInTheRightHalfGoesLeftOfItsPoint) {
  TGraph g;
  g.Graph.ShowLabels = true;  // font height 266: 133 a character
  const QString longLabel = u"30(10,12,8)xxxxxxxxx"_s;
  // The long label has 20 characters, about 2660 units. At N 30 it would run from 3100 past the
  // end at 5000, so it goes to the left, at 2900. The short label at N 30 and the long one at N 20
  // stay on the right, so neither length nor position alone moves a label.
  TSPTGraphPointList points{P(30, 300, 1000, longLabel), P(30, 300, 2000, u"30"_s), P(20, 300, 3000, longLabel)};
  g.Graph.DrawPoints(points, 50);
  EXPECT_EQ(g.Graph.Log.filter(u"T("_s),
            (QStringList{u"T(2900,1000@100000,20,"_s + longLabel + u')', u"T(3100,2000@200000,17,30)"_s,
                         u"T(2100,3000@300000,17,"_s + longLabel + u')'}));
}

TEST(SPTGraphMarkers, GapPointGetsTheBeyondMarker) {
  TGraph g;
  TSPTGraphPointList points{P(0, 0, 1000)};
  g.Graph.DrawGraph(points, g.End);
  // A gap breaks the line but is not left unmarked: its arrow ends at the end line and no circle
  // is drawn.
  EXPECT_TRUE(g.Graph.Log.contains(u"L(5000,1000@100000)"_s));
  EXPECT_TRUE(g.Graph.Log.filter(u"C("_s).isEmpty());
}

TEST(SPTGraphDrawing, NothingWithoutAFacadeOrPointsAndOnlyTheStateForUnder30cm) {
  TGraph g(60, Walk(ofNormal, kNoValueInt, slUnder30cmIs50));
  // The cast holds because TGraph builds its facade on this very recorder type.
  auto* recorder = static_cast<TZrDrawRecorder*>(g.Facade->BackEnd());
  g.Draw({});
  EXPECT_TRUE(recorder->Calls().isEmpty());
  g.Draw({P(10, 300, 1000)});
  // With a point to draw, font height and line colour are set before the mode is found to draw
  // nothing; with no points, not even these calls are made.
  EXPECT_EQ(recorder->CallTexts(), (QStringList{u"SetFontHeight(266)"_s, u"SetLineColor(0)"_s}));
  EXPECT_TRUE(g.Graph.Log.isEmpty());
  // Never given to Setup, so it has no facade, and drawing must return without touching one.
  TRecordingGraph detached;
  TSPTGraphPointList points{P(10, 300, 1000)};
  detached.DrawGraph(points, 50);
  EXPECT_TRUE(detached.Log.isEmpty());
}

// A null depth text or kNoValueInt leaves that value unset, which is how the tests build
// incomplete records; a penetration of 0 is a real value and is passed on.
TSPT MakeTest(const char* top, const char* bottom, int blows, int penetration) {
  TSPT spt;
  if (top) spt.UpperDepth = TDepth(QString::fromLatin1(top));
  spt.Depth = bottom ? TDepth(QString::fromLatin1(bottom)) : TDepth();
  if (blows != kNoValueInt) spt.TotalBlows = blows;
  if (penetration != kNoValueInt) spt.TotalPenetration = penetration;
  return spt;
}

TEST(SPTGraphPoints, MakesOnePointPerTestWithDepthsAndTotals) {
  TRecordingGraph g;
  g.Scale = 200;
  const std::vector<TSPT> tests{MakeTest("1.00", "1.30", 10, 300),     MakeTest("2.15", "2.30", 50, 150),
                                MakeTest("3.00", nullptr, 10, 300),     MakeTest("4.00", "4.30", kNoValueInt, 300),
                                MakeTest("5.00", "5.30", 30, kNoValueInt), MakeTest("6.00", "6.01", 30, 0)};
  TSPTGraphPointList points;
  g.MakePoints(points, tests, {});
  // Of the six tests, those lacking a bottom depth, blows or penetration give no point. The last
  // one, with zero penetration, is kept and labelled as impenetrable.
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].N, 10);
  // A point sits at the middle of its test: 1.00 to 1.30 m gives 1.15 m. Dividing by the scale of
  // 200 gives y 575; for the second, 222500 / 200 = 1112.5 becomes 1112.
  EXPECT_EQ(points[0].depth.GetValue(), 115000);
  EXPECT_EQ(points[0].y, 575);
  EXPECT_EQ(points[0].label, u"10"_s);
  EXPECT_EQ(points[1].N, 100);
  EXPECT_EQ(points[1].depth.GetValue(), 222500);
  EXPECT_EQ(points[1].y, 1112);
  EXPECT_DOUBLE_EQ(points[2].converted, 1500.0);
  EXPECT_EQ(points[2].label, u"貫入不能"_s);
}

TEST(SPTGraphPoints, AbsurdBlowCountIsBeyondTheEndWithoutOverflow) {
  TGraph g;
  TSPTGraphPointList points;
  g.Graph.MakePoints(points, {MakeTest("1.00", "1.30", 10, 300), MakeTest("2.00", "2.01", 2000000000, 1)}, {});
  ASSERT_EQ(points.size(), 2u);
  // 2000000000 blows over 1 mm convert to 6e11, which does not fit 32 bits, so N stops at the
  // largest value instead of wrapping round.
  EXPECT_EQ(points[1].N, std::numeric_limits<std::int32_t>::max());
  g.Draw(points);
  // The line runs almost level to the right end; the crossing keeps its depth.
  EXPECT_EQ(g.Graph.Pen(), (QStringList{u"M(0,0)"_s, u"M(1000,1150)"_s, u"L(5000,1151)"_s, u"points 50"_s}));
  EXPECT_TRUE(g.Graph.Log.contains(u"L(5000,1151@115100)"_s));
}

TEST(SPTGraphPosition, RightEndAndStepFollowMaximumAndDirection) {
  TRecordingGraph g;
  g.ScaleWidth = 6000;
  EXPECT_EQ(g.SetPosition(6000, true), 50);
  // 6000 units over 50 steps give 120 for each N.
  EXPECT_DOUBLE_EQ(g.LengthPerN, 120.0);
  g.MaxN = 60;
  g.Direction = -1;
  g.XOrigin = 7000;
  EXPECT_EQ(g.SetPosition(6000, false), 60);
  EXPECT_DOUBLE_EQ(g.Step, -100.0);
  // Direction -1 runs the scale leftwards from the origin: the step is -6000 / 60 = -100, so N 15
  // lies at 7000 - 1500 = 5500.
  EXPECT_EQ(g.XOf(15), 5500);
  // The offset is in paper units: -3 at 100 depth units each takes 300 from 100000.
  EXPECT_EQ(g.OffsetDepth(TDepth(100000), -3).GetValue(), 99700);
}

}  // namespace
