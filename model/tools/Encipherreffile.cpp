// Build step: checks a readable JSON source of a reference file and writes it enciphered with
// the default pass phrase of its kind (never an override from the build user's settings).
//
//   zr_encipher_reffile <kind> <source.json> <target>
//   kind: rockform

#include "ZrPassPhrase.h"
#include "Zrcrypt.h"
#include "Zrjson.h"
#include "Zrwritewholefile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

int Fail(const char* what, const QString& path) {
  std::fprintf(stderr, "zr_encipher_reffile: %s: %s\n", what, path.toLocal8Bit().constData());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::strcmp(argv[1], "rockform") != 0) {
    std::fprintf(stderr, "usage: zr_encipher_reffile rockform <source.json> <target>\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[2]);
  const QString target = QString::fromLocal8Bit(argv[3]);

  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return Fail("cannot read", source);
  QByteArray bytes = in.readAll();
  TZrJsonObject check;
  if (!check.LoadFromStream(bytes) || !check.ReadArray(QStringLiteral("rock_forms")))
    return Fail("not a rock form source (JSON object with \"rock_forms\")", source);

  SetPassPhraseSource([](TZrPassPhraseKind, QString&) { return false; });
  TZrCrypt crypt;
  if (!ZrDeriveFileKey(crypt, TZrPassPhraseKind::RockFormData)) return Fail("no key", source);
  std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
  if (!crypt.Encrypt(reinterpret_cast<unsigned char*>(bytes.data()),
                     reinterpret_cast<const unsigned char*>(bytes.constData()), length,
                     static_cast<std::uint32_t>(bytes.size())))
    return Fail("cannot encipher", source);

  if (!ZrWriteWholeFile(target, bytes)) return Fail("cannot write", target);
  return 0;
}
