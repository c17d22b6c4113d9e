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
