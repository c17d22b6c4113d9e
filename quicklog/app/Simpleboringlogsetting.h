#pragma once
// Quicklog's settings kept between runs: the zoom of the log view ("view_scale"), the path of
// the last setting file ("last_setting") and the main window's placement in the registry, and
// the whole current layout setting in "last_setting.vbslset" of the "SLog" folder. At
// construction the sample log "SLog_dummy.xml" is copied into that folder when it is missing.

#include "Basicboringlogappsetting.h"

#include <QString>

class QWidget;
class TSimpleBoringLogSettingData;

inline constexpr char16_t kSLogSampleFileName[] = u"SLog_dummy.xml";
inline constexpr char16_t kMsgSettingSaveFailed[] = u"設定の保存に失敗しました";
inline constexpr char16_t kMsgStandardHachSetFailed[] = u"標準ハッチセットの読み込みに失敗しました";

class TSimpleBoringLogSetting : public TBasicBoringLogAppSetting {
 public:
  // Name "SLog", file "last_setting.vbslset".
  TSimpleBoringLogSetting();
  ~TSimpleBoringLogSetting() override;

  // Restores the window placement and the zoom (viewScale holds the caller's zoom on entry; a
  // stored value outside 10..800 gives 200) and reads the last setting file. A missing value
  // leaves what it stands for as it was and the others are still read. A setting file that
  // does not read counts as none: the caller's setting stays and gets the standard hatch set;
  // when that fails too, "標準ハッチセットの読み込みに失敗しました" is shown and false returned.
  bool Load(QWidget* mainWindow, int& viewScale, TSimpleBoringLogSettingData& setting);
  // Writes the zoom, the last-setting path (always the default file), the window placement,
  // then the setting to the default file. False when a registry write or the file fails; a
  // key that cannot be opened is no failure.
  bool Save(QWidget* mainWindow, int viewScale, TSimpleBoringLogSettingData& setting);
  // Save as the main window closes: a failure is shown ("設定の保存に失敗しました") and the
  // window still closes. The result is Save's.
  bool SaveAtClose(QWidget* mainWindow, int viewScale, TSimpleBoringLogSettingData& setting);

  // The sample log of the "SLog" folder, shown when no log file is listed.
  QString SampleLogPath() const;
  // Copies the installed sample into the "SLog" folder when it is missing there; its path.
  QString PrepareSampleLog() const;

  // The program's one object, built on first use (the program calls it before its main window).
  static TSimpleBoringLogSetting& StaticObject();

};
