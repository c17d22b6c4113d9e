#include "Varengsimapmanager.h"

#include <QPainter>

#include "MapViewFrm.h"

TGsiMapManager::TGsiMapManager(QWidget* window, const TGsiImageCache::TQueueFactory& makeQueue)
    : FWindow(window), FMosaic(NewSharedBitmap()), FCache(this, makeQueue) {}

TGsiMapManager::~TGsiMapManager() {
  FCurrentLayer = -1;
  FImageList.ClearCells();
  FCache.Clear();
}

void TGsiMapManager::ResizeMosaic(int x0, int y0, int x1, int y1) {
  const QSize size((x1 - x0 + 1) * 256, (y1 - y0 + 1) * 256);
  if (FMosaic->size() != size) *FMosaic = TBitmap(size, QImage::Format_RGB888);
  FMosaic->fill(Qt::white);
}

void TGsiMapManager::UpdateView(int layer, int zoom, int x0, int y0, int x1, int y1) {
  TMapImageList::NormalizeX(zoom, x0, x1);
  TMapImageList& list = FImageList;
  if (layer == FCurrentLayer && zoom == list.Zoom()) {
    if (x0 == list.X0() && y0 == list.Y0() && x1 == list.X1() && y1 == list.Y1()) return;
    TTileRange overlap, old;
    if (list.MoveTo(zoom, x0, y0, x1, y1, overlap, old)) {
      TBitmap kept((overlap.x1 - overlap.x0 + 1) * 256, (overlap.y1 - overlap.y0 + 1) * 256,
                   QImage::Format_RGB888);
      {
        QPainter painter(&kept);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage((old.x0 - overlap.x0) * 256, (old.y0 - overlap.y0) * 256, *FMosaic);
      }
      ResizeMosaic(x0, y0, x1, y1);
      QPainter painter(FMosaic.get());
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage((overlap.x0 - x0) * 256, (overlap.y0 - y0) * 256, kept);
    } else {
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
  FCurrentLayer = -1;
  FImageList.ClearCells();
  FCache.Clear();
}

void TGsiMapManager::TileArrived(int zoom, int x, int y, const TSharedBitmap& image) {
  const TMapImageList& list = FImageList;
  if (zoom != list.Zoom()) return;
  const int px = (x - list.X0()) * 256;
  const int py = (y - list.Y0()) * 256;
  if (!FMosaic->isNull()) {
    QPainter painter(FMosaic.get());
    if (image && !image->isNull()) {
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
