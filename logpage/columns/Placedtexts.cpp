#include "Placedtexts.h"

#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kLeastScale = 0.3;

thread_local TPlacedTexts::TWatch* tWatch = nullptr;
thread_local int tWithoutGrowth = 0;

}  // namespace

TPlacedTexts::TWatch::TWatch() { tWatch = this; }

TPlacedTexts::TWatch::~TWatch() { tWatch = nullptr; }

TPlacedTexts::TWithoutGrowth::TWithoutGrowth() { ++tWithoutGrowth; }

TPlacedTexts::TWithoutGrowth::~TWithoutGrowth() { --tWithoutGrowth; }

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

TPlacedTexts::TSpan TPlacedTexts::SeparatorSpan(int centre, double points) {
  const int w = static_cast<int>(std::ceil(points * 35.28 * 0.72));
  return {centre - w / 2, centre + w - w / 2};
}

int TPlacedTexts::Scaled(int length, double scale) {
  return scale >= 1.0 ? length : static_cast<int>(std::lround(length * scale));
}

long long TPlacedTexts::WantedTop(long long top, long long height, long long h, TAnchor anchor) {
  switch (anchor) {
    case TAnchor::Top:
      return top;
    case TAnchor::Foot:
      return top + height - h;
    case TAnchor::Middle:
      break;
  }
  return top + (height - h) / 2;
}

void TPlacedTexts::Add(long long top, long long height, TDrawBlock draw, TSpan span, TAnchor anchor) {
  FBlocks.push_back({top, height, std::move(draw), span, {}, anchor});
}

void TPlacedTexts::AddRows(long long top, long long height, TDrawBlock draw, std::vector<TRow> rows) {
  TSpan span;
  for (const TRow& r : rows) span = span.United(r.Span);
  Add(top, height, std::move(draw), span);
  std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.Top < b.Top; });
  FBlocks.back().Rows = std::move(rows);
}

void TPlacedTexts::AddAbove(long long top, long long height, TDrawBlock draw, TSpan span, long long latestBottom) {
  Add(top, height, std::move(draw), span, TAnchor::Foot);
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
      Add(t.Top, height, std::move(t.Draw), t.Span, t.Anchor);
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

namespace {

// The first of the sorted values above y (upper) or at or above it, searched out from the one
// found last (hint), where the next search of a walk down the column mostly ends nearby.
std::size_t SearchFrom(const std::vector<long long>& v, long long y, std::size_t& hint, bool upper) {
  const auto before = [&](std::size_t j) { return upper ? v[j] <= y : v[j] < y; };
  const std::size_t n = v.size();
  std::size_t lo = 0, hi = std::min(hint, n), step = 1;
  if (hi < n && before(hi)) {
    lo = hi + 1;
    hi = lo;
    while (hi < n && before(hi)) {
      lo = hi + 1;
      hi = lo + step;
      step *= 2;
    }
    hi = std::min(hi, n);
  } else {
    lo = hi;
    while (lo > 0 && !before(lo - 1)) {
      hi = lo - 1;
      lo = hi > step ? hi - step : 0;
      step *= 2;
    }
  }
  hint = static_cast<std::size_t>(std::partition_point(v.begin() + static_cast<std::ptrdiff_t>(lo),
                                                       v.begin() + static_cast<std::ptrdiff_t>(hi),
                                                       [&](long long x) { return upper ? x <= y : x < y; }) -
                                  v.begin());
  return hint;
}

}  // namespace

long long TPlacedTexts::ClearOfLines(const std::vector<long long>& lines, long long top, long long height,
                                     long long inset, std::size_t& hint) const {
  // The text from top + inset to top + height - inset; a line at either end does not cross it.
  const auto crossed = [&](long long t) {
    const std::size_t i = SearchFrom(lines, t + inset, hint, true);
    return i < lines.size() && lines[i] < t + height - inset;
  };
  if (lines.empty() || !crossed(top)) return top;
  long long best = top, distance = kReach + 1;
  // The gaps between neighbouring lines (the room's edges closing the first and the last)
  // that lie within the reach.
  std::size_t from = hint;
  auto it = lines.begin() + static_cast<std::ptrdiff_t>(SearchFrom(lines, top - kReach - height, from, false));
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
// between; where they do not, above the lower) and inside its hard ones (the gap, a latest
// bottom, a crowd's distance from the places). Each block keeps its own soft bounds; a run of
// pooled values stands at its mean, clamped to the tightest bounds of the run. The hard bounds
// are taken as the least the order implies (a lower bound holds for every value after it, an
// upper one for every value before it), and every value ends inside them.
struct TBounds {
  std::vector<double> SoftLow, SoftHigh, HardLow, HardHigh;
};

void NonDecreasingFit(std::vector<double>& v, TBounds& b) {
  const std::size_t m = v.size();
  for (std::size_t i = 1; i < m; ++i) b.HardLow[i] = std::max(b.HardLow[i], b.HardLow[i - 1]);
  for (std::size_t i = m - 1; i-- > 0;) b.HardHigh[i] = std::min(b.HardHigh[i], b.HardHigh[i + 1]);
  struct TPool {
    double Sum;
    std::size_t Count;
    double SoftLow, SoftHigh, HardLow, HardHigh;
  };
  const auto value = [](const TPool& p) {
    double x = p.Sum / static_cast<double>(p.Count);
    // Where the lines leave no room, the run keeps below the line over its first text.
    x = p.SoftLow <= p.SoftHigh ? std::clamp(x, p.SoftLow, p.SoftHigh) : std::max(x, p.SoftLow);
    return std::max(p.HardLow, std::min(x, p.HardHigh));
  };
  std::vector<TPool> pools;
  pools.reserve(m);
  for (std::size_t i = 0; i < m; ++i) {
    pools.push_back({v[i], 1, b.SoftLow[i], b.SoftHigh[i], b.HardLow[i], b.HardHigh[i]});
    while (pools.size() > 1 && value(pools[pools.size() - 2]) > value(pools.back())) {
      TPool& p = pools[pools.size() - 2];
      p.Sum += pools.back().Sum;
      p.Count += pools.back().Count;
      p.SoftLow = std::max(p.SoftLow, pools.back().SoftLow);
      p.SoftHigh = std::min(p.SoftHigh, pools.back().SoftHigh);
      p.HardLow = std::max(p.HardLow, pools.back().HardLow);
      p.HardHigh = std::min(p.HardHigh, pools.back().HardHigh);
      pools.pop_back();
    }
  }
  std::size_t i = 0;
  for (const TPool& p : pools)
    for (std::size_t k = 0; k < p.Count; ++k, ++i)
      v[i] = std::clamp(value(p), b.HardLow[i], std::max(b.HardLow[i], b.HardHigh[i]));
}

constexpr std::size_t kFree = std::numeric_limits<std::size_t>::max();
constexpr long long kFar = std::numeric_limits<long long>::max() / 4;

}  // namespace

// What a fit works on: the placed blocks (those with a height) and the lines, sorted once, and
// the gaps between the fixed drawings; then the tops and clusters of one fit.
struct TPlacedTexts::TFit {
  std::vector<std::size_t> Placed;  // indices into FBlocks
  std::vector<long long> Lines;     // every band line's y, ascending
  std::vector<std::size_t> LineBlocks;  // the band lines (indices into FBlocks), by y
  std::vector<std::pair<long long, long long>> Gaps;
  double ColumnScale = 1.0;
  // Kept between fits: the distance from its place a crowd's block stays within (-1: none)
  // and the gap the crowd's placement put it in.
  std::vector<long long> Limit;
  std::vector<std::size_t> Forced;
  // One fit:
  std::vector<long long> Heights, Places, Wanted, Tops;
  std::vector<long long> Low, High;  // the tops between the lines each block is wanted between
  std::vector<std::size_t> Gap, Cluster;
  std::vector<long long> Early, Late;  // a crowd's earliest and latest tops, while it is placed
  std::size_t LineHint = 0;            // where the last search of the lines ended
};

void TPlacedTexts::Want(TFit& fit, std::size_t k, double scale) const {
  const TBlock& b = FBlocks[fit.Placed[k]];
  const long long h = ScaledHeight(b.Height, scale);
  fit.Heights[k] = h;
  fit.Places[k] = WantedTop(b.Top, b.Height, h, b.Anchor);
  const long long inset = std::llround(static_cast<double>(Inset(b)) * std::min(1.0, scale));
  long long t = ClearOfLines(fit.Lines, fit.Places[k], h, inset, fit.LineHint);
  // A text narrow enough to leave the lines it stands on in pieces stays at its place.
  if (t != fit.Places[k] && LinesTakenWhole(fit, k, fit.Places[k], scale, 1) == 0) t = fit.Places[k];
  fit.Wanted[k] = t;
  // Clear of the lines there: kept between the nearest above and below it.
  fit.Low[k] = -kFar;
  fit.High[k] = kFar;
  const auto below =
      fit.Lines.begin() + static_cast<std::ptrdiff_t>(SearchFrom(fit.Lines, t + inset, fit.LineHint, true));
  if (below == fit.Lines.end() || *below >= t + h - inset) {
    if (below != fit.Lines.begin()) fit.Low[k] = std::min(t, *std::prev(below) + kLineMargin - inset);
    if (below != fit.Lines.end()) fit.High[k] = std::max(t, *below - kLineMargin - h + inset);
  }
}

void TPlacedTexts::FitRun(TFit& fit, std::size_t from, std::size_t to, long long top, long long bottom) const {
  // The tops less the heights before them fitted non-decreasing, each below the bound its own
  // latest bottom and those of the blocks after it set, inside top..bottom, and a crowd's block
  // within its distance of its place.
  const std::size_t m = to - from;
  if (m == 0) return;
  std::vector<long long> before(m, 0);
  long long total = 0;
  for (std::size_t k = from; k < to; ++k) {
    before[k - from] = total;
    total += fit.Heights[k];
  }
  std::vector<double> v(m);
  TBounds bounds{std::vector<double>(m), std::vector<double>(m), std::vector<double>(m), std::vector<double>(m)};
  for (std::size_t k = from; k < to; ++k) {
    const std::size_t i = k - from;
    const TBlock& b = FBlocks[fit.Placed[k]];
    long long low = top, high = bottom - total;
    if (b.Latest != kNoLatest) high = std::min(high, b.Latest - fit.Heights[k] - before[i]);
    if (fit.Limit[k] >= 0) {
      low = std::max(low, fit.Places[k] - fit.Limit[k] - before[i]);
      high = std::min(high, fit.Places[k] + fit.Limit[k] - before[i]);
    }
    v[i] = static_cast<double>(fit.Wanted[k] - before[i]);
    bounds.HardLow[i] = static_cast<double>(low);
    bounds.HardHigh[i] = static_cast<double>(high);
    bounds.SoftLow[i] = static_cast<double>(fit.Low[k] - before[i]);
    bounds.SoftHigh[i] = static_cast<double>(fit.High[k] - before[i]);
  }
  NonDecreasingFit(v, bounds);
  for (std::size_t k = from; k < to; ++k) fit.Tops[k] = std::max(top, std::llround(v[k - from])) + before[k - from];
}

void TPlacedTexts::Fit(TFit& fit, const std::vector<double>& scales) const {
  const std::size_t n = fit.Placed.size();
  for (auto* v : {&fit.Heights, &fit.Places, &fit.Wanted, &fit.Tops, &fit.Low, &fit.High}) v->assign(n, 0);
  fit.Gap.assign(n, 0);
  fit.Cluster.assign(n, 0);
  if (fit.Limit.size() != n) fit.Limit.assign(n, -1);
  if (fit.Forced.size() != n) fit.Forced.assign(n, kFree);
  if (n == 0) return;
  // Each block at its scale, then into a gap between the lines nearby.
  for (std::size_t k = 0; k < n; ++k) Want(fit, k, scales[k]);
  const std::vector<long long>& wanted = fit.Wanted;
  // The gap of each block: the one holding its wanted centre, or where that falls on a fixed
  // drawing the nearer of the two beside it; never above the gap of the block before. A crowd's
  // block keeps the gap of the crowd's placement, and the blocks about it keep their order
  // with it.
  const std::size_t gaps = fit.Gaps.size();
  std::vector<std::size_t> first(gaps + 1, n);  // the first block of each gap
  {
    std::vector<std::size_t>& gap = fit.Gap;
    for (std::size_t k = 0; k < n; ++k) {
      if (fit.Forced[k] != kFree) {
        gap[k] = fit.Forced[k];
        continue;
      }
      const long long c = wanted[k] + fit.Heights[k] / 2;
      auto it = std::upper_bound(fit.Gaps.begin(), fit.Gaps.end(), c,
                                 [](long long y, const std::pair<long long, long long>& g) { return y < g.first; });
      std::size_t j = it == fit.Gaps.begin() ? 0 : static_cast<std::size_t>(it - fit.Gaps.begin()) - 1;
      if (c >= fit.Gaps[j].second && j + 1 < gaps && fit.Gaps[j + 1].first - c <= c - fit.Gaps[j].second) ++j;
      gap[k] = j;
    }
    for (std::size_t k = n, cap = gaps - 1; k-- > 0;) {
      if (fit.Forced[k] != kFree)
        cap = fit.Forced[k];
      else
        gap[k] = std::min(gap[k], cap);
    }
    for (std::size_t k = 1; k < n; ++k) gap[k] = std::max(gap[k], gap[k - 1]);
    for (std::size_t k = n; k-- > 0;) first[gap[k]] = k;
    for (std::size_t j = gaps; j-- > 0;) first[j] = std::min(first[j], first[j + 1]);
  }
  // Gaps too small for their blocks pass the first or the last on to the neighbour whose edge
  // is nearer its wanted centre (the deeper on a tie), where the passing on comes to rest; a
  // neighbour made too full passes on its own first or last further the same way. A crowd's
  // block is not passed on.
  std::vector<long long> used(gaps, 0);
  for (std::size_t j = 0; j < gaps; ++j)
    for (std::size_t k = first[j]; k < first[j + 1]; ++k) used[j] += fit.Heights[k];
  const auto capacity = [&](std::size_t j) { return fit.Gaps[j].second - fit.Gaps[j].first; };
  const auto movable = [&](std::size_t k) { return fit.Forced[k] == kFree; };
  // Whether the first block of gap j, passed up, and the first blocks it pushes on from the
  // gaps above come to rest in a gap with room for the block arriving there.
  const auto endsUp = [&](std::size_t j) {
    long long arriving = fit.Heights[first[j]];
    for (std::size_t i = j; i-- > 0;) {
      if (used[i] + arriving <= capacity(i)) return true;
      if (first[i] < first[i + 1]) {
        if (!movable(first[i])) return false;
        arriving = fit.Heights[first[i]];
      }
    }
    return false;
  };
  // The same for the last block of gap j passed down.
  const auto endsDown = [&](std::size_t j) {
    long long arriving = fit.Heights[first[j + 1] - 1];
    for (std::size_t i = j + 1; i < gaps; ++i) {
      if (used[i] + arriving <= capacity(i)) return true;
      if (first[i] < first[i + 1]) {
        if (!movable(first[i + 1] - 1)) return false;
        arriving = fit.Heights[first[i + 1] - 1];
      }
    }
    return false;
  };
  const auto full = [&](std::size_t j) { return used[j] > capacity(j); };
  const auto moveUp = [&](std::size_t j) {  // the first block of gap j to gap j - 1
    for (; j > 0 && full(j) && first[j] < first[j + 1] && movable(first[j]); --j) {
      const long long h = fit.Heights[first[j]];
      ++first[j];
      used[j] -= h;
      used[j - 1] += h;
    }
  };
  const auto moveDown = [&](std::size_t j) {  // the last block of gap j to gap j + 1
    for (; j + 1 < gaps && full(j) && first[j] < first[j + 1] && movable(first[j + 1] - 1); ++j) {
      const long long h = fit.Heights[first[j + 1] - 1];
      --first[j + 1];
      used[j] -= h;
      used[j + 1] += h;
    }
  };
  for (std::size_t j = 0; j < gaps; ++j) {
    for (std::size_t moves = 0; full(j) && first[j] < first[j + 1] && moves <= n; ++moves) {
      const std::size_t top = first[j], bottom = first[j + 1] - 1;
      const bool up = j > 0 && movable(top) && endsUp(j);
      const bool down = j + 1 < gaps && movable(bottom) && endsDown(j);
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
  // Inside each gap the least squares fit; blocks of one gap standing end to end: a cluster.
  std::size_t cluster = 0;
  for (std::size_t j = 0; j < gaps; ++j) {
    const std::size_t from = first[j], to = first[j + 1];
    for (std::size_t k = from; k < to; ++k) fit.Gap[k] = j;
    FitRun(fit, from, to, fit.Gaps[j].first, fit.Gaps[j].second);
    for (std::size_t k = from; k < to; ++k) {
      if (k == from || fit.Tops[k] != fit.Tops[k - 1] + fit.Heights[k - 1]) ++cluster;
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
    if (blocks[i].Line && blocks[i].Length != 0) fit.LineBlocks.push_back(i);
    if (blocks[i].Height <= 0) continue;
    fit.Placed.push_back(i);
    total += blocks[i].Height;
    least = std::min(least, blocks[i].Height);
  }
  std::sort(fit.Lines.begin(), fit.Lines.end());
  std::stable_sort(fit.LineBlocks.begin(), fit.LineBlocks.end(),
                   [&](std::size_t a, std::size_t b) { return blocks[a].Y < blocks[b].Y; });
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

namespace {

using TGaps = std::vector<std::pair<long long, long long>>;

// The gap holding y, or the first below it (the count of gaps where none is).
std::size_t GapFrom(const TGaps& gaps, long long y) {
  auto it = std::upper_bound(gaps.begin(), gaps.end(), y,
                             [](long long v, const std::pair<long long, long long>& g) { return v < g.first; });
  std::size_t j = it == gaps.begin() ? 0 : static_cast<std::size_t>(it - gaps.begin()) - 1;
  if (j < gaps.size() && y >= gaps[j].second) ++j;
  return j;
}

// The earliest top from t on, in gap j or a later one, that holds a block h high.
bool SettleDown(const TGaps& gaps, std::size_t& j, long long& t, long long h) {
  for (; j < gaps.size(); ++j) {
    const long long at = std::max(t, gaps[j].first);
    if (at + h <= gaps[j].second) {
      t = at;
      return true;
    }
  }
  return false;
}

// The latest top from t up, in gap j or an earlier one, that holds a block h high.
bool SettleUp(const TGaps& gaps, std::size_t& j, long long& t, long long h) {
  for (;; --j) {
    const long long at = std::min(t, gaps[j].second - h);
    if (at >= gaps[j].first) {
      t = at;
      return true;
    }
    if (j == 0) return false;
  }
}

}  // namespace

// A run of blocks in their order (heights, places and latest bottoms) between the bottom of
// what stands before it and the top of what stands after it, and the search for the least
// largest distance from the places at which they fit there.
struct TPlacedTexts::TCrowdSearch {
  const TGaps& Gaps;
  const std::vector<long long>& Heights;
  const std::vector<long long>& Places;
  const std::vector<long long>& Latest;
  std::size_t From, To;
  long long After, Before;  // the bottom above the run, the top below it

  // Each block at the earliest top at or below the previous one's bottom and no higher than
  // its place less d, pushed down past the fixed drawings: whether each then stands no lower
  // than its place plus d and ends by its latest bottom, and the last by the run's end.
  bool Earliest(long long d, std::vector<long long>* tops = nullptr) const {
    long long prev = After;
    std::size_t j = GapFrom(Gaps, prev);
    for (std::size_t k = From; k < To; ++k) {
      long long t = std::max(prev, Places[k] - d);
      if (!SettleDown(Gaps, j, t, Heights[k]) || t > Places[k] + d || t + Heights[k] > Latest[k]) return false;
      if (tops) (*tops)[k] = t;
      prev = t + Heights[k];
    }
    return prev <= Before;
  }
  // The same from the run's end up: each block at its latest top.
  bool Latests(long long d, std::vector<long long>& tops) const {
    long long next = Before;
    std::size_t j = GapFrom(Gaps, next - 1);
    if (j >= Gaps.size()) j = Gaps.size() - 1;
    for (std::size_t k = To; k-- > From;) {
      long long t = std::min({next - Heights[k], Places[k] + d, Latest[k] - Heights[k]});
      if (!SettleUp(Gaps, j, t, Heights[k]) || t < Places[k] - d || t < After) return false;
      tops[k] = t;
      next = t;
    }
    return true;
  }
  // The least d (0.01 mm) at which the run fits, by halving (the check holds for every d above
  // one at which it holds); -1 where it fits at none.
  long long Least(long long most) const {
    // No placement inside the run's room stands further from a place than its far end.
    long long far = 0;
    for (std::size_t k = From; k < To; ++k) far = std::max({far, Places[k] - After, Before - Places[k]});
    most = std::min(most, far + 1);
    if (!Earliest(most)) return -1;
    long long lo = -1, hi = most;
    while (hi - lo > 1) {
      const long long mid = lo + (hi - lo) / 2;
      (Earliest(mid) ? hi : lo) = mid;
    }
    return hi;
  }
};

// The crowd's blocks given the distance d from their places they stay within and the gaps of
// a placement within it nearest their targets: each block between its earliest and its latest
// top at d, and no higher than the block before it allows.
void TPlacedTexts::ForceCrowd(TFit& fit, const TCrowdSearch& search, long long d) const {
  const std::size_t a = search.From, b = search.To;
  std::vector<long long>& earliest = fit.Early;
  std::vector<long long>& latest = fit.Late;
  earliest.resize(fit.Placed.size());
  latest.resize(fit.Placed.size());
  search.Earliest(d, &earliest);
  if (!search.Latests(d, latest))
    for (std::size_t k = a; k < b; ++k) latest[k] = earliest[k];
  long long prev = search.After;
  std::size_t j = GapFrom(fit.Gaps, prev);
  for (std::size_t k = a; k < b; ++k) {
    const long long low = std::max(prev, earliest[k]);
    long long t = std::clamp(fit.Wanted[k], low, std::max(low, latest[k]));
    if (!SettleDown(fit.Gaps, j, t, fit.Heights[k])) j = fit.Gaps.size() - 1;
    fit.Limit[k] = d;
    fit.Forced[k] = j;
    prev = t + fit.Heights[k];
  }
}

// Whether the crowd at the scale (hundredths) stands within the reach and clear of the lines
// it is wanted clear of, fitted alone between the blocks about it.
bool TPlacedTexts::CrowdClears(TFit& fit, const TCrowdSearch& search, int hundredths,
                               const std::vector<double>& scales) const {
  const std::size_t a = search.From, b = search.To;
  for (std::size_t k = a; k < b; ++k) Want(fit, k, std::min(scales[k], hundredths / 100.0));
  if (!search.Earliest(kReach)) return false;
  std::vector<long long> limit(fit.Limit.begin() + a, fit.Limit.begin() + b);
  std::vector<std::size_t> forced(fit.Forced.begin() + a, fit.Forced.begin() + b);
  ForceCrowd(fit, search, kReach);
  bool clear = true;
  for (std::size_t from = a; from < b && clear;) {
    std::size_t to = from + 1;
    while (to < b && fit.Forced[to] == fit.Forced[from]) ++to;
    const std::size_t g = fit.Forced[from];
    const long long top = from == a ? std::max(fit.Gaps[g].first, search.After) : fit.Gaps[g].first;
    const long long bottom = to == b ? std::min(fit.Gaps[g].second, search.Before) : fit.Gaps[g].second;
    FitRun(fit, from, to, top, bottom);
    for (std::size_t k = from; k < to && clear; ++k)
      clear =
          fit.Tops[k] >= fit.Low[k] && fit.Tops[k] <= fit.High[k] && std::llabs(fit.Tops[k] - fit.Places[k]) <= kReach;
    from = to;
  }
  std::copy(limit.begin(), limit.end(), fit.Limit.begin() + a);
  std::copy(forced.begin(), forced.end(), fit.Forced.begin() + a);
  return clear;
}

bool TPlacedTexts::PlaceCrowds(TFit& fit, std::vector<double>& scales, double least, bool growth) const {
  const std::size_t n = fit.Placed.size();
  if (n == 0) return false;
  bool grown = false;
  std::vector<long long> latest(n);
  const std::vector<long long> unbound(n, kFar);
  for (std::size_t k = 0; k < n; ++k) {
    const long long l = FBlocks[fit.Placed[k]].Latest;
    latest[k] = l == kNoLatest ? kFar : l;
  }
  // Down the column at the reach, each block at its earliest top: the start of the chain of
  // blocks it stands in end to end (the first that stands no higher than its place less the
  // reach begins one), and the blocks that stand past the reach there or in the fit.
  std::vector<long long> early(n), earlyEnd(n);
  std::vector<std::size_t> start(n);
  std::vector<char> flagged(n, 0);
  {
    long long prev = FRoomTop;
    std::size_t j = GapFrom(fit.Gaps, prev);
    for (std::size_t k = 0; k < n; ++k) {
      const long long h = fit.Heights[k], at = fit.Places[k] - kReach;
      start[k] = k == 0 || at >= prev ? k : start[k - 1];
      long long t = std::max(prev, at);
      bool within = SettleDown(fit.Gaps, j, t, h);
      within = within && t <= fit.Places[k] + kReach && t + h <= latest[k];
      early[k] = t;
      earlyEnd[k] = prev = t + h;
      flagged[k] = !within || std::llabs(fit.Tops[k] - fit.Places[k]) > kReach;
    }
    if (prev > FRoomBottom) flagged[n - 1] = 1;
  }
  const int leastH = static_cast<int>(std::lround(100.0 * least));
  const long long most = FRoomBottom - FRoomTop;
  bool any = false;
  std::size_t settled = 0;  // the end of the last crowd placed
  for (std::size_t from = 0; from < n;) {
    std::size_t to = from + 1;
    while (to < n && start[to] == start[from]) ++to;
    bool crowded = false;
    for (std::size_t k = from; k < to && !crowded; ++k) crowded = flagged[k] != 0;
    if (!crowded) {
      from = to;
      continue;
    }
    // The crowd: drawn as it is where it fits within the reach, else at the largest scale that
    // fits it within the reach, else at the least; the blocks before it that its least largest
    // distance reaches join it.
    std::size_t a = from, b = to;
    int scale = 0;
    long long d = -1;
    // Where no order of the crowd meets its latest bottoms inside the room, its least largest
    // distance without them: a text above its line then stands below it, in its order. Tried
    // again with them whenever the crowd grows (its first block only falls and its last only
    // rises, so the search ends).
    bool loose = false;
    // Where a crowd has no fit even without its latest bottoms, the chains before it join it
    // one by one down to the last crowd placed (an order of the grown crowd may have room the
    // crowd alone has not); where none fits, the crowd keeps its own first block, so that a
    // growth that fails shrinks none of the blocks before it.
    std::size_t ownFirst = a;
    bool failing = false;
    // Whether a growth found the fit the crowd keeps.
    bool tookIn = false;
    // Where the crowd fits only loose, the chains before it join it one by one as well, each
    // growth searched with its latest bottoms alone; where none meets them, the crowd as it was
    // (its first and last block) is searched again loose, once.
    bool looseGrowth = false, restored = false;
    std::size_t looseFirst = a, looseEnd = b;
    const auto at = [&](int hundredths) {
      for (std::size_t k = a; k < b; ++k) Want(fit, k, std::min(scales[k], hundredths / 100.0));
    };
    for (;;) {
      TCrowdSearch search{fit.Gaps, fit.Heights, fit.Places, loose ? unbound : latest, a, b,
                          a > 0 ? earlyEnd[a - 1] : FRoomTop, b < n ? early[b] : FRoomBottom};
      scale = 0;
      for (std::size_t k = a; k < b; ++k) scale = std::max(scale, static_cast<int>(std::lround(100.0 * scales[k])));
      at(scale);
      d = search.Least(most);
      if (d < 0 || d > kReach) {
        at(leastH);
        d = search.Least(most);
        if (d >= 0 && d <= kReach && scale > leastH) {
          // The largest scale within the reach, by halving between the least and the crowd's own;
          // where the crowd then stands on a line it is wanted clear of, the largest that also
          // clears the lines, each scale chosen checked; else the least.
          int lo = leastH, hi = scale;
          while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            at(mid);
            (search.Earliest(kReach) ? lo : hi) = mid;
          }
          if (!CrowdClears(fit, search, lo, scales)) {
            hi = lo + 1;
            lo = leastH;
            if (CrowdClears(fit, search, lo, scales)) {
              while (hi - lo > 1) {
                const int mid = (lo + hi) / 2;
                (CrowdClears(fit, search, mid, scales) ? lo : hi) = mid;
              }
              if (!CrowdClears(fit, search, lo, scales)) lo = leastH;
            }
          }
          at(lo);
          d = search.Least(most);
          scale = lo;
        } else {
          scale = leastH;
        }
      }
      if (d < 0 && !loose && looseGrowth) {
        if (a > settled) {
          a = std::max(settled, start[a - 1]);
          continue;
        }
        // No growth meets the latest bottoms: the crowd's own blocks at their own sizes again.
        for (std::size_t k = a; k < b; ++k)
          if (k < looseFirst || k >= looseEnd) Want(fit, k, scales[k]);
        a = looseFirst;
        b = looseEnd;
        looseGrowth = false;
        restored = true;
        loose = true;
        continue;
      }
      if (d < 0 && !loose) {
        loose = true;
        continue;
      }
      if (d < 0 && growth && a > settled) {
        if (!failing) ownFirst = a;
        failing = true;
        a = std::max(settled, start[a - 1]);
        loose = false;
        continue;
      }
      if (d < 0) {
        if (failing) {
          // The blocks taken in for the growth stand at their own scales again.
          for (std::size_t k = a; k < ownFirst; ++k) Want(fit, k, scales[k]);
          a = ownFirst;
        }
        break;
      }
      if (failing || (looseGrowth && !loose)) tookIn = true;
      failing = false;
      if (a > settled && fit.Places[a] - d < search.After) {
        // Back to the first chain that stands free of the one before it at that distance, not
        // into a crowd placed before it (which it starts from at that one's earliest).
        do a = std::max(settled, start[a - 1]);
        while (a > settled && fit.Places[a] - d < earlyEnd[a - 1]);
        // The grown crowd may have an order that meets every latest bottom.
        loose = false;
        continue;
      }
      // The chain after it joins it where the room it leaves the crowd holds the crowd off.
      if (b < n && d > kReach) {
        TCrowdSearch open = search;
        open.Before = FRoomBottom;
        const long long free = open.Least(most);
        if (free >= 0 && free < d) {
          // On through every chain the crowd at that distance pushes off its earliest top.
          fit.Early.resize(n);
          open.Earliest(free, &fit.Early);
          long long prev = fit.Early[b - 1] + fit.Heights[b - 1];
          std::size_t j = GapFrom(fit.Gaps, prev);
          while (b < n && early[b] < prev) {
            const std::size_t chain = start[b];
            for (; b < n && start[b] == chain; ++b) {
              long long t = std::max(prev, fit.Places[b] - free);
              if (!SettleDown(fit.Gaps, j, t, fit.Heights[b])) t = prev;
              prev = t + fit.Heights[b];
            }
          }
          loose = false;
          continue;
        }
      }
      if (loose && growth && !tookIn && !looseGrowth && !restored && a > settled) {
        looseFirst = a;
        looseEnd = b;
        looseGrowth = true;
        loose = false;
        a = std::max(settled, start[a - 1]);
        continue;
      }
      break;
    }
    to = b;
    grown = grown || (tookIn && d >= 0);
    if (d < 0) {
      // No order of the crowd meets its latest bottoms inside the room: drawn at the least
      // scale, fitted as the rest.
      for (std::size_t k = a; k < b; ++k) scales[k] = std::min(scales[k], least);
      any = true;
      from = to;
      continue;
    }
    any = true;
    const TCrowdSearch search{fit.Gaps, fit.Heights, fit.Places, loose ? unbound : latest, a, b,
                              a > 0 ? earlyEnd[a - 1] : FRoomTop,
                              b < n ? early[b] : FRoomBottom};
    ForceCrowd(fit, search, d);
    int own = 0;
    for (std::size_t k = a; k < b; ++k) own = std::max(own, static_cast<int>(std::lround(100.0 * scales[k])));
    for (std::size_t k = a; k < b; ++k) {
      scales[k] = std::min(scales[k], scale / 100.0);
      // A crowd brought within the reach may use all of it to stand clear of its lines.
      fit.Limit[k] = std::max(fit.Limit[k], kReach);
      // What the crowds after it start from: its earliest tops at its distance.
      early[k] = fit.Early[k];
      earlyEnd[k] = fit.Early[k] + fit.Heights[k];
    }
    // A crowd that keeps its size within the reach holds no crowd after it off: that one may
    // join it.
    if (d > kReach || scale < own) settled = b;
    from = to;
  }
  if (any) Fit(fit, scales);
  return grown;
}

void TPlacedTexts::HolesOf(const TBlock& b, long long top, double s, std::vector<THole>& holes) const {
  const auto across = [](const TSpan& span, double scale) {
    if (span.IsEmpty()) return std::pair{0, 0};
    const TSpan drawn = span.At(scale);
    return std::pair{drawn.Left - kLineMargin, drawn.Right + kLineMargin};
  };
  if (!b.Rows.empty()) {
    for (const TRow& r : b.Rows) {
      const auto [left, right] = across(r.Span, s);
      holes.push_back({top + Scaled(r.Top, s), top + Scaled(r.Bottom, s), left, right});
    }
    return;
  }
  const long long inset = std::llround(static_cast<double>(Inset(b)) * std::min(1.0, s));
  const auto [left, right] = across(b.Span, s);
  holes.push_back({top + inset, top + ScaledHeight(b.Height, s) - inset, left, right});
}

int TPlacedTexts::LinesTakenWhole(const TFit& fit, std::size_t k, long long top, double s, int most) const {
  std::vector<THole> holes;
  HolesOf(FBlocks[fit.Placed[k]], top, s, holes);
  long long from = holes.front().Top, to = holes.front().Bottom;
  for (const THole& h : holes) {
    from = std::min(from, h.Top);
    to = std::max(to, h.Bottom);
  }
  int whole = 0;
  auto it = std::upper_bound(fit.LineBlocks.begin(), fit.LineBlocks.end(), from,
                             [&](long long y, std::size_t i) { return y < FBlocks[i].Y; });
  for (; it != fit.LineBlocks.end() && FBlocks[*it].Y < to && whole < most; ++it)
    whole += LinePieces(FBlocks[*it], holes, nullptr) == 0;
  return whole;
}

bool TPlacedTexts::StandsClear(const TFit& fit) const {
  const std::size_t n = fit.Placed.size();
  if (n == 0 || fit.Lines.empty()) return true;
  // The gaps less each line and the margin either side (the text's inset inside its block
  // taken off it).
  const long long clear = kLineMargin - Inset(FBlocks[fit.Placed[0]]);
  TGaps gaps;
  std::size_t l = 0;
  for (const auto& [gapTop, gapBottom] : fit.Gaps) {
    long long at = gapTop;
    while (l > 0 && fit.Lines[l - 1] + clear > gapTop) --l;
    for (; l < fit.Lines.size() && fit.Lines[l] - clear < gapBottom; ++l) {
      if (fit.Lines[l] + clear <= at) continue;
      if (fit.Lines[l] - clear > at) gaps.emplace_back(at, fit.Lines[l] - clear);
      at = fit.Lines[l] + clear;
    }
    if (at < gapBottom) gaps.emplace_back(at, gapBottom);
  }
  if (gaps.empty()) return false;
  std::vector<long long> latest(n);
  for (std::size_t k = 0; k < n; ++k)
    latest[k] = FBlocks[fit.Placed[k]].Latest == kNoLatest ? kFar : FBlocks[fit.Placed[k]].Latest;
  const TCrowdSearch search{gaps, fit.Heights, fit.Places, latest, 0, n, FRoomTop, FRoomBottom};
  return search.Earliest(kReach);
}

bool TPlacedTexts::ClearClusters(TFit& fit, std::vector<double>& scales, double least, bool clearAtSize) const {
  const std::size_t n = fit.Placed.size();
  const int leastH = static_cast<int>(std::lround(100.0 * least));
  const auto across = [&](std::size_t k) { return fit.Tops[k] < fit.Low[k] || fit.Tops[k] > fit.High[k]; };
  const auto within = [&](std::size_t k) {
    return std::llabs(fit.Tops[k] - fit.Places[k]) <= std::max(kReach, fit.Limit[k]);
  };
  bool changed = false;
  struct TSaved {
    long long Height, Place, Wanted, Low, High, Top;
  };
  std::vector<TSaved> saved;
  for (std::size_t from = 0; from < n;) {
    std::size_t to = from;
    int scale = 0;
    bool crossing = false, inReach = true;
    for (; to < n && fit.Cluster[to] == fit.Cluster[from]; ++to) {
      crossing = crossing || across(to);
      inReach = inReach && within(to);
      scale = std::max(scale, static_cast<int>(std::lround(100.0 * scales[to])));
    }
    if (!crossing || !inReach || scale <= leastH) {
      from = to;
      continue;
    }
    // Tried alone between the blocks about it, which keep their places.
    const std::size_t g = fit.Gap[from];
    const long long top =
        from > 0 && fit.Gap[from - 1] == g ? fit.Tops[from - 1] + fit.Heights[from - 1] : fit.Gaps[g].first;
    const long long bottom = to < n && fit.Gap[to] == g ? fit.Tops[to] : fit.Gaps[g].second;
    saved.clear();
    for (std::size_t k = from; k < to; ++k)
      saved.push_back({fit.Heights[k], fit.Places[k], fit.Wanted[k], fit.Low[k], fit.High[k], fit.Tops[k]});
    const auto clears = [&](int hundredths) {
      for (std::size_t k = from; k < to; ++k) Want(fit, k, std::min(scales[k], hundredths / 100.0));
      FitRun(fit, from, to, top, bottom);
      for (std::size_t k = from; k < to; ++k)
        if (across(k) || !within(k)) return false;
      return true;
    };
    // How many lines the cluster's blocks leave no piece of where the fit puts them.
    const auto wholeLines = [&](int hundredths) {
      int count = 0;
      for (std::size_t k = from; k < to; ++k)
        count += LinesTakenWhole(fit, k, fit.Tops[k], std::min(scales[k], hundredths / 100.0), 1);
      return count;
    };
    const int whole = wholeLines(scale);
    // The largest scale that clears by halving, each scale chosen checked; where none does and
    // the cluster leaves a line no piece as it is, while the column cannot stand clear of its
    // lines at its size, the largest scale down to the least at which it leaves the fewest lines
    // no piece, where that is fewer; else as it is.
    if (!clearAtSize && clears(leastH)) {
      int lo = leastH, hi = scale;
      while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (clears(mid) ? lo : hi) = mid;
      }
      for (std::size_t k = from; k < to; ++k) scales[k] = std::min(scales[k], lo / 100.0);
      changed = true;
    } else if (whole > 0 && !clearAtSize) {
      int chosen = scale, fewest = whole;
      for (int h = scale - 1; h >= leastH && fewest > 0; --h) {
        for (std::size_t k = from; k < to; ++k) Want(fit, k, std::min(scales[k], h / 100.0));
        FitRun(fit, from, to, top, bottom);
        bool inside = true;
        for (std::size_t k = from; k < to && inside; ++k) inside = within(k);
        if (!inside) continue;
        if (const int c = wholeLines(h); c < fewest) {
          fewest = c;
          chosen = h;
        }
      }
      if (chosen < scale) {
        for (std::size_t k = from; k < to; ++k) scales[k] = std::min(scales[k], chosen / 100.0);
        changed = true;
      }
    }
    for (std::size_t k = from; k < to; ++k) {
      const TSaved& s = saved[k - from];
      fit.Heights[k] = s.Height;
      fit.Places[k] = s.Place;
      fit.Wanted[k] = s.Wanted;
      fit.Low[k] = s.Low;
      fit.High[k] = s.High;
      fit.Tops[k] = s.Top;
    }
    from = to;
  }
  return changed;
}

void TPlacedTexts::MoveOffWholeLines(TFit& fit, const std::vector<double>& scales) const {
  // The most blocks one move pushes on: a move stays local, the walk down the column linear.
  constexpr std::size_t kMostPushed = 32;
  const std::size_t n = fit.Placed.size();
  if (fit.LineBlocks.empty()) return;
  // Whether block j may stand from top, moved down (or up): by the end of its gap and of the
  // room, and its latest bottom (or by the top of its gap and of the room), within the reach
  // of its place (or its crowd's distance, or no farther than it stood).
  const auto allowed = [&](std::size_t j, long long top, bool down) {
    const long long bound = std::max({kReach, fit.Limit[j], std::llabs(fit.Tops[j] - fit.Places[j])});
    if (std::llabs(top - fit.Places[j]) > bound) return false;
    if (!down) return top >= fit.Gaps[fit.Gap[j]].first && top >= FRoomTop;
    const long long bottom = top + fit.Heights[j], latest = FBlocks[fit.Placed[j]].Latest;
    return bottom <= fit.Gaps[fit.Gap[j]].second && bottom <= FRoomBottom && (latest == kNoLatest || bottom <= latest);
  };
  // A move of block k by some distance with the blocks it pushes on: the first block moved,
  // the tops of the blocks moved from it on, and how many fewer lines they leave no piece.
  struct TMove {
    std::size_t First = 0;
    std::vector<long long> Tops;
    int Gain = 0;
  };
  // Block k moved by (down where positive), pushing on the blocks after it (before it) that it
  // would overlap; false where one of them may not stand there or the move pushes too many.
  const auto tryMove = [&](std::size_t k, long long by, TMove& m) {
    m.Tops.clear();
    m.Gain = 0;
    const bool down = by > 0;
    long long top = fit.Tops[k] + by;
    for (std::size_t j = k;;) {
      if (!allowed(j, top, down)) return false;
      m.Tops.push_back(top);
      m.First = j;
      const bool last = down ? j + 1 >= n || fit.Tops[j + 1] >= top + fit.Heights[j]
                             : j == 0 || fit.Tops[j - 1] + fit.Heights[j - 1] <= top;
      if (last) break;
      if (m.Tops.size() >= kMostPushed) return false;
      if (down) {
        top += fit.Heights[j];
        ++j;
      } else {
        --j;
        top -= fit.Heights[j];
      }
    }
    if (down)
      m.First = k;
    else
      std::reverse(m.Tops.begin(), m.Tops.end());
    for (std::size_t i = 0; i < m.Tops.size(); ++i) {
      const std::size_t j = m.First + i;
      m.Gain += LinesTakenWhole(fit, j, fit.Tops[j], scales[j]) - LinesTakenWhole(fit, j, m.Tops[i], scales[j]);
    }
    return m.Gain > 0;
  };
  std::vector<THole> holes;
  std::vector<long long> bare;
  TMove downward, upward, between, nearest;
  for (std::size_t k = 0; k < n; ++k) {
    if (LinesTakenWhole(fit, k, fit.Tops[k], scales[k], 1) == 0) continue;
    // Down until the lowest line through its text meets its top edge, or up until the highest
    // line it leaves no piece meets its bottom edge (the lines above that may keep their pieces
    // through it).
    holes.clear();
    HolesOf(FBlocks[fit.Placed[k]], fit.Tops[k], scales[k], holes);
    long long from = holes.front().Top, to = holes.front().Bottom;
    for (const THole& h : holes) {
      from = std::min(from, h.Top);
      to = std::max(to, h.Bottom);
    }
    long long down = 0, up = 0;
    bare.clear();
    for (auto it = std::upper_bound(fit.LineBlocks.begin(), fit.LineBlocks.end(), from,
                                    [&](long long y, std::size_t i) { return y < FBlocks[i].Y; });
         it != fit.LineBlocks.end() && FBlocks[*it].Y < to; ++it) {
      down = std::max(down, FBlocks[*it].Y - from);
      if (LinePieces(FBlocks[*it], holes, nullptr) != 0) continue;
      if (up == 0) up = to - FBlocks[*it].Y;
      bare.push_back(FBlocks[*it].Y);
    }
    // Both from the same tops; the one that leaves fewer lines no piece, down on a tie.
    const bool byDown = down > 0 && tryMove(k, down, downward);
    const bool byUp = up > 0 && tryMove(k, -up, upward);
    const TMove* chosen = byDown && (!byUp || downward.Gain >= upward.Gain) ? &downward : byUp ? &upward : nullptr;
    // A block of rows may also stand where a line it leaves no piece passes between two of its
    // rows, at the middle of their gap: the nearest such move, where it leaves fewer lines no
    // piece than the moves above.
    long long nearestBy = 0;
    for (long long y : bare)
      for (std::size_t i = 0; i + 1 < holes.size(); ++i) {
        const long long gapTop = holes[i].Bottom, gapBottom = holes[i + 1].Top;
        if (gapTop >= gapBottom) continue;
        const long long by = y - (gapTop + gapBottom) / 2;
        if (by == 0 || !tryMove(k, by, between)) continue;
        const bool better = !chosen || between.Gain > chosen->Gain ||
                            (chosen == &nearest && between.Gain == chosen->Gain && std::llabs(by) < nearestBy);
        if (!better) continue;
        std::swap(nearest, between);
        nearestBy = std::llabs(by);
        chosen = &nearest;
      }
    if (!chosen) continue;
    for (std::size_t i = 0; i < chosen->Tops.size(); ++i) fit.Tops[chosen->First + i] = chosen->Tops[i];
  }
}

double TPlacedTexts::LeastScale() const {
  if (FFullSize) return 1.0;
  TFit fit;
  Prepare(FBlocks, FObstacles, FRoomTop, FRoomBottom, fit);
  return std::min(kLeastLocalScale, fit.ColumnScale);
}

TPlacedTexts::TPlacement TPlacedTexts::Place() const {
  TPlacement with = PlaceWith(tWithoutGrowth == 0);
  if (!with.Grown) return with;
  // The growth kept only where the column gains by it: more texts above their lines, no more
  // lines left out whole.
  TPlacement without = PlaceWith(false);
  const auto [aboveWith, outWith] = Outcome(with);
  const auto [aboveWithout, outWithout] = Outcome(without);
  if (aboveWith > aboveWithout && outWith <= outWithout) return with;
  without.GrowthGivenUp = true;
  return without;
}

std::pair<int, int> TPlacedTexts::Outcome(const TPlacement& p) const {
  std::vector<THole> holes;
  int above = 0;
  for (std::size_t i = 0; i < FBlocks.size(); ++i) {
    const TBlock& b = FBlocks[i];
    if (b.Line || b.Height <= 0) continue;
    HolesOf(b, p.Tops[i], p.Scales[i], holes);
    above += b.Latest != kNoLatest && p.Tops[i] + ScaledHeight(b.Height, p.Scales[i]) <= b.Latest;
  }
  int out = 0;
  for (const TBlock& b : FBlocks)
    if (b.Line && b.Length != 0) out += LinePieces(b, holes, nullptr) == 0;
  return {above, out};
}

TPlacedTexts::TPlacement TPlacedTexts::PlaceWith(bool growth) const {
  TFit fit;
  Prepare(FBlocks, FObstacles, FRoomTop, FRoomBottom, fit);
  if (FFullSize) fit.ColumnScale = 1.0;
  const std::size_t n = fit.Placed.size();
  std::vector<double> scales(n, fit.ColumnScale);
  const double least = FFullSize ? 1.0 : std::min(kLeastLocalScale, fit.ColumnScale);
  Fit(fit, scales);
  const bool clear = StandsClear(fit);
  const bool grown = PlaceCrowds(fit, scales, least, growth);
  for (int round = 0; round < 4 && ClearClusters(fit, scales, least, clear); ++round) Fit(fit, scales);
  MoveOffWholeLines(fit, scales);
  TPlacement p{std::vector<long long>(FBlocks.size()), std::vector<double>(FBlocks.size(), 1.0), grown};
  for (std::size_t i = 0; i < FBlocks.size(); ++i) p.Tops[i] = FBlocks[i].Top;
  for (std::size_t k = 0; k < n; ++k) {
    p.Tops[fit.Placed[k]] = fit.Tops[k];
    p.Scales[fit.Placed[k]] = scales[k];
  }
  return p;
}

int TPlacedTexts::LinePieces(const TBlock& line, const std::vector<THole>& holes, TZrDrawIF* f) {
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
    if (f) f->HLine(x, line.Y, to - x);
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
  for (std::size_t i = 0; i < FBlocks.size(); ++i)
    if (!FBlocks[i].Line && FBlocks[i].Height > 0) HolesOf(FBlocks[i], at.Tops[i], at.Scales[i], holes);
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
    report->Grown = at.Grown;
    report->GrowthGivenUp = at.GrowthGivenUp;
  }
  double drawnScale = 1.0;
  for (std::size_t i = 0; i < FBlocks.size(); ++i) {
    const TBlock& b = FBlocks[i];
    if (b.Line) {
      const int pieces = LinePieces(b, holes, &f);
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
