#include "Placedtexts.h"

#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kLeastScale = 0.3;

thread_local TPlacedTexts::TWatch* tWatch = nullptr;

}  // namespace

TPlacedTexts::TWatch::TWatch() { tWatch = this; }

TPlacedTexts::TWatch::~TWatch() { tWatch = nullptr; }

long long TPlacedTexts::ScaledHeight(long long height, double scale) {
  return scale >= 1.0 ? height : std::llround(static_cast<double>(height) * scale);
}

TPlacedTexts::TSpan TPlacedTexts::TSpan::United(const TSpan& o) const {
  if (IsEmpty()) return o;
  if (o.IsEmpty()) return *this;
  return {std::min(Left, o.Left), std::max(Right, o.Right)};
}

TPlacedTexts::TSpan TPlacedTexts::TextSpan(int centre, int fit, int pitch, const QString& text) {
  double width = 0;
  for (QChar c : text) width += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 0.6 : 1.0;
  int w = static_cast<int>(std::ceil(width * TextHeight(pitch)));
  if (fit > 0) w = std::min(w, fit);
  return {centre - w / 2, centre + w - w / 2};
}

int TPlacedTexts::Scaled(int length, double scale) {
  return scale >= 1.0 ? length : static_cast<int>(std::lround(length * scale));
}

void TPlacedTexts::Add(long long top, long long height, TDrawBlock draw, TSpan span) {
  FBlocks.push_back({top, height, std::move(draw), span});
}

void TPlacedTexts::AddAbove(long long top, long long height, TDrawBlock draw, TSpan span, long long latestBottom) {
  Add(top, height, std::move(draw), span);
  FBlocks.back().Latest = latestBottom;
}

void TPlacedTexts::Keep(std::function<void()> draw) {
  FBlocks.push_back({0, 0, [draw = std::move(draw)](int, double) { draw(); }, {}});
}

void TPlacedTexts::KeepLine(int x, int y, int length) {
  TBlock line{0, 0, nullptr, {}};
  line.Line = true;
  line.X = x;
  line.Y = y;
  line.Length = length;
  FBlocks.push_back(std::move(line));
}

double TPlacedTexts::Scale() const {
  long long total = 0;
  for (const TBlock& b : FBlocks) total += std::max(0LL, b.Height);
  const long long room = FRoomBottom - FRoomTop;
  if (total <= room || total <= 0) return 1.0;
  return std::max(kLeastScale, std::floor(100.0 * static_cast<double>(room) / static_cast<double>(total)) / 100.0);
}

long long TPlacedTexts::ClearOfLines(long long top, long long height) const {
  std::vector<long long> ys;
  for (const TBlock& b : FBlocks)
    if (b.Line) ys.push_back(b.Y);
  const auto crossed = [&](long long t) {
    return std::any_of(ys.begin(), ys.end(),
                       [&](long long y) { return y > t && y < t + height; });
  };
  if (ys.empty() || !crossed(top)) return top;
  ys.push_back(FRoomTop);
  ys.push_back(FRoomBottom);
  std::sort(ys.begin(), ys.end());
  long long best = top, distance = kReach + 1;
  for (std::size_t i = 1; i < ys.size(); ++i) {
    const long long from = ys[i - 1] + kLineMargin, to = ys[i] - kLineMargin - height;
    if (from > to) continue;
    const long long t = std::clamp(top, from, to);
    if (std::llabs(t - top) < distance) {
      distance = std::llabs(t - top);
      best = t;
    }
  }
  return best;
}

long long TPlacedTexts::LineAbove(long long y) const {
  long long above = FRoomTop;
  for (const TBlock& b : FBlocks)
    if (b.Line && b.Y <= y) above = std::max<long long>(above, b.Y);
  return above;
}

std::vector<long long> TPlacedTexts::Order(const std::vector<double>& scales) const {
  const std::size_t n = FBlocks.size();
  std::vector<long long> tops(n), heights(n);
  for (std::size_t i = 0; i < n; ++i) {
    const TBlock& b = FBlocks[i];
    if (b.Height <= 0) {
      tops[i] = b.Top;
      heights[i] = 0;
      continue;
    }
    // Scaled about the block's centre, then into a gap between the lines nearby.
    heights[i] = ScaledHeight(b.Height, scales[i]);
    tops[i] = ClearOfLines(b.Top + (b.Height - heights[i]) / 2, heights[i]);
  }
  const std::vector<long long> wanted = tops;
  // Down: each block past the end of the one before it and past every fixed drawing it would
  // cover, the first not above the top.
  const auto down = [&] {
    long long end = FRoomTop;
    for (std::size_t i = 0; i < n; ++i) {
      if (heights[i] == 0) continue;
      tops[i] = std::max(tops[i], end);
      for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [top, bottom] : FObstacles)
          if (tops[i] < bottom && tops[i] + heights[i] > top) {
            tops[i] = bottom;
            moved = true;
          }
      }
      end = tops[i] + heights[i];
    }
  };
  down();
  // Up to the latest bottoms: a block past its own and the blocks before it move up the least
  // that clears, each no more than the reach above its wanted top and not above the line over
  // it.
  long long latest = kNoLatest;
  for (std::size_t i = n; i-- > 0;) {
    if (heights[i] == 0) continue;
    latest = std::min(latest, FBlocks[i].Latest);
    if (latest == kNoLatest) continue;
    if (tops[i] + heights[i] > latest) {
      const long long least = std::max(wanted[i] - kReach, LineAbove(tops[i]));
      tops[i] = std::max(latest - heights[i], std::min(tops[i], least));
    }
    latest = tops[i];
  }
  // Down again past what a bounded move left in the way.
  down();
  // Up from the bottom: the last ends at the bottom at most, each one before it above the next.
  long long start = FRoomBottom;
  for (std::size_t i = n; i-- > 0;) {
    if (heights[i] == 0) continue;
    tops[i] = std::min(tops[i], start - heights[i]);
    start = tops[i];
  }
  // Still taller than the room (the least scale): from the top down again, past the bottom.
  long long end = FRoomTop;
  for (std::size_t i = 0; i < n; ++i) {
    if (heights[i] == 0) continue;
    tops[i] = std::max(tops[i], end);
    end = tops[i] + heights[i];
  }
  return tops;
}

std::vector<long long> TPlacedTexts::Tops(double scale) const {
  return Order(std::vector<double>(FBlocks.size(), scale));
}

TPlacedTexts::TPlacement TPlacedTexts::Place() const {
  const std::size_t n = FBlocks.size();
  TPlacement p{{}, std::vector<double>(n, Scale())};
  p.Tops = Order(p.Scales);
  if (p.Scales.empty() || p.Scales.front() < 1.0) return p;
  // Local crowds: runs of blocks standing end to end with one moved past the reach, drawn
  // at the scale that lets the run stand within its wanted span and the reach either side;
  // and runs that push a block past its latest bottom, drawn at the scale that lets the run
  // down to that block stand between the run's top and that bottom.
  for (int round = 0; round < 6; ++round) {
    bool changed = false;
    std::size_t first = n;  // the run's first block
    long long runEnd = 0, total = 0, moved = 0, lateTotal = 0;
    std::size_t last = n, count = 0, late = n;
    const auto shrink = [&](std::size_t to, long long room, long long height) {
      const double s = std::clamp(std::floor(100.0 * static_cast<double>(room) / static_cast<double>(height)) / 100.0,
                                  kLeastLocalScale, 1.0);
      for (std::size_t i = first; i <= to; ++i)
        if (FBlocks[i].Height > 0 && s < p.Scales[i]) {
          p.Scales[i] = s;
          changed = true;
        }
    };
    const auto close = [&] {
      if (first == n || count < 2) return;
      if (late != n) shrink(last, FBlocks[late].Latest - p.Tops[first], lateTotal);
      if (moved <= kReach) return;
      const long long wantedTop = FBlocks[first].Top, wantedBottom = FBlocks[last].Top + FBlocks[last].Height;
      shrink(last, std::min(FRoomBottom, wantedBottom + kReach) - std::max(FRoomTop, wantedTop - kReach), total);
    };
    for (std::size_t i = 0; i < n; ++i) {
      const TBlock& b = FBlocks[i];
      if (b.Height <= 0) continue;
      const long long h = ScaledHeight(b.Height, p.Scales[i]);
      if (first == n || p.Tops[i] != runEnd) {
        close();
        first = i;
        total = 0;
        moved = 0;
        count = 0;
        late = n;
      }
      last = i;
      ++count;
      total += b.Height;
      if (late == n && p.Tops[i] + h > b.Latest) {
        late = i;
        lateTotal = total;
      }
      moved = std::max(moved, std::llabs(p.Tops[i] - (b.Top + (b.Height - h) / 2)));
      runEnd = p.Tops[i] + h;
    }
    close();
    if (!changed) break;
    p.Tops = Order(p.Scales);
  }
  return p;
}

int TPlacedTexts::DrawLine(TZrDrawIF& f, const TBlock& line, const TPlacement& at) const {
  // The parts of the line outside every crossed block's box, left to right. A negative length
  // covers the stretch HLine gives it, from x + length to x: every piece is drawn left to
  // right with a positive length.
  const int start = std::min(line.X, line.X + line.Length);
  const int end = std::max(line.X, line.X + line.Length);
  std::vector<std::pair<int, int>> holes;
  for (std::size_t i = 0; i < FBlocks.size(); ++i) {
    const TBlock& b = FBlocks[i];
    if (b.Height <= 0) continue;
    const long long top = at.Tops[i], bottom = top + ScaledHeight(b.Height, at.Scales[i]);
    if (line.Y <= top || line.Y >= bottom) continue;
    if (b.Span.IsEmpty())
      holes.emplace_back(start, end);
    else
      holes.emplace_back(b.Span.Left - kLineMargin, b.Span.Right + kLineMargin);
  }
  std::sort(holes.begin(), holes.end());
  int x = start, pieces = 0;
  for (const auto& [left, right] : holes) {
    if (std::min(left, end) > x) {
      f.HLine(x, line.Y, std::min(left, end) - x);
      ++pieces;
    }
    x = std::max(x, right);
    if (x >= end) return pieces;
  }
  if (end > x) {
    f.HLine(x, line.Y, end - x);
    ++pieces;
  }
  return pieces;
}

void TPlacedTexts::Draw(TZrDrawIF& f, double points) {
  const TPlacement at = Place();
  TReport* report = nullptr;
  if (tWatch) {
    report = &tWatch->Reports.emplace_back();
    report->Label = FLabel;
    f.GetOriginX(report->OriginX);
    report->RoomTop = FRoomTop;
    report->RoomBottom = FRoomBottom;
    for (std::size_t i = 0; i < FBlocks.size(); ++i)
      if (!FBlocks[i].Line && FBlocks[i].Height > 0)
        report->Blocks.push_back({FBlocks[i].Top, FBlocks[i].Height, at.Tops[i], at.Scales[i]});
  }
  double drawnScale = 1.0;
  for (std::size_t i = 0; i < FBlocks.size(); ++i) {
    const TBlock& b = FBlocks[i];
    if (b.Line) {
      const int pieces = DrawLine(f, b, at);
      if (report && b.Length != 0) report->Lines.push_back({b.X, b.Y, b.Length, pieces});
      continue;
    }
    if (b.Height <= 0) {
      b.Draw(static_cast<int>(at.Tops[i]), 1.0);
      continue;
    }
    const double s = at.Scales[i];
    if (s != drawnScale) {
      f.SetFontSizePt(points * s);
      drawnScale = s;
    }
    b.Draw(static_cast<int>(at.Tops[i]), s);
  }
  if (drawnScale != 1.0) f.SetFontSizePt(points);
  FBlocks.clear();
  FObstacles.clear();
}

TLineTextAnchor AboveLineAnchor(int lineY, double points, int horizontal) {
  const int least = DigitHeight(points) + 20;
  if (lineY - 20 >= least) return {lineY - 20, 32 + horizontal};
  return {lineY + 20, 8 + horizontal};
}

int DigitHeight(double points) { return static_cast<int>(std::ceil(points * 35.28 * 0.8)); }
