// JPEG photographs: any bytes to the loader of the photograph layer, at the loader's own
// decode limit, up to a pixel cap of the target's own. A forged picture size of Huffman-coded
// data is refused by the loader before the pixels are allocated, since the data could not code
// that many blocks; arithmetic-coded data codes a block of zeros in next to no bits, so the
// loader decodes such a picture whole up to its own cap of 200 million pixels (98 bytes that
// declare 2304 x 64206 pixels cost about a second and over half a gigabyte). The target hands
// the loader no picture whose header declares more than 512 x 512 pixels, which decode in a
// few milliseconds: the decoder's paths lie in the headers and the first rows, and the
// loader's refusals and decoding of large pictures are left to the photo tests. Cut-off and
// damaged data stop the decoding at the decoder's first report of it.
#include "Varengdipvcl.h"

#include <QBuffer>
#include <QByteArray>
#include <QSize>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::int64_t kFuzzMaxPixels = 512 * 512;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// The size the header declares, read as the loader reads it.
bool OverFuzzCap(const QByteArray& bytes) {
  if (!bytes.startsWith("\xFF\xD8")) return false;  // no JPEG: the loader refuses it at once
  const QSize size = PictureHeaderSize(bytes);
  return std::int64_t{size.width()} * size.height() > kFuzzMaxPixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    qInstallMessageHandler(Quiet);
    TGdiplusSession::Instance();
    return true;
  }();
  (void)ready;
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (OverFuzzCap(bytes)) return 0;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return 0;
  TVarenGdiBitmap wrapper;
  LoadJpegToGdiBitmap(buffer, wrapper);
  return 0;
}
