// The simplified log's renderer on the recording back end: the classification cells, the flag,
// the hatched column and the page layout.

#include "RecordedTextInk.h"
#include "SLogPageFixture.h"
#include "ZrMetafile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

TDepth M(double metres) { return TDepth(metres); }

// Holds only the lower depth; a cell reaches up to the depth of the one before it.
TDepthIntObject Cell(double metres, std::int32_t code) {
  TDepthIntObject item;
  item.Depth = M(metres);
  item.Value = code;
  return item;
}

// Writes each cell as depth:code with the raw depth, in which 1 m is 100000, so a failed
// comparison shows both at once.
QStringList Cells(const std::vector<TDepthIntObject>& cells) {
  QStringList out;
  for (const TDepthIntObject& c : cells) out << u"%1:%2"_s.arg(c.Depth.GetValue()).arg(c.Value);
  return out;
}

// --- classification cells ---

struct TCellCase {
  const char* name;
  std::vector<TDepthIntObject> source;
  // Copied to combine_same_cells, where 1 merges and 0 keeps the cells apart.
  int combine;
  QStringList cells;
};

// A merged cell keeps the lower depth of its last part: codes 3 at 2 m and 4 m become one cell
// ending at 4 m. The 3 at 8 m stays on its own because a 2 lies between. Cells without a code
// count as equal to each other and merge too.
TEST(SLogClassificationCells, MergeNeighboursWithTheSameCodeOnlyWhenAsked) {
  const std::vector<TDepthIntObject> example{Cell(2, 3), Cell(4, 3), Cell(6, 2), Cell(8, 3)};
  const TCellCase cases[] = {
      {"merged", example, 1, {u"400000:3"_s, u"600000:2"_s, u"800000:3"_s}},
      {"apart", example, 0, {u"200000:3"_s, u"400000:3"_s, u"600000:2"_s, u"800000:3"_s}},
      {"empty", {}, 1, {}},
      {"unset codes merge", {Cell(1, kNoValueInt), Cell(2, kNoValueInt), Cell(3, 1)}, 1,
       {u"200000:%1"_s.arg(kNoValueInt), u"300000:1"_s}},
  };
  for (const TCellCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSLogTestLog t;
    t.Setting.combine_same_cells = c.combine;
    TBoringLogData doc;
    // The same source goes into all three lists, as each must follow the same rule.
    doc.DataLists.WeatheringClasses = c.source;
    doc.DataLists.AlterationClasses = c.source;
    doc.DataLists.RockClasses = c.source;
    t.Log->SetSetting(&t.Setting, &t.Correction);
    // Built twice: nothing accumulates.
    t.Log->BuildClassificationCells(doc);
    t.Log->BuildClassificationCells(doc);
    EXPECT_EQ(Cells(t.Log->WeatheringCells), c.cells);
    EXPECT_EQ(Cells(t.Log->AlterationCells), c.cells);
    EXPECT_EQ(Cells(t.Log->RockClassCells), c.cells);
  }
}

// --- flag ---

// The flag drawn alone at the surface's origin 0, 0 (information lines: elevation and depth).
QStringList FlagCalls(TSLogTestLog& t, const TBoringLogData& doc, bool right) {
  t.Log->SetSetting(&t.Setting, &t.Correction);
  // Cleared after SetSetting, so the recording begins with the flag's own first call; the tests
  // rely on that when they pick calls by index.
  t.Recorder->Clear();
  t.Log->DrawFlag(doc, right);
  return t.Calls();
}

// The first two arguments of a recorded DrawString are its x and y.
QList<int> TextAt(const TZrDrawCall& call) { return {call.Args[0], call.Args[1]}; }

// Keeps whole calls rather than their printed form, so that positions and text can be compared
// separately.
std::vector<TZrDrawCall> Texts(const TSLogTestLog& t) {
  std::vector<TZrDrawCall> out;
  for (const TZrDrawCall& c : t.Recorder->Calls())
    if (c.Name == u"DrawString"_s) out.push_back(c);
  return out;
}

// The pole rises 2000 and the flag runs 2000 sideways. The name stands 50 above that line; the
// information lines start 450 below it, indented by 200, and follow 300 apart. To the left the
// line ends at -2000 and the texts start from that end, since they still read from left to right.
TEST(SLogFlag, HorizontalFlagInBothArrangements) {
  TBoringLogData doc;
  doc.Info.BoringName = u"No.1"_s;
  {
    TSLogTestLog t;
    EXPECT_EQ(FlagCalls(t, doc, true),
              (QStringList{u"MoveTo(0,0)"_s, u"LineTo(0,-2000)"_s, u"LineTo(2000,-2000)"_s, u"SetFontAngle(0)"_s,
                           u"SetFontHeight(500)"_s, u"DrawString(0,-2050,33,\"No.1\")"_s, u"SetFontHeight(250)"_s,
                           u"SetFontWidthRatio(75)"_s, u"DrawString(200,-1550,33,\"T.P.\")"_s,
                           u"DrawString(200,-1250,33,\"Dep.= m\")"_s, u"SetFontAngle(0)"_s,
                           u"SetFontWidthRatio(100)"_s}));
  }
  {
    TSLogTestLog t;
    const QStringList calls = FlagCalls(t, doc, false);
    EXPECT_EQ(calls.mid(0, 4),
              (QStringList{u"MoveTo(0,0)"_s, u"LineTo(0,-2000)"_s, u"LineTo(-2000,-2000)"_s, u"SetFontAngle(360)"_s}));
    const auto texts = Texts(t);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(TextAt(texts[0]), (QList<int>{-2000, -2050}));
    EXPECT_EQ(TextAt(texts[1]), (QList<int>{-1800, -1550}));
    EXPECT_EQ(TextAt(texts[2]), (QList<int>{-1800, -1250}));
  }
}

// Each case gives the absolute position of the name and of the first information line, but only
// the distance to the second line, which is what changes with the slant.
struct TFlagAngleCase {
  int angle;
  bool right;
  QString line;        // the slanted line's end
  int fontAngle;
  QList<int> name;     // the boring name's position
  QList<int> first;    // the first information line
  QList<int> step;     // from the first to the second line
};

// The line adds 2000 along the angle to the pole's top: at 44 degrees x is trunc(2000 x cos 44°) =
// 1438. From 45 degrees on, the information lines step 300 at right angles to the flag, 212 each
// way at 45; below that they step straight down by 300 / cos 44° = 417. On the left side the angle
// counts as 180 minus itself, and the text is turned by another 180 to stay readable: 135 gives
// 315.
TEST(SLogFlag, SlantedFlagsStackTheirLinesAlongOrDownwards) {
  const TFlagAngleCase cases[] = {
      {90, true, u"LineTo(0,-4000)"_s, 90, {-50, -2000}, {450, -2200}, {300, 0}},
      {90, false, u"LineTo(0,-4000)"_s, 90, {-50, -2000}, {450, -2200}, {300, 0}},
      {44, true, u"LineTo(1438,-3389)"_s, 44, {-34, -2035}, {456, -1815}, {0, 417}},
      {45, true, u"LineTo(1414,-3414)"_s, 45, {-35, -2035}, {459, -1823}, {212, 212}},
      {45, false, u"LineTo(-1414,-3414)"_s, 315, {-1378, -3449}, {-1590, -2954}, {-212, 212}},  // θ 135
      {44, false, u"LineTo(-1438,-3389)"_s, 316, {-1403, -3425}, {-1607, -2926}, {0, 417}},     // θ 136
  };
  TBoringLogData doc;
  doc.Info.BoringName = u"B"_s;
  for (const TFlagAngleCase& c : cases) {
    // Cases of the left arrangement show up in a failure as negative angles.
    SCOPED_TRACE(c.angle * (c.right ? 1 : -1));
    TSLogTestLog t;
    t.Setting.flag_angle = c.angle;
    const QStringList calls = FlagCalls(t, doc, c.right);
    // The first two calls draw the pole, so the third is the slanted line's end and the fourth the
    // font angle.
    EXPECT_EQ(calls[2], c.line);
    EXPECT_EQ(calls[3], u"SetFontAngle(%1)"_s.arg(c.fontAngle));
    const auto texts = Texts(t);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(TextAt(texts[0]), c.name);
    EXPECT_EQ(TextAt(texts[1]), c.first);
    EXPECT_EQ((QList<int>{texts[2].Args[0] - texts[1].Args[0], texts[2].Args[1] - texts[1].Args[1]}), c.step);
  }
}

// Raw coordinates count ten-thousandths of a second. 139 degrees is 5004000000, more than 32 bits
// hold, hence the 64-bit cast.
TCoodinate Degrees(double degrees) {
  TCoodinate c;
  c.SetValue(static_cast<std::int64_t>(degrees * 3600 * 10000));
  return c;
}

struct TFlagTextCase {
  const char* name;
  // Changes a new header, so each case states only what differs from an empty one.
  std::function<void(TBoringLogInfo&)> header;
  QStringList texts;  // the information lines
};

// Labels stay when their values are missing. Coordinates in Japan get Japanese labels, others Lat.
// and Long. with a letter for the hemisphere. An angle of 180.00 means straight down and prints as
// 0°, and the direction line appears only for an inclined hole.
TEST(SLogFlag, InformationLinesFollowTheHeader) {
  // The returned function runs after this call has ended, so it has to capture the latitude and
  // longitude by value.
  auto at = [](double lat, double lon) {
    return [=](TBoringLogInfo& i) {
      TLongLatInfo ll;
      ll.Latitude = Degrees(lat);
      ll.Longitude = Degrees(lon);
      i.LongLatInfos.assign(1, ll);  // a new header holds one unset record
    };
  };
  // The numbers' own form comes from GetText; the cases check the label, the order and the
  // hemisphere letter around it.
  const QString east = Degrees(139).GetText();
  const QString north = Degrees(35).GetText();
  const TFlagTextCase cases[] = {
      {"elevation and depth",
       [](TBoringLogInfo& i) {
         // Raw elevations count like depths, 100000 to the metre, so 644000 prints as 6.44m.
         i.CollarElevation = TMeter(644000);
         i.TotalLength = M(52.21);
       },
       {u"T.P. 6.44m"_s, u"Dep.= 52.21m"_s}},
      {"Japanese coordinates", at(35, 139), {u"T.P."_s, u"Dep.= m"_s, u"北緯 = "_s + north, u"東経 = "_s + east, u"角度 = 0°"_s}},
      {"no coordinates", [](TBoringLogInfo&) {}, {u"T.P."_s, u"Dep.= m"_s, u"Lat.  = "_s, u"Long. = "_s, u"角度 = 0°"_s}},
      {"western longitude", at(35, -139),
       {u"T.P."_s, u"Dep.= m"_s, u"Lat.  = N."_s + north, u"Long. = W."_s + Degrees(-139).GetText(), u"角度 = 0°"_s}},
      {"vertical hole at 180", [](TBoringLogInfo& i) { i.Angle = u"180.00"_s; },
       {u"T.P."_s, u"Dep.= m"_s, u"Lat.  = "_s, u"Long. = "_s, u"角度 = 0°"_s}},
      {"inclined hole",
       [](TBoringLogInfo& i) {
         i.Angle = u"30.00"_s;
         i.Bearing = u"45.00"_s;
       },
       {u"T.P."_s, u"Dep.= m"_s, u"Lat.  = "_s, u"Long. = "_s, u"方向 = N45.00°"_s, u"角度 = 30.00°"_s}},
  };
  for (const TFlagTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSLogTestLog t;
    // The first case leaves coordinates and direction off, so exactly the two basic lines remain;
    // the others switch both on. The name is wrapped in a std::string to compare characters, not
    // pointers.
    const bool all = std::string(c.name) != "elevation and depth";
    t.Setting.show_coordinate = all;
    t.Setting.show_angle_dir = all;
    // Without the boring name, the recorded strings are the information lines alone.
    t.Setting.show_boring_name = false;
    TBoringLogData doc;
    c.header(doc.Info);
    FlagCalls(t, doc, true);
    QStringList texts;
    for (const TZrDrawCall& call : Texts(t)) texts << call.Text;
    EXPECT_EQ(texts, c.texts);
  }
}

// The lines normally follow each other by 300; the angle comes 600 after the second coordinate.
TEST(SLogFlag, CoordinatesTakeAnEmptyStepAfterThem) {
  TSLogTestLog t;
  t.Setting.show_coordinate = true;
  t.Setting.show_angle_dir = true;
  TBoringLogData doc;
  doc.Info.BoringName = u"No.1"_s;
  FlagCalls(t, doc, true);
  const auto texts = Texts(t);
  ASSERT_EQ(texts.size(), 6u);  // name, elevation, depth, two coordinates, angle
  EXPECT_EQ(texts[4].Args[1] - texts[3].Args[1], 300);
  EXPECT_EQ(texts[5].Args[1] - texts[4].Args[1], 600);
}

// Not even a font call may remain, since it would change the surface for whatever is drawn next.
TEST(SLogFlag, HiddenFlagTouchesNothing) {
  TSLogTestLog t;
  t.Setting.show_flag = false;
  TBoringLogData doc;
  doc.Info.BoringName = u"No.1"_s;
  EXPECT_TRUE(FlagCalls(t, doc, true).isEmpty());
}

// --- column ---

TRockSoil Layer(double bottom, const QString& symbol) {
  // Only the bottom is set; a layer starts at the bottom of the one before it, the first at 0.
  TRockSoil layer;
  layer.Depth = M(bottom);
  layer.Symbol = symbol;
  return layer;
}

// Draws the column alone, without a layout, so its left edge stands at the surface's origin unless
// the test sets log.x0.
QStringList ColumnCalls(TSLogTestLog& t, const TBoringLogData& doc) {
  t.Log->SetSetting(&t.Setting, &t.Correction);
  t.Recorder->Clear();
  t.Log->DrawLogColumn(doc);
  return t.Calls({u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s});
}

// A column 600 wide and 8 m deep, 1000 units to the metre, drawn down the left side and round to
// its start.
const QStringList kOutline8m{u"MoveTo(0,0)"_s, u"LineTo(0,8000)"_s, u"LineTo(600,8000)"_s, u"LineTo(600,0)"_s,
                             u"LineTo(0,0)"_s};

// Without a layer the bottom stays at 0, so the four corners fall onto one line, but the outline
// is still closed.
TEST(SLogColumn, WithoutLayersTheOutlineIsALineAtTheTop) {
  TSLogTestLog t;
  TBoringLogData doc;
  EXPECT_EQ(ColumnCalls(t, doc), (QStringList{u"MoveTo(0,0)"_s, u"LineTo(0,0)"_s, u"LineTo(600,0)"_s,
                                              u"LineTo(600,0)"_s, u"LineTo(0,0)"_s}));
}

struct TColumnTextCase {
  const char* name;
  int kind;
  QStringList texts;
};

// Boundaries are drawn at 2000 and 5000 only, as the lowest one belongs to the outline. Each text
// stands at x 300, half the width, and at the middle of its interval. Rock and engineer items run
// from the previous depth, so E7 is at (3 + 7) / 2 = 5 m; a division has its own top, here 4 to 6
// m.
TEST(SLogColumn, BoundariesAndTextsOfEachKind) {
  TBoringLogData doc;
  doc.DataLists.RockSoils = {Layer(2, u"Ts"_s), Layer(5, u"Dg"_s), Layer(8, u"Ss"_s)};
  for (const double d : {3.0, 7.0}) {
    TDepthTextObject item;
    item.Depth = M(d);
    item.Text = u"E%1"_s.arg(d);
    doc.DataLists.GroundClassifications.push_back(item);
  }
  TRangeDepthTextObject division;
  division.UpperDepth = M(4);
  division.Depth = M(6);
  division.Text = u"Div"_s;
  doc.DataLists.Formations.push_back(division);
  const TColumnTextCase cases[] = {
      {"none", ctNone, {}},
      {"rock_soil", ctRockSoil,
       {u"DrawString(300,1000,18,\"Ts\")"_s, u"DrawString(300,3500,18,\"Dg\")"_s, u"DrawString(300,6500,18,\"Ss\")"_s}},
      {"engineer", ctEngineer, {u"DrawString(300,1500,18,\"E3\")"_s, u"DrawString(300,5000,18,\"E7\")"_s}},
      {"division", ctDivision, {u"DrawString(300,5000,18,\"Div\")"_s}},
  };
  for (const TColumnTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSLogTestLog t;
    // One kind of text is shown at a time, although the document holds all three.
    t.Setting.log.show_boring_log_text = c.kind;
    // The same two boundaries are expected for each kind, ahead of its texts.
    QStringList expected{u"MoveTo(0,2000)"_s, u"LineTo(600,2000)"_s, u"MoveTo(0,5000)"_s, u"LineTo(600,5000)"_s};
    expected << c.texts << kOutline8m;
    EXPECT_EQ(ColumnCalls(t, doc), expected);
  }
}

// At scale 1 a raw depth unit is one paper unit, so the halving shows. -3 and 0 give -1.5, which
// becomes -1 where rounding down would give -2; 1001 and 1002 give 1001.5, which becomes 1001.
TEST(SLogColumn, OddRawSumsTruncateTowardsZero) {
  TSLogTestLog t;
  t.Setting.scale = 1;
  t.Setting.log.show_boring_log_text = ctDivision;
  TBoringLogData doc;
  TRangeDepthTextObject item;
  item.UpperDepth = TDepth(-3);
  item.Depth = TDepth(0);
  item.Text = u"a"_s;
  doc.DataLists.Formations.push_back(item);
  item.UpperDepth = TDepth(1001);
  item.Depth = TDepth(1002);
  doc.DataLists.Formations.push_back(item);
  const QStringList texts = ColumnCalls(t, doc).filter(u"DrawString"_s);
  EXPECT_EQ(texts,
            (QStringList{u"DrawString(300,-1,18,\"a\")"_s, u"DrawString(300,1001,18,\"a\")"_s}));
}

// The column adds its x0 to the origin while it draws, 1000 - 600 = 400, and must put the origin
// back, or the columns drawn after it would be shifted.
TEST(SLogColumn, ColumnMovesIntoItsPlaceAndBack) {
  TSLogTestLog t;
  t.Setting.log.x0 = -600;
  t.Surface().SetOriginX(1000);
  TBoringLogData doc;
  doc.DataLists.RockSoils = {Layer(8, u"Ts"_s)};
  const QStringList calls = ColumnCalls(t, doc);
  EXPECT_EQ(calls.mid(calls.size() - 5),
            (QStringList{u"MoveTo(400,0)"_s, u"LineTo(400,8000)"_s, u"LineTo(1000,8000)"_s, u"LineTo(1000,0)"_s,
                         u"LineTo(400,0)"_s}));
  int x = 0;
  t.Surface().GetOriginX(x);
  EXPECT_EQ(x, 1000);
}

// The real layers of the 52 m sample, hatched with the standard set.
TEST(SLogColumn, HatchColourAndFaultMarksOverTheHatches) {
  TBoringLogData doc = SLogSample(QString::fromUtf16(kSLogSample52m));
  ASSERT_FALSE(doc.DataLists.RockSoils.empty());
  // The sample's own fault zones are removed, so the first drawings hold none and can be compared
  // with the one that has exactly one.
  doc.DataLists.FaultFractureClasses.clear();
  // Takes a new log for each drawing, so settings and recordings do not mix. The document is
  // captured by reference, so a fault zone added later reaches the next call.
  auto draw = [&](int hachColor, TSLogTestLog& t) {
    t.Setting.log.hach_color = hachColor;
    // The hatch priorities are set up from the log's settings before SetSetting hands the
    // correction to the renderer.
    t.Correction.Setup(&t.Hach, std::vector<std::int32_t>(t.Setting.log.priority.begin(), t.Setting.log.priority.end()));
    t.Log->SetSetting(&t.Setting, &t.Correction);
    t.Recorder->Clear();
    t.Log->DrawLogColumn(doc);
    return t.Calls();
  };
  TSLogTestLog plain;
  TSLogTestLog rockForm;
  TSLogTestLog division;
  const QStringList none = draw(hcNone, plain);
  const QStringList formColour = draw(hcRockForm, rockForm);
  const QStringList white = draw(hcDivision, division);
  EXPECT_GT(none.filter(u"FillRect"_s).size() + none.filter(u"LineTo"_s).size(), 10);
  EXPECT_NE(white, formColour);  // the same colouring, another colour handed to each layer

  // A fault zone inside a layer: the same hatches first, its mark after the texts, the outline last.
  TSLogTestLog faulted;
  TFaultFractureClass zone;
  zone.UpperDepth = M(3);
  zone.Depth = M(3.5);
  zone.CharacterCode = 1;
  doc.DataLists.FaultFractureClasses.push_back(zone);
  const QStringList withFault = draw(hcNone, faulted);
  ASSERT_GT(withFault.size(), none.size());
  // Cutting the plain recording here gives two parts that must both return unchanged in the
  // faulted one; the mark may only add calls between them.
  const qsizetype outline = none.size() - 6;  // the outline (5) and the width ratio restored
  EXPECT_EQ(withFault.mid(0, outline), none.mid(0, outline));
  EXPECT_EQ(withFault.mid(withFault.size() - 6), none.mid(outline));
}

// The painter divides depths itself and hands paper units to the surface, which multiplies them
// on DXF: its hatches must stay inside the column's outline in ground units there too.
TEST(SLogColumn, HatchesOnDxfStayInsideTheOutline) {
  const TBoringLogData doc = SLogSample(QString::fromUtf16(kSLogSample52m));
  TSLogTestLog t(2);
  t.Correction.Setup(&t.Hach, std::vector<std::int32_t>(t.Setting.log.priority.begin(), t.Setting.log.priority.end()));
  // No layout runs in this test, so the draw type is set by hand, before the settings are applied.
  t.Log->SetDrawType(2);
  t.Log->SetSetting(&t.Setting, &t.Correction);
  t.Recorder->Clear();
  t.Log->DrawLogColumn(doc);
  // On DXF the y values are in ground units, which at the default scale equal the raw depths, so
  // the lowest layer's raw depth is the limit.
  const int bottom = doc.DataLists.RockSoils.back().Depth.GetValue();
  int lines = 0;
  for (const TZrDrawCall& c : t.Recorder->Calls()) {
    if (c.Name != u"LineTo"_s && c.Name != u"MoveTo"_s) continue;
    ++lines;
    // The slack of 100 is one paper unit at the default scale, enough for rounding but not for a
    // hatch line out of place.
    EXPECT_GE(c.Args[1], -100) << c.ToString().toStdString();
    EXPECT_LE(c.Args[1], bottom + 100) << c.ToString().toStdString();
    EXPECT_GE(c.Args[0], -100);
    // The column's 600 paper units are 600 x 100 on the ground.
    EXPECT_LE(c.Args[0], 600 * 100 + 100);
  }
  // Makes sure the loop has compared real hatch lines and did not pass on an almost empty
  // recording.
  EXPECT_GT(lines, 100);
}

// --- layout ---

void HideEverything(TSimpleBoringLogSettingData& s) {
  // Switches off each block by itself and the graphs together through show_result, so a layout
  // test can turn a single one back on.
  s.show_flag = false;
  s.log.show = false;
  s.depth_gauge.show = false;
  s.strainer.show = false;
  s.water_level.show = false;
  s.test_sampling.show = false;
  s.weather.show = false;
  s.alteration.show = false;
  s.rock_classification.show = false;
  s.show_result = false;
}

// What is left is a width of 1000 and, under the 10 m of depth, another 800 in height, with the
// origin at 200, 200. The returned page width, 1500, is a separate figure and larger than the page
// rectangle.
TEST(SLogLayout, EverythingHiddenLeavesTheMargins) {
  TSLogTestLog t;
  HideEverything(t.Setting);
  TBoringLogData doc;
  doc.Info.TotalLength = M(10);
  t.Log->SetDrawType(1);
  t.Log->SetSetting(&t.Setting, &t.Correction);
  // Cleared after the draw type and settings, so SetPageSize from CalcLayout must be the only call
  // left.
  t.Recorder->Clear();
  ASSERT_TRUE(t.Log->CalcLayout(&doc, 0, true, t.Page, t.PageWidth));
  EXPECT_EQ(t.Page.Right, 1000);
  EXPECT_EQ(t.Page.Bottom, 10000 + 800);
  EXPECT_EQ(t.PageWidth, 1500);
  EXPECT_EQ(t.Calls(), QStringList{u"SetPageSize(1000,10800)"_s});
  int x = 0;
  int y = 0;
  t.Surface().GetOrigin(x, y);
  EXPECT_EQ(QList<int>({x, y}), QList<int>({200, 200}));
  EXPECT_EQ(t.Log->XCursor, 200);
}

// Both logs get the same blocks and differ only in the arrangement. Each block's x0 must change
// its sign, except the column itself: it lies left of the origin in the right arrangement, at
// minus its width, and starts at 0 in the left one.
TEST(SLogLayout, LeftArrangementMirrorsEveryColumn) {
  TBoringLogData doc = SLogSample(QString::fromUtf16(kSLogSample52m));
  TSLogTestLog right;
  TSLogTestLog left;
  // A loop over both settings keeps them equal; a block shown in only one of them would spoil the
  // comparison.
  for (TSimpleBoringLogSettingData* s : {&right.Setting, &left.Setting}) {
    s->weather.show = true;
    s->rqd.show = true;
    s->permeability.show = true;
    s->lugeon.show = true;
  }
  ASSERT_TRUE(right.Layout(doc, true));
  ASSERT_TRUE(left.Layout(doc, false));
  const TSimpleBoringLogSettingData& r = right.Setting;
  const TSimpleBoringLogSettingData& l = left.Setting;
  EXPECT_EQ(r.log.x0, -r.log.width);
  EXPECT_EQ(l.log.x0, 0);
  const std::pair<const TBasicSLogSetting*, const TBasicSLogSetting*> blocks[] = {
      {&r.depth_gauge, &l.depth_gauge}, {&r.water_level, &l.water_level}, {&r.test_sampling, &l.test_sampling},
      {&r.weather, &l.weather},         {&r.lugeon, &l.lugeon},           {&r.n_value, &l.n_value},
      {&r.rqd, &l.rqd},                 {&r.permeability, &l.permeability}};
  for (const auto& [a, b] : blocks) EXPECT_EQ(b->x0, -a->x0);
  EXPECT_GT(r.permeability.x0, 0);
  EXPECT_LT(r.water_level.x0, r.depth_gauge.x0);  // the gauge side lies left of the origin
  // The page is as wide either way; the origin moves to the other side.
  EXPECT_EQ(right.Page.Right, left.Page.Right);
  EXPECT_NE(right.Log->XCursor, left.Log->XCursor);
}

// Graphs with the same group number lie on top of each other, and index decides whose caption is
// further up: RQD at index 1 moves to -800 over the N-value. The PS graph has its own group and so
// stands 1500 plus a gap of 100 further along, with its caption back at 0.
TEST(SLogLayout, GraphsOfOneGroupShareTheirPlaceAndStackTheirCaptions) {
  TSLogTestLog t;
  t.Setting.rqd.show = true;
  t.Setting.rqd.group = 0;
  t.Setting.rqd.index = 1;
  t.Setting.ps_wave.show = true;  // group 2
  TBoringLogData doc;
  ASSERT_TRUE(t.Layout(doc));
  EXPECT_EQ(t.Setting.n_value.caption_y0, 0);
  EXPECT_EQ(t.Setting.rqd.caption_y0, -(250 + 250 + 300));
  EXPECT_EQ(t.Setting.rqd.x0, t.Setting.n_value.x0);
  EXPECT_EQ(t.Setting.ps_wave.x0, t.Setting.n_value.x0 + 1500 + 100);
  EXPECT_EQ(t.Setting.ps_wave.caption_y0, 0);
}

// Three documents are laid out: without readings, with a reading that has no level, and with a
// level 10 m above ground. The first two must give the same page, or such a reading would add
// empty height above the hole.
TEST(SLogLayout, ReadingWithoutALevelDoesNotWidenTheTop) {
  TBoringLogData none;
  TBoringLogData noLevel;
  TDateWaterInfo reading;
  reading.WaterLevel = TDepth(-9999000);
  noLevel.DataLists.DateWaterInfos.push_back(reading);
  TBoringLogData above = noLevel;
  // Depths grow downwards, so a negative level lies above the ground.
  above.DataLists.DateWaterInfos[0].WaterLevel = M(-10);
  TSLogTestLog a;
  TSLogTestLog b;
  TSLogTestLog c;
  // The flag also takes room above the ground; hiding it leaves the water reading as the only
  // thing that can move the top.
  for (TSLogTestLog* t : {&a, &b, &c}) t->Setting.show_flag = false;
  ASSERT_TRUE(a.Layout(none));
  ASSERT_TRUE(b.Layout(noLevel));
  ASSERT_TRUE(c.Layout(above));
  EXPECT_EQ(b.Page.Bottom, a.Page.Bottom);
  EXPECT_EQ(b.Log->OriginY, a.Log->OriginY);
  // A level 10 m above ground: trunc(150 × 0.8 + 10000) + the date line 350 above depth 0.
  EXPECT_EQ(c.Log->OriginY, 120 + 10000 + 350 + 200);
}

// The flag's reach to the left and right decides the origin and the page width, and 90 degrees
// must still count as rising while 91 leans left. The margin of 200 is added to the left reach and
// to the rise, and the width is both reaches plus the 1000 of an empty page.
TEST(SLogLayout, FlagAt90LeansRightAndAt91Left) {
  struct TCase {
    int angle;
    int originX, originY, width;
  };
  // Name "AB" at 500 high: 90 uses the rising formulas (left 550, right 50, rise 2000), 91 the
  // leaning-left ones (left 331, right 524, rise 2008).
  const TCase cases[] = {{90, 550 + 200, 4000 + 200, 550 + 50 + 1000}, {91, 331 + 200, 4008 + 200, 331 + 524 + 1000}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.angle);
    TSLogTestLog t;
    HideEverything(t.Setting);
    t.Setting.show_flag = true;
    t.Setting.flag_angle = c.angle;
    TBoringLogData doc;
    doc.Info.BoringName = u"AB"_s;
    ASSERT_TRUE(t.Layout(doc));
    EXPECT_EQ(t.Log->XCursor, c.originX);
    EXPECT_EQ(t.Log->OriginY, c.originY);
    EXPECT_EQ(t.Page.Right, c.width);
  }
}

// On DXF the drawing stands at real heights: the origin is shifted by the raw elevation, -644000
// for 6.44 m, and the page rectangle by the same height in paper units, 6440. Without an elevation
// depth 0 stays at height 0.
TEST(SLogLayout, DxfOriginStandsAtTheHoleMouthElevation) {
  for (const bool elevation : {false, true}) {
    SCOPED_TRACE(elevation);
    TSLogTestLog t(2);
    HideEverything(t.Setting);
    t.Setting.show_flag = true;
    TBoringLogData doc;
    doc.Info.TotalLength = M(10);
    if (elevation) doc.Info.CollarElevation = TMeter(644000);
    ASSERT_TRUE(t.Layout(doc));
    // The height taken above the ground: the origin's y less the margin of 200.
    const int T = t.Log->OriginY - 200;
    int x = 0;
    int y = 0;
    t.Surface().GetOrigin(x, y);
    // The surface works in ground units here, so the paper position is multiplied by the scale of
    // 100.
    EXPECT_EQ(x, t.Log->XCursor * 100);
    EXPECT_EQ(y, elevation ? -644000 : 0);
    EXPECT_EQ(t.Page.Top, elevation ? -T - 6440 : -T);
    // The height stays that of a paper page; only the top it is counted from moves with the
    // elevation.
    EXPECT_EQ(t.Page.Bottom, 10000 + T + 800 + t.Page.Top);
    EXPECT_TRUE(t.Calls().filter(u"SetPageSize"_s).isEmpty());
  }
}

// The scale divides the depths, so 0 has to be refused before it is used: both calls return false,
// nothing is recorded and the divisor stays 1.
TEST(SLogLayout, ScaleBelowOneLaysOutAndDrawsNothing) {
  TSLogTestLog t;
  t.Setting.scale = 0;
  TBoringLogData doc = SLogSample(QString::fromUtf16(kSLogSample52m));
  EXPECT_FALSE(t.Layout(doc));
  EXPECT_FALSE(t.Log->Draw(&doc, 0, true));
  EXPECT_TRUE(t.Calls().isEmpty());
  EXPECT_EQ(t.Surface().GetDepthDivisor(), 1);
}

TEST(SLogLayout, NoSettingLaysOutNothing) {
  // Built directly, without calling SetSetting, so CalcLayout has to notice by itself that it has
  // nothing to work with.
  TDrawSBorLog log(std::make_unique<TSLogDrawIF>(std::make_unique<TZrDrawRecorder>(), 1));
  TBoringLogData doc;
  TSLogPageRect page;
  std::int32_t width = 0;
  EXPECT_FALSE(log.CalcLayout(&doc, 0, true, page, width));
}

// A 12 m hole whose layers and divisions crowd the column: a 0.04 m layer "CH" under a 1.40 m
// one, divisions with names twice the column's width, a 0.30 m division, the depth gauge
// labelling every boundary on the left and sampling bars on the right.
TBoringLogData CrowdedColumnDocument() {
  TBoringLogData doc;
  doc.Info.TotalLength = M(12);
  // The bottoms are 1.40 and 1.44 m, so the "CH" layer is just 40 units high on paper and its text
  // and depth label have to find room beside their neighbours.
  doc.DataLists.RockSoils = {Layer(1.40, u"Ts"_s), Layer(1.44, u"CH"_s), Layer(8.50, u"Dg"_s), Layer(8.80, u"Ac"_s),
                             Layer(12, u"Ag"_s)};
  // Divisions carry both depths. Their limits match layer boundaries but leave out the one at 1.44
  // m.
  const auto division = [&doc](double top, double bottom, const QString& name) {
    TRangeDepthTextObject item;
    item.UpperDepth = M(top);
    item.Depth = M(bottom);
    item.Text = name;
    doc.DataLists.Formations.push_back(item);
  };
  division(0, 1.40, u"沖積砂質土層"_s);
  division(1.40, 8.50, u"沖積砂質土層"_s);
  division(8.50, 8.80, u"沖積粘性土層"_s);
  division(8.80, 12, u"沖積砂礫層"_s);
  for (const auto& [top, bottom] : {std::pair{8.0, 9.0}, std::pair{9.5, 11.0}}) {
    TSampling sample;
    sample.UpperDepth = M(top);
    sample.Depth = M(bottom);
    doc.DataLists.Samplings.push_back(sample);
  }
  return doc;
}

// Every text of the column inked inside the column and the log's depth range, and neither it nor
// a depth label sharing ink with any other text of the page, in both modes.
TEST(SLogColumn, TextsFitTheirColumnClearOfTheDepthLabelsAndEachOther) {
  const TBoringLogData doc = CrowdedColumnDocument();
  const QStringList columnTexts{u"沖積砂質土層"_s, u"沖積粘性土層"_s, u"沖積砂礫層"_s, u"Ts"_s, u"CH"_s,
                                u"Dg"_s, u"Ac"_s, u"Ag"_s};
  // Each mode writes other texts into the same column, so the same checks run on both.
  for (const int mode : {int(ctDivision), int(ctRockSoil)}) {
    SCOPED_TRACE(mode);
    // The measuring recorder stands in for the plain one, as TextInks works out the inked area of
    // each text from its recording.
    TSLogTestLog t(std::make_unique<TMeasuringRecorder>(), 1);
    t.Setting.log.show_boring_log_text = mode;
    t.Setting.depth_gauge.show = true;
    // A label at each layer boundary brings 1.40 and 1.44 close together, the tightest place on
    // the left side.
    t.Setting.depth_gauge.depth_step = dsLayer;
    t.Setting.test_sampling.show = true;
    t.Setting.test_sampling.show_sampling = true;
    ASSERT_TRUE(t.Layout(doc));
    ASSERT_TRUE(t.Log->Draw(&doc, 0, true));
    int originX = 0, originY = 0;
    t.Surface().GetOrigin(originX, originY);
    // The log's depth range in surface units: 12 m at 1000 to the metre, placed from the origin
    // the layout has set.
    const QRect column(originX + t.Setting.log.x0, originY, t.Setting.log.width, 12000);
    const std::vector<TTextInk> inks = TextInks(*t.Recorder);
    const QRegularExpression depthLabel(u"^\\d+\\.\\d\\d$"_s);
    int inColumn = 0;
    for (const TTextInk& a : inks) {
      const bool inside = columnTexts.contains(a.Text);
      // Only column texts and labels with two decimals, such as 1.44, are examined; a text without
      // ink covers nothing and is passed over.
      if ((!inside && !depthLabel.match(a.Text).hasMatch()) || a.Ink.isEmpty()) continue;
      if (inside) {
        ++inColumn;
        EXPECT_TRUE(column.contains(a.Ink)) << a.Call.toStdString() << " inks " << a.Ink.x() << "," << a.Ink.y()
                                            << " " << a.Ink.width() << "x" << a.Ink.height();
      }
      for (const TTextInk& b : inks) {
        // Compares addresses rather than strings, because the same division name stands twice in
        // the column and those two must not overlap either.
        if (&a == &b || b.Ink.isEmpty()) continue;
        EXPECT_EQ(SharedInk(a, b), 0) << a.Call.toStdString() << " on " << b.Call.toStdString();
      }
    }
    // Four divisions or five layers must have been checked, so a text that was left out to make
    // room fails the test.
    EXPECT_EQ(inColumn, mode == ctDivision ? 4 : 5);
    // The page as a picture, to be looked at.
    if (const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP"); !folder.isEmpty()) {
      TSLogTestLog screen(1, false);
      // Takes over the settings under test; the layout below then places the blocks anew for this
      // log.
      screen.Setting = t.Setting;
      ASSERT_TRUE(screen.Layout(doc));
      screen.Log->BeginDraw();
      screen.Log->Draw(&doc, 0, true);
      screen.Log->EndDraw();
      TZrMetafile* metafile = nullptr;
      ASSERT_TRUE(screen.Log->GetMetafile(metafile));
      ASSERT_NE(metafile, nullptr);
      // One pixel for five page units.
      QImage image(QSize(screen.Page.Right, screen.Page.Bottom) / 5, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      metafile->Play(&painter, QRectF(image.rect()));
      // The painter has to let go of the image before it is saved.
      painter.end();
      image.save(QDir(folder).filePath(QStringLiteral("quicklog-column-texts-%1.png").arg(mode)));
    }
  }
}

}  // namespace
