#include "Drawcorecolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"
#include "Textink.h"
#include "ZrDrawBase.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

namespace {

// The width ratio the core length and RQD column writes its labels at.
constexpr int kRqdWidthRatio = 80;

// 1 m of paper: an item whose y lies further below the previous one follows a gap.
constexpr int kGapHeight = 100000;

// Line width codes: the RQD outline, the point lines and the grid (the width the page keeps
// for its rules).
constexpr int kOutlineWidth = 3;
constexpr int kPointLineWidth = 1;
constexpr int kGridWidth = 1;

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

// The box of a label's ink with the clearance the lines keep around it.
struct TBox {
  int Left, Top, Right, Bottom;
};

// A pen that leaves its lines out where they pass through a label's box: a line is drawn up
// to the box and the pen moves on across it, so that a line that meets no box is drawn as
// one line, as the pen was told.
class TPenAroundBoxes {
 public:
  // `least`: the shortest piece a cut line keeps (the line's width); shorter ones are left out.
  TPenAroundBoxes(TZrDrawIF& f, const std::vector<TBox>& boxes, int least) : FDraw(f), FBoxes(boxes), FLeast(least) {
    // Down the column, so that a line looks only at the boxes level with it.
    std::sort(FBoxes.begin(), FBoxes.end(), [](const TBox& a, const TBox& b) { return a.Top < b.Top; });
    for (const TBox& b : FBoxes) FTallest = std::max(FTallest, b.Bottom - b.Top);
  }
  void MoveTo(int x, int y) {
    FDraw.MoveTo(x, y);
    FX = x;
    FY = y;
  }
  void LineTo(int x, int y) {
    // The stretches of the line inside each box, as fractions of the line from the pen.
    const double dx = x - FX, dy = y - FY;
    std::vector<std::pair<double, double>> holes;
    const int top = std::min(FY, y), bottom = std::max(FY, y);
    auto first = std::lower_bound(FBoxes.begin(), FBoxes.end(), top - FTallest,
                                  [](const TBox& b, int t) { return b.Top < t; });
    for (auto it = first; it != FBoxes.end() && it->Top < bottom; ++it) {
      const TBox& b = *it;
      double from = 0, to = 1;
      const double p[] = {-dx, dx, -dy, dy};
      const double q[] = {static_cast<double>(FX - b.Left), static_cast<double>(b.Right - FX),
                          static_cast<double>(FY - b.Top), static_cast<double>(b.Bottom - FY)};
      bool inside = true;
      for (int k = 0; k < 4 && inside; ++k) {
        if (p[k] == 0) {
          inside = q[k] > 0;  // along an edge or outside it: not through the box
        } else if (p[k] < 0) {
          from = std::max(from, q[k] / p[k]);
        } else {
          to = std::min(to, q[k] / p[k]);
        }
      }
      if (inside && from < to) holes.emplace_back(from, to);
    }
    if (holes.empty()) return Draw(x, y);
    std::sort(holes.begin(), holes.end());
    const int startX = FX, startY = FY;
    const auto at = [&](double t) {
      return std::pair{static_cast<int>(std::lround(startX + t * dx)), static_cast<int>(std::lround(startY + t * dy))};
    };
    double shown = 0;
    const auto piece = [&](double end) {
      if (end <= shown) return;
      const auto [ax, ay] = at(shown);
      const auto [bx, by] = at(end);
      if (std::hypot(bx - ax, by - ay) < FLeast) return;
      if (ax != FX || ay != FY) MoveTo(ax, ay);
      Draw(bx, by);
    };
    for (const auto& [from, to] : holes) {
      piece(from);
      shown = std::max(shown, to);
    }
    piece(1);
    if (x != FX || y != FY) MoveTo(x, y);
  }

 private:
  void Draw(int x, int y) {
    FDraw.LineTo(x, y);
    FX = x;
    FY = y;
  }
  TZrDrawIF& FDraw;
  std::vector<TBox> FBoxes;
  int FTallest = 0;
  int FLeast = 1;
  int FX = 0, FY = 0;
};

// The RQD step outline, its runs left out where they pass through a label's box (the grid
// is cut around the same boxes).
void DrawRQDOutline(TDrawLog& log, const std::vector<TDepthIntObject>& items, const TValueScale& scale,
                    const std::vector<TBox>& boxes) {
  TPenAroundBoxes f(*log.Facade, boxes, ZrLineWidthOfCode(kOutlineWidth));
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

int EstimatedWidth(TDrawLog& log, const QString& text, int ratio) {
  const int em = log.PickBySize(6, 8) * 296 / 10;
  double ems = 0;
  for (QChar c : text) ems += c.unicode() < 0x80 ? 0.52 : 1.0;
  return static_cast<int>(std::ceil(ems * em * ratio / 100));
}

TLabelSide LabelSide(TDrawLog& log, int x, int w, const QString& text, int ratio) {
  const int width = EstimatedWidth(log, text, ratio);
  if (x + 100 + width <= w) return {x + 100, 1};
  return {std::max(x - 100, width), 4};
}

// A label as drawn: its point, align code and text; a label beside a point (not at an arrow)
// also keeps the point's x, to be put on its other side; a label at an arrow stands at the
// arrow's y until it is moved.
struct TCoreLabel {
  int X, Y, Align;
  QString Text;
  bool Beside = false;
  int PointX = 0;
  bool AtArrow = false;
};

// `level`: the middles where a maximum core length is labelled; there the labels' tops go
// `below` further down (see DrawCoreLengthRQDColumn).
std::vector<TCoreLabel> RQDLabels(TDrawLog& log, const std::vector<TDepthIntObject>& items, const TValueScale& scale,
                                  const std::vector<int>& level, int below) {
  std::vector<TCoreLabel> labels;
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
    labels.push_back({side.X, std::max(middle, 20), 8 + side.Horizontal, text, true, scale.X(item.Value)});
    previousY = limited;
    if (limited == bottom) break;
  }
  return labels;
}

// A point of a point line with its label text; Start: the line starts anew at it.
struct TSeriesPoint {
  int X, Y;
  QString Text;
  bool Start;
};

std::vector<TSeriesPoint> SeriesPoints(TDrawLog& log, const std::vector<TDepthIntObject>& items,
                                       const TValueScale& scale, bool crosses) {
  std::vector<TSeriesPoint> points;
  const int bottom = log.LogBottomY;
  bool lineOpen = false;
  int previousY = 0;
  for (const TDepthIntObject& item : items) {
    const int y = log.DepthToY(item.Depth, false);
    const TInterval interval = IntervalOf(log, previousY, y);
    if (interval.Top > bottom) break;
    const int limited = std::min(y, bottom);
    if (HasValue(item.Value)) {
      points.push_back({scale.X(item.Value), (interval.Top + limited) / 2,
                        crosses ? u'(' + QString::number(item.Value) + u')' : QString::number(item.Value),
                        !lineOpen || interval.Gap});
      lineOpen = true;
    } else {
      lineOpen = false;
    }
    previousY = limited;
    if (limited == bottom) break;
  }
  return points;
}

// The label of a point: at the right edge beside an arrow for a value beyond 100, else level
// with a circle (maximum core length) or above a cross (recovery), its foot never rising
// above the log top. `level`, `above`: where a maximum core length is labelled, the labels
// of crosses end that much higher (see DrawCoreLengthRQDColumn).
TCoreLabel PointLabel(TDrawLog& log, const TSeriesPoint& p, int w, bool crosses, const std::vector<int>& level,
                      int above) {
  if (p.X > w) return {w - 20, p.Y, 20, p.Text, false, 0, true};
  const int textHeight = DigitHeight(log.PickBySize(6, 8));
  const TLabelSide side = LabelSide(log, p.X, w, p.Text, kRqdWidthRatio);
  if (crosses) {
    const int foot = std::max(Contains(level, p.Y) ? p.Y - above : p.Y, textHeight + 20);
    return {side.X, foot, 32 + side.Horizontal, p.Text, true, p.X};
  }
  return {side.X, std::max(p.Y, textHeight / 2 + 20), 16 + side.Horizontal, p.Text, true, p.X};
}

// A point line of one series, clipped to the column and left out where it passes through a
// label's box (of any series), then its markers and labels unclipped:
// circles level with the point for the maximum core length, crosses with the label above the
// point for the recovery, an arrow at the right edge for a value beyond 100.
void DrawPointSeries(TDrawLog& log, const std::vector<TSeriesPoint>& points, const std::vector<TCoreLabel>& labels,
                     int w, TColor color, bool crosses, const std::vector<TBox>& boxes) {
  TZrDrawIF& f = *log.Facade;
  f.SetLineColor(color);
  f.SetClipping(true);
  TPenAroundBoxes line(f, boxes, ZrLineWidthOfCode(kPointLineWidth));
  line.MoveTo(0, 0);
  for (const TSeriesPoint& p : points) {
    if (p.Start)
      line.MoveTo(p.X, p.Y);
    else
      line.LineTo(p.X, p.Y);
  }
  f.SetClipping(false);
  f.SetFontColor(color);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TSeriesPoint& p = points[i];
    const TCoreLabel& label = labels[i];
    if (p.X > w) {
      f.MoveTo(w - 200, p.Y);
      f.LineTo(w, p.Y);
      f.LineTo(w - 50, p.Y - 50);
    } else if (crosses) {
      f.MoveTo(p.X - 50, p.Y - 50);
      f.LineTo(p.X + 50, p.Y + 50);
      f.MoveTo(p.X + 50, p.Y - 50);
      f.LineTo(p.X - 50, p.Y + 50);
    } else {
      f.Circle(p.X, p.Y, 50, true);
    }
    f.DrawString(label.X, label.Y, label.Align, label.Text);
  }
}

constexpr int kLineClearance = 30;

// The ink of a label as the drawing layer lays it out, in the face the page drawer leaves for
// the renderers (standard font 1) at the column's size and width ratio. Where the faces cannot
// be measured, the cell the label's estimated advance takes.
QRect LabelInk(TDrawLog& log, const TCoreLabel& label) {
  const QRect ink = TextInkBox({1, double(log.PickBySize(6, 8)), kRqdWidthRatio}, label.X, label.Y, label.Align,
                               label.Text);
  if (!ink.isEmpty() || label.Text.isEmpty()) return ink;
  const int height = static_cast<int>(log.PickBySize(6, 8) * 29.6);
  const int width = EstimatedWidth(log, label.Text, kRqdWidthRatio);
  const int horizontal = label.Align & 7, vertical = label.Align & 56;
  const int left = horizontal == 4 ? label.X - width : horizontal == 2 ? label.X - width / 2 : label.X;
  const int top = vertical == 32 ? label.Y - height : vertical == 16 ? label.Y - height / 2 : label.Y;
  return QRect(left, top, width, height);
}

// The label's ink with the clearance the lines keep around it.
TBox LabelBox(TDrawLog& log, const TCoreLabel& label) {
  const QRect ink = LabelInk(log, label);
  return {ink.left() - kLineClearance, ink.top() - kLineClearance, ink.right() + kLineClearance,
          ink.bottom() + kLineClearance};
}

// The ink of the arrow at the right edge for a value beyond 100 at y, with the line's half
// width around it.
QRect ArrowInk(int w, int y) {
  const int half = (ZrLineWidthOfCode(kPointLineWidth) + 1) / 2;
  return QRect(QPoint(w - 200 - half, y - 50 - half), QPoint(w + half, y + half));
}

// The ink of the markers of a point line: a circle or a cross 1 mm across on the point, or the
// arrow at the right edge for a value beyond 100 (the line's half width around them).
void AddMarkerInks(const std::vector<TSeriesPoint>& points, int w, std::vector<QRect>& inks) {
  const int half = (ZrLineWidthOfCode(kPointLineWidth) + 1) / 2;
  for (const TSeriesPoint& p : points) {
    if (p.X > w) inks.push_back(ArrowInk(w, p.Y));
    else inks.push_back(QRect(QPoint(p.X - 50 - half, p.Y - 50 - half), QPoint(p.X + 50 + half, p.Y + 50 + half)));
  }
}

// A label's place with its ink.
struct TPlacedLabel {
  TCoreLabel Label;
  QRect Ink;
};

// The places a label that meets a marker or another label may take instead, in the order they
// are tried, each with its ink at least the clearance the lines keep beside a label inside the
// column's clip (x 11 to w - 11, y to the log bottom - 17):
// - a label written right of its point: the point's other side, right-aligned 1 mm left of it
//   and moved right as far as its ink needs, while it stays left of the point (a label
//   already left of its point is there because the right side has no room);
// - a label at an arrow: right-aligned 1 mm left of the arrow's shaft; below the shaft, its top
//   just below the arrow's ink, right-aligned 20 inside the edge as it was; above the arrow,
//   right-aligned there too, its foot just above the arrow's ink; then left of the shaft as
//   the first, one label height above the arrow's line and one below it. Each is held to the
//   clip where it may leave it (beside the edge it keeps the place of the arrow's own label).
std::vector<TPlacedLabel> OtherPlaces(TDrawLog& log, const TCoreLabel& label, int w) {
  std::vector<TPlacedLabel> places;
  const int least = 11 + kLineClearance, most = w - 11 - kLineClearance;
  const int lowest = log.LogBottomY - 17 - kLineClearance;
  const auto inside = [&](const QRect& ink) { return ink.left() >= least && ink.right() <= most; };
  const auto upright = [&](const QRect& ink) { return ink.top() >= least && ink.bottom() <= lowest; };
  if (label.Beside && (label.Align & 7) == 1) {
    TCoreLabel moved = label;
    moved.X = label.PointX - 100;
    moved.Align = (label.Align & ~7) | 4;
    QRect ink = LabelInk(log, moved);
    if (!ink.isEmpty() && ink.left() < least) {
      const int shift = least - ink.left();
      moved.X += shift;
      ink.translate(shift, 0);
    }
    if (moved.X < label.PointX && inside(ink)) places.push_back({moved, ink});
  } else if (label.AtArrow) {
    TCoreLabel left = label;
    left.X = w - 300;
    left.Align = (label.Align & ~7) | 4;
    const QRect leftInk = LabelInk(log, left);
    if (inside(leftInk)) places.push_back({left, leftInk});
    const QRect arrow = ArrowInk(w, label.Y);
    TCoreLabel below = label;
    below.X = w - 20;
    below.Y = arrow.bottom() + 1;
    below.Align = 12;
    const QRect belowInk = LabelInk(log, below);
    if (belowInk.left() >= least && belowInk.bottom() <= lowest) places.push_back({below, belowInk});
    TCoreLabel above = below;
    above.Y = arrow.top() - 1;
    above.Align = 36;
    const QRect aboveInk = LabelInk(log, above);
    if (aboveInk.left() >= least && aboveInk.top() >= least) places.push_back({above, aboveInk});
    const int height = leftInk.isEmpty() ? 0 : leftInk.height();
    for (const int sign : {-1, 1}) {
      if (height == 0) break;
      TCoreLabel beside = left;
      beside.Y = label.Y + sign * height;
      const QRect ink = leftInk.translated(0, sign * height);
      if (inside(ink) && upright(ink)) places.push_back({beside, ink});
    }
  }
  return places;
}

// Ink boxes by their tops, so that those a box may meet are found in a window: a box meets
// another only where its top lies at most the tallest box's height above the other's top and
// not below its bottom.
class TInksByTop {
 public:
  explicit TInksByTop(std::vector<QRect> inks) : FInks(std::move(inks)) {
    for (std::size_t i = 0; i < FInks.size(); ++i) Insert(i);
  }
  // Whether the ink meets (comes closer than 1 to) any box but the one numbered `self`.
  bool Meets(const QRect& ink, std::size_t self = kNone) const {
    if (ink.isEmpty()) return false;
    for (auto it = FByTop.lower_bound({ink.top() - FTallest, 0}); it != FByTop.end() && it->first <= ink.bottom(); ++it)
      if (it->second != self && InkBoxesMeet(ink, FInks[it->second], 1)) return true;
    return false;
  }
  const QRect& operator[](std::size_t i) const { return FInks[i]; }
  void Replace(std::size_t i, const QRect& ink) {
    FByTop.erase({FInks[i].top(), i});
    FInks[i] = ink;
    Insert(i);
  }
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

 private:
  void Insert(std::size_t i) {
    FByTop.emplace(FInks[i].top(), i);
    FTallest = std::max(FTallest, FInks[i].bottom() - FInks[i].top());
  }
  std::vector<QRect> FInks;
  std::set<std::pair<int, std::size_t>> FByTop;
  int FTallest = 0;
};

// A label beside its point or at an arrow that meets a marker or another label goes to the
// first of its other places (OtherPlaces) where it meets neither. The labels are taken in the
// order they are drawn, each against the others as they then stand; then, where one has moved,
// once more those still meeting one. Where no place is clear a label stays where it was.
void MoveLabelsOffMarkers(TDrawLog& log, int w, const std::vector<QRect>& markerInks,
                          std::vector<std::vector<TCoreLabel>*> sets) {
  std::vector<TCoreLabel*> all;
  std::vector<QRect> inks;
  for (std::vector<TCoreLabel>* set : sets)
    for (TCoreLabel& label : *set) {
      all.push_back(&label);
      inks.push_back(LabelInk(log, label));
    }
  const TInksByTop markers(markerInks);
  TInksByTop labels(std::move(inks));
  const auto meets = [&](const QRect& ink, std::size_t self) {
    return markers.Meets(ink) || labels.Meets(ink, self);
  };
  // A label left where it was keeps its places (found from it as first drawn: an arrow's from
  // the arrow's y) for a second pass, which tries them again once some label has moved.
  std::vector<std::pair<std::size_t, std::vector<TPlacedLabel>>> stayed;
  bool moved = false;
  const auto place = [&](std::size_t i, const std::vector<TPlacedLabel>& places) {
    for (const TPlacedLabel& other : places) {
      if (meets(other.Ink, i)) continue;
      *all[i] = other.Label;
      labels.Replace(i, other.Ink);
      return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!meets(labels[i], i)) continue;
    std::vector<TPlacedLabel> places = OtherPlaces(log, *all[i], w);
    if (place(i, places)) moved = true;
    else if (!places.empty()) stayed.emplace_back(i, std::move(places));
  }
  if (!moved) return;
  for (const auto& [i, places] : stayed)
    if (meets(labels[i], i)) place(i, places);
}

// One grid line from `from` to `to` along its run, left out where it passes through a box:
// `across` is the line's fixed coordinate; `along` gives a box's extent along the line and
// `spans` whether the box lies across the line. Each piece is drawn by `piece`(start, length).
// A piece of a cut line shorter than the line is wide is left out.
template <class TBoxes, class TAlong, class TSpans, class TPiece>
void DrawAroundBoxes(const TBoxes& boxes, int from, int to, TAlong along, TSpans spans, TPiece piece) {
  std::vector<std::pair<int, int>> holes;
  for (const TBox& b : boxes)
    if (spans(b)) holes.push_back(along(b));
  if (holes.empty()) {
    if (to > from) piece(from, to - from);
    return;
  }
  std::sort(holes.begin(), holes.end());
  const int least = ZrLineWidthOfCode(kGridWidth);
  int at = from;
  for (const auto& [start, end] : holes) {
    if (std::min(start, to) - at >= least) piece(at, std::min(start, to) - at);
    at = std::max(at, end);
    if (at >= to) return;
  }
  if (to - at >= least) piece(at, to - at);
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
  const auto list = [&](void (TBoringLogDataLists::*get)(std::vector<TDepthIntObject>&, bool) const) {
    std::vector<TDepthIntObject> items;
    (lists.*get)(items, true);
    if (s.force_1m) ApplyOneMetreLimit(items);
    return items;
  };

  // The labels first, where the series will write them: the three label sets sit below
  // (RQD), level with (maximum core length) and above (core recovery) the middle of their
  // interval; where a maximum core length is labelled, the other two keep half its text
  // height away from the middle, so that a "0" level with the middle is not printed inside
  // the "[0]" below it.
  const int clear = log.PickBySize(6, 8) * 3528 / 200;
  std::vector<int> level;
  std::vector<TDepthIntObject> rqd, maxLength, recovery;
  std::vector<TSeriesPoint> maxPoints, recoveryPoints;
  std::vector<TCoreLabel> rqdLabels, maxLabels, recoveryLabels;
  if (s.show_max_core_length) {
    maxLength = list(&TBoringLogDataLists::GetMaxCoreLengths);
    level = LabelledMiddles(log, maxLength);
    maxPoints = SeriesPoints(log, maxLength, scale, false);
    for (const TSeriesPoint& p : maxPoints) maxLabels.push_back(PointLabel(log, p, w, false, {}, 0));
  }
  if (s.show_rqd) {
    rqd = list(&TBoringLogDataLists::GetRQDs);
    rqdLabels = RQDLabels(log, rqd, scale, level, clear);
  }
  if (s.show_core_aquisition) {
    recovery = list(&TBoringLogDataLists::GetCoreRecoveryRates);
    recoveryPoints = SeriesPoints(log, recovery, scale, true);
    for (const TSeriesPoint& p : recoveryPoints) recoveryLabels.push_back(PointLabel(log, p, w, true, level, clear));
  }
  // A label under a marker or an arrow (or over another label) goes to its own point's other
  // side, or clear of its arrow, where that is clear.
  std::vector<QRect> markers;
  AddMarkerInks(maxPoints, w, markers);
  AddMarkerInks(recoveryPoints, w, markers);
  MoveLabelsOffMarkers(log, w, markers, {&rqdLabels, &maxLabels, &recoveryLabels});
  // Every label's box, which the grid, the RQD outline and the point lines go around (an RQD
  // label stands beside its own bar, and the other series' labels anywhere across the lines).
  std::vector<TBox> boxes;
  for (const auto* labels : {&rqdLabels, &maxLabels, &recoveryLabels})
    for (const TCoreLabel& label : *labels) boxes.push_back(LabelBox(log, label));
  // The same down the column, for the level lines: a box spans a line's y only where its top
  // lies less than the tallest box's height above it.
  std::vector<TBox> byTop = boxes;
  std::sort(byTop.begin(), byTop.end(), [](const TBox& a, const TBox& b) { return a.Top < b.Top; });
  int tallest = 0;
  for (const TBox& b : byTop) tallest = std::max(tallest, b.Bottom - b.Top);
  const auto levelWith = [&](int y) {
    const auto first = std::lower_bound(byTop.begin(), byTop.end(), y - tallest,
                                        [](const TBox& b, int t) { return b.Top < t; });
    const auto end = std::lower_bound(first, byTop.end(), y, [](const TBox& b, int t) { return b.Top < t; });
    // A plain pair of iterators: the compilers the suite is built with do not all take the
    // standard library's ranges over these.
    struct TWindow {
      std::vector<TBox>::const_iterator First, End;
      auto begin() const { return First; }
      auto end() const { return End; }
    };
    return TWindow{first, end};
  };

  // The grid, its lines in pieces around the labels: nine verticals at the tenths, and every
  // 5 mm down the log (on a printed sheet only those of the sheet's band). The pieces are
  // measured within the column's clip (11 inside its sides and top, 17 above the log bottom),
  // so that none is cut shorter than the line by the clip either.
  f.SetLineColor(s.grid_color);
  log.SetColumnClip(0, w);
  for (int k = 1; k <= 9; ++k) {
    const int x = static_cast<int>(k * w / 10.0);
    DrawAroundBoxes(
        boxes, 11, bottom - 17, [](const TBox& b) { return std::pair{b.Top, b.Bottom}; },
        [x](const TBox& b) { return b.Left < x && x < b.Right; },
        [&f, x](int y, int length) { f.VLine(x, y, length); });
  }
  int from = 500, to = bottom;
  f.VisibleRows(500, from, to);
  for (int y = from; y < to; y += 500)
    DrawAroundBoxes(
        levelWith(y), 11, w - 11, [](const TBox& b) { return std::pair{b.Left, b.Right}; },
        [y](const TBox& b) { return b.Top < y && y < b.Bottom; },
        [&f, y](int x, int length) { f.HLine(x, y, length); });
  f.SetClipping(false);
  f.SetLineColor(0);

  if (s.show_rqd) {
    f.SetLineColor(s.rqd_color);
    f.SetLineWidth(kOutlineWidth);
    DrawRQDOutline(log, rqd, scale, boxes);
    f.SetFontColor(s.rqd_color);
    for (const TCoreLabel& label : rqdLabels) f.DrawString(label.X, label.Y, label.Align, label.Text);
  }
  f.SetLineWidth(kPointLineWidth);
  f.SetClipRect({0, 0, w, bottom});
  if (s.show_max_core_length) DrawPointSeries(log, maxPoints, maxLabels, w, s.max_core_length_color, false, boxes);
  if (s.show_core_aquisition)
    DrawPointSeries(log, recoveryPoints, recoveryLabels, w, s.core_aquisition_color, true, boxes);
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
