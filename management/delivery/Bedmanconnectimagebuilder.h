#pragma once
// Siteboard's connected core-photo pages: the boxes are the connected photographs of an open
// core-photo container, one per core box, in list order.

#include "Basicconnectimagebuilder.h"
#include "Varengdipvcl.h"

class TCoreImageReader;

class TBedManConnectImageBuilder final : public TBasicConnectImageBuilder {
 public:
  TBedManConnectImageBuilder();
  ~TBedManConnectImageBuilder() = default;

  TCoreImageReader* reader = nullptr;  // not owned; open while the builder is used

 protected:
  bool SelectBox(std::int32_t index, const TCoreImageRect& rect, std::int32_t& photoNumber, TVarenGdiBitmap*& image,
                 bool& pageStart) override;
  bool DrawHeading(QPainter* canvas, std::int32_t photoNumber, std::int32_t imageWidth, double width,
                   TCoreImageRect& rect) override;
  void DrawBoxDepthScale(QPainter* canvas, const TCoreImageRect& rect, double height) override;
  std::int32_t GetBoxCount() override;
  void GetBoxInfo(std::int32_t index, bool& pageStart, std::int32_t& width, std::int32_t& height) override;
  std::int32_t GetHeadingHeight(std::int32_t index) override;

 private:
  const TCoreImageInfo* currentPhoto = nullptr;  // the entry of the last SelectBox
  TVarenGdiBitmap boxImage;
  std::int32_t metersPerBox = 0;  // kept from the last box whose image was read
  TDepth topDepth;
};
