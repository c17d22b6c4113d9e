// The soil and rock log column (kind 4): the layers' hatch patterns, the fault and fracture
// zones marked over them, the black layer boundaries and the texts in the intervals. Drawn
// whether the column is shown or not, before the column frame.
#include "Boringlogdata.h"
#include "Borhachif.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

namespace {

bool Below(const TDepth& a, const TDepth& b) { return TFixFloat::Compare(a, b) > 0; }
bool AtOrBelow(const TDepth& a, const TDepth& b) { return TFixFloat::Compare(a, b) >= 0; }

// Texts centred in the intervals that end at each item's depth, the first from the log top;
// the interval reaching past the log bottom ends at the log bottom and is the last.
template <typename TItem, typename TTextOf>
void DrawIntervalTexts(TDrawLog& log, int width, const std::vector<TItem>& items, TTextOf textOf) {
  int previous = 0;
  for (const TItem& item : items) {
    if (Below(item.Depth, log.BottomDepth)) {
      log.Facade->DrawString(width / 2, (previous + log.LogBottomY) / 2, 18, textOf(item));
      return;
    }
    const int y = log.DepthToY(item.Depth, false);
    log.Facade->DrawString(width / 2, (previous + y) / 2, 18, textOf(item));
    previous = y;
  }
}

}  // namespace

void DrawLogColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TLogViewerSettingData& s = *log.Setting;
  const TColumnSetting* column = s.FindColumn(ctLog);
  if (!column) return;
  log.SetColumnOrigin(column->x0);
  TZrDrawIF& f = *log.Facade;
  TBorHachIF& hach = *log.HachIF;
  f.SetLineWidth(1);
  f.SetFontSizePt(log.PickBySize(7, 9));
  f.SetFontWidthRatio(75);
  // The fixed bottom is the one the drawer resolved: a layout without a bottom depth ends
  // at the default depth, not at an unset one that every zone would lie below.
  const bool fixed = s.log_bottom == lbFixDepth;
  for (const TFaultFractureClass& zone : doc.DataLists.FaultFractureClasses) {
    TDepth bottom = zone.Depth;
    if (fixed) {
      if (AtOrBelow(zone.UpperDepth, log.BottomDepth)) continue;
      if (AtOrBelow(bottom, log.BottomDepth)) bottom = log.BottomDepth;
    }
    hach.AddRange(zone.CharacterCode, zone.UpperDepth, bottom);
  }
  const std::int32_t colour = s.log.hach_color == 2 ? 0xFFFFFF : 0;
  TDepth upper(0);
  for (const TRockSoil& layer : doc.DataLists.RockSoils) {
    if (Below(layer.Depth, log.BottomDepth)) {
      hach.DrawLayer(layer, upper, log.BottomDepth, colour);
      break;
    }
    hach.DrawLayer(layer, upper, layer.Depth, colour);
    upper = layer.Depth;
  }
  f.SetLineColor(0);
  for (const TRockSoil& layer : doc.DataLists.RockSoils) {
    if (Below(layer.Depth, log.BottomDepth)) break;
    f.HLine(0, log.DepthToY(layer.Depth, false), column->width);
  }
  switch (s.log.show_boring_log_text) {
    case 1:
      DrawIntervalTexts(log, column->width, doc.DataLists.RockSoils,
                        [](const TRockSoil& l) { return l.Symbol; });
      break;
    case 2:
      DrawIntervalTexts(log, column->width, doc.DataLists.GroundClassifications,
                        [](const TDepthTextObject& t) { return t.Text; });
      break;
    case 3:
      for (const TRangeDepthTextObject& r : doc.DataLists.Formations) {
        if (AtOrBelow(r.UpperDepth, log.BottomDepth)) continue;
        const int top = log.DepthToY(r.UpperDepth, false);
        const int bottom = Below(r.Depth, log.BottomDepth) ? log.LogBottomY : log.DepthToY(r.Depth, false);
        f.DrawString(column->width / 2, (top + bottom) / 2, 18, r.Text);
      }
      break;
    default:
      break;
  }
  hach.DrawRanges();
  f.SetFontWidthRatio(100);
}
