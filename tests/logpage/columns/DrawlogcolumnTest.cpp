// The soil and rock log column on the recorder: fault zones cut at a fixed bottom, interval
// texts from the log top to the log bottom, and drawing whether shown or not.
#include "Boringlogdata.h"
#include "Borhachif.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// A page whose log runs from y 0 to 12340 for 12.34 m, so 1000 units stand for one metre and the
// expected y values can be read as millimetres of depth.
struct TLogPage {
  TLogPage() {
    Setting.page_width = pwA3;
    TColumnSetting* c = Setting.FindColumn(ctLog);
    c->x0 = 0;
    c->width = 1000;
    c->show = false;  // drawn all the same
    auto back = std::make_unique<TZrDrawRecorder>();
    // The pointer has to be taken before the move, which leaves back null. From then on the
    // recorder belongs to Log.
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    // Log gets the address of Setting, so what a test changes in p.Setting after construction
    // still takes effect when the column is drawn.
    Log->SetSetting(&Setting, nullptr);
    Log->LogLeft = Log->LogTop = 0;
    Log->LogBottomY = 12340;
    Log->BottomDepth = Metres("12.34");
  }
  QStringList Calls(const QStringList& only) const { return Recorder->CallTexts(only); }
  // Declared before Log and so destroyed after it: the setting outlives the drawer that points to
  // it.
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

TEST(LogColumn, FaultZonesEndAtTheFixedBottomAndStartingBelowItAreLeftOut) {
  TBoringLogData doc;
  // With the bottom fixed at 20 m the first zone crosses it and the second lies wholly below.
  for (auto [top, bottom] : {std::pair{"18", "25"}, std::pair{"21", "23"}}) {
    TFaultFractureClass zone;
    zone.UpperDepth = Metres(top);
    zone.Depth = Metres(bottom);
    zone.CharacterCode = 6;  // a filled band on both edges
    doc.DataLists.FaultFractureClasses.push_back(zone);
  }
  for (int mode : {lbFixDepth, lbAutomatic}) {
    TLogPage p;
    p.Setting.log_bottom = mode;
    p.Setting.bottom = Metres("20");
    // Replaces the 12.34 m range from the constructor; with that range the zones from 18 m down
    // would lie below the log.
    p.Log->CalcDepthRange(&doc);
    p.Log->HachIF->ClearRanges();
    DrawLogColumn(*p.Log, doc);
    QStringList spans;
    // Arguments 1 and 3 of the recorded call are the top and bottom y; chopped(1) drops the
    // closing parenthesis. Each drawn zone gives two equal spans, one for each edge.
    for (const QString& fill : p.Calls({u"FillRect"_s}))
      spans << fill.section(u',', 1, 1) + u'-' + fill.section(u',', 3, 3).chopped(1);
    if (mode == lbFixDepth)
      EXPECT_EQ(spans, (QStringList{u"18000-20000"_s, u"18000-20000"_s}));
    else
      EXPECT_EQ(spans, (QStringList{u"18000-25000"_s, u"18000-25000"_s, u"21000-23000"_s, u"21000-23000"_s}));
  }
}

TEST(LogColumn, FixedPageWithoutABottomDepthMarksZonesLikeTheTwentyMetrePage) {
  TBoringLogData doc;
  TFaultFractureClass zone;
  zone.UpperDepth = Metres("1");
  zone.Depth = Metres("3");
  zone.CharacterCode = 6;
  doc.DataLists.FaultFractureClasses.push_back(zone);
  // push_back stored a copy, so zone can be used again and keeps its character code.
  zone.UpperDepth = Metres("19");
  zone.Depth = Metres("22");
  doc.DataLists.FaultFractureClasses.push_back(zone);
  struct TCase {
    const char* Name;
    TDepth Bottom;
  };
  // Both cases must cut the 19-22 m zone at 20000, so an unset bottom acts as 20 m.
  const TCase cases[] = {{"bottom unset", TDepth()}, {"bottom 20 m", Metres("20")}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLogPage p;
    p.Setting.log_bottom = lbFixDepth;
    p.Setting.bottom = c.Bottom;
    p.Log->CalcDepthRange(&doc);
    p.Log->HachIF->ClearRanges();
    DrawLogColumn(*p.Log, doc);
    QStringList spans;
    for (const QString& fill : p.Calls({u"FillRect"_s}))
      spans << fill.section(u',', 1, 1) + u'-' + fill.section(u',', 3, 3).chopped(1);
    EXPECT_EQ(spans, (QStringList{u"1000-3000"_s, u"1000-3000"_s, u"19000-20000"_s, u"19000-20000"_s}));
  }
}

TEST(LogColumn, IntervalTextsRunFromTheLogTopToTheLogBottom) {
  TBoringLogData doc;
  // A layer holds only its lower depth and starts where the one before ends, so the order matters:
  // 0-2, 2-30 and 30-40 m.
  for (auto [depth, symbol] : {std::pair{"2", "Sa"}, std::pair{"30", "Cl"}, std::pair{"40", "Gr"}}) {
    TRockSoil layer;
    layer.Depth = Metres(depth);
    layer.Symbol = QString::fromLatin1(symbol);
    doc.DataLists.RockSoils.push_back(layer);
  }
  TRangeDepthTextObject division;
  division.UpperDepth = Metres("10");
  division.Depth = Metres("50");
  division.Text = u"沖積層"_s;
  TRangeDepthTextObject below = division;
  // Starts exactly at the log bottom, the edge case: its text must not appear in mode 3.
  below.UpperDepth = Metres("12.34");
  below.Text = u"下"_s;
  doc.DataLists.Formations = {division, below};
  TDepthTextObject engineer;
  engineer.Depth = Metres("4");
  engineer.Text = u"砂"_s;
  doc.DataLists.GroundClassifications = {engineer};
  struct TCase {
    int Mode;
    QStringList Texts;
  };
  // Texts stand at the middle of the visible part: Cl at (2000 + 12340) / 2 = 7170, the division
  // at (10000 + 12340) / 2 = 11170. Gr starts at 30 m and gets none.
  const TCase cases[] = {
      {0, {}},
      {1, {u"DrawString(500,1000,18,\"Sa\")"_s, u"DrawString(500,7170,18,\"Cl\")"_s}},
      {2, {u"DrawString(500,2000,18,\"砂\")"_s}},
      {3, {u"DrawString(500,11170,18,\"沖積層\")"_s}},
  };
  for (const TCase& t : cases) {
    TLogPage p;
    p.Setting.log.show_boring_log_text = t.Mode;
    // CalcDepthRange is not called here, so the constructor's 12.34 m bottom holds.
    DrawLogColumn(*p.Log, doc);
    EXPECT_EQ(p.Calls({u"DrawString"_s}), t.Texts) << t.Mode;
    // Boundaries in black, only above the log bottom, over the column width.
    EXPECT_EQ(p.Calls({u"SetLineColor"_s, u"MoveTo"_s, u"LineTo"_s}),
              (QStringList{u"SetLineColor(0)"_s, u"MoveTo(0,2000)"_s, u"LineTo(1000,2000)"_s}));
    // The narrowed font must be set back to 100 in every mode, even in mode 0, which writes no
    // text.
    EXPECT_EQ(p.Calls({u"SetFontWidthRatio"_s}),
              (QStringList{u"SetFontWidthRatio(75)"_s, u"SetFontWidthRatio(100)"_s}));
  }
}

}  // namespace
