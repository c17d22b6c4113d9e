#include "Zrreadwholefile.h"

#include <QFileDevice>

#include <algorithm>

bool ZrReadWholeFile(QFileDevice& file, qint64 bound, QByteArray& bytes) {
  bytes.clear();
  const qint64 limit = bound + 1;
  const qint64 said = std::clamp<qint64>(file.size() - file.pos(), 0, limit);
  bytes.resize(static_cast<qsizetype>(said));
  qint64 got = 0;
  while (got < said) {
    const qint64 n = file.read(bytes.data() + got, said - got);
    if (n < 0) {
      bytes.resize(static_cast<qsizetype>(got));
      return false;
    }
    if (n == 0) break;  // shorter than it said: what is there
    got += n;
  }
  bytes.resize(static_cast<qsizetype>(got));
  // A file that grew meanwhile (or a device that tells no size) is read on to its end, in
  // pieces, up to one byte over the bound.
  char more[16384];
  while (got < limit) {
    const qint64 n = file.read(more, std::min<qint64>(sizeof more, limit - got));
    if (n < 0) return false;
    if (n == 0) break;
    bytes.append(more, static_cast<qsizetype>(n));
    got += n;
  }
  return file.error() == QFileDevice::NoError;
}
