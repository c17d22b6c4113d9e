// Printing a long log to PDF: a 3 m hole whose water-level reading of 999.99 m makes its page
// run on for a thousand metres, printed on A3 sheets at 1:100 with the standard hatch set. The
// deepest reading is moved so that the job has about 5 and about 50 sheets; each sheet must
// cost what it shows, so ten times the sheets may cost at most twelve times the CPU time.
// Goal: ratio (50 sheets over 5 sheets) 12 or less, printed as the counter "ratio".

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewerprint.h"
#include "Logviewerprinter.h"
#include "Logviewersettingdata.h"
#include "ZrBenchClock.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_viewer_print";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)app;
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

  TDeepLog() {
    EnsureApp();
    Ready = ReadBedFile(QStringLiteral(ZR_BENCH_DATA) + "/print/deep-water-level.xml", Doc, false);
    Hach.LoadFromFile(QStringLiteral(ZR_BENCH_DATA) + "/../../drawing/hatch/data/default.vbhach");
    Setting.SetPageWidth(pwA3);
    Setting.hach_data = Hach;
    Correction.Setup(&Setting.hach_data, Setting.log.priority);
    Correction.CollectDocument(Doc);
    Log.SetSetting(&Setting, &Correction);
    ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
    ZrPrinter()->setResolution(300);
    ZrPrinter()->setPageSize(QPageSize(QPageSize::A3));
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
  double ratio = 0;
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
  state.counters["ratio"] = ratio;
  std::printf("%s: sheets %d vs %d, CPU time ratio %.2f%s\n", skip ? "skipping" : "whole log a sheet", many, few,
              ratio, skip ? " (goal 12 or less)" : "");
}
BENCHMARK(BM_LongLogPrintsInTimeOfItsSheets)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
