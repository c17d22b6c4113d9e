// The columns that place their texts together, on real pages of the sample boreholes in every
// log type and on both page widths: every text of them inside its column and the log, no two
// overlapping, no line of the column through a text's ink, the blocks in depth order, and each
// text within a bounded distance of where its record's depth puts it, its band lines cut
// around the texts rather than left out whole. The places come from the record's depths
// (through the page's DepthToY), not from what the placement says it wanted; each crowd of
// texts (a run standing end to end as drawn) is bounded by the goal, or where the room cannot
// give that, by the least largest distance the room between its drawn neighbours allows,
// worked out here from the same places, the fixed signs and each text's latest bottom; and
// where that search finds every text of a column within reach at full size (clear of its lines
// as well), none of them is drawn smaller.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawsamplingcolumn.h"
#include "Drawsitetests.h"
#include "Drawwaterlevelcolumns.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawDisp.h"
#include "Placedtexts.h"
#include "RecordedTextInk.h"
#include "ZrLogPageFixture.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The kinds of column checked here; the graph-tests column for its first blank block's
// in-situ test texts alone.
const int kPlacedColumns[] = {ctCoreAquisitionRate1, ctCoreAquisitionRate2, ctWaterLevel, ctGraphTests, ctTests,
                              ctDrillingInfo1, ctSourceVolume, ctDrainVolume, ctDatesWaterInfo, ctPoreProtection,
                              ctDrillingInfo2, ctDate};

// The goal (0.01 mm) of the farthest a text of the column stands from its place, and the share
// of its band lines that may be left out whole (percent), on any one page. Where the room
// cannot bring every text within the goal (the water level column's signs take 2 mm about
// every reading's line; the in-situ texts fill the column end to end on the pages with an
// SPT every metre or less), the bound is the room's best plus kSlack. The in-situ texts'
// lines are bounded over all pages as well (kBareShares); the first blank block's 7 mm strip
// condenses every name, so a line there meets one now and then: its lines are bounded over
// all pages as well, and on an edited page crowded about one test over all pages alone.
struct TBound {
  int Kind;
  int Distance;
  int Bare;
};
const TBound kBounds[] = {
    {ctCoreAquisitionRate1, 300, 0}, {ctCoreAquisitionRate2, 300, 0}, {ctWaterLevel, 300, 0},
    {ctGraphTests, 300, 80},         {ctTests, 300, 50},              {ctDrillingInfo1, 300, 0},
    {ctSourceVolume, 300, 0},        {ctDrainVolume, 300, 0},         {ctDatesWaterInfo, 300, 0},
    {ctPoreProtection, 300, 0},      {ctDrillingInfo2, 900, 0},       {ctDate, 300, 0},
};
// What the bound leaves above the room's best.
constexpr long long kSlack = 50;
// The share of the in-situ column's band lines, and of the first blank block's strip's, left
// out whole over every sample page (percent).
struct TBareShare {
  int Kind;
  int Share;
};
const TBareShare kBareShares[] = {{ctTests, 10}, {ctGraphTests, 25}};

const TBound& BoundOf(int kind) {
  for (const TBound& b : kBounds)
    if (b.Kind == kind) return b;
  return kBounds[0];
}

// The type's layout with every column checked here shown (all drilling sub-columns at the
// type's own width, the first blank block with the in-situ texts where the type has the
// graph-tests column), the
// columns that are not checked hidden but the depth scale, the depths, the log and the
// observed article, which takes the rest of the width.
TLogViewerSettingData PlacedSetting(int logType, int width) {
  TLogViewerSettingData setting;
  setting.page_width = width;
  setting.SetLogType(logType, true);
  const bool old = logType == ltRockOldJacic || logType == ltSoilOldJacic || logType == ltSlideOld;
  for (TColumnSetting& c : setting.columns) {
    const int kind = c.column_type;
    if (kind == ctScale || kind == ctDepth || kind == ctLog || kind == ctObservedArticle) continue;
    if (kind == ctGraphTests) continue;  // as the type has it
    c.show = kind == (old ? ctDrillingInfo1 : ctDrillingInfo2) || kind == ctDate || kind == ctSourceVolume ||
             kind == ctDrainVolume || kind == ctTests || kind == ctWaterLevel || kind == ctPoreProtection ||
             kind == ctDatesWaterInfo || kind == ctCoreAquisitionRate1 || kind == ctCoreAquisitionRate2;
  }
  if (TColumnSetting* graphs = setting.FindColumn(ctGraphTests); graphs && graphs->show) {
    setting.graph_tests.blank1.show = true;
    setting.graph_tests.show_tests_in_blank1 = true;
  }
  TDrillingInfoColumnSetting& d = setting.drilling_info;
  d.show_date = d.show_speed = d.show_pore_size_protection = d.show_tube_and_bit = true;
  d.show_pressure = d.show_rotation = d.show_source_pressure = d.show_source_volumne = true;
  d.show_drai_volume = true;
  d.UpdateWidth();
  for (int kind : {ctDrillingInfo1, ctDrillingInfo2})
    if (TColumnSetting* c = setting.FindColumn(kind); c && c->show) c->width = d.width;
  setting.LayoutColumns();
  return setting;
}

// A text of the log band in a checked column.
struct TColumnText {
  TTextInk Ink;
  int Kind;
  QRect Cell;
};

// What the page's placements did in one column kind.
struct TColumnFigures {
  long long Distance = 0;  // the farthest block from its place
  // The block standing farthest past its crowd's bound (its distance less the bound), where it
  // is, and the room's best of its crowd.
  long long Over = std::numeric_limits<long long>::min();
  std::string Farthest;
  long long Best = 0;
  int Lines = 0, Bare = 0;
  int Blocks = 0;
};

// The ink box of a text drawn alone on a bitmap reaching only as far as the text can from its
// point: the side its align code sets it on, a text fitted into a width no wider than that.
TTextInk QuickInkOf(const TRecordedFontState& font, const TZrDrawCall& t) {
  const bool fit = t.Name == u"DrawStringFit";
  if ((!fit && t.Name != u"DrawString") || t.Args.size() < (fit ? 4 : 3)) return InkOf(font, t);
  const int x = t.Args[0], y = t.Args[1], align = t.Args[fit ? 3 : 2];
  const int h = std::max(100, font.Height());
  const bool vertical = font.Vertical();
  int along = static_cast<int>(t.Text.size()) * h * 6 / 5 + h;
  if (fit && !vertical) along = std::min(along, t.Args[2] + h);
  const int across = h + 100;
  // The reach either side of the point, across x and down y.
  const auto span = [](int code, int extent) {
    switch (code) {
      case 0: return std::pair{0, extent};              // from the point on
      case 2: return std::pair{extent / 2, extent / 2};  // about it
      case 4: return std::pair{extent, 0};              // up to it
      default: return std::pair{extent, extent};
    }
  };
  const int horizontal = align & 6, vertical_code = (align & 56) == 8 ? 0 : (align & 56) == 32 ? 4 : 2;
  const auto [leftReach, rightReach] = span(horizontal, vertical ? across : along);
  const auto [upReach, downReach] = span(vertical_code, vertical ? along : across);
  const int m = h / 2;
  const QRect region(x - leftReach - m, y - upReach - m, leftReach + rightReach + 2 * m, upReach + downReach + 2 * m);
  TZrDrawIF draw;
  draw.SetType(0);
  draw.SetPageSize(region.width(), region.height());
  draw.BeginDraw();
  font.ApplyTo(draw);
  draw.SetFontColor(0);
  draw.SetOrigin(-region.left(), -region.top());
  if (fit)
    draw.DrawStringFit(x, y, t.Args[2], align, t.Text);
  else
    draw.DrawString(x, y, align, t.Text);
  draw.EndDraw();
  const QImage& image = static_cast<TZrDrawDisp*>(draw.BackEnd())->Bitmap();
  const int bytes = image.depth() / 8, width = image.width(), height = image.height();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
  const std::vector<uchar> blank(rowBytes, 0xff);
  int left = width, top = height, right = -1, bottom = -1;
  for (int yy = 0; yy < height; ++yy) {
    const uchar* row = image.constScanLine(yy);
    if (std::memcmp(row, blank.data(), rowBytes) == 0) continue;
    for (int xx = 0; xx < width; ++xx, row += bytes) {
      if (row[0] + row[1] + row[2] >= 3 * 160) continue;
      left = std::min(left, xx);
      right = std::max(right, xx);
      top = std::min(top, yy);
      bottom = yy;
    }
  }
  TTextInk ink{t.Text, QPoint(x, y), {}, font.StandardFont(), font.Height(), t.ToString(), font, t};
  if (right >= 0) ink.Ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(region.topLeft());
  // Ink at the bitmap's edge may go on past it: drawn again the usual way.
  if (right >= 0 && (left == 0 || top == 0 || right == image.width() - 1 || bottom == image.height() - 1))
    return InkOf(font, t);
  return ink;
}

// The ink of the recorded texts the filter takes, in call order, each text of the same font,
// operation and arguments inked once.
template <class TFilter>
std::vector<TTextInk> InksOf(const TZrDrawRecorder& recorder, TFilter take) {
  std::vector<TTextInk> inks;
  TRecordedFontState font;
  static QHash<QString, TTextInk> drawn;
  for (const TZrDrawCall& c : recorder.Calls()) {
    if (!IsTextCall(c)) {
      font.Take(c);
      continue;
    }
    if (!take(c)) continue;
    QString key = font.Key() + c.Name;
    for (qsizetype a = 2; a < c.Args.size(); ++a) key += u',' + QString::number(c.Args[a]);
    key += u'|' + c.Text;
    const QPoint at(c.Args[0], c.Args[1]);
    auto it = drawn.constFind(key);
    if (it == drawn.constEnd()) it = drawn.insert(key, QuickInkOf(font, c));
    TTextInk ink = *it;
    if (!ink.Ink.isEmpty()) ink.Ink.translate(at - ink.At);
    ink.At = at;
    ink.Call = c.ToString();
    ink.Source = c;
    inks.push_back(ink);
  }
  return inks;
}

// A page drawn on the measuring recorder with every placement reported; inked: with the ink of
// the checked columns' texts.
struct TPlacedPage {
  TPlacedPage(TLogViewerSettingData& setting, const TBoringLogData& doc, bool inked = true) {
    Setting = &setting;
    Doc = &doc;
    auto back = std::make_unique<TMeasuringRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Log->SetSetting(&setting, nullptr);
    Log->CalcPageSize(&doc);
    {
      TPlacedTexts::TWatch watch;
      Log->Draw(&doc, 0, false, false);
      Reports = std::move(watch.Reports);
    }
    LogTop = Log->GetLogTop();
    LogBottom = LogTop + Log->LogBottomY;
    const QList<TZrDrawCall>& calls = Recorder->Calls();
    for (qsizetype i = 1; i < calls.size(); ++i) {
      const TZrDrawCall &from = calls[i - 1], &to = calls[i];
      if (from.Name != u"MoveTo" || to.Name != u"LineTo" || from.Args[1] != to.Args[1]) continue;
      const int y = from.Args[1];
      if (y > LogTop + 10 && y < LogBottom - 10 && from.Args[0] != to.Args[0])
        Lines.emplace_back(std::min(from.Args[0], to.Args[0]), y, std::max(from.Args[0], to.Args[0]), y);
    }
    // The strip of the first blank block that holds the in-situ texts.
    for (const TPlacedTexts::TReport& r : Reports)
      if (r.Label == u"site tests"_s && KindAt(r.OriginX) == ctGraphTests)
        Strip = QRect(r.OriginX, LogTop, setting.graph_tests.blank1.depth_width, LogBottom - LogTop);
    if (!inked) return;
    // Only the texts drawn from inside a checked column are inked (the others cost the time).
    std::vector<std::pair<int, int>> ranges;
    for (const TColumnSetting& c : setting.columns)
      if (c.show && c.width > 0 &&
          std::find(std::begin(kPlacedColumns), std::end(kPlacedColumns), c.column_type) != std::end(kPlacedColumns))
        ranges.emplace_back(Log->LogLeft + c.x0, Log->LogLeft + c.x0 + c.width);
    // A text drawn from inside a column, or right-aligned at its right edge (where the next
    // column's left-aligned texts start): a fitted text (x, y, width, align) or one drawn as it
    // is (x, y, align), as the vertical and separator texts of the drilling sub-columns are.
    const auto checked = [&](const TZrDrawCall& c) {
      const bool asItIs = c.Name == u"DrawString";
      if (c.Args.size() < (asItIs ? 3 : 4) || c.Args[1] < LogTop - 500 || c.Args[1] > LogBottom + 500) return false;
      const int align = c.Args[asItIs ? 2 : 3];
      for (const auto& [left, right] : ranges)
        if ((c.Args[0] >= left && c.Args[0] < right) || (c.Args[0] == right && (align & 6) == 4)) return true;
      return false;
    };
    for (const TTextInk& ink : InksOf(*Recorder, checked)) {
      if (ink.Ink.isEmpty()) continue;
      const QPoint centre = ink.Ink.center();
      if (centre.y() < LogTop || centre.y() > LogBottom + 500) continue;
      for (const TColumnSetting& c : setting.columns) {
        if (!c.show || c.width <= 0) continue;
        const int left = Log->LogLeft + c.x0;
        if (centre.x() < left || centre.x() >= left + c.width) continue;
        if (std::find(std::begin(kPlacedColumns), std::end(kPlacedColumns), c.column_type) != std::end(kPlacedColumns)) {
          QRect cell(left, LogTop, c.width, LogBottom - LogTop);
          if (c.column_type == ctGraphTests) cell = Strip;
          // In the graph-tests column the texts drawn from inside the strip (the other blocks'
          // texts may start left of it and reach in).
          if (c.column_type != ctGraphTests ||
              (Strip.contains(QPoint(centre.x(), Strip.top())) && ink.Ink.left() >= Strip.left() - 10))
            Texts.push_back({ink, c.column_type, cell});
        }
        break;
      }
    }
  }

  // The kind of the shown column whose left edge is at x (page units); -1 for none.
  int KindAt(int x) const {
    for (const TColumnSetting& c : Setting->columns)
      if (c.show && c.width > 0 && x >= Log->LogLeft + c.x0 && x < Log->LogLeft + c.x0 + c.width) return c.column_type;
    return -1;
  }

  // The kind a report is checked under; -1 for the placements of other columns (the SPT
  // depths of the graph-tests column among them).
  int CheckedKind(const TPlacedTexts::TReport& r) const {
    const int kind = KindAt(r.OriginX);
    if (kind == ctGraphTests) return r.Label == u"site tests"_s ? kind : -1;
    return std::find(std::begin(kPlacedColumns), std::end(kPlacedColumns), kind) != std::end(kPlacedColumns) ? kind : -1;
  }

  std::map<int, TColumnFigures> Figures() const;

  TMeasuringRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
  const TLogViewerSettingData* Setting = nullptr;
  const TBoringLogData* Doc = nullptr;
  int LogTop = 0, LogBottom = 0;
  std::vector<TPlacedTexts::TReport> Reports;
  std::vector<QLine> Lines;  // every horizontal line of the log band
  std::vector<TColumnText> Texts;
  QRect Strip;
};

// Where a text's record puts its block: the wanted top at full size and the edge it keeps
// there when drawn smaller (its top, middle or foot).
enum class THold { Top, Middle, Foot };
struct TPlace {
  long long Top;
  THold Hold;
};

// The wanted top of a block height high at the scale.
long long WantedTopAt(const TPlace& p, long long height, double scale) {
  const long long h = TPlacedTexts::ScaledHeight(height, scale);
  switch (p.Hold) {
    case THold::Top: return p.Top;
    case THold::Foot: return p.Top + height - h;
    default: return p.Top + height / 2 - h / 2;
  }
}

// A block standing at its band's middle between the previous line and its own.
TPlace AtMiddle(long long middle, long long height) { return {middle - height / 2, THold::Middle}; }

// The places of a water-level reading's texts, in the column's order (by depth): their foot
// 1 mm above the reading's line, at the log top as well (where they may have to stand smaller,
// or below the sign).
std::vector<TPlace> WaterLevelPlaces(TDrawLog& log, const TBoringLogData& doc, const TPlacedTexts::TReport& r) {
  std::vector<int> lines;
  for (const TDateWaterInfo& w : doc.DataLists.DateWaterInfos) {
    if (w.WaterLevel.IsNoValue() || w.WaterLevel.GetValue() == -9999000 || w.WaterLevelTypeCode % 10 == 1) continue;
    if (log.BottomDepth.IsNoValue() || log.BottomDepth < w.WaterLevel) continue;
    lines.push_back(std::max(0, log.DepthToY(w.WaterLevel, false)));
  }
  std::stable_sort(lines.begin(), lines.end());
  std::vector<TPlace> places;
  for (std::size_t i = 0; i < lines.size() && i < r.Blocks.size(); ++i) {
    const long long h = r.Blocks[i].Height;
    places.push_back({lines[i] - 100 - h, THold::Foot});
  }
  if (lines.size() != r.Blocks.size()) places.resize(lines.size(), {0, THold::Top});
  return places;
}

// The places of the working days' dates, 0.2 mm above their lines, by depth.
std::vector<TPlace> DayPlaces(TDrawLog& log, const TBoringLogData& doc) {
  const int g = log.PickBySize(250, 350);
  std::vector<int> lines;
  for (const TDateDrillingInfo& day : doc.DataLists.DateDrillingInfos) {
    if (day.DrilledDepth.IsNoValue() || day.Date.split(u'-').size() != 3 || log.BottomDepth < day.DrilledDepth) continue;
    lines.push_back(log.DepthToY(day.DrilledDepth, false));
  }
  std::stable_sort(lines.begin(), lines.end());
  std::vector<TPlace> places;
  for (int y : lines) places.push_back({y - 20LL - g, THold::Foot});
  return places;
}

// The places of the dates and water column's texts (which 0: dates, 1: casing depths, 2: the
// day's two levels), each at the middle of its day's band, the days by depth.
std::vector<TPlace> DatesWaterPlaces(TDrawLog& log, const TBoringLogData& doc, int which) {
  const int g = log.PickBySize(250, 350);
  std::vector<TDatesWaterRow> rows;
  for (const TDateDrillingInfo& day : doc.DataLists.DateDrillingInfos) {
    TDatesWaterRow row;
    FillDatesWaterRow(row, day);
    SetDatesWaterLevels(row, doc.DataLists.DateWaterInfos);
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const TDatesWaterRow& a, const TDatesWaterRow& b) {
    return a.DrilledDepth.GetValue() < b.DrilledDepth.GetValue();
  });
  std::vector<TPlace> places;
  int prev = 0;
  for (const TDatesWaterRow& row : rows) {
    if (row.DrilledDepth.IsNoValue()) continue;
    const int y = log.DepthToY(row.DrilledDepth, true);
    if (y == prev) continue;
    const int mid = (prev + y) / 2;
    if (which == 0 && !row.Date.isEmpty()) places.push_back(AtMiddle(mid, g));
    if (which == 1 && row.CasingDepth.GetValue() > 0) places.push_back(AtMiddle(mid, g));
    if (y == log.LogBottomY) break;
    if (which == 2 && (!row.StartWaterLevel.IsNoValue() || !row.EndWaterLevel.IsNoValue()))
      places.push_back(AtMiddle(mid, 2LL * g + 40));
    prev = y;
  }
  return places;
}

// The places of the in-situ texts: a depth 0.2 mm above its line (below it at the log top),
// a point test's name and result below its line, a range's name above and its result below
// the range's middle, its lower depth below its lower line; in the order of their lines and,
// at one line, of their tops. Latest, where given, gets each text's latest bottom by the
// record: its line for a depth written above it, -1 for any other text; written, each text.
std::vector<TPlace> SiteTestPlaces(TDrawLog& log, const TBoringLogData& doc, std::vector<long long>* latest = nullptr,
                                   std::vector<QString>* written = nullptr) {
  TSiteTestEntries entries;
  CollectSiteTestEntries(log, entries, doc);
  const int g = log.PickBySize(250, 350);
  const double points = log.PickBySize(7, 9);
  struct TAt {
    long long Line;
    TPlace Place;
    long long Latest = -1;
    QString Text;
  };
  std::vector<TAt> texts;
  for (const TSiteTest& e : entries) {
    if (e.UpperDepth.IsNoValue() || e.Depth.IsNoValue() || log.BottomDepth < e.UpperDepth) continue;
    const int c = log.DepthToY(e.UpperDepth, false);
    const TLineTextAnchor upper = AboveLineAnchor(c, points);
    const int below = upper.Below() ? g : 0;
    texts.push_back({c, upper.Below() ? TPlace{upper.Y, THold::Top} : TPlace{upper.Y - g, THold::Foot},
                     upper.Below() ? -1LL : c, e.UpperDepth.FormatDecimals(2)});
    if (e.UpperDepth.GetValue() == e.Depth.GetValue()) {
      if (!e.TestName.isEmpty()) texts.push_back({c, {c + 20LL + below, THold::Top}, -1, e.TestName});
      if (!e.TestResult.isEmpty()) texts.push_back({c, {c + g + 20LL + below, THold::Top}, -1, e.TestResult});
      continue;
    }
    const int d = log.DepthToY(e.Depth, true);
    const int m = (c + d) / 2;
    if (!e.TestName.isEmpty()) texts.push_back({m, {m - g, THold::Foot}, -1, e.TestName});
    if (!e.TestResult.isEmpty()) texts.push_back({m, {m, THold::Top}, -1, e.TestResult});
    texts.push_back({d, {d + 20LL, THold::Top}, -1, e.Depth.FormatDecimals(2)});
  }
  std::stable_sort(texts.begin(), texts.end(), [](const TAt& a, const TAt& b) {
    return a.Line != b.Line ? a.Line < b.Line : a.Place.Top < b.Place.Top;
  });
  std::vector<TPlace> places;
  for (const TAt& t : texts) places.push_back(t.Place);
  if (latest) {
    latest->clear();
    for (const TAt& t : texts) latest->push_back(t.Latest);
  }
  if (written) {
    written->clear();
    for (const TAt& t : texts) written->push_back(t.Text);
  }
  return places;
}

// The places of a band column's texts, each at the middle of the band between the report's
// lines (the log top and bottom closing the first and last) that holds its wanted middle.
std::vector<TPlace> BandPlaces(const TPlacedTexts::TReport& r, const std::vector<TPlacedTexts::TReportedLine>& lines) {
  std::vector<long long> edges{r.RoomTop, r.RoomBottom};
  for (const TPlacedTexts::TReportedLine& l : lines) edges.push_back(l.Y);
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<TPlace> places;
  for (const TPlacedTexts::TReportedBlock& b : r.Blocks) {
    const long long centre = b.WantedCentre();
    auto above = std::upper_bound(edges.begin(), edges.end(), centre);
    if (above == edges.end()) --above;
    if (above == edges.begin()) ++above;
    places.push_back(AtMiddle((*(above - 1) + *above) / 2, b.Height));
  }
  return places;
}

// A run of a placement's blocks (From..To) and the room it has: from After down to Before.
struct TRun {
  std::size_t From, To;
  long long After, Before;
};

// The whole placement in the whole room.
TRun WholeRun(const TPlacedTexts::TReport& r) { return {0, r.Blocks.size(), r.RoomTop, r.RoomBottom}; }

// The least largest distance (0.01 mm) from their places at which the run's blocks, drawn at
// the scale and in their order, stand end to end at least inside its room, clear of the signs
// and each ending by its latest bottom; -1 where none does. For each distance D the earliest
// placing is tried: each block at the lowest of its place less D and the end of the one
// before, moved on below any sign it meets; it fails where a block passes its place plus D,
// its latest bottom or the room's bottom. Latest false: the latest bottoms let go; more:
// further drawings to keep clear of; bottoms: the latest bottoms by the record (-1: none) in
// place of those the placement reports.
long long RoomsBest(const TPlacedTexts::TReport& r, const std::vector<TPlace>& places, double scale, const TRun& run,
                    bool latest = true, const std::vector<std::pair<long long, long long>>& more = {},
                    const std::vector<long long>* bottoms = nullptr) {
  std::vector<std::pair<long long, long long>> signs = r.Signs;
  signs.insert(signs.end(), more.begin(), more.end());
  std::sort(signs.begin(), signs.end());
  const auto fits = [&](long long d) {
    long long end = run.After;
    for (std::size_t i = run.From; i < run.To; ++i) {
      const TPlacedTexts::TReportedBlock& b = r.Blocks[i];
      if (b.Height <= 0) continue;
      const long long h = TPlacedTexts::ScaledHeight(b.Height, scale), wanted = WantedTopAt(places[i], b.Height, scale);
      long long top = std::max(end, wanted - d);
      for (const auto& [signTop, signBottom] : signs)
        if (top < signBottom && top + h > signTop) top = signBottom;
      const long long by = bottoms ? (*bottoms)[i] : b.Latest;
      if (top > wanted + d || (latest && by >= 0 && top + h > by)) return false;
      end = top + h;
    }
    return end <= run.Before;
  };
  long long lo = 0, hi = 2 * (r.RoomBottom - r.RoomTop) + 100000;
  if (!fits(hi)) return -1;
  while (lo < hi) {
    const long long mid = (lo + hi) / 2;
    if (fits(mid)) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

// The places of a report's blocks from the record; empty with a message where the record
// gives another number of texts than the placement drew.
std::vector<TPlace> PlacesOf(const TPlacedPage& page, const TPlacedTexts::TReport& r, int kind, int ordinal,
                             const std::vector<TPlacedTexts::TReportedLine>& kindLines, std::string& error) {
  TDrawLog& log = *page.Log;
  std::vector<TPlace> places;
  switch (kind) {
    case ctWaterLevel: places = WaterLevelPlaces(log, *page.Doc, r); break;
    case ctDate: places = DayPlaces(log, *page.Doc); break;
    case ctDatesWaterInfo: places = DatesWaterPlaces(log, *page.Doc, ordinal); break;
    case ctTests:
    case ctGraphTests: places = SiteTestPlaces(log, *page.Doc); break;
    case ctDrillingInfo1:
    case ctDrillingInfo2:
      // The date sub-column first: dates above their lines; the others in bands.
      if (ordinal == 0) {
        places = DayPlaces(log, *page.Doc);
        break;
      }
      [[fallthrough]];
    default: places = BandPlaces(r, r.Lines.empty() ? kindLines : r.Lines); break;
  }
  if (places.size() != r.Blocks.size()) {
    error = "column " + std::to_string(kind) + " placement " + std::to_string(ordinal) + ": the record gives " +
            std::to_string(places.size()) + " texts, the placement drew " + std::to_string(r.Blocks.size());
    places.clear();
  }
  return places;
}

std::map<int, TColumnFigures> TPlacedPage::Figures() const {
  std::map<int, TColumnFigures> figures;
  std::map<int, int> ordinals;
  std::map<int, std::vector<TPlacedTexts::TReportedLine>> kindLines;
  for (const TPlacedTexts::TReport& r : Reports)
    if (const int kind = CheckedKind(r); kind >= 0) kindLines[kind].insert(kindLines[kind].end(), r.Lines.begin(), r.Lines.end());
  for (const TPlacedTexts::TReport& r : Reports) {
    const int kind = CheckedKind(r);
    if (kind < 0) continue;
    TColumnFigures& f = figures[kind];
    const int ordinal = ordinals[kind]++;
    std::string error;
    const std::vector<TPlace> places = PlacesOf(*this, r, kind, ordinal, kindLines[kind], error);
    if (!error.empty()) ADD_FAILURE() << error;
    for (const TPlacedTexts::TReportedLine& l : r.Lines) {
      ++f.Lines;
      f.Bare += l.Pieces == 0;
    }
    if (places.empty()) {
      f.Blocks += static_cast<int>(r.Blocks.size());
      continue;
    }
    double scale = 0;
    for (const TPlacedTexts::TReportedBlock& b : r.Blocks) scale = std::max(scale, b.Scale);
    const double least = std::min(TPlacedTexts::kLeastLocalScale, scale);
    // Where every text can stand within reach of its place at full size, clear of the signs and
    // of the lines (a line passing no nearer a block's edge than the margin less its text's
    // inset), none is drawn smaller.
    std::vector<std::pair<long long, long long>> lines;
    const int g = Log->PickBySize(250, 350);
    const long long clear = TPlacedTexts::kLineMargin - (g - TPlacedTexts::TextHeight(g)) / 2;
    for (const TPlacedTexts::TReportedLine& l : r.Lines) lines.push_back({l.Y - clear, l.Y + clear});
    const long long full = RoomsBest(r, places, 1.0, WholeRun(r), true, lines);
    if (full >= 0 && full <= TPlacedTexts::kReach) {
      int smaller = 0;
      for (const TPlacedTexts::TReportedBlock& b : r.Blocks) smaller += b.Scale < 1.0;
      EXPECT_EQ(smaller, 0) << "column " << kind << " placement " << ordinal << ": " << smaller << " of "
                            << r.Blocks.size() << " texts drawn smaller, where at full size every text can stand within "
                            << full << " of its place";
    }
    // Crowd by crowd as drawn, each bounded by the goal or its own room's best between its drawn
    // neighbours, at the least scale.
    const std::size_t n = r.Blocks.size();
    const auto bottom = [&](std::size_t i) { return r.Blocks[i].Top + TPlacedTexts::ScaledHeight(r.Blocks[i].Height, r.Blocks[i].Scale); };
    for (std::size_t from = 0; from < n;) {
      std::size_t to = from + 1;
      while (to < n && r.Blocks[to].Top == bottom(to - 1)) ++to;
      const TRun run{from, to, from > 0 ? bottom(from - 1) : r.RoomTop, to < n ? r.Blocks[to].Top : r.RoomBottom};
      long long best = RoomsBest(r, places, least, run);
      // Where the texts before a depth cannot all end above its line, it stands below it.
      if (best < 0) best = RoomsBest(r, places, least, run, false);
      const long long bound = std::max<long long>(BoundOf(kind).Distance, best >= 0 ? best + kSlack : 0);
      for (std::size_t i = from; i < to; ++i) {
        const TPlacedTexts::TReportedBlock& b = r.Blocks[i];
        const long long wanted = WantedTopAt(places[i], b.Height, b.Scale);
        const long long d = std::llabs(b.Top - wanted);
        f.Distance = std::max(f.Distance, d);
        if (d - bound > f.Over) {
          f.Over = d - bound;
          f.Best = best;
          f.Farthest = "placement " + std::to_string(ordinal) + " place " + std::to_string(wanted) + " drawn " +
                       std::to_string(b.Top) + " height " + std::to_string(b.Height) + " scale " +
                       std::to_string(b.Scale) + " its crowd's best " + std::to_string(best) + " bound " +
                       std::to_string(bound);
        }
      }
      from = to;
    }
    f.Blocks += static_cast<int>(n);
  }
  return figures;
}

std::string Where(const TColumnText& t) {
  return "column " + std::to_string(t.Kind) + ": " + Describe(t.Ink);
}

void ExpectGrowthGains(const TPlacedPage& page);

// The hard rules of a page: every text of a checked column inside its cell, none overlapping
// another of its column, no line of the log band through its ink; every placement's blocks
// apart, in the order added and inside the log.
void ExpectPlacedTextsReadable(const TPlacedPage& page) {
  for (const TColumnText& t : page.Texts)
    EXPECT_TRUE(t.Cell.adjusted(-10, -10, 10, 10).contains(t.Ink.Ink)) << "outside its cell " << Where(t);
  for (std::size_t i = 0; i < page.Texts.size(); ++i)
    for (std::size_t j = i + 1; j < page.Texts.size(); ++j) {
      const TColumnText &a = page.Texts[i], &b = page.Texts[j];
      if (a.Kind != b.Kind) continue;
      if (a.Ink.Ink.adjusted(5, 5, -5, -5).intersects(b.Ink.Ink.adjusted(5, 5, -5, -5)))
        ADD_FAILURE() << "overprints " << Where(a) << " / " << Where(b);
    }
  for (const TColumnText& t : page.Texts) {
    const QRect inner = t.Ink.Ink.adjusted(10, 10, -10, -10);
    if (inner.isEmpty()) continue;
    for (const QLine& l : page.Lines)
      if (l.y1() > inner.top() && l.y1() < inner.bottom() && l.x1() < inner.right() && l.x2() > inner.left())
        ADD_FAILURE() << "line " << l.x1() << ".." << l.x2() << " at " << l.y1() << " through " << Where(t);
  }
  for (const TPlacedTexts::TReport& r : page.Reports) {
    const int kind = page.CheckedKind(r);
    if (kind < 0) continue;
    long long end = r.RoomTop;
    for (const TPlacedTexts::TReportedBlock& b : r.Blocks) {
      const long long height = TPlacedTexts::ScaledHeight(b.Height, b.Scale);
      EXPECT_GE(b.Top, end) << "column " << kind << " block wanted at " << b.Wanted << " out of order or overlapping";
      end = b.Top + height;
    }
    EXPECT_LE(end, r.RoomBottom) << "column " << kind << " past the log bottom";
  }
  ExpectGrowthGains(page);
}

// The placements of a page drawn again with no crowd taking in the chains before it, each
// paired with its own: the same label and column, the same turn among those.
std::vector<std::pair<const TPlacedTexts::TReport*, const TPlacedTexts::TReport*>> PairedReports(
    const std::vector<TPlacedTexts::TReport>& with, const std::vector<TPlacedTexts::TReport>& without) {
  std::vector<std::pair<const TPlacedTexts::TReport*, const TPlacedTexts::TReport*>> pairs;
  std::map<std::pair<QString, int>, std::vector<const TPlacedTexts::TReport*>> others;
  for (const TPlacedTexts::TReport& r : without) others[{r.Label, r.OriginX}].push_back(&r);
  std::map<std::pair<QString, int>, std::size_t> turns;
  for (const TPlacedTexts::TReport& r : with) {
    const auto key = std::pair{r.Label, r.OriginX};
    const std::size_t turn = turns[key]++;
    const auto it = others.find(key);
    pairs.emplace_back(&r, it != others.end() && turn < it->second.size() ? it->second[turn] : nullptr);
  }
  return pairs;
}

int LinesLeftOut(const TPlacedTexts::TReport& r) {
  int bare = 0;
  for (const TPlacedTexts::TReportedLine& l : r.Lines) bare += l.Pieces == 0;
  return bare;
}

// What a placement of the in-situ texts (the in-situ column's or the blank strip's) drew, counted
// from the record: its depths written above their lines that end by them (the latest bottoms the
// record's depths give), and the lines of its tests that nothing drawn on the page crosses
// within the column's span (left out whole), each line's depth once. Counted false for a
// placement of another column.
struct TRecordOutcome {
  bool Counted = false;
  int Above = 0, Out = 0;
};

TRecordOutcome RecordOutcome(const TPlacedPage& page, const TPlacedTexts::TReport& r) {
  TRecordOutcome o;
  const int kind = page.CheckedKind(r);
  if (kind != ctTests && kind != ctGraphTests) return o;
  TDrawLog& log = *page.Log;
  std::vector<long long> latest;
  SiteTestPlaces(log, *page.Doc, &latest);
  if (latest.size() != r.Blocks.size()) {
    ADD_FAILURE() << "column " << kind << ": the record gives " << latest.size() << " texts, the placement drew "
                  << r.Blocks.size();
    return o;
  }
  o.Counted = true;
  for (std::size_t i = 0; i < latest.size(); ++i) {
    const TPlacedTexts::TReportedBlock& b = r.Blocks[i];
    o.Above += latest[i] >= 0 && b.Top + TPlacedTexts::ScaledHeight(b.Height, b.Scale) <= latest[i];
  }
  const int left = r.OriginX;
  const int right = left + (kind == ctGraphTests ? page.Strip.width() : page.Setting->FindColumn(ctTests)->width);
  TSiteTestEntries entries;
  CollectSiteTestEntries(log, entries, *page.Doc);
  std::vector<int> lines;
  for (const TSiteTest& e : entries) {
    if (e.UpperDepth.IsNoValue() || e.Depth.IsNoValue() || log.BottomDepth < e.UpperDepth) continue;
    lines.push_back(page.LogTop + log.DepthToY(e.UpperDepth, false));
    if (e.UpperDepth.GetValue() != e.Depth.GetValue()) lines.push_back(page.LogTop + log.DepthToY(e.Depth, true));
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  for (int y : lines) {
    // The page's lines are those of the log band inside its top and bottom.
    if (y <= page.LogTop + 10 || y >= page.LogBottom - 10) continue;
    o.Out += std::none_of(page.Lines.begin(), page.Lines.end(),
                          [&](const QLine& l) { return l.y1() == y && l.x1() < right && l.x2() > left; });
  }
  return o;
}

// Wherever a crowd's growth is kept, the page leaves out no more lines of its column whole than
// the same page drawn with no growth, and keeps more of its depths above their lines, both
// counted from the record; a growth kept in a column with no such count fails.
void ExpectGrowthGains(const TPlacedPage& page) {
  bool grown = false;
  for (const TPlacedTexts::TReport& r : page.Reports) {
    grown = grown || r.Grown;
    if (r.GrowthGivenUp)
      std::printf("growth given up: %s of column %d\n", r.Label.toStdString().c_str(), page.KindAt(r.OriginX));
  }
  if (!grown) return;
  TLogViewerSettingData setting = *page.Setting;
  const TPlacedTexts::TWithoutGrowth off;
  const TPlacedPage without(setting, *page.Doc, false);
  for (const auto& [r, w] : PairedReports(page.Reports, without.Reports)) {
    if (!r->Grown) continue;
    ASSERT_NE(w, nullptr) << r->Label.toStdString() << " at " << r->OriginX << " not drawn without growth";
    const TRecordOutcome a = RecordOutcome(page, *r), b = RecordOutcome(without, *w);
    if (!a.Counted || !b.Counted) {
      ADD_FAILURE() << "growth kept in " << r->Label.toStdString() << " of column " << page.KindAt(r->OriginX)
                    << ", which the record gives no count of depths above their lines and lines left out for";
      continue;
    }
    std::printf("growth kept: %s of column %d lines left out %d (without %d), depths above their lines %d (without %d)\n",
                r->Label.toStdString().c_str(), page.KindAt(r->OriginX), a.Out, b.Out, a.Above, b.Above);
    EXPECT_LE(a.Out, b.Out) << r->Label.toStdString() << " at " << r->OriginX << ": lines left out whole";
    EXPECT_GT(a.Above, b.Above) << r->Label.toStdString() << " at " << r->OriginX << ": depths above their lines";
  }
}

// Each placement of the column kind ZR_PLACED_DEBUG names, block by block and line by line.
void PrintPlacements(const TPlacedPage& page) {
  if (const int debug = qEnvironmentVariableIntValue("ZR_PLACED_DEBUG"); debug > 0)
    for (const TPlacedTexts::TReport& r : page.Reports)
      if (page.CheckedKind(r) == debug) {
        std::printf("report origin %d\n", r.OriginX);
        for (const auto& b : r.Blocks) std::printf(" block %lld %lld -> %lld %.2f\n", b.Wanted, b.Height, b.Top, b.Scale);
        for (const auto& l : r.Lines) std::printf(" line %d %d %d pieces %d\n", l.X, l.Y, l.Length, l.Pieces);
      }
}

// Whether the record holds what the column of the kind shows.
bool RecordShows(const TPlacedPage& page, int kind) {
  const TBoringLogDataLists& l = page.Doc->DataLists;
  switch (kind) {
    case ctWaterLevel: return !l.DateWaterInfos.empty();
    case ctDate:
    case ctDatesWaterInfo: return !l.DateDrillingInfos.empty();
    case ctTests:
    case ctGraphTests: {
      TSiteTestEntries entries;
      CollectSiteTestEntries(*page.Log, entries, *page.Doc);
      return !entries.empty();
    }
    case ctSourceVolume:
    case ctDrainVolume: return !l.WaterSupplies.empty();
    case ctPoreProtection: return !l.PoreSizeProtections.empty();
    case ctCoreAquisitionRate1:
    case ctCoreAquisitionRate2: return !l.DrillingCoreInfos.empty();
    case ctDrillingInfo1:
    case ctDrillingInfo2: return !l.DateDrillingInfos.empty();
    default: return false;
  }
}

// The bounds of the column kinds on the page, each figure printed for the record: each
// column the type shows and the record fills has its texts and lines. Unbounded lines: the
// column kind whose lines left out whole are not bounded on this page (the blank strip's,
// bounded over all pages; one the edit leaves a line no room to stand clear of).
void ExpectBoundedFigures(const TPlacedPage& page, const std::string& name, int unboundedLines = -1) {
  PrintPlacements(page);
  const std::map<int, TColumnFigures> figures = page.Figures();
  for (const TColumnSetting& c : page.Setting->columns) {
    const int kind = c.column_type;
    if (!c.show || c.width <= 0 || !RecordShows(page, kind)) continue;
    if (kind == ctGraphTests && page.Strip.isEmpty()) continue;
    if (std::find(std::begin(kPlacedColumns), std::end(kPlacedColumns), kind) == std::end(kPlacedColumns)) continue;
    const auto it = figures.find(kind);
    EXPECT_TRUE(it != figures.end() && it->second.Blocks > 0 && it->second.Lines > 0)
        << "column " << kind << " shows nothing of its record";
  }
  for (const auto& [kind, f] : figures) {
    const TBound& bound = BoundOf(kind);
    std::printf("figures %s column %d blocks %d farthest %lld over %lld lines %d bare %d\n", name.c_str(), kind,
                f.Blocks, f.Distance, f.Blocks > 0 ? f.Over : 0, f.Lines, f.Bare);
    EXPECT_LE(f.Over, 0) << "column " << kind << " " << f.Farthest;
    if (kind == unboundedLines) continue;
    EXPECT_LE(100LL * f.Bare, 1LL * bound.Bare * std::max(1, f.Lines)) << "column " << kind << " lines left out whole";
  }
}

const char* const kSamples[] = {
    "BOREHOLE_FUKUI_18000230751502402-BED0001.xml", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml",
    "BOREHOLE_FUKUI_18000231551801418-BED0002.xml", "BOREHOLE_FUKUI_18000234650901407-BED0001.xml",
    "BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", "BOREHOLE_K-NET_BED10118000010002.xml",
    "BOREHOLE_K-NET_BED10125000010003.xml", "BOREHOLE_KIK-NET_BED10118000020002.xml",
    "BOREHOLE_KIK-NET_BED10121000020005.xml", "BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml",
};
const int kLogTypes[] = {ltRockOldJacic, ltSoilOldJacic, ltSlideOld, ltRock2015,
                         ltSoilAll2015,  ltSoilSpt2015,  ltSlideAll2015, ltSlideSpt2015};

TBoringLogData Sample(const char* name) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + QString::fromLatin1(name)), doc, false)) << name;
  return doc;
}

void CheckPage(const TBoringLogData& doc, int logType, int width, const std::string& name) {
  TLogViewerSettingData setting = PlacedSetting(logType, width);
  ASSERT_GT(setting.FindColumn(ctObservedArticle)->width, 0);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectBoundedFigures(page, name);
  for (const TPlacedTexts::TReport& r : page.Reports) {
    if (r.Grown) std::printf("growth kept on %s\n", name.c_str());
    if (r.GrowthGivenUp) std::printf("growth given up on %s\n", name.c_str());
  }
  DumpLogPage(setting, doc, QString::fromStdString("placed-" + name + ".png"));
}

struct TSamplePage {
  const char* Sample;
  int LogType;
  int Width;
};

std::string NameOf(const TSamplePage& p) {
  std::string name = p.Sample;
  name = name.substr(9, name.size() - 13);  // without "BOREHOLE_" and ".xml"
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + std::to_string(p.LogType) + "_" + (p.Width == pwA4 ? "210" : "297");
}

void PrintTo(const TSamplePage& p, std::ostream* os) { *os << NameOf(p); }

std::string PrintName(const ::testing::TestParamInfo<TSamplePage>& info) { return NameOf(info.param); }

std::vector<TSamplePage> SamplePages(const char* only = nullptr) {
  std::vector<TSamplePage> pages;
  for (const char* sample : kSamples)
    if (!only || std::string(only) == sample)
      for (int type : kLogTypes)
        for (int width : {pwA4, pwA3}) pages.push_back({sample, type, width});
  return pages;
}

class PlacedTextsOnSamplePages : public ::testing::TestWithParam<TSamplePage> {};

TEST_P(PlacedTextsOnSamplePages, TextsStandReadableNearTheirDepths) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const TBoringLogData doc = Sample(GetParam().Sample);
  CheckPage(doc, GetParam().LogType, GetParam().Width, NameOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Samples, PlacedTextsOnSamplePages, ::testing::ValuesIn(SamplePages()), PrintName);

// Over every sample page, few of the in-situ column's band lines and of the first blank
// block's strip's are left out whole (each page draws its placements alone, uninked).
class PlacedTextsOnEverySamplePage : public ::testing::TestWithParam<TBareShare> {};

TEST_P(PlacedTextsOnEverySamplePage, FewLinesAreLeftOutWhole) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const int kind = GetParam().Kind;
  long long lines = 0, bare = 0;
  std::string worst;
  int worstBare = 0;
  for (const char* sample : kSamples) {
    const TBoringLogData doc = Sample(sample);
    for (int type : kLogTypes)
      for (int width : {pwA4, pwA3}) {
        TLogViewerSettingData setting = PlacedSetting(type, width);
        const TColumnSetting* column = setting.FindColumn(kind);
        if (!column || !column->show || column->width <= 0) continue;
        if (kind == ctGraphTests && !setting.graph_tests.blank1.show) continue;
        TDrawLog log(std::make_unique<TMeasuringRecorder>(), 1);
        log.SetSetting(&setting, nullptr);
        log.CalcPageSize(&doc);
        TPlacedTexts::TWatch watch;
        log.Draw(&doc, 0, false, false);
        int pageBare = 0;
        const int left = log.LogLeft + column->x0;
        for (const TPlacedTexts::TReport& r : watch.Reports) {
          // The graph-tests column's in-situ texts alone (its SPT depths are placed apart).
          if (kind == ctGraphTests ? r.Label != u"site tests"_s || r.OriginX < left || r.OriginX >= left + column->width
                                   : r.OriginX != left)
            continue;
          for (const TPlacedTexts::TReportedLine& l : r.Lines) {
            ++lines;
            pageBare += l.Pieces == 0;
          }
        }
        bare += pageBare;
        if (pageBare > worstBare) {
          worstBare = pageBare;
          worst = NameOf({sample, type, width});
        }
      }
  }
  std::printf("column %d lines %lld left out whole %lld (most on %s: %d)\n", kind, lines, bare, worst.c_str(),
              worstBare);
  ASSERT_GT(lines, 0);
  EXPECT_LT(100 * bare, GetParam().Share * lines) << bare << " of " << lines << " lines left out whole, most on " << worst;
}

INSTANTIATE_TEST_SUITE_P(Columns, PlacedTextsOnEverySamplePage, ::testing::ValuesIn(kBareShares),
                         [](const ::testing::TestParamInfo<TBareShare>& info) {
                           return info.param.Kind == ctTests ? std::string("InSitu") : std::string("BlankStrip");
                         });

// A drilling record out of depth order, as real files have them: the first working day's depth
// (3.30 m) changed to 29.40 m. Its date stands at its own line, the others at theirs.
class PlacedTextsOfAnOutOfOrderRecord : public ::testing::TestWithParam<TSamplePage> {};

TEST_P(PlacedTextsOfAnOutOfOrderRecord, DatesStandAtTheirOwnLines) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample("BOREHOLE_FUKUI_18000231551203996-BED0003.xml");
  ASSERT_FALSE(doc.DataLists.DateDrillingInfos.empty());
  ASSERT_EQ(doc.DataLists.DateDrillingInfos.front().DrilledDepth, TDepth(u"3.30"_s));
  doc.DataLists.DateDrillingInfos.front().DrilledDepth = TDepth(u"29.40"_s);
  CheckPage(doc, GetParam().LogType, GetParam().Width, "out_of_order_" + NameOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(BuiltInLogTypes, PlacedTextsOfAnOutOfOrderRecord,
                         ::testing::ValuesIn(SamplePages("BOREHOLE_FUKUI_18000231551203996-BED0003.xml")), PrintName);

// Edits of the samples shaped as the pages that showed where texts stood off their places.
// Each is checked as a sample page, with what the edit is about besides.
struct TEditPage {
  const char* Name;
  const char* Sample;
  int LogType;
  int Width;
};

void PrintTo(const TEditPage& p, std::ostream* os) { *os << p.Name; }

std::string EditName(const ::testing::TestParamInfo<TEditPage>& info) { return info.param.Name; }

// The first K-NET sample with its first SPT alone: its texts in the in-situ column have all
// the room they need, and stand within the goal of their places.
class PlacedTextsOfOneSpt : public ::testing::TestWithParam<TEditPage> {};

TEST_P(PlacedTextsOfOneSpt, TextsStandWithinTheGoal) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(GetParam().Sample);
  ASSERT_GE(doc.DataLists.SPTs.size(), 2u);
  doc.DataLists.SPTs.resize(1);
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectBoundedFigures(page, GetParam().Name);
  const std::map<int, TColumnFigures> figures = page.Figures();
  ASSERT_TRUE(figures.count(ctTests));
  EXPECT_GE(figures.at(ctTests).Blocks, 3);
  EXPECT_LE(figures.at(ctTests).Distance, BoundOf(ctTests).Distance) << figures.at(ctTests).Farthest;
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTextsOfOneSpt,
                         ::testing::Values(TEditPage{"one_spt_16_297", "BOREHOLE_K-NET_BED10118000010002.xml", ltSoilAll2015, pwA3},
                                           TEditPage{"one_spt_16_210", "BOREHOLE_K-NET_BED10118000010002.xml", ltSoilAll2015, pwA4},
                                           TEditPage{"one_spt_1_297", "BOREHOLE_K-NET_BED10118000010002.xml", ltRockOldJacic, pwA3}),
                         EditName);

// The in-situ texts (in the in-situ column and the first blank block's strip) of the test
// from upper to lower: its name and result about the range's middle and its lower depth, each
// with its distance from its place as drawn.
struct TTestText {
  int Kind;
  const char* What;
  long long Distance;
};

std::vector<TTestText> RangeTestTexts(const TPlacedPage& page, const QString& upper, const QString& lower) {
  TDrawLog& log = *page.Log;
  const int g = log.PickBySize(250, 350);
  const long long c = log.DepthToY(TDepth(upper), false), d = log.DepthToY(TDepth(lower), true), m = (c + d) / 2;
  const struct {
    const char* What;
    TPlace Place;
  } texts[] = {{"name", {m - g, THold::Foot}}, {"result", {m, THold::Top}}, {"lower depth", {d + 20, THold::Top}}};
  const std::vector<TPlace> places = SiteTestPlaces(log, *page.Doc);
  std::vector<TTestText> found;
  for (const TPlacedTexts::TReport& r : page.Reports) {
    const int kind = page.CheckedKind(r);
    if ((kind != ctTests && kind != ctGraphTests) || places.size() != r.Blocks.size()) continue;
    for (const auto& t : texts)
      for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i].Top == t.Place.Top && places[i].Hold == t.Place.Hold) {
          const TPlacedTexts::TReportedBlock& b = r.Blocks[i];
          found.push_back({kind, t.What, std::llabs(b.Top - WantedTopAt(places[i], b.Height, b.Scale))});
          break;
        }
  }
  return found;
}

// The first K-NET sample with an SPT of 0.50 m from 2.00 m after its first: the test from 14.15
// to 14.41 m far below it has the room it needs, and its texts stand within the reach of their
// places, whatever the crowd about the added test does. The blank strip's lines about the
// added test, crowded end to end, are bounded as the strip's are over all pages.
class PlacedTextsOfAnAddedSpt : public ::testing::TestWithParam<TEditPage> {};

TEST_P(PlacedTextsOfAnAddedSpt, AFarTestStandsWithinTheReach) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(GetParam().Sample);
  ASSERT_GE(doc.DataLists.SPTs.size(), 2u);
  TSPT added;
  added.UpperDepth = TDepth(u"2.00"_s);
  added.Depth = TDepth(u"2.50"_s);
  added.TotalBlows = TTaggedInt(10, kTagUser);
  added.TotalPenetration = TTaggedInt(500, kTagUser);  // 50 cm as written, in millimetres
  doc.DataLists.SPTs.insert(doc.DataLists.SPTs.begin() + 1, added);
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectBoundedFigures(page, GetParam().Name, ctGraphTests);
  const std::vector<TTestText> texts = RangeTestTexts(page, u"14.15"_s, u"14.41"_s);
  EXPECT_EQ(texts.size(), 6u);
  for (const TTestText& t : texts)
    EXPECT_LE(t.Distance, TPlacedTexts::kReach) << "column " << t.Kind << " " << t.What;
  DumpLogPage(setting, doc, QString::fromStdString("placed-" + std::string(GetParam().Name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTextsOfAnAddedSpt,
                         ::testing::Values(TEditPage{"added_spt_64_297", "BOREHOLE_K-NET_BED10118000010002.xml", ltSlideAll2015, pwA3}),
                         EditName);

// Every depth written above its line (in the in-situ column and the blank strip) ends at or
// above its line, as the record's depths put it, and every text stands within the room's best
// that keeps them all there. Below: the depths of the lines whose depths may stand below them
// (those depths then neither end by their lines nor are bounded here). Far: the depths written
// below their lines that may stand past the bound (the caller says why).
void ExpectDepthsEndByTheirLines(const TPlacedPage& page, const TBoringLogData& doc,
                                 const std::vector<QString>& below = {}, const std::vector<QString>& far = {}) {
  std::vector<long long> latest;
  std::vector<QString> written;
  const std::vector<TPlace> places = SiteTestPlaces(*page.Log, doc, &latest, &written);
  std::vector<bool> unbounded(latest.size(), false);
  int excepted = 0;
  for (const QString& depth : below) {
    const long long y = page.Log->DepthToY(TDepth(depth), false);
    for (std::size_t i = 0; i < latest.size(); ++i)
      if (latest[i] == y) {
        latest[i] = -1;
        unbounded[i] = true;
        ++excepted;
      }
  }
  EXPECT_GE(excepted, static_cast<int>(below.size())) << "a depth taken as standing below its line has none";
  for (const QString& depth : far) {
    int found = 0;
    for (std::size_t i = 0; i < written.size(); ++i)
      if (written[i] == depth && latest[i] < 0) {
        unbounded[i] = true;
        ++found;
      }
    EXPECT_EQ(found, 1) << depth.toStdString() << " m: no depth of it below its line, or more than one";
  }
  int checked = 0;
  for (const TPlacedTexts::TReport& r : page.Reports) {
    const int kind = page.CheckedKind(r);
    if (kind != ctTests && kind != ctGraphTests) continue;
    ASSERT_EQ(places.size(), r.Blocks.size()) << "column " << kind;
    double scale = 0;
    for (const TPlacedTexts::TReportedBlock& b : r.Blocks) scale = std::max(scale, b.Scale);
    const long long best =
        RoomsBest(r, places, std::min(TPlacedTexts::kLeastLocalScale, scale), WholeRun(r), true, {}, &latest);
    ASSERT_GE(best, 0) << "column " << kind << ": no order keeps every depth above its line";
    for (std::size_t i = 0; i < r.Blocks.size(); ++i) {
      const TPlacedTexts::TReportedBlock& b = r.Blocks[i];
      const long long d = std::llabs(b.Top - WantedTopAt(places[i], b.Height, b.Scale));
      if (!unbounded[i]) {
        EXPECT_LE(d, std::max<long long>(BoundOf(kind).Distance, best + kSlack))
            << "column " << kind << " block wanted at " << b.Wanted << " drawn at " << b.Top << " (the room's best "
            << best << ")";
      }
      if (latest[i] < 0) continue;
      ++checked;
      EXPECT_LE(b.Top + TPlacedTexts::ScaledHeight(b.Height, b.Scale), latest[i])
          << "column " << kind << " the depth wanted at " << b.Wanted << " drawn at " << b.Top << " below its line at "
          << latest[i] << " (the room's best " << best << ")";
    }
  }
  EXPECT_GT(checked, 0);
}

// The in-situ depths of a sample whose upper depths every 1 m crowd the 3 mm bands of its 1 m
// tests: each ends by its line.
class PlacedTextsOfDepthsAboveTheirLines : public ::testing::TestWithParam<TEditPage> {};

TEST_P(PlacedTextsOfDepthsAboveTheirLines, EveryDepthEndsByItsLine) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const TBoringLogData doc = Sample(GetParam().Sample);
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectBoundedFigures(page, GetParam().Name);
  ExpectDepthsEndByTheirLines(page, doc);
}

INSTANTIATE_TEST_SUITE_P(Samples, PlacedTextsOfDepthsAboveTheirLines,
                         ::testing::Values(TEditPage{"depths_above_1_297", "BOREHOLE_FUKUI_18000230751502402-BED0001.xml", ltRockOldJacic, pwA3},
                                           TEditPage{"depths_above_8_297", "BOREHOLE_FUKUI_18000230751502402-BED0001.xml", ltRock2015, pwA3},
                                           TEditPage{"depths_above_16_297", "BOREHOLE_FUKUI_18000230751502402-BED0001.xml", ltSoilAll2015, pwA3},
                                           TEditPage{"depths_above_64_297", "BOREHOLE_FUKUI_18000230751502402-BED0001.xml", ltSlideAll2015, pwA3}),
                         EditName);

// Depth-only loading tests (their moduli empty) added to a sample that has none.
void AddLoadingTests(TBoringLogData& doc, std::initializer_list<const char16_t*> depths) {
  ASSERT_TRUE(doc.DataLists.PoreLoadings.empty());
  for (const char16_t* depth : depths) {
    TPoreLoading test;
    test.Depth = TDepth(QString::fromUtf16(depth));
    doc.DataLists.PoreLoadings.push_back(test);
  }
}

// The same sample with two loading tests at 20.60 and 20.90 m, below the last SPT (20.15 m)
// near the log bottom, their deformation moduli empty: the texts about them crowd end to end
// with the SPT's, and no order of the tests' own texts keeps both depths above their lines,
// while an order taking in the texts before them does. Each depth still ends by its line, and
// every text stands within the room's best that keeps them so. The in-situ texts then fill the
// column end to end from the log top (88 texts, taller together at full size than the log):
// their lines mostly meet a text, and a text moved up off a line may stand a little past the
// best of the run it ends up in as drawn (within the distance the whole column needs), so the
// sample pages' figures are not asked of this page.
class PlacedTextsOfLoadingTestsNearTheBottom : public ::testing::TestWithParam<TEditPage> {};

const TPlacedTexts::TReport* InSituReport(const TPlacedPage& page);

TEST_P(PlacedTextsOfLoadingTestsNearTheBottom, EveryDepthEndsByItsLine) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(GetParam().Sample);
  AddLoadingTests(doc, {u"20.60", u"20.90"});
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectDepthsEndByTheirLines(page, doc);
  // The depths keep above their lines by the growth, which the column gains by.
  const TPlacedTexts::TReport* r = InSituReport(page);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Grown);
  DumpLogPage(setting, doc, QString::fromStdString("placed-" + std::string(GetParam().Name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTextsOfLoadingTestsNearTheBottom,
                         ::testing::Values(TEditPage{"loading_tests_1_297", "BOREHOLE_FUKUI_18000230751502402-BED0001.xml", ltRockOldJacic, pwA3},
                                           TEditPage{"loading_tests_8_297", "BOREHOLE_FUKUI_18000230751502402-BED0001.xml", ltRock2015, pwA3}),
                         EditName);

// The placement of the in-situ column (not the blank strip's) of a page.
const TPlacedTexts::TReport* InSituReport(const TPlacedPage& page) {
  for (const TPlacedTexts::TReport& r : page.Reports)
    if (page.CheckedKind(r) == ctTests) return &r;
  return nullptr;
}

// The in-situ column's placement of the page drawn with no crowd taking in the chains before it.
TPlacedTexts::TReport InSituWithoutGrowth(const TPlacedPage& page) {
  TLogViewerSettingData setting = *page.Setting;
  const TPlacedTexts::TWithoutGrowth off;
  const TPlacedPage without(setting, *page.Doc);
  const TPlacedTexts::TReport* r = InSituReport(without);
  return r ? *r : TPlacedTexts::TReport{};
}

// A slide log of 74 in-situ lines (a test every metre or less from 17 m down) on A3: the six
// depths 31.15 to 36.15 m can end above their lines only where the chain before them stands
// end to end, which leaves 17 lines out whole. The column is drawn without that growth: every
// line drawn, no text farther from its place than without it, and those six depths stand
// below their lines. Every other text stands within the bound of the whole column's best but
// the lower depths of the two shortest tests, 34.15-34.27 m and 35.15-35.26 m: without the
// growth the texts above 31.15 m stay where they are (the 30.60 m depth ending at its line), and
// the texts from 31.15 m down to the log bottom, end to end at the least scale from there, can
// stand no nearer than 7.05 mm at their farthest, past the column's best (6.15 mm) and its
// slack; those two stand 7.05 and 6.95 mm from their places.
TEST(PlacedTextsOfACrowdedSlideLog, KeepsEveryLineOverSixDepthsAbove) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"crowded-site-tests/BOREHOLE_FUKUI_18000231451703670-BED0001.xml"_s), doc, false));
  TLogViewerSettingData setting = PlacedSetting(ltSlideAll2015, pwA3);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectDepthsEndByTheirLines(page, doc, {u"31.15"_s, u"32.15"_s, u"33.15"_s, u"34.15"_s, u"35.15"_s, u"36.15"_s},
                              {u"34.27"_s, u"35.26"_s});
  const TPlacedTexts::TReport* r = InSituReport(page);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->GrowthGivenUp);
  EXPECT_EQ(LinesLeftOut(*r), 0) << "of " << r->Lines.size() << " lines";
  const TPlacedTexts::TReport without = InSituWithoutGrowth(page);
  const std::vector<TPlace> places = SiteTestPlaces(*page.Log, doc);
  ASSERT_EQ(places.size(), r->Blocks.size());
  ASSERT_EQ(without.Blocks.size(), r->Blocks.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    const TPlacedTexts::TReportedBlock &b = r->Blocks[i], &w = without.Blocks[i];
    EXPECT_LE(std::llabs(b.Top - WantedTopAt(places[i], b.Height, b.Scale)),
              std::llabs(w.Top - WantedTopAt(places[i], w.Height, w.Scale)))
        << "the text wanted at " << b.Wanted << " drawn at " << b.Top << ", without growth at " << w.Top;
  }
  DumpLogPage(setting, doc, u"placed-crowded_slide_log_64_297.png"_s);
}

// A sample with two loading tests at 19.60 and 19.90 m, their moduli empty, after its SPT at
// 19.15 m. On A3 the growth keeps no more depths above their lines than the column without it,
// which is drawn; on A4 a crowd that fits only with its latest bottoms let go takes in the
// chains before it, and an order of the grown crowd keeps every depth above its line.
class PlacedTextsOfLoadingTestsAfterAnSpt : public ::testing::TestWithParam<TEditPage> {};

TEST_P(PlacedTextsOfLoadingTestsAfterAnSpt, TheGrowthIsKeptOnlyWhereItGains) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(GetParam().Sample);
  AddLoadingTests(doc, {u"19.60", u"19.90"});
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  PrintPlacements(page);
  const TPlacedTexts::TReport* r = InSituReport(page);
  ASSERT_NE(r, nullptr);
  // On A3 a growth is found and given up; on A4 it is kept.
  EXPECT_EQ(r->Grown, GetParam().Width != pwA3);
  EXPECT_EQ(r->GrowthGivenUp, GetParam().Width == pwA3);
  if (GetParam().Width == pwA3) {
    const TPlacedTexts::TReport without = InSituWithoutGrowth(page);
    ASSERT_EQ(without.Blocks.size(), r->Blocks.size());
    for (std::size_t i = 0; i < r->Blocks.size(); ++i) {
      EXPECT_EQ(r->Blocks[i].Top, without.Blocks[i].Top) << "the text wanted at " << r->Blocks[i].Wanted;
      EXPECT_EQ(r->Blocks[i].Scale, without.Blocks[i].Scale) << "the text wanted at " << r->Blocks[i].Wanted;
    }
  } else {
    ExpectDepthsEndByTheirLines(page, doc);
  }
  DumpLogPage(setting, doc, QString::fromStdString("placed-" + std::string(GetParam().Name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTextsOfLoadingTestsAfterAnSpt,
                         ::testing::Values(TEditPage{"loading_after_spt_1_297", "BOREHOLE_FUKUI_18000231551801418-BED0002.xml", ltRockOldJacic, pwA3},
                                           TEditPage{"loading_after_spt_8_297", "BOREHOLE_FUKUI_18000231551801418-BED0002.xml", ltRock2015, pwA3},
                                           TEditPage{"loading_after_spt_1_210", "BOREHOLE_FUKUI_18000231551801418-BED0002.xml", ltRockOldJacic, pwA4},
                                           TEditPage{"loading_after_spt_8_210", "BOREHOLE_FUKUI_18000231551801418-BED0002.xml", ltRock2015, pwA4}),
                         EditName);

// The edits of the sample's 5.00-5.45 m sample: a thin-walled sample from 5.00 to 5.80 m (No.
// T2-1, their middles 1.75 mm apart), two copies of it, a record of its range with no number,
// code 999 and no method text (no symbol), and one of its range with another number.
enum class TSampleEdit { ThinWallOver, TwoCopies, EmptyRecord, OtherNumber };
struct TSampleEditPage {
  const char* Name;
  int LogType;
  int Width;
  TSampleEdit Edit;
};

void PrintTo(const TSampleEditPage& p, std::ostream* os) { *os << p.Name; }

std::string SampleEditName(const ::testing::TestParamInfo<TSampleEditPage>& info) { return info.param.Name; }

class SampleNumbersOfOverlappingRanges : public ::testing::TestWithParam<TSampleEditPage> {};

// The type's own layout, the sampling column shown.
TLogViewerSettingData OwnLayout(const TSampleEditPage& p) {
  TLogViewerSettingData setting;
  setting.page_width = p.Width;
  setting.SetLogType(p.LogType, true);
  setting.LayoutColumns();
  return setting;
}

// What the sampling column draws on the page in the log band: its texts, circles and lines, in
// order.
QStringList SamplingCalls(const TPlacedPage& page) {
  const TColumnSetting* column = page.Setting->FindColumn(ctSampling);
  const int left = page.Log->LogLeft + column->x0;
  const TSamplingColumnSetting& s = page.Setting->sampling;
  const int right = left + s.depth_width + s.sample_no_width + s.sampleing_method_width;
  QStringList calls;
  const QList<TZrDrawCall>& all = page.Recorder->Calls();
  for (qsizetype i = 0; i < all.size(); ++i) {
    const TZrDrawCall& c = all[i];
    const bool line = c.Name == u"MoveTo"_s && i + 1 < all.size() && all[i + 1].Name == u"LineTo"_s;
    if ((c.Name != u"DrawStringFit"_s && c.Name != u"Circle"_s && !line) || c.Args.size() < 2) continue;
    if (c.Args[0] < left || c.Args[0] >= right || c.Args[1] < page.LogTop) continue;
    calls << (line ? c.ToString() + u' ' + all[i + 1].ToString() : c.ToString());
  }
  return calls;
}

// The sample's 5.00-5.45 m sample "No.2-P-5" (code 100) with records inserted right after it,
// in the type's own layout: no sample's number or circled symbol over another's, each crowd of
// them at the least largest distance from their middles the room allows, every other sample at
// its middle; the 5.00 m and 5.45 m depths written once each, at their lines. A copy of the
// sample, or a record with neither number nor symbol over its range, changes nothing the column
// draws: one "No.2-P-5" with its circle at the range's middle.
TEST_P(SampleNumbersOfOverlappingRanges, StandApartNearTheirMiddles) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const TBoringLogData untouched = Sample("BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml");
  TBoringLogData doc = untouched;
  std::vector<TSampling>& samples = doc.DataLists.Samplings;
  const auto at = std::find_if(samples.begin(), samples.end(), [](const TSampling& s) {
    return s.UpperDepth == TDepth(u"5.00"_s) && s.Depth == TDepth(u"5.45"_s);
  });
  ASSERT_NE(at, samples.end());
  ASSERT_EQ(at->SampleNo, u"No.2-P-5"_s);
  ASSERT_EQ(at->MethodCode, 100);
  const TSampling original = *at;
  std::vector<TSampling> inserted;
  TSampling added = original;
  added.TestNames.clear();
  switch (GetParam().Edit) {
    case TSampleEdit::ThinWallOver:
      added.Depth = TDepth(u"5.80"_s);
      added.SampleNo = u"T2-1"_s;
      added.MethodCode = 200;
      inserted = {added};
      break;
    case TSampleEdit::TwoCopies: inserted = {original, original}; break;
    case TSampleEdit::EmptyRecord:
      added.SampleNo.clear();
      added.MethodCode = 999;
      added.Method.clear();
      inserted = {added};
      break;
    case TSampleEdit::OtherNumber:
      added.SampleNo = u"No.2-T-5"_s;
      added.MethodCode = 250;
      inserted = {added};
      break;
  }
  samples.insert(at + 1, inserted.begin(), inserted.end());
  TLogViewerSettingData setting = OwnLayout(GetParam());
  const TPlacedPage page(setting, doc, false);
  const TColumnSetting* column = setting.FindColumn(ctSampling);
  ASSERT_TRUE(column && column->show);
  TDrawLog& log = *page.Log;
  const TSamplingColumnSetting& s = setting.sampling;
  const int left = log.LogLeft + column->x0 + s.depth_width;
  const int right = left + s.sample_no_width + s.sampleing_method_width;
  const int logTop = page.LogTop, logBottom = logTop + log.LogBottomY;
  // Each mark's ink (its number's, its symbol's and its circle) by the y it is drawn at.
  std::map<int, std::vector<QRect>> marks;
  const auto inColumn = [&](const TZrDrawCall& c) {
    return c.Name == u"DrawStringFit"_s && c.Args.size() >= 4 && c.Args[0] >= left && c.Args[0] < right &&
           c.Args[1] >= logTop - 500 && c.Args[1] <= logBottom + 500;
  };
  for (const TTextInk& ink : InksOf(*page.Recorder, inColumn))
    if (!ink.Ink.isEmpty()) marks[ink.At.y()].push_back(ink.Ink);
  for (const TZrDrawCall& c : page.Recorder->Calls())
    if (c.Name == u"Circle"_s && c.Args.size() >= 3 && c.Args[0] >= left && c.Args[0] < right)
      marks[c.Args[1]].push_back(QRect(c.Args[0] - c.Args[2], c.Args[1] - c.Args[2], 2 * c.Args[2], 2 * c.Args[2]));
  for (auto a = marks.begin(); a != marks.end(); ++a)
    for (auto b = std::next(a); b != marks.end(); ++b)
      for (const QRect& x : a->second)
        for (const QRect& y : b->second)
          if (x.adjusted(5, 5, -5, -5).intersects(y.adjusted(5, 5, -5, -5)))
            ADD_FAILURE() << "the mark drawn at " << a->first << " over the one at " << b->first;
  // The places from the record: the middle of each sample drawn, by the middle and then stored
  // order. A record of the range, number and method symbol of one before it is that sample
  // again; one with neither number nor symbol has no mark.
  const TPlacedTexts::TReport* r = nullptr;
  for (const TPlacedTexts::TReport& p : page.Reports)
    if (p.Label == u"sampling"_s) r = &p;
  ASSERT_NE(r, nullptr);
  std::vector<long long> middles;
  std::vector<const TSampling*> seen;
  for (const TSampling& sample : samples) {
    if (sample.UpperDepth.IsNoValue() || sample.Depth.IsNoValue() || log.BottomDepth < sample.UpperDepth) continue;
    const QString symbol = SamplingMethodSymbol(sample.MethodCode, sample.Method, s);
    if (std::any_of(seen.begin(), seen.end(), [&](const TSampling* o) {
          return o->UpperDepth == sample.UpperDepth && o->Depth == sample.Depth && o->SampleNo == sample.SampleNo &&
                 SamplingMethodSymbol(o->MethodCode, o->Method, s) == symbol;
        }))
      continue;
    seen.push_back(&sample);
    if (sample.SampleNo.isEmpty() && symbol.isEmpty()) continue;
    middles.push_back((log.DepthToY(sample.UpperDepth, false) + log.DepthToY(sample.Depth, true)) / 2);
  }
  std::stable_sort(middles.begin(), middles.end());
  EXPECT_EQ(middles.size(), r->Blocks.size()) << "samples with a mark";
  std::vector<TPlace> places;
  for (std::size_t i = 0; i < middles.size() && i < r->Blocks.size(); ++i)
    places.push_back(AtMiddle(middles[i], r->Blocks[i].Height));
  const std::size_t n = middles.size() == r->Blocks.size() ? r->Blocks.size() : 0;
  const auto bottom = [&](std::size_t i) { return r->Blocks[i].Top + r->Blocks[i].Height; };
  int moved = 0;
  for (std::size_t from = 0; from < n;) {
    std::size_t to = from + 1;
    while (to < n && r->Blocks[to].Top == bottom(to - 1)) ++to;
    const TRun run{from, to, from > 0 ? bottom(from - 1) : r->RoomTop, to < n ? r->Blocks[to].Top : r->RoomBottom};
    const long long best = RoomsBest(*r, places, 1.0, run);
    ASSERT_GE(best, 0);
    for (std::size_t i = from; i < to; ++i) {
      const long long d = std::llabs(r->Blocks[i].Top - places[i].Top);
      EXPECT_EQ(r->Blocks[i].Scale, 1.0);
      // Halves of 0.01 mm rounded.
      EXPECT_LE(d, best + 1) << "the sample wanted at its middle " << middles[i];
      if (to - from == 1) {
        EXPECT_EQ(d, 0) << "the sample at " << middles[i] << " meets no other";
      }
      moved += d > 0;
    }
    from = to;
  }
  const TSampleEdit edit = GetParam().Edit;
  const bool overlapping = edit == TSampleEdit::ThinWallOver || edit == TSampleEdit::OtherNumber;
  if (overlapping) {
    EXPECT_GE(moved, 2);
  }
  // The range's depths, each once, and at its line (above the upper line, below the lower one)
  // where the edit adds no depth of its own: the 5.80 m depth below 5.45 m, 2 mm above the
  // 6.00 m line, leaves no room between them for the three depths at their places on A3.
  const QStringList calls = SamplingCalls(page);
  const int textX = log.LogLeft + column->x0 + s.depth_width - 20;
  const int upper = logTop + log.DepthToY(TDepth(u"5.00"_s), false), lower = logTop + log.DepthToY(TDepth(u"5.45"_s), true);
  for (const auto& [text, y] : {std::pair{u"5.00"_s, upper - 20}, std::pair{u"5.45"_s, lower + 20}}) {
    const QStringList drawn = calls.filter(u"\"%1\""_s.arg(text));
    EXPECT_EQ(drawn.size(), 1) << text.toStdString() << ": " << drawn.join(u", "_s).toStdString();
    if (edit == TSampleEdit::ThinWallOver) continue;
    EXPECT_TRUE(drawn.isEmpty() || drawn.front().startsWith(u"DrawStringFit(%1,%2,"_s.arg(textX).arg(y)))
        << text.toStdString() << " drawn off its line: " << drawn.join(u", "_s).toStdString();
  }
  if (!overlapping) {
    // One mark at the range's middle, and the column as the sample draws it.
    const int middle = logTop + (upper - logTop + lower - logTop) / 2;
    const QStringList numbers = calls.filter(u"\"No.2-P-5\""_s);
    EXPECT_EQ(numbers, QStringList{u"DrawStringFit(%1,%2,%3,18,\"No.2-P-5\")"_s.arg(left + s.sample_no_width / 2)
                                       .arg(middle)
                                       .arg(s.sample_no_width)});
    const QStringList circles = calls.filter(QRegularExpression(u"^Circle\\(\\d+,%1,"_s.arg(middle)));
    EXPECT_EQ(circles.size(), 1) << calls.filter(u"Circle"_s).join(u", "_s).toStdString();
    TLogViewerSettingData own = OwnLayout(GetParam());
    const TPlacedPage before(own, untouched, false);
    EXPECT_EQ(calls.join(u'\n').toStdString(), SamplingCalls(before).join(u'\n').toStdString());
  }
  DumpLogPage(setting, doc, QString::fromStdString("placed-" + std::string(GetParam().Name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Edits, SampleNumbersOfOverlappingRanges,
                         ::testing::Values(TSampleEditPage{"overlapping_samples_2_210", ltSoilOldJacic, pwA4, TSampleEdit::ThinWallOver},
                                           TSampleEditPage{"overlapping_samples_2_297", ltSoilOldJacic, pwA3, TSampleEdit::ThinWallOver},
                                           TSampleEditPage{"overlapping_samples_32_210", ltSoilSpt2015, pwA4, TSampleEdit::ThinWallOver},
                                           TSampleEditPage{"overlapping_samples_32_297", ltSoilSpt2015, pwA3, TSampleEdit::ThinWallOver},
                                           TSampleEditPage{"sample_copies_2_297", ltSoilOldJacic, pwA3, TSampleEdit::TwoCopies},
                                           TSampleEditPage{"sample_copies_32_297", ltSoilSpt2015, pwA3, TSampleEdit::TwoCopies},
                                           TSampleEditPage{"sample_copies_32_210", ltSoilSpt2015, pwA4, TSampleEdit::TwoCopies},
                                           TSampleEditPage{"empty_sample_2_297", ltSoilOldJacic, pwA3, TSampleEdit::EmptyRecord},
                                           TSampleEditPage{"empty_sample_32_210", ltSoilSpt2015, pwA4, TSampleEdit::EmptyRecord},
                                           TSampleEditPage{"other_number_2_297", ltSoilOldJacic, pwA3, TSampleEdit::OtherNumber},
                                           TSampleEditPage{"other_number_32_210", ltSoilSpt2015, pwA4, TSampleEdit::OtherNumber}),
                         SampleEditName);

// Whether the tube and bit sub-column (after the date, speed and hole sub-columns) draws its
// line at the depth in pieces.
void ExpectTubeLineInPieces(const TPlacedPage& page, const TLogViewerSettingData& setting, const QString& depth) {
  const int x = 3 * setting.drilling_info.column_width;
  const int y = page.Log->DepthToY(TDepth(depth), false);
  int found = 0;
  for (const TPlacedTexts::TReport& r : page.Reports) {
    const int kind = page.CheckedKind(r);
    if (kind != ctDrillingInfo1 && kind != ctDrillingInfo2) continue;
    for (const TPlacedTexts::TReportedLine& l : r.Lines)
      if (l.X == x && l.Y == y) {
        ++found;
        EXPECT_GT(l.Pieces, 0) << "the " << depth.toStdString() << " m line of the tube and bit sub-column left out whole";
      }
  }
  EXPECT_EQ(found, 1) << depth.toStdString();
}

// A core tube and bit run of 0.30 m from the log top, before the sample's own runs: its block
// is taller than its band, and the band's line at 0.30 m is drawn in pieces beside its texts.
class PlacedTextsOfAShortTubeRun : public ::testing::TestWithParam<TEditPage> {};

TEST_P(PlacedTextsOfAShortTubeRun, TheRunsLineIsDrawnInPieces) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(GetParam().Sample);
  ASSERT_FALSE(doc.DataLists.TubeBits.empty());
  TTubeBit first = doc.DataLists.TubeBits.front();
  first.Depth = TDepth(u"0.30"_s);
  first.BitName = first.BitName == u"MC"_s ? u"DC"_s : u"MC"_s;
  doc.DataLists.TubeBits.insert(doc.DataLists.TubeBits.begin(), first);
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectBoundedFigures(page, GetParam().Name);
  ExpectTubeLineInPieces(page, setting, u"0.30"_s);
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTextsOfAShortTubeRun,
                         ::testing::Values(TEditPage{"short_tube_run_16_297", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltSoilAll2015, pwA3},
                                           TEditPage{"short_tube_run_16_210", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltSoilAll2015, pwA4},
                                           TEditPage{"short_tube_run_1_297", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltRockOldJacic, pwA3}),
                         EditName);

// A single tube and DC bit run to 119.50 m before the sample's last run, to the log bottom at
// 120.00 m: the last run's three rows ("D", "／", "MC") are taller than its 0.50 m band and
// cannot move down past the log bottom; the 120.00 m line of the tube and bit sub-column is
// drawn in pieces as the neighbouring sub-columns draw it.
class PlacedTextsOfATubeRunBeforeTheLast : public ::testing::TestWithParam<TEditPage> {};

TEST_P(PlacedTextsOfATubeRunBeforeTheLast, TheLastRunsLineIsDrawnInPieces) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(GetParam().Sample);
  std::vector<TTubeBit>& runs = doc.DataLists.TubeBits;
  ASSERT_FALSE(runs.empty());
  ASSERT_EQ(runs.back().Depth, TDepth(u"120.00"_s));
  TTubeBit run = runs.back();
  run.Depth = TDepth(u"119.50"_s);
  run.CoreTubeName = u"シングル"_s;
  run.BitName = u"DC"_s;
  runs.insert(runs.end() - 1, run);
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectBoundedFigures(page, GetParam().Name);
  ExpectTubeLineInPieces(page, setting, u"120.00"_s);
  DumpLogPage(setting, doc, QString::fromStdString("placed-" + std::string(GetParam().Name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTextsOfATubeRunBeforeTheLast,
                         ::testing::Values(TEditPage{"tube_run_before_the_last_8_210", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltRock2015, pwA4},
                                           TEditPage{"tube_run_before_the_last_16_210", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltSoilAll2015, pwA4},
                                           TEditPage{"tube_run_before_the_last_1_210", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltRockOldJacic, pwA4}),
                         EditName);

// The sample with two water-supply bands copied from its 79.90 m one, to 60.00 m (volume 7)
// and to 60.65 m (volume 9): the short band's block ("W3", "／" and "9" in the 2015 styles, the
// vertical "泥水／" with "9" below it in the old ones) is taller than its band. The lines of
// the water-supply texts in the drilling column (and the stand-alone column where the type
// shows it) are drawn, in pieces where a text row stands on them: in the 2015 styles both, the
// 60.65 m line between "／" and "9" and the 60.00 m one above "W3". In the old styles the
// 60.65 m line, through the volume; the vertical text over 3 of the block's 4 lines (7.3 mm,
// its 2.1 mm em leaving the 2.8 mm sub-column no piece of a line beside it) is taller than the
// 6.5 mm between the lines, so the 60.00 m line has no place within the reach at full size
// where it passes clear of it.
class PlacedTextsOfAShortSupplyBand : public ::testing::TestWithParam<TEditPage> {};

TEST_P(PlacedTextsOfAShortSupplyBand, BothLinesAreDrawn) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(GetParam().Sample);
  std::vector<TWaterSupply>& supplies = doc.DataLists.WaterSupplies;
  const auto at = std::find_if(supplies.begin(), supplies.end(),
                               [](const TWaterSupply& s) { return s.Depth == TDepth(u"79.90"_s); });
  ASSERT_NE(at, supplies.end());
  ASSERT_TRUE(at != supplies.begin() && (at - 1)->Depth < TDepth(u"60.00"_s));
  TWaterSupply upper = *at, lower = *at;
  upper.Depth = TDepth(u"60.00"_s);
  upper.SupplyVolume = 7;
  lower.Depth = TDepth(u"60.65"_s);
  lower.SupplyVolume = 9;
  supplies.insert(supplies.insert(at, lower), upper);
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  const bool old = GetParam().LogType == ltRockOldJacic || GetParam().LogType == ltSoilOldJacic ||
                   GetParam().LogType == ltSlideOld;
  ExpectBoundedFigures(page, GetParam().Name, old ? ctDrillingInfo1 : -1);
  const std::vector<QString> depths = old ? std::vector{u"60.65"_s} : std::vector{u"60.00"_s, u"60.65"_s};
  for (const QString& depth : depths) {
    const int y = page.Log->DepthToY(TDepth(depth), false);
    int inDrilling = 0;
    for (const TPlacedTexts::TReport& r : page.Reports) {
      const int kind = page.CheckedKind(r);
      if (kind < 0 || r.Label != u"water supply"_s) continue;
      for (const TPlacedTexts::TReportedLine& l : r.Lines)
        if (l.Y == y) {
          inDrilling += kind == (old ? ctDrillingInfo1 : ctDrillingInfo2);
          EXPECT_GT(l.Pieces, 0) << "column " << kind << ": the " << depth.toStdString() << " m line left out whole";
        }
    }
    EXPECT_EQ(inDrilling, 1) << depth.toStdString();
  }
  DumpLogPage(setting, doc, QString::fromStdString("placed-" + std::string(GetParam().Name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTextsOfAShortSupplyBand,
                         ::testing::Values(TEditPage{"short_supply_band_8_210", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltRock2015, pwA4},
                                           TEditPage{"short_supply_band_16_210", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltSoilAll2015, pwA4},
                                           TEditPage{"short_supply_band_1_210", "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", ltRockOldJacic, pwA4}),
                         EditName);

// Water readings whose signs leave a gap too small for their texts between readings a few
// centimetres apart, with room above and far below: the texts that cannot stand in the full
// gap go on to the gaps with room, each at the room's best of the page.
class PlacedTextsOfSpillingReadings : public ::testing::TestWithParam<TEditPage> {};

TEST_P(PlacedTextsOfSpillingReadings, TextsStandAtTheRoomsBest) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Sample(GetParam().Sample);
  doc.DataLists.DateWaterInfos.clear();
  const char* const depths[] = {"1.20", "2.40", "2.46", "2.52", "2.58", "2.64", "2.70", "2.76", "2.82", "6.00"};
  int day = 1;
  for (const char* depth : depths) {
    TDateWaterInfo r;
    r.Date = u"2023-11-%1"_s.arg(day++, 2, 10, QChar(u'0'));
    r.WaterLevel = TDepth(QString::fromLatin1(depth));
    r.WaterLevelTypeCode = 12;
    doc.DataLists.DateWaterInfos.push_back(r);
  }
  TLogViewerSettingData setting = PlacedSetting(GetParam().LogType, GetParam().Width);
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  ExpectBoundedFigures(page, GetParam().Name);
  const std::map<int, TColumnFigures> figures = page.Figures();
  ASSERT_TRUE(figures.count(ctWaterLevel));
  EXPECT_EQ(figures.at(ctWaterLevel).Blocks, 10);
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacedTextsOfSpillingReadings,
                         ::testing::Values(TEditPage{"spilling_readings_32_210", "BOREHOLE_K-NET_BED10118000010002.xml", ltSoilSpt2015, pwA4},
                                           TEditPage{"spilling_readings_32_297", "BOREHOLE_K-NET_BED10118000010002.xml", ltSoilSpt2015, pwA3}),
                         EditName);

}  // namespace

namespace {

// A crowded 20 m log: water readings every 0.10 m from 3.00 to 6.00 m, their signs touching
// one another, and SPT tests (in the in-situ column) every 0.30 m from 1.15 to 10.15 m, each
// a range of 0.30 m whose lines the next one shares.
TBoringLogData CrowdedLog() {
  TBoringLogData doc;
  doc.Info.TotalLength = TDepth(u"20.00"_s);
  TRockSoil layer;
  layer.Depth = TDepth(u"20.00"_s);
  layer.Name = u"砂礫"_s;
  doc.DataLists.RockSoils.push_back(layer);
  for (int i = 0; i <= 30; ++i) {
    TDateWaterInfo r;
    r.Date = u"2023-11-%1"_s.arg(1 + i % 28, 2, 10, QChar(u'0'));
    r.WaterLevel = TDepth(300000 + 10000 * i);
    r.WaterLevelTypeCode = 12;
    doc.DataLists.DateWaterInfos.push_back(r);
  }
  for (int i = 0; i <= 30; ++i) {
    TSPT spt;
    spt.UpperDepth = TDepth(115000 + 30000 * i);
    spt.Depth = TDepth(145000 + 30000 * i);
    spt.TotalBlows = TTaggedInt(10 + i, 0);
    spt.TotalPenetration = TTaggedInt(300, 0);
    doc.DataLists.SPTs.push_back(spt);
  }
  return doc;
}

// Every block of the crowded log: apart, in depth order and inside the log; one standing more
// than the reach from its place is drawn at the least scale (0.7, or the column's scale where
// lower). The farthest distance is printed: the signs leave the water texts no gap near their
// lines, so it cannot meet the sample pages' bounds.
class PlacedTextsOfACrowdedLog : public ::testing::TestWithParam<int> {};

TEST_P(PlacedTextsOfACrowdedLog, ClustersShrinkToTheLeastScaleBeforeTheyDrift) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const TBoringLogData doc = CrowdedLog();
  TLogViewerSettingData setting = PlacedSetting(ltSoilSpt2015, GetParam());
  setting.graph_tests.spt.show = false;  // the SPT tests in the in-situ column
  setting.graph_tests.show_tests_in_blank1 = false;
  const TPlacedPage page(setting, doc);
  ExpectPlacedTextsReadable(page);
  PrintPlacements(page);
  std::map<int, long long> farthest;
  std::map<int, int> blocks;
  for (const TPlacedTexts::TReport& r : page.Reports) {
    const int kind = page.CheckedKind(r);
    if (kind != ctWaterLevel && kind != ctTests) continue;
    double least = 1.0;
    for (const TPlacedTexts::TReportedBlock& b : r.Blocks) least = std::min(least, b.Scale);
    for (const TPlacedTexts::TReportedBlock& b : r.Blocks) {
      ++blocks[kind];
      const long long d = std::llabs(b.Centre() - b.WantedCentre());
      farthest[kind] = std::max(farthest[kind], d);
      if (d > TPlacedTexts::kReach) {
        EXPECT_LE(b.Scale, std::min(TPlacedTexts::kLeastLocalScale, least) + 1e-9)
            << "column " << kind << " block wanted at " << b.Wanted << " drifts at " << b.Scale;
      }
    }
  }
  EXPECT_EQ(blocks[ctWaterLevel], 31);
  EXPECT_EQ(blocks[ctTests], 31 * 4);
  for (const auto& [kind, d] : farthest)
    std::printf("crowded %d column %d farthest %.2f mm\n", GetParam() == pwA4 ? 210 : 297, kind, d / 100.0);
  DumpLogPage(setting, doc, QString::fromStdString("placed-crowded-" + std::to_string(GetParam() == pwA4 ? 210 : 297) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(PageWidths, PlacedTextsOfACrowdedLog, ::testing::Values(pwA4, pwA3));

}  // namespace
