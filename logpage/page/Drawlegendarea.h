#pragma once
// The legend block below the log, or on a sheet of its own: the title, a first group of
// legends (patterns, faults, density) in one column, and a second group (the twelve legends of
// judgement tables, water level, tubes and bits, sampling, equipment and wall protection, then
// the add-ons' legends) that wraps once into a second column. Both passes run the same fixed
// order over one TDrawLegends record; the measuring pass (null facade) finds the height and the
// place of the wrap, which the drawing pass then uses. The page drawer's MeasureLegendsBelow
// and DrawLegendsBelow (defined here) are the entry points.
//
// Block coordinates: origin at the block's top-left corner, 300 below the log bottom. The
// first group starts at (300, 700), the second at 8300 / 11000 from 500 / 700, its second
// column 5300 / 8000 further right.

#include <cstdint>
#include <vector>

class TLogViewerAdditionalInfo;
struct TDrawLegends;

// Where the second group wraps: after the legend at position Break (counted from 1; -1 for
// none), and the height of the taller column.
struct TLegendSplit {
  int Break = -1;
  int Taller = 0;
};

// The split of the second group's heights into a left and a right column: items move from the
// end into the right column until it is at least as tall as the left; of that split and the
// one with the last moved item back on the left, the one with the lower taller column wins (a
// tie keeps the item on the left). No break when nothing has height or every item moved.
TLegendSplit SplitLegendHeights(const std::vector<int>& heights);

// The block's height from where the first group ends, the second group's top and its taller
// column: the lower of the two ends, the second group's with 200 below it, then 500 more.
int LegendBlockHeight(int firstBottom, int secondTop, int taller);

// The measuring pass: the block's height (title, both groups, 500 below), and the break.
int MeasureLegendItems(const TDrawLegends& legends, int& breakIndex);
// The drawing pass: the title, then both groups, the second column opened right after the
// legend at position BreakIndex of the second group (built-in legends count shown or not, each
// add-on legend counts one).
void DrawLegendItems(const TDrawLegends& legends);

// Called for an add-on legend: the record, the add-on, the column id and the caller's data.
using TAddonLegendCallback = void (*)(const TDrawLegends& legends, TLogViewerAdditionalInfo& addon,
                                      std::int32_t id, void* data);
// Calls back for every column of every loaded viewer add-on, in list order, whose data id is
// not 0 and names an item of the document's add-on data. Nothing without a document.
void ForEachAddonLegend(const TDrawLegends& legends, TAddonLegendCallback callback, void* data);

// The running place of the drawing pass, which DrawAddonLegend moves on.
struct TAddonLegendPlace {
  int Counter = 1;
  int X = 0;
  int ColumnStep = 0;
  int Y = 0;
  int YStart = 0;
  int BreakIndex = -1;
};
// The running heights of the measuring pass, which MeasureAddonLegend extends.
struct TAddonLegendHeights {
  std::vector<int>* Heights = nullptr;
  int Y = 0;
  int Prev = 0;
};

// data: a TAddonLegendPlace. The add-on draws at (X, Y) and Y grows by the height it answers;
// then the break test and the counter step of the built-in legends.
void DrawAddonLegend(const TDrawLegends& legends, TLogViewerAdditionalInfo& addon, std::int32_t id,
                     void* data);
// data: a TAddonLegendHeights. Only an add-on that gives a size adds its height as an entry.
void MeasureAddonLegend(const TDrawLegends& legends, TLogViewerAdditionalInfo& addon,
                        std::int32_t id, void* data);
