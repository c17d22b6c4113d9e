#pragma once
// What the window benches share: the offscreen application, a scratch home with the settings
// store the window reads, and the wall-clock seconds of a peer program.

#include "ZrBenchApp.h"
#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace coreshelf_bench {

inline void EnsureApp() {
  ZrBenchApplication("bench_coreshelf_window");
}

// Wall-clock seconds of a child process run to its end; -1 when it fails.
inline double RunSeconds(const QString& program, const QStringList& arguments) {
  QElapsedTimer timer;
  timer.start();
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(-1) || process.exitCode() != 0) return -1;
  return timer.nsecsElapsed() / 1e9;
}

// A scratch home with the settings store the window reads.
struct TScratchHome {
  QTemporaryDir Dir;
  std::unique_ptr<TBoringLogSetting> Store;
  TScratchHome() {
    qputenv("HOME", Dir.path().toLocal8Bit());
    ZrSetProgramFolder(Dir.path() + QStringLiteral("/program"));
    Store = std::make_unique<TBoringLogSetting>();
  }
  ~TScratchHome() { ZrSetProgramFolder(QString()); }
};

}  // namespace coreshelf_bench
