#pragma once
// A bench's own figure beside its goal, printed in the same run, and the counter "goal_met"
// (1 met, 0 missed), so that a run shows at once which goals hold.

#include <benchmark/benchmark.h>

#include <cstdio>

enum class TGoalSense { AtMost, AtLeast };

inline bool ReportGoal(benchmark::State& state, const char* what, double value, double goal, const char* unit,
                       TGoalSense sense = TGoalSense::AtMost) {
  const bool met = sense == TGoalSense::AtMost ? value <= goal : value >= goal;
  state.counters["goal_met"] = met ? 1 : 0;
  std::printf("%s: %.3f %s (goal: %s %g %s) %s\n", what, value, unit,
              sense == TGoalSense::AtMost ? "at most" : "at least", goal, unit, met ? "met" : "MISSED");
  std::fflush(stdout);
  return met;
}
