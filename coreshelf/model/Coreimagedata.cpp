#include "Coreimagedata.h"

#include "Varendatacheck.h"
#include "Varennumutil.h"
#include "ZrDateTime.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// The time the file was made where the file system keeps it, else its last write, as a local
// date-time value.
double FileTimeOf(const QFileInfo& info) {
  const QDateTime birth = info.birthTime();
  const QDateTime when = birth.isValid() ? birth : info.lastModified();
  const QDateTime local = when.toLocalTime();
  return ZrDateTimeValue(local.date(), local.time());
}

// The key of the decoded second image a picture load left, 0 when it decoded nothing.
qint64 StreamPictureKey(const TVarenGdiBitmap& image) { return image.GpStatus() == 0 ? image.GpPictureKey() : 0; }

}  // namespace

bool TBasicCoreImageData::LoadFromFile(const QString& path, QString* reason) {
  if (reason) reason->clear();
  const QFileInfo info(path);
  const QString suffix = info.suffix().toLower();
  const bool jpeg = suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg");
  if (!jpeg && suffix != QStringLiteral("bmp")) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  auto bytes = std::make_shared<QByteArray>(file.readAll());
  file.close();

  // Decoded into a wrapper of its own: a picture that does not decode leaves the record as it
  // was.
  TVarenGdiBitmap image;
  if (!LoadGdiBitmapFromBytes(image, *bytes) || image.GpStatus() != 0) {
    if (reason && PictureExceedsPixelCap(*bytes)) *reason = PhotoPixelCapMessage();
    return false;
  }
  double shot = ShotDateTime;
  if (jpeg) {
    const QString text = GetExifShotDateText(image).trimmed();
    if (!text.isEmpty()) {
      const double value = ParseDateTimeText(text);
      if (!IsZeroValue(value)) shot = value;
    }
  }
  Image = image;
  ImageStream = std::move(bytes);
  ImageIsJpeg = image.GpSourceIsJpeg();
  ImageStreamKey = StreamPictureKey(Image);
  FileName = info.fileName();
  FileDateTime = FileTimeOf(info);
  ShotDateTime = IsZeroValue(shot) ? FileDateTime : shot;
  return true;
}

bool TBasicCoreImageData::LoadFromStream(const std::shared_ptr<QByteArray>& stream) {
  if (!stream || !LoadGdiBitmapFromBytes(Image, *stream)) return false;
  ImageStream = stream;
  ImageIsJpeg = Image.GpSourceIsJpeg();
  ImageStreamKey = StreamPictureKey(Image);
  return true;
}

bool TBasicCoreImageData::ImageMatchesStream() const {
  if (!ImageStream || !ImageIsJpeg || ImageStreamKey == 0 || Image.GetBitmap()) return false;
  return Image.GpPictureKey() == ImageStreamKey;
}

bool TCoreImageData::HasCutoffImage() const { return CutoffImage.GetBitmap() != nullptr; }

bool TCoreImageData::MakeCutoffImage(std::int32_t width) {
  // A photograph not decoded before is let go again after the cut: a save cuts every marked
  // box and would otherwise keep each of them decoded.
  const TGpDecodedForOneUse decoded(Image);
  // The source: the photograph's bitmap, else its second image as a bitmap for this call only.
  TSharedBitmap source = Image.GetBitmap();
  if (!source) {
    const TGpBitmapPtr picture = Image.HeldGpBitmap();
    if (!picture || picture->isNull()) return false;
    const TGpImageAttributesPtr& attributes = TGdiplusSession::Instance().ImageAttributes();
    if (picture->format() == QImage::Format_RGB888 && (!attributes || IsIdentityColorMatrix(*attributes))) {
      // Drawn at its own size without a colour change, a 24-bit picture gives its own pixels.
      source = std::make_shared<TBitmap>(*picture);
    } else {
      source = std::make_shared<TBitmap>();
      if (!TGdiplusSession::Instance().RenderToBitmap(*source, *picture)) return false;
    }
  }
  if (!BoxRangeSet || BoxRange[0] >= BoxRange[2] || BoxRange[1] >= BoxRange[3]) return false;
  if (BoxRange[0] < 0) BoxRange[0] = 0;
  if (BoxRange[1] < 0) BoxRange[1] = 0;
  if (BoxRange[2] >= source->width()) BoxRange[2] = source->width() - 1;
  if (BoxRange[3] >= source->height()) BoxRange[3] = source->height() - 1;
  const int cutWidth = BoxRange[2] - BoxRange[0];
  const int cutHeight = BoxRange[3] - BoxRange[1];
  if (cutWidth <= 0 || cutHeight <= 0) return false;  // a range outside the photograph
  auto cut = std::make_shared<TBitmap>(
      source->copy(BoxRange[0], BoxRange[1], cutWidth, cutHeight).convertToFormat(QImage::Format_RGB888));
  if (cut->isNull()) return false;

  if (IsNoValueInt(width)) {
    CutoffImage = TVarenGdiBitmap(cut);
    return true;
  }
  const int height = static_cast<int>(std::trunc(static_cast<double>(width) * cutHeight / cutWidth));
  TVarenGdiBitmap wrapped(cut);
  return TGdiplusSession::Instance().StretchBitmap(CutoffImage, wrapped, width, height);
}

void TCoreImageData::GetCutoffImage(const TSharedBitmap& bitmap) const {
  const TSharedBitmap cut = CutoffImage.GetBitmap();
  if (cut && bitmap) *bitmap = *cut;
}

void TCoreImageData::SetCutoffStream(const std::shared_ptr<QByteArray>& stream) {
  const TSharedBitmap cut = CutoffImage.GetBitmap();
  CutoffStream = cut ? stream : nullptr;
  CutoffStreamKey = cut ? cut->cacheKey() : 0;
}

bool TCoreImageData::CutoffMatchesStream() const {
  const TSharedBitmap cut = CutoffImage.GetBitmap();
  return CutoffStream && cut && cut->cacheKey() == CutoffStreamKey;
}
