// Speed of the simplified log's exports: the default log of the 52.21 m sample laid out, drawn
// and saved as DXF and as SXF P21 (through our component library), as the main window's export
// commands run them. Goal: 500 ms or less each on one core. Each reports the CPU-time ratio of
// the export to the same log drawn on the metafile for the screen, "ratio_to_screen".

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawslog2.h"
#include "Hachcorrection.h"
#include "Sborlogaddonmanager.h"
#include "Simpleboringlogsettingdata.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrKnownFolders.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The application and a home of its own (the SXF save works in the documents folder), with
// the program folder that holds the SXF component libraries.
QTemporaryDir& EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_quicklog_export";
  static char* argv[] = {name, nullptr};
  static QTemporaryDir* home = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* dir = new QTemporaryDir;
    qputenv("HOME", dir->path().toLocal8Bit());
    new QGuiApplication(argc, argv);
    QDir().mkpath(ZrDocumentsFolder());
    ZrSetProgramFolder(QStringLiteral(ZR_BENCH_BIN));
    return dir;
  }();
  return *home;
}

constexpr char kSample[] = "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml";

QString StandardHachPath() { return QStringLiteral(ZR_BENCH_DATA) + "/../../drawing/hatch/data/default.vbhach"; }

// The simplified log with the default setting and no add-ons; one render as the exports run it.
struct TExportedLog {
  TBoringHachData Hach;
  THachCorrection Correction;
  TSimpleBoringLogSettingData Setting;
  TSBorLogAdditionalManager NoAddons;
  TDrawSBorLog Log;
  TExportedLog() {
    Hach.LoadFromFile(StandardHachPath());
    Correction.Setup(&Hach, std::vector<std::int32_t>(Setting.log.priority.begin(), Setting.log.priority.end()));
    Log.SetAddonManager(&NoAddons);
    Log.SetSetting(&Setting, &Correction);
  }
  // Type 1 draws for the screen; 2 and 4 save to the path as well.
  bool Render(const TBoringLogData& doc, int type, const QString& path) {
    Log.SetDrawType(type);
    TSLogPageRect page;
    std::int32_t left = 0;
    if (!Log.CalcLayout(&doc, 0, true, page, left)) return false;
    Log.BeginDraw();
    const bool drawn = Log.Draw(&doc, 0, true);
    Log.EndDraw();
    if (type == 1) return drawn;
    Log.SetExtents(page.Left, page.Bottom, page.Right, page.Top);
    return type == 2 ? Log.SaveToFile(path) : Log.SaveToSxfFile(path);
  }
};

void Export(benchmark::State& state, int type, const char* name) {
  QTemporaryDir& home = EnsureApp();
  TBoringLogData doc;
  if (!ReadBedFile(QStringLiteral(ZR_BENCH_DATA) + kSample, doc, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  const QString path = home.filePath(QString::fromLatin1(name));
  TExportedLog log;
  TExportedLog screen;
  TThreadCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TThreadCpuClock::now();
    if (!log.Render(doc, type, path)) {
      state.SkipWithError("export failed");
      return;
    }
    total += TThreadCpuClock::now() - t0;
  }
  if (!ZrBenchDidWork(state, QFileInfo(path).size() > 1000, "the exported file is empty")) return;
  ReportGoal(state, (std::string("simplified log exported as ") + name + ", CPU").c_str(),
             std::chrono::duration<double, std::milli>(total).count() / double(state.iterations()), 500, "ms");
  ReportRatio(state, "ratio_to_screen",
              InterleavedRatio([&] { log.Render(doc, type, path); }, [&] { screen.Render(doc, 1, QString()); }));
}

void BM_SimpleLogExportDxf(benchmark::State& state) { Export(state, 2, "log.dxf"); }
BENCHMARK(BM_SimpleLogExportDxf)->Unit(benchmark::kMillisecond);

void BM_SimpleLogExportP21(benchmark::State& state) { Export(state, 4, "log.p21"); }
BENCHMARK(BM_SimpleLogExportP21)->Unit(benchmark::kMillisecond);

}  // namespace
