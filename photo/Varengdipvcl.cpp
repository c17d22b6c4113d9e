#include "Varengdipvcl.h"

#include "Largebitmap.h"

#include "Varenprintutil.h"
#include "ZrBicubic.h"
#include "ZrDateTime.h"
#include "Zrsavebytempfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>


#include <jpeglib.h>
#include <libexif/exif-data.h>
#include <jerror.h>

namespace {

// Qt refuses pictures over 128 MB decoded; a 9000 x 6000 photograph needs more.
constexpr int kAllocationLimitMB = 1024;

bool gForceNotStarted = false;

// The colour matrix applied to every pixel of a 24-bit copy of the image (alpha taken as 1).
QImage ApplyColorMatrix(const QImage& image, const TGpImageAttributes* attributes) {
  if (!attributes || IsIdentityColorMatrix(*attributes)) return image;
  QImage out = image.convertToFormat(QImage::Format_RGB888);
  if (out.isNull()) return out;
  const auto& m = attributes->ColorMatrix;
  // Each output channel is the sum of one table lookup per input channel and a constant.
  std::array<std::array<std::array<float, 256>, 3>, 3> table;
  std::array<float, 3> constant;
  for (int c = 0; c < 3; ++c) {
    constant[c] = m[3][c] + m[4][c];
    for (int in = 0; in < 3; ++in)
      for (int v = 0; v < 256; ++v) table[c][in][v] = v / 255.0f * m[in][c];
  }
  for (int y = 0; y < out.height(); ++y) {
    std::uint8_t* p = out.scanLine(y);
    for (int x = 0; x < out.width(); ++x, p += 3) {
      const std::uint8_t r = p[0], g = p[1], b = p[2];
      for (int c = 0; c < 3; ++c) {
        const float v = table[c][0][r] + table[c][1][g] + table[c][2][b] + constant[c];
        p[c] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
      }
    }
  }
  return out;
}

// The plain stretch of a bitmap onto a canvas: pixel for pixel, no smoothing.
bool StretchDraw(QPainter* canvas, const QRect& rect, const TBitmap& bitmap) {
  return PrintBitmap(canvas, bitmap, rect);
}

bool StretchDraw(TBitmap& target, const QRect& rect, const TBitmap& bitmap) {
  if (target.isNull()) return false;
  QPainter painter(&target);
  return StretchDraw(&painter, rect, bitmap);
}

// A rectangle given by a corner and a size that may be negative, as a positive one.
QRect Normalized(const QRect& rect) {
  const int w = rect.width(), h = rect.height();
  return QRect(w < 0 ? rect.left() + w : rect.left(), h < 0 ? rect.top() + h : rect.top(),
               std::abs(w), std::abs(h));
}

// Walks the marker segments to the first scan and looks for the end marker after it. Qt's
// decoder fills what is missing of cut-off data with grey rows and reports success.
bool JpegDataIsComplete(const QByteArray& data) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(data.constData());
  const qsizetype n = data.size();
  if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
  qsizetype i = 2;
  for (;;) {
    // Stray bytes before a marker are skipped, as the decoder does.
    while (i < n && p[i] != 0xFF) ++i;
    while (i < n && p[i] == 0xFF) ++i;  // fill bytes
    if (i >= n) return false;
    const std::uint8_t marker = p[i++];
    if (marker == 0xD9) return false;  // ends before any scan
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (n - i < 2) return false;
    const int length = (p[i] << 8) | p[i + 1];
    if (length < 2 || n - i < length) return false;
    i += length;
    if (marker == 0xDA) break;
  }
  // Inside the coded data a 0xFF byte is always followed by 0x00 or a restart marker.
  const std::uint8_t* const last = p + n - 1;  // a marker needs the byte after it
  for (const std::uint8_t* at = p + i; at < last; ++at) {
    at = static_cast<const std::uint8_t*>(std::memchr(at, 0xFF, static_cast<std::size_t>(last - at)));
    if (at == nullptr) return false;
    if (at[1] == 0xD9) return true;
  }
  return false;
}

// ---- decoding through libjpeg ----
// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to
// the phase that was running. Each phase is a function of its own that holds nothing with a
// destructor, so that the jump skips no C++ clean-up.

constexpr std::int64_t kDecodeLimitBytes = std::int64_t{kAllocationLimitMB} * 1024 * 1024;

struct TJpegErrorManager {
  jpeg_error_mgr Base;  // first: libjpeg hands back a pointer to it
  std::jmp_buf Jump;
  bool Damaged;
};

TJpegErrorManager& ErrorsOf(j_common_ptr info) { return *reinterpret_cast<TJpegErrorManager*>(info->err); }

void JpegErrorExit(j_common_ptr info) { std::longjmp(ErrorsOf(info).Jump, 1); }

// Bytes some writers leave between the end of the scan and the end marker. More than these
// mean that the scan ended long before its data did: the data is not that of the picture
// (a zeroed stretch decodes as valid codes, for one).
constexpr int kLeftOverBytesBeforeTheEnd = 1024;

// Warnings that say the picture data is cut short or damaged end the decoding: the decoder
// would fill what it could not read with grey and report success. Other warnings (stray
// bytes between header segments, an unknown revision) leave the pixels whole.
void JpegEmitMessage(j_common_ptr info, int level) {
  if (level >= 0) return;  // trace messages
  const jpeg_error_mgr& report = *info->err;
  bool damaged = false;
  switch (report.msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
      damaged = true;
      break;
    case JWRN_EXTRANEOUS_DATA:
      damaged = report.msg_parm.i[1] == 0xD9 && report.msg_parm.i[0] > kLeftOverBytesBeforeTheEnd;
      break;
    default:
      break;
  }
  if (damaged) {
    ErrorsOf(info).Damaged = true;
    std::longjmp(ErrorsOf(info).Jump, 1);
  }
  ++info->err->num_warnings;
}

bool JpegCreate(jpeg_decompress_struct& info, TJpegErrorManager& errors) {
  if (setjmp(errors.Jump)) return false;
  jpeg_create_decompress(&info);
  return true;
}

bool JpegReadHeader(jpeg_decompress_struct& info, TJpegErrorManager& errors, const QByteArray& data) {
  if (setjmp(errors.Jump)) return false;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
  return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
}

bool JpegReadRows(jpeg_decompress_struct& info, TJpegErrorManager& errors, unsigned char* first,
                  qsizetype stride) {
  if (setjmp(errors.Jump)) return false;
  if (!jpeg_start_decompress(&info)) return false;
  // As many rows a call as the decoder makes at once (two for halved chroma heights), so that
  // it writes them straight into the picture instead of through a row of its own.
  constexpr int kMostRows = 4;
  const int perCall = std::clamp(info.rec_outbuf_height, 1, kMostRows);
  JSAMPROW rows[kMostRows];
  while (info.output_scanline < info.output_height) {
    const auto line = static_cast<qsizetype>(info.output_scanline);
    const int count = static_cast<int>(std::min<JDIMENSION>(static_cast<JDIMENSION>(perCall),
                                                            info.output_height - info.output_scanline));
    for (int k = 0; k < count; ++k) rows[k] = first + stride * (line + k);
    if (jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(count)) == 0) return false;
  }
  return jpeg_finish_decompress(&info) != 0;
}

// Frees what libjpeg holds however the decoding ends.
struct TJpegDecompressGuard {
  jpeg_decompress_struct* Info;
  ~TJpegDecompressGuard() { jpeg_destroy_decompress(Info); }
};

// Sets up the error handling, then creates the decompressor and reads the header; false when
// either fails (the caller's guard frees what was made).
bool JpegOpen(jpeg_decompress_struct& info, TJpegErrorManager& errors, const QByteArray& data) {
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = JpegErrorExit;
  errors.Base.emit_message = JpegEmitMessage;
  errors.Damaged = false;
  return JpegCreate(info, errors) && JpegReadHeader(info, errors, data);
}

// The picture's size as its header gives it; 0 x 0 when the header does not read.
QSize JpegHeaderSize(const QByteArray& data) {
  jpeg_decompress_struct info{};
  TJpegErrorManager errors;
  const TJpegDecompressGuard guard{&info};
  if (!JpegOpen(info, errors, data)) return QSize(0, 0);
  return QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
}

// Pixels of large pictures are mapped from the system in one step (Largebitmap); smaller
// pictures, and a system that maps nothing, take Qt's own allocation.
QImage NewPicture(int width, int height, QImage::Format format) { return NewLargeBitmap(width, height, format); }

// The picture as 24-bit RGB, decoded at 1/denominator of its size (1, 2, 4 or 8; each coded
// block is read at every size); null when the data is no JPEG, cut short or damaged, or too
// large. A header declaring more blocks than the data could code is refused before the pixels
// are allocated: every block of a Huffman-coded picture costs at least one bit of scan data.
QImage DecodeJpeg(const QByteArray& data, int denominator = 1) {
  jpeg_decompress_struct info{};
  TJpegErrorManager errors;
  const TJpegDecompressGuard guard{&info};
  if (!JpegOpen(info, errors, data)) return QImage();
  if (!info.arith_code) {
    std::int64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
      blocks += std::int64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks;
    if (blocks > std::int64_t{data.size()} * 8) return QImage();
  }
  QImage::Format format = QImage::Format_RGB888;
  int channels = 3;
  switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
      info.out_color_space = JCS_GRAYSCALE;
      format = QImage::Format_Grayscale8;
      channels = 1;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      info.out_color_space = JCS_CMYK;
      format = QImage::Format_RGB32;
      channels = 4;
      break;
    default:
      info.out_color_space = JCS_RGB;
      break;
  }
  const std::int64_t pixels = std::int64_t{info.image_width} * info.image_height;
  if (pixels == 0 || pixels > kMaxPhotoPixels || pixels * channels > kDecodeLimitBytes) return QImage();
  // The decoder's own buffers (a progressive picture's coefficients) stay within the limit.
  info.mem->max_memory_to_use = static_cast<long>(kDecodeLimitBytes);
  info.scale_num = 1;
  info.scale_denom = static_cast<unsigned int>(denominator);
  jpeg_calc_output_dimensions(&info);
  QImage picture = NewPicture(static_cast<int>(info.output_width), static_cast<int>(info.output_height), format);
  if (picture.isNull()) return QImage();
  if (!JpegReadRows(info, errors, picture.bits(), picture.bytesPerLine()) || errors.Damaged) return QImage();
  if (channels == 4) {
    // Four inks as the Adobe writers store them (inverted): each ink scaled by the black.
    for (int y = 0; y < picture.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      const auto* inks = reinterpret_cast<const unsigned char*>(line);
      for (int x = 0; x < picture.width(); ++x, inks += 4) {
        const int k = inks[3];
        line[x] = qRgb(k * inks[0] / 255, k * inks[1] / 255, k * inks[2] / 255);
      }
    }
  }
  return format == QImage::Format_RGB888 ? picture : picture.convertToFormat(QImage::Format_RGB888);
}

// The output size of a decoding at 1/denominator, as the decoder rounds it (upwards).
QSize ScaledJpegSize(const QSize& size, int denominator) {
  return QSize((size.width() + denominator - 1) / denominator, (size.height() + denominator - 1) / denominator);
}

// Photographs of fewer 24-bit bytes than this are decoded whole at once.
constexpr std::int64_t kDeferredPictureBytes = 4 * 1024 * 1024;

std::atomic<qint64> gDeferredKeys{0};

}  // namespace

// The JPEG data itself is the wrapper's gpSource: every wrapper that shares this holds the same.
struct TDeferredPicture {
  QSize Size;        // the picture's own size
  QImage Eighth;     // the picture decoded at an eighth of its size
  qint64 Key = 0;    // negative, unlike every cache key
  bool Decoded = false;
  qint64 DecodedKey = 0;  // the cache key of the whole picture just after its decoding
};

bool IsIdentityColorMatrix(const TGpImageAttributes& a) {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (a.ColorMatrix[r][c] != (r == c ? 1.0f : 0.0f)) return false;
  return true;
}

// ---- drawing targets ----

bool TGpGraphics::DrawImage(const QImage& image, const QPoint& at) const {
  if (FCanvas) {
    if (!FCanvas->isActive()) return false;
    FCanvas->drawImage(at, image);
    return true;
  }
  if (!FTarget || FTarget->isNull()) return false;
  QPainter painter(FTarget.get());
  if (!painter.isActive()) return false;
  painter.drawImage(at, image);
  return true;
}

// ---- session ----

TGdiplusSession::TGdiplusSession() {
  Fstarted = !gForceNotStarted;
  if (QImageReader::allocationLimit() < kAllocationLimitMB)
    QImageReader::setAllocationLimit(kAllocationLimitMB);
}

TGdiplusSession& TGdiplusSession::Instance() {
  static TGdiplusSession session;
  return session;
}

void TGdiplusSession::ForceNotStartedForTests(bool notStarted) {
  gForceNotStarted = notStarted;
  Instance().Fstarted = !notStarted;
}

TGpImageAttributesPtr TGdiplusSession::CreateColorAdjustAttributes(int brightness,
                                                                   int contrast) const {
  const float scale = static_cast<float>((contrast + 100) * 0.01);
  const float offset =
      static_cast<float>(std::clamp((1.0 - scale) * 0.5 + 0.01 * brightness, -1.0, 1.0));
  auto attributes = std::make_shared<TGpImageAttributes>();
  auto& m = attributes->ColorMatrix;
  for (int c = 0; c < 3; ++c) {
    m[c][c] = scale;
    m[4][c] = offset;
  }
  m[3][3] = 1;
  m[4][4] = 1;
  return attributes;
}

TGdiplusSession& TGdiplusSession::SetImageAttributes(TGpImageAttributesPtr&& attributes) {
  FimageAttributes.swap(attributes);
  return *this;
}

bool TGdiplusSession::DrawImageRect(TGpGraphics* graphics, const TGpBitmap* bitmap,
                                    const QRect& rect) {
  if (!graphics || !bitmap || bitmap->isNull()) return false;
  graphics->SetInterpolationMode(kInterpolationModeHighQualityBicubic);
  const QRect target = Normalized(rect);
  if (target.isEmpty()) return true;
  QImage scaled = target.size() == bitmap->size()
                      ? *bitmap
                      : ZrResizeBicubic(*bitmap, target.width(), target.height());
  if (scaled.isNull()) return false;
  if (rect.width() < 0 || rect.height() < 0)
    scaled = scaled.mirrored(rect.width() < 0, rect.height() < 0);
  return graphics->DrawImage(ApplyColorMatrix(scaled, FimageAttributes.get()), target.topLeft());
}

bool TGdiplusSession::RenderToBitmap(TBitmap& target, const TGpBitmap& bitmap) {
  if (bitmap.isNull()) return false;
  TBitmap sized(bitmap.width(), bitmap.height(), QImage::Format_RGB888);
  if (sized.isNull()) return false;
  sized.fill(Qt::white);
  target = sized;
  QPainter painter(&target);
  TVarenGdiCanvas canvas(&painter);
  TGpGraphics* graphics = canvas.GetGraphics();
  if (!graphics) return false;
  return graphics->DrawImage(ApplyColorMatrix(bitmap, FimageAttributes.get()), QPoint(0, 0));
}

bool TGdiplusSession::StretchBitmap(TVarenGdiBitmap& destination, TVarenGdiBitmap& source,
                                    int width, int height) {
  const TSharedBitmap target = destination.GetOrCreateBitmap();
  *target = TBitmap(std::max(width, 0), std::max(height, 0), QImage::Format_RGB888);
  target->fill(Qt::white);
  destination.ResetGdipObjects();
  return DrawBitmap(destination, source, QRect(0, 0, width, height));
}

bool TGdiplusSession::DrawBitmap(TVarenGdiBitmap& destination, TVarenGdiBitmap& source,
                                 const QRect& rect) {
  if (Fstarted) {
    TGpGraphics* graphics = destination.GetGraphics();
    source.EnsureGpBitmap();
    const TGpBitmapPtr image = source.GetGpBitmap();
    return DrawImageRect(graphics, image.get(), rect);
  }
  const TSharedBitmap target = destination.GetBitmap();
  const TSharedBitmap picture = source.GetBitmap();
  if (!target || !picture) return false;
  return StretchDraw(*target, rect, *picture);
}

bool TGdiplusSession::DrawToCanvas(QPainter* canvas, TVarenGdiBitmap& source, const QRect& rect,
                                   bool asDib) {
  if (!Fstarted) {
    const TSharedBitmap picture = source.GetBitmap();
    return picture && StretchDraw(canvas, rect, *picture);
  }
  TVarenGdiBitmap scaled(std::make_unique<TBitmap>());
  if (!StretchBitmap(scaled, source, rect.width(), rect.height())) return false;
  const TSharedBitmap picture = scaled.GetBitmap();
  if (asDib) return DrawBitmapAsDib(canvas, *picture, rect);
  if (!canvas || !canvas->isActive()) return false;
  canvas->drawImage(rect.topLeft(), *picture);
  return true;
}

// ---- bitmap wrapper ----

TVarenGdiBitmap::TVarenGdiBitmap(std::unique_ptr<TBitmap> bitmap)
    : bitmap(bitmap ? TSharedBitmap(std::move(bitmap)) : TSharedBitmap()) {}

TVarenGdiBitmap::TVarenGdiBitmap(const TSharedBitmap& shared) { SetBitmap(shared); }

TVarenGdiBitmap::TVarenGdiBitmap(const TVarenGdiBitmap& other)
    : bitmap(other.bitmap),
      gpBitmap(other.gpBitmap),
      graphics(other.graphics),
      gpStatus(other.gpStatus),
      gpSource(other.gpSource),
      gpJpeg(other.gpJpeg),
      deferred(other.deferred) {}

TVarenGdiBitmap& TVarenGdiBitmap::operator=(const TVarenGdiBitmap& other) {
  if (this == &other) return *this;
  SetBitmap(other.bitmap);
  gpBitmap = other.gpBitmap;
  gpStatus = other.gpStatus;
  gpSource = other.gpSource;
  gpJpeg = other.gpJpeg;
  deferred = other.deferred;
  return *this;
}

void TVarenGdiBitmap::SetLoadedGpBitmap(TGpBitmapPtr image, int status, const QByteArray& source, bool jpeg) {
  gpBitmap = std::move(image);
  deferred.reset();
  gpStatus = status;
  gpSource = source;
  gpJpeg = jpeg;
}

void TVarenGdiBitmap::DecodeDeferred() const {
  if (!deferred || deferred->Decoded || !gpBitmap) return;
  // Decoded into the image the copies share, so that each of them sees it.
  *gpBitmap = DecodeJpeg(gpSource);
  deferred->Decoded = true;
  deferred->DecodedKey = gpBitmap->isNull() ? 0 : gpBitmap->cacheKey();
}

bool TVarenGdiBitmap::GpDecodingWaits() const { return deferred && !deferred->Decoded && gpBitmap; }

QSize TVarenGdiBitmap::GpSize() const {
  if (GpDecodingWaits()) return deferred->Size;
  return gpBitmap ? gpBitmap->size() : QSize(0, 0);
}

bool TVarenGdiBitmap::HoldsGpPicture() const { return GpDecodingWaits() || (gpBitmap && !gpBitmap->isNull()); }

qint64 TVarenGdiBitmap::GpPictureKey() const {
  if (GpDecodingWaits()) return deferred->Key;
  if (!gpBitmap || gpBitmap->isNull()) return 0;
  const qint64 key = gpBitmap->cacheKey();
  return deferred && key == deferred->DecodedKey ? deferred->Key : key;
}

QImage TVarenGdiBitmap::GpPictureAtLeast(int width, int height) const {
  if (GpDecodingWaits()) {
    for (const int denominator : {8, 4, 2}) {
      const QSize size = ScaledJpegSize(deferred->Size, denominator);
      if (size.width() < width || size.height() < height) continue;
      if (denominator == 8) return deferred->Eighth;
      QImage scaled = DecodeJpeg(gpSource, denominator);
      if (!scaled.isNull()) return scaled;
      break;
    }
  }
  const TGpBitmapPtr picture = HeldGpBitmap();
  return picture ? *picture : QImage();
}

void TVarenGdiBitmap::DropDecodedPicture() {
  if (!deferred || !deferred->Decoded || !gpBitmap || gpBitmap->isNull() ||
      gpBitmap->cacheKey() != deferred->DecodedKey)
    return;
  *gpBitmap = QImage();
  deferred->Decoded = false;
  deferred->DecodedKey = 0;
}

TGpBitmapPtr TVarenGdiBitmap::HeldGpBitmap() const {
  DecodeDeferred();
  return gpBitmap;
}

TVarenGdiBitmap::~TVarenGdiBitmap() {
  graphics.reset();
  gpBitmap.reset();
  bitmap.reset();
}

void TVarenGdiBitmap::SetBitmap(const TSharedBitmap& newBitmap) {
  bitmap = newBitmap;
  ResetGdipObjects();
}

TSharedBitmap TVarenGdiBitmap::GetOrCreateBitmap() {
  if (!bitmap) {
    bitmap = std::make_shared<TBitmap>();
    DecodeDeferred();
    if (gpBitmap) TGdiplusSession::Instance().RenderToBitmap(*bitmap, *gpBitmap);
  }
  return bitmap;
}

void TVarenGdiBitmap::ResetGdipObjects() {
  graphics.reset();
  gpBitmap.reset();
  deferred.reset();
}

bool TVarenGdiBitmap::EnsureGpBitmap() {
  if (!PrepareGpBitmap()) return false;
  DecodeDeferred();
  return true;
}

bool TVarenGdiBitmap::PrepareGpBitmap() {
  TGdiplusSession& session = TGdiplusSession::Instance();
  if (!session.started()) {
    gpBitmap.reset();
    deferred.reset();
    return false;
  }
  if (gpBitmap) return true;
  if (!bitmap || bitmap->isNull()) return false;
  // A shallow copy: pixels changed on the bitmap later leave the second image as it was.
  gpBitmap = std::make_shared<TGpBitmap>(*bitmap);
  return true;
}

TGpBitmapPtr TVarenGdiBitmap::GetGpBitmap() {
  EnsureGpBitmap();
  return gpBitmap;
}

TGpGraphics* TVarenGdiBitmap::GetGraphics() {
  if (!bitmap) return nullptr;
  if (!TGdiplusSession::Instance().started()) return nullptr;
  if (!graphics) graphics = std::make_shared<TGpGraphics>(bitmap);
  return graphics.get();
}

bool TVarenGdiBitmap::LoadFromStream(QIODevice& stream) {
  if (!TGdiplusSession::Instance().started()) return false;
  QImageReader reader(&stream);
  reader.setAutoTransform(false);
  // The size first: a picture whose header tells none, or more pixels than the cap, is not
  // decoded (a flat picture of that size packs into a few megabytes).
  const QSize size = reader.size();
  if (!size.isValid() || PixelsExceedCap(size)) return false;
  const QImage decoded = reader.read();
  if (decoded.isNull()) return false;
  auto image = std::make_shared<TGpBitmap>(decoded.convertToFormat(QImage::Format_RGB888));
  if (image->isNull()) return false;
  SetBitmap(nullptr);
  gpBitmap = std::move(image);
  deferred.reset();
  return true;
}

bool TVarenGdiBitmap::StretchToBitmap(TBitmap& target, int width, int height) {
  TBitmap sized(std::max(width, 0), std::max(height, 0), QImage::Format_RGB888);
  sized.fill(Qt::white);
  TGdiplusSession& session = TGdiplusSession::Instance();
  if (session.started()) {
    EnsureGpBitmap();
    const TGpBitmapPtr image = GetGpBitmap();
    const TSharedBitmap drawn = std::make_shared<TBitmap>(std::move(sized));
    TGpGraphics graphics(drawn);
    if (!session.DrawImageRect(&graphics, image.get(), QRect(0, 0, width, height))) return false;
    target = *drawn;
    return true;
  }
  if (!bitmap || bitmap->isNull()) return false;
  if (!StretchDraw(sized, QRect(0, 0, width, height), *bitmap)) return false;
  target = std::move(sized);
  return true;
}

// ---- canvas wrapper ----

TVarenGdiCanvas::~TVarenGdiCanvas() {
  graphics.reset();
}

void TVarenGdiCanvas::Release() {
  graphics.reset();
}

TGpGraphics* TVarenGdiCanvas::GetGraphics() {
  if (!canvas) return nullptr;
  if (!TGdiplusSession::Instance().started()) return nullptr;
  if (!graphics) graphics = std::make_shared<TGpGraphics>(canvas);
  return graphics.get();
}

bool DrawBitmapAsDib(QPainter* canvas, const TBitmap& bitmap, const QRect& rect) {
  return PrintBitmap(canvas, bitmap, rect);
}

// ---- JPEG files and file times ----

bool LoadJpegToBitmap(QIODevice& stream, const TSharedBitmap& target) { return LoadJpegToBitmapReduced(stream, target, 1); }

bool LoadJpegToBitmapReduced(QIODevice& stream, const TSharedBitmap& target, int denominator) {
  TGdiplusSession::Instance();  // raises the decoder's allocation limit
  if (!target) return false;
  if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8) return false;
  QByteArray data = stream.readAll();
  if (!JpegDataIsComplete(data)) return false;
  // Core-box ranges are pixels of the photograph as stored: no orientation tag is applied.
  TBitmap picture = DecodeJpeg(data, denominator);
  if (picture.isNull()) return false;
  *target = std::move(picture);
  return true;
}

bool PixelsExceedCap(const QSize& size) {
  return std::int64_t{std::max(size.width(), 0)} * std::max(size.height(), 0) > kMaxPhotoPixels;
}

bool JpegExceedsPixelCap(const QByteArray& data) { return PixelsExceedCap(JpegHeaderSize(data)); }

QSize PictureHeaderSize(QIODevice& stream) {
  const qint64 at = stream.pos();
  QImageReader reader(&stream);
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  stream.seek(at);
  return size;
}

QSize PictureHeaderSize(const QByteArray& data) {
  if (data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0xFF && static_cast<unsigned char>(data[1]) == 0xD8)
    return JpegHeaderSize(data);
  QByteArray copy = data;  // shares the bytes
  QBuffer buffer(&copy);
  if (!buffer.open(QIODevice::ReadOnly)) return QSize();
  return PictureHeaderSize(buffer);
}

bool PictureExceedsPixelCap(const QByteArray& data) { return PixelsExceedCap(PictureHeaderSize(data)); }

QString PhotoPixelCapMessage() { return QStringLiteral(u"写真の画素数が上限の2億画素を超えるため、読み込みません"); }

bool LoadJpegToGdiBitmap(QIODevice& stream, TVarenGdiBitmap& wrapper) {
  const TSharedBitmap bitmap = std::make_shared<TBitmap>();
  if (!LoadJpegToBitmap(stream, bitmap)) return false;
  wrapper.SetBitmap(bitmap);
  return true;
}

void GetJpegEncoderClsid(QByteArray& clsid) {
  const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType("image/jpeg");
  if (!formats.isEmpty()) clsid = formats.first();
}

namespace {

bool Refuse(QString* reason, const QString& why) {
  if (reason) *reason = why;
  return false;
}

// Encodes the picture whole, then puts the bytes in place through the safe save: the target is
// never opened for writing, so a refused write (a full disk, a read-only folder) leaves the old
// picture as it was and the temporary file goes.
bool WriteImageFile(const QString& fileName, const QImage& picture, const QByteArray& format, int quality,
                    QString* reason) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return Refuse(reason, QStringLiteral(u"画像を変換できません"));
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture)) return Refuse(reason, QStringLiteral(u"画像を変換できません"));
  }
  TSaveByTempFile save;
  save.MakeBackup = false;  // a picture's ".bak" name may be another file of the user's
  if (save.Prepare(fileName) && save.WriteTempFile(bytes) && save.Commit()) return true;
  save.DeleteTempFile();
  return Refuse(reason, save.LastError());
}

}  // namespace

bool SaveGdiBitmapAsJpeg(const QString& fileName, TVarenGdiBitmap& wrapper, int quality, QString* reason) {
  if (reason) reason->clear();
  const QString nothing = QStringLiteral(u"保存する画像がありません");
  const TSharedBitmap bitmap = wrapper.GetBitmap();
  if (bitmap) {
    if (bitmap->isNull()) return Refuse(reason, nothing);
    return WriteImageFile(fileName, *bitmap, "jpeg", quality, reason);
  }
  wrapper.EnsureGpBitmap();
  const TGpBitmapPtr image = wrapper.GetGpBitmap();
  if (!image || image->isNull()) return Refuse(reason, nothing);
  QByteArray encoder;
  GetJpegEncoderClsid(encoder);
  if (encoder.isEmpty()) return Refuse(reason, QStringLiteral(u"JPEGの書き出しができません"));
  return WriteImageFile(fileName, *image, encoder, quality, reason);
}

// ---- photographs loaded straight into the second image ----

bool LoadGdiBitmapFromBytes(TVarenGdiBitmap& wrapper, const QByteArray& bytes) {
  if (!TGdiplusSession::Instance().started()) return false;
  const bool jpeg = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                    static_cast<unsigned char>(bytes[1]) == 0xD8;
  QImage decoded;
  if (jpeg) {
    // The one JPEG loader of the layer: cut or damaged data gives no picture. A large
    // photograph is read at an eighth now and decoded whole when first used.
    const bool complete = JpegDataIsComplete(bytes);
    const QSize size = complete ? JpegHeaderSize(bytes) : QSize(0, 0);
    if (std::int64_t{size.width()} * size.height() * 3 < kDeferredPictureBytes) {
      if (complete) decoded = DecodeJpeg(bytes);
    } else if (QImage eighth = DecodeJpeg(bytes, 8); !eighth.isNull()) {
      auto waiting = std::make_shared<TDeferredPicture>();
      waiting->Size = size;
      waiting->Eighth = std::move(eighth);
      waiting->Key = -++gDeferredKeys;
      wrapper.SetLoadedGpBitmap(std::make_shared<TGpBitmap>(), 0, bytes, true);
      wrapper.deferred = std::move(waiting);
      return true;
    }
  } else {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    // As for JPEG: the header's size first, and nothing over the cap (or of no told size) is
    // decoded.
    const QSize size = reader.size();
    if (size.isValid() && !PixelsExceedCap(size)) decoded = reader.read();
    if (!decoded.isNull()) decoded = decoded.convertToFormat(QImage::Format_RGB888);
  }
  const bool ok = !decoded.isNull();
  wrapper.SetLoadedGpBitmap(std::make_shared<TGpBitmap>(std::move(decoded)), ok ? 0 : kGpStatusNotDecoded, bytes,
                            ok && jpeg);
  return true;
}

bool LoadGdiBitmapFromFile(TVarenGdiBitmap& wrapper, const QString& path) {
  QFile file(path);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  return LoadGdiBitmapFromBytes(wrapper, bytes);
}

bool LoadGdiBitmapFromStream(TVarenGdiBitmap& wrapper, QIODevice& stream) {
  return LoadGdiBitmapFromBytes(wrapper, stream.readAll());
}

QString GetExifShotDateText(const TVarenGdiBitmap& wrapper) {
  const QByteArray& source = wrapper.GpSource();
  if (source.isEmpty()) return QString();
  ExifData* data = exif_data_new_from_data(reinterpret_cast<const unsigned char*>(source.constData()),
                                           static_cast<unsigned int>(source.size()));
  if (!data) return QString();
  QByteArray value;
  if (ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL)) {
    if (entry->data && entry->size > 0) value = QByteArray(reinterpret_cast<const char*>(entry->data), entry->size);
  }
  exif_data_unref(data);
  const qsizetype end = value.indexOf('\0');
  if (end >= 0) value.truncate(end);
  // The date's two colons become slashes; a value too short to hold them gives nothing.
  if (value.size() < 8) return QString();
  QString text = QString::fromLatin1(value);
  text[4] = u'/';
  text[7] = u'/';
  return text;
}

bool SaveGdiBitmapToStream(TVarenGdiBitmap& wrapper, QIODevice& stream) {
  const TGpBitmapPtr image = wrapper.HeldGpBitmap();
  if (!image || image->isNull()) return false;
  QByteArray encoder;
  GetJpegEncoderClsid(encoder);
  if (encoder.isEmpty()) return false;
  QImageWriter writer(&stream, encoder);
  return writer.write(*image);
}

bool SaveBitmapAsJpegToStream(QIODevice& stream, const TSharedBitmap& bitmap) {
  if (!bitmap || bitmap->isNull()) return false;
  QImageWriter writer(&stream, "jpeg");
  return writer.write(*bitmap);
}

bool SetFileDateTime(const QString& fileName, double dateTime) {
  const QDateTime when = ZrDateTimeToQDateTime(dateTime);
  if (!when.isValid()) return false;
  QFile file(fileName);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return false;
  return file.setFileTime(when, QFileDevice::FileModificationTime);
}
