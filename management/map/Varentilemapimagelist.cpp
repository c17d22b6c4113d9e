/*
 * Stores one state per tile of an inclusive rectangle in a flat vector, column after column.
 * MoveTo saves the states shared by the old and new ranges, lets Reset size the grid and mark
 * everything wanted, then writes the saved states back.
 */
#include "Varentilemapimagelist.h"

#include <algorithm>

void TMapImageList::NormalizeX(int zoom, int& x0, int& x1) {
  const int n = 1 << std::clamp(zoom, 0, 30);
  while (x0 < 0) {
    x0 += n;
    x1 += n;
  }
  // Both ends move together, so the width is kept and x1 may lie beyond the world: at zoom 3,
  // columns -2 to 1 become 6 to 9.
  while (x0 >= n) {
    x0 -= n;
    x1 -= n;
  }
}

void TMapImageList::Reset(int newZoom, int newX0, int newY0, int newX1, int newY1) {
  if (newY1 < newY0 || newX1 < newX0) return;
  zoom = newZoom;
  x0 = newX0;
  y0 = newY0;
  x1 = newX1;
  y1 = newY1;
  rows = y1 - y0 + 1;
  n = 1 << std::clamp(zoom, 0, 30);
  cells.assign(static_cast<std::size_t>(x1 - x0 + 1) * rows, kTileCellWanted);
}

bool TMapImageList::MoveTo(int newZoom, int newX0, int newY0, int newX1, int newY1, TTileRange& overlap,
                           TTileRange& oldRange) {
  overlap = {std::max(x0, newX0), std::max(y0, newY0), std::min(x1, newX1), std::min(y1, newY1)};
  // Ranges that do not meet give reversed ends: columns 0-3 and 5-8 yield 5 to 3.
  if (overlap.x1 < overlap.x0 || overlap.y1 < overlap.y0) {
    Reset(newZoom, newX0, newY0, newX1, newY1);
    return false;
  }
  oldRange = {x0, y0, x1, y1};
  std::vector<int> saved;
  saved.reserve(static_cast<std::size_t>(overlap.x1 - overlap.x0 + 1) * (overlap.y1 - overlap.y0 + 1));
  for (int x = overlap.x0; x <= overlap.x1; ++x)
    for (int y = overlap.y0; y <= overlap.y1; ++y) saved.push_back(GetCell(x, y));
  Reset(newZoom, newX0, newY0, newX1, newY1);
  std::size_t i = 0;
  // Must visit the cells in the same order as the saving loop, since saved holds no positions.
  for (int x = overlap.x0; x <= overlap.x1; ++x)
    for (int y = overlap.y0; y <= overlap.y1; ++y) SetCell(x, y, saved[i++]);
  return true;
}

int TMapImageList::GetCell(int x, int y) const {
  if (x < x0 || x > x1 || y < y0 || y > y1 || cells.empty()) return kTileCellOutside;
  // With three rows and origin (10, 5), cell (12, 6) is at 2 * 3 + 1 = 7.
  return cells[static_cast<std::size_t>(x - x0) * rows + (y - y0)];
}

void TMapImageList::SetCell(int x, int y, int value) {
  if (x < x0 || x > x1 || y < y0 || y > y1 || cells.empty()) return;
  cells[static_cast<std::size_t>(x - x0) * rows + (y - y0)] = value;
}

void TMapImageList::ClearCells() { std::fill(cells.begin(), cells.end(), kTileCellWanted); }
