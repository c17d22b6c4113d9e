// The screen's compose time of every sample against an earlier commit's: each sample file of the
// samples folder (read at run time; --samples=<folder> names another) composed on A4 and on A3
// as the viewer's screen composes it, with today's page and drawing libraries and with those of
// the commit the build names (ZR_COMPOSE_BASELINE), each side in a process of its own. The bench
// starts itself as a child (--compose-child) that loads the one build of the compose unit
// (Composesamplesmodule.cpp), opens every page and composes each once untimed, then composes the
// page it is asked for on its process's CPU clock, timing that compose alone. Each round starts
// three children, today's, the earlier commit's and a second of today's, and has them compose
// every page in turn, twelve passes over the pages, no child twice in a row and each after
// each other child as often (--rounds=N rounds, 4 by default, each with new children). A side's
// figure is its least compose of each page, summed over the pages. The goals: the pages summed
// and the median page within 5 % of the earlier commit's, and the verdict printed after them;
// beside it the null pair, today's libraries in their two children, within 2 % of each other
// either way (the margin the verdict's figure holds to). --planted-work-ms=N adds N ms of CPU
// work to each page of today's first child, to show that the goals, the null pair's among them,
// see it. A build without the earlier commit's sources (a shallow clone) says so and exits 0.

#include "ZrBenchApp.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrBenchMain.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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
int gRounds = 4;
const bool kSamples = ZrBenchOption("--samples=", [](const char* v) { gSamples = QString::fromLocal8Bit(v); });
const bool kPlanted = ZrBenchOption("--planted-work-ms=", [](const char* v) { gPlantedMs = std::atof(v); });
const bool kRounds = ZrBenchOption("--rounds=", [](const char* v) { gRounds = std::max(1, std::atoi(v)); });

// The timed passes of a round over the pages, after the children's untimed one.
constexpr int kTimedPasses = 12;

// The three functions of one build of the compose unit, loaded on its own.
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

// The pages of a samples folder: each sample file on A4 (page width 1), then on A3 (2).
struct TPage {
  std::string Path, Name;
  int Width = 1;
};
std::vector<TPage> PagesOf(const QString& folder) {
  std::vector<TPage> pages;
  const QDir dir(folder);
  for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
    for (const auto& [width, name] : {std::pair<int, const char*>{1, "A4"}, {2, "A3"}})
      pages.push_back({dir.filePath(file).toStdString(), file.toStdString() + " " + name, width});
  return pages;
}

// The child's part: the one build of the compose unit loaded, every page of the samples folder
// opened and composed once untimed, each page that could not be read named ("unreadable
// <index>"), then "ready"; from then on each line "<index>" read composes that page once on the
// process's CPU clock (plantedMs of work added) and answers "<ms> <drawing calls>", until the
// input ends. Exit status 1 when the build does not load.
int RunChild(const char* module, const QString& samples, double plantedMs) {
  ZrBenchApplication("bench_viewer_compose_baseline");
  TComposer composer(module);
  if (!composer.Ready()) {
    std::fprintf(stderr, "%s\n", composer.Error.c_str());
    return 1;
  }
  const std::vector<TPage> pages = PagesOf(samples);
  const std::string hach = ZR_BENCH_HACH;
  std::vector<void*> open;
  for (const TPage& page : pages) open.push_back(composer.Open(page.Path.c_str(), hach.c_str(), 0, page.Width));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (open[i]) composer.Run(open[i]);
    else std::printf("unreadable %zu\n", i);
  }
  std::printf("ready\n");
  std::fflush(stdout);
  char line[64];
  while (std::fgets(line, sizeof line, stdin)) {
    const std::size_t i = std::strtoul(line, nullptr, 10);
    if (i >= pages.size() || !open[i]) {
      std::printf("-1 0\n");
    } else {
      const auto t0 = TProcessCpuClock::now();
      const int drawn = composer.Run(open[i]);
      SpinCpu(plantedMs);
      std::printf("%.6f %d\n", std::chrono::duration<double, std::milli>(TProcessCpuClock::now() - t0).count(), drawn);
    }
    std::fflush(stdout);
  }
  for (void* page : open)
    if (page) composer.Close(page);
  return 0;
}

const bool kChild = ZrBenchAtStart([](int argc, char** argv) {
  if (argc < 5 || std::strcmp(argv[1], "--compose-child") != 0) return -1;
  return RunChild(argv[2], QString::fromLocal8Bit(argv[3]), std::atof(argv[4]));
});

// One side of the comparison: the build its children load, the work planted in them, its child
// of the round, and each page's least compose over all its children (negative: none yet).
struct TSide {
  const char* Name;
  const char* Module;
  double PlantedMs;
  std::vector<double> LeastMs, RoundLeastMs;  // over every round, over this round
  std::vector<int> Drawn;
  std::vector<bool> Unreadable;
  std::unique_ptr<QProcess> Child;
  std::string Error;  // why its child failed

  TSide(const char* name, const char* module, std::size_t pages, double plantedMs = 0)
      : Name(name), Module(module), PlantedMs(plantedMs), LeastMs(pages, -1), Drawn(pages, 0), Unreadable(pages, false) {}

  // The next line of the child's answer; empty when it has ended or said nothing for ten minutes.
  QByteArray Answer() {
    while (!Child->canReadLine())
      if (!Child->waitForReadyRead(600000)) return {};
    return Child->readLine().trimmed();
  }
  // A new child started, through its untimed pass; false (with Error) when it failed.
  bool Start(std::size_t pages) {
    Child = std::make_unique<QProcess>();
    Child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--compose-child"), QString::fromLocal8Bit(Module), gSamples,
                  QString::number(PlantedMs, 'g', 17)});
    RoundLeastMs.assign(pages, -1);
    for (QByteArray line = Answer(); line != "ready"; line = Answer()) {
      if (line.isEmpty()) return Fail("ended before its pages were composed");
      if (line.startsWith("unreadable ")) {
        const std::size_t i = line.mid(11).toULongLong();
        if (i < pages) Unreadable[i] = true;
      }
    }
    return true;
  }
  // Page i composed once by the child; false (with Error) when it failed.
  bool Compose(std::size_t i) {
    Child->write(QByteArray::number(qulonglong(i)) + '\n');
    const QList<QByteArray> words = Answer().split(' ');
    const double ms = words.size() == 2 ? words[0].toDouble() : -1;
    if (ms < 0) return Fail("gave no time for page " + std::to_string(i));
    Drawn[i] = words[1].toInt();
    if (LeastMs[i] < 0 || ms < LeastMs[i]) LeastMs[i] = ms;
    if (RoundLeastMs[i] < 0 || ms < RoundLeastMs[i]) RoundLeastMs[i] = ms;
    return true;
  }
  void Stop() {
    Child->closeWriteChannel();
    if (!Child->waitForFinished(60000)) Child->kill(), Child->waitForFinished();
    Child.reset();
  }
  bool Fail(const std::string& why) {
    Error = std::string(Name) + "'s child " + why + ": " + Child->readAllStandardError().trimmed().toStdString();
    return false;
  }
  double RoundMs() const {
    double sum = 0;
    for (double ms : RoundLeastMs) sum += std::max(ms, 0.0);
    return sum;
  }
};

void BM_SamplesComposedAgainstBaseline(benchmark::State& state) {
  ZrBenchApplication("bench_viewer_compose_baseline");
  const std::vector<TPage> pages = PagesOf(gSamples);
  if (!ZrBenchDidWork(state, !pages.empty(), "no sample in the samples folder")) return;
  TSide today("today", ZR_COMPOSE_TODAY, pages.size(), gPlantedMs);
  TSide baseline(ZR_COMPOSE_BASELINE_NAME, ZR_COMPOSE_BASELINE_MODULE, pages.size());
  TSide again("today again", ZR_COMPOSE_TODAY, pages.size());
  const std::vector<TSide*> sides{&today, &baseline, &again};
  for (auto _ : state) {
    for (int round = 0; round < gRounds; ++round) {
      for (TSide* side : sides)
        if (!side->Start(pages.size())) {
          state.SkipWithError(side->Error.c_str());
          return;
        }
      // Each page composed by each side in turn. A compose straight after one of its own
      // process's finds the caches warm from it, one after the other child of today's finds
      // today's code there, and the side that opens a page follows a compose of another page:
      // so no child composes twice in a row, each follows each other child as often, and each
      // opens the pages of as many passes. In a pass opened by X, with P and Q the two others,
      // the pages go in the orders X Q P and X P Q by turns, the last X P Q, as P opens the
      // next pass.
      std::vector<std::size_t> readable;
      for (std::size_t i = 0; i < pages.size(); ++i)
        if (!today.Unreadable[i] && !baseline.Unreadable[i] && !again.Unreadable[i]) readable.push_back(i);
      const std::size_t n = readable.size();
      for (int pass = 0; pass < kTimedPasses; ++pass) {
        const std::size_t x = static_cast<std::size_t>(pass + round) % 3;
        TSide* const opens = sides[x];
        TSide* const p = sides[(x + 1) % 3];
        TSide* const q = sides[(x + 2) % 3];
        for (std::size_t k = 0; k < n; ++k) {
          const std::size_t i = readable[k];
          const std::vector<TSide*> order =
              (n - 1 - k) % 2 ? std::vector<TSide*>{opens, q, p} : std::vector<TSide*>{opens, p, q};
          for (TSide* side : order)
            if (!side->Compose(i)) {
              state.SkipWithError(side->Error.c_str());
              return;
            }
        }
      }
      for (TSide* side : sides) side->Stop();
      std::printf("round %d: the pages summed, each child's least: today %.2f ms, " ZR_COMPOSE_BASELINE_NAME
                  " %.2f ms (%.3f x), today again %.2f ms (%.3f x)\n",
                  round + 1, today.RoundMs(), baseline.RoundMs(), today.RoundMs() / baseline.RoundMs(), again.RoundMs(),
                  today.RoundMs() / again.RoundMs());
      std::fflush(stdout);
    }
  }
  double summedToday = 0, summedBaseline = 0, summedAgain = 0;
  std::vector<std::pair<double, std::string>> ratios;  // each page's, with the page
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (today.Unreadable[i] || baseline.Unreadable[i] || again.Unreadable[i]) {
      std::printf("%s: not readable, left out\n", pages[i].Name.c_str());
      continue;
    }
    if (!ZrBenchDidWork(state, today.Drawn[i] > 0 && baseline.Drawn[i] > 0 && again.Drawn[i] > 0,
                        "a page drew nothing"))
      return;
    const double ratio = today.LeastMs[i] / baseline.LeastMs[i];
    std::printf("%s, today over " ZR_COMPOSE_BASELINE_NAME
                ": %.3f x (least %.2f ms against %.2f ms; today again %.2f ms; %d drawing calls against %d)\n",
                pages[i].Name.c_str(), ratio, today.LeastMs[i], baseline.LeastMs[i], again.LeastMs[i], today.Drawn[i],
                baseline.Drawn[i]);
    ratios.emplace_back(ratio, pages[i].Name);
    summedToday += today.LeastMs[i];
    summedBaseline += baseline.LeastMs[i];
    summedAgain += again.LeastMs[i];
  }
  std::fflush(stdout);
  if (!ZrBenchDidWork(state, !ratios.empty() && summedBaseline > 0 && summedAgain > 0, "no page composed")) return;
  std::sort(ratios.begin(), ratios.end());
  std::vector<double> each;
  for (const auto& r : ratios) each.push_back(r.first);
  const double median = ZrMedian(each);
  const double summed = summedToday / summedBaseline;
  const double null = summedToday / summedAgain;
  state.counters["pages"] = static_cast<double>(ratios.size());
  state.counters["rounds"] = gRounds;
  state.counters["x_summed"] = summed;
  state.counters["x_median"] = median;
  state.counters["x_max"] = ratios.back().first;
  state.counters["x_null"] = null;
  const bool summedMet =
      ReportGoal(state, "the pages summed, today over " ZR_COMPOSE_BASELINE_NAME, summed, 1.05, "x");
  const bool medianMet =
      ReportGoal(state, "the median page, today over " ZR_COMPOSE_BASELINE_NAME, median, 1.05, "x");
  std::printf("verdict: today's page and drawing libraries compose the samples %s " ZR_COMPOSE_BASELINE_NAME
              "'s (summed %.3f x, median page %.3f x; slowest page %.3f x, %s; fastest %.3f x, %s)\n",
              summedMet && medianMet ? "within the goal of" : "SLOWER than the goal allows against", summed, median,
              ratios.back().first, ratios.back().second.c_str(), ratios.front().first, ratios.front().second.c_str());
  std::fflush(stdout);
  const bool nullBelow =
      ReportGoal(state, "the null pair summed, today's first child over its second, no more than", null, 1.02, "x");
  const bool nullAbove = ReportGoal(state, "the null pair summed, today's first child over its second, no less than",
                                    null, 0.98, "x", TGoalSense::AtLeast);
  std::printf("null pair: today's libraries in two children of their own compose the samples at %.3f x of each other "
              "(summed %.2f ms against %.2f ms), %s\n",
              null, summedToday, summedAgain,
              nullBelow && nullAbove ? "within 2 %: the verdict's figure holds to that"
                                     : "OUTSIDE 2 %: the verdict's figure is not to be trusted to its margin");
  std::fflush(stdout);
}
BENCHMARK(BM_SamplesComposedAgainstBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
