#pragma once
// The receiving end of the editor's preview link. Started with "/preview", it reads framed
// texts from standard input on its own thread (TGevPipeReceiveThread) and hands them to the
// main form on the main thread: the first text is the editor's process id in decimal, every
// later one a whole borehole as extended exchange XML. It answers on the reply descriptor
// (a duplicate of standard output, which itself is pointed at standard error) with 8-byte
// records: 0x8006 and the status code, both 32-bit little-endian. Codes go out only when the
// first text gave a number other than 0; that number is never used as an address.

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TGevPipeReceiveThread;

class TGevPipeReceiver : public QObject {
 public:
  using TTextHandler = std::function<void(const QString&)>;
  using TEndHandler = std::function<void()>;
  // Told the refusal of a stream that broke the framing, instead of a message box: a preview
  // that nobody watches must never wait for a click.
  using TRefusalHandler = std::function<void(const QString&)>;

  // The status codes.
  static constexpr int kConnected = 1;
  static constexpr int kTextTaken = 6;
  static constexpr int kRequestData = 16;
  static constexpr int kClosing = 255;
  static constexpr std::uint32_t kMessage = 0x8006;  // WM_APP + 6

  TGevPipeReceiver();
  ~TGevPipeReceiver() override;
  TGevPipeReceiver(const TGevPipeReceiver&) = delete;
  TGevPipeReceiver& operator=(const TGevPipeReceiver&) = delete;

  // The descriptors to use instead of standard input and a duplicate of standard output
  // (tests); the receiver then owns the reply descriptor. Call before Start.
  void SetDescriptors(int input, int reply);

  // Starts the link when an argument, trimmed, is "/preview" and the input descriptor is
  // open; false otherwise (normal start), or while a reader of an earlier start still runs.
  bool Start(const QStringList& arguments, TTextHandler textHandler, TEndHandler endHandler, bool ownsPipe);
  // Code 255 when the editor is known, ends the reader (waiting for it, which takes at most
  // one pause), clears the editor and the handlers. The link stays active. True.
  bool Stop();
  void SendCode(int code);
  void RequestData() { SendCode(kRequestData); }
  void SetEditorWindow(std::uint64_t editor);
  // Replaces the text handler of a running link (tests wrap the form's handler with it).
  void SetTextHandler(TTextHandler handler) { FTextHandler = std::move(handler); }
  // Where a refused stream is reported (the form's status bar); kept until Stop.
  void SetRefusalHandler(TRefusalHandler handler) { FRefusalHandler = std::move(handler); }

  bool IsActive() const { return FActive; }
  bool IsReading() const { return FThread != nullptr; }
  std::uint64_t EditorWindow() const { return FEditorWindow; }
  // The decimal value of a first text, 0 when it is not a number.
  static std::uint64_t EditorFromText(const QString& text);

  // Main-thread side of the reader's reports (generation: the start they belong to).
  void DeliverFirstText(std::uint64_t generation, const QString& text);
  void DeliverText(std::uint64_t generation, const QString& text);
  // The reader has ended: refused tells that the stream broke the framing; the refusal goes to
  // the error list and the refusal handler, then the end handler runs as after a normal end.
  void OnThreadEnded(std::uint64_t generation, bool refused);

 private:
  void ForgetThread();

  bool FActive = false;
  std::unique_ptr<TGevPipeReceiveThread> FThread;
  TTextHandler FTextHandler;
  TEndHandler FEndHandler;
  TRefusalHandler FRefusalHandler;
  std::uint64_t FEditorWindow = 0;
  std::uint64_t FGeneration = 0;
  int FInput = 0;
  int FReply = -1;
  bool FInjected = false;
};
