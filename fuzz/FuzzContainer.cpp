// Document container: any bytes as a .bdf file; every listed generation is inflated.
#include "Bdffile.h"
#include "Zrerror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetShowErrorMessage(false);
  ClearErrors();
  const QString path = FuzzScratchFile(QStringLiteral("input.bdf"), data, size);
  TBdfFile file;
  if (file.Open(path)) {
    for (int i = 0; i < static_cast<int>(file.Entries.size()) && i < 64; ++i) {
      QByteArray out;
      file.ReadEntry(i, out);
    }
  }
  ClearErrors();
  return 0;
}
