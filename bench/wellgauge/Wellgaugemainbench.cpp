// Speed of opening borehole files in Wellgauge's main window: the ten exchange samples given
// as the command line are read into one tab each and the first chart is drawn and shown
// (OpenFiles, LoadLogFiles with the hatch lookup, Redraw and the picture at 120 % and 96 pixels
// per inch). Goal: 300 ms or less on one core. The same run reads the same ten files alone with
// ReadBedFile and reports the CPU-time ratio of the whole opening to it as "ratio_to_read".

#include "ZrBenchApp.h"
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Wellgaugemain.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The application, a temporary home with what the build installs in its program folder, the
// suite store and a message hook; made once for the whole run.
struct TBenchHome {
  QTemporaryDir Dir;
  std::unique_ptr<TBoringLogSetting> Store;
  std::unique_ptr<TZrMessageRecorder> Messages;
  TBenchHome() {
    const QString root = Dir.path();
    ZrUseBenchHome(root);
    const QString org = root + "/program/org/Drillsuite";
    QDir().mkpath(org);
    // What the build installs beside the programs: hatch sets, reference tables, the sample.
    const QDir installed(QStringLiteral(ZR_BENCH_ORG));
    for (const QString& name : installed.entryList(QDir::Files)) QFile::copy(installed.filePath(name), org + "/" + name);
    ZrSetProgramFolder(root + "/program");
    Store = std::make_unique<TBoringLogSetting>();
    Messages = std::make_unique<TZrMessageRecorder>(ZrMsgNo);
    wellgauge::SetDefaultScreenDpi(96);
  }
};

QApplication& App() {
  return ZrBenchApplication("bench_wellgauge_main");
}

QStringList TenSamples() {
  QStringList files;
  const QDir folder(QStringLiteral(ZR_BENCH_DATA) + "/boring-xml");
  for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
    files << folder.filePath(name);
  return files;
}

void BM_OpenTenSamplesIntoTabs(benchmark::State& state) {
  App();
  static TBenchHome home;
  SetShowErrorMessage(false);
  const QStringList files = TenSamples();
  wellgauge::TGWLogEditorMainForm form;
  form.FormShow();
  auto open = [&] {
    form.OpenFiles(files, true);
    form.LoadLogFiles();
    form.Redraw();
    benchmark::DoNotOptimize(form.GWLogView->Picture().constBits());
  };
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, open);
  if (form.BoringTab->count() != files.size() || !form.Documents()[0].Document) {
    state.SkipWithError("the samples did not open");
    return;
  }
  ReportGoal(state, "ten samples opened into tabs, first chart shown, process CPU", ms, 300, "ms");
  auto readAlone = [&] {
    for (const QString& file : files) {
      TBoringLogData doc;
      ReadBedFile(file, doc, false);
      benchmark::DoNotOptimize(doc.DataLists.RockSoils.size());
    }
  };
  ReportRatio(state, "ratio_to_read", InterleavedRatio<TProcessCpuClock>(open, readAlone));
  state.counters["tabs"] = form.BoringTab->count();
}
BENCHMARK(BM_OpenTenSamplesIntoTabs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
