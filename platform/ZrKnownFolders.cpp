/*
 * Looks up folders through Qt and normalizes them in Clean, with a mutex guarding the one shared
 * value, the replacement for the program folder.
 */
#include "ZrKnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex gFolderLock;
QString gProgramFolder;

QString Clean(const QString& path) {
  // QDir would take an empty path as the current folder, so empty has to stay empty.
  if (path.isEmpty()) return path;
  return QDir::cleanPath(QDir(path).absolutePath());
}
}  // namespace

QString ZrDocumentsFolder() { return Clean(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)); }

QString ZrAppDataFolder() { return Clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)); }

QString ZrProgramFolder() {
  {
    QMutexLocker lock(&gFolderLock);
    if (!gProgramFolder.isEmpty()) return gProgramFolder;
  }
  if (QCoreApplication::instance()) return Clean(QCoreApplication::applicationDirPath());
  // applicationDirPath() needs an application object; before there is one, the executable's link
  // in /proc serves.
  const QFileInfo exe(QStringLiteral("/proc/self/exe"));
  return Clean(QFileInfo(exe.symLinkTarget()).absolutePath());
}

QString ZrOrgFolder() { return ZrProgramFolder() + QStringLiteral("/org/Drillsuite"); }

void ZrSetProgramFolder(const QString& folder) {
  QMutexLocker lock(&gFolderLock);
  gProgramFolder = Clean(folder);
}
