// Whole log pages on the recorder with the ink box of every text compared with its column and
// band: the column header band and the log band, each shown column a cell of them. A text
// belongs to the column and band that hold the centre of its ink.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Placedtexts.h"
#include "RecordedTextInk.h"
#include "ZrTestSupport.h"
#include "ZrLogPageFixture.h"
#include "ZrTextFace.h"
#include "ZrDxfTestSupport.h"

#include <QDir>
#include <QPointF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A text of a page with the cell it was found in.
struct TPageText {
  TTextInk Ink;
  const TColumnSetting* Column = nullptr;  // none: outside every shown column
  bool InHeader = false;                   // the header band, else the log band
  QRect Cell;                              // the column's part of the band, page units
};

// A page drawn on the measuring recorder, its texts placed in their cells. The header band's
// texts are those the column header draws (found by drawing it once more after the page);
// the texts before them are the title block's, those after them anchored below the log the
// legends' (where the legends are shown), and all others the log band's.
struct TInkedPage {
  TInkedPage(TLogViewerSettingData& setting, const TBoringLogData& doc) {
    auto back = std::make_unique<TMeasuringRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Log->SetSetting(&setting, nullptr);
    Log->CalcPageSize(&doc);
    {
      TPlacedTexts::TWatch watch;
      Log->Draw(&doc, 0, false, false);
      Placements = std::move(watch.Reports);
    }
    HeaderTop = Log->GetHeaderTop();
    HeaderBottom = HeaderTop + Log->GetHeaderHeight();
    LogTop = Log->GetLogTop();
    LogBottom = LogTop + Log->LogBottomY;
    const qsizetype pageCalls = Recorder->Calls().size();
    std::vector<TColumnLine> separators;
    Log->DrawColumnHeader(&doc, separators);
    QStringList all, header;
    for (qsizetype i = 0; i < Recorder->Calls().size(); ++i)
      if (IsTextCall(Recorder->Calls()[i])) (i < pageCalls ? all : header) << Recorder->Calls()[i].ToString();
    qsizetype first = 0;
    while (first + header.size() <= all.size() && all.mid(first, header.size()) != header) ++first;
    EXPECT_LE(first + header.size(), all.size()) << "the header's texts are not on the page";
    // The header's rules as drawn (a move then a straight line), the separators through the log.
    const QList<TZrDrawCall>& calls = Recorder->Calls();
    for (qsizetype i = pageCalls + 1; i < calls.size(); ++i) {
      const TZrDrawCall &from = calls[i - 1], &to = calls[i];
      if (from.Name != u"MoveTo" || to.Name != u"LineTo") continue;
      const QLine line(from.Args[0], from.Args[1], to.Args[0], to.Args[1]);
      if (line.dx() == 0 || line.dy() == 0) HeaderRules.push_back(line);
    }
    // The straight horizontal lines drawn inside the log band (the frame's top and bottom
    // left out).
    for (qsizetype i = 1; i < pageCalls; ++i) {
      const TZrDrawCall &from = calls[i - 1], &to = calls[i];
      if (from.Name != u"MoveTo" || to.Name != u"LineTo" || from.Args[1] != to.Args[1]) continue;
      const int y = from.Args[1];
      if (y > LogTop + 10 && y < LogBottom - 10 && from.Args[0] != to.Args[0])
        LogLines.emplace_back(std::min(from.Args[0], to.Args[0]), y, std::max(from.Args[0], to.Args[0]), y);
    }
    for (const TColumnLine& l : separators) {
      const int x = Log->LogLeft + l.X;
      LogRules.emplace_back(x, HeaderTop + l.Y, x, HeaderTop + l.Y + l.Length);
    }
    const std::vector<TTextInk> inks = TextInks(*Recorder, pageCalls);
    for (qsizetype i = first; i < qsizetype(inks.size()); ++i) {
      const TTextInk& ink = inks[i];
      if (ink.Ink.isEmpty()) continue;
      TPageText t{ink, nullptr, false, {}};
      t.InHeader = i < first + header.size();
      if (!t.InHeader && setting.legend_setting.show && ink.At.y() > LogBottom) continue;  // the legends
      const QPoint centre = ink.Ink.center();
      for (const TColumnSetting& c : setting.columns) {
        if (!c.show || c.width <= 0) continue;
        const int left = Log->LogLeft + c.x0;
        if (centre.x() >= left && centre.x() < left + c.width) {
          t.Column = &c;
          t.Cell = t.InHeader ? QRect(left, HeaderTop, c.width, HeaderBottom - HeaderTop)
                              : QRect(left, LogTop, c.width, LogBottom - LogTop);
          break;
        }
      }
      Texts.push_back(t);
    }
  }
  TMeasuringRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
  int HeaderTop = 0, HeaderBottom = 0, LogTop = 0, LogBottom = 0;
  std::vector<TPageText> Texts;
  std::vector<QLine> HeaderRules;  // every straight rule of the header band
  std::vector<QLine> LogRules;     // the sub-column separators through the log band
  std::vector<QLine> LogLines;     // every horizontal line drawn in the log band
  std::vector<TPlacedTexts::TReport> Placements;  // what each column's placed texts did
};

// The page printed to name.pdf where pages are kept (ZR_DRAWING_DUMP, where the PDF is copied),
// to look at; its text, or empty where pages are not kept.
QString KeptPrint(const TLogViewerSettingData& setting, const TBoringLogData& doc, const QString& name) {
  if (qEnvironmentVariable("ZR_DRAWING_DUMP").isEmpty()) return QString();
  TRealLogPage printed;
  printed.Setting = setting;
  printed.Apply();
  QTemporaryDir dir;
  const QString text = printed.PrintedText(doc, dir.filePath(name + u".pdf"_s));
  EXPECT_FALSE(text.isEmpty()) << name.toStdString();
  return text;
}

std::string Where(const TPageText& t) {
  return QStringLiteral("%1 column %2 cell %3..%4 x %5..%6: %7")
      .arg(t.InHeader ? u"header"_s : u"log"_s)
      .arg(t.Column ? t.Column->column_type : -2)
      .arg(t.Cell.left())
      .arg(t.Cell.right())
      .arg(t.Cell.top())
      .arg(t.Cell.bottom())
      .arg(QString::fromStdString(Describe(t.Ink)))
      .toStdString();
}

// The texts whose ink leaves its cell by more than the rules' half width (0.1 mm), leaving
// out those the excuse names.
std::vector<const TPageText*> Strays(const TInkedPage& page,
                                     const std::function<bool(const TPageText&)>& excused = nullptr) {
  std::vector<const TPageText*> strays;
  for (const TPageText& t : page.Texts) {
    if (t.Column && t.Cell.adjusted(-10, -10, 10, 10).contains(t.Ink.Ink)) continue;
    if (excused && excused(t)) continue;
    strays.push_back(&t);
  }
  return strays;
}

// The old landslide layout's two group headings ("地　　　質", "地 下 水 文") are drawn by the
// column frame centred over their groups of columns in the top 5 mm of the header: they stand
// over several columns by design. They must stay in that row and inside the log's width.
bool OldLandslideGroupHeading(const TInkedPage& page, int logType, const TPageText& t) {
  if (logType != ltSlideOld) return false;
  if (t.Ink.Text != GetColumnGroupText(0) && t.Ink.Text != GetColumnGroupText(1)) return false;
  const QRect row(page.Log->LogLeft, page.HeaderTop, page.Log->LogWidth, 500);
  return row.contains(t.Ink.Ink);
}

// A hole of the given length with its layers (bottom depth and name).
TBoringLogData Hole(const QString& length, std::initializer_list<std::pair<QString, QString>> layers) {
  TBoringLogData doc;
  doc.Info.TotalLength = TDepth(length);
  for (const auto& [depth, name] : layers) {
    TRockSoil layer;
    layer.Depth = TDepth(depth);
    layer.Name = name;
    doc.DataLists.RockSoils.push_back(layer);
  }
  return doc;
}

// A 5.5 m hole whose descriptions and frame lines run on to 7.4 m.
TBoringLogData HoleWithDescriptionsPastItsEnd() {
  TBoringLogData doc = Hole(u"5.50"_s, {{u"2.00"_s, u"粘土"_s}, {u"5.50"_s, u"砂礫"_s}});
  for (const auto& [upper, lower, text] : {std::tuple{u"0.00"_s, u"2.00"_s, u"灰色の粘土。含水量多い。"_s},
                                           {u"2.00"_s, u"5.50"_s, u"径2～40mmの亜円礫主体。"_s},
                                           {u"5.50"_s, u"7.40"_s, u"孔底以深の記事。"_s}}) {
    TRangeDepthTextObject note;
    note.UpperDepth = TDepth(upper);
    note.Depth = TDepth(lower);
    note.Text = text;
    doc.DataLists.ObservationNotes.push_back(note);
  }
  for (const QString& depth : {u"2.00"_s, u"5.50"_s, u"7.40"_s}) {
    TBasicDepthDataObject line;
    line.Depth = TDepth(depth);
    doc.DataLists.ObservationLines.push_back(line);
  }
  return doc;
}

// Whether the rule runs through the ink, more than the rules' half width (0.1 mm) inside it.
bool Crosses(const QLine& rule, const QRect& ink) {
  const QRect inner = ink.adjusted(10, 10, -10, -10);
  if (inner.isEmpty()) return false;
  if (rule.dx() == 0) {
    const int top = std::min(rule.y1(), rule.y2()), bottom = std::max(rule.y1(), rule.y2());
    return rule.x1() > inner.left() && rule.x1() < inner.right() && top < inner.bottom() && bottom > inner.top();
  }
  const int left = std::min(rule.x1(), rule.x2()), right = std::max(rule.x1(), rule.x2());
  return rule.y1() > inner.top() && rule.y1() < inner.bottom() && left < inner.right() && right > inner.left();
}

// The texts that a rule of their band runs through: the header's rules for the header's texts,
// the sub-column separators for the log's.
std::vector<std::pair<const TPageText*, QLine>> Crossed(const TInkedPage& page) {
  std::vector<std::pair<const TPageText*, QLine>> crossed;
  for (const TPageText& t : page.Texts)
    for (const QLine& rule : t.InHeader ? page.HeaderRules : page.LogRules)
      if (Crosses(rule, t.Ink.Ink)) crossed.emplace_back(&t, rule);
  return crossed;
}

std::string RuleText(const QLine& l) {
  return QStringLiteral("rule %1,%2-%3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2()).toStdString();
}

// The log band's texts that a horizontal line of their own column runs through: the line
// inside the text's cell, across its ink by more than 0.1 mm and through the middle three
// fifths of the ink's height (a reader takes such a text for a struck-out value).
std::vector<std::pair<const TPageText*, QLine>> StruckThrough(const TInkedPage& page) {
  std::vector<std::pair<const TPageText*, QLine>> struck;
  for (const TPageText& t : page.Texts) {
    if (t.InHeader || !t.Column) continue;
    const QRect& ink = t.Ink.Ink;
    const int fifth = ink.height() / 5;
    for (const QLine& line : page.LogLines) {
      if (line.x1() < t.Cell.left() - 10 || line.x2() > t.Cell.right() + 10) continue;
      if (line.x1() > ink.right() - 10 || line.x2() < ink.left() + 10) continue;
      if (line.y1() > ink.top() + fifth && line.y1() < ink.bottom() - fifth) struck.emplace_back(&t, line);
    }
  }
  return struck;
}

// The header's texts whose glyphs overprint each other (each drawn alone, sharing inked
// pixels): a unit mark on its title or bracket, a title on its neighbour.
std::vector<std::pair<const TPageText*, const TPageText*>> Overprinted(const TInkedPage& page) {
  std::vector<std::pair<const TPageText*, const TPageText*>> pairs;
  for (std::size_t i = 0; i < page.Texts.size(); ++i)
    for (std::size_t j = i + 1; j < page.Texts.size(); ++j) {
      const TPageText &a = page.Texts[i], &b = page.Texts[j];
      if (!a.InHeader || !b.InHeader || SharedInk(a.Ink, b.Ink) == 0) continue;
      pairs.emplace_back(&a, &b);
    }
  return pairs;
}

TEST(PageTextInk, DescriptionBoxesBelowTheLastLayerStretchThePageToTheirDepth) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  const TBoringLogData doc = HoleWithDescriptionsPastItsEnd();
  TLogViewerSettingData setting;
  setting.page_width = pwA3;
  setting.SetLogType(ltSoilSpt2015, true);
  TInkedPage page(setting, doc);
  // The deepest depth takes the description lists when their column is shown: the page runs
  // to 8 m and every box, the last one included, lies inside the frame.
  EXPECT_EQ(page.Log->BottomDepth, TDepth(u"8"_s));
  EXPECT_GE(page.Log->LogBottomY, page.Log->DepthToY(TDepth(u"7.40"_s), false));
  const TColumnSetting* article = setting.FindColumn(ctObservedArticle);
  int articleTexts = 0;
  for (const TPageText& t : page.Texts)
    if (!t.InHeader && t.Column == article) {
      ++articleTexts;
      EXPECT_TRUE(t.Cell.adjusted(-10, -10, 10, 10).contains(t.Ink.Ink)) << Where(t);
    }
  EXPECT_EQ(articleTexts, 3);
  // The box line at 7.4 m is drawn across the column.
  const int y74 = page.LogTop + page.Log->DepthToY(TDepth(u"7.40"_s), false);
  const int left = page.Log->LogLeft + article->x0;
  const QString line = u"MoveTo(%1,%2)"_s.arg(left).arg(y74);
  EXPECT_TRUE(page.Recorder->CallTexts({u"MoveTo"_s}).contains(line)) << line.toStdString();
  for (const TPageText* t : Strays(page)) ADD_FAILURE() << Where(*t);
  DumpLogPage(setting, doc, u"page-ink-description-past-last-layer.png"_s);
}

// The same hole on a layout with a fixed bottom at the hole's 5.5 m: the log is not lengthened
// and the boxes are taken down to the bottom depth, the one that crosses it included. That box
// ends at the log's bottom edge, and its description, placed from its own upper depth (5.5 m),
// is written just below the frame.
TEST(PageTextInk, DescriptionPastAFixedBottomIsWrittenBelowTheFrame) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  const TBoringLogData doc = HoleWithDescriptionsPastItsEnd();
  TLogViewerSettingData setting;
  setting.page_width = pwA3;
  setting.SetLogType(ltSoilSpt2015, true);
  setting.log_bottom = lbFixDepth;
  setting.bottom = TDepth(u"5.50"_s);
  TInkedPage page(setting, doc);
  EXPECT_EQ(page.Log->LogBottomY, page.Log->DepthToY(TDepth(u"5.50"_s), false));
  // The box's text starts 0.5 mm below its top, the log's bottom edge, 1 mm in from the left.
  const TColumnSetting* article = setting.FindColumn(ctObservedArticle);
  const int left = page.Log->LogLeft + article->x0;
  const QString below = u"DrawString(%1,%2,9,\"孔底以深の記事。\")"_s.arg(left + 100).arg(page.LogBottom + 50);
  int found = 0;
  for (const TTextInk& t : TextInks(*page.Recorder))
    if (t.Call == below) {
      ++found;
      EXPECT_GT(t.Ink.top(), page.LogBottom) << Describe(t);
      EXPECT_LT(t.Ink.right(), left + article->width) << Describe(t);
    }
  EXPECT_EQ(found, 1) << below.toStdString();
  // Everything else stays in its cell.
  const auto excused = [&](const TPageText& t) { return t.Ink.Call == below; };
  for (const TPageText* t : Strays(page, excused)) ADD_FAILURE() << Where(*t);
  DumpLogPage(setting, doc, u"page-ink-description-fixed-bottom.png"_s);
}

// Two Lugeon tests 2 m apart on the rock log's page, with converted values and critical
// pressures of 0: all their texts stay inside the graph-tests column (the value and the
// critical pressure overprint each other in the value area, as their pressures place them).
TEST(PageTextInk, LugeonTestsOnARockPageStayInsideTheGraphColumn) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  TBoringLogData doc;
  doc.Info.TotalLength = TDepth(u"12.00"_s);
  TRockSoil layer;
  layer.Depth = TDepth(u"12.00"_s);
  layer.Name = u"花崗岩"_s;
  doc.DataLists.RockSoils.push_back(layer);
  for (int i = 0; i < 2; ++i) {
    TLugeon t;
    t.TestNo = i + 1;
    t.UpperDepth = TDepth(5.0 + 2 * i);
    t.Depth = TDepth(7.0 + 2 * i);
    t.PressureMaxScale = 2;
    t.InjectionMaxScale = 30;
    t.LugeonValueClass = 2;
    t.LugeonValue = TFixFloat(2, 960);
    t.CriticalPressure = TFixFloat(3, 0);
    doc.DataLists.Lugeons.push_back(t);
    for (const auto& [pressure, injection] : {std::pair{200, 150}, {400, 420}, {600, 800}, {400, 500}, {200, 250}}) {
      TLugeonStep step;
      step.TestNo = i + 1;
      step.Pressure = TFixFloat(3, pressure);
      step.Injection = TFixFloat(2, injection);
      doc.DataLists.LugeonSteps.push_back(step);
    }
  }
  TLogViewerSettingData setting;
  setting.page_width = pwA3;
  setting.SetLogType(ltRock2015, true);
  TInkedPage page(setting, doc);
  const TColumnSetting* graph = setting.FindColumn(ctGraphTests);
  int inGraph = 0;
  for (const TPageText& t : page.Texts) inGraph += !t.InHeader && t.Column == graph;
  EXPECT_GT(inGraph, 20);
  for (const TPageText* t : Strays(page)) ADD_FAILURE() << Where(*t);
  DumpLogPage(setting, doc, u"page-ink-lugeon-rock.png"_s);
}

// A page of each built-in log type on both page widths from a sample borehole of its kind, every
// text inside its column and band and crossed by none of its band's rules (the header's own
// rules and the sub-column separators through the log), and no two header texts overprinting
// each other: a rock core log (6 m, core recovery,
// RQD, rock classes, drilling water) for the rock and landslide types, a soil log (20 m, SPT,
// water levels, colours) for the soil types and the landslide SPT type.
class SamplePageTextInk : public ::testing::TestWithParam<int> {};

TEST_P(SamplePageTextInk, EveryTextStaysInsideItsColumnAndBand) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const int logType = GetParam();
  const bool soil = logType == ltSoilOldJacic || logType == ltSoilAll2015 || logType == ltSoilSpt2015 ||
                    logType == ltSlideSpt2015;
  const QString sample = soil ? u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s
                              : u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s;
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + sample), doc, false));
  for (int width : {pwA4, pwA3}) {
    SCOPED_TRACE(width == pwA4 ? "210 mm" : "297 mm");
    TLogViewerSettingData setting;
    setting.page_width = width;
    setting.SetLogType(logType, true);
    TInkedPage page(setting, doc);
    int header = 0, log = 0;
    for (const TPageText& t : page.Texts) ++(t.InHeader ? header : log);
    EXPECT_GT(header, 10);
    EXPECT_GT(log, 20);
    EXPECT_GT(page.HeaderRules.size(), 5u);
    EXPECT_FALSE(page.LogRules.empty());
    EXPECT_FALSE(page.LogLines.empty());
    const auto excused = [&](const TPageText& t) {
      return OldLandslideGroupHeading(page, logType, t);
    };
    for (const TPageText* t : Strays(page, excused)) ADD_FAILURE() << Where(*t);
    for (const auto& [t, line] : StruckThrough(page)) ADD_FAILURE() << RuleText(line) << " strikes " << Where(*t);
    for (const auto& [t, rule] : Crossed(page)) ADD_FAILURE() << RuleText(rule) << " crosses " << Where(*t);
    for (const auto& [a, b] : Overprinted(page))
      ADD_FAILURE() << "overprints " << Where(*a) << " / " << Where(*b);
    DumpLogPage(setting, doc, u"page-ink-%1-%2.png"_s.arg(logType).arg(width == pwA4 ? 210 : 297));
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltInLogTypes, SamplePageTextInk,
                         ::testing::Values(ltRockOldJacic, ltSoilOldJacic, ltSlideOld, ltRock2015, ltSoilAll2015,
                                           ltSoilSpt2015, ltSlideAll2015, ltSlideSpt2015));

TSiteTest SiteTest(const QString& upper, const QString& lower, const QString& name, const QString& result) {
  TSiteTest t;
  t.UpperDepth = TDepth(upper);
  t.Depth = TDepth(lower);
  t.TestName = name;
  t.TestResult = result;
  return t;
}

// A reading of an unconfined level in clear water.
TDateWaterInfo WaterLevel(const QString& date, const QString& depth) {
  TDateWaterInfo r;
  r.Date = date;
  r.WaterLevel = TDepth(depth);
  r.WaterLevelTypeCode = 12;
  r.DrillingStateCode = 3;
  return r;
}

// A 20 m hole whose drilling record crowds its texts, in every sub-column and column that
// writes it: a first tube run of 0.1 m, then runs of 1 m down to the log bottom alternating two
// tube and bit pairs (short codes, a block of three lines each, taller than its band on the
// 297 mm page, so that the whole sequence is too tall for the log there); three working
// days ending within 0.1 m; six speeds, bit pressures, rotations and flushing-water records of
// 0.1 m each; a first band of 0.3 m with a diameter, casing and flushing water, then two hole
// protections with their reasons; an SPT from 0.15 m.
TBoringLogData CrowdedDrillingRecord() {
  TBoringLogData doc = Hole(u"20.00"_s, {{u"8.00"_s, u"粘土"_s}, {u"20.00"_s, u"砂礫"_s}});
  TBoringLogDataLists& l = doc.DataLists;
  TTubeBit single;  // a first run of 0.1 m with the tube alone: "S" about 0.05 m
  single.Depth = TDepth(u"0.10"_s);
  single.CoreTubeName = u"シングルコアチューブ"_s;
  l.TubeBits.push_back(single);
  for (int m = 1; m <= 20; ++m) {
    TTubeBit r;
    r.Depth = TDepth(m * 100000);
    r.CoreTubeName = m % 2 ? u"ダブルコアチューブ"_s : u"シングルコアチューブ"_s;
    r.BitName = m % 2 ? u"ダイヤモンドビット"_s : u"メタルクラウン"_s;
    l.TubeBits.push_back(r);
  }
  for (const auto& [depth, date] : {std::pair{u"3.00"_s, u"2023-11-24"_s}, {u"3.05"_s, u"2023-11-25"_s},
                                    {u"3.09"_s, u"2023-11-29"_s}, {u"20.00"_s, u"2023-12-01"_s}}) {
    TDateDrillingInfo day;
    day.DrilledDepth = TDepth(depth);
    day.Date = date;
    l.DateDrillingInfos.push_back(day);
  }
  const int values[] = {100, 300, 150, 75, 112, 120};
  for (int i = 0; i < 6; ++i) {
    const TDepth depth(500000 + 10000 * (i + 1));
    TDrillingCoreInfo run;
    run.Depth = depth;
    run.DrillingSpeed = TTaggedInt(values[i], 99);
    l.DrillingCoreInfos.push_back(run);
    TPressingCondition pressure;
    pressure.Depth = depth;
    pressure.FeedPressure = TFixFloat(1, i % 2 ? 300 : 200);  // 30.0 and 20.0
    l.PressingConditions.push_back(pressure);
    TDepthIntObject rotation;
    rotation.Depth = depth;
    rotation.Value = values[5 - i];
    l.RotationSpeeds.push_back(rotation);
    TWaterSupply supply;
    supply.Depth = depth;
    supply.WaterKindCode = i % 2 ? 1 : 2;  // no water, clean water
    supply.SupplyVolume = 40 + i;
    supply.DrainVolume = 30 + i;
    supply.WaterPressure = TFixFloat(1, 10 + i);
    l.WaterSupplies.push_back(supply);
  }
  // The first band of 0.3 m.
  TWaterSupply first;
  first.Depth = TDepth(u"0.30"_s);
  first.WaterKindCode = 3;  // mud
  first.SupplyVolume = 60;
  first.DrainVolume = 50;
  l.WaterSupplies.insert(l.WaterSupplies.begin(), first);
  for (const auto& [depth, diameter, code, reason] :
       {std::tuple{u"0.30"_s, 86, 2, QString()}, {u"5.00"_s, 66, 1, u"崩壊防止"_s}, {u"20.00"_s, 116, 3, u"逸水"_s}}) {
    TPoreSizeProtection p;
    p.Depth = TDepth(depth);
    p.HoleDiameter = diameter;
    p.WallProtectionCode = code;
    p.ProtectionReason = reason;
    l.PoreSizeProtections.push_back(p);
  }
  TSPT spt;
  spt.UpperDepth = TDepth(u"0.15"_s);
  spt.Depth = TDepth(u"0.45"_s);
  spt.TotalBlows = 12;
  spt.TotalPenetration = 300;
  l.SPTs.push_back(spt);
  // An in-situ test of 0.3 m and two water levels.
  l.SiteTests.push_back(SiteTest(u"2.00"_s, u"2.30"_s, u"現場透水試験"_s, u"k=2.0E-05m/s"_s));
  l.DateWaterInfos.push_back(WaterLevel(u"2023-11-24"_s, u"1.20"_s));
  l.DateWaterInfos.push_back(WaterLevel(u"2023-11-29"_s, u"3.40"_s));
  return doc;
}

// The log type's own columns that write the drilling record and the depths: the scale, depth
// and log columns, the graph-tests and SPT columns, the dates and water level column, the
// drilling column of the style (every sub-column on), the date column, the flushing-water and
// drain columns, the in-situ tests, water level and hole protection columns where the type
// has them, and the observed article taking the rest; `more` names further kinds to show.
void ShowDrillingColumns(TLogViewerSettingData& setting, const std::vector<int>& more = {}) {
  const bool old = setting.log_type == ltRockOldJacic || setting.log_type == ltSoilOldJacic ||
                   setting.log_type == ltSlideOld;
  for (TColumnSetting& c : setting.columns) {
    const int kind = c.column_type;
    if (kind == ctScale || kind == ctDepth || kind == ctLog || kind == ctLayerName || kind == ctObservedArticle ||
        kind == ctGraphTests || kind == ctSimpleSpt || kind == ctDatesWaterInfo)
      continue;  // as the type has them
    c.show = kind == (old ? ctDrillingInfo1 : ctDrillingInfo2) || kind == ctDate || kind == ctSourceVolume ||
             kind == ctDrainVolume || kind == ctTests || kind == ctWaterLevel || kind == ctPoreProtection ||
             std::find(more.begin(), more.end(), kind) != more.end();
  }
  TDrillingInfoColumnSetting& d = setting.drilling_info;
  d.show_date = d.show_speed = d.show_pore_size_protection = d.show_tube_and_bit = true;
  d.show_pressure = d.show_rotation = d.show_source_pressure = d.show_source_volumne = true;
  d.show_drai_volume = true;
  d.use_short_name = true;
  d.column_width = 400;
  d.UpdateWidth();
  for (int kind : {ctDrillingInfo1, ctDrillingInfo2})
    if (TColumnSetting* c = setting.FindColumn(kind); c && c->show) c->width = d.width;
  // The hole protection column keeps the type's own width: the old types' 10 mm (7 mm on the
  // narrow page) is narrower than its sub-columns' standard widths.
  setting.LayoutColumns();
}

// A layout of the log type on the page width with the drilling columns shown.
TLogViewerSettingData DrillingSetting(int logType, int width, const std::vector<int>& more = {}) {
  TLogViewerSettingData setting;
  setting.page_width = width;
  setting.SetLogType(logType, true);
  ShowDrillingColumns(setting, more);
  return setting;
}

// The log band of the page as a reader needs it: every text inside its column and the log's
// depth range (none pushed below the frame or into the header), no line of a text's own
// column through it, and (with `apart`) no two ink boxes overlapping.
void ExpectReadableLogBand(const TInkedPage& page, int logType, bool apart = true) {
  for (const TPageText* t : Strays(page, [&](const TPageText& t) { return OldLandslideGroupHeading(page, logType, t); }))
    if (!t->InHeader) ADD_FAILURE() << Where(*t);
  EXPECT_FALSE(page.LogLines.empty());
  for (const auto& [t, line] : StruckThrough(page)) ADD_FAILURE() << RuleText(line) << " strikes " << Where(*t);
  if (!apart) return;
  for (std::size_t i = 0; i < page.Texts.size(); ++i)
    for (std::size_t j = i + 1; j < page.Texts.size(); ++j) {
      const TPageText &a = page.Texts[i], &b = page.Texts[j];
      if (a.InHeader || b.InHeader) continue;
      // Ink boxes overlapping by more than 0.05 mm each way.
      if (!a.Ink.Ink.adjusted(5, 5, -5, -5).intersects(b.Ink.Ink.adjusted(5, 5, -5, -5))) continue;
      ADD_FAILURE() << "overprints " << Where(a) << " / " << Where(b);
    }
}

// The log band's texts of the column kind.
int TextsOf(const TInkedPage& page, int kind) {
  int n = 0;
  for (const TPageText& t : page.Texts) n += !t.InHeader && t.Column && t.Column->column_type == kind;
  return n;
}

// The farthest (0.01 mm) a placed text of the drilling record, water level, in-situ, core
// recovery and date columns (and the in-situ texts of the first blank block) stands from the
// centre its depth wants.
long long FarthestPlacedText(const TInkedPage& page, const TLogViewerSettingData& setting, int* farthestKind = nullptr) {
  static const int kinds[] = {ctCoreAquisitionRate1, ctCoreAquisitionRate2, ctWaterLevel, ctTests, ctDrillingInfo1,
                              ctSourceVolume, ctDrainVolume, ctDatesWaterInfo, ctPoreProtection, ctDrillingInfo2, ctDate};
  long long farthest = 0;
  for (const TPlacedTexts::TReport& r : page.Placements) {
    int kind = -1;
    for (const TColumnSetting& c : setting.columns)
      if (c.show && c.width > 0 && r.OriginX >= page.Log->LogLeft + c.x0 && r.OriginX < page.Log->LogLeft + c.x0 + c.width)
        kind = c.column_type;
    const bool checked = kind == ctGraphTests ? r.Label == u"site tests"_s
                                              : std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
    if (!checked) continue;
    if (qEnvironmentVariableIntValue("ZR_PLACED_DEBUG") == kind)
      for (const TPlacedTexts::TReportedBlock& b : r.Blocks)
        std::printf(" %d block %lld %lld -> %lld %.2f\n", r.OriginX, b.Wanted, b.Height, b.Top, b.Scale);
    for (const TPlacedTexts::TReportedBlock& b : r.Blocks)
      if (std::llabs(b.Centre() - b.WantedCentre()) > farthest) {
        farthest = std::llabs(b.Centre() - b.WantedCentre());
        if (farthestKind) *farthestKind = kind;
      }
  }
  return farthest;
}

// Every log type on both page widths with the crowded drilling record: every text of the log
// band inside its column and the log's depth range (none pushed below the frame or into the
// header), no two ink boxes of the log band overlapping, and the SPT's upper depth "0.15"
// clear of its own boundary line.
class CrowdedRecordTextInk : public ::testing::TestWithParam<int> {};

TEST_P(CrowdedRecordTextInk, EveryTextStaysInsideTheLogAndClearOfTheOthers) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const int logType = GetParam();
  const TBoringLogData doc = CrowdedDrillingRecord();
  for (int width : {pwA4, pwA3}) {
    SCOPED_TRACE(width == pwA4 ? "210 mm" : "297 mm");
    TLogViewerSettingData setting = DrillingSetting(logType, width);
    TInkedPage page(setting, doc);
    ASSERT_GT(setting.FindColumn(ctObservedArticle)->width, 1000);
    int drilling = 0;
    for (const TPageText& t : page.Texts) {
      if (t.InHeader || !t.Column) continue;
      const int kind = t.Column->column_type;
      drilling += kind == ctDrillingInfo1 || kind == ctDrillingInfo2 || kind == ctDate;
    }
    EXPECT_GT(drilling, 60);
    // The in-situ tests, water level and hole protection columns write their texts where the
    // type has them.
    for (int kind : {ctTests, ctWaterLevel, ctPoreProtection})
      if (setting.FindColumn(kind)) {
        EXPECT_GT(TextsOf(page, kind), 1) << "column " << kind;
      }
    ExpectReadableLogBand(page, logType);
    // The header's texts and rules, and the sub-column separators through the log, follow the
    // sub-columns as drawn (the old types' hole protection column narrower than its standard
    // sub-columns included): no rule through a text, no two header texts on each other.
    for (const auto& [t, rule] : Crossed(page)) ADD_FAILURE() << RuleText(rule) << " crosses " << Where(*t);
    for (const auto& [a, b] : Overprinted(page)) ADD_FAILURE() << "overprints " << Where(*a) << " / " << Where(*b);
    // The upper depth of the SPT from 0.15 m, in the SPT block or (where the type has none) as
    // an in-situ test: below its line (at 1.5 mm), within the reach of its place. Where the
    // texts after it stand within the reach at full size only with it moved up (the in-situ
    // column of the types without an SPT block) and no smaller size clears the line, it keeps
    // its size and the line is cut around it. On the types whose texts after it leave it the
    // room (2, 32 and 128), it stands below its line and clear of it.
    const bool clearOfItsLine = logType == ltSoilOldJacic || logType == ltSoilSpt2015 || logType == ltSlideSpt2015;
    const int line = page.LogTop + page.Log->DepthToY(TDepth(u"0.15"_s), false);
    int found = 0;
    for (const TPageText& t : page.Texts)
      if (t.Ink.Text == u"0.15"_s && !t.InHeader) {
        ++found;
        EXPECT_GT(t.Ink.Ink.top() + TPlacedTexts::kReach, line + 20) << Where(t) << " line " << line;
        EXPECT_LT(t.Ink.Ink.top(), line + 20 + TPlacedTexts::kReach) << Where(t) << " line " << line;
        if (!clearOfItsLine) continue;
        EXPECT_FALSE(t.Ink.Ink.top() < line + 10 && t.Ink.Ink.bottom() > line - 10) << Where(t) << " line " << line;
        EXPECT_GT(t.Ink.Ink.top(), line) << Where(t);
      }
    EXPECT_GE(found, 1);
    const QString name = u"crowded-%1-%2"_s.arg(logType).arg(width == pwA4 ? 210 : 297);
    DumpLogPage(setting, doc, name + u".png"_s);
    if (const QString text = KeptPrint(setting, doc, name); !text.isEmpty()) {
      for (const QString& date : {u"11/24"_s, u"11/25"_s, u"11/29"_s}) EXPECT_TRUE(text.contains(date)) << date.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltInLogTypes, CrowdedRecordTextInk,
                         ::testing::Values(ltRockOldJacic, ltSoilOldJacic, ltSlideOld, ltRock2015, ltSoilAll2015,
                                           ltSoilSpt2015, ltSlideAll2015, ltSlideSpt2015));


// A 10 m hole of short runs (0.1 to 0.35 m) down to 2 m, every run with its own speed, bit
// pressure, rotation, flushing water (type, volume, pressure), drain volume and hole
// diameter with its wall protection, then one run to the bottom.
TBoringLogData ShortRuns() {
  TBoringLogData doc = Hole(u"10.00"_s, {{u"4.00"_s, u"粘土"_s}, {u"10.00"_s, u"砂礫"_s}});
  TBoringLogDataLists& l = doc.DataLists;
  const int lengths[] = {10, 15, 20, 25, 35, 10, 10, 10, 35, 15, 815};  // cm
  int depth = 0;
  for (int i = 0; i < int(std::size(lengths)); ++i) {
    depth += lengths[i] * 1000;
    const TDepth at(depth);
    TDrillingCoreInfo run;
    run.Depth = at;
    run.DrillingSpeed = TTaggedInt(100 + 25 * i, 99);
    l.DrillingCoreInfos.push_back(run);
    TPressingCondition pressure;
    pressure.Depth = at;
    pressure.FeedPressure = TFixFloat(1, 100 + 50 * i);
    l.PressingConditions.push_back(pressure);
    TDepthIntObject rotation;
    rotation.Depth = at;
    rotation.Value = 60 + 10 * i;
    l.RotationSpeeds.push_back(rotation);
    TWaterSupply supply;
    supply.Depth = at;
    supply.WaterKindCode = i % 3 == 2 ? 1 : 2 + i % 3;  // clean water, mud, no water
    supply.SupplyVolume = 20 + i;
    supply.DrainVolume = 10 + i;
    supply.WaterPressure = TFixFloat(1, 5 + i);
    l.WaterSupplies.push_back(supply);
    TPoreSizeProtection p;
    p.Depth = at;
    p.HoleDiameter = 66 + 10 * (i % 4);
    p.WallProtectionCode = 1 + i % 3;
    l.PoreSizeProtections.push_back(p);
  }
  return doc;
}

// The first band of every column that writes a depth above its line or a label beside a
// point: an in-situ range test from 0.05 m, a sample from 0.05 m with five laboratory tests, an
// SPT from 0.15 m with a blow-count fraction in its total and its first 10 cm, a first core
// run of 0.1 m with its recovery and RQD, and a water level at 0.05 m.
TBoringLogData FirstBand() {
  TBoringLogData doc = Hole(u"6.00"_s, {{u"6.00"_s, u"粘土"_s}});
  TBoringLogDataLists& l = doc.DataLists;
  l.SiteTests.push_back(SiteTest(u"0.05"_s, u"0.35"_s, u"現場透水試験"_s, u"k=1.0E-05m/s"_s));
  l.SiteTests.push_back(SiteTest(u"0.60"_s, u"0.60"_s, u"密度検層"_s, u"1.8g/cm3"_s));
  TSampling sample;
  sample.UpperDepth = TDepth(u"0.05"_s);
  sample.Depth = TDepth(u"0.35"_s);
  sample.SampleNo = u"T-1"_s;
  sample.TestNames = {u"土粒子の密度"_s, u"含水比"_s, u"粒度"_s, u"液性限界"_s, u"塑性限界"_s};
  l.Samplings.push_back(sample);
  TSPT spt;
  spt.UpperDepth = TDepth(u"0.15"_s);
  spt.Depth = TDepth(u"0.45"_s);
  spt.Blows[0] = TTaggedInt(1, 0);
  spt.Blows[1] = TTaggedInt(4, 0);
  spt.Blows[2] = TTaggedInt(30, 0);
  spt.Penetration[0] = TTaggedInt(35, 0);
  spt.Penetration[1] = TTaggedInt(100, 0);
  spt.Penetration[2] = TTaggedInt(100, 0);
  spt.TotalBlows = TTaggedInt(35, 0);
  spt.TotalPenetration = TTaggedInt(235, 0);
  l.SPTs.push_back(spt);
  for (const auto& [depth, recovery, rqd] : {std::tuple{u"0.10"_s, 80, 78}, {u"1.10"_s, 100, 95}, {u"2.10"_s, 96, 0}}) {
    TDrillingCoreInfo run;
    run.Depth = TDepth(depth);
    run.CoreRecovery = TTaggedInt(recovery, 0);
    l.DrillingCoreInfos.push_back(run);
    TCoreLengthInfo core;
    core.Depth = TDepth(depth);
    core.RQD = TTaggedInt(rqd, 0);
    core.MaxCoreLength = TTaggedInt(8, 0);
    l.CoreLengthInfos.push_back(core);
  }
  l.DateWaterInfos.push_back(WaterLevel(u"2023-11-24"_s, u"0.05"_s));
  return doc;
}

// Texts that stacked where their depths put them: two in-situ range tests of 0.15 m (5.00 to
// 5.15 m and 8.00 to 8.15 m, with name and result), three point tests 0.15 m apart from
// 2.10 m, and ten water levels within 0.6 m (3.00 to 3.54 m, a day apart).
TBoringLogData Stacks() {
  TBoringLogData doc = Hole(u"10.00"_s, {{u"10.00"_s, u"砂礫"_s}});
  TBoringLogDataLists& l = doc.DataLists;
  for (const auto& [upper, lower] : {std::pair{u"5.00"_s, u"5.15"_s}, {u"8.00"_s, u"8.15"_s}})
    l.SiteTests.push_back(SiteTest(upper, lower, u"現場透水試験"_s, u"k=3.0E-06m/s"_s));
  for (const QString& at : {u"2.10"_s, u"2.25"_s, u"2.40"_s})
    l.SiteTests.push_back(SiteTest(at, at, u"密度検層"_s, u"1.8g/cm3"_s));
  for (int i = 0; i < 10; ++i)
    l.DateWaterInfos.push_back(WaterLevel(u"2023-11-%1"_s.arg(20 + i), TDepth(300000 + 6000 * i).FormatDecimals(2)));
  return doc;
}

struct TReadableFixture {
  const char* Name;
  TBoringLogData (*Make)();
  std::vector<int> More;  // further column kinds shown
  bool Apart;             // no two texts may overlap
  bool Drilling;          // the drilling record's columns shown
  long long Farthest;     // the farthest a placed text may stand from its depth (0.01 mm)
};

// Every log type on both page widths with each fixture: every text of the log band inside
// its column and the log, none struck by a line of its column, no two overlapping (the first
// band's core labels of three series within 0.1 m excepted), and every placed text of the
// drilling record, water level, in-situ and date columns within the fixture's distance of its
// depth.
class ReadableLogBand : public ::testing::TestWithParam<int> {};

TEST_P(ReadableLogBand, EveryTextInsideItsColumnClearOfLinesAndOfEveryOther) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  const int logType = GetParam();
  const TReadableFixture fixtures[] = {
      // The tube and bit names of the short runs are taller together than the log: that column
      // is scaled as a whole and stands end to end from the top.
      {"short runs", ShortRuns, {}, true, true, 7200},
      {"first band", FirstBand, {ctSampling, ctLaboratoryTests}, false, false, 1700},
      // Ten water levels in 0.6 m: their signs leave no gap near their lines.
      {"stacks", Stacks, {}, true, true, 2400},
  };
  for (const TReadableFixture& fixture : fixtures) {
    SCOPED_TRACE(fixture.Name);
    const TBoringLogData doc = fixture.Make();
    for (int width : {pwA4, pwA3}) {
      SCOPED_TRACE(width == pwA4 ? "210 mm" : "297 mm");
      TLogViewerSettingData setting = DrillingSetting(logType, width, fixture.More);
      if (!fixture.Drilling) {
        // Room for the sampling and laboratory columns on the narrow page.
        for (TColumnSetting& c : setting.columns)
          if (c.column_type == ctDrillingInfo1 || c.column_type == ctDrillingInfo2 ||
              c.column_type == ctSourceVolume || c.column_type == ctDrainVolume || c.column_type == ctPoreProtection)
            c.show = false;
        setting.LayoutColumns();
      }
      TInkedPage page(setting, doc);
      ASSERT_GT(setting.FindColumn(ctObservedArticle)->width, 1000);
      ExpectReadableLogBand(page, logType, fixture.Apart);
      int kind = -1;
      const long long farthest = FarthestPlacedText(page, setting, &kind);
      std::printf("farthest %s %d %d: %lld (column %d)\n", fixture.Name, logType, width, farthest, kind);
      EXPECT_LE(farthest, fixture.Farthest);
      if (fixture.Make == ShortRuns) {
        const TColumnSetting* old = setting.FindColumn(ctDrillingInfo1);
        EXPECT_GT(TextsOf(page, old && old->show ? ctDrillingInfo1 : ctDrillingInfo2), 40);
      }
      if (fixture.Make == FirstBand && setting.FindColumn(ctTests)) {
        // The in-situ depths read down the column in the order of their lines.
        std::vector<int> tops;
        for (const QString& depth : {u"0.05"_s, u"0.35"_s, u"0.60"_s})
          for (const TPageText& t : page.Texts)
            if (!t.InHeader && t.Column && t.Column->column_type == ctTests && t.Ink.Text == depth)
              tops.push_back(t.Ink.Ink.top());
        ASSERT_EQ(tops.size(), 3u);
        EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end())) << tops[0] << " " << tops[1] << " " << tops[2];
      }
      if (fixture.Make == Stacks) {
        if (setting.FindColumn(ctTests)) {
          EXPECT_EQ(TextsOf(page, ctTests), 2 * 4 + 3 * 3);
        }
        if (setting.FindColumn(ctWaterLevel)) {
          EXPECT_EQ(TextsOf(page, ctWaterLevel), 20);
        }
      }
      const QString name = u"readable-%1-%2-%3"_s.arg(QString::fromLatin1(fixture.Name).replace(u' ', u'-'))
                               .arg(logType)
                               .arg(width == pwA4 ? 210 : 297);
      DumpLogPage(setting, doc, name + u".png"_s);
      KeptPrint(setting, doc, name);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltInLogTypes, ReadableLogBand,
                         ::testing::Values(ltRockOldJacic, ltSoilOldJacic, ltSlideOld, ltRock2015, ltSoilAll2015,
                                           ltSoilSpt2015, ltSlideAll2015, ltSlideSpt2015));

// Water levels above the ground (a sea-bed boring's -12.00 m, a -0.60 m reading) are drawn at
// the log top with their values as written: their texts below the top line inside the water
// level column, on the recorder, on the printed sheet and in the DXF at the places the page
// gives them.
TEST(PageTextInk, ReadingsAboveTheGroundStandAtTheLogTop) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  SetOutputLanguage(olJapanese);
  TBoringLogData doc = Hole(u"5.00"_s, {{u"5.00"_s, u"砂"_s}});
  doc.DataLists.DateWaterInfos = {WaterLevel(u"2023-08-07"_s, u"-12.00"_s), WaterLevel(u"2023-09-30"_s, u"-0.60"_s),
                                  WaterLevel(u"2023-10-02"_s, u"2.00"_s)};
  const QStringList texts{u"-12.00"_s, u"08/07"_s, u"-0.60"_s, u"09/30"_s};
  for (int width : {pwA4, pwA3}) {
    SCOPED_TRACE(width == pwA4 ? "210 mm" : "297 mm");
    TLogViewerSettingData setting = DrillingSetting(ltSoilSpt2015, width);
    TInkedPage page(setting, doc);
    ExpectReadableLogBand(page, ltSoilSpt2015);
    std::map<QString, QPoint> at;
    for (const TPageText& t : page.Texts)
      if (texts.contains(t.Ink.Text) && !t.InHeader) {
        EXPECT_EQ(t.Column->column_type, ctWaterLevel) << Where(t);
        EXPECT_GT(t.Ink.Ink.top(), page.LogTop) << Where(t);
        at[t.Ink.Text] = t.Ink.At;
      }
    EXPECT_EQ(at.size(), 4u);

    // Printed: every text on the sheet, below the log top.
    TRealLogPage printed;
    printed.Setting = setting;
    printed.Apply();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"above-ground-%1.pdf"_s.arg(width == pwA4 ? 210 : 297));
    const QString text = printed.PrintedText(doc, pdf);
    for (const QString& t : texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();

    // DXF: the texts where the page put them, the depths taken from the 2.00 m reading's.
    TDrawLog dxfLog;
    dxfLog.SetSetting(&setting, nullptr);
    dxfLog.SetDrawType(2);
    dxfLog.CalcPageSize(&doc);
    ASSERT_TRUE(dxfLog.Draw(&doc, 0, false, false));
    const QString dxf = dir.filePath(u"above-ground.dxf"_s);
    ASSERT_TRUE(dxfLog.SaveDxf(dxf));
    QFile file(dxf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString content = QString::fromUtf8(file.readAll());
    const QStringList lines = content.remove(u'\r').split(u'\n');
    // Every TEXT of those values at its alignment point (where it has one: every align but the
    // left baseline).
    std::map<QString, std::vector<QPointF>> dxfAt;
    for (const auto& entity : DxfEntitiesOf(lines)) {
      const QString value = DxfValueOf(entity, 1).trimmed();
      const bool aligned = DxfHasCode(entity, 21);
      const double x = DxfValueOf(entity, aligned ? 11 : 10).toDouble(), y = DxfValueOf(entity, aligned ? 21 : 20).toDouble();
      if (DxfValueOf(entity, 0) == u"TEXT"_s && (texts.contains(value) || value == u"2.00"_s))
        dxfAt[value].emplace_back(x, y);
    }
    // Each reading's text once; the 2.00 m reading's depth the one at the water level column's
    // centre, where its other texts stand (another column may write 2.00 as well).
    std::map<QString, double> dxfY;
    for (const QString& t : texts) {
      ASSERT_EQ(dxfAt[t].size(), 1u) << t.toStdString();
      dxfY[t] = dxfAt[t].front().y();
    }
    const double centre = dxfAt[texts.front()].front().x();
    for (const QString& t : texts) EXPECT_NEAR(dxfAt[t].front().x(), centre, 0.01) << t.toStdString();
    int references = 0;
    for (const QPointF& p : dxfAt[u"2.00"_s])
      if (std::abs(p.x() - centre) < 0.01) {
        dxfY[u"2.00"_s] = p.y();
        ++references;
      }
    ASSERT_EQ(references, 1);
    QPoint reference;
    for (const TPageText& t : page.Texts)
      if (t.Ink.Text == u"2.00"_s && t.Column && t.Column->column_type == ctWaterLevel) reference = t.Ink.At;
    // One scale for every text (the DXF's y runs upward): each where the page put it.
    double scale = 0;
    for (const QString& t : texts) {
      ASSERT_GT(reference.y(), at[t].y()) << t.toStdString();
      const double s = (dxfY[t] - dxfY[u"2.00"_s]) / (reference.y() - at[t].y());
      if (scale == 0) scale = s;
      EXPECT_GT(s, 0) << t.toStdString();
      EXPECT_NEAR(s, scale, scale * 0.01) << t.toStdString();
    }
  }
}

}  // namespace
