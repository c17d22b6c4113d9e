// A Sharedesk stand-in for the lock tests, run as its own process: it finds the shared folder
// as every program does (the setting file of the home it is given) and takes the edit lock
// through LockSharedData and UnlockSharedData.
//   sharedesk_lock_loop loop <log file> <attempts> <go file>
//     prints "ready", waits for the go file, then tries the lock <attempts> times; while it
//     holds it, it appends "enter <pid>" and "leave <pid>" to the log. Prints "held <n> refused <m>".
//   sharedesk_lock_loop hold
//     takes the lock, prints "held" and sleeps until it is killed (at most a minute).
#include "Basicboringlogappsetting.h"
#include "Shareddatamanmain.h"
#include "ZrMessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <charconv>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

void AppendLine(const QString& log, const char* what) {
  QFile file(log);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
  const std::string line = std::string(what) + ' ' + std::to_string(getpid()) + '\n';
  file.write(line.data(), static_cast<qint64>(line.size()));  // one append, whole
}

int Loop(const QString& log, int attempts, const QString& go) {
  std::printf("ready\n");
  std::fflush(stdout);
  for (int i = 0; i < 12000 && !QFileInfo::exists(go); ++i) QThread::msleep(10);
  int held = 0;
  int refused = 0;
  SetPlatformMessageHook([&refused](const TZrPlatformMessage&) {
    ++refused;
    return static_cast<int>(ZrMsgOk);
  });
  for (int i = 0; i < attempts; ++i) {
    if (LockSharedData()) {
      AppendLine(log, "enter");
      QThread::msleep(2);
      AppendLine(log, "leave");
      if (!UnlockSharedData()) return 3;
      ++held;
    }
    QThread::msleep(1);
  }
  std::printf("held %d refused %d\n", held, refused);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  TBoringLogSetting::StaticObject();
  const QStringList args = QCoreApplication::arguments();
  if (args.size() == 5 && args[1] == u"loop") {
    int attempts = 0;
    const std::string count = args[3].toStdString();
    if (std::from_chars(count.data(), count.data() + count.size(), attempts).ec != std::errc()) return 2;
    return Loop(args[2], attempts, args[4]);
  }
  if (args.size() == 2 && args[1] == u"hold") {
    if (!LockSharedData()) return 1;
    std::printf("held\n");
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
  }
  return 2;
}
