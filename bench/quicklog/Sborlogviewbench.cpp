// Speed of Quicklog's log view on its main window: the 52.21 m sample at 100 % and 96 pixels
// per inch, redrawn after a setting change (UpdateLogView: layout, drawing into the metafile,
// the image sized, and the visible part replayed), goal 150 ms or less on one core; a zoom
// step alone (the metafile stretched again and its visible part replayed), goal 30 ms or less.
// The same run composes the viewer's page of the same sample and reports the CPU-time ratio of
// the redraw to it as "ratio_to_viewer".

#include "ZrBenchApp.h"
#include "Basicboringlogappsetting.h"
#include "Boringlogdata.h"
#include "Bedioreadfile.h"
#include "Sborlogeditormain.h"
#include "Viewerpagebench.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrBenchInk.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMetafile.h"
#include "Zrerror.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr char kSample[] = "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml";

// The application, a temporary home with the standard hatch set in its program folder, the
// suite store and a message hook; made once for the whole run.
struct TBenchHome {
  QTemporaryDir Dir;
  std::unique_ptr<TBoringLogSetting> Store;
  std::unique_ptr<TZrMessageRecorder> Messages;
  TBenchHome() {
    const QString root = Dir.path();
    ZrUseBenchHome(root);
    QDir().mkpath(root + "/program/org/Drillsuite");
    QFile::copy(QStringLiteral(ZR_BENCH_DATA) + "/../../drawing/hatch/data/default.vbhach",
                root + "/program/org/Drillsuite/default.vbhach");
    ZrSetProgramFolder(root + "/program");
    Store = std::make_unique<TBoringLogSetting>();
    Messages = std::make_unique<TZrMessageRecorder>(ZrMsgNo);
    quicklog::SetDefaultScreenDpi(96);
  }
};

QApplication& App() {
  return ZrBenchApplication("bench_quicklog_view");
}

TBenchHome& Home() {
  App();
  static TBenchHome home;
  return home;
}

// The part of the image the view box shows, replayed as its paint event does.
void ReplayVisible(quicklog::TSBorLogEditorMainForm& form, QImage& screen) {
  const TZrMetafile* metafile = form.SLogView->Metafile();
  QPainter painter(&screen);
  painter.fillRect(screen.rect(), Qt::white);
  if (!metafile) return;
  painter.setClipRect(screen.rect());
  metafile->Play(&painter, QRectF(0, 0, form.SLogView->width(), form.SLogView->height()));
}

std::unique_ptr<quicklog::TSBorLogEditorMainForm> StartForm() {
  Home();
  SetShowErrorMessage(false);
  auto form = std::make_unique<quicklog::TSBorLogEditorMainForm>(QStringList{QStringLiteral(ZR_BENCH_DATA) + kSample});
  form->FormShow();
  form->FImageControl.SetZoom(100);
  form->RefreshViewImage();
  return form;
}

void BM_UpdateLogViewAfterASettingChange(benchmark::State& state) {
  auto form = StartForm();
  if (form->Documents().empty() || !form->Documents()[0].Document) {
    state.SkipWithError("sample not readable");
    return;
  }
  QImage screen(1024, 768, QImage::Format_RGB888);
  bool high = false;
  auto redraw = [&] {
    high = !high;
    form->FSetting.flag_height = high ? 2100 : 2000;
    form->UpdateLogView();
    ReplayVisible(*form, screen);
    benchmark::DoNotOptimize(screen.constBits());
  };
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, redraw);
  if (!ZrBenchDidWork(state, ZrBenchHasInk(screen), "the log view is blank")) return;
  ReportGoal(state, "simplified log view redrawn after a setting change, process CPU", ms, 150, "ms");
  TBoringLogData doc;
  ReadBedFile(QStringLiteral(ZR_BENCH_DATA) + kSample, doc, false);
  TBenchViewerPage viewer;
  ReportRatio(state, "ratio_to_viewer", InterleavedRatio<TProcessCpuClock>(redraw, [&] { viewer.Draw(doc); }));
  state.counters["image_height"] = form->SLogView->height();
}
BENCHMARK(BM_UpdateLogViewAfterASettingChange)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ZoomStep(benchmark::State& state) {
  auto form = StartForm();
  QImage screen(1024, 768, QImage::Format_RGB888);
  bool up = false;
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, [&] {
    up = !up;
    if (up) form->meZoomUpClick();
    else form->meZoomDownClick();
    ReplayVisible(*form, screen);
    benchmark::DoNotOptimize(screen.constBits());
  });
  if (!ZrBenchDidWork(state, ZrBenchHasInk(screen), "the zoomed view is blank")) return;
  ReportGoal(state, "one zoom step of the simplified log view, process CPU", ms, 30, "ms");
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
