/*
 * Queues pointers to tile entries and runs at most one download worker over them. Push starts a
 * worker when none is active; entries are handed out through NextRequest, and OnRead or OnFailed
 * then report on the one held in FCurrent. Once Stop has cleared FCurrent, a further report finds
 * no entry and is dropped.
 */
#include "Varengsiimagereader.h"

#include <utility>

TGsiImageReader::TGsiImageReader(TBasicReadBackport* receiver) : TBasicGsiImageReader(receiver) {}

TGsiImageReader::~TGsiImageReader() {
  Stop();
  ClearRequests();
  FWorker.reset();
}

void TGsiImageReader::Push(TGsiImageObject& entry) {
  entry.loaded = false;
  FQueue.push_back(&entry);
  if (FWorker && !FWorker->isFinished()) {
    // Busy: it takes the entry in its turn. Stopping itself: a new one follows once it has ended.
    if (FWorker->Terminated()) FRestartWhenEnded = true;
    return;
  }
  StartWorker();
}

void TGsiImageReader::StartWorker() {
  FRestartWhenEnded = false;
  auto worker = std::make_unique<TUrlReadThread>(FLimits);
  if (FWorker) {
    // The old thread must have ended before it is freed, since destroying a running QThread aborts
    // the program.
    FWorker->WaitFor();  // it has ended, or is just leaving its loop
    FWorker.reset();
  }
  worker->SetReader(this);
  TUrlReadThread* started = worker.get();
  // Queued with the worker itself as context: the lambda runs later from the event loop, and Qt
  // discards it if the worker has been freed by then.
  QObject::connect(
      started, &QThread::finished, started, [this, started] { WorkerEnded(started); }, Qt::QueuedConnection);
  FWorker = std::move(worker);
  FWorker->Start();
}

void TGsiImageReader::WorkerEnded(TUrlReadThread* worker) {
  if (worker != FWorker.get() || !FRestartWhenEnded) return;
  FRestartWhenEnded = false;
  if (!FQueue.empty()) StartWorker();
}

void TGsiImageReader::Stop() {
  if (!FWorker) return;
  FWorker->Terminate();
  FWorker->AbortTransfer();
  FWorker->WaitFor();
  FRestartWhenEnded = false;
  // Cleared only after the wait, because synchronous calls carried out during it may still report
  // on this entry.
  FCurrent = nullptr;
}

void TGsiImageReader::ClearRequests() { FQueue.clear(); }

TGsiImageObject* TGsiImageReader::NextRequest() {
  if (FQueue.empty()) return nullptr;
  FCurrent = FQueue.front();
  FQueue.pop_front();
  return FCurrent;
}

void TGsiImageReader::OnRead() {
  if (!FReceiver || !FCurrent) return;
  FCurrent->loaded = true;
  FReceiver->OnTileRead(*FCurrent);
}

void TGsiImageReader::OnFailed(int code) {
  if (!FReceiver || !FCurrent) return;
  FCurrent->loaded = false;
  FReceiver->OnTileFailed(*FCurrent, code);
}
