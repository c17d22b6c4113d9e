#pragma once
// The clock of the benches' peer ratios: the calling thread's CPU time. On a shared, loaded
// machine the wall clock also counts the time other processes hold the cores, and the ratios
// would measure them.

#include <chrono>
#include <cstdint>
#include <ctime>

struct TThreadCpuClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<TThreadCpuClock>;
  static constexpr bool is_steady = true;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec));
  }
};

// CPU seconds per call of `run`, after one warm-up call, timed for at least a quarter of a
// second.
template <class F>
double SecondsPerRun(F&& run) {
  using Clock = TThreadCpuClock;
  run();
  int runs = 0;
  const auto start = Clock::now();
  double elapsed = 0;
  do {
    run();
    ++runs;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < 0.25);
  return elapsed / runs;
}
