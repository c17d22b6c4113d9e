#pragma once
// The depth reference of a log page: the depth scale (kind 0) with its ticks and labels, and
// the elevation, thickness and depth columns (kinds 1 to 3) that label every boundary, with
// labels that shrink where boundaries crowd or, in the movable mode, move apart. The drawing
// entries are declared with the other renderers in Drawlogparts.h.

#include "Basicdataobject.h"

#include <vector>

class TBoringLogData;
class TDrawLog;
class TLogViewerSettingData;

// One boundary's labels in the movable mode.
struct TDepthLabelSlot {
  TDepth Depth;
  int LineY = 0;       // paper y of the boundary
  int Gap = 0;         // from the previous label y to this one
  int LabelY = 0;      // where this boundary's labels are drawn
  int FontSize = 0;    // points
  int LabelHeight = 0; // 0.01 mm at FontSize
};

// The boundaries the depth columns draw at: layers (when the log or name column is shown) and
// the sub-boundaries, ascending, no duplicates, no unset depth. Without a log or name column
// in the layout: a message and no boundaries.
std::vector<TDepth> CollectBoundaryDepths(const TLogViewerSettingData& setting,
                                          const TBoringLogData& doc);
// Appends the depths of the shown judgement columns' items.
void CollectSubBoundaryDepths(std::vector<TDepth>& depths, const TLogViewerSettingData& setting,
                              const TBoringLogData& doc);
// Places the labels of the boundaries at font size F (at least minSize when they crowd).
// Returns the label y of the last slot, 0 without boundaries.
int LayoutDepthLabels(const std::vector<TDepth>& depths, TDrawLog& log, int fontSize,
                      int minSize, std::vector<TDepthLabelSlot>& labels);
// The smallest label size: the layout's minimum, at least 3 pt.
int MinimumDepthFontSize(const TLogViewerSettingData& setting);
