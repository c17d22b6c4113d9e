// Speed of a chart redraw in Wellgauge (one follows each typed value): the 55 m Fukui hole
// (8 dates, 14 water-supply conditions) as the detailed chart with log column, gauge and
// strainer, and as the simple A4 chart, each composed on the metafile back end and replayed at
// 120 % (96 dots per inch) into a picture. Goal: 40 ms or less on one core. Each run also
// reports its CPU time as a ratio to the viewer composing and replaying the same borehole's log
// page in the same run ("ratio_to_viewer").

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawgwexpandlog.h"
#include "Drawgwlog.h"
#include "Drawlog.h"
#include "Groundwaterlogsettingdata.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrBenchInk.h"
#include "ZrDrawIF.h"
#include "ZrMetafile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr char kSample[] = "BOREHOLE_FUKUI_18000234650901407-BED0001.xml";
constexpr double kDotsPerUnit = 1.2 * 96.0 / 2540.0;  // 0.01 mm at 120 % of 96 dots per inch

void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_wellgauge_chart";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

QString StandardHachPath() { return QStringLiteral(ZR_BENCH_DATA) + "/../../drawing/hatch/data/default.vbhach"; }

void Replay(TZrMetafile* metafile, int width, int height, QImage& image) {
  const QSize size(static_cast<int>(width * kDotsPerUnit), static_cast<int>(height * kDotsPerUnit));
  if (image.size() != size) image = QImage(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (!metafile) return;
  QPainter painter(&image);
  metafile->Play(&painter, QRectF(image.rect()));
}

// One chart redraw as the window does it: Setup, metafile type, page rectangle, the page.
struct TChartRedraw {
  explicit TChartRedraw(int mode) {
    Hach.LoadFromFile(StandardHachPath());
    Correction.Setup(&Hach, Setting.expand_mode.log.priority);
    Setting.mode = mode;
    auto& o = Setting.expand_mode;
    o.log.show = o.depth_gauge.show = o.strainer.show = o.strainer.simple = true;
    o.depth_gauge.depth_step = 0;
  }
  void Draw(const TBoringLogData& doc) {
    Chart.Setup(&Setting, &Correction);
    Chart.SetDrawType(1);
    std::int32_t l = 0, t = 0, r = 0, b = 0;
    Chart.CalcPageRect(&doc, l, t, r, b, 0);
    Chart.BeginDraw();
    Chart.DrawPage(&doc, 1);
    Chart.EndDraw();
    TZrMetafile* metafile = nullptr;
    Chart.GetMetafile(metafile);
    Replay(metafile, r, b - t, Image);
    benchmark::DoNotOptimize(Image.constBits());
  }
  TBoringHachData Hach;
  THachCorrection Correction;
  wellgauge::TGroundwaterLogSettingData Setting;
  wellgauge::TDrawGWLog Chart;
  QImage Image;
};

// The viewer's page of the same borehole with its own defaults, composed and replayed alike.
struct TViewerRedraw {
  TViewerRedraw() {
    Setting.hach_data.LoadFromFile(StandardHachPath());
    Correction.Setup(&Setting.hach_data, Setting.log.priority);
    Log.SetSetting(&Setting, &Correction);
    Log.SetDrawType(1);
  }
  void Draw(const TBoringLogData& doc) {
    const int height = Log.CalcPageSize(&doc);
    Log.Draw(&doc, 0, false, false);
    Replay(Log.GetMetafile(), Log.PageWidth, height, Image);
    benchmark::DoNotOptimize(Image.constBits());
  }
  TLogViewerSettingData Setting;
  THachCorrection Correction;
  TDrawLog Log;
  QImage Image;
};

void BM_ChartRedraw(benchmark::State& state, int mode) {
  EnsureApp();
  TBoringLogData doc;
  if (!ReadBedFile(QStringLiteral(ZR_BENCH_DATA) + "/boring-xml/" + kSample, doc, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  TChartRedraw chart(mode);
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, [&] { chart.Draw(doc); });
  if (!ZrBenchDidWork(state, ZrBenchHasInk(chart.Image), "the chart is blank")) return;
  ReportGoal(state, "groundwater chart redrawn, process CPU", ms, 40, "ms");
  TViewerRedraw viewer;
  ReportRatio(state, "ratio_to_viewer",
              InterleavedRatio<TProcessCpuClock>([&] { chart.Draw(doc); }, [&] { viewer.Draw(doc); }));
}
BENCHMARK_CAPTURE(BM_ChartRedraw, detailed, 1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ChartRedraw, simple, 0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
