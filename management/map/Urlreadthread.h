#pragma once
// The download worker of a tile reader (TUrlReadThread): one background thread that takes the
// reader's queued tiles one at a time, checks and downloads each address and hands the bytes
// back for decoding.
//
// Threads. The worker reaches the reader only through its three synchronous calls
// (TakeNextRequest, ReportFailure, ReportImage), which it passes to the main thread one at a
// time and waits for. The main thread carries them out in one place, ServeSynchronizedCall,
// which its event loop runs and which WaitFor runs too while it waits for the worker to end,
// so a stopping worker is never left waiting for the main thread. Outside those calls the
// worker reads only the layer, zoom, wrapped x and y of its current entry and the layer table
// (to build the address) and uses its own client; decoding and SetImage run on the main
// thread. Terminate, AbortTransfer and WaitFor are called on the main thread, never from
// inside the reader's own callbacks.

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

#include "Zrhttp.h"

class TBasicGsiImageReader;
class TGsiImageObject;

class TUrlReadThread : public QThread {
  Q_OBJECT

 public:
  static constexpr const char16_t* kUserAgent = u"VarenInternetConnection";
  // Failure codes.
  static constexpr int kNoResponse = 3;      // the existence check got no answer
  static constexpr int kDownloadFailed = 5;  // the download failed

  explicit TUrlReadThread(const TZrHttpLimits& limits = {});
  // Stops a worker that still runs (as Terminate, AbortTransfer and WaitFor).
  ~TUrlReadThread() override;

  // Set before the worker starts.
  void SetReader(TBasicGsiImageReader* reader) { FReader = reader; }
  void Start();

  // Tells the worker to stop after the tile in hand.
  void Terminate() { FTerminated.store(true); }
  bool Terminated() const { return FTerminated.load(); }
  // Ends the request in flight at once; that tile gets no answer.
  void AbortTransfer() { FHttp.Abort(); }
  // Main thread: waits until the worker has ended, carrying out its synchronous calls meanwhile.
  void WaitFor();

  int FailureCode() const { return FFailureCode; }

 protected:
  void run() override;

 private:
  using TSyncMethod = void (TUrlReadThread::*)();

  void Execute();
  // Worker side: has the main thread carry out the method, and waits for it.
  void Synchronize(TSyncMethod method);
  // Main thread: carries out the pending synchronous call, if any.
  void ServeSynchronizedCall();

  void TakeNextRequest();
  void ReportFailure();
  void ReportImage();
  bool DecodeImage(const QByteArray& data);

  TBasicGsiImageReader* FReader = nullptr;
  TZrHttp FHttp;
  int FFailureCode = 0;
  TGsiImageObject* FTile = nullptr;  // the entry being read, owned by the cache
  QByteArray FDownloadedData;
  std::atomic<bool> FTerminated{false};
  bool FStarted = false;

  QMutex FSyncLock;
  QWaitCondition FSyncChanged;
  TSyncMethod FSyncMethod = nullptr;  // the call waiting for the main thread
  bool FServing = false;              // the main thread is carrying it out
  bool FEnded = false;                // the worker has left its loop
};
