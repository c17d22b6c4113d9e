// Speed of the sorting page: importing 100 camera photographs of 4000 x 3000 with EXIF shot
// dates into the pool (ImportPhotoFiles, as the File menu calls it), beside djpeg decoding the
// same files in the same run (goal: 1.3 times djpeg at most, "x_djpeg"); and repainting the
// thumbnail grid with 12 photographs in view after its first paint (goal: 30 ms at most). Run
// on one core: `taskset -c 0 build/bench/bench_coreshelf_window`; ZR_BENCH_PHOTOS=N imports N.
// Beside the wall times, the CPU times of both (the import's thread, djpeg's processes) and
// their ratio "x_djpeg_cpu", which other processes on the core do not move.

#include "Basicboringlogappsetting.h"
#include "Coreimagemanagermain.h"
#include "CoreshelfPhotoFixture.h"
#include "CoreshelfWindowBench.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrDrawGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLinearGradient>
#include <QProcess>
#include <QSplitter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include <sys/resource.h>

namespace {

using namespace coreshelf_bench;

class TBenchForm : public TCoreImageManagerMainForm {
 public:
  using TCoreImageManagerMainForm::ImportPhotoFiles;
  using TCoreImageManagerMainForm::RefreshPhotoGrid;
};

int PhotoCount() {
  const int count = qEnvironmentVariableIntValue("ZR_BENCH_PHOTOS");
  return count > 0 ? count : 100;
}

// A camera-sized JPEG with a pattern of its own and its shooting time.
QByteArray CameraJpeg(int seed) {
  QImage image(4000, 3000, QImage::Format_RGB888);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 4000, 3000);
  gradient.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 90, 150));
  gradient.setColorAt(1, QColor(200, 180, 150));
  painter.fillRect(image.rect(), gradient);
  for (int i = 0; i < 40; ++i)
    painter.fillRect(QRect((i * 97 + seed * 13) % 3800, (i * 61) % 2800, 200, 200), QColor::fromHsv(i * 9, 200, 220));
  painter.end();
  return WithExifShotDate(EncodedPicture(image, "JPEG", 85), "2026:12:19 10:15:00");
}

// Writes the photographs; their paths, empty when one cannot be written.
QStringList WritePhotographs(const QTemporaryDir& dir, int count) {
  QByteArray pictures[4];
  for (int k = 0; k < 4; ++k) pictures[k] = CameraJpeg(k);
  QStringList paths;
  for (int i = 0; i < count; ++i) {
    const QString path = dir.filePath(QStringLiteral("IMG_%1.JPG").arg(1000 + i));
    if (!WriteBytes(path, pictures[i % 4])) return {};
    paths << path;
  }
  return paths;
}

// The CPU time of the finished child processes so far, in seconds.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_ImportPhotoFiles(benchmark::State& state) {
  EnsureApp();
  TScratchHome home;
  const QStringList paths = WritePhotographs(home.Dir, PhotoCount());
  if (paths.isEmpty()) return state.SkipWithError("no photographs");
  const QString decodeAll = QStringLiteral("for f in \"$@\"; do djpeg -outfile /dev/null \"$f\" || exit 1; done");
  double import = 0, djpeg = 0, importCpu = 0, djpegCpu = 0;
  for (auto _ : state) {
    TBenchForm form;
    form.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    const auto cpu0 = TThreadCpuClock::now();
    if (!form.ImportPhotoFiles(paths)) return state.SkipWithError("the import failed");
    importCpu += std::chrono::duration<double>(TThreadCpuClock::now() - cpu0).count();
    import += timer.nsecsElapsed() / 1e9;
    if (form.PremenstImages.size() != static_cast<size_t>(paths.size())) return state.SkipWithError("photos missing");
    const double children0 = ChildrenCpuSeconds();
    djpeg += RunSeconds(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), decodeAll, QStringLiteral("sh")} + paths);
    djpegCpu += ChildrenCpuSeconds() - children0;
  }
  state.counters["import_s"] = import / state.iterations();
  state.counters["djpeg_s"] = djpeg / state.iterations();
  state.counters["x_djpeg"] = djpeg > 0 ? import / djpeg : 0;
  state.counters["import_cpu_s"] = importCpu / state.iterations();
  state.counters["djpeg_cpu_s"] = djpegCpu / state.iterations();
  state.counters["x_djpeg_cpu"] = djpegCpu > 0 ? importCpu / djpegCpu : 0;
  ReportGoal(state, "photographs imported / djpeg decoding the same files", state.counters["x_djpeg"].value, 1.3, "x");
}
BENCHMARK(BM_ImportPhotoFiles)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// Counts the paint events of the object it watches.
class TPaintCounter : public QObject {
 public:
  int Count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return QObject::eventFilter(watched, event);
  }
};

// The thumbnail grid three columns wide and four rows high, all twelve photographs in view.
// Every repaint must reach the grid's paint: a run that paints nothing is an error.
void BM_RepaintThumbnailGrid(benchmark::State& state) {
  EnsureApp();
  TScratchHome home;
  const QStringList paths = WritePhotographs(home.Dir, 12);
  if (paths.isEmpty()) return state.SkipWithError("no photographs");
  TBenchForm form;
  form.resize(1200, 800);
  form.show();
  QApplication::processEvents();
  if (!form.ImportPhotoFiles(paths)) return state.SkipWithError("the import failed");
  form.SortingPremenstSplitter->setSizes({3 * 150 + 30, 500});
  QApplication::processEvents();
  form.RefreshPhotoGrid();
  if (form.SortingPremenstBox->ColCount() != 3 || form.SortingPremenstBox->RowCount() != 4)
    return state.SkipWithError("not three by four");
  form.SortingPremenstBox->viewport()->repaint();  // the first paint
  TPaintCounter paints;
  form.SortingPremenstBox->viewport()->installEventFilter(&paints);
  const double ms =
      ZrTimedLoopMs<std::chrono::steady_clock>(state, [&] { form.SortingPremenstBox->viewport()->repaint(); });
  form.SortingPremenstBox->viewport()->removeEventFilter(&paints);
  if (!ZrBenchDidWork(state, paints.Count >= state.iterations(), "a repaint painted nothing")) return;
  ReportGoal(state, "thumbnail grid of 12 photographs repainted", ms, 30, "ms");
}
BENCHMARK(BM_RepaintThumbnailGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
