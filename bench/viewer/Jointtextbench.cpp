// Speed of the joint layer-text columns: both passes (measuring to the end of the data, then
// drawing) over the 120 m borehole with its layer names, colours, five classifications, rock
// classes and forty observation notes, on the recording back end. Goal: 50 ms or less for
// both passes together on one core.

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "ZrDrawRecorder.h"
#include "ZrBenchGoal.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_viewer_jointtext";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

void BM_JointTextColumnsBothPasses(benchmark::State& state) {
  EnsureApp();
  TBoringLogData doc;
  if (!ReadBedFile(QStringLiteral(ZR_BENCH_DATA "/boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml"), doc,
                   false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  TLogViewerSettingData setting;
  setting.SetLogType(ltRock2015, true);
  setting.SetPageWidth(pwA3);
  setting.LayoutColumns();
  auto back = std::make_unique<TZrDrawRecorder>();
  TZrDrawRecorder* recorder = back.get();
  TDrawLog log(std::move(back), 1);
  log.SetSetting(&setting, nullptr);
  log.CalcDepthRange(&doc);
  const double ms = ZrTimedLoopMs(state, [&] {
    recorder->Clear();
    benchmark::DoNotOptimize(DrawJointTextColumns(log, doc, 1));
    benchmark::DoNotOptimize(DrawJointTextColumns(log, doc, 0));
  });
  state.counters["calls"] = static_cast<double>(recorder->Calls().size());
  if (!ZrBenchDidWork(state, recorder->Calls().size() > 40, "the joint text columns drew less than the notes"))
    return;
  ReportGoal(state, "joint layer-text columns, both passes, CPU", ms, 50, "ms");
}
BENCHMARK(BM_JointTextColumnsBothPasses)->Unit(benchmark::kMillisecond);

}  // namespace
