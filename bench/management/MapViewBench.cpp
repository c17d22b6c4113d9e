// Speed of panning the position map: one drag step of a one-tile pan, its tiles served from
// the cache's memory, plus one composition of the view, in a 1920 x 1080 map image over 200
// borings at magnification 1; the goal is 20 ms at most. Beside it one plain drawImage of a
// view-sized picture, for comparison (`x_plain`). Run on one core:
// `taskset -c 0 build/bench/bench_map_view`.

#include "ZrBenchApp.h"
#include "MapViewFrm.h"
#include "ZrImageControl.h"
#include "ZrBenchGoal.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Bedmanagerdata.h"
#include "Varengsiimageobject.h"

namespace {

void EnsureApp() {
  ZrBenchApplication("bench_map_view");
}

// A reader that answers every tile at once with a tile of its own colour.
class TInstantQueue : public TTileReadQueue {
 public:
  explicit TInstantQueue(TBasicReadBackport* receiver) : FReceiver(receiver) {}
  void Push(TGsiImageObject& entry) override {
    TBitmap tile(256, 256, QImage::Format_RGB888);
    tile.fill(QColor((entry.x * 37) & 255, (entry.y * 53) & 255, 120));
    entry.SetImage(tile);
    entry.loaded = true;
    FReceiver->OnTileRead(entry);
  }
  void Stop() override {}
  void ClearRequests() override {}

 private:
  TBasicReadBackport* FReceiver;
};

TBedManagerData TwoHundredBorings() {
  TBedManagerData project;
  for (int i = 0; i < 200; ++i) {
    TBedManagerBoring b;
    b.name = QStringLiteral("B-%1").arg(i + 1);
    b.latitude_degree = QStringLiteral("35");
    b.latitude_minute = QString::number(20 + i % 5);
    b.latitude_second = QString::number((i * 7) % 60);
    b.longitude_degree = QStringLiteral("138");
    b.longitude_minute = QString::number(40 + i % 10);
    b.longitude_second = QString::number((i * 11) % 60);
    project.Borings.push_back(b);
  }
  return project;
}

std::unique_ptr<TMapViewForm> MakeForm() {
  EnsureApp();
  InitGsiTileLayers(QStringLiteral("http://127.0.0.1:1"));
  auto form = std::make_unique<TMapViewForm>(
      nullptr, [](TBasicReadBackport* receiver) { return std::make_unique<TInstantQueue>(receiver); });
  form->show();
  form->resize(form->size() + (QSize(1920, 1080) - form->ViewImage->size()));
  QCoreApplication::processEvents();
  form->SetBorings(TwoHundredBorings());
  form->FitAll();
  form->RefreshView();
  // both ends of the pan once, so every tile is in memory
  form->ViewImageMouseDown(Qt::LeftButton, Qt::NoModifier, 1000, 500);
  form->ViewImageMouseMove(Qt::NoModifier, 744, 500);
  form->ViewImageMouseMove(Qt::NoModifier, 1000, 500);
  return form;
}

void BM_MapDragStepAndCompose(benchmark::State& state) {
  std::unique_ptr<TMapViewForm> form = MakeForm();
  if (form->ViewImage->size() != QSize(1920, 1080)) {
    state.SkipWithError("the map image is not 1920 x 1080");
    return;
  }
  TBitmap plain(1920, 1080, QImage::Format_RGB888);
  plain.fill(Qt::gray);
  TBitmap target(1920, 1080, QImage::Format_RGB888);
  double plainSeconds = 0;
  double stepSeconds = 0;
  int x = 1000;
  for (auto _ : state) {
    x = x == 1000 ? 744 : 1000;  // one tile east, then back
    const auto stepStart = std::chrono::steady_clock::now();
    form->ViewImageMouseMove(Qt::NoModifier, x, 500);
    form->UpdateTimerTimer();
    stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    {
      QPainter painter(&target);
      painter.drawImage(0, 0, plain);
    }
    plainSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1000 / state.iterations());
  state.counters["x_plain"] = benchmark::Counter(plainSeconds > 0 ? stepSeconds / plainSeconds : 0);
  state.counters["tiles"] = form->MapManager().Cache().Count();
  form->ViewImageMouseUp(Qt::LeftButton, Qt::NoModifier, x, 500);
  if (!ZrBenchDidWork(state, form->MapManager().Cache().Count() > 0, "the drag composed no tile")) return;
  ReportGoal(state, "map drag step and composition", stepSeconds * 1000 / double(state.iterations()), 20, "ms");
}
BENCHMARK(BM_MapDragStepAndCompose)->Unit(benchmark::kMillisecond);

}  // namespace
