// The enciphered rock form file. The input is the deciphered content: it is enciphered with the
// file's own key and written out, so that the reader sees a real enciphered file whose
// plain text the fuzzer steers (the stream cipher maps every plain text to one cipher text).
#include "Rockformdata.h"
#include "ZrPassPhrase.h"
#include "Zrcrypt.h"
#include "Zrerror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetShowErrorMessage(false);
  ClearErrors();
  TZrCrypt crypt;
  if (!ZrDeriveFileKey(crypt, TZrPassPhraseKind::RockFormData)) std::abort();
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
  if (length > 0 && !crypt.Encrypt(reinterpret_cast<unsigned char*>(bytes.data()),
                                   reinterpret_cast<const unsigned char*>(bytes.constData()), length, length))
    std::abort();
  const QString path = FuzzScratchFile(QStringLiteral("RockFormData.dat"), reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size()));
  TRockFormDatas trees;
  trees.LoadFromFile(path);
  ClearErrors();
  return 0;
}
