#pragma once
// The tile cache of one map window (TGsiImageCache): up to 1000 tiles in a list, most recently
// requested or answered first, served to its owner's mosaic from memory; the tiles it does not
// hold go to the tile reader, whose answers it passes on to the owner.
//
// Main thread only. Every path that rewrites or frees entries (Update, Clear, the destructor)
// stops the reader's worker first, since the worker reads its current entry on its own thread.
// The list is searched linearly; a tile asked for twice gets two entries.

#include <functional>
#include <list>
#include <memory>

#include "Varenbasicgsiimagereader.h"
#include "Varengsiimagereader.h"
#include "Varentilemapmanager.h"

// What the cache needs of a tile reader: the download reader, or a scripted one in tests.
class TTileReadQueue {
 public:
  virtual ~TTileReadQueue();
  virtual void Push(TGsiImageObject& entry) = 0;
  // Stops the worker and waits for it; queued entries stay queued.
  virtual void Stop() = 0;
  virtual void ClearRequests() = 0;
};

// The download reader (TGsiImageReader) behind the queue interface.
class TGsiReadQueue : public TTileReadQueue {
 public:
  explicit TGsiReadQueue(TBasicReadBackport* receiver) : FReader(receiver) {}
  void Push(TGsiImageObject& entry) override { FReader.Push(entry); }
  void Stop() override { FReader.Stop(); }
  void ClearRequests() override { FReader.ClearRequests(); }
  TGsiImageReader& Reader() { return FReader; }

 private:
  TGsiImageReader FReader;
};

class TGsiImageCache : public TBasicReadBackport {
 public:
  static constexpr int kCapacity = 1000;

  // A cache whose answers go to `owner`, reading through the download reader; or through the
  // queue made by `makeQueue` (given this cache as the receiver of its answers).
  explicit TGsiImageCache(TTileMapManager* owner);
  using TQueueFactory = std::function<std::unique_ptr<TTileReadQueue>(TBasicReadBackport* receiver)>;
  TGsiImageCache(TTileMapManager* owner, const TQueueFactory& makeQueue);
  // The reader goes first (stopped, its queue dropped), then the entries.
  ~TGsiImageCache() override;
  TGsiImageCache(const TGsiImageCache&) = delete;
  TGsiImageCache& operator=(const TGsiImageCache&) = delete;

  // A new entry at the front for the tile, or, at capacity, the entry used longest ago taken
  // over with the tile's key (its old image kept until a new one arrives); then pushed.
  void Request(const TGsiImageObject& tile);
  // Serves the list's wanted cells from memory, stops the worker, marks the cells outside the
  // world -99 and requests the wanted rest (columns x0 ... x1 - 1, rows y0 ... y1 - 1). True.
  bool Update(int layer, TMapImageList& list);
  // Stops the worker, drops the queued requests and forgets every tile.
  void Clear();

  void OnTileRead(TGsiImageObject& entry) override;
  void OnTileFailed(TGsiImageObject& entry, int code) override;

  int Count() const { return static_cast<int>(FEntries.size()); }
  const std::list<TGsiImageObject>& Entries() const { return FEntries; }
  TTileReadQueue& Queue() { return *FReader; }

 private:
  void MoveToFront(TGsiImageObject& entry);

  TTileMapManager* FOwner;  // not owned
  std::list<TGsiImageObject> FEntries;
  std::unique_ptr<TTileReadQueue> FReader;
};
