// Speed of showing a chosen photograph: ShowImageFit of a 4000 x 3000 camera photograph into a
// view of 1034 x 734 (the fit is 965 x 724), as each photograph picked on the sorting and
// organise pages is shown; the goal is 100 ms at most. Beside it Qt's smooth scaling of the
// same photograph to the same size, for comparison. Run on one core:
// `taskset -c 0 build/bench/bench_coreshelf_window`.

#include "Coreimagemanagermain.h"
#include "CoreshelfWindowBench.h"
#include "ZrImageControl.h"
#include "ZrBenchGoal.h"
#include "ZrBenchInk.h"

#include <QApplication>
#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace coreshelf_bench;

// A camera-sized photograph with some structure (a gradient and stripes); `shift` moves the
// stripes, so two photographs are two pictures.
TBitmap Photograph(int shift = 0) {
  TBitmap photo(4000, 3000, QImage::Format_RGB888);
  QPainter painter(&photo);
  QLinearGradient gradient(0, 0, 4000, 3000);
  gradient.setColorAt(0, QColor(120, 90, 60));
  gradient.setColorAt(1, QColor(200, 180, 150));
  painter.fillRect(photo.rect(), gradient);
  for (int x = shift; x < 4000; x += 37) painter.fillRect(x, 0, 9, 3000, QColor(40, 40, 40));
  return photo;
}

void BM_ShowImageFit(benchmark::State& state) {
  EnsureApp();
  QWidget view;
  view.resize(1034, 734);
  TZrImageControl image(&view);
  // Two photographs shown in turn, as the user picks one after the other (the window keeps a
  // picture already shown at its size).
  TVarenGdiBitmap photos[2] = {TVarenGdiBitmap(std::make_unique<TBitmap>(Photograph(0))),
                               TVarenGdiBitmap(std::make_unique<TBitmap>(Photograph(5)))};
  double scale = 0;
  int turn = 0;
  const double ms = ZrTimedLoopMs<std::chrono::steady_clock>(state, [&] {
    if (!TCoreImageManagerMainForm::ShowImageFit(&image, photos[turn++ % 2], &view, scale))
      state.SkipWithError("not shown");
    benchmark::DoNotOptimize(image.Picture().constBits());
  });
  state.counters["width"] = image.width();
  state.counters["height"] = image.height();
  if (!ZrBenchDidWork(state, ZrBenchHasInk(image.Picture()), "the photograph shown is blank")) return;
  ReportGoal(state, "photograph fitted and shown", ms, 100, "ms");
}
BENCHMARK(BM_ShowImageFit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same photograph as the program holds it: decoded from its JPEG bytes.
void BM_ShowImageFitOfJpeg(benchmark::State& state) {
  EnsureApp();
  QWidget view;
  view.resize(1034, 734);
  TZrImageControl image(&view);
  TVarenGdiBitmap photos[2];
  for (int i = 0; i < 2; ++i) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    Photograph(i * 5).save(&buffer, "JPEG", 90);
    if (!LoadGdiBitmapFromBytes(photos[i], jpeg) || photos[i].GpStatus() != 0) state.SkipWithError("not decoded");
  }
  double scale = 0;
  int turn = 0;
  const double ms = ZrTimedLoopMs<std::chrono::steady_clock>(state, [&] {
    if (!TCoreImageManagerMainForm::ShowImageFit(&image, photos[turn++ % 2], &view, scale))
      state.SkipWithError("not shown");
    benchmark::DoNotOptimize(image.Picture().constBits());
  });
  if (!ZrBenchDidWork(state, ZrBenchHasInk(image.Picture()), "the photograph shown is blank")) return;
  ReportGoal(state, "photograph decoded from its JPEG, fitted and shown", ms, 100, "ms");
}
BENCHMARK(BM_ShowImageFitOfJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QtSmoothScaled(benchmark::State& state) {
  EnsureApp();
  const TBitmap photo = Photograph();
  for (auto _ : state) {
    QImage scaled = photo.scaled(965, 724, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(scaled.constBits());
  }
}
BENCHMARK(BM_QtSmoothScaled)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
