#pragma once
// The drilling information column (kinds 36 "drilling_info1" and 44 "drilling_info2"): up to
// nine sub-columns of the width "column_width" side by side, band by band down the hole: date,
// drilling speed, hole diameter and wall protection, core tube and bit, bit pressure, rotation,
// flushing-water pressure, flushing-water volume and drain volume. Equal neighbouring bands are
// merged on private copies; the document's lists are never changed. The entry
// DrawDrillingInfoColumns is declared with the other renderers in Drawlogparts.h.

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Placedtexts.h"
#include "ZrDrawIF.h"

#include <QString>

#include <algorithm>
#include <vector>

class TColumnSetting;

// The old log styles (rock_old_jacic, soil_old_jacic, slide_old) write words, vertically; the
// 2015 styles write codes.
inline bool IsOldLogStyle(int logType) {
  return logType == ltRockOldJacic || logType == ltSoilOldJacic || logType == ltSlideOld;
}

// One drilling information column; nothing when it is hidden.
void DrawDrillingInfoColumn(TDrawLog& log, const TColumnSetting& column, const TBoringLogDataLists& lists);

// The working days from x, w wide: each day's line at its drilled depth and its month and day
// 0.2 mm above it, centred in the first textWidth and fitted to it; days without a depth, with
// a date not of the form year-month-day or below the log's bottom depth are left out. The
// days are taken in depth order (those of one depth as listed), so that a day listed out of
// order keeps its text at its line; the texts (a line pitch g each) are placed together
// inside the log's depth range, so days ending at almost one depth stand one below the other
// (TPlacedTexts).
void DrawDayTexts(TDrawLog& log, const std::vector<TDateDrillingInfo>& days, int x, int w, int textWidth, int g);

// The display text of a pressure stored in MPa: empty when unset or raw -1; with a factor of
// exactly 1 the stored value with the decimals; else value x factor, through a fixed-point
// value of that many decimals, or rounded half away from zero for 0 decimals.
QString FormatPressureText(const TFixFloat& value, double factor, int decimals);

// Sorts the list by depth (unset depths first) and collapses every run of neighbours equal to
// the run's first item into that item, which takes the depth of the run's last item.
template <class TItem, class TEqual>
void MergeEqualRuns(std::vector<TItem>& list, TEqual equal) {
  std::stable_sort(list.begin(), list.end(), [](const TItem& a, const TItem& b) { return a.Depth < b.Depth; });
  std::size_t write = 0;
  for (std::size_t first = 0; first < list.size();) {
    std::size_t last = first;
    while (last + 1 < list.size() && equal(list[first], list[last + 1])) ++last;
    const TDepth bottom = list[last].Depth;
    if (write != first) list[write] = list[first];
    list[write].Depth = bottom;
    ++write;
    first = last + 1;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(write), list.end());
}

// The band walk of a sub-column from x, w wide: each item with a set depth is a band from the
// previous boundary (the log top first) down to its depth, clipped at the log bottom.
// drawBand(item, mid) draws the band's texts around the band's middle (or adds them to the
// sub-column's placed texts) and returns true for the usual end (stop at the log bottom, else
// the boundary line), or false to draw the boundary and walk on without the bottom test. With
// placed texts, the boundary lines are kept among them in their turn (drawn clear of them).
template <class TItem, class TDrawBand>
void WalkBands(TDrawLog& log, const std::vector<TItem>& items, int x, int w, TDrawBand drawBand,
               TPlacedTexts* placed = nullptr) {
  int prevY = 0;
  TZrDrawIF* f = log.Facade.get();
  for (const TItem& item : items) {
    if (item.Depth.IsNoValue()) continue;
    const int y = log.DepthToY(item.Depth, true);
    const int mid = (prevY + y) / 2;
    if (drawBand(item, mid) && log.IsBelowLogBottom(y)) break;
    if (placed)
      placed->KeepLine(x, y, w);
    else
      f->HLine(x, y, w);
    prevY = y;
  }
}
