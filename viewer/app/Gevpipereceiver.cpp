#include "Gevpipereceiver.h"

#include "Gevpipereceivethread.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

TGevPipeReceiver::TGevPipeReceiver() = default;

TGevPipeReceiver::~TGevPipeReceiver() {
  Stop();
  if (FReply >= 0) close(FReply);
}

void TGevPipeReceiver::SetDescriptors(int input, int reply) {
  FInput = input;
  if (FReply >= 0) close(FReply);
  FReply = reply;
  FInjected = true;
}

bool TGevPipeReceiver::Start(const QStringList& arguments, TTextHandler textHandler, TEndHandler endHandler,
                             bool ownsPipe) {
  bool preview = false;
  for (const QString& argument : arguments)
    if (argument.trimmed() == u"/preview"_s) {
      preview = true;
      break;
    }
  if (!preview) return false;
  if (fcntl(FInput, F_GETFD) < 0) return false;  // no standard input: a normal start
  if (FThread && FThread->isRunning()) {
    FActive = false;
    return false;
  }
  // A closed reply end must not end the program, and a failed reply changes nothing.
  std::signal(SIGPIPE, SIG_IGN);
  if (!FInjected && FReply < 0) {
    // Replies own standard output; whatever else the program prints goes to standard error.
    FReply = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (FReply >= 0) dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  FThread.reset();
  FTextHandler = std::move(textHandler);
  FEndHandler = std::move(endHandler);
  FEditorWindow = 0;
  ++FGeneration;
  FThread = std::make_unique<TGevPipeReceiveThread>(this, FInput, ownsPipe, FGeneration);
  FThread->start();
  FActive = true;
  return true;
}

void TGevPipeReceiver::ForgetThread() {
  ++FGeneration;  // whatever the old reader still posts is ignored
  FThread.reset();  // asks it to end and waits: it notices within one pause
}

bool TGevPipeReceiver::Stop() {
  if (FEditorWindow != 0) SendCode(kClosing);
  ForgetThread();
  FEditorWindow = 0;
  FTextHandler = nullptr;
  FEndHandler = nullptr;
  FRefusalHandler = nullptr;
  return true;
}

void TGevPipeReceiver::SendCode(int code) {
  if (FEditorWindow == 0 || FReply < 0) return;
  unsigned char record[8];
  const std::uint32_t values[2] = {kMessage, static_cast<std::uint32_t>(code)};
  for (int v = 0; v < 2; ++v)
    for (int b = 0; b < 4; ++b) record[4 * v + b] = static_cast<unsigned char>(values[v] >> (8 * b));
  std::size_t written = 0;
  while (written < sizeof record) {
    const ssize_t n = write(FReply, record + written, sizeof record - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the editor has gone: nothing changes here
    written += static_cast<std::size_t>(n);
  }
}

void TGevPipeReceiver::SetEditorWindow(std::uint64_t editor) {
  FEditorWindow = editor;
  if (editor != 0) SendCode(kConnected);
}

std::uint64_t TGevPipeReceiver::EditorFromText(const QString& text) {
  const QByteArray digits = text.toLatin1();
  std::uint64_t value = 0;
  const char* end = digits.constData() + digits.size();
  const auto [rest, error] = std::from_chars(digits.constData(), end, value);
  if (error != std::errc() || rest != end || digits.isEmpty() || digits.front() == '+') return 0;
  return value;
}

void TGevPipeReceiver::DeliverFirstText(std::uint64_t generation, const QString& text) {
  if (generation != FGeneration || !FThread) return;
  SetEditorWindow(EditorFromText(text));
}

void TGevPipeReceiver::DeliverText(std::uint64_t generation, const QString& text) {
  if (generation != FGeneration || !FThread) return;
  SendCode(kTextTaken);
  if (!FTextHandler) return;
  try {
    // A copy: the handler may stop the link and so clear the member while it runs.
    const TTextHandler handler = FTextHandler;
    handler(text);
  } catch (const std::exception&) {
    ShowPlatformMessage(u"更新で想定外のエラーが発生しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } catch (bool) {  // a reader's false that escaped its reader
    ShowPlatformMessage(u"更新で想定外のエラーが発生しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  }
}

void TGevPipeReceiver::OnThreadEnded(std::uint64_t generation, bool refused) {
  if (generation != FGeneration || !FThread) return;  // stopped meanwhile
  ForgetThread();
  const std::uint64_t ended = FGeneration;
  const TEndHandler handler = std::move(FEndHandler);
  const TRefusalHandler refusal = std::move(FRefusalHandler);
  FEndHandler = nullptr;
  FRefusalHandler = nullptr;
  FTextHandler = nullptr;
  if (refused) {
    AddError(u"更新に失敗しました"_s, QString(), QString());
    if (refusal) refusal(u"更新に失敗しました"_s);
  }
  // A window closed meanwhile has been stopped: it is not closed twice.
  if (ended == FGeneration && handler) handler();
}
