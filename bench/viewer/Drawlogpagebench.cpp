// Speed of composing a log page: a 120 m borehole of 40 layers with the depth scale, depth
// columns, log column, wall protection and dates, drawn on the metafile back end (goal: 60 ms
// or less a page on one core); the screen view of a whole page with its legends, composed
// and replayed (goal: 150 ms or less); and the SPT graph block alone (goal: 30 ms or less);
// composing a stacked log (with and without core data) and placing a column's texts alone, each
// linear in the log's length.

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"
#include "ZrDrawIF.h"
#include "ZrMetafile.h"
#include "ZrPageRecorder.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrBenchInk.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_viewer_log";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

QString SamplePath(const char* name) { return QStringLiteral(ZR_BENCH_DATA) + "/boring-xml/" + name; }

QString StandardHachPath() { return QStringLiteral(ZR_BENCH_DATA) + "/../../drawing/hatch/data/default.vbhach"; }

// Reads a sample borehole into doc; false (and the run marked skipped) when it cannot.
bool ReadSample(benchmark::State& state, const char* name, TBoringLogData& doc) {
  if (ReadBedFile(SamplePath(name), doc, false)) return true;
  state.SkipWithError("sample not readable");
  return false;
}

// The drawer for the setting (and hatch correction, if any) on the metafile back end.
void OpenOnMetafile(TDrawLog& log, TLogViewerSettingData& setting, THachCorrection* correction) {
  log.SetSetting(&setting, correction);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
}

// The drawer's metafile replayed into a white screen image, perUnit pixels a page unit
// (0.01 mm).
// The calls the drawer's metafile recorded: none when the page drew nothing.
int Recorded(TDrawLog& log) {
  const TZrMetafile* metafile = log.GetMetafile();
  return metafile && metafile->Recording() ? metafile->Recording()->CommandCount() : 0;
}

void ReplayOnScreen(TDrawLog& log, int height, QImage& image, double perUnit) {
  image.fill(Qt::white);
  if (TZrMetafile* metafile = log.GetMetafile()) {
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(0, 0, log.PageWidth * perUnit, height * perUnit));
  }
}

void BM_LogPageOnMetafile(benchmark::State& state) {
  EnsureApp();
  TBoringLogData doc;
  if (!ReadSample(state, "BOREHOLE_FUKUI_18000231551203996-BED0003.xml", doc)) return;
  TBoringHachData hach;
  hach.LoadFromFile(StandardHachPath());
  TLogViewerSettingData setting;
  setting.SetLogType(ltRock2015, true);
  for (TColumnSetting& c : setting.columns) c.show = false;
  for (int kind : {0, 1, 2, 3, 4, 40, 45}) setting.FindColumn(kind)->show = true;
  setting.LayoutColumns();
  THachCorrection correction;
  correction.Setup(&hach, setting.log.priority);
  TDrawLog log;
  OpenOnMetafile(log, setting, &correction);
  const double ms = ZrTimedLoopMs(state, [&] {
    log.CalcPageSize(&doc);
    log.Draw(&doc, 0, false, false);
  });
  if (!ZrBenchDidWork(state, Recorded(log) > 100, "the log page recorded nothing")) return;
  ReportGoal(state, "log page of 120 m on the metafile, CPU a page", ms, 60, "ms");
}
BENCHMARK(BM_LogPageOnMetafile)->Unit(benchmark::kMillisecond);

// The screen view of a 52.21 m borehole with the soil_spt_2015 defaults, short laboratory-test
// names and the legend block below the log: one page composed into the metafile (CalcPageSize,
// then Draw) and the metafile replayed at 100 % (96 dots per inch) into a 1920 x 1080 screen
// image. Goal: 150 ms or less on one core. It measures every column as its renderer lands.
void BM_LogPageOnScreen(benchmark::State& state) {
  EnsureApp();
  TBoringLogData doc;
  if (!ReadSample(state, "BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", doc)) return;
  TLogViewerSettingData setting;
  setting.SetLogType(ltSoilSpt2015, true);
  setting.laboratory_test.text_method = 1;
  setting.legend_setting.show = true;
  setting.hach_data.LoadFromFile(StandardHachPath());
  THachCorrection correction;
  correction.Setup(&setting.hach_data, setting.log.priority);
  correction.CollectDocument(doc);
  TDrawLog log;
  OpenOnMetafile(log, setting, &correction);
  QImage screen(1920, 1080, QImage::Format_RGB32);
  constexpr double kDotsPerUnit = 96.0 / 2540.0;  // 0.01 mm at 96 dots per inch
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, [&] {
    const int height = log.CalcPageSize(&doc);
    log.Draw(&doc, 0, false, false);
    ReplayOnScreen(log, height, screen, kDotsPerUnit);
    benchmark::DoNotOptimize(screen.constBits());
  });
  if (!ZrBenchDidWork(state, ZrBenchHasInk(screen), "the screen page is blank")) return;
  ReportGoal(state, "screen page of 52 m with its legends, process CPU", ms, 150, "ms");
}
BENCHMARK(BM_LogPageOnScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The SPT graph block of a 52-test borehole in the standard layout with value and blow-count
// labels, on the metafile. Goal: 30 ms or less a block on one core (most of it is the
// metafile recording its picture, not the block).
void BM_SPTGraphBlockOnMetafile(benchmark::State& state) {
  EnsureApp();
  TBoringLogData doc;
  if (!ReadSample(state, "BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", doc)) return;
  TLogViewerSettingData setting;
  setting.SetLogType(ltSoilSpt2015, true);
  for (TColumnSetting& c : setting.columns) c.show = false;
  setting.FindColumn(ctGraphTests)->show = true;
  setting.graph_tests.spt.line_text = sltConvTimes;
  setting.LayoutColumns();
  TDrawLog log;
  OpenOnMetafile(log, setting, nullptr);
  log.CalcPageSize(&doc);
  const double ms = ZrTimedLoopMs(state, [&] {
    log.Facade->BeginDraw();
    log.DrawGraphBlock(&doc);
    log.Facade->EndDraw();
  });
  if (!ZrBenchDidWork(state, Recorded(log) > 52, "the SPT graph block recorded nothing")) return;
  ReportGoal(state, "SPT graph block of 52 tests on the metafile, CPU a block", ms, 30, "ms");
}
BENCHMARK(BM_SPTGraphBlockOnMetafile)->Unit(benchmark::kMillisecond);
// --- the viewer's screen page ---
// The viewer's screen: the standard hatch set, the layout's own defaults on an A3 page, the page
// composed into the metafile (fine accuracy) and replayed at 100 % (96 dpi) into an image of
// the screen's size. Goals (CPU, one core): composing and replaying the 52 m log 60 ms or less
// (median of runs); opening a log and showing its first page 100 ms or less.
struct TScreenPage {
  TBoringHachData Hach;
  TLogViewerSettingData Setting;
  THachCorrection Correction;
  TDrawLog Log;
  QImage Screen{1920, 1080, QImage::Format_RGB888};
  TScreenPage() {
    EnsureApp();
    Hach.LoadFromFile(StandardHachPath());
    Setting.SetPageWidth(pwA3);
    Setting.hach_data = Hach;
  }
  // The page composed into the metafile, not replayed.
  void Compose(const TBoringLogData& doc) {
    Correction.Setup(&Setting.hach_data, Setting.log.priority);
    Correction.ClearUsed();
    Correction.CollectDocument(doc);
    Log.SetSetting(&Setting, &Correction);
    Log.SetDrawType(1);
    Log.Facade->SetMetafileMode(0);
    Log.CalcPageSize(&doc);
    Log.Draw(&doc, 0, false, false);
  }
  void Show(const TBoringLogData& doc) {
    Compose(doc);
    const double factor = 100 * 96 / 254000.0;
    QPainter painter(&Screen);
    painter.fillRect(Screen.rect(), Qt::white);
    painter.setClipRect(Screen.rect());
    Log.GetMetafile()->Play(&painter, QRectF(0, 0, static_cast<int>(Log.PageWidth * factor),
                                             static_cast<int>(Log.PageHeight * factor)));
  }
};

void BM_LongLogComposedAndReplayedOnScreen(benchmark::State& state) {
  TScreenPage page;
  TBoringLogData doc;
  if (!ReadSample(state, "BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", doc)) return;
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, [&] { page.Show(doc); });
  if (!ZrBenchDidWork(state, ZrBenchHasInk(page.Screen), "the screen page is blank")) return;
  ReportGoal(state, "52 m log composed and replayed on the screen, process CPU", ms, 60, "ms");
}
BENCHMARK(BM_LongLogComposedAndReplayedOnScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LogOpenedAndFirstPageShown(benchmark::State& state, const char* name) {
  TScreenPage page;
  bool read = true;
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, [&] {
    TBoringLogData doc;
    if (read && (read = ReadSample(state, name, doc))) page.Show(doc);
  });
  if (!read || !ZrBenchDidWork(state, ZrBenchHasInk(page.Screen), "the first page is blank")) return;
  ReportGoal(state, "log opened and its first page shown, process CPU", ms, 100, "ms");
}
// The replay alone on a fixed view (the screen's size, at the top of the page): the 52 m page
// composed once, and a page of that one stacked 96 times (about 5,000 m). The deep page is to
// cost what the view shows, within 2 x of the 52 m page ("x_52m": its replay time over the
// 52 m page's, the two run in turns).
void BM_DeepLogReplayedOnAFixedView(benchmark::State& state) {
  TScreenPage page;
  TBoringLogData doc;
  if (!ReadSample(state, "BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", doc)) return;
  page.Show(doc);
  const TZrMetafile* shallow = page.Log.GetMetafile();
  if (!shallow || shallow->IsEmpty()) {
    state.SkipWithError("no page");
    return;
  }
  const double factor = 100 * 96 / 254000.0;
  const QRectF one(0, 0, static_cast<int>(page.Log.PageWidth * factor), static_cast<int>(page.Log.PageHeight * factor));
  constexpr int kCopies = 96;
  TZrMetafile deep;
  deep.SetSize(shallow->Size().width(), shallow->Size().height() * kCopies);
  {
    QPainter painter(deep.Device());
    for (int i = 0; i < kCopies; ++i)
      shallow->Play(&painter, QRectF(0, i * shallow->Size().height(), shallow->Size().width(), shallow->Size().height()));
  }
  const QRectF all(0, 0, one.width(), one.height() * kCopies);
  auto replay = [&](const TZrMetafile& metafile, const QRectF& target) {
    QPainter painter(&page.Screen);
    painter.fillRect(page.Screen.rect(), Qt::white);
    painter.setClipRect(page.Screen.rect());
    metafile.Play(&painter, target);
  };
  const bool deepCase = state.range(0) != 0;
  TProcessCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TProcessCpuClock::now();
    if (deepCase) {
      replay(deep, all);
    } else {
      replay(*shallow, one);
    }
    total += TProcessCpuClock::now() - t0;
  }
  state.counters["cpu_ms"] =
      std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  state.counters["records"] = (deepCase ? deep : *shallow).Recording()->CommandCount();
  if (!ZrBenchDidWork(state, ZrBenchHasInk(page.Screen), "the replayed view is blank")) return;
  if (deepCase) {
    const TZrRatio ratio =
        InterleavedRatio<TProcessCpuClock>([&] { replay(deep, all); }, [&] { replay(*shallow, one); });
    ReportRatio(state, "x_52m", ratio);
    ReportGoal(state, "replay of the 96-fold page / the 52 m page on the same view", ratio, 2);
  }
}
BENCHMARK(BM_DeepLogReplayedOnAFixedView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Composing grows with the log: the 52 m log, and that log stacked 10 and 96 times (each copy
// of every depth list, its tests, samples, water levels and drilling records with its layers,
// moved down by the log's depth, to about 500 and 5,000 m), each page
// composed into the metafile. Goal: the CPU time per metre of the 5,000 m page within 1.2 x of
// the 500 m page's ("x_per_m_of_500m": the case's time per metre over the 500 m page's, the two
// composed in turns). The 52 m page's figure is printed beside it: its legends and frame are a
// larger share of a short page.
template <class T>
void StackList(std::vector<T>& list, int copies, int step) {
  const std::size_t one = list.size();
  list.reserve(one * static_cast<std::size_t>(copies));
  for (int k = 1; k < copies; ++k)
    for (std::size_t i = 0; i < one; ++i) {
      T item = list[i];
      if constexpr (requires { item.Depth.GetValue(); })
        if (!item.Depth.IsNoValue()) item.Depth = TDepth(item.Depth.GetValue() + k * step);
      if constexpr (requires { item.UpperDepth.GetValue(); })
        if (!item.UpperDepth.IsNoValue()) item.UpperDepth = TDepth(item.UpperDepth.GetValue() + k * step);
      if constexpr (requires { item.WaterLevel.GetValue(); })
        if (!item.WaterLevel.IsNoValue()) item.WaterLevel = TDepth(item.WaterLevel.GetValue() + k * step);
      if constexpr (requires { item.DrilledDepth.GetValue(); })
        if (!item.DrilledDepth.IsNoValue()) item.DrilledDepth = TDepth(item.DrilledDepth.GetValue() + k * step);
      if constexpr (requires { item.CasingBottoms; })
        for (auto& casing : item.CasingBottoms)
          if (!casing.Depth.IsNoValue()) casing.Depth = TDepth(casing.Depth.GetValue() + k * step);
      list.push_back(std::move(item));
    }
}

// The log's depth: its deepest layer, in whole metres (0.01 mm).
int LogDepth(const TBoringLogData& doc) {
  int deepest = 0;
  for (const TRockSoil& layer : doc.DataLists.RockSoils) deepest = std::max(deepest, layer.Depth.GetValue());
  return (deepest + 99999) / 100000 * 100000;
}

TBoringLogData StackedLog(const TBoringLogData& one, int copies) {
  TBoringLogData doc = one;
  const int step = LogDepth(one);
  TBoringLogDataLists& l = doc.DataLists;
  StackList(l.RockSoils, copies, step);
  StackList(l.ColorTones, copies, step);
  StackList(l.ObservationNotes, copies, step);
  StackList(l.ObservationLines, copies, step);
  StackList(l.GroundClassifications, copies, step);
  StackList(l.DensityConsistencies, copies, step);
  StackList(l.Formations, copies, step);
  for (auto* codes : {&l.HardnessClasses, &l.CoreShapeClasses, &l.CrackClasses, &l.WeatheringClasses,
                      &l.AlterationClasses, &l.RockClasses})
    StackList(*codes, copies, step);
  StackList(l.CrushingDegrees, copies, step);
  // Every list with a depth that a column writes texts for: the tests, samples, water levels
  // and drilling records as well as the layers.
  StackList(l.SPTs, copies, step);
  StackList(l.SPTDetails, copies, step);
  StackList(l.Lugeons, copies, step);
  StackList(l.PoreLoadings, copies, step);
  StackList(l.Permeabilities, copies, step);
  StackList(l.PWaves, copies, step);
  StackList(l.SWaves, copies, step);
  StackList(l.SiteTests, copies, step);
  StackList(l.Samplings, copies, step);
  StackList(l.GeologicalAges, copies, step);
  StackList(l.DateWaterInfos, copies, step);
  StackList(l.DateDrillingInfos, copies, step);
  StackList(l.PoreSizeProtections, copies, step);
  StackList(l.DrillingCoreInfos, copies, step);
  StackList(l.CoreLengthInfos, copies, step);
  StackList(l.TubeBits, copies, step);
  StackList(l.PressingConditions, copies, step);
  StackList(l.RotationSpeeds, copies, step);
  StackList(l.WaterSupplies, copies, step);
  StackList(l.ProtectionTubes, copies, step);
  StackList(l.MeasuringEquipments, copies, step);
  StackList(l.Remarks, copies, step);
  return doc;
}

// The page composing the document once an iteration, timed on the thread's CPU clock, with its
// depth, time a compose and records as counters; false (the bench marked) where the page
// recorded less than the document's layers.
bool ComposedAndCounted(benchmark::State& state, TScreenPage& page, const TBoringLogData& doc, int copies) {
  TThreadCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    page.Compose(doc);
    total += TThreadCpuClock::now() - t0;
  }
  const double ms = std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  state.counters["metres"] = LogDepth(doc) / 100000.0;
  state.counters["cpu_ms"] = ms;
  const int records = Recorded(page.Log);
  state.counters["records"] = records;
  return ZrBenchDidWork(state, records > 100 * copies, "the page recorded less than its layers");
}

void BM_PageComposedByDepth(benchmark::State& state) {
  static const TBoringLogData one = [] {
    TBoringLogData doc;
    ReadBedFile(SamplePath("BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"), doc, false);
    return doc;
  }();
  if (one.DataLists.RockSoils.empty()) {
    state.SkipWithError("sample not readable");
    return;
  }
  const int copies = static_cast<int>(state.range(0));
  const TBoringLogData doc = StackedLog(one, copies);
  const TBoringLogData middle = StackedLog(one, 10);
  const double metres = LogDepth(doc) / 100000.0;
  const double middleMetres = LogDepth(middle) / 100000.0;
  TScreenPage page;
  if (!ComposedAndCounted(state, page, doc, copies)) return;
  if (copies == 10) return;
  TScreenPage other;
  const TZrRatio perMetre = InterleavedRatio([&] { page.Compose(doc); }, [&] { other.Compose(middle); })
                                .Scaled(middleMetres / metres);
  ReportRatio(state, "x_per_m_of_500m", perMetre);
  if (copies < 10) {
    std::printf("composing the %.0f m page, CPU per metre / the %.0f m page's: %.3f (least %.3f)\n", metres,
                middleMetres, perMetre.Median, perMetre.Min);
    return;
  }
  ReportGoal(state, "composing the 5,000 m page, CPU per metre / the 500 m page's", perMetre, 1.2);
}
BENCHMARK(BM_PageComposedByDepth)->Arg(1)->Arg(10)->Arg(96)->Unit(benchmark::kMillisecond);

// The same with core data every metre: the 120 m rock log (core recovery, maximum core length
// and RQD each metre) in the rock layout (type 8) on A3, stacked 4 and 42 times (480 and
// 5,040 m), each page composed into the metafile. Goal: the CPU time per metre of the 5,040 m
// page within 1.2 x of the 480 m page's ("x_per_m_of_480m", the two composed in turns).
void BM_CoreLogComposedByDepth(benchmark::State& state) {
  static const TBoringLogData one = [] {
    TBoringLogData doc;
    ReadBedFile(SamplePath("BOREHOLE_FUKUI_18000231551203996-BED0003.xml"), doc, false);
    return doc;
  }();
  if (one.DataLists.RockSoils.empty() || one.DataLists.CoreLengthInfos.empty()) {
    state.SkipWithError("sample not readable");
    return;
  }
  constexpr int kMiddleCopies = 4;
  const int copies = static_cast<int>(state.range(0));
  const TBoringLogData doc = StackedLog(one, copies);
  const TBoringLogData middle = StackedLog(one, kMiddleCopies);
  const double metres = LogDepth(doc) / 100000.0;
  const double middleMetres = LogDepth(middle) / 100000.0;
  TScreenPage page;
  page.Setting.SetLogType(ltRock2015, true);
  if (!ComposedAndCounted(state, page, doc, copies)) return;
  if (copies == kMiddleCopies) return;
  TScreenPage other;
  other.Setting.SetLogType(ltRock2015, true);
  const TZrRatio perMetre = InterleavedRatio([&] { page.Compose(doc); }, [&] { other.Compose(middle); })
                                .Scaled(middleMetres / metres);
  ReportRatio(state, "x_per_m_of_480m", perMetre);
  ReportGoal(state, "composing the 5,040 m rock log with core data, CPU per metre / the 480 m log's", perMetre, 1.2);
}
BENCHMARK(BM_CoreLogComposedByDepth)->Arg(4)->Arg(42)->Unit(benchmark::kMillisecond);

// Placing a column's texts alone grows with their number: 1,000, 10,000 and 100,000 blocks of
// an in-situ column's pattern (a test every 2 m with its depth above its line, ending there at
// the latest, its name and result, a crowd of five tests within a metre every 20 m, and a sign
// every 7 m), placed without drawing. Goal: the CPU time per block of each within 1.5 x of the
// 1,000 blocks' ("x_per_block_of_1000": the case's time per block over the 1,000 blocks', the
// two placed in turns).
TPlacedTexts PlacedColumn(int blocks) {
  constexpr int kPitch = 350;
  TPlacedTexts placed(0, 1LL * blocks * 1000);
  long long y = 1000;
  for (int k = 0; k < blocks; k += 3) {
    // A test every 2 m; every tenth starts a crowd of five 0.2 m apart.
    const int inCrowd = (k / 3) % 10;
    y += inCrowd >= 1 && inCrowd <= 4 ? 200 : 2000;
    if ((k / 3) % 4 == 3) placed.AddObstacle(y + 500, y + 700);
    placed.KeepLine(0, static_cast<int>(y), 1200);
    placed.AddAbove(y - 20 - kPitch, kPitch, [](int, double) {}, {300, 900}, y);
    placed.Add(y + 20, kPitch, [](int, double) {}, {100, 1100}, TPlacedTexts::TAnchor::Top);
    placed.Add(y + 20 + kPitch, kPitch, [](int, double) {}, {600, 1200}, TPlacedTexts::TAnchor::Top);
  }
  return placed;
}

void BM_PlacedTextsAlone(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  const TPlacedTexts placed = PlacedColumn(blocks);
  std::size_t tops = 0;
  const double ms = ZrTimedLoopMs(state, [&] {
    const TPlacedTexts::TPlacement p = placed.Place();
    tops = p.Tops.size();
    benchmark::DoNotOptimize(p.Tops.data());
  });
  state.counters["blocks"] = blocks;
  state.counters["cpu_ms"] = ms;
  if (!ZrBenchDidWork(state, tops >= static_cast<std::size_t>(blocks), "the placement placed nothing")) return;
  if (blocks == 1000) return;
  const TPlacedTexts small = PlacedColumn(1000);
  const TZrRatio perBlock =
      InterleavedRatio([&] { benchmark::DoNotOptimize(placed.Place().Tops.data()); },
                       [&] { benchmark::DoNotOptimize(small.Place().Tops.data()); })
          .Scaled(1000.0 / blocks);
  ReportRatio(state, "x_per_block_of_1000", perBlock);
  ReportGoal(state, "placing a column's texts, CPU per block / the 1,000 blocks'", perBlock, 1.5);
}
BENCHMARK(BM_PlacedTextsAlone)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_LogOpenedAndFirstPageShown, long_52m, "BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml")
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_LogOpenedAndFirstPageShown, largest, "BOREHOLE_FUKUI_18000231551203996-BED0003.xml")
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
// --- end the viewer's screen page ---

// The redraw after each live-preview update: the 55 m Fukui hole with every built-in column
// shown but the core photographs, composed into the metafile and replayed at 100 % zoom into
// a picture of the screen's size. Goal: 150 ms or less on one core.
void BM_FullLogPageReplayedOnScreen(benchmark::State& state) {
  EnsureApp();
  TBoringLogData doc;
  if (!ReadSample(state, "BOREHOLE_FUKUI_18000234650901407-BED0001.xml", doc)) return;
  TBoringHachData hach;
  hach.LoadFromFile(StandardHachPath());
  TLogViewerSettingData setting;
  setting.page_width = pwA3;
  setting.SetLogType(ltRock2015, true);
  for (TColumnSetting& c : setting.columns) c.show = c.column_type != ctCoreImages && c.column_type != ctCoreImages2;
  TDrillingInfoColumnSetting& d = setting.drilling_info;
  d.show_date = d.show_speed = d.show_pore_size_protection = d.show_tube_and_bit = true;
  d.show_pressure = d.show_rotation = d.show_source_pressure = d.show_source_volumne = true;
  d.show_drai_volume = true;
  setting.UpdateColumnWidths();
  THachCorrection correction;
  correction.Setup(&hach, setting.log.priority);
  TDrawLog log;
  OpenOnMetafile(log, setting, &correction);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen ? screen->size() : QSize(1920, 1080);
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  QImage image(size, QImage::Format_RGB32);
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, [&] {
    const int height = log.CalcPageSize(&doc);
    log.Draw(&doc, 0, false, false);
    // 100 %: one paper millimetre is dpi / 25.4 pixels.
    ReplayOnScreen(log, height, image, dpi / 2540.0);
    benchmark::DoNotOptimize(image.constBits());
  });
  if (!ZrBenchDidWork(state, ZrBenchHasInk(image), "the full log page is blank")) return;
  ReportGoal(state, "full log page of 55 m composed and replayed on the screen, process CPU", ms, 150, "ms");
}
BENCHMARK(BM_FullLogPageReplayedOnScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
