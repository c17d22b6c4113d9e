// The layer sheet with a generated borehole of 400 layers (three sub-lines and an article each,
// every list of the sheet used), one core: the fill of the grid and the store back (goal 100 ms
// or less each), and one recorded cell edit on that grid (goal 2 ms or less).

#include "ZrBenchApp.h"
#include "Basicboringlogappsetting.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

QApplication& App() {
  return ZrBenchApplication("bench_editor_rocksoil");
}

TExtraTable ExtraTable() {
  TExtraTable table;
  table.ItemNames = {QStringLiteral("区分")};
  for (int code = 1; code <= 5; ++code) {
    TExtraTableRow row;
    row.Code = code;
    row.Symbol = QString(QChar(u'A' + code - 1));
    table.Rows.append(row);
  }
  return table;
}

// 400 layers of 1 m; each with sub-lines 0.3 and 0.6 m above its bottom and at it, an article
// over the whole layer and an underline mark at the bottom.
TBoringLogDataLists Layers() {
  TBoringLogDataLists lists;
  lists.CrushingDegreeTables = {ExtraTable()};
  lists.RockClassTables = {ExtraTable()};
  const QString names[] = {QStringLiteral("砂岩"), QStringLiteral("泥岩"), QStringLiteral("礫混じり砂"),
                           QStringLiteral("粘土")};
  for (int i = 1; i <= 400; ++i) {
    TRockSoil layer;
    layer.Depth = TDepth(i * 100000);
    layer.Name = names[i % 4];
    lists.RockSoils.push_back(layer);
    for (int k = 2; k >= 0; --k) {
      const TDepth depth(i * 100000 - k * 30000);
      const int grade = 11 + (i + k) % 4;
      lists.GroundClassifications.push_back({});
      lists.GroundClassifications.back().Depth = depth;
      lists.GroundClassifications.back().Text = QStringLiteral("GW");
      lists.ColorTones.push_back({});
      lists.ColorTones.back().Depth = depth;
      lists.ColorTones.back().Text = k == 1 ? QStringLiteral("灰色") : QStringLiteral("褐色");
      for (auto* codes : {&lists.WeatheringClasses, &lists.AlterationClasses, &lists.HardnessClasses,
                          &lists.CoreShapeClasses, &lists.CrackClasses}) {
        codes->push_back({});
        codes->back().Depth = depth;
        codes->back().Value = grade;
      }
      lists.RockClasses.push_back({});
      lists.RockClasses.back().Depth = depth;
      lists.RockClasses.back().Value = 1 + (i + k) % 5;
      TRangeDepthIntObject crush;
      crush.UpperDepth = TDepth(depth.GetValue() - 30000);
      crush.Depth = depth;
      crush.Value = 1 + k;
      lists.CrushingDegrees.push_back(crush);
      TDensityConsistency density;
      density.Depth = depth;
      density.DensityCode = TaInt(10 * (1 + k));
      density.ConsistencyCode = TaInt(10 * (2 + k));
      lists.DensityConsistencies.push_back(density);
    }
    TRangeDepthTextObject note;
    note.UpperDepth = TDepth((i - 1) * 100000);
    note.Depth = TDepth(i * 100000);
    note.Text = QStringLiteral("岩質は硬質。割れ目は少ない。\\n部分的に軟質");
    lists.ObservationNotes.push_back(note);
    TBasicDepthDataObject mark;
    mark.Depth = note.Depth;
    lists.ObservationLines.push_back(mark);
  }
  return lists;
}

struct TBench {
  TBench() {
    App();
    // The program folder of the build, whose reference files (the rock forms the name analysis
    // reads) are copied into the temporary home's data folder on first use.
    ZrSetProgramFolder(QStringLiteral(ZR_PROGRAM_FOLDER));
    Setting = std::make_unique<TBoringLogSetting>();
    Objects = std::make_unique<TRockSoilSheetObjects>();
    Form = std::make_unique<TSoilEditForm>();
    Form->FSetting.target_version = 400;
    Form->FSetting.log_type = 8;
    TSoilEditColumns& c = Form->FSetting.soil_edit_columns;
    for (bool* flag : {&c.depth, &c.rock_name, &c.enh_depth, &c.eng_class, &c.color, &c.weather, &c.altaration,
                       &c.crush, &c.hard_sediment, &c.core_shape, &c.crack_state, &c.dencity, &c.consistency,
                       &c.rock_class, &c.observed_article, &c.observed_upper_depth, &c.observed_lower_depth,
                       &c.observed_line})
      *flag = true;
    Form->LoadRockSoilSheet(Lists);
  }
  TZrTempHome Home;
  std::unique_ptr<TBoringLogSetting> Setting;
  std::unique_ptr<TRockSoilSheetObjects> Objects;
  std::unique_ptr<TSoilEditForm> Form;
  TBoringLogDataLists Lists = Layers();
};
TBench& Bench() {
  static TBench bench;
  return bench;
}

void BM_RockSoilFillOf400Layers(benchmark::State& state) {
  TBench& b = Bench();
  double cpu = 0;
  for (auto _ : state) {
    const auto start = TThreadCpuClock::now();
    b.Objects->RowMemoList.clear();
    benchmark::DoNotOptimize(b.Form->FillRockSoilSheet());
    cpu += std::chrono::duration<double>(TThreadCpuClock::now() - start).count();
  }
  state.counters["rows"] = b.Form->RockSoilEditSheet->RowCount();
  if (!ZrBenchDidWork(state, b.Form->RockSoilEditSheet->RowCount() > 400, "the grid holds fewer rows than layers")) return;
  ReportGoal(state, "fill of 400 layers, CPU a fill", cpu * 1e3 / double(state.iterations()), 100, "ms");
}
BENCHMARK(BM_RockSoilFillOf400Layers)->Unit(benchmark::kMillisecond);

void BM_RockSoilStoreOf400Layers(benchmark::State& state) {
  TBench& b = Bench();
  b.Form->LoadRockSoilSheet(b.Lists);
  auto& data = b.Objects->RockSoilData;
  double cpu = 0;
  for (auto _ : state) {
    // A grid nobody edited is not stored at all: mark it edited, and empty the working copy so
    // that only a real store fills it again.
    state.PauseTiming();
    data.GridChanged = true;
    data.DocumentLists.RockSoils.clear();
    state.ResumeTiming();
    const auto start = TThreadCpuClock::now();
    b.Form->StoreRockSoilSheet();
    cpu += std::chrono::duration<double>(TThreadCpuClock::now() - start).count();
  }
  state.counters["layers"] = static_cast<double>(data.DocumentLists.RockSoils.size());
  if (data.DocumentLists.RockSoils.size() != 400) state.SkipWithError("the store did not give back the 400 layers");
  ReportGoal(state, "store of 400 layers, CPU a store", cpu * 1e3 / double(state.iterations()), 100, "ms");
}
BENCHMARK(BM_RockSoilStoreOf400Layers)->Unit(benchmark::kMillisecond);

void BM_RockSoilOneRecordedCell(benchmark::State& state) {
  TBench& b = Bench();
  b.Form->LoadRockSoilSheet(b.Lists);
  b.Form->RecordRockSoilUndo();
  TAdvStringGrid* grid = b.Form->RockSoilEditSheet;
  TRockSoilSheetUndoManager* recorder = b.Objects->RockSoilUndoSet.RockSoilRecorder();
  int i = 0;
  double cpu = 0;
  for (auto _ : state) {
    // Every state keeps a copy of the grid until the undo restarts: restart now and then.
    if (i % 50 == 49) {
      state.PauseTiming();
      b.Form->RecordRockSoilUndo();
      state.ResumeTiming();
    }
    const int row = 1 + (i % 1000);
    const QString text = (i++ & 1) ? QStringLiteral("黄色") : QStringLiteral("青色");
    const auto start = TThreadCpuClock::now();
    grid->SetCells(5, row, text);
    benchmark::DoNotOptimize(recorder->RecordCellChange(grid, 5, row, text));
    cpu += std::chrono::duration<double>(TThreadCpuClock::now() - start).count();
  }
  if (!ZrBenchDidWork(state, grid->Cells(5, 1 + ((i - 1) % 1000)) == ((i - 1) & 1 ? QStringLiteral("黄色") : QStringLiteral("青色")),
                      "the last edit is not in the grid"))
    return;
  ReportGoal(state, "one recorded cell edit, CPU", cpu * 1e3 / double(state.iterations()), 2, "ms");
}
BENCHMARK(BM_RockSoilOneRecordedCell)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
