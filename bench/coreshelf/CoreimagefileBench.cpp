// Speed of Coreshelf's core photo files: 100 photographs of 4000 x 3000 pixels with full-size
// cut-outs, saved a second time (the pictures' bytes go through as read) and loaded. In the
// same run, python's zipfile writes the same entry bytes deflated and djpeg decodes the same
// pictures: the goals are 1.5 times each at most ("x_zipfile", "x_djpeg"). Run on one core:
// `taskset -c 0 build/bench/bench_coreshelf`; ZR_BENCH_PHOTOS=N takes N photographs instead.
// The peak resident memory of the process is reported as "peak_MB".

#include "Basicboringlogappsetting.h"
#include "Coreimagedepthdata.h"
#include "Coreimagefile.h"
#include "Coreimagezip.h"
#include "ZrKnownFolders.h"
#include "ZrZipFile.h"
#include "ZrBenchGoal.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Generates the pictures and a first container in a temporary directory, loads that container, and
// unpacks its entries into plain files for the peer programs. Each pass then saves the loaded list
// into a second container, reads it back, and runs python3 and djpeg over the unpacked files,
// keeping a separate sum for each of the four times. The setup stays outside every timer. HOME and
// the program folder are pointed into the temporary directory before the settings store is built.
void EnsureApp() {
  // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both are static
  // rather than locals.
  static int argc = 1;
  static char name[] = "bench_coreshelf";
  static char* argv[] = {name, nullptr};
  // The initialiser runs once, so later calls reuse the application. The platform must be in the
  // environment before the constructor reads it.
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

double PeakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  // A line such as "VmHWM: 204800 kB" loses its six-character label and padding, and its first
  // field divided by 1024 gives 200.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  return 0;
}

int PhotoCount() {
  // An unset or non-numeric variable reads as 0, so it falls back to 100 just as a negative count
  // does.
  const int count = qEnvironmentVariableIntValue("ZR_BENCH_PHOTOS");
  return count > 0 ? count : 100;
}

// A camera-sized JPEG with a pattern of its own.
QByteArray CameraJpeg(int seed) {
  QImage image(4000, 3000, QImage::Format_RGB888);
  image.fill(QColor::fromHsv(seed * 37 % 360, 90, 150));
  QPainter painter(&image);
  for (int i = 0; i < 40; ++i) {
    // The moduli keep each 200-pixel square inside the picture: x stays below 3800 of 4000, y
    // below 2800 of 3000. Hues end at 39 * 9 = 351, under the limit of 360.
    painter.fillRect(QRect((i * 97 + seed * 13) % 3800, (i * 61) % 2800, 200, 200), QColor::fromHsv(i * 9, 200, 220));
  }
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "JPEG");
  writer.setQuality(85);
  writer.write(image);
  return bytes;
}

// Wall-clock seconds of a child process run to its end; -1 when it fails.
double RunSeconds(const QString& program, const QStringList& arguments) {
  QElapsedTimer timer;
  timer.start();
  QProcess process;
  process.start(program, arguments);
  // -1 waits without a time limit. A program that cannot be started also ends here, since the wait
  // then returns false.
  if (!process.waitForFinished(-1) || process.exitCode() != 0) return -1;
  return timer.nsecsElapsed() / 1e9;
}

// Line i of names.txt is the entry name for the file called i, so the archive gets its names and
// order back. Reading those files is part of python's measured time.
const char kPythonZip[] =
    "import os, sys, zipfile\n"
    "src, out = sys.argv[1], sys.argv[2]\n"
    "names = open(os.path.join(src, 'names.txt'), encoding='utf-8').read().split('\\n')\n"
    "with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:\n"
    "    for i, name in enumerate(names):\n"
    "        z.writestr(name, open(os.path.join(src, str(i)), 'rb').read())\n";

void BM_CoreImageFileSaveAgainAndLoad(benchmark::State& state) {
  EnsureApp();
  QTemporaryDir dir;
  qputenv("HOME", dir.path().toLocal8Bit());
  ZrSetProgramFolder(dir.path() + QStringLiteral("/program"));
  auto store = std::make_unique<TBoringLogSetting>();
  const QString cpd = dir.filePath(QStringLiteral("B-1.cpd"));

  // Import, cut and save once; the bench saves the loaded document again.
  {
    QByteArray pictures[4];
    // Only four pictures are encoded; the photographs take them in turn by i % 4.
    for (int k = 0; k < 4; ++k) pictures[k] = CameraJpeg(k);
    TCoreImageDepthList list;
    for (int i = 0; i < PhotoCount(); ++i) {
      // Every fifth photograph opens a new box, so photograph 7 lands in the box from 5 to 10.
      // Photograph 0 opens the first one, which Boxes.back() below relies on.
      if (i % 5 == 0) {
        list.Boxes.emplace_back();
        list.Boxes.back().UpperDepth = TDepth(i);
        list.Boxes.back().Depth = TDepth(i + 5);
      }
      const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly) || file.write(pictures[i % 4]) < 0) return state.SkipWithError("no photo");
      file.close();
      TBasicCoreImageData basic;
      if (!basic.LoadFromFile(path)) return state.SkipWithError("the photo does not load");
      TCoreImageData photo(basic);
      photo.BoxRangeSet = true;
      photo.BoxRange[0] = 0;
      photo.BoxRange[1] = 0;
      // The far corner is the last pixel, 3999 and 2999, so the range covers the whole picture.
      photo.BoxRange[2] = 3999;
      photo.BoxRange[3] = 2999;
      list.Boxes.back().Images.push_back(photo);
    }
    if (!SaveCoreImageFile(cpd, list)) return state.SkipWithError("the first save failed");
  }
  TCoreImageDepthList loaded;
  if (!LoadCoreImageFile(cpd, loaded)) return state.SkipWithError("the load failed");

  // The peers' inputs: every entry's bytes, and every picture as a file.
  const QString entries = dir.filePath(QStringLiteral("entries"));
  QDir().mkpath(entries);
  QStringList names;
  QStringList jpegs;
  {
    TZipFile zip;
    zip.Open(cpd, TZipFile::zmRead);
    names = zip.FileNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
      QByteArray bytes;
      ReadZipEntry(zip, names[i], bytes);
      // Files are named by index because names.txt carries the real entry names, which the script
      // pairs up by position.
      QFile file(entries + QStringLiteral("/%1").arg(i));
      file.open(QIODevice::WriteOnly);
      file.write(bytes);
      if (names[i].endsWith(QStringLiteral(".jpg"))) jpegs << file.fileName();
    }
    QFile list(entries + QStringLiteral("/names.txt"));
    list.open(QIODevice::WriteOnly);
    list.write(names.join(QLatin1Char('\n')).toUtf8());
  }
  const QString script = dir.filePath(QStringLiteral("zip.py"));
  {
    // The block closes and flushes the script before python3 is started on it.
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write(kPythonZip);
  }
  // The loop stops with exit code 1 at the first picture djpeg cannot decode, which RunSeconds
  // reports as -1.
  const QString decodeAll = QStringLiteral("for f in \"$@\"; do djpeg -outfile /dev/null \"$f\" || exit 1; done");

  const QString again = dir.filePath(QStringLiteral("again.cpd"));
  double save = 0, load = 0, zipfileSeconds = 0, djpegSeconds = 0;
  std::size_t boxes = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    if (!SaveCoreImageFile(again, loaded)) return state.SkipWithError("the save failed");
    save += timer.nsecsElapsed() / 1e9;
    timer.restart();
    // Lives until the end of the pass, so freeing it is not counted in the load time.
    TCoreImageDepthList read;
    if (!LoadCoreImageFile(again, read)) return state.SkipWithError("the load failed");
    load += timer.nsecsElapsed() / 1e9;
    boxes = read.Boxes.size();
    zipfileSeconds += RunSeconds(QStringLiteral("python3"), {script, entries, dir.filePath(QStringLiteral("py.zip"))});
    // The extra "sh" becomes $0 of the command; without it the first picture would be taken as $0
    // and missing from "$@".
    djpegSeconds += RunSeconds(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), decodeAll, QStringLiteral("sh")} + jpegs);
  }
  state.counters["save_s"] = save / state.iterations();
  state.counters["load_s"] = load / state.iterations();
  // Both sums cover the same passes, so they divide directly: 6 s of saving against 5 s of zipfile
  // gives 1.2. A sum that is not positive gives 0 instead of a division.
  state.counters["x_zipfile"] = zipfileSeconds > 0 ? save / zipfileSeconds : 0;
  state.counters["x_djpeg"] = djpegSeconds > 0 ? load / djpegSeconds : 0;
  // This is the high-water mark of the whole process, setup included; the child processes are not
  // in it.
  state.counters["peak_MB"] = PeakMegabytes();
  // Reset before the check below, which can return early.
  ZrSetProgramFolder(QString());
  if (!ZrBenchDidWork(state, boxes > 0, "the container loaded again holds no boxes")) return;
  ReportGoal(state, "container saved again / python's zipfile writing the same entries",
             state.counters["x_zipfile"].value, 1.5, "x");
  ReportGoal(state, "container loaded / djpeg decoding the same pictures", state.counters["x_djpeg"].value, 1.5, "x");
}
// Real time is needed because the peers work in child processes, whose CPU time is not this
// thread's.
BENCHMARK(BM_CoreImageFileSaveAgainAndLoad)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace
