#pragma once
// The one object through which Wellgauge's window draws, prints and exports the chart of the
// current borehole: it keeps the drawer of the setting's drawing mode (the detailed CAD chart
// for mode 1, the simple A4 chart for any other) and forwards the window's calls to it.

#include "Basicdrawgwlog.h"

#include <cstdint>
#include <memory>

namespace wellgauge {

class TDrawGWLog {
 public:
  TDrawGWLog() = default;
  TDrawGWLog(const TDrawGWLog&) = delete;
  TDrawGWLog& operator=(const TDrawGWLog&) = delete;
  ~TDrawGWLog() = default;

  // Keeps the drawer while the setting's mode stays, else makes the drawer of the new mode;
  // then hands it the setting. A null setting counts as mode 0.
  void Setup(TGroundwaterLogSettingData* setting, THachCorrection* hatch);
  // Forwarded to the drawer; false (nothing done) before the first Setup.
  bool SetDrawType(std::int32_t type);
  bool CalcPageRect(const TBoringLogData* doc, std::int32_t& left, std::int32_t& top, std::int32_t& right,
                    std::int32_t& bottom, std::int32_t x);
  std::int32_t GetPageCount(const TBoringLogData* doc);
  // Forwarded to the drawer (false on a print job that did not start or was not written).
  bool BeginDraw();
  bool DrawPage(const TBoringLogData* doc, std::int32_t page);
  bool EndDraw();
  bool GetMetafile(TZrMetafile*& metafile) const;
  bool SaveToFile(const QString& fileName);
  void SetExtents(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

  TBasicDrawGWLog* Drawer() const { return FDrawer.get(); }
  std::int32_t DrawMode() const { return FDrawMode; }

 private:
  std::int32_t FDrawMode = 0;
  std::unique_ptr<TBasicDrawGWLog> FDrawer;
};

}  // namespace wellgauge
