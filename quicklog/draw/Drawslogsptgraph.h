#pragma once
// The N-value graph of the simplified log: the viewer's N-value drawer with its primitives sent
// to the simplified log's surface at each point's depth instead of its paper y, so both programs
// plot the same points for the same tests. Draw adds the gauge, the title and the legend of the
// graph's caption and then has the base walk the points.

#include "Basicdrawsptgraph.h"

#include <cstdint>
#include <vector>

class TSLogDrawIF;

class TDrawSBorLogSPTGraph : public TBasicDrawSPTGraph {
 public:
  // Arrow barbs as in the viewer, right end 50.
  TDrawSBorLogSPTGraph();

  void MoveTo(std::int32_t x, std::int32_t y, const TDepth& depth) override;
  void LineTo(std::int32_t x, std::int32_t y, const TDepth& depth) override;
  void DrawCircle(std::int32_t x, std::int32_t y, const TDepth& depth, std::int32_t radius, bool fill) override;
  void DrawText(std::int32_t x, std::int32_t y, const TDepth& depth, std::int32_t align, const QString& text) override;
  ~TDrawSBorLogSPTGraph() override;

  // The graph x0 right of the surface's origin, width wide, its caption at captionY (0 for the
  // first graph of a position: no ticks or gauge line then). The facade given to Setup must be
  // a TSLogDrawIF; any other is a logic error (std::logic_error).
  void Draw(const std::vector<TSPT>& spts, const std::vector<TSPTDetail>& details, std::int32_t x0,
            std::int32_t width, bool rightArrangement, std::int32_t captionY, std::int32_t titleHeight,
            std::int32_t gaugeHeight);

  TSLogDrawIF* Surface = nullptr;  // not owned; null until drawing
};
