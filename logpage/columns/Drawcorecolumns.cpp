#include "Drawcorecolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The width ratio the core length and RQD column writes its labels at.
constexpr int kRqdWidthRatio = 80;

// 1 m of paper: an item whose y lies further below the previous one follows a gap.
constexpr int kGapHeight = 100000;

bool HasValue(int value) { return value != kNoValueInt && value != -1; }

// Where an item's interval starts: 1 m of paper above its own y after a gap, else at the
// previous item's y, never below the log bottom.
struct TInterval {
  int Top;
  bool Gap;
};

TInterval IntervalOf(const TDrawLog& log, int previousY, int y) {
  if (static_cast<std::int64_t>(y) - previousY > kGapHeight) return {y - kGapHeight, true};
  return {std::min(previousY, log.LogBottomY), false};
}

// The graph's x of a value from 0 to 100 (beyond for values above 100).
struct TValueScale {
  int Width;
  int X(int value) const { return static_cast<int>(Width / 100.0 * value); }
};

void DrawRQDOutline(TDrawLog& log, const std::vector<TDepthIntObject>& items, const TValueScale& scale) {
  TZrDrawIF& f = *log.Facade;
  const int bottom = log.LogBottomY;
  f.MoveTo(0, 0);
  bool open = false;
  int previousY = 0, previousValue = 0;
  for (const TDepthIntObject& item : items) {
    const int y = log.DepthToY(item.Depth, false);
    const TInterval interval = IntervalOf(log, previousY, y);
    int compare = previousValue;
    if (interval.Gap) {
      if (previousY != 0) f.LineTo(0, previousY);
      open = false;
      compare = 0;
    }
    const int top = std::min(interval.Top, bottom);
    if (!HasValue(item.Value)) {
      if (compare != 0 && open) f.LineTo(0, top);
      open = false;
      previousValue = 0;
      if (y > bottom) return;
    } else {
      const int x = scale.X(item.Value);
      if (item.Value != compare) {
        if (!open) f.MoveTo(0, top);
        open = true;
        f.LineTo(x, top);
      }
      if (!open) f.MoveTo(0, top);
      open = true;
      if (y > bottom) {
        f.LineTo(x, bottom);
        f.LineTo(0, bottom);
        return;
      }
      f.LineTo(x, y);
      previousValue = item.Value;
    }
    previousY = y;
  }
  if (open && previousY <= bottom) f.LineTo(0, previousY);
}

// The middles of the intervals whose maximum core length is labelled (the points of step 5).
std::vector<int> LabelledMiddles(TDrawLog& log, const std::vector<TDepthIntObject>& items) {
  std::vector<int> middles;
  const int bottom = log.LogBottomY;
  int previousY = 0;
  for (const TDepthIntObject& item : items) {
    const int y = log.DepthToY(item.Depth, false);
    const TInterval interval = IntervalOf(log, previousY, y);
    if (interval.Top > bottom) break;
    const int limited = std::min(y, bottom);
    if (HasValue(item.Value)) middles.push_back((interval.Top + limited) / 2);
    previousY = limited;
    if (limited == bottom) break;
  }
  return middles;
}

bool Contains(const std::vector<int>& ys, int y) { return std::find(ys.begin(), ys.end(), y) != ys.end(); }

// Where a label beside a point at x goes in a column w wide: 1 mm to its right (horizontal
// code 1, left-aligned) where the text ends inside the column, else 1 mm to its left (code 4,
// right-aligned), but never starting left of the column. The text is measured by its advance
// at the column's size (6 or 8 points, 0.296 mm a point of text height) and width ratio: half
// an em a half-width character (a little more, to be safe), an em any other.
struct TLabelSide {
  int X;
  int Horizontal;
};

TLabelSide LabelSide(TDrawLog& log, int x, int w, const QString& text, int ratio) {
  const int em = log.PickBySize(6, 8) * 296 / 10;
  double ems = 0;
  for (QChar c : text) ems += c.unicode() < 0x80 ? 0.52 : 1.0;
  const int width = static_cast<int>(std::ceil(ems * em * ratio / 100));
  if (x + 100 + width <= w) return {x + 100, 1};
  return {std::max(x - 100, width), 4};
}

// `level`: the middles where a maximum core length is labelled; there the labels' tops go
// `below` further down (see DrawCoreLengthRQDColumn).
void DrawRQDLabels(TDrawLog& log, const std::vector<TDepthIntObject>& items, const TValueScale& scale,
                   const std::vector<int>& level, int below) {
  TZrDrawIF& f = *log.Facade;
  const int bottom = log.LogBottomY;
  int previousY = 0;
  for (const TDepthIntObject& item : items) {
    const int y = log.DepthToY(item.Depth, false);
    const TInterval interval = IntervalOf(log, previousY, y);
    if (!HasValue(item.Value)) {
      previousY = y;
      continue;
    }
    const int limited = std::min(y, bottom);
    int middle = (interval.Top + limited) / 2;
    if (Contains(level, middle)) middle += below;
    const QString text = u'[' + QString::number(item.Value) + u']';
    const TLabelSide side = LabelSide(log, scale.X(item.Value), scale.Width, text, kRqdWidthRatio);
    f.DrawString(side.X, std::max(middle, 20), 8 + side.Horizontal, text);
    previousY = limited;
    if (limited == bottom) return;
  }
}

// A point line of one series, clipped to the column, then its markers and labels unclipped:
// circles level with the point for the maximum core length, crosses with the label above the
// point for the recovery, an arrow at the right edge for a value beyond 100.
// `level`, `above`: where a maximum core length is labelled, the labels of crosses end that
// much higher (see DrawCoreLengthRQDColumn).
void DrawPointSeries(TDrawLog& log, const std::vector<TDepthIntObject>& items, const TValueScale& scale,
                     TColor color, bool crosses, const std::vector<int>& level, int above) {
  TZrDrawIF& f = *log.Facade;
  const int bottom = log.LogBottomY;
  const int w = scale.Width;
  struct TPoint {
    int X, Y;
    QString Text;
  };
  std::vector<TPoint> points;
  f.SetLineColor(color);
  f.SetClipping(true);
  f.MoveTo(0, 0);
  bool lineOpen = false;
  int previousY = 0;
  for (const TDepthIntObject& item : items) {
    const int y = log.DepthToY(item.Depth, false);
    const TInterval interval = IntervalOf(log, previousY, y);
    if (interval.Top > bottom) break;
    const int limited = std::min(y, bottom);
    if (HasValue(item.Value)) {
      const TPoint p{scale.X(item.Value), (interval.Top + limited) / 2,
                     crosses ? u'(' + QString::number(item.Value) + u')' : QString::number(item.Value)};
      if (!lineOpen || interval.Gap)
        f.MoveTo(p.X, p.Y);
      else
        f.LineTo(p.X, p.Y);
      lineOpen = true;
      points.push_back(p);
    } else {
      lineOpen = false;
    }
    previousY = limited;
    if (limited == bottom) break;
  }
  f.SetClipping(false);
  f.SetFontColor(color);
  const int textHeight = DigitHeight(log.PickBySize(6, 8));
  for (const TPoint& p : points) {
    if (p.X > w) {
      f.MoveTo(w - 200, p.Y);
      f.LineTo(w, p.Y);
      f.LineTo(w - 50, p.Y - 50);
      f.DrawString(w - 20, p.Y, 20, p.Text);
      continue;
    }
    const TLabelSide side = LabelSide(log, p.X, w, p.Text, kRqdWidthRatio);
    if (crosses) {
      f.MoveTo(p.X - 50, p.Y - 50);
      f.LineTo(p.X + 50, p.Y + 50);
      f.MoveTo(p.X + 50, p.Y - 50);
      f.LineTo(p.X - 50, p.Y + 50);
      // Its foot above the point, but never with its top above the log's.
      const int foot = std::max(Contains(level, p.Y) ? p.Y - above : p.Y, textHeight + 20);
      f.DrawString(side.X, foot, 32 + side.Horizontal, p.Text);
    } else {
      f.Circle(p.X, p.Y, 50, true);
      f.DrawString(side.X, std::max(p.Y, textHeight / 2 + 20), 16 + side.Horizontal, p.Text);
    }
  }
}

}  // namespace

void ApplyOneMetreLimit(std::vector<TDepthIntObject>& list) {
  std::vector<TDepthIntObject> limited;
  limited.reserve(list.size() * 2);
  std::int64_t last = 0;
  for (const TDepthIntObject& item : list) {
    const std::int64_t raw = item.Depth.GetValue();
    if (raw - last > kGapHeight) {
      TDepthIntObject cut;
      cut.Depth = TDepth(static_cast<int>(raw - kGapHeight));
      cut.Value = kNoValueInt;
      limited.push_back(cut);
    }
    limited.push_back(item);
    last = raw;
  }
  list = std::move(limited);
}

void DrawCoreRecoveryColumn(TDrawLog& log, const TColumnSetting* column, const std::vector<TDrillingCoreInfo>& records) {
  if (!column || !column->show) return;
  log.SetColumnOrigin(column->x0);
  TZrDrawIF& f = *log.Facade;
  const int width = column->width;
  const int half = width / 2;
  const int g = log.PickBySize(250, 350);
  // Each run's recovery a line of text about its band's middle, placed together inside the
  // log with the runs' lines kept clear of them.
  TPlacedTexts placed(0, log.LogBottomY);
  const auto add = [&](int middle, const QString& text) {
    placed.Add(middle - g / 2, g, [&f, half, width, g, text](int top, double s) {
      f.DrawStringFit(half, top + TPlacedTexts::Scaled(g, s) / 2, width, 18, text);
    }, TPlacedTexts::TextSpan(half, width, g, text));
  };
  int previousY = 0;
  for (const TDrillingCoreInfo& record : records) {
    // A run without a depth has no place on the log.
    if (record.CoreRecovery.IsNoValue() || record.Depth.IsNoValue()) continue;
    const QString text = QString::number(record.CoreRecovery.GetValue());
    if (log.BottomDepth < record.Depth) {
      add((previousY + log.LogBottomY) / 2, text);
      break;
    }
    const int y = log.DepthToY(record.Depth, false);
    add((previousY + y) / 2, text);
    placed.KeepLine(0, y, width);
    previousY = y;
  }
  placed.Draw(f, log.PickBySize(6, 8));
}

void DrawCoreLengthRQDColumn(TDrawLog& log, const TColumnSetting* column, const TBoringLogDataLists& lists) {
  if (!column || !column->show) return;
  log.SetColumnOrigin(column->x0);
  TZrDrawIF& f = *log.Facade;
  const TViewerCoreRqdSetting& s = log.Setting->core_and_rqd;
  const int w = column->width;
  const int bottom = log.LogBottomY;
  const TValueScale scale{w};

  f.SetLineColor(s.grid_color);
  log.SetColumnClip(0, w);
  for (int k = 1; k <= 9; ++k) f.VLine(static_cast<int>(k * w / 10.0), 0, bottom);
  // Every 5 mm down the log; on a printed sheet only those of the sheet's band.
  int from = 500, to = bottom;
  f.VisibleRows(500, from, to);
  for (int y = from; y < to; y += 500) f.HLine(0, y, w);
  f.SetClipping(false);
  f.SetLineColor(0);

  // The three label sets sit below (RQD), level with (maximum core length) and above (core
  // recovery) the middle of their interval; where a maximum core length is labelled, the other
  // two keep half its text height away from the middle, so that a "0" level with the middle is
  // not printed inside the "[0]" below it.
  const int clear = log.PickBySize(6, 8) * 3528 / 200;
  std::vector<int> level;
  std::vector<TDepthIntObject> items;
  if (s.show_max_core_length) {
    lists.GetMaxCoreLengths(items, true);
    if (s.force_1m) ApplyOneMetreLimit(items);
    level = LabelledMiddles(log, items);
  }
  if (s.show_rqd) {
    lists.GetRQDs(items, true);
    if (s.force_1m) ApplyOneMetreLimit(items);
    f.SetLineColor(s.rqd_color);
    f.SetLineWidth(3);
    DrawRQDOutline(log, items, scale);
    f.SetFontColor(s.rqd_color);
    DrawRQDLabels(log, items, scale, level, clear);
  }
  f.SetLineWidth(1);
  f.SetClipRect({0, 0, w, bottom});
  if (s.show_max_core_length) {
    lists.GetMaxCoreLengths(items, true);
    if (s.force_1m) ApplyOneMetreLimit(items);
    DrawPointSeries(log, items, scale, s.max_core_length_color, false, {}, 0);
  }
  if (s.show_core_aquisition) {
    lists.GetCoreRecoveryRates(items, true);
    if (s.force_1m) ApplyOneMetreLimit(items);
    DrawPointSeries(log, items, scale, s.core_aquisition_color, true, level, clear);
  }
  f.SetLineColor(0);
  f.SetFontColor(0);
}

void DrawCoreRecoveryColumns(TDrawLog& log, const TBoringLogData& doc) {
  TZrDrawIF& f = *log.Facade;
  f.SetFontSizePt(log.PickBySize(6, 8));
  f.SetFontWidthRatio(100);
  DrawCoreRecoveryColumn(log, log.Setting->FindColumn(ctCoreAquisitionRate1), doc.DataLists.DrillingCoreInfos);
  DrawCoreRecoveryColumn(log, log.Setting->FindColumn(ctCoreAquisitionRate2), doc.DataLists.DrillingCoreInfos);
}

void DrawCoreLengthRQDColumns(TDrawLog& log, const TBoringLogData& doc) {
  TZrDrawIF& f = *log.Facade;
  f.SetFontSizePt(log.PickBySize(6, 8));
  f.SetFontWidthRatio(kRqdWidthRatio);
  DrawCoreLengthRQDColumn(log, log.Setting->FindColumn(ctCoreAndRqd), doc.DataLists);
  DrawCoreLengthRQDColumn(log, log.Setting->FindColumn(ctCoreAndRqd2), doc.DataLists);
}
