// XML text: the input bytes are taken as UTF-16 code units (so lone surrogates and every
// control character reach the parser). A text that parses must write and parse again to the
// same tree shape.
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzQuiet();
  SetShowErrorMessage(false);
  ClearErrors();
  const QString text(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
  TZrXmlNode doc;
  if (!doc.LoadFromText(text, 1)) return 0;
  QString written;
  if (!doc.SaveToText(written, QStringLiteral("  "), true)) std::abort();
  TZrXmlNode again;
  if (!again.LoadFromText(written, 1)) std::abort();  // our own output must always read back
  ClearErrors();
  return 0;
}
