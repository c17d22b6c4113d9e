#include "Drawhachif.h"

#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

using Coord = long long;  // loop positions: wide enough that a step never overflows

// A fractional value as a coordinate: truncated toward zero, NaN as 0, held inside int32 (so
// that a negation or a difference of two coordinates never overflows a 64-bit sum).
std::int32_t ToCoord(double value) {
  constexpr double kMax = 2147483647.0;
  if (std::isnan(value)) return 0;
  if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (value <= -kMax) return -std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::int32_t Narrow(Coord value) {
  return ToCoord(static_cast<double>(value));
}

// Where the segment from (from, a) to (to, b) crosses the edge at `at`, on the other axis.
inline std::int32_t EdgeCrossing(Coord a, Coord b, Coord at, Coord from, Coord to) {
  return ToCoord(static_cast<double>(a) +
                 static_cast<double>(b - a) * static_cast<double>(at - from) / static_cast<double>(to - from));
}

// --- built-in shapes ---

THachCommand Move(std::int32_t x, std::int32_t y) {
  THachCommand command(hckMove);
  command.SetX(x);
  command.SetY(y);
  return command;
}

THachCommand Line(std::int32_t x, std::int32_t y) {
  THachCommand command(hckLine);
  command.SetX(x);
  command.SetY(y);
  return command;
}

void AddPolyline(THachPattern& pattern, std::initializer_list<std::pair<std::int32_t, std::int32_t>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    pattern.AddCommand(first ? Move(x, y) : Line(x, y));
    first = false;
  }
}

void AddCircle(THachPattern& pattern, std::int32_t x, std::int32_t y, std::int32_t radius, bool fill) {
  THachCommand command(hckCircle);
  command.SetX(x);
  command.SetY(y);
  command.SetSize(radius);
  command.SetFill(fill);
  pattern.AddCommand(command);
}

void AddTriangle(THachPattern& pattern, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 bool fill) {
  THachCommand command(hckTriangle);
  command.SetX(x);
  command.SetY(y);
  command.SetWidth(width);
  command.SetHeight(height);
  command.SetFill(fill);
  pattern.AddCommand(command);
}

void AddSLine(THachPattern& pattern, std::int32_t dx, std::int32_t dy, std::int32_t slant) {
  THachCommand command(hckSLine);
  command.SetDx(dx);
  command.SetDy(dy);
  command.SetSlant(slant);
  pattern.AddCommand(command);
}

THachMark Mark(std::int32_t step, std::int32_t groupDx, std::int32_t groupDy, std::int32_t rowOffset,
               std::int32_t count, std::int32_t spacing) {
  THachMark mark;
  mark.step = step;
  mark.groupDx = groupDx;
  mark.groupDy = groupDy;
  mark.rowOffset = rowOffset;
  mark.count = count;
  mark.spacing = spacing;
  return mark;
}

THachPattern RangePattern(std::int32_t offsetX, std::int32_t offsetY, std::int32_t moveX, std::int32_t moveY,
                          std::int32_t slide) {
  THachPattern pattern;
  pattern.offsetX = offsetX;
  pattern.offsetY = offsetY;
  pattern.moveX = moveX;
  pattern.moveY = moveY;
  pattern.slide = slide;
  return pattern;
}

void AddCobbles(THachPattern& p) {
  AddPolyline(p, {{0, 0}, {1, -6}, {5, -13}, {12, -21}, {20, -26}, {28, -31}, {35, -33}, {44, -34}, {50, -31},
                  {53, -26}, {53, -20}, {49, -13}, {45, -7}, {39, -1}, {29, 4}, {19, 7}, {10, 8}, {2, 6}, {0, 0}});
}
void AddSilt(THachPattern& p) { AddPolyline(p, {{0, 0}, {-80, 64}}); }
void AddOrganic(THachPattern& p) {
  AddPolyline(p, {{0, 0}, {0, 30}});
  AddPolyline(p, {{20, 0}, {20, 30}});
}
void AddAsh(THachPattern& p) {
  AddPolyline(p, {{0, 0}, {3, -5}, {7, -9}, {11, -11}, {18, -11}, {24, -7}, {29, -2}, {32, 3}, {37, 8}, {41, 10},
                  {51, 10}, {56, 7}, {61, 0}});
}

THachBuiltins BuildBuiltins() {
  THachBuiltins b;
  // Grouped marks (first flag set).
  b.grouped[1] = Mark(-40, 30, 37, 200, 3, 220);
  AddCircle(b.grouped[1].shape, 0, 0, 15, false);
  b.grouped[2] = Mark(-41, 38, 23, 100, 3, 120);
  AddCircle(b.grouped[2].shape, 0, 0, 8, true);
  b.grouped[3] = Mark(-100, 18, 24, 90, 3, 110);
  AddSilt(b.grouped[3].shape);
  b.grouped[4] = Mark(0, 0, 42, 120, 3, 150);
  AddSLine(b.grouped[4].shape, 0, 0, 0);
  b.grouped[5] = Mark(-54, 50, 10, 45, 2, 60);
  AddOrganic(b.grouped[5].shape);
  b.grouped[6] = Mark(-62, 23, 45, 60, 3, 80);
  AddAsh(b.grouped[6].shape);
  b.grouped[10] = Mark(-54, 50, 10, 45, 2, 60);
  AddPolyline(b.grouped[10].shape, {{0, 0}, {-10, 30}});
  AddPolyline(b.grouped[10].shape, {{20, 0}, {30, 30}});
  for (int p : {1, 2, 3, 4, 5, 6, 10}) b.hasGrouped[static_cast<std::size_t>(p)] = true;

  // Single marks (second flag set); the group fields stay unused.
  b.single[0] = Mark(-59, 0, 0, 50, 1, 70);
  AddCobbles(b.single[0].shape);
  b.single[1] = Mark(-40, 0, 0, 40, 1, 50);
  AddCircle(b.single[1].shape, 0, 0, 15, true);
  b.single[2] = Mark(-41, 0, 0, 32, 1, 40);
  AddCircle(b.single[2].shape, 0, 0, 8, true);
  b.single[3] = Mark(-100, 0, 0, 40, 1, 50);
  AddSilt(b.single[3].shape);
  b.single[4] = Mark(0, 0, 0, 40, 1, 60);
  AddSLine(b.single[4].shape, 0, 0, 0);
  b.single[5] = Mark(-54, 0, 0, 40, 1, 50);
  AddOrganic(b.single[5].shape);
  b.single[6] = Mark(-62, 0, 0, 50, 1, 70);
  AddAsh(b.single[6].shape);
  b.single[7] = Mark(-80, 0, 0, 80, 1, 100);
  AddPolyline(b.single[7].shape, {{-13, 7}, {-19, -9}, {-20, -24}, {-17, -34}, {-10, -41}, {-4, -44}, {0, -45},
                                  {4, -44}, {10, -41}, {17, -34}, {20, -24}, {19, -9}, {13, 7}});
  AddCircle(b.single[7].shape, 0, 0, 15, true);
  b.single[8] = Mark(-80, 0, 0, 80, 1, 100);
  AddPolyline(b.single[8].shape, {{-3, 28}, {0, 0}, {31, -17}, {40, -31}});
  AddPolyline(b.single[8].shape, {{0, 0}, {-11, -7}, {-21, -21}});
  AddPolyline(b.single[8].shape, {{-11, -7}, {-5, -25}});
  AddPolyline(b.single[8].shape, {{31, -17}, {19, -31}});
  b.single[9] = Mark(-59, 0, 0, 50, 1, 60);
  AddTriangle(b.single[9].shape, 0, 0, 50, 43, false);

  // Range patterns R0 to R9.
  b.ranges[0] = RangePattern(0, 20, 0, 60, 0);
  AddPolyline(b.ranges[0], {{1, 13}, {8, 6}, {14, 3}, {22, 0}, {30, 3}, {37, 8}, {45, 15}, {51, 22}, {59, 26},
                            {68, 28}, {78, 27}, {84, 24}, {89, 21}});
  b.ranges[1] = RangePattern(0, 20, 0, 50, 0);
  AddPolyline(b.ranges[1], {{1, 17}, {9, 10}, {19, 5}, {28, 1}, {40, 0}, {51, 1}, {58, 5}, {64, 8}, {69, 13},
                            {76, 19}});
  b.ranges[2] = RangePattern(0, 20, 0, 50, 0);
  AddPolyline(b.ranges[2], {{19, 5}, {24, 12}, {28, 15}, {36, 19}, {44, 23}, {54, 24}, {67, 23}, {76, 19},
                            {82, 15}, {89, 10}});
  b.ranges[3] = RangePattern(0, 20, 0, 50, 0);
  AddPolyline(b.ranges[3], {{1, 0}, {44, 0}, {50, 1}, {53, 3}, {55, 5}, {57, 9}, {54, 13}, {51, 15}, {46, 18},
                            {42, 21}, {39, 23}, {37, 26}, {36, 30}, {37, 33}, {41, 37}, {46, 39}, {53, 40},
                            {89, 40}});
  b.ranges[4] = RangePattern(0, 0, 0, 90, 0);
  AddPolyline(b.ranges[4], {{0, 0}, {90, 90}});
  b.ranges[5] = RangePattern(0, 0, 0, 90, 0);
  AddPolyline(b.ranges[5], {{90, 0}, {0, 90}});
  b.ranges[6] = RangePattern(0, 45, 0, 45, 0);
  AddPolyline(b.ranges[6], {{0, 0}, {90, 0}});
  b.ranges[7] = RangePattern(15, 0, 30, 60, 0);
  AddSLine(b.ranges[7], 0, 0, 50);
  b.ranges[8] = RangePattern(15, 0, 30, 60, 0);
  AddSLine(b.ranges[8], 0, 0, -50);
  b.ranges[9] = RangePattern(15, 30, 30, 30, 15);
  AddCircle(b.ranges[9], 0, 0, 10, true);
  return b;
}

bool IsSlantMarker(const THachPattern& shape) {
  return !shape.commands.empty() && shape.commands.front().Kind == hckSLine;
}

constexpr int kGroupedOrder[] = {1, 2, 3, 4, 5, 6, 10};

// The loops below take the drawing of one line or placement as a callable, so that they are
// inlined into each drawer with no call through a pointer and nothing allocated.

// The last of start, start + step, start + 2 step, ... that is not past `low`; `start` itself
// when it is not before `low`. The step is positive.
inline Coord SkipTo(Coord start, Coord low, Coord step) {
  return start < low ? start + (low - start) / step * step : start;
}

// Parallel lines at start, start + step, ... while before `end`, the first always drawn; the
// lines before `low` (which draw nothing) are skipped up to the last of them. A step that does
// not move forward gives one line.
template <typename DrawLine>
inline void StepLines(Coord start, Coord step, Coord low, Coord end, DrawLine drawLine) {
  Coord at = step > 0 ? SkipTo(start, low, step) : start;
  do {
    drawLine(at);
    if (step <= 0) break;  // one line
    at += step;
  } while (at < end);
}

// `run` at `start`, `start + step`, ... while before `end`; a step that does not move forward
// runs it once (when `start` is before `end`).
template <typename Run>
inline void StepWhileBefore(Coord start, Coord end, Coord step, Run run) {
  for (Coord at = start; at < end; at += step) {
    run(at);
    if (step <= 0) break;
  }
}

// --- skipping the tiles before the cell ---
//
// A tile whose drawing lies wholly before the clip's first edge (left of it for the columns of a
// row, above it for the rows) draws nothing, and the pen it leaves is before that edge too, so a
// line joining it to the next such tile draws nothing either. Of a run of such tiles only the
// first (it may be joined to the pen of whatever came before) and the last (the next tile starts
// from its pen) need running; the ones between are skipped by arithmetic.

constexpr Coord kFar = Coord(1) << 40;  // beyond any coordinate a tile can reach
constexpr Coord kInt32Max = std::numeric_limits<std::int32_t>::max();

// How far along one axis a tile's drawing can reach past its origin o: every point a move or
// line leaves, and the near edge of every shape (the edge that must lie in the clip for the
// shape to be drawn), is at most max(o + reach, floor). The floor is what a coordinate held
// inside int32 can give however far its sum fell short (a circle of negative radius adds it).
struct TTileReach {
  Coord reach = -kFar;
  Coord floor = -kFar;
};

TTileReach TileReach(const THachPattern& pattern, double scale, bool alongY) {
  if (!std::isfinite(scale)) return {kFar, kFar};
  TTileReach r;
  // placed(v, o) truncates s v + o toward zero (a value in floating point a unit or so from the
  // exact sum), so it is at most o + ceil(s v) + 1.
  const auto reach = [&](std::int32_t operand, Coord extra) {
    const double sv = std::clamp(scale * operand, -static_cast<double>(kFar), static_cast<double>(kFar));
    r.reach = std::max(r.reach, static_cast<Coord>(std::ceil(sv)) + 1 + extra);
    r.floor = std::max(r.floor, -kInt32Max + extra);
  };
  for (const THachCommand& command : pattern.commands) {
    const std::int32_t at = alongY ? command.Y() : command.X();
    switch (command.Kind) {
      case hckMove:
      case hckLine:
      case hckTriangle:   // drawn only when X (Y) after normalising is in the clip: at most placed
      case hckRectangle:
        reach(at, 0);
        break;
      case hckCircle: {  // drawn only when the centre less the radius is in the clip
        const Coord radius = ToCoord(scale * command.Size());
        reach(at, std::max<Coord>(0, -radius));
        break;
      }
      default:  // not run in a list
        break;
    }
  }
  return r;
}

// Whether running the pattern's commands moves the pen (a move or a line among them).
bool MovesThePen(const THachPattern& pattern) {
  return std::any_of(pattern.commands.begin(), pattern.commands.end(),
                     [](const THachCommand& command) { return command.Kind == hckMove || command.Kind == hckLine; });
}

// How far above its origin a tile's drawing can reach (points, and shapes with their extent),
// and how far a shape can reach past the edge TileReach counts for it: rows whose tiles lie
// wholly outside the visible band are found with these.
struct TTileExtent {
  Coord rise = 0;
  Coord span = 0;
};

TTileExtent TileExtent(const THachPattern& pattern, double scale) {
  if (!std::isfinite(scale)) return {kFar, kFar};
  TTileExtent e;
  const auto scaled = [&](std::int32_t v) {
    const double sv = std::clamp(scale * v, -static_cast<double>(kFar), static_cast<double>(kFar));
    return static_cast<Coord>(std::ceil(std::abs(sv))) + 1;
  };
  for (const THachCommand& command : pattern.commands) {
    Coord size = 0;
    switch (command.Kind) {
      case hckMove:
      case hckLine: break;
      case hckCircle: size = 2 * scaled(command.Size()); break;
      case hckTriangle:
      case hckRectangle: size = scaled(command.Width()) + scaled(command.Height()); break;
      default: continue;  // not run in a list
    }
    const double sy = std::clamp(scale * command.Y(), -static_cast<double>(kFar), static_cast<double>(kFar));
    e.rise = std::max(e.rise, static_cast<Coord>(std::ceil(-sy)) + 2 + size);
    e.span = std::max(e.span, size + 2);
  }
  return e;
}

// The last origin at or before which a tile draws nothing, for a clip whose first edge is
// `edge`; below every origin when a tile anywhere could reach the clip.
Coord LastDeadOrigin(const TTileReach& r, Coord edge) {
  const Coord low = edge - 1;
  if (r.floor > low) return std::numeric_limits<Coord>::min();
  return low - std::max<Coord>(r.reach, 0);
}

// The origin to go on with after the tile at `at` has run, stepping by `step` (positive) while
// before `end`: the next one, or, when the next ones up to `dead` draw nothing, the last of them
// that stepping would reach before `end`.
inline Coord NextOrigin(Coord at, Coord step, Coord dead, Coord end) {
  const Coord next = at + step;
  if (next >= dead || next >= end) return next;
  return next + (std::min(dead, end - 1) - next) / step * step;
}

// The row shift is kept within these bounds; stepping row by row could not pass them in any
// time a drawing takes.
constexpr Coord kShiftLimit = Coord(1) << 61;

inline Coord ClampShift(Coord shift) { return std::clamp(shift, -kShiftLimit, kShiftLimit); }

// shift + rows x by, held within the shift bounds.
inline Coord AdvanceShift(Coord shift, Coord rows, Coord by) {
  if (by != 0 && rows > 2 * kShiftLimit / (by < 0 ? -by : by)) return by > 0 ? kShiftLimit : -kShiftLimit;
  return ClampShift(shift + rows * by);
}

// The shift of the next row of tiles: the slide added, and moveX taken off once when that passes
// moveX.
inline Coord NextShift(Coord shift, Coord slide, Coord moveX) {
  shift = ClampShift(shift + slide);
  return shift > moveX ? ClampShift(shift - moveX) : shift;
}

// The shift `rows` rows on: the same as NextShift taken that many times. While the sum stays on
// one side of moveX the shift moves by a constant (the slide, or the slide less moveX); with
// 0 < slide < moveX it ends up going round (0, moveX] like a remainder.
Coord ShiftAfterRows(Coord shift, Coord rows, Coord slide, Coord moveX) {
  while (rows > 0) {
    if (slide > 0 && slide < moveX && shift > 0 && shift <= moveX)
      return (shift - 1 + rows % moveX * slide % moveX) % moveX + 1;
    if (shift + slide > moveX) {
      const Coord by = slide - moveX;
      if (by >= 0) return AdvanceShift(shift, rows, by);
      // On this side while shift > moveX - slide.
      const Coord k = std::min(rows, (shift + slide - moveX - 1) / -by + 1);
      shift += k * by;
      rows -= k;
    } else {
      if (slide <= 0) return AdvanceShift(shift, rows, slide);
      // On this side while shift <= moveX - slide.
      const Coord k = std::min(rows, (moveX - slide - shift) / slide + 1);
      shift += k * slide;
      rows -= k;
    }
  }
  return shift;
}

// Where a mark starts and where the next one goes, and the rows it is repeated in: a row every
// `period` (cell width x 0.8 plus the gap) from `ys` down to the clip's bottom. The marks are
// built in, and no row starts before the cell with nothing to draw: at a positive scale the rows
// start at or below the cell's top, and at a negative one a slant row starts at most 5|s| above
// it while its line drops more than the |s| x 160 its period leaves, so the rows need no skipping.
struct TMarkRows {
  Coord ys;
  std::int32_t next;
  Coord left;
  Coord bottom;
  Coord h;       // the slant marker's drop, the row height
  Coord period;  // not positive: one row
};

TMarkRows MarkRowsOf(const THachMark& mark, const TZrRect& clip, std::int32_t y, std::int32_t gap) {
  TMarkRows rows;
  rows.ys = Coord(y) + mark.rowOffset;
  rows.next = Narrow(rows.ys + mark.rowOffset);
  rows.left = clip.Left;
  rows.bottom = clip.Bottom;
  rows.h = ToCoord(static_cast<double>(Coord(clip.Right) - rows.left) * 0.8);
  rows.period = rows.h + gap;
  return rows;
}

// The rows narrowed to those that can reach the visible band top..bottom: a row reaches down
// at most its drop and a group's offsets below its start and up at most those offsets
// (`reach` covers both with the marks' own size), every row draws on its own (each placement
// starts with a move), so the rows before the band are skipped in whole periods and the rows
// below it are not run.
void KeepRowsInBand(TMarkRows& rows, Coord width, Coord reach, Coord top, Coord bottom) {
  const Coord span = 2 * width + 2 * std::abs(rows.h) + reach;
  if (rows.period > 0 && rows.ys + span < top) rows.ys += (top - span - rows.ys) / rows.period * rows.period;
  rows.bottom = std::min(rows.bottom, bottom + span);
}

// The placements of a mark along each row: from x leftwards by `stepX`, each one 0.8 of the
// step lower, until the clip's left edge or bottom. A step that does not lead left gives one
// placement in all.
template <typename Place>
inline void PlaceMarkRows(const TMarkRows& rows, std::int32_t x, Coord stepX, Place place) {
  const double dy = -static_cast<double>(stepX) * 0.8;
  if (rows.ys >= rows.bottom) return;
  for (Coord rowY = rows.ys; rowY < rows.bottom; rowY += rows.period) {
    Coord px = x;
    Coord py = rowY;
    for (Coord k = 0;;) {
      place(Narrow(px), Narrow(py));
      if (stepX >= 0) return;  // a step that does not lead left: one placement
      px += stepX;
      if (px <= rows.left) break;
      ++k;
      py = ToCoord(dy * static_cast<double>(k) + static_cast<double>(rowY));
      if (py >= rows.bottom) return;
    }
    if (rows.period <= 0) break;
  }
}

}  // namespace

const THachBuiltins& HachBuiltins() {
  static const THachBuiltins builtins = BuildBuiltins();
  return builtins;
}

bool THachMarkFlags::Any() const {
  return std::any_of(Flags.begin(), Flags.end(), [](bool flag) { return flag; });
}

TDrawHachIF::TDrawHachIF() {
  HachBuiltins();  // the shared tables exist before the first drawing
}

void TDrawHachIF::Setup(TZrDrawIF* draw, const TBoringHachData* hachData) {
  FDraw = draw;
  FHachData = hachData;
}

void TDrawHachIF::AddRange(std::int32_t kind, std::int32_t top, std::int32_t bottom) {
  FRanges.push_back(THachRange{kind, top, bottom});
}

std::int32_t TDrawHachIF::Scaled(double value) const { return ToCoord(FHachScale * value); }

std::int32_t TDrawHachIF::Placed(double value, double base) const { return ToCoord(FHachScale * value + base); }

void TDrawHachIF::MakeCell(const TZrRect& rect) {
  FCell = rect;
  FClip = rect;
  TZrRect visible;
  FBanded = FDraw && FDraw->GetVisibleRect(visible) && visible.Top <= visible.Bottom;
  FBandTop = visible.Top;
  FBandBottom = visible.Bottom;
}

bool TDrawHachIF::InBand(long long top, long long bottom) const {
  return !FBanded || (bottom >= FBandTop && top <= FBandBottom);
}

// --- the cell clipper ---

void TDrawHachIF::ClipLineTo(std::int32_t x, std::int32_t y) {
  const Coord sx = FPenX;
  const Coord sy = FPenY;
  FPenX = x;
  FPenY = y;
  const Coord left = FClip.Left;
  const Coord top = FBanded ? std::max(FClip.Top, FBandTop) : FClip.Top;
  const Coord right = FClip.Right;
  const Coord bottom = FBanded ? std::min(FClip.Bottom, FBandBottom) : FClip.Bottom;
  if (top >= bottom) return;
  if (std::max<Coord>(sx, x) <= left || std::min<Coord>(sx, x) >= right) return;
  if ((sy <= top && y <= top) || (sy >= bottom && y >= bottom)) return;
  if (sx == x && sy == y) return;

  // Horizontal cuts: A has the smaller x (the start point when both are equal).
  const bool startIsA = sx <= x;
  Coord ax = startIsA ? sx : x;
  Coord ay = startIsA ? sy : y;
  Coord bx = startIsA ? x : sx;
  Coord by = startIsA ? y : sy;
  if (ax < left) {
    if (bx == ax) return;
    ay = EdgeCrossing(ay, by, left, ax, bx);
    ax = left;
  }
  if (bx > right) {
    if (ax == bx) return;
    by = EdgeCrossing(by, ay, right, bx, ax);
    bx = right;
  }
  if ((ay <= top && by <= top) || (ay >= bottom && by >= bottom)) return;

  // Vertical cuts: C has the smaller y.
  const bool aIsC = ay <= by;
  Coord cx = aIsC ? ax : bx;
  Coord cy = aIsC ? ay : by;
  Coord dx = aIsC ? bx : ax;
  Coord dy = aIsC ? by : ay;
  if (cy < top) {
    if (dy == cy) return;
    cx = EdgeCrossing(cx, dx, top, cy, dy);
    cy = top;
  }
  if (dy > bottom) {
    if (cy == dy) return;
    dx = EdgeCrossing(dx, cx, bottom, dy, cy);
    dy = bottom;
  }
  // Back to A and B, then to start and end.
  if (aIsC) {
    ax = cx, ay = cy, bx = dx, by = dy;
  } else {
    bx = cx, by = cy, ax = dx, ay = dy;
  }
  if (startIsA) {
    FDraw->MoveTo(Narrow(ax), Narrow(ay));
    FDraw->LineTo(Narrow(bx), Narrow(by));
  } else {
    FDraw->MoveTo(Narrow(bx), Narrow(by));
    FDraw->LineTo(Narrow(ax), Narrow(ay));
  }
}

// --- command lists and patterns ---

void TDrawHachIF::RunCommands(const THachPattern& pattern, std::int32_t ox, std::int32_t oy) {
  const Coord left = FClip.Left;
  const Coord top = FClip.Top;
  const Coord right = FClip.Right;
  const Coord bottom = FClip.Bottom;
  for (const THachCommand& command : pattern.commands) {
    switch (command.Kind) {
      case hckMove:
        FPenX = Placed(command.X(), ox);
        FPenY = Placed(command.Y(), oy);
        break;
      case hckLine:
        ClipLineTo(Placed(command.X(), ox), Placed(command.Y(), oy));
        break;
      case hckCircle: {
        const Coord r = Scaled(command.Size());
        const Coord cx = Placed(command.X(), ox);
        const Coord cy = Placed(command.Y(), oy);
        if (cx - r >= left && cx + r <= right && cy - r >= top && cy + r <= bottom && InBand(cy - r, cy + r))
          FDraw->Circle(Narrow(cx), Narrow(cy), Narrow(r), command.Fill());
        break;
      }
      case hckTriangle: {
        Coord x = Placed(command.X(), ox);
        const Coord y = Placed(command.Y(), oy);
        Coord w = Scaled(command.Width());
        const Coord h = Scaled(command.Height());
        if (w < 0) {
          x += w;
          w = -w;
        }
        const bool vertical = h > 0 ? (y - h >= top && y <= bottom) : (y >= top && y - h <= bottom);
        if (x >= left && x + w <= right && vertical && InBand(std::min(y, y - h), std::max(y, y - h)))
          FDraw->Triangle(Narrow(x), Narrow(y), Narrow(w), Narrow(h), command.Fill());
        break;
      }
      case hckRectangle: {
        Coord x = Placed(command.X(), ox);
        Coord y = Placed(command.Y(), oy);
        Coord w = Scaled(command.Width());
        Coord h = Scaled(command.Height());
        if (w < 0) {
          x += w;
          w = -w;
        }
        if (h < 0) {
          y += h;
          h = -h;
        }
        if (x >= left && x + w <= right && y >= top && y + h <= bottom && InBand(y, y + h))
          FDraw->Rectangle(Narrow(x), Narrow(y), Narrow(w), Narrow(h), command.Fill());
        break;
      }
      default:  // vline, hline, sline and unknown kinds are not run in a list
        break;
    }
  }
}

void TDrawHachIF::DrawPattern(const THachPattern& pattern) {
  if (pattern.commands.empty()) return;
  if (pattern.commands.size() == 1) {
    const THachCommand& only = pattern.commands.front();
    switch (only.Kind) {
      case hckVLine: DrawVLines(pattern, only); return;
      case hckHLine: DrawHLines(pattern, only); return;
      case hckSLine: DrawSLines(pattern, only); return;
      default: break;
    }
  }
  // A step that does not move forward tiles one column (one row).
  const Coord stepX = std::max<Coord>(0, Scaled(pattern.moveX));
  const Coord stepY = std::max<Coord>(0, Scaled(pattern.moveY));
  const Coord left = FClip.Left;
  const Coord top = FClip.Top;
  const Coord right = FClip.Right;
  const Coord bottom = FClip.Bottom;
  Coord y = Placed(pattern.offsetY, FClip.Top);
  Coord shift = pattern.offsetX;
  if (y >= bottom) return;
  // Rows before the visible band draw nothing there either; rows below it stop the tiling one
  // row late (that row's first tile may join the pen of the row above with a line).
  const TTileExtent extent = FBanded ? TileExtent(pattern, FHachScale) : TTileExtent{};
  const Coord firstEdge = FBanded ? std::max<Coord>(top, Coord(FBandTop) - extent.span) : top;
  const Coord lastRow = FBanded ? Coord(FBandBottom) + extent.rise : kFar;
  bool pastBand = false;
  // The last tile origins that draw nothing, worked out only when tiles start before the cell.
  constexpr Coord kUnknown = std::numeric_limits<Coord>::max();
  Coord deadX = kUnknown;
  Coord deadY = kUnknown;
  bool rowsStepped = false;
  bool ranTile = false;  // by any row so far
  int movesPen = -1;     // whether the commands move the pen; -1 not yet known
  for (;;) {
    Coord x = Placed(static_cast<double>(shift), FClip.Left);
    if (x < right) {
      RunCommands(pattern, Narrow(x), Narrow(y));
      ranTile = true;
      if (stepX > 0) {
        Coord next = x + stepX;
        if (next < left) {
          if (deadX == kUnknown) deadX = LastDeadOrigin(TileReach(pattern, FHachScale, false), left);
          next = NextOrigin(x, stepX, deadX, right);
        }
        for (x = next; x < right; x += stepX) RunCommands(pattern, Narrow(x), Narrow(y));
      }
    }
    if (stepY == 0) break;
    Coord next = y + stepY;
    if (movesPen < 0 && next < firstEdge) movesPen = MovesThePen(pattern) ? 1 : 0;
    // Rows above the cell draw nothing, but a row's first tile starts from the pen of the last
    // row that ran one: the first row to run a tile is always run (it may start from the pen of
    // whatever came before), and so is the last row jumped to.
    if (next < firstEdge && !rowsStepped && (ranTile || movesPen == 0)) {
      if (deadY == kUnknown) deadY = LastDeadOrigin(TileReach(pattern, FHachScale, true), firstEdge);
      next = NextOrigin(y, stepY, deadY, bottom);
      if (next > y + stepY) {
        // When the row jumped to runs no tile (it starts right of the cell), the pen the next
        // row needs lies in a row between: the rows are stepped through instead, which costs
        // no tile for a row right of the cell.
        const Coord jumped = ShiftAfterRows(shift, (next - y) / stepY, pattern.slide, pattern.moveX);
        if (movesPen == 0 || Placed(static_cast<double>(jumped), FClip.Left) < right) {
          y = next;
          shift = jumped;
          continue;
        }
        rowsStepped = true;
        next = y + stepY;
      }
    }
    y = next;
    if (y >= bottom) break;
    if (y > lastRow) {
      if (pastBand) break;
      pastBand = true;
    }
    shift = NextShift(shift, pattern.slide, pattern.moveX);
  }
}

void TDrawHachIF::DrawVLines(const THachPattern& pattern, const THachCommand& command) {
  const Coord inset = Scaled(command.D());
  const Coord x = Placed(pattern.offsetX, FClip.Left);
  const Coord y0 = FClip.Top + inset;
  const Coord y1 = FClip.Bottom - inset;
  if (y1 <= y0 || x >= FClip.Right) return;
  // Lines at or left of the clip draw nothing: the first drawn is the last of them.
  StepLines(x, Scaled(pattern.moveX), FClip.Left, FClip.Right, [&](Coord at) {
    FPenX = Narrow(at);
    FPenY = Narrow(y0);
    ClipLineTo(Narrow(at), Narrow(y1));
  });
}

void TDrawHachIF::DrawHLines(const THachPattern& pattern, const THachCommand& command) {
  const Coord inset = Scaled(command.D());
  const Coord y = Placed(pattern.offsetY, FClip.Top);
  const Coord x0 = FClip.Left + inset;
  const Coord x1 = FClip.Right - inset;
  if (x1 <= x0 || y >= FClip.Bottom) return;
  // Lines at or above the clip draw nothing: the first drawn is the last of them.
  const Coord low = FBanded ? std::max(FClip.Top, FBandTop) : FClip.Top;
  const Coord end = FBanded ? std::min<Coord>(FClip.Bottom, Coord(FBandBottom) + 1) : FClip.Bottom;
  StepLines(y, Scaled(pattern.moveY), low, end, [&](Coord at) {
    FPenX = Narrow(x0);
    FPenY = Narrow(at);
    ClipLineTo(Narrow(x1), Narrow(at));
  });
}

void TDrawHachIF::DrawSLines(const THachPattern& pattern, const THachCommand& command) {
  const Coord insetX = Scaled(command.Dx());
  const Coord insetY = Scaled(command.Dy());
  FClip.Left = Narrow(FCell.Left + insetX);
  FClip.Right = Narrow(FCell.Right - insetX);
  FClip.Top = Narrow(FCell.Top + insetY);
  FClip.Bottom = Narrow(FCell.Bottom - insetY);
  if (FClip.Right <= FClip.Left) {
    FClip = FCell;
    return;
  }
  const Coord left = FClip.Left;
  const Coord top = FClip.Top;
  const Coord right = FClip.Right;
  const Coord bottom = FClip.Bottom;
  const Coord step = Scaled(pattern.moveX);
  const Coord x0 = Scaled(pattern.offsetX);  // from x = 0 of the drawing, not from the cell
  const Coord run = (bottom - top) * command.Slant() / 100;
  auto down = [&](Coord x) {
    FPenX = Narrow(x);
    FPenY = Narrow(top);
    ClipLineTo(Narrow(x + run), Narrow(bottom));
  };
  auto up = [&](Coord x) {
    FPenX = Narrow(x + run);
    FPenY = Narrow(bottom);
    ClipLineTo(Narrow(x), Narrow(top));
  };
  const Coord reach = std::max<Coord>(run, 0);  // how far right of x a line reaches
  const Coord lean = std::min<Coord>(run, 0);   // how far left of x a line reaches
  // The x of the lines that can cross the visible band: every other line is left out.
  Coord lo = -kFar;
  Coord hi = kFar;
  if (FBanded && bottom > top) {
    const Coord vt = std::max<Coord>(top, FBandTop);
    const Coord vb = std::min<Coord>(bottom, FBandBottom);
    if (vt > vb) {
      FClip = FCell;
      return;
    }
    const double h = static_cast<double>(bottom - top);
    const double ra = static_cast<double>(run) * static_cast<double>(vt - top) / h;
    const double rb = static_cast<double>(run) * static_cast<double>(vb - top) / h;
    lo = static_cast<Coord>(std::floor(static_cast<double>(left) - std::max(ra, rb))) - 2;
    hi = static_cast<Coord>(std::ceil(static_cast<double>(right) - std::min(ra, rb))) + 2;
  }

  if (step <= 0) {
    // One line: a step that does not move on ends the operation after the first line.
    if (x0 < right)
      down(x0);
    else if (command.Slant() > 0 ? x0 + run > left : x0 + run < right)
      up(x0);
  } else {
    // Lines wholly left of the clip draw nothing: start at the last of them.
    Coord x = SkipTo(x0, std::max(left - reach, lo), step);
    for (; x < right && x <= hi; x += step) down(x);
    if (command.Slant() > 0) {
      x = x0 - step;
      // Lines wholly right of the clip draw nothing either.
      if (x + lean > right) x -= (x + lean - right) / step * step;
      if (x > hi) x -= (x - hi + step - 1) / step * step;
      for (; x + run > left && x >= lo; x -= step) up(x);
    } else {
      if (x < right) x += (right - x + step - 1) / step * step;
      x = SkipTo(x, lo, step);
      for (; x + run < right && x <= hi; x += step) up(x);
    }
  }
  FClip = FCell;
}

// --- entries and figures ---

void TDrawHachIF::DrawHach(const TBoringHachItem& item, const TZrRect& rect, bool fill, std::int32_t fillColor) {
  FCurrentList = FHachData ? FHachData->GetList(item.code_type) : nullptr;
  MakeCell(rect);
  if (fill) {
    std::int32_t color = fillColor;
    if (color == 0) color = item.hasColor ? item.color : 0;
    if (color != 0 && color != kHachNoColor) {
      FDraw->SetBrushColor(color);
      FDraw->FillRect(rect);
    }
  }
  FDraw->SetBrushColor(0);
  DrawEntry(item, 0);
}

void TDrawHachIF::DrawEntry(const TBoringHachItem& item, int depth) {
  switch (item.GetFigure()) {
    case 3: DrawFigureDoubleCross(); return;
    case 1: DrawFigureDoubleDiagonal(); return;
    case 2: DrawFigureDiagonal(); return;
    default: break;
  }
  FReferChain[static_cast<std::size_t>(depth)] = &item;
  for (const THachPattern& pattern : item.patterns) {
    if (!pattern.isRefer) {
      DrawPattern(pattern);
      continue;
    }
    if (pattern.refer == kHachCodeArtificial) {
      DrawFigureDoubleCross();
      return;
    }
    // References nest up to the depth limit; an entry already on the chain is a cycle.
    if (!FCurrentList || depth >= kHachReferDepth) continue;
    for (const TBoringHachItem& referred : *FCurrentList) {
      if (referred.code != pattern.refer) continue;
      const auto chainEnd = FReferChain.begin() + depth + 1;
      if (std::find(FReferChain.begin(), chainEnd, &referred) != chainEnd) continue;
      DrawEntry(referred, depth + 1);
    }
  }
}

void TDrawHachIF::DrawFigureDiagonal() {
  FDraw->MoveTo(FClip.Right, FClip.Top);
  FDraw->LineTo(FClip.Left, FClip.Bottom);
}

void TDrawHachIF::DrawFigureDoubleDiagonal() {
  const Coord e = Scaled(50.0);
  FDraw->MoveTo(Narrow(FClip.Right - e), FClip.Top);
  FDraw->LineTo(FClip.Left, FClip.Bottom);
  FDraw->MoveTo(FClip.Right, FClip.Top);
  FDraw->LineTo(Narrow(FClip.Left + e), FClip.Bottom);
}

void TDrawHachIF::DrawFigureDoubleCross() {
  DrawFigureDoubleDiagonal();
  const Coord e = Scaled(50.0);
  FDraw->MoveTo(FClip.Left, FClip.Top);
  FDraw->LineTo(Narrow(FClip.Right - e), FClip.Bottom);
  FDraw->MoveTo(Narrow(FClip.Left + e), FClip.Top);
  FDraw->LineTo(FClip.Right, FClip.Bottom);
}

void TDrawHachIF::DrawDoubleDiagonal(const TZrRect& rect) {
  MakeCell(rect);
  DrawFigureDoubleDiagonal();
}

void TDrawHachIF::DrawDiagonal(const TZrRect& rect) {
  MakeCell(rect);
  DrawFigureDiagonal();
}

void TDrawHachIF::DrawDoubleCross(const TZrRect& rect) {
  MakeCell(rect);
  DrawFigureDoubleCross();
}

void TDrawHachIF::DrawLeftEdge(const TZrRect& rect) {
  FDraw->VLine(rect.Left, rect.Top, Narrow(Coord(rect.Bottom) - rect.Top));
}

// --- admixture marks ---

void TDrawHachIF::DrawMarks(const THachMarkFlags& first, const THachMarkFlags& second, const TZrRect& rect) {
  MakeCell(rect);
  const THachBuiltins& builtins = HachBuiltins();
  Coord total = 100;
  for (int i = 0; i < 10; ++i)
    if (second[i]) total += builtins.single[static_cast<std::size_t>(i)].spacing;
  for (int p : kGroupedOrder)
    if (first[p]) total += builtins.grouped[static_cast<std::size_t>(p)].spacing;
  const std::int32_t gap = Scaled(static_cast<double>(total));
  const double m = FHachScale * 5.0;
  std::int32_t y = ToCoord(FCell.Top + m);
  const std::int32_t x = ToCoord(FCell.Right - m);
  for (int i = 0; i < 10; ++i)
    if (second[i]) y = DrawSingleMark(builtins.single[static_cast<std::size_t>(i)], x, y, gap);
  for (int p : kGroupedOrder)
    if (first[p]) y = DrawGroupedMark(builtins.grouped[static_cast<std::size_t>(p)], x, y, gap);
}

std::int32_t TDrawHachIF::DrawSingleMark(const THachMark& mark, std::int32_t x, std::int32_t y, std::int32_t gap) {
  TMarkRows rows = MarkRowsOf(mark, FClip, y, gap);
  if (FBanded)
    KeepRowsInBand(rows, Coord(FClip.Right) - FClip.Left, Scaled(1000.0), FBandTop, FBandBottom);
  if (mark.shape.commands.empty()) return Narrow(rows.ys);
  if (IsSlantMarker(mark.shape)) {
    StepWhileBefore(rows.ys, rows.bottom, rows.period, [&](Coord yy) {
      FPenX = x;
      FPenY = Narrow(yy);
      ClipLineTo(Narrow(rows.left), Narrow(yy + rows.h));
    });
    return rows.next;
  }
  PlaceMarkRows(rows, x, ToCoord(mark.step * FHachScale),
                [&](std::int32_t px, std::int32_t py) { RunCommands(mark.shape, px, py); });
  return rows.next;
}

std::int32_t TDrawHachIF::DrawGroupedMark(const THachMark& mark, std::int32_t x, std::int32_t y, std::int32_t gap) {
  TMarkRows rows = MarkRowsOf(mark, FClip, y, gap);
  if (FBanded)
    KeepRowsInBand(rows, Coord(FClip.Right) - FClip.Left,
                   Scaled(1000.0) + std::abs(Coord(Scaled(mark.groupDy))) * (mark.count + 1), FBandTop, FBandBottom);
  if (mark.shape.commands.empty()) return Narrow(rows.ys);
  if (IsSlantMarker(mark.shape)) {
    const double d = FHachScale * mark.groupDy;
    const Coord h = rows.h;
    StepWhileBefore(rows.ys, rows.bottom, rows.period, [&](Coord yy) {
      const double fy = static_cast<double>(yy);
      FPenX = x;
      FPenY = ToCoord(fy - d);
      ClipLineTo(Narrow(rows.left), ToCoord(fy + static_cast<double>(h) - d));
      FPenX = x;
      FPenY = Narrow(yy);
      ClipLineTo(Narrow(rows.left), Narrow(yy + h));
      FPenX = x;
      FPenY = ToCoord(fy + d);
      ClipLineTo(Narrow(rows.left), ToCoord(fy + static_cast<double>(h) + d));
    });
    return rows.next;
  }
  // A zero step ends the mark after the first group.
  PlaceMarkRows(rows, x, ToCoord(mark.step * FHachScale), [&](std::int32_t px, std::int32_t py) {
    std::int32_t cx = px;
    std::int32_t cy = py;
    for (int member = 0; member < mark.count; ++member) {
      RunCommands(mark.shape, cx, cy);
      cy = Placed(mark.groupDy, cy);
      cx = Placed(mark.groupDx, cx);
    }
    FDraw->SetLineColor(0);
  });
  return rows.next;
}

// --- weathering lines ---

void TDrawHachIF::DrawWeatheringLines(std::int32_t kind, const TZrRect& rect) {
  if (kind == 0) return;
  MakeCell(rect);
  const Coord centre = (Coord(FCell.Left) + FCell.Right) / 2;
  // Kind 2 one line at x, kind 4 three `off` apart, any other two `off` either side of x.
  const auto zigZags = [&](Coord x, Coord off) {
    if (kind == 2) {
      DrawZigZag(Narrow(x));
    } else if (kind == 4) {
      DrawZigZag(Narrow(x - off));
      DrawZigZag(Narrow(x));
      DrawZigZag(Narrow(x + off));
    } else {
      DrawZigZag(Narrow(x - off));
      DrawZigZag(Narrow(x + off));
    }
  };
  if (FWeatherLineType != 0)
    zigZags(Placed(20.0, static_cast<double>(centre)),
            Placed(-60.0, static_cast<double>((Coord(FCell.Right) - FCell.Left) / 2)));
  else
    zigZags(centre, Scaled(kind == 4 ? 100.0 : 50.0));
}

void TDrawHachIF::DrawZigZag(std::int32_t x0) {
  static constexpr double kDx[2] = {-50.0, 0.0};
  static constexpr double kDy[2] = {250.0, 100.0};
  FPenX = x0;
  FPenY = FClip.Top;
  if (FClip.Top >= FClip.Bottom) return;
  std::int32_t y = FClip.Top;
  // On a sheet's band: whole zig-zag cycles above it are skipped (each starts at x0 with the
  // same drop while y stays positive), and the line ends once below it.
  const std::int32_t d0 = Scaled(kDy[0]), d1 = Scaled(kDy[1]);
  const Coord cycle = Coord(d0) + d1;
  if (FBanded && y >= 0 && d0 > 0 && d1 > 0 && Coord(y) + 2 * cycle < FBandTop) {
    const Coord skip = (Coord(FBandTop) - 2 * cycle - y) / cycle;
    y = Narrow(Coord(y) + skip * cycle);
    FPenY = y;
  }
  const Coord end = FBanded ? std::min<Coord>(FClip.Bottom, Coord(FBandBottom) + cycle) : FClip.Bottom;
  std::int32_t cycleStart = y;
  for (int i = 0;; i ^= 1) {
    if (i == 0) cycleStart = y;
    y = Placed(kDy[i], y);
    ClipLineTo(Placed(kDx[i], x0), y);
    if (y >= end) break;
    // A zig and a zag that together do not move down (scale 0 or less, or too small to
    // leave a unit) end the line.
    if (i == 1 && y <= cycleStart) break;
  }
}

// --- marked ranges ---

void TDrawHachIF::DrawRanges(const TZrRect& rect) {
  const TZrRect savedCell = FCell;
  const TZrRect savedClip = FClip;
  const THachBuiltins& builtins = HachBuiltins();
  const double w = FHachScale * 90.0;
  const std::int32_t a = ToCoord(w + rect.Left);
  const std::int32_t b = ToCoord(rect.Right - w);
  auto pattern = [&](int index) { DrawPattern(builtins.ranges[static_cast<std::size_t>(index)]); };
  for (const THachRange& range : FRanges) {
    if (range.kind < 1 || range.kind > 7) continue;  // no drawing for other kinds
    for (int side = 0; side < 2; ++side) {
      const TZrRect box = side == 0 ? TZrRect{rect.Left, range.top, a, range.bottom}
                                    : TZrRect{b, range.top, rect.Right, range.bottom};
      MakeCell(box);
      switch (range.kind) {
        case 1: pattern(0); break;
        case 2: pattern(1); pattern(2); break;
        case 3: pattern(3); break;
        case 4: pattern(4); pattern(5); break;
        case 5: pattern(6); break;
        case 6: FDraw->FillRect(box); break;
        case 7: pattern(7); pattern(8); pattern(9); break;
        default: break;
      }
      const std::int32_t outer = side == 0 ? rect.Left : rect.Right;
      const std::int32_t inner = side == 0 ? a : b;
      FDraw->MoveTo(outer, range.top);
      FDraw->LineTo(inner, range.top);
      FDraw->LineTo(inner, range.bottom);
      FDraw->LineTo(outer, range.bottom);
    }
  }
  FCell = savedCell;
  FClip = savedClip;
}
