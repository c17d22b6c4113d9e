// The blank graph blocks of the graph-tests column: an empty sheet of ten equal divisions
// across and a row every 2.5 mm down the log, for results plotted by hand; the first block can
// carry the in-situ test texts in a strip on its left. The entry is in Drawlogparts.h.

#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Drawsitetests.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

namespace {
constexpr int kDivisions = 10;
constexpr int kRowSpacing = 250;
}  // namespace

void DrawBlankTestBlock(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerBlankSetting& blank) {
  if (!blank.show) return;
  TZrDrawIF& draw = *log.Facade;
  const TGraphTestsSetting& graphs = log.Setting->graph_tests;
  if (graphs.show_tests_in_blank1 && &blank == &graphs.blank1) {
    TSiteTestEntries entries;
    CollectSiteTestEntries(log, entries, doc);
    log.SetColumnOrigin(x);
    draw.SetFontWidthRatio(100);
    draw.SetFontSizePt(log.PickBySize(7, 9));
    DrawSiteTestEntries(log, entries, blank.depth_width);
  }
  log.SetColumnOrigin(x + blank.depth_width);
  draw.SetLineColor(blank.grid_color);
  log.SetColumnClip(0, blank.graph_width);
  const double step = blank.graph_width / static_cast<double>(kDivisions);
  for (int k = 1; k < kDivisions; ++k) draw.VLine(static_cast<int>(k * step), 0, log.LogBottomY);
  int first = kRowSpacing, end = log.LogBottomY;
  draw.VisibleRows(kRowSpacing, first, end);  // a printed sheet: the rows of its band
  for (int y = first; y < end; y += kRowSpacing) draw.HLine(0, y, blank.graph_width);
  draw.SetClipping(false);
  draw.SetLineColor(0);
  x += blank.width;
}
