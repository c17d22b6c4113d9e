// The layout's own files. The first byte chooses the reader, the rest is the file's content,
// written to a scratch file that the reader loads.
#include "Boringsymbol.h"
#include "Labotestutil.h"
#include "Zrerror.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

namespace {

// A symbol set file, appended to a list that already holds an entry: a refused file must
// leave that list exactly as it was.
void LoadSymbolSet(const std::uint8_t* data, std::size_t size) {
  const TBoringSymbolList before = {TBoringSymbol(QStringLiteral("T"), QStringLiteral("before"))};
  TBoringSymbolList list = before;
  const bool loaded = LoadBoringSymbolSet(FuzzScratchFile(QStringLiteral("set.vlvsym"), data, size), list);
  if (!loaded && list != before) std::abort();
  if (list.size() < before.size() || list.front() != before.front()) std::abort();
}

// The two laboratory-test name sets, the same way.
void LoadShortTextSet(const std::uint8_t* data, std::size_t size) {
  const TLaboShortTextList before = {TLaboShortText(QStringLiteral("S"), QStringLiteral("before"))};
  TLaboShortTextList list = before;
  const bool loaded = LoadLaboShortTextSet(FuzzScratchFile(QStringLiteral("set.vlvlsnset"), data, size), list);
  if (!loaded && list != before) std::abort();
  if (list.size() < before.size() || list.front() != before.front()) std::abort();
}

void LoadCombineTextSet(const std::uint8_t* data, std::size_t size) {
  TLaboCombineTextList before(1);
  before.front().combine_name = QStringLiteral("before");
  before.front().originals = {QStringLiteral("A"), QStringLiteral("B")};
  TLaboCombineTextList list = before;
  const bool loaded = LoadLaboCombineTextSet(FuzzScratchFile(QStringLiteral("set.vlvlcnset"), data, size), list);
  if (!loaded && list != before) std::abort();
  if (list.size() < before.size() || list.front() != before.front()) std::abort();
}

using TReader = void (*)(const std::uint8_t*, std::size_t);

// Readers in the order of their selector byte; later readers are appended.
constexpr TReader kReaders[] = {
    LoadSymbolSet,
    LoadShortTextSet,
    LoadCombineTextSet,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetShowErrorMessage(false);
  ClearErrors();
  if (size == 0) return 0;
  constexpr std::size_t count = sizeof(kReaders) / sizeof(kReaders[0]);
  kReaders[data[0] % count](data + 1, size - 1);
  ClearErrors();
  return 0;
}
