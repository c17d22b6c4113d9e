// The enciphered master files: the engineer list and the agency code table. The input is the
// deciphered content, enciphered here with each file's key before the readers see it.
#include "Engineerdata.h"
#include "Tecrisagencydata.h"
#include "Tecrisagencyfile.h"
#include "ZrPassPhrase.h"
#include "Zrcrypt.h"
#include "Zrerror.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

namespace {
QString Enciphered(const QString& name, TZrPassPhraseKind kind, const std::uint8_t* data, std::size_t size) {
  TZrCrypt crypt;
  if (!ZrDeriveFileKey(crypt, kind)) std::abort();
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
  if (length > 0 && !crypt.Encrypt(reinterpret_cast<unsigned char*>(bytes.data()),
                                   reinterpret_cast<const unsigned char*>(bytes.constData()), length, length))
    std::abort();
  return FuzzScratchFile(name, reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetShowErrorMessage(false);
  ClearErrors();
  if (size == 0) return 0;
  // The first byte chooses the file kind; the rest is its plain content.
  if (data[0] & 1) {
    QStringList items;
    if (ReadEngineerText(Enciphered(QStringLiteral("GEV_Engineers.dat"), TZrPassPhraseKind::EngineerList, data + 1, size - 1), items)) {
      std::vector<TEngineerData> entries;
      ParseEngineerRecords(entries, items, 0);
    }
  } else {
    TTecrisAgencyBranch root;
    ReadTecrisFile(Enciphered(QStringLiteral("MlitTecris1.dat"), TZrPassPhraseKind::AgencyCodeTable, data + 1, size - 1), root);
  }
  ClearErrors();
  return 0;
}
