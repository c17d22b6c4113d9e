#pragma once
// The blow-penetration curve of one standard penetration test (cumulative penetration plotted
// down against the cumulative blows across, on a millimetre grid, with its depth range and N
// value, split and coloured at the layer boundaries inside the test), and the page loop that
// puts ten of them on each A4 portrait page under the page header. Plain drawing through the
// facade in 0.01 mm paper units, no widgets: the print dialog hands it the printer facade,
// tests a recording one.

#include "Boringloginfo.h"
#include "Rocksoil.h"
#include "Sptdata.h"
#include "ZrColor.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class TZrDrawIF;

// The split curve's colours in turn (red, blue, black), and the grey of the minor grid and of
// the rejected step.
inline constexpr TColor kSPTChartPalette[3] = {0x0000FF, 0xFF0000, 0x000000};
inline constexpr TColor kSPTChartGrey = 0x808080;
// Charts of one page, and the cell size of one chart.
inline constexpr int kSPTChartsPerPage = 10;
inline constexpr int kSPTChartCellWidth = 8400;
inline constexpr int kSPTChartCellHeight = 4900;

// How the charts are drawn.
struct TSPTStrikingChartOptions {
  bool UnitIsMM = true;        // penetration labels and N values in millimetres, else cm
  bool ShowOnly = false;       // one curve and one N value, layer boundaries ignored
  bool RejectOverlap = true;   // when splitting, the step across a boundary counts for neither
};

// The N value text of `blows` over `penetration` millimetres: "-" for 0 over 0, "0" for 0
// blows, empty for a penetration of 0, the blows alone over 300 mm, else blows "/" penetration
// (in cm the millimetres / 10, with one decimal when not a whole number of centimetres).
QString NValueText(int blows, int penetration, bool unitIsMM);

// Draws the chart of `test` in the cell (column, row) of the page. The layer search starts at
// index `scanPosition` of the depth-sorted `layers`; the index of the layer found (the first
// one deeper than the test's start, layers.size() when none) is returned for the next chart.
// Records without a blow number or a cumulative penetration are left out of the curve, the
// markers and the N values.
std::size_t DrawSPTStrikingChart(TZrDrawIF& draw, const TSPTDetail& test, int column, int row,
                                 const std::vector<TRockSoil>& layers, std::size_t scanPosition,
                                 const TSPTStrikingChartOptions& options);

// The title, the survey and boring names and their underlines at the top of a page.
void DrawSPTStrikingPageHeader(TZrDrawIF& draw, const TBoringLogInfo& info);

// Pages firstPage to lastPage (1-based, ten tests a page) of the sorted `tests`: a page header
// at each tenth test, `newPage` before every page but the first printed, the charts of the
// tests that have records filling the cells left to right, top to bottom. A test without
// records draws nothing and leaves no gap, but counts towards its page's ten.
void DrawSPTStrikingPages(TZrDrawIF& draw, const TBoringLogInfo& info, const std::vector<TSPTDetail>& tests,
                          const std::vector<TRockSoil>& layers, int firstPage, int lastPage,
                          const TSPTStrikingChartOptions& options, const std::function<void()>& newPage);
