// Speed of the drawing layer's hot paths: clipped lines through the facade, text layout in both
// directions, and a whole test page on the screen bitmap and the metafile.

#include "ZrDrawDisp.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrTextFace.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Times the facade and the layout functions directly, reporting plain times without goals. The
// line bench draws into a recorder and needs no application, while the text and page benches call
// EnsureApp first. Both page benches run the same DrawPage on one facade kept for the whole run,
// so creating it is not measured.
void EnsureApp() {
  static int argc = 1;
  static char name[] = "bench_drawing";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

void BM_ClippedLines(benchmark::State& state) {
  TZrDrawIF draw(std::make_unique<TZrDrawRecorder>(), 1);
  // The facade owns the recorder; this borrowed pointer is valid only while draw lives.
  auto* rec = static_cast<TZrDrawRecorder*>(draw.BackEnd());
  draw.SetClipRect({0, 0, 10000, 10000});
  draw.SetClipping(true);
  int i = 0;
  for (auto _ : state) {
    // Both ends lie above and below the clip square, so every line has to be cut twice. The
    // differing periods, 700 and 900, keep varying the slope.
    draw.MoveTo(-500 + (i % 700), -300);
    draw.LineTo(10500 - (i % 900), 10300);
    // Emptying the recorder every 1000 lines keeps its memory from growing with the iteration
    // count.
    if (++i % 1000 == 0) rec->Clear();
  }
}
BENCHMARK(BM_ClippedLines);

void BM_LayoutHorizontal(benchmark::State& state) {
  EnsureApp();
  TZrTextStyle style{QStringLiteral(u"ＭＳ 明朝"), 283, 100, false, false, false};
  const QString text = QStringLiteral(u"灰色の細砂、所々に礫を混入する");
  for (auto _ : state) benchmark::DoNotOptimize(ZrLayoutLine(style, text).Width);
}
BENCHMARK(BM_LayoutHorizontal);

void BM_LayoutVertical(benchmark::State& state) {
  EnsureApp();
  // The leading @ is the Windows convention for a font's vertical-writing form.
  TZrTextStyle style{QStringLiteral(u"@ＭＳ ゴシック"), 283, 100, false, false, false};
  const QString text = QStringLiteral(u"灰色の細砂、所々に礫を混入する");
  for (auto _ : state) benchmark::DoNotOptimize(ZrLayoutVertical(style, text).Height);
}
BENCHMARK(BM_LayoutVertical);

// One page is 29 rules, 10 strings down the left side and 7 strings across from x = 2000.
void DrawPage(TZrDrawIF& draw) {
  draw.SetPageSize(4000, 3000);
  draw.BeginDraw();
  draw.SetLineWidth(1);
  for (int y = 100; y < 3000; y += 100) draw.HLine(100, y, 3800);
  draw.SetStandardFont(1);
  draw.SetFontHeight(150);
  for (int y = 150; y < 3000; y += 300) draw.DrawString(200, y, 17, QStringLiteral(u"細砂 N値 12"));
  draw.SetStandardFont(3);
  for (int x = 2000; x < 3900; x += 300) draw.DrawString(x, 200, 9, QStringLiteral(u"礫混じり砂"));
  draw.EndDraw();
}

void BM_PageOnScreenBitmap(benchmark::State& state) {
  EnsureApp();
  TZrDrawIF draw;
  draw.SetType(0);
  for (auto _ : state) DrawPage(draw);
}
// Counts the CPU time of all threads in the process, not just the one running the loop.
BENCHMARK(BM_PageOnScreenBitmap)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PageOnMetafile(benchmark::State& state) {
  EnsureApp();
  // No SetType call here: the page goes to the facade's default type.
  TZrDrawIF draw;
  for (auto _ : state) DrawPage(draw);
}
BENCHMARK(BM_PageOnMetafile)->Unit(benchmark::kMillisecond);

}  // namespace
