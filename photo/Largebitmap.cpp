#include "Largebitmap.h"

#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/mman.h>

namespace {

// Mapped in one step, every page made at once: the zeroed pages a fresh allocation gets one
// fault at a time, for a good part less of the system's time; in huge pages where the system
// makes them on request, far fewer pages still.
constexpr std::int64_t kMappedBitmapBytes = 4 * 1024 * 1024;

struct TMappedPixels {
  void* Address;
  std::size_t Length;
};

void UnmapPixels(void* info) {
  auto* pixels = static_cast<TMappedPixels*>(info);
  ::munmap(pixels->Address, pixels->Length);
  delete pixels;
}

int BytesPerPixel(QImage::Format format) { return QImage::toPixelFormat(format).bitsPerPixel() / 8; }

}  // namespace

TBitmap NewLargeBitmap(int width, int height, QImage::Format format) {
  if (width <= 0 || height <= 0) return TBitmap();
  const int channels = BytesPerPixel(format);
  const std::int64_t stride = (std::int64_t{width} * channels + 3) / 4 * 4;  // Qt's own line alignment
  const std::int64_t bytes = stride * height;
  if (channels > 0 && bytes >= kMappedBitmapBytes) {
    const auto length = static_cast<std::size_t>(bytes);
    void* address = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address != MAP_FAILED) {
      ::madvise(address, length, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
      ::madvise(address, length, MADV_POPULATE_WRITE);
#endif
      auto* info = new TMappedPixels{address, length};
      TBitmap bitmap(static_cast<uchar*>(address), width, height, static_cast<qsizetype>(stride), format, UnmapPixels,
                     info);
      if (!bitmap.isNull()) return bitmap;
      UnmapPixels(info);
    }
  }
  return TBitmap(width, height, format);
}

void FillBitmapWhite(TBitmap& bitmap) {
  if (bitmap.isNull()) return;
  if (bitmap.format() == QImage::Format_RGB888) {
    std::memset(bitmap.bits(), 0xFF, static_cast<std::size_t>(bitmap.sizeInBytes()));
    return;
  }
  bitmap.fill(Qt::white);
}

bool StretchBitmapInto(TBitmap& target, const QRect& rect, const TBitmap& source) {
  if (target.format() != QImage::Format_RGB888 || source.format() != QImage::Format_RGB888) return false;
  if (target.isNull() || source.isNull() || rect.width() <= 0 || rect.height() <= 0) return true;
  const QRect shown = rect & target.rect();
  if (shown.isEmpty()) return true;
  const int sw = source.width();
  const int sh = source.height();
  // The painter's sampling, step for step: the inverse of the rectangle's mapping, each
  // pixel's centre through it in 16.16 fixed point, the step along a line added run by run of
  // its 2,048-pixel buffers (each run starting again from its first centre).
  constexpr double kFixed = 65536.0;
  constexpr int kRun = 2048;
  QTransform mapping;
  mapping.translate(rect.x(), rect.y());
  mapping.scale(static_cast<double>(rect.width()) / sw, static_cast<double>(rect.height()) / sh);
  QTransform delta;  // the painter's own nudge, that centres round off downwards
  delta.translate(1.0 / kFixed, 1.0 / kFixed);
  const QTransform inverse = (delta * mapping).inverted();
  const int step = static_cast<int>(inverse.m11() * kFixed);
  std::vector<int> columns(static_cast<std::size_t>(shown.width()));
  for (int run = 0; run < shown.width(); run += kRun) {
    int fx = static_cast<int>((inverse.m11() * (shown.left() + run + 0.5) + inverse.dx()) * kFixed);
    for (int i = run; i < std::min(shown.width(), run + kRun); ++i, fx += step)
      columns[static_cast<std::size_t>(i)] = std::clamp(fx >> 16, 0, sw - 1);
  }
  const uchar* lastSource = nullptr;
  const uchar* lastLine = nullptr;
  const std::size_t lineBytes = std::size_t(shown.width()) * 3;
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    const int fy = static_cast<int>((inverse.m22() * (y + 0.5) + inverse.dy()) * kFixed);
    const uchar* from = source.constScanLine(std::clamp(fy >> 16, 0, sh - 1));
    uchar* to = target.scanLine(y) + std::size_t(shown.left()) * 3;
    if (from == lastSource) {
      // The same source line as the line above: a copy of that line.
      std::memcpy(to, lastLine, lineBytes);
    } else {
      uchar* out = to;
      for (const int c : columns) {
        const uchar* p = from + std::size_t(c) * 3;
        out[0] = p[0];
        out[1] = p[1];
        out[2] = p[2];
        out += 3;
      }
    }
    lastSource = from;
    lastLine = to;
  }
  return true;
}
