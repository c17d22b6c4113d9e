// Writing and reading a take-off file of 100 generated borings (50 layers, two holes, 20 SPT
// rows and 10 samplings each), in a temporary home so that the suite's store and the standard
// laboratory tests are in place. The goal is 100 ms or less for each on one core; both also
// report "x_json", their time divided by the JSON model's own parse of the same file.
//
//   build/bench/bench_takeoff [--benchmark_filter=...]

#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"

#include "Basicboringlogappsetting.h"
#include "Bedaccumulatesettingdata.h"
#include "Labotestdefinition.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Fills one record from fixed formulas, so each run writes and reads the same content. Depths are
// raw TDepth values: the 50 layers of 100,000 run without gaps from 0 to 5,000,000, and the holes,
// SPT rows and samplings below all stay inside that range.
TAccumulateData GeneratedRecord(int n) {
  TAccumulateData data;
  data.org_file = QStringLiteral("/logs/B-%1.xml").arg(n);
  data.boring = QStringLiteral("B-%1").arg(n);
  data.survey = QStringLiteral("調査業務");
  data.base_type = QStringLiteral("平坦地足場");
  for (int i = 0; i < 50; ++i) {
    TAccumulateSoil soil;
    // The range has to be set first, because the sub-layers, their lengths and org_depth are all
    // taken from soil.UpperDepth and soil.Depth.
    soil.SetRange(TDepth(i * 100000), TDepth((i + 1) * 100000));
    soil.Text = QStringLiteral("砂質土");
    soil.class1.Rock = TTaggedInt(100 + i, 0);
    TAccumulateSoilSub upper, lower;
    // Splits the layer 40,000 below its top. For i = 2 the layer is 200,000 to 300,000, upper ends
    // at 240,000 and lower covers the remaining 60,000, so the two parts meet and fill the layer.
    upper.Depth = TDepth(i * 100000 + 40000);
    upper.length = AccumulateThickness(soil.UpperDepth, upper.Depth);
    upper.type1 = QStringLiteral("砂・砂質土");
    lower.Depth = soil.Depth;
    lower.length = AccumulateThickness(upper.Depth, lower.Depth);
    soil.subs = {upper, lower};
    soil.org_depth = soil.Depth;
    data.rock_soils.push_back(soil);
  }
  // Whatever holes a new record starts with are dropped, so that it ends up with exactly two.
  data.borings.clear();
  for (int h = 0; h < 2; ++h) {
    TAccumulateBoring boring;
    boring.Value = h;
    TDepthIntObject a, b;
    a.Depth = TDepth(2000000);
    a.Value = 86;
    b.Depth = TDepth(5000000);
    b.Value = 66;
    // Sizes go from shallow to deep: 86 down to 2,000,000, then 66 down to 5,000,000, which is
    // also the hole's depth and the bottom of the last layer.
    boring.pore_sizes = {a, b};
    boring.Depth = b.Depth;
    data.borings.push_back(boring);
  }
  for (int i = 0; i < 20; ++i) {
    TAccumulateSPT spt;
    spt.UpperDepth = TDepth(i * 200000 + 100000);
    spt.Depth = TDepth(i * 200000 + 130000);
    spt.Text = QStringLiteral("砂質土");
    spt.accumulate_soil = QStringLiteral("砂・砂質土");
    data.spts.push_back(spt);
  }
  for (int i = 0; i < 10; ++i) {
    TAccumulateSampling sampling;
    sampling.UpperDepth = TDepth(i * 400000 + 100000);
    sampling.Depth = TDepth(i * 400000 + 180000);
    sampling.Text = QStringLiteral("固定ピストン式(水圧式)");
    sampling.id = QStringLiteral("T-%1").arg(i + 1);
    // The first test is also in the standard list that TBenchHome writes; the second is not.
    sampling.tests = {{QStringLiteral("粒度"), QStringLiteral("土の粒度試験"), kParticleSizeTogether},
                      {QStringLiteral("含水比"), QStringLiteral("土の含水比試験"), kParticleSizeNotSet}};
    data.samplings.push_back(sampling);
  }
  return data;
}

// The temporary home, the store and the file, made once for the whole run.
struct TBenchHome {
  // Members are destroyed in reverse order, so the store goes first, then the recorder, and the
  // temporary folder is removed last.
  QTemporaryDir Dir;
  std::unique_ptr<TZrMessageRecorder> Messages;
  std::unique_ptr<TBoringLogSetting> Store;
  QString File;

  TBenchHome() {
    const QString root = Dir.path();
    // The environment is redirected before the store is made or a default path is asked for, so
    // that neither is resolved against the user's real home. The change holds for the whole
    // process.
    setenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + QStringLiteral("/home/.config")).toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (root + QStringLiteral("/home/.local/share")).toLocal8Bit().constData(), 1);
    setenv("ZR_REGISTRY_HKCU", (root + QStringLiteral("/hkcu")).toLocal8Bit().constData(), 1);
    QDir().mkpath(root + QStringLiteral("/home/.config"));
    ZrSetProgramFolder(root);
    Messages = std::make_unique<TZrMessageRecorder>();
    Store = std::make_unique<TBoringLogSetting>();
    if (!WriteLaboTestFile(GetDefaultLaboTestFilePath(), {{QStringLiteral("土の粒度試験"), QStringLiteral("粒度"),
                                                           QStringLiteral("粒")}})) {
      std::fprintf(stderr, "bench_takeoff: cannot write the standard laboratory tests\n");
      std::exit(1);
    }
    // Only the path is set here; the file appears with the first WriteJson.
    File = root + QStringLiteral("/take.vbalset");
  }
};

TBenchHome& Home() {
  static TBenchHome home;
  return home;
}

TBedAccumulateSettingData& Document() {
  static TBedAccumulateSettingData data = [] {
    // Home comes first because making the setting data looks for the standard laboratory tests. It
    // also means that Home is destroyed after this document.
    Home();
    TBedAccumulateSettingData d;
    for (int n = 1; n <= 100; ++n) d.datas.push_back(GeneratedRecord(n));
    return d;
  }();
  return data;
}

void SetCpuMs(benchmark::State& state, TThreadCpuClock::duration total, const char* what) {
  // Mean per iteration: 2,000 ms over 40 iterations gives 50 ms, within the goal of 100.
  const double ms = std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = ms;
  ReportGoal(state, what, ms, 100, "ms");
}

void BM_WriteTakeoffFile(benchmark::State& state) {
  TBedAccumulateSettingData& data = Document();
  TThreadCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    if (!data.WriteJson(Home().File)) state.SkipWithError("write failed");
    total += TThreadCpuClock::now() - t0;
  }
  if (!ZrBenchDidWork(state, QFileInfo(Home().File).size() > 100000, "the take-off file was not written")) return;
  SetCpuMs(state, total, "take-off file of 100 borings written, CPU");
  // The parse reads the file the loop above has left, and each write in turn replaces it with the
  // same document. A ratio of 2 means that writing costs twice the bare parse.
  ReportRatio(state, "x_json", InterleavedRatio([&data] { data.WriteJson(Home().File); },
                                                [] {
                                                  TZrJsonObject root;
                                                  root.LoadFromFile(Home().File);
                                                }));
}
BENCHMARK(BM_WriteTakeoffFile)->Unit(benchmark::kMillisecond);

void BM_ReadTakeoffFile(benchmark::State& state) {
  // Writes its own input, untimed, so this benchmark also works when a filter leaves the write
  // benchmark out.
  if (!Document().WriteJson(Home().File)) {
    state.SkipWithError("write failed");
    return;
  }
  TThreadCpuClock::duration total{};
  std::size_t borings = 0;
  for (auto _ : state) {
    // A new object each time, so the count checked below comes from this read alone. Making and
    // destroying it fall outside the timed span, whereas the ratio's lambda further down includes
    // both.
    TBedAccumulateSettingData read;
    const auto t0 = TThreadCpuClock::now();
    if (!read.ReadJson(Home().File)) state.SkipWithError("read failed");
    total += TThreadCpuClock::now() - t0;
    borings = read.datas.size();
    benchmark::DoNotOptimize(read.datas.data());
  }
  if (!ZrBenchDidWork(state, borings == 100, "the take-off file did not give back its 100 borings")) return;
  SetCpuMs(state, total, "take-off file of 100 borings read, CPU");
  state.counters["file_mb"] = static_cast<double>(QFileInfo(Home().File).size()) / 1e6;
  ReportRatio(state, "x_json", InterleavedRatio(
      [] {
        TBedAccumulateSettingData read;
        read.ReadJson(Home().File);
      },
      [] {
        TZrJsonObject root;
        root.LoadFromFile(Home().File);
      }));
}
BENCHMARK(BM_ReadTakeoffFile)->Unit(benchmark::kMillisecond);

}  // namespace
