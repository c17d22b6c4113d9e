// The orientation gauges: outlines, then arrows whose points are truncated toward zero, the
// tip first and the barbs from the truncated tip, and each value's text at the nearest place
// near the tip that is clear of the gauge's outline (0.2 mm inside the cell's rules where it
// can), else at the first place clear of the labels and the arrow.
#include "Titlegauge.h"

#include "Logviewertextresource.h"
#include "Textink.h"
#include "Titleblock.h"
#include "ZrDrawBase.h"
#include "ZrDrawIF.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr double kPi = 3.141592653589793;

struct TGauge {
  int X1, Y1, X2, Y2;  // centre on page size 1 and 2
  int LeftRule, RightRule;  // the vertical rules of its cell (V items)
  int FirstLabel, LastLabel;  // its small labels (L items)
};
constexpr TGauge kAngle{4450, 5300, 6500, 7350, 4, 5, 38, 42};
constexpr TGauge kDirection{6350, 5300, 9300, 7350, 6, 10, 43, 50};
constexpr TGauge kSlope{7850, 5150, 11500, 7200, 11, 13, 51, 54};

// A value's text keeps this far from the labels' ink and the other values' (0.01 mm).
constexpr int kLabelClearance = 20;
// Half the width of the arrows and the cell's rules (code 1); the frame's bottom rule H4 is
// drawn at code 3.
constexpr int kHalfLine = 7;
constexpr int kHalfFrameLine = 13;
// The stretch of the arrow at its tip that a value anchored there may touch.
constexpr double kTipReach = 20;
// A value moved clear of its gauge's outline keeps its ink this far from the ink of the cell's
// rules where it can, else just inside them; it moves no farther than kOutlineReach from its
// anchor (the length of the move), else no farther than kWideReach, in steps of kMoveStep
// before it is drawn back toward the anchor one unit at a time.
constexpr int kRuleClearance = 20;
constexpr int kOutlineReach = 250;
constexpr int kWideReach = 350;
constexpr int kMoveStep = 5;
// The moves are looked up in squares of this side, each listing what a move in it may meet.
constexpr int kBucket = 50;
// The circle and arcs of the outlines, as the placer sees them: a full circle is this many
// chords, each inside the drawn curve by less than 0.3 units; a value keeps one unit more than
// half a line width from them for that and for the painter's rounding of the curve.
constexpr int kCircleChords = 96;
constexpr int kOutlineClearance = kHalfLine + 1;

int Trunc(double v) { return static_cast<int>(v); }  // toward zero

std::uint32_t Raw(const TFixFloat& value) { return static_cast<std::uint32_t>(value.GetValue()); }

// One drawn piece of a gauge's outline: its straight lines, or a curve as chords with the
// circle it lies on.
struct TOutlinePiece {
  std::vector<QLineF> Lines;
  QPointF Centre;
  double Radius = 0;  // 0 for straight lines
};

// What a value of one gauge must keep clear of, as the title block draws it.
struct TGaugeSurround {
  int PageSize = 0;
  QRect Cell;                 // inside the cell's rules
  std::vector<QRect> Labels;  // the ink of its labels
  std::vector<TOutlinePiece> Outline;  // the gauge's outline as DrawGaugeOutlines draws it
};

// The chords of the arc of radius r about (cx, cy) from the angle `from` (degrees,
// anticlockwise on the page from the right) through `span`.
TOutlinePiece ArcChords(int cx, int cy, int r, double from, double span) {
  TOutlinePiece piece{{}, QPointF(cx, cy), static_cast<double>(r)};
  const int n = std::max(1, static_cast<int>(std::ceil(kCircleChords * span / 360)));
  const auto at = [&](int k) {
    const double t = (from + span * k / n) * kPi / 180;
    return QPointF(cx + r * std::cos(t), cy - r * std::sin(t));
  };
  for (int k = 0; k < n; ++k) piece.Lines.emplace_back(at(k), at(k + 1));
  return piece;
}

// The outline of the gauge on the page size, as DrawGaugeOutlines draws it.
std::vector<TOutlinePiece> OutlineOf(const TGauge& g, int pageSize);

// The gauges' texts: the title block sets 4 or 6 points and keeps the width ratio at 100.
TTextInkStyle GaugeTextStyle(int pageSize, int standardFont = 1) {
  return {standardFont, pageSize == 1 ? 4.0 : 6.0, 100};
}

// The gauge drawn at (cx, cy) with the arrow length, when it is one of the title block's.
std::optional<TGaugeSurround> SurroundOf(const TGauge& g, int cx, int cy, int length) {
  TGaugeSurround s;
  if (cx == g.X1 && cy == g.Y1 && length == 400) s.PageSize = 1;
  else if (cx == g.X2 && cy == g.Y2 && length == 600) s.PageSize = 2;
  else return std::nullopt;
  const bool small = s.PageSize == 1;
  const auto x = [&](int v) { return small ? TitleVLine(v).Pos1.x : TitleVLine(v).Pos2.x; };
  const auto y = [&](int h) { return small ? TitleHLine(h).Pos1.y : TitleHLine(h).Pos2.y; };
  s.Cell = QRect(QPoint(x(g.LeftRule) + kHalfLine, y(7) + kHalfLine),
                 QPoint(x(g.RightRule) - kHalfLine, y(4) - kHalfFrameLine));
  s.Outline = OutlineOf(g, s.PageSize);
  for (int i = g.FirstLabel; i <= g.LastLabel; ++i) {
    const TZrLabelData& label = TitleLabel(i);
    const TZrPoint at = small ? label.Pos1 : label.Pos2;
    const QString text = label.Text.isEmpty() ? GetTitleBlockText(label.TextId) : label.Text;
    // The vertical label (L54) is drawn in the vertical Mincho face.
    const QRect ink = TextInkBox(GaugeTextStyle(s.PageSize, i == 54 ? 3 : 1), at.x, at.y, label.Align, text,
                                 small ? label.Width1 : label.Width2);
    if (!ink.isEmpty()) s.Labels.push_back(ink);
  }
  return s;
}

// The part of the segment inside the rectangle (Liang-Barsky); false when none.
bool ClipSegment(QLineF& l, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = l.dx(), dy = l.dy();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  l = QLineF(l.pointAt(t0), l.pointAt(t1));
  return true;
}

// Finds the place of a value's text. Clear means: its ink keeps kLabelClearance from every
// label and other value, touches no line of its arrow but the tip and stays inside the cell.
// The place is the nearest that is clear and also touches no line of the gauge's outline, of
// the first tier that has one: (1) within kOutlineReach of the anchor and kRuleClearance inside
// the cell's rules; (2) within kOutlineReach; (3) within kWideReach and kRuleClearance inside
// the rules; (4) within kWideReach. Else the first clear place of the moves along and across
// the text's line; else the anchor.
class TValuePlacer {
 public:
  TValuePlacer(const TGaugeSurround& s, const std::vector<QRect>& others, std::vector<QLineF> arrow)
      : FSurround(s), FArrow(std::move(arrow)) {
    FObstacles = s.Labels;
    FObstacles.insert(FObstacles.end(), others.begin(), others.end());
  }

  // The shift of the text (from its anchor, whose ink is `ink`) to draw it at.
  QPoint Place(const QRect& ink, int align, TGaugeValueSearch* search) const {
    TGaugeValueSearch found;
    std::optional<QPoint> d = NearestOffOutline(ink, found);
    if (!d) {
      found.Tier = 5;
      d = PlaceOffLabels(ink, align);
    }
    if (search) *search = found;
    return *d;
  }

 private:
  // The moves tried off the outline: the lattice of kMoveStep within kWideReach, shortest first
  // (those of one length in rows from the top, each from the left).
  static const std::vector<QPoint>& OutlineMoves() {
    static const std::vector<QPoint> moves = [] {
      std::vector<QPoint> m;
      for (int dy = -kWideReach; dy <= kWideReach; dy += kMoveStep)
        for (int dx = -kWideReach; dx <= kWideReach; dx += kMoveStep)
          if (dx * dx + dy * dy <= kWideReach * kWideReach) m.emplace_back(dx, dy);
      std::stable_sort(m.begin(), m.end(), [](const QPoint& a, const QPoint& b) {
        return QPoint::dotProduct(a, a) < QPoint::dotProduct(b, b);
      });
      return m;
    }();
    return moves;
  }

  // A rectangle of moves: the moves d from (Left, Top) to (Right, Bottom); none when Left > Right
  // or Top > Bottom.
  struct TMoves {
    int Left = 0, Top = 0, Right = -1, Bottom = -1;
    bool Takes(const QPoint& d) const { return d.x() >= Left && d.x() <= Right && d.y() >= Top && d.y() <= Bottom; }
    bool Holds(const TMoves& m) const {
      return m.Left >= Left && m.Right <= Right && m.Top >= Top && m.Bottom <= Bottom;
    }
    bool Empty() const { return Left > Right || Top > Bottom; }
  };
  // The moves that keep the ink inside the area.
  static TMoves MovesInside(const QRect& area, const QRect& ink) {
    if (!area.isValid()) return {};
    return {area.left() - ink.left(), area.top() - ink.top(), area.right() - ink.right(), area.bottom() - ink.bottom()};
  }
  // What a moved ink is tested against: a label's or value's ink, a line of the arrow or of the
  // outline (a chord of its curves), with the moves for which its box meets the moved ink's.
  struct TThing {
    TMoves Moves;
    const QRect* Box = nullptr;  // an ink, else the line
    QLineF Line;
    int Grow = 0;  // for a line: the half width the ink keeps from it
  };
  // The things the ink may meet within kWideReach, listed per square of moves: one list after
  // another in one array, each square's things in the order they were added.
  class TThings {
   public:
    TThings(const TValuePlacer& placer, const QRect& ink) {
      std::size_t lines = placer.FArrow.size();
      for (const TOutlinePiece& piece : placer.FSurround.Outline) lines += piece.Lines.size();
      FThings.reserve(placer.FObstacles.size() + lines);
      for (const QRect& o : placer.FObstacles)
        // InkBoxesMeet(ink + d, o, kLabelClearance) only where d lies in this box.
        Add(TThing{{o.left() - ink.right() - kLabelClearance + 1, o.top() - ink.bottom() - kLabelClearance + 1,
                    o.right() - ink.left() + kLabelClearance - 1, o.bottom() - ink.top() + kLabelClearance - 1},
                   &o, {}, 0});
      const auto addLine = [&](const QLineF& l, int grow) {
        // The grown ink runs from ink.left() + d - grow to ink.left() + width + d + grow.
        const QRectF b = QRectF(l.p1(), l.p2()).normalized();
        const int x0 = static_cast<int>(std::floor(b.left() - ink.left() - ink.width() - grow)) - 1;
        const int x1 = static_cast<int>(std::ceil(b.right() - ink.left() + grow)) + 1;
        const int y0 = static_cast<int>(std::floor(b.top() - ink.top() - ink.height() - grow)) - 1;
        const int y1 = static_cast<int>(std::ceil(b.bottom() - ink.top() + grow)) + 1;
        Add(TThing{{x0, y0, x1, y1}, nullptr, l, grow});
      };
      for (const QLineF& l : placer.FArrow) addLine(l, kHalfLine);
      for (const TOutlinePiece& piece : placer.FSurround.Outline)
        for (const QLineF& l : piece.Lines) addLine(l, kOutlineClearance);
      // The squares' lists: each square's count, then where its list starts, then the things.
      FFirst.fill(0);
      for (const TThing& t : FThings)
        ForEachSquare(t, [&](std::size_t square) { ++FFirst[square + 1]; });
      for (std::size_t square = 0; square < kSquares; ++square) FFirst[square + 1] += FFirst[square];
      FListed.resize(FFirst[kSquares]);
      std::array<int, kSquares> next;
      std::copy(FFirst.begin(), FFirst.end() - 1, next.begin());
      for (std::size_t k = 0; k < FThings.size(); ++k)
        ForEachSquare(FThings[k], [&](std::size_t square) { FListed[next[square]++] = static_cast<int>(k); });
      FBlocked.fill(-1);
    }
    // Whether the ink moved by d is clear of every thing, each tested only where its box meets
    // the moved ink; `tests` counts those tests.
    bool Clear(const QRect& ink, const QPoint& d, int& tests) const {
      const std::size_t square = Square(d);
      if (Blocked(ink, square, tests)) return false;
      const QRect box = ink.translated(d);
      for (int i = FFirst[square]; i < FFirst[square + 1]; ++i) {
        const TThing& t = FThings[FListed[i]];
        if (!t.Moves.Takes(d)) continue;
        ++tests;
        if (t.Box) {
          if (InkBoxesMeet(box, *t.Box, kLabelClearance)) return false;
          continue;
        }
        QLineF l = t.Line;
        if (ClipSegment(l, QRectF(box).adjusted(-t.Grow, -t.Grow, t.Grow, t.Grow))) return false;
      }
      return true;
    }

   private:
    static constexpr int kSide = 2 * kWideReach / kBucket + 1;
    static constexpr std::size_t kSquares = static_cast<std::size_t>(kSide) * kSide;

    // Whether some thing meets the ink wherever in the square it is moved (then none of the
    // square's moves is tested one by one): a label or value whose moves take in the square's,
    // or a line meeting the part of the ink every such move covers. Found once per square.
    bool Blocked(const QRect& ink, std::size_t square, int& tests) const {
      signed char& known = FBlocked[square];
      if (known >= 0) return known > 0;
      known = 0;
      const int x0 = -kWideReach + static_cast<int>(square % kSide) * kBucket;
      const int y0 = -kWideReach + static_cast<int>(square / kSide) * kBucket;
      // Every move in the square, those of the drawing back included.
      const TMoves moves{x0, y0, std::min(x0 + kBucket - 1, kWideReach), std::min(y0 + kBucket - 1, kWideReach)};
      // The ink's part common to every move of the square (none where the square is wider).
      const QRect core(QPoint(ink.left() + moves.Right, ink.top() + moves.Bottom),
                       QPoint(ink.right() + moves.Left, ink.bottom() + moves.Top));
      for (int i = FFirst[square]; i < FFirst[square + 1]; ++i) {
        const TThing& t = FThings[FListed[i]];
        if (t.Box) {
          ++tests;
          if (t.Moves.Holds(moves)) return (known = 1) > 0;
          continue;
        }
        if (core.isEmpty()) continue;
        QLineF l = t.Line;
        if (!QRectF(l.p1(), l.p2()).normalized().intersects(QRectF(core).adjusted(-t.Grow, -t.Grow, t.Grow, t.Grow)))
          continue;
        ++tests;
        if (ClipSegment(l, QRectF(core).adjusted(-t.Grow, -t.Grow, t.Grow, t.Grow))) return (known = 1) > 0;
      }
      return false;
    }
    static int Index(int v) { return std::clamp((v + kWideReach) / kBucket, 0, kSide - 1); }
    static std::size_t Square(const QPoint& d) {
      return static_cast<std::size_t>(Index(d.y())) * kSide + Index(d.x());
    }
    // The moves of the thing within kWideReach; none when they lie beyond it.
    static TMoves WithinReach(const TMoves& m) {
      return {std::max(m.Left, -kWideReach), std::max(m.Top, -kWideReach), std::min(m.Right, kWideReach),
              std::min(m.Bottom, kWideReach)};
    }
    template <class Visit>
    static void ForEachSquare(const TThing& t, Visit&& visit) {
      const TMoves moves = WithinReach(t.Moves);
      for (int y = Index(moves.Top); y <= Index(moves.Bottom); ++y)
        for (int x = Index(moves.Left); x <= Index(moves.Right); ++x)
          visit(static_cast<std::size_t>(y) * kSide + x);
    }
    void Add(const TThing& t) {
      if (!WithinReach(t.Moves).Empty()) FThings.push_back(t);
    }
    std::vector<TThing> FThings;
    std::vector<int> FListed;                // every square's things, square after square
    std::array<int, kSquares + 1> FFirst;    // where each square's list starts in FListed
    mutable std::array<signed char, kSquares> FBlocked;  // per square: -1 not yet known
  };

  // The nearest place of the first tier that has one (see the class): one walk of the moves,
  // shortest first, each tried for the tier its length and its room from the rules give it; it
  // ends at a place of tier 1, or past kOutlineReach with one of tier 2, or at one of tier 3.
  // The place found is drawn back toward the anchor one unit at a time along x or y while it
  // stays clear with the room of its tier.
  std::optional<QPoint> NearestOffOutline(const QRect& ink, TGaugeValueSearch& search) const {
    const QRect& cell = FSurround.Cell;
    if (cell.width() < ink.width() || cell.height() < ink.height()) return std::nullopt;
    const QRect room = cell.adjusted(kRuleClearance, kRuleClearance, -kRuleClearance, -kRuleClearance);
    const TThings things(*this, ink);
    // The moves that keep the ink inside the cell, and kRuleClearance inside its rules.
    const TMoves inCell = MovesInside(cell, ink), inRoom = MovesInside(room, ink);
    std::optional<QPoint> first[5];
    int tier = 0;
    for (const QPoint& move : OutlineMoves()) {
      const bool near = QPoint::dotProduct(move, move) <= kOutlineReach * kOutlineReach;
      if (!near && first[2]) break;
      if (!inCell.Takes(move)) continue;
      const int t = (near ? 1 : 3) + (inRoom.Takes(move) ? 0 : 1);
      if (first[t] || !things.Clear(ink, move, search.InkTests)) continue;
      first[t] = move;
      if (t == 1 || t == 3) break;
    }
    for (int t = 1; t <= 4 && tier == 0; ++t)
      if (first[t]) tier = t;
    if (tier == 0) return std::nullopt;
    const TMoves& kept = tier % 2 ? inRoom : inCell;
    const auto clear = [&](const QPoint& d) { return kept.Takes(d) && things.Clear(ink, d, search.InkTests); };
    const auto back = [](int v) { return v > 0 ? -1 : v < 0 ? 1 : 0; };
    QPoint d = *first[tier];
    for (bool moved = true; moved;) {
      moved = false;
      for (const QPoint step : {QPoint(back(d.x()), 0), QPoint(0, back(d.y()))})
        if (!step.isNull() && clear(d + step)) {
          d += step;
          moved = true;
        }
    }
    search.Tier = tier;
    return d;
  }
  // The first clear place of the moves along and across the text's line; the anchor when
  // none is.
  QPoint PlaceOffLabels(const QRect& ink, int align) const {
    if (Clear(ink)) return {};
    // Along the line away from what it meets first, then across it (down for a text hanging
    // from its anchor, up for one standing on it).
    if (auto d = Shift(ink, true, AwaySign(ink))) return {*d, 0};
    const int across = align & zaTop ? 1 : align & zaBottom ? -1 : 0;
    if (across != 0)
      if (auto d = Shift(ink, false, across)) return {0, *d};
    // Where neither alone clears (a text wider than the cell leaves beside the tip, or one
    // reaching the frame's bottom), the least move along and across together.
    return LeastMove(ink).value_or(QPoint());
  }

  bool MeetsArrow(const QRect& box) const {
    const QRectF grown = QRectF(box).adjusted(-kHalfLine, -kHalfLine, kHalfLine, kHalfLine);
    for (QLineF l : FArrow)
      if (ClipSegment(l, grown)) return true;
    return false;
  }
  bool Clear(const QRect& box) const {
    if (!FSurround.Cell.contains(box)) return false;
    for (const QRect& o : FObstacles)
      if (InkBoxesMeet(box, o, kLabelClearance)) return false;
    return !MeetsArrow(box);
  }
  // Away from the first label or value the ink meets, else from its arrow, else into the cell.
  int AwaySign(const QRect& ink) const {
    for (const QRect& o : FObstacles)
      if (InkBoxesMeet(ink, o, kLabelClearance)) return ink.center().x() >= o.center().x() ? 1 : -1;
    if (MeetsArrow(ink)) return ink.center().x() >= FArrow.front().p1().x() ? 1 : -1;
    return ink.left() < FSurround.Cell.left() ? 1 : -1;
  }
  // The least shift in the direction (sign) along x (horizontal) or y that takes the ink
  // kLabelClearance clear of every label and value it meets (and into the cell), when that
  // place is clear; none once it would leave the cell ahead.
  std::optional<int> Shift(const QRect& ink, bool horizontal, int sign) const {
    const QRect& cell = FSurround.Cell;
    // A move along one axis cannot bring the ink inside the cell across it.
    if (horizontal ? ink.top() < cell.top() || ink.bottom() > cell.bottom()
                   : ink.left() < cell.left() || ink.right() > cell.right())
      return std::nullopt;
    const int cellLo = horizontal ? cell.left() : cell.top(), cellHi = horizontal ? cell.right() : cell.bottom();
    int d = 0;
    for (std::size_t step = 0; step <= FObstacles.size() + 1; ++step) {
      const QRect box = horizontal ? ink.translated(sign * d, 0) : ink.translated(0, sign * d);
      const int lo = horizontal ? box.left() : box.top(), hi = horizontal ? box.right() : box.bottom();
      if (sign > 0 ? hi > cellHi : lo < cellLo) return std::nullopt;
      int more = sign > 0 ? std::max(0, cellLo - lo) : std::max(0, hi - cellHi);
      for (const QRect& o : FObstacles) {
        if (!InkBoxesMeet(box, o, kLabelClearance)) continue;
        const int oLo = horizontal ? o.left() : o.top(), oHi = horizontal ? o.right() : o.bottom();
        more = std::max(more, sign > 0 ? oHi + kLabelClearance - lo : hi - (oLo - kLabelClearance));
      }
      if (more == 0) return Clear(box) ? std::optional<int>(sign * d) : std::nullopt;
      d += more;
    }
    return std::nullopt;
  }

  // The shifts along one axis (x when horizontal) that bring the ink's edge to an edge of
  // the cell, kLabelClearance beside a label or value, or just clear of an arrow's line
  // within the band the ink takes across that axis after the shift `across`.
  std::vector<int> EdgeShifts(const QRect& ink, bool horizontal, int across) const {
    const QRect box = horizontal ? ink.translated(0, across) : ink.translated(across, 0);
    const int lo = horizontal ? box.left() : box.top(), hi = horizontal ? box.right() : box.bottom();
    const QRect& cell = FSurround.Cell;
    std::vector<int> shifts{0, (horizontal ? cell.left() : cell.top()) - lo,
                            (horizontal ? cell.right() : cell.bottom()) - hi};
    const auto beside = [&](double edgeLo, double edgeHi, double gap) {
      shifts.push_back(static_cast<int>(std::ceil(edgeHi + gap - lo)));
      shifts.push_back(static_cast<int>(std::floor(edgeLo - gap - hi)));
    };
    for (const QRect& o : FObstacles)
      beside(horizontal ? o.left() : o.top(), horizontal ? o.right() : o.bottom(), kLabelClearance);
    const QRectF grown = QRectF(box).adjusted(-kHalfLine, -kHalfLine, kHalfLine, kHalfLine);
    const QRectF band = horizontal ? QRectF(-1e9, grown.top(), 2e9, grown.height())
                                   : QRectF(grown.left(), -1e9, grown.width(), 2e9);
    for (QLineF l : FArrow) {
      if (!ClipSegment(l, band)) continue;
      const double a = horizontal ? l.x1() : l.y1(), b = horizontal ? l.x2() : l.y2();
      beside(std::min(a, b), std::max(a, b), kHalfLine + 1);
    }
    return shifts;
  }
  // The clear place nearest the anchor among the shifts that bring one of the ink's edges to
  // what it must clear, along, across, or both.
  std::optional<QPoint> LeastMove(const QRect& ink) const {
    std::optional<QPoint> best;
    const auto consider = [&](int dx, int dy) {
      const QPoint d(dx, dy);
      if (best && QPoint::dotProduct(d, d) >= QPoint::dotProduct(*best, *best)) return;
      if (Clear(ink.translated(d))) best = d;
    };
    for (int dy : EdgeShifts(ink, false, 0))
      for (int dx : EdgeShifts(ink, true, dy)) consider(dx, dy);
    for (int dx : EdgeShifts(ink, true, 0))
      for (int dy : EdgeShifts(ink, false, dx)) consider(dx, dy);
    return best;
  }

  const TGaugeSurround& FSurround;
  std::vector<QLineF> FArrow;
  std::vector<QRect> FObstacles;
};

// Shaft from the centre to (ex, ey), head through the two barbs, then the text at the tip,
// moved to the first clear place when the gauge is one of the title block's.
// ySign is +1 when the barbs go back by - cos (angle and slope), -1 for the direction gauge.
void DrawArrow(TZrDrawIF& facade, const std::optional<TGaugeSurround>& surround, std::vector<QRect>* values,
               TGaugeValueSearch* search, int cx, int cy, int length, double a, int ex, int ey, int ySign, int align,
               const TFixFloat& value) {
  facade.MoveTo(cx, cy);
  facade.LineTo(ex, ey);
  const double h = length * 0.2;
  const double b1 = a - 0.18;
  const double b2 = a + 0.18;
  const QPoint barb1(Trunc(ex - std::sin(b1) * h), Trunc(ey - ySign * std::cos(b1) * h));
  const QPoint barb2(Trunc(ex - std::sin(b2) * h), Trunc(ey - ySign * std::cos(b2) * h));
  facade.MoveTo(barb1.x(), barb1.y());
  facade.LineTo(ex, ey);
  facade.LineTo(barb2.x(), barb2.y());
  const QString text = value.GetText() + u'°';
  int x = ex, y = ey;
  if (surround) {
    const QPointF tip(ex, ey);
    std::vector<QLineF> arrow;
    // Each line from its far end up to kTipReach short of the tip.
    for (const QPointF from : {QPointF(cx, cy), QPointF(barb1), QPointF(barb2)}) {
      const QLineF l(from, tip);
      if (l.length() > kTipReach) arrow.emplace_back(from, l.pointAt(1 - kTipReach / l.length()));
    }
    const TTextInkStyle style = GaugeTextStyle(surround->PageSize);
    const QRect ink = TextInkBox(style, ex, ey, align, text);
    if (!ink.isEmpty()) {
      const QPoint shift = TValuePlacer(*surround, values ? *values : std::vector<QRect>{}, arrow).Place(ink, align, search);
      x += shift.x();
      y += shift.y();
      if (values) values->push_back(ink.translated(shift));
    }
  }
  facade.DrawString(x, y, align, text);
}

// One stroke of a gauge's outline as the title block draws it: a polyline (its first point
// moved to, the others drawn to), or the arc of `Radius` about `Centre` from `From` through
// `Span` degrees (anticlockwise on the page from the right; 360 a whole circle).
struct TOutlineStroke {
  std::vector<QPoint> Points;
  QPoint Centre;
  int Radius = 0;
  int From = 0, Span = 0;
  QPoint ArcPoint(int degrees) const {
    const double t = degrees * kPi / 180;
    return Centre + QPoint(static_cast<int>(std::lround(Radius * std::cos(t))),
                           -static_cast<int>(std::lround(Radius * std::sin(t))));
  }
};

// The strokes of the gauge's outline on the page size (1 the small one), in drawing order.
std::vector<TOutlineStroke> GaugeOutline(const TGauge& g, int pageSize) {
  const bool small = pageSize == 1;
  const int len = small ? 400 : 600;
  const int r = small ? 350 : 550;
  const QPoint c(small ? g.X1 : g.X2, small ? g.Y1 : g.Y2);
  const auto line = [](std::vector<QPoint> points) { return TOutlineStroke{std::move(points), {}, 0, 0, 0}; };
  const auto arc = [&](int from, int span) { return TOutlineStroke{{}, c, r, from, span}; };
  if (&g == &kAngle)
    return {line({c + QPoint(0, -len), c + QPoint(0, len)}), line({c, c + QPoint(len, 0)}), arc(-90, 180)};
  if (&g == &kDirection)
    return {arc(0, 360), line({c + QPoint(0, -len), c + QPoint(0, len)}), line({c + QPoint(-len, 0), c + QPoint(len, 0)})};
  return {line({c + QPoint(len, 0), c, c + QPoint(0, len)}), arc(-90, 90)};
}

std::vector<TOutlinePiece> OutlineOf(const TGauge& g, int pageSize) {
  std::vector<TOutlinePiece> pieces;
  for (const TOutlineStroke& stroke : GaugeOutline(g, pageSize)) {
    if (stroke.Radius > 0) {
      pieces.push_back(ArcChords(stroke.Centre.x(), stroke.Centre.y(), stroke.Radius, stroke.From, stroke.Span));
      continue;
    }
    TOutlinePiece piece;
    for (std::size_t i = 1; i < stroke.Points.size(); ++i) piece.Lines.emplace_back(stroke.Points[i - 1], stroke.Points[i]);
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

void DrawGaugeOutlines(TZrDrawIF& facade, int pageSize) {
  if (pageSize != 1 && pageSize != 2) return;
  for (const TGauge* g : {&kAngle, &kDirection, &kSlope})
    for (const TOutlineStroke& stroke : GaugeOutline(*g, pageSize)) {
      if (stroke.Radius == 0) {
        facade.MoveTo(stroke.Points.front().x(), stroke.Points.front().y());
        for (std::size_t i = 1; i < stroke.Points.size(); ++i) facade.LineTo(stroke.Points[i].x(), stroke.Points[i].y());
      } else if (stroke.Span >= 360) {
        facade.Circle(stroke.Centre.x(), stroke.Centre.y(), stroke.Radius, false);
      } else {
        const QPoint c = stroke.Centre, from = stroke.ArcPoint(stroke.From), to = stroke.ArcPoint(stroke.From + stroke.Span);
        facade.Arc(c.x() - stroke.Radius, c.y() - stroke.Radius, c.x() + stroke.Radius, c.y() + stroke.Radius, from.x(),
                   from.y(), to.x(), to.y());
      }
    }
}

void DrawAngleGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& angle,
                    std::vector<QRect>* values, TGaugeValueSearch* search) {
  if (Raw(angle) > 18000) return;
  const double a = angle.GetDouble() * kPi / 180;
  const int ex = Trunc(cx + std::sin(a) * length);
  const int ey = Trunc(cy + std::cos(a) * length);
  DrawArrow(facade, SurroundOf(kAngle, cx, cy, length), values, search, cx, cy, length, a, ex, ey, 1,
            Raw(angle) > 9000 ? 33 : 9, angle);
}

void DrawDirectionGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& direction,
                        std::vector<QRect>* values, TGaugeValueSearch* search) {
  const std::uint32_t raw = Raw(direction);
  if (raw > 35999) return;
  const double a = direction.GetDouble() * kPi / 180;
  const int ex = Trunc(cx + std::sin(a) * length);
  const int ey = Trunc(cy - std::cos(a) * length);
  const int align = raw > 27000 ? 36 : raw > 18000 ? 12 : raw > 9000 ? 9 : 33;
  DrawArrow(facade, SurroundOf(kDirection, cx, cy, length), values, search, cx, cy, length, a, ex, ey, -1, align,
            direction);
}

void DrawSlopeGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& slope,
                    std::vector<QRect>* values, TGaugeValueSearch* search) {
  if (Raw(slope) > 8999) return;
  const double a = (90 - slope.GetDouble()) * kPi / 180;
  const int ex = Trunc(cx + std::sin(a) * length);
  const int ey = Trunc(cy + std::cos(a) * length);
  DrawArrow(facade, SurroundOf(kSlope, cx, cy, length), values, search, cx, cy, length, a, ex, ey, 1, 9, slope);
}

void DrawGauges(TZrDrawIF& facade, int pageSize, const TFixFloat& angle,
                const TFixFloat& direction, const TFixFloat& slope) {
  if (pageSize != 1 && pageSize != 2) return;
  const bool small = pageSize == 1;
  const int len = small ? 400 : 600;
  std::vector<QRect> values;
  DrawAngleGauge(facade, small ? kAngle.X1 : kAngle.X2, small ? kAngle.Y1 : kAngle.Y2, len, angle, &values);
  DrawDirectionGauge(facade, small ? kDirection.X1 : kDirection.X2,
                     small ? kDirection.Y1 : kDirection.Y2, len, direction, &values);
  DrawSlopeGauge(facade, small ? kSlope.X1 : kSlope.X2, small ? kSlope.Y1 : kSlope.Y2, len, slope, &values);
}
