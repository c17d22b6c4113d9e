#pragma once
// What Wellgauge keeps between runs besides the user's own setting files: the chart view's
// zoom, the last-setting path and the main window's placement under its registry key
// (\Software\VarenSoftware\Drillsuite\GWLog), and the chart setting in use at close as
// "last_setting.vbgwset" in the program's data folder.
//
// A value missing from the key counts as absent: the zoom stays, no path is remembered and the
// window keeps its place; the start goes on to the last setting or the standard hatch set, so
// a first start gets its hatch patterns. A last setting that cannot be written is said.

#include "Basicboringlogappsetting.h"

class QWidget;

namespace wellgauge {

class TGroundwaterLogSettingData;

inline constexpr char16_t kMsgSettingSaveFailed[] = u"設定の保存に失敗しました";

class TGroundwaterLogSetting : public TBasicBoringLogAppSetting {
 public:
  // The name "GWLog" and the file "last_setting.vbgwset".
  TGroundwaterLogSetting();
  ~TGroundwaterLogSetting() override;

  // Restores the zoom (viewScale holds the caller's zoom on entry; a stored value outside 10 to
  // 800 gives 200), the placement and the chart setting: the remembered file when it exists,
  // else the default last-setting file, else (or when that file does not read) the standard
  // hatch set into the document. True.
  bool Load(QWidget* mainWindow, int& viewScale, TGroundwaterLogSettingData& data);
  // Writes the zoom, the default last-setting path and the placement, then the document to
  // that file. False, with "設定の保存に失敗しました", when the file or a registry write fails;
  // a key that cannot be opened is no failure.
  bool Save(QWidget* mainWindow, int viewScale, TGroundwaterLogSettingData& data);

  // The program's one object, built on first use (the program calls it before its main window).
  static TGroundwaterLogSetting& StaticObject();
};

}  // namespace wellgauge
