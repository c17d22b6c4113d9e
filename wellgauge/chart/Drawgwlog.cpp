/*
 * Forwards chart requests to one of two drawers, the expanded or the simple log, chosen by the
 * mode in the settings. Setup has to come first: until it has made a drawer, the other calls
 * return false or 0 or do nothing.
 */
#include "Drawgwlog.h"

#include "Drawgwexpandlog.h"
#include "Drawgwsimplelog.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawSxfIF.h"

namespace wellgauge {

namespace {

constexpr std::int32_t kModeExpand = 1;

}  // namespace

void TDrawGWLog::Setup(TGroundwaterLogSettingData* setting, THachCorrection* hatch) {
  const std::int32_t mode = setting ? setting->mode : 0;
  // The drawer is replaced only when the mode changes, so its state outlives repeated calls with
  // the same mode. Null settings count as mode 0 and give the simple log.
  if (!FDrawer || mode != FDrawMode) {
    FDrawer.reset();
    FDrawMode = mode;
    if (mode == kModeExpand) FDrawer = std::make_unique<TDrawGWExpandLog>();
    else FDrawer = std::make_unique<TDrawGWSimpleLog>();
  }
  FDrawer->SetSetting(setting, hatch);
}

bool TDrawGWLog::SetDrawType(std::int32_t type) { return FDrawer && FDrawer->SetDrawType(type); }

bool TDrawGWLog::CalcPageRect(const TBoringLogData* doc, std::int32_t& left, std::int32_t& top, std::int32_t& right,
                              std::int32_t& bottom, std::int32_t x) {
  return FDrawer && FDrawer->CalcPageRect(doc, left, top, right, bottom, x);
}

std::int32_t TDrawGWLog::GetPageCount(const TBoringLogData* doc) { return FDrawer ? FDrawer->GetPageCount(doc) : 0; }

bool TDrawGWLog::BeginDraw() { return FDrawer && FDrawer->BeginDraw(); }

bool TDrawGWLog::DrawPage(const TBoringLogData* doc, std::int32_t page) {
  return FDrawer && FDrawer->DrawPage(doc, page);
}

bool TDrawGWLog::EndDraw() { return FDrawer && FDrawer->EndDraw(); }

bool TDrawGWLog::GetMetafile(TZrMetafile*& metafile) const {
  // Cleared first, so the caller holds null when there is no drawer.
  metafile = nullptr;
  return FDrawer && FDrawer->GetMetafile(metafile);
}

bool TDrawGWLog::SaveToFile(const QString& fileName) { return FDrawer && FDrawer->SaveToFile(fileName); }

void TDrawGWLog::SetExtents(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (FDrawer) FDrawer->SetExtents(left, top, right, bottom);
}

}  // namespace wellgauge
