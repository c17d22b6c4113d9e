#include "Gevpipereceivethread.h"

#include "Gevpipereceiver.h"

#include <QMetaObject>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One hand-over to the main thread: set when the main thread has handled the text.
struct THandOverState {
  std::mutex Mutex;
  std::condition_variable Done;
  bool Handled = false;
};

constexpr std::size_t kChunkBytes = 64 * 1024;

}  // namespace

TGevPipeReceiveThread::TGevPipeReceiveThread(TGevPipeReceiver* receiver, int pipe, bool ownsPipe,
                                             std::uint64_t generation)
    : FReceiver(receiver), FPipe(pipe), FOwnsPipe(ownsPipe), FGeneration(generation) {}

TGevPipeReceiveThread::~TGevPipeReceiveThread() {
  requestInterruption();
  wait();
}

bool TGevPipeReceiveThread::HandOver(bool first) {
  auto state = std::make_shared<THandOverState>();
  TGevPipeReceiver* receiver = FReceiver;
  const std::uint64_t generation = FGeneration;
  const QString text = Text;
  QMetaObject::invokeMethod(
      receiver,
      [receiver, generation, text, first, state] {
        if (first) {
          receiver->DeliverFirstText(generation, text);
        } else {
          receiver->DeliverText(generation, text);
        }
        const std::lock_guard<std::mutex> lock(state->Mutex);
        state->Handled = true;
        state->Done.notify_one();
      },
      Qt::QueuedConnection);
  std::unique_lock<std::mutex> lock(state->Mutex);
  while (!state->Handled) {
    if (isInterruptionRequested()) return false;
    state->Done.wait_for(lock, std::chrono::milliseconds(10));
  }
  return true;
}

bool TGevPipeReceiveThread::ReadSome(bool& gotBytes) {
  gotBytes = false;
  pollfd entry{FPipe, POLLIN, 0};
  const int ready = poll(&entry, 1, kPollPauseMs);
  if (ready < 0) return errno == EINTR;
  if (ready == 0) return true;
  if ((entry.revents & (POLLIN | POLLHUP)) == 0) return false;  // POLLERR, POLLNVAL
  char buffer[kChunkBytes];
  const ssize_t count = read(FPipe, buffer, sizeof buffer);
  if (count < 0) return errno == EINTR || errno == EAGAIN;
  gotBytes = true;
  if (count == 0) {
    FFrames.FeedEnd();
  } else {
    FFrames.Feed(buffer, static_cast<std::size_t>(count));
  }
  return true;
}

void TGevPipeReceiveThread::run() {
  struct stat info {};
  // Only a pipe or a socket is the editor's link; anything else ends the reader at once.
  bool reading = fstat(FPipe, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
  bool first = true;
  while (reading && !isInterruptionRequested()) {
    bool got = false;
    if (!ReadSome(got)) break;
    while (reading && FFrames.TakeText(Text)) {
      reading = HandOver(first);
      first = false;
    }
    if (FFrames.State() != TGevPipeFrameReader::TState::Open) break;
  }
  const bool refused = FFrames.State() == TGevPipeFrameReader::TState::Refused;
  if (FOwnsPipe) close(FPipe);
  FOwnsPipe = false;
  if (isInterruptionRequested()) return;
  TGevPipeReceiver* receiver = FReceiver;
  const std::uint64_t generation = FGeneration;
  QMetaObject::invokeMethod(
      receiver, [receiver, generation, refused] { receiver->OnThreadEnded(generation, refused); },
      Qt::QueuedConnection);
}
