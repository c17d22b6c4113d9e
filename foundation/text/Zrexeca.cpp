#include "Zrexeca.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool ShellExecuteFile(QString file, bool properties, qint64* processHandle, const QString* parameters) {
  if (processHandle) *processHandle = 0;
  if (properties || file.isEmpty()) return false;
  QFileInfo info(file);
  if (!info.exists() && !file.contains(u'/')) {
    const QString found = QStandardPaths::findExecutable(file);
    if (!found.isEmpty()) info.setFile(found);
  }
  if (!info.exists()) return false;
  if (info.isFile() && info.isExecutable()) {
    const QStringList arguments = parameters ? QProcess::splitCommand(*parameters) : QStringList();
    qint64 pid = 0;
    if (!QProcess::startDetached(info.absoluteFilePath(), arguments, QString(), &pid)) return false;
    if (processHandle) *processHandle = pid;
    return true;
  }
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
