// Speed of the core photograph column on the screen: an 80 m core-photo file of sixteen
// 5-metre boxes with cut-outs of 3000 x 1500 pixels, opened, measured, composed into the
// 4000-pixel strip of the whole log and drawn (goal: 1 s or less on one core, the CPU time of
// the whole process, printed beside the goal). The peak resident memory of the process is
// reported as "peak_MB".

#include "Columncatalogue.h"
#include "CorePhotoBoxes.h"
#include "Drawcorephotocolumn.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewercoreimagemanager.h"
#include "Logviewersettingdata.h"
#include "ZrDrawRecorder.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_viewer_corephoto";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

// VmHWM of /proc/self/status in megabytes.
double PeakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  return 0;
}

void BM_CorePhotoStripOnScreen(benchmark::State& state) {
  EnsureApp();
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("core.cpd"));
  QList<TCorePhotoBoxSpec> boxes;
  for (int i = 0; i < 16; ++i) {
    TCorePhotoBoxSpec box(QString::number(i * 5), QString::number(i * 5 + 5), 5, 3000, 1500);
    box.left = QColor::fromHsv(i * 20, 200, 200);
    box.right = QColor::fromHsv(i * 20 + 10, 120, 160);
    boxes << box;
  }
  if (!WriteCorePhotoBoxes(path, boxes)) {
    state.SkipWithError("the container could not be written");
    return;
  }
  TLogViewerCoreImageManager link;
  link.AddFile(path);
  TLogViewerSettingData setting;
  for (TColumnSetting& c : setting.columns) c.show = false;
  TColumnSetting* column = setting.FindColumn(ctCoreImages);
  column->show = true;
  column->x0 = 0;
  column->width = 3000;
  auto back = std::make_unique<TZrDrawRecorder>();
  TZrDrawRecorder* recorder = back.get();
  TDrawLog log(std::move(back), 1);
  log.SetSetting(&setting, nullptr);
  log.SetCoreImageManager(&link);
  log.LogLeft = log.LogTop = 0;
  log.BottomDepth = TDepth(8000000);
  TProcessCpuClock::duration cpu{};
  for (auto _ : state) {
    const auto t0 = TProcessCpuClock::now();
    recorder->Clear();
    DrawCorePhotoColumn(log, 0);
    benchmark::DoNotOptimize(recorder->Calls().size());
    cpu += TProcessCpuClock::now() - t0;
  }
  if (recorder->Calls().size() != 1) state.SkipWithError("the strip was not drawn");
  ReportGoal(state, "core photo strip of 80 m, process CPU a strip",
             std::chrono::duration<double>(cpu).count() / static_cast<double>(state.iterations()), 1, "s");
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_CorePhotoStripOnScreen)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

}  // namespace
