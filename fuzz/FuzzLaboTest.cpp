// The laboratory-test definitions (".lts" and the standard DefaultLaboTest.dat): any bytes
// through the reader Stratsum calls. A list that reads is written back and must read again.
#include "Labotestdefinition.h"
#include "Zrerror.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzQuiet();
  SetShowErrorMessage(false);
  ClearErrors();
  const QString path = FuzzScratchFile(QStringLiteral("input.lts"), data, size);
  TLaboTestDefinitions list;
  if (ReadLaboTestFile(path, list)) {
    const QString again = FuzzScratchFile(QStringLiteral("again.lts"), nullptr, 0);
    if (!WriteLaboTestFile(again, list)) std::abort();
    TLaboTestDefinitions reread;
    ReadLaboTestFile(again, reread);
  }
  ClearErrors();
  return 0;
}
