/*
 * Plays the editor's side of the preview link: bytes go to the viewer through one pipe and its
 * 8-byte replies come back through another. Callers put items into a queue that one writer thread
 * empties in order, so a full pipe blocks that thread and not the test. FMutex guards the queue
 * and its flags, and FChanged wakes both the writer and Flush. Replies are read without blocking
 * on the caller's thread. The viewer's pipe ends go either to a form in the same process or to a
 * started child.
 */
#include "Gevpipetestsender.h"

#include "Gevpipeframe.h"

#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

QByteArray PreviewFrame(const QString& text) {
  QByteArray frame;
  GevPipeFrame(text, frame);
  return frame;
}

QByteArray PreviewEndMarker() { return GevPipeEndMarker(); }

QByteArray PreviewStream(const QString& hello, const QStringList& texts, bool end) {
  QByteArray stream = PreviewFrame(hello);
  for (const QString& text : texts) stream += PreviewFrame(text);
  if (end) stream += PreviewEndMarker();
  return stream;
}

// The writer gets a copy, while the version comes from the document as read. False if either the
// reading or the writing fails.
bool PreviewTextOfFile(const QString& path, QString& text) {
  TBoringLogData doc;
  if (!ReadBedFile(path, doc, false)) return false;
  TBoringLogData copy = doc;
  return WriteBedText(text, copy, doc.Version);
}

TGevPipeTestSender::TGevPipeTestSender() {
  std::signal(SIGPIPE, SIG_IGN);  // a viewer that has gone makes writes fail, not the test end
  int input[2], reply[2];
  if (pipe2(input, O_CLOEXEC) == 0) {
    FInputRead = input[0];
    FInputWrite = input[1];
  }
  if (pipe2(reply, O_CLOEXEC) == 0) {
    FReplyRead = reply[0];
    FReplyWrite = reply[1];
    // Only this end is non-blocking: ReadReplies reads until nothing is left and would otherwise
    // hang on an empty pipe.
    fcntl(FReplyRead, F_SETFL, O_NONBLOCK);
  }
  // Started last, when the descriptors are in place, because the thread uses them without further
  // setup.
  FWriter = std::thread([this] { WriterLoop(); });
}

TGevPipeTestSender::~TGevPipeTestSender() {
  {
    const std::lock_guard<std::mutex> lock(FMutex);
    FQuit = true;
    // Unsent items are dropped, so at most the one being written can still hold up the join.
    FQueue.clear();
  }
  FChanged.notify_all();
  // The viewer's end, unless it was handed over.
  if (FInputRead >= 0) close(FInputRead);
  FInputRead = -1;
  if (FChild > 0) KillViewer();
  // With no reader left a pending write fails at once, so the writer ends.
  FWriter.join();
  // Closed only after the join, as the writer may use this descriptor until then.
  if (FInputWrite >= 0) close(FInputWrite);
  for (int fd : {FReplyRead, FReplyWrite})
    if (fd >= 0) close(fd);
}

int TGevPipeTestSender::TakeViewerInput() {
  const int fd = FInputRead;
  // With -1 here the destructor leaves the descriptor to its new owner; a second call gives -1.
  FInputRead = -1;
  return fd;
}

int TGevPipeTestSender::TakeViewerReply() {
  const int fd = FReplyWrite;
  FReplyWrite = -1;
  return fd;
}

bool TGevPipeTestSender::StartViewer(const QString& program, const QStringList& arguments, bool nullInput) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (nullInput) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  } else {
    // The copies made as 0 and 1 stay open in the child, while the pipe descriptors themselves
    // close on exec. A child that kept the writing end of its own input would never see end of
    // file.
    posix_spawn_file_actions_adddup2(&actions, FInputRead, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, FReplyWrite, 1);
  std::vector<QByteArray> texts{program.toLocal8Bit()};
  for (const QString& a : arguments) texts.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  // The pointers lead into the arrays in texts, which must be complete before this loop and live
  // until the spawn. The list has to end with a null pointer.
  for (QByteArray& t : texts) argv.push_back(t.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&FChild, texts.front().constData(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // After a failed spawn the process id is unspecified, and -1 keeps KillViewer from signalling
    // a stranger.
    FChild = -1;
    return false;
  }
  // Only the child holds its ends now, so its exit shows as end of file here.
  for (int* fd : {&FInputRead, &FReplyWrite}) {
    close(*fd);
    *fd = -1;
  }
  return true;
}

bool TGevPipeTestSender::WaitViewer(int timeoutMs, int& status) {
  if (FChild <= 0) return false;
  // The child's process descriptor turns readable when the child ends.
  const int ended = static_cast<int>(syscall(SYS_pidfd_open, FChild, 0));
  if (ended < 0) return false;
  pollfd entry{ended, POLLIN, 0};
  // One deadline for all rounds: a poll interrupted by a signal goes on with the time left and not
  // with the full time-out.
  const QDeadlineTimer deadline(timeoutMs);
  int ready = 0;
  do {
    ready = poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
  } while (ready < 0 && errno == EINTR);
  close(ended);
  int raw = 0;
  if (ready <= 0 || waitpid(FChild, &raw, 0) != FChild) return false;
  // The child has been reaped and its id may be reused, so it must not be waited for or killed
  // again.
  FChild = -1;
  // An exit code is passed on as it is; a child ended by SIGKILL (9) gives 137.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return true;
}

void TGevPipeTestSender::KillViewer() {
  if (FChild <= 0) return;
  kill(FChild, SIGKILL);
  int raw = 0;
  // Collects the ended child, which would otherwise stay behind as a zombie.
  waitpid(FChild, &raw, 0);
  FChild = -1;
}

void TGevPipeTestSender::Write(const QByteArray& bytes, int piece) {
  {
    const std::lock_guard<std::mutex> lock(FMutex);
    FQueue.push_back({bytes, piece, false});
  }
  FChanged.notify_all();
}

void TGevPipeTestSender::CloseInput() {
  {
    const std::lock_guard<std::mutex> lock(FMutex);
    FQueue.push_back({QByteArray(), 0, true});
  }
  FChanged.notify_all();
}

void TGevPipeTestSender::Flush() {
  std::unique_lock<std::mutex> lock(FMutex);
  // An empty queue is not enough, since the writer removes an item before writing it; FBusy covers
  // that item.
  FChanged.wait(lock, [this] { return (FQueue.empty() && !FBusy) || FQuit; });
}

void TGevPipeTestSender::CloseReplies() {
  if (FReplyRead >= 0) close(FReplyRead);
  FReplyRead = -1;
}

void TGevPipeTestSender::WriterLoop() {
  std::unique_lock<std::mutex> lock(FMutex);
  for (;;) {
    FChanged.wait(lock, [this] { return FQuit || !FQueue.empty(); });
    if (FQuit) return;
    TItem item = std::move(FQueue.front());
    FQueue.pop_front();
    // Set under the same lock as the removal, so Flush cannot find the queue empty and the writer
    // idle in between.
    FBusy = true;
    const int fd = FInputWrite;
    // The lock is released for the writing, which may block for long. Callers can go on queueing
    // meanwhile.
    lock.unlock();
    if (item.Close) {
      // Closed here, in order; the destructor then finds nothing to close.
      lock.lock();
      if (FInputWrite >= 0) close(FInputWrite);
      FInputWrite = -1;
      lock.unlock();
    } else if (fd >= 0) {
      // A slow sender: the pipe holds one page at most, so every piece reaches the viewer a
      // page at a time, and each write waits until the viewer has read what came before.
      if (item.Piece > 0) fcntl(fd, F_SETPIPE_SZ, 4096);
      const qsizetype piece = item.Piece > 0 ? item.Piece : item.Bytes.size();
      for (qsizetype at = 0; at < item.Bytes.size();) {
        // 100,000 bytes in pieces of 40,000 go out as 40,000, 40,000 and 20,000.
        const qsizetype want = std::min(piece, item.Bytes.size() - at);
        qsizetype done = 0;
        while (done < want) {
          // A write may take fewer bytes than asked, so the loop goes on from done until the piece
          // is complete.
          const ssize_t n = write(fd, item.Bytes.constData() + at + done, static_cast<std::size_t>(want - done));
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0) break;
          done += n;
        }
        if (done < want) break;  // the viewer has gone
        at += want;
      }
    }
    lock.lock();
    FBusy = false;
    FChanged.notify_all();
  }
}

void TGevPipeTestSender::ReadReplies() {
  if (FReplyRead < 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(FReplyRead, buffer, sizeof buffer);
    // Covers an empty pipe, where the non-blocking read fails, as well as end of file.
    if (n <= 0) break;
    FReplyBytes.append(buffer, n);
  }
  // A record that has arrived only in part stays in FReplyBytes until a later call completes it.
  while (FReplyBytes.size() >= 8) {
    const auto* b = reinterpret_cast<const unsigned char*>(FReplyBytes.constData());
    // The top byte is widened to unsigned before the shift, as 0x80 or more would overflow an int.
    // The bytes 06 80 00 00 06 00 00 00 give message 0x8006 and code 6.
    const std::uint32_t message = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    const std::uint32_t code = b[4] | b[5] << 8 | b[6] << 16 | static_cast<std::uint32_t>(b[7]) << 24;
    FCodes.push_back(message == 0x8006 ? static_cast<int>(code) : -1);
    FReplyBytes.remove(0, 8);
  }
}

std::vector<int> TGevPipeTestSender::Replies() {
  ReadReplies();
  return FCodes;
}

bool TGevPipeTestSender::WaitForReplies(std::size_t count, int timeoutMs, const std::function<void()>& pump) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    ReadReplies();
    if (FCodes.size() >= count) return true;
    if (timer.elapsed() > timeoutMs) return false;
    // Without the reply pipe no reply can come any more.
    if (FReplyRead < 0) return false;
    if (pump) pump();
    pollfd entry{FReplyRead, POLLIN, 0};
    // Sleeps up to 5 ms but wakes at once when a reply arrives, so pump still runs often while
    // nothing comes.
    poll(&entry, 1, 5);
  }
}
