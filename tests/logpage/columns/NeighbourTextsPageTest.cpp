// Whole log pages of the columns that write texts beside their neighbours' lines: the SPT
// column, the SPT block's table and the sampling column (depth texts above and below their
// lines), the core graph columns (labels on their grid) and the laboratory-test column (names
// pushed down the log). Each page drawn on the recorder, every recorded text inked alone with
// the font state in force (the screen and metafile's text engine), and the same page written
// as DXF and read back as entities.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Placedtexts.h"
#include "RecordedTextInk.h"
#include "ZrDxfTestSupport.h"
#include "ZrLogPageFixture.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "ZrTextFace.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A straight piece of line as drawn, page units, with the line colour it was drawn in.
struct TSegment {
  QLine Line;
  TColor Colour = 0;
};

// A text of the page: its call, its ink (recorder) or its box (DXF), page units.
struct TBoxedText {
  QString Text;
  QPoint At;  // the reference point of the call
  int Align = 0;
  QRect Box;
  int Height = 0;  // the font height in force (0.01 mm)
  std::string Call;
};

std::string Describe(const TBoxedText& t) {
  return QStringLiteral("%1 box x %2..%3 y %4..%5")
      .arg(QString::fromStdString(t.Call))
      .arg(t.Box.left())
      .arg(t.Box.right())
      .arg(t.Box.top())
      .arg(t.Box.bottom())
      .toStdString();
}

bool IsDepthText(const QString& t) {
  static const QRegularExpression depth(u"^\\d+\\.\\d\\d$"_s);
  return depth.match(t).hasMatch();
}

// The page on the measuring recorder: every straight segment, and the texts whose reference
// x lies in one of the columns of the given kinds (and, where `inked` is given, whose text it
// takes) with their ink: inking only those keeps a long page quick.
struct TRecordedPage {
  TRecordedPage(TLogViewerSettingData& setting, const TBoringLogData& doc, std::initializer_list<int> kinds,
                bool (*inked)(const QString&) = nullptr) {
    auto back = std::make_unique<TMeasuringRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Log->SetSetting(&setting, nullptr);
    Log->CalcPageSize(&doc);
    Log->Draw(&doc, 0, false, false);
    LogTop = Log->GetLogTop();
    LogBottom = LogTop + Log->LogBottomY;
    LogLeft = Log->LogLeft;
    std::vector<std::pair<int, int>> ranges;
    for (int kind : kinds)
      if (const TColumnSetting* c = setting.FindColumn(kind); c && c->show)
        ranges.emplace_back(LogLeft + c->x0, LogLeft + c->x0 + c->width);
    const QList<TZrDrawCall>& calls = Recorder->Calls();
    int x = 0, y = 0;
    TColor colour = 0;
    TRecordedFontState font;
    QHash<QString, TTextInk> drawn;
    for (const TZrDrawCall& c : calls) {
      if (c.Name == u"SetLineColor") colour = static_cast<TColor>(c.Args[0]);
      if (c.Name == u"MoveTo") {
        x = c.Args[0];
        y = c.Args[1];
      } else if (c.Name == u"LineTo") {
        if (x != c.Args[0] || y != c.Args[1]) Segments.push_back({QLine(x, y, c.Args[0], c.Args[1]), colour});
        x = c.Args[0];
        y = c.Args[1];
      }
      if (!IsTextCall(c)) {
        font.Take(c);
        continue;
      }
      const int at = c.Args[0];
      if (std::none_of(ranges.begin(), ranges.end(), [at](const auto& r) { return at >= r.first && at < r.second; }))
        continue;
      if (inked && !inked(c.Text)) continue;
      // Equal texts in one font state ink alike: inked once, moved.
      QString key = font.Key() + c.Name;
      for (qsizetype a = 2; a < c.Args.size(); ++a) key += u',' + QString::number(c.Args[a]);
      key += u'|' + c.Text;
      auto it = drawn.constFind(key);
      if (it == drawn.constEnd()) it = drawn.insert(key, InkOf(font, c));
      TTextInk ink = *it;
      if (ink.Ink.isEmpty()) continue;
      ink.Ink.translate(QPoint(c.Args[0], c.Args[1]) - ink.At);
      Texts.push_back({c.Text, QPoint(c.Args[0], c.Args[1]), c.Name == u"DrawString" ? c.Args[2] : c.Args[3], ink.Ink,
                       ink.Height, c.ToString().toStdString()});
      Fits.push_back(c.Name == u"DrawStringFit" ? c.Args[2] : -1);
    }
  }
  TMeasuringRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
  int LogTop = 0, LogBottom = 0, LogLeft = 0;
  std::vector<TSegment> Segments;
  std::vector<TBoxedText> Texts;
  std::vector<int> Fits;  // each text's fit width, -1 for a plain DrawString
};

// The same page written as DXF and read back: its texts boxed by their height and alignment
// (the text's height from its alignment line: above a bottom or baseline alignment, below a
// top one, about a middle one) and its LINE entities, in page units.
struct TDxfPage {
  TDxfPage(TLogViewerSettingData& setting, const TBoringLogData& doc) {
    TDrawLog log;
    log.SetSetting(&setting, nullptr);
    log.SetDrawType(2);
    log.CalcPageSize(&doc);
    EXPECT_TRUE(log.Draw(&doc, 0, false, false));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.dxf"_s);
    EXPECT_TRUE(log.SaveDxf(path));
    const double unit = 100000.0 / log.Facade->BackEnd()->GetScale();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is Shift_JIS.
    QString content;
    ZrDecodeText(file.readAll(), TZrTextEncoding::ShiftJis, content);
    const QStringList lines = content.remove(u'\r').split(u'\n');
    const auto page = [unit](const std::vector<TDxfGroup>& e, int code) {
      return static_cast<int>(std::lround(DxfValueOf(e, code).toDouble() * unit));
    };
    for (const auto& e : DxfEntitiesOf(lines)) {
      const QString kind = DxfValueOf(e, 0);
      if (kind == u"LINE"_s) {
        Segments.push_back({QLine(page(e, 10), -page(e, 20), page(e, 11), -page(e, 21)), 0});
        continue;
      }
      if (kind != u"TEXT"_s) continue;
      const bool aligned = DxfHasCode(e, 11);
      const int x = page(e, aligned ? 11 : 10), y = -page(e, aligned ? 21 : 20);
      const int a = page(e, 40);
      const int h = DxfValueOf(e, 72).toInt(), v = DxfValueOf(e, 73).toInt();
      const QString text = DxfValueOf(e, 1);
      const double ratio = DxfHasCode(e, 41) ? DxfValueOf(e, 41).toDouble() : 1.0;
      double ems = 0;
      for (QChar c : text) ems += c.unicode() < 0x80 ? 0.5 : 1.0;
      const int w = static_cast<int>(std::lround(ems * a * ratio));
      const int left = h == 2 ? x - w : h == 1 ? x - w / 2 : x;
      const int top = v == 3 ? y : v == 2 ? y - a / 2 : y - a;
      Texts.push_back({text, QPoint(x, y), h * 8 + v, QRect(left, top, w, a), a,
                       (u"TEXT \""_s + text + u"\" at %1,%2"_s.arg(x).arg(y)).toStdString()});
    }
  }
  std::vector<TSegment> Segments;
  std::vector<TBoxedText> Texts;
};

// Whether a horizontal or vertical piece runs through the box, more than the lines' half
// width (0.1 mm) inside it.
bool Through(const QLine& l, const QRect& box) {
  const QRect inner = box.adjusted(10, 10, -10, -10);
  if (inner.isEmpty()) return false;
  if (l.dy() == 0) {
    const int left = std::min(l.x1(), l.x2()), right = std::max(l.x1(), l.x2());
    return l.y1() > inner.top() && l.y1() < inner.bottom() && left < inner.right() && right > inner.left();
  }
  if (l.dx() == 0) {
    const int top = std::min(l.y1(), l.y2()), bottom = std::max(l.y1(), l.y2());
    return l.x1() > inner.left() && l.x1() < inner.right() && top < inner.bottom() && bottom > inner.top();
  }
  return false;
}


// Where a column of the page lies, page x.
struct TColumnRange {
  int Left = 0, Right = 0;
  bool Holds(int x) const { return x >= Left && x < Right; }
};

// ---- depth texts ----

// The depth texts of one depth cell (their font's full size in points) as the page drew them.
struct TDepthCell {
  const char* Name;
  double Points;
  std::vector<TBoxedText> Texts;
};

// The depth cells of the SPT column, the SPT block's table and the sampling column that the
// page shows, from the recorded texts: two-decimal depths fitted to the cell's width inside
// its column.
std::vector<TDepthCell> DepthCells(const TRecordedPage& page, const TLogViewerSettingData& s) {
  std::vector<TDepthCell> cells;
  const auto cell = [&](const char* name, int kind, int fit, double points) {
    const TColumnSetting* c = s.FindColumn(kind);
    if (!c || !c->show) return;
    const TColumnRange range{page.LogLeft + c->x0, page.LogLeft + c->x0 + c->width};
    TDepthCell out{name, points, {}};
    for (std::size_t i = 0; i < page.Texts.size(); ++i) {
      const TBoxedText& t = page.Texts[i];
      if (page.Fits[i] == fit && IsDepthText(t.Text) && range.Holds(t.At.x()) && t.At.y() > page.LogTop - 1000)
        out.Texts.push_back(t);
    }
    if (!out.Texts.empty()) cells.push_back(out);
  };
  TDrawLog& log = *page.Log;
  if (const TColumnSetting* c = s.FindColumn(ctSimpleSpt)) cell("SPT column", ctSimpleSpt, c->width - 600, log.PickBySize(6, 8));
  if (s.graph_tests.spt.show) {
    const int size = s.graph_tests.spt.depth_text_size;
    cell("SPT block", ctGraphTests, s.graph_tests.spt.depth_width,
         size == 1 ? log.PickBySize(5, 6) : size == 2 ? log.PickBySize(4, 5) : log.PickBySize(7, 8));
  }
  cell("sampling", ctSampling, s.sampling.depth_width, log.PickBySize(6, 8));
  return cells;
}

// One depth text with its own line: the line at its depth, the side it belongs on (an upper
// depth above its line, a lower depth below it) and whether the gap on that side holds it
// and its neighbour at 0.7 of their size (each its digits' height and 0.2 mm from its line).
struct TEnd {
  const TBoxedText* Text;
  int Line;
  bool Above;
  bool Room;
};

// The ends of a cell, their sides told by the items' depths (a depth that is both an upper
// and a lower one: the higher text is the upper), the gaps measured between the lines of the
// cell's texts. `toPage` gives the page y of a depth.
std::vector<TEnd> Ends(const TRecordedPage& page, const TDepthCell& cell, const std::set<QString>& uppers,
                       const std::set<QString>& lowers) {
  std::vector<const TBoxedText*> texts;
  for (const TBoxedText& t : cell.Texts) texts.push_back(&t);
  std::stable_sort(texts.begin(), texts.end(),
                   [](const TBoxedText* a, const TBoxedText* b) { return a->Box.top() < b->Box.top(); });
  const auto lineOf = [&](const QString& depth) {
    return page.LogTop + page.Log->DepthToY(TDepth(depth), true);
  };
  std::vector<TEnd> ends;
  std::map<QString, int> seen;
  for (const TBoxedText* t : texts) {
    const bool both = uppers.count(t->Text) && lowers.count(t->Text);
    const bool above = both ? seen[t->Text]++ == 0 : uppers.count(t->Text) > 0;
    ends.push_back({t, lineOf(t->Text), above, false});
  }
  const int least = DigitHeight(cell.Points * 0.7) + 20;
  for (TEnd& e : ends) {
    // The neighbour line on the text's side and the texts that gap holds.
    int neighbour = e.Above ? page.LogTop : page.LogBottom;
    for (const TEnd& o : ends)
      if (e.Above ? o.Line < e.Line && o.Line > neighbour : o.Line > e.Line && o.Line < neighbour) neighbour = o.Line;
    int texts = 1;
    for (const TEnd& o : ends)
      if (o.Line == neighbour && o.Above != e.Above) ++texts;
    const int gap = std::abs(neighbour - e.Line);
    // Next to the log top an upper depth stands above its line only where it does so at its
    // full size 0.2 mm below the top; else below its line.
    if (e.Above && neighbour == page.LogTop && gap - 20 < DigitHeight(cell.Points) + 20) {
      e.Above = false;
      e.Room = true;
      continue;
    }
    e.Room = gap >= texts * least + (neighbour == page.LogTop || neighbour == page.LogBottom ? 20 : 0);
  }
  return ends;
}

// Every depth text of the cell clear of the others and of every line, read down the column in
// depth order, and where its gap holds both texts at 0.7 on its own side of its line within
// the placement's reach. `report`: one line per end with its side and scale.
// Gives the number of ends checked against their own line (those the gap holds on their side).
int ExpectReadableDepths(const std::vector<TSegment>& segments, const TDepthCell& cell,
                         const std::vector<TEnd>& ends, bool ink, std::string* report = nullptr) {
  SCOPED_TRACE(cell.Name);
  const int full = static_cast<int>(cell.Points * 29.6);
  for (std::size_t i = 0; i < cell.Texts.size(); ++i)
    for (std::size_t j = i + 1; j < cell.Texts.size(); ++j) {
      const TBoxedText &a = cell.Texts[i], &b = cell.Texts[j];
      if (a.Box.adjusted(ink ? 5 : 1, ink ? 5 : 1, ink ? -5 : -1, ink ? -5 : -1)
              .intersects(b.Box.adjusted(ink ? 5 : 1, ink ? 5 : 1, ink ? -5 : -1, ink ? -5 : -1)))
        ADD_FAILURE() << "overprints " << Describe(a) << " / " << Describe(b);
    }
  for (const TBoxedText& t : cell.Texts)
    for (const TSegment& s : segments)
      if (s.Line.dy() == 0 && Through(s.Line, t.Box))
        ADD_FAILURE() << "line " << s.Line.x1() << ".." << s.Line.x2() << " at " << s.Line.y1() << " through "
                      << Describe(t);
  for (std::size_t i = 1; i < ends.size(); ++i)
    EXPECT_LE(TDepth(ends[i - 1].Text->Text).GetValue(), TDepth(ends[i].Text->Text).GetValue())
        << "out of depth order: " << Describe(*ends[i - 1].Text) << " / " << Describe(*ends[i].Text);
  int checked = 0;
  for (const TEnd& e : ends) {
    const QRect& box = e.Text->Box;
    const int distance = e.Above ? e.Line - box.bottom() : box.top() - e.Line;
    if (report && ink)
      *report += QStringLiteral("  %1 line %2: %3 %4 mm, scale %5\n")
                     .arg(e.Text->Text)
                     .arg(e.Line)
                     .arg(distance >= 0 ? (e.Above ? u"above"_s : u"below"_s) : u"across its line"_s)
                     .arg(distance / 100.0, 0, 'f', 2)
                     .arg(static_cast<double>(e.Text->Height) / full, 0, 'f', 2)
                     .toStdString();
    if (!e.Room) continue;
    ++checked;
    EXPECT_GE(distance, 0) << (e.Above ? "above " : "below ") << "its line " << e.Line << ": " << Describe(*e.Text);
    EXPECT_LE(distance, TPlacedTexts::kReach) << "line " << e.Line << ": " << Describe(*e.Text);
  }
  return checked;
}

// The depths of the SPT tests and samples as the page writes them.
void ItemDepths(const TBoringLogData& doc, bool samples, std::set<QString>& uppers, std::set<QString>& lowers) {
  const auto add = [&](const TDepth& upper, const TDepth& lower) {
    if (upper.IsNoValue() || lower.IsNoValue()) return;
    uppers.insert(upper.FormatDecimals(2));
    lowers.insert(lower.FormatDecimals(2));
  };
  if (samples)
    for (const TSampling& s : doc.DataLists.Samplings) add(s.UpperDepth, s.Depth);
  else
    for (const TSPT& t : doc.DataLists.SPTs) add(t.UpperDepth, t.Depth);
}

// The DXF's depth texts of a cell: those at the reference points of the recorded ones.
TDepthCell DxfCell(const TDxfPage& dxf, const TDepthCell& recorded) {
  TDepthCell out{recorded.Name, recorded.Points, {}};
  for (const TBoxedText& t : dxf.Texts)
    for (const TBoxedText& r : recorded.Texts)
      if (t.Text == r.Text && std::abs(t.At.x() - r.At.x()) <= 2) {
        out.Texts.push_back(t);
        break;
      }
  EXPECT_EQ(out.Texts.size(), recorded.Texts.size()) << recorded.Name;
  return out;
}

// The layout of the type on the page width with the SPT column, the SPT block of the
// graph-tests column and the sampling column shown.
TLogViewerSettingData DepthSetting(int logType, int width) {
  TLogViewerSettingData setting;
  setting.page_width = width;
  setting.SetLogType(logType, true);
  for (TColumnSetting& c : setting.columns)
    if (c.column_type == ctSimpleSpt || c.column_type == ctGraphTests || c.column_type == ctSampling) c.show = true;
  setting.graph_tests.spt.show = true;
  setting.LayoutColumns();
  return setting;
}

// The page drawn on the recorder and as DXF: every depth cell's texts readable on both.
// `dump`: the name the cells' pictures are dumped under (ZR_DRAWING_DUMP), from page y top
// to bottom.
std::string ExpectDepthCellsReadable(TLogViewerSettingData& setting, const TBoringLogData& doc, int cellsWanted,
                                     const QString& dump = {}, int top = 0, int bottom = 0, int* onTheirSide = nullptr) {
  TRecordedPage page(setting, doc, {ctSimpleSpt, ctGraphTests, ctSampling}, IsDepthText);
  TDxfPage dxf(setting, doc);
  const std::vector<TDepthCell> cells = DepthCells(page, setting);
  EXPECT_EQ(static_cast<int>(cells.size()), cellsWanted);
  std::string report;
  for (const TDepthCell& cell : cells) {
    std::set<QString> uppers, lowers;
    ItemDepths(doc, cell.Name == std::string("sampling"), uppers, lowers);
    report += std::string(cell.Name) + ":\n";
    const int checked = ExpectReadableDepths(page.Segments, cell, Ends(page, cell, uppers, lowers), true, &report);
    if (onTheirSide) *onTheirSide += checked;
    SCOPED_TRACE("DXF");
    const TDepthCell inDxf = DxfCell(dxf, cell);
    ExpectReadableDepths(dxf.Segments, inDxf, Ends(page, inDxf, uppers, lowers), false);
    if (!dump.isEmpty()) {
      int left = page.LogLeft + 100000, right = 0;
      for (const TBoxedText& t : cell.Texts) {
        left = std::min(left, t.Box.left());
        right = std::max(right, t.Box.right());
      }
      DumpLogPage(setting, doc, dump + u"-"_s + QString::fromLatin1(cell.Name).replace(u' ', u'-') + u".png"_s, 600,
                  QRect(left - 1500, top, right - left + 3000, bottom - top));
    }
  }
  return report;
}

const char* WidthName(int width) { return width == pwA4 ? "210 mm" : "297 mm"; }

// ---- the fixture: pairs of items a gap apart ----

// SPT tests of 0.30 and 0.45 m and samples of 0.30 m in pairs, one item's lower end the gap
// above the next one's upper end, for gaps of 0.05, 0.15, 0.30 and 0.45 m, each pair 1.5 m
// below the one before.
TBoringLogData GapPairs() {
  TBoringLogData doc;
  doc.Info.TotalLength = TDepth(u"20.00"_s);
  TRockSoil layer;
  layer.Depth = TDepth(u"20.00"_s);
  layer.Name = u"砂礫"_s;
  doc.DataLists.RockSoils.push_back(layer);
  int top = 100000;  // 1 m, raw 0.00001 m
  int number = 0;
  for (int gap : {5000, 15000, 30000, 45000})
    for (int length : {30000, 45000}) {
      for (int second = 0; second < 2; ++second) {
        const int upper = top + second * (length + gap);
        TSPT t;
        t.UpperDepth = TDepth(upper);
        t.Depth = TDepth(upper + length);
        t.TotalBlows = TTaggedInt(12 + number, 0);
        t.TotalPenetration = TTaggedInt(length / 100, 0);
        doc.DataLists.SPTs.push_back(t);
        if (length == 30000) {
          TSampling s;
          s.UpperDepth = t.UpperDepth;
          s.Depth = t.Depth;
          s.SampleNo = u"P-%1"_s.arg(++number);
          s.MethodCode = 100;
          doc.DataLists.Samplings.push_back(s);
        }
      }
      top += 150000;
    }
  return doc;
}

class GapPairDepthTexts : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(GapPairDepthTexts, EachEndReadableAndOnItsSideWhereTheGapHoldsBoth) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const auto [logType, width] = GetParam();
  TLogViewerSettingData setting = DepthSetting(logType, width);
  const TBoringLogData doc = GapPairs();
  int onTheirSide = 0;
  const std::string report = ExpectDepthCellsReadable(
      setting, doc, 3, u"gap-pairs-%1-%2"_s.arg(logType).arg(width == pwA4 ? 210 : 297), 0, 40000, &onTheirSide);
  // The wider gaps hold both ends on their sides in each of the three cells.
  EXPECT_GE(onTheirSide, 3) << report;
  std::cout << "type " << logType << ", " << WidthName(width) << ", 1:" << setting.scale << "\n" << report;
}

INSTANTIATE_TEST_SUITE_P(TypesAndWidths, GapPairDepthTexts,
                         ::testing::Combine(::testing::Values(ltRockOldJacic, ltSoilOldJacic, ltRock2015),
                                            ::testing::Values(pwA4, pwA3)),
                         [](const auto& info) {
                           return "type" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == pwA4 ? "_A4" : "_A3");
                         });

// ---- the samples ----

TBoringLogData Sample(const QString& name) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), doc, false)) << name.toStdString();
  return doc;
}

// The VER4 sample with its sample "No.2-P-5" moved to the depths given.
TBoringLogData MovedSample(const QString& upper, const QString& lower) {
  TBoringLogData doc = Sample(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  int moved = 0;
  for (TSampling& s : doc.DataLists.Samplings)
    if (s.SampleNo == u"No.2-P-5"_s) {
      s.UpperDepth = TDepth(upper);
      s.Depth = TDepth(lower);
      ++moved;
    }
  EXPECT_EQ(moved, 1);
  return doc;
}

struct TDepthSampleCase {
  const char* Name;
  TBoringLogData (*Make)();
  int LogType, Width;
  std::vector<QString> Crowded;  // two depths that used to overprint
  int Cells;                     // the depth cells the page writes
};
// A case by its name in test names and failures (not as the bytes of the struct).
void PrintTo(const TDepthSampleCase& c, std::ostream* os) { *os << c.Name; }

TBoringLogData SoilSample() { return Sample(u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s); }
TBoringLogData SecondSoilSample() { return Sample(u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s); }
TBoringLogData SampleMovedUp() { return MovedSample(u"4.70"_s, u"5.00"_s); }
TBoringLogData SampleMovedAcross() { return MovedSample(u"4.55"_s, u"4.85"_s); }

class SampleDepthTexts : public ::testing::TestWithParam<TDepthSampleCase> {};

TEST_P(SampleDepthTexts, NoDepthTextOverprintsAnotherOrLiesOnALine) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const TDepthSampleCase& c = GetParam();
  TLogViewerSettingData setting = DepthSetting(c.LogType, c.Width);
  const TBoringLogData doc = c.Make();
  TRecordedPage page(setting, doc, {ctSimpleSpt, ctGraphTests, ctSampling}, IsDepthText);
  int found = 0;
  for (const TDepthCell& cell : DepthCells(page, setting))
    for (const TBoxedText& t : cell.Texts) found += std::find(c.Crowded.begin(), c.Crowded.end(), t.Text) != c.Crowded.end();
  EXPECT_GE(found, 2) << "the depths that crowded are on the page";
  const int y = page.LogTop + page.Log->DepthToY(TDepth(c.Crowded.front()), false);
  ExpectDepthCellsReadable(setting, doc, c.Cells,
                           u"depths-%1-%2-%3"_s.arg(QString::fromLatin1(c.Name)).arg(c.LogType).arg(c.Width == pwA4 ? 210 : 297),
                           y - 2500, y + 2500);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleDepthTexts,
    ::testing::Values(TDepthSampleCase{"spt_4_90_5_15", SoilSample, ltSoilOldJacic, pwA4, {u"4.90"_s, u"5.15"_s}, 2},
                      TDepthSampleCase{"spt_1_54_2_00", SecondSoilSample, ltSoilOldJacic, pwA3, {u"1.54"_s, u"2.00"_s}, 3},
                      TDepthSampleCase{"sample_at_4_70", SampleMovedUp, ltSoilOldJacic, pwA4, {u"4.45"_s, u"4.70"_s}, 3},
                      TDepthSampleCase{"sample_at_4_70_wide", SampleMovedUp, ltSoilOldJacic, pwA3, {u"4.45"_s, u"4.70"_s}, 3},
                      TDepthSampleCase{"sample_at_4_55", SampleMovedAcross, ltSoilOldJacic, pwA4, {u"4.55"_s, u"4.85"_s}, 3},
                      TDepthSampleCase{"sample_at_4_55_new", SampleMovedAcross, ltSoilSpt2015, pwA3, {u"4.55"_s, u"4.85"_s}, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- core labels on the grid ----

class CoreLabelsOnTheGrid : public ::testing::TestWithParam<int> {};

// The grid lines of a core graph column: the segments drawn in its grid colour inside it
// (recorder), or the LINE entities at the grid's x's and 5 mm rows inside it (DXF).
TEST_P(CoreLabelsOnTheGrid, NoGridLineRunsThroughALabel) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const int width = GetParam();
  TLogViewerSettingData setting;
  setting.page_width = width;
  setting.SetLogType(ltRock2015, true);
  for (TColumnSetting& c : setting.columns)
    if (c.column_type == ctCoreAndRqd) c.show = true;
  setting.LayoutColumns();
  const TBoringLogData doc = Sample(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  TRecordedPage page(setting, doc, {ctCoreAndRqd, ctCoreAndRqd2});
  TDxfPage dxf(setting, doc);
  int labels = 0, inDxf = 0;
  for (int kind : {ctCoreAndRqd, ctCoreAndRqd2}) {
    const TColumnSetting* c = setting.FindColumn(kind);
    if (!c || !c->show) continue;
    SCOPED_TRACE(kind);
    const TColumnRange range{page.LogLeft + c->x0, page.LogLeft + c->x0 + c->width};
    const TColor grid = static_cast<TColor>(setting.core_and_rqd.grid_color);
    std::vector<QLine> lines, dxfLines;
    for (const TSegment& s : page.Segments)
      if (s.Colour == grid && range.Holds(std::min(s.Line.x1(), s.Line.x2())) && range.Holds(std::max(s.Line.x1(), s.Line.x2()) - 1))
        lines.push_back(s.Line);
    ASSERT_GT(lines.size(), 20u);
    std::set<int> gridX, gridY;
    for (int k = 1; k <= 9; ++k) gridX.insert(range.Left + static_cast<int>(k * c->width / 10.0));
    for (int y = 500; y < page.Log->LogBottomY; y += 500) gridY.insert(page.LogTop + y);
    for (const TSegment& s : dxf.Segments) {
      const QLine& l = s.Line;
      if (!range.Holds(std::min(l.x1(), l.x2())) || !range.Holds(std::max(l.x1(), l.x2()) - 1)) continue;
      if ((l.dx() == 0 && gridX.count(l.x1())) || (l.dy() == 0 && gridY.count(l.y1()))) dxfLines.push_back(l);
    }
    ASSERT_GT(dxfLines.size(), 20u);
    const auto isLabel = [](const QString& t) { return !t.isEmpty() && (t[0] == u'[' || t[0] == u'(' || t[0].isDigit()); };
    for (const TBoxedText& t : page.Texts) {
      if (!range.Holds(t.At.x()) || !isLabel(t.Text) || t.At.y() < page.LogTop) continue;
      ++labels;
      for (const QLine& l : lines)
        if (Through(l, t.Box))
          ADD_FAILURE() << "grid " << l.x1() << "," << l.y1() << "-" << l.x2() << "," << l.y2() << " through " << Describe(t);
    }
    for (const TBoxedText& t : dxf.Texts) {
      if (!range.Holds(t.At.x()) || !isLabel(t.Text) || t.At.y() < page.LogTop) continue;
      ++inDxf;
      for (const QLine& l : dxfLines)
        if (Through(l, t.Box))
          ADD_FAILURE() << "DXF grid " << l.x1() << "," << l.y1() << "-" << l.x2() << "," << l.y2() << " through "
                        << Describe(t);
    }
    DumpLogPage(setting, doc, u"core-labels-%1-%2.png"_s.arg(kind).arg(width == pwA4 ? 210 : 297), 600,
                QRect(range.Left - 200, page.LogTop, c->width + 400, 4000));
  }
  EXPECT_GT(labels, 10);
  EXPECT_EQ(inDxf, labels);
}

INSTANTIATE_TEST_SUITE_P(Widths, CoreLabelsOnTheGrid, ::testing::Values(pwA4, pwA3),
                         [](const auto& info) { return std::string(info.param == pwA4 ? "A4" : "A3"); });

// ---- laboratory test names ----

struct TLaboCase {
  int LogType;
  bool Double;
};
void PrintTo(const TLaboCase& c, std::ostream* os) { *os << "type " << c.LogType << (c.Double ? ", double" : ", single"); }

class LaboNamesInsideTheFrame : public ::testing::TestWithParam<TLaboCase> {};

// The VER4 sample with a copy of "No.2-T-6" at 51.50-52.00 m, near the bottom of its 52.21 m
// hole: every name of the laboratory-test column inside the frame and below the log top.
TEST_P(LaboNamesInsideTheFrame, EveryNameBetweenTheLogTopAndItsBottom) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const TLaboCase& c = GetParam();
  TBoringLogData doc = Sample(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  std::optional<TSampling> copy;
  for (const TSampling& s : doc.DataLists.Samplings)
    if (s.SampleNo == u"No.2-T-6"_s) copy = s;
  ASSERT_TRUE(copy.has_value());
  ASSERT_FALSE(copy->TestNames.isEmpty());
  copy->UpperDepth = TDepth(u"51.50"_s);
  copy->Depth = TDepth(u"52.00"_s);
  doc.DataLists.Samplings.push_back(*copy);
  TLogViewerSettingData setting;
  setting.page_width = pwA3;
  setting.SetLogType(c.LogType, true);
  for (TColumnSetting& col : setting.columns)
    if (col.column_type == ctLaboratoryTests || col.column_type == ctSampling) col.show = true;
  setting.laboratory_test.double_column = c.Double;
  setting.LayoutColumns();
  TRecordedPage page(setting, doc, {ctLaboratoryTests});
  TDxfPage dxf(setting, doc);
  const TColumnSetting* column = setting.FindColumn(ctLaboratoryTests);
  const TColumnRange range{page.LogLeft + column->x0, page.LogLeft + column->x0 + column->width};
  // The names: the left-middle lines of the column (the range's depth texts hang or stand
  // at its edges).
  const int half = c.Double ? column->width / 2 : column->width;
  int names = 0, lowest = 0;
  std::vector<const TBoxedText*> written;
  for (std::size_t i = 0; i < page.Texts.size(); ++i) {
    const TBoxedText& t = page.Texts[i];
    if (!range.Holds(t.At.x()) || t.Align != 17 || page.Fits[i] != half) continue;
    ++names;
    written.push_back(&t);
    lowest = std::max(lowest, t.Box.bottom());
    EXPECT_GT(t.Box.top(), page.LogTop) << Describe(t);
    EXPECT_LT(t.Box.bottom(), page.LogBottom) << Describe(t) << " log bottom " << page.LogBottom;
  }
  EXPECT_GT(names, 5);
  // The last names end at the frame: less than a line pitch above it.
  EXPECT_GT(lowest, page.LogBottom - page.Log->PickBySize(250, 350)) << "log bottom " << page.LogBottom;
  int dxfNames = 0;
  for (const TBoxedText& t : dxf.Texts) {
    if (std::none_of(written.begin(), written.end(), [&t](const TBoxedText* w) {
          return w->Text == t.Text && std::abs(w->At.x() - t.At.x()) <= 2 && std::abs(w->At.y() - t.At.y()) <= 2;
        }))
      continue;
    ++dxfNames;
    EXPECT_GT(t.Box.top(), page.LogTop) << Describe(t);
    EXPECT_LT(t.Box.bottom(), page.LogBottom) << Describe(t) << " log bottom " << page.LogBottom;
  }
  EXPECT_EQ(dxfNames, names);

  DumpLogPage(setting, doc, u"labo-names-%1-%2.png"_s.arg(c.LogType).arg(c.Double ? u"double"_s : u"single"_s), 600,
              QRect(range.Left - 200, page.LogBottom - 8000, column->width + 400, 9000));
}

INSTANTIATE_TEST_SUITE_P(Types, LaboNamesInsideTheFrame,
                         ::testing::Values(TLaboCase{ltRockOldJacic, false}, TLaboCase{ltSoilOldJacic, false},
                                           TLaboCase{ltSoilSpt2015, false}, TLaboCase{ltSoilSpt2015, true},
                                           TLaboCase{ltSoilOldJacic, true}),
                         [](const auto& info) {
                           return "type" + std::to_string(info.param.LogType) + (info.param.Double ? "_double" : "_single");
                         });

}  // namespace
