// Coreshelf's connected photo page builder over a box list: full and trimmed boxes, the
// heading's height, the depth scale switch, the box sizes the page heights are counted from and
// the brightness a trimmed box carries.
#include "Coreimagemanconnectimagebuilder.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A picture of the size whose rows of `band` pixels are grey 20, 60, 100, ...
TSharedBitmap Bands(int width, int height, int band) {
  // Grey rises by 40 per band and stops at 255, which would be reached at the seventh band (20 +
  // 240 = 260). A 1000-pixel picture with 200-pixel bands stays below that: 20, 60, 100, 140, 180.
  auto image = std::make_shared<TBitmap>(width, height, QImage::Format_RGB888);
  QPainter painter(image.get());
  for (int y = 0, i = 0; y < height; y += band, ++i) {
    const int grey = std::min(255, 20 + 40 * i);
    painter.fillRect(0, y, width, band, QColor(grey, grey, grey));
  }
  return image;
}

// The source is 800 by 600 and its box range runs from 100, 300 to 700, 580, so a cut-out made
// from it measures 600 by 280. A width of 0 leaves the cut-out missing. Given cut-outs have
// 200-pixel bands, one per metre when 1000 pixels stand for 5 metres, so a grey value tells which
// metre a line came from.
TCoreImageData Photo(int cutWidth, int cutHeight, int brightness = 0) {
  TCoreImageData photo;
  photo.Image = TVarenGdiBitmap(Bands(800, 600, 100));
  photo.BoxRangeSet = true;
  const std::int32_t range[4] = {100, 300, 700, 580};
  std::copy(range, range + 4, photo.BoxRange);
  if (cutWidth > 0) photo.CutoffImage = TVarenGdiBitmap(Bands(cutWidth, cutHeight, 200));
  photo.Brightness = brightness;
  return photo;
}

// The start depth equals the top, so rows count from the box's own top unless a case changes it.
// The number is an index into the photographs, 0 being the first.
TCoreImageDepthData Box(const char* top, const char* bottom, std::vector<TCoreImageData> photos, std::int32_t number = 0) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(QString::fromUtf8(top));
  box.Depth = TDepth(QString::fromUtf8(bottom));
  box.StartDepth = box.UpperDepth;
  box.MeterCount = 5;
  box.ConnectImageNumber = number;
  box.Images = std::move(photos);
  return box;
}

// Red alone is enough, as Bands gives all three channels the same value.
int Grey(const TVarenGdiBitmap& picture, int x, int y) { return QColor(picture.GetBitmap()->pixel(x, y)).red(); }

class CoreImageManConnectImageBuilder : public ::testing::Test {
 public:  // the cases' steps reach them
  // The session is a single shared object, so image attributes left by a brightness case would
  // otherwise carry over into whatever draws next.
  void TearDown() override { TGdiplusSession::Instance().SetImageAttributes(TGpImageAttributesPtr()); }
  // The builder keeps a pointer to FList, so a case can change the boxes afterwards and the next
  // call sees it. All cases run on one fixture and one builder; image pointers from an earlier
  // case are no longer valid after this call.
  TCoreImageManConnectImageBuilder& Builder(std::vector<TCoreImageDepthData> boxes) {
    FList.Boxes = std::move(boxes);
    FBuilder.BoxList = &FList;
    return FBuilder;
  }
  // Declared before the builder that points to it, so it is destroyed after it.
  TCoreImageDepthList FList;
  TCoreImageManConnectImageBuilder FBuilder;
};

}  // namespace

TEST_F(CoreImageManConnectImageBuilder, BoxesHeadingsDepthsAndSizes) {
  struct Case {
    const char* what;
    std::function<void(CoreImageManConnectImageBuilder&)> run;
  } cases[] = {
      {"a full box returns its cut-out",
       [](CoreImageManConnectImageBuilder& t) {
         // The depths cover all five rows, so the result points at the stored cut-out and no
         // trimmed copy is made. The output variables start with values other than those expected,
         // which shows that the call wrote them.
         TCoreImageManConnectImageBuilder& b = t.Builder({Box("0.00", "5.00", {Photo(600, 1000)})});
         std::int32_t number = -1;
         TVarenGdiBitmap* image = nullptr;
         bool start = true;
         ASSERT_TRUE(b.SelectBox(0, {}, number, image, start));
         EXPECT_EQ(image, &t.FList.Boxes[0].Images[0].CutoffImage);
         EXPECT_EQ(b.RowCount, 5);
         EXPECT_EQ(number, 0);
         EXPECT_FALSE(start);
       }},
      {"the worked example: 4.40 to 7.60 m from 3 m, a 1000-pixel cut-out",
       [](CoreImageManConnectImageBuilder& t) {
         // Five rows share 1000 pixels, 200 each, beginning at 3 m. The range 4.40 to 7.60 widens
         // to whole metres, 4 to 8, so the first row is skipped and four remain: 800 pixels, from
         // grey 60 to grey 180.
         TCoreImageDepthData box = Box("4.40", "7.60", {Photo(600, 1000)});
         box.StartDepth = TDepth(u"3.00"_s);
         box.ConnectTop = true;
         TCoreImageManConnectImageBuilder& b = t.Builder({box});
         std::int32_t number = -1;
         TVarenGdiBitmap* image = nullptr;
         bool start = false;
         ASSERT_TRUE(b.SelectBox(0, {}, number, image, start));
         EXPECT_TRUE(start);
         ASSERT_EQ(image, &b.TrimBuffer);
         EXPECT_EQ(image->GetBitmap()->size(), QSize(600, 800));
         EXPECT_EQ(b.RowCount, 4);
         EXPECT_EQ(b.CurrentTopDepth.GetIntPart(), 4);  // labels 4..7 and 5..8
         EXPECT_EQ(Grey(*image, 10, 0), 60) << "the cut-out's second row";
         EXPECT_EQ(Grey(*image, 10, 799), 180) << "its fifth row";
         // Without a start depth the rows count from the top depth's metre: 4 to 8 of 0 to 5.
         t.FList.Boxes[0].StartDepth = TDepth();
         ASSERT_TRUE(b.SelectBox(0, {}, number, image, start));
         EXPECT_EQ(image->GetBitmap()->size(), QSize(600, 800));
         EXPECT_EQ(Grey(*image, 10, 0), 20);
         // A range past the cut-out's rows leaves no image.
         t.FList.Boxes[0].StartDepth = TDepth(u"9.00"_s);
         // The rows now begin at 9 m, so the metres 4 to 8 match none of them and the call fails.
         EXPECT_FALSE(b.SelectBox(0, {}, number, image, start));
       }},
      {"photo index 2 of two fails and is still returned",
       [](CoreImageManConnectImageBuilder& t) {
         // With two photographs only 0 and 1 are valid. The call fails, yet number still receives
         // the stored 2.
         TCoreImageManConnectImageBuilder& b = t.Builder({Box("0.00", "5.00", {Photo(600, 1000), Photo(600, 1000)}, 2)});
         std::int32_t number = -1;
         TVarenGdiBitmap* image = nullptr;
         bool start = false;
         EXPECT_FALSE(b.SelectBox(0, {}, number, image, start));
         EXPECT_EQ(number, 2);
       }},
      {"a heading of 0 or unset is the cut-out's height, 120 is 120",
       [](CoreImageManConnectImageBuilder& t) {
         TCoreImageManConnectImageBuilder& b = t.Builder({Box("0.00", "5.00", {Photo(600, 280)})});
         // Both 0 and the unset value mean that no height was chosen, so the cut-out's own 280
         // applies.
         for (const auto& [stored, expected] : {std::pair{0, 280}, std::pair{kNoValueInt, 280}, std::pair{120, 120}}) {
           t.FList.Boxes[0].HeadingHeight = stored;
           std::int32_t number = -1;
           TVarenGdiBitmap* image = nullptr;
           bool start = false;
           ASSERT_TRUE(b.SelectBox(0, {}, number, image, start));
           QImage page(600, 800, QImage::Format_RGB32);
           page.fill(Qt::white);
           QPainter painter(&page);
           // Drawing moves the top down by the heading's height: the cut-out is 600 wide and drawn
           // at 600, so 280 stays 280 and 10 becomes 290, or 130 with a stored height of 120.
           TCoreImageRect rect{0, 10, 600, 10};
           b.DrawHeading(&painter, number, 600, 600.0, rect);
           EXPECT_EQ(rect.top, 10 + expected) << stored;
           EXPECT_EQ(b.GetHeadingHeight(0), stored == 120 ? 120 : 280) << stored;
         }
       }},
      {"the depth scale drawn only with the switch on",
       [](CoreImageManConnectImageBuilder& t) {
         TCoreImageManConnectImageBuilder& b = t.Builder({Box("0.00", "5.00", {Photo(600, 1000)})});
         t.FList.Boxes[0].ConnectTop = true;
         for (const bool shown : {false, true}) {
           t.FList.ShowDepthTab = shown;
           QImage page(1000, 1400, QImage::Format_RGB32);
           page.fill(Qt::white);
           {
             // The painter ends with this block, before the page's pixels are read.
             QPainter painter(&page);
             TCoreImageRect rect{200, 0, 800, 0};
             b.DrawPage(&painter, 0, 600.0, rect);
           }
           bool marked = false;
           // The picture begins at x = 200, so column 195 lies just left of it and gets colour
           // only from the depth scale.
           for (int y = 0; y < page.height(); ++y) marked = marked || page.pixel(195, y) != qRgb(255, 255, 255);
           EXPECT_EQ(marked, shown);
         }
       }},
      {"box sizes: none without a number, the whole cut-out, a cut-out made when missing",
       [](CoreImageManConnectImageBuilder& t) {
         TCoreImageDepthData trimmed = Box("4.40", "7.60", {Photo(600, 1000)});
         trimmed.ConnectTop = true;
         TCoreImageManConnectImageBuilder& b =
             t.Builder({Box("0.00", "5.00", {Photo(600, 1000)}, kNoValueInt), trimmed, Box("5.00", "10.00", {Photo(0, 0)})});
         bool start = true;
         std::int32_t w = -1, h = -1;
         b.GetBoxInfo(0, start, w, h);
         EXPECT_EQ(std::pair(w, h), std::pair(0, 0));
         EXPECT_FALSE(start);
         EXPECT_EQ(b.GetHeadingHeight(0), kNoValueInt);
         b.GetBoxInfo(1, start, w, h);
         // The size is that of the whole cut-out, 1000 high, although SelectBox would trim this
         // box to fewer rows.
         EXPECT_EQ(std::pair(w, h), std::pair(600, 1000));
         EXPECT_TRUE(start);
         // This photograph came without a cut-out; asking for the size makes one from its box
         // range, 600 by 280, and leaves it stored in the list.
         b.GetBoxInfo(2, start, w, h);
         EXPECT_EQ(std::pair(w, h), std::pair(600, 280));
         EXPECT_TRUE(t.FList.Boxes[2].Images[0].HasCutoffImage());
       }},
      {"a trimmed box after one of brightness 50 carries only its own",
       [](CoreImageManConnectImageBuilder& t) {
         TCoreImageManConnectImageBuilder& b =
             t.Builder({Box("0.00", "5.00", {Photo(600, 1000, 50)}), Box("5.40", "7.60", {Photo(600, 1000, 0)})});
         t.FList.Boxes[1].StartDepth = TDepth(u"5.00"_s);
         std::int32_t number = -1;
         TVarenGdiBitmap* image = nullptr;
         bool start = false;
         // The bright box is selected first so that its brightness could linger. The second box
         // covers metres 5 to 8, three rows or 600 pixels, and must keep the plain greys 20 to
         // 100.
         ASSERT_TRUE(b.SelectBox(0, {}, number, image, start));
         ASSERT_TRUE(b.SelectBox(1, {}, number, image, start));
         ASSERT_EQ(image, &b.TrimBuffer);
         EXPECT_EQ(image->GetBitmap()->height(), 600);
         EXPECT_EQ(Grey(*image, 10, 0), 20);
         EXPECT_EQ(Grey(*image, 10, 599), 100);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A failed ASSERT inside a case returns from that case's function only, so the remaining cases
    // still run.
    c.run(*this);
  }
}
