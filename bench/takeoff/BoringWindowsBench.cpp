// Speed of Stratsum's three windows that show one tab per boring: the calculation drawing
// (ボーリング毎の数量計算図), the detailed quantity table (ボーリング毎の数量計算表) and the
// laboratory-test table (ボーリング毎の室内試験数量表), over 100, 1,000 and 8,000 borings (the ten
// sample logs taken off once and repeated under new names and files).
//
//   BM_BoringWindows   per window and size: the window made, its tabs filled, shown and its first
//                      boring drawn (the open), and a switch between the first tab and one near
//                      the end, each the least process CPU of several rounds. The open's cost
//                      per boring is taken above a one-boring open run in turns with it, the
//                      median of the rounds' (open(n) - open(1)) / (n - 1),
//                      so that the fixed cost does not hide growth. Goals, printed with their
//                      verdicts: the open of 8,000 borings in under 1 s of CPU; its cost per
//                      boring and the tab switch at 8,000 within 1.5 x those at 100.
//
//   build/bench/bench_takeoff_boring_windows [--benchmark_filter=...]
// ZR_BENCH_SAMPLES names another folder of logs (*.xml) at run time; ZR_BENCH_ROUNDS the rounds
// per size (3; at least 10 up to 1,000 borings).

#include "ZrBenchApp.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "TakeoffBenchRun.h"

#include "Accumulateboringsumsheet.h"
#include "Accumulatedata.h"
#include "Accumulatelabotestsumsheet.h"
#include "Accumulatepreview.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringtabbar.h"
#include "Loadaccumulatedata.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

constexpr double kGrowthGoal = 1.5;
constexpr double kOpenGoalSeconds = 1.0;

// The samples taken off once, with the standard hatch set.
struct TSamples {
  std::vector<TAccumulateData> Datas;
  TBoringHachData Hatches;
  bool HatchesRead = false;
};

const TSamples& Samples() {
  static const TSamples samples = [] {
    TSamples made;
    TZrMessageRecorder quiet(ZrMsgOk);
    const TBedAccumulateSettingData setting;
    const QDir dir(SamplesFolder());
    for (const QString& name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
      TAccumulateData data;
      if (LoadAccumulateDataFromFile(dir.filePath(name), data, setting)) made.Datas.push_back(std::move(data));
    }
    TBedAccumulateSettingData hatched;
    made.HatchesRead =
        hatched.hach_data.LoadFromFile(QStringLiteral(ZR_BENCH_DATA "/../../drawing/hatch/data/default.vbhach"));
    made.Hatches = hatched.hach_data;
    return made;
  }();
  return samples;
}

// `count` borings, the samples in turn under new names and files, sorted as the windows sort.
std::unique_ptr<TBedAccumulateSettingData> Document(int count) {
  const TSamples& samples = Samples();
  auto document = std::make_unique<TBedAccumulateSettingData>();
  document->hach_data = samples.Hatches;
  document->show_labo_test = true;
  for (int i = 0; i < count; ++i) {
    TAccumulateData data = samples.Datas[static_cast<std::size_t>(i) % samples.Datas.size()];
    const QString number = QString::number(i).rightJustified(5, u'0');
    data.boring = QStringLiteral("B-") + number;
    data.org_file = QStringLiteral("/survey/logs/B") + number + QStringLiteral(".xml");
    document->datas.push_back(std::move(data));
  }
  document->CollectLaboTests();
  document->SortDatas();
  return document;
}

// One window over a document: made, filled and shown, then driven by its tabs.
struct TWindow {
  std::unique_ptr<QWidget> Form;
  stratsum::TBoringTabBar* Tabs = nullptr;
};

struct TWindowKind {
  const char* Name;
  std::function<TWindow(TBedAccumulateSettingData&)> Open;
};

// The window made over the document, its tabs filled from the first boring, and shown.
template <class Form>
TWindow Open(TBedAccumulateSettingData& document, stratsum::TBoringTabBar* Form::*tabs) {
  auto form = std::make_unique<Form>(nullptr, &document);
  if constexpr (std::is_same_v<Form, TAccumulatePreviewForm>) form->SetFixedDpi(96);
  form->LoadTabs(0);
  stratsum::TBoringTabBar* bar = (*form).*tabs;
  form->resize(1050, 720);
  form->show();
  QApplication::processEvents();
  return {std::move(form), bar};
}

const TWindowKind kWindows[] = {
    {"ボーリング毎の数量計算図",
     [](TBedAccumulateSettingData& d) { return Open(d, &TAccumulatePreviewForm::BoringTab); }},
    {"ボーリング毎の数量計算表",
     [](TBedAccumulateSettingData& d) { return Open(d, &TAccumulateBoringSumForm::BoringTab); }},
    {"ボーリング毎の室内試験数量表",
     [](TBedAccumulateSettingData& d) { return Open(d, &TAccumulateLaboTestSumForm::LaboTestTab); }},
};

// The least CPU of the rounds of opening the window over the document, the median of the rounds'
// differences between that open and a one-boring open run beside it (in turns, the order swapped
// each round, so that the small sizes' few milliseconds above the fixed cost are not lost in the
// noise of two separate minimums), and the least of a tab switch there and back (half of it)
// between the first tab and one near the end of the same sample.
struct TTimes {
  double Open = 0;
  double AboveOne = 0;
  double Switch = 0;
  bool Ok = true;
};

double TimedOpen(const TWindowKind& kind, TBedAccumulateSettingData& document, TWindow& window) {
  const double start = ProcessCpuSeconds();
  window = kind.Open(document);
  return ProcessCpuSeconds() - start;
}

// The window closed and what its closing left queued done, outside the timed opens.
void Close(TWindow& window) {
  window = {};
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

TTimes Measure(const TWindowKind& kind, TBedAccumulateSettingData& document, TBedAccumulateSettingData& one) {
  TTimes times{1e9, 0, 1e9, true};
  const int count = static_cast<int>(document.datas.size());
  const int far = std::max(0, count - static_cast<int>(Samples().Datas.size()));
  // The small sizes cost little and are the base of the ratios: more rounds steady them.
  const int rounds = count <= 1000 ? std::max(61, Rounds()) : Rounds();
  std::vector<double> above;
  for (int round = 0; round < rounds; ++round) {
    TWindow window, single;
    double open = 0, base = 0;
    if (round % 2 == 0) {
      base = TimedOpen(kind, one, single);
      Close(single);
      open = TimedOpen(kind, document, window);
    } else {
      open = TimedOpen(kind, document, window);
      base = TimedOpen(kind, one, single);
      Close(single);
    }
    times.Open = std::min(times.Open, open);
    above.push_back(open - base);
    if (window.Tabs->count() != count || window.Tabs->currentIndex() != 0) times.Ok = false;
    if (count >= 2) {
      const double before = ProcessCpuSeconds();
      window.Tabs->setCurrentIndex(far == 0 ? 1 : far);
      QApplication::processEvents();
      window.Tabs->setCurrentIndex(0);
      QApplication::processEvents();
      times.Switch = std::min(times.Switch, (ProcessCpuSeconds() - before) / 2);
    }
    Close(window);
  }
  std::sort(above.begin(), above.end());
  const std::size_t n = above.size();
  times.AboveOne = n % 2 ? above[n / 2] : (above[n / 2 - 1] + above[n / 2]) / 2;
  return times;
}

void BM_BoringWindows(benchmark::State& state) {
  ZrBenchApplication("bench_takeoff_boring_windows");
  TZrMessageRecorder quiet(ZrMsgOk);
  if (Samples().Datas.empty() || !Samples().HatchesRead) {
    state.SkipWithError("the sample logs or the standard hatch set could not be read");
    return;
  }
  const int sizes[] = {100, 1000, 8000};
  auto one = Document(1);
  std::vector<std::unique_ptr<TBedAccumulateSettingData>> documents;
  for (int size : sizes) documents.push_back(Document(size));
  for (auto _ : state) {
    for (const TWindowKind& kind : kWindows) {
      double openPerBoring[3] = {}, switches[3] = {}, opens[3] = {};
      for (int s = 0; s < 3; ++s) {
        const TTimes t = Measure(kind, *documents[static_cast<std::size_t>(s)], *one);
        if (!t.Ok) {
                state.SkipWithError("a window did not give one tab per boring");
          return;
        }
        opens[s] = t.Open;
        openPerBoring[s] = std::max(0.0, t.AboveOne) / (sizes[s] - 1);
        switches[s] = t.Switch;
        std::printf("%s, %5d borings: open %8.3f s CPU (%6.1f us per boring above one), tab switch %7.2f ms\n",
                    kind.Name, sizes[s], t.Open, openPerBoring[s] * 1e6, t.Switch * 1e3);
      }
      const std::string name(kind.Name);
      ReportGoal(state, (name + ": open of 8,000 borings").c_str(), opens[2], kOpenGoalSeconds, "s CPU");
      ReportGoal(state, (name + ": open per boring, 8,000 / 100").c_str(), openPerBoring[2] / openPerBoring[0],
                 kGrowthGoal, "x");
      ReportGoal(state, (name + ": tab switch, 8,000 / 100").c_str(), switches[2] / switches[0], kGrowthGoal,
                 "x");
    }
  }
}
BENCHMARK(BM_BoringWindows)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
