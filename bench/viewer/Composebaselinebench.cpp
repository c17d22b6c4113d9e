// The screen's compose time of every sample against an earlier commit's: each sample file of the
// samples folder (read at run time; --samples=<folder> names another) composed on A4 and on A3
// as the viewer's screen composes it, once with today's page and drawing libraries and once with
// those of the commit the build names (ZR_COMPOSE_BASELINE), both loaded into this one process
// (Composesamplesmodule.cpp, built against each) and timed in turns, round by round, on the
// process's CPU clock (InterleavedRatio). Each page's ratio is printed; the goals: the pages
// summed (each page's ratio weighed by its time) and the median page within 5 % of the earlier
// commit's, and the verdict printed after them. --planted-work-ms=N adds N ms of CPU work to each
// of today's pages, to show that the goals see it. A build without the earlier commit's sources
// (a shallow clone) says so and exits 0.

#include "ZrBenchApp.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrBenchMain.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

#ifdef ZR_COMPOSE_SKIPPED
// Built without the earlier commit's sources: the bench says why and times nothing.
const bool kSkipped = ZrBenchAtStart([](int, char**) {
  std::printf("bench_viewer_compose_baseline skipped: %s\n", ZR_COMPOSE_SKIPPED);
  return 0;
});
#else

QString gSamples = QStringLiteral(ZR_BENCH_DATA "/boring-xml");
double gPlantedMs = 0;
const bool kSamples = ZrBenchOption("--samples=", [](const char* v) { gSamples = QString::fromLocal8Bit(v); });
const bool kPlanted = ZrBenchOption("--planted-work-ms=", [](const char* v) { gPlantedMs = std::atof(v); });

// The three functions of one build of the compose unit, loaded on its own: its page and drawing
// libraries (of the same names' symbols as the other build's) stay out of the process's global
// scope.
struct TComposer {
  void* Library = nullptr;
  void* (*Open)(const char*, const char*, int, int) = nullptr;
  int (*Run)(void*) = nullptr;
  void (*Close)(void*) = nullptr;
  std::string Error;

  explicit TComposer(const char* path) {
    Library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!Library) {
      Error = dlerror();
      return;
    }
    Open = reinterpret_cast<decltype(Open)>(dlsym(Library, "ZrComposeOpen"));
    Run = reinterpret_cast<decltype(Run)>(dlsym(Library, "ZrComposeRun"));
    Close = reinterpret_cast<decltype(Close)>(dlsym(Library, "ZrComposeClose"));
    if (!Open || !Run || !Close) Error = std::string(path) + ": the compose functions are missing";
  }
  bool Ready() const { return Error.empty(); }
};

void SpinCpu(double ms) {
  if (ms <= 0) return;
  const auto end = TProcessCpuClock::now() + std::chrono::microseconds(static_cast<long long>(ms * 1000));
  volatile unsigned sink = 0;
  while (TProcessCpuClock::now() < end) sink = sink + 1;
}

// The CPU milliseconds of one call, the least of a few.
template <class Work>
double CallMs(Work&& work) {
  double least = 1e300;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = TProcessCpuClock::now();
    work();
    least = std::min(least, std::chrono::duration<double, std::milli>(TProcessCpuClock::now() - t0).count());
  }
  return least;
}

void BM_SamplesComposedAgainstBaseline(benchmark::State& state) {
  ZrBenchApplication("bench_viewer_compose_baseline");
  static TComposer today(ZR_COMPOSE_TODAY), baseline(ZR_COMPOSE_BASELINE_MODULE);
  if (!today.Ready() || !baseline.Ready()) {
    state.SkipWithError((today.Error + " " + baseline.Error).c_str());
    return;
  }
  const QStringList files = QDir(gSamples).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
  if (!ZrBenchDidWork(state, !files.isEmpty(), "no sample in the samples folder")) return;
  const std::string hach = ZR_BENCH_HACH;
  double summedToday = 0, summedBaseline = 0;
  std::vector<std::pair<double, std::string>> ratios;  // each page's median, with the page
  for (auto _ : state) {
    for (const QString& file : files) {
      const std::string path = QDir(gSamples).filePath(file).toStdString();
      for (const auto& [width, name] : {std::pair<int, const char*>{1, "A4"}, {2, "A3"}}) {
        void* ours = today.Open(path.c_str(), hach.c_str(), 0, width);
        void* theirs = baseline.Open(path.c_str(), hach.c_str(), 0, width);
        if (!ours || !theirs) {
          if (ours) today.Close(ours);
          if (theirs) baseline.Close(theirs);
          std::printf("%s: not readable, left out\n", file.toStdString().c_str());
          continue;
        }
        int drawnToday = 0, drawnBaseline = 0;
        const auto composeToday = [&] {
          drawnToday = today.Run(ours);
          SpinCpu(gPlantedMs);
        };
        const auto composeBaseline = [&] { drawnBaseline = baseline.Run(theirs); };
        // A page's two sides compared to a few per cent: 15 rounds and a second at least.
        const TZrRatio ratio = InterleavedRatio<TProcessCpuClock>(composeToday, composeBaseline, 15, 1.0);
        const double baselineMs = CallMs(composeBaseline);
        today.Close(ours);
        baseline.Close(theirs);
        if (!ZrBenchDidWork(state, drawnToday > 0 && drawnBaseline > 0, "a page drew nothing")) return;
        const std::string page = file.toStdString() + " " + name;
        std::printf("%s, today over " ZR_COMPOSE_BASELINE_NAME
                    ": %.3f x median (least %.3f, %d rounds; %.1f ms, %d drawing calls against %d)\n",
                    page.c_str(), ratio.Median, ratio.Min, ratio.Rounds, baselineMs, drawnToday, drawnBaseline);
        std::fflush(stdout);
        ratios.emplace_back(ratio.Median, page);
        summedToday += ratio.Median * baselineMs;
        summedBaseline += baselineMs;
      }
    }
  }
  if (!ZrBenchDidWork(state, !ratios.empty() && summedBaseline > 0, "no page composed")) return;
  std::sort(ratios.begin(), ratios.end());
  const double median = ratios.size() % 2 ? ratios[ratios.size() / 2].first
                                          : (ratios[ratios.size() / 2 - 1].first + ratios[ratios.size() / 2].first) / 2;
  const double summed = summedToday / summedBaseline;
  state.counters["pages"] = static_cast<double>(ratios.size());
  state.counters["x_summed"] = summed;
  state.counters["x_median"] = median;
  state.counters["x_max"] = ratios.back().first;
  const bool summedMet =
      ReportGoal(state, "the pages summed, today over " ZR_COMPOSE_BASELINE_NAME, summed, 1.05, "x");
  const bool medianMet =
      ReportGoal(state, "the median page, today over " ZR_COMPOSE_BASELINE_NAME, median, 1.05, "x");
  std::printf("verdict: today's page and drawing libraries compose the samples %s " ZR_COMPOSE_BASELINE_NAME
              "'s (summed %.3f x, median page %.3f x; slowest page %.3f x, %s; fastest %.3f x, %s)\n",
              summedMet && medianMet ? "within the goal of" : "SLOWER than the goal allows against", summed, median,
              ratios.back().first, ratios.back().second.c_str(), ratios.front().first, ratios.front().second.c_str());
  std::fflush(stdout);
}
BENCHMARK(BM_SamplesComposedAgainstBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
