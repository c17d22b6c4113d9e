#pragma once
// The cell grid of a tile mosaic: the state of every tile of a rectangle of whole tiles at one
// zoom, column by column.
//
// Cells: -1 wanted (not drawn yet), 1 drawn from a tile image, -2 failed (painted blank), -99
// outside the world; -99 is also the answer for a position outside the range.

#include <vector>

inline constexpr int kTileCellWanted = -1;
inline constexpr int kTileCellDrawn = 1;
inline constexpr int kTileCellFailed = -2;
inline constexpr int kTileCellOutside = -99;

struct TTileRange {
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;  // inclusive
};

class TMapImageList {
 public:
  virtual ~TMapImageList() = default;

  // Shifts both columns by one multiple of 2^zoom so that x0 lies in 0 ... 2^zoom - 1.
  static void NormalizeX(int zoom, int& x0, int& x1);
  // Takes the zoom and the inclusive range with every cell -1; nothing when x1 < x0 or y1 < y0.
  void Reset(int zoom, int x0, int y0, int x1, int y1);
  // Moves to the new range keeping the cells of the overlap (reported with the old range);
  // false, after a plain Reset, when the ranges do not overlap. The zoom is not compared.
  bool MoveTo(int zoom, int x0, int y0, int x1, int y1, TTileRange& overlap, TTileRange& oldRange);
  int GetCell(int x, int y) const;
  void SetCell(int x, int y, int value);
  void ClearCells();

  int Zoom() const { return zoom; }
  int X0() const { return x0; }
  int X1() const { return x1; }
  int Y0() const { return y0; }
  int Y1() const { return y1; }
  int Rows() const { return rows; }
  int N() const { return n; }

 private:
  std::vector<int> cells;
  int zoom = -1;
  int x0 = -1, x1 = -1;
  int y0 = -1, y1 = -1;
  int rows = 0;
  int n = 1;
};
