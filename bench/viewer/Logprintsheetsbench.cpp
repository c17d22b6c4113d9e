// Printing a long log to PDF: a 3 m hole whose water-level reading of 999.99 m makes its page
// run on for a thousand metres, printed on A3 sheets at 1:100 with the standard hatch set. The
// deepest reading is moved so that the job has about 5 and about 50 sheets; each sheet must
// cost what it shows, so ten times the sheets may cost at most twelve times the CPU time.
// Goal: ratio (50 sheets over 5 sheets) 12 or less, printed as the counter "ratio".
//
// Printing a long layer: the same hole on the 210 mm page and A4 sheets, with its water levels
// shallow and its last layer reaching 999, 2,999 or 9,999 m (45, 133 and 443 sheets), hatched
// the whole way down. Each
// sheet must cost what it shows: the CPU time per sheet at 443 sheets at most twice that at 45,
// printed as the counter "per_sheet_ratio".
//
// The same long layer on the old styles (types 1 and 2, most real pages), whose SPT block draws
// its N-value grid down the whole log: the per-sheet CPU time at 443 sheets over that at 45, each
// the least of several rounds. Goal: 1.2 or less, printed as the counter "per_sheet_ratio".

#include "ZrBenchApp.h"
#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewerprint.h"
#include "Logviewerprinter.h"
#include "Logviewersettingdata.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

void EnsureApp() {
  ZrBenchApplication("bench_viewer_print");
}

// A printer that is "set up": the job writes the PDF file of ZrPrinter() without asking.
class TPdfPrinter : public TLogViewerPrinter {
 public:
  bool HasPrinter() const override { return true; }
};

struct TDeepLog {
  TBoringHachData Hach;
  TLogViewerSettingData Setting;
  THachCorrection Correction;
  TBoringLogData Doc;
  TDrawLog Log;
  QTemporaryDir Folder;
  TPdfPrinter Printer;
  TLogViewerPrinter* Previous = nullptr;
  bool Ready = false;

  explicit TDeepLog(TPageWidth width = pwA3, int logType = 0) {
    EnsureApp();
    Ready = ReadBedFile(QStringLiteral(ZR_BENCH_DATA) + "/print/deep-water-level.xml", Doc, false);
    Hach.LoadFromFile(QStringLiteral(ZR_BENCH_DATA) + "/../../drawing/hatch/data/default.vbhach");
    if (logType != 0) Setting.SetLogType(logType, true);
    Setting.SetPageWidth(width);
    Setting.hach_data = Hach;
    Correction.Setup(&Setting.hach_data, Setting.log.priority);
    Correction.CollectDocument(Doc);
    Log.SetSetting(&Setting, &Correction);
    ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
    ZrPrinter()->setResolution(300);
    ZrPrinter()->setPageSize(QPageSize(width == pwA4 ? QPageSize::A4 : QPageSize::A3));
    ZrPrinter()->setOutputFileName(Folder.filePath(QStringLiteral("deep.pdf")));
    Previous = SetLogViewerPrinter(&Printer);
  }
  ~TDeepLog() { SetLogViewerPrinter(Previous); }

  // The deepest water level set to depth (0.01 mm).
  void SetDeepest(int depth) {
    auto deepest = std::max_element(Doc.DataLists.DateWaterInfos.begin(), Doc.DataLists.DateWaterInfos.end(),
                                    [](const TDateWaterInfo& a, const TDateWaterInfo& b) {
                                      return a.WaterLevel < b.WaterLevel;
                                    });
    if (deepest != Doc.DataLists.DateWaterInfos.end()) deepest->WaterLevel = TDepth(depth);
  }
  // The water levels shallow and the last layer reaching depth (0.01 mm): a long layer.
  void SetLongLayer(int depth) {
    for (TDateWaterInfo& reading : Doc.DataLists.DateWaterInfos) reading.WaterLevel = TDepth(120000);
    if (!Doc.DataLists.RockSoils.empty()) Doc.DataLists.RockSoils.back().Depth = TDepth(depth);
  }
  // The sheets the job counts for the log as it is.
  int Count() {
    Log.SetDrawType(3);
    TLogViewerPrint job;
    job.Setup(Setting);
    job.PreparePageRange(Log, &Doc);
    job.RestoreLegendSetting(Setting);
    Log.SetDrawType(1);
    return job.N;
  }
  // The deepest reading moved so that the job has the given number of sheets (or the nearest
  // count it can reach); that depth.
  int DepthForSheets(int sheets) {
    int lo = 300000, hi = 400000000;  // the hole's bottom, 4000 m
    while (hi - lo > 100) {
      const int mid = lo + (hi - lo) / 2;
      SetDeepest(mid);
      if (Count() < sheets) lo = mid;
      else hi = mid;
    }
    return hi;
  }
  // One print job of the whole log, everything handed to the printer when skip is off; its
  // sheet count.
  int Print(bool skip = true) {
    Log.SetDrawType(3);
    if (auto* printer = dynamic_cast<TZrDrawPrinter*>(Log.Facade->BackEnd())) printer->SetSkipOutsideClip(skip);
    TLogViewerPrint job;
    job.Setup(Setting);
    job.Print(QString(), Log, &Doc, 0);
    job.RestoreLegendSetting(Setting);
    job.ReleaseRegions();
    Log.SetDrawType(1);
    return job.N;
  }
};

// Skipping on (the printer's default) is the goal; off is the cost of drawing every sheet
// through its clip, for comparison.
void BM_LongLogPrintsInTimeOfItsSheets(benchmark::State& state) {
  const bool skip = state.range(0) != 0;
  TDeepLog deep;
  if (!deep.Ready || deep.Doc.DataLists.DateWaterInfos.empty()) {
    state.SkipWithError("fixture not readable");
    return;
  }
  deep.SetDeepest(99999000);
  const int fullSheets = deep.Count();
  const int manyDepth = deep.DepthForSheets(50);
  const int fewDepth = deep.DepthForSheets(5);
  int few = 0, many = 0;
  TZrRatio ratio;
  for (auto _ : state) {
    ratio = InterleavedRatio(
        [&] {
          deep.SetDeepest(manyDepth);
          many = deep.Print(skip);
        },
        [&] {
          deep.SetDeepest(fewDepth);
          few = deep.Print(skip);
        });
  }
  state.counters["sheets_full"] = fullSheets;
  state.counters["sheets_many"] = many;
  state.counters["sheets_few"] = few;
  ReportRatio(state, "ratio", ratio);
  if (!ZrBenchDidWork(state, few > 0 && many > few, "the long log printed no sheets")) return;
  std::printf("%s: sheets %d vs %d, CPU time ratio %.2f (least %.2f)\n", skip ? "skipping" : "whole log a sheet",
              many, few, ratio.Median, ratio.Min);
  if (skip) ReportGoal(state, "long log printed, CPU of ten times the sheets / of the sheets", ratio, 12);
}
BENCHMARK(BM_LongLogPrintsInTimeOfItsSheets)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);

// The CPU time of one print of a log whose last layer reaches the given metres, per sheet.
double SecondsPerSheet(TDeepLog& deep, int metres, int& sheets) {
  deep.SetLongLayer(metres * 100000);
  const auto t0 = TThreadCpuClock::now();
  sheets = deep.Print();
  const auto t1 = TThreadCpuClock::now();
  return sheets > 0 ? std::chrono::duration<double>(t1 - t0).count() / sheets : 0.0;
}

// One print of the long layer (999, 2,999 or 9,999 m): its sheets and CPU seconds per sheet.
void BM_LongLayerPrintsAtOneSheetsCostPerSheet(benchmark::State& state) {
  TDeepLog deep(pwA4);
  if (!deep.Ready || deep.Doc.DataLists.RockSoils.empty()) {
    state.SkipWithError("fixture not readable");
    return;
  }
  int sheets = 0;
  double perSheet = 0;
  for (auto _ : state) perSheet = SecondsPerSheet(deep, static_cast<int>(state.range(0)), sheets);
  state.counters["sheets"] = sheets;
  state.counters["s_per_sheet"] = perSheet;
  std::printf("long layer to %d m: %d sheets, %.4f s CPU per sheet\n", static_cast<int>(state.range(0)), sheets,
              perSheet);
}
BENCHMARK(BM_LongLayerPrintsAtOneSheetsCostPerSheet)->Arg(999)->Arg(2999)->Arg(9999)->Unit(benchmark::kSecond)
    ->Iterations(1);

// The goal: per-sheet time at 9,999 m (443 sheets) over that at 999 m (45 sheets), the two
// printed in turns.
void BM_LongLayerPerSheetRatio(benchmark::State& state) {
  TDeepLog deep(pwA4);
  if (!deep.Ready || deep.Doc.DataLists.RockSoils.empty()) {
    state.SkipWithError("fixture not readable");
    return;
  }
  int few = 0, many = 0;
  TZrRatio ratio;
  for (auto _ : state) {
    ratio = InterleavedRatio(
        [&] {
          deep.SetLongLayer(999900000);
          many = deep.Print();
        },
        [&] {
          deep.SetLongLayer(99900000);
          few = deep.Print();
        });
  }
  state.counters["sheets_many"] = many;
  state.counters["sheets_few"] = few;
  if (!ZrBenchDidWork(state, few > 0 && many > few, "the long layer printed no sheets")) return;
  const TZrRatio perSheet = ratio.Scaled(double(few) / many);
  ReportRatio(state, "per_sheet_ratio", perSheet);
  std::printf("long layer: sheets %d vs %d\n", many, few);
  ReportGoal(state, "long layer printed, CPU per sheet at 443 sheets / at 45", perSheet, 2);
}
BENCHMARK(BM_LongLayerPerSheetRatio)->Unit(benchmark::kSecond)->Iterations(1);

// The goal on an old style (the log type as the argument): per-sheet time at 9,999 m (443
// sheets) over that at 999 m (45 sheets), the two printed in turns.
void BM_LongLayerPerSheetRatioOldStyle(benchmark::State& state) {
  const int logType = static_cast<int>(state.range(0));
  TDeepLog deep(pwA4, logType);
  if (!deep.Ready || deep.Doc.DataLists.RockSoils.empty()) {
    state.SkipWithError("fixture not readable");
    return;
  }
  int few = 0, many = 0;
  double msMany = 0, msFew = 0;
  TZrRatio ratio;
  for (auto _ : state) {
    msMany = SecondsPerSheet(deep, 9999, many) * 1000;
    msFew = SecondsPerSheet(deep, 999, few) * 1000;
    ratio = InterleavedRatio([&] { SecondsPerSheet(deep, 9999, many); }, [&] { SecondsPerSheet(deep, 999, few); });
  }
  state.counters["sheets_many"] = many;
  state.counters["sheets_few"] = few;
  state.counters["ms_per_sheet_many"] = msMany;
  state.counters["ms_per_sheet_few"] = msFew;
  if (!ZrBenchDidWork(state, few > 0 && many > few, "the long layer printed no sheets")) return;
  const TZrRatio perSheet = ratio.Scaled(double(few) / many);
  ReportRatio(state, "per_sheet_ratio", perSheet);
  std::printf("long layer, type %d: sheets %d vs %d, %.1f vs %.1f ms CPU per sheet\n", logType, many, few, msMany,
              msFew);
  ReportGoal(state, "long layer on an old style printed, CPU per sheet at 443 sheets / at 45", perSheet, 1.2);
}
BENCHMARK(BM_LongLayerPerSheetRatioOldStyle)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
