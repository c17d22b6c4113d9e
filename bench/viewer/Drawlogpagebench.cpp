// Speed of composing a log page: a 120 m borehole of 40 layers with the depth scale, depth
// columns, log column, wall protection and dates, drawn on the metafile back end. Goal: 60 ms
// or less a page on one core. And the SPT graph block alone.

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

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

void BM_LogPageOnMetafile(benchmark::State& state) {
  EnsureApp();
  const QString data = QStringLiteral(ZR_BENCH_DATA);
  TBoringLogData doc;
  if (!ReadBedFile(data + "/boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml", doc, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  TBoringHachData hach;
  hach.LoadFromFile(data + "/../../drawing/hatch/data/default.vbhach");
  TLogViewerSettingData setting;
  setting.SetLogType(ltRock2015, true);
  for (TColumnSetting& c : setting.columns) c.show = false;
  for (int kind : {0, 1, 2, 3, 4, 40, 45}) setting.FindColumn(kind)->show = true;
  setting.LayoutColumns();
  THachCorrection correction;
  correction.Setup(&hach, setting.log.priority);
  TDrawLog log;
  log.SetSetting(&setting, &correction);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  for (auto _ : state) {
    log.CalcPageSize(&doc);
    log.Draw(&doc, 0, false, false);
  }
}
BENCHMARK(BM_LogPageOnMetafile)->Unit(benchmark::kMillisecond);

// The SPT graph block of a 52-test borehole in the standard layout with value and blow-count
// labels, on the metafile. Goal: 30 ms or less a block on one core (most of it is the
// metafile recording its picture, not the block).
void BM_SPTGraphBlockOnMetafile(benchmark::State& state) {
  EnsureApp();
  const QString data = QStringLiteral(ZR_BENCH_DATA);
  TBoringLogData doc;
  if (!ReadBedFile(data + "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", doc, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  TLogViewerSettingData setting;
  setting.SetLogType(ltSoilSpt2015, true);
  for (TColumnSetting& c : setting.columns) c.show = false;
  setting.FindColumn(ctGraphTests)->show = true;
  setting.graph_tests.spt.line_text = sltConvTimes;
  setting.LayoutColumns();
  TDrawLog log;
  log.SetSetting(&setting, nullptr);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  log.CalcPageSize(&doc);
  for (auto _ : state) {
    log.Facade->BeginDraw();
    log.DrawGraphBlock(&doc);
    log.Facade->EndDraw();
  }
}
BENCHMARK(BM_SPTGraphBlockOnMetafile)->Unit(benchmark::kMillisecond);

}  // namespace
