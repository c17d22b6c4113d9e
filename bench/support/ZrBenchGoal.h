#pragma once
// A bench's goals: each figure printed beside its goal in the same run, "met" or "MISSED", and
// the counter "goal_met" of the case (1 every goal of it met, 0 one missed). The benches' one
// main (ZrBenchMain.cpp) lists every goal at the end and exits 1 when one was missed or a case
// failed; its option --stricter-goals makes every goal 100 times stricter, to show that each
// goal can miss.

#include "ZrBenchClock.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

enum class TGoalSense { AtMost, AtLeast };

// Every goal of the process: those of the case now running (a case runs several times, the last
// run is the one reported) and those of the cases done, with the case's name.
struct TZrBenchGoals {
  struct TGoal {
    std::string What, Line;
    bool Met = true;
  };
  double Strictness = 1;  // a goal "at most" divided by it, "at least" multiplied
  std::vector<TGoal> Running;
  std::vector<std::pair<std::string, TGoal>> Done;  // case, goal
  // The goals reported since the last case was done, the latest of each figure, given to `name`.
  void Finish(const std::string& name) {
    std::vector<TGoal> last;
    for (TGoal& g : Running) {
      bool seen = false;
      for (TGoal& l : last)
        if (l.What == g.What) l = g, seen = true;
      if (!seen) last.push_back(g);
    }
    for (TGoal& g : last) Done.emplace_back(name, std::move(g));
    Running.clear();
  }
};
inline TZrBenchGoals& ZrBenchGoals() {
  static TZrBenchGoals goals;
  return goals;
}

// Prints `value` beside its goal (made stricter when asked) and records it; true when met.
// `detail` (may be empty) follows the value, as the minimum and rounds of a ratio.
inline bool ZrRecordGoal(const char* what, double value, double goal, const char* unit, TGoalSense sense,
                         const std::string& detail = {}) {
  TZrBenchGoals& goals = ZrBenchGoals();
  goal = sense == TGoalSense::AtMost ? goal / goals.Strictness : goal * goals.Strictness;
  const bool met = sense == TGoalSense::AtMost ? value <= goal : value >= goal;
  char line[512];
  std::snprintf(line, sizeof line, "%s: %.3f %s%s (goal: %s %g %s) %s", what, value, unit, detail.c_str(),
                sense == TGoalSense::AtMost ? "at most" : "at least", goal, unit, met ? "met" : "MISSED");
  std::printf("%s\n", line);
  std::fflush(stdout);
  goals.Running.push_back({what, line, met});
  return met;
}

inline void ZrMarkGoal(benchmark::State& state, bool met) {
  const auto it = state.counters.find("goal_met");
  const bool before = it == state.counters.end() || it->second.value != 0;
  state.counters["goal_met"] = before && met ? 1 : 0;
}

inline bool ReportGoal(benchmark::State& state, const char* what, double value, double goal, const char* unit,
                       TGoalSense sense = TGoalSense::AtMost) {
  const bool met = ZrRecordGoal(what, value, goal, unit, sense);
  ZrMarkGoal(state, met);
  return met;
}

// A goal on a ratio of two sides run in turns: held on the median of the rounds, the minimum
// and the number of rounds printed beside it.
inline bool ReportGoal(benchmark::State& state, const char* what, const TZrRatio& ratio, double goal,
                       TGoalSense sense = TGoalSense::AtMost) {
  char detail[96];
  std::snprintf(detail, sizeof detail, " median (least %.3f, %d rounds)", ratio.Min, ratio.Rounds);
  const bool met = ZrRecordGoal(what, ratio.Median, goal, "x", sense, detail);
  ZrMarkGoal(state, met);
  return met;
}

// A goal on figures gathered over several cases, reported after the run.
inline bool ReportGoal(const char* what, double value, double goal, const char* unit,
                       TGoalSense sense = TGoalSense::AtMost) {
  const bool met = ZrRecordGoal(what, value, goal, unit, sense);
  ZrBenchGoals().Finish("(after the run)");
  return met;
}

// A ratio of two sides as two counters: `name` its median, `name`_min its least round.
inline void ReportRatio(benchmark::State& state, const std::string& name, const TZrRatio& ratio) {
  state.counters[name] = ratio.Median;
  state.counters[name + "_min"] = ratio.Min;
}

// The timed loop of a case with `work` as its body, each call timed on `Clock`: the CPU
// milliseconds a call (the figure of a goal "so many ms a call on one core").
template <class Clock = TThreadCpuClock, class Work>
double ZrTimedLoopMs(benchmark::State& state, Work&& work) {
  typename Clock::duration total{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    work();
    total += Clock::now() - t0;
  }
  return state.iterations() ? std::chrono::duration<double, std::milli>(total).count() / double(state.iterations())
                            : 0.0;
}

// The guard of a case whose timed work might do nothing (and so meet any goal): the case fails
// unless `done`, and the main counts it as failed.
inline bool ZrBenchDidWork(benchmark::State& state, bool done, const char* what) {
  if (!done) {
    std::printf("did not do its work: %s\n", what);
    std::fflush(stdout);
    state.SkipWithError(what);
  }
  return done;
}
