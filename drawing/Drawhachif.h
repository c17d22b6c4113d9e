#pragma once
// The hatch drawer: paints one rectangular cell of a drawing with a hatch entry's fill colour
// and tiled patterns, the three fixed figures (fill and buried soil, topsoil, artificial
// materials), the admixture marks of a layer, its weathering zig-zags and the marked depth
// ranges of a column. It draws through the facade and reads the hatch set; it owns neither.
//
// All coordinates are the facade's (0.01 mm of paper, y downwards). Pattern operands and the
// built-in distances are multiplied by the hatch scale; every fractional value becomes a
// coordinate by truncation toward zero.
//
// The drawer keeps its own clipping: lines are cut at the cell edges before they reach the
// facade, and circles, triangles and rectangles are drawn only when they lie wholly inside the
// cell. It never switches the facade's clipping and sets no pen of its own (grouped marks reset
// the line colour to 0 after each group); only DrawHach sets a fill colour.
//
// Every loop moves towards its end or stops: a step that would not advance (zero, negative,
// or truncated to nothing by a tiny or non-positive hatch scale) gives one column, row, line
// or placement, and references between entries stop at a cycle or at a nesting depth of
// kHachReferDepth. Tiles and lines that lie wholly before the cell (an offset or slide of many
// periods) are not stepped through one by one: the first one drawn is found by arithmetic, at
// exactly the place stepping would reach, with the pen stepping would leave.
//
// On a printed sheet the facade names the band of the drawing the sheet can show
// (TZrDrawIF::GetVisibleRect): lines are cut at it as well, shapes wholly outside it are left
// out, and rows of tiles, lines, marks and zig-zags above or below it are not stepped through,
// so a layer running over hundreds of sheets costs each sheet only what the sheet shows.

#include "Boringhachdata.h"
#include "ZrDrawBase.h"

#include <array>
#include <cstdint>
#include <vector>

class TZrDrawIF;

// The deepest chain of entries referring to one another that is followed.
inline constexpr int kHachReferDepth = 8;

// One marked depth range of a column (kinds 1 to 7 have a drawing), in the facade's y.
struct THachRange {
  std::int32_t kind = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;
};

// Admixture flags 0 to 10: 0 cobbles, 1 gravel, 2 sand, 3 silt, 4 clay, 5 organic matter,
// 6 volcanic ash, 7 shells and coral, 8 set from the soil code only, 9 pumice, 10 tuffaceous.
class THachMarkFlags {
 public:
  static constexpr int kCount = 11;
  THachMarkFlags() = default;
  void Clear() { Flags.fill(false); }
  bool& operator[](int index) { return Flags[static_cast<std::size_t>(index)]; }
  bool operator[](int index) const { return Flags[static_cast<std::size_t>(index)]; }
  bool Any() const;

  std::array<bool, kCount> Flags{};
};

// A built-in admixture mark: placement step (negative = leftwards), offset between the members
// of a group, row offset, members per group, share of the row period, and its shape (only the
// command list is used; a shape starting with an sline is the slant marker).
struct THachMark {
  std::int32_t step = 0;
  std::int32_t groupDx = 0;
  std::int32_t groupDy = 0;
  std::int32_t rowOffset = 0;
  std::int32_t count = 0;
  std::int32_t spacing = 0;
  THachPattern shape;
};

// The built-in tables, built once and shared by every drawer.
struct THachBuiltins {
  std::array<THachMark, 11> grouped;  // positions 1 to 6 and 10 of the first flag set
  std::array<bool, 11> hasGrouped{};
  std::array<THachMark, 10> single;   // positions 0 to 9 of the second flag set
  std::array<THachPattern, 10> ranges;  // R0 to R9
};
const THachBuiltins& HachBuiltins();

class TDrawHachIF {
 public:
  TDrawHachIF();
  TDrawHachIF(const TDrawHachIF&) = delete;
  TDrawHachIF& operator=(const TDrawHachIF&) = delete;

  // The surface to draw on and the set whose lists resolve references; before any drawing.
  void Setup(TZrDrawIF* draw, const TBoringHachData* hachData);
  // The surface given to Setup (callers begin and end their drawing on it); null before.
  TZrDrawIF* GetDraw() const { return FDraw; }
  void ClearRanges() { FRanges.clear(); }
  void AddRange(std::int32_t kind, std::int32_t top, std::int32_t bottom);
  void SetHachScale(double scale) { FHachScale = scale; }
  double GetHachScale() const { return FHachScale; }
  void SetPercent(std::int32_t percent) { FPercent = percent; }
  std::int32_t GetPercent() const { return FPercent; }
  void SetWeatherLineType(std::int32_t type) { FWeatherLineType = type; }
  const std::vector<THachRange>& Ranges() const { return FRanges; }

  // Fills the cell (fill on, and a colour other than 0 and white: the fill colour, or the
  // entry's own colour when the fill colour is 0) and draws the entry's figure or patterns.
  // The brush colour is 0 afterwards.
  void DrawHach(const TBoringHachItem& item, const TZrRect& rect, bool fill, std::int32_t fillColor);
  // The fixed figures; each makes the rectangle the cell.
  void DrawDoubleDiagonal(const TZrRect& rect);
  void DrawDiagonal(const TZrRect& rect);
  void DrawDoubleCross(const TZrRect& rect);
  // The left edge of the rectangle as a vertical line; the cell is not changed.
  void DrawLeftEdge(const TZrRect& rect);
  // The admixture marks: grouped marks from the first set (positions 1 to 6, 10), single marks
  // from the second (positions 0 to 9).
  void DrawMarks(const THachMarkFlags& first, const THachMarkFlags& second, const TZrRect& rect);
  // Kind 0 nothing; 2 one zig-zag, 4 three, any other two.
  void DrawWeatheringLines(std::int32_t kind, const TZrRect& rect);
  // Every stored range as two edge boxes between the rectangle's left and right.
  void DrawRanges(const TZrRect& rect);

  const TZrRect& Cell() const { return FCell; }
  const TZrRect& Clip() const { return FClip; }

 private:
  std::int32_t Scaled(double value) const;
  std::int32_t Placed(double value, double base) const;
  void MakeCell(const TZrRect& rect);
  // Whether a shape spanning top..bottom can show in the visible band.
  bool InBand(long long top, long long bottom) const;
  // The cell clipper: draws the part of the segment from the pen to (x, y) inside the clip
  // rectangle; the pen becomes (x, y).
  void ClipLineTo(std::int32_t x, std::int32_t y);
  void RunCommands(const THachPattern& pattern, std::int32_t ox, std::int32_t oy);
  void DrawPattern(const THachPattern& pattern);
  void DrawVLines(const THachPattern& pattern, const THachCommand& command);
  void DrawHLines(const THachPattern& pattern, const THachCommand& command);
  void DrawSLines(const THachPattern& pattern, const THachCommand& command);
  void DrawEntry(const TBoringHachItem& item, int depth);
  void DrawFigureDiagonal();
  void DrawFigureDoubleDiagonal();
  void DrawFigureDoubleCross();
  std::int32_t DrawSingleMark(const THachMark& mark, std::int32_t x, std::int32_t y, std::int32_t gap);
  std::int32_t DrawGroupedMark(const THachMark& mark, std::int32_t x, std::int32_t y, std::int32_t gap);
  void DrawZigZag(std::int32_t x0);

  const TBoringHachData* FHachData = nullptr;
  const TBoringHachList* FCurrentList = nullptr;
  TZrDrawIF* FDraw = nullptr;
  std::int32_t FPercent = 0;
  std::vector<THachRange> FRanges;
  double FHachScale = 1.0;
  TZrRect FCell;
  TZrRect FClip;
  std::int32_t FPenX = 0;
  std::int32_t FPenY = 0;
  std::int32_t FWeatherLineType = 0;
  // The visible band of the facade (y), when it has one; read with each new cell.
  bool FBanded = false;
  std::int32_t FBandTop = 0;
  std::int32_t FBandBottom = 0;
  // The chain of entries being drawn through references (cycle check, no allocation).
  std::array<const TBoringHachItem*, kHachReferDepth + 1> FReferChain{};
};
