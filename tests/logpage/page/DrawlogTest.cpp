// The page drawer: depth conversion, depth range and page size, the draw order's frame on the
// recorder, the column frame, the print stamp through a PDF, and a real document's page.
#include "Bedioreadfile.h"
#include "Borhachif.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawcolumnframe.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "HachTestSupport.h"
#include "Logstump.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawRecorder.h"
#include "ZrLogPageFixture.h"
#include "ZrMetafile.h"
#include "ZrTestSupport.h"
#include "Zrjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the depth from decimal text; the raw value counts 0.00001 m, so "12.34" becomes 1234000.
TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// A drawer on a recorder reporting the given type, with its own layout.
struct TRecordedLog {
  // The recorder's address is taken before its ownership moves into the drawer, so Recorder is
  // valid only as long as Log lives.
  explicit TRecordedLog(int type = 1) {
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), type);
    Log->SetSetting(&Setting, nullptr);
  }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  // The drawer keeps a pointer to this layout and sees later changes to it. It is declared before
  // Log, so it is destroyed after the drawer that points to it.
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

// A document whose layers end at the given depth.
TBoringLogData LayersTo(const char* depth) {
  // The total length stays unset, so the deepest depth of this document comes from its single
  // layer.
  TBoringLogData doc;
  TRockSoil layer;
  layer.Depth = Metres(depth);
  doc.DataLists.RockSoils.push_back(layer);
  return doc;
}

TEST(DrawLogCommon, ConvertsDepthsTextsAndSizePairs) {
  TDrawLogCommon c;
  // No conversion in the table yields 777, so that result shows the depth was clipped to the log's
  // bottom.
  c.LogBottomY = 777;
  struct TCase {
    int Scale;
    const char* Depth;
    bool Clip;
    const char* Bottom;  // nullptr: unset
    int Y;
  };
  // Raw depth divided by the scale, fraction dropped: 1234500 / 200 = 6172.5 gives 6172. With
  // clipping, a depth equal to the bottom is still converted, one raw step deeper gives
  // LogBottomY, and so does any depth while the bottom is unset. Without clipping, 2000001 / 100
  // stays 20000.
  const TCase cases[] = {
      {100, "12.345", false, nullptr, 12345}, {200, "12.345", false, nullptr, 6172},
      {100, "-0.015", false, nullptr, -15},   {100, "5", true, nullptr, 777},
      {100, "20.00000", true, "20", 20000},  {100, "20.00001", true, "20", 777},
      {100, "20.00001", false, "20", 20000},
  };
  for (const TCase& t : cases) {
    c.Scale = t.Scale;
    c.BottomDepth = t.Bottom ? Metres(t.Bottom) : TDepth();
    TDepth d = Metres(t.Depth);
    EXPECT_EQ(c.DepthToY(d, t.Clip), t.Y) << t.Depth << " 1:" << t.Scale;
  }
  c.Scale = 100;
  EXPECT_EQ(c.ToPaper(-1500), -15);
  // The bottom line itself already counts as below the log.
  EXPECT_TRUE(c.IsBelowLogBottom(777));
  EXPECT_FALSE(c.IsBelowLogBottom(776));
  for (int size : {1, 2, 0, 3}) {
    c.PageSize = size;
    // Only size 1 takes the first value; 0 and 3 fall to the second one just as 2 does.
    EXPECT_EQ(c.PickBySize(7, 9), size == 1 ? 7 : 9) << size;
  }
  // Missing numbers print as blank text, while a real zero must still appear.
  EXPECT_EQ(c.IntText(-1), u""_s);
  EXPECT_EQ(c.IntText(kNoValueInt), u""_s);
  EXPECT_EQ(c.IntText(0), u"0"_s);
  EXPECT_EQ(c.NumberText(2, TDepth(-1)), u""_s);
  EXPECT_EQ(c.NumberText(2, TDepth()), u""_s);
  EXPECT_EQ(c.NumberText(2, Metres("1.5")), u"1.50"_s);
}

// Checks how the bottom mode, the deepest data and the margin fix the three bottoms, and that the
// page height is the log's top plus the log's bottom, with 1000 more on the screen.
TEST(DrawLog, FixesDepthRangeAndPageSizeByMode) {
  struct TCase {
    const char* Name;
    int Mode;
    const char* Deepest;  // nullptr: no data
    int Margin;
    int Type;
    int PageWidth;
    int BottomDepth;
    int DataBottomY;
    int LogBottomY;
  };
  // Automatic mode goes up to a full metre and adds 200: 12.34 m gives 13 m and 13000 + 200 =
  // 13200, while exactly 13 m is not pushed to 14. A user margin of 5 adds 500 to 12340 and leaves
  // the bottom depth at the data. Fixed depth takes the layout's 30 m for the log and keeps the
  // data's own end apart, at 0 without data.
  const TCase cases[] = {
      {"automatic 12.34", lbAutomatic, "12.34", 10, 3, pwA4, 1300000, 13200, 13200},
      {"automatic 13.00000", lbAutomatic, "13.00000", 10, 3, pwA4, 1300000, 13200, 13200},
      {"automatic no data", lbAutomatic, nullptr, 10, 3, pwA4, 2020000, 20200, 20200},
      {"margin 5", lbUserMargin, "12.34", 5, 3, pwA4, 1234000, 12840, 12840},
      {"margin unset", lbUserMargin, "12.34", kNoValueInt, 3, pwA4, 1234000, 12340, 12340},
      {"margin no data", lbUserMargin, nullptr, 5, 3, pwA4, 2020000, 20200, 20200},
      {"fixed 30 m", lbFixDepth, "12.34", 10, 3, pwA3, 3000000, 12340, 30000},
      {"fixed no data", lbFixDepth, nullptr, 10, 3, pwA3, 3000000, 0, 30000},
      {"automatic on screen", lbAutomatic, "12.34", 10, 1, pwA4, 1300000, 13200, 13200},
  };
  for (const TCase& t : cases) {
    TRecordedLog r(t.Type);
    r.Setting.log_bottom = t.Mode;
    r.Setting.margin_bottom = t.Margin;
    r.Setting.bottom = Metres("30");
    r.Setting.page_width = t.PageWidth;
    // The fixture's constructor has already handed over the default layout; the paper width was
    // changed since, so the layout is set again.
    r.Log->SetSetting(&r.Setting, nullptr);
    TBoringLogData doc = t.Deepest ? LayersTo(t.Deepest) : TBoringLogData();
    const int height = r.Log->CalcPageSize(&doc);
    EXPECT_EQ(r.Log->BottomDepth.GetValue(), t.BottomDepth) << t.Name;
    EXPECT_EQ(r.Log->DataBottomY, t.DataBottomY) << t.Name;
    EXPECT_EQ(r.Log->LogBottomY, t.LogBottomY) << t.Name;
    EXPECT_EQ(r.Log->PageWidth, t.PageWidth == pwA4 ? 21000 : 29700) << t.Name;
    const int screenExtra = t.Type == 1 ? 1000 : 0;
    EXPECT_EQ(height, r.Log->GetLogTop() + t.LogBottomY + screenExtra) << t.Name;
    EXPECT_EQ(r.Log->PageHeight, height) << t.Name;
  }
  // The same data on the screen and the printer: 1000 apart.
  TRecordedLog screen(1), printer(3);
  TBoringLogData doc = LayersTo("12.34");
  EXPECT_EQ(screen.Log->CalcPageSize(&doc) - printer.Log->CalcPageSize(&doc), 1000);
  // Without a document the page is the fixed-depth one: the layout's bottom, 20 m when unset.
  TRecordedLog empty(3);
  empty.Setting.bottom = TDepth();
  empty.Log->CalcPageSize(nullptr);
  EXPECT_EQ(empty.Log->BottomDepth.GetValue(), 2000000);
  EXPECT_EQ(empty.Log->LogBottomY, 20000);
}

TEST(DrawLog, LayoutFileBottomsAtOrAboveTheTopKeepThePageTheRightWayUp) {
  struct TCase {
    const char* Name;
    std::int32_t Bottom;  // raw value written as "bottom"
    int BottomDepth;
  };
  // A bottom of zero or less would leave no height for the log, so 20 m takes its place; the
  // largest raw value is positive and is kept.
  const TCase cases[] = {
      {"bottom 0", 0, 2000000},
      {"bottom -5 m", -500000, 2000000},
      {"bottom largest", 2147483647, 2147483647},
  };
  TLogViewerSettingData written;
  written.log_bottom = lbFixDepth;
  written.hach_data.rock = {HachItem(hctRock, 531111000, u"礫"_s)};  // a layout body needs a hatch set
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.Name);
    TZrJsonObject json;
    ASSERT_TRUE(written.WriteSettings(json));
    // Only the "bottom" member is swapped in an otherwise valid layout, so the raw number reaches
    // the reader as a file would bring it.
    for (TZrJsonNodePtr& member : json.Members)
      if (member->Key == u"bottom"_s) member = NewJsonInteger(u"bottom"_s, t.Bottom);
    TRecordedLog r(3);
    ASSERT_TRUE(r.Setting.ReadSettings(json, 102));
    ASSERT_EQ(r.Setting.log_bottom, lbFixDepth);
    r.Log->SetSetting(&r.Setting, nullptr);
    TBoringLogData doc = LayersTo("12.34");
    const int height = r.Log->CalcPageSize(&doc);
    EXPECT_EQ(r.Log->BottomDepth.GetValue(), t.BottomDepth);
    // Whole-number division at 1:100: 2147483647 / 100 gives 21474836.
    EXPECT_EQ(r.Log->LogBottomY, t.BottomDepth / 100);
    EXPECT_GT(r.Log->LogBottomY, 0);
    EXPECT_GT(height, r.Log->GetLogTop());
  }
}

TEST(DrawLog, AutomaticBottomOfTheDeepestLengthStaysWithinTheDepthRange) {
  // A mistyped total length in the last metre below the depth type's limit: the next metre
  // lies beyond it, so the bottom is held at the largest depth.
  for (const char* deepest : {"21474.5", "21474.83647"}) {
    SCOPED_TRACE(deepest);
    TRecordedLog r(3);
    r.Setting.log_bottom = lbAutomatic;
    r.Log->SetSetting(&r.Setting, nullptr);
    TBoringLogData doc = LayersTo("12.34");
    // This length is far below the 12.34 m layer, and the deeper of the two decides the bottom.
    doc.Info.TotalLength = Metres(deepest);  // the total length, typed wrong
    const int height = r.Log->CalcPageSize(&doc);
    // Rounding 21474.5 m up would need the raw value 2147500000, which is more than the 32-bit
    // maximum of 2147483647.
    EXPECT_EQ(r.Log->BottomDepth.GetValue(), 2147483647);
    EXPECT_EQ(r.Log->DataBottomY, 2147483647 / 100 + 200);
    EXPECT_GT(height, r.Log->LogBottomY);
    // Drawing must also get through with the log's bottom at this extreme, not just the size
    // calculation.
    EXPECT_TRUE(r.Log->Draw(&doc, 0, false, false));
  }
  TRecordedLog r(3);
  TBoringLogData doc = LayersTo("21473.5");
  r.Log->CalcPageSize(&doc);
  // 21473.5 m rounds up to 21474 m, raw 2147400000, which still fits; the limit must not take hold
  // a metre too early.
  EXPECT_EQ(r.Log->BottomDepth.GetValue(), 2147400000);
}

// A core run counts towards the deepest depth only if it has a drilling speed, and the list counts
// only while its column is shown.
TEST(DrawLog, DeepestDepthTakesTheLastCoreRunWithASpeed) {
  TRecordedLog r(3);
  // Leaves the drilling column as the only one shown, so no other column's list can add a depth.
  for (TColumnSetting& c : r.Setting.columns) c.show = c.column_type == ctDrillingInfo2;
  TBoringLogData doc = LayersTo("3");
  for (const char* depth : {"4", "7", "9"}) {
    TDrillingCoreInfo run;
    run.Depth = Metres(depth);
    doc.DataLists.DrillingCoreInfos.push_back(run);
  }
  // Only the 7 m run gets a speed, so the deeper run at 9 m is passed over and the answer is 7 m.
  doc.DataLists.DrillingCoreInfos[1].DrillingSpeed = 120;
  EXPECT_EQ(r.Log->GetDeepestDepth(&doc).GetValue(), 700000);
  // Asking for the deepest depth changes no page geometry: the data's bottom is still the one for
  // no data, 20000 + 200.
  EXPECT_EQ(r.Log->DataBottomY, 20200);
  // A hidden column's list counts for nothing; the total length is the start.
  r.Setting.FindColumn(ctDrillingInfo2)->show = false;
  // With the column hidden the runs drop out, and the 3 m layer remains even though no column is
  // shown.
  EXPECT_EQ(r.Log->GetDeepestDepth(&doc).GetValue(), 300000);
  doc.Info.TotalLength = Metres("5.5");
  // The total length of 5.5 m is deeper than the 3 m layer, so it wins.
  EXPECT_EQ(r.Log->GetDeepestDepth(&doc).GetValue(), 550000);
  EXPECT_TRUE(r.Log->GetDeepestDepth(nullptr).IsNoValue());
}

TEST(DrawLog, ConvertsPageYAndDepthRectangles) {
  TRecordedLog r;
  // The geometry is set by hand, so the conversions are tested without a page size calculation. At
  // 1:100 one metre is 1000 page units: 1234 below the log's top is 1.234 m, and the span from 1 m
  // to 2.5 m runs from 16000 to 17500.
  r.Log->LogTop = 15000;
  r.Log->LogLeft = 1400;
  r.Log->LogWidth = 19000;
  EXPECT_EQ(r.Log->YToDepth(15000 + 1234).GetValue(), 123400);
  const TZrRect rect = r.Log->GetDepthRect(Metres("1"), Metres("2.5"));
  EXPECT_EQ(rect, (TZrRect{1400, 16000, 20400, 17500}));
}

// Follows one whole Draw on the recorder, with and without a document: the state it opens with,
// the geometry it sets, and the header coming before the frame.
TEST(DrawLog, DrawOpensTheStateAndDrawsTheFrameAfterTheHeader) {
  for (bool withDoc : {false, true}) {
    TRecordedLog r(3);
    TBoringLogData doc = LayersTo("12.34");
    const TBoringLogData* d = withDoc ? &doc : nullptr;
    r.Log->CalcPageSize(d);
    // A hatch range left over from earlier; Draw has to empty the list, or it would carry into the
    // new page.
    r.Log->HachIF->AddRange(1, Metres("1"), Metres("2"));
    // Drops the calls made so far, so that the first recorded call is the first one of Draw.
    r.Recorder->Clear();
    EXPECT_TRUE(r.Log->Draw(d, 4, false, false));
    EXPECT_EQ(r.Log->DocIndex, 4);
    EXPECT_TRUE(r.Log->HachIF->Drawer().Ranges().empty());
    const QStringList calls = r.Calls();
    // Stops here if too little was drawn, before the list is cut and its last entry read.
    ASSERT_GE(calls.size(), 6);
    EXPECT_EQ(calls.mid(0, 5), (QStringList{u"BeginDraw()"_s, u"SetLineWidth(1)"_s, u"SetStandardFont(2)"_s,
                                            u"SetFontHeight(207)"_s, u"SetFontWidthRatio(100)"_s}));
    EXPECT_EQ(calls.last(), u"EndDraw()"_s);
    // The 210 mm page: log area from (1400, 6900 + 500 + 3600), header band from 7400.
    EXPECT_EQ(r.Log->LogLeft, 1400);
    EXPECT_EQ(r.Log->LogWidth, 19000);
    EXPECT_EQ(r.Log->LogTop, 11000);
    EXPECT_EQ(r.Log->HeaderTop, 7400);
    EXPECT_EQ(r.Log->HeaderHeight, 3600);
    // The frame's top border at the header's top, in line width 3.
    EXPECT_TRUE(calls.contains(u"MoveTo(1400,7400)"_s));
    // The right end is the log's left plus its width, 1400 + 19000.
    EXPECT_TRUE(calls.contains(u"LineTo(20400,7400)"_s));
    // The header leaves standard font 1 behind before the frame starts.
    // (The title block before it draws its own frame in width 3.)
    const qsizetype header = calls.lastIndexOf(u"SetStandardFont(1)"_s, calls.indexOf(u"MoveTo(1400,7400)"_s));
    // The search ran backwards from the frame's first MoveTo, so this is the last font change
    // before the frame; a result of -1 would mean the header drew no such call.
    ASSERT_GE(header, 0);
    EXPECT_GT(calls.indexOf(u"SetLineWidth(3)"_s, header), header);
  }
}

// The first page carries only the title block and header band, the legend page the end of the log
// area; both shift LogTop to suit.
TEST(DrawLog, HeaderAndFramePageAndLegendPage) {
  TRecordedLog r(3);
  TBoringLogData doc = LayersTo("12.34");
  r.Log->CalcPageSize(&doc);
  r.Recorder->Clear();
  EXPECT_TRUE(r.Log->DrawHeaderAndFrame(&doc));
  EXPECT_EQ(r.Log->LogTop, 0);
  const QStringList calls = r.Calls();
  EXPECT_EQ(calls.first(), u"BeginDraw()"_s);
  EXPECT_EQ(calls.last(), u"EndDraw()"_s);
  // Closed at the header's bottom: the sides run 3600 from the band's top at 7400.
  EXPECT_TRUE(calls.contains(u"LineTo(1400,11000)"_s));
  // A side line this long would mean that the frame was drawn around the log body too.
  EXPECT_FALSE(calls.contains(u"LineTo(1400,%1)"_s.arg(11000 + r.Log->LogBottomY)));
  EXPECT_TRUE(r.Log->DrawLegendPage(&doc));
  // The log is moved up until its bottom lies 300 above the page origin: with a bottom of 13200,
  // LogTop is -13500.
  EXPECT_EQ(r.Log->LogTop, -r.Log->LogBottomY - 300);
  EXPECT_GE(r.Log->LegendHeight, 1200);  // the block measured: title and frame at least
}

TEST(DrawLog, GeometryEntryPointsPlaceTitleBlockBandAndLog) {
  struct TCase {
    int LogType, PageWidth, TitleHeight, Left, Width, HeaderTop, HeaderHeight, LogTop;
  };
  // The header band starts 500 below the title block, so 6900 gives 7400, and the log follows
  // directly: 7400 + 3600 = 11000. The old landslide layout starts its band after 100 and leaves
  // another 100 before the log: 7000 + 2500 + 100 = 9600. An unknown log type gets the same
  // figures as ltRock2015.
  const TCase cases[] = {
      {ltRock2015, pwA4, 6900, 1400, 19000, 7400, 3600, 11000},
      {ltRock2015, pwA3, 10100, 900, 27700, 10600, 4400, 15000},
      {ltSoilOldJacic, pwA4, 6900, 1400, 19000, 7400, 3400, 10800},
      {ltRockOldJacic, pwA3, 10100, 900, 27700, 10600, 4000, 14600},
      {ltSlideOld, pwA4, 6900, 1400, 19000, 7000, 2500, 9600},
      {ltSlideOld, pwA3, 10100, 900, 27700, 10200, 2500, 12800},
      {999, pwA3, 10100, 900, 27700, 10600, 4400, 15000},
  };
  for (const TCase& t : cases) {
    TRecordedLog r;
    r.Setting.log_type = t.LogType;
    r.Setting.page_width = t.PageWidth;
    r.Log->SetSetting(&r.Setting, nullptr);
    int left = 0, width = 0, top = 0, height = 0;
    GetLogExtent(*r.Log, left, width);
    r.Log->GetHeaderArea(top, height);
    // Comparing the six figures as one array shows all of them when a case fails.
    EXPECT_EQ((std::array{GetTitleHeight(*r.Log), left, width, top, height, r.Log->GetLogTop()}),
              (std::array{t.TitleHeight, t.Left, t.Width, t.HeaderTop, t.HeaderHeight, t.LogTop}))
        << t.LogType << " " << t.PageWidth;
  }
}

// The clip lies 11 units inside each edge of the column: for left 1000 and width 600, a line from
// 0 to 3000 is cut to 1011 and 1589.
TEST(DrawLog, ColumnClipCutsALineAcrossTheColumn) {
  TRecordedLog r;
  r.Log->LogBottomY = 5000;
  r.Log->SetColumnClip(1000, 600);
  r.Log->Facade->MoveTo(0, 100);
  r.Log->Facade->LineTo(3000, 100);
  EXPECT_EQ(r.Calls({u"MoveTo"_s, u"LineTo"_s}), (QStringList{u"MoveTo(1011,100)"_s, u"LineTo(1589,100)"_s}));
}

// SetSetting repairs the caller's layout in place: a graph range whose ends are equal or reversed
// is replaced by that graph's own default range.
TEST(DrawLog, SettingRepairsRangesAndTakesAUsableScale) {
  TRecordedLog r;
  r.Setting.graph_tests.groundwater.min_value = 500;
  r.Setting.graph_tests.groundwater.max_value = 500;
  r.Setting.graph_tests.ps.min_value = 3000;
  r.Setting.graph_tests.ps.max_value = 100;
  // Without a log column there is no width to take over, so the hatch drawer must fall back to its
  // own 600.
  r.Setting.columns.erase(std::remove_if(r.Setting.columns.begin(), r.Setting.columns.end(),
                                         [](const TColumnSetting& c) { return c.column_type == ctLog; }),
                          r.Setting.columns.end());
  r.Log->SetSetting(&r.Setting, nullptr);
  EXPECT_EQ(r.Setting.graph_tests.groundwater.min_value, 10);
  EXPECT_EQ(r.Setting.graph_tests.groundwater.max_value, 25000);
  EXPECT_EQ(r.Setting.graph_tests.ps.min_value, 0);
  EXPECT_EQ(r.Setting.graph_tests.ps.max_value, 2000);
  EXPECT_EQ(r.Log->HachIF->GetColumnWidth(), 600);
  // Depths are divided by the scale, so zero cannot be used and a negative one would turn the log
  // upside down; both become 100.
  for (int scale : {0, -100}) {
    TRecordedLog s(3);
    s.Setting.scale = scale;
    s.Log->SetSetting(&s.Setting, nullptr);
    // The drawer, the hatch drawer and the back end each hold a scale, and the three must agree or
    // the hatches would not meet the lines.
    EXPECT_EQ(s.Log->Scale, 100) << scale;
    EXPECT_EQ(s.Log->HachIF->GetDepthDivisor(), 100) << scale;
    EXPECT_EQ(s.Recorder->GetScale(), 100) << scale;
    TBoringLogData doc = LayersTo("12.34");
    s.Log->CalcPageSize(&doc);
    EXPECT_EQ(s.Log->LogBottomY, 13200) << scale;
    EXPECT_TRUE(s.Log->Draw(&doc, 0, false, false));
    // After the change of draw type the back end must report the repaired scale, not the layout's
    // raw one.
    s.Log->SetDrawType(1);
    EXPECT_EQ(s.Log->Facade->BackEnd()->GetScale(), 100) << scale;
  }
}

// A layout of the given shown columns (kind, x, width, space) over a 19000 wide log.
struct TFrameCase {
  TRecordedLog R{3};
  explicit TFrameCase(int logType, std::vector<std::array<int, 4>> shown, bool ageApart = false) {
    R.Setting.log_type = logType;
    R.Setting.geological_age_indipended = ageApart;
    for (TColumnSetting& c : R.Setting.columns) c.show = false;
    TColumnSettingList columns;
    for (const auto& s : shown) {
      TColumnSetting c;
      c.column_type = s[0];
      c.show = true;
      c.x0 = s[1];
      c.width = s[2];
      c.space = s[3];
      columns.push_back(c);
    }
    TColumnSetting hidden;
    hidden.column_type = ctColor;
    hidden.x0 = 1500;
    // The hidden column goes in second place, or first if fewer than two are given, so the frame
    // has to skip it between shown ones; its x of 1500 would show up as a rule if it were not
    // skipped.
    columns.insert(columns.begin() + (columns.size() > 1 ? 1 : 0), hidden);
    R.Setting.columns = columns;
    R.Log->SetSetting(&R.Setting, nullptr);
    // Set after SetSetting and with no page size calculation following, so these round values
    // stay: a column's x is its page x, and a full rule is the header height plus 10000.
    R.Log->LogLeft = 0;
    R.Log->LogWidth = 19000;
    R.Log->LogBottomY = 10000;
    R.Recorder->Clear();
  }
  // The vertical rules as "x:y:length" after the origin (LogLeft 0, header top T).
  QStringList Rules(const std::vector<TColumnLine>& separators, bool headerOnly) {
    // Draws the frame and turns the recorded lines into short texts relative to the header's top,
    // so the expected values do not depend on the title block's height.
    DrawColumnFrame(*R.Log, separators, headerOnly);
    int T = 0, H = 0;
    R.Log->GetHeaderArea(T, H);
    QStringList rules;
    const QList<TZrDrawCall>& calls = R.Recorder->Calls();
    for (qsizetype i = 0; i + 1 < calls.size(); ++i) {
      // A line is a MoveTo directly followed by a LineTo; other calls, such as widths and fonts,
      // are passed over.
      if (calls[i].Name != u"MoveTo"_s || calls[i + 1].Name != u"LineTo"_s) continue;
      const int x = calls[i].Args[0], y = calls[i].Args[1] - T;
      const int x2 = calls[i + 1].Args[0], y2 = calls[i + 1].Args[1] - T;
      // Equal x makes a vertical rule, anything else is taken as horizontal. With the header top
      // at 7400, a line from (0,7400) to (0,21000) becomes "V0:0:13600".
      rules << (x == x2 ? u"V%1:%2:%3"_s.arg(x).arg(y).arg(y2 - y) : u"H%1:%2:%3"_s.arg(x).arg(y).arg(x2 - x));
    }
    return rules;
  }
};

TEST(ColumnFrame, DrawsRulesOfShownColumnsAndTheBorder) {
  // 2015 page, 210 mm: H 3600, B 13600.
  {
    TFrameCase f(ltRock2015, {{ctScale, 0, 1000, 0}});
    // The only column starts at the log's left edge, where the border already runs, so it adds no
    // rule of its own.
    EXPECT_EQ(f.Rules({}, false), (QStringList{u"H0:3600:19000"_s, u"H0:0:19000"_s, u"H0:13600:19000"_s,
                                               u"V0:0:13600"_s, u"V19000:0:13600"_s}));
  }
  {
    TFrameCase f(ltRock2015, {{ctScale, 0, 1000, 0}, {ctDepth, 1000, 3000, 0}, {ctLayerName, 4000, 500, 300},
                              {ctStrumRockDivision, 4800, 500, 0}, {ctGeologicalAge, 5300, 500, 0}});
    // The separator is given as x, top and length and comes out first. The layer name column has a
    // space of 300 behind it and is closed at 4000 + 500; the division and age columns at 4800 and
    // 5300 add no rule, as the next entry is already the border.
    const QStringList rules = f.Rules({{2000, 3600, 10000}}, false);
    EXPECT_EQ(rules.mid(0, 4), (QStringList{u"V2000:3600:10000"_s, u"V1000:0:13600"_s, u"V4000:0:13600"_s,
                                            u"V4500:0:13600"_s}));
    EXPECT_EQ(rules.at(4), u"H0:3600:19000"_s);
    EXPECT_FALSE(rules.contains(u"V1500:0:13600"_s));  // the hidden column
  }
  {
    TFrameCase f(ltRock2015, {{ctScale, 0, 1000, 0}, {ctGeologicalAge, 5300, 500, 0}}, true);
    // With the age set apart, its column does get a rule at 5300.
    EXPECT_TRUE(f.Rules({}, false).contains(u"V5300:0:13600"_s));
  }
  {
    TFrameCase f(ltRock2015, {{ctScale, 0, 1000, 0}, {ctDepth, 1000, 3000, 0}});
    // For the header alone the separator at 2000 is dropped, and rules and sides end at the
    // header's bottom, 3600.
    EXPECT_EQ(f.Rules({{2000, 3600, 10000}}, true),
              (QStringList{u"V1000:0:3600"_s, u"H0:3600:19000"_s, u"H0:0:19000"_s, u"V0:0:3600"_s,
                           u"V19000:0:3600"_s}));
    const QStringList calls = f.R.Calls({u"SetLineWidth"_s, u"SetStandardFont"_s});
    // The frame leaves line width 1 and standard font 1 behind for whatever is drawn next.
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{u"SetLineWidth(1)"_s, u"SetStandardFont(1)"_s}));
  }
}

TEST(ColumnFrame, OldLandslideLayoutSpansTheGroupHeadings) {
  // H 2500; the log box 100 below the band.
  TFrameCase f(ltSlideOld, {{ctScale, 0, 1000, 0}, {ctElevation, 1000, 800, 0}, {ctDepth, 1800, 800, 0},
                            {ctSourceVolume, 6000, 800, 0}, {ctDrainVolume, 6800, 800, 0},
                            {ctProtectionTube, 9000, 800, 0}, {ctRemark, 12000, 800, 0}});
  const QStringList rules = f.Rules({}, false);
  // Inside a group the rules start at 500, under the heading, and run 2000 to the header's bottom.
  // The first heading line runs 4900 from 1000 to 5900, as that group closes with a double rule
  // 100 apart at 5900 and 6000. The second runs from 6000 to 9000 and closes with a single rule.
  const QStringList expected{
      u"V1000:0:2500"_s, u"V1000:2600:10000"_s,                      // 標高 opens 地質
      u"V1800:500:2000"_s, u"V1800:2600:10000"_s,                    // below the heading
      u"H1000:500:4900"_s, u"V5900:0:2500"_s, u"V6000:0:2500"_s, u"V5900:2600:10000"_s,
      u"V6000:2600:10000"_s,                                         // 送水量 closes 地質
      u"V6800:500:2000"_s, u"V6800:2600:10000"_s,
      u"H6000:500:3000"_s, u"V9000:0:2500"_s, u"V9000:2600:10000"_s,  // 保孔管 closes 地下水文
      u"V12000:0:2500"_s, u"V12000:2600:10000"_s,                    // full height again
      u"H0:2500:19000"_s, u"H0:0:19000"_s, u"V0:0:2500"_s, u"V19000:0:2500"_s,
      u"H0:2600:19000"_s, u"H0:12600:19000"_s, u"V0:2600:10000"_s, u"V19000:2600:10000"_s};
  EXPECT_EQ(rules, expected);
  const QStringList texts = f.R.Calls({u"DrawString"_s});
  ASSERT_EQ(texts.size(), 2);
  // Each heading is centred over its group: (1000 + 5900) / 2 = 3450 and (6000 + 9000) / 2 = 7500.
  // The y is the middle of the 500 high heading, counted from the band's top at 6900 + 100.
  EXPECT_EQ(texts[0], u"DrawString(3450,%1,18,\"地　　　質\")"_s.arg(250 + 6900 + 100));
  EXPECT_EQ(texts[1], u"DrawString(7500,%1,18,\"地 下 水 文\")"_s.arg(250 + 6900 + 100));
}

// Prints the page of a drawer on the printer back end into a PDF; the PDF's text.
QString PrintedText(TDrawLog& log, const QString& pdf) {
  // The output format, file name and resolution have to be set before BeginPrint opens the job.
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setResolution(300);
  if (!log.Facade->BeginPrint()) return u"<no job>"_s;
  log.Draw(nullptr, 0, false, true);
  log.Facade->EndPrint();
  QProcess tool;
  // The dash as output name makes pdftotext write to standard output, where the text is read back.
  tool.start(u"pdftotext"_s, {pdf, u"-"_s});
  tool.waitForFinished(30000);
  return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST(DrawLog, PrintsTheChosenStampOnThePrinterOnly) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  struct TCase {
    bool Use;
    int Select;
    bool Found;
  };
  // Stamp 1 is the one whose text is searched for; choosing another entry must not print it, and
  // neither must a valid choice while stamps are switched off.
  const TCase cases[] = {{true, 1, true}, {true, 3, false}, {false, 1, false}};
  int n = 0;
  for (const TCase& t : cases) {
    TLogViewerSettingData setting;
    TLogStumpSetting stamps;
    // Guards the access to entry 1 just below.
    ASSERT_GE(stamps.Stumps.size(), 2);
    ASSERT_EQ(stamps.Stumps[1].Text, u"部外秘"_s);
    stamps.Use = t.Use;
    stamps.LastSelect = t.Select;
    TDrawLog log;
    log.SetDrawType(3);
    log.SetSetting(&setting, nullptr);
    log.StumpSetting = &stamps;
    log.CalcPageSize(nullptr);
    // The counter gives each case a file of its own, so no case can read the text printed by the
    // one before it.
    const QString text = PrintedText(log, dir.filePath(u"page%1.pdf"_s.arg(n++)));
    EXPECT_EQ(text.contains(u"部外秘"_s), t.Found) << t.Use << " " << t.Select;
  }
  // Another back end draws no stamp and does not fail.
  TRecordedLog r(1);
  TLogStumpSetting stamps;
  stamps.Use = true;
  stamps.LastSelect = 1;
  r.Log->StumpSetting = &stamps;
  r.Log->CalcPageSize(nullptr);
  EXPECT_TRUE(r.Log->Draw(nullptr, 0, false, true));
  EXPECT_FALSE(r.Calls({u"DrawString"_s}).join(u'|').contains(u"部外秘"_s));
  // Neither a DXF file nor a metafile from a back end that has none.
  EXPECT_FALSE(r.Log->SaveDxf(QDir::temp().filePath(u"never.dxf"_s)));
  EXPECT_EQ(r.Log->GetMetafile(), nullptr);
}

TEST(DrawLog, RealDocumentEndsAtTheNextMetreAndExportsAValidDxf) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), doc, false));
  TLogViewerSettingData setting;
  TDrawLog log;
  log.SetSetting(&setting, nullptr);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  const int height = log.CalcPageSize(&doc);
  // The bottom is 53 m, and the data's bottom lies the automatic 200 below it: 53000 + 200.
  EXPECT_EQ(log.BottomDepth.GetValue(), 5300000);
  EXPECT_EQ(log.DataBottomY, 53200);
  EXPECT_TRUE(log.Draw(&doc, 0, false, false));
  // The page frame as a picture, kept under ZR_DRAWING_DUMP.
  if (log.GetMetafile()) ReplayedPage(log, height, 20, u"page-frame.png"_s);

  QTemporaryDir dir;
  const QString dxf = dir.filePath(u"page.dxf"_s);
  log.SetDrawType(2);
  // The page height depends on the draw type, so it is worked out again after the switch to DXF.
  log.CalcPageSize(&doc);
  ASSERT_TRUE(log.Draw(&doc, 0, false, false));
  ASSERT_TRUE(log.SaveDxf(dxf));
  if (!QFileInfo::exists(u"/usr/bin/python3"_s)) GTEST_SKIP() << "no python";
  QProcess audit;
  // The script prints the number of errors and of entities, and its exit code is 1 if the audit
  // finds an error.
  audit.start(u"/usr/bin/python3"_s,
              {u"-c"_s, u"import sys, ezdxf\nd = ezdxf.readfile(sys.argv[1])\na = d.audit()\n"
                        u"print(len(a.errors), len(d.modelspace()))\nsys.exit(1 if a.has_errors else 0)"_s,
               dxf});
  ASSERT_TRUE(audit.waitForFinished(60000));
  EXPECT_EQ(audit.exitCode(), 0) << audit.readAllStandardError().toStdString();
  const QStringList counts = QString::fromUtf8(audit.readAllStandardOutput()).split(u' ');
  // The output is two numbers parted by one space; the second still carries the line break, hence
  // the trim below.
  ASSERT_EQ(counts.size(), 2);
  EXPECT_GT(counts[1].trimmed().toInt(), 0);  // the frame's lines are there
}

}  // namespace
