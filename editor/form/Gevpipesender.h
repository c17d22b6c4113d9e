#pragma once
// The editor's end of the preview link: starts the viewer with "/preview" and a style switch,
// writes each text as one frame into its standard input and reads its answers, 8-byte records
// (32-bit little-endian 0x8006, then the 32-bit code), from its standard output. Writes go
// through the process's buffer and the event loop, never blocking the main thread.
// States (GetState): 0 no link, 1 open and idle, 2 open and waiting for an acknowledgement.

#include "Gevpipeframe.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QProcess;

class TGevPipeSender : public QObject {
  Q_OBJECT

 public:
  static constexpr std::uint32_t kReplyMessage = 0x8006;

  explicit TGevPipeSender(QObject* parent = nullptr);
  // Waits, bounded to a few seconds, for the end marker to be written and the viewers to end.
  ~TGevPipeSender() override;

  int GetState() const;
  // Starts the viewer and queues the hello frame (the editor's process id); false when a link
  // is open already or the program cannot be started.
  bool Start(const QString& program, const QStringList& switches);
  // Queues one text; false without a link, while waiting, or when the text does not fit.
  bool Send(const QString& text);
  // Ends the link: while waiting up to 101 pauses with events processed, then the end marker
  // and the write channel closed. Always true.
  bool Close();
  // Interprets one answer code: 0 no link, 1 text taken, 3 connected, 4 viewer closed,
  // 5 another code, 6 data requested.
  int HandleReply(std::uint32_t code);

  // The pause of Close's waiting rounds (tests count them).
  std::function<void(int msec)> Pause;
  // Called for each answer record; the owner passes it to HandleReply.
  std::function<void(std::uint32_t code)> OnReply;
  // Answers of a viewer whose link is closed already, and the end of each viewer (exit code,
  // crashed); nothing of the link depends on them.
  std::function<void(std::uint32_t code)> OnLateReply;
  std::function<void(int exitCode, bool crashed)> OnViewerEnded;

 private:
  void ReadReplies(QProcess* process);
  void ProcessEnded(QProcess* process);
  void DropLink();

  QProcess* FProcess = nullptr;   // the viewer of the open link; null without one
  bool FWaiting = false;
  std::map<QProcess*, QByteArray> FReplyBytes;  // the start of a record split across reads
  std::vector<QProcess*> FEnding; // viewers whose link was closed, kept until they end
};
