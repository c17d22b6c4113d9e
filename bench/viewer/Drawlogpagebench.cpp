// Speed of composing log pages. A 120 m borehole of 40 layers with the depth scale, depth
// columns, log column, wall protection and dates, drawn on the metafile back end: goal 60 ms
// or less a page on one core. A whole page replayed on a screen-sized picture: see below.

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrMetafile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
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

// The redraw after each live-preview update: the 55 m Fukui hole with every built-in column
// shown but the core photographs, composed into the metafile and replayed at 100 % zoom into
// a picture of the screen's size. Goal: 150 ms or less on one core.
void BM_FullLogPageReplayedOnScreen(benchmark::State& state) {
  EnsureApp();
  const QString data = QStringLiteral(ZR_BENCH_DATA);
  TBoringLogData doc;
  if (!ReadBedFile(data + "/boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml", doc, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  TBoringHachData hach;
  hach.LoadFromFile(data + "/../../drawing/hatch/data/default.vbhach");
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
  log.SetSetting(&setting, &correction);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen ? screen->size() : QSize(1920, 1080);
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  QImage image(size, QImage::Format_RGB32);
  for (auto _ : state) {
    const int height = log.CalcPageSize(&doc);
    log.Draw(&doc, 0, false, false);
    image.fill(Qt::white);
    if (TZrMetafile* metafile = log.GetMetafile()) {
      // 100 %: one paper millimetre is dpi / 25.4 pixels.
      const double perUnit = dpi / 2540.0;
      QPainter painter(&image);
      metafile->Play(&painter, QRectF(0, 0, log.PageWidth * perUnit, height * perUnit));
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FullLogPageReplayedOnScreen)->Unit(benchmark::kMillisecond);

}  // namespace
