// Hatch set file: any bytes as a .vbhach file.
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
  return 0;
}
