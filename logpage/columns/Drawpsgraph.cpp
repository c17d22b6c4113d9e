/*
 * Draws interval velocities as stepped profiles against depth, one for P waves and one for S waves
 * over a shared horizontal scale. DrawPSGraph sets the column origin, paints the grid unless the
 * graph is combined with another, and derives the scale. It then sets the colours and calls
 * DrawPSProfile per wave type, which uses whatever colours and font are current. Finally it moves
 * the caller's x past the column.
 */
#include "Drawpsgraph.h"

#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Graphpaper.h"
#include "Logviewersettingdata.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <cstdint>

namespace {

constexpr int kGridDivisions = 5;
constexpr int kRowStep = 10;  // rows every 10 × 1 mm
constexpr int kNumberGap = 50;
constexpr int kNearRightEdge = 500;
constexpr int kLeftMiddle = 17;
constexpr int kRightMiddle = 20;

bool IsPlaced(const TPSWave& item) {
  return !item.UpperDepth.IsNoValue() && !item.Depth.IsNoValue() && item.Velocity != kNoValueInt;
}

// Items from here on start below the log's bottom (or there is no bottom): the profile ends.
bool EndsProfile(TDrawLog& log, const TPSWave& item) {
  return log.BottomDepth.IsNoValue() || (!item.UpperDepth.IsNoValue() && log.BottomDepth < item.UpperDepth);
}

}  // namespace

// Two passes over the items, which must run from top to bottom: the first draws the line, the
// second the velocity numbers at the intervals' middles. An unplaced item breaks the line, and the
// next placed one starts afresh without a connecting step.
void DrawPSProfile(TDrawLog& log, const std::vector<TPSWave>& items, int minVelocity, double k, int width,
                   int textOffset) {
  TZrDrawIF& draw = *log.Facade;
  draw.MoveTo(0, 0);
  int p = 0;
  std::int64_t d = 0;
  bool joined = true;  // the pen stands at the end of the previous interval
  for (const TPSWave& item : items) {
    if (EndsProfile(log, item)) break;
    if (!IsPlaced(item)) {
      joined = false;
      continue;
    }
    const int yu = log.DepthToY(item.UpperDepth, false);
    const int yl = log.DepthToY(item.Depth, true);
    // Widened before subtracting, so that extreme velocities cannot overflow 32 bits.
    const std::int64_t e = static_cast<std::int64_t>(item.Velocity) - minVelocity;
    const int x = TruncPaper(k * static_cast<double>(e));
    // The horizontal step is drawn only where the intervals touch; p and d start at 0, so a first
    // interval at the log top gets its step from the left edge.
    if (joined && yu == p) {
      if (e != d) {
        draw.MoveTo(TruncPaper(k * static_cast<double>(d)), p);
        draw.LineTo(x, p);
      }
    } else {
      draw.MoveTo(x, yu);
    }
    draw.LineTo(x, yl);
    d = e;
    p = yl;
    joined = true;
    if (log.IsBelowLogBottom(yl)) break;
  }
  for (const TPSWave& item : items) {
    if (EndsProfile(log, item)) break;
    if (!IsPlaced(item)) continue;
    const int yu = log.DepthToY(item.UpperDepth, false);
    const int yl = log.DepthToY(item.Depth, true);
    const int x = TruncPaper(k * (static_cast<double>(item.Velocity) - minVelocity));
    const int y = (yu + yl) / 2 + textOffset;
    const QString text = IntToTextOrEmpty(item.Velocity);
    // Within 5 mm of the right edge the number goes left of the line: at width 4000 and x 3600 it
    // ends at 3550.
    if (width - x < kNearRightEdge)
      draw.DrawString(x - kNumberGap, y, kRightMiddle, text);
    else
      draw.DrawString(x + kNumberGap, y, kLeftMiddle, text);
  }
}

void DrawPSGraph(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerPsSetting& ps, bool combined) {
  if (!ps.show && !combined) return;
  TZrDrawIF& draw = *log.Facade;
  log.SetColumnOrigin(x);
  if (!combined) {
    draw.SetLineColor(ps.grid_color);
    log.SetColumnClip(0, ps.width);
    const int f = ps.width / kGridDivisions;
    for (int i = 0; i < kGridDivisions; ++i) draw.VLine(i * f, 0, log.LogBottomY);
    const int n = log.LogBottomY / 100;
    // The row at the bottom itself is left out: LogBottomY 5000 gives rows at 1000 to 4000.
    for (int i = kRowStep; i < n; i += kRowStep) draw.HLine(0, 100 * i, ps.width);
    draw.SetClipping(false);
    draw.SetLineColor(0);
  }
  draw.SetFontSizePt(log.PickBySize(7, 9));
  // A maximum not above the minimum gives no scale: no profiles.
  if (ps.max_value > ps.min_value) {
    // Paper units per velocity unit: width 4000 over 0 to 2000 gives 2, so velocity 1500 lies at
    // 3000.
    const double k = ps.width / (static_cast<double>(ps.max_value) - ps.min_value);
    if (ps.show_p_wave) {
      draw.SetFontColor(ps.p_color);
      draw.SetLineColor(ps.p_color);
      // Numbers go 0.8 mm above the middle here and 0.8 mm below it for S waves, keeping the two
      // apart in equal intervals.
      DrawPSProfile(log, doc.DataLists.PWaves, ps.min_value, k, ps.width, -80);
    }
    if (ps.show_s_wave) {
      draw.SetFontColor(ps.s_color);
      draw.SetLineColor(ps.s_color);
      DrawPSProfile(log, doc.DataLists.SWaves, ps.min_value, k, ps.width, 80);
    }
  }
  draw.SetFontColor(0);
  draw.SetLineColor(0);
  x += ps.width;
}
