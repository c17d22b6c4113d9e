/*
 * Passes messages to whoever is installed to answer them, and words the reasons for failed saves.
 * ShowPlatformMessage tries the hook, then the handler, then stderr with the default answer. Hook
 * and handler are shared state behind one mutex. TZrMessageRecorder is itself such a hook, put in
 * place by its constructor and taken out by its destructor.
 */
#include "ZrMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {
QMutex& MessageMutex() {
  static QMutex m;
  return m;
}
TZrMessageHandler& Handler() {
  static TZrMessageHandler h;
  return h;
}
TZrMessageHandler& Hook() {
  static TZrMessageHandler h;
  return h;
}

QList<int> ButtonsOf(TZrMsgButtons b) {
  switch (b) {
    case TZrMsgButtons::Ok: return {ZrMsgOk};
    case TZrMsgButtons::OkCancel: return {ZrMsgOk, ZrMsgCancel};
    case TZrMsgButtons::YesNo: return {ZrMsgYes, ZrMsgNo};
    case TZrMsgButtons::YesNoCancel: return {ZrMsgYes, ZrMsgNo, ZrMsgCancel};
    case TZrMsgButtons::RetryCancel: return {ZrMsgRetry, ZrMsgCancel};
    case TZrMsgButtons::AbortRetryIgnore: return {ZrMsgAbort, ZrMsgRetry, ZrMsgIgnore};
  }
  return {ZrMsgOk};
}
}  // namespace

// With YesNo, DefaultButton 1 gives ZrMsgNo; an index out of range, such as 2 or -1, falls back to
// the first button, ZrMsgYes.
int DefaultAnswerOf(const TZrPlatformMessage& message) {
  const QList<int> buttons = ButtonsOf(message.Buttons);
  if (message.DefaultButton >= 0 && message.DefaultButton < buttons.size()) return buttons[message.DefaultButton];
  return buttons.front();
}

int ShowPlatformMessage(const TZrPlatformMessage& message) {
  TZrMessageHandler hook, handler;
  {
    // Both are copied under the lock but called after it is released: the mutex is not recursive,
    // so a handler that shows another message or installs a hook would otherwise deadlock.
    QMutexLocker lock(&MessageMutex());
    hook = Hook();
    handler = Handler();
  }
  if (hook) return hook(message);
  if (handler) return handler(message);
  const QByteArray text = message.Text.toUtf8();
  std::fprintf(stderr, "%s\n", text.constData());
  return DefaultAnswerOf(message);
}

int ShowPlatformMessage(const QString& text, const QString& caption, TZrMsgButtons buttons, TZrMsgIcon icon) {
  TZrPlatformMessage m;
  m.Text = text;
  m.Caption = caption;
  m.Buttons = buttons;
  m.Icon = icon;
  return ShowPlatformMessage(m);
}

TZrMessageHandler SetPlatformMessageHandler(TZrMessageHandler handler) {
  QMutexLocker lock(&MessageMutex());
  TZrMessageHandler old = std::move(Handler());
  Handler() = std::move(handler);
  return old;
}

TZrMessageHandler SetPlatformMessageHook(TZrMessageHandler hook) {
  QMutexLocker lock(&MessageMutex());
  TZrMessageHandler old = std::move(Hook());
  Hook() = std::move(hook);
  return old;
}

TZrMessageRecorder::TZrMessageRecorder(int answer) : FAnswer(answer) {
  // The hook captures this, so the recorder must stay alive while installed. Nested recorders have
  // to be destroyed in reverse order, as each puts back the hook it found.
  FPrevious = SetPlatformMessageHook([this](const TZrPlatformMessage& m) {
    FMessages.push_back(m);
    // Queued answers go first: with {ZrMsgNo} queued and a fixed ZrMsgYes, the first message gets
    // No and the later ones Yes.
    if (!FQueue.empty()) {
      const int a = FQueue.front();
      FQueue.erase(FQueue.begin());
      return a;
    }
    return FAnswer == ZrMsgNone ? DefaultAnswerOf(m) : FAnswer;
  });
}

TZrMessageRecorder::~TZrMessageRecorder() { SetPlatformMessageHook(std::move(FPrevious)); }

// Replaces answers still waiting rather than adding to them.
void TZrMessageRecorder::QueueAnswers(std::vector<int> answers) { FQueue = std::move(answers); }

QStringList TZrMessageRecorder::Texts() const {
  QStringList out;
  for (const auto& m : FMessages) out << m.Text;
  return out;
}

QString ZrSystemErrorText(int error) {
  switch (error) {
    case ENOSPC: return QStringLiteral(u"ディスクの空き容量が足りません");
#if defined(EDQUOT)
    case EDQUOT: return QStringLiteral(u"ディスクの使用量の上限に達しました");
#endif
    case EACCES:
    case EPERM: return QStringLiteral(u"アクセスが拒否されました");
    case EROFS: return QStringLiteral(u"読み取り専用の場所には書き込めません");
    case ENOENT: return QStringLiteral(u"フォルダーまたはファイルがありません");
    case ENOTDIR: return QStringLiteral(u"フォルダーではありません");
    case EISDIR: return QStringLiteral(u"フォルダーです");
    case ENAMETOOLONG: return QStringLiteral(u"名前が長すぎます");
    case EIO: return QStringLiteral(u"入出力エラーが発生しました");
    case EFBIG: return QStringLiteral(u"ファイルが大きすぎます");
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

int ZrWriteRefusalOf(const QString& fileName) {
  const QFileInfo file(fileName);
  const QByteArray folder = QFile::encodeName(file.absolutePath());
  // A missing folder is reported here too, as ENOENT. errno must be read before another call can
  // change it.
  if (::access(folder.constData(), W_OK) != 0) return errno;
  // A file that does not exist yet is no refusal, since the save would create it.
  if (file.exists() && ::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0) return errno;
  struct statvfs space {};
  // f_bavail counts the blocks open to unprivileged users. If statvfs itself fails, no reason is
  // reported.
  if (::statvfs(folder.constData(), &space) == 0 && space.f_bavail == 0) return ENOSPC;
  return 0;
}

QString ZrWriteRefusalLine(const QString& fileName) { return ZrWriteRefusalLine(fileName, 0); }

QString ZrWriteRefusalLine(const QString& fileName, int writeError) {
  int error = ZrWriteRefusalOf(fileName);
  // What the system says now wins over the passed error, which only fills the gap. With no refusal
  // found, ENOSPC is taken over, while EINVAL is dropped and the line is just the file name.
  if (error == 0) {
    switch (writeError) {
      case ENOSPC:
#if defined(EDQUOT)
      case EDQUOT:
#endif
      case EACCES:
      case EPERM:
      case EROFS:
      case EIO:
      case EFBIG: error = writeError; break;
      default: break;
    }
  }
  return (error != 0 ? ZrSystemErrorText(error) + QStringLiteral(": ") : QString()) + fileName;
}
