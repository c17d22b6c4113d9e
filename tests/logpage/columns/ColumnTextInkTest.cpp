// Texts of the column renderers as a reader sees them: each column drawn on the recorder, each
// recorded text drawn again alone on a screen bitmap with the font state in force, and its ink
// box compared with the cell the column gives it.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawdepthcolumns.h"
#include "Drawdrillinginfocolumn.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Drawsitetests.h"
#include "Drawwaterlevelcolumns.h"
#include "Logviewersettingdata.h"
#include "RecordedTextInk.h"
#include "ZrDrawRecorder.h"
#include "ZrTextFace.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The 297 mm page (or the given width) at 1:100 with the defaults of the log type (soil SPT
// unless given), only the one column shown at x 0 with its default width; the log bottom at
// 20 m.
struct TInkPage {
  explicit TInkPage(int kind, int logType = ltSoilSpt2015, int pageWidth = pwA3) {
    Setting.SetPageWidth(pageWidth);
    Setting.SetLogType(logType, true);
    Width = Setting.FindColumn(kind)->width;
    for (TColumnSetting& c : Setting.columns) c.show = false;
    TColumnSetting* c = Setting.FindColumn(kind);
    c->show = true;
    c->x0 = 0;
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Log->SetSetting(&Setting, nullptr);
    Log->LogLeft = Log->LogTop = 0;
    Log->LogWidth = 27700;
    Log->LogBottomY = 20000;
    Log->DataBottomY = 20000;
    Log->BottomDepth = TDepth(u"20"_s);
    Recorder->Clear();
  }
  TLogViewerSettingData Setting;
  int Width = 0;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

TEST(ColumnTextInk, WaterLevelDepthsAndDatesStayInsideTheColumn) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  TInkPage page(ctWaterLevel);
  TBoringLogData doc;
  for (const auto& [depth, date] : {std::pair{u"12.34"_s, u"2023-10-28"_s}, {u"12.64"_s, u"2023-10-29"_s}}) {
    TDateWaterInfo r;
    r.WaterLevel = TDepth(depth);
    r.WaterLevelTypeCode = 12;
    r.Date = date;
    doc.DataLists.DateWaterInfos.push_back(r);
  }
  DrawWaterLevelColumn(*page.Log, doc);
  const std::vector<TTextInk> inks = TextInks(*page.Recorder);
  ASSERT_EQ(inks.size(), 4u);
  for (const TTextInk& t : inks) {
    ASSERT_FALSE(t.Ink.isEmpty()) << Describe(t);
    // Clear of the column's rules (their half width, 0.1 mm, on either side).
    EXPECT_GE(t.Ink.left(), 10) << Describe(t) << " width " << page.Width;
    EXPECT_LE(t.Ink.right(), page.Width - 10) << Describe(t) << " width " << page.Width;
  }
}

TEST(ColumnTextInk, InSituTestNamesKeepAReadableHeightAndStayInsideTheColumn) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  TInkPage page(ctTests);
  TBoringLogData doc;
  TSiteTest test;
  test.TestName = u"孔内水平載荷試験"_s;
  test.UpperDepth = TDepth(u"5.00"_s);
  test.Depth = TDepth(u"5.00"_s);
  test.TestResult = u"12345kN/m2"_s;
  doc.DataLists.SiteTests.push_back(test);
  DrawTestsColumn(*page.Log, doc);
  const std::vector<TTextInk> inks = TextInks(*page.Recorder);
  ASSERT_EQ(inks.size(), 3u);
  for (const TTextInk& t : inks) {
    ASSERT_FALSE(t.Ink.isEmpty()) << Describe(t);
    EXPECT_GE(t.Ink.left(), 0) << Describe(t) << " width " << page.Width;
    EXPECT_LE(t.Ink.right(), page.Width) << Describe(t) << " width " << page.Width;
    // Fitting condenses the width only: the kanji keep most of the 9 point cell (3.2 mm).
    if (t.Text == test.TestName) {
      EXPECT_GE(t.Ink.height(), 200) << Describe(t);
    }
  }
}

// The long tick from the scale column's left edge is 1.5 mm on the 210 mm page and 2.0 mm on
// the 297 mm page; labels of three digits keep clear of it by the tick's half width and more,
// in the default column and in one narrowed by the layout (where the label is condensed).
TEST(ColumnTextInk, DepthScaleLabelsBelow100MetresKeepClearOfTheirTicks) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  struct TCase {
    int PageWidth, LongTick, ColumnWidth;  // 0: the default width
  };
  for (const TCase& c : {TCase{pwA4, 150, 0}, {pwA4, 150, 380}, {pwA3, 200, 0}, {pwA3, 200, 520}}) {
    SCOPED_TRACE(testing::Message() << "page width " << c.PageWidth << ", column " << c.ColumnWidth);
    TInkPage page(ctScale, ltSoilSpt2015, c.PageWidth);
    if (c.ColumnWidth > 0) page.Setting.FindColumn(ctScale)->width = page.Width = c.ColumnWidth;
    page.Log->BottomDepth = TDepth(u"150"_s);
    page.Log->LogBottomY = 150000;
    page.Log->DataBottomY = 150000;
    DrawDepthScaleColumn(*page.Log, nullptr);
    int checked = 0;
    for (const TTextInk& t : TextInks(*page.Recorder)) {
      if (t.Text.size() < 3) continue;
      ++checked;
      EXPECT_GT(t.Ink.left(), c.LongTick + 10) << Describe(t) << " width " << page.Width;
      EXPECT_LE(t.Ink.right(), page.Width) << Describe(t) << " width " << page.Width;
    }
    EXPECT_GT(checked, 40);
  }
}

// A facade printing one sheet of a long log: its printed band (and the visible rectangle a
// millimetre around it), as the printer gives them while the sheet's region is selected.
class TSheetFacade : public TZrDrawIF {
 public:
  TSheetFacade(std::unique_ptr<TZrDrawBase> back, TZrRect sheet) : TZrDrawIF(std::move(back), 1), FSheet(sheet) {}
  bool GetSheetRect(TZrRect& rect) const override {
    rect = FSheet;
    return true;
  }
  bool GetVisibleRect(TZrRect& rect) const override {
    rect = {FSheet.Left - 100, FSheet.Top - 100, FSheet.Right + 100, FSheet.Bottom + 100};
    return true;
  }

 private:
  TZrRect FSheet;
};

// A sheet of a 150 m log printed from 84 m to 90 m at 1:100: the labels on the sheet's top
// and bottom lines ("84", "90") are written wholly inside the sheet, the others centred on
// their ticks; on both page widths.
TEST(ColumnTextInk, DepthScaleLabelsOnASheetsEdgesStayWholeOnTheSheet) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (int width : {pwA4, pwA3}) {
    SCOPED_TRACE(testing::Message() << "page width " << width);
    TInkPage page(ctScale, ltSoilSpt2015, width);
    page.Log->BottomDepth = TDepth(u"150"_s);
    page.Log->LogBottomY = page.Log->DataBottomY = 150000;
    const TZrRect sheet{0, 84000, 27700, 90000};
    auto back = std::make_unique<TZrDrawRecorder>();
    page.Recorder = back.get();
    page.Log->Facade = std::make_unique<TSheetFacade>(std::move(back), sheet);
    DrawDepthScaleColumn(*page.Log, nullptr);
    QStringList onSheet;
    for (const TTextInk& t : TextInks(*page.Recorder)) {
      ASSERT_FALSE(t.Ink.isEmpty()) << Describe(t);
      if (t.Ink.bottom() < sheet.Top || t.Ink.top() > sheet.Bottom) continue;
      onSheet << t.Text;
      EXPECT_GE(t.Ink.top(), sheet.Top + 10) << Describe(t);
      EXPECT_LE(t.Ink.bottom(), sheet.Bottom - 10) << Describe(t);
      if (t.Text == u"87"_s) {
        EXPECT_EQ(t.At.y(), 87000) << Describe(t);
      }
    }
    EXPECT_EQ(onSheet, (QStringList{u"84"_s, u"85"_s, u"86"_s, u"87"_s, u"88"_s, u"89"_s, u"90"_s}));
  }
}

// Every sub-column of the drilling information column filled, with the widest texts the data
// give (a pressure of 10.0, four-digit volumes, both type codes and names): each text's ink
// stays inside its own 4 mm sub-column, clear of the sub-column rules and of the depth scale's
// ticks drawn inward from the log's right border where the column ends, and keeps a readable
// height (digits of 9 points stand about 2.3 mm, of 7 points 1.8 mm; fitting condenses only
// their width). On both page widths, in the 2015 and the old drilling record.
TEST(ColumnTextInk, DrillingInfoTextsStayInsideTheirSubColumns) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  struct TCase {
    int Kind, LogType, PageWidth;
  };
  for (const TCase& c : {TCase{ctDrillingInfo2, ltRock2015, pwA3}, {ctDrillingInfo2, ltRock2015, pwA4},
                         {ctDrillingInfo2, ltSlideSpt2015, pwA3}, {ctDrillingInfo2, ltSlideSpt2015, pwA4},
                         {ctDrillingInfo1, ltRockOldJacic, pwA3}, {ctDrillingInfo1, ltRockOldJacic, pwA4}}) {
    const int kind = c.Kind, logType = c.LogType;
    SCOPED_TRACE(testing::Message() << "log type " << logType << ", page width " << c.PageWidth);
    TInkPage page(kind, logType, c.PageWidth);
    page.Setting.log_type = logType;
    TDrillingInfoColumnSetting& d = page.Setting.drilling_info;
    d.show_date = d.show_speed = d.show_pore_size_protection = d.show_tube_and_bit = true;
    d.show_pressure = d.show_rotation = d.show_source_pressure = d.show_source_volumne = true;
    d.show_drai_volume = true;
    d.use_short_name = true;
    d.column_width = 400;
    TBoringLogData doc;
    TBoringLogDataLists& l = doc.DataLists;
    for (const auto& [depth, date] : {std::pair{u"3.00"_s, u"2023-10-28"_s}, {u"6.00"_s, u"2023-10-29"_s}}) {
      TDateDrillingInfo day;
      day.DrilledDepth = TDepth(depth);
      day.Date = date;
      l.DateDrillingInfos.push_back(day);
    }
    TDepthIntObject rotation;
    rotation.Depth = TDepth(u"6.00"_s);
    rotation.Value = 1200;
    l.RotationSpeeds.push_back(rotation);
    TPressingCondition pressure;
    pressure.Depth = TDepth(u"6.00"_s);
    pressure.FeedPressure = TFixFloat(1, 100);
    l.PressingConditions.push_back(pressure);
    for (const auto& [depth, code] : {std::pair{u"3.00"_s, 3}, {u"6.00"_s, -1}}) {
      TWaterSupply supply;
      supply.Depth = TDepth(depth);
      supply.WaterPressure = TFixFloat(1, 100);
      supply.SupplyVolume = 1250;
      supply.DrainVolume = 1180;
      supply.WaterKindCode = code;
      l.WaterSupplies.push_back(supply);
    }
    TPoreSizeProtection protection;
    protection.Depth = TDepth(u"6.00"_s);
    protection.HoleDiameter = 116;
    protection.WallProtectionCode = 2;
    l.PoreSizeProtections.push_back(protection);
    TTubeBit tube;
    tube.Depth = TDepth(u"6.00"_s);
    tube.CoreTubeName = u"ダブルコアチューブ"_s;
    tube.BitName = u"ダイヤモンドビット"_s;
    l.TubeBits.push_back(tube);
    // The column ends at the log's right border, where the depth scale draws its ticks inward.
    DrawDrillingInfoColumns(*page.Log, doc);
    int right = 0;
    for (const TTextInk& t : TextInks(*page.Recorder)) right = std::max(right, t.At.x() / 400 * 400 + 400);
    page.Log->LogWidth = right;
    page.Recorder->Clear();
    DrawDrillingInfoColumns(*page.Log, doc);
    const qsizetype drawn = page.Recorder->Calls().size();
    DrawDepthScaleColumn(*page.Log, nullptr);
    const std::vector<TTextInk> inks = TextInks(*page.Recorder, drawn);
    ASSERT_GE(inks.size(), 12u);
    // The ticks from the right border: no text's ink within 0.1 mm of one.
    std::vector<QRect> ticks;
    const QList<TZrDrawCall>& calls = page.Recorder->Calls();
    for (qsizetype i = drawn; i + 1 < calls.size(); ++i)
      if (calls[i].Name == u"MoveTo"_s && calls[i + 1].Name == u"LineTo"_s && calls[i].Args[0] == right)
        ticks.push_back(QRect(QPoint(calls[i + 1].Args[0], calls[i].Args[1]), QPoint(right, calls[i].Args[1]))
                            .normalized()
                            .adjusted(-10, -10, 10, 10));
    ASSERT_GT(ticks.size(), 100u);
    for (const TTextInk& t : inks)
      for (const QRect& tick : ticks) {
        if (!tick.intersects(t.Ink)) continue;
        ADD_FAILURE() << Describe(t) << " crosses the tick at y " << tick.center().y();
        break;
      }
    for (const TTextInk& t : inks) {
      ASSERT_FALSE(t.Ink.isEmpty()) << Describe(t);
      const int left = t.At.x() / 400 * 400;  // every text is anchored at its sub-column's centre
      EXPECT_GE(t.Ink.left(), left + 7) << Describe(t);
      EXPECT_LE(t.Ink.right(), left + 400 - 7) << Describe(t);
      const bool digits =
          std::all_of(t.Text.begin(), t.Text.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u'/'; });
      if (digits) {
        EXPECT_GE(t.Ink.height(), c.PageWidth == pwA3 ? 180 : 140) << Describe(t);
      }
    }
  }
}

// A thin layer at the top of the log (0 to 0.25 m) with a long name and a long colour text: the
// cells grow downwards to hold their lines (the boundary is pushed down), so every line's ink
// stays below the log top and inside its own column, clear of the column rules.
TEST(ColumnTextInk, ThinTopLayerTextsStayInsideTheirColumns) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  TLogViewerSettingData setting;
  setting.SetPageWidth(pwA3);
  setting.SetLogType(ltSoilSpt2015, true);
  for (TColumnSetting& c : setting.columns) c.show = false;
  TColumnSetting* name = setting.FindColumn(ctLayerName);
  TColumnSetting* colour = setting.FindColumn(ctColor);
  name->show = colour->show = true;
  name->x0 = 0;
  colour->x0 = name->width;
  auto back = std::make_unique<TMeasuringRecorder>();
  TZrDrawRecorder* recorder = back.get();
  TDrawLog log(std::move(back), 1);
  log.SetSetting(&setting, nullptr);
  log.LogLeft = log.LogTop = 0;
  log.LogWidth = 27700;
  log.LogBottomY = log.DataBottomY = 20000;
  log.BottomDepth = TDepth(u"20"_s);
  recorder->Clear();
  TBoringLogData doc;
  for (const auto& [depth, layerName, tone] :
       {std::tuple{u"0.25"_s, u"シルト混じり細砂と粗砂の互層状の砂礫層"_s, u"暗灰褐色～灰オリーブ色"_s},
        {u"3.00"_s, u"粘土"_s, u"灰"_s}}) {
    TRockSoil layer;
    layer.Depth = TDepth(depth);
    layer.Name = layerName;
    doc.DataLists.RockSoils.push_back(layer);
    TDepthTextObject item;
    item.Depth = TDepth(depth);
    item.Text = tone;
    doc.DataLists.ColorTones.push_back(item);
  }
  DrawJointTextColumns(log, doc, 0);
  // The name's lines are condensed to a common measured ratio.
  EXPECT_TRUE(std::any_of(recorder->Calls().begin(), recorder->Calls().end(), [](const TZrDrawCall& c) {
    return c.Name == u"SetFontWidthRatio" && c.Args[0] < 100;
  }));
  const std::vector<TTextInk> inks = TextInks(*recorder);
  ASSERT_GE(inks.size(), 6u);
  for (const TTextInk& t : inks) {
    ASSERT_FALSE(t.Ink.isEmpty()) << Describe(t);
    const bool inColour = t.At.x() >= name->width;
    const int left = inColour ? colour->x0 : 0, right = inColour ? colour->x0 + colour->width : name->width;
    EXPECT_GE(t.Ink.left(), left + 7) << Describe(t);
    EXPECT_LE(t.Ink.right(), right - 7) << Describe(t);
    EXPECT_GE(t.Ink.top(), 0) << Describe(t);
  }
}

}  // namespace

namespace {

// Two water-level readings the given number of centimetres apart, drawn at 1:100 with their
// dates: the depth of each wanted 1 mm above its line (centre-bottom at y - 100) and the month
// and day 4 mm above it (y - 400), so a reading's texts take the 6 mm above its line. Readings
// 0.2 to 0.4 m apart would print the lower reading's date over the upper reading's depth: the
// texts of both share the move that clears them (the lines and signs stay at their depths),
// drawn smaller where that takes them past the reach, and keep their order: date over depth,
// the upper reading's first; from about 0.55 m on both stand where they are wanted.
TEST(ColumnTextInk, WaterLevelReadingsCloseInDepthKeepTheirTextsApart) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (int apartCm : {20, 30, 40, 80}) {
    SCOPED_TRACE(apartCm);
    TInkPage page(ctWaterLevel);
    TBoringLogData doc;
    const TDepth upper(u"4.50"_s), lower(450000 + 1000 * apartCm);
    for (const auto& [depth, date] : {std::pair{upper, u"2023-10-28"_s}, {lower, u"2023-10-29"_s}}) {
      TDateWaterInfo r;
      r.WaterLevel = depth;
      r.WaterLevelTypeCode = 12;
      r.Date = date;
      doc.DataLists.DateWaterInfos.push_back(r);
    }
    DrawWaterLevelColumn(*page.Log, doc);
    const int y1 = page.Log->DepthToY(upper, false), y2 = page.Log->DepthToY(lower, false);
    const int c = page.Width / 2;
    auto fit = [&](int y, const QString& text) {
      return u"DrawStringFit(%1,%2,%3,34,\"%4\")"_s.arg(c).arg(y).arg(page.Width).arg(text);
    };
    const QStringList texts = page.Recorder->CallTexts({u"DrawStringFit"_s});
    ASSERT_EQ(texts.size(), 4);
    if (apartCm == 80) {
      EXPECT_EQ(texts, (QStringList{fit(y1 - 100, u"4.50"_s), fit(y1 - 400, u"10/28"_s),
                                    fit(y2 - 100, lower.FormatDecimals(2)), fit(y2 - 400, u"10/29"_s)}));
    }
    // Down the column: 10/28, 4.50, 10/29 and the lower depth.
    std::vector<int> ys;
    for (const QString& t : {u"\"10/28\""_s, u"\"4.50\""_s, u"\"10/29\""_s, u'"' + lower.FormatDecimals(2) + u'"'})
      for (const QString& call : texts)
        if (call.endsWith(t + u')')) ys.push_back(call.section(u',', 1, 1).toInt());
    ASSERT_EQ(ys.size(), 4u);
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end())) << texts.join(u' ').toStdString();
    // The lower line stays at its depth (in pieces where the moved texts lie on it).
    EXPECT_FALSE(page.Recorder->CallTexts({u"MoveTo"_s}).filter(u",%1)"_s.arg(y2)).isEmpty());
    const std::vector<TTextInk> inks = TextInks(*page.Recorder);
    ASSERT_EQ(inks.size(), 4u);
    for (const TTextInk& t : inks) {
      ASSERT_FALSE(t.Ink.isEmpty()) << Describe(t);
      EXPECT_GE(t.Ink.left(), 10) << Describe(t);
      EXPECT_LE(t.Ink.right(), page.Width - 10) << Describe(t);
    }
    for (std::size_t i = 0; i < inks.size(); ++i)
      for (std::size_t k = i + 1; k < inks.size(); ++k)
        EXPECT_FALSE(inks[i].Ink.intersects(inks[k].Ink)) << Describe(inks[i]) << " / " << Describe(inks[k]);
  }
}

}  // namespace

namespace {

// Lugeon tests in the rock log's default Lugeon block (297 mm page, value area 7.5 mm, graph
// 52.5 mm, pressure scale 2 MPa, injection 30 L/min), each with a converted Lugeon value of 9.6
// and a critical pressure of 0: the value stands left of the graph at 0.2 MPa, "(9.6)" centred
// on y0 - 0.2 J, the critical pressure on its own pressure, "((0.00))" centred on y0. With
// tests 2 m apart the common pressure scale is J = (2000 - 600) / 2 = 700 per MPa, so the two
// are 1.4 mm apart and overprint; with tests 5 m apart J is the ten-to-one limit 1550 and they
// stand 3.1 mm apart, clear of each other.
TEST(ColumnTextInk, LugeonValueAndCriticalPressureShareTheValueAreaAtTheirPressures) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  // The value at 0.2 MPa, J / 5 above the critical pressure of 0; where that is less than the
  // texts' height (7 points) and 0.2 mm, the value stands that far above it instead.
  struct TCase {
    int ApartM;
    int J;
    int Apart;
  };
  for (const TCase& k : {TCase{2, 700, 247 + 20}, TCase{5, 1550, 1550 / 5}}) {
    SCOPED_TRACE(k.ApartM);
    TInkPage page(ctGraphTests, ltRock2015);
    const TViewerLugeonSetting& lugeon = page.Setting.graph_tests.lugeon;
    ASSERT_TRUE(lugeon.show);
    ASSERT_EQ(lugeon.value_width, 750);
    TBoringLogData doc;
    for (int i = 0; i < 2; ++i) {
      TLugeon t;
      t.TestNo = i + 1;
      t.UpperDepth = TDepth(5.0 + k.ApartM * i);
      t.Depth = TDepth(5.0 + k.ApartM * (i + 1));
      t.PressureMaxScale = 2;
      t.InjectionMaxScale = 30;
      t.LugeonValueClass = 2;
      t.LugeonValue = TFixFloat(2, 960);
      t.CriticalPressure = TFixFloat(3, 0);
      doc.DataLists.Lugeons.push_back(t);
    }
    int x = 0;
    TGraphRangeList ranges;
    DrawLugeonGraph(*page.Log, doc, x, lugeon, ranges, false);
    std::vector<TTextInk> value, critical;
    for (const TTextInk& t : TextInks(*page.Recorder)) {
      if (t.Text == u"(9.6)") value.push_back(t);
      if (t.Text == u"((0.00))") critical.push_back(t);
    }
    ASSERT_EQ(value.size(), 2u);
    ASSERT_EQ(critical.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(value[i].At.x(), 0);
      EXPECT_EQ(critical[i].At.y() - value[i].At.y(), k.Apart) << Describe(value[i]) << " / " << Describe(critical[i]);
      for (const TTextInk* t : {&value[i], &critical[i]}) {
        ASSERT_FALSE(t->Ink.isEmpty());
        EXPECT_GE(t->Ink.left(), 0) << Describe(*t);
        EXPECT_LE(t->Ink.right(), lugeon.value_width) << Describe(*t);
      }
      EXPECT_FALSE(value[i].Ink.intersects(critical[i].Ink)) << Describe(value[i]) << " / " << Describe(critical[i]);
    }
  }
}

}  // namespace

namespace {

void ExpectNoOverprint(const std::vector<TTextInk>& inks);

// A range test of the in-situ tests column: the top depth wanted centred above its line
// (bottom at c - 0.2 mm), the bottom depth centred below the bottom line (top at e + 0.2 mm),
// the name just above and the result right-aligned just below the middle of the range. A test
// of a few centimetres would put the name on the top depth and the result on the bottom depth,
// one of 30 cm (an SPT's range) its bottom line through the result: the texts are placed
// together, each moved the least that clears the one before and kept off the two lines; a
// test of 1 m keeps every text where it is wanted.
TEST(ColumnTextInk, ShortInSituTestKeepsItsTextsApartAndOffItsLines) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (const QString& bottomDepth : {u"5.05"_s, u"5.15"_s, u"5.30"_s, u"6.00"_s}) {
    SCOPED_TRACE(bottomDepth.toStdString());
    TInkPage page(ctTests);
    TBoringLogData doc;
    TSiteTest test;
    test.TestName = u"現場密度試験"_s;
    test.UpperDepth = TDepth(u"5.00"_s);
    test.Depth = TDepth(bottomDepth);
    test.TestResult = u"N=12"_s;
    doc.DataLists.SiteTests.push_back(test);
    DrawTestsColumn(*page.Log, doc);
    const int w = page.Width;
    const int c = page.Log->DepthToY(test.UpperDepth, false), e = page.Log->DepthToY(test.Depth, true);
    const int m = (c + e) / 2;
    auto fit = [](int x, int y, int width, int align, const QString& text) {
      return u"DrawStringFit(%1,%2,%3,%4,\"%5\")"_s.arg(x).arg(y).arg(width).arg(align).arg(text);
    };
    const QStringList texts = page.Recorder->CallTexts({u"DrawStringFit"_s});
    ASSERT_EQ(texts.size(), 4);
    if (bottomDepth == u"6.00"_s) {
      EXPECT_EQ(texts, (QStringList{fit(w / 2, c - 20, w, 34, u"5.00"_s), fit(w / 2, m, w, 34, test.TestName),
                                    fit(w, m, w, 12, test.TestResult), fit(w / 2, e + 20, w, 10, bottomDepth)}));
    }
    const std::vector<TTextInk> inks = TextInks(*page.Recorder);
    ASSERT_EQ(inks.size(), 4u);
    for (const TTextInk& t : inks) {
      ASSERT_FALSE(t.Ink.isEmpty()) << Describe(t);
      EXPECT_GE(t.Ink.left(), 0) << Describe(t);
      EXPECT_LE(t.Ink.right(), w) << Describe(t);
      // No horizontal line through the middle three fifths of the text.
      const int fifth = t.Ink.height() / 5;
      const QList<TZrDrawCall>& calls = page.Recorder->Calls();
      std::set<int> lineYs;
      for (qsizetype i = 1; i < calls.size(); ++i) {
        const TZrDrawCall &from = calls[i - 1], &to = calls[i];
        if (from.Name != u"MoveTo" || to.Name != u"LineTo" || from.Args[1] != to.Args[1]) continue;
        const int y = from.Args[1], left = std::min(from.Args[0], to.Args[0]), right = std::max(from.Args[0], to.Args[0]);
        lineYs.insert(y);
        EXPECT_FALSE(y > t.Ink.top() + fifth && y < t.Ink.bottom() - fifth && left < t.Ink.right() && right > t.Ink.left())
            << Describe(t) << " line " << y;
      }
      // The 1 m test's two lines are drawn (in pieces where texts lie on them), so the check
      // above looked at them.
      if (bottomDepth == u"6.00"_s) {
        EXPECT_EQ(lineYs.count(c), 1u) << Describe(t);
        EXPECT_EQ(lineYs.count(e), 1u) << Describe(t);
      }
    }
    ExpectNoOverprint(inks);
  }
}

// Every pair of texts whose inks overlap (a 0.05 mm touch allowed).
void ExpectNoOverprint(const std::vector<TTextInk>& inks) {
  for (size_t i = 0; i < inks.size(); ++i)
    for (size_t k = i + 1; k < inks.size(); ++k) {
      if (inks[i].Ink.isEmpty() || inks[k].Ink.isEmpty()) continue;
      if (inks[i].Ink.adjusted(5, 5, -5, -5).intersects(inks[k].Ink.adjusted(5, 5, -5, -5)))
        ADD_FAILURE() << Describe(inks[i]) << " overprints " << Describe(inks[k]);
    }
}

TBoringLogData TubeBitRuns(std::initializer_list<std::pair<QString, QString>> runs) {
  TBoringLogData doc;
  int depth = 300000;
  for (const auto& [tube, bit] : runs) {
    TTubeBit r;
    depth += 30000;  // runs of 0.3 m
    r.Depth = TDepth(depth);
    r.CoreTubeName = tube;
    r.BitName = bit;
    doc.DataLists.TubeBits.push_back(r);
  }
  return doc;
}

// Texts of neighbouring records: tube and bit texts of 0.3 m runs (short codes and full
// names), the dates of days ending 0.05 m apart, the core length "0" and the RQD "[0]" of one
// interval, and the upper depth of a test starting at 0.15 m against the column header above
// the log top and its own line; on both page widths.
TEST(ColumnTextInk, TextsOfNeighbouringRecordsDoNotOverprint) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (int width : {pwA4, pwA3}) {
    SCOPED_TRACE(testing::Message() << "page width " << width);
    for (const bool shortNames : {true, false}) {
      SCOPED_TRACE(shortNames ? "short names" : "full names");
      TInkPage page(ctDrillingInfo2, ltRock2015, width);
      TDrillingInfoColumnSetting& d = page.Setting.drilling_info;
      d = TDrillingInfoColumnSetting();
      d.show_tube_and_bit = true;
      d.use_short_name = shortNames;
      d.column_width = 400;
      const TBoringLogData doc = TubeBitRuns({{u"シングルコアチューブ"_s, u""_s},
                                              {u""_s, u"メタルクラウン"_s},
                                              {u""_s, u"打ち込み"_s},
                                              {u"シュー"_s, u""_s},
                                              {u"ダブル"_s, u"ダイヤモンド"_s}});
      DrawDrillingInfoColumns(*page.Log, doc);
      ExpectNoOverprint(TextInks(*page.Recorder));
    }
    {
      SCOPED_TRACE("dates");
      TInkPage page(ctDrillingInfo2, ltRock2015, width);
      TDrillingInfoColumnSetting& d = page.Setting.drilling_info;
      d = TDrillingInfoColumnSetting();
      d.show_date = true;
      d.column_width = 400;
      TBoringLogData doc;
      for (const auto& [depth, date] : {std::pair{u"3.00"_s, u"2023-11-25"_s}, {u"3.05"_s, u"2023-11-29"_s},
                                        {u"3.08"_s, u"2023-11-30"_s}, {u"6.00"_s, u"2023-12-01"_s}}) {
        TDateDrillingInfo day;
        day.DrilledDepth = TDepth(depth);
        day.Date = date;
        doc.DataLists.DateDrillingInfos.push_back(day);
      }
      DrawDrillingInfoColumns(*page.Log, doc);
      const std::vector<TTextInk> inks = TextInks(*page.Recorder);
      EXPECT_EQ(inks.size(), 4u);
      ExpectNoOverprint(inks);
    }
    {
      SCOPED_TRACE("core length and RQD");
      TInkPage page(ctCoreAndRqd, ltRock2015, width);
      TViewerCoreRqdSetting& s = page.Setting.core_and_rqd;
      s.show_rqd = s.show_max_core_length = s.show_core_aquisition = true;
      TBoringLogData doc;
      for (int metres : {1, 2}) {
        TCoreLengthInfo c;
        c.Depth = TDepth(metres * 100000);
        c.RQD = 0;
        c.MaxCoreLength = 0;
        doc.DataLists.CoreLengthInfos.push_back(c);
        TDrillingCoreInfo r;
        r.Depth = TDepth(metres * 100000);
        r.CoreRecovery = 0;
        doc.DataLists.DrillingCoreInfos.push_back(r);
      }
      DrawCoreLengthRQDColumns(*page.Log, doc);
      const std::vector<TTextInk> inks = TextInks(*page.Recorder);
      EXPECT_EQ(inks.size(), 6u);
      ExpectNoOverprint(inks);
    }
    {
      SCOPED_TRACE("SPT upper depth");
      TInkPage page(ctSimpleSpt, ltRock2015, width);
      TBoringLogData doc;
      TSPT test;
      test.UpperDepth = TDepth(u"0.15"_s);
      test.Depth = TDepth(u"0.45"_s);
      test.TotalBlows = 12;
      test.TotalPenetration = 300;
      doc.DataLists.SPTs.push_back(test);
      DrawSPTColumn(*page.Log, doc);
      // Below the log top, where the header ends, and below its own line, clear of it.
      const int line = page.Log->DepthToY(test.UpperDepth, false);
      int found = 0;
      for (const TTextInk& t : TextInks(*page.Recorder)) {
        if (t.Text != u"0.15"_s) continue;
        ++found;
        EXPECT_GE(t.Ink.top(), line + 10) << Describe(t) << " line " << line;
      }
      EXPECT_EQ(found, 1);
    }
  }
}

}  // namespace
