// Speed of Stratsum's main window with every input sheet:
//   BM_TabChangeWithEverySheet  a tab change between BH-1 and No.1 of the four-sample take-off
//                               (StoreBoring with CollectLaboTests, then ShowBoring filling every
//                               sheet); goal 50 ms or less on one core.
//   BM_OpenHundredBorings       a take-off of 100 borings (the ten samples ten times) opened and
//                               its first tab shown (OpenFile); goal 500 ms or less on one core.
// Each reports "x_read_json": its CPU time over that of ReadJson of the same file, run in turns.
//
//   build/bench/bench_takeoff_sheets [--benchmark_filter=...]

#include "ZrBenchApp.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"

#include "Accumulatedata.h"
#include "Basicboringlogappsetting.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatesettingdata.h"
#include "Loadaccumulatedata.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

QApplication& App() {
  return ZrBenchApplication("bench_takeoff_sheets");
}

// A temporary home with the program folder of the build, the suite store and a message hook
// that answers every question; the two take-off files written into it.
struct TBenchHome {
  QTemporaryDir Dir;
  std::unique_ptr<TBoringLogSetting> Store;
  std::unique_ptr<TZrMessageRecorder> Messages;
  QString FourSamples;
  QString HundredBorings;

  TBenchHome() {
    const QString root = Dir.path();
    ZrUseBenchHome(root);
    ZrSetProgramFolder(QStringLiteral(ZR_BENCH_BIN));
    Store = std::make_unique<TBoringLogSetting>();
    Messages = std::make_unique<TZrMessageRecorder>(ZrMsgNo);
    const QDir samples(QStringLiteral(ZR_BENCH_DATA "/boring-xml"));
    // No.1, Br.5, Br5, BH-1: the take-off tests' document.
    const QStringList four = {QStringLiteral("BOREHOLE_FUKUI_18000230751502402-BED0001.xml"),
                              QStringLiteral("BOREHOLE_FUKUI_18000231551801418-BED0002.xml"),
                              QStringLiteral("BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"),
                              QStringLiteral("BOREHOLE_FUKUI_18000231551203996-BED0003.xml")};
    FourSamples = Write(root + "/four.vbalset", four, 1);
    HundredBorings = Write(root + "/hundred.vbalset", samples.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name), 10);
  }

  static QString Write(const QString& path, const QStringList& names, int rounds) {
    const QDir samples(QStringLiteral(ZR_BENCH_DATA "/boring-xml"));
    TBedAccumulateSettingData document;
    for (int round = 0; round < rounds; ++round) {
      for (const QString& name : names) {
        TAccumulateData data;
        if (LoadAccumulateDataFromFile(samples.filePath(name), data, document)) document.datas.push_back(std::move(data));
      }
    }
    document.SortDatas();
    return document.WriteJson(path) ? path : QString();
  }
};

TBenchHome& Home() {
  App();
  static TBenchHome home;
  return home;
}

bool ReadJsonAlone(const QString& path) {
  TBedAccumulateSettingData document;
  const bool ok = document.ReadJson(path);
  benchmark::DoNotOptimize(document.datas.data());
  return ok;
}

void BM_TabChangeWithEverySheet(benchmark::State& state) {
  TBenchHome& home = Home();
  stratsum::TBedAccumulateForm form;
  form.show();
  QApplication::processEvents();
  if (home.FourSamples.isEmpty() || !form.OpenFile(home.FourSamples) || form.BoringTabs->count() != 4) {
    state.SkipWithError("the four-sample take-off did not open");
    return;
  }
  int next = 3;  // BH-1, then No.1, in turns
  auto change = [&] {
    form.BoringTabs->setCurrentIndex(next);
    next = 3 - next;
    benchmark::DoNotOptimize(form.CurrentData);
  };
  const double ms = ZrTimedLoopMs(state, change);
  if (!ZrBenchDidWork(state, form.CurrentData && form.BoringTabs->currentIndex() == 3 - next,
                      "the tab change did not show the boring"))
    return;
  state.counters["cpu_ms"] = ms;
  ReportGoal(state, "tab change with every sheet, CPU", ms, 50, "ms");
  const TZrRatio ratio = InterleavedRatio(change, [&] { ReadJsonAlone(home.FourSamples); });
  ReportRatio(state, "x_read_json", ratio);
  std::printf("tab change / ReadJson of the four-sample file: %.2f (least %.2f)\n", ratio.Median, ratio.Min);
}
BENCHMARK(BM_TabChangeWithEverySheet)->Unit(benchmark::kMillisecond);

void BM_OpenHundredBorings(benchmark::State& state) {
  TBenchHome& home = Home();
  stratsum::TBedAccumulateForm form;
  form.show();
  QApplication::processEvents();
  auto open = [&] {
    if (!form.OpenFile(home.HundredBorings)) state.SkipWithError("the take-off did not open");
    benchmark::DoNotOptimize(form.CurrentData);
  };
  const double ms = ZrTimedLoopMs(state, open);
  if (!ZrBenchDidWork(state, form.BoringTabs->count() == 100, "the take-off does not hold 100 borings")) return;
  state.counters["cpu_ms"] = ms;
  ReportGoal(state, "take-off of 100 borings opened, CPU", ms, 500, "ms");
  const TZrRatio ratio = InterleavedRatio(open, [&] { ReadJsonAlone(home.HundredBorings); });
  ReportRatio(state, "x_read_json", ratio);
  std::printf("opening / ReadJson of the 100-boring file: %.2f (least %.2f)\n", ratio.Median, ratio.Min);
}
BENCHMARK(BM_OpenHundredBorings)->Unit(benchmark::kMillisecond);

}  // namespace
