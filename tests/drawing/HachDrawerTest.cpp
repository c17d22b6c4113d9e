// The hatch drawer against the recording back end: the cell clipper, shapes that must fit,
// tiling and line patterns, figures and references, fill colours, admixture marks, weathering
// zig-zags and ranges; loops that must end whatever the steps and the hatch scale; and nothing
// of the standard hatch set drawn outside its cell.

#include "Drawhachif.h"
#include "HachDrawTestSupport.h"
#include "ZrTestSupport.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <gtest/gtest.h>

namespace {

const QStringList kShapes = {"MoveTo", "LineTo", "Circle", "Triangle", "Rectangle"};

class HachDrawer : public ::testing::Test {
 protected:
  void SetUp() override { Drawer.Setup(Rec.Draw.get(), &Set); }

  // One entry drawn without fill; the shape calls it made.
  QStringList Draw(const TBoringHachItem& item, TZrRect cell = {0, 0, 1000, 1000}) {
    Rec.Recorder->Clear();
    Drawer.DrawHach(item, cell, false, 0xFFFFFF);
    return Rec.Texts(kShapes);
  }
  QStringList DrawPattern(const THachPattern& pattern, TZrRect cell = {0, 0, 1000, 1000}) {
    return Draw(HEntry(hctRock, 111000000, {pattern}), cell);
  }

  TRecordedDraw Rec;
  TBoringHachData Set;
  TDrawHachIF Drawer;
};

// --- the cell clipper ---

struct TClipCase {
  const char* what;
  int x1, y1, x2, y2;
  QStringList expected;
};

TEST_F(HachDrawer, ClipperCutsSegmentsAtTheCellEdgesKeepingTheirDirection) {
  const TClipCase cases[] = {
      {"crossing the left edge", -500, 500, 500, 500, {"MoveTo(0,500)", "LineTo(500,500)"}},
      {"the same leftwards", 500, 500, -500, 500, {"MoveTo(500,500)", "LineTo(0,500)"}},
      {"on the left edge", 0, 100, 0, 900, {}},
      {"on the right edge", 1000, 100, 1000, 900, {}},
      {"on the top edge", 100, 0, 900, 0, {}},
      {"on the bottom edge", 100, 1000, 900, 1000, {}},
      {"through top and bottom", 500, -100, 500, 1100, {"MoveTo(500,0)", "LineTo(500,1000)"}},
      {"above the cell between left and right", -100, 50, 100, -400, {}},
      {"through left and bottom", -200, 200, 1200, 1600, {"MoveTo(0,400)", "LineTo(600,1000)"}},
      // -1/3 truncates toward zero to 0, so no top cut follows.
      {"a cut that truncates toward zero", -1, -1, 2, 1, {"MoveTo(0,0)", "LineTo(2,1)"}},
      {"a point", 300, 300, 300, 300, {}},
      {"wholly inside", 100, 200, 300, 400, {"MoveTo(100,200)", "LineTo(300,400)"}},
  };
  for (const TClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DrawPattern(HPattern(0, 0, 0, 0, 0, {HMove(c.x1, c.y1), HLineTo(c.x2, c.y2)})), c.expected);
  }
}

TEST_F(HachDrawer, LineThatStartsAListContinuesFromThePenOfThePreviousPattern) {
  const TBoringHachItem item = HEntry(hctRock, 111000000,
                                      {HPattern(0, 0, 0, 0, 0, {HMove(100, 100)}), HPattern(0, 0, 0, 0, 0, {HLineTo(300, 300)})});
  EXPECT_EQ(Draw(item), QStringList({"MoveTo(100,100)", "LineTo(300,300)"}));
}

// --- shapes are drawn whole or not at all ---

struct TShapeCase {
  const char* what;
  THachCommand command;
  QStringList expected;
};

TEST_F(HachDrawer, ShapesAreDrawnOnlyWhenTheyLieWhollyInTheCell) {
  const TShapeCase cases[] = {
      {"circle touching the left edge", HCircle(100, 500, 100), {"Circle(100,500,100,0)"}},
      {"circle one unit further out", HCircle(99, 500, 100), {}},
      {"filled circle touching the bottom", HCircle(500, 900, 100, true), {"Circle(500,900,100,1)"}},
      {"triangle with negative width moves left", HShape(hckTriangle, 300, 500, -200, 100), {"Triangle(100,500,200,100,0)"}},
      {"negative width pushed past the left edge", HShape(hckTriangle, 150, 500, -200, 100), {}},
      {"apex above the top", HShape(hckTriangle, 100, 50, 200, 100), {}},
      {"negative height reaching the bottom", HShape(hckTriangle, 100, 900, 200, -100, true), {"Triangle(100,900,200,-100,1)"}},
      {"negative height past the bottom", HShape(hckTriangle, 100, 950, 200, -100), {}},
      {"rectangle normalised both ways", HShape(hckRectangle, 500, 500, -100, -200), {"Rectangle(400,300,100,200,0)"}},
      {"rectangle over the right edge", HShape(hckRectangle, 950, 100, 100, 100), {}},
  };
  for (const TShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DrawPattern(HPattern(0, 0, 0, 0, 0, {c.command})), c.expected);
  }
}

// --- tiling ---

struct TTileCase {
  const char* what;
  THachPattern pattern;
  double scale;
  QStringList origins;  // the tile origins, as Circle(x,y,0,0)
};

QStringList Origins(std::initializer_list<std::pair<int, int>> points) {
  QStringList texts;
  for (const auto& [x, y] : points) texts << QStringLiteral("Circle(%1,%2,0,0)").arg(x).arg(y);
  return texts;
}

TEST_F(HachDrawer, TilesRunFromTheOffsetByTheStepsWithRowSlide) {
  const THachCommand dot = HCircle(0, 0, 0);
  const TTileCase cases[] = {
      {"grid", HPattern(10, 20, 300, 400, 0, {dot}), 1.0,
       Origins({{10, 20}, {310, 20}, {610, 20}, {910, 20}, {10, 420}, {310, 420}, {610, 420}, {910, 420},
                {10, 820}, {310, 820}, {610, 820}, {910, 820}})},
      {"moveX 0 tiles one column", HPattern(10, 20, 0, 400, 0, {dot}), 1.0, Origins({{10, 20}, {10, 420}, {10, 820}})},
      {"moveY 0 tiles one row", HPattern(10, 20, 300, 0, 0, {dot}), 1.0,
       Origins({{10, 20}, {310, 20}, {610, 20}, {910, 20}})},
      {"slide equal to moveX does not wrap", HPattern(0, 0, 600, 400, 600, {dot}), 1.0,
       Origins({{0, 0}, {600, 0}, {600, 400}, {600, 800}})},
      {"slide one more than moveX wraps to 1", HPattern(0, 0, 600, 400, 601, {dot}), 1.0,
       Origins({{0, 0}, {600, 0}, {1, 400}, {601, 400}, {2, 800}, {602, 800}})},
      {"scale doubles offsets and steps", HPattern(10, 20, 300, 400, 0, {dot}), 2.0,
       Origins({{20, 40}, {620, 40}, {20, 840}, {620, 840}})},
      {"offset below the cell draws nothing", HPattern(0, 1000, 300, 400, 0, {dot}), 1.0, {}},
  };
  for (const TTileCase& c : cases) {
    SCOPED_TRACE(c.what);
    Drawer.SetHachScale(c.scale);
    EXPECT_EQ(DrawPattern(c.pattern), c.origins);
  }
}

TEST_F(HachDrawer, PlacedValuesTruncateTheSumNotTheScaledOperand) {
  // s = 0.5: placed(-3, 101) = trunc(99.5) = 99, while scaled(-3) + 101 would be 100.
  Drawer.SetHachScale(0.5);
  // The tile origin is placed(202, 0) = 101.
  EXPECT_EQ(DrawPattern(HPattern(202, 0, 0, 0, 0, {HCircle(-3, 5, 2)})), QStringList({"Circle(99,2,1,0)"}));
}

// --- steps that do not move forward: one column, row, line or placement, never for ever ---

struct TStepCase {
  const char* what;
  THachPattern pattern;
  double scale;
  int expectedCalls;  // shape calls (MoveTo counted with its LineTo)
};

TEST_F(HachDrawer, StepsThatDoNotAdvanceGiveOneColumnRowOrLine) {
  const THachCommand dot = HCircle(0, 0, 0);
  const TStepCase cases[] = {
      {"negative moveX tiles one column", HPattern(10, 20, -300, 400, 0, {dot}), 1.0, 3},
      {"negative moveY tiles one row", HPattern(10, 20, 300, -400, 0, {dot}), 1.0, 4},
      {"both negative: one tile", HPattern(10, 20, -300, -400, 0, {dot}), 1.0, 1},
      {"scale 0: one tile at the cell corner", HPattern(10, 20, 300, 400, 0, {dot}), 0.0, 1},
      {"negative scale: one tile, left of the cell", HPattern(10, 20, 300, 400, 0, {dot}), -1.0, 0},
      {"steps truncated to 0: one tile", HPattern(10, 20, 300, 400, 0, {dot}), 1e-9, 1},
      {"negative moveX of vertical lines: one line", HPattern(50, 0, -300, 0, 0, {HInset(hckVLine, 100)}), 1.0, 2},
      {"negative moveY of horizontal lines: one line", HPattern(0, 50, 0, -300, 0, {HInset(hckHLine, 100)}), 1.0, 2},
      {"vertical lines from far left of the cell", HPattern(-2000000000, 0, 1, 0, 0, {HInset(hckVLine, 0)}), 1.0, 1998},
      {"horizontal lines from far above the cell", HPattern(0, -2000000000, 0, 1, 0, {HInset(hckHLine, 0)}), 1.0, 1998},
      {"vertical lines at scale 0 lie on the edge", HPattern(50, 0, 300, 0, 0, {HInset(hckVLine, 100)}), 0.0, 0},
      {"zero moveX of slanted lines: one line", HPattern(15, 0, 0, 0, 0, {HSLine(0, 0, 50)}), 1.0, 2},
      {"negative moveX of slanted lines: one line", HPattern(15, 0, -30, 0, 0, {HSLine(0, 0, 50)}), 1.0, 2},
      {"negative slant, negative moveX: one line", HPattern(15, 0, -30, 0, 0, {HSLine(0, 0, -50)}), 1.0, 2},
      {"slanted lines at a negative scale: one line", HPattern(15, 0, 30, 0, 0, {HSLine(0, 0, 50)}), -1.0, 2},
  };
  for (const TStepCase& c : cases) {
    SCOPED_TRACE(c.what);
    Drawer.SetHachScale(c.scale);
    EXPECT_EQ(DrawPattern(c.pattern).size(), c.expectedCalls);
  }
}

// --- tiles and lines far outside the cell ---

struct TFarCase {
  const char* what;
  THachPattern far;   // offsets or slide of about two thousand million
  THachPattern near;  // the same modulo the periods, a few periods outside the cell
  int expectedCalls;
};

TEST_F(HachDrawer, PatternsFarOutsideTheCellDrawAsTheirNearEquivalents) {
  // A tile reaching over one period to its right, one starting with a line (joined to the pen
  // of the tile before), and one that never moves the pen.
  const std::initializer_list<THachCommand> reaching = {HMove(0, 0), HLineTo(450, 120), HCircle(200, 60, 10)};
  const std::initializer_list<THachCommand> joined = {HLineTo(100, 40), HLineTo(200, 0), HCircle(150, 60, 10)};
  const std::initializer_list<THachCommand> shapes = {HCircle(200, 60, 10), HShape(hckRectangle, 50, 20, 100, 80)};
  const TFarCase cases[] = {
      {"far left", HPattern(-2000000060, 30, 300, 250, 0, reaching), HPattern(-560, 30, 300, 250, 0, reaching), 52},
      {"far left, joined tiles in one row", HPattern(-2000000060, 30, 300, 0, 0, joined),
       HPattern(-560, 30, 300, 0, 0, joined), 17},
      {"far above", HPattern(40, -1999999970, 300, 250, 0, reaching), HPattern(40, -470, 300, 250, 0, reaching), 44},
      {"far above, joined tiles", HPattern(-260, -1999999970, 300, 250, 0, joined),
       HPattern(-260, -470, 300, 250, 0, joined), 76},
      {"huge negative slide", HPattern(-560, 30, 300, 400, -999999900, reaching),
       HPattern(-560, 30, 300, 400, -600, reaching), 39},
      {"far above, slide going round moveX", HPattern(40, -1999999470, 300, 250, 100, joined),
       HPattern(40, -720, 300, 250, 100, joined), 64},
      {"far above, shift climbing from far left", HPattern(-799999760, -1999999470, 300, 250, 100, joined),
       HPattern(-260, -720, 300, 250, 100, joined), 64},
      {"far above, shift coming back from far right", HPattern(1800000040, -1499999970, 300, 250, 0, shapes),
       HPattern(940, -720, 300, 250, 0, shapes), 24},
      {"the same with tiles that move the pen", HPattern(1800000040, -1499999970, 300, 250, 0, reaching),
       HPattern(940, -720, 300, 250, 0, reaching), 44},
      {"slanted lines from far right", HPattern(1999999995, 0, 30, 0, 0, {HSLine(0, 0, 50)}),
       HPattern(2025, 0, 30, 0, 0, {HSLine(0, 0, 50)}), 100},
      {"slanted lines from far left", HPattern(-1999999995, 0, 30, 0, 0, {HSLine(0, 0, -50)}),
       HPattern(15, 0, 30, 0, 0, {HSLine(0, 0, -50)}), 100},
  };
  const TZrRect cell{1000, 2000, 2000, 3000};
  // The pen starts above and left of the cell, so that joining it to the first tile draws nothing.
  const THachPattern penOutside = HPattern(0, 0, 0, 0, 0, {HMove(-5000, -5000)});
  for (const TFarCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList near = Draw(HEntry(hctRock, 111000000, {penOutside, c.near}), cell);
    const QStringList far = Draw(HEntry(hctRock, 111000000, {penOutside, c.far}), cell);
    EXPECT_EQ(near.size(), c.expectedCalls);
    EXPECT_EQ(far, near);
  }
}

TEST_F(HachDrawer, MarksZigZagsAndRangesEndAtAnyHachScale) {
  THachMarkFlags all;
  all.Flags.fill(true);
  for (double scale : {0.0, -1.0, -0.5, 1e-9, 0.003, 0.004}) {
    SCOPED_TRACE(scale);
    Drawer.SetHachScale(scale);
    for (const TZrRect cell : {TZrRect{0, 0, 600, 1000}, TZrRect{300, 300, 300, 300}}) {
      Rec.Recorder->Clear();
      Drawer.DrawMarks(all, all, cell);
      for (int kind = 1; kind <= 4; ++kind) Drawer.DrawWeatheringLines(kind, cell);
      Drawer.ClearRanges();
      for (int kind = 1; kind <= 7; ++kind) Drawer.AddRange(kind, cell.Top, cell.Bottom);
      Drawer.DrawRanges(cell);
      // Bounded: the zig-zags at scale 0.004 advance one unit a zig and zag.
      EXPECT_LT(Rec.Recorder->Calls().size(), 100000);
    }
  }
}

// --- line patterns ---

TEST_F(HachDrawer, VerticalAndHorizontalLinesAreInsetAndStepped) {
  EXPECT_EQ(DrawPattern(HPattern(50, 0, 300, 0, 0, {HInset(hckVLine, 100)})),
            QStringList({"MoveTo(50,100)", "LineTo(50,900)", "MoveTo(350,100)", "LineTo(350,900)", "MoveTo(650,100)",
                         "LineTo(650,900)", "MoveTo(950,100)", "LineTo(950,900)"}));
  EXPECT_EQ(DrawPattern(HPattern(0, 400, 0, 500, 0, {HInset(hckHLine, 20)})),
            QStringList({"MoveTo(20,400)", "LineTo(980,400)", "MoveTo(20,900)", "LineTo(980,900)"}));
  // An inset that closes the cell draws nothing.
  EXPECT_TRUE(DrawPattern(HPattern(50, 0, 300, 0, 0, {HInset(hckVLine, 500)})).isEmpty());
}

TEST_F(HachDrawer, SlantedLinesKeepTheirPhaseFromTheDrawingOriginInEveryCell) {
  const THachPattern upright = HPattern(15, 0, 30, 0, 0, {HSLine(0, 0, 0)});
  for (const int left : {1000, 1007, 1020}) {
    SCOPED_TRACE(left);
    const QStringList calls = DrawPattern(upright, {left, 0, left + 300, 600});
    ASSERT_FALSE(calls.isEmpty());
    for (int i = 0; i < calls.size(); i += 2) {
      const TZrDrawCall& move = Rec.Recorder->Calls().at(i + 1);  // after SetBrushColor(0)
      ASSERT_EQ(move.Name, "MoveTo");
      EXPECT_EQ((move.Args[0] - 15) % 30, 0) << calls[i].toStdString();
      EXPECT_GT(move.Args[0], left);
    }
  }
  // A rising slant also covers the lines left of the first one, drawn bottom up.
  const QStringList rising = DrawPattern(HPattern(15, 0, 30, 0, 0, {HSLine(0, 0, 50)}), {0, 0, 300, 600});
  EXPECT_EQ(rising.size(), 40);
  EXPECT_EQ(rising.mid(20, 2), QStringList({"MoveTo(285,600)", "LineTo(0,30)"}));
  // The insets narrow the clip; it is the cell again afterwards.
  DrawPattern(HPattern(15, 0, 30, 0, 0, {HSLine(100, 50, 0)}), {0, 0, 300, 600});
  EXPECT_EQ(Drawer.Clip(), (TZrRect{0, 0, 300, 600}));
  int lines = 0;
  for (const TZrDrawCall& call : Rec.Recorder->Calls()) {
    if (call.Name != "MoveTo" && call.Name != "LineTo") continue;
    ++lines;
    EXPECT_TRUE(call.Args[0] > 100 && call.Args[0] < 200) << call.ToString().toStdString();
    EXPECT_TRUE(call.Args[1] == 50 || call.Args[1] == 550) << call.ToString().toStdString();
  }
  EXPECT_EQ(lines, 8);
}

// --- figures and references ---

const QStringList kDoubleCross = {"MoveTo(550,0)", "LineTo(0,1000)", "MoveTo(600,0)", "LineTo(50,1000)",
                                  "MoveTo(0,0)",   "LineTo(550,1000)", "MoveTo(50,0)", "LineTo(600,1000)"};

TEST_F(HachDrawer, FigureCodesDrawTheirFixedFigureOnly) {
  const TZrRect cell{0, 0, 600, 1000};
  const THachPattern dots = HPattern(0, 0, 100, 100, 0, {HCircle(50, 50, 10)});
  EXPECT_EQ(Draw(HEntry(hctMRock, 534000000, {dots}), cell), kDoubleCross);
  EXPECT_EQ(Draw(HEntry(hctForm, 599200002, {dots}), cell), kDoubleCross.mid(0, 4));
  EXPECT_EQ(Draw(HEntry(hctForm, 599200003, {dots}), cell), QStringList({"MoveTo(600,0)", "LineTo(0,1000)"}));
  // Not a figure outside the form list: the patterns are drawn.
  EXPECT_EQ(Draw(HEntry(hctRock, 599200002, {dots}), cell).size(), 60);
}

TEST_F(HachDrawer, ReferencesDrawEveryMatchingEntryAndEndAtTheArtificialFigure) {
  const TZrRect cell{0, 0, 600, 1000};
  Set.rock.push_back(HEntry(hctRock, 111000000, {HPattern(0, 0, 0, 0, 0, {HCircle(100, 100, 5)})}));
  Set.rock.push_back(HEntry(hctRock, 222000000, {HPattern(0, 0, 0, 0, 0, {HCircle(200, 200, 5)})}));
  Set.rock.push_back(HEntry(hctRock, 111000000, {HPattern(0, 0, 0, 0, 0, {HCircle(300, 300, 5)})}));
  EXPECT_EQ(Draw(HEntry(hctRock, 999000000, {HRefer(111000000)}), cell),
            QStringList({"Circle(100,100,5,0)", "Circle(300,300,5,0)"}));
  const THachPattern after = HPattern(0, 0, 0, 0, 0, {HCircle(400, 400, 5)});
  EXPECT_EQ(Draw(HEntry(hctRock, 999000000, {HRefer(534000000), after}), cell), kDoubleCross);
  // An entry of a code type the set has no list for still draws its own patterns.
  EXPECT_EQ(Draw(HEntry(7, 1, {HRefer(111000000), after}), cell), QStringList({"Circle(400,400,5,0)"}));
}

TEST_F(HachDrawer, ReferenceCyclesAndDeepChainsEnd) {
  const THachPattern dot = HPattern(0, 0, 0, 0, 0, {HCircle(100, 100, 5)});
  Set.rock.push_back(HEntry(hctRock, 100000000, {HRefer(100000000), dot}));  // refers to itself
  Set.rock.push_back(HEntry(hctRock, 200000000, {HRefer(300000000), dot}));
  Set.rock.push_back(HEntry(hctRock, 300000000, {HRefer(200000000), dot}));  // and back
  EXPECT_EQ(Draw(Set.rock[0]).size(), 1);
  EXPECT_EQ(Draw(Set.rock[1]).size(), 2);
  // A chain of thirty entries, each referring to the next.
  TBoringHachData chain;
  for (int i = 0; i < 30; ++i) chain.rock.push_back(HEntry(hctRock, 400000000 + i, {HRefer(400000001 + i), dot}));
  Drawer.Setup(Rec.Draw.get(), &chain);
  EXPECT_EQ(Draw(chain.rock[0]).size(), kHachReferDepth + 1);
}

// --- fill ---

struct TFillCase {
  const char* what;
  bool fill;
  std::int32_t fillColor;
  bool hasColor;
  std::int32_t color;
  QStringList expected;
};

TEST_F(HachDrawer, FillUsesTheGivenColourOrTheEntrysOwnButNeverWhiteOrZero) {
  const TFillCase cases[] = {
      {"given colour", true, 0x123456, false, 0xFFFFFF, {"SetBrushColor(1193046)", "FillRect(0,0,600,1000)", "SetBrushColor(0)"}},
      {"entry's own colour", true, 0, true, 0x00FF00, {"SetBrushColor(65280)", "FillRect(0,0,600,1000)", "SetBrushColor(0)"}},
      {"entry without a colour flag", true, 0, false, 0x00FF00, {"SetBrushColor(0)"}},
      {"entry's own colour white", true, 0, true, 0xFFFFFF, {"SetBrushColor(0)"}},
      {"white given", true, 0xFFFFFF, true, 0x00FF00, {"SetBrushColor(0)"}},
      {"fill off", false, 0x123456, true, 0x00FF00, {"SetBrushColor(0)"}},
  };
  for (const TFillCase& c : cases) {
    SCOPED_TRACE(c.what);
    TBoringHachItem item = HEntry(hctRock, 111000000);
    item.hasColor = c.hasColor;
    item.color = c.color;
    Rec.Recorder->Clear();
    Drawer.DrawHach(item, {0, 0, 600, 1000}, c.fill, c.fillColor);
    EXPECT_EQ(Rec.Texts(), c.expected);
  }
}

// --- admixture marks ---

THachMarkFlags Flags(std::initializer_list<int> set) {
  THachMarkFlags flags;
  for (int i : set) flags[i] = true;
  return flags;
}

TEST_F(HachDrawer, SingleMarksRunDownToTheLeftAndHandTheirRowToTheNextMark) {
  const TZrRect cell{0, 0, 1000, 1000};
  Drawer.DrawMarks({}, Flags({1}), cell);
  QStringList calls = Rec.Texts(kShapes);
  ASSERT_EQ(calls.size(), 24);  // one row of gravel; the next row starts at 995 and runs out
  EXPECT_EQ(calls.mid(0, 2), QStringList({"Circle(955,77,15,1)", "Circle(915,109,15,1)"}));
  EXPECT_EQ(calls.last(), "Circle(35,813,15,1)");

  // Sand after gravel starts two gravel row offsets and one sand row offset lower.
  Rec.Recorder->Clear();
  Drawer.DrawMarks({}, Flags({1, 2}), cell);
  calls = Rec.Texts({"Circle"});
  EXPECT_TRUE(calls.contains("Circle(954,149,8,1)"));

  // The slant marker: one line from the right edge down to the left edge.
  Rec.Recorder->Clear();
  Drawer.DrawMarks({}, Flags({4}), cell);
  EXPECT_EQ(Rec.Texts(kShapes), QStringList({"MoveTo(995,45)", "LineTo(0,845)"}));
}

TEST_F(HachDrawer, GroupedMarksDrawGroupsAndResetTheLineColourAfterEach) {
  const TZrRect cell{0, 0, 1000, 1000};
  Drawer.DrawMarks(Flags({2}), {}, cell);
  const QStringList calls = Rec.Texts();
  ASSERT_GE(calls.size(), 4);
  EXPECT_EQ(calls.mid(0, 4),
            QStringList({"SetLineColor(0)", "Circle(954,137,8,1)", "Circle(992,160,8,1)", "SetLineColor(0)"}));

  Rec.Recorder->Clear();
  Drawer.DrawMarks(Flags({4}), {}, cell);
  EXPECT_EQ(Rec.Texts(kShapes), QStringList({"MoveTo(995,83)", "LineTo(0,883)", "MoveTo(995,125)", "LineTo(0,925)",
                                             "MoveTo(995,167)", "LineTo(0,967)"}));
}

TEST_F(HachDrawer, MarksOutsideTheirSetsAreIgnored) {
  Drawer.DrawMarks({}, {}, {0, 0, 1000, 1000});
  Drawer.DrawMarks(Flags({0, 7, 8, 9}), Flags({10}), {0, 0, 1000, 1000});
  EXPECT_TRUE(Rec.Texts().isEmpty());
}

// --- weathering ---

TEST_F(HachDrawer, WeatheringZigZagsRunDownFromTheTopAtTheirPlaces) {
  const TZrRect cell{0, 0, 600, 1000};
  Drawer.DrawWeatheringLines(2, cell);
  EXPECT_EQ(Rec.Texts(), QStringList({"MoveTo(300,0)", "LineTo(250,250)", "MoveTo(250,250)", "LineTo(300,350)",
                                      "MoveTo(300,350)", "LineTo(250,600)", "MoveTo(250,600)", "LineTo(300,700)",
                                      "MoveTo(300,700)", "LineTo(250,950)", "MoveTo(250,950)", "LineTo(275,1000)"}));
  struct TCase {
    int type, kind;
    QList<int> starts;
  };
  const TCase cases[] = {{0, 1, {250, 350}}, {0, 3, {250, 350}}, {0, 4, {200, 300, 400}},
                         {1, 1, {80, 560}},  {1, 2, {320}},      {1, 4, {80, 320, 560}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind);
    Drawer.SetWeatherLineType(c.type);
    Rec.Recorder->Clear();
    Drawer.DrawWeatheringLines(c.kind, cell);
    QList<int> starts;
    for (const TZrDrawCall& call : Rec.Recorder->Calls())
      if (call.Name == "MoveTo" && call.Args[1] == 0) starts << call.Args[0];
    EXPECT_EQ(starts, c.starts);
  }
  // Kind 0 leaves everything as it was.
  Drawer.DrawMarks({}, {}, {1, 2, 3, 4});
  Rec.Recorder->Clear();
  Drawer.DrawWeatheringLines(0, cell);
  EXPECT_TRUE(Rec.Texts().isEmpty());
  EXPECT_EQ(Drawer.Cell(), (TZrRect{1, 2, 3, 4}));
}

// --- ranges ---

TEST_F(HachDrawer, RangesDrawTwoEdgeBoxesAtTheirOwnDepthsAndRestoreTheCell) {
  Drawer.AddRange(6, 100, 300);
  Drawer.AddRange(0, 400, 500);  // kinds without a drawing
  Drawer.AddRange(8, 400, 500);
  Drawer.DrawMarks({}, {}, {10, 5000, 600, 6000});
  Drawer.DrawRanges({0, 5000, 600, 6000});
  EXPECT_EQ(Rec.Texts(), QStringList({"FillRect(0,100,90,300)", "MoveTo(0,100)", "LineTo(90,100)", "LineTo(90,300)",
                                      "LineTo(0,300)", "FillRect(510,100,600,300)", "MoveTo(600,100)",
                                      "LineTo(510,100)", "LineTo(510,300)", "LineTo(600,300)"}));
  EXPECT_EQ(Drawer.Cell(), (TZrRect{10, 5000, 600, 6000}));
  EXPECT_EQ(Drawer.Clip(), (TZrRect{10, 5000, 600, 6000}));

  // Patterned kinds stay inside their boxes.
  Drawer.ClearRanges();
  for (int kind = 1; kind <= 7; ++kind) Drawer.AddRange(kind, 1000 * kind, 1000 * kind + 700);
  Rec.Recorder->Clear();
  Drawer.DrawRanges({0, 0, 600, 1});
  for (const TZrDrawCall& call : Rec.Recorder->Calls()) {
    if (call.Name != "LineTo" && call.Name != "MoveTo") continue;
    const int y = call.Args[1];
    EXPECT_TRUE((call.Args[0] <= 90 || call.Args[0] >= 510) && y % 1000 <= 700 && y >= 1000) << call.ToString().toStdString();
  }
}

// --- nothing outside the cell ---

QString StandardHachPath() {
  const QString installed = ZrTestBinDir() + "/org/Drillsuite/default.vbhach";
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + "/../../drawing/hatch/data/default.vbhach";
}

// Every drawing call of the recorder lies within the cell (shapes wholly).
void ExpectInside(const TZrDrawRecorder& recorder, const TZrRect& c) {
  for (const TZrDrawCall& call : recorder.Calls()) {
    const QList<int>& a = call.Args;
    bool inside = true;
    if (call.Name == "MoveTo" || call.Name == "LineTo") {
      inside = a[0] >= c.Left && a[0] <= c.Right && a[1] >= c.Top && a[1] <= c.Bottom;
    } else if (call.Name == "Circle") {
      inside = a[0] - a[2] >= c.Left && a[0] + a[2] <= c.Right && a[1] - a[2] >= c.Top && a[1] + a[2] <= c.Bottom;
    } else if (call.Name == "Triangle") {
      const int top = std::min(a[1], a[1] - a[3]);
      const int bottom = std::max(a[1], a[1] - a[3]);
      inside = a[0] >= c.Left && a[0] + a[2] <= c.Right && top >= c.Top && bottom <= c.Bottom;
    } else if (call.Name == "Rectangle") {
      inside = a[0] >= c.Left && a[0] + a[2] <= c.Right && a[1] >= c.Top && a[1] + a[3] <= c.Bottom;
    } else if (call.Name == "FillRect") {
      inside = a == QList<int>({c.Left, c.Top, c.Right, c.Bottom});
    }
    if (!inside) {
      ADD_FAILURE() << call.ToString().toStdString() << " outside " << c.Left << "," << c.Top << "," << c.Right
                    << "," << c.Bottom;
      return;
    }
  }
}

TEST_F(HachDrawer, NothingOfTheStandardSetIsDrawnOutsideItsCell) {
  ASSERT_TRUE(Set.LoadFromFile(StandardHachPath())) << StandardHachPath().toStdString();
  THachMarkFlags all;
  all.Flags.fill(true);
  int entries = 0;
  for (const double scale : {1.0, 0.5, 2.37}) {
    Drawer.SetHachScale(scale);
    for (const TZrRect cell : {TZrRect{0, 0, 600, 1000}, TZrRect{37, 1234, 637, 1777}, TZrRect{1500, 20, 1800, 95}}) {
      for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
        for (const TBoringHachItem& item : *Set.GetList(type)) {
          SCOPED_TRACE(testing::Message() << item.code << " at scale " << scale);
          Rec.Recorder->Clear();
          Drawer.DrawHach(item, cell, true, 0);
          Drawer.DrawMarks(all, all, cell);
          for (int kind = 1; kind <= 4; ++kind) Drawer.DrawWeatheringLines(kind, cell);
          ExpectInside(*Rec.Recorder, cell);
          ++entries;
        }
      }
    }
  }
  EXPECT_GT(entries, 0);
}

// --- the visible band of a printed sheet ---

// A recording facade that names a visible band, as the printer's does on a sheet.
class TBandedDraw : public TZrDrawIF {
 public:
  TBandedDraw(std::unique_ptr<TZrDrawBase> backEnd, TZrRect band) : TZrDrawIF(std::move(backEnd), 3), FBand(band) {}
  bool GetVisibleRect(TZrRect& rect) const override {
    rect = FBand;
    return true;
  }

 private:
  TZrRect FBand;
};

// The recorded calls painted into the window at a quarter unit a pixel, as the printer's clip
// would show them.
QImage PaintedWindow(const TZrDrawRecorder& recorder, const TZrRect& window) {
  QImage image((window.Right - window.Left) / 4, (window.Bottom - window.Top) / 4, QImage::Format_Grayscale8);
  image.fill(255);
  QPainter painter(&image);
  painter.scale(0.25, 0.25);
  painter.translate(-window.Left, -window.Top);
  painter.setPen(QPen(Qt::black, 4));
  painter.setBrush(Qt::NoBrush);
  QPoint pen;
  for (const TZrDrawCall& call : recorder.Calls()) {
    const QList<int>& a = call.Args;
    if (call.Name == "MoveTo") {
      pen = QPoint(a[0], a[1]);
    } else if (call.Name == "LineTo") {
      painter.drawLine(pen, QPoint(a[0], a[1]));
      pen = QPoint(a[0], a[1]);
    } else if (call.Name == "Circle") {
      painter.drawEllipse(QPoint(a[0], a[1]), a[2], a[2]);
    } else if (call.Name == "Triangle") {
      painter.drawPolygon(QPolygon({QPoint(a[0], a[1]), QPoint(a[0] + a[2] / 2, a[1] - a[3]), QPoint(a[0] + a[2], a[1])}));
    } else if (call.Name == "Rectangle") {
      painter.drawRect(a[0], a[1], a[2], a[3]);
    }
  }
  return image;
}

// The inked pixels of a with no inked pixel of b next to them (a line's rounding moves it by
// less than a pixel; a tile, line or mark missing or added leaves pixels far from any).
int PixelsAwayFrom(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* p = a.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) {
      if (p[x] != 0) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        if (y + dy < 0 || y + dy >= b.height()) continue;
        const uchar* q = b.constScanLine(y + dy);
        for (int dx = -1; dx <= 1 && !near; ++dx) near = x + dx >= 0 && x + dx < b.width() && q[x + dx] == 0;
      }
      n += near ? 0 : 1;
    }
  }
  return n;
}

// Every entry of the standard set with all marks, the weathering lines and every kind of range
// in a cell 15 times as tall as the sheet's band: with the band named, what shows inside the
// band (less a margin for the pen) is what the whole cell draws there, and only a part of the
// whole is drawn. The entries are spread over kBandShards cases (the n-th entry drawn, over both
// scales, in case n % kBandShards), so that a run takes them side by side.
constexpr int kBandShards = 8;

class HachDrawerBand : public testing::TestWithParam<int> {};

TEST_P(HachDrawerBand, ALongCellDrawsOnASheetsBandWhatTheWholeCellShowsThere) {
  const int shard = GetParam();
  TBoringHachData set;
  ASSERT_TRUE(set.LoadFromFile(StandardHachPath())) << StandardHachPath().toStdString();
  THachMarkFlags all;
  all.Flags.fill(true);
  const TZrRect cell{0, 0, 600, 60000};
  const TZrRect band{-500, 30013, 1100, 34013};
  const TZrRect window{0, band.Top + 200, 600, band.Bottom - 200};
  const auto drawAll = [&](TZrDrawIF& draw, TZrDrawRecorder& recorder, const TBoringHachItem& item, double scale) {
    TDrawHachIF drawer;
    drawer.Setup(&draw, &set);
    drawer.SetHachScale(scale);
    recorder.Clear();
    drawer.DrawHach(item, cell, false, 0);
    drawer.DrawMarks(all, all, cell);
    for (int kind = 1; kind <= 4; ++kind) drawer.DrawWeatheringLines(kind, cell);
    for (int kind = 1; kind <= 7; ++kind) drawer.AddRange(kind, cell.Top + 37 * kind, cell.Bottom - 41 * kind);
    drawer.DrawRanges(cell);
  };
  int entries = 0, lighter = 0, n = 0;
  for (const double scale : {1.0, 2.37}) {
    for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
      for (const TBoringHachItem& item : *set.GetList(type)) {
        if (n++ % kBandShards != shard) continue;
        SCOPED_TRACE(testing::Message() << item.code << " at scale " << scale);
        auto wholeBack = std::make_unique<TZrDrawRecorder>();
        TZrDrawRecorder& whole = *wholeBack;
        TZrDrawIF wholeDraw(std::move(wholeBack), 3);
        auto bandBack = std::make_unique<TZrDrawRecorder>();
        TZrDrawRecorder& banded = *bandBack;
        TBandedDraw bandDraw(std::move(bandBack), band);
        drawAll(wholeDraw, whole, item, scale);
        drawAll(bandDraw, banded, item, scale);
        const QImage a = PaintedWindow(whole, window);
        const QImage b = PaintedWindow(banded, window);
        // Lines cut at the band instead of the cell end a unit apart at most.
        EXPECT_EQ(PixelsAwayFrom(a, b), 0);
        EXPECT_EQ(PixelsAwayFrom(b, a), 0);
        ++entries;
        if (whole.Calls().size() < 400) continue;
        EXPECT_LT(banded.Calls().size(), whole.Calls().size() / 4) << whole.Calls().size();
        ++lighter;
      }
    }
  }
  EXPECT_GT(entries, 0);
  EXPECT_GT(lighter, entries / 2);
}

INSTANTIATE_TEST_SUITE_P(Entries, HachDrawerBand, testing::Range(0, kBandShards));

}  // namespace
