// The interval columns on the recorder: brackets with rotated names, the three wall-protection
// modes, perforated pipe rows, equipment symbols, remarks and drilling dates; and a state
// check of every renderer of this folder over a real document.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "ColumnRecorderPage.h"
#include "Columncatalogue.h"
#include "Drawdepthcolumns.h"
#include "Drawintervalcolumns.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A TDepth made from an integer takes raw units of 0.00001 m, so depths in metres go in as text:
// "9.5" gives 9.5 m, where the integer 2 would give 0.02 mm.
TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// The 297 mm page at 1:100, the log area at the page origin, log bottom at 20 m; the column
// of the kind shown at x 0.
struct TColumnPage : TRecorderLog {
  // Hides every column before showing the one under test, so the recorded calls come from one
  // column at a known x. The renderers read the settings when they draw, so a test may still
  // change x0, show or the sub-column widths after construction.
  explicit TColumnPage(int kind, int width = 600, int logType = ltRock2015) {
    Setting.page_width = pwA3;
    Setting.log_type = logType;
    for (TColumnSetting& c : Setting.columns) c.show = false;
    TColumnSetting* c = Setting.FindColumn(kind);
    c->show = true;
    c->x0 = 0;
    c->width = width;
    // The two arguments must agree: 20 m at 1:100 is 200 mm, or 20000 in the page unit of 0.01 mm.
    // One metre is therefore 1000 units in all the expected calls below.
    OpenLog(Metres("20"), 20000);
  }
};

// Both lists get the same ranges, so that one expected sequence holds for both renderers. The
// three ranges lie inside the log, cross its bottom at 20 m, and start exactly on it; the last
// must draw nothing.
TEST(BracketColumns, RangesGetSlantedEndsAndARotatedNameCutAtTheLogBottom) {
  TBoringLogData doc;
  for (auto [top, bottom, name] : {std::tuple{"3", "8", "沖積層"}, std::tuple{"18", "30", "基盤"},
                                   std::tuple{"20", "25", "外"}}) {
    TRangeDepthTextObject r;
    r.UpperDepth = Metres(top);
    r.Depth = Metres(bottom);
    r.Text = QString::fromUtf8(name);
    doc.DataLists.Formations.push_back(r);
    TGeologicalAge a;
    a.UpperDepth = r.UpperDepth;
    a.Depth = r.Depth;
    a.Name = r.Text;
    doc.DataLists.GeologicalAges.push_back(a);
  }
  // The range from 3 to 8 m opens with a slant from (50,3200) to the edge, runs down to 8000 and
  // closes with a slant to (50,7800). Its name sits at (3000 + 8000) / 2 = 5500 with 5000 of room.
  // The range from 18 to 30 m is cut at 20000: no closing slant, and the name is centred in the
  // visible part, at 19000. The font angle is turned once and set back once.
  const QStringList expected{
      u"SetFontAngle(270)"_s, u"MoveTo(50,3200)"_s, u"LineTo(0,3000)"_s, u"LineTo(0,8000)"_s,
      u"LineTo(50,7800)"_s, u"DrawStringFit(300,5500,5000,18,\"沖積層\")"_s, u"MoveTo(50,18200)"_s,
      u"LineTo(0,18000)"_s, u"LineTo(0,20000)"_s, u"DrawStringFit(300,19000,2000,18,\"基盤\")"_s,
      u"SetFontAngle(0)"_s};
  const QStringList only{u"SetFontAngle"_s, u"MoveTo"_s, u"LineTo"_s, u"DrawStringFit"_s};
  TColumnPage age(ctGeologicalAge);
  DrawGeologicalAgeColumn(*age.Log, doc);
  EXPECT_EQ(age.Calls(only), expected);
  TColumnPage division(ctStrumRockDivision);
  DrawStratumDivisionColumn(*division.Log, doc);
  EXPECT_EQ(division.Calls(only), expected);
}

// A row holds only its lower depth, so each band starts where the one before ended: 0 to 2, 2 to 5
// and 5 to 30 m. The second has no diameter, and the third runs past the log bottom.
TBoringLogData Protections() {
  TBoringLogData doc;
  for (auto [depth, code, diameter] : {std::tuple{"2", 2, 86}, std::tuple{"5", 3, kNoValueInt},
                                       std::tuple{"30", 1, 66}}) {
    TPoreSizeProtection r;
    r.Depth = Metres(depth);
    r.WallProtectionCode = code;
    r.HoleDiameter = diameter;
    doc.DataLists.PoreSizeProtections.push_back(r);
  }
  return doc;
}

// The log type picks how a protection is shown: as a code such as "B2", as its name, or as a
// drawing of the band. The filter keeps the order of calls, so the comparison also fixes what is
// drawn before what.
TEST(BoreProtection, CodesNamesAndGraphicsByLogType) {
  const QStringList only{u"DrawStringFit"_s, u"DrawString"_s, u"SetStandardFont"_s, u"FillRect"_s,
                         u"SetBrushColor"_s, u"MoveTo"_s, u"LineTo"_s};
  struct TCase {
    int LogType;
    QStringList Calls;
  };
  // Each sub-column's texts are placed with its part of the band lines: the diameters with the
  // lines from 0 to 600, the protections with those from 600 to 1200, the reasons with the rest.
  const auto lines = [](int left, int right, std::initializer_list<int> ys) {
    QStringList calls;
    for (int y : ys) calls << u"MoveTo(%1,%2)"_s.arg(left).arg(y) << u"LineTo(%1,%2)"_s.arg(right).arg(y);
    return calls;
  };
  // The band without a diameter gets its line at 5000 but no text. The band down to 30 m is
  // centred in its visible part, (5000 + 20000) / 2 = 12500, and has no line at the bottom.
  const QStringList diameters = QStringList{u"DrawStringFit(300,1000,600,18,\"86\")"_s} + lines(0, 600, {2000, 5000}) +
                                QStringList{u"DrawStringFit(300,12500,600,18,\"66\")"_s};
  const TCase cases[] = {
      {ltRock2015,
       diameters +
           QStringList{u"DrawStringFit(900,1000,2000,18,\"B2\")"_s} + lines(600, 1200, {2000}) +
           QStringList{u"DrawStringFit(900,3500,2000,18,\"B3\")"_s} + lines(600, 1200, {5000}) +
           QStringList{u"DrawStringFit(900,12500,2000,18,\"B1\")"_s} + lines(1200, 2000, {2000, 5000})},
      {ltSoilOldJacic,
       diameters +
           QStringList{u"SetStandardFont(3)"_s, u"DrawString(900,125,10,\"ケーシング\")"_s, u"SetStandardFont(1)"_s} +
           lines(600, 1200, {2000}) +
           QStringList{u"SetStandardFont(3)"_s, u"DrawString(900,2275,10,\"セメンティング\")"_s, u"SetStandardFont(1)"_s} +
           lines(600, 1200, {5000}) +
           QStringList{u"SetStandardFont(3)"_s, u"DrawString(900,12150,10,\"泥水\")"_s, u"SetStandardFont(1)"_s} +
           lines(1200, 2000, {2000, 5000})},
      {ltSlideOld,
       QStringList{u"SetBrushColor(8421504)"_s, u"MoveTo(700,0)"_s, u"LineTo(700,2000)"_s, u"MoveTo(1100,0)"_s,
                   u"LineTo(1100,2000)"_s, u"FillRect(600,2000,1200,5000)"_s, u"SetBrushColor(16777215)"_s,
                   u"DrawStringFit(300,1000,600,18,\"86\")"_s} +
           lines(0, 600, {2000, 5000}) + QStringList{u"DrawStringFit(300,12500,600,18,\"66\")"_s} +
           lines(0, 600, {20000}) + lines(600, 1200, {2000, 5000, 20000}) + lines(1200, 2000, {2000, 5000, 20000})},
  };
  for (const TCase& t : cases) {
    TColumnPage p(ctPoreProtection, 2000, t.LogType);
    // The three widths add up to the column's 2000, so they are used as they stand; widths that do
    // not fit would be changed before drawing.
    p.Setting.pore_protection.pore_width = 600;
    p.Setting.pore_protection.protection_method_width = 600;
    p.Setting.pore_protection.reason_width = 800;
    DrawBoreProtectionColumn(*p.Log, Protections());
    // The facade drops empty texts on the way to the back end.
    QStringList expected = t.Calls;
    expected.removeIf([](const QString& c) { return c.endsWith(u",\"\")"_s); });
    EXPECT_EQ(p.Calls(only).join(u'\n').toStdString(), expected.join(u'\n').toStdString()) << t.LogType;
  }
}

// A column narrower than its sub-columns draws each text inside it: the sub-columns of a
// column narrower than the first two (the reason left nothing or less, as laying out a 10 mm
// column of standard sub-columns leaves it) take the standard shares 3 : 3 : 4 of the width,
// positive ones wider than the column are scaled down to it.
TEST(BoreProtection, SubColumnsThatDoNotFitShareTheColumnWidth) {
  struct TCase {
    int Pore, Method, Reason;
    int Diameter, Protection, Cause;  // the centres drawn
  };
  // Shares of 3 : 3 : 4 of 1000 are 300, 300 and 400, with centres at 150, 450 and 800. The second
  // case would have room for its 840, but a reason of 0 is enough to bring in the shares. In the
  // third, 2000 is halved to 200, 200 and 600, with centres at 100, 300 and 700.
  const TCase cases[] = {
      {600, 600, -200, 150, 450, 800},  // laid out at 10 mm: 3, 3 and 4 mm
      {420, 420, 0, 150, 450, 800},
      {400, 400, 1200, 100, 300, 700},  // scaled by a half
      {300, 300, 400, 150, 450, 800},   // as the layout has them
  };
  TBoringLogData doc;
  TPoreSizeProtection r;
  r.Depth = Metres("2");
  r.WallProtectionCode = 2;
  r.HoleDiameter = 86;
  r.ProtectionReason = u"崩壊防止"_s;
  doc.DataLists.PoreSizeProtections.push_back(r);
  for (const TCase& t : cases) {
    TColumnPage p(ctPoreProtection, 1000, ltSlideAll2015);
    p.Setting.pore_protection.pore_width = t.Pore;
    p.Setting.pore_protection.protection_method_width = t.Method;
    p.Setting.pore_protection.reason_width = t.Reason;
    DrawBoreProtectionColumn(*p.Log, doc);
    // The first sub-column starts at 0, so its width is twice its centre; the last ends at 1000,
    // so its width is twice the distance from centre to edge. The protection code is given the
    // whole column width instead of its own sub-column's.
    const QStringList expected{u"DrawStringFit(%1,1000,%2,18,\"86\")"_s.arg(t.Diameter).arg(2 * t.Diameter),
                               u"DrawStringFit(%1,1000,1000,18,\"B2\")"_s.arg(t.Protection),
                               u"DrawStringFit(%1,1000,%2,18,\"崩壊防止\")"_s.arg(t.Cause).arg(2 * (1000 - t.Cause))};
    EXPECT_EQ(p.Calls({u"DrawStringFit"_s}), expected) << t.Pore << " " << t.Method << " " << t.Reason;
  }
}

// Each pipe code has its own drawing: 2 gives rows of circles from 0 to 3 m, 3 a pair of lines
// from 3 to 5 m, and 4 a filled box from 5 m on.
TEST(ProtectionTube, PerforatedRowsAlternateAndTheLastIntervalStopsAtTheLogBottom) {
  TBoringLogData doc;
  for (auto [depth, code] : {std::pair{"3", 2}, std::pair{"5", 3}, std::pair{"25", 4}}) {
    TProtectionTube t;
    t.Depth = Metres(depth);
    t.PipeTypeCode = code;
    doc.DataLists.ProtectionTubes.push_back(t);
  }
  TColumnPage p(ctProtectionTube);
  DrawProtectionTubeColumn(*p.Log, doc);
  const QStringList circles = p.Calls({u"Circle"_s});
  // Rows lie 100 apart from 100 to 2900, four circles each; none falls on the band's lower line at
  // 3000.
  ASSERT_EQ(circles.size(), 29 * 4);
  // Every second row is shifted by 50, half the spacing of the circles. Row 29 is an odd one, so
  // it ends at x 400, not 450.
  EXPECT_EQ(circles.mid(0, 8), (QStringList{u"Circle(100,100,40,0)"_s, u"Circle(200,100,40,0)"_s,
                                            u"Circle(300,100,40,0)"_s, u"Circle(400,100,40,0)"_s,
                                            u"Circle(150,200,40,0)"_s, u"Circle(250,200,40,0)"_s,
                                            u"Circle(350,200,40,0)"_s, u"Circle(450,200,40,0)"_s}));
  EXPECT_EQ(circles.last(), u"Circle(400,2900,40,0)"_s);
  // The box for the band down to 25 m stops at 20000 and gets no lower line there. The brush goes
  // back to white at the end, as later drawing would otherwise be filled grey.
  EXPECT_EQ(p.Calls({u"FillRect"_s, u"SetBrushColor"_s, u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"SetBrushColor(8421504)"_s, u"MoveTo(0,3000)"_s, u"LineTo(600,3000)"_s,
                         u"MoveTo(100,3000)"_s, u"LineTo(100,5000)"_s, u"MoveTo(500,3000)"_s,
                         u"LineTo(500,5000)"_s, u"MoveTo(0,5000)"_s, u"LineTo(600,5000)"_s,
                         u"FillRect(0,5000,600,20000)"_s, u"SetBrushColor(16777215)"_s}));
}

TEST(EquipmentRemarkDate, RangesSymbolsTextsAndDays) {
  TBoringLogData doc;
  TMeasuringEquipment e;
  e.UpperDepth = Metres("5");
  e.Depth = Metres("10");
  e.EquipmentKind = u"孔内傾斜計"_s;
  TMeasuringEquipment unknown = e;
  unknown.UpperDepth = Metres("20");  // starts at the log bottom: drawn, no lower line
  unknown.Depth = Metres("22");
  unknown.EquipmentKind = u"何か"_s;
  doc.DataLists.MeasuringEquipments = {e, unknown};
  TColumnPage eq(ctMesuringEquipment);
  DrawMeasuringEquipmentColumn(*eq.Log, doc);
  // The symbol is centred in its range, at (5000 + 10000) / 2 = 7500. A kind without a symbol gets
  // neither circle nor text, but its upper line is still drawn, even on the log bottom.
  EXPECT_EQ(eq.Calls({u"MoveTo"_s, u"Circle"_s, u"DrawString"_s}),
            (QStringList{u"MoveTo(0,5000)"_s, u"Circle(300,7500,200,0)"_s,
                         u"DrawString(300,7500,18,\"傾\")"_s, u"MoveTo(0,10000)"_s, u"MoveTo(0,20000)"_s}));

  TRemark r;
  r.UpperDepth = Metres("1");
  r.Depth = Metres("2");
  r.Title = u"表題"_s;
  r.Content = u"湧水あり"_s;
  doc.DataLists.Remarks = {r};
  TColumnPage rm(ctRemark);
  DrawRemarkColumn(*rm.Log, doc);
  // Only the content is written, in the middle of the range; the title does not appear.
  EXPECT_EQ(rm.Calls({u"MoveTo"_s, u"DrawString"_s}),
            (QStringList{u"MoveTo(0,1000)"_s, u"DrawString(300,1500,18,\"湧水あり\")"_s, u"MoveTo(0,2000)"_s}));

  // Two of the rows must leave no trace, not even a line: the third, whose date is written with
  // slashes, and the fourth, whose depth lies below the log bottom.
  for (auto [date, depth] : {std::pair{"2021-06-01", "4"}, std::pair{"2021-06-02", "9.5"},
                             std::pair{"2021/06/03", "12"}, std::pair{"2021-06-04", "21"}}) {
    TDateDrillingInfo day;
    day.Date = QString::fromLatin1(date);
    day.DrilledDepth = Metres(depth);
    doc.DataLists.DateDrillingInfos.push_back(day);
  }
  // Each text is placed 20 above the line of its day's depth, at 3980 for the line at 4000.
  const QStringList days{u"MoveTo(0,4000)"_s, u"DrawStringFit(300,3980,600,34,\"06/01\")"_s,
                         u"MoveTo(0,9500)"_s, u"DrawStringFit(300,9480,600,34,\"06/02\")"_s};
  TColumnPage dt(ctDate);
  DrawDateColumn(*dt.Log, doc);
  EXPECT_EQ(dt.Calls({u"MoveTo"_s, u"DrawStringFit"_s}), days);
  // As the rightmost column the text leaves room for the scale's ticks on the border.
  TColumnPage right(ctDate);
  // The column now ends at 27700. Its text keeps 200 clear on the right: the room shrinks from 600
  // to 400 and the centre moves to 27100 + 200 = 27300.
  right.Setting.FindColumn(ctDate)->x0 = 27100;
  DrawDateColumn(*right.Log, doc);
  EXPECT_EQ(right.Calls({u"DrawStringFit"_s}).first(), u"DrawStringFit(27300,3980,400,34,\"06/01\")"_s);
}

TEST(ColumnRenderers, LeaveFillAngleLineColourAndClippingAsFoundAndHiddenDrawNothing) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s), doc, false));
  // Added by hand so that the division column has a range to draw whatever the sample holds; a
  // renderer with no data would pass the state check without being tested.
  TRangeDepthTextObject division;
  division.UpperDepth = Metres("1");
  division.Depth = Metres("3");
  division.Text = u"沖積層"_s;
  doc.DataLists.Formations.push_back(division);
  using TRenderer = void (*)(TDrawLog&, const TBoringLogData&);
  struct TCase {
    int Kind;
    TRenderer Draw;
  };
  const TCase cases[] = {
      {ctElevation, DrawDepthColumns}, {ctDepth, DrawDepthColumnsMovable},
      {ctLog, DrawLogColumn}, {ctGeologicalAge, DrawGeologicalAgeColumn},
      {ctStrumRockDivision, DrawStratumDivisionColumn}, {ctPoreProtection, DrawBoreProtectionColumn},
      {ctProtectionTube, DrawProtectionTubeColumn}, {ctMesuringEquipment, DrawMeasuringEquipmentColumn},
      {ctDate, DrawDateColumn}, {ctRemark, DrawRemarkColumn}};
  // A renderer that never touches a state records no call for it. The fallback then stands for the
  // state as it was at the start, so such a renderer passes.
  auto last = [](const QStringList& calls, const QString& fallback) {
    return calls.isEmpty() ? fallback : calls.last();
  };
  // These three types take the wall protection through its codes, its drawings and its names in
  // turn.
  for (int logType : {ltRock2015, ltSlideOld, ltSoilOldJacic}) {
    for (const TCase& t : cases) {
      TColumnPage p(t.Kind, 2000, logType);
      t.Draw(*p.Log, doc);
      EXPECT_EQ(last(p.Calls({u"SetBrushColor"_s}), u"SetBrushColor(16777215)"_s), u"SetBrushColor(16777215)"_s) << t.Kind;
      EXPECT_EQ(last(p.Calls({u"SetFontAngle"_s}), u"SetFontAngle(0)"_s), u"SetFontAngle(0)"_s) << t.Kind;
      EXPECT_EQ(last(p.Calls({u"SetLineColor"_s}), u"SetLineColor(0)"_s), u"SetLineColor(0)"_s) << t.Kind;
      EXPECT_FALSE(p.Log->Facade->IsClipping()) << t.Kind;
      if (t.Kind == ctLog) continue;  // drawn whether shown or not
      TColumnPage hidden(t.Kind, 2000, logType);
      hidden.Setting.FindColumn(t.Kind)->show = false;
      // Drops whatever was recorded while the page was set up, so that the list holds the
      // renderer's own calls alone.
      hidden.Recorder->Clear();
      t.Draw(*hidden.Log, doc);
      EXPECT_TRUE(hidden.Recorder->Calls().isEmpty()) << t.Kind;
    }
  }
  // Without a document the depth scale alone draws, down to the log bottom.
  TColumnPage p(ctScale, 700);
  p.Recorder->Clear();
  // This renderer takes a pointer, so it cannot join the table above. With null it must still
  // label the scale down to 20 m, the last number 20 inside the right edge of the 700 wide column.
  DrawDepthScaleColumn(*p.Log, nullptr);
  EXPECT_EQ(p.Calls({u"DrawStringFit"_s}).last(), u"DrawStringFit(680,20000,440,20,\"20\")"_s);
}

// The whole text must match an entry. The combined name of two instruments has a symbol, while its
// first half alone finds none and gives an empty string.
TEST(EquipmentSymbol, FirstExactMethodMatch) {
  const TBoringSymbolList& defaults = DefaultMeasuringEquipmentSymbols();
  EXPECT_EQ(FindEquipmentSymbol(u"孔内傾斜計"_s, defaults), u"傾"_s);
  EXPECT_EQ(FindEquipmentSymbol(u"垂直伸縮計、多層移動量計"_s, defaults), u"伸"_s);
  EXPECT_EQ(FindEquipmentSymbol(u"垂直伸縮計"_s, defaults), QString());
}

}  // namespace
