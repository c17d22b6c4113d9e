// The calculation drawing page of BH-1 (the 120 m rock boring of tests/data/boring-xml, forty
// layers) composed on the metafile back end, as the preview shows it: Setup, then the drawing
// page with all its columns, the log hatched from the standard hatch set. The goal: 40 ms or less
// on one core ("cpu_ms"); "x_viewer" is that time over the time of the viewer's page drawer
// composing the same file's log page on the metafile (its default rock layout), the two run in
// turns.
//
// And the preview's page image of the same page at 100 % on a 96 dots an inch screen (793 x 1122)
// made again from the metafile, as a zoom change makes it: the goal is 30 ms or less on one core
// ("cpu_ms"); "x_draw" is that time over the time of drawing the page, the two run in turns.
//
//   build/bench/bench_takeoff_drawing

#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrBenchInk.h"

#include "Bedaccumulatesettingdata.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Drawaccumulate.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Loadaccumulatedata.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrMetafile.h"
#include "ZrPageRecorder.h"
#include "ZrMessage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_takeoff_drawing";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

const QString& SamplePath() {
  static const QString path = QStringLiteral(ZR_BENCH_DATA "/boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml");
  return path;
}

void BM_DrawAccumulatePageOnMetafile(benchmark::State& state) {
  EnsureApp();
  // The standard laboratory-test file is not installed here; its note is answered silently.
  TZrMessageRecorder quiet(ZrMsgOk);
  auto setting = std::make_unique<TBedAccumulateSettingData>();
  TAccumulateData data;
  if (!LoadAccumulateDataFromFile(SamplePath(), data, *setting)) {
    state.SkipWithError("the sample does not load");
    return;
  }
  setting->datas.push_back(std::move(data));
  setting->SortDatas();
  TBoringLogData doc;
  if (!ReadBedFile(SamplePath(), doc, false)) {
    state.SkipWithError("the sample does not read");
    return;
  }
  if (!setting->hach_data.LoadFromFile(QStringLiteral(ZR_BENCH_DATA "/../../drawing/hatch/data/default.vbhach"))) {
    state.SkipWithError("the standard hatch set does not load");
    return;
  }
  THachCorrection correction;
  correction.Setup(&setting->hach_data, {3, 4, 1, 2});
  TDrawAccumulate drawing;
  drawing.SetType(1);
  const auto ours = [&] {
    drawing.Setup(setting.get(), &correction);
    drawing.Draw(0, 1);
  };
  TLogViewerSettingData layout;
  layout.SetLogType(ltRock2015, true);
  TDrawLog log;
  log.SetSetting(&layout, nullptr);
  log.SetDrawType(1);
  const auto theirs = [&] {
    log.CalcPageSize(&doc);
    log.Draw(&doc, 0, false, false);
  };
  TThreadCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    ours();
    total += TThreadCpuClock::now() - t0;
  }
  TZrMetafile* drawn = nullptr;
  drawing.GetMetafile(drawn);
  if (!ZrBenchDidWork(state, drawn && drawn->Recording() && drawn->Recording()->CommandCount() > 100,
                      "the calculation drawing page recorded nothing"))
    return;
  const double ms = std::chrono::duration<double, std::milli>(total).count() / state.iterations();
  state.counters["cpu_ms"] = ms;
  ReportGoal(state, "calculation drawing page on the metafile, CPU", ms, 40, "ms");
  const TZrRatio ratio = InterleavedRatio(ours, theirs);
  ReportRatio(state, "x_viewer", ratio);
  std::printf("calculation drawing / viewer page: %.3f (least %.3f)\n", ratio.Median, ratio.Min);
}
BENCHMARK(BM_DrawAccumulatePageOnMetafile)->Unit(benchmark::kMillisecond);

void BM_ReplayAccumulatePageAt100(benchmark::State& state) {
  EnsureApp();
  TZrMessageRecorder quiet(ZrMsgOk);
  auto setting = std::make_unique<TBedAccumulateSettingData>();
  TAccumulateData data;
  if (!LoadAccumulateDataFromFile(SamplePath(), data, *setting)) {
    state.SkipWithError("the sample does not load");
    return;
  }
  setting->datas.push_back(std::move(data));
  setting->SortDatas();
  if (!setting->hach_data.LoadFromFile(QStringLiteral(ZR_BENCH_DATA "/../../drawing/hatch/data/default.vbhach"))) {
    state.SkipWithError("the standard hatch set does not load");
    return;
  }
  THachCorrection correction;
  correction.Setup(&setting->hach_data, {3, 4, 1, 2});
  TDrawAccumulate drawing;
  drawing.SetType(1);
  const auto draw = [&] {
    drawing.Setup(setting.get(), &correction);
    drawing.Draw(0, 1);
  };
  draw();
  TZrMetafile* metafile = nullptr;
  drawing.GetMetafile(metafile);
  if (!metafile) {
    state.SkipWithError("no metafile");
    return;
  }
  // The page's image at 100 % on 96 dots an inch, as the preview shows it.
  const double s = 100 * 96 / 254000.0;
  const int width = static_cast<int>(s * 21000), height = static_cast<int>(s * 29700);
  QImage picture(width, height, QImage::Format_RGB32);
  const auto replay = [&] {
    picture.fill(Qt::white);
    QPainter painter(&picture);
    metafile->Play(&painter, QRectF(0, 0, width, height));
  };
  TProcessCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TProcessCpuClock::now();
    replay();
    total += TProcessCpuClock::now() - t0;
  }
  if (!ZrBenchDidWork(state, ZrBenchHasInk(picture), "the page image is blank")) return;
  const double ms = std::chrono::duration<double, std::milli>(total).count() / state.iterations();
  state.counters["cpu_ms"] = ms;
  ReportGoal(state, "calculation drawing page image at 100 %, process CPU", ms, 30, "ms");
  // Drawing again records the same page into the same metafile.
  const TZrRatio ratio = InterleavedRatio<TProcessCpuClock>(replay, draw);
  ReportRatio(state, "x_draw", ratio);
  std::printf("page image / drawing the page: %.3f (least %.3f)\n", ratio.Median, ratio.Min);
}
BENCHMARK(BM_ReplayAccumulatePageAt100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
