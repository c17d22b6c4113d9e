// Document container: any bytes as a .bdf file; every listed generation is inflated. A
// generation is inflated up to 1 MiB here, not the readers' 64 MiB: the paths past the bound
// are the same, and an input that reaches it costs milliseconds instead of a second and a
// third of a gigabyte (the 64 MiB bound itself is the unit tests').
#include "Bdffile.h"
#include "Zrerror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

namespace {

constexpr std::int64_t kFuzzGenerationBytes = 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    TBdfFile::SetGenerationLimitForTest(kFuzzGenerationBytes);
    return true;
  }();
  (void)ready;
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
