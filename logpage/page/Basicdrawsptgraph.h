#pragma once
// The N-value graph of the standard penetration tests of one borehole: one point per test at
// the middle of the test, at its converted N value on a scale whose right end is 50 or 60,
// joined by a line, with a circle and an optional label at every point and a marker (circle,
// arrow, label) for values beyond the right end. It knows the facade, the borehole items and
// the graph settings, nothing of the page: the owner sets the origin and width and asks for the
// points and the drawing. Every primitive also gets the depth of its point, so a program that
// draws the graph in depths rather than paper units can replace the primitives.

#include "Basicdataobject.h"
#include "Sptgraphsetting.h"

#include <QString>

#include <cstdint>
#include <vector>

class TSPT;
class TSPTDetail;
class TZrDrawIF;

// One plotted test.
struct TSPTGraphPoint {
  std::int32_t blows = 0;        // total blow count
  std::int32_t penetration = 0;  // total penetration, mm
  double converted = 0;          // blows x 300 / penetration; 1500 for a penetration of 0
  // trunc(converted); a strike-50 line walk stores -N here to mark a point stopped at 50 blows
  // (the markers read it), so a point list is drawn once.
  std::int32_t N = 0;
  std::int32_t y = 0;  // paper y of the middle depth
  TDepth depth;        // middle depth
  QString label;
};

using TSPTGraphPointList = std::vector<TSPTGraphPoint>;

class TBasicDrawSPTGraph {
 public:
  // The arrow barb's length, both across and down (the viewer passes 50).
  explicit TBasicDrawSPTGraph(std::int32_t arrowSize);
  TBasicDrawSPTGraph(const TBasicDrawSPTGraph&) = delete;
  TBasicDrawSPTGraph& operator=(const TBasicDrawSPTGraph&) = delete;

  // The primitives, then the markers and the label, in this order.
  // A copy of the depth moved down by a paper distance (distance x scale raw units).
  virtual TDepth OffsetDepth(const TDepth& depth, std::int32_t distance);
  virtual void MoveTo(std::int32_t x, std::int32_t y, const TDepth& depth);
  virtual void LineTo(std::int32_t x, std::int32_t y, const TDepth& depth);
  virtual void DrawCircle(std::int32_t x, std::int32_t y, const TDepth& depth, std::int32_t radius, bool fill);
  virtual void DrawText(std::int32_t x, std::int32_t y, const TDepth& depth, std::int32_t align, const QString& text);
  // The label of a beyond marker with an outside arrow: the text beside the arrow and the text
  // above it. Here the whole label goes beside it.
  virtual void SplitOverLabel(const QString& label, QString& side, QString& upper);
  // The markers against one right end.
  virtual void DrawPoints(TSPTGraphPointList& points, std::int32_t end);
  // The markers of the strike-50 walks: a point with a negative N is beyond at 50.
  virtual void DrawPointsStrike50(TSPTGraphPointList& points, std::int32_t end);
  // The N-value text of the test; the detail is not used here.
  virtual QString MakeLabel(const TSPT& spt, const TSPTDetail* detail);
  virtual ~TBasicDrawSPTGraph();
  virtual void Setup(TZrDrawIF* facade, std::int32_t scale, bool mmUnits, std::int32_t fontHeight, bool showLabels,
                     std::int32_t maxN, const TSPTGraphSetting& settings);

  // Stores the width and the side, and returns the right end (60 when MaxN is 60, else 50),
  // from which it sets LengthPerN and Step. ScaleWidth must be set first.
  std::int32_t SetPosition(std::int32_t graphWidth, bool rightwards);
  // Appends one point per test that has both depths, a total blow count and a total
  // penetration, in list order.
  void MakePoints(TSPTGraphPointList& points, const std::vector<TSPT>& spts, const std::vector<TSPTDetail>& details);
  // The line and the markers; end is what SetPosition returned. Nothing without a facade or
  // without points. A strike-50 walk marks its points: draw a list once.
  void DrawGraph(TSPTGraphPointList& points, std::int32_t end);

  // x of an N value: trunc(XOrigin + v x Step).
  std::int32_t XOf(std::int32_t v) const;

  TZrDrawIF* Facade = nullptr;  // not owned; nothing is drawn while it is null
  std::int32_t Scale = 100;     // raw depth units per paper unit
  std::int32_t FontHeight = 7;
  std::int32_t CharWidth = 120;  // estimated label character width
  std::int32_t BottomY;          // lower clip edge, or the no-value mark: the last point's y
  std::int32_t ArrowSize;
  std::int32_t GraphWidth;  // clip width and label placement width
  std::int32_t ScaleWidth;  // from N = 0 to the right end
  bool MmUnits = false;     // label penetrations in mm, else cm
  std::int32_t MaxN = 50;
  bool Rightwards = true;
  std::int32_t Direction = 1;  // +1 or -1 on every horizontal distance
  std::int32_t XOrigin = 0;    // x of N = 0
  double Step = 0;             // LengthPerN x Direction
  double LengthPerN = 0;
  bool ShowLabels = false;
  std::int32_t RightLabelAlign = 17;  // left-aligned, middle: labels right of a point
  std::int32_t LeftLabelAlign = 20;   // right-aligned, middle: labels left of a point
  TSPTGraphSetting Settings;

 private:
  void WalkPlain(TSPTGraphPointList& points, std::int32_t edge, std::int32_t bottom);
  void WalkStrike50(TSPTGraphPointList& points, std::int32_t edge, std::int32_t bottom);
  void DrawPlainMarker(std::int32_t x, const TSPTGraphPoint& p, const QString& label, std::int32_t distance);
  void DrawBeyondMarker(std::int32_t x, const TSPTGraphPoint& p);
  std::int32_t Pitch() const;
};
