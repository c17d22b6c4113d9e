// The columns of the calculation drawing as recorded calls over small records: depth ticks by
// scale, boundary depths with their leaders, the log painted layer by layer, the layer and
// class blocks, the hole sections with their quantity segments, the test marks stepping right,
// the laboratory-test symbols and the legend lines.
#include "Drawaccumulatecolumns.h"

#include "Borhachif.h"
#include "DrawAccumulateTestSupport.h"
#include "Hachcorrection.h"
#include "Rockformdata.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Expected texts are compared character for character with the recorder's rendering, so the
// argument order and the quotes have to match it. The text goes in with the last arg call. A
// percent sign in it, as in "70%", can then not be taken for a place marker by a later
// substitution.
QString Fit(int x, int y, int width, int align, const QString& text) {
  return QStringLiteral("DrawStringFit(%1,%2,%3,%4,\"%5\")").arg(x).arg(y).arg(width).arg(align).arg(text);
}
// The variant without a width, for texts placed at a point with only an alignment value.
QString Str(int x, int y, int align, const QString& text) {
  return QStringLiteral("DrawString(%1,%2,%3,\"%4\")").arg(x).arg(y).arg(align).arg(text);
}
// A stroke is recorded as a move followed by one or more lines. A bent leader is therefore one
// Move and several Line entries, and its order matters in the comparisons.
QString Move(int x, int y) { return QStringLiteral("MoveTo(%1,%2)").arg(x).arg(y); }
QString Line(int x, int y) { return QStringLiteral("LineTo(%1,%2)").arg(x).arg(y); }
// The size 200 is fixed, and the fill flag is rendered as 1 or 0.
QString CircleAt(int x, int y, bool fill) { return QStringLiteral("Circle(%1,%2,200,%3)").arg(x).arg(y).arg(fill ? 1 : 0); }

// A drawing prepared as DrawPage leaves it before the columns: the record, the scale, the
// depth axis and both quantity trees; then one routine is called and its calls are read.
struct TColumns : TAccDrawing {
  // The record and the settings must be filled in before this call, because the columns, the hole
  // width and both trees are derived from them here. Tests that want their own quantity rows
  // replace BoringTree.rows afterwards. At least one record has to exist, since datas.front() is
  // taken without a check.
  void Prepare(int scale, int axis = 20000, THachCorrection* correction = nullptr) {
    // Sorting comes before the record's address is taken and before the trees are built from it.
    Setting->SortDatas();
    Drawing->Setup(Setting.get(), correction);
    TDrawAccumulate& d = *Drawing;
    d.BoringIndex = 0;
    d.CurrentData = &Setting->datas.front();
    const int holes = static_cast<int>(d.CurrentData->borings.size());
    // Up to two holes with laboratory tests, or three without, get 2000 each. From there on they
    // share the column by integer division: three holes in 6400 get 2133, four in 8400 get 2100.
    d.HoleColumnWidth = holes < (Setting->show_labo_test ? 3 : 4) ? 2000 : d.Columns[acHoles].Width / holes;
    // The scale is held three times, as the number, its inverse and the painter's divisor. All
    // three are set together so that the hatches and the lines agree on where a depth lies.
    d.Scale = scale;
    // The 1.0 keeps this a floating-point division; with two integers the result would be 0 for
    // scales above 1.
    d.InverseScale = 1.0 / scale;
    d.HachPainter->SetDepthDivisor(scale);
    d.DepthAxisHeight = axis;
    // Depth 0 lies at y 5700, which is 2800 below the top of the area at 2900. The extra 3000
    // therefore leaves 200 between the end of the depth axis and the bottom of the frame.
    d.ColumnAreaHeight = axis + 3000;
    int first = 3;
    d.BoringTree.Build(*Setting, first, 0);
    d.TestSamplingTree.Build(*Setting, 0);
    // Cleared last, so that calls made during the preparation do not appear in the lists the tests
    // compare.
    Recorder->Clear();
  }
  QStringList Calls() const { return Recorder->CallTexts(); }
};

// Ticks stand on both edges of the frame, x 2000 and x 20000, and point inwards. The whole call
// list is compared, so an additional pen or colour call would fail the test too.
TEST(DrawAccumulateColumns, DepthTicksFollowTheScaleInThePenLeftBefore) {
  struct TCase {
    int Scale, Axis;
    QList<int> Ys;  // every fifth one long
  };
  // A tick that would fall on the end of the axis is left out: with an axis of 1000 the last one
  // is at 900. At 1:3000 the ticks are 10 m apart, or 1000000 / 3000 = 333.3. The position comes
  // from the full depth and is truncated once, giving 333, 666, 1000; adding up truncated steps
  // would give 999 for the third.
  const TCase cases[] = {
      {100, 1000, {100, 200, 300, 400, 500, 600, 700, 800, 900}},
      {500, 1000, {200, 400, 600, 800}},
      {3000, 2000, {333, 666, 1000, 1333, 1666}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Scale);
    TColumns t;
    // The layer ends at 1 m, yet at 1:500, where 1 m is 200 high, ticks are expected down to 800.
    // They follow the axis height and not the deepest layer.
    t.Data().rock_soils.push_back(AccLayer("0", "1", {{"1", u"粘土"_s}}));
    t.Prepare(c.Scale, c.Axis);
    t.Drawing->DrawDepthScale();
    QStringList expected;
    for (int k = 1; k <= c.Ys.size(); ++k) {
      const int y = 5700 + c.Ys[k - 1];
      const bool longTick = k % 5 == 0;
      expected << Move(2000, y) << Line(2000 + (longTick ? 250 : 150), y) << Move(20000, y)
               << Line(20000 - (longTick ? 150 : 100), y);
    }
    // No tick at depth 0, no attribute of its own.
    EXPECT_EQ(t.Calls(), expected);
  }
  // Depths count 100000 to the metre, so these steps are 0.2 m, 2 m and 10 m. A scale of 2500
  // still belongs to the 2 m step and 2501 is the first with 10 m.
  EXPECT_EQ(AccumulateTickStep(250), 20000);
  EXPECT_EQ(AccumulateTickStep(2500), 200000);
  EXPECT_EQ(AccumulateTickStep(2501), 1000000);
}

TEST(DrawAccumulateColumns, CrowdedDepthsArePushedDownOnALeaderAndDiameterChangesJoinOnce) {
  TColumns t;
  t.Data().rock_soils.push_back(AccLayer("0", "5", {{"5", u"粘土"_s}}));
  t.Data().rock_soils.push_back(AccLayer("5", "6", {{"6", u"砂"_s}}));
  TAccumulateBoring hole = AccHole("8", 66);
  TDepthIntObject upper;
  upper.Depth = AccMetres("5");  // on a part boundary: no record of its own
  upper.Value = 86;
  // Inserted in front because the entries run downwards by lower depth and the hole already ends
  // at 8 m.
  hole.pore_sizes.insert(hole.pore_sizes.begin(), upper);
  t.Data().borings = {hole};
  // At this scale 1 m is only 125 high, less than the text height of 177, so the text at 6 m has
  // to move from 6450 to 6325 + 177 = 6502. The text at 8 m keeps its own height, because 6700 is
  // already 198 below the moved one.
  t.Prepare(800);
  t.Drawing->DrawDepthColumn();
  // At 1:800 5 m is 625, 6 m 750 (125 below: its text at 802), 8 m 1000.
  const QStringList expected = {
      u"SetLineColor(16711680)"_s, u"SetStandardFont(1)"_s, u"SetFontHeight(177)"_s,
      Move(2300, 6325), Line(4600, 6325), Fit(3050, 6325, 800, 36, u"5.00"_s), Fit(3400, 6325, 600, 34, u"5.00"_s),
      Move(2300, 6450), Line(2350, 6502), Line(3650, 6502), Line(3700, 6450), Line(4600, 6450),
      Fit(3050, 6502, 800, 36, u"6.00"_s), Fit(3400, 6502, 600, 34, u"1.00"_s),
      // Below every layer: a short line across the depth column, no thickness.
      Move(2300, 6700), Line(3100, 6700), Fit(3050, 6700, 800, 36, u"8.00"_s),
      u"SetLineColor(0)"_s,
  };
  EXPECT_EQ(t.Calls(), expected);

  // A crowded diameter change bends on the short leader.
  TColumns s;
  s.Data().rock_soils.push_back(AccLayer("0", "5", {{"5", u"粘土"_s}}));
  // 5.5 m gives 550000 / 800 = 687 after truncation, so y 6387. That is 62 below the text at 5 m,
  // and the text moves to 6502.
  s.Data().borings = {AccHole("5.5", 66)};
  s.Prepare(800);
  s.Drawing->DrawDepthColumn();
  // The leader returns to the true depth at x 3100, the right end of the depth column. A diameter
  // change has no thickness text, so it does not go on to 3700 as a layer boundary does.
  const QStringList leader = {Move(2300, 6387), Line(2350, 6502), Line(3050, 6502), Line(3100, 6387),
                              Fit(3050, 6502, 800, 36, u"5.50"_s)};
  const QStringList calls = s.Calls();
  EXPECT_EQ(calls.mid(calls.indexOf(Move(2300, 6387)), leader.size()), leader);
}

TEST(DrawAccumulateColumns, LogPaintsEveryLayerFromThePreviousBottomWithRangesOver) {
  // The hatch data, the empty form list and the correction are handed on by address. They are
  // declared ahead of the drawings so that they outlive them.
  TBoringHachData set;
  TBoringHachItem sand;
  sand.code_type = hctRock;
  // The layers below carry this same code in class1.Rock.
  sand.code = 111200000;
  sand.hasColor = true;
  sand.color = 0x0000AA;
  set.rock.push_back(sand);
  TRockFormDatas noForms;
  THachCorrection correction;
  correction.SetRockFormDatas(&noForms);
  correction.Setup(&set, {3, 4, 1, 2});

  TColumns t;
  TAccumulateSoil first = AccLayer("2", "4", {{"4", u"軟岩"_s}});
  first.Text = u"砂岩"_s;
  first.class1.Rock = 111200000;
  TAccumulateSoil second = first;
  // At 1:100 the second layer would begin at 5000, but its rectangle is expected from 4000, the
  // bottom of the first layer at 4 m, down to 7000.
  second.SetRange(AccMetres("5"), AccMetres("7"));  // a gap above it
  t.Data().rock_soils = {first, second};
  // The range from 3 m to 3.5 m lies inside the first layer.
  TFaultFractureClass fault;
  fault.UpperDepth = AccMetres("3");
  fault.Depth = AccMetres("3.5");
  fault.CharacterCode = 1;
  t.Data().fault_fracture = {fault};

  // The first layer painted from 0 m although it starts at 2 m.
  TColumns one;
  // A drawing with one layer is needed here, because after several layers FullRect gives the
  // rectangle of the last one painted.
  one.Data().rock_soils = {first};
  one.Prepare(100, 20000, &correction);
  one.Drawing->DrawLogColumn();
  EXPECT_EQ(one.Drawing->HachPainter->FullRect(), (TZrRect{0, 0, 900, 4000}));
  // The next from the first one's bottom: the gap is painted as part of it.
  t.Prepare(100, 20000, &correction);
  t.Drawing->DrawLogColumn();
  EXPECT_EQ(t.Drawing->HachPainter->FullRect(), (TZrRect{0, 4000, 900, 7000}));
  const QStringList calls = t.Calls();
  ASSERT_FALSE(calls.isEmpty());
  // Painted in the log column: nothing left of it.
  for (const TZrDrawCall& call : t.Recorder->Calls())
    if (call.Name == u"MoveTo"_s || call.Name == u"LineTo"_s || call.Name == u"FillRect"_s) {
      // The log column begins at x 3700. The check covers strokes and fills, whose first argument
      // is the x position.
      EXPECT_GE(call.Args[0], 3700) << call.ToString().toStdString();
    }

  // Without the ranges the calls are fewer: the fault range is drawn over the hatches.
  TColumns plain;
  // The same layers without the fault range. Only the number of calls is compared, so the test
  // does not depend on the exact strokes of a hatch.
  plain.Data().rock_soils = {first, second};
  plain.Prepare(100, 20000, &correction);
  plain.Drawing->DrawLogColumn();
  EXPECT_LT(plain.Calls().size(), calls.size());
}

// Texts are centred in their block on a line pitch of 260, and a line breaks after seven
// characters. A block lower than its text grows to the text's height, the boundary line bends to
// the new bottom, and the next block starts there.
TEST(DrawAccumulateColumns, LayerAndClassBlocksGrowWhereTheirTextsNeedRoom) {
  struct TCase {
    const char* Name;
    int Scale;
    std::vector<TAccumulateSoil> Layers;
    QStringList Expected;  // after the four attribute calls, before the closing colour
  };
  TAccumulateSoil eight = AccLayer("0", "3", {{"3", u"粘土"_s}});
  eight.Text = u"礫混じり砂質粘土"_s;
  // Five lines of text are centred on 8200, the middle of the 5 m layer. The first class has its
  // name and ratio at 7640 and 7900, the second has two name lines and its ratio at 8240, 8500 and
  // 8760. The gap between the classes is 340 instead of 260. The second ratio is the rest to 100,
  // and its class is written with font colour 255.
  TAccumulateSoil shared = AccLayer("0", "5", {{"5", u"砂質土"_s}});
  shared.Text = u"砂"_s;
  shared.subs[0].type2 = u"礫まじり粘土質砂礫"_s;
  shared.subs[0].type1_per = 70;
  shared.subs[0].rock_class = u"CL"_s;
  TAccumulateSoil whole = AccLayer("0", "2", {{"2", u"粘土"_s}});
  whole.Text = u"砂"_s;
  whole.subs[0].type2 = u"砂"_s;  // ratio 100: only the first class
  // 0.5 m at 1:500 is 100 high, but two lines need 520. The block therefore ends at 6220 instead
  // of 5800, and the boundary bends from 5800 to 6220 and back.
  TAccumulateSoil thin = AccLayer("0", "0.5", {{"0.5", u"粘土"_s}});
  thin.Text = u"礫混じり砂質粘土"_s;
  // This layer starts at the pushed boundary 6220 and still ends at its true depth, 5700 + 1000 =
  // 6700. Its texts are centred between the two, at 6460, and its boundary stays straight.
  TAccumulateSoil below = AccLayer("0.5", "5", {{"5", u"砂"_s}});
  below.Text = u"砂"_s;
  // The first part has no class name but keeps its 100 of height, closed by a line across the
  // class columns at 5800. The next class is therefore centred at 6250, while the layer's own text
  // is centred at 6200 over the whole metre.
  TAccumulateSoil empty = AccLayer("0", "1", {{"0.1", QString()}, {"1", u"砂"_s}});
  empty.Text = u"砂"_s;
  // With no parts there is no class text, but the layer's name and boundary are still drawn and
  // the next layer starts below them at 7700.
  TAccumulateSoil bare = AccLayer("0", "2", {});
  bare.Text = u"盛土"_s;
  TAccumulateSoil next = AccLayer("2", "3", {{"3", u"砂"_s}});
  next.Text = u"砂"_s;

  const TCase cases[] = {
      {"eight characters, two lines", 100, {eight},
       {Fit(7350, 7200, 1500, 18, u"粘土"_s), Fit(5350, 7070, 2000, 18, u"礫混じり砂質粘"_s),
        Fit(5350, 7330, 2000, 18, u"土"_s), Move(4600, 8700), Line(8100, 8700)}},
      {"two classes 70 and 30", 100, {shared},
       {Fit(6350, 8200, 500, 18, u"CL"_s), Fit(7350, 7640, 1500, 18, u"砂質土"_s), Fit(8050, 7900, 1500, 20, u"70%"_s),
        u"SetFontColor(255)"_s, Fit(7350, 8240, 1500, 18, u"礫まじり粘土質"_s), Fit(7350, 8500, 1500, 18, u"砂礫"_s),
        Fit(8050, 8760, 1500, 20, u"30%"_s), u"SetFontColor(0)"_s, Fit(5350, 8200, 2000, 18, u"砂"_s),
        Move(4600, 10700), Line(8100, 10700)}},
      {"ratio 100 with a second class", 100, {whole},
       {Fit(7350, 6700, 1500, 18, u"粘土"_s), Fit(5350, 6700, 2000, 18, u"砂"_s), Move(4600, 7700), Line(8100, 7700)}},
      {"thin layer at 1:500", 500, {thin, below},
       {Fit(7350, 5960, 1500, 18, u"粘土"_s), Fit(5350, 5830, 2000, 18, u"礫混じり砂質粘"_s),
        Fit(5350, 6090, 2000, 18, u"土"_s), Move(4600, 5800), Line(4700, 6220), Line(8000, 6220), Line(8100, 5800),
        Fit(7350, 6460, 1500, 18, u"砂"_s), Fit(5350, 6460, 2000, 18, u"砂"_s), Move(4600, 6700), Line(8100, 6700)}},
      {"empty classes keep their block", 100, {empty},
       {Move(6100, 5800), Line(8100, 5800), Fit(7350, 6250, 1500, 18, u"砂"_s), Fit(5350, 6200, 2000, 18, u"砂"_s),
        Move(4600, 6700), Line(8100, 6700)}},
      {"a layer without parts", 100, {bare, next},
       {Fit(5350, 6700, 2000, 18, u"盛土"_s), Move(4600, 7700), Line(8100, 7700), Fit(7350, 8200, 1500, 18, u"砂"_s),
        Fit(5350, 8200, 2000, 18, u"砂"_s), Move(4600, 8700), Line(8100, 8700)}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TColumns t;
    t.Data().rock_soils = c.Layers;
    t.Prepare(c.Scale);
    t.Drawing->DrawLayerTexts();
    // These attribute calls open the column and the black line colour closes it. They are the same
    // for all cases, so the table holds just what lies between.
    QStringList expected = {u"SetStandardFont(1)"_s, u"SetFontHeight(207)"_s, u"SetLineWidth(1)"_s,
                            u"SetLineColor(16711680)"_s};
    expected << c.Expected << u"SetLineColor(0)"_s;
    EXPECT_EQ(t.Calls(), expected);
  }
}

// A hole with diameter entries (lower depth in metres, diameter).
TAccumulateBoring HoleOf(std::vector<std::pair<const char*, int>> entries) {
  TAccumulateBoring hole;
  // The hole's length is taken from the last entry. The list must not be empty, and it has to run
  // downwards with the deepest entry at the end.
  hole.Depth = AccMetres(entries.back().first);
  for (const auto& [depth, diameter] : entries) {
    TDepthIntObject pore;
    pore.Depth = AccMetres(depth);
    pore.Value = diameter;
    hole.pore_sizes.push_back(pore);
  }
  return hole;
}

// The lower depth is given in metres as text and the quantity in centimetres, so 28 is drawn as
// "0.28". Nothing ties the two together. A paired row shares its block with the row that follows
// it.
TAccumulateBoringRow Segment(int hole, int diameter, const char* lower, int centimetres, bool paired = false) {
  TAccumulateBoringRow row;
  row.entry_index = hole;
  row.pore_size = diameter;
  row.lower_depth = AccMetres(lower);
  row.quantity = NewAccumulateLength(centimetres);
  row.continued = paired;
  return row;
}

// A section is drawn as two walls around the centre line x 8700. Where the diameter changes, short
// level strokes join the wider walls to the narrower ones, and a line closes the bottom of the
// hole.
TEST(DrawAccumulateColumns, HoleSectionsStepWithTheirDiameters) {
  // 116 then 86 mm: step 100, half-widths 300 and 200.
  TColumns t;
  t.Data().borings = {HoleOf({{"2.6", 116}, {"6", 86}})};
  t.Prepare(100);
  // Without rows no quantity segments follow the sections.
  t.Drawing->BoringTree.rows.clear();
  t.Drawing->DrawHoleColumn();
  // Labels sit in the middle of their section, with the sign 20 above and the number 20 below. The
  // first section runs from 5700 to 8300 (2.6 m), so its middle is 7000 and the two texts are at
  // 6980 and 7020.
  const QStringList sections = {
      u"SetLineWidth(5)"_s,
      Move(8400, 5700), Line(8400, 8300), Move(9000, 5700), Line(9000, 8300),
      Str(8700, 6980, 34, u"φ"_s), Str(8700, 7020, 10, u"116"_s),
      Move(8400, 8300), Line(8500, 8300), Move(9000, 8300), Line(8900, 8300),
      Move(8500, 8300), Line(8500, 11700), Move(8900, 8300), Line(8900, 11700),
      Str(8700, 9980, 34, u"φ"_s), Str(8700, 10020, 10, u"86"_s),
      Move(8500, 11700), Line(8900, 11700),
  };
  EXPECT_EQ(t.Calls().mid(0, sections.size()), sections);

  // Six diameters: step 80; the widest wall on the sub-column's edge and no tick there.
  TColumns six;
  // The narrowest diameter has half-width 200. Five steps of 100 on top of that would reach 700
  // and leave the sub-column, which has 600 on the left of the centre line; with 80 the widest
  // comes to exactly 600.
  six.Data().borings = {HoleOf({{"1", 200}, {"2", 166}, {"3", 146}, {"4", 116}, {"5", 86}, {"6", 66}})};
  six.Prepare(100);
  six.Drawing->BoringTree.rows = {Segment(0, 200, "1", 100), Segment(0, 66, "6", 500)};
  six.Drawing->DrawHoleColumn();
  const QStringList calls = six.Calls();
  EXPECT_EQ(calls.mid(1, 4), (QStringList{Move(8100, 5700), Line(8100, 6700), Move(9300, 5700), Line(9300, 6700)}));
  EXPECT_TRUE(calls.contains(Move(8180, 6700)));  // 166: half-width 520
  // The first blue font colour marks where the sections end and the quantity segments begin.
  // Adding 3 skips it together with the line colour and the line width set after it.
  const int segments = static_cast<int>(calls.indexOf(u"SetFontColor(16711680)"_s));
  ASSERT_GT(segments, 0);
  // The first segment belongs to the widest diameter, whose left wall already stands on the edge
  // at 8100, so it has just the right-hand stroke from 9300. The second ends at the narrow wall,
  // and there the left stroke from 8100 to 8500 is expected.
  EXPECT_EQ(calls.mid(segments + 3), (QStringList{Fit(10050, 6200, 800, 20, u"1.00"_s), Move(9300, 6700),
                                                  Line(10100, 6700), Move(8100, 11700), Line(8500, 11700),
                                                  Fit(10050, 9200, 800, 20, u"5.00"_s), Move(8900, 11700),
                                                  Line(10100, 11700), u"SetLineColor(0)"_s, u"SetFontColor(0)"_s}));

  // A hole without entries: nothing in its sub-column.
  TColumns none;
  // The second hole's sub-column starts at 8100 + 2000 = 10100, so no stroke may start and no
  // label may stand from there on.
  none.Data().borings = {HoleOf({{"3", 66}}), TAccumulateBoring()};
  none.Prepare(100);
  none.Drawing->BoringTree.rows.clear();
  none.Drawing->DrawHoleColumn();
  for (const TZrDrawCall& call : none.Recorder->Calls())
    if (call.Name == u"MoveTo"_s || call.Name == u"DrawString"_s) {
      EXPECT_LT(call.Args[0], 10100) << call.ToString().toStdString();
    }
}

TEST(DrawAccumulateColumns, QuantitySegmentsTakeRoomForTheirTexts) {
  struct TCase {
    const char* Name;
    int Scale;
    std::vector<TAccumulateBoringRow> Rows;
    QStringList Expected;
  };
  // A single quantity needs 300 of height and a pair 500. In the first case 0.2 m is only 40 high,
  // so the block is pushed from 5740 to 6000. The second starts there and ends at 6300 instead of
  // 6140. The pair ends at 6200 instead of 5780, with its texts 20 above and below the middle at
  // 5950. A diameter the hole does not have gets half-width 200, as 66 has here.
  const TCase cases[] = {
      {"a 0.2 m segment at 1:500", 500, {Segment(0, 66, "0.2", 20), Segment(0, 66, "2.2", 200)},
       {Move(8100, 5740), Line(8500, 5740), Fit(10050, 5850, 800, 20, u"0.20"_s), Move(8900, 5740), Line(8950, 5740),
        Line(9050, 6000), Line(10100, 6000), Move(8100, 6140), Line(8500, 6140), Fit(10050, 6150, 800, 20, u"2.00"_s),
        Move(8900, 6140), Line(8950, 6140), Line(9050, 6300), Line(10100, 6300)}},
      {"a paired segment", 500, {Segment(0, 66, "0.4", 28, true), Segment(0, 66, "0.4", 12)},
       {Move(8100, 5780), Line(8500, 5780), Fit(10050, 5930, 800, 36, u"0.28"_s), u"SetFontColor(255)"_s,
        Fit(10050, 5970, 800, 12, u"0.12"_s), u"SetFontColor(16711680)"_s, Move(8900, 5780), Line(8950, 5780),
        Line(9050, 6200), Line(10100, 6200)}},
      {"a diameter no entry has", 100, {Segment(0, 99, "1", 100)},
       {Move(8100, 6700), Line(8500, 6700), Fit(10050, 6200, 800, 20, u"1.00"_s), Move(8900, 6700), Line(10100, 6700)}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TColumns t;
    t.Data().borings = {HoleOf({{"10", 66}})};
    t.Prepare(c.Scale);
    t.Drawing->BoringTree.rows = c.Rows;
    t.Drawing->DrawHoleColumn();
    const QStringList calls = t.Calls();
    // The sections are drawn with width 5, so the first call with width 1 belongs to the segments.
    const int from = static_cast<int>(calls.indexOf(u"SetLineWidth(1)"_s));
    ASSERT_GT(from, 0);
    // Segments in 6 pt blue, then black again.
    EXPECT_EQ(calls.mid(from - 4, 4), (QStringList{u"SetStandardFont(1)"_s, u"SetFontHeight(177)"_s,
                                                   u"SetFontColor(16711680)"_s, u"SetLineColor(16711680)"_s}));
    QStringList expected = c.Expected;
    expected << u"SetLineColor(0)"_s << u"SetFontColor(0)"_s;
    EXPECT_EQ(calls.mid(from + 1), expected);
  }
}

TEST(DrawAccumulateColumns, SptCirclesStepRightAndTakeTheirClassColours) {
  const QString clay = u"粘土・シルト"_s;
  struct TCase {
    const char* Name;
    int Scale;
    std::vector<const char*> Depths;
    QString Soil;
    bool UserList;
    QList<int> Xs;
    QStringList Expected;  // per circle: its fill (or none) and label
  };
  // Offsets count from the column's left edge at 16500. At 1:500 the circles are 200 apart in
  // height and would overlap, so the second moves right by 400 and the third returns to 250. An
  // empty string in the expected pair means that the call is absent. Fill colours belong to the
  // standard list: with a user list the same class keeps its label but is not filled.
  const TCase cases[] = {
      {"1:100", 100, {"1.15", "2.15", "3.15"}, clay, false, {250, 250, 250}, {u"SetBrushColor(16448200)"_s, u"粘"_s}},
      {"1:500", 500, {"1.15", "2.15", "3.15"}, clay, false, {250, 650, 250}, {u"SetBrushColor(16448200)"_s, u"粘"_s}},
      {"not in the list", 100, {"1.15"}, u"岩盤"_s, false, {250}, {QString(), QString()}},
      {"a user list", 100, {"1.15"}, clay, true, {250}, {QString(), u"粘"_s}},
      {"index 5", 100, {"1.15"}, u"軟岩"_s, false, {250}, {QString(), u"軟"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TColumns t;
    t.Setting->soil_type_spt.SetKind = c.UserList ? kItemListOther : kItemListStandard;
    for (const char* depth : c.Depths) t.Data().spts.push_back(AccSpt(depth, c.Soil));
    t.Prepare(c.Scale);
    t.Drawing->DrawSptColumn();
    QStringList expected = {u"SetStandardFont(1)"_s, u"SetFontHeight(207)"_s};
    for (int i = 0; i < c.Xs.size(); ++i) {
      const int x = 16500 + c.Xs[i];
      // The position is truncated: 1.15 m is 115000, which gives 230 at 1:500.
      const int y = 5700 + static_cast<int>(AccMetres(c.Depths[static_cast<std::size_t>(i)]).GetValue() / c.Scale);
      if (!c.Expected[0].isEmpty()) expected << c.Expected[0];
      expected << CircleAt(x, y, !c.Expected[0].isEmpty());
      if (!c.Expected[1].isEmpty()) expected << Str(x, y, 18, c.Expected[1]);
    }
    EXPECT_EQ(t.Calls(), expected);
  }
  // An index of -1, as for a class that is not in the list, gives white.
  EXPECT_EQ(AccumulateSptColor(3), 0x96A0FA);
  EXPECT_EQ(AccumulateSptColor(-1), 0xFFFFFF);
}

TEST(DrawAccumulateColumns, SiteTestsAndSamplingsSortStablyAndStepRight) {
  TColumns t;
  const QStringList& tests = t.Setting->site_test.Names;
  // The input is deliberately out of order. The four tests at 2 m must keep their order among
  // themselves, and the one at 3 m must come last. The unknown name gets a circle without a label
  // but still takes a place in the row.
  t.Data().site_tests = {AccSiteTest("3", tests[1]), AccSiteTest("2", tests[0]), AccSiteTest("2", tests[1]),
                         AccSiteTest("2", u"不明な試験"_s), AccSiteTest("2", tests[0])};
  t.Data().samplings = {AccSampling("4", t.Setting->sampling.Names[1])};
  t.Prepare(100);
  // Both columns are drawn into one recording, so the second block of attribute calls in the list
  // belongs to the samplings.
  t.Drawing->DrawSiteTestColumn();
  t.Drawing->DrawSamplingColumn();
  // Column 9 from 17400, column 10 from 18700; four at 2 m stepping right, back at the limit.
  const QStringList expected = {
      u"SetStandardFont(1)"_s, u"SetFontHeight(207)"_s,
      CircleAt(17650, 7700, false), Str(17650, 7700, 18, u"普"_s),
      CircleAt(18050, 7700, false), Str(18050, 7700, 18, u"中"_s),
      CircleAt(18450, 7700, false),
      CircleAt(17650, 7700, false), Str(17650, 7700, 18, u"普"_s),
      CircleAt(17650, 8700, false), Str(17650, 8700, 18, u"中"_s),
      u"SetStandardFont(1)"_s, u"SetFontHeight(207)"_s,
      CircleAt(18950, 9700, false), Str(18950, 9700, 18, u"D"_s),
  };
  EXPECT_EQ(t.Calls(), expected);
}

TEST(DrawAccumulateColumns, LaboratoryTestSymbolsJoinPerSampling) {
  const QString grain = u"土の粒度試験"_s;
  struct TCase {
    bool Split;
    int Type;
    QString Line;
  };
  const TCase cases[] = {
      {true, kParticleSizeIndiscriminate, u"粒(沈・フルイ),w"_s},
      {true, kParticleSizeSedimentation, u"粒(沈),w"_s},
      {true, kParticleSizeSieve, u"粒(フ),w"_s},
      {false, kParticleSizeIndiscriminate, u"粒,w"_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line.toStdString());
    TColumns t;
    // Set before Prepare, because the laboratory-test column exists only when Setup finds this
    // switch on.
    t.Setting->show_labo_test = true;
    TLaboTestStore& store = t.Setting->labo_test_store;
    // The two entries for the separate methods are found by the grain test's name with a suffix.
    // They matter only when the particle sizes are split; otherwise the plain symbol is used
    // whatever the type.
    store.TestsInUse = {{grain, grain, u"粒"_s}, {grain + u"(沈降)"_s, QString(), u"粒(沈)"_s},
                        {grain + u"(フルイ)"_s, QString(), u"粒(フ)"_s}, {u"含水比"_s, QString(), u"w"_s}};
    store.SplitParticleSize = c.Split;
    TAccumulateSampling sampling = AccSampling("3", u"デニソン"_s);
    sampling.Depth = AccMetres("4");
    // The unknown test between the two known ones has no symbol and must not leave an extra comma.
    sampling.tests = {{grain, grain, c.Type}, {u"不明"_s, u"不明"_s, 0}, {u"含水比"_s, u"含水比"_s, 0}};
    TAccumulateSampling later = AccSampling("1", u"デニソン"_s);
    later.tests = {{u"含水比"_s, u"含水比"_s, 0}};
    TAccumulateSampling none = AccSampling("2", u"デニソン"_s);
    none.tests = {{u"不明"_s, u"不明"_s, 0}};
    // Added out of depth order. The third has only a test without a symbol and the last has no
    // tests, so neither produces a line.
    t.Data().samplings = {sampling, later, none, AccSampling("5", u"デニソン"_s)};
    t.Prepare(100);
    t.Drawing->DrawLaboTestColumn();
    // Sorted by depth: 1 m, then 3.5 m (the mean of 3 and 4); nothing for samplings without a symbol.
    EXPECT_EQ(t.Calls(), (QStringList{u"SetStandardFont(1)"_s, u"SetFontHeight(207)"_s, Fit(18100, 6700, 1800, 17, u"w"_s),
                                      Fit(18100, 9200, 1800, 17, c.Line)}));
  }
}

TEST(DrawAccumulateColumns, LegendListsTheClassesTestsAndSamplingsThatOccur) {
  TColumns t;
  // The entry with list position 4 lies above the one with position 0. The legend still names
  // position 0 first, so it follows the list and not the depth.
  t.Data().site_tests = {AccSiteTest("2", t.Setting->site_test.Names[4]), AccSiteTest("3", t.Setting->site_test.Names[0])};
  // Two samplings of the same kind give one legend entry.
  t.Data().samplings = {AccSampling("4", t.Setting->sampling.Names[1]), AccSampling("5", t.Setting->sampling.Names[1])};
  // The axis of 15000 makes the column area 18000 high. The legend starts 150 below its bottom
  // edge, and the second line follows 250 further down, indented by two full-width spaces in place
  // of the heading.
  t.Prepare(100, 15000);
  t.Drawing->DrawLegend();
  EXPECT_EQ(t.Calls(),
            (QStringList{u"SetStandardFont(2)"_s, u"SetFontHeight(177)"_s,
                         Fit(2000, 2900 + 18000 + 150, 17700, 17,
                             u"凡例 原位置試験 普:孔内水平載荷試験(普通載荷),ケ:現場透水試験(ケーシング法)"_s),
                         Fit(2000, 2900 + 18000 + 400, 17700, 17, u"　　 サンプリング D:デニソン"_s)}));

  // SPT classes first; a class outside the list leaves no entry and no doubled comma.
  TColumns s;
  s.Data().spts = {AccSpt("1", u"砂・砂質土"_s), AccSpt("2", u"岩盤"_s), AccSpt("3", u"粘土・シルト"_s)};
  s.Prepare(100, 15000);
  s.Drawing->DrawLegend();
  EXPECT_TRUE(s.Calls().contains(Fit(2000, 21050, 17700, 17, u"凡例 標準貫入試験 粘:粘土・シルト,砂:砂・砂質土"_s)))
      << s.Calls().join(u'\n').toStdString();

  const TAccumulateItemList& list = t.Setting->sampling;
  // Positions -1 and 99 lie outside the list and are skipped, the repeated 0 is named once, and 0
  // comes before 4 although it was given later.
  EXPECT_EQ(t.Drawing->MakeLegendLine({4, -1, 0, 99, 0}, list, u"サンプリング"_s), u" サンプリング T:シンウォール,Z:その他"_s);
  // With no positions the heading is dropped too, so the result is empty.
  EXPECT_EQ(t.Drawing->MakeLegendLine({}, list, u"サンプリング"_s), QString());
}

}  // namespace
