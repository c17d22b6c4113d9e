// The placing of a column's text blocks inside the log's depth range: kept where they are
// wanted when clear, a crowd fitted at the least total distance from its wanted places inside
// the gaps the fixed drawings leave, drawn smaller before it drifts past the reach, and a
// sequence taller than the log scaled to fit end to end; band lines cut around the texts as
// drawn.
#include "Placedtexts.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TBlocks = std::vector<std::pair<long long, long long>>;  // wanted top, height

struct TPlacement {
  std::vector<long long> Tops;
  double Scale;
};

TPlacement Place(const TBlocks& blocks, long long bottom) {
  TPlacedTexts placed(0, bottom);
  for (const auto& [top, height] : blocks) placed.Add(top, height, [](int, double) {});
  const double scale = placed.Scale();
  return {placed.Tops(scale), scale};
}

TEST(PlacedTexts, BlocksStandAtTheLeastTotalDistanceInsideTheRoom) {
  struct TCase {
    const char* Name;
    TBlocks Blocks;
    std::vector<long long> Tops;
  };
  const TCase cases[] = {
      {"clear blocks stay", {{100, 300}, {500, 300}, {900, 300}}, {100, 500, 900}},
      // 1100, 1200 - 300 and 1250 - 600 pooled: 883.3.
      {"a crowd shares the move", {{1100, 300}, {1200, 300}, {1250, 300}}, {883, 1183, 1483}},
      {"a crowd at the top starts at the top", {{100, 300}, {200, 300}, {250, 300}}, {0, 300, 600}},
      {"the first starts at the top", {{-400, 600}, {100, 300}}, {0, 600}},
      {"a run past the bottom is shifted up as a whole", {{8000, 1050}, {8500, 1050}, {9000, 1050}},
       {6850, 7900, 8950}},
      {"the shift up stops where a block is clear", {{1000, 500}, {9000, 600}, {9500, 600}}, {1000, 8800, 9400}},
      {"an unplaced drawing keeps its turn without taking room", {{100, 300}, {0, 0}, {200, 300}}, {0, 0, 300}},
      {"blocks keep the order added", {{2000, 300}, {1000, 300}}, {1350, 1650}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPlacement p = Place(c.Blocks, 10000);
    EXPECT_EQ(p.Scale, 1.0);
    EXPECT_EQ(p.Tops, c.Tops);
  }
}

// Fixed drawings (a sign at 31 mm, another at 41 mm, 2 mm each) split the room into gaps: each block
// goes to the gap that holds its wanted centre, the nearer gap where the centre falls on a
// drawing (the deeper on a tie), and where a gap is too small for its blocks the first or the
// last of them goes on to the neighbour nearer its centre.
TEST(PlacedTexts, BlocksStandInTheGapsBetweenFixedDrawings) {
  struct TCase {
    const char* Name;
    TBlocks Blocks;  // 250 high each
    std::vector<long long> Tops;
    bool Narrow = false;  // a third drawing 1 mm below the second: no block fits between
  };
  const TCase cases[] = {
      {"clear of the drawing stays", {{3700, 250}}, {3700}},
      {"a centre above the drawing's middle ends above it", {{3900, 250}}, {3750}},
      {"a centre below the drawing's middle starts below it", {{4000, 250}}, {4200}},
      {"a centre on the drawing's middle goes below it", {{3975, 250}}, {4200}},
      {"the last of a full gap goes on to the deeper, nearer gap", {{3400, 250}, {3450, 250}, {3500, 250}, {3550, 250}},
       {3200, 3450, 3700, 4200}},
      {"the first of a full gap goes on to the upper, nearer gap", {{3350, 250}, {3450, 250}, {3500, 250}, {3550, 250}},
       {2750, 3250, 3500, 3750}},
      {"a gap too small for any block counts with the drawings", {{4210, 250}, {4230, 250}}, {4400, 4650}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPlacedTexts placed(0, 10000);
    placed.AddObstacle(3000, 3200);
    placed.AddObstacle(4000, 4200);
    if (c.Narrow) placed.AddObstacle(4300, 4400);
    for (const auto& [top, height] : c.Blocks) placed.Add(top, height, [](int, double) {});
    EXPECT_EQ(placed.Tops(1.0), c.Tops);
  }
}

// A cluster whose blocks stand more than the reach (3 mm) from their wanted places is drawn at
// the largest scale that brings them within it, not below 0.7, or the column's scale where that
// is lower; past that its blocks keep their order further away. Blocks 2.5 mm high wanted about
// one centre at 50 mm: three stand within the reach at full size, four at 0.8, six not even
// at 0.7.
TEST(PlacedTexts, AClusterShrinksBeforeItDrifts) {
  struct TCase {
    const char* Name;
    int Count;
    long long Room;
    double Scale;
    long long Farthest;  // from a wanted centre
  };
  const TCase cases[] = {
      {"three at full size", 3, 10000, 1.0, 250},
      {"four at 0.8", 4, 10000, 0.8, 300},
      {"six at the least scale, drifting", 6, 10000, 0.7, 438},
      // Six in a 10 mm log: the column at 0.66 (10 / 15), the cluster not smaller.
      {"the column's scale where that is lower", 6, 1000, 0.66, 413},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPlacedTexts placed(0, c.Room);
    const long long centre = c.Room / 2;
    for (int i = 0; i < c.Count; ++i) placed.Add(centre - 125, 250, [](int, double) {});
    const TPlacedTexts::TPlacement p = placed.Place();
    long long farthest = 0, end = 0;
    for (int i = 0; i < c.Count; ++i) {
      EXPECT_DOUBLE_EQ(p.Scales[i], c.Scale) << i;
      const long long h = TPlacedTexts::ScaledHeight(250, p.Scales[i]);
      EXPECT_GE(p.Tops[i], end) << i;
      end = p.Tops[i] + h;
      farthest = std::max(farthest, std::llabs(p.Tops[i] + h / 2 - centre));
    }
    EXPECT_LE(end, c.Room);
    EXPECT_NEAR(farthest, c.Farthest, 1);
  }
  // A block far from the cluster keeps its size and its place.
  TPlacedTexts placed(0, 10000);
  for (int i = 0; i < 6; ++i) placed.Add(5000 - 125, 250, [](int, double) {});
  placed.Add(8000, 250, [](int, double) {});
  const TPlacedTexts::TPlacement p = placed.Place();
  EXPECT_DOUBLE_EQ(p.Scales[6], 1.0);
  EXPECT_EQ(p.Tops[6], 8000);
}

// A block written above its line (a depth, wanted to end at the line) that the block before
// would push below it: it ends at its line at the latest, the bound taken into the fit, so that
// the one before moves up with it, not past the line over it; where that moves it past the reach
// or onto that line the two are drawn smaller, at the largest scale that keeps both within the
// reach and clear of the lines.
TEST(PlacedTexts, ATextAboveItsLineEndsAtItsLine) {
  struct TCase {
    const char* Name;
    int LineOver;         // the band line over the first block; 0 none
    long long Before;     // the first block's wanted top, both blocks 3.5 mm high
    long long Line;       // the depth's line
    std::vector<long long> Tops;
    double Scale;
  };
  const TCase cases[] = {
      {"clear of its line stays", 0, 4200, 5000, {4200, 4650}, 1.0},
      {"the one before moves up", 0, 4400, 5000, {4300, 4650}, 1.0},
      // Up by 400 at full size: at 0.8 (2.8 mm each, the depth on its line) the first stands
      // 2.95 mm from its place, its middle's.
      {"past the reach both are drawn smaller", 0, 4700, 5000, {4440, 4720}, 0.8},
      // Not above the line over it: both drawn smaller between the lines.
      {"the line over it holds it", 4400, 4420, 5000, {4412, 4706}, 0.84},
      // Even at 0.7 they do not fit between the lines: the depth still ends at its line, and the
      // one before it, which would take the line over it whole, moves up until its text (2.45 mm
      // less 0.18 mm either side) ends at that line: 4400 - 227, 2.99 mm from its place (4472,
      // its middle's), as the depth holds it from moving down.
      {"past the least scale above the line over it", 4400, 4420, 4800, {4173, 4555}, 0.7},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPlacedTexts placed(0, 10000);
    if (c.LineOver > 0) placed.KeepLine(0, c.LineOver, 1000);
    placed.KeepLine(0, static_cast<int>(c.Line), 1000);
    placed.Add(c.Before, 350, [](int, double) {}, {});
    placed.AddAbove(c.Line - 350, 350, [](int, double) {}, {}, c.Line);
    const TPlacedTexts::TPlacement p = placed.Place();
    const std::size_t first = p.Tops.size() - 2;
    EXPECT_EQ(std::vector<long long>(p.Tops.begin() + first, p.Tops.end()), c.Tops);
    EXPECT_DOUBLE_EQ(p.Scales[first], c.Scale);
    EXPECT_DOUBLE_EQ(p.Scales[first + 1], c.Scale);
    EXPECT_LE(p.Tops.back() + TPlacedTexts::ScaledHeight(350, c.Scale), c.Line);
  }
}

// The x range of a text drawn smaller: its natural width at the scale inside its range, about
// its middle or from the end it is drawn from; a text condensed into its range stays condensed
// until its scaled width fits.
TEST(PlacedTexts, ATextSpanFollowsTheScale) {
  struct TCase {
    const char* Name;
    TPlacedTexts::TSpan Span;
    double Scale;
    int Left, Right;
  };
  const TCase cases[] = {
      {"full size", {400, 600, 0, 0}, 1.0, 400, 600},
      {"about its middle", {400, 600, 0, 0}, 0.5, 450, 550},
      {"from its right end", {400, 600, 0, 1}, 0.5, 500, 600},
      {"from its left end", {400, 600, 0, -1}, 0.5, 400, 500},
      {"condensed, still too wide", {400, 600, 300, 0}, 0.7, 400, 600},
      {"condensed, narrower at the scale", {400, 600, 300, 0}, 0.5, 425, 575},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPlacedTexts::TSpan s = c.Span.At(c.Scale);
    EXPECT_EQ(s.Left, c.Left);
    EXPECT_EQ(s.Right, c.Right);
  }
  const TPlacedTexts::TSpan wide = TPlacedTexts::TextSpan(500, 300, 250, u"標準貫入試験"_s);
  EXPECT_EQ(wide.Right - wide.Left, 300);
  EXPECT_EQ(wide.Natural, 6 * TPlacedTexts::TextHeight(250));
}

// A band line is drawn in pieces around the text it meets, each piece left to right; a negative
// length covers the stretch HLine gives it (back from its x), cut the same way. It meets a text
// only within the text's height (the block less 0.075 of its pitch at the top and the bottom),
// at the size the text is drawn: a block 10 mm high alone in a 5 mm log is drawn at 0.5, its
// text 200 wide drawn 100 wide. A block of rows is cut by the row the line meets: a wide name
// over a narrow separator takes nothing of a line through the separator beyond its own width.
// A piece shorter than a thin line is wide is not drawn.
TEST(PlacedTexts, ALineIsDrawnInPiecesLeftToRightAroundTheTextItMeets) {
  struct TCase {
    const char* Name;
    int X, Length;
    bool Text;  // a text over 500..600 from the top to 10 mm deep (too tall to leave the line at 5 mm)
    int Y = 500;
    long long Room = 10000;
    QStringList Calls;
    TPlacedTexts::TSpan Span = {500, 600};
    // Rows of the block instead: a name over 200..1000 down to 4 mm, a separator over
    // 500..600 from 4.5 to 5.5 mm, a name over 300..900 from 6 mm.
    bool Rows = false;
  };
  const QStringList whole{u"MoveTo(100,500)"_s, u"LineTo(1100,500)"_s};
  const QStringList cut{u"MoveTo(100,500)"_s, u"LineTo(470,500)"_s, u"MoveTo(630,500)"_s, u"LineTo(1100,500)"_s};
  const TCase cases[] = {
      {"clear of every text", 100, 1000, false, 500, 10000, whole},
      {"cut around the text", 100, 1000, true, 500, 10000, cut},
      {"a negative length, clear", 1100, -1000, false, 500, 10000, whole},
      {"a negative length, cut around the text", 1100, -1000, true, 500, 10000, cut},
      {"a negative length ending left of the text", 400, -300, true, 500, 10000,
       {u"MoveTo(100,500)"_s, u"LineTo(400,500)"_s}},
      {"no length", 100, 0, true, 500, 10000, {}},
      {"inside the block above its text", 100, 1000, true, 60, 10000, {u"MoveTo(100,60)"_s, u"LineTo(1100,60)"_s}},
      {"cut around the text at its drawn size", 100, 1000, true, 250, 500,
       {u"MoveTo(100,250)"_s, u"LineTo(495,250)"_s, u"MoveTo(605,250)"_s, u"LineTo(1100,250)"_s}},
      {"a text ending one unit short of the line's end: no stub", 100, 1000, true, 500, 10000,
       {u"MoveTo(100,500)"_s, u"LineTo(470,500)"_s}, {500, 1069}},
      {"a text starting one unit after the line's start: no stub", 100, 1000, true, 500, 10000,
       {u"MoveTo(630,500)"_s, u"LineTo(1100,500)"_s}, {131, 600}},
      {"a stub as long as a thin line is wide is drawn", 100, 1000, true, 500, 10000,
       {u"MoveTo(100,500)"_s, u"LineTo(470,500)"_s, u"MoveTo(1087,500)"_s, u"LineTo(1100,500)"_s}, {500, 1057}},
      {"a block of rows, through its narrow row", 100, 1000, true, 500, 10000, cut, {}, true},
      {"a block of rows, through its wide row", 100, 1000, true, 200, 10000,
       {u"MoveTo(100,200)"_s, u"LineTo(170,200)"_s, u"MoveTo(1030,200)"_s, u"LineTo(1100,200)"_s}, {}, true},
      {"a block of rows, between two rows", 100, 1000, true, 580, 10000,
       {u"MoveTo(100,580)"_s, u"LineTo(1100,580)"_s}, {}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto back = std::make_unique<TZrDrawRecorder>();
    TZrDrawRecorder* recorder = back.get();
    TZrDrawIF f(std::move(back), 1);
    TPlacedTexts placed(0, c.Room);
    if (c.Rows)
      placed.AddRows(0, 1000, [](int, double) {},
                 std::vector<TPlacedTexts::TRow>{{0, 400, {200, 1000}}, {450, 550, {500, 600}}, {600, 1000, {300, 900}}});
    else if (c.Text)
      placed.Add(0, 1000, [](int, double) {}, c.Span);
    placed.KeepLine(c.X, c.Y, c.Length);
    placed.Draw(f, 9);
    EXPECT_EQ(recorder->CallTexts({u"MoveTo"_s, u"LineTo"_s}), c.Calls);
  }
}

// A block of three rows at a pitch of 2.5 mm, its first and last rows as wide as the column,
// wanted over a 6.5 mm band between lines it is taller than: no place within the reach keeps
// it clear of both lines, nor moves it off them whole, but 2 mm up the upper line passes
// between its first two rows and the lower one below it (2 mm down, the lower line between its
// last two rows and the upper one above it). Both lines are drawn whole.
TEST(PlacedTexts, ABlockOfRowsLetsALinePassBetweenItsRows) {
  TZrDrawIF f(std::make_unique<TZrDrawRecorder>(), 1);
  TPlacedTexts::TWatch watch;
  TPlacedTexts placed(0, 10000);
  placed.SetPitch(250);
  placed.KeepLine(0, 1000, 280);
  placed.AddRows(950, 750, [](int, double) {},
                 std::vector<TPlacedTexts::TRow>{TPlacedTexts::TextRow(125, 250, {0, 280}),
                                                 TPlacedTexts::TextRow(375, 250, {105, 175}),
                                                 TPlacedTexts::TextRow(625, 250, {0, 280})});
  placed.KeepLine(0, 1650, 280);
  placed.Draw(f, 7);
  ASSERT_EQ(watch.Reports.size(), 1u);
  const TPlacedTexts::TReport& r = watch.Reports.front();
  ASSERT_EQ(r.Blocks.size(), 1u);
  EXPECT_LE(std::llabs(r.Blocks[0].Top - 950), TPlacedTexts::kReach);
  EXPECT_EQ(r.Blocks[0].Scale, 1.0);
  ASSERT_EQ(r.Lines.size(), 2u);
  for (const TPlacedTexts::TReportedLine& l : r.Lines) EXPECT_EQ(l.Pieces, 1) << "the line at " << l.Y;
}

// 20 blocks of 10.5 mm in a 200 mm log: all drawn at 0.95 (200 / 210, to the hundredth below),
// 9.975 mm each, end to end from the top and ending inside the bottom; the text size is set to
// 0.95 of the column's for their drawing and back after.
TEST(PlacedTexts, ASequenceTallerThanTheLogShrinksToFitEndToEnd) {
  TBlocks blocks;
  for (int i = 0; i < 20; ++i) blocks.push_back({i * 1000 - 25, 1050});
  const TPlacement p = Place(blocks, 20000);
  EXPECT_DOUBLE_EQ(p.Scale, 0.95);
  ASSERT_EQ(p.Tops.size(), 20u);
  const long long height = 998;  // 1050 x 0.95 rounded
  EXPECT_GE(p.Tops.front(), 0);
  for (std::size_t i = 1; i < p.Tops.size(); ++i) EXPECT_GE(p.Tops[i], p.Tops[i - 1] + height) << i;
  EXPECT_LE(p.Tops.back() + height, 20000);

  auto back = std::make_unique<TZrDrawRecorder>();
  TZrDrawRecorder* recorder = back.get();
  TZrDrawIF f(std::move(back), 1);
  TPlacedTexts placed(0, 20000);
  std::vector<std::pair<int, double>> drawn;
  for (const auto& [top, h] : blocks)
    placed.Add(top, h, [&drawn](int at, double scale) { drawn.emplace_back(at, scale); });
  placed.Draw(f, 9);
  ASSERT_EQ(drawn.size(), 20u);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].first, p.Tops[i]);
    EXPECT_DOUBLE_EQ(drawn[i].second, 0.95);
  }
  EXPECT_EQ(recorder->CallTexts({u"SetFontHeight"_s}),
            (QStringList{u"SetFontHeight(253)"_s, u"SetFontHeight(266)"_s}));
  EXPECT_EQ(TPlacedTexts::Scaled(350, 0.95), 333);
  EXPECT_EQ(TPlacedTexts::Scaled(350, 1.0), 350);
}

}  // namespace

namespace {

// The blocks of a placement case: wanted top, height, and the latest bottom of a text above its
// line (-1: none).
struct TCaseBlock {
  long long Top, Height, Latest = -1;
};

TPlacedTexts::TPlacement PlaceBlocks(const std::vector<TCaseBlock>& blocks, long long room,
                                     const std::vector<std::pair<long long, long long>>& signs = {},
                                     const std::vector<int>& lines = {}) {
  TPlacedTexts placed(0, room);
  for (int y : lines) placed.KeepLine(0, y, 1000);
  for (const auto& [top, bottom] : signs) placed.AddObstacle(top, bottom);
  for (const TCaseBlock& b : blocks) {
    if (b.Latest >= 0)
      placed.AddAbove(b.Top, b.Height, [](int, double) {}, {}, b.Latest);
    else
      placed.Add(b.Top, b.Height, [](int, double) {}, {});
  }
  TPlacedTexts::TPlacement p = placed.Place();
  p.Tops.erase(p.Tops.begin(), p.Tops.begin() + static_cast<std::ptrdiff_t>(lines.size()));
  p.Scales.erase(p.Scales.begin(), p.Scales.begin() + static_cast<std::ptrdiff_t>(lines.size()));
  return p;
}

// Where a block is wanted at its drawn height: a text above its line keeps its foot, any
// other its middle.
long long PlaceOf(const TCaseBlock& b, double scale) {
  const long long h = TPlacedTexts::ScaledHeight(b.Height, scale);
  return b.Latest >= 0 ? b.Top + b.Height - h : b.Top + (b.Height - h) / 2;
}

}  // namespace

// A block that cannot stand between the lines it is wanted between (a result wanted below its
// line, held above it by the depth after it that ends at its own line) does not push the blocks
// after it down: a block with room above it keeps its place.
TEST(PlacedTexts, ABlockHeldOffItsLinesDoesNotPushTheNextDown) {
  const TPlacedTexts::TPlacement p =
      PlaceBlocks({{1900, 300}, {2000, 300, 2300}, {2350, 300}}, 10000, {}, {2000});
  ASSERT_EQ(p.Tops.size(), 3u);
  EXPECT_LE(p.Tops[1] + 300, 2300);
  EXPECT_EQ(p.Tops[2], 2350) << "pushed down with room above it";
  for (double s : p.Scales) EXPECT_DOUBLE_EQ(s, 1.0);
}

// A cluster pushed onto a line it was wanted clear of (two blocks wanted between lines too close
// for both, within the reach) is drawn smaller only where a smaller size clears the lines, at
// the largest that does; where none does it keeps its size.
TEST(PlacedTexts, AClusterOnALineShrinksOnlyWhereThatClearsIt) {
  struct TCase {
    const char* Name;
    int Below;  // the line under the two, the line over them at 10 mm
    double Scale;
  };
  const TCase cases[] = {
      // 4 mm between the lines: even at 0.7 the two texts and their margins take 4.5 mm.
      {"no scale clears it", 1400, 1.0},
      // 5.5 mm: at 0.88 they take 5.5 mm.
      {"a smaller size clears it", 1550, 0.88},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPlacedTexts::TPlacement p = PlaceBlocks({{1050, 300}, {1200, 300}}, 10000, {}, {1000, c.Below});
    EXPECT_DOUBLE_EQ(p.Scales[0], c.Scale);
    EXPECT_DOUBLE_EQ(p.Scales[1], c.Scale);
  }
}

// A crowd that cannot come within the reach even at the least scale stands at the least
// largest distance from its places that the room, the fixed drawings and the latest bottoms
// allow, found here over every top of every block (0.01 mm apart).
TEST(PlacedTexts, ACrowdOutOfReachStandsAtItsLeastLargestDistance) {
  constexpr long long kRoom = 2400;
  struct TCase {
    std::vector<TCaseBlock> Blocks;
    std::vector<std::pair<long long, long long>> Signs;
  };
  std::vector<TCase> cases = {
      // Six at one place: the least scale, the middle ones on it.
      {{{1000, 300}, {1000, 300}, {1000, 300}, {1000, 300}, {1000, 300}, {1000, 300}}, {}},
      // Readings with their signs, the one before them free above: it joins the crowd.
      {{{300, 300}, {700, 250}, {760, 250}, {820, 250}, {880, 250}, {940, 250}},
       {{900, 1100}, {1160, 1360}, {1420, 1620}}},
      // A depth ending at its line behind a crowd: the crowd moves up before it.
      {{{900, 350}, {950, 350}, {1000, 350}, {1050, 350}, {1100, 350, 1500}}, {{1700, 1900}}},
  };
  // And crowds drawn at random (a fixed sequence): five to seven blocks about one place, a
  // sign or two among them, now and then a depth above its line.
  unsigned seed = 12345;
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int i = 0; i < 12; ++i) {
    TCase c;
    const unsigned count = 5 + next(3);
    for (unsigned k = 0; k < count; ++k) {
      const long long top = 900 + 60 * k + next(80);
      const long long height = 250 + 50 * next(3);
      const bool above = next(5) == 0;
      c.Blocks.push_back({top, height, above ? top + height + next(200) : -1});
    }
    for (unsigned s = 1 + next(2); s-- > 0;) {
      const long long at = 800 + next(900);
      c.Signs.push_back({at, at + 200});
    }
    std::sort(c.Signs.begin(), c.Signs.end());
    cases.push_back(c);
  }
  int checked = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const TCase& c = cases[i];
    const std::size_t n = c.Blocks.size();
    std::vector<long long> heights(n), places(n), latest(n);
    for (std::size_t k = 0; k < n; ++k) {
      heights[k] = TPlacedTexts::ScaledHeight(c.Blocks[k].Height, TPlacedTexts::kLeastLocalScale);
      places[k] = PlaceOf(c.Blocks[k], TPlacedTexts::kLeastLocalScale);
      latest[k] = c.Blocks[k].Latest >= 0 ? c.Blocks[k].Latest : kRoom;
    }
    const auto clear = [&](std::size_t k, long long y) {
      if (y < 0 || y + heights[k] > std::min(kRoom, latest[k])) return false;
      for (const auto& [top, bottom] : c.Signs)
        if (y < bottom && y + heights[k] > top) return false;
      return true;
    };
    // Whether every block stands within d of its place, in order, over every top.
    const auto fits = [&](long long d) {
      long long end = 0;  // the least bottom the blocks so far can end at
      for (std::size_t k = 0; k < n; ++k) {
        long long best = -1;
        for (long long y = std::max(end, places[k] - d); y <= places[k] + d && best < 0; ++y)
          if (clear(k, y)) best = y;
        if (best < 0) return false;
        end = best + heights[k];
      }
      return true;
    };
    // The least such d by halving (a d that fits leaves every larger one fitting).
    long long lo = -1, least = kRoom;
    if (!fits(least)) continue;  // latest bottoms no order of the blocks meets
    ++checked;
    while (least - lo > 1) {
      const long long mid = (lo + least) / 2;
      (fits(mid) ? least : lo) = mid;
    }
    ASSERT_GT(least, TPlacedTexts::kReach) << "a crowd within the reach";
    const TPlacedTexts::TPlacement p = PlaceBlocks(c.Blocks, kRoom, c.Signs);
    long long farthest = 0, end = 0;
    for (std::size_t k = 0; k < n; ++k) {
      EXPECT_DOUBLE_EQ(p.Scales[k], TPlacedTexts::kLeastLocalScale) << k;
      EXPECT_GE(p.Tops[k], end) << k;
      EXPECT_TRUE(clear(k, p.Tops[k])) << k << " at " << p.Tops[k];
      end = p.Tops[k] + heights[k];
      farthest = std::max(farthest, std::llabs(p.Tops[k] - places[k]));
    }
    EXPECT_LE(farthest, least + 1);
  }
  EXPECT_GE(checked, 10);
}

// Texts over a 10 mm line that no size clears of their lines (two blocks of 3 mm wanted between
// lines 4 mm apart, the log ending 2.5 mm below the lower one): a text condensed to the line's
// width takes the line out whole at its size; one that its size narrows enough is drawn at the
// largest size that leaves the line a piece either side of its margin, one that is narrow at
// its size keeps it, and one that takes the line whole at every size keeps its size. The
// largest such size is worked out here from the text's width and the line's.
TEST(PlacedTexts, ATextOnALineNoSizeClearsIsDrawnAtTheSizeThatLeavesItsLineInPieces) {
  struct TCase {
    const char* Name;
    int Natural;  // the texts' width before they were condensed to the line's 10 mm
  };
  const TCase cases[] = {{"narrowed by its size", 1200}, {"narrow at its size", 600}, {"wide at every size", 3000}};
  constexpr int kWidth = 1000;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The largest hundredth at which the text, drawn at that share of its width and centred,
    // leaves the margin and the least piece on both sides of it.
    int expected = 100;
    while (expected > 70 &&
           (c.Natural * expected + 99) / 100 > kWidth - 2 * (TPlacedTexts::kLineMargin + TPlacedTexts::kLeastPiece))
      --expected;
    if ((c.Natural * expected + 99) / 100 > kWidth - 2 * (TPlacedTexts::kLineMargin + TPlacedTexts::kLeastPiece))
      expected = 100;
    TPlacedTexts placed(0, 1650);
    placed.KeepLine(0, 1000, kWidth);
    placed.KeepLine(0, 1400, kWidth);
    const TPlacedTexts::TSpan span{0, kWidth, std::max(kWidth, c.Natural), 0};
    const TPlacedTexts::TSpan narrow{kWidth / 2 - c.Natural / 2, kWidth / 2 + c.Natural - c.Natural / 2, 0, 0};
    for (long long top : {1050, 1200}) placed.Add(top, 300, [](int, double) {}, c.Natural > kWidth ? span : narrow);
    const TPlacedTexts::TPlacement p = placed.Place();
    ASSERT_EQ(p.Scales.size(), 4u);
    EXPECT_DOUBLE_EQ(p.Scales[2], expected / 100.0);
    EXPECT_DOUBLE_EQ(p.Scales[3], expected / 100.0);
    // Drawn so, the lines keep their pieces where the size allows.
    TPlacedTexts::TWatch watch;
    TZrDrawIF f(std::make_unique<TZrDrawRecorder>(), 1);
    placed.Draw(f, 9);
    ASSERT_EQ(watch.Reports.size(), 1u);
    if ((c.Natural * expected + 99) / 100 > kWidth - 2 * (TPlacedTexts::kLineMargin + TPlacedTexts::kLeastPiece)) continue;
    for (const TPlacedTexts::TReportedLine& l : watch.Reports[0].Lines) {
      EXPECT_GT(l.Pieces, 0) << "the line at " << l.Y << " left out whole";
    }
  }
}

// A crowd with no order that fits the room even at the least scale and without its latest
// bottoms takes in the chains before it; where the grown crowd has none either, the blocks
// before it are not drawn smaller for the growth: two free blocks over six texts, most of them
// above their lines, among signs that leave the column less room than its blocks (drawn at
// 0.74 of their size) — the two stand at the column's size, the crowd at the least.
TEST(PlacedTexts, AFailedGrowthLeavesTheBlocksBeforeTheCrowdTheirSize) {
  const TPlacedTexts::TPlacement p =
      PlaceBlocks({{235, 250}, {482, 250}, {653, 250, 925}, {697, 300, 1076}, {845, 250, 1158}, {1068, 250, 1361},
                   {1238, 350, 1678}, {1336, 300}},
                  2385, {{1191, 1452}, {1662, 2019}, {1810, 2153}});
  ASSERT_EQ(p.Scales.size(), 8u);
  const double largest = *std::max_element(p.Scales.begin(), p.Scales.end());
  EXPECT_GT(largest, TPlacedTexts::kLeastLocalScale);
  EXPECT_DOUBLE_EQ(p.Scales[0], largest);
  EXPECT_DOUBLE_EQ(p.Scales[1], largest);
  for (std::size_t k = 2; k < p.Scales.size(); ++k) EXPECT_DOUBLE_EQ(p.Scales[k], TPlacedTexts::kLeastLocalScale) << k;
}
