// The columns that place their texts together, on real pages of the sample boreholes in every
// log type and on both page widths: every text of them inside its column and the log, no two
// overlapping, no line of the column through a text's ink, the blocks in depth order, and each
// text within a bounded distance of where its depth wants it, its band lines cut around the
// texts rather than left out whole. The distances come from the placements themselves (the
// drawn page lacks the wanted places).
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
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

#include <algorithm>
#include <cstring>
#include <cstdio>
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

// The farthest (0.01 mm) a block of the column stands from its wanted centre, and the share of
// its band lines that may be left out whole (percent), on any one page. The water level
// column's texts cannot stand nearer: its signs take 2 mm about every reading's line, and
// readings a few centimetres apart leave no gap between their signs for the texts, which go
// on to the nearest gaps that hold them (44.8 mm on the 297 mm page of the VER4 sample, whose
// fourteen readings between 0.64 and 7.98 m leave gaps of 1.3 to 7 mm between the signs). The
// in-situ texts fill the column end to end on the pages with an SPT every metre or less, so a
// line there meets a name condensed to the column's width now and then (9.3 % of all the
// in-situ lines over the samples, half of them on the worst page; the first blank block's
// 7 mm strip condenses every name).
struct TBound {
  int Kind;
  int Distance;
  int Bare;
};
const TBound kBounds[] = {
    {ctCoreAquisitionRate1, 300, 0}, {ctCoreAquisitionRate2, 300, 0}, {ctWaterLevel, 4500, 0},
    {ctGraphTests, 2000, 80},        {ctTests, 2000, 50},             {ctDrillingInfo1, 300, 0},
    {ctSourceVolume, 300, 0},        {ctDrainVolume, 300, 0},         {ctDatesWaterInfo, 300, 0},
    {ctPoreProtection, 300, 0},      {ctDrillingInfo2, 900, 0},       {ctDate, 300, 0},
};

const TBound& BoundOf(int kind) {
  for (const TBound& b : kBounds)
    if (b.Kind == kind) return b;
  return kBounds[0];
}

// The type's layout with every column checked here shown (all drilling sub-columns, the
// first blank block with the in-situ texts where the type has the graph-tests column), the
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
  d.column_width = 400;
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
  long long Distance = 0;  // the farthest block from its wanted centre
  std::string Farthest;    // where that block is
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

// A page drawn on the measuring recorder with every placement reported.
struct TPlacedPage {
  TPlacedPage(TLogViewerSettingData& setting, const TBoringLogData& doc) {
    Setting = &setting;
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
    // Only the texts drawn from inside a checked column are inked (the others cost the time).
    std::vector<std::pair<int, int>> ranges;
    for (const TColumnSetting& c : setting.columns)
      if (c.show && c.width > 0 &&
          std::find(std::begin(kPlacedColumns), std::end(kPlacedColumns), c.column_type) != std::end(kPlacedColumns))
        ranges.emplace_back(Log->LogLeft + c.x0, Log->LogLeft + c.x0 + c.width);
    // A text drawn from inside a column, or right-aligned at its right edge (where the next
    // column's left-aligned texts start).
    const auto checked = [&](const TZrDrawCall& c) {
      if (c.Args.size() < 4 || c.Args[1] < LogTop - 500 || c.Args[1] > LogBottom + 500) return false;
      const int align = c.Args[c.Name == u"DrawString" ? 2 : 3];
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

  std::map<int, TColumnFigures> Figures() const {
    std::map<int, TColumnFigures> figures;
    for (const TPlacedTexts::TReport& r : Reports) {
      const int kind = CheckedKind(r);
      if (kind < 0) continue;
      TColumnFigures& f = figures[kind];
      for (const TPlacedTexts::TReportedBlock& b : r.Blocks) {
        ++f.Blocks;
        const long long d = std::llabs(b.Centre() - b.WantedCentre());
        if (d > f.Distance) {
          f.Distance = d;
          f.Farthest = "wanted " + std::to_string(b.Wanted) + " drawn " + std::to_string(b.Top) + " scale " +
                       std::to_string(b.Scale);
        }
      }
      for (const TPlacedTexts::TReportedLine& l : r.Lines) {
        ++f.Lines;
        f.Bare += l.Pieces == 0;
      }
    }
    return figures;
  }

  TMeasuringRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
  const TLogViewerSettingData* Setting = nullptr;
  int LogTop = 0, LogBottom = 0;
  std::vector<TPlacedTexts::TReport> Reports;
  std::vector<QLine> Lines;  // every horizontal line of the log band
  std::vector<TColumnText> Texts;
  QRect Strip;
};

std::string Where(const TColumnText& t) {
  return "column " + std::to_string(t.Kind) + ": " + Describe(t.Ink);
}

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

// The bounds of the column kinds on the page, each figure printed for the record.
void ExpectBoundedFigures(const TPlacedPage& page, const std::string& name) {
  PrintPlacements(page);
  for (const auto& [kind, f] : page.Figures()) {
    const TBound& bound = BoundOf(kind);
    std::printf("figures %s column %d blocks %d farthest %lld lines %d bare %d\n", name.c_str(), kind, f.Blocks,
                f.Distance, f.Lines, f.Bare);
    EXPECT_LE(f.Distance, bound.Distance) << "column " << kind << " " << f.Farthest;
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
