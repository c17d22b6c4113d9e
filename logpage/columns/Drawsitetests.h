#pragma once
// The in-situ tests column (kind 33): every in-situ test as text at its depth. The entries are
// built into a private list (SPT and Lugeon tests only where no graph shows them, loading and
// permeability tests, the document's other tests) and drawn as a line at the top depth with the
// depth above it, a point test's name and result below, a range test's name and result at the
// middle of the range. The first blank graph block draws the same entries in its text strip.
// DrawTestsColumn itself is declared in Drawlogparts.h.

#include "Sitetestdata.h"

#include <QString>

#include <vector>

class TBoringLogData;
class TDrawLog;
class TSPT;

using TSiteTestEntries = std::vector<TSiteTest>;

// Fills the list (cleared first) in the order SPT, Lugeon, loading, permeability, other tests,
// then sorts it by bottom depth.
void CollectSiteTestEntries(TDrawLog& log, TSiteTestEntries& entries, const TBoringLogData& doc);
// Draws the entries in list order into the current origin, the width w wide; the caller sets
// the origin and the font.
void DrawSiteTestEntries(TDrawLog& log, const TSiteTestEntries& entries, int width);
// "N=..." of the test's totals; false (no entry) when a total has no value or blows stand over
// 0 mm.
bool SiteTestNText(const TSPT& spt, QString& result);
