#include "Unreadlistfile.h"

#include "ZrMessage.h"
#include "Zrerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray ContentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QStringList UnreadListFileReasons(const QString& path, int errorsBefore, const QString& localCopy) {
  const QString bareStatement = u"のファイルを読み込めません"_s;
  QStringList reasons;
  for (int i = qMax(0, errorsBefore); i < GetErrorCount(); ++i) {
    const QString& message = GetError(i).Message;
    if (!message.endsWith(bareStatement)) reasons << message;
  }
  reasons.removeDuplicates();
  if (!reasons.isEmpty()) return reasons;
  QFile file(path);
  if (!QFileInfo(path).isFile()) return {u"ファイルではありません"_s};
  if (!file.open(QIODevice::ReadOnly))
    return {file.error() == QFileDevice::PermissionsError ? ZrSystemErrorText(EACCES) : file.errorString()};
  if (!localCopy.isEmpty() && (!QFileInfo(localCopy).isFile() || ContentOf(localCopy) != file.readAll()))
    return {u"個人データのフォルダーに写しを作れません: "_s + QDir::toNativeSeparators(localCopy)};
  return {u"ファイルの内容が壊れているか、途中で切れています"_s};
}
