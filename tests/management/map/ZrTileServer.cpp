#include "ZrTileServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTcpServer>

TZrTileServer::TZrTileServer(bool tls) : FTls(tls) {
  if (!FDir.isValid()) return;
  WriteScript();
  QStringList args{QStringLiteral(ZR_TILE_SERVER_SCRIPT),
                   QStringLiteral("--script"),
                   FDir.filePath("script.json"),
                   QStringLiteral("--log"),
                   FDir.filePath("requests.log"),
                   QStringLiteral("--time-limit"),
                   QStringLiteral("300")};
  if (tls) {
    if (!MakeCertificate()) return;
    args << QStringLiteral("--cert") << FDir.filePath("cert.pem") << QStringLiteral("--key")
         << FDir.filePath("key.pem");
  }
  FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  FProcess.start(QStringLiteral(ZR_PYTHON3), args);
  if (!FProcess.waitForStarted(5000)) return;
  while (!FProcess.canReadLine() && FProcess.waitForReadyRead(10000)) {
  }
  const QByteArray line = FProcess.readLine().trimmed();
  if (line.startsWith("PORT ")) FPort = line.mid(5).toInt();
}

TZrTileServer::~TZrTileServer() {
  if (FProcess.state() == QProcess::NotRunning) return;
  FProcess.closeWriteChannel();
  if (!FProcess.waitForFinished(5000)) {
    FProcess.kill();
    FProcess.waitForFinished(2000);
  }
}

bool TZrTileServer::MakeCertificate() {
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                 QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                 QStringLiteral("-keyout"), FDir.filePath("key.pem"), QStringLiteral("-out"), FDir.filePath("cert.pem"),
                 QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
  return openssl.waitForFinished(20000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

QString TZrTileServer::BaseUrl() const {
  return (FTls ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) + QString::number(FPort);
}

QString TZrTileServer::AddFile(const QString& name, const QByteArray& bytes) {
  const QString path = FDir.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

void TZrTileServer::Script(const QString& path, const QJsonArray& head, const QJsonArray& get) {
  QJsonObject entry;
  if (!head.isEmpty()) entry.insert(QStringLiteral("HEAD"), head);
  if (!get.isEmpty()) entry.insert(QStringLiteral("GET"), get);
  FScript.insert(path, entry);
  WriteScript();
}

void TZrTileServer::WriteScript() {
  QSaveFile file(FDir.filePath("script.json"));  // the server never sees half a script
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QJsonDocument(FScript).toJson());
  file.commit();
}

QList<TZrLoggedRequest> TZrTileServer::Requests() const {
  QList<TZrLoggedRequest> requests;
  QFile file(FDir.filePath("requests.log"));
  if (!file.open(QIODevice::ReadOnly)) return requests;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    if (object.isEmpty()) continue;
    requests.append(
        {object.value("method").toString(), object.value("path").toString(), object.value("agent").toString()});
  }
  return requests;
}

QList<TZrLoggedRequest> TZrTileServer::Requests(const QString& method) const {
  QList<TZrLoggedRequest> picked;
  for (const TZrLoggedRequest& request : Requests())
    if (request.method == method) picked.append(request);
  return picked;
}

QJsonValue TZrTileServer::File(const QString& path, int status) {
  return QJsonObject{{"status", status}, {"file", path}};
}

QJsonValue TZrTileServer::Mode(const QString& mode, const QString& path, int status) {
  QJsonObject answer{{"status", status}, {"mode", mode}};
  if (!path.isEmpty()) answer.insert("file", path);
  return answer;
}

int TZrTileServer::ClosedPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 1;
  const int port = probe.serverPort();
  probe.close();
  return port;
}
