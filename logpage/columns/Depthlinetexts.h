#pragma once
// The depth lines of a column's ranges (tests, samples) with their depth texts: the upper
// depth above its line, the lower depth below its line, placed together through TPlacedTexts
// so that no two overprint and no line runs through one. Each text is a block of its digits'
// height; the blocks are taken in the order of their lines down the column, moved the least
// that clears (an upper depth ending at its own line at the latest) and drawn smaller before
// they drift; an upper depth that would rise above the log top stands below its line.

#include "Placedtexts.h"

#include <QString>

#include <vector>

class TDrawLog;

class TDepthLineTexts {
 public:
  // Lines from lineLeft; texts at textX with the horizontal align code (2 centred, 4 right),
  // fitted to fit, at the size in points.
  TDepthLineTexts(TDrawLog& log, int lineLeft, int textX, int horizontal, int fit, double points);

  // A range's upper depth: its line lineLength long and the text above it.
  void AddUpper(int y, int lineLength, const QString& text);
  // A range's lower depth: its line lineLength long and the text below it.
  void AddLower(int y, int lineLength, const QString& text);

  // Places and draws every line and text; the facade's text size is to be the size given.
  void Draw();

 private:
  void AddText(long long line, long long top, int vertical, long long latest, const QString& text);

  TDrawLog& FLog;
  int FLineLeft, FTextX, FHorizontal, FFit;
  double FPoints;
  int FHeight;  // a text's block: its digits' height
  TPlacedTexts FPlaced;
  std::vector<TPlacedTexts::TLineText> FWanted;  // added to the placement in Draw
};
