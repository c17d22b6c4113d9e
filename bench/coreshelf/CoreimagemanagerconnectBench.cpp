// Speed of the connected photo export: 20 boxes of 5 m with cut-outs of 1040 x 700, one page
// per 10 m, every page exported as JPEG at a width of 1400 with depth labels, as "連結写真を保存"
// does it. In the same run ImageMagick scales the same cut-outs to 1400 wide and stacks them
// into one JPEG (`convert … -resize 1400x -append`, MAGICK_THREAD_LIMIT=1); the goal is 2 times
// at most ("x_convert"). Run on one core: `taskset -c 0 build/bench/bench_coreshelf_window`.

#include "ZrBenchApp.h"
#include "ZrBenchGoal.h"
#include "Coreimagemanagermain.h"
#include "Depthclassutil.h"
#include "ZrFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void EnsureConnectApp() { ZrBenchApplication("bench_coreshelf_window"); }

// A core box photograph of 1200 x 900 whose box range (80, 120)-(1120, 820) is its tray.
TCoreImageData BoxPhoto(int seed) {
  auto picture = std::make_shared<TBitmap>(1200, 900, QImage::Format_RGB888);
  QPainter painter(picture.get());
  QLinearGradient gradient(0, 0, 1200, 900);
  gradient.setColorAt(0, QColor::fromHsv(seed * 23 % 360, 80, 120));
  gradient.setColorAt(1, QColor(190, 160, 120));
  painter.fillRect(picture->rect(), gradient);
  for (int row = 0; row < 5; ++row) painter.fillRect(110, 140 + row * 135, 980, 115, QColor(110, 100, 90));
  painter.end();
  TCoreImageData photo;
  photo.Image = TVarenGdiBitmap(picture);
  photo.Attribute = ciaAdopted;
  photo.BoxRangeSet = true;
  const std::int32_t range[4] = {80, 120, 1120, 820};
  std::copy(range, range + 4, photo.BoxRange);
  photo.MakeCutoffImage(kNoValueInt);
  return photo;
}

void BM_ExportConnectPages(benchmark::State& state) {
  EnsureConnectApp();
  QTemporaryDir dir;
  TCoreImageManagerMainForm form;
  for (int i = 0; i < 20; ++i) {
    TCoreImageDepthData box;
    box.UpperDepth = DepthFromMeters(i * 5);
    box.Depth = DepthFromMeters(i * 5 + 5);
    box.StartDepth = box.UpperDepth;
    box.MeterCount = 5;
    box.HeadingHeight = 100;
    box.ConnectImageNumber = 0;
    box.ConnectTop = i % 2 == 0;
    box.Images = {BoxPhoto(i)};
    form.CoreImageList.Boxes.push_back(box);
  }
  form.CoreImageList.ShowDepthTab = true;
  const QString out = dir.filePath(QStringLiteral("pages"));
  QDir().mkpath(out);
  SetFolderBrowserHook([&out](const QString&, QString& folder) {
    folder = out;
    return true;
  });
  int answer = 0;
  SetInputBoxHook([&answer](const QString&, const QString&, QString& value) {
    value = answer++ % 2 == 0 ? QStringLiteral("B-1") : QStringLiteral("1400");
    return true;
  });
  double ours = 0;
  int runs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    form.mfeSaveConnectPhotoClick();
    ours += timer.nsecsElapsed() * 1e-9;
    ++runs;
  }
  ours = runs > 0 ? ours / runs : 0;
  SetFolderBrowserHook(nullptr);
  SetInputBoxHook(nullptr);
  state.counters["pages"] = static_cast<double>(QDir(out).entryList(QDir::Files).size());
  if (!ZrBenchDidWork(state, state.counters["pages"].value > 0, "no connected page was written")) return;

  // ImageMagick over the same cut-outs, one thread.
  const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
  if (convert.isEmpty()) return;
  QStringList arguments;
  for (int i = 0; i < 20; ++i) {
    const QString path = dir.filePath(QStringLiteral("cut%1.png").arg(i));
    form.CoreImageList.Boxes[static_cast<size_t>(i)].Images[0].CutoffImage.GetBitmap()->save(path, "PNG", 100);  // stored uncompressed: quick to read
    arguments << path;
  }
  arguments << QStringLiteral("-resize") << QStringLiteral("1400x") << QStringLiteral("-append")
            << dir.filePath(QStringLiteral("convert.jpg"));
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
  process.setProcessEnvironment(environment);
  double best = 0;
  for (int run = 0; run < 3; ++run) {
    QElapsedTimer timer;
    timer.start();
    process.start(convert, arguments);
    process.waitForFinished(120000);
    const double seconds = timer.nsecsElapsed() * 1e-9;
    if (run == 0 || seconds < best) best = seconds;
  }
  state.counters["convert_ms"] = best * 1000;
  state.counters["x_convert"] = best > 0 ? ours / best : 0;
  ReportGoal(state, "connected pages exported / ImageMagick scaling and appending", state.counters["x_convert"].value, 2,
             "x");
}
BENCHMARK(BM_ExportConnectPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
