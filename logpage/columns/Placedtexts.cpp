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
  return {std::min(Left, o.Left), std::max(Right, o.Right),
          std::max(std::max(Natural, Right - Left), std::max(o.Natural, o.Right - o.Left)), Anchor == o.Anchor ? Anchor : 0};
}

TPlacedTexts::TSpan TPlacedTexts::TSpan::At(double scale) const {
  if (IsEmpty() || scale >= 1.0) return *this;
  const int w = Right - Left;
  const int natural = std::max(w, Natural);
  const int drawn = std::min(w, static_cast<int>(std::ceil(natural * scale)));
  if (Anchor > 0) return {Right - drawn, Right, Natural, Anchor};
  if (Anchor < 0) return {Left, Left + drawn, Natural, Anchor};
  const int middle = Left + w / 2;
  return {middle - drawn / 2, middle - drawn / 2 + drawn, Natural, Anchor};
}

TPlacedTexts::TSpan TPlacedTexts::TextSpan(int centre, int fit, int pitch, const QString& text) {
  double width = 0;
  for (QChar c : text) width += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 0.6 : 1.0;
  const int natural = static_cast<int>(std::ceil(width * TextHeight(pitch)));
  const int w = fit > 0 ? std::min(natural, fit) : natural;
  return {centre - w / 2, centre + w - w / 2, natural, 0};
}

int TPlacedTexts::Scaled(int length, double scale) {
  return scale >= 1.0 ? length : static_cast<int>(std::lround(length * scale));
}

void TPlacedTexts::Add(long long top, long long height, TDrawBlock draw, TSpan span) {
  FBlocks.push_back({top, height, std::move(draw), span});
}

void TPlacedTexts::AddRows(long long top, long long height, TDrawBlock draw, std::vector<TRow> rows) {
  TSpan span;
  for (const TRow& r : rows) span = span.United(r.Span);
  Add(top, height, std::move(draw), span);
  std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.Top < b.Top; });
  FBlocks.back().Rows = std::move(rows);
}

void TPlacedTexts::AddAbove(long long top, long long height, TDrawBlock draw, TSpan span, long long latestBottom) {
  Add(top, height, std::move(draw), span);
  FBlocks.back().Latest = latestBottom;
}

void TPlacedTexts::AddByLines(std::vector<TLineText>& texts, long long height) {
  std::stable_sort(texts.begin(), texts.end(), [](const TLineText& a, const TLineText& b) {
    return a.Line != b.Line ? a.Line < b.Line : a.Top < b.Top;
  });
  for (TLineText& t : texts) {
    if (t.Latest >= 0)
      AddAbove(t.Top, height, std::move(t.Draw), t.Span, t.Latest);
    else
      Add(t.Top, height, std::move(t.Draw), t.Span);
  }
  texts.clear();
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

long long TPlacedTexts::Inset(const TBlock& b) const {
  const long long pitch = FPitch > 0 ? std::min<long long>(FPitch, b.Height) : b.Height;
  return (pitch - pitch * 17 / 20) / 2;
}

long long TPlacedTexts::ClearOfLines(const std::vector<long long>& lines, long long top, long long height,
                                     long long inset) const {
  // The text from top + inset to top + height - inset; a line at either end does not cross it.
  const auto crossed = [&](long long t) {
    const auto it = std::upper_bound(lines.begin(), lines.end(), t + inset);
    return it != lines.end() && *it < t + height - inset;
  };
  if (lines.empty() || !crossed(top)) return top;
  long long best = top, distance = kReach + 1;
  // The gaps between neighbouring lines (the room's edges closing the first and the last)
  // that lie within the reach.
  auto it = std::lower_bound(lines.begin(), lines.end(), top - kReach - height);
  long long above = it == lines.begin() ? FRoomTop : *std::prev(it);
  for (;; ++it) {
    const long long below = it == lines.end() ? FRoomBottom : *it;
    const long long from = above + kLineMargin - inset, to = below - kLineMargin - height + inset;
    if (from <= to) {
      const long long t = std::clamp(top, from, to);
      if (std::llabs(t - top) < distance) {
        distance = std::llabs(t - top);
        best = t;
      }
    }
    if (it == lines.end() || below > top + height + kReach) break;
    above = below;
  }
  return best;
}

namespace {

// Pool-adjacent-violators with bounds: the non-decreasing sequence nearest v in least squares,
// each value kept between its soft bounds where they leave room (the lines a text is wanted
// between; where they do not, above the lower) and inside its hard ones (the gap, a latest bottom); every bound sequence is
// non-decreasing. Each run of pooled values stands at its mean, clamped to the run's bounds.
struct TBounds {
  std::vector<double> SoftLow, SoftHigh, HardHigh;
  double HardLow;
};

void NonDecreasingFit(std::vector<double>& v, const TBounds& b) {
  struct TPool {
    double Sum;
    std::size_t Count;
    double SoftLow, SoftHigh, HardHigh;
  };
  const auto value = [&b](const TPool& p) {
    double x = p.Sum / static_cast<double>(p.Count);
    // Where the lines leave no room, the run keeps below the line over its first text.
    x = p.SoftLow <= p.SoftHigh ? std::clamp(x, p.SoftLow, p.SoftHigh) : std::max(x, p.SoftLow);
    return std::max(b.HardLow, std::min(x, p.HardHigh));
  };
  std::vector<TPool> pools;
  for (std::size_t i = 0; i < v.size(); ++i) {
    pools.push_back({v[i], 1, b.SoftLow[i], b.SoftHigh[i], b.HardHigh[i]});
    while (pools.size() > 1 && value(pools[pools.size() - 2]) > value(pools.back())) {
      TPool& p = pools[pools.size() - 2];
      p.Sum += pools.back().Sum;
      p.Count += pools.back().Count;
      p.SoftLow = std::max(p.SoftLow, pools.back().SoftLow);
      p.SoftHigh = std::min(p.SoftHigh, pools.back().SoftHigh);
      p.HardHigh = std::min(p.HardHigh, pools.back().HardHigh);
      pools.pop_back();
    }
  }
  std::size_t i = 0;
  for (const TPool& p : pools)
    for (std::size_t k = 0; k < p.Count; ++k) v[i++] = value(p);
}

}  // namespace

// What a fit works on: the placed blocks (those with a height) and the lines, sorted once, and
// the gaps between the fixed drawings; then the tops and clusters of one fit.
struct TPlacedTexts::TFit {
  std::vector<std::size_t> Placed;  // indices into FBlocks
  std::vector<long long> Lines;     // every band line's y, ascending
  std::vector<std::pair<long long, long long>> Gaps;
  double ColumnScale = 1.0;
  // One fit:
  std::vector<long long> Heights, Tops;
  std::vector<long long> Low, High;  // the tops between the lines each block is wanted between
  std::vector<std::size_t> Cluster;
};

void TPlacedTexts::Fit(TFit& fit, const std::vector<double>& scales) const {
  const std::size_t n = fit.Placed.size();
  fit.Heights.assign(n, 0);
  fit.Tops.assign(n, 0);
  fit.Low.assign(n, 0);
  fit.High.assign(n, 0);
  fit.Cluster.assign(n, 0);
  if (n == 0) return;
  // Each block scaled about its centre, then into a gap between the lines nearby.
  std::vector<long long> wanted(n);
  for (std::size_t k = 0; k < n; ++k) {
    const TBlock& b = FBlocks[fit.Placed[k]];
    const long long h = ScaledHeight(b.Height, scales[k]);
    fit.Heights[k] = h;
    const long long inset = std::llround(static_cast<double>(Inset(b)) * std::min(1.0, scales[k]));
    const long long t = ClearOfLines(fit.Lines, b.Top + (b.Height - h) / 2, h, inset);
    wanted[k] = t;
    // Clear of the lines there: kept between the nearest above and below it.
    fit.Low[k] = std::numeric_limits<long long>::min() / 4;
    fit.High[k] = std::numeric_limits<long long>::max() / 4;
    const auto below = std::upper_bound(fit.Lines.begin(), fit.Lines.end(), t + inset);
    if (below == fit.Lines.end() || *below >= t + h - inset) {
      if (below != fit.Lines.begin()) fit.Low[k] = std::min(t, *std::prev(below) + kLineMargin - inset);
      if (below != fit.Lines.end()) fit.High[k] = std::max(t, *below - kLineMargin - h + inset);
    }
  }
  // The gap of each block: the one holding its wanted centre, or where that falls on a fixed
  // drawing the nearer of the two beside it; never above the gap of the block before.
  const std::size_t gaps = fit.Gaps.size();
  std::vector<std::size_t> first(gaps + 1, n);  // the first block of each gap
  {
    std::vector<std::size_t> gap(n);
    for (std::size_t k = 0; k < n; ++k) {
      const long long c = wanted[k] + fit.Heights[k] / 2;
      auto it = std::upper_bound(fit.Gaps.begin(), fit.Gaps.end(), c,
                                 [](long long y, const std::pair<long long, long long>& g) { return y < g.first; });
      std::size_t j = it == fit.Gaps.begin() ? 0 : static_cast<std::size_t>(it - fit.Gaps.begin()) - 1;
      if (c >= fit.Gaps[j].second && j + 1 < gaps && fit.Gaps[j + 1].first - c <= c - fit.Gaps[j].second) ++j;
      gap[k] = k > 0 ? std::max(j, gap[k - 1]) : j;
    }
    for (std::size_t k = n; k-- > 0;) first[gap[k]] = k;
    for (std::size_t j = gaps; j-- > 0;) first[j] = std::min(first[j], first[j + 1]);
  }
  // Gaps too small for their blocks pass the first or the last on to the neighbour whose edge
  // is nearer its wanted centre (the deeper on a tie), where the passing on comes to rest; a
  // neighbour made too full passes on its own first or last further the same way.
  std::vector<long long> used(gaps, 0);
  for (std::size_t j = 0; j < gaps; ++j)
    for (std::size_t k = first[j]; k < first[j + 1]; ++k) used[j] += fit.Heights[k];
  const auto capacity = [&](std::size_t j) { return fit.Gaps[j].second - fit.Gaps[j].first; };
  // Whether the first block of gap j, passed up, and the first blocks it pushes on from the
  // gaps above come to rest in a gap with room for the block arriving there.
  const auto endsUp = [&](std::size_t j) {
    long long arriving = fit.Heights[first[j]];
    for (std::size_t i = j; i-- > 0;) {
      if (used[i] + arriving <= capacity(i)) return true;
      if (first[i] < first[i + 1]) arriving = fit.Heights[first[i]];
    }
    return false;
  };
  // The same for the last block of gap j passed down.
  const auto endsDown = [&](std::size_t j) {
    long long arriving = fit.Heights[first[j + 1] - 1];
    for (std::size_t i = j + 1; i < gaps; ++i) {
      if (used[i] + arriving <= capacity(i)) return true;
      if (first[i] < first[i + 1]) arriving = fit.Heights[first[i + 1] - 1];
    }
    return false;
  };
  const auto full = [&](std::size_t j) { return used[j] > capacity(j); };
  const auto moveUp = [&](std::size_t j) {  // the first block of gap j to gap j - 1
    for (; j > 0 && full(j) && first[j] < first[j + 1]; --j) {
      const long long h = fit.Heights[first[j]];
      ++first[j];
      used[j] -= h;
      used[j - 1] += h;
    }
  };
  const auto moveDown = [&](std::size_t j) {  // the last block of gap j to gap j + 1
    for (; j + 1 < gaps && full(j) && first[j] < first[j + 1]; ++j) {
      const long long h = fit.Heights[first[j + 1] - 1];
      --first[j + 1];
      used[j] -= h;
      used[j + 1] += h;
    }
  };
  for (std::size_t j = 0; j < gaps; ++j) {
    for (std::size_t moves = 0; full(j) && first[j] < first[j + 1] && moves <= n; ++moves) {
      const std::size_t top = first[j], bottom = first[j + 1] - 1;
      const bool up = j > 0 && endsUp(j);
      const bool down = j + 1 < gaps && endsDown(j);
      if (!up && !down) break;
      const long long upBy = up ? wanted[top] + fit.Heights[top] / 2 - fit.Gaps[j - 1].second : 0;
      const long long downBy = down ? fit.Gaps[j + 1].first - (wanted[bottom] + fit.Heights[bottom] / 2) : 0;
      if (up && (!down || upBy < downBy)) {
        const long long h = fit.Heights[top];
        ++first[j];
        used[j] -= h;
        used[j - 1] += h;
        moveUp(j - 1);
      } else {
        const long long h = fit.Heights[bottom];
        --first[j + 1];
        used[j] -= h;
        used[j + 1] += h;
        moveDown(j + 1);
      }
    }
  }
  // Inside each gap: the tops less the heights before them fitted non-decreasing, each below
  // the bound its own latest bottom and those of the blocks after it in the gap set, and
  // clamped to the gap. Blocks of one gap fitted to one value stand end to end: a cluster.
  std::size_t cluster = 0;
  for (std::size_t j = 0; j < gaps; ++j) {
    const std::size_t from = first[j], to = first[j + 1];
    if (from == to) continue;
    std::vector<long long> before(to - from, 0);
    long long total = 0;
    for (std::size_t k = from; k < to; ++k) {
      before[k - from] = total;
      total += fit.Heights[k];
    }
    const std::size_t m = to - from;
    std::vector<double> v(m);
    TBounds bounds{std::vector<double>(m), std::vector<double>(m), std::vector<double>(m),
                   static_cast<double>(fit.Gaps[j].first)};
    long long bound = fit.Gaps[j].second - total;
    double high = std::numeric_limits<double>::max();
    for (std::size_t k = to; k-- > from;) {
      const TBlock& b = FBlocks[fit.Placed[k]];
      if (b.Latest != kNoLatest) bound = std::min(bound, b.Latest - fit.Heights[k] - before[k - from]);
      v[k - from] = static_cast<double>(wanted[k] - before[k - from]);
      bounds.HardHigh[k - from] = static_cast<double>(bound);
      high = std::min(high, static_cast<double>(fit.High[k] - before[k - from]));
      bounds.SoftHigh[k - from] = high;
    }
    double low = std::numeric_limits<double>::lowest();
    for (std::size_t k = from; k < to; ++k) {
      low = std::max(low, static_cast<double>(fit.Low[k] - before[k - from]));
      bounds.SoftLow[k - from] = low;
    }
    NonDecreasingFit(v, bounds);
    long long last = std::numeric_limits<long long>::min();
    for (std::size_t k = from; k < to; ++k) {
      const long long u = std::max(fit.Gaps[j].first, std::llround(v[k - from]));
      if (u != last) ++cluster;
      last = u;
      fit.Tops[k] = u + before[k - from];
      fit.Cluster[k] = cluster;
    }
  }
  // Where the gaps could not hold their blocks (taller together than every gap at the least
  // scale): the blocks after one another past the fixed drawings, inside the room.
  long long end = FRoomTop;
  for (std::size_t k = 0; k < n; ++k) {
    fit.Tops[k] = std::max(fit.Tops[k], end);
    end = fit.Tops[k] + fit.Heights[k];
  }
  if (end > FRoomBottom) {
    long long start = FRoomBottom;
    for (std::size_t k = n; k-- > 0;) {
      fit.Tops[k] = std::min(fit.Tops[k], start - fit.Heights[k]);
      start = fit.Tops[k];
    }
    end = FRoomTop;
    for (std::size_t k = 0; k < n; ++k) {
      fit.Tops[k] = std::max(fit.Tops[k], end);
      end = fit.Tops[k] + fit.Heights[k];
    }
  }
}

namespace {

// The placed blocks, the sorted lines and the gaps between the fixed drawings of a set of
// blocks, with the column's scale where the blocks are taller together than the gaps.
template <class TBlocks, class TFit>
void Prepare(const TBlocks& blocks, const std::vector<std::pair<long long, long long>>& obstacles, long long roomTop,
             long long roomBottom, TFit& fit) {
  long long total = 0, least = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].Line) fit.Lines.push_back(blocks[i].Y);
    if (blocks[i].Height <= 0) continue;
    fit.Placed.push_back(i);
    total += blocks[i].Height;
    least = std::min(least, blocks[i].Height);
  }
  std::sort(fit.Lines.begin(), fit.Lines.end());
  // The room less the fixed drawings; a gap too small for the smallest block at the least local
  // scale counts with the drawings.
  std::vector<std::pair<long long, long long>> covered = obstacles;
  std::sort(covered.begin(), covered.end());
  const long long smallest = least == std::numeric_limits<long long>::max()
                                 ? 0
                                 : TPlacedTexts::ScaledHeight(least, TPlacedTexts::kLeastLocalScale);
  long long from = roomTop;
  for (const auto& [top, bottom] : covered) {
    if (bottom <= from) continue;
    if (top >= roomBottom) break;
    if (top - from >= std::max(1LL, smallest)) fit.Gaps.emplace_back(from, top);
    from = std::max(from, bottom);
  }
  if (roomBottom - from > 0 || fit.Gaps.empty()) fit.Gaps.emplace_back(from, std::max(from, roomBottom));
  long long free = 0;
  for (const auto& [top, bottom] : fit.Gaps) free += bottom - top;
  if (total > free && total > 0) {
    // Down to the hundredth at which the heights as drawn (each rounded) fit.
    int s = std::clamp(static_cast<int>(std::floor(100.0 * static_cast<double>(free) / static_cast<double>(total))),
                       static_cast<int>(100 * kLeastScale), 100);
    const auto drawn = [&](int hundredths) {
      long long sum = 0;
      for (std::size_t i : fit.Placed) sum += TPlacedTexts::ScaledHeight(blocks[i].Height, hundredths / 100.0);
      return sum;
    };
    while (s > 100 * kLeastScale && drawn(s) > free) --s;
    fit.ColumnScale = s / 100.0;
  }
}

}  // namespace

std::vector<long long> TPlacedTexts::Tops(double scale) const {
  TFit fit;
  Prepare(FBlocks, FObstacles, FRoomTop, FRoomBottom, fit);
  Fit(fit, std::vector<double>(fit.Placed.size(), scale));
  std::vector<long long> tops(FBlocks.size());
  for (std::size_t i = 0; i < FBlocks.size(); ++i) tops[i] = FBlocks[i].Top;
  for (std::size_t k = 0; k < fit.Placed.size(); ++k) tops[fit.Placed[k]] = fit.Tops[k];
  return tops;
}

TPlacedTexts::TPlacement TPlacedTexts::Place() const {
  TFit fit;
  Prepare(FBlocks, FObstacles, FRoomTop, FRoomBottom, fit);
  const std::size_t n = fit.Placed.size();
  std::vector<double> scales(n, fit.ColumnScale);
  const int least = static_cast<int>(std::lround(100.0 * std::min(kLeastLocalScale, fit.ColumnScale)));
  Fit(fit, scales);
  // How far a block stands from its wanted centre in a fit.
  const auto distance = [&](const TFit& at, std::size_t k) {
    const TBlock& b = FBlocks[fit.Placed[k]];
    return std::llabs(2 * at.Tops[k] + at.Heights[k] - 2 * b.Top - b.Height) / 2;
  };
  // Whether a block stands on a line it was wanted clear of.
  const auto across = [](const TFit& at, std::size_t k) { return at.Tops[k] < at.Low[k] || at.Tops[k] > at.High[k]; };
  TFit trial = fit;
  for (std::size_t round = 0; round <= 4 * n + 4; ++round) {
    bool changed = false;
    for (std::size_t from = 0; from < n && !changed;) {
      std::size_t to = from;
      long long farthest = 0;
      int scale = 0;  // the largest of the cluster
      bool crossing = false;
      for (; to < n && fit.Cluster[to] == fit.Cluster[from]; ++to) {
        farthest = std::max(farthest, distance(fit, to));
        crossing = crossing || across(fit, to);
        scale = std::max(scale, static_cast<int>(std::lround(100.0 * scales[to])));
      }
      if ((farthest > kReach || crossing) && scale > least) {
        // The largest scale that brings every block of the cluster within the reach.
        int chosen = least;
        std::vector<double> tried = scales;
        for (int s = scale - 1; s > least; --s) {
          for (std::size_t k = from; k < to; ++k) tried[k] = std::min(scales[k], s / 100.0);
          Fit(trial, tried);
          bool within = true;
          for (std::size_t k = from; k < to && within; ++k) within = distance(trial, k) <= kReach && !across(trial, k);
          if (within) {
            chosen = s;
            break;
          }
        }
        for (std::size_t k = from; k < to; ++k) scales[k] = std::min(scales[k], chosen / 100.0);
        Fit(fit, scales);
        changed = true;
      }
      from = to;
    }
    if (!changed) break;
  }
  TPlacement p{std::vector<long long>(FBlocks.size()), std::vector<double>(FBlocks.size(), 1.0)};
  for (std::size_t i = 0; i < FBlocks.size(); ++i) p.Tops[i] = FBlocks[i].Top;
  for (std::size_t k = 0; k < n; ++k) {
    p.Tops[fit.Placed[k]] = fit.Tops[k];
    p.Scales[fit.Placed[k]] = scales[k];
  }
  return p;
}

int TPlacedTexts::DrawLine(TZrDrawIF& f, const TBlock& line, const std::vector<THole>& holes) const {
  // The parts of the line outside the text it meets, left to right. A negative length covers
  // the stretch HLine gives it, from x + length to x: every piece is drawn left to right with
  // a positive length.
  const int start = std::min(line.X, line.X + line.Length);
  const int end = std::max(line.X, line.X + line.Length);
  // The texts stand one below the other: the first whose text ends below the line and those
  // after it that start above it.
  std::vector<std::pair<int, int>> cut;
  auto it = std::upper_bound(holes.begin(), holes.end(), static_cast<long long>(line.Y),
                             [](long long y, const THole& h) { return y < h.Bottom; });
  for (; it != holes.end() && it->Top < line.Y; ++it) cut.emplace_back(it->Left, it->Right);
  for (auto& [left, right] : cut)
    if (left >= right) {
      left = start;
      right = end;
    }
  std::sort(cut.begin(), cut.end());
  // A stub shorter than a line is wide is no piece of it.
  int x = start, pieces = 0;
  const auto piece = [&](int to) {
    if (to - x < kLeastPiece) return;
    f.HLine(x, line.Y, to - x);
    ++pieces;
  };
  for (const auto& [left, right] : cut) {
    piece(std::min(left, end));
    x = std::max(x, right);
    if (x >= end) return pieces;
  }
  piece(end);
  return pieces;
}

void TPlacedTexts::Draw(TZrDrawIF& f, double points) {
  const TPlacement at = Place();
  // Where each placed block's text stands as drawn, in their order (the blocks one below the
  // other): its height less the inset at its scale, its span at its scale and the margin; a
  // block of rows row by row, each at its scale over its own span.
  std::vector<THole> holes;
  const auto across = [](const TSpan& span, double s) {
    if (span.IsEmpty()) return std::pair{0, 0};
    const TSpan drawn = span.At(s);
    return std::pair{drawn.Left - kLineMargin, drawn.Right + kLineMargin};
  };
  for (std::size_t i = 0; i < FBlocks.size(); ++i) {
    const TBlock& b = FBlocks[i];
    if (b.Line || b.Height <= 0) continue;
    const double s = at.Scales[i];
    if (!b.Rows.empty()) {
      for (const TRow& r : b.Rows) {
        const auto [left, right] = across(r.Span, s);
        holes.push_back({at.Tops[i] + Scaled(r.Top, s), at.Tops[i] + Scaled(r.Bottom, s), left, right});
      }
      continue;
    }
    const long long inset = std::llround(static_cast<double>(Inset(b)) * std::min(1.0, s));
    const long long top = at.Tops[i] + inset, bottom = at.Tops[i] + ScaledHeight(b.Height, s) - inset;
    const auto [left, right] = across(b.Span, s);
    holes.push_back({top, bottom, left, right});
  }
  TReport* report = nullptr;
  if (tWatch) {
    report = &tWatch->Reports.emplace_back();
    report->Label = FLabel;
    f.GetOriginX(report->OriginX);
    report->RoomTop = FRoomTop;
    report->RoomBottom = FRoomBottom;
    for (std::size_t i = 0; i < FBlocks.size(); ++i)
      if (!FBlocks[i].Line && FBlocks[i].Height > 0)
        report->Blocks.push_back({FBlocks[i].Top, FBlocks[i].Height, at.Tops[i], at.Scales[i],
                                  FBlocks[i].Latest == kNoLatest ? -1 : FBlocks[i].Latest});
    report->Signs = FObstacles;
  }
  double drawnScale = 1.0;
  for (std::size_t i = 0; i < FBlocks.size(); ++i) {
    const TBlock& b = FBlocks[i];
    if (b.Line) {
      const int pieces = DrawLine(f, b, holes);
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
