#include "Zrhttp.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// Qt's reply is built in pieces of this size at most, so nothing piles up unread.
constexpr qint64 kReadBufferBytes = 64 * 1024;

// The reply errors that Qt derives from an HTTP status: with a status they are answers.
bool IsStatusError(QNetworkReply::NetworkError error) {
  if (error == QNetworkReply::NoError) return true;
  if (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) return true;
  if (error == QNetworkReply::ProtocolInvalidOperationError) return true;  // 400
  return error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError;
}

}  // namespace

TZrHttp::TZrHttp(const QString& userAgent, const TZrHttpLimits& limits) : FUserAgent(userAgent), FLimits(limits) {}

TZrHttp::~TZrHttp() = default;

bool TZrHttp::CreateClient() {
  auto client = std::make_unique<QNetworkAccessManager>();
  // Qt's own choice made explicit: redirects are followed, never from https to http.
  client->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  FClient = std::move(client);
  return true;
}

void TZrHttp::FreeClient() { FClient.reset(); }

bool TZrHttp::EnsureClient() { return FClient || CreateClient(); }

void TZrHttp::Abort() {
  FAborted.store(true);
  QMutexLocker lock(&FLoopLock);
  if (FLoop) QMetaObject::invokeMethod(FLoop, "quit", Qt::QueuedConnection);
}

void TZrHttp::ClearAbort() { FAborted.store(false); }

void TZrHttp::RunLoop(QEventLoop& loop) {
  {
    QMutexLocker lock(&FLoopLock);
    if (FAborted.load()) return;
    FLoop = &loop;
  }
  loop.exec();
  QMutexLocker lock(&FLoopLock);
  FLoop = nullptr;
}

bool TZrHttp::Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  RunLoop(loop);
  return !FAborted.load();
}

TZrHttp::TAnswer TZrHttp::Send(const QNetworkRequest& request, bool head, QByteArray* body) {
  TAnswer answer;
  if (FAborted.load()) {
    OnRequestError(QStringLiteral("aborted"));
    return answer;
  }
  QEventLoop loop;
  std::unique_ptr<QNetworkReply> reply(head ? FClient->head(request) : FClient->get(request));
  reply->setReadBufferSize(kReadBufferBytes);
  QString limitHit;
  auto stop = [&](const QString& why) {
    if (!limitHit.isEmpty() || reply->isFinished()) return;
    limitHit = why;
    reply->abort();
  };
  auto drain = [&] {
    const QByteArray chunk = reply->readAll();
    if (!body || chunk.isEmpty()) return;
    if (body->size() + chunk.size() > FLimits.maxBodyBytes) return stop(QStringLiteral("body too large"));
    body->append(chunk);
  };

  QTimer inactivity;
  inactivity.setSingleShot(true);
  QTimer overall;
  overall.setSingleShot(true);
  QObject::connect(&inactivity, &QTimer::timeout, &loop, [&] { stop(QStringLiteral("no data within the limit")); });
  QObject::connect(&overall, &QTimer::timeout, &loop, [&] { stop(QStringLiteral("request took too long")); });
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    inactivity.start();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (body && length.isValid() && length.toLongLong() > FLimits.maxBodyBytes) stop(QStringLiteral("body too large"));
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    inactivity.start();
    drain();
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  inactivity.start(FLimits.inactivityMs);
  overall.start(FLimits.overallMs);

  if (!reply->isFinished()) RunLoop(loop);
  if (!reply->isFinished()) stop(QStringLiteral("aborted"));  // Abort ended the wait
  if (limitHit.isEmpty()) drain();
  if (!limitHit.isEmpty()) {
    OnRequestError(limitHit);
    return answer;
  }
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid() || !IsStatusError(reply->error())) {
    OnRequestError(reply->errorString());
    return answer;
  }
  answer.response = true;
  answer.status = status.toInt();
  return answer;
}

bool TZrHttp::Head(const QString& address) {
  if (address.isEmpty()) return false;
  FLastMessage.clear();
  if (!EnsureClient()) return false;
  QNetworkRequest request{QUrl(address)};
  request.setHeader(QNetworkRequest::UserAgentHeader, FUserAgent);
  return Send(request, true, nullptr).response;
}

bool TZrHttp::Get(const QString& address, QByteArray& body) {
  if (address.isEmpty()) return false;
  FLastMessage.clear();
  if (!EnsureClient()) return false;
  QNetworkRequest request{QUrl(address)};
  request.setHeader(QNetworkRequest::UserAgentHeader, FUserAgent);
  for (int attempt = 1; attempt <= kGetAttempts; ++attempt) {
    QByteArray fresh;  // each attempt sees its own bytes alone
    const TAnswer answer = Send(request, false, &fresh);
    if (!answer.response) return false;
    FLastMessage = QString::number(answer.status);
    if (answer.status == 200) {
      body = std::move(fresh);
      return true;
    }
    if (answer.status == 404) return false;
    if (attempt < kGetAttempts && !Pause(kRetryWaitMs)) return false;
  }
  return false;
}
