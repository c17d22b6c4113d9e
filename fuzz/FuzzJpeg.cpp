// JPEG photographs: any bytes to the loader of the photograph layer. The decoder's allocation
// limit is lowered so that a forged picture size is refused instead of decoded for minutes.
#include "Varengdipvcl.h"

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
    qInstallMessageHandler(Quiet);  // the decoder warns about every broken input
    TGdiplusSession::Instance();     // raises the limit once; lower it after that
    QImageReader::setAllocationLimit(16);
    return true;
  }();
  (void)ready;
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return 0;
  TVarenGdiBitmap wrapper;
  LoadJpegToGdiBitmap(buffer, wrapper);
  return 0;
}
