// The painter back end: font record rules, pens, shapes and text measures on the screen bitmap.

#include "ZrDrawDisp.h"
#include "ZrDrawGDI.h"
#include "ZrDrawTestPage.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <gtest/gtest.h>

namespace {

struct TDisp : ::testing::Test {
  void Begin(int w = 2000, int h = 2000) {
    Disp.SetPageSize(w, h);
    Disp.BeginDraw();
  }
  QImage End() {
    Disp.EndDraw();
    return Disp.Bitmap();
  }
  TZrDrawDisp Disp;
};

TEST_F(TDisp, FontChangesNeedACanvasExceptFaceAndAngle) {
  Disp.SetFontHeight(500);
  Disp.SetFontWidthRatio(50);
  EXPECT_EQ(Disp.CurrentFont().Height, 250);
  EXPECT_EQ(Disp.CurrentFont().WidthRatio, 100);
  Disp.SetStandardFont(4);
  EXPECT_EQ(Disp.CurrentFont().Name, QStringLiteral(u"@ＭＳ ゴシック"));
  EXPECT_EQ(Disp.CurrentFont().Angle, 2700);

  Begin();  // the drawing starts from the canvas font
  EXPECT_EQ(Disp.CurrentFont().WidthRatio, 100);
  EXPECT_EQ(Disp.CurrentFont().Angle, 0);
  Disp.SetFontHeight(250);
  EXPECT_EQ(Disp.CurrentFont().Height, 283);
  Disp.SetFontAngle(270);
  EXPECT_EQ(Disp.CurrentFont().Angle, 2700);
  Disp.SetFontAngle(90);
  EXPECT_EQ(Disp.CurrentFont().Angle, 900);
  Disp.SetStandardFont(3);
  Disp.SetStandardFont(9);
  EXPECT_EQ(Disp.CurrentFont().Name, QStringLiteral(u"@ＭＳ 明朝"));
  EXPECT_EQ(Disp.CurrentFont().Angle, 2700);
  Disp.SetFontName(QStringLiteral(u"@ＭＳ ゴシック"));
  EXPECT_EQ(Disp.CurrentFont().Angle, 2700);
  Disp.SetFontName(QStringLiteral("Arial"));
  EXPECT_EQ(Disp.CurrentFont().Angle, 0);
  Disp.SetFontStyle(true, false, true);
  EXPECT_EQ(Disp.CurrentFont().Bold, 1);
  EXPECT_EQ(Disp.CurrentFont().Underline, 1);
  // The text colour goes to the canvas, not into the font record.
  Disp.SetFontColor(clRed);
  EXPECT_EQ(Disp.TextColor(), clRed);
  EXPECT_NE(Disp.CurrentFont().Color, clRed);
  End();
  // A bitmap's canvas outlives the drawing: changes still reach the font.
  Disp.SetFontHeight(100);
  EXPECT_EQ(Disp.CurrentFont().Height, 113);
}

TEST_F(TDisp, StyledPensAreReusedByTypeWidthAndColour) {
  Begin();
  Disp.SetLineWidth(3);
  Disp.SetLineColor(clBlue);
  Disp.SetLineType(2, 0);
  Disp.SetLineType(2, 0);
  EXPECT_EQ(Disp.StyledPenCount(), 1);
  EXPECT_EQ(Disp.CurrentPen().style(), Qt::DashLine);
  EXPECT_EQ(Disp.CurrentPen().capStyle(), Qt::SquareCap);
  Disp.SetLineWidth(5);
  EXPECT_EQ(Disp.StyledPenCount(), 2);
  EXPECT_EQ(Disp.CurrentPen().width(), 50);
  Disp.SetLineWidth(3);
  EXPECT_EQ(Disp.StyledPenCount(), 2);
  EXPECT_EQ(Disp.StyledPenInUse(), 0);
  Disp.SetLineType(3, 0);
  EXPECT_EQ(Disp.CurrentPen().style(), Qt::DotLine);
  Disp.SetLineType(4, 0);
  EXPECT_EQ(Disp.CurrentPen().style(), Qt::DashDotLine);
  // Back to solid: the canvas pen with the current width and colour.
  Disp.SetLineType(7, 0);
  EXPECT_EQ(Disp.StyledPenInUse(), -1);
  EXPECT_EQ(Disp.CurrentPen().style(), Qt::SolidLine);
  EXPECT_EQ(Disp.CurrentPen().width(), 25);
  EXPECT_EQ(Disp.CurrentPen().color(), QColor(0, 0, 255));
  End();
  EXPECT_EQ(Disp.StyledPenCount(), 0);
}

TEST(DrawGDI, SmallCirclesAreOctagons) {
  const std::vector<QPoint> points = ZrOctagonPoints(1000, 1000, 49);
  ASSERT_EQ(points.size(), 8u);
  EXPECT_EQ(points[0], QPoint(1049, 1000));
  EXPECT_EQ(points[1], QPoint(1034, 965));
  EXPECT_EQ(points[2], QPoint(1000, 951));
  EXPECT_EQ(points[5], QPoint(965, 1034));
}

TEST_F(TDisp, FilledShapesLeaveOutTheRightAndBottomEdge) {
  Begin(200, 200);
  Disp.SetBrushColor(clBlack);
  Disp.FillRect(10, 10, 30, 30);
  const QImage image = End();
  EXPECT_EQ(ZrInkBox(image, image.rect()), QRect(QPoint(10, 10), QPoint(29, 29)));
}

TEST_F(TDisp, RectangleOutlineRunsToOneShortOfTheRightAndBottom) {
  Begin(400, 400);
  Disp.SetLineWidth(0);  // 9 units wide
  Disp.Rectangle(100, 100, 100, 50, false);
  const QImage image = End();
  const QRect ink = ZrInkBox(image, image.rect());
  // The pen is centred on (100, 100)-(199, 149).
  EXPECT_EQ(100 - ink.left(), ink.right() - 199);
  EXPECT_EQ(100 - ink.top(), ink.bottom() - 149);
  // Not filled.
  EXPECT_TRUE(ZrInkBox(image, QRect(130, 115, 40, 20)).isNull());
}

TEST_F(TDisp, ArcRunsCounterClockwiseFromTheStartRay) {
  struct TArcCase {
    const char* Name;
    QPoint Start, End;
    bool UpperRight, UpperLeft, LowerLeft, LowerRight;
  };
  const TArcCase cases[] = {
      {"quarter from east to north", {2000, 500}, {500, -3000}, true, false, false, false},
      {"three quarters from north to east", {500, 0}, {1000, 500}, false, true, true, true},
      {"half from west to east", {0, 500}, {1000, 500}, false, false, true, true},
  };
  for (const TArcCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Begin(1000, 1000);
    Disp.SetLineWidth(3);
    Disp.Arc(100, 100, 900, 900, c.Start.x(), c.Start.y(), c.End.x(), c.End.y());
    const QImage image = End();
    // Quadrants without a margin around the axes, where the arc's ends lie.
    EXPECT_EQ(!ZrInkBox(image, QRect(560, 0, 440, 440)).isNull(), c.UpperRight);
    EXPECT_EQ(!ZrInkBox(image, QRect(0, 0, 440, 440)).isNull(), c.UpperLeft);
    EXPECT_EQ(!ZrInkBox(image, QRect(0, 560, 440, 440)).isNull(), c.LowerLeft);
    EXPECT_EQ(!ZrInkBox(image, QRect(560, 560, 440, 440)).isNull(), c.LowerRight);
  }
}

TEST_F(TDisp, ScreenBitmapHasThePageSizeAndStartsWhite) {
  Begin(100, 50);
  const QImage image = End();
  EXPECT_EQ(image.size(), QSize(100, 50));
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  EXPECT_TRUE(ZrInkBox(image, image.rect(), 255).isNull());
}

TEST_F(TDisp, WidthRatioCondensesTextToFit) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  Begin(6000, 1000);
  Disp.SetStandardFont(1);
  Disp.SetFontHeight(250);
  const QString text = QStringLiteral(u"地質調査業務");
  const int cx = Disp.MeasureText(text).width();
  ASSERT_GT(cx, 1000);
  EXPECT_EQ(Disp.CalcTextWidthRatio(cx / 2, text), static_cast<int>(cx / 2 * 200.0 / (cx * 2.2)));
  EXPECT_EQ(Disp.CalcTextWidthRatio(cx, text), 100);
  Disp.SetFontWidthRatio(60);
  EXPECT_EQ(Disp.CalcTextWidthRatio(cx * 2, text), 60);
  Disp.SetFontWidthRatio(100);
  // Fitting: the condensed text stays within the room; the font record is unchanged after.
  Disp.DrawStringFit(100, 100, cx / 2, 9, text);
  EXPECT_EQ(Disp.CurrentFont().WidthRatio, 100);
  Disp.DrawStringFit(100, 500, cx * 2, 9, text);
  const QImage image = End();
  const QRect fitted = ZrInkBox(image, QRect(0, 0, 6000, 450));
  const QRect natural = ZrInkBox(image, QRect(0, 450, 6000, 550));
  EXPECT_LE(fitted.right(), 100 + cx / 2);
  EXPECT_GT(fitted.width(), cx * 2 / 5);
  EXPECT_NEAR(natural.width(), cx, 30);
}

TEST_F(TDisp, TextBoxWrapsWithinItsWidthAndAnchorsTheBox) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  const QString text = QStringLiteral(u"灰色の細砂で、所々に礫を混入する。含水は中位。");
  struct TBoxCase {
    int Align;
    const char* Name;
  };
  for (const TBoxCase& c : {TBoxCase{9, "left-top"}, TBoxCase{20, "right-middle"}, TBoxCase{34, "centre-bottom"}}) {
    SCOPED_TRACE(c.Name);
    Begin(4000, 4000);
    Disp.SetStandardFont(2);
    Disp.SetFontHeight(200);
    const int cell = Disp.CurrentFont().Height;
    Disp.DrawStringBox(2000, 2000, 1000, c.Align, text);
    const QImage image = End();
    const QRect ink = ZrInkBox(image, image.rect());
    ASSERT_FALSE(ink.isNull());
    // Several lines, each within the box width.
    EXPECT_LE(ink.width(), 1000);
    EXPECT_GE(ink.height(), 2 * cell);
    const int left = (c.Align & zaRight) ? 1000 : (c.Align & zaCenter) ? 1500 : 2000;
    EXPECT_GE(ink.left(), left - 5);
    EXPECT_LE(ink.right(), left + 1000);
    if (c.Align & zaBottom) EXPECT_LE(ink.bottom(), 2000);
    else if (c.Align & zaMiddle) EXPECT_NEAR(ink.center().y(), 2000, cell / 2);
    else EXPECT_GE(ink.top(), 2000);
  }
}

}  // namespace

namespace {

TEST_F(TDisp, VerticalTextBoxIsOneColumnFromItsReferenceCorner) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  const QString text = QStringLiteral(u"砂礫混じり粘土");
  // The box of a vertical font is minus the line's length wide and the given width high: left
  // keeps the reference corner, so the column stands left of the anchor; right moves the
  // reference corner right by the line's length.
  for (int align : {9, 12}) {
    SCOPED_TRACE(align);
    Begin(4000, 4000);
    Disp.SetStandardFont(3);
    Disp.SetFontHeight(200);
    const int cell = Disp.CurrentFont().Height;
    const int length = Disp.MeasureText(text).height();
    Disp.DrawStringBox(2000, 1000, 3000, align, text);
    const QImage image = End();
    const QRect ink = ZrInkBox(image, image.rect());
    ASSERT_FALSE(ink.isNull());
    const int left = align == 12 ? 2000 + length - cell : 2000 - cell;
    EXPECT_GE(ink.left(), left);
    EXPECT_LE(ink.right(), left + cell);
    EXPECT_NEAR(ink.top(), 1000, cell / 10);
    EXPECT_NEAR(ink.bottom(), 1000 + length, cell / 5);
  }
}

}  // namespace

// A font height of any size, as a setting file or a typed value may bring it: the painter back
// end draws and measures it or, past what a face lays out, draws nothing; it never dies.
TEST_F(TDisp, AnyFontHeightIsDrawnOrRefusedWithoutACrash) {
  const int heights[] = {0, 1, 250, 14000, 100000, 10000000, 1000000000, 2147483647, -2147483647};
  for (const int face : {1, 4}) {
    for (const int height : heights) {
      SCOPED_TRACE(std::to_string(face) + " " + std::to_string(height));
      Begin(200, 200);
      Disp.SetStandardFont(face);
      Disp.SetFontHeight(height);
      Disp.DrawString(10, 10, 0, QStringLiteral(u"深度 12.50"));
      Disp.DrawStringFit(10, 10, 150, 0, QStringLiteral(u"深度 12.50"));
      Disp.DrawStringBox(10, 10, 150, 0, QStringLiteral(u"深度 12.50"));
      EXPECT_GE(Disp.CalcTextWidthRatio(100, QStringLiteral("abc")), 0);
      EXPECT_FALSE(End().isNull());
    }
  }
}
