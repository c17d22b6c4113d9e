// Quicklog's setting file (".vbslset") and its saved-setting list entry: any bytes through the
// reads the program makes of them (the first byte chooses which), then whatever was read is
// saved again. No input may crash, hang or leave a document that cannot be written.
#include "Simpleboringlogsettingdata.h"
#include "Zrerror.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSettingStore.h"

namespace {

// Whatever was read can be saved, and the saved file is read again.
bool WritesAndReads(TSimpleBoringLogSettingData& settings) {
  const QString again = FuzzScratchFile(QStringLiteral("again.vbslset"), nullptr, 0);
  if (!settings.WriteJson(again)) return false;
  TSimpleBoringLogSettingData reread;
  reread.ReadJson(again);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzSettingStore();
  SetShowErrorMessage(false);
  ClearErrors();
  if (size == 0) return 0;
  const QString path = FuzzScratchFile(QStringLiteral("input.vbslset"), data + 1, size - 1);
  TSimpleBoringLogSettingData settings;
  if (data[0] & 1)
    settings.ReadTitle(path);
  else
    settings.ReadJson(path);
  // A read that left the settings as a fresh document goes on the same way for every such
  // input: that is run once, the others for each input.
  static const bool freshWrites = [] {
    TSimpleBoringLogSettingData fresh;
    return WritesAndReads(fresh);
  }();
  if (!freshWrites || (!(settings == TSimpleBoringLogSettingData()) && !WritesAndReads(settings))) std::abort();
  ClearErrors();
  return 0;
}
