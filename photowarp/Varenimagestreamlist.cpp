/*
 * Turns picture file bytes into list entries, thumbnails and painted pixels. Loading and bitmap
 * assignment both end in the same state: the file's bytes, its kind and its pixel size, which
 * decoding, thumbnail making and painting then read. Painting tries the stored thumbnail first and
 * goes back to the full data when the thumbnail does not fit the rectangle. The list takes in an
 * entry only after its bytes have loaded.
 */
#include "Varenimagestreamlist.h"

#include "Varengdipvcl.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace varen {

namespace {

// Looks at the first two bytes alone, so a damaged file can still get a kind here; LoadFromStream
// refuses it when the decoding fails.
std::int32_t KindOf(const QByteArray& stream) {
  if (stream.size() < 2) return TImageStream::KindEmpty;
  const auto b0 = static_cast<unsigned char>(stream[0]);
  const auto b1 = static_cast<unsigned char>(stream[1]);
  if (b0 == 0xFF && b1 == 0xD8) return TImageStream::KindJpeg;
  if (b0 == 'B' && b1 == 'M') return TImageStream::KindBitmap;
  return TImageStream::KindEmpty;
}

TBitmap DecodeAs(const QByteArray& data, std::int32_t kind) {
  if (kind == TImageStream::KindJpeg) {
    // QBuffer needs a non-const array. The copy shares its bytes with the original, so it costs
    // little.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    const TSharedBitmap bitmap = std::make_shared<TBitmap>();
    if (!LoadJpegToBitmap(buffer, bitmap)) return {};
    return *bitmap;
  }
  if (kind == TImageStream::KindBitmap) {
    TGdiplusSession::Instance();  // the decoder's allocation limit
    // The header's size first: a bitmap over the pixel cap is not decoded.
    if (PictureExceedsPixelCap(data)) return {};
    const QImage image = QImage::fromData(data, "BMP");
    if (image.isNull()) return {};
    return image.convertToFormat(QImage::Format_RGB888);
  }
  return {};
}

QByteArray BitmapFile(const TBitmap& bitmap) {
  QByteArray file;
  QBuffer buffer(&file);
  buffer.open(QIODevice::WriteOnly);
  if (!bitmap.save(&buffer, "BMP")) return {};
  return file;
}

std::int32_t Trunc(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

}  // namespace

bool TImageStream::LoadFromStream(const QByteArray& stream) {
  const std::int32_t kind = KindOf(stream);
  if (kind == KindEmpty) return false;
  const TBitmap picture = DecodeAs(stream, kind);
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return false;
  Width = picture.width();
  Height = picture.height();
  Data = stream;
  Kind = kind;
  return true;
}

bool TImageStream::SetBitmap(const TBitmap* bitmap) {
  if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0) return false;
  // The file is built before any field changes, so a failed save leaves the old picture and
  // thumbnail in place.
  QByteArray file = BitmapFile(bitmap->convertToFormat(QImage::Format_RGB888));
  if (file.isEmpty()) return false;
  Width = bitmap->width();
  Height = bitmap->height();
  Data = std::move(file);
  Kind = KindBitmap;
  // Draw prefers a thumbnail that fits, so keeping the old one would show the previous picture.
  Thumbnail.reset();
  ThumbnailWidth = 0;
  ThumbnailHeight = 0;
  return true;
}

TBitmap TImageStream::Decode() const { return DecodeAs(Data, Kind); }

bool TImageStream::MakeThumbnail(int boxWidth, int boxHeight) {
  if (Data.isEmpty() || Width <= 0 || Height <= 0) return false;
  const double fx = static_cast<double>(boxWidth) / Width;
  const double fy = static_cast<double>(boxHeight) / Height;
  int width, height;
  // The smaller factor wins, and its side is taken straight from the box, because Draw compares
  // that side for equality. A 400 x 200 picture in a 100 x 100 box gives fx 0.25 and fy 0.5, so
  // the thumbnail is 100 x 50.
  if (fx > fy) {
    width = Trunc(fy * Width);
    height = boxHeight;
  } else {
    width = boxWidth;
    height = Trunc(Height * fx);
  }
  QByteArray copy = Data;
  QBuffer buffer(&copy);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  TVarenGdiBitmap wrapper;
  TBitmap small;
  if (wrapper.LoadFromStream(buffer)) {
    if (!wrapper.StretchToBitmap(small, width, height)) return false;
  } else {
    // Without the session: a plain stretch of the decoded picture.
    const TBitmap picture = Decode();
    if (picture.isNull()) return false;
    wrapper.SetBitmap(std::make_shared<TBitmap>(picture));
    if (!wrapper.StretchToBitmap(small, width, height)) return false;
  }
  QByteArray file = BitmapFile(small);
  if (file.isEmpty()) return false;
  Thumbnail = std::move(file);
  ThumbnailWidth = width;
  ThumbnailHeight = height;
  return true;
}

void TImageStream::Draw(QPainter* canvas, const QRect& rect, TBitmap* workBitmap, bool makeThumbnail) {
  if (!canvas) return;
  // A failed attempt is ignored and the full picture is drawn below. An existing thumbnail is not
  // remade for a rectangle of another size.
  if (makeThumbnail && (!Thumbnail || Thumbnail->isEmpty())) MakeThumbnail(rect.width(), rect.height());
  if (Thumbnail && !Thumbnail->isEmpty()) {
    QPoint at;
    bool fits = false;
    // A 100 x 50 thumbnail in a 100 x 100 rectangle matches in width and is painted 25 pixels
    // below the top.
    if (rect.width() == ThumbnailWidth && rect.height() >= ThumbnailHeight) {
      at = QPoint(rect.left(), rect.top() + (rect.height() - ThumbnailHeight) / 2);
      fits = true;
    } else if (rect.height() == ThumbnailHeight && rect.width() >= ThumbnailWidth) {
      at = QPoint(rect.left() + (rect.width() - ThumbnailWidth) / 2, rect.top());
      fits = true;
    }
    if (fits) {
      TBitmap temporary;
      TBitmap& work = workBitmap ? *workBitmap : temporary;
      work = QImage::fromData(*Thumbnail, "BMP");
      if (!work.isNull()) canvas->drawImage(at, work);
      return;
    }
  }
  // Also keeps the divisions below from a zero size.
  if (Data.isEmpty() || Width <= 0 || Height <= 0) return;
  QRect shrunk = rect;
  const double ry = static_cast<double>(rect.height()) / Height;
  const double rx = static_cast<double>(rect.width()) / Width;
  // The side with the larger factor has room to spare and is cut equally at both ends. For 400 x
  // 200 in 100 x 100, rx is 0.25 and ry 0.5, so inward is 25 and the height becomes 50.
  if (ry > rx) {
    const int inward = Trunc(0.5 * (rect.height() - rx * Height));
    shrunk = QRect(rect.left(), rect.top() + inward, rect.width(), rect.height() - 2 * inward);
  } else {
    const int inward = Trunc((rect.width() - Width * ry) * 0.5);
    shrunk = QRect(rect.left() + inward, rect.top(), rect.width() - 2 * inward, rect.height());
  }
  QByteArray copy = Data;
  QBuffer buffer(&copy);
  if (!buffer.open(QIODevice::ReadOnly)) return;
  TVarenGdiBitmap wrapper;
  if (!wrapper.LoadFromStream(buffer)) return;  // also nothing without the session
  TGdiplusSession::Instance().DrawToCanvas(canvas, wrapper, shrunk, false);
}

std::int32_t TImageStreamList::Add(const QByteArray& stream) {
  auto entry = std::make_shared<TImageStream>();
  if (!entry->LoadFromStream(stream)) return NoValue;
  FItems.push_back(std::move(entry));
  return Count() - 1;
}

bool TImageStreamList::Remove(std::int32_t index) {
  if (index < 0 || index >= Count()) return false;
  // Later entries move down by one, so indexes kept from before the removal must be adjusted.
  FItems.erase(FItems.begin() + index);
  return true;
}

TImageStreamPtr TImageStreamList::Item(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FItems[static_cast<std::size_t>(index)];
}

}  // namespace varen
