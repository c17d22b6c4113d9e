#pragma once
// The log viewer's N-value graph: the basic graph drawer whose point labels follow the SPT
// block's "line_text": the N value, the blow counts per 10 cm or the per-blow detail, alone or
// together. The page drawer owns one for its life; the SPT graph block draws through it.

#include "Basicdrawsptgraph.h"

#include <cstdint>
#include <vector>

class TDrawViewerSPTGraph : public TBasicDrawSPTGraph {
 public:
  TDrawViewerSPTGraph();
  ~TDrawViewerSPTGraph() override;

  // Labels of modes 3 to 5 with an outside arrow: the counts in parentheses beside the arrow,
  // the value before them above it; every other label goes above it whole.
  void SplitOverLabel(const QString& label, QString& side, QString& upper) override;
  // The N-value text (modes 1, 2, 4, 5, 7, 8), then "(" detail ")" (modes 6 to 8, when the test
  // has a detail) or "(" blow counts ")" (modes 3 to 5).
  QString MakeLabel(const TSPT& spt, const TSPTDetail* detail) override;

  // The SPT block's "line_text" and the log's bottom y, before each page's graph block.
  void SetLabelModeAndBottom(std::int32_t labelMode, std::int32_t bottomY);
  // The graph of the tests with N = 0 at x over the graph width, rightwards. Modes 1, 4 and 7
  // label the converted value and 2, 5 and 8 the blows over the penetration whatever the
  // setting says (which is restored). Leaves fill white, width ratio 100, line and text black
  // (with a facade, also when there was no point to draw).
  void DrawSPTGraph(const std::vector<TSPT>& spts, const std::vector<TSPTDetail>& details, std::int32_t x,
                    std::int32_t graphWidth);

  std::int32_t LabelMode = 0;  // TSptLineText
};
