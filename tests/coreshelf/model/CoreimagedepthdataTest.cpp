// The core boxes and the box set: rows, order, the adopted photograph, deletions, missing
// cut-outs, and the depth texts of file names.

#include "Coreimagedepthdata.h"

#include "Varennumutil.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TCoreImageDepthData Box(const char* top, const char* bottom, std::int32_t meters = 5) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(QString::fromLatin1(top));
  box.Depth = TDepth(QString::fromLatin1(bottom));
  box.MeterCount = meters;
  return box;
}

TCoreImageData Photo(std::int32_t attribute, const QString& comment = QString()) {
  TCoreImageData photo;
  photo.Attribute = attribute;
  photo.Comment = comment;
  return photo;
}

TEST(CoreBoxes, RowCountIsTheMetresTheCoreSpansCappedByTheBox) {
  const struct {
    const char *top, *bottom;
    std::int32_t meters, rows;
  } cases[] = {
      {"10.00", "15.00", 5, 5}, {"10.30", "14.20", 5, 5}, {"10.00", "16.50", 5, 5}, {"0", "0.50", 5, 1},
      {"10.00", "16.50", 9, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.top) + "-" + c.bottom);
    EXPECT_EQ(Box(c.top, c.bottom, c.meters).GetRowCount(), c.rows);
  }
}

TEST(CoreBoxes, SortIsStableByTopThenBottom) {
  TCoreImageDepthList list;
  list.Boxes = {Box("5", "10"), Box("0", "5"), Box("5", "8"), Box("0", "5")};
  list.Boxes[1].Images = {Photo(0, u"first"_s)};
  list.Boxes[3].Images = {Photo(0, u"second"_s)};
  list.SortBoxes();
  QStringList order;
  for (const TCoreImageDepthData& box : list.Boxes)
    order << box.UpperDepth.GetText() + u'-' + box.Depth.GetText() +
                 (box.Images.empty() ? QString() : u' ' + box.Images[0].Comment);
  EXPECT_EQ(order, (QStringList{u"0.00-5.00 first"_s, u"0.00-5.00 second"_s, u"5.00-8.00"_s, u"5.00-10.00"_s}));
  TCoreImageDepthList one;
  one.Boxes = {Box("3", "4")};
  one.SortBoxes();
  EXPECT_EQ(one.Boxes.size(), 1u);
}

TEST(CoreBoxes, AdoptedPhotographAndDeletions) {
  TCoreImageDepthData box;
  box.Images = {Photo(2), Photo(1), Photo(1)};
  EXPECT_EQ(box.FindAdoptedImage(), 1);
  box.Images = {Photo(0), Photo(2), Photo(3)};
  EXPECT_EQ(box.FindAdoptedImage(), -1);
  box.Images.clear();
  EXPECT_EQ(box.FindAdoptedImage(), -1);

  box.Images = {Photo(0, u"a"_s), Photo(0, u"b"_s), Photo(0, u"c"_s)};
  box.DeleteImage(-1);
  box.DeleteImage(3);
  ASSERT_EQ(box.Images.size(), 3u);
  box.DeleteImage(0);
  ASSERT_EQ(box.Images.size(), 2u);
  EXPECT_EQ(box.Images[0].Comment, u"b"_s);
  EXPECT_EQ(box.Images[1].Comment, u"c"_s);

  TCoreImageDepthList list;
  list.Boxes = {Box("0", "1"), Box("1", "2")};
  list.DeleteBox(2);
  list.DeleteBox(0);
  ASSERT_EQ(list.Boxes.size(), 1u);
  EXPECT_EQ(list.Boxes[0].UpperDepth.GetText(), u"1.00"_s);
}

TEST(CoreBoxes, MissingCutoffsAreMadeAndOthersLeft) {
  auto picture = NewSharedBitmap(100, 80);
  TCoreImageData ranged;
  ranged.Image = TVarenGdiBitmap(picture);
  ranged.BoxRangeSet = true;
  ranged.BoxRange[2] = 50;
  ranged.BoxRange[3] = 40;
  TCoreImageData unranged = ranged;
  unranged.BoxRangeSet = false;
  TCoreImageData kept = ranged;
  kept.CutoffImage = TVarenGdiBitmap(NewSharedBitmap(7, 7));
  TCoreImageData zeroWidth = ranged;
  zeroWidth.CutoffImage = TVarenGdiBitmap(NewSharedBitmap(0, 0));
  TCoreImageDepthList list;
  list.Boxes.resize(2);
  list.Boxes[0].Images = {ranged, unranged};
  list.Boxes[1].Images = {kept, zeroWidth};
  list.MakeMissingCutoffs();
  EXPECT_EQ(list.Boxes[0].Images[0].CutoffImage.GetBitmap()->size(), QSize(50, 40));
  EXPECT_FALSE(list.Boxes[0].Images[1].HasCutoffImage());
  EXPECT_EQ(list.Boxes[1].Images[0].CutoffImage.GetBitmap()->size(), QSize(7, 7));
  EXPECT_EQ(list.Boxes[1].Images[1].CutoffImage.GetBitmap()->size(), QSize(50, 40));
}

TEST(CoreBoxes, DepthTextsOfFileNamesAndWholeMetres) {
  const struct {
    const char *depth, *name, *ceiled;
  } cases[] = {
      {"12.34", "012.34", "13.00"}, {"5", "005", "5.00"},          {"5.5", "005.50", "6.00"},
      {"123.456", "123.45", "124.00"}, {"1234", "1234", "1234.00"}, {"7.005", "007.00", "8.00"},
      {"-1.5", "-001.50", "-2.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    const TDepth depth(QString::fromLatin1(c.depth));
    EXPECT_EQ(DepthNameText(depth), QString::fromLatin1(c.name));
    EXPECT_EQ(CeilDepthToMeter(depth).GetText(), QString::fromLatin1(c.ceiled));
  }
  EXPECT_TRUE(CeilDepthToMeter(TDepth()).IsNoValue());
  EXPECT_EQ(CeilDepthToMeter(TDepth(u"13"_s)).GetValue(), 1300000);
  EXPECT_EQ(CeilDepthToMeter(TDepth(u"-1.5"_s)).GetValue(), -200000);
}

}  // namespace
