// The viewer's N-value graph on the recorder: labels by label mode, the split of a label at an
// outside arrow, and the state the drawing leaves behind.
#include "Drawviewersptgraph.h"

#include "Sptdata.h"
#include "Sptgraphsetting.h"
#include "Viewersptsetting.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// 10, 12 and 8 blows over 100 mm each, 1.00 to 1.30 m.
TSPT ThirtyBlows() {
  // Depths are in units of 0.01 mm, so 100000 is 1.00 m. The totals are set by hand and must match
  // the intervals: 10 + 12 + 8 = 30 blows over 300 mm.
  TSPT spt;
  spt.UpperDepth = TDepth(100000);
  spt.Depth = TDepth(130000);
  const int blows[3] = {10, 12, 8};
  for (int i = 0; i < 3; ++i) {
    spt.Blows[i] = blows[i];
    spt.Penetration[i] = 100;
  }
  spt.TotalBlows = 30;
  spt.TotalPenetration = 300;
  return spt;
}

// 50 blows over 150 mm, 2.00 to 2.15 m.
TSPT FiftyOverFifteen() {
  // Converts to 50 * 300 / 150 = 100, which lies beyond the end of the test graph's scale and so
  // brings out the arrow.
  TSPT spt;
  spt.UpperDepth = TDepth(200000);
  spt.Depth = TDepth(215000);
  spt.Blows[0] = 50;
  spt.Penetration[0] = 150;
  spt.TotalBlows = 50;
  spt.TotalPenetration = 150;
  return spt;
}

// A detail of 1.00 m: blows 1, 2, 3 over 20, 15 and 12 mm.
TSPTDetail Detail() {
  TSPTDetail d;
  d.UpperDepth = TDepth(100000);
  d.Depth = TDepth(100047);
  const int penetration[3] = {20, 15, 12};
  // Blow numbers start at 1, so they are the index plus one.
  for (int i = 0; i < 3; ++i) {
    TSPTDetailData r;
    r.BlowNumber = i + 1;
    r.Penetration = penetration[i];
    d.AddData(r);
  }
  return d;
}

// Facade owns the recorder and Recorder only observes it. Graph is given a raw pointer to the
// facade, and being declared last it is destroyed first, while that pointer is still valid.
struct TViewerGraph {
  explicit TViewerGraph(int mode, TSPTGraphSetting s = {}) {
    auto back = std::make_unique<TZrDrawRecorder>();
    // The pointer has to be taken before the move on the next line, which leaves back empty.
    Recorder = back.get();
    Facade = std::make_unique<TZrDrawIF>(std::move(back), 1);
    Graph.Setup(Facade.get(), 100, false, 266, mode != 0, 50, s);
    Graph.SetLabelModeAndBottom(mode, 20000);
  }
  QStringList Texts() const { return Recorder->CallTexts({u"DrawString"_s}); }
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TZrDrawIF> Facade;
  TDrawViewerSPTGraph Graph;
};

// Counts and blow details stand in parentheses, after the converted value if the mode asks for
// both. Without a detail, the detail mode gives an empty label and the combined mode keeps just
// the number.
TEST(ViewerSPTGraph, LabelsFollowTheLabelMode) {
  const TSPT spt = ThirtyBlows();
  const TSPTDetail detail = Detail();
  struct TCase {
    int Mode;
    bool WithDetail;
    QString Label;
  };
  const TCase cases[] = {
      {sltNone, true, u""_s},
      {sltConversion, true, u"30"_s},
      {sltTimes, false, u"(10,12,8)"_s},
      {sltConvTimes, false, u"30(10,12,8)"_s},
      {sltDetail, true, u"(1/2,2/1,3/1)"_s},
      {sltDetail, false, u""_s},
      {sltConvDetail, true, u"30(1/2,2/1,3/1)"_s},
      {sltConvDetail, false, u"30"_s},
  };
  for (const TCase& c : cases) {
    TViewerGraph g(c.Mode);
    EXPECT_EQ(g.Graph.MakeLabel(spt, c.WithDetail ? &detail : nullptr), c.Label) << c.Mode;
  }
}

TEST(ViewerSPTGraph, BlowsOverPenetrationModeOverridesTheSettingOnlyWhileDrawing) {
  TViewerGraph g(sltNValue);  // show_conversion on by default
  // The label's height, 2075, is the middle of the test, 2.00 to 2.15 m.
  g.Graph.DrawSPTGraph({FiftyOverFifteen()}, {}, 0, 5000);
  // 50 over 15 cm: beyond the end, the label left of the arrow.
  EXPECT_EQ(g.Texts(), (QStringList{u"DrawString(4800,2075,20,\"50/15\")"_s}));
  // An override left in place would change the labels of later drawings made with the same object.
  EXPECT_TRUE(g.Graph.Settings.show_conversion);
}

TEST(ViewerSPTGraph, ModeFourLabelsValueAndCountsAndModeZeroDrawsNoLabels) {
  TViewerGraph four(sltConvTimes);
  // With the left edge at 1000 and a width of 5000, N 30 on a scale to 50 lies at 1000 + 3000 =
  // 4000. The label starts 100 further right, at the mid-depth 1150.
  four.Graph.DrawSPTGraph({ThirtyBlows()}, {}, 1000, 5000);
  EXPECT_EQ(four.Texts(), (QStringList{u"DrawString(4100,1150,17,\"30(10,12,8)\")"_s}));
  TViewerGraph none(sltNone);
  none.Graph.DrawSPTGraph({ThirtyBlows(), FiftyOverFifteen()}, {}, 0, 5000);
  EXPECT_TRUE(none.Texts().isEmpty());
  // Only the first test gets a circle; the second is off the scale and is shown by its arrow.
  EXPECT_EQ(none.Recorder->CallTexts({u"Circle"_s}), (QStringList{u"Circle(3000,1150,50,1)"_s}));
  EXPECT_EQ(none.Recorder->CallTexts({u"LineTo"_s}).size(), 3);  // the line to the crossing, the arrow
}

TEST(ViewerSPTGraph, DrawingLeavesFillWhiteAndLinesAndTextsBlack) {
  TSPTGraphSetting s;
  s.color = 0x0000FF;
  TViewerGraph g(sltConversion, s);
  g.Graph.DrawSPTGraph({ThirtyBlows()}, {}, 0, 5000);
  const QStringList calls = g.Recorder->CallTexts();
  // Guards the slice below, which needs at least four recorded calls.
  ASSERT_GE(calls.size(), 4);
  EXPECT_EQ(calls.mid(calls.size() - 4),
            (QStringList{u"SetFontWidthRatio(100)"_s, u"SetBrushColor(16777215)"_s, u"SetLineColor(0)"_s,
                         u"SetFontColor(0)"_s}));
  // Proves that the graph colour was really used, so the black at the end is a reset and not
  // simply the colour of the whole drawing.
  EXPECT_TRUE(calls.contains(u"SetLineColor(255)"_s));
}

// The split depends on the mode as well as on the parenthesis: "138(x)" stays whole above the
// arrow in a mode without counts.
TEST(ViewerSPTGraph, OutsideArrowPutsTheCountsBesideAndTheValueAbove) {
  struct TCase {
    int Mode;
    QString Label, Side, Upper;
  };
  const TCase cases[] = {
      {sltConvTimes, u"138(48,12/3)"_s, u"(48,12/3)"_s, u"138"_s},
      {sltTimes, u"(48,12/3)"_s, u"(48,12/3)"_s, u""_s},
      {sltNValTimes, u"60/13"_s, u""_s, u"60/13"_s},
      {sltConversion, u"138(x)"_s, u""_s, u"138(x)"_s},
  };
  for (const TCase& c : cases) {
    TViewerGraph g(c.Mode);
    // The placeholders make an output that is not written fail the comparison, even where an empty
    // text is expected.
    QString side = u"?"_s, upper = u"?"_s;
    g.Graph.SplitOverLabel(c.Label, side, upper);
    EXPECT_EQ(side, c.Side) << c.Mode;
    EXPECT_EQ(upper, c.Upper) << c.Mode;
  }
  TSPTGraphSetting s;
  s.arrow = saOutside;
  TViewerGraph g(sltConvTimes, s);
  TSPT spt = FiftyOverFifteen();
  g.Graph.DrawSPTGraph({spt}, {}, 0, 5000);
  // The counts start at the right edge, 0 + 5000, at mid-depth. The converted value 100 goes 170
  // higher, at 1905, and 50 further right.
  EXPECT_EQ(g.Texts(), (QStringList{u"DrawString(5000,2075,20,\"(50/15)\")"_s,
                                    u"DrawString(5050,1905,17,\"100\")"_s}));
}

}  // namespace
