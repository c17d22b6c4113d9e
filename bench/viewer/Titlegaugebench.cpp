// The title block's gauges against those of commit 5fee7aef, whose value search walked the moves
// within 2.5 mm alone (Titlegaugeearlier.cpp): every whole-degree direction 0° to 359°, angle and
// slope 0°, on both page widths, the three arrows with their values placed as the title block
// draws them (DrawGauges), the 720 title blocks of a side timed as one sweep and the two sides'
// sweeps in turns on the thread's CPU clock (InterleavedRatio). Goal: the sweeps summed, today's
// within the earlier commit's time (at most 1.0 x). Printed beside it, per width: the median
// title block of either side and the least and greatest ratio of one title block (each side's
// title block at the least of its rounds).

#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Titlegauge.h"
#include "Titlegaugeearlier.h"
#include "ZrBenchApp.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrTextFace.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kDegrees = 360;
constexpr int kWidths = 2;  // page size 1 (A4) and 2 (A3)

using TDrawGauges = void (*)(TZrDrawIF&, int, const TFixFloat&, const TFixFloat&, const TFixFloat&);

// One side: its gauges drawn on a recording facade, and each title block's least CPU time.
struct TSide {
  TDrawGauges Draw;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TZrDrawIF> Facade;
  std::vector<double> LeastMs = std::vector<double>(kWidths * kDegrees, 1e300);
  int Texts = 0;  // the values the last sweep drew

  explicit TSide(TDrawGauges draw) : Draw(draw) {
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Facade = std::make_unique<TZrDrawIF>(std::move(back), 1);
  }
  // The 720 title blocks, each timed.
  void Sweep() {
    Recorder->Clear();
    const TFixFloat level(2, 0);
    std::size_t k = 0;
    for (int width = 1; width <= kWidths; ++width)
      for (int degree = 0; degree < kDegrees; ++degree, ++k) {
        const auto t0 = TThreadCpuClock::now();
        Draw(*Facade, width, level, TFixFloat(2, degree * 100), level);
        LeastMs[k] = std::min(LeastMs[k], std::chrono::duration<double, std::milli>(TThreadCpuClock::now() - t0).count());
      }
    Texts = 0;
    for (const TZrDrawCall& call : Recorder->Calls()) Texts += call.Name == u"DrawString" ? 1 : 0;
  }
};

void BM_TitleGaugesAgainstEarlierSearch(benchmark::State& state) {
  ZrBenchApplication("bench_viewer_gauges");
  if (!ZrBenchDidWork(state, ZrFontsAvailable(), "the IPAex fonts are not installed")) return;
  SetOutputLanguage(olJapanese);
  TSide today(&DrawGauges), earlier(&ZrEarlierGauge::DrawGauges);
  TZrRatio ratio;
  for (auto _ : state)
    ratio = InterleavedRatio<TThreadCpuClock>([&] { today.Sweep(); }, [&] { earlier.Sweep(); }, 15, 1.0);
  if (!ZrBenchDidWork(state, today.Texts == 3 * kWidths * kDegrees && earlier.Texts == today.Texts,
                      "a title block drew fewer than its three values"))
    return;
  for (int width = 0; width < kWidths; ++width) {
    const auto first = static_cast<std::ptrdiff_t>(width * kDegrees);
    const std::vector<double> ours(today.LeastMs.begin() + first, today.LeastMs.begin() + first + kDegrees);
    const std::vector<double> theirs(earlier.LeastMs.begin() + first, earlier.LeastMs.begin() + first + kDegrees);
    double least = 1e300, most = 0;
    for (int d = 0; d < kDegrees; ++d) {
      least = std::min(least, ours[d] / theirs[d]);
      most = std::max(most, ours[d] / theirs[d]);
    }
    const char* name = width == 0 ? "A4" : "A3";
    std::printf("%s: median title block %.4f ms today, %.4f ms at 5fee7aef; one title block %.2f x to %.2f x\n", name,
                ZrMedian(ours), ZrMedian(theirs), least, most);
    state.counters[std::string(name) + "_today_ms"] = ZrMedian(ours);
    state.counters[std::string(name) + "_5fee7aef_ms"] = ZrMedian(theirs);
  }
  ReportRatio(state, "x_summed", ratio);
  ReportGoal(state, "the 720 title blocks' gauges summed, today's search over 5fee7aef's, thread CPU", ratio, 1.0);
}
BENCHMARK(BM_TitleGaugesAgainstEarlierSearch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
