// The editor's settings file: any bytes through LoadBedEditSetting. Whatever the load gives,
// the settings stay usable: they save, the saved file loads, and a second round changes
// nothing. A text that does not parse leaves the settings exactly as they were.
#include "Bededitsettingdata.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

namespace {

// Settings that differ from the defaults, so that a reset or a kept object shows; made once.
const TBedEditSettingData& Before() {
  static const TBedEditSettingData before = [] {
    TBedEditSettingData s;
    s.AddHistory(QStringLiteral("/before.bdf"));
    s.log_type = 8;
    s.tabs.fault = true;
    return s;
  }();
  return before;
}

// The settings save, the saved file loads, and a second save and load changes nothing.
bool RoundTrips(const TBedEditSettingData& settings) {
  const QString again = FuzzScratchFile(QStringLiteral("again.json"), nullptr, 0);
  if (!SaveBedEditSetting(settings, again)) return false;
  TBedEditSettingData first;
  if (!LoadBedEditSetting(first, again)) return false;
  if (!SaveBedEditSetting(first, again)) return false;
  TBedEditSettingData second;
  return LoadBedEditSetting(second, again) && second == first;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzQuiet();
  SetShowErrorMessage(false);
  ClearErrors();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString path = FuzzScratchFile(QStringLiteral("bed_editor_setting.json"), data, size);
  TBedEditSettingData settings = Before();
  const bool loaded = LoadBedEditSetting(settings, path);
  TZrJsonObject parsed;
  if (!parsed.LoadFromStream(bytes) && (loaded || !(settings == Before()))) std::abort();

  // Settings the load left as they were go round the same way for every such input: that
  // round is made once, the others for each input.
  static const bool beforeRoundTrips = RoundTrips(Before());
  if (!beforeRoundTrips || (!(settings == Before()) && !RoundTrips(settings))) std::abort();
  ClearErrors();
  return 0;
}
