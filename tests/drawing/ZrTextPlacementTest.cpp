// Text placement on the screen bitmap: the ink of each align code and orientation lands where
// the anchor rules put the text's cell, vertical text reads downwards with upright glyphs and
// the font's vertical forms.

#include "ZrDrawDisp.h"
#include "ZrDrawGDI.h"
#include "ZrDrawIF.h"
#include "ZrDrawTestPage.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPage = 1600;
constexpr int kX = 800;
constexpr int kY = 800;

class TextPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
    ASSERT_TRUE(Draw.SetType(0));
  }
  // Draws one text on a blank page and returns the image with the measured text extent.
  QImage DrawOne(int font, int align, const QString& text, QSize* extent = nullptr) {
    Draw.SetPageSize(kPage, kPage);
    Draw.BeginDraw();
    Draw.SetStandardFont(font);
    Draw.SetFontHeight(150);
    Draw.SetFontColor(clBlack);
    auto* gdi = static_cast<TZrDrawGDI*>(Draw.BackEnd());
    if (extent) *extent = gdi->MeasureText(text);
    Draw.DrawString(kX, kY, align, text);
    Draw.EndDraw();
    return static_cast<TZrDrawDisp*>(Draw.BackEnd())->Bitmap();
  }
  TZrDrawIF Draw;
};

struct TAlignCase {
  int Align;
  const char* Name;
};

const TAlignCase kAligns[] = {{9, "left-top"},      {10, "centre-top"},     {12, "right-top"},
                              {17, "left-middle"},  {18, "centre-middle"},  {20, "right-middle"},
                              {33, "left-bottom"},  {34, "centre-bottom"},  {36, "right-bottom"}};

// The cell the anchor rules give for an extent (cx along x, cy along y, both positive).
QRect ExpectedCell(int align, int cellW, int cellH, bool vertical) {
  int left = kX, top = kY;
  if (!vertical) {
    if (align & zaRight) left -= cellW;
    else if (align & zaCenter) left -= cellW / 2;
  } else {
    // Vertical text: left puts the column right of the anchor, right puts it left of it.
    if (align & zaLeft) left = kX;
    else if (align & zaCenter) left -= cellW / 2;
    else left -= cellW;
  }
  if (align & zaBottom) top -= cellH;
  else if (align & zaMiddle) top -= cellH / 2;
  return QRect(left, top, cellW, cellH);
}

TEST_F(TextPlacement, HorizontalInkLandsInTheAnchoredCell) {
  const QString text = QStringLiteral(u"国土地質");
  for (const TAlignCase& c : kAligns) {
    SCOPED_TRACE(c.Name);
    QSize extent;
    const QImage image = DrawOne(1, c.Align, text, &extent);
    const QRect cell = ExpectedCell(c.Align, extent.width(), extent.height(), false);
    const QRect ink = ZrInkBox(image, image.rect());
    ASSERT_FALSE(ink.isNull());
    const int tol = extent.height() / 10;
    // Ideographs fill their em boxes nearly edge to edge: the ink spans the cell's width.
    EXPECT_NEAR(ink.left(), cell.left(), tol);
    EXPECT_NEAR(ink.right(), cell.right(), tol);
    EXPECT_GE(ink.top(), cell.top());
    EXPECT_LE(ink.bottom(), cell.bottom());
    EXPECT_NEAR(ink.center().y(), cell.center().y(), extent.height() / 6);
  }
}

TEST_F(TextPlacement, VerticalInkLandsInTheAnchoredColumn) {
  const QString text = QStringLiteral(u"国土地質");
  for (const TAlignCase& c : kAligns) {
    SCOPED_TRACE(c.Name);
    QSize extent;
    const QImage image = DrawOne(3, c.Align, text, &extent);
    // Width is minus the cell height, height the length along the column.
    ASSERT_LT(extent.width(), 0);
    const QRect cell = ExpectedCell(c.Align, -extent.width(), extent.height(), true);
    const QRect ink = ZrInkBox(image, image.rect());
    ASSERT_FALSE(ink.isNull());
    const int tol = -extent.width() / 10;
    EXPECT_NEAR(ink.top(), cell.top(), tol);
    EXPECT_NEAR(ink.bottom(), cell.bottom(), tol);
    EXPECT_GE(ink.left(), cell.left());
    EXPECT_LE(ink.right(), cell.right());
    EXPECT_NEAR(ink.center().x(), cell.center().x(), -extent.width() / 8);
  }
}

// Rows that hold ink, grouped into bands of consecutive rows.
std::vector<std::pair<int, int>> InkBands(const QImage& image, const QRect& region) {
  std::vector<std::pair<int, int>> bands;
  bool in = false;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    const bool ink = !ZrInkBox(image, QRect(region.left(), y, region.width(), 1)).isNull();
    if (ink && !in) bands.push_back({y, y});
    if (ink) bands.back().second = y;
    in = ink;
  }
  return bands;
}

TEST_F(TextPlacement, VerticalTextReadsTopToBottomWithUprightGlyphs) {
  QSize extent;
  // One stroke, then three: upright glyphs in reading order give one band in the upper glyph
  // and three in the lower one.
  const QImage image = DrawOne(3, 9, QStringLiteral(u"一三"), &extent);
  const QRect ink = ZrInkBox(image, image.rect());
  ASSERT_FALSE(ink.isNull());
  const auto bands = InkBands(image, ink);
  ASSERT_EQ(bands.size(), 4u);
  const int middle = kY + extent.height() / 2;
  EXPECT_LT(bands[0].second, middle);
  for (size_t i = 1; i < bands.size(); ++i) EXPECT_GT(bands[i].first, middle);
  // Each band is a horizontal stroke: wider than tall.
  const QRect first = ZrInkBox(image, QRect(ink.left(), bands[0].first, ink.width(),
                                            bands[0].second - bands[0].first + 1));
  EXPECT_GT(first.width(), 4 * first.height());
}

struct TFormCase {
  QString Text;
  bool TallerThanWide;  // in vertical text
  const char* Name;
};

TEST_F(TextPlacement, VerticalTextUsesTheFontsVerticalForms) {
  const TFormCase cases[] = {
      {QStringLiteral(u"ー"), true, "long vowel mark stands"},
      {QStringLiteral(u"―"), true, "long dash stands"},
      {QStringLiteral(u"～"), true, "wave dash stands"},
      {QStringLiteral(u"（"), false, "parenthesis lies"},
      {QStringLiteral(u"「"), false, "corner bracket turns"},
  };
  for (const TFormCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QRect vertical = ZrInkBox(DrawOne(3, 9, c.Text), QRect(0, 0, kPage, kPage));
    const QRect horizontal = ZrInkBox(DrawOne(1, 9, c.Text), QRect(0, 0, kPage, kPage));
    ASSERT_FALSE(vertical.isNull());
    ASSERT_FALSE(horizontal.isNull());
    EXPECT_EQ(vertical.height() > vertical.width(), c.TallerThanWide);
    // The horizontal form has the other proportions.
    EXPECT_NE(horizontal.height() > horizontal.width(), vertical.height() > vertical.width());
  }
}

TEST_F(TextPlacement, VerticalCommaAndStopSitInTheUpperRightOfTheirCell) {
  for (const QString& mark : {QStringLiteral(u"、"), QStringLiteral(u"。")}) {
    SCOPED_TRACE(mark.toStdString());
    QSize extent;
    const QImage image = DrawOne(4, 9, mark, &extent);
    const int h = -extent.width();
    const QRect ink = ZrInkBox(image, image.rect());
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.center().x(), kX + h / 2);
    EXPECT_LT(ink.center().y(), kY + extent.height() / 2);
  }
}

TEST_F(TextPlacement, IdeographicSpaceKeepsItsRoomInVerticalText) {
  QSize one, spaced;
  DrawOne(3, 9, QStringLiteral(u"一"), &one);
  const QImage image = DrawOne(3, 9, QStringLiteral(u"一\u3000一"), &spaced);
  EXPECT_NEAR(spaced.height(), 3 * one.height(), 3);
  const auto bands = InkBands(image, ZrInkBox(image, image.rect()));
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_NEAR(bands[1].first - bands[0].first, 2 * one.height(), one.height() / 10);
}

TEST_F(TextPlacement, RotatedTextIsCentredAlongItsDirectionForMiddleCodes) {
  const QString text = QStringLiteral(u"国土地質");
  for (int align : {18, 17, 20}) {
    SCOPED_TRACE(align);
    Draw.SetPageSize(kPage, kPage);
    Draw.BeginDraw();
    Draw.SetStandardFont(1);
    Draw.SetFontHeight(150);
    Draw.SetFontAngle(90);  // reads upwards, its top to the left
    auto* gdi = static_cast<TZrDrawGDI*>(Draw.BackEnd());
    const QSize extent = gdi->MeasureText(text);
    Draw.DrawString(kX, kY, align, text);
    Draw.EndDraw();
    const QImage& image = static_cast<TZrDrawDisp*>(Draw.BackEnd())->Bitmap();
    const QRect ink = ZrInkBox(image, image.rect());
    ASSERT_FALSE(ink.isNull());
    const int cell = -extent.width(), length = extent.height();
    // Whatever the horizontal code, a middle code centres the text on the anchor along its
    // direction; the cell lies beside the anchor line.
    EXPECT_NEAR(ink.center().y(), kY, cell / 6);
    EXPECT_NEAR(ink.height(), length, cell / 5);
    EXPECT_GE(ink.left(), kX - 2);
    EXPECT_LE(ink.right(), kX + cell);
  }
}

int InkPixels(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_Grayscale8);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) count += line[x] < 160 ? 1 : 0;
  }
  return count;
}

TEST_F(TextPlacement, BoldTextInksHeavierInBothDirections) {
  for (int font : {1, 3}) {
    SCOPED_TRACE(font);
    const QString text = QStringLiteral(u"地質調査");
    const int normal = InkPixels(DrawOne(font, 9, text));
    Draw.SetPageSize(kPage, kPage);
    Draw.BeginDraw();
    Draw.SetStandardFont(font);
    Draw.SetFontHeight(150);
    Draw.BackEnd()->SetFontStyle(true, false, false);
    Draw.DrawString(kX, kY, 9, text);
    Draw.EndDraw();
    const int bold = InkPixels(static_cast<TZrDrawDisp*>(Draw.BackEnd())->Bitmap());
    EXPECT_GT(bold, normal * 23 / 20);
  }
}

TEST_F(TextPlacement, TestPageTextsStayInTheirRegions) {
  TZrDrawIF draw;
  ASSERT_TRUE(draw.SetType(0));
  ZrDrawTestPage(draw);
  const QImage& page = static_cast<TZrDrawDisp*>(draw.BackEnd())->Bitmap();
  ZrDumpImage(page, QStringLiteral("test-page.png"));
  for (const TZrPageText& t : ZrTestPageTexts()) {
    SCOPED_TRACE(t.Text.toStdString());
    const QRect ink = ZrInkBox(page, t.Region);
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(t.Region.adjusted(1, 1, -1, -1).contains(ink));
  }
}

}  // namespace
