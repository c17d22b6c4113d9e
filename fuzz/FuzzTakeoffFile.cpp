// Stratsum's take-off file (".vbalset", with its records) and setting file (".basl", title and
// description): any bytes through the document's reads (the first byte chooses which). A
// refused file leaves the document as it was; whatever was read is saved again.
#include "Bedaccumulatesettingdata.h"
#include "Zrerror.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSettingStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzSettingStore();
  SetShowErrorMessage(false);
  ClearErrors();
  if (size == 0) return 0;
  const bool title = data[0] & 1;
  const QString path = FuzzScratchFile(title ? QStringLiteral("input.basl") : QStringLiteral("input.vbalset"), data + 1, size - 1);
  TBedAccumulateSettingData document;
  const bool read = title ? document.ReadTitle(path) : document.ReadJson(path);
  if (read) {
    const QString again = FuzzScratchFile(QStringLiteral("again.vbalset"), nullptr, 0);
    if (!document.WriteJson(again)) std::abort();
    TBedAccumulateSettingData reread;
    if (!reread.ReadJson(again)) std::abort();
  }
  ClearErrors();
  return 0;
}
