// What the job pages of the main window share: fitting a photograph into an area, showing it in
// an image control fitted or at a scale, drawing it fitted into a rectangle of a canvas, the
// zoom steps and the two texts a core box is listed by. Each show scales once into a bitmap
// kept for the next call, so the image control shows exactly the displayed size. A photograph
// many times the shown size is first averaged down in whole blocks to at least twice that size,
// so the fine scaling works on a few per cent of a camera picture's pixels and looks the same;
// thumbnails come from one small copy kept per photograph.

#include "Coreimagemanagermain.h"

#include "Varendrawutil.h"
#include "ZrBicubic.h"
#include "ZrImageControl.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The photograph's size as the picture layer sees it (its second image); 0 x 0 when it has none.
QSize GdiSize(TVarenGdiBitmap& photo) { return photo.PrepareGpBitmap() ? photo.GpSize() : QSize(0, 0); }

// The property of an image control naming the fitted picture it shows ("<picture key>/<w>x<h>").
const char* const kShownFit = "zrShownFit";

// Each pixel of reduced the rounded mean of its k x k block of source (both of Depth bytes a
// pixel, k at most 16): the k rows of a block summed byte by byte, eight bytes a step in four
// 16-bit lanes of two words (even and odd bytes), then k pixels of the sums.
template <int Depth>
void AverageBlockRows(const QImage& source, uchar* bits, qsizetype stride, int rw, int k, int fromRow, int toRow) {
  if (k == 2) {  // the usual case for a view fit: the same rounded mean, byte by byte
    for (int y = fromRow; y < toRow; ++y) {
      const uchar* a = source.constScanLine(2 * y);
      const uchar* b = source.constScanLine(2 * y + 1);
      uchar* out = bits + stride * y;
      for (int x = 0; x < rw; ++x, a += 2 * Depth, b += 2 * Depth, out += Depth)
        for (int c = 0; c < Depth; ++c)
          out[c] = static_cast<uchar>((a[c] + a[Depth + c] + b[c] + b[Depth + c] + 2) >> 2);
    }
    return;
  }
  const size_t used = static_cast<size_t>(rw) * static_cast<size_t>(k) * Depth;
  const size_t words = used / 8;
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
  std::vector<std::uint64_t> even(words), odd(words);
  std::vector<std::uint16_t> sums(used);
  // The mean by a multiplication: sum * 2^24 / (k * k), rounded.
  const std::uint64_t area = static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(k);
  const std::uint64_t scale = ((std::uint64_t{1} << 24) + area / 2) / area;
  for (int y = fromRow; y < toRow; ++y) {
    std::fill(even.begin(), even.end(), 0u);
    std::fill(odd.begin(), odd.end(), 0u);
    std::fill(sums.begin() + static_cast<std::ptrdiff_t>(words * 8), sums.end(), std::uint16_t{0});
    for (int dy = 0; dy < k; ++dy) {
      const uchar* in = source.constScanLine(y * k + dy);
      for (size_t w = 0; w < words; ++w) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, in + w * 8, 8);
        even[w] += bytes & kLanes;
        odd[w] += (bytes >> 8) & kLanes;
      }
      for (size_t i = words * 8; i < used; ++i) sums[i] = static_cast<std::uint16_t>(sums[i] + in[i]);
    }
    for (size_t w = 0; w < words; ++w)
      for (int lane = 0; lane < 4; ++lane) {
        sums[w * 8 + 2 * static_cast<size_t>(lane)] = static_cast<std::uint16_t>(even[w] >> (16 * lane));
        sums[w * 8 + 2 * static_cast<size_t>(lane) + 1] = static_cast<std::uint16_t>(odd[w] >> (16 * lane));
      }
    uchar* out = bits + stride * y;
    const std::uint16_t* block = sums.data();
    for (int x = 0; x < rw; ++x, out += Depth, block += static_cast<size_t>(k) * Depth)
      for (int c = 0; c < Depth; ++c) {
        std::uint64_t total = 0;
        for (int dx = 0; dx < k; ++dx) total += block[dx * Depth + c];
        out[c] = static_cast<uchar>(std::min<std::uint64_t>(255, (total * scale + (std::uint64_t{1} << 23)) >> 24));
      }
  }
}

// The rows of the reduced picture in bands over the cores for large pictures, as the fine
// scaling runs them.
template <int Depth>
void AverageBlocks(const QImage& source, QImage& reduced, int k) {
  const int rows = reduced.height();
  const int rw = reduced.width();
  uchar* const bits = reduced.bits();  // one detach here, none in the bands
  const qsizetype stride = reduced.bytesPerLine();
  ZrRunInBands(ZrBandCount(rows, static_cast<long long>(rows) * rw * k * k), rows, [&](int, int from, int to) {
    AverageBlockRows<Depth>(source, bits, stride, rw, k, from, to);
  });
}

// The photograph averaged in blocks of k x k pixels, k the largest whole factor (at most 16) that
// leaves it at least twice width x height; the photograph itself (no copy) when k would be below
// 2 or its pixels are not of a plain 3- or 4-byte layout.
TVarenGdiBitmap ReducedForSize(TVarenGdiBitmap& photo, int width, int height) {
  if (width <= 0 || height <= 0 || !photo.PrepareGpBitmap()) return photo;
  if (photo.GpDecodingWaits()) {
    // A photograph not decoded yet is decoded at the smallest size of at least the shown one
    // (the decoder's reduction is a true average, unlike a thinning of pixels) and that is
    // reduced further where it is twice the size.
    TVarenGdiBitmap smaller(std::make_shared<TBitmap>(photo.GpPictureAtLeast(width, height)));
    if (photo.GpDecodingWaits()) return ReducedForSize(smaller, width, height);
  }
  const TGpBitmapPtr source = photo.GetGpBitmap();
  if (!source) return photo;
  const QImage::Format format = source->format();
  int depth = 0;
  if (format == QImage::Format_RGB888) depth = 3;
  if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) depth = 4;
  const int k = std::min({source->width() / (2 * width), source->height() / (2 * height), 16});
  if (depth == 0 || k < 2) return photo;
  const int rw = source->width() / k, rh = source->height() / k;
  auto reduced = std::make_unique<TBitmap>(rw, rh, format);
  if (reduced->isNull()) return photo;
  if (depth == 3)
    AverageBlocks<3>(*source, *reduced, k);
  else
    AverageBlocks<4>(*source, *reduced, k);
  return TVarenGdiBitmap(std::move(reduced));
}

// Small copies of camera-sized photographs (blocks averaged to at least 512 x 384), made once per
// photograph for all its thumbnails of up to half their size. Dropped all at once beyond kLimit
// photographs (a copy is well under 1 MB).
struct TSmallCopies {
  static constexpr int kWidth = 256, kHeight = 192;
  static constexpr size_t kLimit = 128;
  std::map<qint64, TVarenGdiBitmap> Copies;
};

// What a fit of width x height draws from: the photograph's small copy (made on the first call)
// when it is at least twice that size, else the photograph reduced for it as ReducedForSize does.
TVarenGdiBitmap ThumbnailSource(TVarenGdiBitmap& photo, int width, int height) {
  // A photograph not decoded yet has its eighth for a small copy.
  if (width <= 0 || height <= 0 || width > TSmallCopies::kWidth || height > TSmallCopies::kHeight ||
      !photo.PrepareGpBitmap() || photo.GpDecodingWaits())
    return ReducedForSize(photo, width, height);
  const QSize size = photo.GpSize();
  const qint64 key = photo.GpPictureKey();
  if (key == 0 || size.width() < 4 * TSmallCopies::kWidth || size.height() < 4 * TSmallCopies::kHeight)
    return ReducedForSize(photo, width, height);
  static TSmallCopies small;
  auto found = small.Copies.find(key);
  if (found == small.Copies.end()) {
    if (small.Copies.size() >= TSmallCopies::kLimit) small.Copies.clear();
    TVarenGdiBitmap copy = ReducedForSize(photo, TSmallCopies::kWidth, TSmallCopies::kHeight);
    found = small.Copies.emplace(key, std::move(copy)).first;
  }
  return ReducedForSize(found->second, width, height);
}

// The client area of a control: a scroll box's view, else the control itself.
QSize ClientSize(const QWidget* control) {
  if (const auto* area = qobject_cast<const QAbstractScrollArea*>(control)) return area->viewport()->size();
  return control->contentsRect().size();
}

// The two bitmaps the shows scale into, one each, kept until the program ends.
TVarenGdiBitmap& FitCache() {
  static TVarenGdiBitmap cache;
  return cache;
}
TVarenGdiBitmap& ScaledCache() {
  static TVarenGdiBitmap cache;
  return cache;
}

}  // namespace

const double TCoreImageManagerMainForm::ZoomScaleTable[8] = {0.05, 0.1, 0.15, 0.2, 0.35, 0.5, 0.75, 1.0};

double TCoreImageManagerMainForm::GetFitScale(int& width, int& height, TVarenGdiBitmap& photo, int maxWidth,
                                              int maxHeight) {
  if (const TSharedBitmap bitmap = photo.GetBitmap()) return FitGraphic(width, height, *bitmap, maxWidth, maxHeight);
  const QSize size = GdiSize(photo);
  return FitGraphic(width, height, size.width(), size.height(), maxWidth, maxHeight);
}

bool TCoreImageManagerMainForm::DrawImageFit(QPainter* canvas, TVarenGdiBitmap& photo, int left, int top, int width,
                                             int height) {
  const QSize size = GdiSize(photo);
  int dw = 0, dh = 0;
  FitGraphic(dw, dh, size.width(), size.height(), width, height);
  const QRect rect(left + (width - dw) / 2, top + (height - dh) / 2, dw, dh);
  TVarenGdiBitmap reduced = ThumbnailSource(photo, dw, dh);
  return TGdiplusSession::Instance().DrawToCanvas(canvas, reduced, rect, false);
}

bool TCoreImageManagerMainForm::ShowImageFit(TZrImageControl* image, TVarenGdiBitmap& photo, QWidget* control,
                                             double& scale) {
  const QSize client = ClientSize(control);
  const int maxWidth = client.width() - 10;
  const int maxHeight = client.height() - 10;
  int w = 0, h = 0;
  const double fit = GetFitScale(w, h, photo, maxWidth, maxHeight);
  // The same picture already shown at this size without colour attributes is not scaled again
  // (a press of the adoption buttons shows the photograph anew); only its place is set.
  QString shown;
  TGdiplusSession& session = TGdiplusSession::Instance();
  if (!session.ImageAttributes() && photo.PrepareGpBitmap())
    if (const qint64 key = photo.GpPictureKey(); key != 0)
      shown = QString::number(key) + u'/' + QString::number(w) + u'x' + QString::number(h);
  if (shown.isEmpty() || image->property(kShownFit).toString() != shown || image->Picture().size() != QSize(w, h)) {
    TVarenGdiBitmap& cache = FitCache();
    TVarenGdiBitmap reduced = ReducedForSize(photo, w, h);
    if (!session.StretchBitmap(cache, reduced, w, h)) return false;
    image->SetPicture(*cache.GetBitmap());
    image->setProperty(kShownFit, shown);
  }
  image->setGeometry((maxWidth - w) / 2 + 5, (maxHeight - h) / 2 + 5, w, h);
  scale = fit;
  return true;
}

bool TCoreImageManagerMainForm::ShowImageScaled(TZrImageControl* image, TVarenGdiBitmap& photo, QScrollArea* scrollBox,
                                                double scale) {
  const QSize size = GdiSize(photo);
  const int w = static_cast<int>(size.width() * scale);
  const int h = static_cast<int>(size.height() * scale);
  TVarenGdiBitmap& cache = ScaledCache();
  if (!TGdiplusSession::Instance().StretchBitmap(cache, photo, w, h)) return false;
  image->SetPicture(*cache.GetBitmap());
  image->setProperty(kShownFit, QString());
  const QSize client = scrollBox->viewport()->size();
  const int hpos = scrollBox->horizontalScrollBar()->value();
  const int vpos = scrollBox->verticalScrollBar()->value();
  // The place in the view: a photograph smaller than the view centred, a larger one from the
  // margin of 5 pixels, moved by the scroll positions.
  int left = 5 - hpos;
  if (w < client.width() - 10) left += (client.width() - 10 - w) / 2;
  int top = 5 - vpos;
  if (h < client.height() - 10) top += (client.height() - 10 - h) / 2;
  // The sheet scrolls under the view: its own coordinates are the view's plus the positions.
  if (QWidget* sheet = scrollBox->widget(); sheet && sheet != image) {
    sheet->resize(std::max(sheet->width(), left + hpos + w + 5), std::max(sheet->height(), top + vpos + h + 5));
    image->setGeometry(left + hpos, top + vpos, w, h);
  } else {
    image->setGeometry(left, top, w, h);
  }
  return true;
}

void TCoreImageManagerMainForm::ZoomOutScale(double& scale) {
  for (int i = 7; i >= 0; --i) {
    if (ZoomScaleTable[i] < scale) {
      scale = ZoomScaleTable[i];
      return;
    }
  }
}

void TCoreImageManagerMainForm::ZoomInScale(double& scale) {
  for (double step : ZoomScaleTable) {
    if (step > scale) {
      scale = step;
      return;
    }
  }
}

QString TCoreImageManagerMainForm::GetDepthRangeText(const TCoreImageDepthData& box) {
  return box.UpperDepth.GetText() + u" ～ "_s + box.Depth.GetText() + u'm';
}

QString TCoreImageManagerMainForm::GetCoreBoxText(const TCoreImageDepthData& box) {
  QString text = GetDepthRangeText(box);
  if (!box.Images.empty()) text += u'[' + QString::number(box.Images.size()) + u']';
  return text;
}
