// The quantity and count trees over 100 borings (the ten sample logs of tests/data/boring-xml
// taken off ten times each), built and numbered as a table does it, against taking the same
// 100 borings off their files. The goal: both trees in 20 ms or less ("cpu_ms"); "x_takeoff" is
// the trees' time over the take-off's, the two run in turns.
// And the trees over 100, 1,000 and 8,000 borings (the ten taken off once, then repeated under
// new names): "us_per_boring" is to stay flat, the 8,000 within 2 x of the 100 ("x_per_boring_100"
// is a case's time over that of the 100 built as often as make the same count, in turns).
//
//   build/bench/bench_takeoff_trees [--benchmark_filter=...]

#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"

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
#include <vector>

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

// The rows of both trees: none when nothing was built.
std::size_t BuildTrees(const TBedAccumulateSettingData& setting) {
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
  return quantities.rows.size() + static_cast<std::size_t>(counts.row_count);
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
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    rows = BuildTrees(*setting);
    total += TThreadCpuClock::now() - t0;
  }
  if (!ZrBenchDidWork(state, rows > 100, "the trees of 100 borings have no rows")) return;
  const double ms = std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = ms;
  ReportGoal(state, "both trees of 100 borings, CPU", ms, 20, "ms");
  auto scratch = std::make_unique<TBedAccumulateSettingData>();
  const TZrRatio ratio = InterleavedRatio([&] { BuildTrees(*setting); }, [&] { TakeOffAll(*scratch); });
  ReportRatio(state, "x_takeoff", ratio);
  std::printf("trees / take-off of the same 100 borings: %.4f (least %.4f)\n", ratio.Median, ratio.Min);
}
BENCHMARK(BM_BuildTakeoffTrees)->Unit(benchmark::kMillisecond);

// The ten samples taken off once and repeated to `count` borings, each copy under its own
// boring name and file, sorted as a take-off is.
bool RepeatedBorings(int count, TBedAccumulateSettingData& setting) {
  std::vector<TAccumulateData> ten;
  for (const QString& path : Samples()) {
    TAccumulateData data;
    if (!LoadAccumulateDataFromFile(path, data, setting)) return false;
    ten.push_back(std::move(data));
  }
  setting.datas.clear();
  setting.datas.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    TAccumulateData copy = ten[static_cast<std::size_t>(i) % ten.size()];
    const QString suffix = u'-' + QString::number(i / static_cast<int>(ten.size()));
    copy.boring += suffix;
    copy.org_file += suffix;
    setting.datas.push_back(std::move(copy));
  }
  setting.SortDatas();
  return true;
}

void BM_BuildTakeoffTreesScaled(benchmark::State& state) {
  if (Samples().size() != 10) {
    state.SkipWithError("the ten samples are not there");
    return;
  }
  TZrMessageRecorder quiet(ZrMsgOk);
  const int count = static_cast<int>(state.range(0));
  auto setting = std::make_unique<TBedAccumulateSettingData>();
  auto hundred = std::make_unique<TBedAccumulateSettingData>();
  if (!RepeatedBorings(count, *setting) || !RepeatedBorings(100, *hundred)) {
    state.SkipWithError("a take-off failed");
    return;
  }
  TThreadCpuClock::duration total{};
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    rows = BuildTrees(*setting);
    total += TThreadCpuClock::now() - t0;
  }
  if (!ZrBenchDidWork(state, rows > std::size_t(count), "the trees have fewer rows than borings")) return;
  const double perBoring = std::chrono::duration<double, std::micro>(total).count() /
                           static_cast<double>(state.iterations()) / count;
  state.counters["cpu_ms"] = perBoring * count / 1000.0;
  state.counters["us_per_boring"] = perBoring;
  // Per boring against the 100 borings: those built as many times as make the same count.
  const int rounds = count / 100;
  const TZrRatio ratio = InterleavedRatio([&] { BuildTrees(*setting); }, [&] {
    for (int i = 0; i < rounds; ++i) BuildTrees(*hundred);
  });
  ReportRatio(state, "x_per_boring_100", ratio);
  if (count > 100) ReportGoal(state, "trees, time per boring / that over 100 borings", ratio, 2);
}
BENCHMARK(BM_BuildTakeoffTreesScaled)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
