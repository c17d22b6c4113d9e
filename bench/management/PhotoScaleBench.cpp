// Speed of quality scaling: a 4000 x 3000 photograph shrunk to 1000 x 750 by the bicubic
// resampler, through the session with a brightness matrix, and by Qt's smooth scaling beside.
// Goal: the resampler within twice Qt's time.

#include "Varengdipvcl.h"
#include "ZrBicubic.h"
#include "ZrBenchGoal.h"
#include "ZrBenchInk.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <random>

namespace {

const QImage& Photograph() {
  static const QImage photo = [] {
    QImage image(4000, 3000, QImage::Format_RGB888);
    std::mt19937 noise(7);
    for (int y = 0; y < image.height(); ++y) {
      uchar* p = image.scanLine(y);
      for (int x = 0; x < image.width(); ++x, p += 3) {
        const int grain = static_cast<int>(noise() % 32);
        p[0] = static_cast<uchar>((x / 16 + grain) & 0xFF);
        p[1] = static_cast<uchar>((y / 12 + grain) & 0xFF);
        p[2] = static_cast<uchar>(((x + y) / 28 + grain) & 0xFF);
      }
    }
    return image;
  }();
  return photo;
}

// Beside the figure, the resampler's CPU time over Qt's smooth scaling's, the two in turns.
void BM_BicubicShrink(benchmark::State& state) {
  const QImage& photo = Photograph();
  QImage shrunk;
  for (auto _ : state) {
    shrunk = ZrResizeBicubic(photo, 1000, 750);
    benchmark::DoNotOptimize(shrunk.constBits());
  }
  if (!ZrBenchDidWork(state, shrunk.size() == QSize(1000, 750) && ZrBenchHasInk(shrunk), "the photograph was not shrunk"))
    return;
  const TZrRatio ratio = InterleavedRatio<TProcessCpuClock>(
      [&] { benchmark::DoNotOptimize(ZrResizeBicubic(photo, 1000, 750)); },
      [&] { benchmark::DoNotOptimize(photo.scaled(1000, 750, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)); });
  ReportRatio(state, "x_qt", ratio);
  ReportGoal(state, "bicubic shrink / Qt's smooth scaling", ratio, 2);
}
BENCHMARK(BM_BicubicShrink)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QtSmoothShrink(benchmark::State& state) {
  const QImage& photo = Photograph();
  for (auto _ : state)
    benchmark::DoNotOptimize(photo.scaled(1000, 750, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
BENCHMARK(BM_QtSmoothShrink)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StretchBitmapWithBrightness(benchmark::State& state) {
  TGdiplusSession& session = TGdiplusSession::Instance();
  session.SetImageAttributes(session.CreateColorAdjustAttributes(20, 0));
  TVarenGdiBitmap source(std::make_unique<TBitmap>(Photograph()));
  TVarenGdiBitmap target;
  for (auto _ : state) benchmark::DoNotOptimize(session.StretchBitmap(target, source, 1000, 750));
  session.SetImageAttributes(TGpImageAttributesPtr());
}
BENCHMARK(BM_StretchBitmapWithBrightness)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
