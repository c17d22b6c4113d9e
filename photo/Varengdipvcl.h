#pragma once
// The photograph drawing layer: bitmaps with cached drawing objects, high-quality scaling with a
// brightness and contrast correction, drawing into canvases, JPEG files and file times.
//
// The layer keeps the shape it has always had around one process-wide session: the session is
// "started" (it always is, unless a test refuses it), it carries the one set of image
// attributes (a colour matrix) that every quality draw applies, and it offers the scaling and
// drawing operations. What was a second, native image of each bitmap is a second QImage made on
// demand; what was a native graphics object is a drawing target (a bitmap or a canvas) that
// opens a painter for each draw only. Quality draws resample with the separable bicubic of
// ZrBicubic; plain draws (the fallback when the session is not started) stretch pixel for
// pixel without smoothing.

#include "Coreimage.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

class QIODevice;
class QPainter;

// Image attributes: a 5 x 5 colour matrix on the 0-1 scale. Rows are the input channels (red,
// green, blue, alpha, constant), columns the output channels; results are clamped to 0-1.
struct TGpImageAttributes {
  float ColorMatrix[5][5] = {};
};
using TGpImageAttributesPtr = std::shared_ptr<TGpImageAttributes>;

// True for the matrix that leaves every colour as it is.
bool IsIdentityColorMatrix(const TGpImageAttributes& attributes);

// The second image of a bitmap wrapper.
using TGpBitmap = QImage;
using TGpBitmapPtr = std::shared_ptr<TGpBitmap>;

// Interpolation modes of a drawing target.
inline constexpr int kInterpolationModeDefault = 0;
inline constexpr int kInterpolationModeHighQualityBicubic = 7;

// A drawing target: a bitmap (a painter is opened on it for each draw) or a canvas. It never
// holds a painter of its own across calls.
class TGpGraphics {
 public:
  explicit TGpGraphics(TSharedBitmap target) : FTarget(std::move(target)) {}
  explicit TGpGraphics(QPainter* canvas) : FCanvas(canvas) {}

  int InterpolationMode() const { return FInterpolationMode; }
  void SetInterpolationMode(int mode) { FInterpolationMode = mode; }
  // Draws the image unscaled with its top-left corner at the point; false when the target
  // cannot be painted on.
  bool DrawImage(const QImage& image, const QPoint& at) const;

 private:
  TSharedBitmap FTarget;
  QPainter* FCanvas = nullptr;
  int FInterpolationMode = kInterpolationModeDefault;
};
using TGpGraphicsPtr = std::shared_ptr<TGpGraphics>;

class TVarenGdiBitmap;
struct TDeferredPicture;

class TGdiplusSession {
 public:
  // The session, constructed (and started) on the first call.
  static TGdiplusSession& Instance();

  bool started() const { return Fstarted; }
  // Test switch: true makes the session "not started" from now on (constructing it when
  // needed), false started again.
  static void ForceNotStartedForTests(bool notStarted);

  // A colour matrix for brightness and contrast in percent; the session is not changed.
  TGpImageAttributesPtr CreateColorAdjustAttributes(int brightness, int contrast) const;
  // Replaces the attributes every later quality draw applies; the previous ones pass to the
  // caller's holder.
  TGdiplusSession& SetImageAttributes(TGpImageAttributesPtr&& attributes);
  const TGpImageAttributesPtr& ImageAttributes() const { return FimageAttributes; }

  // The whole image scaled (high-quality bicubic) into the rectangle of the target, with the
  // session's attributes. False without a target or an image.
  bool DrawImageRect(TGpGraphics* graphics, const TGpBitmap* bitmap, const QRect& rect);
  // Sizes the target to the image and draws it 1:1 with the session's attributes.
  bool RenderToBitmap(TBitmap& target, const TGpBitmap& bitmap);
  // Makes the destination's bitmap width x height and draws the whole source scaled into it.
  bool StretchBitmap(TVarenGdiBitmap& destination, TVarenGdiBitmap& source, int width, int height);
  // Draws the whole source scaled into the rectangle of the destination's bitmap.
  bool DrawBitmap(TVarenGdiBitmap& destination, TVarenGdiBitmap& source, const QRect& rect);
  // Draws the whole source scaled into the rectangle of the canvas, through a 24-bit bitmap
  // (asDib) or directly.
  bool DrawToCanvas(QPainter* canvas, TVarenGdiBitmap& source, const QRect& rect, bool asDib);

  TGdiplusSession(const TGdiplusSession&) = delete;
  TGdiplusSession& operator=(const TGdiplusSession&) = delete;

 private:
  TGdiplusSession();

  bool Fstarted = false;
  TGpImageAttributesPtr FimageAttributes;
};

// A bitmap with its cached second image and drawing target.
class TVarenGdiBitmap {
 public:
  // An empty wrapper, or one that takes the bitmap into shared ownership.
  explicit TVarenGdiBitmap(std::unique_ptr<TBitmap> bitmap = nullptr);
  // A wrapper that shares the bitmap (as SetBitmap).
  explicit TVarenGdiBitmap(const TSharedBitmap& bitmap);
  virtual ~TVarenGdiBitmap();
  // A copy shares the bitmap, the second image (with its status and source) and the drawing
  // target of the other.
  TVarenGdiBitmap(const TVarenGdiBitmap& other);
  // Takes the other's bitmap through SetBitmap, then shares its second image; the drawing
  // target stays empty. Assigning a wrapper to itself does nothing.
  TVarenGdiBitmap& operator=(const TVarenGdiBitmap& other);

  // Shares the given bitmap from now on and drops the caches.
  void SetBitmap(const TSharedBitmap& bitmap);
  TSharedBitmap GetBitmap() const { return bitmap; }
  // As GetBitmap, but first makes a 24-bit bitmap from the second image when none is held.
  TSharedBitmap GetOrCreateBitmap();
  // Drops the drawing target, then the second image.
  void ResetGdipObjects();
  // Makes the second image when missing; true when one is there afterwards.
  bool EnsureGpBitmap();
  // As EnsureGpBitmap, but a picture whose decoding waits (see GpDecodingWaits) stays waiting.
  bool PrepareGpBitmap();
  TGpBitmapPtr GetGpBitmap();
  // The second image held now, without making one from the bitmap (a picture whose decoding
  // waits is decoded first).
  TGpBitmapPtr HeldGpBitmap() const;
  // The cached drawing target on the bitmap, or none (no bitmap, session not started).
  TGpGraphics* GetGraphics();
  // Holds only a second image (pictures that arrive without a bitmap).
  void SetGpBitmap(TGpBitmapPtr image) {
    gpBitmap = std::move(image);
    deferred.reset();
  }
  // The second image made by the picture loads below (LoadGdiBitmapFromBytes): the decoded
  // picture, or an empty image with a failure status when nothing decoded; the bytes it came
  // from (for its EXIF data) and whether they decoded as JPEG. The bitmap and the drawing target
  // are not touched.
  void SetLoadedGpBitmap(TGpBitmapPtr image, int status, const QByteArray& source, bool jpeg);
  // 0 when the last picture load decoded, else a failure status.
  int GpStatus() const { return gpStatus; }
  // The bytes of the picture the second image was loaded from; empty otherwise.
  const QByteArray& GpSource() const { return gpSource; }
  bool GpSourceIsJpeg() const { return gpJpeg; }

  // A large JPEG photograph loaded into the second image is decoded whole on its first use
  // (the accessors above, the draws and saves), for every copy that shares it; what follows
  // serves without decoding it. The load itself decodes the data at an eighth of its size,
  // which reads every coded block, so data that does not decode is refused at the load as
  // before and a waiting decoding cannot fail but for want of memory.
  //
  // True while the second image is such a picture not decoded yet.
  bool GpDecodingWaits() const;
  // The size of the second image (0 x 0 without one), of a waiting picture too.
  QSize GpSize() const;
  // True when the second image holds a picture or one waits to be decoded.
  bool HoldsGpPicture() const;
  // A key naming the picture of the second image as long as it is unchanged: its cache key, or
  // for a loaded JPEG photograph one fixed at the load that a waiting decoding keeps; 0 without
  // a picture.
  qint64 GpPictureKey() const;
  // The picture of the second image at no less than width x height where it can be smaller:
  // while the decoding waits, the photograph decoded at an eighth, a quarter or a half (the
  // smallest that is large enough; the eighth kept since the load), else the second image
  // itself (decoded first when it waits). Null without a second image.
  QImage GpPictureAtLeast(int width, int height) const;
  // A loaded JPEG photograph decoded since its load and not changed goes back to waiting, for
  // every copy that shares it: its pixels are freed once no picture taken from it holds them.
  void DropDecodedPicture();
  // Decodes the picture file (JPEG or bitmap) from the stream's position into a new second
  // image and drops the bitmap. False when the session is not started or nothing decodes; the
  // wrapper is then unchanged.
  bool LoadFromStream(QIODevice& stream);
  // Makes the target a 24-bit width x height bitmap and draws the whole picture scaled into it:
  // the second image with high-quality bicubic while the session is started, else a plain
  // stretch of the bitmap. False when there is nothing to draw.
  bool StretchToBitmap(TBitmap& target, int width, int height);

 private:
  TSharedBitmap bitmap;
  TGpBitmapPtr gpBitmap;
  TGpGraphicsPtr graphics;
  int gpStatus = 0;
  QByteArray gpSource;  // implicitly shared with its owner: no copy of the bytes
  bool gpJpeg = false;
  // The photograph whose decoding waits, shared with the copies that share gpBitmap; it belongs
  // to gpBitmap alone and goes with it.
  std::shared_ptr<TDeferredPicture> deferred;
  // Decodes a waiting picture into gpBitmap.
  void DecodeDeferred() const;

  friend bool LoadGdiBitmapFromBytes(TVarenGdiBitmap& wrapper, const QByteArray& bytes);
};

// Around one use that needs a photograph's pixels (a cut, an export): a photograph whose
// decoding waited when the scope began goes back to waiting at its end.
class TGpDecodedForOneUse {
 public:
  explicit TGpDecodedForOneUse(TVarenGdiBitmap& photo) : FPhoto(photo), FWaited(photo.GpDecodingWaits()) {}
  ~TGpDecodedForOneUse() {
    if (FWaited) FPhoto.DropDecodedPicture();
  }
  TGpDecodedForOneUse(const TGpDecodedForOneUse&) = delete;
  TGpDecodedForOneUse& operator=(const TGpDecodedForOneUse&) = delete;

 private:
  TVarenGdiBitmap& FPhoto;
  bool FWaited;
};

// A canvas with its cached drawing target, used around one drawing.
class TVarenGdiCanvas {
 public:
  explicit TVarenGdiCanvas(QPainter* canvas) : canvas(canvas) {}
  virtual ~TVarenGdiCanvas();
  virtual void Release();
  TGpGraphics* GetGraphics();

 private:
  QPainter* canvas = nullptr;
  TGpGraphicsPtr graphics;
};

// Paints the bitmap's pixels scaled into the rectangle as a 24-bit picture (PrintBitmap).
bool DrawBitmapAsDib(QPainter* canvas, const TBitmap& bitmap, const QRect& rect);

// ---- JPEG files and file times ----

// Decodes the JPEG data from the stream's position into the target bitmap (replacing its
// picture and size). Data cut short (no end marker after the first scan) is refused. The
// pixels are those stored: orientation tags are not applied. False leaves the target as it was.
bool LoadJpegToBitmap(QIODevice& stream, const TSharedBitmap& target);
// The same at 1/denominator of the picture's size (1, 2, 4 or 8; the decoder rounds upwards),
// for a picture shown smaller than it is: its pixels are never all held.
bool LoadJpegToBitmapReduced(QIODevice& stream, const TSharedBitmap& target, int denominator);
// The most pixels a photograph may have, far above any camera's: a JPEG whose header declares
// more is decoded by none of the loaders of this layer (a flat picture of that size packs into
// a few megabytes, and would cost a gigabyte decoded).
inline constexpr std::int64_t kMaxPhotoPixels = 200'000'000;
// True when the JPEG data's header declares more than kMaxPhotoPixels pixels.
bool JpegExceedsPixelCap(const QByteArray& data);
// The size a picture's header declares (JPEG, or any format the image readers know), read
// without decoding the picture; an invalid size when the header tells none.
QSize PictureHeaderSize(const QByteArray& data);
QSize PictureHeaderSize(QIODevice& stream);  // from the stream's position, which it keeps
// True when the picture's header declares more than kMaxPhotoPixels pixels, whatever its format.
bool PictureExceedsPixelCap(const QByteArray& data);
bool PixelsExceedCap(const QSize& size);
// The reason for the user, naming the cap.
QString PhotoPixelCapMessage();
// Decodes into a new bitmap and, on success, makes it the wrapper's bitmap.
bool LoadJpegToGdiBitmap(QIODevice& stream, TVarenGdiBitmap& wrapper);
// Writes the name of the first image writer for "image/jpeg"; untouched when there is none.
void GetJpegEncoderClsid(QByteArray& clsid);
// Writes the wrapper's picture (its bitmap, else its second image) as JPEG; the session's
// attributes are not applied. The picture is encoded whole first and then put in place through
// the safe save (a file beside the target, flushed, renamed over it; no backup), so the file
// holds the old picture or the new one, never a part, and no other file is left. False for an
// empty wrapper, a picture that does not encode or a file that cannot be written; `reason`,
// when given, then says why (for a refused write the safe save's reason, "一時ファイルに書き込め
// ません: ディスクの空き容量が足りません"); emptied on success.
// quality: 0-100, or -1 for the encoder's default.
bool SaveGdiBitmapAsJpeg(const QString& fileName, TVarenGdiBitmap& wrapper, int quality = -1,
                         QString* reason = nullptr);
// ---- photographs loaded straight into the second image ----

// Status of a picture load that decoded nothing.
inline constexpr int kGpStatusNotDecoded = 2;

// Decodes the picture bytes into a new second image of the wrapper (SetLoadedGpBitmap): JPEG
// data through the layer's JPEG loader (cut or damaged data decodes nothing; a photograph of
// over 4 MB decoded waits for its first use as told at GpDecodingWaits), any other picture
// through Qt's image readers. False only when the session is not started (the wrapper is then
// unchanged); a picture that does not decode still gives true, with kGpStatusNotDecoded.
bool LoadGdiBitmapFromBytes(TVarenGdiBitmap& wrapper, const QByteArray& bytes);
// The same from the whole file (an unreadable file decodes nothing) or from the stream's
// position to its end.
bool LoadGdiBitmapFromFile(TVarenGdiBitmap& wrapper, const QString& path);
bool LoadGdiBitmapFromStream(TVarenGdiBitmap& wrapper, QIODevice& stream);
// The EXIF date-time of shooting (DateTimeOriginal) of the picture the second image was loaded
// from, with the colons of its date made "/" ("2019/04/01 10:20:30"); empty without a second
// image, without the tag, or for a value shorter than 8 characters.
QString GetExifShotDateText(const TVarenGdiBitmap& wrapper);
// Writes the second image as JPEG at the encoder's default quality; false without a second
// image (a wrapper holding only a bitmap), without a JPEG encoder or when the write fails.
bool SaveGdiBitmapToStream(TVarenGdiBitmap& wrapper, QIODevice& stream);
// Writes the bitmap as JPEG at the encoder's default quality; false without a bitmap or when the
// write fails.
bool SaveBitmapAsJpegToStream(QIODevice& stream, const TSharedBitmap& bitmap);

// Sets the file's last-write time to the local date-time value (days since 30 December 1899).
// The creation time cannot be set on this system; the last-access time is not changed. False
// for a missing file or a time that cannot be set.
bool SetFileDateTime(const QString& fileName, double dateTime);
