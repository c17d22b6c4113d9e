#include "Drawcorephotocolumn.h"

#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Largebitmap.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOneMeter = 100000;  // 1 m in raw depth units

int WholeMeters(const TDepth& depth) { return depth.GetIntPart(); }
int Fraction(const TDepth& depth) { return depth.GetFracPart(); }
// Whole metres, one more when a fraction is left.
int MetersReached(const TDepth& depth) { return WholeMeters(depth) + (Fraction(depth) > 0 ? 1 : 0); }

int AverageWidthOf(const TCorePhotoWidthList& widths, int meters) {
  for (const auto& [rows, width] : widths)
    if (rows == meters) return width;
  return 0;
}

// A blank 24-bit bitmap of the size; null when it cannot be had.
TBitmap NewPiece(int width, int height) {
  TBitmap piece = NewLargeBitmap(width, height, QImage::Format_RGB888);
  FillBitmapWhite(piece);
  return piece;
}

// The photograph stretched to width x height and moved by (-dx, -dy) into a new piece.
TBitmap CutPiece(const TBitmap& photo, int pieceWidth, int pieceHeight, double width, double height, int dx, int dy) {
  TBitmap piece = NewPiece(pieceWidth, pieceHeight);
  if (piece.isNull()) return piece;
  QPainter painter(&piece);
  painter.drawImage(QRectF(-dx, -dy, width, height), photo);
  return piece;
}

// A picture of pixelWidth x pixelHeight stretched into (x, y, width, height), cut at the right
// edge `right` and the bottom `bottom` of the column: the pixels kept from its top-left corner
// and the size they take. Whole pixels only, so the part never reaches past the edges; false
// when nothing of the picture lies inside.
struct TPicturePart {
  int pixelWidth = 0;
  int pixelHeight = 0;
  int width = 0;
  int height = 0;
};

bool PartInside(int x, int y, int width, int height, int pixelWidth, int pixelHeight, int right, int bottom,
                TPicturePart& part) {
  if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return false;
  if (x >= right || y >= bottom) return false;
  part = {pixelWidth, pixelHeight, width, height};
  if (x + width > right) {
    part.pixelWidth = static_cast<int>(static_cast<long long>(right - x) * pixelWidth / width);
    part.width = static_cast<int>(static_cast<long long>(part.pixelWidth) * width / pixelWidth);
  }
  if (y + height > bottom) {
    part.pixelHeight = static_cast<int>(static_cast<long long>(bottom - y) * pixelHeight / height);
    part.height = static_cast<int>(static_cast<long long>(part.pixelHeight) * height / pixelHeight);
  }
  return part.pixelWidth > 0 && part.pixelHeight > 0 && part.width > 0 && part.height > 0;
}

// The log's bottom line, relative to the column origin.
int ColumnBottom(TDrawLog& log) { return log.DepthToY(log.BottomDepth, false); }

// Draws a bitmap through the facade at (x, y, width, height), only its part inside the column of
// the given width and the log's depth range.
void DrawInsideColumn(TDrawLog& log, const TBitmap& picture, int x, int y, int width, int height, int columnWidth) {
  TPicturePart part;
  if (!PartInside(x, y, width, height, picture.width(), picture.height(), columnWidth, ColumnBottom(log), part))
    return;
  if (part.pixelWidth == picture.width() && part.pixelHeight == picture.height()) {
    log.Facade->DrawPicture(x, y, width, height, &picture, picture.width(), picture.height(), QString());
    return;
  }
  const TBitmap kept = picture.copy(0, 0, part.pixelWidth, part.pixelHeight);
  if (kept.isNull()) return;
  log.Facade->DrawPicture(x, y, part.width, part.height, &kept, kept.width(), kept.height(), QString());
}

// A piece into the target bitmap, stretched into the rectangle, or through the facade inside
// the column.
void PlacePiece(TDrawLog& log, TBitmap* target, const TBitmap& piece, int x, int y, int width, int height,
                int columnWidth) {
  if (piece.isNull()) return;
  if (target) {
    // A 24-bit piece is stretched in place, on this thread; others through a painter.
    if (StretchBitmapInto(*target, QRect(x, y, width, height), piece)) return;
    QPainter painter(target);
    painter.drawImage(QRect(x, y, width, height), piece);
  } else {
    DrawInsideColumn(log, piece, x, y, width, height, columnWidth);
  }
}

// Opens the borehole's file and measures it: the reference width W, the row pitch p and the
// widths of every group. False, closed, when there is nothing to draw (no file, no adopted
// photograph, no group with a positive number of metres or rows of no height).
bool OpenAndMeasure(TLogViewerCoreImageManager& link, int boreholeIndex, int& width, int& pitch,
                    TCorePhotoWidthList& widths) {
  if (!link.Open(boreholeIndex)) return false;
  pitch = 0;
  width = link.GetPhotoSize(widths, pitch);
  // Without a positive width and pitch there is no scale to draw at.
  if (width <= 0 || pitch <= 0) {
    link.Close();
    return false;
  }
  return true;
}

// The scale of the printer and DXF pieces: one row pitch to one metre, narrowed to the column
// when the photographs are fitted to it.
double PaperScale(const TDrawLog& log, double meterHeight, int width, int pitch, int columnWidth) {
  double scale = meterHeight / pitch;
  if (log.Setting->fit_core_image_column_width && static_cast<int>(width * scale) > columnWidth)
    scale = static_cast<double>(columnWidth) / width;
  return scale;
}

}  // namespace

int CorePhotoStripWidth(int meters) {
  if (meters <= 80) return 4000;
  if (meters <= 160) return 2000;
  if (meters <= 320) return 1000;
  if (meters <= 640) return 500;
  return 250;
}

QString CorePhotoPictureName(const QString& dxfPath, int index) {
  const qsizetype folder = std::max(dxfPath.lastIndexOf(u'/'), dxfPath.lastIndexOf(u'\\'));
  const qsizetype dot = dxfPath.lastIndexOf(u'.');
  const QString stem = (dot > folder ? dxfPath.left(dot) : dxfPath) + u'-';
  return stem + QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0')) + u".jpg"_s;
}

void DrawCorePhotoColumn(TDrawLog& log, int boreholeIndex) {
  if (!log.CoreImageManager || !log.Setting) return;
  const TColumnSetting* column = log.Setting->FindColumn(ctCoreImages);
  if (!column || !column->show) column = log.Setting->FindColumn(ctCoreImages2);
  if (!column || !column->show) return;
  log.SetColumnOrigin(column->x0);
  switch (log.Facade->GetType()) {
    case 0:
    case 1: DrawCorePhotosScreen(log, boreholeIndex, column->width); break;
    case 2: DrawCorePhotosDxf(log, boreholeIndex, column->width); break;
    case 3: DrawCorePhotosPrinter(log, boreholeIndex, column->width); break;
    default: break;
  }
}

void ComposeCorePhotos(TDrawLog& log, TBitmap* target, double scale, double meterHeight, const TDepth& top,
                       const TDepth& bottom, const TCorePhotoWidthList& widths, int columnWidth) {
  TLogViewerCoreImageManager& link = *log.CoreImageManager;
  const double h = meterHeight;
  std::optional<TDepth> last;  // L: the bottom depth of the last box placed
  int lastWidth = 0;           // P: its width
  const int count = link.GetImageCount();
  for (int i = 0; i < count; ++i) {
    TCoreImageInfo info;
    TCoreImageRect rect;
    if (!link.GetImageInfo(i, info, rect)) continue;
    if (info.bottomDepth < top || info.topDepth > bottom) continue;
    const int average = AverageWidthOf(widths, info.metersPerBox);
    const int boxWidth = static_cast<int>(average * scale);
    TSharedBitmap photo;
    // Decoded no larger than the box is shown (a printed box may ask for every pixel).
    const int shownHeight = static_cast<int>(std::ceil(info.metersPerBox * h));
    if (!link.GetImage(photo, i, std::max(boxWidth, 1), std::max(shownHeight, 1)) || !photo || photo->isNull())
      continue;
    const int rows = info.metersPerBox;
    const int n = info.GetRowCount();
    int m = WholeMeters(info.topDepth);
    if (last && info.bottomDepth < *last) continue;

    int k = 0;
    if (last) {
      if (WholeMeters(*last) > m) {
        m = WholeMeters(*last);
        k = static_cast<int>(Fraction(*last) * static_cast<double>(lastWidth) / kOneMeter);
      } else if (WholeMeters(*last) == m && Fraction(*last) > 0) {
        const TDepth& later = std::max(*last, info.topDepth);
        k = static_cast<int>(Fraction(later) * static_cast<double>(lastWidth) / kOneMeter);
      }
    }
    const int firstRow = WholeMeters(info.startDepth);
    const double photoHeight = rows * h;
    bool head = false;
    if (k > 0) {
      const TBitmap piece = CutPiece(*photo, lastWidth - k, static_cast<int>(h), lastWidth, photoHeight, k,
                                     static_cast<int>(h * (m - firstRow)));
      PlacePiece(log, target, piece, k, static_cast<int>(h * m), lastWidth - k, static_cast<int>(h), columnWidth);
      ++m;
      head = true;
    }
    const int c = head ? n - 1 : n;
    if (c > 0) {
      const int y = static_cast<int>(h * m);
      if (m == WholeMeters(info.topDepth) && n >= rows) {
        PlacePiece(log, target, *photo, 0, y, boxWidth, static_cast<int>(rows * h), columnWidth);
      } else {
        const TBitmap piece = CutPiece(*photo, boxWidth, static_cast<int>(h * c), boxWidth, photoHeight, 0,
                                       static_cast<int>(h * (m - firstRow)));
        PlacePiece(log, target, piece, 0, y, piece.width(), piece.height(), columnWidth);
      }
    }
    last = info.bottomDepth;
    lastWidth = boxWidth;
  }
  link.Close();
}

void DrawCorePhotosScreen(TDrawLog& log, int boreholeIndex, int columnWidth) {
  TLogViewerCoreImageManager& link = *log.CoreImageManager;
  int width = 0;
  int pitch = 0;
  TCorePhotoWidthList widths;
  if (!OpenAndMeasure(link, boreholeIndex, width, pitch, widths)) return;
  const int meters = MetersReached(log.BottomDepth);
  const int stripWidth = CorePhotoStripWidth(meters);
  const double h = static_cast<double>(stripWidth) * pitch / width;
  // A strip that cannot be had (too long a log for the memory) leaves the column empty.
  TBitmap strip = NewPiece(stripWidth, static_cast<int>(h * meters));
  if (strip.isNull()) {
    link.Close();
    return;
  }
  ComposeCorePhotos(log, &strip, static_cast<double>(stripWidth) / width, h, TDepth(0), log.BottomDepth, widths,
                    columnWidth);
  const int v = log.DepthToY(log.BottomDepth, false);
  const int drawnWidth = log.Setting->fit_core_image_column_width
                             ? columnWidth
                             : static_cast<int>(static_cast<long long>(strip.width()) * v / strip.height());
  // At its natural width the strip keeps only what lies inside the column.
  DrawInsideColumn(log, strip, 0, 0, drawnWidth, v, columnWidth);
}

void DrawCorePhotosPrinter(TDrawLog& log, int boreholeIndex, int columnWidth) {
  TLogViewerCoreImageManager& link = *log.CoreImageManager;
  int width = 0;
  int pitch = 0;
  TCorePhotoWidthList widths;
  if (!OpenAndMeasure(link, boreholeIndex, width, pitch, widths)) return;
  const long long d = link.PrintBandTop() - log.LogTop;
  const long long q = log.Scale;
  const long long top = std::max(0LL, d * q);
  long long bottom = (link.PrintBandHeight() + std::min(d, 0LL)) * q + top;
  if (!log.BottomDepth.IsNoValue() && bottom > log.BottomDepth.GetValue()) bottom = log.BottomDepth.GetValue();
  const double h = log.ToPaper(kOneMeter);
  const double s = PaperScale(log, h, width, pitch, columnWidth);
  ComposeCorePhotos(log, nullptr, s, h, TDepth(static_cast<int>(top)), TDepth(static_cast<int>(bottom)), widths,
                    columnWidth);
}

void DrawCorePhotosDxf(TDrawLog& log, int boreholeIndex, int columnWidth) {
  TLogViewerCoreImageManager& link = *log.CoreImageManager;
  int width = 0;
  int pitch = 0;
  TCorePhotoWidthList widths;
  if (!OpenAndMeasure(link, boreholeIndex, width, pitch, widths)) return;
  const double h = log.ToPaper(kOneMeter);
  const double s = PaperScale(log, h, width, pitch, columnWidth);
  const int count = link.GetImageCount();
  for (int i = 0; i < count; ++i) {
    TCoreImageInfo info;
    TCoreImageRect rect;
    if (!link.GetImageInfo(i, info, rect)) continue;
    const int average = AverageWidthOf(widths, info.metersPerBox);
    const QString name = CorePhotoPictureName(link.GetDxfPath(), i);
    // The picture written is only the part that lies inside the column and the log.
    const int y = log.DepthToY(info.topDepth, false);
    TPicturePart part;
    if (!PartInside(0, y, static_cast<int>(s * average), static_cast<int>(h * info.metersPerBox), rect.Width(),
                    rect.Height(), columnWidth, ColumnBottom(log), part))
      continue;
    // The picture is referred to only once its file is there.
    if (!link.SaveImageAsJpeg(i, name, QSize(part.pixelWidth, part.pixelHeight))) continue;
    log.Facade->DrawPicture(0, y, part.width, part.height, nullptr, part.pixelWidth, part.pixelHeight, name);
  }
  link.Close();
}
