// The placing of a column's text blocks inside the log's depth range: kept where they are
// wanted when clear, the later moved down the least that clears, a crowded run at the bottom
// shifted up as a whole, the first never above the top, and a sequence taller than the log
// scaled to fit end to end.
#include "Placedtexts.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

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

TEST(PlacedTexts, BlocksMoveTheLeastThatClearsInsideTheRoom) {
  struct TCase {
    const char* Name;
    TBlocks Blocks;
    std::vector<long long> Tops;
  };
  const TCase cases[] = {
      {"clear blocks stay", {{100, 300}, {500, 300}, {900, 300}}, {100, 500, 900}},
      {"the later moves down past the earlier", {{100, 300}, {200, 300}, {250, 300}}, {100, 400, 700}},
      {"the first starts at the top", {{-400, 600}, {100, 300}}, {0, 600}},
      {"a run past the bottom is shifted up as a whole", {{8000, 1050}, {8500, 1050}, {9000, 1050}},
       {6850, 7900, 8950}},
      {"the shift up stops where a block is clear", {{1000, 500}, {9000, 600}, {9500, 600}}, {1000, 8800, 9400}},
      {"an unplaced drawing keeps its turn without taking room", {{100, 300}, {0, 0}, {200, 300}}, {100, 0, 400}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPlacement p = Place(c.Blocks, 10000);
    EXPECT_EQ(p.Scale, 1.0);
    EXPECT_EQ(p.Tops, c.Tops);
  }
}

// A block written above its line (a depth, wanted to end at the line) that the block before
// would push below it: the one before moves up the least that lets it end at the line, as far
// as the reach and the line over it; where that is not enough the two are drawn smaller,
// down to the least local scale, past which the depth ends below its line, the order kept.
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
      // Out of the depth's line first (to 4620), then up by the reach: drawn smaller.
      {"no more than the reach", 0, 4700, 5000, {4342, 4671}, 0.94},
      {"drawn smaller below the line over it", 4400, 4420, 5000, {4404, 4702}, 0.85},
      {"past the least scale below its line", 4400, 4420, 4800, {4400, 4645}, 0.7},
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
  }
}

// A band line is drawn in pieces around the text it would cross, each piece left to right;
// a negative length covers the stretch HLine gives it (back from its x), cut the same way.
TEST(PlacedTexts, ALineIsDrawnInPiecesLeftToRightAroundTheTextItMeets) {
  struct TCase {
    const char* Name;
    int X, Length;
    bool Text;  // a text over 500..600 from the top to 10 mm deep (too tall to leave the line at 5 mm)
    QStringList Calls;
  };
  const QStringList whole{u"MoveTo(100,500)"_s, u"LineTo(1100,500)"_s};
  const QStringList cut{u"MoveTo(100,500)"_s, u"LineTo(470,500)"_s, u"MoveTo(630,500)"_s, u"LineTo(1100,500)"_s};
  const TCase cases[] = {
      {"clear of every text", 100, 1000, false, whole},
      {"cut around the text", 100, 1000, true, cut},
      {"a negative length, clear", 1100, -1000, false, whole},
      {"a negative length, cut around the text", 1100, -1000, true, cut},
      {"a negative length ending left of the text", 400, -300, true, {u"MoveTo(100,500)"_s, u"LineTo(400,500)"_s}},
      {"no length", 100, 0, true, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto back = std::make_unique<TZrDrawRecorder>();
    TZrDrawRecorder* recorder = back.get();
    TZrDrawIF f(std::move(back), 1);
    TPlacedTexts placed(0, 10000);
    if (c.Text) placed.Add(0, 1000, [](int, double) {}, {500, 600});
    placed.KeepLine(c.X, 500, c.Length);
    placed.Draw(f, 9);
    EXPECT_EQ(recorder->CallTexts({u"MoveTo"_s, u"LineTo"_s}), c.Calls);
  }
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
