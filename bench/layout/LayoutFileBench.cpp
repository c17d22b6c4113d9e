// Speed of the layout file: a layout holding the standard hatch set written and read as a
// working file (goal 30 ms each way), and the saved-layout list rebuilt over 100 saved layouts
// of that size (goal 2 s). One core.

#include "Basicboringlogappsetting.h"
#include "Boringlogsettinglistmanager.h"
#include "Logviewersettingdata.h"
#include "ZrMessage.h"
#include "ZrBenchGoal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// A scratch home with the setting store: the safe save and the data folder need it.
struct TBenchHome {
  // Declared before the store, so it is destroyed after it: the scratch folder is still there
  // while the store is torn down.
  QTemporaryDir dir;
  std::unique_ptr<TBoringLogSetting> store;
  TBenchHome() {
    // Platform messages get their default answer, so a run does not wait for someone to reply.
    SetPlatformMessageHook([](const TZrPlatformMessage& m) { return DefaultAnswerOf(m); });
    const QString root = dir.path();
    // The home, XDG and registry variables are pointed into the scratch folder before the store is
    // built, so what is looked up through them lands there and not in the user's own folders.
    for (const auto& [name, sub] : {std::pair{"HOME", "/home"}, std::pair{"XDG_CONFIG_HOME", "/home/.config"},
                                    std::pair{"XDG_DATA_HOME", "/home/.local/share"},
                                    std::pair{"ZR_REGISTRY_HKCU", "/hkcu"}, std::pair{"ZR_REGISTRY_HKLM", "/hklm"}}) {
      QDir().mkpath(root + QString::fromLatin1(sub));
      // The final 1 replaces a value already set in the environment.
      setenv(name, (root + QString::fromLatin1(sub)).toLocal8Bit().constData(), 1);
    }
    store = std::make_unique<TBoringLogSetting>();
  }
};

// Built on the first call and shared by the benchmarks of this process; the folder goes at exit.
TBenchHome& Home() {
  static TBenchHome home;
  return home;
}

TLogViewerSettingData StandardLayout() {
  // Sets up the environment and the message hook before the layout is constructed.
  Home();
  TLogViewerSettingData layout;
  if (!layout.hach_data.LoadFromFile(QStringLiteral(ZR_BENCH_DATA "/../../drawing/hatch/data/default.vbhach")))
    std::abort();
  layout.title = QStringLiteral("標準の柱状図");
  return layout;
}

void BM_LayoutWrite(benchmark::State& state) {
  TLogViewerSettingData layout = StandardLayout();
  const QString path = Home().dir.filePath(QStringLiteral("write.vblset"));
  const double ms = ZrTimedLoopMs(state, [&] {
    if (!layout.WriteJson(path)) state.SkipWithError("write failed");
  });
  // A figure is reported only if the file on disk holds more than 1000 bytes, so a run that wrote
  // nothing does not pass as a fast one.
  if (!ZrBenchDidWork(state, QFileInfo(path).size() > 1000, "the layout was not written")) return;
  ReportGoal(state, "layout working file written, CPU", ms, 30, "ms");
}
BENCHMARK(BM_LayoutWrite)->Unit(benchmark::kMillisecond);

void BM_LayoutRead(benchmark::State& state) {
  const QString path = Home().dir.filePath(QStringLiteral("read.vblset"));
  // The file to read is written once, outside the timing.
  if (!StandardLayout().WriteJson(path)) std::abort();
  // One object takes every read, so passes after the first read into a layout that is already
  // filled.
  TLogViewerSettingData layout;
  const double ms = ZrTimedLoopMs(state, [&] {
    if (!layout.ReadJson(path)) state.SkipWithError("read failed");
  });
  if (!ZrBenchDidWork(state, !layout.columns.empty(), "the layout read has no columns")) return;
  ReportGoal(state, "layout working file read, CPU", ms, 30, "ms");
}
BENCHMARK(BM_LayoutRead)->Unit(benchmark::kMillisecond);

void BM_UpdateList100(benchmark::State& state) {
  TBoringLogSettingListManager manager;
  Home();
  manager.Init(QStringLiteral("LogViewer"), QStringLiteral("setting_list.vblset"), QStringLiteral(".bls"),
               QStringLiteral("*.bls"), &TLogViewerSettingData::IsLayoutFile);
  const TLogViewerSettingData layout = StandardLayout();
  const QString first = manager.SettingFolder + QStringLiteral("/layout000.bls");
  if (!TLogViewerSettingData(layout).WriteTitle(first)) std::abort();
  // The first file is copied under the numbers 001 to 099, padded to three digits (7 gives
  // layout007.bls), which makes 100 with layout000.
  for (int i = 1; i < 100; ++i)
    QFile::copy(first, manager.SettingFolder + QStringLiteral("/layout%1.bls").arg(i, 3, 10, QLatin1Char('0')));
  const double ms = ZrTimedLoopMs(state, [&] { manager.UpdateList(); });
  // More than 4000 bytes, an average of over 40 for each layout.
  if (!ZrBenchDidWork(state, QFileInfo(manager.ListFilePath).size() > 100 * 40, "the list file does not hold the 100 layouts")) return;
  ReportGoal(state, "saved-layout list rebuilt over 100 layouts, CPU", ms, 2000, "ms");
}
BENCHMARK(BM_UpdateList100)->Unit(benchmark::kMillisecond);

}  // namespace
