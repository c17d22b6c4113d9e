#include "Gevpipesender.h"

#include "Gevpipeframe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>

namespace {

std::uint32_t Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint32_t>(u[0]) | (static_cast<std::uint32_t>(u[1]) << 8) |
         (static_cast<std::uint32_t>(u[2]) << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}

}  // namespace

TGevPipeSender::TGevPipeSender(QObject* parent)
    : QObject(parent), Pause([](int msec) { QThread::msleep(static_cast<unsigned long>(msec)); }) {}

TGevPipeSender::~TGevPipeSender() {
  Close();
  for (QProcess* process : FEnding) {
    disconnect(process, nullptr, this, nullptr);
    process->waitForBytesWritten(3000);
    if (!process->waitForFinished(3000)) {
      process->kill();
      process->waitForFinished(1000);
    }
    delete process;
  }
}

int TGevPipeSender::GetState() const {
  if (!FProcess) return 0;
  return FWaiting ? 2 : 1;
}

bool TGevPipeSender::Start(const QString& program, const QStringList& switches) {
  if (FProcess) return false;
  auto* process = new QProcess(this);
  process->setProgram(program);
  process->setArguments(QStringList{QStringLiteral("/preview")} + switches);
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(process, &QProcess::readyReadStandardOutput, this, [this, process] { ReadReplies(process); });
  connect(process, &QProcess::finished, this, [this, process] { ProcessEnded(process); });
  process->start(QIODevice::ReadWrite);
  if (!process->waitForStarted()) {
    FWaiting = false;
    disconnect(process, nullptr, this, nullptr);
    delete process;
    return false;
  }
  FProcess = process;
  FReplyBytes[process].clear();
  FWaiting = true;
  QByteArray hello;
  GevPipeFrame(QString::number(QCoreApplication::applicationPid()), hello);
  if (FProcess->write(hello) < 0) DropLink();
  return true;
}

bool TGevPipeSender::Send(const QString& text) {
  if (!FProcess || FWaiting) return false;
  QByteArray frame;
  if (!GevPipeFrame(text, frame)) return false;
  if (FProcess->write(frame) < 0) {
    DropLink();
    return false;
  }
  FWaiting = true;
  return true;
}

bool TGevPipeSender::Close() {
  if (!FProcess) return true;
  for (int round = 0; round < 101 && FWaiting && FProcess; ++round) {
    Pause(10);
    QCoreApplication::processEvents();
  }
  if (!FProcess) return true;  // the viewer ended while we waited
  FProcess->write(GevPipeEndMarker());
  FProcess->closeWriteChannel();
  FEnding.push_back(FProcess);
  FProcess = nullptr;
  FWaiting = false;
  return true;
}

int TGevPipeSender::HandleReply(std::uint32_t code) {
  if (!FProcess) return 0;
  switch (code) {
    case 1: FWaiting = false; return 3;
    case 6: FWaiting = false; return 1;
    case 16: return 6;
    case 255: Close(); return 4;
    default: return 5;
  }
}

void TGevPipeSender::ReadReplies(QProcess* process) {
  // Whole records are taken out before any is handled: a handler may run the event loop.
  QByteArray bytes = FReplyBytes[process] + process->readAllStandardOutput();
  std::vector<std::uint32_t> codes;
  qsizetype at = 0;
  for (; bytes.size() - at >= 8; at += 8)
    if (Le32(bytes.constData() + at) == kReplyMessage) codes.push_back(Le32(bytes.constData() + at + 4));
  FReplyBytes[process] = bytes.mid(at);
  for (const std::uint32_t code : codes) {
    if (process == FProcess) {
      if (OnReply) OnReply(code);
    } else if (OnLateReply) {
      OnLateReply(code);
    }
  }
}

void TGevPipeSender::ProcessEnded(QProcess* process) {
  ReadReplies(process);  // the answers left in its output first (a normal close's 255)
  if (process == FProcess) DropLink();
  auto it = std::find(FEnding.begin(), FEnding.end(), process);
  if (it != FEnding.end()) FEnding.erase(it);
  FReplyBytes.erase(process);
  if (OnViewerEnded) OnViewerEnded(process->exitCode(), process->exitStatus() == QProcess::CrashExit);
  process->deleteLater();
}

void TGevPipeSender::DropLink() {
  if (!FProcess) return;
  FProcess->closeWriteChannel();
  FEnding.push_back(FProcess);
  FProcess = nullptr;
  FWaiting = false;
}
