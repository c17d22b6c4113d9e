// Photowarp's picture list: any bytes as a picture file, then a thumbnail of what was taken.
// The decoders' allocation limit is lowered so that a forged picture size is refused instead of
// decoded for minutes, and a picture whose header declares more than 256 by 256 pixels is not
// handed to the list at all: the corpus would otherwise drift to pictures of several megapixels,
// each decoded and scaled for a good part of a second, while the decoders' paths lie in their
// headers and first rows. The list's own refusal of larger pictures is the photo tests' part.
#include "Varengdipvcl.h"
#include "Varenimagestreamlist.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstddef>
#include <cstdint>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    qInstallMessageHandler(Quiet);
    TGdiplusSession::Instance();  // raises the limit once; lower it after that
    QImageReader::setAllocationLimit(1);  // megabytes: a picture of 256 by 256 needs a quarter of it
    return true;
  }();
  (void)ready;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // A bitmap header the readers' own format check refuses is still decoded as a bitmap: its
  // size is then read the same forced way.
  constexpr qint64 kMaxFuzzPixels = 256 * 256;
  QSize declared = PictureHeaderSize(bytes);
  if (!declared.isValid() && bytes.startsWith("BM")) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (buffer.open(QIODevice::ReadOnly)) declared = QImageReader(&buffer, "bmp").size();
  }
  if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxFuzzPixels) return 0;
  varen::TImageStream entry;
  if (entry.LoadFromStream(bytes)) entry.MakeThumbnail(32, 24);
  return 0;
}
