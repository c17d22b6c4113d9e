// Speed of an SXF save: 2,000 polylines of 10 segments, 1,000 filled rectangles and 2,000 texts
// drawn on the facade's SXF type and saved as ".p21" through our component library (goal: 300 ms
// or less on one core), and the same page drawn and saved by the DXF back end in the same run;
// the counters give both times and their ratio.

#include "ZrDrawSxfIF.h"

#include "ZrKnownFolders.h"
#include "ZrBenchGoal.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void DrawPage(TZrDrawIF& f) {
  f.SetPageSize(21000, 29700);
  f.BeginDraw();
  for (int i = 0; i < 2000; ++i) {
    f.SetLineColor(i % 3 == 0 ? 0x0000FF : 0x123456);
    f.MoveTo(100 + i * 10, 100);
    for (int s = 1; s <= 10; ++s) f.LineTo(100 + i * 10 + s * 7, 100 + s * 2500);
  }
  for (int i = 0; i < 1000; ++i) {
    f.SetBrushColor(i % 2 == 0 ? 0xFF0000 : 0x00C0C0);
    f.Rectangle(200 + (i % 40) * 500, 200 + (i / 40) * 1100, 400, 900, true);
  }
  for (int i = 0; i < 2000; ++i) {
    f.SetStandardFont(1 + i % 4);
    f.DrawString(300 + (i % 50) * 400, 300 + (i / 50) * 700, 9, QStringLiteral(u"地層 %1").arg(i));
  }
  f.EndDraw();
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void BM_SxfPageAgainstDxf(benchmark::State& state) {
  QTemporaryDir dir;
  ZrSetProgramFolder(QStringLiteral(ZR_BENCH_BIN));
  QDir().mkpath(ZrDocumentsFolder());
  double sxfTotal = 0;
  double dxfTotal = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    {
      TZrDrawSxfIF sxf;
      sxf.SetType(4);
      DrawPage(sxf);
      if (!sxf.SaveToFile(dir.filePath(QStringLiteral("page.p21")))) state.SkipWithError("SXF save failed");
    }
    auto middle = std::chrono::steady_clock::now();
    {
      TZrDrawSxfIF dxf;
      dxf.SetType(2);
      DrawPage(dxf);
      if (!dxf.SaveToFile(dir.filePath(QStringLiteral("page.dxf")))) state.SkipWithError("DXF save failed");
    }
    auto end = std::chrono::steady_clock::now();
    sxfTotal += Milliseconds(middle - start);
    dxfTotal += Milliseconds(end - middle);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["sxf_ms"] = sxfTotal / n;
  state.counters["dxf_ms"] = dxfTotal / n;
  state.counters["sxf_to_dxf"] = dxfTotal > 0 ? sxfTotal / dxfTotal : 0;
  if (!ZrBenchDidWork(state, QFileInfo(dir.filePath(QStringLiteral("page.p21"))).size() > 1000,
                      "the SXF page was not saved"))
    return;
  ReportGoal(state, "page drawn on SXF and saved as .p21", sxfTotal / n, 300, "ms");
}
BENCHMARK(BM_SxfPageAgainstDxf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
