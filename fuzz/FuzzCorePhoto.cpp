// Core-photo containers: any bytes as a .cpd to the reader's Open, with every selection on.
#include "Coreimagereader.h"
#include "FuzzSupport.h"
#include "Zrerror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = FuzzScratchFile(QStringLiteral("input.cpd"), data, size);
  TCoreImageReader reader;
  reader.Open(path, true, true, true);
  reader.Close();
  ClearErrors();  // the parsers record what they reject; keep the list from growing
  return 0;
}
