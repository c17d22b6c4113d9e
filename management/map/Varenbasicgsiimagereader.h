#pragma once
// The two sides of a tile reader: the receiver of its results (TBasicReadBackport, which the
// tile cache implements) and the abstract reader that the download worker serves
// (TBasicGsiImageReader). Every operation here runs on the main thread; the worker reaches
// them only through its synchronous calls.

#include "Varengsiimageobject.h"

class TBasicReadBackport {
 public:
  virtual ~TBasicReadBackport();
  // The entry has been read: its image is set and it is marked loaded.
  virtual void OnTileRead(TGsiImageObject& entry) = 0;
  // The entry was not read; `code` is 3 (no answer to the existence check), 5 (download
  // failed) or 0 (the body did not decode).
  virtual void OnTileFailed(TGsiImageObject& entry, int code) = 0;
};

class TBasicGsiImageReader {
 public:
  explicit TBasicGsiImageReader(TBasicReadBackport* receiver = nullptr) : FReceiver(receiver) {}
  TBasicGsiImageReader(const TBasicGsiImageReader&) = delete;
  TBasicGsiImageReader& operator=(const TBasicGsiImageReader&) = delete;

  // The tile record of the next queued entry (it becomes the current entry), or null.
  virtual TGsiImageObject* NextRequest() = 0;
  // The current entry has been read.
  virtual void OnRead() = 0;
  // The current entry was not read.
  virtual void OnFailed(int code) = 0;
  virtual ~TBasicGsiImageReader();

  TBasicReadBackport* Receiver() const { return FReceiver; }

 protected:
  TBasicReadBackport* FReceiver;  // not owned
};
