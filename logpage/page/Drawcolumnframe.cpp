/*
 * Draws the rules and borders of a log page in the band's coordinates. DrawColumnFrame sets the
 * origin to the band's top left corner, draws the queued separator segments, lets one of two
 * helpers rule the columns by log type, and closes with the thick border. The separators must have
 * been collected by the column header before this runs, and they hold only the parts below the
 * band, because the header has drawn the parts inside it.
 */
#include "Drawcolumnframe.h"

#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

namespace {

constexpr int kAlignCentreMiddle = 18;

// The inner rules of the old landslide layout: the two group headings 地質 and 地下水文
// over the columns up to 送水量 and from there to 保孔管.
void DrawSlideOldColumnRules(TDrawLog& log, TZrDrawIF& draw, int H, bool headerOnly) {
  // g is the left edge of the group being gathered, and -1 once the second group is closed.
  const TLogViewerSettingData& setting = *log.Setting;
  int g = 0;
  bool first = true;
  for (const TColumnSetting& column : setting.columns) {
    if (!column.show) continue;
    if (first) {
      first = false;
      continue;
    }
    const int k = column.column_type;
    const int x = column.x0;
    // The rule is doubled here, 100 apart, so the heading's line and centre leave out the last
    // 100: from g = 1000 to x = 5000 the line is 3900 long.
    if (k == ctSourceVolume) {
      const int d = x - g;
      draw.HLine(g, 500, d - 100);
      draw.SetStandardFont(1);
      draw.DrawString(g + (d - 100) / 2, 250, kAlignCentreMiddle, GetColumnGroupText(0));
      draw.SetStandardFont(3);
      draw.VLine(x - 100, 0, H);
      draw.VLine(x, 0, H);
      if (!headerOnly) draw.VLine(x - 100, H + 100, log.LogBottomY);
      g = x;
    } else if (k == ctProtectionTube) {
      const int d = x - g;
      draw.HLine(g, 500, d);
      draw.SetStandardFont(1);
      draw.DrawString(g + d / 2, 250, kAlignCentreMiddle, GetColumnGroupText(1));
      draw.SetStandardFont(3);
      draw.VLine(x, 0, H);
      g = -1;
    } else if (k == ctElevation) {
      draw.VLine(x, 0, H);
      g = x;
    } else if (g < 0) {
      draw.VLine(x, 0, H);
    } else {
      // Inside a group the rule starts at 500, under the heading's line, so that it does not cut
      // the heading.
      draw.VLine(x, 500, H - 500);
    }
    if (!headerOnly) draw.VLine(x, H + 100, log.LogBottomY);
  }
}

void DrawColumnRules(TDrawLog& log, TZrDrawIF& draw, int H, int B, bool headerOnly) {
  const TLogViewerSettingData& setting = *log.Setting;
  bool first = true;
  for (const TColumnSetting& column : setting.columns) {
    if (!column.show) continue;
    if (first) {
      first = false;
      continue;
    }
    const int k = column.column_type;
    // These columns get no rule on their left, so they read as one with the column before them.
    if (k == ctStrumRockDivision) continue;
    if (k == ctGeologicalAge && !setting.geological_age_indipended) continue;
    const int length = headerOnly ? H : B;
    draw.VLine(column.x0, 0, length);
    // A column with space after it needs its right edge ruled too, as the next column's rule
    // stands further right.
    if (column.space > 0) draw.VLine(column.x0 + column.width, 0, length);
  }
}

}  // namespace

void DrawColumnFrame(TDrawLog& log, const std::vector<TColumnLine>& separators, bool headerOnly) {
  TZrDrawIF& draw = *log.DrawIF;
  int T = 0;
  int H = 0;
  log.GetHeaderArea(T, H);
  const int B = log.LogBottomY + H;
  const bool slideOld = log.Setting->log_type == ltSlideOld;
  draw.SetOrigin(log.LogLeft, T);
  if (!headerOnly) {
    // Left out on a continuation sheet, since the segments start at the band's bottom or lower.
    for (const TColumnLine& line : separators) draw.VLine(line.X, line.Y, line.Length);
  }
  draw.SetStandardFont(1);
  draw.SetFontSizePt(log.PickBySize(8, 10));
  if (slideOld)
    DrawSlideOldColumnRules(log, draw, H, headerOnly);
  else
    DrawColumnRules(log, draw, H, B, headerOnly);
  draw.HLine(0, H, log.LogWidth);
  // Set only now, so that the column rules and the rule under the band stay thin.
  draw.SetLineWidth(3);
  draw.HLine(0, 0, log.LogWidth);
  if (slideOld) {
    draw.VLine(0, 0, H);
    draw.VLine(log.LogWidth, 0, H);
    if (!headerOnly) {
      draw.HLine(0, H + 100, log.LogWidth);
      draw.HLine(0, B + 100, log.LogWidth);
      draw.VLine(0, H + 100, log.LogBottomY);
      draw.VLine(log.LogWidth, H + 100, log.LogBottomY);
    }
  } else if (headerOnly) {
    draw.VLine(0, 0, H);
    draw.VLine(log.LogWidth, 0, H);
  } else {
    draw.HLine(0, B, log.LogWidth);
    draw.VLine(0, 0, B);
    draw.VLine(log.LogWidth, 0, B);
  }
  draw.SetLineWidth(1);
  draw.SetStandardFont(1);
}
