// Lines and labels of real sample pages as a reader sees them: each page drawn on the measuring
// recorder, the straight lines taken from its pen moves and the texts inked one by one. A band
// line of the core tube and bit sub-column is cut where a text row stands, not left out; the
// core graph's grid and RQD outline pass no label; the Lugeon graph's labels stand clear of its
// lines, inside its block and apart.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "GraphTestsPage.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Placedtexts.h"
#include "RecordedTextInk.h"
#include "ZrLogPageFixture.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <QLine>

#include <algorithm>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TBoringLogData Sample(const QString& name) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), doc, false)) << name.toStdString();
  return doc;
}

// A sample page drawn on the measuring recorder through a facade that remembers its origins,
// with every placement reported.
struct TLinedPage {
  TLinedPage(TLogViewerSettingData& setting, const TBoringLogData& doc) {
    auto facade = std::make_unique<TOriginRecordingDrawIF>(std::make_unique<TMeasuringRecorder>(), 1);
    Facade = facade.get();
    Recorder = facade->Recorder;
    Log = std::make_unique<TDrawLog>();
    Log->Facade = std::move(facade);
    Log->DrawIF = Log->Facade.get();
    Log->SetSetting(&setting, nullptr);
    Log->CalcPageSize(&doc);
    TPlacedTexts::TWatch watch;
    Log->Draw(&doc, 0, false, false);
    Reports = std::move(watch.Reports);
  }
  // The straight lines drawn among the calls from..to (page units): each LineTo from the pen.
  std::vector<QLine> Lines(qsizetype from = 0, qsizetype to = -1) const {
    const QList<TZrDrawCall>& calls = Recorder->Calls();
    if (to < 0) to = calls.size();
    std::vector<QLine> lines;
    QPoint pen;
    for (qsizetype i = 0; i < to; ++i) {
      const TZrDrawCall& c = calls[i];
      if (c.Name == u"MoveTo") pen = QPoint(c.Args[0], c.Args[1]);
      if (c.Name != u"LineTo") continue;
      const QPoint at(c.Args[0], c.Args[1]);
      if (i >= from && at != pen) lines.emplace_back(pen, at);
      pen = at;
    }
    return lines;
  }
  // The straight lines drawn in the line colour (page units).
  std::vector<QLine> LinesInColour(int colour) const {
    std::vector<QLine> lines;
    QPoint pen;
    int current = 0;
    for (const TZrDrawCall& c : Recorder->Calls()) {
      if (c.Name == u"SetLineColor") current = c.Args[0];
      if (c.Name == u"MoveTo") pen = QPoint(c.Args[0], c.Args[1]);
      if (c.Name != u"LineTo") continue;
      const QPoint at(c.Args[0], c.Args[1]);
      if (current == colour && at != pen) lines.emplace_back(pen, at);
      pen = at;
    }
    return lines;
  }
  // The ink of every text drawn among the calls from..to whose point the filter takes.
  template <class TFilter>
  std::vector<TTextInk> Inks(TFilter take, qsizetype from = 0, qsizetype to = -1) const {
    const QList<TZrDrawCall>& calls = Recorder->Calls();
    if (to < 0) to = calls.size();
    std::vector<TTextInk> inks;
    TRecordedFontState font;
    for (qsizetype i = 0; i < to; ++i) {
      const TZrDrawCall& c = calls[i];
      if (!IsTextCall(c)) {
        font.Take(c);
        continue;
      }
      if (i < from || !take(QPoint(c.Args[0], c.Args[1]))) continue;
      TTextInk ink = InkOf(font, c);
      if (!ink.Ink.isEmpty()) inks.push_back(ink);
    }
    return inks;
  }
  TOriginRecordingDrawIF* Facade = nullptr;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
  std::vector<TPlacedTexts::TReport> Reports;
};

// Whether the line passes through the box (its inside: a line along an edge does not).
bool Crosses(const QLine& l, const QRect& box) {
  double t0 = 0, t1 = 1;
  const double dx = l.dx(), dy = l.dy();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {l.x1() - (box.left() + 0.5), (box.right() - 0.5) - l.x1(), l.y1() - (box.top() + 0.5),
                      (box.bottom() - 0.5) - l.y1()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] <= 0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
  }
  return t0 < t1;
}

std::string Text(const QLine& l) {
  return std::to_string(l.x1()) + "," + std::to_string(l.y1()) + " - " + std::to_string(l.x2()) + "," +
         std::to_string(l.y2());
}

// No line through a text's ink (less 0.1 mm all round, the lines' half width).
void ExpectNoLineThroughInk(const std::vector<QLine>& lines, const std::vector<TTextInk>& inks) {
  for (const TTextInk& t : inks) {
    const QRect inner = t.Ink.adjusted(10, 10, -10, -10);
    if (inner.isEmpty()) continue;
    for (const QLine& l : lines)
      if (Crosses(l, inner)) ADD_FAILURE() << "line " << Text(l) << " through " << Describe(t);
  }
}

struct TSamplePage {
  int LogType;
  int Width;
};

std::string NameOf(const TSamplePage& p) {
  return "type" + std::to_string(p.LogType) + "_" + (p.Width == pwA4 ? "210" : "297");
}

void PrintTo(const TSamplePage& p, std::ostream* os) { *os << NameOf(p); }

std::string PrintName(const ::testing::TestParamInfo<TSamplePage>& info) { return NameOf(info.param); }

TLogViewerSettingData TypeSetting(const TSamplePage& p) {
  TLogViewerSettingData setting;
  setting.SetPageWidth(p.Width);
  setting.SetLogType(p.LogType, true);
  return setting;
}

// The sample with a first tube and bit record down to 0.30 m (a single tube with a metal bit):
// its three rows (S over the separator over MC) cross the band's 0.30 m line, which goes
// through the narrow separator and is cut there only, not left out for MC's width.
class TubeAndBitLines : public ::testing::TestWithParam<TSamplePage> {};

TEST_P(TubeAndBitLines, ALineThroughTheSeparatorIsDrawnInPieces) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  TTubeBit first;
  first.Depth = TDepth(u"0.30"_s);
  first.CoreTubeName = u"シングル"_s;
  first.BitName = u"MC"_s;
  doc.DataLists.TubeBits.insert(doc.DataLists.TubeBits.begin(), first);
  TLogViewerSettingData setting = TypeSetting(GetParam());
  TDrillingInfoColumnSetting& d = setting.drilling_info;
  ASSERT_TRUE(d.show_tube_and_bit);
  ASSERT_TRUE(d.use_short_name);
  const TColumnSetting* column = setting.FindColumn(GetParam().LogType == ltRockOldJacic ? ctDrillingInfo1 : ctDrillingInfo2);
  ASSERT_TRUE(column && column->show);
  TLinedPage page(setting, doc);
  const int y = page.Log->DepthToY(first.Depth, false);
  const TPlacedTexts::TReport* tubes = nullptr;
  for (const TPlacedTexts::TReport& r : page.Reports)
    if (r.Label == u"tube and bit"_s) tubes = &r;
  ASSERT_NE(tubes, nullptr);
  const auto line = std::find_if(tubes->Lines.begin(), tubes->Lines.end(),
                                 [y](const TPlacedTexts::TReportedLine& l) { return l.Y == y; });
  ASSERT_NE(line, tubes->Lines.end());
  EXPECT_GT(line->Pieces, 0) << "the line at 0.30 m (y " << y << ") is left out whole";
  // Its pieces pass no text of the sub-column.
  const int left = tubes->OriginX + std::min(line->X, line->X + line->Length);
  const int right = tubes->OriginX + std::max(line->X, line->X + line->Length);
  const int top = page.Log->GetLogTop();
  std::vector<QLine> pieces;
  for (const QLine& l : page.Lines())
    if (l.y1() == top + y && l.y2() == top + y && l.x1() >= left && l.x2() <= right) pieces.push_back(l);
  EXPECT_EQ(static_cast<int>(pieces.size()), line->Pieces);
  ExpectNoLineThroughInk(pieces, page.Inks([&](QPoint p) {
    return p.x() >= left && p.x() <= right && std::abs(p.y() - (top + y)) < 1500;
  }));
}

INSTANTIATE_TEST_SUITE_P(A4, TubeAndBitLines,
                         ::testing::Values(TSamplePage{ltRockOldJacic, pwA4}, TSamplePage{ltRock2015, pwA4},
                                           TSamplePage{ltSoilAll2015, pwA4}, TSamplePage{ltSlideAll2015, pwA4}),
                         PrintName);

// How far a point lies outside a box: the most it must grow on any side to hold the point.
int Outside(QPoint p, const QRect& box) {
  const int dx = std::max({box.left() - p.x(), p.x() - box.right(), 0});
  const int dy = std::max({box.top() - p.y(), p.y() - box.bottom(), 0});
  return std::max(dx, dy);
}

int NearestInk(QPoint p, const std::vector<TTextInk>& inks) {
  int nearest = std::numeric_limits<int>::max();
  for (const TTextInk& t : inks) nearest = std::min(nearest, Outside(p, t.Ink));
  return nearest;
}

bool OnLine(QPoint p, const QLine& l) {
  if (l.x1() == l.x2()) return p.x() == l.x1() && p.y() >= std::min(l.y1(), l.y2()) && p.y() <= std::max(l.y1(), l.y2());
  if (l.y1() == l.y2()) return p.y() == l.y1() && p.x() >= std::min(l.x1(), l.x2()) && p.x() <= std::max(l.x1(), l.x2());
  return false;
}

// The RQD outline the graph stands for (page units): one bar per valued item standing on the
// axis over its interval at the x of its value; the outline is the edge of the bars together,
// the axis left out: each bar's side, the step at its top from the bar above it (from the axis
// where none touches it) and its foot back to the axis where no bar follows at once.
std::vector<QLine> ExpectedOutline(const TDrawLog& log, const TBoringLogData& doc, const TColumnSetting& column) {
  std::vector<TDepthIntObject> items;
  doc.DataLists.GetRQDs(items, true);
  struct TBar {
    int Top, Bottom, X;
  };
  std::vector<TBar> bars;
  const int bottom = log.LogBottomY;
  int previous = 0;
  for (const TDepthIntObject& item : items) {
    const int y = const_cast<TDrawLog&>(log).DepthToY(item.Depth, false);
    const int top = y - previous > 100000 ? y - 100000 : std::min(previous, bottom);
    if (top >= bottom) break;
    if (item.Value != kNoValueInt && item.Value != -1)
      bars.push_back({top, std::min(y, bottom), static_cast<int>(column.width / 100.0 * item.Value)});
    if (y >= bottom) break;
    previous = y;
  }
  const int left = log.LogLeft + column.x0, top = const_cast<TDrawLog&>(log).GetLogTop();
  std::vector<QLine> lines;
  const auto add = [&](int x1, int y1, int x2, int y2) {
    if (x1 != x2 || y1 != y2) lines.emplace_back(left + x1, top + y1, left + x2, top + y2);
  };
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const TBar& b = bars[i];
    const bool under = i > 0 && bars[i - 1].Bottom == b.Top;
    const bool over = i + 1 < bars.size() && bars[i + 1].Top == b.Bottom;
    add(under ? bars[i - 1].X : 0, b.Top, b.X, b.Top);
    if (b.X != 0) add(b.X, b.Top, b.X, b.Bottom);
    if (!over) add(b.X, b.Bottom, 0, b.Bottom);
  }
  return lines;
}

// The lines of one kind drawn in pieces along the expected lines: each piece is a whole
// expected line or at least `least` long, and each end of a piece that is not an end of its
// line stands within 0.35 mm of a label's ink. Points of an expected line no piece covers lie
// within `leftOut` of a label's ink.
void ExpectCutsBesideLabels(const char* kind, const std::vector<QLine>& expected, const std::vector<QLine>& drawn,
                            const std::vector<TTextInk>& labels, int least, int leftOut) {
  for (const QLine& e : expected) {
    std::vector<QLine> pieces;
    for (const QLine& d : drawn)
      if (OnLine(d.p1(), e) && OnLine(d.p2(), e)) pieces.push_back(d);
    const int length = std::max(std::abs(e.dx()), std::abs(e.dy()));
    for (const QLine& d : pieces) {
      const int pieceLength = std::max(std::abs(d.dx()), std::abs(d.dy()));
      if (pieceLength < least && pieceLength != length)
        ADD_FAILURE() << kind << " piece " << Text(d) << " of " << Text(e) << " shorter than the line's width";
      for (QPoint end : {d.p1(), d.p2()})
        if (end != e.p1() && end != e.p2() && NearestInk(end, labels) > 35)
          ADD_FAILURE() << kind << " " << Text(e) << " cut at " << end.x() << "," << end.y() << ", "
                        << NearestInk(end, labels) << " from the nearest label's ink";
    }
    // The stretches along the line (from its first point) that no piece covers.
    const QPoint step((e.dx() > 0) - (e.dx() < 0), (e.dy() > 0) - (e.dy() < 0));
    const auto along = [&](QPoint p) { return std::abs(p.x() - e.x1()) + std::abs(p.y() - e.y1()); };
    std::vector<std::pair<int, int>> covered;
    for (const QLine& d : pieces) covered.emplace_back(std::minmax(along(d.p1()), along(d.p2())));
    std::sort(covered.begin(), covered.end());
    // The steps along a level or upright line that lie within `leftOut` of a label's ink, as
    // sorted runs [first, last] (a point is that near a box when it lies in the box grown by it).
    std::vector<std::pair<int, int>> nearInk;
    const bool straight = (step.x() == 0) != (step.y() == 0);
    if (straight) {
      for (const TTextInk& t : labels) {
        const QRect near = t.Ink.adjusted(-leftOut, -leftOut, leftOut, leftOut);
        const int across = step.x() == 0 ? e.x1() : e.y1();
        if (across < (step.x() == 0 ? near.left() : near.top()) || across > (step.x() == 0 ? near.right() : near.bottom()))
          continue;
        const int start = step.x() == 0 ? e.y1() : e.x1(), sign = step.x() == 0 ? step.y() : step.x();
        const int low = step.x() == 0 ? near.top() : near.left(), high = step.x() == 0 ? near.bottom() : near.right();
        const int a = (low - start) * sign, b = (high - start) * sign;
        nearInk.emplace_back(std::min(a, b), std::max(a, b));
      }
      std::sort(nearInk.begin(), nearInk.end());
    }
    // The first step from `k` to `to` that is not within `leftOut` of a label's ink (past `to`
    // where none is).
    const auto nextFar = [&](int k, int to) {
      if (!straight) {
        while (k <= to && NearestInk(e.p1() + step * k, labels) <= leftOut) ++k;
        return k;
      }
      for (const auto& [first, last] : nearInk)
        if (first <= k && k <= last) k = last + 1;
      return k;
    };
    int reported = 0, at = 0;
    const auto checkGap = [&](int from, int to) {
      for (int k = nextFar(from, to); k <= to && reported < 3; k = nextFar(k + 1, to)) {
        const QPoint p = e.p1() + step * k;
        ADD_FAILURE() << kind << " " << Text(e) << " left out at " << p.x() << "," << p.y() << ", "
                      << NearestInk(p, labels) << " from the nearest label's ink";
        ++reported;
      }
    };
    for (const auto& [from, to] : covered) {
      if (from > at) checkGap(at, from - 1);
      at = std::max(at, to + 1);
    }
    if (at <= length) checkGap(at, length);
  }
}

// The core graph of the sample with a real page's values at 29.00 m (maximum core length 26 cm,
// recovery 34 %, whose cross stands where the "26" would be written right of its circle), a
// maximum core length of 580 cm at 9.00 m (its arrow where the recovery's 100 % cross stands at
// the edge), a recovery of 120 % at 12.00 m and one of 140 % at 74.00 m (where the place left
// of its arrow meets the maximum core length's label and the place below it the RQD's): the
// grid and the RQD outline pass no label of
// the three series; no marker (circle or cross) and no arrow lies over a label; the grid and
// the outline are cut only beside a label's ink, into no piece shorter than their width, and
// every other stretch of the outline is drawn; the labels at the arrows stand clear of the
// other labels.
class CoreGraphLabels : public ::testing::TestWithParam<TSamplePage> {};

TEST_P(CoreGraphLabels, NoLineOfTheColumnPassesALabel) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  const TDepth at(u"29.00"_s), longCore(u"9.00"_s), overFull(u"12.00"_s), deepOverFull(u"74.00"_s);
  int changed = 0;
  for (TCoreLengthInfo& c : doc.DataLists.CoreLengthInfos) {
    if (c.Depth == at) c.MaxCoreLength = 26, ++changed;
    if (c.Depth == longCore) c.MaxCoreLength = 580, ++changed;
  }
  for (TDrillingCoreInfo& d : doc.DataLists.DrillingCoreInfos) {
    if (d.Depth == at) d.CoreRecovery = 34, ++changed;
    if (d.Depth == overFull) d.CoreRecovery = 120, ++changed;
    if (d.Depth == deepOverFull) d.CoreRecovery = 140, ++changed;
  }
  ASSERT_EQ(changed, 5);
  TLogViewerSettingData setting = TypeSetting(GetParam());
  constexpr int kGrey = 0x808080;
  setting.core_and_rqd.grid_color = kGrey;
  const TColumnSetting* column = nullptr;
  for (int kind : {ctCoreAndRqd, ctCoreAndRqd2})
    if (const TColumnSetting* c = setting.FindColumn(kind); c && c->show) column = c;
  ASSERT_NE(column, nullptr);
  TLinedPage page(setting, doc);
  const int left = page.Log->LogLeft + column->x0, right = left + column->width;
  const int top = page.Log->GetLogTop(), bottom = top + page.Log->LogBottomY;
  const auto inside = [&](QPoint p) { return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom; };
  std::vector<QLine> lines;
  for (const QLine& l : page.Lines())
    if (inside(l.p1()) && inside(l.p2())) lines.push_back(l);
  const std::vector<TTextInk> labels = page.Inks(inside);
  ASSERT_GT(labels.size(), 20u);
  ExpectNoLineThroughInk(lines, labels);

  // The markers: circles of the maximum core length, crosses (two diagonals 1 mm across) of the
  // recovery, each with the line's half width.
  std::vector<QRect> markers;
  for (const TZrDrawCall& c : page.Recorder->Calls())
    if (c.Name == u"Circle" && inside(QPoint(c.Args[0], c.Args[1])))
      markers.push_back(QRect(QPoint(c.Args[0] - c.Args[2] - 7, c.Args[1] - c.Args[2] - 7),
                              QPoint(c.Args[0] + c.Args[2] + 7, c.Args[1] + c.Args[2] + 7)));
  for (const QLine& l : lines)
    if (std::abs(l.dx()) == 100 && std::abs(l.dy()) == 100)
      markers.push_back(QRect(l.p1(), l.p2()).normalized().adjusted(-7, -7, 7, 7));
  ASSERT_GT(markers.size(), 20u);
  // The arrows at the right edge (a shaft 2 mm long and a head 0.5 mm back), found by the head.
  int arrows = 0;
  for (const QLine& l : lines)
    if (l.x1() == right && l.dx() == -50 && l.dy() == -50) {
      markers.push_back(QRect(QPoint(right - 200 - 7, l.y1() - 50 - 7), QPoint(right + 7, l.y1() + 7)));
      ++arrows;
    }
  ASSERT_EQ(arrows, 3);
  for (const QRect& m : markers)
    for (const TTextInk& t : labels)
      if (m.intersects(t.Ink))
        ADD_FAILURE() << "marker " << m.left() << ".." << m.right() << " x " << m.top() << ".." << m.bottom()
                      << " over " << Describe(t);
  for (const QString& text : {u"580"_s, u"(120)"_s, u"(140)"_s}) {
    const auto arrowLabel = std::find_if(labels.begin(), labels.end(), [&](const TTextInk& t) { return t.Text == text; });
    ASSERT_NE(arrowLabel, labels.end()) << text.toStdString();
    for (const TTextInk& t : labels)
      if (&t != &*arrowLabel && t.Ink.intersects(arrowLabel->Ink))
        ADD_FAILURE() << Describe(*arrowLabel) << " over " << Describe(t);
  }

  // The grid: nine verticals over the column's clip and a row every 5 mm above the log bottom.
  std::vector<QLine> grid, gridDrawn;
  for (const QLine& l : page.LinesInColour(kGrey))
    if (inside(l.p1()) && inside(l.p2())) gridDrawn.push_back(l);
  for (int k = 1; k <= 9; ++k) {
    const int x = left + static_cast<int>(k * column->width / 10.0);
    grid.emplace_back(x, top + 11, x, bottom - 17);
  }
  for (int y = 500; y < page.Log->LogBottomY - 17; y += 500) grid.emplace_back(left + 11, top + y, right - 11, top + y);
  ExpectCutsBesideLabels("grid line", grid, gridDrawn, labels, ZrLineWidthOfCode(1), 30 + ZrLineWidthOfCode(1) + 2);

  // The outline, drawn at 0.25 mm where the layout shows it (the soil logs do not).
  std::vector<QLine> outline;
  for (const QLine& l : page.LinesInColour(static_cast<int>(setting.core_and_rqd.rqd_color)))
    if (inside(l.p1()) && inside(l.p2())) outline.push_back(l);
  if (setting.core_and_rqd.show_rqd) {
    const std::vector<QLine> expected = ExpectedOutline(*page.Log, doc, *column);
    ASSERT_GT(expected.size(), 20u);
    ExpectCutsBesideLabels("outline", expected, outline, labels, ZrLineWidthOfCode(3), 30 + ZrLineWidthOfCode(3) + 2);
  } else {
    EXPECT_TRUE(outline.empty());
  }

  DumpLogPage(setting, doc, u"core-graph-%1.png"_s.arg(QString::fromStdString(NameOf(GetParam()))), 600,
              QRect(left - 200, top + page.Log->DepthToY(TDepth(u"24.00"_s), false), right - left + 400,
                    page.Log->DepthToY(TDepth(u"8.00"_s), false)));
  DumpLogPage(setting, doc, u"core-graph-74m-%1.png"_s.arg(QString::fromStdString(NameOf(GetParam()))), 600,
              QRect(left - 200, top + page.Log->DepthToY(TDepth(u"71.00"_s), false), right - left + 400,
                    page.Log->DepthToY(TDepth(u"6.00"_s), false)));
  DumpLogPage(setting, doc, u"core-graph-arrows-%1.png"_s.arg(QString::fromStdString(NameOf(GetParam()))), 600,
              QRect(left - 200, top + page.Log->DepthToY(TDepth(u"6.00"_s), false), right - left + 400,
                    page.Log->DepthToY(TDepth(u"8.00"_s), false)));
}

INSTANTIATE_TEST_SUITE_P(Types1And8And16, CoreGraphLabels,
                         ::testing::Values(TSamplePage{ltRockOldJacic, pwA4}, TSamplePage{ltRockOldJacic, pwA3},
                                           TSamplePage{ltRock2015, pwA4}, TSamplePage{ltRock2015, pwA3},
                                           TSamplePage{ltSoilAll2015, pwA4}, TSamplePage{ltSoilAll2015, pwA3}),
                         PrintName);

// The Lugeon graphs of the sample (7 to 8.5 m among them): the scale numbers, the axis letters
// and the values stand clear of the graph's lines and the value area's, inside the block and
// apart from each other.
class LugeonGraphLabels : public ::testing::TestWithParam<TSamplePage> {};

TEST_P(LugeonGraphLabels, LabelsStandClearOfTheLinesInsideTheBlockAndApart) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const TBoringLogData doc = Sample(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  ASSERT_FALSE(doc.DataLists.Lugeons.empty());
  TLogViewerSettingData setting = TypeSetting(GetParam());
  ASSERT_TRUE(setting.graph_tests.lugeon.show);
  TLinedPage page(setting, doc);
  // The block's calls: those made under the origin in force where "Q" is drawn.
  const QList<TZrDrawCall>& calls = page.Recorder->Calls();
  qsizetype q = 0;
  while (q < calls.size() && !(calls[q].Name == u"DrawString" && calls[q].Text == u"Q")) ++q;
  ASSERT_LT(q, calls.size());
  qsizetype from = 0, to = calls.size();
  int origin = 0;
  for (const auto& o : page.Facade->Origins) {
    if (o.CallCount <= q) {
      from = o.CallCount;
      origin = o.X;
    } else {
      to = o.CallCount;
      break;
    }
  }
  const int left = origin, right = origin + setting.graph_tests.lugeon.width;
  const std::vector<TTextInk> labels = page.Inks([](QPoint) { return true; }, from, to);
  ASSERT_GT(labels.size(), 5u);
  // The block's own lines and those of the page inside it (the value area's line).
  std::vector<QLine> lines;
  for (const QLine& l : page.Lines())
    if (std::min(l.x1(), l.x2()) >= left && std::max(l.x1(), l.x2()) <= right) lines.push_back(l);
  ExpectNoLineThroughInk(lines, labels);
  for (const TTextInk& t : labels) {
    EXPECT_GE(t.Ink.left(), left - 10) << "left of the block " << Describe(t);
    EXPECT_LE(t.Ink.right(), right + 10) << "right of the block " << Describe(t);
  }
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      if (labels[i].Ink.intersects(labels[j].Ink))
        ADD_FAILURE() << "overprints " << Describe(labels[i]) << " / " << Describe(labels[j]);
}

INSTANTIATE_TEST_SUITE_P(Type8, LugeonGraphLabels,
                         ::testing::Values(TSamplePage{ltRock2015, pwA4}, TSamplePage{ltRock2015, pwA3}), PrintName);

}  // namespace
