/*
 * Runs a loop on the worker thread that handles one tile per turn: take an entry, probe its
 * address with Head, download it with Get, then report the image or a failure code. Each exchange
 * with the reader goes through Synchronize, which parks the worker until ServeSynchronizedCall has
 * run the method on the main thread. That hand-off is what lets both threads use FTile,
 * FFailureCode and FDownloadedData without a lock around them.
 */
#include "Urlreadthread.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutexLocker>

#include <utility>

#include "Varenbasicgsiimagereader.h"
#include "Varengsiimageobject.h"

namespace {

// A tile is 256 x 256 pixels; anything larger is refused before it is decoded.
constexpr int kMaxTileSide = 256;

}  // namespace

TUrlReadThread::TUrlReadThread(const TZrHttpLimits& limits) : FHttp(QString::fromUtf16(kUserAgent), limits) {}

TUrlReadThread::~TUrlReadThread() {
  Terminate();
  AbortTransfer();
  WaitFor();
}

void TUrlReadThread::Start() {
  FStarted = true;
  start();
}

void TUrlReadThread::run() {
  Execute();
  FHttp.FreeClient();  // the client lives and dies on this thread
  QMutexLocker lock(&FSyncLock);
  FEnded = true;
  FSyncChanged.wakeAll();
}

void TUrlReadThread::Execute() {
  while (!Terminated()) {
    Synchronize(&TUrlReadThread::TakeNextRequest);
    // An empty queue ends the worker here: TakeNextRequest has then called Terminate and left
    // FTile null.
    if (Terminated()) break;
    // Stays 0 through a good download, so a tile that arrives but does not decode is reported with
    // code 0, not 3 or 5.
    FFailureCode = 0;
    const QString address = FTile->GetUrl();
    if (!FHttp.Head(address)) {
      if (FHttp.IsAborted()) break;  // stopped in flight: no answer for this tile
      FFailureCode = kNoResponse;
      Synchronize(&TUrlReadThread::ReportFailure);
      continue;
    }
    QByteArray data;
    if (FHttp.Get(address, data)) {
      FDownloadedData = std::move(data);
      Synchronize(&TUrlReadThread::ReportImage);
      FDownloadedData.clear();
    } else {
      if (FHttp.IsAborted()) break;
      FFailureCode = kDownloadFailed;
      Synchronize(&TUrlReadThread::ReportFailure);
    }
  }
}

void TUrlReadThread::Synchronize(TSyncMethod method) {
  QMutexLocker lock(&FSyncLock);
  FSyncMethod = method;
  FSyncChanged.wakeAll();  // a WaitFor in progress serves it
  QMetaObject::invokeMethod(
      this, [this] { ServeSynchronizedCall(); }, Qt::QueuedConnection);
  while (FSyncMethod) FSyncChanged.wait(&FSyncLock);
}

void TUrlReadThread::ServeSynchronizedCall() {
  TSyncMethod method = nullptr;
  {
    QMutexLocker lock(&FSyncLock);
    // The queued call can arrive after WaitFor has already served the same request, or while it is
    // being served; the method must not run twice.
    if (!FSyncMethod || FServing) return;
    method = FSyncMethod;
    FServing = true;
  }
  (this->*method)();
  QMutexLocker lock(&FSyncLock);
  FSyncMethod = nullptr;
  FServing = false;
  FSyncChanged.wakeAll();
}

void TUrlReadThread::WaitFor() {
  // Without a start nothing would ever set FEnded, and the loop below would not end.
  if (!FStarted) return;
  for (;;) {
    ServeSynchronizedCall();
    QMutexLocker lock(&FSyncLock);
    if (FEnded) break;
    // Checked under the lock, so a request made since the serve above is not slept through; the
    // next turn serves it.
    if (!FSyncMethod) FSyncChanged.wait(&FSyncLock);
  }
  wait();  // the thread returns right after it has ended its loop
}

void TUrlReadThread::TakeNextRequest() {
  FTile = FReader ? FReader->NextRequest() : nullptr;
  if (!FTile) Terminate();
}

void TUrlReadThread::ReportFailure() {
  if (FReader) FReader->OnFailed(FFailureCode);
  else Terminate();
}

void TUrlReadThread::ReportImage() {
  const bool decoded = DecodeImage(FDownloadedData);
  if (!FReader) return Terminate();
  if (decoded) FReader->OnRead();
  else FReader->OnFailed(FFailureCode);
}

bool TUrlReadThread::DecodeImage(const QByteArray& data) {
  const QString extension = FTile->GetExtension().toLower();
  QByteArray format;
  if (extension == u"png") format = "png";
  else if (extension == u"bmp") format = "bmp";
  else if (extension == u"jpg" || extension == u"jpeg") format = "jpeg";
  else return false;
  QByteArray bytes = data;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);  // the layer's format alone, never a guess from the bytes
  const QSize size = reader.size();
  // A header that cannot be read gives an invalid size; 256 x 256 passes, 257 x 256 does not.
  if (!size.isValid() || size.width() > kMaxTileSide || size.height() > kMaxTileSide) return false;
  QImage image;
  if (!reader.read(&image)) return false;
  TBitmap bitmap = image.convertToFormat(QImage::Format_RGB888);
  if (bitmap.isNull()) return false;
  FTile->SetImage(std::move(bitmap));
  return true;
}
