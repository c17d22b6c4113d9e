#pragma once
// The photographs of a core photo document. TBasicCoreImageData is a photograph as imported:
// its picture, its file name, when it was taken and when its file was made. TCoreImageData is
// a photograph placed in a core box: what the user settles for it there (its use, the box's
// rectangle in the photograph, frames and the 1 m cutting, brightness, notes) and the cut-out
// of the box.
//
// Records are values that copy freely: copies share the picture bytes and the bitmaps, so
// copying, sorting and erasing never copy pixels; a bitmap scaled in place changes for every
// copy that shares it, a new wrapper assigned to a field changes that record only.

#include "Varengdipvcl.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

// What a photograph is used for in its box.
enum TCoreImageAttribute : std::int32_t {
  ciaNone = 0,      // "無設定"
  ciaAdopted = 1,   // "採用": the photograph that stands for its box
  ciaOther = 2,     // "その他"
  ciaSpecial = 3,   // "特別"
};

class TBasicCoreImageData {
 public:
  TBasicCoreImageData() = default;
  TBasicCoreImageData(const TBasicCoreImageData&) = default;
  TBasicCoreImageData& operator=(const TBasicCoreImageData&) = default;
  virtual ~TBasicCoreImageData() = default;

  // Loads a ".jpg", ".jpeg" or ".bmp" file (the extension in any case): the picture read once
  // and kept as ImageStream, the JPEG shooting time when its EXIF data holds one, the file name
  // and the file's time (its birth time where the file system keeps one, else its last write),
  // which also stands for the shooting time when there is none. False, the record unchanged,
  // for another extension, a file that cannot be read or a picture that does not decode; then
  // `reason`, when given, tells why where the data does (a picture over the pixel cap), else is
  // left empty.
  bool LoadFromFile(const QString& path, QString* reason = nullptr);
  // Decodes the picture from the bytes of a container entry and keeps them as ImageStream;
  // false, ImageStream unchanged, when the picture layer is not available. The name and the
  // times are not touched.
  bool LoadFromStream(const std::shared_ptr<QByteArray>& stream);

  // The bytes the picture was decoded from, shared by every copy.
  std::shared_ptr<QByteArray> ImageStream;
  // Whether ImageStream decoded as JPEG: a container saves only such bytes unchanged.
  bool ImageIsJpeg = false;
  // The cache key of the picture decoded from ImageStream (0 when nothing decoded).
  qint64 ImageStreamKey = 0;
  // True while Image holds the picture decoded from ImageStream as JPEG: its bytes then stand
  // for it unchanged.
  bool ImageMatchesStream() const;
  TVarenGdiBitmap Image;  // the photograph as taken, full size
  QString FileName;       // name with extension, without folder
  double ShotDateTime = 0;  // days since 30 December 1899; 0 unknown
  double FileDateTime = 0;
};

class TCoreImageData : public TBasicCoreImageData {
 public:
  TCoreImageData() = default;
  // An imported photograph placed in a box: its part copied, the box fields at their defaults.
  explicit TCoreImageData(const TBasicCoreImageData& photo) : TBasicCoreImageData(photo) {}
  TCoreImageData(const TCoreImageData&) = default;
  TCoreImageData& operator=(const TCoreImageData&) = default;
  ~TCoreImageData() override = default;

  // True when the cut-out holds a bitmap.
  bool HasCutoffImage() const;
  // Cuts BoxRange (clamped to the photograph, the clamp kept) out of the photograph into
  // CutoffImage: full size for the no-value mark, else scaled to the width with bicubic
  // resampling into the cut-out's own bitmap (in place, so sharing copies see it). The right
  // column and bottom row of the range are not part of the cut-out. False without a
  // photograph, without a box range or for an empty range (nothing changes then).
  bool MakeCutoffImage(std::int32_t width);
  // The cut-out's pixels into the bitmap; untouched when there is no cut-out.
  void GetCutoffImage(const TSharedBitmap& bitmap) const;
  // Notes that the cut-out now held was decoded from these bytes (a container's entry).
  void SetCutoffStream(const std::shared_ptr<QByteArray>& stream);
  // True while the cut-out is still the bitmap decoded from CutoffStream.
  bool CutoffMatchesStream() const;

  TVarenGdiBitmap CutoffImage;
  // The bytes the cut-out was decoded from, and the cache key of the bitmap they gave.
  std::shared_ptr<QByteArray> CutoffStream;
  qint64 CutoffStreamKey = 0;
  std::int32_t Attribute = ciaNone;
  bool BoxRangeSet = false;
  std::int32_t BoxRange[4] = {0, 0, 0, 0};  // left, top, right, bottom: pixels of Image
  bool CutPerMeter = false;
  std::int32_t FrameWidths[4] = {0, 0, 0, 0};  // left, top, right, bottom, pixels
  std::int32_t PartitionWidth = 0;
  std::int32_t MeterCount = 5;
  std::int32_t Brightness = 0;
  QString ShotPlace;
  QString Weather;
  QString Comment;
};
