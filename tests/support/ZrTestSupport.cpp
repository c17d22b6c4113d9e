#include "ZrTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

QString ZrTestDataDir() {
  const QByteArray env = qgetenv("ZR_TEST_DATA");
  return env.isEmpty() ? QStringLiteral(ZR_DEFAULT_TEST_DATA) : QString::fromLocal8Bit(env);
}

QString ZrTestDataPath(const QString& relative) { return QDir(ZrTestDataDir()).filePath(relative); }

QString ZrTestBinDir() {
  const QByteArray env = qgetenv("ZR_BIN_DIR");
  return env.isEmpty() ? QStringLiteral(ZR_DEFAULT_BIN_DIR) : QString::fromLocal8Bit(env);
}

void ZrHoldForScreenshot() {
  const int hold = qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS");
  if (hold <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(hold, &loop, &QEventLoop::quit);
  loop.exec();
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

TZrChildRun ZrRunInChild(const std::function<bool()>& step) {
  TZrChildRun run;
  int channel[2];
  if (pipe(channel) != 0) return run;
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return run;
  }
  if (child == 0) {
    close(channel[0]);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer timer;
    timer.start();
    TZrChildRun measured;
    measured.Result = step();
    measured.Seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    measured.PeakGrowthKb = after.ru_maxrss - before.ru_maxrss;
    measured.Finished = true;
    const ssize_t written = write(channel[1], &measured, sizeof measured);
    _exit(written == static_cast<ssize_t>(sizeof measured) ? 0 : 1);
  }
  close(channel[1]);
  TZrChildRun got;
  const ssize_t read = ::read(channel[0], &got, sizeof got);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (read == static_cast<ssize_t>(sizeof got) && WIFEXITED(status) && WEXITSTATUS(status) == 0) run = got;
  return run;
}
