// JPEG photographs: any bytes to the loader of the photograph layer, at the loader's own
// decode limit. A forged picture size is refused by the loader before the pixels are
// allocated, since the data could not code that many blocks; cut-off and damaged data stop the
// decoding at the decoder's first report of it.
#include "Varengdipvcl.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    qInstallMessageHandler(Quiet);
    TGdiplusSession::Instance();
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
