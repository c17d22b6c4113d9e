// The column painter: cells from depths, halves of alternating and mixed layers with the name
// split between them, the fill/topsoil split with a rock, marks and weathering over the hatch,
// ranges over the whole column, and layers whose classification cannot be drawn.

#include "Borhachif.h"
#include "HachDrawTestSupport.h"
#include "Hachcorrection.h"
#include "Rockformdata.h"
#include "ZrMessage.h"

#include <gtest/gtest.h>

namespace {

TDepth Metres(double metres) { return TDepth(static_cast<int>(metres * 100000.0 + 0.5)); }

THachMarkFlags Flags(std::initializer_list<int> set) {
  THachMarkFlags flags;
  for (int i : set) flags[i] = true;
  return flags;
}

class HachColumn : public ::testing::Test {
 protected:
  void SetUp() override {
    AddRock(111200000, 0x0000AA);                  // sandstone
    AddRock(111300000, 0x00AA00);                  // mudstone
    AddRock(111400000, 0x222222, haTuffecious);    // a rock whose entry stands for tuffaceous
    AddRock(531122000, 0xAA0000);                  // a soil
    AddRock(531111300, 0x111111, haTuffecious);    // a soil in the marked block
    Correction.SetRockFormDatas(&NoForms);
    Correction.Setup(&Set, {1, 3, 2, 4});
    Painter.Setup(Rec.Draw.get(), &Correction);
    Painter.SetHachColor(true);
    Painter.SetColumnWidth(600);
    Reference.Setup(Ref.Draw.get(), &Set);
  }
  void AddRock(std::int32_t code, std::int32_t color, std::int32_t arrange = haNone) {
    TBoringHachItem item = HEntry(hctRock, code);
    item.hasColor = true;
    item.color = color;
    item.arrange = arrange;
    Set.rock.push_back(item);
  }
  const TBoringHachItem& Rock(std::int32_t code) const { return *Set.FindItem(hctRock, code); }
  bool Paint(const TRockSoil& layer, double top = 0.0, double bottom = 1.0) {
    Rec.Recorder->Clear();
    return Painter.DrawLayer(layer, Metres(top), Metres(bottom), 0);
  }
  QStringList Calls() const { return Rec.Texts(); }
  QStringList Expected() const { return Ref.Texts(); }
  // Starts of zig-zags (a MoveTo at the cell top) in the last painting.
  QList<int> ZigZagStarts(int top = 0) const {
    QList<int> starts;
    for (const TZrDrawCall& call : Rec.Recorder->Calls())
      if (call.Name == "MoveTo" && call.Args[1] == top && call.Args[0] % 50 == 0 && call.Args[0] % 300 != 0)
        starts << call.Args[0];
    return starts;
  }

  TRecordedDraw Rec;
  TRecordedDraw Ref;
  TBoringHachData Set;
  TRockFormDatas NoForms;
  THachCorrection Correction;
  TBorHachIF Painter;
  TDrawHachIF Reference;  // draws what the painter is expected to draw
};

TEST_F(HachColumn, ColumnWidthGivesTheHalvesAndDepthsGiveTheRows) {
  Painter.SetColumnWidth(601);
  EXPECT_EQ(Painter.LeftHalf(), (TZrRect{0, 0, 300, 0}));
  EXPECT_EQ(Painter.RightHalf(), (TZrRect{300, 0, 601, 0}));
  Painter.SetColumnWidth(600);
  const TRockSoil layer = HLayer(u"砂岩"_qs, 1, {HClass(111200000)});
  ASSERT_TRUE(Painter.DrawLayer(layer, TDepth(123456), TDepth(250000), 0));
  EXPECT_EQ(Painter.FullRect(), (TZrRect{0, 1234, 600, 2500}));
  Painter.SetDepthDivisor(200);
  Painter.DrawLayer(layer, TDepth(123456), TDepth(250000), 0);
  EXPECT_EQ(Painter.FullRect(), (TZrRect{0, 617, 600, 1250}));
  // A divisor of 0 or less is refused.
  Painter.SetDepthDivisor(0);
  Painter.SetDepthDivisor(-5);
  EXPECT_EQ(Painter.GetDepthDivisor(), 200);
}

TEST_F(HachColumn, TwoPartLayersSplitTheNameBetweenTheHalves) {
  Painter.SetExpandDecoration(true);
  const std::initializer_list<TRockClassEntry> two = {HClass(111200000), HClass(111300000)};
  ASSERT_TRUE(Paint(HLayer(u"強風化砂岩・泥岩"_qs, 2, two)));
  QStringList calls = Calls();
  EXPECT_TRUE(calls.contains("FillRect(0,0,300,1000)"));
  EXPECT_EQ(calls.at(calls.indexOf("FillRect(0,0,300,1000)") - 1), "SetBrushColor(170)");
  EXPECT_EQ(calls.at(calls.indexOf("FillRect(300,0,600,1000)") - 1), "SetBrushColor(43520)");
  EXPECT_EQ(ZigZagStarts(), QList<int>({50, 150, 250}));  // the weathered part is on the left
  EXPECT_FALSE(calls.contains("MoveTo(300,0)"));          // alternating layers: no centre line

  // A mixed layer adds the centre line.
  ASSERT_TRUE(Paint(HLayer(u"強風化砂岩・泥岩"_qs, 3, two)));
  EXPECT_EQ(Calls().mid(Calls().size() - 2), QStringList({"MoveTo(300,0)", "LineTo(300,1000)"}));

  // Without a separator the right half gets an empty name: no weathering there.
  ASSERT_TRUE(Paint(HLayer(u"泥岩強風化"_qs, 2, two)));
  EXPECT_EQ(ZigZagStarts(), QList<int>({50, 150, 250}));
  EXPECT_TRUE(Calls().contains("FillRect(300,0,600,1000)"));
  // With one entry the right half stays empty.
  ASSERT_TRUE(Paint(HLayer(u"砂岩・泥岩"_qs, 2, {HClass(111200000)})));
  EXPECT_EQ(Calls(), QStringList({"SetBrushColor(170)", "FillRect(0,0,300,1000)", "SetBrushColor(0)"}));
}

TEST_F(HachColumn, FillAndTopsoilWithARockSplitTheFullCell) {
  const TZrRect left{0, 0, 300, 1000};
  const TZrRect right{300, 0, 600, 1000};
  ASSERT_TRUE(Paint(HLayer(u"盛土"_qs, 1, {HClass(111200000, 599200001)})));
  Reference.DrawDoubleDiagonal(left);
  Reference.DrawHach(Rock(111200000), right, true, 0);
  Reference.DrawLeftEdge(right);
  EXPECT_EQ(Calls(), Expected());

  // A soil with the mark flag gets its marks in the right half.
  Ref.Recorder->Clear();
  ASSERT_TRUE(Paint(HLayer(u"盛土"_qs, 1, {HClass(531122045, 599200002)})));
  Reference.DrawDoubleDiagonal(left);
  Reference.DrawHach(Rock(531122000), right, true, 0);
  Reference.DrawMarks(Flags({2, 4}), Flags({5}), right);
  Reference.DrawLeftEdge(right);
  EXPECT_EQ(Calls(), Expected());

  // Topsoil: one diagonal; without a rock entry the figure takes the whole cell.
  ASSERT_TRUE(Paint(HLayer(u"表土"_qs, 1, {HClass(111200000, 599200003)})));
  EXPECT_EQ(Calls().mid(0, 2), QStringList({"MoveTo(300,0)", "LineTo(0,1000)"}));
  ASSERT_TRUE(Paint(HLayer(u"表土"_qs, 1, {HClass(999000000, 599200003)})));
  EXPECT_EQ(Calls(), QStringList({"MoveTo(600,0)", "LineTo(0,1000)"}));
  // No rock code and no entry for the form code: nothing, and false.
  EXPECT_FALSE(Paint(HLayer(u"埋土"_qs, 1, {HClass(kUnset, 599200002)})));
  EXPECT_TRUE(Calls().isEmpty());

  // As half of a two-part layer the same entry is looked up by priority.
  ASSERT_TRUE(Paint(HLayer(u"盛土・泥岩"_qs, 2, {HClass(111200000, 599200001), HClass(111300000)})));
  EXPECT_EQ(Calls().mid(0, 2), QStringList({"SetBrushColor(170)", "FillRect(0,0,300,1000)"}));
}

TEST_F(HachColumn, MarksComeFromCodesAndArrangeAndFromTheNameOnlyWithExpandDecoration) {
  const TZrRect full{0, 0, 600, 1000};
  const TRockSoil soil = HLayer(u"礫混じり砂"_qs, 1, {HClass(531122045)});
  ASSERT_TRUE(Paint(soil));
  Reference.DrawHach(Rock(531122000), full, true, 0);
  Reference.DrawMarks(Flags({2, 4}), Flags({5}), full);
  EXPECT_EQ(Calls(), Expected());

  Painter.SetExpandDecoration(true);
  Ref.Recorder->Clear();
  ASSERT_TRUE(Paint(soil));
  Reference.DrawHach(Rock(531122000), full, true, 0);
  Reference.DrawMarks(Flags({2, 4}), Flags({1, 5}), full);  // soils get no weathering lines
  EXPECT_EQ(Calls(), Expected());

  // The mark flag clears a tuffaceous mark that only came from arrange...
  Painter.SetExpandDecoration(false);
  Ref.Recorder->Clear();
  ASSERT_TRUE(Paint(HLayer(u"シルト"_qs, 1, {HClass(531111300)})));
  Reference.DrawHach(Rock(531111300), full, true, 0);
  EXPECT_EQ(Calls(), Expected());
  // ...while a rock without the flag keeps it.
  Ref.Recorder->Clear();
  ASSERT_TRUE(Paint(HLayer(u"岩"_qs, 1, {HClass(111400000)})));
  Reference.DrawHach(Rock(111400000), full, true, 0);
  Reference.DrawMarks(Flags({10}), {}, full);
  EXPECT_EQ(Calls(), Expected());

  // No entry in any category: a blank cell, and true.
  EXPECT_TRUE(Paint(HLayer(u"不明"_qs, 1, {HClass(999000000)})));
  EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(HachColumn, RangesCoverTheWholeColumnAfterTheLastLayer) {
  Painter.ClearRanges();
  Painter.AddRange(6, Metres(0.0), Metres(1.0));
  ASSERT_TRUE(Paint(HLayer(u"砂岩"_qs, 1, {HClass(111200000)}), 5.0, 10.0));
  Rec.Recorder->Clear();
  Painter.DrawRanges();
  EXPECT_EQ(Calls().mid(0, 1), QStringList({"FillRect(0,0,90,1000)"}));
  EXPECT_TRUE(Calls().contains("FillRect(510,0,600,1000)"));
}

TEST_F(HachColumn, LayersThatCannotBeDrawnGiveFalseWithoutAMessage) {
  TZrMessageRecorder messages;
  for (int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(Paint(HLayer(u"砂岩・泥岩"_qs, kind, {})));
    EXPECT_TRUE(Calls().isEmpty());
  }
  EXPECT_FALSE(Paint(HLayer(u"砂岩"_qs, 4, {HClass(111200000)})));
  const TRockSoil bare;
  EXPECT_FALSE(Paint(bare));
  EXPECT_EQ(bare.GetRockClassListCount(), 0);
  const TRockSoil layer = HLayer(u"砂岩"_qs, 1, {HClass(111200000)});
  EXPECT_FALSE(Painter.DrawLayer(layer, TDepth(), Metres(2.0), 0));
  EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u'|').toStdString();

  TBorHachIF notSetUp;
  EXPECT_FALSE(notSetUp.DrawLayer(layer, Metres(0.0), Metres(1.0), 0));
}

}  // namespace
