// The quantity and count trees over 100 borings (the ten sample logs of tests/data/boring-xml
// taken off ten times each), built and numbered as a table does it, against taking the same
// 100 borings off their files. The goal: both trees in 20 ms or less ("cpu_ms"); "x_takeoff" is
// the trees' time over the take-off's, the two run in turns.
//
//   build/bench/bench_takeoff_trees [--benchmark_filter=...]

#include "ZrBenchClock.h"

#include "Accumulateboringtree.h"
#include "Accumulatedata.h"
#include "Accumulatetestsamplingtree.h"
#include "Bedaccumulatesettingdata.h"
#include "Loadaccumulatedata.h"
#include "ZrMessage.h"

#include <QDir>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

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

// The 100 borings; false when a file does not load.
bool TakeOffAll(TBedAccumulateSettingData& setting) {
  bool ok = true;
  setting.datas.clear();
  for (int round = 0; round < 10; ++round) {
    for (const QString& path : Samples()) {
      TAccumulateData data;
      ok = LoadAccumulateDataFromFile(path, data, setting) && ok;
      setting.datas.push_back(std::move(data));
    }
  }
  setting.SortDatas();
  return ok;
}

void BuildTrees(const TBedAccumulateSettingData& setting) {
  TAccumulateBoringTree quantities;
  int row = 0;
  quantities.Build(setting, row, -1);
  quantities.NumberRows(0);
  quantities.depth_class.NumberColumns(0);
  TAccumulateTestSamplingTreeNode counts;
  counts.Build(setting, -1);
  counts.NumberRows(0);
  benchmark::DoNotOptimize(quantities.rows.data());
  benchmark::DoNotOptimize(counts.row_count);
}

void BM_BuildTakeoffTrees(benchmark::State& state) {
  if (Samples().size() != 10) {
    state.SkipWithError("the ten samples are not there");
    return;
  }
  // The standard laboratory-test file is not installed here; its note is answered silently.
  TZrMessageRecorder quiet(ZrMsgOk);
  auto setting = std::make_unique<TBedAccumulateSettingData>();
  if (!TakeOffAll(*setting) || setting->datas.size() != 100) {
    state.SkipWithError("a take-off failed");
    return;
  }
  TThreadCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    BuildTrees(*setting);
    total += TThreadCpuClock::now() - t0;
  }
  state.counters["cpu_ms"] =
      std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  auto scratch = std::make_unique<TBedAccumulateSettingData>();
  const double ratio = InterleavedRatio([&] { BuildTrees(*setting); }, [&] { TakeOffAll(*scratch); });
  state.counters["x_takeoff"] = ratio;
  std::printf("trees / take-off of the same 100 borings: %.4f (goal: trees 20 ms or less)\n", ratio);
}
BENCHMARK(BM_BuildTakeoffTrees)->Unit(benchmark::kMillisecond);

}  // namespace
