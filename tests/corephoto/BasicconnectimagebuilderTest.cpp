// The connected core-photo page: page heights and the common width, which boxes one page
// draws, and the depth scale beside a box, checked by its pixels.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Basicconnectimagebuilder.h"
#include "Varengdipvcl.h"

using namespace Qt::StringLiterals;

namespace {

struct TFakeBox {
  bool pageStart = false;
  int width = 1000;
  int height = 1000;
  int heading = 0;
  bool readable = true;
};

// Boxes of a table; records what a page draws.
class TFakeBuilder final : public TBasicConnectImageBuilder {
 public:
  explicit TFakeBuilder(std::vector<TFakeBox> boxes) : Boxes(std::move(boxes)) {}
  ~TFakeBuilder() = default;

  using TBasicConnectImageBuilder::DrawDepthScale;

  std::vector<TFakeBox> Boxes;
  std::vector<int> Headings;  // box of each heading drawn
  std::vector<int> Drawn;     // box of each image drawn
  std::vector<int> Tops;      // rectangle top of each image drawn

 protected:
  bool SelectBox(std::int32_t index, const TCoreImageRect&, std::int32_t& photoNumber, TVarenGdiBitmap*& image,
                 bool& pageStart) override {
    Current = index;
    photoNumber = index;
    pageStart = Boxes[static_cast<std::size_t>(index)].pageStart;
    if (!Boxes[static_cast<std::size_t>(index)].readable) return false;
    const TFakeBox& box = Boxes[static_cast<std::size_t>(index)];
    auto bitmap = std::make_shared<TBitmap>(box.width, box.height, QImage::Format_RGB32);
    bitmap->fill(Qt::green);
    Image.SetBitmap(bitmap);
    image = &Image;
    return true;
  }
  bool DrawHeading(QPainter*, std::int32_t photoNumber, std::int32_t imageWidth, double width,
                   TCoreImageRect& rect) override {
    Headings.push_back(photoNumber);
    rect.top += static_cast<int>(Boxes[static_cast<std::size_t>(photoNumber)].heading * width / imageWidth);
    return true;
  }
  void DrawBoxDepthScale(QPainter*, const TCoreImageRect& rect, double) override {
    Drawn.push_back(Current);
    Tops.push_back(rect.top);
  }
  std::int32_t GetBoxCount() override { return static_cast<std::int32_t>(Boxes.size()); }
  void GetBoxInfo(std::int32_t index, bool& pageStart, std::int32_t& width, std::int32_t& height) override {
    const TFakeBox& box = Boxes[static_cast<std::size_t>(index)];
    pageStart = box.pageStart;
    width = box.width;
    height = box.height;
  }
  std::int32_t GetHeadingHeight(std::int32_t index) override { return Boxes[static_cast<std::size_t>(index)].heading; }

 private:
  int Current = -1;
  TVarenGdiBitmap Image;
};

TEST(ConnectPageBuilder, PageHeightsAndMeanWidth) {
  const struct {
    const char* name;
    std::vector<TFakeBox> boxes;
    std::vector<double> pages;
    bool result;
    int meanWidth;  // -1: untouched
  } cases[] = {
      {"two pages", {{true, 1000, 2000, 300}, {false, 1000, 2000}, {true, 1000, 1000, 200}}, {4300.0, 1200.0}, true,
       1000},
      {"widths round down to hundreds", {{true, 1234, 1234}, {false, 1377, 1377}}, {2000.0}, true, 1300},
      {"no page start", {{false, 1000, 500}, {false, 500, 500}}, {1500.0}, false, -1},
      {"head boxes form their own entry", {{false, 1000, 500}, {true, 1000, 1000, 100}}, {500.0, 1100.0}, true,
       1000},
      {"a page of nothing to draw keeps its entry", {{true, 0, 500, 100}, {true, 1000, 1000, 200}}, {0.0, 1200.0},
       true, 1000},
      {"no boxes", {}, {0.0}, false, -1},
      {"no box of width", {{true, 0, 500, 100}}, {0.0}, false, -1},
  };
  for (const auto& entry : cases) {
    TFakeBuilder builder(entry.boxes);
    std::vector<double> pages;
    std::int32_t meanWidth = -1;
    EXPECT_EQ(builder.CalcPageScales(pages, meanWidth), entry.result) << entry.name;
    EXPECT_EQ(pages, entry.pages) << entry.name;
    EXPECT_EQ(meanWidth, entry.meanWidth) << entry.name;
  }
}

TEST(ConnectPageBuilder, PageDrawsFromItsFirstBoxToTheNextPageStart) {
  TFakeBuilder builder({{true, 1000, 2000, 300}, {false, 1000, 2000}, {true, 1000, 1000, 200}});
  QImage page(1000, 4300, QImage::Format_RGB32);
  QPainter painter(&page);
  TCoreImageRect rect{0, 0, 1000, 2000};
  EXPECT_TRUE(builder.DrawPage(&painter, 0, 1000.0, rect));
  EXPECT_EQ(builder.Headings, std::vector<int>({0}));
  EXPECT_EQ(builder.Drawn, std::vector<int>({0, 1}));
  EXPECT_EQ(builder.Tops, std::vector<int>({300, 2300}));
  EXPECT_EQ(rect.top, 4300);
  painter.end();
  EXPECT_EQ(page.pixelColor(500, 4299), QColor(Qt::green));
}

TEST(ConnectPageBuilder, UnreadableBoxTakesNoRoomAndEndsNoPage) {
  // The middle box is marked page-start but cannot be read: the page goes on past it.
  TFakeBuilder builder({{true, 1000, 1000, 0}, {true, 1000, 1000, 0, false}, {false, 1000, 500}});
  builder.emptyBoxGap = 7;
  QImage page(1000, 3000, QImage::Format_RGB32);
  QPainter painter(&page);
  TCoreImageRect rect{0, 0, 1000, 2000};
  builder.DrawPage(&painter, 0, 1000.0, rect);
  EXPECT_EQ(builder.Drawn, std::vector<int>({0, 2}));
  EXPECT_EQ(builder.Tops, std::vector<int>({0, 1007}));
  EXPECT_EQ(rect.top, 1507);
}

// Rows of the image whose pixels in [x0, x1) are not white.
std::vector<int> InkedRows(const QImage& image, int x0, int x1) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = x0; x < x1; ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

TEST(ConnectPageBuilder, DepthScaleLabelsHalfARowHighBelowEachTick) {
  // 5 rows drawn 500 high from y 100: step 100, ticks 75 long at 100, 200, ... 500, labels
  // 50 high from 125 + 100 i.
  TFakeBuilder builder({});
  QImage page(1100, 700, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setFont(QFont(u"IPAexGothic"_s));
  TCoreImageRect rect{300, 100, 800, 600};
  builder.DrawDepthScale(&painter, rect, TDepth(12.35), 5, 500.0);
  painter.end();
  // Ticks: left from 225 to 300, right from 800 to 875, pen 5 wide.
  for (int i = 0; i < 5; ++i) {
    const int y = 100 + 100 * i;
    EXPECT_NE(page.pixelColor(230, y), QColor(Qt::white)) << i;
    EXPECT_NE(page.pixelColor(870, y), QColor(Qt::white)) << i;
    EXPECT_EQ(page.pixelColor(220, y), QColor(Qt::white)) << i;
    EXPECT_EQ(page.pixelColor(880, y), QColor(Qt::white)) << i;
  }
  EXPECT_EQ(page.pixelColor(230, 600), QColor(Qt::white));  // no tick below the last row
  // Labels: beside the ticks, ink only from 125 + 100 i to below 175 + 100 i.
  for (const auto& side : {std::pair{0, 300}, std::pair{800, 1100}}) {
    const std::vector<int> rows = InkedRows(page, side.first, side.second);
    int labelRows = 0;
    for (const int y : rows) {
      const int inRow = (y - 100 + 100) % 100;
      const bool tick = inRow <= 3 || inRow >= 97;
      if (!tick) ++labelRows;
      EXPECT_TRUE(tick || (y >= 125 && y < 575 && inRow >= 25 && inRow < 75)) << y;
    }
    EXPECT_GT(labelRows, 5 * 20);
  }
  // The text ends 10 left of the rectangle and starts 10 right of it.
  EXPECT_EQ(InkedRows(page, 291, 300).size(), 5u * 5u);  // the ticks' pen only
  EXPECT_EQ(InkedRows(page, 800, 810).size(), 5u * 5u);
}

TEST(ConnectPageBuilder, DepthScaleLabelsWholeMetresFromTheTopDepth) {
  // Labels rendered alone with the same font match the scale's: 12 on the first row's left,
  // 17 on the last row's right, and 0 for a top depth of 0.8 m.
  const auto labelImage = [](const TDepth& top, int rows) {
    TFakeBuilder builder({});
    QImage page(1100, 700, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(QFont(u"IPAexGothic"_s));
    builder.DrawDepthScale(&painter, TCoreImageRect{300, 100, 800, 600}, top, rows, 500.0);
    return page;
  };
  const auto reference = [](const QString& left, const QString& right, int row) {
    QImage page(1100, 700, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(u"IPAexGothic"_s);
    font.setPixelSize(50);
    painter.setFont(font);
    painter.drawText(QRect(290 - 100000, 125 + 100 * row, 100000, 100000), Qt::AlignRight | Qt::AlignTop, left);
    painter.drawText(QRect(810, 125 + 100 * row, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, right);
    return page;
  };
  const QImage scale = labelImage(TDepth(12.35), 5);
  const QImage low = labelImage(TDepth(0.8), 5);
  const QImage first = reference(u"12"_s, u"13"_s, 0);
  const QImage last = reference(u"16"_s, u"17"_s, 4);
  const QImage zero = reference(u"0"_s, u"1"_s, 0);
  // Compare the label bands only (ticks lie at the row tops, outside them).
  const auto same = [](const QImage& a, const QImage& b, int row) {
    return a.copy(0, 125 + 100 * row, 300, 50) == b.copy(0, 125 + 100 * row, 300, 50) &&
           a.copy(800, 125 + 100 * row, 300, 50) == b.copy(800, 125 + 100 * row, 300, 50);
  };
  EXPECT_TRUE(same(scale, first, 0));
  EXPECT_TRUE(same(scale, last, 4));
  EXPECT_FALSE(same(scale, zero, 0));
  EXPECT_TRUE(same(low, zero, 0));
}

}  // namespace
