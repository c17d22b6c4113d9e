#pragma once
// The shared SXF checker (sxfcheck.py beside the repository, in shared/tools), run on the files
// an SXF test writes. $ZR_SXF_CHECKER names it; otherwise it is looked for beside the source
// folder (tests/data/../../../shared/tools).

#include "ZrTestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cmath>

// The checker's path, or empty when it is not there.
inline QString ZrSxfCheckerPath() {
  const QByteArray env = qgetenv("ZR_SXF_CHECKER");
  const QString path = env.isEmpty()
                           ? QDir::cleanPath(QDir(ZrTestDataDir()).filePath(QStringLiteral("../../../shared/tools/sxfcheck.py")))
                           : QString::fromLocal8Bit(env);
  return QFileInfo(path).isFile() ? path : QString();
}

// The checker's verdict on each file: empty when every file is "ok", else its output (and
// "exit n" when it did not run to its verdict).
inline QString ZrSxfCheck(const QStringList& files) {
  QProcess checker;
  checker.setProcessChannelMode(QProcess::MergedChannels);
  checker.start(QStringLiteral("python3"), QStringList{ZrSxfCheckerPath(), QStringLiteral("--max-per-kind"),
                                                        QStringLiteral("5")} + files);
  if (!checker.waitForFinished(300000)) return QStringLiteral("the checker did not finish");
  const QString out = QString::fromUtf8(checker.readAll());
  if (checker.exitStatus() == QProcess::NormalExit && checker.exitCode() == 0) return {};
  return out + QStringLiteral("exit ") + QString::number(checker.exitCode());
}

// Equal as read back from an SXF file: reals ({"real": x}) to the format's precision (6
// decimals written), everything else exactly.
inline bool ZrSxfSameAsRead(const QJsonValue& read, const QJsonValue& drawn) {
  const QString real = QStringLiteral("real");
  if (read.isObject() && drawn.isObject() && read.toObject().contains(real) && drawn.toObject().contains(real))
    return std::abs(read[real].toDouble() - drawn[real].toDouble()) <= 5.1e-7;
  if (read.isArray() && drawn.isArray()) {
    const QJsonArray a = read.toArray();
    const QJsonArray b = drawn.toArray();
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
      if (!ZrSxfSameAsRead(a[i], b[i])) return false;
    return true;
  }
  return read == drawn;
}
