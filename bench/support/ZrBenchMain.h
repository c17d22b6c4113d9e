#pragma once
// What a bench hands the benches' one main (ZrBenchMain.cpp) instead of a main of its own: an
// option of its own, work before the benchmark library starts (a child process's part), and a
// look at every case's result or work after all cases ran. Each is registered from a namespace
// scope initializer:  const bool kCorpus = ZrBenchOption("--corpus=", [](const char* v) {...});

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct TZrBenchHooks {
  std::vector<std::pair<std::string, std::function<void(const char*)>>> Options;
  std::vector<std::function<int(int, char**)>> Starts;
  std::vector<std::function<void(const benchmark::BenchmarkReporter::Run&)>> Runs;
  std::vector<std::function<void()>> Ends;
};
inline TZrBenchHooks& ZrBenchHooks() {
  static TZrBenchHooks hooks;
  return hooks;
}

// An argument starting with `prefix` is this bench's: `take` gets what follows the prefix.
inline bool ZrBenchOption(const char* prefix, std::function<void(const char*)> take) {
  ZrBenchHooks().Options.emplace_back(prefix, std::move(take));
  return true;
}
// Runs first with the whole command line; a result of 0 or more ends the process with it.
inline bool ZrBenchAtStart(std::function<int(int, char**)> start) {
  ZrBenchHooks().Starts.push_back(std::move(start));
  return true;
}
// Sees every case's reported run.
inline bool ZrBenchOnRun(std::function<void(const benchmark::BenchmarkReporter::Run&)> seen) {
  ZrBenchHooks().Runs.push_back(std::move(seen));
  return true;
}
// Runs after every case, before the goals are summed up (goals over several cases go here).
inline bool ZrBenchAtEnd(std::function<void()> end) {
  ZrBenchHooks().Ends.push_back(std::move(end));
  return true;
}
