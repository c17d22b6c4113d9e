#pragma once
// The clock of the benches' peer ratios: the calling thread's CPU time. On a shared, loaded
// machine the wall clock also counts the time other processes hold the cores, and the ratios
// would measure them.

#include <chrono>
#include <cstdint>
#include <ctime>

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

// The ratio of the CPU time of `ours` to that of `theirs`, the two run in turns, after one
// warm-up call each, for at least half a second together: a change in the machine's load
// while the bench runs weighs on both sides alike. Work that uses threads is timed on
// TProcessCpuClock.
template <class Clock = TThreadCpuClock, class A, class B>
double InterleavedRatio(A&& ours, B&& theirs) {
  ours();
  theirs();
  double a = 0, b = 0;
  do {
    const auto t0 = Clock::now();
    ours();
    const auto t1 = Clock::now();
    theirs();
    const auto t2 = Clock::now();
    a += std::chrono::duration<double>(t1 - t0).count();
    b += std::chrono::duration<double>(t2 - t1).count();
  } while (a + b < 0.5);
  return b > 0 ? a / b : 0.0;
}
