#pragma once
// The abstract receiver of tiles: the cell grid of its mosaic and the one call through which a
// tile cache hands it each tile, read or failed.

#include "Varentilemapimagelist.h"
#include "Coreimage.h"

class TTileMapManager {
 public:
  virtual ~TTileMapManager();
  // A tile answer: its image, or none for a tile that could not be read.
  virtual void TileArrived(int zoom, int x, int y, const TSharedBitmap& image) = 0;

  TMapImageList& ImageList() { return FImageList; }
  const TMapImageList& ImageList() const { return FImageList; }

 protected:
  TMapImageList FImageList;
};
