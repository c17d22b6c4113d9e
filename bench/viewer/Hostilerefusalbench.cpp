// How long the readers take to refuse, or cut down, inputs made to cost memory (goal: each well
// under a second): a container generation that inflates to 2 GiB, and a core-photo record whose
// cut-out range is 40000 x 40000 pixels of a 400 x 300 photograph.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Coreimagereader.h"
#include "Varengdipvcl.h"
#include "ZrCorePhotoFixture.h"
#include "Zrerror.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>

namespace {

QByteArray Utf16(const QString& text) { return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2); }

QByteArray DeflatedZeros(qint64 size) {
  z_stream zs{};
  deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE);
  const QByteArray zeros(1 << 20, '\0');
  QByteArray out;
  char buffer[1 << 16];
  qint64 left = size;
  int flush = Z_NO_FLUSH;
  do {
    if (zs.avail_in == 0 && left > 0) {
      const qint64 piece = std::min<qint64>(left, zeros.size());
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
      zs.avail_in = static_cast<uInt>(piece);
      left -= piece;
    }
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    zs.next_out = reinterpret_cast<Bytef*>(buffer);
    zs.avail_out = sizeof buffer;
    deflate(&zs, flush);
    out.append(buffer, static_cast<qsizetype>(sizeof buffer - zs.avail_out));
  } while (!(flush == Z_FINISH && zs.avail_out != 0));
  deflateEnd(&zs);
  return out;
}

void BM_RefuseGenerationInflatingTo2GiB(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("inflates.bdf"));
  const QByteArray compressed = DeflatedZeros(2LL * 1024 * 1024 * 1024);
  const QString line = QStringLiteral("0001,0000019A,%1,2024/04/01 10:00:00,1,1899/12/30,1899/12/30,1899/12/30,1899/12/30,")
                           .arg(QString::number(compressed.size(), 16).toUpper().rightJustified(8, u'0')) +
                       QString(100, u' ');
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(Utf16(QStringLiteral("00000410")) + Utf16(QStringLiteral("0100\r\n") + line + QStringLiteral("\r\n")) +
             Utf16(QStringLiteral("0001")) + compressed);
  file.close();
  SetShowErrorMessage(false);
  for (auto _ : state) {
    TBoringLogData doc;
    benchmark::DoNotOptimize(ReadBedFile(path, doc, false));
    ClearErrors();
  }
  SetShowErrorMessage(true);
}
BENCHMARK(BM_RefuseGenerationInflatingTo2GiB)->Unit(benchmark::kMillisecond);

void BM_CutOutOfAHugeRange(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("range.cpd"));
  TCorePhotoFixture fixture;
  fixture.AddPhoto(QStringLiteral("p.jpg"), CorePhotoJpeg(400, 300));
  const QString range = CorePhotoElement(QStringLiteral("コア写真_コア箱範囲_上端"), QStringLiteral("0")) +
                        CorePhotoElement(QStringLiteral("コア写真_コア箱範囲_左端"), QStringLiteral("0")) +
                        CorePhotoElement(QStringLiteral("コア写真_コア箱範囲_右端"), QStringLiteral("40000")) +
                        CorePhotoElement(QStringLiteral("コア写真_コア箱範囲_下端"), QStringLiteral("40000"));
  fixture.dataBody = CorePhotoBoxSet({CorePhotoBox(CorePhotoElement(QStringLiteral("コア箱_上端深度"), QStringLiteral("0")),
                                                   {CorePhotoPhoto(QStringLiteral("p.jpg"), QStringLiteral("採用"), range)})});
  fixture.Write(path);
  TCoreImageReader reader;
  if (!reader.Open(path, false, false, false) || reader.adoptedPhotos.empty()) {
    state.SkipWithError("the container does not open");
    return;
  }
  for (auto _ : state) {
    TVarenGdiBitmap bitmap;
    benchmark::DoNotOptimize(reader.ReadCutoffImage(bitmap, reader.adoptedPhotos.front(), true));
  }
}
BENCHMARK(BM_CutOutOfAHugeRange)->Unit(benchmark::kMillisecond);

}  // namespace
