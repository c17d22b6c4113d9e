// The SPT detail dialog over 200 generated tests in blow-count mode (400 rows), one core: the
// load into the grid (goal 100 ms or less) and one accepted cell with its undo step and row
// total (goal 5 ms or less).

#include "ZrBenchApp.h"
#include "Sptdetaileditfrm.h"
#include "ZrAdvStringGrid.h"
#include "ZrBenchGoal.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication& App() {
  return ZrBenchApplication("bench_editor_sptdetail");
}

// 200 tests 1 m apart, each of 30 steps of one to three blows and 8 to 12 mm.
std::vector<TSPTDetail> Tests() {
  std::vector<TSPTDetail> list;
  for (int t = 0; t < 200; ++t) {
    TSPTDetail test;
    test.UpperDepth = TDepth(1.15 + t);
    int blow = 0;
    for (int k = 0; k < 30; ++k) {
      blow += 1 + (k + t) % 3;
      TSPTDetailData record;
      record.BlowNumber = blow;
      record.Penetration = 8 + (k * 7 + t) % 5;
      test.AddData(record);
    }
    test.UpdateDepths();
    list.push_back(test);
  }
  return list;
}

void BM_SPTDetailLoadOf200Tests(benchmark::State& state) {
  App();
  const std::vector<TSPTDetail> tests = Tests();
  // Each load into a dialog just made, as the entry opens it.
  auto form = std::make_unique<TSPTDetailEditForm>();
  TThreadCpuClock::duration total{};
  int rows = 0;
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    form->LoadBlowStepSheet(tests);
    rows = form->SPTDetailSheet->RowCount();
    benchmark::DoNotOptimize(rows);
    total += TThreadCpuClock::now() - t0;
    state.PauseTiming();
    form = std::make_unique<TSPTDetailEditForm>();
    state.ResumeTiming();
  }
  if (!ZrBenchDidWork(state, rows > 200, "the grid holds fewer rows than tests")) return;
  ReportGoal(state, "SPT detail of 200 tests loaded, CPU",
             std::chrono::duration<double, std::milli>(total).count() / double(state.iterations()), 100, "ms");
}
BENCHMARK(BM_SPTDetailLoadOf200Tests)->Unit(benchmark::kMillisecond);

void BM_SPTDetailOneAcceptedCell(benchmark::State& state) {
  App();
  TSPTDetailEditForm form;
  form.LoadBlowStepSheet(Tests());
  TAdvStringGrid* g = form.SPTDetailSheet;
  g->SetColRow(10, 201);
  int i = 0;
  const double ms = ZrTimedLoopMs(state, [&] {
    QString value = QString::number(10 + (i++ % 2));
    bool valid = true;
    g->OnCellValidate(g, 10, 201, value, valid);
    g->SetCells(10, 201, value);
    benchmark::DoNotOptimize(form.TotalSheet->Cells(0, 201));
  });
  if (!ZrBenchDidWork(state, !form.TotalSheet->Cells(0, 201).isEmpty(), "the row total is empty")) return;
  ReportGoal(state, "one accepted SPT cell with its undo step and row total, CPU", ms, 5, "ms");
}
BENCHMARK(BM_SPTDetailOneAcceptedCell)->Unit(benchmark::kMillisecond);

}  // namespace
