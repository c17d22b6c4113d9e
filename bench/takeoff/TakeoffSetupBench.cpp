// Speed of the boring list's 設定 in Stratsum's main window: the borings just added to the list
// taken off, the document's records rebuilt, one tab per boring and the first boring shown.
//   BM_SetupBorings   100, 1,000 and 8,000 borings (the ten sample logs under new names, as
//                     links in a temporary folder) in one run; per size the least process CPU
//                     of several rounds. Prints the CPU per boring of each size (least and
//                     median) and the least one's ratio
//                     to that of 100 borings: it is to stay within 2 (the step linear), a goal
//                     of the benches' main (which exits with 1 when it is missed).
//   BM_AddBoring      the list's 追加 of one boring: the file's take-off read when it is added
//                     (which gives its 孔径記録より下 mark), against reading its name alone.
//
//   build/bench/bench_takeoff_setup [--benchmark_filter=...]
// ZR_BENCH_SAMPLES names another folder of logs (*.xml) at run time; ZR_BENCH_ROUNDS the rounds
// per size (3).

#include "ZrBenchApp.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "TakeoffBenchRun.h"

#include "Accumulatedata.h"
#include "Basicboringlogappsetting.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringlistfrm.h"
#include "Loadaccumulatedata.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QApplication& App() {
  return ZrBenchApplication("bench_takeoff_setup");
}

// A temporary home with the program folder of the build and the suite store, every question
// answered; the samples linked under 8,000 new names.
struct TBenchHome {
  QTemporaryDir Dir;
  std::unique_ptr<TBoringLogSetting> Store;
  std::unique_ptr<TZrMessageRecorder> Messages;
  QStringList Samples;
  QStringList Links;

  TBenchHome() {
    const QString root = Dir.path();
    ZrUseBenchHome(root);
    ZrSetProgramFolder(QStringLiteral(ZR_BENCH_BIN));
    Store = std::make_unique<TBoringLogSetting>();
    Messages = std::make_unique<TZrMessageRecorder>(ZrMsgOk);
    const QDir samples(SamplesFolder());
    for (const QString& name : samples.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
      Samples.append(samples.filePath(name));
    QDir(root).mkdir(QStringLiteral("logs"));
    for (int i = 0; i < 8000 && !Samples.isEmpty(); ++i) {
      const QString link = root + QStringLiteral("/logs/B%1.xml").arg(i, 5, 10, QChar(u'0'));
      if (QFile::link(Samples[i % Samples.size()], link)) Links.append(link);
    }
  }
};

TBenchHome& Home() {
  App();
  static TBenchHome home;
  return home;
}

// One round: a new main window, the list's 追加 of the first `count` links (not timed), then
// 設定 timed until the first boring is shown. The process CPU seconds, or a negative number.
double SetupRound(TBenchHome& home, int count) {
  stratsum::TBedAccumulateForm form;
  form.show();
  QApplication::processEvents();
  const QString answer = home.Links.mid(0, count).join(u'\n');
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& fileName) {
    fileName = answer;
    return true;
  });
  double start = 0;
  // An empty document opens the list with its 追加, which the hook answers.
  TBoringListForm::ModalHook = [&](TBoringListForm& list) {
    start = ProcessCpuSeconds();
    list.ApplyButton->click();
  };
  form.mfSelectBoringClick();
  const double used = ProcessCpuSeconds() - start;
  TBoringListForm::ModalHook = {};
  SetFileDialogHook(previous);
  if (form.BoringTabs->count() != count || !form.CurrentData) return -1;
  return used;
}

void BM_SetupBorings(benchmark::State& state) {
  TBenchHome& home = Home();
  int sizes[] = {100, 1000, 8000};
  // ZR_BENCH_LARGEST replaces the 8,000 (a shorter run while profiling).
  if (const int largest = qEnvironmentVariableIntValue("ZR_BENCH_LARGEST"); largest > 1000 && largest <= 8000)
    sizes[2] = largest;
  if (home.Links.size() < 8000) {
    state.SkipWithError("the sample logs could not be linked");
    return;
  }
  for (auto _ : state) {
    double perBoring[3] = {};
    for (int s = 0; s < 3; ++s) {
      std::vector<double> rounds;
      for (int round = 0; round < Rounds(); ++round) {
        const double used = SetupRound(home, sizes[s]);
        if (used < 0) {
          state.SkipWithError("設定 did not give one tab per boring");
          return;
        }
        rounds.push_back(used);
      }
      std::sort(rounds.begin(), rounds.end());
      const double best = rounds.front(), median = rounds[rounds.size() / 2];
      perBoring[s] = best / sizes[s];
      std::printf("設定 of %5d borings: %8.3f s CPU, %7.1f us per boring (median %7.1f), x %.2f of 100\n", sizes[s],
                  best, perBoring[s] * 1e6, median / sizes[s] * 1e6, perBoring[s] / perBoring[0]);
      std::fflush(stdout);
    }
    const double worst = std::max(perBoring[1], perBoring[2]) / perBoring[0];
    ReportGoal(state, "設定, CPU per boring at the worst size / at 100 borings", worst, 2, "x");
    state.counters["us_per_boring_100"] = perBoring[0] * 1e6;
    state.counters["us_per_boring_1000"] = perBoring[1] * 1e6;
    state.counters["us_per_boring_8000"] = perBoring[2] * 1e6;
    state.counters["x_per_boring_8000"] = perBoring[2] / perBoring[0];
  }
}
BENCHMARK(BM_SetupBorings)->Iterations(1)->Unit(benchmark::kSecond);

void BM_AddBoring(benchmark::State& state) {
  TBenchHome& home = Home();
  const TBedAccumulateSettingData setting;
  // Each side reads the ten samples in turn.
  int nextTakeoff = 0, nextName = 0;
  auto takeoff = [&] {
    TAccumulateData data;
    benchmark::DoNotOptimize(LoadAccumulateDataFromFile(home.Samples[nextTakeoff++ % home.Samples.size()], data, setting));
    benchmark::DoNotOptimize(AccumulateUncountedLength(data));
  };
  auto nameOnly = [&] {
    QString name;
    benchmark::DoNotOptimize(ReadBoringNameFromFile(home.Samples[nextName++ % home.Samples.size()], name));
  };
  for (auto _ : state) takeoff();
  const TZrRatio ratio = InterleavedRatio(takeoff, nameOnly);
  ReportRatio(state, "x_name_only", ratio);
  std::printf("追加 with the take-off / reading the name alone, per boring: %.2f (least %.2f)\n", ratio.Median,
              ratio.Min);
}
BENCHMARK(BM_AddBoring)->Unit(benchmark::kMillisecond);

}  // namespace
