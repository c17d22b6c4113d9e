// One update of the editor's live preview, as the viewer handles a text from the link: the
// 52 m sample as extended exchange XML text is parsed into a fresh document (ReadBedText),
// the hatch lookup learns its codes, the page is composed into the metafile with the layout's
// defaults (fine accuracy) and the metafile is replayed at 100 % (96 dpi) into a screen-sized
// picture. Goal: 100 ms or less on one core. The parse alone is timed as well.

#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrMetafile.h"
#include "Zrerror.h"
#include "ZrBenchGoal.h"
#include "ZrBenchInk.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_viewer_preview";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

void BM_PreviewUpdateOfTheLongSample(benchmark::State& state) {
  EnsureApp();
  SetShowErrorMessage(false);
  const QString data = QStringLiteral(ZR_BENCH_DATA);
  TBoringLogData source;
  if (!ReadBedFile(data + "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", source, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  QString text;
  TBoringLogData copy = source;
  WriteBedText(text, copy, source.Version);
  TLogViewerSettingData setting;
  setting.hach_data.LoadFromFile(data + "/../../drawing/hatch/data/default.vbhach");
  setting.preview_mode = true;
  THachCorrection correction;
  TDrawLog log;
  QImage screen(1920, 1080, QImage::Format_RGB888);
  const double factor = 100 * 96 / 254000.0;
  TProcessCpuClock::duration total{};
  for (auto _ : state) {
    const auto t0 = TProcessCpuClock::now();
    TBoringLogData doc;
    if (!ReadBedText(text, doc)) {
      state.SkipWithError("text not readable");
      return;
    }
    correction.Setup(&setting.hach_data, setting.log.priority);
    correction.ClearUsed();
    correction.CollectDocument(doc);
    log.SetSetting(&setting, &correction);
    log.SetDrawType(1);
    log.Facade->SetMetafileMode(0);
    log.ClearBlankOption();
    log.CalcPageSize(&doc);
    log.Draw(&doc, 0, false, false);
    QPainter painter(&screen);
    painter.fillRect(screen.rect(), Qt::white);
    painter.setClipRect(screen.rect());
    log.GetMetafile()->Play(&painter, QRectF(0, 0, static_cast<int>(log.PageWidth * factor),
                                             static_cast<int>(log.PageHeight * factor)));
    painter.end();
    benchmark::DoNotOptimize(screen.constBits());
    total += TProcessCpuClock::now() - t0;
  }
  state.counters["text_chars"] = static_cast<double>(text.size());
  if (!ZrBenchDidWork(state, ZrBenchHasInk(screen), "the preview page is blank")) return;
  ReportGoal(state, "live preview update of the 52 m sample, process CPU",
             std::chrono::duration<double, std::milli>(total).count() / double(state.iterations()), 100, "ms");
}
BENCHMARK(BM_PreviewUpdateOfTheLongSample)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

namespace {

// The parse alone: the same text into a fresh document.
void BM_PreviewTextOfTheLongSampleParsed(benchmark::State& state) {
  SetShowErrorMessage(false);
  TBoringLogData source;
  if (!ReadBedFile(QStringLiteral(ZR_BENCH_DATA) + "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml",
                   source, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  QString text;
  TBoringLogData copy = source;
  WriteBedText(text, copy, source.Version);
  for (auto _ : state) {
    TBoringLogData doc;
    benchmark::DoNotOptimize(ReadBedText(text, doc));
  }
}
BENCHMARK(BM_PreviewTextOfTheLongSampleParsed)->Unit(benchmark::kMillisecond);

}  // namespace
