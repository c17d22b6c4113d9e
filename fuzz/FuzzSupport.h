#pragma once
// Small helpers of the fuzz targets: a scratch file per process, messages answered silently.
#include "ZrMessage.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

// Answers every message box with its default button, once per process.
inline void FuzzQuiet() {
  static const bool done = [] {
    SetPlatformMessageHook([](const TZrPlatformMessage& m) { return DefaultAnswerOf(m); });
    return true;
  }();
  (void)done;
}

// Where the targets keep their scratch folders: a memory file system when there is one, so that
// the safe saves' flushes to disk, run for every input, cost nothing; else the temporary folder.
inline QDir FuzzScratchParent() {
  static const QDir parent = [] {
    const QDir shm(QStringLiteral("/dev/shm"));
    return shm.exists() && ::access("/dev/shm", W_OK) == 0 ? shm : QDir::temp();
  }();
  return parent;
}

// Writes the input to a file in a per-process scratch folder and returns its path.
inline QString FuzzScratchFile(const QString& name, const std::uint8_t* data, std::size_t size) {
  static const QString dir = [] {
    const QString d = FuzzScratchParent().filePath(QStringLiteral("zrfuzz-%1").arg(getpid()));
    QDir().mkpath(d);
    FuzzQuiet();
    return d;
  }();
  const QString path = QDir(dir).filePath(name);
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  return path;
}
