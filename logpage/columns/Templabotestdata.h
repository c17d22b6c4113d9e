#pragma once
// One sample's block of the laboratory-test column: its lines of test names, the paper span
// of the sample's depths and the span the lines are placed in after being pushed below the
// block before. Copies share one line list; the column owns its blocks for one drawing call.

#include <QString>
#include <QStringList>

#include <memory>

class TZrDrawIF;

// Which edge the depth texts of a block's range stand at.
enum TLaboTestSide { lsLeft, lsRight };

class TTempLaboTestData {
 public:
  // A new empty line list; the placed span starts as the depth span.
  TTempLaboTestData(int depthTop, int depthBottom, const QString& topText, const QString& bottomText);

  // Pushes the block at least gap below the previous end, lets it grow below its depth span
  // when its lines need more room, and gives the end the next block keeps its gap from.
  int Place(int previousEnd, int pitch, int gap);
  // The pass up from the log bottom, block by block from the last: the placed span ends at
  // `latest` at the latest (the log bottom for the last block, so that its lines end at the
  // frame), its top moved up only as far as the lines need, never above `least`. Gives the
  // latest end of the block before (two gaps above this one's top).
  int Lift(int latest, int least, int pitch, int gap);
  // The range lines (straight, or leaders from the depth to the placed span) and the two
  // depth texts at the side's edge.
  void DrawRange(TZrDrawIF& f, int width, TLaboTestSide side) const;
  // The lines centred in the placed span.
  void DrawLinesPlaced(TZrDrawIF& f, int width, int pitch) const;

  std::shared_ptr<QStringList> Lines;
  int DepthTop = 0;
  int DepthBottom = 0;  // clipped to the log bottom
  int PlacedTop = 0;
  int PlacedBottom = 0;
  QString TopText;
  QString BottomText;

 private:
  void DrawLines(TZrDrawIF& f, int width, int pitch, int top, int bottom) const;
};
