#pragma once
// The connected core-photo page: the heading strip of a page's first box, then the box images
// one below the other at a common width, each with an optional depth scale on both sides.
// The builder computes the page heights and draws one page; a subclass supplies the boxes.

#include "Basicdataobject.h"
#include "Coreimageinfo.h"

#include <cstdint>
#include <vector>

class QPainter;
class TVarenGdiBitmap;

class TBasicConnectImageBuilder {
 public:
  TBasicConnectImageBuilder() = default;
  TBasicConnectImageBuilder(const TBasicConnectImageBuilder&) = delete;
  TBasicConnectImageBuilder& operator=(const TBasicConnectImageBuilder&) = delete;

  // Appends one height per page (page units: the height on a page 1000 wide) and gives the
  // mean box width rounded down to a multiple of 100. False with no boxes (one 0.0 entry), or
  // with no box of positive width or no page-start box (meanWidth untouched).
  bool CalcPageScales(std::vector<double>& pages, std::int32_t& meanWidth);
  // Draws the page that begins with box `first`, `width` pixels wide, from the rectangle's top;
  // its left and right give the images' extent. The top ends below the last image. True.
  bool DrawPage(QPainter* canvas, std::int32_t first, double width, TCoreImageRect& rect);

  std::int32_t emptyBoxGap = 0;  // pixels skipped for a box whose image cannot be read
  bool paintAsDib = false;       // draw images through a 24-bit picture (printers)

 protected:
  ~TBasicConnectImageBuilder() = default;

  // Makes box `index` current: always sets pageStart; on success the image (owned by the
  // subclass, valid until the next call) and true.
  virtual bool SelectBox(std::int32_t index, const TCoreImageRect& rect, std::int32_t& photoNumber,
                         TVarenGdiBitmap*& image, bool& pageStart) = 0;
  // The heading strip of the current box at the rectangle's top; moves the top below it.
  virtual bool DrawHeading(QPainter* canvas, std::int32_t photoNumber, std::int32_t imageWidth, double width,
                           TCoreImageRect& rect) = 0;
  // After each box image, with the rectangle it occupies and its exact drawn height.
  virtual void DrawBoxDepthScale(QPainter* canvas, const TCoreImageRect& rect, double height) = 0;
  virtual std::int32_t GetBoxCount() = 0;
  virtual void GetBoxInfo(std::int32_t index, bool& pageStart, std::int32_t& width, std::int32_t& height) = 0;
  virtual std::int32_t GetHeadingHeight(std::int32_t index) = 0;

  // The image scaled to `width`; the bottom becomes trunc(top + drawn height), red when it
  // cannot be drawn; then the depth scale, and the top moves to the bottom. True.
  bool DrawBoxImage(QPainter* canvas, TVarenGdiBitmap& image, double width, TCoreImageRect& rect);
  // The strip of the photograph `headingHeight` high that ends at rangeTop, over the range's
  // columns, scaled by width / imageWidth at the rectangle's top (white when it cannot be
  // drawn); the top moves below it. True.
  bool DrawPhoto(QPainter* canvas, TVarenGdiBitmap& photo, std::int32_t rangeLeft, std::int32_t rangeTop,
                 std::int32_t rangeRight, std::int32_t rangeBottom, std::int32_t imageWidth,
                 std::int32_t headingHeight, double width, TCoreImageRect& rect);
  // Whole-metre labels of `rows` rows beside the rectangle: upper depths on the left, lower on
  // the right, each half a row high and centred in its row; ticks at the top of every row.
  void DrawDepthScale(QPainter* canvas, const TCoreImageRect& rect, const TDepth& top, std::int32_t rows,
                      double height);
  // Installs the brightness correction of the process-wide image session.
  void SetCoreImageBrightness(std::int32_t brightness);
};
