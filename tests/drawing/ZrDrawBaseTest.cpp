// The drawing surface's shared parts: layers, the font record and the line width codes.

#include "ZrDrawBase.h"
#include "ZrDrawRecorder.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks the layer list and its selection, the table from width codes to line widths, and the
// conversion of a QFont into the font record. Layers are stored as separate copies and selected by
// name, and a search without a match leaves the selection as it was. The recorder stands in as a
// plain drawing surface, so no output is needed.
TEST(DrawBase, FindLayerSelectsTheFirstExactMatchAndKeepsItOtherwise) {
  TZrDrawRecorder base;
  base.FindLayer("A");
  EXPECT_EQ(base.CurrentLayer(), nullptr);
  TZrLayer layer{"A", 3, 0x123456};
  base.AddLayer(layer);
  layer.Color = 0x654321;  // later changes do not reach the list
  base.AddLayer(layer);
  base.AddLayer({"B", 1, 0});
  ASSERT_EQ(base.Layers().size(), 3u);
  EXPECT_NE(base.Layers()[0].get(), base.Layers()[1].get());
  base.FindLayer("A");
  ASSERT_NE(base.CurrentLayer(), nullptr);
  EXPECT_EQ(base.CurrentLayer(), base.Layers()[0].get());
  EXPECT_EQ(base.CurrentLayer()->Color, 0x123456);
  // Names are compared with their case, so "a" matches nothing and the layer found before stays
  // current.
  base.FindLayer("a");
  EXPECT_EQ(base.CurrentLayer(), base.Layers()[0].get());
  base.FindLayer("B");
  EXPECT_EQ(base.CurrentLayer()->Name, "B");
}

// Codes outside 0 to 9 give 13, the width of code 1.
TEST(DrawBase, LineWidthCodesGiveTheirWidths) {
  const std::pair<int, int> cases[] = {{0, 9},   {1, 13},  {2, 18},  {3, 25}, {4, 35}, {5, 50},
                                       {6, 70},  {7, 100}, {8, 140}, {9, 200}, {10, 13}, {-1, 13}};
  for (auto [code, width] : cases) EXPECT_EQ(ZrLineWidthOfCode(code), width) << code;
}

// Heights are hundredths of a millimetre, points * 2540 / 72 with the fraction cut off: 10 points
// are 352.8 and give 352, 9 points are 317.5 and give 317.
TEST(DrawBase, AssignFontConvertsPointsTruncating) {
  const std::pair<double, int> cases[] = {{10, 352}, {7, 246}, {9, 317}};
  for (auto [points, height] : cases) {
    QFont font(QStringLiteral(u"ＭＳ ゴシック"));
    font.setPointSizeF(points);
    font.setBold(true);
    font.setUnderline(true);
    TDrawFont record;
    // A value other than 100, to show that assigning a font resets the ratio.
    record.WidthRatio = 50;
    record.AssignFont(font, 0x0000FF, 900);
    EXPECT_EQ(record.Height, height) << points;
    EXPECT_EQ(record.Name, QStringLiteral(u"ＭＳ ゴシック"));
    EXPECT_EQ(record.WidthRatio, 100);
    EXPECT_EQ(record.Bold, 1);
    EXPECT_EQ(record.Italic, 0);
    EXPECT_EQ(record.Underline, 1);
    EXPECT_EQ(record.Color, 0x0000FF);
    EXPECT_EQ(record.Angle, 900);
  }
  const TDrawFont defaults;
  EXPECT_EQ(defaults.Name, QStringLiteral(u"ＭＳ 明朝"));
  EXPECT_EQ(defaults.Height, 250);
  EXPECT_EQ(defaults.WidthRatio, 100);
}

}  // namespace
