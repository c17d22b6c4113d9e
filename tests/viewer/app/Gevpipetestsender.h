#pragma once
// The test side of the editor's preview link, the model of the editor's sending end: two pipes
// (the viewer's standard input and its reply channel), frames written in order on a writer
// thread (in one piece, or in pieces through a one-page pipe), the end marker, and the 8-byte
// replies read back. It can start the viewer program with those pipes as descriptors 0 and 1.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <vector>

// One text as a frame: its byte count (32-bit little-endian), then UTF-16LE.
QByteArray PreviewFrame(const QString& text);
// The five bytes that end the link.
QByteArray PreviewEndMarker();
// The hello, the texts and (when end) the end marker, as one stream.
QByteArray PreviewStream(const QString& hello, const QStringList& texts, bool end);
// A borehole file written back as extended exchange XML text, as the editor sends it.
bool PreviewTextOfFile(const QString& path, QString& text);

class TGevPipeTestSender {
 public:
  TGevPipeTestSender();
  ~TGevPipeTestSender();
  TGevPipeTestSender(const TGevPipeTestSender&) = delete;
  TGevPipeTestSender& operator=(const TGevPipeTestSender&) = delete;

  // The viewer's ends, handed over once (the caller owns them afterwards).
  int TakeViewerInput();
  int TakeViewerReply();

  // Starts the program with the pipes as standard input and output (or /dev/null as its
  // input), the current environment and standard error inherited. False when it cannot start.
  bool StartViewer(const QString& program, const QStringList& arguments, bool nullInput = false);
  // Waits for the started program; true with its exit status when it ended in time
  // (a status of 128 + n for a signal n).
  bool WaitViewer(int timeoutMs, int& status);
  void KillViewer();
  pid_t ViewerPid() const { return FChild; }

  // Queued bytes, written in order; piece > 0 writes them in pieces of that size through a pipe
  // shrunk to one page, as a slow sender's arrive.
  void Write(const QByteArray& bytes, int piece = 0);
  void Hello(const QString& id) { Write(PreviewFrame(id)); }
  void Send(const QString& text) { Write(PreviewFrame(text)); }
  void SendEnd() { Write(PreviewEndMarker()); }
  // Closes the viewer's input after what is queued has been written.
  void CloseInput();
  // Waits until everything queued has been written (or failed).
  void Flush();
  // Closes the reading end of the replies (the viewer's replies then fail).
  void CloseReplies();

  // The codes of the replies read so far; -1 for a record whose message is not 0x8006.
  std::vector<int> Replies();
  // Reads replies until there are count of them, running pump between reads; false on time-out.
  bool WaitForReplies(std::size_t count, int timeoutMs, const std::function<void()>& pump = {});

 private:
  struct TItem {
    QByteArray Bytes;
    int Piece = 0;
    bool Close = false;
  };
  void WriterLoop();
  void ReadReplies();

  int FInputRead = -1, FInputWrite = -1;
  int FReplyRead = -1, FReplyWrite = -1;
  pid_t FChild = -1;
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::deque<TItem> FQueue;
  bool FBusy = false;
  bool FQuit = false;
  std::thread FWriter;
  QByteArray FReplyBytes;
  std::vector<int> FCodes;
};
