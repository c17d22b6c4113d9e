#pragma once
// The clock of the benches' peer ratios: the calling thread's CPU time. On a shared, loaded
// machine the wall clock also counts the time other processes hold the cores, and the ratios
// would measure them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

// A CPU-time clock of clock_gettime: the calling thread's or the whole process's.
template <clockid_t Id>
struct TCpuClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<TCpuClock>;
  static constexpr bool is_steady = true;
  static time_point now() {
    timespec t{};
    clock_gettime(Id, &t);
    return time_point(duration(std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec));
  }
};

using TThreadCpuClock = TCpuClock<CLOCK_THREAD_CPUTIME_ID>;
// The CPU time of the whole process, every thread of it: the clock of work that Qt spreads over
// its pooled threads (large fills and image blends, smooth scaling, image conversions), whose
// calling thread mostly waits.
using TProcessCpuClock = TCpuClock<CLOCK_PROCESS_CPUTIME_ID>;

// The median of the figures (0 for none).
inline double ZrMedian(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  const std::size_t n = figures.size();
  if (n == 0) return 0;
  return n % 2 ? figures[n / 2] : (figures[n / 2 - 1] + figures[n / 2]) / 2;
}

// A ratio of two sides timed in rounds: the median of the per-round ratios (the figure a goal
// holds on), the least of them, and the number of rounds.
struct TZrRatio {
  double Median = 0, Min = 0;
  int Rounds = 0;
  std::vector<double> Each;  // every round's, in order of size

  TZrRatio() = default;
  explicit TZrRatio(std::vector<double> each) : Each(std::move(each)) {
    std::sort(Each.begin(), Each.end());
    Rounds = int(Each.size());
    if (Each.empty()) return;
    Median = ZrMedian(Each);
    Min = Each.front();
  }
  // The median where a single figure is taken (a bench written when the ratio was one figure:
  // `double r = InterleavedRatio(...)`, `state.counters["x"] = InterleavedRatio(...)`).
  operator double() const { return Median; }
  operator benchmark::Counter() const { return benchmark::Counter(Median); }
  // The same ratio times `factor` (a ratio per call made one per metre, per sheet).
  TZrRatio Scaled(double factor) const {
    std::vector<double> each = Each;
    for (double& r : each) r *= factor;
    return TZrRatio(std::move(each));
  }
  // The other side's over this side's, round by round.
  TZrRatio Inverse() const {
    std::vector<double> each;
    for (double r : Each) each.push_back(r > 0 ? 1 / r : 0.0);
    return TZrRatio(std::move(each));
  }
};

// The ratio of the CPU time of `ours` to that of `theirs` per call, the two run in turns after
// one warm-up call each: at least 9 rounds (minRounds) and half a second (minSeconds) together,
// each round long enough to time (each side called as often as it takes to fill a few
// milliseconds), the side that goes first swapped every round (the second finds the caches warm
// from the first). A
// change in the machine's load weighs on both sides alike. Work that uses threads is timed on
// TProcessCpuClock. A ratio held to a few per cent asks for more rounds and seconds (a loaded
// machine spreads single rounds by tens of per cent).
template <class Clock = TThreadCpuClock, class A, class B>
TZrRatio InterleavedRatio(A&& ours, B&& theirs, int minRounds = 9, double minSeconds = 0.5) {
  constexpr double kSide = 0.004;  // seconds of each side in a round, at least
  const auto seconds = [](auto&& work, int calls) {
    const auto t0 = Clock::now();
    for (int i = 0; i < calls; ++i) work();
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  const auto callsFor = [&](double once) {
    return once >= kSide ? 1 : once <= kSide / 10000 ? 10000 : int(std::ceil(kSide / once));
  };
  const int a = callsFor(seconds(ours, 1));
  const int b = callsFor(seconds(theirs, 1));
  std::vector<double> ratios;
  double spent = 0;
  while (ratios.size() < static_cast<std::size_t>(minRounds) || spent < minSeconds) {
    const bool oursFirst = ratios.size() % 2 == 0;
    double ta = 0, tb = 0;
    if (oursFirst) ta = seconds(ours, a);
    tb = seconds(theirs, b);
    if (!oursFirst) ta = seconds(ours, a);
    spent += ta + tb;
    ratios.push_back(tb > 0 ? (ta / a) / (tb / b) : 0.0);
  }
  return TZrRatio(std::move(ratios));
}
