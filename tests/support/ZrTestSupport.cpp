#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>

QString ZrTestDataDir() {
  const QByteArray env = qgetenv("ZR_TEST_DATA");
  return env.isEmpty() ? QStringLiteral(ZR_DEFAULT_TEST_DATA) : QString::fromLocal8Bit(env);
}

QString ZrTestDataPath(const QString& relative) { return QDir(ZrTestDataDir()).filePath(relative); }

QString ZrTestBinDir() {
  const QByteArray env = qgetenv("ZR_BIN_DIR");
  return env.isEmpty() ? QStringLiteral(ZR_DEFAULT_BIN_DIR) : QString::fromLocal8Bit(env);
}

QByteArray ZrReadFileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool ZrWriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[';
  for (qsizetype i = 0; i < list.size(); ++i) *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
  *os << ']';
}
void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << "bytes(" << bytes.toHex(' ').toStdString() << ')'; }
