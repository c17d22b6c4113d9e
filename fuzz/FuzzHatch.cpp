// Hatch set file: any bytes as a .vbhach file, loaded and merged.
#include "Boringhachdata.h"
#include "Zrerror.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetShowErrorMessage(false);
  ClearErrors();
  const QString path = FuzzScratchFile(QStringLiteral("input.vbhach"), data, size);
  TBoringHachData set;
  set.LoadFromFile(path);
  ClearErrors();
  // The same bytes merged into a set of their own (equal codes replaced) and into a small one.
  set.MergeFromFile(path, true, false);
  TBoringHachData small;
  small.rock.emplace_back();
  small.MergeFromFile(path, false, false);
  ClearErrors();
  return 0;
}
