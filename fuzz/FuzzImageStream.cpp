// Photowarp's picture list: any bytes as a picture file, then a thumbnail of what was taken.
// The decoders' allocation limit is lowered so that a forged picture size is refused instead of
// decoded for minutes.
#include "Varengdipvcl.h"
#include "Varenimagestreamlist.h"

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
    QImageReader::setAllocationLimit(16);
    return true;
  }();
  (void)ready;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  varen::TImageStream entry;
  if (entry.LoadFromStream(bytes)) entry.MakeThumbnail(32, 24);
  return 0;
}
