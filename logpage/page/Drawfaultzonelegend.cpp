/*
 * Shows the range patterns as framed cells, three in the left column and four in the right. The
 * legend routine checks the settings and records, then either adds a computed height or draws the
 * cells and sets y from their layout. Each cell goes through the shared cell routine, which
 * borrows the hatch drawer's range list for a single range.
 */
#include "Drawfaultzonelegend.h"

#include "Boringlogdata.h"
#include "Drawhachif.h"
#include "Drawlegends.h"
#include "Legendsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

namespace {
constexpr int kFaultZoneItem = 2;
}

void DrawFaultZoneLegend(const TDrawLegends& legends, int x, int& y) {
  if (!legends.Setting || !IsLegendItemOn(legends.Setting->legend_setting, kFaultZoneItem)) return;
  if (!legends.Document || !legends.Lists || legends.Lists->FaultFractureClasses.empty()) return;
  const int cellH = legends.Pick(330, 500);
  if (!legends.Drawing()) {
    // The 800 is four gaps of 200, one per row of the taller column: 4 * 330 + 800 + 300 = 2420.
    y += 4 * cellH + 800 + legends.Pick(300, 400);
    return;
  }
  TZrDrawIF* f = legends.Facade;
  f->SetFontSizePt(legends.PickPt(7, 9));
  f->SetStandardFont(2);
  f->DrawString(x, y, 9, GetFaultZoneText(0));
  f->SetFontSizePt(legends.PickPt(6, 8));

  const int y1 = y + legends.Pick(250, 350);
  const int step = cellH + 200;
  const int cellW = legends.Pick(600, 800);
  // One rectangle serves the whole legend: left and right are set per column here, top and bottom
  // by the cell routine on each call.
  LegendRect cell;
  cell.left = x;
  cell.right = x + cellW;
  // The kind is both the pattern number and the index of its name, so the two numberings must stay
  // in step.
  for (int kind = 1; kind <= 3; ++kind)
    DrawRangeLegendCell(legends, kind, cell, y1 + (kind - 1) * step, cellH, GetFaultZoneText(kind));
  cell.left = x + legends.Pick(3500, 4000);
  cell.right = cell.left + cellW;
  for (int kind = 4; kind <= 7; ++kind)
    DrawRangeLegendCell(legends, kind, cell, y1 + (kind - 4) * step, cellH, GetFaultZoneText(kind));
  y = y1 + 4 * step + legends.Pick(50, 100);
}

void DrawRangeLegendCell(const TDrawLegends& legends, int kind, LegendRect& cell, int top,
                         int height, const QString& name) {
  TZrDrawIF* f = legends.Facade;
  if (!f) return;
  cell.top = top;
  cell.bottom = top + height;
  if (TDrawHachIF* h = legends.HachDrawer) {
    // Without this the range of the previous cell would still be in the list.
    h->ClearRanges();
    h->AddRange(kind, cell.top, cell.bottom);
    h->DrawRanges(TZrRect{cell.left, cell.top, cell.right, cell.bottom});
  }
  // The frame is drawn after the pattern, and also when there is no hatch drawer.
  f->MoveTo(cell.left, cell.top);
  f->LineTo(cell.right, cell.top);
  f->LineTo(cell.right, cell.bottom);
  f->LineTo(cell.left, cell.bottom);
  f->LineTo(cell.left, cell.top);
  f->DrawString(cell.right + 100, top + height / 2, 17, name);
}
