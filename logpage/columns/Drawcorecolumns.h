#pragma once
// The core columns of a log page: the core recovery rate of every core run (kinds 20, 25) and
// the core graph (kinds 21, 26) with RQD as bars, the maximum core length and the recovery as
// point lines on one 0 to 100 scale over a grid. The two entries that draw both places of
// each kind are declared with the other renderers in Drawlogparts.h.

#include "Depthdataobject.h"
#include "Drillingconditiondata.h"

#include <vector>

class TBoringLogDataLists;
class TColumnSetting;
class TDrawLog;

// One recovery column: each rate written in the middle of its core run, a line at every run's
// bottom; the first run below the log's bottom depth is written above the log bottom and ends
// the column. Nothing when the column is missing or hidden.
void DrawCoreRecoveryColumn(TDrawLog& log, const TColumnSetting* column, const std::vector<TDrillingCoreInfo>& records);
// One core graph column from the document's lists; nothing when the column is missing or hidden.
// The grid and the RQD outline are left out where they would pass through a label.
void DrawCoreLengthRQDColumn(TDrawLog& log, const TColumnSetting* column, const TBoringLogDataLists& lists);
// Before every item more than 1 m (raw 100000) below the one before it (or below depth 0), an
// item without value 1 m above it, so that no value covers more than the metre above its depth.
void ApplyOneMetreLimit(std::vector<TDepthIntObject>& list);
