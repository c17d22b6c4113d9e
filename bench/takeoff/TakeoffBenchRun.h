#pragma once
// What the take-off benches over many borings share: the process's CPU clock, the folder of
// sample logs (ZR_BENCH_SAMPLES at run time, else the shared samples) and the rounds per size
// (ZR_BENCH_ROUNDS, else 3).

#include "ZrBenchClock.h"

#include <QString>
#include <QtGlobal>

#include <chrono>

// The process's CPU time: the step's own threads and Qt's count too.
inline double ProcessCpuSeconds() {
  return std::chrono::duration<double>(TProcessCpuClock::now().time_since_epoch()).count();
}

inline QString SamplesFolder() {
  const QString given = qEnvironmentVariable("ZR_BENCH_SAMPLES");
  return given.isEmpty() ? QStringLiteral(ZR_BENCH_DATA "/boring-xml") : given;
}

inline int Rounds() {
  const int rounds = qEnvironmentVariableIntValue("ZR_BENCH_ROUNDS");
  return rounds > 0 ? rounds : 3;
}
