// The live preview's round trip for the 52 m sample, one core: the editor's update (the
// document collected with its checks, written as extended exchange XML, framed), the frame
// through the viewer's frame reader, the viewer's handling of the text in an offscreen main
// window and its page view repainted. Goal: 200 ms or less. The editor's share is timed alone,
// and the time from the update to the real viewer's 6 (text taken) beside it.

#include "ZrBenchApp.h"
#include "ZrBenchGoal.h"
#include "Basicboringlogappsetting.h"
#include "Bediowritefile.h"
#include "Boringhachstandard.h"
#include "Gevpipeframe.h"
#include "Gevpipeframereader.h"
#include "Gevpipesender.h"
#include "Logviewermain.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Soileditsave.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"
#include "Zrerror.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TBench {
  TBench() {
    ZrSetProgramFolder(Home.Root());
    TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
      d.SelAllButtonClick();
      if (d.isVisible()) d.done(QDialog::Rejected);
    };
    Editor = std::make_unique<TSoilEditForm>(QStringList{
        QStringLiteral(ZR_BENCH_DATA "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml")});
    Editor->CloseHook = [] {};
    Editor->show();
    // The viewer finds the shipped hatch data where an installation keeps it.
    QDir().mkpath(Store.GetOrgFolder());
    QFile::copy(QStringLiteral(ZR_BENCH_DATA "/../../drawing/hatch/data/default.vbhach"),
                QDir(Store.GetOrgFolder()).filePath(StandardHachFileName(false)));
    Viewer = std::make_unique<TLogViewerMainForm>();
    Viewer->show();
  }
  TZrTempHome Home;
  TBoringLogSetting Store;
  std::unique_ptr<TSoilEditForm> Editor;
  std::unique_ptr<TLogViewerMainForm> Viewer;
};

TBench& Bench() {
  ZrBenchApplication("bench_editor_preview");
  static TBench bench;
  return bench;
}

// The editor's update: collect and write.
bool EditorText(TSoilEditForm& form, QString& text) {
  TBoringLogData document;
  TBoringVersion target(0);
  if (!CheckDataDisappearance(form, document, target)) return false;
  SetShowErrorMessage(false);
  const bool built = WriteBedText(text, document, target);
  SetShowErrorMessage(true);
  return built;
}

// The editor's update: collect, write, frame.
bool EditorFrame(TSoilEditForm& form, QByteArray& frame) {
  TBoringLogData document;
  TBoringVersion target(0);
  if (!CheckDataDisappearance(form, document, target)) return false;
  QString text;
  SetShowErrorMessage(false);
  const bool built = WriteBedText(text, document, target);
  SetShowErrorMessage(true);
  return built && GevPipeFrame(text, frame);
}

void BM_PreviewEditorShare(benchmark::State& state) {
  TBench& bench = Bench();
  for (auto _ : state) {
    QByteArray frame;
    if (!EditorFrame(*bench.Editor, frame)) {
      state.SkipWithError("no frame");
      return;
    }
    benchmark::DoNotOptimize(frame.constData());
  }
}
BENCHMARK(BM_PreviewEditorShare)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PreviewRoundTripToTheRepaint(benchmark::State& state) {
  TBench& bench = Bench();
  TProcessCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TProcessCpuClock::now();
    QByteArray frame;
    if (!EditorFrame(*bench.Editor, frame)) {
      state.SkipWithError("no frame");
      return;
    }
    TGevPipeFrameReader reader;
    reader.Feed(frame.constData(), static_cast<std::size_t>(frame.size()));
    QString text;
    if (!reader.TakeText(text)) {
      state.SkipWithError("frame not read");
      return;
    }
    bench.Viewer->OnPreviewText(text);
    bench.Viewer->LogView->repaint();
    total += TProcessCpuClock::now() - t0;
  }
  if (!ZrBenchDidWork(state, !bench.Viewer->Borings.empty(), "the viewer took no boring from the preview")) return;
  ReportGoal(state, "preview round trip to the viewer's repaint, process CPU",
             std::chrono::duration<double, std::milli>(total).count() / double(state.iterations()), 200, "ms");
}
BENCHMARK(BM_PreviewRoundTripToTheRepaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// From the editor's update to the real viewer's 6 (text taken), the viewer started once.
void BM_PreviewUpdateToTheRealViewersSix(benchmark::State& state) {
  TBench& bench = Bench();
  TGevPipeSender sender;
  sender.OnReply = [&sender](std::uint32_t code) { sender.HandleReply(code); };
  const auto waitIdle = [&sender] {
    QElapsedTimer timer;
    timer.start();
    while (sender.GetState() == 2 && timer.elapsed() < 30000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return sender.GetState() == 1;
  };
  if (!sender.Start(QStringLiteral(ZR_STRATVIEW), {QStringLiteral("/S")}) || !waitIdle()) {
    state.SkipWithError("the viewer did not connect");
    return;
  }
  for (auto _ : state) {
    QString text;
    if (!EditorText(*bench.Editor, text) || !sender.Send(text) || !waitIdle()) {
      state.SkipWithError("no answer");
      break;
    }
  }
  sender.Close();
}
BENCHMARK(BM_PreviewUpdateToTheRealViewersSix)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
