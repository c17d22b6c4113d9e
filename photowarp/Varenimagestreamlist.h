#pragma once
// Pictures kept as the bytes of their files: a JPEG or bitmap file in memory, decoded only when
// drawn, with a small bitmap-file thumbnail made on demand for the picture list. Entries are
// shared, so a caller may keep one alive while the list drops it.

#include <QByteArray>
#include <QRect>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Coreimage.h"

class QPainter;

namespace varen {

class TImageStream {
 public:
  // Kinds of the data.
  static constexpr std::int32_t KindEmpty = 0;
  static constexpr std::int32_t KindBitmap = 1;
  static constexpr std::int32_t KindJpeg = 2;

  // Takes a complete file: FF D8 at the start is a JPEG, "BM" a bitmap. The picture is decoded
  // once to learn its size. Anything else, or a picture that does not decode, is refused and
  // leaves the entry unchanged. The thumbnail is left as it was.
  bool LoadFromStream(const QByteArray& stream);
  // The bitmap saved as a bitmap file becomes the data; the thumbnail is dropped. False for a
  // bitmap without size.
  bool SetBitmap(const TBitmap* bitmap);
  // The thumbnail: the picture fitted into the box with its proportions, a bitmap file.
  bool MakeThumbnail(int boxWidth, int boxHeight);
  // Paints the picture into the rectangle: the thumbnail centred when it fits one side exactly,
  // else the picture shrunk to its proportions and centred. `workBitmap` may be null.
  void Draw(QPainter* canvas, const QRect& rect, TBitmap* workBitmap, bool makeThumbnail);

  // The picture decoded (24 bits); a null image when it does not decode.
  TBitmap Decode() const;

  // Fields, in order.
  QByteArray Data;
  std::optional<QByteArray> Thumbnail;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t ThumbnailWidth = 0;
  std::int32_t ThumbnailHeight = 0;
  std::int32_t Kind = KindEmpty;
};

using TImageStreamPtr = std::shared_ptr<TImageStream>;

class TImageStreamList {
 public:
  static constexpr std::int32_t NoValue = static_cast<std::int32_t>(0x80000008u);

  TImageStreamList() = default;
  virtual ~TImageStreamList() = default;

  // The new entry's index, or NoValue when the stream is refused.
  std::int32_t Add(const QByteArray& stream);
  bool Remove(std::int32_t index);
  int Count() const { return static_cast<int>(FItems.size()); }
  // The entry's shared pointer; null outside the list.
  TImageStreamPtr Item(std::int32_t index) const;
  TImageStreamPtr operator[](std::int32_t index) const { return Item(index); }

 private:
  std::vector<TImageStreamPtr> FItems;
};

}  // namespace varen
