#pragma once
// The local tile server of the reader's tests: tileserver.py in a child process on 127.0.0.1,
// answering as the test scripts per path and logging every request. It stops when this object
// goes (its standard input closes) or after its own time limit.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

struct TZrLoggedRequest {
  QString method;
  QString path;
  QString agent;
};

class TZrTileServer {
 public:
  // Plain http, or https with a self-signed certificate made with openssl.
  explicit TZrTileServer(bool tls = false);
  ~TZrTileServer();
  TZrTileServer(const TZrTileServer&) = delete;
  TZrTileServer& operator=(const TZrTileServer&) = delete;

  bool IsRunning() const { return FPort > 0; }
  int Port() const { return FPort; }
  // "http://127.0.0.1:<port>" (https for a TLS server).
  QString BaseUrl() const;

  // A body file in the server's folder; its path for File.
  QString AddFile(const QString& name, const QByteArray& bytes);
  // The answers of the HEAD and GET requests of a path (empty: 200 without a body).
  void Script(const QString& path, const QJsonArray& head, const QJsonArray& get);
  // Every request so far, in order of arrival.
  QList<TZrLoggedRequest> Requests() const;
  QList<TZrLoggedRequest> Requests(const QString& method) const;

  // Answers: a status; a status with a body file; a mode of the script ("stall", "short", ...).
  static QJsonValue Status(int status) { return status; }
  static QJsonValue File(const QString& path, int status = 200);
  static QJsonValue Mode(const QString& mode, const QString& path = {}, int status = 200);

  // A port on 127.0.0.1 where nothing listens.
  static int ClosedPort();

 private:
  bool MakeCertificate();
  void WriteScript();

  QTemporaryDir FDir;
  QProcess FProcess;
  QJsonObject FScript;
  bool FTls = false;
  int FPort = 0;
};
