/*
 * Supplies the page builder with each box's size, picture, heading strip and depth scale.
 * SelectBox must come first, because DrawHeading and DrawBoxDepthScale work from the CurrentBox,
 * CurrentTopDepth and RowCount it leaves behind. Cut-outs are made on first demand through
 * ConnectPhoto, which SelectBox, GetBoxInfo and GetHeadingHeight share. Brightness travels through
 * attributes held by the one picture session, so each correction is confined to a short scope
 * around the draw that needs it.
 */
#include "Coreimagemanconnectimagebuilder.h"

#include "Varennumutil.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// The width and height of a picture's bitmap, made from its second image when needed.
QSize BitmapSize(TVarenGdiBitmap& picture) {
  const TSharedBitmap bitmap = picture.GetOrCreateBitmap();
  return bitmap ? bitmap->size() : QSize(0, 0);
}

}  // namespace

// The installed attributes are saved before anything is replaced, so objects may nest as long as
// they end in reverse order, which block scope ensures. For 0 an empty pointer is installed, which
// switches off an outer correction too.
TCoreImageBrightness::TCoreImageBrightness(std::int32_t brightness) {
  TGdiplusSession& session = TGdiplusSession::Instance();
  FSaved = session.ImageAttributes();
  TGpImageAttributesPtr attributes;
  if (brightness != 0) {
    static std::map<std::int32_t, TGpImageAttributesPtr> made;
    TGpImageAttributesPtr& kept = made[brightness];
    // An entry still empty after a creation that gave nothing is tried again by the next object
    // with the same value.
    if (!kept) kept = session.CreateColorAdjustAttributes(brightness, 0);
    attributes = kept;
  }
  session.SetImageAttributes(std::move(attributes));
}

TCoreImageBrightness::~TCoreImageBrightness() { TGdiplusSession::Instance().SetImageAttributes(std::move(FSaved)); }

TCoreImageManConnectImageBuilder::TCoreImageManConnectImageBuilder() : TrimBuffer(std::make_unique<TBitmap>()) {}

// Although const, this can change the document, since a missing cut-out is made inside the box's
// own photo. The pointer leads into box.Images and holds only while that vector is not resized.
TCoreImageData* TCoreImageManConnectImageBuilder::ConnectPhoto(TCoreImageDepthData& box) const {
  const std::int32_t number = box.ConnectImageNumber;
  if (number < 0 || number >= static_cast<std::int32_t>(box.Images.size())) return nullptr;
  TCoreImageData& photo = box.Images[static_cast<size_t>(number)];
  if (!photo.HasCutoffImage() && !photo.MakeCutoffImage(kNoValueInt)) return nullptr;
  return &photo;
}

bool TCoreImageManConnectImageBuilder::SelectBox(std::int32_t index, const TCoreImageRect&, std::int32_t& photoNumber,
                                                 TVarenGdiBitmap*& image, bool& pageStart) {
  pageStart = false;
  if (!BoxList || index < 0 || index >= GetBoxCount()) return false;
  TCoreImageDepthData& box = BoxList->Boxes[static_cast<size_t>(index)];
  // From here a failure still leaves this box current with its top depth, while RowCount changes
  // only once a photograph is found. A bad index has returned before this and keeps the earlier
  // box.
  CurrentBox = &box;
  pageStart = box.ConnectTop;
  CurrentTopDepth = box.UpperDepth;
  photoNumber = box.ConnectImageNumber;
  TCoreImageData* photo = ConnectPhoto(box);
  if (!photo) return false;
  RowCount = box.GetRowCount();
  const QSize cut = BitmapSize(photo->CutoffImage);
  int top = 0, bottom = cut.height();
  if (RowCount != box.MeterCount) {
    // The rows the depth range touches, counted from the first row's metre (the top depth's
    // whole metre when the box has no start depth), kept inside the cut-out.
    const std::int32_t start = box.StartDepth.IsNoValue() ? box.UpperDepth.GetIntPart() : box.StartDepth.GetIntPart();
    // With a cut-out 1000 high and 5 metres, a row is 200 high. For a box starting at 10 with a
    // range of 12.30 to 13.40, top is 200 * (12 - 10) = 400 and bottom 200 * (14 - 10) = 800. A
    // metre count of 0 gives height 0, so both edges fall on 0 and the empty check below ends the
    // call.
    const double rowHeight = box.MeterCount > 0 ? static_cast<double>(cut.height()) / box.MeterCount : 0.0;
    top = std::clamp(static_cast<int>(std::trunc(rowHeight * (box.UpperDepth.GetIntPart() - start))), 0, cut.height());
    bottom = std::clamp(static_cast<int>(std::trunc(rowHeight * (CeilDepthToMeter(box.Depth).GetIntPart() - start))), 0,
                        cut.height());
    if (bottom <= top || cut.width() <= 0) {
      TGdiplusSession::Instance().SetImageAttributes(TGpImageAttributesPtr());
      return false;
    }
  }
  // The cut-out is handed out without a copy. Otherwise the caller gets TrimBuffer, whose content
  // lasts only until a later SelectBox fills it again.
  if (RowCount == box.MeterCount && photo->Brightness == 0) {
    image = &photo->CutoffImage;
  } else {
    TrimBuffer.ResetGdipObjects();
    const TSharedBitmap held = TrimBuffer.GetBitmap();
    if (!held || held->size() != QSize(cut.width(), bottom - top))
      TrimBuffer.SetBitmap(std::make_shared<TBitmap>(cut.width(), bottom - top, QImage::Format_RGB888));
    {
      // The photograph's one correction.
      const TCoreImageBrightness brightness(photo->Brightness);
      // Shifting the whole cut-out up by top puts the wanted rows at 0, and the buffer's edges
      // clip the rest. The draw covers the full buffer, so a reused bitmap needs no clearing.
      TGdiplusSession::Instance().DrawBitmap(TrimBuffer, photo->CutoffImage, QRect(0, -top, cut.width(), cut.height()));
    }
    image = &TrimBuffer;
  }
  TGdiplusSession::Instance().SetImageAttributes(TGpImageAttributesPtr());
  return true;
}

bool TCoreImageManConnectImageBuilder::DrawHeading(QPainter* canvas, std::int32_t photoNumber, std::int32_t imageWidth,
                                                   double width, TCoreImageRect& rect) {
  if (!CurrentBox || photoNumber < 0 || photoNumber >= static_cast<std::int32_t>(CurrentBox->Images.size()))
    return false;
  TCoreImageData& photo = CurrentBox->Images[static_cast<size_t>(photoNumber)];
  std::int32_t height = CurrentBox->HeadingHeight;
  // The same fallback as in GetHeadingHeight for an unset or zero height, so the strip drawn
  // matches the height reported.
  if (IsNoValueInt(height) || height < 1) height = BitmapSize(photo.CutoffImage).height();
  const std::int32_t left = photo.BoxRange[0], top = photo.BoxRange[1], right = photo.BoxRange[2];
  // A range without width or height cannot give a strip bitmap, so it takes the direct path too,
  // whatever the brightness.
  if (photo.Brightness == 0 || right - left <= 0 || height <= 0) {
    const TCoreImageBrightness none(0);
    return DrawPhoto(canvas, photo.Image, left, top, right, photo.BoxRange[3], imageWidth, height, width, rect);
  }
  // The strip cut out here with the photograph's one correction, then drawn as it is.
  const QSize whole = BitmapSize(photo.Image);
  auto stripBitmap = std::make_unique<TBitmap>(right - left, height, QImage::Format_RGB32);
  // White stays visible where the photograph has too few rows above the frame: with top 30 and
  // height 80, the first 50 rows of the strip are never drawn over.
  stripBitmap->fill(Qt::white);
  TVarenGdiBitmap strip(std::move(stripBitmap));
  {
    const TCoreImageBrightness brightness(photo.Brightness);
    // The frame's top edge lands on the strip's lower edge. With left 100, top 250 and height 80
    // the photograph is drawn at (-100, -170), so its rows 170 to 249 fill strip rows 0 to 79.
    TGdiplusSession::Instance().DrawBitmap(strip, photo.Image, QRect(-left, height - top, whole.width(), whole.height()));
  }
  const TCoreImageBrightness none(0);
  // The coordinates are now the strip's own: the frame starts at x 0, and its top lies at height,
  // directly under the strip.
  return DrawPhoto(canvas, strip, 0, height, right - left, height, imageWidth, height, width, rect);
}

void TCoreImageManConnectImageBuilder::DrawBoxDepthScale(QPainter* canvas, const TCoreImageRect& rect, double height) {
  if (BoxList && BoxList->ShowDepthTab) DrawDepthScale(canvas, rect, TDepth(CurrentTopDepth), RowCount, height);
}

std::int32_t TCoreImageManConnectImageBuilder::GetBoxCount() {
  return BoxList ? static_cast<std::int32_t>(BoxList->Boxes.size()) : 0;
}

void TCoreImageManConnectImageBuilder::GetBoxInfo(std::int32_t index, bool& pageStart, std::int32_t& width,
                                                  std::int32_t& height) {
  // Cleared first, so a bad index or a box without a photograph still gives defined results.
  pageStart = false;
  width = 0;
  height = 0;
  if (!BoxList || index < 0 || index >= GetBoxCount()) return;
  TCoreImageDepthData& box = BoxList->Boxes[static_cast<size_t>(index)];
  pageStart = box.ConnectTop;
  if (TCoreImageData* photo = ConnectPhoto(box)) {
    const QSize cut = BitmapSize(photo->CutoffImage);
    width = cut.width();
    height = cut.height();
  }
}

std::int32_t TCoreImageManConnectImageBuilder::GetHeadingHeight(std::int32_t index) {
  if (!BoxList || index < 0 || index >= GetBoxCount()) return 0;
  TCoreImageDepthData& box = BoxList->Boxes[static_cast<size_t>(index)];
  if (!IsNoValueInt(box.HeadingHeight) && box.HeadingHeight != 0) return box.HeadingHeight;
  // With neither a height nor a photo number, the stored value goes back unchanged, which may be
  // the no-value marker; callers must expect it. A number that leads to no usable photograph gives
  // 0 instead.
  if (IsNoValueInt(box.ConnectImageNumber)) return box.HeadingHeight;
  TCoreImageData* photo = ConnectPhoto(box);
  return photo ? BitmapSize(photo->CutoffImage).height() : 0;
}
