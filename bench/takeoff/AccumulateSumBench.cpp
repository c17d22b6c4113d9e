// The summary window over 100 borings (the four sample logs of the take-off tests taken off 25
// times each): the window made and its three tables written, not shown, against building the
// two trees alone. The goal: the summary in 300 ms or less on one core ("cpu_ms"); "x_trees" is
// the summary's time over the trees', the two run in turns.
//
//   build/bench/bench_takeoff_summary [--benchmark_filter=...]

#include "ZrBenchApp.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"

#include "Accumulateboringtree.h"
#include "Accumulatesumsheet.h"
#include "Accumulatetestsamplingtree.h"
#include "Bedaccumulatesettingdata.h"
#include "Loadaccumulatedata.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

void EnsureApplication() {
  ZrBenchApplication("bench_takeoff_summary");
}

bool TakeOff100(TBedAccumulateSettingData& setting) {
  const QDir dir(QStringLiteral(ZR_BENCH_DATA "/boring-xml"));
  const QStringList names = {QStringLiteral("BOREHOLE_FUKUI_18000230751502402-BED0001.xml"),
                             QStringLiteral("BOREHOLE_FUKUI_18000231551801418-BED0002.xml"),
                             QStringLiteral("BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"),
                             QStringLiteral("BOREHOLE_FUKUI_18000231551203996-BED0003.xml")};
  bool ok = true;
  for (int round = 0; round < 25; ++round) {
    for (const QString& name : names) {
      TAccumulateData data;
      ok = LoadAccumulateDataFromFile(dir.filePath(name), data, setting) && ok;
      setting.datas.push_back(std::move(data));
    }
  }
  setting.SortDatas();
  return ok;
}

// The rows of the borings' table: none when nothing was written.
int BuildSummary(TBedAccumulateSettingData& setting) {
  TAccumulateSumForm form(nullptr, &setting);
  BuildAccumulateSumTables(form);
  const int rows = form.BoringSumSheet->RowCount();
  benchmark::DoNotOptimize(rows);
  return rows;
}

void BuildTrees(const TBedAccumulateSettingData& setting) {
  TAccumulateBoringTree quantities;
  int row = 5;
  quantities.Build(setting, row, -1);
  quantities.NumberRows(4);
  quantities.depth_class.NumberColumns(row);
  TAccumulateTestSamplingTreeNode counts;
  counts.Build(setting, -1);
  counts.NumberRows(2);
  benchmark::DoNotOptimize(quantities.rows.data());
  benchmark::DoNotOptimize(counts.row_count);
}

void BM_BuildAccumulateSummary(benchmark::State& state) {
  EnsureApplication();
  TZrMessageRecorder quiet(ZrMsgOk);
  auto setting = std::make_unique<TBedAccumulateSettingData>();
  if (!TakeOff100(*setting) || setting->datas.size() != 100) {
    state.SkipWithError("a take-off failed");
    return;
  }
  TThreadCpuClock::duration total{};
  int rows = 0;
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    rows = BuildSummary(*setting);
    total += TThreadCpuClock::now() - t0;
  }
  if (!ZrBenchDidWork(state, rows > 100, "the borings' table of the summary has no row per boring")) return;
  const double ms = std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = ms;
  ReportGoal(state, "summary of 100 borings, CPU", ms, 300, "ms");
  const TZrRatio ratio = InterleavedRatio([&] { BuildSummary(*setting); }, [&] { BuildTrees(*setting); });
  ReportRatio(state, "x_trees", ratio);
  std::printf("summary / trees of the same 100 borings: %.2f (least %.2f)\n", ratio.Median, ratio.Min);
}
BENCHMARK(BM_BuildAccumulateSummary)->Unit(benchmark::kMillisecond);

}  // namespace
