// The main of every bench: the benchmark library's, with the bench's own options and start taken
// first, every goal summed up at the end, and the exit status 1 when a goal was missed or a case
// failed (0 otherwise). --stricter-goals makes every goal 100 times stricter (--stricter-goals=N
// N times, for a figure that lies more than 100 times inside its goal).
//
//   build/bench/<name> [--stricter-goals[=N]] [--benchmark_filter=...] [the bench's own options]

#include "ZrBenchGoal.h"
#include "ZrBenchMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The console's report, with every case's goals taken from the runs it made and its failure
// noted.
class TGoalReporter : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only, as the library's own console report.
  TGoalReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
  std::vector<std::string> Failed;
  void ReportRuns(const std::vector<Run>& reports) override {
    if (!reports.empty()) ZrBenchGoals().Finish(reports.front().benchmark_name());
    for (const Run& run : reports) {
      if (run.error_occurred) Failed.push_back(run.benchmark_name() + ": " + run.error_message);
      for (const auto& seen : ZrBenchHooks().Runs) seen(run);
    }
    ConsoleReporter::ReportRuns(reports);
  }
};

}  // namespace

int main(int argc, char** argv) {
  for (const auto& start : ZrBenchHooks().Starts)
    if (const int status = start(argc, argv); status >= 0) return status;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    bool taken = false;
    if (i > 0 && std::strcmp(argv[i], "--stricter-goals") == 0) {
      ZrBenchGoals().Strictness = 100;
      taken = true;
    } else if (i > 0 && std::strncmp(argv[i], "--stricter-goals=", 17) == 0) {
      const double factor = std::atof(argv[i] + 17);
      if (!(factor >= 1)) {
        std::fprintf(stderr, "%s: --stricter-goals= takes a factor of 1 or more\n", argv[0]);
        return 1;
      }
      ZrBenchGoals().Strictness = factor;
      taken = true;
    }
    for (const auto& [prefix, take] : ZrBenchHooks().Options)
      if (!taken && i > 0 && std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) {
        take(argv[i] + prefix.size());
        taken = true;
      }
    if (!taken) rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  rest.push_back(nullptr);
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
  TGoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& end : ZrBenchHooks().Ends) end();
  benchmark::Shutdown();

  const TZrBenchGoals& goals = ZrBenchGoals();
  int missed = 0;
  for (const auto& [name, goal] : goals.Done) missed += goal.Met ? 0 : 1;
  char stricter[64] = "";
  if (goals.Strictness != 1) std::snprintf(stricter, sizeof stricter, " (%g times stricter)", goals.Strictness);
  std::printf("\ngoals%s: %d, %d met, %d MISSED; %d cases failed\n", stricter, int(goals.Done.size()),
              int(goals.Done.size()) - missed, missed, int(reporter.Failed.size()));
  for (const auto& [name, goal] : goals.Done) std::printf("  %s  %s\n", name.c_str(), goal.Line.c_str());
  for (const std::string& failed : reporter.Failed) std::printf("  failed: %s\n", failed.c_str());
  std::fflush(stdout);
  return missed > 0 || !reporter.Failed.empty() ? 1 : 0;
}
