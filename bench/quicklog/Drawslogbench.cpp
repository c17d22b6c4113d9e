// Speed of the simplified log: the default log of the 52.21 m sample (every column the default
// setting shows, the N-value graph among them) laid out and drawn on the metafile back end.
// Goal: 100 ms or less a page on one core. The same run composes the viewer's page of the same
// sample on the metafile and reports the CPU-time ratio of the two as "ratio_to_viewer".

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawslog2.h"
#include "Hachcorrection.h"
#include "Sborlogaddonmanager.h"
#include "Simpleboringlogsettingdata.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "Viewerpagebench.h"
#include "ZrMetafile.h"
#include "ZrPageRecorder.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_quicklog_draw";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

constexpr char kSample[] = "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml";

QString StandardHachPath() { return QStringLiteral(ZR_BENCH_DATA) + "/../../drawing/hatch/data/default.vbhach"; }

// The simplified log with the default setting, no add-ons, on the metafile.
struct TSimpleLogPage {
  TBoringHachData Hach;
  THachCorrection Correction;
  TSimpleBoringLogSettingData Setting;
  TSBorLogAdditionalManager NoAddons;
  TDrawSBorLog Log;
  TSimpleLogPage() {
    Hach.LoadFromFile(StandardHachPath());
    Correction.Setup(&Hach, std::vector<std::int32_t>(Setting.log.priority.begin(), Setting.log.priority.end()));
    Log.SetAddonManager(&NoAddons);
  }
  void Draw(const TBoringLogData& doc) {
    Log.SetDrawType(1);
    Log.SetSetting(&Setting, &Correction);
    TSLogPageRect page;
    std::int32_t width = 0;
    Log.CalcLayout(&doc, 0, true, page, width);
    Log.BeginDraw();
    Log.Draw(&doc, 0, true);
    Log.EndDraw();
  }
};

void BM_SimpleLogPageOnMetafile(benchmark::State& state) {
  EnsureApp();
  TBoringLogData doc;
  if (!ReadBedFile(QStringLiteral(ZR_BENCH_DATA) + kSample, doc, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  TSimpleLogPage page;
  const double ms = ZrTimedLoopMs(state, [&] { page.Draw(doc); });
  TZrMetafile* drawn = nullptr;
  page.Log.GetMetafile(drawn);
  if (!ZrBenchDidWork(state, drawn && drawn->Recording() && drawn->Recording()->CommandCount() > 100,
                      "the simplified log page recorded nothing"))
    return;
  ReportGoal(state, "simplified log page on the metafile, CPU a page", ms, 100, "ms");
  TBenchViewerPage viewer;
  ReportRatio(state, "ratio_to_viewer", InterleavedRatio([&] { page.Draw(doc); }, [&] { viewer.Draw(doc); }));
}
BENCHMARK(BM_SimpleLogPageOnMetafile)->Unit(benchmark::kMillisecond);

}  // namespace
