/*
 * Maintains the bitmap that shows a range of 256-pixel tiles at one zoom. UpdateView moves or
 * resets the cell grid, keeps the pixels that stay in range, whitens the rest and then lets the
 * cache fill it. TileArrived draws each answer, either during that call from memory or later from
 * a download. The grid must be in place before the cache runs, because TileArrived positions tiles
 * from the grid's origin and marks their cells.
 */
#include "Varengsimapmanager.h"

#include <QPainter>

#include <cstring>

#include "MapViewFrm.h"

void CopyBitmapPixels(const TBitmap& source, const QRect& from, TBitmap& target, const QPoint& to) {
  QRect src = from.intersected(source.rect());
  // What is clipped off the source's left or top shifts the target equally: a rectangle starting
  // at x -10 is cut to 0 and lands 10 pixels further right.
  QPoint dst = to + (src.topLeft() - from.topLeft());
  const QRect placed = QRect(dst, src.size()).intersected(target.rect());
  if (placed.isEmpty()) return;
  // What the target's left or top edge cuts off is skipped in the source too, so the remaining
  // pixels keep their places.
  src = QRect(src.topLeft() + (placed.topLeft() - dst), placed.size());
  dst = placed.topLeft();
  const std::size_t bytes = static_cast<std::size_t>(src.width()) * 3;
  for (int row = 0; row < src.height(); ++row)
    std::memcpy(target.scanLine(dst.y() + row) + dst.x() * 3, source.constScanLine(src.y() + row) + src.x() * 3, bytes);
}

namespace {

// Moves the pixels of `from` to `to` within one 24-bit bitmap (both rectangles inside it),
// taking the rows in the order that never overwrites a row still to be moved.
void ShiftBitmapPixels(TBitmap& bitmap, const QRect& from, const QPoint& to) {
  const std::size_t bytes = static_cast<std::size_t>(from.width()) * 3;
  const int dy = to.y() - from.y();
  uchar* bits = bitmap.bits();
  const qsizetype stride = bitmap.bytesPerLine();
  const auto move = [&](int row) {
    // On a purely horizontal pan a row is moved onto itself, so the two spans can overlap; memmove
    // allows that, memcpy does not.
    std::memmove(bits + (row + dy) * stride + to.x() * 3, bits + row * stride + from.x() * 3, bytes);
  };
  if (dy > 0)
    for (int row = from.bottom(); row >= from.top(); --row) move(row);
  else
    for (int row = from.top(); row <= from.bottom(); ++row) move(row);
}

}  // namespace

void FillBitmapWhite(TBitmap& bitmap, const QRect& rect) {
  const QRect area = rect.intersected(bitmap.rect());
  if (area.isEmpty()) return;
  const std::size_t bytes = static_cast<std::size_t>(area.width()) * 3;
  for (int row = area.top(); row <= area.bottom(); ++row)
    std::memset(bitmap.scanLine(row) + area.left() * 3, 0xFF, bytes);  // white is all ones
}

TGsiMapManager::TGsiMapManager(QWidget* window, const TGsiImageCache::TQueueFactory& makeQueue)
    : FWindow(window), FMosaic(NewSharedBitmap()), FCache(this, makeQueue) {}

TGsiMapManager::~TGsiMapManager() {
  FCurrentLayer = -1;
  FImageList.ClearCells();
  // Stopping the worker can still let answers in, so it happens here, while the mosaic, the grid
  // and this class's TileArrived still exist.
  FCache.Clear();
}

void TGsiMapManager::ResizeMosaic(int x0, int y0, int x1, int y1) {
  // Both ends are inclusive: columns 3 to 6 are four tiles, 1024 pixels.
  const QSize size((x1 - x0 + 1) * 256, (y1 - y0 + 1) * 256);
  if (FMosaic->size() != size) *FMosaic = TBitmap(size, QImage::Format_RGB888);
  FillBitmapWhite(*FMosaic, FMosaic->rect());
}

void TGsiMapManager::UpdateView(int layer, int zoom, int x0, int y0, int x1, int y1) {
  // Done before the comparison below, so that the same view one world further on counts as
  // unchanged. At zoom 2, columns -1 to 1 become 3 to 5.
  TMapImageList::NormalizeX(zoom, x0, x1);
  TMapImageList& list = FImageList;
  if (layer == FCurrentLayer && zoom == list.Zoom()) {
    if (x0 == list.X0() && y0 == list.Y0() && x1 == list.X1() && y1 == list.Y1()) return;
    TTileRange overlap, old;
    if (list.MoveTo(zoom, x0, y0, x1, y1, overlap, old)) {
      // the overlap's pixels move from their old place to their new one; the rest is white
      const QSize kept((overlap.x1 - overlap.x0 + 1) * 256, (overlap.y1 - overlap.y0 + 1) * 256);
      const QRect place(QPoint((overlap.x0 - x0) * 256, (overlap.y0 - y0) * 256), kept);
      // Panning from columns 10-13 to 12-15 keeps 12 and 13: they are read from pixel 512 of the
      // old mosaic and placed at 0 in the new one.
      const QRect from(QPoint((overlap.x0 - old.x0) * 256, (overlap.y0 - old.y0) * 256), kept);
      const QSize size((x1 - x0 + 1) * 256, (y1 - y0 + 1) * 256);
      // Shifting in place needs a sole owner; anyone else holding the mosaic would see its pixels
      // move. Otherwise a new bitmap is made and the old one stays as it was.
      if (FMosaic->size() == size && FMosaic.use_count() == 1) {
        ShiftBitmapPixels(*FMosaic, from, place.topLeft());  // a pan of the same size: in place
      } else {
        const TSharedBitmap previous = FMosaic;
        FMosaic = std::make_shared<TBitmap>(size, QImage::Format_RGB888);
        CopyBitmapPixels(*previous, from, *FMosaic, place.topLeft());
      }
      const QRect all = FMosaic->rect();
      // Four strips surround the kept pixels: above and below at full width, then left and right
      // beside them. A strip of no width or height is ignored by the fill.
      FillBitmapWhite(*FMosaic, QRect(0, 0, all.width(), place.top()));
      FillBitmapWhite(*FMosaic, QRect(0, place.bottom() + 1, all.width(), all.height() - place.bottom() - 1));
      FillBitmapWhite(*FMosaic, QRect(0, place.top(), place.left(), kept.height()));
      FillBitmapWhite(*FMosaic, QRect(place.right() + 1, place.top(), all.width() - place.right() - 1, kept.height()));
    } else {
      // MoveTo has already reset the grid here, so only the bitmap is left to prepare.
      ResizeMosaic(x0, y0, x1, y1);
    }
  } else {
    ResizeMosaic(x0, y0, x1, y1);
    list.Reset(zoom, x0, y0, x1, y1);
  }
  FCurrentLayer = layer;
  FUpdating = true;
  FCache.Update(layer, list);
  FUpdating = false;
}

void TGsiMapManager::ResetTiles() {
  // No layer matches -1, so the next UpdateView for a real layer rebuilds everything even if its
  // range is unchanged.
  FCurrentLayer = -1;
  FImageList.ClearCells();
  FCache.Clear();
}

void TGsiMapManager::TileArrived(int zoom, int x, int y, const TSharedBitmap& image) {
  const TMapImageList& list = FImageList;
  if (zoom != list.Zoom()) return;
  // Uses the unwrapped column: in a mosaic starting at column 3, column 5 is drawn at pixel 512
  // even where the world has only four columns.
  const int px = (x - list.X0()) * 256;
  const int py = (y - list.Y0()) * 256;
  if (!FMosaic->isNull()) {
    QPainter painter(FMosaic.get());
    if (image && !image->isNull()) {
      // Replaces the old pixels instead of blending the tile over them.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(px, py, *image);
      FImageList.SetCell(x, y, kTileCellDrawn);
    } else {
      painter.fillRect(px, py, 256, 256, Qt::white);
      FImageList.SetCell(x, y, kTileCellFailed);
    }
  }
  if (!FUpdating)
    if (auto* form = qobject_cast<TMapViewForm*>(FWindow.data())) form->RequestRepaint();
}
