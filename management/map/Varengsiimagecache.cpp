/*
 * Keeps recent tiles in a list, fills the owner's mosaic from it and asks a read queue for the
 * rest. Update first hands loaded entries over through TileArrived, then stops the worker and
 * calls Request for cells still wanted. Answers come back through OnTileRead or OnTileFailed,
 * which move the entry to the front and pass it on. The download queue holds plain pointers into
 * the list, so entries are reordered by splice, which keeps their addresses valid.
 */
#include "Varengsiimagecache.h"

TTileReadQueue::~TTileReadQueue() = default;

TGsiImageCache::TGsiImageCache(TTileMapManager* owner)
    : FOwner(owner), FReader(std::make_unique<TGsiReadQueue>(this)) {}

TGsiImageCache::TGsiImageCache(TTileMapManager* owner, const TQueueFactory& makeQueue)
    : FOwner(owner), FReader(makeQueue ? makeQueue(this) : std::make_unique<TGsiReadQueue>(this)) {}

TGsiImageCache::~TGsiImageCache() {
  FReader->Stop();
  FReader->ClearRequests();
  FReader.reset();
  FEntries.clear();
}

void TGsiImageCache::Request(const TGsiImageObject& tile) {
  if (static_cast<int>(FEntries.size()) < kCapacity) {
    FEntries.push_front(tile);
  } else {
    TGsiImageObject& last = FEntries.back();
    last.layer = tile.layer;
    last.zoom = tile.zoom;
    last.SetX(tile.x);
    last.y = tile.y;
    last.loaded = false;
    FEntries.splice(FEntries.begin(), FEntries, std::prev(FEntries.end()));
  }
  FReader->Push(FEntries.front());
}

bool TGsiImageCache::Update(int layer, TMapImageList& list) {
  const int zoom = list.Zoom();
  for (TGsiImageObject& entry : FEntries) {
    if (!entry.loaded || entry.layer != layer || entry.zoom != zoom) continue;
    if (entry.x < list.X0() || entry.x > list.X1() || entry.y < list.Y0() || entry.y > list.Y1()) continue;
    // Wanted (-1) and failed (-2) cells take the tile from memory. A drawn cell (1) is skipped, so
    // a second entry for the same tile is not drawn again.
    if (list.GetCell(entry.x, entry.y) >= 0) continue;
    if (FOwner) FOwner->TileArrived(zoom, entry.x, entry.y, entry.image);
  }
  FReader->Stop();
  const int n = list.N();
  for (int i = list.X0(); i < list.X1(); ++i) {
    for (int j = list.Y0(); j < list.Y1(); ++j) {
      if (i < 0 || j < 0 || j >= n) {
        list.SetCell(i, j, kTileCellOutside);
      } else if (list.GetCell(i, j) == kTileCellWanted) {
        // Columns past the world's edge are still requested: at zoom 2, column 5 keeps x 5 for its
        // place and gets wrapped x 1 for the address.
        Request(TGsiImageObject(layer, zoom, i, TGsiImageObject::WrapX(i, zoom), j));
      }
    }
  }
  return true;
}

void TGsiImageCache::Clear() {
  FReader->Stop();
  FReader->ClearRequests();
  FEntries.clear();
}

void TGsiImageCache::MoveToFront(TGsiImageObject& entry) {
  for (auto it = FEntries.begin(); it != FEntries.end(); ++it) {
    // Compares addresses, not tile numbers, because two entries may describe the same tile.
    if (&*it != &entry) continue;
    if (it != FEntries.begin()) FEntries.splice(FEntries.begin(), FEntries, it);
    return;
  }
}

void TGsiImageCache::OnTileRead(TGsiImageObject& entry) {
  MoveToFront(entry);
  if (FOwner) FOwner->TileArrived(entry.zoom, entry.x, entry.y, entry.image);
}

void TGsiImageCache::OnTileFailed(TGsiImageObject& entry, int) {
  MoveToFront(entry);
  if (FOwner) FOwner->TileArrived(entry.zoom, entry.x, entry.y, nullptr);
}
