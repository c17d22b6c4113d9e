#pragma once
// The tile reader of one tile cache (TGsiImageReader): a first-in first-out queue of the
// cache's entries and at most one download worker that reads them one at a time.
//
// Main thread only. A push makes sure a worker runs: a worker that is busy takes the entry in
// its turn; one that has told itself to stop (its queue ran empty) but has not ended yet is
// followed by a new worker as soon as it has ended, so no entry waits for a later push. Stop
// tells the worker to stop, ends the transfer in flight (that entry gets no answer and stays
// not loaded) and waits for it, carrying out its synchronous calls meanwhile; entries still
// queued stay queued for the next push, oldest first. Neither Stop nor the destructor may be
// called from inside the receiver's callbacks.

#include <deque>
#include <memory>

#include "Urlreadthread.h"
#include "Varenbasicgsiimagereader.h"
#include "Zrhttp.h"

class TGsiImageReader : public TBasicGsiImageReader {
 public:
  explicit TGsiImageReader(TBasicReadBackport* receiver);
  // Stop, ClearRequests, then the worker is freed.
  ~TGsiImageReader() override;

  // Clears the entry's loaded flag, queues it and makes sure a worker runs.
  void Push(TGsiImageObject& entry);
  // Tells the worker to stop and waits until it has ended; nothing without a worker.
  void Stop();
  // Empties the queue.
  void ClearRequests();

  TGsiImageObject* NextRequest() override;
  void OnRead() override;
  void OnFailed(int code) override;

  // The limits of every later worker's requests.
  void SetHttpLimits(const TZrHttpLimits& limits) { FLimits = limits; }
  const TZrHttpLimits& HttpLimits() const { return FLimits; }
  // The current worker object (running or ended), or null; and the entries waiting.
  TUrlReadThread* Worker() const { return FWorker.get(); }
  std::size_t QueuedCount() const { return FQueue.size(); }

 private:
  void StartWorker();
  void WorkerEnded(TUrlReadThread* worker);

  std::unique_ptr<TUrlReadThread> FWorker;
  std::deque<TGsiImageObject*> FQueue;
  TGsiImageObject* FCurrent = nullptr;
  TZrHttpLimits FLimits;
  bool FRestartWhenEnded = false;  // a push came while the worker was stopping itself
};
