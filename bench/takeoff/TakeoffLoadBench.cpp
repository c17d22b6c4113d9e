// Taking off the ten sample borehole logs of tests/data/boring-xml, ten times each, against
// reading the same files ten times as borehole documents (ReadBedFile, the whole document).
// The take-off reads each file once and converts it, so its time is the read's and a little
// more: the goal is "x_read", take-off time over read time, at 1.3 or less.
//
//   build/bench/bench_takeoff_load [--benchmark_filter=...]

#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Loadaccumulatedata.h"
#include "ZrMessage.h"

#include <QDir>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QStringList& Samples() {
  static const QStringList paths = [] {
    QStringList list;
    const QDir dir(QStringLiteral(ZR_BENCH_DATA "/boring-xml"));
    for (const QString& name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) list.append(dir.filePath(name));
    return list;
  }();
  return paths;
}

const TBedAccumulateSettingData& Setting() {
  static const TBedAccumulateSettingData setting = [] {
    // The standard laboratory-test file is not installed here; its note is answered silently.
    TZrMessageRecorder quiet(ZrMsgOk);
    return TBedAccumulateSettingData();
  }();
  return setting;
}

bool TakeOffAll() {
  bool ok = true;
  for (int round = 0; round < 10; ++round) {
    for (const QString& path : Samples()) {
      TAccumulateData data;
      ok = LoadAccumulateDataFromFile(path, data, Setting()) && ok;
      benchmark::DoNotOptimize(data.spts.data());
    }
  }
  return ok;
}

bool ReadAll() {
  bool ok = true;
  for (int round = 0; round < 10; ++round) {
    for (const QString& path : Samples()) {
      TBoringLogData log;
      ok = ReadBedFile(path, log, false) && ok;
      benchmark::DoNotOptimize(log.DataLists.SPTs.data());
    }
  }
  return ok;
}

void BM_TakeOffSamples(benchmark::State& state) {
  if (Samples().size() != 10) {
    state.SkipWithError("the ten samples are not there");
    return;
  }
  Setting();
  TThreadCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    if (!TakeOffAll()) state.SkipWithError("a take-off failed");
    total += TThreadCpuClock::now() - t0;
  }
  state.counters["cpu_ms"] =
      std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  const TZrRatio ratio = InterleavedRatio([] { TakeOffAll(); }, [] { ReadAll(); });
  ReportRatio(state, "x_read", ratio);
  ReportGoal(state, "take-off / ReadBedFile of the same files", ratio, 1.3);
}
BENCHMARK(BM_TakeOffSamples)->Unit(benchmark::kMillisecond);

}  // namespace
