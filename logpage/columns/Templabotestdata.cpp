/*
 * Fits a sample's text lines into a placed span that starts as its depth span and shifts when
 * blocks crowd. Place works downwards, each result feeding the next call; Lift then works upwards
 * from the last block. Drawing only reads the placed span, so it comes after both.
 */
#include "Templabotestdata.h"

#include "ZrDrawIF.h"

#include <algorithm>

namespace {

constexpr int kLeaderInset = 20;
constexpr int kDepthTextInset = 10;
constexpr int kDepthTextOffset = 20;
constexpr int kLineInset = 20;

// A straight line across at the depth, or a leader from the depth at both edges to the
// placed y, inset from the edges.
void DrawEdge(TZrDrawIF& f, int width, int depthY, int placedY) {
  if (placedY == depthY) {
    f.HLine(0, depthY, width);
    return;
  }
  f.MoveTo(0, depthY);
  f.LineTo(kLeaderInset, placedY);
  f.LineTo(width - kLeaderInset, placedY);
  f.LineTo(width, depthY);
}

}  // namespace

TTempLaboTestData::TTempLaboTestData(int depthTop, int depthBottom, const QString& topText, const QString& bottomText)
    : Lines(std::make_shared<QStringList>()),
      DepthTop(depthTop),
      DepthBottom(depthBottom),
      PlacedTop(depthTop),
      PlacedBottom(depthBottom),
      TopText(topText),
      BottomText(bottomText) {}

int TTempLaboTestData::Place(int previousEnd, int pitch, int gap) {
  // The previous end passed on by Place already includes one gap, so a pushed block starts two
  // gaps below its neighbour, the distance Lift also keeps. With DepthTop 100, previousEnd 95 and
  // gap 10, 90 < 95 moves the top to 105.
  PlacedTop = DepthTop - gap < previousEnd ? previousEnd + gap : DepthTop;
  const int end = PlacedTop + static_cast<int>(Lines->size()) * pitch;
  PlacedBottom = end >= DepthBottom ? end : DepthBottom;
  return PlacedBottom + gap;
}

int TTempLaboTestData::Lift(int latest, int least, int pitch, int gap) {
  if (PlacedBottom > latest) {
    const int lines = static_cast<int>(Lines->size()) * pitch;
    // With latest 140, three lines at pitch 15 and PlacedTop 105, the top rises to 95. If least is
    // 100, it wins and the bottom becomes 145, past latest.
    PlacedTop = std::max(least, std::min(PlacedTop, latest - lines));
    PlacedBottom = std::max(latest, PlacedTop + lines);
  }
  return PlacedTop - 2 * gap;
}

void TTempLaboTestData::DrawRange(TZrDrawIF& f, int width, TLaboTestSide side) const {
  const int inner = width - kLeaderInset;
  DrawEdge(f, width, DepthTop, PlacedTop);
  DrawEdge(f, width, DepthBottom, PlacedBottom);
  const bool left = side == lsLeft;
  const int x = left ? kDepthTextInset : width - kDepthTextInset;
  f.DrawStringFit(x, PlacedTop - kDepthTextOffset, inner, left ? 33 : 36, TopText);
  f.DrawStringFit(x, PlacedBottom + kDepthTextOffset, inner, left ? 9 : 12, BottomText);
}

void TTempLaboTestData::DrawLinesPlaced(TZrDrawIF& f, int width, int pitch) const {
  DrawLines(f, width, pitch, PlacedTop, PlacedBottom);
}

void TTempLaboTestData::DrawLines(TZrDrawIF& f, int width, int pitch, int top, int bottom) const {
  const int n = static_cast<int>(Lines->size());
  if (n < 1) return;
  // Middle of the first line's slot: top 95, bottom 140 and three lines at pitch 15 give 205 / 2 =
  // 102.
  int y = (pitch + top + bottom - n * pitch) / 2;
  for (const QString& line : *Lines) {
    f.DrawStringFit(kLineInset, y, width, 17, line);
    y += pitch;
  }
}
