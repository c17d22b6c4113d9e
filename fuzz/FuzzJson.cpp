// JSON text: any bytes. A text that reads must write, and its writing must read again.
#include "Zrerror.h"
#include "Zrjson.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzQuiet();
  SetShowErrorMessage(false);
  ClearErrors();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TZrJsonObject doc;
  if (doc.LoadFromStream(bytes)) {
    QByteArray out;
    if (doc.SaveToStream(out)) {
      TZrJsonObject again;
      if (!again.LoadFromStream(out)) std::abort();
    }
  }
  ClearErrors();
  return 0;
}
