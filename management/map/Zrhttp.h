#pragma once
// The small HTTP client of the tile download (TZrHttp): an existence check (HEAD) and a
// download (GET) with retries, over QNetworkAccessManager.
//
// Thread: the wrapper is made anywhere, but its client is made on the thread that first sends a
// request and is used and freed only there (FreeClient on that thread). Abort is the one
// operation that any thread may call.
//
// A reply that carries an HTTP status is a response, whatever the status (also when Qt flags
// it as an error: 404, 503). No response: the connection failed or was refused, TLS failed
// (certificates are checked), the body was cut short, a limit was hit or the request was
// aborted. Every request has an inactivity limit and an overall limit; a body is read into a
// fresh buffer per attempt and capped, by its Content-Length and while reading.

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

struct TZrHttpLimits {
  int inactivityMs = 10000;                     // no byte and no header for this long ends a request
  int overallMs = 30000;                        // one request never takes longer
  std::int64_t maxBodyBytes = 4 * 1024 * 1024;  // larger bodies end the request
};

class TZrHttp {
 public:
  static constexpr int kGetAttempts = 10;
  static constexpr int kRetryWaitMs = 50;

  explicit TZrHttp(const QString& userAgent, const TZrHttpLimits& limits = {});
  ~TZrHttp();
  TZrHttp(const TZrHttp&) = delete;
  TZrHttp& operator=(const TZrHttp&) = delete;

  // Replaces the client by a new one with the wrapper's user agent; false when none was made.
  bool CreateClient();
  // Frees the client; call on the thread that made it before that thread ends.
  void FreeClient();
  bool HasClient() const { return FClient != nullptr; }

  // True when the server answered the HEAD request with any status.
  bool Head(const QString& address);
  // Up to ten GET attempts 50 ms apart: true on status 200 with the body in `body` (that
  // attempt's bytes alone); false at once on 404 or without a response; false after the tenth
  // attempt without 200.
  bool Get(const QString& address, QByteArray& body);

  // From any thread: ends the request in flight (or the wait between attempts) and every later
  // one with no response, until ClearAbort.
  void Abort();
  void ClearAbort();
  bool IsAborted() const { return FAborted.load(); }

  // The last request error, or the status of the last GET attempt in decimal.
  QString LastMessage() const { return FLastMessage; }
  QString UserAgent() const { return FUserAgent; }
  const TZrHttpLimits& Limits() const { return FLimits; }
  void SetLimits(const TZrHttpLimits& limits) { FLimits = limits; }

  void OnRequestError(const QString& message) { FLastMessage = message; }

 private:
  struct TAnswer {
    bool response = false;
    int status = 0;
  };
  bool EnsureClient();
  // One request run to its end in a local event loop; `body` null for HEAD.
  TAnswer Send(const QNetworkRequest& request, bool head, QByteArray* body);
  // Waits, or returns early on Abort; false when aborted.
  bool Pause(int ms);
  // Runs the loop unless aborted; the loop is reachable by Abort meanwhile.
  void RunLoop(QEventLoop& loop);

  QString FUserAgent;
  TZrHttpLimits FLimits;
  std::unique_ptr<QNetworkAccessManager> FClient;
  QString FLastMessage;
  std::atomic<bool> FAborted{false};
  QMutex FLoopLock;             // guards FLoop against Abort from another thread
  QEventLoop* FLoop = nullptr;  // the loop a request waits in
};
