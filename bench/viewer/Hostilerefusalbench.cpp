// How long the readers take to refuse, or cut down, inputs made to cost memory (goal: each well
// under a second): a container generation that inflates to 2 GiB, and a core-photo record whose
// cut-out range is 40000 x 40000 pixels of a 400 x 300 photograph.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Coreimagereader.h"
#include "Varengdipvcl.h"
#include "ZrCorePhotoFixture.h"
#include "Zrerror.h"
#include "ZrBenchGoal.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>

namespace {

// Each benchmark writes one small but costly input to a temporary folder, then times a reader on
// it against a goal of 1000 ms. The input is built once, outside the timed lambda, so its cost is
// not counted. The last round's outcome stays in a flag that ZrBenchDidWork checks before the goal
// is reported. The wanted outcomes are opposite: the container must fail to read, the photograph
// must still give a picture.
void BM_RefuseGenerationInflatingTo2GiB(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("inflates.bdf"));
  // 2LL keeps the product out of int, whose greatest value, 2147483647, is one less than these
  // 2147483648 bytes.
  const QByteArray compressed = ZrDeflatedZeros(2LL * 1024 * 1024 * 1024);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(ZrBdfContainerOf(compressed));
  // Closing flushes the buffered bytes before ReadBedFile opens the path.
  file.close();
  SetShowErrorMessage(false);
  bool read = true;
  const double ms = ZrTimedLoopMs(state, [&] {
    TBoringLogData doc;
    read = ReadBedFile(path, doc, false);
    benchmark::DoNotOptimize(read);
    ClearErrors();
  });
  SetShowErrorMessage(true);
  // A missing or empty file would fail to read as well, so its size must show that a container was
  // there.
  if (!ZrBenchDidWork(state, !read && QFile(path).size() > 1000, "the inflating container was not refused")) return;
  ReportGoal(state, "container inflating to 2 GiB refused, CPU", ms, 1000, "ms");
}
BENCHMARK(BM_RefuseGenerationInflatingTo2GiB)->Unit(benchmark::kMillisecond);

void BM_CutOutOfAHugeRange(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("range.cpd"));
  TCorePhotoFixture fixture;
  fixture.AddPhoto(QStringLiteral("p.jpg"), CorePhotoJpeg(400, 300));
  // 40000 x 40000 is 1.6 billion pixels, 6.4 GB at four bytes each; the photograph has 120,000.
  const QString range = CorePhotoElement(QStringLiteral("コア写真_コア箱範囲_上端"), QStringLiteral("0")) +
                        CorePhotoElement(QStringLiteral("コア写真_コア箱範囲_左端"), QStringLiteral("0")) +
                        CorePhotoElement(QStringLiteral("コア写真_コア箱範囲_右端"), QStringLiteral("40000")) +
                        CorePhotoElement(QStringLiteral("コア写真_コア箱範囲_下端"), QStringLiteral("40000"));
  fixture.dataBody = CorePhotoBoxSet({CorePhotoBox(CorePhotoElement(QStringLiteral("コア箱_上端深度"), QStringLiteral("0")),
                                                   {CorePhotoPhoto(QStringLiteral("p.jpg"), QStringLiteral("採用"), range)})});
  fixture.Write(path);
  TCoreImageReader reader;
  // The timed loop calls front(), which needs at least one adopted photo.
  if (!reader.Open(path, false, false, false) || reader.adoptedPhotos.empty()) {
    state.SkipWithError("the container does not open");
    return;
  }
  bool cut = false;
  const double ms = ZrTimedLoopMs(state, [&] {
    TVarenGdiBitmap bitmap;
    cut = reader.ReadCutoffImage(bitmap, reader.adoptedPhotos.front(), true) && (bitmap.GetBitmap() || bitmap.HeldGpBitmap());
    benchmark::DoNotOptimize(cut);
  });
  if (!ZrBenchDidWork(state, cut, "the huge range gave no picture")) return;
  ReportGoal(state, "cut-out of a 40000 x 40000 range of a 400 x 300 photograph, CPU", ms, 1000, "ms");
}
BENCHMARK(BM_CutOutOfAHugeRange)->Unit(benchmark::kMillisecond);

}  // namespace
