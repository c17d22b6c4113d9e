#include "Zrwritewholefile.h"

#include <QSaveFile>

bool ZrWriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // (a file left uncommitted is removed when it goes)
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
