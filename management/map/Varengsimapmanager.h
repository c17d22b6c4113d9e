#pragma once
// The mosaic of one map window (TGsiMapManager): a 24-bit bitmap holding the tiles of a range
// of whole tiles at one zoom, its cell grid and its tile cache. Moving to a new range keeps the
// pixels and cells of the tiles that stay; the cache serves what it holds and requests the
// rest; each answer is drawn into the mosaic when it arrives.
//
// Main thread only. While an update lets the cache serve tiles the window is not asked to
// repaint; the window repaints once after the update.

#include <QPointer>
#include <QWidget>

#include "Varengsiimagecache.h"
#include "Varentilemapmanager.h"

// Copies the pixels of `from` in `source` to `to` in `target` (both 24-bit), row by row,
// clipped to both bitmaps; the two may not be the same bitmap.
void CopyBitmapPixels(const TBitmap& source, const QRect& from, TBitmap& target, const QPoint& to);

// Paints the rectangle of the 24-bit bitmap white, clipped to it.
void FillBitmapWhite(TBitmap& bitmap, const QRect& rect);

class TGsiMapManager : public TTileMapManager {
 public:
  // The window is asked to repaint (when it is a TMapViewForm) after each tile drawn outside
  // an update; it may be null. `makeQueue` replaces the download reader (tests).
  explicit TGsiMapManager(QWidget* window, const TGsiImageCache::TQueueFactory& makeQueue = {});
  ~TGsiMapManager() override;
  TGsiMapManager(const TGsiMapManager&) = delete;
  TGsiMapManager& operator=(const TGsiMapManager&) = delete;

  // Brings the mosaic to the layer, zoom and inclusive tile range (x0 wrapped into the world).
  void UpdateView(int layer, int zoom, int x0, int y0, int x1, int y1);
  // Forgets every tile, so that the next update reads them all again.
  void ResetTiles();
  // Draws one answer: the image at its place and the cell 1, or a white square and the cell
  // -2; answers of another zoom are ignored and drawing is clipped to the mosaic.
  void TileArrived(int zoom, int x, int y, const TSharedBitmap& image) override;

  const TSharedBitmap& Mosaic() const { return FMosaic; }
  TGsiImageCache& Cache() { return FCache; }
  int CurrentLayer() const { return FCurrentLayer; }

 private:
  void ResizeMosaic(int x0, int y0, int x1, int y1);

  QPointer<QWidget> FWindow;  // not owned
  TSharedBitmap FMosaic;
  int FCurrentLayer = -1;
  TGsiImageCache FCache;
  bool FUpdating = false;
};
