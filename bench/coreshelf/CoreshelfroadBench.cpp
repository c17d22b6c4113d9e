// Speed of Coreshelf's whole road through the main window: 100 camera photographs of 4000 x 3000
// with EXIF shot dates imported through the File menu, 25 boxes of 5 m made in bulk, four
// photographs put into each, one adopted and cut per box on the organise page, Save As, New and
// the file opened again. Beside it, in the same run, its peers: djpeg decoding the camera files
// twice (the import and the reopening each decode every photograph) and python3's zipfile
// writing the saved container's entries deflated in their order. Goal: the road in at most 2
// times the sum of its peers ("x_peers"). Run on one core:
// `taskset -c 0 build/bench/bench_coreshelf_window --benchmark_filter=Road`; ZR_BENCH_PHOTOS=N
// takes N photographs (a multiple of 4).

#include "Basicboringlogappsetting.h"
#include "CoreBoxInfoDlg.h"
#include "Coreimagemanagermain.h"
#include "CoreshelfPhotoFixture.h"
#include "CoreshelfWindowBench.h"
#include "Multicoreboxdlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrBenchGoal.h"
#include "ZrDrawGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"

#include <QFileInfo>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLinearGradient>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace coreshelf_bench;

int PhotoCount() {
  const int count = qEnvironmentVariableIntValue("ZR_BENCH_PHOTOS");
  return count >= 4 ? count / 4 * 4 : 100;
}

QByteArray CameraJpeg(int seed, int number) {
  QImage image(4000, 3000, QImage::Format_RGB888);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 4000, 3000);
  gradient.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 90, 150));
  gradient.setColorAt(1, QColor(200, 180, 150));
  painter.fillRect(image.rect(), gradient);
  for (int i = 0; i < 40; ++i)
    painter.fillRect(QRect((i * 97 + seed * 13) % 3800, (i * 61) % 2800, 200, 200), QColor::fromHsv(i * 9, 200, 220));
  painter.end();
  const QByteArray date = QStringLiteral("2026:12:19 10:%1:%2").arg(number / 60 % 60, 2, 10, QChar(u'0'))
                              .arg(number % 60, 2, 10, QChar(u'0')).toLatin1();
  return WithExifShotDate(EncodedPicture(image, "JPEG", 85), date.constData());
}

// The road from the camera files to the reopened file; false with the step that failed.
// Seconds of each step of the road, in road order.
struct TRoadSteps {
  double Import = 0, Place = 0, Organise = 0, Save = 0, Reopen = 0;
};

bool WalkTheRoad(const QStringList& camera, const QString& cpd, const char*& failed, TRoadSteps& steps) {
  QElapsedTimer step;
  const auto lap = [&step](double& into) {
    into += step.nsecsElapsed() / 1e9;
    step.restart();
  };
  const auto fail = [&failed](const char* step) {
    failed = step;
    return false;
  };
  TCoreImageManagerMainForm form;
  form.resize(1100, 720);
  form.show();
  QApplication::processEvents();
  step.start();
  SetFileDialogHook([&camera](const TZrFileDialogRequest&, QString& fileName) {
    fileName = camera.join(u'\n');
    return true;
  });
  form.mfImportPictureClick();
  if (form.PremenstImages.size() != static_cast<size_t>(camera.size())) return fail("import");
  lap(steps.Import);
  const int boxes = static_cast<int>(camera.size()) / 4;
  TMultiCoreBoxDialog::ModalHook = [boxes](TMultiCoreBoxDialog& dialog) {
    dialog.DepthRangeFromEdit->setText(QStringLiteral("0.00"));
    dialog.DepthRangeToEdit->setText(QString::number(boxes * 5) + QStringLiteral(".00"));
    dialog.NumCoresUpDown->setValue(5);
    dialog.ApplyButton->click();
  };
  form.SortingAddMultiCoreBoxButton->click();
  TMultiCoreBoxDialog::ModalHook = nullptr;
  if (form.CoreImageList.Boxes.size() != static_cast<size_t>(boxes)) return fail("boxes");
  for (int box = 0; box < boxes; ++box)
    for (int k = 0; k < 4; ++k) form.PutCurrentPhotoInBox(box);
  lap(steps.Place);
  form.JobPage->setCurrentWidget(form.OrganizeTab);
  QApplication::processEvents();
  for (int box = 0; box < boxes; ++box) {
    form.OrganizeCoreList->SetRow(box);
    QApplication::processEvents();
    form.OrganizeImageList->ChooseCell(box % 4, 0);
    QApplication::processEvents();
    form.OrganizeSelButton->click();
    form.CutoffButton->click();
  }
  lap(steps.Organise);
  SetFileDialogHook([&cpd](const TZrFileDialogRequest&, QString& fileName) {
    fileName = cpd;
    return true;
  });
  form.mfSaveAsClick();
  SetFileDialogHook(nullptr);
  if (form.SettingData.CurrentFileName != cpd) return fail("save");
  lap(steps.Save);
  form.mfNewClick();
  if (!form.LoadDataFile(cpd) || form.CoreImageList.Boxes.size() != static_cast<size_t>(boxes))
    return fail("reopen");
  lap(steps.Reopen);
  return true;
}

void BM_WholeRoad(benchmark::State& state) {
  EnsureApp();
  TScratchHome home;
  TZrMessageRecorder messages(ZrMsgYes);
  const int count = PhotoCount();
  QByteArray pictures[4];
  QStringList camera;
  QDir().mkpath(home.Dir.filePath(QStringLiteral("camera")));
  for (int i = 0; i < count; ++i) {
    camera << home.Dir.filePath(QStringLiteral("camera/IMG_%1.JPG").arg(1000 + i));
    if (!WriteBytes(camera.back(), CameraJpeg(i % 4, i))) return state.SkipWithError("no photographs");
  }
  const QString cpd = home.Dir.filePath(QStringLiteral("B-1.cpd"));
  const QString decodeTwice = QStringLiteral(
      "for r in 1 2; do for f in \"$@\"; do djpeg -outfile /dev/null \"$f\" || exit 1; done; done");
  // The saved container's entries written again in their order, deflated (unpacked untimed).
  const QString zipAgain = QStringLiteral(
      "import sys, zipfile\n"
      "src = zipfile.ZipFile(sys.argv[1])\n"
      "entries = [(i.filename, src.read(i.filename)) for i in src.infolist()]\n"
      "import time\n"
      "t = time.perf_counter()\n"
      "with zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as out:\n"
      "    for name, data in entries: out.writestr(name, data)\n"
      "print(time.perf_counter() - t)\n");
  double road = 0, djpeg = 0, zip = 0;
  TRoadSteps steps;
  for (auto _ : state) {
    QFile::remove(cpd);
    QElapsedTimer timer;
    timer.start();
    const char* failed = "";
    if (!WalkTheRoad(camera, cpd, failed, steps)) return state.SkipWithError(failed);
    road += timer.nsecsElapsed() / 1e9;
    djpeg += RunSeconds(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), decodeTwice, QStringLiteral("sh")} + camera);
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), zipAgain, cpd, home.Dir.filePath(QStringLiteral("peer.zip"))});
    if (!python.waitForFinished(-1) || python.exitCode() != 0) return state.SkipWithError("python3 zipfile failed");
    zip += python.readAllStandardOutput().trimmed().toDouble();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["road_s"] = road / n;
  state.counters["djpeg_twice_s"] = djpeg / n;
  state.counters["zipfile_s"] = zip / n;
  state.counters["x_peers"] = djpeg + zip > 0 ? road / (djpeg + zip) : 0;
  state.counters["messages"] = messages.Count();
  state.counters["import_s"] = steps.Import / n;
  state.counters["place_s"] = steps.Place / n;
  state.counters["organise_s"] = steps.Organise / n;
  state.counters["save_s"] = steps.Save / n;
  state.counters["reopen_s"] = steps.Reopen / n;
  if (!ZrBenchDidWork(state, QFileInfo(cpd).size() > 0, "the road saved no container")) return;
  ReportGoal(state, "the road / djpeg decoding the files twice and python's zipfile", state.counters["x_peers"].value, 2,
             "x");
}
BENCHMARK(BM_WholeRoad)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
