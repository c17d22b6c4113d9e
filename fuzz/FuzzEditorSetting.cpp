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

// Settings that differ from the defaults, so that a reset or a kept object shows.
TBedEditSettingData Before() {
  TBedEditSettingData s;
  s.AddHistory(QStringLiteral("/before.bdf"));
  s.log_type = 8;
  s.tabs.fault = true;
  return s;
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

  const QString again = FuzzScratchFile(QStringLiteral("again.json"), nullptr, 0);
  if (!SaveBedEditSetting(settings, again)) std::abort();
  TBedEditSettingData first;
  if (!LoadBedEditSetting(first, again)) std::abort();
  if (!SaveBedEditSetting(first, again)) std::abort();
  TBedEditSettingData second;
  if (!LoadBedEditSetting(second, again) || !(second == first)) std::abort();
  ClearErrors();
  return 0;
}
