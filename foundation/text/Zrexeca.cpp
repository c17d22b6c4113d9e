#include "Zrexeca.h"

#include "ZrKnownFolders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool ZrIsStartableProgram(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || !info.isExecutable()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4);
  return head == QByteArrayLiteral("\x7F" "ELF") || head.startsWith("#!");
}

bool ShellExecuteFile(QString file, bool properties, qint64* processHandle, const QString* parameters) {
  if (processHandle) *processHandle = 0;
  if (properties || file.isEmpty()) return false;
  QFileInfo info(file);
  if (!info.exists() && !file.contains(u'/')) {
    const QString found = QStandardPaths::findExecutable(file);
    if (!found.isEmpty()) info.setFile(found);
  }
  if (!info.exists()) return false;
  if (ZrIsStartableProgram(info.absoluteFilePath())) {
    const QStringList arguments = parameters ? QProcess::splitCommand(*parameters) : QStringList();
    qint64 pid = 0;
    if (!QProcess::startDetached(info.absoluteFilePath(), arguments, QString(), &pid)) return false;
    if (processHandle) *processHandle = pid;
    return true;
  }
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString ManualFilePath(const QString& fileName) {
  if (fileName.contains(u'/')) return fileName;
  return QDir(ZrProgramFolder()).filePath(fileName);
}

bool ExecManual(const QString& fileName) {
  if (fileName.isEmpty()) return false;
  return ShellExecuteFile(ManualFilePath(fileName), false, nullptr, nullptr);
}
