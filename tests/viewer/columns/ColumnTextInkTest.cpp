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
#include "ZrDrawDisp.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrTextFace.h"

#include <QImage>
#include <algorithm>
#include <tuple>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TTextInk {
  QString Text;
  QPoint At;  // the recorded reference point (page units)
  QRect Ink;  // the ink box in page units, empty when nothing was inked
};

bool IsTextCall(const TZrDrawCall& c) {
  return c.Name == u"DrawString" || c.Name == u"DrawStringFit" || c.Name == u"DrawStringBox";
}

// Replays the font state of the calls before index `upTo` and the text call at it on a screen
// bitmap (one pixel per 0.01 mm) of 24 mm around the text's point.
TTextInk InkOf(const QList<TZrDrawCall>& calls, qsizetype upTo) {
  const TZrDrawCall& t = calls[upTo];
  const int x = t.Args[0], y = t.Args[1];
  constexpr int kHalf = 1200;
  TZrDrawIF draw;
  draw.SetType(0);
  draw.SetPageSize(2 * kHalf, 2 * kHalf);
  draw.BeginDraw();
  for (qsizetype i = 0; i < upTo; ++i) {
    const TZrDrawCall& c = calls[i];
    if (c.Name == u"SetStandardFont") draw.SetStandardFont(c.Args[0]);
    else if (c.Name == u"SetFontHeight") draw.SetFontHeight(c.Args[0]);
    else if (c.Name == u"SetFontWidthRatio") draw.SetFontWidthRatio(c.Args[0]);
    else if (c.Name == u"SetFontAngle") draw.SetFontAngle(c.Args[0]);
    else if (c.Name == u"SetFontName") draw.BackEnd()->SetFontName(c.Text);
    else if (c.Name == u"SetFontStyle") draw.BackEnd()->SetFontStyle(c.Args[0], c.Args[1], c.Args[2]);
  }
  draw.SetFontColor(0);
  draw.SetOrigin(kHalf - x, kHalf - y);
  if (t.Name == u"DrawString") draw.DrawString(x, y, t.Args[2], t.Text);
  else if (t.Name == u"DrawStringFit") draw.DrawStringFit(x, y, t.Args[2], t.Args[3], t.Text);
  else draw.DrawStringBox(x, y, t.Args[2], t.Args[3], t.Text);
  draw.EndDraw();
  const QImage& image = static_cast<TZrDrawDisp*>(draw.BackEnd())->Bitmap();
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int yy = 0; yy < image.height(); ++yy) {
    const uchar* row = image.constScanLine(yy);
    for (int xx = 0; xx < image.width(); ++xx)
      if (row[3 * xx] + row[3 * xx + 1] + row[3 * xx + 2] < 3 * 160) {
        left = std::min(left, xx);
        right = std::max(right, xx);
        top = std::min(top, yy);
        bottom = std::max(bottom, yy);
      }
  }
  TTextInk ink{t.Text, QPoint(x, y), {}};
  if (right >= 0) ink.Ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(x - kHalf, y - kHalf);
  return ink;
}

std::vector<TTextInk> TextInks(const TZrDrawRecorder& recorder) {
  std::vector<TTextInk> inks;
  const QList<TZrDrawCall>& calls = recorder.Calls();
  for (qsizetype i = 0; i < calls.size(); ++i)
    if (IsTextCall(calls[i])) inks.push_back(InkOf(calls, i));
  return inks;
}

// A recorder that answers CalcTextWidthRatio as the screen back end does with the font state
// recorded so far, so that texts condensed by a measured ratio are recorded condensed.
class TMeasuringRecorder : public TZrDrawRecorder {
 public:
  int CalcTextWidthRatio(int width, QString text) override {
    TZrDrawRecorder::CalcTextWidthRatio(width, text);
    TZrDrawIF draw;
    draw.SetType(0);
    draw.SetPageSize(100, 100);
    draw.BeginDraw();
    for (const TZrDrawCall& c : Calls()) {
      if (c.Name == u"SetStandardFont") draw.SetStandardFont(c.Args[0]);
      else if (c.Name == u"SetFontHeight") draw.SetFontHeight(c.Args[0]);
      else if (c.Name == u"SetFontWidthRatio") draw.SetFontWidthRatio(c.Args[0]);
    }
    const int ratio = draw.CalcTextWidthRatio(width, text);
    draw.EndDraw();
    return ratio;
  }
};

// The 297 mm page at 1:100 with the soil SPT defaults, only the one column shown at x 0 with
// its default width; the log bottom at 20 m.
struct TInkPage {
  explicit TInkPage(int kind) {
    Setting.SetPageWidth(pwA3);
    Setting.SetLogType(ltSoilSpt2015, true);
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

std::string Describe(const TTextInk& t) {
  return QStringLiteral("\"%1\" at %2,%3 ink %4..%5 x %6..%7")
      .arg(t.Text)
      .arg(t.At.x())
      .arg(t.At.y())
      .arg(t.Ink.left())
      .arg(t.Ink.right())
      .arg(t.Ink.top())
      .arg(t.Ink.bottom())
      .toStdString();
}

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

TEST(ColumnTextInk, DepthScaleLabelsBelow100MetresKeepClearOfTheirTicks) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  TInkPage page(ctScale);
  page.Log->BottomDepth = TDepth(u"150"_s);
  page.Log->LogBottomY = 150000;
  page.Log->DataBottomY = 150000;
  DrawDepthScaleColumn(*page.Log, nullptr);
  const int longTick = 200;  // the 297 mm page's long tick from the column's left edge
  int checked = 0;
  for (const TTextInk& t : TextInks(*page.Recorder)) {
    if (t.Text.size() < 3) continue;
    ++checked;
    EXPECT_GT(t.Ink.left(), longTick) << Describe(t) << " width " << page.Width;
  }
  EXPECT_GT(checked, 40);
}

// Every sub-column of the drilling information column filled, with the widest texts the data
// give (a pressure of 10.0, four-digit volumes, both type codes and names): each text's ink
// stays inside its own 4 mm sub-column, clear of the sub-column rules, and keeps a readable
// height (digits of 9 points stand about 2.3 mm; fitting condenses only their width).
TEST(ColumnTextInk, DrillingInfoTextsStayInsideTheirSubColumns) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (const auto& [kind, logType] : {std::pair{ctDrillingInfo2, ltRock2015}, {ctDrillingInfo1, ltRockOldJacic}}) {
    SCOPED_TRACE(logType);
    TInkPage page(kind);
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
    DrawDrillingInfoColumns(*page.Log, doc);
    const std::vector<TTextInk> inks = TextInks(*page.Recorder);
    ASSERT_GE(inks.size(), 12u);
    for (const TTextInk& t : inks) {
      ASSERT_FALSE(t.Ink.isEmpty()) << Describe(t);
      const int left = t.At.x() / 400 * 400;  // every text is anchored at its sub-column's centre
      EXPECT_GE(t.Ink.left(), left + 7) << Describe(t);
      EXPECT_LE(t.Ink.right(), left + 400 - 7) << Describe(t);
      const bool digits =
          std::all_of(t.Text.begin(), t.Text.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u'/'; });
      if (digits) {
        EXPECT_GE(t.Ink.height(), 180) << Describe(t);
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
