#pragma once
// Coreshelf's connected photo pages: the shared page builder answered from the open document's
// core boxes. Each box shows its connect photograph's cut-out, trimmed to the whole metres its
// depth range touches when the box is not full; a page opens with the strip of the photograph
// as taken directly above the box frame, and the depth scale is drawn when the document asks.

#include "Basicconnectimagebuilder.h"
#include "Coreimagedepthdata.h"

#include <cstdint>

// Installs a photograph's brightness correction in the picture session while it lives (none for
// 0) and puts back what was installed before. Each value has one attributes object for the
// program's life, so a picture cached by its attributes is found again for the same value.
class TCoreImageBrightness {
 public:
  explicit TCoreImageBrightness(std::int32_t brightness);
  ~TCoreImageBrightness();
  TCoreImageBrightness(const TCoreImageBrightness&) = delete;
  TCoreImageBrightness& operator=(const TCoreImageBrightness&) = delete;

 private:
  TGpImageAttributesPtr FSaved;
};

class TCoreImageManConnectImageBuilder final : public TBasicConnectImageBuilder {
 public:
  TCoreImageManConnectImageBuilder();
  ~TCoreImageManConnectImageBuilder() = default;

  // The box becomes current. False without a usable connect photograph (no number, one out of
  // range, a cut-out that cannot be made) or when the trim leaves no row; the photo number and
  // the page start are given either way. A full box without brightness gives its photograph's
  // cut-out; another box the rows its depth range touches (all of them for a full box), copied
  // into TrimBuffer with the photograph's brightness. Each picture is corrected once, there:
  // the session is left with no correction installed for the drawing that follows.
  bool SelectBox(std::int32_t index, const TCoreImageRect& rect, std::int32_t& photoNumber, TVarenGdiBitmap*& image,
                 bool& pageStart) override;
  // The strip of the current box's photograph as taken above its box range, HeadingHeight
  // high (the cut-out's height when unset or below 1), corrected once by the photograph's
  // brightness.
  bool DrawHeading(QPainter* canvas, std::int32_t photoNumber, std::int32_t imageWidth, double width,
                   TCoreImageRect& rect) override;
  // The depth scale of the current box when the document shows depths.
  void DrawBoxDepthScale(QPainter* canvas, const TCoreImageRect& rect, double height) override;
  std::int32_t GetBoxCount() override;
  // The connect photograph's whole cut-out size (made first when missing); 0 x 0 without one.
  void GetBoxInfo(std::int32_t index, bool& pageStart, std::int32_t& width, std::int32_t& height) override;
  // HeadingHeight when set and not 0; else, with a connect photograph, its cut-out's height
  // (made first when missing); else HeadingHeight as stored.
  std::int32_t GetHeadingHeight(std::int32_t index) override;

  TCoreImageDepthList* BoxList = nullptr;       // not owned
  TCoreImageDepthData* CurrentBox = nullptr;    // into BoxList; the last SelectBox's
  std::int32_t RowCount = 0;
  TDepth CurrentTopDepth;
  TVarenGdiBitmap TrimBuffer;

 private:
  // The box's connect photograph, its cut-out made when missing; none without one.
  TCoreImageData* ConnectPhoto(TCoreImageDepthData& box) const;
};
