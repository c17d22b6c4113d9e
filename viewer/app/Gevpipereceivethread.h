#pragma once
// The reader of the preview link: waits on the pipe with poll (20 ms between empty polls),
// moves the bytes into the frame reader and hands each whole text to the main thread with a
// call that blocks until the main thread has handled it. When asked to end it abandons that
// wait and its polling within one pause. It never touches the form.

#include "Gevpipeframereader.h"

#include <QString>
#include <QThread>

#include <cstdint>

class TGevPipeReceiver;

class TGevPipeReceiveThread : public QThread {
 public:
  // generation tells the receiver which start the reports come from.
  TGevPipeReceiveThread(TGevPipeReceiver* receiver, int pipe, bool ownsPipe, std::uint64_t generation);
  ~TGevPipeReceiveThread() override;

  // The pause between empty polls.
  static constexpr int kPollPauseMs = 20;

 protected:
  void run() override;

 private:
  // Runs the receiver's call on the main thread and waits until it returns; false when the
  // thread was asked to end meanwhile.
  bool HandOver(bool first);
  // Reads what the pipe holds into the frame reader; false on a failed poll or read.
  bool ReadSome(bool& gotBytes);

  TGevPipeReceiver* FReceiver;
  int FPipe;
  bool FOwnsPipe;
  std::uint64_t FGeneration;
  TGevPipeFrameReader FFrames;
  QString Text;  // the text read last
};
