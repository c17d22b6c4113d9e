#include "Placedtexts.h"

#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeastScale = 0.3;

}  // namespace

int TPlacedTexts::Scaled(int length, double scale) {
  return scale >= 1.0 ? length : static_cast<int>(std::lround(length * scale));
}

void TPlacedTexts::Add(long long top, long long height, TDrawBlock draw) {
  FBlocks.push_back({top, height, std::move(draw)});
}

void TPlacedTexts::Keep(std::function<void()> draw) {
  FBlocks.push_back({0, 0, [draw = std::move(draw)](int, double) { draw(); }});
}

double TPlacedTexts::Scale() const {
  long long total = 0;
  for (const TBlock& b : FBlocks) total += std::max(0LL, b.Height);
  const long long room = FRoomBottom - FRoomTop;
  if (total <= room || total <= 0) return 1.0;
  return std::max(kLeastScale, std::floor(100.0 * static_cast<double>(room) / static_cast<double>(total)) / 100.0);
}

std::vector<long long> TPlacedTexts::Tops(double scale) const {
  const std::size_t n = FBlocks.size();
  std::vector<long long> tops(n), heights(n);
  for (std::size_t i = 0; i < n; ++i) {
    const TBlock& b = FBlocks[i];
    if (b.Height <= 0) {
      tops[i] = b.Top;
      heights[i] = 0;
      continue;
    }
    // Scaled about the block's centre.
    heights[i] = scale >= 1.0 ? b.Height : std::llround(static_cast<double>(b.Height) * scale);
    tops[i] = b.Top + (b.Height - heights[i]) / 2;
  }
  // Down: each block past the end of the one before it, the first not above the top.
  long long end = FRoomTop;
  for (std::size_t i = 0; i < n; ++i) {
    if (heights[i] == 0) continue;
    tops[i] = std::max(tops[i], end);
    end = tops[i] + heights[i];
  }
  // Up from the bottom: the last ends at the bottom at most, each one before it above the next.
  long long start = FRoomBottom;
  for (std::size_t i = n; i-- > 0;) {
    if (heights[i] == 0) continue;
    tops[i] = std::min(tops[i], start - heights[i]);
    start = tops[i];
  }
  // Still taller than the room (the least scale): from the top down again, past the bottom.
  end = FRoomTop;
  for (std::size_t i = 0; i < n; ++i) {
    if (heights[i] == 0) continue;
    tops[i] = std::max(tops[i], end);
    end = tops[i] + heights[i];
  }
  return tops;
}

void TPlacedTexts::Draw(TZrDrawIF& f, double points) {
  const double scale = Scale();
  const std::vector<long long> tops = Tops(scale);
  if (scale < 1.0) f.SetFontSizePt(points * scale);
  for (std::size_t i = 0; i < FBlocks.size(); ++i) FBlocks[i].Draw(static_cast<int>(tops[i]), scale);
  if (scale < 1.0) f.SetFontSizePt(points);
  FBlocks.clear();
}
