// The layer sheet with a generated borehole of 400 layers (three sub-lines and an article each,
// every list of the sheet used), one core: the fill of the grid and the store back (goal 100 ms
// or less each), and one recorded cell edit on that grid (goal 2 ms or less). The store, untouched
// and after a typed layer depth, also at 100 and 2,000 layers: at 400 layers each within 100 ms,
// and the cost per layer at 2,000 layers at most 1.5 times that at 100 (the store grows with the
// layers, not with their square).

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

#include <algorithm>
#include <chrono>
#include <vector>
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

// `count` layers of 1 m; each with sub-lines 0.3 and 0.6 m above its bottom and at it, an
// article over the whole layer and an underline mark at the bottom.
TBoringLogDataLists Layers(int count = 400) {
  TBoringLogDataLists lists;
  lists.CrushingDegreeTables = {ExtraTable()};
  lists.RockClassTables = {ExtraTable()};
  const QString names[] = {QStringLiteral("砂岩"), QStringLiteral("泥岩"), QStringLiteral("礫混じり砂"),
                           QStringLiteral("粘土")};
  for (int i = 1; i <= count; ++i) {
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

// Loads `layers` layers into the sheet; with `typed` the middle layer's depth is typed 0.01 m
// deeper into the grid. The depth typed, or none when the grid does not show that layer.
TDepth LoadLayers(TBench& b, int layers, bool typed) {
  b.Form->LoadRockSoilSheet(Layers(layers));
  const TDepth from(layers / 2 * 100000);
  const TDepth to(from.GetValue() + 1000);
  if (!typed) return to;
  TAdvStringGrid* grid = b.Form->RockSoilEditSheet;
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
    if (grid->Cells(1, r) == from.GetText()) {
      grid->SetCells(1, r, to.GetText());
      return to;
    }
  return TDepth();
}

// One store of the sheet as loaded: the grid marked edited, the working copy emptied so that
// only a real store fills it again.
void StoreOnce(TBench& b) {
  auto& data = b.Objects->RockSoilData;
  data.GridChanged = true;
  data.DocumentLists.RockSoils.clear();
  b.Form->StoreRockSoilSheet();
}

// Whether the store gave back every layer, the typed depth among them.
bool StoredAll(TBench& b, int layers, bool typed, const TDepth& to) {
  const std::vector<TRockSoil>& stored = b.Objects->RockSoilData.DocumentLists.RockSoils;
  if (static_cast<int>(stored.size()) != layers) return false;
  return !typed || std::any_of(stored.begin(), stored.end(), [&to](const TRockSoil& l) { return l.Depth == to; });
}

// The store of `layers` layers: untouched (the grid marked edited) or after the middle layer's
// depth was typed 0.01 m deeper. The typed store moves that bottom, the article ends at it and
// its mark.
void RockSoilStoreOfLayers(benchmark::State& state, bool typed) {
  const int layers = static_cast<int>(state.range(0));
  TBench& b = Bench();
  const TDepth to = LoadLayers(b, layers, typed);
  if (!ZrBenchDidWork(state, !to.IsNoValue(), "the middle layer's depth is not in the grid")) return;
  double cpu = 0;
  for (auto _ : state) {
    const auto start = TThreadCpuClock::now();
    StoreOnce(b);
    cpu += std::chrono::duration<double>(TThreadCpuClock::now() - start).count();
  }
  state.counters["layers"] = static_cast<double>(b.Objects->RockSoilData.DocumentLists.RockSoils.size());
  if (!ZrBenchDidWork(state, StoredAll(b, layers, typed, to), "the store did not give back the layers as typed"))
    return;
  const double ms = cpu * 1e3 / double(state.iterations());
  state.counters["us_per_layer"] = ms * 1e3 / layers;
  if (layers == 400 && typed) ReportGoal(state, "store after a typed depth, 400 layers, CPU a store", ms, 100, "ms");
}
void BM_RockSoilStoreOfLayers(benchmark::State& state) { RockSoilStoreOfLayers(state, false); }
void BM_RockSoilStoreAfterATypedDepth(benchmark::State& state) { RockSoilStoreOfLayers(state, true); }
BENCHMARK(BM_RockSoilStoreOfLayers)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RockSoilStoreAfterATypedDepth)->Arg(100)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

// The CPU of a store per layer at 2,000 layers over that at 100, the two sizes loaded and
// stored in turns (the loads untimed, the larger first every other round), so that a change in
// the machine's load weighs on both alike: the median of the rounds.
void RockSoilCostPerLayer(benchmark::State& state, bool typed) {
  TBench& b = Bench();
  constexpr int kSmall = 100, kLarge = 2000, kRounds = 9;
  bool ok = true;
  // The CPU seconds of one store, over enough stores to fill a few milliseconds.
  const auto perLayer = [&](int layers) {
    const TDepth to = LoadLayers(b, layers, typed);
    StoreOnce(b);  // warm-up
    ok = ok && !to.IsNoValue() && StoredAll(b, layers, typed, to);
    int calls = 0;
    const auto start = TThreadCpuClock::now();
    double seconds = 0;
    do {
      StoreOnce(b);
      ++calls;
      seconds = std::chrono::duration<double>(TThreadCpuClock::now() - start).count();
    } while (seconds < 0.02);
    return seconds / calls / layers;
  };
  std::vector<double> rounds;
  for (auto _ : state) {
    rounds.clear();
    for (int r = 0; r < kRounds; ++r) {
      double small = 0, large = 0;
      if (r % 2) {
        large = perLayer(kLarge);
        small = perLayer(kSmall);
      } else {
        small = perLayer(kSmall);
        large = perLayer(kLarge);
      }
      rounds.push_back(small > 0 ? large / small : 0);
    }
  }
  if (!ZrBenchDidWork(state, ok, "a store did not give back the layers as typed")) return;
  const TZrRatio ratio(rounds);
  ReportRatio(state, "per_layer_ratio", ratio);
  ReportGoal(state,
             typed ? "store after a typed depth, cost per layer at 2000 layers over that at 100"
                   : "store, cost per layer at 2000 layers over that at 100",
             ratio, 1.5);
}
void BM_RockSoilStoreCostPerLayer(benchmark::State& state) { RockSoilCostPerLayer(state, false); }
void BM_RockSoilTypedDepthCostPerLayer(benchmark::State& state) { RockSoilCostPerLayer(state, true); }
BENCHMARK(BM_RockSoilStoreCostPerLayer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RockSoilTypedDepthCostPerLayer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
