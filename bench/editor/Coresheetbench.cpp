// The drilling data sheet with 1,000 generated runs holding all six lists, one core: the load
// into the grid and the commit back (goal 50 ms or less each), and one accepted cell with its
// recalculation and undo step (goal 2 ms or less).

#include "ZrBenchApp.h"
#include "ZrBenchGoal.h"
#include "Basicboringlogappsetting.h"
#include "Soileditfrm.h"
#include "Soileditfrm_drillingdatasheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures the drilling sheet's load, its commit and a single cell validation on one shared form.
// Runs() generates the document once, TBench keeps it beside the form, and each benchmark loads
// the sheet from it, so none depends on another having run first. Each one checks its result
// before reporting against its goal.
QApplication& App() {
  return ZrBenchApplication("bench_editor_coresheets");
}

// 1,000 runs, 0.5 m apart, each with an item of every list.
TBoringLogData Runs() {
  TBoringLogData doc;
  TBoringLogDataLists& lists = doc.DataLists;
  for (int i = 1; i <= 1000; ++i) {
    // Counting from 1 puts the first run at 0.5 m and the last at 500 m; the records of all six
    // lists in one pass share this depth.
    const TDepth depth(i * 0.5);
    TDrillingCoreInfo run;
    run.Depth = depth;
    run.AdvanceLength = TTaggedInt(50, 1);
    run.CoreLength = 45;
    run.CoreRecovery = TTaggedInt(90, 0);
    run.StartTime = QStringLiteral("09:00");
    run.EndTime = QStringLiteral("09:30");
    run.DrillingSpeed = TTaggedInt(100, 0);
    lists.DrillingCoreInfos.push_back(run);
    TTubeBit tube;
    tube.Depth = depth;
    tube.CoreTubeName = QStringLiteral("ダブルコアチューブ");
    tube.BitName = QStringLiteral("メタルクラウン");
    lists.TubeBits.push_back(tube);
    TPressingCondition feed;
    feed.Depth = depth;
    feed.FeedPressure.SetDouble(0.25);
    lists.PressingConditions.push_back(feed);
    TDepthIntObject turn;
    turn.Depth = depth;
    turn.Value = 120;
    lists.RotationSpeeds.push_back(turn);
    TWaterSupply water;
    water.Depth = depth;
    water.WaterPressure.SetDouble(0.5);
    water.WaterKindCode = 2;
    water.SupplyVolume = 30;
    water.DrainVolume = 20;
    lists.WaterSupplies.push_back(water);
    TCoreLengthInfo core;
    core.Depth = depth;
    // Gives five pieces per run: 5, 8, 11, 14 and 17.
    for (int k = 0; k < 5; ++k) core.CoreLengths.append(TaInt(5 + 3 * k));
    lists.CoreLengthInfos.push_back(core);
  }
  return doc;
}

struct TBench {
  TBench() {
    // Must come before the form is made, since a widget needs the QApplication.
    App();
    ZrSetProgramFolder(Home.Root());
    Setting = std::make_unique<TBoringLogSetting>();
    Form = std::make_unique<TSoilEditForm>();
    Form->FSetting.target_version = 400;
  }
  TZrTempHome Home;
  std::unique_ptr<TBoringLogSetting> Setting;
  std::unique_ptr<TSoilEditForm> Form;
  // Member initialisers run before the constructor body, so Runs() executes before App() and
  // before the settings object exists. It must therefore build plain data only, with no widgets.
  TBoringLogData Doc = Runs();
};
TBench& Bench() {
  static TBench bench;
  return bench;
}

void BM_DrillingSheetLoadOfAThousandRuns(benchmark::State& state) {
  TBench& b = Bench();
  const double ms = ZrTimedLoopMs(state, [&] {
    b.Form->LoadDrillingDataSheet(b.Doc.DataLists);
    b.Form->LoadMaxCoreRQDSheet(b.Doc.DataLists);
  });
  if (!ZrBenchDidWork(state, b.Form->DrillingDataSheet->RowCount() > 1000, "the drilling sheet was not filled")) return;
  ReportGoal(state, "drilling sheet of 1,000 runs loaded, CPU", ms, 50, "ms");
}
BENCHMARK(BM_DrillingSheetLoadOfAThousandRuns)->Unit(benchmark::kMillisecond);

void BM_DrillingSheetCommitOfAThousandRuns(benchmark::State& state) {
  TBench& b = Bench();
  // Loaded outside the timed lambda, so that only the collecting is measured.
  b.Form->LoadDrillingDataSheet(b.Doc.DataLists);
  b.Form->LoadMaxCoreRQDSheet(b.Doc.DataLists);
  TBoringLogDataLists lists;
  bool changed = false;
  const double ms = ZrTimedLoopMs(state, [&] {
    // Both flags are raised again on every pass, so each iteration starts from sheets marked as
    // modified, whatever the previous collect did to the flags.
    b.Form->SetDrillingDataModified(true);
    b.Form->SetMaxCoreRQDModified(true);
    b.Form->CollectDrillingData(lists, changed);
    b.Form->CollectMaxCoreRQD(lists, changed);
  });
  benchmark::DoNotOptimize(lists);
  if (!ZrBenchDidWork(state, lists.DrillingCoreInfos.size() >= 1000, "the commit gave back no runs")) return;
  ReportGoal(state, "drilling sheet of 1,000 runs committed, CPU", ms, 50, "ms");
}
BENCHMARK(BM_DrillingSheetCommitOfAThousandRuns)->Unit(benchmark::kMillisecond);

void BM_DrillingSheetOneAcceptedCell(benchmark::State& state) {
  TBench& b = Bench();
  b.Form->LoadDrillingDataSheet(b.Doc.DataLists);
  b.Form->ResetUndo();
  TAdvStringGrid* grid = b.Form->DrillingDataSheet;
  // The grid column is looked up from the sheet's column positions, as dcDepth names a column and
  // is not itself used as the grid index.
  const int col = DrillingDataSheetHolder().Columns.Position[soil_edit_form_drilling_data_sheet::dcDepth];
  int i = 0;
  bool accepted = true;
  const double ms = ZrTimedLoopMs(state, [&] {
    // Cycles through rows 2 to 901: i = 0 gives row 2, i = 899 gives row 901 and i = 900 is back
    // at row 2. This stays within the more than 1,000 rows that the load benchmark demands.
    const int row = 2 + (i++ % 900);
    b.Form->FGridCommon.CellText = grid->Cells(col, row);
    QString value = grid->Cells(col, row);
    bool valid = true;
    // The handler is called directly with the text the cell already holds, so the depths offered
    // stay valid and in order however many iterations run.
    grid->OnCellValidate(grid, col, row, value, valid);
    // One refused or emptied value keeps this false for the rest of the run, so a late success
    // cannot hide an earlier failure.
    accepted = accepted && valid && !value.isEmpty();
  });
  if (!ZrBenchDidWork(state, accepted, "a depth cell was not accepted")) return;
  ReportGoal(state, "one accepted cell of the drilling sheet, CPU", ms, 2, "ms");
}
// Iteration times are shown in microseconds while the goal is in milliseconds: the limit of 2 ms
// reads as 2,000 here.
BENCHMARK(BM_DrillingSheetOneAcceptedCell)->Unit(benchmark::kMicrosecond);

}  // namespace
