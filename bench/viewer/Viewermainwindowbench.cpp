// The real main window of the viewer, from its construction with a file on the command line to
// its first painted page: the window built, shown, the file read, the page composed and the
// page view painted, in the process's CPU time. Qt's platform start-up and the QApplication
// are not counted, nor the window's destruction.
// BM_ViewerWindowToItsFirstPage/fresh is what a user opening the file pays: each run a new
// process of this bench (the first window of a process loads the fonts, styles and hatch set
// the later ones find made), which times its one window and reports it. Goal: 100 ms or less on
// one core for the largest sample, the median of the rounds (the least, median and greatest
// printed). The /again case is a further window in the same process, and the empty window,
// built and painted without a file, what the window costs of its own.
//
//   build/bench/bench_viewer_window [--benchmark_filter=...]
#include "ZrBenchApp.h"
#include "Basicboringlogappsetting.h"
#include "Logviewermain.h"
#include "Logviewersetting.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrBenchMain.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QElapsedTimer>
#include <QEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

QApplication& App() {
  static QApplication* app = [] {
    QApplication* made = &ZrBenchApplication("bench_viewer_window");
    QApplication::setApplicationName(QStringLiteral("stratview"));
    return made;
  }();
  return *app;
}

// Counts the paint events of the object it watches.
class TPaintCounter : public QObject {
 public:
  int Count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return QObject::eventFilter(watched, event);
  }
};

struct TSetting {
  TSetting() {
    App();
    // The program folder of the build, which ships the standard hatch set.
    ZrSetProgramFolder(QStringLiteral(ZR_PROGRAM_FOLDER));
    SetPlatformMessageHook([](const TZrPlatformMessage&) { return 0; });
    TBoringLogSetting::StaticObject();
    TLogViewerSetting::StaticObject();
  }
  TZrTempHome Home;
};

// One window for the command line, shown and run until its page view has painted; false when
// it did not paint within ten seconds or (with a file) opened no boring.
bool ShowUntilPainted(std::unique_ptr<TLogViewerMainForm>& form, const QStringList& arguments) {
  form = std::make_unique<TLogViewerMainForm>(arguments);
  TPaintCounter paints;
  form->LogView->installEventFilter(&paints);
  form->show();
  QElapsedTimer waited;
  waited.start();
  while (paints.Count == 0 && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  form->LogView->removeEventFilter(&paints);
  return paints.Count > 0 && (arguments.isEmpty() || !form->Borings.empty());
}

const QString kLargest = QStringLiteral(ZR_BENCH_DATA "/boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml");

// The child's side: one window for the arguments in this new process, its CPU time printed
// as "cpu_ms <value>"; the exit code says whether it painted.
int RunChild(const QStringList& arguments) {
  static TSetting setting;
  std::unique_ptr<TLogViewerMainForm> form;
  const auto t0 = TProcessCpuClock::now();
  const bool shown = ShowUntilPainted(form, arguments);
  const double ms = std::chrono::duration<double, std::milli>(TProcessCpuClock::now() - t0).count();
  std::printf("cpu_ms %.6f\n", ms);
  std::fflush(stdout);
  return shown ? 0 : 1;
}

// Each run one new process timing its one window; the time is the child's figure. The rounds'
// least, median and greatest figures are printed, and the goal is held against the median.
void RunFresh(benchmark::State& state, const QStringList& arguments, const char* what, double goal) {
  App();
  std::vector<double> rounds;
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--window-child")} + arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
      state.SkipWithError("the window painted no page");
      return;
    }
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.lastIndexOf("cpu_ms ");
    const double ms = at < 0 ? -1 : out.mid(at + 7).trimmed().toDouble();
    if (ms < 0) {
      state.SkipWithError("the child reported no time");
      return;
    }
    state.SetIterationTime(ms / 1000);
    rounds.push_back(ms);
  }
  std::sort(rounds.begin(), rounds.end());
  const std::size_t n = rounds.size();
  const double median = n % 2 ? rounds[n / 2] : (rounds[n / 2 - 1] + rounds[n / 2]) / 2;
  state.counters["min_ms"] = rounds.front();
  state.counters["median_ms"] = median;
  state.counters["max_ms"] = rounds.back();
  std::printf("%s over %zu rounds: min %.3f / median %.3f / max %.3f ms\n", what, n, rounds.front(), median,
              rounds.back());
  if (goal > 0) ReportGoal(state, (std::string(what) + ", median").c_str(), median, goal, "ms");
  std::fflush(stdout);
}

void RunWindow(benchmark::State& state, const QStringList& arguments, const char* what, double goal) {
  static TSetting setting;
  TProcessCpuClock::duration cpu{};
  for (auto _ : state) {
    std::unique_ptr<TLogViewerMainForm> form;
    const auto t0 = TProcessCpuClock::now();
    const bool shown = ShowUntilPainted(form, arguments);
    cpu += TProcessCpuClock::now() - t0;
    state.PauseTiming();
    form.reset();
    QApplication::processEvents();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("the window painted no page");
      return;
    }
  }
  const double ms = std::chrono::duration<double, std::milli>(cpu).count() / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = ms;
  if (goal > 0) ReportGoal(state, what, ms, goal, "ms");
  else std::printf("%s: %.3f ms\n", what, ms);
}

void BM_ViewerWindowToItsFirstPageFresh(benchmark::State& state) {
  RunFresh(state, {kLargest},
           "viewer window in a new process, largest sample on the command line to its first painted page, process CPU",
           100);
}
BENCHMARK(BM_ViewerWindowToItsFirstPageFresh)->Name("BM_ViewerWindowToItsFirstPage/fresh")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

void BM_ViewerWindowToItsFirstPageAgain(benchmark::State& state) {
  RunWindow(state, {kLargest}, "a further viewer window, largest sample to its first painted page, process CPU", 100);
}
BENCHMARK(BM_ViewerWindowToItsFirstPageAgain)->Name("BM_ViewerWindowToItsFirstPage/again")
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_EmptyViewerWindowPaintedFresh(benchmark::State& state) {
  RunFresh(state, {}, "empty viewer window in a new process to its first paint, process CPU", 0);
}
BENCHMARK(BM_EmptyViewerWindowPaintedFresh)->Name("BM_EmptyViewerWindowPainted/fresh")
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

void BM_EmptyViewerWindowPainted(benchmark::State& state) {
  RunWindow(state, {}, "a further empty viewer window to its first paint, process CPU", 0);
}
BENCHMARK(BM_EmptyViewerWindowPainted)->Name("BM_EmptyViewerWindowPainted/again")
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

// The child's part: a process started with --window-child times its one window and ends.
const bool kChild = ZrBenchAtStart([](int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--window-child") != 0) return -1;
  QStringList arguments;
  for (int i = 2; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return RunChild(arguments);
});
