#include "Bedmanconnectimagebuilder.h"

#include "Coreimagereader.h"

#include <memory>

TBedManConnectImageBuilder::TBedManConnectImageBuilder() : boxImage(std::make_unique<TBitmap>()) {}

bool TBedManConnectImageBuilder::SelectBox(std::int32_t index, const TCoreImageRect&, std::int32_t& photoNumber,
                                           TVarenGdiBitmap*& image, bool& pageStart) {
  pageStart = false;
  photoNumber = 0;
  if (!reader || index < 0 || index >= GetBoxCount()) return false;
  const TCoreImageInfo& photo = reader->connectedPhotos[static_cast<std::size_t>(index)];
  currentPhoto = &photo;
  pageStart = photo.connectTop;
  topDepth = photo.topDepth;
  if (!reader->ReadCutoffImage(boxImage, photo, true)) return false;
  metersPerBox = photo.metersPerBox;
  image = &boxImage;
  SetCoreImageBrightness(photo.brightness);
  return true;
}

bool TBedManConnectImageBuilder::DrawHeading(QPainter* canvas, std::int32_t, std::int32_t imageWidth, double width,
                                             TCoreImageRect& rect) {
  if (!reader || !currentPhoto) return false;
  std::int32_t headingHeight = currentPhoto->headingHeight;
  if (headingHeight == kNoValueInt) {
    const TSharedBitmap cut = boxImage.GetOrCreateBitmap();
    headingHeight = cut ? cut->height() : 0;
  }
  TVarenGdiBitmap photo(std::make_unique<TBitmap>());
  if (!reader->ReadOrgImage(photo, *currentPhoto)) return false;
  return DrawPhoto(canvas, photo, currentPhoto->rangeLeft, currentPhoto->rangeTop, currentPhoto->rangeRight,
                   currentPhoto->rangeBottom, imageWidth, headingHeight, width, rect);
}

void TBedManConnectImageBuilder::DrawBoxDepthScale(QPainter* canvas, const TCoreImageRect& rect, double height) {
  if (reader && reader->depthTabVisible) DrawDepthScale(canvas, rect, topDepth, metersPerBox, height);
}

std::int32_t TBedManConnectImageBuilder::GetBoxCount() {
  return reader ? static_cast<std::int32_t>(reader->connectedPhotos.size()) : 0;
}

void TBedManConnectImageBuilder::GetBoxInfo(std::int32_t index, bool& pageStart, std::int32_t& width,
                                            std::int32_t& height) {
  const TCoreImageInfo& photo = reader->connectedPhotos[static_cast<std::size_t>(index)];
  pageStart = photo.connectTop;
  width = photo.rangeWidth;
  height = photo.rangeHeight;
}

std::int32_t TBedManConnectImageBuilder::GetHeadingHeight(std::int32_t index) {
  const TCoreImageInfo& photo = reader->connectedPhotos[static_cast<std::size_t>(index)];
  if (photo.headingHeight != kNoValueInt && photo.headingHeight != 0) return photo.headingHeight;
  return photo.rangeHeight;
}
