// The groundwater columns on the recorder: which readings the water level column draws, with
// which colour, depth and date, and from which list; the working days of the dates-and-water
// column with their levels and casing depths.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Drawwaterlevelcolumns.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Call lists compared as one text a call a line, so that a failure shows them readably.
std::string Joined(const QStringList& calls) { return calls.join(u'\n').toStdString(); }
// A macro rather than a function, so that a failure names the line of the test that used it and
// further text can be streamed after it, as the table of cases below does.
#define EXPECT_CALLS(actual, expected) EXPECT_EQ(Joined(actual), Joined(expected))

// A null text gives an unset depth, which is not the same as "0". The tests use it for a reading
// without a level, a casing without a depth and a day without a drilled depth.
TDepth Metres(const char* text) { return text ? TDepth(QString::fromLatin1(text)) : TDepth(); }

// The 297 mm page at 1:100, the log area at the page origin, the log bottom at 20 m; the one
// column of the kind shown at x 0.
struct TWaterPage {
  // Hides the columns before showing the wanted one, so that the recorded calls come from a layout
  // known to the test. The kind must be one the setting holds, as the result of FindColumn is used
  // without a check.
  TWaterPage(int kind, int width) {
    Setting.page_width = pwA3;
    for (TColumnSetting& c : Setting.columns) c.show = false;
    TColumnSetting* c = Setting.FindColumn(kind);
    c->show = true;
    c->x0 = 0;
    c->width = width;
    auto back = std::make_unique<TZrDrawRecorder>();
    // The plain pointer is taken before the recorder moves into the log, which owns it from then
    // on; Recorder is valid as long as Log lives.
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Log->SetSetting(&Setting, nullptr);
    Log->LogLeft = Log->LogTop = 0;
    // These two must agree, since one is the page position and the other the depth of the same
    // line: 20 m at 1:100 is 200 mm, or 20000 units, so a metre takes 1000 units.
    Log->LogBottomY = 20000;
    Log->BottomDepth = Metres("20");
  }
  // Clears the recorder first, so that the result holds this drawing alone and a test can draw
  // several times on one page. An empty list of names gives back the calls of every name.
  QStringList DrawLevels(const TBoringLogData& doc, const QStringList& only) {
    Recorder->Clear();
    DrawWaterLevelColumn(*Log, doc);
    return Recorder->CallTexts(only);
  }
  // Declared before Log and so destroyed after it: the log works on this very object, which is why
  // a test may change the setting after construction and see the next drawing follow it.
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

// The defaults make a reading that is drawn and has no date. The last argument matters to the
// dates-and-water column, where 1 marks a start level and 3 an end level.
TDateWaterInfo Reading(const char* depth, int code, const char* date = "", bool draw = true, int kind = 1) {
  TDateWaterInfo r;
  r.WaterLevel = Metres(depth);
  r.WaterLevelTypeCode = code;
  r.Date = QString::fromLatin1(date);
  r.Draw = draw;
  r.DrillingStateCode = kind;
  return r;
}

TEST(WaterLevelColumn, SymbolDepthAndDateOfEveryDrawnReading) {
  TBoringLogData doc;
  doc.DataLists.DateWaterInfos = {Reading("2", 12, "2023-4-5")};
  TWaterPage page(ctWaterLevel, 1000);
  // 2 m lies at y 2000. The triangle, 200 wide and 80 high, stands with its tip there in the
  // middle of the column; the depth is written 100 above the level and the date 300 higher still.
  // The date keeps the digits it was given, so "2023-4-5" becomes "4/5". Both colours go back to 0
  // at the end, so that the reading's colour does not leak into later drawing.
  EXPECT_CALLS(page.DrawLevels(doc, {}),
            (QStringList{u"SetFontHeight(266)"_s, u"SetFontWidthRatio(100)"_s, u"SetLineColor(0)"_s,
                         u"SetFontColor(0)"_s, u"SetLineColor(16711680)"_s, u"MoveTo(500,2000)"_s,
                         u"LineTo(400,1920)"_s, u"LineTo(600,1920)"_s, u"LineTo(500,2000)"_s, u"MoveTo(0,2000)"_s,
                         u"LineTo(1000,2000)"_s, u"MoveTo(420,2040)"_s, u"LineTo(580,2040)"_s,
                         u"MoveTo(450,2080)"_s, u"LineTo(550,2080)"_s, u"SetFontColor(16711680)"_s,
                         u"DrawStringFit(500,1900,1000,34,\"2.00\")"_s, u"DrawStringFit(500,1600,1000,34,\"4/5\")"_s,
                         u"SetLineColor(0)"_s, u"SetFontColor(0)"_s}));
}

// A reading above the ground (-1.50 m) stands at the log top, its depth below the top line.
TEST(WaterLevelColumn, SkipsUnmeasuredDryUnsetAndTooDeepReadingsAndColoursByWater) {
  TBoringLogData doc;
  // The codes choose both drawing and colour: 11 and 21 are left out, 12 gives 16711680, 22 gives
  // 0, and 32, 35, 2 and an unset code give 128. The limit at the bottom is inclusive: of the
  // three deepest readings, the one at exactly 20 m with code 35 is drawn, while 20.00001 m is
  // already too deep.
  doc.DataLists.DateWaterInfos = {
      Reading("-99.99", 12),     Reading("1", 21),    Reading(nullptr, 12), Reading("-1.5", 12, "2023/04/05"),
      Reading("3", 22, "2023-04-05"), Reading("4", 32), Reading("5", 2),    Reading("6", kNoValueInt),
      Reading("20", 11),         Reading("20", 35),   Reading("20.00001", 12)};
  TWaterPage page(ctWaterLevel, 1000);
  EXPECT_CALLS(page.DrawLevels(doc, {u"DrawStringFit"_s, u"SetLineColor"_s}),
            (QStringList{u"SetLineColor(0)"_s, u"SetLineColor(16711680)"_s, u"DrawStringFit(500,100,1000,10,\"-1.50\")"_s,
                         u"SetLineColor(0)"_s, u"DrawStringFit(500,2900,1000,34,\"3.00\")"_s,
                         u"DrawStringFit(500,2600,1000,34,\"04/05\")"_s, u"SetLineColor(128)"_s,
                         u"DrawStringFit(500,3900,1000,34,\"4.00\")"_s, u"SetLineColor(128)"_s,
                         u"DrawStringFit(500,4900,1000,34,\"5.00\")"_s, u"SetLineColor(128)"_s,
                         u"DrawStringFit(500,5900,1000,34,\"6.00\")"_s, u"SetLineColor(128)"_s,
                         u"DrawStringFit(500,19900,1000,34,\"20.00\")"_s, u"SetLineColor(0)"_s}));
  // Without colouring and dates everything stays black; only the first drawn reading counts.
  page.Setting.water_level.coloring = false;
  page.Setting.water_level.show_date = false;
  page.Setting.water_level.show_only_first = true;
  // Takes out the -1.5 m reading, which would otherwise be the first one drawn. The three left
  // before the 3 m reading are skipped ones, so the test shows that a skipped reading does not use
  // up the single place.
  doc.DataLists.DateWaterInfos.erase(doc.DataLists.DateWaterInfos.begin() + 3);
  EXPECT_CALLS(page.DrawLevels(doc, {u"DrawStringFit"_s, u"SetLineColor"_s}),
            (QStringList{u"SetLineColor(0)"_s, u"DrawStringFit(500,2900,1000,34,\"3.00\")"_s, u"SetLineColor(0)"_s}));
  // An unset log bottom hides every reading.
  page.Log->BottomDepth = TDepth();
  EXPECT_TRUE(page.DrawLevels(doc, {u"DrawStringFit"_s}).isEmpty());
}

TEST(WaterLevelColumn, ReadingsFromTheLayoutsCopyThePreviewOrTheDocument) {
  TBoringLogData doc;
  // The second reading has its draw flag off, yet most cases below expect its 2.00: the flag is
  // ignored when the column falls back to the document without a chosen list. It counts within a
  // chosen list, as with the 5 m reading of the second copy, and also when the chosen list turns
  // out empty.
  doc.DataLists.DateWaterInfos = {Reading("1", 12), Reading("2", 12, "", false)};
  TWaterLevelCopyList first;
  first.water_levels = {Reading("3", 12)};
  TWaterLevelCopyList second;
  second.water_levels = {Reading("4", 12), Reading("5", 12, "", false)};
  const std::vector<TDateWaterInfo> preview{Reading("6", 12)};
  struct TCase {
    bool Selected;
    int Index;
    bool Preview;
    int Files;
    int Copies;
    bool PreviewReadings;
    QStringList Depths;
  };
  // Each source has depths of its own, so the texts drawn tell which list was read: 1 and 2 the
  // document, 3 the first copy, 4 and 5 the second, 6 the preview. A copy needs the selection
  // switched on and an index inside both the files and the copies.
  const TCase cases[] = {
      {false, 1, false, 2, 2, true, {u"1.00"_s, u"2.00"_s}},
      {true, 1, false, 2, 2, true, {u"4.00"_s}},
      {true, 1, false, 2, 1, true, {u"1.00"_s, u"2.00"_s}},  // the copies are shorter than the files
      {true, 2, false, 2, 2, true, {u"1.00"_s, u"2.00"_s}},
      {true, -1, false, 2, 2, true, {u"1.00"_s, u"2.00"_s}},
      {true, 0, false, 2, 2, true, {u"3.00"_s}},
      {true, 0, false, 0, 2, true, {u"1.00"_s, u"2.00"_s}},
      {true, 0, true, 0, 0, true, {u"6.00"_s}},
      // An empty chosen list: the document's readings, each by its own draw flag.
      {true, 0, true, 0, 0, false, {u"1.00"_s}},
  };
  for (const TCase& t : cases) {
    // A fresh page for each case, so that no file, copy or preview reading is carried over from
    // the one before.
    TWaterPage page(ctWaterLevel, 1000);
    page.Setting.water_level.show_date = false;
    TViewerLogFileSetting& files = page.Setting.log_files;
    files.selected_water_level = t.Selected;
    for (int i = 0; i < t.Files; ++i) files.files << u"/data/%1.xml"_s.arg(i);
    const TWaterLevelCopyList copies[] = {first, second};
    files.water_level_copies.assign(copies, copies + t.Copies);
    // Filled in outside preview mode too, so that a 6.00 among the texts would give away a preview
    // list used at the wrong time.
    if (t.PreviewReadings) files.current.water_levels = preview;
    page.Setting.preview_mode = t.Preview;
    page.Log->DocIndex = t.Index;
    page.DrawLevels(doc, {});
    QStringList depths;
    for (const TZrDrawCall& c : page.Recorder->Calls())
      if (c.Name == u"DrawStringFit"_s) depths << c.Text;
    EXPECT_CALLS(depths, t.Depths) << t.Selected << " " << t.Index << " " << t.Preview << " " << t.Files;
  }
}

TDateDrillingInfo Day(const char* date, const char* depth, std::initializer_list<const char*> casings = {}) {
  TDateDrillingInfo day;
  day.Date = QString::fromLatin1(date);
  day.DrilledDepth = Metres(depth);
  for (const char* c : casings) {
    TCasingBottom bottom;
    bottom.Depth = Metres(c);
    day.CasingBottoms.push_back(bottom);
  }
  return day;
}

TEST(DatesWaterColumn, RowsTakeTheDeepestCasingAndTheLevelsOfTheirExactDate) {
  TDatesWaterRow row;
  // The deepest casing wins whatever its place in the list, and the one without a depth is passed
  // over. Depth values count 100000 to the metre, so 1.5 m reads 150000.
  FillDatesWaterRow(row, Day("2023-04-05", "3", {"1", nullptr, "1.5", "0.5"}));
  EXPECT_EQ(row.CasingDepth.GetValue(), 150000);
  EXPECT_TRUE(row.StartWaterLevel.IsNoValue() && row.EndWaterLevel.IsNoValue());
  // The same row is filled again: a casing at 0 m is a real depth, which must replace the 1.5 m
  // and not pass for a missing one.
  FillDatesWaterRow(row, Day("2023-04-05", "3", {nullptr, "0"}));
  EXPECT_EQ(row.CasingDepth.GetValue(), 0);
  // Kind 1 sets the start level and kind 3 the end level; 2, 4 and 9 set neither. Dates are
  // compared as text, not as calendar days.
  SetDatesWaterLevels(row, {Reading("1", 12, "2023-04-05", true, 1), Reading("1.2", 12, "2023-04-05", true, 1),
                            Reading("2", 12, "2023-4-5", true, 3), Reading("0.5", 12, "2023-04-05", true, 2),
                            Reading("0.6", 12, "2023-04-05", true, 4), Reading("0.7", 12, "2023-04-05", true, 9)});
  EXPECT_EQ(row.StartWaterLevel.GetValue(), 120000);  // the later reading of the kind
  EXPECT_TRUE(row.EndWaterLevel.IsNoValue());         // 2023-4-5 is another date
  // The row still holds the start level of 1.2 m from the call before. An unmeasured reading must
  // leave no value behind, neither -99.99 nor the old level.
  SetDatesWaterLevels(row, {Reading("-99.99", 12, "2023-04-05", true, 3), Reading("-99.99", 12, "2023-04-05", true, 1)});
  EXPECT_TRUE(row.StartWaterLevel.IsNoValue() && row.EndWaterLevel.IsNoValue());
}

TEST(DatesWaterColumn, DaysWithDateLevelsAndCasingDownToTheLogBottom) {
  TBoringLogData doc;
  // A day's cell runs from the depth of the day before to its own, with the texts centred: 2 m to
  // 5 m gives y 2000 to 5000 and the middle 3500. Days that add no visible height, at 0 m and
  // 2.0001 m, get no cell, nor does the one without a depth. The day at 25 m is cut off at the log
  // bottom, y 20000, and the one at 26 m, wholly below it, is dropped.
  doc.DataLists.DateDrillingInfos = {Day("2023-04-01", "0", {"0.5"}), Day("2023-04-02", "2", {"1", "1.5"}),
                                     Day("2023-04-03", "2.0001"), Day("2023-04-04", "5"), Day("x", nullptr),
                                     Day("2023-04-05", "25", {"3"}), Day("2023-04-06", "26")};
  // The first day has both levels, written 20 above and 20 below the middle with the rule between
  // them. On 04-04 the start is unmeasured, so the end level stands alone under its rule. The 4 m
  // of 04-05 appears nowhere in the expected calls, and that cell has no rule.
  doc.DataLists.DateWaterInfos = {Reading("1.2", 12, "2023-04-02", true, 1), Reading("1.8", 12, "2023-04-02", true, 3),
                                  Reading("-99.99", 12, "2023-04-04", true, 1), Reading("2.5", 12, "2023-04-04", true, 3),
                                  Reading("4", 12, "2023-04-05", true, 1)};
  TWaterPage page(ctDatesWaterInfo, 2600);
  // The three widths add up to the column's 2600, which puts the levels at x 800 to 1700 and the
  // casing depths at 1700 to 2600.
  page.Setting.dates_water.date_width = 800;
  page.Setting.dates_water.water_level_width = 900;
  page.Setting.dates_water.casing_width = 900;
  page.Recorder->Clear();
  DrawDatesWaterColumn(*page.Log, doc);
  EXPECT_CALLS(page.Recorder->CallTexts({u"MoveTo"_s, u"LineTo"_s, u"DrawStringFit"_s, u"SetLineColor"_s}),
            (QStringList{
                // Each sub-column in turn, its part of the day lines kept among its texts
                // (placed together): the dates, the casing depths, the water levels with their
                // rules.
                u"MoveTo(0,2000)"_s, u"LineTo(800,2000)"_s, u"DrawStringFit(400,1000,800,18,\"04/02\")"_s,
                u"MoveTo(0,5000)"_s, u"LineTo(800,5000)"_s, u"DrawStringFit(400,3500,800,18,\"04/04\")"_s,
                u"MoveTo(0,20000)"_s, u"LineTo(800,20000)"_s, u"DrawStringFit(400,12500,800,18,\"04/05\")"_s,
                u"MoveTo(1700,2000)"_s, u"LineTo(2600,2000)"_s, u"DrawStringFit(2150,1000,800,18,\"1.50\")"_s,
                u"MoveTo(1700,5000)"_s, u"LineTo(2600,5000)"_s, u"MoveTo(1700,20000)"_s, u"LineTo(2600,20000)"_s,
                u"DrawStringFit(2150,12500,800,18,\"3.00\")"_s,
                u"MoveTo(800,2000)"_s, u"LineTo(1700,2000)"_s, u"DrawStringFit(1250,980,800,34,\"1.20\")"_s,
                u"DrawStringFit(1250,1020,800,10,\"1.80\")"_s, u"MoveTo(900,1000)"_s, u"LineTo(1600,1000)"_s,
                u"MoveTo(800,5000)"_s, u"LineTo(1700,5000)"_s, u"DrawStringFit(1250,3520,800,10,\"2.50\")"_s,
                u"MoveTo(900,3500)"_s, u"LineTo(1600,3500)"_s, u"MoveTo(800,20000)"_s, u"LineTo(1700,20000)"_s,
                u"SetLineColor(0)"_s}));
  // A hidden column must record nothing at all, not even a colour change.
  page.Setting.FindColumn(ctDatesWaterInfo)->show = false;
  page.Recorder->Clear();
  DrawDatesWaterColumn(*page.Log, doc);
  EXPECT_TRUE(page.Recorder->Calls().isEmpty());
}

}  // namespace
